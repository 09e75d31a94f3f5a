"""Blind reader question set 22.

Written from the capability records in model.json alone (procedure keys,
names, methods, assumptions, inputs and outputs), without reading how the
program parses questions and without asking the program any question in
words. Each capability has four answerable questions, one per register
(textbook, phone, given_find, email); inputs are given in the input's own
(SI) unit after conversion from what the question states. REFUSED holds 15
questions per register that must not be answered with a number: a required
value missing, a capability the model lacks, an impossible or contradictory
value, a method the capability does not offer, or a question too vague.
"""
import math

RPM = 2 * math.pi / 60.0
KWH = 3.6e6
AH = 3600.0
BAR = 1.0e5


def C(t):
    """degrees Celsius to kelvin"""
    return t + 273.15


ANSWERABLE = []

ANSWERABLE += [
    # ---- actuator disc
    ("textbook", "A wind turbine rotor 100 m across is idealised as an actuator disc. The upstream wind speed is 10 m/s, the air density is 1.225 kg/m³ and the axial induction factor is 0.3. Calculate the wind speed in the far wake.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.225, "D": 100, "v": 10}, "v_wake"),
    ("phone", "act disc a=1/3, 1.2 kg/m3, 70m dia, 12m/s -> Cp?",
     "energy_actuator_disc", {"a": 1.0 / 3.0, "rho": 1.2, "D": 70, "v": 12}, "Cp"),
    ("given_find", "Given: ideal actuator disc; D = 52 m; U∞ = 9.5 m/s; ρ = 1.21 kg/m³; a = 0.22.\nFind: the power extracted from the flow.",
     "energy_actuator_disc", {"a": 0.22, "rho": 1.21, "D": 52, "v": 9.5}, "P"),
    ("email", "Hello Priya,\n\nfor Thursday's lecture on momentum theory I'd like one number on the slide: with an induction factor of 0.15, what power coefficient does the actuator disc give? The rotor is 40 m in diameter, wind 8 m/s and density 1.225 kg/m³ if the tool insists on them.\n\nBest,\nJonas",
     "energy_actuator_disc", {"a": 0.15, "rho": 1.225, "D": 40, "v": 8}, "Cp"),

    # ---- air mass
    ("textbook", "Calculate the relative optical air mass at a solar zenith angle of 60° using the Kasten and Young (1989) expression.",
     "energy_air_mass", {"zenith": 60, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "rel air mass zen 70° pickering 2002 formula",
     "energy_air_mass", {"zenith": 70, "model": "pickering2002"}, "AM_relative"),
    ("given_find", "Given: zenith angle θz = 78°; air-mass formula: Gueymard (1993).\nFind: relative air mass.",
     "energy_air_mass", {"zenith": 78, "model": "gueymard1993"}, "AM_relative"),
    ("email", "Hi Sam,\n\nfor the spectral runs at the mountain station, where the barometer reads about 700 hPa, I need the absolute air mass with the sun 40° from the zenith. The simple 1/cos z model is fine for this.\n\nThanks,\nAna",
     "energy_air_mass", {"zenith": 40, "pressure": 70000, "model": "simple"}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "Beam radiation strikes a fixed array inclined at 25° to the horizontal and oriented south-west (azimuth 225° clockwise from north). The sun stands at a zenith angle of 40° with azimuth 250°. Evaluate cos θ, θ being the incidence angle on the array.",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 225, "zenith": 40, "azimuth": 250}, "cos_aoi"),
    ("phone", "AOI? panel tilt 40 az 180, sun zen 35 az 135",
     "energy_angle_of_incidence", {"tilt": 40, "surface_azimuth": 180, "zenith": 35, "azimuth": 135}, "aoi_deg"),
    ("given_find", "Given: surface tilt β = 15°; surface azimuth 90° (east-facing, from north); solar zenith θz = 60°; solar azimuth 100°.\nFind: angle of incidence θ in degrees.",
     "energy_angle_of_incidence", {"tilt": 15, "surface_azimuth": 90, "zenith": 60, "azimuth": 100}, "aoi_deg"),
    ("email", "Hi Leo,\n\nthe depot roof is pitched at 30° and faces due west (270° from north). At the 4 pm data point the sun was at a zenith angle of 55° and an azimuth of 255°. Could you work out the angle between the beam and the panel normal?\n\nCheers,\nMia",
     "energy_angle_of_incidence", {"tilt": 30, "surface_azimuth": 270, "zenith": 55, "azimuth": 255}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 400 V nominal, 75 kWh traction battery is to be assembled from 3.6 V, 5 Ah cylindrical cells. How many cells are required in total?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 75 * KWH, "V_cell": 3.6, "Q_cell": 5 * AH}, "N_cells"),
    ("phone", "48V 10kWh pack, LFP 3.2V 100Ah cells -> parallel strings?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_parallel"),
    ("given_find", "Given: target pack voltage 96 V; target energy 20 kWh; cell 3.7 V nominal, 50 Ah.\nFind: total number of cells.",
     "energy_battery_pack_sizing", {"V_target": 96, "E_target": 20 * KWH, "V_cell": 3.7, "Q_cell": 50 * AH}, "N_cells"),
    ("email", "Hi Ravi,\n\nfor the 800 V platform study let's assume 3.65 V / 60 Ah prismatic cells and a 100 kWh energy target. Once the series and parallel counts are rounded up, what pack energy in kWh do we actually end up with?\n\nRegards,\nElena",
     "energy_battery_pack_sizing", {"V_target": 800, "E_target": 100 * KWH, "V_cell": 3.65, "Q_cell": 60 * AH}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "One-RC Thevenin model of a Li-ion cell: OCV 3.7 V, ohmic resistance R0 = 15 mΩ, polarization branch R1 = 25 mΩ in parallel with C1 = 2000 F. The relaxed cell is suddenly loaded with 20 A. What is the voltage at its terminals 30 s later?",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.025, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1-RC cell: OCV 3.6V, R0 10mΩ, R1 20mΩ // C1 1500F; 15A disch, t=60s -> V_RC?",
     "energy_battery_rc_discharge", {"OCV": 3.6, "R0": 0.010, "R1": 0.020, "C1": 1500, "I": 15, "t": 60}, "V_rc"),
    ("given_find", "Given: one-RC battery model, OCV 4.0 V (held constant); R0 = 0.012 Ω; R1 = 0.018 Ω; C1 = 3000 F; discharge current 25 A; duration 120 s.\nFind: terminal voltage at the end of the interval.",
     "energy_battery_rc_discharge", {"OCV": 4.0, "R0": 0.012, "R1": 0.018, "C1": 3000, "I": 25, "t": 120}, "V_terminal"),
    ("email", "Hi Tom,\n\nusing the single-RC equivalent circuit for the LFP cell (OCV 3.3 V, assume flat; R0 8 mΩ; R1 12 mΩ; C1 5 kF), how many Wh does the cell deliver to the load during a 10 A discharge lasting 5 minutes?\n\nThanks,\nKai",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.008, "R1": 0.012, "C1": 5000, "I": 10, "t": 300}, "E_Wh"),

    # ---- Faiman module temperature
    ("textbook", "With Faiman heat-loss coefficients U0 = 25 W/(m²·K) and U1 = 6.84 W·s/(m³·K), how hot (°C) does a module get under 900 W/m² in-plane irradiance, 30 °C ambient air and 3 m/s of wind?",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": C(30), "wind": 3, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman module temp POA 750 Tamb 18C wind 1.5m/s",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": C(18), "wind": 1.5}, "T_cell_C"),
    ("given_find", "Given: G_POA = 1050 W/m²; T_amb = 35 °C; wind speed 0.5 m/s; Faiman coefficients u0 = 29 W/m²K, u1 = 0.\nFind: module temperature in kelvin.",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": C(35), "wind": 0.5, "u0": 29, "u1": 0}, "T_cell"),
    ("email", "Hi Nora,\n\ncould you run the Faiman thermal model for the desert site with the default coefficients? Take 1000 W/m2 on the array plane, 40 °C air and a 4 m/s breeze. What module temperature do we get?\n\nBest,\nOmar",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": C(40), "wind": 4}, "T_cell_C"),

    # ---- NOCT cell temperature
    ("textbook", "The datasheet of a PV module lists NOCT = 45 °C. On a day with 28 °C air and 1000 W/m² incident on the module plane, what cell temperature does the NOCT model predict?",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": C(28), "noct": C(45)}, "T_cell_C"),
    ("phone", "NOCT 47C, G 650W/m2, amb 12C, Tcell?",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": C(12), "noct": C(47)}, "T_cell_C"),
    ("given_find", "Given: NOCT = 44 °C; irradiance on the module plane 850 W/m²; air temperature 22 °C.\nFind: cell temperature in K.",
     "energy_cell_temperature_noct", {"poa": 850, "T_air": C(22), "noct": C(44)}, "T_cell"),
    ("email", "Hello,\n\nquick check for the rooftop job: the panels are rated at a NOCT of 46 °C, and on a summer afternoon we see 950 W/m² on the array with 33 °C ambient. What cell temperature does the NOCT method predict?\n\nThanks,\nJulia",
     "energy_cell_temperature_noct", {"poa": 950, "T_air": C(33), "noct": C(46)}, "T_cell_C"),

    # ---- SAPM cell temperature
    ("textbook", "An open-rack, glass/glass PV module receives 800 W/m² in plane; the air is at 25 °C and the wind at 10 m height blows at 2 m/s. Estimate the cell temperature with the Sandia (SAPM) thermal equations.",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": C(25), "wind": 2, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm close-mount glass/glass, 1000W/m2, 30C, wind 1m/s, back-of-module temp?",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": C(30), "wind": 1, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: SAPM temperature model; glass/polymer module with an insulated back; POA = 700 W/m²; T_air = 15 °C; wind at 10 m = 3 m/s.\nFind: back-of-module temperature (°C).",
     "energy_cell_temperature_sapm", {"poa": 700, "T_air": C(15), "wind": 3, "mount": "insulated_back_glass_polymer"}, "T_module_C"),
    ("email", "Hi Marco,\n\nthe carport modules are glass/polymer on an open rack. With 920 W/m² in plane, 27 °C air and 2.5 m/s wind at 10 m, what cell temperature in °C does the Sandia model give?\n\nThanks,\nInes",
     "energy_cell_temperature_sapm", {"poa": 920, "T_air": C(27), "wind": 2.5, "mount": "open_rack_glass_polymer"}, "T_cell_C"),

    # ---- Haurwitz clear sky
    ("textbook", "Under a cloudless sky with the sun at an apparent zenith angle of 45°, what GHI does the Haurwitz model return?",
     "energy_clear_sky_haurwitz", {"zenith": 45}, "ghi"),
    ("phone", "haurwitz ghi zen 20deg",
     "energy_clear_sky_haurwitz", {"zenith": 20}, "ghi"),
    ("given_find", "Given: cloudless sky; apparent solar zenith 67°; model: Haurwitz.\nFind: GHI.",
     "energy_clear_sky_haurwitz", {"zenith": 67}, "ghi"),
    ("email", "Hi all,\n\nfor the quick clear-sky screen I'm using Haurwitz. With the sun standing 50° above the horizon, what global horizontal irradiance should we expect?\n\nRegards,\nFinn",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),

    # ---- Ineichen clear sky
    ("textbook", "For a site 1200 m above sea level, on day 180 with a Linke turbidity of 3.5 and the sun at an apparent zenith of 25°, what DNI does the Ineichen clear-sky model predict?",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 3.5, "altitude": 1200, "n": 180}, "dni"),
    ("phone", "ineichen clear sky GHI zen 40 TL 4 alt 300m day 80",
     "energy_clear_sky_ineichen", {"zenith": 40, "linke_turbidity": 4, "altitude": 300, "n": 80}, "ghi"),
    ("given_find", "Given: Ineichen clear-sky model; θz = 55°; Linke turbidity TL = 2.8; site elevation 2000 m; day of year 355.\nFind: GHI under clear sky.",
     "energy_clear_sky_ineichen", {"zenith": 55, "linke_turbidity": 2.8, "altitude": 2000, "n": 355}, "ghi"),
    ("email", "Hi Ben,\n\nfor the Ineichen clear-sky run at the harbour site (sea level) take a Linke turbidity of 3, day 172 and a zenith angle of 30°. What clear-sky GHI does that give?\n\nThanks,\nOla",
     "energy_clear_sky_ineichen", {"zenith": 30, "linke_turbidity": 3, "altitude": 0, "n": 172}, "ghi"),
]

ANSWERABLE += [
    # ---- coulomb counting
    ("textbook", "Starting at 80 % state of charge, a 50 Ah battery is discharged at 10 A for an hour, then at 15 A for an hour, then at 5 A for an hour. What state of charge remains according to coulomb counting?",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 50 * AH, "currents": [10, 15, 5], "dt": 3600}, "SOC"),
    ("phone", "coulomb count 100Ah SOC0 60%, I = 20, -30, 10, 25 A (disch +), 30min steps, lowest SOC?",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 100 * AH, "currents": [20, -30, 10, 25], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: capacity 2.5 Ah; initial SOC 100 %; currents 1.2 A, 2.0 A and 0.5 A in successive 20-minute intervals (positive = discharge).\nFind: final state of charge.",
     "energy_coulomb_counting", {"SOC0": 1.0, "Q": 2.5 * AH, "currents": [1.2, 2.0, 0.5], "dt": 1200}, "SOC"),
    ("email", "Hi Sara,\n\nthe logger on the 200 Ah bank gave 15-minute average currents of 40, 35, -20 and -60 A over the last hour (positive means discharging), and the bank started at 55 % SOC. By plain coulomb counting, what was the highest state of charge reached in that hour?\n\nCheers,\nDan",
     "energy_coulomb_counting", {"SOC0": 0.55, "Q": 200 * AH, "currents": [40, 35, -20, -60], "dt": 900}, "SOC_max"),

    # ---- critical clearing
    ("textbook", "A generator sends 0.9 pu to an infinite bus, its pre-fault power-angle curve peaking at 2.0 pu. A bolted three-phase fault at its terminals drops the transfer to zero; once the fault is cleared the peak becomes 1.6 pu. By equal-area reasoning, obtain the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "crit clearing time? Pm 1.0pu, Pmax 2.2pu pre & post, 0 during fault, H=5s, 50Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": 5, "f": 50}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; maximum transfer before the fault 1.8 pu, during the fault 0.5 pu, after clearing 1.4 pu.\nFind: critical clearing angle in degrees.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0.5, "Pmax_post": 1.4}, "delta_cr_deg"),
    ("email", "Hi Luis,\n\nfor the transient stability check on unit 2: mechanical input is 1.1 pu, the transfer limit is 2.5 pu before the fault, 0.6 pu while the fault is on and 2.0 pu once the faulted line has tripped. Could you get me the critical clearing angle from the equal-area criterion?\n\nThanks,\nPetra",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.6, "Pmax_post": 2.0}, "delta_cr_deg"),

    # ---- DC power flow
    ("textbook", "In a three-bus network the line reactances are x12 = 0.1 pu, x13 = 0.2 pu and x23 = 0.25 pu. Bus 1 is the slack bus; bus 2 has a net generation of 0.5 pu and bus 3 a load of 1.2 pu. Using the DC power flow, find the power injected at the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": [0.5, -1.2]}, "P_slack"),
    ("phone", "dc load flow: 1-2 x=0.05, 2-3 x=0.08, 1-3 x=0.1 pu; P2=-0.7 P3=-0.4 pu; flow on 1-3?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.08, 1-3 0.1", "P": [-0.7, -0.4]}, "flows", 2),
    ("given_find", "Given: 4 buses, bus 1 slack; lines 1-2 (x = 0.1), 2-3 (x = 0.2), 3-4 (x = 0.1), 1-4 (x = 0.15), all in pu; net injections P2 = -0.6, P3 = 0.3, P4 = -0.9 pu; DC power flow.\nFind: real power supplied by the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.2, 3-4 0.1, 1-4 0.15", "P": [-0.6, 0.3, -0.9]}, "P_slack"),
    ("email", "Hi Ana,\n\nquick DC approximation please for the radial feeder: two lines, 1–2 with 0.12 pu and 2–3 with 0.15 pu reactance, slack at bus 1, a 0.4 pu load at bus 2 and a 0.8 pu load at bus 3. How much does the slack bus have to supply?\n\nBest,\nHenrik",
     "energy_dc_power_flow", {"lines": "1-2 0.12, 2-3 0.15", "P": [-0.4, -0.8]}, "P_slack"),

    # ---- De Soto parameters
    ("textbook", "A PV module has the De Soto reference parameters a_ref = 1.6 V, IL_ref = 8.5 A, I0_ref = 2×10⁻¹⁰ A, Rsh_ref = 350 Ω and Rs = 0.35 Ω, and its short-circuit current rises by 0.0035 A/K. Determine the diode saturation current when the module operates with its cells at 50 °C under 700 W/m² of effective irradiance.",
     "energy_desoto_parameters", {"G": 700, "T_cell": C(50), "alpha_sc": 0.0035, "a_ref": 1.6, "IL_ref": 8.5, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "I0"),
    ("phone", "desoto @ 600W/m2 40C: aref 1.8V IL_ref 9.2A I0ref 1.5e-10A Rsh_ref 500ohm Rs 0.25ohm alpha_sc 0.004A/K -> photocurrent?",
     "energy_desoto_parameters", {"G": 600, "T_cell": C(40), "alpha_sc": 0.004, "a_ref": 1.8, "IL_ref": 9.2, "I0_ref": 1.5e-10, "Rsh_ref": 500, "Rs": 0.25}, "IL"),
    ("given_find", "Given: De Soto model; G = 900 W/m²; T_cell = 60 °C; α_sc = 0.0045 A/K; a_ref = 2.0 V; I_L,ref = 10 A; I_0,ref = 5e-11 A; R_sh,ref = 300 Ω; R_s = 0.4 Ω.\nFind: diode saturation current at these operating conditions.",
     "energy_desoto_parameters", {"G": 900, "T_cell": C(60), "alpha_sc": 0.0045, "a_ref": 2.0, "IL_ref": 10, "I0_ref": 5e-11, "Rsh_ref": 300, "Rs": 0.4}, "I0"),
    ("email", "Dear Chen,\n\nfor the cold-morning case (cell at 20 °C, 400 W/m² effective irradiance) please translate our reference single-diode set with De Soto: a_ref 1.7 V, IL_ref 8.9 A, I0_ref 1e-10 A, Rsh_ref 450 Ω, Rs 0.3 Ω, alpha_sc 0.0038 A/K. I only need the modified ideality factor nNsVth at those conditions.\n\nKind regards,\nUlrike",
     "energy_desoto_parameters", {"G": 400, "T_cell": C(20), "alpha_sc": 0.0038, "a_ref": 1.7, "IL_ref": 8.9, "I0_ref": 1e-10, "Rsh_ref": 450, "Rs": 0.3}, "nNsVth"),

    # ---- DISC
    ("textbook", "On day 200 a pyranometer reads 650 W/m² of GHI while the sun is 35° from the zenith. What clearness index does the DISC model compute?",
     "energy_disc_dni", {"ghi": 650, "zenith": 35, "n": 200}, "kt"),
    ("phone", "DISC dni, ghi 420 zen 60 day 310 p 95kPa",
     "energy_disc_dni", {"ghi": 420, "zenith": 60, "n": 310, "pressure": 95000}, "dni"),
    ("given_find", "Given: DISC model; global horizontal irradiance 500 W/m²; zenith 70°; n = 45; site pressure 850 hPa.\nFind: direct normal irradiance.",
     "energy_disc_dni", {"ghi": 500, "zenith": 70, "n": 45, "pressure": 85000}, "dni"),
    ("email", "Hi Ivo,\n\nwe only have a GHI sensor at the substation. At 11:00 on day 95 it read 700 W/m² with the sun at a zenith angle of 42°. Could you split out the beam (DNI) with the DISC model at standard pressure?\n\nThanks,\nGrete",
     "energy_disc_dni", {"ghi": 700, "zenith": 42, "n": 95}, "dni"),

    # ---- double line-to-ground fault
    ("textbook", "Phases b and c are shorted together and to ground (solid fault) at a bus with Thevenin sequence reactances j0.25, j0.3 and j0.1 pu (positive, negative, zero). With 1.0 pu prefault voltage, how large is the phase-b current?",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.3, "X0": 0.1, "Vf": 1.0}, "Ib"),
    ("phone", "LLG fault X1 .15 X2 .15 X0 .05 pu, earth current?",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "In"),
    ("given_find", "Given: double line-to-ground fault; X1 = j0.2 pu, X2 = j0.2 pu, X0 = j0.08 pu; Vf = 1.05 pu; fault reactance Xf = 0.02 pu.\nFind: |Ib|.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.08, "Vf": 1.05, "Xf": 0.02}, "Ib"),
    ("email", "Hello Ken,\n\nfor the 2LG fault study at the 132 kV bus: positive- and negative-sequence reactances are both 0.12 pu, zero-sequence 0.2 pu, bolted fault, 1 pu prefault. What voltage magnitude do we get on the healthy phase a during the fault?\n\nRegards,\nAmira",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.2}, "Va"),

    # ---- droop sharing
    ("textbook", "A 400 MW unit with 5 % droop and a 600 MW unit with 4 % droop (each on its own rating) share a 50 Hz system. If 150 MW of load is suddenly added and load damping is ignored, by how much does the frequency settle away from nominal?",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [400, 600], "dP": 150, "f0": 50}, "df"),
    ("phone", "3 units 200/300/500MW, 5% droop each, 60Hz, +90MW load, new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 90, "f0": 60}, "f"),
    ("given_find", "Given: unit A 250 MW with R = 0.06 pu; unit B 750 MW with R = 0.05 pu; f0 = 50 Hz; load step +120 MW; load damping D = 20 MW/Hz.\nFind: steady-state frequency deviation.",
     "energy_droop_sharing", {"R": [0.06, 0.05], "ratings": [250, 750], "dP": 120, "f0": 50, "D": 20}, "df"),
    ("email", "Hi Sofia,\n\nthe island grid runs two diesels on 50 Hz: a 2 MW set at 4 % droop and a 3 MW set at 5 % droop, and we reckon the load damping at about 0.1 MW/Hz. If we suddenly shed 0.8 MW of load, how much of the balance is taken up by load damping?\n\nThanks,\nGustav",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [2, 3], "dP": -0.8, "f0": 50, "D": 0.1}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three thermal units have cost functions C1 = 500 + 7.0P1 + 0.004P1², C2 = 400 + 6.8P2 + 0.005P2² and C3 = 300 + 7.2P3 + 0.006P3² in $/h, with P in MW, and limits 100–450 MW, 80–400 MW and 50–300 MW respectively. Find the minimum total cost of supplying a demand of 900 MW.",
     "energy_economic_dispatch", {"costs": "500 7.0 0.004 100 450; 400 6.8 0.005 80 400; 300 7.2 0.006 50 300", "demand": 900}, "cost"),
    ("phone", "econ dispatch 2 units F1=200+8P+0.01P^2 (50-300MW), F2=150+7.5P+0.012P^2 (40-250MW), load 400MW, lambda?",
     "energy_economic_dispatch", {"costs": "200 8 0.01 50 300; 150 7.5 0.012 40 250", "demand": 400}, "lambda_"),
    ("given_find", "Given: unit 1 cost 300 + 6.5P + 0.008P² $/h, limits 100–500 MW; unit 2 cost 250 + 7.0P + 0.006P² $/h, limits 50–400 MW; demand 650 MW.\nFind: total hourly cost at the optimum.",
     "energy_economic_dispatch", {"costs": "300 6.5 0.008 100 500; 250 7.0 0.006 50 400", "demand": 650}, "cost"),
    ("email", "Hi Marta,\n\nfor tomorrow's dispatch we have three units: coal A at 450 + 5.8P + 0.0035P² $/h (200–600 MW), coal B at 380 + 6.1P + 0.004P² $/h (150–500 MW) and the gas unit at 220 + 7.9P + 0.009P² $/h (50–250 MW). The demand forecast is 1100 MW. What hourly cost do we get at the economic dispatch?\n\nCheers,\nPiet",
     "energy_economic_dispatch", {"costs": "450 5.8 0.0035 200 600; 380 6.1 0.004 150 500; 220 7.9 0.009 50 250", "demand": 1100}, "cost"),

    # ---- electrolyser
    ("textbook", "How many kilograms of hydrogen per hour does a 110-cell PEM stack produce at 1400 A and 1.85 V per cell, if every electron goes into hydrogen (Faradaic efficiency 100 %)?",
     "energy_electrolyser", {"I": 1400, "N": 110, "V_cell": 1.85, "faradaic": 1.0}, "H2_kg_h"),
    ("phone", "electrolyser 60 cells 2.0V 800A faradaic 98%, kWh per kg H2?",
     "energy_electrolyser", {"I": 800, "N": 60, "V_cell": 2.0, "faradaic": 0.98}, "specific_energy_kWh_per_kg"),
    ("given_find", "Given: alkaline electrolyser; N = 200 cells; I = 3 kA; V_cell = 1.9 V; Faradaic efficiency 0.97.\nFind: electrical energy per kilogram of hydrogen, in kWh/kg.",
     "energy_electrolyser", {"I": 3000, "N": 200, "V_cell": 1.9, "faradaic": 0.97}, "specific_energy_kWh_per_kg"),
    ("email", "Hi Jan,\n\nthe pilot electrolyser stack has 120 cells and runs at 1.78 V per cell and 2000 A. Taking the current efficiency as 99 %, what is its water consumption in kg/s?\n\nRegards,\nTove",
     "energy_electrolyser", {"I": 2000, "N": 120, "V_cell": 1.78, "faradaic": 0.99}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's formula, calculate the equation of time on 3 November (day 307 of the year).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "EoT day 45 pvcdrom formula, in seconds",
     "energy_equation_of_time", {"n": 45, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: day of year n = 200; equation-of-time formula: Spencer.\nFind: equation of time E in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "spencer"}, "eot_min"),
    ("email", "Hi Ruth,\n\nfor the sundial project, what is the equation of time on 11 February (day 42)? The PVCDROM version of the formula is fine.\n\nThanks,\nAled",
     "energy_equation_of_time", {"n": 42, "method": "pvcdrom"}, "eot_min"),
]

