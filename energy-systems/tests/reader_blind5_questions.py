# -*- coding: utf-8 -*-
"""Blind question set 5 for the question reader: the questions as data, written by hand from the capability records (model.json) alone, without looking at how the program reads questions."""

ANSWERABLE = []
REFUSED = []

# ---------------------------------------------------------------- actuator disc
ANSWERABLE += [
    ("textbook",
     "An ideal actuator disc 90 m in diameter is placed in a uniform free stream of 9 m/s, with air density 1.21 kg/m^3. If the axial induction factor at the disc is 0.28, calculate the power coefficient of the disc.",
     "energy_actuator_disc", {"a": 0.28, "rho": "1.21 kg/m^3", "D": "90 m", "v": "9 m/s"}, "Cp"),
    ("phone",
     "momentum theory disc, induction factor 0.2, wind 12m/s, 60m rotor dia, air 1.18kg/m3 - thrust on the rotor?",
     "energy_actuator_disc", {"a": 0.2, "rho": "1.18 kg/m^3", "D": "60 m", "v": "12 m/s"}, "T"),
    ("given_find",
     "Given:\n- ideal actuator disc (1-D momentum theory)\n- D = 120 m\n- U_inf = 7.5 m/s\n- rho = 1.225 kg/m^3\n- a = 0.15\nFind: the far-wake wind speed.",
     "energy_actuator_disc", {"a": 0.15, "rho": "1.225 kg/m^3", "D": "120 m", "v": "7.5 m/s"}, "v_wake"),
    ("email",
     "Hi Marta,\n\nfor the momentum-theory sanity check in the WTG-7 report (due Friday 14th) I'd like a number from the simple actuator-disc model: disc diameter 100 m, free-stream speed 11 m/s, air density 1.20 kg/m^3 and an axial induction factor of 0.30. How much power does the disc extract from the flow? Revision B of the report goes to the client on the 20th.\n\nThanks,\nTom",
     "energy_actuator_disc", {"a": 0.3, "rho": "1.20 kg/m^3", "D": "100 m", "v": "11 m/s"}, "P"),
]

# ---------------------------------------------------------------- air mass
ANSWERABLE += [
    ("textbook",
     "Using the Kasten and Young (1989) formula, compute the relative optical air mass for a solar zenith angle of 72 degrees.",
     "energy_air_mass", {"zenith": 72, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone",
     "zenith 55deg, site pressure 85 kpa, absolute air mass using plain sec(z) formula?",
     "energy_air_mass", {"zenith": 55, "model": "simple", "pressure": "85 kPa"}, "AM_absolute"),
    ("given_find",
     "Given: solar zenith angle z = 80 deg; air-mass model: Young (1994).\nFind: the relative air mass.",
     "energy_air_mass", {"zenith": 80, "model": "young1994"}, "AM_relative"),
    ("email",
     "Dear Priya,\n\nthe met station at our 1,600 m site (project SOL-22) logged a barometric pressure of 835 hPa this morning at a solar zenith angle of 48 degrees. Could you work out the absolute (pressure-corrected) air mass using the Gueymard 1993 formula? I need it before the 9:30 call with Jonas.\n\nBest regards,\nAndreas",
     "energy_air_mass", {"zenith": 48, "model": "gueymard1993", "pressure": "835 hPa"}, "AM_absolute"),
]

# ---------------------------------------------------------------- angle of incidence
ANSWERABLE += [
    ("textbook",
     "A flat-plate collector tilted at 35 degrees from horizontal faces due south (surface azimuth 180 degrees, measured clockwise from north). At an instant when the solar zenith angle is 50 degrees and the solar azimuth is 210 degrees, find the angle of incidence of the beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 210}, "aoi_deg"),
    ("phone",
     "panel tilt 20deg facing due east (az 90), sun zenith 62 az 115, cos of incidence angle?",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 90, "zenith": 62, "azimuth": 115}, "cos_aoi"),
    ("given_find",
     "Given: beta = 45 deg (slope), gamma_surface = 200 deg (clockwise from N), theta_z = 30 deg, gamma_sun = 150 deg (clockwise from N).\nFind: the angle of incidence theta on the surface.",
     "energy_angle_of_incidence", {"tilt": 45, "surface_azimuth": 200, "zenith": 30, "azimuth": 150}, "aoi_deg"),
    ("email",
     "Hello Sam,\n\nfollowing up on the rooftop job at 12 Harbour Road (ref. RT-0412): the array sits at a 15 degree pitch and faces south-west, azimuth 225 degrees from north. At the time of the glare complaint the sun was at a zenith angle of 40 degrees and an azimuth of 250 degrees. What was the angle of incidence on the modules? The neighbour's letter is dated 3 May.\n\nCheers,\nLena",
     "energy_angle_of_incidence", {"tilt": 15, "surface_azimuth": 225, "zenith": 40, "azimuth": 250}, "aoi_deg"),
]

# ---------------------------------------------------------------- battery pack sizing
ANSWERABLE += [
    ("textbook",
     "A 24 V nominal, 5 kWh battery pack is to be assembled from 3.2 V, 100 Ah lithium iron phosphate cells. How many cells are required in total?",
     "energy_battery_pack_sizing", {"V_target": "24 V", "E_target": "5 kWh", "V_cell": "3.2 V", "Q_cell": "100 Ah"}, "N_cells"),
    ("phone",
     "building 400v nominal 60kwh pack from 3.65v 94ah cells, how many strings in parallel?",
     "energy_battery_pack_sizing", {"V_target": "400 V", "E_target": "60 kWh", "V_cell": "3.65 V", "Q_cell": "94 Ah"}, "N_parallel"),
    ("given_find",
     "Given:\n  required pack voltage = 96 V\n  required pack energy = 20 kWh\n  cell: 3.6 V nominal, 5 Ah (18650)\nFind: the capacity of the resulting pack in Ah.",
     "energy_battery_pack_sizing", {"V_target": "96 V", "E_target": "20 kWh", "V_cell": "3.6 V", "Q_cell": "5 Ah"}, "Q_pack_Ah"),
    ("email",
     "Hi Dave,\n\nre the forklift retrofit (PO 7781, delivery week 32): the customer wants an 80 V, 30 kWh pack built from our 3.7 V / 60 Ah pouch cells. Once you round up to whole cells in series and whole strings in parallel, what total energy in kWh will the pack actually have? Quote needs to go out by Thursday.\n\nRegards,\nNadia",
     "energy_battery_pack_sizing", {"V_target": "80 V", "E_target": "30 kWh", "V_cell": "3.7 V", "Q_cell": "60 Ah"}, "E_pack_kWh"),
]

# ---------------------------------------------------------------- battery RC
ANSWERABLE += [
    ("textbook",
     "A lithium-ion cell is represented by a first-order RC equivalent circuit with open-circuit voltage 3.7 V, ohmic resistance R0 = 15 milliohm, polarization resistance R1 = 25 milliohm and polarization capacitance C1 = 2000 F. A constant discharge current of 20 A is applied at t = 0 with the RC branch initially relaxed. Find the terminal voltage 60 s after the current step.",
     "energy_battery_rc_discharge", {"OCV": "3.7 V", "R0": "0.015 ohm", "R1": "0.025 ohm", "C1": "2000 F", "I": "20 A", "t": "60 s"}, "V_terminal"),
    ("phone",
     "1rc cell model ocv 3.6v r0 8mohm r1 12mohm c1 3000f, 30a discharge step, voltage across rc branch after 45s?",
     "energy_battery_rc_discharge", {"OCV": "3.6 V", "R0": "0.008 ohm", "R1": "0.012 ohm", "C1": "3000 F", "I": "30 A", "t": "45 s"}, "V_rc"),
    ("given_find",
     "Given (one-RC Thevenin battery model, RC branch relaxed at t = 0):\nOCV = 3.3 V\nR0 = 0.005 ohm\nR1 = 0.010 ohm\nC1 = 5000 F\nI = 50 A (constant discharge)\nt = 120 s\nFind: the heat generated in R0 and R1 over the 120 s.",
     "energy_battery_rc_discharge", {"OCV": "3.3 V", "R0": "0.005 ohm", "R1": "0.010 ohm", "C1": "5000 F", "I": "50 A", "t": "120 s"}, "heat"),
    ("email",
     "Hi Kenji,\n\nfor the HIL rig validation (test plan TP-19, rev 3) we model the 48 V module with a single RC pair: open-circuit voltage 48.0 V held constant, R0 = 0.1 ohm, R1 = 0.05 ohm, C1 = 800 F. The pulse is a 40 A discharge lasting 30 s, starting from rest. How much energy, in Wh, is delivered to the load during the pulse? The rig is booked for the 2nd and 3rd.\n\nThanks,\nIngrid",
     "energy_battery_rc_discharge", {"OCV": "48.0 V", "R0": "0.1 ohm", "R1": "0.05 ohm", "C1": "800 F", "I": "40 A", "t": "30 s"}, "E_Wh"),
]

# ---------------------------------------------------------------- Faiman
ANSWERABLE += [
    ("textbook",
     "Using the Faiman module temperature model with its default heat-loss coefficients, estimate the module temperature in degrees Celsius for a plane-of-array irradiance of 850 W/m^2, an ambient temperature of 28 degC and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": "850 W/m^2", "T_air": "28 degC", "wind": "3 m/s"}, "T_cell_C"),
    ("phone",
     "faiman u0=30 u1=5, poa 950w/m2, amb 35c, wind 1.5m/s, module temp in kelvin?",
     "energy_cell_temperature_faiman", {"poa": "950 W/m^2", "T_air": "35 degC", "wind": "1.5 m/s", "u0": 30, "u1": 5}, "T_cell"),
    ("given_find",
     "Given: G_POA = 600 W/m^2, T_a = 12 degC, wind speed = 4 m/s, U0 = 25 W/(m^2 K), U1 = 6.84 W s/(m^3 K).\nFind: module temperature in degC (Faiman model).",
     "energy_cell_temperature_faiman", {"poa": "600 W/m^2", "T_air": "12 degC", "wind": "4 m/s", "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("email",
     "Hello Rafael,\n\nquick one for the Almeria yield report (job 2291): at the design point we have 1,020 W/m^2 on the plane of array, 31 degC air temperature and only 0.5 m/s of wind. Using the Faiman model with our fitted coefficients U0 = 28 W/m^2K and U1 = 4 W s/m^3K, what module temperature (in degC) should we expect? Meeting with the EPC is on 11 June.\n\nKind regards,\nSofia",
     "energy_cell_temperature_faiman", {"poa": "1020 W/m^2", "T_air": "31 degC", "wind": "0.5 m/s", "u0": 28, "u1": 4}, "T_cell_C"),
]

# ---------------------------------------------------------------- NOCT
ANSWERABLE += [
    ("textbook",
     "A photovoltaic module has a nominal operating cell temperature (NOCT) of 45 degC. Estimate its cell temperature in degrees Celsius when the plane-of-array irradiance is 1000 W/m^2 and the ambient temperature is 32 degC.",
     "energy_cell_temperature_noct", {"poa": "1000 W/m^2", "T_air": "32 degC", "noct": "45 degC"}, "T_cell_C"),
    ("phone",
     "module noct 47c, amb 18c, poa 650w/m2, cell temp?",
     "energy_cell_temperature_noct", {"poa": "650 W/m^2", "T_air": "18 degC", "noct": "47 degC"}, "T_cell_C"),
    ("given_find",
     "Given: NOCT = 44 degC; G = 900 W/m^2; T_amb = 5 degC.\nFind: the cell temperature T_c, expressed in kelvin.",
     "energy_cell_temperature_noct", {"poa": "900 W/m^2", "T_air": "5 degC", "noct": "44 degC"}, "T_cell"),
    ("email",
     "Hi Oskar,\n\nthe datasheet for the new 430 W panels (order 55-A, 2,400 pcs) gives NOCT = 48 degC. For the summer check case of 750 W/m^2 in-plane and 27 degC ambient, what cell temperature does the simple NOCT method give? Please reply before the supplier call on Tuesday.\n\nBest,\nHelga",
     "energy_cell_temperature_noct", {"poa": "750 W/m^2", "T_air": "27 degC", "noct": "48 degC"}, "T_cell_C"),
]

# ---------------------------------------------------------------- SAPM temperature
ANSWERABLE += [
    ("textbook",
     "Using the Sandia Array Performance Model temperature equations for an open-rack glass/polymer module, find the cell temperature in degrees Celsius at a plane-of-array irradiance of 900 W/m^2, an ambient temperature of 25 degC and a 10 m wind speed of 2 m/s.",
     "energy_cell_temperature_sapm", {"poa": "900 W/m^2", "T_air": "25 degC", "wind": "2 m/s", "mount": "open_rack_glass_polymer"}, "T_cell_C"),
    ("phone",
     "sapm temp model, close mount glass/glass, poa 1000w/m2, amb 30c, wind 1m/s, back of module temp?",
     "energy_cell_temperature_sapm", {"poa": "1000 W/m^2", "T_air": "30 degC", "wind": "1 m/s", "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find",
     "Given:\n* mounting: insulated back, glass/polymer module\n* E_POA = 800 W/m^2\n* T_a = 20 degC\n* WS = 3 m/s (at 10 m)\nDetermine: the cell temperature by the SAPM model, in degC.",
     "energy_cell_temperature_sapm", {"poa": "800 W/m^2", "T_air": "20 degC", "wind": "3 m/s", "mount": "insulated_back_glass_polymer"}, "T_cell_C"),
    ("email",
     "Dear Mr. Novak,\n\nfor the bifacial test stand at our Brno lab (contract 24-117) the glass-glass modules are on an open rack. With 700 W/m^2 in the module plane, 15 degC ambient and 5 m/s wind at 10 m, what back-surface module temperature does the Sandia (SAPM) model predict? We will compare it with the thermocouple readings from 8 April.\n\nYours sincerely,\nPetra Dvorakova",
     "energy_cell_temperature_sapm", {"poa": "700 W/m^2", "T_air": "15 degC", "wind": "5 m/s", "mount": "open_rack_glass_glass"}, "T_module_C"),
]

# ---------------------------------------------------------------- Haurwitz
ANSWERABLE += [
    ("textbook",
     "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 42 degrees.",
     "energy_clear_sky_haurwitz", {"zenith": 42}, "ghi"),
    ("phone",
     "haurwitz clear sky ghi with sun elevation 25deg?",
     "energy_clear_sky_haurwitz", {"zenith": 65}, "ghi"),
    ("given_find",
     "Given: theta_z = 15 deg, cloudless sky.\nFind: GHI using the Haurwitz model.",
     "energy_clear_sky_haurwitz", {"zenith": 15}, "ghi"),
    ("email",
     "Hi Ahmed,\n\nthe logger at substation 4 went offline at 10:40 yesterday, when the sun was at a zenith angle of 58 degrees and the sky was completely clear. As a placeholder for the gap, what global horizontal irradiance does the Haurwitz clear-sky model give for that moment? Ticket number is INC-3381.\n\nThanks,\nJulia",
     "energy_clear_sky_haurwitz", {"zenith": 58}, "ghi"),
]

# ---------------------------------------------------------------- Ineichen
ANSWERABLE += [
    ("textbook",
     "Using the Ineichen-Perez clear-sky model, calculate the clear-sky direct normal irradiance for a site at an altitude of 1200 m on day 200 of the year, with a Linke turbidity factor of 3.5 and an apparent solar zenith angle of 35 degrees.",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3.5, "altitude": "1200 m", "n": 200}, "dni"),
    ("phone",
     "ineichen clear sky: zenith 50, linke 4.2, alt 300m, day 95 - ghi?",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4.2, "altitude": "300 m", "n": 95}, "ghi"),
    ("given_find",
     "Given: z = 25 deg; T_L = 2.8; site elevation h = 2000 m; n = 15.\nFind: clear-sky diffuse horizontal irradiance (Ineichen model).",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 2.8, "altitude": "2000 m", "n": 15}, "dhi"),
    ("email",
     "Good morning Clara,\n\nfor the clear-sky index QC on the Ljubljana dataset (batch 7 of 12) I need a reference value: day 100 of the year, site altitude 450 m, Linke turbidity 3, solar zenith 40 degrees. What clear-sky GHI does the Ineichen model give? I'll fold it into the report for Dr. Kos next week.\n\nBest,\nMiha",
     "energy_clear_sky_ineichen", {"zenith": 40, "linke_turbidity": 3, "altitude": "450 m", "n": 100}, "ghi"),
]

# ---------------------------------------------------------------- coulomb counting
ANSWERABLE += [
    ("textbook",
     "A 50 Ah battery starts at 80% state of charge. It is discharged at 10 A for one hour, then at 25 A for one hour, and is then charged at 15 A for one hour. Using coulomb counting and neglecting coulombic losses, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": "50 Ah", "currents": [10, 25, -15], "dt": "1 h"}, "SOC"),
    ("phone",
     "100ah batt starting 95% soc, 3 one-hour steps discharging 20a then 30a then 40a, lowest soc reached?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": "100 Ah", "currents": [20, 30, 40], "dt": "1 h"}, "SOC_min"),
    ("given_find",
     "Given:\n  Q = 5 Ah\n  SOC_0 = 60 %\n  time step = 30 min\n  step currents (positive = discharge): +1.0 A, -2.0 A, -1.5 A, +0.5 A\nFind: the highest state of charge reached (coulomb counting).",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": "5 Ah", "currents": [1.0, -2.0, -1.5, 0.5], "dt": "30 min"}, "SOC_max"),
    ("email",
     "Hi Paolo,\n\nlooking at the drive-cycle log from vehicle 12 (run 2024-117): the 60 Ah module started at 70% SOC, then over four 15-minute intervals it saw 40 A, 60 A and 20 A of discharge and finally 30 A of regenerative charging. What net charge, in Ah, did the module deliver over that hour? Giulia needs it for the slide deck.\n\nCiao,\nMarco",
     "energy_coulomb_counting", {"SOC0": 0.7, "Q": "60 Ah", "currents": [40, 60, 20, -30], "dt": "15 min"}, "charge_out_Ah"),
]

# ---------------------------------------------------------------- critical clearing
ANSWERABLE += [
    ("textbook",
     "A synchronous generator delivers 0.9 pu mechanical power to an infinite bus, with a pre-fault maximum transfer capability of 2.0 pu. A three-phase fault at the generator terminals reduces the transfer to zero, and after the fault is cleared the maximum transfer capability is 1.6 pu. Using the equal-area criterion, determine the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone",
     "equal area check: pm 0.8pu, pmax prefault 1.8pu, during fault 0.4pu, post fault 1.5pu. critical clearing angle in deg?",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0.4, "Pmax_post": 1.5}, "delta_cr_deg"),
    ("given_find",
     "Given: P_m = 1.0 pu; P_max,pre = 2.2 pu; P_max,fault = 0 (bolted fault at the generator terminals); P_max,post = 2.2 pu; H = 5 MJ/MVA; f = 60 Hz.\nFind: the critical clearing time.",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": "5 s", "f": "60 Hz"}, "t_cr"),
    ("email",
     "Dear Wei,\n\nfor the transient stability note on unit G2 at Kestrel (document KST-ST-004) please use: mechanical input 0.75 pu, pre-fault maximum power transfer 1.9 pu, zero transfer during the terminal fault, and 1.4 pu maximum transfer after the line is tripped. Using the equal-area criterion, what is the maximum rotor angle the machine can swing to before it loses synchronism? Review is scheduled for the 28th.\n\nRegards,\nHannah",
     "energy_critical_clearing", {"Pm": 0.75, "Pmax_pre": 1.9, "Pmax_fault": 0, "Pmax_post": 1.4}, "delta_max_deg"),
]

