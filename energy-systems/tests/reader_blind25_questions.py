"""Blind reader question set 25: four answerable questions per capability
(textbook, phone, given_find, email) and 60 questions that must not be
answered with a number.

Written from the capability records (model.json) only. Inputs are stored in
each input's own unit after converting what the question states: kW/MW -> W,
kVA/MVA -> VA, kvar/Mvar -> var, kV -> V, mOhm -> ohm, mS/uS -> S, bar/kPa/hPa
-> Pa, degC -> K for temperature-kind inputs, km/mm/cm/ft -> m, mph/km/h ->
m/s, rpm -> rad/s for the rotor-speed input, Ah/mAh -> C, kWh -> J, minutes
-> s for time-kind inputs; percentages given for fraction-or-% inputs are
stored as fractions; angles stay in degrees, per-unit values stay per unit,
Peukert test times stay in hours, power-curve outputs stay in kW.
"""
import math

K0 = 273.15
MPH = 0.44704
FT = 0.3048

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "An ideal rotor of 90 m diameter operates in a free-stream wind of 9 m/s with air density 1.225 kg/m^3. Taking the axial induction factor as 0.3, use actuator-disc momentum theory to find the power coefficient.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.225, "D": 90, "v": 9}, "Cp"),
    ("phone", "actuator disc a=.25, D 60m, v 11 m/s, rho 1.2 -> thrust on rotor?",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.2, "D": 60, "v": 11}, "T"),
    ("given_find", "Given: induction factor a = 1/3; air density 1.22 kg/m3; rotor diameter 120 m; undisturbed wind 8 m/s. Find: the far-wake wind speed.",
     "energy_actuator_disc", {"a": 1 / 3, "rho": 1.22, "D": 120, "v": 8}, "v_wake"),
    ("email", "Hi Priya, I'm doing the momentum-theory sanity check for the 50 m prototype before Thursday's review. Free stream 10 m/s, air at 1.18 kg/m³, and we assume an induction factor of 0.2. What wind speed do we get right at the rotor plane? Thanks, Mark",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.18, "D": 50, "v": 10}, "v_disc"),

    # ---- air mass
    ("textbook", "Using the Kasten and Young (1989) formula, compute the relative optical air mass for a solar zenith angle of 48 degrees.",
     "energy_air_mass", {"zenith": 48, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "abs air mass @ zenith 70deg, site pressure 85 kPa?",
     "energy_air_mass", {"zenith": 70, "pressure": 85000}, "AM_absolute"),
    ("given_find", "Given: solar zenith angle 55°; the simple 1/cos(z) air-mass model. Find: relative air mass.",
     "energy_air_mass", {"zenith": 55, "model": "simple"}, "AM_relative"),
    ("email", "Hi Tom, for the Denver site the station pressure sits around 0.83 bar. With the sun at a zenith of 62.5 deg, what absolute air mass does the Gueymard 2003 model give? Want to compare with the spectral tool. Best, Ines",
     "energy_air_mass", {"zenith": 62.5, "model": "gueymard2003", "pressure": 83000}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector is tilted 35° from the horizontal and faces due south (surface azimuth 180°). At a certain instant the sun is at a zenith angle of 50° and an azimuth of 200°. Determine the angle of incidence of the beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 200}, "aoi_deg"),
    ("phone", "cos(aoi)? panel 20° tilt facing SE (135), sun zen 40 az 120",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 135, "zenith": 40, "azimuth": 120}, "cos_aoi"),
    ("given_find", "Given: tilt 10 deg; surface azimuth 270 deg (facing west); solar zenith 65 deg; solar azimuth 250 deg. Find: angle of incidence θ.",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 270, "zenith": 65, "azimuth": 250}, "aoi_deg"),
    ("email", "Hi Jo, the client's roof has a 25° pitch and faces 160° from north. Around 2 pm the sun is at zenith 38.5° and azimuth 215°. What incidence angle do the modules see then? Cheers, Raf",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 160, "zenith": 38.5, "azimuth": 215}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 48 V, 10 kWh battery pack is to be assembled from 3.2 V, 100 Ah LFP cells. How many cells are needed in total?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * 3.6e6, "V_cell": 3.2, "Q_cell": 100 * 3600}, "N_cells"),
    ("phone", "400V 60kWh pack w/ 3.6V 5Ah cells, how many parallel strings?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 60 * 3.6e6, "V_cell": 3.6, "Q_cell": 5 * 3600}, "N_parallel"),
    ("given_find", "Given: required pack voltage 24 V; required energy 2.4 kWh; cell nominal voltage 3.7 V; cell capacity 2500 mAh. Find: number of cells in series.",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 2.4 * 3.6e6, "V_cell": 3.7, "Q_cell": 2.5 * 3600}, "N_series"),
    ("email", "Hey Sven, for the scooter project we need a 96 V pack with at least 5 kWh, built from 21700 cells (3.6 V, 4.8 Ah). Once the series and parallel counts are rounded up, what pack energy in kWh do we actually end up with? Ta, Mo",
     "energy_battery_pack_sizing", {"V_target": 96, "E_target": 5 * 3.6e6, "V_cell": 3.6, "Q_cell": 4.8 * 3600}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is represented by a first-order Thevenin equivalent circuit with open-circuit voltage 3.7 V, R0 = 15 mΩ, R1 = 10 mΩ and C1 = 2000 F. A constant 20 A discharge starts at t = 0 with the RC branch relaxed. Find the terminal voltage after 30 s.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.010, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1RC model ocv 3.65V r0 20mohm r1 12mohm c1 3kF, 10A for 60s. RC time const?",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.020, "R1": 0.012, "C1": 3000, "I": 10, "t": 60}, "tau"),
    ("given_find", "Given: OCV = 4.0 V (constant); R0 = 0.01 Ω; R1 = 0.02 Ω; C1 = 1500 F; discharge current 15 A held for 2 min. Find: energy delivered to the load, in Wh.",
     "energy_battery_rc_discharge", {"OCV": 4.0, "R0": 0.01, "R1": 0.02, "C1": 1500, "I": 15, "t": 120}, "E_Wh"),
    ("email", "Hi Lena, quick one on the pulse test plan. Treat the OCV as flat at 3.3 V, ohmic resistance 8 mOhm, polarisation branch 5 mOhm in parallel with 5000 F. We hit it with a 50 A pulse for 10 s. How much heat ends up in the two resistances over the pulse? Thanks, Ravi",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.008, "R1": 0.005, "C1": 5000, "I": 50, "t": 10}, "heat"),

    # ---- Faiman module temperature
    ("textbook", "Using the Faiman model with U0 = 25 W/(m^2 K) and U1 = 6.84 W s/(m^3 K), estimate the module temperature for a plane-of-array irradiance of 900 W/m^2, an ambient temperature of 30 °C and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": 30 + K0, "wind": 3, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman module temp in kelvin? poa 750, Tamb 18C, wind 1.5m/s",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": 18 + K0, "wind": 1.5}, "T_cell"),
    ("given_find", "Given: G_POA = 1,050 W/m^2; T_a = 35 degC; wind speed 0.5 m/s; u0 = 29 W/m2K; u1 = 0. Find: module temperature in °C (Faiman).",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": 35 + K0, "wind": 0.5, "u0": 29, "u1": 0}, "T_cell_C"),
    ("email", "Morning Kai, for the yield memo: sunny morning, 600 W/m² on the plane of array, 12 °C air and wind about 4 m/s at module height. Using Faiman with the default coefficients, what module temperature should I quote? Regards, Elif",
     "energy_cell_temperature_faiman", {"poa": 600, "T_air": 12 + K0, "wind": 4}, "T_cell_C"),

    # ---- NOCT cell temperature
    ("textbook", "A PV module with a NOCT of 46 °C is exposed to 850 W/m^2 of irradiance on a day when the ambient temperature is 28 °C. Estimate the cell temperature by the NOCT method.",
     "energy_cell_temperature_noct", {"poa": 850, "T_air": 28 + K0, "noct": 46 + K0}, "T_cell_C"),
    ("phone", "noct 45C, 1000W/m2, 20C ambient -> Tcell in K?",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 20 + K0, "noct": 45 + K0}, "T_cell"),
    ("given_find", "Given: NOCT = 47 °C; irradiance on the array 650 W/m^2; air temperature 10 °C. Find: cell temperature T_c.",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": 10 + K0, "noct": 47 + K0}, "T_cell_C"),
    ("email", "Hi both, the datasheet gives NOCT 44 °C. For Seville in July I'm assuming 40 °C shade temperature and roughly 950 W/m² on the modules. What cell temperature does the simple NOCT approach give? I'll drop it into the derate table. Paula",
     "energy_cell_temperature_noct", {"poa": 950, "T_air": 40 + K0, "noct": 44 + K0}, "T_cell_C"),

    # ---- SAPM cell temperature
    ("textbook", "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, find the cell temperature when the irradiance is 1000 W/m^2, the ambient temperature is 25 °C and the wind speed at 10 m is 2 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 25 + K0, "wind": 2, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back-of-module temp? close roof mount glass-glass, 800 W/m2, 30C, wind 1 m/s",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": 30 + K0, "wind": 1, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: POA irradiance 700 W/m²; ambient 15 °C; wind at 10 m height 5 m/s; open rack, glass/polymer backsheet module. Find: cell temperature (SAPM) in kelvin.",
     "energy_cell_temperature_sapm", {"poa": 700, "T_air": 15 + K0, "wind": 5, "mount": "open_rack_glass_polymer"}, "T_cell"),
    ("email", "Hello Dana, the facade array is building-integrated, so insulated back with glass/polymer modules. Design point is 900 W/m², 32 °C and a light breeze of 0.8 m/s (10 m). What cell temperature does SAPM give for that? Thanks, Oskar",
     "energy_cell_temperature_sapm", {"poa": 900, "T_air": 32 + K0, "wind": 0.8, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),

    # ---- Haurwitz clear sky
    ("textbook", "Estimate the clear-sky global horizontal irradiance from the Haurwitz model when the apparent solar zenith angle is 30°.",
     "energy_clear_sky_haurwitz", {"zenith": 30}, "ghi"),
    ("phone", "haurwitz clear sky ghi, zenith 52.5?",
     "energy_clear_sky_haurwitz", {"zenith": 52.5}, "ghi"),
    ("given_find", "Given: apparent zenith angle 75°; cloudless sky. Find: GHI by the Haurwitz formula.",
     "energy_clear_sky_haurwitz", {"zenith": 75}, "ghi"),
    ("email", "Hi Ana, I need a rough clear-sky baseline for the QC filter. With the sun at 41° zenith, what GHI does the Haurwitz formula give? No rush. Luis",
     "energy_clear_sky_haurwitz", {"zenith": 41}, "ghi"),

    # ---- Ineichen clear sky
    ("textbook", "Using the Ineichen-Perez clear-sky model, compute the clear-sky GHI at a site 1,500 m above sea level on day 172 for an apparent solar zenith of 25° and a Linke turbidity of 3.2.",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 3.2, "altitude": 1500, "n": 172}, "ghi"),
    ("phone", "ineichen clear sky DNI? z=40°, TL 4, alt 200m, day 80",
     "energy_clear_sky_ineichen", {"zenith": 40, "linke_turbidity": 4, "altitude": 200, "n": 80}, "dni"),
    ("given_find", "Given: zenith 60°; Linke turbidity 2.5; elevation 0.8 km; 15 October (day 288). Find: clear-sky diffuse horizontal irradiance.",
     "energy_clear_sky_ineichen", {"zenith": 60, "linke_turbidity": 2.5, "altitude": 800, "n": 288}, "dhi"),
    ("email", "Hi Greta, for the alpine station at 2,100 m we're using TL about 2.0. On day 355 at a zenith of 70°, what absolute air mass does the Ineichen model work with? Trying to reconcile two codes. Ben",
     "energy_clear_sky_ineichen", {"zenith": 70, "linke_turbidity": 2.0, "altitude": 2100, "n": 355}, "AM_absolute"),

    # ---- coulomb counting
    ("textbook", "A 50 Ah battery starts at 80% state of charge. It is discharged at 10 A for one hour, then at 20 A for one hour, and then charged at 5 A for one hour (currents 10, 20 and -5 A in 1 h steps, positive on discharge). Find the final state of charge by coulomb counting.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 50 * 3600, "currents": [10, 20, -5], "dt": 3600}, "SOC"),
    ("phone", "coulomb count: soc0 95%, 2.5Ah cell, currents 1,2,2,-1 A, 15 min steps. lowest soc?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 2.5 * 3600, "currents": [1, 2, 2, -1], "dt": 900}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.6; capacity 100 Ah; step currents [-20, -20, 10, 30] A (positive = discharge); step length 30 min. Find: the highest state of charge reached.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 100 * 3600, "currents": [-20, -20, 10, 30], "dt": 1800}, "SOC_max"),
    ("email", "Hi Nora, the 200 Ah house bank on the boat started at 70 %. The logger shows 30 A, 25 A, 40 A and 10 A drawn over four 10-minute intervals. How much net charge came out, in Ah? Trying to check the shunt meter. Jens",
     "energy_coulomb_counting", {"SOC0": 0.7, "Q": 200 * 3600, "currents": [30, 25, 40, 10], "dt": 600}, "charge_out_Ah"),

    # ---- critical clearing
    ("textbook", "A generator delivers 1.0 pu to an infinite bus. The maximum transferable power is 1.8 pu before the fault, zero during a three-phase fault at the generator terminals, and 1.5 pu after the fault is cleared. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 1.8, "Pmax_fault": 0, "Pmax_post": 1.5}, "delta_cr_deg"),
    ("phone", "crit clearing time? Pm 0.8pu, Pmax 2.0 pre & post, 0 during fault, H=5s, 50Hz",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 2.0, "H": 5, "f": 50}, "t_cr"),
    ("given_find", "Given: Pm = 0.9 pu; Pe,max before the fault 2.2 pu; during the fault 0.6 pu; after clearing 1.7 pu. Find: δ_max, the largest rotor angle before synchronism is lost.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.2, "Pmax_fault": 0.6, "Pmax_post": 1.7}, "delta_max_deg"),
    ("email", "Hi Omar, stability screening for the 60 Hz plant: H = 4 MJ/MVA, mechanical input 1.1 pu, pre-fault transfer limit 2.4 pu, a fault on the HV bus takes the transfer to zero, and post-fault it's 2.0 pu. Before I do the clearing time, what's the initial rotor angle δ0? Cheers, Sara",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.4, "Pmax_fault": 0, "Pmax_post": 2.0, "H": 4, "f": 60}, "delta0_deg"),

    # ---- DC power flow
    ("textbook", "In a three-bus system the line reactances are x12 = 0.1 pu, x13 = 0.2 pu and x23 = 0.25 pu. Bus 1 is the slack bus; bus 2 has a net injection of 0.5 pu and bus 3 a net injection of -1.2 pu. Using the DC power flow, find the power injected at the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": [0.5, -1.2]}, "P_slack"),
    ("phone", "dc load flow: lines 1-2 x=.05, 2-3 x=.1, 1-3 x=.08; P2=-0.6 P3=-0.9 pu. flow on line 2-3?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": [-0.6, -0.9]}, "flows", 1),
    ("given_find", "Given: 4-bus network with lines 1-2 (x = 0.1), 2-3 (x = 0.2), 3-4 (x = 0.1) and 1-4 (x = 0.15) pu; net injections P2 = 0.3, P3 = -0.8, P4 = -0.4 pu; bus 1 is the slack. Find: the voltage angle of bus 3 in degrees.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.2, 3-4 0.1, 1-4 0.15", "P": [0.3, -0.8, -0.4]}, "theta_deg", 2),
    ("email", "Hi Felix, simple radial case for the tutorial, all per unit: line 1-2 with x = 0.12 and line 2-3 with x = 0.08. Bus 2 has 0.4 pu of load and bus 3 has 0.7 pu of load, bus 1 is the slack. What does the slack bus have to supply under DC load flow? Thanks! Mia",
     "energy_dc_power_flow", {"lines": "1-2 0.12, 2-3 0.08", "P": [-0.4, -0.7]}, "P_slack"),

    # ---- De Soto parameters
    ("textbook", "A PV module has the De Soto reference parameters a_ref = 1.9 V, IL_ref = 9.0 A, I0_ref = 1e-10 A, Rsh_ref = 400 Ω and Rs = 0.3 Ω, with a short-circuit current temperature coefficient of 0.004 A/K. Find the diode saturation current at an irradiance of 800 W/m^2 and a cell temperature of 45 °C.",
     "energy_desoto_parameters", {"G": 800, "T_cell": 45 + K0, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9.0, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "I0"),
    ("phone", "desoto photocurrent IL at 600 W/m2, Tc 50C? a_ref 1.75V IL_ref 8.5A I0_ref 2e-10 A Rsh_ref 350ohm Rs .35 alpha_sc 0.0035 A/K",
     "energy_desoto_parameters", {"G": 600, "T_cell": 50 + K0, "alpha_sc": 0.0035, "a_ref": 1.75, "IL_ref": 8.5, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "IL"),
    ("given_find", "Given: G = 1000 W/m^2; T_cell = 60 °C; alpha_sc = 0.005 A/K; a_ref = 2.1 V; IL_ref = 10.2 A; I0_ref = 5e-11 A; Rsh_ref = 500 ohm; Rs = 0.25 ohm. Find: the modified ideality factor nNsVth at operating conditions.",
     "energy_desoto_parameters", {"G": 1000, "T_cell": 60 + K0, "alpha_sc": 0.005, "a_ref": 2.1, "IL_ref": 10.2, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.25}, "nNsVth"),
    ("email", "Hi Yusuf, for the thin-film module model I need the shunt resistance at 400 W/m² and a cell temperature of 35 °C. Reference fit: a_ref 2.4 V, IL_ref 1.8 A, I0_ref 1e-12 A, Rsh_ref 1200 ohm, Rs 3 ohm, alpha_sc 0.0008 A/K, band gap 1.475 eV and dEg/dT -0.0003 per K. Can you run it through De Soto? Thanks, Chloe",
     "energy_desoto_parameters", {"G": 400, "T_cell": 35 + K0, "alpha_sc": 0.0008, "a_ref": 2.4, "IL_ref": 1.8, "I0_ref": 1e-12, "Rsh_ref": 1200, "Rs": 3, "EgRef": 1.475, "dEgdT": -0.0003}, "Rsh"),

    # ---- DISC
    ("textbook", "Use the DISC model to estimate the direct normal irradiance from a measured global horizontal irradiance of 650 W/m^2 when the solar zenith angle is 35° on day 172 of the year.",
     "energy_disc_dni", {"ghi": 650, "zenith": 35, "n": 172}, "dni"),
    ("phone", "DISC clearness index kt? ghi 420 W/m2, zen 55, doy 300",
     "energy_disc_dni", {"ghi": 420, "zenith": 55, "n": 300}, "kt"),
    ("given_find", "Given: GHI 800 W/m²; zenith 28°; day of year 200; station pressure 90 kPa. Find: beam normal irradiance by the DISC model.",
     "energy_disc_dni", {"ghi": 800, "zenith": 28, "n": 200, "pressure": 90000}, "dni"),
    ("email", "Hi Pat, the high plateau station sits at about 880 hPa. On 3 March (day 62) we logged GHI of 380 W/m² with the sun at 62° zenith. What air mass does DISC use internally for that point? Sorting out a discrepancy. Regards, Ivo",
     "energy_disc_dni", {"ghi": 380, "zenith": 62, "n": 62, "pressure": 88000}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "A bolted double line-to-ground fault on phases b and c occurs at a bus whose Thevenin reactances are X1 = 0.25 pu, X2 = 0.25 pu and X0 = 0.35 pu. The prefault voltage is 1.0 pu. Find the magnitude of the phase-b fault current.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.35, "Vf": 1.0}, "Ib"),
    ("phone", "LLG fault X1 .2 X2 .2 X0 .1 pu, Xf .05 -> ground current 3I0?",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.1, "Xf": 0.05}, "In"),
    ("given_find", "Given: X1 = 0.15 pu; X2 = 0.18 pu; X0 = 0.4 pu; Vf = 1.05 pu; bolted double-line-to-ground fault. Find: positive-sequence current magnitude |I1|.",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.18, "X0": 0.4, "Vf": 1.05}, "I1"),
    ("email", "Hi Tariq, protection study: 2LG fault (b-c to earth) at the 33 kV bus, Thevenin X1 0.12, X2 0.14 and X0 0.08 pu, with 0.02 pu fault resistance to ground. What voltage magnitude remains on the healthy phase a? Cheers, Helen",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08, "Rf": 0.02}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 500 MW and 300 MW have governor droops of 5% and 4% on their own ratings. The load on the 50 Hz system increases by 100 MW. Neglecting load damping, find the steady-state frequency deviation.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [500, 300], "dP": 100, "f0": 50}, "df"),
    ("phone", "3 gens 200,400,600 MW all 5% droop, load +150MW, 60Hz. new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 400, 600], "dP": 150, "f0": 60}, "f"),
    ("given_find", "Given: unit A 250 MW with R = 4%; unit B 750 MW with R = 6%; load step +80 MW; f0 = 50 Hz; load damping D = 20 MW/Hz. Find: the change in output of unit B.",
     "energy_droop_sharing", {"R": [0.04, 0.06], "ratings": [250, 750], "dP": 80, "f0": 50, "D": 20}, "dP_gen", 1),
    ("email", "Hi Ken, island grid question (60 Hz): two sets, 120 MW at 5% droop and 80 MW at 3% droop. We trip 30 MW of load, so a load decrease. Load damping is about 5 MW/Hz. How much of the change is picked up by damping, in MW? Thanks, Aroha",
     "energy_droop_sharing", {"R": [0.05, 0.03], "ratings": [120, 80], "dP": -30, "f0": 60, "D": 5}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three units have fuel-cost curves C1 = 500 + 5.3P + 0.004P^2, C2 = 400 + 5.5P + 0.006P^2 and C3 = 200 + 5.8P + 0.009P^2 ($/h, P in MW), with limits 200-450 MW, 150-350 MW and 100-225 MW. For a total demand of 800 MW, find the minimum total generation cost.",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225", "demand": 800}, "cost"),
    ("phone", "ED 2 units: 100+8P+.01P^2 (50-300MW) & 150+7.5P+.015P^2 (40-250MW), load 350MW. lambda?",
     "energy_economic_dispatch", {"costs": "100 8 0.01 50 300; 150 7.5 0.015 40 250", "demand": 350}, "lambda_"),
    ("given_find", "Given: unit 1: a = 300 $/h, b = 6.0 $/MWh, c = 0.008 $/MW²h, 100-400 MW; unit 2: a = 250 $/h, b = 6.4 $/MWh, c = 0.005 $/MW²h, 80-500 MW; total demand 600 MW. Find: the economic output of unit 2.",
     "energy_economic_dispatch", {"costs": "300 6.0 0.008 100 400; 250 6.4 0.005 80 500", "demand": 600}, "P", 1),
    ("email", "Hi Dev, for the mine site diesels: set 1 costs 80 + 12P + 0.02P² $/h (20 to 80 MW), set 2 is 60 + 11P + 0.03P² (15 to 70 MW), set 3 is 100 + 10.5P + 0.025P² (25 to 90 MW). Demand tonight is 180 MW. What's the cheapest total running cost per hour? Thanks, Lina",
     "energy_economic_dispatch", {"costs": "80 12 0.02 20 80; 60 11 0.03 15 70; 100 10.5 0.025 25 90", "demand": 180}, "cost"),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack of 100 cells in series operates at 1.9 V per cell and 1000 A. Assuming 100% Faradaic efficiency, determine the electrical energy consumed per kilogram of hydrogen produced.",
     "energy_electrolyser", {"I": 1000, "N": 100, "V_cell": 1.9, "faradaic": 1.0}, "specific_energy_kWh_per_kg"),
    ("phone", "electrolyzer 60 cells 1.85V 2kA, faradaic 98%. H2 kg/h?",
     "energy_electrolyser", {"I": 2000, "N": 60, "V_cell": 1.85, "faradaic": 0.98}, "H2_kg_h"),
    ("given_find", "Given: stack current 500 A; 200 cells in series; cell voltage 2.0 V. Find: efficiency on the higher heating value.",
     "energy_electrolyser", {"I": 500, "N": 200, "V_cell": 2.0}, "efficiency_HHV"),
    ("email", "Hi Marta, the alkaline unit runs 150 cells at 1.95 V and 3.5 kA, with current efficiency around 95 %. How much water does it consume in kg/s? Need it for the demin plant sizing. Best, Goran",
     "energy_electrolyser", {"I": 3500, "N": 150, "V_cell": 1.95, "faradaic": 0.95}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's formula, compute the equation of time on 14 February (day 45 of the year).",
     "energy_equation_of_time", {"n": 45, "method": "spencer"}, "eot_min"),
    ("phone", "equation of time in seconds, day 300?",
     "energy_equation_of_time", {"n": 300}, "eot_s"),
    ("given_find", "Given: day of year n = 200; PVCDROM formula. Find: equation of time in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "pvcdrom"}, "eot_min"),
    ("email", "Hi Rosa, for the sundial plaque we want the correction for 3 November (day 307). What's the equation of time that day, in minutes? Thanks, Hugo",
     "energy_equation_of_time", {"n": 307}, "eot_min"),

    # ---- Erbs
    ("textbook", "Using the Erbs correlation, split a measured global horizontal irradiance of 600 W/m^2, at a solar zenith of 35° on day 172, and find the diffuse horizontal irradiance.",
     "energy_erbs_decomposition", {"ghi": 600, "zenith": 35, "n": 172}, "dhi"),
    ("phone", "erbs diffuse fraction? ghi 300 zen 60 n=15",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 60, "n": 15}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 850 W/m²; θz = 20°; n = 180. Find: direct normal irradiance (Erbs decomposition).",
     "energy_erbs_decomposition", {"ghi": 850, "zenith": 20, "n": 180}, "dni"),
    ("email", "Hi Sanne, pyranometer read 450 W/m2 at 10:30 on 1 April (day 91), solar zenith was 48 deg. What clearness index does Erbs compute for that? Cheers, Dirk",
     "energy_erbs_decomposition", {"ghi": 450, "zenith": 48, "n": 91}, "kt"),

    # ---- extraterrestrial irradiance
    ("textbook", "Calculate the extraterrestrial normal irradiance on 3 January (n = 3) using the Spencer expression for the Earth-Sun distance.",
     "energy_extraterrestrial_irradiance", {"n": 3, "method": "spencer"}, "G_on"),
    ("phone", "G0n on day 183 w/ solar const 1367?",
     "energy_extraterrestrial_irradiance", {"n": 183, "solar_constant": 1367}, "G_on"),
    ("given_find", "Given: n = 81; ASCE formula. Find: the Earth-Sun distance correction factor (R0/R)^2.",
     "energy_extraterrestrial_irradiance", {"n": 81, "method": "asce"}, "distance_factor"),
    ("email", "Hi Alba, what extraterrestrial irradiance (normal to the beam) should I use for 21 December, day 355? Default solar constant is fine. Thanks, Nils",
     "energy_extraterrestrial_irradiance", {"n": 355}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack of 100 cells operates at 200 A with an average cell voltage of 0.7 V. Find the rate of hydrogen consumption in kg/s.",
     "energy_fuel_cell_stack", {"I": 200, "N": 100, "V_cell": 0.7}, "H2_kg_s"),
    ("phone", "FC stack 400 cells 0.65V 300A, H2 use in g/h?",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.65}, "H2_g_h"),
    ("given_find", "Given: N = 60 cells; I = 150 A; V_cell = 0.72 V; fuel utilisation 80 %. Find: the hydrogen feed rate.",
     "energy_fuel_cell_stack", {"I": 150, "N": 60, "V_cell": 0.72, "utilization": 0.8}, "H2_fed_kg_s"),
    ("email", "Hi Theo, the forklift stack is 90 cells at about 0.68 V each, drawing 120 A. How much heat does it release (LHV basis, vapour product)? Sizing the radiator. Thanks, Ingrid",
     "energy_fuel_cell_stack", {"I": 120, "N": 90, "V_cell": 0.68}, "heat_LHV"),

    # ---- geometric mean distance
    ("textbook", "The phase conductors of a fully transposed three-phase line are spaced 4 m, 4 m and 8 m apart. Find the geometric mean distance between phases.",
     "energy_geometric_mean_distance", {"D_ab": 4, "D_bc": 4, "D_ca": 8}, "GMD"),
    ("phone", "GMD flat config 3.5m 3.5m 7m?",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 3.5, "D_ca": 7}, "GMD"),
    ("given_find", "Given: D_ab = 6 m; D_bc = 7 m; D_ca = 9 m. Find: ratio of the GMD to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 6, "D_bc": 7, "D_ca": 9}, "ratio_to_mean"),
    ("email", "Hi Cal, old drawings give the phase spacings as 12 ft, 12 ft and 24 ft (horizontal). What's the GMD in metres? Thanks, Ruth",
     "energy_geometric_mean_distance", {"D_ab": 12 * FT, "D_bc": 12 * FT, "D_ca": 24 * FT}, "GMD"),

    # ---- hub air density
    ("textbook", "Pressure measured at ground level (0 m) is 1013 hPa and the air temperature measured at 2 m is 15 °C. Estimate the air density at a hub height of 100 m.",
     "energy_hub_air_density", {"p": 101300, "h_p": 0, "T": 15 + K0, "h_T": 2, "hub": 100}, "rho"),
    ("phone", "hub temp at 120m? T 8C @ 2m, p 985 mbar @ 0m",
     "energy_hub_air_density", {"p": 98500, "h_p": 0, "T": 8 + K0, "h_T": 2, "hub": 120}, "T_hub"),
    ("given_find", "Given: p = 950 hPa measured at 10 m; T = 20 °C measured at 10 m; hub height 80 m; ideal-gas density model. Find: pressure at hub height.",
     "energy_hub_air_density", {"p": 95000, "h_p": 10, "T": 20 + K0, "h_T": 10, "hub": 80, "model": "ideal_gas"}, "p_hub"),
    ("email", "Hi Ola, met mast data: barometer at 3 m reads 1,005 mbar, the temperature sensor at 80 m reads 12 °C. Hub is at 135 m. What air density should we use at hub height? Cheers, Finn",
     "energy_hub_air_density", {"p": 100500, "h_p": 3, "T": 12 + K0, "h_T": 80, "hub": 135}, "rho"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 30 bar and 300 K is compressed isentropically in a single stage to 100 bar. Find the compression work per kilogram.",
     "energy_hydrogen_isentropic_compression", {"p1": 30e5, "T1": 300, "p2": 100e5}, "w"),
    ("phone", "H2 adiabatic compression 20 bar 25C -> 50 bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 20e5, "T1": 25 + K0, "p2": 50e5}, "T2"),
    ("given_find", "Given: p1 = 1 MPa; T1 = 290 K; p2 = 3.5 MPa; single-stage reversible adiabatic compression of H2. Find: specific work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 1e6, "T1": 290, "p2": 3.5e6}, "w_kWh_per_kg"),
    ("email", "Hi Abel, the booster stage takes hydrogen from 200 bar to 450 bar, gas arriving at 15 °C. If we treat it as one ideal isentropic stage, how hot does it come out? Thanks, Wen",
     "energy_hydrogen_isentropic_compression", {"p1": 200e5, "T1": 15 + K0, "p2": 450e5}, "T2"),

    # ---- hydrogen isothermal compression
    ("textbook", "Determine the minimum (reversible, isothermal) work required to compress hydrogen from 20 bar to 700 bar at 300 K, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 20e5, "p2": 700e5, "T": 300}, "w"),
    ("phone", "isothermal H2 compression 1 bar->350 bar @ 20C, kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 350e5, "T": 20 + K0}, "w_kWh_per_kg"),
    ("given_find", "Given: p1 = 5 MPa; p2 = 90 MPa; T = 288 K. Find: ratio of the real-gas to the ideal-gas isothermal work.",
     "energy_hydrogen_isothermal_compression", {"p1": 5e6, "p2": 90e6, "T": 288}, "real_over_ideal"),
    ("email", "Hi Dora, for the benchmark table I only need the ideal-gas number: isothermal compression of H2 from 30 bar to 500 bar at 40 °C, work per kg. Thanks, Piet",
     "energy_hydrogen_isothermal_compression", {"p1": 30e5, "p2": 500e5, "T": 40 + K0}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A 125 L type IV tank holds hydrogen at 700 bar and 15 °C. Using real-gas properties, find the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.125, "p": 700e5, "T": 15 + K0}, "mass"),
    ("phone", "Z factor H2 at 350bar 25C? tank 50L",
     "energy_hydrogen_tank", {"V": 0.050, "p": 350e5, "T": 25 + K0}, "Z"),
    ("given_find", "Given: internal volume 2 m³; absolute pressure 200 bar; gas temperature 300 K. Find: stored chemical energy on a lower-heating-value basis, in kWh.",
     "energy_hydrogen_tank", {"V": 2, "p": 200e5, "T": 300}, "energy_LHV_kWh"),
    ("email", "Hi Bram, the tube trailer has 26 m3 water volume, filled to 250 bar absolute, and it's -5 °C out. What mass does the plain ideal-gas law predict? I want to show the team how far off it is from the real gas. Best, Lotte",
     "energy_hydrogen_tank", {"V": 26, "p": 250e5, "T": -5 + K0}, "mass_ideal"),

    # ---- ASHRAE IAM
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM at an angle of incidence of 60°.",
     "energy_iam_ashrae", {"aoi": 60, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 45 b0 .04",
     "energy_iam_ashrae", {"aoi": 45, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence θ = 70°; b0 = 0.1. Find: incidence angle modifier (ASHRAE model).",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.1}, "iam"),
    ("email", "Hi Vic, what does the ASHRAE IAM give at 30 degrees incidence with the default coefficient? Just a check value for the spreadsheet. Thx, Noor",
     "energy_iam_ashrae", {"aoi": 30}, "iam"),

    # ---- physical IAM
    ("textbook", "Using the physical (Fresnel and Beer) incidence angle modifier with a glass refractive index of 1.526, extinction coefficient 4 m^-1 and glazing thickness 2 mm, find the IAM at an incidence angle of 60°.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam at 75deg, AR glass n=1.3?",
     "energy_iam_physical", {"aoi": 75, "n": 1.3}, "iam"),
    ("given_find", "Given: aoi = 50°; refractive index 1.5; extinction coefficient 10 /m; glass thickness 3.2 mm. Find: the incidence angle modifier (physical model).",
     "energy_iam_physical", {"aoi": 50, "n": 1.5, "K": 10, "L": 0.0032}, "iam"),
    ("email", "Hi Lars, quick one: physical IAM at 80° incidence using the default glass properties? It's for the low-sun winter cases. Cheers, Amira",
     "energy_iam_physical", {"aoi": 80}, "iam"),

    # ---- induction motor max torque
    ("textbook", "A 460 V, 60 Hz, four-pole, Y-connected induction motor has R1 = 0.641 Ω, X1 = 1.106 Ω, R2 = 0.332 Ω, X2 = 0.464 Ω and XM = 26.3 Ω per phase. Find the maximum (pull-out) torque of the motor.",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "connection": "star"}, "T_max"),
    ("phone", "ind motor 400V 50Hz 4p delta, R1 .5 X1 1.2 R2 .4 X2 1.2 Xm 40 ohm. slip at max torque?",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2, "Xm": 40, "connection": "delta"}, "s_maxT"),
    ("given_find", "Given: VL = 690 V; f = 50 Hz; 6 poles; star connection; R1 = 0.08 Ω; X1 = 0.4 Ω; R2' = 0.1 Ω; X2' = 0.45 Ω; Xm = 15 Ω. Find: starting torque.",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 6, "R1": 0.08, "X1": 0.4, "R2": 0.1, "X2": 0.45, "Xm": 15, "connection": "star"}, "T_start"),
    ("email", "Hi Ivan, for the pump drive: 3.3 kV, 50 Hz, 8-pole, star-connected motor with R1 0.3, X1 2.0, R2 0.35, X2 2.2 and Xm 80 ohm per phase (rotor referred to stator). What starting line current should we expect on DOL? Regards, Maja",
     "energy_induction_max_torque", {"VL": 3300, "f": 50, "poles": 8, "R1": 0.3, "X1": 2.0, "R2": 0.35, "X2": 2.2, "Xm": 80, "connection": "star"}, "I_start"),

    # ---- induction motor performance
    ("textbook", "A 460 V, 60 Hz, four-pole, Y-connected induction motor has R1 = 0.641 Ω, X1 = 1.106 Ω, R2 = 0.332 Ω, X2 = 0.464 Ω and XM = 26.3 Ω. The rotational losses are 1.1 kW. At a slip of 2.2%, find the induced torque.",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "slip": 0.022, "connection": "star", "P_rot": 1100}, "T"),
    ("phone", "IM 400V 50Hz 4 pole star, R1 .3 X1 .8 R2 .25 X2 .8 Xm 30 ohm, slip 3%. line current?",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8, "Xm": 30, "slip": 0.03, "connection": "star"}, "I_line"),
    ("given_find", "Given: 415 V, 50 Hz, 6-pole, delta-connected; R1 = 1.2 Ω, X1 = 2.5 Ω, R2 = 1.0 Ω, X2 = 2.5 Ω, Xm = 60 Ω per phase; s = 0.04; rotational loss 400 W. Find: efficiency.",
     "energy_induction_motor", {"VL": 415, "f": 50, "poles": 6, "R1": 1.2, "X1": 2.5, "R2": 1.0, "X2": 2.5, "Xm": 60, "slip": 0.04, "connection": "delta", "P_rot": 400}, "efficiency_pct"),
    ("email", "Hi Nadia, the 2-pole 60 Hz blower motor is 230 V, star-connected: R1 0.2, X1 0.5, R2 0.15, X2 0.5, Xm 20 ohm. At 5% slip and ignoring mechanical losses, what power factor does it run at? Thanks, Eoin",
     "energy_induction_motor", {"VL": 230, "f": 60, "poles": 2, "R1": 0.2, "X1": 0.5, "R2": 0.15, "X2": 0.5, "Xm": 20, "slip": 0.05, "connection": "star", "P_rot": 0}, "pf"),

    # ---- line parameters
    ("textbook", "A 50 Hz, fully transposed three-phase overhead line uses solid conductors of radius 1.5 cm with phase spacings of 4 m, 4 m and 8 m. Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 8, "r": 0.015, "f": 50}, "L_mH_per_km"),
    ("phone", "line capacitance per km? flat 5m 5m 10m, r=12mm, 60Hz",
     "energy_line_parameters", {"D_ab": 5, "D_bc": 5, "D_ca": 10, "r": 0.012, "f": 60}, "C_nF_per_km"),
    ("given_find", "Given: equilateral phase spacing 11 m; 4-conductor bundle with 45 cm subconductor spacing; conductor radius 16 mm, GMR 12.5 mm; f = 50 Hz; line voltage 400 kV. Find: surge impedance loading.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 11, "r": 0.016, "gmr": 0.0125, "n_bundle": 4, "spacing": 0.45, "f": 50, "V": 400e3}, "SIL_MW"),
    ("email", "Hi Bea, for the 230 kV, 60 Hz line: phases at 7 m, 7 m and 14 m, ACSR with radius 1.4 cm and GMR 1.1 cm, twin bundle 40 cm apart. What series reactance per km do you get? Thanks, Olu",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.014, "gmr": 0.011, "n_bundle": 2, "spacing": 0.40, "f": 60, "V": 230e3}, "X_ohm_per_km"),

    # ---- line-to-line fault
    ("textbook", "A bolted line-to-line fault occurs between phases b and c at a bus with X1 = 0.25 pu, X2 = 0.25 pu and X0 = 0.35 pu. The prefault voltage is 1.0 pu. Find the magnitude of the fault current.",
     "energy_ll_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.35, "Vf": 1.0}, "Ib"),
    ("phone", "L-L fault x1=.18 x2=.2 x0=.5 pu, Zf j0.1. |Va|?",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.2, "X0": 0.5, "Xf": 0.1}, "Va"),
    ("given_find", "Given: X1 = 0.3 pu; X2 = 0.35 pu; X0 = 0.1 pu; Vf = 1.02 pu; line-to-line fault. Find: negative-sequence current magnitude.",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.35, "X0": 0.1, "Vf": 1.02}, "I2"),
    ("email", "Hi Jonas, phase-to-phase fault at the 11 kV board: X1 0.4 pu, X2 0.45 pu, X0 0.6 pu, fault resistance 0.05 pu. What's the fault current in pu? Relay settings due Friday. Cheers, Emma",
     "energy_ll_fault", {"X1": 0.4, "X2": 0.45, "X0": 0.6, "Rf": 0.05}, "Ib"),

    # ---- long line
    ("textbook", "A 400 kV, 300 km three-phase line has total per-phase parameters R = 10 Ω, X = 120 Ω and B = 1.2 mS. It delivers 500 MW at 0.95 power factor lagging at rated receiving-end voltage. Using the exact long-line model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 400e3, "P": 500e6, "pf": 0.95, "R": 10, "X": 120, "B": 1.2e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line exact: Vr 345kV, 400MW pf .9 lag, R 12 X 150 ohm B 1.8mS. efficiency?",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.9, "R": 12, "X": 150, "B": 1.8e-3, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: receiving-end voltage 220 kV; load 150 MW at 0.85 pf leading; R = 8 Ω, X = 90 Ω, B = 0.9 mS (totals per phase); distributed-parameter model. Find: voltage regulation.",
     "energy_long_line", {"Vr": 220e3, "P": 150e6, "pf": 0.85, "R": 8, "X": 90, "B": 0.9e-3, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Sofia, on the 500 km, 500 kV corridor (R 14 ohm, X 160 ohm, B 2.0 mS total per phase) delivering 800 MW at unity pf, could you get me the characteristic impedance magnitude from the long-line equations? Thanks, Ahmed",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 1.0, "R": 14, "X": 160, "B": 2.0e-3}, "Zc_mag"),

    # ---- medium line
    ("textbook", "A 132 kV, 100 km line represented by a nominal-π circuit has R = 10 Ω, X = 40 Ω and B = 0.3 mS per phase. It supplies 50 MW at 0.8 power factor lagging at 132 kV. Find the sending-end voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 50e6, "pf": 0.8, "R": 10, "X": 40, "B": 0.3e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi: Vr 66kV, 20MW pf .85 lag, R 5 X 18 ohm, B .12mS. sending current?",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.85, "R": 5, "X": 18, "B": 0.12e-3, "pf_type": "lagging"}, "Is"),
    ("given_find", "Given: Vr = 220 kV; P = 120 MW; pf = 0.9 lagging; R = 15 Ω; X = 80 Ω; B = 0.5 mS (nominal pi). Find: line losses.",
     "energy_medium_line", {"Vr": 220e3, "P": 120e6, "pf": 0.9, "R": 15, "X": 80, "B": 0.5e-3, "pf_type": "lagging"}, "losses"),
    ("email", "Hi Kasia, 110 kV line, nominal pi: 35 MW at 0.95 leading, R 6.5 ohm, X 25 ohm, shunt susceptance 180 uS total. What's the power angle between the two ends? Thanks, Ole",
     "energy_medium_line", {"Vr": 110e3, "P": 35e6, "pf": 0.95, "R": 6.5, "X": 25, "B": 180e-6, "pf_type": "leading"}, "delta_deg"),

    # ---- Newton-Raphson load flow
    ("textbook", "Solve the three-bus system by the Newton-Raphson method. Lines (r, x, total b in pu): 1-2 (0.02, 0.06, 0.03), 1-3 (0.08, 0.24, 0.025), 2-3 (0.06, 0.18, 0.02). Loads: bus 2 0.5 + j0.2 pu, bus 3 0.4 + j0.15 pu. Bus 1 is the slack at 1.0 pu. Find the real power supplied by the slack bus.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.03; 1 3 0.08 0.24 0.025; 2 3 0.06 0.18 0.02", "loads": "2 0.5 0.2; 3 0.4 0.15", "V1": 1.0}, "P_slack"),
    ("phone", "NR loadflow 2 bus: line 1-2 r .01 x .1 b 0, load bus2 .8+j.4 pu, V1 1.05. |V2|?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0", "loads": "2 0.8 0.4", "V1": 1.05}, "V", 1),
    ("given_find", "Given: lines 1-2 (r 0.01, x 0.05, b 0.02), 2-3 (0.02, 0.08, 0.02), 1-3 (0.015, 0.06, 0.01) pu; load at bus 3: P = 1.0, Q = 0.3 pu; PV generator at bus 2: P = 0.5 pu, |V| = 1.02 pu; slack bus 1 at 1.0 pu. Find: total real power loss.",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0.02; 2 3 0.02 0.08 0.02; 1 3 0.015 0.06 0.01", "loads": "3 1.0 0.3", "gens": "2 0.5 1.02", "V1": 1.0}, "P_loss"),
    ("email", "Hi Ruben, quick NR check for the lab: 3 buses, line 1-2 r 0.02 x 0.1 b 0.04 and line 2-3 r 0.03 x 0.12 b 0.03 (pu). Loads 0.3 + j0.1 at bus 2 and 0.6 + j0.25 at bus 3. Slack held at 1.03 pu. How much reactive power does the slack have to supply? Ta, Jess",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.1 0.04; 2 3 0.03 0.12 0.03", "loads": "2 0.3 0.1; 3 0.6 0.25", "V1": 1.03}, "Q_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers with equal ratios operate in parallel on a 400 V secondary: T1 is 630 kVA with uk = 6% and ukr = 1%, T2 is 400 kVA with uk = 4% and ukr = 1.5%. The load is 800 kW and 400 kvar. Find the apparent power delivered by T1.",
     "energy_parallel_transformers", {"S1": 630e3, "vk1": 0.06, "vkr1": 0.01, "S2": 400e3, "vk2": 0.04, "vkr2": 0.015, "V_lv": 400, "P": 800e3, "Q": 400e3}, "S1_share"),
    ("phone", "2 trafos parallel: 1MVA 6% (r 1%) + 500kVA 5% (r 1.2%), 400V, load 1.2MW 0.5Mvar. % loading of T2?",
     "energy_parallel_transformers", {"S1": 1e6, "vk1": 0.06, "vkr1": 0.01, "S2": 500e3, "vk2": 0.05, "vkr2": 0.012, "V_lv": 400, "P": 1.2e6, "Q": 0.5e6}, "share2_pct_of_rating"),
    ("given_find", "Given: T1 250 kVA, vk 4.5%, vkr 1.2%; T2 160 kVA, vk 4%, vkr 1.5%; common secondary 415 V; load P = 300 kW, Q = 120 kvar. Find: real power carried by T2.",
     "energy_parallel_transformers", {"S1": 250e3, "vk1": 0.045, "vkr1": 0.012, "S2": 160e3, "vk2": 0.04, "vkr2": 0.015, "V_lv": 415, "P": 300e3, "Q": 120e3}, "P2"),
    ("email", "Hi Anton, at the substation we'll run the 1600 kVA unit (6 % impedance, 0.9 % resistive) alongside the 1000 kVA one (6.5 %, 1.1 % resistive), both 690 V LV. The new load is 2.0 MW and 0.9 Mvar. How many var does the 1600 kVA unit carry? Best, Yara",
     "energy_parallel_transformers", {"S1": 1600e3, "vk1": 0.06, "vkr1": 0.009, "S2": 1000e3, "vk2": 0.065, "vkr2": 0.011, "V_lv": 690, "P": 2.0e6, "Q": 0.9e6}, "Q1"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a reactance of 0.2 pu and a resistance of 0.01 pu on its own rating. Convert to a system base of 100 MVA, 13.2 kV and find the new per-unit reactance.",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.2, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "xfmr 0.005+j0.08 pu on 20MVA 33kV -> 100MVA 33kV base. new R pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.08, "S_old": 20e6, "V_old": 33e3, "S_new": 100e6, "V_new": 33e3}, "R_pu_new"),
    ("given_find", "Given: R = 0.02 pu, X = 0.12 pu on 250 MVA, 230 kV; new base 100 MVA, 220 kV. Find: impedance magnitude in pu on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.12, "S_old": 250e6, "V_old": 230e3, "S_new": 100e6, "V_new": 220e3}, "Z_pu_new"),
    ("email", "Hi Hamza, the motor nameplate says 5 MVA, 6.6 kV, subtransient reactance 0.15 pu and R 0.01 pu. Our study base is 10 MVA, 6.9 kV. What's the reactance on the study base? Thanks, Clara",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.15, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.9e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A 132 kV transmission line has a resistance of 5 Ω and a reactance of 20 Ω per phase. On a 100 MVA, 132 kV base, find the per-unit reactance.",
     "energy_per_unit_impedance", {"R": 5, "X": 20, "S_base": 100e6, "V_base": 132e3}, "X_pu"),
    ("phone", "base impedance 11kV 10MVA? line is 0.4+j1.2 ohm",
     "energy_per_unit_impedance", {"R": 0.4, "X": 1.2, "S_base": 10e6, "V_base": 11e3}, "Z_base"),
    ("given_find", "Given: R = 12 Ω; X = 48 Ω; S_base = 50 MVA (three-phase); V_base = 115 kV line-to-line. Find: base current.",
     "energy_per_unit_impedance", {"R": 12, "X": 48, "S_base": 50e6, "V_base": 115e3}, "I_base"),
    ("email", "Hi Gus, feeder impedance is 1.8 + j3.6 ohm per phase at 33 kV. On a 25 MVA base, what's the per-unit impedance magnitude? Cheers, Tomasz",
     "energy_per_unit_impedance", {"R": 1.8, "X": 3.6, "S_base": 25e6, "V_base": 33e3}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h when discharged at 5 A and for 4 h at 20 A. Using Peukert's law, estimate the run time at a discharge current of 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "runtime_h"),
    ("phone", "peukert exponent k? tests 1A 100h, 10A 8h. (new load 3A)",
     "energy_peukert", {"currents": [1, 10], "times": [100, 8], "I": 3}, "k"),
    ("given_find", "Given: test 1 at 2 A lasted 50 h; test 2 at 25 A lasted 2.8 h. Find: capacity delivered at 12 A, in Ah.",
     "energy_peukert", {"currents": [2, 25], "times": [50, 2.8], "I": 12}, "capacity_Ah"),
    ("email", "Hi Ezra, the battery bank tests came back: 10 A lasted 19 h, 50 A lasted 3.1 h, 100 A lasted 1.3 h. If the inverter pulls 35 A, how long will it run? Thanks, Moana",
     "energy_peukert", {"currents": [10, 50, 100], "times": [19, 3.1, 1.3], "I": 35}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing array (surface azimuth 180°) is tilted 30°. The sun is at zenith 30° and azimuth 180°, with DNI = 800 W/m^2, GHI = 793 W/m^2, DHI = 100 W/m^2 and ground albedo 0.2 on day 172. Using the Hay-Davies model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "hay davies sky diffuse on plane? tilt 25 az 180, zen 45 sun az 150, dni 600 ghi 524 dhi 100, alb .25, doy 100",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 180, "zenith": 45, "azimuth": 150, "dni": 600, "ghi": 524, "dhi": 100, "albedo": 0.25, "n": 100}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt β = 40°; surface azimuth 200°; θz = 55°; solar azimuth 220°; DNI = 500, GHI = 387, DHI = 100 W/m²; albedo 0.3; n = 250. Find: beam irradiance on the tilted plane (Hay-Davies).",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 200, "zenith": 55, "azimuth": 220, "dni": 500, "ghi": 387, "dhi": 100, "albedo": 0.3, "n": 250}, "poa_direct"),
    ("email", "Hi Kim, east-facing roof (azimuth 90°, tilt 15°). At 9 am on day 160: zenith 58°, sun azimuth 110°, DNI 450, GHI 370, DHI 132 W/m², albedo 0.18. What total POA does Hay-Davies give? Thanks, Rob",
     "energy_poa_haydavies", {"tilt": 15, "surface_azimuth": 90, "zenith": 58, "azimuth": 110, "dni": 450, "ghi": 370, "dhi": 132, "albedo": 0.18, "n": 160}, "poa_global"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic-sky model, find the total irradiance on a surface tilted 35° facing south (azimuth 180°) when the sun is at zenith 40° and azimuth 170°, with DNI = 700 W/m^2, DHI = 120 W/m^2, GHI = 656 W/m^2 and albedo 0.2.",
     "energy_poa_isotropic", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 170, "dni": 700, "ghi": 656, "dhi": 120, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic ground-reflected on vertical south wall (tilt 90 az 180)? ghi 550 dni 550 dhi 150, zen 43.3 sun az 180, snow albedo 0.6",
     "energy_poa_isotropic", {"tilt": 90, "surface_azimuth": 180, "zenith": 43.3, "azimuth": 180, "dni": 550, "ghi": 550, "dhi": 150, "albedo": 0.6}, "poa_ground_diffuse"),
    ("given_find", "Given: tilt 20°; surface azimuth 180°; zenith 25°; solar azimuth 160°; DNI 850, GHI 870, DHI 100 W/m²; albedo 0.2; isotropic sky. Find: angle of incidence on the plane.",
     "energy_poa_isotropic", {"tilt": 20, "surface_azimuth": 180, "zenith": 25, "azimuth": 160, "dni": 850, "ghi": 870, "dhi": 100, "albedo": 0.2}, "aoi_deg"),
    ("email", "Hi Lea, for the west facade (60° tilt, azimuth 270°) with the sun at zenith 50° and azimuth 240°, DNI 400, GHI 357, DHI 100 W/m², albedo 0.2: what sky-diffuse irradiance lands on the panels with the isotropic model? Cheers, Max",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 270, "zenith": 50, "azimuth": 240, "dni": 400, "ghi": 357, "dhi": 100, "albedo": 0.2}, "poa_sky_diffuse"),

    # ---- POA Klucher
    ("textbook", "Using Klucher's model, determine the total irradiance on a 30° tilted, south-facing (180°) surface with the sun at zenith 35° and azimuth 190°. DNI = 750 W/m^2, GHI = 764 W/m^2, DHI = 150 W/m^2, albedo = 0.2.",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 190, "dni": 750, "ghi": 764, "dhi": 150, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse on plane? tilt 45 az 180 zen 60 sun az 200, dni 300 ghi 300 dhi 150 alb .2",
     "energy_poa_klucher", {"tilt": 45, "surface_azimuth": 180, "zenith": 60, "azimuth": 200, "dni": 300, "ghi": 300, "dhi": 150, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 15°; surface azimuth 135°; zenith 20°; solar azimuth 150°; DNI 900, GHI 946, DHI 100 W/m²; albedo 0.15; Klucher sky model. Find: direct (beam) irradiance on the plane.",
     "energy_poa_klucher", {"tilt": 15, "surface_azimuth": 135, "zenith": 20, "azimuth": 150, "dni": 900, "ghi": 946, "dhi": 100, "albedo": 0.15}, "poa_direct"),
    ("email", "Hi Ugo, cross-checking the simulation: Klucher transposition, tilt 28°, facing 185°, zenith 52°, sun azimuth 230°, DNI 520, GHI 420, DHI 100 W/m², ground albedo 0.22. What plane-of-array total do you get? Best, Iris",
     "energy_poa_klucher", {"tilt": 28, "surface_azimuth": 185, "zenith": 52, "azimuth": 230, "dni": 520, "ghi": 420, "dhi": 100, "albedo": 0.22}, "poa_global"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) transposition model, find the total irradiance on a plane tilted 25° facing south (180°). Solar zenith 42°, solar azimuth 165°, DNI = 680 W/m^2, GHI = 605 W/m^2, DHI = 100 W/m^2, albedo 0.2, day 120.",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 180, "zenith": 42, "azimuth": 165, "dni": 680, "ghi": 605, "dhi": 100, "albedo": 0.2, "n": 120}, "poa_global"),
    ("phone", "perez sky diffuse? tilt 35 az 180, zen 65 saz 240, dni 350 ghi 268 dhi 120 alb .2 doy 300",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 65, "azimuth": 240, "dni": 350, "ghi": 268, "dhi": 120, "albedo": 0.2, "n": 300}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 10°; surface azimuth 180°; θz = 15°; sun azimuth 180°; DNI 950, GHI 1018, DHI 100 W/m²; albedo 0.25; day 172; Perez model. Find: ground-reflected irradiance on the plane.",
     "energy_poa_perez", {"tilt": 10, "surface_azimuth": 180, "zenith": 15, "azimuth": 180, "dni": 950, "ghi": 1018, "dhi": 100, "albedo": 0.25, "n": 172}, "poa_ground_diffuse"),
    ("email", "Hi Zoe, can you run Perez for the 40° tilt array facing 190°? Sun at zenith 55° and azimuth 140°, DNI 420, GHI 341, DHI 100 W/m², albedo 0.2, 5 March (day 64). I need the total on the plane. Thanks, Adam",
     "energy_poa_perez", {"tilt": 40, "surface_azimuth": 190, "zenith": 55, "azimuth": 140, "dni": 420, "ghi": 341, "dhi": 100, "albedo": 0.2, "n": 64}, "poa_global"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl model, compute the global irradiance on a 30° tilted surface facing south (azimuth 180°). The sun is at zenith 45° and azimuth 160°; DNI = 650 W/m^2, GHI = 560 W/m^2, DHI = 100 W/m^2; albedo 0.2; day 200.",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 180, "zenith": 45, "azimuth": 160, "dni": 650, "ghi": 560, "dhi": 100, "albedo": 0.2, "n": 200}, "poa_global"),
    ("phone", "reindl beam on plane? tilt 20 az 180, zen 30 saz 190, dni 820 ghi 830 dhi 120, alb 0.2, n=150",
     "energy_poa_reindl", {"tilt": 20, "surface_azimuth": 180, "zenith": 30, "azimuth": 190, "dni": 820, "ghi": 830, "dhi": 120, "albedo": 0.2, "n": 150}, "poa_direct"),
    ("given_find", "Given: tilt 50°; surface azimuth 170°; zenith 60°; solar azimuth 210°; DNI 400, GHI 330, DHI 130 W/m²; albedo 0.3; n = 30; Reindl sky model. Find: sky-diffuse irradiance on the plane.",
     "energy_poa_reindl", {"tilt": 50, "surface_azimuth": 170, "zenith": 60, "azimuth": 210, "dni": 400, "ghi": 330, "dhi": 130, "albedo": 0.3, "n": 30}, "poa_sky_diffuse"),
    ("email", "Hi Jakob, with Reindl for the carport (33° tilt, due south 180°) on day 240: zenith 37°, sun azimuth 175°, DNI 760, GHI 737, DHI 130 W/m², albedo 0.2. Total POA please. Ta, Hanna",
     "energy_poa_reindl", {"tilt": 33, "surface_azimuth": 180, "zenith": 37, "azimuth": 175, "dni": 760, "ghi": 737, "dhi": 130, "albedo": 0.2, "n": 240}, "poa_global"),

    # ---- power angle
    ("textbook", "A generator with a line voltage of 138 kV feeds an infinite bus at 132 kV through a transfer reactance of 50 Ω per phase. The power transferred is 150 MW. Find the power angle.",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 50, "P": 150e6}, "delta_deg"),
    ("phone", "steady state limit? V1 400kV V2 410kV X 80 ohm, P 900MW",
     "energy_power_angle", {"V1": 400e3, "V2": 410e3, "X": 80, "P": 900e6}, "Pmax"),
    ("given_find", "Given: generator voltage 22 kV; infinite-bus voltage 21 kV; X = 2.5 Ω per phase; P = 100 MW. Find: stability margin in percent.",
     "energy_power_angle", {"V1": 21e3, "V2": 22e3, "X": 2.5, "P": 100e6}, "margin_pct"),
    ("email", "Hi Leon, on the tie: sending end 230 kV, receiving (infinite bus) 225 kV, reactance 60 ohm per phase, 300 MW flowing. How many Mvar arrive at the receiving end? Regards, Fatima",
     "energy_power_angle", {"V1": 225e3, "V2": 230e3, "X": 60, "P": 300e6}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve, measured at 1.225 kg/m^3, is 0 kW at 3 m/s, 150 kW at 5 m/s, 800 kW at 8 m/s, 2000 kW at 12 m/s and 2000 kW at 25 m/s. Estimate the output at 7 m/s at a site where the air density is 1.10 kg/m^3.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 7, "rho": 1.10}, "P"),
    ("phone", "density corrected output kW? curve 4/6/9/13/25 m/s -> 0/200/900/2300/2300 kW, v 10 m/s rho 1.05",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 9, 13, 25], "powers": [0, 200, 900, 2300, 2300], "v": 10, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: power curve speeds [0, 3, 6, 9, 12, 20] m/s with outputs [0, 0, 300, 1100, 1650, 1650] kW (standard density); hub-height wind 8.2 m/s; ρ = 1.16 kg/m³. Find: turbine output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [0, 3, 6, 9, 12, 20], "powers": [0, 0, 300, 1100, 1650, 1650], "v": 8.2, "rho": 1.16}, "P_kW"),
    ("email", "Hi Rita, the highland site has air density around 0.98 kg/m3 and hub wind of 9 m/s. Sea-level power curve: 3 m/s 0 kW, 5 m/s 120, 7 m/s 450, 9 m/s 1000, 11 m/s 1600, 13 m/s 2000, 25 m/s 2000 kW. What output should we expect after the density correction? Cheers, Sam",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 120, 450, 1000, 1600, 2000, 2000], "v": 9, "rho": 0.98}, "P"),

    # ---- power curve output
    ("textbook", "A wind turbine's power curve is: 0 m/s, 0 kW; 4 m/s, 0 kW; 8 m/s, 600 kW; 12 m/s, 1500 kW; 25 m/s, 1500 kW. Using linear interpolation, find the output at a hub-height wind speed of 10 m/s.",
     "energy_power_curve_output", {"speeds": [0, 4, 8, 12, 25], "powers": [0, 0, 600, 1500, 1500], "v": 10}, "P"),
    ("phone", "pwr curve 0,3,7,11,25 m/s = 0,0,500,2000,2000 kW. output at 9 m/s in kW?",
     "energy_power_curve_output", {"speeds": [0, 3, 7, 11, 25], "powers": [0, 0, 500, 2000, 2000], "v": 9}, "P_kW"),
    ("given_find", "Given: curve speeds v = [0, 2.5, 5, 7.5, 10, 15] m/s, outputs P = [0, 0, 80, 330, 750, 900] kW; hub wind 6.3 m/s. Find: turbine output.",
     "energy_power_curve_output", {"speeds": [0, 2.5, 5, 7.5, 10, 15], "powers": [0, 0, 80, 330, 750, 900], "v": 6.3}, "P"),
    ("email", "Hi Gil, the small turbine makes nothing up to 3 m/s, 1.2 kW at 6 m/s, 4.5 kW at 9, 6 kW at 12, and holds 6 kW up to 20 m/s (0 kW at 0 m/s). With 7.5 m/s at the hub, what's the output in kW? Thanks, Bo",
     "energy_power_curve_output", {"speeds": [0, 3, 6, 9, 12, 20], "powers": [0, 0, 1.2, 4.5, 6, 6], "v": 7.5}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 10 kW PV array has modules with a NOCT of 45 °C and a power temperature coefficient of -0.4 %/K. It receives 800 W/m^2 in the plane of the array at an ambient temperature of 25 °C. Find the DC output.",
     "energy_pv_array_output", {"poa": 800, "T_air": 25 + K0, "noct": 45 + K0, "pdc0": 10e3, "gamma": -0.004}, "pdc"),
    ("phone", "pv array 5.5kWp, noct 47C, gamma -.35%/K, 950 W/m2, 33C amb. temp derate factor?",
     "energy_pv_array_output", {"poa": 950, "T_air": 33 + K0, "noct": 47 + K0, "pdc0": 5.5e3, "gamma": -0.0035}, "derate"),
    ("given_find", "Given: POA 600 W/m²; ambient 5 °C; NOCT 44 °C; array rating at STC 250 kW; γ = -0.0029 /K. Find: cell temperature in °C.",
     "energy_pv_array_output", {"poa": 600, "T_air": 5 + K0, "noct": 44 + K0, "pdc0": 250e3, "gamma": -0.0029}, "T_cell_C"),
    ("email", "Hi Ahti, the 1.2 MWp plant uses modules with NOCT 45 °C and a temp coefficient of -0.38 %/°C. At 1,000 W/m² POA and 30 °C air, what DC output should SCADA show? Thanks, Carmen",
     "energy_pv_array_output", {"poa": 1000, "T_air": 30 + K0, "noct": 45 + K0, "pdc0": 1.2e6, "gamma": -0.0038}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A module is described by the single-diode reference parameters a_ref = 1.85 V, IL_ref = 9.2 A, I0_ref = 2e-10 A, Rsh_ref = 300 Ω, Rs = 0.35 Ω, with α_sc = 0.0045 A/K. Find its maximum power at 800 W/m^2 and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 45 + K0, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 9.2, "I0_ref": 2e-10, "Rsh_ref": 300, "Rs": 0.35}, "Pmp"),
    ("phone", "module Voc at 1000 W/m2 and 65C cell? a_ref 1.95V IL_ref 10A I0_ref 5e-11A Rsh_ref 450 Rs .28 alpha_sc .005 A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 65 + K0, "alpha_sc": 0.005, "a_ref": 1.95, "IL_ref": 10, "I0_ref": 5e-11, "Rsh_ref": 450, "Rs": 0.28}, "Voc"),
    ("given_find", "Given: G = 500 W/m²; T_cell = 35 °C; alpha_sc = 0.003 A/K; a_ref = 1.7 V; IL_ref = 8.0 A; I0_ref = 1e-10 A; Rsh_ref = 600 Ω; Rs = 0.4 Ω. Find: fill factor.",
     "energy_pv_module_at_conditions", {"G": 500, "T_cell": 35 + K0, "alpha_sc": 0.003, "a_ref": 1.7, "IL_ref": 8.0, "I0_ref": 1e-10, "Rsh_ref": 600, "Rs": 0.4}, "FF"),
    ("email", "Hi Mei, what's the module's voltage at maximum power at 700 W/m² and 55 °C cell temperature? Fitted reference parameters: a_ref 2.0 V, IL_ref 9.8 A, I0_ref 3e-10 A, Rsh_ref 350 ohm, Rs 0.32 ohm, alpha_sc 0.0042 A/K. Need it for the string length check. Thanks, Karl",
     "energy_pv_module_at_conditions", {"G": 700, "T_cell": 55 + K0, "alpha_sc": 0.0042, "a_ref": 2.0, "IL_ref": 9.8, "I0_ref": 3e-10, "Rsh_ref": 350, "Rs": 0.32}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, compute the DC power of a 5 kW array at an effective irradiance of 800 W/m^2 and a cell temperature of 45 °C, with a power temperature coefficient of -0.4 %/K.",
     "energy_pvwatts_dc", {"G_eff": 800, "T_cell": 45 + K0, "pdc0": 5e3, "gamma": -0.004}, "pdc"),
    ("phone", "pvwatts dc in kW? 300kW array, Geff 650, Tcell 52C, gamma -.37%",
     "energy_pvwatts_dc", {"G_eff": 650, "T_cell": 52 + K0, "pdc0": 300e3, "gamma": -0.0037}, "pdc_kW"),
    ("given_find", "Given: transmitted irradiance 1,100 W/m²; cell temperature 318 K; nameplate 7.2 kW; γ = -0.0045 /K. Find: P_dc.",
     "energy_pvwatts_dc", {"G_eff": 1100, "T_cell": 318, "pdc0": 7.2e3, "gamma": -0.0045}, "pdc"),
    ("email", "Hi Ray, the 20 kWp warehouse roof on an overcast morning: 420 W/m² effective irradiance, cells at 28 °C, power coefficient -0.34 %/K. What DC output in kW does PVWatts predict? Cheers, Tess",
     "energy_pvwatts_dc", {"G_eff": 420, "T_cell": 28 + K0, "pdc0": 20e3, "gamma": -0.0034}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "An inverter with a DC input rating of 5 kW and a nominal efficiency of 0.96 receives 2 kW of DC power. Using the PVWatts inverter model, find the AC output.",
     "energy_pvwatts_inverter", {"pdc": 2e3, "pdc0": 5e3, "eta_nom": 0.96}, "pac"),
    ("phone", "pvwatts inverter eff at 800W dc, 3.8kW rating, eta nom 97%?",
     "energy_pvwatts_inverter", {"pdc": 800, "pdc0": 3.8e3, "eta_nom": 0.97}, "efficiency"),
    ("given_find", "Given: P_dc = 48 kW; inverter DC rating 50 kW; η_nom = 0.965; η_ref = 0.9637. Find: conversion efficiency P_ac/P_dc.",
     "energy_pvwatts_inverter", {"pdc": 48e3, "pdc0": 50e3, "eta_nom": 0.965, "eta_ref": 0.9637}, "efficiency"),
    ("email", "Hi Per, the central inverter is rated 2.5 MW DC input and the array is giving 1.9 MW DC right now. With the default PVWatts efficiencies, what AC power should we see? Thanks, Nina",
     "energy_pvwatts_inverter", {"pdc": 1.9e6, "pdc0": 2.5e6}, "pac"),

    # ---- PVWatts losses
    ("textbook", "Using the PVWatts loss model with soiling 2%, shading 3%, snow 0%, mismatch 2%, wiring 2%, connections 0.5%, light-induced degradation 1.5%, nameplate rating 1%, age 0% and availability 3%, find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts total loss % w/ soiling 5%, shading 0, rest default?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.0}, "total_loss_pct"),
    ("given_find", "Given: soiling 0.04; shading 0.01; snow 0.02; mismatch 0.02; wiring 0.015; connections 0.005; LID 0.015; nameplate 0.01; age 0.025; availability 0.02. Find: performance factor (product of 1 - loss).",
     "energy_pvwatts_losses", {"soiling": 0.04, "shading": 0.01, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.025, "availability": 0.02}, "performance_factor"),
    ("email", "Hi Wes, for the desert site: soiling 6 %, no shading, no snow, availability loss 1 %, everything else at the standard defaults. What's the total loss as a fraction? Thanks, Dalia",
     "energy_pvwatts_losses", {"soiling": 0.06, "shading": 0.0, "snow": 0.0, "availability": 0.01}, "total_loss"),

    # ---- short line
    ("textbook", "A 33 kV short three-phase line with R = 5 Ω and X = 20 Ω per phase supplies a 10 MW load at 0.8 power factor lagging and 33 kV. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 10e6, "pf": 0.8, "R": 5, "X": 20, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 11kV, 2MW pf .9 lag, R 1.2 X 1.8 ohm. regulation %?",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.9, "R": 1.2, "X": 1.8, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: Vr = 66 kV; P = 25 MW; pf = 0.95 leading; R = 4 Ω; X = 12 Ω per phase; short-line model. Find: transmission efficiency.",
     "energy_short_line", {"Vr": 66e3, "P": 25e6, "pf": 0.95, "R": 4, "X": 12, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Abe, the 22 kV spur is only 8 km, so treat it as a short line: total R 2.6 ohm and X 3.2 ohm per phase, load 4.5 MW at 0.87 lagging (22 kV at the load). What are the line losses? Cheers, Kirsten",
     "energy_short_line", {"Vr": 22e3, "P": 4.5e6, "pf": 0.87, "R": 2.6, "X": 3.2, "pf_type": "lagging"}, "losses"),

    # ---- single diode current
    ("textbook", "For a PV module described by the single-diode model with IL = 9 A, I0 = 1e-10 A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V, find the terminal current at a voltage of 30 V.",
     "energy_single_diode_current", {"V": 30, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "I"),
    ("phone", "single diode power at 35V? IL 8.5A I0 2e-10 Rs .25 Rsh 500 nNsVth 1.8V",
     "energy_single_diode_current", {"V": 35, "IL": 8.5, "I0": 2e-10, "Rs": 0.25, "Rsh": 500, "nNsVth": 1.8}, "P"),
    ("given_find", "Given: single cell at V = 0.5 V; IL = 6 A; I0 = 1e-9 A; Rs = 0.005 Ω; Rsh = 50 Ω; nNsVth = 0.031 V. Find: terminal current.",
     "energy_single_diode_current", {"V": 0.5, "IL": 6, "I0": 1e-9, "Rs": 0.005, "Rsh": 50, "nNsVth": 0.031}, "I"),
    ("email", "Hi Tove, we're lumping the 3-module string into one diode model: IL 9.5 A, I0 3e-10 A, Rs 0.9 ohm, Rsh 1200 ohm, nNsVth 5.7 V. At 95 V, what current does the string deliver? Thanks, Jamal",
     "energy_single_diode_current", {"V": 95, "IL": 9.5, "I0": 3e-10, "Rs": 0.9, "Rsh": 1200, "nNsVth": 5.7}, "I"),

    # ---- single diode MPP
    ("textbook", "A PV module has single-diode parameters IL = 9 A, I0 = 1e-10 A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V. Find its maximum power.",
     "energy_single_diode_mpp", {"IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "Pmp"),
    ("phone", "Voc? IL 10.1A I0 6e-11A Rs .22 Rsh 380 nNsVth 1.75V",
     "energy_single_diode_mpp", {"IL": 10.1, "I0": 6e-11, "Rs": 0.22, "Rsh": 380, "nNsVth": 1.75}, "Voc"),
    ("given_find", "Given: IL = 5.5 A; I0 = 2e-9 A; Rs = 0.5 Ω; Rsh = 250 Ω; nNsVth = 1.6 V. Find: current at the maximum power point.",
     "energy_single_diode_mpp", {"IL": 5.5, "I0": 2e-9, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.6}, "Imp"),
    ("email", "Hi Remy, what fill factor comes out of these single-diode numbers? IL 8.8 A, I0 1.5e-10 A, Rs 0.35 ohm, Rsh 600 ohm, modified ideality factor 1.85 V. Thanks, Ada",
     "energy_single_diode_mpp", {"IL": 8.8, "I0": 1.5e-10, "Rs": 0.35, "Rsh": 600, "nNsVth": 1.85}, "FF"),

    # ---- single diode voltage
    ("textbook", "A PV module has single-diode parameters IL = 9 A, I0 = 1e-10 A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V. Find the terminal voltage when it delivers 8 A.",
     "energy_single_diode_voltage", {"I": 8, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),
    ("phone", "sdm voltage @ I=5A? IL 7.5 I0 4e-10 Rs .4 Rsh 300 nNsVth 1.7",
     "energy_single_diode_voltage", {"I": 5, "IL": 7.5, "I0": 4e-10, "Rs": 0.4, "Rsh": 300, "nNsVth": 1.7}, "V"),
    ("given_find", "Given: I = 9.0 A; IL = 9.8 A; I0 = 1e-10 A; Rs = 0.2 Ω; Rsh = 500 Ω; nNsVth = 2.0 V. Find: power delivered at that current.",
     "energy_single_diode_voltage", {"I": 9.0, "IL": 9.8, "I0": 1e-10, "Rs": 0.2, "Rsh": 500, "nNsVth": 2.0}, "P"),
    ("email", "Hi Sol, the charge controller pulls only 2 A from the panel in the morning. With IL 6.2 A, I0 8e-11 A, Rs 0.45 ohm, Rsh 700 ohm and nNsVth 1.65 V, what voltage sits at the terminals? Cheers, Pia",
     "energy_single_diode_voltage", {"I": 2, "IL": 6.2, "I0": 8e-11, "Rs": 0.45, "Rsh": 700, "nNsVth": 1.65}, "V"),

    # ---- single line-to-ground fault
    ("textbook", "A bolted single line-to-ground fault occurs on phase a at a bus where X1 = 0.25 pu, X2 = 0.25 pu and X0 = 0.35 pu. The prefault voltage is 1.0 pu. Find the fault current.",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.35, "Vf": 1.0}, "Ia"),
    ("phone", "SLG fault x1 .1 x2 .1 x0 .05 pu, Zf=j0.1. |Vb| during fault?",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.05, "Xf": 0.1}, "Vb"),
    ("given_find", "Given: X1 = 0.2 pu; X2 = 0.22 pu; X0 = 0.6 pu; fault resistance 0.1 pu; Vf = 1.0 pu; single line-to-ground fault. Find: zero-sequence current |I0|.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.22, "X0": 0.6, "Rf": 0.1, "Vf": 1.0}, "I0"),
    ("email", "Hi Arne, earth fault on one phase at the 132 kV bus: X1 0.08, X2 0.08, X0 0.15 pu, prefault voltage 1.05 pu, solid fault. What's the fault current in pu? Thanks, Lucia",
     "energy_slg_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.15, "Vf": 1.05}, "Ia"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, find the solar declination on 21 June (n = 172).",
     "energy_solar_declination", {"n": 172, "method": "cooper"}, "declination_deg"),
    ("phone", "declination in rad day 80, spencer",
     "energy_solar_declination", {"n": 80, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 355; Spencer Fourier series. Find: solar declination δ in degrees.",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Kurt, what's the sun's declination on 10 February (day 41)? It's for the shading diagram. Thanks, Vera",
     "energy_solar_declination", {"n": 41}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle at latitude 40° N, longitude 105° W at 13:00 local standard time (UTC-7) on day 172.",
     "energy_solar_position", {"latitude": 40, "longitude": -105, "n": 172, "clock": 13, "utc_offset": -7}, "elevation_deg"),
    ("phone", "sun azimuth? 52.5N 13.4E, 15:30 CET (utc+1), doy 100",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 100, "clock": 15.5, "utc_offset": 1}, "azimuth_deg"),
    ("given_find", "Given: latitude 33.9° S; longitude 18.4° E; n = 15; local standard time 10:15; UTC+2. Find: solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 15, "clock": 10.25, "utc_offset": 2}, "zenith_deg"),
    ("email", "Hi Noah, for the Houston install (29.76 N, 95.37 W, standard time UTC-6) on 17 September, day 260, at 11:45 am standard time: what's the hour angle of the sun? Thanks, Grace",
     "energy_solar_position", {"latitude": 29.76, "longitude": -95.37, "n": 260, "clock": 11.75, "utc_offset": -6}, "hour_angle_deg"),

    # ---- solar time and hour angle
    ("textbook", "Determine the hour angle at 14:30 local standard time on day 172 at a longitude of 75° W in a time zone of UTC-5.",
     "energy_solar_time_hour_angle", {"n": 172, "clock": 14.5, "longitude": -75, "utc_offset": -5}, "hour_angle_deg"),
    ("phone", "apparent solar time? 10:00 std time, long 2.35E, utc+1, day 45",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 10, "longitude": 2.35, "utc_offset": 1}, "solar_time_h"),
    ("given_find", "Given: n = 300; clock time 09:20 (standard); longitude 77.2° E; time zone UTC+5.5. Find: hour angle ω.",
     "energy_solar_time_hour_angle", {"n": 300, "clock": 9 + 20 / 60, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("email", "Hi Elsa, for the Sydney logger (151.2 E, UTC+10), day 120 at 12:00 local standard time: what equation-of-time correction in minutes goes into the solar time? Thanks, Milo",
     "energy_solar_time_hour_angle", {"n": 120, "clock": 12, "longitude": 151.2, "utc_offset": 10}, "eot_min"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 100 cells, each at 0.7 V, carries 200 A. Find the electrical power of the stack.",
     "energy_stack_electrical_power", {"I": 200, "N": 100, "V_cell": 0.7}, "P"),
    ("phone", "stack voltage? 120 cells @ 0.68V, 250A",
     "energy_stack_electrical_power", {"I": 250, "N": 120, "V_cell": 0.68}, "V_stack"),
    ("given_find", "Given: I = 1.2 kA; N = 80 cells; V_cell = 1.9 V. Find: stack power in kW.",
     "energy_stack_electrical_power", {"I": 1200, "N": 80, "V_cell": 1.9}, "P_kW"),
    ("email", "Hi Duc, the 45-cell stack averages 0.72 V per cell at 90 A. What electrical power is that? Just filling the test log. Cheers, Mara",
     "energy_stack_electrical_power", {"I": 90, "N": 45, "V_cell": 0.72}, "P"),

    # ---- sun angles
    ("textbook", "At latitude 40° N, with a solar declination of 23.45° and an hour angle of 30°, find the solar elevation angle.",
     "energy_sun_angles", {"latitude": 40, "declination": 23.45, "hour_angle": 30}, "elevation_deg"),
    ("phone", "zenith angle? lat 51.5, dec -10, hour angle -45",
     "energy_sun_angles", {"latitude": 51.5, "declination": -10, "hour_angle": -45}, "zenith_deg"),
    ("given_find", "Given: φ = -25°; δ = -20°; ω = 15°. Find: solar azimuth measured clockwise from north.",
     "energy_sun_angles", {"latitude": -25, "declination": -20, "hour_angle": 15}, "azimuth_deg"),
    ("email", "Hi Oda, at our 60° N site with the declination at 5°, two hours before solar noon (hour angle -30°), how high is the sun above the horizon? Thanks, Leif",
     "energy_sun_angles", {"latitude": 60, "declination": 5, "hour_angle": -30}, "elevation_deg"),

    # ---- sunrise and sunset
    ("textbook", "Find the length of the day in London (latitude 51.5° N, longitude 0°, UTC+0) on 21 June (day 172).",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": 0, "n": 172, "utc_offset": 0}, "day_length_h"),
    ("phone", "sunrise time madrid 40.4N 3.7W day 355 utc+1?",
     "energy_sunrise_sunset", {"latitude": 40.4, "longitude": -3.7, "n": 355, "utc_offset": 1}, "sunrise_h"),
    ("given_find", "Given: latitude 35.7° N; longitude 139.7° E; n = 80; time zone UTC+9. Find: clock time of solar noon.",
     "energy_sunrise_sunset", {"latitude": 35.7, "longitude": 139.7, "n": 80, "utc_offset": 9}, "solar_noon_h"),
    ("email", "Hi Thandi, what time does the sun set in Cape Town (33.9 S, 18.4 E, UTC+2) on day 172? Planning the evening shift for the install crew. Cheers, Pieter",
     "energy_sunrise_sunset", {"latitude": -33.9, "longitude": 18.4, "n": 172, "utc_offset": 2}, "sunset_h"),

    # ---- symmetrical fault
    ("textbook", "Generators at buses 1 and 2 have reactances of 0.2 pu and 0.15 pu to the reference node, and lines connect buses 1-2 (0.1 pu) and 2-3 (0.25 pu). A bolted three-phase fault occurs at bus 3 with a prefault voltage of 1.0 pu. Using the bus impedance matrix, find the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-2 0.15, 1-2 0.1, 2-3 0.25", "fault_bus": 3, "Vf": 1.0}, "If"),
    ("phone", "3ph fault at bus 2, network 0-1 .1, 1-2 .2, 0-2 .3 pu; base 100MVA 11kV. If in amps?",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 0-2 0.3", "fault_bus": 2, "S_base": 100e6, "V_base": 11e3}, "If_A"),
    ("given_find", "Given: branches 0-1 j0.25, 0-3 j0.4, 1-2 j0.15, 2-3 j0.2, 1-3 j0.3 pu; three-phase fault at bus 2 through Xf = 0.05 pu. Find: Thevenin reactance at bus 2.",
     "energy_symmetrical_fault", {"network": "0-1 0.25, 0-3 0.4, 1-2 0.15, 2-3 0.2, 1-3 0.3", "fault_bus": 2, "Xf": 0.05}, "X_th"),
    ("email", "Hi Lior, bolted three-phase fault at bus 1, network (pu) 0-1 0.3, 1-2 0.2, 0-2 0.25, prefault 1.05 pu. What voltage is left at bus 2 during the fault? Cheers, Anya",
     "energy_symmetrical_fault", {"network": "0-1 0.3, 1-2 0.2, 0-2 0.25", "fault_bus": 1, "Vf": 1.05}, "V", 1),

    # ---- synchronous generator
    ("textbook", "A 480 V, Y-connected synchronous generator has a synchronous reactance of 1.0 Ω and an armature resistance of 0.015 Ω per phase. It supplies 60 A at 0.8 power factor lagging. Find the internal generated voltage (line value).",
     "energy_synchronous_generator", {"VL": 480, "IL": 60, "pf": 0.8, "Xs": 1.0, "Ra": 0.015, "pf_type": "lagging"}, "E_line"),
    ("phone", "syn gen 11kV star, Xs 2.5 ohm, 400A pf .9 leading. power angle?",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 400, "pf": 0.9, "Xs": 2.5, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: VL = 6.6 kV (star); IL = 200 A; pf = 0.85 lagging; Xs = 12 Ω; Ra = 0.5 Ω per phase. Find: voltage regulation.",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 200, "pf": 0.85, "Xs": 12, "Ra": 0.5, "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hi Rhys, the 13.8 kV machine is delivering 1.2 kA at unity power factor; synchronous reactance 1.8 ohm per phase, armature resistance negligible. What's the EMF per phase? Thanks, Imogen",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 1200, "pf": 1.0, "Xs": 1.8, "Ra": 0}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Find the synchronous speed of a four-pole AC machine connected to a 50 Hz supply.",
     "energy_synchronous_speed", {"f": 50, "poles": 4}, "n_sync_rpm"),
    ("phone", "6 pole 60Hz motor running 1150 rpm, slip?",
     "energy_synchronous_speed", {"f": 60, "poles": 6, "n_r": 1150 * 2 * math.pi / 60}, "slip"),
    ("given_find", "Given: f = 50 Hz; 8 poles; slip 4%. Find: rotor speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "s": 0.04}, "n_rotor_rpm"),
    ("email", "Hi Jude, the 2-pole 60 Hz motor is running at 2.5 % slip. What frequency are the rotor currents at? Trying to read the spectrum plot. Thanks, Ayla",
     "energy_synchronous_speed", {"f": 60, "poles": 2, "s": 0.025}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 50 A from a 400 V three-phase supply at 0.8 power factor lagging. Find the total real power.",
     "energy_three_phase_power", {"VL": 400, "IL": 50, "pf": 0.8, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone", "3ph delta load 415V 32A pf .85 lag, kvar?",
     "energy_three_phase_power", {"VL": 415, "IL": 32, "pf": 0.85, "connection": "delta", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: V_L = 11 kV; I_L = 120 A; pf = 0.92 leading; delta-connected load. Find: current in each phase of the load.",
     "energy_three_phase_power", {"VL": 11e3, "IL": 120, "pf": 0.92, "connection": "delta", "pf_type": "leading"}, "I_phase"),
    ("email", "Hi Vik, the wye-connected heater bank is on 480 V line, drawing 75 A at unity power factor. What voltage does each element see? Thanks, Cass",
     "energy_three_phase_power", {"VL": 480, "IL": 75, "pf": 1.0, "connection": "star"}, "V_phase"),

    # ---- transformer loading
    ("textbook", "A 630 kVA, 20/0.4 kV distribution transformer has uk = 6%, ukr = 1.2%, no-load loss 1.5 kW and no-load current 0.3%. It supplies 400 kW and 150 kvar on the LV side with rated voltage applied. Find the LV voltage under load.",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.012, "P0": 1.5e3, "i0": 0.003, "P": 400e3, "Q": 150e3}, "V_lv_actual"),
    ("phone", "trafo 1MVA 11/0.415kV uk 5% ukr 1% P0 1.7kW i0 .5%, load 700kW 300kvar. loading %?",
     "energy_transformer_loading", {"sn": 1e6, "V_hv": 11e3, "V_lv": 415, "vk": 0.05, "vkr": 0.01, "P0": 1.7e3, "i0": 0.005, "P": 700e3, "Q": 300e3}, "loading_pct"),
    ("given_find", "Given: S_n = 250 kVA; 10 kV / 400 V; vk = 4%; vkr = 1.3%; P0 = 650 W; i0 = 1.5%; load 180 kW and 80 kvar. Find: total real losses.",
     "energy_transformer_loading", {"sn": 250e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.013, "P0": 650, "i0": 0.015, "P": 180e3, "Q": 80e3}, "P_loss"),
    ("email", "Hi Erik, the 2.5 MVA 33/11 kV unit: impedance 7 %, resistive part 0.8 %, iron loss 3 kW, magnetising current 0.4 %. With 2 MW and 1 Mvar on the 11 kV side, what efficiency is it running at? Cheers, Gemma",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 11e3, "vk": 0.07, "vkr": 0.008, "P0": 3e3, "i0": 0.004, "P": 2e6, "Q": 1e6}, "efficiency_pct"),

    # ---- transformer maximum efficiency
    ("textbook", "A 100 kVA transformer has a core loss of 500 W and a full-load copper loss of 2000 W. At 0.8 power factor, find the fraction of full load at which its efficiency is maximum.",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 500, "P_cu_fl": 2000, "pf": 0.8}, "load_fraction"),
    ("phone", "max efficiency of 50kVA xfmr? Pi 300W, Pcu 900W, pf 1",
     "energy_transformer_max_efficiency", {"S": 50e3, "P_core": 300, "P_cu_fl": 900, "pf": 1.0}, "efficiency_max_pct"),
    ("given_find", "Given: S = 500 kVA; P_core = 1.2 kW; P_cu,fl = 5.0 kW; pf = 0.85. Find: apparent power at which efficiency peaks.",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1.2e3, "P_cu_fl": 5.0e3, "pf": 0.85}, "S_at_max"),
    ("email", "Hi Quinn, the 1.5 MVA unit has 2.1 kW no-load loss and 13.5 kW load loss at rating. At 0.9 pf, what's its full-load efficiency? For the tender comparison. Thanks, Beth",
     "energy_transformer_max_efficiency", {"S": 1.5e6, "P_core": 2.1e3, "P_cu_fl": 13.5e3, "pf": 0.9}, "efficiency_full_load_pct"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V single-phase transformer has Req = 1.5 Ω, Xeq = 4 Ω, Rc = 50 kΩ and Xm = 10 kΩ, all referred to the primary. Find the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.5, "Xeq": 4, "Rc": 50e3, "Xm": 10e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "xfmr 20kVA 8000/240V, Req 32 Xeq 45 ohm, Rc 160k Xm 20k, 75% load pf .9 lead. efficiency?",
     "energy_transformer_performance", {"S": 20e3, "V1": 8000, "V2": 240, "Req": 32, "Xeq": 45, "Rc": 160e3, "Xm": 20e3, "load": 0.75, "pf": 0.9, "pf_type": "leading"}, "efficiency_pct"),
    ("given_find", "Given: 100 kVA, 11,000/415 V; R_eq = 12 Ω; X_eq = 40 Ω; R_c = 250 kΩ; X_m = 60 kΩ (HV side); half load at unity power factor. Find: copper loss.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11e3, "V2": 415, "Req": 12, "Xeq": 40, "Rc": 250e3, "Xm": 60e3, "load": 0.5, "pf": 1.0}, "P_cu"),
    ("email", "Hi Dario, 25 kVA 4160/240 V transformer, Req 8.5 ohm, Xeq 20 ohm, Rc 120 kohm, Xm 30 kohm, all on the HV side. At 110 % load and 0.85 pf lagging, what primary voltage do we need to hold 240 V on the secondary? Thanks, Selma",
     "energy_transformer_performance", {"S": 25e3, "V1": 4160, "V2": 240, "Req": 8.5, "Xeq": 20, "Rc": 120e3, "Xm": 30e3, "load": 1.1, "pf": 0.85, "pf_type": "lagging"}, "V1_required"),

    # ---- transformer tests
    ("textbook", "Open-circuit and short-circuit tests on a transformer give: open-circuit 240 V, 4.8 A, 400 W; short-circuit 120 V, 20 A, 900 W. Find the equivalent leakage reactance.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 4.8, "Poc": 400, "Vsc": 120, "Isc": 20, "Psc": 900}, "Xeq"),
    ("phone", "oc test 400V 2.1A 150W, sc test 25V 15A 220W. Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2.1, "Poc": 150, "Vsc": 25, "Isc": 15, "Psc": 220}, "Rc"),
    ("given_find", "Given: open-circuit test 230 V, 0.45 A, 70 W; short-circuit test 13.2 V, 8.7 A, 95 W. Find: magnetizing reactance.",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.45, "Poc": 70, "Vsc": 13.2, "Isc": 8.7, "Psc": 95}, "Xm"),
    ("email", "Hi Milan, test report is in: short-circuit on the 11 kV side 550 V, 9.1 A, 2.8 kW; open-circuit on the LV side 415 V, 3.5 A, 900 W. What equivalent series resistance does that give? Cheers, Freya",
     "energy_transformer_tests", {"Voc": 415, "Ioc": 3.5, "Poc": 900, "Vsc": 550, "Isc": 9.1, "Psc": 2.8e3}, "Req"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a load of 10 MW and 5 Mvar through a line with R = 3 Ω and X = 12 Ω per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 3, "X": 12, "P": 10e6, "Q": 5e6}, "Vr"),
    ("phone", "2 bus: Vs 11kV, R .8 X 1.6 ohm, load 3MW + 1.5Mvar. % volt drop?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.8, "X": 1.6, "P": 3e6, "Q": 1.5e6}, "voltage_drop_pct"),
    ("given_find", "Given: Vs = 132 kV; R = 6 Ω; X = 30 Ω per phase; load 80 MW and -10 Mvar (capacitive). Find: line current.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 6, "X": 30, "P": 80e6, "Q": -10e6}, "I"),
    ("email", "Hi Paolo, the 66 kV feeder (R 4.5 ohm, X 14 ohm per phase) is serving 25 MW at 8 Mvar from a stiff source. What's the real power loss on the line? Thanks, Hye-jin",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 4.5, "X": 14, "P": 25e6, "Q": 8e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A turbine's power curve is 0 kW at 3 m/s, 150 kW at 5 m/s, 800 kW at 8 m/s, 2000 kW at 12 m/s and 2000 kW at 25 m/s. At a site with Weibull shape factor k = 2 and scale factor c = 7 m/s, find the annual energy production in MWh.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2, "c": 7}, "AEP_MWh"),
    ("phone", "capacity factor? weibull k 2.2 c 8.5, curve 3,6,9,12,25 m/s -> 0,300,1200,2500,2500 kW",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1200, 2500, 2500], "k": 2.2, "c": 8.5}, "capacity_factor"),
    ("given_find", "Given: curve v = [4, 7, 10, 13, 25] m/s, P = [0, 400, 1500, 3000, 3000] kW; k = 1.8; c = 7.8 m/s; period 4380 h. Find: energy produced over the period in MWh.",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 400, 1500, 3000, 3000], "k": 1.8, "c": 7.8, "hours": 4380}, "AEP_MWh"),
    ("email", "Hi Lev, for the hill site (Weibull k = 2.0, c = 6.5 m/s) with the turbine curve 3 m/s 0 kW, 6 m/s 250 kW, 9 m/s 900 kW, 12 m/s 1500 kW, 20 m/s 1500 kW: what mean output in kW should we expect? Thanks, Orla",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 250, 900, 1500, 1500], "k": 2.0, "c": 6.5}, "mean_power_kW"),

    # ---- Weibull wind statistics
    ("textbook", "Wind speeds at a site follow a Weibull distribution with k = 2 and c = 8 m/s. Taking the air density as 1.225 kg/m^3, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 8, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 2.4 c 9.2 m/s rho 1.2, mean speed?",
     "energy_weibull_wind", {"k": 2.4, "c": 9.2, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 1.8; c = 6.5 m/s; ρ = 1.18 kg/m³. Find: most probable wind speed.",
     "energy_weibull_wind", {"k": 1.8, "c": 6.5, "rho": 1.18}, "v_most_probable"),
    ("email", "Hi Tuva, with k 2.1, c 7.4 m/s and rho 1.21 kg/m3, which wind speed carries the most energy? Want to pick the rated speed sensibly. Thanks, Anders",
     "energy_weibull_wind", {"k": 2.1, "c": 7.4, "rho": 1.21}, "v_max_energy"),

    # ---- power in the wind
    ("textbook", "A wind turbine with a rotor diameter of 80 m operates in a 10 m/s wind. Taking the air density as 1.225 kg/m^3, find the power in the wind passing through the swept area.",
     "energy_wind_power", {"rho": 1.225, "D": 80, "v": 10}, "P_wind"),
    ("phone", "P at cp .42, 126m rotor, 11.5 m/s, rho 1.22, in MW?",
     "energy_wind_power", {"rho": 1.22, "D": 126, "v": 11.5, "cp": 0.42}, "P"),
    ("given_find", "Given: rotor diameter D = 15 m; wind speed 20 km/h; air density 1.2 kg/m³. Find: wind power density in W/m².",
     "energy_wind_power", {"rho": 1.2, "D": 15, "v": 20 / 3.6}, "power_density"),
    ("email", "Hi Cy, for the 112 m rotor at 25 mph with air at 1.23 kg/m3, what's the most any rotor could extract (Betz limit)? The vendor's brochure number looks high to me. Cheers, Drew",
     "energy_wind_power", {"rho": 1.23, "D": 112, "v": 25 * MPH}, "P_betz"),

    # ---- wind shear (log)
    ("textbook", "The wind speed measured at 10 m is 5 m/s over terrain with a roughness length of 0.1 m. Using the logarithmic wind profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 5, "h1": 10, "h2": 80, "z0": 0.1}, "v2"),
    ("phone", "log law: 6.2m/s @ 30m -> 120m, z0 .03?",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 30, "h2": 120, "z0": 0.03}, "v2"),
    ("given_find", "Given: v = 4.5 m/s at 20 m; hub height 100 m; z0 = 0.5 m; surrounding obstacle height 10 m (log profile with displacement). Find: wind speed at the hub.",
     "energy_wind_shear_log", {"v1": 4.5, "h1": 20, "h2": 100, "z0": 0.5, "d": 10}, "v2"),
    ("email", "Hi Jan, the anemometer at 33 ft reads 12 mph over open grassland (roughness length 0.05 m). Using the log law, what would we get at a 262 ft hub, in m/s? Thanks, Rui",
     "energy_wind_shear_log", {"v1": 12 * MPH, "h1": 33 * FT, "h2": 262 * FT, "z0": 0.05}, "v2"),

    # ---- wind shear (power law)
    ("textbook", "Using the one-seventh power law, extrapolate a wind speed of 5 m/s measured at 10 m to a hub height of 80 m.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 80, "alpha": 1 / 7}, "v2"),
    ("phone", "power law α .2, 7 m/s @ 50m -> 140m?",
     "energy_wind_shear_power_law", {"v1": 7, "h1": 50, "h2": 140, "alpha": 0.2}, "v2"),
    ("given_find", "Given: v1 = 6 m/s at 40 m; target height 0.1 km; shear exponent 0.14. Find: v2.",
     "energy_wind_shear_power_law", {"v1": 6, "h1": 40, "h2": 100, "alpha": 0.14}, "v2"),
    ("email", "Hi Mads, the 60 m mast averages 7.8 m/s. Can you extrapolate that to the 150 m hub with the default shear exponent? Thanks, Siri",
     "energy_wind_shear_power_law", {"v1": 7.8, "h1": 60, "h2": 150}, "v2"),
]

REFUSED = [
    # ---- textbook (15)
    ("textbook", "A wind turbine has a rotor diameter of 60 m and operates in a steady 9 m/s wind. Find the power available in the wind through its swept area.", "missing: air density"),
    ("textbook", "A 400 V, 50 Hz, four-pole, star-connected induction motor has R1 = 0.5 Ω, X1 = 1.0 Ω, R2 = 0.4 Ω and X2 = 1.0 Ω per phase. At a slip of 4% find the induced torque.", "missing: magnetizing reactance"),
    ("textbook", "An ideal rotor of 70 m diameter operates in a 9 m/s wind with air density 1.225 kg/m^3. Using actuator-disc theory with an axial induction factor of 0.6, find the power coefficient.", "impossible: induction factor outside 0 <= a < 0.5"),
    ("textbook", "Find the solar elevation at latitude 95° N, longitude 10° E at 12:00 local standard time (UTC+1) on day 172.", "impossible: latitude beyond 90 degrees"),
    ("textbook", "A 125 L tank holds methane at 250 bar and 15 °C. Using real-gas properties, find the mass of gas stored.", "different gas: the tank model is for hydrogen only"),
    ("textbook", "Open-circuit and short-circuit tests on a transformer give: open-circuit 240 V, 2 A, 600 W; short-circuit 48 V, 20 A, 600 W. Find the equivalent leakage reactance.", "contradictory: open-circuit power exceeds V times I"),
    ("textbook", "A salient-pole synchronous generator with Xd = 1.0 pu and Xq = 0.6 pu supplies rated current at 0.8 pf lagging and 1.0 pu terminal voltage. Find the internal EMF using the two-reaction method.", "method not offered: only cylindrical-rotor (no saliency) model"),
    ("textbook", "Using the Ineichen clear-sky model, compute the clear-sky GHI for an apparent solar zenith angle of 95°, Linke turbidity 3, altitude 300 m, day 172.", "impossible: sun below the horizon (zenith >= 90)"),
    ("textbook", "A 33 kV short line with R = 5 Ω and X = 20 Ω per phase supplies 10 MW at a power factor of 1.3 lagging. Find the sending-end voltage.", "impossible: power factor greater than 1"),
    ("textbook", "Two units with costs C1 = 100 + 8P + 0.01P^2 (50-200 MW) and C2 = 150 + 7.5P + 0.015P^2 (40-150 MW) must meet a demand of 500 MW. Find the optimal dispatch.", "infeasible: demand exceeds the sum of maximum outputs"),
    ("textbook", "A three-bladed rotor of 80 m diameter turns at 15 rpm in a 10 m/s wind. Find the tip-speed ratio and the optimum number of blades.", "capability absent: tip-speed ratio / blade design"),
    ("textbook", "Hydrogen at 20 bar and 300 K is compressed to 700 bar in four stages with intercooling back to 300 K between stages. Find the total compression work per kilogram.", "method not offered: only single-stage compression"),
    ("textbook", "A PEM electrolyser stack of 100 cells operates at 1000 A with a cell voltage of 0.8 V. Find the hydrogen production rate.", "impossible: cell voltage below the 1.23 V reversible voltage"),
    ("textbook", "A direct methanol fuel cell stack of 40 cells runs at 0.45 V per cell and 60 A. Find the methanol consumption rate in kg/s.", "different fuel: the stack model is hydrogen/oxygen only"),
    ("textbook", "A 400 kV line has three-conductor bundles with 18 mm conductor radius. Estimate the fair-weather corona loss per kilometre using Peek's formula.", "capability absent: corona loss"),

    # ---- phone (15)
    ("phone", "cell temp noct 45C @ 800W/m2?", "missing: ambient air temperature"),
    ("phone", "sync speed 5 pole 50Hz?", "impossible: odd number of poles"),
    ("phone", "weibull power density k 0.7 c 7 rho 1.2", "out of range: Weibull k must be above 1"),
    ("phone", "battery pack 48V 10kWh how many cells?", "missing: cell voltage and capacity"),
    ("phone", "air mass @ zenith 100deg?", "impossible: sun below the horizon"),
    ("phone", "ashrae iam aoi 30 b0 1.5", "out of range: b0 must be between 0 and 1"),
    ("phone", "peak short circuit current ip (kappa) for 3ph fault, net 0-1 .2 1-2 .1, X/R 14?", "capability absent: peak (asymmetrical) fault current"),
    ("phone", "lcoe 5MW wind farm capex 6M opex 150k/yr cf 35%?", "capability absent: levelised cost of energy"),
    ("phone", "dlg fault x1 .2 x2 .2, Ib?", "missing: zero-sequence reactance"),
    ("phone", "sapm cell temp 900 W/m2 25C wind 2 m/s?", "missing: module mounting/construction (required choice)"),
    ("phone", "perez poa tilt 30 az 180 zen 40 saz 170 dni 800 ghi 500 dhi 700 alb .2 doy 150", "contradictory: DHI larger than GHI"),
    ("phone", "h2 tank 100L 700bar how many kg?", "missing: gas temperature"),
    ("phone", "declination day 400?", "impossible: day of year beyond 366"),
    ("phone", "peukert runtime at 8A? only test: 10A for 5h", "missing: at least two tests at different currents"),
    ("phone", "power law shear α=1.5, 6 m/s @10m -> 80m", "out of range: shear exponent must be between 0 and 1"),

    # ---- given_find (15)
    ("given_find", "Given: H = 5 s; Pm = 0.8 pu; Pmax pre-fault 2.0 pu, during fault 0, post-fault 1.6 pu; fault cleared at 0.1 s; f = 50 Hz. Find: rotor angle at t = 0.3 s by step-by-step solution of the swing equation.", "capability absent: time-domain swing-curve solution"),
    ("given_find", "Given: lines 1-2 (0.02, 0.06, 0.03), 1-3 (0.08, 0.24, 0.025), 2-3 (0.06, 0.18, 0.02) pu; loads bus 2 0.5+j0.2, bus 3 0.4+j0.15 pu; acceleration factor 1.6. Find: bus voltages after the third Gauss-Seidel iteration.", "method not offered: Gauss-Seidel iterations"),
    ("given_find", "Given: 400 V, 50 Hz, 4-pole, star; R1 = 0.3 Ω, X1 = 0.8 Ω, R2 = 0.25 Ω, X2 = 0.8 Ω, Xm = 30 Ω; slip s = -0.03 (driven above synchronous speed). Find: torque.", "out of range: generating slip, model needs 0 < s <= 1"),
    ("given_find", "Given: S = 100 kVA; P_core = 500 W; P_cu,fl = 2000 W; pf = 1.2. Find: maximum efficiency.", "impossible: power factor greater than 1"),
    ("given_find", "Given: zenith 30°; Linke turbidity 12; altitude 100 m; n = 172. Find: clear-sky GHI (Ineichen).", "out of range: Linke turbidity above 10"),
    ("given_find", "Given: array rating 10 kW; NOCT 45 °C; γ = -0.4 %/K; POA 800 W/m². Find: DC output.", "missing: ambient air temperature"),
    ("given_find", "Given: initial SOC 0.9; capacity 50 Ah; step currents [10, 20, -5] A. Find: final SOC by coulomb counting.", "missing: length of each time step"),
    ("given_find", "Given: vanadium redox flow battery, 20 m³ of electrolyte per tank, 1.6 M vanadium, SOC window 20-80 %. Find: usable energy in kWh.", "capability absent: flow battery energy"),
    ("given_find", "Given: wind 8 m/s at 10 m; target 100 m; z0 = 0.05 m; Monin-Obukhov length L = -50 m (unstable). Find: hub wind speed with stability correction.", "method not offered: only neutral log profile"),
    ("given_find", "Given: heliostat field of 600 mirrors of 120 m² each; DNI 850 W/m²; optical efficiency 0.6. Find: thermal power on the central receiver.", "capability absent: concentrating solar thermal"),
    ("given_find", "Given: T1 630 kVA, 20/0.4 kV, uk 6%; T2 630 kVA, 20/0.41 kV, uk 6%; in parallel at no load. Find: circulating current.", "capability absent: unequal-ratio circulating current"),
    ("given_find", "Given: units C1 = 500 + 5.3P + 0.004P^2, C2 = 400 + 5.5P + 0.006P^2; demand 700 MW; loss coefficients B11 = 0.0003, B22 = 0.0009 /MW. Find: optimal dispatch including transmission losses.", "method not offered: dispatch with B-coefficient losses"),
    ("given_find", "Given: lines 1-2 x = 0.1 pu and 3-4 x = 0.2 pu; injections P2 = 0.5, P3 = 0.4, P4 = -0.9 pu; bus 1 slack. Find: slack injection by DC power flow.", "contradictory: network not connected (buses 3-4 islanded)"),
    ("given_find", "Given: electrolyser stack of 50 cells at 1.8 V per cell, Faradaic efficiency 98 %. Find: hydrogen production in kg/h.", "missing: stack current"),
    ("given_find", "Given: IL = 9 A; I0 = 1e-10 A; Rs = 0.3 Ω; Rsh = -100 Ω; nNsVth = 1.9 V. Find: maximum power.", "impossible: negative shunt resistance"),

    # ---- email (15)
    ("email", "Hi Kris, could you work out the wake losses for the offshore layout, 60 turbines in a 7D x 9D grid, prevailing westerly? Need a percentage for the bank. Thanks, Hal", "capability absent: wind-farm wake losses"),
    ("email", "Hi Zara, what cable cross-section do we need for the 400 V, 250 A feeder running 120 m if the voltage drop must stay under 3 %? Copper, XLPE. Cheers, Tim", "capability absent: cable sizing"),
    ("email", "Hi Ron, the air-source heat pump gives 8 kW of heat at 2 °C outside and 45 °C flow. What COP should we expect? Regards, Beatriz", "capability absent: heat-pump COP"),
    ("email", "Hi Ines, for the storage study: a 50 m³ tank of ammonia at 10 bar and 20 °C. How many kg is that using real-gas properties? Thanks, Aled", "different fluid: the tank model is for hydrogen"),
    ("email", "Hi Ola, single line-to-ground fault at the 66 kV bus: X1 0.1 pu and X2 0.1 pu, we don't have the zero-sequence data yet. What fault current should I set the relay for? Thanks, Emil", "missing: zero-sequence reactance"),
    ("email", "Hi Sina, for the Svalbard station (78.2 N, 15.6 E, UTC+1) what time is sunrise on 21 June, day 172? Thanks, Magnus", "impossible: polar day, the sun does not set"),
    ("email", "Hi Tor, the tie has 132 kV at both ends and 80 ohm per phase reactance; we'd like to push 400 MW across it. What power angle does that need? Cheers, Lena", "impossible: power above the steady-state limit V1 V2/X"),
    ("email", "Hi Bo, 1RC model for the cell: OCV 3.7 V, R0 12 mOhm, R1 8 mOhm, 30 A discharge for 45 s. What's the terminal voltage at the end? I lost the capacitance value from the fit. Thanks, Una", "missing: polarization capacitance C1"),
    ("email", "Hi Ari, the inverter datasheet says 5 kW DC rating and nominal efficiency 1.2, and we're feeding it 3 kW DC. What AC output does PVWatts give? Thanks, Dee", "impossible: efficiency above 1"),
    ("email", "Hi Jules, for the rover team: what clear-sky GHI would a panel get on Mars with the sun at a zenith of 30°, using Haurwitz? Cheers, Noa", "different planet: Earth clear-sky model only"),
    ("email", "Hi Pat, can you run the numbers on the turbine thing we talked about at lunch and let me know if it's worth it? Ta, Chris", "too vague"),
    ("email", "Hi Kai, stability check: Pm 1.5 pu, pre-fault limit 2.0 pu, 0 during the fault, post-fault limit only 1.2 pu. What's the critical clearing angle? Thanks, Rosa", "contradictory: Pm exceeds post-fault transfer limit, no stable post-fault point"),
    ("email", "Hi Nils, for the 132 kV underground XLPE cable (single-core, 1000 mm² Cu, trefoil, sheath bonded both ends), what's the series inductance per km including sheath currents? Thanks, Ayo", "different technology: overhead-line model only"),
    ("email", "Hi Bea, site Weibull is k = 2.1 and c = 7.2 m/s. What annual energy will the new turbine produce? I'll send the power curve once the vendor replies. Thanks, Moe", "missing: power curve"),
    ("email", "Hi Gert, run-of-river scheme: 40 m net head, 12 m³/s design flow, Francis turbine at 90 %. What's the electrical output? Cheers, Ilse", "capability absent: hydropower"),
]
