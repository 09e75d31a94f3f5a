"""Blind reader question set 18.

Written from the capability records in model.json alone (procedure keys,
names, methods, assumptions, inputs and outputs), without reading how the
program parses questions and without asking the program any question in
words. Each capability has four answerable questions, one per register
(textbook, phone, given_find, email); inputs are given in the input's own
(SI) unit after converting what the question states. REFUSED holds 15
questions per register that must not be answered with a number: a required
value missing, a capability the model lacks, an impossible or contradictory
value, a method the capability does not offer, or a question too vague to
pick a capability.
"""
import math

RPM = 2 * math.pi / 60.0
KWH = 3.6e6
AH = 3600.0
BAR = 1e5


def K(celsius):
    return celsius + 273.15


ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "A wind rotor is idealised as an actuator disc of 70 m diameter placed in a 12 m/s free stream (air density 1.225 kg/m³). For an axial induction factor of 0.28, calculate the wind speed far downstream in the wake.",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.225, "D": 70, "v": 12}, "v_wake"),
    ("phone", "act disc D=100m, v 8, rho 1.2, a 0.15 -> Cp?",
     "energy_actuator_disc", {"a": 0.15, "rho": 1.2, "D": 100, "v": 8}, "Cp"),
    ("given_find", "Given: ideal actuator disc, a = 0.22, D = 52 m, U∞ = 9.5 m/s, ρ = 1.19 kg/m³.\nFind: power extracted by the disc (kW).",
     "energy_actuator_disc", {"a": 0.22, "rho": 1.19, "D": 52, "v": 9.5}, "P"),
    ("email", "Hello Priya, for the rotor-aerodynamics intro I'm preparing, could you check the power coefficient of an ideal disc running at an induction factor of 0.1? The slide uses a 40 m rotor, a 6.5 m/s free-stream wind and 1.225 kg/m³ air. Many thanks, Oskar",
     "energy_actuator_disc", {"a": 0.1, "rho": 1.225, "D": 40, "v": 6.5}, "Cp"),

    # ---- air mass
    ("textbook", "Determine the relative optical air mass when the sun stands 30° above the horizon, using the simple secant (1/cos z) approximation.",
     "energy_air_mass", {"zenith": 60, "model": "simple"}, "AM_relative"),
    ("phone", "rel air mass, zenith 78°, gueymard 2003 formula pls",
     "energy_air_mass", {"zenith": 78, "model": "gueymard2003"}, "AM_relative"),
    ("given_find", "Given: solar zenith angle z = 40°; station pressure 0.9 bar; Kasten–Young (1989) air-mass formula.\nFind: absolute air mass.",
     "energy_air_mass", {"zenith": 40, "pressure": 0.9 * BAR, "model": "kastenyoung1989"}, "AM_absolute"),
    ("email", "Hi Jonas, our pyranometer station sits at roughly 700 hPa (we're up at about 3000 m). For a zenith angle of 25° what pressure-corrected air mass should go into the spreadsheet? Kasten-Young is fine. Regards, Ana",
     "energy_air_mass", {"zenith": 25, "pressure": 70000, "model": "kastenyoung1989"}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector is inclined at 40° to the horizontal and faces 20° west of due south. At a certain moment the solar zenith angle is 35° and the solar azimuth, measured clockwise from north, is 225°. Calculate the angle of incidence of the beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 40, "surface_azimuth": 200, "zenith": 35, "azimuth": 225}, "aoi_deg"),
    ("phone", "cos of incidence angle? tilt 25 panel az 180, sun zen 45 az 135",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 180, "zenith": 45, "azimuth": 135}, "cos_aoi"),
    ("given_find", "Given: β = 10°; surface azimuth 90° (east-facing); θz = 62°; solar azimuth 95° from north.\nFind: angle of incidence θ in degrees.",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 90, "zenith": 62, "azimuth": 95}, "aoi_deg"),
    ("email", "Morning Sam, the façade modules are mounted vertically (tilt 90°) on the south wall, azimuth 180°. Around midday in June the sun sits at a zenith of 20° and an azimuth of 175°. Could you work out the angle of incidence of the beam on the modules? Thanks, Ruth",
     "energy_angle_of_incidence", {"tilt": 90, "surface_azimuth": 180, "zenith": 20, "azimuth": 175}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "An electric-bus traction pack must provide 600 V nominal and 300 kWh. It is assembled from 3.65 V, 60 Ah pouch cells. How many cells must be connected in series?",
     "energy_battery_pack_sizing", {"V_target": 600, "E_target": 300 * KWH, "V_cell": 3.65, "Q_cell": 60 * AH}, "N_series"),
    ("phone", "pack 72V 20kWh from 3.6V 4.8Ah 21700s -> total no. of cells?",
     "energy_battery_pack_sizing", {"V_target": 72, "E_target": 20 * KWH, "V_cell": 3.6, "Q_cell": 4.8 * AH}, "N_cells"),
    ("given_find", "Given: required pack voltage 350 V nominal; required energy 40 kWh; cell 3.7 V, 94 Ah.\nFind: total number of cells needed.",
     "energy_battery_pack_sizing", {"V_target": 350, "E_target": 40 * KWH, "V_cell": 3.7, "Q_cell": 94 * AH}, "N_cells"),
    ("email", "Hi Marek, for the forklift retrofit we need an 80 V, 25 kWh battery. The LFP cells on offer are 3.2 V and 105 Ah each. Could you tell me how many parallel strings that works out to? Cheers, Inga",
     "energy_battery_pack_sizing", {"V_target": 80, "E_target": 25 * KWH, "V_cell": 3.2, "Q_cell": 105 * AH}, "N_parallel"),

    # ---- battery RC discharge
    ("textbook", "A cell is represented by a Thevenin model with an open-circuit voltage of 3.65 V, an ohmic resistance of 12 mΩ and a single RC pair of 18 mΩ in parallel with 1500 F. A 30 A discharge is applied to the relaxed cell. Calculate the terminal voltage 20 s later.",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.012, "R1": 0.018, "C1": 1500, "I": 30, "t": 20}, "V_terminal"),
    ("phone", "1RC cell model OCV 3.3 R0 8mohm R1 10mohm C1 3000F, 50A for 60s, terminal V?",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.008, "R1": 0.010, "C1": 3000, "I": 50, "t": 60}, "V_terminal"),
    ("given_find", "Given: OCV = 4.0 V; R0 = 20 mΩ; R1 = 30 mΩ; C1 = 800 F; constant discharge current 15 A; time since the step 45 s.\nFind: voltage across the RC branch.",
     "energy_battery_rc_discharge", {"OCV": 4.0, "R0": 0.020, "R1": 0.030, "C1": 800, "I": 15, "t": 45}, "V_rc"),
    ("email", "Hi Dana, quick request for the thermal model: the cell's one-RC equivalent circuit has OCV 3.7 V, series resistance 0.015 Ω, polarisation resistance 0.022 Ω and polarisation capacitance 2500 F. At a constant 40 A discharge, how much heat is generated in the first 120 seconds? Best, Felix",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.022, "C1": 2500, "I": 40, "t": 120}, "heat"),

    # ---- Faiman module temperature
    ("textbook", "Using the Faiman module temperature model with U0 = 25 W/(m²·K) and U1 = 6.84 W·s/(m³·K), estimate the module temperature for a plane-of-array irradiance of 900 W/m², an ambient temperature of 28 °C and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": K(28), "wind": 3, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman Tmod? POA 1050 W/m2 amb 35C wind 1.5 m/s, u0 30 u1 5",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": K(35), "wind": 1.5, "u0": 30, "u1": 5}, "T_cell_C"),
    ("given_find", "Given: G_POA = 650 W/m²; T_amb = 12 °C; wind speed 4 m/s; Faiman model with its default heat-loss coefficients.\nFind: module temperature in kelvin.",
     "energy_cell_temperature_faiman", {"poa": 650, "T_air": K(12), "wind": 4}, "T_cell"),
    ("email", "Hi Leo, I'm checking derating for the desert site. Peak irradiance on the array is 1100 W/m², ambient 45 °C, and the wind can drop to 0.5 m/s. With the Faiman model (u0 = 26.9, u1 = 6.2) what module temperature do we get, in °C? Cheers, Nadia",
     "energy_cell_temperature_faiman", {"poa": 1100, "T_air": K(45), "wind": 0.5, "u0": 26.9, "u1": 6.2}, "T_cell_C"),

    # ---- NOCT cell temperature
    ("textbook", "A PV module has a nominal operating cell temperature (NOCT) of 46 °C. Estimate its cell temperature when the irradiance on the module is 950 W/m² and the ambient temperature is 30 °C.",
     "energy_cell_temperature_noct", {"poa": 950, "T_air": K(30), "noct": K(46)}, "T_cell_C"),
    ("phone", "noct 44C, G 600 W/m2, Tamb 18C -> cell temp in K?",
     "energy_cell_temperature_noct", {"poa": 600, "T_air": K(18), "noct": K(44)}, "T_cell"),
    ("given_find", "Given: NOCT = 47 °C; plane-of-array irradiance 1000 W/m²; air temperature 25 °C.\nFind: cell temperature (°C) by the NOCT method.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": K(25), "noct": K(47)}, "T_cell_C"),
    ("email", "Hi Tariq, the datasheet says NOCT 45 °C for the new panels. On a cold sunny day with −5 °C air and 700 W/m² in the panel plane, what temperature would the cells run at, in °C? Thanks, Jo",
     "energy_cell_temperature_noct", {"poa": 700, "T_air": K(-5), "noct": K(45)}, "T_cell_C"),

    # ---- SAPM cell temperature
    ("textbook", "Using the Sandia (SAPM) thermal model for an open-rack glass/glass module, determine the cell temperature when the plane-of-array irradiance is 1000 W/m², the ambient temperature 25 °C and the wind speed at 10 m height 1 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": K(25), "wind": 1, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back-of-module temp, insulated back glass/polymer, poa 800 amb 30C wind 2 m/s",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": K(30), "wind": 2, "mount": "insulated_back_glass_polymer"}, "T_module_C"),
    ("given_find", "Given: SAPM temperature model, close-mounted glass/glass modules; POA 750 W/m²; ambient 22 °C; wind at 10 m 3 m/s.\nFind: cell temperature T_c in °C.",
     "energy_cell_temperature_sapm", {"poa": 750, "T_air": K(22), "wind": 3, "mount": "close_mount_glass_glass"}, "T_cell_C"),
    ("email", "Dear Ms Keller, for the carport array (open-rack, glass/polymer backsheet modules) we expect 920 W/m² in the module plane, 33 °C ambient and 2.5 m/s wind at 10 m. Could you give me the module back-surface temperature from the Sandia model? Kind regards, P. Novak",
     "energy_cell_temperature_sapm", {"poa": 920, "T_air": K(33), "wind": 2.5, "mount": "open_rack_glass_polymer"}, "T_module_C"),

    # ---- Haurwitz clear sky
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 45°.",
     "energy_clear_sky_haurwitz", {"zenith": 45}, "ghi"),
    ("phone", "haurwitz clear sky ghi, sun elevation 20°",
     "energy_clear_sky_haurwitz", {"zenith": 70}, "ghi"),
    ("given_find", "Given: cloudless sky; apparent zenith angle 15°; Haurwitz model.\nFind: GHI in W/m².",
     "energy_clear_sky_haurwitz", {"zenith": 15}, "ghi"),
    ("email", "Hi Ken, as a sanity check on the pyranometer logs I'd like the Haurwitz clear-sky global horizontal value at a zenith of 62 degrees. Thanks! Mia",
     "energy_clear_sky_haurwitz", {"zenith": 62}, "ghi"),

    # ---- Ineichen clear sky
    ("textbook", "Using the Ineichen–Perez clear-sky model, compute the direct normal irradiance at a site 1200 m above sea level on 21 June (day 172) when the apparent zenith angle is 25° and the Linke turbidity factor is 3.2.",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 3.2, "altitude": 1200, "n": 172}, "dni"),
    ("phone", "ineichen GHI z=50 TL 4 alt 200m doy 80",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": 200, "n": 80}, "ghi"),
    ("given_find", "Given: Ineichen clear-sky model; zenith 35°; Linke turbidity TL = 2.5; elevation 1800 m a.s.l.; day of year n = 300.\nFind: clear-sky diffuse horizontal irradiance.",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 2.5, "altitude": 1800, "n": 300}, "dhi"),
    ("email", "Hello Rui, for the Lisbon site (altitude 100 m) we assume a Linke turbidity of 3.8. What clear-sky GHI does Ineichen give on 15 March (day 74) with the sun 40° from the zenith? Cheers, Ines",
     "energy_clear_sky_ineichen", {"zenith": 40, "linke_turbidity": 3.8, "altitude": 100, "n": 74}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 100 Ah battery starts at 80 % state of charge. Over three successive one-hour intervals it is discharged at 10 A, then at 25 A, and then charged at 15 A. Using coulomb counting, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 100 * AH, "currents": [10, 25, -15], "dt": 3600}, "SOC"),
    ("phone", "soc0 95%, 50Ah batt, I = 20, 20, -10, 5 A (dischg +) each step 30 min. lowest SOC?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 50 * AH, "currents": [20, 20, -10, 5], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.60; capacity 200 Ah; step currents 40 A, 35 A, −20 A, 10 A (positive = discharge); each step 15 min.\nFind: final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 200 * AH, "currents": [40, 35, -20, 10], "dt": 900}, "SOC"),
    ("email", "Hi Ola, the logger on the UPS battery (150 Ah) recorded 30, 30, 45 and then −60 A over consecutive 10-minute intervals, discharge counted positive. It started at 90 % SOC. What state of charge does coulomb counting give at the end? Thanks, Bram",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": 150 * AH, "currents": [30, 30, 45, -60], "dt": 600}, "SOC"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu to an infinite bus through a network whose maximum transfer capability is 2.0 pu before a fault. A three-phase fault at the generator terminals reduces the transfer to zero; after the fault is cleared the maximum transfer is 1.6 pu. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.0, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "crit clearing angle? Pm 1.0pu, Pmax pre-fault 2.2, during fault 0.5, post-fault 1.8",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0.5, "Pmax_post": 1.8}, "delta_cr_deg"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax before the fault 1.8 pu; Pmax during the fault 0.4 pu; Pmax after clearing 1.5 pu.\nFind: initial rotor angle δ0 in degrees.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0.4, "Pmax_post": 1.5}, "delta0_deg"),
    ("email", "Hi Arjun, for the Unit 3 stability study: mechanical input 1.1 pu, pre-fault Pmax 2.5 pu, faulted Pmax 0 (bolted fault at the HV terminals), post-fault Pmax 2.0 pu once one circuit trips. H is 5 MJ/MVA on a 50 Hz system. What is the critical clearing time? Regards, Helen",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.0, "Pmax_post": 2.0, "H": 5, "f": 50}, "t_cr"),

    # ---- DC power flow
    ("textbook", "In a three-bus system bus 1 is the slack. The line reactances are x12 = 0.1 pu, x13 = 0.25 pu and x23 = 0.2 pu. Bus 2 has a net injection of 0.6 pu and bus 3 a load of 1.4 pu. Using the DC power flow, find the power supplied by the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.25, 2-3 0.2", "P": "0.6, -1.4"}, "P_slack"),
    ("phone", "dc load flow: lines 1-2 x0.05, 2-3 x0.1, 3-1 x0.1 pu; P2=-0.5 P3=-0.7 pu, slack bus1. flow on line 2-3?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 3-1 0.1", "P": "-0.5, -0.7"}, "flows", 1),
    ("given_find", "Given: 4-bus network, bus 1 slack; lines 1-2 (x = 0.08 pu), 2-3 (0.12 pu), 3-4 (0.1 pu), 4-1 (0.15 pu); net injections P2 = −0.3, P3 = −0.9, P4 = 0.2 pu.\nFind: voltage angle of bus 3 in degrees (DC approximation).",
     "energy_dc_power_flow", {"lines": "1-2 0.08, 2-3 0.12, 3-4 0.1, 4-1 0.15", "P": "-0.3, -0.9, 0.2"}, "theta_deg", 2),
    ("email", "Hi Tomas, a quick DC power-flow check: two lines only, 1-2 with x = 0.2 pu and 2-3 with x = 0.15 pu, bus 1 is the slack. Bus 2 injects 0.4 pu (a small generator) and bus 3 draws 0.9 pu. What does the slack have to supply? Thanks, Vera",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.15", "P": "0.4, -0.9"}, "P_slack"),

    # ---- De Soto parameters
    ("textbook", "A module's De Soto reference parameters are IL,ref = 8.9 A, I0,ref = 2×10⁻¹⁰ A, a_ref = 1.75 V, Rs = 0.35 Ω, Rsh,ref = 350 Ω and α_sc = 0.0045 A/K. Determine the diode saturation current at an irradiance of 700 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 700, "T_cell": K(50), "alpha_sc": 0.0045, "a_ref": 1.75, "IL_ref": 8.9, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "I0"),
    ("phone", "desoto I0 at 900W/m2 Tc 55C: IL_ref 9.5A I0_ref 1.5e-10A a_ref 1.8V Rs 0.3 Rsh_ref 500 ohm alpha_sc 0.005 A/K",
     "energy_desoto_parameters", {"G": 900, "T_cell": K(55), "alpha_sc": 0.005, "a_ref": 1.8, "IL_ref": 9.5, "I0_ref": 1.5e-10, "Rsh_ref": 500, "Rs": 0.3}, "I0"),
    ("given_find", "Given: G = 400 W/m²; Tc = 30 °C; α_sc = 0.0035 A/K; a_ref = 1.6 V; IL_ref = 6.2 A; I0_ref = 5e-11 A; Rsh_ref = 600 Ω; Rs = 0.4 Ω.\nFind: shunt resistance at these operating conditions (De Soto).",
     "energy_desoto_parameters", {"G": 400, "T_cell": K(30), "alpha_sc": 0.0035, "a_ref": 1.6, "IL_ref": 6.2, "I0_ref": 5e-11, "Rsh_ref": 600, "Rs": 0.4}, "Rsh"),
    ("email", "Hi Bea, for the CdTe module I need the modified ideality factor nNsVth at 65 °C cell temperature and 1000 W/m². Reference values: a_ref 2.4 V, IL_ref 2.5 A, I0_ref 3e-12 A, Rsh_ref 1200 ohm, Rs 2.1 ohm, alpha_sc 0.001 A/K, band gap 1.475 eV with dEg/dT of -0.0003 per K. Thanks, Karl",
     "energy_desoto_parameters", {"G": 1000, "T_cell": K(65), "alpha_sc": 0.001, "a_ref": 2.4, "IL_ref": 2.5, "I0_ref": 3e-12, "Rsh_ref": 1200, "Rs": 2.1, "EgRef": 1.475, "dEgdT": -0.0003}, "nNsVth"),

    # ---- DISC
    ("textbook", "Using the DISC model, estimate the direct normal irradiance from a measured global horizontal irradiance of 720 W/m² at a solar zenith angle of 30° on day 150 of the year.",
     "energy_disc_dni", {"ghi": 720, "zenith": 30, "n": 150}, "dni"),
    ("phone", "DISC DNI for GHI 350 W/m2, zen 60°, doy 20",
     "energy_disc_dni", {"ghi": 350, "zenith": 60, "n": 20}, "dni"),
    ("given_find", "Given: GHI = 500 W/m²; θz = 45°; n = 250; site pressure 88 kPa.\nFind: DNI from the DISC model.",
     "energy_disc_dni", {"ghi": 500, "zenith": 45, "n": 250, "pressure": 88000}, "dni"),
    ("email", "Hi Mateo, running Maxwell's DISC model on our 14:00 reading (610 W/m² global horizontal, zenith 52°, day 110, standard pressure): what air mass does the model use internally? I'd like to compare it with ours. Best, Lou",
     "energy_disc_dni", {"ghi": 610, "zenith": 52, "n": 110}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "A double line-to-ground fault on phases b and c occurs at a bus where the Thevenin sequence reactances are X1 = 0.2 pu, X2 = 0.18 pu and X0 = 0.08 pu. Assuming a bolted fault and a prefault voltage of 1.0 pu, find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.08}, "Ib"),
    ("phone", "LLG fault X1 .15 X2 .15 X0 .05 pu solid, Ib pu?",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "Ib"),
    ("given_find", "Given: double line-to-ground fault; X1 = 0.25 pu; X2 = 0.25 pu; X0 = 0.35 pu; fault reactance Xf = 0.05 pu; prefault voltage 1.05 pu.\nFind: magnitude of the zero-sequence current I0 (pu).",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.35, "Xf": 0.05, "Vf": 1.05}, "I0"),
    ("email", "Hi Noor, for the relay settings at substation B: a two-phase-to-ground fault with X1 = 0.12, X2 = 0.14 and X0 = 0.1 pu, solid fault, prefault 1 pu. What is the positive-sequence current? Thanks, Ravi",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.1}, "I1"),

    # ---- droop sharing
    ("textbook", "Two generators rated 600 MW and 400 MW with governor droops of 5 % and 4 % respectively operate in parallel on a 50 Hz system. The load suddenly increases by 150 MW. Neglecting load damping, find the steady-state frequency deviation.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [600, 400], "dP": 150, "f0": 50}, "df"),
    ("phone", "3 gens 200/300/500MW all 5% droop, +80MW load step, 60Hz, freq deviation?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 80, "f0": 60}, "df"),
    ("given_find", "Given: unit 1 rated 250 MW, R = 0.04; unit 2 rated 750 MW, R = 0.06; f0 = 50 Hz; load step +120 MW; load damping D = 20 MW/Hz.\nFind: change in output of unit 1 (MW).",
     "energy_droop_sharing", {"R": [0.04, 0.06], "ratings": [250, 750], "dP": 120, "f0": 50, "D": 20}, "dP_gen", 0),
    ("email", "Hi Sofia, in the island grid model we have a 100 MW unit with 3% droop and a 150 MW unit at 5% droop, 50 Hz nominal. If we lose 30 MW of load (a load decrease of 30 MW), how far does the frequency move? No load damping. Best regards, Piet",
     "energy_droop_sharing", {"R": [0.03, 0.05], "ratings": [100, 150], "dP": -30, "f0": 50}, "df"),

    # ---- economic dispatch
    ("textbook", "Three thermal units have fuel-cost functions C = a + bP + cP² in $/h: unit 1: 400 + 6.0P + 0.005P² with limits 100–500 MW; unit 2: 350 + 6.5P + 0.007P², 80–400 MW; unit 3: 200 + 7.0P + 0.01P², 50–250 MW. For a total demand of 750 MW, find the minimum total operating cost per hour.",
     "energy_economic_dispatch", {"costs": "400 6.0 0.005 100 500; 350 6.5 0.007 80 400; 200 7.0 0.01 50 250", "demand": 750}, "cost"),
    ("phone", "ED 2 units C1=200+7P+0.008P^2 (50-300MW), C2=180+6.3P+0.009P^2 (60-350MW), load 450MW -> lambda?",
     "energy_economic_dispatch", {"costs": "200 7 0.008 50 300; 180 6.3 0.009 60 350", "demand": 450}, "lambda_"),
    ("given_find", "Given: unit A: a = 500 $/h, b = 5.3 $/MWh, c = 0.004 $/MW²h, 200 ≤ P ≤ 450 MW; unit B: a = 400 $/h, b = 5.5 $/MWh, c = 0.006 $/MW²h, 150 ≤ P ≤ 350 MW; demand 700 MW.\nFind: minimum total hourly cost.",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350", "demand": 700}, "cost"),
    ("email", "Hi Lars, tomorrow's peak is 900 MW. Units: G1 costs 300 + 5.8P + 0.006P² $/h with 150–500 MW, G2 250 + 6.2P + 0.0075P² with 100–400 MW, G3 150 + 6.8P + 0.012P² with 50–200 MW. What should G1 be loaded to for least cost? Cheers, Eva",
     "energy_economic_dispatch", {"costs": "300 5.8 0.006 150 500; 250 6.2 0.0075 100 400; 150 6.8 0.012 50 200", "demand": 900}, "P", 0),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack of 120 cells operates at 1.9 V per cell with a stack current of 1500 A and a Faradaic efficiency of 98 %. Determine the specific electrical energy consumption per kilogram of hydrogen produced.",
     "energy_electrolyser", {"I": 1500, "N": 120, "V_cell": 1.9, "faradaic": 0.98}, "specific_energy_kWh_per_kg"),
    ("phone", "electrolyzer 60 cells 2.0V 800A, kWh per kg H2?",
     "energy_electrolyser", {"I": 800, "N": 60, "V_cell": 2.0}, "specific_energy_kWh_per_kg"),
    ("given_find", "Given: alkaline electrolyser; 200 cells in series; cell voltage 1.85 V; stack current 3 kA; Faradaic efficiency 95 %.\nFind: efficiency on a higher-heating-value basis.",
     "energy_electrolyser", {"I": 3000, "N": 200, "V_cell": 1.85, "faradaic": 0.95}, "efficiency_HHV"),
    ("email", "Hello Amir, our pilot water electrolyser has 40 cells at 1.75 V each and runs at 500 A, Faradaic efficiency about 99 %. How much water does it consume, in kg/s? Thanks, Grete",
     "energy_electrolyser", {"I": 500, "N": 40, "V_cell": 1.75, "faradaic": 0.99}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's Fourier-series expression, calculate the equation of time on 3 November (day 307 of the year).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "EoT day 45, pvcdrom formula, in seconds",
     "energy_equation_of_time", {"n": 45, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: n = 200 (19 July); Spencer's formula.\nFind: equation of time in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "spencer"}, "eot_min"),
    ("email", "Hi Clara, for the sundial restoration could you give me the equation of time for 10 April (day 100)? Please use the simpler PVCDROM formula. Thanks, Otto",
     "energy_equation_of_time", {"n": 100, "method": "pvcdrom"}, "eot_min"),

    # ---- Erbs decomposition
    ("textbook", "Using the Erbs correlation, estimate the diffuse horizontal component of a measured global horizontal irradiance of 650 W/m² when the solar zenith angle is 38° on day 200 of the year.",
     "energy_erbs_decomposition", {"ghi": 650, "zenith": 38, "n": 200}, "dhi"),
    ("phone", "erbs DHI? GHI 420 W/m2, zen 55 deg, day 320",
     "energy_erbs_decomposition", {"ghi": 420, "zenith": 55, "n": 320}, "dhi"),
    ("given_find", "Given: GHI = 800 W/m²; zenith 25°; n = 160.\nFind: direct normal irradiance by the Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": 800, "zenith": 25, "n": 160}, "dni"),
    ("email", "Hi Yusuf, we only have GHI from the met mast. The 11:00 value on day 95 was 540 W/m² with the sun at a 42° zenith angle. What diffuse horizontal irradiance does the Erbs model give? Cheers, Hanna",
     "energy_erbs_decomposition", {"ghi": 540, "zenith": 42, "n": 95}, "dhi"),

    # ---- extraterrestrial irradiance
    ("textbook", "Calculate the extraterrestrial irradiance normal to the sun's rays on 4 July (day 185), using Spencer's expression for the Earth–Sun distance and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer", "solar_constant": 1367}, "G_on"),
    ("phone", "earth-sun dist correction factor day 1, asce formula",
     "energy_extraterrestrial_irradiance", {"n": 1, "method": "asce"}, "distance_factor"),
    ("given_find", "Given: n = 32 (1 February); Spencer distance formula; solar constant 1361 W/m².\nFind: extraterrestrial normal irradiance G_on.",
     "energy_extraterrestrial_irradiance", {"n": 32, "method": "spencer", "solar_constant": 1361}, "G_on"),
    ("email", "Hello Petra, for the clearness-index work I need the extraterrestrial irradiance on 21 September, day 264. The default 1366.1 W/m² solar constant is fine, but please use the ASCE distance formula. Thanks, Emil",
     "energy_extraterrestrial_irradiance", {"n": 264, "method": "asce"}, "G_on"),

    # ---- fuel-cell stack
    ("textbook", "A PEM fuel-cell stack of 90 cells delivers 250 A at an average cell voltage of 0.68 V. Calculate the rate at which hydrogen is consumed, in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 90, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 400 cells 0.7V 300A, fuel util 90%, H2 feed rate kg/s?",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.7, "utilization": 0.9}, "H2_fed_kg_s"),
    ("given_find", "Given: 60-cell PEM fuel-cell stack; I = 120 A; average cell voltage 0.72 V.\nFind: hydrogen consumption in kg/s.",
     "energy_fuel_cell_stack", {"I": 120, "N": 60, "V_cell": 0.72}, "H2_kg_s"),
    ("email", "Hi Marta, our 48-cell hydrogen backup fuel cell runs at 80 A with 0.65 V per cell. How much heat (LHV basis) must the cooling loop remove? Regards, Jan",
     "energy_fuel_cell_stack", {"I": 80, "N": 48, "V_cell": 0.65}, "heat_LHV"),

    # ---- geometric mean distance
    ("textbook", "The conductors of a fully transposed three-phase line are arranged horizontally with 4 m between adjacent phases, so the outer phases are 8 m apart. Calculate the geometric mean distance between phases.",
     "energy_geometric_mean_distance", {"D_ab": 4, "D_bc": 4, "D_ca": 8}, "GMD"),
    ("phone", "GMD? Dab 5.2 Dbc 4.8 Dca 6.1 m",
     "energy_geometric_mean_distance", {"D_ab": 5.2, "D_bc": 4.8, "D_ca": 6.1}, "GMD"),
    ("given_find", "Given: D_ab = 6 m; D_bc = 6 m; D_ca = 10 m.\nFind: ratio of the geometric mean distance to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 6, "D_bc": 6, "D_ca": 10}, "ratio_to_mean"),
    ("email", "Hi Kai, the 33 kV line uses a triangular crossarm: 1.2 m between a and b, 1.5 m between b and c and 2.0 m between c and a. What equivalent spacing (GMD) should I use for the inductance? Thanks, Lin",
     "energy_geometric_mean_distance", {"D_ab": 1.2, "D_bc": 1.5, "D_ca": 2.0}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind farm a barometer 2 m above ground reads 1005 hPa and a thermometer, also at 2 m, reads 15 °C. Estimate the air density at a hub height of 120 m using the barometric method.",
     "energy_hub_air_density", {"p": 100500, "h_p": 2, "T": K(15), "h_T": 2, "hub": 120, "model": "barometric"}, "rho"),
    ("phone", "air density @ hub 90m, p 980hPa at 3m, T 8C at 2m, ideal gas law",
     "energy_hub_air_density", {"p": 98000, "h_p": 3, "T": K(8), "h_T": 2, "hub": 90, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: measured pressure 101.0 kPa at 10 m; measured air temperature 20 °C at 10 m; hub height 140 m.\nFind: air temperature at hub height, in kelvin.",
     "energy_hub_air_density", {"p": 101000, "h_p": 10, "T": K(20), "h_T": 10, "hub": 140}, "T_hub"),
    ("email", "Hi Rosa, the met mast logs 995 hPa at 5 m and 12 °C at 80 m. What air pressure should I assume at the 105 m hub? The standard lapse assumptions are fine. Cheers, Bo",
     "energy_hub_air_density", {"p": 99500, "h_p": 5, "T": K(12), "h_T": 80, "hub": 105}, "p_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 300 K is compressed isentropically in a single stage to 80 bar. Using real-gas properties, calculate the specific work of compression.",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": 300, "p2": 80 * BAR}, "w"),
    ("phone", "H2 adiabatic compr 1 bar 25C -> 10 bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 1 * BAR, "T1": K(25), "p2": 10 * BAR}, "T2"),
    ("given_find", "Given: hydrogen; single-stage reversible adiabatic compression; p1 = 30 bar; T1 = 290 K; p2 = 100 bar.\nFind: compression work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": 290, "p2": 100 * BAR}, "w_kWh_per_kg"),
    ("email", "Hi Jakob, ahead of the booster stage the hydrogen is at 5 MPa and 15 °C. If we compress it isentropically to 20 MPa in one stage, how much specific work per kg does that take? Regards, Mina",
     "energy_hydrogen_isentropic_compression", {"p1": 5e6, "T1": K(15), "p2": 20e6}, "w"),

    # ---- hydrogen isothermal compression
    ("textbook", "Determine the minimum (reversible, isothermal) specific work required to compress hydrogen from 1 bar to 350 bar at 25 °C.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 350 * BAR, "T": K(25)}, "w"),
    ("phone", "min isothermal H2 compression work 30->700 bar @ 300K, J/kg",
     "energy_hydrogen_isothermal_compression", {"p1": 30 * BAR, "p2": 700 * BAR, "T": 300}, "w"),
    ("given_find", "Given: hydrogen compressed reversibly and isothermally from 20 bar to 500 bar at 293.15 K.\nFind: ratio of the real-gas work to the ideal-gas work.",
     "energy_hydrogen_isothermal_compression", {"p1": 20 * BAR, "p2": 500 * BAR, "T": 293.15}, "real_over_ideal"),
    ("email", "Hi Chen, what does the ideal-gas estimate give for the isothermal compression work of hydrogen from 10 bar up to 200 bar at 40 °C? I want to set it beside the real-gas figure later. Thanks, Sara",
     "energy_hydrogen_isothermal_compression", {"p1": 10 * BAR, "p2": 200 * BAR, "T": K(40)}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A type IV tank with an internal volume of 125 L holds hydrogen at 700 bar and 15 °C. Using a real-gas equation of state, calculate the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.125, "p": 700 * BAR, "T": K(15)}, "mass"),
    ("phone", "H2 cylinder 50L 200bar 20C, kg of H2 inside?",
     "energy_hydrogen_tank", {"V": 0.05, "p": 200 * BAR, "T": K(20)}, "mass"),
    ("given_find", "Given: tank volume 2 m³; hydrogen at 350 bar absolute; temperature 288 K.\nFind: stored energy on the LHV basis, in kWh.",
     "energy_hydrogen_tank", {"V": 2, "p": 350 * BAR, "T": 288}, "energy_LHV_kWh"),
    ("email", "Hello Ivo, the tube trailer has 26 m³ of internal volume filled to 250 bar at 10 °C. How many kilograms of hydrogen is that, allowing for real-gas behaviour? Best, Alma",
     "energy_hydrogen_tank", {"V": 26, "p": 250 * BAR, "T": K(10)}, "mass"),

    # ---- ASHRAE IAM
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM of a module for an angle of incidence of 55°.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae IAM aoi 70 b0 0.04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence θ = 40°; ASHRAE model with the default b0.\nFind: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 40}, "iam"),
    ("email", "Hi Lena, the glass supplier quotes an ASHRAE coefficient b0 of 0.06. What incidence angle modifier does that give at 65° incidence? Thanks, Vik",
     "energy_iam_ashrae", {"aoi": 65, "b0": 0.06}, "iam"),

    # ---- physical IAM
    ("textbook", "Using the physical (Fresnel and absorption) IAM model for a glass cover with refractive index 1.526, extinction coefficient 4 m⁻¹ and thickness 2 mm, compute the incidence angle modifier at an angle of incidence of 60°.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical IAM aoi 75°, n 1.5, K 4/m, glass 3.2mm",
     "energy_iam_physical", {"aoi": 75, "n": 1.5, "K": 4, "L": 0.0032}, "iam"),
    ("given_find", "Given: angle of incidence 50°; glazing refractive index 1.4; extinction coefficient 4 m⁻¹; glazing thickness 2 mm.\nFind: IAM by the physical model.",
     "energy_iam_physical", {"aoi": 50, "n": 1.4, "K": 4, "L": 0.002}, "iam"),
    ("email", "Hi Omar, for the low-iron glass on our modules (n = 1.52, K = 10 per metre, 3 mm thick) could you estimate the physical-model IAM at 45° incidence? Cheers, Tove",
     "energy_iam_physical", {"aoi": 45, "n": 1.52, "K": 10, "L": 0.003}, "iam"),

    # ---- induction motor maximum torque
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters R1 = 0.25 Ω, X1 = 0.8 Ω, R2' = 0.3 Ω, X2' = 0.9 Ω and Xm = 30 Ω. Determine its maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.25, "X1": 0.8, "R2": 0.3, "X2": 0.9, "Xm": 30, "connection": "star"}, "T_max"),
    ("phone", "IM 6 pole 460V 60Hz delta, R1 .15 X1 .5 R2 .2 X2 .5 Xm 25 ohm -> pull-out torque?",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.15, "X1": 0.5, "R2": 0.2, "X2": 0.5, "Xm": 25, "connection": "delta"}, "T_max"),
    ("given_find", "Given: three-phase induction motor, 690 V line, 50 Hz, 2 poles, star connection; R1 = 0.05 Ω, X1 = 0.3 Ω, R2' = 0.07 Ω, X2' = 0.35 Ω, Xm = 12 Ω.\nFind: starting torque.",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 2, "R1": 0.05, "X1": 0.3, "R2": 0.07, "X2": 0.35, "Xm": 12, "connection": "star"}, "T_start"),
    ("email", "Hi Ahmed, pump motor data: 415 V, 50 Hz, 4 poles, delta-connected, R1 = 0.6 Ω, X1 = 1.8 Ω, R2' = 0.5 Ω, X2' = 2.0 Ω, Xm = 60 Ω per phase. What starting line current should we expect on direct-on-line start? Cheers, Dom",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 4, "R1": 0.6, "X1": 1.8, "R2": 0.5, "X2": 2.0, "Xm": 60, "connection": "delta"}, "I_start"),

    # ---- induction motor performance
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.3 Ω, X1 = 0.7 Ω, R2' = 0.25 Ω, X2' = 0.7 Ω and Xm = 25 Ω per phase. At a slip of 4 %, find the electromagnetic torque developed.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.7, "R2": 0.25, "X2": 0.7, "Xm": 25, "slip": 0.04, "connection": "star"}, "T"),
    ("phone", "ind motor 460V 60Hz 4p Y, R1 .2 X1 .6 R2 .18 X2 .6 Xm 20 ohm, s 3%, rot loss 800W. induced torque?",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.2, "X1": 0.6, "R2": 0.18, "X2": 0.6, "Xm": 20, "slip": 0.03, "connection": "star", "P_rot": 800}, "T"),
    ("given_find", "Given: 380 V, 50 Hz, 6-pole, delta-connected induction motor; R1 = 0.5 Ω, X1 = 1.2 Ω, R2' = 0.45 Ω, X2' = 1.3 Ω, Xm = 40 Ω; slip 0.05; friction, windage and core losses 1.2 kW.\nFind: efficiency in %.",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 6, "R1": 0.5, "X1": 1.2, "R2": 0.45, "X2": 1.3, "Xm": 40, "slip": 0.05, "connection": "delta", "P_rot": 1200}, "efficiency_pct"),
    ("email", "Hi Greta, for the fan drive (400 V, 50 Hz, 2-pole, star connected) the equivalent circuit is R1 = 0.1 Ω, X1 = 0.4 Ω, R2' = 0.12 Ω, X2' = 0.45 Ω and Xm = 15 Ω. At 2.5 % slip, what power factor does the motor run at? Thanks, Mads",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 2, "R1": 0.1, "X1": 0.4, "R2": 0.12, "X2": 0.45, "Xm": 15, "slip": 0.025, "connection": "star"}, "pf"),

    # ---- line parameters
    ("textbook", "A 50 Hz fully transposed three-phase line has conductors of outer radius 1.2 cm and GMR 0.93 cm, arranged with phase spacings of 4 m, 4 m and 8 m. Calculate the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 8, "r": 0.012, "f": 50, "gmr": 0.0093}, "L_mH_per_km"),
    ("phone", "line capacitance nF/km, flat 7m 7m 14m, r 1.5cm, 50hz, solid round conductor",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.015, "f": 50}, "C_nF_per_km"),
    ("given_find", "Given: 400 kV, 50 Hz line; phase spacings 11 m, 11 m and 22 m; twin bundle (2 subconductors) with 0.45 m between subconductors; subconductor radius 16 mm, GMR 12.5 mm.\nFind: surge impedance loading in MW.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.016, "f": 50, "gmr": 0.0125, "n_bundle": 2, "spacing": 0.45, "V": 400e3}, "SIL_MW"),
    ("email", "Hi Pavel, for the 60 Hz 230 kV line (equilateral spacing of 7 m, single conductor per phase with 1.4 cm outside radius and 1.1 cm GMR), what is the inductance per phase in mH/km? Regards, Ilse",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 7, "r": 0.014, "f": 60, "gmr": 0.011, "V": 230e3}, "L_mH_per_km"),

    # ---- line-to-line fault
    ("textbook", "A line-to-line fault between phases b and c occurs at a bus whose positive-, negative- and zero-sequence Thevenin reactances are 0.15, 0.15 and 0.05 pu. Assuming a prefault voltage of 1.0 pu and a bolted fault, find the per-unit fault current in phase b.",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "Ib"),
    ("phone", "L-L fault X1 0.3 X2 0.25 X0 0.1 pu, Xf 0.1 pu -> Ib pu?",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.25, "X0": 0.1, "Xf": 0.1}, "Ib"),
    ("given_find", "Given: phase-to-phase fault; X1 = 0.2 pu; X2 = 0.22 pu; X0 = 0.06 pu; prefault voltage 1.0 pu; no fault impedance.\nFind: magnitude of the negative-sequence current.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.22, "X0": 0.06}, "I2"),
    ("email", "Hi Olu, for the protection check: a phase b to phase c fault with X1 = 0.1, X2 = 0.1 and X0 = 0.04 pu, bolted, prefault 1.05 pu. What voltage is left on faulted phase b, in pu? Thanks, Ben",
     "energy_ll_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.04, "Vf": 1.05}, "Vb"),

    # ---- long line
    ("textbook", "A 500 kV, 400 km, 50 Hz transmission line has total per-phase parameters R = 12 Ω, X = 130 Ω and shunt susceptance B = 1.6 mS. It delivers 800 MW at 500 kV and 0.95 power factor lagging. Using the exact long-line (distributed-parameter) model, find the sending-end voltage.",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 0.95, "R": 12, "X": 130, "B": 1.6e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line exact: Vr 345kV, 400MW pf 0.9 lag, R 9 ohm X 110 ohm B 1.2mS total. efficiency?",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.9, "R": 9, "X": 110, "B": 1.2e-3, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: distributed-parameter (long) line; receiving end 400 kV, 600 MW at unity power factor; total R = 8 Ω, X = 95 Ω, B = 1.1 mS per phase.\nFind: sending-end line voltage.",
     "energy_long_line", {"Vr": 400e3, "P": 600e6, "pf": 1.0, "R": 8, "X": 95, "B": 1.1e-3}, "Vs"),
    ("email", "Hi Sven, could you run the 300 km circuit with the long-line equations? Total R = 10 Ω, X = 120 Ω and B = 1.4 mS per phase; the far-end load is 500 MW at 0.92 pf leading, 380 kV. I need the voltage regulation. Thanks, Britt",
     "energy_long_line", {"Vr": 380e3, "P": 500e6, "pf": 0.92, "R": 10, "X": 120, "B": 1.4e-3, "pf_type": "leading"}, "regulation_pct"),

    # ---- medium line
    ("textbook", "A 132 kV, 50 Hz, 120 km three-phase line has total per-phase resistance 20 Ω, reactance 52 Ω and shunt susceptance 3.6 × 10⁻⁴ S. It supplies 60 MW at 132 kV and 0.85 power factor lagging. Using the nominal-π model, determine the sending-end line voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 60e6, "pf": 0.85, "R": 20, "X": 52, "B": 3.6e-4, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi, Vr 220kV 150MW pf .9 lag, R 15 X 80 ohm, B 5e-4 S. sending end kV?",
     "energy_medium_line", {"Vr": 220e3, "P": 150e6, "pf": 0.9, "R": 15, "X": 80, "B": 5e-4, "pf_type": "lagging"}, "Vs"),
    ("given_find", "Given: medium-length line, nominal-π model; Vr = 110 kV; load 40 MW at 0.8 pf lagging; R = 12 Ω; X = 45 Ω; B = 280 µS.\nFind: real power loss in the line.",
     "energy_medium_line", {"Vr": 110e3, "P": 40e6, "pf": 0.8, "R": 12, "X": 45, "B": 280e-6, "pf_type": "lagging"}, "losses"),
    ("email", "Hi Jonna, for the 66 kV tie (nominal pi, R 6 Ω, X 18 Ω, B 0.15 mS in total) carrying 25 MW at 0.95 pf lagging into the receiving end at 66 kV, what sending-end voltage do we need? Regards, Teo",
     "energy_medium_line", {"Vr": 66e3, "P": 25e6, "pf": 0.95, "R": 6, "X": 18, "B": 0.15e-3, "pf_type": "lagging"}, "Vs"),

    # ---- Newton-Raphson load flow
    ("textbook", "A two-bus system has a line of impedance 0.02 + j0.08 pu (line charging neglected) between slack bus 1, held at 1.0 pu, and load bus 2, which draws 0.8 + j0.4 pu. Using the Newton–Raphson load flow, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.08 0", "loads": "2 0.8 0.4"}, "V", 1),
    ("phone", "NR load flow 3 bus: 1-2 r.01 x.1, 2-3 r.02 x.12, 1-3 r.01 x.08, no charging. loads bus2 .6+j.3, bus3 .5+j.2 pu, V1=1.02. slack P gen?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0; 2 3 0.02 0.12 0; 1 3 0.01 0.08 0", "loads": "2 0.6 0.3; 3 0.5 0.2", "V1": 1.02}, "P_slack"),
    ("given_find", "Given: bus 1 slack at 1.05 pu; line 1-2: r = 0.01, x = 0.05, b = 0.02 pu; line 2-3: r = 0.015, x = 0.06, b = 0.02 pu; bus 2 is a PV generator bus with P = 0.5 pu and |V| = 1.0 pu; load at bus 3: 1.0 + j0.5 pu.\nFind: reactive power supplied by the slack bus (Newton–Raphson).",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0.02; 2 3 0.015 0.06 0.02", "loads": "3 1.0 0.5", "gens": "2 0.5 1.0", "V1": 1.05}, "Q_slack"),
    ("email", "Hi Anke, a small AC load-flow check please: slack bus 1 at 1.0 pu, line 1-2 with r = 0.03, x = 0.1 and total charging 0.04 pu, and a 0.9 + j0.3 pu load at bus 2. What angle, in degrees, does bus 2 settle at with Newton-Raphson? Thanks, Rolf",
     "energy_newton_load_flow", {"lines": "1 2 0.03 0.1 0.04", "loads": "2 0.9 0.3"}, "angle_deg", 1),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a common 400 V secondary: T1 is rated 1000 kVA with uk = 6 % and uR = 1.0 %; T2 is rated 630 kVA with uk = 4.5 % and uR = 1.2 %. Together they supply 1200 kW and 500 kvar. Determine the apparent power carried by T1.",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.045, "vkr2": 0.012, "V_lv": 400, "P": 1200e3, "Q": 500e3}, "S1_share"),
    ("phone", "2 trafos parallel: 800kVA 5% (vkr 1%) + 500kVA 6% (vkr 1.2%), LV 400V, load 900kW 400kvar. T2 loading % of rating?",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.05, "vkr1": 0.01, "S2": 500e3, "vk2": 0.06, "vkr2": 0.012, "V_lv": 400, "P": 900e3, "Q": 400e3}, "share2_pct_of_rating"),
    ("given_find", "Given: S1 = 2.5 MVA, vk1 = 7 %, vkr1 = 0.8 %; S2 = 1.6 MVA, vk2 = 6 %, vkr2 = 0.9 %; common secondary 11 kV; load P = 3 MW, Q = 1.2 Mvar.\nFind: apparent power carried by transformer 1.",
     "energy_parallel_transformers", {"S1": 2.5e6, "vk1": 0.07, "vkr1": 0.008, "S2": 1.6e6, "vk2": 0.06, "vkr2": 0.009, "V_lv": 11e3, "P": 3e6, "Q": 1.2e6}, "S1_share"),
    ("email", "Hello Frida, we're paralleling the old 400 kVA unit (uk 4 %, resistive part 1.5 %) with a new 630 kVA one (uk 6 %, resistive part 1.1 %) on the 420 V board. With 700 kW and 250 kvar of load, what percentage of its rating is the old unit carrying? Thanks, Nils",
     "energy_parallel_transformers", {"S1": 400e3, "vk1": 0.04, "vkr1": 0.015, "S2": 630e3, "vk2": 0.06, "vkr2": 0.011, "V_lv": 420, "P": 700e3, "Q": 250e3}, "share1_pct_of_rating"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a subtransient reactance of 0.18 pu on its own rating (resistance neglected). Convert this reactance to a system base of 100 MVA, 13.2 kV.",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.18, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "xfmr Z 0.008+j0.065 pu on 25MVA 66kV, new base 100MVA 69kV, R pu new?",
     "energy_per_unit_change_of_base", {"R_pu": 0.008, "X_pu": 0.065, "S_old": 25e6, "V_old": 66e3, "S_new": 100e6, "V_new": 69e3}, "R_pu_new"),
    ("given_find", "Given: R = 0.01 pu and X = 0.12 pu on 200 MVA, 230 kV; new base 100 MVA, 220 kV.\nFind: impedance magnitude |Z| in pu on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.12, "S_old": 200e6, "V_old": 230e3, "S_new": 100e6, "V_new": 220e3}, "Z_pu_new"),
    ("email", "Hi Lukas, the motor nameplate gives X'' = 0.2 pu and R = 0.02 pu on 5 MVA, 6.6 kV. For the study we use a 100 MVA, 6.9 kV base. What's the reactance on our base? Cheers, Mette",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.2, "S_old": 5e6, "V_old": 6.6e3, "S_new": 100e6, "V_new": 6.9e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A 132 kV transmission line has a series impedance of 8 + j35 Ω per phase. On a base of 100 MVA and 132 kV, calculate its per-unit reactance.",
     "energy_per_unit_impedance", {"R": 8, "X": 35, "S_base": 100e6, "V_base": 132e3}, "X_pu"),
    ("phone", "pu reactance? line R 2 X 6 ohm, base 100MVA 33kV",
     "energy_per_unit_impedance", {"R": 2, "X": 6, "S_base": 100e6, "V_base": 33e3}, "X_pu"),
    ("given_find", "Given: R = 1.2 Ω and X = 4.5 Ω per phase; base 10 MVA, 11 kV line-to-line.\nFind: base current in amperes.",
     "energy_per_unit_impedance", {"R": 1.2, "X": 4.5, "S_base": 10e6, "V_base": 11e3}, "I_base"),
    ("email", "Hi Rob, for the cable model I need the per-unit resistance: the 20 km cable has 3.1 Ω resistance and 2.4 Ω reactance per phase, and the system base is 50 MVA at 33 kV. Cheers, Joy",
     "energy_per_unit_impedance", {"R": 3.1, "X": 2.4, "S_base": 50e6, "V_base": 33e3}, "R_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery lasts 20 h when discharged at 5 A and 4 h when discharged at 20 A. It is to supply a 10 A load. First determine the Peukert exponent of the battery.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "k"),
    ("phone", "peukert tests 5A 20h, 10A 9h, 25A 3.2h -> runtime @ 15A?",
     "energy_peukert", {"currents": [5, 10, 25], "times": [20, 9, 3.2], "I": 15}, "runtime_h"),
    ("given_find", "Given: discharge tests 2 A for 52 h and 8 A for 11.5 h; new load current 4 A.\nFind: capacity delivered at 4 A, in Ah (Peukert).",
     "energy_peukert", {"currents": [2, 8], "times": [52, 11.5], "I": 4}, "capacity_Ah"),
    ("email", "Hi Nora, the bench tests on the AGM block gave 10.5 h at 10 A, 4.6 h at 20 A and 1.6 h at 50 A. Using Peukert's law, how long will it carry the 30 A inverter load? Cheers, Stig",
     "energy_peukert", {"currents": [10, 20, 50], "times": [10.5, 4.6, 1.6], "I": 30}, "runtime_h"),

    # ---- Hay-Davies
    ("textbook", "Using the Hay–Davies sky model, calculate the total plane-of-array irradiance on a collector tilted 30° and facing south (azimuth 180°) on day 172, when DNI = 850 W/m², GHI = 919 W/m², DHI = 120 W/m², the solar zenith angle is 20°, the solar azimuth 170° and the ground albedo 0.2.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 20, "azimuth": 170, "dni": 850, "ghi": 919, "dhi": 120, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "hay davies total POA, tilt 35 az 200, sun zen 50 az 220, DNI 600 GHI 500 DHI 114 W/m2, alb .25, doy 100",
     "energy_poa_haydavies", {"tilt": 35, "surface_azimuth": 200, "zenith": 50, "azimuth": 220, "dni": 600, "ghi": 500, "dhi": 114, "albedo": 0.25, "n": 100}, "poa_global"),
    ("given_find", "Given: tilt 20°, surface azimuth 160°; solar zenith 40°, solar azimuth 150°; DNI 700 W/m², GHI 676 W/m², DHI 140 W/m²; albedo 0.2; day 250.\nFind: plane-of-array global irradiance by Hay–Davies.",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 160, "zenith": 40, "azimuth": 150, "dni": 700, "ghi": 676, "dhi": 140, "albedo": 0.2, "n": 250}, "poa_global"),
    ("email", "Hi Emma, for the east-facing array (15° tilt, azimuth 90°) at a solar zenith of 60° and sun azimuth 100°, with DNI 500, GHI 330 and DHI 80 W/m², albedo 0.3 and day 60: what ground-reflected irradiance does the Hay-Davies transposition give? Thanks, Sune",
     "energy_poa_haydavies", {"tilt": 15, "surface_azimuth": 90, "zenith": 60, "azimuth": 100, "dni": 500, "ghi": 330, "dhi": 80, "albedo": 0.3, "n": 60}, "poa_ground_diffuse"),

    # ---- isotropic
    ("textbook", "Using the isotropic (Liu–Jordan) sky model, determine the total irradiance on a south-facing plane tilted at 45° when DNI = 750 W/m², DHI = 150 W/m² and GHI = 749 W/m², the sun being at a zenith angle of 37° and an azimuth of 180°, with a ground reflectance of 0.2.",
     "energy_poa_isotropic", {"tilt": 45, "surface_azimuth": 180, "zenith": 37, "azimuth": 180, "dni": 750, "ghi": 749, "dhi": 150, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic POA beam component, tilt 30 az 180, zen 45 az 200, DNI 650 GHI 560 DHI 100, albedo .2",
     "energy_poa_isotropic", {"tilt": 30, "surface_azimuth": 180, "zenith": 45, "azimuth": 200, "dni": 650, "ghi": 560, "dhi": 100, "albedo": 0.2}, "poa_direct"),
    ("given_find", "Given: tilt 60°, surface azimuth 180°; solar zenith 70°, solar azimuth 160°; DNI 400 W/m², GHI 227 W/m², DHI 90 W/m²; albedo 0.6 (snow cover).\nFind: sky-diffuse irradiance on the plane, isotropic model.",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 70, "azimuth": 160, "dni": 400, "ghi": 227, "dhi": 90, "albedo": 0.6}, "poa_sky_diffuse"),
    ("email", "Hi Ravi, a quick isotropic-sky estimate for the roof array please: 25° tilt facing 220°, the sun at zenith 30° and azimuth 200°, DNI 880, GHI 882 and DHI 120 W/m², albedo 0.18. What's the plane-of-array global irradiance? Thanks, Elin",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 220, "zenith": 30, "azimuth": 200, "dni": 880, "ghi": 882, "dhi": 120, "albedo": 0.18}, "poa_global"),

    # ---- Klucher
    ("textbook", "Using Klucher's anisotropic sky model, find the total irradiance on a surface tilted 40° towards the south (azimuth 180°) when the solar zenith angle is 35°, the solar azimuth 195°, DNI = 820 W/m², GHI = 782 W/m², DHI = 110 W/m² and the albedo 0.2.",
     "energy_poa_klucher", {"tilt": 40, "surface_azimuth": 180, "zenith": 35, "azimuth": 195, "dni": 820, "ghi": 782, "dhi": 110, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse: tilt 25 az 180, zen 55 az 140, dni 420 ghi 371 dhi 130, alb .2",
     "energy_poa_klucher", {"tilt": 25, "surface_azimuth": 180, "zenith": 55, "azimuth": 140, "dni": 420, "ghi": 371, "dhi": 130, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: Klucher model; β = 30°, surface azimuth 170°; θz = 28°, solar azimuth 175°; DNI = 900 W/m², GHI = 935 W/m², DHI = 140 W/m²; albedo 0.2.\nFind: angle of incidence on the plane.",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 170, "zenith": 28, "azimuth": 175, "dni": 900, "ghi": 935, "dhi": 140, "albedo": 0.2}, "aoi_deg"),
    ("email", "Hi Jana, I'm running Klucher for the carport: tilt 10°, azimuth 180°, sun at zenith 45° and azimuth 230°, DNI 700, GHI 595, DHI 100 W/m², albedo 0.15. What's the total irradiance on the module plane? Thanks, Aksel",
     "energy_poa_klucher", {"tilt": 10, "surface_azimuth": 180, "zenith": 45, "azimuth": 230, "dni": 700, "ghi": 595, "dhi": 100, "albedo": 0.15}, "poa_global"),

    # ---- Perez
    ("textbook", "Using the Perez (1990) anisotropic model, compute the plane-of-array global irradiance for a 35° tilted, south-facing array (azimuth 180°) on day 172 when the solar zenith is 25°, the solar azimuth 190°, DNI = 870 W/m², GHI = 908 W/m², DHI = 120 W/m² and the albedo is 0.2.",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 25, "azimuth": 190, "dni": 870, "ghi": 908, "dhi": 120, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "perez total POA tilt 20 az 180, zen 60 az 240, dni 300 ghi 330 dhi 180, alb 0.2, day 330",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 180, "zenith": 60, "azimuth": 240, "dni": 300, "ghi": 330, "dhi": 180, "albedo": 0.2, "n": 330}, "poa_global"),
    ("given_find", "Given: Perez model; tilt 45°, surface azimuth 135°; zenith 50°, solar azimuth 120°; DNI 650 W/m², GHI 518 W/m², DHI 100 W/m²; albedo 0.25; day 120.\nFind: plane-of-array global irradiance.",
     "energy_poa_perez", {"tilt": 45, "surface_azimuth": 135, "zenith": 50, "azimuth": 120, "dni": 650, "ghi": 518, "dhi": 100, "albedo": 0.25, "n": 120}, "poa_global"),
    ("email", "Hi Ugo, using Perez for the west-facing façade (tilt 90°, azimuth 270°): zenith 65°, sun azimuth 255°, DNI 550, GHI 352 and DHI 120 W/m², albedo 0.2, day 200. Could you give me the sky-diffuse part on the wall? Grazie, Bianca",
     "energy_poa_perez", {"tilt": 90, "surface_azimuth": 270, "zenith": 65, "azimuth": 255, "dni": 550, "ghi": 352, "dhi": 120, "albedo": 0.2, "n": 200}, "poa_sky_diffuse"),

    # ---- Reindl
    ("textbook", "Using Reindl's sky model, calculate the total irradiance on a 30° tilted collector facing due south on day 80, when the solar zenith angle is 45°, the solar azimuth 180°, DNI = 700 W/m², GHI = 615 W/m², DHI = 120 W/m² and the ground albedo is 0.2.",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 180, "zenith": 45, "azimuth": 180, "dni": 700, "ghi": 615, "dhi": 120, "albedo": 0.2, "n": 80}, "poa_global"),
    ("phone", "reindl POA global, tilt 15 az 170, zen 35 az 160, dni 800 ghi 775 dhi 120, alb .2, doy 150",
     "energy_poa_reindl", {"tilt": 15, "surface_azimuth": 170, "zenith": 35, "azimuth": 160, "dni": 800, "ghi": 775, "dhi": 120, "albedo": 0.2, "n": 150}, "poa_global"),
    ("given_find", "Given: Reindl model; β = 50°, surface azimuth 180°; θz = 55°, solar azimuth 200°; DNI = 600, GHI = 464, DHI = 120 W/m²; albedo 0.3; n = 340.\nFind: sky-diffuse irradiance on the tilted plane.",
     "energy_poa_reindl", {"tilt": 50, "surface_azimuth": 180, "zenith": 55, "azimuth": 200, "dni": 600, "ghi": 464, "dhi": 120, "albedo": 0.3, "n": 340}, "poa_sky_diffuse"),
    ("email", "Hi Kim, using Reindl for the ground-mount (tilt 25°, azimuth 190°) with the sun at zenith 32° and azimuth 185°: DNI 820, GHI 825, DHI 130 W/m², albedo 0.22, day 230. Can you send me the ground-reflected irradiance on the plane? Best, Rune",
     "energy_poa_reindl", {"tilt": 25, "surface_azimuth": 190, "zenith": 32, "azimuth": 185, "dni": 820, "ghi": 825, "dhi": 130, "albedo": 0.22, "n": 230}, "poa_ground_diffuse"),

    # ---- power angle
    ("textbook", "A generator whose terminal line voltage is 138 kV is connected to an infinite bus at 132 kV through a total reactance of 60 Ω per phase. If it transfers 150 MW, calculate the power angle between the two voltages.",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 60, "P": 150e6}, "delta_deg"),
    ("phone", "power transfer: Vsend 230kV, Vrecv (inf bus) 220kV, X 90 ohm, P 300MW -> load angle?",
     "energy_power_angle", {"V1": 220e3, "V2": 230e3, "X": 90, "P": 300e6}, "delta_deg"),
    ("given_find", "Given: infinite-bus voltage 400 kV; generator-side voltage 410 kV; transfer reactance 120 Ω per phase; real power transferred 500 MW.\nFind: stability margin in %.",
     "energy_power_angle", {"V1": 400e3, "V2": 410e3, "X": 120, "P": 500e6}, "margin_pct"),
    ("email", "Hi Ana, the interconnector carries 80 MW from the 66 kV generator side to the 63 kV grid (treat it as an infinite bus) across 25 Ω of reactance per phase. How much reactive power does the sending end supply? Cheers, Tom",
     "energy_power_angle", {"V1": 63e3, "V2": 66e3, "X": 25, "P": 80e6}, "Q_sent"),

    # ---- density-corrected power curve
    ("textbook", "A 2 MW turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s – 0 kW, 5 m/s – 180 kW, 7 m/s – 560 kW, 9 m/s – 1150 kW, 11 m/s – 1750 kW, 13 m/s – 2000 kW, 25 m/s – 2000 kW. Correcting the curve for air density, estimate the power output at a hub-height wind speed of 8 m/s when the air density is 1.10 kg/m³.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 180, 560, 1150, 1750, 2000, 2000], "v": 8, "rho": 1.10}, "P"),
    ("phone", "density corr pwr curve, rho 1.3, v 10 m/s, curve 4/0 6/300 8/800 10/1400 12/1900 14/2050 25/2050 kW -> kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 300, 800, 1400, 1900, 2050, 2050], "v": 10, "rho": 1.3}, "P_kW"),
    ("given_find", "Given: power-curve speeds 3, 6, 9, 12, 15, 25 m/s with outputs 0, 350, 1300, 2600, 3000, 3000 kW at standard density; site air density 1.15 kg/m³; hub-height wind 11 m/s.\nFind: density-corrected power in kW.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 15, 25], "powers": [0, 350, 1300, 2600, 3000, 3000], "v": 11, "rho": 1.15}, "P_kW"),
    ("email", "Hi Ewa, the high-altitude site only has an air density of 1.02 kg/m³. Using the OEM curve (3 m/s 0 kW, 5 m/s 120 kW, 8 m/s 700 kW, 11 m/s 1500 kW, 14 m/s 1800 kW, 25 m/s 1800 kW) corrected for density, what do we get at 9.5 m/s hub wind? Regards, Dag",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 120, 700, 1500, 1800, 1800], "v": 9.5, "rho": 1.02}, "P"),

    # ---- power curve output
    ("textbook", "A small wind turbine has the following power curve: 2.5 m/s – 0 kW, 4 m/s – 1.2 kW, 6 m/s – 4.5 kW, 8 m/s – 9 kW, 10 m/s – 10 kW, 20 m/s – 10 kW. Using linear interpolation, find the power output at a wind speed of 7 m/s.",
     "energy_power_curve_output", {"speeds": [2.5, 4, 6, 8, 10, 20], "powers": [0, 1.2, 4.5, 9, 10, 10], "v": 7}, "P"),
    ("phone", "pwr curve 3/0 5/200 7/600 9/1200 11/1800 13/2000 25/2000 kW, v=10.2 m/s -> kW",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 200, 600, 1200, 1800, 2000, 2000], "v": 10.2}, "P_kW"),
    ("given_find", "Given: power-curve points (m/s, kW): (4, 0), (6, 250), (8, 700), (10, 1300), (12, 1500), (25, 1500); hub-height wind speed 9 m/s.\nFind: electrical output power.",
     "energy_power_curve_output", {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 250, 700, 1300, 1500, 1500], "v": 9}, "P"),
    ("email", "Hi Luca, using the warranted power curve (3 m/s 0, 6 m/s 500 kW, 9 m/s 1800 kW, 12 m/s 3200 kW, 15 m/s 3450 kW, 25 m/s 3450 kW), what would the turbine produce at 13.5 m/s? Cheers, Ann",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 15, 25], "powers": [0, 500, 1800, 3200, 3450, 3450], "v": 13.5}, "P"),

    # ---- PV array output
    ("textbook", "A 50 kW (STC) PV array uses modules with a NOCT of 45 °C and a power temperature coefficient of −0.4 %/°C. Estimate the DC output when the plane-of-array irradiance is 850 W/m² and the ambient temperature is 32 °C.",
     "energy_pv_array_output", {"poa": 850, "T_air": K(32), "noct": K(45), "pdc0": 50e3, "gamma": -0.004}, "pdc"),
    ("phone", "array 5.6kWp, noct 44C, gamma -0.35%/K, poa 700, amb 20C -> cell temp degC?",
     "energy_pv_array_output", {"poa": 700, "T_air": K(20), "noct": K(44), "pdc0": 5.6e3, "gamma": -0.0035}, "T_cell_C"),
    ("given_find", "Given: array rating 120 kW at STC; NOCT = 46 °C; γ = −0.0038 per K; G_POA = 950 W/m²; T_air = 38 °C.\nFind: temperature derate factor.",
     "energy_pv_array_output", {"poa": 950, "T_air": K(38), "noct": K(46), "pdc0": 120e3, "gamma": -0.0038}, "derate"),
    ("email", "Hi Ben, the school roof array is 30 kWp, with modules rated NOCT 47 °C and a −0.45 %/K power coefficient. On a spring day with 780 W/m² on the panels and 15 °C outside, what DC power should we see? Cheers, Liv",
     "energy_pv_array_output", {"poa": 780, "T_air": K(15), "noct": K(47), "pdc0": 30e3, "gamma": -0.0045}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A PV module has De Soto reference parameters IL,ref = 9.2 A, I0,ref = 1 × 10⁻¹⁰ A, a_ref = 1.85 V, Rs = 0.32 Ω, Rsh,ref = 420 Ω and α_sc = 0.004 A/K. Determine its maximum power at an irradiance of 800 W/m² and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": K(45), "alpha_sc": 0.004, "a_ref": 1.85, "IL_ref": 9.2, "I0_ref": 1e-10, "Rsh_ref": 420, "Rs": 0.32}, "Pmp"),
    ("phone", "module Voc at 1000W/m2 Tc 60C? IL_ref 8.7A I0_ref 2e-10A a_ref 1.9V Rs .4 ohm Rsh_ref 300 ohm alpha_sc .0045 A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": K(60), "alpha_sc": 0.0045, "a_ref": 1.9, "IL_ref": 8.7, "I0_ref": 2e-10, "Rsh_ref": 300, "Rs": 0.4}, "Voc"),
    ("given_find", "Given: G = 600 W/m²; Tc = 35 °C; α_sc = 0.0038 A/K; a_ref = 1.7 V; IL_ref = 10.1 A; I0_ref = 8e-11 A; Rsh_ref = 500 Ω; Rs = 0.25 Ω.\nFind: maximum power of the module.",
     "energy_pv_module_at_conditions", {"G": 600, "T_cell": K(35), "alpha_sc": 0.0038, "a_ref": 1.7, "IL_ref": 10.1, "I0_ref": 8e-11, "Rsh_ref": 500, "Rs": 0.25}, "Pmp"),
    ("email", "Hi Pia, with the module's single-diode reference set (IL_ref 9.8 A, I0_ref 1.2e-10 A, a_ref 1.95 V, Rs 0.28 Ω, Rsh_ref 380 Ω, alpha_sc 0.0042 A/K), what's the maximum-power-point voltage at 900 W/m² and a 55 °C cell temperature? Thanks, Arne",
     "energy_pv_module_at_conditions", {"G": 900, "T_cell": K(55), "alpha_sc": 0.0042, "a_ref": 1.95, "IL_ref": 9.8, "I0_ref": 1.2e-10, "Rsh_ref": 380, "Rs": 0.28}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, calculate the DC power of a 250 kW array when the effective irradiance is 900 W/m², the cell temperature 50 °C and the power temperature coefficient −0.37 %/°C.",
     "energy_pvwatts_dc", {"G_eff": 900, "T_cell": K(50), "pdc0": 250e3, "gamma": -0.0037}, "pdc"),
    ("phone", "pvwatts dc in kW: 8kW array, Geff 650, Tcell 40C, gamma -0.4%/C",
     "energy_pvwatts_dc", {"G_eff": 650, "T_cell": K(40), "pdc0": 8e3, "gamma": -0.004}, "pdc_kW"),
    ("given_find", "Given: pdc0 = 1.5 MW; G_eff = 1000 W/m²; T_cell = 62 °C; γ = −0.0035 per K.\nFind: DC power output (PVWatts).",
     "energy_pvwatts_dc", {"G_eff": 1000, "T_cell": K(62), "pdc0": 1.5e6, "gamma": -0.0035}, "pdc"),
    ("email", "Hi Ida, for the 400 kW plant with a −0.38 %/K temperature coefficient, what DC output would PVWatts give at 720 W/m² effective irradiance and a 48 °C cell temperature? Thanks, Olle",
     "energy_pvwatts_dc", {"G_eff": 720, "T_cell": K(48), "pdc0": 400e3, "gamma": -0.0038}, "pdc"),

    # ---- PVWatts inverter
    ("textbook", "An inverter with a DC input rating of 10 kW and a nominal efficiency of 96 % receives 6.5 kW of DC power. Using the PVWatts inverter model, determine the AC output power.",
     "energy_pvwatts_inverter", {"pdc": 6.5e3, "pdc0": 10e3, "eta_nom": 0.96}, "pac"),
    ("phone", "pvwatts inverter eff at pdc 1.2kW, pdc0 5kW, eta nom 0.97",
     "energy_pvwatts_inverter", {"pdc": 1.2e3, "pdc0": 5e3, "eta_nom": 0.97}, "efficiency"),
    ("given_find", "Given: inverter DC rating 100 kW; nominal efficiency 0.965; reference efficiency 0.9637; DC input 108 kW.\nFind: AC output power, allowing for clipping.",
     "energy_pvwatts_inverter", {"pdc": 108e3, "pdc0": 100e3, "eta_nom": 0.965, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Rasmus, the string inverter (60 kW DC rating) is getting 45 kW from the array. With the default PVWatts efficiency figures, what AC power comes out? Cheers, Maja",
     "energy_pvwatts_inverter", {"pdc": 45e3, "pdc0": 60e3}, "pac"),

    # ---- PVWatts losses
    ("textbook", "A PV system has the following losses: soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %. Combining them multiplicatively, find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses: soiling 5%, shading 1%, everything else default -> total loss %",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.01}, "total_loss_pct"),
    ("given_find", "Given: soiling 3 %; shading 0 %; snow 2 %; mismatch 2 %; wiring 1.5 %; connections 0.5 %; LID 1.5 %; nameplate 1 %; age 4 %; availability 1 %.\nFind: performance factor (fraction of output retained).",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.0, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.01}, "performance_factor"),
    ("email", "Hi Tuva, for the yield estimate I'm keeping the PVWatts default losses except age, which I'd set to 5 % for year 10, and availability at 1 %. What total loss, as a fraction, does that give? Thanks, Erik",
     "energy_pvwatts_losses", {"age": 0.05, "availability": 0.01}, "total_loss"),

    # ---- short line
    ("textbook", "A three-phase, 33 kV short transmission line has a resistance of 5 Ω and a reactance of 12 Ω per phase. It delivers 10 MW at 33 kV and 0.8 power factor lagging. Calculate the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 10e6, "pf": 0.8, "R": 5, "X": 12, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 11kV recv end, 2MW pf .9 lag, R 1.2 X 2.5 ohm/ph. % regulation?",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.9, "R": 1.2, "X": 2.5, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: short line; receiving-end voltage 66 kV; load 20 MW at 0.85 pf leading; R = 4 Ω and X = 15 Ω per phase.\nFind: transmission efficiency in %.",
     "energy_short_line", {"Vr": 66e3, "P": 20e6, "pf": 0.85, "R": 4, "X": 15, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Dario, the 22 kV feeder (R = 3.2 Ω and X = 4.1 Ω per phase, short enough to ignore charging) supplies 4 MW at 0.9 lagging at the far end, held at 22 kV. What voltage do we need at the sending end? Thanks, Mila",
     "energy_short_line", {"Vr": 22e3, "P": 4e6, "pf": 0.9, "R": 3.2, "X": 4.1, "pf_type": "lagging"}, "Vs"),

    # ---- single-diode current
    ("textbook", "A PV module is described by the single-diode model with IL = 8.5 A, I0 = 5 × 10⁻¹⁰ A, Rs = 0.35 Ω, Rsh = 300 Ω and nNsVth = 1.6 V. Find the output current at a terminal voltage of 28 V.",
     "energy_single_diode_current", {"V": 28, "IL": 8.5, "I0": 5e-10, "Rs": 0.35, "Rsh": 300, "nNsVth": 1.6}, "I"),
    ("phone", "single diode, V 32V, IL 9.1A I0 1e-10A Rs .25 Rsh 500 nNsVth 1.8V -> power?",
     "energy_single_diode_current", {"V": 32, "IL": 9.1, "I0": 1e-10, "Rs": 0.25, "Rsh": 500, "nNsVth": 1.8}, "P"),
    ("given_find", "Given: IL = 6 A; I0 = 2e-9 A; Rs = 0.5 Ω; Rsh = 250 Ω; nNsVth = 1.5 V; terminal voltage 25 V.\nFind: module current.",
     "energy_single_diode_current", {"V": 25, "IL": 6, "I0": 2e-9, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.5}, "I"),
    ("email", "Hi Noah, with our fitted single-diode parameters (IL 10.2 A, I0 3e-11 A, Rs 0.2 Ω, Rsh 600 Ω, nNsVth 1.7 V), what current does the module deliver when the MPPT holds it at 35 V? Best, Juni",
     "energy_single_diode_current", {"V": 35, "IL": 10.2, "I0": 3e-11, "Rs": 0.2, "Rsh": 600, "nNsVth": 1.7}, "I"),

    # ---- single-diode MPP
    ("textbook", "A PV module has single-diode parameters IL = 8.2 A, I0 = 4 × 10⁻¹⁰ A, Rs = 0.28 Ω, Rsh = 350 Ω and nNsVth = 1.75 V. Determine its maximum power.",
     "energy_single_diode_mpp", {"IL": 8.2, "I0": 4e-10, "Rs": 0.28, "Rsh": 350, "nNsVth": 1.75}, "Pmp"),
    ("phone", "single diode Voc? IL 7.5A I0 1e-9A Rs .4 Rsh 200 nNsVth 1.6V",
     "energy_single_diode_mpp", {"IL": 7.5, "I0": 1e-9, "Rs": 0.4, "Rsh": 200, "nNsVth": 1.6}, "Voc"),
    ("given_find", "Given: IL = 10 A; I0 = 5e-11 A; Rs = 0.22 Ω; Rsh = 450 Ω; nNsVth = 2.0 V.\nFind: current at the maximum power point.",
     "energy_single_diode_mpp", {"IL": 10, "I0": 5e-11, "Rs": 0.22, "Rsh": 450, "nNsVth": 2.0}, "Imp"),
    ("email", "Hi Alva, quick one: for a cell string with photocurrent 5.5 A, saturation current 2e-10 A, series resistance 0.5 Ω, shunt resistance 150 Ω and nNsVth 1.2 V, what maximum power can it deliver? Thanks, Tor",
     "energy_single_diode_mpp", {"IL": 5.5, "I0": 2e-10, "Rs": 0.5, "Rsh": 150, "nNsVth": 1.2}, "Pmp"),

    # ---- single-diode voltage
    ("textbook", "A module with IL = 9.5 A, I0 = 2 × 10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 350 Ω and nNsVth = 1.85 V delivers a current of 8.8 A. Using the single-diode equation, find its terminal voltage.",
     "energy_single_diode_voltage", {"I": 8.8, "IL": 9.5, "I0": 2e-10, "Rs": 0.3, "Rsh": 350, "nNsVth": 1.85}, "V"),
    ("phone", "single diode voltage @ I=5A, IL 6.2 I0 1e-9 Rs .45 Rsh 280 nNsVth 1.55V",
     "energy_single_diode_voltage", {"I": 5, "IL": 6.2, "I0": 1e-9, "Rs": 0.45, "Rsh": 280, "nNsVth": 1.55}, "V"),
    ("given_find", "Given: terminal current I = 7 A; IL = 8 A; I0 = 6e-11 A; Rs = 0.33 Ω; Rsh = 420 Ω; nNsVth = 1.8 V.\nFind: output power.",
     "energy_single_diode_voltage", {"I": 7, "IL": 8, "I0": 6e-11, "Rs": 0.33, "Rsh": 420, "nNsVth": 1.8}, "P"),
    ("email", "Hi Sigrid, the optimiser forces 3.5 A through a module with IL 4.1 A, I0 5e-10 A, Rs 0.6 Ω, Rsh 250 Ω and nNsVth 1.4 V. What voltage does the module sit at? Cheers, Hugo",
     "energy_single_diode_voltage", {"I": 3.5, "IL": 4.1, "I0": 5e-10, "Rs": 0.6, "Rsh": 250, "nNsVth": 1.4}, "V"),

    # ---- single line-to-ground fault
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus where X1 = 0.25 pu, X2 = 0.25 pu and X0 = 0.1 pu. Assuming a bolted fault and a prefault voltage of 1.0 pu, find the fault current in per unit.",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.1}, "Ia"),
    ("phone", "SLG X1 .12 X2 .12 X0 .3 pu, Rf 0.05 pu, Ia?",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.3, "Rf": 0.05}, "Ia"),
    ("given_find", "Given: single line-to-ground fault on phase a; X1 = 0.2 pu, X2 = 0.2 pu, X0 = 0.15 pu; fault reactance 0.1 pu; prefault voltage 1.05 pu.\nFind: voltage magnitude of healthy phase b during the fault (pu).",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.15, "Xf": 0.1, "Vf": 1.05}, "Vb"),
    ("email", "Hi Ella, for the earth-fault study: a phase-a-to-earth fault with X1 = 0.08, X2 = 0.09 and X0 = 0.05 pu, bolted, prefault 1.0 pu. What's the fault current in phase a, in pu? Regards, Finn",
     "energy_slg_fault", {"X1": 0.08, "X2": 0.09, "X0": 0.05}, "Ia"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on 21 December (day 355 of the year).",
     "energy_solar_declination", {"n": 355, "method": "cooper"}, "declination_deg"),
    ("phone", "declination day 100, spencer, in rad",
     "energy_solar_declination", {"n": 100, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 46 (15 February); Spencer's series.\nFind: solar declination in degrees.",
     "energy_solar_declination", {"n": 46, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Mats, what's the sun's declination on 1 August (day 213)? The Cooper formula is fine. Thanks, Kari",
     "energy_solar_declination", {"n": 213, "method": "cooper"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Determine the solar elevation angle at Madrid (latitude 40.4° N, longitude 3.7° W) at 11:00 local standard time (UTC+1) on 15 April, day 105 of the year.",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 105, "clock": 11, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth? lat 52.5N lon 13.4E, doy 172, 15:30 local std time UTC+1",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 172, "clock": 15.5, "utc_offset": 1}, "azimuth_deg"),
    ("given_find", "Given: latitude 33.9° S; longitude 18.4° E; day of year 15; local standard time 14:00; time zone UTC+2.\nFind: solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 15, "clock": 14, "utc_offset": 2}, "zenith_deg"),
    ("email", "Hi Ayla, for the glare study near Denver (39.7° N, 105.0° W, UTC−7, standard time, no daylight saving) I need the sun's elevation at 8:45 on day 355. Thanks, Brett",
     "energy_solar_position", {"latitude": 39.7, "longitude": -105.0, "n": 355, "clock": 8.75, "utc_offset": -7}, "elevation_deg"),

    # ---- solar time and hour angle
    ("textbook", "Calculate the hour angle at 10:30 local standard time on day 60 at a location of longitude 77.2° E in the UTC+5.5 time zone.",
     "energy_solar_time_hour_angle", {"n": 60, "clock": 10.5, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("phone", "apparent solar time at 13:00 clock (std), lon 87.6W, UTC-6, doy 200?",
     "energy_solar_time_hour_angle", {"n": 200, "clock": 13, "longitude": -87.6, "utc_offset": -6}, "solar_time_h"),
    ("given_find", "Given: day 280; standard clock time 16:15; longitude 2.35° E; time zone UTC+1.\nFind: hour angle in degrees.",
     "energy_solar_time_hour_angle", {"n": 280, "clock": 16.25, "longitude": 2.35, "utc_offset": 1}, "hour_angle_deg"),
    ("email", "Hi Pete, for the tracker log on day 30 at 09:20 standard time, site longitude 151.2° E, time zone UTC+10: what is the hour angle? Cheers, Zoe",
     "energy_solar_time_hour_angle", {"n": 30, "clock": 9 + 20 / 60.0, "longitude": 151.2, "utc_offset": 10}, "hour_angle_deg"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack consists of 250 cells in series, each at an average voltage of 0.69 V, carrying a current of 180 A. Calculate the electrical power of the stack.",
     "energy_stack_electrical_power", {"I": 180, "N": 250, "V_cell": 0.69}, "P"),
    ("phone", "stack 80 cells 0.72V 150A -> stack voltage?",
     "energy_stack_electrical_power", {"I": 150, "N": 80, "V_cell": 0.72}, "V_stack"),
    ("given_find", "Given: electrolyser stack of 150 series cells; cell voltage 1.95 V; current 2.2 kA.\nFind: electrical power in kW.",
     "energy_stack_electrical_power", {"I": 2200, "N": 150, "V_cell": 1.95}, "P_kW"),
    ("email", "Hi Will, the new SOFC stack has 60 cells at 0.82 V average and we're drawing 45 A. What's the electrical power output? Regards, Hedda",
     "energy_stack_electrical_power", {"I": 45, "N": 60, "V_cell": 0.82}, "P"),

    # ---- sun angles
    ("textbook", "At a latitude of 35° N, with a solar declination of −10° and an hour angle of −45° (morning), find the solar altitude (elevation) angle.",
     "energy_sun_angles", {"latitude": 35, "declination": -10, "hour_angle": -45}, "elevation_deg"),
    ("phone", "sun elevation, lat 48N, decl 23.45, hour angle +60",
     "energy_sun_angles", {"latitude": 48, "declination": 23.45, "hour_angle": 60}, "elevation_deg"),
    ("given_find", "Given: φ = 25° S; δ = −20°; ω = 30°.\nFind: solar azimuth measured clockwise from north.",
     "energy_sun_angles", {"latitude": -25, "declination": -20, "hour_angle": 30}, "azimuth_deg"),
    ("email", "Hi Moa, could you get me the sun's elevation for latitude 60° N with a declination of 5° at an hour angle of −15°? Thanks, Ulf",
     "energy_sun_angles", {"latitude": 60, "declination": 5, "hour_angle": -15}, "elevation_deg"),

    # ---- sunrise and sunset
    ("textbook", "Calculate the length of the day at Oslo (latitude 59.9° N, longitude 10.75° E) on day 100 of the year, in time zone UTC+1.",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 100, "utc_offset": 1}, "day_length_h"),
    ("phone", "day length? lat 41.9N lon 12.5E doy 300 UTC+1",
     "energy_sunrise_sunset", {"latitude": 41.9, "longitude": 12.5, "n": 300, "utc_offset": 1}, "day_length_h"),
    ("given_find", "Given: latitude 34.05° N; longitude 118.25° W; day 172; time zone UTC−8.\nFind: sunset time (standard clock time, decimal hours).",
     "energy_sunrise_sunset", {"latitude": 34.05, "longitude": -118.25, "n": 172, "utc_offset": -8}, "sunset_h"),
    ("email", "Hi Ria, for the outage planning in Nairobi (1.3° S, 36.8° E, UTC+3) on day 45, at what clock time is solar noon? Best, Kofi",
     "energy_sunrise_sunset", {"latitude": -1.3, "longitude": 36.8, "n": 45, "utc_offset": 3}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "A generator of reactance 0.15 pu feeds bus 1, which is connected to bus 2 through a line of 0.1 pu; bus 2 is also fed by a second source of reactance 0.2 pu. Find the per-unit current for a bolted three-phase fault at bus 2, with a prefault voltage of 1.0 pu.",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 1-2 0.1, 0-2 0.2", "fault_bus": 2}, "If"),
    ("phone", "3ph fault @ bus 1, network 0-1 0.2, 0-2 0.25, 1-2 0.15 pu, base 100MVA 33kV -> fault current in A?",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-2 0.25, 1-2 0.15", "fault_bus": 1, "S_base": 100e6, "V_base": 33e3}, "If_A"),
    ("given_find", "Given: branches in pu: source 0-1 = 0.1, source 0-3 = 0.2, lines 1-2 = 0.2, 2-3 = 0.15, 1-3 = 0.25; bolted fault at bus 2; prefault 1.0 pu.\nFind: fault current in pu.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-3 0.2, 1-2 0.2, 2-3 0.15, 1-3 0.25", "fault_bus": 2}, "If"),
    ("email", "Hi Omid, with the reactance network 0-1 0.12, 1-2 0.08, 2-3 0.1 and 0-3 0.3 pu, and a three-phase fault at bus 3 through a 0.05 pu fault reactance, what voltage remains at bus 1 during the fault? Prefault 1.0 pu. Thanks, Gerd",
     "energy_symmetrical_fault", {"network": "0-1 0.12, 1-2 0.08, 2-3 0.1, 0-3 0.3", "fault_bus": 3, "Xf": 0.05}, "V", 0),

    # ---- synchronous generator
    ("textbook", "An 11 kV, star-connected, cylindrical-rotor synchronous generator has a synchronous reactance of 6 Ω per phase and negligible armature resistance. It delivers 500 A at 0.8 power factor lagging. Determine the line value of the internal EMF.",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 500, "pf": 0.8, "Xs": 6, "pf_type": "lagging"}, "E_line"),
    ("phone", "sync gen 400V Y, 100A, pf .9 lead, Xs 1.5 ohm Ra .1 -> power angle?",
     "energy_synchronous_generator", {"VL": 400, "IL": 100, "pf": 0.9, "Xs": 1.5, "Ra": 0.1, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: cylindrical-rotor generator, star-connected; terminal voltage 6.6 kV line; armature current 300 A; pf 0.85 lagging; Xs = 8 Ω and Ra = 0.4 Ω per phase.\nFind: voltage regulation in %.",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 300, "pf": 0.85, "Xs": 8, "Ra": 0.4, "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hi Leif, the 13.8 kV hydro unit (star-connected, Xs 2.2 Ω per phase, armature resistance negligible) is running at 2 kA and 0.95 pf lagging. What's the line-to-line excitation EMF? Regards, Sanna",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 2000, "pf": 0.95, "Xs": 2.2, "pf_type": "lagging"}, "E_line"),

    # ---- synchronous speed
    ("textbook", "A 6-pole induction motor is supplied at 50 Hz and runs with a slip of 4 %. Find the speed of its rotating magnetic field (synchronous speed) in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 6, "s": 0.04}, "n_sync_rpm"),
    ("phone", "4 pole 60hz motor running 1746 rpm, slip?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1746 * RPM}, "slip"),
    ("given_find", "Given: 8-pole AC machine; supply frequency 50 Hz.\nFind: synchronous speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 8}, "n_sync_rpm"),
    ("email", "Hi Gus, the 2-pole pump motor on the 60 Hz supply was measured at 3510 rpm. What's the frequency of the rotor currents (slip frequency)? Cheers, Mona",
     "energy_synchronous_speed", {"f": 60, "poles": 2, "n_r": 3510 * RPM}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced delta-connected load draws a line current of 30 A from a 415 V three-phase supply at a power factor of 0.85 lagging. Calculate the total real power consumed.",
     "energy_three_phase_power", {"VL": 415, "IL": 30, "pf": 0.85, "connection": "delta", "pf_type": "lagging"}, "P"),
    ("phone", "3ph 690V star load 120A pf .92 lag, kvar?",
     "energy_three_phase_power", {"VL": 690, "IL": 120, "pf": 0.92, "connection": "star", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: balanced delta load; line voltage 400 V; line current 52 A; power factor 0.9 leading.\nFind: phase current.",
     "energy_three_phase_power", {"VL": 400, "IL": 52, "pf": 0.9, "connection": "delta", "pf_type": "leading"}, "I_phase"),
    ("email", "Hi Kerstin, the compressor panel reads 400 V line-to-line and 85 A per line at 0.8 pf lagging, with the motor windings in star. How much real power is it drawing? Cheers, Yan",
     "energy_three_phase_power", {"VL": 400, "IL": 85, "pf": 0.8, "connection": "star", "pf_type": "lagging"}, "P"),

    # ---- transformer loading
    ("textbook", "A 1000 kVA, 20/0.4 kV distribution transformer has uk = 6 %, uR = 1.05 %, a no-load loss of 1.7 kW and a no-load current of 0.3 %. With rated voltage applied to the HV side it supplies 700 kW and 300 kvar. Find the actual LV terminal voltage.",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.0105, "P0": 1700, "i0": 0.003, "P": 700e3, "Q": 300e3}, "V_lv_actual"),
    ("phone", "trafo 630kVA 10/0.4kV uk 4% ukr 1.1% P0 1.2kW i0 0.5%, load 450kW 200kvar -> losses?",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.011, "P0": 1200, "i0": 0.005, "P": 450e3, "Q": 200e3}, "P_loss"),
    ("given_find", "Given: sn = 2.5 MVA; 33 kV / 11 kV; vk = 7 %; vkr = 0.9 %; P0 = 3 kW; i0 = 0.4 %; load on the LV side 2 MW and 0.9 Mvar.\nFind: actual LV terminal voltage under this load.",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 11e3, "vk": 0.07, "vkr": 0.009, "P0": 3000, "i0": 0.004, "P": 2e6, "Q": 0.9e6}, "V_lv_actual"),
    ("email", "Hi Hans, the 400 kVA, 11/0.42 kV unit (uk 4 %, resistive part 1.3 %, iron loss 0.9 kW, no-load current 0.6 %) feeds 320 kW and 150 kvar. What's its loading in percent of rating? Thanks, Lotte",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 11e3, "V_lv": 420, "vk": 0.04, "vkr": 0.013, "P0": 900, "i0": 0.006, "P": 320e3, "Q": 150e3}, "loading_pct"),

    # ---- transformer maximum efficiency
    ("textbook", "A 250 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 3.5 kW. At what fraction of full load does its maximum efficiency occur, for a load power factor of 0.8?",
     "energy_transformer_max_efficiency", {"S": 250e3, "P_core": 1200, "P_cu_fl": 3500, "pf": 0.8}, "load_fraction"),
    ("phone", "xfmr 100kVA, core 600W, Cu full load 1.8kW, pf 1 -> at what fraction of FL is eff max?",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 600, "P_cu_fl": 1800, "pf": 1.0}, "load_fraction"),
    ("given_find", "Given: rating 500 kVA; core loss 1.5 kW; full-load copper loss 6 kW; power factor 0.85.\nFind: efficiency at full load in %.",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1500, "P_cu_fl": 6000, "pf": 0.85}, "efficiency_full_load_pct"),
    ("email", "Hi Ada, the 1.6 MVA unit has 2.4 kW no-load loss and 16 kW copper loss at full load; the site power factor is about 0.9. At what kVA does it reach its peak efficiency? Cheers, Bruno",
     "energy_transformer_max_efficiency", {"S": 1.6e6, "P_core": 2400, "P_cu_fl": 16000, "pf": 0.9}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V transformer has equivalent-circuit parameters referred to the primary of Req = 1.2 Ω, Xeq = 3.0 Ω, Rc = 60 kΩ and Xm = 12 kΩ. Calculate the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 3.0, "Rc": 60e3, "Xm": 12e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "xfmr 20kVA 4000/400V, Req 8 Xeq 20 Rc 100k Xm 25k ohm (HV side), 75% load pf .9 lag. efficiency?",
     "energy_transformer_performance", {"S": 20e3, "V1": 4000, "V2": 400, "Req": 8, "Xeq": 20, "Rc": 100e3, "Xm": 25e3, "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: 100 kVA, 11000/415 V transformer; Req = 20 Ω, Xeq = 60 Ω, Rc = 250 kΩ, Xm = 60 kΩ, all referred to the primary; half load at 0.85 pf leading.\nFind: voltage regulation in %.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11000, "V2": 415, "Req": 20, "Xeq": 60, "Rc": 250e3, "Xm": 60e3, "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Nils, for the 25 kVA 6600/230 V unit (Req 25 Ω, Xeq 50 Ω, Rc 150 kΩ, Xm 40 kΩ, all referred to the HV side) at full load and unity power factor, how much copper loss do we get? Best, Elsa",
     "energy_transformer_performance", {"S": 25e3, "V1": 6600, "V2": 230, "Req": 25, "Xeq": 50, "Rc": 150e3, "Xm": 40e3, "load": 1.0, "pf": 1.0}, "P_cu"),

    # ---- transformer tests
    ("textbook", "Open-circuit and short-circuit tests on a transformer gave the following: open-circuit test 230 V, 0.45 A, 30 W; short-circuit test 13.2 V, 6 A, 20 W. Determine the equivalent series reactance.",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.45, "Poc": 30, "Vsc": 13.2, "Isc": 6, "Psc": 20}, "Xeq"),
    ("phone", "OC test 400V 1.2A 80W, SC test 20V 12.5A 150W -> Xeq?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 1.2, "Poc": 80, "Vsc": 20, "Isc": 12.5, "Psc": 150}, "Xeq"),
    ("given_find", "Given: open-circuit test 2400 V, 0.8 A, 500 W; short-circuit test 60 V, 20 A, 650 W.\nFind: magnetizing reactance Xm.",
     "energy_transformer_tests", {"Voc": 2400, "Ioc": 0.8, "Poc": 500, "Vsc": 60, "Isc": 20, "Psc": 650}, "Xm"),
    ("email", "Hi Sami, from yesterday's tests on the spare unit: open circuit 11 kV, 0.9 A, 2.1 kW; short circuit 550 V, 50 A, 7.5 kW. What's the equivalent series resistance? Thanks, Rhea",
     "energy_transformer_tests", {"Voc": 11e3, "Ioc": 0.9, "Poc": 2100, "Vsc": 550, "Isc": 50, "Psc": 7500}, "Req"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV feeder with a per-phase impedance of 2 + j6 Ω supplies a constant-power load of 12 MW and 5 Mvar. With the sending end held at 33 kV, find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 2, "X": 6, "P": 12e6, "Q": 5e6}, "Vr"),
    ("phone", "2 bus LF, Vs 11kV, Z .8+j1.6 ohm/ph, load 3MW 1.2Mvar -> recv end kV?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.8, "X": 1.6, "P": 3e6, "Q": 1.2e6}, "Vr"),
    ("given_find", "Given: sending end 132 kV (slack); line R = 10 Ω, X = 40 Ω per phase; load 80 MW, 30 Mvar.\nFind: reactive power loss in the line.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 10, "X": 40, "P": 80e6, "Q": 30e6}, "Q_loss"),
    ("email", "Hi Ebba, the 66 kV radial line (R 4 Ω, X 12 Ω per phase) feeds a 30 MW load with a capacitor bank, so the net reactive power is −5 Mvar (leading). Sending end held at 66 kV. What current flows in the line? Cheers, Ivar",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 4, "X": 12, "P": 30e6, "Q": -5e6}, "I"),

    # ---- Weibull AEP
    ("textbook", "A turbine has the power curve 3 m/s – 0 kW, 5 m/s – 150 kW, 7 m/s – 500 kW, 9 m/s – 1100 kW, 11 m/s – 1700 kW, 13 m/s – 2000 kW, 25 m/s – 2000 kW. The site wind follows a Weibull distribution with k = 2.1 and c = 8 m/s. Estimate the annual energy production in MWh.",
     "energy_weibull_aep", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 150, 500, 1100, 1700, 2000, 2000], "k": 2.1, "c": 8}, "AEP_MWh"),
    ("phone", "AEP in MWh? weibull k 1.8 c 7.5 m/s, curve 3/0 6/400 9/1400 12/2300 14/2500 25/2500 kW",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 14, 25], "powers": [0, 400, 1400, 2300, 2500, 2500], "k": 1.8, "c": 7.5}, "AEP_MWh"),
    ("given_find", "Given: power curve (m/s, kW): (4, 0), (7, 450), (10, 1600), (13, 3000), (25, 3000); Weibull k = 2.3, c = 9.2 m/s; period 720 h (one month).\nFind: energy produced over the period in MWh.",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 450, 1600, 3000, 3000], "k": 2.3, "c": 9.2, "hours": 720}, "AEP_MWh"),
    ("email", "Hi Kasper, for the screening: Weibull shape 2.0, scale 6.8 m/s, and a 3.6 MW curve (3 m/s 0, 5 m/s 250 kW, 8 m/s 1300 kW, 11 m/s 3000 kW, 13 m/s 3600 kW, 25 m/s 3600 kW). What's the mean power output in kW? Thanks, Signe",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 13, 25], "powers": [0, 250, 1300, 3000, 3600, 3600], "k": 2.0, "c": 6.8}, "mean_power_kW"),

    # ---- Weibull wind statistics
    ("textbook", "The wind at a site follows a Weibull distribution with a shape factor of 2.2 and a scale factor of 7.5 m/s. Taking the air density as 1.225 kg/m³, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2.2, "c": 7.5, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 1.9 c 8.4 rho 1.2 -> mean wind speed?",
     "energy_weibull_wind", {"k": 1.9, "c": 8.4, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 2.5; c = 9 m/s; ρ = 1.18 kg/m³.\nFind: the wind speed carrying the maximum energy.",
     "energy_weibull_wind", {"k": 2.5, "c": 9, "rho": 1.18}, "v_max_energy"),
    ("email", "Hi Oda, the mast data fit a Weibull with k = 1.7 and c = 6.2 m/s (air density 1.21 kg/m³). What mean wind power density, in W/m², does that imply? Cheers, Leon",
     "energy_weibull_wind", {"k": 1.7, "c": 6.2, "rho": 1.21}, "power_density"),

    # ---- wind power
    ("textbook", "Calculate the power available in the wind passing through a rotor of 110 m diameter when the wind speed is 9 m/s and the air density is 1.225 kg/m³.",
     "energy_wind_power", {"rho": 1.225, "D": 110, "v": 9}, "P_wind"),
    ("phone", "wind pwr D 3.5m v 6 m/s rho 1.22, cp .35 -> output W?",
     "energy_wind_power", {"rho": 1.22, "D": 3.5, "v": 6, "cp": 0.35}, "P"),
    ("given_find", "Given: rotor diameter 126 m; wind speed 11 m/s; air density 1.2 kg/m³.\nFind: maximum power extractable at the Betz limit.",
     "energy_wind_power", {"rho": 1.2, "D": 126, "v": 11}, "P_betz"),
    ("email", "Hi Yrsa, for the kids' science day: a 1.2 m rotor in a 5 m/s breeze, air at 1.225 kg/m³. How much power is carried by the wind crossing the rotor? Cheers, Magnus",
     "energy_wind_power", {"rho": 1.225, "D": 1.2, "v": 5}, "P_wind"),

    # ---- log wind shear
    ("textbook", "The wind speed measured 10 m above open farmland (roughness length 0.03 m) is 6 m/s. Using the logarithmic wind profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 6, "h1": 10, "h2": 80, "z0": 0.03}, "v2"),
    ("phone", "log law: v 5.2 m/s @ 20m, z0 0.1m -> v at 100m hub",
     "energy_wind_shear_log", {"v1": 5.2, "h1": 20, "h2": 100, "z0": 0.1}, "v2"),
    ("given_find", "Given: v1 = 7 m/s at 40 m; roughness length 0.5 m; forest canopy (obstacle) height 15 m, displacement height taken as 0.7 of it; target height 120 m.\nFind: wind speed at 120 m by the log profile.",
     "energy_wind_shear_log", {"v1": 7, "h1": 40, "h2": 120, "z0": 0.5, "d": 15}, "v2"),
    ("email", "Hi Jens, our lidar at 60 m shows 7.8 m/s over very smooth, offshore-like terrain (z0 = 0.0002 m). What would the log profile give at the 150 m hub? Thanks, Aino",
     "energy_wind_shear_log", {"v1": 7.8, "h1": 60, "h2": 150, "z0": 0.0002}, "v2"),

    # ---- power-law wind shear
    ("textbook", "A wind speed of 5.5 m/s is measured at 10 m. Using the power law with a shear exponent of 0.2, estimate the wind speed at a hub height of 100 m.",
     "energy_wind_shear_power_law", {"v1": 5.5, "h1": 10, "h2": 100, "alpha": 0.2}, "v2"),
    ("phone", "power law alpha 1/7, 6.3 m/s @ 30m -> 110m?",
     "energy_wind_shear_power_law", {"v1": 6.3, "h1": 30, "h2": 110, "alpha": 1 / 7.0}, "v2"),
    ("given_find", "Given: v = 8 m/s at 50 m; shear exponent α = 0.14; hub height 140 m.\nFind: hub-height wind speed (power law).",
     "energy_wind_shear_power_law", {"v1": 8, "h1": 50, "h2": 140, "alpha": 0.14}, "v2"),
    ("email", "Hi Frank, the anemometer at 18 m logs an annual mean of 4.9 m/s. Using the default one-seventh power law, what should we expect at the 75 m hub? Cheers, Gina",
     "energy_wind_shear_power_law", {"v1": 4.9, "h1": 18, "h2": 75}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "A balanced star-connected load is supplied at 400 V line-to-line and draws a line current of 25 A. Calculate the reactive power drawn by the load.",
     "missing: the power factor is not given"),
    ("textbook", "A PV module with a NOCT of 45 °C operates in an ambient temperature of 28 °C. Estimate its cell temperature.",
     "missing: the plane-of-array irradiance is not given"),
    ("textbook", "A short-circuit test on a single-phase transformer gives 60 V, 20 A and 650 W. Determine the core-loss resistance Rc and the magnetizing reactance Xm.",
     "missing: the open-circuit test data needed for Rc and Xm are not given"),
    ("textbook", "Calculate the simple payback period of a 5 kWp rooftop PV system that costs €7,500 and saves €900 per year on electricity bills.",
     "capability absent: no financial / payback calculation"),
    ("textbook", "Determine the overall efficiency and heat rate of a combined-cycle plant whose gas turbine has an efficiency of 38 % and whose bottoming steam cycle has an efficiency of 33 %.",
     "capability absent: no combined-cycle thermodynamics"),
    ("textbook", "Calculate the magnetic flux density at ground level beneath a 400 kV line carrying 1500 A per phase, with the conductors 15 m above the ground.",
     "capability absent: no electromagnetic field calculation under lines"),
    ("textbook", "Using the Bird clear-sky model, estimate the global horizontal irradiance at a solar zenith angle of 30° for a site at 500 m altitude on day 172 with a Linke turbidity of 3.",
     "method not offered: clear-sky models are Haurwitz and Ineichen only"),
    ("textbook", "Using the Orgill–Hollands correlation, split a global horizontal irradiance of 600 W/m² measured at a zenith angle of 40° on day 150 into diffuse and beam components.",
     "method not offered: only Erbs and DISC decompositions exist"),
    ("textbook", "A hydrogen cylinder of 50 L internal volume holds gas at −20 bar absolute and 20 °C. Determine the mass of hydrogen in the cylinder.",
     "impossible: absolute pressure cannot be negative"),
    ("textbook", "The wind at a site follows a Weibull distribution with a shape factor of 0.6 and a scale factor of 7 m/s. Taking the air density as 1.225 kg/m³, find the mean wind power density.",
     "impossible: the Weibull shape factor must satisfy 1 < k <= 5"),
    ("textbook", "A wind rotor of 60 m diameter operates in a 10 m/s wind with an air density of 1.225 kg/m³ and a power coefficient of 0.7. Calculate the power it extracts.",
     "impossible: a power coefficient of 0.7 exceeds the Betz limit 16/27"),
    ("textbook", "Using Cooper's equation, compute the solar declination on day 400 of the year.",
     "impossible: the day of the year must lie between 1 and 366"),
    ("textbook", "Find the power.",
     "too vague: no system, no values"),
    ("textbook", "What is the optimum tilt angle for solar panels?",
     "too vague: no site, no data, no capability for tilt optimisation"),
    ("textbook", "A generator is connected to an infinite bus through a transfer reactance of 0.5 pu. Using the equal-area criterion, determine the critical clearing angle for a three-phase fault at the generator terminals.",
     "missing: the mechanical power and the transfer limits (or voltages) are not given"),

    # ---- phone
    ("phone", "3ph power? 400V 32A star",
     "missing: the power factor is not given"),
    ("phone", "wind shear power law, 6 m/s at 10m, hub speed?",
     "missing: the hub height is not given"),
    ("phone", "DC load flow 1-2 x .1, 2-3 x .2 pu -> slack P?",
     "missing: the bus injections are not given"),
    ("phone", "lcoe for 100MW wind farm capex 130M opex 3M/yr cf 38%",
     "capability absent: no LCOE / financial calculation"),
    ("phone", "cycle life NMC cells at 80% DoD?",
     "capability absent: no battery ageing model"),
    ("phone", "THD of 6 pulse rectifier input current 100A",
     "capability absent: no harmonic analysis"),
    ("phone", "air mass zen 95°",
     "impossible: the air-mass models require 0 <= zenith < 90"),
    ("phone", "pvwatts dc 5kW array, Geff 800, Tcell 45C, gamma +3%/K",
     "impossible: a temperature coefficient of +3 %/K is outside -0.02 to 0.01 per K"),
    ("phone", "ineichen ghi z 30, TL 15, alt 500m doy 100",
     "impossible: the Linke turbidity must lie between 1 and 10"),
    ("phone", "EoT day 120 using NOAA formula",
     "method not offered: the equation of time is Spencer or PVCDROM only"),
    ("phone", "declination day 80 w/ Bourges formula",
     "method not offered: declination is Cooper or Spencer only"),
    ("phone", "sapm cell temp poa 900 amb 25C wind 2, mount = single-axis tracker bifacial",
     "method not offered: no SAPM parameter set for that mounting"),
    ("phone", "whats the loss?",
     "too vague: no system, no values"),
    ("phone", "how much energy?",
     "too vague: no system, no values"),
    ("phone", "sync gen 11kV 400A pf .8 lag, EMF?",
     "missing: the synchronous reactance is not given"),

    # ---- given_find
    ("given_find", "Given: wind speed 9 m/s; air density 1.2 kg/m³; power coefficient 0.42.\nFind: power output of the turbine.",
     "missing: the rotor diameter is not given"),
    ("given_find", "Given: GHI = 700 W/m²; day 180.\nFind: DNI by the Erbs decomposition.",
     "missing: the solar zenith angle is not given"),
    ("given_find", "Given: three-phase induction motor, 400 V, 50 Hz, 4 poles, star; R1 = 0.3 Ω, X1 = 0.8 Ω, X2' = 0.8 Ω, Xm = 30 Ω; slip 0.04.\nFind: electromagnetic torque.",
     "missing: the rotor resistance R2' is not given"),
    ("given_find", "Given: 500 kV line, 300 km long; load 900 MW at 0.95 pf lagging.\nFind: sending-end voltage by the long-line model.",
     "missing: the line resistance, reactance and susceptance are not given"),
    ("given_find", "Given: steel flywheel of mass 2 t and radius 1 m spinning at 3000 rpm.\nFind: stored kinetic energy.",
     "capability absent: no flywheel storage calculation"),
    ("given_find", "Given: heat pump with seasonal COP 3.5; heating demand 12 kW.\nFind: electrical input power.",
     "capability absent: no heat-pump calculation"),
    ("given_find", "Given: 1 MW diesel generator; specific fuel consumption 0.22 kg/kWh; 8 h at full load.\nFind: fuel consumed.",
     "capability absent: no diesel fuel-consumption calculation"),
    ("given_find", "Given: cell OCV 3.7 V; R0 = 15 mΩ; R1 = 20 mΩ; C1 = −500 F; discharge current 10 A; t = 30 s.\nFind: terminal voltage.",
     "impossible: a capacitance cannot be negative"),
    ("given_find", "Given: wind speed 8 m/s measured at −10 m; target height 100 m; shear exponent 0.14.\nFind: wind speed at 100 m.",
     "impossible: the measurement height must be positive"),
    ("given_find", "Given: transformer 100 kVA; core loss 800 W; full-load copper loss 1.6 kW; power factor 1.4.\nFind: maximum efficiency.",
     "impossible: a power factor cannot exceed 1"),
    ("given_find", "Given: tilt 30°, surface azimuth 180°; solar zenith 40°, solar azimuth 170°; DNI 700 W/m², GHI 636 W/m², DHI 100 W/m²; albedo 0.2.\nFind: POA global irradiance by the Muneer model.",
     "method not offered: transposition models are isotropic, Hay-Davies, Klucher, Perez and Reindl only"),
    ("given_find", "Given: twenty years of hourly wind records.\nFind: the 50-year extreme gust.",
     "too vague / capability absent: no data and no extreme-value analysis"),
    ("given_find", "Given: hydrogen at 300 bar in a 40 L tank.\nFind: mass of hydrogen stored.",
     "missing: the gas temperature is not given"),
    ("given_find", "Given: a solar farm.\nFind: its yearly yield.",
     "too vague: no values"),
    ("given_find", "Given: cylindrical-rotor synchronous generator, 11 kV, star; Xs = 5 Ω per phase; pf 0.9 lagging.\nFind: internal EMF.",
     "missing: the armature current is not given"),

    # ---- email
    ("email", "Hi Arvid, the 2 MW turbine at site C sees a measured air density of 1.18 kg/m³. Could you tell me its annual energy production? Thanks, Kim",
     "missing: no power curve and no wind-speed distribution"),
    ("email", "Hello Ruth, the transformer nameplate reads 630 kVA, 11/0.4 kV, uk 4 %. What will the LV voltage be under a 500 kW, 200 kvar load? Regards, Ivo",
     "missing: the resistive part of uk, the no-load loss and the no-load current are not given"),
    ("email", "Hi team, can someone work out the carbon intensity of our grid mix (40 % gas, 30 % wind, 30 % coal) in gCO2/kWh? Cheers, Mark",
     "capability absent: no emissions calculation"),
    ("email", "Hi Jo, please size the cable cross-section for a 200 m, 400 V feeder carrying 150 A with at most 3 % voltage drop. Thanks, Lars",
     "capability absent: no cable sizing"),
    ("email", "Dear Mr Olsen, could you estimate the state of health of our battery bank, given that its internal resistance has risen from 12 to 18 mΩ? Kind regards, Ana",
     "capability absent: no state-of-health estimation"),
    ("email", "Hi Greta, the met mast reads 6.5 m/s at 10 m. Could you extrapolate to 100 m with the log law using a roughness length of −0.1 m? Thanks, Sven",
     "impossible: the roughness length must be positive"),
    ("email", "Hi Paul, we're planning to store hydrogen in a 1 m³ vessel at 3000 bar and 20 °C. How many kg is that? Cheers, Rita",
     "impossible: 3000 bar is outside the equation of state's range (up to 1500 bar)"),
    ("email", "Hi Mo, for the PV check: tilt 30°, surface azimuth 180°, the sun at a zenith of 120° and azimuth 200°, DNI 500, GHI 300, DHI 100 W/m², albedo 0.2. What's the isotropic POA irradiance? Thanks, Lea",
     "impossible: a zenith of 120° puts the sun below the horizon, contradicting DNI 500 W/m²"),
    ("email", "Hi Ines, could you redo the dispatch for 600 MW including transmission losses with the B-coefficient loss formula? Units: 500 + 5.3P + 0.004P² $/h (200–450 MW) and 400 + 5.5P + 0.006P² $/h (150–350 MW); B11 = 3e-5 and B22 = 9e-5 per MW. Thanks, Jon",
     "method not offered: economic dispatch without transmission losses only"),
    ("email", "Hi Bo, can you compute the clear-sky DNI with the REST2 model for a zenith of 35°, Linke turbidity 3, altitude 300 m, day 100? Thanks, Siv",
     "method not offered: clear-sky models are Haurwitz and Ineichen only"),
    ("email", "Hi Ada, could you get the starting torque of the 400 V, 50 Hz, 4-pole star motor using a double-cage rotor model (outer cage 0.6 Ω / 0.5 Ω, inner cage 0.1 Ω / 1.5 Ω; R1 0.2 Ω, X1 0.6 Ω, Xm 25 Ω)? Cheers, Max",
     "method not offered: single-cage equivalent circuit only"),
    ("email", "Hi Sam, quick one: what do you reckon the output will be tomorrow? Thanks, Pat",
     "too vague: no system, no values"),
    ("email", "Hello, could you check the numbers in the attached spreadsheet and tell me the result? Regards, Li",
     "too vague: no values, no quantity"),
    ("email", "Hi Noor, the PEM fuel-cell stack has 80 cells running at 0.68 V per cell. How much hydrogen does it consume per hour? Thanks, Aziz",
     "missing: the stack current is not given"),
    ("email", "Hi Kai, two transformers in parallel, 1 MVA at 6 % and 630 kVA at 4.5 % impedance, share a 900 kW load on the 400 V side. How is the load split? Thanks, Eli",
     "missing: the load reactive power and the resistive parts of the impedances are not given"),
]