# ---------------------------------------------------------------- DC power flow
ANSWERABLE += [
    ("textbook",
     "In a three-bus network bus 1 is the slack bus. The line reactances are 0.1 pu between buses 1 and 2, 0.2 pu between buses 1 and 3, and 0.25 pu between buses 2 and 3. Bus 2 has a net generation of 0.6 pu and bus 3 a load of 1.4 pu. Using the DC power flow approximation, find the real power injected at the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": "0.6, -1.4"}, "P_slack"),
    ("phone",
     "dc load flow 3 bus, slack bus 1, x12=0.05 x23=0.1 x13=0.08 pu, load 0.9pu at bus 2 and 0.5pu at bus 3, angle at bus 3 in deg?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": "-0.9, -0.5"}, "theta_deg", 2),
    ("given_find",
     "Given: 4-bus network, DC power flow, bus 1 = slack.\nLines (x in pu): 1-2: 0.10; 2-3: 0.15; 3-4: 0.10; 1-4: 0.20\nNet injections: P2 = -0.5 pu, P3 = -0.8 pu, P4 = +0.3 pu\nFind: the power flow on line 2-3, from bus 2 to bus 3.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.15, 3-4 0.1, 1-4 0.2", "P": "-0.5, -0.8, 0.3"}, "flows", 1),
    ("email",
     "Hi Ana,\n\ncan you run a quick DC power flow for the radial feeder sketch I sent on Monday (drawing FD-12)? Bus 1 is the slack, line 1-2 has a reactance of 0.12 pu and line 2-3 0.18 pu. Bus 2 injects +0.2 pu (small PV plant) and bus 3 carries a 1.0 pu load. What flow do we get on the 1-2 line? Nothing else is needed for now.\n\nThanks,\nBruno",
     "energy_dc_power_flow", {"lines": "1-2 0.12, 2-3 0.18", "P": "0.2, -1.0"}, "flows", 0),
]

# ---------------------------------------------------------------- De Soto parameters
ANSWERABLE += [
    ("textbook",
     "A PV module has the following single-diode reference parameters at 1000 W/m^2 and 25 degC: IL_ref = 8.5 A, I0_ref = 2e-10 A, Rs = 0.35 ohm, Rsh_ref = 350 ohm, a_ref = 1.8 V, and a short-circuit current temperature coefficient of 0.0035 A/K. Using the De Soto model, determine the photocurrent at an effective irradiance of 700 W/m^2 and a cell temperature of 50 degC.",
     "energy_desoto_parameters", {"G": "700 W/m^2", "T_cell": "50 degC", "alpha_sc": 0.0035, "a_ref": "1.8 V", "IL_ref": "8.5 A", "I0_ref": "2e-10 A", "Rsh_ref": "350 ohm", "Rs": "0.35 ohm"}, "IL"),
    ("phone",
     "desoto: il_ref 9.2a, i0_ref 5e-11a, rs 0.25ohm, rsh_ref 500ohm, a_ref 1.75v, alpha_sc 0.004a/k. diode saturation current at 600w/m2, cell 35c?",
     "energy_desoto_parameters", {"G": "600 W/m^2", "T_cell": "35 degC", "alpha_sc": 0.004, "a_ref": "1.75 V", "IL_ref": "9.2 A", "I0_ref": "5e-11 A", "Rsh_ref": "500 ohm", "Rs": "0.25 ohm"}, "I0"),
    ("given_find",
     "Given (De Soto five-parameter model):\nG = 1100 W/m^2, T_c = 60 degC\nalpha_Isc = 0.0045 A/K\na_ref = 2.0 V\nI_L,ref = 10 A\nI_o,ref = 3e-10 A\nR_sh,ref = 300 ohm\nR_s = 0.4 ohm\nFind: the shunt resistance at the operating conditions.",
     "energy_desoto_parameters", {"G": "1100 W/m^2", "T_cell": "60 degC", "alpha_sc": 0.0045, "a_ref": "2.0 V", "IL_ref": "10 A", "I0_ref": "3e-10 A", "Rsh_ref": "300 ohm", "Rs": "0.4 ohm"}, "Rsh"),
    ("email",
     "Hello Dr. Ferreira,\n\nwe fitted the CEC single-diode parameters for module type HX-400 (lot 88) and got IL_ref = 11.0 A, I0_ref = 1.5e-10 A, Rs = 0.2 ohm, Rsh_ref = 600 ohm, a_ref = 2.1 V and alpha_sc = 0.005 A/K. Translating with De Soto to a cold, dull morning of 400 W/m^2 and 15 degC cell temperature, what does the modified ideality factor (nNsVth) become? Our internal deadline is the 30th.\n\nKind regards,\nLukas",
     "energy_desoto_parameters", {"G": "400 W/m^2", "T_cell": "15 degC", "alpha_sc": 0.005, "a_ref": "2.1 V", "IL_ref": "11.0 A", "I0_ref": "1.5e-10 A", "Rsh_ref": "600 ohm", "Rs": "0.2 ohm"}, "nNsVth"),
]

# ---------------------------------------------------------------- DISC
ANSWERABLE += [
    ("textbook",
     "Using the DISC model, estimate the direct normal irradiance for a measured global horizontal irradiance of 720 W/m^2 at a solar zenith angle of 28 degrees on day 160 of the year.",
     "energy_disc_dni", {"ghi": "720 W/m^2", "zenith": 28, "n": 160}, "dni"),
    ("phone",
     "disc model, ghi 450w/m2, zenith 60deg, day 330 - clearness index kt?",
     "energy_disc_dni", {"ghi": "450 W/m^2", "zenith": 60, "n": 330}, "kt"),
    ("given_find",
     "Given: GHI = 300 W/m^2; theta_z = 70 deg; n = 20; station pressure p = 90 kPa.\nFind: DNI by the DISC model.",
     "energy_disc_dni", {"ghi": "300 W/m^2", "zenith": 70, "n": 20, "pressure": "90 kPa"}, "dni"),
    ("email",
     "Hi Tariq,\n\nthe pyranometer at the Riyadh north site read 820 W/m^2 global horizontal at a solar zenith of 22 degrees on day 185; station pressure was 98 kPa. When the DISC model splits that into beam, what absolute air mass does it use? Samir asked for it on the 4 pm call.\n\nBest,\nLayla",
     "energy_disc_dni", {"ghi": "820 W/m^2", "zenith": 22, "n": 185, "pressure": "98 kPa"}, "airmass"),
]

# ---------------------------------------------------------------- DLG fault
ANSWERABLE += [
    ("textbook",
     "A bolted double line-to-ground fault on phases b and c occurs at a bus whose Thevenin sequence reactances are X1 = 0.2 pu, X2 = 0.15 pu and X0 = 0.05 pu. Assuming a prefault voltage of 1.0 pu, find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.15, "X0": 0.05}, "Ib"),
    ("phone",
     "2lg fault, x1 0.12 x2 0.12 x0 0.3 pu, solid fault, neutral current in pu?",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.3}, "In"),
    ("given_find",
     "Given: double line-to-ground fault (phases b, c to ground)\n X1 = 0.25 pu, X2 = 0.30 pu, X0 = 0.10 pu\n fault impedance Zf = j0.05 pu\n prefault voltage Vf = 1.05 pu\nFind: |I_c|.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.3, "X0": 0.1, "Xf": 0.05, "Vf": 1.05}, "Ic"),
    ("email",
     "Hi Erik,\n\nfor the protection settings review at bus 14 (substation Norrby, order 6620) please calculate a double line-to-ground fault with X1 = 0.18 pu, X2 = 0.20 pu, X0 = 0.40 pu and a fault resistance of 0.1 pu, prefault voltage 1.0 pu. What is the positive-sequence fault current magnitude? The relay engineer visits on 17 October.\n\nBest regards,\nAstrid",
     "energy_dlg_fault", {"X1": 0.18, "X2": 0.2, "X0": 0.4, "Rf": 0.1, "Vf": 1.0}, "I1"),
]

# ---------------------------------------------------------------- droop sharing
ANSWERABLE += [
    ("textbook",
     "Two generators rated 400 MW and 600 MW, with governor droops of 4% and 5% on their own ratings, supply a 50 Hz system. If the load suddenly increases by 120 MW, find the change in system frequency. Neglect load damping and secondary control.",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [400, 600], "dP": 120, "f0": "50 Hz"}, "df"),
    ("phone",
     "3 units 200, 300 and 500mw, all 5% droop, 60hz grid, load step +90mw, new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 90, "f0": "60 Hz"}, "f"),
    ("given_find",
     "Given: R1 = 0.05 pu, R2 = 0.06 pu (on own ratings); ratings 250 MW and 750 MW; f0 = 50 Hz; Delta P_L = +80 MW; load damping D = 20 MW/Hz.\nFind: the increase in output of unit 2.",
     "energy_droop_sharing", {"R": [0.05, 0.06], "ratings": [250, 750], "dP": 80, "f0": "50 Hz", "D": 20}, "dP_gen", 1),
    ("email",
     "Dear colleagues,\n\nahead of the grid code workshop on 6 March: consider an island with two units of 1,000 MW and 800 MW, both on 4% droop, at 60 Hz nominal, and a sudden loss of 150 MW of load. Taking a load damping of 30 MW/Hz and primary control only, how much load relief (in MW) comes from the damping? Slides are due to Karin by Friday.\n\nBest wishes,\nJohann",
     "energy_droop_sharing", {"R": [0.04, 0.04], "ratings": [1000, 800], "dP": -150, "f0": "60 Hz", "D": 30}, "dP_load_damping"),
]

# ---------------------------------------------------------------- economic dispatch
ANSWERABLE += [
    ("textbook",
     "Three thermal units have fuel-cost functions C1 = 400 + 6.0 P1 + 0.005 P1^2 with 100 <= P1 <= 500 MW, C2 = 300 + 5.8 P2 + 0.008 P2^2 with 80 <= P2 <= 400 MW, and C3 = 250 + 6.2 P3 + 0.006 P3^2 with 50 <= P3 <= 300 MW (costs in $/h, P in MW). Neglecting losses, find the minimum total operating cost for a demand of 750 MW.",
     "energy_economic_dispatch", {"costs": "400 6.0 0.005 100 500; 300 5.8 0.008 80 400; 250 6.2 0.006 50 300", "demand": 750}, "cost"),
    ("phone",
     "econ dispatch 2 units: u1 a=200 b=7 c=0.008 limits 50-300mw, u2 a=180 b=6.5 c=0.01 limits 40-250mw, load 400mw. lambda in $/mwh?",
     "energy_economic_dispatch", {"costs": "200 7 0.008 50 300; 180 6.5 0.01 40 250", "demand": 400}, "lambda_"),
    ("given_find",
     "Given:\n Unit 1: F1 = 350 + 7.2 P1 + 0.0045 P1^2 $/h, 150 <= P1 <= 600 MW\n Unit 2: F2 = 500 + 6.8 P2 + 0.006 P2^2 $/h, 100 <= P2 <= 450 MW\n Unit 3: F3 = 150 + 7.5 P3 + 0.01 P3^2 $/h, 50 <= P3 <= 200 MW\n P_D = 900 MW, losses neglected\nFind: the economic output of unit 2.",
     "energy_economic_dispatch", {"costs": "350 7.2 0.0045 150 600; 500 6.8 0.006 100 450; 150 7.5 0.01 50 200", "demand": 900}, "P", 1),
    ("email",
     "Hi Olivia,\n\nfor tomorrow's unit commitment sheet (plant Westgate, 2 units online) the cost curves are 100 + 8P + 0.01P^2 $/h for unit A (20 to 200 MW) and 120 + 7.5P + 0.012P^2 $/h for unit B (30 to 250 MW). With a 300 MW load for the peak hour, what is the total hourly fuel cost at the economic dispatch? Fuel price update from procurement is still pending.\n\nThanks,\nGeorge",
     "energy_economic_dispatch", {"costs": "100 8 0.01 20 200; 120 7.5 0.012 30 250", "demand": 300}, "cost"),
]

# ---------------------------------------------------------------- electrolyser
ANSWERABLE += [
    ("textbook",
     "An electrolyser stack of 120 cells in series operates at 1.9 V per cell with a current of 800 A. Assuming 100% Faradaic efficiency, find the electrical energy consumed per kilogram of hydrogen produced, in kWh/kg.",
     "energy_electrolyser", {"I": "800 A", "N": 120, "V_cell": "1.9 V", "faradaic": 1}, "specific_energy_kWh_per_kg"),
    ("phone",
     "pem electrolyser 60 cells @1.8v/cell, 1500a, faradaic eff 98%, h2 output in kg/hr?",
     "energy_electrolyser", {"I": "1500 A", "N": 60, "V_cell": "1.8 V", "faradaic": 0.98}, "H2_kg_h"),
    ("given_find",
     "Given: N = 200 cells; V_cell = 2.0 V; I = 2000 A; eta_F = 0.97.\nFind: the stack efficiency based on the higher heating value of hydrogen.",
     "energy_electrolyser", {"I": "2000 A", "N": 200, "V_cell": "2.0 V", "faradaic": 0.97}, "efficiency_HHV"),
    ("email",
     "Hello Frank,\n\nthe water treatment skid for the Hafen H2 project (tag WT-301) needs sizing. The alkaline stack has 250 cells at 1.95 V per cell running at 4 kA; take the Faradaic efficiency as 100%. How much water does the stack consume, in kg/s? Vendor drawings are expected on 2 September.\n\nBest regards,\nMia",
     "energy_electrolyser", {"I": "4 kA", "N": 250, "V_cell": "1.95 V"}, "H2O_kg_s"),
]

# ---------------------------------------------------------------- equation of time
ANSWERABLE += [
    ("textbook",
     "Using Spencer's Fourier series, compute the equation of time, in minutes, for day 307 of the year (3 November).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone",
     "equation of time day 250, pvcdrom formula, in min?",
     "energy_equation_of_time", {"n": 250, "method": "pvcdrom"}, "eot_min"),
    ("given_find",
     "Given: n = 120 (30 April); formula: Spencer (1971).\nFind: the equation of time E, in seconds.",
     "energy_equation_of_time", {"n": 120, "method": "spencer"}, "eot_s"),
    ("email",
     "Hi Grace,\n\nthe sundial restoration at St Aidan's (quote Q-5512) needs a correction plate. For day 201 of the year, what is the equation of time in minutes using the PVCDROM formula? The churchwarden, Mr. Hale, wants the figures by the 15th.\n\nMany thanks,\nEdmund",
     "energy_equation_of_time", {"n": 201, "method": "pvcdrom"}, "eot_min"),
]

# ---------------------------------------------------------------- Erbs
ANSWERABLE += [
    ("textbook",
     "Using the Erbs correlation, split a global horizontal irradiance of 540 W/m^2, measured on day 75 of the year at a solar zenith angle of 45 degrees, into its components. What is the diffuse horizontal irradiance?",
     "energy_erbs_decomposition", {"ghi": "540 W/m^2", "zenith": 45, "n": 75}, "dhi"),
    ("phone",
     "erbs split: ghi 880w/m2, zenith 20, day 180. dni?",
     "energy_erbs_decomposition", {"ghi": "880 W/m^2", "zenith": 20, "n": 180}, "dni"),
    ("given_find",
     "Given: GHI = 210 W/m^2, theta_z = 65 deg, n = 340.\nFind: the diffuse fraction DHI/GHI according to Erbs et al.",
     "energy_erbs_decomposition", {"ghi": "210 W/m^2", "zenith": 65, "n": 340}, "diffuse_fraction"),
    ("email",
     "Hi Noor,\n\nwhile cleaning the 2023 data for the Karachi rooftop (file KHI_ghi_v2.csv, 8,760 rows) I hit a record with 610 W/m^2 global horizontal, solar zenith 38 degrees, day 290. What diffuse horizontal irradiance does the Erbs decomposition give for it? I'll batch the rest myself.\n\nThanks,\nImran",
     "energy_erbs_decomposition", {"ghi": "610 W/m^2", "zenith": 38, "n": 290}, "dhi"),
]

# ---------------------------------------------------------------- extraterrestrial
ANSWERABLE += [
    ("textbook",
     "Using Spencer's expression for the Earth-Sun distance and a solar constant of 1366.1 W/m^2, calculate the extraterrestrial normal irradiance on day 32 of the year.",
     "energy_extraterrestrial_irradiance", {"n": 32, "method": "spencer", "solar_constant": "1366.1 W/m^2"}, "G_on"),
    ("phone",
     "extraterrestrial irradiance day 200, asce formula, solar const 1367w/m2?",
     "energy_extraterrestrial_irradiance", {"n": 200, "method": "asce", "solar_constant": "1367 W/m^2"}, "G_on"),
    ("given_find",
     "Given: n = 355; Earth-Sun distance by Spencer's Fourier series.\nFind: the eccentricity correction factor (R0/R)^2.",
     "energy_extraterrestrial_irradiance", {"n": 355, "method": "spencer"}, "distance_factor"),
    ("email",
     "Dear Yuki,\n\nfor the top-of-atmosphere normalisation in the satellite comparison (work package 3, milestone M3.2) please take day 100 of the year and the ASCE distance formula with the default solar constant. What extraterrestrial normal irradiance do we get? Prof. Tanaka will review the draft on Monday.\n\nBest regards,\nHiro",
     "energy_extraterrestrial_irradiance", {"n": 100, "method": "asce"}, "G_on"),
]

# ---------------------------------------------------------------- fuel cell stack
ANSWERABLE += [
    ("textbook",
     "A PEM fuel-cell stack of 90 cells in series delivers 250 A at an average cell voltage of 0.68 V. Assuming complete fuel utilization, find the hydrogen consumption rate in kg/s.",
     "energy_fuel_cell_stack", {"I": "250 A", "N": 90, "V_cell": "0.68 V"}, "H2_kg_s"),
    ("phone",
     "fc stack 110 cells, 0.72v/cell, 180a, fuel utilisation 85%, h2 feed rate kg/s?",
     "energy_fuel_cell_stack", {"I": "180 A", "N": 110, "V_cell": "0.72 V", "utilization": 0.85}, "H2_fed_kg_s"),
    ("given_find",
     "Given: N = 400 cells; I = 320 A; V_cell = 0.65 V.\nFind: the stack efficiency on a lower heating value basis.",
     "energy_fuel_cell_stack", {"I": "320 A", "N": 400, "V_cell": "0.65 V"}, "efficiency_LHV"),
    ("email",
     "Hi Bjorn,\n\nfor the backup-power container at the Tromso data centre (project DC-BP-09) the fuel cell has 150 cells running at 0.7 V each and 300 A. What hydrogen consumption is that in g/h? Finance wants the tank refill schedule for Q3 by next Wednesday.\n\nRegards,\nSiri",
     "energy_fuel_cell_stack", {"I": "300 A", "N": 150, "V_cell": "0.7 V"}, "H2_g_h"),
]

# ---------------------------------------------------------------- GMD
ANSWERABLE += [
    ("textbook",
     "The three phase conductors of a fully transposed overhead line are spaced 5 m (a-b), 6 m (b-c) and 9 m (c-a) apart. Calculate the geometric mean distance between the phases.",
     "energy_geometric_mean_distance", {"D_ab": "5 m", "D_bc": "6 m", "D_ca": "9 m"}, "GMD"),
    ("phone",
     "flat config, 3.5m between adjacent phases so 7m outer-to-outer, gmd?",
     "energy_geometric_mean_distance", {"D_ab": "3.5 m", "D_bc": "3.5 m", "D_ca": "7 m"}, "GMD"),
    ("given_find",
     "Given: D_ab = 4.2 m, D_bc = 4.2 m, D_ca = 6.0 m.\nCalculate: the ratio of the GMD to the arithmetic mean of the three spacings.",
     "energy_geometric_mean_distance", {"D_ab": "4.2 m", "D_bc": "4.2 m", "D_ca": "6.0 m"}, "ratio_to_mean"),
    ("email",
     "Hi Ruth,\n\nthe survey team measured the phase spacings on span 41 of the Glenmore 66 kV line last week: 2.8 m between a and b, 3.1 m between b and c, and 5.2 m between c and a. Could you tell me the geometric mean distance for the impedance update? The outage window is on the 19th.\n\nCheers,\nCallum",
     "energy_geometric_mean_distance", {"D_ab": "2.8 m", "D_bc": "3.1 m", "D_ca": "5.2 m"}, "GMD"),
]

# ---------------------------------------------------------------- hub air density
ANSWERABLE += [
    ("textbook",
     "At a wind farm site the air pressure measured at 2 m above ground is 98,500 Pa and the air temperature measured at 10 m is 12 degC. Using the barometric method, estimate the air density at a hub height of 110 m.",
     "energy_hub_air_density", {"p": "98500 Pa", "h_p": "2 m", "T": "12 degC", "h_T": "10 m", "hub": "110 m", "model": "barometric"}, "rho"),
    ("phone",
     "met mast p 1005hpa at 3m, temp 25c at 80m, hub 120m, ideal gas - temp at hub?",
     "energy_hub_air_density", {"p": "1005 hPa", "h_p": "3 m", "T": "25 degC", "h_T": "80 m", "hub": "120 m", "model": "ideal_gas"}, "T_hub"),
    ("given_find",
     "Given:\n p = 95 kPa measured at h_p = 0 m\n T = -5 degC measured at h_T = 2 m\n hub height = 90 m\n model: ideal gas\nFind: air density at hub height.",
     "energy_hub_air_density", {"p": "95 kPa", "h_p": "0 m", "T": "-5 degC", "h_T": "2 m", "hub": "90 m", "model": "ideal_gas"}, "rho"),
    ("email",
     "Hello Jens,\n\nthe new lidar campaign at Hvide Klit (campaign ID HK-07) reports 1,012 hPa at the 2 m barometer and 8 degC from the 60 m temperature sensor. For the power curve test we need the pressure at the 140 m hub, using the barometric approach. Could you send me that value? The IEC consultant arrives on the 12th.\n\nMed venlig hilsen,\nMette",
     "energy_hub_air_density", {"p": "1012 hPa", "h_p": "2 m", "T": "8 degC", "h_T": "60 m", "hub": "140 m", "model": "barometric"}, "p_hub"),
]

# ---------------------------------------------------------------- H2 isentropic compression
ANSWERABLE += [
    ("textbook",
     "Hydrogen at 20 bar and 290 K is compressed reversibly and adiabatically in a single stage to 60 bar. Using real-gas properties, calculate the compression work per kilogram of hydrogen.",
     "energy_hydrogen_isentropic_compression", {"p1": "20 bar", "T1": "290 K", "p2": "60 bar"}, "w"),
    ("phone",
     "h2 isentropic compression 5 bar 25c up to 20 bar single stage, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": "5 bar", "T1": "25 degC", "p2": "20 bar"}, "T2"),
    ("given_find",
     "Given: hydrogen, reversible adiabatic single-stage compression\n p1 = 1 MPa, T1 = 280 K\n p2 = 3 MPa\nFind: the specific work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": "1 MPa", "T1": "280 K", "p2": "3 MPa"}, "w_kWh_per_kg"),
    ("email",
     "Hi Stefan,\n\nfor the booster compressor at the Wunsiedel refuelling station (PID rev. D) we want an ideal reference: hydrogen enters at 30 bar and 20 degC and leaves at 80 bar, one stage, isentropic. What discharge temperature would that give? Please copy Lea, who is handling the cooler datasheet.\n\nViele Gruesse,\nAnja",
     "energy_hydrogen_isentropic_compression", {"p1": "30 bar", "T1": "20 degC", "p2": "80 bar"}, "T2"),
]

