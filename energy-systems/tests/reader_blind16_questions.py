"""Blind reader question set 16.

Written from the capability records in model.json alone (procedure keys,
names, methods, assumptions, inputs and outputs), without reading how the
program parses questions and without asking the program any question in
words. The voices are project developers, energy analysts, grid-operations
staff and hobbyists (off-grid solar, small wind, home batteries). Each
capability has four answerable questions, one per register (textbook, phone,
given_find, email); inputs are stated in the input's own (SI) unit after
converting what the question says. REFUSED holds 15 questions per register
that must not be answered with a number: a required value missing, a
capability the model lacks, an impossible or contradictory value, a method
the capability does not offer, or a question too vague to pick a capability.
"""
import math

RPM = 2 * math.pi / 60.0   # rpm -> rad/s
KWH = 3.6e6                # kWh -> J
AH = 3600.0                # Ah -> C
BAR = 1.0e5                # bar -> Pa


def K(c):
    """degrees Celsius -> kelvin"""
    return c + 273.15


ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "A horizontal-axis rotor of 100 m diameter is represented by an ideal actuator disc with an axial induction factor of 0.3. The undisturbed wind is 9.5 m/s and the air density 1.21 kg/m³. Find the wind speed far downstream in the wake.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.21, "D": 100, "v": 9.5}, "v_wake"),
    ("phone", "actuator disc a .25 rho1.225 D40m V12 power extracted?",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.225, "D": 40, "v": 12}, "P"),
    ("given_find", "Given: ideal actuator disc; rotor dia 126 m; U∞ = 10 m/s; ρ = 1.225 kg/m³; a = 0.2\nFind: power coefficient C_P",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.225, "D": 126, "v": 10}, "Cp"),
    ("email", "Hey Sam, I'm building a little 3 m diameter turbine for the allotment and playing with momentum theory. If I assume an induction factor of 0.15 with the wind at 6 m/s and air at 1.2 kg/m³, what power coefficient does the ideal disc give me? Cheers, Rob",
     "energy_actuator_disc", {"a": 0.15, "rho": 1.2, "D": 3, "v": 6}, "Cp"),

    # ---- air mass
    ("textbook", "Calculate the relative optical air mass for an apparent solar zenith angle of 75° using the Pickering (2002) formula.",
     "energy_air_mass", {"zenith": 75, "model": "pickering2002"}, "AM_relative"),
    ("phone", "abs AM z=60° p 900mbar",
     "energy_air_mass", {"zenith": 60, "pressure": 90000}, "AM_absolute"),
    ("given_find", "Given: solar zenith 80 deg; air mass per Gueymard 2003. Find: relative air mass.",
     "energy_air_mass", {"zenith": 80, "model": "gueymard2003"}, "AM_relative"),
    ("email", "Hi Priya,\nfor the spectral runs at the high-plains site (station pressure about 83.5 kPa) I need the absolute air mass when the sun is 50° from the zenith. Just use the plain secant (simple 1/cos z) model so it matches the old sheet.\nThanks, Dev",
     "energy_air_mass", {"zenith": 50, "model": "simple", "pressure": 83500}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A roof array is tilted 25° and faces south-west (surface azimuth 225°, measured clockwise from north). At a moment when the solar zenith angle is 40° and the solar azimuth is 250°, determine the angle of incidence of the beam on the array.",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 225, "zenith": 40, "azimuth": 250}, "aoi_deg"),
    ("phone", "cos aoi panel tilt15 az180, sun zen 62 az 135",
     "energy_angle_of_incidence", {"tilt": 15, "surface_azimuth": 180, "zenith": 62, "azimuth": 135}, "cos_aoi"),
    ("given_find", "Given: vertical façade (tilt 90°) facing due east, surface azimuth 90°; sun zenith 70°, sun azimuth 100°.\nFind: angle of incidence (deg).",
     "energy_angle_of_incidence", {"tilt": 90, "surface_azimuth": 90, "zenith": 70, "azimuth": 100}, "aoi_deg"),
    ("email", "Hello all, quick one from the shed-roof solar project. My panels are at 30 degrees tilt pointing due south (azimuth 180). At 10am the phone app says the sun azimuth is 150 and zenith 45. What's the incidence angle on the panels? Ta, Nigel",
     "energy_angle_of_incidence", {"tilt": 30, "surface_azimuth": 180, "zenith": 45, "azimuth": 150}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 48 V, 10 kWh home storage battery is to be assembled from LiFePO4 cells rated 3.2 V and 100 Ah. Using a series-parallel arrangement, how many cells are required in total?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_cells"),
    ("phone", "EV pack 400V 60kWh from 3.6V 50Ah cells - how many parallel strings",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 60 * KWH, "V_cell": 3.6, "Q_cell": 50 * AH}, "N_parallel"),
    ("given_find", "Given: target pack 24 V nominal, 5 kWh; 18650 cells 3.7 V / 3.4 Ah.\nFind: total number of cells.",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 5 * KWH, "V_cell": 3.7, "Q_cell": 3.4 * AH}, "N_cells"),
    ("email", "Hi Dan, cabin build update: I want a 12 V nominal bank with at least 2.4 kWh, made from 3.2 V 280 Ah prismatic cells. Once you round up the series and parallel counts, how many kWh will the pack actually hold? Cheers, Ellie",
     "energy_battery_pack_sizing", {"V_target": 12, "E_target": 2.4 * KWH, "V_cell": 3.2, "Q_cell": 280 * AH}, "E_pack_kWh"),

    # ---- battery one-RC discharge
    ("textbook", "A lithium-ion cell is represented by a first-order Thevenin model: open-circuit voltage 3.7 V (assumed constant), ohmic resistance 15 mΩ, polarization resistance 10 mΩ and polarization capacitance 2000 F. A constant 20 A discharge begins at t = 0 from rest. Find the terminal voltage 30 s later.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.010, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1RC cell OCV3.65 R0 12mΩ R1 8mΩ C1 3kF, 50A for 60s, heat generated?",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.012, "R1": 0.008, "C1": 3000, "I": 50, "t": 60}, "heat"),
    ("given_find", "Given: pack OCV = 52 V (flat); R0 = 0.05 Ω; R1 = 0.03 Ω; C1 = 1500 F; constant discharge 40 A for 2 min, RC branch relaxed at start.\nFind: pack terminal voltage at the end.",
     "energy_battery_rc_discharge", {"OCV": 52, "R0": 0.05, "R1": 0.03, "C1": 1500, "I": 40, "t": 120}, "V_terminal"),
    ("email", "Hi both, for the BMS pulse test model I'm using a one-RC equivalent circuit: OCV 3.3 V held constant, R0 2 mΩ, R1 1.5 mΩ, C1 20 kF. A 100 A pulse lasts 10 seconds. How much energy does the cell deliver over the pulse, in Wh? Regards, Ingrid",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.002, "R1": 0.0015, "C1": 20000, "I": 100, "t": 10}, "E_Wh"),

    # ---- Faiman module temperature
    ("textbook", "Using the Faiman model with U0 = 25 W/(m²·K) and U1 = 6.84 W·s/(m³·K), estimate the module temperature for a plane-of-array irradiance of 900 W/m², an ambient temperature of 30 °C and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": K(30), "wind": 3, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman module temp 1000W/m2 35C wind 1m/s default coeffs",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": K(35), "wind": 1}, "T_cell_C"),
    ("given_find", "Given: G_POA = 750 W/m²; T_amb = 18 °C; wind 4.5 m/s; Faiman U0 = 26.9 W/m²K, U1 = 6.2 W s/m³K. Find: module temperature in kelvin.",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": K(18), "wind": 4.5, "u0": 26.9, "u1": 6.2}, "T_cell"),
    ("email", "Morning Jo, hobbyist question: my ground-mount array sees about 820 W/m² on the panels this afternoon, with the air at 22 °C and a 2 m/s breeze. With the standard Faiman coefficients, how hot should the modules be in °C? Thanks, Pete",
     "energy_cell_temperature_faiman", {"poa": 820, "T_air": K(22), "wind": 2}, "T_cell_C"),

    # ---- NOCT cell temperature
    ("textbook", "A PV module has a nominal operating cell temperature of 45 °C. Estimate its cell temperature at an irradiance of 1000 W/m² when the ambient temperature is 28 °C.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": K(28), "noct": K(45)}, "T_cell_C"),
    ("phone", "NOCT 47C G650 Ta 12C -> Tcell in K",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": K(12), "noct": K(47)}, "T_cell"),
    ("given_find", "Given: NOCT = 318 K; irradiance in the module plane 900 W/m²; ambient 305 K.\nFind: cell temperature (°C) by the NOCT method.",
     "energy_cell_temperature_noct", {"poa": 900, "T_air": 305, "noct": 318}, "T_cell_C"),
    ("email", "Hi Ahmed,\nthe datasheet gives NOCT 44 °C for the new modules. For the hot-day yield check, take 1050 W/m² POA and 41 °C ambient. Could you send me the cell temperature in °C?\nBest, Claire",
     "energy_cell_temperature_noct", {"poa": 1050, "T_air": K(41), "noct": K(44)}, "T_cell_C"),

    # ---- SAPM cell temperature
    ("textbook", "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, find the cell temperature when the plane-of-array irradiance is 1000 W/m², the air temperature is 25 °C and the wind speed at 10 m is 1 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": K(25), "wind": 1, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "SAPM back of module temp close mount glass/glass 850W/m2 31C ws 2",
     "energy_cell_temperature_sapm", {"poa": 850, "T_air": K(31), "wind": 2, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: SAPM, insulated-back glass/polymer module; POA 700 W/m²; T_air 20 °C; 10 m wind 0.5 m/s. Find: cell temperature, K.",
     "energy_cell_temperature_sapm", {"poa": 700, "T_air": K(20), "wind": 0.5, "mount": "insulated_back_glass_polymer"}, "T_cell"),
    ("email", "Hi Marco, we're checking string temperatures on the open-rack glass/polymer rows. At the time of the reading POA was 950 W/m², air 27 °C and the 10 m anemometer said 3 m/s. What cell temperature in °C does the Sandia model predict? Thanks, Lena",
     "energy_cell_temperature_sapm", {"poa": 950, "T_air": K(27), "wind": 3, "mount": "open_rack_glass_polymer"}, "T_cell_C"),

    # ---- Haurwitz clear sky
    ("textbook", "Estimate the clear-sky global horizontal irradiance with the Haurwitz model when the apparent solar zenith angle is 35°.",
     "energy_clear_sky_haurwitz", {"zenith": 35}, "ghi"),
    ("phone", "haurwitz ghi z 70",
     "energy_clear_sky_haurwitz", {"zenith": 70}, "ghi"),
    ("given_find", "Given: cloudless sky; solar zenith angle 40° (sun 50° above the horizon). Find: GHI by Haurwitz.",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("email", "Hi Tom, for the clear-sky flagging in the SCADA data I need a quick reference number: Haurwitz GHI with the sun at a zenith angle of 22.5 degrees. Cheers, Kat",
     "energy_clear_sky_haurwitz", {"zenith": 22.5}, "ghi"),

    # ---- Ineichen clear sky
    ("textbook", "Using the Ineichen–Perez clear-sky model, compute the global horizontal irradiance at a site 1500 m above sea level on 21 June (day 172) when the apparent solar zenith angle is 30° and the Linke turbidity is 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 30, "linke_turbidity": 3.5, "altitude": 1500, "n": 172}, "ghi"),
    ("phone", "ineichen DNI z45 TL4 alt 300m day 80",
     "energy_clear_sky_ineichen", {"zenith": 45, "linke_turbidity": 4, "altitude": 300, "n": 80}, "dni"),
    ("given_find", "Given: zenith 60°; Linke turbidity TL = 2.5; elevation 2.1 km; day of year 15.\nFind: clear-sky GHI (Ineichen).",
     "energy_clear_sky_ineichen", {"zenith": 60, "linke_turbidity": 2.5, "altitude": 2100, "n": 15}, "ghi"),
    ("email", "Hello Ravi,\nour met mast site sits at 850 m asl. For 1 March (day 60), with a Linke turbidity of 3 and the sun 50° from the zenith, what clear-sky GHI does Ineichen give? I want it for the clear-sky index.\nThanks, Sofia",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 3, "altitude": 850, "n": 60}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 100 Ah battery starts at 80 % state of charge. Over four consecutive one-hour intervals it carries currents of 10 A, 15 A, −20 A and 5 A (positive = discharge). Using coulomb counting with no losses, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 100 * AH, "currents": [10, 15, -20, 5], "dt": 3600}, "SOC"),
    ("phone", "coulomb count 200Ah start 95% currents 20,30,40,-10A each 30min lowest SOC?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 200 * AH, "currents": [20, 30, 40, -10], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: capacity 50 Ah; initial SOC 50 %; step length 15 min; step currents −10, −10, −5, 2 A (discharge positive, so negatives are charging).\nFind: SOC at the end of the last step.",
     "energy_coulomb_counting", {"SOC0": 0.5, "Q": 50 * AH, "currents": [-10, -10, -5, 2], "dt": 900}, "SOC"),
    ("email", "Hi Gav, the van's 105 Ah AGM was full (100 %) when I parked up. Overnight the logger shows average draws of 4 A, 6 A, 8 A and 5 A, each over a 2-hour block. How many Ah did I take out in total by the morning? Cheers, Mo",
     "energy_coulomb_counting", {"SOC0": 1.0, "Q": 105 * AH, "currents": [4, 6, 8, 5], "dt": 7200}, "charge_out_Ah"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.8 pu mechanical power to an infinite bus. The pre-fault power-angle curve has a maximum of 2.0 pu; a three-phase fault at the generator terminals reduces the transfer to zero, and after clearing the maximum is 1.6 pu. With H = 5 MJ/MVA and a 50 Hz system, determine the critical clearing time.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 1.6, "H": 5, "f": 50}, "t_cr"),
    ("phone", "crit clearing angle Pm 1.0pu Pmax pre 1.8 during fault 0.4 post 1.5",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 1.8, "Pmax_fault": 0.4, "Pmax_post": 1.5}, "delta_cr_deg"),
    ("given_find", "Given: Pm = 0.9 pu; pre-fault Pmax = 2.2 pu; Pmax during fault = 0.5 pu; post-fault Pmax = 1.7 pu (equal-area criterion).\nFind: initial rotor angle δ0 in degrees.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.2, "Pmax_fault": 0.5, "Pmax_post": 1.7}, "delta0_deg"),
    ("email", "Hi Jan,\nfor the protection review on unit 3: Pm is 1.1 pu, the pre-fault transfer limit is 2.5 pu, a bolted three-phase fault at the HV terminals takes the transfer to 0, and once the faulted circuit trips the post-fault limit is 2.0 pu. H = 4 s on the machine base, 60 Hz. What's the critical clearing angle by equal area?\nRegards, Olu",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0, "Pmax_post": 2.0, "H": 4, "f": 60}, "delta_cr_deg"),

    # ---- DC power flow
    ("textbook", "A three-bus network has line reactances x12 = 0.1, x13 = 0.2 and x23 = 0.25 pu. Bus 1 is the slack. Bus 2 has a net injection of +0.5 pu and bus 3 a net load of 1.2 pu. Using the DC power flow approximation, find the power supplied by the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": "0.5, -1.2"}, "P_slack"),
    ("phone", "dc load flow lines 1-2 .05, 2-3 .1, 1-3 .08 pu; P2 -0.6 P3 -0.9; flow on 1-3?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": "-0.6, -0.9"}, "flows", 2),
    ("given_find", "Given: DC power flow, bus 1 slack; lines 1-2 x = 0.1; 2-3 x = 0.1; 3-4 x = 0.2; 1-4 x = 0.15 (pu); injections P2 = 0.4, P3 = −1.0, P4 = −0.5 pu.\nFind: slack-bus injection (pu).",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.1, 3-4 0.2, 1-4 0.15", "P": "0.4, -1.0, -0.5"}, "P_slack"),
    ("email", "Hi Chen, quick DC approximation for the planning note please. Lines: 1-2 at 0.08 pu, 2-3 at 0.1 pu and 1-3 at 0.12 pu, bus 1 slack. Bus 2 draws 0.7 pu and bus 3 draws 0.3 pu. What flows on line 1-2 (from 1 to 2)? Thanks, Ana",
     "energy_dc_power_flow", {"lines": "1-2 0.08, 2-3 0.1, 1-3 0.12", "P": "-0.7, -0.3"}, "flows", 0),

    # ---- De Soto parameters
    ("textbook", "A PV module has the following De Soto reference parameters: a_ref = 1.6 V, I_L,ref = 8.9 A, I_0,ref = 2×10⁻¹⁰ A, R_s = 0.35 Ω, R_sh,ref = 350 Ω and α_sc = 0.0045 A/K. Determine the diode saturation current at an irradiance of 700 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 700, "T_cell": K(50), "alpha_sc": 0.0045, "a_ref": 1.6, "IL_ref": 8.9, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "I0"),
    ("phone", "desoto I0 at 900W/m2 Tc 60C; a_ref 1.8V IL_ref 9.2A I0_ref 1.5e-10A Rs .3 Rsh_ref 500 alpha_sc .0042A/K",
     "energy_desoto_parameters", {"G": 900, "T_cell": K(60), "alpha_sc": 0.0042, "a_ref": 1.8, "IL_ref": 9.2, "I0_ref": 1.5e-10, "Rsh_ref": 500, "Rs": 0.3}, "I0"),
    ("given_find", "Given: G = 400 W/m²; T_cell = 35 °C; α_sc = 0.005 A/K; a_ref = 1.7 V; IL_ref = 10.1 A; I0_ref = 3e-11 A; Rsh_ref = 600 Ω; Rs = 0.25 Ω (De Soto reference set).\nFind: shunt resistance at these conditions.",
     "energy_desoto_parameters", {"G": 400, "T_cell": K(35), "alpha_sc": 0.005, "a_ref": 1.7, "IL_ref": 10.1, "I0_ref": 3e-11, "Rsh_ref": 600, "Rs": 0.25}, "Rsh"),
    ("email", "Hi Yuki,\nfor the CdTe module in the winter case (cell at 10 °C, 600 W/m²) could you translate the De Soto parameters and give me the modified ideality factor nNsVth? Reference values: a_ref 2.4 V, IL_ref 2.5 A, I0_ref 5e-12 A, Rs 3.0 Ω, Rsh_ref 2500 Ω, alpha_sc 0.0011 A/K, band gap 1.475 eV with dEg/dT of -0.0003 /K.\nThanks, Bram",
     "energy_desoto_parameters", {"G": 600, "T_cell": K(10), "alpha_sc": 0.0011, "a_ref": 2.4, "IL_ref": 2.5, "I0_ref": 5e-12, "Rsh_ref": 2500, "Rs": 3.0, "EgRef": 1.475, "dEgdT": -0.0003}, "nNsVth"),

    # ---- DISC DNI
    ("textbook", "Using the DISC model, estimate the direct normal irradiance on day 100 of the year when the measured global horizontal irradiance is 650 W/m² and the solar zenith angle is 40°.",
     "energy_disc_dni", {"ghi": 650, "zenith": 40, "n": 100}, "dni"),
    ("phone", "DISC kt? ghi 420 z58 day 300",
     "energy_disc_dni", {"ghi": 420, "zenith": 58, "n": 300}, "kt"),
    ("given_find", "Given: GHI = 780 W/m²; zenith = 28°; n = 180; station pressure 95 kPa.\nFind: DNI (DISC).",
     "energy_disc_dni", {"ghi": 780, "zenith": 28, "n": 180, "pressure": 95000}, "dni"),
    ("email", "Hi Lars, running DISC on the December data (day 355) and one record looks odd: GHI 300 W/m² with the sun at 70° zenith, station pressure 980 hPa. What pressure-corrected air mass does DISC use for that point? Cheers, Mia",
     "energy_disc_dni", {"ghi": 300, "zenith": 70, "n": 355, "pressure": 98000}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "A bolted double line-to-ground fault occurs at a bus whose Thevenin sequence reactances are X1 = 0.2 pu, X2 = 0.15 pu and X0 = 0.1 pu. The prefault voltage is 1.0 pu. Find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.15, "X0": 0.1, "Vf": 1.0}, "Ib"),
    ("phone", "LLG fault X1 .25 X2 .25 X0 .4 Xf .05 pu, earth current?",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.4, "Xf": 0.05}, "In"),
    ("given_find", "Given: double line-to-ground fault; X1 = j0.12, X2 = j0.14, X0 = j0.08 pu; Vf = 1.05 pu; bolted.\nFind: |Ib|, the phase b fault current.",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08, "Vf": 1.05}, "Ib"),
    ("email", "Hi Femi,\nfor the earthing study: two-phase-to-ground fault on the 33 kV bus, sequence reactances X1 = 0.18 pu, X2 = 0.2 pu, X0 = 0.3 pu, with a fault resistance of 0.1 pu to ground, 1.0 pu prefault. Can you give me the phase c current magnitude in pu?\nRegards, Hannah",
     "energy_dlg_fault", {"X1": 0.18, "X2": 0.2, "X0": 0.3, "Rf": 0.1, "Vf": 1.0}, "Ic"),

    # ---- droop sharing
    ("textbook", "Two generators operate in parallel at 50 Hz: unit A rated 400 MW with 5 % droop and unit B rated 600 MW with 4 % droop. The load increases suddenly by 120 MW. Neglecting load damping, find the steady-state frequency deviation under primary control.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [400, 600], "dP": 120, "f0": 50}, "df"),
    ("phone", "3 gens 200/300/500MW all 5% droop 60Hz, load +90MW, freq deviation?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 90, "f0": 60}, "df"),
    ("given_find", "Given: R1 = 0.04, R2 = 0.05 (pu on own rating); ratings 250 MW and 750 MW; ΔP_load = +80 MW; f0 = 50 Hz; D = 15 MW/Hz.\nFind: output change of unit 2 (MW).",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [250, 750], "dP": 80, "f0": 50, "D": 15}, "dP_gen", 1),
    ("email", "Hi all, from the control room: we lost about 60 MW of industrial load (a decrease) on the island grid. The two units online are 300 MW at 6 % droop and 450 MW at 5 % droop, nominal 50 Hz, and we assume load damping of 10 MW/Hz. How many MW of the imbalance comes from load damping (no AGC)? Thanks, Rui",
     "energy_droop_sharing", {"R": [0.06, 0.05], "ratings": [300, 450], "dP": -60, "f0": 50, "D": 10}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three thermal units have fuel costs F1 = 561 + 7.92P1 + 0.001562P1² $/h (150 ≤ P1 ≤ 600 MW), F2 = 310 + 7.85P2 + 0.00194P2² $/h (100 ≤ P2 ≤ 400 MW) and F3 = 78 + 7.97P3 + 0.00482P3² $/h (50 ≤ P3 ≤ 200 MW). Find the total hourly cost of the economic dispatch for a demand of 850 MW.",
     "energy_economic_dispatch", {"costs": "561 7.92 0.001562 150 600; 310 7.85 0.00194 100 400; 78 7.97 0.00482 50 200", "demand": 850}, "cost"),
    ("phone", "ED 2 units a,b,c = 100,20,0.05 and 120,18,0.07; limits 50-300MW, 40-250MW; load 400MW, lambda?",
     "energy_economic_dispatch", {"costs": "100 20 0.05 50 300; 120 18 0.07 40 250", "demand": 400}, "lambda_"),
    ("given_find", "Given: unit 1: a = 200 $/h, b = 7.0 $/MWh, c = 0.008 $/MW²h, 50–250 MW; unit 2: a = 180, b = 6.3, c = 0.009, 40–300 MW; unit 3: a = 140, b = 6.8, c = 0.007, 30–200 MW; demand 500 MW.\nFind: optimal output of unit 2.",
     "energy_economic_dispatch", {"costs": "200 7.0 0.008 50 250; 180 6.3 0.009 40 300; 140 6.8 0.007 30 200", "demand": 500}, "P", 1),
    ("email", "Hi Lucy,\nfor tomorrow's peak hour (demand 620 MW) can you run an equal-incremental-cost dispatch for our two units and send the total cost in $/h? Unit A: 350 + 6.0P + 0.0045P², 150 to 450 MW. Unit B: 280 + 6.4P + 0.0060P², 100 to 350 MW.\nCheers, Ken",
     "energy_economic_dispatch", {"costs": "350 6.0 0.0045 150 450; 280 6.4 0.006 100 350", "demand": 620}, "cost"),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack has 100 cells in series, each at 1.9 V, and carries 1500 A with a Faradaic efficiency of 98 %. Determine the hydrogen production rate in kg/h.",
     "energy_electrolyser", {"I": 1500, "N": 100, "V_cell": 1.9, "faradaic": 0.98}, "H2_kg_h"),
    ("phone", "electrolyser 60 cells 2.0V 800A kWh per kg H2?",
     "energy_electrolyser", {"I": 800, "N": 60, "V_cell": 2.0}, "specific_energy_kWh_per_kg"),
    ("given_find", "Given: alkaline electrolyser; N = 200 cells; I = 2 kA; V_cell = 1.85 V; η_F = 0.97.\nFind: specific electricity use, kWh per kg H2.",
     "energy_electrolyser", {"I": 2000, "N": 200, "V_cell": 1.85, "faradaic": 0.97}, "specific_energy_kWh_per_kg"),
    ("email", "Hey folks, hobby project: a 10-cell electrolyser running at 20 A, about 1.8 V per cell, and I reckon the Faraday efficiency is 95 %. How much water does it consume (kg/s is fine)? Cheers, Toby",
     "energy_electrolyser", {"I": 20, "N": 10, "V_cell": 1.8, "faradaic": 0.95}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's formula, calculate the equation of time on 14 February (day number n = 45).",
     "energy_equation_of_time", {"n": 45, "method": "spencer"}, "eot_min"),
    ("phone", "EoT day 300 pvcdrom formula, in seconds",
     "energy_equation_of_time", {"n": 300, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: n = 200; Spencer series. Find: equation of time (min).",
     "energy_equation_of_time", {"n": 200, "method": "spencer"}, "eot_min"),
    ("email", "Hi Bea, to correct the sundial-style tracker logs I need the equation of time for 3 November (day 307) using the PVCDROM formula, in minutes. Thanks! Joe",
     "energy_equation_of_time", {"n": 307, "method": "pvcdrom"}, "eot_min"),

    # ---- Erbs decomposition
    ("textbook", "A pyranometer records a global horizontal irradiance of 550 W/m² on day 120 when the solar zenith angle is 45°. Using the Erbs correlation, estimate the diffuse horizontal irradiance.",
     "energy_erbs_decomposition", {"ghi": 550, "zenith": 45, "n": 120}, "dhi"),
    ("phone", "erbs DHI ghi250 z65 n20",
     "energy_erbs_decomposition", {"ghi": 250, "zenith": 65, "n": 20}, "dhi"),
    ("given_find", "Given: GHI 820 W/m²; zenith 25°; day of year 190; Erbs split.\nFind: direct normal irradiance.",
     "energy_erbs_decomposition", {"ghi": 820, "zenith": 25, "n": 190}, "dni"),
    ("email", "Hi Nora, the site only has a GHI sensor. For the 7 September record (day 250) it reads 480 W/m² with the sun at 52° zenith. Could you split it with Erbs and tell me the diffuse horizontal part? Thanks, Omar",
     "energy_erbs_decomposition", {"ghi": 480, "zenith": 52, "n": 250}, "dhi"),

    # ---- extraterrestrial irradiance
    ("textbook", "Using Spencer's expression for the Earth–Sun distance, calculate the extraterrestrial normal irradiance on 4 July (n = 185).",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer"}, "G_on"),
    ("phone", "extraterrestrial normal irradiance day 1 asce",
     "energy_extraterrestrial_irradiance", {"n": 1, "method": "asce"}, "G_on"),
    ("given_find", "Given: n = 95; solar constant 1361 W/m²; Spencer distance correction.\nFind: G_on.",
     "energy_extraterrestrial_irradiance", {"n": 95, "method": "spencer", "solar_constant": 1361}, "G_on"),
    ("email", "Hi Ines, for the autumn equinox check (day 264) what Earth–Sun distance factor (R0/R)² does the ASCE formula give? Just the factor, not the irradiance. Cheers, Paul",
     "energy_extraterrestrial_irradiance", {"n": 264, "method": "asce"}, "distance_factor"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack of 400 cells in series operates at 250 A with an average cell voltage of 0.68 V. Calculate the rate of hydrogen consumption in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 400, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "PEMFC 35 cells 0.7V 60A H2 consumption kg/s?",
     "energy_fuel_cell_stack", {"I": 60, "N": 35, "V_cell": 0.7}, "H2_kg_s"),
    ("given_find", "Given: N = 90 cells; I = 180 A; V_cell = 0.72 V; fuel utilisation 85 %.\nFind: hydrogen feed rate (consumed ÷ utilisation), kg/s.",
     "energy_fuel_cell_stack", {"I": 180, "N": 90, "V_cell": 0.72, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hi Greta,\nthe backup fuel-cell unit at the telecom site has 48 cells running at 0.75 V each and 120 A. What's its electrical efficiency on the LHV basis? Need it for the fuel budget.\nBest, Sunil",
     "energy_fuel_cell_stack", {"I": 120, "N": 48, "V_cell": 0.75}, "efficiency_LHV"),

    # ---- geometric mean distance
    ("textbook", "The three phases of a transposed overhead line are arranged horizontally with 7 m between adjacent phases (outer phases 14 m apart). Calculate the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 7, "D_bc": 7, "D_ca": 14}, "GMD"),
    ("phone", "GMD 4.5 5.2 8.1 m",
     "energy_geometric_mean_distance", {"D_ab": 4.5, "D_bc": 5.2, "D_ca": 8.1}, "GMD"),
    ("given_find", "Given: triangular phase spacing D_ab = 3 m, D_bc = 4 m, D_ca = 5 m.\nFind: GMD divided by the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 3, "D_bc": 4, "D_ca": 5}, "ratio_to_mean"),
    ("email", "Hi Walt, old drawing for the 69 kV line shows flat spacing: 25 ft between a-b, 25 ft b-c and 50 ft a-c. What's the GMD in metres for the line-constants sheet? Thanks, Dee",
     "energy_geometric_mean_distance", {"D_ab": 7.62, "D_bc": 7.62, "D_ca": 15.24}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind site the pressure is 1005 hPa measured at 2 m and the air temperature is 12 °C measured at 2 m. Using the barometric method, estimate the air density at a hub height of 120 m.",
     "energy_hub_air_density", {"p": 100500, "h_p": 2, "T": K(12), "h_T": 2, "hub": 120, "model": "barometric"}, "rho"),
    ("phone", "air density hub 80m, p 98.7kPa @3m, T 8C @10m, ideal gas",
     "energy_hub_air_density", {"p": 98700, "h_p": 3, "T": K(8), "h_T": 10, "hub": 80, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: p = 950 hPa at 100 m; T = 5 °C at 80 m; hub height 140 m; barometric model.\nFind: air temperature at hub height (K).",
     "energy_hub_air_density", {"p": 95000, "h_p": 100, "T": K(5), "h_T": 80, "hub": 140, "model": "barometric"}, "T_hub"),
    ("email", "Hi Sven,\nthe met mast logger has pressure 1012 mbar at 1.5 m and temperature 18 °C at 2 m. For the 105 m hub, what air density should I use at hub height (barometric method)?\nRegards, Aoife",
     "energy_hub_air_density", {"p": 101200, "h_p": 1.5, "T": K(18), "h_T": 2, "hub": 105}, "rho"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen is compressed reversibly and adiabatically in a single stage from 20 bar and 300 K to 80 bar. Using real-gas properties, determine the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": 300, "p2": 80 * BAR}, "w"),
    ("phone", "H2 isentropic comp 30bar 25C to 100bar work per kg?",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": K(25), "p2": 100 * BAR}, "w"),
    ("given_find", "Given: H2, single-stage isentropic compression; p1 = 1 MPa; T1 = 290 K; p2 = 3.5 MPa.\nFind: work per kg in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 1.0e6, "T1": 290, "p2": 3.5e6}, "w_kWh_per_kg"),
    ("email", "Hi Kai, we're sizing the first booster stage for the refuelling pilot: hydrogen from 5 bar and 15 °C up to 20 bar, assuming an ideal isentropic machine. What's the specific work in J/kg? Cheers, Elin",
     "energy_hydrogen_isentropic_compression", {"p1": 5 * BAR, "T1": K(15), "p2": 20 * BAR}, "w"),

    # ---- hydrogen isothermal compression
    ("textbook", "Determine the minimum (reversible isothermal) specific work, in J/kg, needed to compress hydrogen from 1 bar to 350 bar at 25 °C, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 350 * BAR, "T": K(25)}, "w"),
    ("phone", "isothermal H2 compression 30 to 700 bar at 300K, J/kg",
     "energy_hydrogen_isothermal_compression", {"p1": 30 * BAR, "p2": 700 * BAR, "T": 300}, "w"),
    ("given_find", "Given: isothermal H2 compression; p1 = 20 bar; p2 = 900 bar; T = 288 K.\nFind: ratio of real-gas work to ideal-gas work.",
     "energy_hydrogen_isothermal_compression", {"p1": 20 * BAR, "p2": 900 * BAR, "T": 288}, "real_over_ideal"),
    ("email", "Hello Max,\njust for comparison in the report: what's the ideal-gas isothermal work (RT ln p2/p1 per kg) for hydrogen going from 10 bar to 200 bar at 40 °C?\nThanks, Leah",
     "energy_hydrogen_isothermal_compression", {"p1": 10 * BAR, "p2": 200 * BAR, "T": K(40)}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A type IV vehicle tank with an internal volume of 120 L holds hydrogen at 700 bar and 15 °C. Using a real-gas equation of state, calculate the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.120, "p": 700 * BAR, "T": K(15)}, "mass"),
    ("phone", "H2 tank 50L 350bar 20C how many kg?",
     "energy_hydrogen_tank", {"V": 0.050, "p": 350 * BAR, "T": K(20)}, "mass"),
    ("given_find", "Given: storage vessel V = 2.5 m³; p = 200 bar (abs); T = 300 K.\nFind: stored chemical energy on LHV basis, kWh.",
     "energy_hydrogen_tank", {"V": 2.5, "p": 200 * BAR, "T": 300}, "energy_LHV_kWh"),
    ("email", "Hi Jess, for the off-grid hydrogen experiment I've got a 1 m³ buffer tank at 30 bar absolute, sitting at about 10 °C. Roughly how many kg of hydrogen is in it? Cheers, Alan",
     "energy_hydrogen_tank", {"V": 1.0, "p": 30 * BAR, "T": K(10)}, "mass"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM for a beam angle of incidence of 60°.",
     "energy_iam_ashrae", {"aoi": 60, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 75 b0 .04",
     "energy_iam_ashrae", {"aoi": 75, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence 45°; ASHRAE model with the default b0.\nFind: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 45}, "iam"),
    ("email", "Hi Rosa, for the morning reflection losses: the beam hits the array at 70° incidence and our module's ASHRAE coefficient is b0 = 0.06. What IAM should I apply? Thanks, Felix",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.06}, "iam"),

    # ---- IAM physical
    ("textbook", "A module cover glass has a refractive index of 1.526, an extinction coefficient of 4 m⁻¹ and a thickness of 2 mm. Using the physical (Fresnel–Bouguer) model, calculate the incidence angle modifier at an angle of incidence of 65°.",
     "energy_iam_physical", {"aoi": 65, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical IAM aoi 50 n1.5 K4/m L3.2mm",
     "energy_iam_physical", {"aoi": 50, "n": 1.5, "K": 4, "L": 0.0032}, "iam"),
    ("given_find", "Given: AR-coated glass approximated by n = 1.3; K = 4 /m; glazing thickness 2 mm; AOI = 80°.\nFind: IAM (physical model).",
     "energy_iam_physical", {"aoi": 80, "n": 1.3, "K": 4, "L": 0.002}, "iam"),
    ("email", "Hi Kasia, could you give me the physical-model IAM at 70° incidence with the default glass parameters? It's for the bifacial rear-side comparison. Best, Ivo",
     "energy_iam_physical", {"aoi": 70}, "iam"),

    # ---- induction motor maximum torque
    ("textbook", "A 460 V, 60 Hz, four-pole, Y-connected induction motor has the per-phase parameters R1 = 0.641 Ω, X1 = 1.106 Ω, R2 = 0.332 Ω, X2 = 0.464 Ω and Xm = 26.3 Ω (referred to the stator). Determine the maximum (pull-out) torque.",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "connection": "star"}, "T_max"),
    ("phone", "IM 400V 50Hz 6pole delta R1 .5 X1 1.2 R2' .45 X2' 1.2 Xm 40 ohm slip at Tmax?",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 6, "R1": 0.5, "X1": 1.2, "R2": 0.45, "X2": 1.2, "Xm": 40, "connection": "delta"}, "s_maxT"),
    ("given_find", "Given: 415 V, 50 Hz, 4-pole, star-connected induction motor; R1 = 0.3 Ω, X1 = 0.9 Ω, R2' = 0.25 Ω, X2' = 0.9 Ω, Xm = 30 Ω per phase.\nFind: breakdown torque.",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.9, "R2": 0.25, "X2": 0.9, "Xm": 30, "connection": "star"}, "T_max"),
    ("email", "Hi Rob,\nthe pump motor on the new skid is 690 V, 50 Hz, 2-pole, star connected. Equivalent circuit per phase from the vendor: R1 0.05 Ω, X1 0.3 Ω, R2' 0.06 Ω, X2' 0.35 Ω, Xm 12 Ω. What line current will it pull at standstill, direct on line? I need it for the breaker setting.\nThanks, Maggie",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 2, "R1": 0.05, "X1": 0.3, "R2": 0.06, "X2": 0.35, "Xm": 12, "connection": "star"}, "I_start"),

    # ---- induction motor performance
    ("textbook", "A 400 V, 50 Hz, four-pole, star-connected induction motor has R1 = 0.2 Ω, X1 = 0.45 Ω, R2' = 0.18 Ω, X2' = 0.5 Ω and Xm = 18 Ω per phase. Its rotational losses are 800 W. At a slip of 3 %, calculate the efficiency.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.2, "X1": 0.45, "R2": 0.18, "X2": 0.5, "Xm": 18, "slip": 0.03, "connection": "star", "P_rot": 800}, "efficiency_pct"),
    ("phone", "ind motor 380V 50Hz 4p star R1 .4 X1 .9 R2 .35 X2 .9 Xm 25 s=4% torque?",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 4, "R1": 0.4, "X1": 0.9, "R2": 0.35, "X2": 0.9, "Xm": 25, "slip": 0.04, "connection": "star"}, "T"),
    ("given_find", "Given: 460 V, 60 Hz, 6 poles, delta; R1 = 0.5 Ω, X1 = 1.5 Ω, R2 = 0.4 Ω, X2 = 1.5 Ω, Xm = 50 Ω (per phase, referred to stator); s = 0.025.\nFind: induced (electromagnetic) torque.",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 6, "R1": 0.5, "X1": 1.5, "R2": 0.4, "X2": 1.5, "Xm": 50, "slip": 0.025, "connection": "delta"}, "T"),
    ("email", "Hello Tariq, for the fan drive study: 3.3 kV, 50 Hz, 8-pole, star-connected motor, R1 = 0.3 Ω, X1 = 2.0 Ω, R2' = 0.25 Ω, X2' = 2.2 Ω, Xm = 80 Ω, running at 1.5 % slip with 12 kW of friction, windage and core loss. What's the shaft output power? Regards, Helen",
     "energy_induction_motor", {"VL": 3300, "f": 50, "poles": 8, "R1": 0.3, "X1": 2.0, "R2": 0.25, "X2": 2.2, "Xm": 80, "slip": 0.015, "connection": "star", "P_rot": 12000}, "P_out"),

    # ---- line parameters
    ("textbook", "A 50 Hz transposed three-phase line has its conductors in a horizontal plane with 6 m between adjacent phases (12 m between the outer ones). Each conductor is solid with a radius of 1.5 cm. Calculate the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 12, "r": 0.015, "f": 50}, "L_mH_per_km"),
    ("phone", "400kV line twin bundle 40cm spacing, r 1.6cm GMR 1.25cm, phases 11/11/22m flat, 50Hz, SIL?",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.016, "f": 50, "gmr": 0.0125, "n_bundle": 2, "spacing": 0.4, "V": 400000}, "SIL_MW"),
    ("given_find", "Given: 60 Hz line; equilateral spacing 4.5 m; conductor radius 1.2 cm; single conductor per phase.\nFind: inductance per phase, mH/km.",
     "energy_line_parameters", {"D_ab": 4.5, "D_bc": 4.5, "D_ca": 4.5, "r": 0.012, "f": 60}, "L_mH_per_km"),
    ("email", "Hi Paolo,\nfor the 345 kV upgrade we're looking at a four-conductor bundle with 45 cm between neighbouring subconductors, conductor radius 1.5 cm and GMR 1.2 cm, phases flat at 10 m, 10 m and 20 m, 60 Hz. What surge impedance does that give?\nCheers, Bev",
     "energy_line_parameters", {"D_ab": 10, "D_bc": 10, "D_ca": 20, "r": 0.015, "f": 60, "gmr": 0.012, "n_bundle": 4, "spacing": 0.45}, "Zc"),

    # ---- line-to-line fault
    ("textbook", "A bolted line-to-line fault occurs between phases b and c at a bus where X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.05 pu. With a prefault voltage of 1.0 pu, find the fault current magnitude in phase b.",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05, "Vf": 1.0}, "Ib"),
    ("phone", "L-L fault X1 .2 X2 .22 X0 .1 pos seq current?",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.22, "X0": 0.1}, "I1"),
    ("given_find", "Given: phase-to-phase fault (b–c) through Zf = j0.1 pu; X1 = 0.25, X2 = 0.3, X0 = 0.6 pu; Vf = 1.05 pu.\nFind: |Va| at the fault.",
     "energy_ll_fault", {"X1": 0.25, "X2": 0.3, "X0": 0.6, "Xf": 0.1, "Vf": 1.05}, "Va"),
    ("email", "Hi Noor, the relay setting sheet needs the line-to-line fault current at the 11 kV board: X1 = 0.3 pu, X2 = 0.3 pu, X0 = 0.5 pu, arc resistance about 0.05 pu, prefault 1.0 pu. Can you give me |Ib| in pu? Thanks, Luke",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.5, "Rf": 0.05, "Vf": 1.0}, "Ib"),

    # ---- long line
    ("textbook", "A 300 km, 500 kV, 60 Hz line has per-kilometre parameters r = 0.03 Ω, x = 0.32 Ω and shunt susceptance b = 4.0 µS. It delivers 600 MW at 0.95 power factor lagging and 500 kV at the receiving end. Using the exact long-line model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 500000, "P": 600e6, "pf": 0.95, "R": 9.0, "X": 96.0, "B": 1.2e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line 220kV recv 150MW pf .9 lag R25 X180 ohm B 1.1mS total, sending end kV?",
     "energy_long_line", {"Vr": 220000, "P": 150e6, "pf": 0.9, "R": 25, "X": 180, "B": 1.1e-3, "pf_type": "lagging"}, "Vs"),
    ("given_find", "Given: distributed-parameter line, totals per phase R = 12 Ω, X = 110 Ω, B = 1.5 mS; receiving end 345 kV, 400 MW at 0.98 pf leading.\nFind: characteristic impedance magnitude |Zc|.",
     "energy_long_line", {"Vr": 345000, "P": 400e6, "pf": 0.98, "R": 12, "X": 110, "B": 1.5e-3, "pf_type": "leading"}, "Zc_mag"),
    ("email", "Hi Arjun,\nfor the interconnector (long-line model please, not nominal pi) the totals per phase are R = 18 Ω, X = 150 Ω and B = 2.2 mS. At 380 kV receiving end with 500 MW at 0.92 lagging, what's the voltage regulation in percent?\nCheers, Tess",
     "energy_long_line", {"Vr": 380000, "P": 500e6, "pf": 0.92, "R": 18, "X": 150, "B": 2.2e-3, "pf_type": "lagging"}, "regulation_pct"),

    # ---- medium line
    ("textbook", "A 132 kV medium-length line is represented by a nominal-π circuit with total series impedance 20 + j52 Ω per phase and total shunt admittance j3.2 × 10⁻⁴ S. It delivers 50 MW at 0.8 power factor lagging at 132 kV. Find the sending-end voltage.",
     "energy_medium_line", {"Vr": 132000, "P": 50e6, "pf": 0.8, "R": 20, "X": 52, "B": 3.2e-4, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi 66kV 25MW .85 lag R8 X22 B 0.15mS sending current?",
     "energy_medium_line", {"Vr": 66000, "P": 25e6, "pf": 0.85, "R": 8, "X": 22, "B": 0.15e-3}, "Is"),
    ("given_find", "Given: nominal-π line; V_R = 110 kV; P_R = 40 MW; pf 0.9 lagging; R = 15 Ω; X = 45 Ω; Y = j0.28 mS (total).\nFind: sending-end line voltage.",
     "energy_medium_line", {"Vr": 110000, "P": 40e6, "pf": 0.9, "R": 15, "X": 45, "B": 0.28e-3, "pf_type": "lagging"}, "Vs"),
    ("email", "Hello Dana, can you estimate the I²R losses on the 150 km 220 kV feeder with the nominal-pi model? Total R = 12 Ω, X = 60 Ω, shunt B = 0.6 mS; the load is 180 MW at 0.95 lagging, 220 kV at the far end. Regards, Pim",
     "energy_medium_line", {"Vr": 220000, "P": 180e6, "pf": 0.95, "R": 12, "X": 60, "B": 0.6e-3, "pf_type": "lagging"}, "losses"),

    # ---- Newton-Raphson load flow
    ("textbook", "In a two-bus system, bus 1 is the slack at 1.0 pu and bus 2 carries a load of 0.5 + j0.2 pu. The connecting line has r = 0.02 pu, x = 0.06 pu and total shunt susceptance 0.03 pu. Using the Newton–Raphson method, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.03", "loads": "2 0.5 0.2", "V1": 1.0}, "V", 1),
    ("phone", "NR load flow 3bus lines 1-2 .01+j.04, 2-3 .015+j.05, 1-3 .02+j.06 no shunt; loads bus2 .6+j.25 bus3 .4+j.15 pu; V1 1.05; slack P?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.04 0; 2 3 0.015 0.05 0; 1 3 0.02 0.06 0", "loads": "2 0.6 0.25; 3 0.4 0.15", "V1": 1.05}, "P_slack"),
    ("given_find", "Given: bus 1 slack 1.0 pu; bus 3 PV generator P = 0.3 pu, |V| = 1.02 pu; bus 2 load 0.8 + j0.35 pu; lines (r, x, total b in pu): 1–2: 0.02, 0.08, 0.04; 2–3: 0.01, 0.05, 0.02; 1–3: 0.015, 0.06, 0.03.\nFind: reactive output of the bus-3 generator (Newton–Raphson).",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.08 0.04; 2 3 0.01 0.05 0.02; 1 3 0.015 0.06 0.03", "loads": "2 0.8 0.35", "gens": "3 0.3 1.02"}, "Q_gen", 0),
    ("email", "Hi Zoe,\nsmall radial study for the ops handover: slack at bus 1 held at 1.03 pu, line 1-2 is 0.03 + j0.09 pu with 0.02 pu total charging, line 2-3 is 0.04 + j0.1 pu with no charging. Loads: 0.4 + j0.1 pu at bus 2 and 0.3 + j0.12 pu at bus 3. Could you run a full AC Newton-Raphson and tell me how much real power the slack has to supply?\nThanks, Ben",
     "energy_newton_load_flow", {"lines": "1 2 0.03 0.09 0.02; 2 3 0.04 0.1 0", "loads": "2 0.4 0.1; 3 0.3 0.12", "V1": 1.03}, "P_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers with equal voltage ratios operate in parallel on a 400 V busbar. T1 is rated 1000 kVA with a short-circuit voltage of 6 % (resistive part 1 %); T2 is rated 630 kVA with 4.5 % (resistive part 1.2 %). The load is 1200 kW and 500 kvar. Find the apparent power supplied by T1.",
     "energy_parallel_transformers", {"S1": 1.0e6, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.045, "vkr2": 0.012, "V_lv": 400, "P": 1.2e6, "Q": 500e3}, "S1_share"),
    ("phone", "2 trafos parallel 800kVA uk5% ukr1.1% and 500kVA uk4% ukr1.3%, 400V, load 900kW 300kvar, trafo 2 loading % of rating?",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.05, "vkr1": 0.011, "S2": 500e3, "vk2": 0.04, "vkr2": 0.013, "V_lv": 400, "P": 900e3, "Q": 300e3}, "share2_pct_of_rating"),
    ("given_find", "Given: T1 2.5 MVA, vk = 7 %, vkr = 0.8 %; T2 1.6 MVA, vk = 6 %, vkr = 0.9 %; common LV 690 V; load 3 MW + 1.2 Mvar.\nFind: apparent power delivered by T1.",
     "energy_parallel_transformers", {"S1": 2.5e6, "vk1": 0.07, "vkr1": 0.008, "S2": 1.6e6, "vk2": 0.06, "vkr2": 0.009, "V_lv": 690, "P": 3.0e6, "Q": 1.2e6}, "S1_share"),
    ("email", "Hi Ruth, at the solar park substation we'll run the old 1250 kVA unit (uk 5.5 %, ukr 1.0 %) in parallel with a new 1600 kVA one (uk 6 %, ukr 0.85 %), both 20/0.4 kV with the same ratio. With a 2.2 MW, 0.6 Mvar load on the 400 V side, how much real power will the new transformer carry? Cheers, Dom",
     "energy_parallel_transformers", {"S1": 1.25e6, "vk1": 0.055, "vkr1": 0.010, "S2": 1.6e6, "vk2": 0.06, "vkr2": 0.0085, "V_lv": 400, "P": 2.2e6, "Q": 0.6e6}, "P2"),

    # ---- per-unit change of base
    ("textbook", "A 30 MVA, 13.8 kV generator has a subtransient reactance of 0.15 pu on its own rating. Express this reactance on a system base of 100 MVA and 13.2 kV.",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.15, "S_old": 30e6, "V_old": 13800, "S_new": 100e6, "V_new": 13200}, "X_pu_new"),
    ("phone", "xfmr z .008+j.09pu on 40MVA 115kV -> 100MVA 110kV base, new R pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.008, "X_pu": 0.09, "S_old": 40e6, "V_old": 115000, "S_new": 100e6, "V_new": 110000}, "R_pu_new"),
    ("given_find", "Given: R = 0.01 pu, X = 0.12 pu on 250 MVA, 22 kV; new base 100 MVA, 22 kV.\nFind: impedance magnitude in pu on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.12, "S_old": 250e6, "V_old": 22000, "S_new": 100e6, "V_new": 22000}, "Z_pu_new"),
    ("email", "Hi Ola,\nthe grid transformer nameplate says 60 MVA, 132 kV, with 0.005 pu resistance and 0.11 pu reactance on that base. Our study base is 100 MVA at 138 kV. Could you convert the reactance for the model?\nThanks, Finn",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.11, "S_old": 60e6, "V_old": 132000, "S_new": 100e6, "V_new": 138000}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A transmission line has a series impedance of 8 + j40 Ω per phase. On a three-phase base of 100 MVA and 132 kV, find the per-unit reactance.",
     "energy_per_unit_impedance", {"R": 8, "X": 40, "S_base": 100e6, "V_base": 132000}, "X_pu"),
    ("phone", "cable R 0.4 X 0.8 ohm, base 11kV 10MVA, base current?",
     "energy_per_unit_impedance", {"R": 0.4, "X": 0.8, "S_base": 10e6, "V_base": 11000}, "I_base"),
    ("given_find", "Given: R = 2.5 Ω; X = 12 Ω per phase; S_base = 50 MVA (3φ); V_base = 66 kV (L-L).\nFind: per-unit reactance.",
     "energy_per_unit_impedance", {"R": 2.5, "X": 12, "S_base": 50e6, "V_base": 66000}, "X_pu"),
    ("email", "Hi Sara, the 33 kV collector cable run at the wind farm totals 1.8 Ω resistance and 2.9 Ω reactance per phase. On a 100 MVA, 33 kV base what's the per-unit impedance magnitude? Cheers, Gus",
     "energy_per_unit_impedance", {"R": 1.8, "X": 2.9, "S_base": 100e6, "V_base": 33000}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h at a constant 5 A and for 4 h at 20 A. Fitting Peukert's law to these two tests, estimate the run time at a discharge current of 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "runtime_h"),
    ("phone", "peukert exponent from tests 2A 52h, 10A 8.5h, 25A 2.9h (new I 5A)",
     "energy_peukert", {"currents": [2, 10, 25], "times": [52, 8.5, 2.9], "I": 5}, "k"),
    ("given_find", "Given: discharge tests (A, h): 1.05 A → 100 h; 5.25 A → 17.5 h; 10.5 A → 7.6 h. New current I = 3 A.\nFind: run time at 3 A (h), Peukert fit.",
     "energy_peukert", {"currents": [1.05, 5.25, 10.5], "times": [100, 17.5, 7.6], "I": 3}, "runtime_h"),
    ("email", "Hi Bob,\nmy 100 Ah leisure battery lasted 20 hours at 5 A and 3.2 hours at 25 A on the bench. If the fridge and lights together pull 8 A, how many hours should I get by Peukert? Cheers, Kev",
     "energy_peukert", {"currents": [5, 25], "times": [20, 3.2], "I": 8}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing array (surface azimuth 180°) is tilted at 35°. On day 130 the sun is at a zenith angle of 40° and an azimuth of 160°; measured irradiances are DNI = 750 W/m², GHI = 700 W/m² and DHI = 125 W/m², and the ground albedo is 0.2. Using the Hay–Davies sky model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 160, "dni": 750, "ghi": 700, "dhi": 125, "albedo": 0.2, "n": 130}, "poa_global"),
    ("phone", "hay davies sky diffuse on plane: tilt20 az180, sun zen55 az220, dni500 ghi400 dhi113, alb .25, day290",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 180, "zenith": 55, "azimuth": 220, "dni": 500, "ghi": 400, "dhi": 113, "albedo": 0.25, "n": 290}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 45°; array facing south-east (azimuth 135°); solar zenith 60°, solar azimuth 120°; DNI 600, GHI 420, DHI 120 W/m²; albedo 0.3; day 340; Hay–Davies transposition.\nFind: beam component on the plane.",
     "energy_poa_haydavies", {"tilt": 45, "surface_azimuth": 135, "zenith": 60, "azimuth": 120, "dni": 600, "ghi": 420, "dhi": 120, "albedo": 0.3, "n": 340}, "poa_direct"),
    ("email", "Hi Amara,\nfor the carport array (10° tilt, facing 200°) I need the plane-of-array total with Hay-Davies for the 24 June reading (day 175): sun at 25° zenith and 190° azimuth, DNI 880, GHI 898, DHI 100 W/m², albedo 0.18 for the asphalt.\nThanks, Jonas",
     "energy_poa_haydavies", {"tilt": 10, "surface_azimuth": 200, "zenith": 25, "azimuth": 190, "dni": 880, "ghi": 898, "dhi": 100, "albedo": 0.18, "n": 175}, "poa_global"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic-sky (Liu–Jordan) model, determine the total irradiance on a 30° tilted, south-facing collector when the solar zenith is 35°, the solar azimuth 170°, DNI = 800 W/m², DHI = 110 W/m², GHI = 765 W/m² and the ground reflectance is 0.2.",
     "energy_poa_isotropic", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 170, "dni": 800, "ghi": 765, "dhi": 110, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic ground reflected irr, snow alb 0.8, tilt 60 facing S (180), sun zen60 az180, dni600 ghi380 dhi80",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 60, "azimuth": 180, "dni": 600, "ghi": 380, "dhi": 80, "albedo": 0.8}, "poa_ground_diffuse"),
    ("given_find", "Given: tilt 25°; surface azimuth 250°; sun zenith 48°, sun azimuth 240°; DNI 700 W/m²; GHI 598 W/m²; DHI 130 W/m²; albedo 0.2; isotropic sky.\nFind: total irradiance on the plane.",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 250, "zenith": 48, "azimuth": 240, "dni": 700, "ghi": 598, "dhi": 130, "albedo": 0.2}, "poa_global"),
    ("email", "Hey Luis, simple isotropic transposition please for my garage roof: 38° pitch facing due south (180°). Sun's at 30° zenith and 175° azimuth, DNI 850, GHI 836, DHI 100 W/m², grass albedo 0.2. What total hits the panels? Thanks, Gemma",
     "energy_poa_isotropic", {"tilt": 38, "surface_azimuth": 180, "zenith": 30, "azimuth": 175, "dni": 850, "ghi": 836, "dhi": 100, "albedo": 0.2}, "poa_global"),

    # ---- POA Klucher
    ("textbook", "A collector is tilted at 40° facing due south. The sun is at a zenith of 50° and an azimuth of 200°; DNI is 650 W/m², DHI 150 W/m² and GHI 568 W/m², with albedo 0.2. Using the Klucher model, calculate the global irradiance on the collector plane.",
     "energy_poa_klucher", {"tilt": 40, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": 650, "ghi": 568, "dhi": 150, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse tilt 30 az 170, zen 65 sunaz 230, dni 400 ghi 289 dhi 120 alb .2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 170, "zenith": 65, "azimuth": 230, "dni": 400, "ghi": 289, "dhi": 120, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: Klucher transposition; β = 20°; γ_surface = 180°; θz = 30°; γ_sun = 150°; DNI = 820 W/m²; GHI = 800 W/m²; DHI = 90 W/m²; ρ_g = 0.15.\nFind: plane-of-array global irradiance.",
     "energy_poa_klucher", {"tilt": 20, "surface_azimuth": 180, "zenith": 30, "azimuth": 150, "dni": 820, "ghi": 800, "dhi": 90, "albedo": 0.15}, "poa_global"),
    ("email", "Hi Mateo, quick check on the east-west racking (tilt 15°, east side facing 90°): at 8am the sun is 70° from zenith at azimuth 95°, DNI 450, GHI 254, DHI 100 W/m², albedo 0.2. With Klucher, how much beam irradiance lands on the east face? Cheers, Ida",
     "energy_poa_klucher", {"tilt": 15, "surface_azimuth": 90, "zenith": 70, "azimuth": 95, "dni": 450, "ghi": 254, "dhi": 100, "albedo": 0.2}, "poa_direct"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) anisotropic sky model, find the total plane-of-array irradiance for a 30° tilted, south-facing array on day 200 when the solar zenith angle is 35°, the solar azimuth 200°, DNI = 780 W/m², GHI = 760 W/m², DHI = 121 W/m² and albedo = 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 200, "dni": 780, "ghi": 760, "dhi": 121, "albedo": 0.2, "n": 200}, "poa_global"),
    ("phone", "perez poa sky diffuse tilt25 az180 zen50 sunaz140 dni550 ghi494 dhi140 alb .2 day 100",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 180, "zenith": 50, "azimuth": 140, "dni": 550, "ghi": 494, "dhi": 140, "albedo": 0.2, "n": 100}, "poa_sky_diffuse"),
    ("given_find", "Given: Perez model; tilt 50°; surface azimuth 180°; zenith 65°; sun azimuth 210°; DNI 350 W/m²; GHI 258 W/m²; DHI 110 W/m²; albedo 0.6 (light snow); n = 30.\nFind: global irradiance on the plane.",
     "energy_poa_perez", {"tilt": 50, "surface_azimuth": 180, "zenith": 65, "azimuth": 210, "dni": 350, "ghi": 258, "dhi": 110, "albedo": 0.6, "n": 30}, "poa_global"),
    ("email", "Hi Ana,\ncan you run Perez for the tracker-off case? Modules at 20° tilt facing 170°, day 220, sun zenith 28° and azimuth 160°, DNI 850 W/m², GHI 860 W/m², DHI 110 W/m², albedo 0.25. I need the POA global.\nBest, Leon",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 170, "zenith": 28, "azimuth": 160, "dni": 850, "ghi": 860, "dhi": 110, "albedo": 0.25, "n": 220}, "poa_global"),

    # ---- POA Reindl
    ("textbook", "A 45° tilted south-facing surface receives DNI = 700 W/m², DHI = 140 W/m² and GHI = 590 W/m² on day 60, with the sun at a zenith of 50° and an azimuth of 170° and a ground albedo of 0.2. Using Reindl's model, compute the total plane-of-array irradiance.",
     "energy_poa_reindl", {"tilt": 45, "surface_azimuth": 180, "zenith": 50, "azimuth": 170, "dni": 700, "ghi": 590, "dhi": 140, "albedo": 0.2, "n": 60}, "poa_global"),
    ("phone", "reindl sky diffuse tilt 35 az 180 zen 40 az 195 dni 720 ghi 672 dhi 120 alb .2 n 150",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 195, "dni": 720, "ghi": 672, "dhi": 120, "albedo": 0.2, "n": 150}, "poa_sky_diffuse"),
    ("given_find", "Given: Reindl sky model; tilt 15°; surface azimuth 160°; zenith 22°; sun azimuth 180°; DNI 900; GHI 930; DHI 95 (W/m²); albedo 0.2; n = 172.\nFind: POA global.",
     "energy_poa_reindl", {"tilt": 15, "surface_azimuth": 160, "zenith": 22, "azimuth": 180, "dni": 900, "ghi": 930, "dhi": 95, "albedo": 0.2, "n": 172}, "poa_global"),
    ("email", "Hi Tomas, I'm checking the POA pyranometer on the 30°, 190°-facing rack. At the timestamp the sun was at 45° zenith and 210° azimuth on day 260, DNI 680, GHI 611, DHI 130 W/m², albedo 0.22. What angle of incidence does the Reindl run work with for that timestamp? Just the AOI in degrees. Thanks, Sara",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 190, "zenith": 45, "azimuth": 210, "dni": 680, "ghi": 611, "dhi": 130, "albedo": 0.22, "n": 260}, "aoi_deg"),

    # ---- power angle
    ("textbook", "A generator with a line voltage of 235 kV supplies 300 MW to an infinite bus held at 230 kV through a lossless transfer reactance of 60 Ω per phase. Calculate the power angle.",
     "energy_power_angle", {"V1": 230000, "V2": 235000, "X": 60, "P": 300e6}, "delta_deg"),
    ("phone", "P-delta: inf bus 400kV, gen 410kV, X 80 ohm, P 800MW, steady-state limit?",
     "energy_power_angle", {"V1": 400000, "V2": 410000, "X": 80, "P": 800e6}, "Pmax"),
    ("given_find", "Given: infinite bus V1 = 132 kV; generator V2 = 138 kV; X = 45 Ω/phase; P = 150 MW.\nFind: power angle δ.",
     "energy_power_angle", {"V1": 132000, "V2": 138000, "X": 45, "P": 150e6}, "delta_deg"),
    ("email", "Hi Kemi,\ncontrol room here. We're exporting 450 MW from the hydro station (sending end 242 kV) into the 230 kV grid point through an equivalent reactance of about 70 Ω per phase. What steady-state stability margin in percent are we running with?\nThanks, Abdul",
     "energy_power_angle", {"V1": 230000, "V2": 242000, "X": 70, "P": 450e6}, "margin_pct"),

    # ---- power curve, density corrected
    ("textbook", "A turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s – 0 kW, 4 m/s – 60 kW, 6 m/s – 280 kW, 8 m/s – 700 kW, 10 m/s – 1300 kW, 12 m/s – 1800 kW, 14 m/s – 2000 kW, 25 m/s – 2000 kW. Estimate the output at 9 m/s when the air density at hub height is 1.10 kg/m³, applying the density correction.",
     "energy_power_curve_density_corrected", {"speeds": [3, 4, 6, 8, 10, 12, 14, 25], "powers": [0, 60, 280, 700, 1300, 1800, 2000, 2000], "v": 9, "rho": 1.10}, "P"),
    ("phone", "density corr power curve 3/0 5/120 7/420 9/900 11/1500 13/2000 25/2000 kW, v 8 m/s rho 1.16, kW?",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 120, 420, 900, 1500, 2000, 2000], "v": 8, "rho": 1.16}, "P_kW"),
    ("given_find", "Given: sea-level power curve speeds 4, 6, 8, 10, 12, 20 m/s with outputs 0, 150, 450, 850, 1000, 1000 kW; hub wind 7 m/s; hub air density 1.05 kg/m³ (mountain site).\nFind: density-corrected output.",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 20], "powers": [0, 150, 450, 850, 1000, 1000], "v": 7, "rho": 1.05}, "P"),
    ("email", "Hi Rita,\nthe small 50 kW turbine at the farm has a standard-density curve of 0 kW at 3 m/s, 8 kW at 5 m/s, 22 kW at 7 m/s, 40 kW at 9 m/s, 50 kW at 11 m/s and 50 kW at 20 m/s. In winter the air is denser, about 1.30 kg/m³. What should it make at 6 m/s after correcting for density, in kW?\nCheers, Owen",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 20], "powers": [0, 8, 22, 40, 50, 50], "v": 6, "rho": 1.30}, "P_kW"),

    # ---- power curve output
    ("textbook", "A wind turbine has the power curve 3 m/s: 0 kW, 5 m/s: 150 kW, 8 m/s: 800 kW, 12 m/s: 2000 kW, 25 m/s: 2000 kW, with linear interpolation between points. Find its output when the hub-height wind speed is 10 m/s.",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 10}, "P"),
    ("phone", "pwr curve 2.5/0 4/0.4 6/1.5 8/3.2 10/5 15/5 kW, wind 7.2 m/s kW?",
     "energy_power_curve_output", {"speeds": [2.5, 4, 6, 8, 10, 15], "powers": [0, 0.4, 1.5, 3.2, 5, 5], "v": 7.2}, "P_kW"),
    ("given_find", "Given: power curve (m/s; kW) = (4; 0), (6; 300), (9; 1400), (11; 2800), (13; 3300), (25; 3300); hub wind 12 m/s.\nFind: turbine output in W.",
     "energy_power_curve_output", {"speeds": [4, 6, 9, 11, 13, 25], "powers": [0, 300, 1400, 2800, 3300, 3300], "v": 12}, "P"),
    ("email", "Hi Sean, the nacelle anemometer read 6.5 m/s at 14:00. Our curve is 0 kW at 3 m/s, 100 kW at 5 m/s, 450 kW at 7 m/s, 1000 kW at 9 m/s, 1500 kW at 11 m/s and flat at 1500 kW to 25 m/s. What kW should SCADA have shown? Thanks, Fiona",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 11, 25], "powers": [0, 100, 450, 1000, 1500, 1500], "v": 6.5}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 10 kW (STC) PV array uses modules with NOCT = 46 °C and a power temperature coefficient of −0.38 %/°C. Estimate its DC output at a plane-of-array irradiance of 850 W/m² and an ambient temperature of 30 °C.",
     "energy_pv_array_output", {"poa": 850, "T_air": K(30), "noct": K(46), "pdc0": 10000, "gamma": -0.0038}, "pdc"),
    ("phone", "6.6kW array poa 1000 Ta 35C NOCT 45C gamma -0.35%/K temp derate factor?",
     "energy_pv_array_output", {"poa": 1000, "T_air": K(35), "noct": K(45), "pdc0": 6600, "gamma": -0.0035}, "derate"),
    ("given_find", "Given: P_dc0 = 250 kW; NOCT = 44 °C; γ = −0.004 /K; G_POA = 620 W/m²; T_amb = 8 °C.\nFind: DC output.",
     "energy_pv_array_output", {"poa": 620, "T_air": K(8), "noct": K(44), "pdc0": 250e3, "gamma": -0.004}, "pdc"),
    ("email", "Hi Jake,\noff-grid cabin again. My 1.2 kW array (NOCT 47 °C, -0.4 %/°C) was seeing about 900 W/m² with 26 °C outside. How hot were the cells, in °C?\nCheers, Liz",
     "energy_pv_array_output", {"poa": 900, "T_air": K(26), "noct": K(47), "pdc0": 1200, "gamma": -0.004}, "T_cell_C"),

    # ---- PV module at conditions
    ("textbook", "A crystalline-silicon module is described by the De Soto single-diode reference parameters a_ref = 1.5 V, I_L,ref = 9.5 A, I_0,ref = 1×10⁻¹⁰ A, R_s = 0.3 Ω, R_sh,ref = 450 Ω and α_sc = 0.004 A/K. Determine its maximum power at 800 W/m² and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": K(45), "alpha_sc": 0.004, "a_ref": 1.5, "IL_ref": 9.5, "I0_ref": 1e-10, "Rsh_ref": 450, "Rs": 0.3}, "Pmp"),
    ("phone", "module Imp at 1000W/m2 Tc 25C; desoto a_ref 1.9V IL_ref 9A I0_ref 1e-10A Rs .3 Rsh_ref 400 alpha_sc .004",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": K(25), "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9.0, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Imp"),
    ("given_find", "Given: G = 600 W/m²; T_cell = 40 °C; α_sc = 0.0035 A/K; a_ref = 1.65 V; IL_ref = 10.3 A; I0_ref = 4e-11 A; Rsh_ref = 380 Ω; Rs = 0.28 Ω.\nFind: Pmax at these conditions.",
     "energy_pv_module_at_conditions", {"G": 600, "T_cell": K(40), "alpha_sc": 0.0035, "a_ref": 1.65, "IL_ref": 10.3, "I0_ref": 4e-11, "Rsh_ref": 380, "Rs": 0.28}, "Pmp"),
    ("email", "Hi Dave,\nstring sizing for the mountain hut: I need the module open-circuit voltage on a cold bright morning, cells at -10 °C and 1100 W/m². De Soto reference set from the PAN file: a_ref 1.75 V, IL_ref 11.2 A, I0_ref 6e-11 A, Rs 0.22 Ω, Rsh_ref 520 Ω, alpha_sc 0.0048 A/K.\nThanks, Heidi",
     "energy_pv_module_at_conditions", {"G": 1100, "T_cell": K(-10), "alpha_sc": 0.0048, "a_ref": 1.75, "IL_ref": 11.2, "I0_ref": 6e-11, "Rsh_ref": 520, "Rs": 0.22}, "Voc"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, calculate the DC power of a 5 kW array with a temperature coefficient of −0.4 %/°C when the effective irradiance is 800 W/m² and the cell temperature is 45 °C.",
     "energy_pvwatts_dc", {"G_eff": 800, "T_cell": K(45), "pdc0": 5000, "gamma": -0.004}, "pdc"),
    ("phone", "pvwatts dc 100kWp Geff 950 Tc 55C gamma -0.37% in kW",
     "energy_pvwatts_dc", {"G_eff": 950, "T_cell": K(55), "pdc0": 100e3, "gamma": -0.0037}, "pdc_kW"),
    ("given_find", "Given: P_dc0 = 3.6 kW; G_eff = 450 W/m²; T_cell = 12 °C; γ_pdc = −0.0045 /°C.\nFind: P_dc.",
     "energy_pvwatts_dc", {"G_eff": 450, "T_cell": K(12), "pdc0": 3600, "gamma": -0.0045}, "pdc"),
    ("email", "Hi Mei, for the 2.5 MWdc block please give me the PVWatts DC output at 1020 W/m² effective irradiance and 62 °C cell temperature; module gamma is -0.34 %/°C. Thanks, Victor",
     "energy_pvwatts_dc", {"G_eff": 1020, "T_cell": K(62), "pdc0": 2.5e6, "gamma": -0.0034}, "pdc"),

    # ---- PVWatts inverter
    ("textbook", "An inverter with a DC input rating of 5 kW and a nominal efficiency of 96 % receives 3.2 kW of DC power. Using the PVWatts inverter model, find the AC output power.",
     "energy_pvwatts_inverter", {"pdc": 3200, "pdc0": 5000, "eta_nom": 0.96}, "pac"),
    ("phone", "pvwatts inverter eff at pdc 10kW, pdc0 50kW, eta_nom .97",
     "energy_pvwatts_inverter", {"pdc": 10e3, "pdc0": 50e3, "eta_nom": 0.97}, "efficiency"),
    ("given_find", "Given: DC input 5.4 kW; inverter DC rating 5 kW; η_nom = 0.96; PVWatts curve.\nFind: AC output (with clipping if any).",
     "energy_pvwatts_inverter", {"pdc": 5400, "pdc0": 5000, "eta_nom": 0.96}, "pac"),
    ("email", "Hi Arno,\nthe central inverter's DC rating is 1.1 MW, nominal efficiency 98.2 % against a reference efficiency of 98.5 %. This morning it's getting 240 kW DC. What AC output does PVWatts predict at that point?\nCheers, Nadia",
     "energy_pvwatts_inverter", {"pdc": 240e3, "pdc0": 1.1e6, "eta_nom": 0.982, "eta_ref": 0.985}, "pac"),

    # ---- PVWatts losses
    ("textbook", "A PV system has the following loss allowances: soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %. Treating the losses as independent (multiplicative), find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses soiling 5% shading 1% rest default, total loss %?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.01}, "total_loss_pct"),
    ("given_find", "Given: soiling 3 %; shading 0 %; snow 2 %; mismatch 2 %; wiring 1.5 %; connections 0.5 %; LID 1.5 %; nameplate 1 %; age 4 %; availability 1 %.\nFind: combined performance factor (product of 1 − loss).",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.0, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.01}, "performance_factor"),
    ("email", "Hi Carl, my home system has a tree problem: call it 10 % shading, 4 % soiling since it rarely rains here, and the panels are old so 6 % age loss. Leave everything else at the usual PVWatts defaults. What's the total loss as a fraction? Cheers, Dora",
     "energy_pvwatts_losses", {"shading": 0.10, "soiling": 0.04, "age": 0.06}, "total_loss"),

    # ---- short line
    ("textbook", "A short three-phase line with a per-phase impedance of 5 + j12 Ω delivers 10 MW at 0.8 power factor lagging and 33 kV (line) at the receiving end. Calculate the sending-end line voltage.",
     "energy_short_line", {"Vr": 33000, "P": 10e6, "pf": 0.8, "R": 5, "X": 12, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 11kV 2MW pf .85 lag R1.2 X1.8 ohm regulation %",
     "energy_short_line", {"Vr": 11000, "P": 2e6, "pf": 0.85, "R": 1.2, "X": 1.8, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: short line, R = 4 Ω, X = 15 Ω per phase; V_R = 66 kV; P_R = 20 MW at 0.9 pf leading.\nFind: sending-end line voltage.",
     "energy_short_line", {"Vr": 66000, "P": 20e6, "pf": 0.9, "R": 4, "X": 15, "pf_type": "leading"}, "Vs"),
    ("email", "Hi Otto,\nthe 22 kV spur out to the pumping station is short enough to ignore charging. Per phase it's 3.1 Ω resistance and 4.6 Ω reactance; the station takes 4.5 MW at 0.88 lagging with 22 kV at its end. How many kW are we losing in the line?\nRegards, Lin",
     "energy_short_line", {"Vr": 22000, "P": 4.5e6, "pf": 0.88, "R": 3.1, "X": 4.6, "pf_type": "lagging"}, "losses"),

    # ---- single-diode current
    ("textbook", "A PV module follows the single-diode model with I_L = 9.2 A, I_0 = 5×10⁻¹⁰ A, R_s = 0.35 Ω, R_sh = 300 Ω and nN_sV_th = 1.7 V. Find the module current at a terminal voltage of 30 V.",
     "energy_single_diode_current", {"V": 30, "IL": 9.2, "I0": 5e-10, "Rs": 0.35, "Rsh": 300, "nNsVth": 1.7}, "I"),
    ("phone", "1-diode current at V=35V, IL 8.5 I0 2e-10 Rs .4 Rsh 500 nNsVth 1.85",
     "energy_single_diode_current", {"V": 35, "IL": 8.5, "I0": 2e-10, "Rs": 0.4, "Rsh": 500, "nNsVth": 1.85}, "I"),
    ("given_find", "Given: V = 28 V; IL = 10 A; I0 = 1e-10 A; Rs = 0.25 Ω; Rsh = 600 Ω; nNsVth = 1.6 V (single-diode).\nFind: power delivered at that voltage.",
     "energy_single_diode_current", {"V": 28, "IL": 10, "I0": 1e-10, "Rs": 0.25, "Rsh": 600, "nNsVth": 1.6}, "P"),
    ("email", "Hi Aled, quick one for the IV tracer comparison: with the fitted single-diode values IL = 5.6 A, I0 = 3e-9 A, Rs = 0.5 Ω, Rsh = 250 Ω and nNsVth = 1.9 V, what power should the module give when clamped at 33 V? Thanks, Bea",
     "energy_single_diode_current", {"V": 33, "IL": 5.6, "I0": 3e-9, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.9}, "P"),

    # ---- single-diode MPP
    ("textbook", "For a PV module with single-diode parameters I_L = 8.8 A, I_0 = 2×10⁻¹⁰ A, R_s = 0.32 Ω, R_sh = 420 Ω and nN_sV_th = 1.75 V, find the maximum power.",
     "energy_single_diode_mpp", {"IL": 8.8, "I0": 2e-10, "Rs": 0.32, "Rsh": 420, "nNsVth": 1.75}, "Pmp"),
    ("phone", "single diode Voc? IL 9.6 I0 8e-11 Rs .28 Rsh 350 nNsVth 1.68",
     "energy_single_diode_mpp", {"IL": 9.6, "I0": 8e-11, "Rs": 0.28, "Rsh": 350, "nNsVth": 1.68}, "Voc"),
    ("given_find", "Given: IL = 7.5 A; I0 = 1.2e-9 A; Rs = 0.45 Ω; Rsh = 280 Ω; nNsVth = 2.05 V.\nFind: maximum power.",
     "energy_single_diode_mpp", {"IL": 7.5, "I0": 1.2e-9, "Rs": 0.45, "Rsh": 280, "nNsVth": 2.05}, "Pmp"),
    ("email", "Hey Nico,\nfrom the single-diode fit of the secondhand panel I bought (IL 5.2 A, I0 4e-10 A, Rs 0.6 Ω, Rsh 150 Ω, nNsVth 1.45 V) what fill factor does it come out at? Want to know if it's a dud.\nCheers, Ray",
     "energy_single_diode_mpp", {"IL": 5.2, "I0": 4e-10, "Rs": 0.6, "Rsh": 150, "nNsVth": 1.45}, "FF"),

    # ---- single-diode voltage
    ("textbook", "A PV module described by the single-diode equation has I_L = 9 A, I_0 = 1×10⁻¹⁰ A, R_s = 0.3 Ω, R_sh = 400 Ω and nN_sV_th = 1.9 V. Determine the terminal voltage when the module supplies 8.2 A.",
     "energy_single_diode_voltage", {"I": 8.2, "IL": 9.0, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),
    ("phone", "1-diode V at I 5A; IL 6.1 I0 1e-9 Rs .5 Rsh 220 nNsVth 1.55",
     "energy_single_diode_voltage", {"I": 5, "IL": 6.1, "I0": 1e-9, "Rs": 0.5, "Rsh": 220, "nNsVth": 1.55}, "V"),
    ("given_find", "Given: load current I = 9.0 A; IL = 10.4 A; I0 = 5e-11 A; Rs = 0.2 Ω; Rsh = 700 Ω; nNsVth = 1.62 V.\nFind: output power (V·I).",
     "energy_single_diode_voltage", {"I": 9.0, "IL": 10.4, "I0": 5e-11, "Rs": 0.2, "Rsh": 700, "nNsVth": 1.62}, "P"),
    ("email", "Hi Cora, my MPPT controller is holding the panel at 3.5 A. With the single-diode values I fitted (IL 4.1 A, I0 2e-10 A, Rs 0.7 Ω, Rsh 180 Ω, nNsVth 1.3 V), what voltage should the panel sit at? Ta, Stan",
     "energy_single_diode_voltage", {"I": 3.5, "IL": 4.1, "I0": 2e-10, "Rs": 0.7, "Rsh": 180, "nNsVth": 1.3}, "V"),

    # ---- single line-to-ground fault
    ("textbook", "A bolted single line-to-ground fault occurs on phase a at a bus with Thevenin sequence reactances X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.08 pu. The prefault voltage is 1.0 pu. Calculate the fault current in phase a.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.08, "Vf": 1.0}, "Ia"),
    ("phone", "SLG X1 .12 X2 .12 X0 .35 Xf .05 pu, healthy phase b voltage?",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.35, "Xf": 0.05}, "Vb"),
    ("given_find", "Given: phase-a-to-earth fault; X1 = 0.1 pu, X2 = 0.12 pu, X0 = 0.25 pu; Vf = 1.02 pu; no fault impedance.\nFind: fault current in phase a.",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.12, "X0": 0.25, "Vf": 1.02}, "Ia"),
    ("email", "Hi Gwen,\nearth fault level check on the 11 kV feeder end: X1 = 0.35 pu, X2 = 0.35 pu, X0 = 0.9 pu, and assume 0.2 pu fault resistance for a typical ground contact. Prefault 1 pu. What's the faulted-phase current in pu?\nThanks, Idris",
     "energy_slg_fault", {"X1": 0.35, "X2": 0.35, "X0": 0.9, "Rf": 0.2, "Vf": 1.0}, "Ia"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on 21 March (day number 80).",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination day 355 spencer, radians",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 172 (21 June); Cooper formula.\nFind: δ in degrees.",
     "energy_solar_declination", {"n": 172, "method": "cooper"}, "declination_deg"),
    ("email", "Hi Joan, what's the sun's declination on 15 August (day 227)? Please use the Spencer series, degrees are fine. Cheers, Matt",
     "energy_solar_declination", {"n": 227, "method": "spencer"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Determine the solar elevation angle in Madrid (latitude 40.4° N, longitude 3.7° W) at 14:00 local standard time (UTC+1) on 21 June (day 172).",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 172, "clock": 14, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth london 51.5N 0.1W day300 10:30 utc+0",
     "energy_solar_position", {"latitude": 51.5, "longitude": -0.1, "n": 300, "clock": 10.5, "utc_offset": 0}, "azimuth_deg"),
    ("given_find", "Given: Cape Town, latitude 33.9° S, longitude 18.4° E; day 15; clock 13:15 SAST (UTC+2).\nFind: solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 15, "clock": 13.25, "utc_offset": 2}, "zenith_deg"),
    ("email", "Hi Pat,\nthe Denver rooftop (39.7° N, 105.0° W, Mountain Standard Time UTC-7) keeps shading itself in the mornings. How high is the sun above the horizon at 9:00 standard time on 1 March (day 60)?\nThanks, Quinn",
     "energy_solar_position", {"latitude": 39.7, "longitude": -105.0, "n": 60, "clock": 9, "utc_offset": -7}, "elevation_deg"),

    # ---- solar time and hour angle
    ("textbook", "Boston is at longitude 71.06° W in the Eastern Standard Time zone (UTC−5). Find the hour angle at 10:30 EST on day 45.",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 10.5, "longitude": -71.06, "utc_offset": -5}, "hour_angle_deg"),
    ("phone", "apparent solar time? lon 77.2E IST +5.5 clock 12:00 day100",
     "energy_solar_time_hour_angle", {"n": 100, "clock": 12, "longitude": 77.2, "utc_offset": 5.5}, "solar_time_h"),
    ("given_find", "Given: longitude 151.2° E; time zone UTC+10; local standard time 15:45; n = 250.\nFind: hour angle ω (deg).",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 15.75, "longitude": 151.2, "utc_offset": 10}, "hour_angle_deg"),
    ("email", "Hi Ro, for the tracker log in Lisbon (9.14° W, on UTC+0 in winter) can you tell me the hour angle when the clock reads 11:20 on day 20? Degrees please. Cheers, Nuno",
     "energy_solar_time_hour_angle", {"n": 20, "clock": 11 + 20 / 60.0, "longitude": -9.14, "utc_offset": 0}, "hour_angle_deg"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack consists of 120 cells in series, each at an average voltage of 0.65 V, and delivers 300 A. Calculate the electrical power output.",
     "energy_stack_electrical_power", {"I": 300, "N": 120, "V_cell": 0.65}, "P"),
    ("phone", "stack 80 cells 0.7V 150A power?",
     "energy_stack_electrical_power", {"I": 150, "N": 80, "V_cell": 0.7}, "P"),
    ("given_find", "Given: N = 64 cells in series; V_cell = 0.74 V; I = 95 A.\nFind: stack voltage.",
     "energy_stack_electrical_power", {"I": 95, "N": 64, "V_cell": 0.74}, "V_stack"),
    ("email", "Hi Ursula, the electrolyser test stand is running 50 cells at 1.9 V each with 400 A through the stack. How many kW is the stack drawing? Best, Elias",
     "energy_stack_electrical_power", {"I": 400, "N": 50, "V_cell": 1.9}, "P_kW"),

    # ---- sun angles
    ("textbook", "At a latitude of 35° N on the summer solstice (declination 23.45°), find the solar elevation at 9:00 solar time (hour angle −45°).",
     "energy_sun_angles", {"latitude": 35, "declination": 23.45, "hour_angle": -45}, "elevation_deg"),
    ("phone", "sun az lat 52 dec -10 ha 30",
     "energy_sun_angles", {"latitude": 52, "declination": -10, "hour_angle": 30}, "azimuth_deg"),
    ("given_find", "Given: φ = 12° N; δ = −20°; ω = −60° (morning).\nFind: zenith angle θz.",
     "energy_sun_angles", {"latitude": 12, "declination": -20, "hour_angle": -60}, "zenith_deg"),
    ("email", "Hey Liam,\nfor the backyard tracker at 45° S, with the declination at 5° and an hour angle of 15° (an hour after solar noon), how high is the sun?\nCheers, Ngaio",
     "energy_sun_angles", {"latitude": -45, "declination": 5, "hour_angle": 15}, "elevation_deg"),

    # ---- sunrise and sunset
    ("textbook", "Calculate the length of the day in Oslo (59.9° N, 10.75° E, UTC+1) on 21 June (day 172), ignoring refraction.",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("phone", "sunset time montreal 45.5N 73.6W day200 utc-5",
     "energy_sunrise_sunset", {"latitude": 45.5, "longitude": -73.6, "n": 200, "utc_offset": -5}, "sunset_h"),
    ("given_find", "Given: latitude 1.35° N; longitude 103.8° E; UTC+8; n = 32.\nFind: day length (h).",
     "energy_sunrise_sunset", {"latitude": 1.35, "longitude": 103.8, "n": 32, "utc_offset": 8}, "day_length_h"),
    ("email", "Hi Vera, at the Tucson site (32.2° N, 110.9° W, UTC-7, no DST) what clock time is solar noon on day 330? I want to line up the inverter clipping plots. Thanks, Hugo",
     "energy_sunrise_sunset", {"latitude": 32.2, "longitude": -110.9, "n": 330, "utc_offset": -7}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "A network has a generator connected to bus 1 through 0.2 pu and a second source connected to bus 2 through 0.25 pu; buses 1 and 2 are joined by a 0.1 pu line and bus 3 is fed from bus 2 through 0.15 pu (all reactances). A bolted three-phase fault occurs at bus 3 with 1.0 pu prefault voltage. Find the fault current in per unit using the bus impedance matrix.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-2 0.25, 1-2 0.1, 2-3 0.15", "fault_bus": 3, "Vf": 1.0}, "If"),
    ("phone", "3ph fault bus2, network 0-1 .15, 1-2 .2, 0-2 .3 pu, fault current in kA? base 100MVA 33kV",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 1-2 0.2, 0-2 0.3", "fault_bus": 2, "S_base": 100e6, "V_base": 33000}, "If_A"),
    ("given_find", "Given: branches 0-1 j0.1, 0-3 j0.2, 1-2 j0.15, 2-3 j0.1, 1-3 j0.25 pu; bolted fault at bus 2, prefault 1.0 pu.\nFind: fault current (pu).",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-3 0.2, 1-2 0.15, 2-3 0.1, 1-3 0.25", "fault_bus": 2}, "If"),
    ("email", "Hi Dmitri,\nops question: for a three-phase fault at bus 2 through a fault reactance of 0.05 pu, what does the voltage at bus 1 collapse to? Network: grid infeed 0-1 at 0.08 pu, line 1-2 at 0.12 pu, local generator 0-2 at 0.3 pu; prefault 1.05 pu everywhere.\nThanks, Yara",
     "energy_symmetrical_fault", {"network": "0-1 0.08, 1-2 0.12, 0-2 0.3", "fault_bus": 2, "Vf": 1.05, "Xf": 0.05}, "V", 0),

    # ---- synchronous generator
    ("textbook", "An 11 kV, star-connected cylindrical-rotor generator has a synchronous reactance of 1.2 Ω and an armature resistance of 0.1 Ω per phase. It supplies 500 A at 0.8 power factor lagging at rated terminal voltage. Calculate the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11000, "IL": 500, "pf": 0.8, "Xs": 1.2, "Ra": 0.1, "pf_type": "lagging"}, "E_line"),
    ("phone", "sync gen 400V 50A pf .9 lead Xs 2.5ohm load angle?",
     "energy_synchronous_generator", {"VL": 400, "IL": 50, "pf": 0.9, "Xs": 2.5, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: star-connected alternator; V_L = 6.6 kV; I = 300 A; pf 0.85 lagging; Xs = 8 Ω; Ra = 0.3 Ω.\nFind: internal EMF, line-to-line.",
     "energy_synchronous_generator", {"VL": 6600, "IL": 300, "pf": 0.85, "Xs": 8, "Ra": 0.3, "pf_type": "lagging"}, "E_line"),
    ("email", "Hi Ade,\nthe small hydro set is star-connected, 3.3 kV, Xs 4.5 Ω per phase (neglect Ra). It's putting out 220 A at unity power factor. What's the excitation EMF per phase?\nCheers, Rhys",
     "energy_synchronous_generator", {"VL": 3300, "IL": 220, "pf": 1.0, "Xs": 4.5}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "A 60 Hz, six-pole induction motor runs at a slip of 3 %. Find the rotor speed in rpm.",
     "energy_synchronous_speed", {"f": 60, "poles": 6, "s": 0.03}, "n_rotor_rpm"),
    ("phone", "ns 50Hz 4pole",
     "energy_synchronous_speed", {"f": 50, "poles": 4}, "n_sync_rpm"),
    ("given_find", "Given: f = 50 Hz; 8 poles; rotor speed 720 rpm.\nFind: slip.",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "n_r": 720 * RPM}, "slip"),
    ("email", "Hi Gina, the 4-pole motor on the 60 Hz supply is running at 1746 rpm per the tacho. What frequency are the rotor currents at? Thanks, Walt",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1746 * RPM}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced delta-connected load draws a line current of 32 A from a 415 V three-phase supply at a power factor of 0.85 lagging. Calculate the real power consumed.",
     "energy_three_phase_power", {"VL": 415, "IL": 32, "pf": 0.85, "connection": "delta", "pf_type": "lagging"}, "P"),
    ("phone", "3ph 400V 63A pf .92 lag star, kvar?",
     "energy_three_phase_power", {"VL": 400, "IL": 63, "pf": 0.92, "connection": "star", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: delta-connected load; V_L = 690 V; I_L = 120 A; pf = 0.8 leading.\nFind: total real power.",
     "energy_three_phase_power", {"VL": 690, "IL": 120, "pf": 0.8, "connection": "delta", "pf_type": "leading"}, "P"),
    ("email", "Hi Rosie, the workshop's wye-connected compressor pulls 18 A per line on our 208 V three-phase service at a 0.78 lagging power factor. What's the apparent power in VA for the generator sizing? Cheers, Dale",
     "energy_three_phase_power", {"VL": 208, "IL": 18, "pf": 0.78, "connection": "star", "pf_type": "lagging"}, "S"),

    # ---- transformer loading
    ("textbook", "A 1000 kVA, 20/0.4 kV distribution transformer has a short-circuit voltage of 6 % (resistive part 1.05 %), no-load loss of 1.7 kW and no-load current of 0.5 %. With rated voltage on the HV side and a load of 750 kW and 300 kvar on the LV side, find the LV voltage.",
     "energy_transformer_loading", {"sn": 1.0e6, "V_hv": 20000, "V_lv": 400, "vk": 0.06, "vkr": 0.0105, "P0": 1700, "i0": 0.005, "P": 750e3, "Q": 300e3}, "V_lv_actual"),
    ("phone", "trafo 400kVA 10/0.4kV uk4% ukr1.2% P0 0.9kW i0 .8%, load 300kW 120kvar, total losses?",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 10000, "V_lv": 400, "vk": 0.04, "vkr": 0.012, "P0": 900, "i0": 0.008, "P": 300e3, "Q": 120e3}, "P_loss"),
    ("given_find", "Given: S_n = 2.5 MVA; 33/0.69 kV; v_k = 7 %; v_kr = 0.9 %; P_0 = 2.6 kW; i_0 = 0.4 %; LV load P = 2.0 MW, Q = 0.8 Mvar.\nFind: LV terminal voltage under this load.",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33000, "V_lv": 690, "vk": 0.07, "vkr": 0.009, "P0": 2600, "i0": 0.004, "P": 2.0e6, "Q": 0.8e6}, "V_lv_actual"),
    ("email", "Hi Jonas,\nthe 630 kVA 11/0.42 kV unit at the depot (uk 4 %, ukr 1.3 %, no-load losses 1.1 kW, i0 0.6 %) will pick up the new EV chargers: 560 kW and 150 kvar in total on the LV side. What loading in percent of rated current does that come to?\nThanks, Mari",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 11000, "V_lv": 420, "vk": 0.04, "vkr": 0.013, "P0": 1100, "i0": 0.006, "P": 560e3, "Q": 150e3}, "loading_pct"),

    # ---- transformer maximum efficiency
    ("textbook", "A 500 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 4.8 kW. Calculate the maximum efficiency when supplying a load at 0.9 power factor.",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1200, "P_cu_fl": 4800, "pf": 0.9}, "efficiency_max_pct"),
    ("phone", "xfmr 100kVA iron loss 500W Cu loss FL 2kW pf 1, load fraction for max eff?",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 500, "P_cu_fl": 2000, "pf": 1.0}, "load_fraction"),
    ("given_find", "Given: S = 1.6 MVA; P_core = 2.4 kW; P_cu,FL = 15 kW; pf = 0.85.\nFind: per-unit load at which efficiency peaks.",
     "energy_transformer_max_efficiency", {"S": 1.6e6, "P_core": 2400, "P_cu_fl": 15000, "pf": 0.85}, "load_fraction"),
    ("email", "Hi Ellen, for the tender comparison: the 250 kVA option has 650 W no-load loss and 3.25 kW load loss at rated current. What's its efficiency at full load with a 0.8 pf? Cheers, Viktor",
     "energy_transformer_max_efficiency", {"S": 250e3, "P_core": 650, "P_cu_fl": 3250, "pf": 0.8}, "efficiency_full_load_pct"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V single-phase transformer has R_eq = 1.2 Ω and X_eq = 2.5 Ω referred to the high-voltage side, with R_c = 60 kΩ and X_m = 15 kΩ. Find the voltage regulation at full load, 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 2.5, "Rc": 60e3, "Xm": 15e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "1ph xfmr 25kVA 2300/230V Req 2 Xeq 4.5 Rc 50k Xm 12k (HV side), 75% load pf .85 lag, efficiency?",
     "energy_transformer_performance", {"S": 25e3, "V1": 2300, "V2": 230, "Req": 2, "Xeq": 4.5, "Rc": 50e3, "Xm": 12e3, "load": 0.75, "pf": 0.85, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: 100 kVA, 11000/415 V; Req = 12 Ω, Xeq = 40 Ω, Rc = 200 kΩ, Xm = 60 kΩ (primary side); full load at 0.9 pf leading.\nFind: percentage voltage regulation.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11000, "V2": 415, "Req": 12, "Xeq": 40, "Rc": 200e3, "Xm": 60e3, "load": 1.0, "pf": 0.9, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Mark,\nthe 15 kVA 480/240 V isolation transformer on site has Req 0.35 Ω and Xeq 0.8 Ω on the 480 V side, Rc 9 kΩ and Xm 2.5 kΩ. At half load, 0.95 pf lagging, how much copper loss is there?\nThanks, Sue",
     "energy_transformer_performance", {"S": 15e3, "V1": 480, "V2": 240, "Req": 0.35, "Xeq": 0.8, "Rc": 9e3, "Xm": 2.5e3, "load": 0.5, "pf": 0.95, "pf_type": "lagging"}, "P_cu"),

    # ---- transformer tests
    ("textbook", "Open- and short-circuit tests on a transformer gave: open circuit 240 V, 1.6 A, 110 W; short circuit 95 V, 20.8 A, 420 W. Determine the equivalent leakage reactance referred to the short-circuit test side.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 1.6, "Poc": 110, "Vsc": 95, "Isc": 20.8, "Psc": 420}, "Xeq"),
    ("phone", "OC test 400V 2.1A 180W, SC test 28V 50A 600W, Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2.1, "Poc": 180, "Vsc": 28, "Isc": 50, "Psc": 600}, "Rc"),
    ("given_find", "Given: O.C. test 230 V, 0.45 A, 38 W; S.C. test 12.5 V, 8.7 A, 54 W.\nFind: equivalent leakage reactance X_eq.",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.45, "Poc": 38, "Vsc": 12.5, "Isc": 8.7, "Psc": 54}, "Xeq"),
    ("email", "Hi Dylan, results from the workshop tests on the rewound 10 kVA unit: no-load at 415 V drew 0.9 A and 95 W; short-circuit at 21 V with 24 A took 260 W. What's the magnetising reactance from that? Cheers, Tamsin",
     "energy_transformer_tests", {"Voc": 415, "Ioc": 0.9, "Poc": 95, "Vsc": 21, "Isc": 24, "Psc": 260}, "Xm"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a constant-power load of 8 MW and 3 Mvar through a line of impedance 4 + j8 Ω per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33000, "R": 4, "X": 8, "P": 8e6, "Q": 3e6}, "Vr"),
    ("phone", "2bus Vs 11kV R .8 X 1.6 ohm load 3MW 1Mvar, volt drop %",
     "energy_two_bus_load_flow", {"Vs": 11000, "R": 0.8, "X": 1.6, "P": 3e6, "Q": 1e6}, "voltage_drop_pct"),
    ("given_find", "Given: slack 132 kV; line R = 6 Ω, X = 30 Ω per phase; load 60 MW + 25 Mvar (constant power).\nFind: receiving-end voltage.",
     "energy_two_bus_load_flow", {"Vs": 132000, "R": 6, "X": 30, "P": 60e6, "Q": 25e6}, "Vr"),
    ("email", "Hi Iris,\nthe 66 kV line to the solar park (R 5.5 Ω, X 18 Ω per phase) is feeding a 20 MW load that is net capacitive, about 2 Mvar leading (so Q = -2 Mvar). With 66 kV at the source end, how much real power is lost in the line?\nRegards, Tom",
     "energy_two_bus_load_flow", {"Vs": 66000, "R": 5.5, "X": 18, "P": 20e6, "Q": -2e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A turbine has the power curve 3 m/s: 0 kW, 6 m/s: 350 kW, 9 m/s: 1200 kW, 12 m/s: 2300 kW, 14 m/s: 2500 kW, 25 m/s: 2500 kW. The site wind follows a Weibull distribution with k = 2.1 and c = 8 m/s. Estimate the annual energy production (8760 h, 100 % availability).",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 14, 25], "powers": [0, 350, 1200, 2300, 2500, 2500], "k": 2.1, "c": 8}, "AEP_MWh"),
    ("phone", "weibull k2 c6.5 curve 3/0 5/60 7/200 9/420 11/600 20/600 kW, capacity factor?",
     "energy_weibull_aep", {"speeds": [3, 5, 7, 9, 11, 20], "powers": [0, 60, 200, 420, 600, 600], "k": 2, "c": 6.5}, "capacity_factor"),
    ("given_find", "Given: Weibull k = 1.8, c = 7.2 m/s; power curve (m/s → kW): 4 → 0, 6 → 200, 8 → 550, 10 → 1000, 12 → 1500, 25 → 1500.\nFind: mean power output (kW).",
     "energy_weibull_aep", {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 200, 550, 1000, 1500, 1500], "k": 1.8, "c": 7.2}, "mean_power_kW"),
    ("email", "Hi Helga,\nfor the winter quarter only (2190 hours) the mast gives Weibull k = 2.3 and c = 9.1 m/s. The turbine curve is 3 m/s 0 kW, 5 m/s 300 kW, 8 m/s 1400 kW, 11 m/s 3000 kW, 13 m/s 3450 kW and 25 m/s 3450 kW. What MWh would we expect over that period?\nCheers, Anders",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 13, 25], "powers": [0, 300, 1400, 3000, 3450, 3450], "k": 2.3, "c": 9.1, "hours": 2190}, "AEP_MWh"),

    # ---- Weibull wind statistics
    ("textbook", "Wind speeds at a site follow a Weibull distribution with shape factor k = 2 and scale factor c = 7.5 m/s. Taking the air density as 1.225 kg/m³, calculate the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 7.5, "rho": 1.225}, "power_density"),
    ("phone", "weibull k1.8 c6.2 rho1.2 mean wind speed?",
     "energy_weibull_wind", {"k": 1.8, "c": 6.2, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 2.4; c = 9 m/s; ρ = 1.18 kg/m³.\nFind: mean wind power density (W/m²).",
     "energy_weibull_wind", {"k": 2.4, "c": 9, "rho": 1.18}, "power_density"),
    ("email", "Hi Kirsty, the hilltop data fit a Weibull with k = 1.6 and c = 5.8 m/s (air about 1.21 kg/m³). What energy pattern factor does that imply? I'm comparing it to the valley site. Cheers, Alun",
     "energy_weibull_wind", {"k": 1.6, "c": 5.8, "rho": 1.21}, "energy_pattern_factor"),

    # ---- wind power
    ("textbook", "Calculate the power in the wind passing through the swept area of an 82 m diameter rotor when the wind speed is 12 m/s and the air density is 1.225 kg/m³.",
     "energy_wind_power", {"rho": 1.225, "D": 82, "v": 12}, "P_wind"),
    ("phone", "5kW turbine 5.5m rotor 8m/s cp .35 rho1.2 actual power?",
     "energy_wind_power", {"rho": 1.2, "D": 5.5, "v": 8, "cp": 0.35}, "P"),
    ("given_find", "Given: rotor diameter 150 m; V = 10 m/s; ρ = 1.20 kg/m³.\nFind: power available in the wind.",
     "energy_wind_power", {"rho": 1.20, "D": 150, "v": 10}, "P_wind"),
    ("email", "Hi Moira,\nfor the small-wind feasibility note: with a 3.2 m rotor, a typical 6 m/s breeze and air density 1.22 kg/m³, what's the wind power density in W/m²?\nThanks, Callum",
     "energy_wind_power", {"rho": 1.22, "D": 3.2, "v": 6}, "power_density"),

    # ---- wind shear log law
    ("textbook", "The wind speed measured at 10 m over open farmland (roughness length 0.03 m) is 6 m/s. Using the logarithmic profile, estimate the wind speed at an 80 m hub height.",
     "energy_wind_shear_log", {"v1": 6, "h1": 10, "h2": 80, "z0": 0.03}, "v2"),
    ("phone", "log law 4.5m/s @10m up to 18m mast z0 0.1",
     "energy_wind_shear_log", {"v1": 4.5, "h1": 10, "h2": 18, "z0": 0.1}, "v2"),
    ("given_find", "Given: v = 5 m/s at 20 m; surrounding trees 8 m tall (displacement 0.7 × obstacle height); z0 = 0.5 m; target height 40 m; log profile.\nFind: wind speed at 40 m.",
     "energy_wind_shear_log", {"v1": 5, "h1": 20, "h2": 40, "z0": 0.5, "d": 8}, "v2"),
    ("email", "Hey Finlay, my cheap anemometer on the garage pole at 3 m averaged 3.8 m/s last month. If I put the turbine on a 15 m tower, what would the log law give, assuming a roughness length of 0.05 m for the fields round here? Cheers, Bryn",
     "energy_wind_shear_log", {"v1": 3.8, "h1": 3, "h2": 15, "z0": 0.05}, "v2"),

    # ---- wind shear power law
    ("textbook", "Using the power-law profile with a shear exponent of 0.14, extrapolate a wind speed of 7 m/s measured at 50 m to a hub height of 120 m.",
     "energy_wind_shear_power_law", {"v1": 7, "h1": 50, "h2": 120, "alpha": 0.14}, "v2"),
    ("phone", "power law 5.2 m/s at 10m -> 30m, 1/7 rule",
     "energy_wind_shear_power_law", {"v1": 5.2, "h1": 10, "h2": 30, "alpha": 1.0 / 7.0}, "v2"),
    ("given_find", "Given: v(40 m) = 6.1 m/s; α = 0.25; h2 = 100 m.\nFind: v at h2.",
     "energy_wind_shear_power_law", {"v1": 6.1, "h1": 40, "h2": 100, "alpha": 0.25}, "v2"),
    ("email", "Hi Ilse,\nthe lidar's 60 m channel averages 7.4 m/s and the hub of the new model sits at 105 m. With the site shear exponent of 0.2 what hub-height mean should I put in the yield file?\nCheers, Rolf",
     "energy_wind_shear_power_law", {"v1": 7.4, "h1": 60, "h2": 105, "alpha": 0.2}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "A 2 MW turbine has a 112 m rotor and operates at a power coefficient of 0.42. Calculate the power it extracts from the wind.",
     "missing: the wind speed and air density are not given"),
    ("textbook", "A 415 V, 50 Hz, four-pole, star-connected induction motor has R1 = 0.3 Ω, X1 = 0.8 Ω, R2' = 0.28 Ω, X2' = 0.8 Ω and Xm = 25 Ω per phase. Find the induced torque when it is loaded.",
     "missing: the slip (or speed) is not given"),
    ("textbook", "A 250 kVA transformer has a full-load copper loss of 3 kW. At what fraction of full load is its efficiency a maximum?",
     "missing: the core loss is not given"),
    ("textbook", "Using the Perez model, find the plane-of-array irradiance on a 30° tilted, south-facing surface on day 150 when DNI = 700 W/m², GHI = 650 W/m², DHI = 140 W/m² and the albedo is 0.2.",
     "missing: the solar zenith and azimuth angles are not given"),
    ("textbook", "Determine the lift coefficient of a NACA 4412 blade section at an angle of attack of 8° and a Reynolds number of 3 × 10⁶.",
     "capability lacking: airfoil aerodynamics are not modelled"),
    ("textbook", "Calculate the AC resistance, including skin and proximity effects, of a 400 mm² copper cable at 50 Hz and 90 °C.",
     "capability lacking: cable AC resistance is not modelled"),
    ("textbook", "A steam power plant operates on an ideal Rankine cycle between 100 bar, 500 °C and a condenser pressure of 0.1 bar. Determine the thermal efficiency.",
     "capability lacking: steam cycles are not modelled"),
    ("textbook", "An actuator disc of 60 m diameter operates in a 10 m/s wind with an air density of 1.225 kg/m³ and an axial induction factor of 0.7. Find the power coefficient.",
     "impossible: the induction factor must be below 0.5 for momentum theory"),
    ("textbook", "A balanced star-connected load draws 40 A from a 400 V three-phase supply at a power factor of 1.3 lagging. Find the real power.",
     "impossible: a power factor cannot exceed 1"),
    ("textbook", "Calculate the relative air mass with the Kasten–Young formula for a solar zenith angle of 95°.",
     "impossible: the sun is below the horizon at a 95° zenith angle"),
    ("textbook", "A rotor of 40 m diameter sits in a 9 m/s wind with air density 1.2 kg/m³ and runs at a power coefficient of 0.7. Calculate the power it produces.",
     "impossible: the power coefficient exceeds the Betz limit 16/27"),
    ("textbook", "Using the Woolf (1968) formula, compute the equation of time on day 100.",
     "method not offered: only the Spencer and PVCDROM equation-of-time formulas are available"),
    ("textbook", "Calculate the solar declination on 10 April (day 100) using the Bourges (1985) expression.",
     "method not offered: only the Cooper and Spencer declination formulas are available"),
    ("textbook", "Using the Hottel clear-sky transmittance model for a mid-latitude summer climate at 500 m altitude, find the clear-sky beam irradiance when the zenith angle is 30°.",
     "method not offered: Hottel is not one of the clear-sky models"),
    ("textbook", "Work out the efficiency of the transformer.",
     "too vague: no rating, losses or load are given"),

    # ---- phone
    ("phone", "wind power D 80m v 11m/s?",
     "missing: the air density is not given"),
    ("phone", "pvwatts dc 5kW gamma -0.4%/K Tc 45C?",
     "missing: the effective irradiance is not given"),
    ("phone", "3ph power 400V pf .85 star?",
     "missing: the line current is not given"),
    ("phone", "sync speed 6 pole?",
     "missing: the supply frequency is not given"),
    ("phone", "H2 tank 350bar 15C mass?",
     "missing: the tank volume is not given"),
    ("phone", "ampacity 240mm2 Al XLPE direct buried?",
     "capability lacking: cable ampacity is not modelled"),
    ("phone", "THD? 5th 8% 7th 5% 11th 3%",
     "capability lacking: harmonic distortion is not modelled"),
    ("phone", "LFP cycle life at 80% DoD 25C?",
     "capability lacking: battery ageing is not modelled"),
    ("phone", "act disc a=0.6 D50 v9 rho1.225 Cp",
     "impossible: the induction factor must be below 0.5"),
    ("phone", "sun elevation lat 95N day172 noon utc0 lon 0",
     "impossible: a latitude of 95° does not exist"),
    ("phone", "faiman module temp poa -200W/m2 Ta 20C wind 2",
     "impossible: the plane-of-array irradiance cannot be negative"),
    ("phone", "air mass z60 bemporad table",
     "method not offered: Bemporad is not one of the air-mass models"),
    ("phone", "IAM martin-ruiz aoi 60 ar .16",
     "method not offered: only the ASHRAE and physical IAM models are available"),
    ("phone", "calc it for 50Hz",
     "too vague: no quantity or capability can be identified"),
    ("phone", "line losses?",
     "too vague: no line or load data"),

    # ---- given_find
    ("given_find", "Given: short line, R = 3 Ω and X = 9 Ω per phase; load 12 MW at 0.9 pf lagging.\nFind: sending-end voltage.",
     "missing: the receiving-end voltage is not given"),
    ("given_find", "Given: O.C. test 230 V, 0.5 A, 40 W; S.C. test 10 V, 8 A.\nFind: X_eq.",
     "missing: the short-circuit test power is not given"),
    ("given_find", "Given: Weibull shape k = 2.0; ρ = 1.225 kg/m³.\nFind: mean wind power density.",
     "missing: the Weibull scale factor is not given"),
    ("given_find", "Given: NOCT = 45 °C; ambient 30 °C.\nFind: cell temperature.",
     "missing: the irradiance is not given"),
    ("given_find", "Given: tilt 30°; surface azimuth 180°; solar zenith 40°.\nFind: angle of incidence.",
     "missing: the solar azimuth is not given"),
    ("given_find", "Given: hydro plant, net head 400 m, flow 150 m³/s, overall efficiency 90 %.\nFind: electrical output.",
     "capability lacking: hydropower is not modelled"),
    ("given_find", "Given: Li-ion cell, 3000 cycles at 80 % DoD, calendar fade 2 %/yr.\nFind: remaining capacity after 8 years.",
     "capability lacking: battery degradation is not modelled"),
    ("given_find", "Given: gas turbine, pressure ratio 15; compressor inlet 15 °C; turbine inlet 1300 °C.\nFind: Brayton cycle efficiency.",
     "capability lacking: gas-turbine cycles are not modelled"),
    ("given_find", "Given: S = 100 kVA; P_core = 500 W; P_cu,FL = 1.5 kW; pf = 1.4.\nFind: maximum efficiency.",
     "impossible: a power factor cannot exceed 1"),
    ("given_find", "Given: hydrogen tank V = 0.1 m³; p = 300 bar; T = −300 °C.\nFind: stored mass.",
     "impossible: the temperature is below absolute zero"),
    ("given_find", "Given: tilt 20°; surface azimuth 180°; zenith 35°; sun azimuth 170°; GHI = 300 W/m²; DHI = 450 W/m²; DNI = 0; albedo 0.2; isotropic sky.\nFind: POA global.",
     "contradictory: the diffuse irradiance exceeds the global irradiance"),
    ("given_find", "Given: 4-pole motor on 50 Hz; slip 3 %; rotor speed 1400 rpm.\nFind: rotor current frequency.",
     "contradictory: the slip and the rotor speed disagree"),
    ("given_find", "Given: GHI = 500 W/m²; zenith 40°; day 100.\nFind: DNI by the DIRINT model.",
     "method not offered: DIRINT is not available (only DISC and Erbs)"),
    ("given_find", "Given: POA 900 W/m²; ambient 25 °C; wind 2 m/s.\nFind: cell temperature by the Ross coefficient model.",
     "method not offered: the Ross model is not one of the temperature models"),
    ("given_find", "Given: 11 kV feeder.\nFind: fault level.",
     "too vague: no network impedances or fault type"),

    # ---- email
    ("email", "Hi Lena,\ncould you get me the critical clearing time for unit 2? Pm is 0.9 pu, the pre-fault limit is 2.1 pu, it's a bolted fault at the terminals and the post-fault limit is 1.8 pu, 50 Hz system.\nThanks, Omar",
     "missing: the inertia constant H is not given"),
    ("email", "Hi Sam, planning a 48 V, 15 kWh home battery from 3.7 V cells, but we haven't chosen the cell capacity yet. How many cells will I need in total? Cheers, Jo",
     "missing: the cell capacity is not given"),
    ("email", "Hello, please run a Newton-Raphson load flow on the three-bus network: loads are 0.5 + j0.2 pu at bus 2 and 0.3 + j0.1 pu at bus 3, slack at 1.0 pu. I'll send the line data later. What's the slack real power? Thanks, Ivan",
     "missing: the line data are not given"),
    ("email", "Hi Joe, my electrolyser has 20 cells running at 1.9 V each. How many kWh does it take per kg of hydrogen at the current it runs at? Cheers, Al",
     "missing: the stack current is not given"),
    ("email", "Hi team, can you forecast tomorrow's hourly output of our 5 MW PV plant from the weather-service feed? Thanks, Priya",
     "capability lacking: forecasting is not modelled"),
    ("email", "Hi Kim, what's the optimum fixed tilt for panels in Nairobi to maximise annual yield? Cheers, Dan",
     "capability lacking: tilt optimisation is not modelled"),
    ("email", "Hi Claire,\nworth it? Home battery costs £6,000 installed, saves about £450 a year, 10-year life, 5 % discount rate. What's the NPV?\nTa, Rob",
     "capability lacking: financial appraisal is not modelled"),
    ("email", "Hello, for the 400 kV twin-bundle line could you estimate the corona inception voltage in fair weather? Regards, Kai",
     "capability lacking: corona is not modelled"),
    ("email", "Hi Fred, the 100 Ah battery started at 120 % state of charge and then discharged at 10 A for 3 hours. What's the SOC now? Cheers, Meg",
     "impossible: an initial state of charge above 100 %"),
    ("email", "Hi Ali, what time is sunrise in Athens (37.98° N, 23.73° E, UTC+2) on day 400 of the year? Thanks, Nikos",
     "impossible: the day of the year cannot exceed 366"),
    ("email", "Hi Rowan, the open-circuit test on the spare transformer read 400 V, 1 A and 600 W, and the short-circuit test 20 V, 25 A, 300 W. What magnetising reactance does that give? Cheers, Pam",
     "contradictory: the open-circuit power exceeds the volt-amperes"),
    ("email", "Hi Ben, please compute the air density at our 100 m hub with the CIPM-2007 formula: 1010 hPa and 15 °C measured at 2 m. Thanks, Eva",
     "method not offered: only the barometric and ideal-gas density models are available"),
    ("email", "Hi Sanne, could you do the plane-of-array transposition with the Muneer sky model? Tilt 30°, south-facing, sun at 40° zenith and 170° azimuth, DNI 700, GHI 686, DHI 150 W/m², albedo 0.2. Thanks, Joost",
     "method not offered: Muneer is not one of the transposition models"),
    ("email", "Hi, how much power have we got? Thanks, Ben",
     "too vague: no system or data"),
    ("email", "Hey, can you have a look at the numbers for the hill site and tell me if it's any good for wind? Cheers, Gav",
     "too vague: no data or specific quantity"),
]
