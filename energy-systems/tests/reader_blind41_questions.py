"""Blind reader question set 41: energy-systems calculator.

Registers: textbook, phone, given_find, email. Inputs are stored in each
input's own unit (SI: K, Pa, J, C, W, VA, var, m, s; angles in degrees where
the meaning says degrees; percentages as fractions where the meaning says
'fraction or %').
"""
import math

K0 = 273.15

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "An ideal actuator disc of 90 m diameter operates in a 9 m/s wind with an axial induction factor of 0.25. Taking air density as 1.225 kg/m^3, determine the power coefficient.",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.225, "D": 90, "v": 9}, "Cp"),
    ("phone", "actuator disc a=.2, D 60m, v 11 m/s rho 1.2 -> thrust on rotor?",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.2, "D": 60, "v": 11}, "T"),
    ("given_find", "Given: induction factor a = 0.3; rotor diameter 120 m; upstream wind 8 m/s; air density 1.18 kg/m^3. Find: the wind speed far downstream in the wake.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.18, "D": 120, "v": 8}, "v_wake"),
    ("email", "Hi Priya, for the momentum-theory slide I need the velocity right at the rotor plane. Rotor is 100 m across, freestream 10 m/s, a = 1/3, air 1.225 kg/m3. Could you run it? Thanks, Tom",
     "energy_actuator_disc", {"a": 1/3, "rho": 1.225, "D": 100, "v": 10}, "v_disc"),

    # ---- air mass
    ("textbook", "Using the Kasten-Young (1989) formula, calculate the relative optical air mass when the sun is at a zenith angle of 65 degrees.",
     "energy_air_mass", {"zenith": 65, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "abs air mass z=72deg, site press 85 kPa?",
     "energy_air_mass", {"zenith": 72, "pressure": 85000}, "AM_absolute"),
    ("given_find", "Given: solar zenith 48.2 deg; air-mass model: simple (1/cos z). Find: relative air mass AM.",
     "energy_air_mass", {"zenith": 48.2, "model": "simple"}, "AM_relative"),
    ("email", "Morning Lena, our Denver test bench sits at about 83.4 kPa. With the sun 55 degrees from the zenith, what's the pressure-corrected (absolute) air mass using Gueymard 2003? Want to sanity-check the spectrum file. Best, Raj",
     "energy_air_mass", {"zenith": 55, "model": "gueymard2003", "pressure": 83400}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A collector tilted at 35 degrees faces due south (azimuth 180 deg). The sun is at a zenith angle of 40 degrees and an azimuth of 150 degrees. Find the angle of incidence of beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 150}, "aoi_deg"),
    ("phone", "cos AOI? tilt 20 az 200, sun zen 55 az 240",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 200, "zenith": 55, "azimuth": 240}, "cos_aoi"),
    ("given_find", "Given: panel tilt 10°, panel azimuth 90° (east-facing), sun zenith 30°, sun azimuth 100°. Find: incidence angle θ.",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 90, "zenith": 30, "azimuth": 100}, "aoi_deg"),
    ("email", "Hey Marco, roof array is 25 deg tilt pointing at 170 deg. At the 3pm snapshot the sun was at zenith 50 deg, azimuth 225 deg. Can you get me the angle between the beam and the panel normal? Ta, Jess",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 170, "zenith": 50, "azimuth": 225}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 400 V nominal, 60 kWh electric-vehicle battery is to be built from 3.6 V, 5 Ah cylindrical cells. Determine the total number of cells required.",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 60e3 * 3600, "V_cell": 3.6, "Q_cell": 5 * 3600}, "N_cells"),
    ("phone", "48V 10kWh pack from LFP 3.2V 100Ah cells, how many in series?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10e3 * 3600, "V_cell": 3.2, "Q_cell": 100 * 3600}, "N_series"),
    ("given_find", "Given: target pack voltage 350 V; target energy 20 kWh; cell 3.7 V nominal, 2.5 Ah. Find: number of parallel strings.",
     "energy_battery_pack_sizing", {"V_target": 350, "E_target": 20e3 * 3600, "V_cell": 3.7, "Q_cell": 2.5 * 3600}, "N_parallel"),
    ("email", "Hi Ana, for the e-bike pack quote: 36 V nominal, about 700 Wh, using 3.6 V / 3.4 Ah 18650s. What actual energy (kWh) does the resulting pack come out at once you round the cell counts up? Cheers, Ben",
     "energy_battery_pack_sizing", {"V_target": 36, "E_target": 700 * 3600, "V_cell": 3.6, "Q_cell": 3.4 * 3600}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium cell is modelled by a one-RC Thevenin circuit: OCV = 3.7 V, R0 = 15 mΩ, R1 = 25 mΩ, C1 = 2000 F. A constant 20 A discharge starts at t = 0. Find the terminal voltage after 60 s.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.025, "C1": 2000, "I": 20, "t": 60}, "V_terminal"),
    ("phone", "RC model tau? ocv 3.6, r0 10mohm r1 30mohm c1 1500F, 5A for 2 min",
     "energy_battery_rc_discharge", {"OCV": 3.6, "R0": 0.01, "R1": 0.03, "C1": 1500, "I": 5, "t": 120}, "tau"),
    ("given_find", "Given: OCV 4.0 V, R0 0.02 Ω, R1 0.04 Ω, C1 800 F, discharge current 10 A, elapsed time 5 min. Find: polarization voltage across the RC branch.",
     "energy_battery_rc_discharge", {"OCV": 4.0, "R0": 0.02, "R1": 0.04, "C1": 800, "I": 10, "t": 300}, "V_rc"),
    ("email", "Hi Omar, with the cell fit from last week (OCV 3.65 V, R0 12 milliohm, R1 18 milliohm, C1 3 kF) how much energy in Wh does it deliver over a 15 A pulse lasting 10 minutes? Thanks, Ines",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.012, "R1": 0.018, "C1": 3000, "I": 15, "t": 600}, "E_Wh"),

    # ---- Faiman
    ("textbook", "Using the Faiman model with default coefficients, estimate the module temperature at a plane-of-array irradiance of 900 W/m^2, ambient temperature 28 °C and wind speed 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": 28 + K0, "wind": 3}, "T_cell_C"),
    ("phone", "faiman Tmod in K? poa 750, air 15C, wind 1.5m/s u0=30 u1=5",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": 15 + K0, "wind": 1.5, "u0": 30, "u1": 5}, "T_cell"),
    ("given_find", "Given: G_poa = 1,050 W/m²; T_amb = 35 degC; wind = 0.5 m/s; Faiman U0 = 25 W/m²K, U1 = 6.84 W s/m³K. Find: module temperature in °C.",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": 35 + K0, "wind": 0.5, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("email", "Dear Klaus, for the desert site report could you estimate module temperature with Faiman (standard u0/u1)? Conditions: 1000 W/m2 on the plane, 41 C air, 4 m/s wind. Regards, Amira",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": 41 + K0, "wind": 4}, "T_cell_C"),

    # ---- NOCT
    ("textbook", "A PV module has a NOCT of 46 °C. Estimate the cell temperature when the irradiance is 850 W/m^2 and the ambient temperature is 30 °C.",
     "energy_cell_temperature_noct", {"poa": 850, "T_air": 30 + K0, "noct": 46 + K0}, "T_cell_C"),
    ("phone", "noct 45C, 1000W/m2, amb 25C -> cell temp kelvin?",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 25 + K0, "noct": 45 + K0}, "T_cell"),
    ("given_find", "Given: NOCT = 48 °C; plane-of-array irradiance = 600 W/m²; air temperature = 12 °C. Find: cell temperature T_c.",
     "energy_cell_temperature_noct", {"poa": 600, "T_air": 12 + K0, "noct": 48 + K0}, "T_cell_C"),
    ("email", "Hi Jo, datasheet says NOCT 44 degC. On a cold clear winter day, -5 C air and 700 W/m2 in plane, roughly how hot do the cells get? Just a ballpark for the Voc check. Thanks, Dev",
     "energy_cell_temperature_noct", {"poa": 700, "T_air": -5 + K0, "noct": 44 + K0}, "T_cell_C"),

    # ---- SAPM
    ("textbook", "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, calculate the cell temperature at 950 W/m^2 irradiance, 25 °C ambient and 2 m/s wind speed.",
     "energy_cell_temperature_sapm", {"poa": 950, "T_air": 25 + K0, "wind": 2, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back of module temp? close mount glass/glass, 800 W/m2, 30C, wind 1 m/s",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": 30 + K0, "wind": 1, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: irradiance 1000 W/m^2; ambient 20 °C; wind speed at 10 m 3 m/s; mounting: insulated back, glass/polymer. Find: cell temperature (SAPM).",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 20 + K0, "wind": 3, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),
    ("email", "Hi Sven, ground-mount uses open-rack glass-polymer modules. For the design hour (880 W/m2 POA, 33 degC, 5 m/s wind at 10 m) what's the SAPM back-surface module temperature? Cheers, Nadia",
     "energy_cell_temperature_sapm", {"poa": 880, "T_air": 33 + K0, "wind": 5, "mount": "open_rack_glass_polymer"}, "T_module_C"),

    # ---- Haurwitz
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 35 degrees.",
     "energy_clear_sky_haurwitz", {"zenith": 35}, "ghi"),
    ("phone", "haurwitz ghi @ zenith 70°?",
     "energy_clear_sky_haurwitz", {"zenith": 70}, "ghi"),
    ("given_find", "Given: apparent zenith angle 18.5 deg. Find: clear-sky GHI by the Haurwitz model.",
     "energy_clear_sky_haurwitz", {"zenith": 18.5}, "ghi"),
    ("email", "Hello Mia, quick sanity check for the QC script: with the sun at 52 degrees from vertical, what clear-sky global horizontal does Haurwitz predict? Thanks, Leo",
     "energy_clear_sky_haurwitz", {"zenith": 52}, "ghi"),

    # ---- Ineichen
    ("textbook", "Using the Ineichen-Perez clear-sky model, determine the direct normal irradiance at a site 1,200 m above sea level on day 172 for an apparent zenith angle of 25 degrees and a Linke turbidity of 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 3.5, "altitude": 1200, "n": 172}, "dni"),
    ("phone", "ineichen clear sky GHI zen 40 TL 4 alt 300m day 200",
     "energy_clear_sky_ineichen", {"zenith": 40, "linke_turbidity": 4, "altitude": 300, "n": 200}, "ghi"),
    ("given_find", "Given: zenith 60°; Linke turbidity TL = 2.8; altitude 0 m; day of year 15. Find: clear-sky diffuse horizontal irradiance DHI.",
     "energy_clear_sky_ineichen", {"zenith": 60, "linke_turbidity": 2.8, "altitude": 0, "n": 15}, "dhi"),
    ("email", "Hi Tariq, the Andes station is at 3.5 km altitude. For March 21 (day 80), TL about 2.5 and zenith 30 deg, what clear-sky GHI should we expect with Ineichen? Want to compare to the pyranometer. Best, Carla",
     "energy_clear_sky_ineichen", {"zenith": 30, "linke_turbidity": 2.5, "altitude": 3500, "n": 80}, "ghi"),

    # ---- Coulomb counting
    ("textbook", "A 50 Ah battery starts at 80 % state of charge. It is discharged at 10 A for one hour, then 20 A for one hour, then charged at 5 A for one hour (positive current = discharge). Using coulomb counting, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 50 * 3600, "currents": [10, 20, -5], "dt": 3600}, "SOC"),
    ("phone", "soc0 95%, 100Ah, currents 30,30,-10,40 A each 30 min -> min soc?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 100 * 3600, "currents": [30, 30, -10, 40], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.5; capacity 2.6 Ah; current profile 1.3 A, -2.6 A, 0.5 A (discharge positive); step length 15 min. Find: highest SOC reached.",
     "energy_coulomb_counting", {"SOC0": 0.5, "Q": 2.6 * 3600, "currents": [1.3, -2.6, 0.5], "dt": 900}, "SOC_max"),
    ("email", "Hi Greta, logger gave me per-minute currents of 12, 15, 8 and -4 A on the 40 Ah module, starting at 70% SOC. How many Ah net came out of it? Thanks, Paul",
     "energy_coulomb_counting", {"SOC0": 0.7, "Q": 40 * 3600, "currents": [12, 15, 8, -4], "dt": 60}, "charge_out_Ah"),
]
ANSWERABLE += [
    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu to an infinite bus. The pre-fault transfer limit is 2.0 pu, the limit during the fault is 0.5 pu and after clearing it is 1.6 pu. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "crit clearing time? Pm 1pu, Pmax pre 1.8, fault at terminals (0), post 1.8, H=5 s, 60Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 1.8, "Pmax_fault": 0, "Pmax_post": 1.8, "H": 5, "f": 60}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax before fault = 2.2 pu; Pmax during fault = 0.6 pu; Pmax after fault = 1.5 pu. Find: the initial rotor angle δ0.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.2, "Pmax_fault": 0.6, "Pmax_post": 1.5}, "delta0_deg"),
    ("email", "Hi Bruno, for the stability study: mechanical input 1.0 pu, transfer limits 2.5 pu pre-fault, 0.9 pu during, 2.0 pu post-fault. What is the maximum swing angle before we lose synchronism? Cheers, Hana",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.5, "Pmax_fault": 0.9, "Pmax_post": 2.0}, "delta_max_deg"),

    # ---- DC power flow
    ("textbook", "A three-bus system has lines 1-2 (x = 0.1 pu), 1-3 (x = 0.2 pu) and 2-3 (x = 0.25 pu). Bus 1 is the slack. Bus 2 injects 0.5 pu and bus 3 draws a load of 1.2 pu. Using a DC power flow, find the slack bus injection.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": [0.5, -1.2]}, "P_slack"),
    ("phone", "dc pf lines 1-2 x.05, 2-3 x.1, 1-3 x.08; P2=-0.8 P3=-0.6 pu. flow on line 1-2?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": [-0.8, -0.6]}, "flows", 0),
    ("given_find", "Given: lines 1-2 x=0.2 pu, 2-3 x=0.2 pu, 3-4 x=0.1 pu, 1-4 x=0.25 pu; net injections bus2 = 1.0 pu, bus3 = -1.5 pu, bus4 = -0.5 pu; bus 1 slack. Find: voltage angle at bus 3 in degrees.",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.2, 3-4 0.1, 1-4 0.25", "P": [1.0, -1.5, -0.5]}, "theta_deg", 2),
    ("email", "Hi Ivan, two-line radial toy case for the class: 1-2 with 0.12 pu reactance and 2-3 with 0.15 pu; bus 2 load 0.4 pu, bus 3 load 0.7 pu (so injections -0.4 and -0.7). What does the DC flow give for the power on the 2-3 line? Thanks, Sara",
     "energy_dc_power_flow", {"lines": "1-2 0.12, 2-3 0.15", "P": [-0.4, -0.7]}, "flows", 1),

    # ---- De Soto
    ("textbook", "A module has reference single-diode parameters IL_ref = 9.2 A, I0_ref = 2e-10 A, Rs = 0.35 Ω, Rsh_ref = 350 Ω, a_ref = 1.85 V and α_sc = 0.0045 A/K. Using the De Soto model, determine the saturation current at 700 W/m^2 and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 700, "T_cell": 50 + K0, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 9.2, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "I0"),
    ("phone", "desoto photocurrent at 900W/m2 40C? IL_ref 8.8 A, I0_ref 1e-10, Rs .3, Rsh 400, a_ref 1.9, alpha_sc .004 A/K",
     "energy_desoto_parameters", {"G": 900, "T_cell": 40 + K0, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 8.8, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "IL"),
    ("given_find", "Given: G = 500 W/m²; Tcell = 35 °C; alpha_sc = 0.005 A/K; a_ref = 1.7 V; IL_ref = 10 A; I0_ref = 5e-11 A; Rsh_ref = 300 Ω; Rs = 0.25 Ω. Find: shunt resistance at these conditions.",
     "energy_desoto_parameters", {"G": 500, "T_cell": 35 + K0, "alpha_sc": 0.005, "a_ref": 1.7, "IL_ref": 10, "I0_ref": 5e-11, "Rsh_ref": 300, "Rs": 0.25}, "Rsh"),
    ("email", "Hi Chen, can you translate our CEC fit to hot conditions? IL_ref 9.5 A, I0_ref 3e-10 A, Rs 0.4 ohm, Rsh_ref 500 ohm, a_ref 2.0 V, alpha_sc 0.0042 A/K. I need the modified ideality factor nNsVth at 1000 W/m2 and 65 C cell temperature. Thanks, Rosa",
     "energy_desoto_parameters", {"G": 1000, "T_cell": 65 + K0, "alpha_sc": 0.0042, "a_ref": 2.0, "IL_ref": 9.5, "I0_ref": 3e-10, "Rsh_ref": 500, "Rs": 0.4}, "nNsVth"),

    # ---- DISC
    ("textbook", "Using the DISC model, estimate the direct normal irradiance when the measured global horizontal irradiance is 720 W/m^2, the solar zenith angle is 32 degrees and the day of the year is 160.",
     "energy_disc_dni", {"ghi": 720, "zenith": 32, "n": 160}, "dni"),
    ("phone", "disc kt? ghi 450 zen 50 day 300",
     "energy_disc_dni", {"ghi": 450, "zenith": 50, "n": 300}, "kt"),
    ("given_find", "Given: GHI 880 W/m²; zenith 20°; day 190; site pressure 90 kPa. Find: DNI from the DISC model.",
     "energy_disc_dni", {"ghi": 880, "zenith": 20, "n": 190, "pressure": 90000}, "dni"),
    ("email", "Hi Yuki, for the DISC split on Feb 10 (day 41) with GHI 380 W/m2 at zenith 62 deg, what air mass does the model use internally? Site is at 95 kPa. Thanks, Ola",
     "energy_disc_dni", {"ghi": 380, "zenith": 62, "n": 41, "pressure": 95000}, "airmass"),

    # ---- DLG fault
    ("textbook", "A double line-to-ground fault occurs at a bus where X1 = 0.2 pu, X2 = 0.15 pu and X0 = 0.1 pu. The prefault voltage is 1.0 pu and the fault is solid. Find the magnitude of the phase-b fault current.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.15, "X0": 0.1}, "Ib"),
    ("phone", "LLG fault earth current? X1 .25 X2 .25 X0 .35 pu",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.35}, "In"),
    ("given_find", "Given: X1 = 0.12 pu; X2 = 0.14 pu; X0 = 0.08 pu; fault reactance Xf = 0.05 pu; Vf = 1.05 pu. Find: zero-sequence current |I0| for a double line-to-ground fault.",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08, "Xf": 0.05, "Vf": 1.05}, "I0"),
    ("email", "Hi Pedro, protection review: for a b-c-to-ground fault at the 33 kV bus (X1 0.3, X2 0.3, X0 0.5 pu, bolted), what's the healthy phase-a voltage in pu? Cheers, Mei",
     "energy_dlg_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.5}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 400 MW and 600 MW, each with 5 % droop, supply a 50 Hz system. The load increases by 80 MW. Neglecting load damping, find the change in system frequency.",
     "energy_droop_sharing", {"R": [0.05, 0.05], "ratings": [400, 600], "dP": 80, "f0": 50}, "df"),
    ("phone", "3 gens 200/300/500MW droop 4%,5%,5% 60Hz, +120MW load, new freq?",
     "energy_droop_sharing", {"R": [0.04, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 120, "f0": 60}, "f"),
    ("given_find", "Given: droops 0.05 and 0.03 pu; ratings 250 MW and 750 MW; load step +60 MW; f0 = 50 Hz; load damping D = 20 MW/Hz. Find: output change of generator 2.",
     "energy_droop_sharing", {"R": [0.05, 0.03], "ratings": [250, 750], "dP": 60, "f0": 50, "D": 20}, "dP_gen", 1),
    ("email", "Hi Lars, island grid question: units of 100 MW and 150 MW, both on 4% droop, 50 Hz. If we shed 30 MW of load (a decrease) and the load damping is 5 MW/Hz, how much relief comes from damping? Thanks, Eva",
     "energy_droop_sharing", {"R": [0.04, 0.04], "ratings": [100, 150], "dP": -30, "f0": 50, "D": 5}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three units have cost functions C_i = a + bP + cP^2: unit 1 (a=500, b=5.3, c=0.004, 200-450 MW), unit 2 (a=400, b=5.5, c=0.006, 150-350 MW), unit 3 (a=200, b=5.8, c=0.009, 100-225 MW). For a total demand of 800 MW, find the total hourly cost of the economic dispatch.",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225", "demand": 800}, "cost"),
    ("phone", "ED lambda? units: 100+8P+.01P^2 (50-300MW), 120+7P+.015P^2 (40-250MW). load 350 MW",
     "energy_economic_dispatch", {"costs": "100 8 0.01 50 300; 120 7 0.015 40 250", "demand": 350}, "lambda_"),
    ("given_find", "Given: unit A: a = 300 $/h, b = 6 $/MWh, c = 0.005 $/MW²h, 100 to 500 MW; unit B: a = 250, b = 6.5, c = 0.004, 100 to 400 MW; demand 600 MW. Find: output of unit B.",
     "energy_economic_dispatch", {"costs": "300 6 0.005 100 500; 250 6.5 0.004 100 400", "demand": 600}, "P", 1),
    ("email", "Hi Joao, for tomorrow's 1,000 MW peak hour: unit 1 cost 450 + 7.2P + 0.0035P^2 ($/h, limits 150-600 MW), unit 2 310 + 7.8P + 0.0042P^2 (limits 100-500 MW). How much should unit 1 carry under economic dispatch? Regards, Anke",
     "energy_economic_dispatch", {"costs": "450 7.2 0.0035 150 600; 310 7.8 0.0042 100 500", "demand": 1000}, "P", 0),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack of 100 cells in series operates at 1,500 A with a cell voltage of 1.9 V. Assuming 100 % Faradaic efficiency, calculate the specific electricity consumption in kWh per kg of hydrogen.",
     "energy_electrolyser", {"I": 1500, "N": 100, "V_cell": 1.9}, "specific_energy_kWh_per_kg"),
    ("phone", "electrolyser 60 cells 2.0V 800A faradaic 97% -> kg H2 per hour?",
     "energy_electrolyser", {"I": 800, "N": 60, "V_cell": 2.0, "faradaic": 0.97}, "H2_kg_h"),
    ("given_find", "Given: stack current 2 kA; 150 cells; cell voltage 1.8 V; Faradaic efficiency 0.98. Find: HHV efficiency of the electrolyser.",
     "energy_electrolyser", {"I": 2000, "N": 150, "V_cell": 1.8, "faradaic": 0.98}, "efficiency_HHV"),
    ("email", "Hi Noor, the alkaline unit runs 200 cells at 2.1 V and 3,000 A. How much water does it consume (kg/s) assuming ideal current efficiency? Need it for the deionizer sizing. Thanks, Felix",
     "energy_electrolyser", {"I": 3000, "N": 200, "V_cell": 2.1}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's formula, compute the equation of time on 3 November (day 307).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "EoT in seconds day 45?",
     "energy_equation_of_time", {"n": 45}, "eot_s"),
    ("given_find", "Given: day of year n = 200; formula: PVCDROM. Find: equation of time in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "pvcdrom"}, "eot_min"),
    ("email", "Hi Dan, for the sundial plaque: what's the equation of time on day 120 (about 30 April), in minutes, default formula is fine. Cheers, Ruth",
     "energy_equation_of_time", {"n": 120}, "eot_min"),

    # ---- Erbs
    ("textbook", "Using the Erbs correlation, estimate the diffuse horizontal irradiance for a measured GHI of 500 W/m^2 at a solar zenith angle of 45 degrees on day 100.",
     "energy_erbs_decomposition", {"ghi": 500, "zenith": 45, "n": 100}, "dhi"),
    ("phone", "erbs diffuse fraction ghi 300 zen 60 day 330",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 60, "n": 330}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 850 W/m²; zenith = 25°; n = 170. Find: direct normal irradiance via Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": 850, "zenith": 25, "n": 170}, "dni"),
    ("email", "Hi Anil, what clearness index does Erbs compute for GHI 640 W/m2 with the sun at 38 deg zenith on day 240? I'm debugging the kt clamp. Thx, Marta",
     "energy_erbs_decomposition", {"ghi": 640, "zenith": 38, "n": 240}, "kt"),

    # ---- extraterrestrial
    ("textbook", "Calculate the extraterrestrial normal irradiance on 4 July (day 185) using Spencer's Earth-Sun distance formula and a solar constant of 1366.1 W/m^2.",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer", "solar_constant": 1366.1}, "G_on"),
    ("phone", "earth sun distance factor day 3?",
     "energy_extraterrestrial_irradiance", {"n": 3}, "distance_factor"),
    ("given_find", "Given: day of year 80; formula ASCE; solar constant 1361 W/m². Find: G_on.",
     "energy_extraterrestrial_irradiance", {"n": 80, "method": "asce", "solar_constant": 1361}, "G_on"),
    ("email", "Hi Kai, what's the top-of-atmosphere normal irradiance on day 350? Default constant and formula are fine. Thanks, Lucia",
     "energy_extraterrestrial_irradiance", {"n": 350}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack has 120 cells in series and operates at 250 A with an average cell voltage of 0.68 V. Calculate the mass flow rate of hydrogen consumed.",
     "energy_fuel_cell_stack", {"I": 250, "N": 120, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "fc stack 80 cells .7V 150A util 85% -> H2 fed kg/s?",
     "energy_fuel_cell_stack", {"I": 150, "N": 80, "V_cell": 0.7, "utilization": 0.85}, "H2_fed_kg_s"),
    ("given_find", "Given: I = 300 A; N = 200 cells; V_cell = 0.65 V. Find: stack efficiency on LHV basis.",
     "energy_fuel_cell_stack", {"I": 300, "N": 200, "V_cell": 0.65}, "efficiency_LHV"),
    ("email", "Hey Ola, the backup-power stack (50 cells, 0.72 V each, 100 A) — how many grams of hydrogen per hour does it burn? Want to size the bottle rack. Cheers, Finn",
     "energy_fuel_cell_stack", {"I": 100, "N": 50, "V_cell": 0.72}, "H2_g_h"),

    # ---- GMD
    ("textbook", "A three-phase line has unsymmetrical spacing: D_ab = 4 m, D_bc = 5 m and D_ca = 8 m. Find the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 4, "D_bc": 5, "D_ca": 8}, "GMD"),
    ("phone", "GMD flat config 3m,3m,6m?",
     "energy_geometric_mean_distance", {"D_ab": 3, "D_bc": 3, "D_ca": 6}, "GMD"),
    ("given_find", "Given: Dab = 20 ft; Dbc = 20 ft; Dca = 40 ft. Find: GMD (in m).",
     "energy_geometric_mean_distance", {"D_ab": 20 * 0.3048, "D_bc": 20 * 0.3048, "D_ca": 40 * 0.3048}, "GMD"),
    ("email", "Hi Tom, how does the GMD compare with the plain average spacing for phases at 7 m, 7.5 m and 11 m? I need the ratio GMD/arithmetic mean. Thanks, Ada",
     "energy_geometric_mean_distance", {"D_ab": 7, "D_bc": 7.5, "D_ca": 11}, "ratio_to_mean"),
]
ANSWERABLE += [
    # ---- hub air density
    ("textbook", "A met mast records a pressure of 1005 hPa at 2 m and an air temperature of 12 °C at 10 m. Using the barometric model, estimate the air density at a hub height of 110 m.",
     "energy_hub_air_density", {"p": 100500, "h_p": 2, "T": 12 + K0, "h_T": 10, "hub": 110, "model": "barometric"}, "rho"),
    ("phone", "hub temp at 90m? p 98.6kPa @ 0m, T 18C @ 2m",
     "energy_hub_air_density", {"p": 98600, "h_p": 0, "T": 18 + K0, "h_T": 2, "hub": 90}, "T_hub"),
    ("given_find", "Given: p = 101.3 kPa measured at 5 m; T = 5 °C measured at 5 m; hub height 140 m; ideal-gas model. Find: pressure at hub height.",
     "energy_hub_air_density", {"p": 101300, "h_p": 5, "T": 5 + K0, "h_T": 5, "hub": 140, "model": "ideal_gas"}, "p_hub"),
    ("email", "Hi Erik, SCADA gives 950 mbar from the barometer at 3 m, and the thermometer at 80 m reads 22 degC. Hub is 80 m. What air density should I use for the power curve correction? Cheers, Ilse",
     "energy_hub_air_density", {"p": 95000, "h_p": 3, "T": 22 + K0, "h_T": 80, "hub": 80}, "rho"),

    # ---- H2 isentropic
    ("textbook", "Hydrogen at 2 MPa and 300 K is compressed isentropically to 10 MPa. Determine the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 2e6, "T1": 300, "p2": 10e6}, "w"),
    ("phone", "h2 isentropic 30 bar 25C -> 200 bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 30e5, "T1": 25 + K0, "p2": 200e5}, "T2"),
    ("given_find", "Given: hydrogen inlet 1 bar, 290 K; outlet 30 bar; adiabatic reversible. Find: work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 1e5, "T1": 290, "p2": 30e5}, "w_kWh_per_kg"),
    ("email", "Hi Saskia, single-stage booster: H2 comes in at 5 MPa and 15 degC, leaves at 35 MPa. What's the ideal adiabatic discharge temperature? I suspect we need intercooling. Best, Jonas",
     "energy_hydrogen_isentropic_compression", {"p1": 5e6, "T1": 15 + K0, "p2": 35e6}, "T2"),

    # ---- H2 isothermal
    ("textbook", "Calculate the minimum (isothermal) work per kilogram required to compress hydrogen from 1 bar to 700 bar at 298 K, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 700e5, "T": 298}, "w"),
    ("phone", "isothermal H2 20bar->350bar @ 20C kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 20e5, "p2": 350e5, "T": 20 + K0}, "w_kWh_per_kg"),
    ("given_find", "Given: p1 = 3 MPa; p2 = 90 MPa; T = 300 K. Find: ratio of real-gas to ideal-gas isothermal work.",
     "energy_hydrogen_isothermal_compression", {"p1": 3e6, "p2": 90e6, "T": 300}, "real_over_ideal"),
    ("email", "Hi Rami, for the textbook comparison I'd like the ideal-gas isothermal work (RT ln p2/p1 per kg) for hydrogen going from 10 bar to 500 bar at 35 C. Thanks, Vera",
     "energy_hydrogen_isothermal_compression", {"p1": 10e5, "p2": 500e5, "T": 35 + K0}, "w_ideal"),

    # ---- H2 tank
    ("textbook", "A 150-litre tank contains hydrogen at 700 bar and 15 °C. Using real-gas properties, calculate the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.150, "p": 700e5, "T": 15 + K0}, "mass"),
    ("phone", "Z factor h2 350 bar 25C, 50 L tank",
     "energy_hydrogen_tank", {"V": 0.050, "p": 350e5, "T": 25 + K0}, "Z"),
    ("given_find", "Given: V = 2 m³; p = 20 MPa (absolute); T = 300 K. Find: hydrogen density (real gas).",
     "energy_hydrogen_tank", {"V": 2, "p": 20e6, "T": 300}, "rho"),
    ("email", "Hi Grace, tube trailer: 25 m3 water volume, filled to 250 bar abs at 10 degC. How many kWh (LHV) of hydrogen is that? Rough numbers ok. Cheers, Moritz",
     "energy_hydrogen_tank", {"V": 25, "p": 250e5, "T": 10 + K0}, "energy_LHV_kWh"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM at an angle of incidence of 55 degrees.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70deg b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence θ = 40°; ASHRAE b0 default. Find: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 40}, "iam"),
    ("email", "Hi Nils, for the bifacial memo, what ASHRAE IAM do we get at 62 degrees incidence with b0 = 0.06? Thanks, Pia",
     "energy_iam_ashrae", {"aoi": 62, "b0": 0.06}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel-Bouguer) IAM model with glass refractive index 1.526, extinction coefficient 4 /m and glazing thickness 2 mm, calculate the incidence angle modifier at 60 degrees.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam @ 75° default glass?",
     "energy_iam_physical", {"aoi": 75}, "iam"),
    ("given_find", "Given: aoi = 45°; n = 1.5; K = 4 m⁻¹; L = 3.2 mm. Find: IAM.",
     "energy_iam_physical", {"aoi": 45, "n": 1.5, "K": 4, "L": 0.0032}, "iam"),
    ("email", "Hi Ken, the AR-coated glass has an effective index of about 1.3 (otherwise default K and thickness). What does the physical IAM model give at 80 deg incidence? Cheers, Lin",
     "energy_iam_physical", {"aoi": 80, "n": 1.3}, "iam"),

    # ---- induction max torque
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.5 Ω, X1 = 1.2 Ω, R2' = 0.4 Ω, X2' = 1.2 Ω and Xm = 30 Ω per phase. Determine the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2, "Xm": 30, "connection": "star"}, "T_max"),
    ("phone", "slip at max torque? 460V 60Hz 6 pole Y, R1 .3 X1 .9 R2 .25 X2 .9 Xm 25 ohm",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.3, "X1": 0.9, "R2": 0.25, "X2": 0.9, "Xm": 25, "connection": "star"}, "s_maxT"),
    ("given_find", "Given: V_L = 415 V; f = 50 Hz; 2 poles; delta connection; R1 = 1.0 Ω; X1 = 2.0 Ω; R2 = 0.8 Ω; X2 = 2.0 Ω; Xm = 60 Ω. Find: starting torque.",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 2, "R1": 1.0, "X1": 2.0, "R2": 0.8, "X2": 2.0, "Xm": 60, "connection": "delta"}, "T_start"),
    ("email", "Hi Ahmed, the pump motor (3.3 kV, 50 Hz, 8 poles, star; R1 0.8, X1 3.5, R2' 0.7, X2' 3.5, Xm 120 ohm/phase) - what starting line current should we expect DOL? Thanks, Lisa",
     "energy_induction_max_torque", {"VL": 3300, "f": 50, "poles": 8, "R1": 0.8, "X1": 3.5, "R2": 0.7, "X2": 3.5, "Xm": 120, "connection": "star"}, "I_start"),

    # ---- induction motor
    ("textbook", "A 460 V, 60 Hz, 4-pole, Y-connected induction motor has R1 = 0.64 Ω, R2 = 0.332 Ω, X1 = 1.106 Ω, X2 = 0.464 Ω and Xm = 26.3 Ω. At a slip of 2.2 %, find the induced torque.",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.64, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "slip": 0.022, "connection": "star"}, "T"),
    ("phone", "IM line current? 400V 50Hz 4p delta R1 1.2 X1 2.5 R2 1.0 X2 2.5 Xm 80, s=0.04",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 1.2, "X1": 2.5, "R2": 1.0, "X2": 2.5, "Xm": 80, "slip": 0.04, "connection": "delta"}, "I_line"),
    ("given_find", "Given: 380 V, 50 Hz, 6-pole, star; R1 = 0.4 Ω, X1 = 1.0 Ω, R2' = 0.35 Ω, X2' = 1.0 Ω, Xm = 35 Ω; slip 3 %; rotational losses 800 W. Find: efficiency.",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 6, "R1": 0.4, "X1": 1.0, "R2": 0.35, "X2": 1.0, "Xm": 35, "slip": 0.03, "connection": "star", "P_rot": 800}, "efficiency_pct"),
    ("email", "Hi Sofia, fan motor check: 415 V 50 Hz 2-pole star, R1 0.9, X1 1.8, R2' 0.6, X2' 1.8, Xm 50 ohm. At 5% slip and 1.2 kW mechanical losses, what's the shaft output power? Thanks, Mark",
     "energy_induction_motor", {"VL": 415, "f": 50, "poles": 2, "R1": 0.9, "X1": 1.8, "R2": 0.6, "X2": 1.8, "Xm": 50, "slip": 0.05, "connection": "star", "P_rot": 1200}, "P_out"),

    # ---- line parameters
    ("textbook", "A 50 Hz three-phase line has conductors of radius 1.2 cm arranged with D_ab = 6 m, D_bc = 6 m and D_ca = 12 m (solid round conductors). Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 12, "r": 0.012, "f": 50}, "L_mH_per_km"),
    ("phone", "line cap nF/km? spacing 5,5,10 m, r 15mm, GMR 11.7mm, 60Hz",
     "energy_line_parameters", {"D_ab": 5, "D_bc": 5, "D_ca": 10, "r": 0.015, "f": 60, "gmr": 0.0117}, "C_nF_per_km"),
    ("given_find", "Given: Dab = Dbc = 11 m, Dca = 22 m; conductor radius 16 mm, GMR 12.5 mm; 2-conductor bundle, 0.45 m spacing; 50 Hz; 400 kV. Find: surge impedance loading SIL in MW.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.016, "f": 50, "gmr": 0.0125, "n_bundle": 2, "spacing": 0.45, "V": 400e3}, "SIL_MW"),
    ("email", "Hi Oskar, for the 230 kV double-check: equilateral 7 m spacing, conductor radius 14 mm (treat as solid), 60 Hz. What's the surge impedance Zc? Cheers, Elin",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 7, "r": 0.014, "f": 60, "V": 230e3}, "Zc"),

    # ---- LL fault
    ("textbook", "A line-to-line fault occurs between phases b and c at a generator terminal with X1 = 0.25 pu, X2 = 0.35 pu and X0 = 0.1 pu. Assuming 1.0 pu prefault voltage and a bolted fault, find the fault current magnitude in phase b.",
     "energy_ll_fault", {"X1": 0.25, "X2": 0.35, "X0": 0.1}, "Ib"),
    ("phone", "L-L fault positive seq current? X1=.15 X2=.15 X0=.05",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "I1"),
    ("given_find", "Given: X1 = 0.2 pu; X2 = 0.2 pu; X0 = 0.3 pu; fault reactance 0.1 pu; prefault 1.05 pu. Find: |Vb| during a line-to-line fault.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.3, "Xf": 0.1, "Vf": 1.05}, "Vb"),
    ("email", "Hi Wes, phase-to-phase fault on the 11 kV board: Thevenin X1 0.18 pu, X2 0.22 pu, X0 0.09 pu, bolted, 1 pu prefault. What's the unfaulted phase-a voltage in pu? Regards, Kat",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.22, "X0": 0.09}, "Va"),
]
ANSWERABLE += [
    # ---- long line
    ("textbook", "A 400 kV, three-phase transmission line 300 km long has total per-phase values R = 9 Ω, X = 96 Ω and shunt susceptance B = 1.2 mS. It delivers 500 MW at 0.95 power factor lagging at 400 kV. Using the exact distributed-parameter model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 400e3, "P": 500e6, "pf": 0.95, "R": 9, "X": 96, "B": 1.2e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line surge impedance? Vr 345kV, 300MW pf .9 lag, R 12 X 150 ohm B 1.8 mS",
     "energy_long_line", {"Vr": 345e3, "P": 300e6, "pf": 0.9, "R": 12, "X": 150, "B": 1.8e-3}, "Zc_mag"),
    ("given_find", "Given: Vr = 220 kV; P = 150 MW; pf = 0.85 leading; R = 20 Ω; X = 120 Ω; B = 0.9 mS (total, per phase). Find: voltage regulation in % (exact long-line model).",
     "energy_long_line", {"Vr": 220e3, "P": 150e6, "pf": 0.85, "R": 20, "X": 120, "B": 0.9e-3, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Dmitri, for the 500 km 500 kV corridor (R 14 ohm, X 160 ohm, B 2.0 mS total per phase) delivering 800 MW at unity pf at 500 kV, what's the transmission efficiency using the exact long-line equations? Thanks, Aoife",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 1.0, "R": 14, "X": 160, "B": 2.0e-3}, "efficiency_pct"),

    # ---- medium line
    ("textbook", "A 132 kV, 100 km three-phase line has total per-phase resistance 10 Ω, reactance 40 Ω and shunt susceptance 3e-4 S. It supplies 50 MW at 0.8 power factor lagging at 132 kV. Using the nominal-π model, find the sending-end voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 50e6, "pf": 0.8, "R": 10, "X": 40, "B": 3e-4}, "Vs"),
    ("phone", "nominal pi sending current? 66kV 20MW pf .9 lag R 5 X 18 ohm B 150uS",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.9, "R": 5, "X": 18, "B": 150e-6}, "Is"),
    ("given_find", "Given: Vr = 110 kV; P = 40 MW; pf = 0.9 leading; R = 8 Ω; X = 35 Ω; B = 2.5e-4 S. Find: line losses (nominal π).",
     "energy_medium_line", {"Vr": 110e3, "P": 40e6, "pf": 0.9, "R": 8, "X": 35, "B": 2.5e-4, "pf_type": "leading"}, "losses"),
    ("email", "Hi Hugo, the 150 km 220 kV feeder (R 12 ohm, X 60 ohm, Y 0.45 mS total) carries 120 MW at 0.92 lagging at the receiving end. Could you give me the voltage regulation with the medium-line pi model? Cheers, Zoe",
     "energy_medium_line", {"Vr": 220e3, "P": 120e6, "pf": 0.92, "R": 12, "X": 60, "B": 0.45e-3, "pf_type": "lagging"}, "regulation_pct"),

    # ---- Newton load flow
    ("textbook", "In a two-bus system, bus 1 is the slack at 1.0 pu and bus 2 carries a load of 0.8 + j0.4 pu. The line has r = 0.02 pu, x = 0.1 pu and negligible shunt susceptance. Using Newton-Raphson, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.1 0", "loads": "2 0.8 0.4"}, "V", 1),
    ("phone", "NR load flow slack P? lines 1-2 r.01 x.05 b0, 2-3 r.02 x.08 b0, loads bus2 .5+.2j, bus3 .6+.25j pu",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0; 2 3 0.02 0.08 0", "loads": "2 0.5 0.2; 3 0.6 0.25"}, "P_slack"),
    ("given_find", "Given: lines (from, to, r, x, b) = (1,2,0.02,0.06,0.03), (1,3,0.08,0.24,0.025), (2,3,0.06,0.18,0.02); load at bus 3: P = 0.45 pu, Q = 0.15 pu; PV generator at bus 2: P = 0.4 pu, V = 1.04 pu; slack V1 = 1.06 pu. Find: total real power loss.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.03; 1 3 0.08 0.24 0.025; 2 3 0.06 0.18 0.02", "loads": "3 0.45 0.15", "gens": "2 0.4 1.04", "V1": 1.06}, "P_loss"),
    ("email", "Hi Ravi, can you run a quick AC load flow: line 1-2 (r 0.01, x 0.1, b 0.02 pu), line 2-3 (r 0.015, x 0.12, b 0.02 pu), load 1.0 + j0.3 pu at bus 3, nothing at bus 2. Slack at 1.0 pu. What's the angle at bus 3 in degrees? Thanks, Helen",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0.02; 2 3 0.015 0.12 0.02", "loads": "3 1.0 0.3"}, "angle_deg", 2),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a 400 V bus: T1 is 500 kVA with vk = 5 % and vkr = 1 %, T2 is 800 kVA with vk = 6 % and vkr = 1.2 %. They supply a load of 900 kW and 400 kvar. Find the apparent power delivered by T1.",
     "energy_parallel_transformers", {"S1": 500e3, "vk1": 0.05, "vkr1": 0.01, "S2": 800e3, "vk2": 0.06, "vkr2": 0.012, "V_lv": 400, "P": 900e3, "Q": 400e3}, "S1_share"),
    ("phone", "parallel tx: 1MVA 6%/1%, 630kVA 4%/1.1%, 400V, load 1.2MW 0.5Mvar -> T2 % of rating?",
     "energy_parallel_transformers", {"S1": 1e6, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.04, "vkr2": 0.011, "V_lv": 400, "P": 1.2e6, "Q": 0.5e6}, "share2_pct_of_rating"),
    ("given_find", "Given: S1 = 2 MVA, vk1 = 7 %, vkr1 = 0.8 %; S2 = 2 MVA, vk2 = 6 %, vkr2 = 1.0 %; V_lv = 690 V; load P = 3 MW, Q = 1.2 Mvar. Find: reactive power supplied by transformer 2.",
     "energy_parallel_transformers", {"S1": 2e6, "vk1": 0.07, "vkr1": 0.008, "S2": 2e6, "vk2": 0.06, "vkr2": 0.01, "V_lv": 690, "P": 3e6, "Q": 1.2e6}, "Q2"),
    ("email", "Hi Petra, at the plant substation we parallel a 1,600 kVA unit (uk 6%, ukr 1%) with a 1,000 kVA unit (uk 5.5%, ukr 1.2%), both 400 V secondaries. Load is 2.0 MW and 0.9 Mvar. How much real power does the big one carry? Cheers, Jan",
     "energy_parallel_transformers", {"S1": 1.6e6, "vk1": 0.06, "vkr1": 0.01, "S2": 1.0e6, "vk2": 0.055, "vkr2": 0.012, "V_lv": 400, "P": 2.0e6, "Q": 0.9e6}, "P1"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a reactance of 0.15 pu and negligible resistance. Convert its reactance to a 100 MVA, 13.2 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.15, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "change base: R .01 X .08 pu on 30MVA 11kV -> 100MVA 11kV, new R pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 30e6, "V_old": 11e3, "S_new": 100e6, "V_new": 11e3}, "R_pu_new"),
    ("given_find", "Given: transformer impedance 0.005 + j0.1 pu on 200 MVA, 230 kV; new base 100 MVA, 220 kV. Find: per-unit impedance magnitude on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.1, "S_old": 200e6, "V_old": 230e3, "S_new": 100e6, "V_new": 220e3}, "Z_pu_new"),
    ("email", "Hi Sean, the motor nameplate says X'' = 0.2 pu, R = 0.02 pu on 5 MVA, 6.6 kV. Our study base is 10 MVA, 6.9 kV — what X pu do I enter? Thanks, Ayla",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.2, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.9e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A 132 kV line has a series impedance of 5 + j20 Ω per phase. On a 100 MVA base, find the per-unit reactance.",
     "energy_per_unit_impedance", {"R": 5, "X": 20, "S_base": 100e6, "V_base": 132e3}, "X_pu"),
    ("phone", "base impedance 33kV 10MVA? line R 2 X 6 ohm",
     "energy_per_unit_impedance", {"R": 2, "X": 6, "S_base": 10e6, "V_base": 33e3}, "Z_base"),
    ("given_find", "Given: R = 0.4 Ω; X = 1.5 Ω; S_base = 5 MVA; V_base = 11 kV. Find: base current.",
     "energy_per_unit_impedance", {"R": 0.4, "X": 1.5, "S_base": 5e6, "V_base": 11e3}, "I_base"),
    ("email", "Hi Quinn, feeder cable is 1.2 + j0.9 ohm per phase at 22 kV. What's its impedance magnitude in per unit on a 50 MVA base? Ta, Rhys",
     "energy_per_unit_impedance", {"R": 1.2, "X": 0.9, "S_base": 50e6, "V_base": 22e3}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h at 5 A and for 4 h at 20 A. Using Peukert's law, estimate the run time at a discharge current of 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "runtime_h"),
    ("phone", "peukert k? 2A->50h, 10A->8h, use I=5A",
     "energy_peukert", {"currents": [2, 10], "times": [50, 8], "I": 5}, "k"),
    ("given_find", "Given: test 1: 1 A for 100 h; test 2: 25 A for 3 h; new current 8 A. Find: capacity delivered at 8 A in Ah.",
     "energy_peukert", {"currents": [1, 25], "times": [100, 3], "I": 8}, "capacity_Ah"),
    ("email", "Hi Bea, the AGM datasheet gives 10 h at 10 A and 1 h at 65 A. What Peukert capacity constant (A^k h) does that imply? I'll use it in the sim at 30 A. Thanks, Otto",
     "energy_peukert", {"currents": [10, 65], "times": [10, 1], "I": 30}, "C_p"),
]
ANSWERABLE += [
    # ---- POA Hay-Davies
    ("textbook", "A south-facing array (azimuth 180°) is tilted at 30°. On day 172 the sun is at zenith 25° and azimuth 190°, with DNI = 850 W/m^2, GHI = 900 W/m^2, DHI = 130 W/m^2 and ground albedo 0.2. Using the Hay-Davies model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 25, "azimuth": 190, "dni": 850, "ghi": 900, "dhi": 130, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "hay davies sky diffuse on plane? tilt 40 az 180, sun z 50 az 160, dni 600 ghi 520 dhi 140, alb .25, day 60",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 180, "zenith": 50, "azimuth": 160, "dni": 600, "ghi": 520, "dhi": 140, "albedo": 0.25, "n": 60}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 20°; surface azimuth 160°; solar zenith 35°; solar azimuth 140°; DNI 700 W/m²; GHI 720 W/m²; DHI 150 W/m²; albedo 0.3; day 250. Find: POA beam component (Hay-Davies).",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 160, "zenith": 35, "azimuth": 140, "dni": 700, "ghi": 720, "dhi": 150, "albedo": 0.3, "n": 250}, "poa_direct"),
    ("email", "Hi Abel, could you run Hay-Davies for the carport? 10 deg tilt facing 200 deg, sun at 45 deg zenith / 220 deg azimuth, DNI 500, GHI 480, DHI 126 W/m2, albedo 0.18, day 300. Only need the total in-plane number. Cheers, Ivy",
     "energy_poa_haydavies", {"tilt": 10, "surface_azimuth": 200, "zenith": 45, "azimuth": 220, "dni": 500, "ghi": 480, "dhi": 126, "albedo": 0.18, "n": 300}, "poa_global"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic sky model, calculate the total irradiance on a surface tilted 45° facing south (azimuth 180°) when the sun is at zenith 40° and azimuth 170°, DNI = 750 W/m^2, GHI = 700 W/m^2, DHI = 125 W/m^2 and albedo = 0.2.",
     "energy_poa_isotropic", {"tilt": 45, "surface_azimuth": 180, "zenith": 40, "azimuth": 170, "dni": 750, "ghi": 700, "dhi": 125, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic ground reflected? tilt 60 az 180 zen 30 az 180 dni 800 ghi 800 dhi 107 albedo .6 (snow)",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 800, "dhi": 107, "albedo": 0.6}, "poa_ground_diffuse"),
    ("given_find", "Given: tilt 15°, surface azimuth 270°, sun zenith 55°, sun azimuth 250°, DNI 450 W/m², GHI 400 W/m², DHI 142 W/m², albedo 0.2. Find: sky-diffuse irradiance on the plane (isotropic).",
     "energy_poa_isotropic", {"tilt": 15, "surface_azimuth": 270, "zenith": 55, "azimuth": 250, "dni": 450, "ghi": 400, "dhi": 142, "albedo": 0.2}, "poa_sky_diffuse"),
    ("email", "Hi Remy, simple isotropic transposition please: array 25 deg tilt at 180 deg azimuth, sun zenith 60 deg, azimuth 120 deg, DNI 400, GHI 330, DHI 130 W/m2, albedo 0.15. What angle of incidence does it use? Thanks, Gil",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 180, "zenith": 60, "azimuth": 120, "dni": 400, "ghi": 330, "dhi": 130, "albedo": 0.15}, "aoi_deg"),

    # ---- POA Klucher
    ("textbook", "Apply the Klucher model to find the total plane-of-array irradiance for a collector tilted 35° facing azimuth 180°. The sun is at zenith 30° and azimuth 200°; DNI = 820 W/m^2, GHI = 830 W/m^2, DHI = 120 W/m^2; albedo 0.2.",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 180, "zenith": 30, "azimuth": 200, "dni": 820, "ghi": 830, "dhi": 120, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse? tilt 30 az 180, z 45 az 180, dni 300 ghi 400 dhi 188, alb .2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 45, "azimuth": 180, "dni": 300, "ghi": 400, "dhi": 188, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 50°; surface azimuth 150°; zenith 65°; solar azimuth 130°; DNI 350 W/m²; GHI 260 W/m²; DHI 112 W/m²; albedo 0.25. Find: total POA (Klucher).",
     "energy_poa_klucher", {"tilt": 50, "surface_azimuth": 150, "zenith": 65, "azimuth": 130, "dni": 350, "ghi": 260, "dhi": 112, "albedo": 0.25}, "poa_global"),
    ("email", "Hi Dora, for the façade study (90 deg tilt, facing 180 deg) with the sun at zenith 70 deg, azimuth 190 deg, DNI 600, GHI 320, DHI 115 W/m2 and albedo 0.3 - what direct beam lands on the wall per Klucher? Best, Iker",
     "energy_poa_klucher", {"tilt": 90, "surface_azimuth": 180, "zenith": 70, "azimuth": 190, "dni": 600, "ghi": 320, "dhi": 115, "albedo": 0.3}, "poa_direct"),

    # ---- POA Perez
    ("textbook", "Using the Perez anisotropic sky model, find the total irradiance on a plane tilted 30° facing 180° on day 180, with solar zenith 20°, solar azimuth 175°, DNI = 880 W/m^2, GHI = 950 W/m^2, DHI = 125 W/m^2 and albedo 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 20, "azimuth": 175, "dni": 880, "ghi": 950, "dhi": 125, "albedo": 0.2, "n": 180}, "poa_global"),
    ("phone", "perez sky diff tilt 25 az 180 z 55 az 210 dni 500 ghi 430 dhi 143 alb 0.2 doy 320",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 180, "zenith": 55, "azimuth": 210, "dni": 500, "ghi": 430, "dhi": 143, "albedo": 0.2, "n": 320}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 35°, azimuth 180°; sun zenith 40°, azimuth 150°; DNI 700, GHI 680, DHI 144 W/m²; albedo 0.2; day 100. Find: plane-of-array irradiance (Perez).",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 150, "dni": 700, "ghi": 680, "dhi": 144, "albedo": 0.2, "n": 100}, "poa_global"),
    ("email", "Hi Cyril, running the Perez check for the tracker snapshot: surface tilt 45, azimuth 240; sun zenith 50, azimuth 245; DNI 720, GHI 600, DHI 137 W/m2; albedo 0.22; day 210. Can you pull out the ground-reflected part? Thanks, Maya",
     "energy_poa_perez", {"tilt": 45, "surface_azimuth": 240, "zenith": 50, "azimuth": 245, "dni": 720, "ghi": 600, "dhi": 137, "albedo": 0.22, "n": 210}, "poa_ground_diffuse"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl model, determine the total plane-of-array irradiance on a 40° tilted, south-facing (180°) surface on day 90 when the sun is at zenith 45° and azimuth 185°, DNI = 650 W/m^2, GHI = 600 W/m^2, DHI = 140 W/m^2, albedo 0.2.",
     "energy_poa_reindl", {"tilt": 40, "surface_azimuth": 180, "zenith": 45, "azimuth": 185, "dni": 650, "ghi": 600, "dhi": 140, "albedo": 0.2, "n": 90}, "poa_global"),
    ("phone", "reindl sky diffuse? tilt 20 az 180 zen 35 az 170 dni 780 ghi 760 dhi 121 alb .2 day 150",
     "energy_poa_reindl", {"tilt": 20, "surface_azimuth": 180, "zenith": 35, "azimuth": 170, "dni": 780, "ghi": 760, "dhi": 121, "albedo": 0.2, "n": 150}, "poa_sky_diffuse"),
    ("given_find", "Given: β = 30°, γ = 190°, θz = 28°, γs = 200°, DNI = 870 W/m², GHI = 900 W/m², DHI = 132 W/m², ρ = 0.2, n = 200. Find: G_poa (Reindl).",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 190, "zenith": 28, "azimuth": 200, "dni": 870, "ghi": 900, "dhi": 132, "albedo": 0.2, "n": 200}, "poa_global"),
    ("email", "Hi Nora, with Reindl, what's the beam on the plane for our 33 deg tilt roof facing 175 deg? Sun at 48 deg zenith, 215 deg azimuth; DNI 610, GHI 540, DHI 132 W/m2; albedo 0.2; day 275. Regards, Tim",
     "energy_poa_reindl", {"tilt": 33, "surface_azimuth": 175, "zenith": 48, "azimuth": 215, "dni": 610, "ghi": 540, "dhi": 132, "albedo": 0.2, "n": 275}, "poa_direct"),

    # ---- power angle
    ("textbook", "A generator with 22 kV line voltage delivers 150 MW to an infinite bus at 20 kV through a transfer reactance of 1.2 Ω per phase. Find the power angle.",
     "energy_power_angle", {"V1": 20e3, "V2": 22e3, "X": 1.2, "P": 150e6}, "delta_deg"),
    ("phone", "steady state limit? gen 138kV, bus 132kV, X 60 ohm, P 200MW",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 60, "P": 200e6}, "Pmax"),
    ("given_find", "Given: infinite-bus voltage 400 kV; generator voltage 410 kV; transfer reactance 80 Ω; P = 900 MW. Find: stability margin in %.",
     "energy_power_angle", {"V1": 400e3, "V2": 410e3, "X": 80, "P": 900e6}, "margin_pct"),
    ("email", "Hi Axel, tie between the plant (11.5 kV) and the grid bus (11 kV) is 0.8 ohm per phase; we're exporting 40 MW. How many vars does the plant end send out? Cheers, Yara",
     "energy_power_angle", {"V1": 11e3, "V2": 11.5e3, "X": 0.8, "P": 40e6}, "Q_sent"),

    # ---- density corrected curve
    ("textbook", "A turbine's power curve is 0 kW at 3 m/s, 150 kW at 5 m/s, 800 kW at 8 m/s, 2000 kW at 12 m/s and 2000 kW at 25 m/s (standard density). Estimate its output at a hub-height wind of 7 m/s where the air density is 1.10 kg/m^3.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 7, "rho": 1.10}, "P"),
    ("phone", "density corrected P kW? curve 4/0,6/300,9/1200,13/3000,25/3000 (m/s/kW), v 8.5, rho 1.3",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 9, 13, 25], "powers": [0, 300, 1200, 3000, 3000], "v": 8.5, "rho": 1.3}, "P_kW"),
    ("given_find", "Given: power curve speeds 3, 6, 10, 14, 25 m/s with outputs 0, 250, 1500, 3600, 3600 kW; hub wind 9 m/s; air density 1.05 kg/m³. Find: turbine output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 10, 14, 25], "powers": [0, 250, 1500, 3600, 3600], "v": 9, "rho": 1.05}, "P_kW"),
    ("email", "Hi Ida, at the high-altitude site the air is only 1.0 kg/m3. Using the OEM curve (3 m/s 0 kW, 7 m/s 600 kW, 11 m/s 2300 kW, 15 m/s 2500 kW, 25 m/s 2500 kW), what does the turbine make at 10 m/s after density correction? Thanks, Ugo",
     "energy_power_curve_density_corrected", {"speeds": [3, 7, 11, 15, 25], "powers": [0, 600, 2300, 2500, 2500], "v": 10, "rho": 1.0}, "P"),

    # ---- power curve output
    ("textbook", "A wind turbine power curve is tabulated as 3 m/s: 0 kW, 5 m/s: 150 kW, 8 m/s: 800 kW, 12 m/s: 2000 kW, 25 m/s: 2000 kW. Interpolating linearly, find the output at 10 m/s.",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 10}, "P"),
    ("phone", "curve 3,6,9,12,25 m/s -> 0,200,900,1800,1800 kW. output in kW at 7.2 m/s?",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 200, 900, 1800, 1800], "v": 7.2}, "P_kW"),
    ("given_find", "Given: power curve (4 m/s, 0 kW), (8 m/s, 400 kW), (12 m/s, 1500 kW), (16 m/s, 1650 kW), (25 m/s, 1650 kW); hub-height wind 13.5 m/s. Find: turbine output.",
     "energy_power_curve_output", {"speeds": [4, 8, 12, 16, 25], "powers": [0, 400, 1500, 1650, 1650], "v": 13.5}, "P"),
    ("email", "Hi Tess, small turbine: 2.5 m/s 0 kW, 5 m/s 8 kW, 9 m/s 40 kW, 11 m/s 50 kW, 20 m/s 50 kW. The logger shows 6 m/s at hub - how many kW should we be seeing? Cheers, Alf",
     "energy_power_curve_output", {"speeds": [2.5, 5, 9, 11, 20], "powers": [0, 8, 40, 50, 50], "v": 6}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 10 kW (STC) PV array has a NOCT of 45 °C and a power temperature coefficient of -0.4 %/K. Estimate its DC output at 800 W/m^2 plane-of-array irradiance and 25 °C ambient.",
     "energy_pv_array_output", {"poa": 800, "T_air": 25 + K0, "noct": 45 + K0, "pdc0": 10e3, "gamma": -0.004}, "pdc"),
    ("phone", "derate factor? 5kW array noct 47C gamma -0.35%/K, poa 950, air 32C",
     "energy_pv_array_output", {"poa": 950, "T_air": 32 + K0, "noct": 47 + K0, "pdc0": 5e3, "gamma": -0.0035}, "derate"),
    ("given_find", "Given: G_poa = 600 W/m²; T_air = 10 °C; NOCT = 44 °C; P_dc0 = 250 kW; γ = -0.0038 /K. Find: DC output power.",
     "energy_pv_array_output", {"poa": 600, "T_air": 10 + K0, "noct": 44 + K0, "pdc0": 250e3, "gamma": -0.0038}, "pdc"),
    ("email", "Hi Mo, the 1.2 MW block at 1,000 W/m2 and 38 C ambient - with NOCT 46 C and -0.37 %/K - what cell temperature does the simple NOCT model give? Thanks, Bianca",
     "energy_pv_array_output", {"poa": 1000, "T_air": 38 + K0, "noct": 46 + K0, "pdc0": 1.2e6, "gamma": -0.0037}, "T_cell_C"),

    # ---- PV module at conditions
    ("textbook", "A module has reference parameters IL_ref = 9.0 A, I0_ref = 1e-10 A, Rs = 0.3 Ω, Rsh_ref = 400 Ω, a_ref = 1.9 V and α_sc = 0.004 A/K. Find its maximum power at 800 W/m^2 and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 45 + K0, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9.0, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Pmp"),
    ("phone", "Voc at 1000W/m2 60C? IL 10.2A I0 2e-10 Rs .28 Rsh 350 a_ref 2.05V alpha .005A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 60 + K0, "alpha_sc": 0.005, "a_ref": 2.05, "IL_ref": 10.2, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.28}, "Voc"),
    ("given_find", "Given: G = 400 W/m²; T_cell = 20 °C; α_sc = 0.0035 A/K; a_ref = 1.6 V; IL_ref = 8.5 A; I0_ref = 5e-11 A; Rsh_ref = 600 Ω; Rs = 0.35 Ω. Find: fill factor.",
     "energy_pv_module_at_conditions", {"G": 400, "T_cell": 20 + K0, "alpha_sc": 0.0035, "a_ref": 1.6, "IL_ref": 8.5, "I0_ref": 5e-11, "Rsh_ref": 600, "Rs": 0.35}, "FF"),
    ("email", "Hi Len, string sizing: using our CEC fit (IL_ref 9.8 A, I0_ref 1.5e-10 A, Rs 0.32 ohm, Rsh_ref 450 ohm, a_ref 1.95 V, alpha_sc 0.0045 A/K), what is Vmp at 900 W/m2 and 55 C cell temp? Thanks, Ayo",
     "energy_pv_module_at_conditions", {"G": 900, "T_cell": 55 + K0, "alpha_sc": 0.0045, "a_ref": 1.95, "IL_ref": 9.8, "I0_ref": 1.5e-10, "Rsh_ref": 450, "Rs": 0.32}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts model, calculate the DC power of a 5 kW array at an effective irradiance of 850 W/m^2 and a cell temperature of 50 °C, with a temperature coefficient of -0.47 %/°C.",
     "energy_pvwatts_dc", {"G_eff": 850, "T_cell": 50 + K0, "pdc0": 5e3, "gamma": -0.0047}, "pdc"),
    ("phone", "pvwatts dc kW? 300kW, 700 W/m2, Tc 40C, gamma -.004",
     "energy_pvwatts_dc", {"G_eff": 700, "T_cell": 40 + K0, "pdc0": 300e3, "gamma": -0.004}, "pdc_kW"),
    ("given_find", "Given: G_eff = 1,000 W/m²; T_cell = 65 °C; P_dc0 = 400 W; γ_pdc = -0.35 %/K. Find: DC power.",
     "energy_pvwatts_dc", {"G_eff": 1000, "T_cell": 65 + K0, "pdc0": 400, "gamma": -0.0035}, "pdc"),
    ("email", "Hi Gus, quick PVWatts figure for the 2.5 MW site: 550 W/m2 effective, cells at 30 degC, gamma -0.34 %/K. What DC power in kW? Cheers, Hal",
     "energy_pvwatts_dc", {"G_eff": 550, "T_cell": 30 + K0, "pdc0": 2.5e6, "gamma": -0.0034}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "Using the PVWatts inverter model, find the AC output of an inverter with a DC input rating of 5 kW when the DC input is 2 kW (nominal efficiency 0.96).",
     "energy_pvwatts_inverter", {"pdc": 2e3, "pdc0": 5e3, "eta_nom": 0.96}, "pac"),
    ("phone", "inverter eff at 30% load? pdc 1.5kW rating 5kW",
     "energy_pvwatts_inverter", {"pdc": 1.5e3, "pdc0": 5e3}, "efficiency"),
    ("given_find", "Given: P_dc = 45 kW; inverter DC rating 50 kW; η_nom = 0.975; η_ref = 0.9637. Find: AC power.",
     "energy_pvwatts_inverter", {"pdc": 45e3, "pdc0": 50e3, "eta_nom": 0.975, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Rita, central inverter is rated 1.1 MW DC in; right now the array feeds 400 kW. What conversion efficiency would PVWatts assume at that point? Default eta. Thanks, Bo",
     "energy_pvwatts_inverter", {"pdc": 400e3, "pdc0": 1.1e6}, "efficiency"),
]
ANSWERABLE += [
    # ---- PVWatts losses
    ("textbook", "A PV system has soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %. Find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts total loss w/ soiling 5% and snow 4%, rest default?",
     "energy_pvwatts_losses", {"soiling": 0.05, "snow": 0.04}, "total_loss_pct"),
    ("given_find", "Given: soiling 1 %; shading 0 %; wiring 1.5 %; age 2 %; availability 1 %; other losses at PVWatts defaults. Find: performance factor (product of 1 - loss).",
     "energy_pvwatts_losses", {"soiling": 0.01, "shading": 0, "wiring": 0.015, "age": 0.02, "availability": 0.01}, "performance_factor"),
    ("email", "Hi Cleo, for the yield memo use the PVWatts loss stack but with shading at 8% (tree line) and mismatch 1%; everything else default. What's the total loss as a fraction? Thanks, Arno",
     "energy_pvwatts_losses", {"shading": 0.08, "mismatch": 0.01}, "total_loss"),

    # ---- short line
    ("textbook", "A 33 kV, three-phase short transmission line has a per-phase resistance of 5 Ω and reactance of 12 Ω. It delivers 10 MW at 0.8 power factor lagging at 33 kV. Calculate the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 10e6, "pf": 0.8, "R": 5, "X": 12}, "Vs"),
    ("phone", "short line eff? 11kV 2MW pf .85 lag R 1.5 X 2 ohm",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.85, "R": 1.5, "X": 2, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: Vr = 66 kV; P = 25 MW; pf = 0.9 leading; R = 6 Ω; X = 20 Ω. Find: voltage regulation (%).",
     "energy_short_line", {"Vr": 66e3, "P": 25e6, "pf": 0.9, "R": 6, "X": 20, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Lou, the 22 kV overhead spur (R 3.2 ohm, X 4.1 ohm per phase) feeds a 5 MW sawmill at 0.75 pf lagging, 22 kV at their end. What are the three-phase line losses? Thanks, Vic",
     "energy_short_line", {"Vr": 22e3, "P": 5e6, "pf": 0.75, "R": 3.2, "X": 4.1}, "losses"),

    # ---- single diode current
    ("textbook", "A PV module is described by the single-diode model with IL = 9 A, I0 = 1e-10 A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V. Find the terminal current at a voltage of 30 V.",
     "energy_single_diode_current", {"V": 30, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "I"),
    ("phone", "single diode P at 35V? IL 8.5 I0 5e-11 Rs .25 Rsh 300 nNsVth 1.7",
     "energy_single_diode_current", {"V": 35, "IL": 8.5, "I0": 5e-11, "Rs": 0.25, "Rsh": 300, "nNsVth": 1.7}, "P"),
    ("given_find", "Given: V = 0.55 V (single cell); IL = 9.5 A; I0 = 1e-12 A; Rs = 0.005 Ω; Rsh = 20 Ω; nNsVth = 0.0257 V. Find: output current.",
     "energy_single_diode_current", {"V": 0.55, "IL": 9.5, "I0": 1e-12, "Rs": 0.005, "Rsh": 20, "nNsVth": 0.0257}, "I"),
    ("email", "Hi Jens, for the IV-curve plot at 25 V: IL 10 A, I0 2e-10 A, Rs 0.35 ohm, Rsh 250 ohm, nNsVth 2.0 V. What current does the diode model give there? Cheers, Kira",
     "energy_single_diode_current", {"V": 25, "IL": 10, "I0": 2e-10, "Rs": 0.35, "Rsh": 250, "nNsVth": 2.0}, "I"),

    # ---- single diode MPP
    ("textbook", "For a module with IL = 9 A, I0 = 1e-10 A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V, determine the maximum power point power.",
     "energy_single_diode_mpp", {"IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "Pmp"),
    ("phone", "Voc from single diode? IL 7.8A I0 3e-10 Rs .4 Rsh 500 nVth 1.8V",
     "energy_single_diode_mpp", {"IL": 7.8, "I0": 3e-10, "Rs": 0.4, "Rsh": 500, "nNsVth": 1.8}, "Voc"),
    ("given_find", "Given: IL = 10.5 A; I0 = 8e-11 A; Rs = 0.22 Ω; Rsh = 600 Ω; nNsVth = 2.1 V. Find: current at the maximum power point Imp.",
     "energy_single_diode_mpp", {"IL": 10.5, "I0": 8e-11, "Rs": 0.22, "Rsh": 600, "nNsVth": 2.1}, "Imp"),
    ("email", "Hi Tove, what fill factor does the diode fit give? IL 9.2 A, I0 1.2e-10 A, Rs 0.31 ohm, Rsh 380 ohm, nNsVth 1.92 V. Thanks, Sid",
     "energy_single_diode_mpp", {"IL": 9.2, "I0": 1.2e-10, "Rs": 0.31, "Rsh": 380, "nNsVth": 1.92}, "FF"),

    # ---- single diode voltage
    ("textbook", "Using the single-diode model with IL = 9 A, I0 = 1e-10 A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V, find the terminal voltage when the module delivers 8 A.",
     "energy_single_diode_voltage", {"I": 8, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),
    ("phone", "diode model V @ I=5A? IL 6 I0 1e-9 Rs .5 Rsh 200 nNsVth 1.5",
     "energy_single_diode_voltage", {"I": 5, "IL": 6, "I0": 1e-9, "Rs": 0.5, "Rsh": 200, "nNsVth": 1.5}, "V"),
    ("given_find", "Given: I = 9 A; IL = 10 A; I0 = 2e-10 A; Rs = 0.3 Ω; Rsh = 350 Ω; nNsVth = 2.0 V. Find: output power at that current.",
     "energy_single_diode_voltage", {"I": 9, "IL": 10, "I0": 2e-10, "Rs": 0.3, "Rsh": 350, "nNsVth": 2.0}, "P"),
    ("email", "Hi Ezra, the optimiser is forcing 7.5 A through the module (IL 8.2 A, I0 4e-11 A, Rs 0.27 ohm, Rsh 420 ohm, nNsVth 1.75 V). What voltage does it sit at? Cheers, Nell",
     "energy_single_diode_voltage", {"I": 7.5, "IL": 8.2, "I0": 4e-11, "Rs": 0.27, "Rsh": 420, "nNsVth": 1.75}, "V"),

    # ---- SLG fault
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus with X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.1 pu. With a prefault voltage of 1.0 pu and zero fault impedance, find the fault current magnitude.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.1}, "Ia"),
    ("phone", "SLG fault Vb pu? X1 .1 X2 .1 X0 .3",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.3}, "Vb"),
    ("given_find", "Given: X1 = 0.15 pu; X2 = 0.17 pu; X0 = 0.25 pu; fault resistance Rf = 0.1 pu; Vf = 1.0 pu. Find: phase-a fault current for a single line-to-ground fault.",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.17, "X0": 0.25, "Rf": 0.1, "Vf": 1.0}, "Ia"),
    ("email", "Hi Mila, earth fault at the 132 kV bus: X1 0.08, X2 0.08, X0 0.2 pu, prefault 1.02 pu, bolted. What's the positive-sequence current I1 in pu? Thanks, Abe",
     "energy_slg_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.2, "Vf": 1.02}, "I1"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on 21 June (day 172).",
     "energy_solar_declination", {"n": 172, "method": "cooper"}, "declination_deg"),
    ("phone", "declination rad day 355?",
     "energy_solar_declination", {"n": 355}, "declination_rad"),
    ("given_find", "Given: n = 45; Spencer series. Find: solar declination δ in degrees.",
     "energy_solar_declination", {"n": 45, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Pau, what's the sun's declination on day 260 (mid-September)? Default formula. Cheers, Ria",
     "energy_solar_declination", {"n": 260}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle at latitude 40° N, longitude 105° W on day 172 at 13:00 local standard time (UTC-7).",
     "energy_solar_position", {"latitude": 40, "longitude": -105, "n": 172, "clock": 13, "utc_offset": -7}, "elevation_deg"),
    ("phone", "sun azimuth? lat 51.5 lon -0.1, day 100, 15:30, utc+0",
     "energy_solar_position", {"latitude": 51.5, "longitude": -0.1, "n": 100, "clock": 15.5, "utc_offset": 0}, "azimuth_deg"),
    ("given_find", "Given: latitude 33.9° S; longitude 18.4° E; day 355; clock time 10:00; UTC offset +2 h. Find: solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 355, "clock": 10, "utc_offset": 2}, "zenith_deg"),
    ("email", "Hi Kurt, for the shading photo taken in Madrid (40.4 N, 3.7 W) on day 200 at 18:45 clock time, UTC+1 (standard), what was the sun's elevation? Thanks, Lea",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 200, "clock": 18.75, "utc_offset": 1}, "elevation_deg"),

    # ---- hour angle
    ("textbook", "Determine the hour angle at 14:30 local standard time on day 172 at longitude 75° W in a UTC-5 time zone.",
     "energy_solar_time_hour_angle", {"n": 172, "clock": 14.5, "longitude": -75, "utc_offset": -5}, "hour_angle_deg"),
    ("phone", "apparent solar time? 9:15 clock, day 30, lon 10E, utc+1",
     "energy_solar_time_hour_angle", {"n": 30, "clock": 9.25, "longitude": 10, "utc_offset": 1}, "solar_time_h"),
    ("given_find", "Given: day 300; clock 11:00; longitude 77.2° E; time zone UTC+5.5. Find: hour angle ω.",
     "energy_solar_time_hour_angle", {"n": 300, "clock": 11, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("email", "Hi Gwen, the pyranometer timestamp is 16:00 standard time on day 75 in Chicago (87.6 W, UTC-6). What solar time does that correspond to, in decimal hours? Cheers, Max",
     "energy_solar_time_hour_angle", {"n": 75, "clock": 16, "longitude": -87.6, "utc_offset": -6}, "solar_time_h"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack has 100 cells in series, each at 0.7 V, and carries 200 A. Calculate its electrical power.",
     "energy_stack_electrical_power", {"I": 200, "N": 100, "V_cell": 0.7}, "P"),
    ("phone", "stack V? 250 cells x 1.85V @ 1200A",
     "energy_stack_electrical_power", {"I": 1200, "N": 250, "V_cell": 1.85}, "V_stack"),
    ("given_find", "Given: stack current 450 A; 330 cells; average cell voltage 0.66 V. Find: power in kW.",
     "energy_stack_electrical_power", {"I": 450, "N": 330, "V_cell": 0.66}, "P_kW"),
    ("email", "Hi Ole, the electrolyser stack has 180 cells at 1.95 V and we push 2.2 kA. What's the DC power draw in kW? Thanks, Una",
     "energy_stack_electrical_power", {"I": 2200, "N": 180, "V_cell": 1.95}, "P_kW"),

    # ---- sun angles
    ("textbook", "At latitude 40° N, with a solar declination of 23.45° and an hour angle of 30°, find the solar elevation angle.",
     "energy_sun_angles", {"latitude": 40, "declination": 23.45, "hour_angle": 30}, "elevation_deg"),
    ("phone", "zenith? lat 35, decl -10, hr angle -45",
     "energy_sun_angles", {"latitude": 35, "declination": -10, "hour_angle": -45}, "zenith_deg"),
    ("given_find", "Given: φ = 52°; δ = 12°; ω = 60°. Find: solar azimuth angle.",
     "energy_sun_angles", {"latitude": 52, "declination": 12, "hour_angle": 60}, "azimuth_deg"),
    ("email", "Hi Eli, quick check for the lecture: latitude 25 S, declination +20, hour angle 15 deg (afternoon). What elevation is the sun at? Thanks, Rob",
     "energy_sun_angles", {"latitude": -25, "declination": 20, "hour_angle": 15}, "elevation_deg"),

    # ---- sunrise/sunset
    ("textbook", "Calculate the day length at latitude 51.5° N, longitude 0° on day 172 (time zone UTC+0).",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": 0, "n": 172, "utc_offset": 0}, "day_length_h"),
    ("phone", "sunrise time lat 60N lon 25E day 355 utc+2?",
     "energy_sunrise_sunset", {"latitude": 60, "longitude": 25, "n": 355, "utc_offset": 2}, "sunrise_h"),
    ("given_find", "Given: latitude 34.05° N; longitude 118.25° W; day 80; UTC offset -8. Find: sunset clock time.",
     "energy_sunrise_sunset", {"latitude": 34.05, "longitude": -118.25, "n": 80, "utc_offset": -8}, "sunset_h"),
    ("email", "Hi Lars, for the Sydney install (33.9 S, 151.2 E, UTC+10 standard), when is solar noon by the clock on day 15? Cheers, Amy",
     "energy_sunrise_sunset", {"latitude": -33.9, "longitude": 151.2, "n": 15, "utc_offset": 10}, "solar_noon_h"),
]
ANSWERABLE += [
    # ---- symmetrical fault
    ("textbook", "A network has a generator branch 0-1 with x = 0.2 pu and a line 1-2 with x = 0.3 pu. A bolted three-phase fault occurs at bus 2 with 1.0 pu prefault voltage. Find the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.3", "fault_bus": 2}, "If"),
    ("phone", "3ph fault at bus 1 Thevenin X? branches 0-1 .15, 0-2 .25, 1-2 .1",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-2 0.25, 1-2 0.1", "fault_bus": 1}, "X_th"),
    ("given_find", "Given: branches 0-1 x = 0.1 pu, 0-3 x = 0.2 pu, 1-2 x = 0.15 pu, 2-3 x = 0.25 pu; fault at bus 2; S_base = 100 MVA; V_base = 132 kV. Find: fault current in amperes.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-3 0.2, 1-2 0.15, 2-3 0.25", "fault_bus": 2, "S_base": 100e6, "V_base": 132e3}, "If_A"),
    ("email", "Hi Noah, with generator 0-1 at 0.25 pu and lines 1-2 (0.1 pu) and 2-3 (0.12 pu), if bus 3 takes a bolted 3-phase fault from 1.05 pu prefault, what is the retained voltage at bus 1 in pu? Thanks, Eve",
     "energy_symmetrical_fault", {"network": "0-1 0.25, 1-2 0.1, 2-3 0.12", "fault_bus": 3, "Vf": 1.05}, "V", 0),

    # ---- synchronous generator
    ("textbook", "A 11 kV, star-connected synchronous generator supplies 500 A at 0.8 power factor lagging. Its synchronous reactance is 8 Ω per phase and armature resistance is negligible. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 500, "pf": 0.8, "Xs": 8, "pf_type": "lagging"}, "E_line"),
    ("phone", "sync gen power angle? 6.6kV 300A pf .9 leading Xs 5 ohm Ra .3",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 300, "pf": 0.9, "Xs": 5, "Ra": 0.3, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: V_L = 480 V; I_L = 60 A; pf = 0.85 lagging; X_s = 1.5 Ω; R_a = 0.1 Ω. Find: voltage regulation %.",
     "energy_synchronous_generator", {"VL": 480, "IL": 60, "pf": 0.85, "Xs": 1.5, "Ra": 0.1}, "regulation_pct"),
    ("email", "Hi Ben, the 13.8 kV hydro unit is carrying 1,200 A at unity power factor; Xs is 2.2 ohm/phase, Ra negligible. What's the EMF per phase? Cheers, Zara",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 1200, "pf": 1.0, "Xs": 2.2}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Find the synchronous speed of a 6-pole induction motor supplied at 50 Hz.",
     "energy_synchronous_speed", {"f": 50, "poles": 6}, "n_sync_rpm"),
    ("phone", "4 pole 60Hz slip 3% rotor rpm?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "s": 0.03}, "n_rotor_rpm"),
    ("given_find", "Given: f = 50 Hz; poles = 4; rotor speed 1,440 rpm. Find: slip.",
     "energy_synchronous_speed", {"f": 50, "poles": 4, "n_r": 1440 * 2 * math.pi / 60}, "slip"),
    ("email", "Hi Kim, the 8-pole 60 Hz pump motor runs at 4% slip. What's the rotor current frequency? Thanks, Jo",
     "energy_synchronous_speed", {"f": 60, "poles": 8, "s": 0.04}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 50 A from a 400 V three-phase supply at a power factor of 0.8 lagging. Find the total real power.",
     "energy_three_phase_power", {"VL": 400, "IL": 50, "pf": 0.8, "connection": "star"}, "P"),
    ("phone", "delta load 415V 30A pf .9 lag, phase current?",
     "energy_three_phase_power", {"VL": 415, "IL": 30, "pf": 0.9, "connection": "delta", "pf_type": "lagging"}, "I_phase"),
    ("given_find", "Given: V_L = 11 kV; I_L = 120 A; pf = 0.92 leading; wye connection. Find: reactive power Q.",
     "energy_three_phase_power", {"VL": 11e3, "IL": 120, "pf": 0.92, "connection": "star", "pf_type": "leading"}, "Q"),
    ("email", "Hi Ray, the chiller on the 480 V bus pulls 210 A per line at 0.86 pf lagging, delta-connected. What's the apparent power in VA? Cheers, Dee",
     "energy_three_phase_power", {"VL": 480, "IL": 210, "pf": 0.86, "connection": "delta"}, "S"),

    # ---- transformer loading
    ("textbook", "A 630 kVA, 20/0.4 kV distribution transformer has vk = 6 %, vkr = 1.2 %, no-load loss 1.5 kW and no-load current 0.3 %. It supplies 400 kW and 150 kvar on the LV side. Find the actual LV voltage under load.",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.012, "P0": 1500, "i0": 0.003, "P": 400e3, "Q": 150e3}, "V_lv_actual"),
    ("phone", "tx loading %? 1000kVA 11/0.415kV uk 5% ukr 1% P0 1.7kW i0 .5%, load 850kW 400kvar",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 11e3, "V_lv": 415, "vk": 0.05, "vkr": 0.01, "P0": 1700, "i0": 0.005, "P": 850e3, "Q": 400e3}, "loading_pct"),
    ("given_find", "Given: S_n = 400 kVA; 10 kV / 400 V; u_k = 4 %; u_kr = 1.5 %; P_0 = 0.9 kW; i_0 = 0.4 %; load P = 300 kW, Q = 100 kvar. Find: total real losses.",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.015, "P0": 900, "i0": 0.004, "P": 300e3, "Q": 100e3}, "P_loss"),
    ("email", "Hi Alma, the 2.5 MVA 33/0.69 kV unit at the wind park (uk 7%, ukr 0.9%, P0 2.8 kW, i0 0.35%) is feeding 2.1 MW with 0.6 Mvar. What efficiency is it running at? Thanks, Per",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 690, "vk": 0.07, "vkr": 0.009, "P0": 2800, "i0": 0.0035, "P": 2.1e6, "Q": 0.6e6}, "efficiency_pct"),

    # ---- transformer max efficiency
    ("textbook", "A 100 kVA transformer has a core loss of 500 W and full-load copper loss of 2,000 W. At what fraction of full load does maximum efficiency occur (load pf 0.8)?",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 500, "P_cu_fl": 2000, "pf": 0.8}, "load_fraction"),
    ("phone", "max eff of 500kVA tx, core 1.2kW cu 5.5kW, unity pf?",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1200, "P_cu_fl": 5500, "pf": 1.0}, "efficiency_max_pct"),
    ("given_find", "Given: rating 250 kVA; iron loss 800 W; full-load copper loss 3.2 kW; pf 0.85. Find: full-load efficiency.",
     "energy_transformer_max_efficiency", {"S": 250e3, "P_core": 800, "P_cu_fl": 3200, "pf": 0.85}, "efficiency_full_load_pct"),
    ("email", "Hi Vik, for the 1.6 MVA unit (no-load loss 1.9 kW, load loss at rated 14 kW), at what kVA load is efficiency highest? Assume 0.9 pf. Cheers, Ines",
     "energy_transformer_max_efficiency", {"S": 1.6e6, "P_core": 1900, "P_cu_fl": 14000, "pf": 0.9}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V transformer has Req = 1.2 Ω, Xeq = 2.5 Ω, Rc = 60 kΩ and Xm = 10 kΩ, all referred to the primary. At full load and 0.8 power factor lagging, determine the voltage regulation.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 2.5, "Rc": 60e3, "Xm": 10e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "tx eff at 75% load pf .9 lag? 20kVA 8000/240V Req 32 Xeq 45 Rc 250k Xm 35k ohm",
     "energy_transformer_performance", {"S": 20e3, "V1": 8000, "V2": 240, "Req": 32, "Xeq": 45, "Rc": 250e3, "Xm": 35e3, "load": 0.75, "pf": 0.9}, "efficiency_pct"),
    ("given_find", "Given: S = 100 kVA; V1 = 11 kV; V2 = 415 V; Req = 15 Ω; Xeq = 40 Ω; Rc = 200 kΩ; Xm = 50 kΩ; load 50 %; pf 0.85 leading. Find: primary voltage required.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11e3, "V2": 415, "Req": 15, "Xeq": 40, "Rc": 200e3, "Xm": 50e3, "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "V1_required"),
    ("email", "Hi Fern, using the equivalent circuit from the lab (10 kVA, 1000/100 V, Req 1.0 ohm, Xeq 2.0 ohm, Rc 20 kohm, Xm 5 kohm on the HV side) at full load, unity pf, what's the copper loss? Thanks, Hugo",
     "energy_transformer_performance", {"S": 10e3, "V1": 1000, "V2": 100, "Req": 1.0, "Xeq": 2.0, "Rc": 20e3, "Xm": 5e3, "load": 1.0, "pf": 1.0}, "P_cu"),

    # ---- transformer tests
    ("textbook", "Open-circuit test on a transformer: 240 V, 1.8 A, 120 W. Short-circuit test: 60 V, 20.8 A, 400 W. Determine the equivalent leakage reactance from the short-circuit test.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 1.8, "Poc": 120, "Vsc": 60, "Isc": 20.8, "Psc": 400}, "Xeq"),
    ("phone", "OC 230V 0.9A 55W, SC 25V 8.7A 180W -> Rc?",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.9, "Poc": 55, "Vsc": 25, "Isc": 8.7, "Psc": 180}, "Rc"),
    ("given_find", "Given: Voc = 400 V, Ioc = 2.5 A, Poc = 250 W; Vsc = 120 V, Isc = 25 A, Psc = 900 W. Find: magnetizing reactance Xm.",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2.5, "Poc": 250, "Vsc": 120, "Isc": 25, "Psc": 900}, "Xm"),
    ("email", "Hi Ross, test report for the 25 kVA unit: open circuit 250 V / 1.4 A / 95 W, short circuit 52 V / 10 A / 310 W. What's the short-circuit power factor? Cheers, Liv",
     "energy_transformer_tests", {"Voc": 250, "Ioc": 1.4, "Poc": 95, "Vsc": 52, "Isc": 10, "Psc": 310}, "pf_sc"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a load of 8 MW and 4 Mvar through a line with R = 2 Ω and X = 6 Ω per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 2, "X": 6, "P": 8e6, "Q": 4e6}, "Vr"),
    ("phone", "2 bus LF voltage drop %? Vs 11kV R 0.8 X 1.6 ohm load 3MW 1.5Mvar",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.8, "X": 1.6, "P": 3e6, "Q": 1.5e6}, "voltage_drop_pct"),
    ("given_find", "Given: sending voltage 132 kV; R = 10 Ω; X = 40 Ω; load P = 60 MW; Q = -10 Mvar (capacitive). Find: real power loss.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 10, "X": 40, "P": 60e6, "Q": -10e6}, "P_loss"),
    ("email", "Hi Meg, the 22 kV rural feeder (4 ohm + j5 ohm per phase) serves 4.5 MW / 2 Mvar. What line current flows? Thanks, Cal",
     "energy_two_bus_load_flow", {"Vs": 22e3, "R": 4, "X": 5, "P": 4.5e6, "Q": 2e6}, "I"),

    # ---- Weibull AEP
    ("textbook", "A turbine's power curve is 3 m/s: 0 kW, 5 m/s: 150 kW, 8 m/s: 800 kW, 12 m/s: 2000 kW, 25 m/s: 2000 kW. At a site with Weibull k = 2 and c = 7 m/s, estimate the annual energy production in MWh.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2, "c": 7}, "AEP_MWh"),
    ("phone", "cap factor? curve 4,7,10,13,25 m/s / 0,500,1800,3000,3000 kW, weibull k 2.2 c 8.5",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 500, 1800, 3000, 3000], "k": 2.2, "c": 8.5}, "capacity_factor"),
    ("given_find", "Given: power curve (3, 0), (6, 300), (9, 1100), (12, 2300), (25, 2300) in m/s and kW; Weibull shape 1.8, scale 6.5 m/s; period 720 h. Find: energy in MWh.",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1100, 2300, 2300], "k": 1.8, "c": 6.5, "hours": 720}, "AEP_MWh"),
    ("email", "Hi Rob, mean output for the Vestas-ish curve (3 m/s 0, 6 m/s 350, 10 m/s 1900, 13 m/s 3450, 25 m/s 3450 kW) at the ridge site, Weibull k 2.4, c 9 m/s? Need kW. Thanks, Ann",
     "energy_weibull_aep", {"speeds": [3, 6, 10, 13, 25], "powers": [0, 350, 1900, 3450, 3450], "k": 2.4, "c": 9}, "mean_power_kW"),

    # ---- Weibull wind
    ("textbook", "The wind speed at a site follows a Weibull distribution with k = 2 and c = 8 m/s. Taking air density as 1.225 kg/m^3, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 8, "rho": 1.225}, "power_density"),
    ("phone", "weibull mean speed k 1.9 c 7.4 rho 1.2?",
     "energy_weibull_wind", {"k": 1.9, "c": 7.4, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 2.5; c = 9.2 m/s; ρ = 1.18 kg/m³. Find: most probable wind speed.",
     "energy_weibull_wind", {"k": 2.5, "c": 9.2, "rho": 1.18}, "v_most_probable"),
    ("email", "Hi Jade, the mast data fit gives Weibull k 2.1, c 6.8 m/s, air about 1.21 kg/m3. Which wind speed carries the most energy? Cheers, Ty",
     "energy_weibull_wind", {"k": 2.1, "c": 6.8, "rho": 1.21}, "v_max_energy"),

    # ---- wind power
    ("textbook", "A wind turbine has a rotor diameter of 80 m and operates in a 10 m/s wind with air density 1.225 kg/m^3. Calculate the power available in the wind.",
     "energy_wind_power", {"rho": 1.225, "D": 80, "v": 10}, "P_wind"),
    ("phone", "Betz limit power, 120m rotor, 9 m/s, rho 1.22?",
     "energy_wind_power", {"rho": 1.22, "D": 120, "v": 9}, "P_betz"),
    ("given_find", "Given: ρ = 1.15 kg/m³; D = 3 m; v = 12 m/s; Cp = 0.35. Find: turbine power.",
     "energy_wind_power", {"rho": 1.15, "D": 3, "v": 12, "cp": 0.35}, "P"),
    ("email", "Hi Noel, for the outreach poster: what's the wind power density (W per m2) at 25 km/h with air at 1.2 kg/m3? Rotor is the 5 m demo unit. Thanks, Sue",
     "energy_wind_power", {"rho": 1.2, "D": 5, "v": 25 / 3.6}, "power_density"),

    # ---- wind shear log
    ("textbook", "Wind speed measured at 10 m is 5 m/s over terrain with a roughness length of 0.1 m. Using the logarithmic profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 5, "h1": 10, "h2": 80, "z0": 0.1}, "v2"),
    ("phone", "log law: 6.2m/s @ 30m, z0 .03, -> 100m?",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 30, "h2": 100, "z0": 0.03}, "v2"),
    ("given_find", "Given: v1 = 4.5 m/s at h1 = 20 m; z0 = 0.5 m; obstacle height 10 m; hub 120 m. Find: wind at hub (log profile with displacement).",
     "energy_wind_shear_log", {"v1": 4.5, "h1": 20, "h2": 120, "z0": 0.5, "d": 10}, "v2"),
    ("email", "Hi Ed, the rooftop anemometer at 15 m reads 11 mph; open farmland around, z0 about 0.05 m. What log-law speed should we expect at 40 m (m/s)? Cheers, Pam",
     "energy_wind_shear_log", {"v1": 11 * 0.44704, "h1": 15, "h2": 40, "z0": 0.05}, "v2"),

    # ---- wind shear power law
    ("textbook", "The wind speed at 10 m height is 6 m/s. Using the power law with an exponent of 1/7, estimate the wind speed at a hub height of 100 m.",
     "energy_wind_shear_power_law", {"v1": 6, "h1": 10, "h2": 100, "alpha": 1/7}, "v2"),
    ("phone", "power law shear alpha .2, 7m/s @ 50m -> 120m?",
     "energy_wind_shear_power_law", {"v1": 7, "h1": 50, "h2": 120, "alpha": 0.2}, "v2"),
    ("given_find", "Given: v = 5.5 m/s at 40 m; target height 90 m; default shear exponent. Find: v at 90 m.",
     "energy_wind_shear_power_law", {"v1": 5.5, "h1": 40, "h2": 90}, "v2"),
    ("email", "Hi Ana, lidar gave 8.1 m/s at 60 m; with alpha = 0.14, what would the speed be down at 30 m? Need it for the blade-tip clearance load case. Thanks, Vlad",
     "energy_wind_shear_power_law", {"v1": 8.1, "h1": 60, "h2": 30, "alpha": 0.14}, "v2"),
]

REFUSED = [
    # textbook
    ("textbook", "An actuator disc of 80 m diameter operates in a 10 m/s wind at air density 1.225 kg/m^3 with an axial induction factor of 0.6. Find the power coefficient.", "impossible: induction factor must be below 0.5"),
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.5 Ω, X1 = 1.2 Ω, R2' = 0.4 Ω and X2' = 1.2 Ω. Find the maximum torque.", "missing: magnetizing reactance Xm"),
    ("textbook", "A three-phase line has conductor spacing D_ab = 4 m, D_bc = 5 m, D_ca = 8 m and conductor radius 1 cm. Find the corona inception voltage.", "capability absent: corona not modelled"),
    ("textbook", "Hydrogen at 2 MPa and 300 K is compressed polytropically with n = 1.3 to 10 MPa. Find the work per kilogram.", "method absent: only isentropic or isothermal compression"),
    ("textbook", "Calculate the mass of methane stored in a 150-litre tank at 200 bar and 15 °C using real-gas properties.", "different gas: the tank model is hydrogen only"),
    ("textbook", "A 50 kVA, 2400/240 V transformer has a full-load copper loss of 600 W. Find its all-day efficiency.", "missing: load cycle and core loss; all-day efficiency absent"),
    ("textbook", "Using the Hay-Davies model, find the plane-of-array irradiance on a south-facing surface tilted 30° when DNI = 850 W/m^2 and DHI = 130 W/m^2.", "missing: sun position, GHI, albedo, day"),
    ("textbook", "Two generators rated 400 MW and 600 MW supply a 50 Hz system; the load increases by 80 MW. Find the frequency change.", "missing: governor droop"),
    ("textbook", "A PV module has a NOCT of 46 °C. Estimate the cell temperature when the irradiance is -200 W/m^2 and the ambient temperature is 30 °C.", "impossible: negative irradiance"),
    ("textbook", "A wind turbine of 80 m rotor diameter operates in a 10 m/s wind at an air density of 1.225 kg/m^3 with a power coefficient of 0.7. Find the shaft power.", "impossible: Cp above the Betz limit 16/27"),
    ("textbook", "A balanced star-connected load draws 50 A from a 400 V supply at a power factor of 1.3 lagging. Find the total real power.", "impossible: power factor above 1"),
    ("textbook", "A two-area system with tie-line stiffness 50 MW/rad experiences a 100 MW load step in area 1. Find the steady-state tie-line flow deviation under AGC.", "capability absent: two-area AGC"),
    ("textbook", "Determine the optimum tilt angle for a fixed PV array at latitude 40° N that maximises annual irradiation.", "capability absent: tilt optimisation"),
    ("textbook", "Find the synchronous speed of a 5-pole induction motor supplied at 50 Hz.", "impossible: odd number of poles"),
    ("textbook", "A solid-oxide fuel cell stack of 50 cells at 0.8 V carries 100 A while fed with methane. Find the methane consumption in kg/s.", "different fuel: stack model consumes hydrogen only"),
    # phone
    ("phone", "log law wind 5m/s @10m -> 80m?", "missing: surface roughness length for the log profile"),
    ("phone", "3ph power 400V pf .8 star?", "missing: line current"),
    ("phone", "sunrise time lat 51.5 day 172?", "missing: longitude and time zone"),
    ("phone", "battery pack 48V 10kWh how many cells?", "missing: cell voltage and capacity"),
    ("phone", "inverter clipping loss kWh per yr 5kW inverter 6.5kWp?", "capability absent: annual clipping simulation"),
    ("phone", "DLG fault Ib? X1 .2 X2 .15", "missing: zero-sequence reactance X0"),
    ("phone", "LCOE 2MW turbine capex 3M$ AEP 6GWh?", "capability absent: levelised cost"),
    ("phone", "pvwatts dc 5kW 850W/m2 gamma -.4%/K?", "missing: cell temperature"),
    ("phone", "air mass zenith 110 deg kastenyoung?", "impossible: sun below the horizon, air mass undefined"),
    ("phone", "weibull power density k 0.5 c 8 rho 1.2", "out of range: k must be > 1"),
    ("phone", "h2 tank 50L 350 bar mass?", "missing: gas temperature"),
    ("phone", "ammonia cracker H2 yield kg/h for 1t/h NH3?", "capability absent: ammonia cracking"),
    ("phone", "tx regulation 50kVA pf .8 lag?", "missing: voltages and equivalent-circuit values"),
    ("phone", "hour angle 14:30 day 172 utc-5?", "missing: longitude"),
    ("phone", "clear sky ghi bird model zen 30?", "method absent: Bird clear-sky model not offered"),
    # given_find
    ("given_find", "Given: X1 = 0.2 pu; X2 = 0.2 pu; X0 = 0.1 pu. Find: the DC offset (asymmetrical) fault current after 3 cycles.", "capability absent: DC offset / asymmetrical current"),
    ("given_find", "Given: GHI 500 W/m²; zenith 45°. Find: DHI using the Erbs decomposition.", "missing: day of year"),
    ("given_find", "Given: SOC0 80 %; currents 10, 20, -5 A; step 1 h. Find: final SOC.", "missing: battery capacity"),
    ("given_find", "Given: stack 100 cells, 1.9 V per cell, 1.5 kA; solid-oxide steam electrolyser at 800 °C. Find: hydrogen in kg/h including heat input.", "different technology: high-temperature SOEC with heat input not modelled"),
    ("given_find", "Given: Vr = 132 kV; P = 50 MW; pf = 0.8 lagging; R = 10 Ω; X = 40 Ω; B = 3e-4 S. Find: Vs by the nominal-T model.", "method absent: nominal-T not offered (nominal pi only)"),
    ("given_find", "Given: latitude 95° N; longitude 10° E; day 172; clock 12:00; UTC+1. Find: solar elevation.", "impossible: latitude beyond 90°"),
    ("given_find", "Given: generator 50 MVA, X = 0.15 pu on 13.8 kV. Find: X in per unit on the new base.", "missing: new base power and voltage"),
    ("given_find", "Given: rotor D = 90 m; v = 9 m/s; ρ = 1.225 kg/m³. Find: tip-speed ratio at 15 rpm and blade root bending moment.", "capability absent: blade loads"),
    ("given_find", "Given: lines 1-2 x = 0.1 pu, 2-3 x = 0.2 pu. Find: DC power-flow line flows.", "missing: bus injections"),
    ("given_find", "Given: V_L = 11 kV; I_L = 500 A; pf = 0.8 lagging; star. Find: synchronous generator internal EMF.", "missing: synchronous reactance"),
    ("given_find", "Given: Voc = 240 V, Ioc = 1.8 A, Poc = 120 W. Find: equivalent leakage reactance Xeq.", "missing: short-circuit test data"),
    ("given_find", "Given: Weibull k = 2, c = 7 m/s. Find: annual energy of the turbine.", "missing: power curve"),
    ("given_find", "Given: Li-ion cell, 3.7 V, 5 Ah, 500 cycles at 1C, 25 °C. Find: capacity fade after 2000 cycles.", "capability absent: ageing model"),
    ("given_find", "Given: p1 = 1 bar; p2 = 700 bar; T = -300 °C. Find: isothermal compression work for hydrogen.", "impossible: temperature below absolute zero"),
    ("given_find", "Given: tilt 30°; surface azimuth 180°; zenith 40°; azimuth 150°. Find: incidence angle modifier by the Martin-Ruiz model.", "method absent: Martin-Ruiz IAM not offered"),
    # email
    ("email", "Hi Tom, could you work out the cable size we need for the new PV string run? It's about 60 m. Thanks, Ana", "too vague / capability absent: cable sizing"),
    ("email", "Hi Priya, the turbine's power curve is on the shared drive. What's the annual energy at our site? Cheers, Leo", "missing: power curve values and wind distribution"),
    ("email", "Hi Ivan, for the battery bid, what would the round-trip efficiency and degradation cost per MWh be for a 20 MW / 80 MWh LFP system? Thanks, Sara", "capability absent: round-trip efficiency/degradation economics"),
    ("email", "Dear Klaus, what will the module temperature be with the Faiman model at 900 W/m2 and 3 m/s wind? I forgot to log the air temperature. Regards, Amira", "missing: ambient temperature"),
    ("email", "Hi Bruno, please estimate the critical clearing angle for the plant: Pm 1.0 pu, Pmax pre-fault 0.8 pu, during fault 0.3 pu, post-fault 0.7 pu. Cheers, Hana", "impossible: Pm exceeds the pre-fault limit, no stable operating point"),
    ("email", "Hi Chen, can you give me the harmonic distortion (THD) at the PCC for the 5 MW inverter plant on a 20 MVA short-circuit grid? Thanks, Rosa", "capability absent: harmonics"),
    ("email", "Hi Raj, the test site is at 85 kPa. What's the absolute air mass? I'll send the sun position later. Best, Lena", "missing: zenith angle"),
    ("email", "Hi Noor, the PEM stack is 100 cells at 0.9 V per cell and 1,500 A in electrolysis mode - how many kWh per kg H2? Thanks, Felix", "impossible: electrolysis cell voltage below 1.23 V"),
    ("email", "Hi Petra, the two transformers (500 kVA and 800 kVA, 400 V) share 900 kW and 400 kvar in parallel. How much does T1 carry? I don't have the impedance data yet. Cheers, Jan", "missing: short-circuit voltages"),
    ("email", "Hi Oskar, what's the line inductance per km for our 3-core underground XLPE cable, 240 mm2, trefoil? Cheers, Elin", "different technology: overhead line model only"),
    ("email", "Hi Dan, the pump motor nameplate says 4 pole, 50 Hz, 1,480 rpm. What's the starting torque? Regards, Ruth", "missing: equivalent-circuit parameters and voltage"),
    ("email", "Hi Sven, what's the hydrogen stored in our 1 m3 tank at 700 bar? Temperature is around -260 C (cryo-compressed). Cheers, Nadia", "out of range: cryogenic temperature outside the real-gas model range"),
    ("email", "Hi Cyril, please run a Newton-Raphson load flow for the feeder; bus 2 carries 0.8 + j0.4 pu. Line data to follow. Thanks, Maya", "missing: line data"),
    ("email", "Hi Axel, can you estimate the frequency nadir and RoCoF after we trip the 600 MW unit? System inertia about 4 s on 20 GW. Cheers, Yara", "capability absent: dynamic frequency response (nadir/RoCoF)"),
    ("email", "Hi Gus, PVWatts DC for the site please: 850 W/m2, cells at 50 C, gamma -0.4%/K. Rating? Not sure, somewhere in the low MW. Cheers, Hal", "missing: DC rating"),
]
