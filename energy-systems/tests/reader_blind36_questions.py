"""Blind reader question set 36: energy-systems capabilities.

Written from the capability records in model.json only (names, inputs with
meanings and kinds, outputs), without reading how the program reads words.
Registers: textbook, phone, given_find, email.
Inputs are stored in each input's own unit (SI: W, Pa, K, m, C, J, s, S, VA,
var, rad/s; angles in degrees; fractions for 'fraction or %' inputs; pu
numbers as pu; MW/kW where the meaning says MW/kW).
"""
import math

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "Using one-dimensional momentum theory, a rotor of 90 m diameter operates in a free stream of 9 m/s with an axial induction factor of 0.3. Taking the air density as 1.22 kg/m^3, determine the axial thrust force on the rotor.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.22, "D": 90, "v": 9}, "T"),
    ("phone", "actuator disc a=.25 D 60m U 11m/s rho1.225 -> Cp?",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.225, "D": 60, "v": 11}, "Cp"),
    ("given_find", "Given: ideal actuator disc, induction factor a = 0.2, undisturbed wind 8 m/s, rotor diameter 120 m, air density 1.18 kg/m^3. Find: the velocity far downstream in the wake.",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.18, "D": 120, "v": 8}, "v_wake"),
    ("email", "Hi Priya, for the momentum-theory sanity check in the design note: 150 m rotor, free stream 10.5 m/s, air density 1.21 kg/m3, and assume the optimum induction a = 1/3. What power does the disc actually take out of the flow? Thanks, Tom",
     "energy_actuator_disc", {"a": 1/3, "rho": 1.21, "D": 150, "v": 10.5}, "P"),

    # ---- air mass
    ("textbook", "Calculate the relative optical air mass for a solar zenith angle of 65 degrees using the Kasten and Young (1989) formula.",
     "energy_air_mass", {"zenith": 65, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "sun is 30deg above horizon, site pressure 850 hPa - absolute air mass??",
     "energy_air_mass", {"zenith": 60, "pressure": 85000}, "AM_absolute"),
    ("given_find", "Given: zenith angle 72.5 deg; air-mass model: the simple secant formula 1/cos z. Find: relative air mass AM.",
     "energy_air_mass", {"zenith": 72.5, "model": "simple"}, "AM_relative"),
    ("email", "Hey Lars,\nfor the spectral run I'd like the absolute air mass from the Gueymard 2003 model. Sun at a zenith of 80 degrees, and the station sits at about 1500 m where the pressure averages 84.5 kPa.\nCheers, Ines",
     "energy_air_mass", {"zenith": 80, "model": "gueymard2003", "pressure": 84500}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector is tilted 35 degrees from the horizontal and faces due south. When the sun is at a zenith angle of 50 degrees and an azimuth of 200 degrees (clockwise from north), what is the angle of incidence of beam radiation on the collector?",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 200}, "aoi_deg"),
    ("phone", "roof 20° tilt facing SW (225), sun zen 40 az 250 -> cos of incidence angle?",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 225, "zenith": 40, "azimuth": 250}, "cos_aoi"),
    ("given_find", "Given: surface tilt 10°, surface azimuth 90° (east-facing), solar zenith 60°, solar azimuth 110°. Find: incidence angle θ on the surface.",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 90, "zenith": 60, "azimuth": 110}, "aoi_deg"),
    ("email", "Hi Ben, the glazing supplier wants to know what angle the direct sun hits the west facade at in the late-afternoon design case. The facade is vertical and faces due west (azimuth 270); the sun is 25 degrees above the horizon at azimuth 255. Could you work it out? Regards, Mia",
     "energy_angle_of_incidence", {"tilt": 90, "surface_azimuth": 270, "zenith": 65, "azimuth": 255}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 400 V nominal, 75 kWh electric-vehicle battery pack is to be assembled from cylindrical cells rated 3.6 V and 5 Ah. How many cells are needed in total?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 75 * 3.6e6, "V_cell": 3.6, "Q_cell": 5 * 3600}, "N_cells"),
    ("phone", "48V 10kWh pack w/ 3.2V 100Ah LFP cells, how many strings in parallel?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * 3.6e6, "V_cell": 3.2, "Q_cell": 100 * 3600}, "N_parallel"),
    ("given_find", "Given: required pack voltage 96 V; required energy 20 kWh; cell 3.7 V nominal, 50 Ah. Find: number of cells in series.",
     "energy_battery_pack_sizing", {"V_target": 96, "E_target": 20 * 3.6e6, "V_cell": 3.7, "Q_cell": 50 * 3600}, "N_series"),
    ("email", "Hi Jo, for the home-storage quote we need at least 13.5 kWh at 51.2 V nominal, built from 3.2 V 280 Ah prismatic cells. Once the cell count is rounded up, what pack energy (kWh) do we actually end up with? Thanks, Raj",
     "energy_battery_pack_sizing", {"V_target": 51.2, "E_target": 13.5 * 3.6e6, "V_cell": 3.2, "Q_cell": 280 * 3600}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is represented by a one-RC equivalent circuit with open-circuit voltage 3.65 V, ohmic resistance 25 mΩ, polarization resistance 18 mΩ and polarization capacitance 1500 F. A constant 20 A discharge begins at t = 0 with the RC branch relaxed. Find the terminal voltage 30 s later.",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.025, "R1": 0.018, "C1": 1500, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1RC cell model OCV 3.7 R0 15mohm R1 10mohm C1 3000F, 50A pulse 10 s -> voltage across the RC branch?",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.010, "C1": 3000, "I": 50, "t": 10}, "V_rc"),
    ("given_find", "Given: OCV = 3.3 V, R0 = 0.008 Ω, R1 = 0.005 Ω, C1 = 4 kF, I = 100 A (discharge), t = 2 min. Find: heat generated in R0 and R1.",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.008, "R1": 0.005, "C1": 4000, "I": 100, "t": 120}, "heat"),
    ("email", "Hi Mark,\nusing the Thevenin cell model we fitted last week (OCV 4.05 V, R0 12 mΩ, R1 9 mΩ, C1 2.2 kF), how many Wh does the cell deliver to the load during a 35 A pulse lasting 45 s? Starting from rest.\nBest, Elena",
     "energy_battery_rc_discharge", {"OCV": 4.05, "R0": 0.012, "R1": 0.009, "C1": 2200, "I": 35, "t": 45}, "E_Wh"),

    # ---- Faiman
    ("textbook", "Using the Faiman model with U0 = 25 W/(m^2 K) and U1 = 6.84 W s/(m^3 K), estimate the module temperature for an in-plane irradiance of 950 W/m^2, ambient temperature 30 °C and wind speed 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 950, "T_air": 30 + 273.15, "wind": 3, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman module temp? poa 700 W/m2, amb 12C, wind 5 m/s",
     "energy_cell_temperature_faiman", {"poa": 700, "T_air": 12 + 273.15, "wind": 5}, "T_cell_C"),
    ("given_find", "Given: G_POA = 1,050 W/m^2; ambient temperature 308 K; wind 1.5 m/s; U0 = 29 W/m²K; U1 = 0. Find: module temperature in kelvin.",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": 308, "wind": 1.5, "u0": 29, "u1": 0}, "T_cell"),
    ("email", "Hi Dana, on the rooftop rig we fitted Faiman coefficients u0 = 22 and u1 = 5.5. For 820 W/m2 on the module plane, 95 °F air temperature and a breeze of about 2 m/s, what module temperature in °C should we expect? Thanks, Ole",
     "energy_cell_temperature_faiman", {"poa": 820, "T_air": (95 - 32) * 5 / 9 + 273.15, "wind": 2, "u0": 22, "u1": 5.5}, "T_cell_C"),

    # ---- NOCT
    ("textbook", "A PV module has a nominal operating cell temperature of 46 °C. Estimate the cell temperature when the plane-of-array irradiance is 1000 W/m^2 and the ambient temperature is 32 °C.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 32 + 273.15, "noct": 46 + 273.15}, "T_cell_C"),
    ("phone", "noct 44C, 600W/m2, air 5degC, cell temp?",
     "energy_cell_temperature_noct", {"poa": 600, "T_air": 5 + 273.15, "noct": 44 + 273.15}, "T_cell_C"),
    ("given_find", "Given: NOCT = 318 K; irradiance on the module 900 W/m²; T_amb = 295 K. Find: cell temperature (K).",
     "energy_cell_temperature_noct", {"poa": 900, "T_air": 295, "noct": 318}, "T_cell"),
    ("email", "Hi Ana,\nthe datasheet gives NOCT 42 °C. For Seville in August I'm assuming 38 °C in the shade and 880 W/m² on the modules. Roughly how hot do the cells get?\nThanks, Pablo",
     "energy_cell_temperature_noct", {"poa": 880, "T_air": 38 + 273.15, "noct": 42 + 273.15}, "T_cell_C"),

    # ---- SAPM
    ("textbook", "Using the Sandia (SAPM) thermal model for an open-rack glass/glass module, determine the cell temperature for an irradiance of 1000 W/m^2, ambient temperature 25 °C and a wind speed at 10 m of 1 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 25 + 273.15, "wind": 1, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back-of-module temp, glass/polymer open rack, 850 W/m2, 28C, wind 4m/s",
     "energy_cell_temperature_sapm", {"poa": 850, "T_air": 28 + 273.15, "wind": 4, "mount": "open_rack_glass_polymer"}, "T_module_C"),
    ("given_find", "Given: close-roof-mount glass/glass array; POA irradiance 920 W/m^2; T_air 35 °C; wind at 10 m 2 m/s. Find: back-surface module temperature (°C), SAPM.",
     "energy_cell_temperature_sapm", {"poa": 920, "T_air": 35 + 273.15, "wind": 2, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("email", "Dear Hugo, the facade modules are glass/polymer with an insulated back. With the SAPM parameters for that construction, what would the cell temperature be in kelvin for 780 W/m² on the plane, 22 °C air and 3 m/s wind measured at 10 m? We need K for the simulation input. Kind regards, Sofie",
     "energy_cell_temperature_sapm", {"poa": 780, "T_air": 22 + 273.15, "wind": 3, "mount": "insulated_back_glass_polymer"}, "T_cell"),

    # ---- Haurwitz
    ("textbook", "Using the Haurwitz clear-sky model, compute the global horizontal irradiance when the apparent solar zenith angle is 42°.",
     "energy_clear_sky_haurwitz", {"zenith": 42}, "ghi"),
    ("phone", "haurwitz clear sky ghi w/ apparent zenith 70 deg?",
     "energy_clear_sky_haurwitz", {"zenith": 70}, "ghi"),
    ("given_find", "Given: apparent zenith angle z = 15°; cloudless sky (Haurwitz). Find: GHI.",
     "energy_clear_sky_haurwitz", {"zenith": 15}, "ghi"),
    ("email", "Hi Tariq, I need a quick clear-sky reference from the Haurwitz formula for the pyranometer check: apparent zenith of 58.3 degrees. What GHI should it read on a perfectly clear day? Thanks, Nina",
     "energy_clear_sky_haurwitz", {"zenith": 58.3}, "ghi"),

    # ---- Ineichen
    ("textbook", "Using the Ineichen clear-sky model, compute the direct normal irradiance at a site 1,200 m above sea level on day 80 of the year for an apparent solar zenith angle of 35° and a Linke turbidity of 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3.5, "altitude": 1200, "n": 80}, "dni"),
    ("phone", "ineichen clr sky GHI, zen 50, TL 4, alt 300m, day 200",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": 300, "n": 200}, "ghi"),
    ("given_find", "Given: z = 25°, TL = 2.8, site elevation 2.5 km, 21 June (day 172). Find: clear-sky diffuse horizontal irradiance.",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 2.8, "altitude": 2500, "n": 172}, "dhi"),
    ("email", "Hi Joao,\nfor the coastal site (sea level, 0 m) in July, day 190, Linke turbidity around 5 and the sun at an apparent zenith of 60°: which absolute air mass does the Ineichen model work with? I want to compare it with our own.\nObrigado, Rui",
     "energy_clear_sky_ineichen", {"zenith": 60, "linke_turbidity": 5, "altitude": 0, "n": 190}, "AM_absolute"),

    # ---- coulomb counting
    ("textbook", "A 50 Ah battery starts at 80 % state of charge. It is discharged at 10 A for one hour, then at 25 A for one hour, and is then charged at 15 A for one hour. Using coulomb counting with one-hour steps, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 50 * 3600, "currents": [10, 25, -15], "dt": 3600}, "SOC"),
    ("phone", "soc start 95%, 2.5Ah cell, currents 1,2,2,-0.5 A each step 15 min, lowest soc?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 2.5 * 3600, "currents": [1, 2, 2, -0.5], "dt": 900}, "SOC_min"),
    ("given_find", "Given: initial SOC 60 %; capacity 100 Ah; step currents [20, 20, -40, 10] A (positive = discharge); step length 30 min. Find: net charge delivered in Ah.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 100 * 3600, "currents": [20, 20, -40, 10], "dt": 1800}, "charge_out_Ah"),
    ("email", "Hi Kofi, the cabin's 200 Ah bank was at 70 % last evening. The overnight log shows discharge currents of 12 A, 8 A, 5 A and 5 A in successive 2-hour blocks. What state of charge should it be at this morning? Ignore losses. Cheers, Anna",
     "energy_coulomb_counting", {"SOC0": 0.7, "Q": 200 * 3600, "currents": [12, 8, 5, 5], "dt": 7200}, "SOC"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu of mechanical power to an infinite bus. The maximum power transfer is 2.0 pu before the fault, 0.5 pu during the fault and 1.6 pu after the fault is cleared. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "crit clearing time? Pm 1.0pu, Pmax 1.8 pre & post, 3ph fault at gen terminals (0 during), H=4 s, 60Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 1.8, "Pmax_fault": 0, "Pmax_post": 1.8, "H": 4, "f": 60}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax before fault = 2.2 pu; Pmax during fault = 0; Pmax after clearing = 1.5 pu; H = 5 MJ/MVA; f = 50 Hz. Find: critical clearing time.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 1.5, "H": 5, "f": 50}, "t_cr"),
    ("email", "Hi Sven,\nfor the stability section: mechanical input 0.7 pu, transfer limit 1.9 pu pre-fault, 0.6 pu during the fault and 1.4 pu once the line is tripped. Before I do the equal-area plot, what's the initial rotor angle delta0 in degrees?\nThanks, Greta",
     "energy_critical_clearing", {"Pm": 0.7, "Pmax_pre": 1.9, "Pmax_fault": 0.6, "Pmax_post": 1.4}, "delta0_deg"),

    # ---- DC power flow
    ("textbook", "A three-bus network has lines 1-2 (x = 0.1 pu), 1-3 (x = 0.25 pu) and 2-3 (x = 0.2 pu). Bus 1 is the slack; bus 2 injects 0.8 pu of generation and bus 3 serves a load of 1.5 pu. Using the DC power flow, find the power supplied by the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.25, 2-3 0.2", "P": [0.8, -1.5]}, "P_slack"),
    ("phone", "dc load flow 3 bus, x12=.05 x13=.1 x23=.1, loads P2=-0.6 P3=-0.9 pu, bus 1 slack. angle at bus 3 in deg?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 1-3 0.1, 2-3 0.1", "P": [-0.6, -0.9]}, "theta_deg", 2),
    ("given_find", "Given: lines 1-2 x = 0.2 pu, 2-3 x = 0.2 pu, 1-3 x = 0.4 pu; net injections P2 = 1.0 pu, P3 = -1.4 pu; bus 1 is the slack. Find: the DC power flow on line 1-3 (from 1 to 3).",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.2, 1-3 0.4", "P": [1.0, -1.4]}, "flows", 2),
    ("email", "Hi Omar,\nfor the 4-bus teaching grid (bus 1 slack): lines 1-2 0.1, 2-3 0.15, 3-4 0.1 and 4-1 0.2 pu reactance. Loads are 0.5 pu at bus 2 and 0.7 pu at bus 3, and bus 4 generates 0.4 pu. With a DC power flow, how much flows on line 2-3 (from 2 towards 3)?\nBest, Lea",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.15, 3-4 0.1, 4-1 0.2", "P": [-0.5, -0.7, 0.4]}, "flows", 1),

    # ---- De Soto parameters
    ("textbook", "A PV module has De Soto reference parameters IL,ref = 8.9 A, I0,ref = 2e-10 A, a_ref = 1.85 V, Rs = 0.35 Ω, Rsh,ref = 350 Ω and αsc = 0.0045 A/K. Find the photocurrent at an effective irradiance of 700 W/m^2 and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 700, "T_cell": 50 + 273.15, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 8.9, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "IL"),
    ("phone", "desoto I0 at 1000W/m2 & 60C cell? IL_ref 9.5A I0_ref 1.5e-10A a_ref 1.95V Rs .25 Rsh_ref 500 alpha_sc .005 A/K",
     "energy_desoto_parameters", {"G": 1000, "T_cell": 60 + 273.15, "alpha_sc": 0.005, "a_ref": 1.95, "IL_ref": 9.5, "I0_ref": 1.5e-10, "Rsh_ref": 500, "Rs": 0.25}, "I0"),
    ("given_find", "Given: G = 400 W/m^2, Tc = 25 °C, alpha_sc = 0.003 A/K, a_ref = 1.6 V, IL_ref = 6.2 A, I0_ref = 5e-11 A, Rsh_ref = 600 Ω, Rs = 0.4 Ω. Find: the shunt resistance at these operating conditions.",
     "energy_desoto_parameters", {"G": 400, "T_cell": 25 + 273.15, "alpha_sc": 0.003, "a_ref": 1.6, "IL_ref": 6.2, "I0_ref": 5e-11, "Rsh_ref": 600, "Rs": 0.4}, "Rsh"),
    ("email", "Hi Kai,\nfor the CdTe module I'm using a band gap of 1.475 eV with dEg/dT = -0.0003 1/K, and reference values IL_ref 1.8 A, I0_ref 1e-12 A, a_ref 3.2 V, Rs 3 ohm, Rsh_ref 2000 ohm, alpha_sc 0.0008 A/K. What does the modified ideality factor (nNsVth) come out at for 850 W/m2 and a 40 °C cell?\nThanks, Mona",
     "energy_desoto_parameters", {"G": 850, "T_cell": 40 + 273.15, "alpha_sc": 0.0008, "a_ref": 3.2, "IL_ref": 1.8, "I0_ref": 1e-12, "Rsh_ref": 2000, "Rs": 3, "EgRef": 1.475, "dEgdT": -0.0003}, "nNsVth"),

    # ---- DISC
    ("textbook", "Estimate the direct normal irradiance with the DISC model when the measured global horizontal irradiance is 720 W/m^2, the solar zenith angle is 32° and the day of the year is 150.",
     "energy_disc_dni", {"ghi": 720, "zenith": 32, "n": 150}, "dni"),
    ("phone", "DISC kt? ghi 450, zen 55, day 300",
     "energy_disc_dni", {"ghi": 450, "zenith": 55, "n": 300}, "kt"),
    ("given_find", "Given: GHI = 610 W/m², solar zenith angle 48°, day number 95, station pressure 90 kPa. Find: DNI from the DISC model.",
     "energy_disc_dni", {"ghi": 610, "zenith": 48, "n": 95, "pressure": 90000}, "dni"),
    ("email", "Hi Petra, quick DISC question for 3 March (day 62): GHI was 380 W/m2 with the sun at a zenith of 62°, station pressure about 1013 mbar. What air mass does DISC end up using there? Regards, Jan",
     "energy_disc_dni", {"ghi": 380, "zenith": 62, "n": 62, "pressure": 101300}, "airmass"),

    # ---- DLG fault
    ("textbook", "A double line-to-ground fault occurs at a bus whose Thevenin sequence reactances are X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.1 pu. Assuming a prefault voltage of 1.0 pu and a solid fault, find the magnitude of the phase b fault current.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.1, "Vf": 1.0}, "Ib"),
    ("phone", "LLG fault x1 .15 x2 .18 x0 .3 pu, earth current 3I0?",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.18, "X0": 0.3}, "In"),
    ("given_find", "Given: X1 = 0.25 pu, X2 = 0.3 pu, X0 = 0.5 pu, fault reactance Xf = 0.05 pu, Vf = 1.05 pu; double line-to-ground fault. Find: zero-sequence current magnitude |I0|.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.3, "X0": 0.5, "Xf": 0.05, "Vf": 1.05}, "I0"),
    ("email", "Hi Ravi,\nprotection review: 2LG fault on phases b and c at the 11 kV board, sequence reactances X1 = 0.12, X2 = 0.14, X0 = 0.08 pu, fault resistance 0.02 pu. What is the voltage on the healthy phase a (magnitude, pu)?\nThanks, Carla",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08, "Rf": 0.02}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 600 MW and 400 MW operate in parallel on a 50 Hz system with governor droops of 5 % and 4 % on their own ratings. A load increase of 150 MW occurs. Find the steady-state frequency deviation.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [600, 400], "dP": 150, "f0": 50}, "df"),
    ("phone", "3 gens 200/300/500 MW all 5% droop, 60hz, load +90MW -> new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 90, "f0": 60}, "f"),
    ("given_find", "Given: ratings 250 MW and 750 MW; droops 0.06 and 0.05 pu; f0 = 50 Hz; load step +120 MW; load damping D = 20 MW/Hz. Find: change in output of the 250 MW unit.",
     "energy_droop_sharing", {"R": [0.06, 0.05], "ratings": [250, 750], "dP": 120, "f0": 50, "D": 20}, "dP_gen", 0),
    ("email", "Hi Tomas,\nisland grid at 60 Hz: two units, 80 MW with 4 % droop and 120 MW with 5 % droop, load damping 3 MW/Hz. If we lose 25 MW of load, how much of the imbalance is taken up by load damping (MW)?\nBest, Ivana",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [80, 120], "dP": -25, "f0": 60, "D": 3}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three units have fuel-cost functions C1 = 400 + 7.0P1 + 0.0050P1^2, C2 = 300 + 7.5P2 + 0.0060P2^2 and C3 = 200 + 8.0P3 + 0.0080P3^2 ($/h, P in MW), with limits 100-500 MW, 80-400 MW and 50-300 MW. Find the minimum total cost of supplying 850 MW.",
     "energy_economic_dispatch", {"costs": [[400, 7.0, 0.005, 100, 500], [300, 7.5, 0.006, 80, 400], [200, 8.0, 0.008, 50, 300]], "demand": 850}, "cost"),
    ("phone", "ED 2 units: a=350 b=6.1 c=.0045 lim 100-400MW; a=280 b=6.4 c=.007 lim 80-300MW. demand 520MW -> lambda $/MWh?",
     "energy_economic_dispatch", {"costs": [[350, 6.1, 0.0045, 100, 400], [280, 6.4, 0.007, 80, 300]], "demand": 520}, "lambda_"),
    ("given_find", "Given: unit 1: a = 600 $/h, b = 6.8 $/MWh, c = 0.0035 $/MW²h, 150 ≤ P1 ≤ 600 MW; unit 2: a = 450 $/h, b = 7.2 $/MWh, c = 0.0050 $/MW²h, 100 ≤ P2 ≤ 400 MW; demand 700 MW. Find: optimal output of unit 2.",
     "energy_economic_dispatch", {"costs": [[600, 6.8, 0.0035, 150, 600], [450, 7.2, 0.005, 100, 400]], "demand": 700}, "P", 1),
    ("email", "Hi Fatima,\nthe three gas units on the plant (rows are a $/h, b $/MWh, c $/MW²h, Pmin MW, Pmax MW): (250, 9.0, 0.010, 20, 200), (300, 8.6, 0.012, 30, 250), (150, 9.4, 0.008, 10, 150). Tonight's demand is 420 MW. What should unit 1 be loaded to for least cost?\nThanks, George",
     "energy_economic_dispatch", {"costs": [[250, 9.0, 0.010, 20, 200], [300, 8.6, 0.012, 30, 250], [150, 9.4, 0.008, 10, 150]], "demand": 420}, "P", 0),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack of 120 cells in series operates at 1,500 A with an average cell voltage of 1.85 V. Determine the electrical energy consumed per kilogram of hydrogen produced.",
     "energy_electrolyser", {"I": 1500, "N": 120, "V_cell": 1.85}, "specific_energy_kWh_per_kg"),
    ("phone", "electrolyser 50 cells 800A 2.0V/cell faradaic 98% -> kg H2 per hour?",
     "energy_electrolyser", {"I": 800, "N": 50, "V_cell": 2.0, "faradaic": 0.98}, "H2_kg_h"),
    ("given_find", "Given: N = 200 cells; I = 2 kA; V_cell = 1.78 V; Faradaic efficiency 0.97. Find: electrolyser efficiency on the HHV basis.",
     "energy_electrolyser", {"I": 2000, "N": 200, "V_cell": 1.78, "faradaic": 0.97}, "efficiency_HHV"),
    ("email", "Hello Wim,\nthe alkaline unit in hall B runs 80 cells at 3000 A and about 2.1 V a cell. For the water-treatment sizing I need the feed-water consumption in kg/s (assume 100 % current efficiency).\nRegards, Sanne",
     "energy_electrolyser", {"I": 3000, "N": 80, "V_cell": 2.1, "faradaic": 1.0}, "H2O_kg_s"),
]
ANSWERABLE += [
    # ---- equation of time
    ("textbook", "Using Spencer's Fourier-series expression, evaluate the equation of time on day 305 of the year.",
     "energy_equation_of_time", {"n": 305, "method": "spencer"}, "eot_min"),
    ("phone", "EoT on feb 11 (day 42) in seconds?",
     "energy_equation_of_time", {"n": 42}, "eot_s"),
    ("given_find", "Given: n = 200; formula: PVCDROM. Find: equation of time E in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "pvcdrom"}, "eot_min"),
    ("email", "Hi Clara,\nfor the sundial in the school garden: on 15 May (day 135) by how many minutes does apparent solar time differ from mean solar time?\nCheers, Felix",
     "energy_equation_of_time", {"n": 135}, "eot_min"),

    # ---- Erbs
    ("textbook", "Using the Erbs correlation, estimate the diffuse horizontal irradiance when the measured global horizontal irradiance is 520 W/m^2, the solar zenith angle is 45° and the day of the year is 110.",
     "energy_erbs_decomposition", {"ghi": 520, "zenith": 45, "n": 110}, "dhi"),
    ("phone", "erbs -> dni from ghi 800, zen 25, doy 180?",
     "energy_erbs_decomposition", {"ghi": 800, "zenith": 25, "n": 180}, "dni"),
    ("given_find", "Given: GHI 300 W/m²; solar zenith 70°; day of year 20. Find: diffuse fraction DHI/GHI (Erbs).",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 70, "n": 20}, "diffuse_fraction"),
    ("email", "Hi Aiko, for the 1 December (day 335) record with GHI 410 W/m² and the sun at a zenith of 58.5°: what clearness index kt does the Erbs split use? Thanks, Leon",
     "energy_erbs_decomposition", {"ghi": 410, "zenith": 58.5, "n": 335}, "kt"),

    # ---- extraterrestrial
    ("textbook", "Calculate the extraterrestrial normal irradiance on 4 July (day 185) using Spencer's expression for the Earth-Sun distance and a solar constant of 1361 W/m^2.",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer", "solar_constant": 1361}, "G_on"),
    ("phone", "G0n on jan 3 (day 3) w/ the ASCE distance formula?",
     "energy_extraterrestrial_irradiance", {"n": 3, "method": "asce"}, "G_on"),
    ("given_find", "Given: day of year 100. Find: Earth-Sun distance correction factor (R0/R)^2.",
     "energy_extraterrestrial_irradiance", {"n": 100}, "distance_factor"),
    ("email", "Hi Noor,\ncould you give me the top-of-atmosphere irradiance normal to the sun's rays for 21 December (day 355)? Use the usual 1366.1 W/m2 solar constant.\nThanks, Emil",
     "energy_extraterrestrial_irradiance", {"n": 355, "solar_constant": 1366.1}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack consists of 90 cells in series, each at an average voltage of 0.68 V, and carries a current of 250 A. Determine the rate of hydrogen consumption.",
     "energy_fuel_cell_stack", {"I": 250, "N": 90, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "fc stack 400 cells .65V 300A, H2 use in g/h?",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.65}, "H2_g_h"),
    ("given_find", "Given: N = 60 cells; I = 120 A; V_cell = 0.72 V; fuel utilization 85 %. Find: hydrogen feed rate to the stack.",
     "energy_fuel_cell_stack", {"I": 120, "N": 60, "V_cell": 0.72, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hi Sara,\nthe forklift fuel cell has 110 cells at about 0.7 V each and draws 180 A. How much heat does it reject (LHV basis, product water as vapour)? I'm sizing the radiator.\nThanks, Jonas",
     "energy_fuel_cell_stack", {"I": 180, "N": 110, "V_cell": 0.7}, "heat_LHV"),

    # ---- GMD
    ("textbook", "The conductors of a fully transposed three-phase line are arranged flat and horizontal with 6 m between adjacent phases. Find the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 6, "D_bc": 6, "D_ca": 12}, "GMD"),
    ("phone", "GMD for phase spacings 3.5m, 4m, 6m?",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 4, "D_ca": 6}, "GMD"),
    ("given_find", "Given: Dab = 18 ft, Dbc = 18 ft, Dca = 30 ft. Find: ratio of the GMD to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 18 * 0.3048, "D_bc": 18 * 0.3048, "D_ca": 30 * 0.3048}, "ratio_to_mean"),
    ("email", "Hi Bruno, the new 110 kV tower puts the phases in a triangle with 2.8 m, 3.1 m and 4.2 m between them. What's the equivalent spacing (GMD) to use in the line constants? Ta, Helen",
     "energy_geometric_mean_distance", {"D_ab": 2.8, "D_bc": 3.1, "D_ca": 4.2}, "GMD"),

    # ---- hub air density
    ("textbook", "A met mast records a pressure of 1005 hPa at 2 m height and an air temperature of 12 °C at 10 m. Estimate the air density at a hub height of 120 m using the barometric model.",
     "energy_hub_air_density", {"p": 100500, "h_p": 2, "T": 12 + 273.15, "h_T": 10, "hub": 120, "model": "barometric"}, "rho"),
    ("phone", "air density at hub 90m? p 98.5kPa at ground level (0m), T 25C at 2m",
     "energy_hub_air_density", {"p": 98500, "h_p": 0, "T": 25 + 273.15, "h_T": 2, "hub": 90}, "rho"),
    ("given_find", "Given: p = 950 mbar measured at 5 m; T = 283 K measured at 80 m; hub height 140 m; density model: ideal gas. Find: temperature at hub height.",
     "energy_hub_air_density", {"p": 95000, "h_p": 5, "T": 283, "h_T": 80, "hub": 140, "model": "ideal_gas"}, "T_hub"),
    ("email", "Hi Ruth,\nmountain site data: the barometer in the logger hut (3 m above ground) reads 870 hPa and the temperature sensor at 60 m reads -2 °C. Hub height is 105 m. What pressure should we assume at hub height?\nBest, Yannick",
     "energy_hub_air_density", {"p": 87000, "h_p": 3, "T": -2 + 273.15, "h_T": 60, "hub": 105}, "p_hub"),

    # ---- H2 isentropic
    ("textbook", "Hydrogen at 20 bar and 25 °C is compressed reversibly and adiabatically in a single stage to 60 bar. Determine the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 20e5, "T1": 25 + 273.15, "p2": 60e5}, "w"),
    ("phone", "H2 adiabatic compression 1 bar 300K -> 5 bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 1e5, "T1": 300, "p2": 5e5}, "T2"),
    ("given_find", "Given: p1 = 5 MPa, T1 = 290 K, p2 = 15 MPa; reversible adiabatic single-stage compression of hydrogen. Find: work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 5e6, "T1": 290, "p2": 15e6}, "w_kWh_per_kg"),
    ("email", "Hi Dave,\nfor the booster on the H2 skid, 300 psi in and 900 psi out, inlet gas at 70 °F: what's the isentropic work per kg (J/kg is fine)?\nCheers, Ken",
     "energy_hydrogen_isentropic_compression", {"p1": 300 * 6894.757, "T1": (70 - 32) * 5 / 9 + 273.15, "p2": 900 * 6894.757}, "w"),

    # ---- H2 isothermal
    ("textbook", "Calculate the minimum (reversible isothermal) work required to compress hydrogen from 30 bar to 350 bar at 20 °C, treating hydrogen as a real gas.",
     "energy_hydrogen_isothermal_compression", {"p1": 30e5, "p2": 350e5, "T": 20 + 273.15}, "w"),
    ("phone", "isothermal h2 compression 1bar->700bar @15C, kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 700e5, "T": 15 + 273.15}, "w_kWh_per_kg"),
    ("given_find", "Given: p1 = 100 bar; p2 = 900 bar; T = 300 K; isothermal, reversible. Find: ratio of real-gas to ideal-gas compression work.",
     "energy_hydrogen_isothermal_compression", {"p1": 100e5, "p2": 900e5, "T": 300}, "real_over_ideal"),
    ("email", "Hi Lina,\nfor comparison with the vendor's figure I just want the ideal-gas value R T ln(p2/p1)/M for isothermal hydrogen compression from 20 bar to 500 bar at 35 °C.\nThanks, Paul",
     "energy_hydrogen_isothermal_compression", {"p1": 20e5, "p2": 500e5, "T": 35 + 273.15}, "w_ideal"),

    # ---- H2 tank
    ("textbook", "A Type IV cylinder with an internal volume of 147 L holds hydrogen at 700 bar (absolute) and 15 °C. How much hydrogen, in kg, is stored?",
     "energy_hydrogen_tank", {"V": 0.147, "p": 700e5, "T": 15 + 273.15}, "mass"),
    ("phone", "compressibility Z of h2 in a 50L tank at 350 bar, 25C?",
     "energy_hydrogen_tank", {"V": 0.05, "p": 350e5, "T": 25 + 273.15}, "Z"),
    ("given_find", "Given: V = 0.5 m³; p = 200 bar (abs); T = 293 K; hydrogen. Find: stored chemical energy on an LHV basis (kWh).",
     "energy_hydrogen_tank", {"V": 0.5, "p": 200e5, "T": 293}, "energy_LHV_kWh"),
    ("email", "Hi Marta,\nthe tube trailer has 26 m3 of water volume and arrives at 250 bar; on a hot day the gas sits around 40 °C. What's the hydrogen density inside, in kg/m3?\nRegards, Lukas",
     "energy_hydrogen_tank", {"V": 26, "p": 250e5, "T": 40 + 273.15}, "rho"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM for an angle of incidence of 55°.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70 b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence θ = 30°; ASHRAE coefficient b0 = 0.1. Find: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 30, "b0": 0.1}, "iam"),
    ("email", "Hi Rosa, the AR-coated glass has an ASHRAE b0 of 0.03. With the beam arriving at 65 degrees incidence, what IAM should I apply? Thanks, Igor",
     "energy_iam_ashrae", {"aoi": 65, "b0": 0.03}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel and Beer's law) incidence angle modifier for a glass cover with refractive index 1.526, extinction coefficient 4 m^-1 and thickness 2 mm, compute the IAM at an angle of incidence of 60°.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam at 75deg aoi, default glass",
     "energy_iam_physical", {"aoi": 75}, "iam"),
    ("given_find", "Given: AOI = 45°; refractive index n = 1.3; K = 4 1/m; glazing thickness L = 2 mm. Find: IAM (physical model).",
     "energy_iam_physical", {"aoi": 45, "n": 1.3, "K": 4, "L": 0.002}, "iam"),
    ("email", "Hi Oscar,\nfor the 3.2 mm low-iron cover glass (n = 1.5, extinction coefficient 2 per metre), what is the physical IAM at 50° incidence?\nBest, Hanna",
     "energy_iam_physical", {"aoi": 50, "n": 1.5, "K": 2, "L": 0.0032}, "iam"),

    # ---- induction max torque
    ("textbook", "A 460 V, 60 Hz, 4-pole, Y-connected induction motor has per-phase parameters R1 = 0.58 Ω, X1 = 1.2 Ω, R2 = 0.41 Ω, X2 = 0.95 Ω and Xm = 28 Ω, all referred to the stator. Find the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 4, "R1": 0.58, "X1": 1.2, "R2": 0.41, "X2": 0.95, "Xm": 28, "connection": "star"}, "T_max"),
    ("phone", "IM slip at pull-out torque? 400V 50Hz 6 pole delta R1 .9 X1 2.1 R2 .8 X2 2.4 Xm 55 ohm",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 6, "R1": 0.9, "X1": 2.1, "R2": 0.8, "X2": 2.4, "Xm": 55, "connection": "delta"}, "s_maxT"),
    ("given_find", "Given: 380 V, 50 Hz, 4 poles, star-connected; R1 = 0.3 Ω, X1 = 0.8 Ω, R2' = 0.25 Ω, X2' = 0.8 Ω, Xm = 20 Ω per phase. Find: starting torque.",
     "energy_induction_max_torque", {"VL": 380, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8, "Xm": 20, "connection": "star"}, "T_start"),
    ("email", "Hi Aleks,\nthe 690 V, 50 Hz, 8-pole conveyor motor is delta-connected; per-phase values R1 0.12, X1 0.6, R2' 0.1, X2' 0.65, Xm 18 ohm. What starting line current should the soft-starter supplier expect (direct-on-line)?\nThanks, Maja",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 8, "R1": 0.12, "X1": 0.6, "R2": 0.1, "X2": 0.65, "Xm": 18, "connection": "delta"}, "I_start"),

    # ---- induction motor
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase equivalent-circuit parameters R1 = 0.5 Ω, X1 = 1.0 Ω, R2' = 0.4 Ω, X2' = 1.0 Ω and Xm = 30 Ω. At a slip of 4 %, find the induced torque.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.5, "X1": 1.0, "R2": 0.4, "X2": 1.0, "Xm": 30, "slip": 0.04, "connection": "star"}, "T"),
    ("phone", "IM power factor at s=.03? 460V 60Hz 4p Y R1 .7 X1 1.3 R2 .45 X2 1.3 Xm 35",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.7, "X1": 1.3, "R2": 0.45, "X2": 1.3, "Xm": 35, "slip": 0.03, "connection": "star"}, "pf"),
    ("given_find", "Given: VL = 3.3 kV, 50 Hz, 6 poles, delta; R1 = 0.6 Ω, X1 = 3.5 Ω, R2' = 0.5 Ω, X2' = 3.2 Ω, Xm = 150 Ω; s = 2 %; rotational losses 12 kW. Find: efficiency.",
     "energy_induction_motor", {"VL": 3300, "f": 50, "poles": 6, "R1": 0.6, "X1": 3.5, "R2": 0.5, "X2": 3.2, "Xm": 150, "slip": 0.02, "connection": "delta", "P_rot": 12000}, "efficiency_pct"),
    ("email", "Hi Nils,\nsmall 230 V, 60 Hz, 2-pole fan motor, delta connected: R1 0.25, X1 0.45, R2 0.2, X2 0.5, Xm 18 ohm (per phase, stator side). Friction, windage and core come to about 300 W. At 5 % slip, what shaft output power do we get?\nCheers, Eva",
     "energy_induction_motor", {"VL": 230, "f": 60, "poles": 2, "R1": 0.25, "X1": 0.45, "R2": 0.2, "X2": 0.5, "Xm": 18, "slip": 0.05, "connection": "delta", "P_rot": 300}, "P_out"),

    # ---- line parameters
    ("textbook", "A 50 Hz, fully transposed three-phase line uses solid round conductors of radius 1.2 cm arranged flat with 5 m between adjacent phases. Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 5, "D_bc": 5, "D_ca": 10, "r": 0.012, "f": 50}, "L_mH_per_km"),
    ("phone", "line cap to neutral nF/km? spacing 4,4,8 m, conductor dia 2.8cm, 60Hz",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 8, "r": 0.014, "f": 60}, "C_nF_per_km"),
    ("given_find", "Given: Dab = 11 m, Dbc = 11 m, Dca = 22 m; 4-conductor bundle, subconductor spacing 45 cm; conductor radius 1.6 cm, GMR 1.25 cm; f = 50 Hz; V = 400 kV. Find: surge-impedance loading (MW).",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.016, "gmr": 0.0125, "n_bundle": 4, "spacing": 0.45, "f": 50, "V": 400e3}, "SIL_MW"),
    ("email", "Hi Ahmed,\nfor the 60 Hz line study: phase spacings 7, 7 and 14 m, two-conductor bundles with 40 cm between subconductors, each conductor 1.5 cm radius (treat it as solid). What surge impedance does that give?\nRegards, Julia",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.015, "n_bundle": 2, "spacing": 0.40, "f": 60}, "Zc"),

    # ---- LL fault
    ("textbook", "A line-to-line fault occurs between phases b and c at a bus where X1 = 0.18 pu, X2 = 0.22 pu and X0 = 0.3 pu. With a prefault voltage of 1.0 pu and zero fault impedance, find the magnitude of the fault current in phase b.",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.22, "X0": 0.3, "Vf": 1.0}, "Ib"),
    ("phone", "L-L fault X1=X2=.2 X0=.05 pu, positive seq current?",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.05}, "I1"),
    ("given_find", "Given: X1 = 0.3 pu, X2 = 0.35 pu, X0 = 0.6 pu; fault reactance Xf = 0.1 pu; Vf = 1.0 pu; line-to-line fault. Find: |Vb|.",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.35, "X0": 0.6, "Xf": 0.1, "Vf": 1.0}, "Vb"),
    ("email", "Hi Mateo,\nphase-to-phase fault at the 33 kV board: X1 0.09, X2 0.1, X0 0.15 pu, prefault 1.05 pu, ignore any fault impedance. What's the magnitude of the phase c current?\nThanks, Ingrid",
     "energy_ll_fault", {"X1": 0.09, "X2": 0.1, "X0": 0.15, "Vf": 1.05}, "Ic"),
]
ANSWERABLE += [
    # ---- long line
    ("textbook", "A 500 kV, 350 km three-phase line has total per-phase parameters R = 9 Ω, X = 110 Ω and shunt susceptance B = 1.4 mS. It delivers 800 MW at 500 kV and 0.95 power factor lagging. Using the exact long-line model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 0.95, "R": 9, "X": 110, "B": 1.4e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line, exact ABCD: 400kV rx end, 600MW pf .9 lag, R 12 X 150 ohm B 1.8mS total -> transmission efficiency?",
     "energy_long_line", {"Vr": 400e3, "P": 600e6, "pf": 0.9, "R": 12, "X": 150, "B": 1.8e-3, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: Vr = 345 kV; P = 400 MW at 0.98 pf leading; total per-phase R = 8 Ω, X = 95 Ω, B = 1.1 mS; distributed-parameter (long) line. Find: characteristic impedance magnitude.",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.98, "R": 8, "X": 95, "B": 1.1e-3, "pf_type": "leading"}, "Zc_mag"),
    ("email", "Hi Wei,\nthe 765 kV corridor study: 2000 MW delivered at 765 kV, pf 0.97 lagging, line totals R 6 ohm, X 140 ohm, B 2.4 mS per phase. Using the long-line equations, what voltage regulation do we get?\nThanks, Karen",
     "energy_long_line", {"Vr": 765e3, "P": 2000e6, "pf": 0.97, "R": 6, "X": 140, "B": 2.4e-3, "pf_type": "lagging"}, "regulation_pct"),

    # ---- medium line
    ("textbook", "A 132 kV, 50 Hz, 100 km three-phase line has total per-phase resistance 12 Ω, reactance 45 Ω and shunt admittance 3.2 × 10^-4 S. It supplies 60 MW at 132 kV and 0.85 power factor lagging. Using the nominal-π model, calculate the sending-end voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 60e6, "pf": 0.85, "R": 12, "X": 45, "B": 3.2e-4, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi line, 66kV recv end, 20MW pf .9 lag, R 6 X 15 ohm, B 120 µS -> sending end current?",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.9, "R": 6, "X": 15, "B": 120e-6, "pf_type": "lagging"}, "Is"),
    ("given_find", "Given: Vr = 220 kV; P = 150 MW; pf = 0.9 leading; R = 15 Ω; X = 80 Ω; B = 5e-4 S (total, per phase); nominal-pi model. Find: line losses.",
     "energy_medium_line", {"Vr": 220e3, "P": 150e6, "pf": 0.9, "R": 15, "X": 80, "B": 5e-4, "pf_type": "leading"}, "losses"),
    ("email", "Hi Stefan,\nfor the 110 kV feeder (40 MW at 0.8 pf lagging at the far end, R 10 ohm, X 38 ohm, Y 2.5e-4 S total) I need the magnitude of the A constant of the nominal-pi model.\nCheers, Olga",
     "energy_medium_line", {"Vr": 110e3, "P": 40e6, "pf": 0.8, "R": 10, "X": 38, "B": 2.5e-4, "pf_type": "lagging"}, "A_mag"),

    # ---- Newton load flow
    ("textbook", "A three-bus system has lines 1-2 (r = 0.02, x = 0.04 pu), 1-3 (r = 0.01, x = 0.03 pu) and 2-3 (r = 0.0125, x = 0.025 pu), with line charging neglected. Bus 1 is the slack bus at 1.05 pu. Loads are 0.8 + j0.4 pu at bus 2 and 0.6 + j0.25 pu at bus 3. Using the Newton-Raphson load flow, find the real power supplied by the slack bus.",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.02, 0.04, 0], [1, 3, 0.01, 0.03, 0], [2, 3, 0.0125, 0.025, 0]], "loads": [[2, 0.8, 0.4], [3, 0.6, 0.25]], "V1": 1.05}, "P_slack"),
    ("phone", "NR load flow: lines 1-2 r.01 x.1 b.02, 2-3 r.02 x.15 b.03, 1-3 r.015 x.12 b.02; load bus3 0.9+j0.3 pu; PV gen bus2 P .5 V 1.02, slack 1.0 -> Q of gen at bus 2?",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.01, 0.1, 0.02], [2, 3, 0.02, 0.15, 0.03], [1, 3, 0.015, 0.12, 0.02]], "loads": [[3, 0.9, 0.3]], "gens": [[2, 0.5, 1.02]], "V1": 1.0}, "Q_gen", 0),
    ("given_find", "Given: lines (from, to, r, x, total b) = (1, 2, 0.03, 0.09, 0.02), (1, 3, 0.05, 0.2, 0.03), (2, 3, 0.04, 0.12, 0.01) pu; loads: bus 2 P = 0.45, Q = 0.15 pu; bus 3 P = 0.4, Q = 0.05 pu; slack V1 = 1.06 pu. Find: voltage magnitude at bus 3.",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.03, 0.09, 0.02], [1, 3, 0.05, 0.2, 0.03], [2, 3, 0.04, 0.12, 0.01]], "loads": [[2, 0.45, 0.15], [3, 0.4, 0.05]], "V1": 1.06}, "V", 2),
    ("email", "Hi Ola,\ntiny 2-bus test case for the new tool: one line with r = 0.05, x = 0.2 pu and no charging, a load at bus 2 of 0.5 pu P and 0.2 pu Q, slack at 1.0 pu. What total real power loss does a full AC (Newton) load flow give?\nThanks, Dmitri",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.05, 0.2, 0]], "loads": [[2, 0.5, 0.2]], "V1": 1.0}, "P_loss"),

    # ---- parallel transformers
    ("textbook", "Two transformers, one rated 1000 kVA with uk = 6 % (ukr = 1.1 %) and one rated 630 kVA with uk = 4.5 % (ukr = 1.3 %), operate in parallel on a 400 V busbar feeding a load of 1.2 MW and 0.5 Mvar. Find the apparent power delivered by the 1000 kVA unit.",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.011, "S2": 630e3, "vk2": 0.045, "vkr2": 0.013, "V_lv": 400, "P": 1.2e6, "Q": 0.5e6}, "S1_share"),
    ("phone", "2 trafos in parallel: T1 500kVA vk 4% vkr 1.2%, T2 800kVA vk 6% vkr 1%, 400V, load 900kW 300kvar -> loading of T1 in % of rating?",
     "energy_parallel_transformers", {"S1": 500e3, "vk1": 0.04, "vkr1": 0.012, "S2": 800e3, "vk2": 0.06, "vkr2": 0.01, "V_lv": 400, "P": 900e3, "Q": 300e3}, "share1_pct_of_rating"),
    ("given_find", "Given: S1 = 2.5 MVA, vk1 = 0.07, vkr1 = 0.008; S2 = 1.6 MVA, vk2 = 0.06, vkr2 = 0.009; common secondary 11 kV; load P = 3 MW, Q = 1.2 Mvar. Find: reactive power supplied by transformer 2.",
     "energy_parallel_transformers", {"S1": 2.5e6, "vk1": 0.07, "vkr1": 0.008, "S2": 1.6e6, "vk2": 0.06, "vkr2": 0.009, "V_lv": 11e3, "P": 3e6, "Q": 1.2e6}, "Q2"),
    ("email", "Hi Jonas,\nat substation 4 we're paralleling T1 (1250 kVA, 5 % impedance, resistive part 1 %) with T2 (1600 kVA, 6 %, resistive part 0.9 %) on the 690 V side. The load is 2 MW at 800 kvar. How much real power will T2 carry?\nRegards, Beatriz",
     "energy_parallel_transformers", {"S1": 1250e3, "vk1": 0.05, "vkr1": 0.01, "S2": 1600e3, "vk2": 0.06, "vkr2": 0.009, "V_lv": 690, "P": 2e6, "Q": 800e3}, "P2"),

    # ---- per unit change of base
    ("textbook", "A generator rated 250 MVA, 18 kV has a reactance of 0.22 pu and a resistance of 0.004 pu on its own rating. Express its reactance in per unit on a 100 MVA, 20 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.004, "X_pu": 0.22, "S_old": 250e6, "V_old": 18e3, "S_new": 100e6, "V_new": 20e3}, "X_pu_new"),
    ("phone", "trafo 0.008+j0.12 pu on 40MVA 66kV -> new base 100MVA 69kV, R pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.008, "X_pu": 0.12, "S_old": 40e6, "V_old": 66e3, "S_new": 100e6, "V_new": 69e3}, "R_pu_new"),
    ("given_find", "Given: Z = 0.01 + j0.08 pu on 15 MVA, 13.8 kV; new base 100 MVA, 13.2 kV. Find: |Z| in per unit on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 15e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "Z_pu_new"),
    ("email", "Hi Tim,\nthe big motor's nameplate is 5 MVA, 6.6 kV with X'' = 0.17 pu and R = 0.02 pu. Our study base is 10 MVA at 6.6 kV. What reactance in pu do I enter?\nThanks, Erik",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.17, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.6e3}, "X_pu_new"),

    # ---- per unit impedance
    ("textbook", "A 230 kV transmission line has a series impedance of 8 + j40 Ω per phase. On a 100 MVA, 230 kV three-phase base, find the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": 8, "X": 40, "S_base": 100e6, "V_base": 230e3}, "X_pu"),
    ("phone", "base Z for 11kV 50MVA? line is 0.5+j1.2 ohm",
     "energy_per_unit_impedance", {"R": 0.5, "X": 1.2, "S_base": 50e6, "V_base": 11e3}, "Z_base"),
    ("given_find", "Given: R = 2.5 Ω; X = 12 Ω per phase; S_base = 25 MVA (3-phase); V_base = 33 kV (line-to-line). Find: base current.",
     "energy_per_unit_impedance", {"R": 2.5, "X": 12, "S_base": 25e6, "V_base": 33e3}, "I_base"),
    ("email", "Hi Amira,\nthe new cable run has 0.9 ohm resistance and 0.4 ohm reactance per phase. On our 20 MVA, 22 kV base, what's its per-unit resistance?\nThanks, Ruben",
     "energy_per_unit_impedance", {"R": 0.9, "X": 0.4, "S_base": 20e6, "V_base": 22e3}, "R_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h when discharged at 5 A and for 3.5 h at 25 A. Using Peukert's law, estimate the run time at a constant discharge current of 12 A.",
     "energy_peukert", {"currents": [5, 25], "times": [20, 3.5], "I": 12}, "runtime_h"),
    ("phone", "peukert exponent? tests 2A->48h, 10A->8h, new current 5A",
     "energy_peukert", {"currents": [2, 10], "times": [48, 8], "I": 5}, "k"),
    ("given_find", "Given: test currents 10 A and 50 A; run times 10 h and 1.6 h; new discharge current 30 A. Find: capacity delivered at 30 A (Ah).",
     "energy_peukert", {"currents": [10, 50], "times": [10, 1.6], "I": 30}, "capacity_Ah"),
    ("email", "Hi Greg,\nbench results on the AGM block: 1.5 A lasted 60 hours, 7.5 A lasted 10.5 hours and 15 A lasted 4.8 hours. For the 4 A load profile, what's the Peukert capacity C_p?\nCheers, Luis",
     "energy_peukert", {"currents": [1.5, 7.5, 15], "times": [60, 10.5, 4.8], "I": 4}, "C_p"),

    # ---- Hay-Davies
    ("textbook", "Using the Hay-Davies transposition model, find the total irradiance on a south-facing surface (azimuth 180°) tilted 30° on day 172 when the sun is at a zenith angle of 25° and an azimuth of 160°. DNI = 850 W/m^2, DHI = 110 W/m^2, GHI = 880 W/m^2 and the ground albedo is 0.2.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 25, "azimuth": 160, "dni": 850, "ghi": 880, "dhi": 110, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "hay davies sky diffuse on 40° tilt facing 170°, sun zen 50 az 140, dni 600 ghi 505 dhi 120, alb .25, doy 100",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 170, "zenith": 50, "azimuth": 140, "dni": 600, "ghi": 505, "dhi": 120, "albedo": 0.25, "n": 100}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 20°; surface azimuth 200°; solar zenith 35°; solar azimuth 210°; DNI 700 W/m², GHI 668 W/m², DHI 95 W/m²; albedo 0.3; day 250; Hay-Davies sky model. Find: ground-reflected irradiance on the plane.",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 200, "zenith": 35, "azimuth": 210, "dni": 700, "ghi": 668, "dhi": 95, "albedo": 0.3, "n": 250}, "poa_ground_diffuse"),
    ("email", "Hi Chloe,\nfor the east-facing half of the E-W roof (azimuth 90°, 15° tilt) on day 135, morning sun at zenith 60° and azimuth 100°, with DNI 500, GHI 330 and DHI 80 W/m2 over grass (albedo 0.18): what beam irradiance lands on the plane? Using Hay-Davies for the rest of the model.\nThanks, Sam",
     "energy_poa_haydavies", {"tilt": 15, "surface_azimuth": 90, "zenith": 60, "azimuth": 100, "dni": 500, "ghi": 330, "dhi": 80, "albedo": 0.18, "n": 135}, "poa_direct"),

    # ---- isotropic
    ("textbook", "Using the isotropic-sky model, compute the plane-of-array irradiance on a collector tilted 45° and facing south (azimuth 180°) when the sun is at zenith 40° and azimuth 190°. DNI = 780 W/m^2, DHI = 140 W/m^2, GHI = 737 W/m^2 and the ground albedo is 0.2.",
     "energy_poa_isotropic", {"tilt": 45, "surface_azimuth": 180, "zenith": 40, "azimuth": 190, "dni": 780, "ghi": 737, "dhi": 140, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic poa tilt 25 az 180, sun z 30 az 180, dni 900 dhi 90 ghi 869, albedo 0.2 -> total W/m2?",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 900, "ghi": 869, "dhi": 90, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: tilt 60°; surface azimuth 160°; zenith 55°; solar azimuth 150°; DNI 550, GHI 465, DHI 150 W/m²; albedo 0.6 (snow); isotropic sky. Find: sky-diffuse irradiance on the plane.",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 160, "zenith": 55, "azimuth": 150, "dni": 550, "ghi": 465, "dhi": 150, "albedo": 0.6}, "poa_sky_diffuse"),
    ("email", "Hi Dev,\nthe carport roof is tilted only 5° and faces 170°. At the design instant the sun is at zenith 20°, azimuth 175°; DNI 880, GHI 947, DHI 120 W/m2, albedo 0.15. With the simple isotropic model, what angle of incidence does the beam make with the roof?\nCheers, Mara",
     "energy_poa_isotropic", {"tilt": 5, "surface_azimuth": 170, "zenith": 20, "azimuth": 175, "dni": 880, "ghi": 947, "dhi": 120, "albedo": 0.15}, "aoi_deg"),

    # ---- Klucher
    ("textbook", "Using the Klucher sky-diffuse model, calculate the total irradiance on a surface tilted 35° facing due south when the sun is at zenith 45° and azimuth 170°, with DNI 720 W/m^2, DHI 130 W/m^2, GHI 639 W/m^2 and albedo 0.2.",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 180, "zenith": 45, "azimuth": 170, "dni": 720, "ghi": 639, "dhi": 130, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse? tilt 30 facing SE (135), sun zen 35 az 120, ghi 710 dni 700 dhi 137, alb .2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 135, "zenith": 35, "azimuth": 120, "dni": 700, "ghi": 710, "dhi": 137, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 50°, surface azimuth 180°, zenith 65°, solar azimuth 200°, DNI 420 W/m², GHI 337 W/m², DHI 160 W/m², albedo 0.25; Klucher model. Find: ground-reflected component on the tilted plane.",
     "energy_poa_klucher", {"tilt": 50, "surface_azimuth": 180, "zenith": 65, "azimuth": 200, "dni": 420, "ghi": 337, "dhi": 160, "albedo": 0.25}, "poa_ground_diffuse"),
    ("email", "Hi Ugo,\nfor the south window wall (vertical, azimuth 180) I'd like the total incident irradiance with Klucher's model: sun at zenith 70°, azimuth 185°, DNI 650, GHI 342, DHI 120 W/m², ground albedo 0.2.\nThanks, Lotte",
     "energy_poa_klucher", {"tilt": 90, "surface_azimuth": 180, "zenith": 70, "azimuth": 185, "dni": 650, "ghi": 342, "dhi": 120, "albedo": 0.2}, "poa_global"),

    # ---- Perez
    ("textbook", "Using the Perez (1990) transposition model, calculate the plane-of-array irradiance for a module tilted 30° facing south on day 200, when the sun is at zenith 40° and azimuth 200°, with DNI 800 W/m^2, DHI 120 W/m^2, GHI 733 W/m^2 and albedo 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 200, "dni": 800, "ghi": 733, "dhi": 120, "albedo": 0.2, "n": 200}, "poa_global"),
    ("phone", "perez sky diffuse, tilt 20 az 225, sun zen 55 az 240, dni 450 ghi 418 dhi 160, alb .2, day 280",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 225, "zenith": 55, "azimuth": 240, "dni": 450, "ghi": 418, "dhi": 160, "albedo": 0.2, "n": 280}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 10°; surface azimuth 180°; solar zenith 30°; solar azimuth 150°; DNI 880, GHI 862, DHI 100 W/m²; albedo 0.2; n = 160; Perez model. Find: beam irradiance on the plane.",
     "energy_poa_perez", {"tilt": 10, "surface_azimuth": 180, "zenith": 30, "azimuth": 150, "dni": 880, "ghi": 862, "dhi": 100, "albedo": 0.2, "n": 160}, "poa_direct"),
    ("email", "Hello Maria,\nfor the November case (day 320) please run Perez for our 35° array facing 190°: sun at zenith 62°, azimuth 230°, DNI 300, GHI 321, DHI 180 W/m², albedo 0.35 after the first frost. I only need the total POA.\nBest, Henrik",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 190, "zenith": 62, "azimuth": 230, "dni": 300, "ghi": 321, "dhi": 180, "albedo": 0.35, "n": 320}, "poa_global"),

    # ---- Reindl
    ("textbook", "Using the Reindl anisotropic-sky model, determine the total irradiance on a south-facing plane tilted 40° on day 60 when the sun is at zenith 50° and azimuth 180°, with DNI 650 W/m^2, DHI 140 W/m^2, GHI 558 W/m^2 and albedo 0.2.",
     "energy_poa_reindl", {"tilt": 40, "surface_azimuth": 180, "zenith": 50, "azimuth": 180, "dni": 650, "ghi": 558, "dhi": 140, "albedo": 0.2, "n": 60}, "poa_global"),
    ("phone", "reindl sky diffuse: tilt 15 az 180, sun zen 20 az 160, dni 900 ghi 946 dhi 100, alb .2, day 172",
     "energy_poa_reindl", {"tilt": 15, "surface_azimuth": 180, "zenith": 20, "azimuth": 160, "dni": 900, "ghi": 946, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 25°; surface azimuth 250°; zenith 45°; solar azimuth 260°; DNI 700 W/m²; GHI 645 W/m²; DHI 150 W/m²; albedo 0.22; day 230; Reindl model. Find: total plane-of-array irradiance.",
     "energy_poa_reindl", {"tilt": 25, "surface_azimuth": 250, "zenith": 45, "azimuth": 260, "dni": 700, "ghi": 645, "dhi": 150, "albedo": 0.22, "n": 230}, "poa_global"),
    ("email", "Hi Pieter,\nwinter snow case, day 20: array tilted 55° facing south, sun at zenith 72° and azimuth 170°, DNI 400, GHI 234, DHI 110 W/m², fresh snow albedo 0.8. With Reindl, how much comes from ground reflection alone?\nThanks, Astrid",
     "energy_poa_reindl", {"tilt": 55, "surface_azimuth": 180, "zenith": 72, "azimuth": 170, "dni": 400, "ghi": 234, "dhi": 110, "albedo": 0.8, "n": 20}, "poa_ground_diffuse"),

    # ---- power angle
    ("textbook", "A generator bus at 140 kV (line) is connected to an infinite bus at 132 kV through a lossless transfer reactance of 60 Ω per phase. Find the power angle when 200 MW is transferred.",
     "energy_power_angle", {"V1": 132e3, "V2": 140e3, "X": 60, "P": 200e6}, "delta_deg"),
    ("phone", "steady state limit? gen 230kV, inf bus 220kV, X 85 ohm, P 300MW",
     "energy_power_angle", {"V1": 220e3, "V2": 230e3, "X": 85, "P": 300e6}, "Pmax"),
    ("given_find", "Given: infinite-bus voltage 400 kV; generator voltage 410 kV; transfer reactance 120 Ω; P = 700 MW. Find: steady-state stability margin (%).",
     "energy_power_angle", {"V1": 400e3, "V2": 410e3, "X": 120, "P": 700e6}, "margin_pct"),
    ("email", "Hi Tariq,\nour plant bus runs at 11.5 kV and the grid side at 11 kV, with 1.2 ohm of tie reactance between them. When we export 40 MW, how much reactive power actually arrives at the grid end (var)?\nCheers, Lena",
     "energy_power_angle", {"V1": 11e3, "V2": 11.5e3, "X": 1.2, "P": 40e6}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve, measured at 1.225 kg/m^3, is: 3 m/s - 0 kW, 6 m/s - 400 kW, 9 m/s - 1,300 kW, 12 m/s - 2,300 kW, 25 m/s - 2,300 kW. Estimate the output at a hub-height wind speed of 8 m/s when the air density is 1.15 kg/m^3.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 400, 1300, 2300, 2300], "v": 8, "rho": 1.15}, "P"),
    ("phone", "density corrected power curve: v [4,7,10,13,25] P [0,300,1100,1500,1500] kW, 9 m/s, rho 1.05 -> kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 300, 1100, 1500, 1500], "v": 9, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: power curve speeds 3, 5, 8, 11, 14, 25 m/s with outputs 0, 100, 600, 1600, 2000, 2000 kW (at 1.225 kg/m³); hub wind 10.5 m/s; air density 1.3 kg/m³. Find: output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 100, 600, 1600, 2000, 2000], "v": 10.5, "rho": 1.3}, "P_kW"),
    ("email", "Hi Marco,\nthe high-altitude site has air density of only 0.98 kg/m3. The standard curve (1.225) is 2.5 m/s 0 kW, 5 m/s 120 kW, 7.5 m/s 520 kW, 10 m/s 1200 kW, 12.5 m/s 1800 kW, 20 m/s 1800 kW. What output should we expect at 6.5 m/s at hub height?\nRegards, Bea",
     "energy_power_curve_density_corrected", {"speeds": [2.5, 5, 7.5, 10, 12.5, 20], "powers": [0, 120, 520, 1200, 1800, 1800], "v": 6.5, "rho": 0.98}, "P"),

    # ---- power curve output
    ("textbook", "A small wind turbine has the power curve 3 m/s: 0 kW, 5 m/s: 2 kW, 8 m/s: 7 kW, 11 m/s: 10 kW, 20 m/s: 10 kW. Using linear interpolation, what is its output at a hub-height wind speed of 6.5 m/s?",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 11, 20], "powers": [0, 2, 7, 10, 10], "v": 6.5}, "P"),
    ("phone", "pc output @ 9.2 m/s? speeds 3,6,9,12,25 kW 0,250,900,1650,1650",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 250, 900, 1650, 1650], "v": 9.2}, "P_kW"),
    ("given_find", "Given: power curve (4 m/s, 0 kW), (8 m/s, 600 kW), (12 m/s, 2500 kW), (16 m/s, 3000 kW), (25 m/s, 3000 kW); hub-height wind 14 m/s. Find: turbine output in kW.",
     "energy_power_curve_output", {"speeds": [4, 8, 12, 16, 25], "powers": [0, 600, 2500, 3000, 3000], "v": 14}, "P_kW"),
    ("email", "Hi Gus,\nthe hub anemometer logged 22 mph during the complaint window. Power curve is 3.5 m/s -> 0, 7 m/s -> 800, 10.5 m/s -> 2400, 14 m/s -> 3400, 25 m/s -> 3400 kW. What should the turbine have been producing?\nThanks, Ellie",
     "energy_power_curve_output", {"speeds": [3.5, 7, 10.5, 14, 25], "powers": [0, 800, 2400, 3400, 3400], "v": 22 * 0.44704}, "P"),

    # ---- PV array output
    ("textbook", "A 12 kW (STC) PV array uses modules with a NOCT of 45 °C and a power temperature coefficient of -0.38 %/K. Estimate the DC output when the plane-of-array irradiance is 850 W/m^2 and the ambient temperature is 30 °C.",
     "energy_pv_array_output", {"poa": 850, "T_air": 30 + 273.15, "noct": 45 + 273.15, "pdc0": 12e3, "gamma": -0.0038}, "pdc"),
    ("phone", "pv array temp derate factor: 900 W/m2, 35C amb, NOCT 47C, gamma -.45%/K, 6 kWp",
     "energy_pv_array_output", {"poa": 900, "T_air": 35 + 273.15, "noct": 47 + 273.15, "pdc0": 6e3, "gamma": -0.0045}, "derate"),
    ("given_find", "Given: G_POA = 650 W/m²; T_amb = 10 °C; NOCT = 44 °C; P_dc0 = 250 kW; γ = -0.0035 /K. Find: cell temperature (°C).",
     "energy_pv_array_output", {"poa": 650, "T_air": 10 + 273.15, "noct": 44 + 273.15, "pdc0": 250e3, "gamma": -0.0035}, "T_cell_C"),
    ("email", "Hi Nadia,\nthe 1.5 MWp ground mount uses modules with NOCT 43 °C and a temperature coefficient of -0.34 %/°C. At 1000 W/m² on the array and 25 °C air, what DC output should we see?\nCheers, Victor",
     "energy_pv_array_output", {"poa": 1000, "T_air": 25 + 273.15, "noct": 43 + 273.15, "pdc0": 1.5e6, "gamma": -0.0034}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A crystalline-silicon module is described by IL,ref = 9.6 A, I0,ref = 3e-10 A, a_ref = 2.0 V, Rs = 0.28 Ω, Rsh,ref = 380 Ω and αsc = 0.0042 A/K (reference 1000 W/m^2, 25 °C). Find its maximum power at 850 W/m^2 and a cell temperature of 47 °C.",
     "energy_pv_module_at_conditions", {"G": 850, "T_cell": 47 + 273.15, "alpha_sc": 0.0042, "a_ref": 2.0, "IL_ref": 9.6, "I0_ref": 3e-10, "Rsh_ref": 380, "Rs": 0.28}, "Pmp"),
    ("phone", "module Voc at 600 W/m2 & 10C cell? IL_ref 8.5 I0_ref 8e-11 a_ref 1.75 Rs .32 Rsh_ref 300 alpha_sc .0035",
     "energy_pv_module_at_conditions", {"G": 600, "T_cell": 10 + 273.15, "alpha_sc": 0.0035, "a_ref": 1.75, "IL_ref": 8.5, "I0_ref": 8e-11, "Rsh_ref": 300, "Rs": 0.32}, "Voc"),
    ("given_find", "Given: G = 1000 W/m², T_cell = 25 °C, αsc = 0.005 A/K, a_ref = 2.1 V, IL_ref = 10.2 A, I0_ref = 4e-10 A, Rsh_ref = 550 Ω, Rs = 0.22 Ω. Find: fill factor.",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 25 + 273.15, "alpha_sc": 0.005, "a_ref": 2.1, "IL_ref": 10.2, "I0_ref": 4e-10, "Rsh_ref": 550, "Rs": 0.22}, "FF"),
    ("email", "Hi Ravi,\nthe 72-cell module's fitted values are IL_ref 9.9 A, I0_ref 6e-11 A, a_ref 2.6 V, Rs 0.4 ohm, Rsh_ref 700 ohm, alpha_sc 0.0048 A/K. For the low-light check at 300 W/m2 with the cells at 30 °C, what is the maximum-power voltage?\nThanks, Judith",
     "energy_pv_module_at_conditions", {"G": 300, "T_cell": 30 + 273.15, "alpha_sc": 0.0048, "a_ref": 2.6, "IL_ref": 9.9, "I0_ref": 6e-11, "Rsh_ref": 700, "Rs": 0.4}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, compute the DC power of a 7.5 kW array when the effective irradiance is 920 W/m^2, the cell temperature is 52 °C and the power temperature coefficient is -0.0047 per °C.",
     "energy_pvwatts_dc", {"G_eff": 920, "T_cell": 52 + 273.15, "pdc0": 7.5e3, "gamma": -0.0047}, "pdc"),
    ("phone", "pvwatts dc in kW? 300kW array, Geff 640, Tcell 38C, gamma -.37%",
     "energy_pvwatts_dc", {"G_eff": 640, "T_cell": 38 + 273.15, "pdc0": 300e3, "gamma": -0.0037}, "pdc_kW"),
    ("given_find", "Given: G_eff = 1,100 W/m²; T_cell = 318.15 K; P_dc0 = 4.2 kW; γ = -0.4 %/K. Find: P_dc.",
     "energy_pvwatts_dc", {"G_eff": 1100, "T_cell": 318.15, "pdc0": 4.2e3, "gamma": -0.004}, "pdc"),
    ("email", "Hi Chen,\nfor the 20 MW (DC) plant on a cool hazy morning: effective irradiance 450 W/m², cells around 20 °C, temperature coefficient -0.30 %/K. What DC power in kW does PVWatts give?\nRegards, Ilse",
     "energy_pvwatts_dc", {"G_eff": 450, "T_cell": 20 + 273.15, "pdc0": 20e6, "gamma": -0.003}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "An inverter modelled with the PVWatts equations has a DC input rating of 10 kW, a nominal efficiency of 0.96 and a reference efficiency of 0.9637. Find its AC output when the DC input is 6.5 kW.",
     "energy_pvwatts_inverter", {"pdc": 6.5e3, "pdc0": 10e3, "eta_nom": 0.96, "eta_ref": 0.9637}, "pac"),
    ("phone", "inverter efficiency at 1.2kW dc in, 5kW dc rating?",
     "energy_pvwatts_inverter", {"pdc": 1.2e3, "pdc0": 5e3}, "efficiency"),
    ("given_find", "Given: Pdc = 48 kW; inverter DC rating Pdc0 = 50 kW; η_nom = 0.975. Find: AC output power.",
     "energy_pvwatts_inverter", {"pdc": 48e3, "pdc0": 50e3, "eta_nom": 0.975}, "pac"),
    ("email", "Hi Zoe,\nthe central inverter is rated 2.5 MW DC input with a nominal efficiency of 98.2 %. In the early morning it sees 700 kW DC. What conversion efficiency (AC/DC) does PVWatts predict there?\nCheers, Arjun",
     "energy_pvwatts_inverter", {"pdc": 700e3, "pdc0": 2.5e6, "eta_nom": 0.982}, "efficiency"),

    # ---- PVWatts losses
    ("textbook", "Combine the following PV system losses multiplicatively: soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %. Find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "total pv losses % with soiling 5%, shading 1%, everything else default",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.01}, "total_loss_pct"),
    ("given_find", "Given: soiling 0.03; shading 0; snow 0.02; mismatch 0.02; wiring 0.015; connections 0.005; LID 0.015; nameplate 0.01; age 0.04; availability 0.01. Find: performance factor (product of 1 - loss).",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.0, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.01}, "performance_factor"),
    ("email", "Hi Omar,\ndesert site assumptions: soiling 6 %, no shading at all (0 %), availability 0.5 %, age degradation 2.5 %; keep the standard defaults for everything else. What's the combined loss as a fraction (not %)?\nThanks, Ruth",
     "energy_pvwatts_losses", {"soiling": 0.06, "shading": 0.0, "availability": 0.005, "age": 0.025}, "total_loss"),

    # ---- short line
    ("textbook", "A three-phase, 50 Hz, 33 kV short transmission line has a resistance of 4 Ω and a reactance of 12 Ω per phase. It delivers 8 MW at 33 kV and 0.8 power factor lagging. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 8e6, "pf": 0.8, "R": 4, "X": 12, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 11kV recv, 2MW pf .85 lag, R 1.5 X 2.5 ohm -> regulation %?",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.85, "R": 1.5, "X": 2.5, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: Vr = 66 kV; P = 25 MW; pf = 0.9 leading; R = 7 Ω; X = 18 Ω per phase; short line. Find: transmission efficiency.",
     "energy_short_line", {"Vr": 66e3, "P": 25e6, "pf": 0.9, "R": 7, "X": 18, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Sean,\nthe 22 kV overhead line to the quarry carries 5 MW at 0.75 pf lagging (22 kV at the quarry end); line resistance 3.2 ohm and reactance 6 ohm per phase. What line current are we running?\nCheers, Aoife",
     "energy_short_line", {"Vr": 22e3, "P": 5e6, "pf": 0.75, "R": 3.2, "X": 6, "pf_type": "lagging"}, "I"),
]
ANSWERABLE += [
    # ---- single diode current
    ("textbook", "A PV module is described by the single-diode parameters IL = 8.2 A, I0 = 5e-10 A, Rs = 0.35 Ω, Rsh = 300 Ω and nNsVth = 1.75 V. Find the terminal current when the module operates at 28 V.",
     "energy_single_diode_current", {"V": 28, "IL": 8.2, "I0": 5e-10, "Rs": 0.35, "Rsh": 300, "nNsVth": 1.75}, "I"),
    ("phone", "single diode, power at V=32V? IL 9.1 I0 2e-10 Rs .28 Rsh 420 nNsVth 1.95",
     "energy_single_diode_current", {"V": 32, "IL": 9.1, "I0": 2e-10, "Rs": 0.28, "Rsh": 420, "nNsVth": 1.95}, "P"),
    ("given_find", "Given: single cell, V = 0.5 V; IL = 6 A; I0 = 1e-9 A; Rs = 5 mΩ; Rsh = 15 Ω; n Ns Vth = 0.03 V. Find: terminal current I.",
     "energy_single_diode_current", {"V": 0.5, "IL": 6, "I0": 1e-9, "Rs": 0.005, "Rsh": 15, "nNsVth": 0.03}, "I"),
    ("email", "Hi Lucas,\nthe small panel on the weather station: IL 5.5 A, I0 2e-9 A, Rs 0.5 ohm, Rsh 250 ohm, nNsVth 1.4 V. The charge controller holds it at 24 V. How many watts is it delivering?\nCheers, Fay",
     "energy_single_diode_current", {"V": 24, "IL": 5.5, "I0": 2e-9, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.4}, "P"),

    # ---- single diode MPP
    ("textbook", "For a module with single-diode parameters IL = 8.8 A, I0 = 1e-10 A, Rs = 0.25 Ω, Rsh = 380 Ω and nNsVth = 1.85 V, determine the maximum power.",
     "energy_single_diode_mpp", {"IL": 8.8, "I0": 1e-10, "Rs": 0.25, "Rsh": 380, "nNsVth": 1.85}, "Pmp"),
    ("phone", "Voc? IL 9.4 A I0 3e-10 A Rs .3 Rsh 500 nNsVth 2.0 V",
     "energy_single_diode_mpp", {"IL": 9.4, "I0": 3e-10, "Rs": 0.3, "Rsh": 500, "nNsVth": 2.0}, "Voc"),
    ("given_find", "Given: IL = 7.5 A; I0 = 6e-11 A; Rs = 0.4 Ω; Rsh = 200 Ω; nNsVth = 1.6 V. Find: current at the maximum power point.",
     "energy_single_diode_mpp", {"IL": 7.5, "I0": 6e-11, "Rs": 0.4, "Rsh": 200, "nNsVth": 1.6}, "Imp"),
    ("email", "Hi Hana,\nfrom the flash-test fit: IL 10.5 A, I0 2.5e-10 A, Rs 0.2 ohm, Rsh 650 ohm, nNsVth 2.3 V. What fill factor does that imply?\nThanks, Pierre",
     "energy_single_diode_mpp", {"IL": 10.5, "I0": 2.5e-10, "Rs": 0.2, "Rsh": 650, "nNsVth": 2.3}, "FF"),

    # ---- single diode voltage
    ("textbook", "A module with IL = 8.2 A, I0 = 5e-10 A, Rs = 0.35 Ω, Rsh = 300 Ω and nNsVth = 1.75 V delivers 7 A. Using the single-diode equation, find the terminal voltage.",
     "energy_single_diode_voltage", {"I": 7, "IL": 8.2, "I0": 5e-10, "Rs": 0.35, "Rsh": 300, "nNsVth": 1.75}, "V"),
    ("phone", "V at I=4.5A? IL 5 I0 1e-10 Rs .2 Rsh 350 nNsVth 1.5V",
     "energy_single_diode_voltage", {"I": 4.5, "IL": 5, "I0": 1e-10, "Rs": 0.2, "Rsh": 350, "nNsVth": 1.5}, "V"),
    ("given_find", "Given: I = 2 A; IL = 9 A; I0 = 2e-10 A; Rs = 0.3 Ω; Rsh = 400 Ω; nNsVth = 1.9 V. Find: power V·I at that current.",
     "energy_single_diode_voltage", {"I": 2, "IL": 9, "I0": 2e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "P"),
    ("email", "Hi Omar,\nif the string current is forced to 8.5 A, what power does one module give? Its parameters: IL 9.3 A, I0 1.5e-10 A, Rs 0.27 ohm, Rsh 480 ohm, nNsVth 1.95 V.\nBest, Ling",
     "energy_single_diode_voltage", {"I": 8.5, "IL": 9.3, "I0": 1.5e-10, "Rs": 0.27, "Rsh": 480, "nNsVth": 1.95}, "P"),

    # ---- SLG fault
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus where X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.05 pu. The prefault voltage is 1.0 pu and the fault is bolted. Find the fault current magnitude.",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05, "Vf": 1.0}, "Ia"),
    ("phone", "SLG fault x1 .2 x2 .2 x0 .4, fault Z j0.1 pu -> |Vb| ?",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.4, "Xf": 0.1}, "Vb"),
    ("given_find", "Given: X1 = 0.12 pu; X2 = 0.14 pu; X0 = 0.25 pu; fault resistance Rf = 0.05 pu; Vf = 1.02 pu; single line-to-ground fault. Find: zero-sequence current |I0|.",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.25, "Rf": 0.05, "Vf": 1.02}, "I0"),
    ("email", "Hi Kasia,\nearth fault on the generator terminals: X1 0.08, X2 0.08, X0 0.03 pu, prefault 1.0 pu, no fault impedance. What's the magnitude of the neutral (earth) current 3I0?\nThanks, Rolf",
     "energy_slg_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.03, "Vf": 1.0}, "In"),

    # ---- declination
    ("textbook", "Using Cooper's equation, find the solar declination on 21 March (day 80 of the year).",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination day 172 in radians?",
     "energy_solar_declination", {"n": 172}, "declination_rad"),
    ("given_find", "Given: n = 355; Spencer's series. Find: solar declination δ (deg).",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Ada,\nfor the shading sketch I need the sun's declination on 1 August (day 213), in degrees.\nThanks, Max",
     "energy_solar_declination", {"n": 213}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle in Madrid (latitude 40.4° N, longitude 3.7° W, standard time UTC+1) at 14:00 local standard time on day 172.",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 172, "clock": 14.0, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth? lat 51.5N lon 0.1W, 10:30 GMT, doy 100",
     "energy_solar_position", {"latitude": 51.5, "longitude": -0.1, "n": 100, "clock": 10.5, "utc_offset": 0}, "azimuth_deg"),
    ("given_find", "Given: latitude 33.9° S; longitude 18.4° E; time zone UTC+2; local standard time 09:15; n = 15. Find: solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 15, "clock": 9.25, "utc_offset": 2}, "zenith_deg"),
    ("email", "Hi Cody,\nDenver office (39.74 N, 104.99 W, Mountain Standard Time = UTC-7): at 3:45 pm standard time on 10 November (day 314), what's the sun's hour angle? Trying to line up the shading photos.\nThanks, Beth",
     "energy_solar_position", {"latitude": 39.74, "longitude": -104.99, "n": 314, "clock": 15.75, "utc_offset": -7}, "hour_angle_deg"),

    # ---- solar time / hour angle
    ("textbook", "Determine the hour angle at 11:00 local standard time on day 45 at longitude 77° W, in time zone UTC-5.",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 11.0, "longitude": -77, "utc_offset": -5}, "hour_angle_deg"),
    ("phone", "solar time at 16:20 clock, lon 151.2E, utc+10, day 350?",
     "energy_solar_time_hour_angle", {"n": 350, "clock": 16 + 20 / 60, "longitude": 151.2, "utc_offset": 10}, "solar_time_h"),
    ("given_find", "Given: n = 250; local clock time 08:30; longitude 8.5° E; time zone UTC+1. Find: apparent solar time (decimal hours).",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 8.5, "longitude": 8.5, "utc_offset": 1}, "solar_time_h"),
    ("email", "Hi Priya,\nfor the Mumbai site (72.88° E, IST = UTC+5.5), at 12:30 local time on day 120, what is the hour angle? I think the sun hasn't reached solar noon yet but want to be sure.\nThanks, Arun",
     "energy_solar_time_hour_angle", {"n": 120, "clock": 12.5, "longitude": 72.88, "utc_offset": 5.5}, "hour_angle_deg"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 330 cells in series delivers 280 A at an average cell voltage of 0.66 V. Calculate the electrical power output of the stack.",
     "energy_stack_electrical_power", {"I": 280, "N": 330, "V_cell": 0.66}, "P"),
    ("phone", "stack voltage? 96 cells x .72V, 150A",
     "energy_stack_electrical_power", {"I": 150, "N": 96, "V_cell": 0.72}, "V_stack"),
    ("given_find", "Given: I = 2.5 kA; N = 150 cells; average cell voltage 1.9 V (electrolyser stack). Find: stack electrical power in kW.",
     "energy_stack_electrical_power", {"I": 2500, "N": 150, "V_cell": 1.9}, "P_kW"),
    ("email", "Hi Jan,\nthe SOFC demo module has 60 cells at about 0.8 V each and we draw 40 A. What's that in kW?\nCheers, Mette",
     "energy_stack_electrical_power", {"I": 40, "N": 60, "V_cell": 0.8}, "P_kW"),

    # ---- sun angles
    ("textbook", "At latitude 35° N, with a solar declination of -10° and an hour angle of -45°, find the solar altitude angle.",
     "energy_sun_angles", {"latitude": 35, "declination": -10, "hour_angle": -45}, "elevation_deg"),
    ("phone", "zenith angle at lat 52N, decl 23.45, solar noon (ω=0)?",
     "energy_sun_angles", {"latitude": 52, "declination": 23.45, "hour_angle": 0}, "zenith_deg"),
    ("given_find", "Given: latitude φ = -25°; declination δ = 15°; hour angle ω = 60°. Find: solar azimuth (clockwise from north).",
     "energy_sun_angles", {"latitude": -25, "declination": 15, "hour_angle": 60}, "azimuth_deg"),
    ("email", "Hi Rene,\nat 2 pm solar time the hour angle is +30°. Our site is at 45.5° N and the declination that day is 5°. Which azimuth is the sun at? I need it for the shade analysis.\nThanks, Mila",
     "energy_sun_angles", {"latitude": 45.5, "declination": 5, "hour_angle": 30}, "azimuth_deg"),

    # ---- sunrise/sunset
    ("textbook", "Calculate the length of the day at latitude 59.9° N, longitude 10.75° E (time zone UTC+1) on day 172.",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("phone", "sunrise time? lat 34.05N lon 118.25W, utc-8, jan 15 (day 15)",
     "energy_sunrise_sunset", {"latitude": 34.05, "longitude": -118.25, "n": 15, "utc_offset": -8}, "sunrise_h"),
    ("given_find", "Given: latitude 41.9° N; longitude 12.5° E; time zone UTC+1; n = 300. Find: sunset (local clock time, decimal hours).",
     "energy_sunrise_sunset", {"latitude": 41.9, "longitude": 12.5, "n": 300, "utc_offset": 1}, "sunset_h"),
    ("email", "Hi Thabo,\nfor the Cape Town install (33.92° S, 18.42° E, SAST = UTC+2) on day 355: at what clock time is solar noon? I'd like to schedule the IV-curve tracing around it.\nCheers, Femke",
     "energy_sunrise_sunset", {"latitude": -33.92, "longitude": 18.42, "n": 355, "utc_offset": 2}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "In a power system, generators connect buses 1 and 2 to the reference node through reactances of 0.2 pu and 0.25 pu respectively. Lines connect buses 1-2 (0.1 pu), 1-3 (0.2 pu) and 2-3 (0.15 pu). Find the per-unit fault current for a bolted three-phase fault at bus 3 with a prefault voltage of 1.0 pu.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-2 0.25, 1-2 0.1, 1-3 0.2, 2-3 0.15", "fault_bus": 3, "Vf": 1.0}, "If"),
    ("phone", "3ph fault at bus 2, network 0-1 .1, 1-2 .2, 0-2 .3 pu -> fault amps on 100MVA 33kV base?",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 0-2 0.3", "fault_bus": 2, "S_base": 100e6, "V_base": 33e3}, "If_A"),
    ("given_find", "Given: branches 0-1 j0.15, 0-3 j0.2, 1-2 j0.12, 2-3 j0.1, 1-3 j0.25 pu; fault at bus 2 through Xf = 0.05 pu; Vf = 1.05 pu. Find: Thevenin reactance Z22 at the faulted bus.",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-3 0.2, 1-2 0.12, 2-3 0.1, 1-3 0.25", "fault_bus": 2, "Xf": 0.05, "Vf": 1.05}, "X_th"),
    ("email", "Hi Paolo,\nthe 4-bus model: a source at bus 1 (0.08 pu to ground) and one at bus 4 (0.12 pu), lines 1-2 0.06, 2-3 0.1 and 3-4 0.05 pu. For a bolted three-phase fault at bus 3, how much voltage is left at bus 1 during the fault? Prefault 1.0 pu everywhere.\nGrazie, Anja",
     "energy_symmetrical_fault", {"network": "0-1 0.08, 0-4 0.12, 1-2 0.06, 2-3 0.1, 3-4 0.05", "fault_bus": 3, "Vf": 1.0}, "V", 0),

    # ---- synchronous generator
    ("textbook", "A three-phase, star-connected 11 kV synchronous generator has a synchronous reactance of 6 Ω per phase and negligible armature resistance. It delivers 400 A at 0.8 power factor lagging at rated terminal voltage. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 400, "pf": 0.8, "Xs": 6, "pf_type": "lagging"}, "E_line"),
    ("phone", "syn gen power angle? 6.6kV 300A pf .9 lead Xs 8ohm Ra .3",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 300, "pf": 0.9, "Xs": 8, "Ra": 0.3, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: VL = 13.8 kV (star); IL = 1,000 A; pf = 0.85 lagging; Xs = 2.5 Ω per phase; Ra = 0.05 Ω. Find: voltage regulation (%).",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 1000, "pf": 0.85, "Xs": 2.5, "Ra": 0.05, "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hi Rob,\nthe 400 V star-connected standby alternator supplies 150 A at unity power factor; Xs is about 0.9 ohm per phase and we can ignore Ra. What's the EMF per phase?\nCheers, Kate",
     "energy_synchronous_generator", {"VL": 400, "IL": 150, "pf": 1.0, "Xs": 0.9}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Determine the synchronous speed in rpm of a 6-pole induction motor supplied at 50 Hz.",
     "energy_synchronous_speed", {"f": 50, "poles": 6}, "n_sync_rpm"),
    ("phone", "4 pole 60hz motor running 1740 rpm, slip?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1740 * 2 * math.pi / 60}, "slip"),
    ("given_find", "Given: f = 50 Hz; 8 poles; slip 3.5 %. Find: rotor speed (rpm).",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "s": 0.035}, "n_rotor_rpm"),
    ("email", "Hi Li,\nthe 2-pole 60 Hz pump motor is running at 3,510 rpm according to the tach. What frequency are the rotor currents at?\nThanks, Sergio",
     "energy_synchronous_speed", {"f": 60, "poles": 2, "n_r": 3510 * 2 * math.pi / 60}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced delta-connected load draws a line current of 30 A from a 415 V three-phase supply at a power factor of 0.85 lagging. Find the total real power.",
     "energy_three_phase_power", {"VL": 415, "IL": 30, "pf": 0.85, "connection": "delta", "pf_type": "lagging"}, "P"),
    ("phone", "3ph star load 400V 63A pf .92 lag -> kvar? (want Q)",
     "energy_three_phase_power", {"VL": 400, "IL": 63, "pf": 0.92, "connection": "star", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: VL = 690 V; IL = 120 A; pf = 0.9 leading; star (wye) connection. Find: voltage across each phase of the load.",
     "energy_three_phase_power", {"VL": 690, "IL": 120, "pf": 0.9, "connection": "star", "pf_type": "leading"}, "V_phase"),
    ("email", "Hi Dan,\nthe delta-wound heater bank on the 480 V line pulls 45 A per line at unity pf. What current flows in each heater element (i.e. each phase of the delta)?\nCheers, Molly",
     "energy_three_phase_power", {"VL": 480, "IL": 45, "pf": 1.0, "connection": "delta"}, "I_phase"),

    # ---- transformer loading
    ("textbook", "A 1000 kVA, 20/0.4 kV distribution transformer has a short-circuit voltage of 6 % (resistive part 1.05 %), no-load losses of 1.1 kW and a no-load current of 0.2 %. With rated voltage applied on the HV side and a load of 800 kW and 300 kvar on the LV side, find the LV-side voltage.",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.0105, "P0": 1100, "i0": 0.002, "P": 800e3, "Q": 300e3}, "V_lv_actual"),
    ("phone", "trafo 400kVA 11/0.42kV vk 4% vkr 1.2% P0 0.9kW i0 .5%, load 300kW 120kvar -> efficiency?",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 11e3, "V_lv": 420, "vk": 0.04, "vkr": 0.012, "P0": 900, "i0": 0.005, "P": 300e3, "Q": 120e3}, "efficiency_pct"),
    ("given_find", "Given: Sn = 2.5 MVA; 33 kV / 690 V; vk = 0.07; vkr = 0.009; P0 = 2.4 kW; i0 = 0.004; load P = 2 MW, Q = 0.9 Mvar. Find: transformer loading (%).",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 690, "vk": 0.07, "vkr": 0.009, "P0": 2400, "i0": 0.004, "P": 2e6, "Q": 0.9e6}, "loading_pct"),
    ("email", "Hi Gerrit,\nthe 630 kVA 10/0.4 kV unit at the school: uk 4.5 %, copper part 1.3 %, iron loss 1.2 kW, magnetising current 0.6 %. With 500 kW and 200 kvar on the LV side, what are the total real losses?\nGroeten, Noor",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.045, "vkr": 0.013, "P0": 1200, "i0": 0.006, "P": 500e3, "Q": 200e3}, "P_loss"),

    # ---- transformer max efficiency
    ("textbook", "A 250 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 3.5 kW and supplies a load at 0.85 power factor. At what fraction of full load does maximum efficiency occur?",
     "energy_transformer_max_efficiency", {"S": 250e3, "P_core": 1200, "P_cu_fl": 3500, "pf": 0.85}, "load_fraction"),
    ("phone", "max eff of 50kVA xfmr? core 220W, Cu FL 780W, pf 0.9",
     "energy_transformer_max_efficiency", {"S": 50e3, "P_core": 220, "P_cu_fl": 780, "pf": 0.9}, "efficiency_max_pct"),
    ("given_find", "Given: S = 1.5 MVA; P_core = 2.8 kW; P_cu,fl = 14 kW; pf = 0.8. Find: apparent power at which efficiency is maximum.",
     "energy_transformer_max_efficiency", {"S": 1.5e6, "P_core": 2800, "P_cu_fl": 14000, "pf": 0.8}, "S_at_max"),
    ("email", "Hi Kim,\nthe 100 kVA unit's test sheet says no-load loss 400 W and full-load copper loss 1.5 kW. For a 0.95 pf load, what's the full-load efficiency?\nThanks, Ali",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 400, "P_cu_fl": 1500, "pf": 0.95}, "efficiency_full_load_pct"),

    # ---- transformer performance
    ("textbook", "A 20 kVA, 8000/240 V transformer has the following parameters referred to the primary: Req = 32 Ω, Xeq = 45 Ω, Rc = 250 kΩ and Xm = 30 kΩ. Using the approximate equivalent circuit, find the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 20e3, "V1": 8000, "V2": 240, "Req": 32, "Xeq": 45, "Rc": 250e3, "Xm": 30e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "trafo efficiency @ 75% load pf .9 lag: 50kVA 2400/240V Req 1.2 Xeq 3.2 Rc 60k Xm 12k ohm (HV side)",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 3.2, "Rc": 60e3, "Xm": 12e3, "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: S = 15 kVA; V1/V2 = 2300/230 V; Req = 4 Ω; Xeq = 10 Ω; Rc = 40 kΩ; Xm = 8 kΩ (primary side); half load at pf 0.85 leading. Find: primary voltage required for rated secondary voltage.",
     "energy_transformer_performance", {"S": 15e3, "V1": 2300, "V2": 230, "Req": 4, "Xeq": 10, "Rc": 40e3, "Xm": 8e3, "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "V1_required"),
    ("email", "Hi Nora,\nthe 75 kVA 4160/480 V transformer (HV-side values: Req 2.9 ohm, Xeq 7.1 ohm, Rc 95 kohm, Xm 18 kohm) will run at 110 % load, 0.7 pf lagging during the shutdown. What copper loss should I plan for?\nThanks, Brian",
     "energy_transformer_performance", {"S": 75e3, "V1": 4160, "V2": 480, "Req": 2.9, "Xeq": 7.1, "Rc": 95e3, "Xm": 18e3, "load": 1.1, "pf": 0.7, "pf_type": "lagging"}, "P_cu"),

    # ---- transformer tests
    ("textbook", "An open-circuit test on a transformer gives 230 V, 2.1 A and 150 W; a short-circuit test gives 55 V, 20.8 A and 410 W. Determine the equivalent leakage reactance.",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 2.1, "Poc": 150, "Vsc": 55, "Isc": 20.8, "Psc": 410}, "Xeq"),
    ("phone", "OC test 400V 1.5A 120W, SC test 18V 25A 300W -> Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 1.5, "Poc": 120, "Vsc": 18, "Isc": 25, "Psc": 300}, "Rc"),
    ("given_find", "Given: Voc = 2.4 kV, Ioc = 0.8 A, Poc = 1.1 kW; Vsc = 260 V, Isc = 40 A, Psc = 2.9 kW. Find: magnetizing reactance Xm.",
     "energy_transformer_tests", {"Voc": 2400, "Ioc": 0.8, "Poc": 1100, "Vsc": 260, "Isc": 40, "Psc": 2900}, "Xm"),
    ("email", "Hi Yusuf,\ntest results are in: short-circuit test 520 V, 9.1 A, 1.8 kW; open-circuit test 415 V, 6 A, 950 W. What's the short-circuit power factor?\nRegards, Dana",
     "energy_transformer_tests", {"Voc": 415, "Ioc": 6, "Poc": 950, "Vsc": 520, "Isc": 9.1, "Psc": 1800}, "pf_sc"),

    # ---- two-bus load flow
    ("textbook", "A 66 kV source supplies a constant-power load of 30 MW and 12 Mvar through a line with a resistance of 5 Ω and a reactance of 20 Ω per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 5, "X": 20, "P": 30e6, "Q": 12e6}, "Vr"),
    ("phone", "2 bus: Vs 11kV, line 0.8+j1.6 ohm, load 3MW 1.5Mvar -> % volt drop?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.8, "X": 1.6, "P": 3e6, "Q": 1.5e6}, "voltage_drop_pct"),
    ("given_find", "Given: Vs = 132 kV; R = 6 Ω; X = 35 Ω per phase; P = 80 MW; Q = -10 Mvar (capacitive load). Find: line current.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 6, "X": 35, "P": 80e6, "Q": -10e6}, "I"),
    ("email", "Hi Sami,\nthe 33 kV spur feeds a 9 MW / 4 Mvar load; line impedance 2.4 + j7.5 ohm per phase. With 33 kV held at the source, what are the real losses in the line?\nCheers, Tanja",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 2.4, "X": 7.5, "P": 9e6, "Q": 4e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A 2 MW turbine has the power curve 3 m/s: 0 kW, 6 m/s: 350 kW, 9 m/s: 1,200 kW, 12 m/s: 2,000 kW, 25 m/s: 2,000 kW. The site wind follows a Weibull distribution with k = 2.1 and c = 8.2 m/s. Estimate the annual energy production (8760 h).",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 350, 1200, 2000, 2000], "k": 2.1, "c": 8.2, "hours": 8760}, "AEP_MWh"),
    ("phone", "cap factor? weibull k 1.8 c 7 m/s, power curve 4,8,12,25 m/s -> 0,700,1500,1500 kW",
     "energy_weibull_aep", {"speeds": [4, 8, 12, 25], "powers": [0, 700, 1500, 1500], "k": 1.8, "c": 7}, "capacity_factor"),
    ("given_find", "Given: power curve speeds 3, 5, 7, 9, 11, 13, 25 m/s → 0, 80, 300, 700, 1200, 1500, 1500 kW; Weibull k = 2.4, c = 9.5 m/s; period of 744 h (January). Find: energy over the period (MWh).",
     "energy_weibull_aep", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 80, 300, 700, 1200, 1500, 1500], "k": 2.4, "c": 9.5, "hours": 744}, "AEP_MWh"),
    ("email", "Hi Ewa,\nfor the community turbine: site Weibull k 2.0 and scale 6.5 m/s, power curve 3 -> 0, 5 -> 60, 10 -> 600, 13 -> 900, 25 -> 900 kW. What mean output in kW should we put in the business plan?\nThanks, Liam",
     "energy_weibull_aep", {"speeds": [3, 5, 10, 13, 25], "powers": [0, 60, 600, 900, 900], "k": 2.0, "c": 6.5}, "mean_power_kW"),

    # ---- Weibull wind
    ("textbook", "Wind speeds at a site follow a Weibull distribution with shape factor k = 2.2 and scale factor c = 7.8 m/s. With an air density of 1.225 kg/m^3, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2.2, "c": 7.8, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 1.9 c 6 m/s rho 1.2, mean speed?",
     "energy_weibull_wind", {"k": 1.9, "c": 6, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 3.0; c = 10 m/s; ρ = 1.18 kg/m³. Find: most probable wind speed.",
     "energy_weibull_wind", {"k": 3.0, "c": 10, "rho": 1.18}, "v_most_probable"),
    ("email", "Hi Finn,\noffshore met data fits a Weibull with k = 2.3 and scale 9.4 m/s, air density 1.23 kg/m3. Which wind speed carries the most energy over the year? I want to check the rated speed choice.\nBest, Signe",
     "energy_weibull_wind", {"k": 2.3, "c": 9.4, "rho": 1.23}, "v_max_energy"),

    # ---- wind power
    ("textbook", "A horizontal-axis turbine with a rotor diameter of 110 m faces a 9.5 m/s wind in air of density 1.2 kg/m^3. Calculate the power available in the wind passing through the rotor.",
     "energy_wind_power", {"rho": 1.2, "D": 110, "v": 9.5}, "P_wind"),
    ("phone", "wind power density W/m2 @ 12 m/s, rho 1.225, 90m rotor",
     "energy_wind_power", {"rho": 1.225, "D": 90, "v": 12}, "power_density"),
    ("given_find", "Given: D = 82 m; v = 7 m/s; ρ = 1.16 kg/m³; Cp = 0.45. Find: rotor power at that power coefficient.",
     "energy_wind_power", {"rho": 1.16, "D": 82, "v": 7, "cp": 0.45}, "P"),
    ("email", "Hi Ruby,\na farmer is asking about a small 5 m diameter turbine. Typical wind there is 18 mph, air about 1.2 kg/m3. What is the absolute most it could ever extract (Betz limit)?\nCheers, Hal",
     "energy_wind_power", {"rho": 1.2, "D": 5, "v": 18 * 0.44704}, "P_betz"),

    # ---- log shear
    ("textbook", "The wind speed measured at 10 m above farmland with a roughness length of 0.03 m is 5.5 m/s. Using the logarithmic wind profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 10, "h2": 80, "z0": 0.03}, "v2"),
    ("phone", "log law: 6.2 m/s @ 20m -> 120m hub, z0 .1m",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 20, "h2": 120, "z0": 0.1}, "v2"),
    ("given_find", "Given: v1 = 4.8 m/s at h1 = 15 m; target height 60 m; roughness length z0 = 0.5 m; surrounding tree height 10 m (displacement 0.7 × 10 m). Find: v2 (log profile).",
     "energy_wind_shear_log", {"v1": 4.8, "h1": 15, "h2": 60, "z0": 0.5, "d": 10}, "v2"),
    ("email", "Hi Jack,\nour 50 ft met mast read 11 mph. Log-law extrapolation to a 200 ft hub over open grassland (z0 = 0.05 m), what speed do we get, in m/s?\nThanks, Tess",
     "energy_wind_shear_log", {"v1": 11 * 0.44704, "h1": 50 * 0.3048, "h2": 200 * 0.3048, "z0": 0.05}, "v2"),

    # ---- power-law shear
    ("textbook", "An anemometer 10 m above the ground records 6 m/s. Using the power law with an exponent of 1/7, estimate the wind speed at a hub height of 100 m.",
     "energy_wind_shear_power_law", {"v1": 6, "h1": 10, "h2": 100, "alpha": 1 / 7}, "v2"),
    ("phone", "power law α .2, 7.1 m/s @ 40m -> 140m?",
     "energy_wind_shear_power_law", {"v1": 7.1, "h1": 40, "h2": 140, "alpha": 0.2}, "v2"),
    ("given_find", "Given: wind speed 25 km/h at 10 m; hub height 90 m; shear exponent α = 0.14. Find: hub-height wind speed.",
     "energy_wind_shear_power_law", {"v1": 25 / 3.6, "h1": 10, "h2": 90, "alpha": 0.14}, "v2"),
    ("email", "Hi Mona,\nthe 60 m mast gives an annual mean of 7.4 m/s. The new turbines have 150 m hubs and the measured shear exponent is 0.25. What mean speed should we assume at hub height?\nCheers, Ted",
     "energy_wind_shear_power_law", {"v1": 7.4, "h1": 60, "h2": 150, "alpha": 0.25}, "v2"),
]

REFUSED = [
    # ---- phone
    ("phone", "wind power thru 80m rotor, rho 1.225?", "missing: wind speed"),
    ("phone", "noct 45C module, 800W/m2 -> cell temp?", "missing: ambient air temperature"),
    ("phone", "how many kg LH2 in 150L tank at 20 K, 3 bar?", "out of range: liquid hydrogen at 20 K is outside the real-gas tank model (200-700 K)"),
    ("phone", "methane in 50L cyl @ 200 bar 25C, mass?", "different gas: the tank capability models hydrogen only"),
    ("phone", "rotor 80m, 10m/s, rho 1.2, cp 0.65 -> power?", "impossible: power coefficient above the Betz limit 16/27"),
    ("phone", "SLG fault x1 .2 x2 .2 -> Ia?", "missing: zero-sequence reactance X0"),
    ("phone", "swing curve: rotor angle at t=0.3s after 3ph fault, H 5s Pm .8 Pmax 2.0?", "capability absent: time-domain swing-equation simulation"),
    ("phone", "sync speed 5 pole motor 50hz?", "impossible: odd number of poles"),
    ("phone", "sandia inverter model ac out, pdc 3kW, paco 5kW, c0..c3 from CEC list?", "method not offered: Sandia inverter model (only PVWatts)"),
    ("phone", "li-ion SOH after 800 cycles @1C 25C?", "capability absent: battery ageing / state of health"),
    ("phone", "sun elevation lat 95N lon 10E noon utc+1 day 172?", "impossible: latitude beyond 90 degrees"),
    ("phone", "air mass at zenith 95°?", "impossible: sun below the horizon (zenith >= 90)"),
    ("phone", "single diode Pmp? IL 9A Rs .3 Rsh 400 nNsVth 1.9", "missing: diode saturation current I0"),
    ("phone", "perez poa tilt 30 az 180 zen 40 az 190, dni 500 ghi 300 dhi 450 alb .2 day 150", "contradictory: diffuse horizontal exceeds global horizontal"),
    ("phone", "hub air density? p 1000 hPa at 2m, hub 100m", "missing: air temperature and its height"),

    # ---- textbook
    ("textbook", "A 132 kV, 80 km three-phase line delivers 50 MW to a substation. Find the sending-end voltage.", "missing: line impedance and load power factor"),
    ("textbook", "Using the Orgill-Hollands correlation, estimate the diffuse horizontal irradiance when the global horizontal irradiance is 500 W/m^2, the zenith angle is 40° and the day of the year is 120.", "method not offered: only the Erbs decomposition"),
    ("textbook", "Hydrogen at 20 bar and 300 K is compressed to 500 bar in a three-stage compressor with intercooling back to 300 K between stages. Find the total specific work.", "capability absent: multi-stage intercooled compression (single stage only)"),
    ("textbook", "A solid-oxide co-electrolysis stack of 40 cells converts CO2 and steam into syngas at 1.3 V per cell and 200 A. Find the CO production rate.", "different chemistry: the electrolyser capability covers water electrolysis only"),
    ("textbook", "A line-to-line fault occurs at a bus with X1 = 0.2 pu, X2 = -0.2 pu and X0 = 0.1 pu. Find the fault current.", "impossible: negative sequence network reactance negative, sum X1+X2 = 0"),
    ("textbook", "A generator supplies a mechanical power of 2.5 pu to an infinite bus. The pre-fault transfer limit is 2.0 pu, 0.4 pu during the fault and 1.8 pu after clearing. Find the critical clearing angle.", "impossible: mechanical power exceeds the pre-fault transfer limit"),
    ("textbook", "Two units have costs C1 = 500 + 5.3P + 0.004P^2 and C2 = 400 + 5.5P + 0.006P^2 with limits 100-450 MW. Using the B-coefficients B11 = 0.0001, B22 = 0.0002, B12 = 0, find the loss-inclusive economic dispatch for 600 MW.", "method not offered: economic dispatch with transmission losses"),
    ("textbook", "Using the Jensen wake model with a decay constant of 0.075, find the wind speed 5 rotor diameters downstream of an 80 m turbine with thrust coefficient 0.8 in a 10 m/s free stream.", "capability absent: wake modelling"),
    ("textbook", "A 400 V, 50 Hz, 4-pole star-connected induction motor has R1 = 0.5 Ω, X1 = 1.0 Ω, R2' = 0.4 Ω, X2' = 1.0 Ω, Xm = 30 Ω. It is plugged so that the slip is 1.8. Find the induced torque.", "out of range: slip above 1 (plugging) not modelled"),
    ("textbook", "Using the Faiman model, find the module temperature for an in-plane irradiance of 900 W/m^2 and a wind speed of 2 m/s.", "missing: ambient air temperature"),
    ("textbook", "A lead-acid battery delivers 5 A for 20 h. Using Peukert's law, estimate its run time at 10 A.", "missing: a second test (Peukert exponent needs two tests at different currents)"),
    ("textbook", "Calculate the day length at latitude 78.2° N, longitude 15.6° E (UTC+1) on day 172.", "impossible: polar day, the sun does not set"),
    ("textbook", "Using the Bird clear-sky model with ozone 0.3 cm and precipitable water 1.5 cm, find the GHI at a zenith angle of 30°.", "method not offered: Bird clear-sky model"),
    ("textbook", "Using Carson's equations, compute the zero-sequence impedance per km of a 50 Hz line with earth resistivity 100 Ω·m and phase spacing 4, 4, 8 m.", "capability absent: zero-sequence line impedance with earth return"),
    ("textbook", "A transformer supplying a load at 0.8 power factor has a core loss of 1 kW. Find its maximum efficiency.", "missing: rating and full-load copper loss"),

    # ---- given_find
    ("given_find", "Given: rotor diameter 100 m; wind speed 10 m/s; air density 1.225 kg/m^3; ideal actuator disc. Find: thrust coefficient.", "missing: axial induction factor"),
    ("given_find", "Given: a = 0.6; D = 80 m; v = 10 m/s; ρ = 1.225 kg/m³. Find: power coefficient of the actuator disc.", "out of range: induction factor must be below 0.5"),
    ("given_find", "Given: wind speed 6 m/s at 10 m; shear exponent α = 0.14. Find: wind speed at hub height.", "missing: hub height"),
    ("given_find", "Given: Weibull k = 0.8; c = 7 m/s; ρ = 1.225 kg/m³. Find: mean power density.", "out of range: shape factor k must exceed 1"),
    ("given_find", "Given: GHI = 500 W/m²; zenith 40°; day 100; dew point 10 °C. Find: DNI by the DIRINT model.", "method not offered: DIRINT (only DISC and Erbs)"),
    ("given_find", "Given: natural gas; p1 = 50 bar; p2 = 200 bar; T = 300 K. Find: isothermal compression work per kg.", "different gas: the compression capability models hydrogen"),
    ("given_find", "Given: VL = 400 V; IL = 50 A; pf = 1.3; star connection. Find: real power.", "impossible: power factor above 1"),
    ("given_find", "Given: 40 cells; stack current 500 A; cell voltage 0.9 V; water electrolysis. Find: hydrogen production in kg/h.", "impossible: electrolysis cell voltage below the 1.23 V reversible voltage"),
    ("given_find", "Given: Vs = 33 kV; R = 3 Ω; X = 12 Ω per phase; load P = 10 MW. Find: receiving-end voltage.", "missing: load reactive power (or power factor)"),
    ("given_find", "Given: day of year n = 400; Cooper's equation. Find: solar declination.", "impossible: day of year above 366"),
    ("given_find", "Given: open-circuit test 240 V, 2 A, 600 W; short-circuit test 50 V, 10 A, 200 W. Find: magnetizing reactance.", "impossible: open-circuit power exceeds V·I"),
    ("given_find", "Given: 400 kV line, phase spacing 11 m flat, conductor radius 1.6 cm, air density factor 0.95. Find: corona inception voltage.", "capability absent: corona"),
    ("given_find", "Given: initial SOC 120 %; capacity 50 Ah; currents [5, 5] A; step 1 h. Find: final SOC.", "impossible: initial state of charge above 100 %"),
    ("given_find", "Given: 5 kWp rooftop PV system in Berlin. Find: annual energy yield.", "too vague / capability absent: no irradiance or yield model inputs"),
    ("given_find", "Given: Pdc = 3 kW; inverter DC rating 5 kW; nominal efficiency 0.3. Find: AC output.", "out of range: nominal efficiency must exceed 0.5"),

    # ---- email
    ("email", "Hi Ken, can you tell me how much hydrogen is in the new storage tank? It's rated for 350 bar. Thanks, Sue", "missing: tank volume and gas temperature"),
    ("email", "Hi Rita,\nwe're quoting a vanadium redox flow battery for 100 kWh. How many cubic metres of electrolyte do we need at 1.6 M vanadium?\nThanks, Olu", "capability absent: flow-battery electrolyte sizing"),
    ("email", "Hi Max, what would the LCOE of the 5 MW wind farm be at 7 % discount rate over 25 years with a capex of 1,300 EUR/kW? Cheers, Jana", "capability absent: levelised cost of energy"),
    ("email", "Hi Andre,\nwe need a 48 V, 10 kWh pack from 3.2 V LFP cells. How many cells is that in total?\nBest, Ivo", "missing: cell capacity"),
    ("email", "Hello Farid,\nhow many kg of ammonia are in the 2 m3 vessel at 10 bar and 20 °C?\nRegards, Tina", "different fluid: the tank capability models hydrogen"),
    ("email", "Hi Pat,\nthe neighbours are complaining. How many hours a year of shadow flicker will house 7 get from turbine T3 (hub 100 m, rotor 120 m, 600 m away)?\nThanks, Moe", "capability absent: shadow flicker"),
    ("email", "Hi Lea,\nplease run the King sky-diffuse model for our 30° south-facing array: zenith 40°, solar azimuth 190°, DNI 800, GHI 733, DHI 120 W/m2, albedo 0.2. Total POA?\nThanks, Bo", "method not offered: King sky-diffuse model"),
    ("email", "Hi Ute,\nthe 630 kVA 10/0.4 kV transformer (uk 4 %, ukr 1.2 %, P0 1 kW, i0 0.5 %) is on the -2.5 % tap. With a 450 kW / 180 kvar load, what's the LV voltage?\nCheers, Karl", "out of range: only the nominal tap is modelled"),
    ("email", "Hi Jin,\nthe hydro unit is a salient-pole machine with Xd = 1.0 pu and Xq = 0.6 pu. At rated voltage, 1.0 pu current and 0.85 pf lagging, what's the excitation EMF?\nThanks, Sara", "method not offered: salient-pole (two-reaction) generator; model is cylindrical rotor"),
    ("email", "Hi Tom,\nfor the sundial plaque, what's the equation of time on 30 February?\nCheers, Liv", "impossible: 30 February does not exist"),
    ("email", "Hi Alba,\nour DMFC stack runs 30 cells at 0.45 V and 12 A on methanol. How much methanol does it burn per hour?\nThanks, Nick", "different fuel: the fuel-cell capability models hydrogen cells"),
    ("email", "Hi Sid, what clear-sky GHI should we expect at our site tomorrow at noon? Cheers, Amy", "too vague: no location, zenith angle or turbidity"),
    ("email", "Hi Vera,\nwhat's the continuous ampacity of a 240 mm2 XLPE aluminium cable, direct buried at 0.8 m, soil resistivity 1.5 K·m/W?\nRegards, Hugo", "capability absent: cable ampacity"),
    ("email", "Hi Raj,\nthe VFD feeds a 75 kW motor; the 5th and 7th harmonics are 18 % and 11 % of the fundamental. What's the current THD?\nThanks, Ana", "capability absent: harmonic distortion"),
    ("email", "Hi Greta,\nlog-law question: the mast reads 5 m/s at 40 m inside the forest edge (trees 30 m tall, so displacement 21 m), z0 = 1 m. What's the speed at 15 m?\nThanks, Olaf", "out of range: target height below the displacement height"),
]
