"""Blind reader question set 38: four questions per capability (one per
register) and 60 questions a careful program must refuse.

Written from the capability records alone (model.json). Inputs are stored
in each input's own unit: SI for dimensioned kinds (W, Pa, K, m, s, C, J,
VA, var, ohm, S), degrees for angles whose meaning says degrees, fractions
for "fraction or %" inputs, MW / kW / m/s / hours / A where the meaning
says so (droop ratings, dispatch, power-curve lists, Peukert tests).
"""
import math

C2K = 273.15
MPH = 0.44704
FT = 0.3048

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "An ideal rotor of 60 m diameter operates in a 9 m/s free stream with air density 1.225 kg/m^3. Taking the axial induction factor as 0.25, use actuator disc (momentum) theory to find the axial thrust on the rotor.",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.225, "D": 60, "v": 9}, "T"),
    ("phone", "actuator disc a=.3 D 90m U 11 m/s rho 1.22 -> Cp?",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.22, "D": 90, "v": 11}, "Cp"),
    ("given_find", "Given: axial induction a = 0.2; free-stream velocity 8 m/s; rotor diameter 100 m; air density 1.19 kg/m^3. Find: the velocity far downstream in the wake.",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.19, "D": 100, "v": 8}, "v_wake"),
    ("email", "Hi Priya, for the Lochgair tender I'm sanity-checking the momentum-theory numbers. Rotor is 126 m across, hub wind 10.5 m/s, air 1.21 kg/m3, and we're assuming an axial induction of 0.3. How much power does the ideal disc pull out of the wind? Need it before Thursday's call. Thanks, Tom",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.21, "D": 126, "v": 10.5}, "P"),

    # ---- air mass
    ("textbook", "Using the Kasten and Young (1989) formula, compute the relative optical air mass when the sun is 48 degrees from the zenith.",
     "energy_air_mass", {"zenith": 48, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "air mass w/ simple 1/cos model, sun elevation 25deg?",
     "energy_air_mass", {"zenith": 65, "model": "simple"}, "AM_relative"),
    ("given_find", "Given: solar zenith angle 70 deg; site pressure 84 kPa (high plateau); Kasten-Young relative air mass. Find: the pressure-corrected (absolute) air mass.",
     "energy_air_mass", {"zenith": 70, "pressure": 84000}, "AM_absolute"),
    ("email", "Hey Marco - for the Denver spectral check, can you get me the site-pressure air mass at zenith 55 deg? Station pressure is about 835 mbar. Please use Gueymard 2003 for the relative part. Cheers, Ana",
     "energy_air_mass", {"zenith": 55, "model": "gueymard2003", "pressure": 83500}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector is tilted 35 degrees from the horizontal and faces due south (surface azimuth 180 degrees). When the sun's zenith angle is 50 degrees and its azimuth is 210 degrees measured clockwise from north, determine the angle of incidence of the beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 210}, "aoi_deg"),
    ("phone", "cos(theta) on panel tilt 20 facing SW (225)? sun zen 40 az 250",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 225, "zenith": 40, "azimuth": 250}, "cos_aoi"),
    ("given_find", "Given: vertical wall (slope 90 deg) facing east, surface azimuth 90 deg; sun zenith 60 deg, sun azimuth 120 deg. Find: incidence angle theta on the wall.",
     "energy_angle_of_incidence", {"tilt": 90, "surface_azimuth": 90, "zenith": 60, "azimuth": 120}, "aoi_deg"),
    ("email", "Hi Jo, quick geometry check on the carport roof at the depot: 10 deg pitch, facing west (270). At 4 pm on our design day the sun sits at zenith 62 deg, azimuth 255 deg. What's the angle between the beam and the panel normal? Ta, Rob",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 270, "zenith": 62, "azimuth": 255}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 400 V, 75 kWh electric-vehicle battery is to be assembled from 3.6 V, 5 Ah cylindrical cells. How many cells are required in total?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 75e3 * 3600, "V_cell": 3.6, "Q_cell": 5 * 3600}, "N_cells"),
    ("phone", "48V 10kWh pack from LFP 3.2V 100Ah cells, how many strings in parallel??",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10e3 * 3600, "V_cell": 3.2, "Q_cell": 100 * 3600}, "N_parallel"),
    ("given_find", "Given: target pack voltage 24 V; target energy 2.4 kWh; cell nominal voltage 3.7 V; cell capacity 50 Ah. Find: number of cells in series.",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 2.4e3 * 3600, "V_cell": 3.7, "Q_cell": 50 * 3600}, "N_series"),
    ("email", "Hi Lena, for the telecom backup cabinet we need at least 51.2 V and 15 kWh, built from 3.2 V 280 Ah prismatic cells. Once the cell counts are rounded up, how many kWh will the pack actually hold? Cheers, Omar",
     "energy_battery_pack_sizing", {"V_target": 51.2, "E_target": 15e3 * 3600, "V_cell": 3.2, "Q_cell": 280 * 3600}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is represented by a first-order Thevenin model with open-circuit voltage 3.7 V, ohmic resistance 15 milliohm, polarization resistance 25 milliohm and polarization capacitance 2000 F. A constant 20 A discharge begins at t = 0 from rest. Find the terminal voltage 30 s later.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.025, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1RC cell model ocv 3.65V r0 0.012 r1 0.018ohm c1 1500F, 15A for 60 s. heat generated?",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.012, "R1": 0.018, "C1": 1500, "I": 15, "t": 60}, "heat"),
    ("given_find", "Given: OCV = 4.0 V (held constant); R0 = 8 mOhm; R1 = 12 mOhm; C1 = 5 kF; discharge current 50 A; duration 2 min. Find: energy delivered to the load, in Wh.",
     "energy_battery_rc_discharge", {"OCV": 4.0, "R0": 0.008, "R1": 0.012, "C1": 5000, "I": 50, "t": 120}, "E_Wh"),
    ("email", "Hi Sven, for the pulse-test write-up: cell OCV 3.3 V, R0 10 mOhm, RC branch of 20 mOhm in parallel with 3e3 F. After 10 s at 30 A, what voltage is sitting across the RC branch? Best, Mia",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.01, "R1": 0.02, "C1": 3000, "I": 30, "t": 10}, "V_rc"),

    # ---- Faiman module temperature
    ("textbook", "Using the Faiman model with its default heat-loss coefficients, estimate the module temperature for a plane-of-array irradiance of 900 W/m^2, an ambient temperature of 28 degC and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": 28 + C2K, "wind": 3}, "T_cell_C"),
    ("phone", "faiman Tmod? 750 W/m2, 15C air, 1.5 m/s wind, U0=29 U1=0",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": 15 + C2K, "wind": 1.5, "u0": 29, "u1": 0}, "T_cell_C"),
    ("given_find", "Given: G_poa = 1050 W/m^2; T_amb = 35 degC; wind at module height 0.5 m/s; u0 = 25 W/m^2K; u1 = 6.84 W s/m^3K. Find: module temperature in kelvin (Faiman).",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": 35 + C2K, "wind": 0.5, "u0": 25, "u1": 6.84}, "T_cell"),
    ("email", "Hi Ines, the Almeria monitoring station logged 980 W/m2 in-plane, 31 C air and 4 m/s wind at noon yesterday. What module temperature does the Faiman model give with the default U-values? Thanks, Pablo",
     "energy_cell_temperature_faiman", {"poa": 980, "T_air": 31 + C2K, "wind": 4}, "T_cell_C"),

    # ---- NOCT cell temperature
    ("textbook", "A PV module has a nominal operating cell temperature of 46 degC. Estimate its cell temperature when the irradiance on the module is 1000 W/m^2 and the ambient air is at 30 degC.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 30 + C2K, "noct": 46 + C2K}, "T_cell_C"),
    ("phone", "noct 44C, G=650, Tamb 12C -> cell temp?",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": 12 + C2K, "noct": 44 + C2K}, "T_cell_C"),
    ("given_find", "Given: NOCT = 318 K; ambient temperature 295 K; plane-of-array irradiance 820 W/m^2. Find: cell temperature Tc in K.",
     "energy_cell_temperature_noct", {"poa": 820, "T_air": 295, "noct": 318}, "T_cell"),
    ("email", "Dear Kofi, for the Accra rooftop yield note: modules are rated NOCT 45 C, design ambient is 33 C and we expect 950 W/m2 in plane. What cell temperature, in kelvin, should I put into the spreadsheet? Regards, Ama",
     "energy_cell_temperature_noct", {"poa": 950, "T_air": 33 + C2K, "noct": 45 + C2K}, "T_cell"),

    # ---- SAPM cell temperature
    ("textbook", "Using the Sandia (SAPM) thermal model for an open-rack glass/glass module, compute the cell temperature at 1000 W/m^2 plane-of-array irradiance, 25 degC ambient and a 10 m wind speed of 2 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 25 + C2K, "wind": 2, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back-of-module temp? glass/polymer open rack, 800 W/m2, 20 C, wind 1m/s",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": 20 + C2K, "wind": 1, "mount": "open_rack_glass_polymer"}, "T_module_C"),
    ("given_find", "Given: insulated-back glass/polymer module; POA irradiance 900 W/m^2; air temperature 30 degC; wind speed at 10 m 3 m/s. Find: SAPM cell temperature in kelvin.",
     "energy_cell_temperature_sapm", {"poa": 900, "T_air": 30 + C2K, "wind": 3, "mount": "insulated_back_glass_polymer"}, "T_cell"),
    ("email", "Hi Ravi, the BIPV facade in Pune is close-mounted glass/glass. With 700 W/m2 on the plane, 36 C air and barely any wind (0.5 m/s at 10 m), what cell temperature does SAPM predict? Cheers, Neha",
     "energy_cell_temperature_sapm", {"poa": 700, "T_air": 36 + C2K, "wind": 0.5, "mount": "close_mount_glass_glass"}, "T_cell_C"),

    # ---- Haurwitz
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 42 degrees.",
     "energy_clear_sky_haurwitz", {"zenith": 42}, "ghi"),
    ("phone", "haurwitz clear sky ghi, sun 30deg above horizon?",
     "energy_clear_sky_haurwitz", {"zenith": 60}, "ghi"),
    ("given_find", "Given: cloudless sky; apparent zenith angle 15 deg. Find: global horizontal irradiance (Haurwitz).",
     "energy_clear_sky_haurwitz", {"zenith": 15}, "ghi"),
    ("email", "Hi Tess, to flag cloudy records in the logger export I need a clear-sky GHI from Haurwitz at zenith 72.5 deg. Could you run that? Ta, Dev",
     "energy_clear_sky_haurwitz", {"zenith": 72.5}, "ghi"),

    # ---- Ineichen
    ("textbook", "Using the Ineichen-Perez clear-sky model, determine the direct normal irradiance at a site 1,200 m above sea level on day 200 of the year when the apparent solar zenith angle is 35 degrees and the Linke turbidity factor is 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3.5, "altitude": 1200, "n": 200}, "dni"),
    ("phone", "ineichen ghi z=50 TL 4 alt 300m day 80",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": 300, "n": 80}, "ghi"),
    ("given_find", "Given: apparent zenith 25 deg; Linke turbidity TL = 2.8; elevation 2100 m; 21 June (day 172). Find: clear-sky diffuse horizontal irradiance.",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 2.8, "altitude": 2100, "n": 172}, "dhi"),
    ("email", "Hi Sophie, for the Sierra Nevada site (altitude ~2.5 km) on 15 March (day 74), zenith 45 deg and Linke turbidity 2.5: which absolute air mass does the Ineichen clear-sky model work with at that site pressure? Regards, Luis",
     "energy_clear_sky_ineichen", {"zenith": 45, "linke_turbidity": 2.5, "altitude": 2500, "n": 74}, "AM_absolute"),

    # ---- coulomb counting
    ("textbook", "A 50 Ah battery starts at 80 % state of charge. It is discharged at 10 A for one hour, then at 25 A for one hour, and then charged at 15 A for one hour. Using loss-free coulomb counting, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 50 * 3600, "currents": [10, 25, -15], "dt": 3600}, "SOC"),
    ("phone", "soc0 95%, 100Ah batt, currents 20,40,-10,30 A each 30 min (+ = dischg). lowest soc?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 100 * 3600, "currents": [20, 40, -10, 30], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.6; capacity 2.5 Ah; step currents 1 A, 2 A, -0.5 A (positive = discharge); each step 15 min. Find: net charge delivered in Ah.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 2.5 * 3600, "currents": [1, 2, -0.5], "dt": 900}, "charge_out_Ah"),
    ("email", "Hi Ken, the forklift pack (200 Ah) was at 70% this morning. Hourly logged currents were -30 A (charging), 50 A, 60 A, then -20 A. What was the highest state of charge it reached over those four hours? Thx, Ola",
     "energy_coulomb_counting", {"SOC0": 0.7, "Q": 200 * 3600, "currents": [-30, 50, 60, -20], "dt": 3600}, "SOC_max"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu to an infinite bus. The maximum power transfer is 2.0 pu before the fault, 0.5 pu during the fault and 1.6 pu after the fault is cleared. Using the equal-area criterion, determine the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "crit clearing time? Pm 1.0pu, Pmax 2.2 pre & post, 3ph fault at gen terminals (0 during), H=5s, 50Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": 5, "f": 50}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax before the fault = 1.8 pu; Pmax during the fault = 0.4 pu; Pmax after clearing = 1.5 pu. Find: initial rotor angle delta0.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0.4, "Pmax_post": 1.5}, "delta0_deg"),
    ("email", "Hi Dana, stability study for the Kestrel Hill tie: Pm 1.2 pu, pre-fault limit 2.5 pu, bolted fault at the HV terminals so zero transfer during it, post-fault limit 2.0 pu with one circuit out. H = 4 MJ/MVA, 60 Hz grid. What's the largest rotor angle we can swing to before losing synchronism? Thanks, Yusuf",
     "energy_critical_clearing", {"Pm": 1.2, "Pmax_pre": 2.5, "Pmax_fault": 0, "Pmax_post": 2.0, "H": 4, "f": 60}, "delta_max_deg"),

    # ---- DC power flow
    ("textbook", "In a three-bus network, line 1-2 has reactance 0.1 pu, line 1-3 has 0.2 pu and line 2-3 has 0.25 pu. Bus 1 is the slack; bus 2 has a net injection of 0.5 pu and bus 3 a load of 1.2 pu. Using the DC power flow approximation, find the power supplied by the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": "0.5, -1.2"}, "P_slack"),
    ("phone", "dc load flow: 1-2 x=0.05, 2-3 x=0.1, P2=-0.8 P3=-0.4 pu. flow on line 2-3?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1", "P": "-0.8, -0.4"}, "flows", 1),
    ("given_find", "Given: lines 1-2 (x = 0.2 pu), 2-3 (x = 0.1 pu), 1-3 (x = 0.4 pu); injections P2 = 1.0 pu, P3 = -1.5 pu; bus 1 slack. Find: voltage angle at bus 3 in degrees (DC power flow).",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.1, 1-3 0.4", "P": "1.0, -1.5"}, "theta_deg", 2),
    ("email", "Hi Ruth, for the 4-bus teaching example: lines 1-2, 2-3, 3-4 and 4-1 all 0.1 pu reactance. Net injections: bus 2 -0.6, bus 3 +0.3, bus 4 -0.9 pu. With a DC power flow and bus 1 as slack, what does bus 1 have to inject? Cheers, Alan",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.1, 3-4 0.1, 4-1 0.1", "P": "-0.6, 0.3, -0.9"}, "P_slack"),

    # ---- De Soto parameters
    ("textbook", "A module has De Soto reference parameters a_ref = 1.85 V, IL_ref = 8.9 A, I0_ref = 2e-10 A, Rsh_ref = 350 ohm, Rs = 0.35 ohm and alpha_sc = 0.0045 A/K. Find the diode saturation current at 600 W/m^2 effective irradiance and 50 degC cell temperature.",
     "energy_desoto_parameters", {"G": 600, "T_cell": 50 + C2K, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 8.9, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "I0"),
    ("phone", "desoto photocurrent at 850W/m2, Tc 40C? alpha_sc 0.005A/K a_ref 1.7V IL_ref 9.5A I0_ref 5e-11A Rsh 500ohm Rs .25",
     "energy_desoto_parameters", {"G": 850, "T_cell": 40 + C2K, "alpha_sc": 0.005, "a_ref": 1.7, "IL_ref": 9.5, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.25}, "IL"),
    ("given_find", "Given: G = 400 W/m^2; T_cell = 20 degC; alpha_sc = 0.003 A/K; a_ref = 2.1 V; IL_ref = 6 A; I0_ref = 1e-9 A; Rsh_ref = 600 ohm; Rs = 0.5 ohm. Find: shunt resistance at these operating conditions.",
     "energy_desoto_parameters", {"G": 400, "T_cell": 20 + C2K, "alpha_sc": 0.003, "a_ref": 2.1, "IL_ref": 6, "I0_ref": 1e-9, "Rsh_ref": 600, "Rs": 0.5}, "Rsh"),
    ("email", "Hi Greta, for the PVsyst cross-check of the new module: reference params a_ref 1.95 V, IL_ref 10.2 A, I0_ref 3e-11 A, Rsh_ref 280 ohm, Rs 0.22 ohm, alpha_sc 0.0048 A/K. At 1000 W/m2 and a hot 65 C cell, what's the modified ideality factor nNsVth? Thanks, Jonas",
     "energy_desoto_parameters", {"G": 1000, "T_cell": 65 + C2K, "alpha_sc": 0.0048, "a_ref": 1.95, "IL_ref": 10.2, "I0_ref": 3e-11, "Rsh_ref": 280, "Rs": 0.22}, "nNsVth"),

    # ---- DISC
    ("textbook", "Using the DISC model, estimate the direct normal irradiance on day 150 when the measured global horizontal irradiance is 750 W/m^2 and the solar zenith angle is 30 degrees.",
     "energy_disc_dni", {"ghi": 750, "zenith": 30, "n": 150}, "dni"),
    ("phone", "DISC dni? ghi 420, zen 60, day 300, pressure 95kPa",
     "energy_disc_dni", {"ghi": 420, "zenith": 60, "n": 300, "pressure": 95000}, "dni"),
    ("given_find", "Given: GHI = 520 W/m^2; zenith 48 deg; day 45; standard sea-level pressure. Find: clearness index kt used by the DISC model.",
     "energy_disc_dni", {"ghi": 520, "zenith": 48, "n": 45}, "kt"),
    ("email", "Hi Maya, from the Boulder pyranometer: 610 W/m2 GHI at zenith 40 deg on 1 August (day 213), station pressure 83 kPa. Which absolute airmass does DISC use there? Ta, Chris",
     "energy_disc_dni", {"ghi": 610, "zenith": 40, "n": 213, "pressure": 83000}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "A double line-to-ground fault occurs on phases b and c at a bus whose Thevenin sequence reactances are X1 = 0.25 pu, X2 = 0.35 pu and X0 = 0.1 pu. With a prefault voltage of 1.0 pu and a solid fault, find the magnitude of the phase b fault current.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.35, "X0": 0.1}, "Ib"),
    ("phone", "LLG fault X1 .2 X2 .2 X0 .05 pu, earth current 3I0?",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.05}, "In"),
    ("given_find", "Given: X1 = 0.12 pu; X2 = 0.14 pu; X0 = 0.08 pu; fault reactance Xf = 0.05 pu; Vf = 1.05 pu. Find: positive-sequence current |I1| for a double line-to-ground fault.",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08, "Xf": 0.05, "Vf": 1.05}, "I1"),
    ("email", "Hi Femi, protection review at Substation 7: for a two-phase-to-earth fault on the 33 kV bus, X1 = 0.3, X2 = 0.3, X0 = 0.6 pu on the 100 MVA base, fault resistance 0.1 pu. What voltage is left on the healthy phase a during the fault? Regards, Chidi",
     "energy_dlg_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.6, "Rf": 0.1}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 600 MW and 400 MW, with governor droops of 5 % and 4 % on their own ratings, supply a 50 Hz system. The load increases by 120 MW. Neglecting load damping, find the steady-state change in frequency.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [600, 400], "dP": 120, "f0": 50}, "df"),
    ("phone", "3 units 200/300/500MW all 5% droop, 60Hz, load +80MW. new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 80, "f0": 60}, "f"),
    ("given_find", "Given: droops R1 = 4 %, R2 = 6 % (own bases); ratings 250 MW and 750 MW; f0 = 50 Hz; load step +150 MW; load damping 20 MW/Hz. Find: change in output of the second generator.",
     "energy_droop_sharing", {"R": [0.04, 0.06], "ratings": [250, 750], "dP": 150, "f0": 50, "D": 20}, "dP_gen", 1),
    ("email", "Hi Ola, island grid question: gen A is 40 MW with 5% droop, gen B 60 MW with 3% droop, 50 Hz nominal, load damping 1.5 MW/Hz. If we lose 10 MW of load when the smelter line trips, how much of the balance comes from load damping? Cheers, Bjorn",
     "energy_droop_sharing", {"R": [0.05, 0.03], "ratings": [40, 60], "dP": -10, "f0": 50, "D": 1.5}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three units have cost functions C1 = 400 + 6.0 P1 + 0.005 P1^2, C2 = 350 + 5.8 P2 + 0.007 P2^2 and C3 = 250 + 6.2 P3 + 0.008 P3^2 ($/h, P in MW), with limits 100-500 MW, 80-400 MW and 50-300 MW. Find the minimum total operating cost of supplying 700 MW.",
     "energy_economic_dispatch", {"costs": "400 6.0 0.005 100 500; 350 5.8 0.007 80 400; 250 6.2 0.008 50 300", "demand": 700}, "cost"),
    ("phone", "econ dispatch 2 units: a=100 b=8 c=.01 (50-250MW), a=120 b=7.5 c=.015 (40-200MW), load 300MW. lambda?",
     "energy_economic_dispatch", {"costs": "100 8 0.01 50 250; 120 7.5 0.015 40 200", "demand": 300}, "lambda_"),
    ("given_find", "Given: unit 1: a = 500 $/h, b = 5.3 $/MWh, c = 0.004 $/MW^2h, 200 <= P1 <= 450 MW; unit 2: a = 400, b = 5.5, c = 0.006, 150 <= P2 <= 350 MW; unit 3: a = 200, b = 5.8, c = 0.009, 100 <= P3 <= 225 MW; demand 950 MW. Find: optimal output of unit 3.",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225", "demand": 950}, "P", 2),
    ("email", "Hi Gwen, for tomorrow's day-ahead at Riverside: unit A costs 300 + 7 P + 0.002 P^2 $/h (150-600 MW), unit B 200 + 7.2 P + 0.0025 P^2 $/h (100-400 MW). Load forecast is 750 MW. How far should we load unit A for least cost? Thanks, Hal",
     "energy_economic_dispatch", {"costs": "300 7 0.002 150 600; 200 7.2 0.0025 100 400", "demand": 750}, "P", 0),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack has 120 cells in series operating at 1.9 V per cell with a stack current of 2000 A. Assuming 100 % Faradaic efficiency, compute the electrical energy needed per kilogram of hydrogen produced.",
     "energy_electrolyser", {"I": 2000, "N": 120, "V_cell": 1.9}, "specific_energy_kWh_per_kg"),
    ("phone", "electrolyser 50 cells 1.8V 1500A, faradaic 97% -> kg H2/h?",
     "energy_electrolyser", {"I": 1500, "N": 50, "V_cell": 1.8, "faradaic": 0.97}, "H2_kg_h"),
    ("given_find", "Given: stack current 800 A; 200 cells; cell voltage 2.05 V; Faradaic efficiency 0.95. Find: water consumption rate in kg/s.",
     "energy_electrolyser", {"I": 800, "N": 200, "V_cell": 2.05, "faradaic": 0.95}, "H2O_kg_s"),
    ("email", "Hi Anke, the alkaline stack at the Emden pilot runs 300 cells at 1.95 V and 4.5 kA. What's its efficiency on a higher-heating-value basis, assuming no Faradaic losses? Need it for the funding report. Best, Jan",
     "energy_electrolyser", {"I": 4500, "N": 300, "V_cell": 1.95}, "efficiency_HHV"),

    # ---- equation of time
    ("textbook", "Using Spencer's series, compute the equation of time on 3 November (day 307 of the year).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "EoT day 40, pvcdrom formula, in seconds pls",
     "energy_equation_of_time", {"n": 40, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: day of year n = 105. Find: equation of time (apparent minus mean solar time) in minutes.",
     "energy_equation_of_time", {"n": 105}, "eot_min"),
    ("email", "Hi Pat, for the school sundial project: what's the equation of time on 26 July (day 207)? Minutes are fine and Spencer is OK. Thanks, Lou",
     "energy_equation_of_time", {"n": 207, "method": "spencer"}, "eot_min"),

    # ---- Erbs
    ("textbook", "Using the Erbs correlation, estimate the diffuse horizontal irradiance when the global horizontal irradiance is 450 W/m^2, the solar zenith angle is 55 degrees and the day of the year is 100.",
     "energy_erbs_decomposition", {"ghi": 450, "zenith": 55, "n": 100}, "dhi"),
    ("phone", "erbs diffuse fraction? ghi 300 W/m2 zen 65 day 330",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 65, "n": 330}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 820 W/m^2; zenith angle 28 deg; n = 180. Find: beam normal irradiance by the Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": 820, "zenith": 28, "n": 180}, "dni"),
    ("email", "Hi Nora, the Kisumu site only has a GHI sensor. At 11:00 on day 60 it read 880 W/m2 with the sun 20 deg from the zenith. Could you split that with Erbs and send me the diffuse horizontal? Thanks, Peter",
     "energy_erbs_decomposition", {"ghi": 880, "zenith": 20, "n": 60}, "dhi"),

    # ---- extraterrestrial irradiance
    ("textbook", "Calculate the extraterrestrial normal irradiance on 4 July (day 185) using Spencer's expression for the Earth-Sun distance and the default solar constant.",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer"}, "G_on"),
    ("phone", "G_on day 15 asce formula, Gsc 1367?",
     "energy_extraterrestrial_irradiance", {"n": 15, "method": "asce", "solar_constant": 1367}, "G_on"),
    ("given_find", "Given: n = 250. Find: Earth-Sun distance factor (R0/R)^2.",
     "energy_extraterrestrial_irradiance", {"n": 250}, "distance_factor"),
    ("email", "Hi Abe, for the satellite calibration memo: what's the (R0/R)^2 eccentricity correction on 1 March (day 60) with the ASCE approximation? Thanks, Vera",
     "energy_extraterrestrial_irradiance", {"n": 60, "method": "asce"}, "distance_factor"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack of 90 cells operates at 0.68 V per cell with a current of 250 A. Determine the rate at which hydrogen is consumed, in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 90, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "fc stack 400 cells 0.65V 300A, fuel utilization 85%, how much H2 fed?",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.65, "utilization": 0.85}, "H2_fed_kg_s"),
    ("given_find", "Given: N = 60 cells; I = 180 A; V_cell = 0.72 V. Find: stack efficiency on the lower heating value.",
     "energy_fuel_cell_stack", {"I": 180, "N": 60, "V_cell": 0.72}, "efficiency_LHV"),
    ("email", "Hi Raj, for the forklift fuel-cell retrofit: 110 cells, 0.7 V each, 150 A at rated load. How much heat will the stack reject (LHV basis)? We need it to size the radiator. Regards, Emma",
     "energy_fuel_cell_stack", {"I": 150, "N": 110, "V_cell": 0.7}, "heat_LHV"),

    # ---- GMD
    ("textbook", "The conductors of a three-phase transposed line are placed at the corners of a triangle with sides 3 m, 4 m and 5 m. Find the geometric mean distance between phases.",
     "energy_geometric_mean_distance", {"D_ab": 3, "D_bc": 4, "D_ca": 5}, "GMD"),
    ("phone", "GMD flat config 6m 6m 12m?",
     "energy_geometric_mean_distance", {"D_ab": 6, "D_bc": 6, "D_ca": 12}, "GMD"),
    ("given_find", "Given: D_ab = 7 m; D_bc = 7 m; D_ca = 10 m. Find: ratio of the GMD to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 7, "D_bc": 7, "D_ca": 10}, "ratio_to_mean"),
    ("email", "Hi Sam, the old 115 kV drawings show flat phase spacings of 14 ft, 14 ft and 28 ft. What equivalent spacing (GMD) should I use in the impedance calc? Thanks, Dee",
     "energy_geometric_mean_distance", {"D_ab": 14 * FT, "D_bc": 14 * FT, "D_ca": 28 * FT}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind farm the air pressure measured 2 m above ground is 98.5 kPa and the air temperature measured at 10 m is 12 degC. Estimate the air density at a hub height of 110 m using the barometric model.",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": 12 + C2K, "h_T": 10, "hub": 110, "model": "barometric"}, "rho"),
    ("phone", "air density at hub 90m? p=1008 hPa @ground, T 5C @2m, ideal gas law",
     "energy_hub_air_density", {"p": 100800, "h_p": 0, "T": 5 + C2K, "h_T": 2, "hub": 90, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: pressure 950 mbar measured at 3 m; temperature 20 degC measured at 2 m; hub height 140 m. Find: air pressure at hub height.",
     "energy_hub_air_density", {"p": 95000, "h_p": 3, "T": 20 + C2K, "h_T": 2, "hub": 140}, "p_hub"),
    ("email", "Hi Lars, met mast at Fjellheia: barometer at 5 m reads 1002 hPa, the thermometer at 80 m reads -3 C. Hub is at 120 m. What temperature should we assume at hub height? Cheers, Siri",
     "energy_hub_air_density", {"p": 100200, "h_p": 5, "T": -3 + C2K, "h_T": 80, "hub": 120}, "T_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 25 degC is compressed isentropically in a single stage to 60 bar. Using real-gas properties, determine the specific work of compression.",
     "energy_hydrogen_isentropic_compression", {"p1": 2e6, "T1": 25 + C2K, "p2": 6e6}, "w"),
    ("phone", "isentropic H2 compression 5 bar 300K -> 15 bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 5e5, "T1": 300, "p2": 1.5e6}, "T2"),
    ("given_find", "Given: hydrogen inlet 3 MPa at 15 degC; outlet 9 MPa; reversible adiabatic single stage. Find: compression work in kWh per kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 3e6, "T1": 15 + C2K, "p2": 9e6}, "w_kWh_per_kg"),
    ("email", "Hi Tomas, the booster at the refuelling station takes H2 at 200 bar / 20 C and pushes it to 450 bar in one stage. What discharge temperature would an ideal isentropic stage give? Best, Klara",
     "energy_hydrogen_isentropic_compression", {"p1": 2e7, "T1": 20 + C2K, "p2": 4.5e7}, "T2"),

    # ---- hydrogen isothermal compression
    ("textbook", "Find the minimum (reversible isothermal) work per kilogram required to compress hydrogen from 1 bar to 350 bar at 300 K.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 3.5e7, "T": 300}, "w"),
    ("phone", "isothermal H2 compression 1bar->700bar @25C, kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 7e7, "T": 25 + C2K}, "w_kWh_per_kg"),
    ("given_find", "Given: p1 = 30 bar; p2 = 500 bar; T = 290 K. Find: ratio of real-gas to ideal-gas isothermal compression work.",
     "energy_hydrogen_isothermal_compression", {"p1": 3e6, "p2": 5e7, "T": 290}, "real_over_ideal"),
    ("email", "Hi Ada, for the storage study I just need the ideal-gas figure: isothermal compression work for hydrogen from 20 bar to 300 bar at 40 C, per kg. Thanks, Ben",
     "energy_hydrogen_isothermal_compression", {"p1": 2e6, "p2": 3e7, "T": 40 + C2K}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A 150 L composite tank holds hydrogen at 700 bar and 15 degC. Using a real-gas equation of state, compute the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.15, "p": 7e7, "T": 15 + C2K}, "mass"),
    ("phone", "H2 storage 50 m3 @ 200bar 20C, compressibility Z?",
     "energy_hydrogen_tank", {"V": 50, "p": 2e7, "T": 20 + C2K}, "Z"),
    ("given_find", "Given: tank volume 2 m^3; pressure 350 bar absolute; temperature 300 K. Find: stored chemical energy on an LHV basis in kWh.",
     "energy_hydrogen_tank", {"V": 2, "p": 3.5e7, "T": 300}, "energy_LHV_kWh"),
    ("email", "Hi Noor, the tube trailer has 20 m3 internal volume and gets filled to 250 bar at -5 C in winter. How many kg of hydrogen is that with real-gas behaviour? Thx, Ivan",
     "energy_hydrogen_tank", {"V": 20, "p": 2.5e7, "T": -5 + C2K}, "mass"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM at an angle of incidence of 55 degrees.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70deg b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence 40 deg; default ASHRAE coefficient. Find: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 40}, "iam"),
    ("email", "Hi Lea, for the east-facing array at 8 am the beam hits the glass at 75 deg. What's the ASHRAE IAM if we take b0 = 0.06? Cheers, Max",
     "energy_iam_ashrae", {"aoi": 75, "b0": 0.06}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel and Beer-Lambert) incidence angle modifier with glass refractive index 1.526, extinction coefficient 4 1/m and glazing thickness 2 mm, compute the IAM at 60 degrees incidence.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam aoi 50, glass n=1.5 K=4/m L 3.2mm",
     "energy_iam_physical", {"aoi": 50, "n": 1.5, "K": 4, "L": 0.0032}, "iam"),
    ("given_find", "Given: angle of incidence 80 deg; default glazing (n = 1.526, K = 4 /m, L = 2 mm). Find: IAM from the physical model.",
     "energy_iam_physical", {"aoi": 80}, "iam"),
    ("email", "Hi Zoe, with the AR-coated cover we model n = 1.3, K = 4 per m and 4 mm thickness. At 65 deg incidence, what IAM does the physical model give? Regards, Kai",
     "energy_iam_physical", {"aoi": 65, "n": 1.3, "K": 4, "L": 0.004}, "iam"),

    # ---- induction max torque
    ("textbook", "A 460 V, 60 Hz, four-pole, Y-connected induction motor has R1 = 0.641 ohm, X1 = 1.106 ohm, R2 = 0.332 ohm, X2 = 0.464 ohm and XM = 26.3 ohm per phase. Find the maximum (pull-out) torque.",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "connection": "star"}, "T_max"),
    ("phone", "slip at max torque? 400V 50Hz 6 pole delta, R1 .5 X1 1.2 R2 .4 X2 1.2 Xm 40 ohm",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 6, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2, "Xm": 40, "connection": "delta"}, "s_maxT"),
    ("given_find", "Given: 415 V, 50 Hz, 4 poles, star connected; R1 = 0.3 ohm, X1 = 0.8 ohm, R2' = 0.25 ohm, X2' = 0.8 ohm, Xm = 30 ohm per phase. Find: starting torque.",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8, "Xm": 30, "connection": "star"}, "T_start"),
    ("email", "Hi Paolo, for the conveyor drive (690 V, 50 Hz, 8-pole, star) the datasheet circuit is R1 0.05, X1 0.25, R2 0.06, X2 0.3, Xm 12 ohm per phase. What starting line current should we expect direct-on-line? Thanks, Greta",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 8, "R1": 0.05, "X1": 0.25, "R2": 0.06, "X2": 0.3, "Xm": 12, "connection": "star"}, "I_start"),

    # ---- induction motor performance
    ("textbook", "A 208 V, 60 Hz, four-pole, Y-connected induction motor has R1 = 0.2 ohm, X1 = 0.41 ohm, R2 = 0.12 ohm, X2 = 0.41 ohm and XM = 15 ohm per phase. At a slip of 5 %, find the induced torque.",
     "energy_induction_motor", {"VL": 208, "f": 60, "poles": 4, "R1": 0.2, "X1": 0.41, "R2": 0.12, "X2": 0.41, "Xm": 15, "slip": 0.05, "connection": "star"}, "T"),
    ("phone", "ind motor efficiency? 400V 50Hz 4p delta, R1 .6 X1 1.5 R2 .5 X2 1.5 Xm 50, s=0.04, rot loss 300W",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.6, "X1": 1.5, "R2": 0.5, "X2": 1.5, "Xm": 50, "slip": 0.04, "connection": "delta", "P_rot": 300}, "efficiency_pct"),
    ("given_find", "Given: V_L = 460 V; f = 60 Hz; 6 poles; star; R1 = 0.15 ohm, X1 = 0.5 ohm, R2' = 0.18 ohm, X2' = 0.5 ohm, Xm = 20 ohm; slip 0.03; rotational losses 1.2 kW. Find: shaft output power.",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 6, "R1": 0.15, "X1": 0.5, "R2": 0.18, "X2": 0.5, "Xm": 20, "slip": 0.03, "connection": "star", "P_rot": 1200}, "P_out"),
    ("email", "Hi Mo, the pump motor at Lift Station 3 (3.3 kV, 50 Hz, 4-pole, star) runs at 2.5 % slip. Per-phase params: R1 0.8, X1 3.5, R2 0.7, X2 3.5, Xm 150 ohm. What line current is it drawing? Cheers, Ruth",
     "energy_induction_motor", {"VL": 3300, "f": 50, "poles": 4, "R1": 0.8, "X1": 3.5, "R2": 0.7, "X2": 3.5, "Xm": 150, "slip": 0.025, "connection": "star"}, "I_line"),

    # ---- line parameters
    ("textbook", "A 50 Hz, fully transposed three-phase line uses solid round conductors of radius 1.2 cm, with phase spacings of 4 m, 5 m and 6 m. Determine the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 5, "D_ca": 6, "r": 0.012, "f": 50}, "L_mH_per_km"),
    ("phone", "line cap to neutral nF/km? equilateral 8m, r=1.5cm, 60hz",
     "energy_line_parameters", {"D_ab": 8, "D_bc": 8, "D_ca": 8, "r": 0.015, "f": 60}, "C_nF_per_km"),
    ("given_find", "Given: flat phase spacing 11 m, 11 m, 22 m; two-conductor bundle per phase with 0.45 m between sub-conductors; sub-conductor radius 15 mm and GMR 12 mm; 50 Hz; 400 kV. Find: surge-impedance loading in MW.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.015, "f": 50, "gmr": 0.012, "n_bundle": 2, "spacing": 0.45, "V": 4e5}, "SIL_MW"),
    ("email", "Hi Tariq, new 230 kV circuit: horizontal phases 7 m apart (so 7, 7 and 14 m), single conductor per phase with 1.4 cm radius and 1.09 cm GMR, 60 Hz. Could you send me the series reactance in ohm per km? Regards, Mei",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.014, "f": 60, "gmr": 0.0109}, "X_ohm_per_km"),

    # ---- line-to-line fault
    ("textbook", "A line-to-line fault occurs between phases b and c at a bus where the Thevenin reactances are X1 = 0.2 pu, X2 = 0.25 pu and X0 = 0.15 pu. With a prefault voltage of 1 pu and zero fault impedance, find the magnitude of the fault current.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.25, "X0": 0.15}, "Ib"),
    ("phone", "L-L fault pos seq current? X1 .15 X2 .15 X0 .3, Xf .05",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.3, "Xf": 0.05}, "I1"),
    ("given_find", "Given: X1 = 0.18 pu; X2 = 0.22 pu; X0 = 0.1 pu; Vf = 1.02 pu; bolted phase b-c fault. Find: |Va| during the fault.",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.22, "X0": 0.1, "Vf": 1.02}, "Va"),
    ("email", "Hi Ian, the relay setting sheet for feeder F12 needs the phase-to-phase fault current: X1 0.4 pu, X2 0.4 pu, X0 1.1 pu, fault resistance 0.05 pu. Per unit is fine. Thanks, Shona",
     "energy_ll_fault", {"X1": 0.4, "X2": 0.4, "X0": 1.1, "Rf": 0.05}, "Ib"),

    # ---- long line
    ("textbook", "A 500 kV, 300 km transmission line has total series resistance 9 ohm, series reactance 110 ohm and shunt susceptance 1.3 mS per phase. It delivers 800 MW at 500 kV and 0.95 power factor lagging. Using the exact long-line model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 5e5, "P": 8e8, "pf": 0.95, "R": 9, "X": 110, "B": 1.3e-3}, "Vs"),
    ("phone", "long line Zc magnitude? R 20 X 200 ohm, B 2.2e-3 S total, Vr 400kV P 600MW upf",
     "energy_long_line", {"Vr": 4e5, "P": 6e8, "pf": 1, "R": 20, "X": 200, "B": 2.2e-3}, "Zc_mag"),
    ("given_find", "Given: receiving end 345 kV; load 400 MW at 0.9 pf leading; total per-phase R = 12 ohm, X = 150 ohm, B = 1.8 mS; distributed-parameter (long-line) model. Find: transmission efficiency.",
     "energy_long_line", {"Vr": 345e3, "P": 4e8, "pf": 0.9, "R": 12, "X": 150, "B": 1.8e-3, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Olu, for the 400 km interconnector study (treat it as a long line): R = 16 ohm, X = 130 ohm, shunt B = 1.9e-3 S, all totals per phase. The far end takes 700 MW at 0.98 lagging, 400 kV. What are the line losses? Regards, Kemi",
     "energy_long_line", {"Vr": 4e5, "P": 7e8, "pf": 0.98, "R": 16, "X": 130, "B": 1.9e-3}, "losses"),

    # ---- medium line
    ("textbook", "A 132 kV, 100 km, 50 Hz line has a total series impedance of (15 + j50) ohm and a total shunt admittance of j4e-4 S per phase. It supplies 60 MW at 0.85 power factor lagging at 132 kV. Using the nominal-pi model, determine the voltage regulation.",
     "energy_medium_line", {"Vr": 132e3, "P": 6e7, "pf": 0.85, "R": 15, "X": 50, "B": 4e-4}, "regulation_pct"),
    ("phone", "nominal pi Vs? Vr 220kV 150MW pf .9 lag, R 10 X 60 ohm, B 6e-4 S",
     "energy_medium_line", {"Vr": 220e3, "P": 1.5e8, "pf": 0.9, "R": 10, "X": 60, "B": 6e-4}, "Vs"),
    ("given_find", "Given: V_R = 66 kV; P_R = 20 MW at 0.8 pf lagging; R = 8 ohm; X = 25 ohm; total shunt susceptance 1.5e-4 S; nominal-pi circuit. Find: sending-end current.",
     "energy_medium_line", {"Vr": 66e3, "P": 2e7, "pf": 0.8, "R": 8, "X": 25, "B": 1.5e-4}, "Is"),
    ("email", "Hi Ana, the 110 kV tie to Northgate (R 6.5 ohm, X 28 ohm, B 2.4e-4 S total per phase, nominal pi is fine) carries 35 MW at 0.92 pf lagging to the far end at 110 kV. By how many degrees does the sending-end voltage lead? Thanks, Rui",
     "energy_medium_line", {"Vr": 110e3, "P": 3.5e7, "pf": 0.92, "R": 6.5, "X": 28, "B": 2.4e-4}, "delta_deg"),

    # ---- Newton load flow
    ("textbook", "In a two-bus system, bus 1 (slack, 1.0 pu) feeds bus 2 through a line of impedance 0.02 + j0.08 pu with negligible shunt charging. The load at bus 2 is 0.8 + j0.4 pu. Using a Newton-Raphson load flow, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.08 0", "loads": "2 0.8 0.4"}, "V", 1),
    ("phone", "NR load flow slack P? lines 1-2 r.01 x.1, 2-3 r.02 x.12, 1-3 r.01 x.08 (no charging), loads bus2 0.5+j0.2, bus3 0.6+j0.25 pu",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0; 2 3 0.02 0.12 0; 1 3 0.01 0.08 0", "loads": "2 0.5 0.2; 3 0.6 0.25"}, "P_slack"),
    ("given_find", "Given: 3 buses, bus 1 slack at 1.05 pu; line 1-2: r = 0.02, x = 0.06, b = 0.03; line 1-3: r = 0.08, x = 0.24, b = 0.025; line 2-3: r = 0.06, x = 0.18, b = 0.02 (pu); PV generator at bus 2 with P = 0.4 pu and |V| = 1.04 pu; load at bus 3 = 0.9 + j0.3 pu. Find: reactive power output of the bus 2 generator.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.03; 1 3 0.08 0.24 0.025; 2 3 0.06 0.18 0.02", "loads": "3 0.9 0.3", "gens": "2 0.4 1.04", "V1": 1.05}, "Q_gen", 0),
    ("email", "Hi Pieter, 2-bus study for the solar park export cable: slack at 1.0 pu, line r = 0.05, x = 0.2, total shunt b = 0.02 pu, load at bus 2 of 0.3 pu P and 0.1 pu Q. Running a full AC (Newton) load flow, what are the total real losses in pu? Cheers, Anouk",
     "energy_newton_load_flow", {"lines": "1 2 0.05 0.2 0.02", "loads": "2 0.3 0.1"}, "P_loss"),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a 400 V busbar: T1 is rated 1000 kVA with uk = 6 % (ur = 1 %) and T2 is rated 630 kVA with uk = 4.5 % (ur = 1.2 %). Together they supply a load of 1200 kW and 500 kvar. Find the apparent power delivered by T1.",
     "energy_parallel_transformers", {"S1": 1e6, "vk1": 0.06, "vkr1": 0.01, "S2": 6.3e5, "vk2": 0.045, "vkr2": 0.012, "V_lv": 400, "P": 1.2e6, "Q": 5e5}, "S1_share"),
    ("phone", "parallel trafos: T1 800kVA vk 5% vkr 1%, T2 500kVA vk 6% vkr 1.3%, 400V, load 900kW 300kvar. T2 loading as % of its rating?",
     "energy_parallel_transformers", {"S1": 8e5, "vk1": 0.05, "vkr1": 0.01, "S2": 5e5, "vk2": 0.06, "vkr2": 0.013, "V_lv": 400, "P": 9e5, "Q": 3e5}, "share2_pct_of_rating"),
    ("given_find", "Given: S1 = 2.5 MVA, vk1 = 7 %, vkr1 = 0.8 %; S2 = 1.6 MVA, vk2 = 6 %, vkr2 = 0.9 %; common LV voltage 690 V; load P = 3.2 MW, Q = 1.1 Mvar. Find: real power supplied by transformer 2.",
     "energy_parallel_transformers", {"S1": 2.5e6, "vk1": 0.07, "vkr1": 0.008, "S2": 1.6e6, "vk2": 0.06, "vkr2": 0.009, "V_lv": 690, "P": 3.2e6, "Q": 1.1e6}, "P2"),
    ("email", "Hi Dirk, at the hospital substation we're paralleling the old 630 kVA unit (uk 4 %, ur 1.5 %) with a new 1000 kVA one (uk 6 %, ur 0.9 %), 415 V secondary. Peak load is 1.1 MW with 0.4 Mvar. How many kVA does the old unit end up carrying? Thanks, Hanna",
     "energy_parallel_transformers", {"S1": 6.3e5, "vk1": 0.04, "vkr1": 0.015, "S2": 1e6, "vk2": 0.06, "vkr2": 0.009, "V_lv": 415, "P": 1.1e6, "Q": 4e5}, "S1_share"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a subtransient reactance of 0.2 pu and negligible resistance. Express the reactance in per unit on a 100 MVA, 13.2 kV base.",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.2, "S_old": 5e7, "V_old": 13800, "S_new": 1e8, "V_new": 13200}, "X_pu_new"),
    ("phone", "xfmr z = 0.01+j0.08 pu on 20MVA 33kV -> new base 100MVA 33kV, R pu new?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 2e7, "V_old": 33000, "S_new": 1e8, "V_new": 33000}, "R_pu_new"),
    ("given_find", "Given: Z = 0.005 + j0.12 pu on 250 MVA, 230 kV; new base 100 MVA, 220 kV. Find: per-unit impedance magnitude on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.12, "S_old": 2.5e8, "V_old": 230e3, "S_new": 1e8, "V_new": 220e3}, "Z_pu_new"),
    ("email", "Hi Ellie, the motor data sheet gives X = 0.15 pu and R = 0.02 pu on its own 5 MVA, 6.6 kV rating. Our study base is 10 MVA, 6.9 kV. What's the reactance on the study base? Thanks, Ron",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.15, "S_old": 5e6, "V_old": 6600, "S_new": 1e7, "V_new": 6900}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A 66 kV line has a series impedance of 4 + j12 ohm per phase. On a 50 MVA, 66 kV base, find the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": 4, "X": 12, "S_base": 5e7, "V_base": 66e3}, "X_pu"),
    ("phone", "base current for 100MVA 11kV? (line is R 0.5 X 1.2 ohm)",
     "energy_per_unit_impedance", {"R": 0.5, "X": 1.2, "S_base": 1e8, "V_base": 11e3}, "I_base"),
    ("given_find", "Given: R = 2.5 ohm and X = 18 ohm per phase; S_base = 200 MVA; V_base = 230 kV. Find: base impedance.",
     "energy_per_unit_impedance", {"R": 2.5, "X": 18, "S_base": 2e8, "V_base": 230e3}, "Z_base"),
    ("email", "Hi Kate, cable run to the wind farm is 1.8 + j3.2 ohm per phase at 33 kV. On our 100 MVA base, what's the per-unit impedance magnitude? Ta, Will",
     "energy_per_unit_impedance", {"R": 1.8, "X": 3.2, "S_base": 1e8, "V_base": 33e3}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h at a 5 A discharge and for 4 h at 20 A. Using Peukert's law fitted to these two tests, estimate the run time at a 10 A discharge.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "runtime_h"),
    ("phone", "peukert exponent? tests 2A->50h, 10A->8.5h, 25A->3h. new load 15A",
     "energy_peukert", {"currents": [2, 10, 25], "times": [50, 8.5, 3], "I": 15}, "k"),
    ("given_find", "Given: discharge tests 10 A for 9.5 h and 50 A for 1.5 h; new discharge current 30 A. Find: capacity delivered at 30 A in Ah.",
     "energy_peukert", {"currents": [10, 50], "times": [9.5, 1.5], "I": 30}, "capacity_Ah"),
    ("email", "Hi Jess, the golf-cart batteries gave 10 h at 7.5 A and 2.2 h at 30 A in the bench tests. If the new motor draws 18 A, how long will they last? Cheers, Don",
     "energy_peukert", {"currents": [7.5, 30], "times": [10, 2.2], "I": 18}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing array (azimuth 180 degrees) is tilted 25 degrees. At an instant when the sun is at zenith 40 degrees and azimuth 160 degrees, DNI = 750 W/m^2, GHI = 685 W/m^2, DHI = 110 W/m^2, ground albedo 0.2 and the day of year is 120. Compute the total plane-of-array irradiance with the Hay-Davies sky model.",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 180, "zenith": 40, "azimuth": 160, "dni": 750, "ghi": 685, "dhi": 110, "albedo": 0.2, "n": 120}, "poa_global"),
    ("phone", "hay davies sky diffuse on plane? tilt 35 az 180, sun z 55 az 200, dni 500 ghi 420 dhi 133, alb .25, day 300",
     "energy_poa_haydavies", {"tilt": 35, "surface_azimuth": 180, "zenith": 55, "azimuth": 200, "dni": 500, "ghi": 420, "dhi": 133, "albedo": 0.25, "n": 300}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 15 deg, surface azimuth 90 deg (east); solar zenith 35 deg, solar azimuth 110 deg; DNI 820, GHI 790, DHI 118 W/m^2; albedo 0.18; n = 172. Find: ground-reflected irradiance on the plane (Hay-Davies).",
     "energy_poa_haydavies", {"tilt": 15, "surface_azimuth": 90, "zenith": 35, "azimuth": 110, "dni": 820, "ghi": 790, "dhi": 118, "albedo": 0.18, "n": 172}, "poa_ground_diffuse"),
    ("email", "Hi Clara, for the Freiburg yield check at 10:00 on day 140: panels at 30 deg tilt facing SSE (157.5 deg), sun at zenith 38 deg and azimuth 135 deg, DNI 700, GHI 702, DHI 150 W/m2, albedo 0.2. Could you give me the Hay-Davies total on the plane? Thanks, Felix",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 157.5, "zenith": 38, "azimuth": 135, "dni": 700, "ghi": 702, "dhi": 150, "albedo": 0.2, "n": 140}, "poa_global"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic-sky model, determine the beam component of irradiance on a surface tilted 40 degrees and facing south when the sun is at zenith 45 degrees and azimuth 170 degrees, with DNI = 800 W/m^2, GHI = 666 W/m^2, DHI = 100 W/m^2 and albedo 0.2.",
     "energy_poa_isotropic", {"tilt": 40, "surface_azimuth": 180, "zenith": 45, "azimuth": 170, "dni": 800, "ghi": 666, "dhi": 100, "albedo": 0.2}, "poa_direct"),
    ("phone", "isotropic POA total? tilt 20 az 180, zen 30 sun az 180, dni 850 ghi 836 dhi 100, alb 0.2",
     "energy_poa_isotropic", {"tilt": 20, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 850, "ghi": 836, "dhi": 100, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: tilt 60 deg, surface azimuth 200 deg; zenith 70 deg, sun azimuth 240 deg; DNI 400, GHI 217, DHI 80 W/m^2; albedo 0.5 (snow cover). Find: total plane-of-array irradiance, isotropic sky.",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 200, "zenith": 70, "azimuth": 240, "dni": 400, "ghi": 217, "dhi": 80, "albedo": 0.5}, "poa_global"),
    ("email", "Hi Theo, quick one for the Nairobi carport (5 deg tilt, facing north = 0 deg): sun at zenith 20, azimuth 30, DNI 900, GHI 966, DHI 120 W/m2, albedo 0.15. With an isotropic sky, how much sky diffuse lands on the panels? Cheers, Wanjiru",
     "energy_poa_isotropic", {"tilt": 5, "surface_azimuth": 0, "zenith": 20, "azimuth": 30, "dni": 900, "ghi": 966, "dhi": 120, "albedo": 0.15}, "poa_sky_diffuse"),

    # ---- POA Klucher
    ("textbook", "Using Klucher's anisotropic sky model, compute the sky-diffuse irradiance on a 45-degree south-facing surface when the sun is at zenith 50 degrees and azimuth 190 degrees, with DNI = 600 W/m^2, GHI = 536 W/m^2, DHI = 150 W/m^2 and albedo 0.2.",
     "energy_poa_klucher", {"tilt": 45, "surface_azimuth": 180, "zenith": 50, "azimuth": 190, "dni": 600, "ghi": 536, "dhi": 150, "albedo": 0.2}, "poa_sky_diffuse"),
    ("phone", "klucher poa global? tilt 30 S, zen 25 az 170, dni 880 ghi 898 dhi 100, albedo .2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 25, "azimuth": 170, "dni": 880, "ghi": 898, "dhi": 100, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: slope 20 deg, surface azimuth 180 deg; zenith 60 deg, sun azimuth 230 deg; DNI = 350 W/m^2, GHI = 335 W/m^2, DHI = 160 W/m^2; ground reflectance 0.3. Find: total plane-of-array irradiance (Klucher).",
     "energy_poa_klucher", {"tilt": 20, "surface_azimuth": 180, "zenith": 60, "azimuth": 230, "dni": 350, "ghi": 335, "dhi": 160, "albedo": 0.3}, "poa_global"),
    ("email", "Hi Ida, I'm comparing transposition models for the Lyon rooftop: 12 deg tilt facing 170 deg, sun at zenith 33 deg azimuth 150 deg, DNI 780, GHI 774, DHI 120, albedo 0.2. What global in-plane irradiance does Klucher give? Merci, Hugo",
     "energy_poa_klucher", {"tilt": 12, "surface_azimuth": 170, "zenith": 33, "azimuth": 150, "dni": 780, "ghi": 774, "dhi": 120, "albedo": 0.2}, "poa_global"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) transposition model, find the global plane-of-array irradiance on a 30-degree, south-facing surface when the solar zenith is 35 degrees and the solar azimuth 200 degrees, with DNI = 720 W/m^2, GHI = 720 W/m^2, DHI = 130 W/m^2, albedo 0.2 and day 160.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 200, "dni": 720, "ghi": 720, "dhi": 130, "albedo": 0.2, "n": 160}, "poa_global"),
    ("phone", "perez sky diffuse? tilt 25 az 180, zen 45 sun az 135, dni 600 ghi 574 dhi 150, alb .2, n=250",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 180, "zenith": 45, "azimuth": 135, "dni": 600, "ghi": 574, "dhi": 150, "albedo": 0.2, "n": 250}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 40 deg, surface azimuth 180 deg; zenith 60 deg, solar azimuth 250 deg; DNI 300, GHI 330, DHI 180 W/m^2; albedo 0.25; day 330. Find: beam irradiance on the plane (Perez model run).",
     "energy_poa_perez", {"tilt": 40, "surface_azimuth": 180, "zenith": 60, "azimuth": 250, "dni": 300, "ghi": 330, "dhi": 180, "albedo": 0.25, "n": 330}, "poa_direct"),
    ("email", "Hi Malik, for the Phoenix warehouse roof (10 deg tilt, facing SW at 225 deg) on day 200: sun zenith 28 deg, azimuth 200 deg, DNI 850, GHI 870, DHI 120 W/m2, albedo 0.2. What total POA does Perez give? Thanks, Rosa",
     "energy_poa_perez", {"tilt": 10, "surface_azimuth": 225, "zenith": 28, "azimuth": 200, "dni": 850, "ghi": 870, "dhi": 120, "albedo": 0.2, "n": 200}, "poa_global"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl sky model, compute the total irradiance on a 35-degree, south-facing plane when the sun is at zenith 45 degrees and azimuth 180 degrees, with DNI = 650 W/m^2, GHI = 580 W/m^2, DHI = 120 W/m^2, ground albedo 0.2 and day of year 90.",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 180, "zenith": 45, "azimuth": 180, "dni": 650, "ghi": 580, "dhi": 120, "albedo": 0.2, "n": 90}, "poa_global"),
    ("phone", "reindl poa sky diffuse? tilt 50 az 180 zen 65 sun az 210 dni 420 ghi 307 dhi 130 alb .3 day 20",
     "energy_poa_reindl", {"tilt": 50, "surface_azimuth": 180, "zenith": 65, "azimuth": 210, "dni": 420, "ghi": 307, "dhi": 130, "albedo": 0.3, "n": 20}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 25 deg, surface azimuth 160 deg; zenith 30 deg, sun azimuth 150 deg; DNI 880, GHI 872, DHI 110 W/m^2; albedo 0.2; n = 180; Reindl transposition. Find: angle of incidence on the plane.",
     "energy_poa_reindl", {"tilt": 25, "surface_azimuth": 160, "zenith": 30, "azimuth": 150, "dni": 880, "ghi": 872, "dhi": 110, "albedo": 0.2, "n": 180}, "aoi_deg"),
    ("email", "Hi Georg, east-facing array (20 deg tilt, azimuth 90) at the Graz site, day 250: sun zenith 50 deg, azimuth 100 deg, DNI 550, GHI 494, DHI 140 W/m2, albedo 0.22. Reindl total in-plane please. Thanks, Lisa",
     "energy_poa_reindl", {"tilt": 20, "surface_azimuth": 90, "zenith": 50, "azimuth": 100, "dni": 550, "ghi": 494, "dhi": 140, "albedo": 0.22, "n": 250}, "poa_global"),

    # ---- power angle
    ("textbook", "A generator with an internal line voltage of 240 kV is connected to an infinite bus at 230 kV through a transfer reactance of 80 ohm per phase. It transfers 400 MW. Neglecting losses, find the power angle.",
     "energy_power_angle", {"V1": 230e3, "V2": 240e3, "X": 80, "P": 4e8}, "delta_deg"),
    ("phone", "steady state stability limit? V1 132kV V2 138kV X 60ohm, P 150MW",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 60, "P": 1.5e8}, "Pmax"),
    ("given_find", "Given: infinite bus 400 kV; generator-end voltage 420 kV; transfer reactance 120 ohm; transferred power 900 MW. Find: steady-state stability margin in percent.",
     "energy_power_angle", {"V1": 400e3, "V2": 420e3, "X": 120, "P": 9e8}, "margin_pct"),
    ("email", "Hi Hugo, for the Glenmore hydro tie: generator end at 66 kV, grid (infinite bus) at 64 kV, 25 ohm tie reactance per phase, exporting 80 MW. How much reactive power arrives at the grid end? Cheers, Isla",
     "energy_power_angle", {"V1": 64e3, "V2": 66e3, "X": 25, "P": 8e7}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine power curve measured at 1.225 kg/m^3 is: 4 m/s, 0 kW; 6 m/s, 300 kW; 9 m/s, 1200 kW; 12 m/s, 2300 kW; 25 m/s, 2300 kW. Estimate the turbine output at 8 m/s where the hub-height air density is 1.12 kg/m^3, correcting the curve for density.",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 9, 12, 25], "powers": [0, 300, 1200, 2300, 2300], "v": 8, "rho": 1.12}, "P"),
    ("phone", "density corrected pwr curve 3/0, 6/400, 10/1500, 13/2000, 25/2000 kW; v 9 m/s rho 1.05 -> kW?",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 10, 13, 25], "powers": [0, 400, 1500, 2000, 2000], "v": 9, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: sea-level power curve (m/s : kW) 3 : 0, 5 : 100, 7 : 400, 9 : 900, 11 : 1500, 14 : 1800, 25 : 1800; hub wind 10 m/s; hub air density 1.30 kg/m^3. Find: density-corrected turbine output.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 14, 25], "powers": [0, 100, 400, 900, 1500, 1800, 1800], "v": 10, "rho": 1.30}, "P"),
    ("email", "Hi Matteo, for the high-altitude site in the Andes (air density only 0.85 kg/m3), what would our 2 MW machine make at 11 m/s after correcting its curve for density? Standard curve: 3 m/s 0, 5 m/s 150 kW, 8 m/s 800 kW, 12 m/s 2000 kW, 25 m/s 2000 kW. kW please. Thanks, Carla",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 11, "rho": 0.85}, "P_kW"),

    # ---- power curve output
    ("textbook", "A turbine power curve is 3 m/s: 0 kW, 5 m/s: 200 kW, 8 m/s: 900 kW, 11 m/s: 1650 kW, 14 m/s: 1650 kW, 25 m/s: 1650 kW. Find the output at a hub-height wind speed of 6.5 m/s by linear interpolation.",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 200, 900, 1650, 1650, 1650], "v": 6.5}, "P"),
    ("phone", "power curve 4m/s 0kW, 7 500, 10 1800, 13 3000, 25 3000. output @8.2m/s in kW?",
     "energy_power_curve_output", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 500, 1800, 3000, 3000], "v": 8.2}, "P_kW"),
    ("given_find", "Given: power curve 2.5 m/s -> 0, 4 m/s -> 50 kW, 6 m/s -> 250 kW, 9 m/s -> 750 kW, 12 m/s -> 1000 kW, 20 m/s -> 1000 kW; hub-height wind 15 mph. Find: turbine output.",
     "energy_power_curve_output", {"speeds": [2.5, 4, 6, 9, 12, 20], "powers": [0, 50, 250, 750, 1000, 1000], "v": 15 * MPH}, "P"),
    ("email", "Hi Rosa, our small turbine's curve is 3 m/s 0, 5 m/s 1.2 kW, 8 m/s 4.5 kW, 11 m/s 10 kW, 20 m/s 10 kW. The hub wind averaged 7.2 m/s yesterday afternoon; what output in kW does the curve give at that speed? Cheers, Finn",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 11, 20], "powers": [0, 1.2, 4.5, 10, 10], "v": 7.2}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 25 kW PV array uses modules with NOCT 45 degC and a power temperature coefficient of -0.4 %/degC. Estimate its DC output when the plane-of-array irradiance is 850 W/m^2 and the ambient temperature is 30 degC.",
     "energy_pv_array_output", {"poa": 850, "T_air": 30 + C2K, "noct": 45 + C2K, "pdc0": 25000, "gamma": -0.004}, "pdc"),
    ("phone", "pv array 5kWp, noct 47C, gamma -0.35%/K, 1000W/m2, 35C amb. temp derate factor?",
     "energy_pv_array_output", {"poa": 1000, "T_air": 35 + C2K, "noct": 47 + C2K, "pdc0": 5000, "gamma": -0.0035}, "derate"),
    ("given_find", "Given: G_poa = 600 W/m^2; T_amb = 10 degC; NOCT = 44 degC; array rating P_dc0 = 100 kW; gamma = -0.0038 /K. Find: array DC output.",
     "energy_pv_array_output", {"poa": 600, "T_air": 10 + C2K, "noct": 44 + C2K, "pdc0": 100000, "gamma": -0.0038}, "pdc"),
    ("email", "Hi Zara, for the school roof (12 kWp array, NOCT 46 C, gamma -0.42 %/K): on a 38 C afternoon with 900 W/m2 on the panels, what cell temperature in C does the NOCT model give? Cheers, Leo",
     "energy_pv_array_output", {"poa": 900, "T_air": 38 + C2K, "noct": 46 + C2K, "pdc0": 12000, "gamma": -0.0042}, "T_cell_C"),

    # ---- PV module at conditions
    ("textbook", "A module has reference single-diode (De Soto) parameters a_ref = 1.6 V, IL_ref = 8.5 A, I0_ref = 5e-11 A, Rsh_ref = 300 ohm, Rs = 0.4 ohm and alpha_sc = 0.004 A/K. Find its maximum power at 700 W/m^2 and a cell temperature of 45 degC.",
     "energy_pv_module_at_conditions", {"G": 700, "T_cell": 45 + C2K, "alpha_sc": 0.004, "a_ref": 1.6, "IL_ref": 8.5, "I0_ref": 5e-11, "Rsh_ref": 300, "Rs": 0.4}, "Pmp"),
    ("phone", "module Voc at 1000W/m2 & 60C cell? a_ref 1.75V IL_ref 9.2A I0_ref 8e-11A Rsh_ref 450 Rs 0.3 alpha_sc 0.0042 A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 60 + C2K, "alpha_sc": 0.0042, "a_ref": 1.75, "IL_ref": 9.2, "I0_ref": 8e-11, "Rsh_ref": 450, "Rs": 0.3}, "Voc"),
    ("given_find", "Given: G = 200 W/m^2; T_cell = 15 degC; alpha_sc = 0.0035 A/K; a_ref = 1.5 V; IL_ref = 7.8 A; I0_ref = 2e-11 A; Rsh_ref = 250 ohm; Rs = 0.5 ohm. Find: fill factor of the module at these conditions.",
     "energy_pv_module_at_conditions", {"G": 200, "T_cell": 15 + C2K, "alpha_sc": 0.0035, "a_ref": 1.5, "IL_ref": 7.8, "I0_ref": 2e-11, "Rsh_ref": 250, "Rs": 0.5}, "FF"),
    ("email", "Hi Ana, on IV-tracer day we had 900 W/m2 and 52 C cell temperature. Module reference params (De Soto): a_ref 1.8 V, IL_ref 10 A, I0_ref 1e-10 A, Rsh_ref 380 ohm, Rs 0.28 ohm, alpha_sc 0.005 A/K. What current at the maximum power point should we expect? Thanks, Olli",
     "energy_pv_module_at_conditions", {"G": 900, "T_cell": 52 + C2K, "alpha_sc": 0.005, "a_ref": 1.8, "IL_ref": 10, "I0_ref": 1e-10, "Rsh_ref": 380, "Rs": 0.28}, "Imp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, compute the DC output of a 7.5 kW array receiving 780 W/m^2 of effective irradiance at a cell temperature of 52 degC, with a temperature coefficient of -0.37 %/degC.",
     "energy_pvwatts_dc", {"G_eff": 780, "T_cell": 52 + C2K, "pdc0": 7500, "gamma": -0.0037}, "pdc"),
    ("phone", "pvwatts dc in kW? 250kW array, Geff 950, Tcell 58C, gamma -0.0045",
     "energy_pvwatts_dc", {"G_eff": 950, "T_cell": 58 + C2K, "pdc0": 250000, "gamma": -0.0045}, "pdc_kW"),
    ("given_find", "Given: G_eff = 400 W/m^2; T_cell = 5 degC; P_dc0 = 1.2 MW; gamma = -0.35 %/K. Find: DC power in kW.",
     "energy_pvwatts_dc", {"G_eff": 400, "T_cell": 5 + C2K, "pdc0": 1.2e6, "gamma": -0.0035}, "pdc_kW"),
    ("email", "Hi Yara, what DC power should string B (6.6 kWp, gamma -0.4 %/C) produce at 1000 W/m2 effective irradiance with the cells at 65 C? PVWatts is fine. Thanks, Sami",
     "energy_pvwatts_dc", {"G_eff": 1000, "T_cell": 65 + C2K, "pdc0": 6600, "gamma": -0.004}, "pdc"),

    # ---- PVWatts inverter
    ("textbook", "An inverter with a DC input rating of 10 kW and a nominal efficiency of 96 % receives 6.2 kW of DC power. Using the PVWatts inverter model, find the AC output power.",
     "energy_pvwatts_inverter", {"pdc": 6200, "pdc0": 10000, "eta_nom": 0.96}, "pac"),
    ("phone", "inverter eff at 1.5kW dc in, 5kW rating, nominal eff 97.5%?",
     "energy_pvwatts_inverter", {"pdc": 1500, "pdc0": 5000, "eta_nom": 0.975}, "efficiency"),
    ("given_find", "Given: P_dc = 48 kW; inverter DC rating 50 kW; eta_nom = 0.965; eta_ref = 0.9637. Find: AC output (PVWatts).",
     "energy_pvwatts_inverter", {"pdc": 48000, "pdc0": 50000, "eta_nom": 0.965, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Olga, at 9 am the 100 kW central inverter only sees 12 kW DC. What conversion efficiency would PVWatts predict with default efficiencies? Cheers, Nils",
     "energy_pvwatts_inverter", {"pdc": 12000, "pdc0": 100000}, "efficiency"),

    # ---- PVWatts losses
    ("textbook", "Using the PVWatts loss model with default values for every other category, find the total system loss when soiling is 5 % and shading is 1 %.",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.01}, "total_loss_pct"),
    ("phone", "pvwatts losses soiling 3% shading 0 snow 2% mismatch 2 wiring 1.5, rest default -> performance factor?",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015}, "performance_factor"),
    ("given_find", "Given: soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 %, availability 3 %. Find: total loss as a fraction.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0, "availability": 0.03}, "total_loss"),
    ("email", "Hi Mark, for the 8-year-old array at the depot, take the default PVWatts losses but with 4 % age loss and availability of 0.5 %. What's the total loss in percent? Thanks, Jen",
     "energy_pvwatts_losses", {"age": 0.04, "availability": 0.005}, "total_loss_pct"),

    # ---- short line
    ("textbook", "A short three-phase line with resistance 5 ohm and reactance 12 ohm per phase supplies 8 MW at 33 kV and 0.8 power factor lagging. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 8e6, "pf": 0.8, "R": 5, "X": 12}, "Vs"),
    ("phone", "short line efficiency? 11kV 2MW pf .9 lag R 1.2 X 2 ohm",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.9, "R": 1.2, "X": 2}, "efficiency_pct"),
    ("given_find", "Given: V_R = 66 kV; P = 25 MW at 0.95 pf leading; R = 4 ohm and X = 15 ohm per phase; short-line model. Find: voltage regulation.",
     "energy_short_line", {"Vr": 66e3, "P": 2.5e7, "pf": 0.95, "R": 4, "X": 15, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Ben, the 22 kV spur to the quarry is only about 8 km (R 3.1 ohm, X 3.0 ohm per phase in total). The quarry draws 4.5 MW at pf 0.85 lagging. What are the line losses? Cheers, Alex",
     "energy_short_line", {"Vr": 22e3, "P": 4.5e6, "pf": 0.85, "R": 3.1, "X": 3.0}, "losses"),

    # ---- single-diode current
    ("textbook", "A PV module described by the single-diode model has IL = 8.5 A, I0 = 2e-10 A, Rs = 0.35 ohm, Rsh = 350 ohm and nNsVth = 1.8 V. Find the module current at a terminal voltage of 32 V.",
     "energy_single_diode_current", {"V": 32, "IL": 8.5, "I0": 2e-10, "Rs": 0.35, "Rsh": 350, "nNsVth": 1.8}, "I"),
    ("phone", "single diode power at V=28V? IL 9.5A I0 1e-10 Rs .25 Rsh 500 nNsVth 1.95V",
     "energy_single_diode_current", {"V": 28, "IL": 9.5, "I0": 1e-10, "Rs": 0.25, "Rsh": 500, "nNsVth": 1.95}, "P"),
    ("given_find", "Given: V = 35 V; IL = 10 A; I0 = 5e-11 A; Rs = 0.3 ohm; Rsh = 600 ohm; nNsVth = 1.85 V. Find: terminal current.",
     "energy_single_diode_current", {"V": 35, "IL": 10, "I0": 5e-11, "Rs": 0.3, "Rsh": 600, "nNsVth": 1.85}, "I"),
    ("email", "Hi Eva, with the 60-cell model we fitted (IL 9.1 A, I0 3e-10 A, Rs 0.32 ohm, Rsh 420 ohm, nNsVth 1.6 V), how much current does the module give at 30.5 V? Thanks, Luca",
     "energy_single_diode_current", {"V": 30.5, "IL": 9.1, "I0": 3e-10, "Rs": 0.32, "Rsh": 420, "nNsVth": 1.6}, "I"),

    # ---- single-diode MPP
    ("textbook", "For a PV module with IL = 8.2 A, I0 = 4e-10 A, Rs = 0.4 ohm, Rsh = 300 ohm and nNsVth = 1.75 V, determine the maximum power using the single-diode equation.",
     "energy_single_diode_mpp", {"IL": 8.2, "I0": 4e-10, "Rs": 0.4, "Rsh": 300, "nNsVth": 1.75}, "Pmp"),
    ("phone", "single diode Vmp? IL 10.5 I0 2e-11 Rs .2 Rsh 800 nNsVth 2.1V",
     "energy_single_diode_mpp", {"IL": 10.5, "I0": 2e-11, "Rs": 0.2, "Rsh": 800, "nNsVth": 2.1}, "Vmp"),
    ("given_find", "Given: IL = 5.5 A; I0 = 1e-9 A; Rs = 0.6 ohm; Rsh = 200 ohm; nNsVth = 1.5 V. Find: open-circuit voltage.",
     "energy_single_diode_mpp", {"IL": 5.5, "I0": 1e-9, "Rs": 0.6, "Rsh": 200, "nNsVth": 1.5}, "Voc"),
    ("email", "Hi Bo, with the extracted parameters (IL 9.8 A, I0 6e-11 A, Rs 0.27 ohm, Rsh 520 ohm, n Ns Vth 1.92 V), what fill factor does the module have? Cheers, Siv",
     "energy_single_diode_mpp", {"IL": 9.8, "I0": 6e-11, "Rs": 0.27, "Rsh": 520, "nNsVth": 1.92}, "FF"),

    # ---- single-diode voltage
    ("textbook", "Using the single-diode model with IL = 9.2 A, I0 = 1.5e-10 A, Rs = 0.3 ohm, Rsh = 450 ohm and nNsVth = 1.85 V, find the terminal voltage when the module delivers 8.5 A.",
     "energy_single_diode_voltage", {"I": 8.5, "IL": 9.2, "I0": 1.5e-10, "Rs": 0.3, "Rsh": 450, "nNsVth": 1.85}, "V"),
    ("phone", "single diode V at I=4A? IL 5 I0 1e-9 Rs .5 Rsh 250 nNsVth 1.6",
     "energy_single_diode_voltage", {"I": 4, "IL": 5, "I0": 1e-9, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.6}, "V"),
    ("given_find", "Given: I = 7 A; IL = 8 A; I0 = 3e-11 A; Rs = 0.35 ohm; Rsh = 380 ohm; nNsVth = 1.7 V. Find: output power at that current.",
     "energy_single_diode_voltage", {"I": 7, "IL": 8, "I0": 3e-11, "Rs": 0.35, "Rsh": 380, "nNsVth": 1.7}, "P"),
    ("email", "Hi Wen, the charger will pull 6 A from the panel (IL 6.8 A, I0 2e-10 A, Rs 0.45 ohm, Rsh 300 ohm, nNsVth 1.55 V). What voltage will the panel settle at? Thanks, Jacob",
     "energy_single_diode_voltage", {"I": 6, "IL": 6.8, "I0": 2e-10, "Rs": 0.45, "Rsh": 300, "nNsVth": 1.55}, "V"),

    # ---- SLG fault
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus with X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.05 pu. With a prefault voltage of 1.0 pu and a bolted fault, find the fault current in phase a.",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "Ia"),
    ("phone", "SLG fault Ia? X1 .2 X2 .2 X0 .3 pu, thru fault reactance j0.1",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.3, "Xf": 0.1}, "Ia"),
    ("given_find", "Given: X1 = 0.1 pu; X2 = 0.12 pu; X0 = 0.2 pu; Vf = 1.05 pu; fault resistance 0.05 pu. Find: voltage magnitude of phase b during a phase-a-to-ground fault.",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.12, "X0": 0.2, "Vf": 1.05, "Rf": 0.05}, "Vb"),
    ("email", "Hi Ruth, earth-fault study for the 11 kV board: X1 = 0.25, X2 = 0.25, X0 = 0.1 pu. For a solid single phase-to-earth fault, what's the zero-sequence current |I0| in pu? Thanks, Mark",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.1}, "I0"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, compute the solar declination on 21 March (day 80 of the year).",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination day 355, spencer, in radians",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 200. Find: solar declination delta in degrees.",
     "energy_solar_declination", {"n": 200}, "declination_deg"),
    ("email", "Hi Ken, what's the sun's declination on 10 February (day 41)? Spencer's series please. Amy",
     "energy_solar_declination", {"n": 41, "method": "spencer"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle in Madrid (40.4 deg N, 3.7 deg W) at 14:00 local standard time (UTC+1) on day 172.",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 172, "clock": 14, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth sydney 33.9S 151.2E, 10:30am AEST (utc+10), day 10?",
     "energy_solar_position", {"latitude": -33.9, "longitude": 151.2, "n": 10, "clock": 10.5, "utc_offset": 10}, "azimuth_deg"),
    ("given_find", "Given: latitude 28.6 deg N; longitude 77.2 deg E; time zone UTC+5.5; 12:00 standard time; n = 355. Find: solar zenith angle.",
     "energy_solar_position", {"latitude": 28.6, "longitude": 77.2, "n": 355, "clock": 12, "utc_offset": 5.5}, "zenith_deg"),
    ("email", "Hi Jonas, for the shading photos in Oslo (59.9 N, 10.75 E) taken at 09:15 CET (UTC+1, no daylight saving) on 15 April (day 105): how high was the sun above the horizon? Thanks, Frida",
     "energy_solar_position", {"latitude": 59.9, "longitude": 10.75, "n": 105, "clock": 9.25, "utc_offset": 1}, "elevation_deg"),

    # ---- hour angle
    ("textbook", "Determine the hour angle at 10:00 local standard time on day 45 in Denver (longitude 105 deg W, time zone UTC-7).",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 10, "longitude": -105, "utc_offset": -7}, "hour_angle_deg"),
    ("phone", "solar time at 15:20 in Lisbon (9.14W, utc+0) day 250?",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 15 + 20 / 60, "longitude": -9.14, "utc_offset": 0}, "solar_time_h"),
    ("given_find", "Given: n = 300; clock time 11:45 standard time; longitude 2.35 deg E; UTC+1. Find: hour angle omega.",
     "energy_solar_time_hour_angle", {"n": 300, "clock": 11.75, "longitude": 2.35, "utc_offset": 1}, "hour_angle_deg"),
    ("email", "Hi Mona, the logger in Chennai (80.27 E, IST = UTC+5.5) stamps 13:00. On day 120, what apparent solar time does that correspond to? Cheers, Arun",
     "energy_solar_time_hour_angle", {"n": 120, "clock": 13, "longitude": 80.27, "utc_offset": 5.5}, "solar_time_h"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 80 cells in series operates at 0.72 V per cell and 150 A. Find its electrical power output.",
     "energy_stack_electrical_power", {"I": 150, "N": 80, "V_cell": 0.72}, "P"),
    ("phone", "stack voltage? 250 cells x 0.68 V @ 300A",
     "energy_stack_electrical_power", {"I": 300, "N": 250, "V_cell": 0.68}, "V_stack"),
    ("given_find", "Given: 400 cells in series; 1.85 V per cell; stack current 1.2 kA. Find: stack electrical power in kW.",
     "energy_stack_electrical_power", {"I": 1200, "N": 400, "V_cell": 1.85}, "P_kW"),
    ("email", "Hi Ulla, the small PEM stack in the lab runs 35 cells at 0.75 V each and 90 A. What's the electrical output in watts? Ta, Finn",
     "energy_stack_electrical_power", {"I": 90, "N": 35, "V_cell": 0.75}, "P"),

    # ---- sun angles
    ("textbook", "At latitude 35 degrees N, find the solar elevation angle when the declination is -10 degrees and the hour angle is -45 degrees.",
     "energy_sun_angles", {"latitude": 35, "declination": -10, "hour_angle": -45}, "elevation_deg"),
    ("phone", "sun zenith angle lat 52N decl 23.45 hour angle 0?",
     "energy_sun_angles", {"latitude": 52, "declination": 23.45, "hour_angle": 0}, "zenith_deg"),
    ("given_find", "Given: latitude 20 deg S; declination +15 deg; hour angle +60 deg. Find: solar azimuth measured clockwise from north.",
     "energy_sun_angles", {"latitude": -20, "declination": 15, "hour_angle": 60}, "azimuth_deg"),
    ("email", "Hi Reza, for the Tehran heliostat (lat 35.7 N): declination -20 deg, two hours after solar noon (hour angle 30 deg). What's the sun's elevation? Thanks, Lina",
     "energy_sun_angles", {"latitude": 35.7, "declination": -20, "hour_angle": 30}, "elevation_deg"),

    # ---- sunrise / sunset
    ("textbook", "Calculate the length of the day in Edinburgh (55.95 deg N, 3.19 deg W, UTC+0) on day 355 of the year.",
     "energy_sunrise_sunset", {"latitude": 55.95, "longitude": -3.19, "n": 355, "utc_offset": 0}, "day_length_h"),
    ("phone", "sunrise time nyc 40.7N 74W, day 180, utc-5?",
     "energy_sunrise_sunset", {"latitude": 40.7, "longitude": -74, "n": 180, "utc_offset": -5}, "sunrise_h"),
    ("given_find", "Given: latitude 1.35 deg N; longitude 103.8 deg E; UTC+8; n = 60. Find: local clock time of sunset.",
     "energy_sunrise_sunset", {"latitude": 1.35, "longitude": 103.8, "n": 60, "utc_offset": 8}, "sunset_h"),
    ("email", "Hi Kira, site visit in Cape Town (33.9 S, 18.4 E, UTC+2) on day 15: when is solar noon on the local clock? Thanks, Dave",
     "energy_sunrise_sunset", {"latitude": -33.9, "longitude": 18.4, "n": 15, "utc_offset": 2}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "A generator of reactance 0.2 pu is connected to bus 1, which feeds bus 2 through a line of reactance 0.3 pu; a second generator of reactance 0.25 pu is connected at bus 2. Find the fault current in per unit for a bolted three-phase fault at bus 2.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.3, 0-2 0.25", "fault_bus": 2}, "If"),
    ("phone", "3ph fault at bus 1 in amps? network 0-1 .15, 1-2 .2, 0-2 .1 pu, base 100MVA 33kV",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 1-2 0.2, 0-2 0.1", "fault_bus": 1, "S_base": 1e8, "V_base": 33e3}, "If_A"),
    ("given_find", "Given: branches 0-1 j0.1, 0-3 j0.2, 1-2 j0.25, 2-3 j0.15, 1-3 j0.4 pu; prefault voltage 1.0 pu; three-phase fault at bus 2 through Xf = 0.05 pu. Find: Thevenin reactance at bus 2.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-3 0.2, 1-2 0.25, 2-3 0.15, 1-3 0.4", "fault_bus": 2, "Xf": 0.05, "Vf": 1.0}, "X_th"),
    ("email", "Hi Noah, simplified model of the paper mill: grid infeed 0-1 0.05 pu, transformer 1-2 0.08 pu, local generator 0-2 0.3 pu. For a solid three-phase fault at bus 2, what does the bus 1 voltage sag to, in pu? Cheers, Lisa",
     "energy_symmetrical_fault", {"network": "0-1 0.05, 1-2 0.08, 0-2 0.3", "fault_bus": 2}, "V", 0),

    # ---- synchronous generator
    ("textbook", "A 480 V, star-connected, cylindrical-rotor synchronous generator has a synchronous reactance of 1.0 ohm per phase and negligible armature resistance. It supplies 60 A at 0.8 power factor lagging. Find the internal generated line voltage.",
     "energy_synchronous_generator", {"VL": 480, "IL": 60, "pf": 0.8, "Xs": 1.0}, "E_line"),
    ("phone", "syn gen torque angle? 11kV 200A pf .9 leading Xs 12 ohm Ra .5",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 200, "pf": 0.9, "Xs": 12, "Ra": 0.5, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: V_L = 6.6 kV (star); I_L = 350 A; pf = 0.85 lagging; X_s = 8 ohm; R_a = 0.3 ohm. Find: voltage regulation.",
     "energy_synchronous_generator", {"VL": 6600, "IL": 350, "pf": 0.85, "Xs": 8, "Ra": 0.3, "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hi Arjun, the standby alternator (415 V, star, Xs 0.45 ohm per phase) is carrying 400 A at unity power factor. What EMF per phase is it generating? Cheers, Tim",
     "energy_synchronous_generator", {"VL": 415, "IL": 400, "pf": 1, "Xs": 0.45}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Find the synchronous speed of a 6-pole induction motor supplied at 50 Hz.",
     "energy_synchronous_speed", {"f": 50, "poles": 6}, "n_sync_rpm"),
    ("phone", "4pole 60hz motor slip 3.5% -> rotor rpm?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "s": 0.035}, "n_rotor_rpm"),
    ("given_find", "Given: f = 50 Hz; 8 poles; slip 0.04. Find: frequency of the rotor currents.",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "s": 0.04}, "slip_frequency"),
    ("email", "Hi Joe, what's the synchronous speed in rad/s for the 2-pole, 60 Hz compressor motor? Thx, Kim",
     "energy_synchronous_speed", {"f": 60, "poles": 2}, "omega_sync"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 40 A from a 415 V three-phase supply at a power factor of 0.85 lagging. Find the total real power.",
     "energy_three_phase_power", {"VL": 415, "IL": 40, "pf": 0.85, "connection": "star"}, "P"),
    ("phone", "3ph delta load 400V 25A pf0.9 lag, phase current?",
     "energy_three_phase_power", {"VL": 400, "IL": 25, "pf": 0.9, "connection": "delta"}, "I_phase"),
    ("given_find", "Given: V_L = 11 kV; I_L = 120 A; pf = 0.92 leading; wye-connected load. Find: reactive power.",
     "energy_three_phase_power", {"VL": 11e3, "IL": 120, "pf": 0.92, "connection": "star", "pf_type": "leading"}, "Q"),
    ("email", "Hi Sara, the chiller plant meter reads 480 V line-to-line and 210 A per line at PF 0.88 lagging; the load is delta-connected. What's the apparent power? Thanks, Greg",
     "energy_three_phase_power", {"VL": 480, "IL": 210, "pf": 0.88, "connection": "delta"}, "S"),

    # ---- transformer loading
    ("textbook", "A 1000 kVA, 11/0.415 kV distribution transformer has uk = 5 %, ukr = 1.1 %, a no-load loss of 1.7 kW and a no-load current of 0.4 %. With rated voltage applied on the HV side it supplies 750 kW and 300 kvar. Find the LV terminal voltage.",
     "energy_transformer_loading", {"sn": 1e6, "V_hv": 11e3, "V_lv": 415, "vk": 0.05, "vkr": 0.011, "P0": 1700, "i0": 0.004, "P": 7.5e5, "Q": 3e5}, "V_lv_actual"),
    ("phone", "trafo 400kVA 20/0.4kV vk 4% vkr 1.2% P0 0.9kW i0 0.5%, load 300kW 120kvar. efficiency?",
     "energy_transformer_loading", {"sn": 4e5, "V_hv": 20e3, "V_lv": 400, "vk": 0.04, "vkr": 0.012, "P0": 900, "i0": 0.005, "P": 3e5, "Q": 1.2e5}, "efficiency_pct"),
    ("given_find", "Given: S_n = 2.5 MVA; 33 kV / 690 V; vk = 6 %; vkr = 0.9 %; P0 = 2.8 kW; i0 = 0.3 %; load 2.0 MW + 0.8 Mvar. Find: total real loss in the transformer.",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 690, "vk": 0.06, "vkr": 0.009, "P0": 2800, "i0": 0.003, "P": 2e6, "Q": 8e5}, "P_loss"),
    ("email", "Hi Mats, the 630 kVA 10/0.4 kV unit at the warehouse (uk 4 %, ukr 1.3 %, P0 1.2 kW, i0 0.6 %) will see 520 kW and 250 kvar once the EV chargers go in. What loading in % of rated current will that be? Cheers, Eva",
     "energy_transformer_loading", {"sn": 6.3e5, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.013, "P0": 1200, "i0": 0.006, "P": 5.2e5, "Q": 2.5e5}, "loading_pct"),

    # ---- transformer max efficiency
    ("textbook", "A 500 kVA transformer has a core loss of 2.5 kW and a full-load copper loss of 7.5 kW, and supplies loads at 0.8 power factor. At what fraction of full load does maximum efficiency occur?",
     "energy_transformer_max_efficiency", {"S": 5e5, "P_core": 2500, "P_cu_fl": 7500, "pf": 0.8}, "load_fraction"),
    ("phone", "max efficiency of 100kVA xfmr? Pcore 400W, Pcu_fl 1.6kW, pf 0.9",
     "energy_transformer_max_efficiency", {"S": 1e5, "P_core": 400, "P_cu_fl": 1600, "pf": 0.9}, "efficiency_max_pct"),
    ("given_find", "Given: S = 25 kVA; P_core = 120 W; P_cu at full load = 380 W; pf = 1. Find: full-load efficiency.",
     "energy_transformer_max_efficiency", {"S": 25e3, "P_core": 120, "P_cu_fl": 380, "pf": 1}, "efficiency_full_load_pct"),
    ("email", "Hi Ann, the 2 MVA unit at the data centre: iron loss 3 kW, copper loss at full load 18 kW, load pf about 0.95. At what kVA does it reach peak efficiency? Thanks, Rob",
     "energy_transformer_max_efficiency", {"S": 2e6, "P_core": 3000, "P_cu_fl": 18000, "pf": 0.95}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 20 kVA, 8000/240 V transformer has equivalent-circuit parameters referred to the primary of Req = 32 ohm, Xeq = 45 ohm, Rc = 250 kohm and Xm = 30 kohm. Find the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 2e4, "V1": 8000, "V2": 240, "Req": 32, "Xeq": 45, "Rc": 2.5e5, "Xm": 3e4, "load": 1, "pf": 0.8}, "regulation_pct"),
    ("phone", "xfmr eff at 3/4 load pf .85 lag? 50kVA 2400/240V, Req 1.2 Xeq 2.5 Rc 60k Xm 9k ohm (HV side)",
     "energy_transformer_performance", {"S": 5e4, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 2.5, "Rc": 6e4, "Xm": 9e3, "load": 0.75, "pf": 0.85}, "efficiency_pct"),
    ("given_find", "Given: 100 kVA, 11000/415 V; Req = 12 ohm, Xeq = 40 ohm, Rc = 400 kohm, Xm = 80 kohm (all primary side); half load at 0.9 pf leading. Find: primary voltage needed to hold rated secondary voltage.",
     "energy_transformer_performance", {"S": 1e5, "V1": 11000, "V2": 415, "Req": 12, "Xeq": 40, "Rc": 4e5, "Xm": 8e4, "load": 0.5, "pf": 0.9, "pf_type": "leading"}, "V1_required"),
    ("email", "Hi Lou, the 15 kVA 480/120 V shop transformer (Req 0.9 ohm, Xeq 1.6 ohm, Rc 20 kohm, Xm 4 kohm, all on the HV side) is running at 110 % of rating at unity pf. How much copper loss is that? Thanks, Pat",
     "energy_transformer_performance", {"S": 15e3, "V1": 480, "V2": 120, "Req": 0.9, "Xeq": 1.6, "Rc": 2e4, "Xm": 4e3, "load": 1.1, "pf": 1}, "P_cu"),

    # ---- transformer tests
    ("textbook", "The open-circuit test on a transformer gives 240 V, 1.6 A and 110 W; the short-circuit test gives 180 V, 8.3 A and 320 W. Find the equivalent leakage reactance.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 1.6, "Poc": 110, "Vsc": 180, "Isc": 8.3, "Psc": 320}, "Xeq"),
    ("phone", "OC test 400V 2.1A 150W, SC test 35V 20A 420W. core loss resistance Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2.1, "Poc": 150, "Vsc": 35, "Isc": 20, "Psc": 420}, "Rc"),
    ("given_find", "Given: open-circuit test 2300 V, 0.21 A, 50 W; short-circuit test 47 V, 6 A, 160 W. Find: magnetizing reactance.",
     "energy_transformer_tests", {"Voc": 2300, "Ioc": 0.21, "Poc": 50, "Vsc": 47, "Isc": 6, "Psc": 160}, "Xm"),
    ("email", "Hi Viv, workshop test results for the 25 kVA unit: OC 230 V / 0.45 A / 70 W, SC 42 V / 10.9 A / 310 W. Can you work out the equivalent series resistance? Ta, Gav",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.45, "Poc": 70, "Vsc": 42, "Isc": 10.9, "Psc": 310}, "Req"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a constant-power load of 10 MW and 4 Mvar through a line with R = 2 ohm and X = 6 ohm per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 2, "X": 6, "P": 1e7, "Q": 4e6}, "Vr"),
    ("phone", "2-bus load flow: 11kV sending, R 0.8 X 1.5 ohm, load 3MW 1Mvar. % volt drop?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.8, "X": 1.5, "P": 3e6, "Q": 1e6}, "voltage_drop_pct"),
    ("given_find", "Given: V_s = 132 kV; R = 5 ohm; X = 40 ohm; load 80 MW and -10 Mvar (capacitive). Find: receiving-end voltage angle.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 5, "X": 40, "P": 8e7, "Q": -1e7}, "delta_deg"),
    ("email", "Hi Nils, the 66 kV line to the smelter (R 3.5, X 18 ohm per phase) carries a 45 MW + 15 Mvar load and the sending end is held at 66 kV. What's the line current? Regards, Petra",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 3.5, "X": 18, "P": 4.5e7, "Q": 1.5e7}, "I"),

    # ---- Weibull AEP
    ("textbook", "A turbine has the power curve 3 m/s: 0 kW, 6 m/s: 450 kW, 9 m/s: 1400 kW, 12 m/s: 2500 kW, 25 m/s: 2500 kW. At a site with Weibull shape factor 2.1 and scale factor 8.5 m/s, estimate the annual energy production.",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 450, 1400, 2500, 2500], "k": 2.1, "c": 8.5}, "AEP_MWh"),
    ("phone", "capacity factor? weibull k 1.8 c 7m/s, curve 4/0 7/600 11/1800 14/2200 25/2200 kW",
     "energy_weibull_aep", {"speeds": [4, 7, 11, 14, 25], "powers": [0, 600, 1800, 2200, 2200], "k": 1.8, "c": 7}, "capacity_factor"),
    ("given_find", "Given: power curve v = 3, 5, 7, 9, 11, 13, 25 m/s with P = 0, 80, 300, 650, 1100, 1500, 1500 kW; Weibull k = 2.4, c = 9 m/s. Find: mean turbine output in kW.",
     "energy_weibull_aep", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 80, 300, 650, 1100, 1500, 1500], "k": 2.4, "c": 9}, "mean_power_kW"),
    ("email", "Hi Hamid, for the Q3 forecast (2,208 hours) at the ridge site: Weibull k 2, scale 7.5 m/s; turbine curve 3 m/s 0, 6 m/s 400 kW, 10 m/s 1600 kW, 13 m/s 2300 kW, 25 m/s 2300 kW. How many MWh over the quarter? Thanks, Sofia",
     "energy_weibull_aep", {"speeds": [3, 6, 10, 13, 25], "powers": [0, 400, 1600, 2300, 2300], "k": 2, "c": 7.5, "hours": 2208}, "AEP_MWh"),

    # ---- Weibull wind
    ("textbook", "The wind at a site follows a Weibull distribution with shape factor 2.2 and scale factor 7.8 m/s. Taking the air density as 1.225 kg/m^3, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2.2, "c": 7.8, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 1.9 c 6.5m/s rho 1.2 -> mean speed?",
     "energy_weibull_wind", {"k": 1.9, "c": 6.5, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 2.5; c = 10 m/s; rho = 1.18 kg/m^3. Find: the wind speed that carries the most energy.",
     "energy_weibull_wind", {"k": 2.5, "c": 10, "rho": 1.18}, "v_max_energy"),
    ("email", "Hi Lin, the LiDAR campaign gave Weibull k 2.0 and c 8.2 m/s (air density 1.21 kg/m3). What's the most probable wind speed? Cheers, Omar",
     "energy_weibull_wind", {"k": 2.0, "c": 8.2, "rho": 1.21}, "v_most_probable"),

    # ---- wind power
    ("textbook", "Calculate the power available in a 12 m/s wind passing through the swept area of a rotor 90 m in diameter, taking the air density as 1.225 kg/m^3.",
     "energy_wind_power", {"rho": 1.225, "D": 90, "v": 12}, "P_wind"),
    ("phone", "turbine 120m dia, 9.5 m/s, rho 1.2, cp .45 -> power out?",
     "energy_wind_power", {"rho": 1.2, "D": 120, "v": 9.5, "cp": 0.45}, "P"),
    ("given_find", "Given: rho = 1.15 kg/m^3; rotor diameter 3 m; wind speed 20 km/h. Find: wind power density.",
     "energy_wind_power", {"rho": 1.15, "D": 3, "v": 20 / 3.6}, "power_density"),
    ("email", "Hi Kim, the community turbine (52 m rotor) sees about 8 m/s at hub height; air is around 1.22 kg/m3. What's the most it could ever extract, i.e. the Betz limit? Thanks, Sam",
     "energy_wind_power", {"rho": 1.22, "D": 52, "v": 8}, "P_betz"),

    # ---- log shear
    ("textbook", "A wind speed of 6 m/s is measured at 10 m over farmland with a roughness length of 0.05 m. Using the logarithmic wind profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 6, "h1": 10, "h2": 80, "z0": 0.05}, "v2"),
    ("phone", "log law v at 120m? 5.5m/s @20m, z0 0.3m, trees 15m tall nearby",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 20, "h2": 120, "z0": 0.3, "d": 15}, "v2"),
    ("given_find", "Given: v = 7.2 m/s at 30 m; roughness length 0.0002 m (open sea); log profile. Find: wind speed at 100 m.",
     "energy_wind_shear_log", {"v1": 7.2, "h1": 30, "h2": 100, "z0": 0.0002}, "v2"),
    ("email", "Hi Ella, the mast anemometer at 40 m shows a 15.7 mph mean and the site roughness length is about 0.1 m. What's the log-law estimate at our 105 m hub height? Cheers, Tom",
     "energy_wind_shear_log", {"v1": 15.7 * MPH, "h1": 40, "h2": 105, "z0": 0.1}, "v2"),

    # ---- power-law shear
    ("textbook", "The wind speed at 10 m is 5 m/s. Using the power law with the one-seventh exponent, estimate the wind speed at 50 m.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 50, "alpha": 1 / 7}, "v2"),
    ("phone", "power law shear a=0.2, 6.3m/s @30m -> @100m?",
     "energy_wind_shear_power_law", {"v1": 6.3, "h1": 30, "h2": 100, "alpha": 0.2}, "v2"),
    ("given_find", "Given: v1 = 18 km/h at h1 = 10 m; shear exponent 0.14; h2 = 80 m. Find: v2.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 80, "alpha": 0.14}, "v2"),
    ("email", "Hi Pete, the met tower at 60 m averages 7.4 m/s; we've been using a shear exponent of 0.25 for this forested ridge. What would that give at 135 m? Cheers, Jo",
     "energy_wind_shear_power_law", {"v1": 7.4, "h1": 60, "h2": 135, "alpha": 0.25}, "v2"),
]

REFUSED = [
    # ---- phone
    ("phone", "wind power thru 80m rotor, rho 1.225?", "missing: wind speed"),
    ("phone", "actuator disc a=0.6 D 80m v 10 rho 1.2, Cp?", "impossible: induction factor must be below 0.5"),
    ("phone", "air mass zenith 95 deg kasten young?", "impossible: sun below the horizon (zenith >= 90)"),
    ("phone", "noct 45C module at 800 W/m2, cell temp?", "missing: ambient air temperature"),
    ("phone", "sapm cell temp 1000W/m2 25C 2m/s, in-roof tile-integrated mount?", "mounting not offered by the SAPM parameter sets"),
    ("phone", "methane tank 1 m3 at 200 bar 20C, how many kg?", "different gas: the tank model is for hydrogen only"),
    ("phone", "lcoe for 5MW solar farm capex 4M opex 50k/yr?", "capability absent: levelized cost of energy"),
    ("phone", "3ph power 400V 50A pf 1.3 star?", "impossible: power factor above 1"),
    ("phone", "sync speed 50Hz 5 poles?", "impossible: odd number of poles"),
    ("phone", "peukert: one test 10A -> 10h, runtime at 5A?", "missing: needs at least two tests to fit the exponent"),
    ("phone", "econ dispatch 3 units demand 800MW, lambda?", "missing: unit cost curves and limits"),
    ("phone", "battery state of health from impedance spectrum?", "capability absent / too vague"),
    ("phone", "inverter clipping loss kWh per yr?", "capability absent / too vague"),
    ("phone", "log law wind 5m/s @10m to 80m?", "missing: roughness length"),
    ("phone", "weibull k 7 c 8m/s rho 1.2 power density?", "out of range: shape factor above 5"),

    # ---- textbook
    ("textbook", "A generator delivers 0.8 pu to an infinite bus. The maximum power transfer before the fault is 1.8 pu and during the fault 0.4 pu. Find the critical clearing angle.", "missing: post-fault transfer limit"),
    ("textbook", "Using the Perez model, compute the plane-of-array irradiance on a 30 degree south-facing surface when DNI = 700 W/m^2, GHI = 650 W/m^2, DHI = 120 W/m^2, albedo 0.2 and day 150.", "missing: solar zenith and azimuth"),
    ("textbook", "Perform a multi-machine time-domain transient stability simulation for the IEEE 9-bus system and report the rotor angle of generator 2 after 1 s.", "capability absent: time-domain simulation"),
    ("textbook", "A short transmission line supplies 10 MW at 33 kV and 0.8 power factor lagging. Find the sending-end voltage.", "missing: line resistance and reactance"),
    ("textbook", "Using the Hay-Davies model, find the plane-of-array irradiance on a 30 degree south-facing panel when the solar zenith angle is 95 degrees, azimuth 180 degrees, DNI 100, GHI 50, DHI 40 W/m^2, albedo 0.2, day 100.", "impossible: sun below the horizon"),
    ("textbook", "Compute the mass of hydrogen stored in a 1 m^3 vessel at 2000 bar and 300 K using a real-gas equation of state.", "out of range: pressure above 1500 bar"),
    ("textbook", "Find the solar declination on day 400 of the year using Cooper's equation.", "impossible: day of year above 366"),
    ("textbook", "A salient-pole synchronous generator has Xd = 1.0 pu and Xq = 0.6 pu. It delivers 1 pu at 0.8 power factor lagging. Find the excitation voltage using the two-reaction theory.", "capability absent: salient-pole machine (model is cylindrical rotor)"),
    ("textbook", "A 400 V, 50 Hz, 4-pole star-connected induction motor has R1 = 0.5 ohm, X1 = 1 ohm, R2 = 0.4 ohm, X2 = 1 ohm and Xm = 40 ohm. Find the induced torque at a slip of 1.5.", "out of range: slip above 1"),
    ("textbook", "Two areas are connected by a tie line. With an integral AGC controller of gain 0.3, find the area control error 10 s after a 50 MW load step in area 1.", "capability absent: secondary (AGC) control dynamics"),
    ("textbook", "Using the Ross model with k = 0.03 K m^2/W, estimate the cell temperature of a module at 900 W/m^2 and 30 degC ambient.", "method not offered: Ross temperature model"),
    ("textbook", "Using the Bird clear-sky model with ozone 0.3 cm and precipitable water 1.5 cm, compute the global horizontal irradiance at a zenith of 30 degrees.", "method not offered: Bird clear-sky model"),
    ("textbook", "An open-conductor fault occurs in phase a of a line with X1 = 0.2, X2 = 0.2 and X0 = 0.5 pu. Find the current in phase b.", "capability absent: open-conductor (series) fault"),
    ("textbook", "A water electrolyser stack of 100 cells operates at 0.9 V per cell and 1000 A. Find the specific energy consumption per kilogram of hydrogen.", "impossible: cell voltage below the 1.23 V reversible voltage"),
    ("textbook", "Using the nominal-T model, determine the sending-end voltage of a 150 km, 132 kV line with R = 20 ohm, X = 60 ohm and total shunt susceptance 4e-4 S, delivering 50 MW at 0.8 power factor lagging.", "method not offered: nominal-T circuit"),

    # ---- given_find
    ("given_find", "Given: GHI = 500 W/m^2; day 120. Find: diffuse horizontal irradiance by Erbs.", "missing: solar zenith angle"),
    ("given_find", "Given: V_L = 400 V; I_L = 30 A; star connection. Find: total real power.", "missing: power factor"),
    ("given_find", "Given: 500 kVA transformer; core loss 2 kW; pf 0.8. Find: load fraction for maximum efficiency.", "missing: full-load copper loss"),
    ("given_find", "Given: DNI 800 W/m^2; DHI 100 W/m^2; tilt 30 deg; surface azimuth 180 deg; zenith 40 deg; solar azimuth 180 deg; albedo 0.2. Find: POA irradiance (Reindl).", "missing: GHI and day of year"),
    ("given_find", "Given: natural gas, inlet 5 bar and 300 K, outlet 50 bar, single-stage isentropic. Find: compressor work per kg.", "different gas: compression models are for hydrogen"),
    ("given_find", "Given: Li-ion cell OCV 3.7 V; R0 = 10 mOhm; discharge 20 A. Find: terminal voltage after 30 s with the one-RC model.", "missing: polarization resistance and capacitance"),
    ("given_find", "Given: NOCT 45 degC; irradiance 800 W/m^2; ambient 25 degC. Find: inverter AC output.", "missing: array rating, temperature coefficient and inverter rating"),
    ("given_find", "Given: Weibull k = 2; c = -6 m/s; rho = 1.225 kg/m^3. Find: mean wind power density.", "impossible: negative scale factor"),
    ("given_find", "Given: Pm = 2.5 pu; Pmax pre-fault = 2.0 pu; Pmax during fault = 0; Pmax post-fault = 1.8 pu. Find: critical clearing angle.", "impossible: mechanical power above the transfer limit (no equilibrium)"),
    ("given_find", "Given: wind speed 8 m/s at 10 m; hub height 100 m; standard deviation unknown. Find: turbulence intensity at hub height.", "capability absent: turbulence intensity"),
    ("given_find", "Given: flat phase spacing 5 m; conductor radius 1 cm; 50 Hz; fair weather. Find: corona inception voltage.", "capability absent: corona"),
    ("given_find", "Given: 48 V, 10 kWh LFP pack; 80 % depth of discharge; 25 degC. Find: cycle life.", "capability absent: battery ageing / cycle life"),
    ("given_find", "Given: latitude 95 deg N; longitude 0; n = 100; UTC+0. Find: sunrise time.", "impossible: latitude beyond 90 degrees"),
    ("given_find", "Given: panel tilt 30 deg; surface azimuth 180 deg. Find: angle of incidence.", "missing: solar zenith and azimuth"),
    ("given_find", "Given: 3-bus network, lines 1-2 x = 0.1, 2-3 x = 0.1, 1-3 x = 0.2 pu; loads 0.5 pu at bus 2 and 0.8 pu at bus 3; offer prices 20 and 35 $/MWh. Find: locational marginal price at bus 3.", "capability absent: optimal power flow / LMP"),

    # ---- email
    ("email", "Hi Tom, could you run the fuel-cell numbers for the bus depot? It's a 300-cell stack at 250 A. What LHV efficiency should we quote in the bid? Thanks, Sue", "missing: cell voltage"),
    ("email", "Hi Jane, for the sensor buoy we're looking at a direct-methanol fuel cell, 50 cells at 0.4 V and 10 A. How much methanol does it burn per hour? Cheers, Ali", "different fuel: models are for hydrogen cells"),
    ("email", "Hi Ali, can you estimate the levelized cost of hydrogen from the Emden electrolyser for the board pack? Capex and power price are in last week's deck. Best, Jan", "capability absent: levelized cost"),
    ("email", "Hi Sue, what will the wind farm produce next week? The client keeps asking. Cheers, Raj", "too vague / forecasting absent"),
    ("email", "Hi Raj, the 1 MVA 11/0.4 kV transformer (uk 6 %, ukr 1 %, P0 1.5 kW, i0 0.5 %) will carry 900 kW and 400 kvar in summer with 35 C ambient. What will the winding hot-spot temperature be? Regards, Emma", "capability absent: transformer thermal model"),
    ("email", "Hi Noah, please compute the three-phase fault current at bus 3 of our model: 0-1 0.1 pu and 1-2 0.2 pu. Thanks, Lisa", "contradictory: bus 3 is not in the network"),
    ("email", "Hi Mark, for the new battery pack we're using 3.2 V, 100 Ah cells and need 48 V nominal. How many cells in total? Cheers, Omar", "missing: pack energy target"),
    ("email", "Hi Mo, induction motor at Lift Station 2: 400 V, 50 Hz, 4-pole, star, R1 0.5 ohm, X1 1.2 ohm, X2 1.2 ohm, Xm 40 ohm. What torque at 3 % slip? Cheers, Ruth", "missing: rotor resistance R2"),
    ("email", "Hi Tomas, for the geothermal feasibility note, what net power would an ORC unit give from a 150 C brine well at 40 kg/s? Best, Klara", "capability absent: geothermal / ORC cycle"),
    ("email", "Hi Pat, what's the equation of time on 31 February? It's for a puzzle in the newsletter. Lou", "impossible: date does not exist"),
    ("email", "Hi Hugo, we want to push 500 MW across the tie: both ends at 132 kV, 50 ohm reactance per phase. What power angle will that need? Cheers, Isla", "impossible: power above the steady-state limit V1 V2/X"),
    ("email", "Hi Luca, can you get Pmp for the module with IL 9 A, I0 1e-10 A, Rs 0.3 ohm, Rsh -400 ohm and nNsVth 1.9 V? The fit looked odd. Eva", "impossible: negative shunt resistance"),
    ("email", "Hi Nils, the DNO wants the voltage THD at the PCC of the 5 MW solar plant with 12 inverters. Can you calculate it? Regards, Petra", "capability absent: harmonic analysis"),
    ("email", "Hi Gwen, for tomorrow's dispatch: unit A 300 + 7 P + 0.002 P^2 (150-500 MW), unit B 200 + 7.2 P + 0.0025 P^2 (100-400 MW). Load forecast is 1500 MW. What's the least-cost split? Hal", "impossible: demand above the sum of unit maxima"),
    ("email", "Hi Lars, barometer at 2 m reads 1005 hPa at Fjellheia and the hub is at 100 m. What air density should we use at hub height? Siri", "missing: air temperature"),
]
