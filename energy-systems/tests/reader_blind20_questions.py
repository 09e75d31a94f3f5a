"""Blind reader question set 20.

Written from the capability records in model.json alone (procedure keys,
names, methods, assumptions, inputs and outputs), without reading how the
program parses questions and without running the reader on any of them.
Each capability has four answerable questions, one per register (textbook,
phone, given_find, email); inputs are given in the input's own (SI) unit
after conversion from what the question states. REFUSED holds 15 questions
per register that must not be answered with a number: a required value
missing, a capability the model lacks, an impossible or contradictory value,
a method the capability does not offer, or a question too vague.
"""
import math

RPM = 2 * math.pi / 60.0
KWH = 3.6e6
AH = 3600.0


def K(c):
    return c + 273.15


ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "From one-dimensional momentum theory, a rotor 70 m across is treated as an actuator disc in a 12 m/s wind with air density 1.21 kg/m³. With an axial induction factor of 0.28, calculate the air velocity at the disc itself.",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.21, "D": 70, "v": 12}, "v_disc"),
    ("phone", "actuator disk a .15 D52m U 10.5 rho1.23 -> far wake speed",
     "energy_actuator_disc", {"a": 0.15, "rho": 1.23, "D": 52, "v": 10.5}, "v_wake"),
    ("given_find", "Given: actuator disc rotor, D = 101 m; upstream wind V0 = 9 m/s; ρ = 1.19 kg/m³; a = 0.31.\nFind: power coefficient CP.",
     "energy_actuator_disc", {"a": 0.31, "rho": 1.19, "D": 101, "v": 9}, "Cp"),
    ("email", "Morning Fatima, I'm checking the loads memo for the 38 m test rotor. Treating it as an ideal actuator disc with induction factor 0.22 in an 8 m/s free stream at 1.225 kg/m3, what power coefficient does momentum theory give for it? Thanks, Olu",
     "energy_actuator_disc", {"a": 0.22, "rho": 1.225, "D": 38, "v": 8}, "Cp"),

    # ---- air mass
    ("textbook", "Estimate the relative (sea-level) optical air mass when the solar zenith angle is 78°, using the Kasten and Young (1989) expression.",
     "energy_air_mass", {"zenith": 78}, "AM_relative"),
    ("phone", "abs air mass? z 63°, p 790 mbar, gueymard 2003 formula",
     "energy_air_mass", {"zenith": 63, "pressure": 79000, "model": "gueymard2003"}, "AM_absolute"),
    ("given_find", "Given: zenith angle θz = 41.5°; air-mass model: Pickering (2002).\nFind: relative air mass.",
     "energy_air_mass", {"zenith": 41.5, "model": "pickering2002"}, "AM_relative"),
    ("email", "Hello Priya,\nfor the mountain station the barometer reads about 70 kPa. With a zenith angle of 68 degrees, can you give me the absolute (pressure-corrected) air mass using the plain 1/cos z (simple) formula? Regards, Jonas",
     "energy_air_mass", {"zenith": 68, "pressure": 70000, "model": "simple"}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A fixed array is tilted 25° from the horizontal and faces south-west (surface azimuth 225°, measured clockwise from north). At a given instant the sun is at a zenith angle of 38° and an azimuth of 160°. Find the angle of incidence of the beam radiation on the array.",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 225, "zenith": 38, "azimuth": 160}, "aoi_deg"),
    ("phone", "cos of incidence angle, panel tilt 40 facing S (180), sun zen 55 az 245",
     "energy_angle_of_incidence", {"tilt": 40, "surface_azimuth": 180, "zenith": 55, "azimuth": 245}, "cos_aoi"),
    ("given_find", "Given: surface slope β = 10°; surface azimuth 90° (east-facing, clockwise from N); solar zenith 62°; solar azimuth 100°.\nFind: incidence angle θ in degrees.",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 90, "zenith": 62, "azimuth": 100}, "aoi_deg"),
    ("email", "Hi Ahmed, the facade panels are vertical (90° tilt) and face due west, azimuth 270°. At the timestamp in question the sun sits at 70° zenith and 250° azimuth. What's the incidence angle in degrees? Thanks, Lena",
     "energy_angle_of_incidence", {"tilt": 90, "surface_azimuth": 270, "zenith": 70, "azimuth": 250}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A traction battery must deliver a nominal 400 V and store 60 kWh, built from 3.65 V, 50 Ah lithium-ion cells. Determine the total number of cells required.",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 60 * KWH, "V_cell": 3.65, "Q_cell": 50 * AH}, "N_cells"),
    ("phone", "pack 24V 5kWh from 3.2V 100Ah LFP cells, total no. of cells?",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 5 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_cells"),
    ("given_find", "Given: target pack voltage 51.2 V; target energy 15 kWh; cell nominal 3.2 V, 280 Ah.\nFind: number of strings in parallel.",
     "energy_battery_pack_sizing", {"V_target": 51.2, "E_target": 15 * KWH, "V_cell": 3.2, "Q_cell": 280 * AH}, "N_parallel"),
    ("email", "Hi Tom, for the cargo-bike retrofit we need at least 36 V nominal and 720 Wh, using 21700 cells rated 3.6 V and 4.8 Ah. Once you've picked the series/parallel layout, what is the actual pack energy in kWh? Cheers, Rui",
     "energy_battery_pack_sizing", {"V_target": 36, "E_target": 720 * 3600.0, "V_cell": 3.6, "Q_cell": 4.8 * AH}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is represented by a first-order (one RC) Thevenin model with open-circuit voltage 3.7 V, ohmic resistance 15 mΩ, polarization resistance 10 mΩ and polarization capacitance 2000 F. Starting from rest, the cell is discharged at a constant 20 A. Determine the terminal voltage 30 s after the current step.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.010, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1RC cell model OCV 3.3V R0 8mohm R1 12mohm C1 3kF, 50A step, voltage across RC branch after 60s?",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.008, "R1": 0.012, "C1": 3000, "I": 50, "t": 60}, "V_rc"),
    ("given_find", "Given: OCV = 4.05 V (held constant); R0 = 0.02 Ω; R1 = 0.015 Ω; C1 = 1500 F; constant discharge of 10 A for 120 s, RC branch initially relaxed.\nFind: terminal voltage at the end of the 120 s.",
     "energy_battery_rc_discharge", {"OCV": 4.05, "R0": 0.02, "R1": 0.015, "C1": 1500, "I": 10, "t": 120}, "V_terminal"),
    ("email", "Hi Sam,\nfor the thermal model I need the heat generated inside the cell during a 90 s, 30 A discharge pulse. The equivalent circuit is a single RC: OCV 3.6 V, R0 12 mΩ, R1 9 mΩ, C1 2500 F, fully relaxed at the start. Joules are fine.\nThanks, Mei",
     "energy_battery_rc_discharge", {"OCV": 3.6, "R0": 0.012, "R1": 0.009, "C1": 2500, "I": 30, "t": 90}, "heat"),

    # ---- Faiman module temperature
    ("textbook", "Using the Faiman model with U0 = 25 W/(m²·K) and U1 = 6.84 W·s/(m³·K), estimate the module temperature in °C when the plane-of-array irradiance is 850 W/m², the ambient temperature is 30 °C and the wind speed is 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 850, "T_air": K(30), "wind": 3, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman Tmod in kelvin? poa 1000, Tamb 35C, ws 1 m/s, U0=29 U1=0",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": K(35), "wind": 1, "u0": 29, "u1": 0}, "T_cell"),
    ("given_find", "Given: G_POA = 620 W/m²; T_amb = 12 °C; wind 4.5 m/s; Faiman model with its default coefficients.\nFind: module temperature in °C.",
     "energy_cell_temperature_faiman", {"poa": 620, "T_air": K(12), "wind": 4.5}, "T_cell_C"),
    ("email", "Hi,\nthe test rig saw 930 W/m² in-plane this afternoon with 27 °C air and a light 0.8 m/s breeze. Using Faiman with U0 = 26.9 and U1 = 6.2, what module temperature would you expect, in °C?\nBest, Karim",
     "energy_cell_temperature_faiman", {"poa": 930, "T_air": K(27), "wind": 0.8, "u0": 26.9, "u1": 6.2}, "T_cell_C"),

    # ---- NOCT cell temperature
    ("textbook", "A crystalline module has a nominal operating cell temperature (NOCT) of 46 °C. Estimate its cell temperature when the ambient temperature is 32 °C and the irradiance on the module plane is 900 W/m².",
     "energy_cell_temperature_noct", {"poa": 900, "T_air": K(32), "noct": K(46)}, "T_cell_C"),
    ("phone", "NOCT 44C, G 650 W/m2, Ta 18C -> Tcell in K?",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": K(18), "noct": K(44)}, "T_cell"),
    ("given_find", "Given: NOCT = 48 °C; ambient temperature 5 °C; plane-of-array irradiance 400 W/m².\nFind: cell temperature (°C) by the NOCT method.",
     "energy_cell_temperature_noct", {"poa": 400, "T_air": K(5), "noct": K(48)}, "T_cell_C"),
    ("email", "Dear Ana,\nthe datasheet of the modules on the depot roof lists NOCT 45 °C. On the hottest afternoon we logged 1050 W/m² in the array plane with 38 °C air temperature. Could you estimate the cell temperature from the NOCT relation, in °C please?\nKind regards, Pedro",
     "energy_cell_temperature_noct", {"poa": 1050, "T_air": K(38), "noct": K(45)}, "T_cell_C"),

    # ---- SAPM cell temperature
    ("textbook", "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, find the cell temperature at a plane-of-array irradiance of 900 W/m², air temperature 28 °C and wind speed 2 m/s (at 10 m).",
     "energy_cell_temperature_sapm", {"poa": 900, "T_air": K(28), "wind": 2, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "SAPM back of module temp, close mount glass/glass, 1000 W/m2, 33C amb, wind 1.5m/s",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": K(33), "wind": 1.5, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: SAPM parameters for open rack, glass/polymer; POA irradiance 780 W/m²; T_air = 20 °C; wind at 10 m = 4 m/s.\nFind: cell temperature in °C.",
     "energy_cell_temperature_sapm", {"poa": 780, "T_air": K(20), "wind": 4, "mount": "open_rack_glass_polymer"}, "T_cell_C"),
    ("email", "Hi Jo,\ncan you run the Sandia array temperature model for the insulated-back roof system (glass/polymer)? Conditions: 820 W/m² on the array, 25 °C air, 3 m/s wind at 10 m. I'm after the back-surface module temperature rather than the cell.\nTa, Ben",
     "energy_cell_temperature_sapm", {"poa": 820, "T_air": K(25), "wind": 3, "mount": "insulated_back_glass_polymer"}, "T_module_C"),

    # ---- Haurwitz clear sky
    ("textbook", "Using the Haurwitz clear-sky model, determine the global horizontal irradiance under a cloudless sky when the apparent solar zenith angle is 45°.",
     "energy_clear_sky_haurwitz", {"zenith": 45}, "ghi"),
    ("phone", "haurwitz clearsky ghi @ zenith 70deg",
     "energy_clear_sky_haurwitz", {"zenith": 70}, "ghi"),
    ("given_find", "Given: apparent solar zenith 22.5°; cloudless sky; Haurwitz model.\nFind: GHI in W/m².",
     "energy_clear_sky_haurwitz", {"zenith": 22.5}, "ghi"),
    ("email", "Hi Leo, quick sanity check for the logger QA: what clear-sky GHI does the Haurwitz formula give when the sun is 35° above the horizon? Our pyranometer read 610 W/m² and I want to see how far off that is. Thanks, Ines",
     "energy_clear_sky_haurwitz", {"zenith": 55}, "ghi"),

    # ---- Ineichen clear sky
    ("textbook", "Using the Ineichen–Perez clear-sky model, compute the global horizontal irradiance at a site 1200 m above sea level on day 80 of the year when the apparent solar zenith angle is 40° and the Linke turbidity factor is 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 40, "linke_turbidity": 3.5, "altitude": 1200, "n": 80}, "ghi"),
    ("phone", "ineichen clear sky DNI, zen 25, TL 2.8, alt 300m, day 172",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 2.8, "altitude": 300, "n": 172}, "dni"),
    ("given_find", "Given: Ineichen clear-sky model; zenith 60°; Linke turbidity 4.2; elevation 50 m a.s.l.; day of year 355.\nFind: clear-sky global horizontal irradiance.",
     "energy_clear_sky_ineichen", {"zenith": 60, "linke_turbidity": 4.2, "altitude": 50, "n": 355}, "ghi"),
    ("email", "Hi Maria,\nfor the clear-sky screening at the high Andes site (3400 m altitude) on 15 January I'd like the Ineichen numbers at a zenith angle of 30° with Linke turbidity 2.2. Could you send me the absolute air mass the model ends up using?\nThanks, Diego",
     "energy_clear_sky_ineichen", {"zenith": 30, "linke_turbidity": 2.2, "altitude": 3400, "n": 15}, "AM_absolute"),

    # ---- coulomb counting
    ("textbook", "A 100 Ah battery starts at 80 % state of charge and then goes through four one-hour intervals with currents of 15 A, 25 A, −10 A and 5 A (positive on discharge). Using loss-free coulomb counting, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 100 * AH, "currents": [15, 25, -10, 5], "dt": 3600}, "SOC"),
    ("phone", "coulomb count: SOC0 95%, 50Ah batt, I = 10,10,-20,30 A each 30 min, lowest SOC?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 50 * AH, "currents": [10, 10, -20, 30], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: capacity 2.5 Ah; initial SOC 0.6; current steps −1.5 A, 1.0 A, −0.5 A, 2.0 A (discharge positive); each step lasts 10 min.\nFind: highest state of charge reached (coulomb counting).",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 2.5 * AH, "currents": [-1.5, 1.0, -0.5, 2.0], "dt": 600}, "SOC_max"),
    ("email", "Hi Raj,\nthe forklift battery (620 Ah) came off the charger at 100 % this morning. The shift logger averaged the discharge current over 2-hour blocks: 60 A, 75 A, 40 A and 55 A. By coulomb counting, what state of charge should it show at the end of the shift?\nCheers, Elin",
     "energy_coulomb_counting", {"SOC0": 1.0, "Q": 620 * AH, "currents": [60, 75, 40, 55], "dt": 7200}, "SOC"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu mechanical power to an infinite bus. The maximum power transfer is 2.0 pu before the fault, 0.5 pu during the fault and 1.6 pu after the fault is cleared. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "equal area crit clearing time: Pm 1.0pu, Pmax pre 1.8, 3ph fault at terminals so 0 during, post 1.8, H=5s, 60Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 1.8, "Pmax_fault": 0, "Pmax_post": 1.8, "H": 5, "f": 60}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax pre-fault = 2.2 pu; Pmax during fault = 0.6 pu; Pmax post-fault = 1.7 pu (equal-area criterion).\nFind: critical clearing angle in degrees.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.2, "Pmax_fault": 0.6, "Pmax_post": 1.7}, "delta_cr_deg"),
    ("email", "Hi Carlos,\nre the transient stability check on the hydro unit: Pm = 0.75 pu, pre-fault Pmax 1.9 pu, a three-phase fault at the HV terminals drops the transfer to zero, and after the line trips Pmax is 1.3 pu. What's the largest rotor angle it can swing to before losing synchronism, per equal area?\nCheers, Aino",
     "energy_critical_clearing", {"Pm": 0.75, "Pmax_pre": 1.9, "Pmax_fault": 0, "Pmax_post": 1.3}, "delta_max_deg"),

    # ---- DC power flow
    ("textbook", "A three-bus system is analysed with the DC power flow approximation, bus 1 being the slack. Line reactances in per unit are 1–2: 0.1, 1–3: 0.2 and 2–3: 0.25. Bus 2 has a net injection of 0.6 pu and bus 3 a load of 1.4 pu. Find the power injected at the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": [0.6, -1.4]}, "P_slack"),
    ("phone", "dc loadflow, lines 1-2 x.05, 2-3 x.1, 1-3 x.08; P2 -0.5 P3 -0.9 pu, flow on 1-2?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": [-0.5, -0.9]}, "flows", 0),
    ("given_find", "Given: DC power flow, slack = bus 1; branches 1-2 (x = 0.2 pu), 2-3 (x = 0.2 pu), 3-4 (x = 0.1 pu), 1-4 (x = 0.25 pu); net injections P2 = −0.3 pu, P3 = −0.7 pu, P4 = +0.2 pu.\nFind: real power injected at the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.2, 3-4 0.1, 1-4 0.25", "P": [-0.3, -0.7, 0.2]}, "P_slack"),
    ("email", "Hi all,\nDC load-flow check on the little looped feeder: slack is bus 1, lines 1-2 (x = 0.12 pu), 2-3 (x = 0.15 pu) and 1-3 (x = 0.3 pu). Bus 2 draws 0.4 pu and bus 3 draws 0.8 pu. How much real power flows on line 2-3, from 2 to 3?\nRegards, Björn",
     "energy_dc_power_flow", {"lines": "1-2 0.12, 2-3 0.15, 1-3 0.3", "P": [-0.4, -0.8]}, "flows", 1),

    # ---- De Soto parameters
    ("textbook", "A module's De Soto reference parameters are I_L,ref = 8.9 A, I_0,ref = 2×10⁻¹⁰ A, R_s = 0.35 Ω, R_sh,ref = 350 Ω, a_ref = 1.85 V and α_sc = 0.0045 A/K. Find the photocurrent at an effective irradiance of 700 W/m² and a cell temperature of 40 °C.",
     "energy_desoto_parameters", {"G": 700, "T_cell": K(40), "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 8.9, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "IL"),
    ("phone", "desoto params at G 900, Tc 55C; alpha_sc .005 A/K, a_ref 1.7V, IL_ref 9.5A, I0_ref 5e-11A, Rsh_ref 500ohm, Rs .25 -> saturation current I0?",
     "energy_desoto_parameters", {"G": 900, "T_cell": K(55), "alpha_sc": 0.005, "a_ref": 1.7, "IL_ref": 9.5, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.25}, "I0"),
    ("given_find", "Given (De Soto model): G = 400 W/m²; T_cell = 20 °C; α_sc = 0.0038 A/K; a_ref = 1.6 V; I_L,ref = 6.1 A; I_0,ref = 8×10⁻¹¹ A; R_sh,ref = 280 Ω; R_s = 0.4 Ω.\nFind: diode saturation current at these conditions.",
     "energy_desoto_parameters", {"G": 400, "T_cell": K(20), "alpha_sc": 0.0038, "a_ref": 1.6, "IL_ref": 6.1, "I0_ref": 8e-11, "Rsh_ref": 280, "Rs": 0.4}, "I0"),
    ("email", "Hi Nadia,\nI'm translating the single-diode parameters of the CdTe module to field conditions with the De Soto equations: 850 W/m² effective, cell at 50 °C, alpha_sc 0.002 A/K, a_ref 2.9 V, IL_ref 2.3 A, I0_ref 1.5e-12 A, Rsh_ref 1200 Ω, Rs 4.5 Ω, and for CdTe a band gap of 1.475 eV with dEg/dT = -0.0003 per K. What modified ideality factor (nNsVth) comes out?\nThanks, Omar",
     "energy_desoto_parameters", {"G": 850, "T_cell": K(50), "alpha_sc": 0.002, "a_ref": 2.9, "IL_ref": 2.3, "I0_ref": 1.5e-12, "Rsh_ref": 1200, "Rs": 4.5, "EgRef": 1.475, "dEgdT": -0.0003}, "nNsVth"),

    # ---- DISC
    ("textbook", "Use the DISC model to estimate the direct normal irradiance from a measured global horizontal irradiance of 750 W/m² on day 200 of the year, when the solar zenith angle is 28°.",
     "energy_disc_dni", {"ghi": 750, "zenith": 28, "n": 200}, "dni"),
    ("phone", "DISC clearness index kt? ghi 420, zen 55, doy 45",
     "energy_disc_dni", {"ghi": 420, "zenith": 55, "n": 45}, "kt"),
    ("given_find", "Given: GHI = 310 W/m²; solar zenith 70°; day of year 300; station pressure 95 kPa.\nFind: DNI by the DISC model.",
     "energy_disc_dni", {"ghi": 310, "zenith": 70, "n": 300, "pressure": 95000}, "dni"),
    ("email", "Hi Wen,\nI'm running DISC on the rooftop data for 15 June (day 166): GHI 880 W/m², zenith 20°, and the site sits at roughly 88 kPa. What DNI does the model give for that point?\nThanks, Alex",
     "energy_disc_dni", {"ghi": 880, "zenith": 20, "n": 166, "pressure": 88000}, "dni"),

    # ---- double line-to-ground fault
    ("textbook", "A double line-to-ground fault occurs at a bus whose Thevenin sequence reactances are X1 = 0.25 pu, X2 = 0.35 pu and X0 = 0.1 pu. Taking a prefault voltage of 1.0 pu and a bolted fault, find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.35, "X0": 0.1}, "Ib"),
    ("phone", "LLG fault X1 .12 X2 .12 X0 .06 pu, Vf 1.05, neutral current 3I0?",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.06, "Vf": 1.05}, "In"),
    ("given_find", "Given: double line-to-ground fault; X1 = 0.2 pu; X2 = 0.18 pu; X0 = 0.3 pu; fault reactance Xf = 0.05 pu; Vf = 1 pu.\nFind: magnitude of the phase-b fault current.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.3, "Xf": 0.05}, "Ib"),
    ("email", "Hi João,\nprotection study question: for a two-phase-to-earth fault at the 33 kV bus the sequence reactances are X1 = 0.15 pu, X2 = 0.15 pu, X0 = 0.4 pu, with 0.1 pu fault resistance to earth and 1 pu prefault. What voltage is left on the healthy phase a, in pu?\nRegards, Hanna",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.4, "Rf": 0.1}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 400 MW and 600 MW operate in parallel on a 50 Hz system, each with a governor droop of 5 % on its own rating. If the load increases by 120 MW and load damping is neglected, find the resulting frequency deviation.",
     "energy_droop_sharing", {"R": [0.05, 0.05], "ratings": [400, 600], "dP": 120, "f0": 50}, "df"),
    ("phone", "droop 4% and 5%, units 250MW & 300MW, 60Hz grid, +80MW load, freq deviation?",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [250, 300], "dP": 80, "f0": 60}, "df"),
    ("given_find", "Given: three units rated 200, 300 and 500 MW; droops 0.05, 0.04 and 0.06 pu (own base); nominal 50 Hz; load step +150 MW; load damping D = 20 MW/Hz.\nFind: change in output of unit 2 in MW.",
     "energy_droop_sharing", {"R": [0.05, 0.04, 0.06], "ratings": [200, 300, 500], "dP": 150, "f0": 50, "D": 20}, "dP_gen", 1),
    ("email", "Hi Kofi,\nwe lost a 90 MW block of load on the island grid. The only machine online is the 350 MW unit with 4 % droop, nominal 50 Hz, and we reckon load damping is about 10 MW/Hz. How much of the imbalance is taken up by load damping (MW)?\nBest, Sanne",
     "energy_droop_sharing", {"R": [0.04], "ratings": [350], "dP": -90, "f0": 50, "D": 10}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three units have quadratic fuel costs C = a + bP + cP² in $/h: unit 1 a = 450, b = 6.2, c = 0.005, limits 100–400 MW; unit 2 a = 300, b = 6.8, c = 0.008, limits 80–300 MW; unit 3 a = 150, b = 7.1, c = 0.010, limits 50–200 MW. Find the minimum total cost of supplying 650 MW.",
     "energy_economic_dispatch", {"costs": [[450, 6.2, 0.005, 100, 400], [300, 6.8, 0.008, 80, 300], [150, 7.1, 0.010, 50, 200]], "demand": 650}, "cost"),
    ("phone", "econ dispatch 2 units F1=200+7P+0.008P^2 (50-250MW), F2=180+6.3P+0.009P^2 (50-300MW), load 400MW, min total cost $/h?",
     "energy_economic_dispatch", {"costs": [[200, 7, 0.008, 50, 250], [180, 6.3, 0.009, 50, 300]], "demand": 400}, "cost"),
    ("given_find", "Given: unit A: a = 500 $/h, b = 5.3 $/MWh, c = 0.004 $/MW²h, 200–450 MW; unit B: a = 400, b = 5.5, c = 0.006, 150–350 MW; unit C: a = 200, b = 5.8, c = 0.009, 80–250 MW; total load 900 MW.\nFind: economic output of unit C in MW.",
     "energy_economic_dispatch", {"costs": [[500, 5.3, 0.004, 200, 450], [400, 5.5, 0.006, 150, 350], [200, 5.8, 0.009, 80, 250]], "demand": 900}, "P", 2),
    ("email", "Hi Lars,\nfor tomorrow's schedule of the two gas turbines: GT1 costs 120 + 9.1P + 0.012P² $/h between 20 and 150 MW, GT2 costs 100 + 8.7P + 0.018P² $/h between 20 and 120 MW. With 210 MW to serve, how much should GT1 carry on equal incremental cost?\nThanks, Zoe",
     "energy_economic_dispatch", {"costs": [[120, 9.1, 0.012, 20, 150], [100, 8.7, 0.018, 20, 120]], "demand": 210}, "P", 0),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack has 120 cells in series, each at 1.9 V, carrying 1500 A. Assuming 100 % Faradaic efficiency, determine the electrical energy consumed per kilogram of hydrogen produced.",
     "energy_electrolyser", {"I": 1500, "N": 120, "V_cell": 1.9}, "specific_energy_kWh_per_kg"),
    ("phone", "electrolyser 60 cells 2.05V 800A, faradaic eff 97%, H2 in kg/h?",
     "energy_electrolyser", {"I": 800, "N": 60, "V_cell": 2.05, "faradaic": 0.97}, "H2_kg_h"),
    ("given_find", "Given: alkaline electrolyser stack; N = 230 cells; V_cell = 1.85 V; I = 4000 A; Faradaic efficiency 0.98.\nFind: efficiency on the higher-heating-value basis.",
     "energy_electrolyser", {"I": 4000, "N": 230, "V_cell": 1.85, "faradaic": 0.98}, "efficiency_HHV"),
    ("email", "Hello Ivan,\nthe pilot electrolyser runs 40 cells at 1.75 V each with 2 kA through the stack. How many kWh of electricity does it use per kg of hydrogen, assuming all of the current goes into making hydrogen?\nKind regards, Lucía",
     "energy_electrolyser", {"I": 2000, "N": 40, "V_cell": 1.75}, "specific_energy_kWh_per_kg"),

    # ---- equation of time
    ("textbook", "Using Spencer's Fourier series, calculate the equation of time, in minutes, for 3 November (day 307 of a non-leap year).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "EoT day 100, pvcdrom formula, answer in sec",
     "energy_equation_of_time", {"n": 100, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: day of year n = 228; Spencer formula.\nFind: equation of time in minutes.",
     "energy_equation_of_time", {"n": 228}, "eot_min"),
    ("email", "Hi Tariq,\nfor the sundial plaque I need the equation of time for 11 February (day 42), using the simple PVCDROM formula, in minutes.\nThanks, Greta",
     "energy_equation_of_time", {"n": 42, "method": "pvcdrom"}, "eot_min"),

    # ---- Erbs decomposition
    ("textbook", "Using the Erbs correlation, estimate the diffuse horizontal irradiance when the measured global horizontal irradiance is 540 W/m² on day 105 of the year and the solar zenith angle is 42°.",
     "energy_erbs_decomposition", {"ghi": 540, "zenith": 42, "n": 105}, "dhi"),
    ("phone", "erbs diffuse fraction, ghi 300 zen 65 day 330",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 65, "n": 330}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 820 W/m²; θz = 18°; n = 181; Erbs decomposition.\nFind: diffuse horizontal irradiance.",
     "energy_erbs_decomposition", {"ghi": 820, "zenith": 18, "n": 181}, "dhi"),
    ("email", "Hi Lukas,\nI'm splitting the hourly GHI with Erbs. For 10 March (day 69), zenith 58° and GHI 455 W/m², what clearness index does the method compute?\nCheers, Sofia",
     "energy_erbs_decomposition", {"ghi": 455, "zenith": 58, "n": 69}, "kt"),

    # ---- extraterrestrial irradiance
    ("textbook", "Calculate the extraterrestrial normal irradiance on 4 July (day 185), using Spencer's Earth–Sun distance expression and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer", "solar_constant": 1367}, "G_on"),
    ("phone", "Gon on day 3, asce eqn",
     "energy_extraterrestrial_irradiance", {"n": 3, "method": "asce"}, "G_on"),
    ("given_find", "Given: day number n = 75; Spencer expression.\nFind: Earth–Sun distance correction factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 75}, "distance_factor"),
    ("email", "Hi Pavel,\nwhat's the extraterrestrial normal irradiance on day 290 if we use the simpler ASCE expression, 1 + 0.033 cos(2πn/365)? Need it for the ET irradiance column.\nThanks, Hugo",
     "energy_extraterrestrial_irradiance", {"n": 290, "method": "asce"}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack of 90 cells operates at 250 A with an average cell voltage of 0.68 V. Calculate the rate of hydrogen consumption in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 90, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 400 cells 0.72V 300A, fuel utilisation 85%, H2 feed rate kg/s?",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.72, "utilization": 0.85}, "H2_fed_kg_s"),
    ("given_find", "Given: fuel cell stack, N = 50 cells; I = 120 A; V_cell = 0.75 V.\nFind: hydrogen consumption in kg/s.",
     "energy_fuel_cell_stack", {"I": 120, "N": 50, "V_cell": 0.75}, "H2_kg_s"),
    ("email", "Hi Ole,\nour 200-cell PEM stack is running at 180 A and 0.65 V per cell. What's the hydrogen consumption in grams per hour?\nBest, Ayşe",
     "energy_fuel_cell_stack", {"I": 180, "N": 200, "V_cell": 0.65}, "H2_g_h"),

    # ---- geometric mean distance
    ("textbook", "The conductors of a three-phase line are arranged flat (horizontally) with 4.5 m between adjacent phases, so the outer phases a and c are 9 m apart. Determine the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 4.5, "D_bc": 4.5, "D_ca": 9}, "GMD"),
    ("phone", "GMD Dab 3.2m Dbc 4.1m Dca 6.5m",
     "energy_geometric_mean_distance", {"D_ab": 3.2, "D_bc": 4.1, "D_ca": 6.5}, "GMD"),
    ("given_find", "Given: Dab = 7 m; Dbc = 7 m; Dca = 11 m.\nFind: ratio of the geometric mean distance to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 7, "D_bc": 7, "D_ca": 11}, "ratio_to_mean"),
    ("email", "Hi Femi,\non the 11 kV rebuild the pole-top is triangular: 1.2 m between a and b, 1.5 m between b and c, 1.9 m between c and a. What GMD should I use for the reactance calc, in metres?\nCheers, Tanvir",
     "energy_geometric_mean_distance", {"D_ab": 1.2, "D_bc": 1.5, "D_ca": 1.9}, "GMD"),

    # ---- hub air density
    ("textbook", "A met mast measures a pressure of 1005 hPa at 2 m and an air temperature of 12 °C at 10 m. Using the barometric method, estimate the air density at a hub height of 110 m.",
     "energy_hub_air_density", {"p": 100500, "h_p": 2, "T": K(12), "h_T": 10, "hub": 110, "model": "barometric"}, "rho"),
    ("phone", "hub height air density? p 98.7kPa @3m, T 22C @2m, hub 90m",
     "energy_hub_air_density", {"p": 98700, "h_p": 3, "T": K(22), "h_T": 2, "hub": 90}, "rho"),
    ("given_find", "Given: pressure 950 hPa measured at 80 m; temperature 5 °C measured at 80 m; hub height 120 m; ideal-gas density model.\nFind: air density at hub height.",
     "energy_hub_air_density", {"p": 95000, "h_p": 80, "T": K(5), "h_T": 80, "hub": 120, "model": "ideal_gas"}, "rho"),
    ("email", "Hi Marek,\nfor the power-curve test report I need the pressure at hub height. The barometer at 8 m reads 1012 hPa, the thermometer at 2 m shows 18 °C, and the hub is at 135 m. The barometric method is fine.\nThanks, Lotte",
     "energy_hub_air_density", {"p": 101200, "h_p": 8, "T": K(18), "h_T": 2, "hub": 135}, "p_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 25 °C is compressed reversibly and adiabatically in a single stage to 80 bar. Find the outlet temperature.",
     "energy_hydrogen_isentropic_compression", {"p1": 2e6, "T1": K(25), "p2": 8e6}, "T2"),
    ("phone", "H2 isentropic compression 1 bar 300K -> 5 bar, work in kWh/kg?",
     "energy_hydrogen_isentropic_compression", {"p1": 1e5, "T1": 300, "p2": 5e5}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen; p1 = 30 bar; T1 = 15 °C; p2 = 100 bar; single-stage isentropic compression.\nFind: specific work w in J/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 3e6, "T1": K(15), "p2": 1e7}, "w"),
    ("email", "Hi Rafa,\nfor the refuelling-station compressor spec: hydrogen enters at 5 MPa and 20 °C and leaves at 20 MPa. Treating it as one isentropic stage, what specific work does it need (kJ/kg is fine)?\nThanks, Chloé",
     "energy_hydrogen_isentropic_compression", {"p1": 5e6, "T1": K(20), "p2": 2e7}, "w"),

    # ---- hydrogen isothermal compression
    ("textbook", "Determine the minimum (reversible, isothermal) work per kilogram needed to compress hydrogen from 1 bar to 700 bar at 25 °C, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 7e7, "T": K(25)}, "w"),
    ("phone", "isothermal H2 compression 30->350 bar @15C, kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 3e6, "p2": 3.5e7, "T": K(15)}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen, reversible isothermal compression at T = 300 K; p1 = 10 bar; p2 = 900 bar.\nFind: real-gas compression work per kg.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e6, "p2": 9e7, "T": 300}, "w"),
    ("email", "Hi,\nquick one: what is the ideal-gas isothermal work per kg to take hydrogen from 2 bar up to 200 bar at 40 °C? I want to compare it with the real-gas number afterwards.\nThanks, Noor",
     "energy_hydrogen_isothermal_compression", {"p1": 2e5, "p2": 2e7, "T": K(40)}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A type IV tank with an internal volume of 150 L holds hydrogen at 700 bar and 15 °C. Using a real-gas equation of state, determine the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.15, "p": 7e7, "T": K(15)}, "mass"),
    ("phone", "H2 tank 50L, 350 bar abs, 25C, compressibility Z?",
     "energy_hydrogen_tank", {"V": 0.05, "p": 3.5e7, "T": K(25)}, "Z"),
    ("given_find", "Given: tank internal volume 2.5 m³; hydrogen at 200 bar (absolute); gas temperature 30 °C.\nFind: mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 2.5, "p": 2e7, "T": K(30)}, "mass"),
    ("email", "Hi Greta,\none tube-trailer module has 20 m³ water volume, filled to 250 bar at 10 °C. What would the ideal-gas estimate of the hydrogen mass be? I suspect our old spreadsheet uses that.\nTa, Mateo",
     "energy_hydrogen_tank", {"V": 20, "p": 2.5e7, "T": K(10)}, "mass_ideal"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM of a module at an angle of incidence of 55°.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70 b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence θ = 35°; ASHRAE coefficient b0 = 0.1.\nFind: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 35, "b0": 0.1}, "iam"),
    ("email", "Hi,\nwhat incidence angle modifier does the ASHRAE model give for a 75° angle of incidence with the default b0? Just need it for a quick loss estimate.\nThanks, Wil",
     "energy_iam_ashrae", {"aoi": 75}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel and Bouguer) incidence angle modifier for a glass cover with refractive index 1.526, extinction coefficient 4 m⁻¹ and thickness 2 mm, compute the IAM at an incidence angle of 60°.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical IAM aoi 50, n 1.3 (AR coat), K 4/m, L 3mm",
     "energy_iam_physical", {"aoi": 50, "n": 1.3, "K": 4, "L": 0.003}, "iam"),
    ("given_find", "Given: angle of incidence 80°; glazing refractive index 1.5; extinction coefficient 10 m⁻¹; glazing thickness 4 mm; physical IAM model.\nFind: IAM.",
     "energy_iam_physical", {"aoi": 80, "n": 1.5, "K": 10, "L": 0.004}, "iam"),
    ("email", "Hi Sven,\nusing the physical (Fresnel) IAM with the default glass parameters, what modifier do we get at a 70° angle of incidence?\nBest, Camille",
     "energy_iam_physical", {"aoi": 70}, "iam"),

    # ---- induction max torque
    ("textbook", "Determine the pull-out torque of a four-pole cage motor connected in star to a 400 V, 50 Hz three-phase supply, whose per-phase equivalent circuit has R1 = 0.25 Ω, X1 = 0.9 Ω, R2' = 0.3 Ω, X2' = 0.9 Ω and Xm = 30 Ω.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.25, "X1": 0.9, "R2": 0.3, "X2": 0.9, "Xm": 30, "connection": "star"}, "T_max"),
    ("phone", "IM 460V 60Hz 6 pole delta, R1 .4 X1 1.2 R2 .35 X2 1.2 Xm 45 ohm, slip at max torque?",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.4, "X1": 1.2, "R2": 0.35, "X2": 1.2, "Xm": 45, "connection": "delta"}, "s_maxT"),
    ("given_find", "Given: induction motor, 3.3 kV, 50 Hz, 8 poles, star-connected; R1 = 0.6 Ω; X1 = 3 Ω; R2' = 0.5 Ω; X2' = 3.2 Ω; Xm = 150 Ω.\nFind: pull-out (maximum) torque.",
     "energy_induction_max_torque", {"VL": 3300, "f": 50, "poles": 8, "R1": 0.6, "X1": 3, "R2": 0.5, "X2": 3.2, "Xm": 150, "connection": "star"}, "T_max"),
    ("email", "Hi Dev,\nwe're checking whether the pump motor will upset the upstream breaker on a direct-on-line start. Equivalent circuit from the test report: 690 V line, 50 Hz, 2 poles, delta-connected, R1 0.05 Ω, X1 0.3 Ω, R2 0.06 Ω, X2 0.35 Ω, Xm 12 Ω (per phase, referred to the stator). What starting line current does that give?\nCheers, Ilse",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 2, "R1": 0.05, "X1": 0.3, "R2": 0.06, "X2": 0.35, "Xm": 12, "connection": "delta"}, "I_start"),

    # ---- induction motor
    ("textbook", "A 415 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters R1 = 0.3 Ω, X1 = 0.8 Ω, R2' = 0.25 Ω, X2' = 0.8 Ω and Xm = 25 Ω. At a slip of 4 %, find the induced torque.",
     "energy_induction_motor", {"VL": 415, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8, "Xm": 25, "slip": 0.04, "connection": "star"}, "T"),
    ("phone", "ind motor 440V 60Hz 4p delta R1 .5 X1 1.1 R2 .4 X2 1.1 Xm 40, s=3%, rot loss 900W, eff?",
     "energy_induction_motor", {"VL": 440, "f": 60, "poles": 4, "R1": 0.5, "X1": 1.1, "R2": 0.4, "X2": 1.1, "Xm": 40, "slip": 0.03, "connection": "delta", "P_rot": 900}, "efficiency_pct"),
    ("given_find", "Given: 380 V, 50 Hz, 6-pole, star-connected induction motor; R1 = 0.4 Ω, X1 = 1.0 Ω, R2' = 0.35 Ω, X2' = 1.0 Ω, Xm = 30 Ω; slip 5 %.\nFind: induced torque.",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 6, "R1": 0.4, "X1": 1.0, "R2": 0.35, "X2": 1.0, "Xm": 30, "slip": 0.05, "connection": "star"}, "T"),
    ("email", "Hello Arvid,\nwe're estimating the shaft output of the 6.6 kV fan motor at its 1.5 % slip operating point. 50 Hz, 6 poles, star connected, R1 1.2 Ω, X1 6 Ω, R2 1.0 Ω, X2 6.5 Ω, Xm 300 Ω; friction, windage and core losses come to about 15 kW. What output power should we expect?\nRegards, Beatriz",
     "energy_induction_motor", {"VL": 6600, "f": 50, "poles": 6, "R1": 1.2, "X1": 6, "R2": 1.0, "X2": 6.5, "Xm": 300, "slip": 0.015, "connection": "star", "P_rot": 15000}, "P_out"),

    # ---- line parameters
    ("textbook", "A 50 Hz, fully transposed three-phase line has conductors of radius 1.2 cm (GMR 0.93 cm) with phase spacings D_ab = 6 m, D_bc = 6 m and D_ca = 12 m. Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 12, "r": 0.012, "f": 50, "gmr": 0.0093}, "L_mH_per_km"),
    ("phone", "line capacitance nF/km? flat 5m 5m 10m, solid cond radius 1.5cm, 60Hz",
     "energy_line_parameters", {"D_ab": 5, "D_bc": 5, "D_ca": 10, "r": 0.015, "f": 60}, "C_nF_per_km"),
    ("given_find", "Given: 400 kV, 50 Hz line; twin bundle (2 subconductors per phase) with 0.4 m spacing; subconductor radius 0.0159 m, GMR 0.0124 m; phase spacings 11 m, 11 m and 22 m.\nFind: surge impedance loading in MW.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.0159, "f": 50, "gmr": 0.0124, "n_bundle": 2, "spacing": 0.4, "V": 400000}, "SIL_MW"),
    ("email", "Hi Pieter,\nfor the 132 kV line model could you give me the inductance per phase in mH/km? Equilateral 4.5 m spacing, conductor radius 10.5 mm, GMR 8.2 mm, 50 Hz, one conductor per phase.\nThanks, Sunita",
     "energy_line_parameters", {"D_ab": 4.5, "D_bc": 4.5, "D_ca": 4.5, "r": 0.0105, "f": 50, "gmr": 0.0082}, "L_mH_per_km"),

    # ---- line-to-line fault
    ("textbook", "A line-to-line fault between phases b and c occurs at a bus with Thevenin reactances X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.08 pu. With a prefault voltage of 1.0 pu and zero fault impedance, calculate the magnitude of the fault current.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.08}, "Ib"),
    ("phone", "L-L fault X1 .15 X2 .17 X0 .05 pu, Xf .02, |I2|?",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.17, "X0": 0.05, "Xf": 0.02}, "I2"),
    ("given_find", "Given: phase-to-phase (b–c) fault; X1 = 0.3 pu; X2 = 0.25 pu; X0 = 0.1 pu; prefault voltage 1.05 pu; bolted.\nFind: fault current magnitude in pu.",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.25, "X0": 0.1, "Vf": 1.05}, "Ib"),
    ("email", "Hi Moritz,\nfor the relay setting I need the current for a phase-to-phase fault at the 11 kV board: X1 = X2 = 0.4 pu, X0 = 0.6 pu, fault resistance 0.05 pu, prefault 1 pu. The magnitude in the faulted phase, in pu, please.\nThanks, Aoife",
     "energy_ll_fault", {"X1": 0.4, "X2": 0.4, "X0": 0.6, "Rf": 0.05}, "Ib"),

    # ---- long line
    ("textbook", "A 500 kV, 60 Hz transmission line is analysed with the exact distributed-parameter (long-line) model. Its total per-phase parameters are R = 8 Ω, X = 150 Ω and B = 1.8 mS. It delivers 800 MW at 500 kV and 0.95 power factor lagging at the receiving end. Find the sending-end line voltage.",
     "energy_long_line", {"Vr": 5e5, "P": 8e8, "pf": 0.95, "R": 8, "X": 150, "B": 0.0018}, "Vs"),
    ("phone", "long line exact eqns, Vr 400kV, 600MW pf .9 lag, R 10 X 180 ohm, B 2.2mS total, line losses?",
     "energy_long_line", {"Vr": 4e5, "P": 6e8, "pf": 0.9, "R": 10, "X": 180, "B": 0.0022, "pf_type": "lagging"}, "losses"),
    ("given_find", "Given: long transmission line (distributed parameters); R = 20 Ω, X = 320 Ω, B = 3.5 mS (totals per phase); receiving end 735 kV, 1200 MW at unity power factor.\nFind: sending-end line voltage.",
     "energy_long_line", {"Vr": 7.35e5, "P": 1.2e9, "pf": 1.0, "R": 20, "X": 320, "B": 0.0035}, "Vs"),
    ("email", "Dear Thomas,\nfor the 345 kV tie (exact long-line model, R 12 Ω, X 210 Ω, B 2.4 mS in total per phase), what transmission efficiency would we get delivering 450 MW at 345 kV and 0.92 pf leading at the far end?\nRegards, Yuki",
     "energy_long_line", {"Vr": 3.45e5, "P": 4.5e8, "pf": 0.92, "R": 12, "X": 210, "B": 0.0024, "pf_type": "leading"}, "efficiency_pct"),

    # ---- medium line
    ("textbook", "A 132 kV, 50 Hz, 100 km line is represented by the nominal-π circuit with total per-phase values R = 16 Ω, X = 45 Ω and shunt susceptance B = 0.3 mS. It supplies 60 MW at 132 kV and 0.85 power factor lagging. Calculate the sending-end line voltage.",
     "energy_medium_line", {"Vr": 132000, "P": 6e7, "pf": 0.85, "R": 16, "X": 45, "B": 0.0003}, "Vs"),
    ("phone", "nominal pi, 220kV recv end, 150MW pf .9 lag, R 18 X 85 B 0.6mS, regulation %?",
     "energy_medium_line", {"Vr": 220000, "P": 1.5e8, "pf": 0.9, "R": 18, "X": 85, "B": 0.0006, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: medium-length line, nominal-π model; R = 10 Ω, X = 50 Ω, B = 0.4 mS (totals per phase); load 80 MW at 0.8 pf lagging with 110 kV at the receiving end.\nFind: sending-end line-to-line voltage.",
     "energy_medium_line", {"Vr": 110000, "P": 8e7, "pf": 0.8, "R": 10, "X": 50, "B": 0.0004}, "Vs"),
    ("email", "Hi Ravi,\nnominal-pi model for the 66 kV feeder: R 6 Ω, X 18 Ω, total B 0.12 mS. The far end takes 20 MW at 66 kV with 0.95 pf leading. Could you work out the sending-end real power?\nBest, Katja",
     "energy_medium_line", {"Vr": 66000, "P": 2e7, "pf": 0.95, "R": 6, "X": 18, "B": 0.00012, "pf_type": "leading"}, "Ps"),

    # ---- Newton-Raphson load flow
    ("textbook", "In a two-bus system, bus 1 is the slack at 1.0 pu and bus 2 is a load bus drawing 0.9 + j0.4 pu. The connecting line has r = 0.02 pu and x = 0.08 pu with negligible shunt charging. Using the Newton–Raphson load flow, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.02, 0.08, 0.0]], "loads": [[2, 0.9, 0.4]]}, "V", 1),
    ("phone", "NR loadflow 3 bus: lines 1-2 r.01 x.05, 1-3 r.02 x.08, 2-3 r.015 x.06, no shunt; loads bus2 0.6+j0.25, bus3 0.8+j0.3 pu; slack V 1.02. slack bus P?",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.01, 0.05, 0], [1, 3, 0.02, 0.08, 0], [2, 3, 0.015, 0.06, 0]], "loads": [[2, 0.6, 0.25], [3, 0.8, 0.3]], "V1": 1.02}, "P_slack"),
    ("given_find", "Given: slack bus 1 at 1.05 pu; line 1–2: r = 0.01, x = 0.1, total b = 0.02 pu; line 2–3: r = 0.01, x = 0.1, b = 0.02 pu; PV generator at bus 3: P = 0.5 pu, |V| = 1.0 pu; load at bus 2: 1.0 + j0.5 pu.\nFind: reactive power output of the bus-3 generator (Newton–Raphson).",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.01, 0.1, 0.02], [2, 3, 0.01, 0.1, 0.02]], "loads": [[2, 1.0, 0.5]], "gens": [[3, 0.5, 1.0]], "V1": 1.05}, "Q_gen", 0),
    ("email", "Hi Selin,\nquick Newton-Raphson run please: two buses, line 1-2 with r = 0.03, x = 0.12 and total shunt b = 0.05 pu; the load at bus 2 is 0.5 pu real and 0.2 pu reactive; slack at 1.0 pu. How much real power does the slack supply?\nThanks, Jan",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.03, 0.12, 0.05]], "loads": [[2, 0.5, 0.2]]}, "P_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a common 400 V secondary. T1 is rated 1000 kVA with uk = 6 % and ukr = 1.2 %; T2 is rated 630 kVA with uk = 4.5 % and ukr = 1.4 %. Together they supply a load of 1200 kW and 500 kvar. Find the apparent power delivered by transformer 1.",
     "energy_parallel_transformers", {"S1": 1e6, "vk1": 0.06, "vkr1": 0.012, "S2": 6.3e5, "vk2": 0.045, "vkr2": 0.014, "V_lv": 400, "P": 1.2e6, "Q": 5e5}, "S1_share"),
    ("phone", "2 tx parallel: 800kVA uk5% ur1% and 500kVA uk6% ur1.2%, 400V LV, load 900kW 300kvar, T2 loading % of rating?",
     "energy_parallel_transformers", {"S1": 8e5, "vk1": 0.05, "vkr1": 0.01, "S2": 5e5, "vk2": 0.06, "vkr2": 0.012, "V_lv": 400, "P": 9e5, "Q": 3e5}, "share2_pct_of_rating"),
    ("given_find", "Given: T1 2.5 MVA, vk = 7 %, vkr = 0.9 %; T2 1.6 MVA, vk = 6 %, vkr = 1.0 %; common secondary 690 V; load P = 3.2 MW, Q = 1.1 Mvar.\nFind: apparent power supplied by T1.",
     "energy_parallel_transformers", {"S1": 2.5e6, "vk1": 0.07, "vkr1": 0.009, "S2": 1.6e6, "vk2": 0.06, "vkr2": 0.010, "V_lv": 690, "P": 3.2e6, "Q": 1.1e6}, "S1_share"),
    ("email", "Hi Stefan,\nat the substation we've paralleled the old 400 kVA unit (uk 4 %, ur 1.5 %) with the new 630 kVA one (uk 6 %, ur 1.0 %) on the 420 V side. The load is 700 kW with 250 kvar. What reactive power does the old unit end up carrying?\nThx, Milan",
     "energy_parallel_transformers", {"S1": 4e5, "vk1": 0.04, "vkr1": 0.015, "S2": 6.3e5, "vk2": 0.06, "vkr2": 0.010, "V_lv": 420, "P": 7e5, "Q": 2.5e5}, "Q1"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a reactance of 0.18 pu and a resistance of 0.005 pu on its own rating. Express the reactance on a 100 MVA, 13.2 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.18, "S_old": 5e7, "V_old": 13800, "S_new": 1e8, "V_new": 13200}, "X_pu_new"),
    ("phone", "Xpu .08 Rpu .01 on 20MVA 33kV -> new base 100MVA 33kV, X pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 2e7, "V_old": 33000, "S_new": 1e8, "V_new": 33000}, "X_pu_new"),
    ("given_find", "Given: transformer impedance R = 0.012 pu, X = 0.1 pu on 40 MVA, 132 kV; new base 100 MVA, 138 kV.\nFind: per-unit resistance on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.012, "X_pu": 0.1, "S_old": 4e7, "V_old": 132000, "S_new": 1e8, "V_new": 138000}, "R_pu_new"),
    ("email", "Hi Petra,\nthe motor data sheet gives X = 0.2 pu and R = 0.02 pu on 2 MVA, 6.6 kV. Our study base is 10 MVA, 6.9 kV. What's the reactance on the study base?\nThanks, Ahmed",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.2, "S_old": 2e6, "V_old": 6600, "S_new": 1e7, "V_new": 6900}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A 132 kV line has a series impedance of 8 + j40 Ω per phase. On a 100 MVA, 132 kV three-phase base, find its per-unit reactance.",
     "energy_per_unit_impedance", {"R": 8, "X": 40, "S_base": 1e8, "V_base": 132000}, "X_pu"),
    ("phone", "Zbase on 11kV 10MVA base? line R .5 X 1.2 ohm",
     "energy_per_unit_impedance", {"R": 0.5, "X": 1.2, "S_base": 1e7, "V_base": 11000}, "Z_base"),
    ("given_find", "Given: R = 2.4 Ω and X = 9.6 Ω per phase; S_base = 50 MVA (three-phase); V_base = 66 kV line-to-line.\nFind: per-unit reactance.",
     "energy_per_unit_impedance", {"R": 2.4, "X": 9.6, "S_base": 5e7, "V_base": 66000}, "X_pu"),
    ("email", "Hi Bruno,\nthe cable section is 0.9 + j0.7 Ω per phase on the 33 kV network, and we use a 100 MVA base. What is its per-unit impedance magnitude?\nCheers, Lea",
     "energy_per_unit_impedance", {"R": 0.9, "X": 0.7, "S_base": 1e8, "V_base": 33000}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h when discharged at 5 A and for 3.5 h at 25 A. Fitting Peukert's law to these two tests, estimate the run time at a discharge current of 12 A.",
     "energy_peukert", {"currents": [5, 25], "times": [20, 3.5], "I": 12}, "runtime_h"),
    ("phone", "peukert exponent k? tests 2A 48h, 10A 8.2h, 20A 3.6h, new current 15A",
     "energy_peukert", {"currents": [2, 10, 20], "times": [48, 8.2, 3.6], "I": 15}, "k"),
    ("given_find", "Given: discharge tests 4 A → 25 h and 40 A → 1.8 h; new discharge current 8 A; Peukert law.\nFind: run time at 8 A in hours.",
     "energy_peukert", {"currents": [4, 40], "times": [25, 1.8], "I": 8}, "runtime_h"),
    ("email", "Hi Nils,\nfrom the bench tests on the telecom backup bank we got 10 h at 18 A, 5 h at 32 A and 2 h at 70 A. If the site load pulls 45 A, how many hours should it last according to Peukert?\nRegards, Elif",
     "energy_peukert", {"currents": [18, 32, 70], "times": [10, 5, 2], "I": 45}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing array (surface azimuth 180°) is tilted at 30°. On day 172 the sun is at a zenith angle of 25° and an azimuth of 200°, with DNI = 850 W/m², GHI = 900 W/m², DHI = 130 W/m² and a ground albedo of 0.2. Using the Hay–Davies sky model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 25, "azimuth": 200, "dni": 850, "ghi": 900, "dhi": 130, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "hay davies sky diffuse on plane? tilt 20 surf az 180, sun zen 50 az 150, dni 600 ghi 560 dhi 174, albedo .25, doy 90",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 180, "zenith": 50, "azimuth": 150, "dni": 600, "ghi": 560, "dhi": 174, "albedo": 0.25, "n": 90}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 35°; surface azimuth 160°; solar zenith 40°; solar azimuth 140°; DNI 720 W/m²; GHI 700 W/m²; DHI 148 W/m²; albedo 0.18; day 250; Hay–Davies transposition.\nFind: beam irradiance on the plane.",
     "energy_poa_haydavies", {"tilt": 35, "surface_azimuth": 160, "zenith": 40, "azimuth": 140, "dni": 720, "ghi": 700, "dhi": 148, "albedo": 0.18, "n": 250}, "poa_direct"),
    ("email", "Hi Kasia,\ncould you transpose one more timestep with Hay and Davies? Array tilt 45°, facing 200° (a bit west of south); sun at 60° zenith and 220° azimuth; DNI 500, GHI 400, DHI 150 W/m²; albedo 0.3; it's day 320. I need the total in-plane irradiance.\nThanks, Duc",
     "energy_poa_haydavies", {"tilt": 45, "surface_azimuth": 200, "zenith": 60, "azimuth": 220, "dni": 500, "ghi": 400, "dhi": 150, "albedo": 0.3, "n": 320}, "poa_global"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic-sky (Liu–Jordan) model, find the total irradiance on a surface tilted 40° and facing south (azimuth 180°) when the sun is at zenith 35° and azimuth 170°, with DNI 780 W/m², GHI 789 W/m², DHI 150 W/m² and albedo 0.2.",
     "energy_poa_isotropic", {"tilt": 40, "surface_azimuth": 180, "zenith": 35, "azimuth": 170, "dni": 780, "ghi": 789, "dhi": 150, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic model ground reflected on plane: tilt 60 surf az 180, albedo .6 (snow), ghi 548 dni 550 dhi 225, zen 54 az 190",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 54, "azimuth": 190, "dni": 550, "ghi": 548, "dhi": 225, "albedo": 0.6}, "poa_ground_diffuse"),
    ("given_find", "Given: tilt 15°; surface azimuth 200°; sun zenith 30°; sun azimuth 210°; DNI 820 W/m²; GHI 840 W/m²; DHI 130 W/m²; albedo 0.2; isotropic diffuse model.\nFind: total plane-of-array irradiance.",
     "energy_poa_isotropic", {"tilt": 15, "surface_azimuth": 200, "zenith": 30, "azimuth": 210, "dni": 820, "ghi": 840, "dhi": 130, "albedo": 0.2}, "poa_global"),
    ("email", "Hello Jonas,\nwith the plain isotropic sky assumption, how much sky-diffuse irradiance lands on our 25° south-facing (180°) panels when DHI is 200 W/m², DNI 400 W/m² and GHI 483 W/m², sun at 45° zenith and 135° azimuth, albedo 0.15?\nCheers, Mira",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 180, "zenith": 45, "azimuth": 135, "dni": 400, "ghi": 483, "dhi": 200, "albedo": 0.15}, "poa_sky_diffuse"),

    # ---- POA Klucher
    ("textbook", "Using the Klucher anisotropic model, compute the total plane-of-array irradiance on a 30° tilted, south-facing (180°) collector when the solar zenith is 48°, the solar azimuth 195°, DNI 650 W/m², GHI 555 W/m², DHI 120 W/m² and the albedo 0.2.",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 48, "azimuth": 195, "dni": 650, "ghi": 555, "dhi": 120, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse, tilt 45 az 180, zen 60 sun az 240, dni 300 ghi 380 dhi 230, alb 0.2",
     "energy_poa_klucher", {"tilt": 45, "surface_azimuth": 180, "zenith": 60, "azimuth": 240, "dni": 300, "ghi": 380, "dhi": 230, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: Klucher model; tilt 20°; surface azimuth 135° (south-east); solar zenith 35°; solar azimuth 120°; DNI 700 W/m²; GHI 723 W/m²; DHI 150 W/m²; albedo 0.22.\nFind: total plane-of-array irradiance.",
     "energy_poa_klucher", {"tilt": 20, "surface_azimuth": 135, "zenith": 35, "azimuth": 120, "dni": 700, "ghi": 723, "dhi": 150, "albedo": 0.22}, "poa_global"),
    ("email", "Hi Tobias,\nfor the Klucher comparison: panels at 10° tilt facing due south (180°), sun at zenith 28° and azimuth 175°, DNI 880, GHI 927, DHI 150 W/m², albedo 0.2. What's the total irradiance on the plane?\nBest, Ewa",
     "energy_poa_klucher", {"tilt": 10, "surface_azimuth": 180, "zenith": 28, "azimuth": 175, "dni": 880, "ghi": 927, "dhi": 150, "albedo": 0.2}, "poa_global"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) anisotropic sky model, calculate the global irradiance on a 35° tilted, south-facing (180°) array on day 100 when the sun is at zenith 40° and azimuth 185°, with DNI 750 W/m², GHI 720 W/m², DHI 145 W/m² and albedo 0.2.",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 185, "dni": 750, "ghi": 720, "dhi": 145, "albedo": 0.2, "n": 100}, "poa_global"),
    ("phone", "perez sky diffuse on tilt 25 az 180, zen 55 sun az 120, dni 420 ghi 411 dhi 170, albedo .2, day 30",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 180, "zenith": 55, "azimuth": 120, "dni": 420, "ghi": 411, "dhi": 170, "albedo": 0.2, "n": 30}, "poa_sky_diffuse"),
    ("given_find", "Given: Perez transposition; tilt 50°; surface azimuth 190°; sun zenith 65°; sun azimuth 230°; DNI 350 W/m²; GHI 288 W/m²; DHI 140 W/m²; albedo 0.25; day of year 300.\nFind: total irradiance on the plane.",
     "energy_poa_perez", {"tilt": 50, "surface_azimuth": 190, "zenith": 65, "azimuth": 230, "dni": 350, "ghi": 288, "dhi": 140, "albedo": 0.25, "n": 300}, "poa_global"),
    ("email", "Hi Ravi,\ncan you give me the Perez POA total for the flat-ish carport array? Tilt 10°, facing south (180°), day 180, sun at 20° zenith and 170° azimuth, DNI 900, GHI 956 and DHI 110 W/m², albedo 0.2.\nThanks, Jules",
     "energy_poa_perez", {"tilt": 10, "surface_azimuth": 180, "zenith": 20, "azimuth": 170, "dni": 900, "ghi": 956, "dhi": 110, "albedo": 0.2, "n": 180}, "poa_global"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl model for sky-diffuse transposition, determine the total irradiance on a 25° tilted, south-facing (180°) surface on day 172 when the sun's zenith angle is 30° and its azimuth 160°, with DNI 800 W/m², GHI 813 W/m², DHI 120 W/m² and albedo 0.2.",
     "energy_poa_reindl", {"tilt": 25, "surface_azimuth": 180, "zenith": 30, "azimuth": 160, "dni": 800, "ghi": 813, "dhi": 120, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "reindl sky diffuse on tilted plane: tilt 35 az 180, zen 45 sun az 200, dni 600 ghi 604 dhi 180, alb .2, n 60",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 180, "zenith": 45, "azimuth": 200, "dni": 600, "ghi": 604, "dhi": 180, "albedo": 0.2, "n": 60}, "poa_sky_diffuse"),
    ("given_find", "Given: Reindl model; tilt 30°; surface azimuth 250°; solar zenith 50°; solar azimuth 240°; DNI 520 W/m²; GHI 494 W/m²; DHI 160 W/m²; albedo 0.2; n = 200.\nFind: plane-of-array global irradiance.",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 250, "zenith": 50, "azimuth": 240, "dni": 520, "ghi": 494, "dhi": 160, "albedo": 0.2, "n": 200}, "poa_global"),
    ("email", "Hi Amara,\nwinter check on the steep 60° south-facing (180°) array with snow on the ground (albedo 0.7). On day 15 at noon-ish the sun is at 70° zenith and 175° azimuth; DNI 450, GHI 264, DHI 110 W/m². What total in-plane irradiance does the Reindl model give?\nCheers, Henrik",
     "energy_poa_reindl", {"tilt": 60, "surface_azimuth": 180, "zenith": 70, "azimuth": 175, "dni": 450, "ghi": 264, "dhi": 110, "albedo": 0.7, "n": 15}, "poa_global"),

    # ---- power angle
    ("textbook", "A generator bus at 235 kV (line) sends 400 MW over a lossless tie of reactance 60 Ω per phase to an infinite bus held at 230 kV. Determine the power angle between the two voltages.",
     "energy_power_angle", {"V1": 230000, "V2": 235000, "X": 60, "P": 4e8}, "delta_deg"),
    ("phone", "steady state limit Pmax? gen 13.8kV, inf bus 13.2kV, X 0.8 ohm, P 150MW",
     "energy_power_angle", {"V1": 13200, "V2": 13800, "X": 0.8, "P": 1.5e8}, "Pmax"),
    ("given_find", "Given: sending (generator) voltage 138 kV; receiving (infinite bus) voltage 132 kV; transfer reactance 45 Ω per phase; P = 250 MW.\nFind: power angle δ in degrees.",
     "energy_power_angle", {"V1": 132000, "V2": 138000, "X": 45, "P": 2.5e8}, "delta_deg"),
    ("email", "Hi Anke,\nhow much steady-state stability margin do we have on the 400 kV corridor? Generator end 410 kV, infinite bus 400 kV, transfer reactance 120 Ω per phase, and we're pushing 900 MW. A percentage is fine.\nBest, Ilias",
     "energy_power_angle", {"V1": 400000, "V2": 410000, "X": 120, "P": 9e8}, "margin_pct"),

    # ---- density-corrected power curve
    ("textbook", "A 2 MW turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s 0 kW, 5 m/s 180 kW, 7 m/s 560 kW, 9 m/s 1150 kW, 11 m/s 1750 kW, 13 m/s 2000 kW, 25 m/s 2000 kW. Using the density-corrected curve, estimate the output power at a hub-height wind speed of 8 m/s when the air density is 1.12 kg/m³.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 180, 560, 1150, 1750, 2000, 2000], "v": 8, "rho": 1.12}, "P"),
    ("phone", "density corrected power curve: v 4,6,8,10,12 m/s -> 50,300,800,1400,1500 kW; rho 1.05, wind 9 m/s, kW out?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12], "powers": [50, 300, 800, 1400, 1500], "v": 9, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: power curve at standard density 1.225 kg/m³ (m/s : kW) 3 : 0, 6 : 350, 9 : 1300, 12 : 2300, 15 : 2500, 25 : 2500; hub wind 10 m/s; air density 1.30 kg/m³.\nFind: density-corrected output power in watts.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 15, 25], "powers": [0, 350, 1300, 2300, 2500, 2500], "v": 10, "rho": 1.30}, "P"),
    ("email", "Hi Joanna,\nthe high-altitude site averages 0.98 kg/m³. The warranted curve (sea-level density) is 3 m/s 0, 5 m/s 120 kW, 7 m/s 420 kW, 9 m/s 900 kW, 11 m/s 1400 kW, 13 m/s 1500 kW. With the density correction applied, what power would we get at 7.5 m/s?\nRegards, Tenzin",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13], "powers": [0, 120, 420, 900, 1400, 1500], "v": 7.5, "rho": 0.98}, "P"),

    # ---- power curve output
    ("textbook", "A wind turbine has the following power curve: 4 m/s 0 kW, 6 m/s 250 kW, 8 m/s 700 kW, 10 m/s 1300 kW, 12 m/s 1800 kW, 14 m/s 2000 kW, 25 m/s 2000 kW. Using linear interpolation, find the output power at 9.2 m/s.",
     "energy_power_curve_output", {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 250, 700, 1300, 1800, 2000, 2000], "v": 9.2}, "P"),
    ("phone", "pwr curve 3/0, 5/100, 7/350, 9/750, 11/1200, 13/1500 (m/s / kW); v=6.3 -> kW?",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 11, 13], "powers": [0, 100, 350, 750, 1200, 1500], "v": 6.3}, "P_kW"),
    ("given_find", "Given: power curve points (m/s, kW): (3, 0), (4, 40), (6, 200), (8, 520), (10, 900), (12, 1000), (20, 1000); hub-height wind speed 11 m/s.\nFind: turbine output in watts.",
     "energy_power_curve_output", {"speeds": [3, 4, 6, 8, 10, 12, 20], "powers": [0, 40, 200, 520, 900, 1000, 1000], "v": 11}, "P"),
    ("email", "Hey Sam,\nthe small 100 kW turbine's curve reads 3.5 m/s 0, 5 m/s 15 kW, 7 m/s 45 kW, 9 m/s 80 kW, 11 m/s 100 kW, 20 m/s 100 kW. The hub anemometer averaged 5.5 m/s last hour. What output in kW should we have seen?\nCheers, Priti",
     "energy_power_curve_output", {"speeds": [3.5, 5, 7, 9, 11, 20], "powers": [0, 15, 45, 80, 100, 100], "v": 5.5}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 50 kW (STC) PV array with a NOCT of 45 °C and a power temperature coefficient of −0.4 %/°C receives 850 W/m² in the plane of the array at an ambient temperature of 30 °C. Estimate its DC output.",
     "energy_pv_array_output", {"poa": 850, "T_air": K(30), "noct": K(45), "pdc0": 50000, "gamma": -0.004}, "pdc"),
    ("phone", "array 6.6kWp NOCT 47C gamma -0.35%/K, POA 950, amb 33C, cell temp in C?",
     "energy_pv_array_output", {"poa": 950, "T_air": K(33), "noct": K(47), "pdc0": 6600, "gamma": -0.0035}, "T_cell_C"),
    ("given_find", "Given: P_dc0 = 250 kW at STC; NOCT = 44 °C; γ = −0.0038 per K; G_POA = 600 W/m²; T_amb = 8 °C.\nFind: temperature derating factor.",
     "energy_pv_array_output", {"poa": 600, "T_air": K(8), "noct": K(44), "pdc0": 250000, "gamma": -0.0038}, "derate"),
    ("email", "Hi Chidi,\nthe 12 kW array on the barn roof (NOCT 46 °C, temperature coefficient −0.45 %/°C) had 700 W/m² in plane at lunchtime with 22 °C outside. What DC output should the array have been giving?\nThanks, Marit",
     "energy_pv_array_output", {"poa": 700, "T_air": K(22), "noct": K(46), "pdc0": 12000, "gamma": -0.0045}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A module's single-diode reference parameters (De Soto) are I_L,ref = 9.2 A, I_0,ref = 1.2×10⁻¹⁰ A, R_s = 0.32 Ω, R_sh,ref = 420 Ω, a_ref = 1.95 V and α_sc = 0.0042 A/K. Estimate its maximum power at an effective irradiance of 750 W/m² and a cell temperature of 48 °C.",
     "energy_pv_module_at_conditions", {"G": 750, "T_cell": K(48), "alpha_sc": 0.0042, "a_ref": 1.95, "IL_ref": 9.2, "I0_ref": 1.2e-10, "Rsh_ref": 420, "Rs": 0.32}, "Pmp"),
    ("phone", "module Voc at G 1000 Tc 65C? desoto ref vals IL 8.5A I0 3e-10A Rs .4 Rsh 300 a_ref 1.8V alpha_sc .0035 A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": K(65), "alpha_sc": 0.0035, "a_ref": 1.8, "IL_ref": 8.5, "I0_ref": 3e-10, "Rsh_ref": 300, "Rs": 0.4}, "Voc"),
    ("given_find", "Given: G = 300 W/m²; T_cell = 15 °C; α_sc = 0.004 A/K; a_ref = 1.75 V; I_L,ref = 10.1 A; I_0,ref = 6×10⁻¹¹ A; R_sh,ref = 600 Ω; R_s = 0.22 Ω (De Soto reference values).\nFind: fill factor at these conditions.",
     "energy_pv_module_at_conditions", {"G": 300, "T_cell": K(15), "alpha_sc": 0.004, "a_ref": 1.75, "IL_ref": 10.1, "I0_ref": 6e-11, "Rsh_ref": 600, "Rs": 0.22}, "FF"),
    ("email", "Hi Anton,\nfor the string sizing I need the module's maximum power at 900 W/m² and a 55 °C cell. De Soto reference parameters from the fit: IL_ref 11.0 A, I0_ref 4e-11 A, Rs 0.2 Ω, Rsh_ref 550 Ω, a_ref 2.0 V, alpha_sc 0.005 A/K.\nCheers, Sigrid",
     "energy_pv_module_at_conditions", {"G": 900, "T_cell": K(55), "alpha_sc": 0.005, "a_ref": 2.0, "IL_ref": 11.0, "I0_ref": 4e-11, "Rsh_ref": 550, "Rs": 0.2}, "Pmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, compute the DC power of a 5 kW array (rated at 1000 W/m² and 25 °C) with a temperature coefficient of −0.47 %/°C when the effective irradiance is 820 W/m² and the cell temperature is 52 °C.",
     "energy_pvwatts_dc", {"G_eff": 820, "T_cell": K(52), "pdc0": 5000, "gamma": -0.0047}, "pdc"),
    ("phone", "pvwatts dc in kW: pdc0 100kW, Geff 650, Tcell 41C, gamma -0.0035/K",
     "energy_pvwatts_dc", {"G_eff": 650, "T_cell": K(41), "pdc0": 100000, "gamma": -0.0035}, "pdc_kW"),
    ("given_find", "Given: module rating P_dc0 = 320 W; effective irradiance 1000 W/m²; cell temperature 10 °C; γ = −0.29 %/K (PVWatts).\nFind: DC power.",
     "energy_pvwatts_dc", {"G_eff": 1000, "T_cell": K(10), "pdc0": 320, "gamma": -0.0029}, "pdc"),
    ("email", "Hi team,\nfor the 1.2 MWdc block: cells were at 60 °C this afternoon with 910 W/m² effective irradiance, and the modules have a −0.4 %/°C power coefficient. What DC power does PVWatts predict?\nRegards, Nomvula",
     "energy_pvwatts_dc", {"G_eff": 910, "T_cell": K(60), "pdc0": 1.2e6, "gamma": -0.004}, "pdc"),

    # ---- PVWatts inverter
    ("textbook", "An inverter modelled with the PVWatts equation has a DC input rating of 10 kW and a nominal efficiency of 96 %. It receives 3 kW of DC power. Find its AC output.",
     "energy_pvwatts_inverter", {"pdc": 3000, "pdc0": 10000, "eta_nom": 0.96}, "pac"),
    ("phone", "pvwatts inverter efficiency at pdc 500W, pdc0 5kW?",
     "energy_pvwatts_inverter", {"pdc": 500, "pdc0": 5000}, "efficiency"),
    ("given_find", "Given: DC input 52 kW; inverter DC rating 50 kW; η_nom = 0.975; η_ref = 0.9637 (PVWatts inverter).\nFind: AC output power, with clipping.",
     "energy_pvwatts_inverter", {"pdc": 52000, "pdc0": 50000, "eta_nom": 0.975, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Farid,\nthe central inverter has a 2.5 MW DC input rating and a nominal efficiency of 98 %. It's currently seeing 1.8 MW DC. What AC power does the PVWatts curve give at that point?\nThanks, Lina",
     "energy_pvwatts_inverter", {"pdc": 1.8e6, "pdc0": 2.5e6, "eta_nom": 0.98}, "pac"),

    # ---- PVWatts losses
    ("textbook", "Using the PVWatts loss model with soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %, find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses soiling 5%, shading 0, everything else default -> total loss %",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0}, "total_loss_pct"),
    ("given_find", "Given: soiling 3 %; shading 1 %; snow 2 %; mismatch 2 %; wiring 1.5 %; connections 0.5 %; LID 1.5 %; nameplate 1 %; age 4 %; availability 2 %.\nFind: PVWatts performance factor, the product of (1 − loss).",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.01, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.02}, "performance_factor"),
    ("email", "Hi Jakob,\nfor the seven-year-old rooftop system keep all the PVWatts default losses except availability, which is only 1 %, and age, which I'd put at 7 %. What's the combined loss as a fraction?\nCheers, Roisin",
     "energy_pvwatts_losses", {"availability": 0.01, "age": 0.07}, "total_loss"),

    # ---- short line
    ("textbook", "A 33 kV, 50 Hz three-phase short line has a resistance of 4 Ω and a reactance of 8 Ω per phase. It delivers 8 MW at 33 kV and 0.8 power factor lagging. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33000, "P": 8e6, "pf": 0.8, "R": 4, "X": 8}, "Vs"),
    ("phone", "short line 11kV recv, 2MW pf .85 lag, R 1.2 X 1.8 ohm/ph, % VR?",
     "energy_short_line", {"Vr": 11000, "P": 2e6, "pf": 0.85, "R": 1.2, "X": 1.8, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: short line; receiving-end voltage 66 kV; load 25 MW at 0.9 pf leading; R = 5 Ω and X = 20 Ω per phase.\nFind: sending-end line voltage.",
     "energy_short_line", {"Vr": 66000, "P": 2.5e7, "pf": 0.9, "R": 5, "X": 20, "pf_type": "leading"}, "Vs"),
    ("email", "Hi Grace,\nthe 22 kV spur to the quarry is short enough to ignore charging: 3.5 Ω resistance and 5 Ω reactance per phase. The quarry takes 5 MW at unity power factor with 22 kV at their end. How much do we lose in the line (three-phase total)?\nRegards, Obi",
     "energy_short_line", {"Vr": 22000, "P": 5e6, "pf": 1.0, "R": 3.5, "X": 5}, "losses"),

    # ---- single-diode current
    ("textbook", "A PV module is described by the single-diode model with I_L = 9.0 A, I_0 = 1×10⁻¹⁰ A, R_s = 0.3 Ω, R_sh = 400 Ω and nN_sV_th = 1.9 V. Find the module current at a terminal voltage of 32 V.",
     "energy_single_diode_current", {"V": 32, "IL": 9.0, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "I"),
    ("phone", "single diode: current at V=28V? IL 8.2 I0 2e-10 Rs .35 Rsh 350 nNsVth 1.85",
     "energy_single_diode_current", {"V": 28, "IL": 8.2, "I0": 2e-10, "Rs": 0.35, "Rsh": 350, "nNsVth": 1.85}, "I"),
    ("given_find", "Given: terminal voltage 35 V; I_L = 10.5 A; I_0 = 5×10⁻¹¹ A; R_s = 0.25 Ω; R_sh = 500 Ω; nNsVth = 2.0 V (single-diode model).\nFind: output power.",
     "energy_single_diode_current", {"V": 35, "IL": 10.5, "I0": 5e-11, "Rs": 0.25, "Rsh": 500, "nNsVth": 2.0}, "P"),
    ("email", "Hi Marco,\nthe tracker's MPPT is holding one module at 30 V. Its single-diode parameters are photocurrent 7.6 A, saturation current 4e-10 A, series resistance 0.38 Ω, shunt resistance 280 Ω and nNsVth 1.72 V. What power is the module giving at that voltage?\nThanks, Hiro",
     "energy_single_diode_current", {"V": 30, "IL": 7.6, "I0": 4e-10, "Rs": 0.38, "Rsh": 280, "nNsVth": 1.72}, "P"),

    # ---- single-diode MPP
    ("textbook", "For a module with single-diode parameters I_L = 8.7 A, I_0 = 2.5×10⁻¹⁰ A, R_s = 0.28 Ω, R_sh = 380 Ω and nN_sV_th = 1.88 V, determine the maximum power.",
     "energy_single_diode_mpp", {"IL": 8.7, "I0": 2.5e-10, "Rs": 0.28, "Rsh": 380, "nNsVth": 1.88}, "Pmp"),
    ("phone", "single diode Voc? IL 9.5 I0 1e-10 Rs .3 Rsh 450 nNsVth 1.95",
     "energy_single_diode_mpp", {"IL": 9.5, "I0": 1e-10, "Rs": 0.3, "Rsh": 450, "nNsVth": 1.95}, "Voc"),
    ("given_find", "Given: I_L = 6.2 A; I_0 = 3×10⁻¹¹ A; R_s = 0.5 Ω; R_sh = 250 Ω; nNsVth = 1.6 V.\nFind: maximum power.",
     "energy_single_diode_mpp", {"IL": 6.2, "I0": 3e-11, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.6}, "Pmp"),
    ("email", "Hi Yara,\nwhat fill factor does the single-diode model give for the new module? Parameters: IL 13.9 A, I0 2e-11 A, Rs 0.15 Ω, Rsh 700 Ω, nNsVth 2.1 V.\nBest, Klaus",
     "energy_single_diode_mpp", {"IL": 13.9, "I0": 2e-11, "Rs": 0.15, "Rsh": 700, "nNsVth": 2.1}, "FF"),

    # ---- single-diode voltage
    ("textbook", "Using the single-diode equation with I_L = 9.4 A, I_0 = 1.5×10⁻¹⁰ A, R_s = 0.26 Ω, R_sh = 420 Ω and nN_sV_th = 1.92 V, find the terminal voltage at which the module delivers 8.5 A.",
     "energy_single_diode_voltage", {"I": 8.5, "IL": 9.4, "I0": 1.5e-10, "Rs": 0.26, "Rsh": 420, "nNsVth": 1.92}, "V"),
    ("phone", "single diode V at I=5A, IL 7.8 I0 4e-10 Rs .4 Rsh 300 nNsVth 1.7",
     "energy_single_diode_voltage", {"I": 5, "IL": 7.8, "I0": 4e-10, "Rs": 0.4, "Rsh": 300, "nNsVth": 1.7}, "V"),
    ("given_find", "Given: output current I = 9.8 A; I_L = 10.2 A; I_0 = 8×10⁻¹¹ A; R_s = 0.2 Ω; R_sh = 600 Ω; nNsVth = 2.05 V.\nFind: power delivered at that current.",
     "energy_single_diode_voltage", {"I": 9.8, "IL": 10.2, "I0": 8e-11, "Rs": 0.2, "Rsh": 600, "nNsVth": 2.05}, "P"),
    ("email", "Hi Lea,\nwith the string limited to 3 A, what voltage sits across each module? Single-diode fit: photocurrent 8.9 A, I0 2e-10 A, Rs 0.33 Ω, Rsh 380 Ω, nNsVth 1.88 V.\nThanks, Viktor",
     "energy_single_diode_voltage", {"I": 3, "IL": 8.9, "I0": 2e-10, "Rs": 0.33, "Rsh": 380, "nNsVth": 1.88}, "V"),

    # ---- single line-to-ground fault
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus where X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.25 pu. With a prefault voltage of 1.0 pu and a bolted fault, find the magnitude of the fault current.",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.25}, "Ia"),
    ("phone", "SLG fault X1 .1 X2 .1 X0 .05 pu, Rf 0.1 pu, fault current?",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.05, "Rf": 0.1}, "Ia"),
    ("given_find", "Given: single line-to-ground fault; X1 = 0.22 pu; X2 = 0.2 pu; X0 = 0.12 pu; Vf = 1.05 pu; no fault impedance.\nFind: fault current |Ia|.",
     "energy_slg_fault", {"X1": 0.22, "X2": 0.2, "X0": 0.12, "Vf": 1.05}, "Ia"),
    ("email", "Hi Eamon,\nfor the insulation coordination note: phase a to earth fault (bolted) on the resistance-free network with X1 = 0.3 pu, X2 = 0.3 pu and X0 = 0.9 pu, prefault 1 pu. How high does the voltage on phase b rise, in pu?\nThanks, Rosa",
     "energy_slg_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.9}, "Vb"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on 21 March (day 80).",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination day 172 spencer, in rad",
     "energy_solar_declination", {"n": 172, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: day of year n = 355; Spencer series.\nFind: solar declination in degrees.",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Omar,\ncould you give me the sun's declination for 1 August (day 213) with Cooper's formula, in degrees please? It goes straight into my script.\nCheers, Beth",
     "energy_solar_declination", {"n": 213, "method": "cooper"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle at latitude 35° N, longitude 106.6° W (time zone UTC−7) on day 160 of the year at 10:30 local standard time.",
     "energy_solar_position", {"latitude": 35, "longitude": -106.6, "n": 160, "clock": 10.5, "utc_offset": -7}, "elevation_deg"),
    ("phone", "sun azimuth? lat 52.5N lon 13.4E, UTC+1, doy 200, 15:45 std time",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 200, "clock": 15.75, "utc_offset": 1}, "azimuth_deg"),
    ("given_find", "Given: latitude 33.9° S; longitude 18.4° E; time zone UTC+2; day of year 355; local standard time 09:00.\nFind: solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 355, "clock": 9, "utc_offset": 2}, "zenith_deg"),
    ("email", "Hi Ana,\nfor the shading study in Chennai (13.08° N, 80.27° E, IST = UTC+5:30): on day 120 at 14:00 local time, how high is the sun above the horizon, in degrees?\nThanks, Vikram",
     "energy_solar_position", {"latitude": 13.08, "longitude": 80.27, "n": 120, "clock": 14, "utc_offset": 5.5}, "elevation_deg"),

    # ---- solar time and hour angle
    ("textbook", "Determine the hour angle at 11:00 local standard time on day 45 for a site at longitude 2.35° E in time zone UTC+1.",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 11, "longitude": 2.35, "utc_offset": 1}, "hour_angle_deg"),
    ("phone", "apparent solar time? clock 14:30, lon 74W, UTC-5, day 300",
     "energy_solar_time_hour_angle", {"n": 300, "clock": 14.5, "longitude": -74, "utc_offset": -5}, "solar_time_h"),
    ("given_find", "Given: n = 250; clock time 08:15 (standard time); longitude 151.2° E; UTC+10.\nFind: hour angle in degrees.",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 8.25, "longitude": 151.2, "utc_offset": 10}, "hour_angle_deg"),
    ("email", "Hello,\nour Beijing logger (116.4° E, UTC+8) timestamps in standard time. On day 15 at 12:00 on the clock, what is the apparent solar time in decimal hours?\nRegards, Mei Ling",
     "energy_solar_time_hour_angle", {"n": 15, "clock": 12, "longitude": 116.4, "utc_offset": 8}, "solar_time_h"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 110 cells in series carries 150 A at an average cell voltage of 0.7 V. Calculate its electrical power output.",
     "energy_stack_electrical_power", {"I": 150, "N": 110, "V_cell": 0.7}, "P"),
    ("phone", "stack voltage? 350 cells x 0.68V, 220A",
     "energy_stack_electrical_power", {"I": 220, "N": 350, "V_cell": 0.68}, "V_stack"),
    ("given_find", "Given: electrolyser stack, N = 80 cells in series; I = 500 A; V_cell = 1.95 V.\nFind: electrical power in kW.",
     "energy_stack_electrical_power", {"I": 500, "N": 80, "V_cell": 1.95}, "P_kW"),
    ("email", "Hi Bea,\nthe 24-cell demo stack is sitting at 0.75 V per cell with 40 A flowing. What's that in watts?\nCheers, Kai",
     "energy_stack_electrical_power", {"I": 40, "N": 24, "V_cell": 0.75}, "P"),

    # ---- sun angles
    ("textbook", "At latitude 40° N, with a solar declination of +15° and an hour angle of −45° (morning), calculate the solar zenith angle.",
     "energy_sun_angles", {"latitude": 40, "declination": 15, "hour_angle": -45}, "zenith_deg"),
    ("phone", "sun elevation lat 51.5 decl -20 hr angle 15",
     "energy_sun_angles", {"latitude": 51.5, "declination": -20, "hour_angle": 15}, "elevation_deg"),
    ("given_find", "Given: φ = 25° N; δ = 10°; ω = +60° (afternoon).\nFind: solar elevation angle.",
     "energy_sun_angles", {"latitude": 25, "declination": 10, "hour_angle": 60}, "elevation_deg"),
    ("email", "Hi Sven,\nat our site at 60° N on the June solstice (declination 23.45°), what's the sun's elevation at solar noon (hour angle zero)?\nBest, Astrid",
     "energy_sun_angles", {"latitude": 60, "declination": 23.45, "hour_angle": 0}, "elevation_deg"),

    # ---- sunrise and sunset
    ("textbook", "Estimate the length of the day at latitude 48.1° N, longitude 11.6° E (time zone UTC+1) on day 172.",
     "energy_sunrise_sunset", {"latitude": 48.1, "longitude": 11.6, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("phone", "sunrise clock time, lat 40.4 lon -3.7, UTC+1, doy 355?",
     "energy_sunrise_sunset", {"latitude": 40.4, "longitude": -3.7, "n": 355, "utc_offset": 1}, "sunrise_h"),
    ("given_find", "Given: latitude 37.8° S; longitude 145.0° E; UTC+10; day 30.\nFind: day length in hours.",
     "energy_sunrise_sunset", {"latitude": -37.8, "longitude": 145.0, "n": 30, "utc_offset": 10}, "day_length_h"),
    ("email", "Hi Luc,\nfor the Montreal site (45.5° N, 73.6° W, standard time UTC−5) on day 80, at what clock time is solar noon?\nMerci, Chantal",
     "energy_sunrise_sunset", {"latitude": 45.5, "longitude": -73.6, "n": 80, "utc_offset": -5}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "A generator with reactance 0.2 pu feeds bus 1, which is connected to bus 2 through a line of reactance 0.15 pu; a second source of reactance 0.25 pu is connected at bus 2. Find the per-unit current for a bolted three-phase fault at bus 2 with a prefault voltage of 1.0 pu.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.15, 0-2 0.25", "fault_bus": 2}, "If"),
    ("phone", "3ph fault @ bus 3, network 0-1 .1, 1-2 .2, 2-3 .25, 0-3 .4 pu; base 100MVA 33kV, fault current in amps?",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 2-3 0.25, 0-3 0.4", "fault_bus": 3, "S_base": 1e8, "V_base": 33000}, "If_A"),
    ("given_find", "Given: branch reactances 0–1 0.15, 0–2 0.2, 1–2 0.1, 2–3 0.12 (pu, node 0 = reference); three-phase fault at bus 1 through Xf = 0.05 pu; Vf = 1.0 pu.\nFind: fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-2 0.2, 1-2 0.1, 2-3 0.12", "fault_bus": 1, "Xf": 0.05}, "If"),
    ("email", "Hi Gustav,\nfor the voltage-dip study: source 0.25 pu to bus 1, line 1-2 0.1 pu, line 2-3 0.1 pu, and a second infeed of 0.3 pu at bus 3. With a solid three-phase fault at bus 2 and 1 pu prefault, what voltage remains at bus 1?\nThanks, Noura",
     "energy_symmetrical_fault", {"network": "0-1 0.25, 1-2 0.1, 2-3 0.1, 0-3 0.3", "fault_bus": 2}, "V", 0),

    # ---- synchronous generator
    ("textbook", "An 11 kV, star-connected, cylindrical-rotor synchronous generator has a synchronous reactance of 1.2 Ω per phase and negligible armature resistance. It delivers 500 A at 0.8 power factor lagging at rated terminal voltage. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11000, "IL": 500, "pf": 0.8, "Xs": 1.2}, "E_line"),
    ("phone", "sync gen 400V Y, 50A, pf .9 lag, Xs 2.5 ohm Ra .2, power angle deg?",
     "energy_synchronous_generator", {"VL": 400, "IL": 50, "pf": 0.9, "Xs": 2.5, "Ra": 0.2, "pf_type": "lagging"}, "delta_deg"),
    ("given_find", "Given: star-connected cylindrical-rotor generator; V_L = 13.8 kV; I_L = 1000 A; pf = 0.85 leading; X_s = 2 Ω; R_a = 0.05 Ω.\nFind: excitation EMF, line-to-line value.",
     "energy_synchronous_generator", {"VL": 13800, "IL": 1000, "pf": 0.85, "Xs": 2, "Ra": 0.05, "pf_type": "leading"}, "E_line"),
    ("email", "Hi Hamid,\nthe 6.6 kV standby set (star, round rotor, Xs 8 Ω per phase, Ra negligible) is carrying 300 A at unity power factor. What's the excitation EMF per phase?\nThanks, Julia",
     "energy_synchronous_generator", {"VL": 6600, "IL": 300, "pf": 1.0, "Xs": 8}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Find the synchronous speed of a 6-pole induction motor supplied at 50 Hz.",
     "energy_synchronous_speed", {"f": 50, "poles": 6}, "n_sync_rpm"),
    ("phone", "4 pole 60Hz motor running 1740 rpm, slip?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1740 * RPM}, "slip"),
    ("given_find", "Given: f = 50 Hz; 8 poles; slip 3.5 %.\nFind: rotor speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "s": 0.035}, "n_rotor_rpm"),
    ("email", "Hi Pablo,\nthe 10-pole mill motor on the 50 Hz supply is turning at 588 rpm. What frequency are the rotor currents at?\nCheers, Sunniva",
     "energy_synchronous_speed", {"f": 50, "poles": 10, "n_r": 588 * RPM}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 60 A from a 415 V three-phase supply at 0.85 power factor lagging. Calculate the total real power.",
     "energy_three_phase_power", {"VL": 415, "IL": 60, "pf": 0.85, "connection": "star"}, "P"),
    ("phone", "3ph delta load 690V 120A pf .78 lag, kvar?",
     "energy_three_phase_power", {"VL": 690, "IL": 120, "pf": 0.78, "connection": "delta", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: V_L = 11 kV; I_L = 200 A; pf = 0.92 leading; star-connected load.\nFind: real (active) power.",
     "energy_three_phase_power", {"VL": 11000, "IL": 200, "pf": 0.92, "connection": "star", "pf_type": "leading"}, "P"),
    ("email", "Hi Ronan,\nthe delta-connected heater bank on the 400 V board draws 30 A per line at unity power factor. What current flows in each heater element (phase current)?\nThanks, Agnes",
     "energy_three_phase_power", {"VL": 400, "IL": 30, "pf": 1.0, "connection": "delta"}, "I_phase"),

    # ---- transformer loading
    ("textbook", "A 1000 kVA, 11/0.415 kV distribution transformer has uk = 5 %, ukr = 1.1 %, a no-load loss of 1.7 kW and a no-load current of 0.5 %. With rated voltage applied on the HV side it supplies 750 kW and 300 kvar on the LV side. Find the LV voltage under load.",
     "energy_transformer_loading", {"sn": 1e6, "V_hv": 11000, "V_lv": 415, "vk": 0.05, "vkr": 0.011, "P0": 1700, "i0": 0.005, "P": 7.5e5, "Q": 3e5}, "V_lv_actual"),
    ("phone", "tx 630kVA 20/0.4kV uk 6% ukr 1.2% P0 1.5kW i0 0.3%, load 500kW 200kvar, efficiency?",
     "energy_transformer_loading", {"sn": 6.3e5, "V_hv": 20000, "V_lv": 400, "vk": 0.06, "vkr": 0.012, "P0": 1500, "i0": 0.003, "P": 5e5, "Q": 2e5}, "efficiency_pct"),
    ("given_find", "Given: S_n = 2.5 MVA; 33 kV / 690 V; vk = 7 %; vkr = 0.8 %; P0 = 3.2 kW; i0 = 0.4 %; load on LV side 2.0 MW and 0.9 Mvar.\nFind: LV terminal voltage under load.",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33000, "V_lv": 690, "vk": 0.07, "vkr": 0.008, "P0": 3200, "i0": 0.004, "P": 2e6, "Q": 9e5}, "V_lv_actual"),
    ("email", "Hi Wojtek,\nthe 400 kVA, 10/0.4 kV unit at the school (uk 4 %, ur 1.4 %, no-load loss 0.9 kW, no-load current 1 %) carries 300 kW and 100 kvar at the moment. What are its total real losses?\nCheers, Ingrid",
     "energy_transformer_loading", {"sn": 4e5, "V_hv": 10000, "V_lv": 400, "vk": 0.04, "vkr": 0.014, "P0": 900, "i0": 0.01, "P": 3e5, "Q": 1e5}, "P_loss"),

    # ---- transformer maximum efficiency
    ("textbook", "A 250 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 3.5 kW and supplies a load at 0.8 power factor. At what fraction of full load does maximum efficiency occur?",
     "energy_transformer_max_efficiency", {"S": 2.5e5, "P_core": 1200, "P_cu_fl": 3500, "pf": 0.8}, "load_fraction"),
    ("phone", "max eff of 100kVA tx? Pcore 400W, Pcu FL 1.6kW, pf 0.9",
     "energy_transformer_max_efficiency", {"S": 1e5, "P_core": 400, "P_cu_fl": 1600, "pf": 0.9}, "efficiency_max_pct"),
    ("given_find", "Given: S = 1.5 MVA; P_core = 2.8 kW; P_cu,fl = 14 kW; pf = 1.\nFind: per-unit load at which efficiency peaks.",
     "energy_transformer_max_efficiency", {"S": 1.5e6, "P_core": 2800, "P_cu_fl": 14000, "pf": 1.0}, "load_fraction"),
    ("email", "Hi Dana,\nat what load (in kVA) does our 500 kVA transformer reach its best efficiency? Core loss is 1.5 kW, full-load copper loss 6 kW, and the load runs at 0.85 pf.\nThanks, Yusuf",
     "energy_transformer_max_efficiency", {"S": 5e5, "P_core": 1500, "P_cu_fl": 6000, "pf": 0.85}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V transformer has R_eq = 1.2 Ω and X_eq = 3.5 Ω referred to the primary, with R_c = 60 kΩ and X_m = 12 kΩ. At full load and 0.8 power factor lagging, find the voltage regulation.",
     "energy_transformer_performance", {"S": 5e4, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 3.5, "Rc": 60000, "Xm": 12000, "load": 1.0, "pf": 0.8}, "regulation_pct"),
    ("phone", "tx 100kVA 11000/415V, Req 10 Xeq 30 ohm HV side, Rc 250k Xm 60k, 75% load pf .9 lag, efficiency?",
     "energy_transformer_performance", {"S": 1e5, "V1": 11000, "V2": 415, "Req": 10, "Xeq": 30, "Rc": 250000, "Xm": 60000, "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: 20 kVA, 8000/240 V; Req = 32 Ω and Xeq = 45 Ω referred to the primary; Rc = 159 kΩ; Xm = 38.4 kΩ; full load at 0.85 pf leading.\nFind: voltage regulation in percent.",
     "energy_transformer_performance", {"S": 2e4, "V1": 8000, "V2": 240, "Req": 32, "Xeq": 45, "Rc": 159000, "Xm": 38400, "load": 1.0, "pf": 0.85, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Kwame,\nthe 25 kVA, 6600/230 V pole transformer has Req 14 Ω and Xeq 40 Ω referred to the HV side, Rc 150 kΩ, Xm 30 kΩ. At half load with 0.95 pf lagging, what is the copper loss?\nRegards, Hilde",
     "energy_transformer_performance", {"S": 2.5e4, "V1": 6600, "V2": 230, "Req": 14, "Xeq": 40, "Rc": 150000, "Xm": 30000, "load": 0.5, "pf": 0.95}, "P_cu"),

    # ---- transformer tests
    ("textbook", "A single-phase transformer gives the following test results. Open-circuit test (LV side): 230 V, 2.1 A, 95 W. Short-circuit test (HV side): 120 V, 20 A, 300 W. Determine the equivalent leakage reactance referred to the short-circuit side.",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 2.1, "Poc": 95, "Vsc": 120, "Isc": 20, "Psc": 300}, "Xeq"),
    ("phone", "OC test 400V 1.5A 80W, SC test 25V 12A 150W, Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 1.5, "Poc": 80, "Vsc": 25, "Isc": 12, "Psc": 150}, "Rc"),
    ("given_find", "Given: open-circuit test 2400 V, 0.5 A, 400 W; short-circuit test 60 V, 8 A, 260 W.\nFind: equivalent leakage reactance Xeq (short-circuit side).",
     "energy_transformer_tests", {"Voc": 2400, "Ioc": 0.5, "Poc": 400, "Vsc": 60, "Isc": 8, "Psc": 260}, "Xeq"),
    ("email", "Hi Aleks,\nthe lab results for the 10 kVA unit: no-load test 240 V, 0.9 A, 70 W; short-circuit test 48 V, 20.8 A, 250 W. What power factor did the short-circuit test run at?\nCheers, Mina",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 0.9, "Poc": 70, "Vsc": 48, "Isc": 20.8, "Psc": 250}, "pf_sc"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV line with R = 5 Ω and X = 12 Ω per phase supplies a constant-power load of 10 MW and 4 Mvar. With the sending end held at 33 kV, find the receiving-end voltage.",
     "energy_two_bus_load_flow", {"Vs": 33000, "R": 5, "X": 12, "P": 1e7, "Q": 4e6}, "Vr"),
    ("phone", "11kV feeder R 2 X 3 ohm, load 3MW 1.2Mvar const power, % volt drop?",
     "energy_two_bus_load_flow", {"Vs": 11000, "R": 2, "X": 3, "P": 3e6, "Q": 1.2e6}, "voltage_drop_pct"),
    ("given_find", "Given: sending-end voltage 132 kV; R = 8 Ω; X = 40 Ω per phase; constant-power load P = 80 MW, Q = 30 Mvar.\nFind: receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 132000, "R": 8, "X": 40, "P": 8e7, "Q": 3e7}, "Vr"),
    ("email", "Hi Sipho,\nthe 22 kV line to the data centre (1.5 Ω and 4 Ω per phase) feeds 6 MW, and with their capacitor banks they export 2 Mvar back (capacitive load). Source end sits at 22 kV. What's the real power loss on the line?\nThanks, Greta",
     "energy_two_bus_load_flow", {"Vs": 22000, "R": 1.5, "X": 4, "P": 6e6, "Q": -2e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A turbine with the power curve 3 m/s 0 kW, 6 m/s 300 kW, 9 m/s 1100 kW, 12 m/s 1900 kW, 14 m/s 2050 kW, 25 m/s 2050 kW is installed at a site where the wind follows a Weibull distribution with k = 2.1 and c = 7.8 m/s. Estimate the annual energy production.",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 14, 25], "powers": [0, 300, 1100, 1900, 2050, 2050], "k": 2.1, "c": 7.8}, "AEP_MWh"),
    ("phone", "weibull k 1.8 c 6.5 m/s, curve 4/0 6/120 8/400 10/750 12/900 20/900 kW, capacity factor?",
     "energy_weibull_aep", {"speeds": [4, 6, 8, 10, 12, 20], "powers": [0, 120, 400, 750, 900, 900], "k": 1.8, "c": 6.5}, "capacity_factor"),
    ("given_find", "Given: Weibull shape 2.3, scale 9 m/s; power curve (m/s : kW) 3 : 0, 5 : 90, 7 : 350, 9 : 800, 11 : 1350, 13 : 1500, 25 : 1500.\nFind: annual energy production in MWh.",
     "energy_weibull_aep", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 90, 350, 800, 1350, 1500, 1500], "k": 2.3, "c": 9}, "AEP_MWh"),
    ("email", "Hi Arjun,\nfor January's forecast (a 720-hour month) the fitted Weibull is k = 2.5, c = 10 m/s. The turbine curve: 3 m/s 0, 5 m/s 200 kW, 8 m/s 900 kW, 11 m/s 2200 kW, 13 m/s 3000 kW, 25 m/s 3000 kW. How many MWh should we expect over the month?\nThanks, Freya",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 13, 25], "powers": [0, 200, 900, 2200, 3000, 3000], "k": 2.5, "c": 10, "hours": 720}, "AEP_MWh"),

    # ---- Weibull wind statistics
    ("textbook", "Wind speeds at a site follow a Weibull distribution with shape factor 2 and scale factor 7.5 m/s. Taking the air density as 1.225 kg/m³, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 7.5, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 2.4 c 9.2 rho 1.2, mean wind speed?",
     "energy_weibull_wind", {"k": 2.4, "c": 9.2, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: Weibull k = 1.7; c = 6 m/s; ρ = 1.18 kg/m³.\nFind: mean wind power density.",
     "energy_weibull_wind", {"k": 1.7, "c": 6, "rho": 1.18}, "power_density"),
    ("email", "Hi Mateus,\nthe coastal mast data fits a Weibull with k = 2.8 and c = 8.5 m/s (air density about 1.22 kg/m³). What's the most probable wind speed?\nBest, Kirsten",
     "energy_weibull_wind", {"k": 2.8, "c": 8.5, "rho": 1.22}, "v_most_probable"),

    # ---- wind power
    ("textbook", "Calculate the power contained in the wind passing through the swept area of an 82 m diameter rotor when the wind speed is 10.5 m/s and the air density is 1.21 kg/m³.",
     "energy_wind_power", {"rho": 1.21, "D": 82, "v": 10.5}, "P_wind"),
    ("phone", "betz max power D 120m v 8 rho 1.225",
     "energy_wind_power", {"rho": 1.225, "D": 120, "v": 8}, "P_betz"),
    ("given_find", "Given: rotor diameter 40 m; wind speed 12 m/s; air density 1.16 kg/m³; power coefficient Cp = 0.42.\nFind: turbine power.",
     "energy_wind_power", {"rho": 1.16, "D": 40, "v": 12, "cp": 0.42}, "P"),
    ("email", "Hi Lisa,\nfor the resource summary: at 7 m/s with air density 1.2 kg/m³, what's the total power in the wind through the 100 m rotor?\nCheers, Bram",
     "energy_wind_power", {"rho": 1.2, "D": 100, "v": 7}, "P_wind"),

    # ---- wind shear, log law
    ("textbook", "The wind speed measured at 10 m over farmland with a roughness length of 0.03 m is 5.5 m/s. Using the logarithmic wind profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 10, "h2": 80, "z0": 0.03}, "v2"),
    ("phone", "log law v @120m, 6.2 m/s at 40m, z0 0.1m",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 40, "h2": 120, "z0": 0.1}, "v2"),
    ("given_find", "Given: v1 = 4.8 m/s at h1 = 20 m; target height h2 = 100 m; roughness length z0 = 0.5 m; surrounding forest height 15 m (displacement 0.7 of it).\nFind: wind speed at h2 by the log law.",
     "energy_wind_shear_log", {"v1": 4.8, "h1": 20, "h2": 100, "z0": 0.5, "d": 15}, "v2"),
    ("email", "Hi Ewan,\noffshore, the buoy anemometer at 4 m reads 7 m/s. With a sea-surface roughness length of 0.0002 m and the log profile, what would we see at a 150 m hub?\nThanks, Ragnhild",
     "energy_wind_shear_log", {"v1": 7, "h1": 4, "h2": 150, "z0": 0.0002}, "v2"),

    # ---- wind shear, power law
    ("textbook", "Using the power law with a shear exponent of 0.14, extrapolate a wind speed of 6 m/s measured at 10 m to a hub height of 100 m.",
     "energy_wind_shear_power_law", {"v1": 6, "h1": 10, "h2": 100, "alpha": 0.14}, "v2"),
    ("phone", "power law shear 7.1 m/s @50m -> 140m, alpha .2",
     "energy_wind_shear_power_law", {"v1": 7.1, "h1": 50, "h2": 140, "alpha": 0.2}, "v2"),
    ("given_find", "Given: v1 = 5 m/s at h1 = 30 m; h2 = 90 m; power-law exponent 1/7.\nFind: wind speed at h2.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 30, "h2": 90, "alpha": 1 / 7}, "v2"),
    ("email", "Hi Carmen,\nthe small-wind site has a 18 m mast averaging 4.5 m/s. With a shear exponent of 0.25 (lots of trees), what speed should we expect at the top of a 60 m tower?\nCheers, Aarav",
     "energy_wind_shear_power_law", {"v1": 4.5, "h1": 18, "h2": 60, "alpha": 0.25}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "Find the developed torque and shaft output of a four-pole cage motor fed in star from a 400 V, 50 Hz supply, with per-phase values R1 = 0.3 Ω, X1 = 0.9 Ω, R2' = 0.28 Ω, X2' = 0.9 Ω and Xm = 28 Ω.",
     "missing: the operating slip (or speed) is not given"),
    ("textbook", "Using the Perez sky model, find the plane-of-array irradiance on a 30° tilted, south-facing array on day 150 when DNI = 700 W/m², GHI = 650 W/m², DHI = 120 W/m² and the ground albedo is 0.2.",
     "missing: the solar zenith and azimuth angles are not given"),
    ("textbook", "Determine the basic lightning impulse insulation level required for the equipment of a 145 kV outdoor substation.",
     "not in model: insulation coordination is not a capability"),
    ("textbook", "An electrolyser plant costs $1200 per kW installed, runs 6000 h a year on electricity at $45/MWh and lasts 20 years at an 8 % discount rate. Calculate the levelised cost of hydrogen.",
     "not in model: no levelised-cost-of-hydrogen capability"),
    ("textbook", "A generator delivers a mechanical power of 2.5 pu to an infinite bus; the maximum transfer is 2.0 pu before the fault, 0.4 pu during it and 1.8 pu after clearing. Find the critical clearing angle.",
     "impossible: Pm exceeds the pre- and post-fault transfer limits"),
    ("textbook", "A water electrolyser stack of 100 cells operates at 0.9 V per cell and 1000 A. Determine the hydrogen production rate and the specific energy consumption.",
     "impossible: a water-electrolysis cell cannot run below 1.23 V"),
    ("textbook", "Using the Bird clear-sky model, compute the global horizontal irradiance when the solar zenith angle is 30°.",
     "method not offered: Bird is not one of the clear-sky models"),
    ("textbook", "Compute the solar declination on day 100 using the Michalsky (Astronomical Almanac) algorithm.",
     "method not offered: only the Cooper and Spencer declination formulas"),
    ("textbook", "Explain how to find the efficiency of a transformer and calculate it.",
     "too vague: no transformer data given"),
    ("textbook", "A 1.5 MVA transformer has a core loss of 2 kW and supplies a load at 0.9 power factor. At what fraction of full load does its efficiency peak?",
     "missing: the full-load copper loss is not given"),
    ("textbook", "Estimate the relative optical air mass for a solar zenith angle of 95° using the Kasten–Young formula.",
     "impossible: the sun is below the horizon (zenith must be below 90°)"),
    ("textbook", "A six-pulse diode rectifier draws 200 A from a 400 V supply. Calculate the total harmonic distortion of the line current.",
     "not in model: harmonic analysis is not a capability"),
    ("textbook", "Using the power law with a shear exponent of 1.4, extrapolate a 6 m/s wind speed measured at 10 m to 80 m.",
     "impossible: shear exponent outside 0 to 1"),
    ("textbook", "A 132 kV line modelled by the nominal-π circuit has R = 15 Ω and X = 50 Ω per phase and supplies 50 MW at 0.9 power factor lagging at 132 kV. Find the sending-end voltage.",
     "missing: the shunt susceptance of the line is not given"),
    ("textbook", "Using the Martin and Ruiz model with a_r = 0.16, compute the incidence angle modifier at an angle of incidence of 60°.",
     "method not offered: only the ASHRAE and physical IAM models"),

    # ---- phone
    ("phone", "ghi 600 zen 40, dni?",
     "missing: day of year not given (and no decomposition model named)"),
    ("phone", "3ph 400V 50A, kW?",
     "missing: power factor not given"),
    ("phone", "ampacity 240mm2 Al XLPE direct buried?",
     "not in model: cable ampacity is not a capability"),
    ("phone", "turbine D100m v9 rho1.225 cp .7, power?",
     "impossible: power coefficient above the Betz limit"),
    ("phone", "SOC after 2h @ 20A discharge, 100Ah batt?",
     "missing: initial state of charge not given"),
    ("phone", "sag 400m span ACSR at 25% UTS?",
     "not in model: conductor sag is not a capability"),
    ("phone", "air mass z 50 bemporad formula",
     "method not offered: Bemporad is not one of the air-mass models"),
    ("phone", "weibull k 7 c 8 rho 1.2 power density?",
     "impossible: Weibull shape factor above 5"),
    ("phone", "fault current??",
     "too vague: no network, fault type or data"),
    ("phone", "cell temp noct method G 800 Ta 25C?",
     "missing: the module NOCT is not given"),
    ("phone", "hub air density, ideal gas, p 1013hPa @2m, T -300C @2m, hub 100m",
     "impossible: temperature below absolute zero"),
    ("phone", "h2 tank 1m3 at 3000 bar 20C, kg?",
     "impossible: pressure beyond the 1500 bar range of the hydrogen model"),
    ("phone", "hay davies poa tilt 30 az 180, zen 40 sun az 170, dni 800 ghi 700 dhi 900 alb .2 n 100",
     "impossible: diffuse horizontal exceeds global horizontal"),
    ("phone", "sandia inverter model eff at pdc 4kW, Paco 5kW?",
     "method not offered: only the PVWatts inverter model"),
    ("phone", "tx OC test 230V 1A 300W, SC test 12V 20A 150W, Xm?",
     "impossible: open-circuit power exceeds V times I"),

    # ---- given_find
    ("given_find", "Given: X1 = 0.2 pu; X2 = 0.2 pu; Vf = 1.0 pu; bolted fault.\nFind: single line-to-ground fault current.",
     "missing: zero-sequence reactance X0 not given"),
    ("given_find", "Given: latitude 45° N; day of year 100.\nFind: sunrise time on the local clock.",
     "missing: longitude and time zone not given"),
    ("given_find", "Given: induction motor 400 V, 50 Hz, 4 poles, star; R1 = 0.3 Ω; X1 = 0.8 Ω; R2' = 0.25 Ω; X2' = 0.8 Ω; Xm = 25 Ω; slip = 1.3.\nFind: output power.",
     "impossible: slip above 1 (braking region not covered)"),
    ("given_find", "Given: 48 V, 10 kWh pack from 3.2 V, 100 Ah cells at $85 per cell.\nFind: payback period against diesel generation.",
     "not in model: no economic payback capability"),
    ("given_find", "Given: tilt 30°; surface azimuth 180°; zenith 35°; sun azimuth 170°; DNI 800 W/m²; GHI 790 W/m²; DHI 135 W/m²; albedo 0.2.\nFind: plane-of-array irradiance with the Muneer model.",
     "method not offered: Muneer is not one of the transposition models"),
    ("given_find", "Given: power curve (m/s : kW) 3 : 0, 6 : 300, 9 : 1100, 12 : 2000, 25 : 2000; Weibull shape k = 2.\nFind: annual energy production.",
     "missing: Weibull scale factor c not given"),
    ("given_find", "Given: unit 1: 400 + 6P + 0.005P² $/h, 100–300 MW; unit 2: 300 + 7P + 0.006P² $/h, 100–250 MW; demand 900 MW.\nFind: economic dispatch and total cost.",
     "impossible: demand exceeds the sum of the unit maxima"),
    ("given_find", "Given: site latitude 40° N; fixed south-facing array.\nFind: the tilt angle that maximises annual yield.",
     "not in model: no optimal-tilt capability"),
    ("given_find", "Given: V_L = 415 V; I_L = 80 A; pf = 1.3; star-connected load.\nFind: real power.",
     "impossible: power factor greater than 1"),
    ("given_find", "Given: day of year 200.\nFind: equation of time by the Woolf (1968) formula.",
     "method not offered: only the Spencer and PVCDROM formulas"),
    ("given_find", "Given: a 10 km line.\nFind: the losses.",
     "too vague: no load, impedance or voltage given"),
    ("given_find", "Given: actuator disc, D = 80 m; v = 10 m/s; ρ = 1.225 kg/m³; axial induction factor a = 0.6.\nFind: power coefficient.",
     "impossible: induction factor must be below 0.5 for momentum theory"),
    ("given_find", "Given: hydrogen gas at 1 bar and 300 K.\nFind: the energy needed to liquefy it at 20 K.",
     "not in model: hydrogen liquefaction is not a capability"),
    ("given_find", "Given: OCV = 3.7 V; R0 = 10 mΩ; discharge 20 A; t = 30 s; one-RC battery model.\nFind: terminal voltage.",
     "missing: polarization resistance R1 and capacitance C1 not given"),
    ("given_find", "Given: V_L = 11 kV; pf = 0.9 lagging; star-connected balanced load.\nFind: real power drawn.",
     "missing: line current not given"),

    # ---- email
    ("email", "Hi Mark,\ncan you estimate the DC output of the new 320 kWp array? We had 850 W/m² in plane today with 28 °C ambient, and the modules have a NOCT of 45 °C.\nThanks, Sara",
     "missing: power temperature coefficient not given"),
    ("email", "Hi Tomas,\nthe site battery is cycling daily to 80 % depth of discharge at 25 °C. How many years of service life should we expect before it hits 70 % capacity?\nCheers, Ines",
     "not in model: battery ageing / cycle life is not a capability"),
    ("email", "Hello,\nfor the safety labels we need the arc-flash incident energy at the 480 V switchboard, 65 kA bolted fault, 0.2 s clearing, 455 mm working distance. Can you work it out?\nRegards, Dmitri",
     "not in model: arc-flash calculation is not a capability"),
    ("email", "Hi Lena,\nthe battery log starts at 130 % state of charge, capacity 200 Ah, then 20 A discharge for 3 one-hour steps. What's the final SOC?\nThanks, Piet",
     "impossible: initial state of charge above 100 %"),
    ("email", "Hi Ahmed,\nthe vendor says their 100-cell electrolyser at 1.9 V and 1200 A has a Faradaic efficiency of 115 %. What hydrogen output does that give per hour?\nBest, Clara",
     "impossible: Faradaic efficiency above 100 %"),
    ("email", "Hi Sean,\ncould you compute clear-sky GHI with the simplified Solis model for zenith 35°, aerosol optical depth 0.1 and 1.5 cm precipitable water?\nThanks, Marta",
     "method not offered: Solis is not one of the clear-sky models"),
    ("email", "Hi Paulo,\nplease split GHI = 520 W/m² at zenith 45° on day 120 into diffuse and beam using the Boland–Ridley–Lauret (BRL) logistic model.\nCheers, Anja",
     "method not offered: only Erbs and DISC decomposition"),
    ("email", "Hi,\ncan you run the numbers on the solar thing we talked about on Friday and send me what you get?\nThanks, Tim",
     "too vague: no capability or data identified"),
    ("email", "Hi Mo,\nthe landowner wants to know how much power we could get from the hill. Any idea?\nCheers, Fiona",
     "too vague: no turbine, wind or site data"),
    ("email", "Hi Adaeze,\nthe 40 km, 132 kV line feeds 60 MW at 0.9 pf lagging. What sending-end voltage would we need?\nRegards, Karl",
     "missing: line impedance (R, X) not given"),
    ("email", "Hi Jonas,\nwhat's the synchronous speed of the new conveyor motor on our 60 Hz supply?\nThanks, Vera",
     "missing: number of poles not given"),
    ("email", "Hi Rik,\nthe spare transformer's nameplate says 630 kVA, 20/0.4 kV, uk 6 % with a resistive part ur of 8 %. It would carry 400 kW and 150 kvar; what LV voltage should we expect?\nCheers, Tessa",
     "impossible: resistive part larger than the short-circuit voltage"),
    ("email", "Hi Erik,\nfor the equal-area check: Pm = 1.0 pu, Pmax 2.0 pu before the fault, 1.4 pu during the fault and 1.8 pu after. What's the critical clearing angle?\nBest, Nadia",
     "impossible: the fault transfer limit exceeds Pm, so no critical clearing angle exists"),
    ("email", "Hi Sophie,\nwith the feed-in tariff at 8 p/kWh and the 4 kW rooftop system costing £6000, what would the payback period be?\nThanks, Liam",
     "not in model: no financial payback capability"),
    ("email", "Hi Bo,\ncould you compute the declination for day 250 using the Bourges (1985) formula? That's what the old code used.\nCheers, Hana",
     "method not offered: only the Cooper and Spencer declination formulas"),
]
