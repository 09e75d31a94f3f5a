# -*- coding: utf-8 -*-
"""Blind reader question set 10 for TESMIR Energy Systems.

Written from the capability records (model.json) only.
ANSWERABLE: (register, question, key, inputs, asked[, index])
REFUSED:    (register, question, why)
"""

ANSWERABLE = [
    # ------------------------------------------------------------------ actuator disc
    ("textbook",
     "An ideal rotor 90 m in diameter operates in a 9 m/s free stream with an axial induction "
     "factor of 0.3. Taking air density as 1.225 kg/m³ and using one-dimensional momentum "
     "(actuator disc) theory, determine the rotor's power coefficient.",
     "energy_actuator_disc",
     {"a": 0.3, "rho": "1.225 kg/m^3", "D": "90 m", "v": "9 m/s"}, "Cp"),
    ("phone",
     "actuator disc q: induction factor 0.25, 40m rotor, wind 11 m/s, air 1.2 kg/m3 -> Cp?",
     "energy_actuator_disc",
     {"a": 0.25, "rho": "1.2 kg/m^3", "D": "40 m", "v": "11 m/s"}, "Cp"),
    ("given_find",
     "Given:\n  U_inf = 12 m/s\n  D = 60 m\n  a = 0.2\n  rho = 1.18 kg/m^3\n"
     "Find: the wind velocity far downstream in the wake (ideal actuator disc).",
     "energy_actuator_disc",
     {"a": 0.2, "rho": "1.18 kg/m^3", "D": "60 m", "v": "12 m/s"}, "v_wake"),
    ("email",
     "Hi Tom,\n\nQuick one before the design review. For the 15 m community turbine I'm doing a "
     "back-of-envelope momentum-theory check: axial induction of 0.33 at the rotor, a 7.5 m/s "
     "mean wind and air at 1.22 kg/m3. Could you work out how much power the disc actually pulls "
     "out of the flow? Just want a sanity number for the slides.\n\nCheers,\nAnna",
     "energy_actuator_disc",
     {"a": 0.33, "rho": "1.22 kg/m^3", "D": "15 m", "v": "7.5 m/s"}, "P"),

    # ------------------------------------------------------------------ air mass
    ("textbook",
     "The sun is 48.2° away from the zenith. Using the Kasten and Young (1989) formula, "
     "calculate the relative optical air mass.",
     "energy_air_mass",
     {"zenith": 48.2, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone",
     "absolute air mass sun 70 deg from zenith, site pressure 850 hPa (mountain)",
     "energy_air_mass",
     {"zenith": 70, "pressure": "85000 Pa"}, "AM_absolute"),
    ("given_find",
     "Given: solar zenith angle θz = 35°; use the simple plane-parallel model AM = 1/cos θz.\n"
     "Find: the air mass.",
     "energy_air_mass",
     {"zenith": 35, "model": "simple"}, "AM_relative"),
    ("email",
     "Hello Dr. Okafor,\n\nOur highland test site has a typical station pressure of about 92 kPa. "
     "For the spectral runs I need the pressure-corrected (absolute) air mass at a zenith angle of "
     "60 degrees, and the team would like the Gueymard 2003 formula to be used for consistency "
     "with last year's report.\n\nMany thanks,\nLuis",
     "energy_air_mass",
     {"zenith": 60, "model": "gueymard2003", "pressure": "92000 Pa"}, "AM_absolute"),

    # ------------------------------------------------------------------ angle of incidence
    ("textbook",
     "A flat-plate collector is tilted 35° from the horizontal and faces due south. At an instant "
     "when the sun's zenith angle is 42° and its azimuth is 200° (measured clockwise from north), "
     "find the angle of incidence of beam radiation on the collector.",
     "energy_angle_of_incidence",
     {"tilt": 35, "surface_azimuth": 180, "zenith": 42, "azimuth": 200}, "aoi_deg"),
    ("phone",
     "panel tilted 20 facing east (az 90). sun zenith 55 az 110. cos of incidence angle?",
     "energy_angle_of_incidence",
     {"tilt": 20, "surface_azimuth": 90, "zenith": 55, "azimuth": 110}, "cos_aoi"),
    ("given_find",
     "Given: surface slope β = 25°, surface azimuth = 160° (clockwise from N),\n"
     "sun zenith θz = 30°, sun azimuth = 185°.\nFind: angle of incidence θ on the surface.",
     "energy_angle_of_incidence",
     {"tilt": 25, "surface_azimuth": 160, "zenith": 30, "azimuth": 185}, "aoi_deg"),
    ("email",
     "Hi Sam,\n\nThe west roof on the depot is only pitched at 15 degrees (azimuth 270). Late "
     "afternoon the sun sits around 65 deg zenith at an azimuth of 250. Can you give me the "
     "angle of incidence on that roof? I'm plugging it into a spreadsheet.\n\nThanks!\nRuth",
     "energy_angle_of_incidence",
     {"tilt": 15, "surface_azimuth": 270, "zenith": 65, "azimuth": 250}, "aoi_deg"),

    # ------------------------------------------------------------------ battery pack sizing
    ("textbook",
     "An electric-vehicle pack must provide a nominal 400 V and 75 kWh. It is to be assembled from "
     "cylindrical cells rated 3.6 V and 5 Ah. How many cells are required in total?",
     "energy_battery_pack_sizing",
     {"V_target": "400 V", "E_target": "2.7e8 J", "V_cell": "3.6 V", "Q_cell": "18000 C"},
     "N_cells"),
    ("phone",
     "building 48v 10kwh bank from 3.2v 100ah lfp cells, how many cells do i need altogether",
     "energy_battery_pack_sizing",
     {"V_target": "48 V", "E_target": "3.6e7 J", "V_cell": "3.2 V", "Q_cell": "360000 C"},
     "N_cells"),
    ("given_find",
     "Given: required nominal voltage 24 V; required energy 5 kWh; cell 3.7 V, 3.4 Ah.\n"
     "Find: the energy (kWh) of the pack actually built.",
     "energy_battery_pack_sizing",
     {"V_target": "24 V", "E_target": "1.8e7 J", "V_cell": "3.7 V", "Q_cell": "12240 C"},
     "E_pack_kWh"),
    ("email",
     "Hi Joe,\n\nThe customer wants a 51.2 V home storage unit of at least 15 kWh and we have a "
     "pallet of 3.2 V 280 Ah prismatic cells. Once you've worked out the series/parallel "
     "arrangement, what amp-hour rating would the finished pack have?\n\nBest,\nMei",
     "energy_battery_pack_sizing",
     {"V_target": "51.2 V", "E_target": "5.4e7 J", "V_cell": "3.2 V", "Q_cell": "1008000 C"},
     "Q_pack_Ah"),

    # ------------------------------------------------------------------ battery RC
    ("textbook",
     "A lithium-ion cell is represented by a first-order Thevenin model with open-circuit voltage "
     "3.7 V, ohmic resistance 15 mΩ, and a polarization branch of 10 mΩ in parallel with 2000 F. "
     "A constant 20 A discharge begins at t = 0 from rest. Determine the terminal voltage 30 s "
     "later.",
     "energy_battery_rc_discharge",
     {"OCV": "3.7 V", "R0": "0.015 ohm", "R1": "0.01 ohm", "C1": "2000 F", "I": "20 A",
      "t": "30 s"}, "V_terminal"),
    ("phone",
     "1RC cell model: ocv 3.65V r0 12mohm r1 8mohm c1 3000F, pull 50A, terminal voltage after 60s?",
     "energy_battery_rc_discharge",
     {"OCV": "3.65 V", "R0": "0.012 ohm", "R1": "0.008 ohm", "C1": "3000 F", "I": "50 A",
      "t": "60 s"}, "V_terminal"),
    ("given_find",
     "Given: OCV = 3.3 V (constant), R_0 = 5 mΩ, R_1 = 4 mΩ, C_1 = 5000 F, I = 100 A discharge, "
     "t = 2 min, RC branch initially relaxed.\nFind: energy delivered to the load in Wh.",
     "energy_battery_rc_discharge",
     {"OCV": "3.3 V", "R0": "0.005 ohm", "R1": "0.004 ohm", "C1": "5000 F", "I": "100 A",
      "t": "120 s"}, "E_Wh"),
    ("email",
     "Hi Fatima,\n\nI'm validating the BMS model against the bench pulse data. With the fitted "
     "values (OCV 4.0 V, series resistance 20 milliohm, polarization resistance 25 milliohm and "
     "capacitance 1200 F), what voltage should sit across the RC branch 10 seconds into a 15 A "
     "discharge pulse? The bench says about 0.2 V but I want the model number.\n\nRegards,\nOwen",
     "energy_battery_rc_discharge",
     {"OCV": "4.0 V", "R0": "0.02 ohm", "R1": "0.025 ohm", "C1": "1200 F", "I": "15 A",
      "t": "10 s"}, "V_rc"),

    # ------------------------------------------------------------------ Faiman
    ("textbook",
     "Using the Faiman thermal model with U0 = 25 W/(m²·K) and U1 = 6.84 W·s/(m³·K), estimate the "
     "module temperature for a plane-of-array irradiance of 900 W/m², an ambient temperature of "
     "30 °C and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman",
     {"poa": "900 W/m^2", "T_air": "303.15 K", "wind": "3 m/s", "u0": 25, "u1": 6.84},
     "T_cell_C"),
    ("phone",
     "faiman module temp in kelvin? 750 w/m2 poa, 18C air, 1.5 m/s wind, default coeffs",
     "energy_cell_temperature_faiman",
     {"poa": "750 W/m^2", "T_air": "291.15 K", "wind": "1.5 m/s"}, "T_cell"),
    ("given_find",
     "Given: G_POA = 1050 W/m², T_amb = 35 °C, wind speed = 0.5 m/s,\n"
     "Faiman coefficients U0 = 29 W/m²K, U1 = 0.\nFind: module temperature (°C).",
     "energy_cell_temperature_faiman",
     {"poa": "1050 W/m^2", "T_air": "308.15 K", "wind": "0.5 m/s", "u0": 29, "u1": 0},
     "T_cell_C"),
    ("email",
     "Hi Carla,\n\nWe fitted Faiman coefficients for the carport mounting: 22 for the constant "
     "term and 4.5 for the wind term. For the design case of 600 W/m2 on the modules, 12 degC "
     "air and a 4 m/s breeze, what module temperature in Celsius does that give?\n\nThanks,\nBen",
     "energy_cell_temperature_faiman",
     {"poa": "600 W/m^2", "T_air": "285.15 K", "wind": "4 m/s", "u0": 22, "u1": 4.5},
     "T_cell_C"),

    # ------------------------------------------------------------------ NOCT
    ("textbook",
     "A photovoltaic module has a nominal operating cell temperature of 46 °C. Estimate the cell "
     "temperature when the irradiance on the module is 950 W/m² and the ambient temperature is "
     "28 °C.",
     "energy_cell_temperature_noct",
     {"poa": "950 W/m^2", "T_air": "301.15 K", "noct": "319.15 K"}, "T_cell_C"),
    ("phone",
     "noct 44C panel, full sun 1000w/m2 and 35 deg ambient, cell temp??",
     "energy_cell_temperature_noct",
     {"poa": "1000 W/m^2", "T_air": "308.15 K", "noct": "317.15 K"}, "T_cell_C"),
    ("given_find",
     "Given: NOCT = 318 K, G = 700 W/m², T_a = 293 K.\nFind: cell temperature T_c in kelvin.",
     "energy_cell_temperature_noct",
     {"poa": "700 W/m^2", "T_air": "293 K", "noct": "318 K"}, "T_cell"),
    ("email",
     "Morning Priya,\n\nFor the thermal model I need the cell temperature in Celsius for a "
     "shoulder-season case: 20 °C ambient, 500 W/m² in plane, and the datasheet NOCT is 47 °C. "
     "Could you run that with the standard NOCT relation?\n\nCheers,\nDan",
     "energy_cell_temperature_noct",
     {"poa": "500 W/m^2", "T_air": "293.15 K", "noct": "320.15 K"}, "T_cell_C"),

    # ------------------------------------------------------------------ SAPM temperature
    ("textbook",
     "Using the Sandia (SAPM) temperature model for a glass/glass module on an open rack, find "
     "the cell temperature at 1000 W/m² plane-of-array irradiance, 25 °C ambient and a 2 m/s wind "
     "measured at 10 m.",
     "energy_cell_temperature_sapm",
     {"poa": "1000 W/m^2", "T_air": "298.15 K", "wind": "2 m/s", "mount": "open_rack_glass_glass"},
     "T_cell_C"),
    ("phone",
     "sapm back of module temp for glass/polymer open rack, 850 w/m2, 22C, wind 3m/s",
     "energy_cell_temperature_sapm",
     {"poa": "850 W/m^2", "T_air": "295.15 K", "wind": "3 m/s", "mount": "open_rack_glass_polymer"},
     "T_module_C"),
    ("given_find",
     "Given: glass/glass module, close (flush) roof mount; POA irradiance 900 W/m²; ambient 30 °C; "
     "wind speed at 10 m = 1 m/s.\nFind: cell temperature (Sandia model).",
     "energy_cell_temperature_sapm",
     {"poa": "900 W/m^2", "T_air": "303.15 K", "wind": "1 m/s", "mount": "close_mount_glass_glass"},
     "T_cell_C"),
    ("email",
     "Hi Jonas,\n\nThe BIPV façade uses glass/polymer laminates with an insulated back. Could you "
     "estimate the cell temperature with the Sandia model for 700 W/m2 irradiance, "
     "15 C outside and a 5 m/s wind? We're checking it against the adhesive's rating.\n\n"
     "Best regards,\nElin",
     "energy_cell_temperature_sapm",
     {"poa": "700 W/m^2", "T_air": "288.15 K", "wind": "5 m/s",
      "mount": "insulated_back_glass_polymer"}, "T_cell_C"),

    # ------------------------------------------------------------------ Haurwitz
    ("textbook",
     "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the "
     "apparent solar zenith angle is 40°.",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("phone",
     "haurwitz clear sky ghi when zenith is 65 deg",
     "energy_clear_sky_haurwitz", {"zenith": 65}, "ghi"),
    ("given_find",
     "Given: θz = 15°, cloudless sky.\nFind: clear-sky GHI by the Haurwitz formula.",
     "energy_clear_sky_haurwitz", {"zenith": 15}, "ghi"),
    ("email",
     "Hey Marco,\n\nI need a quick clear-sky benchmark for the early-morning data. The zenith "
     "angle at that timestamp is 72 degrees; what does the Haurwitz model give for horizontal "
     "global irradiance?\n\nTa,\nLena",
     "energy_clear_sky_haurwitz", {"zenith": 72}, "ghi"),

    # ------------------------------------------------------------------ Ineichen
    ("textbook",
     "Using the Ineichen–Perez clear-sky model, find the clear-sky direct normal irradiance at a "
     "site 1200 m above sea level on day 172 when the apparent zenith angle is 25° and the Linke "
     "turbidity is 3.5.",
     "energy_clear_sky_ineichen",
     {"zenith": 25, "linke_turbidity": 3.5, "altitude": "1200 m", "n": 172}, "dni"),
    ("phone",
     "ineichen clear sky ghi: zenith 50, linke 4.2, sea level, day 300",
     "energy_clear_sky_ineichen",
     {"zenith": 50, "linke_turbidity": 4.2, "altitude": "0 m", "n": 300}, "ghi"),
    ("given_find",
     "Given: z = 60°, T_L = 2.8, site altitude 2500 m, day of year n = 45.\n"
     "Find: clear-sky global horizontal irradiance (Ineichen).",
     "energy_clear_sky_ineichen",
     {"zenith": 60, "linke_turbidity": 2.8, "altitude": "2500 m", "n": 45}, "ghi"),
    ("email",
     "Hi Aisha,\n\nFor the 15 March 2023 clear-sky check at our 350 m elevation site, the zenith "
     "was 38 degrees and we're using a Linke turbidity of 3.0. What clear-sky GHI does Ineichen "
     "predict? Our pyranometer read 745 W/m2.\n\nThanks,\nGeorge",
     "energy_clear_sky_ineichen",
     {"zenith": 38, "linke_turbidity": 3.0, "altitude": "350 m", "n": 74}, "ghi"),

    # ------------------------------------------------------------------ coulomb counting
    ("textbook",
     "A 100 Ah battery starts at 80 % state of charge. Over four consecutive 30-minute intervals "
     "it supplies 20 A, 40 A, −30 A (i.e. it is charged) and 10 A. Using coulomb counting and "
     "neglecting losses, find the final state of charge.",
     "energy_coulomb_counting",
     {"SOC0": 0.8, "Q": "360000 C", "currents": [20, 40, -30, 10], "dt": "1800 s"}, "SOC"),
    ("phone",
     "soc tracking 50Ah pack starts 95%, hourly currents 10 15 -5 20 A (neg=charging). lowest soc it hits?",
     "energy_coulomb_counting",
     {"SOC0": 0.95, "Q": "180000 C", "currents": [10, 15, -5, 20], "dt": "3600 s"}, "SOC_min"),
    ("given_find",
     "Given: SOC_0 = 0.6; Q = 2500 mAh; Δt = 10 min per step;\n"
     "I = [1.0, 2.0, 0.5, −1.5] A (positive = discharge).\nFind: state of charge at the end of the last step.",
     "energy_coulomb_counting",
     {"SOC0": 0.6, "Q": "9000 C", "currents": [1.0, 2.0, 0.5, -1.5], "dt": "600 s"},
     "SOC"),
    ("email",
     "Hi Raj,\n\nThe forklift battery (400 Ah) came off charge at 70 % this morning. The logger's "
     "hourly average currents for the first four hours were 60 A, 80 A, then −200 A while it was "
     "opportunity-charged over lunch, then 50 A. What was the highest state of charge it reached "
     "during those four hours, by simple coulomb counting?\n\nCheers,\nNina",
     "energy_coulomb_counting",
     {"SOC0": 0.7, "Q": "1440000 C", "currents": [60, 80, -200, 50], "dt": "3600 s"},
     "SOC_max"),

    # ------------------------------------------------------------------ critical clearing
    ("textbook",
     "A generator delivers 0.9 pu of mechanical power to an infinite bus through a network whose "
     "maximum power transfer is 2.0 pu. A three-phase fault at the generator terminals reduces "
     "transfer to zero; after the fault is cleared the maximum transfer is 1.6 pu. Using the "
     "equal-area criterion, determine the critical clearing angle.",
     "energy_critical_clearing",
     {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone",
     "equal area crit clearing TIME, Pm 1.0pu, Pmax 2.2pu before and after, 3ph fault at terminals (0 during), H=5s, 60hz",
     "energy_critical_clearing",
     {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": "5 s", "f": "60 Hz"},
     "t_cr"),
    ("given_find",
     "Given: P_m = 0.8 pu; P_max,pre = 1.8 pu; P_max,fault = 0.5 pu; P_max,post = 1.4 pu.\n"
     "Find: critical clearing angle δ_cr.",
     "energy_critical_clearing",
     {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0.5, "Pmax_post": 1.4}, "delta_cr_deg"),
    ("email",
     "Hi Kenji,\n\nFor the stability appendix: the unit runs at 1.1 pu mechanical input, the "
     "pre-fault transfer limit is 2.5 pu, during the fault it drops to 0.3 pu, and with one "
     "circuit out afterwards it's 2.0 pu. Before I do the equal-area construction, what critical "
     "clearing angle should I expect?\n\n"
     "Thanks,\nIngrid",
     "energy_critical_clearing",
     {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.3, "Pmax_post": 2.0}, "delta_cr_deg"),

    # ------------------------------------------------------------------ DC power flow
    ("textbook",
     "In a three-bus network, lines 1–2, 1–3 and 2–3 have series reactances of 0.1, 0.2 and "
     "0.25 pu respectively. Bus 1 is the slack bus; bus 2 injects 0.5 pu and bus 3 draws a load "
     "of 1.2 pu. Using the DC power-flow approximation, find the power supplied by the slack bus.",
     "energy_dc_power_flow",
     {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": "0.5, -1.2"}, "P_slack"),
    ("phone",
     "dc load flow: line 1-2 x=0.05, 2-3 x=0.1, loads 0.8pu at bus2 and 0.4pu at bus3, bus1 slack. how much does slack supply",
     "energy_dc_power_flow",
     {"lines": "1-2 0.05, 2-3 0.1", "P": "-0.8, -0.4"}, "P_slack"),
    ("given_find",
     "Given: 4 buses, branch reactances (pu): 1-2: 0.1, 2-3: 0.15, 3-4: 0.1, 4-1: 0.2.\n"
     "Net injections: P2 = -0.6, P3 = 0.9, P4 = -0.7 pu. Bus 1 = slack (angle 0).\n"
     "Find: voltage angle at bus 3 in degrees (DC load flow).",
     "energy_dc_power_flow",
     {"lines": "1-2 0.1, 2-3 0.15, 3-4 0.1, 4-1 0.2", "P": "-0.6, 0.9, -0.7"}, "theta_deg", 2),
    ("email",
     "Hi Claire,\n\nSmall 3-bus exercise for the students: line 1-2 is 0.08 pu, line 2-3 is "
     "0.12 pu and line 1-3 is 0.1 pu (reactances). Bus 2 has a generator putting in 1.0 pu and "
     "bus 3 has a 1.5 pu load, with bus 1 as slack. What does a DC load flow give for the flow on "
     "line 2-3 (from 2 towards 3)?\n\nThanks a lot,\nHugo",
     "energy_dc_power_flow",
     {"lines": "1-2 0.08, 2-3 0.12, 1-3 0.1", "P": "1.0, -1.5"}, "flows", 1),

    # ------------------------------------------------------------------ De Soto parameters
    ("textbook",
     "A silicon module has reference single-diode parameters I_L,ref = 8.9 A, I_0,ref = 2 × 10⁻¹⁰ A, "
     "R_s = 0.35 Ω, R_sh,ref = 350 Ω, a_ref = 1.85 V and α_sc = 0.0045 A/K (reference 1000 W/m², "
     "25 °C). Using the De Soto model, find the diode saturation current at 700 W/m² and a cell temperature "
     "of 50 °C.",
     "energy_desoto_parameters",
     {"G": "700 W/m^2", "T_cell": "323.15 K", "alpha_sc": 0.0045, "a_ref": "1.85 V",
      "IL_ref": "8.9 A", "I0_ref": "2e-10 A", "Rsh_ref": "350 ohm", "Rs": "0.35 ohm"}, "I0"),
    ("phone",
     "desoto: saturation current at 900W/m2, cell 60C? ref IL 10.2A, I0 5e-11A, Rs 0.25ohm, Rsh 500ohm, a_ref 2.1V, alpha_sc 0.005 A/K",
     "energy_desoto_parameters",
     {"G": "900 W/m^2", "T_cell": "333.15 K", "alpha_sc": 0.005, "a_ref": "2.1 V",
      "IL_ref": "10.2 A", "I0_ref": "5e-11 A", "Rsh_ref": "500 ohm", "Rs": "0.25 ohm"}, "I0"),
    ("given_find",
     "Given: G = 400 W/m², T_c = 20 °C.\nReference parameters: I_L = 9.5 A, I_0 = 1.5e-10 A, "
     "R_s = 0.4 Ω, R_sh = 600 Ω, a = 1.95 V, α_Isc = 0.004 A/K.\n"
     "Find: shunt resistance at the operating conditions (De Soto).",
     "energy_desoto_parameters",
     {"G": "400 W/m^2", "T_cell": "293.15 K", "alpha_sc": 0.004, "a_ref": "1.95 V",
      "IL_ref": "9.5 A", "I0_ref": "1.5e-10 A", "Rsh_ref": "600 ohm", "Rs": "0.4 ohm"}, "Rsh"),
    ("email",
     "Hi Ola,\n\nFor the thin-film (CdTe) modules I'm using a band gap of 1.475 eV with a "
     "temperature coefficient of -0.0003 per kelvin instead of the silicon values. Reference "
     "parameters from the fit: photocurrent 1.6 A, saturation current 1e-12 A, series "
     "resistance 4 ohm, shunt resistance 3000 ohm, modified ideality factor 5.2 V, Isc "
     "temperature coefficient 0.0007 A/K. What does De Soto give for the modified ideality "
     "factor at 1000 W/m2 with the cells at 45 C?\n\nBest,\nTariq",
     "energy_desoto_parameters",
     {"G": "1000 W/m^2", "T_cell": "318.15 K", "alpha_sc": 0.0007, "a_ref": "5.2 V",
      "IL_ref": "1.6 A", "I0_ref": "1e-12 A", "Rsh_ref": "3000 ohm", "Rs": "4 ohm",
      "EgRef": 1.475, "dEgdT": -0.0003}, "nNsVth"),

    # ------------------------------------------------------------------ DISC
    ("textbook",
     "Using the DISC model, estimate the direct normal irradiance when the measured global "
     "horizontal irradiance is 750 W/m², the solar zenith angle is 30° and the day of the year "
     "is 180.",
     "energy_disc_dni",
     {"ghi": "750 W/m^2", "zenith": 30, "n": 180}, "dni"),
    ("phone",
     "disc model dni for ghi 420 W/m2, zenith 55, day 20?",
     "energy_disc_dni",
     {"ghi": "420 W/m^2", "zenith": 55, "n": 20}, "dni"),
    ("given_find",
     "Given: GHI = 300 W/m², θz = 70°, n = 355, site pressure = 90 kPa.\nFind: DNI (DISC).",
     "energy_disc_dni",
     {"ghi": "300 W/m^2", "zenith": 70, "n": 355, "pressure": "90000 Pa"}, "dni"),
    ("email",
     "Hello Mr. Brandt,\n\nFor the 5 August record (day 217) we have GHI of 820 W/m2 at a zenith "
     "angle of 28 degrees, with station pressure 1000 hPa. Before I send the DNI estimate, could "
     "you confirm which air mass the DISC model ends up using for that hour?\n\nKind regards,\nSofia",
     "energy_disc_dni",
     {"ghi": "820 W/m^2", "zenith": 28, "n": 217, "pressure": "100000 Pa"}, "airmass"),

    # ------------------------------------------------------------------ DLG fault
    ("textbook",
     "A double line-to-ground fault (phases b and c to earth) occurs at a bus whose Thevenin "
     "sequence reactances are X1 = 0.2 pu, X2 = 0.18 pu and X0 = 0.08 pu. With a prefault voltage "
     "of 1.0 pu and a solid fault, determine the magnitude of the phase-b fault current.",
     "energy_dlg_fault",
     {"X1": 0.2, "X2": 0.18, "X0": 0.08, "Vf": 1.0}, "Ib"),
    ("phone",
     "LLG fault x1 .15 x2 .15 x0 .05 pu bolted, phase b current magnitude?",
     "energy_dlg_fault",
     {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "Ib"),
    ("given_find",
     "Given: X1 = 0.25 pu, X2 = 0.25 pu, X0 = 0.35 pu, fault reactance X_f = 0.05 pu, "
     "prefault voltage V_f = 1.05 pu.\nFind: |I_c| for a double line-to-ground fault.",
     "energy_dlg_fault",
     {"X1": 0.25, "X2": 0.25, "X0": 0.35, "Xf": 0.05, "Vf": 1.05}, "Ic"),
    ("email",
     "Hi Pete,\n\nDoing the 2LG fault study on the 33 kV board. Sequence reactances at the fault "
     "point come out at 0.12 pu positive, 0.14 pu negative and 0.10 pu zero, and we're allowing a "
     "fault resistance of 0.02 pu. Could you tell me the positive-sequence current magnitude?\n\n"
     "Thanks,\nGrace",
     "energy_dlg_fault",
     {"X1": 0.12, "X2": 0.14, "X0": 0.10, "Rf": 0.02}, "I1"),

    # ------------------------------------------------------------------ droop
    ("textbook",
     "Two generators rated 400 MW and 600 MW, with governor droops of 5 % and 4 % respectively, "
     "operate in parallel on a 50 Hz system. The load increases by 120 MW. Neglecting load "
     "damping, find the steady-state frequency deviation.",
     "energy_droop_sharing",
     {"R": [0.05, 0.04], "ratings": [400, 600], "dP": 120, "f0": "50 Hz"}, "df"),
    ("phone",
     "3 gens 200 300 500MW all 5% droop 60hz, load jumps 90MW, how far does freq drop?",
     "energy_droop_sharing",
     {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 90, "f0": "60 Hz"}, "df"),
    ("given_find",
     "Given: G1: 250 MW, R = 4 %; G2: 750 MW, R = 5 %; f_nom = 50 Hz; ΔP_L = +80 MW; "
     "D = 20 MW/Hz.\nFind: change in output of G2 (MW).",
     "energy_droop_sharing",
     {"R": [0.04, 0.05], "ratings": [250, 750], "dP": 80, "f0": "50 Hz", "D": 20},
     "dP_gen", 1),
    ("email",
     "Hi Amir,\n\nWe're looking at the event where 150 MW of load tripped off. Two units were on "
     "primary control, a 1000 MW set with 5 % droop and an 800 MW set with 6 % droop, on the 60 Hz "
     "system, and we estimate load damping at 30 MW/Hz. How much of the imbalance was absorbed by "
     "load damping, in MW?\n\nRegards,\nLiz",
     "energy_droop_sharing",
     {"R": [0.05, 0.06], "ratings": [1000, 800], "dP": -150, "f0": "60 Hz", "D": 30},
     "dP_load_damping"),

    # ------------------------------------------------------------------ economic dispatch
    ("textbook",
     "Three thermal units have fuel costs F1 = 561 + 7.92P1 + 0.001562P1² $/h (150 ≤ P1 ≤ 600 MW), "
     "F2 = 310 + 7.85P2 + 0.00194P2² $/h (100 ≤ P2 ≤ 400 MW) and F3 = 78 + 7.97P3 + 0.00482P3² $/h "
     "(50 ≤ P3 ≤ 200 MW). Neglecting losses, determine the total hourly cost of supplying a "
     "demand of 850 MW economically.",
     "energy_economic_dispatch",
     {"costs": "561 7.92 0.001562 150 600; 310 7.85 0.00194 100 400; 78 7.97 0.00482 50 200",
      "demand": 850}, "cost"),
    ("phone",
     "econ dispatch 2 units F1=100+20P+0.05P^2 (50-300MW) F2=120+18P+0.07P^2 (40-250MW) load 400MW, lambda?",
     "energy_economic_dispatch",
     {"costs": "100 20 0.05 50 300; 120 18 0.07 40 250", "demand": 400}, "lambda_"),
    ("given_find",
     "Given:\n  Unit 1: a = 200 $/h, b = 7.0 $/MWh, c = 0.008 $/MW²h, 100–400 MW\n"
     "  Unit 2: a = 180, b = 6.3, c = 0.009, 50–350 MW\n"
     "  Unit 3: a = 140, b = 6.8, c = 0.007, 80–300 MW\n  Demand = 600 MW\n"
     "Find: optimal output of unit 2.",
     "energy_economic_dispatch",
     {"costs": "200 7.0 0.008 100 400; 180 6.3 0.009 50 350; 140 6.8 0.007 80 300",
      "demand": 600}, "P", 1),
    ("email",
     "Hi Rosa,\n\nTonight only the two gas turbines are available: GT1 costs 300 + 9.2 P + "
     "0.012 P^2 $/h and can run 30 to 180 MW, GT2 costs 250 + 8.8 P + 0.015 P^2 $/h between 25 and "
     "150 MW. If we dispatch them optimally for a 220 MW load, what's our hourly fuel bill?\n\n"
     "Cheers,\nVictor",
     "energy_economic_dispatch",
     {"costs": "300 9.2 0.012 30 180; 250 8.8 0.015 25 150", "demand": 220}, "cost"),

    # ------------------------------------------------------------------ electrolyser
    ("textbook",
     "A PEM electrolyser stack of 120 cells operates at 1.9 V per cell and 1500 A, with a "
     "Faradaic efficiency of 98 %. Determine the specific electrical energy consumption in kWh "
     "per kilogram of hydrogen.",
     "energy_electrolyser",
     {"I": "1500 A", "N": 120, "V_cell": "1.9 V", "faradaic": 0.98},
     "specific_energy_kWh_per_kg"),
    ("phone",
     "electrolyser 60 cells at 2.0V each running 800A, kwh per kg h2?",
     "energy_electrolyser",
     {"I": "800 A", "N": 60, "V_cell": "2.0 V"}, "specific_energy_kWh_per_kg"),
    ("given_find",
     "Given: N = 200 cells; V_cell = 1.85 V; I = 2000 A; η_F = 97 %.\n"
     "Find: stack efficiency on the higher heating value.",
     "energy_electrolyser",
     {"I": "2000 A", "N": 200, "V_cell": "1.85 V", "faradaic": 0.97}, "efficiency_HHV"),
    ("email",
     "Dear Helga,\n\nFor the water-treatment sizing on the alkaline plant: 300 cells in series "
     "at 2.1 V each, 5 kA stack current. What is the water consumption in kg/s, assuming all the "
     "current goes into splitting water?\n\nBest wishes,\nPaolo",
     "energy_electrolyser",
     {"I": "5000 A", "N": 300, "V_cell": "2.1 V"}, "H2O_kg_s"),

    # ------------------------------------------------------------------ equation of time
    ("textbook",
     "Using Spencer's Fourier-series expression, compute the equation of time on day 305 of the "
     "year.",
     "energy_equation_of_time", {"n": 305, "method": "spencer"}, "eot_min"),
    ("phone",
     "equation of time for day 42 in seconds pls",
     "energy_equation_of_time", {"n": 42}, "eot_s"),
    ("given_find",
     "Given: n = 200; formula: PV-CDROM (E = 9.87 sin 2B − 7.53 cos B − 1.5 sin B).\n"
     "Find: E in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "pvcdrom"}, "eot_min"),
    ("email",
     "Hi Yusuf,\n\nThe sundial on the campus green is off from our watches and a visitor asked why. "
     "Could you tell me the equation of time on day 123 (early May), in minutes? I'll put it on the "
     "little sign.\n\nThanks,\nMaggie",
     "energy_equation_of_time", {"n": 123}, "eot_min"),

    # ------------------------------------------------------------------ Erbs
    ("textbook",
     "Using the Erbs correlation, estimate the diffuse horizontal irradiance corresponding to a "
     "measured global horizontal irradiance of 500 W/m² on day 100 when the solar zenith angle is "
     "40°.",
     "energy_erbs_decomposition",
     {"ghi": "500 W/m^2", "zenith": 40, "n": 100}, "dhi"),
    ("phone",
     "erbs: diffuse horiz for ghi 250 w/m2 zenith 65 day 350?",
     "energy_erbs_decomposition",
     {"ghi": "250 W/m^2", "zenith": 65, "n": 350}, "dhi"),
    ("given_find",
     "Given: GHI = 850 W/m², θz = 20°, n = 172.\nFind: beam normal irradiance (Erbs split).",
     "energy_erbs_decomposition",
     {"ghi": "850 W/m^2", "zenith": 20, "n": 172}, "dni"),
    ("email",
     "Hi Chen,\n\nOne of the hourly records has GHI = 380 W/m2 at a zenith of 50 degrees on day "
     "270, and we don't have a diffuse sensor there. Could you split it with Erbs and send me the "
     "diffuse horizontal value?\n\nThanks!\nAlex",
     "energy_erbs_decomposition",
     {"ghi": "380 W/m^2", "zenith": 50, "n": 270}, "dhi"),

    # ------------------------------------------------------------------ extraterrestrial
    ("textbook",
     "Calculate the extraterrestrial normal irradiance on day 185 using Spencer's Earth–Sun "
     "distance expression and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance",
     {"n": 185, "method": "spencer", "solar_constant": "1367 W/m^2"}, "G_on"),
    ("phone",
     "extraterrestrial irradiance jan 3 (day 3) with the asce formula",
     "energy_extraterrestrial_irradiance", {"n": 3, "method": "asce"}, "G_on"),
    ("given_find",
     "Given: n = 80; Spencer series.\nFind: the Earth–Sun distance factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 80, "method": "spencer"}, "distance_factor"),
    ("email",
     "Hi Noor,\n\nI'm normalising the satellite data and need the eccentricity correction factor "
     "(R0/R)^2 for day 250 using the simple ASCE cosine formula. Could you send the number?\n\n"
     "Thanks,\nIvan",
     "energy_extraterrestrial_irradiance", {"n": 250, "method": "asce"}, "distance_factor"),

    # ------------------------------------------------------------------ fuel cell stack
    ("textbook",
     "A PEM fuel-cell stack of 90 cells operates at 0.68 V per cell and a current of 250 A. "
     "Determine the rate of hydrogen consumption in kg/s.",
     "energy_fuel_cell_stack",
     {"I": "250 A", "N": 90, "V_cell": "0.68 V"}, "H2_kg_s"),
    ("phone",
     "fc stack 400 cells 0.65v 300A, h2 consumption kg/s?",
     "energy_fuel_cell_stack",
     {"I": "300 A", "N": 400, "V_cell": "0.65 V"}, "H2_kg_s"),
    ("given_find",
     "Given: N = 50 cells; V_cell = 0.72 V; I = 120 A; fuel utilisation = 85 %.\n"
     "Find: hydrogen feed rate to the stack.",
     "energy_fuel_cell_stack",
     {"I": "120 A", "N": 50, "V_cell": "0.72 V", "utilization": 0.85}, "H2_fed_kg_s"),
    ("email",
     "Hi Sven,\n\nFor the radiator sizing on the bus prototype: the stack has 110 cells at about "
     "0.7 V each and draws 200 A at the design point. How much heat does it release on an LHV "
     "basis? I need it in watts for the cooling loop spec.\n\nCheers,\nAmelia",
     "energy_fuel_cell_stack",
     {"I": "200 A", "N": 110, "V_cell": "0.7 V"}, "heat_LHV"),

    # ------------------------------------------------------------------ GMD
    ("textbook",
     "The three conductors of a transposed line lie in a horizontal plane with 6 m between "
     "adjacent conductors, so the outer conductors are 12 m apart. Determine the geometric mean "
     "distance between phases.",
     "energy_geometric_mean_distance",
     {"D_ab": "6 m", "D_bc": "6 m", "D_ca": "12 m"}, "GMD"),
    ("phone",
     "gmd for phase spacings 3.5m 4.2m 5.1m",
     "energy_geometric_mean_distance",
     {"D_ab": "3.5 m", "D_bc": "4.2 m", "D_ca": "5.1 m"}, "GMD"),
    ("given_find",
     "Given: D_ab = 20 ft, D_bc = 20 ft, D_ca = 40 ft.\nFind: ratio of the GMD to the "
     "arithmetic mean of the three spacings.",
     "energy_geometric_mean_distance",
     {"D_ab": "6.096 m", "D_bc": "6.096 m", "D_ca": "12.192 m"}, "ratio_to_mean"),
    ("email",
     "Hi Louise,\n\nThe old 66 kV line has an odd triangular layout: 8 m between a and b, 9.5 m "
     "between b and c and 11 m between c and a. What's the geometric mean distance? I want to "
     "compare it with the new compact design.\n\nThanks,\nTheo",
     "energy_geometric_mean_distance",
     {"D_ab": "8 m", "D_bc": "9.5 m", "D_ca": "11 m"}, "GMD"),

    # ------------------------------------------------------------------ hub air density
    ("textbook",
     "At a wind site the air pressure measured 2 m above ground is 98.5 kPa and the air "
     "temperature at the same height is 12 °C. Using the barometric method, estimate the air "
     "density at a hub height of 120 m.",
     "energy_hub_air_density",
     {"p": "98500 Pa", "h_p": "2 m", "T": "285.15 K", "h_T": "2 m", "hub": "120 m",
      "model": "barometric"}, "rho"),
    ("phone",
     "met mast: pressure 1005 hPa at 3m, temp 8C at 10m. hub 90m. air density up there?",
     "energy_hub_air_density",
     {"p": "100500 Pa", "h_p": "3 m", "T": "281.15 K", "h_T": "10 m", "hub": "90 m"}, "rho"),
    ("given_find",
     "Given: p = 950 hPa at ground level (0 m); T = 20 °C at 2 m; hub height 80 m; "
     "ideal-gas density model.\nFind: air density at the hub.",
     "energy_hub_air_density",
     {"p": "95000 Pa", "h_p": "0 m", "T": "293.15 K", "h_T": "2 m", "hub": "80 m",
      "model": "ideal_gas"}, "rho"),
    ("email",
     "Hi Kai,\n\nThe logger on the new mast recorded 101.0 kPa and 15 degC, both sensors at 5 m. "
     "The turbines will have a 140 m hub. What pressure should we expect up at hub height? I want "
     "to sanity-check the nacelle barometer.\n\nCheers,\nFreya",
     "energy_hub_air_density",
     {"p": "101000 Pa", "h_p": "5 m", "T": "288.15 K", "h_T": "5 m", "hub": "140 m"}, "p_hub"),

    # ------------------------------------------------------------------ H2 isentropic
    ("textbook",
     "Hydrogen at 20 bar and 25 °C is compressed reversibly and adiabatically in a single stage to "
     "80 bar. Using real-gas properties, determine the specific work of compression.",
     "energy_hydrogen_isentropic_compression",
     {"p1": "2e6 Pa", "T1": "298.15 K", "p2": "8e6 Pa"}, "w"),
    ("phone",
     "h2 adiabatic (isentropic) compression 30 bar 15C up to 90 bar, work per kg?",
     "energy_hydrogen_isentropic_compression",
     {"p1": "3e6 Pa", "T1": "288.15 K", "p2": "9e6 Pa"}, "w"),
    ("given_find",
     "Given: p_in = 1 MPa, T_in = 300 K, p_out = 3.5 MPa; reversible adiabatic, one stage.\n"
     "Find: compression work in kWh/kg.",
     "energy_hydrogen_isentropic_compression",
     {"p1": "1e6 Pa", "T1": "300 K", "p2": "3.5e6 Pa"}, "w_kWh_per_kg"),
    ("email",
     "Hi Mateo,\n\nThe station booster takes hydrogen from the 200 bar buffer at about 20 °C "
     "and pushes it to 450 bar. As a lower bound for the motor sizing, what's the isentropic "
     "specific work (J/kg is fine) for that single stage?\n\nThanks,\nHanna",
     "energy_hydrogen_isentropic_compression",
     {"p1": "2e7 Pa", "T1": "293.15 K", "p2": "4.5e7 Pa"}, "w"),

    # ------------------------------------------------------------------ H2 isothermal
    ("textbook",
     "Determine the minimum work per kilogram, i.e. reversible isothermal work, required to "
     "compress hydrogen from 1 bar to 350 bar at 25 °C, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression",
     {"p1": "1e5 Pa", "p2": "3.5e7 Pa", "T": "298.15 K"}, "w"),
    ("phone",
     "isothermal h2 compression 20 -> 700 bar at 15C, kwh per kg?",
     "energy_hydrogen_isothermal_compression",
     {"p1": "2e6 Pa", "p2": "7e7 Pa", "T": "288.15 K"}, "w_kWh_per_kg"),
    ("given_find",
     "Given: p1 = 30 bar, p2 = 500 bar, T = 300 K (isothermal, reversible).\n"
     "Find: specific work per kg (real gas).",
     "energy_hydrogen_isothermal_compression",
     {"p1": "3e6 Pa", "p2": "5e7 Pa", "T": "300 K"}, "w"),
    ("email",
     "Hello Beatriz,\n\nFor the comparison table I just need the ideal-gas figure: isothermal "
     "compression of hydrogen from 5 bar to 200 bar at 40 °C, work per kg. The real-gas column "
     "I'll fill in later.\n\nBest,\nNiklas",
     "energy_hydrogen_isothermal_compression",
     {"p1": "5e5 Pa", "p2": "2e7 Pa", "T": "313.15 K"}, "w_ideal"),

    # ------------------------------------------------------------------ H2 tank
    ("textbook",
     "A 120-litre Type IV vessel contains hydrogen at 700 bar (absolute) and 15 °C. Using a "
     "real-gas equation of state, how much hydrogen does it hold?",
     "energy_hydrogen_tank",
     {"V": "0.12 m^3", "p": "7e7 Pa", "T": "288.15 K"}, "mass"),
    ("phone",
     "50L cylinder h2 at 350 bar 25C, how many kg in it",
     "energy_hydrogen_tank",
     {"V": "0.05 m^3", "p": "3.5e7 Pa", "T": "298.15 K"}, "mass"),
    ("given_find",
     "Given: V = 2 m³, p = 200 bar (abs), T = 20 °C.\nFind: stored chemical energy on a lower "
     "heating value basis, in kWh.",
     "energy_hydrogen_tank",
     {"V": "2 m^3", "p": "2e7 Pa", "T": "293.15 K"}, "energy_LHV_kWh"),
    ("email",
     "Hi Olu,\n\nThe tube trailer has 20 m3 of water volume, filled to 250 bar, and it's sitting "
     "at about 10 degC in the yard. What's the hydrogen density inside the tubes? Need it for the "
     "delivery note.\n\nThanks,\nCamille",
     "energy_hydrogen_tank",
     {"V": "20 m^3", "p": "2.5e7 Pa", "T": "283.15 K"}, "rho"),

    # ------------------------------------------------------------------ IAM ASHRAE
    ("textbook",
     "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM for beam radiation "
     "striking a module at 55° incidence.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone",
     "ashrae iam at 70deg incidence, b0 = 0.04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find",
     "Given: θ = 45°; b₀ = 0.06.\nFind: incidence angle modifier (ASHRAE).",
     "energy_iam_ashrae", {"aoi": 45, "b0": 0.06}, "iam"),
    ("email",
     "Hi Lukas,\n\nFor the winter-morning case the beam hits the array at 62 degrees. Using the "
     "ASHRAE IAM with its default coefficient, what modifier should I apply?\n\nThanks,\nAva",
     "energy_iam_ashrae", {"aoi": 62}, "iam"),

    # ------------------------------------------------------------------ IAM physical
    ("textbook",
     "Using the physical (Fresnel reflection plus absorption) incidence angle modifier for glass "
     "of refractive index 1.526, extinction coefficient 4 m⁻¹ and thickness 2 mm, find the IAM "
     "at an incidence angle of 65°.",
     "energy_iam_physical", {"aoi": 65, "n": 1.526, "K": 4, "L": "0.002 m"}, "iam"),
    ("phone",
     "physical iam model, aoi 50 deg, default glass",
     "energy_iam_physical", {"aoi": 50}, "iam"),
    ("given_find",
     "Given: AOI = 75°; anti-reflective glass with n = 1.3; K = 4 m⁻¹; L = 2 mm.\n"
     "Find: IAM (physical model).",
     "energy_iam_physical", {"aoi": 75, "n": 1.3, "K": 4, "L": "0.002 m"}, "iam"),
    ("email",
     "Hi Rahul,\n\nThe new modules use 3.2 mm front glass, refractive index 1.5, extinction "
     "coefficient 8 per metre. What does the physical IAM model give at 40 degrees incidence?\n\n"
     "Regards,\nSimone",
     "energy_iam_physical", {"aoi": 40, "n": 1.5, "K": 8, "L": "0.0032 m"}, "iam"),

    # ------------------------------------------------------------------ induction max torque
    ("textbook",
     "A 460 V, 60 Hz, four-pole, Y-connected induction motor has per-phase parameters "
     "R1 = 0.641 Ω, X1 = 1.106 Ω, R2 = 0.332 Ω, X2 = 0.464 Ω and XM = 26.3 Ω (referred to the "
     "stator). Determine the maximum (pull-out) torque.",
     "energy_induction_max_torque",
     {"VL": "460 V", "f": "60 Hz", "poles": 4, "R1": "0.641 ohm", "X1": "1.106 ohm",
      "R2": "0.332 ohm", "X2": "0.464 ohm", "Xm": "26.3 ohm", "connection": "star"}, "T_max"),
    ("phone",
     "ind motor 400V 50Hz 6 pole delta, r1 0.5 x1 1.2 r2 0.4 x2 1.2 xm 40 ohm. breakdown torque?",
     "energy_induction_max_torque",
     {"VL": "400 V", "f": "50 Hz", "poles": 6, "R1": "0.5 ohm", "X1": "1.2 ohm",
      "R2": "0.4 ohm", "X2": "1.2 ohm", "Xm": "40 ohm", "connection": "delta"}, "T_max"),
    ("given_find",
     "Given: V_LL = 415 V, f = 50 Hz, p = 4 poles, star-connected;\n"
     "R1 = 0.3 Ω, X1 = 0.8 Ω, R2' = 0.25 Ω, X2' = 0.8 Ω, Xm = 30 Ω.\nFind: starting torque.",
     "energy_induction_max_torque",
     {"VL": "415 V", "f": "50 Hz", "poles": 4, "R1": "0.3 ohm", "X1": "0.8 ohm",
      "R2": "0.25 ohm", "X2": "0.8 ohm", "Xm": "30 ohm", "connection": "star"}, "T_start"),
    ("email",
     "Hi Dimitri,\n\nWe need to check whether the soft-starter is needed on the 690 V, 50 Hz "
     "8-pole pump motor (star). Equivalent circuit from the supplier: R1 0.05 ohm, X1 0.3 ohm, "
     "R2 0.06 ohm, X2 0.35 ohm, Xm 12 ohm. What starting line current would it draw on a direct "
     "online start?\n\nThanks,\nSara",
     "energy_induction_max_torque",
     {"VL": "690 V", "f": "50 Hz", "poles": 8, "R1": "0.05 ohm", "X1": "0.3 ohm",
      "R2": "0.06 ohm", "X2": "0.35 ohm", "Xm": "12 ohm", "connection": "star"}, "I_start"),

    # ------------------------------------------------------------------ induction motor
    ("textbook",
     "A 460 V, 25 hp, 60 Hz, four-pole, Y-connected induction motor has R1 = 0.641 Ω, "
     "R2 = 0.332 Ω, X1 = 1.106 Ω, X2 = 0.464 Ω and XM = 26.3 Ω per phase. The total rotational "
     "losses are 1100 W. For a slip of 2.2 %, find the motor's efficiency.",
     "energy_induction_motor",
     {"VL": "460 V", "f": "60 Hz", "poles": 4, "R1": "0.641 ohm", "X1": "1.106 ohm",
      "R2": "0.332 ohm", "X2": "0.464 ohm", "Xm": "26.3 ohm", "slip": 0.022,
      "connection": "star", "P_rot": "1100 W"}, "efficiency_pct"),
    ("phone",
     "400v 50hz 4 pole star motor r1 .2 x1 .5 r2 .15 x2 .5 xm 20 ohm running at 4% slip, torque?",
     "energy_induction_motor",
     {"VL": "400 V", "f": "50 Hz", "poles": 4, "R1": "0.2 ohm", "X1": "0.5 ohm",
      "R2": "0.15 ohm", "X2": "0.5 ohm", "Xm": "20 ohm", "slip": 0.04, "connection": "star"}, "T"),
    ("given_find",
     "Given: V_L = 380 V, f = 50 Hz, 6 poles, Δ-connected;\n"
     "R1 = 0.8 Ω, X1 = 2 Ω, R2' = 0.6 Ω, X2' = 2 Ω, Xm = 60 Ω; s = 0.035.\nFind: developed (induced) torque.",
     "energy_induction_motor",
     {"VL": "380 V", "f": "50 Hz", "poles": 6, "R1": "0.8 ohm", "X1": "2 ohm",
      "R2": "0.6 ohm", "X2": "2 ohm", "Xm": "60 ohm", "slip": 0.035, "connection": "delta"},
     "T"),
    ("email",
     "Hi Gabriel,\n\nThe 2-pole fan motor on line 3 is star-connected on 415 V, 50 Hz. Per-phase "
     "values: R1 0.1, X1 0.35, R2 0.09, X2 0.4, Xm 15 ohms. It runs at 3 % slip and the friction, "
     "windage and core losses together are about 800 W. What shaft output power does that work out "
     "to?\n\nCheers,\nIrene",
     "energy_induction_motor",
     {"VL": "415 V", "f": "50 Hz", "poles": 2, "R1": "0.1 ohm", "X1": "0.35 ohm",
      "R2": "0.09 ohm", "X2": "0.4 ohm", "Xm": "15 ohm", "slip": 0.03, "connection": "star",
      "P_rot": "800 W"}, "P_out"),

    # ------------------------------------------------------------------ line parameters
    ("textbook",
     "A 50 Hz, fully transposed three-phase line uses solid round conductors of radius 1.2 cm "
     "placed at the corners of an equilateral triangle of side 4 m. Find the inductance per phase "
     "in mH/km.",
     "energy_line_parameters",
     {"D_ab": "4 m", "D_bc": "4 m", "D_ca": "4 m", "r": "0.012 m", "f": "50 Hz"}, "L_mH_per_km"),
    ("phone",
     "inductance per phase mH/km? flat spacing 7m 7m 14m, conductor dia 28mm, gmr 11mm, 60hz",
     "energy_line_parameters",
     {"D_ab": "7 m", "D_bc": "7 m", "D_ca": "14 m", "r": "0.014 m", "f": "60 Hz",
      "gmr": "0.011 m"}, "L_mH_per_km"),
    ("given_find",
     "Given: 400 kV, 50 Hz line; twin bundle (2 subconductors) spaced 40 cm; conductor radius "
     "15.9 mm, GMR 12.6 mm; phase spacings 11 m, 11 m, 22 m.\nFind: surge-impedance loading (MW).",
     "energy_line_parameters",
     {"D_ab": "11 m", "D_bc": "11 m", "D_ca": "22 m", "r": "0.0159 m", "f": "50 Hz",
      "gmr": "0.0126 m", "n_bundle": 2, "spacing": "0.4 m", "V": "400000 V"}, "SIL_MW"),
    ("email",
     "Hi Ahmed,\n\nFor the 230 kV, 60 Hz line we're re-rating: one conductor per phase, radius "
     "1.1 cm with a GMR of 0.9 cm, phase spacings 6 m, 6 m and 12 m. What's the surge impedance "
     "of the line (lossless)?\n\nThanks,\nMaria",
     "energy_line_parameters",
     {"D_ab": "6 m", "D_bc": "6 m", "D_ca": "12 m", "r": "0.011 m", "f": "60 Hz",
      "gmr": "0.009 m", "V": "230000 V"}, "Zc"),

    # ------------------------------------------------------------------ LL fault
    ("textbook",
     "A line-to-line fault occurs between phases b and c at the terminals of an unloaded "
     "generator having X1 = 0.25 pu, X2 = 0.35 pu and X0 = 0.1 pu. Find the magnitude of the "
     "fault current in per unit.",
     "energy_ll_fault", {"X1": 0.25, "X2": 0.35, "X0": 0.1}, "Ib"),
    ("phone",
     "LL fault x1=x2=0.2pu x0 0.05, fault current pu?",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.05}, "Ib"),
    ("given_find",
     "Given: X1 = 0.15 pu, X2 = 0.17 pu, X0 = 0.06 pu; fault impedance Z_f = j0.1 pu; "
     "V_f = 1.02 pu.\nFind: |I_b| for a phase-to-phase (b–c) fault.",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.17, "X0": 0.06, "Xf": 0.1, "Vf": 1.02}, "Ib"),
    ("email",
     "Hi Joanna,\n\nFor the relay settings note: phase-to-phase fault at the 11 kV busbar, "
     "sequence reactances 0.3 pu positive, 0.3 pu negative, 0.15 pu zero, with a fault "
     "resistance of 0.05 pu. Could you work out the positive-sequence current magnitude?\n\n"
     "Thanks,\nMarek",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.15, "Rf": 0.05}, "I1"),

    # ------------------------------------------------------------------ long line
    ("textbook",
     "A 500 kV, 300 km three-phase line has a total series impedance of (9 + j120) Ω per phase "
     "and a total shunt admittance of j1.4 mS per phase. It delivers 800 MW at 0.95 power factor "
     "lagging with 500 kV at the receiving end. Using the exact long-line model, find the "
     "sending-end line voltage.",
     "energy_long_line",
     {"Vr": "500000 V", "P": "8e8 W", "pf": 0.95, "R": "9 ohm", "X": "120 ohm", "B": "0.0014 S",
      "pf_type": "lagging"}, "Vs"),
    ("phone",
     "long line exact model: Vr 345kV, 600MW pf .9 lag, R 12 X 150 ohm total, B 1.8mS total. sending end voltage?",
     "energy_long_line",
     {"Vr": "345000 V", "P": "6e8 W", "pf": 0.9, "R": "12 ohm", "X": "150 ohm", "B": "0.0018 S",
      "pf_type": "lagging"}, "Vs"),
    ("given_find",
     "Given: V_R = 220 kV (L-L); P_R = 150 MW; pf = 0.85 lagging; R = 10 Ω; X = 90 Ω; "
     "Y = j6 × 10⁻⁴ S (total).\nFind: voltage regulation (%) using distributed parameters.",
     "energy_long_line",
     {"Vr": "220000 V", "P": "1.5e8 W", "pf": 0.85, "R": "10 ohm", "X": "90 ohm",
      "B": "0.0006 S", "pf_type": "lagging"}, "regulation_pct"),
    ("email",
     "Hi Stefan,\n\nOn the 250 km 400 kV corridor the totals are R = 8 ohm, X = 80 ohm and "
     "B = 1.0 mS per phase. With 500 MW at unity power factor and 400 kV at the receiving end, "
     "what is the magnitude of the characteristic impedance from the exact model?\n\nBest,\nNadia",
     "energy_long_line",
     {"Vr": "400000 V", "P": "5e8 W", "pf": 1, "R": "8 ohm", "X": "80 ohm", "B": "0.001 S"},
     "Zc_mag"),

    # ------------------------------------------------------------------ medium line
    ("textbook",
     "A 132 kV, 100 km three-phase line has R = 15 Ω and X = 50 Ω per phase and a total shunt "
     "susceptance of 3.5 × 10⁻⁴ S. It supplies 60 MW at 0.85 power factor lagging at 132 kV. "
     "Using the nominal-π representation, calculate the sending-end voltage.",
     "energy_medium_line",
     {"Vr": "132000 V", "P": "6e7 W", "pf": 0.85, "R": "15 ohm", "X": "50 ohm",
      "B": "0.00035 S", "pf_type": "lagging"}, "Vs"),
    ("phone",
     "nominal pi line 66kV receiving, 20MW .9pf lagging, R 8 X 25 ohm, B 150uS. what voltage needed at sending end?",
     "energy_medium_line",
     {"Vr": "66000 V", "P": "2e7 W", "pf": 0.9, "R": "8 ohm", "X": "25 ohm", "B": "0.00015 S",
      "pf_type": "lagging"}, "Vs"),
    ("given_find",
     "Given: V_R = 110 kV; P = 40 MW; pf = 0.8 leading; R = 10 Ω; X = 40 Ω; B = 2.8 × 10⁻⁴ S "
     "(nominal π).\nFind: the angle by which the sending-end voltage leads the receiving-end "
     "voltage.",
     "energy_medium_line",
     {"Vr": "110000 V", "P": "4e7 W", "pf": 0.8, "R": "10 ohm", "X": "40 ohm", "B": "0.00028 S",
      "pf_type": "leading"}, "delta_deg"),
    ("email",
     "Hi Julia,\n\nThe 150 km 220 kV tie (R 18 ohm, X 75 ohm, total B 5.5e-4 S) will carry "
     "120 MW at 0.92 lagging to the receiving substation at 220 kV. Using the nominal pi model, "
     "what are the three-phase line losses? Finance wants a number.\n\nThanks,\nTomas",
     "energy_medium_line",
     {"Vr": "220000 V", "P": "1.2e8 W", "pf": 0.92, "R": "18 ohm", "X": "75 ohm",
      "B": "0.00055 S", "pf_type": "lagging"}, "losses"),

    # ------------------------------------------------------------------ Newton load flow
    ("textbook",
     "Bus 1 (slack, 1.0∠0° pu) supplies a load of 0.8 + j0.4 pu at bus 2 through a line of "
     "impedance 0.02 + j0.08 pu; line charging is neglected. Using the Newton–Raphson method, "
     "find the voltage magnitude at bus 2.",
     "energy_newton_load_flow",
     {"lines": "1 2 0.02 0.08 0", "loads": "2 0.8 0.4", "V1": 1.0}, "V", 1),
    ("phone",
     "NR load flow 3 bus, slack 1.05pu, lines 1-2 r.01 x.05, 1-3 r.02 x.08, 2-3 r.015 x.06 no shunt, loads bus2 .6+j.25 bus3 .9+j.3. how much P does the slack gen supply?",
     "energy_newton_load_flow",
     {"lines": "1 2 0.01 0.05 0; 1 3 0.02 0.08 0; 2 3 0.015 0.06 0",
      "loads": "2 0.6 0.25; 3 0.9 0.3", "V1": 1.05}, "P_slack"),
    ("given_find",
     "Given: bus 1 slack, |V1| = 1.02 pu; bus 2 PV: P = 0.5 pu, |V| = 1.01 pu; bus 3 PQ load "
     "1.0 + j0.5 pu.\nLines (r, x, total b in pu): 1–2: 0.01, 0.1, 0.02; 1–3: 0.02, 0.12, 0.02; "
     "2–3: 0.01, 0.08, 0.01.\nFind: reactive power output of the bus-2 generator.",
     "energy_newton_load_flow",
     {"lines": "1 2 0.01 0.1 0.02; 1 3 0.02 0.12 0.02; 2 3 0.01 0.08 0.01",
      "loads": "3 1.0 0.5", "gens": "2 0.5 1.01", "V1": 1.02}, "Q_gen", 0),
    ("email",
     "Hi Leo,\n\nQuick radial feeder check: substation bus 1 held at 1.0 pu, section 1-2 is "
     "0.03 + j0.06 pu, section 2-3 is 0.04 + j0.08 pu (no charging). Loads are 0.3 + j0.1 pu at "
     "bus 2 and 0.4 + j0.15 pu at bus 3. From a full AC load flow, how much reactive power does "
     "the substation have to supply?\n\nCheers,\nZara",
     "energy_newton_load_flow",
     {"lines": "1 2 0.03 0.06 0; 2 3 0.04 0.08 0", "loads": "2 0.3 0.1; 3 0.4 0.15", "V1": 1.0},
     "Q_slack"),

    # ------------------------------------------------------------------ parallel transformers
    ("textbook",
     "Two transformers with equal ratios operate in parallel on a 400 V busbar supplying 900 kW "
     "and 450 kvar. T1 is rated 1000 kVA with u_k = 6 % and u_kr = 1 %; T2 is rated 630 kVA with "
     "u_k = 4.5 % and u_kr = 1.2 %. Find the apparent power delivered by T1.",
     "energy_parallel_transformers",
     {"S1": "1e6 VA", "vk1": 0.06, "vkr1": 0.01, "S2": "630000 VA", "vk2": 0.045,
      "vkr2": 0.012, "V_lv": "400 V", "P": "900000 W", "Q": "450000 var"}, "S1_share"),
    ("phone",
     "2 trafos in parallel: 800kVA 5% (r 1%) and 500kVA 6% (r 1.1%), 415V side, load 1MW + 300kvar. how loaded is the 500 as % of its rating",
     "energy_parallel_transformers",
     {"S1": "800000 VA", "vk1": 0.05, "vkr1": 0.01, "S2": "500000 VA", "vk2": 0.06,
      "vkr2": 0.011, "V_lv": "415 V", "P": "1e6 W", "Q": "300000 var"}, "share2_pct_of_rating"),
    ("given_find",
     "Given: T_A: S = 2 MVA, u_k = 7 %, u_r = 0.9 %; T_B: S = 1.6 MVA, u_k = 6 %, u_r = 1 %;\n"
     "common secondary 11 kV; load 2.8 MW, 1.2 Mvar.\nFind: reactive power supplied by T_B.",
     "energy_parallel_transformers",
     {"S1": "2e6 VA", "vk1": 0.07, "vkr1": 0.009, "S2": "1.6e6 VA", "vk2": 0.06, "vkr2": 0.01,
      "V_lv": "11000 V", "P": "2.8e6 W", "Q": "1.2e6 var"}, "Q2"),
    ("email",
     "Hi Anders,\n\nWe'll be paralleling the two 1250 kVA units at the mill: unit 1 has 6 % "
     "impedance with a 1 % resistive part, unit 2 has 6.5 % with 0.8 %. Both feed the 690 V board, "
     "which takes about 1.8 MW and 870 kvar. How many kVA will unit 1 end up carrying?\n\n"
     "Thanks,\nKarin",
     "energy_parallel_transformers",
     {"S1": "1.25e6 VA", "vk1": 0.06, "vkr1": 0.01, "S2": "1.25e6 VA", "vk2": 0.065,
      "vkr2": 0.008, "V_lv": "690 V", "P": "1.8e6 W", "Q": "870000 var"}, "S1_share"),

    # ------------------------------------------------------------------ pu change of base
    ("textbook",
     "A 30 MVA, 13.8 kV generator has a reactance of 0.15 pu and negligible resistance "
     "(R = 0) on its own rating. Convert the reactance to a 100 MVA, 13.2 kV system base.",
     "energy_per_unit_change_of_base",
     {"R_pu": 0, "X_pu": 0.15, "S_old": "3e7 VA", "V_old": "13800 V", "S_new": "1e8 VA",
      "V_new": "13200 V"}, "X_pu_new"),
    ("phone",
     "trafo z = 0.01 + j0.08 pu on 50MVA 132kV. new base 100MVA 138kV, what's X in pu now",
     "energy_per_unit_change_of_base",
     {"R_pu": 0.01, "X_pu": 0.08, "S_old": "5e7 VA", "V_old": "132000 V", "S_new": "1e8 VA",
      "V_new": "138000 V"}, "X_pu_new"),
    ("given_find",
     "Given: R = 0.005 pu, X = 0.12 pu on 25 MVA, 66 kV.\nNew base: 100 MVA, 69 kV.\n"
     "Find: |Z| in per unit on the new base.",
     "energy_per_unit_change_of_base",
     {"R_pu": 0.005, "X_pu": 0.12, "S_old": "2.5e7 VA", "V_old": "66000 V", "S_new": "1e8 VA",
      "V_new": "69000 V"}, "Z_pu_new"),
    ("email",
     "Hi Ellie,\n\nThe large motor's nameplate gives 0.2 pu reactance and 0.02 pu resistance on "
     "its own 5 MVA, 6.6 kV rating. Our study base is 10 MVA at 6.9 kV. What's the reactance on "
     "the study base?\n\nThanks,\nFinn",
     "energy_per_unit_change_of_base",
     {"R_pu": 0.02, "X_pu": 0.2, "S_old": "5e6 VA", "V_old": "6600 V", "S_new": "1e7 VA",
      "V_new": "6900 V"}, "X_pu_new"),

    # ------------------------------------------------------------------ pu impedance
    ("textbook",
     "A 132 kV transmission line has a series impedance of 8 + j40 Ω per phase. Express its "
     "reactance in per unit on a base of 100 MVA and 132 kV.",
     "energy_per_unit_impedance",
     {"R": "8 ohm", "X": "40 ohm", "S_base": "1e8 VA", "V_base": "132000 V"}, "X_pu"),
    ("phone",
     "line r 2 x 6 ohm, x in pu on 100MVA 33kV base?",
     "energy_per_unit_impedance",
     {"R": "2 ohm", "X": "6 ohm", "S_base": "1e8 VA", "V_base": "33000 V"}, "X_pu"),
    ("given_find",
     "Given: R = 1.2 Ω, X = 4.8 Ω per phase; S_base = 10 MVA (3-phase); V_base = 11 kV (L-L).\n"
     "Find: per-unit resistance.",
     "energy_per_unit_impedance",
     {"R": "1.2 ohm", "X": "4.8 ohm", "S_base": "1e7 VA", "V_base": "11000 V"}, "R_pu"),
    ("email",
     "Hi Omar,\n\nThe new 11 kV cable run measures 0.5 + j0.9 ohm per phase. On a 20 MVA, 11 kV "
     "base, what's the per-unit impedance magnitude? I need it for the fault level sheet.\n\n"
     "Ta,\nBeth",
     "energy_per_unit_impedance",
     {"R": "0.5 ohm", "X": "0.9 ohm", "S_base": "2e7 VA", "V_base": "11000 V"}, "Z_pu"),

    # ------------------------------------------------------------------ Peukert
    ("textbook",
     "A lead-acid battery lasts 20 h when discharged at 5 A and 3.5 h at 25 A. Using Peukert's "
     "law fitted to these tests, estimate how long it will last at 12 A.",
     "energy_peukert",
     {"currents": [5, 25], "times": [20, 3.5], "I": "12 A"}, "runtime_h"),
    ("phone",
     "battery tests: 5A lasted 21h, 20A 4.6h, 50A 1.6h. how many Ah do i actually get at 35A (peukert)",
     "energy_peukert",
     {"currents": [5, 20, 50], "times": [21, 4.6, 1.6], "I": "35 A"}, "capacity_Ah"),
    ("given_find",
     "Given: test 1: I = 2 A, t = 48 h; test 2: I = 8 A, t = 10.5 h; new load I = 4 A.\n"
     "Find: Peukert exponent k.",
     "energy_peukert",
     {"currents": [2, 8], "times": [48, 10.5], "I": "4 A"}, "k"),
    ("email",
     "Hi Bruno,\n\nWe ran the three discharge tests on the traction battery: 10 A lasted 18 h, "
     "30 A lasted 5 h and 60 A lasted 2.2 h. Using Peukert, how long should it run on the 45 A "
     "duty cycle?\n\nCheers,\nTess",
     "energy_peukert",
     {"currents": [10, 30, 60], "times": [18, 5, 2.2], "I": "45 A"}, "runtime_h"),

    # ------------------------------------------------------------------ POA Hay-Davies
    ("textbook",
     "An array tilted 30° faces due south. On day 150 the sun's zenith angle is 35° and its "
     "azimuth 170°; DNI = 750 W/m², GHI = 724 W/m² and DHI = 110 W/m², with ground albedo 0.2. "
     "Using the Hay–Davies sky model, compute the total plane-of-array irradiance.",
     "energy_poa_haydavies",
     {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 170, "dni": "750 W/m^2",
      "ghi": "724 W/m^2", "dhi": "110 W/m^2", "albedo": 0.2, "n": 150}, "poa_global"),
    ("phone",
     "hay davies sky diffuse on 40deg tilt facing az 200, sun zen 50 az 220, dni 600 ghi 520 dhi 134, albedo .25, day 290",
     "energy_poa_haydavies",
     {"tilt": 40, "surface_azimuth": 200, "zenith": 50, "azimuth": 220, "dni": "600 W/m^2",
      "ghi": "520 W/m^2", "dhi": "134 W/m^2", "albedo": 0.25, "n": 290}, "poa_sky_diffuse"),
    ("given_find",
     "Given: β = 20°, surface azimuth 180°; θz = 25°, sun azimuth 150°;\n"
     "DNI = 850, GHI = 900, DHI = 130 W/m²; ρ_g = 0.3; n = 200.\n"
     "Find: global POA irradiance (Hay–Davies).",
     "energy_poa_haydavies",
     {"tilt": 20, "surface_azimuth": 180, "zenith": 25, "azimuth": 150, "dni": "850 W/m^2",
      "ghi": "900 W/m^2", "dhi": "130 W/m^2", "albedo": 0.3, "n": 200}, "poa_global"),
    ("email",
     "Hi Anja,\n\nFor the vertical south façade (90° tilt, azimuth 180) with fresh snow in front, "
     "albedo about 0.6: on day 45 at the hour in question the sun was at zenith 70°, azimuth 190°, "
     "with DNI 700, DHI 60 and GHI 299 W/m2. Using Hay-Davies, how much of the façade irradiance "
     "is ground-reflected?\n\nThanks,\nPhil",
     "energy_poa_haydavies",
     {"tilt": 90, "surface_azimuth": 180, "zenith": 70, "azimuth": 190, "dni": "700 W/m^2",
      "ghi": "299 W/m^2", "dhi": "60 W/m^2", "albedo": 0.6, "n": 45}, "poa_ground_diffuse"),

    # ------------------------------------------------------------------ POA isotropic
    ("textbook",
     "A south-facing collector is tilted at 25°. At a given hour the sun is at zenith 40° and "
     "azimuth 180°, and the irradiance components are DNI = 700 W/m², DHI = 120 W/m² and "
     "GHI = 656 W/m². With a ground reflectance of 0.2, use the isotropic sky model to find the "
     "total irradiance on the collector.",
     "energy_poa_isotropic",
     {"tilt": 25, "surface_azimuth": 180, "zenith": 40, "azimuth": 180, "dni": "700 W/m^2",
      "ghi": "656 W/m^2", "dhi": "120 W/m^2", "albedo": 0.2}, "poa_global"),
    ("phone",
     "isotropic model total poa: tilt 35 facing SE (135), sun zenith 45 az 120, dni 650 ghi 580 dhi 120, albedo 0.2",
     "energy_poa_isotropic",
     {"tilt": 35, "surface_azimuth": 135, "zenith": 45, "azimuth": 120, "dni": "650 W/m^2",
      "ghi": "580 W/m^2", "dhi": "120 W/m^2", "albedo": 0.2}, "poa_global"),
    ("given_find",
     "Given: tilt 60°, facing south (180°); sun zenith 65°, sun azimuth 200°;\n"
     "DNI = 500 W/m², GHI = 311 W/m², DHI = 100 W/m²; albedo 0.5.\n"
     "Find: sky-diffuse irradiance on the plane (isotropic sky).",
     "energy_poa_isotropic",
     {"tilt": 60, "surface_azimuth": 180, "zenith": 65, "azimuth": 200, "dni": "500 W/m^2",
      "ghi": "311 W/m^2", "dhi": "100 W/m^2", "albedo": 0.5}, "poa_sky_diffuse"),
    ("email",
     "Hi Dev,\n\nThe warehouse roof panels sit at only 10 degrees, facing west (270). Around "
     "2 pm the sun was at zenith 30 and azimuth 240, DNI 820, DHI 90, GHI 800 W/m2, and we take "
     "the roof albedo as 0.15. With a plain isotropic transposition, what's the total in-plane "
     "irradiance?\n\nBest,\nMolly",
     "energy_poa_isotropic",
     {"tilt": 10, "surface_azimuth": 270, "zenith": 30, "azimuth": 240, "dni": "820 W/m^2",
      "ghi": "800 W/m^2", "dhi": "90 W/m^2", "albedo": 0.15}, "poa_global"),

    # ------------------------------------------------------------------ POA Klucher
    ("textbook",
     "Using Klucher's anisotropic sky model, find the total irradiance on a surface tilted 30° "
     "toward the south when the sun is at zenith 30° and azimuth 160°, DNI = 800 W/m², "
     "GHI = 793 W/m², DHI = 100 W/m² and the albedo is 0.2.",
     "energy_poa_klucher",
     {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 160, "dni": "800 W/m^2",
      "ghi": "793 W/m^2", "dhi": "100 W/m^2", "albedo": 0.2}, "poa_global"),
    ("phone",
     "klucher sky diffuse, tilt 45 south, sun zen 40 az 190, dni 500 ghi 553 dhi 170, albedo .2",
     "energy_poa_klucher",
     {"tilt": 45, "surface_azimuth": 180, "zenith": 40, "azimuth": 190, "dni": "500 W/m^2",
      "ghi": "553 W/m^2", "dhi": "170 W/m^2", "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find",
     "Given: tilt = 15°, surface azimuth = 200°; zenith = 55°, solar azimuth = 230°;\n"
     "DNI = 300 W/m², GHI = 392 W/m², DHI = 220 W/m²; albedo = 0.18.\n"
     "Find: POA global irradiance (Klucher).",
     "energy_poa_klucher",
     {"tilt": 15, "surface_azimuth": 200, "zenith": 55, "azimuth": 230, "dni": "300 W/m^2",
      "ghi": "392 W/m^2", "dhi": "220 W/m^2", "albedo": 0.18}, "poa_global"),
    ("email",
     "Hello Iris,\n\nFor the Klucher comparison: modules at 35° tilt facing 170°, sun at zenith "
     "60° and azimuth 140°, DNI 400, DHI 150, GHI 350 W/m2, albedo 0.2. Could you give me the "
     "total irradiance on the plane?\n\nThanks,\nNoah",
     "energy_poa_klucher",
     {"tilt": 35, "surface_azimuth": 170, "zenith": 60, "azimuth": 140, "dni": "400 W/m^2",
      "ghi": "350 W/m^2", "dhi": "150 W/m^2", "albedo": 0.2}, "poa_global"),

    # ------------------------------------------------------------------ POA Perez
    ("textbook",
     "A south-facing array is tilted at 30°. On day 120 the solar zenith angle is 40° and the "
     "solar azimuth 200°; DNI = 650 W/m², DHI = 140 W/m², GHI = 638 W/m² and the albedo is 0.2. "
     "Using the Perez model, find the total plane-of-array irradiance.",
     "energy_poa_perez",
     {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 200, "dni": "650 W/m^2",
      "ghi": "638 W/m^2", "dhi": "140 W/m^2", "albedo": 0.2, "n": 120}, "poa_global"),
    ("phone",
     "perez sky diffuse? tilt 25 az 180, sun zen 60 az 210, dni 350 dhi 180 ghi 355, day 330, albedo .2",
     "energy_poa_perez",
     {"tilt": 25, "surface_azimuth": 180, "zenith": 60, "azimuth": 210, "dni": "350 W/m^2",
      "ghi": "355 W/m^2", "dhi": "180 W/m^2", "albedo": 0.2, "n": 330}, "poa_sky_diffuse"),
    ("given_find",
     "Given: β = 40°, γ = 180°; θz = 20°, γs = 180°; DNI = 900 W/m², DHI = 80 W/m², "
     "GHI = 926 W/m²; ρ = 0.25; n = 172.\nFind: POA global (Perez 1990).",
     "energy_poa_perez",
     {"tilt": 40, "surface_azimuth": 180, "zenith": 20, "azimuth": 180, "dni": "900 W/m^2",
      "ghi": "926 W/m^2", "dhi": "80 W/m^2", "albedo": 0.25, "n": 172}, "poa_global"),
    ("email",
     "Hi Ruben,\n\nThe east-facing array (azimuth 90, 10 degree tilt) on day 80: sun at zenith "
     "50 and azimuth 100, DNI 550, DHI 130 and GHI 484 W/m2, albedo 0.2. Using Perez, what's the "
     "beam component on the modules?\n\nThanks,\nCleo",
     "energy_poa_perez",
     {"tilt": 10, "surface_azimuth": 90, "zenith": 50, "azimuth": 100, "dni": "550 W/m^2",
      "ghi": "484 W/m^2", "dhi": "130 W/m^2", "albedo": 0.2, "n": 80}, "poa_direct"),

    # ------------------------------------------------------------------ POA Reindl
    ("textbook",
     "Using the Reindl model, compute the total irradiance on a south-facing surface tilted 35° "
     "on day 260, when the sun's zenith angle is 45° and azimuth 165°, DNI = 600 W/m², "
     "DHI = 150 W/m², GHI = 574 W/m² and the ground reflectance is 0.2.",
     "energy_poa_reindl",
     {"tilt": 35, "surface_azimuth": 180, "zenith": 45, "azimuth": 165, "dni": "600 W/m^2",
      "ghi": "574 W/m^2", "dhi": "150 W/m^2", "albedo": 0.2, "n": 260}, "poa_global"),
    ("phone",
     "reindl poa total, tilt 22 south, sun zenith 33 az 175, dni 780 ghi 764 dhi 110, alb 0.2, day 160",
     "energy_poa_reindl",
     {"tilt": 22, "surface_azimuth": 180, "zenith": 33, "azimuth": 175, "dni": "780 W/m^2",
      "ghi": "764 W/m^2", "dhi": "110 W/m^2", "albedo": 0.2, "n": 160}, "poa_global"),
    ("given_find",
     "Given: tilt 50°, azimuth 180°; zenith 62°, sun azimuth 195°;\n"
     "DNI = 450, GHI = 371, DHI = 160 W/m²; albedo 0.35; n = 20.\n"
     "Find: sky-diffuse component on the plane (Reindl).",
     "energy_poa_reindl",
     {"tilt": 50, "surface_azimuth": 180, "zenith": 62, "azimuth": 195, "dni": "450 W/m^2",
      "ghi": "371 W/m^2", "dhi": "160 W/m^2", "albedo": 0.35, "n": 20}, "poa_sky_diffuse"),
    ("email",
     "Hi Bea,\n\nSouth-west roof (azimuth 225, 30° pitch), day 220: sun at zenith 48°, azimuth "
     "240°, DNI 520, DHI 140, GHI 488 W/m2 and albedo 0.2. With Reindl, how much is reflected "
     "onto the panels from the ground?\n\nCheers,\nArjun",
     "energy_poa_reindl",
     {"tilt": 30, "surface_azimuth": 225, "zenith": 48, "azimuth": 240, "dni": "520 W/m^2",
      "ghi": "488 W/m^2", "dhi": "140 W/m^2", "albedo": 0.2, "n": 220}, "poa_ground_diffuse"),

    # ------------------------------------------------------------------ power angle
    ("textbook",
     "A generator whose line voltage is 230 kV is connected to an infinite bus at 220 kV through "
     "a lossless transfer reactance of 60 Ω per phase. If 400 MW is being transferred, determine "
     "the power angle.",
     "energy_power_angle",
     {"V1": "220000 V", "V2": "230000 V", "X": "60 ohm", "P": "4e8 W"}, "delta_deg"),
    ("phone",
     "gen 138kV to infinite bus 132kV thru X=40 ohm, sending 250MW. load angle?",
     "energy_power_angle",
     {"V1": "132000 V", "V2": "138000 V", "X": "40 ohm", "P": "2.5e8 W"}, "delta_deg"),
    ("given_find",
     "Given: V_gen = 11.5 kV (L-L), V_bus = 11 kV (infinite bus), X = 1.2 Ω/phase, P = 40 MW.\n"
     "Find: reactive power arriving at the infinite bus.",
     "energy_power_angle",
     {"V1": "11000 V", "V2": "11500 V", "X": "1.2 ohm", "P": "4e7 W"}, "Q_received"),
    ("email",
     "Hi Carlos,\n\nThe interconnector runs at 400 kV at both ends with a transfer reactance of "
     "120 ohm, and the plan is to push 800 MW through it. What's the steady-state stability margin "
     "in percent? The planners want at least 30 %.\n\nBest,\nHeidi",
     "energy_power_angle",
     {"V1": "400000 V", "V2": "400000 V", "X": "120 ohm", "P": "8e8 W"}, "margin_pct"),

    # ------------------------------------------------------------------ density corrected curve
    ("textbook",
     "A turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s – 0 kW, 5 m/s – 120 kW, "
     "7 m/s – 420 kW, 9 m/s – 900 kW, 11 m/s – 1500 kW, 13 m/s – 2000 kW, 25 m/s – 2000 kW. "
     "Estimate the power output at 8 m/s when the hub-height air density is 1.15 kg/m³, "
     "correcting the curve for density.",
     "energy_power_curve_density_corrected",
     {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 120, 420, 900, 1500, 2000, 2000],
      "v": "8 m/s", "rho": "1.15 kg/m^3"}, "P"),
    ("phone",
     "density corrected power curve: 4/0 6/200 8/600 10/1200 12/1800 14/2300 25/2300 (m/s / kW). wind 9.5 m/s, density 1.05. output in kW?",
     "energy_power_curve_density_corrected",
     {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 200, 600, 1200, 1800, 2300, 2300],
      "v": "9.5 m/s", "rho": "1.05 kg/m^3"}, "P_kW"),
    ("given_find",
     "Given: standard-density power curve (m/s: kW) 3: 0, 4: 45, 5: 120, 6: 230, 7: 380, 8: 570, "
     "9: 800, 10: 1050, 11: 1300, 12: 1500, 25: 1500;\nhub wind 7.2 m/s; ρ_hub = 1.28 kg/m³.\n"
     "Find: density-corrected output in kW.",
     "energy_power_curve_density_corrected",
     {"speeds": [3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25],
      "powers": [0, 45, 120, 230, 380, 570, 800, 1050, 1300, 1500, 1500],
      "v": "7.2 m/s", "rho": "1.28 kg/m^3"}, "P_kW"),
    ("email",
     "Hi Gustav,\n\nThe hilltop site has thin air, around 1.10 kg/m3 at hub height. The sales "
     "curve (sea-level density) is 0 kW at 3 m/s, 80 at 4, 210 at 5, 400 at 6, 680 at 7, 1050 at "
     "8, 1500 at 9, 2000 at 10, 2500 at 11, 2850 at 12, 3000 at 13 and flat at 3000 kW to 25 m/s. "
     "What should the turbine actually produce at 9.8 m/s once the curve is corrected for density?\n\n"
     "Regards,\nEmma",
     "energy_power_curve_density_corrected",
     {"speeds": [3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 25],
      "powers": [0, 80, 210, 400, 680, 1050, 1500, 2000, 2500, 2850, 3000, 3000],
      "v": "9.8 m/s", "rho": "1.10 kg/m^3"}, "P"),

    # ------------------------------------------------------------------ power curve output
    ("textbook",
     "A 1.5 MW turbine has the following power curve: 3 m/s, 0 kW; 4 m/s, 45 kW; 5 m/s, 120 kW; "
     "6 m/s, 230 kW; 7 m/s, 380 kW; 8 m/s, 570 kW; 9 m/s, 800 kW; 10 m/s, 1050 kW; 11 m/s, "
     "1300 kW; 12 m/s, 1500 kW; 25 m/s, 1500 kW. By linear interpolation, find its output when "
     "the hub-height wind speed is 8.6 m/s.",
     "energy_power_curve_output",
     {"speeds": [3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25],
      "powers": [0, 45, 120, 230, 380, 570, 800, 1050, 1300, 1500, 1500], "v": "8.6 m/s"}, "P"),
    ("phone",
     "small turbine curve 2.5:0 3:0.1 4:0.35 5:0.7 6:1.2 7:1.9 8:2.7 9:3.6 10:4.5 11:5.2 12:5.5 20:5.5 (m/s:kW) what kw at 7.5 m/s",
     "energy_power_curve_output",
     {"speeds": [2.5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20],
      "powers": [0, 0.1, 0.35, 0.7, 1.2, 1.9, 2.7, 3.6, 4.5, 5.2, 5.5, 5.5], "v": "7.5 m/s"},
     "P_kW"),
    ("given_find",
     "Given: power curve v (m/s) = [4, 6, 8, 10, 12, 14, 25], P (kW) = [0, 200, 600, 1200, 1800, "
     "2300, 2300]; wind speed at hub = 13 m/s.\nFind: turbine output (kW).",
     "energy_power_curve_output",
     {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 200, 600, 1200, 1800, 2300, 2300],
      "v": "13 m/s"}, "P_kW"),
    ("email",
     "Hi Farah,\n\nCan you read the warranted power curve for me at 10.2 m/s? Points are 3 m/s "
     "0 kW, 5 m/s 120 kW, 7 m/s 420 kW, 9 m/s 900 kW, 11 m/s 1500 kW, 13 m/s 2000 kW and 25 m/s "
     "2000 kW; straight-line between points is fine.\n\nThanks,\nWill",
     "energy_power_curve_output",
     {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 120, 420, 900, 1500, 2000, 2000],
      "v": "10.2 m/s"}, "P"),

    # ------------------------------------------------------------------ PV array output
    ("textbook",
     "A 12 kW (STC) photovoltaic array with NOCT = 45 °C and a power temperature coefficient of "
     "−0.38 %/°C receives 850 W/m² on its plane at an ambient temperature of 30 °C. Estimate the "
     "DC output.",
     "energy_pv_array_output",
     {"poa": "850 W/m^2", "T_air": "303.15 K", "noct": "318.15 K", "pdc0": "12000 W",
      "gamma": -0.0038}, "pdc"),
    ("phone",
     "5kW array, poa 1000, ambient 35C, noct 47C, gamma -0.45%/C. temp derate factor?",
     "energy_pv_array_output",
     {"poa": "1000 W/m^2", "T_air": "308.15 K", "noct": "320.15 K", "pdc0": "5000 W",
      "gamma": -0.0045}, "derate"),
    ("given_find",
     "Given: P_STC = 250 kW; G = 600 W/m²; T_amb = 10 °C; NOCT = 44 °C; γ = −0.35 %/K.\n"
     "Find: cell temperature (°C).",
     "energy_pv_array_output",
     {"poa": "600 W/m^2", "T_air": "283.15 K", "noct": "317.15 K", "pdc0": "250000 W",
      "gamma": -0.0035}, "T_cell_C"),
    ("email",
     "Hi Mohammed,\n\nThe client's 7.2 kWp system: on the test afternoon the plane-of-array "
     "irradiance was 900 W/m2 and it was 25 °C outside. Modules have NOCT 46 °C and a power "
     "coefficient of -0.4 %/°C. What DC power should we have expected?\n\nThanks,\nLaura",
     "energy_pv_array_output",
     {"poa": "900 W/m^2", "T_air": "298.15 K", "noct": "319.15 K", "pdc0": "7200 W",
      "gamma": -0.004}, "pdc"),

    # ------------------------------------------------------------------ PV module at conditions
    ("textbook",
     "A PV module's single-diode parameters at reference conditions are I_L = 9.2 A, "
     "I_0 = 1.2 × 10⁻¹⁰ A, R_s = 0.32 Ω, R_sh = 450 Ω, a_ref = 1.95 V, with α_sc = 0.0042 A/K. "
     "Determine its maximum power at 800 W/m² and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions",
     {"G": "800 W/m^2", "T_cell": "318.15 K", "alpha_sc": 0.0042, "a_ref": "1.95 V",
      "IL_ref": "9.2 A", "I0_ref": "1.2e-10 A", "Rsh_ref": "450 ohm", "Rs": "0.32 ohm"}, "Pmp"),
    ("phone",
     "module max power at 1000W/m2 and 65C cell? ref IL 8.8A I0 3e-10A Rs 0.28 Rsh 380 a_ref 1.8V alpha_sc 0.0038A/K",
     "energy_pv_module_at_conditions",
     {"G": "1000 W/m^2", "T_cell": "338.15 K", "alpha_sc": 0.0038, "a_ref": "1.8 V",
      "IL_ref": "8.8 A", "I0_ref": "3e-10 A", "Rsh_ref": "380 ohm", "Rs": "0.28 ohm"}, "Pmp"),
    ("given_find",
     "Given: G = 300 W/m²; T_cell = 15 °C;\nreference: I_L = 10 A, I_0 = 8e-11 A, R_s = 0.3 Ω, "
     "R_sh = 520 Ω, a = 2.0 V, α_sc = 0.005 A/K.\nFind: fill factor.",
     "energy_pv_module_at_conditions",
     {"G": "300 W/m^2", "T_cell": "288.15 K", "alpha_sc": 0.005, "a_ref": "2.0 V",
      "IL_ref": "10 A", "I0_ref": "8e-11 A", "Rsh_ref": "520 ohm", "Rs": "0.3 ohm"}, "FF"),
    ("email",
     "Hi Ulla,\n\nFor the string sizing I need the module's voltage at maximum power at 600 W/m2 "
     "and 50 degC cell temperature. The reference single-diode fit is IL 9.0 A, I0 2e-10 A, "
     "Rs 0.35 ohm, Rsh 400 ohm, a_ref 1.9 V, and the Isc temperature coefficient is 0.004 A/K.\n\n"
     "Thanks,\nRiccardo",
     "energy_pv_module_at_conditions",
     {"G": "600 W/m^2", "T_cell": "323.15 K", "alpha_sc": 0.004, "a_ref": "1.9 V",
      "IL_ref": "9.0 A", "I0_ref": "2e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.35 ohm"}, "Vmp"),

    # ------------------------------------------------------------------ PVWatts DC
    ("textbook",
     "A 400 kW (DC, STC) array receives an effective irradiance of 780 W/m² with its cells at "
     "52 °C. With a power temperature coefficient of −0.37 %/°C, compute the DC power using the "
     "PVWatts model.",
     "energy_pvwatts_dc",
     {"G_eff": "780 W/m^2", "T_cell": "325.15 K", "pdc0": "400000 W", "gamma": -0.0037}, "pdc"),
    ("phone",
     "pvwatts dc 6.6kW system, 920 W/m2 effective, cells 58C, -0.4%/C, answer in kW",
     "energy_pvwatts_dc",
     {"G_eff": "920 W/m^2", "T_cell": "331.15 K", "pdc0": "6600 W", "gamma": -0.004}, "pdc_kW"),
    ("given_find",
     "Given: G_eff = 450 W/m²; T_cell = 30 °C; P_dc0 = 3.2 kW; γ = −0.0035 /K.\nFind: P_dc.",
     "energy_pvwatts_dc",
     {"G_eff": "450 W/m^2", "T_cell": "303.15 K", "pdc0": "3200 W", "gamma": -0.0035}, "pdc"),
    ("email",
     "Hi Sanjay,\n\nQuick PVWatts-style number for the 1.5 MW plant: effective irradiance "
     "650 W/m2, cell temperature 40 C, temperature coefficient -0.29 %/K. What DC output "
     "should the SCADA be showing?\n\nCheers,\nKate",
     "energy_pvwatts_dc",
     {"G_eff": "650 W/m^2", "T_cell": "313.15 K", "pdc0": "1.5e6 W", "gamma": -0.0029},
     "pdc"),

    # ------------------------------------------------------------------ PVWatts inverter
    ("textbook",
     "An inverter with a DC input rating of 5 kW and a nominal efficiency of 96 % (reference "
     "efficiency 0.9637) receives 3.2 kW of DC power. Using the PVWatts inverter model, find the "
     "AC output.",
     "energy_pvwatts_inverter",
     {"pdc": "3200 W", "pdc0": "5000 W", "eta_nom": 0.96, "eta_ref": 0.9637}, "pac"),
    ("phone",
     "pvwatts inverter efficiency at 800W dc in, 10kW inverter (dc rating)",
     "energy_pvwatts_inverter",
     {"pdc": "800 W", "pdc0": "10000 W"}, "efficiency"),
    ("given_find",
     "Given: P_dc = 52 kW; inverter DC rating P_dc0 = 50 kW; η_nom = 0.97.\n"
     "Find: AC output power (PVWatts).",
     "energy_pvwatts_inverter",
     {"pdc": "52000 W", "pdc0": "50000 W", "eta_nom": 0.97}, "pac"),
    ("email",
     "Hi Ines,\n\nOn the 25 kW (DC rating) string inverter, nominal efficiency 97.5 %, the array "
     "was feeding in 18.5 kW DC at noon. What conversion efficiency does the PVWatts curve give "
     "at that point?\n\nThanks,\nHarry",
     "energy_pvwatts_inverter",
     {"pdc": "18500 W", "pdc0": "25000 W", "eta_nom": 0.975}, "efficiency"),

    # ------------------------------------------------------------------ PVWatts losses
    ("textbook",
     "Using the PVWatts loss model with soiling 3 %, shading 1 %, snow 0 %, mismatch 2 %, "
     "wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, "
     "age 0 % and availability 3 %, find the total system loss in percent.",
     "energy_pvwatts_losses",
     {"soiling": 0.03, "shading": 0.01, "snow": 0, "mismatch": 0.02, "wiring": 0.02,
      "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0,
      "availability": 0.03}, "total_loss_pct"),
    ("phone",
     "pvwatts losses all default except soiling 5% and no shading. total loss %?",
     "energy_pvwatts_losses",
     {"soiling": 0.05, "shading": 0}, "total_loss_pct"),
    ("given_find",
     "Given: soiling 2 %, shading 8 %, mismatch 2 %, wiring 1.5 %, age 4 %; all other losses at "
     "PVWatts defaults.\nFind: the performance factor, i.e. the product of (1 − loss).",
     "energy_pvwatts_losses",
     {"soiling": 0.02, "shading": 0.08, "mismatch": 0.02, "wiring": 0.015, "age": 0.04},
     "performance_factor"),
    ("email",
     "Hi Mark,\n\nFor the Alberta site we're assuming 6 % snow loss, only 1 % soiling and 1 % "
     "availability loss; everything else stays at the PVWatts defaults. What's the combined "
     "system loss in percent?\n\nThanks,\nJenna",
     "energy_pvwatts_losses",
     {"snow": 0.06, "soiling": 0.01, "availability": 0.01}, "total_loss_pct"),

    # ------------------------------------------------------------------ short line
    ("textbook",
     "A 33 kV three-phase short line has a resistance of 5 Ω and a reactance of 12 Ω per phase. "
     "It delivers 10 MW at 0.8 power factor lagging with 33 kV at the receiving end. Find the "
     "sending-end line voltage.",
     "energy_short_line",
     {"Vr": "33000 V", "P": "1e7 W", "pf": 0.8, "R": "5 ohm", "X": "12 ohm",
      "pf_type": "lagging"}, "Vs"),
    ("phone",
     "short line 11kV, 2MW at pf 0.9 leading, R 1.5 X 3 ohm. sending end kV?",
     "energy_short_line",
     {"Vr": "11000 V", "P": "2e6 W", "pf": 0.9, "R": "1.5 ohm", "X": "3 ohm",
      "pf_type": "leading"}, "Vs"),
    ("given_find",
     "Given: V_R = 66 kV; P_R = 25 MW; pf = 0.85 lagging; R = 8 Ω/phase; X = 20 Ω/phase "
     "(short-line model).\nFind: transmission efficiency.",
     "energy_short_line",
     {"Vr": "66000 V", "P": "2.5e7 W", "pf": 0.85, "R": "8 ohm", "X": "20 ohm",
      "pf_type": "lagging"}, "efficiency_pct"),
    ("email",
     "Hi Rob,\n\nThe 22 kV spur to the quarry has R = 3.2 ohm and X = 6.5 ohm per phase, and the "
     "quarry will draw 6 MW at 0.95 lagging at its end. What line current will that be? I need "
     "it to check the CT ratio.\n\nCheers,\nPenny",
     "energy_short_line",
     {"Vr": "22000 V", "P": "6e6 W", "pf": 0.95, "R": "3.2 ohm", "X": "6.5 ohm",
      "pf_type": "lagging"}, "I"),

    # ------------------------------------------------------------------ single diode current
    ("textbook",
     "A module is described by the single-diode model with I_L = 8.5 A, I_0 = 5 × 10⁻¹⁰ A, "
     "R_s = 0.35 Ω, R_sh = 300 Ω and nN_sV_th = 1.8 V. Find the terminal current when it "
     "operates at 32 V.",
     "energy_single_diode_current",
     {"V": "32 V", "IL": "8.5 A", "I0": "5e-10 A", "Rs": "0.35 ohm", "Rsh": "300 ohm",
      "nNsVth": "1.8 V"}, "I"),
    ("phone",
     "single diode model power at 28V? IL 9.8A I0 2e-10A Rs .25 Rsh 500 nNsVth 1.75V",
     "energy_single_diode_current",
     {"V": "28 V", "IL": "9.8 A", "I0": "2e-10 A", "Rs": "0.25 ohm", "Rsh": "500 ohm",
      "nNsVth": "1.75 V"}, "P"),
    ("given_find",
     "Given: V = 35 V; I_L = 6.2 A; I_0 = 1e-9 A; R_s = 0.5 Ω; R_sh = 250 Ω; "
     "n·Ns·Vth = 2.0 V.\nFind: terminal current I.",
     "energy_single_diode_current",
     {"V": "35 V", "IL": "6.2 A", "I0": "1e-9 A", "Rs": "0.5 ohm", "Rsh": "250 ohm",
      "nNsVth": "2.0 V"}, "I"),
    ("email",
     "Hi Elena,\n\nThe MPPT got stuck at 30.5 V on string 4 this morning. Using our single-diode "
     "fit for that module (photocurrent 9.1 A, saturation current 1.5e-10 A, series resistance "
     "0.3 ohm, shunt resistance 420 ohm, modified ideality factor 1.85 V), how much power was each "
     "module producing at that voltage?\n\nThanks,\nDavid",
     "energy_single_diode_current",
     {"V": "30.5 V", "IL": "9.1 A", "I0": "1.5e-10 A", "Rs": "0.3 ohm", "Rsh": "420 ohm",
      "nNsVth": "1.85 V"}, "P"),

    # ------------------------------------------------------------------ single diode MPP
    ("textbook",
     "For a PV module with photocurrent 9.5 A, diode saturation current 1 × 10⁻¹⁰ A, series "
     "resistance 0.3 Ω, shunt resistance 450 Ω and modified ideality factor 1.9 V, determine the "
     "maximum power.",
     "energy_single_diode_mpp",
     {"IL": "9.5 A", "I0": "1e-10 A", "Rs": "0.3 ohm", "Rsh": "450 ohm", "nNsVth": "1.9 V"},
     "Pmp"),
    ("phone",
     "peak power from single diode params IL 7.8A I0 4e-10A Rs .4ohm Rsh 300ohm nNsVth 1.7V?",
     "energy_single_diode_mpp",
     {"IL": "7.8 A", "I0": "4e-10 A", "Rs": "0.4 ohm", "Rsh": "300 ohm", "nNsVth": "1.7 V"},
     "Pmp"),
    ("given_find",
     "Given: I_L = 10.5 A, I_0 = 6e-11 A, R_s = 0.22 Ω, R_sh = 600 Ω, n·Ns·Vth = 2.05 V.\n"
     "Find: fill factor.",
     "energy_single_diode_mpp",
     {"IL": "10.5 A", "I0": "6e-11 A", "Rs": "0.22 ohm", "Rsh": "600 ohm", "nNsVth": "2.05 V"},
     "FF"),
    ("email",
     "Hi Tobias,\n\nFor the optimiser spec I need the current at the maximum power point of the "
     "module, using our single-diode numbers: light current 8.7 A, I0 2.5e-10 A, Rs 0.33 ohm, "
     "Rsh 350 ohm and nNsVth 1.78 V.\n\nBest,\nChloe",
     "energy_single_diode_mpp",
     {"IL": "8.7 A", "I0": "2.5e-10 A", "Rs": "0.33 ohm", "Rsh": "350 ohm", "nNsVth": "1.78 V"},
     "Imp"),

    # ------------------------------------------------------------------ single diode voltage
    ("textbook",
     "A PV module with I_L = 9 A, I_0 = 1 × 10⁻¹⁰ A, R_s = 0.3 Ω, R_sh = 400 Ω and "
     "nN_sV_th = 1.9 V delivers a current of 7.5 A. Find its terminal voltage.",
     "energy_single_diode_voltage",
     {"I": "7.5 A", "IL": "9 A", "I0": "1e-10 A", "Rs": "0.3 ohm", "Rsh": "400 ohm",
      "nNsVth": "1.9 V"}, "V"),
    ("phone",
     "module pushing 5A, IL 8.2 I0 3e-10 Rs 0.3 Rsh 350 nNsVth 1.8V, how many watts",
     "energy_single_diode_voltage",
     {"I": "5 A", "IL": "8.2 A", "I0": "3e-10 A", "Rs": "0.3 ohm", "Rsh": "350 ohm",
      "nNsVth": "1.8 V"}, "P"),
    ("given_find",
     "Given: I = 9.2 A; I_L = 10 A; I_0 = 5e-11 A; R_s = 0.25 Ω; R_sh = 500 Ω; "
     "n·Ns·Vth = 2.0 V.\nFind: terminal voltage V.",
     "energy_single_diode_voltage",
     {"I": "9.2 A", "IL": "10 A", "I0": "5e-11 A", "Rs": "0.25 ohm", "Rsh": "500 ohm",
      "nNsVth": "2.0 V"}, "V"),
    ("email",
     "Hello Martin,\n\nThe battery charger holds the module current at 3 A. With the single-diode "
     "parameters from the lab (light-generated current 6.5 A, saturation current 8e-10 A, series "
     "resistance 0.45 ohm, shunt 280 ohm, nNsVth 1.65 V), what voltage will the module sit at?\n\n"
     "Regards,\nAgnes",
     "energy_single_diode_voltage",
     {"I": "3 A", "IL": "6.5 A", "I0": "8e-10 A", "Rs": "0.45 ohm", "Rsh": "280 ohm",
      "nNsVth": "1.65 V"}, "V"),

    # ------------------------------------------------------------------ SLG fault
    ("textbook",
     "A single line-to-ground fault occurs on phase a at a bus whose Thevenin sequence "
     "reactances are X1 = 0.12 pu, X2 = 0.14 pu and X0 = 0.2 pu. Assuming a prefault voltage of "
     "1.0 pu and a bolted fault, find the fault current magnitude in per unit.",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.2, "Vf": 1.0}, "Ia"),
    ("phone",
     "slg fault x1 .1 x2 .1 x0 .3 pu, fault reactance 0.05, fault current?",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.3, "Xf": 0.05}, "Ia"),
    ("given_find",
     "Given: X1 = 0.2 pu; X2 = 0.2 pu; X0 = 0.05 pu; R_f = 0.1 pu; V_f = 1.0 pu.\n"
     "Find: fault current |I_a| for a phase-a-to-ground fault.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.05, "Rf": 0.1, "Vf": 1.0}, "Ia"),
    ("email",
     "Hi Kofi,\n\nEarth fault on phase A at the 132 kV bus: sequence reactances 0.08 pu "
     "positive, 0.08 pu negative, 0.12 pu zero, and we're taking the prefault voltage as 1.05 pu. "
     "What's the zero-sequence current magnitude? The ground relay setting depends on it.\n\n"
     "Thanks,\nAnnika",
     "energy_slg_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.12, "Vf": 1.05}, "I0"),

    # ------------------------------------------------------------------ declination
    ("textbook",
     "Using Cooper's equation, compute the solar declination on day 80 of the year.",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone",
     "declination day 355, spencer formula, in radians",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find",
     "Given: n = 240; Cooper (1969) formula.\nFind: δ in degrees.",
     "energy_solar_declination", {"n": 240, "method": "cooper"}, "declination_deg"),
    ("email",
     "Hi Wen,\n\nI'm setting up the shading study for 10 February 2023. What's the solar "
     "declination on that date, in degrees? Any standard formula is fine.\n\nThanks,\nOscar",
     "energy_solar_declination", {"n": 41}, "declination_deg"),

    # ------------------------------------------------------------------ solar position
    ("textbook",
     "Find the solar elevation angle at a location at 40.4° N, 3.7° W (time zone UTC+1, "
     "standard time) at 14:30 local standard time on day 200.",
     "energy_solar_position",
     {"latitude": 40.4, "longitude": -3.7, "n": 200, "clock": 14.5, "utc_offset": 1},
     "elevation_deg"),
    ("phone",
     "sun azimuth sydney 33.9S 151.2E, 10am AEST (utc+10) day 15",
     "energy_solar_position",
     {"latitude": -33.9, "longitude": 151.2, "n": 15, "clock": 10, "utc_offset": 10},
     "azimuth_deg"),
    ("given_find",
     "Given: φ = 52.5° N; λ = 13.4° E; n = 355; local standard time 12:00, UTC+1.\n"
     "Find: solar zenith angle.",
     "energy_solar_position",
     {"latitude": 52.5, "longitude": 13.4, "n": 355, "clock": 12, "utc_offset": 1},
     "zenith_deg"),
    ("email",
     "Hi Jake,\n\nFor the glare complaint at the Phoenix office (33.45 N, 112.07 W, Mountain "
     "Standard Time, UTC-7, no daylight saving), how high is the sun above the horizon at 4:15 pm "
     "on day 172?\n\nCheers,\nMaya",
     "energy_solar_position",
     {"latitude": 33.45, "longitude": -112.07, "n": 172, "clock": 16.25, "utc_offset": -7},
     "elevation_deg"),

    # ------------------------------------------------------------------ solar time / hour angle
    ("textbook",
     "At 10:30 local standard time on day 60, at a location of longitude 77.2° E in a time zone "
     "of UTC+5:30, determine the hour angle.",
     "energy_solar_time_hour_angle",
     {"n": 60, "clock": 10.5, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("phone",
     "solar time at 3:45pm EST (utc-5), longitude 80W, day 280?",
     "energy_solar_time_hour_angle",
     {"n": 280, "clock": 15.75, "longitude": -80, "utc_offset": -5}, "solar_time_h"),
    ("given_find",
     "Given: n = 150; clock time 09:00 (standard); λ = 2.35° E; UTC+1.\nFind: hour angle ω.",
     "energy_solar_time_hour_angle",
     {"n": 150, "clock": 9, "longitude": 2.35, "utc_offset": 1}, "hour_angle_deg"),
    ("email",
     "Hi Lucia,\n\nWe logged the tracker fault at 11:20 AM standard time in Denver (longitude "
     "105 W, UTC-7) on day 320. What was the apparent solar time at that moment?\n\n"
     "Thanks,\nGreg",
     "energy_solar_time_hour_angle",
     {"n": 320, "clock": 11 + 20 / 60, "longitude": -105, "utc_offset": -7}, "solar_time_h"),

    # ------------------------------------------------------------------ stack power
    ("textbook",
     "A fuel-cell stack of 120 cells in series operates at an average of 0.65 V per cell while "
     "delivering 220 A. Calculate the electrical power of the stack.",
     "energy_stack_electrical_power",
     {"I": "220 A", "N": 120, "V_cell": "0.65 V"}, "P"),
    ("phone",
     "electrolyser stack 80 cells 1.95V each 400A, power in kW?",
     "energy_stack_electrical_power",
     {"I": "400 A", "N": 80, "V_cell": "1.95 V"}, "P_kW"),
    ("given_find",
     "Given: N = 350 cells in series; V_cell = 0.7 V; I = 150 A.\nFind: stack voltage.",
     "energy_stack_electrical_power",
     {"I": "150 A", "N": 350, "V_cell": "0.7 V"}, "V_stack"),
    ("email",
     "Hi Petra,\n\nThe demo stack on the bench has 45 cells averaging 0.74 V at 90 A. What power "
     "in watts is that? The visitors always ask.\n\nCheers,\nSebastian",
     "energy_stack_electrical_power",
     {"I": "90 A", "N": 45, "V_cell": "0.74 V"}, "P"),

    # ------------------------------------------------------------------ sun angles
    ("textbook",
     "For a location at latitude 35° N on a day when the solar declination is −10°, find the "
     "solar elevation angle at an hour angle of −45°.",
     "energy_sun_angles", {"latitude": 35, "declination": -10, "hour_angle": -45},
     "elevation_deg"),
    ("phone",
     "lat 52N, decl 23.4, hour angle +60 deg. sun azimuth?",
     "energy_sun_angles", {"latitude": 52, "declination": 23.4, "hour_angle": 60},
     "azimuth_deg"),
    ("given_find",
     "Given: φ = 25° S; δ = −20°; ω = 15°.\nFind: solar zenith angle.",
     "energy_sun_angles", {"latitude": -25, "declination": -20, "hour_angle": 15},
     "zenith_deg"),
    ("email",
     "Hi Nils,\n\nFor the Montreal-area site at 45.5 N: with the declination at 5 degrees and an "
     "hour angle of -30 degrees (mid-morning), how high is the sun above the horizon?\n\n"
     "Thanks,\nRachel",
     "energy_sun_angles", {"latitude": 45.5, "declination": 5, "hour_angle": -30},
     "elevation_deg"),

    # ------------------------------------------------------------------ sunrise sunset
    ("textbook",
     "Determine the length of the day at latitude 48.1° N, longitude 11.6° E (UTC+1) on day 172.",
     "energy_sunrise_sunset",
     {"latitude": 48.1, "longitude": 11.6, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("phone",
     "how many hours of daylight lisbon 38.7N 9.1W, utc+0, day 355",
     "energy_sunrise_sunset",
     {"latitude": 38.7, "longitude": -9.1, "n": 355, "utc_offset": 0}, "day_length_h"),
    ("given_find",
     "Given: φ = 30° S; λ = 31° E; time zone UTC+2; n = 100.\nFind: local sunset time.",
     "energy_sunrise_sunset",
     {"latitude": -30, "longitude": 31, "n": 100, "utc_offset": 2}, "sunset_h"),
    ("email",
     "Hi Hana,\n\nFor the Toronto monitoring station (43.7 N, 79.4 W, EST = UTC-5), what local "
     "clock time is solar noon on day 45? We want to align the daily snapshot with it.\n\n"
     "Best,\nColin",
     "energy_sunrise_sunset",
     {"latitude": 43.7, "longitude": -79.4, "n": 45, "utc_offset": -5}, "solar_noon_h"),

    # ------------------------------------------------------------------ symmetrical fault
    ("textbook",
     "Two generators, with subtransient reactances 0.2 pu (at bus 1) and 0.25 pu (at bus 2), "
     "are connected by a line of reactance 0.15 pu between buses 1 and 2. Neglecting prefault "
     "current, find the fault current in per unit for a bolted three-phase fault at bus 2.",
     "energy_symmetrical_fault",
     {"network": "0-1 0.2, 0-2 0.25, 1-2 0.15", "fault_bus": 2}, "If"),
    ("phone",
     "3ph fault at bus 3. network: gen 0-1 j0.1, 1-2 j0.2, 2-3 j0.15, gen 0-3 j0.3. 100MVA base, 33kV at bus 3. fault current in amps?",
     "energy_symmetrical_fault",
     {"network": "0-1 0.1, 1-2 0.2, 2-3 0.15, 0-3 0.3", "fault_bus": 3, "S_base": "1e8 VA",
      "V_base": "33000 V"}, "If_A"),
    ("given_find",
     "Given: branches (pu reactance): 0–1: 0.15, 0–2: 0.2, 1–2: 0.1, 1–3: 0.12, 2–3: 0.1 "
     "(node 0 = reference/sources);\nfault at bus 1 through X_f = 0.05 pu; prefault V_f = 1.05 pu.\n"
     "Find: fault current in per unit.",
     "energy_symmetrical_fault",
     {"network": "0-1 0.15, 0-2 0.2, 1-2 0.1, 1-3 0.12, 2-3 0.1", "fault_bus": 1, "Vf": 1.05,
      "Xf": 0.05}, "If"),
    ("email",
     "Hi Simon,\n\nNetwork for the protection review: source 0-1 of 0.25 pu, line 1-2 of 0.1 pu, "
     "line 2-3 of 0.2 pu and a second source 0-3 of 0.4 pu (all reactances). What Thevenin "
     "reactance does bus 2 see? I'll do the fault currents myself.\n\nCheers,\nAudrey",
     "energy_symmetrical_fault",
     {"network": "0-1 0.25, 1-2 0.1, 2-3 0.2, 0-3 0.4", "fault_bus": 2}, "X_th"),

    # ------------------------------------------------------------------ synchronous generator
    ("textbook",
     "An 11 kV, star-connected, cylindrical-rotor synchronous generator has a synchronous "
     "reactance of 1.2 Ω per phase. It supplies 1000 A at 0.8 power factor lagging at rated "
     "terminal voltage. Find the internal generated EMF (line value).",
     "energy_synchronous_generator",
     {"VL": "11000 V", "IL": "1000 A", "pf": 0.8, "Xs": "1.2 ohm", "pf_type": "lagging"},
     "E_line"),
    ("phone",
     "syn gen 6.6kV star, 300A at pf .9 leading, Xs 8 ohm Ra .5 ohm. induced emf line-to-line?",
     "energy_synchronous_generator",
     {"VL": "6600 V", "IL": "300 A", "pf": 0.9, "Xs": "8 ohm", "Ra": "0.5 ohm",
      "pf_type": "leading"}, "E_line"),
    ("given_find",
     "Given: V_L = 13.8 kV (Y); I_a = 2 kA; pf = 0.85 lagging; X_s = 2.5 Ω; R_a = 0.1 Ω.\n"
     "Find: voltage regulation (%).",
     "energy_synchronous_generator",
     {"VL": "13800 V", "IL": "2000 A", "pf": 0.85, "Xs": "2.5 ohm", "Ra": "0.1 ohm",
      "pf_type": "lagging"}, "regulation_pct"),
    ("email",
     "Hi Ravi,\n\nThe 3.3 kV standby alternator (star, synchronous reactance 6 ohm per phase, "
     "armature resistance negligible) was load-banked at 150 A and unity power factor. What "
     "internal EMF per phase does that imply?\n\nThanks,\nLotte",
     "energy_synchronous_generator",
     {"VL": "3300 V", "IL": "150 A", "pf": 1, "Xs": "6 ohm"}, "E_phase"),

    # ------------------------------------------------------------------ synchronous speed
    ("textbook",
     "A 6-pole, 50 Hz induction motor runs with a slip of 4 %. What is its synchronous speed in rpm?",
     "energy_synchronous_speed", {"f": "50 Hz", "poles": 6, "s": 0.04}, "n_sync_rpm"),
    ("phone",
     "8 pole 60hz motor turning 870rpm whats the slip",
     "energy_synchronous_speed",
     {"f": "60 Hz", "poles": 8, "n_r": "%.10g rad/s" % (870 * 2 * 3.141592653589793 / 60)},
     "slip"),
    ("given_find",
     "Given: p = 4 poles; f = 50 Hz.\nFind: synchronous speed (rpm).",
     "energy_synchronous_speed", {"f": "50 Hz", "poles": 4}, "n_sync_rpm"),
    ("email",
     "Hi Jamal,\n\nThe 2-pole, 60 Hz compressor motor runs at 3 % slip at full load. What "
     "frequency are the rotor currents at? Trying to interpret the vibration spectrum.\n\n"
     "Cheers,\nMonique",
     "energy_synchronous_speed", {"f": "60 Hz", "poles": 2, "s": 0.03}, "slip_frequency"),

    # ------------------------------------------------------------------ three-phase power
    ("textbook",
     "A balanced delta-connected load draws a line current of 40 A from a 415 V three-phase "
     "supply at a power factor of 0.85 lagging. Find the current in each phase of the load.",
     "energy_three_phase_power",
     {"VL": "415 V", "IL": "40 A", "pf": 0.85, "connection": "delta", "pf_type": "lagging"},
     "I_phase"),
    ("phone",
     "3ph 400v 32A star load pf .9 lagging, real power?",
     "energy_three_phase_power",
     {"VL": "400 V", "IL": "32 A", "pf": 0.9, "connection": "star", "pf_type": "lagging"}, "P"),
    ("given_find",
     "Given: V_L = 11 kV; I_L = 150 A; pf = 0.8 leading; star-connected load.\n"
     "Find: real power P delivered.",
     "energy_three_phase_power",
     {"VL": "11000 V", "IL": "150 A", "pf": 0.8, "connection": "star", "pf_type": "leading"},
     "P"),
    ("email",
     "Hi Diane,\n\nThe new chiller is a balanced wye-connected load on our 480 V service, drawing "
     "100 A per line at 0.92 power factor lagging. What is its total real power draw? Facilities "
     "wants it in the energy report.\n\nThanks,\nKyle",
     "energy_three_phase_power",
     {"VL": "480 V", "IL": "100 A", "pf": 0.92, "connection": "star", "pf_type": "lagging"}, "P"),

    # ------------------------------------------------------------------ transformer loading
    ("textbook",
     "A 1000 kVA, 20/0.4 kV distribution transformer has u_k = 6 %, u_kr = 1.1 %, no-load loss "
     "1.1 kW and no-load current 0.4 %. With rated voltage on the HV side it supplies 700 kW and "
     "300 kvar. Determine the secondary voltage under this load.",
     "energy_transformer_loading",
     {"sn": "1e6 VA", "V_hv": "20000 V", "V_lv": "400 V", "vk": 0.06, "vkr": 0.011,
      "P0": "1100 W", "i0": 0.004, "P": "700000 W", "Q": "300000 var"}, "V_lv_actual"),
    ("phone",
     "400kVA 11kV/415V trafo uk 4% ur 1.2% P0 700W i0 0.5%, load 320kW + 120kvar. LV volts under load?",
     "energy_transformer_loading",
     {"sn": "400000 VA", "V_hv": "11000 V", "V_lv": "415 V", "vk": 0.04, "vkr": 0.012,
      "P0": "700 W", "i0": 0.005, "P": "320000 W", "Q": "120000 var"}, "V_lv_actual"),
    ("given_find",
     "Given: S_n = 2.5 MVA; 33/11 kV; v_k = 7 %; v_kr = 0.8 %; P_0 = 2.8 kW; i_0 = 0.3 %;\n"
     "load on LV side: 2 MW, 0.9 Mvar.\nFind: efficiency (%).",
     "energy_transformer_loading",
     {"sn": "2.5e6 VA", "V_hv": "33000 V", "V_lv": "11000 V", "vk": 0.07, "vkr": 0.008,
      "P0": "2800 W", "i0": 0.003, "P": "2e6 W", "Q": "900000 var"}, "efficiency_pct"),
    ("email",
     "Hi Rolf,\n\nThe 630 kVA, 10/0.42 kV unit at the school (uk 4 %, ukr 1.3 %, no-load loss "
     "1.2 kW, no-load current 1.5 %) will carry 500 kW and 200 kvar after the extension. What "
     "total real losses should we budget for in the transformer?\n\nThanks,\nSanne",
     "energy_transformer_loading",
     {"sn": "630000 VA", "V_hv": "10000 V", "V_lv": "420 V", "vk": 0.04, "vkr": 0.013,
      "P0": "1200 W", "i0": 0.015, "P": "500000 W", "Q": "200000 var"}, "P_loss"),

    # ------------------------------------------------------------------ transformer max efficiency
    ("textbook",
     "A 250 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 3.5 kW, "
     "and supplies loads at 0.8 power factor. At what fraction of full load does maximum "
     "efficiency occur?",
     "energy_transformer_max_efficiency",
     {"S": "250000 VA", "P_core": "1200 W", "P_cu_fl": "3500 W", "pf": 0.8}, "load_fraction"),
    ("phone",
     "500kva xfmr, core loss 2kW, copper loss at full load 6kW, pf 0.85. at what fraction of load is eff max?",
     "energy_transformer_max_efficiency",
     {"S": "500000 VA", "P_core": "2000 W", "P_cu_fl": "6000 W", "pf": 0.85},
     "load_fraction"),
    ("given_find",
     "Given: S = 100 kVA; P_i = 400 W; P_cu,FL = 1.6 kW; pf = 1.\n"
     "Find: the load (kVA) at which efficiency is maximum.",
     "energy_transformer_max_efficiency",
     {"S": "100000 VA", "P_core": "400 W", "P_cu_fl": "1600 W", "pf": 1}, "S_at_max"),
    ("email",
     "Hi Eva,\n\nFor the tender comparison: the 1.5 MVA unit has 3 kW no-load loss and 14 kW "
     "load loss at full load. At 0.9 power factor, what's its efficiency at full load?\n\n"
     "Kind regards,\nMatthias",
     "energy_transformer_max_efficiency",
     {"S": "1.5e6 VA", "P_core": "3000 W", "P_cu_fl": "14000 W", "pf": 0.9},
     "efficiency_full_load_pct"),

    # ------------------------------------------------------------------ transformer performance
    ("textbook",
     "A 50 kVA, 2400/240 V single-phase transformer has R_eq = 1.2 Ω and X_eq = 2.5 Ω referred "
     "to the high-voltage side, with R_c = 60 kΩ and X_m = 12 kΩ. Find the voltage regulation at "
     "full load and 0.8 power factor lagging.",
     "energy_transformer_performance",
     {"S": "50000 VA", "V1": "2400 V", "V2": "240 V", "Req": "1.2 ohm", "Xeq": "2.5 ohm",
      "Rc": "60000 ohm", "Xm": "12000 ohm", "load": 1, "pf": 0.8, "pf_type": "lagging"},
     "regulation_pct"),
    ("phone",
     "20kva 2200/220 trafo, Req 2.1 Xeq 4.5 Rc 40k Xm 8k ohm (hv side), 75% load pf .9 leading. efficiency?",
     "energy_transformer_performance",
     {"S": "20000 VA", "V1": "2200 V", "V2": "220 V", "Req": "2.1 ohm", "Xeq": "4.5 ohm",
      "Rc": "40000 ohm", "Xm": "8000 ohm", "load": 0.75, "pf": 0.9, "pf_type": "leading"},
     "efficiency_pct"),
    ("given_find",
     "Given: S = 100 kVA; 11000/415 V; R_eq = 12 Ω, X_eq = 35 Ω, R_c = 150 kΩ, X_m = 40 kΩ "
     "(all HV side); load = 50 % of rating at pf 0.85 lagging.\n"
     "Find: primary voltage needed to hold rated secondary voltage.",
     "energy_transformer_performance",
     {"S": "100000 VA", "V1": "11000 V", "V2": "415 V", "Req": "12 ohm", "Xeq": "35 ohm",
      "Rc": "150000 ohm", "Xm": "40000 ohm", "load": 0.5, "pf": 0.85, "pf_type": "lagging"},
     "V1_required"),
    ("email",
     "Hi Kim,\n\nFor the lab handout: 10 kVA, 480/120 V transformer, equivalent circuit on the "
     "480 V side Req 0.5 ohm, Xeq 1.2 ohm, Rc 20 kohm, Xm 5 kohm. What regulation do we expect at "
     "full load with a unity power factor load?\n\nThanks,\nPat",
     "energy_transformer_performance",
     {"S": "10000 VA", "V1": "480 V", "V2": "120 V", "Req": "0.5 ohm", "Xeq": "1.2 ohm",
      "Rc": "20000 ohm", "Xm": "5000 ohm", "load": 1, "pf": 1}, "regulation_pct"),

    # ------------------------------------------------------------------ transformer tests
    ("textbook",
     "Open- and short-circuit tests on a transformer give: open circuit, 240 V, 1.6 A, 110 W; "
     "short circuit, 60 V, 20.8 A, 320 W. Determine the equivalent leakage reactance referred to "
     "the short-circuit side.",
     "energy_transformer_tests",
     {"Voc": "240 V", "Ioc": "1.6 A", "Poc": "110 W", "Vsc": "60 V", "Isc": "20.8 A",
      "Psc": "320 W"}, "Xeq"),
    ("phone",
     "oc test 400V 2.5A 180W, sc test 22V 50A 600W. leakage reactance Xeq?",
     "energy_transformer_tests",
     {"Voc": "400 V", "Ioc": "2.5 A", "Poc": "180 W", "Vsc": "22 V", "Isc": "50 A",
      "Psc": "600 W"}, "Xeq"),
    ("given_find",
     "Given: OC test: 230 V, 0.45 A, 30 W; SC test: 13.2 V, 6 A, 20.1 W.\n"
     "Find: magnetizing reactance X_m.",
     "energy_transformer_tests",
     {"Voc": "230 V", "Ioc": "0.45 A", "Poc": "30 W", "Vsc": "13.2 V", "Isc": "6 A",
      "Psc": "20.1 W"}, "Xm"),
    ("email",
     "Hi Alan,\n\nTest results for the 11 kV unit came back: open circuit at 11 kV drew 0.8 A and "
     "4 kW; short circuit at 520 V with 45 A flowing took 5.2 kW. What's the equivalent series "
     "resistance from that?\n\nRegards,\nTina",
     "energy_transformer_tests",
     {"Voc": "11000 V", "Ioc": "0.8 A", "Poc": "4000 W", "Vsc": "520 V", "Isc": "45 A",
      "Psc": "5200 W"}, "Req"),

    # ------------------------------------------------------------------ two-bus load flow
    ("textbook",
     "A 33 kV feeder with R = 4 Ω and X = 8 Ω per phase supplies a constant-power load of 8 MW "
     "and 4 Mvar. The sending end is held at 33 kV. Find the receiving-end voltage.",
     "energy_two_bus_load_flow",
     {"Vs": "33000 V", "R": "4 ohm", "X": "8 ohm", "P": "8e6 W", "Q": "4e6 var"}, "Vr"),
    ("phone",
     "11kV line r 1.2 x 2.4 ohm feeding 3MW 1.5Mvar, receiving end kV?",
     "energy_two_bus_load_flow",
     {"Vs": "11000 V", "R": "1.2 ohm", "X": "2.4 ohm", "P": "3e6 W", "Q": "1.5e6 var"},
     "Vr"),
    ("given_find",
     "Given: V_S = 132 kV; R = 10 Ω; X = 45 Ω; load P = 80 MW, Q = −10 Mvar (capacitive).\n"
     "Find: line current.",
     "energy_two_bus_load_flow",
     {"Vs": "132000 V", "R": "10 ohm", "X": "45 ohm", "P": "8e7 W", "Q": "-1e7 var"}, "I"),
    ("email",
     "Hi Gemma,\n\nThe 66 kV line out to the wind farm substation (R 6 ohm, X 18 ohm per phase) "
     "will feed a 30 MW, 12 Mvar load when the farm is off. With 66 kV held at the source, what "
     "real power is lost in the line?\n\nThanks,\nHenrik",
     "energy_two_bus_load_flow",
     {"Vs": "66000 V", "R": "6 ohm", "X": "18 ohm", "P": "3e7 W", "Q": "1.2e7 var"}, "P_loss"),

    # ------------------------------------------------------------------ Weibull AEP
    ("textbook",
     "A 1.5 MW turbine has the power curve 3 m/s – 0 kW, 4 – 45, 5 – 120, 6 – 230, 7 – 380, "
     "8 – 570, 9 – 800, 10 – 1050, 11 – 1300, 12 – 1500 and 25 m/s – 1500 kW. The site wind "
     "follows a Weibull distribution with k = 2.1 and c = 7.5 m/s. Estimate the annual energy "
     "production in MWh.",
     "energy_weibull_aep",
     {"speeds": [3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25],
      "powers": [0, 45, 120, 230, 380, 570, 800, 1050, 1300, 1500, 1500], "k": 2.1,
      "c": "7.5 m/s"}, "AEP_MWh"),
    ("phone",
     "capacity factor? curve 4/0 6/200 8/600 10/1200 12/1800 14/2300 25/2300 (m/s / kW), weibull k 1.9 c 8.2",
     "energy_weibull_aep",
     {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 200, 600, 1200, 1800, 2300, 2300],
      "k": 1.9, "c": "8.2 m/s"}, "capacity_factor"),
    ("given_find",
     "Given: power curve v = [3, 5, 7, 9, 11, 13, 25] m/s, P = [0, 120, 420, 900, 1500, 2000, "
     "2000] kW; Weibull k = 2.0, c = 6.8 m/s; period = 744 h (one 31-day month).\n"
     "Find: energy produced over the month (MWh).",
     "energy_weibull_aep",
     {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 120, 420, 900, 1500, 2000, 2000],
      "k": 2.0, "c": "6.8 m/s", "hours": 744}, "AEP_MWh"),
    ("email",
     "Hi Yara,\n\nUsing the 3 MW curve (0 kW at 3 m/s, 80 at 4, 210 at 5, 400 at 6, 680 at 7, "
     "1050 at 8, 1500 at 9, 2000 at 10, 2500 at 11, 2850 at 12, 3000 at 13, and 3000 kW up to "
     "25 m/s) and the mast's Weibull fit of k = 2.3, c = 9 m/s, what mean power output in kW "
     "should we expect?\n\nCheers,\nBastian",
     "energy_weibull_aep",
     {"speeds": [3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 25],
      "powers": [0, 80, 210, 400, 680, 1050, 1500, 2000, 2500, 2850, 3000, 3000], "k": 2.3,
      "c": "9 m/s"}, "mean_power_kW"),

    # ------------------------------------------------------------------ Weibull wind
    ("textbook",
     "Wind at a site follows a Weibull distribution with shape factor k = 2.2 and scale factor "
     "c = 8.5 m/s. Taking the air density as 1.225 kg/m³, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2.2, "c": "8.5 m/s", "rho": "1.225 kg/m^3"}, "power_density"),
    ("phone",
     "weibull k 1.8 c 6.5m/s rho 1.2, power density W/m2?",
     "energy_weibull_wind", {"k": 1.8, "c": "6.5 m/s", "rho": "1.2 kg/m^3"}, "power_density"),
    ("given_find",
     "Given: k = 2.5; c = 9 m/s; ρ = 1.18 kg/m³.\nFind: the wind speed that carries the most "
     "energy.",
     "energy_weibull_wind", {"k": 2.5, "c": "9 m/s", "rho": "1.18 kg/m^3"}, "v_max_energy"),
    ("email",
     "Hi Otto,\n\nThe coastal mast fit gave Weibull k = 2 and c = 7 m/s (air density ~1.225 "
     "kg/m3). Which wind speed is the most frequent one? I want to mark it on the histogram.\n\n"
     "Thanks,\nLinnea",
     "energy_weibull_wind", {"k": 2, "c": "7 m/s", "rho": "1.225 kg/m^3"}, "v_most_probable"),

    # ------------------------------------------------------------------ wind power
    ("textbook",
     "Calculate the power in the wind passing through a rotor of 100 m diameter when the wind "
     "speed is 12 m/s and the air density is 1.225 kg/m³.",
     "energy_wind_power", {"rho": "1.225 kg/m^3", "D": "100 m", "v": "12 m/s"}, "P_wind"),
    ("phone",
     "power in the wind 20m rotor 8 m/s wind rho 1.2",
     "energy_wind_power", {"rho": "1.2 kg/m^3", "D": "20 m", "v": "8 m/s"}, "P_wind"),
    ("given_find",
     "Given: D = 126 m; v = 11 m/s; ρ = 1.225 kg/m³; C_p = 0.45.\nFind: power captured.",
     "energy_wind_power",
     {"rho": "1.225 kg/m^3", "D": "126 m", "v": "11 m/s", "cp": 0.45}, "P"),
    ("email",
     "Hi Rory,\n\nA farmer asked about a small 3 m rotor turbine. At his typical 6 m/s wind and "
     "1.2 kg/m3 air, what's the wind power density per square metre of swept area? I'll explain "
     "the rest to him.\n\nCheers,\nNell",
     "energy_wind_power", {"rho": "1.2 kg/m^3", "D": "3 m", "v": "6 m/s"}, "power_density"),

    # ------------------------------------------------------------------ log shear
    ("textbook",
     "The wind speed measured at 10 m over open farmland (roughness length 0.03 m) is 6.2 m/s. "
     "Using the logarithmic wind profile, estimate the wind speed at a hub height of 100 m.",
     "energy_wind_shear_log",
     {"v1": "6.2 m/s", "h1": "10 m", "h2": "100 m", "z0": "0.03 m"}, "v2"),
    ("phone",
     "log law: 4.5 m/s at 20m, suburbs z0 0.5m, speed at 60m?",
     "energy_wind_shear_log",
     {"v1": "4.5 m/s", "h1": "20 m", "h2": "60 m", "z0": "0.5 m"}, "v2"),
    ("given_find",
     "Given: v = 7 m/s at 40 m above ground; z0 = 0.8 m; forest canopy height 20 m "
     "(displacement 0.7 × canopy height); target height 120 m.\nFind: wind speed at 120 m.",
     "energy_wind_shear_log",
     {"v1": "7 m/s", "h1": "40 m", "h2": "120 m", "z0": "0.8 m", "d": "20 m"}, "v2"),
    ("email",
     "Hi Ida,\n\nThe floating lidar buoy reads 8.1 m/s at 25 m. Over open sea we use a roughness "
     "length of 0.0002 m. With a log profile, what would that be at the 150 m hub?\n\n"
     "Thanks,\nMagnus",
     "energy_wind_shear_log",
     {"v1": "8.1 m/s", "h1": "25 m", "h2": "150 m", "z0": "0.0002 m"}, "v2"),

    # ------------------------------------------------------------------ power-law shear
    ("textbook",
     "A wind speed of 5.5 m/s is measured at 10 m height. Using the power law with a shear "
     "exponent of 0.2, estimate the wind speed at 80 m.",
     "energy_wind_shear_power_law",
     {"v1": "5.5 m/s", "h1": "10 m", "h2": "80 m", "alpha": 0.2}, "v2"),
    ("phone",
     "1/7 power law, 6m/s at 15m, whats it at 100m hub",
     "energy_wind_shear_power_law",
     {"v1": "6 m/s", "h1": "15 m", "h2": "100 m", "alpha": 1 / 7}, "v2"),
    ("given_find",
     "Given: V_ref = 8 m/s at z_ref = 50 m; α = 0.14; z = 30 m.\nFind: V at 30 m.",
     "energy_wind_shear_power_law",
     {"v1": "8 m/s", "h1": "50 m", "h2": "30 m", "alpha": 0.14}, "v2"),
    ("email",
     "Hi Paul,\n\nOur mast shows a shear exponent of about 0.25 at the inland site. Its top "
     "anemometer at 60 m averages 6.4 m/s. Extrapolating with the power law, what mean speed "
     "should we quote at the 120 m hub height?\n\nCheers,\nSophie",
     "energy_wind_shear_power_law",
     {"v1": "6.4 m/s", "h1": "60 m", "h2": "120 m", "alpha": 0.25}, "v2"),
]


REFUSED = [
    # ------------------------------------------------------------------ textbook
    ("textbook",
     "A three-phase short transmission line with a resistance of 5 Ω per phase delivers 10 MW "
     "at 0.8 power factor lagging with 33 kV at the receiving end. Find the sending-end voltage.",
     "line reactance not given"),
    ("textbook",
     "Using the Bird clear-sky model with ozone 0.3 cm, precipitable water 1.5 cm and aerosol "
     "optical depth 0.1, compute the direct normal irradiance at a zenith angle of 30°.",
     "Bird clear-sky model not offered"),
    ("textbook",
     "A Rankine steam cycle operates between 10 MPa and 10 kPa with a turbine inlet temperature "
     "of 500 °C. Determine the thermal efficiency of the cycle.",
     "steam cycle thermodynamics outside every capability"),
    ("textbook",
     "An ideal wind turbine operates with an axial induction factor of 0.6 in a 10 m/s wind; the "
     "rotor diameter is 50 m and air density 1.225 kg/m³. Using actuator disc theory, find the "
     "power coefficient.",
     "induction factor outside the valid range of momentum theory (must be below 0.5)"),
    ("textbook",
     "A balanced star-connected load draws 25 A from a 400 V three-phase supply at a power "
     "factor of 1.25 lagging. Find the real power consumed.",
     "power factor greater than 1 is impossible"),
    ("textbook",
     "Calculate the levelized cost of electricity for a 5 MW solar farm with a capital cost of "
     "$4 million, annual O&M of $60,000, a discount rate of 8 %, a 25-year life and 9 GWh of "
     "annual generation.",
     "financial analysis (LCOE) not offered"),
    ("textbook",
     "A 4-pole, 50 Hz induction motor runs at 1440 rpm with a slip of 6 %. Determine the "
     "frequency of the rotor currents.",
     "slip and rotor speed contradict each other (1440 rpm is 4 % slip)"),
    ("textbook",
     "Determine the optimum fixed tilt angle for a PV array at latitude 35° N that maximises its "
     "annual energy yield.",
     "optimum tilt is not computed by any capability"),
    ("textbook",
     "A 50-litre composite cylinder contains hydrogen at 350 bar. How many kilograms of "
     "hydrogen does it hold?",
     "gas temperature not given"),
    ("textbook",
     "An open-circuit test on a single-phase transformer gives 230 V, 0.5 A and 40 W. Determine "
     "the equivalent series leakage reactance of the transformer.",
     "short-circuit test data missing"),
    ("textbook",
     "A synchronous generator supplies 1.5 pu mechanical power to an infinite bus. The maximum "
     "power transfer is 1.3 pu before the fault, zero during a three-phase fault and 1.3 pu after "
     "clearing. Find the critical clearing angle.",
     "mechanical power exceeds the transfer limit; no stable operating point exists"),
    ("textbook",
     "Estimate the state of health of a lithium-ion cell whose internal resistance has risen "
     "from 20 mΩ to 32 mΩ over its service life.",
     "state-of-health estimation not offered"),
    ("textbook",
     "Using the Sandia (King) polynomial incidence angle modifier with coefficients b0 = 1, "
     "b1 = −2.438e-3, b2 = 3.103e-4, b3 = −1.246e-5, b4 = 2.112e-7 and b5 = −1.359e-9, find the "
     "IAM at an incidence angle of 50°.",
     "SAPM polynomial IAM not offered"),
    ("textbook",
     "A monocrystalline PV module is exposed to 1000 W/m² with its cells at 25 °C. Determine its "
     "maximum power output.",
     "module parameters (rating or diode parameters) not given"),
    ("textbook",
     "Using the Gauss–Seidel method, perform two iterations for a two-bus system in which bus 1 "
     "is the slack at 1.0 pu and bus 2 carries a load of 0.5 + j0.2 pu through a line of "
     "impedance 0.02 + j0.1 pu, and report the bus 2 voltage after the second iteration.",
     "Gauss-Seidel iterations not offered (only converged Newton-Raphson)"),

    # ------------------------------------------------------------------ phone
    ("phone",
     "wind turbine power? air 1.225, wind 10 m/s",
     "rotor size not given"),
    ("phone",
     "heat pump cop for 35C flow temp and -5 outside?",
     "heat pumps outside every capability"),
    ("phone",
     "solar declination on day 400?",
     "day of year cannot exceed 366"),
    ("phone",
     "need a 48v 10kwh pack how many cells total",
     "cell voltage and capacity not given"),
    ("phone",
     "cable size for 63A, 50m run, max 3% drop?",
     "cable sizing not offered"),
    ("phone",
     "nominal pi line 132kV 50MW pf .9 lag R 10 X 40 ohm, sending voltage? dont have the shunt admittance",
     "shunt susceptance missing"),
    ("phone",
     "air mass when sun zenith is 95 deg",
     "zenith beyond 90 degrees: sun below the horizon"),
    ("phone",
     "2 pole 50hz motor, slip 3% and rotor at 2800rpm, rotor freq?",
     "slip and rotor speed are contradictory"),
    ("phone",
     "electrolyser 100 cells 2V each, h2 per hour?",
     "stack current not given"),
    ("phone",
     "npv of 10kW rooftop pv at 6% discount rate?",
     "financial analysis not offered"),
    ("phone",
     "fuel cell 0.7V per cell 200A stack power?",
     "number of cells missing"),
    ("phone",
     "noct cell temp: noct 45C ambient 25C irradiance 800 kg/m2",
     "irradiance given in an impossible unit"),
    ("phone",
     "slg fault x1 .1 x2 .1 x0 .1pu, peak asymmetrical current incl dc offset?",
     "DC offset / asymmetrical current not computed"),
    ("phone",
     "kasten young or gueymard airmass which one should i use",
     "asks for advice, not a computation"),
    ("phone",
     "500kva xfmr core 1kW cu 4kW pf 1.2 max efficiency?",
     "power factor above 1 is impossible"),

    # ------------------------------------------------------------------ given_find
    ("given_find",
     "Given: V_LL = 400 V, I_L = 30 A, star-connected load.\nFind: real power P.",
     "power factor missing"),
    ("given_find",
     "Given: GHI = 600 W/m², θz = 40°, n = 172.\nFind: DNI using the DIRINT model.",
     "DIRINT model not offered"),
    ("given_find",
     "Given: 4-pole induction motor, f = 50 Hz.\nFind: motor efficiency.",
     "equivalent circuit and load data missing"),
    ("given_find",
     "Given: pipe diameter 0.2 m; flow rate 0.05 m³/s; length 500 m; water.\n"
     "Find: pressure drop.",
     "fluid flow outside every capability"),
    ("given_find",
     "Given: D = 80 m; v = 10 m/s; ρ = 1.225 kg/m³; C_p = 0.65.\nFind: power captured.",
     "power coefficient above the Betz limit"),
    ("given_find",
     "Given: latitude 40° N; n = 172.\nFind: local clock time of sunrise.",
     "longitude and time zone missing"),
    ("given_find",
     "Given: X1 = 0.2 pu; X2 = 0.2 pu.\nFind: single line-to-ground fault current.",
     "zero-sequence reactance missing"),
    ("given_find",
     "Given: tank V = 0.1 m³; p = 2000 bar; T = 25 °C.\nFind: mass of hydrogen stored.",
     "pressure beyond the range of the hydrogen equation of state (max 1500 bar)"),
    ("given_find",
     "Given: Q = 100 Ah; SOC₀ = 80 %; currents 10 A, 20 A, 15 A.\nFind: final SOC.",
     "time step missing"),
    ("given_find",
     "Given: S = 100 kVA; P_core = 500 W; P_cu,FL = 1.5 kW; pf = 0.8.\n"
     "Find: winding hot-spot temperature rise.",
     "thermal rise not computed"),
    ("given_find",
     "Given: V_R = 33 kV; P = 10 MW; pf = 0.8 lagging; R = 5 Ω/phase; X = 12 m/s.\n"
     "Find: sending-end voltage.",
     "reactance given in an impossible unit"),
    ("given_find",
     "Given: tilt 30°, surface azimuth 180°; zenith 40°, sun azimuth 170°;\n"
     "DNI = 600 W/m², GHI = 700 W/m², DHI = 900 W/m²; albedo 0.2.\n"
     "Find: POA irradiance (isotropic).",
     "diffuse exceeds global irradiance: contradictory"),
    ("given_find",
     "Given: Weibull k = 2, c = 7 m/s.\nFind: probability that the wind exceeds 15 m/s.",
     "exceedance probability not computed"),
    ("given_find",
     "Given: unit 1: 100 + 6P + 0.01P² $/h, 50–300 MW; unit 2: 80 + 6.5P + 0.012P² $/h, "
     "40–250 MW; demand 900 MW.\nFind: system lambda.",
     "demand exceeds total capacity (infeasible)"),
    ("given_find",
     "Given: module datasheet V_oc = 45 V, I_sc = 10 A, V_mp = 37 V, I_mp = 9.5 A.\n"
     "Find: the five single-diode parameters.",
     "parameter extraction from datasheet not offered"),

    # ------------------------------------------------------------------ email
    ("email",
     "Hi Sarah,\n\nFinance keeps asking about the battery project. It's 2 MWh at $350/kWh and "
     "should save us about $120k a year on demand charges. Could you work out the simple payback "
     "and the IRR over 12 years?\n\nThanks,\nJim",
     "financial analysis outside every capability"),
    ("email",
     "Hi Ahmed,\n\nCould you run the Sandia cell-temperature model for our modules at 900 W/m2 "
     "and 30 °C ambient? We'd like the cell temperature for the warranty claim.\n\nBest,\nLara",
     "wind speed and mounting type missing"),
    ("email",
     "Hello Tom,\n\nWe measured 6 m/s at 10 m on the mast and the hub will be at 100 m. Please "
     "extrapolate with the logarithmic profile; I don't know the roughness of the site yet.\n\n"
     "Cheers,\nMia",
     "roughness length missing for the log law"),
    ("email",
     "Hi Greta,\n\nThe nameplate of the new transformer says 1000 kVA and 6 % impedance. What "
     "will the secondary voltage be when the plant draws 800 kW?\n\nThanks,\nNils",
     "voltages, losses and reactive load missing"),
    ("email",
     "Hi Paulo,\n\nOur cell model now has two RC pairs: R1 = 10 mΩ with C1 = 1000 F and "
     "R2 = 5 mΩ with C2 = 20 kF, R0 = 12 mΩ and OCV 3.7 V. What is the terminal voltage 100 s "
     "into a 30 A discharge?\n\nRegards,\nEmil",
     "second-order (two-RC) model not offered"),
    ("email",
     "Hi Nora,\n\nAfter losing a 300 MW unit, with total system inertia of 5000 MWs on the 50 Hz "
     "grid, what's the initial rate of change of frequency? Ops want it for the RoCoF relays.\n\n"
     "Cheers,\nFelix",
     "rate of change of frequency not computed"),
    ("email",
     "Hi Ken,\n\nFor the PEM stack I'd like the activation and concentration losses at "
     "1.2 A/cm2 with a Tafel slope of 60 mV/decade and exchange current density 1e-4 A/cm2. What "
     "cell voltage does that give?\n\nThanks,\nAlma",
     "fuel-cell polarization curve not offered"),
    ("email",
     "Hi Ray,\n\nThe two 11 kV buses are linked by a cable of zero reactance and we want 5 MW "
     "transferred between them. What power angle does that require?\n\nBest,\nSue",
     "zero transfer reactance makes the power angle undefined"),
    ("email",
     "Hi Mona,\n\nThe datasheet for the pump motor says 4 poles, 50 Hz, rated speed 1450 rpm. "
     "What starting torque should we expect on direct-online start?\n\nThanks,\nErik",
     "equivalent circuit parameters missing"),
    ("email",
     "Hi Oskar,\n\nThe mast logger shows a pressure of 98.7 kPa at 2 m and a temperature of "
     "14 m/s at 2 m, which looks odd but that's what it says. What air density should we use at "
     "the 100 m hub?\n\nCheers,\nBirgit",
     "temperature given in an impossible unit"),
    ("email",
     "Hi Jess,\n\nFor the sustainability report, what's the average carbon intensity of the "
     "grid mix if we have 40 % gas, 30 % wind, 20 % nuclear and 10 % coal?\n\nThanks,\nRyan",
     "emissions accounting outside every capability"),
    ("email",
     "Hi Leon,\n\nSilly question maybe, but what's the solar declination on 30 February? The "
     "intern put that date in the simulation file.\n\nThanks,\nAmy",
     "30 February does not exist"),
    ("email",
     "Hi Dora,\n\nWe need the isothermal compression work for hydrogen going from 30 bar to "
     "900 bar. Nobody has told me the gas temperature yet, but can you give me a number?\n\n"
     "Cheers,\nViktor",
     "compression temperature missing"),
    ("email",
     "Hi Ben,\n\nCould you estimate the annual energy of the 2 MW turbine we're looking at? The "
     "site has Weibull k = 2 and an average wind speed of 7 m/s. I don't have the power curve "
     "yet.\n\nThanks,\nClara",
     "power curve missing"),
    ("email",
     "Hi Ivo,\n\nFor the switchgear rating please compute the IEC 60909 peak short-circuit "
     "current i_p at bus 3, using voltage factor c = 1.1 and the kappa method with R/X = 0.1, for "
     "a 20 kA initial symmetrical current.\n\nRegards,\nHelen",
     "IEC 60909 peak current method not offered"),
]
