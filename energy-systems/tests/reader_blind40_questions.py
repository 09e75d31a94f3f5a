"""Blind reader question set 40: four questions per capability (textbook,
phone, given_find, email) and 60 questions a careful reader must refuse.

Written from the capability records in model.json only. Inputs are stored
in each input's own SI unit (kW -> W, kWh -> J, Ah -> C, bar/hPa -> Pa,
degC -> K for temperature inputs, ft -> m, percentages -> fractions);
angles, per-unit values, MW lists and kW power-curve points stay as the
input meaning states.
"""
import math

K0 = 273.15

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "An ideal wind turbine rotor of 60 m diameter operates at an axial induction factor of 0.25 in a free stream of 9 m/s. Taking the air density as 1.225 kg/m^3 and using actuator-disc momentum theory, determine the axial thrust on the rotor.",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.225, "D": 60, "v": 9}, "T"),
    ("phone", "actuator disc a=.2 D 80m U 11 m/s rho 1.2 -> Cp?",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.2, "D": 80, "v": 11}, "Cp"),
    ("given_find", "Given: axial induction factor a = 0.3; free-stream wind 8 m/s; rotor diameter 100 m; air density 1.18 kg/m^3. Find: the wind velocity far downstream in the wake.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.18, "D": 100, "v": 8}, "v_wake"),
    ("email", "Hi Priya, for the Hornsea design review I need the power an ideal 120 m rotor pulls out of a 10.5 m/s wind under momentum theory, with induction a = 1/3 and air at 1.225 kg/m3. Could you run it before Thursday? Thanks, Tom",
     "energy_actuator_disc", {"a": 1/3, "rho": 1.225, "D": 120, "v": 10.5}, "P"),

    # ---- air mass
    ("textbook", "Calculate the relative optical air mass for a solar zenith angle of 65 degrees using the Kasten and Young (1989) formula.",
     "energy_air_mass", {"zenith": 65, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "air mass when sun is 48° zenith angle? sea level",
     "energy_air_mass", {"zenith": 48}, "AM_relative"),
    ("given_find", "Given: solar zenith angle 70°; site pressure 850 hPa; simple 1/cos(z) air-mass model. Find: the absolute (pressure-corrected) air mass.",
     "energy_air_mass", {"zenith": 70, "model": "simple", "pressure": 85000}, "AM_absolute"),
    ("email", "Hi Jo, for the Denver spectra (station pressure is about 83 kPa) what's the pressure-corrected air mass at a zenith angle of 55 deg? Default Kasten-Young is fine. Cheers, Mel",
     "energy_air_mass", {"zenith": 55, "pressure": 83000}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector is tilted 35° from the horizontal and faces due south (surface azimuth 180°). When the sun is at a zenith angle of 50° and an azimuth of 220°, what is the angle of incidence of beam radiation on the collector?",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 220}, "aoi_deg"),
    ("phone", "cos of AOI? panel tilt 20 facing SE (135deg), sun zen 30 az 160",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 135, "zenith": 30, "azimuth": 160}, "cos_aoi"),
    ("given_find", "Given: a vertical wall (tilt 90°) facing west, surface azimuth 270°; sun zenith 60°; sun azimuth 250°. Find: the angle of incidence on the wall.",
     "energy_angle_of_incidence", {"tilt": 90, "surface_azimuth": 270, "zenith": 60, "azimuth": 250}, "aoi_deg"),
    ("email", "Hi Lena, on the carport design (10 deg tilt, panels pointing 200 deg from north) what incidence angle do we get when the sun sits at zenith 25 deg, azimuth 180? I need it for the IAM lookup. Ta, Ravi",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 200, "zenith": 25, "azimuth": 180}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 400 V nominal, 75 kWh electric-vehicle battery is to be assembled from cylindrical cells rated 3.6 V and 50 Ah. How many cells are required in total?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 75 * 3.6e6, "V_cell": 3.6, "Q_cell": 50 * 3600}, "N_cells"),
    ("phone", "48v 10kwh pack from lfp 3.2v 100ah cells, how many strings in parallel?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * 3.6e6, "V_cell": 3.2, "Q_cell": 100 * 3600}, "N_parallel"),
    ("given_find", "Given: target pack 24 V and 2.4 kWh; 18650 cells of 3.7 V, 2.5 Ah. Find: the number of cells in series.",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 2.4 * 3.6e6, "V_cell": 3.7, "Q_cell": 2.5 * 3600}, "N_series"),
    ("email", "Hi Marco, for the Zhang farm storage quote: 51.2 V system, 15 kWh needed, built from 3.2 V 280 Ah prismatic cells. What pack energy in kWh do we actually end up with once the strings are rounded up? Thanks, Ana",
     "energy_battery_pack_sizing", {"V_target": 51.2, "E_target": 15 * 3.6e6, "V_cell": 3.2, "Q_cell": 280 * 3600}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is represented by a one-RC equivalent circuit with open-circuit voltage 3.7 V, R0 = 15 mΩ, R1 = 10 mΩ and C1 = 2000 F. A constant discharge current of 20 A is applied at t = 0. Find the terminal voltage 30 s after the current step.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.010, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1RC cell model ocv 4.1v r0 8mohm r1 12mohm c1 3kF, 50A for 1 min -> heat generated?",
     "energy_battery_rc_discharge", {"OCV": 4.1, "R0": 0.008, "R1": 0.012, "C1": 3000, "I": 50, "t": 60}, "heat"),
    ("given_find", "Given: OCV = 3.3 V; R0 = 0.02 Ω; R1 = 0.03 Ω; C1 = 1500 F; discharge current 5 A; elapsed time 2 min. Find: the voltage across the RC branch.",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.02, "R1": 0.03, "C1": 1500, "I": 5, "t": 120}, "V_rc"),
    ("email", "Hi Sven, using the Thevenin fit for the pouch cell (OCV 3.65 V, R0 12 mOhm, R1 18 mOhm, C1 2.5 kF), how many Wh does the cell hand over during a 10 A pulse lasting 90 s? Best, Ines",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.012, "R1": 0.018, "C1": 2500, "I": 10, "t": 90}, "E_Wh"),

    # ---- Faiman
    ("textbook", "Using the Faiman model with U0 = 25 W/(m²K) and U1 = 6.84 W·s/(m³K), estimate the module temperature in °C for a plane-of-array irradiance of 900 W/m², an ambient temperature of 30 °C and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": 30 + K0, "wind": 3, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman module temp 1000w/m2 amb 35C wind 1m/s?",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": 35 + K0, "wind": 1}, "T_cell_C"),
    ("given_find", "Given: POA irradiance 750 W/m^2; air temperature 18 °C; wind 4.5 m/s; u0 = 20 W/m²K; u1 = 5 W s/m³K. Find: the module temperature in kelvin (Faiman).",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": 18 + K0, "wind": 4.5, "u0": 20, "u1": 5}, "T_cell"),
    ("email", "Hey Omar, the Faiman fit for the bifacial test site came out at u0 = 28.5 and u1 = 4.2. What module temperature (degC) does that give at 820 W/m2 on the plane, 27 C air and 2.5 m/s wind? Cheers, Kate",
     "energy_cell_temperature_faiman", {"poa": 820, "T_air": 27 + K0, "wind": 2.5, "u0": 28.5, "u1": 4.2}, "T_cell_C"),

    # ---- NOCT
    ("textbook", "A PV module has a nominal operating cell temperature (NOCT) of 45 °C. Estimate its cell temperature when the plane-of-array irradiance is 1000 W/m² and the ambient temperature is 25 °C.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 25 + K0, "noct": 45 + K0}, "T_cell_C"),
    ("phone", "noct 47C, G 650 W/m2, amb 12C -> cell temp in kelvin?",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": 12 + K0, "noct": 47 + K0}, "T_cell"),
    ("given_find", "Given: NOCT = 44 °C; G = 900 W/m²; Ta = 32 °C. Find: Tc in °C.",
     "energy_cell_temperature_noct", {"poa": 900, "T_air": 32 + K0, "noct": 44 + K0}, "T_cell_C"),
    ("email", "Hi Dana, quick sanity check for the Phoenix bid: modules with a 46 degC NOCT, 1050 W/m2 on the plane and 41 C ambient - what cell temperature should I expect? Thx, Luis",
     "energy_cell_temperature_noct", {"poa": 1050, "T_air": 41 + K0, "noct": 46 + K0}, "T_cell_C"),

    # ---- SAPM
    ("textbook", "Using the Sandia (SAPM) thermal model for an open-rack glass/glass module, find the cell temperature at a plane-of-array irradiance of 1000 W/m², an ambient temperature of 20 °C and a wind speed (at 10 m) of 2 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 20 + K0, "wind": 2, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back of module temp? glass/polymer open rack, 850 W/m2, 28C, wind 3 m/s",
     "energy_cell_temperature_sapm", {"poa": 850, "T_air": 28 + K0, "wind": 3, "mount": "open_rack_glass_polymer"}, "T_module_C"),
    ("given_find", "Given: insulated-back glass/polymer module; POA 950 W/m²; Ta = 35 °C; wind 1 m/s at 10 m. Find: cell temperature in K by SAPM.",
     "energy_cell_temperature_sapm", {"poa": 950, "T_air": 35 + K0, "wind": 1, "mount": "insulated_back_glass_polymer"}, "T_cell"),
    ("email", "Hi Bea, for the Leeds rooftop (close-mounted glass-glass modules) can you give me the SAPM cell temperature in C at 700 W/m2, 22 degC ambient and 4 m/s wind at 10 m? Need it by Friday. Jon",
     "energy_cell_temperature_sapm", {"poa": 700, "T_air": 22 + K0, "wind": 4, "mount": "close_mount_glass_glass"}, "T_cell_C"),

    # ---- Haurwitz
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 40°.",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("phone", "haurwitz clear sky ghi, sun 65 deg from zenith?",
     "energy_clear_sky_haurwitz", {"zenith": 65}, "ghi"),
    ("given_find", "Given: apparent zenith angle 72.5°. Find: clear-sky GHI (Haurwitz).",
     "energy_clear_sky_haurwitz", {"zenith": 72.5}, "ghi"),
    ("email", "Hi Wei, what clear-sky GHI does the Haurwitz model give at noon today? The sun's zenith angle is about 28 degrees here. Regards, Anne",
     "energy_clear_sky_haurwitz", {"zenith": 28}, "ghi"),

    # ---- Ineichen
    ("textbook", "Using the Ineichen-Perez clear-sky model, compute the clear-sky direct normal irradiance at a site 1200 m above sea level on day 200 of the year, for a Linke turbidity of 3.5 and an apparent solar zenith angle of 35°.",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3.5, "altitude": 1200, "n": 200}, "dni"),
    ("phone", "ineichen ghi z=50 TL 4 alt 300m day 74",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": 300, "n": 74}, "ghi"),
    ("given_find", "Given: apparent zenith 20°; Linke turbidity TL = 2.8; altitude 2,400 m; day of year 172. Find: clear-sky diffuse horizontal irradiance (Ineichen).",
     "energy_clear_sky_ineichen", {"zenith": 20, "linke_turbidity": 2.8, "altitude": 2400, "n": 172}, "dhi"),
    ("email", "Hi Paolo, for the Alpine site at 1.8 km altitude, can you get me the Ineichen clear-sky GHI on day 213 at a zenith of 30 deg with Linke turbidity 3? Thanks, Greta",
     "energy_clear_sky_ineichen", {"zenith": 30, "linke_turbidity": 3, "altitude": 1800, "n": 213}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 50 Ah battery starts at 80% state of charge. It is discharged at 10 A for one hour, then at 25 A for one hour, and then charged at 15 A for one hour. Using coulomb counting, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 50 * 3600, "currents": [10, 25, -15], "dt": 3600}, "SOC"),
    ("phone", "soc0 95% 100Ah, currents 20,40,30,-10 A each 30min -> lowest soc?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 100 * 3600, "currents": [20, 40, 30, -10], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.6; capacity 2.5 Ah; step currents 1.0, 2.0, -0.5 and 1.5 A (discharge positive) in 15-minute steps. Find: net charge delivered in Ah.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 2.5 * 3600, "currents": [1.0, 2.0, -0.5, 1.5], "dt": 900}, "charge_out_Ah"),
    ("email", "Hi Tomas, log from the forklift test: 200 Ah pack, started at 70 %, then four 10-minute steps at 80, 120, -60 and 40 A (negative = regen). What's the highest SOC it reached over the run? Cheers, Mia",
     "energy_coulomb_counting", {"SOC0": 0.7, "Q": 200 * 3600, "currents": [80, 120, -60, 40], "dt": 600}, "SOC_max"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.8 pu to an infinite bus; the pre-fault power-angle curve has a maximum of 2.0 pu. A three-phase fault at the generator terminals reduces the transferred power to zero, and after the fault is cleared the maximum is 1.6 pu. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "crit clearing time? Pm 1pu, Pmax 2.2 pre & post, 0 during fault, H=5s 60Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": 5, "f": 60}, "t_cr"),
    ("given_find", "Given: Pm = 0.9 pu; Pmax before the fault 1.8 pu; during the fault 0.4 pu; after clearing 1.5 pu. Find: the initial rotor angle δ0.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 1.8, "Pmax_fault": 0.4, "Pmax_post": 1.5}, "delta0_deg"),
    ("email", "Hi Ahmed, for the Kilbride unit stability study: Pm = 1.0 pu, Pmax = 2.5 pu pre-fault, 0.6 pu during and 2.0 pu post-fault. What's the largest swing angle before it loses synchronism? Regards, Claire",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.5, "Pmax_fault": 0.6, "Pmax_post": 2.0}, "delta_max_deg"),

    # ---- DC power flow
    ("textbook", "A three-bus system has lines 1-2 (x = 0.1 pu), 1-3 (x = 0.2 pu) and 2-3 (x = 0.25 pu). Bus 1 is the slack; bus 2 injects 0.5 pu and bus 3 supplies a load of 1.2 pu. Using a DC load flow, find the power injected at the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": "0.5, -1.2"}, "P_slack"),
    ("phone", "dc load flow: 1-2 x.05, 2-3 x.1, loads bus2 0.4 bus3 0.6 pu, angle at bus 3 in deg?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1", "P": "-0.4, -0.6"}, "theta_deg", 2),
    ("given_find", "Given: lines 1-2 x = 0.2, 2-3 x = 0.2, 1-3 x = 0.4 (pu); net injections P2 = -1.0 pu, P3 = +0.3 pu; bus 1 slack. Find: the flow on line 1-2 (DC approximation).",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.2, 1-3 0.4", "P": "-1.0, 0.3"}, "flows", 0),
    ("email", "Hi Nora, DC flow check for the tutorial network: four buses, lines 1-2 0.1, 2-3 0.15, 3-4 0.1 and 1-4 0.2 pu reactance; bus 2 has a 0.8 pu load, bus 3 a 0.5 pu generator, bus 4 a 0.7 pu load. What does the slack bus pick up? Thanks, Ben",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.15, 3-4 0.1, 1-4 0.2", "P": "-0.8, 0.5, -0.7"}, "P_slack"),

    # ---- De Soto parameters
    ("textbook", "A PV module has De Soto reference parameters a_ref = 1.8 V, IL_ref = 8.5 A, I0_ref = 2e-10 A, Rsh_ref = 350 Ω, Rs = 0.35 Ω and a short-circuit current temperature coefficient of 0.0035 A/K. Find the photocurrent at an effective irradiance of 700 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 700, "T_cell": 50 + K0, "alpha_sc": 0.0035, "a_ref": 1.8, "IL_ref": 8.5, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "IL"),
    ("phone", "desoto I0 at 1000W/m2 & 60C? aref 1.9V ILref 9.2A I0ref 1.5e-10A Rsh 500ohm Rs .25 alpha .004 A/K",
     "energy_desoto_parameters", {"G": 1000, "T_cell": 60 + K0, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9.2, "I0_ref": 1.5e-10, "Rsh_ref": 500, "Rs": 0.25}, "I0"),
    ("given_find", "Given: G = 400 W/m^2; Tc = 25 °C; α_sc = 0.005 A/K; a_ref = 2.0 V; IL_ref = 10 A; I0_ref = 5e-11 A; Rsh_ref = 600 Ω; Rs = 0.4 Ω. Find: the shunt resistance at these conditions.",
     "energy_desoto_parameters", {"G": 400, "T_cell": 25 + K0, "alpha_sc": 0.005, "a_ref": 2.0, "IL_ref": 10, "I0_ref": 5e-11, "Rsh_ref": 600, "Rs": 0.4}, "Rsh"),
    ("email", "Hi Karl, from the CEC fit of the 400 W module (a_ref 1.95 V, IL_ref 10.5 A, I0_ref 8e-11 A, Rsh_ref 450 ohm, Rs 0.28 ohm, alpha_sc 0.0045 A/K): what's the modified ideality factor nNsVth at 850 W/m2 and a 55 C cell temperature? Cheers, Eva",
     "energy_desoto_parameters", {"G": 850, "T_cell": 55 + K0, "alpha_sc": 0.0045, "a_ref": 1.95, "IL_ref": 10.5, "I0_ref": 8e-11, "Rsh_ref": 450, "Rs": 0.28}, "nNsVth"),

    # ---- DISC
    ("textbook", "Using the DISC model, estimate the direct normal irradiance on day 100 of the year when the measured global horizontal irradiance is 700 W/m² and the solar zenith angle is 30°.",
     "energy_disc_dni", {"ghi": 700, "zenith": 30, "n": 100}, "dni"),
    ("phone", "disc model kt? ghi 450 zen 55 day 300",
     "energy_disc_dni", {"ghi": 450, "zenith": 55, "n": 300}, "kt"),
    ("given_find", "Given: GHI = 820 W/m²; zenith angle 25°; n = 180; station pressure 90 kPa. Find: DNI by the DISC model.",
     "energy_disc_dni", {"ghi": 820, "zenith": 25, "n": 180, "pressure": 90000}, "dni"),
    ("email", "Hi Felix, running the DISC split for the Madrid logger: GHI 380 W/m2 at zenith 62 deg on 5 Feb (day 36), standard sea-level pressure. What air mass does the model end up using there? Thanks, Sara",
     "energy_disc_dni", {"ghi": 380, "zenith": 62, "n": 36}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "A double line-to-ground fault occurs at a bus where the Thevenin sequence reactances are X1 = 0.25 pu, X2 = 0.25 pu and X0 = 0.1 pu. Neglecting fault impedance and taking the prefault voltage as 1.0 pu, find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.1}, "Ib"),
    ("phone", "LLG fault earth current? x1 .2 x2 .18 x0 .08 pu bolted",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.08}, "In"),
    ("given_find", "Given: X1 = 0.15 pu, X2 = 0.15 pu, X0 = 0.05 pu; fault reactance to ground 0.02 pu; prefault voltage 1.05 pu. Find: the positive-sequence fault current for a double line-to-ground fault.",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05, "Xf": 0.02, "Vf": 1.05}, "I1"),
    ("email", "Hi Rob, for the protection settings at Substation K: two-phase-to-earth fault, X1 = 0.3, X2 = 0.3, X0 = 0.45 pu, fault resistance 0.1 pu. What voltage is left on the healthy phase a during the fault? Thanks, Uma",
     "energy_dlg_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.45, "Rf": 0.1}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 400 MW and 600 MW operate in parallel on a 50 Hz system with governor droops of 4% and 5% respectively on their own ratings. A load increase of 120 MW occurs. Neglecting load damping, find the resulting change in frequency.",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [400, 600], "dP": 120, "f0": 50}, "df"),
    ("phone", "3 units 200MW each, 5% droop, 60hz, load +45MW -> new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 200, 200], "dP": 45, "f0": 60}, "f"),
    ("given_find", "Given: droops 5% and 3%; ratings 250 MW and 500 MW; f0 = 50 Hz; load step +90 MW; load damping 10 MW/Hz. Find: the change in output of the second unit.",
     "energy_droop_sharing", {"R": [0.05, 0.03], "ratings": [250, 500], "dP": 90, "f0": 50, "D": 10}, "dP_gen", 1),
    ("email", "Hi Ingrid, for the island grid study: one 80 MW unit on 6% droop and one 120 MW unit on 4% droop, 50 Hz, load damping 2 MW/Hz. If 30 MW of load trips off, how much of the change is taken up by load damping? Best, Hugo",
     "energy_droop_sharing", {"R": [0.06, 0.04], "ratings": [80, 120], "dP": -30, "f0": 50, "D": 2}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three thermal units have fuel-cost functions C1 = 561 + 7.92P1 + 0.001562P1², C2 = 310 + 7.85P2 + 0.00194P2² and C3 = 78 + 7.97P3 + 0.00482P3² ($/h, P in MW), with limits 150-600 MW, 100-400 MW and 50-200 MW. For a total demand of 850 MW, find the minimum total operating cost.",
     "energy_economic_dispatch", {"costs": "561 7.92 0.001562 150 600; 310 7.85 0.00194 100 400; 78 7.97 0.00482 50 200", "demand": 850}, "cost"),
    ("phone", "econ dispatch lambda? 2 units: 100+10P+.01P^2 (50-300MW), 120+8P+.015P^2 (50-250MW), load 400MW",
     "energy_economic_dispatch", {"costs": "100 10 0.01 50 300; 120 8 0.015 50 250", "demand": 400}, "lambda_"),
    ("given_find", "Given: unit 1: a = 300 $/h, b = 6.0 $/MWh, c = 0.005 $/MW²h, 100 ≤ P1 ≤ 400 MW; unit 2: a = 250, b = 6.5, c = 0.008, 80 ≤ P2 ≤ 300 MW. Demand 550 MW. Find: the output of unit 2.",
     "energy_economic_dispatch", {"costs": "300 6.0 0.005 100 400; 250 6.5 0.008 80 300", "demand": 550}, "P", 1),
    ("email", "Hi Dev, for tomorrow's dispatch exercise: unit A 200 + 7P + 0.008P^2 (min 50, max 250), unit B 180 + 6.3P + 0.009P^2 (min 40, max 200), unit C 140 + 6.8P + 0.007P^2 (min 30, max 150), all in $/h with P in MW. With 420 MW of demand, what does unit A produce? Cheers, Lou",
     "energy_economic_dispatch", {"costs": "200 7 0.008 50 250; 180 6.3 0.009 40 200; 140 6.8 0.007 30 150", "demand": 420}, "P", 0),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack of 100 cells in series operates at 1.9 V per cell with a current of 500 A. Assuming a Faradaic efficiency of 100%, calculate the electrical energy consumed per kilogram of hydrogen produced.",
     "energy_electrolyser", {"I": 500, "N": 100, "V_cell": 1.9, "faradaic": 1.0}, "specific_energy_kWh_per_kg"),
    ("phone", "electrolyser H2 kg/h? 200 cells 1500A 1.85V/cell, faradaic eff 98%",
     "energy_electrolyser", {"I": 1500, "N": 200, "V_cell": 1.85, "faradaic": 0.98}, "H2_kg_h"),
    ("given_find", "Given: stack current 2 kA; 50 cells in series; 2.0 V per cell; Faradaic efficiency 0.95. Find: the electrolyser efficiency on a higher-heating-value basis.",
     "energy_electrolyser", {"I": 2000, "N": 50, "V_cell": 2.0, "faradaic": 0.95}, "efficiency_HHV"),
    ("email", "Hi Jan, the alkaline stack at the pilot plant runs 120 cells at 1.95 V each and 3,000 A. How much water does it consume in kg/s? Procurement is asking for the feed pump size. Thanks, Rosa",
     "energy_electrolyser", {"I": 3000, "N": 120, "V_cell": 1.95}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's expression, calculate the equation of time for day 307 of the year (3 November).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "equation of time day 42 in seconds?",
     "energy_equation_of_time", {"n": 42}, "eot_s"),
    ("given_find", "Given: day of year n = 200; PVCDROM formula. Find: the equation of time in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "pvcdrom"}, "eot_min"),
    ("email", "Hi Aiko, for the sundial plaque we need the equation of time on day 105 (15 April), in minutes - Spencer is fine. Cheers, Dirk",
     "energy_equation_of_time", {"n": 105, "method": "spencer"}, "eot_min"),

    # ---- Erbs
    ("textbook", "Using the Erbs correlation, estimate the diffuse horizontal irradiance on day 172 when the global horizontal irradiance is 650 W/m² and the solar zenith angle is 40°.",
     "energy_erbs_decomposition", {"ghi": 650, "zenith": 40, "n": 172}, "dhi"),
    ("phone", "erbs diffuse fraction? ghi 300 W/m2 zen 60 day 15",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 60, "n": 15}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 900 W/m^2; zenith 20°; n = 160. Find: the beam (direct normal) irradiance by the Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": 900, "zenith": 20, "n": 160}, "dni"),
    ("email", "Hi Zoe, I'm splitting the hourly GHI for Lisbon with Erbs: 520 W/m2 at a zenith of 48 deg on day 283. What clearness index do you get for that hour? Thanks, Nuno",
     "energy_erbs_decomposition", {"ghi": 520, "zenith": 48, "n": 283}, "kt"),

    # ---- extraterrestrial irradiance
    ("textbook", "Calculate the extraterrestrial normal irradiance on day 172 using the Spencer expression for the Earth-Sun distance and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 172, "method": "spencer", "solar_constant": 1367}, "G_on"),
    ("phone", "G_on day 3?",
     "energy_extraterrestrial_irradiance", {"n": 3}, "G_on"),
    ("given_find", "Given: n = 250; ASCE formula. Find: the Earth-Sun distance factor (R0/R)^2.",
     "energy_extraterrestrial_irradiance", {"n": 250, "method": "asce"}, "distance_factor"),
    ("email", "Hi Tim, what's the top-of-atmosphere normal irradiance on day 80 if we use the ASCE distance formula and 1361 W/m2 for the solar constant? Ta, Bo",
     "energy_extraterrestrial_irradiance", {"n": 80, "method": "asce", "solar_constant": 1361}, "G_on"),

    # ---- fuel-cell stack
    ("textbook", "A PEM fuel-cell stack of 80 cells operates at an average of 0.68 V per cell with a current of 300 A. Determine the rate of hydrogen consumption.",
     "energy_fuel_cell_stack", {"I": 300, "N": 80, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "fc stack 400 cells 0.65v 250A, efficiency (LHV)?",
     "energy_fuel_cell_stack", {"I": 250, "N": 400, "V_cell": 0.65}, "efficiency_LHV"),
    ("given_find", "Given: N = 120 cells; I = 180 A; V_cell = 0.72 V; fuel utilization 85%. Find: the hydrogen feed rate to the stack.",
     "energy_fuel_cell_stack", {"I": 180, "N": 120, "V_cell": 0.72, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hi Chen, for the bus fuel-cell cooling loop: 370 cells at 0.7 V and 420 A. How much heat does the stack reject (LHV basis, vapour product)? Regards, Maja",
     "energy_fuel_cell_stack", {"I": 420, "N": 370, "V_cell": 0.7}, "heat_LHV"),

    # ---- GMD
    ("textbook", "The conductors of a transposed three-phase line are arranged horizontally with 5.5 m between adjacent phases, so the outer phases are 11 m apart. Find the geometric mean distance between phases.",
     "energy_geometric_mean_distance", {"D_ab": 5.5, "D_bc": 5.5, "D_ca": 11}, "GMD"),
    ("phone", "gmd? spacings 3m 4m 5m",
     "energy_geometric_mean_distance", {"D_ab": 3, "D_bc": 4, "D_ca": 5}, "GMD"),
    ("given_find", "Given: Dab = 7 m; Dbc = 7 m; Dca = 14 m. Find: the ratio of the GMD to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 7, "D_bc": 7, "D_ca": 14}, "ratio_to_mean"),
    ("email", "Hi Ole, for the 132 kV rebuild the tower drawing gives phase spacings of 20 ft, 20 ft and 38 ft. What GMD should I use in the line model? Thanks, Per",
     "energy_geometric_mean_distance", {"D_ab": 20 * 0.3048, "D_bc": 20 * 0.3048, "D_ca": 38 * 0.3048}, "GMD"),

    # ---- hub air density
    ("textbook", "At a met mast, the air pressure measured at 2 m height is 1005 hPa and the air temperature measured at 10 m is 12 °C. Using the barometric model, estimate the air density at a hub height of 120 m.",
     "energy_hub_air_density", {"p": 100500, "h_p": 2, "T": 12 + K0, "h_T": 10, "hub": 120, "model": "barometric"}, "rho"),
    ("phone", "rho at hub 90m, ideal gas? p 980 mbar @3m, T 5C @2m",
     "energy_hub_air_density", {"p": 98000, "h_p": 3, "T": 5 + K0, "h_T": 2, "hub": 90, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: pressure 101.0 kPa measured at ground level (0 m); temperature 20 °C measured at 2 m; hub height 150 m. Find: the temperature at hub height.",
     "energy_hub_air_density", {"p": 101000, "h_p": 0, "T": 20 + K0, "h_T": 2, "hub": 150}, "T_hub"),
    ("email", "Hi Astrid, the logger at the Tarifa mast reads 1012 hPa at 5 m and 24 degC at 80 m. What pressure do we get at the 110 m hub with the barometric model? Need it for the density-corrected curve. Thanks, Pablo",
     "energy_hub_air_density", {"p": 101200, "h_p": 5, "T": 24 + K0, "h_T": 80, "hub": 110, "model": "barometric"}, "p_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 25 °C is compressed isentropically in a single stage to 80 bar. Determine the outlet temperature of the gas.",
     "energy_hydrogen_isentropic_compression", {"p1": 20e5, "T1": 25 + K0, "p2": 80e5}, "T2"),
    ("phone", "isentropic h2 compression 1 bar 300K -> 5 bar, work kWh/kg?",
     "energy_hydrogen_isentropic_compression", {"p1": 1e5, "T1": 300, "p2": 5e5}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen; inlet 30 bar, 15 °C; outlet 100 bar; reversible adiabatic single stage. Find: the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 30e5, "T1": 15 + K0, "p2": 100e5}, "w"),
    ("email", "Hi Lars, for the booster compressor spec: single-stage adiabatic (isentropic) compression of H2 from 200 bar and 20 C up to 450 bar. What's the ideal work per kg? Thanks, Elin",
     "energy_hydrogen_isentropic_compression", {"p1": 200e5, "T1": 20 + K0, "p2": 450e5}, "w"),

    # ---- hydrogen isothermal compression
    ("textbook", "Calculate the minimum work, per kilogram, to compress hydrogen reversibly and isothermally from 1 bar to 700 bar at 25 °C, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 700e5, "T": 25 + K0}, "w"),
    ("phone", "isothermal h2 work 30->350 bar @300K in kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 30e5, "p2": 350e5, "T": 300}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen; p1 = 2 MPa; p2 = 50 MPa; T = 288 K. Find: the ratio of real-gas to ideal-gas isothermal compression work.",
     "energy_hydrogen_isothermal_compression", {"p1": 2e6, "p2": 50e6, "T": 288}, "real_over_ideal"),
    ("email", "Hi Sophie, for the station report: what is the ideal-gas isothermal work to take hydrogen from 20 bar to 900 bar at 40 degC? Just the ideal-gas number please, we compare it with the real-gas one later. Best, Noah",
     "energy_hydrogen_isothermal_compression", {"p1": 20e5, "p2": 900e5, "T": 40 + K0}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A 150-litre type IV tank holds hydrogen at 700 bar and 15 °C. Using a real-gas equation of state, determine the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.150, "p": 700e5, "T": 15 + K0}, "mass"),
    ("phone", "Z factor h2 at 350bar 25C? 1 m3 tank",
     "energy_hydrogen_tank", {"V": 1.0, "p": 350e5, "T": 25 + K0}, "Z"),
    ("given_find", "Given: tank volume 50 L; hydrogen at 200 bar and -20 °C. Find: the stored chemical energy (LHV) in kWh.",
     "energy_hydrogen_tank", {"V": 0.050, "p": 200e5, "T": -20 + K0}, "energy_LHV_kWh"),
    ("email", "Hi Gus, the trailer tubes add up to 20 m3 internal volume at 250 bar and roughly 30 C. What's the hydrogen density in there? Client wants real-gas, not ideal. Thanks, Ida",
     "energy_hydrogen_tank", {"V": 20, "p": 250e5, "T": 30 + K0}, "rho"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence-angle model with b0 = 0.05, find the incidence angle modifier for a beam incidence angle of 55°.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam @70deg, b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence 45°; ASHRAE model with its default coefficient. Find: the IAM.",
     "energy_iam_ashrae", {"aoi": 45}, "iam"),
    ("email", "Hi Rita, what IAM does the ASHRAE model give for 80 degrees of incidence with b0 = 0.1? I'm checking our low-sun losses. Ken",
     "energy_iam_ashrae", {"aoi": 80, "b0": 0.1}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel reflection and absorption) incidence angle model for glass with refractive index 1.526, extinction coefficient 4 m⁻¹ and thickness 2 mm, determine the IAM at an incidence angle of 65°.",
     "energy_iam_physical", {"aoi": 65, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam at aoi 75°, default glass",
     "energy_iam_physical", {"aoi": 75}, "iam"),
    ("given_find", "Given: AOI = 50°; refractive index n = 1.3 (AR-coated); K = 4 m^-1; glazing thickness 3.2 mm. Find: the incidence angle modifier (physical model).",
     "energy_iam_physical", {"aoi": 50, "n": 1.3, "K": 4, "L": 0.0032}, "iam"),
    ("email", "Hi Max, for the new 4 mm low-iron glass (refractive index 1.5, extinction coefficient about 2 per metre), what's the physical-model IAM at 60 deg AOI? Thanks, Nina",
     "energy_iam_physical", {"aoi": 60, "n": 1.5, "K": 2, "L": 0.004}, "iam"),

    # ---- induction motor max torque
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has the per-phase parameters R1 = 0.3 Ω, X1 = 0.8 Ω, R2' = 0.25 Ω, X2' = 0.8 Ω and Xm = 30 Ω. Determine the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8, "Xm": 30, "connection": "star"}, "T_max"),
    ("phone", "slip at max torque? 460V 60Hz 6 pole Y, R1 .2 X1 .5 R2 .15 X2 .6 Xm 20 ohm",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.2, "X1": 0.5, "R2": 0.15, "X2": 0.6, "Xm": 20, "connection": "star"}, "s_maxT"),
    ("given_find", "Given: 3.3 kV, 50 Hz, 8-pole, delta-connected induction motor; R1 = 1.2 Ω, X1 = 4 Ω, R2' = 1.0 Ω, X2' = 4.5 Ω, Xm = 150 Ω per phase. Find: the starting torque.",
     "energy_induction_max_torque", {"VL": 3300, "f": 50, "poles": 8, "R1": 1.2, "X1": 4, "R2": 1.0, "X2": 4.5, "Xm": 150, "connection": "delta"}, "T_start"),
    ("email", "Hi Greg, the 690 V, 50 Hz, 2-pole delta motor on conveyor 3 has R1 0.05, X1 0.25, R2' 0.06, X2' 0.3 and Xm 12 ohm per phase. What starting line current do we expect? I'm sizing the soft starter. Cheers, Hana",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 2, "R1": 0.05, "X1": 0.25, "R2": 0.06, "X2": 0.3, "Xm": 12, "connection": "delta"}, "I_start"),

    # ---- induction motor performance
    ("textbook", "A 460 V, 60 Hz, 4-pole, Y-connected induction motor has R1 = 0.641 Ω, X1 = 1.106 Ω, R2 = 0.332 Ω, X2 = 0.464 Ω and Xm = 26.3 Ω per phase, referred to the stator. Rotational losses are 1.1 kW. At a slip of 2.2%, find the efficiency.",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "slip": 0.022, "connection": "star", "P_rot": 1100}, "efficiency_pct"),
    ("phone", "ind motor 400V 50Hz 4p delta, R1 .5 X1 1.2 R2 .4 X2 1.2 Xm 40, s=3% -> torque?",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2, "Xm": 40, "slip": 0.03, "connection": "delta"}, "T"),
    ("given_find", "Given: VL = 415 V; 50 Hz; 6 poles; star; R1 = 0.25 Ω, X1 = 0.9 Ω, R2' = 0.3 Ω, X2' = 0.9 Ω, Xm = 35 Ω; slip 0.04. Find: the input power factor.",
     "energy_induction_motor", {"VL": 415, "f": 50, "poles": 6, "R1": 0.25, "X1": 0.9, "R2": 0.3, "X2": 0.9, "Xm": 35, "slip": 0.04, "connection": "star"}, "pf"),
    ("email", "Hi Femi, can you check the pump motor: 6.6 kV, 50 Hz, 4-pole, star, R1 0.8, X1 5, R2' 0.7, X2' 5.5, Xm 250 ohm, running at 1.5 % slip with 12 kW of friction, windage and core loss. What's the shaft output power? Thanks, Lina",
     "energy_induction_motor", {"VL": 6600, "f": 50, "poles": 4, "R1": 0.8, "X1": 5, "R2": 0.7, "X2": 5.5, "Xm": 250, "slip": 0.015, "connection": "star", "P_rot": 12000}, "P_out"),

    # ---- line parameters
    ("textbook", "A 50 Hz, fully transposed three-phase line has conductors of radius 1.2 cm (GMR 0.95 cm) in a flat configuration with 6 m between adjacent phases and 12 m between the outer phases. Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 12, "r": 0.012, "f": 50, "gmr": 0.0095}, "L_mH_per_km"),
    ("phone", "line capacitance nF/km? equilateral 4m spacing, r=10mm, 60Hz",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 4, "r": 0.010, "f": 60}, "C_nF_per_km"),
    ("given_find", "Given: 400 kV, 50 Hz line; phase spacings 11 m, 11 m and 22 m; 4-conductor bundles with 0.45 m between subconductors; subconductor radius 15 mm, GMR 12 mm. Find: the surge impedance loading in MW.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.015, "f": 50, "gmr": 0.012, "n_bundle": 4, "spacing": 0.45, "V": 400e3}, "SIL_MW"),
    ("email", "Hi Ray, for the 230 kV line model: twin bundle with 40 cm separation, 14.5 mm radius conductors (GMR 11.7 mm), phases at 7 m, 7 m and 14 m, 60 Hz. What series reactance per km should I enter? Cheers, Tara",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.0145, "f": 60, "gmr": 0.0117, "n_bundle": 2, "spacing": 0.40}, "X_ohm_per_km"),

    # ---- line-to-line fault
    ("textbook", "A bolted line-to-line fault occurs between phases b and c at a bus whose Thevenin sequence reactances are X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.08 pu. The prefault voltage is 1.0 pu. Find the magnitude of the fault current.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.08}, "Ib"),
    ("phone", "L-L fault x1 .12 x2 .14 x0 .05 pu, fault Z j0.05 -> I1?",
     "energy_ll_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.05, "Xf": 0.05}, "I1"),
    ("given_find", "Given: X1 = 0.3 pu; X2 = 0.35 pu; X0 = 0.1 pu; bolted phase-to-phase fault; Vf = 1.05 pu. Find: the voltage magnitude of phase b during the fault.",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.35, "X0": 0.1, "Vf": 1.05}, "Vb"),
    ("email", "Hi Sam, phase-to-phase fault at the 11 kV board: sequence reactances X1 0.45, X2 0.45, X0 0.9 pu, arc resistance about 0.05 pu. What's the phase-a voltage while it lasts? Thanks, Ali",
     "energy_ll_fault", {"X1": 0.45, "X2": 0.45, "X0": 0.9, "Rf": 0.05}, "Va"),

    # ---- long line
    ("textbook", "A 500 kV, 300 km transmission line has total per-phase series resistance 9 Ω, reactance 99 Ω and total shunt susceptance 1.2 mS. It delivers 800 MW at 500 kV and 0.95 power factor lagging. Using the exact long-line model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 0.95, "R": 9, "X": 99, "B": 1.2e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line 345kV rcv end, 400MW pf .9 lag, R 8 X 120 ohm, B 1.4mS total -> efficiency?",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.9, "R": 8, "X": 120, "B": 1.4e-3, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: Vr = 230 kV; P = 150 MW at unity pf; R = 20 Ω; X = 150 Ω; B = 9e-4 S (all per-phase totals). Find: the magnitude of the characteristic impedance |Zc| (distributed-parameter model).",
     "energy_long_line", {"Vr": 230e3, "P": 150e6, "pf": 1.0, "R": 20, "X": 150, "B": 9e-4}, "Zc_mag"),
    ("email", "Hi Jonas, for the 400 kV interconnector (R 12 ohm, X 160 ohm, B 2 mS per phase, all totals), at 600 MW and 0.98 leading with 400 kV at the receiving end - what voltage regulation does the distributed-parameter model give? Regards, Petra",
     "energy_long_line", {"Vr": 400e3, "P": 600e6, "pf": 0.98, "R": 12, "X": 160, "B": 2e-3, "pf_type": "leading"}, "regulation_pct"),

    # ---- medium line
    ("textbook", "A 132 kV, 100 km, 50 Hz line has per-phase totals R = 15 Ω, X = 40 Ω and shunt susceptance 3.0 × 10⁻⁴ S. It supplies 60 MW at 0.85 power factor lagging with 132 kV at the receiving end. Using the nominal-π model, calculate the sending-end line voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 60e6, "pf": 0.85, "R": 15, "X": 40, "B": 3.0e-4, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi: Vr 220kV, 120MW pf .9 lag, R 10 X 60 ohm, B 4e-4 S -> line losses?",
     "energy_medium_line", {"Vr": 220e3, "P": 120e6, "pf": 0.9, "R": 10, "X": 60, "B": 4e-4, "pf_type": "lagging"}, "losses"),
    ("given_find", "Given: Vr = 66 kV; P = 25 MW; pf = 0.8 leading; R = 8 Ω; X = 25 Ω; B = 1.5e-4 S. Find: the sending-end current (nominal π).",
     "energy_medium_line", {"Vr": 66e3, "P": 25e6, "pf": 0.8, "R": 8, "X": 25, "B": 1.5e-4, "pf_type": "leading"}, "Is"),
    ("email", "Hi Mark, medium-line check for the Kelso feeder: 110 kV at the receiving end, 45 MW at 0.92 pf lagging, R 12 ohm, X 35 ohm, total B 250 µS. What load angle (sending end ahead of receiving end) does the nominal pi give? Cheers, Liv",
     "energy_medium_line", {"Vr": 110e3, "P": 45e6, "pf": 0.92, "R": 12, "X": 35, "B": 250e-6, "pf_type": "lagging"}, "delta_deg"),

    # ---- Newton load flow
    ("textbook", "In a two-bus system, bus 1 is the slack at 1.0 pu and is connected to bus 2 by a line with r = 0.02 pu, x = 0.1 pu and negligible shunt admittance. Bus 2 supplies a load of 0.8 + j0.4 pu. Using a Newton-Raphson load flow, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.1 0", "loads": "2 0.8 0.4", "V1": 1.0}, "V", 1),
    ("phone", "NR load flow 3 bus: lines 1-2 r.01 x.1, 1-3 r.02 x.15, 2-3 r.01 x.08 (no shunt); loads bus2 .6+j.3, bus3 .9+j.4 pu; slack 1.02 -> total P loss?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0; 1 3 0.02 0.15 0; 2 3 0.01 0.08 0", "loads": "2 0.6 0.3; 3 0.9 0.4", "V1": 1.02}, "P_loss"),
    ("given_find", "Given: line 1-2 with r = 0.01, x = 0.05, total shunt b = 0.02 pu; line 2-3 with r = 0.015, x = 0.06, b = 0.02 pu; load at bus 3: P = 1.2 pu, Q = 0.5 pu; PV generator at bus 2: P = 0.5 pu, |V| = 1.01 pu; slack |V1| = 1.0 pu. Find: the reactive power of the bus-2 generator.",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0.02; 2 3 0.015 0.06 0.02", "loads": "3 1.2 0.5", "gens": "2 0.5 1.01", "V1": 1.0}, "Q_gen", 0),
    ("email", "Hi Olga, AC load flow for the lab sheet: slack bus 1 at 1.05 pu, line 1-2 of 0.03 + j0.12 pu with 0.04 pu total charging, and a load at bus 2 of 0.5 pu plus 0.2 pu reactive. How much reactive power does the slack supply? Thanks, Ivan",
     "energy_newton_load_flow", {"lines": "1 2 0.03 0.12 0.04", "loads": "2 0.5 0.2", "V1": 1.05}, "Q_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers with equal voltage ratios operate in parallel on a 400 V busbar. Transformer 1 is rated 1000 kVA with a short-circuit voltage of 6% (resistive part 1%); transformer 2 is rated 630 kVA with 4.5% (resistive part 1.2%). The load is 1200 kW and 500 kvar. Find the apparent power supplied by transformer 1.",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.045, "vkr2": 0.012, "V_lv": 400, "P": 1200e3, "Q": 500e3}, "S1_share"),
    ("phone", "2 trafos in parallel: 500kVA uk 4% ur 1%, 800kVA uk 6% ur 1.1%, LV 400V, load 900kW 300kvar -> loading of the 500 in % of rating?",
     "energy_parallel_transformers", {"S1": 500e3, "vk1": 0.04, "vkr1": 0.01, "S2": 800e3, "vk2": 0.06, "vkr2": 0.011, "V_lv": 400, "P": 900e3, "Q": 300e3}, "share1_pct_of_rating"),
    ("given_find", "Given: T1 2 MVA, vk = 7%, vkr = 0.9%; T2 2.5 MVA, vk = 6.5%, vkr = 0.8%; common secondary 11 kV; load 3.6 MW and 1.5 Mvar. Find: the real power carried by T2.",
     "energy_parallel_transformers", {"S1": 2e6, "vk1": 0.07, "vkr1": 0.009, "S2": 2.5e6, "vk2": 0.065, "vkr2": 0.008, "V_lv": 11e3, "P": 3.6e6, "Q": 1.5e6}, "P2"),
    ("email", "Hi Jens, at Ostby substation we'll parallel the old 630 kVA unit (uk 4 %, ukr 1.3 %) with a new 1,000 kVA one (uk 6 %, ukr 0.9 %), both 0.42 kV on the secondary. At the 1.1 MW / 0.45 Mvar peak, how much reactive power does the old unit carry? Cheers, Frida",
     "energy_parallel_transformers", {"S1": 630e3, "vk1": 0.04, "vkr1": 0.013, "S2": 1000e3, "vk2": 0.06, "vkr2": 0.009, "V_lv": 420, "P": 1.1e6, "Q": 0.45e6}, "Q1"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a reactance of 0.2 pu on its own rating (resistance negligible). Express the reactance in per unit on a 100 MVA, 13.2 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.2, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "trafo 0.01+j0.08 pu on 20MVA 33kV, new base 100MVA 33kV -> |Z| pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 20e6, "V_old": 33e3, "S_new": 100e6, "V_new": 33e3}, "Z_pu_new"),
    ("given_find", "Given: R = 0.005 pu and X = 0.12 pu on 250 MVA, 345 kV; new base 100 MVA, 330 kV. Find: the per-unit resistance on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.12, "S_old": 250e6, "V_old": 345e3, "S_new": 100e6, "V_new": 330e3}, "R_pu_new"),
    ("email", "Hi Ahmad, the motor datasheet gives X'' = 0.15 pu and R = 0.02 pu on its own 5 MVA, 6.6 kV rating. Our study base is 10 MVA at 6.9 kV - what's the reactance on that base? Thanks, Ella",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.15, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.9e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A transmission line has a series impedance of 8 + j40 Ω per phase. On a 100 MVA, 220 kV three-phase base, find the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": 8, "X": 40, "S_base": 100e6, "V_base": 220e3}, "X_pu"),
    ("phone", "base Z for 11kV 10MVA? line is 0.5+j1.2 ohm",
     "energy_per_unit_impedance", {"R": 0.5, "X": 1.2, "S_base": 10e6, "V_base": 11e3}, "Z_base"),
    ("given_find", "Given: R = 2.5 Ω; X = 12 Ω per phase; S_base = 50 MVA; V_base = 66 kV. Find: the base current.",
     "energy_per_unit_impedance", {"R": 2.5, "X": 12, "S_base": 50e6, "V_base": 66e3}, "I_base"),
    ("email", "Hi Kofi, the cable run works out at 0.9 + j0.6 ohm per phase. On our 20 MVA, 11 kV base, what's the per-unit impedance magnitude? Cheers, Yara",
     "energy_per_unit_impedance", {"R": 0.9, "X": 0.6, "S_base": 20e6, "V_base": 11e3}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h at a discharge current of 5 A and for 4 h at 20 A. Using Peukert's law fitted to these two tests, estimate the run time at a discharge current of 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "runtime_h"),
    ("phone", "peukert k? tests 2A->50h, 10A->8h, 25A->2.7h; new load 15A",
     "energy_peukert", {"currents": [2, 10, 25], "times": [50, 8, 2.7], "I": 15}, "k"),
    ("given_find", "Given: test currents 1, 5 and 20 A with run times 110, 20 and 4.2 h; new discharge current 8 A. Find: the capacity delivered at 8 A in Ah.",
     "energy_peukert", {"currents": [1, 5, 20], "times": [110, 20, 4.2], "I": 8}, "capacity_Ah"),
    ("email", "Hi Ruth, the golf-cart battery lasted 10 h at 10 A and 2.5 h at 30 A in the lab. Our new duty is 18 A. What Peukert capacity constant C_p does that fit give? Thanks, Alan",
     "energy_peukert", {"currents": [10, 30], "times": [10, 2.5], "I": 18}, "C_p"),

    # ---- Hay-Davies
    ("textbook", "Using the Hay-Davies model, compute the total plane-of-array irradiance on a south-facing surface (azimuth 180°) tilted at 30° on day 150, when the sun is at zenith 35° and azimuth 200°, DNI = 750 W/m², GHI = 720 W/m², DHI = 110 W/m² and the ground albedo is 0.2.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 200, "dni": 750, "ghi": 720, "dhi": 110, "albedo": 0.2, "n": 150}, "poa_global"),
    ("phone", "hay davies sky diffuse on 40° tilt facing 180, sun z 50 az 150, dni 600 ghi 520 dhi 135, alb .25, day 90",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 180, "zenith": 50, "azimuth": 150, "dni": 600, "ghi": 520, "dhi": 135, "albedo": 0.25, "n": 90}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 25°; surface azimuth 160°; solar zenith 45°; solar azimuth 120°; DNI 500 W/m²; GHI 480 W/m²; DHI 126 W/m²; albedo 0.3; day 250. Find: the beam irradiance on the plane (Hay-Davies).",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 160, "zenith": 45, "azimuth": 120, "dni": 500, "ghi": 480, "dhi": 126, "albedo": 0.3, "n": 250}, "poa_direct"),
    ("email", "Hi Amir, for the Cape Town array (southern hemisphere, so facing north, azimuth 0) at 32 deg tilt: day 10, sun at zenith 20 deg and azimuth 90 deg, DNI 880, GHI 1010, DHI 180 W/m2, albedo 0.18. Using Hay-Davies, what is the total POA? Thx, Lerato",
     "energy_poa_haydavies", {"tilt": 32, "surface_azimuth": 0, "zenith": 20, "azimuth": 90, "dni": 880, "ghi": 1010, "dhi": 180, "albedo": 0.18, "n": 10}, "poa_global"),

    # ---- isotropic
    ("textbook", "Using the isotropic sky model, find the ground-reflected irradiance on a collector tilted 45° and facing south (azimuth 180°), given GHI = 600 W/m², DNI = 650 W/m², DHI = 150 W/m², a solar zenith angle of 48°, a solar azimuth of 170° and a ground albedo of 0.25.",
     "energy_poa_isotropic", {"tilt": 45, "surface_azimuth": 180, "zenith": 48, "azimuth": 170, "dni": 650, "ghi": 600, "dhi": 150, "albedo": 0.25}, "poa_ground_diffuse"),
    ("phone", "isotropic POA total? tilt 20 az 180, sun z 30 az 200, dni 800 ghi 830 dhi 140 albedo .2",
     "energy_poa_isotropic", {"tilt": 20, "surface_azimuth": 180, "zenith": 30, "azimuth": 200, "dni": 800, "ghi": 830, "dhi": 140, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: tilt 60°; surface azimuth 225°; solar zenith 55°; solar azimuth 240°; DNI = 400 W/m²; GHI = 350 W/m²; DHI = 120 W/m²; albedo 0.6 (snow). Find: the total plane-of-array irradiance (isotropic sky).",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 225, "zenith": 55, "azimuth": 240, "dni": 400, "ghi": 350, "dhi": 120, "albedo": 0.6}, "poa_global"),
    ("email", "Hi Tess, quick isotropic-sky check on the east-facing roof (azimuth 90, 15 deg pitch): sun at zenith 60 and azimuth 100, DNI 450, GHI 330, DHI 105 W/m2, albedo 0.2. How much sky diffuse lands on the panels? Cheers, Ned",
     "energy_poa_isotropic", {"tilt": 15, "surface_azimuth": 90, "zenith": 60, "azimuth": 100, "dni": 450, "ghi": 330, "dhi": 105, "albedo": 0.2}, "poa_sky_diffuse"),

    # ---- Klucher
    ("textbook", "Apply the Klucher model to determine the total irradiance on a south-facing plane (azimuth 180°) tilted at 35° when the sun is at zenith 40° and azimuth 190°, with DNI = 700 W/m², GHI = 640 W/m², DHI = 104 W/m² and ground albedo 0.2.",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 190, "dni": 700, "ghi": 640, "dhi": 104, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse? tilt 30 az 180, z 60 az 230, dni 300 ghi 280 dhi 130, alb .2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 60, "azimuth": 230, "dni": 300, "ghi": 280, "dhi": 130, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: β = 50°; γ = 180°; θz = 25°; γs = 175°; DNI 850 W/m²; GHI 900 W/m²; DHI 130 W/m²; albedo 0.15. Find: the beam component on the tilted plane (Klucher).",
     "energy_poa_klucher", {"tilt": 50, "surface_azimuth": 180, "zenith": 25, "azimuth": 175, "dni": 850, "ghi": 900, "dhi": 130, "albedo": 0.15}, "poa_direct"),
    ("email", "Hi Marta, could you run Klucher for the Bergen facade (vertical, 90 deg tilt, facing 200 deg)? Sun zenith 70, azimuth 210, DNI 350, GHI 220, DHI 100 W/m2, albedo 0.3. Total POA please. Ta, Erik",
     "energy_poa_klucher", {"tilt": 90, "surface_azimuth": 200, "zenith": 70, "azimuth": 210, "dni": 350, "ghi": 220, "dhi": 100, "albedo": 0.3}, "poa_global"),

    # ---- Perez
    ("textbook", "Using the Perez (1990) model, calculate the sky-diffuse irradiance on a surface tilted 25° and facing 180° on day 130, when the sun is at zenith 38° and azimuth 205°, with DNI = 720 W/m², GHI = 690 W/m², DHI = 120 W/m² and ground albedo 0.2.",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 180, "zenith": 38, "azimuth": 205, "dni": 720, "ghi": 690, "dhi": 120, "albedo": 0.2, "n": 130}, "poa_sky_diffuse"),
    ("phone", "perez poa total: tilt 35 az 180, sun z 45 az 135, dni 620 ghi 560 dhi 120 alb .2 day 300",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 45, "azimuth": 135, "dni": 620, "ghi": 560, "dhi": 120, "albedo": 0.2, "n": 300}, "poa_global"),
    ("given_find", "Given: tilt 20°; surface azimuth 190°; zenith 65°; solar azimuth 250°; DNI 300 W/m²; GHI 250 W/m²; DHI 125 W/m²; albedo 0.2; n = 45. Find: the global plane-of-array irradiance (Perez).",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 190, "zenith": 65, "azimuth": 250, "dni": 300, "ghi": 250, "dhi": 125, "albedo": 0.2, "n": 45}, "poa_global"),
    ("email", "Hi Leo, for the Perez run at the Nevada plant: 28 deg tilt facing due south, day 185, sun zenith 15 and azimuth 170, DNI 950, GHI 1050, DHI 130 W/m2, desert albedo 0.3. What's the ground-reflected part on the plane? Cheers, Sam",
     "energy_poa_perez", {"tilt": 28, "surface_azimuth": 180, "zenith": 15, "azimuth": 170, "dni": 950, "ghi": 1050, "dhi": 130, "albedo": 0.3, "n": 185}, "poa_ground_diffuse"),

    # ---- Reindl
    ("textbook", "Using the Reindl model, find the total irradiance on a surface tilted 40° facing south (azimuth 180°) on day 60, when the sun has zenith 55° and azimuth 165°, with DNI 600 W/m², GHI 480 W/m², DHI 136 W/m² and albedo 0.2.",
     "energy_poa_reindl", {"tilt": 40, "surface_azimuth": 180, "zenith": 55, "azimuth": 165, "dni": 600, "ghi": 480, "dhi": 136, "albedo": 0.2, "n": 60}, "poa_global"),
    ("phone", "reindl sky diffuse tilt 15 az 170, z 35 az 190, dni 780 ghi 760 dhi 120, alb .2, n 200",
     "energy_poa_reindl", {"tilt": 15, "surface_azimuth": 170, "zenith": 35, "azimuth": 190, "dni": 780, "ghi": 760, "dhi": 120, "albedo": 0.2, "n": 200}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 45°; surface azimuth 180°; zenith 68°; solar azimuth 215°; DNI 420 W/m²; GHI 260 W/m²; DHI 103 W/m²; albedo 0.7; day 20. Find: the total POA irradiance (Reindl).",
     "energy_poa_reindl", {"tilt": 45, "surface_azimuth": 180, "zenith": 68, "azimuth": 215, "dni": 420, "ghi": 260, "dhi": 103, "albedo": 0.7, "n": 20}, "poa_global"),
    ("email", "Hi Alex, Reindl transposition for the Toulouse roof (tilt 30, facing 150 deg), day 110, sun zenith 42 and azimuth 140, DNI 690, GHI 640, DHI 127, albedo 0.2: how much ground-reflected irradiance reaches the modules? Best, Julie",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 150, "zenith": 42, "azimuth": 140, "dni": 690, "ghi": 640, "dhi": 127, "albedo": 0.2, "n": 110}, "poa_ground_diffuse"),

    # ---- power angle
    ("textbook", "A generator with an internal line voltage of 22 kV is connected to an infinite bus at 20 kV through a transfer reactance of 2.5 Ω per phase. If it delivers 80 MW, find the power angle.",
     "energy_power_angle", {"V1": 20e3, "V2": 22e3, "X": 2.5, "P": 80e6}, "delta_deg"),
    ("phone", "stability margin %? Vgen 400kV, Vinf 390kV, X 80 ohm, P 1200MW",
     "energy_power_angle", {"V1": 390e3, "V2": 400e3, "X": 80, "P": 1200e6}, "margin_pct"),
    ("given_find", "Given: V1 = 132 kV (infinite bus); V2 = 138 kV (generator); X = 50 Ω per phase; P = 200 MW. Find: the steady-state power limit.",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 50, "P": 200e6}, "Pmax"),
    ("email", "Hi Dan, sending end at 345 kV, receiving bus at 340 kV, tie reactance 90 ohm per phase, 500 MW scheduled across. How much reactive power arrives at the receiving bus? Cheers, Wendy",
     "energy_power_angle", {"V1": 340e3, "V2": 345e3, "X": 90, "P": 500e6}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s 0 kW, 6 m/s 300 kW, 9 m/s 1000 kW, 12 m/s 1800 kW and 25 m/s 1800 kW. Estimate its output at a hub-height wind speed of 8 m/s when the air density is 1.12 kg/m³, using the density-corrected curve.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1000, 1800, 1800], "v": 8, "rho": 1.12}, "P"),
    ("phone", "density corrected pwr curve 4/0 7/400 10/1200 13/2000 25/2000 kW, v 9.5 m/s rho 1.05 -> kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 400, 1200, 2000, 2000], "v": 9.5, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: curve speeds 3, 5, 7, 9, 11, 25 m/s; powers 0, 100, 450, 1100, 1500, 1500 kW (at standard density); hub wind 6.5 m/s; air density 1.30 kg/m^3. Find: the density-corrected turbine output.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 25], "powers": [0, 100, 450, 1100, 1500, 1500], "v": 6.5, "rho": 1.30}, "P"),
    ("email", "Hi Maria, for the Andes site (air density only 0.95 kg/m3 at hub height), what does the 2 MW machine give at 10 m/s after density correction, in kW? Curve: 3 m/s 0, 5 m/s 150, 8 m/s 800, 12 m/s 2000, 25 m/s 2000 kW. Thanks, Diego",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 10, "rho": 0.95}, "P_kW"),

    # ---- power curve output
    ("textbook", "A wind turbine has the power curve 4 m/s: 0 kW, 6 m/s: 250 kW, 10 m/s: 1200 kW, 14 m/s: 2300 kW and 25 m/s: 2300 kW. Using linear interpolation, find its output at a hub-height wind speed of 8 m/s.",
     "energy_power_curve_output", {"speeds": [4, 6, 10, 14, 25], "powers": [0, 250, 1200, 2300, 2300], "v": 8}, "P"),
    ("phone", "pwr curve 3/0, 5/80, 7/300, 9/650, 12/900, 25/900 kW. output @ 11.2 m/s in kW?",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 12, 25], "powers": [0, 80, 300, 650, 900, 900], "v": 11.2}, "P_kW"),
    ("given_find", "Given: power curve (m/s, kW): (3, 0), (6, 200), (9, 700), (13, 1500), (20, 1500); wind speed 5 m/s. Find: the electrical output.",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 13, 20], "powers": [0, 200, 700, 1500, 1500], "v": 5}, "P"),
    ("email", "Hi Joe, quick one: with the small turbine's curve (2.5 m/s 0 kW, 5 m/s 2 kW, 8 m/s 7 kW, 11 m/s 10 kW, 20 m/s 10 kW), what's the output at 6.3 m/s? Cheers, Meg",
     "energy_power_curve_output", {"speeds": [2.5, 5, 8, 11, 20], "powers": [0, 2, 7, 10, 10], "v": 6.3}, "P"),

    # ---- PV array output
    ("textbook", "A 5 kW PV array has a NOCT of 45 °C and a power temperature coefficient of -0.4 %/°C. Estimate its DC output at a plane-of-array irradiance of 850 W/m² and an ambient temperature of 30 °C.",
     "energy_pv_array_output", {"poa": 850, "T_air": 30 + K0, "noct": 45 + K0, "pdc0": 5000, "gamma": -0.004}, "pdc"),
    ("phone", "array temp derate factor? 950W/m2 amb 38C noct 47C gamma -0.35%/K 10kW",
     "energy_pv_array_output", {"poa": 950, "T_air": 38 + K0, "noct": 47 + K0, "pdc0": 10000, "gamma": -0.0035}, "derate"),
    ("given_find", "Given: POA 600 W/m²; Ta = 5 °C; NOCT = 44 °C; Pdc0 = 250 kW; γ = -0.0037 /K. Find: the cell temperature in °C.",
     "energy_pv_array_output", {"poa": 600, "T_air": 5 + K0, "noct": 44 + K0, "pdc0": 250e3, "gamma": -0.0037}, "T_cell_C"),
    ("email", "Hi Ursula, for the school rooftop (18 kWp, NOCT 45 C, temperature coefficient -0.38 %/C): what DC output should we see at 780 W/m2 and 26 C ambient? Thanks, Victor",
     "energy_pv_array_output", {"poa": 780, "T_air": 26 + K0, "noct": 45 + K0, "pdc0": 18000, "gamma": -0.0038}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A module has De Soto reference parameters a_ref = 1.7 V, IL_ref = 9.5 A, I0_ref = 1e-10 A, Rsh_ref = 300 Ω, Rs = 0.25 Ω and α_sc = 0.0045 A/K. Find its maximum power at an effective irradiance of 900 W/m² and a cell temperature of 40 °C.",
     "energy_pv_module_at_conditions", {"G": 900, "T_cell": 40 + K0, "alpha_sc": 0.0045, "a_ref": 1.7, "IL_ref": 9.5, "I0_ref": 1e-10, "Rsh_ref": 300, "Rs": 0.25}, "Pmp"),
    ("phone", "Voc at 1000 W/m2 & 65C? aref 1.85V ILref 9.8A I0ref 3e-11A Rsh 450 Rs .3 alpha .005A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 65 + K0, "alpha_sc": 0.005, "a_ref": 1.85, "IL_ref": 9.8, "I0_ref": 3e-11, "Rsh_ref": 450, "Rs": 0.3}, "Voc"),
    ("given_find", "Given: G = 200 W/m²; Tc = 15 °C; α_sc = 0.004 A/K; a_ref = 1.6 V; IL_ref = 8.8 A; I0_ref = 2e-10 A; Rsh_ref = 250 Ω; Rs = 0.35 Ω. Find: the fill factor at these conditions.",
     "energy_pv_module_at_conditions", {"G": 200, "T_cell": 15 + K0, "alpha_sc": 0.004, "a_ref": 1.6, "IL_ref": 8.8, "I0_ref": 2e-10, "Rsh_ref": 250, "Rs": 0.35}, "FF"),
    ("email", "Hi Tobias, using the CEC parameters of the 72-cell module (a_ref 2.6 V, IL_ref 9.1 A, I0_ref 4e-11 A, Rsh_ref 600 ohm, Rs 0.45 ohm, alpha_sc 0.0038 A/K), what's Vmp at 750 W/m2 and 48 C cell temperature? Need it for string sizing. Best, Clara",
     "energy_pv_module_at_conditions", {"G": 750, "T_cell": 48 + K0, "alpha_sc": 0.0038, "a_ref": 2.6, "IL_ref": 9.1, "I0_ref": 4e-11, "Rsh_ref": 600, "Rs": 0.45}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, determine the DC power of a 7.2 kW array receiving 920 W/m² of effective irradiance at a cell temperature of 52 °C, with a temperature coefficient of -0.0035 per °C.",
     "energy_pvwatts_dc", {"G_eff": 920, "T_cell": 52 + K0, "pdc0": 7200, "gamma": -0.0035}, "pdc"),
    ("phone", "pvwatts dc in kW? 650 W/m2, Tcell 40C, 3.6kWp, gamma -0.45%",
     "energy_pvwatts_dc", {"G_eff": 650, "T_cell": 40 + K0, "pdc0": 3600, "gamma": -0.0045}, "pdc_kW"),
    ("given_find", "Given: effective irradiance 1,050 W/m²; cell temperature 68 °C; nameplate DC rating 400 kW; γ = -0.3 %/K. Find: the DC power.",
     "energy_pvwatts_dc", {"G_eff": 1050, "T_cell": 68 + K0, "pdc0": 400e3, "gamma": -0.003}, "pdc"),
    ("email", "Hi Finn, for the winter-morning check: 300 W/m2 effective irradiance, cells at -2 C, 12 kW array, gamma -0.37 %/C. What's the DC output in kW? Cheers, Gina",
     "energy_pvwatts_dc", {"G_eff": 300, "T_cell": -2 + K0, "pdc0": 12000, "gamma": -0.0037}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "An inverter described by the PVWatts model has a DC input rating of 10 kW and a nominal efficiency of 0.96. Find the AC output power when the DC input is 4.5 kW.",
     "energy_pvwatts_inverter", {"pdc": 4500, "pdc0": 10000, "eta_nom": 0.96}, "pac"),
    ("phone", "inverter eff at 1.2kW dc in, 6kW rated?",
     "energy_pvwatts_inverter", {"pdc": 1200, "pdc0": 6000}, "efficiency"),
    ("given_find", "Given: Pdc = 52 kW; Pdc0 = 50 kW; η_nom = 0.975; η_ref = 0.9637. Find: the AC output power.",
     "energy_pvwatts_inverter", {"pdc": 52e3, "pdc0": 50e3, "eta_nom": 0.975, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Ola, at 800 W DC into the 3.3 kW string inverter (96.5 % nominal efficiency), what conversion efficiency does PVWatts give? The customer thinks it's underperforming. Thx, Stig",
     "energy_pvwatts_inverter", {"pdc": 800, "pdc0": 3300, "eta_nom": 0.965}, "efficiency"),

    # ---- PVWatts losses
    ("textbook", "A PV system has the following losses: soiling 2%, shading 3%, snow 0%, mismatch 2%, wiring 2%, connections 0.5%, light-induced degradation 1.5%, nameplate rating 1%, age 0% and availability 3%. Treating the losses as independent, find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts total loss % w/ soiling 5% shading 0, rest default",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.0}, "total_loss_pct"),
    ("given_find", "Given: soiling 3%; shading 1%; snow 2%; mismatch 2%; wiring 1.5%; connections 0.5%; LID 1.5%; nameplate 1%; age 4%; availability 1%. Find: the performance factor (product of 1 - loss).",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.01, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.01}, "performance_factor"),
    ("email", "Hi Greta, for the 10-year-old array: take the standard PVWatts losses but with 8 % age degradation and 5 % soiling. What's the total loss as a fraction? Thanks, Hal",
     "energy_pvwatts_losses", {"age": 0.08, "soiling": 0.05}, "total_loss"),

    # ---- short line
    ("textbook", "A three-phase, 33 kV short transmission line has a resistance of 5 Ω and a reactance of 12 Ω per phase. It delivers 8 MW at 33 kV and 0.8 power factor lagging. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 8e6, "pf": 0.8, "R": 5, "X": 12, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 11kV, 2MW pf .9 lag, R 1.5 X 2 ohm -> efficiency?",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.9, "R": 1.5, "X": 2, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: Vr = 66 kV; P = 20 MW; pf = 0.85 leading; R = 6 Ω; X = 20 Ω per phase (short line). Find: the voltage regulation in percent.",
     "energy_short_line", {"Vr": 66e3, "P": 20e6, "pf": 0.85, "R": 6, "X": 20, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Hamid, the 22 kV spur to the quarry is about 4 + j6 ohm per phase. If they pull 3.5 MW at 0.88 lagging at their end, what are the line losses? Need it for the tariff note. Regards, Ken",
     "energy_short_line", {"Vr": 22e3, "P": 3.5e6, "pf": 0.88, "R": 4, "X": 6, "pf_type": "lagging"}, "losses"),

    # ---- single-diode current
    ("textbook", "A PV module is described by the single-diode model with IL = 8.9 A, I0 = 1.2e-10 A, Rs = 0.32 Ω, Rsh = 380 Ω and nNsVth = 1.85 V. Find the module current at a terminal voltage of 32 V.",
     "energy_single_diode_current", {"V": 32, "IL": 8.9, "I0": 1.2e-10, "Rs": 0.32, "Rsh": 380, "nNsVth": 1.85}, "I"),
    ("phone", "single diode power at V=28V? IL 9.5A I0 5e-11A Rs .25 Rsh 300 nNsVth 1.7V",
     "energy_single_diode_current", {"V": 28, "IL": 9.5, "I0": 5e-11, "Rs": 0.25, "Rsh": 300, "nNsVth": 1.7}, "P"),
    ("given_find", "Given: V = 0.5 V; IL = 3.2 A; I0 = 1e-9 A; Rs = 0.01 Ω; Rsh = 50 Ω; nNsVth = 0.03 V. Find: the terminal current of the cell.",
     "energy_single_diode_current", {"V": 0.5, "IL": 3.2, "I0": 1e-9, "Rs": 0.01, "Rsh": 50, "nNsVth": 0.03}, "I"),
    ("email", "Hi Ivo, with the fitted diode parameters (IL 10.2 A, I0 2e-10 A, Rs 0.28 ohm, Rsh 520 ohm, nNsVth 2.05 V), what current does the module put out at 38 V? Cheers, Lea",
     "energy_single_diode_current", {"V": 38, "IL": 10.2, "I0": 2e-10, "Rs": 0.28, "Rsh": 520, "nNsVth": 2.05}, "I"),

    # ---- single-diode MPP
    ("textbook", "For a PV module with single-diode parameters IL = 9.2 A, I0 = 8e-11 A, Rs = 0.35 Ω, Rsh = 420 Ω and nNsVth = 1.95 V, determine the maximum power.",
     "energy_single_diode_mpp", {"IL": 9.2, "I0": 8e-11, "Rs": 0.35, "Rsh": 420, "nNsVth": 1.95}, "Pmp"),
    ("phone", "Voc? IL 7.5A I0 1e-9A Rs .4 Rsh 250 nNsVth 1.6V",
     "energy_single_diode_mpp", {"IL": 7.5, "I0": 1e-9, "Rs": 0.4, "Rsh": 250, "nNsVth": 1.6}, "Voc"),
    ("given_find", "Given: IL = 10 A; I0 = 3e-11 A; Rs = 0.2 Ω; Rsh = 700 Ω; nNsVth = 2.1 V. Find: the current at the maximum power point.",
     "energy_single_diode_mpp", {"IL": 10, "I0": 3e-11, "Rs": 0.2, "Rsh": 700, "nNsVth": 2.1}, "Imp"),
    ("email", "Hi Ana, quick fill-factor check on the fitted module: IL 8.7 A, I0 2.5e-10 A, Rs 0.5 ohm, Rsh 200 ohm, nNsVth 1.8 V. What FF comes out? Thanks, Rui",
     "energy_single_diode_mpp", {"IL": 8.7, "I0": 2.5e-10, "Rs": 0.5, "Rsh": 200, "nNsVth": 1.8}, "FF"),

    # ---- single-diode voltage
    ("textbook", "A PV module with single-diode parameters IL = 9 A, I0 = 1.5e-10 A, Rs = 0.3 Ω, Rsh = 350 Ω and nNsVth = 1.9 V is delivering a current of 7.5 A. Find its terminal voltage.",
     "energy_single_diode_voltage", {"I": 7.5, "IL": 9, "I0": 1.5e-10, "Rs": 0.3, "Rsh": 350, "nNsVth": 1.9}, "V"),
    ("phone", "diode model V at 4A? IL 5.2 I0 1e-10 Rs .5 Rsh 200 nNsVth 1.5",
     "energy_single_diode_voltage", {"I": 4, "IL": 5.2, "I0": 1e-10, "Rs": 0.5, "Rsh": 200, "nNsVth": 1.5}, "V"),
    ("given_find", "Given: I = 8.2 A; IL = 9.6 A; I0 = 6e-11 A; Rs = 0.27 Ω; Rsh = 480 Ω; nNsVth = 1.92 V. Find: the power delivered.",
     "energy_single_diode_voltage", {"I": 8.2, "IL": 9.6, "I0": 6e-11, "Rs": 0.27, "Rsh": 480, "nNsVth": 1.92}, "P"),
    ("email", "Hi Mats, the string monitor reads 6.1 A on a module with IL 8.0 A, I0 1e-10 A, Rs 0.33 ohm, Rsh 310 ohm, nNsVth 1.88 V. What voltage should that module be sitting at? Cheers, Elsa",
     "energy_single_diode_voltage", {"I": 6.1, "IL": 8.0, "I0": 1e-10, "Rs": 0.33, "Rsh": 310, "nNsVth": 1.88}, "V"),

    # ---- SLG fault
    ("textbook", "A bolted single line-to-ground fault occurs on phase a at a bus with sequence reactances X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.05 pu. With a prefault voltage of 1.0 pu, find the fault current.",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "Ia"),
    ("phone", "SLG fault x1 .2 x2 .2 x0 .3 pu, Zf j.1 -> Ia?",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.3, "Xf": 0.1}, "Ia"),
    ("given_find", "Given: X1 = 0.12 pu; X2 = 0.14 pu; X0 = 0.2 pu; fault resistance 0.05 pu; Vf = 1.0 pu; single line-to-ground fault on phase a. Find: the voltage magnitude of phase b.",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.2, "Rf": 0.05, "Vf": 1.0}, "Vb"),
    ("email", "Hi Pat, earth fault on the 33 kV bar: X1 0.25, X2 0.25, X0 0.6 pu, prefault 1.02 pu, no fault impedance. What's the zero-sequence current magnitude? Need it for the NER rating. Cheers, Lee",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.6, "Vf": 1.02}, "I0"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on day 80 of the year.",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination in rad, day 355?",
     "energy_solar_declination", {"n": 355}, "declination_rad"),
    ("given_find", "Given: n = 228; Spencer's Fourier series. Find: the solar declination in degrees.",
     "energy_solar_declination", {"n": 228, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Beth, what declination does the Spencer formula give for day 130? I need it for the shading diagram. Thanks, Carl",
     "energy_solar_declination", {"n": 130, "method": "spencer"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Determine the solar elevation angle at 10:30 local standard time on day 100 for a location at latitude 35° N, longitude 120° W, in time zone UTC-8.",
     "energy_solar_position", {"latitude": 35, "longitude": -120, "n": 100, "clock": 10.5, "utc_offset": -8}, "elevation_deg"),
    ("phone", "sun azimuth berlin 52.5N 13.4E, 15:00 CET (utc+1), day 172?",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 172, "clock": 15, "utc_offset": 1}, "azimuth_deg"),
    ("given_find", "Given: latitude 33.9° S; longitude 18.4° E; day 355; clock time 9:15 local standard time; UTC+2. Find: the solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 355, "clock": 9.25, "utc_offset": 2}, "zenith_deg"),
    ("email", "Hi Raj, for the Chennai site (13.08 N, 80.27 E, IST = UTC+5:30), what's the hour angle at 14:45 on day 60? Thanks, Meena",
     "energy_solar_position", {"latitude": 13.08, "longitude": 80.27, "n": 60, "clock": 14.75, "utc_offset": 5.5}, "hour_angle_deg"),

    # ---- hour angle / solar time
    ("textbook", "Find the hour angle at 11:00 local standard time on day 45 at a longitude of 90° W (time zone UTC-6).",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 11, "longitude": -90, "utc_offset": -6}, "hour_angle_deg"),
    ("phone", "apparent solar time? 16:20 local, lon 2.35E, utc+1, day 250",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 16 + 20 / 60, "longitude": 2.35, "utc_offset": 1}, "solar_time_h"),
    ("given_find", "Given: n = 300; clock time 08:30; longitude 151.2° E; UTC+10. Find: the hour angle.",
     "energy_solar_time_hour_angle", {"n": 300, "clock": 8.5, "longitude": 151.2, "utc_offset": 10}, "hour_angle_deg"),
    ("email", "Hi Tom, solar-time question for the Madrid logger: the clock says 13:00 (CET, UTC+1), longitude 3.7 W, day 190. What equation-of-time correction, in minutes, goes into the solar time there? Cheers, Ana",
     "energy_solar_time_hour_angle", {"n": 190, "clock": 13, "longitude": -3.7, "utc_offset": 1}, "eot_min"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack consists of 250 cells in series, each at an average of 0.66 V, carrying 180 A. Calculate the electrical power of the stack.",
     "energy_stack_electrical_power", {"I": 180, "N": 250, "V_cell": 0.66}, "P"),
    ("phone", "stack voltage? 90 cells x 0.75V, 120A",
     "energy_stack_electrical_power", {"I": 120, "N": 90, "V_cell": 0.75}, "V_stack"),
    ("given_find", "Given: electrolyser stack; N = 60 cells; V_cell = 1.8 V; I = 1,000 A. Find: the electrical power in kW.",
     "energy_stack_electrical_power", {"I": 1000, "N": 60, "V_cell": 1.8}, "P_kW"),
    ("email", "Hi Nils, the test rig has a 30-cell short stack running at 0.8 V per cell and 45 A. What power is that in watts? Thanks, Kai",
     "energy_stack_electrical_power", {"I": 45, "N": 30, "V_cell": 0.8}, "P"),

    # ---- sun angles
    ("textbook", "For a location at latitude 40° N, with a solar declination of -10° and an hour angle of -30°, find the solar zenith angle.",
     "energy_sun_angles", {"latitude": 40, "declination": -10, "hour_angle": -30}, "zenith_deg"),
    ("phone", "sun elev? lat 52N decl 23.45 hr angle 45",
     "energy_sun_angles", {"latitude": 52, "declination": 23.45, "hour_angle": 45}, "elevation_deg"),
    ("given_find", "Given: φ = -25°; δ = -20°; ω = 15°. Find: the solar azimuth, clockwise from north.",
     "energy_sun_angles", {"latitude": -25, "declination": -20, "hour_angle": 15}, "azimuth_deg"),
    ("email", "Hi Lily, at 60 deg N with declination +12 deg and the hour angle at -60 deg (four hours before solar noon), how high is the sun above the horizon? Cheers, Ola",
     "energy_sun_angles", {"latitude": 60, "declination": 12, "hour_angle": -60}, "elevation_deg"),

    # ---- sunrise / sunset
    ("textbook", "Calculate the length of the day at latitude 45° N, longitude 75° W (time zone UTC-5) on day 355 of the year.",
     "energy_sunrise_sunset", {"latitude": 45, "longitude": -75, "n": 355, "utc_offset": -5}, "day_length_h"),
    ("phone", "sunrise time oslo 59.9N 10.75E utc+1 day 80?",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 80, "utc_offset": 1}, "sunrise_h"),
    ("given_find", "Given: latitude 34° S; longitude 151° E; time zone UTC+10; n = 15. Find: the sunset clock time.",
     "energy_sunrise_sunset", {"latitude": -34, "longitude": 151, "n": 15, "utc_offset": 10}, "sunset_h"),
    ("email", "Hi Kim, for the Chicago site (41.9 N, 87.6 W, UTC-6 standard time): what's the sunset hour angle on day 200? Cheers, Al",
     "energy_sunrise_sunset", {"latitude": 41.9, "longitude": -87.6, "n": 200, "utc_offset": -6}, "sunset_hour_angle_deg"),

    # ---- symmetrical fault
    ("textbook", "A generator of reactance 0.2 pu at bus 1 feeds bus 2 through a line of reactance 0.25 pu, and a source of reactance 0.15 pu (an infinite bus behind it) is connected at bus 2. Find the per-unit current for a bolted three-phase fault at bus 2, with 1.0 pu prefault voltage.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.25, 0-2 0.15", "fault_bus": 2}, "If"),
    ("phone", "3ph fault at bus 1, network 0-1 .1, 1-2 .2, 0-2 .15 pu, base 100MVA 132kV -> fault current in amps?",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 0-2 0.15", "fault_bus": 1, "S_base": 100e6, "V_base": 132e3}, "If_A"),
    ("given_find", "Given: branches 0-1 j0.15, 0-3 j0.2, 1-2 j0.1, 2-3 j0.1, 1-3 j0.25 (pu); three-phase fault at bus 2 through a fault reactance of 0.05 pu. Find: the Thevenin reactance at bus 2.",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-3 0.2, 1-2 0.1, 2-3 0.1, 1-3 0.25", "fault_bus": 2, "Xf": 0.05}, "X_th"),
    ("email", "Hi Erin, fault study: buses 1-3, generator at bus 1 (0-1 x 0.12), grid infeed at bus 3 (0-3 x 0.08), lines 1-2 0.2 and 2-3 0.15 pu. For a bolted fault at bus 3 with 1.05 pu prefault, what voltage is retained at bus 1? Thanks, Moe",
     "energy_symmetrical_fault", {"network": "0-1 0.12, 0-3 0.08, 1-2 0.2, 2-3 0.15", "fault_bus": 3, "Vf": 1.05}, "V", 0),

    # ---- synchronous generator
    ("textbook", "An 11 kV, star-connected synchronous generator has a synchronous reactance of 6 Ω per phase and negligible armature resistance. It delivers 500 A at 0.8 power factor lagging. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 500, "pf": 0.8, "Xs": 6, "pf_type": "lagging"}, "E_line"),
    ("phone", "sync gen torque angle? 480V Y, 60A, pf .85 lead, Xs 2.5 ohm, Ra .1",
     "energy_synchronous_generator", {"VL": 480, "IL": 60, "pf": 0.85, "Xs": 2.5, "Ra": 0.1, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: VL = 13.8 kV; IL = 1,200 A; pf = 0.9 lagging; Xs = 3.2 Ω; Ra = 0.05 Ω per phase (cylindrical rotor, star). Find: the voltage regulation in percent.",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 1200, "pf": 0.9, "Xs": 3.2, "Ra": 0.05, "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hi Pieter, the standby set (400 V line, star, Xs 0.9 ohm per phase, Ra negligible) is carrying 300 A at 0.75 lagging. What EMF per phase does that need? Thanks, Hilde",
     "energy_synchronous_generator", {"VL": 400, "IL": 300, "pf": 0.75, "Xs": 0.9, "pf_type": "lagging"}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Find the synchronous speed in rpm of a 6-pole induction motor supplied at 50 Hz.",
     "energy_synchronous_speed", {"f": 50, "poles": 6}, "n_sync_rpm"),
    ("phone", "8 pole 60hz motor slip 3% -> rotor rpm?",
     "energy_synchronous_speed", {"f": 60, "poles": 8, "s": 0.03}, "n_rotor_rpm"),
    ("given_find", "Given: f = 50 Hz; 4 poles; slip 0.045. Find: the frequency of the rotor currents.",
     "energy_synchronous_speed", {"f": 50, "poles": 4, "s": 0.045}, "slip_frequency"),
    ("email", "Hi Bo, what's the synchronous speed in rad/s of a 2-pole machine on a 60 Hz supply? It's for the shaft-stress calc. Ta, Jim",
     "energy_synchronous_speed", {"f": 60, "poles": 2}, "omega_sync"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 40 A from a 415 V three-phase supply at a power factor of 0.85 lagging. Calculate the total real power consumed.",
     "energy_three_phase_power", {"VL": 415, "IL": 40, "pf": 0.85, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone", "delta load 400V 25A pf .7 lag, reactive power?",
     "energy_three_phase_power", {"VL": 400, "IL": 25, "pf": 0.7, "connection": "delta", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: VL = 690 V; IL = 120 A; pf = 0.92 leading; delta-connected load. Find: the current in each phase of the load.",
     "energy_three_phase_power", {"VL": 690, "IL": 120, "pf": 0.92, "connection": "delta", "pf_type": "leading"}, "I_phase"),
    ("email", "Hi Ade, the chiller on the 480 V panel (wye-connected) pulls 95 A per line at 0.88 PF lagging. What's its apparent power? Cheers, Marcus",
     "energy_three_phase_power", {"VL": 480, "IL": 95, "pf": 0.88, "connection": "star", "pf_type": "lagging"}, "S"),

    # ---- transformer loading
    ("textbook", "A 1000 kVA, 11/0.42 kV distribution transformer has a short-circuit voltage of 5% (resistive part 1.1%), a no-load loss of 1.7 kW and a no-load current of 0.4%. With rated voltage applied on the HV side, it supplies a load of 700 kW and 300 kvar on the LV side. Find the LV voltage under load.",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 11e3, "V_lv": 420, "vk": 0.05, "vkr": 0.011, "P0": 1700, "i0": 0.004, "P": 700e3, "Q": 300e3}, "V_lv_actual"),
    ("phone", "trafo 400kVA 10/0.4kV uk 4% ukr 1.2% P0 0.9kW i0 .5%, load 320kW 120kvar -> efficiency?",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.012, "P0": 900, "i0": 0.005, "P": 320e3, "Q": 120e3}, "efficiency_pct"),
    ("given_find", "Given: sn = 2.5 MVA; 33 kV / 11 kV; vk = 7%; vkr = 0.8%; P0 = 3.2 kW; i0 = 0.3%; load 2.0 MW + j0.9 Mvar on the LV side. Find: the total real power loss.",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 11e3, "vk": 0.07, "vkr": 0.008, "P0": 3200, "i0": 0.003, "P": 2.0e6, "Q": 0.9e6}, "P_loss"),
    ("email", "Hi Britt, at the Nordhavn site the 630 kVA, 20/0.4 kV unit (uk 6 %, ukr 1.05 %, P0 1.1 kW, i0 0.25 %) will carry 520 kW and 250 kvar. What's the loading in % of rating? Thanks, Mads",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.0105, "P0": 1100, "i0": 0.0025, "P": 520e3, "Q": 250e3}, "loading_pct"),

    # ---- transformer max efficiency
    ("textbook", "A 250 kVA transformer has an iron loss of 1.8 kW and a full-load copper loss of 3.2 kW. Find its maximum efficiency at 0.85 power factor.",
     "energy_transformer_max_efficiency", {"S": 250e3, "P_core": 1800, "P_cu_fl": 3200, "pf": 0.85}, "efficiency_max_pct"),
    ("phone", "at what load fraction is trafo most efficient? 50kVA, core 300W, cu 800W, pf 1",
     "energy_transformer_max_efficiency", {"S": 50e3, "P_core": 300, "P_cu_fl": 800, "pf": 1.0}, "load_fraction"),
    ("given_find", "Given: S = 2 MVA; core loss 5.5 kW; full-load copper loss 18 kW; pf = 0.9. Find: the full-load efficiency.",
     "energy_transformer_max_efficiency", {"S": 2e6, "P_core": 5500, "P_cu_fl": 18000, "pf": 0.9}, "efficiency_full_load_pct"),
    ("email", "Hi Omar, our 1,600 kVA unit has 2.6 kW no-load loss and 16 kW load loss at rated current. At what apparent power does it reach peak efficiency (load pf 0.95)? Cheers, Jana",
     "energy_transformer_max_efficiency", {"S": 1600e3, "P_core": 2600, "P_cu_fl": 16000, "pf": 0.95}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 20 kVA, 2400/240 V single-phase transformer has an equivalent series impedance referred to the primary of 2.5 + j5.5 Ω, a core-loss resistance of 40 kΩ and a magnetizing reactance of 8 kΩ (primary side). Find the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 20e3, "V1": 2400, "V2": 240, "Req": 2.5, "Xeq": 5.5, "Rc": 40e3, "Xm": 8e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "trafo eff at 75% load pf .9 lag? 50kVA 6600/400V, Req 9 Xeq 20 ohm (prim), Rc 60k Xm 12k",
     "energy_transformer_performance", {"S": 50e3, "V1": 6600, "V2": 400, "Req": 9, "Xeq": 20, "Rc": 60e3, "Xm": 12e3, "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: 100 kVA, 11000/415 V; Req = 12 Ω, Xeq = 35 Ω (HV side); Rc = 150 kΩ; Xm = 30 kΩ; half load at 0.85 pf leading. Find: the primary voltage needed for rated secondary voltage.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11000, "V2": 415, "Req": 12, "Xeq": 35, "Rc": 150e3, "Xm": 30e3, "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "V1_required"),
    ("email", "Hi Sandra, for the 15 kVA, 480/120 V isolation transformer (Req 0.35 ohm, Xeq 0.9 ohm on the 480 V side, Rc 12 kohm, Xm 3 kohm): what copper loss do we get at 110 % load, unity PF? Cheers, Rick",
     "energy_transformer_performance", {"S": 15e3, "V1": 480, "V2": 120, "Req": 0.35, "Xeq": 0.9, "Rc": 12e3, "Xm": 3e3, "load": 1.1, "pf": 1.0}, "P_cu"),

    # ---- transformer tests
    ("textbook", "Open-circuit and short-circuit tests on a single-phase transformer gave: open-circuit test 240 V, 1.6 A, 50 W; short-circuit test 60 V, 10 A, 200 W. Determine the equivalent leakage reactance.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 1.6, "Poc": 50, "Vsc": 60, "Isc": 10, "Psc": 200}, "Xeq"),
    ("phone", "oc test 400V 2.5A 120W, sc test 25V 20A 300W -> Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2.5, "Poc": 120, "Vsc": 25, "Isc": 20, "Psc": 300}, "Rc"),
    ("given_find", "Given: OC test 2300 V, 0.21 A, 50 W; SC test 47 V, 6 A, 160 W. Find: the magnetizing reactance.",
     "energy_transformer_tests", {"Voc": 2300, "Ioc": 0.21, "Poc": 50, "Vsc": 47, "Isc": 6, "Psc": 160}, "Xm"),
    ("email", "Hi Tariq, lab results for the 5 kVA unit: open circuit 230 V, 0.9 A, 45 W; short circuit 12 V, 21.7 A, 110 W. What's the equivalent series resistance? Thanks, Hanna",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.9, "Poc": 45, "Vsc": 12, "Isc": 21.7, "Psc": 110}, "Req"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a constant-power load of 10 MW and 4 Mvar through a line with R = 3 Ω and X = 8 Ω per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 3, "X": 8, "P": 10e6, "Q": 4e6}, "Vr"),
    ("phone", "11kV feeder R 1.2 X 2.4 ohm, load 3MW 1.5Mvar -> % volt drop?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 1.2, "X": 2.4, "P": 3e6, "Q": 1.5e6}, "voltage_drop_pct"),
    ("given_find", "Given: Vs = 132 kV; R = 10 Ω; X = 50 Ω; P = 80 MW; Q = -20 Mvar (capacitive load). Find: the line current.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 10, "X": 50, "P": 80e6, "Q": -20e6}, "I"),
    ("email", "Hi Gwen, the 66 kV line to the smelter (4 + j18 ohm per phase) supplies 40 MW and 15 Mvar at the far end. How much real power is lost in the line? Cheers, Iain",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 4, "X": 18, "P": 40e6, "Q": 15e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A turbine with the power curve 3 m/s: 0 kW, 5 m/s: 200 kW, 8 m/s: 900 kW, 12 m/s: 2000 kW and 25 m/s: 2000 kW is installed at a site whose wind follows a Weibull distribution with k = 2.1 and c = 8 m/s. Estimate the annual energy production.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 200, 900, 2000, 2000], "k": 2.1, "c": 8}, "AEP_MWh"),
    ("phone", "capacity factor? weibull k2 c 7.5m/s, curve 4/0 6/250 9/900 13/1500 25/1500 kW",
     "energy_weibull_aep", {"speeds": [4, 6, 9, 13, 25], "powers": [0, 250, 900, 1500, 1500], "k": 2, "c": 7.5}, "capacity_factor"),
    ("given_find", "Given: power curve (3, 0), (6, 300), (10, 1200), (14, 2500), (25, 2500) in m/s and kW; Weibull k = 2.4, c = 9.2 m/s; period 720 h. Find: the energy produced over the period in MWh.",
     "energy_weibull_aep", {"speeds": [3, 6, 10, 14, 25], "powers": [0, 300, 1200, 2500, 2500], "k": 2.4, "c": 9.2, "hours": 720}, "AEP_MWh"),
    ("email", "Hi Rob, for the Hilltop repower: curve 3 m/s 0, 5 m/s 120, 7 m/s 450, 10 m/s 1300, 13 m/s 2300, 25 m/s 2300 kW; Weibull k 1.9, c 6.8 m/s. What's the mean turbine output in kW? Cheers, Sue",
     "energy_weibull_aep", {"speeds": [3, 5, 7, 10, 13, 25], "powers": [0, 120, 450, 1300, 2300, 2300], "k": 1.9, "c": 6.8}, "mean_power_kW"),

    # ---- Weibull wind
    ("textbook", "Wind speeds at a site follow a Weibull distribution with shape factor 2.2 and scale factor 9 m/s. Taking the air density as 1.225 kg/m³, calculate the mean wind power density.",
     "energy_weibull_wind", {"k": 2.2, "c": 9, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 1.8 c 6.5 m/s rho 1.2 -> mean speed?",
     "energy_weibull_wind", {"k": 1.8, "c": 6.5, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 2.5; c = 11 m/s; ρ = 1.18 kg/m³. Find: the wind speed that carries the most energy.",
     "energy_weibull_wind", {"k": 2.5, "c": 11, "rho": 1.18}, "v_max_energy"),
    ("email", "Hi Leah, the mast data fit gives k = 2.0 and c = 7.2 m/s, air about 1.21 kg/m3. What's the most probable wind speed? Cheers, Owen",
     "energy_weibull_wind", {"k": 2.0, "c": 7.2, "rho": 1.21}, "v_most_probable"),

    # ---- wind power
    ("textbook", "A wind turbine with a 90 m rotor operates in a 12 m/s wind with air density 1.225 kg/m³ and a power coefficient of 0.45. Find the power output.",
     "energy_wind_power", {"rho": 1.225, "D": 90, "v": 12, "cp": 0.45}, "P"),
    ("phone", "wind power density at 9m/s rho 1.22? rotor 50m",
     "energy_wind_power", {"rho": 1.22, "D": 50, "v": 9}, "power_density"),
    ("given_find", "Given: ρ = 1.16 kg/m^3; D = 126 m; v = 11.4 m/s. Find: the Betz-limit power.",
     "energy_wind_power", {"rho": 1.16, "D": 126, "v": 11.4}, "P_betz"),
    ("email", "Hi Ian, for the school's small turbine (rotor 3.2 m, wind around 6 m/s, air 1.225): how much power is actually in the wind through the rotor? Thanks, Cara",
     "energy_wind_power", {"rho": 1.225, "D": 3.2, "v": 6}, "P_wind"),

    # ---- log wind shear
    ("textbook", "A wind speed of 6.2 m/s is measured at 10 m over farmland with a roughness length of 0.03 m. Using the logarithmic profile, estimate the wind speed at 100 m.",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 10, "h2": 100, "z0": 0.03}, "v2"),
    ("phone", "log law 5m/s @20m -> 120m? z0 .3m, trees 15m tall",
     "energy_wind_shear_log", {"v1": 5, "h1": 20, "h2": 120, "z0": 0.3, "d": 15}, "v2"),
    ("given_find", "Given: v1 = 7 m/s at h1 = 40 m; h2 = 140 m; z0 = 0.1 m. Find: the wind speed at h2 (log profile).",
     "energy_wind_shear_log", {"v1": 7, "h1": 40, "h2": 140, "z0": 0.1}, "v2"),
    ("email", "Hi Nick, the buoy mast reads 4.8 m/s at 30 ft over open water (z0 about 0.0002 m). What's the log-law speed at 300 ft? Cheers, Dave",
     "energy_wind_shear_log", {"v1": 4.8, "h1": 30 * 0.3048, "h2": 300 * 0.3048, "z0": 0.0002}, "v2"),

    # ---- power-law wind shear
    ("textbook", "The wind speed at 10 m is 5.5 m/s. Using the power law with a shear exponent of 0.2, estimate the wind speed at 80 m.",
     "energy_wind_shear_power_law", {"v1": 5.5, "h1": 10, "h2": 80, "alpha": 0.2}, "v2"),
    ("phone", "power law 1/7, 6.3m/s @50m -> 120m hub?",
     "energy_wind_shear_power_law", {"v1": 6.3, "h1": 50, "h2": 120, "alpha": 1 / 7}, "v2"),
    ("given_find", "Given: v = 7.4 m/s at 30 m; hub height 105 m; α = 0.25. Find: the hub-height wind speed.",
     "energy_wind_shear_power_law", {"v1": 7.4, "h1": 30, "h2": 105, "alpha": 0.25}, "v2"),
    ("email", "Hi Maya, the anemometer at 60 m shows 8.1 m/s; with the site shear exponent of 0.16, what's the speed at the 140 m hub? Thx, Tom",
     "energy_wind_shear_power_law", {"v1": 8.1, "h1": 60, "h2": 140, "alpha": 0.16}, "v2"),
]

REFUSED = [
    # ---- phone
    ("phone", "wind power thru 80m rotor, rho 1.225, cp .4?", "missing: wind speed"),
    ("phone", "betz max power 100m rotor, wind -12 m/s, rho 1.2", "impossible: a negative wind speed"),
    ("phone", "actuator disc a=0.7 D 80m 9m/s rho 1.2 -> Cp?", "outside the model: axial induction factor must be below 0.5"),
    ("phone", "cell temp? noct 45C amb 25C", "missing: plane-of-array irradiance"),
    ("phone", "sunrise time london 51.5N?", "missing: longitude, day of year and time zone"),
    ("phone", "h2 tank mass at 700 bar 15C?", "missing: tank volume"),
    ("phone", "methane mass in 1 m3 tank at 200 bar 25C?", "different gas: the tank capability models hydrogen only"),
    ("phone", "weibull k 0.8 c 7m/s rho 1.2 power density?", "outside the model: Weibull shape factor must exceed 1"),
    ("phone", "3ph star 400V 50A pf 1.3 -> P?", "impossible: power factor above 1"),
    ("phone", "sync speed 5 pole motor 50hz?", "impossible: an odd number of poles"),
    ("phone", "SLG fault Ia? x1 .1 x2 .1 pu", "missing: zero-sequence reactance"),
    ("phone", "LCOE? 5MW wind farm capex 6M opex 150k/yr", "capability absent: levelised cost of energy"),
    ("phone", "battery state of health after 800 cycles?", "capability absent / too vague"),
    ("phone", "peukert runtime at 10A? only test: 5A -> 20h", "missing: Peukert fit needs at least two tests at different currents"),
    ("phone", "electrolyser kWh/kg? 100 cells 0.9V/cell 500A", "impossible: cell voltage below the 1.23 V needed for water electrolysis"),

    # ---- textbook
    ("textbook", "Using the Jensen wake model with a decay constant of 0.075, calculate the wind speed 5 rotor diameters downstream of an 80 m turbine with thrust coefficient 0.8 in a 10 m/s free stream.", "capability absent: wake model"),
    ("textbook", "A generator delivers 1.2 pu to an infinite bus. The pre-fault and post-fault power-angle curves both have a maximum of 1.0 pu and the transfer during the fault is zero. Find the critical clearing angle.", "impossible: mechanical power exceeds the transfer limit (no stable operating point)"),
    ("textbook", "Using the Perez model, find the plane-of-array irradiance on a 30° south-facing surface on day 172 with the sun at a zenith angle of 95°, azimuth 300°, DNI 50 W/m², GHI 20 W/m², DHI 20 W/m² and albedo 0.2.", "impossible: the sun is below the horizon (zenith above 90°)"),
    ("textbook", "An open-circuit test on a transformer gives 240 V, 1 A and 300 W; the short-circuit test gives 20 V, 10 A and 150 W. Find the magnetizing reactance.", "impossible: open-circuit power exceeds V I"),
    ("textbook", "Find the sending-end voltage of a 132 kV short transmission line delivering 50 MW at 0.8 power factor lagging.", "missing: line resistance and reactance"),
    ("textbook", "Using the isotropic sky model, find the plane-of-array irradiance on a 25° tilted, south-facing panel when the sun is at zenith 40° and azimuth 180°, with DNI 700 W/m², GHI 650 W/m², DHI 120 W/m² and a ground albedo of 1.4.", "impossible: albedo above 1"),
    ("textbook", "Determine the corona inception voltage of a three-phase line with conductors of radius 1 cm spaced 2 m apart in fair weather at sea level.", "capability absent: corona"),
    ("textbook", "Plot the swing curve of a generator following a three-phase fault cleared after 0.1 s, using step-by-step integration with H = 5 s, Pm = 0.9 pu, Pmax = 2.0 pu before and after the fault and 0.5 pu during it.", "capability absent: time-domain swing-curve integration"),
    ("textbook", "A 4-pole, 50 Hz induction motor runs at a slip of 3%. Find the developed torque.", "missing: equivalent-circuit parameters and supply voltage"),
    ("textbook", "Estimate the solar declination on day 400 of the year using Cooper's equation.", "impossible: day of year above 366"),
    ("textbook", "Determine the mass of hydrogen stored in a 1 m³ vessel at 2,000 bar and 300 K using a real-gas equation of state.", "outside the model: pressure above 1500 bar"),
    ("textbook", "Using the Gumbel method, estimate the 50-year return gust speed at a site whose annual maximum wind speeds have mean 28 m/s and standard deviation 4 m/s.", "capability absent: extreme-wind statistics"),
    ("textbook", "Solve the economic dispatch of two units with costs 100 + 10P + 0.01P² and 120 + 8P + 0.015P² ($/h) for a demand of 400 MW, including transmission losses with B11 = 0.0001, B22 = 0.0002 and B12 = 0.00005 per MW.", "method not offered: loss-coordinated dispatch with B-coefficients"),
    ("textbook", "Calculate the clear-sky direct normal irradiance at zenith 30° using the Bird clear-sky model with ozone 0.3 cm, precipitable water 1.5 cm and aerosol optical depth 0.1.", "method not offered: Bird clear-sky model"),
    ("textbook", "Find the power produced by a tidal-stream turbine of 18 m diameter in a 2.5 m/s current of seawater with density 1025 kg/m³ and a power coefficient of 0.4.", "different fluid/technology: tidal stream in seawater, not wind"),

    # ---- given_find
    ("given_find", "Given: rotor diameter 100 m; wind speed 10 m/s. Find: the power in the wind.", "missing: air density"),
    ("given_find", "Given: GHI 650 W/m²; solar zenith 40°. Find: diffuse horizontal irradiance by the Erbs model.", "missing: day of year"),
    ("given_find", "Given: V1 = 132 kV; V2 = 132 kV; transfer reactance 100 Ω; transferred power 250 MW. Find: the power angle.", "impossible: power exceeds the steady-state limit V1 V2/X"),
    ("given_find", "Given: hydrogen at 30 bar and 300 K; compressed isentropically to 10 bar. Find: the compression work.", "contradictory: outlet pressure below inlet pressure"),
    ("given_find", "Given: tilt 30°; surface azimuth 180°; sun zenith 40°; sun azimuth 170°; DNI 700 W/m²; GHI 600 W/m²; DHI 750 W/m²; albedo 0.2. Find: the POA irradiance (isotropic).", "impossible: diffuse horizontal exceeds global horizontal"),
    ("given_find", "Given: POA 900 W/m²; ambient 25 °C; wind 2 m/s. Find: module temperature by the Ross model with k = 0.03 K m²/W.", "method not offered: Ross temperature model"),
    ("given_find", "Given: cell OCV 3.7 V; R0 = 10 mΩ; R1 = 10 mΩ, C1 = 1 kF; R2 = 5 mΩ, C2 = 20 kF; I = 20 A; t = 30 s. Find: terminal voltage with the two-RC model.", "method not offered: two-RC equivalent circuit"),
    ("given_find", "Given: phase spacings Dab = 3 m, Dbc = 3 m, Dca = 7 m. Find: the geometric mean distance.", "contradictory: spacings do not form a triangle"),
    ("given_find", "Given: 11 kV three-core copper cable, 300 mm², buried at 0.8 m, soil thermal resistivity 1.5 K m/W. Find: the continuous current rating.", "capability absent: cable ampacity"),
    ("given_find", "Given: transformer rating 500 kVA; core loss 1.2 kW; full-load copper loss 4.8 kW. Find: the maximum efficiency.", "missing: load power factor"),
    ("given_find", "Given: wind speed 6 m/s at 10 m; hub height 100 m; z0 = 0.05 m; Obukhov length -150 m (unstable). Find: hub-height wind speed with the stability correction.", "method not offered: stability-corrected log profile"),
    ("given_find", "Given: Weibull k = 2; c = 8 m/s; 3 MW turbine. Find: annual energy production.", "missing: power curve"),
    ("given_find", "Given: PEM fuel-cell stack; 100 cells; 0.7 V per cell. Find: hydrogen consumption.", "missing: stack current"),
    ("given_find", "Given: lines 1-2 r = 0.01, x = 0.1 pu; load at bus 2 0.8 + j0.3 pu; slack 1.0 pu; 6-pulse rectifier load. Find: the 5th-harmonic voltage distortion at bus 2.", "capability absent: harmonic analysis"),
    ("given_find", "Given: latitude 78° N; longitude 15° E; UTC+1; day 172. Find: sunrise time.", "impossible: polar day, the sun does not set or rise"),

    # ---- email
    ("email", "Hi Jo, could you work out the annual energy for the new site? Mean wind is about 7 m/s at hub height. Thanks, Sam", "missing: power curve and Weibull parameters"),
    ("email", "Hi Dave, how many 3.2 V cells will I need for the home battery? Cheers, Pia", "missing: pack voltage, energy and cell capacity"),
    ("email", "Hi Ana, the client wants the levelised cost of hydrogen from the 10 MW electrolyser with power at 45 EUR/MWh and 4,000 full-load hours. Can you run the numbers? Thanks, Leo", "capability absent: levelised cost of hydrogen"),
    ("email", "Hi Tom, could you estimate the bifacial rear-side gain for the 2P tracker rows (albedo 0.25, ground coverage ratio 0.4, hub 2 m)? Ta, Kim", "capability absent: bifacial rear irradiance"),
    ("email", "Hi Max, what's the state of charge of the pack now? It's a 100 Ah unit that started this morning at 90 % and has been running the pump since. Best, Eli", "missing: currents and durations"),
    ("email", "Hi Nora, test results for the 50 kVA unit: open circuit 400 V, 2 A, 1.2 kW; short circuit 20 V, 60 A, 900 W. Can you get the magnetising reactance? Thanks, Sid", "impossible: open-circuit power exceeds V I"),
    ("email", "Hi Ravi, what Ferranti rise should we expect at no load on the 600 km, 400 kV line? Thanks, Eva", "missing: line resistance, reactance and susceptance"),
    ("email", "Hi Sara, can you size the ammonia tank: 50 m3 at 15 bar and 20 C, how many tonnes of NH3 does it hold? Cheers, Olu", "different fluid: ammonia, not hydrogen"),
    ("email", "Hi Ken, for the CO2 compressor: what's the minimum isothermal work per kg going from 1 bar to 80 bar at 40 C? Thanks, Ruth", "different gas: CO2, the compression capability models hydrogen"),
    ("email", "Hi Jana, we're looking at a 4 m tall, 3 m diameter Darrieus vertical-axis turbine with a tip-speed ratio of 4 and solidity 0.2. Can you estimate its power at 8 m/s? Ta, Bill", "capability absent: VAWT performance from tip-speed ratio and solidity"),
    ("email", "Hi Paul, dispatch for tomorrow: unit A 100 + 8P + 0.01P^2 (50-400 MW) and unit B 120 + 7.5P + 0.012P^2 (50-350 MW), demand 900 MW. What's lambda? Cheers, Rhys", "impossible: demand exceeds the sum of the unit maxima"),
    ("email", "Hi Ellie, could you get the sun elevation for the Reykjavik site tomorrow afternoon? Thanks, Gunnar", "too vague: no day, clock time or coordinates"),
    ("email", "Hi Yusuf, Hay-Davies POA for the 30 deg south roof please: DNI 700, GHI 650 W/m2, sun zenith 40 deg, azimuth 185 deg, albedo 0.2, day 150. Thanks, Mina", "missing: diffuse horizontal irradiance"),
    ("email", "Hi Lin, can you work out the hot-spot temperature of the 1 MVA ONAN transformer at 120 % load and 30 C ambient per IEC 60076-7? Thanks, Ola", "capability absent: transformer thermal model"),
    ("email", "Hi Chris, the 4-pole motor on the chiller runs at 1,455 rpm. What's its slip? Thanks, Deb", "missing: supply frequency"),
]
