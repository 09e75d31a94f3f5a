"""Blind reader question set 31 for the energy-systems calculator.

Written from the capability records in model.json only (names, methods,
assumptions, inputs, outputs), without reading the question reader and
without passing any of these questions to it.

Registers:
  textbook   -- a worked-problem statement as in a course book or exam.
  phone      -- typed fast on a phone: clipped, abbreviations, symbols.
  given_find -- "Given: ...; ... Find: ..." style.
  email      -- a message to a colleague, with greeting/context/sign-off.
Stored inputs are in each input's own unit (SI unless the meaning says
otherwise): kW -> W, kWh -> J, Ah -> C, bar/psi/hPa -> Pa, degC -> K for
temperature-kind inputs, rpm -> rad/s for angular frequencies, angles in
degrees where the meaning says degrees, percentages as fractions.
"""
import math

C2K = 273.15
AH = 3600.0          # C per Ah
KWH = 3.6e6          # J per kWh
BAR = 1e5
PSI = 6894.757293168
FT = 0.3048
RPM = 2 * math.pi / 60

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "An ideal actuator disc of 80 m diameter operates with an axial induction factor of 0.25 in a free stream of 9 m/s. Taking the air density as 1.225 kg/m^3, determine the axial thrust on the rotor.",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.225, "D": 80, "v": 9}, "T"),
    ("phone", "actuator disc a=.3, D 60m, wind 11 m/s, rho 1.2 -> far wake speed??",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.2, "D": 60, "v": 11}, "v_wake"),
    ("given_find", "Given: momentum-theory rotor; induction factor a = 1/3; air density 1.18 kg/m^3; rotor diameter 100 m; upstream wind 8 m/s. Find: the power coefficient Cp.",
     "energy_actuator_disc", {"a": 1/3, "rho": 1.18, "D": 100, "v": 8}, "Cp"),
    ("email", "Hi Priya, following up on the rotor review. If we treat the 120 m rotor as an ideal actuator disc with a = 0.2 in a 10 m/s wind (air at 1.225 kg/m3), how much power does the disc pull out of the flow? MW is fine. Thanks, Lars",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.225, "D": 120, "v": 10}, "P"),

    # ---- air mass
    ("textbook", "Using the Kasten and Young (1989) formula, calculate the relative optical air mass for a solar zenith angle of 48.2 degrees.",
     "energy_air_mass", {"zenith": 48.2, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "absolute airmass z=70deg site pressure 85 kPa (kasten-young)",
     "energy_air_mass", {"zenith": 70, "model": "kastenyoung1989", "pressure": 85000}, "AM_absolute"),
    ("given_find", "Given: sun 60 deg from the vertical; the simple 1/cos(z) air-mass model. Find: relative air mass AM.",
     "energy_air_mass", {"zenith": 60, "model": "simple"}, "AM_relative"),
    ("email", "Hey Tom, for the high plateau station the barometer sits around 0.9 bar. With the sun 75 degrees from the zenith, what absolute air mass do you get with the Gueymard 2003 formula? I want to compare it with the spectral code. Best, Ana",
     "energy_air_mass", {"zenith": 75, "model": "gueymard2003", "pressure": 90000}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector is tilted at 35 degrees and faces due south (surface azimuth 180 degrees). At a certain instant the sun has a zenith angle of 42 degrees and an azimuth of 200 degrees measured clockwise from north. Find the angle of incidence of beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 42, "azimuth": 200}, "aoi_deg"),
    ("phone", "cos(aoi)? panel tilt 20, facing SE az 135, sun zen 55 az 110",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 135, "zenith": 55, "azimuth": 110}, "cos_aoi"),
    ("given_find", "Given: a vertical facade (tilt 90 deg) facing west, surface azimuth 270 deg; solar zenith 60 deg; solar azimuth 250 deg. Find: the incidence angle of the beam on the facade.",
     "energy_angle_of_incidence", {"tilt": 90, "surface_azimuth": 270, "zenith": 60, "azimuth": 250}, "aoi_deg"),
    ("email", "Morning Jo, the barn roof is pitched at 25 degrees and points to azimuth 160 (clockwise from north). Around midday the sun is at zenith 30 deg, azimuth 180 deg. What's the angle between the sun's rays and the roof normal at that moment? Cheers, Mike",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 160, "zenith": 30, "azimuth": 180}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 400 V, 75 kWh electric-vehicle battery pack is to be assembled from cylindrical lithium-ion cells rated 3.6 V and 5 Ah. How many cells are needed in total?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 75 * KWH, "V_cell": 3.6, "Q_cell": 5 * AH}, "N_cells"),
    ("phone", "48V 10kWh pack from LFP 3.2V 100Ah cells - how many strings in parallel?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_parallel"),
    ("given_find", "Given: target pack voltage 350 V nominal; required energy 20 kWh; cell 3.7 V, 50 Ah. Find: the number of cells connected in series.",
     "energy_battery_pack_sizing", {"V_target": 350, "E_target": 20 * KWH, "V_cell": 3.7, "Q_cell": 50 * AH}, "N_series"),
    ("email", "Hi Ben, the customer wants a 24 V, 5 kWh house battery built from 3.2 V 280 Ah prismatic cells. Once you round up the series and parallel counts, what energy in kWh does the finished pack actually have? Need it for the quote. Thanks, Rosa",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 5 * KWH, "V_cell": 3.2, "Q_cell": 280 * AH}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is represented by a one-RC equivalent circuit with an open-circuit voltage of 3.7 V, R0 = 15 milliohm, R1 = 10 milliohm and C1 = 2000 F. A constant discharge current of 20 A is applied at t = 0 with the RC branch relaxed. Find the terminal voltage 30 s later.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.010, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1RC cell: ocv 4.1V r0 12mohm r1 8mohm c1 3kF, 50A for 60s -> heat generated?",
     "energy_battery_rc_discharge", {"OCV": 4.1, "R0": 0.012, "R1": 0.008, "C1": 3000, "I": 50, "t": 60}, "heat"),
    ("given_find", "Given: OCV = 3.3 V (flat); R0 = 5 mOhm; R1 = 3 mOhm; C1 = 5000 F; constant discharge current 100 A; duration 2 min. Find: energy delivered to the load in Wh.",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.005, "R1": 0.003, "C1": 5000, "I": 100, "t": 120}, "E_Wh"),
    ("email", "Hi Chen, on the pulse test rig: cell OCV 3.65 V, R0 0.02 ohm, polarization branch R1 0.015 ohm with C1 1500 F. We pull 10 A for 45 s. How much voltage is sitting across the RC branch at the end of the pulse? Regards, Omar",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.02, "R1": 0.015, "C1": 1500, "I": 10, "t": 45}, "V_rc"),

    # ---- Faiman
    ("textbook", "Using the Faiman model with its default heat-loss coefficients, estimate the module temperature in degrees Celsius for a plane-of-array irradiance of 900 W/m^2, an ambient temperature of 30 degC and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": 30 + C2K, "wind": 3}, "T_cell_C"),
    ("phone", "faiman Tmod? G 750W/m2 Ta 18C wind 1.5m/s U0=29 U1=0",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": 18 + C2K, "wind": 1.5, "u0": 29, "u1": 0}, "T_cell_C"),
    ("given_find", "Given: POA irradiance 1,050 W/m^2; air temperature 35 degC; wind 4 m/s; U0 = 25 W/(m^2 K); U1 = 6.84 W s/(m^3 K). Find: module temperature in kelvin.",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": 35 + C2K, "wind": 4, "u0": 25, "u1": 6.84}, "T_cell"),
    ("email", "Hi Sara, for the desert site datasheet: 1.1 kW/m2 on the plane of array, 40 C air and about 2 m/s of wind. What module temperature does the Faiman model give (standard U0/U1)? Thanks, Dev",
     "energy_cell_temperature_faiman", {"poa": 1100, "T_air": 40 + C2K, "wind": 2}, "T_cell_C"),

    # ---- NOCT
    ("textbook", "A PV module has a nominal operating cell temperature (NOCT) of 45 degC. Estimate its cell temperature when the plane-of-array irradiance is 1000 W/m^2 and the ambient temperature is 25 degC.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 25 + C2K, "noct": 45 + C2K}, "T_cell_C"),
    ("phone", "noct 47C, 650 W/m2, amb 12C -> cell temp",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": 12 + C2K, "noct": 47 + C2K}, "T_cell_C"),
    ("given_find", "Given: G = 0.9 kW/m^2; T_amb = 32 degC; NOCT = 44 degC. Find: cell temperature T_c in K.",
     "energy_cell_temperature_noct", {"poa": 900, "T_air": 32 + C2K, "noct": 44 + C2K}, "T_cell"),
    ("email", "Dear Mr Park, the modules you supplied list NOCT 46 deg C. On a winter day with 500 W/m2 on the panels and -5 deg C outside, roughly what cell temperature should we expect? Kind regards, H. Lind",
     "energy_cell_temperature_noct", {"poa": 500, "T_air": -5 + C2K, "noct": 46 + C2K}, "T_cell_C"),

    # ---- SAPM
    ("textbook", "A glass/polymer module is mounted on an open rack. Using the Sandia (SAPM) temperature model, find the back-of-module temperature when the irradiance is 950 W/m^2, the air temperature 28 degC and the wind speed at 10 m is 2 m/s.",
     "energy_cell_temperature_sapm", {"poa": 950, "T_air": 28 + C2K, "wind": 2, "mount": "open_rack_glass_polymer"}, "T_module_C"),
    ("phone", "sapm cell temp, close-mount glass/glass, 800W/m2 20C wind 1m/s",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": 20 + C2K, "wind": 1, "mount": "close_mount_glass_glass"}, "T_cell_C"),
    ("given_find", "Given: insulated-back glass/polymer module (SAPM parameters); POA 700 W/m^2; ambient 15 degC; wind 3.5 m/s at 10 m. Find: cell temperature in degC.",
     "energy_cell_temperature_sapm", {"poa": 700, "T_air": 15 + C2K, "wind": 3.5, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),
    ("email", "Hi Kai, the bifacial glass-glass modules are on open racks. With 1000 W/m2, 33 degC ambient and wind of 5 m/s at 10 m, what cell temperature (in kelvin please, the model wants K) does SAPM give? Ta, Nora",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 33 + C2K, "wind": 5, "mount": "open_rack_glass_glass"}, "T_cell"),

    # ---- Haurwitz
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 35 degrees.",
     "energy_clear_sky_haurwitz", {"zenith": 35}, "ghi"),
    ("phone", "haurwitz clear sky GHI w/ sun elevation 50deg",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("given_find", "Given: apparent zenith angle 72.5 deg, cloudless sky. Find: clear-sky GHI by Haurwitz.",
     "energy_clear_sky_haurwitz", {"zenith": 72.5}, "ghi"),
    ("email", "Hi all, quick sanity check for the logger QA script: what does Haurwitz predict for horizontal irradiance on a clear day with the sun at 20 deg zenith? Our pyranometer reads 1010. - Felix",
     "energy_clear_sky_haurwitz", {"zenith": 20}, "ghi"),

    # ---- Ineichen
    ("textbook", "Using the Ineichen-Perez clear-sky model, compute the direct normal irradiance for an apparent zenith angle of 40 degrees, a Linke turbidity of 3.5, a site altitude of 1200 m and day number 200.",
     "energy_clear_sky_ineichen", {"zenith": 40, "linke_turbidity": 3.5, "altitude": 1200, "n": 200}, "dni"),
    ("phone", "ineichen ghi z=25 TL 2.8 alt 0m, 21 jun (day 172)",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 2.8, "altitude": 0, "n": 172}, "ghi"),
    ("given_find", "Given: site altitude 1.6 km; day of year 45; zenith 60 deg; Linke turbidity TL = 4. Find: clear-sky diffuse horizontal irradiance (Ineichen).",
     "energy_clear_sky_ineichen", {"zenith": 60, "linke_turbidity": 4, "altitude": 1600, "n": 45}, "dhi"),
    ("email", "Hello Marta, the farm sits at 2,300 ft elevation. For 15 March (day 74) with the sun at 50 degrees zenith and a Linke turbidity of 3, what clear-sky GHI does Ineichen give? Thanks! Pete",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 3, "altitude": 2300 * FT, "n": 74}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 100 Ah battery starts at 80 % state of charge. Over three consecutive one-hour intervals it is discharged at 10 A, then 25 A, and then charged at 15 A. Using coulomb counting (discharge positive), find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 100 * AH, "currents": [10, 25, -15], "dt": 3600}, "SOC"),
    ("phone", "soc0 95%, 50Ah, 15 min steps of 20A,30A,40A,-10A (dischg +) -> min soc?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 50 * AH, "currents": [20, 30, 40, -10], "dt": 900}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.9; capacity 2.5 Ah; currents 1 A, 2 A and 0.5 A (discharge), each held for 30 min. Find: net charge delivered, in Ah.",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": 2.5 * AH, "currents": [1, 2, 0.5], "dt": 1800}, "charge_out_Ah"),
    ("email", "Hi Ravi, the 200 Ah bank was at 50 % this morning. The charger then pushed 40 A, 40 A and 20 A in three 10-minute blocks (so -40, -40, -20 with discharge positive). What was the highest SOC reached? Cheers, Lena",
     "energy_coulomb_counting", {"SOC0": 0.5, "Q": 200 * AH, "currents": [-40, -40, -20], "dt": 600}, "SOC_max"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu to an infinite bus over a network whose transfer limit is 2.0 pu. A three-phase fault at the generator terminals reduces the transfer limit to zero; the fault is cleared with the original network restored (2.0 pu). Using the equal-area criterion, determine the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 2.0}, "delta_cr_deg"),
    ("phone", "crit clearing time? Pm .8pu, Pmax 1.8 pu pre & post, bolted 3ph fault at terminals (0 during), H=5s, 60Hz",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0, "Pmax_post": 1.8, "H": 5, "f": 60}, "t_cr"),
    ("given_find", "Given: Pm = 1.0 pu; transfer limit 2.2 pu before the fault, 0.5 pu during the fault and 1.6 pu after clearing. Find: the largest rotor angle before loss of synchronism, delta_max.",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_max_deg"),
    ("email", "Hi Sven, stability study for unit 3: mechanical input 0.7 pu, Pmax 1.5 pu pre-fault, 0.3 pu while the fault is on, 1.2 pu after the line trips. Before I do the areas - what's the initial rotor angle? Br, Anja",
     "energy_critical_clearing", {"Pm": 0.7, "Pmax_pre": 1.5, "Pmax_fault": 0.3, "Pmax_post": 1.2}, "delta0_deg"),

    # ---- DC power flow
    ("textbook", "In a three-bus network the line reactances are x12 = 0.1 pu, x13 = 0.2 pu and x23 = 0.25 pu. Bus 1 is the slack. Bus 2 injects 0.5 pu and bus 3 carries a load of 1.2 pu. Using the DC power flow, find the power injected at the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": [0.5, -1.2]}, "P_slack"),
    ("phone", "dc load flow: 1-2 x.05, 2-3 x.1, 1-3 x.1; P2=-0.8 P3=-0.6 pu, slack bus1. flow on 1-3?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.1", "P": [-0.8, -0.6]}, "flows", 2),
    ("given_find", "Given: lines 1-2 (x = 0.2 pu), 2-3 (x = 0.1 pu), 1-3 (x = 0.3 pu); net injection bus 2 = +0.3 pu, bus 3 = -0.9 pu; bus 1 slack. Find: voltage angle of bus 3 in degrees (DC approximation).",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.1, 1-3 0.3", "P": [0.3, -0.9]}, "theta_deg", 2),
    ("email", "Hi Ingrid, for the tutorial ring: four buses, lines 1-2, 2-3, 3-4 and 4-1, each 0.2 pu reactance. Bus 1 is slack, bus 2 has a 0.4 pu load, bus 3 a 0.6 pu load, bus 4 generates 0.2 pu. Using DC power flow, how much flows on line 2-3 (from 2 to 3)? Thanks, Paul",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.2, 3-4 0.2, 4-1 0.2", "P": [-0.4, -0.6, 0.2]}, "flows", 1),

    # ---- De Soto
    ("textbook", "A module has De Soto reference parameters IL_ref = 8.5 A, I0_ref = 2e-10 A, Rs = 0.35 ohm, Rsh_ref = 350 ohm, a_ref = 1.7 V and alpha_sc = 0.003 A/K. Compute the photocurrent at an effective irradiance of 600 W/m^2 and a cell temperature of 50 degC.",
     "energy_desoto_parameters", {"G": 600, "T_cell": 50 + C2K, "alpha_sc": 0.003, "a_ref": 1.7, "IL_ref": 8.5, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "IL"),
    ("phone", "desoto I0 at 900W/m2 Tc 60C? IL_ref 9.2A I0_ref 5e-11A Rs .28 Rsh_ref 500 a_ref 1.85V alpha_sc .0045 A/K",
     "energy_desoto_parameters", {"G": 900, "T_cell": 60 + C2K, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 9.2, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.28}, "I0"),
    ("given_find", "Given: G = 400 W/m^2; T_cell = 35 degC; alpha_sc = 0.004 A/K; a_ref = 1.9 V; IL_ref = 9 A; I0_ref = 1e-10 A; Rsh_ref = 400 ohm; Rs = 0.3 ohm. Find: shunt resistance at these conditions.",
     "energy_desoto_parameters", {"G": 400, "T_cell": 35 + C2K, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Rsh"),
    ("email", "Hi Lucia, I need the modified ideality factor nNsVth for the CdTe-like test module at 15 degC cell temperature and 1000 W/m2. Reference values: a_ref 2.1 V, IL_ref 6 A, I0_ref 3e-9 A, Rs 0.5 ohm, Rsh_ref 800 ohm, alpha_sc 0.002 A/K. Band gap 1.475 eV, dEg/dT -0.0003 /K. Thanks, Jon",
     "energy_desoto_parameters", {"G": 1000, "T_cell": 15 + C2K, "alpha_sc": 0.002, "a_ref": 2.1, "IL_ref": 6, "I0_ref": 3e-9, "Rsh_ref": 800, "Rs": 0.5, "EgRef": 1.475, "dEgdT": -0.0003}, "nNsVth"),

    # ---- DISC
    ("textbook", "Using the DISC model, estimate the direct normal irradiance from a measured global horizontal irradiance of 720 W/m^2 at a solar zenith angle of 32 degrees on day 150 of the year.",
     "energy_disc_dni", {"ghi": 720, "zenith": 32, "n": 150}, "dni"),
    ("phone", "DISC clearness index kt? ghi 450, z 55, day 300",
     "energy_disc_dni", {"ghi": 450, "zenith": 55, "n": 300}, "kt"),
    ("given_find", "Given: GHI 600 W/m^2; zenith 45 deg; n = 80; station pressure 850 hPa. Find: the pressure-corrected air mass used by DISC.",
     "energy_disc_dni", {"ghi": 600, "zenith": 45, "n": 80, "pressure": 85000}, "airmass"),
    ("email", "Hi Bea, we only have a pyranometer at the new site. On 15 July (day 196) at noon it read 820 W/m2 with the sun 28 degrees off zenith. Could you run DISC and tell me the beam (DNI) estimate? Cheers, Gus",
     "energy_disc_dni", {"ghi": 820, "zenith": 28, "n": 196}, "dni"),

    # ---- DLG fault
    ("textbook", "A bolted double line-to-ground fault occurs at a bus whose Thevenin sequence reactances are X1 = 0.25 pu, X2 = 0.2 pu and X0 = 0.1 pu. The prefault voltage is 1.0 pu. Find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.2, "X0": 0.1}, "Ib"),
    ("phone", "LLG fault X1 .15 X2 .15 X0 .05 pu, solid -> earth current 3I0?",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "In"),
    ("given_find", "Given: double line-to-ground fault; X1 = 0.12 pu, X2 = 0.14 pu, X0 = 0.08 pu; fault reactance 0.05 pu to ground; Vf = 1 pu. Find: positive-sequence current I1.",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08, "Xf": 0.05, "Vf": 1.0}, "I1"),
    ("email", "Hi Amir, protection check for the 33 kV board: two-phase-to-earth fault, sequence reactances 0.2 / 0.2 / 0.35 pu, prefault voltage 1.05 pu, no fault impedance. What's the voltage left on the healthy phase a (pu)? Thanks, Greta",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.35, "Vf": 1.05}, "Va"),

    # ---- droop
    ("textbook", "Two generators rated 400 MW and 600 MW operate in parallel on a 50 Hz system with governor droops of 5 % and 4 % respectively (each on its own rating). The load increases by 90 MW. Neglecting load damping, find the change in frequency.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [400, 600], "dP": 90, "f0": 50}, "df"),
    ("phone", "3 gens 200/300/500MW all 5% droop, 60Hz, +150MW load step. new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 150, "f0": 60}, "f"),
    ("given_find", "Given: units of 250 MW (droop 4 %) and 750 MW (droop 6 %); nominal frequency 50 Hz; load increase 120 MW; no damping. Find: change in output of the 750 MW unit.",
     "energy_droop_sharing", {"R": [0.04, 0.06], "ratings": [250, 750], "dP": 120, "f0": 50}, "dP_gen", 1),
    ("email", "Hello team, for the island grid study: two 100 MW sets with 5 % droop, 50 Hz, and load damping of 20 MW/Hz. If the load steps up by 30 MW, how much of that is covered by load relief from damping? Best, Yusuf",
     "energy_droop_sharing", {"R": [0.05, 0.05], "ratings": [100, 100], "dP": 30, "f0": 50, "D": 20}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three thermal units have cost curves C1 = 500 + 5.3 P1 + 0.004 P1^2, C2 = 400 + 5.5 P2 + 0.006 P2^2 and C3 = 200 + 5.8 P3 + 0.009 P3^2 ($/h, P in MW), with limits 200-450 MW, 150-350 MW and 100-225 MW. For a total demand of 800 MW, find the system incremental cost lambda.",
     "energy_economic_dispatch", {"costs": [[500, 5.3, 0.004, 200, 450], [400, 5.5, 0.006, 150, 350], [200, 5.8, 0.009, 100, 225]], "demand": 800}, "lambda_"),
    ("phone", "econ dispatch 2 units: C1=200+7P+0.008P^2 (50-300MW), C2=180+6.3P+0.009P^2 (50-400MW), load 500MW -> P1?",
     "energy_economic_dispatch", {"costs": [[200, 7, 0.008, 50, 300], [180, 6.3, 0.009, 50, 400]], "demand": 500}, "P", 0),
    ("given_find", "Given: unit A: a = 300 $/h, b = 8 $/MWh, c = 0.0015 $/MW^2h, 100-600 MW; unit B: a = 250, b = 8.5, c = 0.002, 100-500 MW. Demand 850 MW. Find: total operating cost in $/h.",
     "energy_economic_dispatch", {"costs": [[300, 8, 0.0015, 100, 600], [250, 8.5, 0.002, 100, 500]], "demand": 850}, "cost"),
    ("email", "Hi Nadia, can you run tomorrow's dispatch for me? Unit 1: 400 + 6.0P + 0.005P^2, 100 to 400 MW; unit 2: 350 + 6.5P + 0.004P^2, 100 to 350 MW; unit 3 (peaker): 150 + 9.0P + 0.01P^2, 20 to 150 MW. Demand is 1,200 MW... no wait, make that 750 MW. What does the peaker end up producing? Thanks, Karl",
     "energy_economic_dispatch", {"costs": [[400, 6.0, 0.005, 100, 400], [350, 6.5, 0.004, 100, 350], [150, 9.0, 0.01, 20, 150]], "demand": 750}, "P", 2),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack of 100 cells operates at 1.9 V per cell with a current of 1500 A. Assuming a Faradaic efficiency of 100 %, find the hydrogen production rate in kg/h.",
     "energy_electrolyser", {"I": 1500, "N": 100, "V_cell": 1.9, "faradaic": 1.0}, "H2_kg_h"),
    ("phone", "electrolyzer 60 cells @2.1V, 800A, faradaic 98% -> kWh per kg H2?",
     "energy_electrolyser", {"I": 800, "N": 60, "V_cell": 2.1, "faradaic": 0.98}, "specific_energy_kWh_per_kg"),
    ("given_find", "Given: alkaline electrolyser, 200 cells in series, 1.95 V/cell, stack current 2.5 kA, current efficiency 95 %. Find: efficiency on the higher heating value.",
     "energy_electrolyser", {"I": 2500, "N": 200, "V_cell": 1.95, "faradaic": 0.95}, "efficiency_HHV"),
    ("email", "Hi Leo, for the water treatment sizing: the stack is 150 cells at 1.85 V, running 1,000 A, Faradaic efficiency about 97%. How much water does it consume (kg/s is fine, I'll convert)? Regards, Maja",
     "energy_electrolyser", {"I": 1000, "N": 150, "V_cell": 1.85, "faradaic": 0.97}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's formula, determine the equation of time on day 45 of the year.",
     "energy_equation_of_time", {"n": 45, "method": "spencer"}, "eot_min"),
    ("phone", "EoT on 3 nov (n=307) in seconds, pvcdrom formula",
     "energy_equation_of_time", {"n": 307, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: day of year n = 200. Find: the equation of time E in minutes (Spencer).",
     "energy_equation_of_time", {"n": 200}, "eot_min"),
    ("email", "Hi Zoe, for the sundial plaque: how many minutes does the equation of time come to on 1 April (day 91)? Use the PVCDROM version so it matches the course notes. Thanks, Alan",
     "energy_equation_of_time", {"n": 91, "method": "pvcdrom"}, "eot_min"),

    # ---- Erbs
    ("textbook", "Using the Erbs correlation, estimate the diffuse horizontal irradiance when the global horizontal irradiance is 500 W/m^2, the solar zenith angle is 40 degrees and the day number is 100.",
     "energy_erbs_decomposition", {"ghi": 500, "zenith": 40, "n": 100}, "dhi"),
    ("phone", "erbs diffuse fraction? ghi 300 z 60 day 355",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 60, "n": 355}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 850 W/m^2; zenith angle = 25 deg; n = 180. Find: DNI from the Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": 850, "zenith": 25, "n": 180}, "dni"),
    ("email", "Hi Omar, to classify the sky for the hour with GHI 380 W/m2 at zenith 50 deg on day 250 -- what clearness index does the Erbs calculation give? Thanks, Eva",
     "energy_erbs_decomposition", {"ghi": 380, "zenith": 50, "n": 250}, "kt"),

    # ---- extraterrestrial
    ("textbook", "Calculate the extraterrestrial normal irradiance on 3 January (day 3) using the Spencer expression for the Earth-Sun distance.",
     "energy_extraterrestrial_irradiance", {"n": 3, "method": "spencer"}, "G_on"),
    ("phone", "G_on ASCE formula day 182?",
     "energy_extraterrestrial_irradiance", {"n": 182, "method": "asce"}, "G_on"),
    ("given_find", "Given: solar constant 1367 W/m^2; n = 100. Find: the Earth-Sun distance correction factor (R0/R)^2.",
     "energy_extraterrestrial_irradiance", {"n": 100, "solar_constant": 1367}, "distance_factor"),
    ("email", "Hi Ines, the newer papers use a solar constant of 1361 W/m2. With that, what extraterrestrial irradiance (normal incidence) do we get on day 265? Cheers, Tim",
     "energy_extraterrestrial_irradiance", {"n": 265, "solar_constant": 1361}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel cell stack of 50 cells operates at 0.68 V per cell and 120 A. Find the hydrogen consumption in g/h.",
     "energy_fuel_cell_stack", {"I": 120, "N": 50, "V_cell": 0.68}, "H2_g_h"),
    ("phone", "FC stack 80 cells .7V 200A, H2 utilization 90% -> H2 feed rate kg/s?",
     "energy_fuel_cell_stack", {"I": 200, "N": 80, "V_cell": 0.7, "utilization": 0.9}, "H2_fed_kg_s"),
    ("given_find", "Given: 400 cells in series; average cell voltage 0.72 V; current 300 A. Find: efficiency on the lower heating value.",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.72}, "efficiency_LHV"),
    ("email", "Hi Marco, for the cooling loop I need the heat released by the stack (LHV basis): 110 cells, 0.65 V each, 250 A. Can you give me the number in kW? Thanks, Ulla",
     "energy_fuel_cell_stack", {"I": 250, "N": 110, "V_cell": 0.65}, "heat_LHV"),

    # ---- GMD
    ("textbook", "The three phases of a transposed line are arranged horizontally with 4 m between adjacent conductors (8 m between the outer ones). Find the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 4, "D_bc": 4, "D_ca": 8}, "GMD"),
    ("phone", "GMD for spacings 11ft 11ft 22ft?",
     "energy_geometric_mean_distance", {"D_ab": 11 * FT, "D_bc": 11 * FT, "D_ca": 22 * FT}, "GMD"),
    ("given_find", "Given: triangular phase spacing D_ab = 3.5 m, D_bc = 4 m, D_ca = 5.5 m. Find: ratio of the GMD to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 4, "D_ca": 5.5}, "ratio_to_mean"),
    ("email", "Hi Noor, the new tower drawing has phase spacings of 5.2 m, 5.2 m and 10.4 m. What GMD should I use in the line constants sheet? Thanks, Ole",
     "energy_geometric_mean_distance", {"D_ab": 5.2, "D_bc": 5.2, "D_ca": 10.4}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind site the pressure measured at 2 m is 1005 hPa and the air temperature measured at 2 m is 12 degC. Using the barometric model, estimate the air density at a hub height of 90 m.",
     "energy_hub_air_density", {"p": 100500, "h_p": 2, "T": 12 + C2K, "h_T": 2, "hub": 90, "model": "barometric"}, "rho"),
    ("phone", "ideal gas rho at hub 120m? p 98.7kPa measured @0m, T 8C @10m",
     "energy_hub_air_density", {"p": 98700, "h_p": 0, "T": 8 + C2K, "h_T": 10, "hub": 120, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: pressure 1013 hPa at 5 m; temperature 20 degC at 3 m; hub height 140 m. Find: air temperature at hub height (K).",
     "energy_hub_air_density", {"p": 101300, "h_p": 5, "T": 20 + C2K, "h_T": 3, "hub": 140}, "T_hub"),
    ("email", "Hi Rui, the met mast logs 96.5 kPa at 10 m and 5 degC at 80 m. What pressure would we expect at the 110 m hub? Thanks, Ida",
     "energy_hub_air_density", {"p": 96500, "h_p": 10, "T": 5 + C2K, "h_T": 80, "hub": 110}, "p_hub"),

    # ---- H2 isentropic
    ("textbook", "Hydrogen at 20 bar and 300 K is compressed isentropically in a single stage to 100 bar. Find the outlet temperature.",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": 300, "p2": 100 * BAR}, "T2"),
    ("phone", "H2 adiabatic compression 30bar 25C -> 200 bar, work kWh/kg?",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": 25 + C2K, "p2": 200 * BAR}, "w_kWh_per_kg"),
    ("given_find", "Given: H2 inlet 1 MPa, 290 K; outlet 4 MPa; reversible adiabatic. Find: specific compression work h2 - h1.",
     "energy_hydrogen_isentropic_compression", {"p1": 1e6, "T1": 290, "p2": 4e6}, "w"),
    ("email", "Hi Dana, the booster takes hydrogen at 500 psi and 70 F up to 3000 psi in one stage. Treating it as isentropic, what's the discharge temperature? Thanks, Hugo",
     "energy_hydrogen_isentropic_compression", {"p1": 500 * PSI, "T1": (70 - 32) * 5 / 9 + C2K, "p2": 3000 * PSI}, "T2"),

    # ---- H2 isothermal
    ("textbook", "Find the minimum (reversible isothermal) work per kilogram to compress hydrogen from 1 bar to 350 bar at 300 K, using a real-gas equation of state.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 350 * BAR, "T": 300}, "w"),
    ("phone", "isothermal H2 comp 1 bar->700 bar @15C, kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 700 * BAR, "T": 15 + C2K}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen, isothermal at 25 degC; p1 = 20 bar; p2 = 500 bar. Find: the ideal-gas work R T ln(p2/p1)/M.",
     "energy_hydrogen_isothermal_compression", {"p1": 20 * BAR, "p2": 500 * BAR, "T": 25 + C2K}, "w_ideal"),
    ("email", "Hi Abel, how much does real-gas behaviour add to the minimum compression work for H2 going from 30 bar to 900 bar at 20 C? A ratio real/ideal is all I need. Best, Sofie",
     "energy_hydrogen_isothermal_compression", {"p1": 30 * BAR, "p2": 900 * BAR, "T": 20 + C2K}, "real_over_ideal"),

    # ---- H2 tank
    ("textbook", "A 120 L tank holds hydrogen at 700 bar and 15 degC. Using a real-gas equation of state, find the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.120, "p": 700 * BAR, "T": 15 + C2K}, "mass"),
    ("phone", "H2 tank 50 L 350 bar 25C compressibility factor Z?",
     "energy_hydrogen_tank", {"V": 0.050, "p": 350 * BAR, "T": 25 + C2K}, "Z"),
    ("given_find", "Given: internal volume 2 m^3; absolute pressure 30 MPa; temperature 300 K. Find: hydrogen density (real gas).",
     "energy_hydrogen_tank", {"V": 2, "p": 30e6, "T": 300}, "rho"),
    ("email", "Hi Yara, the tube trailer module is 1.5 m3 at 200 bar and 20 C. Roughly how much energy (kWh, LHV) is in it? Thanks, Piet",
     "energy_hydrogen_tank", {"V": 1.5, "p": 200 * BAR, "T": 20 + C2K}, "energy_LHV_kWh"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM of a module for an angle of incidence of 50 degrees.",
     "energy_iam_ashrae", {"aoi": 50, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70deg b0=.04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence 30 deg; ASHRAE coefficient b0 = 0.06. Find: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 30, "b0": 0.06}, "iam"),
    ("email", "Hi Tariq, late afternoon the beam hits the array at about 65 degrees incidence. With the default ASHRAE coefficient, what reflection-loss factor (IAM) applies? Thanks, Mei",
     "energy_iam_ashrae", {"aoi": 65}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel and absorption) incidence angle modifier for glass with refractive index 1.526, extinction coefficient 4 1/m and thickness 2 mm, compute the IAM at an angle of incidence of 60 degrees.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam aoi 75, AR-coated glass n=1.3 (K,L default)",
     "energy_iam_physical", {"aoi": 75, "n": 1.3}, "iam"),
    ("given_find", "Given: aoi = 45 deg; glass n = 1.5; K = 10 1/m; cover thickness 3.2 mm. Find: IAM (physical model).",
     "energy_iam_physical", {"aoi": 45, "n": 1.5, "K": 10, "L": 0.0032}, "iam"),
    ("email", "Hello Rita, what does the physical IAM model give at 80 degrees angle of incidence with the default glass properties? Trying to understand the low-sun losses. Regards, Bo",
     "energy_iam_physical", {"aoi": 80}, "iam"),

    # ---- induction max torque
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.2 ohm, X1 = 0.5 ohm, R2' = 0.25 ohm, X2' = 0.5 ohm and Xm = 20 ohm per phase. Find the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.2, "X1": 0.5, "R2": 0.25, "X2": 0.5, "Xm": 20, "connection": "star"}, "T_max"),
    ("phone", "slip at max torque? 460V 60Hz 6 pole delta, R1 .3 X1 .9 R2 .25 X2 .9 Xm 30 ohm",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.3, "X1": 0.9, "R2": 0.25, "X2": 0.9, "Xm": 30, "connection": "delta"}, "s_maxT"),
    ("given_find", "Given: 3-phase, 415 V, 50 Hz, 2-pole, star-connected; R1 = 0.4, X1 = 1.2, R2' = 0.35, X2' = 1.2, Xm = 45 ohm per phase. Find: starting torque.",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 2, "R1": 0.4, "X1": 1.2, "R2": 0.35, "X2": 1.2, "Xm": 45, "connection": "star"}, "T_start"),
    ("email", "Hi Erik, we need the DOL inrush for the 690 V, 50 Hz, 8-pole delta-connected pump motor. Per-phase data: R1 0.05, X1 0.3, R2' 0.06, X2' 0.35, Xm 12 ohm. What's the starting line current? Thanks, Jana",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 8, "R1": 0.05, "X1": 0.3, "R2": 0.06, "X2": 0.35, "Xm": 12, "connection": "delta"}, "I_start"),

    # ---- induction motor
    ("textbook", "A 460 V, 60 Hz, 4-pole, Y-connected induction motor has R1 = 0.641 ohm, X1 = 1.106 ohm, R2 = 0.332 ohm, X2 = 0.464 ohm and XM = 26.3 ohm per phase. Rotational losses are 1.1 kW. For a slip of 2.2 %, find the induced torque.",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "slip": 0.022, "connection": "star", "P_rot": 1100}, "T"),
    ("phone", "IM 400V 50Hz 4p star, R1 .5 X1 1 R2 .4 X2 1 Xm 40, s=4%, Prot 500W -> efficiency?",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.5, "X1": 1, "R2": 0.4, "X2": 1, "Xm": 40, "slip": 0.04, "connection": "star", "P_rot": 500}, "efficiency_pct"),
    ("given_find", "Given: 3.3 kV, 50 Hz, 6-pole, star-connected motor; R1 = 0.3 ohm, X1 = 2 ohm, R2' = 0.25 ohm, X2' = 2 ohm, Xm = 60 ohm; slip 0.03. Find: line current.",
     "energy_induction_motor", {"VL": 3300, "f": 50, "poles": 6, "R1": 0.3, "X1": 2, "R2": 0.25, "X2": 2, "Xm": 60, "slip": 0.03, "connection": "star"}, "I_line"),
    ("email", "Hi Femi, for the conveyor drive: 380 V delta, 50 Hz, 4 poles, R1 1.2, X1 2.5, R2' 1.0, X2' 2.5, Xm 70 ohm per phase, friction+windage+core about 300 W, running at 5 % slip. What shaft output does that give? Cheers, Ruth",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 4, "R1": 1.2, "X1": 2.5, "R2": 1.0, "X2": 2.5, "Xm": 70, "slip": 0.05, "connection": "delta", "P_rot": 300}, "P_out"),

    # ---- line parameters
    ("textbook", "A 50 Hz three-phase transposed line has phase spacings of 6 m, 6 m and 12 m. Each conductor has a radius of 1.5 cm (solid round conductor). Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 12, "r": 0.015, "f": 50}, "L_mH_per_km"),
    ("phone", "line capacitance per km? Dab 7m Dbc 7m Dca 14m, r=12mm, 60Hz",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.012, "f": 60}, "C_nF_per_km"),
    ("given_find", "Given: 400 kV, 50 Hz line; flat spacing 11 m, 11 m, 22 m; twin bundle (2 subconductors 40 cm apart); conductor radius 1.5 cm, GMR 1.2 cm. Find: surge-impedance loading in MW.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.015, "f": 50, "gmr": 0.012, "n_bundle": 2, "spacing": 0.4, "V": 400e3}, "SIL_MW"),
    ("email", "Hi Tomas, what surge impedance do we get for the 60 Hz line with equilateral 8 m spacing, conductor radius 14 mm and GMR 11 mm? Single conductor per phase. Thanks, Alma",
     "energy_line_parameters", {"D_ab": 8, "D_bc": 8, "D_ca": 8, "r": 0.014, "f": 60, "gmr": 0.011}, "Zc"),

    # ---- LL fault
    ("textbook", "A bolted line-to-line fault occurs at a bus with sequence reactances X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.08 pu; the prefault voltage is 1.0 pu. Find the fault current magnitude in phase b.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.08}, "Ib"),
    ("phone", "L-L fault pu: X1 .12 X2 .14 X0 .05, Zf = j0.1 -> I1?",
     "energy_ll_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.05, "Xf": 0.1}, "I1"),
    ("given_find", "Given: phase-to-phase fault (b-c), X1 = 0.3 pu, X2 = 0.25 pu, X0 = 0.1 pu, no fault impedance, Vf = 1 pu. Find: magnitude of the phase-a voltage at the fault.",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.25, "X0": 0.1, "Vf": 1.0}, "Va"),
    ("email", "Hi Kenji, for relay testing: a b-c fault at the 11 kV bus, X1 0.18, X2 0.18, X0 0.3 pu, prefault at 1.05 pu, solid fault. What's |Vb| during the fault? Thanks, Olga",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.18, "X0": 0.3, "Vf": 1.05}, "Vb"),

    # ---- long line
    ("textbook", "A 400 kV transmission line has total per-phase parameters R = 15 ohm, X = 160 ohm and shunt susceptance B = 2 mS. It delivers 600 MW at 0.95 power factor lagging at rated receiving-end voltage. Using the exact distributed-parameter model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 400e3, "P": 600e6, "pf": 0.95, "R": 15, "X": 160, "B": 0.002, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line: Vr 220kV, 150MW pf .9 lag, R 20 X 120 ohm, B 0.0009 S total -> efficiency?",
     "energy_long_line", {"Vr": 220e3, "P": 150e6, "pf": 0.9, "R": 20, "X": 120, "B": 0.0009, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: Vr = 500 kV; P = 800 MW; pf = 1; R = 10 ohm, X = 200 ohm, B = 3 mS (totals per phase). Find: characteristic impedance magnitude |Zc|.",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 1.0, "R": 10, "X": 200, "B": 0.003}, "Zc_mag"),
    ("email", "Hi Maria, the 345 kV tie (R 12 ohm, X 140 ohm, B 1.6 mS per phase in total, long-line model) will carry 400 MW at 0.97 leading at the far end. What's the voltage regulation in percent? Thanks, Dieter",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.97, "R": 12, "X": 140, "B": 0.0016, "pf_type": "leading"}, "regulation_pct"),

    # ---- medium line
    ("textbook", "A 132 kV medium-length line is represented by a nominal-pi circuit with R = 10 ohm, X = 40 ohm and total shunt susceptance 3e-4 S per phase. It delivers 50 MW at 0.8 power factor lagging at 132 kV. Find the sending-end voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 50e6, "pf": 0.8, "R": 10, "X": 40, "B": 3e-4, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi 66kV, 20MW pf .85 lag, R 6 X 18 ohm, B 1.2e-4 S -> sending current Is?",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.85, "R": 6, "X": 18, "B": 1.2e-4, "pf_type": "lagging"}, "Is"),
    ("given_find", "Given: receiving end 220 kV; load 120 MW at pf 0.9 lagging; R = 16 ohm; X = 80 ohm; Y = j5.5e-4 S total. Find: voltage regulation (nominal pi).",
     "energy_medium_line", {"Vr": 220e3, "P": 120e6, "pf": 0.9, "R": 16, "X": 80, "B": 5.5e-4}, "regulation_pct"),
    ("email", "Hi Jamal, with the nominal-pi model for the 110 kV line (R 8 ohm, X 30 ohm, B 2.2e-4 S per phase total) feeding 35 MW at unity pf, what are the line losses? Cheers, Vera",
     "energy_medium_line", {"Vr": 110e3, "P": 35e6, "pf": 1.0, "R": 8, "X": 30, "B": 2.2e-4}, "losses"),

    # ---- Newton load flow
    ("textbook", "A two-bus system has a line with r = 0.02 pu and x = 0.06 pu and no line charging. Bus 1 is the slack at 1.0 pu; bus 2 carries a load of 0.8 + j0.4 pu. Using the Newton-Raphson method, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.02, 0.06, 0]], "loads": [[2, 0.8, 0.4]]}, "V", 1),
    ("phone", "NR load flow 1-2 r .01 x .1 no shunt, load bus2 1.0+j0.5 pu, slack 1.05 pu -> real losses?",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.01, 0.1, 0]], "loads": [[2, 1.0, 0.5]], "V1": 1.05}, "P_loss"),
    ("given_find", "Given: lines 1-2 (r 0.02, x 0.08, b 0.02), 2-3 (r 0.02, x 0.08, b 0.02), 1-3 (r 0.01, x 0.05, b 0.01) pu; load at bus 3: 1.2 + j0.5 pu; PV generator at bus 2: P = 0.6 pu, |V| = 1.02 pu; slack bus 1 at 1.0 pu. Find: reactive output of the bus-2 generator.",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.02, 0.08, 0.02], [2, 3, 0.02, 0.08, 0.02], [1, 3, 0.01, 0.05, 0.01]], "loads": [[3, 1.2, 0.5]], "gens": [[2, 0.6, 1.02]]}, "Q_gen", 0),
    ("email", "Hi Aziz, small radial case for the students: 1-2 r 0.01 x 0.05, 2-3 r 0.015 x 0.06 (pu, no charging), loads 0.4+j0.2 at bus 2 and 0.5+j0.25 at bus 3, slack held at 1.02. How much reactive power does the slack supply? Thanks, Wen",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.01, 0.05, 0], [2, 3, 0.015, 0.06, 0]], "loads": [[2, 0.4, 0.2], [3, 0.5, 0.25]], "V1": 1.02}, "Q_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a common 400 V secondary: transformer 1 is rated 1000 kVA with vk = 6 % and vkr = 1 %; transformer 2 is rated 500 kVA with vk = 5 % and vkr = 1.2 %. They supply a load of 1200 kW and 500 kvar. Find the apparent power delivered by transformer 1.",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.01, "S2": 500e3, "vk2": 0.05, "vkr2": 0.012, "V_lv": 400, "P": 1200e3, "Q": 500e3}, "S1_share"),
    ("phone", "parallel trafos 630kVA uk 4% ukr 1.2% + 400kVA uk 6% ukr 1.5%, 0.4kV, load 800kW 300kvar -> T2 loading % of rating?",
     "energy_parallel_transformers", {"S1": 630e3, "vk1": 0.04, "vkr1": 0.012, "S2": 400e3, "vk2": 0.06, "vkr2": 0.015, "V_lv": 400, "P": 800e3, "Q": 300e3}, "share2_pct_of_rating"),
    ("given_find", "Given: T1 2 MVA, uk 6 %, ukr 0.9 %; T2 1.6 MVA, uk 5.5 %, ukr 1.1 %; common LV 690 V; load 2.5 MW, 1.0 Mvar. Find: real power carried by T2.",
     "energy_parallel_transformers", {"S1": 2e6, "vk1": 0.06, "vkr1": 0.009, "S2": 1.6e6, "vk2": 0.055, "vkr2": 0.011, "V_lv": 690, "P": 2.5e6, "Q": 1.0e6}, "P2"),
    ("email", "Hi Petra, substation B has an 800 kVA unit (vk 5 %, vkr 1 %) in parallel with a 1250 kVA unit (vk 6 %, vkr 0.8 %), both 400 V secondaries. With the 1.3 MW / 0.6 Mvar evening peak, how many kvar does the 800 kVA unit carry? Best, Ivo",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.05, "vkr1": 0.01, "S2": 1250e3, "vk2": 0.06, "vkr2": 0.008, "V_lv": 400, "P": 1.3e6, "Q": 0.6e6}, "Q1"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a resistance of 0.005 pu and a reactance of 0.2 pu on its own rating. Express its reactance in per unit on a 100 MVA, 13.2 kV base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.2, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "xfmr 0.01+j0.08 pu on 25MVA 69kV -> |Z| pu on 100MVA 66kV base?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 25e6, "V_old": 69e3, "S_new": 100e6, "V_new": 66e3}, "Z_pu_new"),
    ("given_find", "Given: R = 0.012 pu, X = 0.15 pu on 200 MVA, 230 kV; new base 100 MVA, 220 kV. Find: per-unit resistance on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.012, "X_pu": 0.15, "S_old": 200e6, "V_old": 230e3, "S_new": 100e6, "V_new": 220e3}, "R_pu_new"),
    ("email", "Hi Carla, the motor nameplate says X'' = 17 % (R negligible, say 0) on 2 MVA, 6.6 kV. Our study base is 10 MVA, 6.6 kV. What's X'' on the study base? Thanks, Emil",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.17, "S_old": 2e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.6e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A transmission line has a per-phase impedance of 8 + j40 ohm. On a 100 MVA, 138 kV base, find the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": 8, "X": 40, "S_base": 100e6, "V_base": 138e3}, "X_pu"),
    ("phone", "Zbase for 100MVA 230kV? (line 5+j50 ohm)",
     "energy_per_unit_impedance", {"R": 5, "X": 50, "S_base": 100e6, "V_base": 230e3}, "Z_base"),
    ("given_find", "Given: R = 0.4 ohm; X = 2.5 ohm; S_base = 10 MVA (3-phase); V_base = 11 kV line-to-line. Find: base current.",
     "energy_per_unit_impedance", {"R": 0.4, "X": 2.5, "S_base": 10e6, "V_base": 11e3}, "I_base"),
    ("email", "Hi Hana, the 33 kV cable section is 1.2 + j0.9 ohm per phase. On our 50 MVA base what is its per-unit resistance? Thanks, Luis",
     "energy_per_unit_impedance", {"R": 1.2, "X": 0.9, "S_base": 50e6, "V_base": 33e3}, "R_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h when discharged at 5 A and for 4 h when discharged at 20 A. It is to be used at 10 A. Find the Peukert exponent k.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "k"),
    ("phone", "peukert: 2A->50h, 10A->8h. runtime @6A?",
     "energy_peukert", {"currents": [2, 10], "times": [50, 8], "I": 6}, "runtime_h"),
    ("given_find", "Given: discharge tests 1 A for 110 h, 5 A for 20 h, 10 A for 9.5 h. Find: capacity delivered at 15 A (Ah).",
     "energy_peukert", {"currents": [1, 5, 10], "times": [110, 20, 9.5], "I": 15}, "capacity_Ah"),
    ("email", "Hi Sam, the golf-cart batteries lasted 10 h at 22 A and 2.5 h at 75 A in our bench tests. If the new motor draws 40 A, how many hours will they last? Cheers, Dee",
     "energy_peukert", {"currents": [22, 75], "times": [10, 2.5], "I": 40}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing array (surface azimuth 180 degrees) is tilted at 30 degrees. On day 120 the sun is at zenith 40 degrees and azimuth 190 degrees; DNI = 820 W/m^2, GHI = 748 W/m^2, DHI = 120 W/m^2 and the ground albedo is 0.2. Using the Hay-Davies sky model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 190, "dni": 820, "ghi": 748, "dhi": 120, "albedo": 0.2, "n": 120}, "poa_global"),
    ("phone", "hay davies sky diffuse on plane? tilt 35 facing S, sun z30 az160, dni 850 dhi 110 ghi 846, albedo .2, jun 21",
     "energy_poa_haydavies", {"tilt": 35, "surface_azimuth": 180, "zenith": 30, "azimuth": 160, "dni": 850, "ghi": 846, "dhi": 110, "albedo": 0.2, "n": 172}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 20 deg; surface azimuth 170 deg; solar zenith 55 deg; solar azimuth 140 deg; DNI 650, GHI 513, DHI 140 W/m^2; albedo 0.2; day 300. Find: beam irradiance on the plane (Hay-Davies transposition).",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 170, "zenith": 55, "azimuth": 140, "dni": 650, "ghi": 513, "dhi": 140, "albedo": 0.2, "n": 300}, "poa_direct"),
    ("email", "Hi Lotte, winter check for the steep array (45 deg tilt, due south) on 15 January: sun at zenith 60, azimuth 180, DNI 700, DHI 100, GHI 450 W/m2, snow-free ground with albedo 0.3. What POA total do you get with Hay-Davies? Thanks, Finn",
     "energy_poa_haydavies", {"tilt": 45, "surface_azimuth": 180, "zenith": 60, "azimuth": 180, "dni": 700, "ghi": 450, "dhi": 100, "albedo": 0.3, "n": 15}, "poa_global"),

    # ---- POA isotropic
    ("textbook", "A collector tilted at 40 degrees faces south (azimuth 180 degrees). The sun is at a zenith angle of 35 degrees and an azimuth of 170 degrees; DNI = 750 W/m^2, GHI = 735 W/m^2, DHI = 120 W/m^2 and the albedo is 0.2. Using the isotropic sky model, find the total irradiance on the collector.",
     "energy_poa_isotropic", {"tilt": 40, "surface_azimuth": 180, "zenith": 35, "azimuth": 170, "dni": 750, "ghi": 735, "dhi": 120, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic poa: tilt 25 az 180, sun z50 az210, dni 600 dhi 150 ghi 536 alb .25 -> sky diffuse part?",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 180, "zenith": 50, "azimuth": 210, "dni": 600, "ghi": 536, "dhi": 150, "albedo": 0.25}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 60 deg, surface azimuth 200 deg; sun zenith 60 deg, azimuth 220 deg; DNI 500 W/m^2, GHI 350 W/m^2, DHI 100 W/m^2; fresh snow albedo 0.6. Find: ground-reflected irradiance on the plane (isotropic model).",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 200, "zenith": 60, "azimuth": 220, "dni": 500, "ghi": 350, "dhi": 100, "albedo": 0.6}, "poa_ground_diffuse"),
    ("email", "Hi Nils, the east-facing roof (azimuth 90, 15 deg pitch): at 9 am the sun is at zenith 45, azimuth 120, with DNI 700, DHI 90, GHI 585 W/m2, albedo 0.18. How much of the plane irradiance is direct beam? Isotropic model is fine. Cheers, Saga",
     "energy_poa_isotropic", {"tilt": 15, "surface_azimuth": 90, "zenith": 45, "azimuth": 120, "dni": 700, "ghi": 585, "dhi": 90, "albedo": 0.18}, "poa_direct"),

    # ---- POA Klucher
    ("textbook", "Using the Klucher sky model, calculate the total plane-of-array irradiance for a surface tilted 30 degrees facing south (azimuth 180 degrees), with the sun at zenith 35 degrees and azimuth 180 degrees, DNI = 780 W/m^2, GHI = 779 W/m^2, DHI = 140 W/m^2 and albedo 0.2.",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 180, "dni": 780, "ghi": 779, "dhi": 140, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse, tilt 25 SW (225), sun z45 az240, dni 500 dhi 180 ghi 534, albedo 0.2?",
     "energy_poa_klucher", {"tilt": 25, "surface_azimuth": 225, "zenith": 45, "azimuth": 240, "dni": 500, "ghi": 534, "dhi": 180, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 50 deg; surface azimuth 160 deg; zenith 25 deg; solar azimuth 150 deg; DNI 880, GHI 888, DHI 90 W/m^2; albedo 0.15. Find: angle of incidence used in the Klucher transposition.",
     "energy_poa_klucher", {"tilt": 50, "surface_azimuth": 160, "zenith": 25, "azimuth": 150, "dni": 880, "ghi": 888, "dhi": 90, "albedo": 0.15}, "aoi_deg"),
    ("email", "Hi Bruno, for the flat-ish carport (10 deg tilt, facing 180) at noon in summer: zenith 20 deg, azimuth 200 deg, DNI 900, DHI 100, GHI 946 W/m2, albedo 0.2. What does Klucher give for POA global? Thanks, Mira",
     "energy_poa_klucher", {"tilt": 10, "surface_azimuth": 180, "zenith": 20, "azimuth": 200, "dni": 900, "ghi": 946, "dhi": 100, "albedo": 0.2}, "poa_global"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) anisotropic sky model, find the total irradiance on a plane tilted 35 degrees facing south (azimuth 180 degrees) on day 150, when the sun is at zenith 40 degrees and azimuth 200 degrees, with DNI = 720 W/m^2, GHI = 682 W/m^2, DHI = 130 W/m^2 and albedo 0.2.",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 200, "dni": 720, "ghi": 682, "dhi": 130, "albedo": 0.2, "n": 150}, "poa_global"),
    ("phone", "perez sky diffuse? tilt20 az180, z55 az150, dni400 dhi200 ghi429, alb .2, day 320",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 180, "zenith": 55, "azimuth": 150, "dni": 400, "ghi": 429, "dhi": 200, "albedo": 0.2, "n": 320}, "poa_sky_diffuse"),
    ("given_find", "Given: vertical south facade (tilt 90 deg, azimuth 180 deg); day 355; zenith 65 deg; solar azimuth 180 deg; DNI 600, GHI 364, DHI 110 W/m^2; albedo 0.2. Find: POA global irradiance by Perez.",
     "energy_poa_perez", {"tilt": 90, "surface_azimuth": 180, "zenith": 65, "azimuth": 180, "dni": 600, "ghi": 364, "dhi": 110, "albedo": 0.2, "n": 355}, "poa_global"),
    ("email", "Hi Anouk, the sky-diffuse component from Perez for our 25 deg tilt array (azimuth 190) on day 200 would help: zenith 25, solar azimuth 185, DNI 870, DHI 95, GHI 883 W/m2, albedo 0.22. Thanks! Joost",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 190, "zenith": 25, "azimuth": 185, "dni": 870, "ghi": 883, "dhi": 95, "albedo": 0.22, "n": 200}, "poa_sky_diffuse"),

    # ---- POA Reindl
    ("textbook", "A surface tilted 45 degrees faces south (azimuth 180 degrees). On day 80 the sun is at zenith 50 degrees and azimuth 200 degrees, with DNI = 650 W/m^2, GHI = 558 W/m^2, DHI = 140 W/m^2 and albedo 0.2. Using the Reindl model, find the total plane-of-array irradiance.",
     "energy_poa_reindl", {"tilt": 45, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": 650, "ghi": 558, "dhi": 140, "albedo": 0.2, "n": 80}, "poa_global"),
    ("phone", "reindl sky diffuse on tilt 30 S, z35 az160, dni760 dhi120 ghi743, alb .2, n=140",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 160, "dni": 760, "ghi": 743, "dhi": 120, "albedo": 0.2, "n": 140}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 20 deg, surface azimuth 150 deg; zenith 40 deg, sun azimuth 130 deg; DNI 700, GHI 646, DHI 110 W/m^2; albedo 0.25; day 220. Find: ground-reflected irradiance on the plane (Reindl).",
     "energy_poa_reindl", {"tilt": 20, "surface_azimuth": 150, "zenith": 40, "azimuth": 130, "dni": 700, "ghi": 646, "dhi": 110, "albedo": 0.25, "n": 220}, "poa_ground_diffuse"),
    ("email", "Hello Ahmed, could you give me the Reindl POA total for the 35 deg array facing azimuth 170 on day 250? Sun at zenith 30 deg, azimuth 170 deg; DNI 810, DHI 105, GHI 806 W/m2; albedo 0.2. Best, Clara",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 170, "zenith": 30, "azimuth": 170, "dni": 810, "ghi": 806, "dhi": 105, "albedo": 0.2, "n": 250}, "poa_global"),

    # ---- power angle
    ("textbook", "A generator whose internal line voltage is 11.5 kV supplies 30 MW to an 11 kV infinite bus through a total transfer reactance of 2 ohm per phase. Neglecting losses, find the power angle.",
     "energy_power_angle", {"V1": 11e3, "V2": 11.5e3, "X": 2, "P": 30e6}, "delta_deg"),
    ("phone", "steady state limit Pmax? V1 220kV V2 230kV X 80 ohm, P 300MW",
     "energy_power_angle", {"V1": 220e3, "V2": 230e3, "X": 80, "P": 300e6}, "Pmax"),
    ("given_find", "Given: infinite bus 132 kV; generator-end voltage 138 kV; transfer reactance 50 ohm/phase; power transferred 150 MW. Find: reactive power arriving at the infinite bus.",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 50, "P": 150e6}, "Q_received"),
    ("email", "Hi Tobias, the 400 kV tie: generator side 410 kV, grid side 400 kV, 120 ohm reactance, we want to push 800 MW. What's the steady-state stability margin in percent? Thanks, Rhea",
     "energy_power_angle", {"V1": 400e3, "V2": 410e3, "X": 120, "P": 800e6}, "margin_pct"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve, measured at 1.225 kg/m^3, is: 3 m/s 0 kW, 5 m/s 200 kW, 7 m/s 600 kW, 9 m/s 1200 kW, 11 m/s 1800 kW, 13 m/s 2000 kW, 25 m/s 2000 kW. Find the output at a hub-height wind speed of 8 m/s when the air density is 1.10 kg/m^3.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 200, 600, 1200, 1800, 2000, 2000], "v": 8, "rho": 1.10}, "P"),
    ("phone", "density corrected P in kW? curve 4/0, 6/300, 8/900, 10/1600, 12/2300, 14/2500, 25/2500 (m/s / kW), v=9.5, rho 1.05",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 300, 900, 1600, 2300, 2500, 2500], "v": 9.5, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: power curve (speeds 3, 6, 9, 12, 25 m/s; outputs 0, 400, 1500, 3000, 3000 kW) at standard density; site density 1.30 kg/m^3; wind 7 m/s. Find: turbine output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 400, 1500, 3000, 3000], "v": 7, "rho": 1.30}, "P_kW"),
    ("email", "Hi Elin, the mountain site has air at about 1.0 kg/m3. Using the standard curve (3 m/s: 0, 5: 150, 8: 800, 12: 2000, 25: 2000 kW) with density correction, what output should we expect at 10 m/s? Thanks, Aron",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 10, "rho": 1.0}, "P"),

    # ---- power curve output
    ("textbook", "A wind turbine has the power curve 3 m/s: 0 kW, 5 m/s: 150 kW, 8 m/s: 800 kW, 12 m/s: 2000 kW, 25 m/s: 2000 kW. Using linear interpolation, find its output at a hub-height wind speed of 6.5 m/s.",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 6.5}, "P"),
    ("phone", "pc: 3->0, 4->50, 6->250, 9->900, 13->1650, 25->1650 kW. P @ 11 m/s in kW?",
     "energy_power_curve_output", {"speeds": [3, 4, 6, 9, 13, 25], "powers": [0, 50, 250, 900, 1650, 1650], "v": 11}, "P_kW"),
    ("given_find", "Given: curve speeds 2.5, 5, 7.5, 10, 12.5, 20 m/s with outputs 0, 100, 400, 900, 1500, 1500 kW; wind 8.8 m/s. Find: electrical output (W).",
     "energy_power_curve_output", {"speeds": [2.5, 5, 7.5, 10, 12.5, 20], "powers": [0, 100, 400, 900, 1500, 1500], "v": 8.8}, "P"),
    ("email", "Hi Dirk, the small turbine spec sheet: 3 m/s 0 kW, 6 m/s 8 kW, 9 m/s 25 kW, 12 m/s 50 kW, 20 m/s 50 kW. The anemometer averaged 7.4 m/s last hour. What output (kW) should the SCADA show? Cheers, Freya",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 8, 25, 50, 50], "v": 7.4}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 10 kW (STC) PV array has modules with NOCT = 45 degC and a power temperature coefficient of -0.4 %/K. Estimate the DC output when the plane-of-array irradiance is 800 W/m^2 and the ambient temperature is 25 degC.",
     "energy_pv_array_output", {"poa": 800, "T_air": 25 + C2K, "noct": 45 + C2K, "pdc0": 10e3, "gamma": -0.004}, "pdc"),
    ("phone", "pv array 5kWp noct 46C gamma -0.35%/K, 950 W/m2 amb 30C -> derate factor?",
     "energy_pv_array_output", {"poa": 950, "T_air": 30 + C2K, "noct": 46 + C2K, "pdc0": 5e3, "gamma": -0.0035}, "derate"),
    ("given_find", "Given: array rating 250 kW DC; NOCT 44 degC; gamma = -0.0038 /K; POA 600 W/m^2; ambient 10 degC. Find: cell temperature in degC.",
     "energy_pv_array_output", {"poa": 600, "T_air": 10 + C2K, "noct": 44 + C2K, "pdc0": 250e3, "gamma": -0.0038}, "T_cell_C"),
    ("email", "Hi Alex, quick estimate for the school roof: 30 kWp, modules NOCT 47 C, temp coefficient -0.45 % per degree. On a hot day with 1000 W/m2 and 35 C air, what DC power will it put out? Thanks, Nina",
     "energy_pv_array_output", {"poa": 1000, "T_air": 35 + C2K, "noct": 47 + C2K, "pdc0": 30e3, "gamma": -0.0045}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A module's single-diode reference parameters are IL_ref = 9 A, I0_ref = 1e-10 A, Rs = 0.3 ohm, Rsh_ref = 400 ohm, a_ref = 1.9 V and alpha_sc = 0.004 A/K. Find its maximum power at an effective irradiance of 700 W/m^2 and a cell temperature of 40 degC.",
     "energy_pv_module_at_conditions", {"G": 700, "T_cell": 40 + C2K, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Pmp"),
    ("phone", "Voc at 1000W/m2 & Tc 65C? IL_ref 10.2A I0_ref 8e-11A Rs .25 Rsh_ref 600 a_ref 2.0V alpha .005A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 65 + C2K, "alpha_sc": 0.005, "a_ref": 2.0, "IL_ref": 10.2, "I0_ref": 8e-11, "Rsh_ref": 600, "Rs": 0.25}, "Voc"),
    ("given_find", "Given: G = 300 W/m^2; T_cell = 20 degC; alpha_sc = 0.0035 A/K; a_ref = 1.6 V; IL_ref = 8 A; I0_ref = 5e-10 A; Rsh_ref = 300 ohm; Rs = 0.4 ohm. Find: fill factor.",
     "energy_pv_module_at_conditions", {"G": 300, "T_cell": 20 + C2K, "alpha_sc": 0.0035, "a_ref": 1.6, "IL_ref": 8, "I0_ref": 5e-10, "Rsh_ref": 300, "Rs": 0.4}, "FF"),
    ("email", "Hi Oskar, for the string sizing I need Vmp of the module at 800 W/m2 and 55 C cell temperature. Fitted parameters: IL_ref 9.5 A, I0_ref 2e-10 A, Rs 0.32 ohm, Rsh_ref 450 ohm, a_ref 1.95 V, alpha_sc 0.0042 A/K. Thanks, Pia",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 55 + C2K, "alpha_sc": 0.0042, "a_ref": 1.95, "IL_ref": 9.5, "I0_ref": 2e-10, "Rsh_ref": 450, "Rs": 0.32}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, find the DC power of a 5 kW array when the effective irradiance is 800 W/m^2 and the cell temperature is 45 degC, with a temperature coefficient of -0.4 %/K.",
     "energy_pvwatts_dc", {"G_eff": 800, "T_cell": 45 + C2K, "pdc0": 5e3, "gamma": -0.004}, "pdc"),
    ("phone", "pvwatts dc kW? 7.2kW array, Geff 650, Tcell 38C, gamma -.37%",
     "energy_pvwatts_dc", {"G_eff": 650, "T_cell": 38 + C2K, "pdc0": 7.2e3, "gamma": -0.0037}, "pdc_kW"),
    ("given_find", "Given: pdc0 = 1.5 MW; gamma = -0.0034 /K; G_eff = 920 W/m^2; T_cell = 58 degC. Find: DC power in kW.",
     "energy_pvwatts_dc", {"G_eff": 920, "T_cell": 58 + C2K, "pdc0": 1.5e6, "gamma": -0.0034}, "pdc_kW"),
    ("email", "Hi Greg, cold clear morning at the plant: effective irradiance 400 W/m2, cells at 5 degC. The array is 100 kW with -0.35 %/K. What DC output does PVWatts give? Cheers, Hal",
     "energy_pvwatts_dc", {"G_eff": 400, "T_cell": 5 + C2K, "pdc0": 100e3, "gamma": -0.0035}, "pdc"),

    # ---- PVWatts inverter
    ("textbook", "Using the PVWatts inverter model with nominal efficiency 0.96 and reference efficiency 0.9637, find the AC output of an inverter rated 5 kW DC input when the DC input is 2 kW.",
     "energy_pvwatts_inverter", {"pdc": 2000, "pdc0": 5000, "eta_nom": 0.96, "eta_ref": 0.9637}, "pac"),
    ("phone", "inverter eff at 1.2kW dc in, 6kW rated (pvwatts default)?",
     "energy_pvwatts_inverter", {"pdc": 1200, "pdc0": 6000}, "efficiency"),
    ("given_find", "Given: DC input 45 kW; inverter DC rating 50 kW; eta_nom 0.97. Find: AC output power.",
     "energy_pvwatts_inverter", {"pdc": 45e3, "pdc0": 50e3, "eta_nom": 0.97}, "pac"),
    ("email", "Hi Uma, the string inverter is rated 10 kW DC, nominal efficiency 98 %. At midday it sees 8.5 kW DC. What conversion efficiency should we expect from the PVWatts curve? Thanks, Ray",
     "energy_pvwatts_inverter", {"pdc": 8.5e3, "pdc0": 10e3, "eta_nom": 0.98}, "efficiency"),

    # ---- PVWatts losses
    ("textbook", "A PV system has soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 % losses. Find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses w/ soiling 5% & shading 0, rest default -> performance factor?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0}, "performance_factor"),
    ("given_find", "Given: PVWatts loss categories at their defaults except age 4 % and snow 1.5 %. Find: total loss as a fraction.",
     "energy_pvwatts_losses", {"age": 0.04, "snow": 0.015}, "total_loss"),
    ("email", "Hi Wes, for the 10-year-old tracker site I'm using wiring 1.5 %, availability 1 %, age 7 % and leaving the other PVWatts losses at default. What does that come to as a total loss percentage? Cheers, Iris",
     "energy_pvwatts_losses", {"wiring": 0.015, "availability": 0.01, "age": 0.07}, "total_loss_pct"),

    # ---- short line
    ("textbook", "A 33 kV, three-phase short transmission line has a resistance of 5 ohm and a reactance of 12 ohm per phase. It supplies 10 MW at 0.8 power factor lagging at 33 kV. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 10e6, "pf": 0.8, "R": 5, "X": 12, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 11kV 3MW pf .9 lag R 1.5 X 3 ohm -> % regulation?",
     "energy_short_line", {"Vr": 11e3, "P": 3e6, "pf": 0.9, "R": 1.5, "X": 3, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: receiving end 66 kV; load 25 MW at pf 0.85 leading; R = 4 ohm, X = 15 ohm per phase (shunt neglected). Find: transmission efficiency.",
     "energy_short_line", {"Vr": 66e3, "P": 25e6, "pf": 0.85, "R": 4, "X": 15, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Jens, the 22 kV feeder to the quarry is about 8 km, R 2.6 ohm, X 3.2 ohm per phase in total. The quarry pulls 4.5 MW at 0.92 pf lagging. How many kW do we lose in the line? Thanks, Stine",
     "energy_short_line", {"Vr": 22e3, "P": 4.5e6, "pf": 0.92, "R": 2.6, "X": 3.2}, "losses"),

    # ---- single diode current
    ("textbook", "A PV module is described by the single-diode model with IL = 9 A, I0 = 1e-10 A, Rs = 0.3 ohm, Rsh = 400 ohm and nNsVth = 1.9 V. Find the terminal current when the terminal voltage is 30 V.",
     "energy_single_diode_current", {"V": 30, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "I"),
    ("phone", "single diode I at V=35V? IL 8.2A I0 3e-10A Rs .35 Rsh 300 nNsVth 1.75V",
     "energy_single_diode_current", {"V": 35, "IL": 8.2, "I0": 3e-10, "Rs": 0.35, "Rsh": 300, "nNsVth": 1.75}, "I"),
    ("given_find", "Given: IL = 10 A; I0 = 5e-11 A; Rs = 0.25 ohm; Rsh = 500 ohm; nNsVth = 2.0 V; V = 40 V. Find: power delivered P = V I.",
     "energy_single_diode_current", {"V": 40, "IL": 10, "I0": 5e-11, "Rs": 0.25, "Rsh": 500, "nNsVth": 2.0}, "P"),
    ("email", "Hi Arne, what current does the module deliver when the MPPT holds it at 28 V? Parameters: photocurrent 7.5 A, saturation current 2e-10 A, series R 0.4 ohm, shunt R 250 ohm, nNsVth 1.6 V. Thanks, Lisa",
     "energy_single_diode_current", {"V": 28, "IL": 7.5, "I0": 2e-10, "Rs": 0.4, "Rsh": 250, "nNsVth": 1.6}, "I"),

    # ---- single diode MPP
    ("textbook", "For a module with single-diode parameters IL = 9 A, I0 = 1e-10 A, Rs = 0.3 ohm, Rsh = 400 ohm and nNsVth = 1.9 V, determine the maximum power.",
     "energy_single_diode_mpp", {"IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "Pmp"),
    ("phone", "open circuit voltage? IL 6A I0 1e-9A Rs .5 Rsh 200 nNsVth 1.5V",
     "energy_single_diode_mpp", {"IL": 6, "I0": 1e-9, "Rs": 0.5, "Rsh": 200, "nNsVth": 1.5}, "Voc"),
    ("given_find", "Given: IL = 11 A; I0 = 4e-11 A; Rs = 0.2 ohm; Rsh = 700 ohm; nNsVth = 2.1 V. Find: fill factor.",
     "energy_single_diode_mpp", {"IL": 11, "I0": 4e-11, "Rs": 0.2, "Rsh": 700, "nNsVth": 2.1}, "FF"),
    ("email", "Hi Moa, from the fitted single-diode values (IL 8.8 A, I0 1.5e-10 A, Rs 0.28 ohm, Rsh 350 ohm, nNsVth 1.85 V), what's the current at the maximum power point? Thanks, Tor",
     "energy_single_diode_mpp", {"IL": 8.8, "I0": 1.5e-10, "Rs": 0.28, "Rsh": 350, "nNsVth": 1.85}, "Imp"),

    # ---- single diode voltage
    ("textbook", "A module has single-diode parameters IL = 9 A, I0 = 1e-10 A, Rs = 0.3 ohm, Rsh = 400 ohm and nNsVth = 1.9 V. Find the terminal voltage when it delivers 8 A.",
     "energy_single_diode_voltage", {"I": 8, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),
    ("phone", "V at I=5A? IL 7A, I0 2e-10, Rs .3, Rsh 350, nNsVth 1.7",
     "energy_single_diode_voltage", {"I": 5, "IL": 7, "I0": 2e-10, "Rs": 0.3, "Rsh": 350, "nNsVth": 1.7}, "V"),
    ("given_find", "Given: terminal current 9.5 A; photocurrent 10 A; saturation current 6e-11 A; Rs 0.22 ohm; Rsh 550 ohm; nNsVth 2.05 V. Find: output power.",
     "energy_single_diode_voltage", {"I": 9.5, "IL": 10, "I0": 6e-11, "Rs": 0.22, "Rsh": 550, "nNsVth": 2.05}, "P"),
    ("email", "Hi Ulf, if the string forces 4 A through a shaded module (IL 4.5 A, I0 1e-10 A, Rs 0.3 ohm, Rsh 400 ohm, nNsVth 1.9 V), what voltage sits across it? Best, Kari",
     "energy_single_diode_voltage", {"I": 4, "IL": 4.5, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),

    # ---- SLG fault
    ("textbook", "A bolted single line-to-ground fault occurs on phase a at a bus whose sequence reactances are X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.1 pu. With a prefault voltage of 1.0 pu, find the fault current.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.1}, "Ia"),
    ("phone", "SLG fault X1 .1 X2 .1 X0 .3 pu, Zf j0.05 -> I0 seq current?",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.3, "Xf": 0.05}, "I0"),
    ("given_find", "Given: phase-a-to-ground fault; X1 = 0.15 pu; X2 = 0.17 pu; X0 = 0.05 pu; fault resistance 0.1 pu; Vf = 1.0 pu. Find: |Vb| at the fault.",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.17, "X0": 0.05, "Rf": 0.1, "Vf": 1.0}, "Vb"),
    ("email", "Hi Nico, earth-fault level at the 132 kV bus please: X1 0.08, X2 0.08, X0 0.12 pu, solid fault, 1.05 pu prefault. Just the pu fault current is fine. Thanks, Liv",
     "energy_slg_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.12, "Vf": 1.05}, "Ia"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on day 80 of the year.",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination in rad, spencer, day 172",
     "energy_solar_declination", {"n": 172, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 355 (21 December). Find: solar declination delta (Cooper).",
     "energy_solar_declination", {"n": 355, "method": "cooper"}, "declination_deg"),
    ("email", "Hi Hugo, what's the sun's declination on 10 October (day 283)? Spencer's series please, in degrees. Thanks, Ada",
     "energy_solar_declination", {"n": 283, "method": "spencer"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle at 13:00 local standard time on day 172 at latitude 40 N, longitude 105 W (time zone UTC-7).",
     "energy_solar_position", {"latitude": 40, "longitude": -105, "n": 172, "clock": 13, "utc_offset": -7}, "elevation_deg"),
    ("phone", "sun azimuth @ 15:30 in Madrid 40.4N 3.7W, utc+1 standard time, day 100?",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 100, "clock": 15.5, "utc_offset": 1}, "azimuth_deg"),
    ("given_find", "Given: latitude 51.5 deg N; longitude 0.1 deg W; day 355; clock time 10:45 (UTC+0). Find: solar zenith angle.",
     "energy_solar_position", {"latitude": 51.5, "longitude": -0.1, "n": 355, "clock": 10.75, "utc_offset": 0}, "zenith_deg"),
    ("email", "Hi Kiri, we're at 33.9 S, 151.2 E (Sydney, standard time UTC+10). On day 15 at 9:00 am, how high is the sun above the horizon? Cheers, Matt",
     "energy_solar_position", {"latitude": -33.9, "longitude": 151.2, "n": 15, "clock": 9, "utc_offset": 10}, "elevation_deg"),

    # ---- solar time / hour angle
    ("textbook", "Find the hour angle at 14:30 local standard time on day 172 at longitude 75 degrees W, in the UTC-5 time zone.",
     "energy_solar_time_hour_angle", {"n": 172, "clock": 14.5, "longitude": -75, "utc_offset": -5}, "hour_angle_deg"),
    ("phone", "apparent solar time? 11:20 clock, lon 13.4E, utc+1, day 60",
     "energy_solar_time_hour_angle", {"n": 60, "clock": 11 + 20 / 60, "longitude": 13.4, "utc_offset": 1}, "solar_time_h"),
    ("given_find", "Given: day 310; local standard time 08:15; longitude 77.2 deg E; time zone UTC+5.5. Find: hour angle omega.",
     "energy_solar_time_hour_angle", {"n": 310, "clock": 8.25, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("email", "Hi Tess, our logger in Denver (104.99 W, UTC-7, no DST) stamped a reading at 12:00 on day 45. What solar time does that correspond to? Thanks, Rob",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 12, "longitude": -104.99, "utc_offset": -7}, "solar_time_h"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 100 cells in series operates at 0.7 V per cell with a current of 200 A. Find the electrical power.",
     "energy_stack_electrical_power", {"I": 200, "N": 100, "V_cell": 0.7}, "P"),
    ("phone", "stack voltage? 350 cells @ 0.68V, 280A",
     "energy_stack_electrical_power", {"I": 280, "N": 350, "V_cell": 0.68}, "V_stack"),
    ("given_find", "Given: electrolyser stack of 120 cells; 1.8 V per cell; 900 A. Find: stack power in kW.",
     "energy_stack_electrical_power", {"I": 900, "N": 120, "V_cell": 1.8}, "P_kW"),
    ("email", "Hi Sami, the forklift fuel cell has 96 cells averaging 0.75 V at 150 A. How much electrical power is that? Thanks, Jo",
     "energy_stack_electrical_power", {"I": 150, "N": 96, "V_cell": 0.75}, "P"),

    # ---- sun angles
    ("textbook", "At latitude 40 degrees N, with a solar declination of 23.45 degrees and an hour angle of 30 degrees (afternoon), find the solar elevation angle.",
     "energy_sun_angles", {"latitude": 40, "declination": 23.45, "hour_angle": 30}, "elevation_deg"),
    ("phone", "zenith angle? lat 52N, decl -10, omega -45deg",
     "energy_sun_angles", {"latitude": 52, "declination": -10, "hour_angle": -45}, "zenith_deg"),
    ("given_find", "Given: latitude 35 deg N; declination 12 deg; hour angle -60 deg (morning). Find: solar azimuth (clockwise from north).",
     "energy_sun_angles", {"latitude": 35, "declination": 12, "hour_angle": -60}, "azimuth_deg"),
    ("email", "Hi Ines, at our site (latitude 25 S) with declination -20 deg, where is the sun in azimuth at 2 pm solar time (hour angle +30)? Thanks, Theo",
     "energy_sun_angles", {"latitude": -25, "declination": -20, "hour_angle": 30}, "azimuth_deg"),

    # ---- sunrise sunset
    ("textbook", "Find the length of the day on day 172 at latitude 51.5 degrees N, longitude 0 degrees, time zone UTC+0.",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": 0, "n": 172, "utc_offset": 0}, "day_length_h"),
    ("phone", "sunrise time oslo 59.9N 10.75E utc+1, day 80?",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 80, "utc_offset": 1}, "sunrise_h"),
    ("given_find", "Given: latitude 34.05 deg N; longitude 118.25 deg W; day 355; time zone UTC-8. Find: local clock time of sunset.",
     "energy_sunrise_sunset", {"latitude": 34.05, "longitude": -118.25, "n": 355, "utc_offset": -8}, "sunset_h"),
    ("email", "Hi Beth, for scheduling the drone survey in Nairobi (1.29 S, 36.82 E, UTC+3) on day 200: when is solar noon on the local clock? Cheers, Ken",
     "energy_sunrise_sunset", {"latitude": -1.29, "longitude": 36.82, "n": 200, "utc_offset": 3}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "A generator (reactance 0.2 pu) feeds bus 1, which connects to bus 2 through a line of reactance 0.3 pu. Find the fault current in per unit for a bolted three-phase fault at bus 2 with a prefault voltage of 1.0 pu.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.3", "fault_bus": 2}, "If"),
    ("phone", "3ph fault @ bus 3, net 0-1 .2, 0-2 .25, 1-2 .1, 1-3 .15, 2-3 .2 pu, 100MVA 138kV base -> fault current in A?",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-2 0.25, 1-2 0.1, 1-3 0.15, 2-3 0.2", "fault_bus": 3, "S_base": 100e6, "V_base": 138e3}, "If_A"),
    ("given_find", "Given: branches 0-1 (0.15 pu), 0-3 (0.1 pu), 1-2 (0.2 pu), 2-3 (0.25 pu); fault at bus 2; Vf = 1.05 pu; fault reactance 0.05 pu. Find: Thevenin reactance at the faulted bus.",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-3 0.1, 1-2 0.2, 2-3 0.25", "fault_bus": 2, "Vf": 1.05, "Xf": 0.05}, "X_th"),
    ("email", "Hi Vik, for the three-bus study (source reactances 0-1 0.1 and 0-3 0.2 pu, lines 1-2 0.2, 2-3 0.15 pu): with a bolted three-phase fault at bus 2, what voltage (pu) remains at bus 1? Thanks, Emma",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-3 0.2, 1-2 0.2, 2-3 0.15", "fault_bus": 2}, "V", 0),

    # ---- synchronous generator
    ("textbook", "A three-phase, star-connected, 11 kV cylindrical-rotor synchronous generator has a synchronous reactance of 5 ohm per phase and negligible armature resistance. It delivers 300 A at 0.8 power factor lagging at rated terminal voltage. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 300, "pf": 0.8, "Xs": 5, "Ra": 0, "pf_type": "lagging"}, "E_line"),
    ("phone", "syn gen power angle? 6.6kV Y, 200A, pf 0.9 lead, Xs 8 ohm, Ra .3",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 200, "pf": 0.9, "Xs": 8, "Ra": 0.3, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: VL = 480 V (star); IL = 60 A; pf = 0.85 lagging; Xs = 1.5 ohm/phase; Ra = 0.1 ohm. Find: voltage regulation in percent.",
     "energy_synchronous_generator", {"VL": 480, "IL": 60, "pf": 0.85, "Xs": 1.5, "Ra": 0.1, "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hi Lars, the 13.8 kV unit (Y, Xs 2.2 ohm per phase, Ra small enough to ignore) is running at 1,500 A, unity power factor. What EMF per phase does that need? Cheers, Mona",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 1500, "pf": 1.0, "Xs": 2.2}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Find the synchronous speed of a 6-pole induction motor supplied at 50 Hz.",
     "energy_synchronous_speed", {"f": 50, "poles": 6}, "n_sync_rpm"),
    ("phone", "4 pole 60Hz motor at 1746 rpm -> slip?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1746 * RPM}, "slip"),
    ("given_find", "Given: f = 50 Hz; 8 poles; slip 3.5 %. Find: rotor speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "s": 0.035}, "n_rotor_rpm"),
    ("email", "Hi Pat, the 2-pole 60 Hz pump motor runs at 3,510 rpm on the tach. What frequency are the rotor currents at? Thanks, Gil",
     "energy_synchronous_speed", {"f": 60, "poles": 2, "n_r": 3510 * RPM}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 50 A from a 400 V three-phase supply at a power factor of 0.8 lagging. Find the real power consumed.",
     "energy_three_phase_power", {"VL": 400, "IL": 50, "pf": 0.8, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone", "3ph delta load 415V 32A pf .85 -> kVAr?",
     "energy_three_phase_power", {"VL": 415, "IL": 32, "pf": 0.85, "connection": "delta"}, "Q"),
    ("given_find", "Given: VL = 11 kV; IL = 120 A; pf = 0.9 leading; delta-connected load. Find: current in each phase of the load.",
     "energy_three_phase_power", {"VL": 11e3, "IL": 120, "pf": 0.9, "connection": "delta", "pf_type": "leading"}, "I_phase"),
    ("email", "Hi Dana, the chiller on the 480 V bus (wye connected) pulls 210 A at 0.88 pf lagging. What's the apparent power in kVA so I can check the transformer? Thanks, Sid",
     "energy_three_phase_power", {"VL": 480, "IL": 210, "pf": 0.88, "connection": "star", "pf_type": "lagging"}, "S"),

    # ---- transformer loading
    ("textbook", "A 630 kVA, 20/0.4 kV distribution transformer has vk = 6 %, vkr = 1.2 %, no-load loss 1.5 kW and no-load current 0.3 %. With rated voltage applied, it supplies 400 kW and 150 kvar on the LV side. Find the LV-side voltage under load.",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.012, "P0": 1500, "i0": 0.003, "P": 400e3, "Q": 150e3}, "V_lv_actual"),
    ("phone", "trafo 1MVA 10/0.4kV uk 6% ukr 1% P0 1.7kW i0 .5%, load 750kW 350kvar -> efficiency %?",
     "energy_transformer_loading", {"sn": 1e6, "V_hv": 10e3, "V_lv": 400, "vk": 0.06, "vkr": 0.01, "P0": 1700, "i0": 0.005, "P": 750e3, "Q": 350e3}, "efficiency_pct"),
    ("given_find", "Given: sn = 250 kVA; 11 kV / 415 V; vk = 4 %; vkr = 1.5 %; P0 = 600 W; i0 = 1 %; load 200 kW + 90 kvar. Find: loading in percent of rating.",
     "energy_transformer_loading", {"sn": 250e3, "V_hv": 11e3, "V_lv": 415, "vk": 0.04, "vkr": 0.015, "P0": 600, "i0": 0.01, "P": 200e3, "Q": 90e3}, "loading_pct"),
    ("email", "Hi Aino, the 2.5 MVA 33/0.69 kV unit at the wind farm (vk 7 %, vkr 0.8 %, no-load loss 2.8 kW, no-load current 0.4 %) is exporting... well, feeding 2.1 MW and 0.5 Mvar on the LV side. What's the total real loss in kW? Best, Mikko",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 690, "vk": 0.07, "vkr": 0.008, "P0": 2800, "i0": 0.004, "P": 2.1e6, "Q": 0.5e6}, "P_loss"),

    # ---- transformer max efficiency
    ("textbook", "A 100 kVA transformer has a core loss of 500 W and a full-load copper loss of 2000 W. It supplies a unity power factor load. At what fraction of full load does maximum efficiency occur?",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 500, "P_cu_fl": 2000, "pf": 1.0}, "load_fraction"),
    ("phone", "max eff of 500kVA xfmr, core 1.2kW, Cu fl 4.8kW, pf .8?",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1200, "P_cu_fl": 4800, "pf": 0.8}, "efficiency_max_pct"),
    ("given_find", "Given: rating 25 kVA; iron loss 150 W; full-load copper loss 400 W; unity power factor. Find: full-load efficiency.",
     "energy_transformer_max_efficiency", {"S": 25e3, "P_core": 150, "P_cu_fl": 400, "pf": 1.0}, "efficiency_full_load_pct"),
    ("email", "Hi Rolf, for the 1.6 MVA unit (no-load loss 2.1 kW, load loss 14 kW at rating, load pf around 0.9): at what kVA does it hit peak efficiency? Thanks, Sanne",
     "energy_transformer_max_efficiency", {"S": 1.6e6, "P_core": 2100, "P_cu_fl": 14e3, "pf": 0.9}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 20 kVA, 2400/240 V transformer has, referred to the primary, Req = 2.5 ohm, Xeq = 6 ohm, Rc = 60 kohm and Xm = 8 kohm. Find the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 20e3, "V1": 2400, "V2": 240, "Req": 2.5, "Xeq": 6, "Rc": 60e3, "Xm": 8e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "xfmr 50kVA 11000/415V Req 20 Xeq 45 Rc 150k Xm 30k (prim) at 75% load pf .9 lag -> efficiency?",
     "energy_transformer_performance", {"S": 50e3, "V1": 11e3, "V2": 415, "Req": 20, "Xeq": 45, "Rc": 150e3, "Xm": 30e3, "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: S = 10 kVA; V1/V2 = 1000/100 V; Req = 1.2 ohm, Xeq = 3 ohm, Rc = 20 kohm, Xm = 5 kohm (primary side); half load; pf 0.85 leading. Find: copper loss.",
     "energy_transformer_performance", {"S": 10e3, "V1": 1000, "V2": 100, "Req": 1.2, "Xeq": 3, "Rc": 20e3, "Xm": 5e3, "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "P_cu"),
    ("email", "Hi Ben, for the 100 kVA 6600/400 V unit (primary-referred Req 7 ohm, Xeq 20 ohm, Rc 100 kohm, Xm 15 kohm) at 120 % load and unity pf, what primary voltage do we need to keep 400 V on the secondary? Cheers, Gail",
     "energy_transformer_performance", {"S": 100e3, "V1": 6600, "V2": 400, "Req": 7, "Xeq": 20, "Rc": 100e3, "Xm": 15e3, "load": 1.2, "pf": 1.0}, "V1_required"),

    # ---- transformer tests
    ("textbook", "Open-circuit test on a transformer: 240 V, 1.2 A, 70 W. Short-circuit test: 60 V, 20 A, 300 W. Find the equivalent leakage reactance referred to the short-circuit side.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 1.2, "Poc": 70, "Vsc": 60, "Isc": 20, "Psc": 300}, "Xeq"),
    ("phone", "OC 230V 0.45A 30W, SC 12V 8.7A 85W -> core loss resistance Rc?",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.45, "Poc": 30, "Vsc": 12, "Isc": 8.7, "Psc": 85}, "Rc"),
    ("given_find", "Given: open-circuit test 400 V, 2 A, 150 W; short-circuit test 120 V, 25 A, 900 W. Find: magnetizing reactance Xm.",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2, "Poc": 150, "Vsc": 120, "Isc": 25, "Psc": 900}, "Xm"),
    ("email", "Hi Tanja, lab results from Thursday: no-load 2,300 V, 0.21 A, 50 W; short-circuit 47 V, 6 A, 160 W. What power factor did the short-circuit test run at? Thanks, Pekka",
     "energy_transformer_tests", {"Voc": 2300, "Ioc": 0.21, "Poc": 50, "Vsc": 47, "Isc": 6, "Psc": 160}, "pf_sc"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a constant-power load of 8 MW and 4 Mvar through a line with R = 3 ohm and X = 8 ohm per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 3, "X": 8, "P": 8e6, "Q": 4e6}, "Vr"),
    ("phone", "2 bus lf: Vs 11kV, R .8 X 1.6 ohm, load 2MW + 1Mvar -> voltage drop %?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.8, "X": 1.6, "P": 2e6, "Q": 1e6}, "voltage_drop_pct"),
    ("given_find", "Given: sending end 132 kV (slack); line R = 10 ohm, X = 40 ohm per phase; load 60 MW, -10 Mvar (capacitive). Find: receiving-end voltage angle.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 10, "X": 40, "P": 60e6, "Q": -10e6}, "delta_deg"),
    ("email", "Hi Idris, the 22 kV rural spur (R 4.5 ohm, X 6 ohm per phase) ends at a sawmill taking 3.5 MW and 1.8 Mvar. What line current flows? Thanks, Helga",
     "energy_two_bus_load_flow", {"Vs": 22e3, "R": 4.5, "X": 6, "P": 3.5e6, "Q": 1.8e6}, "I"),

    # ---- Weibull AEP
    ("textbook", "A turbine has the power curve 3 m/s: 0 kW, 5 m/s: 150 kW, 8 m/s: 800 kW, 12 m/s: 2000 kW, 25 m/s: 2000 kW. The site's wind follows a Weibull distribution with k = 2 and c = 7 m/s. Estimate the annual energy production.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2, "c": 7}, "AEP_MWh"),
    ("phone", "capacity factor? weibull k 2.2 c 8.5m/s, curve 3/0 6/400 9/1500 12/3000 25/3000 kW",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 400, 1500, 3000, 3000], "k": 2.2, "c": 8.5}, "capacity_factor"),
    ("given_find", "Given: power curve speeds 4, 7, 10, 13, 25 m/s with outputs 0, 300, 1200, 2300, 2300 kW; Weibull k = 1.8, c = 6.5 m/s. Find: mean turbine output in kW.",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 300, 1200, 2300, 2300], "k": 1.8, "c": 6.5}, "mean_power_kW"),
    ("email", "Hi Maeve, for the Q1 forecast (2,160 hours) at the coastal site: Weibull k = 2.4, c = 9 m/s, turbine curve 3 m/s 0, 5 m/s 200, 8 m/s 900, 11 m/s 2500, 25 m/s 2500 kW. How many MWh should we expect? Thanks, Colm",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 25], "powers": [0, 200, 900, 2500, 2500], "k": 2.4, "c": 9, "hours": 2160}, "AEP_MWh"),

    # ---- Weibull wind
    ("textbook", "The wind at a site follows a Weibull distribution with shape factor k = 2 and scale factor c = 8 m/s. Taking the air density as 1.225 kg/m^3, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 8, "rho": 1.225}, "power_density"),
    ("phone", "weibull k=1.8 c=6.5 m/s rho 1.2 -> mean wind speed?",
     "energy_weibull_wind", {"k": 1.8, "c": 6.5, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 2.5; c = 9.2 m/s; rho = 1.18 kg/m^3. Find: the wind speed carrying the most energy.",
     "energy_weibull_wind", {"k": 2.5, "c": 9.2, "rho": 1.18}, "v_max_energy"),
    ("email", "Hi Pablo, the mast data fit gave k = 2.1 and c = 7.3 m/s (air density 1.22 kg/m3). What is the most probable wind speed? Thanks, Lucia",
     "energy_weibull_wind", {"k": 2.1, "c": 7.3, "rho": 1.22}, "v_most_probable"),

    # ---- wind power
    ("textbook", "Calculate the power in the wind passing through the swept area of a rotor of diameter 90 m at a wind speed of 12 m/s, with an air density of 1.225 kg/m^3.",
     "energy_wind_power", {"rho": 1.225, "D": 90, "v": 12}, "P_wind"),
    ("phone", "wind power density W/m2? 9 m/s, rho 1.2, 50m rotor",
     "energy_wind_power", {"rho": 1.2, "D": 50, "v": 9}, "power_density"),
    ("given_find", "Given: rotor diameter 126 m; wind 11.4 m/s; air density 1.225 kg/m^3; Cp = 0.45. Find: rotor power.",
     "energy_wind_power", {"rho": 1.225, "D": 126, "v": 11.4, "cp": 0.45}, "P"),
    ("email", "Hi Kjell, what's the Betz-limit power for the 3.5 m diameter rooftop turbine in a 20 km/h breeze? Air density 1.23 kg/m3. Cheers, Elsa",
     "energy_wind_power", {"rho": 1.23, "D": 3.5, "v": 20 / 3.6}, "P_betz"),

    # ---- wind shear log
    ("textbook", "A wind speed of 5 m/s is measured at 10 m height over terrain with a roughness length of 0.1 m. Using the logarithmic profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 5, "h1": 10, "h2": 80, "z0": 0.1}, "v2"),
    ("phone", "log law v at 100m? 6.2 m/s @ 30m, z0 0.03m",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 30, "h2": 100, "z0": 0.03}, "v2"),
    ("given_find", "Given: v = 4.5 m/s at 20 m; forest canopy 15 m high (displacement 0.7 of that); roughness length 1.0 m; target height 60 m. Find: wind speed at 60 m.",
     "energy_wind_shear_log", {"v1": 4.5, "h1": 20, "h2": 60, "z0": 1.0, "d": 15}, "v2"),
    ("email", "Hi Noel, the met mast anemometer at 40 m averages 15 mph over open farmland (z0 about 0.05 m). What would that be at our 120 m hub? Thanks, Ruby",
     "energy_wind_shear_log", {"v1": 15 * 0.44704, "h1": 40, "h2": 120, "z0": 0.05}, "v2"),

    # ---- wind shear power law
    ("textbook", "The wind speed at 10 m is 5 m/s. Using the power law with an exponent of 1/7, estimate the wind speed at a hub height of 80 m.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 80, "alpha": 1 / 7}, "v2"),
    ("phone", "power law shear a=.2, 7m/s @ 50m -> hub 120m?",
     "energy_wind_shear_power_law", {"v1": 7, "h1": 50, "h2": 120, "alpha": 0.2}, "v2"),
    ("given_find", "Given: measured 6 m/s at 25 m; shear exponent 0.14; target 100 m. Find: v2.",
     "energy_wind_shear_power_law", {"v1": 6, "h1": 25, "h2": 100, "alpha": 0.14}, "v2"),
    ("email", "Hi Sol, offshore buoy lidar gives 9.5 m/s at 4 m above sea. With alpha = 0.11, what would we see at 150 m? Thanks, Arvid",
     "energy_wind_shear_power_law", {"v1": 9.5, "h1": 4, "h2": 150, "alpha": 0.11}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "A star-connected load is supplied from a 400 V three-phase system and draws 50 A. Find the real power consumed.",
     "missing: power factor"),
    ("textbook", "Hydrogen is stored at 700 bar and 15 degC. Find the mass of hydrogen in the tank.",
     "missing: tank volume"),
    ("textbook", "An ideal actuator disc of 80 m diameter operates with an axial induction factor of 0.6 in a 9 m/s wind of density 1.225 kg/m^3. Find the power coefficient.",
     "impossible: momentum theory needs a < 0.5"),
    ("textbook", "A balanced delta-connected load draws 30 A from a 415 V supply at a power factor of 1.25 lagging. Find the reactive power.",
     "impossible: power factor above 1"),
    ("textbook", "Using the Bird clear-sky model, compute the global horizontal irradiance for a zenith angle of 30 degrees, a Linke turbidity of 3 and sea-level altitude on day 172.",
     "method not offered: Bird clear-sky model"),
    ("textbook", "Methane is stored in a 120 L cylinder at 200 bar and 15 degC. Using a real-gas equation of state, find the mass of gas stored.",
     "different gas: the tank model is for hydrogen only"),
    ("textbook", "A 10 kVAr capacitor bank is to raise the power factor of a 50 kW load from 0.75 to 0.95. Find the required capacitance per phase on a 400 V, 50 Hz star-connected supply.",
     "capability absent: power-factor correction sizing"),
    ("textbook", "A wind turbine with an 80 m rotor turns at 15 rpm in a 10 m/s wind. Find the tip-speed ratio.",
     "capability absent: tip-speed ratio"),
    ("textbook", "The wind speed at 10 m height is 5 m/s. Estimate the wind speed at hub height using the logarithmic profile with a roughness length of 0.1 m.",
     "missing: hub (target) height"),
    ("textbook", "A 5-pole induction motor is supplied at 50 Hz. Find its synchronous speed.",
     "impossible: an odd number of poles"),
    ("textbook", "Using the Gauss-Seidel method, find the voltage at bus 2 of a two-bus system with line impedance 0.02 + j0.06 pu and a load of 0.8 + j0.4 pu, the slack bus at 1.0 pu, after two iterations.",
     "method not offered: Gauss-Seidel iterations (only Newton-Raphson / DC)"),
    ("textbook", "Find the solar declination on day 400 of the year using Cooper's equation.",
     "impossible: day of year above 366"),
    ("textbook", "A lead-acid battery lasts 20 h at 5 A. Using Peukert's law, find its run time at 10 A.",
     "missing: only one test point, Peukert exponent unknown"),
    ("textbook", "A rooftop PV system costs $12,000 and produces 7,500 kWh per year sold at $0.15/kWh. Find the simple payback period.",
     "capability absent: economics / payback"),
    ("textbook", "Compute the total harmonic distortion of a current with a 100 A fundamental, a 20 A fifth harmonic and a 14 A seventh harmonic.",
     "capability absent: harmonic distortion"),

    # ---- phone
    ("phone", "wind power 90m rotor 1.225 kg/m3?",
     "missing: wind speed"),
    ("phone", "sunrise time tmrw in london?",
     "missing: day of year / too vague"),
    ("phone", "betz P? D 40m v 8m/s rho 1.2 cp 0.7",
     "impossible: power coefficient above the Betz limit"),
    ("phone", "LCOE for 2MW turbine capex 3M opex 60k/yr AEP 6000MWh 8% 20yr?",
     "capability absent: levelized cost of energy"),
    ("phone", "co2 compressor work 1->100 bar isothermal 300K kWh/kg?",
     "different gas: compression models are hydrogen only"),
    ("phone", "DMFC methanol fuel cell 40 cells .5V 20A methanol use g/h?",
     "different fuel: the fuel-cell model is hydrogen only"),
    ("phone", "cell temp Ross model k=0.03, 800W/m2 25C?",
     "method not offered: Ross temperature model"),
    ("phone", "soc after 2h at 10A, start 80%?",
     "missing: battery capacity"),
    ("phone", "haurwitz ghi zenith -20deg",
     "impossible: negative zenith angle"),
    ("phone", "battery cycle life at 80% DoD 25C LFP?",
     "capability absent: cycle-life / degradation"),
    ("phone", "weibull k .8 c 7 rho 1.225 power density",
     "impossible: Weibull shape factor outside 1 < k <= 5"),
    ("phone", "dirint dni from ghi 600 z 35 day 172",
     "method not offered: DIRINT (only DISC / Erbs)"),
    ("phone", "fault current?",
     "too vague: no network or fault data"),
    ("phone", "xfmr regulation 50kVA 2400/240 pf .8 lag full load?",
     "missing: equivalent-circuit impedances"),
    ("phone", "RoCoF after losing 500MW, H 4s, 10GW system 50Hz?",
     "capability absent: rate of change of frequency / swing equation"),

    # ---- given_find
    ("given_find", "Given: tilt 30 deg; surface azimuth 180 deg; solar zenith 40 deg. Find: angle of incidence.",
     "missing: solar azimuth"),
    ("given_find", "Given: NOCT 45 degC; ambient 25 degC. Find: cell temperature.",
     "missing: irradiance"),
    ("given_find", "Given: inlet 30 bar, 300 K; outlet 200 bar; two-stage with intercooling to 300 K. Find: total hydrogen compression work per kg.",
     "capability absent: multi-stage intercooled compression"),
    ("given_find", "Given: initial SOC 150 %; capacity 100 Ah; currents 10 A, 20 A in 1 h steps. Find: final SOC.",
     "impossible: initial state of charge above 100 %"),
    ("given_find", "Given: zenith 95 deg; Linke turbidity 3; altitude 0 m; day 172. Find: clear-sky DNI (Ineichen).",
     "impossible: sun below the horizon for Ineichen (zenith < 90)"),
    ("given_find", "Given: GHI 500 W/m^2; DHI 650 W/m^2; DNI 200 W/m^2; tilt 30 deg south; sun zenith 40 deg, azimuth 180 deg; albedo 0.2. Find: POA global (isotropic).",
     "contradictory: diffuse exceeds global"),
    ("given_find", "Given: line length 150 km; 220 kV; 100 MW at pf 0.9 lagging. Find: sending-end voltage (long-line model).",
     "missing: line R, X and B"),
    ("given_find", "Given: PV module Isc 9.5 A, Voc 45 V, Imp 9 A, Vmp 37 V. Find: the five single-diode parameters.",
     "capability absent: single-diode parameter extraction from datasheet"),
    ("given_find", "Given: stack of 100 cells; cell voltage 7 V; current 200 A. Find: stack electrical power.",
     "impossible: cell voltage above the 5 V limit"),
    ("given_find", "Given: air mass model Rozenberg 1966; zenith 80 deg. Find: relative air mass.",
     "method not offered: Rozenberg air-mass model"),
    ("given_find", "Given: hydroelectric plant head 120 m; flow 45 m^3/s; efficiency 90 %. Find: electrical output.",
     "capability absent: hydro power"),
    ("given_find", "Given: 3-phase cable 240 mm^2 Cu, 350 m long, 400 V, 250 A, pf 0.85. Find: voltage drop in percent.",
     "capability absent: cable voltage-drop from conductor size"),
    ("given_find", "Given: X1 = 0.2 pu; X2 = 0.2 pu. Find: single line-to-ground fault current.",
     "missing: zero-sequence reactance"),
    ("given_find", "Given: latitude 78 deg N; longitude 15 deg E; day 172; UTC+1. Find: sunrise time.",
     "impossible: polar day, the sun does not set"),
    ("given_find", "Given: ASHRAE b0 = 0.05. Find: incidence angle modifier.",
     "missing: angle of incidence"),

    # ---- email
    ("email", "Hi Jonas, can you tell me how much hydrogen the new electrolyser will make per day? It's the 1 MW unit we talked about last week. Thanks, Ella",
     "missing: cell count, voltage and current (too vague)"),
    ("email", "Hi Maria, what's the annual energy from turbine 7? The Weibull fit is k = 2, c = 7.5 m/s. I'll send the power curve later. Cheers, Tom",
     "missing: power curve"),
    ("email", "Hi team, the transformer tests came back: open circuit 240 V, 1.2 A, 70 W. Short circuit test still to do. Can you give me Xeq? Cheers, Raj",
     "missing: short-circuit test data"),
    ("email", "Hi Anna, for the biogas CHP: 500 kW electrical at 38 % efficiency - how much methane per hour do we burn? Thanks, Erik",
     "capability absent: gas engine / CHP fuel use"),
    ("email", "Hello Pieter, could you size the heat pump for the school: 120 kW heat load, flow temperature 55 C, outdoor -5 C - what COP do we get? Regards, Lin",
     "capability absent: heat pump COP"),
    ("email", "Hi Omar, two generators, 400 MW at 5 % droop and 600 MW at 4 % droop, 50 Hz. The load jumps and frequency settles 0.2 Hz down after AGC restores it - what's the final sharing? Thanks, Hana",
     "capability absent: secondary control / AGC (model is primary droop only)"),
    ("email", "Hi Felix, the PV array is 10 kWp, NOCT 45 C, gamma -0.4 %/K and the sun is strong today. What's the DC output? Best, Lea",
     "missing: irradiance and ambient temperature"),
    ("email", "Hi Sven, please run the induction motor model for the 400 V 4-pole star motor (R1 0.5, X1 1, R2 0.4, X2 1, Xm 40 ohm) at a slip of 130 %. I want the torque. Thanks, Ada",
     "impossible: slip must be 0 < s <= 1"),
    ("email", "Hi Nora, the 2 m3 tank will be charged with natural gas at 250 bar, 20 C. How many kg fit in? Cheers, Bo",
     "different gas: the tank model is hydrogen only"),
    ("email", "Hi Marco, for the 48 V battery build: we have 3.2 V 100 Ah cells, how many do we need? Thanks, Ida",
     "missing: required pack energy"),
    ("email", "Hi Klaus, can you estimate the sag of the 400 m span with the new ACSR conductor at 75 C? Tension 25 kN. Regards, Jan",
     "capability absent: conductor sag"),
    ("email", "Hi Ruth, can you do the Perez transposition for the 30 deg south array: sun at zenith 40, azimuth 180, GHI 700, DHI 0 W/m2, DNI 740, albedo 0.2, day 150? Cheers, Ian",
     "impossible: Perez needs DHI > 0"),
    ("email", "Hi Petra, the wind at the site is 6 m/s at 10 m and the air is 1.2 kg/m3. What will the turbine produce? Cheers, Olaf",
     "too vague: no turbine size, power curve or hub height"),
    ("email", "Hi Kim, use the Martin-Ruiz IAM with a_r = 0.16 to get the incidence modifier at 60 degrees, please. Thanks, Dan",
     "method not offered: Martin-Ruiz IAM"),
    ("email", "Hello Lukas, the 11 kV line is 12 km long with R 0.3 ohm/km and X 0.35 ohm/km and feeds 3 MW. What's the sending voltage? Thanks, Mia",
     "missing: load power factor"),
]