# ---------------------------------------------------------------- H2 isothermal compression
ANSWERABLE += [
    ("textbook",
     "Calculate the minimum (reversible isothermal) work required to compress hydrogen from 1 bar to 350 bar at 300 K, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": "1 bar", "p2": "350 bar", "T": "300 K"}, "w"),
    ("phone",
     "isothermal h2 compression 20 bar to 700 bar at 25c, min work in kwh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": "20 bar", "p2": "700 bar", "T": "25 degC"}, "w_kWh_per_kg"),
    ("given_find",
     "Given: hydrogen, reversible isothermal compression at T = 320 K from p1 = 10 bar to p2 = 500 bar.\nFind: the ratio of real-gas work to ideal-gas work.",
     "energy_hydrogen_isothermal_compression", {"p1": "10 bar", "p2": "500 bar", "T": "320 K"}, "real_over_ideal"),
    ("email",
     "Dear Ms. Laurent,\n\nin our techno-economic model for the Fos-sur-Mer hub (deliverable D4.1) we take the ideal-gas isothermal work as a lower bound. For hydrogen compressed isothermally at 15 degC from 30 bar to 200 bar, what is that ideal-gas work per kilogram? The steering committee meets on 22 November.\n\nBien cordialement,\nThomas",
     "energy_hydrogen_isothermal_compression", {"p1": "30 bar", "p2": "200 bar", "T": "15 degC"}, "w_ideal"),
]

# ---------------------------------------------------------------- H2 tank
ANSWERABLE += [
    ("textbook",
     "A composite pressure vessel with an internal volume of 0.12 m^3 contains hydrogen at 700 bar (absolute) and 25 degC. Using a real-gas equation of state, determine the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": "0.12 m^3", "p": "700 bar", "T": "25 degC"}, "mass"),
    ("phone",
     "h2 cylinder 50 litre, 200 bar abs, 15c - compressibility factor z?",
     "energy_hydrogen_tank", {"V": "50 L", "p": "200 bar", "T": "15 degC"}, "Z"),
    ("given_find",
     "Given: tank volume V = 2.5 m^3; p = 300 bar (abs); T = 293 K; normal hydrogen.\nFind: hydrogen density (real gas).",
     "energy_hydrogen_tank", {"V": "2.5 m^3", "p": "300 bar", "T": "293 K"}, "rho"),
    ("email",
     "Hi Connor,\n\nthe tube trailer we are leasing for the Galway pilot (contract TT-2025-03) has 26 m^3 of water volume and is filled to 250 bar absolute at 10 degC. How much chemical energy, on a lower heating value basis and in kWh, does a full trailer hold? Aoife needs it for the cost model by end of month.\n\nThanks,\nSean",
     "energy_hydrogen_tank", {"V": "26 m^3", "p": "250 bar", "T": "10 degC"}, "energy_LHV_kWh"),
]

# ---------------------------------------------------------------- IAM ASHRAE
ANSWERABLE += [
    ("textbook",
     "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the modifier for beam radiation arriving at an angle of incidence of 50 degrees.",
     "energy_iam_ashrae", {"aoi": 50, "b0": 0.05}, "iam"),
    ("phone",
     "ashrae iam, aoi 70deg, b0 0.04?",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find",
     "Given: angle of incidence theta = 35 deg; ASHRAE model, b0 = 0.1.\nCalculate: the incidence angle modifier K(theta).",
     "energy_iam_ashrae", {"aoi": 35, "b0": 0.1}, "iam"),
    ("email",
     "Hello Pieter,\n\nin the loss diagram for the Zeeland carport (project 7-114) I want to cross-check the reflection loss at 65 degrees angle of incidence. What does the ASHRAE incidence angle modifier give with its default coefficient? Jan asked for the updated PVsyst comparison by Thursday.\n\nGroeten,\nSanne",
     "energy_iam_ashrae", {"aoi": 65}, "iam"),
]

# ---------------------------------------------------------------- IAM physical
ANSWERABLE += [
    ("textbook",
     "Using the physical (Fresnel and Beer's law) incidence angle modifier for a glass cover with refractive index 1.526, extinction coefficient 4 per metre and thickness 2 mm, compute the modifier at an angle of incidence of 55 degrees.",
     "energy_iam_physical", {"aoi": 55, "n": 1.526, "K": 4, "L": "2 mm"}, "iam"),
    ("phone",
     "physical iam, aoi 75deg, ar-coated glass n=1.3, default k and thickness?",
     "energy_iam_physical", {"aoi": 75, "n": 1.3}, "iam"),
    ("given_find",
     "Given: theta = 40 deg; glazing n = 1.5, K = 16 1/m, L = 3.2 mm.\nFind: IAM (physical model).",
     "energy_iam_physical", {"aoi": 40, "n": 1.5, "K": 16, "L": "3.2 mm"}, "iam"),
    ("email",
     "Hi Mateo,\n\nfollowing Tuesday's call with the glass supplier (sample batch G-77): their low-iron front glass is 4 mm thick with an extinction coefficient of 8 per metre; keep the default refractive index. What incidence angle modifier does the physical model give at 62 degrees angle of incidence? Sample results come back on the 25th.\n\nBest,\nValentina",
     "energy_iam_physical", {"aoi": 62, "K": 8, "L": "4 mm"}, "iam"),
]

# ---------------------------------------------------------------- induction max torque
ANSWERABLE += [
    ("textbook",
     "A 400 V, 50 Hz, 4-pole, star-connected three-phase induction motor has the following per-phase parameters referred to the stator: R1 = 0.3 ohm, X1 = 0.8 ohm, R2' = 0.25 ohm, X2' = 0.8 ohm and Xm = 30 ohm. Using the Thevenin equivalent of the stator circuit, determine the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": "400 V", "f": "50 Hz", "poles": 4, "R1": "0.3 ohm", "X1": "0.8 ohm", "R2": "0.25 ohm", "X2": "0.8 ohm", "Xm": "30 ohm", "connection": "star"}, "T_max"),
    ("phone",
     "460v 60hz 6 pole delta induction motor, per phase r1 0.4 x1 1.1 r2 0.35 x2 1.2 xm 45 ohm, slip at max torque?",
     "energy_induction_max_torque", {"VL": "460 V", "f": "60 Hz", "poles": 6, "R1": "0.4 ohm", "X1": "1.1 ohm", "R2": "0.35 ohm", "X2": "1.2 ohm", "Xm": "45 ohm", "connection": "delta"}, "s_maxT"),
    ("given_find",
     "Given: 3-phase induction motor, V_L = 690 V, f = 50 Hz, 2 poles, Y-connected\nR1 = 0.05 ohm, X1 = 0.25 ohm\nR2' = 0.06 ohm, X2' = 0.30 ohm\nXm = 12 ohm\nFind: the starting torque.",
     "energy_induction_max_torque", {"VL": "690 V", "f": "50 Hz", "poles": 2, "R1": "0.05 ohm", "X1": "0.25 ohm", "R2": "0.06 ohm", "X2": "0.3 ohm", "Xm": "12 ohm", "connection": "star"}, "T_start"),
    ("email",
     "Hi Rohan,\n\nthe crusher drive at the Bellary quarry (asset CR-2, 2019 install) is a 3.3 kV, 50 Hz, 8-pole, star-connected induction motor with per-phase values R1 = 0.8 ohm, X1 = 3.5 ohm, R2' = 0.9 ohm, X2' = 3.8 ohm and Xm = 120 ohm. The utility is asking what starting line current it draws direct-on-line. Can you work it out before the site visit on the 9th?\n\nThanks,\nDivya",
     "energy_induction_max_torque", {"VL": "3.3 kV", "f": "50 Hz", "poles": 8, "R1": "0.8 ohm", "X1": "3.5 ohm", "R2": "0.9 ohm", "X2": "3.8 ohm", "Xm": "120 ohm", "connection": "star"}, "I_start"),
]

# ---------------------------------------------------------------- induction motor
ANSWERABLE += [
    ("textbook",
     "A 415 V, 50 Hz, 4-pole, delta-connected induction motor has per-phase equivalent-circuit parameters R1 = 0.5 ohm, X1 = 1.2 ohm, R2' = 0.45 ohm, X2' = 1.3 ohm and Xm = 40 ohm. When it runs at a slip of 0.035, find the induced torque.",
     "energy_induction_motor", {"VL": "415 V", "f": "50 Hz", "poles": 4, "R1": "0.5 ohm", "X1": "1.2 ohm", "R2": "0.45 ohm", "X2": "1.3 ohm", "Xm": "40 ohm", "slip": 0.035, "connection": "delta"}, "T"),
    ("phone",
     "400v 50hz 4p star motor, r1 .25 x1 .9 r2 .2 x2 .9 xm 28 ohm, slip 3%, rotational losses 800w, efficiency?",
     "energy_induction_motor", {"VL": "400 V", "f": "50 Hz", "poles": 4, "R1": "0.25 ohm", "X1": "0.9 ohm", "R2": "0.2 ohm", "X2": "0.9 ohm", "Xm": "28 ohm", "slip": 0.03, "connection": "star", "P_rot": "800 W"}, "efficiency_pct"),
    ("given_find",
     "Given: V_L = 460 V, 60 Hz, 6 poles, Y-connected\nR1 = 0.3 ohm, X1 = 0.7 ohm, R2 = 0.25 ohm, X2 = 0.7 ohm, Xm = 25 ohm (per phase, referred to the stator)\ns = 0.025\nFind: the line current.",
     "energy_induction_motor", {"VL": "460 V", "f": "60 Hz", "poles": 6, "R1": "0.3 ohm", "X1": "0.7 ohm", "R2": "0.25 ohm", "X2": "0.7 ohm", "Xm": "25 ohm", "slip": 0.025, "connection": "star"}, "I_line"),
    ("email",
     "Hello Carlos,\n\nregarding the capacitor bank proposal for pump P-104 (meeting minutes of 12 Feb): the motor is 6.6 kV, 50 Hz, 2-pole, star connected, with R1 = 0.4 ohm, X1 = 2.5 ohm, R2' = 0.35 ohm, X2' = 2.6 ohm and Xm = 150 ohm per phase. At its normal running slip of 1.5%, what power factor does the equivalent circuit give? Purchasing wants an answer this week.\n\nRegards,\nElena",
     "energy_induction_motor", {"VL": "6.6 kV", "f": "50 Hz", "poles": 2, "R1": "0.4 ohm", "X1": "2.5 ohm", "R2": "0.35 ohm", "X2": "2.6 ohm", "Xm": "150 ohm", "slip": 0.015, "connection": "star"}, "pf"),
]

# ---------------------------------------------------------------- line parameters
ANSWERABLE += [
    ("textbook",
     "A 50 Hz, fully transposed three-phase overhead line uses solid round conductors of 12 mm radius in a horizontal arrangement with 6 m between adjacent phases and 12 m between the outer phases. Calculate the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": "6 m", "D_bc": "6 m", "D_ca": "12 m", "r": "12 mm", "f": "50 Hz"}, "L_mH_per_km"),
    ("phone",
     "3ph line equilateral 4m spacing, conductor radius 9mm, gmr 7mm, 60hz, capacitance to neutral nf/km?",
     "energy_line_parameters", {"D_ab": "4 m", "D_bc": "4 m", "D_ca": "4 m", "r": "9 mm", "f": "60 Hz", "gmr": "7 mm"}, "C_nF_per_km"),
    ("given_find",
     "Given:\n D_ab = 8 m, D_bc = 8 m, D_ca = 16 m (transposed)\n twin bundle, subconductor spacing 0.4 m\n subconductor radius r = 15 mm, GMR = 12 mm\n f = 50 Hz, V_LL = 400 kV\nFind: the surge-impedance loading SIL in MW.",
     "energy_line_parameters", {"D_ab": "8 m", "D_bc": "8 m", "D_ca": "16 m", "r": "15 mm", "f": "50 Hz", "gmr": "12 mm", "n_bundle": 2, "spacing": "0.4 m", "V": "400 kV"}, "SIL_MW"),
    ("email",
     "Dear Fatima,\n\nfor the 230 kV Sidi Kacem tie-line study (TS-2024-18) the conductor is a single ACSR per phase with 14 mm outer radius and a GMR of 11 mm; phase spacings are 7 m, 7 m and 14 m, transposed, 60 Hz. What surge impedance does the lossless line have? The load-flow model freeze is on 5 December.\n\nBest regards,\nYoussef",
     "energy_line_parameters", {"D_ab": "7 m", "D_bc": "7 m", "D_ca": "14 m", "r": "14 mm", "f": "60 Hz", "gmr": "11 mm"}, "Zc"),
]

# ---------------------------------------------------------------- LL fault
ANSWERABLE += [
    ("textbook",
     "A bolted line-to-line fault occurs between phases b and c at a bus where the Thevenin sequence reactances are X1 = 0.15 pu, X2 = 0.18 pu and X0 = 0.3 pu. With a prefault voltage of 1.0 pu, find the magnitude of the fault current in phase b.",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.18, "X0": 0.3}, "Ib"),
    ("phone",
     "ph-ph fault b-c, x1 0.09 x2 0.11 x0 0.2 pu, vf 1.05pu, bolted. fault current pu?",
     "energy_ll_fault", {"X1": 0.09, "X2": 0.11, "X0": 0.2, "Vf": 1.05}, "Ib"),
    ("given_find",
     "Given: line-to-line fault (b-c) through Zf = j0.1 pu\n X1 = 0.2 pu, X2 = 0.3 pu, X0 = 0.08 pu\n Vf = 1.0 pu\nFind: |V_b| during the fault.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.3, "X0": 0.08, "Xf": 0.1, "Vf": 1.0}, "Vb"),
    ("email",
     "Hi Tomasz,\n\nthe negative-sequence relay on the Wola feeder (relay ID 46-F3) needs a pickup check. For a solid phase-to-phase fault with X1 = 0.22 pu, X2 = 0.25 pu and X0 = 0.6 pu and 1.0 pu prefault voltage, what is the magnitude of the negative-sequence current? Commissioning is scheduled for 8 July.\n\nPozdrawiam,\nKasia",
     "energy_ll_fault", {"X1": 0.22, "X2": 0.25, "X0": 0.6}, "I2"),
]

# ---------------------------------------------------------------- long line
ANSWERABLE += [
    ("textbook",
     "A 500 kV three-phase transmission line, 400 km long, has a total series resistance of 11 ohm and reactance of 130 ohm per phase, and a total shunt susceptance of 0.0016 S per phase. It delivers 800 MW at 0.95 power factor lagging at 500 kV at the receiving end. Using the exact (distributed-parameter) long-line model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": "500 kV", "P": "800 MW", "pf": 0.95, "R": "11 ohm", "X": "130 ohm", "B": "0.0016 S", "pf_type": "lagging"}, "Vs"),
    ("phone",
     "long line exact model, vr 345kv, load 300mw pf 0.9 lag, r 12ohm x 110ohm b 1.3ms totals per phase, efficiency?",
     "energy_long_line", {"Vr": "345 kV", "P": "300 MW", "pf": 0.9, "R": "12 ohm", "X": "110 ohm", "B": "1.3 mS", "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find",
     "Given (distributed-parameter line, per-phase totals):\nV_R = 230 kV (line), P_R = 150 MW at pf 0.98 leading\nR = 20 ohm, X = 180 ohm, B = 1.2e-3 S\nFind: the magnitude of the characteristic impedance Zc.",
     "energy_long_line", {"Vr": "230 kV", "P": "150 MW", "pf": 0.98, "R": "20 ohm", "X": "180 ohm", "B": "1.2e-3 S", "pf_type": "leading"}, "Zc_mag"),
    ("email",
     "Hi Anders,\n\nfor the northern corridor planning report (NC-400, chapter 5) please run the exact long-line model: 400 kV at the receiving end, 600 MW at unity power factor, total per-phase R = 8 ohm, X = 95 ohm and shunt B = 0.0011 S. What voltage regulation (in %) does that give? Draft to Mikael by the 21st.\n\nBest,\nLinnea",
     "energy_long_line", {"Vr": "400 kV", "P": "600 MW", "pf": 1, "R": "8 ohm", "X": "95 ohm", "B": "0.0011 S"}, "regulation_pct"),
]

