"""Blind reader question set 13.

Written from the capability records in model.json alone (procedure keys,
names, methods, assumptions, inputs and outputs), without reading how the
program parses questions. Each capability has four answerable questions, one
per register (textbook, phone, given_find, email); inputs are given in the
input's own (SI) unit after conversion. REFUSED holds 15 questions per
register that must not be answered with a number: a required value missing,
a capability the model lacks, an impossible or contradictory value, a method
the capability does not offer, or a question too vague to pick a capability.
"""
import math

RPM = 2 * math.pi / 60.0
KWH = 3.6e6
AH = 3600.0

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "An ideal actuator disc of diameter 90 m operates in a free stream of 11 m/s with an air density of 1.22 kg/m³. If the axial induction factor is 0.25, determine the thrust on the rotor.",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.22, "D": 90, "v": 11}, "T"),
    ("phone", "actuator disc a=0.3 rho 1.225 D 60m v 9 m/s, cp?",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.225, "D": 60, "v": 9}, "Cp"),
    ("given_find", "Given: axial induction factor a = 0.2; air density ρ = 1.18 kg/m³; rotor diameter D = 120 m; free-stream speed V∞ = 8.5 m/s. Find: the power coefficient C_P.",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.18, "D": 120, "v": 8.5}, "Cp"),
    ("email", "Hi, quick one for the momentum-theory sanity check on the 45 m rotor. Take the wind at 7 m/s, air density 1.2 kg/m3 and the Betz-optimal induction factor of 1/3. How much power does the ideal disc extract? Thanks, Marta",
     "energy_actuator_disc", {"a": 1.0 / 3.0, "rho": 1.2, "D": 45, "v": 7}, "P"),

    # ---- air mass
    ("textbook", "Using the Kasten–Young (1989) formula, compute the relative optical air mass for a solar zenith angle of 65°.",
     "energy_air_mass", {"zenith": 65}, "AM_relative"),
    ("phone", "air mass at zenith 48 deg, kasten 1966 model",
     "energy_air_mass", {"zenith": 48, "model": "kasten1966"}, "AM_relative"),
    ("given_find", "Given: solar zenith angle 72°; site pressure 85 kPa (high plateau). Find: the absolute (pressure-corrected) air mass.",
     "energy_air_mass", {"zenith": 72, "pressure": 85000}, "AM_absolute"),
    ("email", "Hey, our site sits at about 820 hPa station pressure. With the sun 55° from the vertical I need the absolute air mass, using the Young 1994 formula if you have it. Cheers, Tom",
     "energy_air_mass", {"zenith": 55, "pressure": 82000, "model": "young1994"}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A collector tilted at 35° faces due south (surface azimuth 180°). When the sun is at a zenith angle of 50° and an azimuth of 210°, what is the angle of incidence of beam radiation on the collector?",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 210}, "aoi_deg"),
    ("phone", "aoi? panel tilt 20 az 160, sun zen 30 az 190",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 160, "zenith": 30, "azimuth": 190}, "aoi_deg"),
    ("given_find", "Given: surface tilt β = 45°, surface azimuth 270° (facing west), solar zenith 60°, solar azimuth 250°. Find: cos θ, the cosine of the angle of incidence.",
     "energy_angle_of_incidence", {"tilt": 45, "surface_azimuth": 270, "zenith": 60, "azimuth": 250}, "cos_aoi"),
    ("email", "Hi, the roof array is only 15 degrees tilt and points east-ish, azimuth 100 deg from north. At 9 am the sun sits at zenith 58° and azimuth 115°. What's the incidence angle on the panels then?",
     "energy_angle_of_incidence", {"tilt": 15, "surface_azimuth": 100, "zenith": 58, "azimuth": 115}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 400 V nominal, 60 kWh battery pack is to be built from 3.6 V, 50 Ah cylindrical cells. Determine the total number of cells required.",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 60 * KWH, "V_cell": 3.6, "Q_cell": 50 * AH}, "N_cells"),
    ("phone", "48v 10kwh pack from 3.2v 100ah lfp cells, how many strings in parallel",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_parallel"),
    ("given_find", "Given: target pack 24 V nominal, 2.4 kWh; cells 3.7 V, 5 Ah. Find: the actual nominal pack energy in kWh.",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 2.4 * KWH, "V_cell": 3.7, "Q_cell": 5 * AH}, "E_pack_kWh"),
    ("email", "We're speccing a home storage unit that needs to hit 51.2 V nominal and at least 15 kWh. The supplier's prismatic LFP cells are 3.2 V / 280 Ah. How many cells do we need in total? Best, Lena",
     "energy_battery_pack_sizing", {"V_target": 51.2, "E_target": 15 * KWH, "V_cell": 3.2, "Q_cell": 280 * AH}, "N_cells"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is modelled with a one-RC equivalent circuit: OCV = 3.7 V, R0 = 15 mΩ, R1 = 25 mΩ and C1 = 2000 F. A constant discharge current of 20 A is applied. Determine the terminal voltage 30 s after the current step.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.025, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1rc cell model ocv 3.65 r0 0.012 r1 0.018 ohm c1 1500F, 15A for 60s, voltage across the rc branch?",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.012, "R1": 0.018, "C1": 1500, "I": 15, "t": 60}, "V_rc"),
    ("given_find", "Given: OCV = 4.1 V, R0 = 8 mΩ, R1 = 20 mΩ, C1 = 3 kF, I = 50 A, t = 2 min. Find: the terminal voltage at that instant.",
     "energy_battery_rc_discharge", {"OCV": 4.1, "R0": 0.008, "R1": 0.02, "C1": 3000, "I": 50, "t": 120}, "V_terminal"),
    ("email", "Hi, using the Thevenin (1RC) model we fitted last week (OCV 3.3 V, ohmic resistance 10 mΩ, polarization branch 15 mΩ with 4000 F), how much energy in Wh does the cell deliver over a 5-minute pulse at 30 A?",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.01, "R1": 0.015, "C1": 4000, "I": 30, "t": 300}, "E_Wh"),

    # ---- Faiman
    ("textbook", "Using the Faiman model with its default heat-loss coefficients, estimate the module temperature in °C for a plane-of-array irradiance of 900 W/m², an ambient temperature of 28 °C and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": 301.15, "wind": 3}, "T_cell_C"),
    ("phone", "faiman module temp poa 650 ambient 15C wind 1.5 m/s u0 30 u1 5",
     "energy_cell_temperature_faiman", {"poa": 650, "T_air": 288.15, "wind": 1.5, "u0": 30, "u1": 5}, "T_cell_C"),
    ("given_find", "Given: G_poa = 1000 W/m², T_amb = 35 °C, wind = 0.5 m/s, U0 = 25 W/m²K, U1 = 6.84 W·s/m³K. Find: the module temperature in kelvin (Faiman).",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": 308.15, "wind": 0.5, "u0": 25, "u1": 6.84}, "T_cell"),
    ("email", "Quick one from the field: sunny afternoon, 780 W/m2 on the array, air at 22 degrees C and a breeze of about 4 m/s. What module temperature would the Faiman model predict?",
     "energy_cell_temperature_faiman", {"poa": 780, "T_air": 295.15, "wind": 4}, "T_cell_C"),

    # ---- NOCT
    ("textbook", "A PV module has a NOCT of 46 °C. Estimate its cell temperature when the plane-of-array irradiance is 950 W/m² and the ambient temperature is 30 °C.",
     "energy_cell_temperature_noct", {"poa": 950, "T_air": 303.15, "noct": 319.15}, "T_cell_C"),
    ("phone", "noct 44C, 600 w/m2, ambient 10 C, cell temp in kelvin?",
     "energy_cell_temperature_noct", {"poa": 600, "T_air": 283.15, "noct": 317.15}, "T_cell"),
    ("given_find", "Given: NOCT = 48 °C; G = 1.05 kW/m²; T_a = 35 °C. Find: T_c in °C.",
     "energy_cell_temperature_noct", {"poa": 1050, "T_air": 308.15, "noct": 321.15}, "T_cell_C"),
    ("email", "Hi Sam, the datasheet gives NOCT 45 °C. For our design day (38 °C ambient, 1000 W/m² on the modules) what cell temperature should I plug in?",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 311.15, "noct": 318.15}, "T_cell_C"),

    # ---- SAPM
    ("textbook", "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, compute the cell temperature for a plane-of-array irradiance of 850 W/m², an ambient temperature of 20 °C and a wind speed of 2 m/s.",
     "energy_cell_temperature_sapm", {"poa": 850, "T_air": 293.15, "wind": 2, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back of module temp, close mount glass/glass, 1000 w/m2, 30C air, wind 1 m/s",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 303.15, "wind": 1, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: open-rack glass/polymer module; E_poa = 700 W/m²; T_a = 12 °C; wind speed at 10 m = 5 m/s. Find: the cell temperature T_c (SAPM).",
     "energy_cell_temperature_sapm", {"poa": 700, "T_air": 285.15, "wind": 5, "mount": "open_rack_glass_polymer"}, "T_cell_C"),
    ("email", "Hello, we've got insulated-back glass/polymer modules on a BIPV facade. With 600 W/m² in the plane of array, 25 °C ambient and hardly any wind (0.5 m/s), what cell temperature does SAPM give?",
     "energy_cell_temperature_sapm", {"poa": 600, "T_air": 298.15, "wind": 0.5, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),

    # ---- Haurwitz
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance for an apparent solar zenith angle of 40°.",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("phone", "haurwitz ghi at zenith 70?",
     "energy_clear_sky_haurwitz", {"zenith": 70}, "ghi"),
    ("given_find", "Given: apparent zenith angle θz = 25°, cloudless sky. Find: clear-sky GHI by the Haurwitz model.",
     "energy_clear_sky_haurwitz", {"zenith": 25}, "ghi"),
    ("email", "Hi, for the morning test window the sun will be at a zenith angle of about 60 degrees. Can you give me the Haurwitz clear-sky GHI for that so I can compare with the pyranometer?",
     "energy_clear_sky_haurwitz", {"zenith": 60}, "ghi"),

    # ---- Ineichen
    ("textbook", "Using the Ineichen–Perez clear-sky model, determine the clear-sky direct normal irradiance at a site 1200 m above sea level on day 200 of the year, for a solar zenith angle of 35° and a Linke turbidity of 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3.5, "altitude": 1200, "n": 200}, "dni"),
    ("phone", "ineichen clear sky ghi, zen 50, TL 4, sea level, day 74",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": 0, "n": 74}, "ghi"),
    ("given_find", "Given: zenith 20°; Linke turbidity TL = 2.8; altitude 2.3 km; day of year 172. Find: clear-sky global horizontal irradiance (Ineichen).",
     "energy_clear_sky_ineichen", {"zenith": 20, "linke_turbidity": 2.8, "altitude": 2300, "n": 172}, "ghi"),
    ("email", "Hi, for the Madrid site (about 650 m elevation) on 1 August, which is day 213, with the sun at 28° zenith and a Linke turbidity around 3.2, what clear-sky GHI should I expect from Ineichen?",
     "energy_clear_sky_ineichen", {"zenith": 28, "linke_turbidity": 3.2, "altitude": 650, "n": 213}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 50 Ah battery starts at 80 % state of charge. It is discharged at 10 A for one hour, then at 25 A for one hour, and is then charged at 15 A for one hour (positive current denotes discharge). Using coulomb counting, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 50 * AH, "currents": [10, 25, -15], "dt": 3600}, "SOC"),
    ("phone", "coulomb count 100Ah batt soc0 95%, 30 min steps 40A, 60A, 20A, -30A. lowest soc?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 100 * AH, "currents": [40, 60, 20, -30], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: capacity 2.5 Ah; SOC₀ = 1.0; time step Δt = 10 min; discharge currents 1.2, 2.0, 0.5, 1.5 A. Find: net charge delivered, in Ah.",
     "energy_coulomb_counting", {"SOC0": 1.0, "Q": 2.5 * AH, "currents": [1.2, 2.0, 0.5, 1.5], "dt": 600}, "charge_out_Ah"),
    ("email", "Hey, our 200 Ah bank was at 60% this morning. The logger shows 15-minute averages of 20, 35, -10 and 50 A (discharge positive). Where does that leave the state of charge?",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 200 * AH, "currents": [20, 35, -10, 50], "dt": 900}, "SOC"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu to an infinite bus. The pre-fault power transfer limit is 1.8 pu, during the fault it falls to 0.4 pu, and after clearing it is 1.5 pu. Using the equal-area criterion, determine the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 1.8, "Pmax_fault": 0.4, "Pmax_post": 1.5}, "delta_cr_deg"),
    ("phone", "crit clearing time, Pm 0.8pu, Pmax 2.0 pre and post, 3ph fault at terminals, H=5s 60hz",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 2.0, "H": 5, "f": 60}, "t_cr"),
    ("given_find", "Given: Pm = 1.0 pu; Pmax (pre-fault) = 2.2 pu; Pmax (during fault) = 0; Pmax (post-fault) = 1.8 pu; H = 4 MJ/MVA; f = 50 Hz. Find: the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 1.8, "H": 4, "f": 50}, "delta_cr_deg"),
    ("email", "Hi, for the stability study: mechanical input 1.1 pu, transfer limit 2.5 pu before the fault, 0.6 pu during it and 2.0 pu after clearing. How far can the rotor swing (the maximum angle before losing synchronism)?",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.6, "Pmax_post": 2.0}, "delta_max_deg"),

    # ---- DC power flow
    ("textbook", "In a three-bus system, lines 1–2, 1–3 and 2–3 have reactances of 0.1, 0.2 and 0.25 pu. Bus 2 injects 0.5 pu of generation and bus 3 serves a load of 1.2 pu; bus 1 is the slack. Using a DC power flow, find the power supplied by the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": "0.5, -1.2"}, "P_slack"),
    ("phone", "dc load flow 1-2 x=.05, 2-3 x=.1, 1-3 x=.08, P2=-0.8 P3=-0.6 pu. angle at bus 3?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": "-0.8, -0.6"}, "theta_deg", 2),
    ("given_find", "Given: 4-bus network with slack bus 1; lines 1-2 (x = 0.1 pu), 2-3 (x = 0.15 pu), 3-4 (x = 0.2 pu), 1-4 (x = 0.1 pu); net injections P2 = -0.4, P3 = 0.3, P4 = -0.9 pu. Find: the flow on line 2-3 (DC power flow).",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.15, 3-4 0.2, 1-4 0.1", "P": "-0.4, 0.3, -0.9"}, "flows", 1),
    ("email", "Hi, small DC power flow check: bus 1 to bus 2 has x = 0.12 pu and bus 2 to bus 3 has x = 0.08 pu. Bus 2 carries a 0.3 pu load, bus 3 a 0.5 pu load, and bus 1 is the slack. What does the slack have to pick up?",
     "energy_dc_power_flow", {"lines": "1-2 0.12, 2-3 0.08", "P": "-0.3, -0.5"}, "P_slack"),
]
ANSWERABLE += [
    # ---- De Soto parameters
    ("textbook", "For a PV module with reference parameters IL,ref = 9.5 A, I0,ref = 2×10⁻¹⁰ A, Rs = 0.35 Ω, Rsh,ref = 350 Ω, a_ref = 1.8 V and α_sc = 0.005 A/K, use the De Soto model to find the diode saturation current at 600 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 600, "T_cell": 323.15, "alpha_sc": 0.005, "a_ref": 1.8, "IL_ref": 9.5, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "I0"),
    ("phone", "de soto photocurrent at 900 w/m2 40C cell, IL_ref 8.8A alpha_sc .0045 A/K a_ref 1.7V I0_ref 1e-10 Rsh 300 Rs .25",
     "energy_desoto_parameters", {"G": 900, "T_cell": 313.15, "alpha_sc": 0.0045, "a_ref": 1.7, "IL_ref": 8.8, "I0_ref": 1e-10, "Rsh_ref": 300, "Rs": 0.25}, "IL"),
    ("given_find", "Given (reference conditions): IL = 10.2 A, I0 = 5e-11 A, Rs = 0.28 Ω, Rsh = 500 Ω, a = 2.0 V, α_sc = 0.0035 A/K. Operating point: G = 400 W/m², T_c = 35 °C. Find: the diode saturation current I0 at the operating point (De Soto).",
     "energy_desoto_parameters", {"G": 400, "T_cell": 308.15, "alpha_sc": 0.0035, "a_ref": 2.0, "IL_ref": 10.2, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.28}, "I0"),
    ("email", "Hi, I'm translating the CEC parameters of our module to a hot afternoon, 1000 W/m² with the cells at 65 °C. Reference values: a_ref 1.95 V, IL_ref 9.1 A, I0_ref 1.5e-10 A, Rsh_ref 420 ohm, Rs 0.32 ohm, alpha_sc 0.0042 A/K. What modified ideality factor (nNsVth) does De Soto give at those conditions?",
     "energy_desoto_parameters", {"G": 1000, "T_cell": 338.15, "alpha_sc": 0.0042, "a_ref": 1.95, "IL_ref": 9.1, "I0_ref": 1.5e-10, "Rsh_ref": 420, "Rs": 0.32}, "nNsVth"),

    # ---- DISC
    ("textbook", "Using the DISC model, estimate the direct normal irradiance from a measured global horizontal irradiance of 750 W/m² at a solar zenith angle of 30° on day 180.",
     "energy_disc_dni", {"ghi": 750, "zenith": 30, "n": 180}, "dni"),
    ("phone", "disc dni, ghi 420 zen 55 day 300",
     "energy_disc_dni", {"ghi": 420, "zenith": 55, "n": 300}, "dni"),
    ("given_find", "Given: GHI = 520 W/m², θz = 45°, n = 95, p = 90 kPa. Find: the clearness index kt used by DISC.",
     "energy_disc_dni", {"ghi": 520, "zenith": 45, "n": 95, "pressure": 90000}, "kt"),
    ("email", "Hi, our station is up in the mountains at roughly 80 kPa. On day 15 we logged 300 W/m² GHI with the sun at 62° zenith. What absolute air mass does the DISC model use there?",
     "energy_disc_dni", {"ghi": 300, "zenith": 62, "n": 15, "pressure": 80000}, "airmass"),

    # ---- DLG fault
    ("textbook", "A double line-to-ground fault occurs at a bus whose Thevenin sequence reactances are X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.05 pu. With a prefault voltage of 1.0 pu and a solid fault, determine the magnitude of the phase-b fault current.",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "Ib"),
    ("phone", "LLG fault x1 .2 x2 .18 x0 .1 pu, ground current 3I0?",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.1}, "In"),
    ("given_find", "Given: X1 = 0.25 pu, X2 = 0.3 pu, X0 = 0.4 pu, fault impedance Zf = j0.05 pu, Vf = 1.05 pu. Find: |Ib| for a double-line-to-ground fault.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.3, "X0": 0.4, "Xf": 0.05, "Vf": 1.05}, "Ib"),
    ("email", "Hello, we need the positive-sequence current for a two-phase-to-earth fault at the 33 kV bus. Sequence reactances are X1 = 0.12, X2 = 0.12 and X0 = 0.2 pu, and we assume a fault resistance of 0.03 pu. Thanks!",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.2, "Rf": 0.03}, "I1"),

    # ---- droop sharing
    ("textbook", "Two generators rated 400 MW and 600 MW, with governor droops of 5 % and 4 % respectively, operate in parallel on a 50 Hz system. A load increase of 120 MW occurs. Neglecting load damping, find the steady-state frequency deviation.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [400, 600], "dP": 120, "f0": 50}, "df"),
    ("phone", "3 units 200/300/500 MW all 5% droop, 60 Hz, load +90 MW, freq deviation?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 90, "f0": 60}, "df"),
    ("given_find", "Given: G1 = 250 MW with R = 0.05 pu; G2 = 750 MW with R = 0.06 pu; f0 = 50 Hz; ΔP_L = +150 MW; D = 20 MW/Hz. Find: the output change of G2.",
     "energy_droop_sharing", {"R": [0.05, 0.06], "ratings": [250, 750], "dP": 150, "f0": 50, "D": 20}, "dP_gen", 1),
    ("email", "Hi, we just dropped 80 MW of load on the island grid (a load decrease). The two machines are 150 MW and 100 MW, both on 4% droop, 50 Hz nominal, and the load damping is roughly 5 MW/Hz. How much does the frequency move?",
     "energy_droop_sharing", {"R": [0.04, 0.04], "ratings": [150, 100], "dP": -80, "f0": 50, "D": 5}, "df"),

    # ---- economic dispatch
    ("textbook", "Three units have fuel costs C1 = 500 + 5.3P + 0.004P², C2 = 400 + 5.5P + 0.006P² and C3 = 200 + 5.8P + 0.009P² ($/h, P in MW), with limits 200–450 MW, 150–350 MW and 100–225 MW. Find the minimum total operating cost for a demand of 975 MW.",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225", "demand": 975}, "cost"),
    ("phone", "econ dispatch 2 units F1=100+8P+0.01P^2 (50-300MW), F2=120+7.5P+0.015P^2 (50-250MW), demand 400MW. lambda?",
     "energy_economic_dispatch", {"costs": "100 8 0.01 50 300; 120 7.5 0.015 50 250", "demand": 400}, "lambda_"),
    ("given_find", "Given: Unit 1: a = 300 $/h, b = 6.0 $/MWh, c = 0.005 $/MW²h, 100 ≤ P1 ≤ 500 MW; Unit 2: a = 250 $/h, b = 6.5 $/MWh, c = 0.008 $/MW²h, 80 ≤ P2 ≤ 400 MW; demand 600 MW. Find: the economic output of unit 2.",
     "energy_economic_dispatch", {"costs": "300 6.0 0.005 100 500; 250 6.5 0.008 80 400", "demand": 600}, "P", 1),
    ("email", "Hi, could you rerun the dispatch for tonight's 550 MW peak? Gas unit: 450 + 7.2 P + 0.0035 P² $/h, 100 to 400 MW. Coal unit: 600 + 6.1 P + 0.005 P² $/h, 150 to 350 MW. What total hourly cost do we end up with?",
     "energy_economic_dispatch", {"costs": "450 7.2 0.0035 100 400; 600 6.1 0.005 150 350", "demand": 550}, "cost"),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack of 100 cells in series operates at 1500 A with a cell voltage of 1.9 V and a Faradaic efficiency of 98 %. Determine the electrical energy required per kilogram of hydrogen produced.",
     "energy_electrolyser", {"I": 1500, "N": 100, "V_cell": 1.9, "faradaic": 0.98}, "specific_energy_kWh_per_kg"),
    ("phone", "electrolyzer 50 cells 2000A 1.85V/cell, kg H2 per hour?",
     "energy_electrolyser", {"I": 2000, "N": 50, "V_cell": 1.85}, "H2_kg_h"),
    ("given_find", "Given: N = 200 cells; I = 800 A; V_cell = 2.1 V; η_F = 0.97. Find: the specific electricity consumption in kWh per kg of H2.",
     "energy_electrolyser", {"I": 800, "N": 200, "V_cell": 2.1, "faradaic": 0.97}, "specific_energy_kWh_per_kg"),
    ("email", "Hey, the alkaline stack in the lab has 30 cells, runs at 400 A and about 2.0 V per cell, with a Faraday efficiency of roughly 95%. How much water does it consume, in kg/s?",
     "energy_electrolyser", {"I": 400, "N": 30, "V_cell": 2.0, "faradaic": 0.95}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's formula, compute the equation of time on day 305 of the year.",
     "energy_equation_of_time", {"n": 305}, "eot_min"),
    ("phone", "eot day 41, pvcdrom formula",
     "energy_equation_of_time", {"n": 41, "method": "pvcdrom"}, "eot_min"),
    ("given_find", "Given: n = 200. Find: the equation of time in seconds (Spencer).",
     "energy_equation_of_time", {"n": 200}, "eot_s"),
    ("email", "Hi, I'm correcting some sundial readings for 3 November (day 307). What's the equation of time there, in seconds? The default formula is fine.",
     "energy_equation_of_time", {"n": 307}, "eot_s"),

    # ---- Erbs
    ("textbook", "Apply the Erbs correlation to split a measured global horizontal irradiance of 680 W/m² into diffuse and beam components, for a solar zenith angle of 38° on day 160. What is the diffuse horizontal irradiance?",
     "energy_erbs_decomposition", {"ghi": 680, "zenith": 38, "n": 160}, "dhi"),
    ("phone", "erbs dhi, ghi 250 zen 70 n 350",
     "energy_erbs_decomposition", {"ghi": 250, "zenith": 70, "n": 350}, "dhi"),
    ("given_find", "Given: GHI = 900 W/m², θz = 20°, n = 172. Find: DNI from the Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": 900, "zenith": 20, "n": 172}, "dni"),
    ("email", "Hi, we only have a pyranometer on site. The reading was 410 W/m² with the sun at 52° zenith on 10 April (day 100). With the Erbs split, how much of that is diffuse (DHI)?",
     "energy_erbs_decomposition", {"ghi": 410, "zenith": 52, "n": 100}, "dhi"),

    # ---- extraterrestrial
    ("textbook", "Determine the extraterrestrial normal irradiance on 4 July (day 185) using Spencer's expression and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 185, "solar_constant": 1367}, "G_on"),
    ("phone", "extraterrestrial irradiance jan 3, asce method",
     "energy_extraterrestrial_irradiance", {"n": 3, "method": "asce"}, "G_on"),
    ("given_find", "Given: day of year n = 80. Find: the Earth–Sun distance correction factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 80}, "distance_factor"),
    ("email", "Hi! For the spectral normalization I need the (R0/R)^2 distance factor for day 250, ASCE formula please.",
     "energy_extraterrestrial_irradiance", {"n": 250, "method": "asce"}, "distance_factor"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack of 120 cells operates at 250 A with an average cell voltage of 0.68 V. Determine the hydrogen consumption rate in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 120, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "fc stack 80 cells 150A 0.72V, h2 use in g/h?",
     "energy_fuel_cell_stack", {"I": 150, "N": 80, "V_cell": 0.72}, "H2_g_h"),
    ("given_find", "Given: N = 400 cells; I = 300 A; V_cell = 0.65 V; fuel utilization 85 %. Find: the hydrogen mass flow fed to the stack.",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.65, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hi, bench test today: a 60-cell stack at 100 A averaging 0.7 V per cell. How much hydrogen is it consuming, in kg/s?",
     "energy_fuel_cell_stack", {"I": 100, "N": 60, "V_cell": 0.7}, "H2_kg_s"),

    # ---- GMD
    ("textbook", "A three-phase transposed line has conductor spacings of 5 m, 5 m and 10 m (flat arrangement). Calculate the geometric mean distance between phases.",
     "energy_geometric_mean_distance", {"D_ab": 5, "D_bc": 5, "D_ca": 10}, "GMD"),
    ("phone", "gmd Dab 3.5 Dbc 4.2 Dca 6 m",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 4.2, "D_ca": 6}, "GMD"),
    ("given_find", "Given: D_ab = 7.0 m, D_bc = 7.0 m, D_ca = 12.0 m. Find: the ratio of the GMD to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 7.0, "D_bc": 7.0, "D_ca": 12.0}, "ratio_to_mean"),
    ("email", "Hey, the tower drawing shows phase spacings of 4500 mm, 4500 mm and 9000 mm (horizontal flat). What GMD should I use for the line constants?",
     "energy_geometric_mean_distance", {"D_ab": 4.5, "D_bc": 4.5, "D_ca": 9.0}, "GMD"),

    # ---- hub air density
    ("textbook", "A met mast records a pressure of 98.5 kPa and an air temperature of 12 °C, both at 2 m height. Using the barometric model, estimate the air density at a hub height of 110 m.",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": 285.15, "h_T": 2, "hub": 110}, "rho"),
    ("phone", "hub air density ideal gas, p 1005 hPa at 0m, T 5C at 10m, hub 90m",
     "energy_hub_air_density", {"p": 100500, "h_p": 0, "T": 278.15, "h_T": 10, "hub": 90, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: p = 1013 hPa measured at 3 m; T = 20 °C measured at 80 m; hub height 120 m. Find: the air density at hub height.",
     "energy_hub_air_density", {"p": 101300, "h_p": 3, "T": 293.15, "h_T": 80, "hub": 120}, "rho"),
    ("email", "Hi, for the power-curve correction at the Highland site: station pressure 950 hPa at ground level, -2 °C on the 2 m temperature sensor, hub at 95 m. What pressure does the barometric model give at hub height?",
     "energy_hub_air_density", {"p": 95000, "h_p": 0, "T": 271.15, "h_T": 2, "hub": 95}, "p_hub"),

    # ---- H2 isentropic compression
    ("textbook", "Hydrogen at 20 bar and 25 °C is compressed isentropically in a single stage to 80 bar. Determine the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 2e6, "T1": 298.15, "p2": 8e6}, "w"),
    ("phone", "h2 isentropic compression 1 bar 300K to 10 bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 1e5, "T1": 300, "p2": 1e6}, "T2"),
    ("given_find", "Given: p1 = 5 MPa, T1 = 290 K, p2 = 20 MPa (single-stage adiabatic, reversible). Find: the specific compression work in kJ/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 5e6, "T1": 290, "p2": 2e7}, "w"),
    ("email", "Hi, for the refuelling station concept: H2 comes off the electrolyser at 30 bar and 40 °C and is compressed adiabatically to 100 bar in one stage. How much work per kg is that (kJ/kg is fine)?",
     "energy_hydrogen_isentropic_compression", {"p1": 3e6, "T1": 313.15, "p2": 1e7}, "w"),

    # ---- H2 isothermal compression
    ("textbook", "Calculate the minimum (reversible isothermal) work per kilogram required to compress hydrogen from 1 bar to 350 bar at 300 K, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 3.5e7, "T": 300}, "w"),
    ("phone", "isothermal h2 compression 20 bar -> 700 bar at 25C, kWh/kg",
     "energy_hydrogen_isothermal_compression", {"p1": 2e6, "p2": 7e7, "T": 298.15}, "w_kWh_per_kg"),
    ("given_find", "Given: p1 = 10 bar, p2 = 500 bar, T = 288 K. Find: the real-gas isothermal compression work per kg.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e6, "p2": 5e7, "T": 288}, "w"),
    ("email", "Hello, I'm comparing with the textbook: for isothermal hydrogen compression from 30 bar up to 200 bar at 15 °C, what does the ideal-gas work R T ln(p2/p1)/M come to?",
     "energy_hydrogen_isothermal_compression", {"p1": 3e6, "p2": 2e7, "T": 288.15}, "w_ideal"),

    # ---- H2 tank
    ("textbook", "A 150 L type IV tank holds hydrogen at 700 bar and 15 °C. Using a real-gas equation of state, determine the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.15, "p": 7e7, "T": 288.15}, "mass"),
    ("phone", "h2 tank 50 L 350 bar 20C, compressibility Z?",
     "energy_hydrogen_tank", {"V": 0.05, "p": 3.5e7, "T": 293.15}, "Z"),
    ("given_find", "Given: V = 2 m³, p = 200 bar (absolute), T = 300 K. Find: the stored hydrogen mass.",
     "energy_hydrogen_tank", {"V": 2, "p": 2e7, "T": 300}, "mass"),
    ("email", "Hi there, the tube trailer has 20 m3 of water volume filled to 250 bar at roughly 10 degC. How much energy (LHV, in kWh) is on board?",
     "energy_hydrogen_tank", {"V": 20, "p": 2.5e7, "T": 283.15}, "energy_LHV_kWh"),
]
ANSWERABLE += [
    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM at an angle of incidence of 50°.",
     "energy_iam_ashrae", {"aoi": 50, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70, b0=0.04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence θ = 30°; default ASHRAE coefficient. Find: the ASHRAE incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 30}, "iam"),
    ("email", "Hi, quick check for a late-afternoon case: the beam hits the module glass at 75 degrees incidence. What's the ASHRAE IAM with b0 = 0.06?",
     "energy_iam_ashrae", {"aoi": 75, "b0": 0.06}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel reflection plus absorption) IAM model with default glass properties (n = 1.526, K = 4 m⁻¹, L = 2 mm), compute the incidence angle modifier at 60° incidence.",
     "energy_iam_physical", {"aoi": 60}, "iam"),
    ("phone", "physical iam at 45 deg aoi, n 1.5, glass 3.2mm",
     "energy_iam_physical", {"aoi": 45, "n": 1.5, "L": 0.0032}, "iam"),
    ("given_find", "Given: angle of incidence 80°; refractive index n = 1.526; extinction coefficient K = 4 m⁻¹; glazing thickness L = 2 mm. Find: the physical IAM.",
     "energy_iam_physical", {"aoi": 80, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("email", "Hello, for the AR-coated glass we approximate a refractive index of 1.3, an extinction coefficient of 2 per metre and 4 mm thickness. What does the physical IAM model give at 70° incidence?",
     "energy_iam_physical", {"aoi": 70, "n": 1.3, "K": 2, "L": 0.004}, "iam"),

    # ---- induction max torque
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters R1 = 0.2 Ω, X1 = 0.5 Ω, R2' = 0.25 Ω, X2' = 0.6 Ω and Xm = 20 Ω. Determine the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.2, "X1": 0.5, "R2": 0.25, "X2": 0.6, "Xm": 20, "connection": "star"}, "T_max"),
    ("phone", "ind motor slip at max torque? 460V 60Hz 6 pole Y, R1 .3 X1 .8 R2 .35 X2 .8 Xm 30 ohm",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.3, "X1": 0.8, "R2": 0.35, "X2": 0.8, "Xm": 30, "connection": "star"}, "s_maxT"),
    ("given_find", "Given: V_L = 690 V, f = 50 Hz, 4 poles, delta connection; R1 = 0.05 Ω, X1 = 0.25 Ω, R2' = 0.06 Ω, X2' = 0.3 Ω, Xm = 12 Ω (per phase). Find: the starting torque.",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 4, "R1": 0.05, "X1": 0.25, "R2": 0.06, "X2": 0.3, "Xm": 12, "connection": "delta"}, "T_start"),
    ("email", "Hi, we're checking a 3.3 kV, 50 Hz, 8-pole star-connected motor for the conveyor drive: R1 0.4 Ω, X1 2.0 Ω, R2' 0.5 Ω, X2' 2.2 Ω, Xm 80 Ω. What's its pull-out torque?",
     "energy_induction_max_torque", {"VL": 3300, "f": 50, "poles": 8, "R1": 0.4, "X1": 2.0, "R2": 0.5, "X2": 2.2, "Xm": 80, "connection": "star"}, "T_max"),

    # ---- induction motor
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.25 Ω, X1 = 0.6 Ω, R2' = 0.2 Ω, X2' = 0.6 Ω and Xm = 25 Ω per phase. At a slip of 4 %, determine the induced torque.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.25, "X1": 0.6, "R2": 0.2, "X2": 0.6, "Xm": 25, "slip": 0.04, "connection": "star"}, "T"),
    ("phone", "ind motor 460v 60hz 4p Y, r1 .64 x1 1.1 r2 .32 x2 1.1 xm 26, slip 2.5%, rot loss 1.2kW, output power?",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.64, "X1": 1.1, "R2": 0.32, "X2": 1.1, "Xm": 26, "slip": 0.025, "connection": "star", "P_rot": 1200}, "P_out"),
    ("given_find", "Given: V_L = 380 V, f = 50 Hz, 6 poles, delta-connected; R1 = 0.5 Ω, X1 = 1.2 Ω, R2' = 0.45 Ω, X2' = 1.2 Ω, Xm = 40 Ω; s = 0.03; rotational losses 800 W. Find: the efficiency.",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 6, "R1": 0.5, "X1": 1.2, "R2": 0.45, "X2": 1.2, "Xm": 40, "slip": 0.03, "connection": "delta", "P_rot": 800}, "efficiency_pct"),
    ("email", "Hi, for the pump motor (415 V, 50 Hz, 2-pole, star connected) the equivalent circuit is R1 0.1, X1 0.35, R2 0.12, X2 0.4 and Xm 15 ohms. It runs at 3% slip. What torque does it develop?",
     "energy_induction_motor", {"VL": 415, "f": 50, "poles": 2, "R1": 0.1, "X1": 0.35, "R2": 0.12, "X2": 0.4, "Xm": 15, "slip": 0.03, "connection": "star"}, "T"),

    # ---- line parameters
    ("textbook", "A 50 Hz three-phase transposed line uses solid round conductors of radius 1.2 cm arranged with spacings of 6 m, 6 m and 12 m. Determine the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 12, "r": 0.012, "f": 50}, "L_mH_per_km"),
    ("phone", "line capacitance nF/km, D 4,4,8 m, r 9mm, 60hz",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 8, "r": 0.009, "f": 60}, "C_nF_per_km"),
    ("given_find", "Given: 400 kV, 50 Hz line; twin bundle (2 subconductors, 0.4 m apart); conductor radius 15 mm, GMR 12 mm; phase spacings 11 m, 11 m, 22 m. Find: the surge-impedance loading in MW.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.015, "f": 50, "gmr": 0.012, "n_bundle": 2, "spacing": 0.4, "V": 400000}, "SIL_MW"),
    ("email", "Hi, for the 132 kV double-check: flat horizontal spacing of 5 m between adjacent phases (so 5, 5 and 10 m), ACSR radius 10.5 mm with a GMR of 8.2 mm, 50 Hz. What's the inductance per phase in mH/km?",
     "energy_line_parameters", {"D_ab": 5, "D_bc": 5, "D_ca": 10, "r": 0.0105, "f": 50, "gmr": 0.0082}, "L_mH_per_km"),

    # ---- LL fault
    ("textbook", "A bolted line-to-line fault occurs at a bus with X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.08 pu. Taking the prefault voltage as 1.0 pu, calculate the fault current magnitude in phase b.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.08}, "Ib"),
    ("phone", "L-L fault x1 .1 x2 .12 x0 .05 pu, Vf 1.05, Ib?",
     "energy_ll_fault", {"X1": 0.1, "X2": 0.12, "X0": 0.05, "Vf": 1.05}, "Ib"),
    ("given_find", "Given: X1 = 0.3 pu, X2 = 0.25 pu, X0 = 0.1 pu; fault impedance j0.1 pu; line-to-line fault. Find: the magnitude of the phase-a voltage at the fault.",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.25, "X0": 0.1, "Xf": 0.1}, "Va"),
    ("email", "Hey, for the phase-to-phase fault case at the generator bus (X1 = 0.18, X2 = 0.22, X0 = 0.06 pu, fault resistance 0.02 pu): what's the positive-sequence current I1?",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.22, "X0": 0.06, "Rf": 0.02}, "I1"),

    # ---- long line
    ("textbook", "A 500 kV, 400 km transmission line has total per-phase values R = 12 Ω, X = 130 Ω and shunt susceptance B = 2.0 mS. It delivers 800 MW at 0.95 power factor lagging with 500 kV at the receiving end. Using the exact long-line model, determine the sending-end line voltage.",
     "energy_long_line", {"Vr": 500000, "P": 8e8, "pf": 0.95, "R": 12, "X": 130, "B": 0.002}, "Vs"),
    ("phone", "long line 345kV rx end, 600MW pf .9 lag, R 15 X 180 ohm B 1.5mS total, sending end voltage?",
     "energy_long_line", {"Vr": 345000, "P": 6e8, "pf": 0.9, "R": 15, "X": 180, "B": 0.0015}, "Vs"),
    ("given_find", "Given: V_R = 220 kV; P = 150 MW at pf 0.9 leading; R = 20 Ω, X = 120 Ω, B = 0.9 mS (line totals per phase). Find: voltage regulation in percent (exact long-line model).",
     "energy_long_line", {"Vr": 220000, "P": 1.5e8, "pf": 0.9, "R": 20, "X": 120, "B": 0.0009, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi, for the 765 kV corridor study: receiving end held at 765 kV, 2000 MW at unity pf, line totals R 10 Ω, X 250 Ω, B 4 mS (distributed-parameter model). Could you tell me the characteristic impedance magnitude?",
     "energy_long_line", {"Vr": 765000, "P": 2e9, "pf": 1, "R": 10, "X": 250, "B": 0.004}, "Zc_mag"),

    # ---- medium line
    ("textbook", "A 132 kV, 100 km line has a total per-phase impedance of 10 + j40 Ω and a shunt susceptance of 3×10⁻⁴ S. It supplies 50 MW at 0.85 power factor lagging at 132 kV. Using the nominal-π model, find the sending-end voltage.",
     "energy_medium_line", {"Vr": 132000, "P": 5e7, "pf": 0.85, "R": 10, "X": 40, "B": 3e-4}, "Vs"),
    ("phone", "nominal pi 220kV, 120 MW .9 lag, R 16 X 80 B 0.5 mS, efficiency?",
     "energy_medium_line", {"Vr": 220000, "P": 1.2e8, "pf": 0.9, "R": 16, "X": 80, "B": 5e-4}, "efficiency_pct"),
    ("given_find", "Given: V_R = 66 kV; P = 20 MW; pf = 0.8 lagging; R = 8 Ω; X = 25 Ω; Y = j1.5×10⁻⁴ S (nominal π). Find: the sending-end line voltage.",
     "energy_medium_line", {"Vr": 66000, "P": 2e7, "pf": 0.8, "R": 8, "X": 25, "B": 1.5e-4}, "Vs"),
    ("email", "Hi, medium-line check for the 110 kV feeder: 35 MW at pf 0.92 lagging at the receiving end, line R = 6 Ω, X = 22 Ω, total susceptance 0.2 mS. Can you work out the line losses with the nominal-pi model?",
     "energy_medium_line", {"Vr": 110000, "P": 3.5e7, "pf": 0.92, "R": 6, "X": 22, "B": 2e-4}, "losses"),

    # ---- Newton load flow
    ("textbook", "A two-bus system has a line of impedance 0.02 + j0.08 pu (total shunt susceptance 0.02 pu) between slack bus 1 (V = 1.0 pu) and load bus 2, which draws 0.8 + j0.4 pu. Using a Newton–Raphson load flow, determine the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.08 0.02", "loads": "2 0.8 0.4"}, "V", 1),
    ("phone", "NR load flow 3 bus: lines 1-2 r .01 x .05, 2-3 r .02 x .08, 1-3 r .015 x .06, no shunt; loads bus2 .5+j.2, bus3 .7+j.3 pu; slack V 1.02. slack P?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0; 2 3 0.02 0.08 0; 1 3 0.015 0.06 0", "loads": "2 0.5 0.2; 3 0.7 0.3", "V1": 1.02}, "P_slack"),
    ("given_find", "Given: bus 1 slack, V1 = 1.05 pu; bus 2 PV generator with P = 0.6 pu and |V| = 1.02 pu; bus 3 load 1.0 + j0.5 pu. Lines (r, x, total b in pu): 1-2 (0.02, 0.06, 0.03), 1-3 (0.08, 0.24, 0.025), 2-3 (0.06, 0.18, 0.02). Find: the total real-power loss.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.03; 1 3 0.08 0.24 0.025; 2 3 0.06 0.18 0.02", "loads": "3 1.0 0.5", "gens": "2 0.6 1.02", "V1": 1.05}, "P_loss"),
    ("email", "Hi, for the small AC load flow: slack bus 1 at 1.0 pu, line 1-2 with r = 0.05 and x = 0.2 pu (no charging), line 1-3 with r = 0.04, x = 0.16. Bus 2 load is 0.4 pu real and 0.15 pu reactive, bus 3 load 0.3 + j0.1. How much real power does the slack bus have to supply?",
     "energy_newton_load_flow", {"lines": "1 2 0.05 0.2 0; 1 3 0.04 0.16 0", "loads": "2 0.4 0.15; 3 0.3 0.1"}, "P_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a common 400 V secondary: T1 is rated 1000 kVA with vk = 6 % and vkr = 1 %, and T2 is rated 630 kVA with vk = 4.5 % and vkr = 1.2 %. Together they supply a load of 1200 kW and 500 kvar. Determine the apparent power delivered by T1.",
     "energy_parallel_transformers", {"S1": 1e6, "vk1": 0.06, "vkr1": 0.01, "S2": 6.3e5, "vk2": 0.045, "vkr2": 0.012, "V_lv": 400, "P": 1.2e6, "Q": 5e5}, "S1_share"),
    ("phone", "2 trafos in parallel 800kVA 5%/0.9% and 500kVA 6%/1.1%, 400V, load 900kW 300kvar. T2 loading as % of rating?",
     "energy_parallel_transformers", {"S1": 8e5, "vk1": 0.05, "vkr1": 0.009, "S2": 5e5, "vk2": 0.06, "vkr2": 0.011, "V_lv": 400, "P": 9e5, "Q": 3e5}, "share2_pct_of_rating"),
    ("given_find", "Given: T1: 2 MVA, uk = 6 %, ur = 0.8 %; T2: 1.6 MVA, uk = 6.5 %, ur = 1.0 %; common LV 690 V; load P = 2.5 MW, Q = 1.2 Mvar. Find: the reactive power supplied by T2.",
     "energy_parallel_transformers", {"S1": 2e6, "vk1": 0.06, "vkr1": 0.008, "S2": 1.6e6, "vk2": 0.065, "vkr2": 0.01, "V_lv": 690, "P": 2.5e6, "Q": 1.2e6}, "Q2"),
    ("email", "Hello, we've paralleled an old 500 kVA unit (impedance voltage 4%, resistive part 1.5%) with a new 500 kVA one (5.5%, 0.8%) on the 415 V board. The load is about 700 kW and 250 kvar. How many kVA does the old unit pick up?",
     "energy_parallel_transformers", {"S1": 5e5, "vk1": 0.04, "vkr1": 0.015, "S2": 5e5, "vk2": 0.055, "vkr2": 0.008, "V_lv": 415, "P": 7e5, "Q": 2.5e5}, "S1_share"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a reactance of 0.18 pu and negligible resistance on its own rating. Express this reactance on a 100 MVA, 13.2 kV base.",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.18, "S_old": 5e7, "V_old": 13800, "S_new": 1e8, "V_new": 13200}, "X_pu_new"),
    ("phone", "xfmr 0.008+j0.1 pu on 30MVA 33kV, convert to 100MVA 33kV base. new R pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.008, "X_pu": 0.1, "S_old": 3e7, "V_old": 33000, "S_new": 1e8, "V_new": 33000}, "R_pu_new"),
    ("given_find", "Given: Z = 0.01 + j0.12 pu on a 250 MVA, 230 kV base; new base 100 MVA, 220 kV. Find: |Z| in per unit on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.12, "S_old": 2.5e8, "V_old": 230000, "S_new": 1e8, "V_new": 220000}, "Z_pu_new"),
    ("email", "Hi, the motor nameplate says X'' = 20% on 5 MVA, 6.6 kV (take R as zero). Our study base is 10 MVA, 6.9 kV. What's the reactance on the study base?",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.2, "S_old": 5e6, "V_old": 6600, "S_new": 1e7, "V_new": 6900}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A 66 kV line has a per-phase impedance of 4 + j16 Ω. On a 100 MVA, 66 kV base, find the per-unit reactance.",
     "energy_per_unit_impedance", {"R": 4, "X": 16, "S_base": 1e8, "V_base": 66000}, "X_pu"),
    ("phone", "base impedance for 11kV 10MVA base? line R 0.5 X 1.2 ohm",
     "energy_per_unit_impedance", {"R": 0.5, "X": 1.2, "S_base": 1e7, "V_base": 11000}, "Z_base"),
    ("given_find", "Given: R = 12 Ω, X = 48 Ω per phase; S_base = 200 MVA; V_base = 230 kV (line-to-line). Find: the per-unit reactance.",
     "energy_per_unit_impedance", {"R": 12, "X": 48, "S_base": 2e8, "V_base": 230000}, "X_pu"),
    ("email", "Hi, the cable run to the substation is 0.8 ohm resistance and 0.3 ohm reactance per phase. On a 20 MVA, 11 kV base, what's the per-unit impedance magnitude?",
     "energy_per_unit_impedance", {"R": 0.8, "X": 0.3, "S_base": 2e7, "V_base": 11000}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h at 5 A and for 3.5 h at 25 A. Using Peukert's law fitted to these two tests, estimate the run time at 12 A.",
     "energy_peukert", {"currents": [5, 25], "times": [20, 3.5], "I": 12}, "runtime_h"),
    ("phone", "peukert: 2A 50h, 10A 8h, 20A 3.5h. runtime at 15A?",
     "energy_peukert", {"currents": [2, 10, 20], "times": [50, 8, 3.5], "I": 15}, "runtime_h"),
    ("given_find", "Given: discharge tests 10 A → 9.5 h and 50 A → 1.4 h; new load current 30 A. Find: the capacity delivered at 30 A, in Ah.",
     "energy_peukert", {"currents": [10, 50], "times": [9.5, 1.4], "I": 30}, "capacity_Ah"),
    ("email", "Hi, bench tests on the AGM battery gave 100 h at 1 A, 9 h at 10 A and 4 h at 20 A. We'll be running it at 5 A. What Peukert exponent does the data imply?",
     "energy_peukert", {"currents": [1, 10, 20], "times": [100, 9, 4], "I": 5}, "k"),
]
ANSWERABLE += [
    # ---- POA Hay-Davies
    ("textbook", "A south-facing array (azimuth 180°) tilted at 25° receives DNI = 700 W/m², GHI = 650 W/m² and DHI = 120 W/m² when the sun is at zenith 40° and azimuth 160° on day 120. With a ground albedo of 0.2, compute the total plane-of-array irradiance using the Hay–Davies model.",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 180, "zenith": 40, "azimuth": 160, "dni": 700, "ghi": 650, "dhi": 120, "albedo": 0.2, "n": 120}, "poa_global"),
    ("phone", "hay davies sky diffuse on 35 deg tilt az 180, sun zen 50 az 200, dni 600 ghi 500 dhi 115, alb .25, day 280",
     "energy_poa_haydavies", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": 600, "ghi": 500, "dhi": 115, "albedo": 0.25, "n": 280}, "poa_sky_diffuse"),
    ("given_find", "Given: β = 40°, γ = 180°; θz = 30°, γs = 180°; DNI = 850 W/m², GHI = 836 W/m², DHI = 100 W/m²; ρ = 0.3; n = 172. Find: total plane-of-array irradiance (Hay–Davies).",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 850, "ghi": 836, "dhi": 100, "albedo": 0.3, "n": 172}, "poa_global"),
    ("email", "Hi, it's the west-facing carport again (tilt 10°, azimuth 270°). At 4 pm on day 230 we had the sun at zenith 55° and azimuth 255°, DNI 500, GHI 400 and DHI 113 W/m², albedo about 0.18. What total POA irradiance does Hay-Davies give?",
     "energy_poa_haydavies", {"tilt": 10, "surface_azimuth": 270, "zenith": 55, "azimuth": 255, "dni": 500, "ghi": 400, "dhi": 113, "albedo": 0.18, "n": 230}, "poa_global"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic sky model, calculate the beam irradiance on a surface tilted 30° facing south, when DNI = 800 W/m², GHI = 793 W/m², DHI = 100 W/m², the solar zenith angle is 30°, the solar azimuth is 200° and the albedo is 0.2.",
     "energy_poa_isotropic", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 200, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2}, "poa_direct"),
    ("phone", "isotropic poa tilt 20 az 180, zen 45 az 150, dni 650 ghi 560 dhi 100 albedo .2",
     "energy_poa_isotropic", {"tilt": 20, "surface_azimuth": 180, "zenith": 45, "azimuth": 150, "dni": 650, "ghi": 560, "dhi": 100, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: tilt 60°, surface azimuth 180°; solar zenith 65°, solar azimuth 180°; DNI 400 W/m², GHI 269 W/m², DHI 100 W/m²; albedo 0.6 (fresh snow). Find: the ground-reflected irradiance on the plane (isotropic model).",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 65, "azimuth": 180, "dni": 400, "ghi": 269, "dhi": 100, "albedo": 0.6}, "poa_ground_diffuse"),
    ("email", "Hi, for the greenhouse roof panel (tilt 22°, facing azimuth 135°) we measured DNI 720, GHI 690 and DHI 150 W/m² with the sun at zenith 41° and azimuth 140°; albedo 0.2. Could you give me the total POA with the isotropic model?",
     "energy_poa_isotropic", {"tilt": 22, "surface_azimuth": 135, "zenith": 41, "azimuth": 140, "dni": 720, "ghi": 690, "dhi": 150, "albedo": 0.2}, "poa_global"),

    # ---- POA Klucher
    ("textbook", "Using the Klucher model, find the global plane-of-array irradiance on a surface tilted 35° facing south (180°), given DNI = 750 W/m², GHI = 700 W/m², DHI = 150 W/m², a solar zenith of 42.8°, a solar azimuth of 170° and an albedo of 0.2.",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 180, "zenith": 42.8, "azimuth": 170, "dni": 750, "ghi": 700, "dhi": 150, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse: tilt 45 az 180, zen 60 az 220, dni 400 ghi 320 dhi 120, albedo 0.2",
     "energy_poa_klucher", {"tilt": 45, "surface_azimuth": 180, "zenith": 60, "azimuth": 220, "dni": 400, "ghi": 320, "dhi": 120, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 15°, surface azimuth 90°; zenith 50°, solar azimuth 100°; DNI 550, GHI 474, DHI 120 W/m²; albedo 0.15. Find: POA global (Klucher).",
     "energy_poa_klucher", {"tilt": 15, "surface_azimuth": 90, "zenith": 50, "azimuth": 100, "dni": 550, "ghi": 474, "dhi": 120, "albedo": 0.15}, "poa_global"),
    ("email", "Hello, we're modelling a vertical south facade (tilt 90°, azimuth 180°) with Klucher. The sun is at zenith 65°, azimuth 185°, DNI 600 W/m², GHI 354, DHI 100, albedo 0.25. For now I just need the angle of incidence on the facade.",
     "energy_poa_klucher", {"tilt": 90, "surface_azimuth": 180, "zenith": 65, "azimuth": 185, "dni": 600, "ghi": 354, "dhi": 100, "albedo": 0.25}, "aoi_deg"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) transposition model, compute the plane-of-array irradiance on a 30° tilted, south-facing surface on day 172, with DNI 800 W/m², GHI 793 W/m², DHI 100 W/m², a solar zenith of 30°, a solar azimuth of 180° and an albedo of 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "perez sky diffuse tilt 25 az 190, zen 35 az 160, dni 700 ghi 723 dhi 150, alb .2, day 100",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 190, "zenith": 35, "azimuth": 160, "dni": 700, "ghi": 723, "dhi": 150, "albedo": 0.2, "n": 100}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 40°, surface azimuth 180°; θz = 55°, γs = 230°; DNI = 450, GHI = 408, DHI = 150 W/m²; albedo 0.2; n = 300. Find: total POA irradiance (Perez).",
     "energy_poa_perez", {"tilt": 40, "surface_azimuth": 180, "zenith": 55, "azimuth": 230, "dni": 450, "ghi": 408, "dhi": 150, "albedo": 0.2, "n": 300}, "poa_global"),
    ("email", "Hi, we're using Perez for the tracker model. Case: tilt 50°, facing 200°, sun at zenith 60° and azimuth 210°, DNI 300 W/m², GHI 330, DHI 180, albedo 0.3, day 20. What's the beam component on the plane?",
     "energy_poa_perez", {"tilt": 50, "surface_azimuth": 200, "zenith": 60, "azimuth": 210, "dni": 300, "ghi": 330, "dhi": 180, "albedo": 0.3, "n": 20}, "poa_direct"),

    # ---- POA Reindl
    ("textbook", "Apply the Reindl model to compute the total irradiance on a surface tilted 35° facing south on day 150, given DNI = 820 W/m², GHI = 850 W/m², DHI = 140 W/m², a solar zenith of 30°, a solar azimuth of 190° and an albedo of 0.2.",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 180, "zenith": 30, "azimuth": 190, "dni": 820, "ghi": 850, "dhi": 140, "albedo": 0.2, "n": 150}, "poa_global"),
    ("phone", "reindl poa sky diffuse, tilt 30 az 180, zen 45 az 180, dni 500 ghi 454 dhi 100 alb .2 n 60",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 180, "zenith": 45, "azimuth": 180, "dni": 500, "ghi": 454, "dhi": 100, "albedo": 0.2, "n": 60}, "poa_sky_diffuse"),
    ("given_find", "Given: β = 20°, surface azimuth 160°; θz = 25°, γs = 150°; DNI 880, GHI 948, DHI 150 W/m²; albedo 0.2; n = 190. Find: POA global (Reindl).",
     "energy_poa_reindl", {"tilt": 20, "surface_azimuth": 160, "zenith": 25, "azimuth": 150, "dni": 880, "ghi": 948, "dhi": 150, "albedo": 0.2, "n": 190}, "poa_global"),
    ("email", "Hi, a Reindl run for the winter case please: tilt 60°, azimuth 180°, sun zenith 70° and azimuth 175°, DNI 450, GHI 224, DHI 70 W/m², snow albedo 0.7, day 355. How big is the ground-reflected part on the plane?",
     "energy_poa_reindl", {"tilt": 60, "surface_azimuth": 180, "zenith": 70, "azimuth": 175, "dni": 450, "ghi": 224, "dhi": 70, "albedo": 0.7, "n": 355}, "poa_ground_diffuse"),

    # ---- power angle
    ("textbook", "A generator with a line voltage of 22 kV is connected to an infinite bus at 20 kV through a transfer reactance of 8 Ω per phase. It transfers 30 MW. Determine the power angle.",
     "energy_power_angle", {"V1": 20000, "V2": 22000, "X": 8, "P": 3e7}, "delta_deg"),
    ("phone", "power angle V1 132kV V2 138kV X 60 ohm P 200MW, stability margin %?",
     "energy_power_angle", {"V1": 132000, "V2": 138000, "X": 60, "P": 2e8}, "margin_pct"),
    ("given_find", "Given: generator voltage 400 kV; infinite-bus voltage 400 kV; transfer reactance X = 150 Ω; transferred power P = 500 MW. Find: the power angle δ.",
     "energy_power_angle", {"V1": 400000, "V2": 400000, "X": 150, "P": 5e8}, "delta_deg"),
    ("email", "Hi, the 66 kV tie line is about 25 ohms reactance, both ends at 66 kV, and we're pushing 80 MW across it. How much reactive power arrives at the infinite-bus end?",
     "energy_power_angle", {"V1": 66000, "V2": 66000, "X": 25, "P": 8e7}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve measured at 1.225 kg/m³ is: 3 m/s → 0 kW, 5 → 200, 7 → 700, 9 → 1400, 11 → 2000, 13 → 2300, 25 → 2300 kW. Estimate the output at a hub-height speed of 8 m/s when the air density is 1.15 kg/m³.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 200, 700, 1400, 2000, 2300, 2300], "v": 8, "rho": 1.15}, "P"),
    ("phone", "density corrected power curve rho 1.05, v 10 m/s, curve 4/0 6/300 8/900 10/1700 12/2500 14/3000 25/3000 kw. output kw?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 300, 900, 1700, 2500, 3000, 3000], "v": 10, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: standard-density power curve (v in m/s, P in kW): (3, 0), (5, 150), (8, 800), (12, 2000), (25, 2000); hub wind speed 7 m/s; air density ρ = 1.1 kg/m³. Find: turbine output P.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 7, "rho": 1.1}, "P"),
    ("email", "Hi, our high-altitude site averages 1.0 kg/m3. The OEM's standard-density curve is 3 m/s 0 kW, 6 m/s 400 kW, 9 m/s 1300 kW, 12 m/s 2000 kW and 20 m/s 2000 kW. What's the density-corrected output in kW at 9 m/s hub wind?",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 400, 1300, 2000, 2000], "v": 9, "rho": 1.0}, "P_kW"),

    # ---- power curve output
    ("textbook", "A wind turbine's power curve has the points (4 m/s, 0 kW), (6, 250), (8, 700), (10, 1300), (12, 1800) and (25, 1800). Find the output at a hub-height wind speed of 9 m/s by linear interpolation.",
     "energy_power_curve_output", {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 250, 700, 1300, 1800, 1800], "v": 9}, "P"),
    ("phone", "power curve 3/0 5/150 8/800 12/2000 25/2000 kw, v=10 m/s, kW?",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 10}, "P_kW"),
    ("given_find", "Given: curve speeds 3, 4, 6, 8, 10, 13, 25 m/s with powers 0, 40, 220, 560, 980, 1500, 1500 kW; hub-height speed 7 m/s. Find: turbine output.",
     "energy_power_curve_output", {"speeds": [3, 4, 6, 8, 10, 13, 25], "powers": [0, 40, 220, 560, 980, 1500, 1500], "v": 7}, "P"),
    ("email", "Hi, I'm checking the SCADA logs of a 2 MW turbine. Curve points: 3.5 m/s 0, 5 m/s 120 kW, 7 m/s 480 kW, 9 m/s 1050 kW, 11 m/s 1700 kW, 13 m/s 2000 kW, 25 m/s 2000 kW. At 11.8 m/s, what should it be producing in kW?",
     "energy_power_curve_output", {"speeds": [3.5, 5, 7, 9, 11, 13, 25], "powers": [0, 120, 480, 1050, 1700, 2000, 2000], "v": 11.8}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 10 kW (STC) array with a NOCT of 45 °C and a power temperature coefficient of −0.4 %/K operates at 900 W/m² with an ambient temperature of 30 °C. Using the NOCT cell-temperature model, determine the DC output power.",
     "energy_pv_array_output", {"poa": 900, "T_air": 303.15, "noct": 318.15, "pdc0": 10000, "gamma": -0.004}, "pdc"),
    ("phone", "pv array 5kWp noct 47C gamma -0.35%/C, 700 w/m2, ambient 18C, cell temp in C?",
     "energy_pv_array_output", {"poa": 700, "T_air": 291.15, "noct": 320.15, "pdc0": 5000, "gamma": -0.0035}, "T_cell_C"),
    ("given_find", "Given: P_STC = 250 kW; NOCT = 44 °C; γ = −0.38 %/K; G = 1000 W/m²; T_a = 35 °C. Find: the DC output power of the array.",
     "energy_pv_array_output", {"poa": 1000, "T_air": 308.15, "noct": 317.15, "pdc0": 250000, "gamma": -0.0038}, "pdc"),
    ("email", "Hi! Rooftop system is 6.6 kWp, modules with NOCT 46 °C and a temperature coefficient of -0.37%/°C. Today at noon there was 820 W/m² on the plane and 26 °C outside. Roughly what DC power should the array have been giving?",
     "energy_pv_array_output", {"poa": 820, "T_air": 299.15, "noct": 319.15, "pdc0": 6600, "gamma": -0.0037}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A PV module has reference single-diode parameters IL,ref = 9 A, I0,ref = 1×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh,ref = 400 Ω, a_ref = 1.9 V and α_sc = 0.004 A/K. Determine its maximum power at 800 W/m² and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 318.15, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Pmp"),
    ("phone", "module Voc at 1000 w/m2 and 60C cell? IL_ref 8.5A I0_ref 5e-11 Rs .35 Rsh 500 a_ref 1.8V alpha .0038 A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 333.15, "alpha_sc": 0.0038, "a_ref": 1.8, "IL_ref": 8.5, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.35}, "Voc"),
    ("given_find", "Given: IL_ref = 10 A, I0_ref = 2e-10 A, Rs = 0.25 Ω, Rsh_ref = 300 Ω, a_ref = 2.0 V, α_sc = 0.005 A/K; operating at G = 500 W/m², T_c = 30 °C. Find: the fill factor.",
     "energy_pv_module_at_conditions", {"G": 500, "T_cell": 303.15, "alpha_sc": 0.005, "a_ref": 2.0, "IL_ref": 10, "I0_ref": 2e-10, "Rsh_ref": 300, "Rs": 0.25}, "FF"),
    ("email", "Hi, can you run our module's CEC parameters for a cold sunny morning, 600 W/m² with the cells at 10 °C? IL_ref 9.3 A, I0_ref 8e-11 A, Rs 0.28 ohm, Rsh_ref 450 ohm, a_ref 1.85 V, alpha_sc 0.0045 A/K. I mostly need the maximum power.",
     "energy_pv_module_at_conditions", {"G": 600, "T_cell": 283.15, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 9.3, "I0_ref": 8e-11, "Rsh_ref": 450, "Rs": 0.28}, "Pmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, calculate the DC power of a 5 kW array with γ = −0.4 %/°C when the effective irradiance is 850 W/m² and the cell temperature is 50 °C.",
     "energy_pvwatts_dc", {"G_eff": 850, "T_cell": 323.15, "pdc0": 5000, "gamma": -0.004}, "pdc"),
    ("phone", "pvwatts dc 300kW array, 950 w/m2, cell 55C, gamma -0.0035, kW?",
     "energy_pvwatts_dc", {"G_eff": 950, "T_cell": 328.15, "pdc0": 300000, "gamma": -0.0035}, "pdc_kW"),
    ("given_find", "Given: P_dc0 = 1.2 MW; G_eff = 600 W/m²; T_cell = 35 °C; γ = −0.45 %/K. Find: P_dc.",
     "energy_pvwatts_dc", {"G_eff": 600, "T_cell": 308.15, "pdc0": 1.2e6, "gamma": -0.0045}, "pdc"),
    ("email", "Hello, an inverter-loading question: 8 kW DC nameplate, -0.38%/K temperature coefficient, 1000 W/m2 effective irradiance with the cells at only 20 °C (cold clear day). What's the DC power in kW?",
     "energy_pvwatts_dc", {"G_eff": 1000, "T_cell": 293.15, "pdc0": 8000, "gamma": -0.0038}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "A PVWatts inverter with a DC input rating of 5 kW and a nominal efficiency of 96 % receives 3.5 kW of DC power. Determine the AC output power.",
     "energy_pvwatts_inverter", {"pdc": 3500, "pdc0": 5000, "eta_nom": 0.96}, "pac"),
    ("phone", "pvwatts inverter pdc 1.2kW pdc0 4kW, efficiency?",
     "energy_pvwatts_inverter", {"pdc": 1200, "pdc0": 4000}, "efficiency"),
    ("given_find", "Given: P_dc = 48 kW; P_dc0 = 52 kW; η_nom = 0.975; η_ref = 0.9637. Find: the AC output power.",
     "energy_pvwatts_inverter", {"pdc": 48000, "pdc0": 52000, "eta_nom": 0.975, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi, low-light case: the inverter's DC rating is 10 kW, nominal efficiency 0.97, and the array only gives 800 W DC at dawn. What conversion efficiency does PVWatts predict there?",
     "energy_pvwatts_inverter", {"pdc": 800, "pdc0": 10000, "eta_nom": 0.97}, "efficiency"),

    # ---- PVWatts losses
    ("textbook", "Using the PVWatts loss model, compute the total system loss for soiling 3 %, shading 2 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %.",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.02, "snow": 0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses all default except soiling 5% and age 4%, performance factor?",
     "energy_pvwatts_losses", {"soiling": 0.05, "age": 0.04}, "performance_factor"),
    ("given_find", "Given: soiling 1 %, shading 0 %, snow 2 %, mismatch 2 %, wiring 1.5 %, connections 0.5 %, LID 1.5 %, nameplate 1 %, age 3 %, availability 2 %. Find: total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.01, "shading": 0, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.03, "availability": 0.02}, "total_loss_pct"),
    ("email", "Hi, for the desert site we reckon 6% soiling, zero shading and no snow, with everything else at the PVWatts defaults. What total loss percentage do we end up with?",
     "energy_pvwatts_losses", {"soiling": 0.06, "shading": 0, "snow": 0}, "total_loss_pct"),
]
ANSWERABLE += [
    # ---- short line
    ("textbook", "A 33 kV three-phase short line has a per-phase resistance of 5 Ω and a reactance of 12 Ω. It delivers 10 MW at 0.8 power factor lagging at 33 kV. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33000, "P": 1e7, "pf": 0.8, "R": 5, "X": 12}, "Vs"),
    ("phone", "short line 11kv 2MW pf .85 lag, R 1.2 X 2.5 ohm, regulation?",
     "energy_short_line", {"Vr": 11000, "P": 2e6, "pf": 0.85, "R": 1.2, "X": 2.5}, "regulation_pct"),
    ("given_find", "Given: V_R = 66 kV; P = 25 MW; pf = 0.9 leading; R = 7 Ω; X = 20 Ω (per phase, short line). Find: the sending-end line voltage.",
     "energy_short_line", {"Vr": 66000, "P": 2.5e7, "pf": 0.9, "R": 7, "X": 20, "pf_type": "leading"}, "Vs"),
    ("email", "Hi, the 22 kV overhead spur to the quarry is about 3.5 Ω resistance and 6 Ω reactance per phase, and they draw 4 MW at 0.75 pf lagging at 22 kV. What are the line losses?",
     "energy_short_line", {"Vr": 22000, "P": 4e6, "pf": 0.75, "R": 3.5, "X": 6}, "losses"),

    # ---- single diode current
    ("textbook", "A PV module obeys the single-diode equation with IL = 8.5 A, I0 = 5×10⁻¹⁰ A, Rs = 0.35 Ω, Rsh = 300 Ω and nNsVth = 1.7 V. Determine the terminal current at 28 V.",
     "energy_single_diode_current", {"V": 28, "IL": 8.5, "I0": 5e-10, "Rs": 0.35, "Rsh": 300, "nNsVth": 1.7}, "I"),
    ("phone", "single diode I at V=32V, IL 9.2 I0 1e-10 Rs .3 Rsh 450 nNsVth 1.95",
     "energy_single_diode_current", {"V": 32, "IL": 9.2, "I0": 1e-10, "Rs": 0.3, "Rsh": 450, "nNsVth": 1.95}, "I"),
    ("given_find", "Given: IL = 6.0 A, I0 = 2e-9 A, Rs = 0.5 Ω, Rsh = 250 Ω, nNsVth = 1.6 V; terminal voltage V = 25 V. Find: the output power.",
     "energy_single_diode_current", {"V": 25, "IL": 6.0, "I0": 2e-9, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.6}, "P"),
    ("email", "Hey, for the IV-curve fit check: IL = 10 A, I0 = 3e-11 A, Rs = 0.2 Ω, Rsh = 600 Ω, n·Ns·Vth = 2.1 V. What current does the module give at 40 V?",
     "energy_single_diode_current", {"V": 40, "IL": 10, "I0": 3e-11, "Rs": 0.2, "Rsh": 600, "nNsVth": 2.1}, "I"),

    # ---- single diode MPP
    ("textbook", "For a module described by the single-diode model with IL = 9 A, I0 = 1×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V, find the maximum power.",
     "energy_single_diode_mpp", {"IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "Pmp"),
    ("phone", "sdm Voc? IL 7.5A I0 4e-10 Rs .4 Rsh 350 nNsVth 1.6V",
     "energy_single_diode_mpp", {"IL": 7.5, "I0": 4e-10, "Rs": 0.4, "Rsh": 350, "nNsVth": 1.6}, "Voc"),
    ("given_find", "Given: IL = 11.2 A, I0 = 1e-11 A, Rs = 0.22 Ω, Rsh = 800 Ω, nNsVth = 2.3 V. Find: the maximum power P_mp.",
     "energy_single_diode_mpp", {"IL": 11.2, "I0": 1e-11, "Rs": 0.22, "Rsh": 800, "nNsVth": 2.3}, "Pmp"),
    ("email", "Hi, the fitted parameters for the 72-cell module are: photocurrent 9.8 A, saturation current 2e-11 A, series resistance 0.4 ohm, shunt 550 ohm, nNsVth 2.4 V. Can you get me the fill factor?",
     "energy_single_diode_mpp", {"IL": 9.8, "I0": 2e-11, "Rs": 0.4, "Rsh": 550, "nNsVth": 2.4}, "FF"),

    # ---- single diode voltage
    ("textbook", "Using the single-diode model with IL = 9 A, I0 = 1×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V, determine the terminal voltage when the module delivers 8.5 A.",
     "energy_single_diode_voltage", {"I": 8.5, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),
    ("phone", "single diode voltage at I=5A, IL 6 I0 1e-9 rs .45 rsh 280 nnsvth 1.5",
     "energy_single_diode_voltage", {"I": 5, "IL": 6, "I0": 1e-9, "Rs": 0.45, "Rsh": 280, "nNsVth": 1.5}, "V"),
    ("given_find", "Given: I = 7.2 A; IL = 8.0 A; I0 = 3e-10 A; Rs = 0.33 Ω; Rsh = 380 Ω; nNsVth = 1.75 V. Find: the output power at that current.",
     "energy_single_diode_voltage", {"I": 7.2, "IL": 8.0, "I0": 3e-10, "Rs": 0.33, "Rsh": 380, "nNsVth": 1.75}, "P"),
    ("email", "Hello, the charge controller holds the string current at 9 A. Module parameters: IL 9.6 A, I0 6e-11 A, Rs 0.25 Ω, Rsh 500 Ω, nNsVth 2.0 V. At what voltage does the module sit?",
     "energy_single_diode_voltage", {"I": 9, "IL": 9.6, "I0": 6e-11, "Rs": 0.25, "Rsh": 500, "nNsVth": 2.0}, "V"),

    # ---- SLG fault
    ("textbook", "A single line-to-ground fault occurs at a bus with X1 = 0.12 pu, X2 = 0.14 pu and X0 = 0.08 pu. Neglecting fault impedance and taking Vf = 1.0 pu, find the fault current.",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08}, "Ia"),
    ("phone", "SLG fault x1 .25 x2 .25 x0 .35, Zf j0.1, |Vb|?",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.35, "Xf": 0.1}, "Vb"),
    ("given_find", "Given: X1 = 0.2 pu, X2 = 0.2 pu, X0 = 0.15 pu; fault resistance Rf = 0.05 pu; prefault voltage 1.02 pu; single line-to-ground fault. Find: the fault current |Ia|.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.15, "Rf": 0.05, "Vf": 1.02}, "Ia"),
    ("email", "Hi, earth-fault study at the 11 kV board: X1 0.3, X2 0.3, X0 0.1 pu, bolted single-phase-to-earth fault. What's the fault current in per unit?",
     "energy_slg_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.1}, "Ia"),

    # ---- declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on 21 March (day 80).",
     "energy_solar_declination", {"n": 80}, "declination_deg"),
    ("phone", "declination day 355 spencer, in radians",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 227 (15 August). Find: the solar declination in degrees (Cooper).",
     "energy_solar_declination", {"n": 227, "method": "cooper"}, "declination_deg"),
    ("email", "Hi, for the shading study I need the sun's declination on 1 May (day 121). Spencer formula please.",
     "energy_solar_declination", {"n": 121, "method": "spencer"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Determine the solar elevation angle at latitude 40° N, longitude 105° W on day 172 at 13:00 local standard time (UTC−7).",
     "energy_solar_position", {"latitude": 40, "longitude": -105, "n": 172, "clock": 13, "utc_offset": -7}, "elevation_deg"),
    ("phone", "sun azimuth london 51.5N 0.1W, day 15, 12:30, utc+0",
     "energy_solar_position", {"latitude": 51.5, "longitude": -0.1, "n": 15, "clock": 12.5, "utc_offset": 0}, "azimuth_deg"),
    ("given_find", "Given: φ = 33.9° S, λ = 18.4° E, n = 355, local standard time 10:00, UTC+2. Find: the solar elevation angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 355, "clock": 10, "utc_offset": 2}, "elevation_deg"),
    ("email", "Hi, our site is in Delhi (28.6 N, 77.2 E) on UTC+5.5. What's the sun's elevation at 3:30 pm local time on 1 April (day 91)?",
     "energy_solar_position", {"latitude": 28.6, "longitude": 77.2, "n": 91, "clock": 15.5, "utc_offset": 5.5}, "elevation_deg"),

    # ---- hour angle
    ("textbook", "Find the hour angle at 14:30 local standard time on day 172 at longitude 75° W in the UTC−5 time zone.",
     "energy_solar_time_hour_angle", {"n": 172, "clock": 14.5, "longitude": -75, "utc_offset": -5}, "hour_angle_deg"),
    ("phone", "solar time at 10:15 clock, lon 13.4E, utc+1, day 200",
     "energy_solar_time_hour_angle", {"n": 200, "clock": 10.25, "longitude": 13.4, "utc_offset": 1}, "solar_time_h"),
    ("given_find", "Given: n = 45; local clock time 11:00; longitude 2.35° E; time zone UTC+1. Find: the hour angle ω.",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 11, "longitude": 2.35, "utc_offset": 1}, "hour_angle_deg"),
    ("email", "Hello, our logger in Denver (longitude 105 W) runs on MST, i.e. UTC-7. For a reading stamped 9:45 on day 310, what's the apparent solar time?",
     "energy_solar_time_hour_angle", {"n": 310, "clock": 9.75, "longitude": -105, "utc_offset": -7}, "solar_time_h"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 90 cells in series carries 180 A with an average cell voltage of 0.66 V. Determine the electrical power output.",
     "energy_stack_electrical_power", {"I": 180, "N": 90, "V_cell": 0.66}, "P"),
    ("phone", "stack 250 cells 0.7V each 300A, kW?",
     "energy_stack_electrical_power", {"I": 300, "N": 250, "V_cell": 0.7}, "P_kW"),
    ("given_find", "Given: N = 150 cells; V_cell = 1.95 V; I = 1.2 kA. Find: the stack voltage.",
     "energy_stack_electrical_power", {"I": 1200, "N": 150, "V_cell": 1.95}, "V_stack"),
    ("email", "Hi, the electrolyser stack has 60 cells at 1.8 V each and is running at 500 A. How much power is it pulling?",
     "energy_stack_electrical_power", {"I": 500, "N": 60, "V_cell": 1.8}, "P"),

    # ---- sun angles
    ("textbook", "At latitude 35° N, with a solar declination of 10° and an hour angle of −45°, calculate the solar elevation angle.",
     "energy_sun_angles", {"latitude": 35, "declination": 10, "hour_angle": -45}, "elevation_deg"),
    ("phone", "sun azimuth lat 52 decl -15 hour angle 20",
     "energy_sun_angles", {"latitude": 52, "declination": -15, "hour_angle": 20}, "azimuth_deg"),
    ("given_find", "Given: φ = 23.5°, δ = 23.45°, ω = 0°. Find: the solar zenith angle.",
     "energy_sun_angles", {"latitude": 23.5, "declination": 23.45, "hour_angle": 0}, "zenith_deg"),
    ("email", "Hi, a student asked me this and I want to double-check: at 45° S latitude, declination +20° and an hour angle of 60° (afternoon), what's the sun's elevation?",
     "energy_sun_angles", {"latitude": -45, "declination": 20, "hour_angle": 60}, "elevation_deg"),

    # ---- sunrise / sunset
    ("textbook", "Compute the day length in London (51.5° N, 0.1° W, UTC+0) on day 172.",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": -0.1, "n": 172, "utc_offset": 0}, "day_length_h"),
    ("phone", "day length oslo 59.9N 10.75E utc+1 day 80",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 80, "utc_offset": 1}, "day_length_h"),
    ("given_find", "Given: φ = 34° S, λ = 151.2° E, time zone UTC+10, n = 172. Find: the sunset time (local clock).",
     "energy_sunrise_sunset", {"latitude": -34, "longitude": 151.2, "n": 172, "utc_offset": 10}, "sunset_h"),
    ("email", "Hi, I'm scheduling the drone flight for Madrid (40.4 N, 3.7 W; we use UTC+1 standard time) on 10 October, day 283. When is solar noon on the clock?",
     "energy_sunrise_sunset", {"latitude": 40.4, "longitude": -3.7, "n": 283, "utc_offset": 1}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "A generator with a reactance of 0.2 pu feeds bus 1, which is connected to bus 2 through a line of 0.3 pu. A second source of 0.25 pu reactance is connected at bus 2. Find the three-phase fault current at bus 2 for a bolted fault with Vf = 1.0 pu.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.3, 0-2 0.25", "fault_bus": 2}, "If"),
    ("phone", "3ph fault at bus 1, network 0-1 .15, 0-2 .2, 1-2 .1 pu, fault current pu?",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-2 0.2, 1-2 0.1", "fault_bus": 1}, "If"),
    ("given_find", "Given: branches 0–1 (0.1 pu), 1–2 (0.2 pu), 2–3 (0.15 pu), 0–3 (0.3 pu); bolted three-phase fault at bus 3; Vf = 1.0 pu; S_base = 100 MVA; V_base = 33 kV at bus 3. Find: the fault current in amperes.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 2-3 0.15, 0-3 0.3", "fault_bus": 3, "S_base": 1e8, "V_base": 33000}, "If_A"),
    ("email", "Hi, for the busbar fault at bus 2 in the small model: generator 0-1 with 0.12 pu, transformer 1-2 at 0.08 pu, grid infeed 0-2 at 0.5 pu, prefault voltage 1.05 pu. What voltage is left at bus 1 during the fault?",
     "energy_symmetrical_fault", {"network": "0-1 0.12, 1-2 0.08, 0-2 0.5", "fault_bus": 2, "Vf": 1.05}, "V", 0),

    # ---- synchronous generator
    ("textbook", "An 11 kV, star-connected, cylindrical-rotor synchronous generator has a synchronous reactance of 6 Ω per phase and negligible armature resistance. It delivers 500 A at 0.8 power factor lagging. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11000, "IL": 500, "pf": 0.8, "Xs": 6}, "E_line"),
    ("phone", "syn gen 400V Y, 50A, pf .9 leading, Xs 2.5 ohm Ra .2, power angle?",
     "energy_synchronous_generator", {"VL": 400, "IL": 50, "pf": 0.9, "Xs": 2.5, "Ra": 0.2, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: V_L = 6.6 kV (star); I = 300 A; pf = 0.85 lagging; X_s = 8 Ω; R_a = 0.5 Ω. Find: the voltage regulation.",
     "energy_synchronous_generator", {"VL": 6600, "IL": 300, "pf": 0.85, "Xs": 8, "Ra": 0.5}, "regulation_pct"),
    ("email", "Hi, the 13.8 kV hydro unit is carrying 2 kA at unity power factor, and Xs is about 1.5 ohm per phase. What's the internal EMF, line to line?",
     "energy_synchronous_generator", {"VL": 13800, "IL": 2000, "pf": 1, "Xs": 1.5}, "E_line"),

    # ---- synchronous speed
    ("textbook", "Calculate the synchronous speed of a 6-pole induction motor supplied at 50 Hz.",
     "energy_synchronous_speed", {"f": 50, "poles": 6}, "n_sync_rpm"),
    ("phone", "4 pole 60hz slip 3.5%, rotor rpm?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "s": 0.035}, "n_rotor_rpm"),
    ("given_find", "Given: f = 50 Hz; 4 poles; rotor speed 1440 rpm. Find: the slip.",
     "energy_synchronous_speed", {"f": 50, "poles": 4, "n_r": 1440 * RPM}, "slip"),
    ("email", "Hi, an 8-pole motor on a 60 Hz supply is running at 3 % slip. What's its synchronous speed in rpm?",
     "energy_synchronous_speed", {"f": 60, "poles": 8, "s": 0.03}, "n_sync_rpm"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 60 A from a 415 V three-phase supply at 0.85 power factor lagging. Determine the total real power.",
     "energy_three_phase_power", {"VL": 415, "IL": 60, "pf": 0.85, "connection": "star"}, "P"),
    ("phone", "3ph 11kV 120A pf .9 delta, kvar?",
     "energy_three_phase_power", {"VL": 11000, "IL": 120, "pf": 0.9, "connection": "delta"}, "Q"),
    ("given_find", "Given: V_L = 690 V; I_L = 250 A; pf = 0.92 leading; delta-connected load. Find: the phase current.",
     "energy_three_phase_power", {"VL": 690, "IL": 250, "pf": 0.92, "connection": "delta", "pf_type": "leading"}, "I_phase"),
    ("email", "Hi, the chiller draws 85 A per line on our 400 V supply at a power factor of around 0.88 lagging; the motor is wye connected. What real power is that, in kW?",
     "energy_three_phase_power", {"VL": 400, "IL": 85, "pf": 0.88, "connection": "star"}, "P"),

    # ---- transformer loading
    ("textbook", "A 1000 kVA, 11/0.415 kV distribution transformer has vk = 5 %, vkr = 1 %, a no-load loss of 1.7 kW and a no-load current of 0.4 %. With rated voltage applied on the HV side it supplies 700 kW and 300 kvar. Determine the LV terminal voltage.",
     "energy_transformer_loading", {"sn": 1e6, "V_hv": 11000, "V_lv": 415, "vk": 0.05, "vkr": 0.01, "P0": 1700, "i0": 0.004, "P": 7e5, "Q": 3e5}, "V_lv_actual"),
    ("phone", "trafo 400kVA 10/0.4kV uk 4% ur 1.1% P0 0.9kW i0 0.5%, load 300kW 100kvar, lv voltage?",
     "energy_transformer_loading", {"sn": 4e5, "V_hv": 10000, "V_lv": 400, "vk": 0.04, "vkr": 0.011, "P0": 900, "i0": 0.005, "P": 3e5, "Q": 1e5}, "V_lv_actual"),
    ("given_find", "Given: S_n = 2.5 MVA; 33/0.69 kV; vk = 7 %; vkr = 0.9 %; P0 = 2.8 kW; i0 = 0.25 %; load 2.0 MW + 0.9 Mvar. Find: the loading in percent.",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33000, "V_lv": 690, "vk": 0.07, "vkr": 0.009, "P0": 2800, "i0": 0.0025, "P": 2e6, "Q": 9e5}, "loading_pct"),
    ("email", "Hi, the customer transformer is 250 kVA, 11 kV / 415 V, impedance 4.5% (resistive part 1.4%), iron loss 650 W and magnetizing current 1%. They draw 220 kW and 80 kvar. What LV voltage in per unit should they see?",
     "energy_transformer_loading", {"sn": 2.5e5, "V_hv": 11000, "V_lv": 415, "vk": 0.045, "vkr": 0.014, "P0": 650, "i0": 0.01, "P": 2.2e5, "Q": 8e4}, "V_lv_pu"),

    # ---- transformer max efficiency
    ("textbook", "A 500 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 4.8 kW. At what fraction of full load does maximum efficiency occur, for a load power factor of 0.8?",
     "energy_transformer_max_efficiency", {"S": 5e5, "P_core": 1200, "P_cu_fl": 4800, "pf": 0.8}, "load_fraction"),
    ("phone", "trafo 100kVA core 500W cu 2kW pf 1, max eff %?",
     "energy_transformer_max_efficiency", {"S": 1e5, "P_core": 500, "P_cu_fl": 2000, "pf": 1}, "efficiency_max_pct"),
    ("given_find", "Given: S = 2 MVA; P_core = 3.5 kW; P_cu,FL = 18 kW; pf = 0.9. Find: the full-load efficiency.",
     "energy_transformer_max_efficiency", {"S": 2e6, "P_core": 3500, "P_cu_fl": 18000, "pf": 0.9}, "efficiency_full_load_pct"),
    ("email", "Hey, we have a 250 kVA unit with 700 W iron losses and 3.1 kW copper losses at rated load, load pf around 0.85. At what fraction of rated load does it hit peak efficiency?",
     "energy_transformer_max_efficiency", {"S": 2.5e5, "P_core": 700, "P_cu_fl": 3100, "pf": 0.85}, "load_fraction"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V transformer has Req = 1.5 Ω and Xeq = 3.2 Ω referred to the primary, with Rc = 60 kΩ and Xm = 12 kΩ. Find the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 5e4, "V1": 2400, "V2": 240, "Req": 1.5, "Xeq": 3.2, "Rc": 60000, "Xm": 12000, "load": 1, "pf": 0.8}, "regulation_pct"),
    ("phone", "xfmr 20kVA 8000/240V Req 32 Xeq 45 Rc 250k Xm 30k, 75% load pf .9 lag, efficiency?",
     "energy_transformer_performance", {"S": 2e4, "V1": 8000, "V2": 240, "Req": 32, "Xeq": 45, "Rc": 250000, "Xm": 30000, "load": 0.75, "pf": 0.9}, "efficiency_pct"),
    ("given_find", "Given: 100 kVA, 11000/415 V; R_eq = 12 Ω, X_eq = 45 Ω (referred to primary); R_c = 400 kΩ, X_m = 80 kΩ; half load at 0.85 pf leading. Find: the voltage regulation in percent.",
     "energy_transformer_performance", {"S": 1e5, "V1": 11000, "V2": 415, "Req": 12, "Xeq": 45, "Rc": 400000, "Xm": 80000, "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi, about the 25 kVA 4160/240 V pole-mount: Req 9 Ω and Xeq 18 Ω referred to the HV side, core branch Rc 150 kΩ and Xm 25 kΩ. At 110% load and unity pf, what primary current does it draw?",
     "energy_transformer_performance", {"S": 2.5e4, "V1": 4160, "V2": 240, "Req": 9, "Xeq": 18, "Rc": 150000, "Xm": 25000, "load": 1.1, "pf": 1}, "I1"),

    # ---- transformer tests
    ("textbook", "A single-phase transformer gives the following test results. Open-circuit test: 240 V, 2.0 A, 80 W. Short-circuit test: 90 V, 20 A, 350 W. Determine the equivalent leakage reactance referred to the short-circuit side.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 2.0, "Poc": 80, "Vsc": 90, "Isc": 20, "Psc": 350}, "Xeq"),
    ("phone", "OC test 400V 1.5A 120W, SC test 25V 30A 400W. Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 1.5, "Poc": 120, "Vsc": 25, "Isc": 30, "Psc": 400}, "Rc"),
    ("given_find", "Given: OC test: V = 230 V, I = 0.45 A, P = 30 W; SC test: V = 13.2 V, I = 6.0 A, P = 20.1 W. Find: the equivalent leakage reactance Xeq.",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.45, "Poc": 30, "Vsc": 13.2, "Isc": 6.0, "Psc": 20.1}, "Xeq"),
    ("email", "Hi, the test lab sent results for the 10 kVA unit: open circuit 220 V, 1.1 A, 65 W; short circuit 48 V, 41.7 A, 310 W. Could you get me the equivalent series resistance?",
     "energy_transformer_tests", {"Voc": 220, "Ioc": 1.1, "Poc": 65, "Vsc": 48, "Isc": 41.7, "Psc": 310}, "Req"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a constant-power load of 8 MW and 3 Mvar through a line of 2 + j6 Ω per phase. Determine the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33000, "R": 2, "X": 6, "P": 8e6, "Q": 3e6}, "Vr"),
    ("phone", "two bus, 11kV source, line 0.8+j1.6 ohm, load 3MW 1.2Mvar, voltage drop %?",
     "energy_two_bus_load_flow", {"Vs": 11000, "R": 0.8, "X": 1.6, "P": 3e6, "Q": 1.2e6}, "voltage_drop_pct"),
    ("given_find", "Given: V_s = 132 kV; R = 10 Ω; X = 50 Ω; P = 80 MW; Q = −10 Mvar (capacitive load). Find: the receiving-end voltage.",
     "energy_two_bus_load_flow", {"Vs": 132000, "R": 10, "X": 50, "P": 8e7, "Q": -1e7}, "Vr"),
    ("email", "Hello, rural 22 kV feeder, 4 + j5 ohm per phase, supplying a constant-power load of 5 MW and 2 Mvar. What real-power loss do you get on the line?",
     "energy_two_bus_load_flow", {"Vs": 22000, "R": 4, "X": 5, "P": 5e6, "Q": 2e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A turbine's power curve is 3 m/s → 0 kW, 5 m/s → 150 kW, 8 m/s → 800 kW, 12 m/s → 2000 kW and 25 m/s → 2000 kW. The site wind follows a Weibull distribution with k = 2 and c = 7.5 m/s. Estimate the annual energy production.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2, "c": 7.5}, "AEP_MWh"),
    ("phone", "aep weibull k 2.2 c 8.5, curve 4/0 6/300 9/1200 12/2500 25/2500 kw, capacity factor?",
     "energy_weibull_aep", {"speeds": [4, 6, 9, 12, 25], "powers": [0, 300, 1200, 2500, 2500], "k": 2.2, "c": 8.5}, "capacity_factor"),
    ("given_find", "Given: power curve speeds 3, 6, 9, 12, 20 m/s with powers 0, 250, 900, 1500, 1500 kW; Weibull k = 1.8, c = 6.5 m/s; period 4380 h (half a year). Find: the energy produced over the period.",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 250, 900, 1500, 1500], "k": 1.8, "c": 6.5, "hours": 4380}, "AEP_MWh"),
    ("email", "Hi, for the small-wind feasibility study: a 50 kW machine with curve points 3 m/s 0, 5 m/s 8 kW, 8 m/s 30 kW, 11 m/s 50 kW, 25 m/s 50 kW. Site Weibull k = 1.6 and c = 5.8 m/s. What annual energy, in MWh, should we expect?",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 25], "powers": [0, 8, 30, 50, 50], "k": 1.6, "c": 5.8}, "AEP_MWh"),

    # ---- Weibull wind
    ("textbook", "A site's wind speeds follow a Weibull distribution with k = 2.0 and c = 8.0 m/s. With an air density of 1.225 kg/m³, determine the mean wind power density.",
     "energy_weibull_wind", {"k": 2.0, "c": 8.0, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 1.8 c 7 m/s rho 1.2, mean speed?",
     "energy_weibull_wind", {"k": 1.8, "c": 7, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 2.5, c = 9.2 m/s, ρ = 1.18 kg/m³. Find: the mean wind power density.",
     "energy_weibull_wind", {"k": 2.5, "c": 9.2, "rho": 1.18}, "power_density"),
    ("email", "Hi, from the mast fit we got a shape factor of 2.1 and a scale of 6.8 m/s, and the density is about 1.21 kg/m³. Which wind speed carries the most energy?",
     "energy_weibull_wind", {"k": 2.1, "c": 6.8, "rho": 1.21}, "v_max_energy"),

    # ---- wind power
    ("textbook", "Calculate the power available in the wind passing through a rotor of 100 m diameter at a wind speed of 12 m/s, with an air density of 1.225 kg/m³.",
     "energy_wind_power", {"rho": 1.225, "D": 100, "v": 12}, "P_wind"),
    ("phone", "betz limit power D 40m v 9 m/s rho 1.2",
     "energy_wind_power", {"rho": 1.2, "D": 40, "v": 9}, "P_betz"),
    ("given_find", "Given: D = 126 m, V = 11.4 m/s, ρ = 1.225 kg/m³, Cp = 0.48. Find: the rotor power.",
     "energy_wind_power", {"rho": 1.225, "D": 126, "v": 11.4, "cp": 0.48}, "P"),
    ("email", "Hi, for the small-turbine brochure: 5 m rotor diameter, 6 m/s average wind, air density 1.22. How much power is there in the wind through the rotor?",
     "energy_wind_power", {"rho": 1.22, "D": 5, "v": 6}, "P_wind"),

    # ---- log shear
    ("textbook", "A wind speed of 6.2 m/s is measured at 10 m over open farmland with a roughness length of 0.03 m. Using the logarithmic wind profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 10, "h2": 80, "z0": 0.03}, "v2"),
    ("phone", "log law 5 m/s at 20m, z0 0.1m, speed at 100m?",
     "energy_wind_shear_log", {"v1": 5, "h1": 20, "h2": 100, "z0": 0.1}, "v2"),
    ("given_find", "Given: v1 = 4.5 m/s at h1 = 30 m; h2 = 120 m; z0 = 0.5 m; obstacle (forest) height d = 15 m. Find: the wind speed at h2 (log profile with displacement height).",
     "energy_wind_shear_log", {"v1": 4.5, "h1": 30, "h2": 120, "z0": 0.5, "d": 15}, "v2"),
    ("email", "Hey, the mast at 40 m reads 7.1 m/s and the terrain roughness length is about 5 cm. What would the log profile give at a 110 m hub?",
     "energy_wind_shear_log", {"v1": 7.1, "h1": 40, "h2": 110, "z0": 0.05}, "v2"),

    # ---- power-law shear
    ("textbook", "Using the power law with an exponent of 0.14, extrapolate a wind speed of 5.5 m/s measured at 10 m to a hub height of 90 m.",
     "energy_wind_shear_power_law", {"v1": 5.5, "h1": 10, "h2": 90, "alpha": 0.14}, "v2"),
    ("phone", "power law shear 6 m/s @ 50m to 120m, alpha .2",
     "energy_wind_shear_power_law", {"v1": 6, "h1": 50, "h2": 120, "alpha": 0.2}, "v2"),
    ("given_find", "Given: v1 = 7.0 m/s at h1 = 60 m; h2 = 140 m; default 1/7 shear exponent. Find: v2.",
     "energy_wind_shear_power_law", {"v1": 7.0, "h1": 60, "h2": 140}, "v2"),
    ("email", "Hi, the anemometer on the roof mast at 12 m shows 4 m/s, and the small turbine's hub will be at 30 m. Using the one-seventh power law, what speed should we expect at the hub?",
     "energy_wind_shear_power_law", {"v1": 4, "h1": 12, "h2": 30}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "A wind turbine rotor of 90 m diameter operates in air of density 1.225 kg/m³. Determine the power available in the wind.",
     "missing: the wind speed is not given"),
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.2 Ω, X1 = 0.5 Ω, R2' = 0.25 Ω and X2' = 0.6 Ω per phase. Determine its breakdown torque.",
     "missing: the magnetizing reactance Xm is not given"),
    ("textbook", "Calculate the levelized cost of electricity for a 50 MW solar plant with a capital cost of $40 million, annual O&M of $0.8 million, a discount rate of 8 %, a 25-year life and an annual output of 95 GWh.",
     "capability absent: no LCOE / financial calculation"),
    ("textbook", "A Rankine cycle operates between a boiler pressure of 10 MPa with 500 °C turbine inlet temperature and a condenser pressure of 10 kPa. Determine the thermal efficiency of the cycle.",
     "capability absent: no steam-cycle thermodynamics"),
    ("textbook", "An ideal actuator disc operates with an axial induction factor of 0.6 in a 10 m/s wind, with rotor diameter 80 m and air density 1.225 kg/m³. Find the power coefficient.",
     "impossible: momentum theory requires a < 0.5"),
    ("textbook", "A balanced star-connected load draws 50 A from a 400 V three-phase supply at a power factor of 1.25 lagging. Find the real power consumed.",
     "impossible: a power factor cannot exceed 1"),
    ("textbook", "Using the Skartveit–Olseth model, decompose a global horizontal irradiance of 600 W/m² measured at a solar zenith angle of 35° on day 172 into its diffuse and direct components.",
     "method not offered: only Erbs and DISC decompositions exist"),
    ("textbook", "Using the Sandia (King) diffuse sky model, compute the sky-diffuse irradiance on a 30° tilted, south-facing plane when DNI = 800 W/m², GHI = 793 W/m², DHI = 100 W/m², zenith 30° and solar azimuth 180°.",
     "method not offered: transposition models are isotropic, Hay-Davies, Klucher, Perez and Reindl only"),
    ("textbook", "Calculate the efficiency of the system described.",
     "too vague: no system, no values"),
    ("textbook", "A 132 kV, 100 km line with a per-phase series impedance of 10 + j40 Ω supplies 50 MW at 0.85 power factor lagging. Using the nominal-π model, find the sending-end voltage.",
     "missing: the shunt susceptance needed for the nominal-pi model is not given"),
    ("textbook", "A 4-pole, 50 Hz induction motor runs at 1440 rpm with a slip of 6 %. Determine its rotor current frequency.",
     "contradictory: 1440 rpm on a 4-pole 50 Hz machine is 4 % slip, not 6 %"),
    ("textbook", "Determine the Weibull shape and scale parameters of a site whose mean wind speed is 7 m/s with a standard deviation of 3.5 m/s.",
     "capability absent: Weibull parameters are inputs, not fitted from moments"),
    ("textbook", "Compute the solar declination on day 400 of the year using Cooper's equation.",
     "impossible: day of year must be 1 to 366"),
    ("textbook", "Compute the equation of time for day 45 using the Woolf (1968) formula.",
     "method not offered: only the Spencer and PVCDROM formulas exist"),
    ("textbook", "A PV array with a NOCT of 45 °C and a temperature coefficient of −0.4 %/K operates at 900 W/m² in 30 °C ambient air. Determine its DC output power.",
     "missing: the array DC rating is not given"),

    # ---- phone
    ("phone", "wind power density?",
     "too vague / missing: no speed, density or distribution"),
    ("phone", "air density at hub 100m, T 15C at 2m",
     "missing: no pressure given"),
    ("phone", "lcoe 5MW pv, 1.2M capex, 7%, 25yrs?",
     "capability absent: no LCOE calculation"),
    ("phone", "ashrae iam aoi 40 b0 1.5",
     "impossible: the ASHRAE coefficient must be between 0 and 1"),
    ("phone", "sunrise time 78N 15E utc+1 day 172",
     "impossible: polar day at 78 N in June, the sun does not set"),
    ("phone", "3ph fault current at the 400kV bus?",
     "missing: no network or impedances"),
    ("phone", "h2 tank 1 m3 at 3000 bar 20C, mass?",
     "impossible: pressure beyond the 1500 bar range of the equation of state"),
    ("phone", "pvsyst cell temp, poa 800 ambient 25 wind 2, uc 29 uv 0",
     "method not offered: PVsyst thermal model is not available"),
    ("phone", "battery cycle life at 80% dod?",
     "capability absent: no battery ageing / cycle-life model"),
    ("phone", "air mass at zenith 95 deg",
     "impossible: zenith must be below 90 degrees"),
    ("phone", "peukert runtime at 10A, test 5A 20h",
     "missing: Peukert fit needs at least two tests"),
    ("phone", "power law shear alpha 1.4, 5 m/s at 10m, to 80m",
     "impossible: shear exponent must be at most 1"),
    ("phone", "econ dispatch 3 units demand 2000MW, lambda?",
     "missing: unit cost curves and limits not given"),
    ("phone", "transformer efficiency?",
     "too vague: no transformer data"),
    ("phone", "electrolyser 100 cells 0.9V per cell 1000A, kg h2/h",
     "impossible: 0.9 V is below the reversible voltage; cell voltage must be 1.23 to 3 V"),

    # ---- given_find
    ("given_find", "Given: GHI = 500 W/m², solar zenith 40°, day 150. Find: DNI using the DIRINT model.",
     "method not offered: only DISC (and Erbs) decomposition"),
    ("given_find", "Given: axial induction factor a = 0.3; rotor diameter D = 80 m; free-stream speed 10 m/s. Find: the thrust on the rotor.",
     "missing: air density not given"),
    ("given_find", "Given: V_L = 400 V; I_L = 30 A; star-connected balanced load. Find: the real power.",
     "missing: power factor not given"),
    ("given_find", "Given: solar zenith 30°; Linke turbidity 12; altitude 500 m; n = 172. Find: clear-sky GHI (Ineichen).",
     "impossible: Linke turbidity must be between 1 and 10"),
    ("given_find", "Given: flat-plate solar collector, area 4 m²; inlet 20 °C; outlet 60 °C; water flow 0.05 kg/s. Find: the collector efficiency.",
     "capability absent: no solar-thermal collector model"),
    ("given_find", "Given: bolted three-phase fault at bus 2; prefault voltage 1.0 pu. Find: the fault current.",
     "missing: no network reactances"),
    ("given_find", "Given: Weibull k = 0.8; c = 7 m/s; ρ = 1.225 kg/m³. Find: the mean wind power density.",
     "impossible: shape factor must exceed 1"),
    ("given_find", "Given: pump flow 0.2 m³/s; head 30 m; pump efficiency 75 %. Find: the shaft power.",
     "capability absent: no pump / hydraulic model"),
    ("given_find", "Given: open-circuit test 240 V, 2 A, 600 W; short-circuit test 50 V, 10 A, 300 W. Find: magnetizing reactance Xm.",
     "impossible: open-circuit power exceeds V times I"),
    ("given_find", "Given: tilt 30°; surface azimuth 180°; DNI 800 W/m², GHI 790 W/m², DHI 100 W/m²; albedo 0.2. Find: POA global irradiance (Perez).",
     "missing: sun position (zenith, azimuth) and day of year not given"),
    ("given_find", "Given: a 100 Ah lead-acid battery. Find: its state of health.",
     "too vague / capability absent: no state-of-health model or data"),
    ("given_find", "Given: SOC₀ = 120 %; Q = 50 Ah; currents 10 A, 10 A; Δt = 1 h. Find: the final state of charge.",
     "impossible: initial state of charge above 100 %"),
    ("given_find", "Given: 8 m/s at 10 m; hub height 100 m. Find: hub-height wind speed with the Deaves–Harris profile.",
     "method not offered: only log and power-law profiles"),
    ("given_find", "Given: 400 V, 50 Hz, 4-pole star-connected induction motor; R1 = 0.2 Ω, X1 = 0.5 Ω, R2' = 0.25 Ω, X2' = 0.6 Ω, Xm = 20 Ω; slip = 1.5. Find: the induced torque.",
     "impossible: slip must be in (0, 1]"),
    ("given_find", "Given: a 2 MW system. Find: its annual output.",
     "too vague: not even the technology or resource is stated"),

    # ---- email
    ("email", "Hi, our electrolyser runs at 1.9 V per cell and 500 A. How much hydrogen does it make per hour? Thanks, Jo",
     "missing: number of cells not given"),
    ("email", "Hi, could you size the heat pump for our office? It's about 400 m², built in 1995, in Munich. We need the kW rating by Friday.",
     "capability absent: no heat-pump / building load sizing"),
    ("email", "Hello, we want to parallel two 500 kVA transformers on the 400 V board. Unit A has 4% impedance voltage with a 6% resistive part, unit B 5% with 1%. The load is 600 kW at 200 kvar. How much does unit A carry?",
     "impossible: resistive part of the short-circuit voltage cannot exceed the total"),
    ("email", "Hi, could you run the Bird clear-sky model for us? Zenith 30°, sea level, ozone 0.3 cm, precipitable water 1.5 cm, AOD 0.1. We need the clear-sky GHI.",
     "method not offered: only Haurwitz and Ineichen clear-sky models"),
    ("email", "Hey, the client wants to know whether the numbers on their wind project look right. Can you check it quickly and send me the figure?",
     "too vague: no data and no quantity"),
    ("email", "Hi, two-bus check: 11 kV source, line impedance 5 + j10 Ω per phase, constant-power load of 20 MW and 10 Mvar at the far end. What receiving-end voltage do we get?",
     "impossible: load beyond the line's transfer limit, no real solution"),
    ("email", "Hi, we're looking at the 33 kV line to the wind farm: 12 MW at 0.95 pf lagging delivered at 33 kV, and the conductor resistance is 4 Ω per phase. What's the sending-end voltage?",
     "missing: line reactance not given"),
    ("email", "Hi, what's the payback period on a 10 kWp rooftop system that cost €14,000 and saves about €1,900 a year on the bills, with 3% electricity price escalation?",
     "capability absent: no financial payback calculation"),
    ("email", "Hi, for the stability report I need the critical clearing time by step-by-step integration of the swing equation with damping D = 2 pu, for a fault that leaves 0.5 pu transfer capability; Pm is 0.9 pu, Pmax 1.8 pu before and after, H = 4 s.",
     "method not offered: only the classical undamped equal-area method, and t_cr only for a zero-transfer fault"),
    ("email", "Hi, the single-diode parameters we got from the fit are IL 9 A, I0 1e-10 A, Rs 0.3 ohm, Rsh -50 ohm and nNsVth 1.9 V. What's the maximum power?",
     "impossible: negative shunt resistance"),
    ("email", "Hey, how many cells do we need for a 48 V pack built from 3.2 V LFP cells of 100 Ah each?",
     "missing: required pack energy not given, so the parallel count is undetermined"),
    ("email", "Hi, what's the optimal fixed tilt angle for an array in Lisbon (38.7 N) to maximise the annual yield?",
     "capability absent: no tilt optimisation / annual yield simulation"),
    ("email", "Hi, can you just run the numbers for the solar site and let me know what you get?",
     "too vague: no capability or values identifiable"),
    ("email", "Hi, we're correcting the 2 MW turbine's power curve for a measured air density of 2.5 kg/m³ at 9 m/s hub wind. Curve: 3 m/s 0, 6 m/s 400 kW, 9 m/s 1300 kW, 12 m/s 2000 kW, 20 m/s 2000 kW. Corrected output?",
     "impossible: air density outside 0.5 to 1.6 kg/m3"),
    ("email", "Hi, please calculate the air mass for a solar zenith angle of 70° with the Rozenberg formula; that's what our old spreadsheet used.",
     "method not offered: Rozenberg is not one of the air-mass models"),
]
