"""Blind reader question set 26.

Written from the capability records in model.json only (names, methods,
assumptions, inputs with meanings/kinds/choices/defaults, outputs), without
running the reader on any question.

Registers:
  textbook   -- a worked-problem statement as in a course book or exam.
  phone      -- typed fast on a phone: clipped, abbreviations, symbols.
  given_find -- "Given: ...; ... Find: ..." style.
  email      -- a message to a colleague, with greeting/context/sign-off.

Stored inputs are in each input's own unit: SI for dimensioned kinds
(temperatures in K, pressures in Pa, energies in J, charges in C, lengths
in m, powers in W, apparent power in VA, reactive power in var), angles in
degrees where the meaning says degrees, fractions for "fraction or %"
inputs, MW / kW / hours / A where the meaning names that unit.
"""
import math

K = 273.15  # degC -> K offset
BAR = 1e5
AH = 3600.0  # A h -> C
KWH = 3.6e6  # kWh -> J

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "A wind-turbine rotor is idealised as an actuator disc working at an axial induction factor of 0.25. The free-stream wind speed is 9 m/s, the rotor diameter 60 m and the air density 1.22 kg/m^3. Determine the axial thrust force on the rotor.",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.22, "D": 60, "v": 9}, "T"),
    ("phone", "actuator disc a=.2 v 11m/s D 90m rho 1.225 -> Cp?",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.225, "D": 90, "v": 11}, "Cp"),
    ("given_find", "Given: momentum-theory rotor (actuator disc), induction factor a = 0.3, upstream wind 8 m/s, rotor diameter 100 m, air density 1.18 kg/m³. Find: the wind speed far downstream in the wake.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.18, "D": 100, "v": 8}, "v_wake"),
    ("email", "Hi Priya,\n\nFor the prototype review tomorrow I want a sanity number. Rotor is 0.082 km across, we're assuming an axial induction of 0.28 at a 10 m/s free stream, and air at 1.2 kg/m3. On simple actuator-disc theory, how much power does the disc actually pull out of the wind?\n\nThanks,\nTom",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.2, "D": 82, "v": 10}, "P"),

    # ---- air mass
    ("textbook", "Using the Kasten and Young (1989) formula, compute the relative optical air mass for a solar zenith angle of 48°.",
     "energy_air_mass", {"zenith": 48, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "absolute air mass z=65deg, site pressure 85 kPa?",
     "energy_air_mass", {"zenith": 65, "pressure": 85000}, "AM_absolute"),
    ("given_find", "Given: sun 72° from the zenith; Kasten (1966) air-mass formula. Find: relative air mass AM.",
     "energy_air_mass", {"zenith": 72, "model": "kasten1966"}, "AM_relative"),
    ("email", "Hello Ines, our test bench sits at about 1,600 m and the barometer reads 835 mbar today. With the sun 30 degrees above the horizon, what is the absolute (pressure-corrected) air mass if we use Young's 1994 formula? Regards, Pieter",
     "energy_air_mass", {"zenith": 60, "model": "young1994", "pressure": 83500}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector is tilted at 35° and faces due south (surface azimuth 180° measured clockwise from north). At a certain instant the sun has a zenith angle of 50° and an azimuth of 210°. Find the angle of incidence of the beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 210}, "aoi_deg"),
    ("phone", "cos(aoi)? panel tilt 20 facing SW az225, sun zen 40 az 190",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 225, "zenith": 40, "azimuth": 190}, "cos_aoi"),
    ("given_find", "Given: module tilt 10°, surface azimuth 90° (east-facing); solar zenith 60°, solar azimuth 100°. Find: incidence angle θ.",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 90, "zenith": 60, "azimuth": 100}, "aoi_deg"),
    ("email", "Hi Jo, the west roof (25° pitch, azimuth 270°) is the one I'm worried about. Around 4 pm the sun is at azimuth 250° and zenith 55°. Could you give me the cosine of the incidence angle on that roof so I can scale the beam? Cheers, Max",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 270, "zenith": 55, "azimuth": 250}, "cos_aoi"),

    # ---- battery pack sizing
    ("textbook", "An electric-vehicle battery of 400 V nominal and 60 kWh is to be assembled from cylindrical cells rated 3.6 V and 50 Ah. How many cells are needed in total?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 60 * KWH, "V_cell": 3.6, "Q_cell": 50 * AH}, "N_cells"),
    ("phone", "48V 10kWh pack from LFP 3.2V 280Ah cells, how many parallel strings",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * KWH, "V_cell": 3.2, "Q_cell": 280 * AH}, "N_parallel"),
    ("given_find", "Given: pack voltage target 24 V; pack energy target 2.5 kWh; cell 3.7 V, 3,000 mAh. Find: N_s, the number of cells in series.",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 2.5 * KWH, "V_cell": 3.7, "Q_cell": 3 * AH}, "N_series"),
    ("email", "Morning Dana,\nfor the home storage cabinet we need 51.2 V nominal and at least 15 kWh, built from 3.2 V / 105 Ah prismatic cells. Once the strings are rounded up, what will the pack capacity be in Ah?\nBest, Lukas",
     "energy_battery_pack_sizing", {"V_target": 51.2, "E_target": 15 * KWH, "V_cell": 3.2, "Q_cell": 105 * AH}, "Q_pack_Ah"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is represented by a first-order RC equivalent circuit with open-circuit voltage 3.7 V, ohmic resistance R0 = 15 mΩ, R1 = 10 mΩ and C1 = 2000 F. A constant discharge current of 20 A is applied to the relaxed cell. Determine the terminal voltage 30 s after the step.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.010, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1RC cell OCV 3.65V R0 12mohm R1 8mohm C1 3kF, 50A step - heat generated after 60s?",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.012, "R1": 0.008, "C1": 3000, "I": 50, "t": 60}, "heat"),
    ("given_find", "Given: OCV = 3.3 V (constant); R0 = 0.02 Ω; R1 = 0.015 Ω; C1 = 1500 F; discharge current 10 A from rest; elapsed time 2 min. Find: the voltage across the RC (polarisation) branch.",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.02, "R1": 0.015, "C1": 1500, "I": 10, "t": 120}, "V_rc"),
    ("email", "Hi Wen,\n\nI'm checking the BMS model. Cell parameters: OCV 4.0 V (treat as flat), ohmic 8 mΩ, polarisation branch 12 mΩ in parallel with 5000 F. If we pull 30 A for 100 seconds, how many watt-hours reach the load?\n\nThanks, Ola",
     "energy_battery_rc_discharge", {"OCV": 4.0, "R0": 0.008, "R1": 0.012, "C1": 5000, "I": 30, "t": 100}, "E_Wh"),

    # ---- Faiman
    ("textbook", "Using the Faiman thermal model with u0 = 25 W/(m²·K) and u1 = 6.84 W·s/(m³·K), estimate the module temperature for a plane-of-array irradiance of 900 W/m², an ambient temperature of 28 °C and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": 28 + K, "wind": 3, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman module temp in kelvin? 1000W/m2 poa, amb 35C, wind 1m/s",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": 35 + K, "wind": 1}, "T_cell"),
    ("given_find", "Given: G_POA = 750 W/m²; T_air = 15 °C; wind 4.5 m/s; u0 = 29 W/m²K; u1 = 0. Find: module temperature in °C (Faiman).",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": 15 + K, "wind": 4.5, "u0": 29, "u1": 0}, "T_cell_C"),
    ("email", "Hi Omar, desert site question: 1050 W/m2 on the plane of array, 42 degC ambient, 2 m/s wind at module height. Using Faiman with u0 = 30 and u1 = 5, what module temperature in Celsius do you get? Thanks, Lena",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": 42 + K, "wind": 2, "u0": 30, "u1": 5}, "T_cell_C"),

    # ---- NOCT
    ("textbook", "A PV module has a nominal operating cell temperature of 45 °C. Estimate the cell temperature when the irradiance on the module is 1000 W/m² and the ambient temperature is 30 °C.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 30 + K, "noct": 45 + K}, "T_cell_C"),
    ("phone", "noct 47C, 650 W/m2, 12C ambient -> Tcell?",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": 12 + K, "noct": 47 + K}, "T_cell_C"),
    ("given_find", "Given: NOCT = 44 °C; irradiance in the module plane 850 W/m²; ambient 295 K. Find: cell temperature, expressed in kelvin.",
     "energy_cell_temperature_noct", {"poa": 850, "T_air": 295, "noct": 44 + K}, "T_cell"),
    ("email", "Dear Carmen, for the Madrid rooftop at July midday we expect about 980 W/m2 in the array plane and 36 °C air. The datasheet NOCT is 46 °C. What cell temperature should I plan for? Kind regards, Jonas",
     "energy_cell_temperature_noct", {"poa": 980, "T_air": 36 + K, "noct": 46 + K}, "T_cell_C"),

    # ---- SAPM
    ("textbook", "Using the Sandia (SAPM) thermal model for a glass/glass module on an open rack, find the cell temperature at a plane-of-array irradiance of 1000 W/m², an ambient temperature of 25 °C and a 10 m wind speed of 2 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 25 + K, "wind": 2, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back of module temp, close-mount glass/glass, 800W/m2 20C wind 1 m/s",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": 20 + K, "wind": 1, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: POA 950 W/m²; T_amb 32 °C; 10-m wind 3 m/s; glass/polymer-backsheet module on an open rack. Find: back-surface module temperature (SAPM), °C.",
     "energy_cell_temperature_sapm", {"poa": 950, "T_air": 32 + K, "wind": 3, "mount": "open_rack_glass_polymer"}, "T_module_C"),
    ("email", "Hi Greta,\nthe facade BIPV panels are glass/polymer with an insulated back. At 700 W/m2, 18 °C and a 0.5 m/s wind (10 m mast), what cell temperature does the Sandia model give?\nThanks, Rui",
     "energy_cell_temperature_sapm", {"poa": 700, "T_air": 18 + K, "wind": 0.5, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),

    # ---- Haurwitz
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 35°.",
     "energy_clear_sky_haurwitz", {"zenith": 35}, "ghi"),
    ("phone", "haurwitz clearsky ghi @ zen 62°?",
     "energy_clear_sky_haurwitz", {"zenith": 62}, "ghi"),
    ("given_find", "Given: apparent zenith angle 20°, cloudless sky. Find: clear-sky GHI using Haurwitz.",
     "energy_clear_sky_haurwitz", {"zenith": 20}, "ghi"),
    ("email", "Hey Sam, quick check for the dashboard: with the sun 40° above the horizon, what clear-sky global horizontal irradiance does the Haurwitz model predict? Ta, Ben",
     "energy_clear_sky_haurwitz", {"zenith": 50}, "ghi"),

    # ---- Ineichen
    ("textbook", "With the Ineichen–Perez clear-sky model, determine the direct normal irradiance at a site 1200 m above sea level on day 180 of the year, when the apparent solar zenith angle is 25° and the Linke turbidity factor is 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 3.5, "altitude": 1200, "n": 180}, "dni"),
    ("phone", "ineichen ghi zen45 TL4 alt 300m doy100",
     "energy_clear_sky_ineichen", {"zenith": 45, "linke_turbidity": 4, "altitude": 300, "n": 100}, "ghi"),
    ("given_find", "Given: z = 55°; TL = 2.8; site elevation 2,000 m; 15 March (n = 74). Find: clear-sky diffuse horizontal irradiance (Ineichen).",
     "energy_clear_sky_ineichen", {"zenith": 55, "linke_turbidity": 2.8, "altitude": 2000, "n": 74}, "dhi"),
    ("email", "Hi Maria,\nwe're modelling the Denver site, altitude roughly 5,280 ft. For day 200, zenith 30° and a Linke turbidity of 3, what absolute air mass does the Ineichen clear-sky model end up using?\nThanks! Kurt",
     "energy_clear_sky_ineichen", {"zenith": 30, "linke_turbidity": 3, "altitude": 5280 * 0.3048, "n": 200}, "AM_absolute"),

    # ---- coulomb counting
    ("textbook", "A 100 Ah battery starts at 80 % state of charge. Over three consecutive one-hour intervals it is discharged at 20 A, discharged at 40 A and then charged at 30 A. Neglecting losses, find the final state of charge by coulomb counting.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 100 * AH, "currents": [20, 40, -30], "dt": 3600}, "SOC"),
    ("phone", "soc0 95%, 50Ah, 15min steps, I=10,25,25,-5 A (+ve discharge) -> lowest SOC?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 50 * AH, "currents": [10, 25, 25, -5], "dt": 900}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.6; capacity 2.5 Ah; time step 60 s; step currents 2, 2, -1, 3 A (discharge positive). Find: net charge delivered, in Ah.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 2.5 * AH, "currents": [2, 2, -1, 3], "dt": 60}, "charge_out_Ah"),
    ("email", "Hi Nadia,\n\nLogger dump from the 200 Ah bank: it started at 50 % and the hourly average currents were -40, -40, 10, 20 A (negative = charging, positive = discharge). What's the highest state of charge it reached during those four hours?\n\nCheers, Paul",
     "energy_coulomb_counting", {"SOC0": 0.5, "Q": 200 * AH, "currents": [-40, -40, 10, 20], "dt": 3600}, "SOC_max"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu mechanical power to an infinite bus. The maximum transferable power is 2.0 pu before the fault, zero during a three-phase fault at the generator terminals, and 1.6 pu after the fault is cleared. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "crit clearing time? Pm 1pu, Pmax pre 1.8, during fault 0, post 1.8, H=5s, 60Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 1.8, "Pmax_fault": 0, "Pmax_post": 1.8, "H": 5, "f": 60}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pe,max before fault = 2.2 pu, during fault = 0.5 pu, after clearing = 1.7 pu. Find: the maximum rotor angle δmax the machine can swing to without losing synchronism.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.2, "Pmax_fault": 0.5, "Pmax_post": 1.7}, "delta_max_deg"),
    ("email", "Hi Raj, for the SMIB stability note: Pm is 1.1 pu, transfer limit 2.5 pu pre-fault, 0.3 pu during the fault and 2.0 pu post-fault. What's the initial (pre-fault) rotor angle? Regards, Elena",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.3, "Pmax_post": 2.0}, "delta0_deg"),

    # ---- DC power flow
    ("textbook", "In a three-bus network bus 1 is the slack. The line reactances are x12 = 0.1 pu, x13 = 0.25 pu and x23 = 0.2 pu. Bus 2 has a net injection of +0.5 pu and bus 3 a load of 1.5 pu. Using the DC power flow, find the power supplied by the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.25, 2-3 0.2", "P": [0.5, -1.5]}, "P_slack"),
    ("phone", "dc loadflow: 1-2 x.05, 2-3 x.1, 1-3 x.08; P2=-0.8 P3=-0.6 pu. slack inj?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": [-0.8, -0.6]}, "P_slack"),
    ("given_find", "Given: 4 buses, slack at bus 1; lines 1-2 (x = 0.1 pu), 2-3 (0.1), 3-4 (0.2), 4-1 (0.15); net injections P2 = 1.0, P3 = -0.5, P4 = -1.2 pu. Find: the DC power flow on line 1-2 (from 1 to 2).",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.1, 3-4 0.2, 4-1 0.15", "P": [1.0, -0.5, -1.2]}, "flows", 0),
    ("email", "Hi Ahmed,\nsmall radial test case for the tutorial: bus 1 slack, line 1-2 with x = 0.2 pu, line 2-3 with x = 0.1 pu, loads of 0.4 pu at bus 2 and 0.6 pu at bus 3. With a DC load flow, what voltage angle do we get at bus 3?\nCheers, Sofie",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.1", "P": [-0.4, -0.6]}, "theta_deg", 2),

    # ---- De Soto parameters
    ("textbook", "A module has De Soto reference parameters a_ref = 1.85 V, IL_ref = 8.9 A, I0_ref = 2×10⁻¹⁰ A, Rsh_ref = 350 Ω, Rs = 0.35 Ω and a short-circuit temperature coefficient of 0.0045 A/K. Find the photocurrent at an effective irradiance of 700 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 700, "T_cell": 50 + K, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 8.9, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "IL"),
    ("phone", "desoto I0 at 900W/m2 Tc 60C; aref 1.9V ILref 9.2A I0ref 1.5e-10A Rshref 420ohm Rs .28ohm alpha_sc .004A/K",
     "energy_desoto_parameters", {"G": 900, "T_cell": 60 + K, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9.2, "I0_ref": 1.5e-10, "Rsh_ref": 420, "Rs": 0.28}, "I0"),
    ("given_find", "Given: G = 600 W/m²; Tc = 35 °C; α_Isc = 0.0038 A/K; a_ref = 1.7 V; IL_ref = 10.1 A; I0_ref = 5e-11 A; Rsh_ref = 500 Ω; Rs = 0.25 Ω. Find: shunt resistance at the operating condition (De Soto).",
     "energy_desoto_parameters", {"G": 600, "T_cell": 35 + K, "alpha_sc": 0.0038, "a_ref": 1.7, "IL_ref": 10.1, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.25}, "Rsh"),
    ("email", "Hi Tomasz,\nI fitted the datasheet to De Soto reference values: a_ref 1.95 V, IL_ref 9.5 A, I0_ref 3e-10 A, Rsh_ref 300 ohm, Rs 0.4 ohm, alpha_sc 0.005 A/K. What does the modified ideality factor nNsVth become at 400 W/m2 and a 20 C cell temperature?\nBest, Ana",
     "energy_desoto_parameters", {"G": 400, "T_cell": 20 + K, "alpha_sc": 0.005, "a_ref": 1.95, "IL_ref": 9.5, "I0_ref": 3e-10, "Rsh_ref": 300, "Rs": 0.4}, "nNsVth"),

    # ---- DISC
    ("textbook", "Use the DISC model to estimate the direct normal irradiance from a measured global horizontal irradiance of 700 W/m² on day 150 of the year, when the solar zenith angle is 30°.",
     "energy_disc_dni", {"ghi": 700, "zenith": 30, "n": 150}, "dni"),
    ("phone", "DISC clearness idx kt? ghi 450, zen 50deg, doy 300",
     "energy_disc_dni", {"ghi": 450, "zenith": 50, "n": 300}, "kt"),
    ("given_find", "Given: GHI = 820 W/m²; θz = 25°; n = 196; station pressure 90 kPa. Find: DNI by the DISC model.",
     "energy_disc_dni", {"ghi": 820, "zenith": 25, "n": 196, "pressure": 90000}, "dni"),
    ("email", "Hello Yuki, the pyranometer read 380 W/m2 at a zenith of 60 deg on 3 February (day 34), sea-level pressure. Which absolute air mass does the DISC decomposition use for that point? Thanks, Mark",
     "energy_disc_dni", {"ghi": 380, "zenith": 60, "n": 34}, "airmass"),

    # ---- DLG fault
    ("textbook", "A bolted double line-to-ground fault occurs on phases b and c at a bus whose Thevenin sequence reactances are X1 = 0.25 pu, X2 = 0.35 pu and X0 = 0.10 pu. The prefault voltage is 1.0 pu. Find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.35, "X0": 0.10, "Vf": 1.0}, "Ib"),
    ("phone", "LLG fault X1 .2 X2 .2 X0 .05 pu, neutral/earth current?",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.05}, "In"),
    ("given_find", "Given: double line-to-ground fault; X1 = 0.15 pu, X2 = 0.15 pu, X0 = 0.3 pu; fault reactance Xf = 0.05 pu; prefault voltage 1.05 pu. Find: magnitude of the zero-sequence current |I0|.",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.3, "Xf": 0.05, "Vf": 1.05}, "I0"),
    ("email", "Hi Mei,\nfor the 33 kV bus study: a two-phase-to-earth fault with X1 = 0.12, X2 = 0.14 and X0 = 0.2 pu, through a fault resistance of 0.1 pu, prefault 1 pu. What's the voltage magnitude on the healthy phase a during the fault?\nRegards, Jan",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.2, "Rf": 0.1, "Vf": 1.0}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 600 MW and 400 MW, with governor droops of 5 % and 4 % respectively on their own ratings, supply a 50 Hz system. The load increases by 150 MW. Neglecting load damping, determine the steady-state frequency deviation.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [600, 400], "dP": 150, "f0": 50}, "df"),
    ("phone", "3 units 200/300/500MW all 5% droop, 60Hz grid, load +90MW -> new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 90, "f0": 60}, "f"),
    ("given_find", "Given: R1 = 4 %, R2 = 6 %; S1 = 250 MW, S2 = 750 MW; f0 = 50 Hz; ΔP_L = +80 MW; load damping D = 20 MW/Hz. Find: the load relief provided by frequency-sensitive load.",
     "energy_droop_sharing", {"R": [0.04, 0.06], "ratings": [250, 750], "dP": 80, "f0": 50, "D": 20}, "dP_load_damping"),
    ("email", "Hi Chris,\n\nScenario for Friday: two machines on a 60 Hz island, a 1,000 MW unit at 5 % droop and a 500 MW unit at 3 % droop. We suddenly lose 120 MW of load (load decrease). Primary control only, no damping. How much does the 500 MW unit's output change?\n\nThanks, Fatima",
     "energy_droop_sharing", {"R": [0.05, 0.03], "ratings": [1000, 500], "dP": -120, "f0": 60}, "dP_gen", 1),

    # ---- economic dispatch
    ("textbook", "Three thermal units have cost curves C = a + bP + cP² in $/h: unit 1: a = 561, b = 7.92, c = 0.001562, limits 150–600 MW; unit 2: a = 310, b = 7.85, c = 0.00194, limits 100–400 MW; unit 3: a = 78, b = 7.97, c = 0.00482, limits 50–200 MW. For a total demand of 850 MW, find the minimum total operating cost.",
     "energy_economic_dispatch", {"costs": "561 7.92 0.001562 150 600; 310 7.85 0.00194 100 400; 78 7.97 0.00482 50 200", "demand": 850}, "cost"),
    ("phone", "econ dispatch lambda? C1=200+7P+0.008P^2 (50-300MW), C2=180+6.3P+0.009P^2 (50-300MW), load 400MW",
     "energy_economic_dispatch", {"costs": "200 7 0.008 50 300; 180 6.3 0.009 50 300", "demand": 400}, "lambda_"),
    ("given_find", "Given: unit A: a = 100 $/h, b = 20 $/MWh, c = 0.05 $/MW²h, 20–200 MW; unit B: a = 120, b = 18, c = 0.07, 20–150 MW; demand 250 MW. Find: optimal output of unit B in MW.",
     "energy_economic_dispatch", {"costs": "100 20 0.05 20 200; 120 18 0.07 20 150", "demand": 250}, "P", 1),
    ("email", "Hi Leo,\nTomorrow's peak is forecast at 900 MW and only the three gas units are available: #1 400 $/h + 6.0 $/MWh·P + 0.005 P², 100–500 MW; #2 300 + 6.5P + 0.004P², 80–400 MW; #3 250 + 7.0P + 0.006P², 50–300 MW. What's the hourly fuel cost at the economic dispatch?\nCheers, Ivy",
     "energy_economic_dispatch", {"costs": "400 6.0 0.005 100 500; 300 6.5 0.004 80 400; 250 7.0 0.006 50 300", "demand": 900}, "cost"),

    # ---- electrolyser
    ("textbook", "An alkaline electrolyser stack has 120 cells in series, each operating at 1.9 V, and carries 400 A. Assuming a Faradaic efficiency of 100 %, find the hydrogen production rate in kg/h.",
     "energy_electrolyser", {"I": 400, "N": 120, "V_cell": 1.9, "faradaic": 1.0}, "H2_kg_h"),
    ("phone", "PEM electrolyser 50 cells 2.0V 1000A faradaic 98% -> kWh per kg H2?",
     "energy_electrolyser", {"I": 1000, "N": 50, "V_cell": 2.0, "faradaic": 0.98}, "specific_energy_kWh_per_kg"),
    ("given_find", "Given: stack current 2 kA; 200 cells; cell voltage 1.8 V; Faradaic efficiency 95 %. Find: rate of water consumption (kg/s).",
     "energy_electrolyser", {"I": 2000, "N": 200, "V_cell": 1.8, "faradaic": 0.95}, "H2O_kg_s"),
    ("email", "Hi Sven,\nfor the demo electrolyser we're running 100 cells at 1.85 V each with 5,000 A through the stack. What efficiency is that on a higher-heating-value basis? Ignore Faradaic losses.\nThanks, Hana",
     "energy_electrolyser", {"I": 5000, "N": 100, "V_cell": 1.85}, "efficiency_HHV"),

    # ---- equation of time
    ("textbook", "Using Spencer's Fourier series, calculate the equation of time on 3 November (day number 307).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "EoT in seconds, day 45, pvcdrom formula",
     "energy_equation_of_time", {"n": 45, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: day of year n = 200; Spencer expression. Find: E in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "spencer"}, "eot_min"),
    ("email", "Hi Aisha, building the sundial correction table. Using the simpler PVCDROM approximation, what's the equation of time for 1 April (day 91), in minutes? Best, Tim",
     "energy_equation_of_time", {"n": 91, "method": "pvcdrom"}, "eot_min"),

    # ---- Erbs
    ("textbook", "Using the Erbs correlation, estimate the diffuse horizontal irradiance when the measured global horizontal irradiance is 550 W/m² on day 120 and the solar zenith angle is 40°.",
     "energy_erbs_decomposition", {"ghi": 550, "zenith": 40, "n": 120}, "dhi"),
    ("phone", "erbs diffuse fraction? ghi 300 zen 65 doy 10",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 65, "n": 10}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 900 W/m²; θz = 20°; n = 172. Find: direct normal (beam) irradiance from the Erbs split.",
     "energy_erbs_decomposition", {"ghi": 900, "zenith": 20, "n": 172}, "dni"),
    ("email", "Hi Noor, what clearness index does the Erbs model compute for 650 W/m2 global horizontal at a 35° zenith on 5 September (day 248)? Cheers, Felix",
     "energy_erbs_decomposition", {"ghi": 650, "zenith": 35, "n": 248}, "kt"),

    # ---- extraterrestrial irradiance
    ("textbook", "Calculate the extraterrestrial irradiance on a surface normal to the sun's rays on 21 June (day 172), using Spencer's expression for the Earth–Sun distance.",
     "energy_extraterrestrial_irradiance", {"n": 172, "method": "spencer"}, "G_on"),
    ("phone", "G0n jan 3 (doy 3), asce formula, Gsc 1367",
     "energy_extraterrestrial_irradiance", {"n": 3, "method": "asce", "solar_constant": 1367}, "G_on"),
    ("given_find", "Given: n = 80; Spencer formula. Find: Earth–Sun distance correction factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 80, "method": "spencer"}, "distance_factor"),
    ("email", "Hi Olu,\nwe've switched the reference to a solar constant of 1361 W/m2. With the ASCE distance formula, what's the extraterrestrial normal irradiance on day 355?\nRegards, Mira",
     "energy_extraterrestrial_irradiance", {"n": 355, "method": "asce", "solar_constant": 1361}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack of 80 cells operates at 0.68 V per cell and a current of 250 A. Find the hydrogen consumption rate in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 80, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 400 cells .7V 300A, H2 use in g/h?",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.7}, "H2_g_h"),
    ("given_find", "Given: N = 60 cells; I = 150 A; V = 0.72 V per cell; hydrogen utilisation 85 %. Find: hydrogen mass flow that must be fed to the stack.",
     "energy_fuel_cell_stack", {"I": 150, "N": 60, "V_cell": 0.72, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hi Karl,\nthe bus fuel-cell module has 110 cells averaging 0.65 V at 320 A. What efficiency is that on a lower-heating-value basis?\nThanks, Bea",
     "energy_fuel_cell_stack", {"I": 320, "N": 110, "V_cell": 0.65}, "efficiency_LHV"),

    # ---- GMD
    ("textbook", "The phase conductors of a fully transposed three-phase line are in a flat (horizontal) arrangement with 5.5 m between adjacent phases and 11 m between the outer phases. Calculate the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 5.5, "D_bc": 5.5, "D_ca": 11}, "GMD"),
    ("phone", "GMD? Dab 3.2m Dbc 3.2m Dca 5.5m",
     "energy_geometric_mean_distance", {"D_ab": 3.2, "D_bc": 3.2, "D_ca": 5.5}, "GMD"),
    ("given_find", "Given: Dab = 6 ft; Dbc = 6 ft; Dca = 12 ft. Find: ratio of the GMD to the arithmetic mean of the three spacings.",
     "energy_geometric_mean_distance", {"D_ab": 6 * 0.3048, "D_bc": 6 * 0.3048, "D_ca": 12 * 0.3048}, "ratio_to_mean"),
    ("email", "Hi Dmitri, the new tower head has a triangular layout: 7 m a-b, 8 m b-c and 9 m c-a. What's the geometric mean distance between phases? Thanks, Ellie",
     "energy_geometric_mean_distance", {"D_ab": 7, "D_bc": 8, "D_ca": 9}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind site the air pressure measured at 2 m is 1005 hPa and the air temperature measured at 2 m is 12 °C. Using the barometric model, estimate the air density at a hub height of 120 m.",
     "energy_hub_air_density", {"p": 100500, "h_p": 2, "T": 12 + K, "h_T": 2, "hub": 120, "model": "barometric"}, "rho"),
    ("phone", "hub temp at 95m? mast: 10C @10m, pressure 98.7kPa @3m",
     "energy_hub_air_density", {"p": 98700, "h_p": 3, "T": 10 + K, "h_T": 10, "hub": 95}, "T_hub"),
    ("given_find", "Given: p = 1013 mbar measured at 0 m; T = 20 °C measured at 2 m; hub height 80 m; ideal-gas density model. Find: air density ρ at hub height.",
     "energy_hub_air_density", {"p": 101300, "h_p": 0, "T": 20 + K, "h_T": 2, "hub": 80, "model": "ideal_gas"}, "rho"),
    ("email", "Hello Ruth,\nThe ground station (0 m) logs 1,008 hPa and 5 °C at 2 m. For the 140 m hub, what pressure should I assume up there?\nBest, Nils",
     "energy_hub_air_density", {"p": 100800, "h_p": 0, "T": 5 + K, "h_T": 2, "hub": 140}, "p_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 300 K is compressed reversibly and adiabatically in a single stage to 60 bar. Using a real-gas equation of state, find the outlet temperature.",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": 300, "p2": 60 * BAR}, "T2"),
    ("phone", "h2 isentropic 10->30bar, T1 25C, work kWh/kg?",
     "energy_hydrogen_isentropic_compression", {"p1": 10 * BAR, "T1": 25 + K, "p2": 30 * BAR}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen; p1 = 5 MPa; T1 = 290 K; p2 = 15 MPa; reversible adiabatic single stage. Find: specific compression work in J/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 5e6, "T1": 290, "p2": 15e6}, "w"),
    ("email", "Hi Pia,\nthe booster takes hydrogen at 30 bar and 15 °C and delivers 90 bar in one adiabatic stage. Treating it as isentropic, how much work per kg is that?\nCheers, Ravi",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": 15 + K, "p2": 90 * BAR}, "w"),

    # ---- hydrogen isothermal compression
    ("textbook", "Determine the minimum work required per kilogram to compress hydrogen reversibly and isothermally from 1 bar to 350 bar at 300 K, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 350 * BAR, "T": 300}, "w"),
    ("phone", "isothermal h2 compression 20bar->700bar @15C, kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 20 * BAR, "p2": 700 * BAR, "T": 15 + K}, "w_kWh_per_kg"),
    ("given_find", "Given: H2; p1 = 0.1 MPa; p2 = 70 MPa; T = 298.15 K (isothermal, reversible). Find: ratio of real-gas work to ideal-gas work.",
     "energy_hydrogen_isothermal_compression", {"p1": 0.1e6, "p2": 70e6, "T": 298.15}, "real_over_ideal"),
    ("email", "Hi Jonas, for the comparison table could you give me the ideal-gas isothermal work (per kg) to take hydrogen from 30 bar to 500 bar at 40 °C? Thanks, Lina",
     "energy_hydrogen_isothermal_compression", {"p1": 30 * BAR, "p2": 500 * BAR, "T": 40 + K}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A 0.15 m³ type IV tank contains hydrogen at 700 bar and 15 °C. Using a real-gas equation of state, find the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.15, "p": 700 * BAR, "T": 15 + K}, "mass"),
    ("phone", "Z factor H2 350bar 25C, 50 L tank?",
     "energy_hydrogen_tank", {"V": 0.05, "p": 350 * BAR, "T": 25 + K}, "Z"),
    ("given_find", "Given: tank internal volume 1.2 m³; p = 200 bar (absolute); T = 300 K; hydrogen. Find: stored chemical energy on an LHV basis, kWh.",
     "energy_hydrogen_tank", {"V": 1.2, "p": 200 * BAR, "T": 300}, "energy_LHV_kWh"),
    ("email", "Hi Marco,\n\nthe tube trailer has 20 m3 water volume, filled to 250 bar at 10 °C. Just for comparison with the real-gas figure, what hydrogen mass would the ideal gas law give?\n\nBest, Sara",
     "energy_hydrogen_tank", {"V": 20, "p": 250 * BAR, "T": 10 + K}, "mass_ideal"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, calculate the IAM for beam radiation at an angle of incidence of 55°.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70 b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: θ = 30°; b0 = 0.1. Find: ASHRAE incidence-angle modifier.",
     "energy_iam_ashrae", {"aoi": 30, "b0": 0.1}, "iam"),
    ("email", "Hi Grace, with the default ASHRAE coefficient, what IAM do we get when the beam hits the module glass at 65 degrees incidence? Thanks, Owen",
     "energy_iam_ashrae", {"aoi": 65}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel and absorption) incidence angle modifier with a glass refractive index of 1.526, an extinction coefficient of 4 m⁻¹ and a glazing thickness of 2 mm, find the IAM at an angle of incidence of 50°.",
     "energy_iam_physical", {"aoi": 50, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam aoi 75 n=1.5 K=4/m glass 3.2mm",
     "energy_iam_physical", {"aoi": 75, "n": 1.5, "K": 4, "L": 0.0032}, "iam"),
    ("given_find", "Given: angle of incidence 40°; AR-coated glass with n = 1.3; K = 4 1/m; L = 2 mm. Find: IAM (physical model).",
     "energy_iam_physical", {"aoi": 40, "n": 1.3, "K": 4, "L": 0.002}, "iam"),
    ("email", "Hi Tariq,\nthe new cover glass is 4 mm thick, refractive index 1.52, extinction coefficient 16 per metre. What physical IAM does that give at 80 deg incidence?\nRegards, Ulla",
     "energy_iam_physical", {"aoi": 80, "n": 1.52, "K": 16, "L": 0.004}, "iam"),

    # ---- induction max torque
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters R1 = 0.25 Ω, X1 = 0.8 Ω, R2' = 0.3 Ω, X2' = 0.8 Ω and Xm = 25 Ω. Find the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.25, "X1": 0.8, "R2": 0.3, "X2": 0.8, "Xm": 25, "connection": "star"}, "T_max"),
    ("phone", "slip at Tmax? 460V 60Hz 6pole Y, R1 .2 X1 .5 R2 .25 X2 .5 Xm 20 ohm",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.2, "X1": 0.5, "R2": 0.25, "X2": 0.5, "Xm": 20, "connection": "star"}, "s_maxT"),
    ("given_find", "Given: three-phase induction motor, 415 V, 50 Hz, 2 poles, delta-connected; R1 = 1.2 Ω, X1 = 2.5 Ω, R2' = 1.0 Ω, X2' = 2.5 Ω, Xm = 60 Ω per phase. Find: starting torque.",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 2, "R1": 1.2, "X1": 2.5, "R2": 1.0, "X2": 2.5, "Xm": 60, "connection": "delta"}, "T_start"),
    ("email", "Hi Bruno,\nfor the pump drive: 690 V, 50 Hz, 8-pole, star-connected motor with R1 0.05, X1 0.3, R2' 0.06, X2' 0.35 and Xm 12 ohm per phase. What line current will it draw at standstill on direct-on-line start?\nThanks, Kate",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 8, "R1": 0.05, "X1": 0.3, "R2": 0.06, "X2": 0.35, "Xm": 12, "connection": "star"}, "I_start"),

    # ---- induction motor
    ("textbook", "A 460 V, 60 Hz, 4-pole, Y-connected induction motor has R1 = 0.641 Ω, R2 = 0.332 Ω, X1 = 1.106 Ω, X2 = 0.464 Ω and XM = 26.3 Ω per phase. The rotational losses are 1.1 kW. For a slip of 2.2 %, find the output power.",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "slip": 0.022, "connection": "star", "P_rot": 1100}, "P_out"),
    ("phone", "IM torque @ s=.03, 400V 50Hz 4p star, R1 .3 X1 .9 R2 .25 X2 .9 Xm 30",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.9, "R2": 0.25, "X2": 0.9, "Xm": 30, "slip": 0.03, "connection": "star"}, "T"),
    ("given_find", "Given: 380 V line, 50 Hz, 6 poles, delta connection; R1 = 0.5 Ω, X1 = 1.5 Ω, R2' = 0.4 Ω, X2' = 1.5 Ω, Xm = 50 Ω; slip 4 %. Find: input power factor.",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 6, "R1": 0.5, "X1": 1.5, "R2": 0.4, "X2": 1.5, "Xm": 50, "slip": 0.04, "connection": "delta"}, "pf"),
    ("email", "Hi Alba,\n\nThe 3.3 kV, 50 Hz, 4-pole star-connected compressor motor: R1 0.2, X1 1.2, R2 0.15, X2 1.3, Xm 50 ohm per phase. Running at 1.5 % slip with about 5 kW of friction, windage and core loss, what efficiency are we getting?\n\nCheers, Georg",
     "energy_induction_motor", {"VL": 3300, "f": 50, "poles": 4, "R1": 0.2, "X1": 1.2, "R2": 0.15, "X2": 1.3, "Xm": 50, "slip": 0.015, "connection": "star", "P_rot": 5000}, "efficiency_pct"),

    # ---- line parameters
    ("textbook", "A 50 Hz, fully transposed three-phase line has its phases in a flat arrangement with 6 m between adjacent phases and 12 m between the outer phases. Each conductor has an outer radius of 1.5 cm and a GMR of 1.2 cm. Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 12, "r": 0.015, "f": 50, "gmr": 0.012}, "L_mH_per_km"),
    ("phone", "line C to neutral nF/km? equilateral 4m spacing, solid cond radius 9mm, 60Hz",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 4, "r": 0.009, "f": 60}, "C_nF_per_km"),
    ("given_find", "Given: 400 kV, 50 Hz line; D_ab = D_bc = 12 m, D_ca = 24 m; 4-conductor bundle with 45 cm between neighbouring subconductors; subconductor radius 16 mm, GMR 12.6 mm. Find: surge impedance loading in MW.",
     "energy_line_parameters", {"D_ab": 12, "D_bc": 12, "D_ca": 24, "r": 0.016, "f": 50, "gmr": 0.0126, "n_bundle": 4, "spacing": 0.45, "V": 400e3}, "SIL_MW"),
    ("email", "Hi Hiro,\nwe're looking at a 60 Hz 230 kV line with a two-conductor bundle (40 cm apart), flat spacing 7 m between adjacent phases and 14 m between outer phases, conductor radius 14 mm and GMR 11 mm. What's the surge impedance?\nRegards, Abby",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.014, "f": 60, "gmr": 0.011, "n_bundle": 2, "spacing": 0.4}, "Zc"),

    # ---- LL fault
    ("textbook", "A bolted line-to-line fault between phases b and c occurs at a bus where X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.08 pu. The prefault voltage is 1.0 pu. Find the magnitude of the phase-b fault current.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.08, "Vf": 1.0}, "Ib"),
    ("phone", "L-L fault X1 .3 X2 .25 X0 .1 pu, Vf 1.05 -> positive seq current mag?",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.25, "X0": 0.1, "Vf": 1.05}, "I1"),
    ("given_find", "Given: line-to-line fault; X1 = 0.12 pu, X2 = 0.15 pu, X0 = 0.05 pu; fault reactance 0.03 pu. Find: |Vb| during the fault.",
     "energy_ll_fault", {"X1": 0.12, "X2": 0.15, "X0": 0.05, "Xf": 0.03}, "Vb"),
    ("email", "Hi Ivan,\nphase-to-phase fault at the 11 kV board: X1 = 0.4, X2 = 0.4, X0 = 0.6 pu, fault resistance 0.05 pu. What's the voltage magnitude on the unfaulted phase a?\nThanks, Rosa",
     "energy_ll_fault", {"X1": 0.4, "X2": 0.4, "X0": 0.6, "Rf": 0.05}, "Va"),

    # ---- long line
    ("textbook", "A 500 kV, 300 km transmission line has total per-phase parameters R = 9 Ω, X = 100 Ω and shunt susceptance B = 1.2 mS. It delivers 800 MW at 0.95 power factor lagging to a receiving end held at 500 kV. Using the exact long-line equations, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 0.95, "R": 9, "X": 100, "B": 1.2e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line Zc mag? R 12ohm X 150ohm B 1.5mS totals, load 600MW pf .9 lag @400kV",
     "energy_long_line", {"Vr": 400e3, "P": 600e6, "pf": 0.9, "R": 12, "X": 150, "B": 1.5e-3, "pf_type": "lagging"}, "Zc_mag"),
    ("given_find", "Given: Vr = 345 kV; P = 400 MW at 0.98 pf leading; R = 6 Ω, X = 120 Ω, B = 0.9 mS (per-phase totals); distributed-parameter model. Find: three-phase line losses.",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.98, "R": 6, "X": 120, "B": 0.9e-3, "pf_type": "leading"}, "losses"),
    ("email", "Hi Omar,\n\nFor the 765 kV corridor study (long-line model, totals per phase R = 10 ohm, X = 250 ohm, B = 4 mS), with 1,500 MW at unity power factor at the receiving end and 765 kV there, what voltage regulation in percent do we get?\n\nBest, Claire",
     "energy_long_line", {"Vr": 765e3, "P": 1500e6, "pf": 1.0, "R": 10, "X": 250, "B": 4e-3}, "regulation_pct"),

    # ---- medium line
    ("textbook", "A 132 kV, 100 km three-phase line has total per-phase parameters R = 16 Ω, X = 40 Ω and shunt susceptance 3×10⁻⁴ S. It supplies 50 MW at 0.85 power factor lagging at 132 kV. Using the nominal-π model, calculate the sending-end line voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 50e6, "pf": 0.85, "R": 16, "X": 40, "B": 3e-4}, "Vs"),
    ("phone", "nominal pi eff%? 66kV, 20MW pf .8 lag, R 8 X 25 ohm, B 1.5e-4 S",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.8, "R": 8, "X": 25, "B": 1.5e-4, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: nominal-π line; Vr = 220 kV; P = 150 MW; pf 0.9 lagging; R = 20 Ω; X = 80 Ω; B = 5.5×10⁻⁴ S. Find: sending-end current.",
     "energy_medium_line", {"Vr": 220e3, "P": 150e6, "pf": 0.9, "R": 20, "X": 80, "B": 5.5e-4, "pf_type": "lagging"}, "Is"),
    ("email", "Hi Lars,\nthe 110 kV feeder to the smelter (nominal pi, R 10 ohm, X 30 ohm, B 200 uS total per phase) carries 35 MW at 0.92 lagging with 110 kV at the smelter end. What's the angle between the sending and receiving voltages?\nThanks, Zoe",
     "energy_medium_line", {"Vr": 110e3, "P": 35e6, "pf": 0.92, "R": 10, "X": 30, "B": 2e-4, "pf_type": "lagging"}, "delta_deg"),

    # ---- Newton load flow
    ("textbook", "A two-bus system has a line from bus 1 to bus 2 with r = 0.02 pu, x = 0.1 pu and no shunt charging. Bus 2 carries a load of 1.0 pu real and 0.5 pu reactive power; bus 1 is the slack at 1.0 pu. Using the Newton–Raphson method, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.1 0", "loads": "2 1.0 0.5", "V1": 1.0}, "V", 1),
    ("phone", "NR loadflow 3 bus, lines 1-2 r.01 x.05, 2-3 r.01 x.05, 1-3 r.02 x.1 (no b), load bus3 P1.2 Q.4 pu, slack 1.02pu -> total P loss?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0; 2 3 0.01 0.05 0; 1 3 0.02 0.1 0", "loads": "3 1.2 0.4", "V1": 1.02}, "P_loss"),
    ("given_find", "Given: lines (from, to, r, x, total b in pu): 1-2: 0.01, 0.08, 0.02; 2-3: 0.015, 0.1, 0.02. Load at bus 3: P = 0.8 pu, Q = 0.3 pu. PV generator at bus 2: P = 0.4 pu, |V| = 1.01 pu. Slack bus 1 at 1.0 pu. Find: reactive power output of the bus-2 generator.",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.08 0.02; 2 3 0.015 0.1 0.02", "loads": "3 0.8 0.3", "gens": "2 0.4 1.01", "V1": 1.0}, "Q_gen", 0),
    ("email", "Hi Petra,\nsimple check for the students: one line between slack bus 1 (1.0 pu) and bus 2, r = 0.01, x = 0.12, total shunt b = 0.04 pu, with a load of 0.6 + j0.25 pu at bus 2. What reactive power does the slack have to supply (full AC load flow)?\nThanks, Ken",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.12 0.04", "loads": "2 0.6 0.25", "V1": 1.0}, "Q_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a common 400 V secondary bus. T1: 1000 kVA, short-circuit voltage 6 %, resistive part 1 %; T2: 630 kVA, short-circuit voltage 4 %, resistive part 1.2 %. The combined load is 1.2 MW and 0.5 Mvar. Find the apparent power supplied by T1.",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.04, "vkr2": 0.012, "V_lv": 400, "P": 1.2e6, "Q": 0.5e6}, "S1_share"),
    ("phone", "2 trafos in parallel: 800kVA uk5% ukr1% + 800kVA uk6% ukr1%, 400V, load 1MW 300kvar -> T2 loading % of rating?",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.05, "vkr1": 0.01, "S2": 800e3, "vk2": 0.06, "vkr2": 0.01, "V_lv": 400, "P": 1e6, "Q": 300e3}, "share2_pct_of_rating"),
    ("given_find", "Given: T1 2.5 MVA, vk = 7 %, vkr = 0.8 %; T2 1.6 MVA, vk = 6 %, vkr = 1 %; common LV 690 V; load P = 3 MW, Q = 1.2 Mvar. Find: reactive power supplied by T2.",
     "energy_parallel_transformers", {"S1": 2.5e6, "vk1": 0.07, "vkr1": 0.008, "S2": 1.6e6, "vk2": 0.06, "vkr2": 0.01, "V_lv": 690, "P": 3e6, "Q": 1.2e6}, "Q2"),
    ("email", "Hi Samir,\nAt the substation we'll run the existing 1.6 MVA unit (uk 6 %, ukr 1.1 %) in parallel with a 1 MVA one (uk 5.5 %, ukr 1.3 %) on the 0.4 kV bus. The load is 1.9 MW and 0.8 Mvar. How much real power goes through the 1 MVA transformer?\nCheers, Ingrid",
     "energy_parallel_transformers", {"S1": 1.6e6, "vk1": 0.06, "vkr1": 0.011, "S2": 1e6, "vk2": 0.055, "vkr2": 0.013, "V_lv": 400, "P": 1.9e6, "Q": 0.8e6}, "P2"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a subtransient reactance of 0.2 pu on its own rating (resistance negligible). Express this reactance in per unit on a 100 MVA, 13.2 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.2, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "pu base change: R .01 X .08 on 30MVA 33kV -> 100MVA 33kV, |Z|pu new?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 30e6, "V_old": 33e3, "S_new": 100e6, "V_new": 33e3}, "Z_pu_new"),
    ("given_find", "Given: transformer rated 20 MVA, 66 kV; R = 0.005 pu, X = 0.1 pu on its rating; system base 100 MVA, 69 kV. Find: per-unit resistance on the system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.1, "S_old": 20e6, "V_old": 66e3, "S_new": 100e6, "V_new": 69e3}, "R_pu_new"),
    ("email", "Hi Anton,\nthe motor nameplate says 5 MVA, 6.6 kV, impedance 0.02 + j0.18 pu. Our study base is 10 MVA at 6.9 kV. What's the reactance on our base?\nBest, Yara",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.18, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.9e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A transmission line has a per-phase resistance of 8 Ω and reactance of 40 Ω. On a three-phase base of 100 MVA and 220 kV, find the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": 8, "X": 40, "S_base": 100e6, "V_base": 220e3}, "X_pu"),
    ("phone", "base Z for 100MVA 132kV? line is 4+j30 ohm",
     "energy_per_unit_impedance", {"R": 4, "X": 30, "S_base": 100e6, "V_base": 132e3}, "Z_base"),
    ("given_find", "Given: R = 2.5 Ω; X = 12 Ω; S_base = 50 MVA (3-phase); V_base = 33 kV (line-to-line). Find: base current.",
     "energy_per_unit_impedance", {"R": 2.5, "X": 12, "S_base": 50e6, "V_base": 33e3}, "I_base"),
    ("email", "Hi Kofi, the 11 kV cable run is 0.6 + j1.1 ohm per phase. On a 10 MVA base, what is its per-unit impedance magnitude? Thanks, Helga",
     "energy_per_unit_impedance", {"R": 0.6, "X": 1.1, "S_base": 10e6, "V_base": 11e3}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery lasts 20 h when discharged at 5 A and 3.5 h when discharged at 25 A. Using Peukert's law fitted to these tests, estimate the run time at 15 A.",
     "energy_peukert", {"currents": [5, 25], "times": [20, 3.5], "I": 15}, "runtime_h"),
    ("phone", "peukert k? tests 2A->50h, 10A->8.5h, 20A->3.8h; new I 5A",
     "energy_peukert", {"currents": [2, 10, 20], "times": [50, 8.5, 3.8], "I": 5}, "k"),
    ("given_find", "Given: test 1: 10 A for 9.5 h; test 2: 50 A for 1.5 h; new discharge current 30 A. Find: capacity delivered at 30 A, in Ah.",
     "energy_peukert", {"currents": [10, 50], "times": [9.5, 1.5], "I": 30}, "capacity_Ah"),
    ("email", "Hi Bianca,\nthe sensor battery lasted 21 h at 100 mA and 3.6 h at 500 mA on the bench. If the node draws a steady 40 mA, how many hours should it run (Peukert)?\nCheers, Dev",
     "energy_peukert", {"currents": [0.1, 0.5], "times": [21, 3.6], "I": 0.04}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "Using the Hay–Davies transposition model, find the total irradiance on a surface tilted 30° and facing south (azimuth 180°) on day 100, when the sun is at a zenith angle of 40° and an azimuth of 170°, with DNI = 750 W/m², DHI = 120 W/m², GHI = 695 W/m² and ground albedo 0.2.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 170, "dni": 750, "ghi": 695, "dhi": 120, "albedo": 0.2, "n": 100}, "poa_global"),
    ("phone", "haydavies sky diffuse on plane? tilt20 az200, sun zen35 az220, dni800 dhi110 ghi765, alb .25, doy160",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 200, "zenith": 35, "azimuth": 220, "dni": 800, "ghi": 765, "dhi": 110, "albedo": 0.25, "n": 160}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 45°; surface azimuth 180°; solar zenith 60°; solar azimuth 240°; DNI 600 W/m²; DHI 150 W/m²; GHI 450 W/m²; albedo 0.3; day 300. Find: beam irradiance on the plane (Hay–Davies).",
     "energy_poa_haydavies", {"tilt": 45, "surface_azimuth": 180, "zenith": 60, "azimuth": 240, "dni": 600, "ghi": 450, "dhi": 150, "albedo": 0.3, "n": 300}, "poa_direct"),
    ("email", "Hi Elif,\nsnow day on the east roof: 15° tilt, azimuth 90°. Sun at zenith 50°, azimuth 120°; DNI 500, DHI 140, GHI 461 W/m2; snow albedo 0.6; day 60. With Hay-Davies, how much of the plane irradiance is ground-reflected?\nThanks, Mats",
     "energy_poa_haydavies", {"tilt": 15, "surface_azimuth": 90, "zenith": 50, "azimuth": 120, "dni": 500, "ghi": 461, "dhi": 140, "albedo": 0.6, "n": 60}, "poa_ground_diffuse"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic sky model, calculate the total plane-of-array irradiance on a collector tilted 40° facing south (180°) when the sun is at zenith 30° and azimuth 180°, DNI = 850 W/m², DHI = 90 W/m², GHI = 826 W/m² and the ground albedo is 0.2.",
     "energy_poa_isotropic", {"tilt": 40, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 850, "ghi": 826, "dhi": 90, "albedo": 0.2}, "poa_global"),
    ("phone", "iso sky, ground reflected on facade (tilt 90, az 180), sun zen60 az150, dni 400 ghi 300 dhi 100, albedo .3",
     "energy_poa_isotropic", {"tilt": 90, "surface_azimuth": 180, "zenith": 60, "azimuth": 150, "dni": 400, "ghi": 300, "dhi": 100, "albedo": 0.3}, "poa_ground_diffuse"),
    ("given_find", "Given: tilt 25°; surface azimuth 160°; θz = 45°; solar azimuth 200°; DNI = 700 W/m²; DHI = 130 W/m²; GHI = 625 W/m²; ρg = 0.2. Find: sky-diffuse irradiance on the tilted plane, isotropic model.",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 160, "zenith": 45, "azimuth": 200, "dni": 700, "ghi": 625, "dhi": 130, "albedo": 0.2}, "poa_sky_diffuse"),
    ("email", "Hi Sina,\nlate afternoon on the low-slope west array: tilt 10°, facing 270°, sun at zenith 70° and azimuth 260°, DNI 300, DHI 80, GHI 183 W/m2, albedo 0.15. What angle of incidence comes out of the isotropic POA calculation?\nBest, Ari",
     "energy_poa_isotropic", {"tilt": 10, "surface_azimuth": 270, "zenith": 70, "azimuth": 260, "dni": 300, "ghi": 183, "dhi": 80, "albedo": 0.15}, "aoi_deg"),

    # ---- POA Klucher
    ("textbook", "Using the Klucher sky-diffuse model, compute the total irradiance on a plane tilted 35° facing south (180°), with the sun at zenith 25° and azimuth 190°, DNI = 880 W/m², DHI = 95 W/m², GHI = 893 W/m² and albedo 0.2.",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 180, "zenith": 25, "azimuth": 190, "dni": 880, "ghi": 893, "dhi": 95, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse? tilt30 facing S, zen50 az200, dni650 dhi180 ghi598, alb .2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": 650, "ghi": 598, "dhi": 180, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: β = 20°, γ = 135° (south-east); θz = 55°, solar azimuth 130°; DNI 550, DHI 160, GHI 475 W/m²; albedo 0.18. Find: POA global irradiance with the Klucher model.",
     "energy_poa_klucher", {"tilt": 20, "surface_azimuth": 135, "zenith": 55, "azimuth": 130, "dni": 550, "ghi": 475, "dhi": 160, "albedo": 0.18}, "poa_global"),
    ("email", "Hi Noel,\nsteep winter array: 60° tilt facing due south, sun at 65° zenith and 175° azimuth, DNI 700, DHI 110, GHI 406 W/m2, albedo 0.5. Using Klucher, what's the direct-beam part on the modules?\nThanks, Iris",
     "energy_poa_klucher", {"tilt": 60, "surface_azimuth": 180, "zenith": 65, "azimuth": 175, "dni": 700, "ghi": 406, "dhi": 110, "albedo": 0.5}, "poa_direct"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) transposition model, find the total irradiance on a plane tilted 30° facing south (180°) on day 120, with the sun at zenith 35° and azimuth 160°, DNI = 780 W/m², DHI = 140 W/m², GHI = 779 W/m² and albedo 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 160, "dni": 780, "ghi": 779, "dhi": 140, "albedo": 0.2, "n": 120}, "poa_global"),
    ("phone", "perez sky diffuse tilt25 saz190 zen60 az230 dni420 dhi160 ghi370 alb.2 doy280",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 190, "zenith": 60, "azimuth": 230, "dni": 420, "ghi": 370, "dhi": 160, "albedo": 0.2, "n": 280}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 15°; surface azimuth 180°; zenith 20°; solar azimuth 180°; DNI 900 W/m²; DHI 85 W/m²; GHI 931 W/m²; albedo 0.25; n = 172. Find: global POA irradiance (Perez).",
     "energy_poa_perez", {"tilt": 15, "surface_azimuth": 180, "zenith": 20, "azimuth": 180, "dni": 900, "ghi": 931, "dhi": 85, "albedo": 0.25, "n": 172}, "poa_global"),
    ("email", "Hi Cleo,\nhazy late-November case (day 330) for the 35° tilt array facing azimuth 200°: sun zenith 70°, azimuth 250°, DNI 150, DHI 200, GHI 251 W/m2, albedo 0.2. What total plane-of-array irradiance does Perez give?\nThanks, Hugo",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 200, "zenith": 70, "azimuth": 250, "dni": 150, "ghi": 251, "dhi": 200, "albedo": 0.2, "n": 330}, "poa_global"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl model, calculate the irradiance on a plane tilted 45° facing south (180°) on day 30, with the sun at zenith 50° and azimuth 180°, DNI = 700 W/m², DHI = 130 W/m², GHI = 580 W/m² and ground albedo 0.2.",
     "energy_poa_reindl", {"tilt": 45, "surface_azimuth": 180, "zenith": 50, "azimuth": 180, "dni": 700, "ghi": 580, "dhi": 130, "albedo": 0.2, "n": 30}, "poa_global"),
    ("phone", "reindl sky diffuse on tilt30 S, zen30 az150, dni820 dhi100 ghi810, alb .2, doy200",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 150, "dni": 820, "ghi": 810, "dhi": 100, "albedo": 0.2, "n": 200}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 60°, facing 180°; θz = 75°, sun azimuth 220°; DNI 300, DHI 120, GHI 198 W/m²; snow albedo 0.7; day 15. Find: ground-reflected irradiance on the plane (Reindl).",
     "energy_poa_reindl", {"tilt": 60, "surface_azimuth": 180, "zenith": 75, "azimuth": 220, "dni": 300, "ghi": 198, "dhi": 120, "albedo": 0.7, "n": 15}, "poa_ground_diffuse"),
    ("email", "Hi Dora,\nCould you run Reindl for the carport? 22° tilt, azimuth 170°, day 230, sun zenith 42° / azimuth 140°, DNI 720, DHI 125, GHI 660 W/m2, albedo 0.22. I just need the total POA.\nThanks, Vik",
     "energy_poa_reindl", {"tilt": 22, "surface_azimuth": 170, "zenith": 42, "azimuth": 140, "dni": 720, "ghi": 660, "dhi": 125, "albedo": 0.22, "n": 230}, "poa_global"),

    # ---- power angle
    ("textbook", "A generator with an internal line voltage of 138 kV is connected through a total transfer reactance of 60 Ω per phase to an infinite bus at 132 kV. It delivers 200 MW. Find the power angle.",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 60, "P": 200e6}, "delta_deg"),
    ("phone", "steady state Pmax? infinite bus 230kV, gen 240kV, X 100ohm, P 300MW",
     "energy_power_angle", {"V1": 230e3, "V2": 240e3, "X": 100, "P": 300e6}, "Pmax"),
    ("given_find", "Given: V_receiving = 66 kV; V_sending = 69 kV; X = 20 Ω per phase; P = 100 MW. Find: reactive power sent from the generator end.",
     "energy_power_angle", {"V1": 66e3, "V2": 69e3, "X": 20, "P": 100e6}, "Q_sent"),
    ("email", "Hi Ludo,\nplant bus at 410 kV, grid (infinite bus) at 400 kV, 150 ohm of transfer reactance, exporting 700 MW. What's our steady-state stability margin in percent?\nRegards, Petra",
     "energy_power_angle", {"V1": 400e3, "V2": 410e3, "X": 150, "P": 700e6}, "margin_pct"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s – 0 kW, 6 m/s – 300 kW, 9 m/s – 1100 kW, 12 m/s – 2000 kW, 25 m/s – 2000 kW. Estimate the turbine output at a hub-height wind speed of 8 m/s when the air density is 1.12 kg/m³.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1100, 2000, 2000], "v": 8, "rho": 1.12}, "P"),
    ("phone", "density corrected pc: v=[4,7,10,13,25] P=[0,400,1500,3000,3000]kW, 9.5m/s rho 1.30 -> kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 400, 1500, 3000, 3000], "v": 9.5, "rho": 1.30}, "P_kW"),
    ("given_find", "Given: standard-density curve (m/s : kW) 3:0, 5:120, 8:650, 11:1500, 14:1800, 25:1800; hub wind 10 m/s; ρ = 1.05 kg/m³. Find: density-corrected output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 120, 650, 1500, 1800, 1800], "v": 10, "rho": 1.05}, "P_kW"),
    ("email", "Hi Anja,\nthe mountain site runs at about 1.0 kg/m3. Reference power curve (sea-level density): 4 m/s 0 kW, 8 m/s 900 kW, 12 m/s 2500 kW, 20 m/s 2500 kW. After correcting for density, what output should we see at 11 m/s?\nThanks, Gus",
     "energy_power_curve_density_corrected", {"speeds": [4, 8, 12, 20], "powers": [0, 900, 2500, 2500], "v": 11, "rho": 1.0}, "P"),

    # ---- power curve output
    ("textbook", "A wind turbine's power curve is given by the points 3 m/s – 0 kW, 5 m/s – 100 kW, 8 m/s – 600 kW, 11 m/s – 1500 kW and 25 m/s – 1500 kW. Using linear interpolation, find the output at 9.5 m/s.",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 11, 25], "powers": [0, 100, 600, 1500, 1500], "v": 9.5}, "P"),
    ("phone", "pc lookup @6.2 m/s, curve 3:0 6:250 9:900 12:1650 25:1650 (kW)",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 250, 900, 1650, 1650], "v": 6.2}, "P_kW"),
    ("given_find", "Given: power curve speeds 2.5, 5, 7.5, 10, 12.5, 20 m/s with outputs 0, 80, 350, 820, 1200, 1200 kW; hub-height wind 11 m/s. Find: turbine output in kW.",
     "energy_power_curve_output", {"speeds": [2.5, 5, 7.5, 10, 12.5, 20], "powers": [0, 80, 350, 820, 1200, 1200], "v": 11}, "P_kW"),
    ("email", "Hi Milo,\nsmall 100 kW machine for the farm: curve is 3 m/s 0, 6 m/s 25, 9 m/s 70, 12 m/s 100, 20 m/s 100 kW. What does it give in kW at the 7 m/s average?\nCheers, Fern",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 25, 70, 100, 100], "v": 7}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 12 kW (STC) PV array has modules with a NOCT of 45 °C and a power temperature coefficient of −0.4 %/K. Find the DC output when the plane-of-array irradiance is 900 W/m² and the ambient temperature is 30 °C.",
     "energy_pv_array_output", {"poa": 900, "T_air": 30 + K, "noct": 45 + K, "pdc0": 12e3, "gamma": -0.004}, "pdc"),
    ("phone", "array 5kWp, noct 46C, gamma -.38%/K, 750W/m2, 22C amb -> temp derate factor?",
     "energy_pv_array_output", {"poa": 750, "T_air": 22 + K, "noct": 46 + K, "pdc0": 5e3, "gamma": -0.0038}, "derate"),
    ("given_find", "Given: POA = 1000 W/m²; T_amb = 40 °C; NOCT = 48 °C; P_dc0 = 250 kW; γ = −0.35 %/K. Find: cell temperature in °C.",
     "energy_pv_array_output", {"poa": 1000, "T_air": 40 + K, "noct": 48 + K, "pdc0": 250e3, "gamma": -0.0035}, "T_cell_C"),
    ("email", "Hi Paula,\nchilly spring morning at the 3.6 kWp house: 620 W/m2 on the array, 8 °C outside, NOCT 44 °C, temperature coefficient −0.45 %/°C. What DC output should the monitoring show?\nThanks, Sean",
     "energy_pv_array_output", {"poa": 620, "T_air": 8 + K, "noct": 44 + K, "pdc0": 3.6e3, "gamma": -0.0045}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A PV module is described by the De Soto reference parameters a_ref = 1.6 V, IL_ref = 8.5 A, I0_ref = 1×10⁻¹⁰ A, Rsh_ref = 300 Ω, Rs = 0.3 Ω and α_sc = 0.0042 A/K. Find its maximum power at 800 W/m² and a cell temperature of 40 °C.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 40 + K, "alpha_sc": 0.0042, "a_ref": 1.6, "IL_ref": 8.5, "I0_ref": 1e-10, "Rsh_ref": 300, "Rs": 0.3}, "Pmp"),
    ("phone", "Voc at 1000W/m2, Tc 65C? aref 1.75V ILref 9.4A I0ref 2.5e-10A Rshref 380ohm Rs .32ohm alpha_sc .0047A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 65 + K, "alpha_sc": 0.0047, "a_ref": 1.75, "IL_ref": 9.4, "I0_ref": 2.5e-10, "Rsh_ref": 380, "Rs": 0.32}, "Voc"),
    ("given_find", "Given: G = 500 W/m²; Tc = 30 °C; α_sc = 0.004 A/K; a_ref = 1.8 V; IL_ref = 9 A; I0_ref = 1e-10 A; Rsh_ref = 600 Ω; Rs = 0.2 Ω. Find: fill factor of the module at these conditions.",
     "energy_pv_module_at_conditions", {"G": 500, "T_cell": 30 + K, "alpha_sc": 0.004, "a_ref": 1.8, "IL_ref": 9, "I0_ref": 1e-10, "Rsh_ref": 600, "Rs": 0.2}, "FF"),
    ("email", "Hi Ravi,\nFor string sizing I need the MPP voltage of the 72-cell module at 950 W/m2 and 55 °C cell temperature. Its reference parameters: a_ref 2.5 V, IL_ref 10.2 A, I0_ref 4e-10 A, Rsh_ref 250 ohm, Rs 0.45 ohm, alpha_sc 0.0055 A/K.\nThanks, Mona",
     "energy_pv_module_at_conditions", {"G": 950, "T_cell": 55 + K, "alpha_sc": 0.0055, "a_ref": 2.5, "IL_ref": 10.2, "I0_ref": 4e-10, "Rsh_ref": 250, "Rs": 0.45}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, find the DC power of a 250 kW array when the effective irradiance is 850 W/m², the cell temperature is 52 °C and the temperature coefficient is −0.37 %/°C.",
     "energy_pvwatts_dc", {"G_eff": 850, "T_cell": 52 + K, "pdc0": 250e3, "gamma": -0.0037}, "pdc"),
    ("phone", "pvwatts dc in kW: 6.5kW sys, Geff 600, Tcell 40C, gamma -0.004",
     "energy_pvwatts_dc", {"G_eff": 600, "T_cell": 40 + K, "pdc0": 6.5e3, "gamma": -0.004}, "pdc_kW"),
    ("given_find", "Given: G_eff = 1020 W/m²; T_cell = 318.15 K; P_dc0 = 1.2 MW; γ = −0.29 %/K. Find: DC power (PVWatts).",
     "energy_pvwatts_dc", {"G_eff": 1020, "T_cell": 318.15, "pdc0": 1.2e6, "gamma": -0.0029}, "pdc"),
    ("email", "Hi Tess,\nThe 100 kWp array at dawn: 450 W/m2 effective irradiance, cells at only 12 °C, gamma −0.35 %/K. PVWatts DC output in kW please?\nCheers, Dom",
     "energy_pvwatts_dc", {"G_eff": 450, "T_cell": 12 + K, "pdc0": 100e3, "gamma": -0.0035}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "A PVWatts inverter model has a DC input rating of 5.2 kW and a nominal efficiency of 96 %. Find the AC output power when the DC input is 3.1 kW.",
     "energy_pvwatts_inverter", {"pdc": 3.1e3, "pdc0": 5.2e3, "eta_nom": 0.96}, "pac"),
    ("phone", "inverter eff? pdc 800W pdc0 4kW default eta",
     "energy_pvwatts_inverter", {"pdc": 800, "pdc0": 4e3}, "efficiency"),
    ("given_find", "Given: P_dc = 55 kW; P_dc0 = 50 kW; η_nom = 0.975; η_ref = 0.9637. Find: AC output power.",
     "energy_pvwatts_inverter", {"pdc": 55e3, "pdc0": 50e3, "eta_nom": 0.975, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Noah,\nAt noon the array pushes 92 kW DC into the 100 kW (DC rating) central inverter, nominal efficiency 97 %. What conversion efficiency does PVWatts give at that point?\nBest, Ella",
     "energy_pvwatts_inverter", {"pdc": 92e3, "pdc0": 100e3, "eta_nom": 0.97}, "efficiency"),

    # ---- PVWatts losses
    ("textbook", "Using the PVWatts loss model with soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %, find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts total loss % w/ soiling 5% & no shading, everything else default",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.0}, "total_loss_pct"),
    ("given_find", "Given: soiling 3 %; shading 1 %; snow 2 %; mismatch 2 %; wiring 1.5 %; connections 0.5 %; LID 1 %; nameplate 1 %; age 4 %; availability 0.5 %. Find: performance factor, the product of (1 − loss).",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.01, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.01, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.005}, "performance_factor"),
    ("email", "Hi Cora,\nfor the 10-year-old plant keep all the PVWatts default losses but set age to 7 % and availability to 1 %. What's the combined loss as a fraction (not percent)?\nThanks, Finn",
     "energy_pvwatts_losses", {"age": 0.07, "availability": 0.01}, "total_loss"),

    # ---- short line
    ("textbook", "A 33 kV three-phase short line has a per-phase resistance of 5 Ω and reactance of 12 Ω. It delivers 8 MW at 0.8 power factor lagging with 33 kV at the receiving end. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 8e6, "pf": 0.8, "R": 5, "X": 12, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line reg %? 11kV rx end, 2MW pf .85 lag, R 1.2 X 2.4 ohm",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.85, "R": 1.2, "X": 2.4, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: Vr = 66 kV (line); P = 25 MW; pf = 0.9 leading; R = 4 Ω; X = 18 Ω per phase; short-line model. Find: transmission efficiency.",
     "energy_short_line", {"Vr": 66e3, "P": 25e6, "pf": 0.9, "R": 4, "X": 18, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Reza,\nthe 22 kV spur feeds 5 MW at 0.95 lagging; conductor impedance is 3 + j6 ohm per phase. Roughly how many kW do we lose in the line?\nCheers, Liv",
     "energy_short_line", {"Vr": 22e3, "P": 5e6, "pf": 0.95, "R": 3, "X": 6, "pf_type": "lagging"}, "losses"),

    # ---- single-diode current
    ("textbook", "A PV module obeys the single-diode equation with IL = 8.8 A, I0 = 5×10⁻¹¹ A, Rs = 0.35 Ω, Rsh = 300 Ω and nNsVth = 1.65 V. Find the terminal current at a terminal voltage of 28 V.",
     "energy_single_diode_current", {"V": 28, "IL": 8.8, "I0": 5e-11, "Rs": 0.35, "Rsh": 300, "nNsVth": 1.65}, "I"),
    ("phone", "sdm power @ V=32V, IL 9.5 I0 1e-10 Rs .25 Rsh 450 nNsVth 1.8",
     "energy_single_diode_current", {"V": 32, "IL": 9.5, "I0": 1e-10, "Rs": 0.25, "Rsh": 450, "nNsVth": 1.8}, "P"),
    ("given_find", "Given: V = 35 V; IL = 6.2 A; I0 = 3e-10 A; Rs = 0.5 Ω; Rsh = 250 Ω; nNsVth = 2.1 V. Find: module current I.",
     "energy_single_diode_current", {"V": 35, "IL": 6.2, "I0": 3e-10, "Rs": 0.5, "Rsh": 250, "nNsVth": 2.1}, "I"),
    ("email", "Hi Ada,\nsingle-cell test: photocurrent 9.8 A, saturation current 2e-12 A, Rs 5 mohm, Rsh 50 ohm, nNsVth 0.0283 V. At 0.6 V across the cell, how much power is it producing?\nThanks, Theo",
     "energy_single_diode_current", {"V": 0.6, "IL": 9.8, "I0": 2e-12, "Rs": 0.005, "Rsh": 50, "nNsVth": 0.0283}, "P"),

    # ---- single-diode MPP
    ("textbook", "For a module with single-diode parameters IL = 7.5 A, I0 = 8×10⁻¹¹ A, Rs = 0.4 Ω, Rsh = 280 Ω and nNsVth = 1.55 V, determine the maximum power.",
     "energy_single_diode_mpp", {"IL": 7.5, "I0": 8e-11, "Rs": 0.4, "Rsh": 280, "nNsVth": 1.55}, "Pmp"),
    ("phone", "Voc? IL 10.5A I0 1.2e-10A Rs .2 Rsh 600 nNsVth 1.9V",
     "energy_single_diode_mpp", {"IL": 10.5, "I0": 1.2e-10, "Rs": 0.2, "Rsh": 600, "nNsVth": 1.9}, "Voc"),
    ("given_find", "Given: IL = 5.8 A; I0 = 2e-9 A; Rs = 0.6 Ω; Rsh = 150 Ω; nNsVth = 2.6 V. Find: current at the maximum power point.",
     "energy_single_diode_mpp", {"IL": 5.8, "I0": 2e-9, "Rs": 0.6, "Rsh": 150, "nNsVth": 2.6}, "Imp"),
    ("email", "Hi Jens,\nwhat fill factor does the single-diode model give for IL 9.1 A, I0 6e-11 A, Rs 0.3 ohm, Rsh 350 ohm, nNsVth 1.7 V? Trying to match the flash report.\nRegards, Uma",
     "energy_single_diode_mpp", {"IL": 9.1, "I0": 6e-11, "Rs": 0.3, "Rsh": 350, "nNsVth": 1.7}, "FF"),

    # ---- single-diode voltage
    ("textbook", "A module with IL = 8.2 A, I0 = 1×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.75 V delivers a current of 7 A. Find its terminal voltage.",
     "energy_single_diode_voltage", {"I": 7, "IL": 8.2, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.75}, "V"),
    ("phone", "sdm power @ I=5A, IL 9 I0 2e-10 Rs .35 Rsh 320 nNsVth 1.85",
     "energy_single_diode_voltage", {"I": 5, "IL": 9, "I0": 2e-10, "Rs": 0.35, "Rsh": 320, "nNsVth": 1.85}, "P"),
    ("given_find", "Given: I = 2.5 A; IL = 4.0 A; I0 = 5e-10 A; Rs = 0.8 Ω; Rsh = 200 Ω; nNsVth = 1.4 V. Find: terminal voltage V.",
     "energy_single_diode_voltage", {"I": 2.5, "IL": 4.0, "I0": 5e-10, "Rs": 0.8, "Rsh": 200, "nNsVth": 1.4}, "V"),
    ("email", "Hi Marta,\nThe optimiser is forcing 9.0 A through a module with IL 9.6 A, I0 1.5e-10 A, Rs 0.28 ohm, Rsh 500 ohm and nNsVth 1.8 V. What voltage will it sit at?\nThanks, Per",
     "energy_single_diode_voltage", {"I": 9.0, "IL": 9.6, "I0": 1.5e-10, "Rs": 0.28, "Rsh": 500, "nNsVth": 1.8}, "V"),

    # ---- SLG fault
    ("textbook", "A bolted single line-to-ground fault occurs on phase a at a bus whose Thevenin sequence reactances are X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.05 pu. With a prefault voltage of 1.0 pu, find the fault current in phase a.",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05, "Vf": 1.0}, "Ia"),
    ("phone", "SLG fault zero seq current? X1=.2 X2=.2 X0=.3, Zf=j0.1 pu",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.3, "Xf": 0.1}, "I0"),
    ("given_find", "Given: phase-a-to-ground fault; X1 = 0.1 pu; X2 = 0.1 pu; X0 = 0.25 pu; Rf = 0.05 pu; Vf = 1.0 pu. Find: voltage magnitude of healthy phase b.",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.25, "Rf": 0.05, "Vf": 1.0}, "Vb"),
    ("email", "Hi Kai,\nfor the earthing study: single-phase-to-earth fault, X1 0.18, X2 0.2, X0 0.08 pu, prefault 1.05 pu, solid fault. What neutral (3I0) current in pu?\nBest, Mina",
     "energy_slg_fault", {"X1": 0.18, "X2": 0.2, "X0": 0.08, "Vf": 1.05}, "In"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, compute the solar declination on 15 April (n = 105).",
     "energy_solar_declination", {"n": 105, "method": "cooper"}, "declination_deg"),
    ("phone", "declination in rad, doy 355, spencer",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 80; Spencer series. Find: δ in degrees.",
     "energy_solar_declination", {"n": 80, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Beth, what's the sun's declination on 15 August (day 227)? Cooper's formula is fine. Thanks, Adam",
     "energy_solar_declination", {"n": 227, "method": "cooper"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle at 10:30 local standard time on day 80 in Madrid (latitude 40.4° N, longitude 3.7° W), whose standard time zone is UTC+1.",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 80, "clock": 10.5, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth? 51.5N 0.1W doy172 14:00 UTC+0",
     "energy_solar_position", {"latitude": 51.5, "longitude": -0.1, "n": 172, "clock": 14, "utc_offset": 0}, "azimuth_deg"),
    ("given_find", "Given: latitude 33.9° S; longitude 151.2° E; day 355; clock 09:15 local standard time; UTC+10. Find: solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 151.2, "n": 355, "clock": 9.25, "utc_offset": 10}, "zenith_deg"),
    ("email", "Hi Leon,\nfor the Phoenix tracker log (33.45° N, 112.07° W, MST = UTC−7, no DST), what's the hour angle at 15:45 on day 200?\nCheers, Mae",
     "energy_solar_position", {"latitude": 33.45, "longitude": -112.07, "n": 200, "clock": 15.75, "utc_offset": -7}, "hour_angle_deg"),

    # ---- solar time / hour angle
    ("textbook", "Determine the hour angle at 11:00 local standard time on day 45 at Chicago (longitude 87.6° W), time zone UTC−6.",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 11, "longitude": -87.6, "utc_offset": -6}, "hour_angle_deg"),
    ("phone", "apparent solar time @16:20 clock, 77.2E, IST +5.5, doy 300",
     "energy_solar_time_hour_angle", {"n": 300, "clock": 16 + 20 / 60, "longitude": 77.2, "utc_offset": 5.5}, "solar_time_h"),
    ("given_find", "Given: n = 250; clock time 12:00; longitude 13.4° E; time zone UTC+1. Find: equation of time E (minutes).",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 12, "longitude": 13.4, "utc_offset": 1}, "eot_min"),
    ("email", "Hi Jade,\nPerth site (115.86° E, AWST UTC+8): at 08:30 on 10 January (day 10), what's the hour angle?\nThanks, Cal",
     "energy_solar_time_hour_angle", {"n": 10, "clock": 8.5, "longitude": 115.86, "utc_offset": 8}, "hour_angle_deg"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack consists of 150 cells in series, each at an average voltage of 0.72 V, carrying 180 A. Find the electrical power output of the stack.",
     "energy_stack_electrical_power", {"I": 180, "N": 150, "V_cell": 0.72}, "P"),
    ("phone", "stack kW? 300 cells x 0.65V @ 400A",
     "energy_stack_electrical_power", {"I": 400, "N": 300, "V_cell": 0.65}, "P_kW"),
    ("given_find", "Given: electrolyser stack, 96 cells in series; 1.95 V per cell; 500 A. Find: stack voltage.",
     "energy_stack_electrical_power", {"I": 500, "N": 96, "V_cell": 1.95}, "V_stack"),
    ("email", "Hi Remy, the forklift stack has 60 cells at about 0.8 V each while drawing 120 A. What electrical power is that? Cheers, Tove",
     "energy_stack_electrical_power", {"I": 120, "N": 60, "V_cell": 0.8}, "P"),

    # ---- sun angles
    ("textbook", "At a latitude of 35° N, the solar declination is −10° and the hour angle is −45°. Calculate the solar elevation angle.",
     "energy_sun_angles", {"latitude": 35, "declination": -10, "hour_angle": -45}, "elevation_deg"),
    ("phone", "zenith angle? lat 52N, decl 23.45, ω=0",
     "energy_sun_angles", {"latitude": 52, "declination": 23.45, "hour_angle": 0}, "zenith_deg"),
    ("given_find", "Given: φ = 28°; δ = 15°; ω = +60° (afternoon). Find: solar azimuth measured clockwise from north.",
     "energy_sun_angles", {"latitude": 28, "declination": 15, "hour_angle": 60}, "azimuth_deg"),
    ("email", "Hi Lucía,\nfor the Pretoria-ish site at 25° S, with declination −20° and an hour angle of −30° (mid-morning), what solar azimuth (clockwise from north) do we get?\nBest, Henk",
     "energy_sun_angles", {"latitude": -25, "declination": -20, "hour_angle": -30}, "azimuth_deg"),

    # ---- sunrise / sunset
    ("textbook", "Calculate the day length in Paris (48.85° N, 2.35° E, standard time UTC+1) on day 172.",
     "energy_sunrise_sunset", {"latitude": 48.85, "longitude": 2.35, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("phone", "sunset time nyc 40.7N 74.0W doy355 utc-5?",
     "energy_sunrise_sunset", {"latitude": 40.7, "longitude": -74.0, "n": 355, "utc_offset": -5}, "sunset_h"),
    ("given_find", "Given: latitude 59.9° N; longitude 10.75° E; n = 80; time zone UTC+1. Find: sunrise (local clock time, decimal hours).",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 80, "utc_offset": 1}, "sunrise_h"),
    ("email", "Hi Kenji,\nfor the Tokyo roof (35.7° N, 139.7° E, JST UTC+9) on day 45, at what clock time is solar noon?\nThanks, Ruby",
     "energy_sunrise_sunset", {"latitude": 35.7, "longitude": 139.7, "n": 45, "utc_offset": 9}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "A two-bus network has a generator at bus 1 with reactance 0.15 pu to the reference, a generator at bus 2 with reactance 0.2 pu to the reference, and a line of 0.1 pu between buses 1 and 2. A bolted three-phase fault occurs at bus 2 with 1.0 pu prefault voltage. Find the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-2 0.2, 1-2 0.1", "fault_bus": 2, "Vf": 1.0}, "If"),
    ("phone", "3ph fault @bus3 in amps? branches 0-1 .1, 1-2 .2, 2-3 .15, 0-3 .4 pu; base 100MVA 33kV",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 2-3 0.15, 0-3 0.4", "fault_bus": 3, "S_base": 100e6, "V_base": 33e3}, "If_A"),
    ("given_find", "Given: branches (pu reactance) 0-1 0.25, 0-2 0.25, 1-2 0.1, 1-3 0.2, 2-3 0.2; fault at bus 3; Vf = 1.05 pu. Find: Thevenin reactance at the faulted bus.",
     "energy_symmetrical_fault", {"network": "0-1 0.25, 0-2 0.25, 1-2 0.1, 1-3 0.2, 2-3 0.2", "fault_bus": 3, "Vf": 1.05}, "X_th"),
    ("email", "Hi Wim,\nnetwork: source 0-1 at 0.2 pu, line 1-2 at 0.3 pu, and a second infeed 0-2 at 0.5 pu. A three-phase fault at bus 2 through 0.05 pu reactance — what does the voltage at bus 1 drop to during the fault?\nCheers, Ayla",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.3, 0-2 0.5", "fault_bus": 2, "Xf": 0.05}, "V", 0),

    # ---- synchronous generator
    ("textbook", "An 11 kV, star-connected, cylindrical-rotor synchronous generator has a synchronous reactance of 12 Ω per phase and negligible armature resistance. It delivers 500 A at 0.8 power factor lagging. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 500, "pf": 0.8, "Xs": 12, "Ra": 0, "pf_type": "lagging"}, "E_line"),
    ("phone", "sync gen power angle? 6.6kV Y, 300A pf .9 leading, Xs 8ohm Ra .5ohm",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 300, "pf": 0.9, "Xs": 8, "Ra": 0.5, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: V_L = 400 V (star); I_L = 60 A; pf = 0.85 lagging; Xs = 2.5 Ω; Ra = 0.15 Ω. Find: voltage regulation in percent.",
     "energy_synchronous_generator", {"VL": 400, "IL": 60, "pf": 0.85, "Xs": 2.5, "Ra": 0.15, "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hi Otto,\nunit 2 is at 13.8 kV terminal, 2 kA, unity power factor. Xs is 2.0 ohm and Ra 0.05 ohm per phase. What's the internal EMF per phase?\nRegards, Sina",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 2000, "pf": 1.0, "Xs": 2.0, "Ra": 0.05}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Determine the synchronous speed of a 6-pole induction motor supplied at 60 Hz.",
     "energy_synchronous_speed", {"f": 60, "poles": 6}, "n_sync_rpm"),
    ("phone", "4p 50Hz motor slip 3.5%, rotor rpm?",
     "energy_synchronous_speed", {"f": 50, "poles": 4, "s": 0.035}, "n_rotor_rpm"),
    ("given_find", "Given: f = 50 Hz; 8 poles. Find: synchronous angular speed in rad/s.",
     "energy_synchronous_speed", {"f": 50, "poles": 8}, "omega_sync"),
    ("email", "Hi Gina, the 4-pole conveyor motor on 60 Hz runs at 2.5 % slip. What's the frequency of the rotor currents? Thanks, Moe",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "s": 0.025}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced delta-connected load draws a line current of 30 A from a 415 V three-phase supply at a power factor of 0.85 lagging. Find the total real power.",
     "energy_three_phase_power", {"VL": 415, "IL": 30, "pf": 0.85, "connection": "delta", "pf_type": "lagging"}, "P"),
    ("phone", "Q (kvar)? 400V 100A pf .8 lag, star load",
     "energy_three_phase_power", {"VL": 400, "IL": 100, "pf": 0.8, "connection": "star", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: delta-connected balanced load; V_L = 690 V; I_L = 120 A; pf = 0.9 lagging. Find: current in each phase of the load.",
     "energy_three_phase_power", {"VL": 690, "IL": 120, "pf": 0.9, "connection": "delta", "pf_type": "lagging"}, "I_phase"),
    ("email", "Hi Nico,\nThe capacitor-heavy plant on the 11 kV wye-connected supply draws 200 A per line at 0.95 leading. What's the apparent power in kVA?\nBest, Ria",
     "energy_three_phase_power", {"VL": 11e3, "IL": 200, "pf": 0.95, "connection": "star", "pf_type": "leading"}, "S"),

    # ---- transformer loading
    ("textbook", "A 1000 kVA, 20/0.4 kV distribution transformer has short-circuit voltage 6 %, resistive part 1.05 %, no-load loss 1.7 kW and no-load current 0.4 %. With rated voltage on the HV side, it supplies a load of 800 kW and 350 kvar. Find the LV terminal voltage.",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.0105, "P0": 1700, "i0": 0.004, "P": 800e3, "Q": 350e3}, "V_lv_actual"),
    ("phone", "trafo loading %? 630kVA 11/0.42kV uk 4% ukr 1.1% P0 1.2kW i0 .5%, load 500kW 200kvar",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 11e3, "V_lv": 420, "vk": 0.04, "vkr": 0.011, "P0": 1200, "i0": 0.005, "P": 500e3, "Q": 200e3}, "loading_pct"),
    ("given_find", "Given: S_n = 2500 kVA; 33/0.69 kV; vk = 6.5 %; vkr = 0.9 %; P0 = 2.9 kW; i0 = 0.3 %; load P = 2 MW, Q = 0.8 Mvar. Find: total real power loss in the transformer.",
     "energy_transformer_loading", {"sn": 2500e3, "V_hv": 33e3, "V_lv": 690, "vk": 0.065, "vkr": 0.009, "P0": 2900, "i0": 0.003, "P": 2e6, "Q": 0.8e6}, "P_loss"),
    ("email", "Hi Bram,\nThe 400 kVA, 10/0.4 kV unit at the school (uk 4 %, ukr 1.2 %, P0 0.93 kW, i0 1 %) carries 300 kW and 100 kvar. What efficiency is it running at?\nCheers, Dina",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.012, "P0": 930, "i0": 0.01, "P": 300e3, "Q": 100e3}, "efficiency_pct"),

    # ---- transformer max efficiency
    ("textbook", "A 500 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 5 kW. Find its maximum efficiency when supplying a load at 0.9 power factor.",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1200, "P_cu_fl": 5000, "pf": 0.9}, "efficiency_max_pct"),
    ("phone", "trafo max eff at what kVA? 250kVA, Pfe 700W, Pcu fl 2.8kW, pf .85",
     "energy_transformer_max_efficiency", {"S": 250e3, "P_core": 700, "P_cu_fl": 2800, "pf": 0.85}, "S_at_max"),
    ("given_find", "Given: S = 2 MVA; P_core = 3.5 kW; P_cu,FL = 18 kW; pf = 0.8. Find: fraction of full load at which efficiency peaks.",
     "energy_transformer_max_efficiency", {"S": 2e6, "P_core": 3500, "P_cu_fl": 18000, "pf": 0.8}, "load_fraction"),
    ("email", "Hi Ugo,\nthe 1 MVA unit has 1.8 kW core loss and 10.5 kW copper loss at full load. What's its full-load efficiency at 0.8 pf?\nThanks, Sol",
     "energy_transformer_max_efficiency", {"S": 1e6, "P_core": 1800, "P_cu_fl": 10500, "pf": 0.8}, "efficiency_full_load_pct"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V single-phase transformer has, referred to the primary, Req = 1.5 Ω, Xeq = 2.5 Ω, Rc = 60 kΩ and Xm = 10 kΩ. It supplies rated load at 0.8 power factor lagging. Find the voltage regulation.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.5, "Xeq": 2.5, "Rc": 60e3, "Xm": 10e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "trafo eff @ 75% load pf .9 lag; 100kVA 11kV/415V, Req 15ohm Xeq 40ohm (HV side), Rc 200k Xm 50k",
     "energy_transformer_performance", {"S": 100e3, "V1": 11e3, "V2": 415, "Req": 15, "Xeq": 40, "Rc": 200e3, "Xm": 50e3, "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: 20 kVA, 8000/240 V; Req = 32 Ω, Xeq = 45 Ω, Rc = 159 kΩ, Xm = 38.4 kΩ (primary side); full load at 0.8 pf leading. Find: primary voltage required for rated secondary voltage.",
     "energy_transformer_performance", {"S": 20e3, "V1": 8000, "V2": 240, "Req": 32, "Xeq": 45, "Rc": 159e3, "Xm": 38.4e3, "load": 1.0, "pf": 0.8, "pf_type": "leading"}, "V1_required"),
    ("email", "Hi Vera,\nThe 200 kVA, 6600/400 V transformer (Req 2.2 ohm, Xeq 9 ohm, Rc 90 kohm, Xm 25 kohm, all on the 6.6 kV side) runs at half load, 0.95 lagging. What's the copper loss then?\nCheers, Ole",
     "energy_transformer_performance", {"S": 200e3, "V1": 6600, "V2": 400, "Req": 2.2, "Xeq": 9, "Rc": 90e3, "Xm": 25e3, "load": 0.5, "pf": 0.95, "pf_type": "lagging"}, "P_cu"),

    # ---- transformer tests
    ("textbook", "Open-circuit test on a transformer: 240 V, 2.5 A, 120 W. Short-circuit test: 60 V, 20 A, 400 W. Determine the equivalent leakage reactance.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 2.5, "Poc": 120, "Vsc": 60, "Isc": 20, "Psc": 400}, "Xeq"),
    ("phone", "OC test 400V 1.2A 90W, SC test 18V 25A 210W -> Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 1.2, "Poc": 90, "Vsc": 18, "Isc": 25, "Psc": 210}, "Rc"),
    ("given_find", "Given: OC test V = 2300 V, I = 0.21 A, P = 50 W; SC test V = 47 V, I = 6 A, P = 160 W. Find: magnetising reactance Xm.",
     "energy_transformer_tests", {"Voc": 2300, "Ioc": 0.21, "Poc": 50, "Vsc": 47, "Isc": 6, "Psc": 160}, "Xm"),
    ("email", "Hi Rob,\nTest sheet from the workshop: open circuit 415 V / 3 A / 300 W, short circuit 25 V / 40 A / 650 W. What's the magnitude of the equivalent series impedance?\nThanks, Fay",
     "energy_transformer_tests", {"Voc": 415, "Ioc": 3, "Poc": 300, "Vsc": 25, "Isc": 40, "Psc": 650}, "Zeq"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a constant-power load of 10 MW and 5 Mvar through a line of resistance 2 Ω and reactance 6 Ω per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 2, "X": 6, "P": 10e6, "Q": 5e6}, "Vr"),
    ("phone", "volt drop %? 11kV source, line .5+j1.2 ohm, load 3MW 1Mvar",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.5, "X": 1.2, "P": 3e6, "Q": 1e6}, "voltage_drop_pct"),
    ("given_find", "Given: Vs = 132 kV; R = 10 Ω; X = 40 Ω; load P = 80 MW, Q = −20 Mvar (capacitive). Find: line current.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 10, "X": 40, "P": 80e6, "Q": -20e6}, "I"),
    ("email", "Hi Ines,\nThe 66 kV radial to the mine is 4 + j15 ohm per phase and the load is 30 MW plus 12 Mvar. How many MW are lost in the line?\nCheers, Carl",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 4, "X": 15, "P": 30e6, "Q": 12e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A turbine has the power curve 4 m/s – 0 kW, 6 m/s – 250 kW, 9 m/s – 1000 kW, 13 m/s – 2300 kW, 25 m/s – 2300 kW. The site wind follows a Weibull distribution with k = 2.1 and c = 7.5 m/s. Estimate the annual energy production.",
     "energy_weibull_aep", {"speeds": [4, 6, 9, 13, 25], "powers": [0, 250, 1000, 2300, 2300], "k": 2.1, "c": 7.5}, "AEP_MWh"),
    ("phone", "capacity factor? weibull k2 c8.5m/s, PC 3:0 7:600 11:1800 25:1800 kW",
     "energy_weibull_aep", {"speeds": [3, 7, 11, 25], "powers": [0, 600, 1800, 1800], "k": 2, "c": 8.5}, "capacity_factor"),
    ("given_find", "Given: power curve (m/s : kW) 3:0, 5:90, 8:500, 11:1200, 14:1500, 25:1500; Weibull k = 1.8, c = 6.5 m/s. Find: mean turbine output in kW.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 90, 500, 1200, 1500, 1500], "k": 1.8, "c": 6.5}, "mean_power_kW"),
    ("email", "Hi Yusuf,\nFor the Q1 budget (2,160 hours) at the coastal site: Weibull k = 2.4, c = 9 m/s, and the 3 MW curve is 3 m/s 0, 6 m/s 400, 10 m/s 2000, 13 m/s 3000, 25 m/s 3000 kW. How many MWh should we expect over the quarter?\nThanks, Lea",
     "energy_weibull_aep", {"speeds": [3, 6, 10, 13, 25], "powers": [0, 400, 2000, 3000, 3000], "k": 2.4, "c": 9, "hours": 2160}, "AEP_MWh"),

    # ---- Weibull wind
    ("textbook", "Wind speeds at a site follow a Weibull distribution with shape factor k = 2 and scale factor c = 7 m/s. Taking the air density as 1.225 kg/m³, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 7, "rho": 1.225}, "power_density"),
    ("phone", "weibull k=2.3 c=9m/s mean speed? rho 1.2",
     "energy_weibull_wind", {"k": 2.3, "c": 9, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 1.9; c = 6.8 m/s; ρ = 1.18 kg/m³. Find: the wind speed carrying the maximum energy.",
     "energy_weibull_wind", {"k": 1.9, "c": 6.8, "rho": 1.18}, "v_max_energy"),
    ("email", "Hi Rhea,\noffshore fit came out at k = 2.8, c = 10 m/s (air ~1.1 kg/m3). What's the most probable wind speed?\nCheers, Jon",
     "energy_weibull_wind", {"k": 2.8, "c": 10, "rho": 1.1}, "v_most_probable"),

    # ---- wind power
    ("textbook", "Calculate the power in the wind passing through the swept area of a rotor 90 m in diameter when the wind speed is 11 m/s and the air density is 1.225 kg/m³.",
     "energy_wind_power", {"rho": 1.225, "D": 90, "v": 11}, "P_wind"),
    ("phone", "wind power density W/m2 @ 6.5m/s rho 1.2, D 50m",
     "energy_wind_power", {"rho": 1.2, "D": 50, "v": 6.5}, "power_density"),
    ("given_find", "Given: ρ = 1.19 kg/m³; D = 120 m; v = 9 m/s; Cp = 0.42. Find: rotor power at that power coefficient.",
     "energy_wind_power", {"rho": 1.19, "D": 120, "v": 9, "cp": 0.42}, "P"),
    ("email", "Hi Ida,\nfor the 150 m rotor at 8 m/s (air 1.21 kg/m3), what's the theoretical ceiling on power — the Betz limit?\nThanks, Axel",
     "energy_wind_power", {"rho": 1.21, "D": 150, "v": 8}, "P_betz"),

    # ---- log-law shear
    ("textbook", "A wind speed of 6 m/s is measured at 10 m over terrain with a roughness length of 0.03 m. Using the logarithmic wind profile, estimate the wind speed at 100 m.",
     "energy_wind_shear_log", {"v1": 6, "h1": 10, "h2": 100, "z0": 0.03}, "v2"),
    ("phone", "log law 4.5m/s @20m -> 120m? z0 .25m, trees 10m tall",
     "energy_wind_shear_log", {"v1": 4.5, "h1": 20, "h2": 120, "z0": 0.25, "d": 10}, "v2"),
    ("given_find", "Given: v1 = 7.2 m/s at h1 = 40 m; target h2 = 140 m; open sea z0 = 0.0002 m. Find: v2 (log profile).",
     "energy_wind_shear_log", {"v1": 7.2, "h1": 40, "h2": 140, "z0": 0.0002}, "v2"),
    ("email", "Hi Rosa,\nthe mast at the forest edge reads 5.5 m/s at 30 m. Roughness length about 0.5 m and the trees are roughly 15 m tall. Using the log law with displacement, what would we see at 80 m?\nBest, Igor",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 30, "h2": 80, "z0": 0.5, "d": 15}, "v2"),

    # ---- power-law shear
    ("textbook", "Using the one-seventh power law, extrapolate a wind speed of 5 m/s measured at 10 m to a hub height of 80 m.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 80, "alpha": 1 / 7}, "v2"),
    ("phone", "power law α=.2, 6.1m/s@30m -> 105m?",
     "energy_wind_shear_power_law", {"v1": 6.1, "h1": 30, "h2": 105, "alpha": 0.2}, "v2"),
    ("given_find", "Given: v1 = 8 m/s at 50 m; h2 = 150 m; shear exponent 0.11. Find: wind speed at 150 m.",
     "energy_wind_shear_power_law", {"v1": 8, "h1": 50, "h2": 150, "alpha": 0.11}, "v2"),
    ("email", "Hi Sasha,\nthe airport anemometer at 10 m says 18 km/h. With a shear exponent of 0.25, what speed should the 60 m hub see (m/s is fine)?\nCheers, Nora",
     "energy_wind_shear_power_law", {"v1": 5.0, "h1": 10, "h2": 60, "alpha": 0.25}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "An actuator-disc rotor of diameter 70 m operates in a 9 m/s wind with air density 1.225 kg/m³ and an axial induction factor of 0.6. Find the power coefficient.",
     "out of range: axial induction factor must be below 0.5"),
    ("textbook", "Using the Kasten and Young formula, find the relative air mass when the solar zenith angle is 97°.",
     "impossible: sun below the horizon (zenith >= 90)"),
    ("textbook", "A 48 V, 5 kWh battery is to be made from 3.2 V lithium iron phosphate cells. How many cells are required?",
     "missing: cell capacity"),
    ("textbook", "Two units with cost curves 100 + 20P + 0.05P² (20–200 MW) and 120 + 18P + 0.07P² (20–150 MW) must supply a demand of 500 MW. Find the economic dispatch.",
     "infeasible: demand exceeds the sum of unit maximum outputs"),
    ("textbook", "A 400 V, 50 Hz, 4-pole star-connected induction motor with R1 = 0.3 Ω, X1 = 0.9 Ω, R2' = 0.25 Ω, X2' = 0.9 Ω and Xm = 30 Ω is plugged at a slip of 1.8. Find the braking torque.",
     "out of range: slip above 1 (plugging) not modelled"),
    ("textbook", "A 0.15 m³ vessel holds methane at 250 bar and 15 °C. Using a real-gas equation of state, find the mass of methane stored.",
     "different gas: the tank model is for hydrogen only"),
    ("textbook", "In the open-circuit test a transformer takes 1 A at 100 V and 150 W; the short-circuit test gives 10 A at 50 V and 300 W. Find the magnetising reactance.",
     "impossible: open-circuit power exceeds V*I"),
    ("textbook", "A 33 kV short line with R = 5 Ω and X = 12 Ω per phase delivers 8 MW at a power factor of 1.2 lagging. Find the sending-end voltage.",
     "impossible: power factor above 1"),
    ("textbook", "Using the Deaves–Harris equilibrium boundary-layer model, extrapolate a 6 m/s wind speed at 10 m to 150 m over terrain with z0 = 0.05 m.",
     "method not offered: only log law and power law"),
    ("textbook", "Using Bourges' formula, compute the solar declination on day 105 of the year.",
     "method not offered: only Cooper and Spencer declination"),
    ("textbook", "Wind speeds at a site follow a Weibull distribution with k = 7 and c = 8 m/s. With air density 1.225 kg/m³, find the mean wind power density.",
     "out of range: Weibull shape factor above 5"),
    ("textbook", "A generator with H = 4 s runs at Pm = 0.9 pu; Pmax is 2.0 pu before, 0.5 pu during and 1.6 pu after the fault. Using step-by-step numerical integration of the swing equation with a 0.05 s step, find the rotor angle at t = 0.3 s if the fault is cleared at 0.15 s.",
     "capability absent: point-by-point swing-curve integration"),
    ("textbook", "A solid-oxide fuel-cell stack of 50 cells at 0.8 V and 100 A is fuelled with methane by internal reforming. Find the methane consumption rate.",
     "different fuel/technology: model covers hydrogen fuel cells only"),
    ("textbook", "A bifacial module with a bifaciality of 0.7 is mounted 1 m above ground with albedo 0.3. Find the rear-side irradiance gain for 800 W/m² front irradiance.",
     "capability absent: bifacial rear-side irradiance"),
    ("textbook", "A 400 kV line uses conductors of 16 mm radius in a 4-bundle with 45 cm spacing at a flat phase spacing of 12 m. Find the corona loss per km in fair weather.",
     "capability absent: corona loss"),

    # ---- phone
    ("phone", "wind power thru 80m rotor rho 1.225?", "missing: wind speed"),
    ("phone", "sunrise time 51.5N doy 172?", "missing: longitude and time zone"),
    ("phone", "3ph fault current at bus 2, Vf 1pu?", "missing: network reactances"),
    ("phone", "h2 tank mass 700bar 15C?", "missing: tank volume"),
    ("phone", "LCOE 5MW solar farm capex 4M opex 60k/yr?", "capability absent: levelised cost of energy"),
    ("phone", "pvwatts dc 5kW G 800 Tcell 45C gamma +5%/K", "impossible: temperature coefficient +5 %/K out of range"),
    ("phone", "noct cell temp 45C noct, 800w/m2, amb -300C", "impossible: temperature below absolute zero"),
    ("phone", "sync speed 50Hz 5 poles?", "impossible: odd number of poles"),
    ("phone", "peukert runtime at 10A? only test 5A->20h", "missing: needs at least two tests"),
    ("phone", "battery SOH from impedance?", "too vague / capability absent"),
    ("phone", "IM torque 400V 50Hz 4p star R1 .3 X1 .9 R2 .25 X2 .9 Xm 30", "missing: slip"),
    ("phone", "ammonia isentropic compression 10->30bar 300K work?", "different gas: compression models are for hydrogen"),
    ("phone", "THD 6-pulse rectifier 400V 100A?", "capability absent: harmonic distortion"),
    ("phone", "bird clear sky ghi zen 30 aod .1", "method not offered: Bird clear-sky model"),
    ("phone", "declination doy 400 cooper", "impossible: day of year above 366"),

    # ---- given_find
    ("given_find", "Given: ρ = 1.225 kg/m³; D = 100 m; v = 10 m/s; power coefficient Cp = 0.7. Find: rotor shaft power.",
     "impossible: Cp above the Betz limit 16/27"),
    ("given_find", "Given: open-circuit test 240 V, 2.5 A, 120 W; short-circuit test 60 V, 20 A. Find: equivalent leakage reactance Xeq.",
     "missing: short-circuit test power"),
    ("given_find", "Given: V1 = V2 = 100 kV; X = 50 Ω; P = 300 MW. Find: power angle δ.",
     "impossible: P exceeds the steady-state limit V1 V2/X = 200 MW"),
    ("given_find", "Given: latitude 75° N; longitude 15° E; n = 172; UTC+1. Find: sunrise time.",
     "impossible: polar day, the sun does not set"),
    ("given_find", "Given: Weibull k = 2; c = 8 m/s; hours 8760. Find: annual energy production of the turbine.",
     "missing: power curve"),
    ("given_find", "Given: two 1 MVA transformers in parallel, 11/0.42 kV and 11/0.40 kV, both 5 % impedance, on no load. Find: circulating current.",
     "capability absent: unequal ratios / circulating current"),
    ("given_find", "Given: IL = 9 A; I0 = 1e-10 A; Rs = 0.3 Ω; Rsh = -200 Ω; nNsVth = 1.8 V. Find: maximum power.",
     "impossible: negative shunt resistance"),
    ("given_find", "Given: helium; p1 = 1 bar; p2 = 200 bar; T = 300 K. Find: isothermal compression work per kg.",
     "different gas: model is for hydrogen"),
    ("given_find", "Given: lines 1-2 x = 0.1 pu, 3-4 x = 0.2 pu (no other lines); P2 = 0.5, P3 = -0.3, P4 = -0.2 pu; slack bus 1. Find: DC flow on line 3-4.",
     "impossible: disconnected network"),
    ("given_find", "Given: unit 1 cost 50 + 8P $/h (linear), 50–300 MW; unit 2 cost 40 + 9P $/h, 50–300 MW; demand 400 MW. Find: λ by equal incremental cost.",
     "out of model: quadratic coefficient c must be positive"),
    ("given_find", "Given: 3-core 240 mm² XLPE copper cable, buried at 0.8 m, soil 1.5 K·m/W, 20 °C. Find: continuous current rating.",
     "capability absent: cable ampacity"),
    ("given_find", "Given: 1 MVA, 11/0.4 kV transformer energised at voltage zero with 0.8 pu residual flux. Find: peak inrush current.",
     "capability absent: inrush current"),
    ("given_find", "Given: POA 900 W/m²; T_amb 30 °C; Ross coefficient k = 0.03 K·m²/W. Find: module temperature by the Ross model.",
     "method not offered: Ross model"),
    ("given_find", "Given: GHI = 300 W/m²; solar zenith 95°; day 172. Find: diffuse horizontal irradiance (Erbs).",
     "contradictory: sun below the horizon with positive GHI"),
    ("given_find", "Given: 400 V, 50 Hz, 4 poles, star; R2' = 0.25 Ω; X2' = 0.9 Ω; Xm = 30 Ω; slip 4 %. Find: induced torque.",
     "missing: stator resistance and reactance"),

    # ---- email
    ("email", "Hi Mark,\ncan you run the numbers on the new wind farm and tell me if it's worth it? Board meets Thursday.\nThanks, Sue",
     "too vague"),
    ("email", "Hi Abe,\nthe 500 kVA transformer has 1.2 kW core loss and feeds a 0.9 pf load. At what load does it hit maximum efficiency?\nCheers, Lou",
     "missing: full-load copper loss"),
    ("email", "Hi Nina,\nhow many cycles will our LFP pack last if we cycle it at 80 % depth of discharge at 35 °C every day?\nBest, Rob",
     "capability absent: cycle-life / degradation"),
    ("email", "Hi Eva,\ntwo 3 MW turbines, 120 m rotors, the second 5 diameters directly downwind of the first, Ct 0.8, 9 m/s wind. How much does the wake cut the second turbine's wind speed (Jensen model)?\nThanks, Leo",
     "capability absent: wake model"),
    ("email", "Hi Paulo,\nour chlor-alkali cell line runs 150 cells at 3.1 V and 15 kA. How many tonnes of chlorine per day do we make?\nRegards, Mei",
     "different technology: chlor-alkali electrolysis, not water electrolysis"),
    ("email", "Hi Andy,\nthe 400 V star load takes 50 A per line at a power factor of 1.3. What's the real power?\nCheers, Ann",
     "impossible: power factor above 1"),
    ("email", "Hi Bo,\nfor the 300 km 500 kV line (R 9 ohm, X 100 ohm per phase) delivering 800 MW at 0.95 lagging, what sending-end voltage do the exact long-line equations give? I don't have the shunt data yet.\nThanks, Kim",
     "missing: shunt susceptance"),
    ("email", "Hi Lia,\nplease give me the solar azimuth at 51.5 N, 0.1 W on day 172 at 14:00 UTC computed with the full NREL SPA algorithm to 0.0003 degree accuracy.\nThanks, Dev",
     "method not offered: NREL SPA"),
    ("email", "Hi Ken,\nwhat hydrogen output would our 100-cell electrolyser give at 0.9 V per cell and 2 kA? Faradaic 100 %.\nBest, Ola",
     "impossible: cell voltage below the reversible 1.23 V"),
    ("email", "Hi Tom,\nwhat's the pressure drop along our 12 km, 200 mm hydrogen pipeline carrying 1 kg/s at 50 bar inlet?\nCheers, Rui",
     "capability absent: pipeline pressure drop"),
    ("email", "Hi Sara,\ncould you work out the IDMT relay time-multiplier settings for the three feeders so they grade 0.3 s apart?\nThanks, Ben",
     "capability absent: protection coordination / too vague"),
    ("email", "Hi Ali,\nthe pack started at 90 % SOC and we drew 10, 20 and 15 A over three one-hour steps. What's the SOC now?\nCheers, Jo",
     "missing: battery capacity"),
    ("email", "Hi Gabe,\nhow many kg of compressed natural gas fit in our 0.5 m3 cylinder bank at 200 bar and 15 °C?\nThanks, Ivy",
     "different gas: natural gas, not hydrogen"),
    ("email", "Hi Dora,\nisotropic POA for a 30° south-facing array, sun zenith 30° and azimuth 180°, DNI 800, DHI 100, GHI 793 W/m2 — over fresh snow we measured an albedo of 1.4.\nThanks, Hal",
     "impossible: albedo above 1"),
    ("email", "Hi Jan,\nwe have 450 W modules with Voc 49.5 V and -0.27 %/K; the inverter max DC is 1500 V and site minimum is -15 °C. How many modules can go in one string?\nBest, Pim",
     "capability absent: string sizing"),
]