# ---------------------------------------------------------------- medium line
ANSWERABLE += [
    ("textbook",
     "A 110 kV three-phase line is represented by a nominal-pi circuit with total series impedance 10 + j35 ohm per phase and total shunt susceptance 0.0003 S per phase. It supplies 45 MW at 0.9 power factor lagging at 110 kV at the receiving end. Find the sending-end line voltage.",
     "energy_medium_line", {"Vr": "110 kV", "P": "45 MW", "pf": 0.9, "R": "10 ohm", "X": "35 ohm", "B": "0.0003 S", "pf_type": "lagging"}, "Vs"),
    ("phone",
     "nominal pi line, vr 66kv, load 20mw pf .8 lag, r 6ohm x 18ohm, b 0.2ms, sending end current?",
     "energy_medium_line", {"Vr": "66 kV", "P": "20 MW", "pf": 0.8, "R": "6 ohm", "X": "18 ohm", "B": "0.2 mS", "pf_type": "lagging"}, "Is"),
    ("given_find",
     "Given: medium-length line, nominal-pi model\n V_R = 220 kV, P = 120 MW, pf = 0.92 leading\n R = 12 ohm, X = 60 ohm, Y = j8e-4 S (total, per phase)\nFind: the voltage regulation in percent.",
     "energy_medium_line", {"Vr": "220 kV", "P": "120 MW", "pf": 0.92, "R": "12 ohm", "X": "60 ohm", "B": "8e-4 S", "pf_type": "leading"}, "regulation_pct"),
    ("email",
     "Hello Beatriz,\n\nwe are setting up the ABCD blocks for the Evora 150 kV line in the new simulation model (ticket SIM-882). Nominal pi, total R = 9 ohm, X = 48 ohm, B = 0.00035 S per phase; the receiving end is at 150 kV with a 70 MW load at 0.95 lagging. What is the magnitude of the A constant? Rui will plug it in on Monday.\n\nObrigado,\nMiguel",
     "energy_medium_line", {"Vr": "150 kV", "P": "70 MW", "pf": 0.95, "R": "9 ohm", "X": "48 ohm", "B": "0.00035 S", "pf_type": "lagging"}, "A_mag"),
]

# ---------------------------------------------------------------- Newton load flow
ANSWERABLE += [
    ("textbook",
     "A slack bus 1, held at 1.0 pu, supplies a load of 0.8 + j0.4 pu at bus 2 through a line with r = 0.02 pu and x = 0.1 pu (shunt admittance neglected). Using a Newton-Raphson load flow, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.1 0", "loads": "2 0.8 0.4", "V1": 1.0}, "V", 1),
    ("phone",
     "nr load flow 3 bus, slack bus1 at 1.02pu, lines 1-2 r.01 x.05, 2-3 r.02 x.08, 1-3 r.015 x.06 no charging, loads bus2 0.5+j0.2 bus3 0.6+j0.25 pu, total real losses?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0; 2 3 0.02 0.08 0; 1 3 0.015 0.06 0", "loads": "2 0.5 0.2; 3 0.6 0.25", "V1": 1.02}, "P_loss"),
    ("given_find",
     "Given:\n Bus 1: slack, |V1| = 1.0 pu\n Bus 2: PV generator, P = 0.5 pu, |V2| = 1.02 pu (no load)\n Bus 3: load 1.0 + j0.5 pu\n Lines (r, x, total b in pu): 1-2: 0.01, 0.1, 0.02; 2-3: 0.01, 0.1, 0.02; 1-3: 0.02, 0.2, 0\nFind: the reactive power output of the generator at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0.02; 2 3 0.01 0.1 0.02; 1 3 0.02 0.2 0", "loads": "3 1.0 0.5", "gens": "2 0.5 1.02", "V1": 1.0}, "Q_gen", 0),
    ("email",
     "Hi Lars,\n\nfor the island microgrid in the Faroe study (case F-3, version 2), please run an AC Newton-Raphson load flow: bus 1 is the slack at 1.0 pu; line 1-2 has r = 0.03, x = 0.12 and total charging b = 0.01 pu; line 2-3 has r = 0.04, x = 0.15, b = 0.01 pu. Loads are 0.3 + j0.1 pu at bus 2 and 0.4 + j0.15 pu at bus 3. How much real power must the slack bus supply? The diesel contractor asked for it by Friday.\n\nKind regards,\nBirgit",
     "energy_newton_load_flow", {"lines": "1 2 0.03 0.12 0.01; 2 3 0.04 0.15 0.01", "loads": "2 0.3 0.1; 3 0.4 0.15", "V1": 1.0}, "P_slack"),
]

# ---------------------------------------------------------------- parallel transformers
ANSWERABLE += [
    ("textbook",
     "Two transformers with equal voltage ratios operate in parallel on a common 400 V secondary. Transformer 1 is rated 800 kVA with a short-circuit voltage of 5% (resistive part 1.2%); transformer 2 is rated 500 kVA with a short-circuit voltage of 6% (resistive part 1.5%). They supply a load of 900 kW and 400 kvar. Find the apparent power delivered by transformer 1.",
     "energy_parallel_transformers", {"S1": "800 kVA", "vk1": 0.05, "vkr1": 0.012, "S2": "500 kVA", "vk2": 0.06, "vkr2": 0.015, "V_lv": "400 V", "P": "900 kW", "Q": "400 kvar"}, "S1_share"),
    ("phone",
     "2 xfmrs in parallel, 1000kva uk 6% ur 1% and 630kva uk 4.5% ur 1.1%, lv 415v, load 1.2mw + 0.5mvar, loading of the 630 in % of rating?",
     "energy_parallel_transformers", {"S1": "1000 kVA", "vk1": 0.06, "vkr1": 0.01, "S2": "630 kVA", "vk2": 0.045, "vkr2": 0.011, "V_lv": "415 V", "P": "1.2 MW", "Q": "0.5 Mvar"}, "share2_pct_of_rating"),
    ("given_find",
     "Given: T1: S1 = 2 MVA, u_k1 = 7%, u_r1 = 0.8%\n       T2: S2 = 1.6 MVA, u_k2 = 6.5%, u_r2 = 0.9%\n       common LV voltage 690 V, same ratios\n       load: P = 2.8 MW, Q = 1.2 Mvar\nFind: the reactive power supplied by T2.",
     "energy_parallel_transformers", {"S1": "2 MVA", "vk1": 0.07, "vkr1": 0.008, "S2": "1.6 MVA", "vk2": 0.065, "vkr2": 0.009, "V_lv": "690 V", "P": "2.8 MW", "Q": "1.2 Mvar"}, "Q2"),
    ("email",
     "Hi Greta,\n\nat the Linz plant substation (SS-3) we want to parallel the existing 1,250 kVA unit (vk 6%, vkr 1.0%) with a second-hand 800 kVA unit (vk 5.5%, vkr 1.3%), both 400 V secondary with matching ratios. For the planned load of 1,500 kW and 700 kvar, how much real power would the 1,250 kVA transformer carry? I'd like to discuss it at Thursday's jour fixe.\n\nLG,\nFlorian",
     "energy_parallel_transformers", {"S1": "1250 kVA", "vk1": 0.06, "vkr1": 0.01, "S2": "800 kVA", "vk2": 0.055, "vkr2": 0.013, "V_lv": "400 V", "P": "1500 kW", "Q": "700 kvar"}, "P1"),
]

# ---------------------------------------------------------------- per-unit change of base
ANSWERABLE += [
    ("textbook",
     "A generator rated 75 MVA, 13.8 kV has a subtransient reactance of 0.18 pu on its own rating and negligible resistance. Express this reactance in per unit on a system base of 100 MVA and 13.2 kV.",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.18, "S_old": "75 MVA", "V_old": "13.8 kV", "S_new": "100 MVA", "V_new": "13.2 kV"}, "X_pu_new"),
    ("phone",
     "xfmr z = 0.008+j0.09 pu on 40mva 115kv, convert to 100mva 110kv base, r in pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.008, "X_pu": 0.09, "S_old": "40 MVA", "V_old": "115 kV", "S_new": "100 MVA", "V_new": "110 kV"}, "R_pu_new"),
    ("given_find",
     "Given: Z = 0.01 + j0.12 pu on 250 MVA, 400 kV.\nNew base: 100 MVA, 380 kV.\nFind: |Z| in per unit on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.12, "S_old": "250 MVA", "V_old": "400 kV", "S_new": "100 MVA", "V_new": "380 kV"}, "Z_pu_new"),
    ("email",
     "Hi Ines,\n\nfor the short-circuit model of the Setubal mill (job SC-77) the large motor's nameplate gives 5 MVA at 6.6 kV with R = 0.02 pu and X = 0.2 pu. The study uses a 10 MVA, 6.9 kV base. What is the motor reactance in per unit on that base? The model review is on the 3rd.\n\nThanks,\nDuarte",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.2, "S_old": "5 MVA", "V_old": "6.6 kV", "S_new": "10 MVA", "V_new": "6.9 kV"}, "X_pu_new"),
]

# ---------------------------------------------------------------- per-unit impedance
ANSWERABLE += [
    ("textbook",
     "A 66 kV line has a per-phase series impedance of 4 + j18 ohm. On a three-phase base of 50 MVA and 66 kV, find the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": "4 ohm", "X": "18 ohm", "S_base": "50 MVA", "V_base": "66 kV"}, "X_pu"),
    ("phone",
     "base 100mva 33kv, cable 2.5+j6 ohm per phase, base current?",
     "energy_per_unit_impedance", {"R": "2.5 ohm", "X": "6 ohm", "S_base": "100 MVA", "V_base": "33 kV"}, "I_base"),
    ("given_find",
     "Given: Z = 12 + j45 ohm per phase; S_base = 200 MVA (3-phase); V_base = 220 kV (line-to-line).\nFind: the base impedance Z_base.",
     "energy_per_unit_impedance", {"R": "12 ohm", "X": "45 ohm", "S_base": "200 MVA", "V_base": "220 kV"}, "Z_base"),
    ("email",
     "Hello Aditya,\n\nthe 11 kV cable to the new chiller plant (cable schedule line 37) measures 0.8 + j0.6 ohm per phase. On our usual 10 MVA, 11 kV base, what is its per-unit resistance? Please add it to the impedance table before Ravi's review on the 14th.\n\nBest,\nMeera",
     "energy_per_unit_impedance", {"R": "0.8 ohm", "X": "0.6 ohm", "S_base": "10 MVA", "V_base": "11 kV"}, "R_pu"),
]

# ---------------------------------------------------------------- Peukert
ANSWERABLE += [
    ("textbook",
     "A lead-acid battery runs for 20 h when discharged at 5 A and for 4 h when discharged at 20 A. Using Peukert's law fitted to these two tests, estimate the run time at a discharge current of 12 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": "12 A"}, "runtime_h"),
    ("phone",
     "peukert fit from 3 tests: 2a gave 50hrs, 10a gave 8hrs, 25a gave 2.9hrs, new load 15a. peukert exponent k?",
     "energy_peukert", {"currents": [2, 10, 25], "times": [50, 8, 2.9], "I": "15 A"}, "k"),
    ("given_find",
     "Given: discharge tests I1 = 10 A -> t1 = 10 h; I2 = 50 A -> t2 = 1.6 h.\nFind: the capacity (Ah) delivered at a constant 30 A discharge, using Peukert's law.",
     "energy_peukert", {"currents": [10, 50], "times": [10, 1.6], "I": "30 A"}, "capacity_Ah"),
    ("email",
     "Hi Marek,\n\nthe traction batteries on the AGVs in hall B (fleet of 14) were bench tested last month: 8 h 30 min at 12 A and 2 h at 40 A. If the new route profile draws a steady 7 A, how many hours of run time should we expect according to Peukert? Zuzana wants to fix the charging schedule by Monday.\n\nThanks,\nOndrej",
     "energy_peukert", {"currents": [12, 40], "times": [8.5, 2], "I": "7 A"}, "runtime_h"),
]

# ---------------------------------------------------------------- POA Hay-Davies
ANSWERABLE += [
    ("textbook",
     "Using the Hay-Davies transposition model, find the total plane-of-array irradiance on a surface tilted 25 degrees and facing due south (surface azimuth 180 degrees), on day 120 of the year, when the solar zenith angle is 40 degrees, the solar azimuth is 165 degrees, DNI = 750 W/m^2, GHI = 680 W/m^2, DHI = 105 W/m^2 and the ground albedo is 0.2.",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 180, "zenith": 40, "azimuth": 165, "dni": "750 W/m^2", "ghi": "680 W/m^2", "dhi": "105 W/m^2", "albedo": 0.2, "n": 120}, "poa_global"),
    ("phone",
     "hay-davies, tilt 30 facing south (180), sun zenith 55 az 220, dni 600 ghi 464 dhi 120 w/m2, albedo 0.25, day 300 - sky diffuse on the plane?",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 55, "azimuth": 220, "dni": "600 W/m^2", "ghi": "464 W/m^2", "dhi": "120 W/m^2", "albedo": 0.25, "n": 300}, "poa_sky_diffuse"),
    ("given_find",
     "Given (Hay-Davies sky model):\n beta = 40 deg, surface azimuth = 170 deg\n theta_z = 35 deg, solar azimuth = 190 deg\n DNI = 820 W/m^2, GHI = 812 W/m^2, DHI = 140 W/m^2\n rho_g = 0.3, n = 60\nFind: the beam component of the plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 170, "zenith": 35, "azimuth": 190, "dni": "820 W/m^2", "ghi": "812 W/m^2", "dhi": "140 W/m^2", "albedo": 0.3, "n": 60}, "poa_direct"),
    ("email",
     "Hi Amelie,\n\nfor the Montpellier tracker comparison (internal ref. MTP-2, draft 4) I'd like the Hay-Davies numbers for one timestamp: fixed plane at 20 degrees tilt, azimuth 200 degrees; sun at zenith 30 degrees, azimuth 200 degrees; DNI 880, GHI 882 and DHI 120 W/m^2; albedo 0.18; day 185. What ground-reflected irradiance reaches the plane? I'm out from the 10th, so before then if possible.\n\nMerci,\nJulien",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 200, "zenith": 30, "azimuth": 200, "dni": "880 W/m^2", "ghi": "882 W/m^2", "dhi": "120 W/m^2", "albedo": 0.18, "n": 185}, "poa_ground_diffuse"),
]

# ---------------------------------------------------------------- POA isotropic
ANSWERABLE += [
    ("textbook",
     "Using the isotropic sky model, compute the total plane-of-array irradiance on a collector tilted 45 degrees facing due south (azimuth 180 degrees) when the solar zenith angle is 50 degrees, the solar azimuth is 200 degrees, DNI is 500 W/m^2, GHI is 431 W/m^2, DHI is 110 W/m^2 and the ground reflectance is 0.2.",
     "energy_poa_isotropic", {"tilt": 45, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": "500 W/m^2", "ghi": "431 W/m^2", "dhi": "110 W/m^2", "albedo": 0.2}, "poa_global"),
    ("phone",
     "isotropic sky, tilt 10 facing 180, sun zen 25 az 160, dni 850 ghi 900 dhi 130, albedo 0.2 - total poa?",
     "energy_poa_isotropic", {"tilt": 10, "surface_azimuth": 180, "zenith": 25, "azimuth": 160, "dni": "850 W/m^2", "ghi": "900 W/m^2", "dhi": "130 W/m^2", "albedo": 0.2}, "poa_global"),
    ("given_find",
     "Given: isotropic diffuse model\n tilt = 60 deg, surface azimuth = 180 deg\n zenith = 60 deg, sun azimuth = 240 deg\n DNI = 400 W/m^2, GHI = 300 W/m^2, DHI = 100 W/m^2\n albedo = 0.5 (fresh snow)\nFind: the ground-reflected irradiance on the tilted plane.",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 60, "azimuth": 240, "dni": "400 W/m^2", "ghi": "300 W/m^2", "dhi": "100 W/m^2", "albedo": 0.5}, "poa_ground_diffuse"),
    ("email",
     "Dear Henrik,\n\nthe BIPV facade on the Orestad office block (contract BIPV-12) is vertical and faces south-east, azimuth 135 degrees. For the design hour the sun is at zenith 45 degrees and azimuth 120 degrees, with DNI 700, GHI 605 and DHI 110 W/m^2 and an albedo of 0.2. With the simple isotropic sky assumption, how much sky-diffuse irradiance falls on the facade? The architect meeting is on 27 January.\n\nBest regards,\nNiels",
     "energy_poa_isotropic", {"tilt": 90, "surface_azimuth": 135, "zenith": 45, "azimuth": 120, "dni": "700 W/m^2", "ghi": "605 W/m^2", "dhi": "110 W/m^2", "albedo": 0.2}, "poa_sky_diffuse"),
]

# ---------------------------------------------------------------- POA Klucher
ANSWERABLE += [
    ("textbook",
     "Using the Klucher anisotropic sky model, calculate the total irradiance on a plane tilted 35 degrees facing south (azimuth 180 degrees) when the solar zenith is 45 degrees, the solar azimuth is 150 degrees, DNI = 650 W/m^2, GHI = 580 W/m^2, DHI = 120 W/m^2 and the albedo is 0.2.",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 180, "zenith": 45, "azimuth": 150, "dni": "650 W/m^2", "ghi": "580 W/m^2", "dhi": "120 W/m^2", "albedo": 0.2}, "poa_global"),
    ("phone",
     "klucher model, tilt 25 facing east (az 90), sun zen 60 az 100, dni 500 ghi 400 dhi 150, alb 0.15, sky diffuse on panel?",
     "energy_poa_klucher", {"tilt": 25, "surface_azimuth": 90, "zenith": 60, "azimuth": 100, "dni": "500 W/m^2", "ghi": "400 W/m^2", "dhi": "150 W/m^2", "albedo": 0.15}, "poa_sky_diffuse"),
    ("given_find",
     "Given: beta = 15 deg, gamma = 180 deg; theta_z = 20 deg, gamma_s = 180 deg;\nG_bn = 900 W/m^2, G_h = 966 W/m^2, G_dh = 120 W/m^2; rho = 0.25.\nDetermine: the total plane-of-array irradiance by the Klucher model.",
     "energy_poa_klucher", {"tilt": 15, "surface_azimuth": 180, "zenith": 20, "azimuth": 180, "dni": "900 W/m^2", "ghi": "966 W/m^2", "dhi": "120 W/m^2", "albedo": 0.25}, "poa_global"),
    ("email",
     "Hello Ms. Russo,\n\nwe are reconciling the Klucher-based simulation for the Bari warehouse roof (offer 2024/311). The modules are tilted 30 degrees with azimuth 210 degrees; at the hour in question the sun was at zenith 50 degrees and azimuth 230 degrees, DNI 550 W/m^2, GHI 489 W/m^2, DHI 135 W/m^2, albedo 0.2. What direct (beam) irradiance reaches the module plane? Please reply by 16 May.\n\nCordiali saluti,\nDario",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 210, "zenith": 50, "azimuth": 230, "dni": "550 W/m^2", "ghi": "489 W/m^2", "dhi": "135 W/m^2", "albedo": 0.2}, "poa_direct"),
]

