"""Blind reader question set 37.

Written from the capability records in model.json only (names, methods,
assumptions, inputs with their meanings/kinds/choices/defaults, outputs),
without running the question reader on any of the texts below.

Registers:
  textbook   -- a worked-problem statement as in a course book or exam.
  phone      -- typed fast on a phone: clipped, abbreviations, symbols.
  given_find -- "Given: ...; ... Find: ..." style.
  email      -- a message to a colleague, with greeting/context/sign-off.
Inputs are stored in each input's own SI unit after converting what the
question states (kW -> W, kWh -> J, Ah -> C, bar/psi/kPa -> Pa, degC -> K for
temperature-kind inputs, rpm -> rad/s for angular-frequency inputs); angles
whose meaning says degrees stay in degrees; percentages become fractions
where the meaning says "fraction or %".
"""
import math

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "An ideal actuator disc of 90 m diameter operates in a 9 m/s free stream with an axial induction factor of 0.25. Taking air density as 1.22 kg/m^3, determine the power coefficient of the disc.",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.22, "D": 90, "v": 9}, "Cp"),
    ("phone", "actuator disc a=.2, D 60m, U=11 m/s, rho 1.18 -> thrust force on rotor?",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.18, "D": 60, "v": 11}, "T"),
    ("given_find", "Given: induction factor a = 0.3; free-stream velocity 8 m/s; disc diameter 120 m; air density 1.225 kg/m^3. Find: the far-wake wind speed.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.225, "D": 120, "v": 8}, "v_wake"),
    ("email", "Hi Priya, for the momentum-theory slide in Thursday's training I want a sanity number: rotor 100 m across, wind 10 m/s upstream, a = 0.28, density 1.2 kg/m3. What's the thrust coefficient Ct at that loading? Thanks, Marco",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.2, "D": 100, "v": 10}, "Ct"),

    # ---- air mass
    ("textbook", "Using the Kasten and Young (1989) formula, compute the relative optical air mass for a solar zenith angle of 72 degrees.",
     "energy_air_mass", {"zenith": 72, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "abs air mass? sun zenith 55deg, site pressure 85 kPa",
     "energy_air_mass", {"zenith": 55, "pressure": 85000}, "AM_absolute"),
    ("given_find", "Given: zenith angle z = 48 deg; air-mass model: simple (1/cos z). Find: relative air mass AM.",
     "energy_air_mass", {"zenith": 48, "model": "simple"}, "AM_relative"),
    ("email", "Morning Jonas, the Altiplano site sits at roughly 640 mbar station pressure. With the sun 65 degrees from the zenith, what absolute air mass do we get using the Gueymard 2003 air-mass model? Need it for the spectral runs. Cheers, Ana",
     "energy_air_mass", {"zenith": 65, "model": "gueymard2003", "pressure": 64000}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A collector is tilted 35 degrees from horizontal and faces due south (surface azimuth 180 degrees). The sun is at a zenith angle of 50 degrees and an azimuth of 140 degrees measured clockwise from north. Find the angle of incidence of beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 140}, "aoi_deg"),
    ("phone", "cos(aoi)? panel tilt 20 facing west az 270, sun zen 40 az 250",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 270, "zenith": 40, "azimuth": 250}, "cos_aoi"),
    ("given_find", "Given: surface slope 25 deg, surface azimuth 160 deg (clockwise from N); solar zenith 30 deg, solar azimuth 200 deg. Find: incidence angle theta.",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 160, "zenith": 30, "azimuth": 200}, "aoi_deg"),
    ("email", "Hi Lena, on the east-facing carport roof (10 deg pitch, azimuth 90) at 9 am the sun is at zenith 60 deg, azimuth 110 deg. What's the cosine of the angle of incidence? Want to check the IAM losses. Best, Tom",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 90, "zenith": 60, "azimuth": 110}, "cos_aoi"),

    # ---- battery pack sizing
    ("textbook", "A 400 V nominal electric-vehicle pack must store at least 60 kWh. It is built from 3.6 V, 5 Ah cylindrical cells. How many cells are required in total?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 60 * 3.6e6, "V_cell": 3.6, "Q_cell": 5 * 3600}, "N_cells"),
    ("phone", "48V pack 10kWh from 3.2V 100Ah LFP cells, how many parallel strings?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * 3.6e6, "V_cell": 3.2, "Q_cell": 100 * 3600}, "N_parallel"),
    ("given_find", "Given: target pack voltage 24 V; target energy 2.5 kWh; cell 3.7 V nominal, 3,400 mAh. Find: number of cells in series.",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 2.5 * 3.6e6, "V_cell": 3.7, "Q_cell": 3.4 * 3600}, "N_series"),
    ("email", "Hello Ravi, for the forklift retrofit we need a 80 V bus and at least 30 kWh. Using the 3.65 V 50 Ah NMC pouch cells, what pack energy in kWh do we actually end up with after rounding up the series/parallel counts? Deadline is Friday. Regards, Eva",
     "energy_battery_pack_sizing", {"V_target": 80, "E_target": 30 * 3.6e6, "V_cell": 3.65, "Q_cell": 50 * 3600}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is modelled by a first-order Thevenin circuit: OCV = 3.7 V (constant), R0 = 15 mOhm, R1 = 25 mOhm, C1 = 2000 F. A constant 20 A discharge current is applied. Determine the terminal voltage 30 s after the step.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.025, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1RC cell model OCV 3.65V R0 8mohm R1 12 mohm C1 3kF, 50A for 60s, heat generated?",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.008, "R1": 0.012, "C1": 3000, "I": 50, "t": 60}, "heat"),
    ("given_find", "Given: open-circuit voltage 3.3 V; ohmic resistance 5 mOhm; polarisation resistance 10 mOhm; polarisation capacitance 5000 F; current 30 A; elapsed time 2 min. Find: energy delivered in Wh.",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.005, "R1": 0.01, "C1": 5000, "I": 30, "t": 120}, "E_Wh"),
    ("email", "Hi Chen, using the fitted ECM for the new cell (OCV 4.0 V held flat, R0 0.012 ohm, R1 0.018 ohm, C1 1500 F), what will the voltage across the RC branch be 10 s into a 40 A pulse? Trying to match the HPPC trace. Thanks, Ola",
     "energy_battery_rc_discharge", {"OCV": 4.0, "R0": 0.012, "R1": 0.018, "C1": 1500, "I": 40, "t": 10}, "V_rc"),

    # ---- Faiman module temperature
    ("textbook", "Using the Faiman model with default heat-loss coefficients, estimate the module temperature in degrees Celsius for a plane-of-array irradiance of 900 W/m^2, ambient temperature 28 degC and wind speed 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": 28 + 273.15, "wind": 3}, "T_cell_C"),
    ("phone", "faiman Tmod in K? G=750, Tamb 15C, wind 1.5m/s, U0 30 U1 5",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": 15 + 273.15, "wind": 1.5, "u0": 30, "u1": 5}, "T_cell"),
    ("given_find", "Given: POA irradiance 1,050 W/m2; air temperature 35 degC; wind 0.5 m/s; Faiman u0 = 25 W/m2K, u1 = 6.84 W s/m3K. Find: module temperature (degC).",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": 35 + 273.15, "wind": 0.5, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("email", "Hi Dana, for the Seville yield check: irradiance on the modules about 820 W/m2, ambient 31 C, wind around 2 m/s. What module temperature does the Faiman model (standard coefficients) give? Cheers, Piet",
     "energy_cell_temperature_faiman", {"poa": 820, "T_air": 31 + 273.15, "wind": 2}, "T_cell_C"),

    # ---- NOCT cell temperature
    ("textbook", "A PV module has a NOCT of 46 degC. Estimate the cell temperature when the irradiance on the module is 950 W/m^2 and the ambient temperature is 30 degC.",
     "energy_cell_temperature_noct", {"poa": 950, "T_air": 30 + 273.15, "noct": 46 + 273.15}, "T_cell_C"),
    ("phone", "noct 44C, 600W/m2, amb 12C -> cell temp in kelvin?",
     "energy_cell_temperature_noct", {"poa": 600, "T_air": 12 + 273.15, "noct": 44 + 273.15}, "T_cell"),
    ("given_find", "Given: NOCT = 318 K; G = 1000 W/m^2; T_amb = 295 K. Find: cell temperature T_c in degC.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 295, "noct": 318}, "T_cell_C"),
    ("email", "Hey Sam, datasheet says NOCT 45 C for the glass-glass modules. On a 25 C afternoon with 700 W/m2 hitting the array, roughly what cell temperature should we expect with the simple NOCT method? Ta, Jo",
     "energy_cell_temperature_noct", {"poa": 700, "T_air": 25 + 273.15, "noct": 45 + 273.15}, "T_cell_C"),

    # ---- SAPM cell temperature
    ("textbook", "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, find the cell temperature for an irradiance of 1000 W/m^2, ambient 25 degC and a 10 m wind speed of 1 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 25 + 273.15, "wind": 1, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back of module temp? close mount glass/glass, 850 W/m2, 22C, wind 2 m/s",
     "energy_cell_temperature_sapm", {"poa": 850, "T_air": 22 + 273.15, "wind": 2, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: POA 900 W/m2; ambient 303.15 K; wind at 10 m 4 m/s; mounting: insulated back, glass/polymer. Find: cell temperature (K).",
     "energy_cell_temperature_sapm", {"poa": 900, "T_air": 303.15, "wind": 4, "mount": "insulated_back_glass_polymer"}, "T_cell"),
    ("email", "Hi Kofi, the BIPV facade uses glass/polymer modules on an open rack. At 650 W/m2, 18 degC air and 3 m/s wind (10 m mast), what back-of-module temperature does SAPM predict? Want to compare with the thermocouple. Best, Ines",
     "energy_cell_temperature_sapm", {"poa": 650, "T_air": 18 + 273.15, "wind": 3, "mount": "open_rack_glass_polymer"}, "T_module_C"),

    # ---- Haurwitz clear sky
    ("textbook", "Using the Haurwitz clear-sky model, compute the global horizontal irradiance when the apparent solar zenith angle is 40 degrees.",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("phone", "haurwitz ghi @ zenith 65 deg?",
     "energy_clear_sky_haurwitz", {"zenith": 65}, "ghi"),
    ("given_find", "Given: solar elevation 70 degrees (so zenith 20 degrees); cloudless sky. Find: clear-sky GHI by Haurwitz.",
     "energy_clear_sky_haurwitz", {"zenith": 20}, "ghi"),
    ("email", "Hi Mia, quick one for the QC script: what clear-sky global horizontal irradiance does Haurwitz give for a zenith angle of 55 degrees? Thanks, Leo",
     "energy_clear_sky_haurwitz", {"zenith": 55}, "ghi"),

    # ---- Ineichen clear sky
    ("textbook", "Using the Ineichen-Perez clear-sky model, determine the clear-sky global horizontal irradiance at a site 1200 m above sea level on day 100 of the year, for an apparent zenith angle of 35 degrees and a Linke turbidity of 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3.5, "altitude": 1200, "n": 100}, "ghi"),
    ("phone", "ineichen clear sky DNI? zen 25, TL 2.8, alt 300m, jun 21",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 2.8, "altitude": 300, "n": 172}, "dni"),
    ("given_find", "Given: zenith 50 deg; Linke turbidity factor 4; elevation 0.5 km; day of year 288. Find: clear-sky diffuse horizontal irradiance DHI.",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": 500, "n": 288}, "dhi"),
    ("email", "Dear Hugo, for the Denver-type site (altitude about 1600 m) on 1 August with the sun 30 degrees from zenith and TL around 3, what clear-sky GHI does Ineichen give? I'm setting the clipping threshold for the data filter. Kind regards, Nadia",
     "energy_clear_sky_ineichen", {"zenith": 30, "linke_turbidity": 3, "altitude": 1600, "n": 213}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 100 Ah battery starts at 80% state of charge. It is discharged at 20 A for one hour, then at 35 A for one hour, then charged at 15 A for one hour. Using coulomb counting with one-hour steps, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 100 * 3600, "currents": [20, 35, -15], "dt": 3600}, "SOC"),
    ("phone", "soc0 95%, cap 50Ah, currents 10,10,-5,20 A each 30 min -> lowest SOC?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 50 * 3600, "currents": [10, 10, -5, 20], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.6; capacity 2.5 Ah; step currents 1.0, -2.0, 0.5 A (positive = discharge); step length 15 min. Find: net charge delivered in Ah.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 2.5 * 3600, "currents": [1.0, -2.0, 0.5], "dt": 900}, "charge_out_Ah"),
    ("email", "Hi Farah, the BMS log for the scooter pack (20 Ah) shows it started at 70% and then drew -4 A (charging), 6 A, 12 A in three 10-minute blocks. What's the highest SOC it reached along the way? Thx, Nils",
     "energy_coulomb_counting", {"SOC0": 0.7, "Q": 20 * 3600, "currents": [-4, 6, 12], "dt": 600}, "SOC_max"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu to an infinite bus. The maximum power transfer is 1.8 pu before the fault, 0.4 pu during the fault and 1.5 pu after the fault is cleared. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 1.8, "Pmax_fault": 0.4, "Pmax_post": 1.5}, "delta_cr_deg"),
    ("phone", "equal area: Pm 1.0pu, Pmax pre 2.2, fault at terminals (0), post 2.2, H=5s, 50Hz -> critical clearing time?",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": 5, "f": 50}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax before fault 2.0 pu; Pmax during fault 0.5 pu; Pmax after clearing 1.6 pu. Find: the initial rotor angle delta0.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.0, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta0_deg"),
    ("email", "Hi Bruno, for the stability appendix: machine at 1.1 pu mechanical power, transfer limits 2.5 pu pre-fault, 0.6 pu during the fault and 1.9 pu post-fault. What is delta_max, the largest swing angle before it loses synchronism? Regards, Keiko",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.6, "Pmax_post": 1.9}, "delta_max_deg"),

    # ---- DC power flow
    ("textbook", "A three-bus network has lines 1-2 (x = 0.1 pu), 2-3 (x = 0.2 pu) and 1-3 (x = 0.25 pu). Bus 1 is the slack. Bus 2 injects 0.5 pu and bus 3 draws a load of 1.2 pu. Using a DC power flow, find the slack bus injection.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.2, 1-3 0.25", "P": [0.5, -1.2]}, "P_slack"),
    ("phone", "dc load flow lines 1-2 x0.05, 2-3 x0.1, 1-3 x0.1; P2=-0.8 P3=-0.6 pu. flow on line 1-3?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.1", "P": [-0.8, -0.6]}, "flows", 2),
    ("given_find", "Given: branches 1-2 with x = 0.2 pu and 2-3 with x = 0.1 pu (radial); net injections P2 = 0.3 pu, P3 = -1.0 pu; bus 1 slack. Find: voltage angle at bus 3 (degrees).",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.1", "P": [0.3, -1.0]}, "theta_deg", 2),
    ("email", "Hi Anouk, for the four-bus teaching case (lines 1-2 0.1, 1-3 0.2, 2-4 0.15, 3-4 0.1 pu reactance; injections bus2 +0.4, bus3 -0.7, bus4 -0.9 pu; bus 1 slack), what does the DC approximation give for the flow on line 2-4? Thanks, Per",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-4 0.15, 3-4 0.1", "P": [0.4, -0.7, -0.9]}, "flows", 2),

    # ---- De Soto parameters
    ("textbook", "A module's single-diode parameters at reference conditions are IL_ref = 8.5 A, I0_ref = 2e-10 A, a_ref = 1.8 V, Rsh_ref = 350 ohm and Rs = 0.35 ohm, with alpha_sc = 0.0045 A/K. Using the De Soto model, find the photocurrent at 700 W/m^2 and a cell temperature of 50 degC.",
     "energy_desoto_parameters", {"G": 700, "T_cell": 50 + 273.15, "alpha_sc": 0.0045, "a_ref": 1.8, "IL_ref": 8.5, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "IL"),
    ("phone", "de soto I0 at 900W/m2 Tc 60C? IL_ref 9.2A I0_ref 1e-10 a_ref 1.95V Rsh 500ohm Rs .25 alpha_sc 0.004 A/K",
     "energy_desoto_parameters", {"G": 900, "T_cell": 60 + 273.15, "alpha_sc": 0.004, "a_ref": 1.95, "IL_ref": 9.2, "I0_ref": 1e-10, "Rsh_ref": 500, "Rs": 0.25}, "I0"),
    ("given_find", "Given: G = 400 W/m2; T_cell = 30 degC; alpha_sc = 0.003 A/K; a_ref = 1.7 V; IL_ref = 6 A; I0_ref = 5e-11 A; Rsh_ref = 600 ohm; Rs = 0.4 ohm. Find: shunt resistance at operating conditions.",
     "energy_desoto_parameters", {"G": 400, "T_cell": 30 + 273.15, "alpha_sc": 0.003, "a_ref": 1.7, "IL_ref": 6, "I0_ref": 5e-11, "Rsh_ref": 600, "Rs": 0.4}, "Rsh"),
    ("email", "Hi Yusuf, from the CEC fit for the 60-cell module (IL_ref 9.8 A, I0_ref 3e-10 A, a_ref 1.6 V, Rsh_ref 300 ohm, Rs 0.28 ohm, alpha_sc 0.005 A/K), what's the modified ideality factor nNsVth at 1000 W/m2 and 65 C cells? Cheers, Greta",
     "energy_desoto_parameters", {"G": 1000, "T_cell": 65 + 273.15, "alpha_sc": 0.005, "a_ref": 1.6, "IL_ref": 9.8, "I0_ref": 3e-10, "Rsh_ref": 300, "Rs": 0.28}, "nNsVth"),

    # ---- DISC DNI
    ("textbook", "Using the DISC model, estimate the direct normal irradiance on day 172 when the measured global horizontal irradiance is 750 W/m^2 and the solar zenith angle is 28 degrees.",
     "energy_disc_dni", {"ghi": 750, "zenith": 28, "n": 172}, "dni"),
    ("phone", "disc model kt? ghi 420 W/m2 zenith 60 day 30",
     "energy_disc_dni", {"ghi": 420, "zenith": 60, "n": 30}, "kt"),
    ("given_find", "Given: GHI = 600 W/m2; zenith = 45 deg; day of year = 258; site pressure = 90 kPa. Find: DNI (DISC).",
     "energy_disc_dni", {"ghi": 600, "zenith": 45, "n": 258, "pressure": 90000}, "dni"),
    ("email", "Hi Oscar, running DISC on the mountain station data: GHI 510 W/m2, zenith 52 deg, 15 April, pressure about 800 hPa. What air mass does the model use internally? Want to compare with our own calc. Best, Elin",
     "energy_disc_dni", {"ghi": 510, "zenith": 52, "n": 105, "pressure": 80000}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "A double line-to-ground fault occurs at a bus whose Thevenin sequence reactances are X1 = 0.2 pu, X2 = 0.15 pu and X0 = 0.1 pu. The prefault voltage is 1.0 pu and the fault is solid. Find the magnitude of the phase b fault current.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.15, "X0": 0.1}, "Ib"),
    ("phone", "LLG fault X1 .12 X2 .12 X0 .3 pu, earth current 3I0?",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.3}, "In"),
    ("given_find", "Given: X1 = 0.25 pu, X2 = 0.25 pu, X0 = 0.4 pu; fault reactance Xf = 0.05 pu; Vf = 1.05 pu. Find: positive-sequence current |I1| for a double line-to-ground fault.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.4, "Xf": 0.05, "Vf": 1.05}, "I1"),
    ("email", "Hi Marta, for the 2LG case at the 33 kV board (X1 0.18, X2 0.2, X0 0.08 pu, bolted), what is the healthy-phase voltage |Va| during the fault? Protection review is next week. Thanks, Ivo",
     "energy_dlg_fault", {"X1": 0.18, "X2": 0.2, "X0": 0.08}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 600 MW and 400 MW operate in parallel on a 50 Hz system with 5% and 4% governor droop respectively. A load increase of 150 MW occurs. Neglecting load damping, find the change in system frequency.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [600, 400], "dP": 150, "f0": 50}, "df"),
    ("phone", "3 gens 200/300/500MW droop 5% all, 60Hz, +90 MW load, new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 90, "f0": 60}, "f"),
    ("given_find", "Given: unit ratings 250 MW and 750 MW; droops 0.04 and 0.06 pu; nominal frequency 50 Hz; load step +120 MW; load damping 20 MW/Hz. Find: output change of the 750 MW unit.",
     "energy_droop_sharing", {"R": [0.04, 0.06], "ratings": [250, 750], "dP": 120, "f0": 50, "D": 20}, "dP_gen", 1),
    ("email", "Hi Tariq, island grid question: two sets 40 MW and 60 MW, both 4% droop, 50 Hz, load damping about 2 MW/Hz. If 10 MW of load trips off (so -10 MW), how much of the change is absorbed by load damping? Cheers, Rosa",
     "energy_droop_sharing", {"R": [0.04, 0.04], "ratings": [40, 60], "dP": -10, "f0": 50, "D": 2}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three units have cost curves C_i = a + b P + c P^2 ($/h): unit 1: a = 500, b = 5.3, c = 0.004, limits 200-450 MW; unit 2: a = 400, b = 5.5, c = 0.006, limits 150-350 MW; unit 3: a = 200, b = 5.8, c = 0.009, limits 100-225 MW. For a demand of 975 MW, find the system incremental cost lambda.",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225", "demand": 975}, "lambda_"),
    ("phone", "ED 2 units: u1 a=100 b=20 c=0.05 50-300MW, u2 a=120 b=18 c=0.07 50-250MW, load 400MW -> total cost $/h?",
     "energy_economic_dispatch", {"costs": "100 20 0.05 50 300; 120 18 0.07 50 250", "demand": 400}, "cost"),
    ("given_find", "Given: unit A: 300 + 7.0 P + 0.010 P^2, 100 <= P <= 400 MW; unit B: 250 + 7.5 P + 0.008 P^2, 100 <= P <= 500 MW; demand 650 MW. Find: output of unit B in MW.",
     "energy_economic_dispatch", {"costs": "300 7.0 0.010 100 400; 250 7.5 0.008 100 500", "demand": 650}, "P", 1),
    ("email", "Hi Gustav, for the plant dispatch exercise: units 1-3 with (a, b, c, Pmin, Pmax) = (500, 5.3, 0.004, 200, 450), (400, 5.5, 0.006, 150, 350), (200, 5.8, 0.009, 100, 225), demand 700 MW. What's unit 1's optimal output? Thanks, Amira",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225", "demand": 700}, "P", 0),

    # ---- electrolyser
    ("textbook", "An electrolyser stack of 120 cells in series operates at 1.9 V per cell and 1500 A with 100% Faradaic efficiency. Determine the specific electrical energy consumption in kWh per kg of hydrogen.",
     "energy_electrolyser", {"I": 1500, "N": 120, "V_cell": 1.9}, "specific_energy_kWh_per_kg"),
    ("phone", "PEM electrolyser 200 cells, 2.0 V/cell, 3 kA, faradaic eff 97% -> H2 kg/h?",
     "energy_electrolyser", {"I": 3000, "N": 200, "V_cell": 2.0, "faradaic": 0.97}, "H2_kg_h"),
    ("given_find", "Given: stack current 800 A; 50 cells; cell voltage 1.8 V; Faradaic efficiency 0.98. Find: HHV efficiency of the electrolyser.",
     "energy_electrolyser", {"I": 800, "N": 50, "V_cell": 1.8, "faradaic": 0.98}, "efficiency_HHV"),
    ("email", "Dear Lotte, the alkaline stack at the Delfzijl pilot runs 2.1 kA through 100 cells at about 1.95 V each. How much water does it consume in kg/s (assume Faradaic efficiency 100%)? Need it for the demin water skid sizing. Regards, Joost",
     "energy_electrolyser", {"I": 2100, "N": 100, "V_cell": 1.95}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's formula, calculate the equation of time in minutes for 3 November (day 307).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "eqn of time feb 14 in seconds?",
     "energy_equation_of_time", {"n": 45}, "eot_s"),
    ("given_find", "Given: day number n = 200; method: PVCDROM formula. Find: equation of time E (min).",
     "energy_equation_of_time", {"n": 200, "method": "pvcdrom"}, "eot_min"),
    ("email", "Hi Noor, for the sundial plaque we need the equation of time on 1 October (Spencer is fine). Could you give it in minutes? Thanks, Felix",
     "energy_equation_of_time", {"n": 274}, "eot_min"),

    # ---- Erbs decomposition
    ("textbook", "Using the Erbs correlation, find the diffuse horizontal irradiance on day 80 when the global horizontal irradiance is 550 W/m^2 and the solar zenith angle is 42 degrees.",
     "energy_erbs_decomposition", {"ghi": 550, "zenith": 42, "n": 80}, "dhi"),
    ("phone", "erbs diffuse fraction? GHI 300, zen 60, n=355",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 60, "n": 355}, "diffuse_fraction"),
    ("given_find", "Given: GHI 820 W/m2; zenith 25 deg; day 185. Find: DNI using the Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": 820, "zenith": 25, "n": 185}, "dni"),
    ("email", "Hi Sven, can you tell me the clearness index kt Erbs would compute for a GHI of 640 W/m2 at 38 degrees zenith on 15 Sept? Building the filter for the pyranometer QC. Cheers, Aiko",
     "energy_erbs_decomposition", {"ghi": 640, "zenith": 38, "n": 258}, "kt"),

    # ---- extraterrestrial irradiance
    ("textbook", "Calculate the extraterrestrial normal irradiance on 21 December (day 355) using Spencer's Earth-Sun distance expression and a solar constant of 1367 W/m^2.",
     "energy_extraterrestrial_irradiance", {"n": 355, "method": "spencer", "solar_constant": 1367}, "G_on"),
    ("phone", "G_on day 172 asce formula?",
     "energy_extraterrestrial_irradiance", {"n": 172, "method": "asce"}, "G_on"),
    ("given_find", "Given: day of year n = 4 (perihelion, early January). Find: Earth-Sun distance factor (R0/R)^2.",
     "energy_extraterrestrial_irradiance", {"n": 4}, "distance_factor"),
    ("email", "Hi Camille, for the spectral model inputs I need the top-of-atmosphere normal irradiance on 4 July (default solar constant is fine). Thanks! Raj",
     "energy_extraterrestrial_irradiance", {"n": 185}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack has 90 cells in series and delivers 250 A at an average cell voltage of 0.68 V. Assuming full fuel utilisation, find the hydrogen consumption rate in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 90, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 400 cells .65V 300A, LHV efficiency?",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.65}, "efficiency_LHV"),
    ("given_find", "Given: N = 60 cells; I = 120 A; V_cell = 0.72 V; fuel utilisation 85%. Find: hydrogen fed to the stack (kg/s).",
     "energy_fuel_cell_stack", {"I": 120, "N": 60, "V_cell": 0.72, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hi Björn, for the backup-power container: the 110-cell stack runs at 180 A and 0.7 V per cell. How much heat (LHV basis) do we need to reject? Sizing the radiator this week. Best, Hana",
     "energy_fuel_cell_stack", {"I": 180, "N": 110, "V_cell": 0.7}, "heat_LHV"),

    # ---- geometric mean distance
    ("textbook", "A three-phase line has phase spacings D_ab = 3 m, D_bc = 3 m and D_ca = 6 m (flat configuration). Compute the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 3, "D_bc": 3, "D_ca": 6}, "GMD"),
    ("phone", "GMD for 4.5m 5m 7.2m spacing?",
     "energy_geometric_mean_distance", {"D_ab": 4.5, "D_bc": 5, "D_ca": 7.2}, "GMD"),
    ("given_find", "Given: Dab = 12 ft, Dbc = 12 ft, Dca = 24 ft. Find: ratio of GMD to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 12 * 0.3048, "D_bc": 12 * 0.3048, "D_ca": 24 * 0.3048}, "ratio_to_mean"),
    ("email", "Hi Abel, tower drawing shows phases at 6.5 m, 6.5 m and 11 m apart. What's the equivalent spacing (GMD) for the inductance calc? Thanks, Runa",
     "energy_geometric_mean_distance", {"D_ab": 6.5, "D_bc": 6.5, "D_ca": 11}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind farm the pressure measured at 2 m is 98.5 kPa and the temperature measured at 2 m is 12 degC. Using the barometric method, estimate the air density at a hub height of 110 m.",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": 12 + 273.15, "h_T": 2, "hub": 110}, "rho"),
    ("phone", "hub temp @ 90m? T=8C measured at 10m, p 1005 hPa at 0m",
     "energy_hub_air_density", {"p": 100500, "h_p": 0, "T": 8 + 273.15, "h_T": 10, "hub": 90}, "T_hub"),
    ("given_find", "Given: p = 950 mbar at 5 m; T = 283 K at 5 m; hub height 120 m; model: ideal gas. Find: air density at hub height.",
     "energy_hub_air_density", {"p": 95000, "h_p": 5, "T": 283, "h_T": 5, "hub": 120, "model": "ideal_gas"}, "rho"),
    ("email", "Hi Ola, met mast reads 1012 hPa at 3 m and 15 C at 80 m. What pressure should we expect at our 135 m hub? Default method is fine. Regards, Timo",
     "energy_hub_air_density", {"p": 101200, "h_p": 3, "T": 15 + 273.15, "h_T": 80, "hub": 135}, "p_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 290 K is compressed reversibly and adiabatically in a single stage to 80 bar. Using a real-gas equation of state, determine the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 20e5, "T1": 290, "p2": 80e5}, "w"),
    ("phone", "H2 adiabatic compression 30->100 bar from 25C, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 30e5, "T1": 25 + 273.15, "p2": 100e5}, "T2"),
    ("given_find", "Given: hydrogen; inlet 1 MPa, 300 K; outlet 3 MPa; isentropic single stage. Find: work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 1e6, "T1": 300, "p2": 3e6}, "w_kWh_per_kg"),
    ("email", "Hi Mateo, for the refuelling-station study: one isentropic stage taking H2 from 200 psi at 15 C up to 600 psi. What discharge temperature would we hit? Thanks, Sofie",
     "energy_hydrogen_isentropic_compression", {"p1": 200 * 6894.757, "T1": 15 + 273.15, "p2": 600 * 6894.757}, "T2"),

    # ---- hydrogen isothermal compression
    ("textbook", "Determine the minimum (reversible isothermal) work per kilogram to compress hydrogen from 1 bar to 350 bar at 298 K, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 350e5, "T": 298}, "w"),
    ("phone", "isothermal H2 work 20->700 bar @ 300K in kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 20e5, "p2": 700e5, "T": 300}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen; p1 = 5 bar; p2 = 500 bar; T = 20 degC, isothermal. Find: ratio of real-gas to ideal-gas work.",
     "energy_hydrogen_isothermal_compression", {"p1": 5e5, "p2": 500e5, "T": 20 + 273.15}, "real_over_ideal"),
    ("email", "Hi Wei, what's the ideal-gas isothermal work per kg for hydrogen going from 30 bar to 200 bar at 310 K? Just want a lower bound for the compressor pitch. Cheers, Lina",
     "energy_hydrogen_isothermal_compression", {"p1": 30e5, "p2": 200e5, "T": 310}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A 150 litre type IV tank holds hydrogen at 700 bar and 15 degC. Using a real-gas equation of state, calculate the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.15, "p": 700e5, "T": 15 + 273.15}, "mass"),
    ("phone", "H2 compressibility Z at 350bar 25C? tank 50 L",
     "energy_hydrogen_tank", {"V": 0.05, "p": 350e5, "T": 25 + 273.15}, "Z"),
    ("given_find", "Given: tank internal volume 2 m^3; hydrogen at 200 bar absolute; temperature 300 K. Find: hydrogen density (real gas).",
     "energy_hydrogen_tank", {"V": 2, "p": 200e5, "T": 300}, "rho"),
    ("email", "Hi Elias, the tube trailer has 20 m3 of water volume at 250 bar and about 10 C. How many kWh (LHV) of hydrogen is that? Need it for the delivery cost sheet by tomorrow. Thanks, Clara",
     "energy_hydrogen_tank", {"V": 20, "p": 250e5, "T": 10 + 273.15}, "energy_LHV_kWh"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM at an angle of incidence of 55 degrees.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70deg b0 .04?",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence 40 deg; ASHRAE coefficient default. Find: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 40}, "iam"),
    ("email", "Hi Zara, what does the ASHRAE model (b0 = 0.06) give for the IAM at 65 degrees incidence? PVsyst setting check. Thanks, Kai",
     "energy_iam_ashrae", {"aoi": 65, "b0": 0.06}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel-based) IAM model with glass refractive index 1.526, extinction coefficient 4 /m and glazing thickness 2 mm, compute the incidence angle modifier at 60 degrees.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam aoi 75, n=1.5, 3.2mm glass?",
     "energy_iam_physical", {"aoi": 75, "n": 1.5, "L": 0.0032}, "iam"),
    ("given_find", "Given: aoi = 45 deg; refractive index 1.3 (AR-coated); K = 4 1/m; L = 2 mm. Find: IAM.",
     "energy_iam_physical", {"aoi": 45, "n": 1.3, "K": 4, "L": 0.002}, "iam"),
    ("email", "Hi Paolo, with the standard physical IAM defaults, how much does the modifier drop to at an incidence angle of 80 degrees? Cheers, Yara",
     "energy_iam_physical", {"aoi": 80}, "iam"),

    # ---- induction motor max torque
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters R1 = 0.3 ohm, X1 = 0.8 ohm, R2' = 0.25 ohm, X2' = 0.8 ohm and Xm = 30 ohm. Determine the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8, "Xm": 30, "connection": "star"}, "T_max"),
    ("phone", "IM slip at max torque? 460V 60Hz 6 pole wye, R1 .2 X1 .5 R2 .15 X2 .6 Xm 20 ohm",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.2, "X1": 0.5, "R2": 0.15, "X2": 0.6, "Xm": 20, "connection": "star"}, "s_maxT"),
    ("given_find", "Given: 690 V line, 50 Hz, 2 poles, delta connection; R1 = 0.5 ohm, X1 = 1.5 ohm, R2' = 0.6 ohm, X2' = 1.8 ohm, Xm = 60 ohm. Find: starting torque.",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 2, "R1": 0.5, "X1": 1.5, "R2": 0.6, "X2": 1.8, "Xm": 60, "connection": "delta"}, "T_start"),
    ("email", "Hi Ahmed, for the conveyor motor (415 V, 50 Hz, 4-pole, star; R1 0.4, X1 1.1, R2 0.35, X2 1.2, Xm 40 ohm per phase) what starting line current should I expect? Checking the soft-starter. Regards, Nina",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 4, "R1": 0.4, "X1": 1.1, "R2": 0.35, "X2": 1.2, "Xm": 40, "connection": "star"}, "I_start"),

    # ---- induction motor performance
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.25 ohm, X1 = 0.7 ohm, R2' = 0.2 ohm, X2' = 0.7 ohm and Xm = 25 ohm per phase. At a slip of 4%, calculate the induced torque.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.25, "X1": 0.7, "R2": 0.2, "X2": 0.7, "Xm": 25, "slip": 0.04, "connection": "star"}, "T"),
    ("phone", "ind motor 460V 60Hz 4p Y, R1 .3 X1 .9 R2 .25 X2 .9 Xm 30, s=0.03, rot loss 1.2kW -> efficiency?",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.3, "X1": 0.9, "R2": 0.25, "X2": 0.9, "Xm": 30, "slip": 0.03, "connection": "star", "P_rot": 1200}, "efficiency_pct"),
    ("given_find", "Given: VL = 3.3 kV; f = 50 Hz; 6 poles; delta connection; R1 = 1.0 ohm, X1 = 3.0 ohm, R2' = 0.8 ohm, X2' = 3.2 ohm, Xm = 120 ohm; slip 2.5%. Find: power factor.",
     "energy_induction_motor", {"VL": 3300, "f": 50, "poles": 6, "R1": 1.0, "X1": 3.0, "R2": 0.8, "X2": 3.2, "Xm": 120, "slip": 0.025, "connection": "delta"}, "pf"),
    ("email", "Hi Tomasz, using the equivalent circuit from the test report (400 V, 50 Hz, 2-pole, star, R1 0.15, X1 0.45, R2 0.12, X2 0.5, Xm 18 ohm), what's the air-gap power at 3% slip? Cheers, Elif",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 2, "R1": 0.15, "X1": 0.45, "R2": 0.12, "X2": 0.5, "Xm": 18, "slip": 0.03, "connection": "star"}, "P_ag"),

    # ---- line parameters
    ("textbook", "A 50 Hz three-phase line has conductors of radius 12 mm arranged with spacings 4 m, 4 m and 8 m. Treating the conductors as solid, calculate the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 8, "r": 0.012, "f": 50}, "L_mH_per_km"),
    ("phone", "line cap nF/km? spacing 7m equilateral, r=1.4cm, GMR 1.1cm, 60Hz",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 7, "r": 0.014, "f": 60, "gmr": 0.011}, "C_nF_per_km"),
    ("given_find", "Given: D_ab = D_bc = 11 m, D_ca = 22 m; conductor radius 15 mm; GMR 12 mm; 2-conductor bundle with 0.45 m spacing; 50 Hz; line voltage 400 kV. Find: surge impedance loading in MW.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.015, "f": 50, "gmr": 0.012, "n_bundle": 2, "spacing": 0.45, "V": 400e3}, "SIL_MW"),
    ("email", "Hi Leandro, for the 60 Hz line model we need series reactance: phases 5 m, 5 m, 10 m apart, conductor radius 10 mm, GMR 7.8 mm. What's X in ohm per km? Thanks, Siri",
     "energy_line_parameters", {"D_ab": 5, "D_bc": 5, "D_ca": 10, "r": 0.010, "f": 60, "gmr": 0.0078}, "X_ohm_per_km"),

    # ---- line-to-line fault
    ("textbook", "A bolted line-to-line fault occurs at a bus with X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.05 pu. With a prefault voltage of 1.0 pu, find the magnitude of the fault current in phase b.",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "Ib"),
    ("phone", "L-L fault x1 .2 x2 .25 x0 .1, Zf j0.05 -> |I1|?",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.25, "X0": 0.1, "Xf": 0.05}, "I1"),
    ("given_find", "Given: X1 = 0.3 pu, X2 = 0.2 pu, X0 = 0.6 pu; Vf = 1.05 pu; solid line-to-line fault between b and c. Find: voltage magnitude of phase b.",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.2, "X0": 0.6, "Vf": 1.05}, "Vb"),
    ("email", "Hi Jana, for the phase-to-phase fault at the 11 kV switchboard (X1 0.08, X2 0.09, X0 0.12 pu) what would |Va| be? Relay setting sheet due Monday. Thanks, Omar",
     "energy_ll_fault", {"X1": 0.08, "X2": 0.09, "X0": 0.12}, "Va"),

    # ---- long line
    ("textbook", "A 400 kV three-phase line has total per-phase parameters R = 12 ohm, X = 140 ohm and shunt susceptance B = 0.0012 S. It delivers 600 MW at 0.95 power factor lagging at 400 kV. Using the exact long-line model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 400e3, "P": 600e6, "pf": 0.95, "R": 12, "X": 140, "B": 0.0012}, "Vs"),
    ("phone", "long line 500kV, R 10 X 160 ohm B 2e-3 S, 800MW pf 1 -> efficiency %?",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 1, "R": 10, "X": 160, "B": 2e-3}, "efficiency_pct"),
    ("given_find", "Given: Vr = 220 kV; P = 150 MW; pf = 0.9 leading; R = 20 ohm; X = 180 ohm; B = 1.1 mS (all totals per phase). Find: characteristic impedance magnitude |Zc| (long-line model).",
     "energy_long_line", {"Vr": 220e3, "P": 150e6, "pf": 0.9, "R": 20, "X": 180, "B": 1.1e-3, "pf_type": "leading"}, "Zc_mag"),
    ("email", "Hi Anders, for the 345 kV corridor (line totals R 8 ohm, X 120 ohm, B 1.5 mS; load 400 MW at 0.92 pf lagging at the receiving end, 345 kV), what voltage regulation do we get with the distributed-parameter model? Regards, Mei",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.92, "R": 8, "X": 120, "B": 1.5e-3}, "regulation_pct"),

    # ---- medium line
    ("textbook", "A 132 kV, 100 km line has total per-phase R = 10 ohm, X = 40 ohm and B = 0.0003 S. It supplies 60 MW at 0.85 power factor lagging at 132 kV. Using the nominal-pi model, determine the sending-end voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 60e6, "pf": 0.85, "R": 10, "X": 40, "B": 0.0003}, "Vs"),
    ("phone", "nominal pi 66kV line R 6 X 25 ohm B 150uS, 20MW pf .9 lag -> line losses?",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.9, "R": 6, "X": 25, "B": 150e-6}, "losses"),
    ("given_find", "Given: receiving end 220 kV, 120 MW, pf 0.95 lagging; R = 15 ohm, X = 90 ohm, B = 0.6 mS. Find: sending-end current (nominal pi).",
     "energy_medium_line", {"Vr": 220e3, "P": 120e6, "pf": 0.95, "R": 15, "X": 90, "B": 0.6e-3}, "Is"),
    ("email", "Hi Sara, could you get me the ABCD constant |A| for the 110 kV feeder (R 8 ohm, X 35 ohm, B 0.25 mS total) with the medium-line model? The load is 35 MW at 0.9 pf lagging at 110 kV. Cheers, Henrik",
     "energy_medium_line", {"Vr": 110e3, "P": 35e6, "pf": 0.9, "R": 8, "X": 35, "B": 0.25e-3}, "A_mag"),

    # ---- Newton load flow
    ("textbook", "In a three-bus system, bus 1 is the slack at 1.0 pu. Line 1-2 has r = 0.01, x = 0.1 pu and line 2-3 has r = 0.02, x = 0.2 pu (no shunt charging). Bus 2 is a PV bus generating 0.3 pu at 1.02 pu; bus 3 has a load of 0.5 + j0.2 pu. Using Newton-Raphson, find the real power supplied by the slack bus.",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0.0; 2 3 0.02 0.2 0.0", "loads": "3 0.5 0.2", "gens": "2 0.3 1.02"}, "P_slack"),
    ("phone", "NR load flow 2 bus, line r .02 x .08 b 0, load at bus2 0.8+j0.4 pu -> |V2|?",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.08 0.0", "loads": "2 0.8 0.4"}, "V", 1),
    ("given_find", "Given: lines 1-2 (r 0.01, x 0.05, b 0.02) and 1-3 (r 0.02, x 0.1, b 0.02), 2-3 (r 0.01, x 0.06, b 0.0) in pu; loads bus 2: 0.6 + j0.25, bus 3: 0.4 + j0.15 pu; slack voltage 1.05 pu. Find: total real power loss.",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0.02; 1 3 0.02 0.1 0.02; 2 3 0.01 0.06 0.0", "loads": "2 0.6 0.25; 3 0.4 0.15", "V1": 1.05}, "P_loss"),
    ("email", "Hi Mateus, same three-bus case as the tutorial (1-2: r 0.01, x 0.1; 2-3: r 0.02, x 0.2; no charging; bus 2 PV 0.3 pu at 1.02 pu; load at bus 3 0.5 + j0.2 pu; slack 1.0 pu). How much reactive power does the bus-2 generator have to produce? Thanks, Ida",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0.0; 2 3 0.02 0.2 0.0", "loads": "3 0.5 0.2", "gens": "2 0.3 1.02"}, "Q_gen", 0),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a 400 V secondary. Transformer 1 is rated 800 kVA with uk = 6% and ukr = 1%; transformer 2 is rated 500 kVA with uk = 5% and ukr = 1.2%. They share a load of 1000 kW and 400 kvar. Find the apparent power delivered by transformer 1.",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.06, "vkr1": 0.01, "S2": 500e3, "vk2": 0.05, "vkr2": 0.012, "V_lv": 400, "P": 1000e3, "Q": 400e3}, "S1_share"),
    ("phone", "2 trafos parallel 1MVA 6% (R 1%) + 630kVA 4.5% (R 1.1%), 400V, load 1.2MW 0.5Mvar -> trafo 2 loading % of rating?",
     "energy_parallel_transformers", {"S1": 1e6, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.045, "vkr2": 0.011, "V_lv": 400, "P": 1.2e6, "Q": 0.5e6}, "share2_pct_of_rating"),
    ("given_find", "Given: T1: 2 MVA, vk 7%, vkr 0.9%; T2: 1.6 MVA, vk 6.5%, vkr 1.0%; common LV 690 V; load P = 3 MW, Q = 1.2 Mvar. Find: real power of T2.",
     "energy_parallel_transformers", {"S1": 2e6, "vk1": 0.07, "vkr1": 0.009, "S2": 1.6e6, "vk2": 0.065, "vkr2": 0.010, "V_lv": 690, "P": 3e6, "Q": 1.2e6}, "P2"),
    ("email", "Hi Gianni, at the hospital substation we have a 630 kVA (uk 4%, uR 1.2%) and a 400 kVA (uk 4.5%, uR 1.4%) in parallel at 400 V. With 750 kW / 300 kvar of load, what percentage of its rating is the 630 kVA unit carrying? Regards, Astrid",
     "energy_parallel_transformers", {"S1": 630e3, "vk1": 0.04, "vkr1": 0.012, "S2": 400e3, "vk2": 0.045, "vkr2": 0.014, "V_lv": 400, "P": 750e3, "Q": 300e3}, "share1_pct_of_rating"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a reactance of 0.2 pu and negligible resistance on its own base. Express the reactance on a 100 MVA, 13.2 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.2, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "trafo z = 0.005+j0.08 pu on 25MVA 66kV, convert R to 100MVA 69kV base",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.08, "S_old": 25e6, "V_old": 66e3, "S_new": 100e6, "V_new": 69e3}, "R_pu_new"),
    ("given_find", "Given: R = 0.01 pu, X = 0.12 pu on 300 MVA, 20 kV; new base 100 MVA, 22 kV. Find: impedance magnitude |Z| on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.12, "S_old": 300e6, "V_old": 20e3, "S_new": 100e6, "V_new": 22e3}, "Z_pu_new"),
    ("email", "Hi Liam, the motor nameplate gives X'' = 0.17 pu (R 0.02 pu) on 5 MVA, 6.6 kV. Our study base is 10 MVA, 6.9 kV. What's the reactance on that base? Thanks, Noa",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.17, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.9e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A transmission line has a per-phase impedance of 8 + j45 ohm. On a 100 MVA, 230 kV base, find the per-unit reactance.",
     "energy_per_unit_impedance", {"R": 8, "X": 45, "S_base": 100e6, "V_base": 230e3}, "X_pu"),
    ("phone", "base Z for 100MVA 132kV? line 5+j20 ohm",
     "energy_per_unit_impedance", {"R": 5, "X": 20, "S_base": 100e6, "V_base": 132e3}, "Z_base"),
    ("given_find", "Given: R = 2 ohm; X = 12 ohm; S_base = 50 MVA; V_base = 33 kV (line-to-line). Find: base current I_base.",
     "energy_per_unit_impedance", {"R": 2, "X": 12, "S_base": 50e6, "V_base": 33e3}, "I_base"),
    ("email", "Hi Rui, the 11 kV cable run is 0.9 + j0.6 ohm per phase. On a 10 MVA base, what is that as a per-unit impedance magnitude? Short-circuit study due Thursday. Cheers, Vera",
     "energy_per_unit_impedance", {"R": 0.9, "X": 0.6, "S_base": 10e6, "V_base": 11e3}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h at 5 A and for 3.5 h at 25 A. Using Peukert's law fitted to these two tests, estimate the run time at a discharge current of 12 A.",
     "energy_peukert", {"currents": [5, 25], "times": [20, 3.5], "I": 12}, "runtime_h"),
    ("phone", "peukert k from tests 2A->48h, 10A->8.5h, 20A->3.9h? (new I 15A)",
     "energy_peukert", {"currents": [2, 10, 20], "times": [48, 8.5, 3.9], "I": 15}, "k"),
    ("given_find", "Given: test currents 4 A and 40 A; run times 25 h and 2 h; new current 8 A. Find: capacity delivered at 8 A (Ah).",
     "energy_peukert", {"currents": [4, 40], "times": [25, 2], "I": 8}, "capacity_Ah"),
    ("email", "Hi Ewa, the AGM bank lasted 10 h at 10 A and 1.6 h at 50 A in the lab. What Peukert capacity constant C_p does that give (we'll want the run time at 30 A later)? Thanks, Hamid",
     "energy_peukert", {"currents": [10, 50], "times": [10, 1.6], "I": 30}, "C_p"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing array (surface azimuth 180 degrees) is tilted at 30 degrees. On day 172 the sun is at zenith 30 degrees, azimuth 180 degrees; DNI = 800 W/m^2, GHI = 793 W/m^2, DHI = 100 W/m^2 and the ground albedo is 0.2. Using the Hay-Davies model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "hay davies sky diffuse on plane? tilt 40 az 180, sun zen 50 az 150, dni 600 ghi 536 dhi 150, albedo .25, day 80",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 180, "zenith": 50, "azimuth": 150, "dni": 600, "ghi": 536, "dhi": 150, "albedo": 0.25, "n": 80}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 20 deg, surface azimuth 200 deg; solar zenith 40 deg, solar azimuth 220 deg; DNI 700, GHI 656, DHI 120 W/m^2; albedo 0.3; n = 121. Find: plane-of-array global irradiance (Hay-Davies).",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 200, "zenith": 40, "azimuth": 220, "dni": 700, "ghi": 656, "dhi": 120, "albedo": 0.3, "n": 121}, "poa_global"),
    ("email", "Hi Magnus, for the Hay-Davies transposition at the snow site (albedo 0.6): modules 60 deg tilt facing south (180), sun at zenith 60 deg azimuth 170 deg, DNI 500, GHI 380, DHI 130 W/m2, 1 March. What's the ground-reflected part on the plane? Thanks, Laila",
     "energy_poa_haydavies", {"tilt": 60, "surface_azimuth": 180, "zenith": 60, "azimuth": 170, "dni": 500, "ghi": 380, "dhi": 130, "albedo": 0.6, "n": 60}, "poa_ground_diffuse"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic sky model, calculate the total irradiance on a surface tilted 25 degrees facing south (azimuth 180 degrees) when the sun is at zenith 35 degrees and azimuth 160 degrees, DNI = 850 W/m^2, GHI = 786 W/m^2, DHI = 90 W/m^2 and the albedo is 0.2.",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 180, "zenith": 35, "azimuth": 160, "dni": 850, "ghi": 786, "dhi": 90, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic poa beam component? tilt 30 az 180 zen 30 az 180 dni 800 ghi 793 dhi 100 alb .2",
     "energy_poa_isotropic", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2}, "poa_direct"),
    ("given_find", "Given: vertical facade (tilt 90 deg) facing 135 deg; sun zenith 50 deg, azimuth 120 deg; DNI 600 W/m2; GHI 536 W/m2; DHI 150 W/m2; albedo 0.2. Find: sky-diffuse irradiance on the facade (isotropic).",
     "energy_poa_isotropic", {"tilt": 90, "surface_azimuth": 135, "zenith": 50, "azimuth": 120, "dni": 600, "ghi": 536, "dhi": 150, "albedo": 0.2}, "poa_sky_diffuse"),
    ("email", "Hi Bea, simple isotropic check for the flat-ish roof: 10 deg tilt facing 180, sun zenith 40 azimuth 200, DNI 700, GHI 656, DHI 120 W/m2, albedo 0.15. What total POA do you get? Thanks, Arne",
     "energy_poa_isotropic", {"tilt": 10, "surface_azimuth": 180, "zenith": 40, "azimuth": 200, "dni": 700, "ghi": 656, "dhi": 120, "albedo": 0.15}, "poa_global"),

    # ---- POA Klucher
    ("textbook", "With the Klucher anisotropic model, determine the plane-of-array irradiance on a 35-degree tilted, south-facing (180 degrees) surface when the solar zenith is 40 degrees, solar azimuth 200 degrees, DNI = 700 W/m^2, GHI = 656 W/m^2, DHI = 120 W/m^2, albedo 0.2.",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 200, "dni": 700, "ghi": 656, "dhi": 120, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse? tilt 45 az 180, zen 60 az 180, dni 500 ghi 380 dhi 130, alb 0.2",
     "energy_poa_klucher", {"tilt": 45, "surface_azimuth": 180, "zenith": 60, "azimuth": 180, "dni": 500, "ghi": 380, "dhi": 130, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 15 deg; surface azimuth 90 deg (east); zenith 50 deg; solar azimuth 100 deg; DNI 600, GHI 536, DHI 150 W/m^2; albedo 0.2. Find: angle of incidence on the plane (Klucher set-up).",
     "energy_poa_klucher", {"tilt": 15, "surface_azimuth": 90, "zenith": 50, "azimuth": 100, "dni": 600, "ghi": 536, "dhi": 150, "albedo": 0.2}, "aoi_deg"),
    ("email", "Hi Ruth, running Klucher for the tracker comparison: fixed 30 deg tilt, azimuth 180, sun zenith 30 az 180, DNI 800, GHI 793, DHI 100 W/m2, albedo 0.2. Could you send me POA global? Cheers, Dmitri",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2}, "poa_global"),

    # ---- POA Perez
    ("textbook", "Using the Perez 1990 model, compute the total irradiance on a 30-degree tilt, south-facing (azimuth 180 degrees) surface on day 172 when the sun is at zenith 30 degrees and azimuth 180 degrees, DNI = 800 W/m^2, GHI = 793 W/m^2, DHI = 100 W/m^2, albedo 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "perez sky diffuse POA: tilt 25 az 170, sun zen 45 az 140, DNI 650 GHI 600 DHI 140, alb .2, n=105",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 170, "zenith": 45, "azimuth": 140, "dni": 650, "ghi": 600, "dhi": 140, "albedo": 0.2, "n": 105}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 35 deg; surface azimuth 180 deg; zenith 55 deg; solar azimuth 210 deg; DNI 550, GHI 455, DHI 140 W/m2; albedo 0.2; day 288. Find: POA global irradiance (Perez).",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 55, "azimuth": 210, "dni": 550, "ghi": 455, "dhi": 140, "albedo": 0.2, "n": 288}, "poa_global"),
    ("email", "Hi Hiro, for the Perez run on 21 March: array 20 deg tilt facing 190 deg, sun zenith 40 deg azimuth 170 deg, DNI 700, GHI 656, DHI 120 W/m2, albedo 0.25. What's the beam component on the plane? Thanks, Greta",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 190, "zenith": 40, "azimuth": 170, "dni": 700, "ghi": 656, "dhi": 120, "albedo": 0.25, "n": 80}, "poa_direct"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl model, determine the plane-of-array global irradiance on a surface tilted 40 degrees facing south (180 degrees) on day 80, with the sun at zenith 50 degrees and azimuth 160 degrees, DNI = 600 W/m^2, GHI = 536 W/m^2, DHI = 150 W/m^2 and albedo 0.2.",
     "energy_poa_reindl", {"tilt": 40, "surface_azimuth": 180, "zenith": 50, "azimuth": 160, "dni": 600, "ghi": 536, "dhi": 150, "albedo": 0.2, "n": 80}, "poa_global"),
    ("phone", "reindl sky diffuse on plane, tilt 30 az 180 zen 30 az 180, dni 800 ghi 793 dhi 100, alb 0.2, jun 21?",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 25 deg, azimuth 225 deg (SW); sun zenith 35 deg, azimuth 230 deg; DNI 850, GHI 786, DHI 90 W/m^2; albedo 0.2; n = 201. Find: POA global (Reindl).",
     "energy_poa_reindl", {"tilt": 25, "surface_azimuth": 225, "zenith": 35, "azimuth": 230, "dni": 850, "ghi": 786, "dhi": 90, "albedo": 0.2, "n": 201}, "poa_global"),
    ("email", "Hi Karl, Reindl transposition for the farm shed roof: 15 deg pitch, facing 180, 1 June, sun zenith 25 az 190, DNI 820, GHI 843, DHI 100 W/m2, albedo 0.2. Can you give me the total on the roof plane? Regards, Mira",
     "energy_poa_reindl", {"tilt": 15, "surface_azimuth": 180, "zenith": 25, "azimuth": 190, "dni": 820, "ghi": 843, "dhi": 100, "albedo": 0.2, "n": 152}, "poa_global"),

    # ---- power angle
    ("textbook", "A generator with internal voltage 240 kV is connected through a transfer reactance of 80 ohm per phase to an infinite bus at 230 kV. It transfers 300 MW. Find the power angle.",
     "energy_power_angle", {"V1": 230e3, "V2": 240e3, "X": 80, "P": 300e6}, "delta_deg"),
    ("phone", "steady state limit Pmax? V1 400kV V2 410kV X 120 ohm, P 500MW",
     "energy_power_angle", {"V1": 400e3, "V2": 410e3, "X": 120, "P": 500e6}, "Pmax"),
    ("given_find", "Given: infinite-bus voltage 132 kV; sending voltage 138 kV; reactance 60 ohm; power transferred 150 MW. Find: stability margin in %.",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 60, "P": 150e6}, "margin_pct"),
    ("email", "Hi Ugo, tie between the hydro plant (115 kV at its bus) and the grid (110 kV) is 45 ohm. At 120 MW export, how much reactive power reaches the grid end? Cheers, Selma",
     "energy_power_angle", {"V1": 110e3, "V2": 115e3, "X": 45, "P": 120e6}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve (at 1.225 kg/m^3) is: 3 m/s - 0 kW, 5 m/s - 150 kW, 8 m/s - 800 kW, 12 m/s - 2000 kW, 25 m/s - 2000 kW. Estimate its output at 9 m/s hub-height wind when the air density is 1.10 kg/m^3, using the density-corrected power curve.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 9, "rho": 1.10}, "P"),
    ("phone", "density corrected P in kW? curve 4/0, 6/300, 10/1500, 13/3000, 25/3000 (m/s / kW), v 8 m/s, rho 1.05",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 10, 13, 25], "powers": [0, 300, 1500, 3000, 3000], "v": 8, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: power curve speeds 3, 6, 9, 12, 20 m/s with outputs 0, 250, 900, 1800, 1800 kW (referenced to 1.225 kg/m3); hub wind 7.5 m/s; hub density 1.28 kg/m3. Find: turbine output (kW).",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 250, 900, 1800, 1800], "v": 7.5, "rho": 1.28}, "P_kW"),
    ("email", "Hi Ilse, for the highland site (hub density about 0.98 kg/m3) what does the 2 MW curve (3-0, 5-150, 8-800, 12-2000, 25-2000 kW vs m/s) give at 10 m/s once density-corrected? Thanks, Diego",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 10, "rho": 0.98}, "P"),

    # ---- power curve output
    ("textbook", "A wind turbine has the power curve 3 m/s: 0 kW, 5 m/s: 150 kW, 8 m/s: 800 kW, 12 m/s: 2000 kW, 25 m/s: 2000 kW. By linear interpolation, find its output at a hub wind speed of 6.5 m/s.",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 6.5}, "P"),
    ("phone", "pwr curve 3/0 7/500 11/1500 25/1500, wind 9 m/s -> kW?",
     "energy_power_curve_output", {"speeds": [3, 7, 11, 25], "powers": [0, 500, 1500, 1500], "v": 9}, "P_kW"),
    ("given_find", "Given: curve points (4 m/s, 0 kW), (6 m/s, 200 kW), (9 m/s, 900 kW), (13 m/s, 2500 kW), (25 m/s, 2500 kW); hub wind 11 m/s. Find: output in kW.",
     "energy_power_curve_output", {"speeds": [4, 6, 9, 13, 25], "powers": [0, 200, 900, 2500, 2500], "v": 11}, "P_kW"),
    ("email", "Hi Fenna, the SCADA shows 7.2 m/s at hub. With the warranted curve (3 m/s 0, 5 m/s 150, 8 m/s 800, 12 m/s 2000, 25 m/s 2000 kW), what should the turbine be putting out? Checking underperformance. Cheers, Rolf",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 7.2}, "P"),

    # ---- PV array output
    ("textbook", "A 12 kW (STC) PV array with NOCT = 45 degC and power temperature coefficient -0.4 %/K receives 850 W/m^2 at an ambient temperature of 30 degC. Estimate the DC output power.",
     "energy_pv_array_output", {"poa": 850, "T_air": 30 + 273.15, "noct": 45 + 273.15, "pdc0": 12e3, "gamma": -0.004}, "pdc"),
    ("phone", "pv array derate factor? 5kWp, noct 47C, gamma -0.35%/C, 1000 W/m2, amb 35C",
     "energy_pv_array_output", {"poa": 1000, "T_air": 35 + 273.15, "noct": 47 + 273.15, "pdc0": 5e3, "gamma": -0.0035}, "derate"),
    ("given_find", "Given: G_POA = 600 W/m^2; ambient 10 degC; NOCT 44 degC; array rating 250 kW; gamma = -0.0038 /K. Find: cell temperature (degC).",
     "energy_pv_array_output", {"poa": 600, "T_air": 10 + 273.15, "noct": 44 + 273.15, "pdc0": 250e3, "gamma": -0.0038}, "T_cell_C"),
    ("email", "Hi Jakob, the school roof array is 40 kWp (NOCT 46 C, temp coefficient -0.37 %/K). At 780 W/m2 on the modules and 27 C outside, what DC power should the monitoring show? Thanks, Pia",
     "energy_pv_array_output", {"poa": 780, "T_air": 27 + 273.15, "noct": 46 + 273.15, "pdc0": 40e3, "gamma": -0.0037}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A PV module is described at reference conditions by IL_ref = 9 A, I0_ref = 1e-10 A, a_ref = 1.9 V, Rsh_ref = 400 ohm, Rs = 0.3 ohm and alpha_sc = 0.004 A/K. Find its maximum power at 800 W/m^2 and a cell temperature of 45 degC.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 45 + 273.15, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Pmp"),
    ("phone", "Voc at 600W/m2 & 35C? IL_ref 8.8A I0_ref 2e-10 a_ref 1.85V Rsh 450 Rs .32 alpha .0042A/K",
     "energy_pv_module_at_conditions", {"G": 600, "T_cell": 35 + 273.15, "alpha_sc": 0.0042, "a_ref": 1.85, "IL_ref": 8.8, "I0_ref": 2e-10, "Rsh_ref": 450, "Rs": 0.32}, "Voc"),
    ("given_find", "Given: G = 1000 W/m2; T_cell = 60 degC; alpha_sc = 0.005 A/K; a_ref = 1.7 V; IL_ref = 10 A; I0_ref = 5e-11 A; Rsh_ref = 300 ohm; Rs = 0.25 ohm. Find: fill factor.",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 60 + 273.15, "alpha_sc": 0.005, "a_ref": 1.7, "IL_ref": 10, "I0_ref": 5e-11, "Rsh_ref": 300, "Rs": 0.25}, "FF"),
    ("email", "Hi Zoe, using the De Soto parameters for the bifacial module (IL_ref 10.5 A, I0_ref 1.5e-10 A, a_ref 2.0 V, Rsh_ref 350 ohm, Rs 0.22 ohm, alpha_sc 0.0048 A/K), what's Vmp at 900 W/m2 and 55 C cells? Need it for the string sizing. Cheers, Abdul",
     "energy_pv_module_at_conditions", {"G": 900, "T_cell": 55 + 273.15, "alpha_sc": 0.0048, "a_ref": 2.0, "IL_ref": 10.5, "I0_ref": 1.5e-10, "Rsh_ref": 350, "Rs": 0.22}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, find the DC output of a 5 kW array when the effective irradiance is 800 W/m^2, the cell temperature is 45 degC and the temperature coefficient is -0.4 %/degC.",
     "energy_pvwatts_dc", {"G_eff": 800, "T_cell": 45 + 273.15, "pdc0": 5e3, "gamma": -0.004}, "pdc"),
    ("phone", "pvwatts pdc in kW: 100kW array, Geff 950, Tcell 58C, gamma -0.34%",
     "energy_pvwatts_dc", {"G_eff": 950, "T_cell": 58 + 273.15, "pdc0": 100e3, "gamma": -0.0034}, "pdc_kW"),
    ("given_find", "Given: G_eff = 300 W/m2; T_cell = 278.15 K; P_dc0 = 2.5 MW; gamma = -0.0045 per K. Find: DC power.",
     "energy_pvwatts_dc", {"G_eff": 300, "T_cell": 278.15, "pdc0": 2.5e6, "gamma": -0.0045}, "pdc"),
    ("email", "Hi Ahmet, for the 750 kW carport system, what DC output (in kW) does PVWatts give at 680 W/m2 effective irradiance with cells at 52 C? Temp coefficient is -0.38 %/K. Thanks, Britt",
     "energy_pvwatts_dc", {"G_eff": 680, "T_cell": 52 + 273.15, "pdc0": 750e3, "gamma": -0.0038}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "A PVWatts inverter has a DC input rating of 5 kW and a nominal efficiency of 96%. Find the AC output power when the DC input is 3.2 kW.",
     "energy_pvwatts_inverter", {"pdc": 3.2e3, "pdc0": 5e3, "eta_nom": 0.96}, "pac"),
    ("phone", "inverter eff at 1kW dc in? rating 10kW dc, eta nom 97.5%",
     "energy_pvwatts_inverter", {"pdc": 1e3, "pdc0": 10e3, "eta_nom": 0.975}, "efficiency"),
    ("given_find", "Given: P_dc = 48 kW; inverter P_dc0 = 50 kW; eta_nom = 0.965; eta_ref = 0.9637. Find: AC output.",
     "energy_pvwatts_inverter", {"pdc": 48e3, "pdc0": 50e3, "eta_nom": 0.965, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Tess, with the string inverter at 60 kW DC rating (default PVWatts efficiency), how much AC comes out when the array feeds it 22 kW DC? Thanks, Owen",
     "energy_pvwatts_inverter", {"pdc": 22e3, "pdc0": 60e3}, "pac"),

    # ---- PVWatts losses
    ("textbook", "A PV system has soiling 3%, shading 2%, snow 0%, mismatch 2%, wiring 2%, connections 0.5%, light-induced degradation 1.5%, nameplate 1%, age 0% and availability 3% losses. Combining them multiplicatively, find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.02, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses w/ defaults but soiling 5% & snow 4% -> total loss %?",
     "energy_pvwatts_losses", {"soiling": 0.05, "snow": 0.04}, "total_loss_pct"),
    ("given_find", "Given: all PVWatts default losses except shading 0% and age 4%. Find: performance factor (product of 1 - loss).",
     "energy_pvwatts_losses", {"shading": 0.0, "age": 0.04}, "performance_factor"),
    ("email", "Hi Rhea, for the ten-year-old desert plant: soiling 6%, age 8%, availability 1%, everything else at the PVWatts defaults. What's the total loss as a fraction? Thanks, Colm",
     "energy_pvwatts_losses", {"soiling": 0.06, "age": 0.08, "availability": 0.01}, "total_loss"),

    # ---- short line
    ("textbook", "A short 33 kV three-phase line has a per-phase resistance of 2.5 ohm and reactance of 6 ohm. It delivers 8 MW at 0.8 power factor lagging at 33 kV. Calculate the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 8e6, "pf": 0.8, "R": 2.5, "X": 6}, "Vs"),
    ("phone", "short line 11kV, R 1.2 X 2.0 ohm, 2MW pf .85 lag -> voltage regulation %?",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.85, "R": 1.2, "X": 2.0}, "regulation_pct"),
    ("given_find", "Given: Vr = 66 kV; P = 25 MW; pf = 0.9 leading; R = 4 ohm; X = 12 ohm per phase. Find: transmission efficiency.",
     "energy_short_line", {"Vr": 66e3, "P": 25e6, "pf": 0.9, "R": 4, "X": 12, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Dario, the 22 kV spur to the quarry is about 1.8 + j3.5 ohm per phase. With 4.5 MW at 0.88 pf lagging at the quarry end (22 kV), what are the three-phase line losses? Cheers, Leni",
     "energy_short_line", {"Vr": 22e3, "P": 4.5e6, "pf": 0.88, "R": 1.8, "X": 3.5}, "losses"),

    # ---- single diode current
    ("textbook", "A PV module follows the single-diode model with IL = 9 A, I0 = 1e-10 A, Rs = 0.3 ohm, Rsh = 400 ohm and nNsVth = 1.9 V. Find the terminal current at a terminal voltage of 32 V.",
     "energy_single_diode_current", {"V": 32, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "I"),
    ("phone", "single diode P at V=28V? IL 8.5 I0 5e-11 Rs .35 Rsh 300 nNsVth 1.8",
     "energy_single_diode_current", {"V": 28, "IL": 8.5, "I0": 5e-11, "Rs": 0.35, "Rsh": 300, "nNsVth": 1.8}, "P"),
    ("given_find", "Given: V = 20 V; IL = 6 A; I0 = 2e-10 A; Rs = 0.5 ohm; Rsh = 250 ohm; nNsVth = 1.5 V. Find: terminal current I.",
     "energy_single_diode_current", {"V": 20, "IL": 6, "I0": 2e-10, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.5}, "I"),
    ("email", "Hi Nadia, with the module's single-diode fit (IL 10.2 A, I0 3e-11 A, Rs 0.25 ohm, Rsh 500 ohm, n Ns Vth 1.75 V), what current flows at 36 V operating voltage? Thx, Bram",
     "energy_single_diode_current", {"V": 36, "IL": 10.2, "I0": 3e-11, "Rs": 0.25, "Rsh": 500, "nNsVth": 1.75}, "I"),

    # ---- single diode MPP
    ("textbook", "For a single-diode PV model with IL = 9 A, I0 = 1e-10 A, Rs = 0.3 ohm, Rsh = 400 ohm and nNsVth = 1.9 V, determine the maximum power.",
     "energy_single_diode_mpp", {"IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "Pmp"),
    ("phone", "Voc of diode model IL 7.5A I0 1e-9 Rs .4 Rsh 200 nNsVth 2.1V?",
     "energy_single_diode_mpp", {"IL": 7.5, "I0": 1e-9, "Rs": 0.4, "Rsh": 200, "nNsVth": 2.1}, "Voc"),
    ("given_find", "Given: photocurrent 11 A; saturation current 4e-11 A; series resistance 0.2 ohm; shunt resistance 600 ohm; modified ideality factor 1.7 V. Find: fill factor.",
     "energy_single_diode_mpp", {"IL": 11, "I0": 4e-11, "Rs": 0.2, "Rsh": 600, "nNsVth": 1.7}, "FF"),
    ("email", "Hi Ciaran, what's the current at the maximum power point for IL 9.6 A, I0 8e-11 A, Rs 0.28 ohm, Rsh 420 ohm, nNsVth 1.85 V? Setting up the MPPT test bench. Regards, Heidi",
     "energy_single_diode_mpp", {"IL": 9.6, "I0": 8e-11, "Rs": 0.28, "Rsh": 420, "nNsVth": 1.85}, "Imp"),

    # ---- single diode voltage
    ("textbook", "A module described by the single-diode model (IL = 9 A, I0 = 1e-10 A, Rs = 0.3 ohm, Rsh = 400 ohm, nNsVth = 1.9 V) delivers 8 A. Find the terminal voltage.",
     "energy_single_diode_voltage", {"I": 8, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),
    ("phone", "diode model, I=5A out, IL 6.2 I0 1e-10 Rs .3 Rsh 350 nNsVth 1.6 -> power?",
     "energy_single_diode_voltage", {"I": 5, "IL": 6.2, "I0": 1e-10, "Rs": 0.3, "Rsh": 350, "nNsVth": 1.6}, "P"),
    ("given_find", "Given: terminal current 3 A; IL = 8 A; I0 = 1e-10 A; Rs = 0.35 ohm; Rsh = 300 ohm; nNsVth = 1.8 V. Find: terminal voltage V.",
     "energy_single_diode_voltage", {"I": 3, "IL": 8, "I0": 1e-10, "Rs": 0.35, "Rsh": 300, "nNsVth": 1.8}, "V"),
    ("email", "Hi Esme, if the string current is held at 9.5 A, what voltage does each module sit at? Model: IL 10 A, I0 2e-10 A, Rs 0.27 ohm, Rsh 380 ohm, nNsVth 1.95 V. Thanks, Viktor",
     "energy_single_diode_voltage", {"I": 9.5, "IL": 10, "I0": 2e-10, "Rs": 0.27, "Rsh": 380, "nNsVth": 1.95}, "V"),

    # ---- SLG fault
    ("textbook", "A single line-to-ground fault occurs through a fault reactance of j0.1 pu at a bus with X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.3 pu. The prefault voltage is 1.0 pu. Find the fault current in phase a.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.3, "Xf": 0.1}, "Ia"),
    ("phone", "SLG bolted, x1 .1 x2 .1 x0 .05 pu, |Vb| during fault?",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.05}, "Vb"),
    ("given_find", "Given: X1 = 0.12 pu, X2 = 0.14 pu, X0 = 0.2 pu; Rf = 0.05 pu; Vf = 1.0 pu. Find: zero-sequence current |I0| for a phase-a-to-ground fault.",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.2, "Rf": 0.05}, "I0"),
    ("email", "Hi Mariam, for the earth-fault case at the 132 kV bus (X1 0.09, X2 0.09, X0 0.15 pu, bolted, prefault 1.05 pu), what's the phase-a fault current in pu? Thanks, Konrad",
     "energy_slg_fault", {"X1": 0.09, "X2": 0.09, "X0": 0.15, "Vf": 1.05}, "Ia"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, find the solar declination on 21 March (day 80).",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination in rad, day 355, spencer",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: date 1 May (n = 121). Find: solar declination (degrees), Cooper formula.",
     "energy_solar_declination", {"n": 121}, "declination_deg"),
    ("email", "Hi Ella, what's the sun's declination on 15 October using the Spencer series? Just need degrees. Thanks, Finn",
     "energy_solar_declination", {"n": 288, "method": "spencer"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Determine the solar elevation angle at latitude 40 degrees N, longitude 105 degrees W, on day 172 at 13:00 local standard time (UTC-7).",
     "energy_solar_position", {"latitude": 40, "longitude": -105, "n": 172, "clock": 13, "utc_offset": -7}, "elevation_deg"),
    ("phone", "sun azimuth madrid 40.4N 3.7W, 15 apr, 16:30 CET (utc+1)?",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 105, "clock": 16.5, "utc_offset": 1}, "azimuth_deg"),
    ("given_find", "Given: latitude 35.7 N; longitude 139.7 E; day 355; clock 10:15 standard time; time zone UTC+9. Find: solar zenith angle.",
     "energy_solar_position", {"latitude": 35.7, "longitude": 139.7, "n": 355, "clock": 10.25, "utc_offset": 9}, "zenith_deg"),
    ("email", "Hi Lucas, for the glare study at the Sydney site (33.9 S, 151.2 E, UTC+10 standard time), what is the hour angle at 8:45 am on 21 December? Need it by Monday. Cheers, Maya",
     "energy_solar_position", {"latitude": -33.9, "longitude": 151.2, "n": 355, "clock": 8.75, "utc_offset": 10}, "hour_angle_deg"),

    # ---- solar time / hour angle
    ("textbook", "Find the hour angle at 14:30 local standard time on day 172 at longitude 75 degrees W in a UTC-5 time zone.",
     "energy_solar_time_hour_angle", {"n": 172, "clock": 14.5, "longitude": -75, "utc_offset": -5}, "hour_angle_deg"),
    ("phone", "apparent solar time? 11:00 local, UTC+5.5, lon 77.2E, day 45",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 11, "longitude": 77.2, "utc_offset": 5.5}, "solar_time_h"),
    ("given_find", "Given: n = 307; clock time 09:20 (standard); longitude 13.4 E; UTC+1. Find: solar hour angle omega.",
     "energy_solar_time_hour_angle", {"n": 307, "clock": 9 + 20 / 60, "longitude": 13.4, "utc_offset": 1}, "hour_angle_deg"),
    ("email", "Hi Paula, our logger in Lisbon (9.1 W, UTC+0, no DST in the log) stamps 12:00 on 1 August. What's the apparent solar time at that moment? Thanks, Ivo",
     "energy_solar_time_hour_angle", {"n": 213, "clock": 12, "longitude": -9.1, "utc_offset": 0}, "solar_time_h"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 250 cells in series carries 180 A at an average cell voltage of 0.7 V. Find the stack electrical power.",
     "energy_stack_electrical_power", {"I": 180, "N": 250, "V_cell": 0.7}, "P"),
    ("phone", "stack V? 120 cells x 1.85 V, 400A",
     "energy_stack_electrical_power", {"I": 400, "N": 120, "V_cell": 1.85}, "V_stack"),
    ("given_find", "Given: N = 300 cells; I = 1.2 kA; V_cell = 1.9 V (electrolyser). Find: stack power in kW.",
     "energy_stack_electrical_power", {"I": 1200, "N": 300, "V_cell": 1.9}, "P_kW"),
    ("email", "Hi Ulla, the bus fuel-cell module has 370 cells; at 250 A the average cell sits at 0.66 V. What's the gross electrical output in kW? Cheers, Mads",
     "energy_stack_electrical_power", {"I": 250, "N": 370, "V_cell": 0.66}, "P_kW"),

    # ---- sun angles
    ("textbook", "At latitude 45 degrees N, with a solar declination of 10 degrees and an hour angle of -30 degrees, determine the solar elevation angle.",
     "energy_sun_angles", {"latitude": 45, "declination": 10, "hour_angle": -30}, "elevation_deg"),
    ("phone", "zenith angle lat 52N decl -23.45 omega 15deg?",
     "energy_sun_angles", {"latitude": 52, "declination": -23.45, "hour_angle": 15}, "zenith_deg"),
    ("given_find", "Given: phi = 30 deg N; delta = 23.45 deg; omega = 45 deg (afternoon). Find: solar azimuth (clockwise from north).",
     "energy_sun_angles", {"latitude": 30, "declination": 23.45, "hour_angle": 45}, "azimuth_deg"),
    ("email", "Hi Gabe, Cape Town is about 34 S. With declination +5 deg and the hour angle at -60 deg (8 am solar), how high is the sun above the horizon? Thanks, Thandi",
     "energy_sun_angles", {"latitude": -34, "declination": 5, "hour_angle": -60}, "elevation_deg"),

    # ---- sunrise / sunset
    ("textbook", "Find the day length at latitude 51.5 degrees N, longitude 0 degrees, on day 172, in time zone UTC+0.",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": 0, "n": 172, "utc_offset": 0}, "day_length_h"),
    ("phone", "sunrise time oslo 59.9N 10.75E, 1 mar, utc+1?",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 60, "utc_offset": 1}, "sunrise_h"),
    ("given_find", "Given: latitude 19.4 N; longitude 99.1 W; day 15; UTC-6. Find: sunset clock time (decimal hours).",
     "energy_sunrise_sunset", {"latitude": 19.4, "longitude": -99.1, "n": 15, "utc_offset": -6}, "sunset_h"),
    ("email", "Hi Rana, for the Dubai site (25.2 N, 55.3 E, UTC+4): on 22 September, at what local time is solar noon? We want to schedule the IV-curve tracing around it. Regards, Sean",
     "energy_sunrise_sunset", {"latitude": 25.2, "longitude": 55.3, "n": 265, "utc_offset": 4}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "A generator with subtransient reactance 0.2 pu feeds bus 1, which connects to bus 2 through a line of 0.3 pu reactance. A bolted three-phase fault occurs at bus 2 with a prefault voltage of 1.0 pu. Find the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.3", "fault_bus": 2}, "If"),
    ("phone", "3ph fault bus 1, network 0-1 .15, 0-2 .25, 1-2 .1 pu, Vf 1.05 -> If pu?",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-2 0.25, 1-2 0.1", "fault_bus": 1, "Vf": 1.05}, "If"),
    ("given_find", "Given: branches 0-1 (0.1 pu), 0-3 (0.2 pu), 1-2 (0.2 pu), 2-3 (0.15 pu), 1-3 (0.25 pu); fault at bus 2; bolted. Find: Thevenin reactance at bus 2.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-3 0.2, 1-2 0.2, 2-3 0.15, 1-3 0.25", "fault_bus": 2}, "X_th"),
    ("email", "Hi Nikos, fault at bus 2 of the plant model (0-1 0.12 pu, 1-2 0.08 pu, 0-2 0.3 pu on 100 MVA base; bus 2 is 33 kV). What's the fault current in amps? Breaker duty check. Thanks, Sabine",
     "energy_symmetrical_fault", {"network": "0-1 0.12, 1-2 0.08, 0-2 0.3", "fault_bus": 2, "S_base": 100e6, "V_base": 33e3}, "If_A"),

    # ---- synchronous generator
    ("textbook", "A 11 kV, star-connected cylindrical-rotor synchronous generator has a synchronous reactance of 4 ohm per phase and negligible armature resistance. It delivers 500 A at 0.8 power factor lagging. Find the internal line EMF.",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 500, "pf": 0.8, "Xs": 4}, "E_line"),
    ("phone", "sync gen power angle? 6.6kV Y, 300A, pf .9 lag, Xs 6 ohm, Ra .3",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 300, "pf": 0.9, "Xs": 6, "Ra": 0.3}, "delta_deg"),
    ("given_find", "Given: VL = 13.8 kV; IL = 1,000 A; pf 0.85 leading; Xs = 2.5 ohm; Ra = 0.1 ohm. Find: voltage regulation (%).",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 1000, "pf": 0.85, "Xs": 2.5, "Ra": 0.1, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Joana, the diesel alternator at the mine (400 V star, Xs 0.25 ohm/phase) is carrying 800 A at 0.8 pf lagging. What's the EMF per phase behind Xs? Thanks, Carl",
     "energy_synchronous_generator", {"VL": 400, "IL": 800, "pf": 0.8, "Xs": 0.25}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "A 6-pole induction motor is supplied at 50 Hz and runs with a slip of 4%. Find its synchronous speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 6, "s": 0.04}, "n_sync_rpm"),
    ("phone", "4 pole 60Hz motor @ 1750 rpm, slip?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1750 * 2 * math.pi / 60}, "slip"),
    ("given_find", "Given: f = 50 Hz; p = 8 poles; slip 3.5%. Find: rotor speed (rpm).",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "s": 0.035}, "n_rotor_rpm"),
    ("email", "Hi Yosef, the 2-pole pump motor on the 50 Hz supply is turning at 2940 rpm. What's the frequency of the rotor currents? Thanks, Irma",
     "energy_synchronous_speed", {"f": 50, "poles": 2, "n_r": 2940 * 2 * math.pi / 60}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 50 A from a 400 V three-phase supply at a power factor of 0.8 lagging. Calculate the total real power.",
     "energy_three_phase_power", {"VL": 400, "IL": 50, "pf": 0.8, "connection": "star"}, "P"),
    ("phone", "3ph 480V 120A pf .85 delta, kvar?",
     "energy_three_phase_power", {"VL": 480, "IL": 120, "pf": 0.85, "connection": "delta"}, "Q"),
    ("given_find", "Given: line voltage 11 kV; line current 200 A; power factor 0.9 leading; star connection. Find: apparent power S.",
     "energy_three_phase_power", {"VL": 11e3, "IL": 200, "pf": 0.9, "connection": "star", "pf_type": "leading"}, "S"),
    ("email", "Hi Bo, the chiller is delta-connected on our 415 V board and pulls 85 A line current at 0.88 pf. What current flows in each winding (phase current)? Cheers, Anya",
     "energy_three_phase_power", {"VL": 415, "IL": 85, "pf": 0.88, "connection": "delta"}, "I_phase"),

    # ---- transformer loading
    ("textbook", "A 630 kVA, 20/0.4 kV distribution transformer has uk = 6%, ukr = 1.2%, no-load loss 1.5 kW and no-load current 0.3%. It supplies 400 kW and 150 kvar on the LV side with rated voltage applied. Determine the LV voltage under load.",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.012, "P0": 1500, "i0": 0.003, "P": 400e3, "Q": 150e3}, "V_lv_actual"),
    ("phone", "trafo 1MVA 11/0.415kV uk 5% ukr 1% P0 1.7kW i0 .4%, load 800kW 300kvar -> losses?",
     "energy_transformer_loading", {"sn": 1e6, "V_hv": 11e3, "V_lv": 415, "vk": 0.05, "vkr": 0.01, "P0": 1700, "i0": 0.004, "P": 800e3, "Q": 300e3}, "P_loss"),
    ("given_find", "Given: S_n = 250 kVA; 10 kV / 400 V; vk = 4%; vkr = 1.5%; P0 = 650 W; i0 = 1%; load 200 kW + 80 kvar. Find: efficiency (%).",
     "energy_transformer_loading", {"sn": 250e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.015, "P0": 650, "i0": 0.01, "P": 200e3, "Q": 80e3}, "efficiency_pct"),
    ("email", "Hi Femke, the 1600 kVA unit at the data centre (20 kV / 400 V, uk 6%, ukr 0.9%, P0 2.2 kW, i0 0.25%) will carry 1350 kW and 500 kvar after the expansion. What loading percentage is that? Thanks, Gert",
     "energy_transformer_loading", {"sn": 1600e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.009, "P0": 2200, "i0": 0.0025, "P": 1350e3, "Q": 500e3}, "loading_pct"),

    # ---- transformer max efficiency
    ("textbook", "A 200 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 3 kW. At what fraction of full load does maximum efficiency occur?",
     "energy_transformer_max_efficiency", {"S": 200e3, "P_core": 1200, "P_cu_fl": 3000, "pf": 1}, "load_fraction"),
    ("phone", "max eff % of 500kVA trafo, core 1.8kW, Cu fl 6kW, pf .8?",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1800, "P_cu_fl": 6000, "pf": 0.8}, "efficiency_max_pct"),
    ("given_find", "Given: rating 50 kVA; P_core = 350 W; P_cu,fl = 900 W; pf = 0.9. Find: kVA at which efficiency is maximum.",
     "energy_transformer_max_efficiency", {"S": 50e3, "P_core": 350, "P_cu_fl": 900, "pf": 0.9}, "S_at_max"),
    ("email", "Hi Ravi, vendor data for the 1 MVA unit: no-load loss 1.1 kW, load loss 10.5 kW at rated current. At unity pf, what is the full-load efficiency? Comparing bids. Best, Ines",
     "energy_transformer_max_efficiency", {"S": 1e6, "P_core": 1100, "P_cu_fl": 10500, "pf": 1}, "efficiency_full_load_pct"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V transformer has, referred to the primary, Req = 1.2 ohm, Xeq = 2.8 ohm, Rc = 60 kOhm and Xm = 12 kOhm. At full load and 0.8 power factor lagging, find the voltage regulation.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 2.8, "Rc": 60e3, "Xm": 12e3, "load": 1, "pf": 0.8}, "regulation_pct"),
    ("phone", "trafo eff? 20kVA 8000/240V Req 32 Xeq 45 Rc 250k Xm 30k ohm, 75% load pf .9 lag",
     "energy_transformer_performance", {"S": 20e3, "V1": 8000, "V2": 240, "Req": 32, "Xeq": 45, "Rc": 250e3, "Xm": 30e3, "load": 0.75, "pf": 0.9}, "efficiency_pct"),
    ("given_find", "Given: S = 100 kVA; 11000/415 V; Req = 8 ohm; Xeq = 25 ohm; Rc = 150 kOhm; Xm = 40 kOhm (primary side); half load; pf 0.85 leading. Find: primary voltage required for rated secondary voltage.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11000, "V2": 415, "Req": 8, "Xeq": 25, "Rc": 150e3, "Xm": 40e3, "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "V1_required"),
    ("email", "Hi Omar, using the equivalent circuit from last week's tests (25 kVA, 4160/240 V, Req 9 ohm, Xeq 14 ohm, Rc 90 kOhm, Xm 20 kOhm, all on the HV side), what's the copper loss at 110% load, pf 0.9 lagging? Cheers, Judith",
     "energy_transformer_performance", {"S": 25e3, "V1": 4160, "V2": 240, "Req": 9, "Xeq": 14, "Rc": 90e3, "Xm": 20e3, "load": 1.1, "pf": 0.9}, "P_cu"),

    # ---- transformer tests
    ("textbook", "Open-circuit test on a transformer: 240 V, 1.2 A, 80 W. Short-circuit test: 60 V, 20 A, 400 W. Determine the equivalent leakage reactance referred to the short-circuit side.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 1.2, "Poc": 80, "Vsc": 60, "Isc": 20, "Psc": 400}, "Xeq"),
    ("phone", "OC test 400V 2A 150W, SC test 25V 30A 500W -> core loss resistance Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2, "Poc": 150, "Vsc": 25, "Isc": 30, "Psc": 500}, "Rc"),
    ("given_find", "Given: V_oc = 230 V, I_oc = 0.9 A, P_oc = 45 W; V_sc = 48 V, I_sc = 12.5 A, P_sc = 310 W. Find: magnetising reactance Xm.",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.9, "Poc": 45, "Vsc": 48, "Isc": 12.5, "Psc": 310}, "Xm"),
    ("email", "Hi Anil, test bay results for the 15 kVA unit: OC 240 V, 0.8 A, 70 W; SC 110 V, 6.25 A, 290 W. Could you work out the short-circuit power factor? Thanks, Beth",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 0.8, "Poc": 70, "Vsc": 110, "Isc": 6.25, "Psc": 290}, "pf_sc"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a load of 10 MW and 4 Mvar through a line with R = 2 ohm and X = 8 ohm per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 2, "X": 8, "P": 10e6, "Q": 4e6}, "Vr"),
    ("phone", "11kV feeder R .8 X 1.6 ohm, load 3MW 1.5Mvar -> % voltage drop?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.8, "X": 1.6, "P": 3e6, "Q": 1.5e6}, "voltage_drop_pct"),
    ("given_find", "Given: Vs = 66 kV; R = 5 ohm; X = 15 ohm; P = 30 MW; Q = -5 Mvar (capacitive). Find: line current.",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 5, "X": 15, "P": 30e6, "Q": -5e6}, "I"),
    ("email", "Hi Pablo, the 22 kV line out to the wind farm substation is 3 + j7 ohm per phase. If the site draws 6 MW and 2 Mvar, what are the real power losses on the line? Deadline Thursday. Regards, Hilde",
     "energy_two_bus_load_flow", {"Vs": 22e3, "R": 3, "X": 7, "P": 6e6, "Q": 2e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A turbine with power curve 3 m/s: 0 kW, 5 m/s: 150 kW, 8 m/s: 800 kW, 12 m/s: 2000 kW, 25 m/s: 2000 kW is installed where the wind follows a Weibull distribution with k = 2 and c = 7 m/s. Estimate the annual energy production in MWh.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2, "c": 7}, "AEP_MWh"),
    ("phone", "capacity factor? weibull k 2.2 c 8.5 m/s, curve 3/0 6/400 10/1800 14/3000 25/3000",
     "energy_weibull_aep", {"speeds": [3, 6, 10, 14, 25], "powers": [0, 400, 1800, 3000, 3000], "k": 2.2, "c": 8.5}, "capacity_factor"),
    ("given_find", "Given: power curve (4, 0), (7, 600), (11, 2300), (25, 2300) in m/s and kW; Weibull k = 1.8, c = 6.5 m/s. Find: mean turbine output in kW.",
     "energy_weibull_aep", {"speeds": [4, 7, 11, 25], "powers": [0, 600, 2300, 2300], "k": 1.8, "c": 6.5}, "mean_power_kW"),
    ("email", "Hi Saoirse, for the winter-only PPA we need energy over the 2,160 hours of Dec-Feb. The site fit is k = 2.4, c = 9 m/s and the curve is 3-0, 5-150, 8-800, 12-2000, 25-2000 kW (m/s). What MWh does that give? Thanks, Declan",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2.4, "c": 9, "hours": 2160}, "AEP_MWh"),

    # ---- Weibull wind statistics
    ("textbook", "Wind speeds at a site follow a Weibull distribution with shape factor k = 2 and scale factor c = 8 m/s. With an air density of 1.225 kg/m^3, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 8, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 1.7 c 6.8m/s rho 1.2 -> mean wind speed?",
     "energy_weibull_wind", {"k": 1.7, "c": 6.8, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 2.5; c = 10 m/s; rho = 1.18 kg/m^3. Find: the wind speed carrying maximum energy.",
     "energy_weibull_wind", {"k": 2.5, "c": 10, "rho": 1.18}, "v_max_energy"),
    ("email", "Hi Aleks, from the mast fit (k 2.1, c 7.4 m/s, density ~1.21 kg/m3) what's the most probable wind speed? Putting together the resource summary for the client. Regards, Tuva",
     "energy_weibull_wind", {"k": 2.1, "c": 7.4, "rho": 1.21}, "v_most_probable"),

    # ---- power in the wind
    ("textbook", "Calculate the power in the wind passing through a rotor of 126 m diameter when the wind speed is 11 m/s and the air density is 1.225 kg/m^3.",
     "energy_wind_power", {"rho": 1.225, "D": 126, "v": 11}, "P_wind"),
    ("phone", "wind power density W/m2 @ 9 m/s rho 1.15? rotor 80m",
     "energy_wind_power", {"rho": 1.15, "D": 80, "v": 9}, "power_density"),
    ("given_find", "Given: D = 150 m; v = 25 km/h; rho = 1.22 kg/m^3; Cp = 0.45. Find: rotor power P.",
     "energy_wind_power", {"rho": 1.22, "D": 150, "v": 25 / 3.6, "cp": 0.45}, "P"),
    ("email", "Hi Ferran, for the small-wind brochure: 5 m rotor, 6 m/s wind, air 1.225 kg/m3. What's the Betz-limited maximum output? Thanks, Lise",
     "energy_wind_power", {"rho": 1.225, "D": 5, "v": 6}, "P_betz"),

    # ---- wind shear log law
    ("textbook", "A wind speed of 6 m/s is measured at 10 m over farmland with a roughness length of 0.05 m. Using the logarithmic profile, estimate the wind speed at 100 m.",
     "energy_wind_shear_log", {"v1": 6, "h1": 10, "h2": 100, "z0": 0.05}, "v2"),
    ("phone", "log law 5.2 m/s @ 40m -> 120m? z0 0.3m, trees 15m tall",
     "energy_wind_shear_log", {"v1": 5.2, "h1": 40, "h2": 120, "z0": 0.3, "d": 15}, "v2"),
    ("given_find", "Given: v1 = 7.5 m/s at h1 = 60 m; target height 140 m; z0 = 0.0002 m (open sea). Find: v2 (log profile).",
     "energy_wind_shear_log", {"v1": 7.5, "h1": 60, "h2": 140, "z0": 0.0002}, "v2"),
    ("email", "Hi Jonte, the LiDAR gives 8.1 m/s at 50 m over scrub (roughness length about 0.1 m). What would the log law predict at our 105 m hub? Thanks, Malin",
     "energy_wind_shear_log", {"v1": 8.1, "h1": 50, "h2": 105, "z0": 0.1}, "v2"),

    # ---- wind shear power law
    ("textbook", "Using the one-seventh power law, extrapolate a wind speed of 5.5 m/s measured at 10 m to a hub height of 80 m.",
     "energy_wind_shear_power_law", {"v1": 5.5, "h1": 10, "h2": 80, "alpha": 1 / 7}, "v2"),
    ("phone", "shear exp .2, 6.4 m/s at 30m -> 90m hub?",
     "energy_wind_shear_power_law", {"v1": 6.4, "h1": 30, "h2": 90, "alpha": 0.2}, "v2"),
    ("given_find", "Given: v1 = 18 mph at 50 ft; h2 = 300 ft; alpha = 0.14. Find: wind speed at h2.",
     "energy_wind_shear_power_law", {"v1": 18 * 0.44704, "h1": 50 * 0.3048, "h2": 300 * 0.3048, "alpha": 0.14}, "v2"),
    ("email", "Hi Kerstin, the anemometer at 20 m averaged 4.9 m/s last month. With a shear exponent of 0.25 (forest edge), what does that scale to at 120 m? Cheers, Anton",
     "energy_wind_shear_power_law", {"v1": 4.9, "h1": 20, "h2": 120, "alpha": 0.25}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "An ideal actuator disc of 80 m diameter operates in a 10 m/s wind (air density 1.225 kg/m^3) with an axial induction factor of 0.65. Determine the power coefficient.",
     "impossible: induction factor at or above 0.5 is outside momentum theory"),
    ("textbook", "Calculate the power in the wind passing through a rotor of 90 m diameter in air of density 1.2 kg/m^3.",
     "missing: wind speed"),
    ("textbook", "A balanced star-connected load draws 40 A from a 400 V three-phase supply at a power factor of 1.25. Find the real power.",
     "impossible: power factor above 1"),
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.3 ohm, X1 = 0.8 ohm, R2' = 0.25 ohm, X2' = 0.8 ohm and Xm = 30 ohm. Calculate the induced torque.",
     "missing: slip (or speed) for the operating point"),
    ("textbook", "A 1 m^3 cylinder contains methane at 200 bar and 15 degC. Using a real-gas equation of state, find the mass of methane stored.",
     "different gas: the tank capability models hydrogen only"),
    ("textbook", "Using Cooper's equation, find the solar declination on day 400 of the year.",
     "impossible: day of year beyond 366"),
    ("textbook", "A 132 kV single-circuit line has conductors of 12 mm radius at 4 m equilateral spacing. Estimate the corona power loss per kilometre in fair weather.",
     "capability absent: corona loss"),
    ("textbook", "Three units with cost curves (500, 5.3, 0.004, 200-450 MW), (400, 5.5, 0.006, 150-350 MW) and (200, 5.8, 0.009, 100-225 MW) must supply a demand of 1200 MW. Find the economic dispatch.",
     "impossible: demand exceeds the sum of the unit maximum outputs (1025 MW)"),
    ("textbook", "An open-circuit test gives 240 V, 0.5 A and 200 W; the short-circuit test gives 50 V, 10 A and 300 W. Find the magnetising reactance.",
     "impossible: open-circuit power exceeds V*I"),
    ("textbook", "A generator delivers 1.2 pu to an infinite bus; the transfer limits are 2.0 pu before the fault, 0 pu during it and 1.0 pu after clearing. Find the critical clearing angle.",
     "impossible: mechanical power exceeds the post-fault transfer limit, no stable post-fault equilibrium"),
    ("textbook", "Wind speeds follow a Weibull distribution with k = 0.7 and c = 8 m/s; air density 1.225 kg/m^3. Find the mean wind power density.",
     "out of range: shape factor below 1 is outside the model's validity"),
    ("textbook", "Using the Kasten-Young formula, compute the relative air mass for a solar zenith angle of 97 degrees.",
     "impossible: sun below the horizon (zenith over 90)"),
    ("textbook", "A wind turbine rotor of 100 m diameter turns at 14 rpm in a 9 m/s wind. Determine the tip-speed ratio and the blade-root bending moment.",
     "capability absent: tip-speed ratio / blade loads"),
    ("textbook", "Estimate the state of health of a lithium-ion cell whose internal resistance has risen from 20 mOhm to 28 mOhm.",
     "capability absent: state-of-health estimation"),
    ("textbook", "A PV module with NOCT 45 degC receives 900 W/m^2 at 25 degC ambient. Using the Ross coefficient model with k = 0.035 K m^2/W, find the cell temperature.",
     "method not offered: Ross model (only NOCT, Faiman and SAPM)"),

    # ---- phone
    ("phone", "wind pwr 90m rotor rho 1.2?", "missing: wind speed"),
    ("phone", "3ph P? 400V pf .8 star", "missing: line current"),
    ("phone", "sync speed 50hz motor?", "missing: number of poles"),
    ("phone", "pv dc out 10kW array, 800W/m2, gamma -0.4%?", "missing: cell (or ambient) temperature"),
    ("phone", "h2 tank 700bar 15C how many kg?", "missing: tank volume"),
    ("phone", "lcoe 5MW wind farm capex 6M opex 120k/yr?", "capability absent: levelised cost of energy"),
    ("phone", "co2 isothermal compression 1->100 bar 300K work per kg?", "different gas: hydrogen only"),
    ("phone", "sunrise longyearbyen 78.2N 15.6E jun 21 utc+1?", "impossible: polar day, the sun does not set or rise"),
    ("phone", "ashrae iam aoi 60 b0 1.5?", "out of range: b0 must be between 0 and 1"),
    ("phone", "erbs dhi? ghi 500 zenith 89 day 100", "out of range: zenith above 85 degrees for Erbs"),
    ("phone", "weibull aep k2 c7m/s 2MW turbine?", "missing: power curve"),
    ("phone", "FC stack 0.7V/cell 200A h2 use kg/h?", "missing: number of cells"),
    ("phone", "THD of 6 pulse rectifier input current?", "capability absent: harmonic distortion"),
    ("phone", "48V 10kWh pack how many cells?", "missing: cell voltage and capacity"),
    ("phone", "pvwatts total loss w/ soiling 120%?", "impossible: a loss of 100% or more"),

    # ---- given_find
    ("given_find", "Given: rotor diameter 80 m; wind speed 10 m/s; air density 1.225 kg/m^3; power coefficient 0.7. Find: rotor power P.",
     "impossible: power coefficient above the Betz limit 16/27"),
    ("given_find", "Given: line voltage 400 V; line current 50 A; star connection. Find: real power.",
     "missing: power factor"),
    ("given_find", "Given: hub height 100 m; wind speed 8 m/s at hub; rough terrain. Find: turbulence intensity at hub height.",
     "capability absent: turbulence intensity"),
    ("given_find", "Given: GHI = 600 W/m2; zenith = 35 deg; day 172. Find: DNI using the DIRINT model.",
     "method not offered: DIRINT (only DISC and Erbs)"),
    ("given_find", "Given: vessel volume 1 m^3; natural gas at 200 bar; 288 K. Find: stored mass (real gas).",
     "different gas: natural gas, the model covers hydrogen"),
    ("given_find", "Given: OCV = 3.7 V; R0 = 10 mOhm; R1 = 20 mOhm; C1 = 1000 F; discharge current 20 A. Find: terminal voltage.",
     "missing: time since the current step"),
    ("given_find", "Given: Pm = 1.0 pu; Pmax before fault = 2.0 pu; Pmax during fault = 0.3 pu. Find: critical clearing angle.",
     "missing: post-fault transfer limit"),
    ("given_find", "Given: X1 = 0.2 pu, X2 = 0.2 pu, X0 = 0.1 pu. Find: fault current for a single open-conductor (broken phase) condition.",
     "capability absent: open-conductor faults"),
    ("given_find", "Given: latitude 95 deg N; declination 10 deg; hour angle 0 deg. Find: solar elevation.",
     "impossible: latitude beyond 90 degrees"),
    ("given_find", "Given: transformer rating 500 kVA; core loss 1.5 kW; pf 0.9. Find: load at maximum efficiency.",
     "missing: full-load copper loss"),
    ("given_find", "Given: day of year 172. Find: equation of time by the Woolf (1968) method.",
     "method not offered: only Spencer and PVCDROM"),
    ("given_find", "Given: two generators 500 MW each, droop 5%, H = 5 s, 50 Hz; sudden loss of 200 MW. Find: frequency nadir and initial RoCoF.",
     "capability absent: dynamic frequency response (nadir/RoCoF); only steady-state droop sharing"),
    ("given_find", "Given: capacity 100 Ah; initial SOC 120%; currents 10, 20 A; step 1 h. Find: final SOC.",
     "impossible: initial state of charge above 100%"),
    ("given_find", "Given: electrolyser 100 cells; 1000 A; cell voltage 0.9 V. Find: hydrogen production.",
     "impossible: cell voltage below the 1.23 V reversible voltage for water electrolysis"),
    ("given_find", "Given: tilt 30 deg; surface azimuth 180 deg; zenith 30 deg; solar azimuth 180 deg; DNI 200 W/m2; GHI 700 W/m2; DHI 900 W/m2; albedo 0.2. Find: POA global (isotropic).",
     "contradictory: diffuse horizontal exceeds global horizontal"),

    # ---- email
    ("email", "Hi Nils, the 33 kV spur to the pumping station is 2 + j5 ohm per phase and the station takes 6 MW at 33 kV. What sending-end voltage do we need? Thanks, Aoife",
     "missing: load power factor"),
    ("email", "Hi Marek, with electricity at 45 EUR/MWh and a 20 MW PEM stack, what levelised cost of hydrogen should we put in the bid? Cheers, Selin",
     "capability absent: levelised cost of hydrogen"),
    ("email", "Hi Tove, our direct-methanol fuel cell runs 30 cells at 0.45 V and 20 A. How much methanol does it consume per hour? Thanks, Kurt",
     "different technology: methanol fuel cell, model covers hydrogen cells"),
    ("email", "Hi Amos, for the lab demo could you tell me how much hydrogen a 10 litre vessel holds at 3000 bar and 20 C? Regards, Liv",
     "out of range: pressure above the 1500 bar validity of the equation of state"),
    ("email", "Hey Raf, how big should the battery be for our off-grid cabin? Just a ballpark please. Tim",
     "too vague: no load, autonomy or voltage given"),
    ("email", "Hi Carmen, what inrush current should we expect when energising the new 2.5 MVA 11/0.4 kV transformer? Protection needs it tomorrow. Best, Luuk",
     "capability absent: transformer inrush current"),
    ("email", "Hi Sten, for the 12-turbine layout with 5D spacing could you estimate the wake losses with the Jensen model? Thanks, Paula",
     "capability absent: wake modelling"),
    ("email", "Hi Dev, what's the continuous ampacity of a 240 mm2 aluminium XLPE cable buried at 0.8 m in 1.2 K.m/W soil? Regards, Hanne",
     "capability absent: cable ampacity"),
    ("email", "Hi Ilka, what's the sun's elevation at our Munich site (48.1 N) on 21 June? Need it for the shading plan. Cheers, Jan",
     "missing: time of day (and longitude/time zone)"),
    ("email", "Hi Colin, the 11 kV alternator (star, Xs 4 ohm) is carrying 400 A at a power factor of 1.15 lagging. What's the internal EMF? Thanks, Mona",
     "impossible: power factor above 1"),
    ("email", "Hi Sana, the 400 V, 50 Hz, 5-pole star motor (R1 0.3, X1 0.8, R2 0.25, X2 0.8, Xm 30 ohm) runs at 4% slip. What torque does it develop? Thanks, Bjarne",
     "impossible: odd number of poles"),
    ("email", "Hi Ruben, can you run the unit commitment for tomorrow's 24 hours including start-up costs and minimum up/down times for our three units? Cheers, Edda",
     "capability absent: unit commitment (only single-period economic dispatch)"),
    ("email", "Hi Wim, could you transpose the irradiance to the 30 deg south-facing plane using the Muneer sky model (zenith 40, azimuth 180, DNI 700, GHI 656, DHI 120 W/m2, albedo 0.2)? Thanks, Ayla",
     "method not offered: Muneer model"),
    ("email", "Hi Greet, we only have one discharge test on the forklift battery (8 h at 50 A). What Peukert exponent does it have? Thanks, Joris",
     "missing: a second test at a different current to fit the exponent"),
    ("email", "Hi Karim, the datasheet says NOCT 45 C. At 800 W/m2 on the modules, what cell temperature should we see? Cheers, Ella",
     "missing: ambient temperature"),
]
