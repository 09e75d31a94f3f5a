"""Blind reader question set 32: questions typed to an energy-systems calculator.

Registers:
  textbook   -- a worked-problem statement as in a course book or exam.
  phone      -- typed fast on a phone: clipped, abbreviations, symbols.
  given_find -- "Given: ...; ... Find: ..." style.
  email      -- a message to a colleague, with greeting/context/sign-off.
Inputs are stored in the input's own SI unit (K for temperatures, Pa, W, VA,
var, m, C for charge, J for energy, rad/s for rotor speed); angles stay in
degrees; fractions for "fraction or %" inputs.
"""
import math

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "Using one-dimensional momentum theory, an ideal rotor of 90 m diameter operates with an axial induction factor of 0.25 in a 9 m/s free stream of air at 1.225 kg/m^3. Determine the power coefficient.",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.225, "D": 90, "v": 9}, "Cp"),
    ("phone", "actuator disc a=.2 D 60m U 11m/s rho 1.2 -> thrust on rotor?",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.2, "D": 60, "v": 11}, "T"),
    ("given_find", "Given: induction factor a = 0.3; air density 1.18 kg/m3; rotor diameter 120 m; upstream wind 8 m/s. Find: the far-wake wind speed.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.18, "D": 120, "v": 8}, "v_wake"),
    ("email", "Hi Priya, for the momentum-theory slide I want to show how much power a 100 m disc pulls out of a 10 m/s wind if the induction factor is 0.28 (air 1.22 kg/m^3). Could you give me the extracted power figure? Thanks, Tom",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.22, "D": 100, "v": 10}, "P"),

    # ---- air mass
    ("textbook", "Compute the relative optical air mass for an apparent solar zenith angle of 72 degrees using the Kasten and Young (1989) formula.",
     "energy_air_mass", {"zenith": 72, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "AM at z=48deg, site pressure 85 kPa, absolute pls",
     "energy_air_mass", {"zenith": 48, "pressure": 85000}, "AM_absolute"),
    ("given_find", "Given: zenith angle 60.5 deg; air-mass model: simple (sec z). Find: relative air mass.",
     "energy_air_mass", {"zenith": 60.5, "model": "simple"}, "AM_relative"),
    ("email", "Morning Lars, our mountain station sits at about 780 hPa. With the sun 55 degrees from the zenith, what's the pressure-corrected (absolute) air mass using Gueymard 2003? Need it for the spectral runs. Best, Ana",
     "energy_air_mass", {"zenith": 55, "model": "gueymard2003", "pressure": 78000}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A collector is tilted 35 degrees from horizontal and faces due south (azimuth 180 degrees). The sun is at a zenith angle of 50 degrees and an azimuth of 210 degrees. Find the angle of incidence of beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 210}, "aoi_deg"),
    ("phone", "cos(theta) for panel tilt 20 az 160, sun zen 30 az 140?",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 160, "zenith": 30, "azimuth": 140}, "cos_aoi"),
    ("given_find", "Given: surface tilt 45 deg, surface azimuth 225 deg (SW); solar zenith 62 deg, solar azimuth 250 deg. Find: AOI in degrees.",
     "energy_angle_of_incidence", {"tilt": 45, "surface_azimuth": 225, "zenith": 62, "azimuth": 250}, "aoi_deg"),
    ("email", "Hey Jo, east-facing roof (azimuth 90, pitch 25 degrees). At 9am the sun was at zenith 58, azimuth 105. What incidence angle did the beam hit the modules at? Cheers, Rob",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 90, "zenith": 58, "azimuth": 105}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 400 V nominal, 60 kWh electric-vehicle pack is to be assembled from 3.6 V, 5 Ah cylindrical cells. How many cells are required in total?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 60 * 3.6e6, "V_cell": 3.6, "Q_cell": 5 * 3600}, "N_cells"),
    ("phone", "48V 10kWh pack from 3.2V 100Ah LFP cells, how many parallel strings?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * 3.6e6, "V_cell": 3.2, "Q_cell": 100 * 3600}, "N_parallel"),
    ("given_find", "Given: target pack voltage 96 V; target energy 15 kWh; cell nominal 3.7 V; cell capacity 50 Ah. Find: number of cells in series.",
     "energy_battery_pack_sizing", {"V_target": 96, "E_target": 15 * 3.6e6, "V_cell": 3.7, "Q_cell": 50 * 3600}, "N_series"),
    ("email", "Hi Marta, the forklift retrofit needs roughly 80 V and 25 kWh. If we build it out of 3.65 V / 4.8 Ah cells, what pack energy do we actually end up with after rounding up the series/parallel counts? Thanks, Dev",
     "energy_battery_pack_sizing", {"V_target": 80, "E_target": 25 * 3.6e6, "V_cell": 3.65, "Q_cell": 4.8 * 3600}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is modelled by an open-circuit voltage of 3.7 V, an ohmic resistance of 15 mOhm and a single RC pair with R1 = 25 mOhm and C1 = 2000 F. A constant 20 A discharge begins at t = 0. Calculate the terminal voltage after 60 s.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.025, "C1": 2000, "I": 20, "t": 60}, "V_terminal"),
    ("phone", "1RC model: ocv 4.1V r0 .01 r1 .02ohm c1 1500F, 30A step, t=45s, what's tau?",
     "energy_battery_rc_discharge", {"OCV": 4.1, "R0": 0.01, "R1": 0.02, "C1": 1500, "I": 30, "t": 45}, "tau"),
    ("given_find", "Given: OCV = 3.65 V, R0 = 8 mOhm, R1 = 12 mOhm, C1 = 3 kF, discharge current 50 A, elapsed time 2 min. Find: voltage across the RC branch.",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.008, "R1": 0.012, "C1": 3000, "I": 50, "t": 120}, "V_rc"),
    ("email", "Hi Felix, quick check on the cell model: OCV 3.8 V, R0 20 milliohm, R1 30 milliohm, C1 1000 F, pulling a constant 10 A for 5 minutes. How much heat do the two resistors dissipate over that time? Ta, Lena",
     "energy_battery_rc_discharge", {"OCV": 3.8, "R0": 0.02, "R1": 0.03, "C1": 1000, "I": 10, "t": 300}, "heat"),

    # ---- Faiman
    ("textbook", "Using the Faiman module temperature model with default coefficients, estimate the module temperature in degrees Celsius at an in-plane irradiance of 950 W/m^2, ambient temperature 30 degC and wind speed 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 950, "T_air": 30 + 273.15, "wind": 3}, "T_cell_C"),
    ("phone", "faiman Tmod? poa 700, Tamb 18C, ws 1.5 m/s, U0=29 U1=0",
     "energy_cell_temperature_faiman", {"poa": 700, "T_air": 18 + 273.15, "wind": 1.5, "u0": 29, "u1": 0}, "T_cell_C"),
    ("given_find", "Given: POA irradiance 1,050 W/m^2; air temperature 308 K; wind 2 m/s; Faiman u0 = 25 W/m2K, u1 = 6.84 W s/m3K. Find: module temperature in kelvin.",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": 308, "wind": 2, "u0": 25, "u1": 6.84}, "T_cell"),
    ("email", "Hi Sandra, for the desert site: plane-of-array 1100 W/m2, air 42 C, wind about 4 m/s. Using Faiman (standard coefficients), what module temp should we expect in C? Regards, Omar",
     "energy_cell_temperature_faiman", {"poa": 1100, "T_air": 42 + 273.15, "wind": 4}, "T_cell_C"),

    # ---- NOCT
    ("textbook", "A PV module has a NOCT of 46 degC. Estimate its cell temperature when the plane-of-array irradiance is 900 W/m^2 and the ambient temperature is 28 degC.",
     "energy_cell_temperature_noct", {"poa": 900, "T_air": 28 + 273.15, "noct": 46 + 273.15}, "T_cell_C"),
    ("phone", "noct 45C, G=1000, Ta=35C -> Tc in K?",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 35 + 273.15, "noct": 45 + 273.15}, "T_cell"),
    ("given_find", "Given: irradiance 600 W/m^2 on the module plane; ambient 12 degC; NOCT 44 degC. Find: cell temperature (degC).",
     "energy_cell_temperature_noct", {"poa": 600, "T_air": 12 + 273.15, "noct": 44 + 273.15}, "T_cell_C"),
    ("email", "Dear Chris, spec sheet says NOCT = 47.5 C. On a 20 C day with 750 W/m2 hitting the panels, what will the cells run at? Thanks, Mei",
     "energy_cell_temperature_noct", {"poa": 750, "T_air": 20 + 273.15, "noct": 47.5 + 273.15}, "T_cell_C"),

    # ---- SAPM
    ("textbook", "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, find the cell temperature at 1000 W/m^2 plane-of-array irradiance, 25 degC air temperature and a 10 m wind speed of 1 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 25 + 273.15, "wind": 1, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back of module temp? close mount glass/glass, 850W/m2, 31C, wind 2m/s",
     "energy_cell_temperature_sapm", {"poa": 850, "T_air": 31 + 273.15, "wind": 2, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: G_poa = 780 W/m^2; T_amb = 22 degC; wind speed (10 m) = 3.5 m/s; mounting: open rack, glass/polymer backsheet. Find: SAPM cell temperature in degC.",
     "energy_cell_temperature_sapm", {"poa": 780, "T_air": 22 + 273.15, "wind": 3.5, "mount": "open_rack_glass_polymer"}, "T_cell_C"),
    ("email", "Hi Ben, the BIPV facade has insulated-back glass/polymer modules. With 650 W/m2 in-plane, 27 degC air and 0.5 m/s wind, what cell temperature does the Sandia model give, in kelvin please? Cheers, Ilse",
     "energy_cell_temperature_sapm", {"poa": 650, "T_air": 27 + 273.15, "wind": 0.5, "mount": "insulated_back_glass_polymer"}, "T_cell"),

    # ---- Haurwitz
    ("textbook", "Estimate the clear-sky global horizontal irradiance with the Haurwitz model for an apparent solar zenith angle of 40 degrees.",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("phone", "haurwitz clear sky ghi zenith 65?",
     "energy_clear_sky_haurwitz", {"zenith": 65}, "ghi"),
    ("given_find", "Given: apparent zenith angle = 22.5 deg. Find: clear-sky GHI (Haurwitz).",
     "energy_clear_sky_haurwitz", {"zenith": 22.5}, "ghi"),
    ("email", "Hi Tariq, as a sanity check on the pyranometer: sun was 51 degrees off vertical around midday and the sky was perfectly clear. What does Haurwitz predict for global horizontal? Thanks, Nora",
     "energy_clear_sky_haurwitz", {"zenith": 51}, "ghi"),

    # ---- Ineichen
    ("textbook", "Using the Ineichen-Perez clear-sky model, compute the global horizontal irradiance at a site 1200 m above sea level on day 172 with an apparent zenith angle of 25 degrees and a Linke turbidity of 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 3.5, "altitude": 1200, "n": 172}, "ghi"),
    ("phone", "ineichen DNI? z 45, TL 4, alt 300m, day 80",
     "energy_clear_sky_ineichen", {"zenith": 45, "linke_turbidity": 4, "altitude": 300, "n": 80}, "dni"),
    ("given_find", "Given: zenith 35 deg (apparent); Linke turbidity TL = 2.8; altitude 0.5 km; day of year 200. Find: clear-sky diffuse horizontal irradiance.",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 2.8, "altitude": 500, "n": 200}, "dhi"),
    ("email", "Hi Kai, the site is at 2,100 m; Linke turbidity around 2.5. On 15 March (day 74) with the sun at 50 degrees zenith, what clear-sky GHI does Ineichen give? Regards, Pia",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 2.5, "altitude": 2100, "n": 74}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 50 Ah battery starts at 80% state of charge. It is discharged at 10 A for one hour, then at 25 A for one hour, and then charged at 15 A for one hour (time step 1 h). Determine the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 50 * 3600, "currents": [10, 25, -15], "dt": 3600}, "SOC"),
    ("phone", "soc0 95%, 100Ah, I = 20,30,40 A each 30min step, lowest SOC?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 100 * 3600, "currents": [20, 30, 40], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.6; capacity 2500 mAh; step currents 1, -0.5, 1.5 A; step length 15 min. Find: net charge delivered in Ah.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 2.5 * 3600, "currents": [1, -0.5, 1.5], "dt": 900}, "charge_out_Ah"),
    ("email", "Hi Raj, logger data from the e-bike test: pack is 14 Ah, started at 70 %. Ten-minute steps with currents 5 A, 8 A, -3 A, 6 A. What SOC did it finish at? Thx, Elke",
     "energy_coulomb_counting", {"SOC0": 0.7, "Q": 14 * 3600, "currents": [5, 8, -3, 6], "dt": 600}, "SOC"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu to an infinite bus. The pre-fault transfer capability is 2.0 pu, a three-phase fault at the terminals reduces it to zero, and after clearing it is 1.6 pu. Use the equal-area criterion to find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "crit clearing time? Pm 1pu, Pmax pre 1.8 fault 0 post 1.8, H=5s 50Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 1.8, "Pmax_fault": 0, "Pmax_post": 1.8, "H": 5, "f": 50}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax before fault = 2.2 pu; during fault = 0.5 pu; after fault = 1.5 pu. Find: the maximum rotor angle before loss of synchronism (degrees).",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.2, "Pmax_fault": 0.5, "Pmax_post": 1.5}, "delta_max_deg"),
    ("email", "Hi Gunnar, for the stability memo: machine at 1.1 pu mechanical, transfer limits 2.5 pu pre-fault, 0 during the bolted terminal fault and 2.0 pu after the line trips. H = 4 MJ/MVA, 60 Hz system. How long do the breakers have to clear? Cheers, Aisha",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0, "Pmax_post": 2.0, "H": 4, "f": 60}, "t_cr"),

    # ---- DC power flow
    ("textbook", "A three-bus system has lines 1-2 (x = 0.1 pu), 2-3 (x = 0.2 pu) and 1-3 (x = 0.25 pu). Bus 2 injects 0.5 pu and bus 3 draws 1.2 pu. With bus 1 as slack, use the DC power flow to find the slack bus injection.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.2, 1-3 0.25", "P": "0.5, -1.2"}, "P_slack"),
    ("phone", "dc pf: 1-2 x.05, 2-3 x.1, 1-3 x.1; P2=-0.8 P3=-0.6 pu. flow on 1-2?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.1", "P": "-0.8, -0.6"}, "flows", 0),
    ("given_find", "Given: lines 1-2 x=0.2, 1-3 x=0.1, 2-3 x=0.15 (pu); injections P2 = 1.0 pu, P3 = -1.5 pu; bus 1 slack. Find: angle of bus 3 in degrees.",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 1-3 0.1, 2-3 0.15", "P": "1.0, -1.5"}, "theta_deg", 2),
    ("email", "Hi Petra, four-bus radial test case: 1-2 x 0.1, 2-3 x 0.1, 3-4 x 0.2, all pu. Net injections at buses 2,3,4 are -0.3, -0.4, -0.5 pu. Using DC load flow, how much does the slack have to supply? Best, Hugo",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.1, 3-4 0.2", "P": "-0.3, -0.4, -0.5"}, "P_slack"),

    # ---- De Soto parameters
    ("textbook", "A module has reference single-diode parameters IL_ref = 9.2 A, I0_ref = 2e-10 A, Rs = 0.35 ohm, Rsh_ref = 450 ohm, a_ref = 1.85 V and alpha_sc = 0.0045 A/K. Using the De Soto model, find the saturation current at 700 W/m^2 and a cell temperature of 50 degC.",
     "energy_desoto_parameters", {"G": 700, "T_cell": 50 + 273.15, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 9.2, "I0_ref": 2e-10, "Rsh_ref": 450, "Rs": 0.35}, "I0"),
    ("phone", "desoto IL at G 900 Tc 40C? ILref 8.9A I0ref 1e-10 Rs .3 Rsh 500 aref 1.7V alpha_sc .004 A/K",
     "energy_desoto_parameters", {"G": 900, "T_cell": 40 + 273.15, "alpha_sc": 0.004, "a_ref": 1.7, "IL_ref": 8.9, "I0_ref": 1e-10, "Rsh_ref": 500, "Rs": 0.3}, "IL"),
    ("given_find", "Given: G = 500 W/m^2; T_cell = 35 degC; alpha_sc = 0.005 A/K; a_ref = 2.0 V; IL_ref = 10 A; I0_ref = 5e-11 A; Rsh_ref = 300 ohm; Rs = 0.25 ohm. Find: shunt resistance at these conditions.",
     "energy_desoto_parameters", {"G": 500, "T_cell": 35 + 273.15, "alpha_sc": 0.005, "a_ref": 2.0, "IL_ref": 10, "I0_ref": 5e-11, "Rsh_ref": 300, "Rs": 0.25}, "Rsh"),
    ("email", "Hi Yusuf, can you translate the CEC reference parameters to hot conditions? IL_ref 9.5 A, I0_ref 3e-10 A, Rs 0.4 ohm, Rsh_ref 350 ohm, a_ref 1.9 V, alpha_sc 0.0042 A/K; operating at 1000 W/m2 and 60 C cell temp. I mostly need the modified ideality factor nNsVth. Thanks, Clara",
     "energy_desoto_parameters", {"G": 1000, "T_cell": 60 + 273.15, "alpha_sc": 0.0042, "a_ref": 1.9, "IL_ref": 9.5, "I0_ref": 3e-10, "Rsh_ref": 350, "Rs": 0.4}, "nNsVth"),

    # ---- DISC
    ("textbook", "Use the DISC model to estimate the direct normal irradiance when the measured global horizontal irradiance is 720 W/m^2, the solar zenith angle is 32 degrees and the day of year is 150.",
     "energy_disc_dni", {"ghi": 720, "zenith": 32, "n": 150}, "dni"),
    ("phone", "disc kt? ghi 450 W/m2 z 55 doy 300",
     "energy_disc_dni", {"ghi": 450, "zenith": 55, "n": 300}, "kt"),
    ("given_find", "Given: GHI = 380 W/m^2; zenith 60 deg; day 20; station pressure 90 kPa. Find: DNI by the DISC model.",
     "energy_disc_dni", {"ghi": 380, "zenith": 60, "n": 20, "pressure": 90000}, "dni"),
    ("email", "Hi Moritz, we only have a pyranometer at the plant. Reading was 610 W/m2 at solar zenith 41 degrees on day 230. What beam normal does DISC give? Cheers, Sofia",
     "energy_disc_dni", {"ghi": 610, "zenith": 41, "n": 230}, "dni"),

    # ---- DLG fault
    ("textbook", "A double line-to-ground fault occurs at a bus whose sequence reactances are X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.05 pu. The prefault voltage is 1.0 pu and the fault is solid. Find the magnitude of the phase b fault current.",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "Ib"),
    ("phone", "LLG fault x1 .2 x2 .18 x0 .1 pu, earth current 3I0?",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.1}, "In"),
    ("given_find", "Given: X1 = 0.12 pu, X2 = 0.14 pu, X0 = 0.3 pu; Vf = 1.05 pu; bolted double-line-to-ground fault. Find: positive-sequence current |I1|.",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.3, "Vf": 1.05}, "I1"),
    ("email", "Hello Ravi, for the relay settings: 2LG fault through a fault reactance of 0.05 pu, sequence reactances 0.25/0.25/0.4 pu, prefault 1 pu. What's the healthy phase-a voltage during the fault? Thanks, Ute",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.4, "Xf": 0.05}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 400 MW and 600 MW, each with 5% governor droop, supply a 50 Hz system. The load suddenly increases by 120 MW. Neglecting load damping, find the steady-state frequency deviation.",
     "energy_droop_sharing", {"R": [0.05, 0.05], "ratings": [400, 600], "dP": 120, "f0": 50}, "df"),
    ("phone", "droop 4% & 5%, units 250MW+500MW, +90MW load, 60Hz -> new freq?",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [250, 500], "dP": 90, "f0": 60}, "f"),
    ("given_find", "Given: droops 0.05, 0.06, 0.05 pu; ratings 300, 300, 600 MW; load step +150 MW; f0 = 50 Hz; load damping D = 20 MW/Hz. Find: output change of the third generator (MW).",
     "energy_droop_sharing", {"R": [0.05, 0.06, 0.05], "ratings": [300, 300, 600], "dP": 150, "f0": 50, "D": 20}, "dP_gen", 2),
    ("email", "Hi Jonas, island grid question: two 80 MW gensets, both on 4 % droop, 50 Hz. If we shed 20 MW of load (a decrease), and the load damping is 2 MW/Hz, how much relief comes from the load damping term? Cheers, Freya",
     "energy_droop_sharing", {"R": [0.04, 0.04], "ratings": [80, 80], "dP": -20, "f0": 50, "D": 2}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three units have cost curves C1 = 500 + 5.3P + 0.004P^2 (200-450 MW), C2 = 400 + 5.5P + 0.006P^2 (150-350 MW) and C3 = 200 + 5.8P + 0.009P^2 (100-225 MW), in $/h. For a total demand of 975 MW, find the system incremental cost lambda.",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225", "demand": 975}, "lambda_"),
    ("phone", "ED 2 units: a b c pmin pmax = 300 8 0.01 50 250 ; 250 7.5 0.012 40 300. load 400MW, total $/h?",
     "energy_economic_dispatch", {"costs": "300 8 0.01 50 250; 250 7.5 0.012 40 300", "demand": 400}, "cost"),
    ("given_find", "Given: unit 1: a = 100 $/h, b = 10 $/MWh, c = 0.02 $/MW^2h, 20-200 MW; unit 2: a = 120, b = 9, c = 0.03, 20-200 MW; demand 250 MW. Find: output of unit 2 (MW).",
     "energy_economic_dispatch", {"costs": "100 10 0.02 20 200; 120 9 0.03 20 200", "demand": 250}, "P", 1),
    ("email", "Hi Lukas, dispatch question for the plant meeting. Unit A: 561 + 7.92P + 0.001562P^2, limits 150-600 MW. Unit B: 310 + 7.85P + 0.00194P^2, 100-400 MW. Unit C: 78 + 7.97P + 0.00482P^2, 50-200 MW. Demand is 850 MW. What's the total hourly cost at optimum? Thanks, Ines",
     "energy_economic_dispatch", {"costs": "561 7.92 0.001562 150 600; 310 7.85 0.00194 100 400; 78 7.97 0.00482 50 200", "demand": 850}, "cost"),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack has 100 cells in series operating at 1.9 V per cell with a stack current of 500 A. Assuming 100% Faradaic efficiency, determine the specific electricity consumption in kWh per kg of hydrogen.",
     "energy_electrolyser", {"I": 500, "N": 100, "V_cell": 1.9}, "specific_energy_kWh_per_kg"),
    ("phone", "electrolyser 60 cells 1.85V 1.2kA, far eff 98% -> kg H2 per hour?",
     "energy_electrolyser", {"I": 1200, "N": 60, "V_cell": 1.85, "faradaic": 0.98}, "H2_kg_h"),
    ("given_find", "Given: stack current 2000 A; 200 cells in series; cell voltage 2.0 V. Find: efficiency on the HHV basis.",
     "energy_electrolyser", {"I": 2000, "N": 200, "V_cell": 2.0}, "efficiency_HHV"),
    ("email", "Hi Olga, the alkaline pilot unit runs 150 cells at 1.95 V each, 800 A, and we measured about 95% current efficiency. How much water does it consume (kg/s)? Trying to size the purifier. Best, Mats",
     "energy_electrolyser", {"I": 800, "N": 150, "V_cell": 1.95, "faradaic": 0.95}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's series, compute the equation of time in minutes on day 45 of the year.",
     "energy_equation_of_time", {"n": 45, "method": "spencer"}, "eot_min"),
    ("phone", "EoT on day 305 in seconds?",
     "energy_equation_of_time", {"n": 305}, "eot_s"),
    ("given_find", "Given: day of year n = 120; formula: PVCDROM. Find: equation of time (min).",
     "energy_equation_of_time", {"n": 120, "method": "pvcdrom"}, "eot_min"),
    ("email", "Hi Dana, for the sundial project: what's the equation of time on 1 August (day 213)? Minutes is fine. Thanks, Erik",
     "energy_equation_of_time", {"n": 213}, "eot_min"),

    # ---- Erbs
    ("textbook", "Using the Erbs correlation, decompose a global horizontal irradiance of 550 W/m^2 measured at a solar zenith angle of 45 degrees on day 100 and find the diffuse horizontal irradiance.",
     "energy_erbs_decomposition", {"ghi": 550, "zenith": 45, "n": 100}, "dhi"),
    ("phone", "erbs diffuse fraction ghi 300 z 65 day 340?",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 65, "n": 340}, "diffuse_fraction"),
    ("given_find", "Given: GHI 820 W/m^2; zenith 28 deg; n = 190. Find: DNI by the Erbs model.",
     "energy_erbs_decomposition", {"ghi": 820, "zenith": 28, "n": 190}, "dni"),
    ("email", "Hi Noor, only GHI is logged at the farm. 12:00 on day 250 it read 690 W/m2, sun 38 degrees from zenith. What's the clearness index Erbs uses there? Thanks, Bram",
     "energy_erbs_decomposition", {"ghi": 690, "zenith": 38, "n": 250}, "kt"),

    # ---- extraterrestrial
    ("textbook", "Calculate the extraterrestrial normal irradiance on day 3 of the year (near perihelion) using the Spencer Earth-Sun distance expression.",
     "energy_extraterrestrial_irradiance", {"n": 3, "method": "spencer"}, "G_on"),
    ("phone", "G0n on day 186 w/ solar const 1361 W/m2?",
     "energy_extraterrestrial_irradiance", {"n": 186, "solar_constant": 1361}, "G_on"),
    ("given_find", "Given: day of year 90; distance formula ASCE. Find: Earth-Sun distance factor (R0/R)^2.",
     "energy_extraterrestrial_irradiance", {"n": 90, "method": "asce"}, "distance_factor"),
    ("email", "Hello Iris, what top-of-atmosphere normal irradiance should I use for 21 September (day 264)? Default solar constant is fine. Regards, Paolo",
     "energy_extraterrestrial_irradiance", {"n": 264}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack of 80 cells operates at 0.68 V per cell and 250 A. Determine the hydrogen consumption rate in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 80, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 120 cells .7V 300A, H2 in g/h?",
     "energy_fuel_cell_stack", {"I": 300, "N": 120, "V_cell": 0.7}, "H2_g_h"),
    ("given_find", "Given: I = 180 A; N = 90 cells; V_cell = 0.72 V; fuel utilization 85%. Find: hydrogen feed rate.",
     "energy_fuel_cell_stack", {"I": 180, "N": 90, "V_cell": 0.72, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hi Wim, our 5 kW-class stack: 60 cells, 0.75 V average, 110 A. What's its LHV efficiency? Sales keep quoting 60%. Cheers, Hana",
     "energy_fuel_cell_stack", {"I": 110, "N": 60, "V_cell": 0.75}, "efficiency_LHV"),

    # ---- GMD
    ("textbook", "A three-phase line has conductor spacings D_ab = 5 m, D_bc = 5 m and D_ca = 10 m. Calculate the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 5, "D_bc": 5, "D_ca": 10}, "GMD"),
    ("phone", "GMD for 3.5m, 3.5m, 7m spacing?",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 3.5, "D_ca": 7}, "GMD"),
    ("given_find", "Given: Dab = 6 m, Dbc = 8 m, Dca = 10 m. Find: ratio of GMD to arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 6, "D_bc": 8, "D_ca": 10}, "ratio_to_mean"),
    ("email", "Hi Cem, the 33 kV pole-top layout has phases 1.2 m, 1.2 m and 2.4 m apart (a-b, b-c, c-a). What's the equivalent spacing (GMD)? Thanks, Liv",
     "energy_geometric_mean_distance", {"D_ab": 1.2, "D_bc": 1.2, "D_ca": 2.4}, "GMD"),

    # ---- hub air density
    ("textbook", "At a met mast, pressure 98.5 kPa is measured at 2 m and temperature 12 degC at 2 m. Estimate the air density at a hub height of 110 m using the barometric model.",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": 12 + 273.15, "h_T": 2, "hub": 110, "model": "barometric"}, "rho"),
    ("phone", "air density at 80m hub? p 1013 hPa @0m, T 20C @ 10m",
     "energy_hub_air_density", {"p": 101300, "h_p": 0, "T": 20 + 273.15, "h_T": 10, "hub": 80}, "rho"),
    ("given_find", "Given: pressure 95,000 Pa at 5 m; temperature 278 K at 60 m; hub 120 m; ideal_gas density model. Find: pressure at hub height.",
     "energy_hub_air_density", {"p": 95000, "h_p": 5, "T": 278, "h_T": 60, "hub": 120, "model": "ideal_gas"}, "p_hub"),
    ("email", "Hi Anke, logger at the mast base reads 1005 mbar (at 1.5 m) and 8 degC (at 2 m). What temperature should I assume up at the 135 m hub? Thanks, Piet",
     "energy_hub_air_density", {"p": 100500, "h_p": 1.5, "T": 8 + 273.15, "h_T": 2, "hub": 135}, "T_hub"),

    # ---- H2 isentropic
    ("textbook", "Hydrogen at 2 MPa and 300 K is compressed isentropically to 20 MPa. Determine the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 2e6, "T1": 300, "p2": 2e7}, "w"),
    ("phone", "H2 adiabatic comp 30bar 25C -> 350bar, outlet T?",
     "energy_hydrogen_isentropic_compression", {"p1": 30e5, "T1": 25 + 273.15, "p2": 350e5}, "T2"),
    ("given_find", "Given: inlet 1 MPa, 290 K; outlet 5 MPa; isentropic hydrogen. Find: work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 1e6, "T1": 290, "p2": 5e6}, "w_kWh_per_kg"),
    ("email", "Hey Sven, single stage on the H2 booster: suction 20 bar at 15 C, discharge 60 bar. Ideal adiabatic, what's the specific work? Cheers, Mira",
     "energy_hydrogen_isentropic_compression", {"p1": 20e5, "T1": 15 + 273.15, "p2": 60e5}, "w"),

    # ---- H2 isothermal
    ("textbook", "Calculate the minimum (isothermal) work per kilogram to compress hydrogen from 0.1 MPa to 70 MPa at 298 K, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 7e7, "T": 298}, "w"),
    ("phone", "isothermal H2 work kWh/kg 1 bar->700 bar @ 20C?",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 700e5, "T": 20 + 273.15}, "w_kWh_per_kg"),
    ("given_find", "Given: p1 = 3 MPa; p2 = 45 MPa; T = 300 K. Find: ideal-gas isothermal work per kg.",
     "energy_hydrogen_isothermal_compression", {"p1": 3e6, "p2": 45e6, "T": 300}, "w_ideal"),
    ("email", "Hi Leo, how far off is the ideal-gas estimate for isothermal H2 compression from 20 bar to 900 bar at 25 degC? Give me the real-over-ideal ratio please. Thanks, June",
     "energy_hydrogen_isothermal_compression", {"p1": 20e5, "p2": 900e5, "T": 25 + 273.15}, "real_over_ideal"),

    # ---- H2 tank
    ("textbook", "A 0.15 m^3 composite tank holds hydrogen at 70 MPa (absolute) and 15 degC. Determine the stored hydrogen mass using a real-gas equation of state.",
     "energy_hydrogen_tank", {"V": 0.15, "p": 70e6, "T": 15 + 273.15}, "mass"),
    ("phone", "H2 tank 50 L 350 bar 20C, Z?",
     "energy_hydrogen_tank", {"V": 0.05, "p": 350e5, "T": 20 + 273.15}, "Z"),
    ("given_find", "Given: internal volume 1.2 m^3; pressure 20 MPa abs; temperature 300 K. Find: stored energy on LHV basis (kWh).",
     "energy_hydrogen_tank", {"V": 1.2, "p": 20e6, "T": 300}, "energy_LHV_kWh"),
    ("email", "Hi Tim, the tube trailer bundle is 26 m3 water volume at 250 bar, about 10 C. How many kg of hydrogen is that really (not ideal gas)? Cheers, Rosa",
     "energy_hydrogen_tank", {"V": 26, "p": 250e5, "T": 10 + 273.15}, "mass"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, calculate the IAM at an angle of incidence of 55 degrees.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70deg b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence 40 deg; default ASHRAE coefficient. Find: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 40}, "iam"),
    ("email", "Hi Ola, for the morning hours the beam hits our panels at about 65 degrees. What ASHRAE IAM (b0 = 0.06) does that give? Thanks, Nils",
     "energy_iam_ashrae", {"aoi": 65, "b0": 0.06}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel/Beer) incidence angle modifier with refractive index 1.526, extinction coefficient 4 1/m and glazing thickness 2 mm, determine the IAM at an incidence angle of 60 degrees.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam 75 deg, glass n 1.5, 3.2mm thick?",
     "energy_iam_physical", {"aoi": 75, "n": 1.5, "L": 0.0032}, "iam"),
    ("given_find", "Given: AOI = 45 deg; default glass properties. Find: physical IAM.",
     "energy_iam_physical", {"aoi": 45}, "iam"),
    ("email", "Hi Eva, the AR-coated glass is modelled as n = 1.3, K = 4 per m, thickness 2 mm. What physical IAM at 80 degrees incidence? Best, Karl",
     "energy_iam_physical", {"aoi": 80, "n": 1.3, "K": 4, "L": 0.002}, "iam"),

    # ---- induction max torque
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.3 ohm, X1 = 0.8 ohm, R2' = 0.25 ohm, X2' = 0.8 ohm and Xm = 30 ohm per phase. Find the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8, "Xm": 30, "connection": "star"}, "T_max"),
    ("phone", "IM 460V 60Hz 6 pole Y, R1 .2 X1 .5 R2 .15 X2 .5 Xm 20, slip at Tmax?",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.2, "X1": 0.5, "R2": 0.15, "X2": 0.5, "Xm": 20, "connection": "star"}, "s_maxT"),
    ("given_find", "Given: VL = 690 V, 50 Hz, 2 poles, delta connection; R1 = 0.5, X1 = 1.2, R2' = 0.4, X2' = 1.2, Xm = 45 ohm/phase. Find: starting torque.",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 2, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2, "Xm": 45, "connection": "delta"}, "T_start"),
    ("email", "Hi Anders, pump motor data: 415 V, 50 Hz, 4-pole, delta wound; per-phase R1 0.6, X1 1.4, R2' 0.5, X2' 1.4, Xm 55 ohm. What line current will it draw at start (locked rotor)? Regards, Bea",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 4, "R1": 0.6, "X1": 1.4, "R2": 0.5, "X2": 1.4, "Xm": 55, "connection": "delta"}, "I_start"),

    # ---- induction motor
    ("textbook", "A 460 V, 60 Hz, 4-pole, Y-connected induction motor has R1 = 0.64 ohm, R2' = 0.332 ohm, X1 = 1.106 ohm, X2' = 0.464 ohm and Xm = 26.3 ohm. At a slip of 2.2% find the induced torque.",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.64, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "slip": 0.022, "connection": "star"}, "T"),
    ("phone", "IM 400V 50Hz 4p delta R1 .5 X1 1 R2 .4 X2 1 Xm 40, s=3%, Prot 500W -> efficiency?",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.5, "X1": 1.0, "R2": 0.4, "X2": 1.0, "Xm": 40, "slip": 0.03, "connection": "delta", "P_rot": 500}, "efficiency_pct"),
    ("given_find", "Given: 380 V, 50 Hz, 6 poles, star; R1 = 0.4, X1 = 0.9, R2' = 0.3, X2' = 0.9, Xm = 25 ohm per phase; slip 0.04. Find: line current.",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 6, "R1": 0.4, "X1": 0.9, "R2": 0.3, "X2": 0.9, "Xm": 25, "slip": 0.04, "connection": "star"}, "I_line"),
    ("email", "Hi Greta, compressor motor: 440 V, 60 Hz, 2-pole, Y; R1 0.25, X1 0.6, R2' 0.2, X2' 0.6, Xm 18 ohm; runs at 2.5 % slip with about 800 W friction/windage/core loss. What shaft output power is that? Thanks, Hal",
     "energy_induction_motor", {"VL": 440, "f": 60, "poles": 2, "R1": 0.25, "X1": 0.6, "R2": 0.2, "X2": 0.6, "Xm": 18, "slip": 0.025, "connection": "star", "P_rot": 800}, "P_out"),

    # ---- line parameters
    ("textbook", "A 50 Hz three-phase line has phase spacings of 4 m, 4 m and 8 m, and solid conductors of radius 1.2 cm. Calculate the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 8, "r": 0.012, "f": 50}, "L_mH_per_km"),
    ("phone", "line C per km? spacing 6,6,12 m, r 1.5cm, GMR 1.2cm, 60Hz",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 12, "r": 0.015, "f": 60, "gmr": 0.012}, "C_nF_per_km"),
    ("given_find", "Given: Dab = Dbc = 11 m, Dca = 22 m; conductor radius 15.3 mm, GMR 12.2 mm; 2-conductor bundle, 45 cm spacing; f = 50 Hz; V = 400 kV. Find: surge-impedance loading (MW).",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.0153, "f": 50, "gmr": 0.0122, "n_bundle": 2, "spacing": 0.45, "V": 400e3}, "SIL_MW"),
    ("email", "Hi Ivo, 60 Hz, flat configuration 7 m / 7 m / 14 m, conductor radius 1.4 cm with GMR 1.1 cm. What's the surge impedance? Need it for the TOV study. Cheers, Lotte",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.014, "f": 60, "gmr": 0.011}, "Zc"),

    # ---- LL fault
    ("textbook", "A bolted line-to-line fault occurs between phases b and c at a bus with X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.08 pu. With 1.0 pu prefault voltage, find the fault current magnitude in phase b.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.08}, "Ib"),
    ("phone", "L-L fault x1 .15 x2 .17 x0 .05 Vf 1.02 -> |Va| during fault?",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.17, "X0": 0.05, "Vf": 1.02}, "Va"),
    ("given_find", "Given: X1 = 0.25 pu, X2 = 0.3 pu, X0 = 0.1 pu; fault reactance 0.1 pu; line-to-line fault. Find: negative-sequence current |I2|.",
     "energy_ll_fault", {"X1": 0.25, "X2": 0.3, "X0": 0.1, "Xf": 0.1}, "I2"),
    ("email", "Hello Bruno, phase-to-phase fault at the 11 kV board, Thevenin reactances 0.08 (pos), 0.08 (neg), 0.03 (zero) pu, 1 pu prefault. What's the fault current in phase b in per unit? Kind regards, Sara",
     "energy_ll_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.03}, "Ib"),

    # ---- long line
    ("textbook", "A 400 kV, 50 Hz transmission line delivers 600 MW at 0.95 power factor lagging at the receiving end. The total per-phase parameters are R = 10 ohm, X = 120 ohm and B = 1.5 mS. Using the exact long-line model, find the sending-end voltage.",
     "energy_long_line", {"Vr": 400e3, "P": 600e6, "pf": 0.95, "R": 10, "X": 120, "B": 1.5e-3}, "Vs"),
    ("phone", "long line Zc? Vr 220kV P 150MW pf .9 lag, R 8 X 90 ohm, B 1mS total",
     "energy_long_line", {"Vr": 220e3, "P": 150e6, "pf": 0.9, "R": 8, "X": 90, "B": 1e-3}, "Zc_mag"),
    ("given_find", "Given: receiving 345 kV; load 400 MW, pf 0.98 leading; R = 12 ohm, X = 150 ohm, B = 2 mS (total per phase). Find: transmission efficiency in percent (distributed model).",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.98, "R": 12, "X": 150, "B": 2e-3, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Mads, long-line check for the 500 kV corridor: receiving end 500 kV, 1,000 MW at unity pf, line totals R 15 ohm, X 100 ohm, B 1.2 mS per phase. What's the voltage regulation? Cheers, Rui",
     "energy_long_line", {"Vr": 500e3, "P": 1000e6, "pf": 1.0, "R": 15, "X": 100, "B": 1.2e-3}, "regulation_pct"),

    # ---- medium line
    ("textbook", "A 132 kV medium-length line supplies 50 MW at 0.85 power factor lagging. Its total per-phase resistance, reactance and shunt susceptance are 15 ohm, 60 ohm and 0.4 mS. Using the nominal-pi model, find the sending-end line voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 50e6, "pf": 0.85, "R": 15, "X": 60, "B": 0.4e-3}, "Vs"),
    ("phone", "nominal pi: 66kV recv, 20MW pf .8 lag, R 6 X 25 ohm B .2mS -> sending current?",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.8, "R": 6, "X": 25, "B": 0.2e-3}, "Is"),
    ("given_find", "Given: Vr = 220 kV; P = 120 MW; pf = 0.9 lagging; R = 20 ohm; X = 80 ohm; B = 0.5 mS. Find: line losses (nominal pi).",
     "energy_medium_line", {"Vr": 220e3, "P": 120e6, "pf": 0.9, "R": 20, "X": 80, "B": 0.5e-3}, "losses"),
    ("email", "Hi Ella, the 110 kV feeder to the smelter: 70 MW at 0.92 pf lagging at the far end, total R 9 ohm, X 40 ohm, B 0.3 mS. What power angle (sending ahead of receiving) does the pi model give? Thanks, Finn",
     "energy_medium_line", {"Vr": 110e3, "P": 70e6, "pf": 0.92, "R": 9, "X": 40, "B": 0.3e-3}, "delta_deg"),

    # ---- Newton load flow
    ("textbook", "A three-bus system has lines 1-2 (r = 0.02, x = 0.06, b = 0.03 pu), 2-3 (r = 0.01, x = 0.04, b = 0.02 pu) and 1-3 (r = 0.03, x = 0.08, no shunt). Loads are 0.5 + j0.2 pu at bus 2 and 0.6 + j0.25 pu at bus 3; bus 1 is the slack at 1.0 pu. Solve by Newton-Raphson for the slack real power.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.03; 2 3 0.01 0.04 0.02; 1 3 0.03 0.08 0", "loads": "2 0.5 0.2; 3 0.6 0.25"}, "P_slack"),
    ("phone", "NR loadflow 2 bus: line 1-2 r .05 x .2 b 0, load bus2 0.8+j0.4 pu, V1 1.05 -> |V2|?",
     "energy_newton_load_flow", {"lines": "1 2 0.05 0.2 0", "loads": "2 0.8 0.4", "V1": 1.05}, "V", 1),
    ("given_find", "Given: lines 1-2 (0.01, 0.05, 0.02), 1-3 (0.02, 0.08, 0.0), 2-3 (0.015, 0.06, 0.01) as r, x, b in pu; load at bus 3: 1.0 + j0.4 pu; PV generator at bus 2: P = 0.4 pu, V = 1.02 pu; slack V1 = 1.0 pu. Find: total real power loss.",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0.02; 1 3 0.02 0.08 0.0; 2 3 0.015 0.06 0.01", "loads": "3 1.0 0.4", "gens": "2 0.4 1.02"}, "P_loss"),
    ("email", "Hi Stefan, small study case: bus 1 slack at 1.0 pu, line 1-2 r 0.04 x 0.12 b 0.02, line 2-3 r 0.03 x 0.1 b 0.01, loads 0.4 + j0.15 at bus 2 and 0.7 + j0.3 at bus 3 (pu). Can you run an AC Newton load flow and tell me the slack reactive power? Cheers, Amal",
     "energy_newton_load_flow", {"lines": "1 2 0.04 0.12 0.02; 2 3 0.03 0.1 0.01", "loads": "2 0.4 0.15; 3 0.7 0.3"}, "Q_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a 400 V secondary: T1 is 630 kVA with uk = 6% and ukr = 1.2%, T2 is 400 kVA with uk = 4.5% and ukr = 1.1%. They supply 800 kW and 300 kvar. Determine the apparent power delivered by transformer 1.",
     "energy_parallel_transformers", {"S1": 630e3, "vk1": 0.06, "vkr1": 0.012, "S2": 400e3, "vk2": 0.045, "vkr2": 0.011, "V_lv": 400, "P": 800e3, "Q": 300e3}, "S1_share"),
    ("phone", "2 trafos parallel 1MVA vk 6% vkr 1% + 1MVA vk 5% vkr 1%, 415V, load 1.5MW 0.6Mvar. T2 % of rating?",
     "energy_parallel_transformers", {"S1": 1e6, "vk1": 0.06, "vkr1": 0.01, "S2": 1e6, "vk2": 0.05, "vkr2": 0.01, "V_lv": 415, "P": 1.5e6, "Q": 0.6e6}, "share2_pct_of_rating"),
    ("given_find", "Given: S1 = 800 kVA, vk1 = 5.5%, vkr1 = 1.0%; S2 = 500 kVA, vk2 = 5.5%, vkr2 = 1.3%; V_lv = 400 V; load P = 900 kW, Q = 400 kvar. Find: reactive power of transformer 2.",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.055, "vkr1": 0.01, "S2": 500e3, "vk2": 0.055, "vkr2": 0.013, "V_lv": 400, "P": 900e3, "Q": 400e3}, "Q2"),
    ("email", "Hi Dirk, at the substation we'll parallel the old 1600 kVA unit (uk 6 %, uk_r 0.9 %) with a new 1250 kVA one (uk 6.5 %, uk_r 1.0 %), both 400 V LV. Peak load is 2.2 MW at 0.9 Mvar. How much real power will the old unit carry? Thanks, Vera",
     "energy_parallel_transformers", {"S1": 1600e3, "vk1": 0.06, "vkr1": 0.009, "S2": 1250e3, "vk2": 0.065, "vkr2": 0.01, "V_lv": 400, "P": 2.2e6, "Q": 0.9e6}, "P1"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a reactance of 0.2 pu and a resistance of 0.005 pu on its own base. Convert the reactance to a 100 MVA, 13.2 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.2, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "pu rebase: r .01 x .08 on 20MVA 33kV -> 100MVA 33kV, new r?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 20e6, "V_old": 33e3, "S_new": 100e6, "V_new": 33e3}, "R_pu_new"),
    ("given_find", "Given: R = 0.008 pu, X = 0.12 pu on 30 MVA, 115 kV; new base 100 MVA, 110 kV. Find: per-unit impedance magnitude on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.008, "X_pu": 0.12, "S_old": 30e6, "V_old": 115e3, "S_new": 100e6, "V_new": 110e3}, "Z_pu_new"),
    ("email", "Hi Nadia, transformer nameplate says 0.1 pu reactance (R 0.004 pu) on 250 MVA, 400 kV. Our study base is 1000 MVA at 380 kV. What reactance do I type in? Cheers, Ivan",
     "energy_per_unit_change_of_base", {"R_pu": 0.004, "X_pu": 0.1, "S_old": 250e6, "V_old": 400e3, "S_new": 1000e6, "V_new": 380e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A transmission line has a per-phase impedance of 8 + j40 ohm. On a 100 MVA, 138 kV base, find the per-unit reactance.",
     "energy_per_unit_impedance", {"R": 8, "X": 40, "S_base": 100e6, "V_base": 138e3}, "X_pu"),
    ("phone", "Zbase for 11kV 10MVA? line is 0.5+j1.2 ohm",
     "energy_per_unit_impedance", {"R": 0.5, "X": 1.2, "S_base": 10e6, "V_base": 11e3}, "Z_base"),
    ("given_find", "Given: R = 3 ohm, X = 15 ohm per phase; S_base = 50 MVA; V_base = 66 kV. Find: base current.",
     "energy_per_unit_impedance", {"R": 3, "X": 15, "S_base": 50e6, "V_base": 66e3}, "I_base"),
    ("email", "Hi Oskar, cable run is 1.8 ohm resistance and 2.4 ohm reactance per phase. On 20 MVA / 22 kV base what is its per-unit resistance? Ta, Hedda",
     "energy_per_unit_impedance", {"R": 1.8, "X": 2.4, "S_base": 20e6, "V_base": 22e3}, "R_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h at 5 A and for 3.5 h at 25 A. Using Peukert's law, estimate the run time at a discharge current of 12 A.",
     "energy_peukert", {"currents": [5, 25], "times": [20, 3.5], "I": 12}, "runtime_h"),
    ("phone", "peukert k? 10A->10h, 50A->1.6h, new load 20A",
     "energy_peukert", {"currents": [10, 50], "times": [10, 1.6], "I": 20}, "k"),
    ("given_find", "Given: test 1: 2 A for 50 h; test 2: 20 A for 4 h; new current 8 A. Find: capacity delivered at 8 A (Ah).",
     "energy_peukert", {"currents": [2, 20], "times": [50, 4], "I": 8}, "capacity_Ah"),
    ("email", "Hi Beth, the AGM bank datasheet: 100 h at 1 A, 10 h at 8.5 A. How long will it last feeding the 4 A telemetry load? Cheers, Nick",
     "energy_peukert", {"currents": [1, 8.5], "times": [100, 10], "I": 4}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing array tilted 30 degrees receives DNI = 750 W/m^2, GHI = 820 W/m^2 and DHI = 150 W/m^2 on day 172. The sun is at zenith 25 degrees, azimuth 170 degrees, and the ground albedo is 0.2. Using the Hay-Davies model, compute the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 25, "azimuth": 170, "dni": 750, "ghi": 820, "dhi": 150, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "hay davies sky diffuse on 40deg tilt az 180; sun z 50 az 200; dni 600 ghi 500 dhi 120; alb .25; doy 60",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": 600, "ghi": 500, "dhi": 120, "albedo": 0.25, "n": 60}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 20 deg, surface azimuth 200 deg; solar zenith 35 deg, azimuth 190 deg; DNI 800, GHI 780, DHI 125 W/m^2; albedo 0.3; day 150. Find: beam irradiance on the plane (Hay-Davies).",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 200, "zenith": 35, "azimuth": 190, "dni": 800, "ghi": 780, "dhi": 125, "albedo": 0.3, "n": 150}, "poa_direct"),
    ("email", "Hi Lin, snowy site, albedo 0.6. Modules at 50 degree tilt facing south; sun at zenith 65, azimuth 175 on day 20; DNI 700, GHI 380, DHI 85 W/m2. With Hay-Davies, what's the total in-plane irradiance? Thanks, Arne",
     "energy_poa_haydavies", {"tilt": 50, "surface_azimuth": 180, "zenith": 65, "azimuth": 175, "dni": 700, "ghi": 380, "dhi": 85, "albedo": 0.6, "n": 20}, "poa_global"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic sky model, find the plane-of-array irradiance on a surface tilted 35 degrees facing south (180 degrees) when DNI = 700 W/m^2, GHI = 650 W/m^2, DHI = 130 W/m^2, the sun is at zenith 42 degrees and azimuth 160 degrees, and the albedo is 0.2.",
     "energy_poa_isotropic", {"tilt": 35, "surface_azimuth": 180, "zenith": 42, "azimuth": 160, "dni": 700, "ghi": 650, "dhi": 130, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic ground reflected on 60 deg tilt, ghi 600 alb .3 (dni 500 dhi 150, sun z 45 az 180, surf az 180)",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 45, "azimuth": 180, "dni": 500, "ghi": 600, "dhi": 150, "albedo": 0.3}, "poa_ground_diffuse"),
    ("given_find", "Given: tilt 15 deg; surface azimuth 90 deg; sun zenith 55 deg, azimuth 100 deg; DNI 650, GHI 520, DHI 150 W/m^2; albedo 0.18. Find: sky-diffuse irradiance on the plane (isotropic).",
     "energy_poa_isotropic", {"tilt": 15, "surface_azimuth": 90, "zenith": 55, "azimuth": 100, "dni": 650, "ghi": 520, "dhi": 150, "albedo": 0.18}, "poa_sky_diffuse"),
    ("email", "Hi Theo, quick isotropic estimate for the carport roof: 10 degree tilt, facing 170 degrees; sun at 30 degrees zenith, azimuth 185; DNI 850, GHI 900, DHI 160; albedo 0.2. Total POA? Cheers, Maja",
     "energy_poa_isotropic", {"tilt": 10, "surface_azimuth": 170, "zenith": 30, "azimuth": 185, "dni": 850, "ghi": 900, "dhi": 160, "albedo": 0.2}, "poa_global"),

    # ---- POA Klucher
    ("textbook", "Apply the Klucher model to find the total irradiance on a 30-degree south-facing surface with DNI = 780 W/m^2, GHI = 840 W/m^2, DHI = 140 W/m^2, solar zenith 28 degrees, solar azimuth 195 degrees and albedo 0.2.",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 28, "azimuth": 195, "dni": 780, "ghi": 840, "dhi": 140, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diff? tilt 25 az 180, sun z 40 az 150, dni 550 ghi 600 dhi 180, albedo 0.2",
     "energy_poa_klucher", {"tilt": 25, "surface_azimuth": 180, "zenith": 40, "azimuth": 150, "dni": 550, "ghi": 600, "dhi": 180, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 45 deg; surface azimuth 180 deg; zenith 60 deg; solar azimuth 230 deg; DNI 400, GHI 350, DHI 150 W/m^2; albedo 0.25. Find: angle of incidence (Klucher transposition).",
     "energy_poa_klucher", {"tilt": 45, "surface_azimuth": 180, "zenith": 60, "azimuth": 230, "dni": 400, "ghi": 350, "dhi": 150, "albedo": 0.25}, "aoi_deg"),
    ("email", "Hi Rasmus, partly cloudy test point for the Klucher check: array 35 degrees tilt, azimuth 190; sun zenith 37, azimuth 205; DNI 450, GHI 610, DHI 250 W/m2; albedo 0.22. What's the total POA? Regards, Zoe",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 190, "zenith": 37, "azimuth": 205, "dni": 450, "ghi": 610, "dhi": 250, "albedo": 0.22}, "poa_global"),

    # ---- POA Perez
    ("textbook", "Using the Perez transposition model, determine the plane-of-array irradiance on a 25-degree tilted, south-facing surface on day 120 when DNI = 820 W/m^2, GHI = 870 W/m^2 and DHI = 110 W/m^2, with the sun at zenith 22 degrees and azimuth 175 degrees; albedo 0.2.",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 180, "zenith": 22, "azimuth": 175, "dni": 820, "ghi": 870, "dhi": 110, "albedo": 0.2, "n": 120}, "poa_global"),
    ("phone", "perez sky diffuse: tilt 30 az180, z 48 az 215, dni 620 ghi 560 dhi 150, alb .2, day 280",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 48, "azimuth": 215, "dni": 620, "ghi": 560, "dhi": 150, "albedo": 0.2, "n": 280}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 40 deg, surface azimuth 160 deg; zenith 52 deg, solar azimuth 140 deg; DNI 500, GHI 470, DHI 160 W/m^2; albedo 0.3; n = 330. Find: total POA irradiance (Perez).",
     "energy_poa_perez", {"tilt": 40, "surface_azimuth": 160, "zenith": 52, "azimuth": 140, "dni": 500, "ghi": 470, "dhi": 160, "albedo": 0.3, "n": 330}, "poa_global"),
    ("email", "Hi Jana, Perez please for our west array: tilt 20, azimuth 270; sun at zenith 60, azimuth 260 on day 200; DNI 550, GHI 420, DHI 145 W/m2; albedo 0.15. I only need the ground-reflected part. Thanks, Max",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 270, "zenith": 60, "azimuth": 260, "dni": 550, "ghi": 420, "dhi": 145, "albedo": 0.15, "n": 200}, "poa_ground_diffuse"),

    # ---- POA Reindl
    ("textbook", "With the Reindl anisotropic sky model, compute the total irradiance on a surface tilted 32 degrees facing south on day 80, given DNI = 680 W/m^2, GHI = 610 W/m^2, DHI = 140 W/m^2, solar zenith 47 degrees, solar azimuth 185 degrees and albedo 0.2.",
     "energy_poa_reindl", {"tilt": 32, "surface_azimuth": 180, "zenith": 47, "azimuth": 185, "dni": 680, "ghi": 610, "dhi": 140, "albedo": 0.2, "n": 80}, "poa_global"),
    ("phone", "reindl POA sky diffuse, 28deg tilt facing 180, sun z33 az160, dni 760 ghi 790 dhi 150, albedo .2 day 165",
     "energy_poa_reindl", {"tilt": 28, "surface_azimuth": 180, "zenith": 33, "azimuth": 160, "dni": 760, "ghi": 790, "dhi": 150, "albedo": 0.2, "n": 165}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 45 deg; surface azimuth 180 deg; zenith 58 deg; azimuth 170 deg; DNI 720, GHI 520, DHI 140 W/m^2; albedo 0.35; day 355. Find: total plane-of-array irradiance (Reindl).",
     "energy_poa_reindl", {"tilt": 45, "surface_azimuth": 180, "zenith": 58, "azimuth": 170, "dni": 720, "ghi": 520, "dhi": 140, "albedo": 0.35, "n": 355}, "poa_global"),
    ("email", "Hello Fabio, for the Reindl comparison: array tilt 22, azimuth 150; sun zenith 40, azimuth 130; DNI 640, GHI 650, DHI 160 W/m2; albedo 0.2; day 110. How much beam lands on the plane? Thanks, Greta",
     "energy_poa_reindl", {"tilt": 22, "surface_azimuth": 150, "zenith": 40, "azimuth": 130, "dni": 640, "ghi": 650, "dhi": 160, "albedo": 0.2, "n": 110}, "poa_direct"),

    # ---- power angle
    ("textbook", "A generator with terminal voltage 22 kV (line) is connected to an infinite bus at 20 kV through a transfer reactance of 8 ohm per phase. Find the power angle when it delivers 30 MW.",
     "energy_power_angle", {"V1": 20e3, "V2": 22e3, "X": 8, "P": 30e6}, "delta_deg"),
    ("phone", "Pmax? V gen 132kV, V bus 132kV, X 60 ohm, P 150MW",
     "energy_power_angle", {"V1": 132e3, "V2": 132e3, "X": 60, "P": 150e6}, "Pmax"),
    ("given_find", "Given: infinite-bus voltage 230 kV; sending voltage 240 kV; X = 100 ohm; P = 250 MW. Find: stability margin in percent.",
     "energy_power_angle", {"V1": 230e3, "V2": 240e3, "X": 100, "P": 250e6}, "margin_pct"),
    ("email", "Hi Jorge, the tie between the hydro plant (138 kV) and the grid (135 kV) is about 45 ohm reactance. At 180 MW export, how much reactive power arrives at the grid end? Cheers, Kaja",
     "energy_power_angle", {"V1": 135e3, "V2": 138e3, "X": 45, "P": 180e6}, "Q_received"),

    # ---- power curve density corrected
    ("textbook", "A turbine's power curve (at standard density) is 0 kW at 3 m/s, 200 kW at 5 m/s, 900 kW at 8 m/s, 2000 kW at 12 m/s and 2000 kW at 25 m/s. Estimate its output at 7 m/s hub-height wind when the air density is 1.10 kg/m^3, using the density-corrected power curve.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 200, 900, 2000, 2000], "v": 7, "rho": 1.10}, "P"),
    ("phone", "density corr power curve kW? v 9.5m/s rho 1.05. curve 4/6/9/13/25 m/s -> 0/300/1200/3000/3000 kW",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 9, 13, 25], "powers": [0, 300, 1200, 3000, 3000], "v": 9.5, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: power curve speeds 3, 6, 10, 14, 25 m/s with outputs 0, 400, 1600, 2500, 2500 kW; hub wind 8 m/s; hub density 1.15 kg/m^3. Find: turbine output (density corrected).",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 10, 14, 25], "powers": [0, 400, 1600, 2500, 2500], "v": 8, "rho": 1.15}, "P"),
    ("email", "Hi Bjorn, high-altitude site, density only 0.98 kg/m3 at hub. Using the 1.225 curve (3 m/s 0 kW, 5 m/s 100, 8 m/s 600, 11 m/s 1500, 25 m/s 1500), what does the turbine make at 6.5 m/s after density correction, in kW? Thanks, Elin",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 11, 25], "powers": [0, 100, 600, 1500, 1500], "v": 6.5, "rho": 0.98}, "P_kW"),

    # ---- power curve output
    ("textbook", "A wind turbine's power curve gives 0 kW at 3 m/s, 150 kW at 5 m/s, 800 kW at 8 m/s, 2000 kW at 12 m/s and 2000 kW at 25 m/s. Determine the output at a hub-height wind speed of 10 m/s by linear interpolation.",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 10}, "P"),
    ("phone", "pwr curve 3,6,9,12,20 m/s = 0,250,1000,1800,1800 kW; v=7.2 -> kW?",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 250, 1000, 1800, 1800], "v": 7.2}, "P_kW"),
    ("given_find", "Given: curve points (4 m/s, 0 kW), (7 m/s, 500 kW), (10 m/s, 1500 kW), (13 m/s, 3000 kW), (25 m/s, 3000 kW); hub-height wind 11.5 m/s. Find: output power.",
     "energy_power_curve_output", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 500, 1500, 3000, 3000], "v": 11.5}, "P"),
    ("email", "Hi Hans, the small turbine's curve is 3 m/s 0 kW, 5 m/s 8 kW, 8 m/s 30 kW, 11 m/s 50 kW, 20 m/s 50 kW. At our mean of 6 m/s what would it put out? Cheers, Ylva",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 11, 20], "powers": [0, 8, 30, 50, 50], "v": 6}, "P"),

    # ---- PV array output
    ("textbook", "A 12 kW (STC) PV array with NOCT 45 degC and a power temperature coefficient of -0.4 %/K receives 850 W/m^2 in-plane at an ambient temperature of 30 degC. Estimate the DC output.",
     "energy_pv_array_output", {"poa": 850, "T_air": 30 + 273.15, "noct": 45 + 273.15, "pdc0": 12e3, "gamma": -0.004}, "pdc"),
    ("phone", "pv array derate factor? 900W/m2, Ta 35C, NOCT 47C, 5kWp, gamma -0.35%/K",
     "energy_pv_array_output", {"poa": 900, "T_air": 35 + 273.15, "noct": 47 + 273.15, "pdc0": 5e3, "gamma": -0.0035}, "derate"),
    ("given_find", "Given: POA 700 W/m^2; T_air 15 degC; NOCT 44 degC; array rating 250 kW; gamma -0.0037 /K. Find: cell temperature in degC.",
     "energy_pv_array_output", {"poa": 700, "T_air": 15 + 273.15, "noct": 44 + 273.15, "pdc0": 250e3, "gamma": -0.0037}, "T_cell_C"),
    ("email", "Hi Ken, the 1.2 MW rooftop array (NOCT 46 C, temp coeff -0.38 %/C): on a 25 C afternoon with 980 W/m2 in plane, what DC power should we see? Regards, Ana",
     "energy_pv_array_output", {"poa": 980, "T_air": 25 + 273.15, "noct": 46 + 273.15, "pdc0": 1.2e6, "gamma": -0.0038}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A PV module is described by IL_ref = 9.0 A, I0_ref = 1e-10 A, Rs = 0.3 ohm, Rsh_ref = 400 ohm, a_ref = 1.9 V and alpha_sc = 0.004 A/K. Find its maximum power at 800 W/m^2 effective irradiance and 45 degC cell temperature.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 45 + 273.15, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9.0, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Pmp"),
    ("phone", "module Voc at 1000W/m2 & 65C? ILref 9.8 I0ref 5e-11 Rs .28 Rsh 600 aref 1.8 alpha .0045",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 65 + 273.15, "alpha_sc": 0.0045, "a_ref": 1.8, "IL_ref": 9.8, "I0_ref": 5e-11, "Rsh_ref": 600, "Rs": 0.28}, "Voc"),
    ("given_find", "Given: G = 400 W/m^2; T_cell = 20 degC; alpha_sc = 0.0035 A/K; a_ref = 1.6 V; IL_ref = 8.5 A; I0_ref = 2e-11 A; Rsh_ref = 350 ohm; Rs = 0.35 ohm. Find: fill factor.",
     "energy_pv_module_at_conditions", {"G": 400, "T_cell": 20 + 273.15, "alpha_sc": 0.0035, "a_ref": 1.6, "IL_ref": 8.5, "I0_ref": 2e-11, "Rsh_ref": 350, "Rs": 0.35}, "FF"),
    ("email", "Hi Saul, can you estimate the MPP voltage of the test module under 600 W/m2 at 35 C cell temp? Reference params: IL 9.3 A, I0 1.5e-10 A, Rs 0.32 ohm, Rsh 420 ohm, a_ref 1.95 V, alpha_sc 0.0041 A/K. Thanks, Tove",
     "energy_pv_module_at_conditions", {"G": 600, "T_cell": 35 + 273.15, "alpha_sc": 0.0041, "a_ref": 1.95, "IL_ref": 9.3, "I0_ref": 1.5e-10, "Rsh_ref": 420, "Rs": 0.32}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, find the DC power of a 6 kW array (rated at 1000 W/m^2 and 25 degC) with a temperature coefficient of -0.45 %/degC when the effective irradiance is 750 W/m^2 and the cell temperature is 48 degC.",
     "energy_pvwatts_dc", {"G_eff": 750, "T_cell": 48 + 273.15, "pdc0": 6e3, "gamma": -0.0045}, "pdc"),
    ("phone", "pvwatts dc kW: 100kWp, G 920, Tcell 55C, gamma -.004",
     "energy_pvwatts_dc", {"G_eff": 920, "T_cell": 55 + 273.15, "pdc0": 100e3, "gamma": -0.004}, "pdc_kW"),
    ("given_find", "Given: G_eff = 300 W/m^2; T_cell = 10 degC; pdc0 = 3.6 kW; gamma = -0.34 %/K. Find: DC power.",
     "energy_pvwatts_dc", {"G_eff": 300, "T_cell": 10 + 273.15, "pdc0": 3.6e3, "gamma": -0.0034}, "pdc"),
    ("email", "Hi Ada, the 2.5 MWdc block: cells at 62 C, 1,020 W/m2 effective, gamma -0.29 %/K (it's a HJT module). What's the DC output in kW? Cheers, Jon",
     "energy_pvwatts_dc", {"G_eff": 1020, "T_cell": 62 + 273.15, "pdc0": 2.5e6, "gamma": -0.0029}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "A 5 kW (DC input rating) inverter with a nominal efficiency of 96% receives 3.2 kW of DC power. Using the PVWatts inverter model, compute the AC output.",
     "energy_pvwatts_inverter", {"pdc": 3.2e3, "pdc0": 5e3, "eta_nom": 0.96}, "pac"),
    ("phone", "inverter eff at 800W dc in, 10kW rated? default curve",
     "energy_pvwatts_inverter", {"pdc": 800, "pdc0": 10e3}, "efficiency"),
    ("given_find", "Given: DC input 45 kW; inverter DC rating 50 kW; eta_nom 0.975. Find: conversion efficiency Pac/Pdc.",
     "energy_pvwatts_inverter", {"pdc": 45e3, "pdc0": 50e3, "eta_nom": 0.975}, "efficiency"),
    ("email", "Hi Ivy, central inverter rated 1.1 MW DC input, nominal efficiency 98 %. The array is pushing 0.9 MW DC right now. How much AC comes out? Thanks, Remi",
     "energy_pvwatts_inverter", {"pdc": 0.9e6, "pdc0": 1.1e6, "eta_nom": 0.98}, "pac"),

    # ---- PVWatts losses
    ("textbook", "Using the PVWatts loss model with soiling 2%, shading 3%, snow 0%, mismatch 2%, wiring 2%, connections 0.5%, light-induced degradation 1.5%, nameplate 1%, age 0% and availability 3%, compute the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts total loss % w/ soiling 5% shading 0, rest default",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0}, "total_loss_pct"),
    ("given_find", "Given: soiling 3 %; shading 1 %; snow 2 %; age 4 %; other losses at PVWatts defaults. Find: performance factor (product of 1 - loss).",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.01, "snow": 0.02, "age": 0.04}, "performance_factor"),
    ("email", "Hi Rina, for the bankability report: no shading (0 %), availability 1 %, wiring 1.5 %, everything else at the PVWatts defaults. What total loss fraction does that give? Best, Sami",
     "energy_pvwatts_losses", {"shading": 0, "availability": 0.01, "wiring": 0.015}, "total_loss"),

    # ---- short line
    ("textbook", "A short three-phase 33 kV line has a per-phase resistance of 5 ohm and reactance of 12 ohm. It delivers 10 MW at 0.8 power factor lagging at 33 kV. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 10e6, "pf": 0.8, "R": 5, "X": 12}, "Vs"),
    ("phone", "short line regulation %? 11kV recv, 3MW pf .85 lag, R 1.2 X 2.5 ohm",
     "energy_short_line", {"Vr": 11e3, "P": 3e6, "pf": 0.85, "R": 1.2, "X": 2.5}, "regulation_pct"),
    ("given_find", "Given: Vr = 66 kV (line); P = 25 MW; pf = 0.9 leading; R = 4 ohm; X = 16 ohm per phase. Find: efficiency of transmission.",
     "energy_short_line", {"Vr": 66e3, "P": 25e6, "pf": 0.9, "R": 4, "X": 16, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Milan, the 22 kV overhead spur to the quarry is about 2.8 ohm + j4.1 ohm per phase. They take 4.5 MW at 0.75 pf lagging at 22 kV. What are the line losses? Cheers, Ruth",
     "energy_short_line", {"Vr": 22e3, "P": 4.5e6, "pf": 0.75, "R": 2.8, "X": 4.1}, "losses"),

    # ---- single diode current
    ("textbook", "A PV module obeys the single-diode equation with IL = 9 A, I0 = 1e-10 A, Rs = 0.3 ohm, Rsh = 400 ohm and nNsVth = 1.9 V. Find the terminal current at 32 V.",
     "energy_single_diode_current", {"V": 32, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "I"),
    ("phone", "single diode: V 28V, IL 8.5A, I0 2e-10, Rs .25, Rsh 300, nNsVth 1.75 -> P?",
     "energy_single_diode_current", {"V": 28, "IL": 8.5, "I0": 2e-10, "Rs": 0.25, "Rsh": 300, "nNsVth": 1.75}, "P"),
    ("given_find", "Given: V = 0.5 V (single cell); IL = 6 A; I0 = 1e-9 A; Rs = 0.005 ohm; Rsh = 20 ohm; nNsVth = 0.0257 V. Find: terminal current.",
     "energy_single_diode_current", {"V": 0.5, "IL": 6, "I0": 1e-9, "Rs": 0.005, "Rsh": 20, "nNsVth": 0.0257}, "I"),
    ("email", "Hi Ugo, what current does the module give at 35 V? Diode params: IL 10.2 A, I0 4e-11 A, Rs 0.22 ohm, Rsh 500 ohm, nNsVth 2.05 V. Cheers, Kim",
     "energy_single_diode_current", {"V": 35, "IL": 10.2, "I0": 4e-11, "Rs": 0.22, "Rsh": 500, "nNsVth": 2.05}, "I"),

    # ---- single diode MPP
    ("textbook", "For a PV module with IL = 9.5 A, I0 = 5e-11 A, Rs = 0.35 ohm, Rsh = 450 ohm and nNsVth = 1.8 V, determine the maximum power point power.",
     "energy_single_diode_mpp", {"IL": 9.5, "I0": 5e-11, "Rs": 0.35, "Rsh": 450, "nNsVth": 1.8}, "Pmp"),
    ("phone", "Voc? IL 8A I0 1e-10 Rs .4 Rsh 250 nNsVth 1.6",
     "energy_single_diode_mpp", {"IL": 8, "I0": 1e-10, "Rs": 0.4, "Rsh": 250, "nNsVth": 1.6}, "Voc"),
    ("given_find", "Given: photocurrent 11 A; saturation current 3e-11 A; Rs 0.2 ohm; Rsh 700 ohm; modified ideality factor 2.1 V. Find: current at maximum power.",
     "energy_single_diode_mpp", {"IL": 11, "I0": 3e-11, "Rs": 0.2, "Rsh": 700, "nNsVth": 2.1}, "Imp"),
    ("email", "Hi Ruben, with IL 9.1 A, I0 2.5e-10 A, series R 0.31 ohm, shunt R 380 ohm and nNsVth 1.92 V, what fill factor does the single-diode model give? Thanks, Alba",
     "energy_single_diode_mpp", {"IL": 9.1, "I0": 2.5e-10, "Rs": 0.31, "Rsh": 380, "nNsVth": 1.92}, "FF"),

    # ---- single diode voltage
    ("textbook", "A module has single-diode parameters IL = 9 A, I0 = 1e-10 A, Rs = 0.3 ohm, Rsh = 400 ohm and nNsVth = 1.9 V. At what terminal voltage does it deliver 8 A?",
     "energy_single_diode_voltage", {"I": 8, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),
    ("phone", "V at I=5A? IL 7.5 I0 3e-10 Rs .35 Rsh 350 nNsVth 1.7",
     "energy_single_diode_voltage", {"I": 5, "IL": 7.5, "I0": 3e-10, "Rs": 0.35, "Rsh": 350, "nNsVth": 1.7}, "V"),
    ("given_find", "Given: terminal current 9.2 A; IL = 10 A; I0 = 6e-11 A; Rs = 0.25 ohm; Rsh = 550 ohm; nNsVth = 2.0 V. Find: output power V*I.",
     "energy_single_diode_voltage", {"I": 9.2, "IL": 10, "I0": 6e-11, "Rs": 0.25, "Rsh": 550, "nNsVth": 2.0}, "P"),
    ("email", "Hi Tess, string controller holds the module at 7 A. Parameters IL 8.8 A, I0 1.2e-10 A, Rs 0.28 ohm, Rsh 410 ohm, nNsVth 1.85 V. What voltage is it sitting at? Cheers, Olli",
     "energy_single_diode_voltage", {"I": 7, "IL": 8.8, "I0": 1.2e-10, "Rs": 0.28, "Rsh": 410, "nNsVth": 1.85}, "V"),

    # ---- SLG fault
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus where X1 = 0.1 pu, X2 = 0.1 pu and X0 = 0.05 pu. The prefault voltage is 1.0 pu. Find the fault current in phase a.",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.05}, "Ia"),
    ("phone", "SLG thru Rf 0.1pu, x1 .2 x2 .2 x0 .3 -> Ia?",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.3, "Rf": 0.1}, "Ia"),
    ("given_find", "Given: X1 = 0.18 pu; X2 = 0.16 pu; X0 = 0.4 pu; Vf = 1.05 pu; bolted single-line-to-ground fault. Find: voltage magnitude of phase b during the fault.",
     "energy_slg_fault", {"X1": 0.18, "X2": 0.16, "X0": 0.4, "Vf": 1.05}, "Vb"),
    ("email", "Hi Sepp, earth fault on phase a at the 132 kV bus: X1 0.12, X2 0.12, X0 0.22 pu, solid fault, 1 pu prefault. What's the zero-sequence current |I0|? Cheers, Vita",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.22}, "I0"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on day 80 of the year.",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination in rad day 355?",
     "energy_solar_declination", {"n": 355}, "declination_rad"),
    ("given_find", "Given: n = 200; Spencer formula. Find: solar declination (degrees).",
     "energy_solar_declination", {"n": 200, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Lea, what's the sun's declination on 10 February (day 41)? Default formula is fine. Thanks, Jan",
     "energy_solar_declination", {"n": 41}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle at latitude 40 N, longitude 105 W on day 172 at 13:00 local standard time (UTC-7).",
     "energy_solar_position", {"latitude": 40, "longitude": -105, "n": 172, "clock": 13, "utc_offset": -7}, "elevation_deg"),
    ("phone", "sun azimuth? lat 51.5 lon -0.1, day 100, 15:30, utc+0",
     "energy_solar_position", {"latitude": 51.5, "longitude": -0.1, "n": 100, "clock": 15.5, "utc_offset": 0}, "azimuth_deg"),
    ("given_find", "Given: latitude 35.7 deg N; longitude 139.7 deg E; day 280; local standard time 10:15; time zone UTC+9. Find: solar zenith angle.",
     "energy_solar_position", {"latitude": 35.7, "longitude": 139.7, "n": 280, "clock": 10.25, "utc_offset": 9}, "zenith_deg"),
    ("email", "Hi Paula, site is Sydney (33.9 S, 151.2 E, UTC+10 standard time). On day 15 at 09:00, how high is the sun above the horizon? Cheers, Mark",
     "energy_solar_position", {"latitude": -33.9, "longitude": 151.2, "n": 15, "clock": 9, "utc_offset": 10}, "elevation_deg"),

    # ---- hour angle
    ("textbook", "Determine the hour angle at 14:30 local standard time on day 172 at longitude 75 W in time zone UTC-5.",
     "energy_solar_time_hour_angle", {"n": 172, "clock": 14.5, "longitude": -75, "utc_offset": -5}, "hour_angle_deg"),
    ("phone", "solar time? 11:00 clock, lon 13.4E, utc+1, doy 45",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 11, "longitude": 13.4, "utc_offset": 1}, "solar_time_h"),
    ("given_find", "Given: day 300; clock time 08:45; longitude 77.2 deg E; UTC offset +5.5. Find: hour angle (deg).",
     "energy_solar_time_hour_angle", {"n": 300, "clock": 8.75, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("email", "Hi Gus, Denver (longitude 104.99 W, UTC-7, no DST) at 12:00 noon standard time on day 200: what's the hour angle? Thanks, Isla",
     "energy_solar_time_hour_angle", {"n": 200, "clock": 12, "longitude": -104.99, "utc_offset": -7}, "hour_angle_deg"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 100 cells produces 0.7 V per cell at 200 A. Calculate the electrical power output.",
     "energy_stack_electrical_power", {"I": 200, "N": 100, "V_cell": 0.7}, "P"),
    ("phone", "stack voltage? 350 cells x 0.65V @ 400A",
     "energy_stack_electrical_power", {"I": 400, "N": 350, "V_cell": 0.65}, "V_stack"),
    ("given_find", "Given: electrolyser stack, 120 cells; cell voltage 1.9 V; current 1.5 kA. Find: electrical power in kW.",
     "energy_stack_electrical_power", {"I": 1500, "N": 120, "V_cell": 1.9}, "P_kW"),
    ("email", "Hi Nate, the bus fuel-cell module runs 400 cells at about 0.72 V average, 250 A. What power is that electrically? Cheers, Dora",
     "energy_stack_electrical_power", {"I": 250, "N": 400, "V_cell": 0.72}, "P"),

    # ---- sun angles
    ("textbook", "At latitude 40 degrees N, with a solar declination of 23.45 degrees and an hour angle of 30 degrees (afternoon), calculate the solar elevation.",
     "energy_sun_angles", {"latitude": 40, "declination": 23.45, "hour_angle": 30}, "elevation_deg"),
    ("phone", "zenith? lat 52, decl -10, ha -45",
     "energy_sun_angles", {"latitude": 52, "declination": -10, "hour_angle": -45}, "zenith_deg"),
    ("given_find", "Given: latitude 30 deg; declination 15 deg; hour angle 60 deg. Find: solar azimuth clockwise from north.",
     "energy_sun_angles", {"latitude": 30, "declination": 15, "hour_angle": 60}, "azimuth_deg"),
    ("email", "Hi Maren, Oslo is at about 59.9 N. On the winter solstice (declination -23.44) at solar noon (hour angle 0), what's the sun's elevation? Cheers, Tor",
     "energy_sun_angles", {"latitude": 59.9, "declination": -23.44, "hour_angle": 0}, "elevation_deg"),

    # ---- sunrise sunset
    ("textbook", "Calculate the day length at latitude 51.5 N, longitude 0, on day 172 (UTC+0).",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": 0, "n": 172, "utc_offset": 0}, "day_length_h"),
    ("phone", "sunrise time lat 48.1 lon 11.6 utc+1 doy 355?",
     "energy_sunrise_sunset", {"latitude": 48.1, "longitude": 11.6, "n": 355, "utc_offset": 1}, "sunrise_h"),
    ("given_find", "Given: latitude 34.05 N; longitude 118.25 W; day 80; UTC offset -8. Find: sunset (local clock time, decimal hours).",
     "energy_sunrise_sunset", {"latitude": 34.05, "longitude": -118.25, "n": 80, "utc_offset": -8}, "sunset_h"),
    ("email", "Hi Ola, for the Reykjavik plan (64.1 N, 21.9 W, UTC+0): what's the sunset hour angle on day 60? Thanks, Siv",
     "energy_sunrise_sunset", {"latitude": 64.1, "longitude": -21.9, "n": 60, "utc_offset": 0}, "sunset_hour_angle_deg"),

    # ---- symmetrical fault
    ("textbook", "A generator with subtransient reactance 0.2 pu feeds bus 1; bus 1 connects to bus 2 through a line of reactance 0.3 pu. A bolted three-phase fault occurs at bus 2 with a prefault voltage of 1.0 pu. Using the bus impedance matrix, find the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.3", "fault_bus": 2}, "If"),
    ("phone", "3ph fault bus 1, network 0-1 .15, 0-2 .25, 1-2 .1 pu; Zth?",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-2 0.25, 1-2 0.1", "fault_bus": 1}, "X_th"),
    ("given_find", "Given: branches 0-1 x=0.1, 0-3 x=0.2, 1-2 x=0.15, 2-3 x=0.25 (pu); fault at bus 2; Vf = 1.0 pu; S_base 100 MVA; V_base 132 kV. Find: fault current in amperes.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-3 0.2, 1-2 0.15, 2-3 0.25", "fault_bus": 2, "Vf": 1.0, "S_base": 100e6, "V_base": 132e3}, "If_A"),
    ("email", "Hi Alma, three-phase fault study: grid source 0-1 at 0.05 pu, transformer 1-2 at 0.1 pu, cable 2-3 at 0.08 pu. Fault at bus 3 through 0.02 pu arc reactance, 1.05 pu prefault. What does bus 1 voltage drop to? Thanks, Ned",
     "energy_symmetrical_fault", {"network": "0-1 0.05, 1-2 0.1, 2-3 0.08", "fault_bus": 3, "Vf": 1.05, "Xf": 0.02}, "V", 0),

    # ---- synchronous generator
    ("textbook", "A 11 kV, three-phase, star-connected synchronous generator supplies 200 A at 0.8 power factor lagging. Its synchronous reactance is 15 ohm per phase and armature resistance is negligible. Find the internal line EMF.",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 200, "pf": 0.8, "Xs": 15}, "E_line"),
    ("phone", "sync gen regulation? 400V 50A pf .9 lag Xs 2ohm Ra .1",
     "energy_synchronous_generator", {"VL": 400, "IL": 50, "pf": 0.9, "Xs": 2, "Ra": 0.1}, "regulation_pct"),
    ("given_find", "Given: VL = 6.6 kV; IL = 150 A; pf = 0.85 leading; Xs = 12 ohm; Ra = 0.5 ohm. Find: power angle in degrees.",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 150, "pf": 0.85, "Xs": 12, "Ra": 0.5, "pf_type": "leading"}, "delta_deg"),
    ("email", "Hi Rolf, standby alternator: 480 V line, 300 A at 0.8 pf lagging, Xs about 0.9 ohm per phase. What's the per-phase EMF behind Xs? Cheers, Kira",
     "energy_synchronous_generator", {"VL": 480, "IL": 300, "pf": 0.8, "Xs": 0.9}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Calculate the synchronous speed of a 6-pole induction motor supplied at 50 Hz.",
     "energy_synchronous_speed", {"f": 50, "poles": 6}, "n_sync_rpm"),
    ("phone", "4 pole 60Hz motor @1750rpm, slip?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1750 * 2 * math.pi / 60}, "slip"),
    ("given_find", "Given: f = 50 Hz; 8 poles; slip 3 %. Find: rotor speed (rpm).",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "s": 0.03}, "n_rotor_rpm"),
    ("email", "Hi Elias, the conveyor motor is 2-pole on 60 Hz with 2.5 % slip. What's the frequency of the rotor currents? Thanks, Moa",
     "energy_synchronous_speed", {"f": 60, "poles": 2, "s": 0.025}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 50 A from a 400 V three-phase supply at 0.8 power factor lagging. Find the total real power.",
     "energy_three_phase_power", {"VL": 400, "IL": 50, "pf": 0.8, "connection": "star"}, "P"),
    ("phone", "delta load 415V 32A pf .85 lag -> phase current?",
     "energy_three_phase_power", {"VL": 415, "IL": 32, "pf": 0.85, "connection": "delta"}, "I_phase"),
    ("given_find", "Given: VL = 11 kV; IL = 120 A; pf = 0.9 leading; wye connection. Find: reactive power.",
     "energy_three_phase_power", {"VL": 11e3, "IL": 120, "pf": 0.9, "connection": "star", "pf_type": "leading"}, "Q"),
    ("email", "Hi Bo, the chiller plant is delta-connected on 480 V, drawing 210 A per line at pf 0.88 lagging. What's the apparent power (VA)? Cheers, Signe",
     "energy_three_phase_power", {"VL": 480, "IL": 210, "pf": 0.88, "connection": "delta"}, "S"),

    # ---- transformer loading
    ("textbook", "A 630 kVA, 20/0.4 kV distribution transformer has uk = 6%, ukr = 1.2%, no-load loss 1.5 kW and no-load current 0.3%. It supplies 400 kW and 150 kvar at the LV side with 20 kV applied. Find the LV terminal voltage.",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.012, "P0": 1500, "i0": 0.003, "P": 400e3, "Q": 150e3}, "V_lv_actual"),
    ("phone", "trafo 1000kVA 11/0.415kV vk 5% vkr 1% P0 1.7kW i0 .5%, load 800kW 300kvar -> efficiency?",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 11e3, "V_lv": 415, "vk": 0.05, "vkr": 0.01, "P0": 1700, "i0": 0.005, "P": 800e3, "Q": 300e3}, "efficiency_pct"),
    ("given_find", "Given: Sn = 250 kVA; 10 kV / 400 V; vk = 4 %; vkr = 1.3 %; P0 = 650 W; i0 = 1 %; load 200 kW + 100 kvar. Find: total real loss.",
     "energy_transformer_loading", {"sn": 250e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.013, "P0": 650, "i0": 0.01, "P": 200e3, "Q": 100e3}, "P_loss"),
    ("email", "Hi Kurt, 1600 kVA 20/0.4 kV unit, uk 6 %, ukr 0.8 %, P0 2.1 kW, i0 0.4 %. With the new data hall it'll see 1.5 MW and 0.6 Mvar. What loading percent is that? Cheers, Leni",
     "energy_transformer_loading", {"sn": 1600e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.008, "P0": 2100, "i0": 0.004, "P": 1.5e6, "Q": 0.6e6}, "loading_pct"),

    # ---- transformer max efficiency
    ("textbook", "A 100 kVA transformer has a core loss of 500 W and a full-load copper loss of 2000 W and supplies a unity power factor load. At what fraction of full load does maximum efficiency occur?",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 500, "P_cu_fl": 2000, "pf": 1.0}, "load_fraction"),
    ("phone", "max eff % of 500kVA trafo, core 1.2kW cu 5kW, pf .8",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1200, "P_cu_fl": 5000, "pf": 0.8}, "efficiency_max_pct"),
    ("given_find", "Given: rating 25 kVA; iron loss 150 W; full-load copper loss 400 W; pf 0.9. Find: full-load efficiency (%).",
     "energy_transformer_max_efficiency", {"S": 25e3, "P_core": 150, "P_cu_fl": 400, "pf": 0.9}, "efficiency_full_load_pct"),
    ("email", "Hi Alva, 2 MVA unit with 3.2 kW no-load loss and 18 kW load loss at rated current; load pf 0.95. At what kVA does it peak in efficiency? Cheers, Odd",
     "energy_transformer_max_efficiency", {"S": 2e6, "P_core": 3200, "P_cu_fl": 18e3, "pf": 0.95}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 20 kVA, 2400/240 V single-phase transformer has Req = 1.5 ohm, Xeq = 3.2 ohm, Rc = 60 kohm and Xm = 9 kohm referred to the primary. At full load and 0.8 power factor lagging, find the voltage regulation.",
     "energy_transformer_performance", {"S": 20e3, "V1": 2400, "V2": 240, "Req": 1.5, "Xeq": 3.2, "Rc": 60e3, "Xm": 9e3, "load": 1.0, "pf": 0.8}, "regulation_pct"),
    ("phone", "trafo eff at 75% load pf .9 lag? 50kVA 4160/480, Req 2.2 Xeq 4.5 Rc 40k Xm 8k ohm",
     "energy_transformer_performance", {"S": 50e3, "V1": 4160, "V2": 480, "Req": 2.2, "Xeq": 4.5, "Rc": 40e3, "Xm": 8e3, "load": 0.75, "pf": 0.9}, "efficiency_pct"),
    ("given_find", "Given: S = 10 kVA; 1000/100 V; Req = 1 ohm, Xeq = 2.5 ohm, Rc = 20 kohm, Xm = 5 kohm (primary side); half load at 0.85 pf leading. Find: primary voltage required.",
     "energy_transformer_performance", {"S": 10e3, "V1": 1000, "V2": 100, "Req": 1.0, "Xeq": 2.5, "Rc": 20e3, "Xm": 5e3, "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "V1_required"),
    ("email", "Hi Ruth, the 100 kVA 11000/415 V unit: Req 12 ohm, Xeq 40 ohm, Rc 250 kohm, Xm 60 kohm, all on the HV side. At 60 % load, unity pf, what's the copper loss? Thanks, Abel",
     "energy_transformer_performance", {"S": 100e3, "V1": 11000, "V2": 415, "Req": 12, "Xeq": 40, "Rc": 250e3, "Xm": 60e3, "load": 0.6, "pf": 1.0}, "P_cu"),

    # ---- transformer tests
    ("textbook", "Open-circuit test on the LV side of a transformer: 240 V, 1.2 A, 80 W. Short-circuit test on the HV side: 60 V, 8.3 A, 250 W. Determine the equivalent leakage reactance referred to the HV side.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 1.2, "Poc": 80, "Vsc": 60, "Isc": 8.3, "Psc": 250}, "Xeq"),
    ("phone", "OC 230V .45A 30W, SC 12V 20A 110W -> Rc?",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.45, "Poc": 30, "Vsc": 12, "Isc": 20, "Psc": 110}, "Rc"),
    ("given_find", "Given: OC test 400 V, 2 A, 150 W; SC test 80 V, 25 A, 600 W. Find: magnetizing reactance Xm.",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2, "Poc": 150, "Vsc": 80, "Isc": 25, "Psc": 600}, "Xm"),
    ("email", "Hi Hugo, lab results: no-load 220 V / 0.9 A / 45 W, short-circuit 35 V / 15 A / 320 W. What equivalent series resistance does that give? Cheers, Selma",
     "energy_transformer_tests", {"Voc": 220, "Ioc": 0.9, "Poc": 45, "Vsc": 35, "Isc": 15, "Psc": 320}, "Req"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a constant-power load of 8 MW and 4 Mvar through a line of resistance 3 ohm and reactance 6 ohm per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 3, "X": 6, "P": 8e6, "Q": 4e6}, "Vr"),
    ("phone", "2 bus lf: 11kV, R .8 X 1.5 ohm, load 2MW 1Mvar -> %drop?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.8, "X": 1.5, "P": 2e6, "Q": 1e6}, "voltage_drop_pct"),
    ("given_find", "Given: Vs = 132 kV; R = 10 ohm; X = 40 ohm; load P = 60 MW, Q = -10 Mvar (capacitive). Find: line current.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 10, "X": 40, "P": 60e6, "Q": -10e6}, "I"),
    ("email", "Hi Erin, rural 22 kV feeder: 5 ohm R, 7 ohm X per phase; the town draws 3.5 MW and 1.5 Mvar. What are the real losses on the line? Cheers, Jens",
     "energy_two_bus_load_flow", {"Vs": 22e3, "R": 5, "X": 7, "P": 3.5e6, "Q": 1.5e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A turbine's power curve is 0 kW at 3 m/s, 150 kW at 5 m/s, 800 kW at 8 m/s, 2000 kW at 12 m/s and 2000 kW at 25 m/s. The site's wind follows a Weibull distribution with k = 2 and c = 7 m/s. Estimate the annual energy production in MWh.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2, "c": 7}, "AEP_MWh"),
    ("phone", "capacity factor? weibull k 2.2 c 8.5m/s, curve 3/6/9/12/25 -> 0/300/1100/2500/2500 kW",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1100, 2500, 2500], "k": 2.2, "c": 8.5}, "capacity_factor"),
    ("given_find", "Given: power curve 4, 7, 10, 13, 25 m/s -> 0, 400, 1500, 3000, 3000 kW; Weibull k = 1.8, c = 9 m/s; period 720 h. Find: energy over the period (MWh).",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 400, 1500, 3000, 3000], "k": 1.8, "c": 9, "hours": 720}, "AEP_MWh"),
    ("email", "Hi Vik, for the community turbine: curve 3 m/s 0 kW, 5 m/s 60, 8 m/s 300, 11 m/s 600, 25 m/s 600; site Weibull shape 2.0, scale 6.5 m/s. What mean power (kW) should we budget? Thanks, Runa",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 25], "powers": [0, 60, 300, 600, 600], "k": 2.0, "c": 6.5}, "mean_power_kW"),

    # ---- Weibull wind
    ("textbook", "Wind at a site follows a Weibull distribution with shape factor 2 and scale factor 8 m/s. With air density 1.225 kg/m^3, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 8, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 2.4 c 9 m/s rho 1.2, mean speed?",
     "energy_weibull_wind", {"k": 2.4, "c": 9, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 1.7; c = 6.8 m/s; rho = 1.18 kg/m^3. Find: most probable wind speed.",
     "energy_weibull_wind", {"k": 1.7, "c": 6.8, "rho": 1.18}, "v_most_probable"),
    ("email", "Hi Dag, the offshore buoy gives Weibull k = 2.3 and c = 10.5 m/s, air about 1.23 kg/m3. Which wind speed carries the most energy? Trying to pick the rated speed. Cheers, Ebba",
     "energy_weibull_wind", {"k": 2.3, "c": 10.5, "rho": 1.23}, "v_max_energy"),

    # ---- wind power
    ("textbook", "Determine the power available in the wind passing through a rotor of diameter 80 m when the wind speed is 10 m/s and the air density is 1.225 kg/m^3.",
     "energy_wind_power", {"rho": 1.225, "D": 80, "v": 10}, "P_wind"),
    ("phone", "wind pwr density W/m2 @ 12 m/s, rho 1.2 (rotor 100m)",
     "energy_wind_power", {"rho": 1.2, "D": 100, "v": 12}, "power_density"),
    ("given_find", "Given: rho = 1.16 kg/m^3; D = 126 m; v = 11.4 m/s; Cp = 0.45. Find: rotor power at this power coefficient.",
     "energy_wind_power", {"rho": 1.16, "D": 126, "v": 11.4, "cp": 0.45}, "P"),
    ("email", "Hi Nils, for the school talk: a 20 m rotor in a 6 m/s breeze, air 1.22 kg/m3. What's the most any turbine could extract (Betz)? Cheers, Hedvig",
     "energy_wind_power", {"rho": 1.22, "D": 20, "v": 6}, "P_betz"),

    # ---- wind shear log
    ("textbook", "A wind speed of 6 m/s is measured at 10 m over terrain with a roughness length of 0.05 m. Using the logarithmic profile, estimate the speed at 80 m.",
     "energy_wind_shear_log", {"v1": 6, "h1": 10, "h2": 80, "z0": 0.05}, "v2"),
    ("phone", "log law: 5.2m/s @ 30m, z0 .3m -> hub 120m?",
     "energy_wind_shear_log", {"v1": 5.2, "h1": 30, "h2": 120, "z0": 0.3}, "v2"),
    ("given_find", "Given: v1 = 7 m/s at h1 = 40 m; target height 100 m; z0 = 0.1 m; surrounding obstacle height 10 m. Find: wind speed at 100 m.",
     "energy_wind_shear_log", {"v1": 7, "h1": 40, "h2": 100, "z0": 0.1, "d": 10}, "v2"),
    ("email", "Hi Mika, mast anemometer at 50 m reads 6.4 m/s over farmland (roughness length 0.03 m). What log-law speed at the 140 m hub? Thanks, Sune",
     "energy_wind_shear_log", {"v1": 6.4, "h1": 50, "h2": 140, "z0": 0.03}, "v2"),

    # ---- wind shear power law
    ("textbook", "Using the power law with the default exponent of 1/7, extrapolate a 5 m/s wind speed measured at 10 m to a hub height of 80 m.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 80}, "v2"),
    ("phone", "power law alpha .2, 6m/s at 20m -> 100m?",
     "energy_wind_shear_power_law", {"v1": 6, "h1": 20, "h2": 100, "alpha": 0.2}, "v2"),
    ("given_find", "Given: measured 7.5 m/s at 60 m; hub height 110 m; shear exponent 0.14. Find: hub-height wind speed.",
     "energy_wind_shear_power_law", {"v1": 7.5, "h1": 60, "h2": 110, "alpha": 0.14}, "v2"),
    ("email", "Hi Ada, lidar gives 8.1 m/s at 40 m; the site shear exponent is about 0.25 (forest edge). What's the speed at 150 m? Cheers, Lars",
     "energy_wind_shear_power_law", {"v1": 8.1, "h1": 40, "h2": 150, "alpha": 0.25}, "v2"),
]

REFUSED = [
    # textbook
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.3 ohm, X1 = 0.8 ohm, R2' = 0.25 ohm and Xm = 30 ohm per phase. Find its maximum torque.", "missing: rotor leakage reactance X2"),
    ("textbook", "Compute the relative air mass for a solar zenith angle of 105 degrees using the Kasten-Young formula.", "impossible: sun below the horizon (zenith > 90 deg) for an air mass"),
    ("textbook", "An ideal actuator disc of diameter 80 m operates in a 10 m/s wind with air density 1.225 kg/m^3 and an axial induction factor of 0.65. Find the power coefficient.", "outside validity: axial induction factor must be below 0.5"),
    ("textbook", "Find the synchronous speed of a 5-pole induction motor on a 50 Hz supply.", "impossible: odd number of poles"),
    ("textbook", "A three-phase 33 kV line delivers 10 MW at 0.8 power factor lagging. Find the sending-end voltage using the short-line model.", "missing: line resistance and reactance"),
    ("textbook", "Determine the hydrogen mass stored in a 0.15 m^3 tank at 70 MPa; assume the gas is at the ambient temperature of the filling station.", "missing: gas temperature not given"),
    ("textbook", "A 12 kW PV array with NOCT 45 degC and gamma = -0.4 %/K receives 850 W/m^2 at an ambient temperature of 30 degC. Using the Sandia array performance model with spectral correction, compute the AC energy for the year.", "capability absent: annual AC energy / SAPM spectral model"),
    ("textbook", "A single line-to-ground fault occurs at a bus with X1 = 0.1 pu and X2 = 0.1 pu. Find the fault current.", "missing: zero-sequence reactance X0"),
    ("textbook", "Compute the natural gas stored in a 1 m^3 cylinder at 20 MPa and 288 K using a real-gas equation of state.", "different gas: the tank model is for hydrogen only"),
    ("textbook", "Calculate the transient stability swing curve (rotor angle versus time) of a generator with H = 5 s, Pm = 1 pu and Pmax = 2 pu after a 0.1 s fault, using the modified Euler method.", "capability absent: time-domain swing-curve integration"),
    ("textbook", "A battery of capacity 50 Ah starts at 120% state of charge and is discharged at 10 A for one hour. Find the final state of charge.", "impossible: initial SOC above 100%"),
    ("textbook", "Estimate the clear-sky global horizontal irradiance at a zenith angle of 30 degrees using the Bird clear-sky model with 1.5 cm precipitable water.", "method not offered: Bird clear-sky model"),
    ("textbook", "An electrolyser stack of 100 cells operates at 0.9 V per cell and 500 A. Find the specific energy consumption per kilogram of hydrogen.", "impossible: cell voltage below the 1.23 V reversible voltage"),
    ("textbook", "Find the zero-sequence impedance of a three-phase overhead line with phase spacings 4 m, 4 m and 8 m, conductor radius 1.2 cm and an earth resistivity of 100 ohm-m.", "capability absent: zero-sequence line impedance with earth return"),
    ("textbook", "A power curve gives 0 kW at 3 m/s and 2000 kW at 12 m/s. What is the turbine output?", "missing: hub-height wind speed"),

    # phone
    ("phone", "wind pwr? rotor 90m rho 1.2",
     "missing: wind speed"),
    ("phone", "wake loss 2nd turbine 5D downstream jensen k .075?", "capability absent: wake model"),
    ("phone", "sunrise lat 95N lon 10 day 172 utc+1", "impossible: latitude beyond 90 deg"),
    ("phone", "pf 1.3 lag, 400V 50A star, P?", "impossible: power factor above 1"),
    ("phone", "cell temp faiman, poa 800, wind 2 m/s?", "missing: ambient air temperature"),
    ("phone", "li-ion cycle life at 80% DoD 45C?", "capability absent: battery degradation / cycle life"),
    ("phone", "LCOE 100MW solar farm capex 70M opex 1.5M/yr 25yr?", "capability absent: levelised cost of energy"),
    ("phone", "weibull k 7 c 8 rho 1.225 power density", "outside validity: shape factor k must be at most 5"),
    ("phone", "methane isentropic comp 1 bar 300K -> 50 bar work/kg?", "different gas: compression model is for hydrogen"),
    ("phone", "hour angle for 14:30 utc-5?", "missing: day of year and longitude"),
    ("phone", "sofc stack 50 cells 0.8V 100A, H2 use w/ internal CH4 reforming?", "different fuel/technology: internal methane reforming not modelled"),
    ("phone", "poa perez tilt 30 az 180 dni 800 ghi 700 dhi 100 alb .2?", "missing: solar zenith/azimuth and day of year"),
    ("phone", "trafo tests OC 240V 1.2A 80W -> Xeq?", "missing: short-circuit test data"),
    ("phone", "harmonic THD of 6 pulse rectifier 100A?", "capability absent: harmonic distortion"),
    ("phone", "ghi -200 W/m2 z 40 day 100 erbs dhi?", "impossible: negative irradiance"),

    # given_find
    ("given_find", "Given: droop 5 % on both units; load increase 100 MW; nominal frequency 50 Hz. Find: frequency deviation.", "missing: generator ratings"),
    ("given_find", "Given: V_target 48 V; cell 3.2 V, 100 Ah. Find: number of cells.", "missing: required pack energy"),
    ("given_find", "Given: surface tilt 30 deg; surface azimuth 180 deg; solar zenith 40 deg. Find: angle of incidence.", "missing: solar azimuth"),
    ("given_find", "Given: wind 8 m/s at 10 m; hub 100 m; roughness length 0.1 m. Find: hub-height turbulence intensity.", "capability absent: turbulence intensity"),
    ("given_find", "Given: tilt 30 deg, surface azimuth 180 deg, zenith 30 deg, azimuth 180 deg, DNI 800, GHI 790, DHI 100 W/m^2, albedo 0.2. Find: POA irradiance by the King sky-diffuse model.", "method not offered: King transposition model"),
    ("given_find", "Given: VL = 400 V; IL = 50 A; pf = 0.8 lagging; connection: zigzag. Find: real power.", "choice not offered: zigzag connection"),
    ("given_find", "Given: line 1-2 x = 0.1 pu, line 2-3 x = 0.2 pu; bus 3 load 1 pu. Find: optimal power flow generation cost with line limits.", "capability absent: optimal power flow"),
    ("given_find", "Given: Pm = 2.5 pu; Pmax pre-fault = 2.0 pu; during fault 0; post-fault 1.8 pu. Find: critical clearing angle.", "impossible: mechanical power above the pre-fault transfer limit"),
    ("given_find", "Given: fuel cell stack of 80 cells; current 250 A. Find: hydrogen LHV efficiency.", "missing: cell voltage"),
    ("given_find", "Given: p1 = 30 bar; p2 = 350 bar; inlet 25 degC; three-stage compressor with intercooling to 35 degC and 75 % isentropic efficiency. Find: total work.", "capability absent: multi-stage intercooled compression with efficiency"),
    ("given_find", "Given: a 630 kVA transformer, 20/0.4 kV, vk 6 %, vkr 1.2 %. Find: hot-spot temperature after 2 h at 130 % load.", "capability absent: transformer thermal ageing/hot-spot"),
    ("given_find", "Given: soiling 120 %; shading 3 %. Find: PVWatts total loss.", "impossible: loss above 100 %"),
    ("given_find", "Given: day of year 400. Find: solar declination.", "impossible: day of year beyond 366"),
    ("given_find", "Given: IL = 9 A, I0 = 1e-10 A, Rs = 0.3 ohm, Rsh = 400 ohm, nNsVth = 1.9 V. Find: power temperature coefficient of the module.", "capability absent: temperature coefficient from single-diode parameters"),
    ("given_find", "Given: Vr = 400 kV; P = 600 MW; pf = 0.95 lagging; R = 10 ohm, X = 120 ohm. Find: corona loss per km.", "capability absent: corona loss"),

    # email
    ("email", "Hi Jo, can you work out the sending-end voltage for the 132 kV line we discussed? Load is 50 MW, and I think the line constants are somewhere in last year's report. Thanks, Ray", "missing: power factor and line parameters"),
    ("email", "Hi Mia, how much will the new battery save us on the electricity bill each month with the time-of-use tariff? Cheers, Ken", "capability absent / too vague: tariff savings"),
    ("email", "Hello Finn, the turbine at the ridge: rotor 100 m, air 1.2 kg/m3, wind 9 m/s. What's the sound power level at the nearest house 600 m away? Regards, Ada", "capability absent: acoustic noise propagation"),
    ("email", "Hi Sam, the fuel-cell truck stack is 300 cells at 0.7 V but I don't know the current yet. What hydrogen flow should the supply line handle? Cheers, Pat", "missing: stack current"),
    ("email", "Hi Ola, can you run the transformer test numbers? OC test gave 240 V, 1.2 A and 300 W, and SC test 60 V, 8 A, 250 W. Thanks, Kai", "impossible: open-circuit power above V*I (power factor > 1)"),
    ("email", "Hi Lin, for the PV design: what's the optimal inter-row spacing for 2 m tall tables at 35 degrees tilt at latitude 52 N to avoid shading at winter solstice noon? Thanks, Tom", "capability absent: row spacing / shading geometry"),
    ("email", "Hi Eve, the pumped-hydro scheme has a 300 m head and 120 m3/s flow. What's the generating power at 90 % efficiency? Cheers, Bo", "capability absent: hydro power"),
    ("email", "Dear Ana, for the tidal stream site (water density 1025 kg/m3, rotor 20 m, current 2.5 m/s) what is the Betz-limited power? Best, Hugo", "different fluid/technology: wind power model is for air"),
    ("email", "Hi Ravi, can you run the induction motor model for us? 400 V, 50 Hz, 4 poles, star, R1 0.3, X1 0.8, R2 0.25, X2 0.8, Xm 30 ohm, at a slip of 1.5 (plugging). Thanks, Ute", "outside validity: slip must be within 0 to 1"),
    ("email", "Hi Bram, isotropic POA check for the bifacial test rig: tilt 30, facing south (180), sun at zenith 40 and azimuth 170, DNI 700, GHI 650, DHI 130 W/m2, and the white membrane gives an albedo of 1.4. Total in-plane irradiance? Sofia", "impossible: albedo above 1"),
    ("email", "Hi Noor, please estimate the state of health of our 100 Ah pack from the charge curve I sent yesterday. Thanks, Elke", "capability absent / no data: state of health estimation"),
    ("email", "Hi Gunnar, what's the critical clearing time for the unit? Pm 1 pu, Pmax 2 pu before and 1.8 pu after, with a fault at the terminals. Aisha", "missing: inertia constant H and frequency for the clearing time"),
    ("email", "Hi Lena, cell model: OCV 3.7 V, R0 15 mOhm, R1 25 mOhm, 20 A discharge for 60 s. What's the terminal voltage? Cheers, Felix", "missing: polarization capacitance C1"),
    ("email", "Hi Dev, what cell count do we need for a 400 V, 60 kWh pack using sodium-ion cells with a Warburg diffusion model for the ageing? Marta", "capability absent: ageing/diffusion model; cell voltage and capacity missing"),
    ("email", "Hi Piet, the mast reads 1005 mbar and 8 degC. What is the air density at the hub? Anke", "missing: measurement heights and hub height"),
]