# ---------------------------------------------------------------- POA Perez
ANSWERABLE += [
    ("textbook",
     "Using the Perez (1990) anisotropic sky model, compute the total plane-of-array irradiance for a surface tilted 30 degrees facing south (azimuth 180 degrees) on day 80 of the year, with the sun at zenith 45 degrees and azimuth 170 degrees, DNI = 700 W/m^2, GHI = 620 W/m^2, DHI = 125 W/m^2 and albedo 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 45, "azimuth": 170, "dni": "700 W/m^2", "ghi": "620 W/m^2", "dhi": "125 W/m^2", "albedo": 0.2, "n": 80}, "poa_global"),
    ("phone",
     "perez model: tilt 20 az 180, sun zen 35 az 200, dni 780 ghi 789 dhi 150, alb 0.2, day 150. sky diffuse poa?",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 180, "zenith": 35, "azimuth": 200, "dni": "780 W/m^2", "ghi": "789 W/m^2", "dhi": "150 W/m^2", "albedo": 0.2, "n": 150}, "poa_sky_diffuse"),
    ("given_find",
     "Given:\n surface: tilt 50 deg, azimuth 180 deg\n sun: zenith 65 deg, azimuth 150 deg\n DNI = 450 W/m^2; GHI = 290 W/m^2; DHI = 100 W/m^2\n albedo = 0.6; day of year n = 20\nFind: POA global irradiance using the Perez model.",
     "energy_poa_perez", {"tilt": 50, "surface_azimuth": 180, "zenith": 65, "azimuth": 150, "dni": "450 W/m^2", "ghi": "290 W/m^2", "dhi": "100 W/m^2", "albedo": 0.6, "n": 20}, "poa_global"),
    ("email",
     "Hi Kofi,\n\nthe bankability report for the Tamale plant (client review on the 18th) uses Perez transposition. For the check hour on day 210: modules at 25 degrees tilt, azimuth 160 degrees; sun at zenith 30 degrees, azimuth 140 degrees; DNI 820, GHI 830, DHI 120 W/m^2; albedo 0.22. What angle of incidence does the beam make with the modules at that hour? Ama has the rest of the table.\n\nBest,\nYaw",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 160, "zenith": 30, "azimuth": 140, "dni": "820 W/m^2", "ghi": "830 W/m^2", "dhi": "120 W/m^2", "albedo": 0.22, "n": 210}, "aoi_deg"),
]

# ---------------------------------------------------------------- POA Reindl
ANSWERABLE += [
    ("textbook",
     "Using the Reindl transposition model, determine the total irradiance on a south-facing (azimuth 180 degrees) surface tilted 28 degrees on day 110 of the year, when the solar zenith angle is 38 degrees, the solar azimuth is 190 degrees, DNI = 720 W/m^2, GHI = 677 W/m^2, DHI = 110 W/m^2 and the albedo is 0.2.",
     "energy_poa_reindl", {"tilt": 28, "surface_azimuth": 180, "zenith": 38, "azimuth": 190, "dni": "720 W/m^2", "ghi": "677 W/m^2", "dhi": "110 W/m^2", "albedo": 0.2, "n": 110}, "poa_global"),
    ("phone",
     "reindl: tilt 35 az 180, zen 58 az 230, dni 480 ghi 394 dhi 140, albedo .2, day 280, sky diffuse on plane?",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 180, "zenith": 58, "azimuth": 230, "dni": "480 W/m^2", "ghi": "394 W/m^2", "dhi": "140 W/m^2", "albedo": 0.2, "n": 280}, "poa_sky_diffuse"),
    ("given_find",
     "Given: Reindl model; tilt = 45 deg; surface azimuth = 180 deg; zenith = 70 deg; solar azimuth = 180 deg; DNI = 350 W/m^2; GHI = 200 W/m^2; DHI = 80 W/m^2; ground albedo = 0.7; n = 10.\nFind: total POA irradiance.",
     "energy_poa_reindl", {"tilt": 45, "surface_azimuth": 180, "zenith": 70, "azimuth": 180, "dni": "350 W/m^2", "ghi": "200 W/m^2", "dhi": "80 W/m^2", "albedo": 0.7, "n": 10}, "poa_global"),
    ("email",
     "Good afternoon Dr. Schmidt,\n\nfor the reviewer's comment 3.2 on our paper (manuscript SE-D-24-01877) we need one more Reindl example: an array at 18 degrees tilt with azimuth 250 degrees, sun at zenith 42 degrees and azimuth 260 degrees, DNI 640, GHI 601 and DHI 125 W/m^2, albedo 0.2, day 230. What total plane-of-array irradiance does Reindl give? The resubmission deadline is 1 August.\n\nKind regards,\nPaula",
     "energy_poa_reindl", {"tilt": 18, "surface_azimuth": 250, "zenith": 42, "azimuth": 260, "dni": "640 W/m^2", "ghi": "601 W/m^2", "dhi": "125 W/m^2", "albedo": 0.2, "n": 230}, "poa_global"),
]

# ---------------------------------------------------------------- power angle
ANSWERABLE += [
    ("textbook",
     "A generator whose terminal line voltage is 22 kV is connected to an infinite bus of 21 kV through a lossless transfer reactance of 1.2 ohm per phase. If it transfers 200 MW, find the power angle between the two voltages.",
     "energy_power_angle", {"V1": "21 kV", "V2": "22 kV", "X": "1.2 ohm", "P": "200 MW"}, "delta_deg"),
    ("phone",
     "gen end 138kv, inf bus 132kv, x 45ohm/ph, sending 250mw, steady state stability limit?",
     "energy_power_angle", {"V1": "132 kV", "V2": "138 kV", "X": "45 ohm", "P": "250 MW"}, "Pmax"),
    ("given_find",
     "Given: sending-end (generator) voltage V_S = 230 kV; infinite-bus voltage V_R = 220 kV; X = 80 ohm per phase (lossless); P = 400 MW.\nFind: the reactive power arriving at the infinite bus.",
     "energy_power_angle", {"V1": "220 kV", "V2": "230 kV", "X": "80 ohm", "P": "400 MW"}, "Q_received"),
    ("email",
     "Hi Gabriel,\n\nfor the steady-state stability chapter of the interconnection study (IC-2025-07, rev A) take the generator bus at 400 kV feeding the 390 kV infinite bus through 120 ohm per phase, transferring 900 MW. What stability margin, in percent, does that leave? Comments to Lucia by Friday please.\n\nRegards,\nMateus",
     "energy_power_angle", {"V1": "390 kV", "V2": "400 kV", "X": "120 ohm", "P": "900 MW"}, "margin_pct"),
]

# ---------------------------------------------------------------- power curve output
ANSWERABLE += [
    ("textbook",
     "A wind turbine's power curve is tabulated as: 3 m/s 0 kW, 5 m/s 200 kW, 7 m/s 650 kW, 9 m/s 1300 kW, 11 m/s 1900 kW, 13 m/s 2100 kW and 25 m/s 2100 kW. Using linear interpolation, find the turbine output in kW at a hub-height wind speed of 8.2 m/s.",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 200, 650, 1300, 1900, 2100, 2100], "v": "8.2 m/s"}, "P_kW"),
    ("phone",
     "power curve 4m/s 0kw, 6m/s 120kw, 10m/s 700kw, 14m/s 1500kw, 25m/s 1500kw. output at 11.5m/s?",
     "energy_power_curve_output", {"speeds": [4, 6, 10, 14, 25], "powers": [0, 120, 700, 1500, 1500], "v": "11.5 m/s"}, "P"),
    ("given_find",
     "Given: power curve (v in m/s : P in kW) = 3:0, 6:300, 9:900, 12:1650, 15:2000, 25:2000; hub wind speed v = 13.4 m/s.\nFind: turbine power output (linear interpolation).",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 15, 25], "powers": [0, 300, 900, 1650, 2000, 2000], "v": "13.4 m/s"}, "P"),
    ("email",
     "Hi Fiona,\n\nthe farm on Inishmore (customer no. 40921) has a small turbine with this power curve: 2.5 m/s 0 kW, 4 m/s 1.2 kW, 6 m/s 4.5 kW, 8 m/s 9 kW, 10 m/s 12 kW, 20 m/s 12 kW. Their anemometer averaged 5.5 m/s at hub height last week. What output in kW would the curve give at that speed? I'm visiting them on the 2nd.\n\nCheers,\nPadraig",
     "energy_power_curve_output", {"speeds": [2.5, 4, 6, 8, 10, 20], "powers": [0, 1.2, 4.5, 9, 12, 12], "v": "5.5 m/s"}, "P_kW"),
]

# ---------------------------------------------------------------- power curve density corrected
ANSWERABLE += [
    ("textbook",
     "A turbine's power curve, measured at the standard air density of 1.225 kg/m^3, is: 3 m/s 0 kW, 5 m/s 180 kW, 8 m/s 750 kW, 11 m/s 1600 kW, 14 m/s 2000 kW and 25 m/s 2000 kW. At a high-altitude site where the hub-height air density is 1.05 kg/m^3, estimate the output in kW at 9 m/s using the IEC density correction of the curve.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 180, 750, 1600, 2000, 2000], "v": "9 m/s", "rho": "1.05 kg/m^3"}, "P_kW"),
    ("phone",
     "density corrected power curve, speeds 4 6 8 10 12 25 m/s, powers 0 150 480 950 1500 1500 kw, hub wind 7.5m/s, air density 1.30kg/m3, output?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 150, 480, 950, 1500, 1500], "v": "7.5 m/s", "rho": "1.30 kg/m^3"}, "P"),
    ("given_find",
     "Given:\n reference power curve at 1.225 kg/m^3: v = [3, 6, 9, 12, 15, 25] m/s, P = [0, 250, 900, 1800, 2300, 2300] kW\n site air density rho = 1.12 kg/m^3\n hub wind speed v = 10.5 m/s\nFind: the density-corrected power output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 15, 25], "powers": [0, 250, 900, 1800, 2300, 2300], "v": "10.5 m/s", "rho": "1.12 kg/m^3"}, "P_kW"),
    ("email",
     "Hola Javier,\n\nfor the La Muela repowering case (file LM-RP-03) the OEM's curve at 1.225 kg/m^3 is 3, 5, 7, 9, 11, 13, 25 m/s against 0, 120, 480, 1100, 1900, 2500, 2500 kW. The site's mean hub-height density is 1.16 kg/m^3. What output should we use at 8 m/s after correcting the curve for density? Carmen needs it for the yield spreadsheet on Monday.\n\nUn saludo,\nLucia",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 120, 480, 1100, 1900, 2500, 2500], "v": "8 m/s", "rho": "1.16 kg/m^3"}, "P"),
]

# ---------------------------------------------------------------- PV array output
ANSWERABLE += [
    ("textbook",
     "A 25 kW (STC) photovoltaic array uses modules with a NOCT of 46 degC and a power temperature coefficient of -0.38 %/K. Estimate the DC output of the array when the plane-of-array irradiance is 900 W/m^2 and the ambient temperature is 30 degC.",
     "energy_pv_array_output", {"poa": "900 W/m^2", "T_air": "30 degC", "noct": "46 degC", "pdc0": "25 kW", "gamma": -0.0038}, "pdc"),
    ("phone",
     "6.6kw array, noct 45c, gamma -0.35%/k, poa 700w/m2, amb 12c, cell temp?",
     "energy_pv_array_output", {"poa": "700 W/m^2", "T_air": "12 degC", "noct": "45 degC", "pdc0": "6.6 kW", "gamma": -0.0035}, "T_cell_C"),
    ("given_find",
     "Given: P_dc0 = 100 kW; NOCT = 43 degC; gamma = -0.29 %/degC; G_POA = 1050 W/m^2; T_amb = 38 degC.\nFind: the temperature derating factor applied to the array output.",
     "energy_pv_array_output", {"poa": "1050 W/m^2", "T_air": "38 degC", "noct": "43 degC", "pdc0": "100 kW", "gamma": -0.0029}, "derate"),
    ("email",
     "Hi Sipho,\n\nthe client at the Polokwane clinic (site code PLK-04) is asking why their 12 kW array only showed about 8 kW at noon on Tuesday. Conditions were 850 W/m^2 in-plane and 33 degC ambient; the modules have NOCT 47 degC and a temperature coefficient of -0.40 %/degC. What DC output would the NOCT-based estimate give? I'll forward it to Thandi afterwards.\n\nRegards,\nLerato",
     "energy_pv_array_output", {"poa": "850 W/m^2", "T_air": "33 degC", "noct": "47 degC", "pdc0": "12 kW", "gamma": -0.004}, "pdc"),
]

# ---------------------------------------------------------------- PV module at conditions
ANSWERABLE += [
    ("textbook",
     "A PV module is described by the single-diode reference parameters IL_ref = 9.5 A, I0_ref = 8e-11 A, Rs = 0.28 ohm, Rsh_ref = 450 ohm and a_ref = 1.85 V at 1000 W/m^2 and 25 degC, with a short-circuit current temperature coefficient of 0.0042 A/K. Using the De Soto model, find the maximum power of the module at 750 W/m^2 and a cell temperature of 40 degC.",
     "energy_pv_module_at_conditions", {"G": "750 W/m^2", "T_cell": "40 degC", "alpha_sc": 0.0042, "a_ref": "1.85 V", "IL_ref": "9.5 A", "I0_ref": "8e-11 A", "Rsh_ref": "450 ohm", "Rs": "0.28 ohm"}, "Pmp"),
    ("phone",
     "module il_ref 10.2a, i0_ref 1e-10a, rs 0.3ohm, rsh_ref 380ohm, a_ref 1.95v, alpha_sc 0.0045a/k. voc at 1000w/m2 and cell 65c?",
     "energy_pv_module_at_conditions", {"G": "1000 W/m^2", "T_cell": "65 degC", "alpha_sc": 0.0045, "a_ref": "1.95 V", "IL_ref": "10.2 A", "I0_ref": "1e-10 A", "Rsh_ref": "380 ohm", "Rs": "0.3 ohm"}, "Voc"),
    ("given_find",
     "Given (De Soto, reference 1000 W/m^2 / 25 degC):\n I_L,ref = 8.8 A; I_0,ref = 4e-11 A; R_s = 0.22 ohm; R_sh,ref = 520 ohm; a_ref = 1.7 V; alpha_Isc = 0.0038 A/K\nOperating point: G = 300 W/m^2, T_c = 20 degC\nFind: the fill factor.",
     "energy_pv_module_at_conditions", {"G": "300 W/m^2", "T_cell": "20 degC", "alpha_sc": 0.0038, "a_ref": "1.7 V", "IL_ref": "8.8 A", "I0_ref": "4e-11 A", "Rsh_ref": "520 ohm", "Rs": "0.22 ohm"}, "FF"),
    ("email",
     "Dear Chen,\n\nfor the string sizing of the Ningxia extension (phase 2, 48 MW) we use the module's CEC parameters: IL_ref 13.9 A, I0_ref 2e-11 A, Rs 0.18 ohm, Rsh_ref 700 ohm, a_ref 2.0 V, alpha_sc 0.0055 A/K. At the design condition of 900 W/m^2 and 55 degC cell temperature, what is the module voltage at the maximum power point? The inverter vendor meeting is on 10 October.\n\nBest regards,\nLi Na",
     "energy_pv_module_at_conditions", {"G": "900 W/m^2", "T_cell": "55 degC", "alpha_sc": 0.0055, "a_ref": "2.0 V", "IL_ref": "13.9 A", "I0_ref": "2e-11 A", "Rsh_ref": "700 ohm", "Rs": "0.18 ohm"}, "Vmp"),
]

# ---------------------------------------------------------------- PVWatts DC
ANSWERABLE += [
    ("textbook",
     "Using the PVWatts DC model, compute the DC power of a 7.2 kW array with a temperature coefficient of -0.37 %/degC when the effective irradiance on the cells is 650 W/m^2 and the cell temperature is 42 degC.",
     "energy_pvwatts_dc", {"G_eff": "650 W/m^2", "T_cell": "42 degC", "pdc0": "7.2 kW", "gamma": -0.0037}, "pdc"),
    ("phone",
     "pvwatts dc, 250kw array, gamma -0.34%/c, eff irradiance 920w/m2, cell 58c, dc kw?",
     "energy_pvwatts_dc", {"G_eff": "920 W/m^2", "T_cell": "58 degC", "pdc0": "250 kW", "gamma": -0.0034}, "pdc_kW"),
    ("given_find",
     "Given: P_dc0 = 3.5 kW; gamma_pdc = -0.0045 1/K; G_eff = 1000 W/m^2; T_cell = 10 degC.\nFind: P_dc (PVWatts).",
     "energy_pvwatts_dc", {"G_eff": "1000 W/m^2", "T_cell": "10 degC", "pdc0": "3.5 kW", "gamma": -0.0045}, "pdc"),
    ("email",
     "Hi Erin,\n\nthe monitoring portal for the Boise school (system ID 2217) flagged low output on 3 March. At that timestamp the effective irradiance was 480 W/m^2 and the back-of-module sensor suggested 22 degC cell temperature. With the 45 kW nameplate and -0.35 %/degC coefficient, what DC power in kW would PVWatts expect? Ben will compare it with the inverter log.\n\nThanks,\nMolly",
     "energy_pvwatts_dc", {"G_eff": "480 W/m^2", "T_cell": "22 degC", "pdc0": "45 kW", "gamma": -0.0035}, "pdc_kW"),
]

# ---------------------------------------------------------------- PVWatts inverter
ANSWERABLE += [
    ("textbook",
     "An inverter with a DC input rating of 10 kW, a nominal efficiency of 0.96 and the default PVWatts reference efficiency receives 3.5 kW of DC power. Using the PVWatts inverter model, find the AC output power.",
     "energy_pvwatts_inverter", {"pdc": "3.5 kW", "pdc0": "10 kW", "eta_nom": 0.96}, "pac"),
    ("phone",
     "pvwatts inverter, dc rating 50kw, dc in 6kw, default eff, conversion efficiency at that load?",
     "energy_pvwatts_inverter", {"pdc": "6 kW", "pdc0": "50 kW"}, "efficiency"),
    ("given_find",
     "Given: P_dc = 82 kW; P_dc0 = 100 kW; eta_nom = 0.975; eta_ref = 0.9637.\nFind: P_ac (PVWatts inverter model).",
     "energy_pvwatts_inverter", {"pdc": "82 kW", "pdc0": "100 kW", "eta_nom": 0.975, "eta_ref": 0.9637}, "pac"),
    ("email",
     "Hello Rania,\n\nfor the Aqaba carport (PO 19-882) each string inverter has a 20 kW DC rating and 97% nominal efficiency. On a hazy morning it sees 2.4 kW of DC input. What conversion efficiency does the PVWatts inverter curve give there? It matters for the low-light argument in Omar's memo due on Sunday.\n\nBest,\nKhaled",
     "energy_pvwatts_inverter", {"pdc": "2.4 kW", "pdc0": "20 kW", "eta_nom": 0.97}, "efficiency"),
]

# ---------------------------------------------------------------- PVWatts losses
ANSWERABLE += [
    ("textbook",
     "A PV system is assessed with the PVWatts loss categories at their default values, except that soiling is 4% and there is no shading loss. Compute the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.04, "shading": 0}, "total_loss_pct"),
    ("phone",
     "pvwatts losses: soiling 3, shading 1, snow 2, mismatch 2, wiring 2, connections 0.5, lid 1.5, nameplate 1, age 5, availability 3 (all %). total loss %?",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.01, "snow": 0.02, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.05, "availability": 0.03}, "total_loss_pct"),
    ("given_find",
     "Given: soiling = 5 %, shading = 2 %, snow = 0 %, mismatch = 1.5 %, wiring = 1 %, connections = 0.5 %, LID = 2 %, nameplate = 1 %, age = 3 %, availability = 1 %.\nFind: the overall performance factor (product of (1 - loss)).",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.02, "snow": 0, "mismatch": 0.015, "wiring": 0.01, "connections": 0.005, "lid": 0.02, "nameplate_rating": 0.01, "age": 0.03, "availability": 0.01}, "performance_factor"),
    ("email",
     "Hi Tom,\n\nfor the Vermont community solar bid (RFP 2025-SOL-06, due 30 April) please keep all PVWatts losses at their defaults but raise snow to 6% and availability to 1%. What total loss does that come to, expressed as a fraction? Our financial model takes it as a decimal.\n\nThanks,\nRachel",
     "energy_pvwatts_losses", {"snow": 0.06, "availability": 0.01}, "total_loss"),
]

