"""Blind reader question set 17.

Written from the capability records in model.json alone (procedure keys,
names, methods, assumptions, inputs and outputs), without reading how the
program parses questions and without running the reader on any question.
Each capability has four answerable questions, one per register (textbook,
phone, given_find, email); inputs are given in the input's own (SI) unit
after converting what the question states. REFUSED holds 15 questions per
register that must not be answered with a number: a required value missing,
a capability the model lacks, an impossible or contradictory value, a method
the capability does not offer, or a question too vague to pick a capability.
"""
import math

RPM = 2 * math.pi / 60.0
KWH = 3.6e6
AH = 3600.0
K0 = 273.15
BAR = 1e5

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "By one-dimensional momentum theory, a 70 m diameter wind rotor is modelled as an actuator disc in a 12 m/s free stream with air density 1.225 kg/m³. The axial induction factor is 0.28. Calculate the axial wind speed at the disc.",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.225, "D": 70, "v": 12}, "v_disc"),
    ("phone", "actuator disk a 0.15 D 100m U 10m/s rho 1.2 power coeff?",
     "energy_actuator_disc", {"a": 0.15, "rho": 1.2, "D": 100, "v": 10}, "Cp"),
    ("given_find", "Given: ideal actuator disc; D = 52 m; U∞ = 9.5 m/s; ρ = 1.21 kg/m³; a = 0.32.\nFind: the power extracted by the disc.",
     "energy_actuator_disc", {"a": 0.32, "rho": 1.21, "D": 52, "v": 9.5}, "P"),
    ("email", "Hi Sam,\nfor the momentum-theory section of the report I'm assuming an induction factor of 0.22 on our 82 m rotor, with the undisturbed wind at 8 m/s and air at 1.19 kg/m³. Could you work out the power coefficient for me?\nThanks, Priya",
     "energy_actuator_disc", {"a": 0.22, "rho": 1.19, "D": 82, "v": 8}, "Cp"),

    # ---- air mass
    ("textbook", "Estimate the relative optical air mass when the sun is at a zenith angle of 75°, using the Kasten and Young (1989) expression.",
     "energy_air_mass", {"zenith": 75, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "rel air mass simple 1/cos z model, z=40°",
     "energy_air_mass", {"zenith": 40, "model": "simple"}, "AM_relative"),
    ("given_find", "Given: solar zenith angle 68°; Gueymard (2003) air-mass formula; station pressure 900 mbar.\nFind: the pressure-corrected (absolute) air mass.",
     "energy_air_mass", {"zenith": 68, "model": "gueymard2003", "pressure": 90000}, "AM_absolute"),
    ("email", "Hello Ana,\nthe design brief calls for the Pickering (2002) air-mass formula. With the sun 80 degrees from the zenith, what relative air mass does it give? Sea-level site, nothing special.\nRegards, Joe",
     "energy_air_mass", {"zenith": 80, "model": "pickering2002"}, "AM_relative"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector is mounted with a slope of 40° and faces south-west (surface azimuth 225°, measured clockwise from north). At an instant when the solar zenith angle is 35° and the solar azimuth is 200°, find the angle between the beam radiation and the collector normal.",
     "energy_angle_of_incidence", {"tilt": 40, "surface_azimuth": 225, "zenith": 35, "azimuth": 200}, "aoi_deg"),
    ("phone", "cos(AOI) tilt 25 facing S az180, sun zen 42 az 135",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 180, "zenith": 42, "azimuth": 135}, "cos_aoi"),
    ("given_find", "Given; panel slope 10°; panel azimuth 90° (east-facing, clockwise from N); sun zenith 70°; sun azimuth 95°.\nFind; the incidence angle on the panel.",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 90, "zenith": 70, "azimuth": 95}, "aoi_deg"),
    ("email", "Hi Marc,\nthe facade modules are vertical (90° tilt) on the south wall, azimuth 180°. Around noon in December the sun sits at 65° zenith and 175° azimuth. Could you get me the cosine of the angle of incidence on the facade?\nCheers, Eva",
     "energy_angle_of_incidence", {"tilt": 90, "surface_azimuth": 180, "zenith": 65, "azimuth": 175}, "cos_aoi"),

    # ---- battery pack sizing
    ("textbook", "An electric scooter needs a 72 V, 3 kWh battery pack. Using 3.6 V, 3 Ah cylindrical cells, work out how many cells the pack needs altogether.",
     "energy_battery_pack_sizing", {"V_target": 72, "E_target": 3 * KWH, "V_cell": 3.6, "Q_cell": 3 * AH}, "N_cells"),
    ("phone", "pack 800V 100kWh from 3.65V 60Ah cells. total cell count?",
     "energy_battery_pack_sizing", {"V_target": 800, "E_target": 100 * KWH, "V_cell": 3.65, "Q_cell": 60 * AH}, "N_cells"),
    ("given_find", "Given: required nominal voltage 12.8 V; required energy 1.28 kWh; LiFePO4 cell 3.2 V, 20 Ah.\nFind: the pack capacity in Ah.",
     "energy_battery_pack_sizing", {"V_target": 12.8, "E_target": 1.28 * KWH, "V_cell": 3.2, "Q_cell": 20 * AH}, "Q_pack_Ah"),
    ("email", "Dear Tom,\nthe forklift retrofit calls for a battery of at least 80 V and 30 kWh. We'd build it from 3.7 V, 94 Ah prismatic cells. What nominal pack voltage do we actually end up with once the series count is rounded up?\nKind regards, Ines",
     "energy_battery_pack_sizing", {"V_target": 80, "E_target": 30 * KWH, "V_cell": 3.7, "Q_cell": 94 * AH}, "V_pack"),

    # ---- battery RC discharge
    ("textbook", "A cell is represented by a Thevenin model with an open-circuit voltage of 3.65 V, an ohmic resistance of 12 mΩ and a single RC pair of 18 mΩ and 1500 F. A constant 15 A discharge begins at t = 0 with the RC branch relaxed. Find the terminal voltage after 60 s.",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.012, "R1": 0.018, "C1": 1500, "I": 15, "t": 60}, "V_terminal"),
    ("phone", "1RC cell model OCV 4.1V R0 8mohm R1 10mohm C1 3000F, 50A dischg for 20s. terminal V?",
     "energy_battery_rc_discharge", {"OCV": 4.1, "R0": 0.008, "R1": 0.010, "C1": 3000, "I": 50, "t": 20}, "V_terminal"),
    ("given_find", "Given: OCV = 3.3 V (held constant); R0 = 5 mΩ; R1 = 7 mΩ; C1 = 5 kF; constant discharge current 100 A; duration 2 min.\nFind: energy delivered, in Wh.",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.005, "R1": 0.007, "C1": 5000, "I": 100, "t": 120}, "E_Wh"),
    ("email", "Hi Ravi,\non the one-RC model of the pack cell (OCV 3.7 V, R0 = 20 mΩ, R1 = 30 mΩ, C1 = 800 F), what polarization voltage builds up across the RC branch 10 s into a 5 A constant-current discharge?\nThanks, Mia",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.020, "R1": 0.030, "C1": 800, "I": 5, "t": 10}, "V_rc"),

    # ---- cell temperature (Faiman)
    ("textbook", "Using the Faiman module temperature model with U0 = 25 W/(m²·K) and U1 = 6.84 W·s/(m³·K), estimate the module temperature for a plane-of-array irradiance of 850 W/m², an ambient temperature of 27 °C and a wind speed of 2.5 m/s.",
     "energy_cell_temperature_faiman", {"poa": 850, "T_air": 27 + K0, "wind": 2.5, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman Tmod? poa 1000, amb 35C, wind 1m/s, u0 28 u1 5",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": 35 + K0, "wind": 1, "u0": 28, "u1": 5}, "T_cell_C"),
    ("given_find", "Given: G_POA = 720 W/m²; T_amb = 12 °C; wind speed 4 m/s; Faiman coefficients at their default values.\nFind: module temperature in kelvin.",
     "energy_cell_temperature_faiman", {"poa": 720, "T_air": 12 + K0, "wind": 4}, "T_cell"),
    ("email", "Hello Kai,\nfor the thermal check on the carport array could you run the Faiman model with the standard coefficients? Irradiance in the plane of the array is about 930 W/m², air temperature 31 °C and there's only a light 0.8 m/s breeze. Module temperature in °C, please.\nBest, Olga",
     "energy_cell_temperature_faiman", {"poa": 930, "T_air": 31 + K0, "wind": 0.8}, "T_cell_C"),

    # ---- cell temperature (NOCT)
    ("textbook", "A PV module has a nominal operating cell temperature (NOCT) of 46 °C. Estimate its cell temperature when the irradiance on the module is 900 W/m² and the ambient temperature is 30 °C.",
     "energy_cell_temperature_noct", {"poa": 900, "T_air": 30 + K0, "noct": 46 + K0}, "T_cell_C"),
    ("phone", "NOCT 44C, G 1000 W/m2, Tamb 20C -> Tcell in K?",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 20 + K0, "noct": 44 + K0}, "T_cell"),
    ("given_find", "Given: NOCT = 48 °C; plane-of-array irradiance 650 W/m²; air temperature 8 °C.\nFind: cell temperature (°C) by the NOCT method.",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": 8 + K0, "noct": 48 + K0}, "T_cell_C"),
    ("email", "Hi Leo,\nthe datasheet lists a nominal operating cell temperature of 45 °C. On the hottest design day we expect 40 °C ambient and 1050 W/m² on the panels. What cell temperature should I plan for?\nThanks, Dana",
     "energy_cell_temperature_noct", {"poa": 1050, "T_air": 40 + K0, "noct": 45 + K0}, "T_cell_C"),

    # ---- cell temperature (SAPM)
    ("textbook", "With the Sandia (SAPM) thermal model for an open-rack glass/polymer module, find the cell temperature when the plane-of-array irradiance is 950 W/m², the air temperature 25 °C and the wind speed at 10 m is 3 m/s.",
     "energy_cell_temperature_sapm", {"poa": 950, "T_air": 25 + K0, "wind": 3, "mount": "open_rack_glass_polymer"}, "T_cell_C"),
    ("phone", "sapm back-of-module temp, glass/glass close mount, 800 W/m2, 18C air, ws 2 m/s",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": 18 + K0, "wind": 2, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: SAPM temperature model, insulated-back glass/polymer module; POA irradiance 1000 W/m²; ambient 33 °C; 10 m wind 1.5 m/s.\nFind: cell temperature in K.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 33 + K0, "wind": 1.5, "mount": "insulated_back_glass_polymer"}, "T_cell"),
    ("email", "Hi all,\nquick thermal estimate for the ground mount please: open-rack glass-glass modules, 880 W/m² on the plane of array, 22 °C air and about 5 m/s wind at 10 m. Using the Sandia model, what cell temperature do we get?\nThanks, Felix",
     "energy_cell_temperature_sapm", {"poa": 880, "T_air": 22 + K0, "wind": 5, "mount": "open_rack_glass_glass"}, "T_cell_C"),

    # ---- clear sky (Haurwitz)
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 45°.",
     "energy_clear_sky_haurwitz", {"zenith": 45}, "ghi"),
    ("phone", "haurwitz clear sky ghi @ zen 20°",
     "energy_clear_sky_haurwitz", {"zenith": 20}, "ghi"),
    ("given_find", "Given: cloudless sky; apparent zenith angle 62°; Haurwitz model.\nFind: GHI.",
     "energy_clear_sky_haurwitz", {"zenith": 62}, "ghi"),
    ("email", "Hi Nora,\nI need a quick clear-sky reference for the pyranometer check. The sun was 33.5° from the zenith at the time. What does Haurwitz give for global horizontal irradiance?\nThanks, Ben",
     "energy_clear_sky_haurwitz", {"zenith": 33.5}, "ghi"),

    # ---- clear sky (Ineichen)
    ("textbook", "Using the Ineichen–Perez clear-sky model, compute the clear-sky direct normal irradiance at a site 1200 m above sea level on day 180 of the year, for an apparent zenith angle of 25° and a Linke turbidity of 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 3.5, "altitude": 1200, "n": 180}, "dni"),
    ("phone", "ineichen clr sky ghi, zen 50, TL 4, alt 300m, doy 100",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": 300, "n": 100}, "ghi"),
    ("given_find", "Given: Ineichen clear-sky model; apparent zenith 40°; Linke turbidity 2.8; site elevation 2 km; 15 March (day 74).\nFind: diffuse horizontal irradiance.",
     "energy_clear_sky_ineichen", {"zenith": 40, "linke_turbidity": 2.8, "altitude": 2000, "n": 74}, "dhi"),
    ("email", "Hello team,\nfor the clear-sky baseline at the coastal site (sea level, so altitude 0 m) please take a Linke turbidity of 4.2, day 300 of the year and the sun at 55° zenith. Could someone send me the Ineichen global horizontal value?\nRegards, Hugo",
     "energy_clear_sky_ineichen", {"zenith": 55, "linke_turbidity": 4.2, "altitude": 0, "n": 300}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 60 Ah battery starts at 90 % state of charge. It is discharged in one-hour steps at 12 A, 18 A and 6 A, and then charged at 10 A for one hour. Taking discharge current as positive and using coulomb counting, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": 60 * AH, "currents": [12, 18, 6, -10], "dt": 3600}, "SOC"),
    ("phone", "coulomb count soc0 100% 3.0Ah cell, 15min steps I=2, 1.5, 3 A dischg, soc at the end?",
     "energy_coulomb_counting", {"SOC0": 1.0, "Q": 3 * AH, "currents": [2, 1.5, 3], "dt": 900}, "SOC"),
    ("given_find", "Given: initial SOC 75 %; capacity 150 Ah; time step 30 min; step currents 20, 40, -25, 30 A (discharge positive).\nFind: net charge removed, in Ah.",
     "energy_coulomb_counting", {"SOC0": 0.75, "Q": 150 * AH, "currents": [20, 40, -25, 30], "dt": 1800}, "charge_out_Ah"),
    ("email", "Hi Jonas,\nthe log from the test bench has 10-minute intervals with currents of -30 A, -20 A and then 15 A (negative means charging). The 100 Ah module started at 40 % state of charge. What's the highest SOC it reached according to coulomb counting?\nCheers, Petra",
     "energy_coulomb_counting", {"SOC0": 0.4, "Q": 100 * AH, "currents": [-30, -20, 15], "dt": 600}, "SOC_max"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu of mechanical power to an infinite bus. The maximum power transfer is 2.0 pu before the fault, 0.4 pu during the fault and 1.6 pu after the fault is cleared. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.4, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "equal area Pm 1.0pu Pmax pre 2.2 during flt 0 (3ph at terminals) post 2.2, H 5s 50Hz -> crit clearing time",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": 5, "f": 50}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax before the fault = 1.8 pu; Pmax during the fault = 0.5 pu; Pmax after clearing = 1.4 pu.\nFind: the critical clearing angle δcr.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0.5, "Pmax_post": 1.4}, "delta_cr_deg"),
    ("email", "Hi Pat,\na stability question from the relay coordination study: the machine has H = 4 MJ/MVA on a 60 Hz system, Pm = 0.75 pu. Transfer limit is 1.9 pu pre-fault and 1.5 pu once the faulted line trips; the fault is a three-phase one at the machine terminals, so nothing gets through while it's on. How long can the fault stay on, i.e. the critical clearing time?\nThanks, Sven",
     "energy_critical_clearing", {"Pm": 0.75, "Pmax_pre": 1.9, "Pmax_fault": 0, "Pmax_post": 1.5, "H": 4, "f": 60}, "t_cr"),

    # ---- DC power flow
    ("textbook", "In a three-bus system, lines 1–2, 2–3 and 1–3 have series reactances of 0.1, 0.2 and 0.15 pu. Bus 1 is the slack; bus 2 injects 0.6 pu of generation and bus 3 carries a load of 1.4 pu. Using the DC power flow, find the power supplied by the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.2, 1-3 0.15", "P": "0.6, -1.4"}, "P_slack"),
    ("phone", "dc load flow 1-2 x0.05, 2-3 x0.1, bus1 slack, bus2 load 0.5pu, bus3 load 0.3pu. angle at bus 3 in deg?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1", "P": "-0.5, -0.3"}, "theta_deg", 2),
    ("given_find", "Given: 4 buses, bus 1 slack; branch reactances 1–2: 0.08 pu, 2–3: 0.12 pu, 3–4: 0.1 pu, 4–1: 0.2 pu; net injections P2 = −0.7 pu, P3 = +0.4 pu, P4 = −0.9 pu; DC power flow.\nFind: the flow on line 2–3.",
     "energy_dc_power_flow", {"lines": "1-2 0.08, 2-3 0.12, 3-4 0.1, 4-1 0.2", "P": "-0.7, 0.4, -0.9"}, "flows", 1),
    ("email", "Hi Ada,\nsmall radial test case: line 1-2 with x = 0.25 pu and line 2-3 with x = 0.4 pu, bus 1 is the slack. Bus 2 draws 0.2 pu and bus 3 draws 0.5 pu. Could you run a DC load flow and tell me what the slack bus generates?\nThanks, Rob",
     "energy_dc_power_flow", {"lines": "1-2 0.25, 2-3 0.4", "P": "-0.2, -0.5"}, "P_slack"),

    # ---- De Soto parameters
    ("textbook", "A PV module has single-diode parameters at reference conditions (1000 W/m², 25 °C) of IL,ref = 8.5 A, I0,ref = 2×10⁻¹⁰ A, Rs = 0.35 Ω, Rsh,ref = 350 Ω and a_ref = 1.8 V, with a short-circuit current temperature coefficient of 0.0045 A/K. Using the De Soto model, determine the diode saturation current at 700 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 700, "T_cell": 50 + K0, "alpha_sc": 0.0045, "a_ref": 1.8, "IL_ref": 8.5, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "I0"),
    ("phone", "desoto sat current I0 at G=600 Tc 35C; ILref 9.2A I0ref 1.5e-10A Rs .28ohm Rshref 500ohm aref 1.95V alpha_sc 0.0038 A/K",
     "energy_desoto_parameters", {"G": 600, "T_cell": 35 + K0, "alpha_sc": 0.0038, "a_ref": 1.95, "IL_ref": 9.2, "I0_ref": 1.5e-10, "Rsh_ref": 500, "Rs": 0.28}, "I0"),
    ("given_find", "Given: De Soto reference parameters IL_ref = 10.1 A, I0_ref = 5e-11 A, Rs = 0.22 Ω, Rsh_ref = 600 Ω, a_ref = 2.1 V, αsc = 0.005 A/K; operating point G = 400 W/m², T_cell = 20 °C.\nFind: shunt resistance at the operating conditions.",
     "energy_desoto_parameters", {"G": 400, "T_cell": 20 + K0, "alpha_sc": 0.005, "a_ref": 2.1, "IL_ref": 10.1, "I0_ref": 5e-11, "Rsh_ref": 600, "Rs": 0.22}, "Rsh"),
    ("email", "Hi Chen,\ncould you translate our module's reference parameters to 900 W/m² and a 60 °C cell temperature with the De Soto equations? Reference values: photocurrent 9.8 A, saturation current 3e-10 A, series resistance 0.3 Ω, shunt resistance 450 Ω, modified ideality factor 1.85 V, Isc temperature coefficient 0.0042 A/K. What I need is the modified ideality factor nNsVth at those conditions.\nThanks, Maria",
     "energy_desoto_parameters", {"G": 900, "T_cell": 60 + K0, "alpha_sc": 0.0042, "a_ref": 1.85, "IL_ref": 9.8, "I0_ref": 3e-10, "Rsh_ref": 450, "Rs": 0.3}, "nNsVth"),

    # ---- DISC
    ("textbook", "The global horizontal irradiance measured on day 200 of the year is 750 W/m² with the sun at a zenith angle of 30°. Use the DISC model to estimate the direct normal irradiance.",
     "energy_disc_dni", {"ghi": 750, "zenith": 30, "n": 200}, "dni"),
    ("phone", "DISC dni? GHI 420 W/m2 zen 55 doy 15",
     "energy_disc_dni", {"ghi": 420, "zenith": 55, "n": 15}, "dni"),
    ("given_find", "Given: GHI = 300 W/m²; solar zenith angle 65°; day of year 340; station pressure 95 kPa.\nFind: DNI by the DISC model.",
     "energy_disc_dni", {"ghi": 300, "zenith": 65, "n": 340, "pressure": 95000}, "dni"),
    ("email", "Hi Ola,\nI'm running DISC on the 10 June record (day 161): GHI of 880 W/m², solar zenith 22°, and the site sits at 850 hPa. Which air mass does the model end up using?\nThanks, Tim",
     "energy_disc_dni", {"ghi": 880, "zenith": 22, "n": 161, "pressure": 85000}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "A double line-to-ground fault occurs at a bus whose Thevenin sequence reactances are X1 = 0.2 pu, X2 = 0.18 pu and X0 = 0.1 pu. With a prefault voltage of 1.0 pu and a solid (zero-impedance) fault, find the magnitude of the phase-b fault current.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.1}, "Ib"),
    ("phone", "LLG fault X1 .12 X2 .12 X0 .25 pu, bolted, |Ib|?",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.25}, "Ib"),
    ("given_find", "Given: double line-to-ground fault; X1 = 0.15 pu; X2 = 0.15 pu; X0 = 0.05 pu; fault reactance 0.02 pu; prefault voltage 1.05 pu.\nFind: positive-sequence current I1.",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05, "Xf": 0.02, "Vf": 1.05}, "I1"),
    ("email", "Hello Dr. Osei,\nfor the tutorial sheet I have a two-line-to-ground fault through a 0.05 pu fault resistance, with sequence reactances of 0.25, 0.2 and 0.3 pu (positive, negative and zero respectively) and 1 pu prefault voltage. What's the magnitude of the phase c current?\nRegards, Lin",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.2, "X0": 0.3, "Rf": 0.05}, "Ic"),

    # ---- droop sharing
    ("textbook", "Two generators rated 300 MW and 500 MW run in parallel on a 50 Hz system with governor droops of 4 % and 5 % respectively, each on its own rating. A load increase of 80 MW occurs. Neglecting load damping, find the steady-state frequency deviation.",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [300, 500], "dP": 80, "f0": 50}, "df"),
    ("phone", "3 units 200/200/400MW all 5% droop, 60Hz, +120MW load step, freq deviation?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 200, 400], "dP": 120, "f0": 60}, "df"),
    ("given_find", "Given: G1 600 MW with R1 = 0.05 pu; G2 400 MW with R2 = 0.04 pu; f0 = 50 Hz; load damping D = 15 MW/Hz; load rise 200 MW.\nFind: the additional output picked up by G2.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [600, 400], "dP": 200, "f0": 50, "D": 15}, "dP_gen", 1),
    ("email", "Hi Ruth,\nif we shed 50 MW of load on the island grid (60 Hz) with two 150 MW machines on 6 % droop and a load damping of 4 MW/Hz, how much of the change is absorbed by the load damping?\nCheers, Omar",
     "energy_droop_sharing", {"R": [0.06, 0.06], "ratings": [150, 150], "dP": -50, "f0": 60, "D": 4}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three thermal units have cost functions C1 = 400 + 6.0 P1 + 0.005 P1², C2 = 350 + 5.8 P2 + 0.007 P2² and C3 = 250 + 6.3 P3 + 0.006 P3² ($/h, P in MW), with limits 100–500 MW, 100–400 MW and 50–300 MW respectively. For a total demand of 900 MW, find the minimum total operating cost per hour.",
     "energy_economic_dispatch", {"costs": "400 6.0 0.005 100 500; 350 5.8 0.007 100 400; 250 6.3 0.006 50 300", "demand": 900}, "cost"),
    ("phone", "econ dispatch 2 units F1=200+7P+0.008P^2 (50-350MW), F2=180+6.8P+0.009P^2 (60-300MW), load 450MW. total cost $/h?",
     "energy_economic_dispatch", {"costs": "200 7 0.008 50 350; 180 6.8 0.009 60 300", "demand": 450}, "cost"),
    ("given_find", "Given: unit A: a = 150 $/h, b = 7.1 $/MWh, c = 0.0045 $/MW²h, 80 ≤ P ≤ 400 MW; unit B: a = 220 $/h, b = 6.6 $/MWh, c = 0.0062 $/MW²h, 100 ≤ P ≤ 450 MW; demand 700 MW.\nFind: the economic output of unit A.",
     "energy_economic_dispatch", {"costs": "150 7.1 0.0045 80 400; 220 6.6 0.0062 100 450", "demand": 700}, "P", 0),
    ("email", "Hi Gwen,\nwe need the least-cost split of 320 MW between the two gas units. Unit 1 costs 90 + 9.2P + 0.012P² $/h and may run between 40 and 250 MW; unit 2 costs 110 + 8.5P + 0.018P² $/h with limits 30 to 200 MW. What should unit 2 be loaded to?\nThanks, Ivo",
     "energy_economic_dispatch", {"costs": "90 9.2 0.012 40 250; 110 8.5 0.018 30 200", "demand": 320}, "P", 1),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack of 120 cells in series operates at 1.9 V per cell and a current of 1500 A, with a Faradaic efficiency of 98 %. Determine the electrical energy required per kilogram of hydrogen produced.",
     "energy_electrolyser", {"I": 1500, "N": 120, "V_cell": 1.9, "faradaic": 0.98}, "specific_energy_kWh_per_kg"),
    ("phone", "electrolyser 50 cells 2.0V 800A, 100% faradaic, H2 kg/h?",
     "energy_electrolyser", {"I": 800, "N": 50, "V_cell": 2.0, "faradaic": 1.0}, "H2_kg_h"),
    ("given_find", "Given: alkaline electrolyser stack; 200 cells; 1.85 V per cell; stack current 2 kA; current efficiency 95 %.\nFind: efficiency on a higher-heating-value basis.",
     "energy_electrolyser", {"I": 2000, "N": 200, "V_cell": 1.85, "faradaic": 0.95}, "efficiency_HHV"),
    ("email", "Hi Mo,\nthe pilot electrolyser has 80 cells running at 1.75 V each with 600 A through the stack. Taking the Faradaic efficiency as 100 %, how many kWh of electricity does each kilogram of hydrogen take?\nThanks, Abby",
     "energy_electrolyser", {"I": 600, "N": 80, "V_cell": 1.75, "faradaic": 1.0}, "specific_energy_kWh_per_kg"),

    # ---- equation of time
    ("textbook", "Using Spencer's Fourier-series expression, evaluate the equation of time, in minutes, on day 320 of the year.",
     "energy_equation_of_time", {"n": 320, "method": "spencer"}, "eot_min"),
    ("phone", "EoT day 45 pvcdrom formula, in sec",
     "energy_equation_of_time", {"n": 45, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: 4 July (day 185 of the year); Spencer expression.\nFind: equation of time in minutes.",
     "energy_equation_of_time", {"n": 185, "method": "spencer"}, "eot_min"),
    ("email", "Hi Rosa,\nfor the sundial correction table I'm using the simpler PVCDROM formula. What does it give for the equation of time on day 260? Minutes are fine.\nCheers, Alan",
     "energy_equation_of_time", {"n": 260, "method": "pvcdrom"}, "eot_min"),
]

ANSWERABLE += [
    # ---- Erbs decomposition
    ("textbook", "Using the Erbs correlation, separate a measured global horizontal irradiance of 520 W/m² into its components and give the diffuse horizontal irradiance. The solar zenith angle is 48° and the date is day 95 of the year.",
     "energy_erbs_decomposition", {"ghi": 520, "zenith": 48, "n": 95}, "dhi"),
    ("phone", "erbs DHI? ghi 350 zen 60 n=20",
     "energy_erbs_decomposition", {"ghi": 350, "zenith": 60, "n": 20}, "dhi"),
    ("given_find", "Given: GHI = 810 W/m²; zenith angle 28°; day 190; Erbs decomposition.\nFind: direct normal irradiance.",
     "energy_erbs_decomposition", {"ghi": 810, "zenith": 28, "n": 190}, "dni"),
    ("email", "Hi Pia,\ncould you run Erbs on one data point for me: 640 W/m² global horizontal with the sun at 41° zenith, on 1 May (day 121). What diffuse horizontal irradiance comes out?\nThanks, Karl",
     "energy_erbs_decomposition", {"ghi": 640, "zenith": 41, "n": 121}, "dhi"),

    # ---- extraterrestrial irradiance
    ("textbook", "Calculate the extraterrestrial irradiance on a plane normal to the sun's rays on 3 January (day 3), using Spencer's expression for the Earth–Sun distance and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 3, "method": "spencer", "solar_constant": 1367}, "G_on"),
    ("phone", "Gon extraterrestrial day 200 asce formula",
     "energy_extraterrestrial_irradiance", {"n": 200, "method": "asce"}, "G_on"),
    ("given_find", "Given: day of year 80; Spencer distance correction.\nFind: the eccentricity correction factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 80, "method": "spencer"}, "distance_factor"),
    ("email", "Hi Lou,\nwhat extraterrestrial irradiance, normal to the sun's rays, should I use for 21 June (day 172)? Keep the default 1366.1 W/m² solar constant and the Spencer formula.\nThanks, Ed",
     "energy_extraterrestrial_irradiance", {"n": 172, "method": "spencer", "solar_constant": 1366.1}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack has 90 cells in series, each at 0.68 V, and delivers 250 A. Calculate the rate at which hydrogen is consumed, in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 90, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 400 cells 0.7V 300A util 90%, H2 actually consumed kg/s?",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.7, "utilization": 0.9}, "H2_kg_s"),
    ("given_find", "Given: hydrogen fuel-cell stack; N = 150 cells; average cell voltage 0.65 V; current 180 A.\nFind: efficiency based on the lower heating value.",
     "energy_fuel_cell_stack", {"I": 180, "N": 150, "V_cell": 0.65}, "efficiency_LHV"),
    ("email", "Hi Tara,\nour 60-cell stack runs at 0.72 V per cell and 120 A. How much hydrogen does it use in grams per hour? Take fuel utilisation as 100 %.\nRegards, Nils",
     "energy_fuel_cell_stack", {"I": 120, "N": 60, "V_cell": 0.72, "utilization": 1.0}, "H2_g_h"),

    # ---- geometric mean distance
    ("textbook", "The phase conductors of a transposed three-phase line are in a flat horizontal arrangement with 3.5 m between adjacent phases, so the outer phases are 7 m apart. Determine the geometric mean distance between phases.",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 3.5, "D_ca": 7}, "GMD"),
    ("phone", "GMD Dab 4.2 Dbc 5.1 Dca 6.0 m",
     "energy_geometric_mean_distance", {"D_ab": 4.2, "D_bc": 5.1, "D_ca": 6.0}, "GMD"),
    ("given_find", "Given: D_ab = 6 m; D_bc = 6 m; D_ca = 12 m.\nFind: ratio of the geometric mean distance to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 6, "D_bc": 6, "D_ca": 12}, "ratio_to_mean"),
    ("email", "Hi Jo,\nthe new 110 kV line uses a triangular arrangement with 2.8 m between phases a and b, 3.4 m between b and c and 4.1 m between c and a. Which equivalent spacing (GMD) should I use in the calculations?\nCheers, Finn",
     "energy_geometric_mean_distance", {"D_ab": 2.8, "D_bc": 3.4, "D_ca": 4.1}, "GMD"),

    # ---- hub air density
    ("textbook", "A met mast records an air pressure of 1005 hPa at 2 m height and an air temperature of 12 °C at 10 m height. Using the barometric method, estimate the air density at a hub height of 120 m.",
     "energy_hub_air_density", {"p": 100500, "h_p": 2, "T": 12 + K0, "h_T": 10, "hub": 120, "model": "barometric"}, "rho"),
    ("phone", "hub air density ideal gas, p 980hPa @3m, T 5C @2m, hub 90m",
     "energy_hub_air_density", {"p": 98000, "h_p": 3, "T": 5 + K0, "h_T": 2, "hub": 90, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: pressure 95.2 kPa measured at 5 m; temperature 20 °C measured at 80 m; hub height 140 m; barometric model.\nFind: the air temperature at hub height.",
     "energy_hub_air_density", {"p": 95200, "h_p": 5, "T": 20 + K0, "h_T": 80, "hub": 140, "model": "barometric"}, "T_hub"),
    ("email", "Hi Greta,\nthe site logger gives 1012 mbar at ground level (0 m) and −2 °C at 10 m. What air pressure should we assume at our 105 m hub using the barometric approach?\nThanks, Arne",
     "energy_hub_air_density", {"p": 101200, "h_p": 0, "T": -2 + K0, "h_T": 10, "hub": 105, "model": "barometric"}, "p_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 25 °C is compressed isentropically in a single stage to 80 bar. Using real-gas properties, determine the specific work required.",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": 25 + K0, "p2": 80 * BAR}, "w"),
    ("phone", "isentropic H2 compression 1 bar 300K -> 5 bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 1 * BAR, "T1": 300, "p2": 5 * BAR}, "T2"),
    ("given_find", "Given: hydrogen inlet 30 bar, 15 °C; outlet 100 bar; reversible adiabatic, single stage.\nFind: compression work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": 15 + K0, "p2": 100 * BAR}, "w_kWh_per_kg"),
    ("email", "Hi Ivan,\nfor sizing the booster: hydrogen enters at 50 bar and 20 °C and leaves at 150 bar in one stage. Assuming isentropic compression, what specific compression work should we expect?\nBest, Lea",
     "energy_hydrogen_isentropic_compression", {"p1": 50 * BAR, "T1": 20 + K0, "p2": 150 * BAR}, "w"),

    # ---- hydrogen isothermal compression
    ("textbook", "Determine the minimum (reversible isothermal) work required per kilogram to compress hydrogen from 1 bar to 350 bar at 25 °C.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 350 * BAR, "T": 25 + K0}, "w"),
    ("phone", "isothermal H2 compression 30bar->700bar @15C, kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 30 * BAR, "p2": 700 * BAR, "T": 15 + K0}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen; reversible isothermal compression; p1 = 20 bar; p2 = 500 bar; T = 300 K.\nFind: minimum specific work, real gas.",
     "energy_hydrogen_isothermal_compression", {"p1": 20 * BAR, "p2": 500 * BAR, "T": 300}, "w"),
    ("email", "Hi Ken,\nwhat's the ideal-gas isothermal compression work for hydrogen going from 10 bar to 200 bar at 40 °C? I'd like to set it against the real-gas figure later.\nThanks, Uma",
     "energy_hydrogen_isothermal_compression", {"p1": 10 * BAR, "p2": 200 * BAR, "T": 40 + K0}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A 150 L Type IV vessel holds hydrogen at 700 bar and 15 °C. Using a real-gas equation of state, calculate the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.150, "p": 700 * BAR, "T": 15 + K0}, "mass"),
    ("phone", "H2 cylinder 50 L 200bar 20C, kg of H2 inside?",
     "energy_hydrogen_tank", {"V": 0.050, "p": 200 * BAR, "T": 20 + K0}, "mass"),
    ("given_find", "Given: tank internal volume 2 m³; pressure 350 bar (absolute); gas temperature 25 °C.\nFind: stored energy on an LHV basis, in kWh.",
     "energy_hydrogen_tank", {"V": 2, "p": 350 * BAR, "T": 25 + K0}, "energy_LHV_kWh"),
    ("email", "Hi Sara,\nthe tube trailer has 20 m³ of internal volume and is filled to 250 bar at 10 °C. What hydrogen density does that correspond to, real gas?\nRegards, Dmitri",
     "energy_hydrogen_tank", {"V": 20, "p": 250 * BAR, "T": 10 + K0}, "rho"),

    # ---- IAM (ASHRAE)
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, determine the IAM at an angle of incidence of 55°.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae IAM aoi 70 b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence 40°; ASHRAE model with its default b0.\nFind: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 40}, "iam"),
    ("email", "Hi Ruben,\nfor the glass on these modules we fitted an ASHRAE coefficient of 0.06. What's the incidence angle modifier when the beam arrives at 65°?\nCheers, Kim",
     "energy_iam_ashrae", {"aoi": 65, "b0": 0.06}, "iam"),

    # ---- IAM (physical)
    ("textbook", "Using the physical (Fresnel and Bouguer) incidence angle modifier model with a glass refractive index of 1.526, an extinction coefficient of 4 m⁻¹ and a glazing thickness of 2 mm, compute the IAM at an angle of incidence of 60°.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam aoi 75, n 1.5, K 4/m, L 3mm",
     "energy_iam_physical", {"aoi": 75, "n": 1.5, "K": 4, "L": 0.003}, "iam"),
    ("given_find", "Given: AOI = 50°; glass refractive index 1.52; extinction coefficient 6 m⁻¹; glass thickness 3.2 mm; physical IAM model.\nFind: IAM.",
     "energy_iam_physical", {"aoi": 50, "n": 1.52, "K": 6, "L": 0.0032}, "iam"),
    ("email", "Hi Ali,\nwith the physical IAM model and default glass properties, what does the incidence angle modifier come to at 80° incidence?\nThanks, Jen",
     "energy_iam_physical", {"aoi": 80}, "iam"),

    # ---- induction motor maximum torque
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters R1 = 0.25 Ω, X1 = 0.8 Ω, R2' = 0.3 Ω, X2' = 0.8 Ω and Xm = 25 Ω. Determine the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.25, "X1": 0.8, "R2": 0.3, "X2": 0.8, "Xm": 25, "connection": "star"}, "T_max"),
    ("phone", "IM 460V 60Hz 6 pole delta R1 .4 X1 1.2 R2 .35 X2 1.1 Xm 40 ohm, pull-out torque?",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.4, "X1": 1.2, "R2": 0.35, "X2": 1.1, "Xm": 40, "connection": "delta"}, "T_max"),
    ("given_find", "Given: three-phase induction motor, 690 V line, 50 Hz, 2 poles, star-connected; R1 = 0.05 Ω, X1 = 0.3 Ω, R2' = 0.06 Ω, X2' = 0.35 Ω, Xm = 12 Ω per phase.\nFind: starting torque.",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 2, "R1": 0.05, "X1": 0.3, "R2": 0.06, "X2": 0.35, "Xm": 12, "connection": "star"}, "T_start"),
    ("email", "Hi Bob,\nbefore we order the soft starter: the 415 V, 50 Hz, 8-pole motor is delta-connected with R1 = 0.6 Ω, X1 = 2 Ω, R2' = 0.5 Ω, X2' = 2.2 Ω and Xm = 60 Ω per phase. What line current does it draw at standstill?\nCheers, Ula",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 8, "R1": 0.6, "X1": 2, "R2": 0.5, "X2": 2.2, "Xm": 60, "connection": "delta"}, "I_start"),

    # ---- induction motor performance
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.3 Ω, X1 = 0.9 Ω, R2' = 0.25 Ω, X2' = 0.9 Ω and Xm = 30 Ω per phase. At a slip of 4 %, find the induced (electromagnetic) torque.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.9, "R2": 0.25, "X2": 0.9, "Xm": 30, "slip": 0.04, "connection": "star"}, "T"),
    ("phone", "IM 460V 60Hz 4p Y R1 .2 X1 .6 R2 .18 X2 .6 Xm 22, s=0.03, rot loss 800W, eff?",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.2, "X1": 0.6, "R2": 0.18, "X2": 0.6, "Xm": 22, "slip": 0.03, "connection": "star", "P_rot": 800}, "efficiency_pct"),
    ("given_find", "Given: 3.3 kV, 50 Hz, 6-pole, star-connected induction motor; R1 = 0.5 Ω, X1 = 2.5 Ω, R2' = 0.45 Ω, X2' = 2.5 Ω, Xm = 120 Ω; slip 2.5 %.\nFind: electromagnetic torque developed.",
     "energy_induction_motor", {"VL": 3300, "f": 50, "poles": 6, "R1": 0.5, "X1": 2.5, "R2": 0.45, "X2": 2.5, "Xm": 120, "slip": 0.025, "connection": "star"}, "T"),
    ("email", "Hi Kamal,\nquick one on the conveyor drive: 380 V, 50 Hz, 2-pole, delta-connected, with R1 = 0.8 Ω, X1 = 2.4 Ω, R2' = 0.7 Ω, X2' = 2.6 Ω and Xm = 75 Ω per phase, running at 3 % slip. Friction, windage and core losses total 600 W. What output power is available at the shaft?\nThanks, Ellie",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 2, "R1": 0.8, "X1": 2.4, "R2": 0.7, "X2": 2.6, "Xm": 75, "slip": 0.03, "connection": "delta", "P_rot": 600}, "P_out"),

    # ---- line parameters
    ("textbook", "A 50 Hz three-phase transposed line has conductors of radius 1.2 cm with a GMR of 0.93 cm, spaced D_ab = 4 m, D_bc = 4 m and D_ca = 8 m. Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 8, "r": 0.012, "f": 50, "gmr": 0.0093}, "L_mH_per_km"),
    ("phone", "line inductance mH/km? equilateral 6m spacing, solid cond r 1.5cm, 60Hz",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 6, "r": 0.015, "f": 60}, "L_mH_per_km"),
    ("given_find", "Given: 400 kV, 50 Hz line; flat phase spacing 11 m, 11 m and 22 m; 4-conductor bundle with 0.45 m between neighbouring subconductors; subconductor radius 16 mm, GMR 12.5 mm.\nFind: surge impedance loading in MW.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.016, "f": 50, "gmr": 0.0125, "n_bundle": 4, "spacing": 0.45, "V": 400000}, "SIL_MW"),
    ("email", "Hi Wen,\nthe 220 kV, 50 Hz line uses twin bundles with the two subconductors 40 cm apart; each subconductor is 14 mm in radius (treat it as solid, no separate GMR), and the phase spacings are 7 m, 7 m and 14 m. What's the series reactance per km?\nThanks, Mats",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.014, "f": 50, "n_bundle": 2, "spacing": 0.4, "V": 220000}, "X_ohm_per_km"),

    # ---- line-to-line fault
    ("textbook", "A line-to-line fault occurs between phases b and c at a bus with Thevenin reactances X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.08 pu. The prefault voltage is 1.0 pu and the fault is bolted. Find the magnitude of the fault current in phase b.",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.08}, "Ib"),
    ("phone", "L-L fault x1 .25 x2 .3 x0 .1 pu Vf 1.05, fault current |Ib|?",
     "energy_ll_fault", {"X1": 0.25, "X2": 0.3, "X0": 0.1, "Vf": 1.05}, "Ib"),
    ("given_find", "Given: phase-to-phase (b–c) fault; X1 = 0.1 pu; X2 = 0.12 pu; X0 = 0.2 pu; fault reactance 0.05 pu; prefault voltage 1 pu.\nFind: |Ic|.",
     "energy_ll_fault", {"X1": 0.1, "X2": 0.12, "X0": 0.2, "Xf": 0.05}, "Ic"),
    ("email", "Hi Ola,\nfor the b–c line-to-line fault at bus 4 the positive, negative and zero sequence reactances are 0.18, 0.2 and 0.35 pu, and we allow 0.1 pu of arc resistance, 1.0 pu before the fault. What is the phase a voltage during the fault?\nThanks, Pete",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.2, "X0": 0.35, "Rf": 0.1}, "Va"),

    # ---- long line
    ("textbook", "A 500 kV, 50 Hz transmission line, 400 km long, has a total per-phase series resistance of 11 Ω, series reactance of 130 Ω and shunt susceptance of 1.8 mS. It delivers 900 MW at 500 kV and 0.95 power factor lagging. Using the exact long-line model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 500000, "P": 900e6, "pf": 0.95, "R": 11, "X": 130, "B": 0.0018, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line exact Vr 345kV P 500MW pf .9 lag, R 20 X 190 B 2.2mS total/phase, sending end kV?",
     "energy_long_line", {"Vr": 345000, "P": 500e6, "pf": 0.9, "R": 20, "X": 190, "B": 0.0022, "pf_type": "lagging"}, "Vs"),
    ("given_find", "Given: long line with distributed parameters; total R = 8 Ω, X = 110 Ω, B = 1.4 mS per phase; receiving end 400 kV, 600 MW at unity power factor.\nFind: magnitude of the characteristic impedance.",
     "energy_long_line", {"Vr": 400000, "P": 600e6, "pf": 1.0, "R": 8, "X": 110, "B": 0.0014}, "Zc_mag"),
    ("email", "Hi Bea,\nthe 765 kV corridor (total per-phase R 9 Ω, X 250 Ω, B 4 mS) will deliver 1500 MW at 0.98 power factor leading, with rated voltage held at the receiving end. Using the exact long-line equations, what's the transmission efficiency?\nBest, Raj",
     "energy_long_line", {"Vr": 765000, "P": 1500e6, "pf": 0.98, "R": 9, "X": 250, "B": 0.004, "pf_type": "leading"}, "efficiency_pct"),

    # ---- medium line
    ("textbook", "A 132 kV, 50 Hz, 120 km three-phase line has a total per-phase resistance of 18 Ω, reactance of 60 Ω and shunt susceptance of 4×10⁻⁴ S. It supplies 60 MW at 132 kV and 0.85 power factor lagging. Using the nominal-π circuit, find the sending-end voltage.",
     "energy_medium_line", {"Vr": 132000, "P": 60e6, "pf": 0.85, "R": 18, "X": 60, "B": 4e-4, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi Vr 220kV 150MW pf .9 lag R 10 X 80 B 6e-4 S, sending end voltage?",
     "energy_medium_line", {"Vr": 220000, "P": 150e6, "pf": 0.9, "R": 10, "X": 80, "B": 6e-4, "pf_type": "lagging"}, "Vs"),
    ("given_find", "Given: medium-length line, nominal π; R = 12 Ω, X = 48 Ω, shunt admittance j3.2×10⁻⁴ S per phase; receiving end 110 kV, 40 MW, 0.8 pf lagging.\nFind: voltage regulation in %.",
     "energy_medium_line", {"Vr": 110000, "P": 40e6, "pf": 0.8, "R": 12, "X": 48, "B": 3.2e-4, "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hello Chris,\nquick check on the 66 kV feeder with the nominal-pi model: total R = 6 Ω, X = 22 Ω and shunt B = 1.5e-4 S per phase. The load at the far end is 25 MW at 0.92 pf leading, with 66 kV held there. What are the line losses?\nRegards, Heidi",
     "energy_medium_line", {"Vr": 66000, "P": 25e6, "pf": 0.92, "R": 6, "X": 22, "B": 1.5e-4, "pf_type": "leading"}, "losses"),

    # ---- Newton-Raphson load flow
    ("textbook", "In a two-bus system, bus 1 is the slack at 1.0 pu and is connected to bus 2 by a line with r = 0.02 pu, x = 0.1 pu and negligible shunt admittance. Bus 2 carries a load of 0.8 + j0.4 pu. Using the Newton-Raphson load flow, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.1 0", "loads": "2 0.8 0.4", "V1": 1.0}, "V", 1),
    ("phone", "NR load flow 3 bus, lines 1-2 r.01 x.06, 2-3 r.02 x.08, 1-3 r.015 x.05 no shunt, loads bus2 0.6+j0.25 bus3 0.4+j0.2 pu, V1 1.04. slack P?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.06 0; 2 3 0.02 0.08 0; 1 3 0.015 0.05 0", "loads": "2 0.6 0.25; 3 0.4 0.2", "V1": 1.04}, "P_slack"),
    ("given_find", "Given: bus 1 slack, V1 = 1.05 pu; line 1–2: r = 0.03, x = 0.12, total b = 0.04 pu; line 2–3: r = 0.025, x = 0.1, total b = 0.03 pu; bus 2 voltage-controlled generator P = 0.5 pu, |V| = 1.02 pu; bus 3 load 0.9 + j0.3 pu; Newton-Raphson.\nFind: real power supplied by the slack bus.",
     "energy_newton_load_flow", {"lines": "1 2 0.03 0.12 0.04; 2 3 0.025 0.1 0.03", "loads": "3 0.9 0.3", "gens": "2 0.5 1.02", "V1": 1.05}, "P_slack"),
    ("email", "Hi Dani,\ncould you run a Newton-Raphson load flow on the toy case? Slack is bus 1 at 1.0 pu; line 1-2 has r 0.04, x 0.2 and total shunt b 0.02 pu; line 1-3 has r 0.05, x 0.25 and b 0.02 pu; loads are 0.3 + j0.1 pu at bus 2 and 0.5 + j0.2 pu at bus 3. What's the voltage angle at bus 3, in degrees?\nThanks, Yusuf",
     "energy_newton_load_flow", {"lines": "1 2 0.04 0.2 0.02; 1 3 0.05 0.25 0.02", "loads": "2 0.3 0.1; 3 0.5 0.2", "V1": 1.0}, "angle_deg", 2),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a common 400 V secondary. Transformer 1 is rated 800 kVA with a short-circuit voltage of 6 % (resistive part 1 %); transformer 2 is rated 500 kVA with 5 % (resistive part 1.2 %). Together they supply a load of 900 kW and 400 kvar. Find the apparent power carried by transformer 1.",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.06, "vkr1": 0.01, "S2": 500e3, "vk2": 0.05, "vkr2": 0.012, "V_lv": 400, "P": 900e3, "Q": 400e3}, "S1_share"),
    ("phone", "2 xfmrs in parallel: 1000kVA uk 6% ukr 1%, 630kVA uk 4.5% ukr 1.1%, 400V bus, load 1.2MW 0.5Mvar. T2 loading as % of its rating?",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.045, "vkr2": 0.011, "V_lv": 400, "P": 1.2e6, "Q": 0.5e6}, "share2_pct_of_rating"),
    ("given_find", "Given: T1 2 MVA, vk = 7 %, vkr = 0.9 %; T2 1.6 MVA, vk = 6.5 %, vkr = 1 %; paralleled on a common 690 V secondary; load 2.8 MW + j1.2 Mvar.\nFind: reactive power supplied by T2.",
     "energy_parallel_transformers", {"S1": 2e6, "vk1": 0.07, "vkr1": 0.009, "S2": 1.6e6, "vk2": 0.065, "vkr2": 0.01, "V_lv": 690, "P": 2.8e6, "Q": 1.2e6}, "Q2"),
    ("email", "Hi Tom,\nat the substation a 1250 kVA unit (6 % impedance voltage, 1.05 % resistive) and a 1000 kVA unit (5.5 %, 1.1 % resistive) run in parallel on the 400 V busbar. The load is 1.5 MW and 700 kvar. How many kVA does the 1250 kVA transformer end up carrying?\nCheers, Inga",
     "energy_parallel_transformers", {"S1": 1250e3, "vk1": 0.06, "vkr1": 0.0105, "S2": 1000e3, "vk2": 0.055, "vkr2": 0.011, "V_lv": 400, "P": 1.5e6, "Q": 0.7e6}, "S1_share"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a resistance of 0.005 pu and a reactance of 0.18 pu on its own rating. Express its reactance in per unit on a 100 MVA, 13.2 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.18, "S_old": 50e6, "V_old": 13800, "S_new": 100e6, "V_new": 13200}, "X_pu_new"),
    ("phone", "xfmr 0.01+j0.08 pu on 30MVA 66kV -> 100MVA 69kV base, new R pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 30e6, "V_old": 66000, "S_new": 100e6, "V_new": 69000}, "R_pu_new"),
    ("given_find", "Given: R = 0.02 pu, X = 0.12 pu on a 25 MVA, 33 kV base; new base 100 MVA, 33 kV.\nFind: per-unit impedance magnitude on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.12, "S_old": 25e6, "V_old": 33000, "S_new": 100e6, "V_new": 33000}, "Z_pu_new"),
    ("email", "Hello Marta,\nthe motor nameplate gives X = 0.2 pu and R = 0.03 pu on its own 5 MVA, 6.6 kV rating. The fault study uses a 10 MVA, 6.9 kV base. What's the reactance on that base?\nThanks, Jan",
     "energy_per_unit_change_of_base", {"R_pu": 0.03, "X_pu": 0.2, "S_old": 5e6, "V_old": 6600, "S_new": 10e6, "V_new": 6900}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A 132 kV line has a per-phase series impedance of 8 + j35 Ω. On a 100 MVA, 132 kV three-phase base, find the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": 8, "X": 35, "S_base": 100e6, "V_base": 132000}, "X_pu"),
    ("phone", "base Z for 33kV 10MVA? line is 2+j6 ohm",
     "energy_per_unit_impedance", {"R": 2, "X": 6, "S_base": 10e6, "V_base": 33000}, "Z_base"),
    ("given_find", "Given: R = 1.5 Ω and X = 4.8 Ω per phase; three-phase base 50 MVA; base voltage 11 kV line-to-line.\nFind: per-unit reactance.",
     "energy_per_unit_impedance", {"R": 1.5, "X": 4.8, "S_base": 50e6, "V_base": 11000}, "X_pu"),
    ("email", "Hi Sofia,\nfor the 230 kV tie line with 12 Ω resistance and 95 Ω reactance per phase, what's the per-unit impedance magnitude on a 100 MVA, 230 kV base?\nThanks, Paul",
     "energy_per_unit_impedance", {"R": 12, "X": 95, "S_base": 100e6, "V_base": 230000}, "Z_pu"),
]

ANSWERABLE += [
    # ---- Peukert
    ("textbook", "A lead-acid battery lasts 20 h when discharged at 5 A and 4 h when discharged at 20 A. Fitting Peukert's law to these two tests, estimate the run time at a constant discharge current of 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "runtime_h"),
    ("phone", "peukert runtime hrs? tests 2A->50h, 10A->8h, 25A->2.8h; new load 15A",
     "energy_peukert", {"currents": [2, 10, 25], "times": [50, 8, 2.8], "I": 15}, "runtime_h"),
    ("given_find", "Given: discharge tests of 1 A for 110 h, 5 A for 19 h and 10 A for 8.5 h; new discharge current 3 A; Peukert model.\nFind: capacity delivered at 3 A, in Ah.",
     "energy_peukert", {"currents": [1, 5, 10], "times": [110, 19, 8.5], "I": 3}, "capacity_Ah"),
    ("email", "Hi Lars,\nour bench tests on the traction battery gave 8 hours at 25 A and 1.5 hours at 100 A. Assuming Peukert behaviour, how long will it last at a steady 60 A?\nThanks, Mei",
     "energy_peukert", {"currents": [25, 100], "times": [8, 1.5], "I": 60}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing array (surface azimuth 180°) is tilted at 30°. At an instant on day 130 when the solar zenith angle is 40° and the solar azimuth is 165°, DNI = 750 W/m², DHI = 120 W/m² and GHI = 695 W/m²; the ground albedo is 0.2. Using the Hay–Davies model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 165, "dni": 750, "ghi": 695, "dhi": 120, "albedo": 0.2, "n": 130}, "poa_global"),
    ("phone", "hay-davies sky diffuse on 20° tilt az 200, sun zen 55 az 230, dni 600 dhi 150 ghi 494 W/m2, alb .25, doy 280",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 200, "zenith": 55, "azimuth": 230, "dni": 600, "ghi": 494, "dhi": 150, "albedo": 0.25, "n": 280}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 35°; surface azimuth 180°; solar zenith 30°; solar azimuth 180°; DNI 850 W/m²; GHI 836 W/m²; DHI 100 W/m²; albedo 0.3; day 172; Hay-Davies transposition.\nFind: the ground-reflected irradiance on the plane.",
     "energy_poa_haydavies", {"tilt": 35, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 850, "ghi": 836, "dhi": 100, "albedo": 0.3, "n": 172}, "poa_ground_diffuse"),
    ("email", "Hi Nico,\ncould you run Hay-Davies for the east roof? Tilt 25°, azimuth 90°, day 45, at a moment with the sun at 62° zenith and 120° azimuth; DNI 520, DHI 110 and GHI 354 W/m²; albedo 0.15. I need the total plane-of-array irradiance.\nThanks, Elif",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 90, "zenith": 62, "azimuth": 120, "dni": 520, "ghi": 354, "dhi": 110, "albedo": 0.15, "n": 45}, "poa_global"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic sky model, compute the total irradiance on a surface tilted at 45° and facing due south (azimuth 180°) when the solar zenith is 50°, the solar azimuth is 190°, DNI = 700 W/m², DHI = 130 W/m², GHI = 580 W/m² and the ground reflectance is 0.2.",
     "energy_poa_isotropic", {"tilt": 45, "surface_azimuth": 180, "zenith": 50, "azimuth": 190, "dni": 700, "ghi": 580, "dhi": 130, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic poa total, tilt 15 az 170, zen 35 az 150, dni 820 ghi 802 dhi 130, alb 0.2",
     "energy_poa_isotropic", {"tilt": 15, "surface_azimuth": 170, "zenith": 35, "azimuth": 150, "dni": 820, "ghi": 802, "dhi": 130, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: tilt 60°; surface azimuth 180°; zenith 70°; solar azimuth 200°; DNI 400 W/m²; DHI 90 W/m²; GHI 227 W/m²; albedo 0.6 (fresh snow); isotropic sky.\nFind: ground-reflected irradiance on the tilted surface.",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 70, "azimuth": 200, "dni": 400, "ghi": 227, "dhi": 90, "albedo": 0.6}, "poa_ground_diffuse"),
    ("email", "Hello Ivo,\nthe low-slope roof array is tilted only 10° toward the south-east (azimuth 135°). At the check point the sun is at 45° zenith and 140° azimuth, with DNI 690, GHI 628 and DHI 140 W/m², ground albedo 0.2. Under the isotropic sky assumption, how much sky-diffuse irradiance lands on the modules?\nBest, Noor",
     "energy_poa_isotropic", {"tilt": 10, "surface_azimuth": 135, "zenith": 45, "azimuth": 140, "dni": 690, "ghi": 628, "dhi": 140, "albedo": 0.2}, "poa_sky_diffuse"),

    # ---- POA Klucher
    ("textbook", "Apply the Klucher model to find the sky-diffuse irradiance on a plane tilted at 40° facing south (azimuth 180°), when the sun is at a zenith angle of 35° and an azimuth of 170°, with DNI = 780 W/m², DHI = 110 W/m², GHI = 749 W/m² and a ground albedo of 0.2.",
     "energy_poa_klucher", {"tilt": 40, "surface_azimuth": 180, "zenith": 35, "azimuth": 170, "dni": 780, "ghi": 749, "dhi": 110, "albedo": 0.2}, "poa_sky_diffuse"),
    ("phone", "klucher poa total tilt 30 az 180, zen 48 az 210, dni 610 ghi 548 dhi 140, albedo .2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 48, "azimuth": 210, "dni": 610, "ghi": 548, "dhi": 140, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: Klucher transposition; tilt 20°; surface azimuth 160°; solar zenith 25°; solar azimuth 150°; DNI 880 W/m²; GHI 893 W/m²; DHI 95 W/m²; albedo 0.18.\nFind: global plane-of-array irradiance.",
     "energy_poa_klucher", {"tilt": 20, "surface_azimuth": 160, "zenith": 25, "azimuth": 150, "dni": 880, "ghi": 893, "dhi": 95, "albedo": 0.18}, "poa_global"),
    ("email", "Hi Lukas,\nfor the hazy afternoon case (sun at 60° zenith and 240° azimuth; DNI 300, GHI 330, DHI 180 W/m²) on panels tilted 30° facing 225°, albedo 0.2, what beam irradiance reaches the plane? Klucher for the diffuse part, if it matters.\nCheers, Anke",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 225, "zenith": 60, "azimuth": 240, "dni": 300, "ghi": 330, "dhi": 180, "albedo": 0.2}, "poa_direct"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) sky model, determine the total plane-of-array irradiance for a 30° tilted, south-facing (azimuth 180°) surface on day 100, with a solar zenith of 38°, solar azimuth of 170°, DNI = 780 W/m², GHI = 735 W/m², DHI = 120 W/m² and an albedo of 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 38, "azimuth": 170, "dni": 780, "ghi": 735, "dhi": 120, "albedo": 0.2, "n": 100}, "poa_global"),
    ("phone", "perez sky diffuse tilt 25 az 180, zen 50 az 200, dni 500 ghi 471 dhi 150, alb .2, n 300",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": 500, "ghi": 471, "dhi": 150, "albedo": 0.2, "n": 300}, "poa_sky_diffuse"),
    ("given_find", "Given: Perez transposition; tilt 45°; surface azimuth 200°; zenith 30°; solar azimuth 190°; DNI 900 W/m²; GHI 879 W/m²; DHI 100 W/m²; albedo 0.25; day 160.\nFind: angle of incidence on the plane, in degrees.",
     "energy_poa_perez", {"tilt": 45, "surface_azimuth": 200, "zenith": 30, "azimuth": 190, "dni": 900, "ghi": 879, "dhi": 100, "albedo": 0.25, "n": 160}, "aoi_deg"),
    ("email", "Hi Hanna,\nfor the mostly overcast test point (day 20, sun at 70° zenith and 160° azimuth, DNI 150 W/m², DHI 160 W/m², GHI 211 W/m²), what global POA irradiance does Perez give on our 40° south-facing array (azimuth 180°) with albedo 0.2?\nCheers, Ole",
     "energy_poa_perez", {"tilt": 40, "surface_azimuth": 180, "zenith": 70, "azimuth": 160, "dni": 150, "ghi": 211, "dhi": 160, "albedo": 0.2, "n": 20}, "poa_global"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl anisotropic sky model, compute the total irradiance on a plane tilted 35° toward the south (azimuth 180°) on day 250, when the solar zenith angle is 42°, the solar azimuth 195°, DNI = 720 W/m², DHI = 115 W/m² and GHI = 650 W/m²; the ground albedo is 0.2.",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 180, "zenith": 42, "azimuth": 195, "dni": 720, "ghi": 650, "dhi": 115, "albedo": 0.2, "n": 250}, "poa_global"),
    ("phone", "reindl poa sky diffuse tilt 50 az 180, zen 65 az 170, dni 450 ghi 310 dhi 120, alb .3, doy 330",
     "energy_poa_reindl", {"tilt": 50, "surface_azimuth": 180, "zenith": 65, "azimuth": 170, "dni": 450, "ghi": 310, "dhi": 120, "albedo": 0.3, "n": 330}, "poa_sky_diffuse"),
    ("given_find", "Given: Reindl model; tilt 15°; surface azimuth 270°; zenith 52°; solar azimuth 250°; DNI 640 W/m²; GHI 519 W/m²; DHI 125 W/m²; albedo 0.2; day 200.\nFind: plane-of-array global irradiance.",
     "energy_poa_reindl", {"tilt": 15, "surface_azimuth": 270, "zenith": 52, "azimuth": 250, "dni": 640, "ghi": 519, "dhi": 125, "albedo": 0.2, "n": 200}, "poa_global"),
    ("email", "Hi Zoe,\nReindl model please for the fixed array: 28° tilt facing 190°, day 75, sun at 48° zenith and 175° azimuth, beam normal 700 W/m², diffuse horizontal 140 W/m², global horizontal 608 W/m², albedo 0.2. I only need the direct-beam part on the plane.\nThanks, Alex",
     "energy_poa_reindl", {"tilt": 28, "surface_azimuth": 190, "zenith": 48, "azimuth": 175, "dni": 700, "ghi": 608, "dhi": 140, "albedo": 0.2, "n": 75}, "poa_direct"),

    # ---- power angle
    ("textbook", "A synchronous generator with an internal EMF of 11.5 kV (line) is connected through a total reactance of 1.2 Ω per phase to an 11 kV infinite bus. It delivers 40 MW. Find the power angle between the two voltages.",
     "energy_power_angle", {"V1": 11000, "V2": 11500, "X": 1.2, "P": 40e6}, "delta_deg"),
    ("phone", "pwr angle Vs 138kV Vr 132kV X 60 ohm, P 150MW, max transferable P?",
     "energy_power_angle", {"V1": 132000, "V2": 138000, "X": 60, "P": 150e6}, "Pmax"),
    ("given_find", "Given: sending (generator) end 230 kV; receiving (infinite bus) end 220 kV; transfer reactance 80 Ω per phase, lossless; P = 200 MW.\nFind: the load angle δ.",
     "energy_power_angle", {"V1": 220000, "V2": 230000, "X": 80, "P": 200e6}, "delta_deg"),
    ("email", "Hi Clara,\nthe tie between our plant (generator side held at 21 kV) and the grid (20 kV infinite bus) has about 0.9 Ω of reactance per phase. If we push 150 MW across it, what's the steady-state stability margin in percent?\nThanks, Dev",
     "energy_power_angle", {"V1": 20000, "V2": 21000, "X": 0.9, "P": 150e6}, "margin_pct"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve, measured at the standard density of 1.225 kg/m³, is: 3 m/s 0 kW, 5 m/s 180 kW, 8 m/s 900 kW, 11 m/s 1900 kW, 13 m/s 2300 kW and 25 m/s 2300 kW. Estimate the output at a hub-height wind speed of 9 m/s when the air density is 1.08 kg/m³.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 11, 13, 25], "powers": [0, 180, 900, 1900, 2300, 2300], "v": 9, "rho": 1.08}, "P"),
    ("phone", "density corrected pwr curve v 4/6/9/12/20 m/s P 0/300/1100/2000/2000 kW, hub ws 10, rho 1.15, kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 9, 12, 20], "powers": [0, 300, 1100, 2000, 2000], "v": 10, "rho": 1.15}, "P_kW"),
    ("given_find", "Given: power curve (at 1.225 kg/m³) 3, 6, 9, 12, 25 m/s → 0, 350, 1300, 2500, 2500 kW; hub wind 7.5 m/s; air density 1.30 kg/m³.\nFind: density-corrected output.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 350, 1300, 2500, 2500], "v": 7.5, "rho": 1.30}, "P"),
    ("email", "Hi Mateo,\nfor the highland site (air density only 0.98 kg/m³) please correct the standard power curve for density and read it at 11 m/s. Curve points: 3 m/s 0 kW, 7 m/s 600 kW, 10 m/s 1500 kW, 13 m/s 2000 kW, 22 m/s 2000 kW. What output should we expect?\nThanks, Signe",
     "energy_power_curve_density_corrected", {"speeds": [3, 7, 10, 13, 22], "powers": [0, 600, 1500, 2000, 2000], "v": 11, "rho": 0.98}, "P"),

    # ---- power curve output
    ("textbook", "A small wind turbine has the power curve points 2.5 m/s – 0 kW, 5 m/s – 4 kW, 8 m/s – 14 kW, 11 m/s – 20 kW and 20 m/s – 20 kW. Using linear interpolation, find its output power at 6.5 m/s.",
     "energy_power_curve_output", {"speeds": [2.5, 5, 8, 11, 20], "powers": [0, 4, 14, 20, 20], "v": 6.5}, "P"),
    ("phone", "pwr curve 3/7/12/25 m/s -> 0/800/3000/3000 kW, output @9.5 m/s in kW",
     "energy_power_curve_output", {"speeds": [3, 7, 12, 25], "powers": [0, 800, 3000, 3000], "v": 9.5}, "P_kW"),
    ("given_find", "Given: curve speeds 4, 6, 8, 10, 14, 25 m/s; powers 0, 120, 420, 850, 1500, 1500 kW; hub-height wind 12 m/s.\nFind: turbine output.",
     "energy_power_curve_output", {"speeds": [4, 6, 8, 10, 14, 25], "powers": [0, 120, 420, 850, 1500, 1500], "v": 12}, "P"),
    ("email", "Hello Fatima,\nour logger shows 5.8 m/s at hub height. The manufacturer's curve is 3 m/s 0, 5 m/s 95, 7 m/s 330, 9 m/s 700, 12 m/s 1000 and 25 m/s 1000 (all kW). What should the turbine be producing?\nRegards, Gil",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 12, 25], "powers": [0, 95, 330, 700, 1000, 1000], "v": 5.8}, "P"),

    # ---- PV array output
    ("textbook", "A 50 kW (STC) PV array with NOCT = 45 °C and a power temperature coefficient of −0.4 %/°C receives 850 W/m² in the plane of the array at an ambient temperature of 28 °C. Estimate its DC output.",
     "energy_pv_array_output", {"poa": 850, "T_air": 28 + K0, "noct": 45 + K0, "pdc0": 50e3, "gamma": -0.004}, "pdc"),
    ("phone", "pv array 10kWp, G 1000, Tamb 35C, noct 47C, gamma -0.38%/K, dc output?",
     "energy_pv_array_output", {"poa": 1000, "T_air": 35 + K0, "noct": 47 + K0, "pdc0": 10e3, "gamma": -0.0038}, "pdc"),
    ("given_find", "Given: array rating 250 kW at STC; POA irradiance 600 W/m²; ambient 5 °C; NOCT 44 °C; γ = −0.35 %/K.\nFind: DC power output.",
     "energy_pv_array_output", {"poa": 600, "T_air": 5 + K0, "noct": 44 + K0, "pdc0": 250e3, "gamma": -0.0035}, "pdc"),
    ("email", "Hi Emre,\nwith 900 W/m² on the panels and 32 °C air, what temperature derate factor should we expect on the 6 kW rooftop system? The modules have a NOCT of 46 °C and a Pmax temperature coefficient of −0.45 %/°C.\nThanks, Julia",
     "energy_pv_array_output", {"poa": 900, "T_air": 32 + K0, "noct": 46 + K0, "pdc0": 6e3, "gamma": -0.0045}, "derate"),

    # ---- PV module at conditions
    ("textbook", "A 60-cell module has reference single-diode parameters IL,ref = 9.0 A, I0,ref = 1×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh,ref = 400 Ω, a_ref = 1.6 V and a short-circuit current temperature coefficient of 0.004 A/K. Using the De Soto translation, find the maximum power at 800 W/m² and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 45 + K0, "alpha_sc": 0.004, "a_ref": 1.6, "IL_ref": 9.0, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Pmp"),
    ("phone", "module @ G 1000 Tc 25C: ILref 10.5A I0ref 8e-11A Rs .25ohm Rshref 300ohm aref 1.7V αsc .005 A/K. Voc?",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 25 + K0, "alpha_sc": 0.005, "a_ref": 1.7, "IL_ref": 10.5, "I0_ref": 8e-11, "Rsh_ref": 300, "Rs": 0.25}, "Voc"),
    ("given_find", "Given: IL_ref = 8.8 A; I0_ref = 2.5e-10 A; Rs = 0.4 Ω; Rsh_ref = 350 Ω; a_ref = 1.75 V; αsc = 0.0035 A/K; operating point G = 500 W/m², T_cell = 35 °C.\nFind: fill factor of the module at that point.",
     "energy_pv_module_at_conditions", {"G": 500, "T_cell": 35 + K0, "alpha_sc": 0.0035, "a_ref": 1.75, "IL_ref": 8.8, "I0_ref": 2.5e-10, "Rsh_ref": 350, "Rs": 0.4}, "FF"),
    ("email", "Hi Yara,\nfor the low-light check: 200 W/m² and a 15 °C cell temperature. Reference parameters from the fit are photocurrent 9.5 A, saturation current 1.2e-10 A, series resistance 0.32 Ω, shunt resistance 420 Ω, modified ideality factor 1.65 V and αsc 0.0045 A/K. What maximum power can the module deliver there?\nThanks, Bruno",
     "energy_pv_module_at_conditions", {"G": 200, "T_cell": 15 + K0, "alpha_sc": 0.0045, "a_ref": 1.65, "IL_ref": 9.5, "I0_ref": 1.2e-10, "Rsh_ref": 420, "Rs": 0.32}, "Pmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, find the DC output of a 7.5 kW array whose cells are at 52 °C when the effective irradiance is 880 W/m². The temperature coefficient of power is −0.37 %/°C.",
     "energy_pvwatts_dc", {"G_eff": 880, "T_cell": 52 + K0, "pdc0": 7.5e3, "gamma": -0.0037}, "pdc"),
    ("phone", "pvwatts dc 100kW, Geff 650, Tcell 40C, gamma -0.0035/K, kW?",
     "energy_pvwatts_dc", {"G_eff": 650, "T_cell": 40 + K0, "pdc0": 100e3, "gamma": -0.0035}, "pdc_kW"),
    ("given_find", "Given: pdc0 = 4.2 kW; G_eff = 1000 W/m²; T_cell = 60 °C; γ = −0.5 %/K.\nFind: DC power by PVWatts.",
     "energy_pvwatts_dc", {"G_eff": 1000, "T_cell": 60 + K0, "pdc0": 4.2e3, "gamma": -0.005}, "pdc"),
    ("email", "Hi Sven,\nPVWatts DC check for the 1.2 MW block, please: effective irradiance 540 W/m², cell temperature 18 °C, γ of −0.34 %/K. What DC output is that?\nBest, Aiko",
     "energy_pvwatts_dc", {"G_eff": 540, "T_cell": 18 + K0, "pdc0": 1.2e6, "gamma": -0.0034}, "pdc"),

    # ---- PVWatts inverter
    ("textbook", "An inverter described by the PVWatts model has a DC input rating of 5.2 kW and a nominal efficiency of 96 %. Find its AC output when the DC input is 3.1 kW.",
     "energy_pvwatts_inverter", {"pdc": 3100, "pdc0": 5200, "eta_nom": 0.96}, "pac"),
    ("phone", "pvwatts inverter pdc 4.9kW pdc0 5kW eta_nom 97.5% eta_ref .9637 -> efficiency?",
     "energy_pvwatts_inverter", {"pdc": 4900, "pdc0": 5000, "eta_nom": 0.975, "eta_ref": 0.9637}, "efficiency"),
    ("given_find", "Given: inverter DC rating 100 kW; DC input 108 kW; nominal efficiency 0.965, default reference efficiency; PVWatts inverter model.\nFind: AC output power.",
     "energy_pvwatts_inverter", {"pdc": 108e3, "pdc0": 100e3, "eta_nom": 0.965}, "pac"),
    ("email", "Hi Priya,\nthe string inverter (8 kW DC rating, default PVWatts efficiencies) only sees 1.2 kW of DC on a grey morning. What AC output does the model give at that point?\nCheers, Tom",
     "energy_pvwatts_inverter", {"pdc": 1200, "pdc0": 8000}, "pac"),

    # ---- PVWatts losses
    ("textbook", "Using the PVWatts loss model, compute the total system loss in percent with soiling 3 %, shading 2 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %.",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.02, "snow": 0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses all default except soiling 5% and shading 0, total loss %?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0}, "total_loss_pct"),
    ("given_find", "Given: soiling 2 %; shading 4 %; snow 1 %; mismatch 2 %; wiring 1.5 %; connections 0.5 %; LID 1.5 %; nameplate 1 %; age 3 %; availability 2 %.\nFind: performance factor (fraction of output retained after all losses).",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.04, "snow": 0.01, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.03, "availability": 0.02}, "performance_factor"),
    ("email", "Hi Mark,\nfor the bankability report let's keep the PVWatts defaults for every loss category except age, which should be 4 % for year 8. What combined loss does that give, as a fraction?\nThanks, Olivia",
     "energy_pvwatts_losses", {"age": 0.04}, "total_loss"),

    # ---- short line
    ("textbook", "A short three-phase 33 kV line has a per-phase resistance of 4 Ω and a reactance of 8 Ω. It delivers 8 MW at 33 kV and 0.8 power factor lagging at the receiving end. Calculate the sending-end line voltage.",
     "energy_short_line", {"Vr": 33000, "P": 8e6, "pf": 0.8, "R": 4, "X": 8, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 11kV 2MW pf .85 lag, R 1.2 X 1.8 ohm/ph, regulation %?",
     "energy_short_line", {"Vr": 11000, "P": 2e6, "pf": 0.85, "R": 1.2, "X": 1.8, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: short line; receiving-end voltage 66 kV; load 20 MW at 0.9 power factor leading; R = 5 Ω, X = 15 Ω per phase.\nFind: transmission efficiency.",
     "energy_short_line", {"Vr": 66000, "P": 20e6, "pf": 0.9, "R": 5, "X": 15, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Dara,\nthe 22 kV overhead spur (R 3 Ω and X 5 Ω per phase, short enough to ignore its capacitance) supplies 4 MW at unity power factor with 22 kV at the load end. What voltage do we need at the sending end?\nThanks, Ian",
     "energy_short_line", {"Vr": 22000, "P": 4e6, "pf": 1.0, "R": 3, "X": 5}, "Vs"),

    # ---- single-diode current
    ("textbook", "A PV module is described by the single-diode model with IL = 8.7 A, I0 = 5×10⁻¹⁰ A, Rs = 0.35 Ω, Rsh = 300 Ω and nNsVth = 1.6 V. Find the module current at a terminal voltage of 28 V.",
     "energy_single_diode_current", {"V": 28, "IL": 8.7, "I0": 5e-10, "Rs": 0.35, "Rsh": 300, "nNsVth": 1.6}, "I"),
    ("phone", "single diode I @ V=32V, IL 9.5A I0 1e-10A Rs .3 Rsh 500 nNsVth 1.7V",
     "energy_single_diode_current", {"V": 32, "IL": 9.5, "I0": 1e-10, "Rs": 0.3, "Rsh": 500, "nNsVth": 1.7}, "I"),
    ("given_find", "Given: IL = 6.2 A; I0 = 2e-9 A; Rs = 0.5 Ω; Rsh = 250 Ω; nNsVth = 1.9 V; terminal voltage V = 35 V.\nFind: output power.",
     "energy_single_diode_current", {"V": 35, "IL": 6.2, "I0": 2e-9, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.9}, "P"),
    ("email", "Hi Raquel,\nusing our single-diode fit (photocurrent 10.2 A, saturation current 4e-11 A, series resistance 0.2 Ω, shunt resistance 600 Ω, nNsVth 1.55 V), how much power does the module deliver if the tracker holds it at 30 V?\nRegards, Ken",
     "energy_single_diode_current", {"V": 30, "IL": 10.2, "I0": 4e-11, "Rs": 0.2, "Rsh": 600, "nNsVth": 1.55}, "P"),

    # ---- single-diode MPP
    ("textbook", "For a PV module with single-diode parameters IL = 9.1 A, I0 = 3×10⁻¹⁰ A, Rs = 0.28 Ω, Rsh = 450 Ω and nNsVth = 1.75 V, find the maximum power the module can deliver.",
     "energy_single_diode_mpp", {"IL": 9.1, "I0": 3e-10, "Rs": 0.28, "Rsh": 450, "nNsVth": 1.75}, "Pmp"),
    ("phone", "single diode Pmax? IL 8A I0 5e-11 Rs .4 Rsh 350 nNsVth 1.5V",
     "energy_single_diode_mpp", {"IL": 8, "I0": 5e-11, "Rs": 0.4, "Rsh": 350, "nNsVth": 1.5}, "Pmp"),
    ("given_find", "Given: IL = 5.5 A; I0 = 1e-9 A; Rs = 0.6 Ω; Rsh = 200 Ω; nNsVth = 2.0 V (single-diode model).\nFind: open-circuit voltage.",
     "energy_single_diode_mpp", {"IL": 5.5, "I0": 1e-9, "Rs": 0.6, "Rsh": 200, "nNsVth": 2.0}, "Voc"),
    ("email", "Hi Anton,\nquick one: with IL = 11 A, I0 = 7e-11 A, Rs = 0.18 Ω, Rsh = 700 Ω and nNsVth = 1.8 V, what fill factor does the single-diode model give?\nCheers, Rita",
     "energy_single_diode_mpp", {"IL": 11, "I0": 7e-11, "Rs": 0.18, "Rsh": 700, "nNsVth": 1.8}, "FF"),

    # ---- single-diode voltage
    ("textbook", "A module with single-diode parameters IL = 8.9 A, I0 = 1.5×10⁻¹⁰ A, Rs = 0.32 Ω, Rsh = 380 Ω and nNsVth = 1.7 V delivers a current of 7.5 A. Determine its terminal voltage.",
     "energy_single_diode_voltage", {"I": 7.5, "IL": 8.9, "I0": 1.5e-10, "Rs": 0.32, "Rsh": 380, "nNsVth": 1.7}, "V"),
    ("phone", "single diode V at I=5A, IL 6 I0 2e-10 Rs .45 Rsh 280 nNsVth 1.65V",
     "energy_single_diode_voltage", {"I": 5, "IL": 6, "I0": 2e-10, "Rs": 0.45, "Rsh": 280, "nNsVth": 1.65}, "V"),
    ("given_find", "Given: IL = 9.8 A, I0 = 6e-11 A, Rs = 0.25 Ω, Rsh = 550 Ω, nNsVth = 1.6 V; terminal current 9 A.\nFind: power delivered.",
     "energy_single_diode_voltage", {"I": 9, "IL": 9.8, "I0": 6e-11, "Rs": 0.25, "Rsh": 550, "nNsVth": 1.6}, "P"),
    ("email", "Hi Freya,\nthe module's single-diode parameters are IL 10 A, I0 2e-10 A, Rs 0.3 Ω, Rsh 420 Ω and nNsVth 1.72 V. At a string current of 8.2 A, what voltage sits across one module?\nThanks, Omar",
     "energy_single_diode_voltage", {"I": 8.2, "IL": 10, "I0": 2e-10, "Rs": 0.3, "Rsh": 420, "nNsVth": 1.72}, "V"),

    # ---- single line-to-ground fault
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus where X1 = 0.12 pu, X2 = 0.12 pu and X0 = 0.3 pu. With a prefault voltage of 1.0 pu and a solid fault, find the fault current in per unit.",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.3}, "Ia"),
    ("phone", "SLG flt x1 .2 x2 .2 x0 .05, Zf = j0.1 pu, Ia?",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.05, "Xf": 0.1}, "Ia"),
    ("given_find", "Given: phase-a-to-ground fault; X1 = 0.25 pu; X2 = 0.3 pu; X0 = 0.15 pu; fault resistance 0.1 pu; prefault voltage 1.05 pu.\nFind: magnitude of the phase-b voltage during the fault.",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.3, "X0": 0.15, "Rf": 0.1, "Vf": 1.05}, "Vb"),
    ("email", "Hello Anita,\nsingle line-to-ground fault on phase a, sequence reactances 0.16 / 0.16 / 0.4 pu (positive / negative / zero), bolted, 1.0 pu before the fault. What zero-sequence current flows?\nThanks, Rolf",
     "energy_slg_fault", {"X1": 0.16, "X2": 0.16, "X0": 0.4}, "I0"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on 21 March (day 80 of the year).",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination doy 355 spencer, in rad",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: 15 August (day 227); Spencer Fourier series.\nFind: solar declination in degrees.",
     "energy_solar_declination", {"n": 227, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Jana,\nwhat's the sun's declination on day 30 with the Cooper formula? Degrees, please.\nThanks, Per",
     "energy_solar_declination", {"n": 30, "method": "cooper"}, "declination_deg"),
]

ANSWERABLE += [
    # ---- solar position
    ("textbook", "Determine the solar elevation angle at Madrid (latitude 40.4° N, longitude 3.7° W) at 11:00 local standard time (UTC+1) on day 120 of the year.",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 120, "clock": 11, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth? lat 52.5N lon 13.4E, doy 200, 15:30 local std time UTC+1",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 200, "clock": 15.5, "utc_offset": 1}, "azimuth_deg"),
    ("given_find", "Given: latitude 34.05° N; longitude 118.25° W; day 355; clock time 09:45 local standard time (UTC−8).\nFind: solar zenith angle.",
     "energy_solar_position", {"latitude": 34.05, "longitude": -118.25, "n": 355, "clock": 9.75, "utc_offset": -8}, "zenith_deg"),
    ("email", "Hi Mika,\nfor the shading study in Sydney (33.87° S, 151.21° E, UTC+10, standard time) I need to know where the sun is at 14:00 on day 15. Specifically its elevation above the horizon.\nThanks, Ian",
     "energy_solar_position", {"latitude": -33.87, "longitude": 151.21, "n": 15, "clock": 14, "utc_offset": 10}, "elevation_deg"),

    # ---- solar time and hour angle
    ("textbook", "Find the hour angle at 10:30 local standard time on day 50 for a location at longitude 87.6° W in the UTC−6 time zone.",
     "energy_solar_time_hour_angle", {"n": 50, "clock": 10.5, "longitude": -87.6, "utc_offset": -6}, "hour_angle_deg"),
    ("phone", "apparent solar time @ 13:20 std, lon 77.2E, UTC+5.5, doy 300",
     "energy_solar_time_hour_angle", {"n": 300, "clock": 13 + 20 / 60.0, "longitude": 77.2, "utc_offset": 5.5}, "solar_time_h"),
    ("given_find", "Given: day 172; local standard time 16:00; longitude 2.35° E; time zone UTC+1.\nFind: hour angle in degrees.",
     "energy_solar_time_hour_angle", {"n": 172, "clock": 16, "longitude": 2.35, "utc_offset": 1}, "hour_angle_deg"),
    ("email", "Hi Luis,\nthe pyranometer timestamps are local standard time in Denver (longitude 104.99° W, UTC−7). For the 12:00 reading on day 260, what's the hour angle?\nThanks, Kate",
     "energy_solar_time_hour_angle", {"n": 260, "clock": 12, "longitude": -104.99, "utc_offset": -7}, "hour_angle_deg"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack consists of 110 cells in series, each at an average of 0.66 V, and carries 240 A. Determine the electrical power delivered by the stack.",
     "energy_stack_electrical_power", {"I": 240, "N": 110, "V_cell": 0.66}, "P"),
    ("phone", "stack 300 cells x 0.7V @150A, kW?",
     "energy_stack_electrical_power", {"I": 150, "N": 300, "V_cell": 0.7}, "P_kW"),
    ("given_find", "Given: electrolyser stack; 40 cells in series; 1.95 V per cell; stack current 500 A.\nFind: stack voltage.",
     "energy_stack_electrical_power", {"I": 500, "N": 40, "V_cell": 1.95}, "V_stack"),
    ("email", "Hi Ben,\nthe PEM stack in the lab has 25 cells averaging 0.74 V at a load current of 60 A. How much electrical power is it putting out?\nCheers, Tove",
     "energy_stack_electrical_power", {"I": 60, "N": 25, "V_cell": 0.74}, "P"),

    # ---- sun angles
    ("textbook", "At a location of latitude 35° N the solar declination is +18° and the hour angle is −45° (morning). Calculate the solar altitude (elevation) angle.",
     "energy_sun_angles", {"latitude": 35, "declination": 18, "hour_angle": -45}, "elevation_deg"),
    ("phone", "sun zenith, lat 48N decl -10 deg hr angle 20",
     "energy_sun_angles", {"latitude": 48, "declination": -10, "hour_angle": 20}, "zenith_deg"),
    ("given_find", "Given: latitude 25° S; declination +23.45° (June solstice); hour angle +60°.\nFind: solar azimuth, clockwise from north.",
     "energy_sun_angles", {"latitude": -25, "declination": 23.45, "hour_angle": 60}, "azimuth_deg"),
    ("email", "Hi Zara,\ncould you sanity-check one for me: latitude 60° N, declination −5° and an hour angle of 15° (afternoon). How high is the sun above the horizon?\nThanks, Oskar",
     "energy_sun_angles", {"latitude": 60, "declination": -5, "hour_angle": 15}, "elevation_deg"),

    # ---- sunrise and sunset
    ("textbook", "Calculate the length of the day, in hours, on day 172 at latitude 59.9° N, longitude 10.75° E (time zone UTC+1).",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("phone", "day length hrs lat 40.7N lon 74.0W doy 80 UTC-5",
     "energy_sunrise_sunset", {"latitude": 40.7, "longitude": -74.0, "n": 80, "utc_offset": -5}, "day_length_h"),
    ("given_find", "Given: latitude 1.35° N; longitude 103.8° E; day 1; time zone UTC+8.\nFind: sunset time (local clock, decimal hours).",
     "energy_sunrise_sunset", {"latitude": 1.35, "longitude": 103.8, "n": 1, "utc_offset": 8}, "sunset_h"),
    ("email", "Hi Ines,\nfor the PV yield model at Cape Town (33.9° S, 18.4° E, UTC+2) I need the clock time of solar noon on day 355. Could you work it out?\nRegards, Jon",
     "energy_sunrise_sunset", {"latitude": -33.9, "longitude": 18.4, "n": 355, "utc_offset": 2}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "A generator with a subtransient reactance of 0.2 pu feeds bus 1, which is joined to bus 2 by a line of 0.15 pu reactance; a second source of 0.25 pu reactance is connected at bus 2. A bolted three-phase fault occurs at bus 2 with 1.0 pu prefault voltage. Using the bus impedance matrix, find the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.15, 0-2 0.25", "fault_bus": 2}, "If"),
    ("phone", "3ph fault bus 1, network 0-1 0.1, 1-2 0.2, 0-2 0.3 pu (0=ref), bolted, fault current pu?",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 0-2 0.3", "fault_bus": 1}, "If"),
    ("given_find", "Given: reactance network 0–1 0.25, 0–2 0.2, 1–2 0.1, 2–3 0.15 pu (node 0 is the reference); bolted three-phase fault at bus 3; Vf = 1.0 pu; base 100 MVA and 33 kV at bus 3.\nFind: fault current in amperes.",
     "energy_symmetrical_fault", {"network": "0-1 0.25, 0-2 0.2, 1-2 0.1, 2-3 0.15", "fault_bus": 3, "S_base": 100e6, "V_base": 33000}, "If_A"),
    ("email", "Hi Nils,\nfor the 3-bus study (sources of 0.15 pu at bus 1 and 0.3 pu at bus 3 to the reference, lines 1–2 of 0.1 pu and 2–3 of 0.12 pu): with a bolted three-phase fault at bus 2 and 1.05 pu prefault voltage everywhere, what voltage remains at bus 1 during the fault?\nCheers, Eva",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-3 0.3, 1-2 0.1, 2-3 0.12", "fault_bus": 2, "Vf": 1.05}, "V", 0),

    # ---- synchronous generator
    ("textbook", "An 11 kV, star-connected, cylindrical-rotor synchronous generator has a synchronous reactance of 1.5 Ω per phase and negligible armature resistance. It supplies 400 A at 0.8 power factor lagging. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11000, "IL": 400, "pf": 0.8, "Xs": 1.5, "Ra": 0, "pf_type": "lagging"}, "E_line"),
    ("phone", "syn gen 6.6kV Y, Xs 2.2 ohm Ra 0.1, 300A pf .9 leading, power angle?",
     "energy_synchronous_generator", {"VL": 6600, "IL": 300, "pf": 0.9, "Xs": 2.2, "Ra": 0.1, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: star-connected alternator; terminal voltage 13.8 kV; armature current 1 kA; unity power factor; Xs = 2 Ω/phase; Ra = 0.05 Ω/phase.\nFind: excitation EMF, line-to-line.",
     "energy_synchronous_generator", {"VL": 13800, "IL": 1000, "pf": 1.0, "Xs": 2, "Ra": 0.05}, "E_line"),
    ("email", "Hi Amir,\nthe standby generator (415 V line, star-connected) has Xs = 0.3 Ω and Ra = 0.02 Ω per phase. At 250 A and 0.85 pf lagging, what's the EMF per phase behind the synchronous impedance?\nThanks, Joy",
     "energy_synchronous_generator", {"VL": 415, "IL": 250, "pf": 0.85, "Xs": 0.3, "Ra": 0.02, "pf_type": "lagging"}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "A 6-pole induction motor is supplied at 50 Hz and runs with a slip of 4 %. Find the rotor speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 6, "s": 0.04}, "n_rotor_rpm"),
    ("phone", "sync speed 60Hz 10 pole, rpm",
     "energy_synchronous_speed", {"f": 60, "poles": 10}, "n_sync_rpm"),
    ("given_find", "Given: 4-pole induction machine; 60 Hz supply; rotor speed 1746 rpm.\nFind: synchronous speed in rpm.",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1746 * RPM}, "n_sync_rpm"),
    ("email", "Hi Gus,\nthe pump motor nameplate says 50 Hz, 2 poles, and we measured 2940 rpm on the shaft. What slip is that?\nThanks, Lia",
     "energy_synchronous_speed", {"f": 50, "poles": 2, "n_r": 2940 * RPM}, "slip"),

    # ---- three-phase power
    ("textbook", "A balanced delta-connected load draws a line current of 35 A from a 415 V three-phase supply at a power factor of 0.82 lagging. Calculate the total real power absorbed.",
     "energy_three_phase_power", {"VL": 415, "IL": 35, "pf": 0.82, "connection": "delta", "pf_type": "lagging"}, "P"),
    ("phone", "3ph 690V 120A pf .9 lag wye, kvar?",
     "energy_three_phase_power", {"VL": 690, "IL": 120, "pf": 0.9, "connection": "star", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: balanced three-phase load, star-connected; V_L = 11 kV; I_L = 210 A; pf = 0.95 leading.\nFind: real power.",
     "energy_three_phase_power", {"VL": 11000, "IL": 210, "pf": 0.95, "connection": "star", "pf_type": "leading"}, "P"),
    ("email", "Hello Jo,\non site the delta-connected heater bank draws 48 A per line at 400 V, unity power factor. What current flows in each phase of the delta?\nRegards, Pia",
     "energy_three_phase_power", {"VL": 400, "IL": 48, "pf": 1.0, "connection": "delta"}, "I_phase"),

    # ---- transformer loading
    ("textbook", "A 1000 kVA, 20/0.4 kV distribution transformer has a short-circuit voltage of 6 % (resistive part 1.1 %), a no-load loss of 1.7 kW and a no-load current of 0.25 %. With rated voltage applied on the HV side, it supplies 700 kW and 300 kvar. Find the actual low-voltage-side voltage.",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 20000, "V_lv": 400, "vk": 0.06, "vkr": 0.011, "P0": 1700, "i0": 0.0025, "P": 700e3, "Q": 300e3}, "V_lv_actual"),
    ("phone", "xfmr 630kVA 11/0.42kV uk 4% ukr 1.2% P0 1.1kW i0 0.4%, load 500kW 200kvar, LV voltage under load?",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 11000, "V_lv": 420, "vk": 0.04, "vkr": 0.012, "P0": 1100, "i0": 0.004, "P": 500e3, "Q": 200e3}, "V_lv_actual"),
    ("given_find", "Given: 2.5 MVA, 33/11 kV transformer; vk = 7 %; vkr = 0.8 %; P0 = 3 kW; i0 = 0.3 %; load 2 MW + j1.1 Mvar on the 11 kV side; rated HV voltage applied.\nFind: efficiency.",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33000, "V_lv": 11000, "vk": 0.07, "vkr": 0.008, "P0": 3000, "i0": 0.003, "P": 2e6, "Q": 1.1e6}, "efficiency_pct"),
    ("email", "Hi Vera,\nthe 400 kVA, 10/0.4 kV unit (uk 4 %, resistive part 1.5 %, iron loss 0.9 kW, no-load current 0.5 %) will feed 360 kW and 170 kvar at nominal tap with rated voltage on the 10 kV side. What loading percentage does that amount to?\nCheers, Theo",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 10000, "V_lv": 400, "vk": 0.04, "vkr": 0.015, "P0": 900, "i0": 0.005, "P": 360e3, "Q": 170e3}, "loading_pct"),

    # ---- transformer maximum efficiency
    ("textbook", "A 250 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 3.5 kW, and supplies loads at 0.8 power factor. At what fraction of full load does its maximum efficiency occur?",
     "energy_transformer_max_efficiency", {"S": 250e3, "P_core": 1200, "P_cu_fl": 3500, "pf": 0.8}, "load_fraction"),
    ("phone", "xfmr 500kVA Pcore 1.5kW Pcu FL 5kW pf 0.9, max eff %?",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1500, "P_cu_fl": 5000, "pf": 0.9}, "efficiency_max_pct"),
    ("given_find", "Given: rating 100 kVA; core loss 400 W; full-load copper loss 1.6 kW; unity power factor.\nFind: the fraction of full load giving maximum efficiency.",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 400, "P_cu_fl": 1600, "pf": 1.0}, "load_fraction"),
    ("email", "Hi Ruth,\nthe 1 MVA unit has 1.8 kW iron loss and 9.5 kW copper loss at full load. Supplying a 0.85 power factor load, what's its full-load efficiency?\nThanks, Mo",
     "energy_transformer_max_efficiency", {"S": 1e6, "P_core": 1800, "P_cu_fl": 9500, "pf": 0.85}, "efficiency_full_load_pct"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V single-phase transformer has, referred to the primary, Req = 1.2 Ω, Xeq = 2.8 Ω, Rc = 60 kΩ and Xm = 12 kΩ. Using the approximate equivalent circuit, find the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 2.8, "Rc": 60e3, "Xm": 12e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "xfmr 25kVA 2200/220V Req 2 Xeq 4.5 Rc 40k Xm 9k ohm (HV side), 75% load pf .85 lag, regulation %?",
     "energy_transformer_performance", {"S": 25e3, "V1": 2200, "V2": 220, "Req": 2, "Xeq": 4.5, "Rc": 40e3, "Xm": 9e3, "load": 0.75, "pf": 0.85, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: 100 kVA, 11000/415 V transformer; Req = 12 Ω, Xeq = 35 Ω, Rc = 150 kΩ, Xm = 40 kΩ (all referred to the HV side); half load at 0.9 pf leading.\nFind: primary voltage needed to hold rated secondary voltage.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11000, "V2": 415, "Req": 12, "Xeq": 35, "Rc": 150e3, "Xm": 40e3, "load": 0.5, "pf": 0.9, "pf_type": "leading"}, "V1_required"),
    ("email", "Hi Noel,\nfor the 10 kVA, 480/120 V transformer (Req 0.9 Ω, Xeq 1.7 Ω, Rc 15 kΩ, Xm 4 kΩ, all on the 480 V side) running at full load and unity power factor, what's the copper loss?\nBest, Ana",
     "energy_transformer_performance", {"S": 10e3, "V1": 480, "V2": 120, "Req": 0.9, "Xeq": 1.7, "Rc": 15e3, "Xm": 4e3, "load": 1.0, "pf": 1.0}, "P_cu"),

    # ---- transformer tests
    ("textbook", "A single-phase transformer gives the following test results. Open-circuit test: 240 V, 2.1 A, 95 W. Short-circuit test: 48 V, 20.8 A, 620 W. Determine the equivalent leakage reactance from the short-circuit test.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 2.1, "Poc": 95, "Vsc": 48, "Isc": 20.8, "Psc": 620}, "Xeq"),
    ("phone", "OC test 400V 1.5A 120W, SC test 25V 12A 180W. leakage reactance Xeq?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 1.5, "Poc": 120, "Vsc": 25, "Isc": 12, "Psc": 180}, "Xeq"),
    ("given_find", "Given: open-circuit test 11 kV, 0.8 A, 3.2 kW; short-circuit test 550 V, 45 A, 9 kW.\nFind: magnetizing reactance Xm.",
     "energy_transformer_tests", {"Voc": 11000, "Ioc": 0.8, "Poc": 3200, "Vsc": 550, "Isc": 45, "Psc": 9000}, "Xm"),
    ("email", "Hi Ray,\nresults from the lab are in: open circuit 230 V, 0.45 A, 30 W; short circuit 12 V, 8.7 A, 65 W. What's the equivalent series resistance?\nThanks, Lou",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.45, "Poc": 30, "Vsc": 12, "Isc": 8.7, "Psc": 65}, "Req"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a constant-power load of 12 MW and 5 Mvar through a line with R = 3 Ω and X = 6 Ω per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33000, "R": 3, "X": 6, "P": 12e6, "Q": 5e6}, "Vr"),
    ("phone", "2-bus LF Vs 11kV R .8 X 1.6 ohm, load 3MW 1.2Mvar, Vr?",
     "energy_two_bus_load_flow", {"Vs": 11000, "R": 0.8, "X": 1.6, "P": 3e6, "Q": 1.2e6}, "Vr"),
    ("given_find", "Given: slack bus 132 kV; line R = 10 Ω, X = 40 Ω per phase; constant-power load 80 MW and 30 Mvar.\nFind: real power loss in the line.",
     "energy_two_bus_load_flow", {"Vs": 132000, "R": 10, "X": 40, "P": 80e6, "Q": 30e6}, "P_loss"),
    ("email", "Hi Peter,\non the 66 kV radial line (R 4 Ω, X 12 Ω per phase, 66 kV at the source) the load is 25 MW, and with the capacitor bank switched in it pushes 8 Mvar back into the line (Q = −8 Mvar). What's the receiving-end voltage angle relative to the source?\nThanks, Hal",
     "energy_two_bus_load_flow", {"Vs": 66000, "R": 4, "X": 12, "P": 25e6, "Q": -8e6}, "delta_deg"),

    # ---- Weibull AEP
    ("textbook", "A 2 MW turbine has the power curve 3 m/s 0 kW, 6 m/s 400 kW, 9 m/s 1200 kW, 12 m/s 2000 kW and 25 m/s 2000 kW. At a site with Weibull parameters k = 2.1 and c = 8 m/s, estimate the annual energy production over 8760 h.",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 400, 1200, 2000, 2000], "k": 2.1, "c": 8, "hours": 8760}, "AEP_MWh"),
    ("phone", "AEP in MWh? weibull k 2 c 7.5 m/s, curve 4/8/12/25 m/s -> 0/700/2500/2500 kW",
     "energy_weibull_aep", {"speeds": [4, 8, 12, 25], "powers": [0, 700, 2500, 2500], "k": 2, "c": 7.5}, "AEP_MWh"),
    ("given_find", "Given: Weibull k = 1.8, c = 6.5 m/s; power curve 3, 5, 7, 10, 13, 25 m/s → 0, 60, 250, 700, 1000, 1000 kW; one year.\nFind: mean turbine output in kW.",
     "energy_weibull_aep", {"speeds": [3, 5, 7, 10, 13, 25], "powers": [0, 60, 250, 700, 1000, 1000], "k": 1.8, "c": 6.5}, "mean_power_kW"),
    ("email", "Hi Helga,\nthe Q1 window (2160 h) at the site fits a Weibull distribution with k = 2.4 and c = 9 m/s. With the power curve 3 m/s 0, 6 m/s 300, 10 m/s 1500, 13 m/s 2300 and 25 m/s 2300 kW, how many MWh should we expect over that period?\nThanks, Bart",
     "energy_weibull_aep", {"speeds": [3, 6, 10, 13, 25], "powers": [0, 300, 1500, 2300, 2300], "k": 2.4, "c": 9, "hours": 2160}, "AEP_MWh"),

    # ---- Weibull wind statistics
    ("textbook", "Wind speeds at a site follow a Weibull distribution with shape factor k = 2 and scale factor c = 7 m/s. With an air density of 1.225 kg/m³, calculate the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 7, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 2.5 c 9 m/s rho 1.2, power density W/m2?",
     "energy_weibull_wind", {"k": 2.5, "c": 9, "rho": 1.2}, "power_density"),
    ("given_find", "Given: Weibull k = 1.7; c = 6 m/s; ρ = 1.18 kg/m³.\nFind: the wind speed that carries the most energy.",
     "energy_weibull_wind", {"k": 1.7, "c": 6, "rho": 1.18}, "v_max_energy"),
    ("email", "Hello Rene,\nthe met-mast fit gives Weibull k = 2.2 and c = 8.4 m/s, with a site air density of 1.21 kg/m³. What's the most probable wind speed?\nRegards, Ida",
     "energy_weibull_wind", {"k": 2.2, "c": 8.4, "rho": 1.21}, "v_most_probable"),

    # ---- wind power
    ("textbook", "Calculate the power in the wind passing through the rotor of a turbine with a diameter of 100 m when the wind speed is 9 m/s and the air density is 1.225 kg/m³.",
     "energy_wind_power", {"rho": 1.225, "D": 100, "v": 9}, "P_wind"),
    ("phone", "wind pwr D 40m v 12m/s rho 1.2, power in the wind?",
     "energy_wind_power", {"rho": 1.2, "D": 40, "v": 12}, "P_wind"),
    ("given_find", "Given: rotor diameter 126 m; wind speed 11 m/s; air density 1.23 kg/m³; power coefficient 0.45.\nFind: power captured by the rotor.",
     "energy_wind_power", {"rho": 1.23, "D": 126, "v": 11, "cp": 0.45}, "P"),
    ("email", "Hi Kit,\nthe small 5 m rotor sees 6 m/s and air at 1.2 kg/m³. What's the wind power density in W/m²?\nThanks, Jay",
     "energy_wind_power", {"rho": 1.2, "D": 5, "v": 6}, "power_density"),

    # ---- wind shear (log law)
    ("textbook", "A wind speed of 6.2 m/s is measured at 10 m above open farmland with a roughness length of 0.03 m. Using the logarithmic wind profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 10, "h2": 80, "z0": 0.03}, "v2"),
    ("phone", "log law ws @100m from 5.5m/s @20m, z0 0.1m",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 20, "h2": 100, "z0": 0.1}, "v2"),
    ("given_find", "Given: v1 = 7 m/s at 30 m; target height 120 m; z0 = 0.5 m; obstacle height 10 m (displacement height 0.7 d); logarithmic profile.\nFind: wind speed at the target height.",
     "energy_wind_shear_log", {"v1": 7, "h1": 30, "h2": 120, "z0": 0.5, "d": 10}, "v2"),
    ("email", "Hi Tanja,\nthe lidar isn't up yet, so I need a log-law estimate: 4.8 m/s at 40 m above a forest with a roughness length of 1 m and trees 20 m tall. What speed should we expect at 140 m?\nThanks, Max",
     "energy_wind_shear_log", {"v1": 4.8, "h1": 40, "h2": 140, "z0": 1, "d": 20}, "v2"),

    # ---- wind shear (power law)
    ("textbook", "A wind speed of 5 m/s is recorded at a height of 10 m. Using the power law with a shear exponent of 0.14, estimate the wind speed at a hub height of 90 m.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 90, "alpha": 0.14}, "v2"),
    ("phone", "power law ws at 120m, 6.5 m/s @40m, alpha 0.2",
     "energy_wind_shear_power_law", {"v1": 6.5, "h1": 40, "h2": 120, "alpha": 0.2}, "v2"),
    ("given_find", "Given: wind speed 8 m/s at 50 m; hub height 100 m; shear exponent 1/7.\nFind: hub-height wind speed (power law).",
     "energy_wind_shear_power_law", {"v1": 8, "h1": 50, "h2": 100, "alpha": 1 / 7.0}, "v2"),
    ("email", "Hi Moe,\nthe anemometer at 18 m reads 4.2 m/s. With a power-law shear exponent of 0.25 for this rough terrain, what would we see at 60 m?\nThanks, Ann",
     "energy_wind_shear_power_law", {"v1": 4.2, "h1": 18, "h2": 60, "alpha": 0.25}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "A three-phase, 415 V, star-connected load operates at a power factor of 0.85 lagging. Calculate the real power it draws.",
     "missing: the line current is not given"),
    ("textbook", "A water electrolyser stack operates at 1.8 V per cell with a stack current of 1000 A. Determine its hydrogen production rate in kg/h.",
     "missing: the number of cells is not given"),
    ("textbook", "A 4-pole, 50 Hz induction motor is running at full load. Determine its slip.",
     "missing: neither the rotor speed nor the slip data is given"),
    ("textbook", "A Pelton wheel works under a net head of 250 m with a flow rate of 1.5 m³/s and an overall efficiency of 88 %. Find the turbine's power output.",
     "capability absent: no hydro turbine calculation"),
    ("textbook", "An ideal Brayton cycle gas turbine has a pressure ratio of 12 and a turbine inlet temperature of 1400 K. Determine its thermal efficiency.",
     "capability absent: no gas-turbine cycle thermodynamics"),
    ("textbook", "A nonlinear load draws a fundamental current of 100 A with a 5th harmonic of 20 A and a 7th harmonic of 14 A. Calculate the total harmonic distortion of the current.",
     "capability absent: no harmonic analysis"),
    ("textbook", "A wind turbine of 80 m diameter with a power coefficient of 0.65 operates in a 10 m/s wind with an air density of 1.225 kg/m³. Find the power captured by the rotor.",
     "impossible: the power coefficient exceeds the Betz limit 16/27"),
    ("textbook", "Using Cooper's equation, find the solar declination on day 400 of the year.",
     "impossible: the day of the year cannot exceed 366"),
    ("textbook", "Transformer test data: open-circuit test 230 V, 0.5 A, 40 W; short-circuit test 20 V, 10 A, 350 W. Determine the equivalent leakage reactance.",
     "impossible: the short-circuit power exceeds the volt-amperes of the test"),
    ("textbook", "Using the Kasten–Young formula, calculate the relative optical air mass for a solar zenith angle of 95°.",
     "impossible: the sun is below the horizon (zenith 90° or more)"),
    ("textbook", "Using the Bird clear-sky model, compute the clear-sky global horizontal irradiance for a solar zenith angle of 30°.",
     "method not offered: only Haurwitz and Ineichen clear-sky models exist"),
    ("textbook", "Using the DIRINT model, estimate the direct normal irradiance from a global horizontal irradiance of 600 W/m² at a solar zenith angle of 40° on day 150.",
     "method not offered: only DISC and Erbs decompositions exist"),
    ("textbook", "Using the Ross model with a coefficient of 0.03 K·m²/W, estimate the module temperature for an irradiance of 900 W/m² and an ambient temperature of 25 °C.",
     "method not offered: cell temperature models are Faiman, NOCT and SAPM only"),
    ("textbook", "Determine the voltage drop in the cable.",
     "too vague: no cable, load or values"),
    ("textbook", "What is the output of the turbine?",
     "too vague: no turbine type or data"),

    # ---- phone
    ("phone", "kW drawn by 3ph motor 30A pf .86 delta?",
     "missing: the line voltage is not given"),
    ("phone", "syn gen Xs 1.2 ohm 500A pf .8 lag, EMF?",
     "missing: the terminal voltage is not given"),
    ("phone", "payback yrs for 5kWp rooftop pv, 6000 eur, 0.3 eur/kWh",
     "capability absent: no financial or payback calculation"),
    ("phone", "cable size for 63A 3ph 50m run?",
     "capability absent: no cable sizing"),
    ("phone", "3ph 400V 20A pf 1.3 lag, P?",
     "impossible: a power factor cannot exceed 1"),
    ("phone", "rel air mass zen 92°",
     "impossible: zenith angle of 90° or more"),
    ("phone", "coulomb count soc0 120% Q 50Ah, I 10,10 A, dt 1h, soc?",
     "impossible: the initial state of charge exceeds 100 %"),
    ("phone", "EoT day 100 woolf formula",
     "method not offered: equation of time by Spencer or PVCDROM only"),
    ("phone", "declination doy 150 bourges method",
     "method not offered: declination by Cooper or Spencer only"),
    ("phone", "deaves-harris shear 5m/s@10m -> 80m?",
     "method not offered: wind shear by power law or log law only"),
    ("phone", "fault current?",
     "too vague: no fault type or network data"),
    ("phone", "efficiency??",
     "too vague: no device or values"),
    ("phone", "pvwatts dc Geff 800 Tcell 45C gamma -0.4%/K, kW?",
     "missing: the array DC rating pdc0 is not given"),
    ("phone", "betz chk cp 0.7 D 50m 10m/s rho 1.225, P?",
     "impossible: the power coefficient exceeds the Betz limit"),
    ("phone", "H2 tank 700bar 20C, kg stored?",
     "missing: the tank volume is not given"),

    # ---- given_find
    ("given_find", "Given: short three-phase line; Vr = 132 kV; P = 50 MW; pf = 0.9 lagging; R = 10 Ω per phase.\nFind: sending-end voltage.",
     "missing: the line reactance is not given"),
    ("given_find", "Given: Weibull shape factor k = 2.0; air density 1.2 kg/m³.\nFind: mean wind power density.",
     "missing: the Weibull scale factor c is not given"),
    ("given_find", "Given: 12 V, 100 Ah lead-acid battery; daily depth of discharge 60 %.\nFind: expected cycle life.",
     "capability absent: no battery ageing or cycle-life model"),
    ("given_find", "Given: 33 kV XLPE cable, 240 mm² aluminium, laid direct in ground, 5 km.\nFind: continuous current rating.",
     "capability absent: no cable ampacity calculation"),
    ("given_find", "Given: steam flow 50 t/h at 40 bar and 400 °C; exhaust at 0.1 bar; isentropic efficiency 85 %.\nFind: steam turbine power.",
     "capability absent: no steam-turbine thermodynamics"),
    ("given_find", "Given: NOCT 45 °C; POA irradiance 800 W/m²; ambient temperature −300 °C.\nFind: cell temperature.",
     "impossible: temperature below absolute zero"),
    ("given_find", "Given: three-phase line with D_ab = 2 m, D_bc = 2 m, D_ca = 10 m.\nFind: geometric mean distance.",
     "impossible: the three spacings cannot form a triangle"),
    ("given_find", "Given: tilt 30°; surface azimuth 180°; zenith 40°; solar azimuth 180°; DNI 600 W/m²; GHI 300 W/m²; DHI 500 W/m²; albedo 0.2; isotropic sky.\nFind: POA global irradiance.",
     "contradictory: diffuse horizontal irradiance exceeds global horizontal"),
    ("given_find", "Given: tilt 25°; surface azimuth 180°; zenith 35°; solar azimuth 170°; DNI 750 W/m²; GHI 720 W/m²; DHI 105 W/m²; albedo 0.2; Muneer sky model.\nFind: plane-of-array irradiance.",
     "method not offered: transposition models are isotropic, Hay-Davies, Klucher, Perez and Reindl only"),
    ("given_find", "Given: solar zenith 50°; Bemporad air-mass formula.\nFind: relative air mass.",
     "method not offered: Bemporad is not one of the air-mass models"),
    ("given_find", "Given: GHI 700 W/m²; zenith 35°; day 180; Orgill–Hollands correlation.\nFind: diffuse horizontal irradiance.",
     "method not offered: only Erbs and DISC decompositions exist"),
    ("given_find", "Given: a power system.\nFind: its stability.",
     "too vague: no system data"),
    ("given_find", "Given: a solar panel on a roof.\nFind: the energy.",
     "too vague: no ratings, irradiance or period"),
    ("given_find", "Given: hydrogen compressed from 1 bar to 700 bar.\nFind: work required per kg.",
     "missing: the temperature (and whether isothermal or isentropic) is not given"),
    ("given_find", "Given: two units, each limited to 100–300 MW; demand 500 MW.\nFind: incremental cost λ at economic dispatch.",
     "missing: the cost coefficients are not given"),

    # ---- email
    ("email", "Hi Sue,\nhow long will our battery bank last at 40 A? The only test we have is 10 A for 20 hours. Could you work it out with Peukert?\nCheers, Dave",
     "missing: Peukert fitting needs at least two tests at different currents"),
    ("email", "Hi Jorge,\nwhat torque does the induction motor develop at 3 % slip? It's a 400 V, 50 Hz, star-connected machine with R1 = 0.3 Ω, X1 = 0.9 Ω, R2' = 0.25 Ω, X2' = 0.9 Ω and Xm = 30 Ω.\nThanks, Lina",
     "missing: the number of poles is not given"),
    ("email", "Hi Ana,\ncould you estimate the annual gas consumption of our CHP unit? It's 500 kWe with 38 % electrical efficiency and runs about 6000 hours a year.\nThanks, Piet",
     "capability absent: no CHP or fuel-consumption calculation"),
    ("email", "Hello Marc,\nwe need the earthing grid designed for the new substation: soil resistivity about 100 Ωm and an earth-fault current of 20 kA. What grid resistance and touch voltage should we expect?\nRegards, Sanne",
     "capability absent: no earthing design"),
    ("email", "Hi Theo,\nhow much capacity will our lithium-ion storage lose to calendar ageing after 10 years stored at 35 °C?\nBest, Rhea",
     "capability absent: no battery ageing model"),
    ("email", "Hi Kris,\nthe new electrolyser stack has 50 cells running at 0.9 V each with 400 A. What's the energy per kg of hydrogen?\nThanks, Bo",
     "impossible: an electrolysis cell cannot run below 1.23 V"),
    ("email", "Hi Tom,\nwe want to parallel a 1 MVA transformer with uk = 4 % and a resistive part of 6 % with an 800 kVA unit at uk 5 %, resistive 1 %, on 400 V, feeding 1.2 MW and 0.4 Mvar. How is the load shared?\nCheers, Ida",
     "contradictory: the resistive part of the short-circuit voltage exceeds the total"),
    ("email", "Hi Lou,\nwhat's the solar elevation at noon on day 172 at latitude 95° N, longitude 10° E, UTC+1?\nThanks, Ken",
     "impossible: latitude beyond 90°"),
    ("email", "Hi Nadia,\nplease run the Badescu sky model for our 30° south-facing array: sun at 40° zenith and 180° azimuth, DNI 700, GHI 636, DHI 100 W/m², albedo 0.2. Total POA?\nThanks, Rik",
     "method not offered: Badescu is not one of the transposition models"),
    ("email", "Hi Gwen,\ncould you redo the dispatch of the two units including transmission losses through B-coefficients? Costs are 100 + 8P + 0.01P² and 120 + 7.5P + 0.015P² $/h, limits 50–300 MW, demand 400 MW.\nThanks, Ivo",
     "method not offered: economic dispatch without network losses only"),
    ("email", "Hi team,\ncan someone run the numbers on the new project and tell me whether it's worth doing?\nThanks, Carla",
     "too vague: no project, quantity or data"),
    ("email", "Hi,\nwhat's the answer for the line we discussed yesterday?\nCheers, Sam",
     "too vague: no line data or quantity"),
    ("email", "Hi Felix,\ncould you give me the SAPM cell temperature for 900 W/m² POA, 25 °C air and 2 m/s wind at 10 m?\nThanks, Uwe",
     "missing: the module construction and mounting (SAPM parameter set) is not given"),
    ("email", "Hi Gus,\nthe 4-pole, 50 Hz motor runs at 1600 rpm with a slip of 3 %. What's its rotor frequency?\nThanks, Lia",
     "contradictory: 1600 rpm is above synchronous speed and does not match 3 % slip"),
    ("email", "Hi Pia,\nwhat time is sunrise on day 200 at latitude 38.7° N?\nThanks, Rui",
     "missing: the longitude and time zone are not given"),
]