ANSWERABLE += [
    # ---- Erbs decomposition
    ("textbook", "Apply the Erbs correlation to a global horizontal irradiance of 550 W/m², measured on day 120 of the year at a solar zenith angle of 38°, and determine the diffuse horizontal irradiance.",
     "energy_erbs_decomposition", {"ghi": 550, "zenith": 38, "n": 120}, "dhi"),
    ("phone", "erbs GHI 300 zen 65 doy 20, diffuse fraction?",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 65, "n": 20}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 820 W/m²; θz = 25°; n = 172; decomposition model: Erbs.\nFind: diffuse horizontal irradiance.",
     "energy_erbs_decomposition", {"ghi": 820, "zenith": 25, "n": 172}, "dhi"),
    ("email", "Hi Carla,\n\nfor the 14:00 record on day 250 (GHI 610 W/m², sun at 48° zenith), could you run the Erbs split and send me the diffuse horizontal component?\n\nCheers,\nMats",
     "energy_erbs_decomposition", {"ghi": 610, "zenith": 48, "n": 250}, "dhi"),

    # ---- extraterrestrial irradiance
    ("textbook", "What is the extraterrestrial irradiance normal to the sun's rays on day 185 (4 July)? Take the solar constant as 1367 W/m² and use Spencer's Earth–Sun distance series.",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer", "solar_constant": 1367}, "G_on"),
    ("phone", "extraterrestrial G0n day 1, asce formula",
     "energy_extraterrestrial_irradiance", {"n": 1, "method": "asce"}, "G_on"),
    ("given_find", "Given: day of year 80; Earth–Sun distance correction by Spencer.\nFind: distance factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 80, "method": "spencer"}, "distance_factor"),
    ("email", "Hello,\n\nwhat is the top-of-atmosphere normal irradiance on 21 December (day 355)? The default solar constant and Spencer's distance formula are fine.\n\nThanks,\nJoe",
     "energy_extraterrestrial_irradiance", {"n": 355, "method": "spencer"}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "An 80-cell PEM stack runs at 250 A, each cell averaging 0.68 V. How many kg of hydrogen does it use per second?",
     "energy_fuel_cell_stack", {"I": 250, "N": 80, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 400 cells 0.7V 300A, H2 consumption g/h?",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.7}, "H2_g_h"),
    ("given_find", "Given: fuel-cell stack, N = 150 cells; I = 200 A; V_cell = 0.72 V; fuel utilisation 85 %.\nFind: hydrogen actually consumed by the stack, in kg/s.",
     "energy_fuel_cell_stack", {"I": 200, "N": 150, "V_cell": 0.72, "utilization": 0.85}, "H2_kg_s"),
    ("email", "Hi Rita,\n\nthe bus fuel-cell system has 330 cells at 0.65 V each when it draws 280 A. What efficiency is that on a lower-heating-value basis?\n\nThanks,\nLars",
     "energy_fuel_cell_stack", {"I": 280, "N": 330, "V_cell": 0.65}, "efficiency_LHV"),

    # ---- geometric mean distance
    ("textbook", "The conductors of a transposed 220 kV circuit sit in a horizontal row, 7 m apart phase to phase (outer phases 14 m apart). What is their geometric mean distance?",
     "energy_geometric_mean_distance", {"D_ab": 7, "D_bc": 7, "D_ca": 14}, "GMD"),
    ("phone", "GMD, phase spacings 4.5 5.2 8.1 m",
     "energy_geometric_mean_distance", {"D_ab": 4.5, "D_bc": 5.2, "D_ca": 8.1}, "GMD"),
    ("given_find", "Given: Dab = 3.2 m; Dbc = 3.2 m; Dca = 5.0 m.\nFind: ratio of the geometric mean distance to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 3.2, "D_bc": 3.2, "D_ca": 5.0}, "ratio_to_mean"),
    ("email", "Hi Ola,\n\nthe new 33 kV poles put phases a–b 1.1 m apart, b–c 1.4 m and c–a 2.0 m. Can you give me the geometric mean distance for the inductance calculation?\n\nThanks,\nVic",
     "energy_geometric_mean_distance", {"D_ab": 1.1, "D_bc": 1.4, "D_ca": 2.0}, "GMD"),

    # ---- hub air density
    ("textbook", "Pressure of 98.5 kPa is logged at 2 m and an air temperature of 12 °C at 10 m. With the barometric correction, what air density should be used at a 110 m hub?",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": C(12), "h_T": 10, "hub": 110, "model": "barometric"}, "rho"),
    ("phone", "rho at 90m hub? ideal-gas model, 1005hPa at ground level, 8C at 2m",
     "energy_hub_air_density", {"p": 100500, "h_p": 0, "T": C(8), "h_T": 2, "hub": 90, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: pressure 101.0 kPa at 3 m height; temperature 20 °C at 2 m height; hub at 140 m; barometric model.\nFind: air density at hub height.",
     "energy_hub_air_density", {"p": 101000, "h_p": 3, "T": C(20), "h_T": 2, "hub": 140, "model": "barometric"}, "rho"),
    ("email", "Hi Karl,\n\nthe met mast logs 96.2 kPa at 5 m and -3 °C at 80 m. What air temperature should I assume at the 120 m hub once the lapse rate is applied?\n\nCheers,\nHanna",
     "energy_hub_air_density", {"p": 96200, "h_p": 5, "T": C(-3), "h_T": 80, "hub": 120}, "T_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "What specific work does a single-stage isentropic compressor need to raise hydrogen from 20 bar, 25 °C to 60 bar?",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": C(25), "p2": 60 * BAR}, "w"),
    ("phone", "H2 isentropic compression 1bar 300K -> 5bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 1 * BAR, "T1": 300, "p2": 5 * BAR}, "T2"),
    ("given_find", "Given: hydrogen, reversible adiabatic single-stage compression; p1 = 30 bar; T1 = 15 °C; p2 = 90 bar.\nFind: specific compression work h2 − h1.",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": C(15), "p2": 90 * BAR}, "w"),
    ("email", "Hi Nils,\n\nfor the booster stage, hydrogen comes in at 200 bar and 35 °C and leaves at 450 bar. Assuming ideal adiabatic (isentropic) compression, what discharge temperature would we see?\n\nThanks,\nEva",
     "energy_hydrogen_isentropic_compression", {"p1": 200 * BAR, "T1": C(35), "p2": 450 * BAR}, "T2"),

    # ---- hydrogen isothermal compression
    ("textbook", "Calculate the minimum work, per kilogram, required to compress hydrogen reversibly and isothermally from 1 bar to 350 bar at 25 °C.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 350 * BAR, "T": C(25)}, "w"),
    ("phone", "isothermal H2 compression 10 -> 700 bar @15C, kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 10 * BAR, "p2": 700 * BAR, "T": C(15)}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen; reversible isothermal compression at 300 K; p1 = 20 bar; p2 = 500 bar.\nFind: real-gas isothermal work per kilogram.",
     "energy_hydrogen_isothermal_compression", {"p1": 20 * BAR, "p2": 500 * BAR, "T": 300}, "w"),
    ("email", "Hi Mei,\n\nfor the report, could you give me the ideal-gas isothermal work per kg for taking hydrogen from 30 bar to 200 bar at 40 °C?\n\nCheers,\nBruno",
     "energy_hydrogen_isothermal_compression", {"p1": 30 * BAR, "p2": 200 * BAR, "T": C(40)}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A composite vessel of 150 L is filled with hydrogen to 700 bar absolute at 15 °C. How many kilograms of hydrogen does it contain, accounting for real-gas behaviour?",
     "energy_hydrogen_tank", {"V": 0.150, "p": 700 * BAR, "T": C(15)}, "mass"),
    ("phone", "H2 tank 50L 350bar 20C, compressibility Z?",
     "energy_hydrogen_tank", {"V": 0.050, "p": 350 * BAR, "T": C(20)}, "Z"),
    ("given_find", "Given: internal volume 2 m³; absolute pressure 200 bar; gas temperature 288 K; hydrogen.\nFind: mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 2, "p": 200 * BAR, "T": 288}, "mass"),
    ("email", "Hello team,\n\nthe tube trailer has 26 m³ of internal volume filled with hydrogen at 250 bar absolute and about 10 °C. How much chemical energy, LHV basis in kWh, does that represent?\n\nRegards,\nPaul",
     "energy_hydrogen_tank", {"V": 26, "p": 250 * BAR, "T": C(10)}, "energy_LHV_kWh"),

    # ---- IAM ASHRAE
    ("textbook", "What incidence angle modifier does the ASHRAE expression give at 70° incidence when b0 = 0.05?",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 55 b0 0.04",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.04}, "iam"),
    ("given_find", "Given: ASHRAE IAM model with b0 = 0.06; angle of incidence 40°.\nFind: the incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 40, "b0": 0.06}, "iam"),
    ("email", "Hi Jo,\n\nwhat IAM does the ASHRAE model with its default coefficient give at an incidence angle of 65°?\n\nThanks,\nAhmed",
     "energy_iam_ashrae", {"aoi": 65}, "iam"),

    # ---- IAM physical
    ("textbook", "A glass cover (n = 1.526, K = 4 m⁻¹, 2 mm thick) is hit by beam light at 60° incidence. Using the physical Fresnel-and-absorption model, what is the incidence angle modifier?",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical IAM aoi 75, n 1.5, K 4/m, 3.2mm glass",
     "energy_iam_physical", {"aoi": 75, "n": 1.5, "K": 4, "L": 0.0032}, "iam"),
    ("given_find", "Given: physical IAM model; aoi = 50°; refractive index n = 1.45; extinction coefficient K = 5 m⁻¹; glazing thickness L = 4 mm.\nFind: IAM.",
     "energy_iam_physical", {"aoi": 50, "n": 1.45, "K": 5, "L": 0.004}, "iam"),
    ("email", "Hi Dana,\n\nfor the anti-reflective glass I'd take the refractive index as 1.3 and leave the extinction coefficient and thickness at their defaults. What IAM does the physical model give at 80° incidence?\n\nCheers,\nRob",
     "energy_iam_physical", {"aoi": 80, "n": 1.3}, "iam"),
]

ANSWERABLE += [
    # ---- induction motor maximum torque
    ("textbook", "Per-phase data of a three-phase, 4-pole, 50 Hz induction motor wound in star for 400 V: R1 = 0.3 Ω, X1 = 0.8 Ω, R2' = 0.25 Ω, X2' = 0.8 Ω, Xm = 30 Ω. What pull-out torque can it develop?",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8, "Xm": 30, "connection": "star"}, "T_max"),
    ("phone", "IM 460V 60Hz 6 pole delta, R1 .2 X1 .6 R2' .18 X2' .6 Xm 25 ohm, slip at max torque?",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.2, "X1": 0.6, "R2": 0.18, "X2": 0.6, "Xm": 25, "connection": "delta"}, "s_maxT"),
    ("given_find", "Given: three-phase induction motor; 690 V line; 50 Hz; 4 poles; star; per phase R1 = 0.045 Ω, X1 = 0.24 Ω, R2' = 0.055 Ω, X2' = 0.28 Ω, Xm = 13 Ω.\nFind: maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 4, "R1": 0.045, "X1": 0.24, "R2": 0.055, "X2": 0.28, "Xm": 13, "connection": "star"}, "T_max"),
    ("email", "Hi Alan,\n\nfor the pump drive, a 2-pole 415 V 50 Hz motor in delta with per-phase R1 0.4 Ω, X1 1.1 Ω, R2' 0.35 Ω, X2' 1.2 Ω and Xm 45 Ω, what starting line current should we expect direct on line at full voltage?\n\nThanks,\nGreta",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 2, "R1": 0.4, "X1": 1.1, "R2": 0.35, "X2": 1.2, "Xm": 45, "connection": "delta"}, "I_start"),

    # ---- induction motor performance
    ("textbook", "Find the induced torque of a star-connected 400 V, 50 Hz, four-pole induction machine running at 3 % slip. Equivalent-circuit values per phase: R1 0.25 Ω, X1 0.7 Ω, R2' 0.2 Ω, X2' 0.7 Ω, Xm 25 Ω.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.25, "X1": 0.7, "R2": 0.2, "X2": 0.7, "Xm": 25, "slip": 0.03, "connection": "star"}, "T"),
    ("phone", "IM 6pole 60Hz 460V Y, R1 0.15 X1 0.5 R2' 0.12 X2' 0.5 Xm 20 ohm, s=0.025, Prot 900W, efficiency?",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 6, "R1": 0.15, "X1": 0.5, "R2": 0.12, "X2": 0.5, "Xm": 20, "slip": 0.025, "connection": "star", "P_rot": 900}, "efficiency_pct"),
    ("given_find", "Given: VL = 3.3 kV; f = 50 Hz; 8 poles; delta-connected stator; R1 = 0.8 Ω, X1 = 3.5 Ω, R2' = 0.7 Ω, X2' = 3.8 Ω, Xm = 120 Ω per phase; slip 0.02.\nFind: induced torque.",
     "energy_induction_motor", {"VL": 3300, "f": 50, "poles": 8, "R1": 0.8, "X1": 3.5, "R2": 0.7, "X2": 3.8, "Xm": 120, "slip": 0.02, "connection": "delta"}, "T"),
    ("email", "Hi Dev,\n\nthe conveyor motor is 400 V delta, 50 Hz, 4-pole, with per-phase R1 0.6 Ω, X1 1.5 Ω, R2' 0.5 Ω, X2' 1.6 Ω and Xm 50 Ω; friction, windage and core losses come to about 400 W. Running at 4 % slip, what output power does it deliver at the shaft?\n\nRegards,\nLina",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.6, "X1": 1.5, "R2": 0.5, "X2": 1.6, "Xm": 50, "slip": 0.04, "connection": "delta", "P_rot": 400}, "P_out"),

    # ---- line parameters
    ("textbook", "A 50 Hz fully transposed three-phase line uses conductors of radius 1.2 cm and GMR 0.93 cm, with phase spacings of 4 m, 4 m and 8 m. Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 8, "r": 0.012, "f": 50, "gmr": 0.0093}, "L_mH_per_km"),
    ("phone", "line params 60Hz flat 10m/10m/20m, 2-conductor bundle 45cm apart, r 1.5cm GMR 1.2cm, 345kV, SIL?",
     "energy_line_parameters", {"D_ab": 10, "D_bc": 10, "D_ca": 20, "r": 0.015, "f": 60, "gmr": 0.012, "n_bundle": 2, "spacing": 0.45, "V": 345000}, "SIL_MW"),
    ("given_find", "Given: equilateral phase spacing 6 m; solid round conductors of radius 10 mm; f = 50 Hz.\nFind: inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 6, "r": 0.010, "f": 50}, "L_mH_per_km"),
    ("email", "Hi Jonas,\n\nfor the 400 kV line (quad bundle with 40 cm between neighbouring sub-conductors, conductor radius 1.6 cm, GMR 1.27 cm, phase spacings 12 m, 12 m and 24 m, 50 Hz), what surge impedance do you get?\n\nCheers,\nAnke",
     "energy_line_parameters", {"D_ab": 12, "D_bc": 12, "D_ca": 24, "r": 0.016, "f": 50, "gmr": 0.0127, "n_bundle": 4, "spacing": 0.40}, "Zc"),

    # ---- line-to-line fault
    ("textbook", "An unloaded generator (X1 = 0.2, X2 = 0.15, X0 = 0.05, all pu) suffers a b–c line-to-line short at its terminals from 1.0 pu prefault voltage. Determine the fault current magnitude.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.15, "X0": 0.05, "Vf": 1.0}, "Ib"),
    ("phone", "L-L fault X1=X2=0.18pu X0 0.1, Vf 1.05, Zf j0.05 -> pos seq current?",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.18, "X0": 0.1, "Vf": 1.05, "Xf": 0.05}, "I1"),
    ("given_find", "Given: phase-to-phase fault between b and c; X1 = 0.1 pu; X2 = 0.12 pu; X0 = 0.3 pu; bolted; Vf = 1 pu.\nFind: magnitude of the fault current.",
     "energy_ll_fault", {"X1": 0.1, "X2": 0.12, "X0": 0.3, "Vf": 1.0}, "Ib"),
    ("email", "Hello,\n\nfor the relay settings I need the phase-c current for a b–c line-to-line fault at the 11 kV board. Sequence reactances are X1 0.35 pu, X2 0.35 pu and X0 0.9 pu, the fault goes through 0.1 pu of resistance, and the prefault voltage is 1 pu.\n\nThanks,\nRui",
     "energy_ll_fault", {"X1": 0.35, "X2": 0.35, "X0": 0.9, "Rf": 0.1, "Vf": 1.0}, "Ic"),

    # ---- long line
    ("textbook", "Totals per phase for a 500 km, 400 kV, 50 Hz line: R = 15 Ω, X = 160 Ω, shunt B = 2.0 mS. The receiving substation takes 600 MW at 0.95 pf lagging with 400 kV on its busbar. Treating the line with distributed parameters (exact long-line equations), what sending-end line voltage is needed?",
     "energy_long_line", {"Vr": 400e3, "P": 600e6, "pf": 0.95, "R": 15, "X": 160, "B": 2.0e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line 220kV rcv, 150MW pf 0.9 lag, R 20 X 200 ohm, B 1.3mS total, line losses?",
     "energy_long_line", {"Vr": 220e3, "P": 150e6, "pf": 0.9, "R": 20, "X": 200, "B": 1.3e-3, "pf_type": "lagging"}, "losses"),
    ("given_find", "Given: long line, distributed parameters; Vr = 345 kV; P = 400 MW at 0.98 pf leading; total per-phase R = 12 Ω, X = 130 Ω, B = 1.5 mS.\nFind: sending-end line voltage.",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.98, "R": 12, "X": 130, "B": 1.5e-3, "pf_type": "leading"}, "Vs"),
    ("email", "Hi Omar,\n\nthe 300 km 230 kV circuit (totals per phase: R 25 Ω, X 150 Ω, shunt B 1.1 mS) will carry 200 MW at unity power factor into the receiving substation at 230 kV. With the exact distributed-parameter model, what transmission efficiency do we get?\n\nCheers,\nLeah",
     "energy_long_line", {"Vr": 230e3, "P": 200e6, "pf": 1.0, "R": 25, "X": 150, "B": 1.1e-3}, "efficiency_pct"),

    # ---- medium line
    ("textbook", "With a nominal-π representation, what is the voltage regulation of a 120 km, 132 kV, 50 Hz line (totals per phase R = 20 Ω, X = 50 Ω, B = 0.4 mS) delivering 50 MW at 0.85 lagging pf and 132 kV?",
     "energy_medium_line", {"Vr": 132e3, "P": 50e6, "pf": 0.85, "R": 20, "X": 50, "B": 0.4e-3, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "nominal pi, Vr 66kV, 20MW 0.9 lag, R 8 X 25 ohm, B 0.15mS, Vs?",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.9, "R": 8, "X": 25, "B": 0.15e-3, "pf_type": "lagging"}, "Vs"),
    ("given_find", "Given: medium-length line, nominal-π model; receiving end 110 kV; load 35 MW at 0.8 pf lagging; R = 12 Ω; X = 40 Ω; total shunt admittance Y = j0.3 mS.\nFind: sending-end line voltage.",
     "energy_medium_line", {"Vr": 110e3, "P": 35e6, "pf": 0.8, "R": 12, "X": 40, "B": 0.3e-3, "pf_type": "lagging"}, "Vs"),
    ("email", "Hello Pia,\n\nusing the nominal-pi model for the 150 km 220 kV feeder (R 15 Ω, X 60 Ω and B 0.6 mS, all totals per phase) delivering 120 MW at 0.95 leading power factor at 220 kV, what sending-end line voltage do we need?\n\nRegards,\nStefan",
     "energy_medium_line", {"Vr": 220e3, "P": 120e6, "pf": 0.95, "R": 15, "X": 60, "B": 0.6e-3, "pf_type": "leading"}, "Vs"),

    # ---- Newton-Raphson load flow
    ("textbook", "In a two-bus system, bus 1 is the slack bus at 1.0 pu and is connected to bus 2 by a line with r = 0.02 pu, x = 0.08 pu and negligible shunt admittance. Bus 2 carries a load of 0.8 + j0.4 pu. Using the Newton-Raphson load flow, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.08 0", "loads": "2 0.8 0.4", "V1": 1.0}, "V", 1),
    ("phone", "NR load flow 3 bus: 1-2 r.01 x.05 b.02, 2-3 r.02 x.08 b.02, 1-3 r.015 x.06 b.01; loads bus2 0.6+j0.3, bus3 0.9+j0.4 pu; slack 1.02pu; slack P?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0.02; 2 3 0.02 0.08 0.02; 1 3 0.015 0.06 0.01", "loads": "2 0.6 0.3; 3 0.9 0.4", "V1": 1.02}, "P_slack"),
    ("given_find", "Given: slack bus 1 held at 1.05 pu; generator bus 2 (PV) scheduled at 0.5 pu real power and 1.0 pu voltage; bus 3 load 1.2 + j0.5 pu; lines 1–2 r = 0.01, x = 0.1; 1–3 r = 0.02, x = 0.12; 2–3 r = 0.015, x = 0.1 (pu, no line charging); Newton-Raphson.\nFind: reactive power output of the bus-2 generator.",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0; 1 3 0.02 0.12 0; 2 3 0.015 0.1 0", "loads": "3 1.2 0.5", "gens": "2 0.5 1.0", "V1": 1.05}, "Q_gen", 0),
    ("email", "Hi Tariq,\n\nquick AC Newton–Raphson check on the two-bus test case: slack at 1 pu, one line with r 0.05 pu, x 0.25 pu and total charging susceptance 0.04 pu, and a load of 0.5 + j0.2 pu at bus 2. What real power must the slack inject?\n\nThanks,\nLucy",
     "energy_newton_load_flow", {"lines": "1 2 0.05 0.25 0.04", "loads": "2 0.5 0.2", "V1": 1.0}, "P_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers with equal ratios, 1000 kVA (uk = 6 %, ukr = 1 %) and 630 kVA (uk = 4 %, ukr = 1.2 %), operate in parallel on a 400 V busbar; the combined load is 1200 kW plus 500 kvar. How much apparent power comes from the 1000 kVA unit?",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.04, "vkr2": 0.012, "V_lv": 400, "P": 1200e3, "Q": 500e3}, "S1_share"),
    ("phone", "2 txfmrs in parallel: 800kVA vk 5% vkr 1%, 500kVA vk 6% vkr 1.5%, 400V, load 900kW 300kvar, loading of the 500kVA one in % of rating?",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.05, "vkr1": 0.01, "S2": 500e3, "vk2": 0.06, "vkr2": 0.015, "V_lv": 400, "P": 900e3, "Q": 300e3}, "share2_pct_of_rating"),
    ("given_find", "Given: T1 2 MVA, vk = 7 %, vkr = 0.8 %; T2 1.6 MVA, vk = 6.5 %, vkr = 0.9 %; common LV 690 V; load P = 2.8 MW, Q = 1.2 Mvar; parallel operation.\nFind: apparent power delivered by T1.",
     "energy_parallel_transformers", {"S1": 2e6, "vk1": 0.07, "vkr1": 0.008, "S2": 1.6e6, "vk2": 0.065, "vkr2": 0.009, "V_lv": 690, "P": 2.8e6, "Q": 1.2e6}, "S1_share"),
    ("email", "Hi Jens,\n\nat the plant we're paralleling the old 630 kVA unit (short-circuit voltage 4.5 %, resistive part 1.3 %) with a new 1000 kVA unit (6 %, 0.9 %), both 400 V on the secondary. With the 1.1 MW, 0.45 Mvar load, how much reactive power will the old transformer carry?\n\nRegards,\nUte",
     "energy_parallel_transformers", {"S1": 630e3, "vk1": 0.045, "vkr1": 0.013, "S2": 1000e3, "vk2": 0.06, "vkr2": 0.009, "V_lv": 400, "P": 1.1e6, "Q": 0.45e6}, "Q1"),

    # ---- per-unit change of base
    ("textbook", "Convert to a 100 MVA, 13.2 kV system base the subtransient reactance of 0.18 pu (resistance 0.005 pu) of a 50 MVA, 13.8 kV generator, both values being on the machine rating.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.18, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "xfmr 20MVA 33kV x 0.1 r 0.01 pu -> 100MVA 33kV base, |Z| pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.1, "S_old": 20e6, "V_old": 33e3, "S_new": 100e6, "V_new": 33e3}, "Z_pu_new"),
    ("given_find", "Given: R = 0.02 pu and X = 0.12 pu on 30 MVA, 132 kV; new base 100 MVA, 138 kV.\nFind: resistance in per unit on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.12, "S_old": 30e6, "V_old": 132e3, "S_new": 100e6, "V_new": 138e3}, "R_pu_new"),
    ("email", "Hi Kim,\n\nthe motor's leakage reactance is 0.15 pu (resistance 0.01 pu) on its own 5 MVA, 6.6 kV rating. Could you convert the reactance to our 10 MVA, 6.9 kV study base?\n\nTa,\nNoel",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.15, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.9e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "Express in per unit, on a 10 MVA, 33 kV three-phase base, the reactance of a 33 kV feeder whose impedance per phase is (4 + j12) Ω.",
     "energy_per_unit_impedance", {"R": 4, "X": 12, "S_base": 10e6, "V_base": 33e3}, "X_pu"),
    ("phone", "base Z on 100MVA 220kV? (line R 10 X 45 ohm)",
     "energy_per_unit_impedance", {"R": 10, "X": 45, "S_base": 100e6, "V_base": 220e3}, "Z_base"),
    ("given_find", "Given: R = 2.5 Ω; X = 9 Ω per phase; S_base = 50 MVA (three-phase); V_base = 66 kV line-to-line.\nFind: per-unit reactance.",
     "energy_per_unit_impedance", {"R": 2.5, "X": 9, "S_base": 50e6, "V_base": 66e3}, "X_pu"),
    ("email", "Hi Mo,\n\non a 100 MVA, 132 kV base, what is the per-unit impedance magnitude of the cable section with 1.8 Ω resistance and 6.3 Ω reactance per phase?\n\nCheers,\nZara",
     "energy_per_unit_impedance", {"R": 1.8, "X": 6.3, "S_base": 100e6, "V_base": 132e3}, "Z_pu"),
]

ANSWERABLE += [
    # ---- Peukert
    ("textbook", "Two constant-current tests on a lead-acid battery gave 20 h at 5 A and 4 h at 20 A. With the Peukert relation fitted to these, predict the run time at 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "runtime_h"),
    ("phone", "peukert exponent? tests 2A 50h, 10A 8.5h, 25A 3h; new I 15A",
     "energy_peukert", {"currents": [2, 10, 25], "times": [50, 8.5, 3], "I": 15}, "k"),
    ("given_find", "Given: discharge tests 4 A for 24 h, 12 A for 7 h and 30 A for 2.5 h; Peukert model.\nFind: run time at 8 A, in hours.",
     "energy_peukert", {"currents": [4, 12, 30], "times": [24, 7, 2.5], "I": 8}, "runtime_h"),
    ("email", "Hi Kate,\n\nthe forklift battery lasted 6 h at 50 A and 1.8 h at 150 A on the bench. Going by Peukert, how long will it last at 80 A?\n\nThanks,\nSven",
     "energy_peukert", {"currents": [50, 150], "times": [6, 1.8], "I": 80}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing collector (surface azimuth 180°) is tilted at 35°. On day 100 the sun is at a zenith angle of 40° and an azimuth of 170°; DNI = 750 W/m², DHI = 120 W/m², GHI = 695 W/m² and the ground albedo is 0.2. What global irradiance does the collector plane receive according to the Hay–Davies sky model?",
     "energy_poa_haydavies", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 170, "dni": 750, "ghi": 695, "dhi": 120, "albedo": 0.2, "n": 100}, "poa_global"),
    ("phone", "hay-davies POA sky diffuse: tilt 20 az 180, zen 50 sun az 200, dni 600 ghi 506 dhi 120, albedo .25, doy 60",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": 600, "ghi": 506, "dhi": 120, "albedo": 0.25, "n": 60}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt β = 45°; surface azimuth 160° (from north); θz = 60°; solar azimuth 230°; DNI = 500 W/m²; DHI = 150 W/m²; GHI = 400 W/m²; albedo 0.3; n = 320; Hay–Davies transposition.\nFind: total irradiance on the plane.",
     "energy_poa_haydavies", {"tilt": 45, "surface_azimuth": 160, "zenith": 60, "azimuth": 230, "dni": 500, "ghi": 400, "dhi": 150, "albedo": 0.3, "n": 320}, "poa_global"),
    ("email", "Hi Frida,\n\ncould you run Hay-Davies for the façade test? The wall is vertical (90° tilt) facing south (180°); the sun is at zenith 70°, azimuth 185°; DNI 820, GHI 430 and DHI 150 W/m²; fresh snow, so albedo 0.8; day 30. I need the ground-reflected part on the wall.\n\nThanks,\nEmil",
     "energy_poa_haydavies", {"tilt": 90, "surface_azimuth": 180, "zenith": 70, "azimuth": 185, "dni": 820, "ghi": 430, "dhi": 150, "albedo": 0.8, "n": 30}, "poa_ground_diffuse"),

    # ---- POA isotropic
    ("textbook", "A south-facing plane (azimuth 180°) tilted 30° sees the sun at zenith 30° and azimuth 180°. With DNI 850 W/m², DHI 100 W/m², GHI 836 W/m² and ground reflectance 0.2, what global irradiance falls on the plane according to the isotropic diffuse model?",
     "energy_poa_isotropic", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 850, "ghi": 836, "dhi": 100, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic poa tilt 25 az 135, zen 45 sun az 120, dni 700 ghi 595 dhi 100 alb 0.2, sky diffuse on plane?",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 135, "zenith": 45, "azimuth": 120, "dni": 700, "ghi": 595, "dhi": 100, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 60°; surface azimuth 200°; solar zenith 55°; solar azimuth 215°; DNI 650 W/m²; GHI 493 W/m²; DHI 120 W/m²; albedo 0.35; isotropic diffuse model.\nFind: plane-of-array global irradiance.",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 200, "zenith": 55, "azimuth": 215, "dni": 650, "ghi": 493, "dhi": 120, "albedo": 0.35}, "poa_global"),
    ("email", "Hi Rosa,\n\nwith the simple isotropic (Liu–Jordan) transposition, what angle of incidence do we have on the east array (tilt 10°, azimuth 90°) when the sun is at zenith 35° and azimuth 110°? Irradiance at that moment: DNI 800, GHI 755, DHI 100 W/m², albedo 0.2.\n\nCheers,\nTim",
     "energy_poa_isotropic", {"tilt": 10, "surface_azimuth": 90, "zenith": 35, "azimuth": 110, "dni": 800, "ghi": 755, "dhi": 100, "albedo": 0.2}, "aoi_deg"),

    # ---- POA Klucher
    ("textbook", "Using the Klucher model, calculate the sky-diffuse irradiance on a plane tilted 40° facing south (azimuth 180°) when the solar zenith angle is 50°, the solar azimuth 190°, DNI = 550 W/m², GHI = 504 W/m², DHI = 150 W/m² and the albedo 0.2.",
     "energy_poa_klucher", {"tilt": 40, "surface_azimuth": 180, "zenith": 50, "azimuth": 190, "dni": 550, "ghi": 504, "dhi": 150, "albedo": 0.2}, "poa_sky_diffuse"),
    ("phone", "klucher POA global, tilt 30 az 180, zen 25 sun az 160, dni 880 ghi 898 dhi 100, albedo 0.2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 25, "azimuth": 160, "dni": 880, "ghi": 898, "dhi": 100, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: Klucher diffuse model; tilt 15°; surface azimuth 250°; θz = 65°; solar azimuth 240°; DNI = 400, GHI = 289, DHI = 120 (W/m²); albedo 0.15.\nFind: POA global irradiance.",
     "energy_poa_klucher", {"tilt": 15, "surface_azimuth": 250, "zenith": 65, "azimuth": 240, "dni": 400, "ghi": 289, "dhi": 120, "albedo": 0.15}, "poa_global"),
    ("email", "Hey Ida,\n\nquick Klucher run for the tracker snapshot please: panel tilt 50°, azimuth 180°, sun at zenith 58° and azimuth 175°, DNI 690, GHI 516, DHI 150 W/m², albedo 0.25. What is the sky-diffuse part on the panel?\n\nCheers,\nOtto",
     "energy_poa_klucher", {"tilt": 50, "surface_azimuth": 180, "zenith": 58, "azimuth": 175, "dni": 690, "ghi": 516, "dhi": 150, "albedo": 0.25}, "poa_sky_diffuse"),

    # ---- POA Perez
    ("textbook", "On day 172, with the sun at zenith 20° and azimuth 180°, DNI 900 W/m², DHI 110 W/m², GHI 956 W/m² and albedo 0.2, what is the global irradiance on a plane tilted 30° toward the south (azimuth 180°)? Use the Perez (1990) transposition.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 20, "azimuth": 180, "dni": 900, "ghi": 956, "dhi": 110, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "perez sky diffuse, tilt 35 az 180, zen 45 sun az 200, dni 650 ghi 610 dhi 150, alb .2, day 250",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 45, "azimuth": 200, "dni": 650, "ghi": 610, "dhi": 150, "albedo": 0.2, "n": 250}, "poa_sky_diffuse"),
    ("given_find", "Given: Perez transposition; β = 20°; surface azimuth 180°; θz = 60°; solar azimuth 240°; DNI = 300 W/m²; GHI = 330 W/m²; DHI = 180 W/m²; albedo 0.2; n = 15.\nFind: plane-of-array global irradiance.",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 180, "zenith": 60, "azimuth": 240, "dni": 300, "ghi": 330, "dhi": 180, "albedo": 0.2, "n": 15}, "poa_global"),
    ("email", "Hi Kasia,\n\nwith the Perez model, what ground-reflected irradiance reaches the 25° tilted, west-facing (270°) array at the 5 pm point on day 200? Sun at zenith 65°, azimuth 285°; DNI 520, GHI 330 and DHI 110 W/m²; albedo 0.3.\n\nThanks,\nWim",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 270, "zenith": 65, "azimuth": 285, "dni": 520, "ghi": 330, "dhi": 110, "albedo": 0.3, "n": 200}, "poa_ground_diffuse"),

    # ---- POA Reindl
    ("textbook", "On day 150 the sun is at zenith 35° and azimuth 165°, with DNI 780 W/m², GHI 759 W/m², DHI 120 W/m² and albedo 0.2. By the Reindl anisotropic model, what sky-diffuse irradiance reaches a 30° tilted, south-facing (azimuth 180°) surface?",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 165, "dni": 780, "ghi": 759, "dhi": 120, "albedo": 0.2, "n": 150}, "poa_sky_diffuse"),
    ("phone", "reindl POA tilt 45 az 180 zen 55 sun az 180 dni 600 ghi 464 dhi 120 alb 0.2 day 290",
     "energy_poa_reindl", {"tilt": 45, "surface_azimuth": 180, "zenith": 55, "azimuth": 180, "dni": 600, "ghi": 464, "dhi": 120, "albedo": 0.2, "n": 290}, "poa_global"),
    ("given_find", "Given: Reindl model; tilt 10°; surface azimuth 180°; θz = 30°; solar azimuth 140°; DNI = 820 W/m²; GHI = 840 W/m²; DHI = 130 W/m²; albedo 0.18; day 180.\nFind: plane-of-array global irradiance.",
     "energy_poa_reindl", {"tilt": 10, "surface_azimuth": 180, "zenith": 30, "azimuth": 140, "dni": 820, "ghi": 840, "dhi": 130, "albedo": 0.18, "n": 180}, "poa_global"),
    ("email", "Hello Tom,\n\nusing Reindl for the day-75 case: array tilt 32°, azimuth 170°, sun at zenith 48° and azimuth 155°, DNI 710, GHI 615, DHI 140 W/m², albedo 0.2. What is the beam component on the array?\n\nRegards,\nAsha",
     "energy_poa_reindl", {"tilt": 32, "surface_azimuth": 170, "zenith": 48, "azimuth": 155, "dni": 710, "ghi": 615, "dhi": 140, "albedo": 0.2, "n": 75}, "poa_direct"),

    # ---- power angle
    ("textbook", "A generator whose internal EMF is 24 kV (line) feeds 150 MW into a 22 kV infinite bus over a transfer reactance of 2.5 Ω per phase. What is the power angle?",
     "energy_power_angle", {"V1": 22e3, "V2": 24e3, "X": 2.5, "P": 150e6}, "delta_deg"),
    ("phone", "gen EMF 145kV, inf bus 132kV, X 60ohm, P 200MW, steady state limit?",
     "energy_power_angle", {"V1": 132e3, "V2": 145e3, "X": 60, "P": 200e6}, "Pmax"),
    ("given_find", "Given: generator (sending) voltage 11.5 kV line; infinite-bus (receiving) voltage 11 kV line; X = 1.2 Ω per phase; P = 60 MW.\nFind: power angle δ in degrees.",
     "energy_power_angle", {"V1": 11e3, "V2": 11.5e3, "X": 1.2, "P": 60e6}, "delta_deg"),
    ("email", "Hi Bea,\n\nfor the tie between the plant (400 kV) and the grid bus (390 kV) with 80 Ω of transfer reactance per phase, carrying 900 MW from the plant, what reactive power arrives at the grid end?\n\nCheers,\nIvan",
     "energy_power_angle", {"V1": 390e3, "V2": 400e3, "X": 80, "P": 900e6}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s, 0 kW; 5 m/s, 200 kW; 7 m/s, 600 kW; 9 m/s, 1200 kW; 11 m/s, 1900 kW; 13 m/s, 2300 kW; 25 m/s, 2300 kW. What power would it produce in an 8 m/s wind at hub height if the air density is only 1.10 kg/m³?",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 200, 600, 1200, 1900, 2300, 2300], "v": 8, "rho": 1.10}, "P"),
    ("phone", "density-corrected power curve: v 4,6,8,10,12,20 m/s / P 0,150,500,1100,1500,1500 kW, rho 1.05, ws 9m/s, kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 20], "powers": [0, 150, 500, 1100, 1500, 1500], "v": 9, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: power curve at standard density (m/s: kW) 3: 0, 6: 300, 9: 1000, 12: 2000, 15: 2500, 25: 2500; site air density 1.18 kg/m³; hub-height wind 10.5 m/s.\nFind: density-corrected turbine output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 15, 25], "powers": [0, 300, 1000, 2000, 2500, 2500], "v": 10.5, "rho": 1.18}, "P_kW"),
    ("email", "Hi Rolf,\n\nour high-altitude site has air at about 0.98 kg/m3. Taking the manufacturer's curve (4 m/s 0 kW, 6 m/s 120 kW, 8 m/s 420 kW, 10 m/s 850 kW, 12 m/s 1000 kW, 25 m/s 1000 kW, all at 1.225 kg/m3), what output would you expect at 9 m/s once the curve is corrected for density?\n\nThanks,\nAnna",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 120, 420, 850, 1000, 1000], "v": 9, "rho": 0.98}, "P"),

    # ---- power curve output
    ("textbook", "A wind turbine power curve is given by the points 4 m/s: 0 kW; 6 m/s: 250 kW; 8 m/s: 700 kW; 10 m/s: 1300 kW; 12 m/s: 1800 kW; 25 m/s: 1800 kW. Interpolating linearly, what is the output when the hub-height wind is 9.2 m/s?",
     "energy_power_curve_output", {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 250, 700, 1300, 1800, 1800], "v": 9.2}, "P"),
    ("phone", "power curve 3/5/7/9/11/25 m/s -> 0/90/320/700/1000/1000 kW, output @6.5m/s in kW",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 11, 25], "powers": [0, 90, 320, 700, 1000, 1000], "v": 6.5}, "P_kW"),
    ("given_find", "Given: power-curve points (3 m/s, 0 kW), (7 m/s, 400 kW), (11 m/s, 1500 kW), (14 m/s, 2000 kW), (25 m/s, 2000 kW); hub-height wind speed 12.5 m/s.\nFind: turbine output.",
     "energy_power_curve_output", {"speeds": [3, 7, 11, 14, 25], "powers": [0, 400, 1500, 2000, 2000], "v": 12.5}, "P"),
    ("email", "Hi Greg,\n\nusing the small turbine's curve (2.5 m/s 0 kW, 4 m/s 1.2 kW, 6 m/s 4 kW, 8 m/s 8.5 kW, 10 m/s 10 kW, 20 m/s 10 kW), how many kW does it make at 5 m/s?\n\nCheers,\nHal",
     "energy_power_curve_output", {"speeds": [2.5, 4, 6, 8, 10, 20], "powers": [0, 1.2, 4, 8.5, 10, 10], "v": 5}, "P_kW"),

    # ---- PV array output
    ("textbook", "Estimate the DC output of a 5 kW (STC) array under 850 W/m² in-plane irradiance and 30 °C ambient. Module NOCT is 45 °C; the power falls by 0.40 % per °C of cell temperature above 25 °C.",
     "energy_pv_array_output", {"poa": 850, "T_air": C(30), "noct": C(45), "pdc0": 5000, "gamma": -0.004}, "pdc"),
    ("phone", "pv array 12kWp, NOCT 46C, gamma -0.35%/K, POA 1000, Tamb 25C, temp derate factor?",
     "energy_pv_array_output", {"poa": 1000, "T_air": C(25), "noct": C(46), "pdc0": 12000, "gamma": -0.0035}, "derate"),
    ("given_find", "Given: P_dc0 = 250 kW; NOCT = 44 °C; γ = −0.0037 /K; G_POA = 700 W/m²; T_amb = 18 °C.\nFind: DC output power of the array.",
     "energy_pv_array_output", {"poa": 700, "T_air": C(18), "noct": C(44), "pdc0": 250e3, "gamma": -0.0037}, "pdc"),
    ("email", "Hi Luca,\n\nthe 3.6 kWp roof array (NOCT 47 °C, temperature coefficient -0.45 %/K) saw 920 W/m² in plane on a 35 °C afternoon. What cell temperature in °C does the NOCT approach give for that array?\n\nCheers,\nMira",
     "energy_pv_array_output", {"poa": 920, "T_air": C(35), "noct": C(47), "pdc0": 3600, "gamma": -0.0045}, "T_cell_C"),
]

ANSWERABLE += [
    # ---- PV module at conditions
    ("textbook", "A 60-cell module has De Soto reference parameters a_ref = 1.55 V, IL_ref = 9.4 A, I0_ref = 1.2×10⁻¹⁰ A, Rsh_ref = 420 Ω and Rs = 0.32 Ω, with αsc = 0.0042 A/K. What is its maximum power when the cells are at 45 °C under 800 W/m² effective irradiance?",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": C(45), "alpha_sc": 0.0042, "a_ref": 1.55, "IL_ref": 9.4, "I0_ref": 1.2e-10, "Rsh_ref": 420, "Rs": 0.32}, "Pmp"),
    ("phone", "module Voc @1000W/m2 & 65C cell? aref 1.9V ILref 9A I0ref 1e-10A Rshref 400ohm Rs 0.3ohm alpha_sc 0.004A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": C(65), "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Voc"),
    ("given_find", "Given: G = 500 W/m²; T_cell = 35 °C; α_sc = 0.0035 A/K; a_ref = 2.1 V; IL_ref = 8.2 A; I0_ref = 8e-11 A; Rsh_ref = 600 Ω; Rs = 0.45 Ω; band gap 1.121 eV (silicon).\nFind: maximum power of the module at these conditions.",
     "energy_pv_module_at_conditions", {"G": 500, "T_cell": C(35), "alpha_sc": 0.0035, "a_ref": 2.1, "IL_ref": 8.2, "I0_ref": 8e-11, "Rsh_ref": 600, "Rs": 0.45, "EgRef": 1.121}, "Pmp"),
    ("email", "Hi Pablo,\n\nat 1100 W/m² and a 55 °C cell temperature, what current does our module deliver at its maximum power point? The reference single-diode parameters are a_ref 1.75 V, IL_ref 10.1 A, I0_ref 3e-10 A, Rsh_ref 350 Ω and Rs 0.28 Ω, with alpha_sc 0.005 A/K.\n\nThanks,\nIris",
     "energy_pv_module_at_conditions", {"G": 1100, "T_cell": C(55), "alpha_sc": 0.005, "a_ref": 1.75, "IL_ref": 10.1, "I0_ref": 3e-10, "Rsh_ref": 350, "Rs": 0.28}, "Imp"),

    # ---- PVWatts DC
    ("textbook", "A 7.5 kW array (γ = -0.37 %/°C) has its cells at 52 °C and receives 920 W/m² of effective irradiance. What DC power does PVWatts predict?",
     "energy_pvwatts_dc", {"G_eff": 920, "T_cell": C(52), "pdc0": 7500, "gamma": -0.0037}, "pdc"),
    ("phone", "pvwatts dc 100kW, gamma -0.4%/C, Geff 650, Tcell 40C, kW?",
     "energy_pvwatts_dc", {"G_eff": 650, "T_cell": C(40), "pdc0": 100e3, "gamma": -0.004}, "pdc_kW"),
    ("given_find", "Given: G_eff = 300 W/m²; T_cell = 15 °C; P_dc0 = 4 kW; γ = -0.0045 1/K; PVWatts DC model.\nFind: DC power.",
     "energy_pvwatts_dc", {"G_eff": 300, "T_cell": C(15), "pdc0": 4000, "gamma": -0.0045}, "pdc"),
    ("email", "Hi Gus,\n\nPVWatts DC please: 2 MW array, temperature coefficient -0.34 % per K, 780 W/m² transmitted to the cells and the cells at 48 °C. What's the output in kW?\n\nBest,\nTanya",
     "energy_pvwatts_dc", {"G_eff": 780, "T_cell": C(48), "pdc0": 2e6, "gamma": -0.0034}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "In the PVWatts inverter model, take a 10 kW DC input rating and η_nom = 0.96. What AC power results from 4.5 kW of DC input?",
     "energy_pvwatts_inverter", {"pdc": 4500, "pdc0": 10000, "eta_nom": 0.96}, "pac"),
    ("phone", "pvwatts inverter eff? pdc 800W pdc0 5kW eta_nom 0.97",
     "energy_pvwatts_inverter", {"pdc": 800, "pdc0": 5000, "eta_nom": 0.97}, "efficiency"),
    ("given_find", "Given: PVWatts inverter; DC input rating 50 kW; nominal efficiency 0.965; reference efficiency 0.9637; DC input 52 kW.\nFind: AC output power.",
     "energy_pvwatts_inverter", {"pdc": 52e3, "pdc0": 50e3, "eta_nom": 0.965, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Noor,\n\nthe string inverter with a 3.3 kW DC rating is seeing 2.9 kW of DC input. With the default PVWatts efficiency curve, what AC power comes out?\n\nThanks,\nFelix",
     "energy_pvwatts_inverter", {"pdc": 2900, "pdc0": 3300}, "pac"),

    # ---- PVWatts losses
    ("textbook", "With PVWatts-style multiplicative losses of 2.5 % soiling, 3 % shading, no snow, 2 % mismatch, 2 % wiring, 0.5 % connections, 1.5 % LID, 1 % nameplate, no age loss and 3 % availability, what is the overall system loss in percent?",
     "energy_pvwatts_losses", {"soiling": 0.025, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses soiling 5% shading 1%, rest default, total %?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.01}, "total_loss_pct"),
    ("given_find", "Given: soiling 3 %; shading 0 %; snow 2 %; mismatch 2 %; wiring 1.5 %; connections 0.5 %; LID 1.5 %; nameplate 1 %; age 4 %; availability 1 %.\nFind: performance factor, the product of (1 − loss) over all ten losses.",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.0, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.01}, "performance_factor"),
    ("email", "Hi Lea,\n\nfor the ten-year-old plant let's take an age loss of 7 % and availability loss of 2 %, with every other PVWatts loss at its default. What is the total loss, as a fraction?\n\nCheers,\nNick",
     "energy_pvwatts_losses", {"age": 0.07, "availability": 0.02}, "total_loss"),

    # ---- short line
    ("textbook", "What sending-end line voltage does a short 33 kV, 50 Hz line (R = 4 Ω, X = 8 Ω per phase) need in order to deliver 8 MW at 0.8 lagging pf with 33 kV at the load?",
     "energy_short_line", {"Vr": 33e3, "P": 8e6, "pf": 0.8, "R": 4, "X": 8, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 11kV rcv end, 2MW 0.85 lag, R 1.2 X 2.0 ohm, efficiency?",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.85, "R": 1.2, "X": 2.0, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: short line; V_R = 66 kV (line-to-line); P = 25 MW at 0.9 pf leading; R = 5 Ω; X = 20 Ω per phase.\nFind: sending-end line voltage.",
     "energy_short_line", {"Vr": 66e3, "P": 25e6, "pf": 0.9, "R": 5, "X": 20, "pf_type": "leading"}, "Vs"),
    ("email", "Hi Emma,\n\nthe 22 kV spur (R 3.1 Ω and X 5.6 Ω per phase, short enough to ignore charging) feeds 4 MW at 0.92 power factor lagging with 22 kV at the load end. How much power is lost in the line?\n\nRegards,\nAbdul",
     "energy_short_line", {"Vr": 22e3, "P": 4e6, "pf": 0.92, "R": 3.1, "X": 5.6, "pf_type": "lagging"}, "losses"),

    # ---- single-diode current
    ("textbook", "Single-diode module parameters: photocurrent 8.7 A, saturation current 4×10⁻¹⁰ A, series resistance 0.33 Ω, shunt resistance 300 Ω, nNsVth 1.6 V. What current flows when the terminals are held at 28 V?",
     "energy_single_diode_current", {"V": 28, "IL": 8.7, "I0": 4e-10, "Rs": 0.33, "Rsh": 300, "nNsVth": 1.6}, "I"),
    ("phone", "single diode I @ V=32V, IL 9.5A I0 1e-10A Rs .25ohm Rsh 500ohm nNsVth 1.85V",
     "energy_single_diode_current", {"V": 32, "IL": 9.5, "I0": 1e-10, "Rs": 0.25, "Rsh": 500, "nNsVth": 1.85}, "I"),
    ("given_find", "Given: single-diode model; IL = 6 A; I0 = 2e-9 A; Rs = 0.5 Ω; Rsh = 250 Ω; nNsVth = 1.4 V; terminal voltage V = 25 V.\nFind: output power.",
     "energy_single_diode_current", {"V": 25, "IL": 6, "I0": 2e-9, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.4}, "P"),
    ("email", "Hi Sven,\n\nwith our fitted single-diode parameters (photocurrent 10.2 A, saturation current 3e-10 A, series resistance 0.22 Ω, shunt resistance 380 Ω, nNsVth 1.75 V), what power does the module give when held at 33 V?\n\nThanks,\nAda",
     "energy_single_diode_current", {"V": 33, "IL": 10.2, "I0": 3e-10, "Rs": 0.22, "Rsh": 380, "nNsVth": 1.75}, "P"),

    # ---- single-diode MPP
    ("textbook", "A module has single-diode parameters IL = 9.1 A, I0 = 2×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 450 Ω and nNsVth = 1.7 V. Find its maximum power.",
     "energy_single_diode_mpp", {"IL": 9.1, "I0": 2e-10, "Rs": 0.3, "Rsh": 450, "nNsVth": 1.7}, "Pmp"),
    ("phone", "single diode MPP, Vmp? IL 8A I0 5e-11A Rs .4 Rsh 600 nNsVth 1.5V",
     "energy_single_diode_mpp", {"IL": 8, "I0": 5e-11, "Rs": 0.4, "Rsh": 600, "nNsVth": 1.5}, "Vmp"),
    ("given_find", "Given: single-diode model; IL = 10 A; I0 = 1e-9 A; Rs = 0.2 Ω; Rsh = 200 Ω; nNsVth = 2.0 V.\nFind: maximum power.",
     "energy_single_diode_mpp", {"IL": 10, "I0": 1e-9, "Rs": 0.2, "Rsh": 200, "nNsVth": 2.0}, "Pmp"),
    ("email", "Hello Wen,\n\ncould you give me the fill factor of the cell string with IL 5.5 A, I0 4e-10 A, Rs 0.6 Ω, Rsh 900 Ω and nNsVth 1.2 V (single-diode model)?\n\nRegards,\nRosa",
     "energy_single_diode_mpp", {"IL": 5.5, "I0": 4e-10, "Rs": 0.6, "Rsh": 900, "nNsVth": 1.2}, "FF"),

    # ---- single-diode voltage
    ("textbook", "What terminal voltage corresponds to a 7.5 A output for a module modelled with photocurrent 9.2 A, diode saturation current 1.5×10⁻¹⁰ A, Rs 0.28 Ω, Rsh 420 Ω and nNsVth 1.85 V?",
     "energy_single_diode_voltage", {"I": 7.5, "IL": 9.2, "I0": 1.5e-10, "Rs": 0.28, "Rsh": 420, "nNsVth": 1.85}, "V"),
    ("phone", "single diode V @ I=5A, IL 8.5 I0 3e-10 Rs 0.35 Rsh 350 nNsVth 1.65",
     "energy_single_diode_voltage", {"I": 5, "IL": 8.5, "I0": 3e-10, "Rs": 0.35, "Rsh": 350, "nNsVth": 1.65}, "V"),
    ("given_find", "Given: terminal current I = 2 A; IL = 6.2 A; I0 = 1e-10 A; Rs = 0.5 Ω; Rsh = 300 Ω; nNsVth = 1.45 V (single-diode model).\nFind: power delivered.",
     "energy_single_diode_voltage", {"I": 2, "IL": 6.2, "I0": 1e-10, "Rs": 0.5, "Rsh": 300, "nNsVth": 1.45}, "P"),
    ("email", "Hi Joe,\n\nat a string current of 9 A, what voltage does each module sit at? Single-diode parameters: IL 9.8 A, I0 2e-10 A, Rs 0.27 Ω, Rsh 520 Ω, nNsVth 1.8 V.\n\nThanks,\nBea",
     "energy_single_diode_voltage", {"I": 9, "IL": 9.8, "I0": 2e-10, "Rs": 0.27, "Rsh": 520, "nNsVth": 1.8}, "V"),

    # ---- single line-to-ground fault
    ("textbook", "Phase a is solidly grounded by a fault at a bus with sequence reactances of 0.2 pu (positive), 0.2 pu (negative) and 0.1 pu (zero). With 1.0 pu prefault voltage, what fault current flows?",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.1, "Vf": 1.0}, "Ia"),
    ("phone", "SLG fault X1 .12 X2 .14 X0 .3 pu, Xf 0.1, Vf 1, zero seq current?",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.3, "Xf": 0.1, "Vf": 1.0}, "I0"),
    ("given_find", "Given: phase-a-to-ground fault; X1 = 0.25 pu; X2 = 0.25 pu; X0 = 0.15 pu; fault resistance 0.05 pu; Vf = 1.0 pu.\nFind: fault current magnitude in phase a.",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.15, "Rf": 0.05, "Vf": 1.0}, "Ia"),
    ("email", "Hi Mark,\n\nat the 33 kV bus the positive-, negative- and zero-sequence reactances are 0.08, 0.08 and 0.05 pu. For a bolted single-phase-to-earth fault with 1.05 pu prefault voltage, what is the fault current in pu?\n\nRegards,\nLisa",
     "energy_slg_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.05, "Vf": 1.05}, "Ia"),

    # ---- solar declination
    ("textbook", "What is the solar declination on day 80 (21 March) according to Cooper's formula?",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination day 172 spencer, in rad",
     "energy_solar_declination", {"n": 172, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 300; Spencer Fourier series.\nFind: solar declination in degrees.",
     "energy_solar_declination", {"n": 300, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Abi,\n\nwhat is the sun's declination on 10 August (day 222)? Cooper's formula is fine; please give it in radians.\n\nThanks,\nLee",
     "energy_solar_declination", {"n": 222, "method": "cooper"}, "declination_rad"),
]

ANSWERABLE += [
    # ---- solar position
    ("textbook", "Find the solar elevation angle in Madrid (latitude 40.4° N, longitude 3.7° W) at 14:00 local standard time (UTC+1) on day 200 of the year.",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 200, "clock": 14, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth? lat 52.5N lon 13.4E, day 100, 10:30 local std time, UTC+1",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 100, "clock": 10.5, "utc_offset": 1}, "azimuth_deg"),
    ("given_find", "Given: latitude 33.9° S; longitude 18.4° E; n = 355; clock time 09:15 (standard time, UTC+2).\nFind: solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 355, "clock": 9.25, "utc_offset": 2}, "zenith_deg"),
    ("email", "Hi Maya,\n\nfor the shading survey in Denver (39.7° N, 105.0° W, on Mountain Standard Time, UTC−7): what is the sun's elevation at 3:45 pm standard time on day 172?\n\nThanks,\nCole",
     "energy_solar_position", {"latitude": 39.7, "longitude": -105.0, "n": 172, "clock": 15.75, "utc_offset": -7}, "elevation_deg"),

    # ---- solar time and hour angle
    ("textbook", "Determine the hour angle at 10:00 local standard time on day 45 in Chicago (longitude 87.6° W, standard time UTC−6).",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 10, "longitude": -87.6, "utc_offset": -6}, "hour_angle_deg"),
    ("phone", "apparent solar time? 13:20 std time, lon 2.35E, UTC+1, day 250",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 13 + 20 / 60.0, "longitude": 2.35, "utc_offset": 1}, "solar_time_h"),
    ("given_find", "Given: n = 120; clock time 16:30; longitude 77.2° E; time zone UTC+5.5.\nFind: hour angle ω in degrees.",
     "energy_solar_time_hour_angle", {"n": 120, "clock": 16.5, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("email", "Hi Ines,\n\nfor our logger in Lisbon (longitude 9.14° W, standard time UTC+0), what apparent solar time corresponds to a clock reading of 11:45 on day 310?\n\nCheers,\nRui",
     "energy_solar_time_hour_angle", {"n": 310, "clock": 11.75, "longitude": -9.14, "utc_offset": 0}, "solar_time_h"),

    # ---- stack electrical power
    ("textbook", "Ninety fuel cells connected in series each sit at 0.74 V while the stack carries 180 A. What electrical power is produced?",
     "energy_stack_electrical_power", {"I": 180, "N": 90, "V_cell": 0.74}, "P"),
    ("phone", "stack 250 cells x 1.9V @1200A, kW?",
     "energy_stack_electrical_power", {"I": 1200, "N": 250, "V_cell": 1.9}, "P_kW"),
    ("given_find", "Given: N = 48 cells in series; V_cell = 0.82 V; I = 95 A.\nFind: stack voltage.",
     "energy_stack_electrical_power", {"I": 95, "N": 48, "V_cell": 0.82}, "V_stack"),
    ("email", "Hi Olaf,\n\nthe electrolyser stack (150 cells at 1.95 V each) draws 600 A. What is its electrical power draw?\n\nRegards,\nSina",
     "energy_stack_electrical_power", {"I": 600, "N": 150, "V_cell": 1.95}, "P"),

    # ---- sun angles
    ("textbook", "Find the solar elevation for a location at 35° N when the declination is 15° and the hour angle is -45° (mid-morning).",
     "energy_sun_angles", {"latitude": 35, "declination": 15, "hour_angle": -45}, "elevation_deg"),
    ("phone", "sun zenith? lat 50 decl -20 hr angle 15",
     "energy_sun_angles", {"latitude": 50, "declination": -20, "hour_angle": 15}, "zenith_deg"),
    ("given_find", "Given: φ = 23° N; δ = 23.45°; ω = 60°.\nFind: solar azimuth angle (clockwise from north).",
     "energy_sun_angles", {"latitude": 23, "declination": 23.45, "hour_angle": 60}, "azimuth_deg"),
    ("email", "Hi Tom,\n\nat our site (latitude 45° N), with the declination at +10°, what is the sun's altitude above the horizon at an hour angle of -30°?\n\nCheers,\nZoe",
     "energy_sun_angles", {"latitude": 45, "declination": 10, "hour_angle": -30}, "elevation_deg"),

    # ---- sunrise and sunset
    ("textbook", "Calculate the length of the day in Oslo (latitude 59.9° N, longitude 10.75° E, standard time UTC+1) on day 172.",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("phone", "sunrise time? lat 48.1N lon 11.6E day 80 UTC+1",
     "energy_sunrise_sunset", {"latitude": 48.1, "longitude": 11.6, "n": 80, "utc_offset": 1}, "sunrise_h"),
    ("given_find", "Given: φ = 34.05° N; λ = 118.25° W; n = 355; time zone UTC−8.\nFind: day length in hours.",
     "energy_sunrise_sunset", {"latitude": 34.05, "longitude": -118.25, "n": 355, "utc_offset": -8}, "day_length_h"),
    ("email", "Hi Ana,\n\nfor Cape Town (33.9° S, 18.4° E, UTC+2), at what local clock time is solar noon on day 30?\n\nThanks,\nJack",
     "energy_sunrise_sunset", {"latitude": -33.9, "longitude": 18.4, "n": 30, "utc_offset": 2}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "Generator 1 (X = 0.2 pu) feeds bus 1 and generator 2 (X = 0.25 pu) feeds bus 2, and a line of reactance 0.15 pu joins buses 1 and 2. Find the fault current in per unit for a bolted three-phase fault at bus 2, with a prefault voltage of 1.0 pu.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-2 0.25, 1-2 0.15", "fault_bus": 2, "Vf": 1.0}, "If"),
    ("phone", "3ph fault at bus 3, branches 0-1 j0.1, 1-2 j0.2, 2-3 j0.15, 0-3 j0.3 pu, 100MVA 33kV base, If in amps?",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 2-3 0.15, 0-3 0.3", "fault_bus": 3, "S_base": 100e6, "V_base": 33e3}, "If_A"),
    ("given_find", "Given: branches 0–1 x = 0.15, 0–2 x = 0.2, 1–2 x = 0.1, 2–3 x = 0.12 (pu; node 0 is the reference, branches to 0 are sources); three-phase fault at bus 3 through Xf = 0.05 pu; Vf = 1.0 pu.\nFind: fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-2 0.2, 1-2 0.1, 2-3 0.12", "fault_bus": 3, "Xf": 0.05, "Vf": 1.0}, "If"),
    ("email", "Hi Raj,\n\nfor a bolted three-phase fault at bus 1 of the small system (grid infeed to bus 1 at 0.08 pu, line 1–2 at 0.12 pu, generator at bus 2 with 0.25 pu, all reactances), what voltage remains on bus 2 during the fault? Prefault 1.0 pu.\n\nThanks,\nMia",
     "energy_symmetrical_fault", {"network": "0-1 0.08, 1-2 0.12, 0-2 0.25", "fault_bus": 1, "Vf": 1.0}, "V", 1),

    # ---- synchronous generator
    ("textbook", "What line value of internal EMF is required by an 11 kV star-connected round-rotor alternator (Xs = 3 Ω per phase, Ra negligible) delivering 500 A at 0.85 pf lagging at rated terminal voltage?",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 500, "pf": 0.85, "Xs": 3, "Ra": 0, "pf_type": "lagging"}, "E_line"),
    ("phone", "syn gen 6.6kV Y, 300A 0.8 lag, Xs 5ohm Ra 0.3ohm, power angle?",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 300, "pf": 0.8, "Xs": 5, "Ra": 0.3, "pf_type": "lagging"}, "delta_deg"),
    ("given_find", "Given: star-connected cylindrical-rotor generator; VL = 13.8 kV; IL = 1.2 kA; pf 0.9 leading; Xs = 2.5 Ω per phase; Ra = 0.05 Ω.\nFind: internal EMF, line-to-line.",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 1200, "pf": 0.9, "Xs": 2.5, "Ra": 0.05, "pf_type": "leading"}, "E_line"),
    ("email", "Hi Erik,\n\nthe 3.3 kV alternator (star connected, Xs 2.2 Ω per phase, armature resistance negligible) is running at 400 A and unity power factor. What internal EMF per phase does that require?\n\nCheers,\nSara",
     "energy_synchronous_generator", {"VL": 3.3e3, "IL": 400, "pf": 1.0, "Xs": 2.2}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "At what synchronous speed (rpm) does the field rotate in a six-pole machine fed at 50 Hz?",
     "energy_synchronous_speed", {"f": 50, "poles": 6}, "n_sync_rpm"),
    ("phone", "4 pole 60Hz motor at 1750rpm, slip?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1750 * RPM}, "slip"),
    ("given_find", "Given: f = 50 Hz; 8 poles; slip 3 %.\nFind: synchronous speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "s": 0.03}, "n_sync_rpm"),
    ("email", "Hi Max,\n\nthe 2-pole pump motor on the 60 Hz supply runs at 3 % slip. What is the frequency of the rotor currents?\n\nRegards,\nJill",
     "energy_synchronous_speed", {"f": 60, "poles": 2, "s": 0.03}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "What real power is absorbed by a balanced star-connected load taking 25 A per line from 415 V (line-to-line) at 0.85 pf lagging?",
     "energy_three_phase_power", {"VL": 415, "IL": 25, "pf": 0.85, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone", "3ph 400V 63A pf .9 lag delta load, kvar?",
     "energy_three_phase_power", {"VL": 400, "IL": 63, "pf": 0.9, "connection": "delta", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: V_L = 11 kV; I_L = 120 A; pf = 0.95 leading; delta-connected balanced load.\nFind: total real power.",
     "energy_three_phase_power", {"VL": 11e3, "IL": 120, "pf": 0.95, "connection": "delta", "pf_type": "leading"}, "P"),
    ("email", "Hi Ben,\n\nthe chiller plant feeder runs at 690 V and 210 A, 0.88 power factor lagging, into a star-connected load. What apparent power is that?\n\nCheers,\nAmy",
     "energy_three_phase_power", {"VL": 690, "IL": 210, "pf": 0.88, "connection": "star", "pf_type": "lagging"}, "S"),
]

ANSWERABLE += [
    # ---- transformer loading
    ("textbook", "Nameplate of a 630 kVA, 20/0.4 kV distribution transformer: uk 6 %, ukr 1.2 %, P0 1.2 kW, i0 0.3 %. Fed at rated HV voltage, it carries a load of 450 kW and 200 kvar. What is the LV terminal voltage?",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.012, "P0": 1200, "i0": 0.003, "P": 450e3, "Q": 200e3}, "V_lv_actual"),
    ("phone", "tx 1000kVA 11/0.415kV vk 5% vkr 1% P0 1.8kW i0 0.5%, load 800kW 350kvar, % loading?",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 11e3, "V_lv": 415, "vk": 0.05, "vkr": 0.01, "P0": 1800, "i0": 0.005, "P": 800e3, "Q": 350e3}, "loading_pct"),
    ("given_find", "Given: sn = 2.5 MVA; 33 kV / 11 kV; vk = 8 %; vkr = 0.9 %; P0 = 3.5 kW; i0 = 0.4 %; load on the LV side P = 2 MW, Q = 0.9 Mvar; rated HV voltage applied.\nFind: LV terminal voltage under this load.",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 11e3, "vk": 0.08, "vkr": 0.009, "P0": 3500, "i0": 0.004, "P": 2e6, "Q": 0.9e6}, "V_lv_actual"),
    ("email", "Hi Jana,\n\nthe 400 kVA, 10/0.4 kV unit at the farm (short-circuit voltage 4 %, resistive part 1.5 %, iron loss 930 W, no-load current 1 %) feeds 300 kW and 120 kvar. What efficiency is it running at?\n\nThanks,\nPiotr",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.015, "P0": 930, "i0": 0.01, "P": 300e3, "Q": 120e3}, "efficiency_pct"),

    # ---- transformer maximum efficiency
    ("textbook", "The core loss of a 250 kVA transformer is 1.2 kW and its copper loss at rated load is 3.5 kW. For a 0.8 pf load, at what fraction of rated load is the efficiency greatest?",
     "energy_transformer_max_efficiency", {"S": 250e3, "P_core": 1200, "P_cu_fl": 3500, "pf": 0.8}, "load_fraction"),
    ("phone", "xfmr 100kVA, Pcore 600W, Pcu FL 1.8kW, pf 0.9, max efficiency %?",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 600, "P_cu_fl": 1800, "pf": 0.9}, "efficiency_max_pct"),
    ("given_find", "Given: S = 1.5 MVA; core loss 2.8 kW; full-load copper loss 14 kW; pf = 1.\nFind: fraction of full load at which the efficiency is highest.",
     "energy_transformer_max_efficiency", {"S": 1.5e6, "P_core": 2800, "P_cu_fl": 14000, "pf": 1.0}, "load_fraction"),
    ("email", "Hi Ron,\n\nfor the 50 kVA pole-mounted unit (no-load loss 190 W, copper loss at full load 870 W), at what loading in kVA does it reach its peak efficiency? Assume unity power factor.\n\nCheers,\nGail",
     "energy_transformer_max_efficiency", {"S": 50e3, "P_core": 190, "P_cu_fl": 870, "pf": 1.0}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V single-phase transformer has an equivalent series impedance referred to the primary of 1.2 + j3.0 Ω, a core-loss resistance of 60 kΩ and a magnetizing reactance of 10 kΩ (primary side). Find the voltage regulation when it delivers rated kVA at a lagging pf of 0.8.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 3.0, "Rc": 60e3, "Xm": 10e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "xfmr 100kVA 11000/415V, Req 12 Xeq 45 ohm (HV side), Rc 150k Xm 30k ohm, 3/4 load @ 0.9 lagging, eff %?",
     "energy_transformer_performance", {"S": 100e3, "V1": 11000, "V2": 415, "Req": 12, "Xeq": 45, "Rc": 150e3, "Xm": 30e3, "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: S = 20 kVA; V1/V2 = 8000/240 V; Req = 30 Ω and Xeq = 90 Ω referred to the primary; Rc = 300 kΩ; Xm = 60 kΩ; 50 % load, pf 0.85 leading.\nFind: voltage regulation in percent.",
     "energy_transformer_performance", {"S": 20e3, "V1": 8000, "V2": 240, "Req": 30, "Xeq": 90, "Rc": 300e3, "Xm": 60e3, "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Tess,\n\nfor the 25 kVA, 6600/230 V transformer (Req 25 Ω, Xeq 60 Ω, Rc 250 kΩ, Xm 50 kΩ, all referred to the HV side) at full load and unity power factor, what is the copper loss?\n\nThanks,\nIan",
     "energy_transformer_performance", {"S": 25e3, "V1": 6600, "V2": 230, "Req": 25, "Xeq": 60, "Rc": 250e3, "Xm": 50e3, "load": 1.0, "pf": 1.0}, "P_cu"),

    # ---- transformer tests
    ("textbook", "Open-circuit and short-circuit tests on a single-phase transformer gave the following results. Open-circuit test: 230 V, 0.45 A, 70 W. Short-circuit test: 12.5 V, 8.7 A, 95 W. From these, what is the equivalent leakage reactance (short-circuit side)?",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.45, "Poc": 70, "Vsc": 12.5, "Isc": 8.7, "Psc": 95}, "Xeq"),
    ("phone", "OC test 400V 1.2A 110W, SC test 18V 25A 240W, Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 1.2, "Poc": 110, "Vsc": 18, "Isc": 25, "Psc": 240}, "Rc"),
    ("given_find", "Given: open-circuit test V = 2400 V, I = 0.8 A, P = 560 W; short-circuit test V = 48 V, I = 20.8 A, P = 617 W.\nFind: equivalent leakage reactance Xeq.",
     "energy_transformer_tests", {"Voc": 2400, "Ioc": 0.8, "Poc": 560, "Vsc": 48, "Isc": 20.8, "Psc": 617}, "Xeq"),
    ("email", "Hi Ola,\n\nfrom this morning's tests on the 10 kVA unit (no-load: 240 V, 1.1 A, 80 W; short-circuit: 20 V, 41.7 A, 250 W), what equivalent series resistance do we get?\n\nRegards,\nFinn",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 1.1, "Poc": 80, "Vsc": 20, "Isc": 41.7, "Psc": 250}, "Req"),

    # ---- two-bus load flow
    ("textbook", "Through a line of 3 Ω resistance and 9 Ω reactance per phase, a 33 kV bus supplies a 10 MW, 5 Mvar constant-power load. What line voltage appears at the load?",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 3, "X": 9, "P": 10e6, "Q": 5e6}, "Vr"),
    ("phone", "2 bus: Vs 11kV, R 0.8 X 1.6 ohm, load 3MW 1.2Mvar, % volt drop?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.8, "X": 1.6, "P": 3e6, "Q": 1.2e6}, "voltage_drop_pct"),
    ("given_find", "Given: sending end 132 kV (slack); R = 10 Ω, X = 40 Ω per phase; load 80 MW and -10 Mvar (capacitive).\nFind: receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 10, "X": 40, "P": 80e6, "Q": -10e6}, "Vr"),
    ("email", "Hi Dan,\n\nthe 66 kV infeed supplies the smelter (40 MW, 18 Mvar) over a line with 4 Ω resistance and 16 Ω reactance per phase. How much real power is lost in the line?\n\nThanks,\nKim",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 4, "X": 16, "P": 40e6, "Q": 18e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A 2 MW turbine has the power curve 3 m/s: 0 kW, 5 m/s: 180 kW, 7 m/s: 600 kW, 9 m/s: 1200 kW, 11 m/s: 1800 kW, 13 m/s: 2000 kW, 25 m/s: 2000 kW. Site winds are Weibull distributed (shape 2.0, scale 8 m/s). What is the annual energy production?",
     "energy_weibull_aep", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 180, 600, 1200, 1800, 2000, 2000], "k": 2.0, "c": 8}, "AEP_MWh"),
    ("phone", "AEP weibull k 2.2 c 7.5m/s, curve 4/6/8/10/12/25 m/s: 0/100/400/900/1500/1500 kW, capacity factor?",
     "energy_weibull_aep", {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 100, 400, 900, 1500, 1500], "k": 2.2, "c": 7.5}, "capacity_factor"),
    ("given_find", "Given: Weibull k = 1.8, c = 6.5 m/s; power curve (m/s, kW): (3, 0), (6, 250), (9, 900), (12, 1650), (25, 1650); period 720 h.\nFind: energy produced over the period, in MWh.",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 250, 900, 1650, 1650], "k": 1.8, "c": 6.5, "hours": 720}, "AEP_MWh"),
    ("email", "Hi Uma,\n\nwith a Weibull shape of 2.4 and a scale of 9 m/s, what mean output in kW would the 3 MW machine give? Its curve: 3 m/s 0, 5 m/s 250, 8 m/s 1100, 11 m/s 2500, 13 m/s 3000 and 25 m/s 3000 (kW).\n\nThanks,\nCarl",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 13, 25], "powers": [0, 250, 1100, 2500, 3000, 3000], "k": 2.4, "c": 9}, "mean_power_kW"),

    # ---- Weibull wind statistics
    ("textbook", "For Weibull-distributed winds with k = 2 and c = 7 m/s, and air density 1.225 kg/m³, what is the mean power density of the wind?",
     "energy_weibull_wind", {"k": 2, "c": 7, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 1.8 c 8.5m/s rho 1.2, mean wind speed?",
     "energy_weibull_wind", {"k": 1.8, "c": 8.5, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: Weibull k = 2.5; c = 9 m/s; ρ = 1.18 kg/m³.\nFind: mean wind power density.",
     "energy_weibull_wind", {"k": 2.5, "c": 9, "rho": 1.18}, "power_density"),
    ("email", "Hi Ewa,\n\nfor the coastal mast the Weibull fit gave k = 2.1 and c = 7.8 m/s, with air density about 1.23 kg/m3. What is the most probable wind speed?\n\nCheers,\nLars",
     "energy_weibull_wind", {"k": 2.1, "c": 7.8, "rho": 1.23}, "v_most_probable"),

    # ---- wind power
    ("textbook", "How much power does a 9 m/s wind carry through the swept area of an 82 m diameter rotor, with air density 1.225 kg/m³?",
     "energy_wind_power", {"rho": 1.225, "D": 82, "v": 9}, "P_wind"),
    ("phone", "wind turbine 120m rotor 11m/s rho 1.2 cp 0.45, output?",
     "energy_wind_power", {"rho": 1.2, "D": 120, "v": 11, "cp": 0.45}, "P"),
    ("given_find", "Given: ρ = 1.19 kg/m³; rotor diameter D = 30 m; wind speed v = 7 m/s.\nFind: power in the wind through the swept area.",
     "energy_wind_power", {"rho": 1.19, "D": 30, "v": 7}, "P_wind"),
    ("email", "Hi Kai,\n\nwhat is the wind power density in W/m² at 6.5 m/s with air at 1.21 kg/m3? The rotor is 54 m across, if that matters.\n\nThanks,\nMona",
     "energy_wind_power", {"rho": 1.21, "D": 54, "v": 6.5}, "power_density"),

    # ---- wind shear, log profile
    ("textbook", "Over farmland (z0 = 0.03 m) an anemometer at 10 m measures 6.2 m/s. Extrapolate to 80 m with the logarithmic law.",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 10, "h2": 80, "z0": 0.03}, "v2"),
    ("phone", "log law 5m/s @20m -> 100m, z0 0.1m",
     "energy_wind_shear_log", {"v1": 5, "h1": 20, "h2": 100, "z0": 0.1}, "v2"),
    ("given_find", "Given: v1 = 4.8 m/s at h1 = 15 m; h2 = 60 m; z0 = 0.5 m; obstacle height 8 m (displacement height 0.7 times that); log profile.\nFind: wind speed at h2.",
     "energy_wind_shear_log", {"v1": 4.8, "h1": 15, "h2": 60, "z0": 0.5, "d": 8}, "v2"),
    ("email", "Hi Pat,\n\nour anemometer at 30 m logs 7.1 m/s over open grassland (roughness length about 0.01 m). What would the log wind profile give at the 120 m hub?\n\nCheers,\nKen",
     "energy_wind_shear_log", {"v1": 7.1, "h1": 30, "h2": 120, "z0": 0.01}, "v2"),

    # ---- wind shear, power law
    ("textbook", "Extrapolate a 5.5 m/s wind measured at 10 m up to 90 m with the 1/7 power law.",
     "energy_wind_shear_power_law", {"v1": 5.5, "h1": 10, "h2": 90, "alpha": 1.0 / 7.0}, "v2"),
    ("phone", "power law shear 6m/s @40m -> 140m, alpha 0.2",
     "energy_wind_shear_power_law", {"v1": 6, "h1": 40, "h2": 140, "alpha": 0.2}, "v2"),
    ("given_find", "Given: v1 = 4.2 m/s; h1 = 2 m; h2 = 12 m; shear exponent α = 0.25 (power law).\nFind: v2.",
     "energy_wind_shear_power_law", {"v1": 4.2, "h1": 2, "h2": 12, "alpha": 0.25}, "v2"),
    ("email", "Hi Jo,\n\nusing the power law with the usual 1/7 exponent, what would our 50 m reading of 6.8 m/s become at a 100 m hub height?\n\nThanks,\nBen",
     "energy_wind_shear_power_law", {"v1": 6.8, "h1": 50, "h2": 100}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "A 415 V, 50 Hz, 4-pole, star-connected three-phase induction motor has R1 = 0.4 Ω, R2' = 0.3 Ω and X1 = X2' = 0.9 Ω per phase. Calculate the torque it develops at 4 % slip.",
     "missing: the magnetizing reactance is not given"),
    ("textbook", "Determine the levelised cost of hydrogen from a 10 MW electrolyser plant that runs 5000 hours per year on electricity costing 50 $/MWh.",
     "capability lacking: no hydrogen cost model"),
    ("textbook", "A star-connected 11 kV synchronous generator with Xs = 4 Ω per phase supplies 400 A at a power factor of 1.3 lagging. Find its internal EMF.",
     "impossible: a power factor cannot exceed 1"),
    ("textbook", "With the Perez transposition, what global irradiance reaches a south-facing array tilted 30° on day 150, given DNI 700 W/m², DHI 120 W/m², GHI 640 W/m² and albedo 0.2?",
     "missing: the solar zenith and azimuth angles are not given"),
    ("textbook", "What is the declination on day 400 according to Cooper?",
     "impossible: the day of the year cannot exceed 366"),
    ("textbook", "Estimate the relative air mass at a zenith angle of 60° using Bemporad's (1904) tables.",
     "method not offered: Bemporad air-mass tables are not among the models"),
    ("textbook", "A transmission line connects two substations. Determine its performance.",
     "too vague: no quantity or data given"),
    ("textbook", "Assuming a Weibull wind-speed distribution with shape factor k = 2 and an air density of 1.225 kg/m³, calculate the mean wind power density.",
     "missing: the Weibull scale factor is not given"),
    ("textbook", "A hydrogen cylinder of 0.2 m³ internal volume is kept at 25 °C. Find the mass of hydrogen it contains.",
     "missing: the gas pressure is not given"),
    ("textbook", "Calculate the total harmonic distortion of a six-pulse rectifier input current whose 5th harmonic is 20 % and 7th harmonic 14 % of the fundamental.",
     "capability lacking: no harmonic analysis"),
    ("textbook", "Find the equation of time on day 100 using Woolf's (1968) formula.",
     "method not offered: only the Spencer and PVCDROM formulas are available"),
    ("textbook", "An ideal actuator disc of 80 m diameter operates in a 10 m/s wind with air density 1.225 kg/m³ and an axial induction factor of 0.7. Find the power coefficient.",
     "impossible: momentum theory requires an induction factor below 0.5"),
    ("textbook", "Calculate the optimum fixed tilt angle for a PV array at latitude 48° N that maximises its annual energy yield.",
     "capability lacking: no tilt optimisation"),
    ("textbook", "For a solid b–c–ground fault at a bus with positive-sequence Thevenin reactance 0.2 pu and prefault voltage 1.0 pu, find the phase-b fault current.",
     "missing: the negative- and zero-sequence reactances are not given"),
    ("textbook", "Determine the short-circuit current of a battery pack.",
     "too vague: no pack data given"),

    # ---- phone
    ("phone", "3ph 400V pf 0.85 star load, P?",
     "missing: the line current is not given"),
    ("phone", "wind shear 10m -> 100m alpha 0.14, v2?",
     "missing: the measured wind speed is not given"),
    ("phone", "cable ampacity 240mm2 XLPE direct buried, amps?",
     "capability lacking: no cable rating model"),
    ("phone", "ineichen clear sky ghi zen 30 TL 3 alt 500m?",
     "missing: the day of the year is not given"),
    ("phone", "sunrise lat 40N lon 3W UTC+1?",
     "missing: the day of the year is not given"),
    ("phone", "NOCT cell temp, POA -200W/m2, amb 25C, NOCT 45C",
     "impossible: irradiance cannot be negative"),
    ("phone", "xfmr hot spot temp ONAN 75% load amb 30C?",
     "capability lacking: no transformer thermal model"),
    ("phone", "long line Vr 400kV 500MW pf .9 lag R 10 X 150 ohm, Vs?",
     "missing: the shunt susceptance of the long line is not given"),
    ("phone", "pvwatts dc 5kW gamma -0.4%/K Tcell 45C, P?",
     "missing: the irradiance is not given"),
    ("phone", "econ dispatch 2 units demand 500MW, lambda?",
     "missing: the unit cost curves and limits are not given"),
    ("phone", "air mass zen 95deg kasten young",
     "impossible: a zenith angle of 95° puts the sun below the horizon"),
    ("phone", "electrolyser 100 cells 0.6V 1000A, kg/h H2?",
     "impossible: 0.6 V per cell is below the reversible voltage for water electrolysis"),
    ("phone", "48V battery, kWh?",
     "missing: the capacity is not given"),
    ("phone", "sync speed 50Hz 5 poles",
     "impossible: a machine has an even number of poles"),
    ("phone", "muneer sky model POA tilt 30 az 180 zen 40 sun az 180 dni 700 ghi 636 dhi 100 alb .2",
     "method not offered: no Muneer transposition model"),

    # ---- given_find
    ("given_find", "Given: Weibull shape factor k = 2.1; ρ = 1.2 kg/m³.\nFind: mean wind speed.",
     "missing: the Weibull scale factor is not given"),
    ("given_find", "Given: transformer rated 500 kVA; core loss 1.5 kW; load pf 0.9.\nFind: load fraction at maximum efficiency.",
     "missing: the full-load copper loss is not given"),
    ("given_find", "Given: 400 Wp PV module with 20 % efficiency.\nFind: spectral mismatch factor at air mass 3.",
     "capability lacking: no spectral model"),
    ("given_find", "Given: line voltage 415 V; line current 80 A; pf 0.8 lagging; star-connected load with 10 % unbalance between phases.\nFind: neutral current.",
     "capability lacking: only balanced three-phase loads"),
    ("given_find", "Given: φ = 40° N; δ = 30°; ω = -20°.\nFind: solar elevation angle.",
     "impossible: the solar declination never exceeds 23.45°"),
    ("given_find", "Given: hub height 100 m; roughness length z0 = 0.1 m; log wind profile.\nFind: wind speed at the hub.",
     "missing: no reference wind speed or measurement height"),
    ("given_find", "Given: fuel-cell stack; N = 100 cells; V_cell = 0.7 V.\nFind: hydrogen consumption.",
     "missing: the stack current is not given"),
    ("given_find", "Given: GHI = 500 W/m²; θz = 40°; n = 180; decomposition model: Orgill–Hollands.\nFind: diffuse horizontal irradiance.",
     "method not offered: Orgill-Hollands decomposition is not available"),
    ("given_find", "Given: a power system.\nFind: its stability.",
     "too vague: no data and no defined quantity"),
    ("given_find", "Given: capacity 100 Ah; initial SOC 120 %; currents 10 A and 10 A; time step 1 h.\nFind: final state of charge.",
     "impossible: the initial state of charge cannot exceed 100 %"),
    ("given_find", "Given: open-circuit test 230 V, 0.5 A, 60 W.\nFind: equivalent leakage reactance Xeq.",
     "missing: the short-circuit test data are not given"),
    ("given_find", "Given: inverter DC rating 5 kW; DC input 3 kW; nominal efficiency 1.2.\nFind: AC output.",
     "impossible: an efficiency above 1"),
    ("given_find", "Given: hydrogen; p1 = 1 bar; p2 = 700 bar; T1 = 25 °C; three-stage compression with intercooling to 25 °C and equal pressure ratios.\nFind: total compression work.",
     "method not offered: only single-stage isentropic or isothermal compression"),
    ("given_find", "Given: wind turbine rated 3 MW; hub height 120 m.\nFind: annual energy production.",
     "missing: no power curve or wind distribution"),
    ("given_find", "Given: 132 kV overhead line; span 300 m; ACSR conductor.\nFind: conductor sag at 40 °C.",
     "capability lacking: no sag-tension calculation"),

    # ---- email
    ("email", "Hi Mark,\n\ncould you run the numbers on the new substation for me when you get a minute?\n\nThanks,\nJo",
     "too vague: no quantity or data"),
    ("email", "Hi Priya,\n\nour 400 V, delta-connected, 4-pole, 50 Hz motor runs at 3 % slip. We know R1 = 0.5 Ω and X1 = 1.2 Ω per phase but haven't measured the rotor side yet. What torque is it developing?\n\nThanks,\nAli",
     "missing: the rotor and magnetizing parameters are not given"),
    ("email", "Hi team,\n\nwhat annual energy would the turbine produce at the ridge site where the Weibull fit is k = 2 and c = 7 m/s? I'll send the power curve next week.\n\nBest,\nOwen",
     "missing: the power curve is not given"),
    ("email", "Hello,\n\ncan you work out how much hydrogen is in our 1 m³ vessel at 350 bar and -300 °C?\n\nRegards,\nSusan",
     "impossible: a temperature below absolute zero"),
    ("email", "Hi,\n\nplease estimate the remaining useful life of the battery bank from its 800 cycles at 80 % depth of discharge.\n\nThanks,\nIgor",
     "capability lacking: no ageing or lifetime model"),
    ("email", "Hi Sam,\n\nusing the Sandia thermal model with the 'roof-integrated tile' mounting parameters, what cell temperature do we get at 900 W/m2, 30 °C air and 1 m/s wind?\n\nCheers,\nNell",
     "method not offered: no such SAPM mounting parameter set"),
    ("email", "Hello,\n\nthe phase spacings on the old line are recorded as 2 m, 3 m and 9 m. Can you give me the geometric mean distance?\n\nRegards,\nHugo",
     "impossible: the three spacings cannot form a triangle"),
    ("email", "Hi,\n\nfor the solar position at our site at 2 pm standard time (UTC+1) on day 150, what is the sun's elevation?\n\nThanks,\nLola",
     "missing: the latitude and longitude are not given"),
    ("email", "Hi Anna,\n\ncan you run a DC power flow on the network with lines 1-2 at 0.1 pu and 2-3 at 0.2 pu reactance? I need the slack injection.\n\nThanks,\nEd",
     "missing: the bus injections are not given"),
    ("email", "Hi,\n\nwhat LHV efficiency does our fuel-cell stack reach at 1.5 V per cell, 100 cells and 200 A?\n\nCheers,\nAxel",
     "impossible: a hydrogen fuel cell cannot run at 1.5 V per cell"),
    ("email", "Dear all,\n\nplease compute the clear-sky GHI with the Bird model for a zenith angle of 30°, pressure 1013 hPa, ozone column 0.32 cm, water vapour 1.4 cm and aerosol optical depth 0.1.\n\nBest,\nMina",
     "method not offered: no Bird clear-sky model"),
    ("email", "Hi,\n\ncould you convert the 20 MVA transformer's reactance to our 100 MVA system base? We don't have the nameplate yet.\n\nThanks,\nPer",
     "missing: the reactance and base voltages are not given"),
    ("email", "Hi,\n\nplease plot the swing curve (rotor angle against time) for unit 3 after a 150 ms terminal fault: Pm 0.9 pu, Pmax 1.8 pu before and 1.5 pu after, H = 4 s, 50 Hz.\n\nThanks,\nDora",
     "capability lacking: no time-domain swing-curve simulation"),
    ("email", "Hi Lena,\n\nthe mast recorded −4 m/s at 10 m this morning. What would that be at 80 m with the 1/7 power law?\n\nCheers,\nMoritz",
     "impossible: a negative wind speed"),
    ("email", "Hi,\n\nhow much hydrogen does our electrolyser make per day? It's the 5 MW one.\n\nThanks,\nRoss",
     "missing: cell count, current and cell voltage are not given"),
]