# ---------------------------------------------------------------- short line
ANSWERABLE += [
    ("textbook",
     "A short three-phase line with a per-phase resistance of 2.5 ohm and reactance of 6 ohm supplies a balanced load of 8 MW at 0.85 power factor lagging at a receiving-end line voltage of 33 kV. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": "33 kV", "P": "8 MW", "pf": 0.85, "R": "2.5 ohm", "X": "6 ohm", "pf_type": "lagging"}, "Vs"),
    ("phone",
     "short line 11kv recv end, 3mw pf 0.9 lag, r 1.2ohm x 2.1ohm per ph, regulation %?",
     "energy_short_line", {"Vr": "11 kV", "P": "3 MW", "pf": 0.9, "R": "1.2 ohm", "X": "2.1 ohm", "pf_type": "lagging"}, "regulation_pct"),
    ("given_find",
     "Given: short line; V_R = 22 kV (line); P_R = 5 MW at pf 0.8 leading; R = 3 ohm/phase; X = 4.5 ohm/phase.\nFind: the transmission efficiency.",
     "energy_short_line", {"Vr": "22 kV", "P": "5 MW", "pf": 0.8, "R": "3 ohm", "X": "4.5 ohm", "pf_type": "leading"}, "efficiency_pct"),
    ("email",
     "Dear Hamid,\n\nthe 20 kV overhead spur to the Kerman pumping station (drawing E-204, 14 km) has a total of 5.6 ohm resistance and 5.2 ohm reactance per phase. The station draws 2.5 MW at 0.88 power factor lagging with 20 kV at the pumps. What are the line losses in the spur? Mr. Rostami wants the figure for the energy audit due on the 12th.\n\nBest regards,\nNasrin",
     "energy_short_line", {"Vr": "20 kV", "P": "2.5 MW", "pf": 0.88, "R": "5.6 ohm", "X": "5.2 ohm", "pf_type": "lagging"}, "losses"),
]

# ---------------------------------------------------------------- single diode current
ANSWERABLE += [
    ("textbook",
     "A PV module is modelled by the single-diode equation with photocurrent 8.7 A, saturation current 3e-10 A, series resistance 0.32 ohm, shunt resistance 320 ohm and modified ideality factor nNsVth = 1.75 V. Find the terminal current when the module voltage is 28 V.",
     "energy_single_diode_current", {"V": "28 V", "IL": "8.7 A", "I0": "3e-10 A", "Rs": "0.32 ohm", "Rsh": "320 ohm", "nNsVth": "1.75 V"}, "I"),
    ("phone",
     "single diode: il 10.5a, i0 6e-11a, rs 0.25ohm, rsh 600ohm, nnsvth 2.0v, at 36v how much power?",
     "energy_single_diode_current", {"V": "36 V", "IL": "10.5 A", "I0": "6e-11 A", "Rs": "0.25 ohm", "Rsh": "600 ohm", "nNsVth": "2.0 V"}, "P"),
    ("given_find",
     "Given: I_L = 5.2 A; I_0 = 1e-9 A; R_s = 0.5 ohm; R_sh = 250 ohm; n*Ns*Vth = 1.6 V; V = 25 V.\nFind: the terminal current I.",
     "energy_single_diode_current", {"V": "25 V", "IL": "5.2 A", "I0": "1e-9 A", "Rs": "0.5 ohm", "Rsh": "250 ohm", "nNsVth": "1.6 V"}, "I"),
    ("email",
     "Hi Jakob,\n\nduring the IV tracer session on panel 17 (string B, row 4) we held the module at 31.5 V. Our fitted single-diode parameters are IL = 9.1 A, I0 = 2.5e-10 A, Rs = 0.35 ohm, Rsh = 410 ohm and nNsVth = 1.82 V. What current should the model predict at that voltage? Report due to Frau Berger on Wednesday.\n\nBeste Gruesse,\nMaximilian",
     "energy_single_diode_current", {"V": "31.5 V", "IL": "9.1 A", "I0": "2.5e-10 A", "Rs": "0.35 ohm", "Rsh": "410 ohm", "nNsVth": "1.82 V"}, "I"),
]

# ---------------------------------------------------------------- single diode MPP
ANSWERABLE += [
    ("textbook",
     "For a PV module with single-diode parameters IL = 9.8 A, I0 = 1.2e-10 A, Rs = 0.27 ohm, Rsh = 480 ohm and nNsVth = 1.92 V, determine the maximum power point power.",
     "energy_single_diode_mpp", {"IL": "9.8 A", "I0": "1.2e-10 A", "Rs": "0.27 ohm", "Rsh": "480 ohm", "nNsVth": "1.92 V"}, "Pmp"),
    ("phone",
     "single diode il 7.9a i0 4e-10a rs 0.4ohm rsh 300ohm nnsvth 1.7v, open circuit voltage?",
     "energy_single_diode_mpp", {"IL": "7.9 A", "I0": "4e-10 A", "Rs": "0.4 ohm", "Rsh": "300 ohm", "nNsVth": "1.7 V"}, "Voc"),
    ("given_find",
     "Given: I_L = 11.2 A, I_0 = 3e-11 A, R_s = 0.2 ohm, R_sh = 650 ohm, a = nNsVth = 2.1 V.\nFind: I_mp, the current at the maximum power point.",
     "energy_single_diode_mpp", {"IL": "11.2 A", "I0": "3e-11 A", "Rs": "0.2 ohm", "Rsh": "650 ohm", "nNsVth": "2.1 V"}, "Imp"),
    ("email",
     "Hello Anika,\n\nas a sanity check on the degraded modules returned from the Dhaka site (RMA 55-310), the refit gives IL = 8.3 A, I0 = 9e-10 A, Rs = 0.6 ohm, Rsh = 150 ohm and nNsVth = 1.78 V. What fill factor do these parameters correspond to? The warranty claim must be filed by the 28th.\n\nBest,\nRahim",
     "energy_single_diode_mpp", {"IL": "8.3 A", "I0": "9e-10 A", "Rs": "0.6 ohm", "Rsh": "150 ohm", "nNsVth": "1.78 V"}, "FF"),
]

# ---------------------------------------------------------------- single diode voltage
ANSWERABLE += [
    ("textbook",
     "A PV module has single-diode parameters IL = 9.4 A, I0 = 1.8e-10 A, Rs = 0.3 ohm, Rsh = 360 ohm and nNsVth = 1.86 V. Find the terminal voltage at which the module delivers a current of 8.5 A.",
     "energy_single_diode_voltage", {"I": "8.5 A", "IL": "9.4 A", "I0": "1.8e-10 A", "Rs": "0.3 ohm", "Rsh": "360 ohm", "nNsVth": "1.86 V"}, "V"),
    ("phone",
     "single diode il 6.1a, i0 2e-10a, rs 0.45ohm, rsh 220ohm, nnsvth 1.65v, module pushing 5a - power out?",
     "energy_single_diode_voltage", {"I": "5 A", "IL": "6.1 A", "I0": "2e-10 A", "Rs": "0.45 ohm", "Rsh": "220 ohm", "nNsVth": "1.65 V"}, "P"),
    ("given_find",
     "Given: I = 3.0 A; I_L = 10.0 A; I_0 = 5e-11 A; R_s = 0.25 ohm; R_sh = 500 ohm; nNsVth = 1.95 V.\nFind: the module voltage V.",
     "energy_single_diode_voltage", {"I": "3.0 A", "IL": "10.0 A", "I0": "5e-11 A", "Rs": "0.25 ohm", "Rsh": "500 ohm", "nNsVth": "1.95 V"}, "V"),
    ("email",
     "Hi Pablo,\n\nthe charge controller on the Atacama weather station (unit WS-09) is current-limited to 4.2 A. With the panel's single-diode parameters IL = 5.5 A, I0 = 7e-11 A, Rs = 0.38 ohm, Rsh = 280 ohm and nNsVth = 1.58 V, at what voltage will the panel sit when delivering 4.2 A? Next maintenance trip is on the 22nd.\n\nSaludos,\nCamila",
     "energy_single_diode_voltage", {"I": "4.2 A", "IL": "5.5 A", "I0": "7e-11 A", "Rs": "0.38 ohm", "Rsh": "280 ohm", "nNsVth": "1.58 V"}, "V"),
]

# ---------------------------------------------------------------- SLG fault
ANSWERABLE += [
    ("textbook",
     "A bolted single line-to-ground fault occurs on phase a at a bus whose sequence reactances are X1 = 0.12 pu, X2 = 0.14 pu and X0 = 0.08 pu. With a prefault voltage of 1.0 pu, find the fault current magnitude.",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08}, "Ia"),
    ("phone",
     "slg fault ph a, x1 .25 x2 .25 x0 .6 pu, rf 0.05pu, healthy phase b voltage in pu?",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.6, "Rf": 0.05}, "Vb"),
    ("given_find",
     "Given: single line-to-ground fault on phase a\n X1 = 0.1 pu, X2 = 0.1 pu, X0 = 0.05 pu\n fault reactance Xf = 0.02 pu\n Vf = 1.02 pu\nFind: the zero-sequence current |I0|.",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.05, "Xf": 0.02, "Vf": 1.02}, "I0"),
    ("email",
     "Hello Kwame,\n\nfor the earthing study at the Tema 33 kV switchboard (report ES-33-02, rev 1) the sequence reactances at the board are X1 = 0.3 pu, X2 = 0.3 pu and X0 = 0.15 pu. For a solid phase-a-to-earth fault at 1.0 pu prefault voltage, what earth (neutral) current flows in per unit? The consultant, Mrs. Owusu, visits on the 6th.\n\nRegards,\nEsi",
     "energy_slg_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.15}, "In"),
]

# ---------------------------------------------------------------- solar declination
ANSWERABLE += [
    ("textbook",
     "Using Cooper's equation, calculate the solar declination on day 300 of the year.",
     "energy_solar_declination", {"n": 300, "method": "cooper"}, "declination_deg"),
    ("phone",
     "declination day 20, spencer series, in radians?",
     "energy_solar_declination", {"n": 20, "method": "spencer"}, "declination_rad"),
    ("given_find",
     "Given: n = 235 (23 August); Cooper (1969) formula.\nFind: the declination delta in degrees.",
     "energy_solar_declination", {"n": 235, "method": "cooper"}, "declination_deg"),
    ("email",
     "Hi Sven,\n\nfor the shading mask on the Uppsala greenhouse (project GH-5) I need the solar declination on day 130 of the year, computed with Spencer's Fourier series, in degrees. Nothing else for now; the glazing order goes out on the 9th.\n\nTack,\nElin",
     "energy_solar_declination", {"n": 130, "method": "spencer"}, "declination_deg"),
]

# ---------------------------------------------------------------- solar position
ANSWERABLE += [
    ("textbook",
     "Determine the solar elevation angle at 10:30 local standard time on day 100 of the year in Madrid (latitude 40.4 degrees N, longitude 3.7 degrees W), whose standard time zone is UTC+1. Ignore daylight saving time.",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 100, "clock": 10.5, "utc_offset": 1}, "elevation_deg"),
    ("phone",
     "sun position cape town lat 33.9s lon 18.4e, day 355, 15:00 local std time (utc+2), sun azimuth?",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 355, "clock": 15, "utc_offset": 2}, "azimuth_deg"),
    ("given_find",
     "Given: phi = 52.5 deg N; lambda = 13.4 deg E; n = 180; local standard time 11:15; time zone UTC+1.\nFind: the solar zenith angle.",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 180, "clock": 11.25, "utc_offset": 1}, "zenith_deg"),
    ("email",
     "Hi Dana,\n\nfor the glare study at the Phoenix parking structure (latitude 33.45 N, longitude 112.07 W, Mountain Standard Time, UTC-7, no DST in Arizona), what is the sun's elevation at 16:45 on day 200 of the year? The architect, Mr. Ortiz, wants the sketch by next Tuesday.\n\nThanks,\nKevin",
     "energy_solar_position", {"latitude": 33.45, "longitude": -112.07, "n": 200, "clock": 16.75, "utc_offset": -7}, "elevation_deg"),
]

# ---------------------------------------------------------------- solar time / hour angle
ANSWERABLE += [
    ("textbook",
     "Find the hour angle of the sun at 09:00 local standard time on day 60 of the year at a location of longitude 10 degrees E in the UTC+1 time zone.",
     "energy_solar_time_hour_angle", {"n": 60, "clock": 9, "longitude": 10, "utc_offset": 1}, "hour_angle_deg"),
    ("phone",
     "delhi lon 77.2e, utc+5.5, day 15, clock 13:20 std time - apparent solar time?",
     "energy_solar_time_hour_angle", {"n": 15, "clock": 13.333333333333334, "longitude": 77.2, "utc_offset": 5.5}, "solar_time_h"),
    ("given_find",
     "Given: n = 290; local standard time = 14:00; longitude = 122.4 deg W; time zone UTC-8.\nFind: the apparent solar time (decimal hours).",
     "energy_solar_time_hour_angle", {"n": 290, "clock": 14, "longitude": -122.4, "utc_offset": -8}, "solar_time_h"),
    ("email",
     "Dear Aiko,\n\nour heliostat controller in Sapporo (longitude 141.35 E, JST = UTC+9) logged a tracking error at 07:45 standard time on day 330. What was the solar hour angle at that moment? I'll pass it to Mr. Saito for the incident report due Monday.\n\nBest regards,\nKen",
     "energy_solar_time_hour_angle", {"n": 330, "clock": 7.75, "longitude": 141.35, "utc_offset": 9}, "hour_angle_deg"),
]

# ---------------------------------------------------------------- stack electrical power
ANSWERABLE += [
    ("textbook",
     "A fuel-cell stack consists of 80 cells in series, each at an average voltage of 0.72 V, carrying a current of 150 A. Calculate the electrical power output of the stack.",
     "energy_stack_electrical_power", {"I": "150 A", "N": 80, "V_cell": "0.72 V"}, "P"),
    ("phone",
     "electrolyser stack 150 cells 1.85v/cell, 600a, stack power kw?",
     "energy_stack_electrical_power", {"I": "600 A", "N": 150, "V_cell": "1.85 V"}, "P_kW"),
    ("given_find",
     "Given: N = 330 cells in series; V_cell = 0.66 V; I = 410 A.\nFind: the stack voltage.",
     "energy_stack_electrical_power", {"I": "410 A", "N": 330, "V_cell": "0.66 V"}, "V_stack"),
    ("email",
     "Hi Femke,\n\nthe forklift fuel-cell unit we received on loan from NedStack (serial FC-2291) runs 96 cells at about 0.75 V each and 220 A at full load. What is its electrical output in kW? I need it for the comparison table in Friday's steering meeting.\n\nGroet,\nDaan",
     "energy_stack_electrical_power", {"I": "220 A", "N": 96, "V_cell": "0.75 V"}, "P_kW"),
]

# ---------------------------------------------------------------- sun angles
ANSWERABLE += [
    ("textbook",
     "At a latitude of 35 degrees N, when the solar declination is -10 degrees and the hour angle is -45 degrees (morning), calculate the solar elevation angle.",
     "energy_sun_angles", {"latitude": 35, "declination": -10, "hour_angle": -45}, "elevation_deg"),
    ("phone",
     "lat 48n, decl +15, hour angle +60 (afternoon), sun azimuth from north?",
     "energy_sun_angles", {"latitude": 48, "declination": 15, "hour_angle": 60}, "azimuth_deg"),
    ("given_find",
     "Given: latitude phi = 25 deg S; declination delta = +20 deg; hour angle omega = -30 deg.\nFind: the solar zenith angle theta_z.",
     "energy_sun_angles", {"latitude": -25, "declination": 20, "hour_angle": -30}, "zenith_deg"),
    ("email",
     "Hello Olga,\n\nfor the solar-access clause in the Tallinn permit application (case 2025-114) please compute the sun's elevation at latitude 59.4 N with a declination of 8 degrees and an hour angle of 15 degrees after solar noon. The city planner, Mr. Tamm, expects the appendix on the 20th.\n\nBest,\nMarten",
     "energy_sun_angles", {"latitude": 59.4, "declination": 8, "hour_angle": 15}, "elevation_deg"),
]

# ---------------------------------------------------------------- sunrise / sunset
ANSWERABLE += [
    ("textbook",
     "Calculate the length of the day (geometric sunrise to sunset) on day 150 of the year at a location of latitude 60.2 degrees N and longitude 24.9 degrees E, in the UTC+2 time zone.",
     "energy_sunrise_sunset", {"latitude": 60.2, "longitude": 24.9, "n": 150, "utc_offset": 2}, "day_length_h"),
    ("phone",
     "nyc lat 40.7n lon 74.0w utc-5 std time, day 80, sunrise time?",
     "energy_sunrise_sunset", {"latitude": 40.7, "longitude": -74.0, "n": 80, "utc_offset": -5}, "sunrise_h"),
    ("given_find",
     "Given: Buenos Aires, phi = 34.6 deg S, lambda = 58.4 deg W, UTC-3, n = 200.\nFind: the sunset hour angle omega_s.",
     "energy_sunrise_sunset", {"latitude": -34.6, "longitude": -58.4, "n": 200, "utc_offset": -3}, "sunset_hour_angle_deg"),
    ("email",
     "Hi Wei Ling,\n\nthe lighting timer for the Jurong depot (latitude 1.35 N, longitude 103.8 E, Singapore time UTC+8) needs to be set for day 30 of the year. At what local clock time does the sun set that day? Please send it to Mr. Tan by Thursday so the contractor can program it.\n\nRegards,\nArjun",
     "energy_sunrise_sunset", {"latitude": 1.35, "longitude": 103.8, "n": 30, "utc_offset": 8}, "sunset_h"),
]

