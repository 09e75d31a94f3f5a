"""Blind reader question set 39: four questions per capability (textbook,
phone, given_find, email) plus 60 questions a careful reader must refuse.

Written from the capability records in model.json alone.  Inputs are stored
in each input's own unit (SI: W, Pa, K, m, C for charge, J for energy, rad/s
for rotor speed); angles in degrees; fractions for "fraction or %" inputs;
list inputs as the structured examples show them.
"""
import math

K = 273.15
RPM = 2 * math.pi / 60

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "An ideal actuator disc of diameter 80 m operates in a free stream of 9 m/s with an axial induction factor of 0.3. Taking the air density as 1.225 kg/m^3, determine the power coefficient of the disc.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.225, "D": 80, "v": 9}, "Cp"),
    ("phone", "actuator disc a=.25 D 60m v 11m/s rho1.2 -> thrust on rotor?",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.2, "D": 60, "v": 11}, "T"),
    ("given_find", "Given: axial induction factor a = 0.2; rotor diameter 100 m; free-stream velocity 8 m/s; ρ = 1.225 kg/m³. Find: the far-wake wind speed.",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.225, "D": 100, "v": 8}, "v_wake"),
    ("email", "Hi Priya, for the momentum-theory slide in Thursday's training I'd like the wind speed right at the rotor plane. Numbers: 120 m rotor, undisturbed wind 10 m/s, induction factor 0.15, air at 1.22 kg/m3. Thanks, Tom",
     "energy_actuator_disc", {"a": 0.15, "rho": 1.22, "D": 120, "v": 10}, "v_disc"),

    # ---- air mass
    ("textbook", "Using the Kasten and Young (1989) formula, compute the relative optical air mass for a solar zenith angle of 60 degrees.",
     "energy_air_mass", {"zenith": 60, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "abs air mass sun zenith 75deg, site pressure 850 hPa?",
     "energy_air_mass", {"zenith": 75, "pressure": 85000}, "AM_absolute"),
    ("given_find", "Given: solar zenith angle 48.2°; simple secant model (AM = 1/cos z). Find: relative air mass.",
     "energy_air_mass", {"zenith": 48.2, "model": "simple"}, "AM_relative"),
    ("email", "Hi Jo, for the Denver station (barometer reads about 83.5 kPa) can you give me the pressure-corrected air mass when the sun's zenith angle is 60 degrees? Please use the Gueymard 2003 formula so it matches the spectral runs. Ta, Ben",
     "energy_air_mass", {"zenith": 60, "model": "gueymard2003", "pressure": 83500}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector is tilted at 35° and faces due south (surface azimuth 180°). At a certain instant the sun is at a zenith angle of 40° and an azimuth of 150°. Calculate the angle of incidence of beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 150}, "aoi_deg"),
    ("phone", "aoi? panel tilt 20 az 200, sun zen 55 az 240",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 200, "zenith": 55, "azimuth": 240}, "aoi_deg"),
    ("given_find", "Given: surface tilt 45 deg; surface azimuth 90 deg (east-facing); solar zenith 30 deg; solar azimuth 100 deg. Find: cos θ, the cosine of the incidence angle.",
     "energy_angle_of_incidence", {"tilt": 45, "surface_azimuth": 90, "zenith": 30, "azimuth": 100}, "cos_aoi"),
    ("email", "Hi Marta, the roof at the Leeds depot is a 15 degree pitch facing south-west (azimuth 225). When the survey photo was taken the sun sat at zenith 50°, azimuth 200°. What incidence angle did the beam make with the panels? Cheers, Ollie",
     "energy_angle_of_incidence", {"tilt": 15, "surface_azimuth": 225, "zenith": 50, "azimuth": 200}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 48 V nominal, 10 kWh battery pack is to be assembled from 3.2 V, 100 Ah lithium iron phosphate cells. How many cells are required in total?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * 3.6e6, "V_cell": 3.2, "Q_cell": 100 * 3600}, "N_cells"),
    ("phone", "400V 75kWh pack from 3.6V 5Ah cylindricals, how many strings in parallel?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 75 * 3.6e6, "V_cell": 3.6, "Q_cell": 5 * 3600}, "N_parallel"),
    ("given_find", "Given: target pack voltage 24 V; target energy 2.4 kWh; cell nominal voltage 3.7 V; cell capacity 2,500 mAh. Find: number of cells in series.",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 2.4 * 3.6e6, "V_cell": 3.7, "Q_cell": 2.5 * 3600}, "N_series"),
    ("email", "Hi Dan, for the forklift retrofit we need roughly 80 V nominal and 30 kWh. If we build it from 3.2 V / 280 Ah prismatic cells, what pack energy (kWh) do we actually end up with once the counts are rounded up? Regards, Sue",
     "energy_battery_pack_sizing", {"V_target": 80, "E_target": 30 * 3.6e6, "V_cell": 3.2, "Q_cell": 280 * 3600}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is represented by an open-circuit voltage of 3.7 V, a series resistance of 15 mΩ and a single RC pair with R1 = 20 mΩ and C1 = 2000 F. A constant discharge current of 20 A is applied. Find the terminal voltage 60 s after the current step.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.02, "C1": 2000, "I": 20, "t": 60}, "V_terminal"),
    ("phone", "1RC cell ocv 3.6V r0 10mohm r1 25mohm c1 1500F, 10A for 2 min -> volts across the RC branch?",
     "energy_battery_rc_discharge", {"OCV": 3.6, "R0": 0.01, "R1": 0.025, "C1": 1500, "I": 10, "t": 120}, "V_rc"),
    ("given_find", "Given: OCV = 12.8 V; R0 = 0.05 Ω; R1 = 0.03 Ω; C1 = 5 kF; discharge current 50 A; elapsed time 10 min. Find: energy delivered to the load in Wh.",
     "energy_battery_rc_discharge", {"OCV": 12.8, "R0": 0.05, "R1": 0.03, "C1": 5000, "I": 50, "t": 600}, "E_Wh"),
    ("email", "Hi Lena, for the thermal model I need the heat generated inside the cell after 300 s at a constant 30 A. Equivalent-circuit parameters: OCV 3.65 V, R0 12 milliohm, R1 18 milliohm, C1 3000 F. Thanks, Arjun",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.012, "R1": 0.018, "C1": 3000, "I": 30, "t": 300}, "heat"),

    # ---- Faiman
    ("textbook", "Using the Faiman module temperature model with its default heat-loss coefficients, estimate the module temperature for a plane-of-array irradiance of 900 W/m², an ambient temperature of 28 °C and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": 28 + K, "wind": 3}, "T_cell_C"),
    ("phone", "faiman Tmod? 1000 W/m2, 35C air, wind 1m/s, u0=29 u1=0",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": 35 + K, "wind": 1, "u0": 29, "u1": 0}, "T_cell_C"),
    ("given_find", "Given: G_poa = 750 W/m²; ambient 15 °C; wind speed 4 m/s; Faiman model. Find: module temperature in kelvin.",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": 15 + K, "wind": 4}, "T_cell"),
    ("email", "Hi Kai, sanity check for the Murcia yield report: with POA of 1,050 W/m2, air at 40 degC and only 0.5 m/s of wind, what module temperature does Faiman give? Default U0/U1 are fine. Best, Inés",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": 40 + K, "wind": 0.5}, "T_cell_C"),

    # ---- NOCT
    ("textbook", "A PV module has a nominal operating cell temperature of 45 °C. Estimate its cell temperature at an irradiance of 1000 W/m² and an ambient temperature of 30 °C.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 30 + K, "noct": 45 + K}, "T_cell_C"),
    ("phone", "noct 47C, G=600, amb 10C, cell temp?",
     "energy_cell_temperature_noct", {"poa": 600, "T_air": 10 + K, "noct": 47 + K}, "T_cell_C"),
    ("given_find", "Given: NOCT 44 °C; plane-of-array irradiance 850 W/m²; air temperature 22 °C. Find: cell temperature in K.",
     "energy_cell_temperature_noct", {"poa": 850, "T_air": 22 + K, "noct": 44 + K}, "T_cell"),
    ("email", "Hi Tom, for the rooftop in Phoenix on a summer afternoon: 950 W/m2 in the plane of the array, 43 C air, panels with an NOCT of 46 C. Roughly what cell temperature should I expect? Thx, Rae",
     "energy_cell_temperature_noct", {"poa": 950, "T_air": 43 + K, "noct": 46 + K}, "T_cell_C"),

    # ---- SAPM temperature
    ("textbook", "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, find the cell temperature at 1000 W/m² irradiance, 25 °C ambient temperature and a 10 m wind speed of 2 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 25 + K, "wind": 2, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back-of-module temp, close mount glass/glass, 800W/m2, 30C, wind 1.5",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": 30 + K, "wind": 1.5, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: POA 900 W/m²; ambient 20 °C; wind at 10 m 3 m/s; open-rack mounting, glass front with polymer backsheet. Find: cell temperature in kelvin (SAPM).",
     "energy_cell_temperature_sapm", {"poa": 900, "T_air": 20 + K, "wind": 3, "mount": "open_rack_glass_polymer"}, "T_cell"),
    ("email", "Hi Sven, the insulated-back glass/polymer BIPV facade: what cell temperature does SAPM predict at 700 W/m2, 18 degC and 0.8 m/s wind? Need it for Thursday's review. Cheers, Ana",
     "energy_cell_temperature_sapm", {"poa": 700, "T_air": 18 + K, "wind": 0.8, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),

    # ---- Haurwitz
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 30°.",
     "energy_clear_sky_haurwitz", {"zenith": 30}, "ghi"),
    ("phone", "haurwitz ghi @ zenith 65°?",
     "energy_clear_sky_haurwitz", {"zenith": 65}, "ghi"),
    ("given_find", "Given: apparent zenith angle 45 deg; Haurwitz model. Find: clear-sky GHI.",
     "energy_clear_sky_haurwitz", {"zenith": 45}, "ghi"),
    ("email", "Hi Raj, could you run Haurwitz for an apparent zenith of 70 degrees? I just need the clear-sky global horizontal value for the comparison plot. Thanks, Mia",
     "energy_clear_sky_haurwitz", {"zenith": 70}, "ghi"),

    # ---- Ineichen
    ("textbook", "Using the Ineichen clear-sky model, find the direct normal irradiance at a site 500 m above sea level on day 172 when the apparent solar zenith angle is 30° and the Linke turbidity is 3.",
     "energy_clear_sky_ineichen", {"zenith": 30, "linke_turbidity": 3, "altitude": 500, "n": 172}, "dni"),
    ("phone", "ineichen dhi? z=50, TL 4, alt 1.2km, day 80",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": 1200, "n": 80}, "dhi"),
    ("given_find", "Given: apparent zenith 25°; Linke turbidity 2.5; elevation 1,600 m; day of year 200. Find: clear-sky GHI (Ineichen).",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 2.5, "altitude": 1600, "n": 200}, "ghi"),
    ("email", "Hi Pete, for the Alpine site (altitude 2,000 m) on day 60, zenith 55 deg, TL = 2: what absolute air mass does the Ineichen model end up using? Regards, Clara",
     "energy_clear_sky_ineichen", {"zenith": 55, "linke_turbidity": 2, "altitude": 2000, "n": 60}, "AM_absolute"),

    # ---- coulomb counting
    ("textbook", "A 50 Ah battery starts at 90% state of charge. It is discharged at 10 A for one hour, then at 20 A for one hour, and then charged at 5 A for one hour. Using coulomb counting, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": 50 * 3600, "currents": [10, 20, -5], "dt": 3600}, "SOC"),
    ("phone", "soc0 80%, 100Ah batt, currents 30,30,-20,10 A each 30 min, lowest soc?",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 100 * 3600, "currents": [30, 30, -20, 10], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.5; capacity 2,000 mAh; current steps (A, positive = discharge): -1, -1, 0.5, each lasting 15 min. Find: the highest SOC reached.",
     "energy_coulomb_counting", {"SOC0": 0.5, "Q": 2 * 3600, "currents": [-1, -1, 0.5], "dt": 900}, "SOC_max"),
    ("email", "Hi Noor, logger data from the e-bike test: 14 Ah pack, started full (100%), currents were 5, 8, 12 and 3 A over consecutive 10-minute intervals. How many Ah net came out of it? Thanks, Felix",
     "energy_coulomb_counting", {"SOC0": 1.0, "Q": 14 * 3600, "currents": [5, 8, 12, 3], "dt": 600}, "charge_out_Ah"),

    # ---- critical clearing
    ("textbook", "A generator delivers 1.0 pu to an infinite bus; the pre-fault transfer limit is 2.0 pu. A three-phase fault at the generator terminals reduces the transfer to zero, and after clearing the limit is 1.8 pu. Find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 1.8}, "delta_cr_deg"),
    ("phone", "crit clearing time? Pm .8pu, Pmax 2pu pre & post, 0 during fault, H=5s, 60Hz",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2, "Pmax_fault": 0, "Pmax_post": 2, "H": 5, "f": 60}, "t_cr"),
    ("given_find", "Given: Pm = 0.9 pu; Pmax before fault 2.2 pu; Pmax during fault 0.5 pu; Pmax after clearing 1.6 pu. Find: δ_max, the largest rotor angle before loss of synchronism.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.2, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_max_deg"),
    ("email", "Hi Omar, for the stability study appendix: mechanical input 1.1 pu, pre-fault limit 2.5 pu, during-fault 0.8 pu, post-fault 2.0 pu. What's the initial rotor angle before the fault? Cheers, Grace",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.8, "Pmax_post": 2.0}, "delta0_deg"),

    # ---- DC power flow
    ("textbook", "In a three-bus system bus 1 is the slack. The line reactances are 0.1 pu (1–2), 0.2 pu (1–3) and 0.25 pu (2–3). Bus 2 injects 0.5 pu and bus 3 draws 1.2 pu. Using the DC power flow, find the power injected at the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": [0.5, -1.2]}, "P_slack"),
    ("phone", "dc loadflow: lines 1-2 x=.1, 2-3 x=.2; bus2 0, bus3 load 1pu. angle at bus 3?",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.2", "P": [0, -1]}, "theta_deg", 2),
    ("given_find", "Given: lines 1-2 (x = 0.05 pu), 2-3 (x = 0.1 pu), 1-3 (x = 0.1 pu); net injections P2 = -0.8 pu, P3 = -0.6 pu; bus 1 slack. Find: the flow on line 1-2 (DC approximation).",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.1", "P": [-0.8, -0.6]}, "flows", 0),
    ("email", "Hi Lucas, small 4-bus test feeder, bus 1 is slack. Line reactances: 1-2 0.1 pu, 2-3 0.1 pu, 3-4 0.2 pu, 1-4 0.2 pu. Net injections: bus 2 -0.4, bus 3 -0.3, bus 4 +0.2 pu. What does the slack pick up under a DC power flow? Ta, Eva",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.1, 3-4 0.2, 1-4 0.2", "P": [-0.4, -0.3, 0.2]}, "P_slack"),

    # ---- De Soto parameters
    ("textbook", "A module has reference single-diode parameters IL_ref = 9 A, I0_ref = 1e-10 A, Rs = 0.3 Ω, Rsh_ref = 400 Ω, a_ref = 1.9 V and a short-circuit current temperature coefficient of 0.004 A/K. Using the De Soto model, find the diode saturation current at 800 W/m² and a cell temperature of 45 °C.",
     "energy_desoto_parameters", {"G": 800, "T_cell": 45 + K, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "I0"),
    ("phone", "desoto IL at 600W/m2 Tc 50C? ILref 8.5A I0ref 2e-10 Rs .25 Rsh 350 aref 1.8 alpha .0035 A/K",
     "energy_desoto_parameters", {"G": 600, "T_cell": 50 + K, "alpha_sc": 0.0035, "a_ref": 1.8, "IL_ref": 8.5, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.25}, "IL"),
    ("given_find", "Given: G = 500 W/m²; Tc = 25 °C; α_sc = 0.005 A/K; a_ref = 1.6 V; IL_ref = 10 A; I0_ref = 5e-11 A; Rsh_ref = 500 Ω; Rs = 0.2 Ω. Find: the shunt resistance at these conditions (De Soto).",
     "energy_desoto_parameters", {"G": 500, "T_cell": 25 + K, "alpha_sc": 0.005, "a_ref": 1.6, "IL_ref": 10, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.2}, "Rsh"),
    ("email", "Hi Hana, for the cold-morning case (300 W/m2, cells at 5 degC) what's the modified ideality factor nNsVth per De Soto? Reference params: IL_ref 9.2 A, I0_ref 1.5e-10 A, Rs 0.35 ohm, Rsh_ref 300 ohm, a_ref 1.85 V, alpha_sc 0.0045 A/K. Thanks, Leo",
     "energy_desoto_parameters", {"G": 300, "T_cell": 5 + K, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 9.2, "I0_ref": 1.5e-10, "Rsh_ref": 300, "Rs": 0.35}, "nNsVth"),

    # ---- DISC
    ("textbook", "Using the DISC model, estimate the direct normal irradiance for a measured global horizontal irradiance of 600 W/m² at a solar zenith angle of 35° on day 172.",
     "energy_disc_dni", {"ghi": 600, "zenith": 35, "n": 172}, "dni"),
    ("phone", "DISC clearness index kt? ghi 450 zen 60 doy 300",
     "energy_disc_dni", {"ghi": 450, "zenith": 60, "n": 300}, "kt"),
    ("given_find", "Given: GHI 820 W/m²; zenith 25°; day of year 150; station pressure 90 kPa. Find: DNI by the DISC model.",
     "energy_disc_dni", {"ghi": 820, "zenith": 25, "n": 150, "pressure": 90000}, "dni"),
    ("email", "Hi Will, I'm decomposing the Albuquerque hourly file. For one hour: GHI 300 W/m2, zenith 70 deg, day 15, station pressure 84 kPa. What air mass does DISC use there? Ta, Jen",
     "energy_disc_dni", {"ghi": 300, "zenith": 70, "n": 15, "pressure": 84000}, "airmass"),

    # ---- DLG fault
    ("textbook", "A double line-to-ground fault occurs at a bus whose Thevenin sequence reactances are X1 = 0.2 pu, X2 = 0.15 pu and X0 = 0.1 pu. For a solid fault and a prefault voltage of 1.0 pu, find the magnitude of the phase b fault current.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.15, "X0": 0.1, "Vf": 1.0}, "Ib"),
    ("phone", "LLG fault X1 .25 X2 .25 X0 .1 pu, earth current 3I0?",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.1}, "In"),
    ("given_find", "Given: X1 = 0.12 pu; X2 = 0.14 pu; X0 = 0.2 pu; prefault voltage 1.05 pu; fault reactance 0.05 pu. Find: positive-sequence current |I1| for a double line-to-ground fault.",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.2, "Vf": 1.05, "Xf": 0.05}, "I1"),
    ("email", "Hi Ahmed, for the relay setting note: two-phase-to-earth fault at the 33 kV bus, sequence reactances X1 = 0.3, X2 = 0.3, X0 = 0.5 pu, fault resistance 0.02 pu. What is the healthy-phase voltage |Va| during the fault? Cheers, Beth",
     "energy_dlg_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.5, "Rf": 0.02}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 500 MW and 300 MW operate in parallel on a 50 Hz system, each with a 5% governor droop. The load increases by 100 MW. Neglecting load damping, find the change in system frequency.",
     "energy_droop_sharing", {"R": [0.05, 0.05], "ratings": [500, 300], "dP": 100, "f0": 50}, "df"),
    ("phone", "3 gens 200/200/400MW droop 4%, 60Hz, +50MW load -> new freq?",
     "energy_droop_sharing", {"R": [0.04, 0.04, 0.04], "ratings": [200, 200, 400], "dP": 50, "f0": 60}, "f"),
    ("given_find", "Given: unit 1 600 MW with 5% droop; unit 2 400 MW with 4% droop; nominal frequency 50 Hz; load step +120 MW; load damping 20 MW/Hz. Find: change in output of unit 2.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [600, 400], "dP": 120, "f0": 50, "D": 20}, "dP_gen", 1),
    ("email", "Hi Kofi, islanded system at the mine: two gensets, 20 MW and 10 MW, both 3% droop, 50 Hz. If 6 MW of load trips off, and load damping is 1 MW/Hz, how much load relief (MW) comes from damping? Regards, Ellie",
     "energy_droop_sharing", {"R": [0.03, 0.03], "ratings": [20, 10], "dP": -6, "f0": 50, "D": 1}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three units have fuel costs C1 = 500 + 5.3P + 0.004P², C2 = 400 + 5.5P + 0.006P² and C3 = 200 + 5.8P + 0.009P² ($/h, P in MW), with limits 200–450 MW, 150–350 MW and 100–225 MW respectively. Find the minimum total cost of supplying 800 MW.",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225", "demand": 800}, "cost"),
    ("phone", "ED 2 units: F1=100+20P+.05P^2 (50-300MW), F2=120+18P+.08P^2 (40-250MW), load 400MW, lambda?",
     "energy_economic_dispatch", {"costs": "100 20 0.05 50 300; 120 18 0.08 40 250", "demand": 400}, "lambda_"),
    ("given_find", "Given: unit A: a = 300 $/h, b = 8 $/MWh, c = 0.01 $/MW²h, limits 100–400 MW; unit B: a = 250 $/h, b = 9 $/MWh, c = 0.008 $/MW²h, limits 100–500 MW. Demand 650 MW. Find: the optimal output of unit B.",
     "energy_economic_dispatch", {"costs": "300 8 0.01 100 400; 250 9 0.008 100 500", "demand": 650}, "P", 1),
    ("email", "Hi Sara, for tomorrow's day-ahead: G1 (a 200, b 7, c 0.008, 50-300 MW), G2 (a 180, b 6.3, c 0.009, 50-250 MW), G3 (a 140, b 6.8, c 0.007, 40-200 MW), costs in $/h, $/MWh and $/MW^2h. Load is 550 MW. What's the economic output of G1? Thanks, Nick",
     "energy_economic_dispatch", {"costs": "200 7 0.008 50 300; 180 6.3 0.009 50 250; 140 6.8 0.007 40 200", "demand": 550}, "P", 0),

    # ---- electrolyser
    ("textbook", "An electrolyser stack of 100 cells in series operates at 1,000 A with a cell voltage of 1.9 V. Assuming a Faradaic efficiency of 100%, find the hydrogen production rate in kg/h.",
     "energy_electrolyser", {"I": 1000, "N": 100, "V_cell": 1.9, "faradaic": 1.0}, "H2_kg_h"),
    ("phone", "PEM electrolyser 50 cells 2V 500A faradaic eff 95%, kWh per kg H2?",
     "energy_electrolyser", {"I": 500, "N": 50, "V_cell": 2.0, "faradaic": 0.95}, "specific_energy_kWh_per_kg"),
    ("given_find", "Given: stack current 2 kA; 200 cells in series; 1.8 V per cell; Faradaic efficiency 0.98. Find: efficiency on the higher heating value.",
     "energy_electrolyser", {"I": 2000, "N": 200, "V_cell": 1.8, "faradaic": 0.98}, "efficiency_HHV"),
    ("email", "Hi Jonas, for the water-treatment sizing at the Rotterdam pilot: 120-cell alkaline stack, 1,500 A, 2.1 V per cell. How much water does it consume in kg/s? Best, Mei",
     "energy_electrolyser", {"I": 1500, "N": 120, "V_cell": 2.1}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's Fourier-series expression, calculate the equation of time on day 45 of the year.",
     "energy_equation_of_time", {"n": 45, "method": "spencer"}, "eot_min"),
    ("phone", "EoT in seconds for day 307?",
     "energy_equation_of_time", {"n": 307}, "eot_s"),
    ("given_find", "Given: day of year n = 200; formula: PVCDROM. Find: equation of time in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "pvcdrom"}, "eot_min"),
    ("email", "Hi Abi, for the sundial plaque we need the equation of time on day 42 (11 Feb). Minutes is fine. Cheers, Rob",
     "energy_equation_of_time", {"n": 42}, "eot_min"),

    # ---- Erbs
    ("textbook", "Apply the Erbs correlation to estimate the diffuse horizontal irradiance when the global horizontal irradiance is 600 W/m², the solar zenith angle is 35° and the day of the year is 172.",
     "energy_erbs_decomposition", {"ghi": 600, "zenith": 35, "n": 172}, "dhi"),
    ("phone", "erbs diffuse fraction? ghi 250 z 65 day 340",
     "energy_erbs_decomposition", {"ghi": 250, "zenith": 65, "n": 340}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 900 W/m²; θz = 20°; n = 180. Find: DNI via the Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": 900, "zenith": 20, "n": 180}, "dni"),
    ("email", "Hi Yusuf, from the pyranometer log: GHI 400 W/m2 at a zenith of 50 deg on day 100. What clearness index does Erbs compute for that hour? Thanks, Nadia",
     "energy_erbs_decomposition", {"ghi": 400, "zenith": 50, "n": 100}, "kt"),

    # ---- extraterrestrial irradiance
    ("textbook", "Find the extraterrestrial normal irradiance on 1 January (n = 1) using Spencer's Earth–Sun distance formula.",
     "energy_extraterrestrial_irradiance", {"n": 1, "method": "spencer"}, "G_on"),
    ("phone", "G_on day 182, asce formula?",
     "energy_extraterrestrial_irradiance", {"n": 182, "method": "asce"}, "G_on"),
    ("given_find", "Given: day 90; solar constant 1361 W/m². Find: the Earth–Sun distance correction factor (R0/R)^2.",
     "energy_extraterrestrial_irradiance", {"n": 90, "solar_constant": 1361}, "distance_factor"),
    ("email", "Hi Amy, what extraterrestrial normal irradiance should I use on day 250 if we take the solar constant as 1367 W/m2? Cheers, Hugo",
     "energy_extraterrestrial_irradiance", {"n": 250, "solar_constant": 1367}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack of 400 cells operates at 300 A with an average cell voltage of 0.68 V. Determine the hydrogen consumption in kg/s.",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "fc stack 100 cells .7V 200A, H2 use in g/h?",
     "energy_fuel_cell_stack", {"I": 200, "N": 100, "V_cell": 0.7}, "H2_g_h"),
    ("given_find", "Given: I = 250 A; N = 300 cells; V_cell = 0.72 V; fuel utilization 85%. Find: hydrogen feed rate to the stack.",
     "energy_fuel_cell_stack", {"I": 250, "N": 300, "V_cell": 0.72, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hi Viktor, for the forklift fuel cell (80 cells, 0.65 V average, 150 A), what's its efficiency on an LHV basis? Thanks, Paula",
     "energy_fuel_cell_stack", {"I": 150, "N": 80, "V_cell": 0.65}, "efficiency_LHV"),

    # ---- GMD
    ("textbook", "The conductors of a three-phase line are spaced 4 m, 4 m and 8 m apart (a–b, b–c, c–a). Find the geometric mean distance between phases.",
     "energy_geometric_mean_distance", {"D_ab": 4, "D_bc": 4, "D_ca": 8}, "GMD"),
    ("phone", "GMD? Dab 3.5m Dbc 3.5m Dca 7m",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 3.5, "D_ca": 7}, "GMD"),
    ("given_find", "Given: D_ab = 20 ft; D_bc = 20 ft; D_ca = 40 ft. Find: ratio of the GMD to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 20 * 0.3048, "D_bc": 20 * 0.3048, "D_ca": 40 * 0.3048}, "ratio_to_mean"),
    ("email", "Hi Ken, the 132 kV tower has phase spacings of 5.2 m (a-b), 6.1 m (b-c) and 9.4 m (c-a). What's the GMD? Regards, Lisa",
     "energy_geometric_mean_distance", {"D_ab": 5.2, "D_bc": 6.1, "D_ca": 9.4}, "GMD"),

    # ---- hub air density
    ("textbook", "The air pressure measured at ground level (0 m) is 101.3 kPa and the temperature measured at 2 m is 15 °C. Using the barometric model, estimate the air density at a hub height of 100 m.",
     "energy_hub_air_density", {"p": 101300, "h_p": 0, "T": 15 + K, "h_T": 2, "hub": 100, "model": "barometric"}, "rho"),
    ("phone", "temp at hub? p 980hPa @10m, T 5C @10m, hub 120m",
     "energy_hub_air_density", {"p": 98000, "h_p": 10, "T": 5 + K, "h_T": 10, "hub": 120}, "T_hub"),
    ("given_find", "Given: mast pressure 95 kPa at 3 m; temperature 20 °C at 80 m; hub height 90 m; ideal-gas model. Find: pressure at hub height.",
     "energy_hub_air_density", {"p": 95000, "h_p": 3, "T": 20 + K, "h_T": 80, "hub": 90, "model": "ideal_gas"}, "p_hub"),
    ("email", "Hi Freya, Highlands site: pressure 1005 mbar logged at 2 m, temperature 8 degC also at 2 m, turbines with 85 m hubs. What air density should we use at hub height? Cheers, Callum",
     "energy_hub_air_density", {"p": 100500, "h_p": 2, "T": 8 + K, "h_T": 2, "hub": 85}, "rho"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 30 bar and 300 K is compressed isentropically to 100 bar. Determine the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 30e5, "T1": 300, "p2": 100e5}, "w"),
    ("phone", "H2 isentropic 20 bar 25C -> 350 bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 20e5, "T1": 25 + K, "p2": 350e5}, "T2"),
    ("given_find", "Given: p1 = 1 MPa; T1 = 290 K; p2 = 5 MPa; reversible adiabatic compression of hydrogen. Find: work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 1e6, "T1": 290, "p2": 5e6}, "w_kWh_per_kg"),
    ("email", "Hi Lars, single-stage adiabatic (isentropic) compression for the refuelling station: hydrogen in at 60 bar and 15 °C, out at 200 bar. How hot is it at discharge? Best, Olga",
     "energy_hydrogen_isentropic_compression", {"p1": 60e5, "T1": 15 + K, "p2": 200e5}, "T2"),

    # ---- hydrogen isothermal compression
    ("textbook", "Calculate the minimum (isothermal) work per kilogram required to compress hydrogen from 1 bar to 700 bar at 25 °C.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 700e5, "T": 25 + K}, "w"),
    ("phone", "isothermal h2 compression 20bar->500bar @300K, kwh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 20e5, "p2": 500e5, "T": 300}, "w_kWh_per_kg"),
    ("given_find", "Given: initial pressure 100 kPa; final pressure 35 MPa; T = 288 K. Find: ratio of real-gas to ideal-gas isothermal work.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 35e6, "T": 288}, "real_over_ideal"),
    ("email", "Hi Zoe, could you give me the ideal-gas isothermal work for taking H2 from 30 bar to 900 bar at 20 degC? I want to compare it with the real-gas figure later. Thanks, Max",
     "energy_hydrogen_isothermal_compression", {"p1": 30e5, "p2": 900e5, "T": 20 + K}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A 1 m³ tank holds hydrogen at 700 bar and 15 °C. Determine the mass of hydrogen stored, accounting for real-gas behaviour.",
     "energy_hydrogen_tank", {"V": 1, "p": 700e5, "T": 15 + K}, "mass"),
    ("phone", "Z factor of H2 at 350 bar 20C? 150 L tank",
     "energy_hydrogen_tank", {"V": 0.15, "p": 350e5, "T": 20 + K}, "Z"),
    ("given_find", "Given: tank volume 50 L; pressure 300 bar (absolute); temperature 288 K. Find: stored chemical energy on an LHV basis in kWh.",
     "energy_hydrogen_tank", {"V": 0.05, "p": 300e5, "T": 288}, "energy_LHV_kWh"),
    ("email", "Hi Ravi, the tube trailer holds 26 m3 of hydrogen at 250 bar, around 30 degC. What's the gas density inside (real gas, not ideal)? Thanks, Kate",
     "energy_hydrogen_tank", {"V": 26, "p": 250e5, "T": 30 + K}, "rho"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM at an angle of incidence of 60°.",
     "energy_iam_ashrae", {"aoi": 60, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 45 b0 .04",
     "energy_iam_ashrae", {"aoi": 45, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence 70°; ASHRAE model with its default coefficient. Find: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 70}, "iam"),
    ("email", "Hi Jess, what's the ASHRAE IAM for 30 degree incidence with b0 = 0.07 (that's what the datasheet fit gave)? Cheers, Dev",
     "energy_iam_ashrae", {"aoi": 30, "b0": 0.07}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel and Bouguer) incidence angle modifier with default glass properties, calculate the IAM at an incidence angle of 60°.",
     "energy_iam_physical", {"aoi": 60}, "iam"),
    ("phone", "physical iam aoi 75, n 1.5, K 4/m, glass 3mm",
     "energy_iam_physical", {"aoi": 75, "n": 1.5, "K": 4, "L": 0.003}, "iam"),
    ("given_find", "Given: AOI = 50°; refractive index 1.3 (AR-coated); extinction coefficient 4 m^-1; glazing thickness 2 mm. Find: IAM by the physical model.",
     "energy_iam_physical", {"aoi": 50, "n": 1.3, "K": 4, "L": 0.002}, "iam"),
    ("email", "Hi Ali, the glass supplier quotes n = 1.526, K = 32 per metre and 4 mm thickness. What's the physical-model IAM at 40 degrees incidence? Thanks, Ruth",
     "energy_iam_physical", {"aoi": 40, "n": 1.526, "K": 32, "L": 0.004}, "iam"),

    # ---- induction max torque
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters R1 = 0.5 Ω, X1 = 1.2 Ω, R2' = 0.4 Ω, X2' = 1.2 Ω and Xm = 30 Ω. Find the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2, "Xm": 30, "connection": "star"}, "T_max"),
    ("phone", "IM slip at max torque? 460V 60Hz 6pole delta R1 .3 X1 .8 R2 .25 X2 .8 Xm 25",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8, "Xm": 25, "connection": "delta"}, "s_maxT"),
    ("given_find", "Given: VL = 415 V; f = 50 Hz; 4 poles; star; R1 = 0.3 Ω; X1 = 1.0 Ω; R2' = 0.35 Ω; X2' = 1.0 Ω; Xm = 40 Ω. Find: starting torque.",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 4, "R1": 0.3, "X1": 1.0, "R2": 0.35, "X2": 1.0, "Xm": 40, "connection": "star"}, "T_start"),
    ("email", "Hi Greg, for the conveyor drive (690 V, 50 Hz, 8-pole, delta-connected stator): R1 0.12, X1 0.6, R2' 0.15, X2' 0.7, Xm 20 ohm per phase. What's the direct-on-line starting line current? Cheers, Helen",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 8, "R1": 0.12, "X1": 0.6, "R2": 0.15, "X2": 0.7, "Xm": 20, "connection": "delta"}, "I_start"),

    # ---- induction motor
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.6 Ω, R2' = 0.4 Ω, X1 = X2' = 1.0 Ω and Xm = 35 Ω per phase. At a slip of 4%, find the induced torque.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.6, "X1": 1.0, "R2": 0.4, "X2": 1.0, "Xm": 35, "slip": 0.04, "connection": "star"}, "T"),
    ("phone", "IM 460V 60Hz 4p delta s=3% R1 .2 X1 .5 R2 .15 X2 .5 Xm 20, rot loss 1.2kW -> eff?",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.2, "X1": 0.5, "R2": 0.15, "X2": 0.5, "Xm": 20, "slip": 0.03, "connection": "delta", "P_rot": 1200}, "efficiency_pct"),
    ("given_find", "Given: three-phase induction motor, 380 V, 50 Hz, 6 poles, Y-connected; R1 = 0.25 Ω, X1 = 0.9 Ω, R2' = 0.2 Ω, X2' = 0.9 Ω, Xm = 30 Ω; slip 0.025; rotational losses 800 W. Find: shaft output power.",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 6, "R1": 0.25, "X1": 0.9, "R2": 0.2, "X2": 0.9, "Xm": 30, "slip": 0.025, "connection": "star", "P_rot": 800}, "P_out"),
    ("email", "Hi Mark, can you check the line current drawn by the pump motor at 5% slip? 415 V, 50 Hz, 2-pole, delta; R1 0.4, X1 1.1, R2' 0.35, X2' 1.1, Xm 45 ohm. Thanks, Ian",
     "energy_induction_motor", {"VL": 415, "f": 50, "poles": 2, "R1": 0.4, "X1": 1.1, "R2": 0.35, "X2": 1.1, "Xm": 45, "slip": 0.05, "connection": "delta"}, "I_line"),

    # ---- line parameters
    ("textbook", "A three-phase 50 Hz overhead line has solid round conductors of radius 1 cm placed at the corners of an equilateral triangle of side 5 m. Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 5, "D_bc": 5, "D_ca": 5, "r": 0.01, "f": 50}, "L_mH_per_km"),
    ("phone", "line cap to neutral nF/km? flat 6m/6m/12m, r 1.5cm, 60Hz",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 12, "r": 0.015, "f": 60}, "C_nF_per_km"),
    ("given_find", "Given: phase spacings 7 m, 7 m, 14 m; two-conductor bundle with 40 cm spacing; conductor radius 1.4 cm, GMR 1.1 cm; 50 Hz; line voltage 400 kV. Find: surge impedance loading.",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.014, "gmr": 0.011, "n_bundle": 2, "spacing": 0.4, "f": 50, "V": 400e3}, "SIL_MW"),
    ("email", "Hi Paolo, double-checking the 220 kV line: spacings a-b 8 m, b-c 8 m, c-a 16 m, one conductor per phase, radius 15 mm, GMR 12 mm, 50 Hz. What's the surge impedance? Cheers, Anna",
     "energy_line_parameters", {"D_ab": 8, "D_bc": 8, "D_ca": 16, "r": 0.015, "gmr": 0.012, "n_bundle": 1, "f": 50}, "Zc"),

    # ---- LL fault
    ("textbook", "A line-to-line fault occurs between phases b and c at a bus with X1 = 0.25 pu, X2 = 0.35 pu and X0 = 0.1 pu. Assuming a bolted fault and 1.0 pu prefault voltage, find the magnitude of the fault current in phase b.",
     "energy_ll_fault", {"X1": 0.25, "X2": 0.35, "X0": 0.1, "Vf": 1.0}, "Ib"),
    ("phone", "L-L fault x1=.15 x2=.15 x0=.05, |Va|?",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "Va"),
    ("given_find", "Given: X1 = 0.2 pu; X2 = 0.2 pu; X0 = 0.08 pu; Vf = 1.05 pu; Xf = 0.1 pu; line-to-line fault. Find: negative-sequence current magnitude.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.08, "Vf": 1.05, "Xf": 0.1}, "I2"),
    ("email", "Hi Sam, phase-to-phase fault on the 11 kV board: X1 0.4 pu, X2 0.4 pu, X0 0.6 pu, fault resistance 0.05 pu. What's |Vb| during the fault? Regards, Ola",
     "energy_ll_fault", {"X1": 0.4, "X2": 0.4, "X0": 0.6, "Rf": 0.05}, "Vb"),

    # ---- long line
    ("textbook", "A 400 kV transmission line has total per-phase resistance 10 Ω, reactance 100 Ω and shunt susceptance 0.0004 S. It delivers 300 MW at 0.9 power factor lagging at 400 kV. Using the exact long-line (distributed-parameter) model, find the sending-end voltage.",
     "energy_long_line", {"Vr": 400e3, "P": 300e6, "pf": 0.9, "R": 10, "X": 100, "B": 4e-4, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line 500kV recv, 800MW pf .95 lag, R 15 X 180 B 2.2mS, sending current?",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 0.95, "R": 15, "X": 180, "B": 2.2e-3, "pf_type": "lagging"}, "Is"),
    ("given_find", "Given: Vr = 345 kV; P = 400 MW; pf = 0.98 leading; R = 12 Ω; X = 130 Ω; B = 1.5e-3 S (total per phase); exact long-line model. Find: characteristic impedance magnitude |Zc|.",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.98, "R": 12, "X": 130, "B": 1.5e-3, "pf_type": "leading"}, "Zc_mag"),
    ("email", "Hi Erik, for the 220 kV interconnector (R 8 ohm, X 90 ohm, B 0.6 mS total per phase) delivering 150 MW at 0.85 lagging at 220 kV, what's the transmission efficiency with the exact long-line equations? Thanks, Marie",
     "energy_long_line", {"Vr": 220e3, "P": 150e6, "pf": 0.85, "R": 8, "X": 90, "B": 0.6e-3, "pf_type": "lagging"}, "efficiency_pct"),

    # ---- medium line
    ("textbook", "A 132 kV medium-length line is represented by a nominal-π circuit with R = 8 Ω, X = 40 Ω and total shunt susceptance 5 × 10⁻⁴ S per phase. It supplies 50 MW at 0.8 power factor lagging at 132 kV. Find the sending-end line voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 50e6, "pf": 0.8, "R": 8, "X": 40, "B": 5e-4, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi 66kV 20MW pf.9 lag R5 X25 B 0.2mS, regulation %?",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.9, "R": 5, "X": 25, "B": 0.2e-3, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: receiving-end voltage 110 kV; load 40 MW at unity power factor; R = 10 Ω; X = 50 Ω; B = 3e-4 S; nominal-π model. Find: line losses.",
     "energy_medium_line", {"Vr": 110e3, "P": 40e6, "pf": 1.0, "R": 10, "X": 50, "B": 3e-4}, "losses"),
    ("email", "Hi Tariq, medium-length 230 kV line (nominal pi): R 20 ohm, X 120 ohm, B 8e-4 S. The load at the far end is 120 MW at 0.92 pf leading, 230 kV. What's the sending-end current? Cheers, Jill",
     "energy_medium_line", {"Vr": 230e3, "P": 120e6, "pf": 0.92, "R": 20, "X": 120, "B": 8e-4, "pf_type": "leading"}, "Is"),

    # ---- Newton load flow
    ("textbook", "A two-bus system has a line with r = 0.02 pu, x = 0.1 pu and negligible shunt susceptance. Bus 2 carries a load of 1.0 + j0.5 pu and bus 1 is the slack at 1.0 pu. Using the Newton–Raphson method, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.1 0", "loads": "2 1.0 0.5", "V1": 1.0}, "V", 1),
    ("phone", "NR loadflow 2 bus, line r .01 x .05 b 0, load bus2 .8+j.3 pu, slack V 1.05 -> total losses?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0", "loads": "2 0.8 0.3", "V1": 1.05}, "P_loss"),
    ("given_find", "Given: lines 1-2 (r 0.01, x 0.08, b 0.02), 2-3 (r 0.02, x 0.1, b 0.02), 1-3 (r 0.01, x 0.06, b 0.01), all pu; load at bus 3: 1.2 + j0.4 pu; PV generator at bus 2 with P = 0.5 pu, V = 1.02 pu; slack voltage 1.0 pu. Find: slack real power (Newton-Raphson).",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.08 0.02; 2 3 0.02 0.1 0.02; 1 3 0.01 0.06 0.01", "loads": "3 1.2 0.4", "gens": "2 0.5 1.02", "V1": 1.0}, "P_slack"),
    ("email", "Hi Femi, for the 3-bus tutorial: lines 1-2 r 0.02 x 0.06 b 0, 1-3 r 0.08 x 0.24 b 0, 2-3 r 0.06 x 0.18 b 0 (pu). Loads 0.5+j0.2 pu at bus 2 and 0.6+j0.25 pu at bus 3, slack held at 1.0 pu. What's the voltage angle at bus 3 from a full AC load flow? Cheers, Hal",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0; 1 3 0.08 0.24 0; 2 3 0.06 0.18 0", "loads": "2 0.5 0.2; 3 0.6 0.25", "V1": 1.0}, "angle_deg", 2),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel. T1 is rated 500 kVA with a short-circuit voltage of 5% (resistive part 1%); T2 is rated 800 kVA with 6% (resistive part 1.2%). Both have 400 V secondaries and together supply 900 kW and 300 kvar. Find the apparent power delivered by T1.",
     "energy_parallel_transformers", {"S1": 500e3, "vk1": 0.05, "vkr1": 0.01, "S2": 800e3, "vk2": 0.06, "vkr2": 0.012, "V_lv": 400, "P": 900e3, "Q": 300e3}, "S1_share"),
    ("phone", "parallel tx: 1000kVA uk 6% (ur 1%) + 630kVA uk 4.5% (ur .9%), 400V, load 1.2MW 0.5Mvar -> tx2 loading % of its rating?",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.045, "vkr2": 0.009, "V_lv": 400, "P": 1.2e6, "Q": 0.5e6}, "share2_pct_of_rating"),
    ("given_find", "Given: S1 = 2 MVA, vk1 = 7%, vkr1 = 0.8%; S2 = 1.6 MVA, vk2 = 6.5%, vkr2 = 0.9%; V_lv = 11 kV; P = 3 MW; Q = 1.2 Mvar. Find: reactive power supplied by transformer 2.",
     "energy_parallel_transformers", {"S1": 2e6, "vk1": 0.07, "vkr1": 0.008, "S2": 1.6e6, "vk2": 0.065, "vkr2": 0.009, "V_lv": 11e3, "P": 3e6, "Q": 1.2e6}, "Q2"),
    ("email", "Hi Rolf, at the substation we have two 400 kVA units in parallel, one with vk 4% (vkr 1.1%), the other vk 4.5% (vkr 1.2%), 420 V secondary. Load is 600 kW and 250 kvar. How much real power does unit 1 carry? Thx, Nina",
     "energy_parallel_transformers", {"S1": 400e3, "vk1": 0.04, "vkr1": 0.011, "S2": 400e3, "vk2": 0.045, "vkr2": 0.012, "V_lv": 420, "P": 600e3, "Q": 250e3}, "P1"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a reactance of 0.15 pu on its own rating, with negligible resistance. Express its reactance in per unit on a 100 MVA, 13.2 kV base.",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.15, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "tx 0.01+j0.08 pu on 25MVA 66kV -> new base 100MVA 69kV, R pu new?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 25e6, "V_old": 66e3, "S_new": 100e6, "V_new": 69e3}, "R_pu_new"),
    ("given_find", "Given: Z = 0.02 + j0.12 pu on 200 MVA, 230 kV; new base 100 MVA, 220 kV. Find: |Z| in pu on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.12, "S_old": 200e6, "V_old": 230e3, "S_new": 100e6, "V_new": 220e3}, "Z_pu_new"),
    ("email", "Hi Dina, motor nameplate says 5 MVA, 6.6 kV, X = 0.2 pu, R = 0.01 pu. The study base is 10 MVA, 6.9 kV. Can you give me the reactance on the study base? Cheers, Joe",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.2, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.9e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A transmission line has an impedance of 5 + j20 Ω per phase. On a 100 MVA, 132 kV base, find the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": 5, "X": 20, "S_base": 100e6, "V_base": 132e3}, "X_pu"),
    ("phone", "line 3+j15 ohm, base 100MVA 220kV -> Zbase?",
     "energy_per_unit_impedance", {"R": 3, "X": 15, "S_base": 100e6, "V_base": 220e3}, "Z_base"),
    ("given_find", "Given: R = 0.8 Ω; X = 2.4 Ω; S_base = 10 MVA; V_base = 11 kV. Find: base current.",
     "energy_per_unit_impedance", {"R": 0.8, "X": 2.4, "S_base": 10e6, "V_base": 11e3}, "I_base"),
    ("email", "Hi Chris, the cable run on the 33 kV network is 1.2 + j0.9 ohm per phase. On a 50 MVA / 33 kV base, what's its per-unit resistance? Thanks, Pat",
     "energy_per_unit_impedance", {"R": 1.2, "X": 0.9, "S_base": 50e6, "V_base": 33e3}, "R_pu"),

    # ---- Peukert
    ("textbook", "A battery lasts 20 h when discharged at 5 A and 4 h when discharged at 20 A. It will be used at a constant 10 A. Determine the Peukert exponent of the battery.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "k"),
    ("phone", "peukert: 1A->100h, 10A->8h. runtime at 4A?",
     "energy_peukert", {"currents": [1, 10], "times": [100, 8], "I": 4}, "runtime_h"),
    ("given_find", "Given: test 1, 2 A for 50 h; test 2, 25 A for 3 h; new load current 8 A. Find: capacity delivered at 8 A in Ah.",
     "energy_peukert", {"currents": [2, 25], "times": [50, 3], "I": 8}, "capacity_Ah"),
    ("email", "Hi Bob, lab results on the AGM bank: 10 A ran for 10 h and 50 A ran for 1.6 h. The UPS will pull 30 A. How many hours will it last? Cheers, Liz",
     "energy_peukert", {"currents": [10, 50], "times": [10, 1.6], "I": 30}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "Using the Hay–Davies transposition model, find the total plane-of-array irradiance on a surface tilted 30° facing due south (azimuth 180°) on day 172, when the sun is at zenith 30° and azimuth 180°, with DNI = 800 W/m², GHI = 793 W/m², DHI = 100 W/m² and a ground albedo of 0.2.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "hay davies sky diffuse on plane? tilt 25 az 200, sun z50 az220, dni 600 ghi 536 dhi 150, albedo .25, doy 100",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 200, "zenith": 50, "azimuth": 220, "dni": 600, "ghi": 536, "dhi": 150, "albedo": 0.25, "n": 100}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 35°; surface azimuth 180°; solar zenith 40°; solar azimuth 140°; DNI 700 W/m²; GHI 656 W/m²; DHI 120 W/m²; albedo 0.3; day 250; Hay-Davies sky model. Find: beam irradiance on the plane.",
     "energy_poa_haydavies", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 140, "dni": 700, "ghi": 656, "dhi": 120, "albedo": 0.3, "n": 250}, "poa_direct"),
    ("email", "Hi Greta, west-facing roof (azimuth 270, 20 degree tilt) on day 300: sun at zenith 60, azimuth 250; DNI 500, GHI 430, DHI 180 W/m2; albedo 0.2. Could you run Hay-Davies and send me the total POA irradiance? Thanks, Otto",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 270, "zenith": 60, "azimuth": 250, "dni": 500, "ghi": 430, "dhi": 180, "albedo": 0.2, "n": 300}, "poa_global"),

    # ---- POA isotropic
    ("textbook", "Assuming an isotropic sky (Liu–Jordan), calculate the total irradiance on a surface tilted 10° with azimuth 160° when the sun is at zenith 25°, azimuth 170°, and DNI = 850 W/m², GHI = 860 W/m², DHI = 90 W/m², ground reflectance 0.18.",
     "energy_poa_isotropic", {"tilt": 10, "surface_azimuth": 160, "zenith": 25, "azimuth": 170, "dni": 850, "ghi": 860, "dhi": 90, "albedo": 0.18}, "poa_global"),
    ("phone", "isotropic ground reflected on tilt 40 az 135? snow albedo .6, sun z45 az120, dni 650 ghi 600 dhi 140",
     "energy_poa_isotropic", {"tilt": 40, "surface_azimuth": 135, "zenith": 45, "azimuth": 120, "dni": 650, "ghi": 600, "dhi": 140, "albedo": 0.6}, "poa_ground_diffuse"),
    ("given_find", "Given: tilt 15°; surface azimuth 190°; zenith 35°; sun azimuth 200°; DNI 750 W/m²; GHI 724 W/m²; DHI 110 W/m²; albedo 0.2; isotropic diffuse model. Find: sky-diffuse irradiance on the tilted plane.",
     "energy_poa_isotropic", {"tilt": 15, "surface_azimuth": 190, "zenith": 35, "azimuth": 200, "dni": 750, "ghi": 724, "dhi": 110, "albedo": 0.2}, "poa_sky_diffuse"),
    ("email", "Hi Nadia, east-facing array (azimuth 90, tilt 30) early in the day: sun zenith 55, azimuth 100, DNI 400, GHI 429, DHI 200 W/m2, albedo 0.15. What's the total plane-of-array irradiance with a simple isotropic sky? Best, Karl",
     "energy_poa_isotropic", {"tilt": 30, "surface_azimuth": 90, "zenith": 55, "azimuth": 100, "dni": 400, "ghi": 429, "dhi": 200, "albedo": 0.15}, "poa_global"),

    # ---- POA Klucher
    ("textbook", "Using the Klucher anisotropic sky model, determine the global irradiance on a south-facing (180°) surface tilted 35° when the sun is at zenith 40° and azimuth 140°, given DNI = 700 W/m², GHI = 656 W/m², DHI = 120 W/m² and albedo 0.3.",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 140, "dni": 700, "ghi": 656, "dhi": 120, "albedo": 0.3}, "poa_global"),
    ("phone", "klucher aoi on plane? tilt 30 az 180, sun z30 az180, dni 800 ghi 793 dhi 100 alb .2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2}, "aoi_deg"),
    ("given_find", "Given: tilt 20°; surface azimuth 270°; zenith 60°; solar azimuth 250°; DNI 500 W/m²; GHI 430 W/m²; DHI 180 W/m²; albedo 0.2; Klucher model. Find: sky-diffuse component on the plane.",
     "energy_poa_klucher", {"tilt": 20, "surface_azimuth": 270, "zenith": 60, "azimuth": 250, "dni": 500, "ghi": 430, "dhi": 180, "albedo": 0.2}, "poa_sky_diffuse"),
    ("email", "Hi Ruth, quick Klucher run please: modules at 15 deg tilt, azimuth 190; sun at zenith 35, azimuth 200; DNI 750, GHI 724, DHI 110 W/m2; grass albedo 0.2. Total POA? Cheers, Dev",
     "energy_poa_klucher", {"tilt": 15, "surface_azimuth": 190, "zenith": 35, "azimuth": 200, "dni": 750, "ghi": 724, "dhi": 110, "albedo": 0.2}, "poa_global"),

    # ---- POA Perez
    ("textbook", "Using the Perez diffuse sky model, find the total plane-of-array irradiance on a surface tilted 25° with azimuth 200° on day 100, when the sun is at zenith 50° and azimuth 220°, DNI = 600 W/m², GHI = 536 W/m², DHI = 150 W/m² and albedo 0.25.",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 200, "zenith": 50, "azimuth": 220, "dni": 600, "ghi": 536, "dhi": 150, "albedo": 0.25, "n": 100}, "poa_global"),
    ("phone", "perez sky diffuse? tilt10 az160 z25 sun az170 dni850 ghi860 dhi90 alb.18 day160",
     "energy_poa_perez", {"tilt": 10, "surface_azimuth": 160, "zenith": 25, "azimuth": 170, "dni": 850, "ghi": 860, "dhi": 90, "albedo": 0.18, "n": 160}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 30°; surface azimuth 90°; solar zenith 55°; solar azimuth 100°; DNI 400 W/m²; GHI 429 W/m²; DHI 200 W/m²; albedo 0.15; n = 120; Perez model. Find: total POA irradiance.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 90, "zenith": 55, "azimuth": 100, "dni": 400, "ghi": 429, "dhi": 200, "albedo": 0.15, "n": 120}, "poa_global"),
    ("email", "Hi Jorge, for the ski-resort array (40 degree tilt, azimuth 135) on day 60 with snow on the ground (albedo 0.6): sun at zenith 45, azimuth 120; DNI 650, GHI 600, DHI 140 W/m2. What's the beam component on the modules with Perez? Thanks, Lena",
     "energy_poa_perez", {"tilt": 40, "surface_azimuth": 135, "zenith": 45, "azimuth": 120, "dni": 650, "ghi": 600, "dhi": 140, "albedo": 0.6, "n": 60}, "poa_direct"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl transposition model, compute the global irradiance on a plane tilted 15° with azimuth 190° on day 200, for a sun at zenith 35° and azimuth 200°, DNI = 750 W/m², GHI = 724 W/m², DHI = 110 W/m² and albedo 0.2.",
     "energy_poa_reindl", {"tilt": 15, "surface_azimuth": 190, "zenith": 35, "azimuth": 200, "dni": 750, "ghi": 724, "dhi": 110, "albedo": 0.2, "n": 200}, "poa_global"),
    ("phone", "reindl sky diffuse on east roof tilt30 az90, sun z55 az100, dni 400 ghi 429 dhi 200, alb .15, doy120",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 90, "zenith": 55, "azimuth": 100, "dni": 400, "ghi": 429, "dhi": 200, "albedo": 0.15, "n": 120}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 30°; surface azimuth 180°; zenith 30°; solar azimuth 180°; DNI 800 W/m²; GHI 793 W/m²; DHI 100 W/m²; albedo 0.2; day 172; Reindl model. Find: ground-reflected irradiance on the plane.",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_ground_diffuse"),
    ("email", "Hi Tomás, for the September site check (day 250): south-facing modules at 35 deg, sun at zenith 40 and azimuth 140, DNI 700, GHI 656, DHI 120 W/m2, albedo 0.3 (light gravel). Could you give me total POA with the Reindl model? Thanks, Ida",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 140, "dni": 700, "ghi": 656, "dhi": 120, "albedo": 0.3, "n": 250}, "poa_global"),

    # ---- power angle
    ("textbook", "A generator whose line voltage is 24 kV feeds an infinite bus at 22 kV through a transfer reactance of 3 Ω per phase. Find the power angle when 100 MW is being transferred.",
     "energy_power_angle", {"V1": 22e3, "V2": 24e3, "X": 3, "P": 100e6}, "delta_deg"),
    ("phone", "steady state limit? V1 132kV inf bus, V2 138kV gen, X 60ohm, P 150MW",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 60, "P": 150e6}, "Pmax"),
    ("given_find", "Given: infinite-bus voltage 400 kV; generator-end voltage 410 kV; X = 120 Ω; P = 600 MW. Find: stability margin in percent.",
     "energy_power_angle", {"V1": 400e3, "V2": 410e3, "X": 120, "P": 600e6}, "margin_pct"),
    ("email", "Hi Ivan, tie between the plant (230 kV at the generator end) and the grid (220 kV infinite bus), reactance 50 ohm per phase, 400 MW flowing. How much reactive power arrives at the grid end? Thanks, Sofia",
     "energy_power_angle", {"V1": 220e3, "V2": 230e3, "X": 50, "P": 400e6}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve at standard density is: 3 m/s, 0 kW; 5 m/s, 150 kW; 8 m/s, 800 kW; 12 m/s, 2000 kW; 25 m/s, 2000 kW. Estimate its output for a hub-height wind speed of 7 m/s when the air density is 1.10 kg/m³, correcting the curve for density.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 7, "rho": 1.10}, "P"),
    ("phone", "density corrected pc 4:0 6:300 9:1200 13:3000 25:3000 kW, v 10m/s rho 1.05 -> kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 9, 13, 25], "powers": [0, 300, 1200, 3000, 3000], "v": 10, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: power-curve speeds 3, 6, 9, 12, 25 m/s with outputs 0, 250, 900, 1500, 1500 kW; hub wind 8 m/s; ρ = 1.30 kg/m³. Find: density-corrected output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 250, 900, 1500, 1500], "v": 8, "rho": 1.30}, "P_kW"),
    ("email", "Hi Tim, the high-altitude site has about 0.95 kg/m3 at hub height. Power curve: 3 m/s 0 kW, 5 m/s 100 kW, 7 m/s 350 kW, 10 m/s 900 kW, 14 m/s 1500 kW, 25 m/s 1500 kW. What output should we expect at 9 m/s once density is accounted for? Cheers, Luis",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 10, 14, 25], "powers": [0, 100, 350, 900, 1500, 1500], "v": 9, "rho": 0.95}, "P"),

    # ---- power curve output
    ("textbook", "A 2 MW wind turbine has the power curve 3 m/s: 0 kW, 5 m/s: 150 kW, 8 m/s: 800 kW, 12 m/s: 2000 kW, 25 m/s: 2000 kW. By linear interpolation, find its output at a hub-height wind speed of 10 m/s.",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 10}, "P"),
    ("phone", "pc 3/0 6/400 10/1800 13/2500 25/2500 kW, v=7.5 -> kW?",
     "energy_power_curve_output", {"speeds": [3, 6, 10, 13, 25], "powers": [0, 400, 1800, 2500, 2500], "v": 7.5}, "P_kW"),
    ("given_find", "Given: speeds [4, 7, 11, 15, 25] m/s; powers [0, 500, 2200, 3000, 3000] kW; v = 9 m/s. Find: turbine output.",
     "energy_power_curve_output", {"speeds": [4, 7, 11, 15, 25], "powers": [0, 500, 2200, 3000, 3000], "v": 9}, "P"),
    ("email", "Hi Ama, the mast reads 6.2 m/s at hub height today. With the manufacturer's curve (3 m/s 0, 5 m/s 90, 8 m/s 600, 11 m/s 1500, 25 m/s 1500, all kW), what should SCADA show in kW? Thanks, Ed",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 11, 25], "powers": [0, 90, 600, 1500, 1500], "v": 6.2}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 10 kW (STC) PV array with an NOCT of 45 °C and a power temperature coefficient of −0.4 %/K receives 800 W/m² in the plane of the array at an ambient temperature of 25 °C. Find its DC output.",
     "energy_pv_array_output", {"poa": 800, "T_air": 25 + K, "noct": 45 + K, "pdc0": 10e3, "gamma": -0.004}, "pdc"),
    ("phone", "array 5kWp noct 46C gamma -.35%/K, G 1000, amb 35C -> cell temp?",
     "energy_pv_array_output", {"poa": 1000, "T_air": 35 + K, "noct": 46 + K, "pdc0": 5e3, "gamma": -0.0035}, "T_cell_C"),
    ("given_find", "Given: POA 650 W/m²; ambient 12 °C; NOCT 44 °C; pdc0 = 250 kW; γ = −0.0037 /K. Find: temperature derating factor.",
     "energy_pv_array_output", {"poa": 650, "T_air": 12 + K, "noct": 44 + K, "pdc0": 250e3, "gamma": -0.0037}, "derate"),
    ("email", "Hi Ivy, the carport array is 120 kWp, NOCT 45 C, gamma -0.38 %/C. At 900 W/m2 and 30 C ambient, what DC power should we expect? Cheers, Sean",
     "energy_pv_array_output", {"poa": 900, "T_air": 30 + K, "noct": 45 + K, "pdc0": 120e3, "gamma": -0.0038}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A module's reference single-diode parameters are IL_ref = 9 A, I0_ref = 1e-10 A, Rs = 0.3 Ω, Rsh_ref = 400 Ω, a_ref = 1.9 V, with α_sc = 0.004 A/K. Find its maximum power at 800 W/m² and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 45 + K, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Pmp"),
    ("phone", "module Voc at 1000W/m2 Tc 60C? ILref 9.5 I0ref 1e-10 Rs .3 Rsh 450 aref 1.95 alpha .004",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 60 + K, "alpha_sc": 0.004, "a_ref": 1.95, "IL_ref": 9.5, "I0_ref": 1e-10, "Rsh_ref": 450, "Rs": 0.3}, "Voc"),
    ("given_find", "Given: G = 600 W/m²; Tc = 35 °C; α_sc = 0.0045 A/K; a_ref = 1.7 V; IL_ref = 8.8 A; I0_ref = 3e-11 A; Rsh_ref = 350 Ω; Rs = 0.28 Ω. Find: fill factor.",
     "energy_pv_module_at_conditions", {"G": 600, "T_cell": 35 + K, "alpha_sc": 0.0045, "a_ref": 1.7, "IL_ref": 8.8, "I0_ref": 3e-11, "Rsh_ref": 350, "Rs": 0.28}, "FF"),
    ("email", "Hi Nils, modelling a 60-cell module at 200 W/m2 with cells at 15 degC: IL_ref 9.1 A, I0_ref 8e-11 A, Rs 0.32 ohm, Rsh_ref 380 ohm, a_ref 1.75 V, alpha_sc 0.0042 A/K. What's the max-power voltage? Regards, Eva",
     "energy_pv_module_at_conditions", {"G": 200, "T_cell": 15 + K, "alpha_sc": 0.0042, "a_ref": 1.75, "IL_ref": 9.1, "I0_ref": 8e-11, "Rsh_ref": 380, "Rs": 0.32}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "A 5 kW PVWatts system with a temperature coefficient of −0.4 %/°C receives an effective irradiance of 800 W/m² with its cells at 45 °C. Find the DC power.",
     "energy_pvwatts_dc", {"G_eff": 800, "T_cell": 45 + K, "pdc0": 5e3, "gamma": -0.004}, "pdc"),
    ("phone", "pvwatts dc in kW? 300kW array, 950 W/m2, cell 55C, gamma -0.0034",
     "energy_pvwatts_dc", {"G_eff": 950, "T_cell": 55 + K, "pdc0": 300e3, "gamma": -0.0034}, "pdc_kW"),
    ("given_find", "Given: G_eff = 400 W/m²; T_cell = 10 °C; pdc0 = 7.2 kW; γ = −0.45 %/K. Find: DC power.",
     "energy_pvwatts_dc", {"G_eff": 400, "T_cell": 10 + K, "pdc0": 7.2e3, "gamma": -0.0045}, "pdc"),
    ("email", "Hi Jo, string test: 12 kWp nameplate, gamma -0.37 %/K, transmitted irradiance 700 W/m2, cells at 50 degC. What DC output in kW does PVWatts give? Thanks, Ray",
     "energy_pvwatts_dc", {"G_eff": 700, "T_cell": 50 + K, "pdc0": 12e3, "gamma": -0.0037}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "A PVWatts inverter model has a DC input rating of 5 kW and a nominal efficiency of 96%. Find the AC output when the DC input is 2 kW.",
     "energy_pvwatts_inverter", {"pdc": 2e3, "pdc0": 5e3, "eta_nom": 0.96}, "pac"),
    ("phone", "inverter eff at 1.5kW dc in, rated 10kW dc?",
     "energy_pvwatts_inverter", {"pdc": 1.5e3, "pdc0": 10e3}, "efficiency"),
    ("given_find", "Given: P_dc = 48 kW; inverter DC rating 50 kW; η_nom = 0.97; η_ref = 0.9637. Find: AC power.",
     "energy_pvwatts_inverter", {"pdc": 48e3, "pdc0": 50e3, "eta_nom": 0.97, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Kim, our 100 kW (DC rating) inverter saw 35 kW DC this morning. With a nominal efficiency of 0.975, what conversion efficiency does PVWatts predict? Cheers, Omar",
     "energy_pvwatts_inverter", {"pdc": 35e3, "pdc0": 100e3, "eta_nom": 0.975}, "efficiency"),

    # ---- PVWatts losses
    ("textbook", "Using the PVWatts loss categories with their default values, except for a soiling loss of 5% and no shading loss, find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.0}, "total_loss_pct"),
    ("phone", "pvwatts losses all defaults, total %?",
     "energy_pvwatts_losses", {}, "total_loss_pct"),
    ("given_find", "Given: soiling 2%, shading 1%, snow 0%, mismatch 2%, wiring 2%, connections 0.5%, LID 1.5%, nameplate 1%, age 0%, availability 3%. Find: the performance factor (product of 1 − loss).",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.01, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "performance_factor"),
    ("email", "Hi Ben, for the desert site assume soiling 6%, snow 0, availability 1%, and everything else at the PVWatts defaults. What's the total loss as a fraction? Ta, Jane",
     "energy_pvwatts_losses", {"soiling": 0.06, "snow": 0.0, "availability": 0.01}, "total_loss"),

    # ---- short line
    ("textbook", "A 33 kV short three-phase line has R = 5 Ω and X = 12 Ω per phase. It delivers 10 MW at 0.8 power factor lagging at 33 kV. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 10e6, "pf": 0.8, "R": 5, "X": 12, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 11kV recv, 2MW pf .85 lead, R 1.2 X 2.5, regulation?",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.85, "R": 1.2, "X": 2.5, "pf_type": "leading"}, "regulation_pct"),
    ("given_find", "Given: Vr = 66 kV; P = 20 MW; pf = 0.9 lagging; R = 6 Ω; X = 18 Ω; short-line model. Find: line losses.",
     "energy_short_line", {"Vr": 66e3, "P": 20e6, "pf": 0.9, "R": 6, "X": 18, "pf_type": "lagging"}, "losses"),
    ("email", "Hi Dave, the 22 kV spur to the quarry is short: R 3.5 ohm, X 6 ohm per phase, load 4 MW at 0.92 pf lagging, 22 kV at the quarry end. What's the transmission efficiency? Thanks, Anna",
     "energy_short_line", {"Vr": 22e3, "P": 4e6, "pf": 0.92, "R": 3.5, "X": 6, "pf_type": "lagging"}, "efficiency_pct"),

    # ---- single diode current
    ("textbook", "A PV module is described by the single-diode parameters IL = 9 A, I0 = 1e-10 A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V. Find the module current at a terminal voltage of 30 V.",
     "energy_single_diode_current", {"V": 30, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "I"),
    ("phone", "sdm power at V=35V? IL 8A I0 5e-11 Rs .25 Rsh 300 nNsVth 1.8",
     "energy_single_diode_current", {"V": 35, "IL": 8, "I0": 5e-11, "Rs": 0.25, "Rsh": 300, "nNsVth": 1.8}, "P"),
    ("given_find", "Given: V = 25 V; IL = 10 A; I0 = 2e-10 A; Rs = 0.35 Ω; Rsh = 500 Ω; nNsVth = 2.0 V. Find: terminal current.",
     "energy_single_diode_current", {"V": 25, "IL": 10, "I0": 2e-10, "Rs": 0.35, "Rsh": 500, "nNsVth": 2.0}, "I"),
    ("email", "Hi Tess, at a 32 V operating point what current does the single-diode model give? Params: IL 9.5 A, I0 1.2e-10 A, Rs 0.28 ohm, Rsh 420 ohm, n*Ns*Vth 1.95 V. Cheers, Ali",
     "energy_single_diode_current", {"V": 32, "IL": 9.5, "I0": 1.2e-10, "Rs": 0.28, "Rsh": 420, "nNsVth": 1.95}, "I"),

    # ---- single diode MPP
    ("textbook", "For a PV module with IL = 8.5 A, I0 = 1e-10 A, Rs = 0.3 Ω, Rsh = 350 Ω and nNsVth = 1.85 V, determine the power at the maximum power point.",
     "energy_single_diode_mpp", {"IL": 8.5, "I0": 1e-10, "Rs": 0.3, "Rsh": 350, "nNsVth": 1.85}, "Pmp"),
    ("phone", "Voc? IL 9A I0 1e-10 Rs .3 Rsh 400 nNsVth 1.9V",
     "energy_single_diode_mpp", {"IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "Voc"),
    ("given_find", "Given: IL = 10.2 A; I0 = 4e-11 A; Rs = 0.22 Ω; Rsh = 600 Ω; nNsVth = 1.7 V. Find: current at maximum power.",
     "energy_single_diode_mpp", {"IL": 10.2, "I0": 4e-11, "Rs": 0.22, "Rsh": 600, "nNsVth": 1.7}, "Imp"),
    ("email", "Hi Ola, from the curve fit we got IL 9.8 A, I0 2e-10 A, Rs 0.4 ohm, Rsh 250 ohm, nNsVth 2.05 V. What fill factor does that give? Thanks, Pieter",
     "energy_single_diode_mpp", {"IL": 9.8, "I0": 2e-10, "Rs": 0.4, "Rsh": 250, "nNsVth": 2.05}, "FF"),

    # ---- single diode voltage
    ("textbook", "A module has single-diode parameters IL = 9 A, I0 = 1e-10 A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V. Find the terminal voltage when it delivers 8 A.",
     "energy_single_diode_voltage", {"I": 8, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),
    ("phone", "sdm V at I=5A? IL 7A I0 3e-10 Rs .4 Rsh 300 nNsVth 1.8V",
     "energy_single_diode_voltage", {"I": 5, "IL": 7, "I0": 3e-10, "Rs": 0.4, "Rsh": 300, "nNsVth": 1.8}, "V"),
    ("given_find", "Given: I = 8.5 A; IL = 9.6 A; I0 = 6e-11 A; Rs = 0.25 Ω; Rsh = 450 Ω; nNsVth = 1.75 V. Find: output power at that current.",
     "energy_single_diode_voltage", {"I": 8.5, "IL": 9.6, "I0": 6e-11, "Rs": 0.25, "Rsh": 450, "nNsVth": 1.75}, "P"),
    ("email", "Hi Mo, the optimiser is forcing 6 A through the string module; diode model params IL 8.2 A, I0 1.5e-10 A, Rs 0.33 ohm, Rsh 380 ohm, nNsVth 1.9 V. What voltage will the module sit at? Cheers, Ava",
     "energy_single_diode_voltage", {"I": 6, "IL": 8.2, "I0": 1.5e-10, "Rs": 0.33, "Rsh": 380, "nNsVth": 1.9}, "V"),

    # ---- SLG fault
    ("textbook", "A single line-to-ground fault occurs at a bus where X1 = X2 = 0.15 pu and X0 = 0.05 pu. For a bolted fault with 1.0 pu prefault voltage, find the magnitude of the fault current.",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05, "Vf": 1.0}, "Ia"),
    ("phone", "SLG X1 .2 X2 .2 X0 .3 Rf .05 -> |Vb|?",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.3, "Rf": 0.05}, "Vb"),
    ("given_find", "Given: X1 = 0.1 pu; X2 = 0.12 pu; X0 = 0.25 pu; Vf = 1.0 pu; Xf = 0.02 pu; phase a to ground fault. Find: zero-sequence current magnitude.",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.12, "X0": 0.25, "Vf": 1.0, "Xf": 0.02}, "I0"),
    ("email", "Hi Mo, earth fault on the 132 kV bus: X1 0.08 pu, X2 0.08 pu, X0 0.12 pu, bolted. What's the neutral (3I0) current in pu? Cheers, Jade",
     "energy_slg_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.12}, "In"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on 21 June (day 172).",
     "energy_solar_declination", {"n": 172, "method": "cooper"}, "declination_deg"),
    ("phone", "declination day 355 spencer, in radians?",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 100; Cooper formula. Find: δ in degrees.",
     "energy_solar_declination", {"n": 100, "method": "cooper"}, "declination_deg"),
    ("email", "Hi Lou, what's the sun's declination on day 288 (mid October)? Spencer's formula please, degrees. Thanks, Pip",
     "energy_solar_declination", {"n": 288, "method": "spencer"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle at latitude 40° N, longitude 105° W on day 172 at 13:00 local standard time (UTC−7).",
     "energy_solar_position", {"latitude": 40, "longitude": -105, "n": 172, "clock": 13, "utc_offset": -7}, "elevation_deg"),
    ("phone", "sun azimuth 51.5N 0.1W day 200 15:30 utc+0?",
     "energy_solar_position", {"latitude": 51.5, "longitude": -0.1, "n": 200, "clock": 15.5, "utc_offset": 0}, "azimuth_deg"),
    ("given_find", "Given: latitude 33.9° S; longitude 18.4° E; day 355; clock time 10:00; time zone UTC+2. Find: solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 355, "clock": 10, "utc_offset": 2}, "zenith_deg"),
    ("email", "Hi Aiko, for the shading study at the Tokyo office (35.7 N, 139.7 E, UTC+9): what's the hour angle at 9:30 local time on day 45? Thanks, Ken",
     "energy_solar_position", {"latitude": 35.7, "longitude": 139.7, "n": 45, "clock": 9.5, "utc_offset": 9}, "hour_angle_deg"),

    # ---- solar time / hour angle
    ("textbook", "Determine the hour angle at 14:30 local standard time on day 172 at a longitude of 75° W (time zone UTC−5).",
     "energy_solar_time_hour_angle", {"n": 172, "clock": 14.5, "longitude": -75, "utc_offset": -5}, "hour_angle_deg"),
    ("phone", "apparent solar time at 11:00 clock, day 60, lon 2.35E, utc+1?",
     "energy_solar_time_hour_angle", {"n": 60, "clock": 11, "longitude": 2.35, "utc_offset": 1}, "solar_time_h"),
    ("given_find", "Given: n = 310; clock time 16:15; longitude 77.2° E; time zone UTC+5.5. Find: equation of time in minutes.",
     "energy_solar_time_hour_angle", {"n": 310, "clock": 16.25, "longitude": 77.2, "utc_offset": 5.5}, "eot_min"),
    ("email", "Hi Bruno, can you give me the hour angle at 8:45 am local standard time on day 120, longitude 43.2 W (UTC-3)? Cheers, Ana",
     "energy_solar_time_hour_angle", {"n": 120, "clock": 8.75, "longitude": -43.2, "utc_offset": -3}, "hour_angle_deg"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 100 cells in series operates at 200 A with an average cell voltage of 0.7 V. Find the electrical power output.",
     "energy_stack_electrical_power", {"I": 200, "N": 100, "V_cell": 0.7}, "P"),
    ("phone", "stack 60 cells 0.65V 150A, kW?",
     "energy_stack_electrical_power", {"I": 150, "N": 60, "V_cell": 0.65}, "P_kW"),
    ("given_find", "Given: N = 250 cells; V_cell = 1.95 V; I = 800 A (electrolyser stack). Find: stack voltage.",
     "energy_stack_electrical_power", {"I": 800, "N": 250, "V_cell": 1.95}, "V_stack"),
    ("email", "Hi Greta, the PEM electrolyser at the pilot runs 180 cells at 2.05 V each and 1,200 A. What's the DC power draw? Thanks, Hans",
     "energy_stack_electrical_power", {"I": 1200, "N": 180, "V_cell": 2.05}, "P"),

    # ---- sun angles
    ("textbook", "At latitude 40° N, with a solar declination of 23.45°, find the solar elevation angle for an hour angle of 30°.",
     "energy_sun_angles", {"latitude": 40, "declination": 23.45, "hour_angle": 30}, "elevation_deg"),
    ("phone", "zenith? lat 52N decl -10 hr angle -45",
     "energy_sun_angles", {"latitude": 52, "declination": -10, "hour_angle": -45}, "zenith_deg"),
    ("given_find", "Given: φ = 25°; δ = 10°; ω = 60°. Find: solar azimuth angle.",
     "energy_sun_angles", {"latitude": 25, "declination": 10, "hour_angle": 60}, "azimuth_deg"),
    ("email", "Hi Mona, for latitude 30 S, declination -20 deg and an hour angle of -15 deg: what's the sun's altitude above the horizon? Cheers, Tim",
     "energy_sun_angles", {"latitude": -30, "declination": -20, "hour_angle": -15}, "elevation_deg"),

    # ---- sunrise / sunset
    ("textbook", "Determine the length of the day at latitude 51.5° N, longitude 0°, on day 172 (time zone UTC+0).",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": 0, "n": 172, "utc_offset": 0}, "day_length_h"),
    ("phone", "sunrise time? 40.7N 74W day 355 utc-5",
     "energy_sunrise_sunset", {"latitude": 40.7, "longitude": -74, "n": 355, "utc_offset": -5}, "sunrise_h"),
    ("given_find", "Given: latitude 60° N; longitude 25° E; n = 80; UTC+2. Find: sunset hour angle.",
     "energy_sunrise_sunset", {"latitude": 60, "longitude": 25, "n": 80, "utc_offset": 2}, "sunset_hour_angle_deg"),
    ("email", "Hi Sophie, site visit near Madrid (40.4 N, 3.7 W, clocks on UTC+1) on day 100: what clock time is solar noon? Cheers, Pablo",
     "energy_sunrise_sunset", {"latitude": 40.4, "longitude": -3.7, "n": 100, "utc_offset": 1}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "A generator is connected to bus 1 through a reactance of 0.2 pu, and a line of reactance 0.3 pu joins bus 1 to bus 2. Find the fault current in per unit for a bolted three-phase fault at bus 2.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.3", "fault_bus": 2}, "If"),
    ("phone", "3ph fault at bus 1, net 0-1 j.15, 0-2 j.25, 1-2 j.1 -> Thevenin X?",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-2 0.25, 1-2 0.1", "fault_bus": 1}, "X_th"),
    ("given_find", "Given: branches 0-1 0.1, 0-2 0.2, 1-2 0.25, 2-3 0.15 (pu reactances); fault at bus 3; prefault voltage 1.0 pu; S_base 100 MVA; V_base 132 kV. Find: fault current in amperes.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-2 0.2, 1-2 0.25, 2-3 0.15", "fault_bus": 3, "Vf": 1.0, "S_base": 100e6, "V_base": 132e3}, "If_A"),
    ("email", "Hi Rashid, the plant model is: generator 0-1 0.25 pu, line 1-2 0.2 pu, grid infeed 0-2 0.1 pu. For a three-phase fault at bus 1 through a 0.05 pu fault reactance, what voltage remains at bus 2? Thanks, Elena",
     "energy_symmetrical_fault", {"network": "0-1 0.25, 1-2 0.2, 0-2 0.1", "fault_bus": 1, "Xf": 0.05}, "V", 1),

    # ---- synchronous generator
    ("textbook", "A three-phase star-connected synchronous generator has a synchronous reactance of 2.5 Ω per phase and negligible armature resistance. It supplies 200 A at 11 kV (line) and 0.8 power factor lagging. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 200, "pf": 0.8, "Xs": 2.5, "Ra": 0, "pf_type": "lagging"}, "E_line"),
    ("phone", "syn gen 400V 50A pf .9 lead Xs 3ohm Ra .2 -> regulation %?",
     "energy_synchronous_generator", {"VL": 400, "IL": 50, "pf": 0.9, "Xs": 3, "Ra": 0.2, "pf_type": "leading"}, "regulation_pct"),
    ("given_find", "Given: V_L = 6.6 kV; I = 300 A; pf = 0.85 lagging; Xs = 4 Ω; Ra = 0.3 Ω. Find: power (torque) angle δ.",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 300, "pf": 0.85, "Xs": 4, "Ra": 0.3, "pf_type": "lagging"}, "delta_deg"),
    ("email", "Hi Joao, the standby alternator: 415 V line, 120 A, pf 0.8 lagging, Xs 1.2 ohm per phase (ignore Ra). What's the per-phase internal EMF? Thanks, Bea",
     "energy_synchronous_generator", {"VL": 415, "IL": 120, "pf": 0.8, "Xs": 1.2, "Ra": 0, "pf_type": "lagging"}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Find the synchronous speed of a 6-pole induction motor supplied at 50 Hz.",
     "energy_synchronous_speed", {"f": 50, "poles": 6}, "n_sync_rpm"),
    ("phone", "4 pole 60Hz slip 3%, rotor rpm?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "s": 0.03}, "n_rotor_rpm"),
    ("given_find", "Given: f = 50 Hz; 4 poles; rotor speed 1,440 rpm. Find: slip.",
     "energy_synchronous_speed", {"f": 50, "poles": 4, "n_r": 1440 * RPM}, "slip"),
    ("email", "Hi Lee, the 8-pole fan motor on the 60 Hz supply is turning at 870 rpm. What's the frequency of the rotor currents? Cheers, Mark",
     "energy_synchronous_speed", {"f": 60, "poles": 8, "n_r": 870 * RPM}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 50 A from a 400 V three-phase supply at 0.8 power factor lagging. Find the total real power.",
     "energy_three_phase_power", {"VL": 400, "IL": 50, "pf": 0.8, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone", "delta load 415V 30A line pf .85, phase current?",
     "energy_three_phase_power", {"VL": 415, "IL": 30, "pf": 0.85, "connection": "delta"}, "I_phase"),
    ("given_find", "Given: VL = 11 kV; IL = 100 A; pf = 0.9 leading; wye-connected load. Find: reactive power.",
     "energy_three_phase_power", {"VL": 11e3, "IL": 100, "pf": 0.9, "connection": "star", "pf_type": "leading"}, "Q"),
    ("email", "Hi Rita, the chiller (delta-connected) pulls 120 A at 480 V, pf 0.88 lagging. What's its apparent power in VA? Thanks, Paul",
     "energy_three_phase_power", {"VL": 480, "IL": 120, "pf": 0.88, "connection": "delta", "pf_type": "lagging"}, "S"),

    # ---- transformer loading
    ("textbook", "A 630 kVA, 20/0.4 kV distribution transformer has a short-circuit voltage of 6% (resistive part 1.2%), no-load loss 1.5 kW and no-load current 0.3%. It supplies a load of 400 kW and 150 kvar. Find the low-voltage side voltage under load.",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.012, "P0": 1500, "i0": 0.003, "P": 400e3, "Q": 150e3}, "V_lv_actual"),
    ("phone", "tx 1000kVA 11/0.415kV vk 5% vkr 1% P0 1.7kW i0 .5%, load 800kW 300kvar -> efficiency?",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 11e3, "V_lv": 415, "vk": 0.05, "vkr": 0.01, "P0": 1700, "i0": 0.005, "P": 800e3, "Q": 300e3}, "efficiency_pct"),
    ("given_find", "Given: Sn = 250 kVA; 10 kV / 400 V; vk = 4%; vkr = 1.5%; P0 = 650 W; i0 = 1%; load P = 200 kW, Q = 80 kvar. Find: loading in percent.",
     "energy_transformer_loading", {"sn": 250e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.015, "P0": 650, "i0": 0.01, "P": 200e3, "Q": 80e3}, "loading_pct"),
    ("email", "Hi Klaus, our 1.6 MVA 20/0.4 kV unit (vk 6%, vkr 0.9%, P0 2.6 kW, i0 0.4%) is feeding 1.2 MW and 500 kvar. What are its total real losses? Best, Petra",
     "energy_transformer_loading", {"sn": 1.6e6, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.009, "P0": 2600, "i0": 0.004, "P": 1.2e6, "Q": 500e3}, "P_loss"),

    # ---- transformer max efficiency
    ("textbook", "A 100 kVA transformer has a core loss of 500 W and a full-load copper loss of 2 kW. At unity power factor, find the fraction of full load at which maximum efficiency occurs.",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 500, "P_cu_fl": 2000, "pf": 1.0}, "load_fraction"),
    ("phone", "tx 500kVA core 1.2kW cu 4.5kW pf .8, max eff %?",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1200, "P_cu_fl": 4500, "pf": 0.8}, "efficiency_max_pct"),
    ("given_find", "Given: S = 50 kVA; P_core = 300 W; P_cu,FL = 900 W; pf = 0.85. Find: the load (VA) at which efficiency is greatest.",
     "energy_transformer_max_efficiency", {"S": 50e3, "P_core": 300, "P_cu_fl": 900, "pf": 0.85}, "S_at_max"),
    ("email", "Hi Fay, the 2 MVA distribution unit has 3 kW iron loss and 18 kW copper loss at full load. At 0.9 pf, what's its full-load efficiency? Thanks, Max",
     "energy_transformer_max_efficiency", {"S": 2e6, "P_core": 3000, "P_cu_fl": 18000, "pf": 0.9}, "efficiency_full_load_pct"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V single-phase transformer has Req = 1.2 Ω, Xeq = 3 Ω, Rc = 50 kΩ and Xm = 10 kΩ, all referred to the primary. Find the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 3, "Rc": 50e3, "Xm": 10e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "tx 20kVA 8000/240V Req 32ohm Xeq 45ohm Rc 250k Xm 30k, 75% load pf .9 lead -> eff?",
     "energy_transformer_performance", {"S": 20e3, "V1": 8000, "V2": 240, "Req": 32, "Xeq": 45, "Rc": 250e3, "Xm": 30e3, "load": 0.75, "pf": 0.9, "pf_type": "leading"}, "efficiency_pct"),
    ("given_find", "Given: S = 100 kVA; V1 = 11 kV; V2 = 415 V; Req = 15 Ω; Xeq = 40 Ω; Rc = 200 kΩ; Xm = 60 kΩ (primary side); half load at unity power factor. Find: copper loss.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11e3, "V2": 415, "Req": 15, "Xeq": 40, "Rc": 200e3, "Xm": 60e3, "load": 0.5, "pf": 1.0}, "P_cu"),
    ("email", "Hi Hugh, for the 25 kVA 4160/240 V pole-mount: Req 10 ohm, Xeq 24 ohm, Rc 80 kohm, Xm 20 kohm (HV side). At full load, 0.85 pf lagging, what primary voltage is needed to hold 240 V on the secondary? Cheers, Sal",
     "energy_transformer_performance", {"S": 25e3, "V1": 4160, "V2": 240, "Req": 10, "Xeq": 24, "Rc": 80e3, "Xm": 20e3, "load": 1.0, "pf": 0.85, "pf_type": "lagging"}, "V1_required"),

    # ---- transformer tests
    ("textbook", "Open-circuit test on a transformer: 240 V, 1.2 A, 80 W. Short-circuit test: 60 V, 20 A, 300 W. Find the equivalent leakage reactance.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 1.2, "Poc": 80, "Vsc": 60, "Isc": 20, "Psc": 300}, "Xeq"),
    ("phone", "OC test 400V 2A 150W, SC 25V 15A 200W -> Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2, "Poc": 150, "Vsc": 25, "Isc": 15, "Psc": 200}, "Rc"),
    ("given_find", "Given: open-circuit test 2300 V, 0.21 A, 50 W; short-circuit test 47 V, 6 A, 160 W. Find: magnetizing reactance.",
     "energy_transformer_tests", {"Voc": 2300, "Ioc": 0.21, "Poc": 50, "Vsc": 47, "Isc": 6, "Psc": 160}, "Xm"),
    ("email", "Hi Moe, test report for the 10 kVA unit: no-load 230 V / 0.9 A / 70 W; short-circuit 12 V / 43.5 A / 220 W. What's the power factor in the short-circuit test? Thanks, Ingrid",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.9, "Poc": 70, "Vsc": 12, "Isc": 43.5, "Psc": 220}, "pf_sc"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a load of 10 MW and 4 Mvar through a line with R = 3 Ω and X = 8 Ω per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 3, "X": 8, "P": 10e6, "Q": 4e6}, "Vr"),
    ("phone", "2 bus 11kV src, R .5 X 1.2, load 3MW 1Mvar, vdrop %?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.5, "X": 1.2, "P": 3e6, "Q": 1e6}, "voltage_drop_pct"),
    ("given_find", "Given: Vs = 132 kV; R = 10 Ω; X = 40 Ω; P = 80 MW; Q = −10 Mvar (capacitive load). Find: line current.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 10, "X": 40, "P": 80e6, "Q": -10e6}, "I"),
    ("email", "Hi Gus, the 66 kV radial to the smelter: R 4 ohm, X 15 ohm per phase, load 40 MW plus 15 Mvar, 66 kV at the source. How much real power is lost in the line? Thanks, Nora",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 4, "X": 15, "P": 40e6, "Q": 15e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A wind turbine with the power curve 3 m/s: 0 kW, 5 m/s: 150 kW, 8 m/s: 800 kW, 12 m/s: 2000 kW, 25 m/s: 2000 kW is installed at a site whose wind speeds follow a Weibull distribution with k = 2 and c = 7 m/s. Estimate the annual energy production in MWh.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2, "c": 7}, "AEP_MWh"),
    ("phone", "capacity factor? weibull k 2.2 c 8.5, curve 3/0 6/400 10/1800 13/2500 25/2500 kW",
     "energy_weibull_aep", {"speeds": [3, 6, 10, 13, 25], "powers": [0, 400, 1800, 2500, 2500], "k": 2.2, "c": 8.5}, "capacity_factor"),
    ("given_find", "Given: speeds 4, 7, 11, 15, 25 m/s; powers 0, 500, 2200, 3000, 3000 kW; k = 1.8; c = 6.5 m/s; period 720 h. Find: energy over the period in MWh.",
     "energy_weibull_aep", {"speeds": [4, 7, 11, 15, 25], "powers": [0, 500, 2200, 3000, 3000], "k": 1.8, "c": 6.5, "hours": 720}, "AEP_MWh"),
    ("email", "Hi Ola, for the Orkney bid: Weibull k 2.0, c 9 m/s, turbine curve 3 m/s 0, 5 m/s 100, 8 m/s 600, 11 m/s 1500, 25 m/s 1500 kW. What mean power in kW does that give? Cheers, Fin",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 25], "powers": [0, 100, 600, 1500, 1500], "k": 2.0, "c": 9}, "mean_power_kW"),

    # ---- Weibull wind
    ("textbook", "Wind speeds at a site follow a Weibull distribution with shape factor k = 2 and scale factor c = 8 m/s. With an air density of 1.225 kg/m³, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 8, "rho": 1.225}, "power_density"),
    ("phone", "weibull k1.8 c 6.5 rho1.2, mean speed?",
     "energy_weibull_wind", {"k": 1.8, "c": 6.5, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: shape 2.4; scale 10 m/s; ρ = 1.18 kg/m³. Find: the wind speed carrying the maximum energy.",
     "energy_weibull_wind", {"k": 2.4, "c": 10, "rho": 1.18}, "v_max_energy"),
    ("email", "Hi Pia, the mast data fit gives k = 2.1 and c = 7.2 m/s, air density about 1.21 kg/m3. What's the most probable wind speed? Cheers, Sam",
     "energy_weibull_wind", {"k": 2.1, "c": 7.2, "rho": 1.21}, "v_most_probable"),

    # ---- wind power
    ("textbook", "Calculate the kinetic power available in a 10 m/s wind passing through the rotor of a turbine with an 80 m rotor diameter, if the air density is 1.225 kg/m³.",
     "energy_wind_power", {"rho": 1.225, "D": 80, "v": 10}, "P_wind"),
    ("phone", "W/m2 in 12m/s wind, rho 1.2, D 90m?",
     "energy_wind_power", {"rho": 1.2, "D": 90, "v": 12}, "power_density"),
    ("given_find", "Given: D = 126 m; v = 11.4 m/s; ρ = 1.225 kg/m³; Cp = 0.45. Find: rotor power.",
     "energy_wind_power", {"rho": 1.225, "D": 126, "v": 11.4, "cp": 0.45}, "P"),
    ("email", "Hi Kate, the small turbine at the farm has a 5 m rotor. At 6 m/s and air density 1.23 kg/m3, what's the Betz-limited maximum it could ever produce? Thanks, Jim",
     "energy_wind_power", {"rho": 1.23, "D": 5, "v": 6}, "P_betz"),

    # ---- log wind shear
    ("textbook", "A wind speed of 5 m/s is measured at 10 m over terrain with a roughness length of 0.1 m. Using the logarithmic wind profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 5, "h1": 10, "h2": 80, "z0": 0.1}, "v2"),
    ("phone", "log law 6.5 m/s @ 20m -> 100m, z0 0.03?",
     "energy_wind_shear_log", {"v1": 6.5, "h1": 20, "h2": 100, "z0": 0.03}, "v2"),
    ("given_find", "Given: v1 = 4.2 m/s at 15 m; hub height 60 m; z0 = 0.5 m; surrounding tree height 10 m (log profile with displacement). Find: wind speed at hub height.",
     "energy_wind_shear_log", {"v1": 4.2, "h1": 15, "h2": 60, "z0": 0.5, "d": 10}, "v2"),
    ("email", "Hi Jan, the anemometer on the 30 m mast reads 7.1 m/s. Open grassland, z0 about 0.01 m. What does the log profile give at the 120 m hub? Cheers, Rosa",
     "energy_wind_shear_log", {"v1": 7.1, "h1": 30, "h2": 120, "z0": 0.01}, "v2"),

    # ---- power-law wind shear
    ("textbook", "Using the one-seventh power law, extrapolate a wind speed of 5 m/s measured at 10 m to a hub height of 80 m.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 80, "alpha": 1 / 7}, "v2"),
    ("phone", "power law α .2, 6m/s@30m → 100m?",
     "energy_wind_shear_power_law", {"v1": 6, "h1": 30, "h2": 100, "alpha": 0.2}, "v2"),
    ("given_find", "Given: v = 5.5 m/s at 40 m; target height 140 m; shear exponent 0.25. Find: wind speed at 140 m.",
     "energy_wind_shear_power_law", {"v1": 5.5, "h1": 40, "h2": 140, "alpha": 0.25}, "v2"),
    ("email", "Hi Theo, the lidar gives 8 m/s at 50 ft. Using a shear exponent of 0.16, what's the speed at 300 ft? Cheers, Uma",
     "energy_wind_shear_power_law", {"v1": 8, "h1": 50 * 0.3048, "h2": 300 * 0.3048, "alpha": 0.16}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "Find the power available in the wind passing through a turbine rotor when the wind speed is 9 m/s and the air density is 1.225 kg/m³.", "missing: rotor diameter"),
    ("textbook", "A star-connected synchronous generator with a synchronous reactance of 2 Ω per phase supplies 100 A at 11 kV. Find its internal EMF.", "missing: power factor"),
    ("textbook", "Determine the mass of hydrogen stored in a 1 m³ tank at 700 bar and −300 °C.", "impossible: temperature below absolute zero"),
    ("textbook", "Using the Perez model, find the plane-of-array irradiance on a surface tilted 30° facing south on day 172 when the global horizontal irradiance is 700 W/m² and the sun is at zenith 35°, azimuth 180°.", "missing: DNI, DHI and albedo"),
    ("textbook", "A generator delivering 1.2 pu has a pre-fault transfer limit of 1.0 pu, 0 pu during a terminal fault and 0.9 pu after clearing. Find the critical clearing angle.", "impossible: mechanical power exceeds the pre-fault transfer limit, no stable operating point"),
    ("textbook", "An electrolyser stack of 50 cells operates at 500 A with a cell voltage of 0.9 V. Find its hydrogen production rate and efficiency.", "impossible: cell voltage below the 1.23 V reversible voltage"),
    ("textbook", "Calculate the minimum isothermal work per kilogram to compress natural gas (methane) from 1 bar to 70 bar at 300 K.", "different gas: the model compresses hydrogen only"),
    ("textbook", "Calculate the corona inception voltage of a three-phase line with 1.5 cm conductor radius and 5 m equilateral spacing.", "capability absent: corona not modelled"),
    ("textbook", "Determine the zero-sequence reactance per kilometre of a three-phase overhead line with 4 m, 4 m and 8 m phase spacing and 1 cm conductors, including earth return.", "capability absent: zero-sequence line parameters"),
    ("textbook", "Wind speeds at a site follow a Weibull distribution with k = 2 and c = 8 m/s. Find the mean wind power density.", "missing: air density"),
    ("textbook", "Using the Hay–Davies model, find the POA irradiance on a 30° south-facing plane on day 400, with zenith 30°, solar azimuth 180°, DNI 800 W/m², GHI 793 W/m², DHI 100 W/m² and albedo 0.2.", "impossible: day of year 400"),
    ("textbook", "Compute the solar declination on 30 February.", "impossible date"),
    ("textbook", "Estimate the cycle life of a lead-acid battery operated at 80% depth of discharge and 35 °C.", "capability absent: battery ageing"),
    ("textbook", "A transformer has 1 kW no-load loss and 4 kW full-load copper loss. Find its all-day efficiency.", "missing: load profile / rating; all-day efficiency not modelled"),
    ("textbook", "A three-phase induction motor runs at a slip of 1.5 with R1 = 0.5 Ω, X1 = 1 Ω, R2' = 0.4 Ω, X2' = 1 Ω, Xm = 30 Ω, 400 V, 50 Hz, 4 poles, star connected. Find the developed torque.", "out of range: slip above 1 (braking region) not offered"),

    # ---- phone
    ("phone", "wind speed at 100m? measured 6 m/s", "missing: measurement height and shear/roughness"),
    ("phone", "pv dc power 800 W/m2 cell temp 45C?", "missing: array rating and temperature coefficient"),
    ("phone", "sunrise time lat 95N lon 0 day 100 utc0", "impossible latitude"),
    ("phone", "h2 tank mass 50L 700bar?", "missing: gas temperature"),
    ("phone", "methane tank 1m3 200bar 15C mass?", "different gas: tank model is hydrogen"),
    ("phone", "sync speed 50Hz 5 poles?", "impossible: odd number of poles"),
    ("phone", "vanadium flow battery stack voltage 40 cells?", "capability absent / missing cell data"),
    ("phone", "3ph power 400V 50A pf 1.3 star", "impossible: power factor above 1"),
    ("phone", "ED w/ B-coeff losses B11 .0001 B22 .0002, 2 units, load 500MW, penalty factors?", "capability absent: loss-penalised dispatch"),
    ("phone", "turbine noise dB at 300m?", "capability absent: acoustic noise"),
    ("phone", "air mass zenith 45° bird model?", "method not offered: air-mass model not in the list"),
    ("phone", "eqn of time day 100 woolf method?", "method not offered: only spencer or pvcdrom"),
    ("phone", "inverter ac out? dc 6kW", "missing: inverter rating"),
    ("phone", "soc after 10A for 1h from 80%?", "missing: battery capacity"),
    ("phone", "fc stack 100 cells .7V 200A utilization 130% H2 fed?", "impossible: utilization above 100%"),

    # ---- given_find
    ("given_find", "Given: VL = 400 V; IL = 50 A; star connection. Find: real power.", "missing: power factor"),
    ("given_find", "Given: Vr = 132 kV; P = 50 MW; pf = 0.8 lagging; R = 8 Ω. Find: sending-end voltage of the short line.", "missing: line reactance"),
    ("given_find", "Given: k = 2; c = −8 m/s; ρ = 1.225 kg/m³. Find: mean wind speed.", "impossible: negative Weibull scale"),
    ("given_find", "Given: zenith 30°; aerosol optical depth 0.1; precipitable water 1.5 cm; altitude 500 m. Find: clear-sky GHI by the simplified Solis model.", "method not offered: Solis clear-sky model"),
    ("given_find", "Given: GHI 600 W/m²; zenith 35°; day 172; dew point 12 °C. Find: DNI using the DIRINT model.", "method not offered: DIRINT"),
    ("given_find", "Given: two 500 kVA transformers in parallel, vk 5% each, tap ratios 11/0.4 kV and 11.2/0.4 kV. Find: circulating current.", "capability absent: unequal-ratio circulating current"),
    ("given_find", "Given: X1 = 0.1 pu; X2 = 0.1 pu; X0 = 0.1 pu. Find: currents for an open-conductor (one phase open) fault.", "capability absent: series (open-conductor) faults"),
    ("given_find", "Given: ambient 25 °C; wind 2 m/s; open rack glass/glass. Find: SAPM cell temperature.", "missing: irradiance"),
    ("given_find", "Given: tilt 30°; surface azimuth 180°; zenith 30°; solar azimuth 180°; DNI 800 W/m²; GHI 793 W/m²; DHI 100 W/m²; albedo 1.4. Find: POA irradiance (isotropic).", "impossible: albedo above 1"),
    ("given_find", "Given: rotor diameter 80 m; wind 10 m/s; ρ = 1.225 kg/m³; Cp = 0.7. Find: rotor power.", "impossible: power coefficient above the Betz limit"),
    ("given_find", "Given: axial induction factor 0.6; rotor diameter 80 m; wind 10 m/s; ρ = 1.225 kg/m³. Find: thrust coefficient.", "out of range: momentum theory requires a < 0.5"),
    ("given_find", "Given: pressure 101 kPa at 0 m; temperature 15 °C at 2 m. Find: air density at hub height.", "missing: hub height"),
    ("given_find", "Given: 1 m³ liquid-hydrogen dewar at 20 K, heat leak 5 W. Find: daily boil-off.", "capability absent: cryogenic boil-off"),
    ("given_find", "Given: open-circuit test 240 V, 1.2 A, 80 W. Find: equivalent leakage reactance Xeq.", "missing: short-circuit test data"),
    ("given_find", "Given: 400 kV line, 300 km long, no load. Find: Ferranti voltage rise.", "missing: line constants"),

    # ---- email
    ("email", "Hi Tom, what will the annual yield of the new solar farm be? Need it by Friday for the board pack. Thanks, Ann", "too vague: no data"),
    ("email", "Hi Raj, can you run the exact long-line model for the 400 kV line (R 10 ohm, X 100 ohm, B 4e-4 S total), 400 kV at the receiving end? I don't have the load figures yet. Cheers, Mia", "missing: load power and power factor"),
    ("email", "Hi Ana, what's the levelised cost of hydrogen from the 10 MW electrolyser if electricity costs 50 EUR/MWh and capex is 1,000 EUR/kW? Best, Lars", "capability absent: levelised cost"),
    ("email", "Hi Pete, can you get the wind power density for the offshore site? Weibull k 2.3, c 10 m/s, and air density 0 kg/m3 per the spreadsheet. Ta, Clara", "impossible: zero air density"),
    ("email", "Hi Lars, could you estimate the module temperature with the Ross model (k = 0.03 K m2/W) at 900 W/m2 and 30 degC ambient? Thanks, Kai", "method not offered: Ross model"),
    ("email", "Hi Greg, what's the voltage THD at the motor terminals with the new 6-pulse VFD on the 400 V board? Cheers, Helen", "capability absent: harmonics"),
    ("email", "Hi Hana, De Soto parameters at 800 W/m2 and 45 degC for the CdTe module: IL_ref 1.9 A, I0_ref 1e-12 A, Rsh_ref 2000 ohm, a_ref 4.5 V, alpha_sc 0.0005 A/K. I couldn't find the series resistance. Thanks, Leo", "missing: series resistance"),
    ("email", "Hi Rashid, can you give me the three-phase fault level at bus 3? I'll send the network data once Elena finishes the model. Thanks, Omar", "missing: network data"),
    ("email", "Hi Sophie, what time is sunset at our site on day 172? It's at latitude 59.9 N. Cheers, Pablo", "missing: longitude and time zone"),
    ("email", "Hi Femi, for the 3-bus case can you run an optimal power flow with 100 MW line limits and minimise cost? Cheers, Hal", "capability absent: optimal power flow"),
    ("email", "Hi Dan, we need a 48 V, 10 kWh pack from sodium-ion cells rated 3.1 V, but the supplier hasn't given the cell capacity yet. How many cells? Regards, Sue", "missing: cell capacity"),
    ("email", "Hi Olga, what's the isentropic compression work for ammonia from 1 bar to 10 bar at 300 K in the chiller loop? Best, Lars", "different fluid: model is hydrogen"),
    ("email", "Hi Viktor, the hydrogen fuel-cell stack is 100 cells at 0.7 V and 200 A, with fuel utilisation 130% per the test sheet. What's the hydrogen feed? Thanks, Paula", "impossible: utilization above 100%"),
    ("email", "Hi Jan, what does the log law give at 80 m from 5 m/s measured at 10 m in the forest, where the roughness length is 20 m? Cheers, Rosa", "impossible: roughness length above the measurement height"),
    ("email", "Hi Fay, the 500 kVA unit has 2 kW core loss; load pf 0.9. At what load does it reach maximum efficiency? I don't have the copper-loss figure. Thanks, Max", "missing: full-load copper loss"),
]
