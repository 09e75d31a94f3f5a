"""Blind reader question set 44 for the energy-systems calculator.

Written from the capability records in model.json only (names, methods,
assumptions, inputs with meanings/kinds/choices/defaults, outputs).

Register meanings:
  textbook   -- a worked-problem statement as in a course book or exam.
  phone      -- typed fast on a phone: clipped, abbreviations, symbols.
  given_find -- "Given: ...; ... Find: ..." style.
  email      -- a message to a colleague, with greeting/context/sign-off.
Inputs are stored in the input's own SI unit after converting what the
question states (kW -> W, kV -> V, bar -> Pa, Ah -> C, kWh -> J, degC -> K
for temperature-kind inputs, rpm -> rad/s for angular speeds, percentages
as fractions); angles whose meaning says degrees stay in degrees.
"""
import math

RPM = 2 * math.pi / 60
FT = 0.3048
MPH = 0.44704

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "An ideal rotor of 80 m diameter operates in a 9 m/s stream of air (density 1.225 kg/m^3) with an axial induction factor of 0.25. Using one-dimensional momentum theory, determine the thrust coefficient of the disc.",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.225, "D": 80, "v": 9}, "Ct"),
    ("phone", "actuator disc a=.3 D 60m v 11m/s rho 1.2 -> far wake speed?",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.2, "D": 60, "v": 11}, "v_wake"),
    ("given_find", "Given: axial induction factor a = 0.2; air density 1.18 kg/m^3; rotor diameter 100 m; free-stream speed 8 m/s. Find: the power extracted by the actuator disc.",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.18, "D": 100, "v": 8}, "P"),
    ("email", "Hi Jo, for the tower-loads memo I need the axial thrust force on the rotor from plain momentum theory: 126 m rotor, 10.5 m/s upstream, a = 1/3, air at 1.225 kg/m3. Numbers in N are fine. Thanks, Priya",
     "energy_actuator_disc", {"a": 1 / 3, "rho": 1.225, "D": 126, "v": 10.5}, "T"),

    # ---- air mass
    ("textbook", "Calculate the relative optical air mass for a solar zenith angle of 48.2 degrees using the Kasten and Young (1989) formula.",
     "energy_air_mass", {"zenith": 48.2, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "absolute airmass? zenith 70deg, site pressure 850 hPa",
     "energy_air_mass", {"zenith": 70, "pressure": 85000}, "AM_absolute"),
    ("given_find", "Given: sun zenith angle 60 deg; the simple plane-parallel (1/cos z) air-mass model. Find: relative air mass AM.",
     "energy_air_mass", {"zenith": 60, "model": "simple"}, "AM_relative"),
    ("email", "Hi Marco, our station sits at about 1600 m and the barometer reads 83.5 kPa. What's the absolute air mass with the sun at a zenith of 55 deg, using the Gueymard 2003 formula? Thanks, Elsa",
     "energy_air_mass", {"zenith": 55, "pressure": 83500, "model": "gueymard2003"}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector tilted at 35 degrees faces due south (surface azimuth 180 degrees). The sun is at a zenith angle of 50 degrees and an azimuth of 210 degrees. Find the angle of incidence of beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 210}, "aoi_deg"),
    ("phone", "cos(aoi)? panel tilt 20 az 160, sun zen 30 az 200",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 160, "zenith": 30, "azimuth": 200}, "cos_aoi"),
    ("given_find", "Given: surface slope 45 deg; surface azimuth 90 deg (east-facing); solar zenith 60 deg; solar azimuth 100 deg. Find: angle of incidence theta.",
     "energy_angle_of_incidence", {"tilt": 45, "surface_azimuth": 90, "zenith": 60, "azimuth": 100}, "aoi_deg"),
    ("email", "Hey, the roof array is only 10 deg tilt and faces SW (225 deg from north). At the 3 pm snapshot the sun was at zenith 42 deg, azimuth 235 deg. What incidence angle does that give on the modules? - Dan",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 225, "zenith": 42, "azimuth": 235}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 400 V nominal, 60 kWh traction battery is to be assembled from 3.6 V, 5 Ah cylindrical cells. How many cells are needed in total?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 60 * 3.6e6, "V_cell": 3.6, "Q_cell": 5 * 3600}, "N_cells"),
    ("phone", "48V 10kWh pack from 3.2V 100Ah LFP cells, how many strings in parallel?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * 3.6e6, "V_cell": 3.2, "Q_cell": 100 * 3600}, "N_parallel"),
    ("given_find", "Given: target pack voltage 24 V; target energy 2.4 kWh; cell 3.7 V nominal, 2.5 Ah. Find: the number of cells in series.",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 2.4 * 3.6e6, "V_cell": 3.7, "Q_cell": 2.5 * 3600}, "N_series"),
    ("email", "Hi Lena, for the scooter prototype we want roughly 72 V and 3 kWh from 3.65 V / 4,800 mAh cells. Once the series and parallel counts are rounded up, what pack energy in kWh do we actually get? Thx, Omar",
     "energy_battery_pack_sizing", {"V_target": 72, "E_target": 3 * 3.6e6, "V_cell": 3.65, "Q_cell": 4.8 * 3600}, "E_pack_kWh"),

    # ---- battery one-RC discharge
    ("textbook", "A lithium-ion cell with an open-circuit voltage of 3.7 V is modelled by a series resistance of 15 milliohm and one RC branch with R1 = 10 milliohm and C1 = 2000 F. It is discharged at a constant 20 A from rest. What is the terminal voltage 30 s after the current step?",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.010, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1RC cell ocv 3.65V r0 20mohm r1 15mohm c1 3kF, 50A for 60s, energy out in Wh?",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.020, "R1": 0.015, "C1": 3000, "I": 50, "t": 60}, "E_Wh"),
    ("given_find", "Given: OCV = 4.0 V; R0 = 0.012 ohm; R1 = 0.008 ohm; C1 = 5000 F; discharge current 30 A; time 2 min. Find: the voltage across the polarization RC branch.",
     "energy_battery_rc_discharge", {"OCV": 4.0, "R0": 0.012, "R1": 0.008, "C1": 5000, "I": 30, "t": 120}, "V_rc"),
    ("email", "Hi team, the thermal sim needs the heat dissipated inside the cell during a 10 s, 100 A discharge pulse. ECM values: OCV 3.6 V, R0 2.5 mOhm, R1 1.5 mOhm, C1 8 kF. Can someone run it? Best, Ana",
     "energy_battery_rc_discharge", {"OCV": 3.6, "R0": 0.0025, "R1": 0.0015, "C1": 8000, "I": 100, "t": 10}, "heat"),

    # ---- Faiman module temperature
    ("textbook", "Using the Faiman model with its default heat-loss coefficients, estimate the module temperature at 900 W/m^2 plane-of-array irradiance, 28 degC ambient air and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": 28 + 273.15, "wind": 3}, "T_cell_C"),
    ("phone", "faiman Tmod? 1000W/m2 30C amb 1m/s u0=20 u1=5",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": 30 + 273.15, "wind": 1, "u0": 20, "u1": 5}, "T_cell_C"),
    ("given_find", "Given: G_poa = 750 W/m^2; ambient temperature 15 degC; wind speed at module height 4 m/s. Find: the Faiman module temperature in kelvin.",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": 15 + 273.15, "wind": 4}, "T_cell"),
    ("email", "Hi Pieter, monitoring shows 820 W/m2 on the plane with 22 degC air and hardly any wind (0.5 m/s). What module temperature does Faiman give if we take U0 = 29 and U1 = 0 for this insulated roof? Cheers, Anke",
     "energy_cell_temperature_faiman", {"poa": 820, "T_air": 22 + 273.15, "wind": 0.5, "u0": 29, "u1": 0}, "T_cell_C"),

    # ---- NOCT cell temperature
    ("textbook", "A module has a nominal operating cell temperature (NOCT) of 45 degC. Estimate its cell temperature at 1000 W/m^2 irradiance and 30 degC ambient.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 30 + 273.15, "noct": 45 + 273.15}, "T_cell_C"),
    ("phone", "noct 47C, 650 W/m2, ambient 12C -> cell temp in K?",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": 12 + 273.15, "noct": 47 + 273.15}, "T_cell"),
    ("given_find", "Given: NOCT = 44 degC; ambient 35 degC; plane-of-array irradiance 0.9 kW/m^2. Find: T_c.",
     "energy_cell_temperature_noct", {"poa": 900, "T_air": 35 + 273.15, "noct": 44 + 273.15}, "T_cell_C"),
    ("email", "Hi, the datasheet lists NOCT 46 degC. What cell temperature should I expect on a 5 degC winter day with 500 W/m^2 hitting the modules? Thanks, Ruth",
     "energy_cell_temperature_noct", {"poa": 500, "T_air": 5 + 273.15, "noct": 46 + 273.15}, "T_cell_C"),

    # ---- SAPM cell temperature
    ("textbook", "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, find the cell temperature when the plane-of-array irradiance is 950 W/m^2, the air is at 25 degC and the wind speed at 10 m is 2 m/s.",
     "energy_cell_temperature_sapm", {"poa": 950, "T_air": 25 + 273.15, "wind": 2, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back-of-module temp, glass/polymer open rack, 800W/m2 20C wind 3m/s",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": 20 + 273.15, "wind": 3, "mount": "open_rack_glass_polymer"}, "T_module_C"),
    ("given_find", "Given: close-mounted glass/glass array; POA irradiance 700 W/m^2; ambient 32 degC; 10-m wind speed 1.5 m/s. Find: cell temperature (SAPM).",
     "energy_cell_temperature_sapm", {"poa": 700, "T_air": 32 + 273.15, "wind": 1.5, "mount": "close_mount_glass_glass"}, "T_cell_C"),
    ("email", "Dear Ken, for the insulated-back glass/polymer BIPV facade could you check the SAPM cell temperature at 600 W/m2, 18 degC air and 1 m/s wind? Please give it in kelvin, the next model wants K. Regards, Hana",
     "energy_cell_temperature_sapm", {"poa": 600, "T_air": 18 + 273.15, "wind": 1, "mount": "insulated_back_glass_polymer"}, "T_cell"),

    # ---- Haurwitz clear sky
    ("textbook", "Estimate the clear-sky global horizontal irradiance with the Haurwitz model when the apparent solar zenith angle is 40 degrees.",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("phone", "haurwitz ghi at z=65deg?",
     "energy_clear_sky_haurwitz", {"zenith": 65}, "ghi"),
    ("given_find", "Given: apparent zenith angle 20 deg; cloudless sky. Find: global horizontal irradiance by Haurwitz.",
     "energy_clear_sky_haurwitz", {"zenith": 20}, "ghi"),
    ("email", "Hi Sofia, sanity check on the logger: what clear-sky GHI would the Haurwitz formula predict with the sun 30 degrees above the horizon (apparent)? Thanks, Leo",
     "energy_clear_sky_haurwitz", {"zenith": 60}, "ghi"),

    # ---- Ineichen clear sky
    ("textbook", "Using the Ineichen-Perez clear-sky model, compute the direct normal irradiance on day 172 for an apparent zenith angle of 25 degrees, a Linke turbidity of 3.5 and a site 1200 m above sea level.",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 3.5, "altitude": 1200, "n": 172}, "dni"),
    ("phone", "ineichen clear sky ghi, z 45 TL 4 alt 300m day 80",
     "energy_clear_sky_ineichen", {"zenith": 45, "linke_turbidity": 4, "altitude": 300, "n": 80}, "ghi"),
    ("given_find", "Given: apparent solar zenith 50 deg; Linke turbidity TL = 2.8; elevation 2 km; 15 October (day 288). Find: clear-sky diffuse horizontal irradiance.",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 2.8, "altitude": 2000, "n": 288}, "dhi"),
    ("email", "Hi Tom, for the mountain site (altitude about 1,600 m, Linke turbidity 3) with the sun at an apparent zenith of 35 deg on 1 March (day 60): what absolute air mass does the Ineichen clear-sky model work with there? Cheers, Bea",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3, "altitude": 1600, "n": 60}, "AM_absolute"),

    # ---- coulomb counting
    ("textbook", "A 50 Ah battery starts at 80 % state of charge. It is discharged at 10 A for one hour, then at 25 A for one hour, and then charged at 15 A for one hour. Using coulomb counting, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 50 * 3600, "currents": [10, 25, -15], "dt": 3600}, "SOC"),
    ("phone", "soc0 95%, 100Ah batt, I = 20,30,40 A in 30min steps, lowest soc?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 100 * 3600, "currents": [20, 30, 40], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.5; capacity 2.5 Ah; current steps 1.0, -2.0, -1.5, 0.5 A (discharge positive); each step 15 min. Find: the highest state of charge reached.",
     "energy_coulomb_counting", {"SOC0": 0.5, "Q": 2.5 * 3600, "currents": [1.0, -2.0, -1.5, 0.5], "dt": 900}, "SOC_max"),
    ("email", "Hi Raj, the logger on the 200 Ah bank recorded 12 A, 18 A, 5 A and -10 A (charging) over four 2-hour blocks, starting from 90 %. How many Ah net came out of it? Cheers, Mel",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": 200 * 3600, "currents": [12, 18, 5, -10], "dt": 7200}, "charge_out_Ah"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu to an infinite bus. The transfer limit before the fault is 2.0 pu; a three-phase fault at the generator terminals reduces it to zero, and after the fault is cleared it is 1.6 pu. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "crit clearing time? Pm 1.0pu, Pmax 2.2 pre & post, bolted fault Pmax 0, H=5s, 50Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": 5, "f": 50}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; pre-fault Pmax = 1.8 pu; Pmax during the fault = 0.4 pu; post-fault Pmax = 1.5 pu. Find: the initial rotor angle delta0.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0.4, "Pmax_post": 1.5}, "delta0_deg"),
    ("email", "Hi Chen, for the stability study: mechanical input 1.1 pu, pre-fault Pmax 2.5 pu, 0.5 pu during the fault and 1.9 pu after the line trips. What's the largest rotor angle the machine can swing to before it loses synchronism? Thanks, Ivan",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.5, "Pmax_post": 1.9}, "delta_max_deg"),

    # ---- DC power flow
    ("textbook", "A three-bus network has lines 1-2 (x = 0.1 pu), 1-3 (x = 0.2 pu) and 2-3 (x = 0.25 pu). Bus 2 injects 0.5 pu and bus 3 draws 1.5 pu; bus 1 is the slack. Using the DC power flow, find the slack bus injection.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": "0.5, -1.5"}, "P_slack"),
    ("phone", "dc load flow: 1-2 x.05, 2-3 x.1; bus2 load .8pu bus3 load .4pu. flow on 2-3?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1", "P": "-0.8, -0.4"}, "flows", 1),
    ("given_find", "Given: lines 1-2 x = 0.2 pu, 2-3 x = 0.2 pu, 1-3 x = 0.4 pu; net injections P2 = -1.0 pu, P3 = +0.6 pu; bus 1 slack. Find: the voltage angle of bus 2 in degrees.",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.2, 1-3 0.4", "P": "-1.0, 0.6"}, "theta_deg", 1),
    ("email", "Hi Greta, on the 4-bus teaching case (lines 1-2 0.1, 2-3 0.1, 3-4 0.1 and 1-4 0.2 pu reactance; net injections bus 2 -0.5, bus 3 -0.5, bus 4 +0.3 pu, bus 1 slack) what flow does the DC approximation put on line 1-2? Ta, Sven",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.1, 3-4 0.1, 1-4 0.2", "P": "-0.5, -0.5, 0.3"}, "flows", 0),

    # ---- De Soto parameters
    ("textbook", "A module has reference single-diode parameters IL,ref = 9.5 A, I0,ref = 2e-10 A, Rs = 0.35 ohm, Rsh,ref = 350 ohm and a_ref = 1.8 V, with a short-circuit current temperature coefficient of 0.005 A/K. Using the De Soto model, find the diode saturation current at 600 W/m^2 and a cell temperature of 50 degC.",
     "energy_desoto_parameters", {"G": 600, "T_cell": 50 + 273.15, "alpha_sc": 0.005, "a_ref": 1.8, "IL_ref": 9.5, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "I0"),
    ("phone", "desoto photocurrent @ 900W/m2 Tc 40C; ILref 8.8A I0ref 5e-11A Rs .4 Rsh 500 aref 1.7V alpha_sc .0045 A/K",
     "energy_desoto_parameters", {"G": 900, "T_cell": 40 + 273.15, "alpha_sc": 0.0045, "a_ref": 1.7, "IL_ref": 8.8, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.4}, "IL"),
    ("given_find", "Given: G = 400 W/m^2; T_cell = 20 degC; alpha_sc = 0.003 A/K; a_ref = 1.6 V; IL_ref = 6 A; I0_ref = 1e-9 A; Rsh_ref = 300 ohm; Rs = 0.5 ohm. Find: the shunt resistance at operating conditions.",
     "energy_desoto_parameters", {"G": 400, "T_cell": 20 + 273.15, "alpha_sc": 0.003, "a_ref": 1.6, "IL_ref": 6, "I0_ref": 1e-9, "Rsh_ref": 300, "Rs": 0.5}, "Rsh"),
    ("email", "Hi Ines, could you translate our module's CEC parameters to 65 degC cell temperature and 1000 W/m2? a_ref 2.0 V, IL_ref 10.2 A, I0_ref 3e-10 A, Rsh_ref 450 ohm, Rs 0.25 ohm, alpha_sc 0.0052 A/K, band gap 1.121 eV. I mainly need the modified ideality factor nNsVth out of it. Thanks, Karl",
     "energy_desoto_parameters", {"G": 1000, "T_cell": 65 + 273.15, "alpha_sc": 0.0052, "a_ref": 2.0, "IL_ref": 10.2, "I0_ref": 3e-10, "Rsh_ref": 450, "Rs": 0.25, "EgRef": 1.121}, "nNsVth"),

    # ---- DISC
    ("textbook", "Using the DISC model, estimate the direct normal irradiance for a measured global horizontal irradiance of 700 W/m^2 at a solar zenith angle of 30 degrees on day 150.",
     "energy_disc_dni", {"ghi": 700, "zenith": 30, "n": 150}, "dni"),
    ("phone", "disc model kt? ghi 450, zen 55, doy 300",
     "energy_disc_dni", {"ghi": 450, "zenith": 55, "n": 300}, "kt"),
    ("given_find", "Given: GHI 820 W/m^2; zenith 25 deg; day 200; site pressure 90 kPa. Find: DNI (DISC).",
     "energy_disc_dni", {"ghi": 820, "zenith": 25, "n": 200, "pressure": 90000}, "dni"),
    ("email", "Hello, in the DISC decomposition of our 5 Feb record (day 36: GHI 300 W/m2, zenith 68 deg, station pressure 1013 mbar), which air mass value ends up being used? Best, Tariq",
     "energy_disc_dni", {"ghi": 300, "zenith": 68, "n": 36, "pressure": 101300}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "A double line-to-ground fault occurs at a bus whose Thevenin sequence reactances are X1 = 0.25 pu, X2 = 0.35 pu and X0 = 0.1 pu. With a prefault voltage of 1.0 pu and a solid fault, find the magnitude of the phase b fault current.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.35, "X0": 0.1, "Vf": 1.0}, "Ib"),
    ("phone", "LLG fault X1 .2 X2 .2 X0 .05 pu, earth current 3I0?",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.05}, "In"),
    ("given_find", "Given: X1 = 0.15 pu; X2 = 0.15 pu; X0 = 0.3 pu; fault reactance Xf = 0.05 pu; prefault voltage 1.05 pu; double line-to-ground fault. Find: positive-sequence current |I1|.",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.3, "Xf": 0.05, "Vf": 1.05}, "I1"),
    ("email", "Hi Bo, for the 2LG (two phases to earth) case at bus 7, with X1 0.12, X2 0.14, X0 0.08 pu and 0.02 pu fault resistance, what voltage does the healthy phase a sit at during the fault? Thanks, Lis",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08, "Rf": 0.02}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 400 MW and 600 MW with governor droops of 5 % and 4 % respectively share a load increase of 80 MW in a 50 Hz system. Neglecting load damping, find the steady-state frequency deviation.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [400, 600], "dP": 80, "f0": 50}, "df"),
    ("phone", "3 gens 200/300/500MW all 5% droop, load +150MW, 60Hz grid. new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 150, "f0": 60}, "f"),
    ("given_find", "Given: droops 0.05 and 0.06 pu; ratings 250 MW and 750 MW; load step +120 MW; f0 = 50 Hz; load damping 20 MW/Hz. Find: the output change of the second generator in MW.",
     "energy_droop_sharing", {"R": [0.05, 0.06], "ratings": [250, 750], "dP": 120, "f0": 50, "D": 20}, "dP_gen", 1),
    ("email", "Hi Ola, if the island grid (60 Hz) suddenly loses 60 MW of load, with units of 100 MW and 150 MW both on 5% droop and load damping of 5 MW/Hz, how much of the change is taken by the load damping? Cheers, Nik",
     "energy_droop_sharing", {"R": [0.05, 0.05], "ratings": [100, 150], "dP": -60, "f0": 60, "D": 5}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three units have cost functions C1 = 500 + 5.3P + 0.004P^2, C2 = 400 + 5.5P + 0.006P^2 and C3 = 200 + 5.8P + 0.009P^2 ($/h, P in MW), with limits 200-450 MW, 150-350 MW and 100-225 MW. Find the minimum total cost of supplying 975 MW.",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225", "demand": 975}, "cost"),
    ("phone", "econ dispatch 2 units: 100+10P+.01P^2 (50-400MW), 120+8P+.015P^2 (50-300MW), load 500MW. lambda?",
     "energy_economic_dispatch", {"costs": "100 10 0.01 50 400; 120 8 0.015 50 300", "demand": 500}, "lambda_"),
    ("given_find", "Given: unit 1 a = 300 $/h, b = 7.0 $/MWh, c = 0.008 $/MW^2h, 100 <= P1 <= 500 MW; unit 2 a = 250, b = 7.5, c = 0.006, 80 <= P2 <= 400 MW; demand 600 MW. Find: the output of unit 1.",
     "energy_economic_dispatch", {"costs": "300 7.0 0.008 100 500; 250 7.5 0.006 80 400", "demand": 600}, "P", 0),
    ("email", "Hi Dev, tomorrow's peak is 700 MW. Units: A = 200 $/h + 6 $/MWh*P + 0.005 P^2 (150-400 MW), B = 180 + 6.5P + 0.007P^2 (100-350 MW), C = 100 + 7P + 0.01P^2 (50-200 MW). What should unit C be dispatched at? Thanks, Rhea",
     "energy_economic_dispatch", {"costs": "200 6 0.005 150 400; 180 6.5 0.007 100 350; 100 7 0.01 50 200", "demand": 700}, "P", 2),

    # ---- electrolyser
    ("textbook", "An electrolyser stack of 100 cells in series operates at 1.9 V per cell and 1500 A. Assuming 100 % Faradaic efficiency, calculate the electricity consumed per kilogram of hydrogen produced.",
     "energy_electrolyser", {"I": 1500, "N": 100, "V_cell": 1.9, "faradaic": 1.0}, "specific_energy_kWh_per_kg"),
    ("phone", "PEM electrolyser 60 cells 2.0V 800A faradaic 98%, H2 kg/h?",
     "energy_electrolyser", {"I": 800, "N": 60, "V_cell": 2.0, "faradaic": 0.98}, "H2_kg_h"),
    ("given_find", "Given: stack current 2 kA; 120 cells; cell voltage 1.85 V; Faradaic efficiency 0.97. Find: electrolyser efficiency on the higher heating value.",
     "energy_electrolyser", {"I": 2000, "N": 120, "V_cell": 1.85, "faradaic": 0.97}, "efficiency_HHV"),
    ("email", "Hi Mara, how much water (kg/s) does the 200-cell alkaline stack consume at 3,000 A and 2.1 V per cell? Assume a faradaic efficiency of 95%. Thanks, Jonas",
     "energy_electrolyser", {"I": 3000, "N": 200, "V_cell": 2.1, "faradaic": 0.95}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's formula, compute the equation of time on day 45 of the year.",
     "energy_equation_of_time", {"n": 45, "method": "spencer"}, "eot_min"),
    ("phone", "EoT on 3 nov (doy 307) in seconds?",
     "energy_equation_of_time", {"n": 307}, "eot_s"),
    ("given_find", "Given: day number n = 200; the PVCDROM formula. Find: the equation of time in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "pvcdrom"}, "eot_min"),
    ("email", "Hi Greg, for the sundial plaque I need the equation of time for 1 June (day 152), in minutes; Spencer's series is fine. Thanks, Alma",
     "energy_equation_of_time", {"n": 152, "method": "spencer"}, "eot_min"),

    # ---- Erbs
    ("textbook", "Apply the Erbs correlation to split a global horizontal irradiance of 550 W/m^2 at a solar zenith angle of 40 degrees on day 100. What is the diffuse horizontal irradiance?",
     "energy_erbs_decomposition", {"ghi": 550, "zenith": 40, "n": 100}, "dhi"),
    ("phone", "erbs dni from ghi 800 z 20 doy 180?",
     "energy_erbs_decomposition", {"ghi": 800, "zenith": 20, "n": 180}, "dni"),
    ("given_find", "Given: GHI = 250 W/m^2; theta_z = 70 deg; n = 330. Find: the diffuse fraction (Erbs).",
     "energy_erbs_decomposition", {"ghi": 250, "zenith": 70, "n": 330}, "diffuse_fraction"),
    ("email", "Hi Yara, for hour 13 on day 90 the pyranometer read 0.62 kW/m2 on the horizontal with the sun at zenith 38 deg. What clearness index does the Erbs routine compute? Thanks, Oren",
     "energy_erbs_decomposition", {"ghi": 620, "zenith": 38, "n": 90}, "kt"),

    # ---- extraterrestrial irradiance
    ("textbook", "Calculate the extraterrestrial normal irradiance on 15 January (n = 15) using the Spencer expression and a solar constant of 1367 W/m^2.",
     "energy_extraterrestrial_irradiance", {"n": 15, "method": "spencer", "solar_constant": 1367}, "G_on"),
    ("phone", "(R0/R)^2 on doy 185, asce formula?",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "asce"}, "distance_factor"),
    ("given_find", "Given: n = 250; solar constant 1361 W/m^2; ASCE Earth-Sun distance formula. Find: G_on.",
     "energy_extraterrestrial_irradiance", {"n": 250, "method": "asce", "solar_constant": 1361}, "G_on"),
    ("email", "Hi Kai, what's the Earth-Sun distance correction factor for 21 December (day 355) using Spencer? Cheers, Uma",
     "energy_extraterrestrial_irradiance", {"n": 355, "method": "spencer"}, "distance_factor"),

    # ---- fuel-cell stack
    ("textbook", "A PEM fuel cell stack of 90 cells operates at 0.68 V per cell and 250 A. Determine the rate of hydrogen consumption in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 90, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 300A 110 cells 0.65V, H2 use in g/h?",
     "energy_fuel_cell_stack", {"I": 300, "N": 110, "V_cell": 0.65}, "H2_g_h"),
    ("given_find", "Given: stack current 180 A; 75 cells; average cell voltage 0.72 V; fuel utilization 85 %. Find: the hydrogen mass flow fed to the stack.",
     "energy_fuel_cell_stack", {"I": 180, "N": 75, "V_cell": 0.72, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hi Leo, for sizing the cooling loop: the stack is 200 cells at 0.7 V and 400 A. What heat (LHV basis, vapour product) do we have to reject? thanks, Maja",
     "energy_fuel_cell_stack", {"I": 400, "N": 200, "V_cell": 0.7}, "heat_LHV"),

    # ---- GMD
    ("textbook", "The phase conductors of a three-phase line are spaced 3 m, 3 m and 6 m apart. Determine the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 3, "D_bc": 3, "D_ca": 6}, "GMD"),
    ("phone", "GMD? spacings 4.5m 5m 7.2m",
     "energy_geometric_mean_distance", {"D_ab": 4.5, "D_bc": 5, "D_ca": 7.2}, "GMD"),
    ("given_find", "Given: D_ab = 20 ft; D_bc = 20 ft; D_ca = 40 ft. Find: the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 20 * FT, "D_bc": 20 * FT, "D_ca": 40 * FT}, "GMD"),
    ("email", "Hi, for the triangular 33 kV configuration (1.2 m, 1.5 m and 1.8 m between the phases) how does the GMD compare with the plain average spacing, as a ratio? Thanks, Pia",
     "energy_geometric_mean_distance", {"D_ab": 1.2, "D_bc": 1.5, "D_ca": 1.8}, "ratio_to_mean"),

    # ---- hub air density
    ("textbook", "A met mast measures an air pressure of 98.5 kPa at 2 m and a temperature of 12 degC at 10 m. Estimate the air density at a hub height of 90 m using the barometric method.",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": 12 + 273.15, "h_T": 10, "hub": 90, "model": "barometric"}, "rho"),
    ("phone", "air density at hub 120m? p 1005 hPa @ ground (0m), T 8C @ 2m, ideal gas pls",
     "energy_hub_air_density", {"p": 100500, "h_p": 0, "T": 8 + 273.15, "h_T": 2, "hub": 120, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: pressure 95.0 kPa measured at 3 m; temperature 20 degC measured at 80 m; hub height 140 m. Find: the pressure at hub height.",
     "energy_hub_air_density", {"p": 95000, "h_p": 3, "T": 20 + 273.15, "h_T": 80, "hub": 140}, "p_hub"),
    ("email", "Hi Nils, the mast logs 1012 mbar at 5 m and 25 degC at 60 m. What air temperature should we expect at the 110 m hub? Thanks, Gus",
     "energy_hub_air_density", {"p": 101200, "h_p": 5, "T": 25 + 273.15, "h_T": 60, "hub": 110}, "T_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 25 degC is compressed isentropically to 100 bar in a single stage. Determine the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 20e5, "T1": 25 + 273.15, "p2": 100e5}, "w"),
    ("phone", "H2 isentropic 30bar 300K -> 90bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 30e5, "T1": 300, "p2": 90e5}, "T2"),
    ("given_find", "Given: p1 = 1 MPa; T1 = 290 K; p2 = 3 MPa; reversible adiabatic hydrogen compression. Find: work in kWh per kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 1e6, "T1": 290, "p2": 3e6}, "w_kWh_per_kg"),
    ("email", "Hi Ivo, our booster takes hydrogen from 50 bar, 15 degC up to 200 bar in one adiabatic stage. What discharge temperature would ideal isentropic compression give? Ta, Rune",
     "energy_hydrogen_isentropic_compression", {"p1": 50e5, "T1": 15 + 273.15, "p2": 200e5}, "T2"),

    # ---- hydrogen isothermal compression
    ("textbook", "Find the minimum (reversible isothermal) work per kilogram to compress hydrogen from 1 bar to 350 bar at 300 K.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 350e5, "T": 300}, "w"),
    ("phone", "isothermal H2 compression work 20 bar->700 bar @25C, kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 20e5, "p2": 700e5, "T": 25 + 273.15}, "w_kWh_per_kg"),
    ("given_find", "Given: p1 = 5 bar; p2 = 500 bar; T = 40 degC. Find: the ratio of real-gas to ideal-gas isothermal work for hydrogen.",
     "energy_hydrogen_isothermal_compression", {"p1": 5e5, "p2": 500e5, "T": 40 + 273.15}, "real_over_ideal"),
    ("email", "Hi, could you give me the ideal-gas isothermal work for hydrogen going from 30 bar to 900 bar at 20 degC, in J/kg? Thx, Sol",
     "energy_hydrogen_isothermal_compression", {"p1": 30e5, "p2": 900e5, "T": 20 + 273.15}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A 150 L tank holds hydrogen at 700 bar and 15 degC. Using a real-gas equation of state, determine the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.150, "p": 700e5, "T": 15 + 273.15}, "mass"),
    ("phone", "compressibility Z of H2 in a 60L tank at 350bar 20C?",
     "energy_hydrogen_tank", {"V": 0.060, "p": 350e5, "T": 20 + 273.15}, "Z"),
    ("given_find", "Given: internal volume 2 m^3; pressure 200 bar (absolute); gas temperature 300 K. Find: stored chemical energy (LHV) in kWh.",
     "energy_hydrogen_tank", {"V": 2, "p": 200e5, "T": 300}, "energy_LHV_kWh"),
    ("email", "Hi Fatima, for the tube-trailer spec (25 m3 water volume, 300 bar, 10 degC) what density would the ideal-gas law give? I just want to show the error against the real-gas value. Thanks, Emre",
     "energy_hydrogen_tank", {"V": 25, "p": 300e5, "T": 10 + 273.15}, "rho_ideal"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM at an angle of incidence of 50 degrees.",
     "energy_iam_ashrae", {"aoi": 50, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70 b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence 30 deg; ASHRAE coefficient b0 = 0.1. Find: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 30, "b0": 0.1}, "iam"),
    ("email", "Hi, what ASHRAE IAM does the default coefficient give at 65 deg incidence? cheers, Tao",
     "energy_iam_ashrae", {"aoi": 65}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel with absorption) incidence angle modifier for glass of refractive index 1.526, extinction coefficient 4 per metre and thickness 2 mm, find the IAM at 60 degrees incidence.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam aoi 75, n 1.5, K 4/m, glass 3.2mm",
     "energy_iam_physical", {"aoi": 75, "n": 1.5, "K": 4, "L": 0.0032}, "iam"),
    ("given_find", "Given: AOI 45 deg; AR-coated glass with refractive index n = 1.3; default extinction coefficient and thickness. Find: the physical incidence angle modifier.",
     "energy_iam_physical", {"aoi": 45, "n": 1.3}, "iam"),
    ("email", "Hi Beth, with the physical (Fresnel) IAM and default glass parameters, what modifier do we get at 80 deg incidence? cheers, Ron",
     "energy_iam_physical", {"aoi": 80}, "iam"),

    # ---- induction motor max torque
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.5 ohm, X1 = 1.2 ohm, R2' = 0.4 ohm, X2' = 1.2 ohm and Xm = 35 ohm per phase. Determine the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2, "Xm": 35, "connection": "star"}, "T_max"),
    ("phone", "ind motor 460V 60Hz 6 pole Y, R1 .3 X1 .8 R2 .25 X2 .8 Xm 25 ohm -> slip at max torque?",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8, "Xm": 25, "connection": "star"}, "s_maxT"),
    ("given_find", "Given: V_L = 690 V; f = 50 Hz; 2 poles; delta connection; R1 = 0.8 ohm; X1 = 2.0 ohm; R2' = 0.6 ohm; X2' = 2.5 ohm; Xm = 60 ohm. Find: the starting torque.",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 2, "R1": 0.8, "X1": 2.0, "R2": 0.6, "X2": 2.5, "Xm": 60, "connection": "delta"}, "T_start"),
    ("email", "Hi Sven, the 415 V 50 Hz 8-pole delta-connected motor has R1 0.2, X1 0.6, R2' 0.18, X2' 0.7 and Xm 20 ohm per phase. What starting line current does the equivalent circuit give? Cheers, Aida",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 8, "R1": 0.2, "X1": 0.6, "R2": 0.18, "X2": 0.7, "Xm": 20, "connection": "delta"}, "I_start"),

    # ---- induction motor performance
    ("textbook", "A 460 V, 60 Hz, 4-pole, Y-connected induction motor has R1 = 0.641 ohm, R2 = 0.332 ohm, X1 = 1.106 ohm, X2 = 0.464 ohm and XM = 26.3 ohm per phase. At a slip of 2.2 %, with rotational losses of 1.1 kW, find the induced torque.",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "slip": 0.022, "connection": "star", "P_rot": 1100}, "T"),
    ("phone", "IM 400V 50Hz 4p delta R1 .5 X1 1.5 R2 .45 X2 1.5 Xm 50, s=3% -> line current?",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.5, "X1": 1.5, "R2": 0.45, "X2": 1.5, "Xm": 50, "slip": 0.03, "connection": "delta"}, "I_line"),
    ("given_find", "Given: V_L = 380 V; 50 Hz; 6 poles; star; R1 = 0.3 ohm; X1 = 0.9 ohm; R2' = 0.25 ohm; X2' = 0.9 ohm; Xm = 30 ohm; slip 0.04; P_rot = 600 W. Find: the efficiency.",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 6, "R1": 0.3, "X1": 0.9, "R2": 0.25, "X2": 0.9, "Xm": 30, "slip": 0.04, "connection": "star", "P_rot": 600}, "efficiency_pct"),
    ("email", "Hello, for the 3.3 kV, 50 Hz, 6-pole star-connected motor (R1 0.4, X1 2.5, R2' 0.35, X2' 2.5, Xm 80 ohm per phase) running at 1.8% slip, what power factor does it draw? Rotational loss is about 5 kW. Regards, Dirk",
     "energy_induction_motor", {"VL": 3300, "f": 50, "poles": 6, "R1": 0.4, "X1": 2.5, "R2": 0.35, "X2": 2.5, "Xm": 80, "slip": 0.018, "connection": "star", "P_rot": 5000}, "pf"),

    # ---- line parameters
    ("textbook", "A 50 Hz three-phase transposed line has solid round conductors of radius 1.2 cm in a flat formation with 4 m between adjacent phases and 8 m between the outer phases. Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 8, "r": 0.012, "f": 50}, "L_mH_per_km"),
    ("phone", "line cap per km? 60Hz, equilateral 6m spacing, r=1.5cm, GMR 1.2cm",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 6, "r": 0.015, "f": 60, "gmr": 0.012}, "C_nF_per_km"),
    ("given_find", "Given: D_ab = 10 m, D_bc = 10 m, D_ca = 20 m; two-conductor bundle with 45 cm spacing; subconductor radius 1.6 cm, GMR 1.25 cm; f = 50 Hz; line voltage 400 kV. Find: the surge-impedance loading.",
     "energy_line_parameters", {"D_ab": 10, "D_bc": 10, "D_ca": 20, "r": 0.016, "gmr": 0.0125, "n_bundle": 2, "spacing": 0.45, "f": 50, "V": 400e3}, "SIL_MW"),
    ("email", "Hi Amir, could you work out the series reactance per km of the 345 kV, 60 Hz line? Phase spacings 8 m, 8 m and 16 m; conductor radius 1.5 cm, GMR 1.2 cm; 4-conductor bundle at 0.45 m spacing. Thx, Lucia",
     "energy_line_parameters", {"D_ab": 8, "D_bc": 8, "D_ca": 16, "r": 0.015, "gmr": 0.012, "n_bundle": 4, "spacing": 0.45, "f": 60, "V": 345e3}, "X_ohm_per_km"),

    # ---- line-to-line fault
    ("textbook", "A line-to-line fault occurs between phases b and c at a bus with X1 = 0.2 pu, X2 = 0.25 pu and X0 = 0.05 pu. The prefault voltage is 1.0 pu. Find the magnitude of the fault current in phase b.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.25, "X0": 0.05, "Vf": 1.0}, "Ib"),
    ("phone", "L-L fault x1 .15 x2 .15 x0 .4, Vf 1.05 -> |Vb|?",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.4, "Vf": 1.05}, "Vb"),
    ("given_find", "Given: X1 = 0.1 pu; X2 = 0.12 pu; X0 = 0.3 pu; fault reactance Xf = 0.04 pu; phase-to-phase fault. Find: negative-sequence current |I2|.",
     "energy_ll_fault", {"X1": 0.1, "X2": 0.12, "X0": 0.3, "Xf": 0.04}, "I2"),
    ("email", "Hi Rosa, quick one: phase-to-phase fault through 0.02 pu resistance, with X1 0.18, X2 0.2 and X0 0.1 pu. What's the healthy-phase voltage Va? Ta, Jim",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.2, "X0": 0.1, "Rf": 0.02}, "Va"),

    # ---- long line
    ("textbook", "A 500 kV, 60 Hz three-phase line, 300 km long, has a total series impedance of 9 + j105 ohm per phase and a total shunt admittance of j1.2 mS per phase. It delivers 800 MW at 500 kV and 0.95 lagging power factor. Using the exact long-line model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 0.95, "R": 9, "X": 105, "B": 1.2e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line (distributed) 220kV recv end 150MW pf .9 lag, R 20 X 180 ohm, B 1.1mS total -> sending end current?",
     "energy_long_line", {"Vr": 220e3, "P": 150e6, "pf": 0.9, "R": 20, "X": 180, "B": 1.1e-3, "pf_type": "lagging"}, "Is"),
    ("given_find", "Given: Vr = 345 kV; P = 400 MW; pf = 0.98 leading; R = 12 ohm, X = 120 ohm, B = 1.4 mS (per-phase totals); exact long-line model. Find: magnitude of the characteristic impedance.",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.98, "R": 12, "X": 120, "B": 1.4e-3, "pf_type": "leading"}, "Zc_mag"),
    ("email", "Hi Hugo, for the 400 kV corridor (total R 15 ohm, X 160 ohm, B 1.8 mS per phase) delivering 600 MW at unity pf, what transmission efficiency does the distributed-parameter (long line) model give? Thanks, Vera",
     "energy_long_line", {"Vr": 400e3, "P": 600e6, "pf": 1.0, "R": 15, "X": 160, "B": 1.8e-3}, "efficiency_pct"),

    # ---- medium line
    ("textbook", "A 132 kV, 100 km three-phase line has a total per-phase impedance of 10 + j40 ohm and a total shunt susceptance of 0.3 mS. It supplies 50 MW at 132 kV and 0.8 power factor lagging. Using the nominal-pi model, find the sending-end voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 50e6, "pf": 0.8, "R": 10, "X": 40, "B": 0.3e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi: 66kV rx end, 20MW pf .85 lag, R 6 X 18 ohm, B 0.1mS -> % regulation?",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.85, "R": 6, "X": 18, "B": 0.1e-3, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: Vr = 220 kV; P = 120 MW; pf = 0.9 leading; R = 18 ohm; X = 90 ohm; B = 0.6 mS; nominal-pi circuit. Find: the line losses.",
     "energy_medium_line", {"Vr": 220e3, "P": 120e6, "pf": 0.9, "R": 18, "X": 90, "B": 0.6e-3, "pf_type": "leading"}, "losses"),
    ("email", "Hi Ellie, the 110 kV line (R 8 ohm, X 35 ohm, B 0.25 mS total per phase) feeds 40 MW at 0.92 pf lagging. What's |A| of the nominal pi? I need it for the ABCD table. Thanks, Omid",
     "energy_medium_line", {"Vr": 110e3, "P": 40e6, "pf": 0.92, "R": 8, "X": 35, "B": 0.25e-3, "pf_type": "lagging"}, "A_mag"),

    # ---- Newton load flow
    ("textbook", "Two buses are joined by a line with r = 0.02 pu, x = 0.08 pu and total line charging b = 0.02 pu. Bus 1 is the slack at 1.0 pu and bus 2 carries a load of 0.8 + j0.4 pu. Find the voltage magnitude at bus 2 by a Newton-Raphson load flow.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.08 0.02", "loads": "2 0.8 0.4", "V1": 1.0}, "V", 1),
    ("phone", "NR load flow 3 bus: lines 1-2 r.01 x.1, 2-3 r.01 x.1, 1-3 r.02 x.2 (no b); loads bus2 .5+j.2, bus3 .6+j.25 pu; slack V 1.02. total P loss?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0; 2 3 0.01 0.1 0; 1 3 0.02 0.2 0", "loads": "2 0.5 0.2; 3 0.6 0.25", "V1": 1.02}, "P_loss"),
    ("given_find", "Given: line 1-2 (r = 0.01, x = 0.05, b = 0); line 2-3 (r = 0.02, x = 0.08, b = 0); load at bus 3 P = 1.0 pu, Q = 0.3 pu; PV generator at bus 2 with P = 0.5 pu and V = 1.01 pu; slack V1 = 1.0 pu. Find: the slack real power.",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0; 2 3 0.02 0.08 0", "loads": "3 1.0 0.3", "gens": "2 0.5 1.01", "V1": 1.0}, "P_slack"),
    ("email", "Hi Jan, in the 3-bus exercise (line 1-2 r 0.02 x 0.06 b 0.03; line 1-3 r 0.08 x 0.24 b 0.025; line 2-3 r 0.06 x 0.18 b 0.02; bus 2 a PV generator at 0.4 pu and 1.03 pu; bus 3 load 0.45 + j0.15 pu; slack at 1.0 pu) what reactive output does the bus-2 generator end up with? Cheers, Nele",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.03; 1 3 0.08 0.24 0.025; 2 3 0.06 0.18 0.02", "loads": "3 0.45 0.15", "gens": "2 0.4 1.03", "V1": 1.0}, "Q_gen", 0),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a 400 V bus. T1 is rated 630 kVA with vk = 6 % (resistive part 1.2 %) and T2 is rated 400 kVA with vk = 4.5 % (resistive part 1.0 %). Together they supply 800 kW and 300 kvar. Find the apparent power delivered by T1.",
     "energy_parallel_transformers", {"S1": 630e3, "vk1": 0.06, "vkr1": 0.012, "S2": 400e3, "vk2": 0.045, "vkr2": 0.010, "V_lv": 400, "P": 800e3, "Q": 300e3}, "S1_share"),
    ("phone", "2 xfmrs in parallel 1MVA vk6% vkr1% & 800kVA vk5% vkr1.1%, 690V bus, load 1.2MW 0.5Mvar. T2 loading % of its rating?",
     "energy_parallel_transformers", {"S1": 1e6, "vk1": 0.06, "vkr1": 0.01, "S2": 800e3, "vk2": 0.05, "vkr2": 0.011, "V_lv": 690, "P": 1.2e6, "Q": 0.5e6}, "share2_pct_of_rating"),
    ("given_find", "Given: S1 = 250 kVA, vk1 = 4 %, vkr1 = 1.5 %; S2 = 160 kVA, vk2 = 4 %, vkr2 = 1.7 %; common secondary 0.4 kV; load P = 300 kW, Q = 120 kvar. Find: reactive power supplied by transformer 2.",
     "energy_parallel_transformers", {"S1": 250e3, "vk1": 0.04, "vkr1": 0.015, "S2": 160e3, "vk2": 0.04, "vkr2": 0.017, "V_lv": 400, "P": 300e3, "Q": 120e3}, "Q2"),
    ("email", "Hi Carla, if we parallel the new 2 MVA unit (vk 6%, vkr 0.9%) with the old 1.6 MVA one (vk 6.5%, vkr 1.2%) on the common 11 kV secondary, and the load is 2.8 MW / 1.1 Mvar, how much real power does the new one carry? Thanks, Paul",
     "energy_parallel_transformers", {"S1": 2e6, "vk1": 0.06, "vkr1": 0.009, "S2": 1.6e6, "vk2": 0.065, "vkr2": 0.012, "V_lv": 11e3, "P": 2.8e6, "Q": 1.1e6}, "P1"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a subtransient reactance of 0.2 pu and negligible resistance. Express the reactance on a 100 MVA, 13.2 kV base.",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.2, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "xfmr z = .01+j.08 pu on 25MVA 66kV -> new base 100MVA 69kV, R pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 25e6, "V_old": 66e3, "S_new": 100e6, "V_new": 69e3}, "R_pu_new"),
    ("given_find", "Given: R = 0.005 pu and X = 0.12 pu on 200 MVA, 230 kV; new base 100 MVA, 220 kV. Find: the per-unit impedance magnitude on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.12, "S_old": 200e6, "V_old": 230e3, "S_new": 100e6, "V_new": 220e3}, "Z_pu_new"),
    ("email", "Hi Mo, the motor nameplate gives X'' = 0.15 pu (R 0.02 pu) on 5 MVA, 6.6 kV. On the study base of 10 MVA, 6.9 kV what's the reactance? Cheers, Ida",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.15, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.9e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A 132 kV line has a series impedance of 8 + j32 ohm per phase. On a 100 MVA three-phase base and 132 kV, find its per-unit reactance.",
     "energy_per_unit_impedance", {"R": 8, "X": 32, "S_base": 100e6, "V_base": 132e3}, "X_pu"),
    ("phone", "base Z for 100MVA 220kV? (line R 4 X 40 ohm)",
     "energy_per_unit_impedance", {"R": 4, "X": 40, "S_base": 100e6, "V_base": 220e3}, "Z_base"),
    ("given_find", "Given: R = 2 ohm and X = 12 ohm per phase; S_base = 50 MVA; V_base = 66 kV. Find: the base current.",
     "energy_per_unit_impedance", {"R": 2, "X": 12, "S_base": 50e6, "V_base": 66e3}, "I_base"),
    ("email", "Hi Zoe, the cable run is 0.6 + j1.1 ohm per phase at 11 kV. On a 10 MVA base, what's the per-unit impedance magnitude? Thx, Rik",
     "energy_per_unit_impedance", {"R": 0.6, "X": 1.1, "S_base": 10e6, "V_base": 11e3}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h at 5 A and for 4 h at 20 A. Using Peukert's law fitted to these tests, find the run time at a discharge current of 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "runtime_h"),
    ("phone", "peukert k? tests 2A->50h, 10A->8h, 25A->2.8h; will run it at 5A",
     "energy_peukert", {"currents": [2, 10, 25], "times": [50, 8, 2.8], "I": 5}, "k"),
    ("given_find", "Given: test discharges of 1 A lasting 100 h and 10 A lasting 8.5 h; new discharge current 4 A. Find: capacity delivered at 4 A in Ah.",
     "energy_peukert", {"currents": [1, 10], "times": [100, 8.5], "I": 4}, "capacity_Ah"),
    ("email", "Hi Ben, bench tests on the AGM battery: 5 A lasted 19.5 h, 15 A lasted 5.6 h and 30 A lasted 2.5 h. What runtime would you expect at 12 A? Cheers, Kat",
     "energy_peukert", {"currents": [5, 15, 30], "times": [19.5, 5.6, 2.5], "I": 12}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing array tilted 30 degrees receives DNI = 750 W/m^2, GHI = 700 W/m^2 and DHI = 150 W/m^2 while the sun is at zenith 42.8 degrees and azimuth 170 degrees on day 120. The ground albedo is 0.2. Using the Hay-Davies transposition model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 42.8, "azimuth": 170, "dni": 750, "ghi": 700, "dhi": 150, "albedo": 0.2, "n": 120}, "poa_global"),
    ("phone", "hay davies sky diffuse on 25deg tilt az 180, sun z 35 az 200, dni 800 ghi 780 dhi 125, alb .25, doy 172",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 180, "zenith": 35, "azimuth": 200, "dni": 800, "ghi": 780, "dhi": 125, "albedo": 0.25, "n": 172}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 40 deg; surface azimuth 160 deg; solar zenith 55 deg; solar azimuth 140 deg; DNI 600 W/m^2; GHI 450 W/m^2; DHI 106 W/m^2; albedo 0.3; day 300. Find: ground-reflected irradiance on the plane (Hay-Davies).",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 160, "zenith": 55, "azimuth": 140, "dni": 600, "ghi": 450, "dhi": 106, "albedo": 0.3, "n": 300}, "poa_ground_diffuse"),
    ("email", "Hi Petra, using Hay-Davies, how much beam irradiance lands on the 15 deg tilt, west-facing (270 deg) roof at 4 pm? Sun zenith 60 deg, azimuth 250 deg; DNI 500, GHI 380, DHI 130 W/m2; albedo 0.18; day 200. Thanks, Uwe",
     "energy_poa_haydavies", {"tilt": 15, "surface_azimuth": 270, "zenith": 60, "azimuth": 250, "dni": 500, "ghi": 380, "dhi": 130, "albedo": 0.18, "n": 200}, "poa_direct"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic sky model, compute the total irradiance on a surface tilted 45 degrees and facing south (azimuth 180 degrees) when the sun is at zenith 50 degrees and azimuth 190 degrees, with DNI = 700 W/m^2, GHI = 570 W/m^2, DHI = 120 W/m^2 and a ground albedo of 0.2.",
     "energy_poa_isotropic", {"tilt": 45, "surface_azimuth": 180, "zenith": 50, "azimuth": 190, "dni": 700, "ghi": 570, "dhi": 120, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic POA sky diffuse: tilt 20 az 180, zen 30 az 180, dni 850 ghi 836 dhi 100 alb .2",
     "energy_poa_isotropic", {"tilt": 20, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 850, "ghi": 836, "dhi": 100, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: slope 60 deg; surface azimuth 200 deg; sun zenith 65 deg; sun azimuth 230 deg; DNI 400 W/m^2; GHI 289 W/m^2; DHI 120 W/m^2; ground reflectance 0.35; isotropic sky. Find: ground-reflected component on the tilted plane.",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 200, "zenith": 65, "azimuth": 230, "dni": 400, "ghi": 289, "dhi": 120, "albedo": 0.35}, "poa_ground_diffuse"),
    ("email", "Hi, for the vertical south facade (tilt 90 deg, azimuth 180 deg) with the sun at zenith 70 deg and azimuth 160 deg, DNI 650 W/m2, GHI 322, DHI 100 and snow albedo 0.7: what angle of incidence does the isotropic transposition use? Thanks, Flo",
     "energy_poa_isotropic", {"tilt": 90, "surface_azimuth": 180, "zenith": 70, "azimuth": 160, "dni": 650, "ghi": 322, "dhi": 100, "albedo": 0.7}, "aoi_deg"),

    # ---- POA Klucher
    ("textbook", "Using the Klucher model, find the sky-diffuse irradiance on a 35 degree tilted, south-facing (180 degrees) plane with the sun at zenith 45 degrees and azimuth 180 degrees, DNI = 600 W/m^2, GHI = 574 W/m^2, DHI = 150 W/m^2 and albedo 0.2.",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 180, "zenith": 45, "azimuth": 180, "dni": 600, "ghi": 574, "dhi": 150, "albedo": 0.2}, "poa_sky_diffuse"),
    ("phone", "klucher poa total? tilt 30 az 180, z 25 az 165, dni 850 ghi 880 dhi 110 albedo .2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 25, "azimuth": 165, "dni": 850, "ghi": 880, "dhi": 110, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: tilt 10 deg; surface azimuth 90 deg; solar zenith 50 deg; solar azimuth 110 deg; DNI 550 W/m^2; GHI 494 W/m^2; DHI 140 W/m^2; albedo 0.15. Find: beam irradiance on the plane (Klucher).",
     "energy_poa_klucher", {"tilt": 10, "surface_azimuth": 90, "zenith": 50, "azimuth": 110, "dni": 550, "ghi": 494, "dhi": 140, "albedo": 0.15}, "poa_direct"),
    ("email", "Hi Ali, Klucher transposition for the tracker snapshot please: 50 deg tilt, facing SE (135 deg), sun zenith 40 deg and azimuth 120 deg, DNI 720, GHI 672, DHI 120 W/m2, albedo 0.25. What total POA do you get? cheers, Wen",
     "energy_poa_klucher", {"tilt": 50, "surface_azimuth": 135, "zenith": 40, "azimuth": 120, "dni": 720, "ghi": 672, "dhi": 120, "albedo": 0.25}, "poa_global"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) model, compute the total plane-of-array irradiance on a 25 degree tilted, south-facing surface on day 160 with the sun at zenith 28 degrees and azimuth 175 degrees, DNI = 820 W/m^2, GHI = 834 W/m^2, DHI = 110 W/m^2 and albedo 0.2.",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 180, "zenith": 28, "azimuth": 175, "dni": 820, "ghi": 834, "dhi": 110, "albedo": 0.2, "n": 160}, "poa_global"),
    ("phone", "perez sky diffuse? tilt 35 az 180, zen 50 az 200, dni 500 ghi 441 dhi 120, alb .2, doy 60",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": 500, "ghi": 441, "dhi": 120, "albedo": 0.2, "n": 60}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 20 deg; surface azimuth 180 deg; zenith 60 deg; solar azimuth 240 deg; DNI 300 W/m^2; GHI 300 W/m^2; DHI 150 W/m^2; albedo 0.2; day 250; Perez model. Find: the angle of incidence.",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 180, "zenith": 60, "azimuth": 240, "dni": 300, "ghi": 300, "dhi": 150, "albedo": 0.2, "n": 250}, "aoi_deg"),
    ("email", "Hi Lina, for the Perez run on day 10: module plane 60 deg tilt facing 180 deg, sun zenith 70 deg and azimuth 175 deg, DNI 450 W/m2, GHI 224, DHI 70, fresh snow albedo 0.8. What ground-reflected irradiance do you get on the plane? Thanks, Arno",
     "energy_poa_perez", {"tilt": 60, "surface_azimuth": 180, "zenith": 70, "azimuth": 175, "dni": 450, "ghi": 224, "dhi": 70, "albedo": 0.8, "n": 10}, "poa_ground_diffuse"),

    # ---- POA Reindl
    ("textbook", "Apply the Reindl model to find the total irradiance on a 40 degree tilted, south-facing collector on day 80 with a solar zenith of 45 degrees, solar azimuth 185 degrees, DNI = 650 W/m^2, GHI = 590 W/m^2, DHI = 130 W/m^2 and albedo 0.2.",
     "energy_poa_reindl", {"tilt": 40, "surface_azimuth": 180, "zenith": 45, "azimuth": 185, "dni": 650, "ghi": 590, "dhi": 130, "albedo": 0.2, "n": 80}, "poa_global"),
    ("phone", "reindl poa sky diffuse, tilt 15 az 200, z 20 az 190, dni 900 ghi 966 dhi 120 alb .2 n 170",
     "energy_poa_reindl", {"tilt": 15, "surface_azimuth": 200, "zenith": 20, "azimuth": 190, "dni": 900, "ghi": 966, "dhi": 120, "albedo": 0.2, "n": 170}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 30 deg; surface azimuth 150 deg; zenith 55 deg; sun azimuth 130 deg; DNI 520 W/m^2; GHI 448 W/m^2; DHI 150 W/m^2; albedo 0.22; n = 290. Find: direct (beam) irradiance on the plane (Reindl).",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 150, "zenith": 55, "azimuth": 130, "dni": 520, "ghi": 448, "dhi": 150, "albedo": 0.22, "n": 290}, "poa_direct"),
    ("email", "Hi Mats, Reindl model please: 25 deg tilt facing 210 deg, sun zenith 35 deg and azimuth 220 deg, DNI 780 W/m2, GHI 739, DHI 100, albedo 0.3, day 150. What's the ground-reflected part on the array? Cheers, Tove",
     "energy_poa_reindl", {"tilt": 25, "surface_azimuth": 210, "zenith": 35, "azimuth": 220, "dni": 780, "ghi": 739, "dhi": 100, "albedo": 0.3, "n": 150}, "poa_ground_diffuse"),

    # ---- power angle
    ("textbook", "A generator with a line voltage of 22 kV is connected to an infinite bus at 20 kV through a reactance of 4 ohm per phase. Find the power angle when it transfers 60 MW.",
     "energy_power_angle", {"V1": 20e3, "V2": 22e3, "X": 4, "P": 60e6}, "delta_deg"),
    ("phone", "Pmax? inf bus 132kV, gen 138kV, X 50ohm, P 200MW",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 50, "P": 200e6}, "Pmax"),
    ("given_find", "Given: infinite-bus voltage V1 = 400 kV; generator voltage V2 = 410 kV; transfer reactance X = 80 ohm; P = 1000 MW. Find: the stability margin in percent.",
     "energy_power_angle", {"V1": 400e3, "V2": 410e3, "X": 80, "P": 1000e6}, "margin_pct"),
    ("email", "Hi Ada, with the generator at 11.5 kV, the bus at 11 kV and a 1.2 ohm tie reactance, pushing 40 MW across: how much reactive power leaves the generator end? Cheers, Moritz",
     "energy_power_angle", {"V1": 11e3, "V2": 11.5e3, "X": 1.2, "P": 40e6}, "Q_sent"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve, measured at 1.225 kg/m^3, is: 3 m/s, 0 kW; 6 m/s, 300 kW; 9 m/s, 1100 kW; 12 m/s, 2000 kW; 25 m/s, 2000 kW. Estimate its output at 8 m/s when the air density at hub height is 1.12 kg/m^3.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1100, 2000, 2000], "v": 8, "rho": 1.12}, "P_kW"),
    ("phone", "density corrected pwr curve: v 4,7,10,13,25 / P 0,400,1500,3000,3000 kW; v=9 m/s rho 1.05 -> output in W?",
     "energy_power_curve_density_corrected", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 400, 1500, 3000, 3000], "v": 9, "rho": 1.05}, "P"),
    ("given_find", "Given: curve speeds 3, 5, 8, 11, 20 m/s with outputs 0, 120, 700, 1500, 1500 kW (standard density); hub-height wind 10 m/s; air density 1.30 kg/m^3. Find: density-corrected turbine output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 11, 20], "powers": [0, 120, 700, 1500, 1500], "v": 10, "rho": 1.30}, "P_kW"),
    ("email", "Hi, the site is high up (air density 0.98 kg/m3). The OEM curve at standard density: 3 m/s 0 kW, 5 m/s 90 kW, 8 m/s 500 kW, 11 m/s 1200 kW, 14 m/s 1500 kW, 25 m/s 1500 kW. What's the density-corrected output at 7.5 m/s, in kW? Cheers, Noor",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 90, 500, 1200, 1500, 1500], "v": 7.5, "rho": 0.98}, "P_kW"),

    # ---- power curve output
    ("textbook", "A wind turbine has the following power curve: 3 m/s, 0 kW; 5 m/s, 120 kW; 7 m/s, 420 kW; 10 m/s, 1200 kW; 13 m/s, 1650 kW; 25 m/s, 1650 kW. Determine its output at a hub-height wind speed of 8.5 m/s by linear interpolation.",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 10, 13, 25], "powers": [0, 120, 420, 1200, 1650, 1650], "v": 8.5}, "P_kW"),
    ("phone", "pwr curve 4/8/12/25 m/s = 0/600/2000/2000 kW, output at 10m/s in W?",
     "energy_power_curve_output", {"speeds": [4, 8, 12, 25], "powers": [0, 600, 2000, 2000], "v": 10}, "P"),
    ("given_find", "Given: power-curve points (3 m/s, 0 kW), (6 m/s, 250 kW), (9 m/s, 900 kW), (12 m/s, 1800 kW), (25 m/s, 1800 kW); hub-height wind 11 m/s. Find: turbine output.",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 250, 900, 1800, 1800], "v": 11}, "P_kW"),
    ("email", "Hi Finn, the small turbine's curve is 2.5 m/s -> 0, 4 -> 1.2, 6 -> 4, 8 -> 8, 10 -> 10, 20 -> 10 kW. What output does the curve give at exactly 5.2 m/s? Thanks, Elin",
     "energy_power_curve_output", {"speeds": [2.5, 4, 6, 8, 10, 20], "powers": [0, 1.2, 4, 8, 10, 10], "v": 5.2}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 12 kW (STC) PV array with a NOCT of 45 degC and a power temperature coefficient of -0.4 %/degC receives 850 W/m^2 in the array plane at 30 degC ambient. Estimate its DC output.",
     "energy_pv_array_output", {"poa": 850, "T_air": 30 + 273.15, "noct": 45 + 273.15, "pdc0": 12e3, "gamma": -0.004}, "pdc"),
    ("phone", "5kWp array, 1000W/m2, 35C air, NOCT 46C, gamma -0.38%/K. temp derate factor?",
     "energy_pv_array_output", {"poa": 1000, "T_air": 35 + 273.15, "noct": 46 + 273.15, "pdc0": 5e3, "gamma": -0.0038}, "derate"),
    ("given_find", "Given: POA irradiance 600 W/m^2; ambient 10 degC; NOCT 44 degC; array rating 250 kW; gamma = -0.0035 per K. Find: the cell temperature in degC.",
     "energy_pv_array_output", {"poa": 600, "T_air": 10 + 273.15, "noct": 44 + 273.15, "pdc0": 250e3, "gamma": -0.0035}, "T_cell_C"),
    ("email", "Hi Olga, our 1.2 MW array (NOCT 45 degC, -0.35 %/K) saw 920 W/m2 on the plane with 27 degC air at noon. What DC power would the simple NOCT model give? Thanks, Bram",
     "energy_pv_array_output", {"poa": 920, "T_air": 27 + 273.15, "noct": 45 + 273.15, "pdc0": 1.2e6, "gamma": -0.0035}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A PV module is described by a_ref = 1.85 V, IL,ref = 9.2 A, I0,ref = 1.5e-10 A, Rs = 0.32 ohm, Rsh,ref = 420 ohm and alpha_sc = 0.0046 A/K. Find its maximum power at 800 W/m^2 and a cell temperature of 45 degC.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 45 + 273.15, "alpha_sc": 0.0046, "a_ref": 1.85, "IL_ref": 9.2, "I0_ref": 1.5e-10, "Rsh_ref": 420, "Rs": 0.32}, "Pmp"),
    ("phone", "module Voc @ 1000W/m2 Tc 60C? aref 1.9V ILref 9A I0ref 1e-10A Rs .3 Rsh 400 alpha .004 A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 60 + 273.15, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Voc"),
    ("given_find", "Given: G = 500 W/m^2; T_cell = 35 degC; alpha_sc = 0.005 A/K; a_ref = 1.7 V; IL_ref = 8.5 A; I0_ref = 8e-11 A; Rsh_ref = 600 ohm; Rs = 0.28 ohm. Find: the fill factor.",
     "energy_pv_module_at_conditions", {"G": 500, "T_cell": 35 + 273.15, "alpha_sc": 0.005, "a_ref": 1.7, "IL_ref": 8.5, "I0_ref": 8e-11, "Rsh_ref": 600, "Rs": 0.28}, "FF"),
    ("email", "Hi Sam, for the string design I need Vmp at cold conditions: 1000 W/m2 with the cells at -10 degC. CEC params: a_ref 2.1 V, IL_ref 10.5 A, I0_ref 2e-10 A, Rsh_ref 350 ohm, Rs 0.22 ohm, alpha_sc 0.0055 A/K. Thx, Joel",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": -10 + 273.15, "alpha_sc": 0.0055, "a_ref": 2.1, "IL_ref": 10.5, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.22}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts model, find the DC power of a 7.5 kW array when the effective irradiance is 900 W/m^2, the cell temperature is 55 degC and the temperature coefficient is -0.0037 per degC.",
     "energy_pvwatts_dc", {"G_eff": 900, "T_cell": 55 + 273.15, "pdc0": 7.5e3, "gamma": -0.0037}, "pdc"),
    ("phone", "pvwatts dc in kW? Geff 650, Tcell 40C, 100kWdc, -0.45%/C",
     "energy_pvwatts_dc", {"G_eff": 650, "T_cell": 40 + 273.15, "pdc0": 100e3, "gamma": -0.0045}, "pdc_kW"),
    ("given_find", "Given: effective irradiance 1.05 kW/m^2; cell temperature 318 K; nameplate 3.3 kW; temperature coefficient -0.5 %/K. Find: P_dc in kW.",
     "energy_pvwatts_dc", {"G_eff": 1050, "T_cell": 318, "pdc0": 3.3e3, "gamma": -0.005}, "pdc_kW"),
    ("email", "Hi, on the cold clear morning the 20 kW system saw 700 W/m2 effective irradiance with the cells at 5 degC. Temp coefficient is -0.4%/K. What DC output does PVWatts predict? - Ian",
     "energy_pvwatts_dc", {"G_eff": 700, "T_cell": 5 + 273.15, "pdc0": 20e3, "gamma": -0.004}, "pdc"),

    # ---- PVWatts inverter
    ("textbook", "A PVWatts inverter model with a DC input rating of 5.2 kW and a nominal efficiency of 96 % receives 3.1 kW of DC power. Find its AC output.",
     "energy_pvwatts_inverter", {"pdc": 3.1e3, "pdc0": 5.2e3, "eta_nom": 0.96}, "pac"),
    ("phone", "inverter eff at 1.5kW dc in, 6kW dc rating, eta_nom .97?",
     "energy_pvwatts_inverter", {"pdc": 1.5e3, "pdc0": 6e3, "eta_nom": 0.97}, "efficiency"),
    ("given_find", "Given: DC input 48 kW; inverter DC rating 50 kW; eta_nom = 0.965; eta_ref = 0.9637. Find: AC output power.",
     "energy_pvwatts_inverter", {"pdc": 48e3, "pdc0": 50e3, "eta_nom": 0.965, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Tess, the 100 kW (DC rating) central inverter, nominal efficiency 98% and reference efficiency 0.9637, is being fed 105 kW DC at midday. What AC power actually comes out? Thanks, Rolf",
     "energy_pvwatts_inverter", {"pdc": 105e3, "pdc0": 100e3, "eta_nom": 0.98, "eta_ref": 0.9637}, "pac"),

    # ---- PVWatts losses
    ("textbook", "Using the PVWatts loss categories at their default values, except for soiling of 5 % and no shading loss, find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.0}, "total_loss_pct"),
    ("phone", "pvwatts losses: soiling 3% shading 1% snow 0 mismatch 2% wiring 2% conn .5% lid 1.5% nameplate 1% age 0 avail 3% -> overall derate (perf factor)?",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.01, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "performance_factor"),
    ("given_find", "Given: soiling 2 %; shading 6 %; wiring 1.5 %; availability 1 %; all other losses at the PVWatts defaults. Find: total loss as a fraction.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.06, "wiring": 0.015, "availability": 0.01}, "total_loss"),
    ("email", "Hi, for the desert site we assume 8% soiling, no shading, 3% availability loss and 0.5% age loss, everything else PVWatts default. What's the combined loss in %? Cheers, Hamid",
     "energy_pvwatts_losses", {"soiling": 0.08, "shading": 0.0, "availability": 0.03, "age": 0.005}, "total_loss_pct"),

    # ---- short line
    ("textbook", "A three-phase, 33 kV short transmission line has a resistance of 5 ohm and a reactance of 12 ohm per phase. It delivers 10 MW at 33 kV and 0.8 power factor lagging. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 10e6, "pf": 0.8, "R": 5, "X": 12, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 11kV recv end, 3MW pf .9 lag, R 1.5 X 2.5 ohm -> regulation %?",
     "energy_short_line", {"Vr": 11e3, "P": 3e6, "pf": 0.9, "R": 1.5, "X": 2.5, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: Vr = 66 kV; P = 25 MW; pf = 0.95 leading; R = 4 ohm and X = 16 ohm per phase; short-line model. Find: transmission efficiency.",
     "energy_short_line", {"Vr": 66e3, "P": 25e6, "pf": 0.95, "R": 4, "X": 16, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Aaron, the 22 kV feeder (R 3.2 ohm, X 6.5 ohm per phase, short enough to ignore charging) supplies a 4.5 MW plant at 0.85 lagging. What are the I^2R losses on the line? Thanks, Gwen",
     "energy_short_line", {"Vr": 22e3, "P": 4.5e6, "pf": 0.85, "R": 3.2, "X": 6.5, "pf_type": "lagging"}, "losses"),

    # ---- single-diode current
    ("textbook", "A PV module has photocurrent IL = 8.9 A, saturation current I0 = 7e-11 A, Rs = 0.29 ohm, Rsh = 380 ohm and nNsVth = 1.85 V. Using the single-diode equation, find the terminal current at 32 V.",
     "energy_single_diode_current", {"V": 32, "IL": 8.9, "I0": 7e-11, "Rs": 0.29, "Rsh": 380, "nNsVth": 1.85}, "I"),
    ("phone", "single diode I at V=25V; IL 9.5 I0 2e-10 Rs .25 Rsh 300 nNsVth 1.95",
     "energy_single_diode_current", {"V": 25, "IL": 9.5, "I0": 2e-10, "Rs": 0.25, "Rsh": 300, "nNsVth": 1.95}, "I"),
    ("given_find", "Given: V = 35 V; IL = 10 A; I0 = 5e-11 A; Rs = 0.2 ohm; Rsh = 500 ohm; nNsVth = 1.9 V. Find: power delivered at that voltage.",
     "energy_single_diode_current", {"V": 35, "IL": 10, "I0": 5e-11, "Rs": 0.2, "Rsh": 500, "nNsVth": 1.9}, "P"),
    ("email", "Hi Lu, with single-diode params IL 6.2 A, I0 1.2e-9 A, Rs 0.45 ohm, Rsh 250 ohm, nNsVth 1.6 V, what power does the module give when it is held at 28 V? thx, Mei",
     "energy_single_diode_current", {"V": 28, "IL": 6.2, "I0": 1.2e-9, "Rs": 0.45, "Rsh": 250, "nNsVth": 1.6}, "P"),

    # ---- single-diode MPP
    ("textbook", "Using the single-diode model with IL = 9.1 A, I0 = 1.2e-10 A, Rs = 0.31 ohm, Rsh = 410 ohm and nNsVth = 1.88 V, find the maximum power of the module.",
     "energy_single_diode_mpp", {"IL": 9.1, "I0": 1.2e-10, "Rs": 0.31, "Rsh": 410, "nNsVth": 1.88}, "Pmp"),
    ("phone", "sdm Voc? IL 7.8A I0 3e-10A Rs .35 Rsh 280 nNsVth 1.7V",
     "energy_single_diode_mpp", {"IL": 7.8, "I0": 3e-10, "Rs": 0.35, "Rsh": 280, "nNsVth": 1.7}, "Voc"),
    ("given_find", "Given: IL = 11 A; I0 = 4e-11 A; Rs = 0.18 ohm; Rsh = 700 ohm; nNsVth = 2.05 V. Find: current at the maximum power point.",
     "energy_single_diode_mpp", {"IL": 11, "I0": 4e-11, "Rs": 0.18, "Rsh": 700, "nNsVth": 2.05}, "Imp"),
    ("email", "Hi, for the thin-film module (IL 2.1 A, I0 5e-9 A, Rs 3.5 ohm, Rsh 900 ohm, nNsVth 4.2 V), what fill factor does the diode model give? Best, Kim",
     "energy_single_diode_mpp", {"IL": 2.1, "I0": 5e-9, "Rs": 3.5, "Rsh": 900, "nNsVth": 4.2}, "FF"),

    # ---- single-diode voltage
    ("textbook", "A module modelled by IL = 8.6 A, I0 = 9e-11 A, Rs = 0.33 ohm, Rsh = 450 ohm and nNsVth = 1.82 V delivers a current of 8.0 A. Find its terminal voltage.",
     "energy_single_diode_voltage", {"I": 8.0, "IL": 8.6, "I0": 9e-11, "Rs": 0.33, "Rsh": 450, "nNsVth": 1.82}, "V"),
    ("phone", "what V at I=5A? IL 9.8 I0 1.5e-10 Rs .27 Rsh 350 nNsVth 1.93",
     "energy_single_diode_voltage", {"I": 5, "IL": 9.8, "I0": 1.5e-10, "Rs": 0.27, "Rsh": 350, "nNsVth": 1.93}, "V"),
    ("given_find", "Given: I = 3 A; IL = 5.5 A; I0 = 2e-9 A; Rs = 0.5 ohm; Rsh = 200 ohm; nNsVth = 1.5 V. Find: output power.",
     "energy_single_diode_voltage", {"I": 3, "IL": 5.5, "I0": 2e-9, "Rs": 0.5, "Rsh": 200, "nNsVth": 1.5}, "P"),
    ("email", "Hi Ray, the module is being held at 7.2 A (IL 7.9 A, I0 6e-11 A, Rs 0.38 ohm, Rsh 520 ohm, nNsVth 1.78 V). What power is that? Cheers, Noa",
     "energy_single_diode_voltage", {"I": 7.2, "IL": 7.9, "I0": 6e-11, "Rs": 0.38, "Rsh": 520, "nNsVth": 1.78}, "P"),

    # ---- single line-to-ground fault
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus with X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.1 pu. The prefault voltage is 1.0 pu and the fault is solid. Find the fault current.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.1, "Vf": 1.0}, "Ia"),
    ("phone", "SLG X1 .12 X2 .14 X0 .06, Xf .1, Vf 1.05 -> zero seq current I0?",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.06, "Xf": 0.1, "Vf": 1.05}, "I0"),
    ("given_find", "Given: X1 = 0.25 pu; X2 = 0.3 pu; X0 = 0.15 pu; fault resistance 0.05 pu; single line-to-ground fault on phase a. Find: the voltage magnitude of phase b during the fault.",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.3, "X0": 0.15, "Rf": 0.05}, "Vb"),
    ("email", "Hi Nora, earth fault on one phase at the 33 kV bus; sequence reactances X1 0.08, X2 0.08, X0 0.22 pu, solid fault. What's the neutral current 3I0 in pu? Thx, Abe",
     "energy_slg_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.22}, "In"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on 21 March (n = 80).",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination doy 355, spencer, in rad",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: day of year n = 228 (16 August); Spencer's Fourier series. Find: declination in degrees.",
     "energy_solar_declination", {"n": 228, "method": "spencer"}, "declination_deg"),
    ("email", "Hey, what's the sun's declination on Feb 1 (day 32)? The default formula is fine. thx, Ali",
     "energy_solar_declination", {"n": 32}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle at Madrid (40.4 degrees N, 3.7 degrees W) at 14:00 local standard time (UTC+1) on day 200 of the year.",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 200, "clock": 14, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth @ 51.5N 0.1W, 10:30 UTC (utc+0), doy 100?",
     "energy_solar_position", {"latitude": 51.5, "longitude": -0.1, "n": 100, "clock": 10.5, "utc_offset": 0}, "azimuth_deg"),
    ("given_find", "Given: latitude 33.9 deg S; longitude 151.2 deg E; 21 June (day 172); 12:00 local standard time; time zone UTC+10. Find: solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 151.2, "n": 172, "clock": 12, "utc_offset": 10}, "zenith_deg"),
    ("email", "Hi Ravi, at our Chennai site (13.08 N, 80.27 E, IST = UTC+5:30), what's the sun's hour angle at 9:15 am on day 45? Thanks, Meera",
     "energy_solar_position", {"latitude": 13.08, "longitude": 80.27, "n": 45, "clock": 9.25, "utc_offset": 5.5}, "hour_angle_deg"),

    # ---- solar time / hour angle
    ("textbook", "Determine the hour angle at 10:00 local standard time on day 34 at a location of longitude 87.6 degrees W in a UTC-6 time zone.",
     "energy_solar_time_hour_angle", {"n": 34, "clock": 10, "longitude": -87.6, "utc_offset": -6}, "hour_angle_deg"),
    ("phone", "apparent solar time @ 15:45, lon 13.4E, utc+1, doy 250?",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 15.75, "longitude": 13.4, "utc_offset": 1}, "solar_time_h"),
    ("given_find", "Given: n = 120; clock time 11:20 (standard time); longitude 2.35 deg E; UTC+1. Find: apparent solar time in decimal hours.",
     "energy_solar_time_hour_angle", {"n": 120, "clock": 11 + 20 / 60, "longitude": 2.35, "utc_offset": 1}, "solar_time_h"),
    ("email", "Hi, for the sundial calibration at 71.06 W (Boston, UTC-5) on day 300 at 13:00 standard time: what equation-of-time correction in minutes does the hour-angle routine use? Thanks, Cal",
     "energy_solar_time_hour_angle", {"n": 300, "clock": 13, "longitude": -71.06, "utc_offset": -5}, "eot_min"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack consists of 120 cells in series, each at 0.72 V, and delivers 180 A. Find the electrical power of the stack.",
     "energy_stack_electrical_power", {"I": 180, "N": 120, "V_cell": 0.72}, "P"),
    ("phone", "electrolyser stack 50 cells 1.95V @ 400A, kW?",
     "energy_stack_electrical_power", {"I": 400, "N": 50, "V_cell": 1.95}, "P_kW"),
    ("given_find", "Given: N = 300 cells in series; V_cell = 0.65 V; I = 220 A. Find: the stack voltage.",
     "energy_stack_electrical_power", {"I": 220, "N": 300, "V_cell": 0.65}, "V_stack"),
    ("email", "Hi Dana, the PEM stack test rig ran 80 cells at an average of 0.74 V and 150 A. Electrical output in kW, please. Cheers, Otto",
     "energy_stack_electrical_power", {"I": 150, "N": 80, "V_cell": 0.74}, "P_kW"),

    # ---- sun angles
    ("textbook", "At a latitude of 35 degrees N, with a solar declination of -10 degrees and an hour angle of -45 degrees, find the solar elevation angle.",
     "energy_sun_angles", {"latitude": 35, "declination": -10, "hour_angle": -45}, "elevation_deg"),
    ("phone", "zenith? lat 52N decl 23.44 hr angle 15",
     "energy_sun_angles", {"latitude": 52, "declination": 23.44, "hour_angle": 15}, "zenith_deg"),
    ("given_find", "Given: latitude phi = -25 deg; declination delta = -20 deg; hour angle omega = 60 deg. Find: solar azimuth measured clockwise from north.",
     "energy_sun_angles", {"latitude": -25, "declination": -20, "hour_angle": 60}, "azimuth_deg"),
    ("email", "Hi, two hours after solar noon (hour angle +30 deg) at 45 deg N on the equinox (declination 0), what's the sun's elevation? Thanks, Lars",
     "energy_sun_angles", {"latitude": 45, "declination": 0, "hour_angle": 30}, "elevation_deg"),

    # ---- sunrise / sunset
    ("textbook", "Calculate the day length at latitude 48.9 degrees N, longitude 2.3 degrees E on day 172 (standard time zone UTC+1).",
     "energy_sunrise_sunset", {"latitude": 48.9, "longitude": 2.3, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("phone", "sunrise time oslo 59.9N 10.75E utc+1 doy 60?",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 60, "utc_offset": 1}, "sunrise_h"),
    ("given_find", "Given: latitude 30 deg S; longitude 31 deg E; time zone UTC+2; n = 1. Find: the sunset hour angle.",
     "energy_sunrise_sunset", {"latitude": -30, "longitude": 31, "n": 1, "utc_offset": 2}, "sunset_hour_angle_deg"),
    ("email", "Hi Mia, for the event lighting plan at 40.7 N, 74.0 W (standard time, UTC-5), when does the sun set on day 280? Clock hours are fine. Thx, Gio",
     "energy_sunrise_sunset", {"latitude": 40.7, "longitude": -74.0, "n": 280, "utc_offset": -5}, "sunset_h"),

    # ---- symmetrical fault
    ("textbook", "A network consists of a generator connected to bus 1 (reactance 0.15 pu to the reference), a line 1-2 of 0.2 pu and a second source at bus 2 (0.25 pu to the reference). A bolted three-phase fault occurs at bus 1 with a prefault voltage of 1.0 pu. Find the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 1-2 0.2, 0-2 0.25", "fault_bus": 1, "Vf": 1.0}, "If"),
    ("phone", "3ph fault at bus 2, net 0-1 .1, 1-2 .25, 0-2 .4 pu. Thevenin X at bus 2?",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.25, 0-2 0.4", "fault_bus": 2}, "X_th"),
    ("given_find", "Given: branches 0-1 0.2 pu, 1-2 0.1 pu, 2-3 0.15 pu, 0-3 0.3 pu; three-phase fault at bus 3; prefault voltage 1.05 pu; fault reactance 0.02 pu; base 100 MVA and 33 kV. Find: fault current in amperes.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.1, 2-3 0.15, 0-3 0.3", "fault_bus": 3, "Vf": 1.05, "Xf": 0.02, "S_base": 100e6, "V_base": 33e3}, "If_A"),
    ("email", "Hi Kay, in the 3-bus model (0-1 0.1 pu, 0-3 0.2 pu, 1-2 0.15 pu, 2-3 0.15 pu) a solid three-phase fault at bus 2: what's the voltage at bus 1 during the fault? thanks, Rami",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-3 0.2, 1-2 0.15, 2-3 0.15", "fault_bus": 2}, "V", 0),

    # ---- synchronous generator
    ("textbook", "An 11 kV, star-connected cylindrical-rotor generator has a synchronous reactance of 8 ohm per phase and negligible armature resistance. It delivers 400 A at 0.8 lagging power factor. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 400, "pf": 0.8, "Xs": 8, "pf_type": "lagging"}, "E_line"),
    ("phone", "sync gen 400V Y, 100A pf .9 lead, Xs 1.2 ohm Ra .05 -> load angle?",
     "energy_synchronous_generator", {"VL": 400, "IL": 100, "pf": 0.9, "Xs": 1.2, "Ra": 0.05, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: VL = 6.6 kV; IL = 250 A; pf = 0.85 lagging; Xs = 10 ohm; Ra = 0.5 ohm. Find: voltage regulation.",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 250, "pf": 0.85, "Xs": 10, "Ra": 0.5, "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hi Ugo, the 13.8 kV star-connected machine (Xs 1.9 ohm per phase, Ra negligible) is delivering 2,000 A at unity pf. What's the internal EMF per phase? Thanks, Kirsi",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 2000, "pf": 1.0, "Xs": 1.9}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "A 6-pole induction motor is supplied at 50 Hz. Find its synchronous speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 6}, "n_sync_rpm"),
    ("phone", "4 pole 60Hz motor @ 1750 rpm, slip?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1750 * RPM}, "slip"),
    ("given_find", "Given: f = 50 Hz; 8 poles; slip 3.5 %. Find: rotor speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "s": 0.035}, "n_rotor_rpm"),
    ("email", "Hi, our 2-pole 60 Hz pump motor runs at 3,480 rpm. What's the frequency of the rotor currents? Thanks, Mateo",
     "energy_synchronous_speed", {"f": 60, "poles": 2, "n_r": 3480 * RPM}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 60 A from a 415 V three-phase supply at 0.85 lagging power factor. Calculate the total real power.",
     "energy_three_phase_power", {"VL": 415, "IL": 60, "pf": 0.85, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone", "3ph delta load 400V 32A line, pf .9 lag, phase current?",
     "energy_three_phase_power", {"VL": 400, "IL": 32, "pf": 0.9, "connection": "delta", "pf_type": "lagging"}, "I_phase"),
    ("given_find", "Given: VL = 690 V; IL = 120 A; pf = 0.92 leading; wye-connected load. Find: reactive power.",
     "energy_three_phase_power", {"VL": 690, "IL": 120, "pf": 0.92, "connection": "star", "pf_type": "leading"}, "Q"),
    ("email", "Hi Bea, the compressor is delta connected on 480 V and draws 75 A line current at pf 0.88 lagging. What's its apparent power? Thanks, Hugo",
     "energy_three_phase_power", {"VL": 480, "IL": 75, "pf": 0.88, "connection": "delta", "pf_type": "lagging"}, "S"),

    # ---- transformer loading
    ("textbook", "A 1000 kVA, 20/0.4 kV distribution transformer has vk = 6 %, vkr = 1.1 %, a no-load loss of 1.7 kW and a no-load current of 0.5 %. With rated voltage on the HV side it supplies 700 kW and 300 kvar. Find the LV voltage under load.",
     "energy_transformer_loading", {"sn": 1e6, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.011, "P0": 1700, "i0": 0.005, "P": 700e3, "Q": 300e3}, "V_lv_actual"),
    ("phone", "xfmr 400kVA 10/0.4kV vk 4% vkr 1.2% P0 0.93kW i0 .6%, load 300kW 100kvar -> loading %?",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.012, "P0": 930, "i0": 0.006, "P": 300e3, "Q": 100e3}, "loading_pct"),
    ("given_find", "Given: sn = 2.5 MVA; V_hv = 33 kV; V_lv = 0.69 kV; vk = 7 %; vkr = 0.9 %; P0 = 3 kW; i0 = 0.4 %; P = 2.0 MW; Q = 0.8 Mvar. Find: total real losses.",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 690, "vk": 0.07, "vkr": 0.009, "P0": 3000, "i0": 0.004, "P": 2.0e6, "Q": 0.8e6}, "P_loss"),
    ("email", "Hi Tim, for the 630 kVA 11/0.42 kV unit (vk 4.5%, vkr 1.3%, P0 1.2 kW, i0 0.8%) feeding 500 kW and 200 kvar, what efficiency do we get? Cheers, Ayla",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 11e3, "V_lv": 420, "vk": 0.045, "vkr": 0.013, "P0": 1200, "i0": 0.008, "P": 500e3, "Q": 200e3}, "efficiency_pct"),

    # ---- transformer max efficiency
    ("textbook", "A 500 kVA transformer has a core loss of 2.5 kW and a full-load copper loss of 7.5 kW. At 0.8 power factor, at what fraction of full load does maximum efficiency occur?",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 2500, "P_cu_fl": 7500, "pf": 0.8}, "load_fraction"),
    ("phone", "max eff of 250kVA xfmr, core 1.2kW, Cu FL 3.6kW, pf .9?",
     "energy_transformer_max_efficiency", {"S": 250e3, "P_core": 1200, "P_cu_fl": 3600, "pf": 0.9}, "efficiency_max_pct"),
    ("given_find", "Given: S = 1.5 MVA; core loss 4 kW; full-load copper loss 15 kW; unity power factor. Find: full-load efficiency.",
     "energy_transformer_max_efficiency", {"S": 1.5e6, "P_core": 4000, "P_cu_fl": 15000, "pf": 1.0}, "efficiency_full_load_pct"),
    ("email", "Hi Eva, the 100 kVA pole transformer has 400 W no-load loss and 1.6 kW copper loss at rated load. At 0.85 pf, at what kVA does it reach peak efficiency? Thanks, Sami",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 400, "P_cu_fl": 1600, "pf": 0.85}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V transformer has an equivalent series impedance referred to the primary of Req = 1.2 ohm and Xeq = 3.6 ohm, with Rc = 60 kohm and Xm = 8 kohm. At full load and 0.8 power factor lagging, find the voltage regulation.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 3.6, "Rc": 60e3, "Xm": 8e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "xfmr 20kVA 8000/240V Req 32 Xeq 45 ohm Rc 160k Xm 20k, 75% load pf .85 lag -> efficiency?",
     "energy_transformer_performance", {"S": 20e3, "V1": 8000, "V2": 240, "Req": 32, "Xeq": 45, "Rc": 160e3, "Xm": 20e3, "load": 0.75, "pf": 0.85, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: S = 100 kVA; V1 = 11 kV; V2 = 415 V; Req = 12 ohm; Xeq = 40 ohm (referred to primary); Rc = 300 kohm; Xm = 50 kohm; load 50 %; pf = 0.9 leading. Find: primary voltage required for rated secondary voltage.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11e3, "V2": 415, "Req": 12, "Xeq": 40, "Rc": 300e3, "Xm": 50e3, "load": 0.5, "pf": 0.9, "pf_type": "leading"}, "V1_required"),
    ("email", "Hi Max, the lab transformer is 5 kVA, 230/115 V; referred to the primary Req 0.35 ohm, Xeq 0.6 ohm, Rc 2 kohm, Xm 800 ohm. At 120 % load and unity pf, what copper loss should we see? Cheers, Edda",
     "energy_transformer_performance", {"S": 5e3, "V1": 230, "V2": 115, "Req": 0.35, "Xeq": 0.6, "Rc": 2e3, "Xm": 800, "load": 1.2, "pf": 1.0}, "P_cu"),

    # ---- transformer tests
    ("textbook", "Open-circuit test on the LV side: 240 V, 1.2 A, 80 W. Short-circuit test on the HV side: 60 V, 20.8 A, 250 W. Determine the equivalent leakage reactance.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 1.2, "Poc": 80, "Vsc": 60, "Isc": 20.8, "Psc": 250}, "Xeq"),
    ("phone", "OC test 400V 2.5A 150W, SC test 25V 50A 600W -> Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2.5, "Poc": 150, "Vsc": 25, "Isc": 50, "Psc": 600}, "Rc"),
    ("given_find", "Given: V_oc = 11 kV, I_oc = 0.5 A, P_oc = 2.2 kW; V_sc = 550 V, I_sc = 26 A, P_sc = 4.8 kW. Find: the magnetizing reactance.",
     "energy_transformer_tests", {"Voc": 11e3, "Ioc": 0.5, "Poc": 2200, "Vsc": 550, "Isc": 26, "Psc": 4800}, "Xm"),
    ("email", "Hi Ola, test results on the 25 kVA unit: no-load 230 V / 1.8 A / 95 W, short-circuit 18 V / 108 A / 420 W. What's the short-circuit power factor? thx, Ken",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 1.8, "Poc": 95, "Vsc": 18, "Isc": 108, "Psc": 420}, "pf_sc"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a load of 8 MW and 4 Mvar through a line of impedance 2 + j6 ohm per phase. Treating the load as constant power, find the receiving-end voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 2, "X": 6, "P": 8e6, "Q": 4e6}, "Vr"),
    ("phone", "11kV source, line R 1 X 2 ohm, load 2MW 1Mvar const power. voltage drop %?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 1, "X": 2, "P": 2e6, "Q": 1e6}, "voltage_drop_pct"),
    ("given_find", "Given: Vs = 132 kV; R = 10 ohm; X = 40 ohm; P = 80 MW; Q = -20 Mvar (capacitive load). Find: line current.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 10, "X": 40, "P": 80e6, "Q": -20e6}, "I"),
    ("email", "Hi, the 66 kV tie (R 5 ohm, X 20 ohm per phase, 66 kV held at the source end) will supply a 30 MW / 12 Mvar load. What real power is lost on the line? Thanks, Vic",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 5, "X": 20, "P": 30e6, "Q": 12e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A turbine with power curve 3, 5, 8, 12, 25 m/s -> 0, 200, 900, 2300, 2300 kW operates at a site with Weibull shape k = 2.1 and scale c = 8 m/s. Estimate the annual energy production in MWh.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 200, 900, 2300, 2300], "k": 2.1, "c": 8}, "AEP_MWh"),
    ("phone", "CF? curve 4/7/10/13/25 m/s = 0/500/1800/3000/3000 kW, weibull k 1.8 c 7.5",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 500, 1800, 3000, 3000], "k": 1.8, "c": 7.5}, "capacity_factor"),
    ("given_find", "Given: power curve (3, 0), (6, 250), (9, 1000), (12, 1600), (20, 1600) in m/s and kW; Weibull shape 2.3, scale 9 m/s; period 720 h. Find: energy over the period in MWh.",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 250, 1000, 1600, 1600], "k": 2.3, "c": 9, "hours": 720}, "AEP_MWh"),
    ("email", "Hi Ida, for the small site (Weibull k = 2, c = 6.2 m/s) with the 100 kW machine (3 -> 0, 5 -> 15, 8 -> 55, 11 -> 100, 25 -> 100 kW), what's the long-run mean output in kW? Ta, Rob",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 25], "powers": [0, 15, 55, 100, 100], "k": 2, "c": 6.2}, "mean_power_kW"),

    # ---- Weibull wind
    ("textbook", "Wind at a site follows a Weibull distribution with k = 2.2 and c = 7.8 m/s. With an air density of 1.225 kg/m^3, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2.2, "c": 7.8, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 1.9 c 9 m/s rho 1.2, mean speed?",
     "energy_weibull_wind", {"k": 1.9, "c": 9, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 2.5; c = 10 m/s; rho = 1.18 kg/m^3. Find: the wind speed that carries the most energy.",
     "energy_weibull_wind", {"k": 2.5, "c": 10, "rho": 1.18}, "v_max_energy"),
    ("email", "Hi Joe, the met data fit gives shape 2.0 and scale 6.5 m/s, air density 1.21 kg/m3. What's the most probable wind speed? Thanks, Ulla",
     "energy_weibull_wind", {"k": 2.0, "c": 6.5, "rho": 1.21}, "v_most_probable"),

    # ---- wind power
    ("textbook", "Calculate the power available in a 12 m/s wind passing through a turbine rotor of 90 m diameter, taking the air density as 1.225 kg/m^3.",
     "energy_wind_power", {"rho": 1.225, "D": 90, "v": 12}, "P_wind"),
    ("phone", "wind pwr density W/m2? 8.5 m/s rho 1.22, rotor 60m",
     "energy_wind_power", {"rho": 1.22, "D": 60, "v": 8.5}, "power_density"),
    ("given_find", "Given: rho = 1.19 kg/m^3; D = 112 m; v = 9 m/s; Cp = 0.45. Find: rotor power output.",
     "energy_wind_power", {"rho": 1.19, "D": 112, "v": 9, "cp": 0.45}, "P"),
    ("email", "Hi Tara, what's the Betz-limit maximum for the 52 m rotor at 10 m/s (air 1.23 kg/m3)? Just a ballpark for the proposal. cheers, Femi",
     "energy_wind_power", {"rho": 1.23, "D": 52, "v": 10}, "P_betz"),

    # ---- log wind shear
    ("textbook", "A wind speed of 6 m/s is measured at 10 m over farmland with a roughness length of 0.03 m. Using the logarithmic profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 6, "h1": 10, "h2": 80, "z0": 0.03}, "v2"),
    ("phone", "log law v at 120m? 5.5m/s @ 20m, z0 0.25m, obstacles 10m tall",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 20, "h2": 120, "z0": 0.25, "d": 10}, "v2"),
    ("given_find", "Given: v1 = 7 m/s at h1 = 40 m; target height 100 m; roughness length z0 = 0.0002 m (open sea). Find: v2 by the log law.",
     "energy_wind_shear_log", {"v1": 7, "h1": 40, "h2": 100, "z0": 0.0002}, "v2"),
    ("email", "Hi, our mast reads 4.8 m/s at 30 m in the forest clearing (roughness length about 0.8 m, trees roughly 15 m tall). What would the log profile give at the 140 m hub? Thanks, Sara",
     "energy_wind_shear_log", {"v1": 4.8, "h1": 30, "h2": 140, "z0": 0.8, "d": 15}, "v2"),

    # ---- power-law wind shear
    ("textbook", "The wind speed at 10 m is 5 m/s. Using the one-seventh power law, estimate the wind speed at a height of 100 m.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 100, "alpha": 1 / 7}, "v2"),
    ("phone", "power law alpha .2, 6.2 m/s @ 50m -> 120m hub?",
     "energy_wind_shear_power_law", {"v1": 6.2, "h1": 50, "h2": 120, "alpha": 0.2}, "v2"),
    ("given_find", "Given: v1 = 8 m/s at 60 m; hub height 150 m; shear exponent 0.12. Find: hub-height wind speed.",
     "energy_wind_shear_power_law", {"v1": 8, "h1": 60, "h2": 150, "alpha": 0.12}, "v2"),
    ("email", "Hi Rob, the anemometer at 33 ft shows 11 mph. Using the standard one-seventh law, what speed would we see at 260 ft? m/s is fine. Cheers, Lou",
     "energy_wind_shear_power_law", {"v1": 11 * MPH, "h1": 33 * FT, "h2": 260 * FT}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "Find the power available in the wind passing through a rotor of 70 m diameter at a wind speed of 9 m/s.",
     "missing: air density"),
    ("textbook", "Using the equal-area criterion, find the critical clearing angle for a generator delivering 2.5 pu mechanical power when the pre-fault and post-fault transfer limits are both 2.0 pu and the fault is at the terminals.",
     "impossible: mechanical power exceeds the transfer limit, no stable operating point"),
    ("textbook", "Calculate the relative optical air mass with the Kasten and Young formula for a solar zenith angle of 95 degrees.",
     "impossible: zenith angle above 90 degrees (sun below the horizon)"),
    ("textbook", "Using the Bird clear-sky model, estimate the global horizontal irradiance at a zenith angle of 30 degrees with an aerosol optical depth of 0.1 and 1.5 cm of precipitable water.",
     "method not offered: Bird clear-sky model"),
    ("textbook", "Determine the minimum isothermal work required to compress methane from 1 bar to 200 bar at 300 K.",
     "different gas: the compression models are for hydrogen"),
    ("textbook", "Using the power law with a shear exponent of 0.14, estimate the wind speed at a hub height of 100 m from a measurement taken at 10 m.",
     "missing: measured wind speed"),
    ("textbook", "An open-circuit test on a transformer gives 240 V, 1.2 A and 400 W; the short-circuit test gives 60 V, 20.8 A and 250 W. Determine the core-loss resistance and magnetizing reactance.",
     "impossible: open-circuit power exceeds V I"),
    ("textbook", "Find the per-unit reactance of a line with a reactance of 20 ohm per phase on a 100 MVA base.",
     "missing: base voltage"),
    ("textbook", "Calculate the solar declination on day 400 of the year using Cooper's equation.",
     "impossible: day of the year above 366"),
    ("textbook", "Using the Perez model, find the plane-of-array irradiance on a 30 degree south-facing surface on day 172 with the sun at zenith 30 degrees and azimuth 180 degrees, DNI 500 W/m^2, GHI 200 W/m^2, DHI 300 W/m^2 and albedo 0.2.",
     "contradictory: diffuse horizontal exceeds global horizontal irradiance"),
    ("textbook", "Determine the Weibull shape and scale parameters for a site whose mean wind speed is 7 m/s with a standard deviation of 3.5 m/s.",
     "capability absent: fitting Weibull parameters from moments"),
    ("textbook", "A 132 kV, 100 km line with total impedance 10 + j40 ohm and shunt susceptance 0.3 mS supplies 50 MW at 0.8 lagging. Using the nominal-T circuit, find the sending-end voltage.",
     "method not offered: nominal-T model (only nominal-pi, short and exact long line)"),
    ("textbook", "A 2 MW wind turbine costs 3 million dollars and produces 6 GWh per year. With an 8 % discount rate over 20 years and 60,000 dollars per year O&M, find the levelized cost of energy.",
     "capability absent: levelized cost of energy"),
    ("textbook", "A three-phase induction motor has a rated output of 15 kW at 1450 rpm. Find its efficiency at half load.",
     "missing: equivalent-circuit parameters and supply data"),
    ("textbook", "Find the synchronous speed of an induction motor with 5 poles on a 50 Hz supply.",
     "impossible: an odd number of poles"),

    # ---- phone
    ("phone", "P_wind? rotor D 55m, rho 1.2",
     "missing: wind speed"),
    ("phone", "sunrise @ 78.2N 15.6E utc+1 doy 172?",
     "impossible: polar day, the sun does not rise or set"),
    ("phone", "3ph real power 400V pf .85 star load?",
     "missing: line current"),
    ("phone", "H2 tank 50L at 2000 bar 20C, kg?",
     "out of range: pressure above the 1500 bar limit of the hydrogen equation of state"),
    ("phone", "SLG fault x1 .1 x2 .1 pu, fault current?",
     "missing: zero-sequence reactance"),
    ("phone", "inverter ac out for 3kW dc in?",
     "missing: inverter DC rating"),
    ("phone", "chlor-alkali cell 3.2V 10kA, Cl2 kg/h?",
     "different technology: chlor-alkali chlorine production, not water electrolysis"),
    ("phone", "noct 45C module @ 800W/m2, cell temp?",
     "missing: ambient air temperature"),
    ("phone", "5% droop 500MW unit, load +50MW, new freq?",
     "missing: nominal frequency"),
    ("phone", "weibull k 0.8 c 7m/s rho 1.2 power density?",
     "out of range: Weibull shape factor must exceed 1"),
    ("phone", "aoi? panel tilt 30 facing S, sun zenith 40",
     "missing: solar azimuth"),
    ("phone", "coulomb count soc0 120% 50Ah, 10A for 1h, soc?",
     "impossible: initial state of charge above 100 %"),
    ("phone", "H2 liquefaction work kWh/kg from 300K?",
     "capability absent: liquefaction"),
    ("phone", "ashrae iam aoi 40 b0 1.5",
     "out of range: ASHRAE b0 must be below 1"),
    ("phone", "jensen wake deficit 5D downstream, ct .8, k .075?",
     "capability absent: wake model"),

    # ---- given_find
    ("given_find", "Given: V_L = 400 V; f = 50 Hz; 4 poles; star; R1 = 0.5 ohm; X1 = 1.2 ohm; R2' = 0.4 ohm; X2' = 1.2 ohm; slip 0.03. Find: induced torque.",
     "missing: magnetizing reactance"),
    ("given_find", "Given: V_L = 415 V; I_L = 50 A; pf = 1.3 lagging; star connection. Find: reactive power.",
     "impossible: power factor above 1"),
    ("given_find", "Given: Pm = 1.0 pu; pre-fault Pmax = 2.0 pu; Pmax during the fault = 0; post-fault Pmax = 2.0 pu. Find: the critical clearing time in seconds.",
     "missing: inertia constant and system frequency needed for the time"),
    ("given_find", "Given: rotor diameter 80 m; wind speed 10 m/s; air density 1.225 kg/m^3; power coefficient 0.7. Find: rotor power.",
     "impossible: power coefficient above the Betz limit"),
    ("given_find", "Given: lines 1-2 x = 0.1 pu and 3-4 x = 0.1 pu; injections P2 = -0.5, P3 = 0.4, P4 = -0.4 pu; bus 1 slack. Find: slack power by DC power flow.",
     "impossible: network is not connected"),
    ("given_find", "Given: air density 1.225 kg/m^3; hub height 100 m; free wind 8 m/s; rotor 90 m. Find: wind speed in the wake 500 m downstream.",
     "capability absent: wake propagation"),
    ("given_find", "Given: apparent zenith 30 deg; Linke turbidity 3; day 172. Find: clear-sky DNI (Ineichen).",
     "missing: site altitude"),
    ("given_find", "Given: 100 cells; 0.45 V per cell; 200 A; direct methanol fuel cell. Find: methanol consumption in kg/s.",
     "different fuel: the stack model is for hydrogen"),
    ("given_find", "Given: target pack 48 V; target energy 5 kWh; cell voltage 3.2 V. Find: number of cells in parallel.",
     "missing: cell capacity"),
    ("given_find", "Given: X1 = 0.1 pu; X2 = 0.1 pu; X0 = 0.05 pu. Find: the fault current.",
     "too vague: fault type not stated"),
    ("given_find", "Given: 500 kVA transformer; core loss 2 kW; full-load copper loss 6 kW; pf 0.8. Find: all-day energy efficiency.",
     "missing: daily load profile (all-day efficiency not offered)"),
    ("given_find", "Given: latitude 95 deg N; declination 10 deg; hour angle 0 deg. Find: solar elevation.",
     "impossible: latitude beyond 90 degrees"),
    ("given_find", "Given: v1 = 6 m/s at 10 m; z0 = 0.05 m; obstacle height 20 m; target height 5 m. Find: wind speed by the log law.",
     "impossible: heights below the displacement height"),
    ("given_find", "Given: tilt 30 deg; surface azimuth 180 deg; GHI 600 W/m^2; DHI 150 W/m^2; albedo 0.2. Find: plane-of-array irradiance (isotropic).",
     "missing: sun position and DNI"),
    ("given_find", "Given: electrolyser of 100 cells; 1.0 V per cell; 2000 A. Find: hydrogen production in kg/h.",
     "impossible: cell voltage below the 1.23 V reversible voltage"),

    # ---- email
    ("email", "Hi Tom, can you tell me what the grid frequency will settle at after tomorrow's load pickup? Thanks, Ana",
     "too vague: no generator, droop or load data"),
    ("email", "Hi Sam, what LCOE should we quote for the 5 MW solar farm in the tender? Capex is about 4 M and we expect 1,700 kWh/kWp. Cheers, Nils",
     "capability absent: levelized cost"),
    ("email", "Hi, what pressure drop should we expect along the 10 km, 200 mm hydrogen pipeline carrying 0.5 kg/s at 60 bar? Thanks, Ivo",
     "capability absent: pipeline pressure drop"),
    ("email", "Hi Hugo, could you run the exact long-line model for the 400 kV line carrying 600 MW at 0.95 pf lagging? Total R is 15 ohm and X 160 ohm per phase. Thanks, Vera",
     "missing: shunt susceptance"),
    ("email", "Hi Fatima, how many kg of methane fit in the 10 m3 CNG storage vessel at 200 bar and 15 degC? Real-gas value please. Thanks, Emre",
     "different gas: the tank model is for hydrogen"),
    ("email", "Hi Chen, could you plot the rotor-angle swing curve for the first second after the fault by step-by-step integration? H = 4 s, Pm 0.9 pu, Pmax 2 pu before and 0.5 pu during the fault. Thanks, Ivan",
     "capability absent: time-domain swing curve"),
    ("email", "Hi Sofia, what GHI would the Haurwitz model predict for our site under 80 % cloud cover, with the sun at zenith 40 deg? Thanks, Leo",
     "model limitation: Haurwitz is cloudless-sky only"),
    ("email", "Hi Joel, we only have the datasheet: Voc 49.5 V at STC and a Voc temperature coefficient of -0.29 %/K. What Voc should we expect at -20 degC for the string sizing? Thanks, Sam",
     "capability absent: datasheet temperature correction of Voc"),
    ("email", "Hi Ola, test data for the small transformer: no-load 230 V / 0.8 A / 60 W; short-circuit 50 V / 10 A / 600 W. What are Req and Xeq? Thanks, Ken",
     "impossible: short-circuit power exceeds V I"),
    ("email", "Hi Ana, the cell model has OCV 3.7 V and R0 10 mOhm. What terminal voltage do we get 30 s into a 20 A discharge? Cheers, Tom",
     "missing: RC-branch resistance and capacitance"),
    ("email", "Hi Mia, what time does the sun set on day 172 at latitude 45 N? Thanks, Gio",
     "missing: longitude and time zone"),
    ("email", "Hi Ida, roughly what AEP would the 2 MW turbine give at our site with a 7 m/s mean wind? Cheers, Rob",
     "missing: power curve and Weibull shape"),
    ("email", "Hi Tara, how much power could a 20 m tidal-stream rotor take from a 2.5 m/s current in seawater (1025 kg/m3)? Cheers, Femi",
     "different fluid/technology: tidal stream in water, the model is for wind"),
    ("email", "Hi Bea, what capacitor bank in kvar do we need to correct the 400 kW plant load from 0.75 to 0.95 power factor? Thanks, Hugo",
     "capability absent: power factor correction sizing"),
    ("email", "Hi Ugo, the generator on the test bed runs at 13.8 kV with 2,000 A output. What internal EMF should we expect? Thanks, Kirsi",
     "missing: synchronous reactance and power factor"),
]