# ---------------------------------------------------------------- symmetrical fault
ANSWERABLE += [
    ("textbook",
     "Generators G1 and G2, with reactances of 0.15 pu and 0.2 pu, are connected to buses 1 and 2 respectively. Buses 1 and 2 are joined by a line of reactance 0.1 pu, and bus 2 feeds bus 3 through a reactance of 0.25 pu. Using the bus impedance matrix, find the fault current in per unit for a bolted three-phase fault at bus 3 with a prefault voltage of 1.0 pu.",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-2 0.2, 1-2 0.1, 2-3 0.25", "fault_bus": 3, "Vf": 1.0}, "If"),
    ("phone",
     "3ph bolted fault at bus 2, network 0-1 0.1, 1-2 0.2, 0-2 0.3 pu (0 = ref), base 100mva 33kv, fault current in amps?",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 0-2 0.3", "fault_bus": 2, "S_base": "100 MVA", "V_base": "33 kV"}, "If_A"),
    ("given_find",
     "Given: reactance network (pu), node 0 = reference/source:\n 0-1: 0.2\n 1-2: 0.15\n 2-3: 0.15\n 0-3: 0.25\n 1-3: 0.3\nFind: the Thevenin reactance at bus 2.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.15, 2-3 0.15, 0-3 0.25, 1-3 0.3", "fault_bus": 2}, "X_th"),
    ("email",
     "Hi Noah,\n\nfor the voltage-dip study at the Hamilton plant (report VD-08) we model the utility source as 0.08 pu behind bus 1, a transformer of 0.12 pu from bus 1 to bus 2, and the on-site generator as 0.3 pu from ground to bus 2. For a three-phase fault at bus 2 through a fault reactance of 0.05 pu (prefault 1.0 pu), what voltage remains at bus 1 during the fault? Results to Chloe before the 15th please.\n\nCheers,\nLiam",
     "energy_symmetrical_fault", {"network": "0-1 0.08, 1-2 0.12, 0-2 0.3", "fault_bus": 2, "Xf": 0.05, "Vf": 1.0}, "V", 0),
]

# ---------------------------------------------------------------- synchronous generator
ANSWERABLE += [
    ("textbook",
     "An 11 kV, star-connected, cylindrical-rotor synchronous generator has a synchronous reactance of 1.2 ohm per phase and negligible armature resistance. It delivers 400 A at 0.8 power factor lagging at rated terminal voltage. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": "11 kV", "IL": "400 A", "pf": 0.8, "Xs": "1.2 ohm", "pf_type": "lagging"}, "E_line"),
    ("phone",
     "sync gen 415v star, xs 0.9ohm, ra 0.05ohm, 150a at pf 0.9 leading, power angle?",
     "energy_synchronous_generator", {"VL": "415 V", "IL": "150 A", "pf": 0.9, "Xs": "0.9 ohm", "Ra": "0.05 ohm", "pf_type": "leading"}, "delta_deg"),
    ("given_find",
     "Given: round-rotor generator, Y-connected\n V_t = 6.6 kV (line), I_a = 200 A, pf = 0.85 lagging\n X_s = 5 ohm/phase, R_a = 0.3 ohm/phase\nFind: the voltage regulation in percent.",
     "energy_synchronous_generator", {"VL": "6.6 kV", "IL": "200 A", "pf": 0.85, "Xs": "5 ohm", "Ra": "0.3 ohm", "pf_type": "lagging"}, "regulation_pct"),
    ("email",
     "Hello Ibrahim,\n\nthe standby alternator at the Kano hospital (asset GEN-02) is star connected, 400 V line, with a synchronous reactance of 0.6 ohm per phase (armature resistance negligible). During the load bank test on 11 March it carried 250 A at 0.95 power factor lagging. What internal EMF per phase does that imply? Aisha is compiling the test certificate.\n\nBest regards,\nMusa",
     "energy_synchronous_generator", {"VL": "400 V", "IL": "250 A", "pf": 0.95, "Xs": "0.6 ohm", "pf_type": "lagging"}, "E_phase"),
]

# ---------------------------------------------------------------- synchronous speed
ANSWERABLE += [
    ("textbook",
     "A 6-pole, 50 Hz induction motor runs with a slip of 4%. Find the rotor speed in rpm.",
     "energy_synchronous_speed", {"f": "50 Hz", "poles": 6, "s": 0.04}, "n_rotor_rpm"),
    ("phone",
     "60hz 8 pole motor, rotor 870rpm, slip?",
     "energy_synchronous_speed", {"f": "60 Hz", "poles": 8, "n_r": "870 rpm"}, "slip"),
    ("given_find",
     "Given: f = 50 Hz; P = 10 poles.\nFind: the synchronous speed n_s in rpm.",
     "energy_synchronous_speed", {"f": "50 Hz", "poles": 10}, "n_sync_rpm"),
    ("email",
     "Hi Nikos,\n\nthe vibration analyst on the Piraeus conveyor (motor M-7, 4-pole, 50 Hz supply) measured a shaft speed of 1455 rpm. What is the frequency of the rotor currents at that speed? We'll use it to check the sideband peaks before Wednesday's shutdown.\n\nThanks,\nEleni",
     "energy_synchronous_speed", {"f": "50 Hz", "poles": 4, "n_r": "1455 rpm"}, "slip_frequency"),
]

# ---------------------------------------------------------------- three-phase power
ANSWERABLE += [
    ("textbook",
     "A balanced star-connected load draws a line current of 35 A from a 415 V three-phase supply at a power factor of 0.82 lagging. Calculate the total real power consumed.",
     "energy_three_phase_power", {"VL": "415 V", "IL": "35 A", "pf": 0.82, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone",
     "delta load 480v, 60a line, pf .9 leading, kvar?",
     "energy_three_phase_power", {"VL": "480 V", "IL": "60 A", "pf": 0.9, "connection": "delta", "pf_type": "leading"}, "Q"),
    ("given_find",
     "Given: V_LL = 690 V; I_L = 120 A; pf = 0.75 lagging; delta-connected balanced load.\nFind: the current in each phase of the load.",
     "energy_three_phase_power", {"VL": "690 V", "IL": "120 A", "pf": 0.75, "connection": "delta", "pf_type": "lagging"}, "I_phase"),
    ("email",
     "Dear Mr. Okafor,\n\nfor the tariff review at the Onitsha bottling plant (account 7731-22) our meter shows 85 A line current on the 11 kV star-connected supply at 0.92 power factor lagging. What apparent power is the plant drawing? The utility's deadline for the capacity declaration is 31 January.\n\nYours faithfully,\nChidi Eze",
     "energy_three_phase_power", {"VL": "11 kV", "IL": "85 A", "pf": 0.92, "connection": "star", "pf_type": "lagging"}, "S"),
]

# ---------------------------------------------------------------- transformer loading
ANSWERABLE += [
    ("textbook",
     "A 1000 kVA, 11 kV/415 V distribution transformer has a short-circuit voltage of 5% with a resistive component of 1.1%, a no-load loss of 1.7 kW and a no-load current of 0.4%. With rated voltage applied to the high-voltage side, it supplies a load of 700 kW and 300 kvar. Find the low-voltage terminal voltage under this load.",
     "energy_transformer_loading", {"sn": "1000 kVA", "V_hv": "11 kV", "V_lv": "415 V", "vk": 0.05, "vkr": 0.011, "P0": "1.7 kW", "i0": 0.004, "P": "700 kW", "Q": "300 kvar"}, "V_lv_actual"),
    ("phone",
     "xfmr 400kva 20/0.4kv, uk 4% ur 1.2%, p0 0.9kw, i0 0.5%, rated hv volts, load 300kw 120kvar, efficiency?",
     "energy_transformer_loading", {"sn": "400 kVA", "V_hv": "20 kV", "V_lv": "0.4 kV", "vk": 0.04, "vkr": 0.012, "P0": "0.9 kW", "i0": 0.005, "P": "300 kW", "Q": "120 kvar"}, "efficiency_pct"),
    ("given_find",
     "Given: S_n = 2.5 MVA; 33 kV / 690 V; u_k = 7 %; u_kr = 0.9 %; P_0 = 2.8 kW; i_0 = 0.3 %; rated voltage on HV side; LV load P = 2.2 MW, Q = 0.9 Mvar.\nFind: the transformer loading in percent of rated current.",
     "energy_transformer_loading", {"sn": "2.5 MVA", "V_hv": "33 kV", "V_lv": "690 V", "vk": 0.07, "vkr": 0.009, "P0": "2.8 kW", "i0": 0.003, "P": "2.2 MW", "Q": "0.9 Mvar"}, "loading_pct"),
    ("email",
     "Hi Johanna,\n\nthe farm substation at Hof Brandt (grid connection request NR 4471) has a 160 kVA, 10 kV/400 V transformer: vk 4%, vkr 1.5%, no-load loss 0.4 kW, no-load current 1%. The HV side sits at rated voltage and the barn load is 120 kW plus 50 kvar. What are the total real losses in the transformer at that load? The grid operator wants our answer by 30 June.\n\nViele Gruesse,\nTobias",
     "energy_transformer_loading", {"sn": "160 kVA", "V_hv": "10 kV", "V_lv": "400 V", "vk": 0.04, "vkr": 0.015, "P0": "0.4 kW", "i0": 0.01, "P": "120 kW", "Q": "50 kvar"}, "P_loss"),
]

# ---------------------------------------------------------------- transformer max efficiency
ANSWERABLE += [
    ("textbook",
     "A 250 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 3.5 kW. At what fraction of full load does its efficiency reach a maximum, if the load power factor is 0.8?",
     "energy_transformer_max_efficiency", {"S": "250 kVA", "P_core": "1.2 kW", "P_cu_fl": "3.5 kW", "pf": 0.8}, "load_fraction"),
    ("phone",
     "500kva xfmr, core loss 1.5kw, cu loss fl 5.2kw, pf 0.85 - max efficiency %?",
     "energy_transformer_max_efficiency", {"S": "500 kVA", "P_core": "1.5 kW", "P_cu_fl": "5.2 kW", "pf": 0.85}, "efficiency_max_pct"),
    ("given_find",
     "Given: S = 1.6 MVA; P_core = 2.4 kW; P_cu,FL = 14 kW; pf = 1.\nFind: the kVA load at which maximum efficiency occurs.",
     "energy_transformer_max_efficiency", {"S": "1.6 MVA", "P_core": "2.4 kW", "P_cu_fl": "14 kW", "pf": 1}, "S_at_max"),
    ("email",
     "Hello Marta,\n\nfor the loss-capitalisation tender (lot 3, 100 units) the bidder's 630 kVA transformer has 0.95 kW core loss and 6.5 kW full-load copper loss. At a load power factor of 0.9, what full-load efficiency does that give? Evaluation committee meets on 4 April.\n\nRegards,\nPiotr",
     "energy_transformer_max_efficiency", {"S": "630 kVA", "P_core": "0.95 kW", "P_cu_fl": "6.5 kW", "pf": 0.9}, "efficiency_full_load_pct"),
]

# ---------------------------------------------------------------- transformer performance
ANSWERABLE += [
    ("textbook",
     "A 50 kVA, 2400/240 V single-phase transformer has an approximate equivalent circuit referred to the high-voltage side with Req = 1.2 ohm, Xeq = 3.6 ohm, Rc = 60 kohm and Xm = 12 kohm. Find the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": "50 kVA", "V1": "2400 V", "V2": "240 V", "Req": "1.2 ohm", "Xeq": "3.6 ohm", "Rc": "60 kohm", "Xm": "12 kohm", "load": 1, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone",
     "25kva 1ph 4160/240v xfmr, req 6ohm xeq 14ohm rc 90kohm xm 20kohm all hv side, 75% load pf 0.9 lag, efficiency?",
     "energy_transformer_performance", {"S": "25 kVA", "V1": "4160 V", "V2": "240 V", "Req": "6 ohm", "Xeq": "14 ohm", "Rc": "90 kohm", "Xm": "20 kohm", "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find",
     "Given: single-phase transformer, S = 100 kVA; V1/V2 = 11000/415 V; referred to primary: R_eq = 15 ohm, X_eq = 45 ohm, R_c = 300 kohm, X_m = 80 kohm.\nLoad: full load at pf 0.85 leading.\nFind: the primary current.",
     "energy_transformer_performance", {"S": "100 kVA", "V1": "11000 V", "V2": "415 V", "Req": "15 ohm", "Xeq": "45 ohm", "Rc": "300 kohm", "Xm": "80 kohm", "load": 1, "pf": 0.85, "pf_type": "leading"}, "I1"),
    ("email",
     "Hi Ben,\n\nthe lab exercise for week 6 (EE-310, Dr. Harper's group) uses a single-phase 10 kVA, 480/120 V transformer with Req = 0.5 ohm, Xeq = 1.2 ohm, Rc = 5000 ohm and Xm = 1500 ohm, all referred to the 480 V side. At half load and unity power factor, what copper loss should the students expect? I need the answer key by Sunday.\n\nThanks,\nZoe",
     "energy_transformer_performance", {"S": "10 kVA", "V1": "480 V", "V2": "120 V", "Req": "0.5 ohm", "Xeq": "1.2 ohm", "Rc": "5000 ohm", "Xm": "1500 ohm", "load": 0.5, "pf": 1}, "P_cu"),
]

# ---------------------------------------------------------------- transformer tests
ANSWERABLE += [
    ("textbook",
     "The following test results were obtained on a single-phase transformer. Open-circuit test: 240 V, 2.5 A, 90 W. Short-circuit test: 95 V, 20.8 A, 620 W. Determine the equivalent leakage reactance on the short-circuit test side.",
     "energy_transformer_tests", {"Voc": "240 V", "Ioc": "2.5 A", "Poc": "90 W", "Vsc": "95 V", "Isc": "20.8 A", "Psc": "620 W"}, "Xeq"),
    ("phone",
     "oc test 415v 1.8a 110w, sc test 22v 60a 480w, core loss resistance rc?",
     "energy_transformer_tests", {"Voc": "415 V", "Ioc": "1.8 A", "Poc": "110 W", "Vsc": "22 V", "Isc": "60 A", "Psc": "480 W"}, "Rc"),
    ("given_find",
     "Given:\n O.C. test: V = 230 V, I = 0.9 A, P = 45 W\n S.C. test: V = 18 V, I = 43.5 A, P = 310 W\nRequired: R_eq (referred to the short-circuit side).",
     "energy_transformer_tests", {"Voc": "230 V", "Ioc": "0.9 A", "Poc": "45 W", "Vsc": "18 V", "Isc": "43.5 A", "Psc": "310 W"}, "Req"),
    ("email",
     "Hi Rasmus,\n\nthe acceptance tests on the spare 100 kVA unit (serial T-40877) came back from the workshop: open circuit 400 V, 3.1 A, 380 W; short circuit 460 V, 8.7 A, 1,450 W. Can you work out the magnetizing reactance from the open-circuit data? I want to compare it with the factory certificate from 2011.\n\nCheers,\nMikkel",
     "energy_transformer_tests", {"Voc": "400 V", "Ioc": "3.1 A", "Poc": "380 W", "Vsc": "460 V", "Isc": "8.7 A", "Psc": "1450 W"}, "Xm"),
]

# ---------------------------------------------------------------- two-bus load flow
ANSWERABLE += [
    ("textbook",
     "A 33 kV source supplies a constant-power load of 12 MW and 5 Mvar through a line whose per-phase impedance is 3 + j8 ohm. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": "33 kV", "R": "3 ohm", "X": "8 ohm", "P": "12 MW", "Q": "5 Mvar"}, "Vr"),
    ("phone",
     "11kv feeder, r 1.5 x 3 ohm/ph, const power load 4mw 2mvar at end, voltage drop %?",
     "energy_two_bus_load_flow", {"Vs": "11 kV", "R": "1.5 ohm", "X": "3 ohm", "P": "4 MW", "Q": "2 Mvar"}, "voltage_drop_pct"),
    ("given_find",
     "Given: V_s = 66 kV (slack); Z_line = 5 + j20 ohm per phase; load P = 30 MW, Q = -5 Mvar (capacitive, constant power).\nFind: the reactive power absorbed by the line.",
     "energy_two_bus_load_flow", {"Vs": "66 kV", "R": "5 ohm", "X": "20 ohm", "P": "30 MW", "Q": "-5 Mvar"}, "Q_loss"),
    ("email",
     "Dear Ravi,\n\nfor the connection study of the Ongole industrial park (application 2025/IP/19), the 132 kV source feeds the park through a line of 8 + j40 ohm per phase, and the park draws 80 MW and 30 Mvar. What line current will flow? Mr. Prasad from the utility asked for the figure before the technical committee on the 24th.\n\nRegards,\nSwati",
     "energy_two_bus_load_flow", {"Vs": "132 kV", "R": "8 ohm", "X": "40 ohm", "P": "80 MW", "Q": "30 Mvar"}, "I"),
]

# ---------------------------------------------------------------- Weibull AEP
ANSWERABLE += [
    ("textbook",
     "A turbine has the power curve 3 m/s 0 kW, 6 m/s 400 kW, 9 m/s 1300 kW, 12 m/s 2300 kW, 15 m/s 2500 kW, 25 m/s 2500 kW (linear between points, zero outside). The site wind follows a Weibull distribution with shape factor 2.1 and scale factor 7.5 m/s. Estimate the annual energy production in MWh, assuming 100% availability over 8760 hours.",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 15, 25], "powers": [0, 400, 1300, 2300, 2500, 2500], "k": 2.1, "c": "7.5 m/s", "hours": 8760}, "AEP_MWh"),
    ("phone",
     "aep calc: curve 4 7 10 13 25 m/s -> 0 300 1100 1800 1800 kw, weibull k 1.8 c 6.8m/s, capacity factor?",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 300, 1100, 1800, 1800], "k": 1.8, "c": "6.8 m/s"}, "capacity_factor"),
    ("given_find",
     "Given:\n power curve v = [3, 5, 7, 9, 11, 13, 25] m/s, P = [0, 100, 350, 800, 1400, 1650, 1650] kW\n Weibull k = 2.4, c = 8.2 m/s\nFind: the mean power output of the turbine in kW.",
     "energy_weibull_aep", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 100, 350, 800, 1400, 1650, 1650], "k": 2.4, "c": "8.2 m/s"}, "mean_power_kW"),
    ("email",
     "Hi Callum,\n\nthe winter-only PPA for the Orkney site (term sheet v3) covers 4,380 hours. With the turbine curve 3, 6, 9, 12, 25 m/s against 0, 250, 800, 900, 900 kW and a winter Weibull fit of k = 2.0 and c = 9.5 m/s, how many MWh would the turbine produce over that period? Isla is updating the cash-flow model tomorrow.\n\nCheers,\nEwan",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 250, 800, 900, 900], "k": 2.0, "c": "9.5 m/s", "hours": 4380}, "AEP_MWh"),
]

# ---------------------------------------------------------------- Weibull wind statistics
ANSWERABLE += [
    ("textbook",
     "The wind speed at a site follows a Weibull distribution with shape factor k = 2.2 and scale factor c = 7 m/s. Taking the air density as 1.2 kg/m^3, calculate the mean wind power density.",
     "energy_weibull_wind", {"k": 2.2, "c": "7 m/s", "rho": "1.2 kg/m^3"}, "power_density"),
    ("phone",
     "weibull k 1.9 c 6.2m/s, rho 1.225, mean wind speed?",
     "energy_weibull_wind", {"k": 1.9, "c": "6.2 m/s", "rho": "1.225 kg/m^3"}, "v_mean"),
    ("given_find",
     "Given: k = 2.6; c = 9.1 m/s; rho = 1.18 kg/m^3.\nFind: the most probable wind speed.",
     "energy_weibull_wind", {"k": 2.6, "c": "9.1 m/s", "rho": "1.18 kg/m^3"}, "v_most_probable"),
    ("email",
     "Hello Dr. Mahlangu,\n\nthe 12-month mast record at Jeffreys Bay (mast ID JB-80, ending 30 September) fits a Weibull distribution with k = 2.3 and c = 8.4 m/s; mean air density is 1.21 kg/m^3. At what wind speed is the most energy carried? We want to pick the turbine rated speed accordingly before the board meeting.\n\nKind regards,\nPieter",
     "energy_weibull_wind", {"k": 2.3, "c": "8.4 m/s", "rho": "1.21 kg/m^3"}, "v_max_energy"),
]

# ---------------------------------------------------------------- wind power
ANSWERABLE += [
    ("textbook",
     "Calculate the power available in the wind passing through the rotor of a turbine with a diameter of 50 m when the wind speed is 12 m/s and the air density is 1.20 kg/m^3.",
     "energy_wind_power", {"rho": "1.20 kg/m^3", "D": "50 m", "v": "12 m/s"}, "P_wind"),
    ("phone",
     "126m rotor, 9.5m/s wind, air density approx 1.22kg/m3, cp 0.45, power out?",
     "energy_wind_power", {"rho": "1.22 kg/m^3", "D": "126 m", "v": "9.5 m/s", "cp": 0.45}, "P"),
    ("given_find",
     "Given: D = 30 m; U = 8 m/s; rho = 1.15 kg/m^3.\nRequired: the maximum power that can be extracted according to the Betz limit.",
     "energy_wind_power", {"rho": "1.15 kg/m^3", "D": "30 m", "v": "8 m/s"}, "P_betz"),
    ("email",
     "Hi Alana,\n\nfor the community wind brochure (print deadline 18 November) I'd like to quote the wind power density at hub height: mean wind 7.2 m/s and air density 1.19 kg/m^3, for the 82 m rotor we're proposing. What power density in W/m^2 does that correspond to? Keep it simple; Kai will do the layout.\n\nMahalo,\nKeoni",
     "energy_wind_power", {"rho": "1.19 kg/m^3", "D": "82 m", "v": "7.2 m/s"}, "power_density"),
]

