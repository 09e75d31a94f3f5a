"""Blind reader question set 27: energy-systems capabilities.

Written from the capability records only (model.json). Registers:
  textbook   -- a worked-problem statement as in a course book or exam.
  phone      -- typed fast on a phone: clipped, abbreviations, symbols.
  given_find -- "Given: ...; ... Find: ..." style.
  email      -- a message to a colleague, with greeting/context/sign-off.
Inputs are stored in each input's own unit (the kind's SI unit: K for
temperatures, Pa, W, VA, var, J, C, s, m, rad/s), angles in degrees where
the meaning says degrees, percentages as fractions, list inputs as lists
or as the row text the meaning describes.
"""
import math

K0 = 273.15
AH = 3600.0       # coulombs per ampere-hour
KWH = 3.6e6       # joules per kWh
RPM = 2 * math.pi / 60
FT = 0.3048

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "An ideal actuator disc of diameter 90 m operates with an axial induction factor of 0.3 in a free stream of 9 m/s. Taking the air density as 1.225 kg/m^3, determine the power coefficient of the disc.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.225, "D": 90, "v": 9}, "Cp"),
    ("phone", "actuator disc a=.25 D=60m U=11m/s rho1.2 -> thrust on rotor?",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.2, "D": 60, "v": 11}, "T"),
    ("given_find", "Given: momentum theory rotor, induction factor a = 1/3, air 1.23 kg/m3, rotor diameter 120 m, free-stream speed 8.5 m/s. Find: the far-wake wind speed.",
     "energy_actuator_disc", {"a": 1 / 3, "rho": 1.23, "D": 120, "v": 8.5}, "v_wake"),
    ("email", "Hi Priya, for the small-rotor study I'm modelling a 45 m disc at an induction factor of 0.2 in a 7 m/s wind, air density 1.18 kg/m3 (it's a warm inland site). What power does the disc actually pull out of the flow, in kW? Thanks, Tom",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.18, "D": 45, "v": 7}, "P"),

    # ---- air mass
    ("textbook", "Using the Kasten-Young (1989) formula, calculate the relative optical air mass when the solar zenith angle is 60 degrees.",
     "energy_air_mass", {"zenith": 60}, "AM_relative"),
    ("phone", "absolute air mass sun at z=75deg, site pressure 850 hPa?",
     "energy_air_mass", {"zenith": 75, "pressure": 85000}, "AM_absolute"),
    ("given_find", "Given: solar zenith angle 48.2 deg; air-mass model: simple 1/cos(z). Find: relative air mass.",
     "energy_air_mass", {"zenith": 48.2, "model": "simple"}, "AM_relative"),
    ("email", "Morning Lars, could you give me the pressure-corrected air mass for our upland station? Apparent zenith was 70 degrees at the time of the measurement, the barometer read 0.9 bar, and please use Young 1994 rather than the usual formula. Cheers, Ines",
     "energy_air_mass", {"zenith": 70, "model": "young1994", "pressure": 90000}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A collector tilted 30 degrees from the horizontal faces due south (azimuth 180 degrees). When the sun is at a zenith angle of 40 degrees and an azimuth of 160 degrees, what is the angle of incidence of the beam radiation on the collector?",
     "energy_angle_of_incidence", {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 160}, "aoi_deg"),
    ("phone", "aoi? panel tilt 20 facing SE (az 135), sun zen 55 az 110",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 135, "zenith": 55, "azimuth": 110}, "aoi_deg"),
    ("given_find", "Given: surface tilt 45 deg, surface azimuth 200 deg (clockwise from N), sun zenith 35 deg, sun azimuth 220 deg. Find: cos(theta), the cosine of the incidence angle.",
     "energy_angle_of_incidence", {"tilt": 45, "surface_azimuth": 200, "zenith": 35, "azimuth": 220}, "cos_aoi"),
    ("email", "Hey Dan, the west roof (15 deg pitch, azimuth 270) is the one the client is worried about. Late afternoon the sun sits at about 62 deg zenith and 250 deg azimuth. What's the incidence angle on that roof plane then? Ta, Meg",
     "energy_angle_of_incidence", {"tilt": 15, "surface_azimuth": 270, "zenith": 62, "azimuth": 250}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 48 V, 10 kWh battery is to be assembled from LiFePO4 cells rated 3.2 V and 100 Ah. How many cells are needed in total?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_cells"),
    ("phone", "400V 75kWh pack from 3.6V 5Ah cylindrical cells, how many in series?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 75 * KWH, "V_cell": 3.6, "Q_cell": 5 * AH}, "N_series"),
    ("given_find", "Given: target pack 24 V nominal, 2.4 kWh; cell 3.7 V, 50 Ah. Find: number of parallel strings.",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 2.4 * KWH, "V_cell": 3.7, "Q_cell": 50 * AH}, "N_parallel"),
    ("email", "Hi Omar, for the forklift retrofit we need at least 96 V and 15 kWh, built from 3.2 V / 280 Ah prismatic cells. Once you round up the cell counts, what energy does the pack actually end up with in kWh? Best, Julia",
     "energy_battery_pack_sizing", {"V_target": 96, "E_target": 15 * KWH, "V_cell": 3.2, "Q_cell": 280 * AH}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is represented by a one-RC equivalent circuit with an open-circuit voltage of 3.7 V, R0 = 20 milliohm, R1 = 15 milliohm and C1 = 2000 F. The cell, initially at rest, is discharged at a constant 10 A. Find the terminal voltage after 60 s.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.020, "R1": 0.015, "C1": 2000, "I": 10, "t": 60}, "V_terminal"),
    ("phone", "1RC cell: ocv 4.1V r0 12mohm r1 8mohm c1 3kF, 25A pulse for 30s. voltage across RC branch?",
     "energy_battery_rc_discharge", {"OCV": 4.1, "R0": 0.012, "R1": 0.008, "C1": 3000, "I": 25, "t": 30}, "V_rc"),
    ("given_find", "Given: OCV 3.65 V, R0 25 mOhm, R1 20 mOhm, C1 1500 F, discharge current 5 A held for 2 min. Find: tau, the RC time constant.",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.025, "R1": 0.020, "C1": 1500, "I": 5, "t": 120}, "tau"),
    ("email", "Hi Karin, quick sanity check for the LFP cell model: OCV 3.3 V flat, ohmic resistance 5 mOhm, polarisation branch 3 mOhm in parallel with 10 kF. If we pull 50 A for 10 seconds from rest, how many Wh does the load receive? Thanks, Ben",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.005, "R1": 0.003, "C1": 10000, "I": 50, "t": 10}, "E_Wh"),

    # ---- Faiman module temperature
    ("textbook", "Using the Faiman model with its default heat-loss coefficients, estimate the module temperature in degrees Celsius for a plane-of-array irradiance of 900 W/m^2, an ambient temperature of 28 degC and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": 28 + K0, "wind": 3}, "T_cell_C"),
    ("phone", "faiman module temp in K, 1000W/m2 35C still air (0 m/s), u0=30 u1=5",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": 35 + K0, "wind": 0, "u0": 30, "u1": 5}, "T_cell"),
    ("given_find", "Given: POA irradiance 650 W/m2; air temperature 12 C; wind at module height 4.5 m/s; Faiman model. Find: module temperature in degC.",
     "energy_cell_temperature_faiman", {"poa": 650, "T_air": 12 + K0, "wind": 4.5}, "T_cell_C"),
    ("email", "Hello Rui, with the fitted Faiman coefficients from the test rig (U0 = 26.9 W/m2K, U1 = 6.2 W s/m3K), what module temperature in Celsius do we expect at 780 W/m2 in-plane, 22 degC ambient and 2 m/s wind? Regards, Anke",
     "energy_cell_temperature_faiman", {"poa": 780, "T_air": 22 + K0, "wind": 2, "u0": 26.9, "u1": 6.2}, "T_cell_C"),

    # ---- NOCT cell temperature
    ("textbook", "A PV module has a nominal operating cell temperature of 45 degC. Estimate its cell temperature when the irradiance on the module is 800 W/m^2 and the ambient temperature is 25 degC.",
     "energy_cell_temperature_noct", {"poa": 800, "T_air": 25 + K0, "noct": 45 + K0}, "T_cell_C"),
    ("phone", "noct 47C, G=950 w/m2, amb 32C -> cell temp in kelvin?",
     "energy_cell_temperature_noct", {"poa": 950, "T_air": 32 + K0, "noct": 47 + K0}, "T_cell"),
    ("given_find", "Given: G_poa = 600 W/m^2, T_amb = 10 degC, NOCT = 44 degC. Find: T_c in degC.",
     "energy_cell_temperature_noct", {"poa": 600, "T_air": 10 + K0, "noct": 44 + K0}, "T_cell_C"),
    ("email", "Hi Noor, the datasheet gives NOCT 46 degC for the new panels. At 1 kW/m2 on the array and a 38 C afternoon, roughly how hot do the cells run (deg C)? Need it for the cable derating note. Cheers, Pete",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 38 + K0, "noct": 46 + K0}, "T_cell_C"),

    # ---- SAPM cell temperature
    ("textbook", "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, find the cell temperature in degC at 1000 W/m^2 plane-of-array irradiance, 10 degC ambient and calm conditions (0 m/s wind at 10 m).",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 10 + K0, "wind": 0, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back of module temp? 850W/m2 30C wind 2m/s, glass-glass close roof mount",
     "energy_cell_temperature_sapm", {"poa": 850, "T_air": 30 + K0, "wind": 2, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: open-rack glass/polymer module; POA 700 W/m2; ambient 18 degC; 10 m wind speed 3 m/s. Find: SAPM cell temperature (degC).",
     "energy_cell_temperature_sapm", {"poa": 700, "T_air": 18 + K0, "wind": 3, "mount": "open_rack_glass_polymer"}, "T_cell_C"),
    ("email", "Hi Sven, the BIPV facade panels are glass/polymer with an insulated back. At 900 W/m2 on the plane, 27 degC air and 1.5 m/s wind (10 m mast), what cell temperature does SAPM give, in kelvin please? Thanks, Ola",
     "energy_cell_temperature_sapm", {"poa": 900, "T_air": 27 + K0, "wind": 1.5, "mount": "insulated_back_glass_polymer"}, "T_cell"),

    # ---- Haurwitz clear sky
    ("textbook", "Using the Haurwitz clear-sky model, determine the global horizontal irradiance when the apparent solar zenith angle is 30 degrees.",
     "energy_clear_sky_haurwitz", {"zenith": 30}, "ghi"),
    ("phone", "haurwitz clear sky ghi, sun 50 deg from vertical",
     "energy_clear_sky_haurwitz", {"zenith": 50}, "ghi"),
    ("given_find", "Given: cloudless sky, apparent solar zenith 65 degrees. Find: clear-sky GHI by Haurwitz.",
     "energy_clear_sky_haurwitz", {"zenith": 65}, "ghi"),
    ("email", "Hi Ada, just need a ballpark clear-sky global horizontal for the noon reading at the tropical site, zenith angle there was 12 degrees. The Haurwitz number is fine. Thanks! Femi",
     "energy_clear_sky_haurwitz", {"zenith": 12}, "ghi"),

    # ---- Ineichen clear sky
    ("textbook", "Using the Ineichen-Perez clear-sky model, compute the global horizontal irradiance at a site 500 m above sea level on day 172 of the year, for an apparent solar zenith angle of 30 degrees and a Linke turbidity of 3.",
     "energy_clear_sky_ineichen", {"zenith": 30, "linke_turbidity": 3, "altitude": 500, "n": 172}, "ghi"),
    ("phone", "ineichen dni? z=40 TL=4 alt 1.6km doy 200",
     "energy_clear_sky_ineichen", {"zenith": 40, "linke_turbidity": 4, "altitude": 1600, "n": 200}, "dni"),
    ("given_find", "Given: zenith 55 deg; Linke turbidity 2.5; sea-level site; day of year 15. Find: clear-sky diffuse horizontal irradiance (Ineichen).",
     "energy_clear_sky_ineichen", {"zenith": 55, "linke_turbidity": 2.5, "altitude": 0, "n": 15}, "dhi"),
    ("email", "Dear Paolo, for the 21 March check (day 80) at the hill station, elevation 2300 ft, could you run Ineichen with TL = 3.5 at a zenith of 35 degrees and send me the clear-sky GHI? Kind regards, Marta",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3.5, "altitude": 2300 * FT, "n": 80}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 50 Ah battery starts at 90 % state of charge. It then sees three one-hour steps of current: 10 A discharge, 20 A discharge and 5 A charge. Using coulomb counting, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": 50 * AH, "currents": [10, 20, -5], "dt": 3600}, "SOC"),
    ("phone", "soc start 80%, 100Ah batt, I = 30,30,-20,10 A (each 30min, +=discharge) -> min soc?",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 100 * AH, "currents": [30, 30, -20, 10], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.5; capacity 2500 mAh; currents 1 A, -0.5 A, 0.8 A (positive = discharge) in 15-minute steps. Find: final SOC.",
     "energy_coulomb_counting", {"SOC0": 0.5, "Q": 2.5 * AH, "currents": [1, -0.5, 0.8], "dt": 900}, "SOC"),
    ("email", "Hi Greta, the 200 Ah bank started full this morning and the logger shows hourly average discharge currents of 40, 60, 50 and 20 A. How many amp-hours went out in total? Trying to reconcile with the inverter log. Best, Hugo",
     "energy_coulomb_counting", {"SOC0": 1.0, "Q": 200 * AH, "currents": [40, 60, 50, 20], "dt": 3600}, "charge_out_Ah"),

    # ---- critical clearing
    ("textbook", "A generator delivers 1.0 pu mechanical power to an infinite bus. The transfer limit is 2.0 pu before the fault, zero during a three-phase fault at the generator terminals, and 2.0 pu after clearing. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.0, "Pmax_fault": 0.0, "Pmax_post": 2.0}, "delta_cr_deg"),
    ("phone", "CCT? Pm .8pu, Pmax pre 1.8, during fault 0, post 1.5, H=4s 60Hz",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0.0, "Pmax_post": 1.5, "H": 4, "f": 60}, "t_cr"),
    ("given_find", "Given: Pm = 0.9 pu; Pmax before fault 2.2 pu; Pmax during fault 0.5 pu; Pmax after fault 1.6 pu. Find: the maximum rotor angle the machine can swing to before losing synchronism.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.2, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_max_deg"),
    ("email", "Hi Chen, for the stability appendix: Pm 1.1 pu, pre-fault Pmax 2.5 pu, bolted terminal fault (Pmax 0), post-fault Pmax 2.0 pu, H = 5 s on a 50 Hz system. Before the clearing numbers, what's the initial rotor angle delta0 in degrees? Thanks, Rob",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.0, "Pmax_post": 2.0, "H": 5, "f": 50}, "delta0_deg"),

    # ---- DC power flow
    ("textbook", "A three-bus network has lines 1-2, 1-3 and 2-3 with reactances 0.1, 0.2 and 0.25 pu. Bus 1 is the slack; the net injections are 0.5 pu at bus 2 and -1.2 pu at bus 3. Using a DC power flow, find the slack-bus injection.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": [0.5, -1.2]}, "P_slack"),
    ("phone", "dc pf: 1-2 x=.05, 2-3 x=.1, 1-3 x=.08; P2=-0.6 P3=-0.9 pu, slack gen?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": [-0.6, -0.9]}, "P_slack"),
    ("given_find", "Given: DC load flow, bus 1 slack; lines 1-2 (x = 0.2 pu), 2-3 (0.2 pu), 3-4 (0.1 pu), 1-4 (0.25 pu); injections P2 = 0.4, P3 = -1.0, P4 = -0.5 pu. Find: flow on line 1-2 in pu.",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.2, 3-4 0.1, 1-4 0.25", "P": [0.4, -1.0, -0.5]}, "flows", 0),
    ("email", "Hi Aisha, radial test case: line 1-2 at x = 0.1 pu and line 2-3 at x = 0.2 pu, nothing injected at bus 2 and a 1.0 pu load at bus 3, bus 1 as slack. With the DC approximation, what angle does bus 3 sit at (degrees)? Cheers, Leo",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.2", "P": [0, -1.0]}, "theta_deg", 2),

    # ---- De Soto parameters
    ("textbook", "A module's single-diode reference parameters are IL_ref = 9 A, I0_ref = 1e-10 A, Rs = 0.3 ohm, Rsh_ref = 400 ohm and a_ref = 1.9 V, with alpha_sc = 0.004 A/K. Using the De Soto model, find the diode saturation current at 800 W/m^2 effective irradiance and 45 degC cell temperature.",
     "energy_desoto_parameters", {"G": 800, "T_cell": 45 + K0, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "I0"),
    ("phone", "desoto photocurrent at 600W/m2 & 55C? alpha_sc .0035 A/K, a_ref 1.75V, IL_ref 8.6A, I0_ref 2e-10A, Rsh_ref 350, Rs .35",
     "energy_desoto_parameters", {"G": 600, "T_cell": 55 + K0, "alpha_sc": 0.0035, "a_ref": 1.75, "IL_ref": 8.6, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "IL"),
    ("given_find", "Given: G = 950 W/m2, Tc = 60 C, alpha_sc = 0.005 A/K, a_ref = 1.6 V, IL_ref = 10.2 A, I0_ref = 5e-11 A, Rsh_ref = 500 ohm, Rs = 0.25 ohm. Find: shunt resistance at these conditions (De Soto).",
     "energy_desoto_parameters", {"G": 950, "T_cell": 60 + K0, "alpha_sc": 0.005, "a_ref": 1.6, "IL_ref": 10.2, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.25}, "Rsh"),
    ("email", "Hi Tariq, translating the CEC parameters to the low-light case: 400 W/m2, cells at 35 degC; reference values a_ref 1.85 V, IL_ref 9.4 A, I0_ref 1.2e-10 A, Rsh_ref 420 ohm, Rs 0.31 ohm, alpha_sc 0.0042 A/K. What modified ideality factor nNsVth comes out? Thanks, Elena",
     "energy_desoto_parameters", {"G": 400, "T_cell": 35 + K0, "alpha_sc": 0.0042, "a_ref": 1.85, "IL_ref": 9.4, "I0_ref": 1.2e-10, "Rsh_ref": 420, "Rs": 0.31}, "nNsVth"),

    # ---- DISC
    ("textbook", "Using the DISC model, estimate the direct normal irradiance from a measured global horizontal irradiance of 600 W/m^2 at a solar zenith angle of 35 degrees on day 172.",
     "energy_disc_dni", {"ghi": 600, "zenith": 35, "n": 172}, "dni"),
    ("phone", "disc dni from ghi 450 w/m2, z 60, doy 300, site 95kPa",
     "energy_disc_dni", {"ghi": 450, "zenith": 60, "n": 300, "pressure": 95000}, "dni"),
    ("given_find", "Given: GHI 820 W/m2; zenith 25 deg; day 190. Find: clearness index kt (DISC).",
     "energy_disc_dni", {"ghi": 820, "zenith": 25, "n": 190}, "kt"),
    ("email", "Hi Mo, in the DISC run for 10 February (GHI 300 W/m2, zenith 70 deg, standard pressure), which air mass does the model use internally? Just want to check it against my spreadsheet. Thanks, Jo",
     "energy_disc_dni", {"ghi": 300, "zenith": 70, "n": 41}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "A bolted double line-to-ground fault occurs at a bus where the Thevenin sequence reactances are X1 = 0.25 pu, X2 = 0.25 pu and X0 = 0.35 pu. With a prefault voltage of 1.0 pu, find the magnitude of the phase b fault current.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.35}, "Ib"),
    ("phone", "LLG fault X1=.2 X2=.18 X0=.06 pu, earth current?",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.06}, "In"),
    ("given_find", "Given: double line-to-ground fault through a fault reactance of 0.05 pu; X1 = 0.15 pu, X2 = 0.15 pu, X0 = 0.4 pu. Find: positive-sequence current |I1|.",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.4, "Xf": 0.05}, "I1"),
    ("email", "Hi Sara, for the 2LG case at the 33 kV board: X1 = 0.12, X2 = 0.14, X0 = 0.10 pu, and take the prefault voltage as 1.05 pu. What is the phase-b fault current in pu? Thanks, Ivan",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.10, "Vf": 1.05}, "Ib"),

    # ---- droop sharing
    ("textbook", "Two generators rated 500 MW and 300 MW operate in parallel on a 50 Hz system with governor droops of 5 % and 4 % respectively. The load increases by 100 MW. Find the steady-state frequency deviation.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [500, 300], "dP": 100, "f0": 50}, "df"),
    ("phone", "3 units 200/300/500MW all 5% droop, +150MW load on 60Hz grid -> new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 150, "f0": 60}, "f"),
    ("given_find", "Given: generators 400 MW (droop 0.04) and 600 MW (droop 0.05); load step +80 MW; f0 = 50 Hz; load damping D = 20 MW/Hz. Find: the load relief provided by damping.",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [400, 600], "dP": 80, "f0": 50, "D": 20}, "dP_load_damping"),
    ("email", "Hi Kenji, if the smelter trips and we lose 60 MW of load, how much does the 750 MW unit back off? The other unit is 250 MW; both have 5% droop, 60 Hz system, primary response only. Regards, Anna",
     "energy_droop_sharing", {"R": [0.05, 0.05], "ratings": [250, 750], "dP": -60, "f0": 60}, "dP_gen", 1),

    # ---- economic dispatch
    ("textbook", "Three units have cost functions F = a + bP + cP^2 with (a, b, c, Pmin, Pmax) = (500, 5.3, 0.004, 200, 450), (400, 5.5, 0.006, 150, 350) and (200, 5.8, 0.009, 100, 225), costs in $/h and P in MW. Find the total cost of the economic dispatch for a demand of 800 MW.",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225", "demand": 800}, "cost"),
    ("phone", "ED lambda? F1=300+6P+0.005P^2 (100-400MW), F2=250+5.8P+0.008P^2 (80-300MW), load 500MW",
     "energy_economic_dispatch", {"costs": "300 6 0.005 100 400; 250 5.8 0.008 80 300", "demand": 500}, "lambda_"),
    ("given_find", "Given: unit A: a = 200 $/h, b = 7 $/MWh, c = 0.008 $/MW^2h, 50-300 MW; unit B: 180, 6.3, 0.009, 40-250 MW; unit C: 140, 6.8, 0.007, 30-280 MW; demand 550 MW. Find: output of unit A.",
     "energy_economic_dispatch", {"costs": "200 7 0.008 50 300; 180 6.3 0.009 40 250; 140 6.8 0.007 30 280", "demand": 550}, "P", 0),
    ("email", "Hi Marco, tomorrow's peak is 700 MW split over two units: unit 1 costs 400 + 7.2P + 0.0035P^2 $/h (100 to 500 MW), unit 2 costs 350 + 7.5P + 0.0045P^2 $/h (100 to 400 MW). What's the hourly cost at the optimum? Thanks, Liz",
     "energy_economic_dispatch", {"costs": "400 7.2 0.0035 100 500; 350 7.5 0.0045 100 400", "demand": 700}, "cost"),

    # ---- electrolyser
    ("textbook", "An electrolyser stack of 100 cells in series runs at 1000 A with a cell voltage of 1.9 V. Assuming 100 % Faradaic efficiency, find the electrical energy consumed per kilogram of hydrogen produced.",
     "energy_electrolyser", {"I": 1000, "N": 100, "V_cell": 1.9}, "specific_energy_kWh_per_kg"),
    ("phone", "pem stack 120 cells 1.8V @1500A, faradaic 98% -> kg H2/h?",
     "energy_electrolyser", {"I": 1500, "N": 120, "V_cell": 1.8, "faradaic": 0.98}, "H2_kg_h"),
    ("given_find", "Given: water electrolyser, 50 cells, stack current 500 A, 2.0 V per cell. Find: HHV efficiency.",
     "energy_electrolyser", {"I": 500, "N": 50, "V_cell": 2.0}, "efficiency_HHV"),
    ("email", "Hi Jonas, the water treatment guys want to know feed demand: 200-cell alkaline stack at 2.1 V/cell and 2 kA. How much water does it consume, in kg/s? Cheers, Freya",
     "energy_electrolyser", {"I": 2000, "N": 200, "V_cell": 2.1}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Calculate the equation of time, in minutes, for day number 45 of the year.",
     "energy_equation_of_time", {"n": 45}, "eot_min"),
    ("phone", "eot in seconds day 300, pvcdrom formula",
     "energy_equation_of_time", {"n": 300, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: date 3 November (day 307 of a non-leap year). Find: equation of time in minutes.",
     "energy_equation_of_time", {"n": 307}, "eot_min"),
    ("email", "Hi Dora, for the sundial plaque we need the equation of time on day 200, Spencer's series please, in minutes. Thanks a lot, Nils",
     "energy_equation_of_time", {"n": 200, "method": "spencer"}, "eot_min"),

    # ---- Erbs
    ("textbook", "Using the Erbs correlation, estimate the diffuse horizontal irradiance when the global horizontal irradiance is 600 W/m^2 at a solar zenith angle of 35 degrees on day 172.",
     "energy_erbs_decomposition", {"ghi": 600, "zenith": 35, "n": 172}, "dhi"),
    ("phone", "erbs diffuse fraction? ghi 350 z 58 doy 20",
     "energy_erbs_decomposition", {"ghi": 350, "zenith": 58, "n": 20}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 820 W/m^2, solar zenith 28 deg, n = 150. Find: DNI via Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": 820, "zenith": 28, "n": 150}, "dni"),
    ("email", "Hi Wen, the December 6 record (day 340) shows 200 W/m2 global horizontal at a zenith of 75 degrees. What clearness index does Erbs compute for that hour? Best, Olu",
     "energy_erbs_decomposition", {"ghi": 200, "zenith": 75, "n": 340}, "kt"),

    # ---- extraterrestrial irradiance
    ("textbook", "Determine the extraterrestrial normal irradiance on 1 January (n = 1).",
     "energy_extraterrestrial_irradiance", {"n": 1}, "G_on"),
    ("phone", "G0n on jul 4 (doy 185), asce formula, Gsc 1367",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "asce", "solar_constant": 1367}, "G_on"),
    ("given_find", "Given: day of year 100. Find: the Earth-Sun distance factor (R0/R)^2.",
     "energy_extraterrestrial_irradiance", {"n": 100}, "distance_factor"),
    ("email", "Hi Bea, using the newer solar constant of 1361 W/m2, what's the top-of-atmosphere normal irradiance on day 355? Thanks, Raj",
     "energy_extraterrestrial_irradiance", {"n": 355, "solar_constant": 1361}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A hydrogen PEM fuel-cell stack of 100 cells operates at 200 A with an average cell voltage of 0.7 V. Find the rate of hydrogen consumption in kg/s.",
     "energy_fuel_cell_stack", {"I": 200, "N": 100, "V_cell": 0.7}, "H2_kg_s"),
    ("phone", "fc stack 60 cells 0.68V 150A, fuel util 90% -> H2 feed rate?",
     "energy_fuel_cell_stack", {"I": 150, "N": 60, "V_cell": 0.68, "utilization": 0.9}, "H2_fed_kg_s"),
    ("given_find", "Given: H2/O2 fuel cell stack, N = 80 cells, I = 300 A, Vcell = 0.65 V. Find: efficiency based on LHV.",
     "energy_fuel_cell_stack", {"I": 300, "N": 80, "V_cell": 0.65}, "efficiency_LHV"),
    ("email", "Hello Ravi, our bus stack is 400 cells averaging 0.72 V at 250 A. How many grams of hydrogen per hour does it burn through? Regards, Mia",
     "energy_fuel_cell_stack", {"I": 250, "N": 400, "V_cell": 0.72}, "H2_g_h"),

    # ---- geometric mean distance
    ("textbook", "A transposed three-phase line has phase spacings of 4 m (a-b), 4 m (b-c) and 8 m (c-a). Find the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 4, "D_bc": 4, "D_ca": 8}, "GMD"),
    ("phone", "gmd flat config 3.5m spacing (ab 3.5, bc 3.5, ca 7)",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 3.5, "D_ca": 7}, "GMD"),
    ("given_find", "Given: Dab = 5 m, Dbc = 6 m, Dca = 7 m. Find: GMD as a fraction of the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 5, "D_bc": 6, "D_ca": 7}, "ratio_to_mean"),
    ("email", "Hi Gus, the old 69 kV line drawings show a flat horizontal layout, 20 ft between adjacent phases and 40 ft outer to outer. What's the GMD in metres? Cheers, Hal",
     "energy_geometric_mean_distance", {"D_ab": 20 * FT, "D_bc": 20 * FT, "D_ca": 40 * FT}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind site the air pressure measured at ground level (0 m) is 101.3 kPa and the temperature measured at 2 m is 15 degC. Estimate the air density at a hub height of 100 m.",
     "energy_hub_air_density", {"p": 101300, "h_p": 0, "T": 15 + K0, "h_T": 2, "hub": 100}, "rho"),
    ("phone", "rho @hub 120m? p=98.5kPa at 2m, T=8C at 10m",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": 8 + K0, "h_T": 10, "hub": 120}, "rho"),
    ("given_find", "Given: pressure 1005 hPa at 0 m; temperature 20 degC at 2 m; hub height 80 m; ideal-gas density model. Find: pressure at hub height.",
     "energy_hub_air_density", {"p": 100500, "h_p": 0, "T": 20 + K0, "h_T": 2, "hub": 80, "model": "ideal_gas"}, "p_hub"),
    ("email", "Hi Astrid, the winter campaign logger (pressure and temperature both at 3 m) shows 950 mbar and -5 degC. What temperature should I assume at the 95 m hub? Thanks, Erik",
     "energy_hub_air_density", {"p": 95000, "h_p": 3, "T": -5 + K0, "h_T": 3, "hub": 95}, "T_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 30 bar and 300 K is compressed reversibly and adiabatically in a single stage to 100 bar. Find the compression work per kilogram.",
     "energy_hydrogen_isentropic_compression", {"p1": 30e5, "T1": 300, "p2": 100e5}, "w"),
    ("phone", "h2 adiabatic comp 20->60 bar from 25C, outlet T?",
     "energy_hydrogen_isentropic_compression", {"p1": 20e5, "T1": 25 + K0, "p2": 60e5}, "T2"),
    ("given_find", "Given: H2 inlet 1 MPa, 290 K; outlet 3 MPa; isentropic single stage. Find: specific work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 1e6, "T1": 290, "p2": 3e6}, "w_kWh_per_kg"),
    ("email", "Hi Nadia, the booster takes hydrogen at 5 bar(a) and 15 degC and pushes it to 20 bar(a) in one stage, no intercooling. What's the ideal adiabatic work per kg? Thanks, Colm",
     "energy_hydrogen_isentropic_compression", {"p1": 5e5, "T1": 15 + K0, "p2": 20e5}, "w"),

    # ---- hydrogen isothermal compression
    ("textbook", "Find the minimum (reversible isothermal) work per kilogram to compress hydrogen from 20 bar to 700 bar at 300 K.",
     "energy_hydrogen_isothermal_compression", {"p1": 20e5, "p2": 700e5, "T": 300}, "w"),
    ("phone", "min work kWh/kg h2 1bar->350bar at 25C?",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 350e5, "T": 25 + K0}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen, isothermal at 288 K, 30 bar to 900 bar. Find: ratio of real-gas to ideal-gas work.",
     "energy_hydrogen_isothermal_compression", {"p1": 30e5, "p2": 900e5, "T": 288}, "real_over_ideal"),
    ("email", "Hi Tomasz, for the comparison table I need the ideal-gas isothermal work (R T ln(p2/p1)/M) for hydrogen going from 10 bar to 500 bar at 40 degC. Thanks, Ruth",
     "energy_hydrogen_isothermal_compression", {"p1": 10e5, "p2": 500e5, "T": 40 + K0}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A 125 L tank holds hydrogen at 700 bar and 15 degC. Using real-gas properties, find the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.125, "p": 700e5, "T": 15 + K0}, "mass"),
    ("phone", "compressibility Z of h2 at 350bar 20C? tank 50L",
     "energy_hydrogen_tank", {"V": 0.050, "p": 350e5, "T": 20 + K0}, "Z"),
    ("given_find", "Given: internal volume 1 m^3; H2 at 200 bar absolute, 300 K. Find: stored energy on LHV basis (kWh).",
     "energy_hydrogen_tank", {"V": 1.0, "p": 200e5, "T": 300}, "energy_LHV_kWh"),
    ("email", "Hi Ewa, the trailer tube is 300 litres water volume, filled to 500 bar and sitting at 35 C in the yard. What's the actual hydrogen density in it (kg/m3)? Thanks, Kai",
     "energy_hydrogen_tank", {"V": 0.300, "p": 500e5, "T": 35 + K0}, "rho"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with its default coefficient, find the IAM at an angle of incidence of 60 degrees.",
     "energy_iam_ashrae", {"aoi": 60}, "iam"),
    ("phone", "ashrae iam @50deg, b0 .04",
     "energy_iam_ashrae", {"aoi": 50, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence 70 deg; ASHRAE b0 = 0.05. Find: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.05}, "iam"),
    ("email", "Hi Luca, what ASHRAE IAM should I apply for beam light arriving 40 degrees off normal? Default b0 is fine. Cheers, Nina",
     "energy_iam_ashrae", {"aoi": 40}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel/Beer) incidence angle modifier with default glass properties, compute the IAM at 60 degrees angle of incidence.",
     "energy_iam_physical", {"aoi": 60}, "iam"),
    ("phone", "physical iam 75deg, n=1.5 K=4/m L=3.2mm",
     "energy_iam_physical", {"aoi": 75, "n": 1.5, "K": 4, "L": 0.0032}, "iam"),
    ("given_find", "Given: aoi 45 deg; glass refractive index 1.526; extinction coefficient 4 1/m; thickness 2 mm. Find: IAM (physical model).",
     "energy_iam_physical", {"aoi": 45, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("email", "Hi Jan, the AR-coated glass has an effective refractive index of about 1.3 (keep K and thickness at defaults). What physical IAM does that give at 30 degrees incidence? Thanks, Sofia",
     "energy_iam_physical", {"aoi": 30, "n": 1.3}, "iam"),

    # ---- induction max torque
    ("textbook", "A 460 V, 60 Hz, four-pole, Y-connected induction motor has R1 = 0.641 ohm, X1 = 1.106 ohm, R2 = 0.332 ohm, X2 = 0.464 ohm and Xm = 26.3 ohm per phase. Find the maximum (pull-out) torque.",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "connection": "star"}, "T_max"),
    ("phone", "400V 50Hz 4p delta motor R1=.5 X1=1.2 R2=.4 X2=1.2 Xm=40 -> slip at Tmax?",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2, "Xm": 40, "connection": "delta"}, "s_maxT"),
    ("given_find", "Given: 380 V, 50 Hz, 6-pole, star-connected; R1 = 0.3, X1 = 0.8, R2' = 0.25, X2' = 0.9, Xm = 30 ohm. Find: starting torque.",
     "energy_induction_max_torque", {"VL": 380, "f": 50, "poles": 6, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.9, "Xm": 30, "connection": "star"}, "T_start"),
    ("email", "Hi Pavel, the 690 V 50 Hz 4-pole star-wound pump motor has R1 = 0.02, X1 = 0.1, R2' = 0.025, X2' = 0.12 and Xm = 4 ohm per phase. The protection engineer wants the direct-on-line starting line current. Cheers, Dana",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 4, "R1": 0.02, "X1": 0.1, "R2": 0.025, "X2": 0.12, "Xm": 4, "connection": "star"}, "I_start"),

    # ---- induction motor
    ("textbook", "A 460 V, 60 Hz, four-pole, Y-connected induction motor has R1 = 0.641 ohm, X1 = 1.106 ohm, R2 = 0.332 ohm, X2 = 0.464 ohm and Xm = 26.3 ohm. At a slip of 2.2 %, find the induced torque.",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "slip": 0.022, "connection": "star"}, "T"),
    ("phone", "IM 400V 50Hz 4pole star, R1 .25 X1 .8 R2 .2 X2 .8 Xm 25, s=3%, Prot 600W -> eff?",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.25, "X1": 0.8, "R2": 0.2, "X2": 0.8, "Xm": 25, "slip": 0.03, "connection": "star", "P_rot": 600}, "efficiency_pct"),
    ("given_find", "Given: 415 V, 50 Hz, 6 poles, delta connection; R1 = 0.4, X1 = 1.5, R2 = 0.35, X2 = 1.4, Xm = 45 ohm per phase; slip 0.04. Find: line current.",
     "energy_induction_motor", {"VL": 415, "f": 50, "poles": 6, "R1": 0.4, "X1": 1.5, "R2": 0.35, "X2": 1.4, "Xm": 45, "slip": 0.04, "connection": "delta"}, "I_line"),
    ("email", "Hi Rosa, the 480 V 60 Hz two-pole fan motor (wye) has R1 0.2, X1 0.5, R2 0.15, X2 0.5, Xm 20 ohm per phase and about 1.2 kW of friction, windage and core loss. At 2.5 % slip, what shaft output should we expect? Cheers, Ali",
     "energy_induction_motor", {"VL": 480, "f": 60, "poles": 2, "R1": 0.2, "X1": 0.5, "R2": 0.15, "X2": 0.5, "Xm": 20, "slip": 0.025, "connection": "star", "P_rot": 1200}, "P_out"),

    # ---- line parameters
    ("textbook", "A fully transposed 50 Hz three-phase line uses solid conductors of radius 1.5 cm with phase spacings of 4 m, 4 m and 8 m. Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 8, "r": 0.015, "f": 50}, "L_mH_per_km"),
    ("phone", "C per km to neutral? 3ph flat 5m spacing (5,5,10m), r=1.2cm, 60Hz",
     "energy_line_parameters", {"D_ab": 5, "D_bc": 5, "D_ca": 10, "r": 0.012, "f": 60}, "C_nF_per_km"),
    ("given_find", "Given: equilateral spacing 7 m; twin bundle, subconductor radius 1.4 cm, 40 cm apart; 50 Hz. Find: series reactance per km.",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 7, "r": 0.014, "f": 50, "n_bundle": 2, "spacing": 0.4}, "X_ohm_per_km"),
    ("email", "Hi Moritz, for the 400 kV planning study: single conductor per phase, outer radius 1.6 cm, GMR 1.25 cm, phases at 11 m, 11 m and 22 m, 50 Hz. What surge impedance loading does that give in MW? Best, Clara",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.016, "gmr": 0.0125, "f": 50, "V": 400e3}, "SIL_MW"),

    # ---- line-to-line fault
    ("textbook", "A bolted line-to-line fault between phases b and c occurs at a bus with sequence reactances X1 = 0.25 pu, X2 = 0.25 pu and X0 = 0.35 pu. Taking the prefault voltage as 1.0 pu, find the fault current in phase b.",
     "energy_ll_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.35}, "Ib"),
    ("phone", "L-L fault Ic? X1=.15 X2=.17 X0=.4 pu",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.17, "X0": 0.4}, "Ic"),
    ("given_find", "Given: line-to-line fault with fault reactance 0.1 pu; X1 = X2 = 0.2 pu; X0 = 0.1 pu. Find: |Ib|.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.1, "Xf": 0.1}, "Ib"),
    ("email", "Hi Zoe, during a phase-to-phase fault at the feeder bus (X1 0.10, X2 0.12, X0 0.30 pu, prefault 1.02 pu), what voltage does the healthy phase a see in pu? Thanks, Max",
     "energy_ll_fault", {"X1": 0.10, "X2": 0.12, "X0": 0.30, "Vf": 1.02}, "Va"),

    # ---- long line
    ("textbook", "A long transmission line has total per-phase R = 10 ohm, X = 120 ohm and shunt susceptance B = 1.2 mS. It delivers 500 MW at 400 kV and 0.95 power factor lagging at the receiving end. Using the exact distributed-parameter model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 400e3, "P": 500e6, "pf": 0.95, "R": 10, "X": 120, "B": 1.2e-3}, "Vs"),
    ("phone", "long line 345kV recv, 300MW pf .9 lag, R=8 X=100 B=1.1mS -> transmission eff?",
     "energy_long_line", {"Vr": 345e3, "P": 300e6, "pf": 0.9, "R": 8, "X": 100, "B": 1.1e-3, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: distributed-parameter line, R = 12 ohm, X = 90 ohm, B = 600 uS (totals per phase); load 150 MW at 220 kV, pf 0.85 leading. Find: magnitude of the characteristic impedance.",
     "energy_long_line", {"Vr": 220e3, "P": 150e6, "pf": 0.85, "R": 12, "X": 90, "B": 600e-6, "pf_type": "leading"}, "Zc_mag"),
    ("email", "Hi Ahmed, for the 500 kV corridor (R 9 ohm, X 150 ohm, B 2 mS per phase in total) delivering 800 MW at unity power factor, what voltage regulation do we get with the exact long-line model? Regards, Ingrid",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 1.0, "R": 9, "X": 150, "B": 2e-3}, "regulation_pct"),

    # ---- medium line
    ("textbook", "A medium-length 132 kV line (nominal-pi model) has total R = 10 ohm, X = 40 ohm and B = 300 uS per phase. It supplies 50 MW at 0.8 power factor lagging at rated receiving-end voltage. Find the sending-end voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 50e6, "pf": 0.8, "R": 10, "X": 40, "B": 300e-6}, "Vs"),
    ("phone", "nominal pi 66kV 20MW .85pf lag R 6 X 18 B 150uS, sending current?",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.85, "R": 6, "X": 18, "B": 150e-6, "pf_type": "lagging"}, "Is"),
    ("given_find", "Given: nominal-pi line, 110 kV receiving end; load 40 MW at 0.9 pf leading; R = 8 ohm, X = 30 ohm, B = 0.25 mS. Find: voltage regulation (%).",
     "energy_medium_line", {"Vr": 110e3, "P": 40e6, "pf": 0.9, "R": 8, "X": 30, "B": 0.25e-3, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Pia, using the nominal pi for the 132 kV link (R 12, X 48 ohm, B 350 uS, all per phase totals), and 60 MW at 0.95 lagging delivered, how much is lost in the line in MW? Thanks, Sam",
     "energy_medium_line", {"Vr": 132e3, "P": 60e6, "pf": 0.95, "R": 12, "X": 48, "B": 350e-6}, "losses"),

    # ---- Newton-Raphson load flow
    ("textbook", "A three-bus system has lines 1-2 (r = 0.02, x = 0.06, b = 0.03), 1-3 (0.08, 0.24, 0.025) and 2-3 (0.06, 0.18, 0.02), all per unit. Loads are 0.5 + j0.2 pu at bus 2 and 0.4 + j0.15 pu at bus 3; bus 1 is the slack at 1.0 pu. Solve the load flow by Newton-Raphson and find the slack real power.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.03; 1 3 0.08 0.24 0.025; 2 3 0.06 0.18 0.02", "loads": "2 0.5 0.2; 3 0.4 0.15"}, "P_slack"),
    ("phone", "NR loadflow 2 bus, line r .01 x .1 b 0, load bus2 1.0+j0.5 pu, slack 1pu -> |V2|?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0", "loads": "2 1.0 0.5"}, "V", 1),
    ("given_find", "Given: slack bus 1 at 1.03 pu; lines 1-2 (r 0.02, x 0.08, b 0), 2-3 (0.03, 0.1, 0), 1-3 (0.02, 0.06, 0); PV generator at bus 2 with P = 0.4 pu, V = 1.02 pu; load at bus 3 of 0.8 + j0.3 pu. Find: reactive output of the bus-2 generator.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.08 0; 2 3 0.03 0.1 0; 1 3 0.02 0.06 0", "loads": "3 0.8 0.3", "gens": "2 0.4 1.02", "V1": 1.03}, "Q_gen", 0),
    ("email", "Hi Felix, same three-bus test network as the tutorial (1-2: 0.02 + j0.06, b 0.03; 1-3: 0.08 + j0.24, b 0.025; 2-3: 0.06 + j0.18, b 0.02 pu) but with heavier loads, 0.6 + j0.25 at bus 2 and 0.5 + j0.2 at bus 3. What are the total real losses in pu? Slack at 1.0 pu. Cheers, Gina",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.03; 1 3 0.08 0.24 0.025; 2 3 0.06 0.18 0.02", "loads": "2 0.6 0.25; 3 0.5 0.2"}, "P_loss"),

    # ---- parallel transformers
    ("textbook", "A 630 kVA transformer (uk = 6 %, ukr = 1 %) and a 400 kVA transformer (uk = 4 %, ukr = 1.5 %) with equal ratios operate in parallel on a 400 V busbar supplying 800 kW and 400 kvar. Find the apparent power delivered by the 630 kVA unit.",
     "energy_parallel_transformers", {"S1": 630e3, "vk1": 0.06, "vkr1": 0.01, "S2": 400e3, "vk2": 0.04, "vkr2": 0.015, "V_lv": 400, "P": 800e3, "Q": 400e3}, "S1_share"),
    ("phone", "2 xfmrs parallel: 1MVA 6%/1.2% and 800kVA 5.5%/1.1%, 400V, load 1.4MW + 0.6Mvar. xfmr 2 loading % of rating?",
     "energy_parallel_transformers", {"S1": 1e6, "vk1": 0.06, "vkr1": 0.012, "S2": 800e3, "vk2": 0.055, "vkr2": 0.011, "V_lv": 400, "P": 1.4e6, "Q": 0.6e6}, "share2_pct_of_rating"),
    ("given_find", "Given: T1 500 kVA, vk 5 %, vkr 1 %; T2 500 kVA, vk 4 %, vkr 0.8 %; secondary 415 V; load 700 kW, 300 kvar. Find: real power carried by T1.",
     "energy_parallel_transformers", {"S1": 500e3, "vk1": 0.05, "vkr1": 0.01, "S2": 500e3, "vk2": 0.04, "vkr2": 0.008, "V_lv": 415, "P": 700e3, "Q": 300e3}, "P1"),
    ("email", "Hi Otto, at the wind farm substation the 2 MVA unit (7 %, resistive part 1 %) runs in parallel with a 1.6 MVA unit (6 %, 0.9 %) on the 690 V side. With 2.5 MW and 1.2 Mvar flowing, how many VA does the smaller transformer carry? Thanks, Vera",
     "energy_parallel_transformers", {"S1": 2e6, "vk1": 0.07, "vkr1": 0.01, "S2": 1.6e6, "vk2": 0.06, "vkr2": 0.009, "V_lv": 690, "P": 2.5e6, "Q": 1.2e6}, "S2_share"),

    # ---- per-unit change of base
    ("textbook", "A transformer has an impedance of 0.01 + j0.1 pu on its own rating of 50 MVA, 132 kV. Express its reactance in per unit on a 100 MVA, 138 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.1, "S_old": 50e6, "V_old": 132e3, "S_new": 100e6, "V_new": 138e3}, "X_pu_new"),
    ("phone", "gen X=0.2pu R=0.005pu on 25MVA 13.8kV -> X on 100MVA 13.2kV base?",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.2, "S_old": 25e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("given_find", "Given: R = 0.008 pu, X = 0.06 pu on 500 kVA, 11 kV. New base: 10 MVA, 11 kV. Find: |Z| in pu on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.008, "X_pu": 0.06, "S_old": 500e3, "V_old": 11e3, "S_new": 10e6, "V_new": 11e3}, "Z_pu_new"),
    ("email", "Hi Bruno, the 40 MVA 66 kV grid transformer nameplate says 0.012 + j0.08 pu. For the study we use 100 MVA and 69 kV bases, so what's the resistance in pu on that base? Thanks, Lea",
     "energy_per_unit_change_of_base", {"R_pu": 0.012, "X_pu": 0.08, "S_old": 40e6, "V_old": 66e3, "S_new": 100e6, "V_new": 69e3}, "R_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A line has a series impedance of 5 + j20 ohm per phase. On a 100 MVA, 132 kV base, find the per-unit reactance.",
     "energy_per_unit_impedance", {"R": 5, "X": 20, "S_base": 100e6, "V_base": 132e3}, "X_pu"),
    ("phone", "Zbase? 33kV 10MVA base, line R 2.1 X 6.4 ohm",
     "energy_per_unit_impedance", {"R": 2.1, "X": 6.4, "S_base": 10e6, "V_base": 33e3}, "Z_base"),
    ("given_find", "Given: R = 0.4 ohm, X = 1.2 ohm per phase; S_base = 5 MVA (3-phase); V_base = 11 kV line-to-line. Find: base current.",
     "energy_per_unit_impedance", {"R": 0.4, "X": 1.2, "S_base": 5e6, "V_base": 11e3}, "I_base"),
    ("email", "Hi Irene, the cable run is 0.8 + j1.6 ohm per phase. On our 50 MVA / 66 kV base, what's the impedance magnitude in per unit? Best, Carl",
     "energy_per_unit_impedance", {"R": 0.8, "X": 1.6, "S_base": 50e6, "V_base": 66e3}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h at 5 A and for 4 h at 20 A. Using Peukert's law, estimate its run time at a discharge current of 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "runtime_h"),
    ("phone", "peukert k? 1A->100h, 10A->8h. (also want runtime at 4A later)",
     "energy_peukert", {"currents": [1, 10], "times": [100, 8], "I": 4}, "k"),
    ("given_find", "Given: test 1: 2 A for 50 h; test 2: 10 A for 8.5 h; new load 5 A. Find: capacity delivered at 5 A (Ah).",
     "energy_peukert", {"currents": [2, 10], "times": [50, 8.5], "I": 5}, "capacity_Ah"),
    ("email", "Hi Mick, bench results for the traction battery: 25 A lasted 3.8 h and 50 A lasted 1.7 h. If the new winch pulls 35 A, how many hours will it run? Cheers, Tess",
     "energy_peukert", {"currents": [25, 50], "times": [3.8, 1.7], "I": 35}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing array (azimuth 180 degrees) is tilted at 30 degrees. On day 172 the sun is at zenith 30 degrees and azimuth 180 degrees, with DNI = 800 W/m^2, GHI = 793 W/m^2 and DHI = 100 W/m^2; the ground albedo is 0.2. Using the Hay-Davies sky model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "hay-davies sky diffuse on 25deg tilt due S: z 40 az 150, dni 700 ghi 640 dhi 104, alb .25, doy 120",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 180, "zenith": 40, "azimuth": 150, "dni": 700, "ghi": 640, "dhi": 104, "albedo": 0.25, "n": 120}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 35 deg, surface azimuth 170 deg; sun zenith 50 deg, azimuth 200 deg; DNI 600, GHI 486, DHI 100 W/m2; albedo 0.2; day 300. Find: POA global irradiance (Hay-Davies).",
     "energy_poa_haydavies", {"tilt": 35, "surface_azimuth": 170, "zenith": 50, "azimuth": 200, "dni": 600, "ghi": 486, "dhi": 100, "albedo": 0.2, "n": 300}, "poa_global"),
    ("email", "Hi Ruben, the east roof (20 deg tilt, azimuth 90) on 21 March (day 80): sun at zenith 60 deg, azimuth 100 deg, DNI 500, GHI 370, DHI 120 W/m2, albedo 0.3. With Hay-Davies, how much of the in-plane irradiance is beam? Cheers, Petra",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 90, "zenith": 60, "azimuth": 100, "dni": 500, "ghi": 370, "dhi": 120, "albedo": 0.3, "n": 80}, "poa_direct"),

    # ---- POA isotropic
    ("textbook", "A collector tilted 40 degrees faces south (180 degrees). The sun is at zenith 35 degrees and azimuth 170 degrees; DNI = 750 W/m^2, GHI = 734 W/m^2, DHI = 120 W/m^2 and ground reflectance 0.2. Using the isotropic sky model, calculate the total irradiance on the collector.",
     "energy_poa_isotropic", {"tilt": 40, "surface_azimuth": 180, "zenith": 35, "azimuth": 170, "dni": 750, "ghi": 734, "dhi": 120, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic poa, ground reflected part? tilt 60 S-facing, z 50 az 190, dni 650 ghi 528 dhi 110, albedo .6 (snow)",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 50, "azimuth": 190, "dni": 650, "ghi": 528, "dhi": 110, "albedo": 0.6}, "poa_ground_diffuse"),
    ("given_find", "Given: tilt 10 deg; surface azimuth 180 deg; zenith 25 deg; solar azimuth 160 deg; DNI 850, GHI 870, DHI 100 W/m^2; albedo 0.18; isotropic sky. Find: angle of incidence.",
     "energy_poa_isotropic", {"tilt": 10, "surface_azimuth": 180, "zenith": 25, "azimuth": 160, "dni": 850, "ghi": 870, "dhi": 100, "albedo": 0.18}, "aoi_deg"),
    ("email", "Hi Hana, for the vertical south facade (tilt 90, azimuth 180) at noon the sun is at 60 deg zenith, due south. DNI 700, GHI 450, DHI 100 W/m2, albedo 0.2. Simple isotropic model is fine: total W/m2 on the facade? Thanks, Theo",
     "energy_poa_isotropic", {"tilt": 90, "surface_azimuth": 180, "zenith": 60, "azimuth": 180, "dni": 700, "ghi": 450, "dhi": 100, "albedo": 0.2}, "poa_global"),

    # ---- POA Klucher
    ("textbook", "Using the Klucher sky model, find the total plane-of-array irradiance on a surface tilted 30 degrees facing south (180 degrees) when the sun is at zenith 30 degrees, azimuth 180 degrees, with DNI = 800, GHI = 793 and DHI = 100 W/m^2 and albedo 0.2.",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diff, tilt 35 az 200, sun z45 az 210, dni 500 ghi 480 dhi 126 alb .2",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 200, "zenith": 45, "azimuth": 210, "dni": 500, "ghi": 480, "dhi": 126, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 25 deg, azimuth 160 deg; zenith 55 deg, sun azimuth 140 deg; DNI 400, GHI 329, DHI 100 W/m2; albedo 0.25. Find: Klucher POA global.",
     "energy_poa_klucher", {"tilt": 25, "surface_azimuth": 160, "zenith": 55, "azimuth": 140, "dni": 400, "ghi": 329, "dhi": 100, "albedo": 0.25}, "poa_global"),
    ("email", "Hi Ugo, could you run the Klucher transposition for the SW carport (tilt 15, azimuth 240)? Sun at zenith 30, azimuth 230; DNI 820, GHI 810, DHI 100 W/m2; albedo 0.2. I only need the total in-plane figure. Thanks, Bianca",
     "energy_poa_klucher", {"tilt": 15, "surface_azimuth": 240, "zenith": 30, "azimuth": 230, "dni": 820, "ghi": 810, "dhi": 100, "albedo": 0.2}, "poa_global"),

    # ---- POA Perez
    ("textbook", "On day 172, a south-facing plane tilted 30 degrees receives DNI = 800 W/m^2, GHI = 793 W/m^2 and DHI = 100 W/m^2 with the sun at zenith 30 degrees and azimuth 180 degrees. With a ground albedo of 0.2, use the Perez model to find the plane-of-array global irradiance.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 793, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "perez poa sky diffuse? tilt 20 facing S, z 50 az 160, dni 550 ghi 474 dhi 120, alb .2, doy 250",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 180, "zenith": 50, "azimuth": 160, "dni": 550, "ghi": 474, "dhi": 120, "albedo": 0.2, "n": 250}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 45 deg facing 180 deg; sun zenith 65 deg, azimuth 230 deg; DNI 450, GHI 290, DHI 100 W/m^2; albedo 0.3; n = 30. Find: POA global irradiance (Perez).",
     "energy_poa_perez", {"tilt": 45, "surface_azimuth": 180, "zenith": 65, "azimuth": 230, "dni": 450, "ghi": 290, "dhi": 100, "albedo": 0.3, "n": 30}, "poa_global"),
    ("email", "Hi Simon, Perez please for the low-tilt east array (10 deg, azimuth 90) on day 160: sun zenith 40, azimuth 120, DNI 780, GHI 717, DHI 120 W/m2, albedo 0.2. What's the total in-plane irradiance? Best, Mara",
     "energy_poa_perez", {"tilt": 10, "surface_azimuth": 90, "zenith": 40, "azimuth": 120, "dni": 780, "ghi": 717, "dhi": 120, "albedo": 0.2, "n": 160}, "poa_global"),

    # ---- POA Reindl
    ("textbook", "A PV array is tilted 28 degrees toward the south (azimuth 180 degrees). On day 180 the sun is at zenith 35 degrees and azimuth 175 degrees, with DNI = 780 W/m^2, GHI = 749 W/m^2 and DHI = 110 W/m^2, and the albedo is 0.2. Using the Reindl model, determine the total plane-of-array irradiance.",
     "energy_poa_reindl", {"tilt": 28, "surface_azimuth": 180, "zenith": 35, "azimuth": 175, "dni": 780, "ghi": 749, "dhi": 110, "albedo": 0.2, "n": 180}, "poa_global"),
    ("phone", "reindl poa total? tilt 32 due S, zen 45 az 200, DNI 620 GHI 548 DHI 110, alb 0.2, doy 95",
     "energy_poa_reindl", {"tilt": 32, "surface_azimuth": 180, "zenith": 45, "azimuth": 200, "dni": 620, "ghi": 548, "dhi": 110, "albedo": 0.2, "n": 95}, "poa_global"),
    ("given_find", "Given: tilt 20 deg, surface azimuth 190 deg; zenith 60 deg, sun azimuth 240 deg; DNI 300, GHI 240, DHI 90 W/m2; albedo 0.22; day 330. Find: sky-diffuse irradiance on the plane (Reindl).",
     "energy_poa_reindl", {"tilt": 20, "surface_azimuth": 190, "zenith": 60, "azimuth": 240, "dni": 300, "ghi": 240, "dhi": 90, "albedo": 0.22, "n": 330}, "poa_sky_diffuse"),
    ("email", "Hi Karl, midsummer noon (day 172) on the 35 deg south-facing rack: sun zenith 25, azimuth 180, DNI 900, GHI 916, DHI 100 W/m2, albedo 0.2. Under Reindl, what's the beam component on the plane? Cheers, Edith",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 180, "zenith": 25, "azimuth": 180, "dni": 900, "ghi": 916, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_direct"),

    # ---- power angle
    ("textbook", "A generator with a line voltage of 138 kV delivers 150 MW over a lossless transfer reactance of 50 ohm per phase to an infinite bus at 132 kV. Find the power angle.",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 50, "P": 150e6}, "delta_deg"),
    ("phone", "power angle stuff: 230kV both ends, X=80ohm, 250MW -> stability margin %?",
     "energy_power_angle", {"V1": 230e3, "V2": 230e3, "X": 80, "P": 250e6}, "margin_pct"),
    ("given_find", "Given: infinite bus 400 kV; generator 410 kV; transfer reactance 120 ohm; P = 600 MW. Find: steady-state transfer limit Pmax.",
     "energy_power_angle", {"V1": 400e3, "V2": 410e3, "X": 120, "P": 600e6}, "Pmax"),
    ("email", "Hi Lina, the hydro plant at 69 kV sends 80 MW into the 66 kV grid bus through 25 ohm of reactance. How much reactive power leaves the plant end? Thanks, Abel",
     "energy_power_angle", {"V1": 66e3, "V2": 69e3, "X": 25, "P": 80e6}, "Q_sent"),

    # ---- density-corrected power curve
    ("textbook", "A turbine power curve measured at 1.225 kg/m^3 has points (3 m/s, 0 kW), (5, 150), (8, 800), (12, 2000) and (25, 2000). Correcting for an air density of 1.1 kg/m^3, find the output at a hub-height wind speed of 7 m/s.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 7, "rho": 1.1}, "P"),
    ("phone", "density corrected pc, v=9.5 rho 1.05. curve 4/0 6/300 9/1200 13/3000 25/3000 (m/s / kW) -> kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 9, 13, 25], "powers": [0, 300, 1200, 3000, 3000], "v": 9.5, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: power curve speeds 3, 4, 6, 8, 10, 12, 14, 25 m/s with outputs 0, 40, 250, 650, 1150, 1600, 1650, 1650 kW (standard density); hub wind 7.5 m/s; hub density 1.18 kg/m^3. Find: output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [3, 4, 6, 8, 10, 12, 14, 25], "powers": [0, 40, 250, 650, 1150, 1600, 1650, 1650], "v": 7.5, "rho": 1.18}, "P_kW"),
    ("email", "Hi Noah, on cold winter days the air at hub height is about 1.25 kg/m3. With our usual curve (3/0, 5/150, 8/800, 12/2000, 25/2000 in m/s and kW, measured at 1.225), what does the turbine give at 10 m/s? Cheers, Ruth",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 10, "rho": 1.25}, "P"),

    # ---- power curve output
    ("textbook", "A turbine's power curve is 0 kW at 3 m/s, 150 kW at 5 m/s, 800 kW at 8 m/s, 2000 kW at 12 m/s and 2000 kW at 25 m/s. By linear interpolation, find the output at 7 m/s.",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 7}, "P"),
    ("phone", "pc: 3-0, 6-400, 10-1800, 13-2500, 25-2500 kW. v=8.2 -> output kW?",
     "energy_power_curve_output", {"speeds": [3, 6, 10, 13, 25], "powers": [0, 400, 1800, 2500, 2500], "v": 8.2}, "P_kW"),
    ("given_find", "Given: curve points 2.5/0, 5/100, 7.5/500, 10/1100, 12.5/1500, 25/1500 (m/s / kW); hub-height wind 11 m/s. Find: turbine output.",
     "energy_power_curve_output", {"speeds": [2.5, 5, 7.5, 10, 12.5, 25], "powers": [0, 100, 500, 1100, 1500, 1500], "v": 11}, "P"),
    ("email", "Hi Iris, the farm's little 3 kW machine has a curve of 0 kW at 3 m/s, 0.3 at 5, 1.0 at 7, 2.0 at 9, 3.0 at 11 and 3.0 at 20 m/s. At a steady 6 m/s, what's it producing in kW? Thanks, Owen",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 11, 20], "powers": [0, 0.3, 1.0, 2.0, 3.0, 3.0], "v": 6}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 10 kW (STC) PV array with a NOCT of 45 degC and a power temperature coefficient of -0.4 %/K receives 800 W/m^2 in plane at an ambient temperature of 25 degC. Estimate its DC output.",
     "energy_pv_array_output", {"poa": 800, "T_air": 25 + K0, "noct": 45 + K0, "pdc0": 10e3, "gamma": -0.004}, "pdc"),
    ("phone", "pv array 6.6kWp, gamma -.35%/K, noct 45C, G 950, amb 31C -> temp derate factor?",
     "energy_pv_array_output", {"poa": 950, "T_air": 31 + K0, "noct": 45 + K0, "pdc0": 6.6e3, "gamma": -0.0035}, "derate"),
    ("given_find", "Given: POA 600 W/m2; ambient 5 degC; NOCT 48 degC; STC rating 250 kW; gamma -0.0037 /K. Find: DC power.",
     "energy_pv_array_output", {"poa": 600, "T_air": 5 + K0, "noct": 48 + K0, "pdc0": 250e3, "gamma": -0.0037}, "pdc"),
    ("email", "Hi Yusuf, for the 1 MW desert plant (NOCT 46 C, temp coefficient -0.45 %/C) at 1000 W/m2 and 35 C ambient, what cell temperature does the model assume, in degC? Thanks, Lena",
     "energy_pv_array_output", {"poa": 1000, "T_air": 35 + K0, "noct": 46 + K0, "pdc0": 1e6, "gamma": -0.0045}, "T_cell_C"),

    # ---- PV module at conditions
    ("textbook", "A module has single-diode reference parameters IL_ref = 9 A, I0_ref = 1e-10 A, Rs = 0.3 ohm, Rsh_ref = 400 ohm, a_ref = 1.9 V and alpha_sc = 0.004 A/K. Find its maximum power at 800 W/m^2 and a cell temperature of 45 degC.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 45 + K0, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Pmp"),
    ("phone", "module Voc at 1000W/m2 & 60C? alpha_sc .004 A/K, a_ref 1.8V, IL_ref 9.5A, I0_ref 1.5e-10, Rsh 300, Rs .28",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 60 + K0, "alpha_sc": 0.004, "a_ref": 1.8, "IL_ref": 9.5, "I0_ref": 1.5e-10, "Rsh_ref": 300, "Rs": 0.28}, "Voc"),
    ("given_find", "Given: G = 500 W/m2; Tcell = 30 degC; alpha_sc = 0.0045 A/K; a_ref = 1.7 V; IL_ref = 8.8 A; I0_ref = 3e-11 A; Rsh_ref = 450 ohm; Rs = 0.32 ohm. Find: Pmp.",
     "energy_pv_module_at_conditions", {"G": 500, "T_cell": 30 + K0, "alpha_sc": 0.0045, "a_ref": 1.7, "IL_ref": 8.8, "I0_ref": 3e-11, "Rsh_ref": 450, "Rs": 0.32}, "Pmp"),
    ("email", "Hi Hamid, what fill factor would the 72-cell module reach at 900 W/m2 with the cells at 50 C? Reference parameters: a_ref 2.0 V, IL_ref 10.1 A, I0_ref 2e-10 A, Rsh_ref 380 ohm, Rs 0.22 ohm, alpha_sc 0.0038 A/K. Cheers, Tina",
     "energy_pv_module_at_conditions", {"G": 900, "T_cell": 50 + K0, "alpha_sc": 0.0038, "a_ref": 2.0, "IL_ref": 10.1, "I0_ref": 2e-10, "Rsh_ref": 380, "Rs": 0.22}, "FF"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, find the DC power of a 5 kW array at an effective irradiance of 800 W/m^2 and a cell temperature of 45 degC, with a temperature coefficient of -0.004 per K.",
     "energy_pvwatts_dc", {"G_eff": 800, "T_cell": 45 + K0, "pdc0": 5e3, "gamma": -0.004}, "pdc"),
    ("phone", "pvwatts dc in kW? 12kW array, Geff 650, Tc 52C, -0.38%/C",
     "energy_pvwatts_dc", {"G_eff": 650, "T_cell": 52 + K0, "pdc0": 12e3, "gamma": -0.0038}, "pdc_kW"),
    ("given_find", "Given: module DC rating 300 W at STC; effective irradiance 920 W/m2; cell temperature 58 C; gamma = -0.41 %/K. Find: DC power.",
     "energy_pvwatts_dc", {"G_eff": 920, "T_cell": 58 + K0, "pdc0": 300, "gamma": -0.0041}, "pdc"),
    ("email", "Hi Greg, quick check for the 4.8 MW block: effective irradiance 850 W/m2, cells at 48 degC, gamma -0.35 %/K. What's the PVWatts DC output in kW? Cheers, Alma",
     "energy_pvwatts_dc", {"G_eff": 850, "T_cell": 48 + K0, "pdc0": 4.8e6, "gamma": -0.0035}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "An inverter with a DC input rating of 5 kW receives 2 kW of DC power. Using the PVWatts inverter model with default efficiencies, find the AC output.",
     "energy_pvwatts_inverter", {"pdc": 2e3, "pdc0": 5e3}, "pac"),
    ("phone", "inverter eff at 1.2kW dc in, 6kW dc rated?",
     "energy_pvwatts_inverter", {"pdc": 1.2e3, "pdc0": 6e3}, "efficiency"),
    ("given_find", "Given: Pdc = 45 kW; inverter DC rating 50 kW; nominal efficiency 0.975. Find: AC power (PVWatts).",
     "energy_pvwatts_inverter", {"pdc": 45e3, "pdc0": 50e3, "eta_nom": 0.975}, "pac"),
    ("email", "Hi Dmitri, the central inverter is rated 250 kW DC with a 98 % nominal efficiency. This morning it was fed 180 kW DC; what AC should the meter have shown according to PVWatts? Thanks, Keira",
     "energy_pvwatts_inverter", {"pdc": 180e3, "pdc0": 250e3, "eta_nom": 0.98}, "pac"),

    # ---- PVWatts losses
    ("textbook", "A PV system has the following losses: soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %. Combining them multiplicatively, find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses: soiling 4%, no shading, rest default -> total %?",
     "energy_pvwatts_losses", {"soiling": 0.04, "shading": 0.0}, "total_loss_pct"),
    ("given_find", "Given: soiling 3 %, shading 1 %, snow 2 %, mismatch 2 %, wiring 1.5 %, connections 0.5 %, LID 1.5 %, nameplate 1 %, age 4 %, availability 1 %. Find: overall performance factor (product of 1 - loss).",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.01, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.01}, "performance_factor"),
    ("email", "Hi Nora, keep the PVWatts default losses except availability, which the O&M contract guarantees at 0.5 %, and age, which we set to 2 % for year five. What's the total loss as a fraction? Thanks, Ivo",
     "energy_pvwatts_losses", {"availability": 0.005, "age": 0.02}, "total_loss"),

    # ---- short line
    ("textbook", "A short three-phase line with R = 5 ohm and X = 20 ohm per phase delivers 10 MW at 33 kV and 0.8 power factor lagging. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 10e6, "pf": 0.8, "R": 5, "X": 20}, "Vs"),
    ("phone", "short line 11kV 2MW pf .9 lag R 1.2 X 2.5 ohm -> reg %?",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.9, "R": 1.2, "X": 2.5, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: short line, Vr = 66 kV (line), P = 25 MW, pf = 0.85 leading, R = 4 ohm, X = 12 ohm per phase. Find: transmission efficiency.",
     "energy_short_line", {"Vr": 66e3, "P": 25e6, "pf": 0.85, "R": 4, "X": 12, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Jamal, the 22 kV spur to the quarry is short enough to ignore charging: R 2.5 ohm, X 6 ohm per phase. They take 5 MW at 0.95 lagging. How many kW do we lose in the line? Cheers, Fiona",
     "energy_short_line", {"Vr": 22e3, "P": 5e6, "pf": 0.95, "R": 2.5, "X": 6}, "losses"),

    # ---- single-diode current
    ("textbook", "A PV module is described by the single-diode model with IL = 9 A, I0 = 1e-10 A, Rs = 0.3 ohm, Rsh = 400 ohm and nNsVth = 1.9 V. Find the module current at a terminal voltage of 30 V.",
     "energy_single_diode_current", {"V": 30, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "I"),
    ("phone", "sdm current at V=32V? IL 8.5 I0 5e-11 Rs .25 Rsh 350 nNsVth 1.85",
     "energy_single_diode_current", {"V": 32, "IL": 8.5, "I0": 5e-11, "Rs": 0.25, "Rsh": 350, "nNsVth": 1.85}, "I"),
    ("given_find", "Given: V = 25 V; IL = 7.9 A; I0 = 2e-10 A; Rs = 0.4 ohm; Rsh = 300 ohm; nNsVth = 1.7 V. Find: output power at that voltage.",
     "energy_single_diode_current", {"V": 25, "IL": 7.9, "I0": 2e-10, "Rs": 0.4, "Rsh": 300, "nNsVth": 1.7}, "P"),
    ("email", "Hi Lotte, holding the string at 36 V per module, what current does the single-diode model give with IL 10.2 A, I0 1e-11 A, Rs 0.2 ohm, Rsh 500 ohm, nNsVth 1.95 V? Thanks, Arne",
     "energy_single_diode_current", {"V": 36, "IL": 10.2, "I0": 1e-11, "Rs": 0.2, "Rsh": 500, "nNsVth": 1.95}, "I"),

    # ---- single-diode MPP
    ("textbook", "For a module with single-diode parameters IL = 9 A, I0 = 1e-10 A, Rs = 0.3 ohm, Rsh = 400 ohm and nNsVth = 1.9 V, determine the maximum power.",
     "energy_single_diode_mpp", {"IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "Pmp"),
    ("phone", "mpp voltage Vmp? IL 9.8 I0 3e-10 Rs .22 Rsh 600 nNsVth 1.72",
     "energy_single_diode_mpp", {"IL": 9.8, "I0": 3e-10, "Rs": 0.22, "Rsh": 600, "nNsVth": 1.72}, "Vmp"),
    ("given_find", "Given: IL = 5.2 A, I0 = 1e-9 A, Rs = 0.5 ohm, Rsh = 250 ohm, nNsVth = 1.6 V. Find: fill factor.",
     "energy_single_diode_mpp", {"IL": 5.2, "I0": 1e-9, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.6}, "FF"),
    ("email", "Hi Quinn, from the fitted single-diode parameters (IL 8.1 A, I0 4e-11 A, Rs 0.35 ohm, Rsh 420 ohm, nNsVth 1.88 V), what open-circuit voltage should the IV tracer read? Best, Mila",
     "energy_single_diode_mpp", {"IL": 8.1, "I0": 4e-11, "Rs": 0.35, "Rsh": 420, "nNsVth": 1.88}, "Voc"),

    # ---- single-diode voltage
    ("textbook", "A module with IL = 9 A, I0 = 1e-10 A, Rs = 0.3 ohm, Rsh = 400 ohm and nNsVth = 1.9 V delivers 8 A. Using the single-diode model, find its terminal voltage.",
     "energy_single_diode_voltage", {"I": 8, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),
    ("phone", "V at I=5A? IL 9.2 I0 1e-10 Rs .3 Rsh 450 nNsVth 1.8",
     "energy_single_diode_voltage", {"I": 5, "IL": 9.2, "I0": 1e-10, "Rs": 0.3, "Rsh": 450, "nNsVth": 1.8}, "V"),
    ("given_find", "Given: terminal current 7.5 A; IL 8.3 A; I0 2e-10 A; Rs 0.25 ohm; Rsh 350 ohm; nNsVth 1.75 V. Find: power V*I.",
     "energy_single_diode_voltage", {"I": 7.5, "IL": 8.3, "I0": 2e-10, "Rs": 0.25, "Rsh": 350, "nNsVth": 1.75}, "P"),
    ("email", "Hi Ravi, the charge controller pulls only 2 A from the panel. With IL 6 A, I0 5e-10 A, Rs 0.4 ohm, Rsh 200 ohm and nNsVth 1.6 V, what voltage does the panel sit at? Thanks, Beth",
     "energy_single_diode_voltage", {"I": 2, "IL": 6, "I0": 5e-10, "Rs": 0.4, "Rsh": 200, "nNsVth": 1.6}, "V"),

    # ---- single line-to-ground fault
    ("textbook", "A bolted single line-to-ground fault on phase a occurs at a bus with X1 = 0.25 pu, X2 = 0.25 pu and X0 = 0.35 pu. With a prefault voltage of 1.0 pu, find the fault current.",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.35}, "Ia"),
    ("phone", "SLG fault thru Xf=0.05pu, X1 .12 X2 .12 X0 .3 -> |Vb|?",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.3, "Xf": 0.05}, "Vb"),
    ("given_find", "Given: solidly earthed generator terminals, X1 = 0.2 pu, X2 = 0.2 pu, X0 = 0.05 pu; single phase-to-earth fault. Find: fault current |Ia|.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.05}, "Ia"),
    ("email", "Hi Moira, earth-fault study at the 11 kV bus: X1 0.10, X2 0.11, X0 0.25 pu and a fault resistance of 0.2 pu. What neutral (earth) current flows, in pu? Thanks, Duncan",
     "energy_slg_fault", {"X1": 0.10, "X2": 0.11, "X0": 0.25, "Rf": 0.2}, "In"),

    # ---- solar declination
    ("textbook", "Calculate the solar declination on day 172 of the year.",
     "energy_solar_declination", {"n": 172}, "declination_deg"),
    ("phone", "declination in rad day 355 spencer",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: 14 February (n = 45). Find: solar declination, degrees.",
     "energy_solar_declination", {"n": 45}, "declination_deg"),
    ("email", "Hi Aldo, what's the sun's declination on 1 October (day 274)? Use Cooper's equation so it matches the textbook. Cheers, Vic",
     "energy_solar_declination", {"n": 274, "method": "cooper"}, "declination_deg"),

    # ---- solar position
    ("textbook", "For a site at latitude 40 degrees N and longitude 105 degrees W (time zone UTC-7), find the solar elevation angle at 13:00 local standard time on day 172.",
     "energy_solar_position", {"latitude": 40, "longitude": -105, "n": 172, "clock": 13, "utc_offset": -7}, "elevation_deg"),
    ("phone", "sun azimuth @ 51.5N 0.1W, doy 100, 15:30 utc+0?",
     "energy_solar_position", {"latitude": 51.5, "longitude": -0.1, "n": 100, "clock": 15.5, "utc_offset": 0}, "azimuth_deg"),
    ("given_find", "Given: latitude 33.9 S, longitude 151.2 E, UTC+10 standard time, 10:00, day 15. Find: solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 151.2, "n": 15, "clock": 10, "utc_offset": 10}, "zenith_deg"),
    ("email", "Hi Carmen, for the Madrid rooftop (40.4 N, 3.7 W, we're on CET, UTC+1, no DST on 1 March, day 60) how high is the sun at 12:00 clock time? Gracias, Pablo",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 60, "clock": 12, "utc_offset": 1}, "elevation_deg"),

    # ---- hour angle
    ("textbook", "At longitude 75 degrees W in time zone UTC-5, find the hour angle at 14:30 local standard time on day 172.",
     "energy_solar_time_hour_angle", {"n": 172, "clock": 14.5, "longitude": -75, "utc_offset": -5}, "hour_angle_deg"),
    ("phone", "apparent solar time? doy 81, 12:00 clock, lon 15E, utc+1",
     "energy_solar_time_hour_angle", {"n": 81, "clock": 12, "longitude": 15, "utc_offset": 1}, "solar_time_h"),
    ("given_find", "Given: day 250; clock 09:45 IST (UTC+5.5); longitude 77.2 E. Find: hour angle (deg).",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 9.75, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("email", "Hi Wes, at the Denver site (105 W, UTC-7) on 30 January at 16:00, what equation-of-time correction in minutes goes into the solar-time calc? Thanks, Kat",
     "energy_solar_time_hour_angle", {"n": 30, "clock": 16, "longitude": -105, "utc_offset": -7}, "eot_min"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 100 cells in series carries 200 A at an average cell voltage of 0.7 V. Find its electrical power.",
     "energy_stack_electrical_power", {"I": 200, "N": 100, "V_cell": 0.7}, "P"),
    ("phone", "stack kW? 300 cells x 0.65V @ 420A",
     "energy_stack_electrical_power", {"I": 420, "N": 300, "V_cell": 0.65}, "P_kW"),
    ("given_find", "Given: 48 cells in series; 0.72 V average per cell; 80 A. Find: stack voltage.",
     "energy_stack_electrical_power", {"I": 80, "N": 48, "V_cell": 0.72}, "V_stack"),
    ("email", "Hi Elif, the electrolyser has 150 cells averaging 1.85 V at 2.5 kA. What DC power in kW does the rectifier have to supply? Thanks, Joon",
     "energy_stack_electrical_power", {"I": 2500, "N": 150, "V_cell": 1.85}, "P_kW"),

    # ---- sun angles
    ("textbook", "At latitude 40 degrees N, with a solar declination of 23.45 degrees and an hour angle of 30 degrees, find the solar elevation angle.",
     "energy_sun_angles", {"latitude": 40, "declination": 23.45, "hour_angle": 30}, "elevation_deg"),
    ("phone", "zenith angle? lat 52N, decl -10, ha -45",
     "energy_sun_angles", {"latitude": 52, "declination": -10, "hour_angle": -45}, "zenith_deg"),
    ("given_find", "Given: latitude 25 deg S; declination 15 deg; hour angle +20 deg. Find: solar azimuth (clockwise from north).",
     "energy_sun_angles", {"latitude": -25, "declination": 15, "hour_angle": 20}, "azimuth_deg"),
    ("email", "Hi Ida, for the equinox noon shot (declination 0, hour angle 0) at our 35 N test site, what's the sun elevation? Thanks, Rolf",
     "energy_sun_angles", {"latitude": 35, "declination": 0, "hour_angle": 0}, "elevation_deg"),

    # ---- sunrise / sunset
    ("textbook", "Find the length of the day at latitude 51.5 degrees N, longitude 0 degrees, on day 172, with local time equal to UTC.",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": 0, "n": 172, "utc_offset": 0}, "day_length_h"),
    ("phone", "sunrise nyc 40.7N 74W doy 355 utc-5?",
     "energy_sunrise_sunset", {"latitude": 40.7, "longitude": -74, "n": 355, "utc_offset": -5}, "sunrise_h"),
    ("given_find", "Given: latitude 60 N, longitude 25 E, time zone UTC+2, day 80. Find: sunset (local clock, decimal hours).",
     "energy_sunrise_sunset", {"latitude": 60, "longitude": 25, "n": 80, "utc_offset": 2}, "sunset_h"),
    ("email", "Hi Bill, planning the New Year's Day shoot in Melbourne (37.8 S, 145 E, UTC+10 standard time). How many hours of daylight do we get? Cheers, Sue",
     "energy_sunrise_sunset", {"latitude": -37.8, "longitude": 145, "n": 1, "utc_offset": 10}, "day_length_h"),

    # ---- symmetrical fault
    ("textbook", "A network has a generator at bus 1 (0-1, X = 0.2 pu) and one at bus 2 (0-2, X = 0.15 pu), with lines 1-2 (0.1 pu) and 2-3 (0.25 pu). Find the three-phase bolted fault current at bus 3 for a prefault voltage of 1.0 pu.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-2 0.15, 1-2 0.1, 2-3 0.25", "fault_bus": 3}, "If"),
    ("phone", "3ph fault bus 2, Zth? gen 0-1 j0.15, line 1-2 j0.2, infinite bus tie 0-2 j0.5",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 1-2 0.2, 0-2 0.5", "fault_bus": 2}, "X_th"),
    ("given_find", "Given: single source 0-1 with X = 0.1 pu; bolted 3-phase fault at bus 1; base 100 MVA, 100 kV. Find: fault current in amperes.",
     "energy_symmetrical_fault", {"network": "0-1 0.1", "fault_bus": 1, "S_base": 100e6, "V_base": 100e3}, "If_A"),
    ("email", "Hi Ola, network for the ring study: sources 0-1 (0.25 pu) and 0-3 (0.2 pu), lines 1-2 (0.15) and 2-3 (0.1). For a three-phase fault at bus 2 through 0.05 pu, prefault 1.05 pu, what does bus 1's voltage dip to? Thanks, Jin",
     "energy_symmetrical_fault", {"network": "0-1 0.25, 0-3 0.2, 1-2 0.15, 2-3 0.1", "fault_bus": 2, "Xf": 0.05, "Vf": 1.05}, "V", 0),

    # ---- synchronous generator
    ("textbook", "A 480 V, star-connected cylindrical-rotor synchronous generator has a synchronous reactance of 1.0 ohm and an armature resistance of 0.015 ohm per phase. It supplies 60 A at 0.8 power factor lagging. Find the internal generated line EMF.",
     "energy_synchronous_generator", {"VL": 480, "IL": 60, "pf": 0.8, "Xs": 1.0, "Ra": 0.015}, "E_line"),
    ("phone", "syn gen 11kV 500A pf .85 lead, Xs 8ohm -> power angle?",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 500, "pf": 0.85, "Xs": 8, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: 6.6 kV star alternator; Xs = 5 ohm/phase; Ra = 0.3 ohm/phase; 300 A at 0.9 pf lagging. Find: voltage regulation in %.",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 300, "pf": 0.9, "Xs": 5, "Ra": 0.3, "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hi Tony, the 13.8 kV unit (Xs 1.8 ohm per phase, neglect Ra) is carrying 1.2 kA at 0.95 lagging. What's the excitation EMF per phase? Thanks, Ulla",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 1200, "pf": 0.95, "Xs": 1.8}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Find the synchronous speed of a four-pole machine supplied at 50 Hz.",
     "energy_synchronous_speed", {"f": 50, "poles": 4}, "n_sync_rpm"),
    ("phone", "6 pole 60hz motor running 1150rpm, slip?",
     "energy_synchronous_speed", {"f": 60, "poles": 6, "n_r": 1150 * RPM}, "slip"),
    ("given_find", "Given: 50 Hz supply; 8-pole induction motor; slip 4 %. Find: rotor speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "s": 0.04}, "n_rotor_rpm"),
    ("email", "Hi Mel, the 2-pole 60 Hz compressor motor runs at 2.5 % slip. What frequency do the rotor currents have? Need it for the vibration signature. Cheers, Dev",
     "energy_synchronous_speed", {"f": 60, "poles": 2, "s": 0.025}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 50 A from a 400 V three-phase supply at 0.8 power factor lagging. Find the total real power.",
     "energy_three_phase_power", {"VL": 400, "IL": 50, "pf": 0.8, "connection": "star"}, "P"),
    ("phone", "3ph 11kV 100A pf .9 leading, delta load, Q?",
     "energy_three_phase_power", {"VL": 11e3, "IL": 100, "pf": 0.9, "connection": "delta", "pf_type": "leading"}, "Q"),
    ("given_find", "Given: balanced delta load; line voltage 690 V; line current 250 A; pf 0.86 lagging. Find: current in each phase of the load.",
     "energy_three_phase_power", {"VL": 690, "IL": 250, "pf": 0.86, "connection": "delta", "pf_type": "lagging"}, "I_phase"),
    ("email", "Hi Ruth, the workshop board (415 V, wye-connected loads) measured 120 A per line at 0.92 pf lagging. What's the apparent power in VA? Thanks, Gil",
     "energy_three_phase_power", {"VL": 415, "IL": 120, "pf": 0.92, "connection": "star", "pf_type": "lagging"}, "S"),

    # ---- transformer loading
    ("textbook", "A 630 kVA, 20/0.4 kV distribution transformer has uk = 6 %, ukr = 1.2 %, no-load loss 1.5 kW and no-load current 0.3 %. It supplies 400 kW and 150 kvar on the LV side at rated HV voltage. Find the LV voltage under load.",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.012, "P0": 1.5e3, "i0": 0.003, "P": 400e3, "Q": 150e3}, "V_lv_actual"),
    ("phone", "xfmr 1MVA 10/0.4kV uk 6% ukr 1% P0 1.7kW i0 .25%, load 750kW 300kvar -> total losses?",
     "energy_transformer_loading", {"sn": 1e6, "V_hv": 10e3, "V_lv": 400, "vk": 0.06, "vkr": 0.01, "P0": 1.7e3, "i0": 0.0025, "P": 750e3, "Q": 300e3}, "P_loss"),
    ("given_find", "Given: 400 kVA, 11 kV / 415 V; vk 4.5 %; vkr 1.5 %; P0 0.9 kW; i0 0.5 %; load 300 kW + 120 kvar. Find: loading in percent.",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 11e3, "V_lv": 415, "vk": 0.045, "vkr": 0.015, "P0": 900, "i0": 0.005, "P": 300e3, "Q": 120e3}, "loading_pct"),
    ("email", "Hi Petr, the 2.5 MVA 33/0.69 kV turbine transformer (uk 7 %, ukr 0.9 %, iron loss 3.2 kW, magnetising current 0.2 %) is delivering 2 MW and 0.9 Mvar. What efficiency is it running at? Thanks, Agnes",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 690, "vk": 0.07, "vkr": 0.009, "P0": 3.2e3, "i0": 0.002, "P": 2e6, "Q": 0.9e6}, "efficiency_pct"),

    # ---- transformer max efficiency
    ("textbook", "A 100 kVA transformer has a core loss of 500 W and a full-load copper loss of 2000 W. At what fraction of full load does maximum efficiency occur, for a load power factor of 0.8?",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 500, "P_cu_fl": 2000, "pf": 0.8}, "load_fraction"),
    ("phone", "max eff %? 250kVA xfmr, Pcore 700W, Pcu FL 2.8kW, pf .85",
     "energy_transformer_max_efficiency", {"S": 250e3, "P_core": 700, "P_cu_fl": 2.8e3, "pf": 0.85}, "efficiency_max_pct"),
    ("given_find", "Given: S = 1 MVA; core loss 1.8 kW; full-load copper loss 10.5 kW; pf 0.9. Find: kVA at which efficiency peaks.",
     "energy_transformer_max_efficiency", {"S": 1e6, "P_core": 1.8e3, "P_cu_fl": 10.5e3, "pf": 0.9}, "S_at_max"),
    ("email", "Hi Lou, the 50 kVA pole-top unit has 220 W iron loss and 900 W copper loss at full load. At unity power factor, what's its full-load efficiency? Cheers, Ken",
     "energy_transformer_max_efficiency", {"S": 50e3, "P_core": 220, "P_cu_fl": 900, "pf": 1.0}, "efficiency_full_load_pct"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V transformer has Req = 1.5 ohm and Xeq = 4 ohm referred to the primary, with Rc = 50 kohm and Xm = 10 kohm. Find the voltage regulation at full load, 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.5, "Xeq": 4, "Rc": 50e3, "Xm": 10e3, "load": 1.0, "pf": 0.8}, "regulation_pct"),
    ("phone", "xfmr 20kVA 8000/240V, Req 32 Xeq 45 Rc 159k Xm 38.4k (HV side), 3/4 load pf .8 leading -> eff?",
     "energy_transformer_performance", {"S": 20e3, "V1": 8000, "V2": 240, "Req": 32, "Xeq": 45, "Rc": 159e3, "Xm": 38.4e3, "load": 0.75, "pf": 0.8, "pf_type": "leading"}, "efficiency_pct"),
    ("given_find", "Given: 100 kVA, 11000/415 V; Req = 12 ohm, Xeq = 30 ohm, Rc = 120 kohm, Xm = 25 kohm (all HV side); load 110 % of rating at 0.9 pf lagging. Find: primary voltage needed to hold rated secondary voltage.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11e3, "V2": 415, "Req": 12, "Xeq": 30, "Rc": 120e3, "Xm": 25e3, "load": 1.1, "pf": 0.9, "pf_type": "lagging"}, "V1_required"),
    ("email", "Hi Rita, the 25 kVA 2200/220 V unit (Req 2.8 ohm, Xeq 6.5 ohm, Rc 40 kohm, Xm 8 kohm, primary side) is running at half load, 0.85 pf lagging. What's the copper loss? Thanks, Stan",
     "energy_transformer_performance", {"S": 25e3, "V1": 2200, "V2": 220, "Req": 2.8, "Xeq": 6.5, "Rc": 40e3, "Xm": 8e3, "load": 0.5, "pf": 0.85}, "P_cu"),

    # ---- transformer tests
    ("textbook", "Open-circuit test: 240 V, 4.8 A, 400 W. Short-circuit test: 120 V, 20 A, 900 W. Determine the equivalent leakage reactance of the transformer.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 4.8, "Poc": 400, "Vsc": 120, "Isc": 20, "Psc": 900}, "Xeq"),
    ("phone", "OC test 400V 2.1A 150W, SC test 18V 25A 210W -> Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2.1, "Poc": 150, "Vsc": 18, "Isc": 25, "Psc": 210}, "Rc"),
    ("given_find", "Given: OC test 220 V, 1.4 A, 60 W; SC test 55 V, 9.1 A, 280 W. Find: magnetizing reactance Xm.",
     "energy_transformer_tests", {"Voc": 220, "Ioc": 1.4, "Poc": 60, "Vsc": 55, "Isc": 9.1, "Psc": 280}, "Xm"),
    ("email", "Hi Walt, test bay results for the rewound unit: open circuit 2400 V, 0.8 A, 600 W; short circuit 95 V, 20.8 A, 1050 W. What's the equivalent series resistance? Thanks, Ana",
     "energy_transformer_tests", {"Voc": 2400, "Ioc": 0.8, "Poc": 600, "Vsc": 95, "Isc": 20.8, "Psc": 1050}, "Req"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a load of 10 MW and 5 Mvar through a line with R = 3 ohm and X = 12 ohm per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 3, "X": 12, "P": 10e6, "Q": 5e6}, "Vr"),
    ("phone", "11kV feeder R 1.5 X 3 ohm, load 3MW 1.2Mvar -> V drop %?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 1.5, "X": 3, "P": 3e6, "Q": 1.2e6}, "voltage_drop_pct"),
    ("given_find", "Given: sending end 66 kV; line R = 5 ohm, X = 20 ohm; load 30 MW with a capacitive -5 Mvar. Find: real power loss.",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 5, "X": 20, "P": 30e6, "Q": -5e6}, "P_loss"),
    ("email", "Hi Elsa, the 132 kV line to the new data centre is R 8, X 40 ohm per phase; they'll draw 80 MW and 30 Mvar. What line current should the relay settings assume? Cheers, Finn",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 8, "X": 40, "P": 80e6, "Q": 30e6}, "I"),

    # ---- Weibull AEP
    ("textbook", "A turbine has the power curve (3 m/s, 0 kW), (5, 150), (8, 800), (12, 2000), (25, 2000). The site wind follows a Weibull distribution with k = 2 and c = 7 m/s. Estimate the annual energy production.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2, "c": 7}, "AEP_MWh"),
    ("phone", "AEP MWh? weibull k=2.2 c=8.5, curve 3/0 6/400 10/1800 13/2500 25/2500",
     "energy_weibull_aep", {"speeds": [3, 6, 10, 13, 25], "powers": [0, 400, 1800, 2500, 2500], "k": 2.2, "c": 8.5}, "AEP_MWh"),
    ("given_find", "Given: power curve 3/0, 5/150, 8/800, 12/2000, 25/2000 (m/s / kW); Weibull k = 1.8, c = 6.5 m/s; period 720 h. Find: mean turbine output in kW.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 1.8, "c": 6.5, "hours": 720}, "mean_power_kW"),
    ("email", "Hi Ron, the coastal site came back with Weibull k 2.0 and c 9 m/s. Using the same 2 MW curve as before (0 at 3 m/s, 150 kW at 5, 800 at 8, 2000 at 12 and 25 m/s), what capacity factor should we quote? Regards, Eve",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2.0, "c": 9}, "capacity_factor"),

    # ---- Weibull wind statistics
    ("textbook", "Wind speeds at a site follow a Weibull distribution with shape factor 2 and scale factor 8 m/s. Taking the air density as 1.225 kg/m^3, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 8, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 1.9 c 7.2m/s rho 1.2, mean speed?",
     "energy_weibull_wind", {"k": 1.9, "c": 7.2, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 2.5; c = 10 m/s; rho = 1.19 kg/m^3. Find: the wind speed carrying maximum energy.",
     "energy_weibull_wind", {"k": 2.5, "c": 10, "rho": 1.19}, "v_max_energy"),
    ("email", "Hi Zara, from the met mast fit (k 2.1, c 6.8 m/s, air 1.21 kg/m3), what's the most probable wind speed? Thanks, Ned",
     "energy_weibull_wind", {"k": 2.1, "c": 6.8, "rho": 1.21}, "v_most_probable"),

    # ---- power in the wind
    ("textbook", "Calculate the power in the wind passing through the swept area of an 80 m diameter rotor when the wind speed is 10 m/s and the air density is 1.225 kg/m^3.",
     "energy_wind_power", {"rho": 1.225, "D": 80, "v": 10}, "P_wind"),
    ("phone", "P at cp .42? 100m rotor, 12 m/s, rho 1.2",
     "energy_wind_power", {"rho": 1.2, "D": 100, "v": 12, "cp": 0.42}, "P"),
    ("given_find", "Given: rho = 1.18 kg/m^3; D = 126 m; v = 11.4 m/s. Find: Betz-limit power.",
     "energy_wind_power", {"rho": 1.18, "D": 126, "v": 11.4}, "P_betz"),
    ("email", "Hi Abe, for the 3 m micro-turbine brochure: at 8 m/s and standard air (1.225 kg/m3), what's the wind power density in W/m2? Cheers, Flo",
     "energy_wind_power", {"rho": 1.225, "D": 3, "v": 8}, "power_density"),

    # ---- log wind shear
    ("textbook", "A wind speed of 5 m/s is measured at 10 m over terrain with a roughness length of 0.1 m. Using the logarithmic profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 5, "h1": 10, "h2": 80, "z0": 0.1}, "v2"),
    ("phone", "log law 6.2m/s @10m, z0 .03 -> speed at 100m?",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 10, "h2": 100, "z0": 0.03}, "v2"),
    ("given_find", "Given: v = 7 m/s at 40 m; target 120 m; z0 = 0.5 m; surrounding obstacles 10 m tall. Find: wind speed at 120 m (log profile).",
     "energy_wind_shear_log", {"v1": 7, "h1": 40, "h2": 120, "z0": 0.5, "d": 10}, "v2"),
    ("email", "Hi Cleo, the farm's 2 m weather-station anemometer averaged 4.5 m/s. Over crops (z0 about 0.2 m), what would the log law give at the 30 m hub? Thanks, Seb",
     "energy_wind_shear_log", {"v1": 4.5, "h1": 2, "h2": 30, "z0": 0.2}, "v2"),

    # ---- power-law wind shear
    ("textbook", "The wind speed at 10 m is 5 m/s. Using the power law with the default 1/7 exponent, estimate the wind speed at 80 m.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 80}, "v2"),
    ("phone", "6m/s @10m, alpha .2, hub 100m?",
     "energy_wind_shear_power_law", {"v1": 6, "h1": 10, "h2": 100, "alpha": 0.2}, "v2"),
    ("given_find", "Given: 8.3 m/s at 60 m; shear exponent 0.16; hub height 140 m. Find: hub-height wind speed.",
     "energy_wind_shear_power_law", {"v1": 8.3, "h1": 60, "h2": 140, "alpha": 0.16}, "v2"),
    ("email", "Hi Jude, the neighbour's anemometer is on a 30 ft pole and reads 5.5 m/s on average. Using the one-seventh power rule, what's that at an 80 m hub? Cheers, May",
     "energy_wind_shear_power_law", {"v1": 5.5, "h1": 30 * FT, "h2": 80}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "An ideal actuator disc of diameter 70 m operates in a 10 m/s wind with air density 1.225 kg/m^3 and an axial induction factor of 0.6. Find the power extracted.", "impossible/outside model: induction factor must be below 0.5 for momentum theory"),
    ("textbook", "A wind turbine rotor of diameter 90 m turns at 14 rpm in a 9 m/s wind. Determine the tip-speed ratio.", "capability absent: tip-speed ratio"),
    ("textbook", "Using the Weibull distribution with shape factor 0.8 and scale factor 7 m/s, find the mean wind power density for air of density 1.225 kg/m^3.", "invalid: shape factor must exceed 1"),
    ("textbook", "A 50 L cylinder holds compressed natural gas (methane) at 200 bar and 15 degC. Using real-gas properties, find the mass of gas stored.", "different gas: the tank model is for hydrogen only"),
    ("textbook", "Compute the relative air mass when the solar zenith angle is 96 degrees.", "impossible: sun below the horizon (zenith must be under 90)"),
    ("textbook", "A 400 V, 50 Hz, five-pole induction motor runs with 3 % slip. Find its synchronous speed.", "impossible: odd number of poles"),
    ("textbook", "A balanced three-phase load draws 40 A from a 400 V star supply at a power factor of 1.15. Find the real power.", "impossible: power factor above 1"),
    ("textbook", "Three units with quadratic cost curves (a, b, c, Pmin, Pmax) = (500, 5.3, 0.004, 200, 450), (400, 5.5, 0.006, 150, 350) and (200, 5.8, 0.009, 100, 225) must supply a demand of 1200 MW. Find the total cost.", "infeasible: demand exceeds the sum of unit maxima (1025 MW)"),
    ("textbook", "A generator delivers 1.5 pu mechanical power; the transfer limit is 2.0 pu before the fault, 0 during it and 1.2 pu after clearing. Find the critical clearing angle.", "impossible: Pm exceeds the post-fault transfer limit, no stable equilibrium"),
    ("textbook", "Open-circuit test: 240 V, 2 A, 600 W. Short-circuit test: 60 V, 20 A, 500 W. Find the core-loss resistance.", "contradictory: open-circuit power exceeds V times I"),
    ("textbook", "A three-bus DC power flow has lines 1-2 (0.1 pu), 1-3 (0.2 pu) and 2-3 (0.25 pu) with bus 1 the slack. Find the flow on line 1-3.", "missing: bus injections"),
    ("textbook", "A salient-pole synchronous generator has Xd = 1.0 pu and Xq = 0.6 pu and supplies rated current at 0.8 pf lagging at rated voltage. Find the internal EMF using two-reaction theory.", "method not offered: only cylindrical-rotor model"),
    ("textbook", "A Francis turbine operates under a net head of 85 m with a flow of 12 m^3/s and an efficiency of 92 %. Find its power output.", "capability absent: hydropower"),
    ("textbook", "Find the solar declination on day 400 of the year.", "invalid: day of year beyond 366"),
    ("textbook", "A short 33 kV line with R = 5 ohm and X = 20 ohm per phase supplies a 10 MW load. Find the sending-end voltage.", "missing: load power factor"),

    # ---- phone
    ("phone", "wind pwr thru 80m rotor rho 1.225?", "missing: wind speed"),
    ("phone", "h2 tank 40L 2000bar 20C mass?", "outside range: pressure above 1500 bar"),
    ("phone", "sunrise 78N 15E doy 172 utc+1?", "impossible: polar day, no sunrise"),
    ("phone", "IM 400V 50Hz 4p star R1 .25 X1 .8 R2 .2 X2 .8 s=3% torque?", "missing: magnetizing reactance Xm"),
    ("phone", "pwr angle 132kV both ends X 60ohm 400MW?", "impossible: P exceeds the steady-state limit V1 V2/X (290 MW)"),
    ("phone", "lcoe for 5MW solar farm capex 4M$ 8% wacc?", "capability absent: levelised cost of energy"),
    ("phone", "gmd spacings 2m 3m 10m?", "impossible: spacings do not form a triangle"),
    ("phone", "ineichen ghi z30 TL 14 alt 300m doy 100", "invalid: Linke turbidity outside 1 to 10"),
    ("phone", "soc start 130% 100Ah I=20,20A 1h steps", "impossible: initial state of charge above 100 %"),
    ("phone", "electrolyser 100 cells 0.9V 1000A kg/h?", "impossible: cell voltage below the 1.23 V reversible voltage"),
    ("phone", "sapm cell temp 900W/m2 25C 2m/s thin film cdte on steel roof?", "mount/technology not offered among the SAPM parameter sets"),
    ("phone", "THD% of inverter current 5th 7th harmonics?", "capability absent: harmonic distortion"),
    ("phone", "peukert runtime @10A? tested 5A->20h", "missing: needs at least two tests at different currents"),
    ("phone", "pvwatts losses soiling 120% -> total?", "impossible: a loss of 100 % or more"),
    ("phone", "air mass z 45 bird hulstrom model", "method not offered: air-mass model not among the choices"),

    # ---- given_find
    ("given_find", "Given: rotor diameter 100 m; air density 1.2 kg/m^3; power coefficient 0.65; wind 10 m/s. Find: shaft power.", "impossible: power coefficient above the Betz limit 16/27"),
    ("given_find", "Given: PEM fuel cell stack, 120 cells, 0.6 V per cell, 200 A, fuelled with methanol directly. Find: methanol consumption.", "different fuel: model is a hydrogen/oxygen cell"),
    ("given_find", "Given: hydrogen compressed in three intercooled stages from 20 bar to 500 bar at 300 K inlet. Find: total compression work.", "method not offered: single-stage isentropic or isothermal only"),
    ("given_find", "Given: latitude 95 deg N; declination 10 deg; hour angle 15 deg. Find: solar elevation.", "impossible: latitude beyond 90 degrees"),
    ("given_find", "Given: v = 5 m/s at 10 m; target height 80 m; roughness length -0.1 m. Find: wind speed at 80 m.", "impossible: negative roughness length"),
    ("given_find", "Given: v = 6 m/s at 10 m; hub 100 m; shear exponent 1.6. Find: hub-height wind speed.", "invalid: shear exponent must be between 0 and 1"),
    ("given_find", "Given: 33 kV source; line R = 5 ohm, X = 50 ohm; load 150 MW, 50 Mvar. Find: receiving-end voltage.", "impossible: load beyond the line's transfer limit, no real solution"),
    ("given_find", "Given: two generators, 500 MW and 300 MW; 50 Hz; load increase 100 MW. Find: frequency deviation.", "missing: governor droop"),
    ("given_find", "Given: IL = 9 A, I0 = 1e-10 A, Rs = 0.3 ohm, Rsh = -400 ohm, nNsVth = 1.9 V. Find: maximum power.", "impossible: negative shunt resistance"),
    ("given_find", "Given: 630 kVA, 20/0.4 kV transformer, uk 6 %, ukr 1.2 %, P0 1.5 kW, i0 0.3 %, tap at -5 %, load 400 kW and 150 kvar. Find: LV voltage.", "not offered: model assumes nominal tap"),
    ("given_find", "Given: 3-bus network, bus 1 slack. Find: optimal generator dispatch minimizing losses subject to line limits (OPF).", "capability absent: optimal power flow / too vague"),
    ("given_find", "Given: flat-plate solar thermal collector, FR(ta) = 0.75, FRUL = 4.5 W/m2K, inlet 40 C, ambient 20 C, G = 900 W/m2. Find: collector efficiency.", "capability absent: solar thermal collector"),
    ("given_find", "Given: ambient air 500 degC; POA 800 W/m2; wind 2 m/s. Find: Faiman module temperature.", "physically implausible/outside 150-400 K air temperature"),
    ("given_find", "Given: Pdc = 4 kW; inverter DC rating 5 kW; nominal efficiency 1.2. Find: AC output.", "impossible: efficiency above 1"),
    ("given_find", "Given: day 172; clock 12:00. Find: hour angle.", "missing: longitude and time zone"),

    # ---- email
    ("email", "Hi Marta, roughly how much energy will the new rooftop panels make next year? The client keeps asking. Thanks, Ole", "too vague: no system data"),
    ("email", "Hi Dev, is transformer T3 at the north substation OK to keep running through the summer, or should we replace it? Cheers, Ann", "too vague / not a calculation"),
    ("email", "Hi Paul, could you estimate the wake losses for row 2 of the wind farm using the Jensen model? Rotor 120 m, spacing 5D, thrust coefficient 0.8, wind 9 m/s. Thanks, Lin", "capability absent: wake modelling"),
    ("email", "Hi Sam, the 100 Ah battery went from 100 % to 40 % over the afternoon. How many cycles will it last before reaching 80 % state of health? Cheers, Ida", "capability absent: cycle life / degradation"),
    ("email", "Hi Bo, for the hydrogen pipeline from the electrolyser to the refinery (12 km, DN200, 30 bar inlet, 2 kg/s), what's the pressure drop? Thanks, Eli", "capability absent: pipeline pressure drop"),
    ("email", "Hello Kim, for the Mars habitat array, what's the Haurwitz clear-sky GHI at a zenith of 30 degrees? Cheers, Ray", "outside model: Earth-atmosphere clear-sky model applied to Mars"),
    ("email", "Hi Jo, the 132 kV line to the paper mill delivers 50 MW at 0.8 lagging. What sending-end voltage do we need? I haven't got the line impedance from the drawings yet, sorry. Tom", "missing: line resistance and reactance"),
    ("email", "Hi Ana, could you size a battery pack for 48 V and 10 kWh? We've not picked the cells yet, just use whatever. Thanks, Per", "missing: cell voltage and capacity"),
    ("email", "Hi Rob, what's the NOCT cell temperature for the carport modules at 850 W/m2 and 30 degC ambient? The datasheet's lost, sorry. Ed", "missing: NOCT of the module"),
    ("email", "Hi Vi, please compute the charging time for our EV bus: 350 kWh pack from 20 % to 80 % on a 150 kW charger with CC-CV taper. Thanks, Al", "capability absent: charging time with taper"),
    ("email", "Hi Nat, the double-cage induction motor (outer cage R 0.8, X 0.4; inner cage R 0.15, X 1.6 ohm) on 400 V 50 Hz: what's the starting torque? Cheers, Ug", "method not offered: double-cage rotor"),
    ("email", "Hi Gemma, what's the cable ampacity for 240 mm2 XLPE aluminium buried at 0.8 m in 1.2 K.m/W soil? Thanks, Olaf", "capability absent: cable ampacity"),
    ("email", "Hi Fern, for the Perez transposition at the site, the sun is at zenith 89 degrees in the evening, DNI 20, GHI 15, DHI 14 W/m2, tilt 30, albedo 0.2, day 200, azimuth 290 with the array facing 180. Total POA? Thanks, Ben", "outside model: Perez needs zenith below 87 degrees"),
    ("email", "Hi Lea, the SLG fault at bus 4: we know X1 = 0.12 pu and X2 = 0.12 pu but the zero-sequence data is still with the utility. Fault current? Thanks, Max", "missing: zero-sequence reactance"),
    ("email", "Hi Ken, I need the per-unit reactance of the 15 ohm line on our 100 MVA base. Cheers, Di", "missing: base voltage (and resistance)"),
]