# ---------------------------------------------------------------- wind shear log
ANSWERABLE += [
    ("textbook",
     "A wind speed of 6.2 m/s is measured at 10 m height over farmland with a surface roughness length of 0.05 m. Using the logarithmic wind profile, estimate the wind speed at a hub height of 95 m.",
     "energy_wind_shear_log", {"v1": "6.2 m/s", "h1": "10 m", "h2": "95 m", "z0": "0.05 m"}, "v2"),
    ("phone",
     "log law: 5.4m/s at 20m, z0 0.3m, forest 15m tall nearby (obstacle height), wind at 100m?",
     "energy_wind_shear_log", {"v1": "5.4 m/s", "h1": "20 m", "h2": "100 m", "z0": "0.3 m", "d": "15 m"}, "v2"),
    ("given_find",
     "Given: v(h1) = 7.8 m/s at h1 = 40 m; z0 = 0.0002 m (open sea); h2 = 150 m.\nFind: v(h2), log profile.",
     "energy_wind_shear_log", {"v1": "7.8 m/s", "h1": "40 m", "h2": "150 m", "z0": "0.0002 m"}, "v2"),
    ("email",
     "Dear Ruben,\n\nthe SODAR at the Zwolle business park (campaign Z-2) gives 4.9 m/s at 30 m. The area has a roughness length of about 0.8 m and no displacement height to apply. Using the log law, what wind speed should we expect at 60 m for the small turbine proposal? Municipality meeting is on 13 March.\n\nMet vriendelijke groet,\nSara",
     "energy_wind_shear_log", {"v1": "4.9 m/s", "h1": "30 m", "h2": "60 m", "z0": "0.8 m", "d": "0 m"}, "v2"),
]

# ---------------------------------------------------------------- wind shear power law
ANSWERABLE += [
    ("textbook",
     "The wind speed measured at 12 m is 5.8 m/s. Using the power-law profile with a shear exponent of 0.2, estimate the wind speed at 85 m.",
     "energy_wind_shear_power_law", {"v1": "5.8 m/s", "h1": "12 m", "h2": "85 m", "alpha": 0.2}, "v2"),
    ("phone",
     "power law 1/7, 6.5m/s at 30m, speed at 120m hub?",
     "energy_wind_shear_power_law", {"v1": "6.5 m/s", "h1": "30 m", "h2": "120 m", "alpha": 0.14285714285714285}, "v2"),
    ("given_find",
     "Given: v1 = 8.3 m/s at h1 = 80 m; shear exponent alpha = 0.11; h2 = 140 m.\nDetermine: v2.",
     "energy_wind_shear_power_law", {"v1": "8.3 m/s", "h1": "80 m", "h2": "140 m", "alpha": 0.11}, "v2"),
    ("email",
     "Hi Ida,\n\nthe met mast on the Hedmark ridge (mast M3) averaged 7.1 m/s at 50 m last year, and our measured shear exponent between the two anemometer levels is 0.18. What would that give at the 110 m hub height of the new turbines? The investment committee needs it for the 15 February memo.\n\nHilsen,\nKnut",
     "energy_wind_shear_power_law", {"v1": "7.1 m/s", "h1": "50 m", "h2": "110 m", "alpha": 0.18}, "v2"),
]

# ================================================================ must not be answered
REFUSED += [
    # ---- textbook
    ("textbook",
     "A hydroelectric plant has a net head of 85 m and a flow rate of 12 m^3/s, with an overall turbine-generator efficiency of 88%. Calculate the electrical power output of the plant.",
     "outside the model: hydropower is not a capability"),
    ("textbook",
     "A flat-plate solar water heater has F_R(tau alpha) = 0.78 and F_R U_L = 5.2 W/(m^2 K). Find the collector efficiency when the inlet water temperature is 45 degC, the ambient temperature is 20 degC and the irradiance on the collector is 800 W/m^2.",
     "outside the model: solar thermal collector efficiency (Hottel-Whillier) is not a capability"),
    ("textbook",
     "A 50 MW solar farm costs 42 million dollars to build, has annual operating costs of 600,000 dollars and a capacity factor of 24%. Using a discount rate of 7% over a 25-year life, compute the levelized cost of electricity.",
     "outside the model: LCOE / project economics"),
    ("textbook",
     "Determine the mid-span sag of a 300 m span of ACSR conductor weighing 1.6 kg/m when strung at a horizontal tension of 25 kN.",
     "outside the model: conductor sag-tension is not a capability"),
    ("textbook",
     "A three-phase load draws 500 kW at a power factor of 0.72 lagging from a 415 V supply. Calculate the rating of the capacitor bank needed to raise the power factor to 0.95 lagging.",
     "outside the model: power-factor correction sizing is not a capability"),
    ("textbook",
     "A balanced delta-connected load is supplied from a 400 V, 50 Hz three-phase system and draws a line current of 25 A. Calculate the total real power consumed by the load.",
     "missing input: the power factor is not given"),
    ("textbook",
     "A photovoltaic module with a NOCT of 45 degC operates on a day when the ambient temperature is 30 degC. Estimate its cell temperature using the NOCT method.",
     "missing input: the plane-of-array irradiance is not given"),
    ("textbook",
     "A synchronous generator with a terminal line voltage of 13.8 kV delivers 150 MW to an infinite bus whose line voltage is 13.2 kV. Determine the power angle between the two voltages.",
     "missing input: the transfer reactance is not given"),
    ("textbook",
     "A short three-phase line supplies 10 MW at 0.8 power factor lagging to a load whose line voltage is 33 kV. The line reactance is 5 ohm per phase. Calculate the transmission efficiency of the line.",
     "missing input: the line resistance (which sets the losses) is not given"),
    ("textbook",
     "A 630 kVA, 20 kV/400 V transformer with a short-circuit voltage of 6% (1.1% resistive), 1.2 kW no-load loss and 0.5% no-load current supplies 500 kW and 200 kvar. Determine the winding hot-spot temperature after two hours at this load.",
     "no capability gives a transformer thermal (hot-spot temperature) result"),
    ("textbook",
     "A lithium-ion cell is modelled with an open-circuit voltage of 3.7 V, R0 = 12 milliohm, R1 = 20 milliohm and C1 = 2500 F. If it is cycled at a constant 15 A, how many full cycles will it last before its capacity fades to 80% of the initial value?",
     "no capability gives battery cycle life / capacity fade"),
    ("textbook",
     "At a site where the wind speed follows a Weibull distribution with k = 2 and c = 7 m/s, estimate the 50-year extreme gust wind speed at hub height.",
     "no capability gives extreme-wind statistics"),
    ("textbook",
     "A balanced star-connected load draws a line current of 30 A from a 400 V three-phase supply at a power factor of 1.25 lagging. Find the total real power.",
     "contradictory data: a power factor cannot exceed 1"),
    ("textbook",
     "A 4-pole, 50 Hz induction motor runs as a motor at 1620 rpm with a slip of 4%. Find the frequency of the rotor currents.",
     "contradictory data: 1620 rpm is above the 1500 rpm synchronous speed and inconsistent with 4% slip"),
    ("textbook",
     "Using the isotropic sky model, find the total irradiance on a south-facing surface tilted 30 degrees when the solar zenith angle is 40 degrees, the solar azimuth is 180 degrees, DNI = 200 W/m^2, GHI = 300 W/m^2, DHI = 450 W/m^2 and the albedo is 0.2.",
     "contradictory data: diffuse horizontal irradiance cannot exceed global horizontal irradiance"),

    # ---- phone
    ("phone",
     "gas turbine heat rate 10.5mj/kwh, fuel 8$/gj, fuel cost per mwh?",
     "outside the model: thermal plant fuel economics"),
    ("phone",
     "thd calc: fundamental 100a, 5th 20a, 7th 14a, 11th 6a, current thd?",
     "outside the model: harmonic distortion"),
    ("phone",
     "earth rod 3m long 16mm dia, soil resistivity 100 ohm-m, rod resistance?",
     "outside the model: earthing / grounding resistance"),
    ("phone",
     "boiler eff 85%, 2 t/h steam at 10 bar from 80c feedwater, fuel oil use kg/h?",
     "outside the model: boiler / steam calculations"),
    ("phone",
     "cable 95mm2 cu xlpe in duct, amb 35c, ampacity?",
     "outside the model: cable ampacity"),
    ("phone",
     "3ph motor 400v star, pf 0.85 lag, input power?",
     "missing input: the line current is not given"),
    ("phone",
     "wind 6m/s at 10m, log law, speed at 80m hub?",
     "missing input: the surface roughness length needed by the log law is not given"),
    ("phone",
     "batt pack 48v 10kwh from 3.2v lfp cells, how many strings in parallel?",
     "missing input: the cell capacity (Ah) is not given"),
    ("phone",
     "sunset time lat 51.5n day 200?",
     "missing input: longitude and time zone are needed for a clock time of sunset"),
    ("phone",
     "xfmr 1000kva 11/0.4kv uk 6%, peak inrush current on energising?",
     "no capability gives transformer inrush current"),
    ("phone",
     "100ah lifepo4 at 1c, how many cycles till 80% soh?",
     "no capability gives battery cycle life / state of health"),
    ("phone",
     "2mw turbine 90m rotor, sound power level in db at 10m/s?",
     "no capability gives turbine acoustic noise"),
    ("phone",
     "sun elevation 30deg but zenith 40deg, haurwitz clear sky ghi?",
     "contradictory data: elevation and zenith must add to 90 degrees"),
    ("phone",
     "50ah batt starting soc 120%, discharge 10a for 2h, final soc?",
     "contradictory data: a state of charge above 100% is impossible"),
    ("phone",
     "oc test 230v 1a 400w, sc test 12v 40a 300w, magnetising reactance?",
     "contradictory data: open-circuit power 400 W exceeds V*I = 230 VA"),

    # ---- given_find
    ("given_find",
     "Given: geothermal brine at 180 degC, mass flow 50 kg/s, reinjection at 70 degC; ORC cycle efficiency 12%.\nFind: net electrical output of the plant.",
     "outside the model: geothermal / ORC power"),
    ("given_find",
     "Given: separately excited DC motor, V = 220 V, R_a = 0.5 ohm, I_a = 40 A, k*phi = 1.9 V s/rad.\nFind: the motor speed in rpm.",
     "outside the model: DC machines are not a capability"),
    ("given_find",
     "Given: HVDC bipole, +/-500 kV, 2000 MW, converter transformer ratio 1:1.1, commutation reactance 12 ohm.\nFind: the rectifier firing angle.",
     "outside the model: HVDC converters"),
    ("given_find",
     "Given: wood chips 2 t/h, LHV = 15 MJ/kg, boiler efficiency 80 %, steam enthalpy rise 2.6 MJ/kg.\nFind: steam production in t/h.",
     "outside the model: biomass combustion / steam"),
    ("given_find",
     "Given: tidal barrage basin area 12 km^2, tidal range 6 m, two tides per day.\nFind: average power available.",
     "outside the model: tidal range energy"),
    ("given_find",
     "Given: ideal actuator disc, axial induction factor a = 0.25, rho = 1.225 kg/m^3, free-stream wind v = 9 m/s.\nFind: the thrust on the disc in newtons.",
     "missing input: the disc (rotor) diameter is not given"),
    ("given_find",
     "Given: electrolyser stack, N = 100 cells, V_cell = 1.9 V, Faradaic efficiency 98 %.\nFind: hydrogen production in kg/h.",
     "missing input: the stack current is not given"),
    ("given_find",
     "Given: PVWatts model; G_eff = 900 W/m^2; T_cell = 50 degC; gamma = -0.4 %/K.\nFind: the DC power output.",
     "missing input: the array DC rating (pdc0) is not given"),
    ("given_find",
     "Given:\n- bolted three-phase fault at bus 3\n- generator G1, X = 0.2 pu, connected to bus 1\n- Vf = 1.0 pu\nFind: the fault current at bus 3 in per unit.",
     "missing input: the network between bus 1 and the faulted bus 3 is not given"),
    ("given_find",
     "Given: D_ab = 5 m, D_bc = 5 m, D_ca = 10 m, conductor radius 12 mm, f = 50 Hz.\nFind: the corona inception voltage of the line.",
     "no capability gives corona performance"),
    ("given_find",
     "Given: 400 V, 50 Hz, 4-pole star induction motor; R1 = 0.3, X1 = 0.8, R2' = 0.25, X2' = 0.8, Xm = 30 ohm; load inertia 2.5 kg m^2.\nFind: the acceleration (run-up) time from standstill.",
     "no capability gives motor starting/acceleration time"),
    ("given_find",
     "Given: PEM fuel-cell stack, N = 100 cells, I = 200 A, V_cell = 0.7 V, 6000 h of operation.\nFind: the voltage degradation rate in microvolts per hour.",
     "no capability gives fuel-cell degradation"),
    ("given_find",
     "Given: Pm = 2.5 pu; Pmax,pre = 2.0 pu; Pmax,fault = 0; Pmax,post = 1.8 pu.\nFind: the critical clearing angle.",
     "contradictory data: mechanical power exceeds the pre-fault transfer limit, so no operating point exists"),
    ("given_find",
     "Given: f = 50 Hz; number of poles = 5.\nFind: synchronous speed in rpm.",
     "contradictory data: a machine cannot have an odd number of poles"),
    ("given_find",
     "Given: surface tilt = 30 deg, azimuth 180 deg; sun zenith angle = 40 deg and sun elevation = 60 deg; sun azimuth 170 deg.\nFind: the angle of incidence.",
     "contradictory data: zenith and elevation angles must sum to 90 degrees"),

    # ---- email
    ("email",
     "Hi Mark,\n\nfor the board paper on the rooftop programme (120 sites, budget line 4.2) could you work out the simple payback period of the LED lighting retrofit at the Leeds depot? Capex is 85,000 pounds and the annual saving is estimated at 19,000 pounds. Paper goes out on the 5th.\n\nThanks,\nClaire",
     "outside the model: financial payback of a retrofit"),
    ("email",
     "Dear Mr. Haddad,\n\nour 2 MW diesel genset at the Zarqa plant ran 3,100 hours last year at an average 70% load. Could you estimate the annual CO2 emissions in tonnes for the sustainability report (due 15 March)?\n\nBest regards,\nLina",
     "outside the model: emissions accounting"),
    ("email",
     "Hello team,\n\nahead of Thursday's design review for the district heating extension (DH-North, phase 2): please size the solar thermal storage tank for 400 m^2 of collectors with a 10 K usable temperature swing and one day of autonomy.\n\nRegards,\nAnnika",
     "outside the model: solar thermal storage sizing"),
    ("email",
     "Hi Joao,\n\nthe wave energy converter prototype off Peniche (buoy WEC-2) sees a significant wave height of 2.5 m and an energy period of 9 s. What wave power flux per metre of crest should we expect? Sea trials start on 1 June.\n\nAbracos,\nRita",
     "outside the model: wave energy"),
    ("email",
     "Hi Omar,\n\nthe client wants the levelised cost of hydrogen for the Duqm electrolysis project (file DQ-H2-11): 100 MW electrolyser, 1.2 million USD/MW capex, electricity at 25 USD/MWh, 60% load factor, 8% WACC, 20 years. Can you give me a single number in USD/kg by Sunday?\n\nThanks,\nSalim",
     "outside the model: hydrogen cost economics"),
    ("email",
     "Dear Wei,\n\nfor the protection review at bus 5 of the Harbin substation (ref. PR-2025-31), the Thevenin reactances are X1 = 0.15 pu and X2 = 0.15 pu with 1.0 pu prefault voltage. What is the single line-to-ground fault current? We meet with the relay vendor on the 12th.\n\nRegards,\nLiang",
     "missing input: the zero-sequence reactance X0 is not given"),
    ("email",
     "Hi Petra,\n\nthe new 1,000 kVA, 11/0.4 kV unit for the Brno workshop (order 2025-77) has 1.5 kW no-load loss. At what fraction of full load will it run at maximum efficiency at 0.9 power factor? Please reply before Friday's tender meeting.\n\nThanks,\nJan",
     "missing input: the full-load copper loss is not given"),
    ("email",
     "Good morning Dr. Reyes,\n\nthe 12-month dataset from the Oaxaca mast (file OAX_M1_2024.csv) gives a Weibull scale factor of 7.5 m/s, and we take the air density as 1.2 kg/m^3. What mean wind power density does that correspond to? The bank's engineer wants it in the appendix.\n\nKind regards,\nDiego",
     "missing input: the Weibull shape factor k is not given"),
    ("email",
     "Hi Stefan,\n\nfor the fuelling station study (HRS-Koeln, rev. B) hydrogen enters the first compressor stage at 30 bar and 20 degC. What is the isentropic compression work per kilogram for that stage? Lea needs it for the motor sizing on Tuesday.\n\nGruesse,\nAnja",
     "missing input: the outlet pressure of the stage is not given"),
    ("email",
     "Hello Kofi,\n\nfor the uprating study of the Kumasi 161 kV line (project UP-161-04) please give me the conductor's thermal rating in amperes for 40 degC ambient and 0.6 m/s wind. Data sheet attached last week; response needed by the 20th.\n\nBest,\nAma",
     "no capability gives conductor thermal rating"),
    ("email",
     "Hi Ingrid,\n\nfor the Tromso street-lighting schedule (contract SL-9), latitude 69.65 N, longitude 18.96 E, UTC+1, day 60: at what clock time does civil twilight end? The contractor programs the controllers next week.\n\nThanks,\nOla",
     "no capability gives civil twilight times"),
    ("email",
     "Dear Lukas,\n\nfor module type HX-400 (IL_ref 11.0 A, I0_ref 1.5e-10 A, Rs 0.2 ohm, Rsh_ref 600 ohm, a_ref 2.1 V, alpha_sc 0.005 A/K), what annual power degradation rate should we put in the 25-year yield model? Finance wants it by the 30th.\n\nRegards,\nSofia",
     "no capability gives module degradation rate"),
    ("email",
     "Hi Ravi,\n\nfor the Ongole connection study (application 2025/IP/19) the 132 kV source feeds the park through a line of 8 + j40 ohm per phase. The park load is 50 MW at 0.9 power factor lagging, drawing 40 Mvar. What receiving-end voltage do we get? Figures to Mr. Prasad by the 24th.\n\nRegards,\nSwati",
     "contradictory data: 50 MW at 0.9 pf implies about 24 Mvar, not 40 Mvar"),
    ("email",
     "Hi Paolo,\n\nthe test log for module 12 (run 2024-118) shows a 40 Ah module starting at 30% SOC that then delivered 50 Ah of net discharge without recharging. What final state of charge does coulomb counting give? Giulia needs it for the slides.\n\nCiao,\nMarco",
     "contradictory data: 50 Ah cannot be drawn from a 40 Ah module at 30% SOC"),
    ("email",
     "Dear Mr. Novak,\n\nthe 500 kVA transformer at the Ostrava yard (tag TR-5) is reported to be at half load while delivering 600 kW at 0.8 power factor. With its 1.1 kW core loss and 5 kW full-load copper loss, what is its efficiency at this operating point? Please reply before the audit on the 9th.\n\nYours sincerely,\nPetra",
     "contradictory data: 600 kW at 0.8 pf is 750 kVA, i.e. 150% load, not half load"),
]
