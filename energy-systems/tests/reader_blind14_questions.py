"""Blind reader question set 14.

Written from the capability records in model.json alone (procedure keys,
names, methods, assumptions, inputs and outputs), without reading how the
program parses questions. Flavour: utility engineers, consultants and plant
operators from several countries (some non-native English, British and
American spellings). Each capability has four answerable questions, one per
register (textbook, phone, given_find, email); inputs are given in the
input's own (SI) unit after conversion. REFUSED holds 15 questions per
register that must not be answered with a number: a required value missing,
a capability the model lacks, an impossible or contradictory value, a method
the capability does not offer, or a question too vague to pick a capability.
"""
import math

RPM = 2 * math.pi / 60.0
KWH = 3.6e6
AH = 3600.0
BAR = 1e5


def TK(celsius):
    """degC -> K"""
    return celsius + 273.15


ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "A wind turbine rotor 100 m in diameter is idealised as an actuator disc. The undisturbed wind speed is 10 m/s, the air density is 1.225 kg/m³ and the axial induction factor is 0.3. Calculate the wind speed far downstream in the wake.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.225, "D": 100, "v": 10}, "v_wake"),
    ("phone", "actuator disc a 0.2, D 70m, U 12m/s, rho 1.21 -> Ct",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.21, "D": 70, "v": 12}, "Ct"),
    ("given_find", "Given: ideal actuator disc; rotor diameter 126 m; free-stream wind 9.5 m/s; ρ = 1.19 kg/m³; axial induction a = 0.28.\nFind: the power coefficient C_P.",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.19, "D": 126, "v": 9.5}, "Cp"),
    ("email", "Dear Ahmed, I am reviewing the concept report for the 82 m rotor and would like an independent number from simple momentum theory. Please take an induction factor of 0.31, a wind of 8 m/s and an air density of 1.23 kg/m3. What power coefficient does the ideal disc give? Best regards, Jörg",
     "energy_actuator_disc", {"a": 0.31, "rho": 1.23, "D": 82, "v": 8}, "Cp"),

    # ---- air mass
    ("textbook", "Using the Kasten (1966) air-mass formula, find the relative optical air mass when the solar zenith angle is 70°.",
     "energy_air_mass", {"zenith": 70, "model": "kasten1966"}, "AM_relative"),
    ("phone", "abs air mass, zen 50deg, p=95kPa, kasten-young 89",
     "energy_air_mass", {"zenith": 50, "pressure": 95000, "model": "kastenyoung1989"}, "AM_absolute"),
    ("given_find", "Given: solar elevation angle 20° above the horizon; air-mass model Gueymard (2003).\nFind: relative optical air mass.",
     "energy_air_mass", {"zenith": 70, "model": "gueymard2003"}, "AM_relative"),
    ("email", "Hi Priya, for the high-altitude site in Bolivia the station pressure is only about 640 hPa. With the sun 40° from the zenith, what absolute (pressure-corrected) air mass do we get? Please use the Pickering 2002 formula. Cheers, Tom",
     "energy_air_mass", {"zenith": 40, "pressure": 64000, "model": "pickering2002"}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector is tilted at 35° and faces due south (surface azimuth 180°). At a given instant the solar zenith angle is 50° and the solar azimuth is 210°, both azimuths measured clockwise from north. Determine the angle of incidence of the beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 210}, "aoi_deg"),
    ("phone", "AOI? panel tilt 20 facing SW (225), sun zen 30 az 250",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 225, "zenith": 30, "azimuth": 250}, "aoi_deg"),
    ("given_find", "Given: panel tilt β = 10°; panel azimuth 90° (east-facing); solar zenith 60°; solar azimuth 100° from north.\nFind: cos θ, the cosine of the angle of incidence.",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 90, "zenith": 60, "azimuth": 100}, "cos_aoi"),
    ("email", "Hello, our rooftop array in Melbourne is tilted 25° and faces north (azimuth 0°). Around midday the sun sits at a zenith angle of 40° and an azimuth of 20°. What is the incidence angle of the beam on the modules? Regards, Liam",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 0, "zenith": 40, "azimuth": 20}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "A 400 V nominal, 60 kWh electric-vehicle battery is to be assembled from 3.6 V, 50 Ah lithium-ion cells in a series-parallel arrangement. How many cells are required in total?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 60 * KWH, "V_cell": 3.6, "Q_cell": 50 * AH}, "N_cells"),
    ("phone", "48V 10kWh pack out of LFP 3.2V 100Ah cells, how many strings in parallel",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_parallel"),
    ("given_find", "Given: target pack voltage 24 V; target energy 5 kWh; cell 3.7 V nominal, 2.5 Ah (18650).\nFind: total number of cells in the pack.",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 5 * KWH, "V_cell": 3.7, "Q_cell": 2.5 * AH}, "N_cells"),
    ("email", "Hi team, for the 800 V truck pack we need at least 350 kWh. The cells are 3.65 V nominal and 120 Ah. Once the series and parallel counts are rounded up to whole cells, what pack energy do we actually end up with, in kWh? Thanks, Sanjay",
     "energy_battery_pack_sizing", {"V_target": 800, "E_target": 350 * KWH, "V_cell": 3.65, "Q_cell": 120 * AH}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is represented by a first-order (one-RC) equivalent circuit: open-circuit voltage 3.7 V (assumed constant), ohmic resistance 15 mΩ, polarisation resistance 10 mΩ and polarisation capacitance 2000 F. The cell is discharged at a constant 20 A from rest. Find the terminal voltage 30 s after the current step.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.010, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1RC cell OCV 3.3V R0 5mohm R1 8mohm C1 5kF, 50A for 60s - voltage across the RC branch?",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.005, "R1": 0.008, "C1": 5000, "I": 50, "t": 60}, "V_rc"),
    ("given_find", "Given: OCV = 12.6 V (held constant); R0 = 0.02 Ω; R1 = 0.015 Ω; C1 = 3000 F; constant discharge current 30 A; duration 120 s; RC branch initially relaxed.\nFind: terminal voltage at the end of the 120 s.",
     "energy_battery_rc_discharge", {"OCV": 12.6, "R0": 0.02, "R1": 0.015, "C1": 3000, "I": 30, "t": 120}, "V_terminal"),
    ("email", "Hi Carla, quick check for the thermal model. Thevenin 1-RC cell with OCV 3.65 V, R0 12 mΩ, R1 18 mΩ and C1 1500 F, discharged at 40 A for 5 minutes starting from rest. How much heat is generated in the two resistances over that time? Cheers, Bernd",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.012, "R1": 0.018, "C1": 1500, "I": 40, "t": 300}, "heat"),

    # ---- Faiman module temperature
    ("textbook", "Using the Faiman model with U0 = 25 W/(m²·K) and U1 = 6.84 W·s/(m³·K), estimate the module temperature in °C when the plane-of-array irradiance is 900 W/m², the ambient temperature is 30 °C and the wind speed is 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": TK(30), "wind": 3, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman Tmod degC? POA 750, Tamb 18C, wind 1.5m/s, U0 30 U1 5",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": TK(18), "wind": 1.5, "u0": 30, "u1": 5}, "T_cell_C"),
    ("given_find", "Given: G_POA = 1050 W/m²; T_a = 35 °C; wind speed 0.8 m/s; Faiman thermal model with U0 = 22 W/m²K and U1 = 4.5 W·s/m³K.\nFind: module temperature in kelvin.",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": TK(35), "wind": 0.8, "u0": 22, "u1": 4.5}, "T_cell"),
    ("email", "Hello Yuki, for the floating PV pilot in the Netherlands we see about 600 W/m2 on the modules, 12°C air and 5 m/s wind. With the Faiman model and its default coefficients, which module temperature should we expect, in degrees C? Groeten, Pieter",
     "energy_cell_temperature_faiman", {"poa": 600, "T_air": TK(12), "wind": 5}, "T_cell_C"),

    # ---- NOCT cell temperature
    ("textbook", "A PV module has a nominal operating cell temperature (NOCT) of 45 °C. Estimate the cell temperature when the irradiance on the module is 1000 W/m² and the ambient temperature is 28 °C.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": TK(28), "noct": TK(45)}, "T_cell_C"),
    ("phone", "NOCT 47C, G 650 W/m2, Tamb 5C -> cell temp degC",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": TK(5), "noct": TK(47)}, "T_cell_C"),
    ("given_find", "Given: NOCT = 44 °C; plane-of-array irradiance 820 W/m²; air temperature 32 °C.\nFind: cell temperature (°C) by the NOCT method.",
     "energy_cell_temperature_noct", {"poa": 820, "T_air": TK(32), "noct": TK(44)}, "T_cell_C"),
    ("email", "Hi Diego, the modules in Seville have a NOCT of 46 °C. On a summer afternoon we get 950 W/m² in the array plane with 38 °C air temperature. Could you give me the cell temperature in kelvin for the datasheet tool? Saludos, Marta",
     "energy_cell_temperature_noct", {"poa": 950, "T_air": TK(38), "noct": TK(46)}, "T_cell"),

    # ---- SAPM cell temperature
    ("textbook", "Using the Sandia (SAPM) thermal model for an open-rack glass/glass module, compute the cell temperature for a plane-of-array irradiance of 1000 W/m², an ambient temperature of 25 °C and a wind speed (at 10 m) of 2 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": TK(25), "wind": 2, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "SAPM back of module temp, close mount glass/glass, 800W/m2, 30C amb, wind 1m/s",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": TK(30), "wind": 1, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: Sandia array performance model; insulated-back glass/polymer module; POA = 900 W/m²; T_amb = 22 °C; wind at 10 m = 4 m/s.\nFind: cell temperature in °C.",
     "energy_cell_temperature_sapm", {"poa": 900, "T_air": TK(22), "wind": 4, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),
    ("email", "Dear colleagues, for the carport system (open rack, glass front with polymer backsheet) please run the Sandia temperature model at 700 W/m², 15 °C air and 3 m/s wind. I need the cell temperature in K for the simulation input. Kind regards, Agnieszka",
     "energy_cell_temperature_sapm", {"poa": 700, "T_air": TK(15), "wind": 3, "mount": "open_rack_glass_polymer"}, "T_cell"),

    # ---- Haurwitz clear sky
    ("textbook", "Use the Haurwitz clear-sky model to estimate the global horizontal irradiance when the apparent solar zenith angle is 40°.",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("phone", "haurwitz ghi z=60deg",
     "energy_clear_sky_haurwitz", {"zenith": 60}, "ghi"),
    ("given_find", "Given: cloudless sky; sun elevation 35° above the horizon.\nFind: global horizontal irradiance by the Haurwitz model.",
     "energy_clear_sky_haurwitz", {"zenith": 55}, "ghi"),
    ("email", "Hi Olu, a quick clear-sky check for the Lagos rooftop: at noon the sun is just 15° from the zenith. What GHI does the Haurwitz model give? Thanks, Ngozi",
     "energy_clear_sky_haurwitz", {"zenith": 15}, "ghi"),

    # ---- Ineichen clear sky
    ("textbook", "Using the Ineichen–Perez clear-sky model, determine the direct normal irradiance at a site 1200 m above sea level on day 172 of the year, when the apparent solar zenith angle is 25° and the Linke turbidity factor is 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 3.5, "altitude": 1200, "n": 172}, "dni"),
    ("phone", "ineichen GHI z 45 TL 4 alt 300m doy 74",
     "energy_clear_sky_ineichen", {"zenith": 45, "linke_turbidity": 4, "altitude": 300, "n": 74}, "ghi"),
    ("given_find", "Given: apparent zenith 60°; Linke turbidity 2.8; site elevation 2000 m; day number 355.\nFind: clear-sky global horizontal irradiance (Ineichen).",
     "energy_clear_sky_ineichen", {"zenith": 60, "linke_turbidity": 2.8, "altitude": 2000, "n": 355}, "ghi"),
    ("email", "Olá Ana, for the plant on the Lisbon coast (practically sea level, 0 m) on the 10th of July, which is day 191, with the sun at 20° zenith and a Linke turbidity of 3.2: what clear-sky GHI does Ineichen give? Obrigado, Rui",
     "energy_clear_sky_ineichen", {"zenith": 20, "linke_turbidity": 3.2, "altitude": 0, "n": 191}, "ghi"),
]

ANSWERABLE += [
    # ---- coulomb counting
    ("textbook", "A 100 Ah battery starts at 80 % state of charge. Over four consecutive 30-minute intervals it carries 20 A, 40 A, −10 A and 30 A, where positive current means discharge. Using coulomb counting and neglecting losses, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 100 * AH, "currents": [20, 40, -10, 30], "dt": 1800}, "SOC"),
    ("phone", "coulomb counting 80Ah, SOC0 90%, I = 15, 25, 10 A each 1h, min SOC?",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": 80 * AH, "currents": [15, 25, 10], "dt": 3600}, "SOC_min"),
    ("given_find", "Given: capacity 280 Ah; initial SOC 0.4; 15-minute steps with currents −100 A, −80 A, +50 A, −60 A (positive = discharge, negative = charging).\nFind: the state of charge after the last step.",
     "energy_coulomb_counting", {"SOC0": 0.4, "Q": 280 * AH, "currents": [-100, -80, 50, -60], "dt": 900}, "SOC"),
    ("email", "Hi Mateo, the forklift battery (600 Ah) began the shift at 95 %. The logger shows hourly average discharge currents of 80, 120, 60, 100 and 90 A. How many Ah net came out of it over those five hours? Best, Svetlana",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 600 * AH, "currents": [80, 120, 60, 100, 90], "dt": 3600}, "charge_out_Ah"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu to an infinite bus through a network whose maximum power transfer is 2.0 pu before a fault. A three-phase fault at the generator terminals reduces the transfer capability to zero; after the fault is cleared the maximum transfer is 1.6 pu. Using the equal-area criterion, determine the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "equal area crit clearing time, Pm 1.0pu, Pmax 2.2pu pre and post, 0 during fault, H 4s, 60Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": 4, "f": 60}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax before the fault = 1.8 pu; Pmax during the fault = 0.5 pu; Pmax after clearing = 1.5 pu.\nFind: critical clearing angle in degrees.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0.5, "Pmax_post": 1.5}, "delta_cr_deg"),
    ("email", "Hi Kofi, for the transient stability screening: mechanical input 1.1 pu, transfer limits 2.5 pu pre-fault, 0.6 pu during the fault and 2.0 pu after the faulted line trips. What is the maximum rotor angle the machine can swing to before losing synchronism (δmax)? Regards, Ingrid",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.6, "Pmax_post": 2.0}, "delta_max_deg"),

    # ---- DC power flow
    ("textbook", "In a three-bus network bus 1 is the slack. The line reactances are x12 = 0.1 pu, x13 = 0.25 pu and x23 = 0.2 pu. The net injection is −0.9 pu at bus 2 (a load) and +0.3 pu at bus 3. Using the DC power-flow approximation, find the power injected by the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.25, 2-3 0.2", "P": "-0.9, 0.3"}, "P_slack"),
    ("phone", "dc load flow lines 1-2 x0.05, 2-3 x0.1, 1-3 x0.1; P2 -1.5 P3 -0.5 pu, slack bus1, slack P?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.1", "P": "-1.5, -0.5"}, "P_slack"),
    ("given_find", "Given: 4 buses, bus 1 slack; lines 1-2 (x = 0.08 pu), 2-3 (x = 0.12 pu), 3-4 (x = 0.1 pu), 1-4 (x = 0.15 pu); net injections P2 = −0.6 pu, P3 = −0.8 pu, P4 = +0.4 pu.\nFind: voltage angle at bus 3 in degrees (DC approximation).",
     "energy_dc_power_flow", {"lines": "1-2 0.08, 2-3 0.12, 3-4 0.1, 1-4 0.15", "P": "-0.6, -0.8, 0.4"}, "theta_deg", 2),
    ("email", "Hi Marek, a small DC flow for the training slides: bus 1 is the slack, line 1–2 has x = 0.2 pu and line 2–3 has x = 0.25 pu. Bus 2 has a net generation of 0.5 pu and bus 3 draws 1.0 pu. What flows on line 2–3 (from 2 towards 3)? Thanks, Zuzana",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.25", "P": "0.5, -1.0"}, "flows", 1),

    # ---- De Soto parameters
    ("textbook", "A PV module has the following single-diode parameters at reference conditions (1000 W/m², 25 °C): IL,ref = 8.5 A, I0,ref = 2×10⁻¹⁰ A, Rs = 0.35 Ω, Rsh,ref = 350 Ω, a_ref = 1.8 V and α_sc = 0.0045 A/K. Using the De Soto model, compute the diode saturation current at 700 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 700, "T_cell": TK(50), "alpha_sc": 0.0045, "a_ref": 1.8, "IL_ref": 8.5, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "I0"),
    ("phone", "desoto photocurrent at G=500 W/m2 Tc 35C; ILref 9.2A I0ref 1e-10A Rs .3ohm Rshref 500ohm aref 1.95V alpha_sc .005A/K",
     "energy_desoto_parameters", {"G": 500, "T_cell": TK(35), "alpha_sc": 0.005, "a_ref": 1.95, "IL_ref": 9.2, "I0_ref": 1e-10, "Rsh_ref": 500, "Rs": 0.3}, "IL"),
    ("given_find", "Given: G = 900 W/m²; T_cell = 55 °C; IL_ref = 10.1 A; I0_ref = 5×10⁻¹¹ A; Rs = 0.25 Ω; Rsh_ref = 450 Ω; a_ref = 2.0 V; α_Isc = 0.0042 A/K.\nFind: diode saturation current I0 at the operating conditions (De Soto).",
     "energy_desoto_parameters", {"G": 900, "T_cell": TK(55), "alpha_sc": 0.0042, "a_ref": 2.0, "IL_ref": 10.1, "I0_ref": 5e-11, "Rsh_ref": 450, "Rs": 0.25}, "I0"),
    ("email", "Hi Kai, for the CdTe check please use a band gap of 1.475 eV with a temperature coefficient of -0.0003 per K instead of the silicon values. Reference parameters: IL_ref 1.8 A, I0_ref 1e-12 A, Rs 4 ohm, Rsh_ref 3000 ohm, a_ref 5.5 V, alpha_sc 0.0008 A/K. What modified ideality factor (nNsVth) does De Soto give at 800 W/m2 and 45 C cell temperature? Danke, Lena",
     "energy_desoto_parameters", {"G": 800, "T_cell": TK(45), "alpha_sc": 0.0008, "a_ref": 5.5, "IL_ref": 1.8, "I0_ref": 1e-12, "Rsh_ref": 3000, "Rs": 4, "EgRef": 1.475, "dEgdT": -0.0003}, "nNsVth"),

    # ---- DISC
    ("textbook", "Estimate the direct normal irradiance with the DISC model for a measured global horizontal irradiance of 750 W/m² at a solar zenith angle of 30° on day 180 of the year.",
     "energy_disc_dni", {"ghi": 750, "zenith": 30, "n": 180}, "dni"),
    ("phone", "DISC dni, ghi 420 W/m2, z 55, doy 300, p 92kPa",
     "energy_disc_dni", {"ghi": 420, "zenith": 55, "n": 300, "pressure": 92000}, "dni"),
    ("given_find", "Given: GHI = 610 W/m²; solar zenith angle 48°; day of year 45; sea-level pressure.\nFind: direct normal irradiance by the DISC model.",
     "energy_disc_dni", {"ghi": 610, "zenith": 48, "n": 45}, "dni"),
    ("email", "Hi Fatima, at the Atacama station the pressure is around 75 kPa. For a GHI of 980 W/m2 at a zenith angle of 12 degrees on day 20, which air mass does the DISC model use internally? Thanks, Javier",
     "energy_disc_dni", {"ghi": 980, "zenith": 12, "n": 20, "pressure": 75000}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "A double line-to-ground fault occurs on phases b and c at a bus whose Thevenin sequence reactances are X1 = 0.2 pu, X2 = 0.18 pu and X0 = 0.08 pu. The prefault voltage is 1.0 pu and the fault is solid. Find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.08, "Vf": 1.0}, "Ib"),
    ("phone", "LLG fault b-c-gnd X1 .15 X2 .15 X0 .05 pu, |Ib|?",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "Ib"),
    ("given_find", "Given: double line-to-ground fault; X1 = 0.25 pu; X2 = 0.25 pu; X0 = 0.12 pu; fault resistance to earth Rf = 0.05 pu; Vf = 1.0 pu.\nFind: positive-sequence current |I1|.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.12, "Rf": 0.05, "Vf": 1.0}, "I1"),
    ("email", "Hi Rahul, for the 132 kV bus study: a two-phase-to-earth fault (phases b and c), sequence reactances 0.12 pu positive, 0.14 pu negative and 0.3 pu zero, prefault voltage 1.05 pu. What voltage remains on the healthy phase a during the fault? Cheers, Emma",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.3, "Vf": 1.05}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 600 MW and 400 MW operate in a 50 Hz system with governor droops of 5 % and 4 % respectively, each on its own rating. The load increases by 150 MW. Neglecting load damping, find the steady-state frequency deviation.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [600, 400], "dP": 150, "f0": 50}, "df"),
    ("phone", "3 units 200/300/500MW, all 5% droop, +80MW load step, 60Hz, new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 80, "f0": 60}, "f"),
    ("given_find", "Given: G1 250 MW with R = 4 %; G2 750 MW with R = 5 %; f0 = 50 Hz; load step +120 MW; load damping D = 20 MW/Hz.\nFind: steady-state frequency deviation in Hz.",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [250, 750], "dP": 120, "f0": 50, "D": 20}, "df"),
    ("email", "Hello Jens, in our island grid (50 Hz) we run two gensets of 40 MW and 60 MW, both on 4 % droop, and we estimate the load damping at 1.5 MW/Hz. If a 12 MW load suddenly drops off, how much of the balance is taken by load damping? Regards, Sigrid",
     "energy_droop_sharing", {"R": [0.04, 0.04], "ratings": [40, 60], "dP": -12, "f0": 50, "D": 1.5}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three thermal units have fuel-cost curves C_i = a_i + b_i P_i + c_i P_i² in $/h: unit 1: a = 560, b = 7.92, c = 0.001562, 150 ≤ P1 ≤ 600 MW; unit 2: a = 310, b = 7.85, c = 0.00194, 100 ≤ P2 ≤ 400 MW; unit 3: a = 78, b = 7.97, c = 0.00482, 50 ≤ P3 ≤ 200 MW. For a total demand of 850 MW, find the total operating cost per hour at the economic dispatch.",
     "energy_economic_dispatch", {"costs": "560 7.92 0.001562 150 600; 310 7.85 0.00194 100 400; 78 7.97 0.00482 50 200", "demand": 850}, "cost"),
    ("phone", "ED 2 units: C1=200+7P+0.008P^2 (50-250MW), C2=180+6.3P+0.009P^2 (50-300MW), load 400MW, total cost $/h?",
     "energy_economic_dispatch", {"costs": "200 7 0.008 50 250; 180 6.3 0.009 50 300", "demand": 400}, "cost"),
    ("given_find", "Given: Unit A: a = 400 $/h, b = 6.8 $/MWh, c = 0.007 $/MW²h, 100 ≤ P ≤ 350 MW; Unit B: a = 350 $/h, b = 7.1 $/MWh, c = 0.006 $/MW²h, 80 ≤ P ≤ 300 MW; demand 500 MW.\nFind: optimal output of Unit B in MW.",
     "energy_economic_dispatch", {"costs": "400 6.8 0.007 100 350; 350 7.1 0.006 80 300", "demand": 500}, "P", 1),
    ("email", "Hi Wei, for tomorrow's 950 MW peak we have three units with (a $/h, b $/MWh, c $/MW²h, Pmin, Pmax): unit 1: 450, 6.0, 0.0045, 150, 500; unit 2: 380, 6.2, 0.005, 100, 400; unit 3: 220, 6.6, 0.008, 50, 250. With equal incremental cost, how much should unit 1 generate? Best, Li",
     "energy_economic_dispatch", {"costs": "450 6.0 0.0045 150 500; 380 6.2 0.005 100 400; 220 6.6 0.008 50 250", "demand": 950}, "P", 0),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack has 120 cells in series, each operating at 1.9 V, with a stack current of 1500 A and a Faradaic efficiency of 98 %. Determine the specific electrical energy consumption in kWh per kg of hydrogen.",
     "energy_electrolyser", {"I": 1500, "N": 120, "V_cell": 1.9, "faradaic": 0.98}, "specific_energy_kWh_per_kg"),
    ("phone", "electrolyser 200 cells 2.0V 3kA, H2 kg/h?",
     "energy_electrolyser", {"I": 3000, "N": 200, "V_cell": 2.0}, "H2_kg_h"),
    ("given_find", "Given: alkaline electrolyser; N = 60 cells; U_cell = 1.85 V; I = 4000 A; η_F = 95 %.\nFind: specific electricity consumption in kWh per kg H2.",
     "energy_electrolyser", {"I": 4000, "N": 60, "V_cell": 1.85, "faradaic": 0.95}, "specific_energy_kWh_per_kg"),
    ("email", "Hi Lucía, our 1 MW-class stack has 250 cells running at 1.95 V each and 2,000 A. Assuming 100 % Faradaic efficiency, how much water does it consume in kg/s? Thanks, Henrik",
     "energy_electrolyser", {"I": 2000, "N": 250, "V_cell": 1.95, "faradaic": 1.0}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's Fourier series, calculate the equation of time on 3 November (day 307 of the year).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "EoT day 100 pvcdrom formula, in min",
     "energy_equation_of_time", {"n": 100, "method": "pvcdrom"}, "eot_min"),
    ("given_find", "Given: n = 200; method: PVCDROM formula.\nFind: equation of time in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "pvcdrom"}, "eot_min"),
    ("email", "Hi Sam, for the sundial project at the school: what is the equation of time on 11 February (day 42)? Spencer's formula is fine, and seconds would suit the pupils better than minutes. Cheers, Anna",
     "energy_equation_of_time", {"n": 42, "method": "spencer"}, "eot_s"),
]

ANSWERABLE += [
    # ---- Erbs decomposition
    ("textbook", "The measured global horizontal irradiance is 500 W/m² when the solar zenith angle is 40° on day 100. Using the Erbs correlation, estimate the diffuse horizontal irradiance.",
     "energy_erbs_decomposition", {"ghi": 500, "zenith": 40, "n": 100}, "dhi"),
    ("phone", "erbs diffuse fraction ghi 320 z 62 n 330",
     "energy_erbs_decomposition", {"ghi": 320, "zenith": 62, "n": 330}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 850 W/m²; θz = 25°; day of year 160.\nFind: DNI by the Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": 850, "zenith": 25, "n": 160}, "dni"),
    ("email", "Hi Aisha, the pyranometer shows 210 W/m² global horizontal on a hazy winter morning, with the sun at 70° zenith on day 15. How much of that is diffuse according to Erbs? Thanks, Omar",
     "energy_erbs_decomposition", {"ghi": 210, "zenith": 70, "n": 15}, "dhi"),

    # ---- extraterrestrial irradiance
    ("textbook", "Determine the extraterrestrial normal irradiance on 4 July (day 185) using the Spencer expression for the Earth–Sun distance and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer", "solar_constant": 1367}, "G_on"),
    ("phone", "G0n day 1 asce formula",
     "energy_extraterrestrial_irradiance", {"n": 1, "method": "asce"}, "G_on"),
    ("given_find", "Given: n = 80; Spencer formula.\nFind: Earth–Sun distance correction factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 80, "method": "spencer"}, "distance_factor"),
    ("email", "Dear Helena, for the report appendix I need the extraterrestrial normal irradiance on 21 December, i.e. day 355, using the ASCE expression. Could you compute it? Regards, Dimitri",
     "energy_extraterrestrial_irradiance", {"n": 355, "method": "asce"}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack of 90 cells operates at 250 A with an average cell voltage of 0.68 V. Calculate the rate of hydrogen consumption in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 90, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 400 cells 0.72V 300A, H2 consumption kg/s?",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.72}, "H2_kg_s"),
    ("given_find", "Given: N = 150 cells; I = 180 A; average V_cell = 0.65 V; fuel utilisation 85 %.\nFind: hydrogen mass flow fed to the stack (kg/s).",
     "energy_fuel_cell_stack", {"I": 180, "N": 150, "V_cell": 0.65, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hi Marco, for the backup power unit (48 cells at 0.7 V each, 120 A) could you work out the stack efficiency on the lower heating value? We want to compare it with the diesel genset. Grazie, Paola",
     "energy_fuel_cell_stack", {"I": 120, "N": 48, "V_cell": 0.7}, "efficiency_LHV"),

    # ---- geometric mean distance
    ("textbook", "The conductors of a fully transposed three-phase line are arranged in a horizontal plane with 4.5 m between adjacent phases. Find the geometric mean distance between phases.",
     "energy_geometric_mean_distance", {"D_ab": 4.5, "D_bc": 4.5, "D_ca": 9.0}, "GMD"),
    ("phone", "GMD Dab 3.2m Dbc 3.8m Dca 5.1m",
     "energy_geometric_mean_distance", {"D_ab": 3.2, "D_bc": 3.8, "D_ca": 5.1}, "GMD"),
    ("given_find", "Given: D_ab = 6 m; D_bc = 7 m; D_ca = 11 m.\nFind: ratio of the GMD to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 6, "D_bc": 7, "D_ca": 11}, "ratio_to_mean"),
    ("email", "Hi Pedro, the 33 kV line uses a triangular arrangement with 1.2 m, 1.2 m and 1.5 m between the phases. What is the GMD in metres? Un abrazo, Lucas",
     "energy_geometric_mean_distance", {"D_ab": 1.2, "D_bc": 1.2, "D_ca": 1.5}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind farm the air pressure is measured as 98.5 kPa at 2 m above ground and the air temperature as 12 °C at 2 m. Using the barometric approach, estimate the air density at a hub height of 110 m.",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": TK(12), "h_T": 2, "hub": 110, "model": "barometric"}, "rho"),
    ("phone", "hub air density ideal gas, p 1005 hPa @5m, T 8C @10m, hub 90m",
     "energy_hub_air_density", {"p": 100500, "h_p": 5, "T": TK(8), "h_T": 10, "hub": 90, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: p = 96 kPa measured at 80 m; T = 20 °C measured at 80 m; hub height 140 m.\nFind: air density at hub height.",
     "energy_hub_air_density", {"p": 96000, "h_p": 80, "T": TK(20), "h_T": 80, "hub": 140}, "rho"),
    ("email", "Hello Björn, the met mast logged 1012 mbar at 3 m and -5 °C at 60 m this morning. What air temperature should we assume at the 120 m hub? Vänliga hälsningar, Karin",
     "energy_hub_air_density", {"p": 101200, "h_p": 3, "T": TK(-5), "h_T": 60, "hub": 120}, "T_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 25 °C is compressed isentropically in a single stage to 80 bar. Using real-gas properties, calculate the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": TK(25), "p2": 80 * BAR}, "w"),
    ("phone", "H2 isentropic compr 1 bar 300K -> 5 bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 1 * BAR, "T1": 300, "p2": 5 * BAR}, "T2"),
    ("given_find", "Given: hydrogen; p1 = 30 bar; T1 = 15 °C; p2 = 100 bar; reversible adiabatic, one stage.\nFind: specific compression work per kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": TK(15), "p2": 100 * BAR}, "w"),
    ("email", "Hi Elena, the booster stage at the refuelling station takes hydrogen from 200 bar to 450 bar, inlet at 20 °C. Treating it as a single adiabatic reversible stage, what discharge temperature do we get? Regards, Stefan",
     "energy_hydrogen_isentropic_compression", {"p1": 200 * BAR, "T1": TK(20), "p2": 450 * BAR}, "T2"),

    # ---- hydrogen isothermal compression
    ("textbook", "Determine the minimum (reversible isothermal) work per kilogram needed to compress hydrogen from 1 bar to 350 bar at 20 °C, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 350 * BAR, "T": TK(20)}, "w"),
    ("phone", "isothermal H2 compression 30->700 bar @25C, min work per kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 30 * BAR, "p2": 700 * BAR, "T": TK(25)}, "w"),
    ("given_find", "Given: hydrogen, isothermal at 300 K; p1 = 10 bar; p2 = 500 bar.\nFind: ratio of real-gas to ideal-gas compression work.",
     "energy_hydrogen_isothermal_compression", {"p1": 10 * BAR, "p2": 500 * BAR, "T": 300}, "real_over_ideal"),
    ("email", "Dear Aiko, as a reference for the compressor bids, what is the ideal-gas isothermal work per kg to take hydrogen from 5 bar to 200 bar at 40 °C? Best regards, Thomas",
     "energy_hydrogen_isothermal_compression", {"p1": 5 * BAR, "p2": 200 * BAR, "T": TK(40)}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A type IV tank with an internal volume of 120 L holds hydrogen at 700 bar and 15 °C. Using a real-gas equation of state, find the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.12, "p": 700 * BAR, "T": TK(15)}, "mass"),
    ("phone", "H2 tank 50L 350bar 20C, Z factor?",
     "energy_hydrogen_tank", {"V": 0.05, "p": 350 * BAR, "T": TK(20)}, "Z"),
    ("given_find", "Given: V = 2 m³; p = 200 bar (absolute); T = 300 K; hydrogen.\nFind: stored chemical energy on the LHV basis in kWh.",
     "energy_hydrogen_tank", {"V": 2, "p": 200 * BAR, "T": 300}, "energy_LHV_kWh"),
    ("email", "Hi Paulo, the tube trailer has 26 m3 of water volume and arrives at 250 bar (absolute) and 10 °C. How many kg of hydrogen are in it, real gas please? Cheers, Inês",
     "energy_hydrogen_tank", {"V": 26, "p": 250 * BAR, "T": TK(10)}, "mass"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM at an angle of incidence of 55°.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae IAM aoi 70 b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence 45°; ASHRAE model with the default b0.\nFind: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 45}, "iam"),
    ("email", "Hi Rosa, for our anti-soiling glass the supplier quotes b0 = 0.06 in the ASHRAE model. What modifier does that give at 65° incidence? Thanks, Ivo",
     "energy_iam_ashrae", {"aoi": 65, "b0": 0.06}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel and Bouguer) incidence angle modifier with a glass refractive index of 1.526, an extinction coefficient of 4 m⁻¹ and a glazing thickness of 2 mm, find the IAM at 50° incidence.",
     "energy_iam_physical", {"aoi": 50, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam 75deg, n 1.5, K 4/m, L 3.2mm",
     "energy_iam_physical", {"aoi": 75, "n": 1.5, "K": 4, "L": 0.0032}, "iam"),
    ("given_find", "Given: angle of incidence 30°; physical IAM model; n = 1.4; K = 3 m⁻¹; L = 2.5 mm.\nFind: IAM.",
     "energy_iam_physical", {"aoi": 30, "n": 1.4, "K": 3, "L": 0.0025}, "iam"),
    ("email", "Hello Ravi, I only need a rough figure: with the physical IAM model and its default glass parameters, what is the modifier at 80 degrees of incidence? Best, Meera",
     "energy_iam_physical", {"aoi": 80}, "iam"),
]

ANSWERABLE += [
    # ---- induction motor maximum torque
    ("textbook", "A 440 V, 60 Hz, 4-pole, Y-connected induction motor has the per-phase parameters R1 = 0.6 Ω, X1 = 1.1 Ω, R2' = 0.35 Ω, X2' = 0.5 Ω and Xm = 28 Ω. Using the Thevenin equivalent, find the maximum (pull-out) torque.",
     "energy_induction_max_torque", {"VL": 440, "f": 60, "poles": 4, "R1": 0.6, "X1": 1.1, "R2": 0.35, "X2": 0.5, "Xm": 28, "connection": "star"}, "T_max"),
    ("phone", "IM pull-out torque? 400V 50Hz 6pole delta, R1 .5 X1 1.2 R2' .4 X2' 1.2 Xm 40 ohm",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 6, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2, "Xm": 40, "connection": "delta"}, "T_max"),
    ("given_find", "Given: 3.3 kV, 50 Hz, 8-pole, star-connected induction motor; R1 = 0.2 Ω, X1 = 1.5 Ω, R2' = 0.25 Ω, X2' = 1.6 Ω, Xm = 60 Ω per phase.\nFind: starting torque.",
     "energy_induction_max_torque", {"VL": 3300, "f": 50, "poles": 8, "R1": 0.2, "X1": 1.5, "R2": 0.25, "X2": 1.6, "Xm": 60, "connection": "star"}, "T_start"),
    ("email", "Hi Tomasz, we are checking the soft-starter sizing for the 690 V, 50 Hz, 4-pole star-connected motor. Per-phase values: R1 0.05 Ω, X1 0.25 Ω, R2 0.06 Ω, X2 0.3 Ω (referred to stator), Xm 12 Ω. What line current does it draw at standstill (direct-on-line start)? Pozdrawiam, Piotr",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 4, "R1": 0.05, "X1": 0.25, "R2": 0.06, "X2": 0.3, "Xm": 12, "connection": "star"}, "I_start"),

    # ---- induction motor performance
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has the per-phase equivalent-circuit parameters R1 = 0.3 Ω, X1 = 0.8 Ω, R2' = 0.25 Ω, X2' = 0.8 Ω and Xm = 30 Ω. At a slip of 4 %, find the induced torque.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8, "Xm": 30, "slip": 0.04, "connection": "star"}, "T"),
    ("phone", "IM 460V 60Hz 6p Y, R1 .4 X1 .9 R2 .35 X2 .9 Xm 35 ohm, s=3%, Prot 800W, induced torque?",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 6, "R1": 0.4, "X1": 0.9, "R2": 0.35, "X2": 0.9, "Xm": 35, "slip": 0.03, "connection": "star", "P_rot": 800}, "T"),
    ("given_find", "Given: delta-connected induction motor, 380 V, 50 Hz, 2 poles; R1 = 0.8 Ω, X1 = 2 Ω, R2' = 0.7 Ω, X2' = 2.2 Ω, Xm = 70 Ω; slip 0.05.\nFind: input power factor.",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 2, "R1": 0.8, "X1": 2, "R2": 0.7, "X2": 2.2, "Xm": 70, "slip": 0.05, "connection": "delta"}, "pf"),
    ("email", "Hi Anders, the cooling-water pump motor (6.6 kV, 50 Hz, 4-pole, star) runs at 1.5 % slip. Per-phase parameters are R1 0.35, X1 2.5, R2' 0.3, X2' 2.7 and Xm 120 ohms, and the rotational losses are about 15 kW. What efficiency do we get at that operating point? Best, Kasia",
     "energy_induction_motor", {"VL": 6600, "f": 50, "poles": 4, "R1": 0.35, "X1": 2.5, "R2": 0.3, "X2": 2.7, "Xm": 120, "slip": 0.015, "connection": "star", "P_rot": 15000}, "efficiency_pct"),

    # ---- line parameters
    ("textbook", "A 50 Hz, fully transposed three-phase line uses conductors of radius 12 mm (GMR 9.3 mm) in a flat formation with 7 m between adjacent phases. Calculate the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.012, "f": 50, "gmr": 0.0093}, "L_mH_per_km"),
    ("phone", "line inductance mH/km? equilateral 4m spacing, cond radius 10mm, 60Hz",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 4, "r": 0.010, "f": 60}, "L_mH_per_km"),
    ("given_find", "Given: 400 kV, 50 Hz line; twin bundle (2 subconductors, 0.4 m apart); conductor radius 15.9 mm, GMR 12.6 mm; flat spacing 11 m, 11 m, 22 m.\nFind: surge impedance loading in MW.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.0159, "f": 50, "gmr": 0.0126, "n_bundle": 2, "spacing": 0.4, "V": 400000}, "SIL_MW"),
    ("email", "Hi Jorge, for the 132 kV, 50 Hz line the phases sit on a triangle with 5 m, 6 m and 7 m sides, and the conductor radius is 11 mm (treat it as a solid round conductor). What is the series reactance per km? Saludos, Valentina",
     "energy_line_parameters", {"D_ab": 5, "D_bc": 6, "D_ca": 7, "r": 0.011, "f": 50}, "X_ohm_per_km"),

    # ---- line-to-line fault
    ("textbook", "A line-to-line fault occurs between phases b and c at a bus where X1 = 0.15 pu, X2 = 0.17 pu and X0 = 0.06 pu. The prefault voltage is 1.0 pu and the fault is bolted. Determine the magnitude of the fault current.",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.17, "X0": 0.06, "Vf": 1.0}, "Ib"),
    ("phone", "L-L fault b-c, X1=X2=0.2 X0 0.1, Zf j0.05 pu, |Vb|?",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.1, "Xf": 0.05}, "Vb"),
    ("given_find", "Given: X1 = 0.3 pu; X2 = 0.28 pu; X0 = 0.1 pu; Vf = 1.05 pu; bolted line-to-line fault.\nFind: negative-sequence current |I2|.",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.28, "X0": 0.1, "Vf": 1.05}, "I2"),
    ("email", "Hi Felipe, a phase-to-phase fault at the 11 kV board: X1 0.5 pu, X2 0.5 pu, X0 0.2 pu, with an arc resistance of about 0.1 pu. What fault current flows in phase b, in per unit? Thanks, Camila",
     "energy_ll_fault", {"X1": 0.5, "X2": 0.5, "X0": 0.2, "Rf": 0.1}, "Ib"),

    # ---- long line
    ("textbook", "A 500 kV, 400 km three-phase line has a total per-phase series impedance of 11 + j130 Ω and a total shunt susceptance of 1.6 mS. It delivers 800 MW at 500 kV and 0.95 power factor lagging at the receiving end. Using the exact long-line model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 500000, "P": 800e6, "pf": 0.95, "R": 11, "X": 130, "B": 1.6e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line sending end V? R 8ohm X 160ohm B 2mS total, Vr 400kV, P 500MW, pf 1",
     "energy_long_line", {"Vr": 400000, "P": 500e6, "pf": 1.0, "R": 8, "X": 160, "B": 2e-3}, "Vs"),
    ("given_find", "Given: V_R = 345 kV; P_R = 300 MW; pf = 0.9 lagging; total R = 15 Ω; total X = 120 Ω; total B = 1.2 mS; exact distributed-parameter model.\nFind: transmission efficiency (%).",
     "energy_long_line", {"Vr": 345000, "P": 300e6, "pf": 0.9, "R": 15, "X": 120, "B": 1.2e-3, "pf_type": "lagging"}, "efficiency_pct"),
    ("email", "Hi Yusuf, for the 765 kV corridor (per phase totals: R 9 Ω, X 180 Ω, B 4 mS) delivering 1500 MW at unity power factor at the far end, what voltage regulation in % do we get with the long-line ABCD constants? Regards, Claire",
     "energy_long_line", {"Vr": 765000, "P": 1500e6, "pf": 1.0, "R": 9, "X": 180, "B": 4e-3}, "regulation_pct"),

    # ---- medium line
    ("textbook", "A 132 kV, 100 km three-phase line has a total resistance of 17 Ω, a total reactance of 42 Ω and a total shunt susceptance of 0.3 mS per phase. Using the nominal-π model, calculate the sending-end voltage when it supplies 60 MW at 132 kV and 0.85 power factor lagging.",
     "energy_medium_line", {"Vr": 132000, "P": 60e6, "pf": 0.85, "R": 17, "X": 42, "B": 0.3e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi Vr 220kV 150MW pf .9 lag, R 20 X 80 ohm, B 0.5mS, sending end voltage?",
     "energy_medium_line", {"Vr": 220000, "P": 150e6, "pf": 0.9, "R": 20, "X": 80, "B": 0.5e-3, "pf_type": "lagging"}, "Vs"),
    ("given_find", "Given: nominal-π model; V_R = 66 kV; P = 25 MW; pf = 0.8 leading; R = 8 Ω; X = 24 Ω; total shunt admittance Y = j0.15 mS.\nFind: voltage regulation (%).",
     "energy_medium_line", {"Vr": 66000, "P": 25e6, "pf": 0.8, "R": 8, "X": 24, "B": 0.15e-3, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Mehmet, using the medium-line (nominal pi) representation: 110 kV at the receiving end, 40 MW at 0.92 lagging, R 10 Ω, X 35 Ω and B 250 µS in total. What are the three-phase line losses? Teşekkürler, Ayşe",
     "energy_medium_line", {"Vr": 110000, "P": 40e6, "pf": 0.92, "R": 10, "X": 35, "B": 250e-6, "pf_type": "lagging"}, "losses"),

    # ---- Newton-Raphson load flow
    ("textbook", "In a two-bus system, bus 1 is the slack bus held at 1.0 pu and is connected to bus 2 through a line of impedance 0.02 + j0.1 pu with no shunt charging. Bus 2 carries a load of 1.0 + j0.5 pu. Using the Newton–Raphson method, find the real power supplied by the slack bus.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.1 0", "loads": "2 1.0 0.5", "V1": 1.0}, "P_slack"),
    ("phone", "NR load flow 3 bus: 1-2 z=.01+j.04, 2-3 .02+j.06, 1-3 .01+j.05, no charging, loads bus2 .6+j.25, bus3 .8+j.3 pu, V1 1.03, slack P?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.04 0; 2 3 0.02 0.06 0; 1 3 0.01 0.05 0", "loads": "2 0.6 0.25; 3 0.8 0.3", "V1": 1.03}, "P_slack"),
    ("given_find", "Given: bus 1 slack at V = 1.05 pu; bus 2 PV bus with P = 0.5 pu and V = 1.02 pu; bus 3 load 1.2 + j0.4 pu; lines (r, x, total b in pu): 1–2: 0.02, 0.08, 0.04; 2–3: 0.03, 0.1, 0.02; 1–3: 0.025, 0.09, 0.03.\nFind: reactive power output of the generator at bus 2 (Newton–Raphson).",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.08 0.04; 2 3 0.03 0.1 0.02; 1 3 0.025 0.09 0.03", "loads": "3 1.2 0.4", "gens": "2 0.5 1.02", "V1": 1.05}, "Q_gen", 0),
    ("email", "Hi Astrid, a quick AC power flow for the tutorial: slack bus 1 at 1.0 pu feeds bus 2 over a line with r = 0.05 pu, x = 0.25 pu and total line charging 0.1 pu. Bus 2 has a load of 0.5 pu active and 0.2 pu reactive. How much reactive power does the slack supply? Cheers, Magnus",
     "energy_newton_load_flow", {"lines": "1 2 0.05 0.25 0.1", "loads": "2 0.5 0.2", "V1": 1.0}, "Q_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a common 400 V secondary. T1 is rated 1000 kVA with uk = 6 % (resistive part ukr = 1.1 %); T2 is rated 630 kVA with uk = 4.5 % (ukr = 1.2 %). The combined load is 1200 kW and 500 kvar. Find the apparent power supplied by T1.",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.011, "S2": 630e3, "vk2": 0.045, "vkr2": 0.012, "V_lv": 400, "P": 1200e3, "Q": 500e3}, "S1_share"),
    ("phone", "2 trafos parallel: 800kVA uk 5.5% ukr 1% and 800kVA uk 6% ukr 1.2%, LV 690V, load 1MW + 0.4Mvar, kVA from T1?",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.055, "vkr1": 0.01, "S2": 800e3, "vk2": 0.06, "vkr2": 0.012, "V_lv": 690, "P": 1e6, "Q": 0.4e6}, "S1_share"),
    ("given_find", "Given: S1 = 2.5 MVA, vk1 = 7 %, vkr1 = 0.8 %; S2 = 1.6 MVA, vk2 = 6 %, vkr2 = 0.9 %; common secondary 11 kV; load P = 3 MW, Q = 1.2 Mvar.\nFind: reactive power supplied by transformer 2.",
     "energy_parallel_transformers", {"S1": 2.5e6, "vk1": 0.07, "vkr1": 0.008, "S2": 1.6e6, "vk2": 0.06, "vkr2": 0.009, "V_lv": 11000, "P": 3e6, "Q": 1.2e6}, "Q2"),
    ("email", "Hello Nils, in the substation a 400 kVA unit (uk 4 %, ukr 1.5 %) and a 250 kVA unit (uk 4 %, ukr 1.8 %) share a 420 V busbar and feed 500 kW at 150 kvar. How many kW come from the smaller one, transformer 2? Med vänlig hälsning, Ulla",
     "energy_parallel_transformers", {"S1": 400e3, "vk1": 0.04, "vkr1": 0.015, "S2": 250e3, "vk2": 0.04, "vkr2": 0.018, "V_lv": 420, "P": 500e3, "Q": 150e3}, "P2"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 250 MVA, 22 kV has a subtransient reactance of 0.18 pu and a resistance of 0.005 pu on its own rating. Express the reactance in per unit on a 100 MVA, 20 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.18, "S_old": 250e6, "V_old": 22000, "S_new": 100e6, "V_new": 20000}, "X_pu_new"),
    ("phone", "pu base change R .01 X .08 on 50MVA 66kV -> 100MVA 69kV, X new?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 50e6, "V_old": 66000, "S_new": 100e6, "V_new": 69000}, "X_pu_new"),
    ("given_find", "Given: transformer impedance 0.004 + j0.1 pu on 40 MVA, 132 kV; new base 100 MVA, 132 kV.\nFind: per-unit impedance magnitude on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.004, "X_pu": 0.1, "S_old": 40e6, "V_old": 132000, "S_new": 100e6, "V_new": 132000}, "Z_pu_new"),
    ("email", "Hi Leila, the large motor's reactance is 0.2 pu (resistance 0.02 pu) on its own 5 MVA, 6.6 kV rating, but our study base is 10 MVA, 6.9 kV. Could you send me the new X in pu? Merci, Karim",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.2, "S_old": 5e6, "V_old": 6600, "S_new": 10e6, "V_new": 6900}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A 66 kV line has a per-phase impedance of 4 + j16 Ω. On a 100 MVA, 66 kV base, find the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": 4, "X": 16, "S_base": 100e6, "V_base": 66000}, "X_pu"),
    ("phone", "X pu on 33kV 10MVA base? line R 2 X 6 ohm",
     "energy_per_unit_impedance", {"R": 2, "X": 6, "S_base": 10e6, "V_base": 33000}, "X_pu"),
    ("given_find", "Given: R = 12 Ω; X = 48 Ω per phase; three-phase base 200 MVA, 230 kV.\nFind: base current in amperes.",
     "energy_per_unit_impedance", {"R": 12, "X": 48, "S_base": 200e6, "V_base": 230000}, "I_base"),
    ("email", "Hi Jean, the 11 kV cable section is 0.8 Ω + j1.2 Ω per phase. On a 20 MVA base, what is the impedance magnitude in per unit? Cordialement, Sophie",
     "energy_per_unit_impedance", {"R": 0.8, "X": 1.2, "S_base": 20e6, "V_base": 11000}, "Z_pu"),
]

ANSWERABLE += [
    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h when discharged at 5 A and for 4 h at 20 A. Using Peukert's law fitted to these two tests, estimate the run time at a discharge current of 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "runtime_h"),
    ("phone", "peukert exponent? tests 2A->50h, 10A->8h, 25A->2.8h; new I 15A",
     "energy_peukert", {"currents": [2, 10, 25], "times": [50, 8, 2.8], "I": 15}, "k"),
    ("given_find", "Given: discharge tests 3 A → 33 h and 12 A → 7.5 h; new discharge current 8 A.\nFind: run time at 8 A (h), Peukert model.",
     "energy_peukert", {"currents": [3, 12], "times": [33, 7.5], "I": 8}, "runtime_h"),
    ("email", "Hi Lars, we measured the AGM bank's discharge times: 10 A lasted 9.5 h and 50 A lasted 1.6 h. Based on Peukert, how long should it run at 25 A? Br, Mikko",
     "energy_peukert", {"currents": [10, 50], "times": [9.5, 1.6], "I": 25}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing surface (azimuth 180°) tilted at 30° receives DNI = 700 W/m², GHI = 723 W/m² and DHI = 150 W/m². The sun is at a zenith angle of 35° and an azimuth of 160° on day 120, and the ground albedo is 0.2. Using the Hay–Davies model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 160, "dni": 700, "ghi": 723, "dhi": 150, "albedo": 0.2, "n": 120}, "poa_global"),
    ("phone", "hay davies total POA, tilt 20 az 180, sun z50 az200, dni 600 ghi 490 dhi 105, alb .25, doy 250",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": 600, "ghi": 490, "dhi": 105, "albedo": 0.25, "n": 250}, "poa_global"),
    ("given_find", "Given: β = 45°; surface azimuth 170°; θz = 60°; solar azimuth 230°; DNI = 500 W/m²; GHI = 350 W/m²; DHI = 100 W/m²; ground albedo 0.3; n = 300.\nFind: ground-reflected irradiance on the plane (Hay–Davies).",
     "energy_poa_haydavies", {"tilt": 45, "surface_azimuth": 170, "zenith": 60, "azimuth": 230, "dni": 500, "ghi": 350, "dhi": 100, "albedo": 0.3, "n": 300}, "poa_ground_diffuse"),
    ("email", "Hi Chloe, on the east-west system the east-facing rows (azimuth 90°) are tilted 15°. At 9 am on day 170 the sun is at 55° zenith and 110° azimuth, with DNI 550, GHI 415 and DHI 100 W/m2, albedo 0.2. Could you give me the total POA irradiance with Hay-Davies? Thanks, Amélie",
     "energy_poa_haydavies", {"tilt": 15, "surface_azimuth": 90, "zenith": 55, "azimuth": 110, "dni": 550, "ghi": 415, "dhi": 100, "albedo": 0.2, "n": 170}, "poa_global"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic sky model, calculate the total irradiance on a plane tilted 40° and facing south (azimuth 180°) when DNI = 820 W/m², DHI = 110 W/m² and GHI = 690 W/m², the solar zenith angle is 45°, the solar azimuth is 175° and the ground albedo is 0.2.",
     "energy_poa_isotropic", {"tilt": 40, "surface_azimuth": 180, "zenith": 45, "azimuth": 175, "dni": 820, "ghi": 690, "dhi": 110, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic poa total, tilt 30 facing 200, sun z40 az220, dni 750 ghi 685 dhi 110 albedo 0.2",
     "energy_poa_isotropic", {"tilt": 30, "surface_azimuth": 200, "zenith": 40, "azimuth": 220, "dni": 750, "ghi": 685, "dhi": 110, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: vertical façade (tilt 90°) facing west (azimuth 270°); solar zenith 70°, solar azimuth 260°; DNI = 400 W/m², DHI = 90 W/m², GHI = 227 W/m²; albedo 0.35.\nFind: sky-diffuse irradiance on the façade, isotropic model.",
     "energy_poa_isotropic", {"tilt": 90, "surface_azimuth": 270, "zenith": 70, "azimuth": 260, "dni": 400, "ghi": 227, "dhi": 90, "albedo": 0.35}, "poa_sky_diffuse"),
    ("email", "Hi Mia, for the ground-mount in Texas (25° tilt, azimuth 180°) we use the isotropic transposition. Sun at 30° zenith and 190° azimuth; DNI 900, GHI 880, DHI 100 W/m²; albedo 0.18. What angle of incidence does the model report? Thanks, Caleb",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 180, "zenith": 30, "azimuth": 190, "dni": 900, "ghi": 880, "dhi": 100, "albedo": 0.18}, "aoi_deg"),

    # ---- POA Klucher
    ("textbook", "Using Klucher's anisotropic sky model, find the global irradiance on a plane tilted 35° facing south (azimuth 180°). The sun is at zenith 40° and azimuth 190°; DNI = 750 W/m², DHI = 130 W/m², GHI = 705 W/m²; ground albedo 0.2.",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 190, "dni": 750, "ghi": 705, "dhi": 130, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse, tilt 25 az 180, z55 az150, dni 300 dhi 200 ghi 372, alb 0.2",
     "energy_poa_klucher", {"tilt": 25, "surface_azimuth": 180, "zenith": 55, "azimuth": 150, "dni": 300, "ghi": 372, "dhi": 200, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: Klucher model; tilt 60°; surface azimuth 160°; zenith 65°; solar azimuth 200°; DNI 450 W/m²; GHI 300 W/m²; DHI 110 W/m²; albedo 0.5 (snow cover).\nFind: total plane-of-array irradiance.",
     "energy_poa_klucher", {"tilt": 60, "surface_azimuth": 160, "zenith": 65, "azimuth": 200, "dni": 450, "ghi": 300, "dhi": 110, "albedo": 0.5}, "poa_global"),
    ("email", "Hi Ben, Klucher transposition for the 10° tilted roof facing south-east (azimuth 135°): sun zenith 25°, azimuth 150°; DNI 850, GHI 880, DHI 110 W/m²; albedo 0.15. What beam irradiance lands on the roof plane? Ta, Ellie",
     "energy_poa_klucher", {"tilt": 10, "surface_azimuth": 135, "zenith": 25, "azimuth": 150, "dni": 850, "ghi": 880, "dhi": 110, "albedo": 0.15}, "poa_direct"),

    # ---- POA Perez
    ("textbook", "With the Perez (1990) sky model, compute the global irradiance on a 30° tilted, south-facing plane on day 200, when the sun is at zenith 35° and azimuth 200°, DNI = 780 W/m², GHI = 749 W/m², DHI = 110 W/m² and the albedo is 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 200, "dni": 780, "ghi": 749, "dhi": 110, "albedo": 0.2, "n": 200}, "poa_global"),
    ("phone", "perez sky diffuse, tilt 20 az 180, sun z60 az120, dni 350 ghi 325 dhi 150, alb .2, day 80",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 180, "zenith": 60, "azimuth": 120, "dni": 350, "ghi": 325, "dhi": 150, "albedo": 0.2, "n": 80}, "poa_sky_diffuse"),
    ("given_find", "Given: Perez model; tilt 45°; surface azimuth 200°; θz = 50°; γs = 210°; DNI = 620 W/m²; GHI = 528 W/m²; DHI = 130 W/m²; albedo 0.25; n = 290.\nFind: POA global irradiance.",
     "energy_poa_perez", {"tilt": 45, "surface_azimuth": 200, "zenith": 50, "azimuth": 210, "dni": 620, "ghi": 528, "dhi": 130, "albedo": 0.25, "n": 290}, "poa_global"),
    ("email", "Hi Grace, the tracker row sits at 15° tilt facing east (90°) in the morning. Sun zenith 65°, azimuth 95°, DNI 500, DHI 120, GHI 331 W/m², albedo 0.2, day 150. Using Perez, how much of the plane irradiance is ground-reflected? Cheers, Hamish",
     "energy_poa_perez", {"tilt": 15, "surface_azimuth": 90, "zenith": 65, "azimuth": 95, "dni": 500, "ghi": 331, "dhi": 120, "albedo": 0.2, "n": 150}, "poa_ground_diffuse"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl model, determine the total irradiance on a plane tilted 25° facing south (azimuth 180°). Solar zenith 30°, solar azimuth 185°; DNI = 850 W/m², GHI = 836 W/m², DHI = 100 W/m²; albedo 0.2; day 172.",
     "energy_poa_reindl", {"tilt": 25, "surface_azimuth": 180, "zenith": 30, "azimuth": 185, "dni": 850, "ghi": 836, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "reindl POA total, tilt 35 az 180, z45 az150, dni 650 ghi 600 dhi 140, alb .2, n 60",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 180, "zenith": 45, "azimuth": 150, "dni": 650, "ghi": 600, "dhi": 140, "albedo": 0.2, "n": 60}, "poa_global"),
    ("given_find", "Given: Reindl model; tilt 50°; surface azimuth 180°; θz = 70°; γs = 200°; DNI = 380 W/m²; GHI = 210 W/m²; DHI = 80 W/m²; albedo 0.6; day 20.\nFind: sky-diffuse irradiance on the plane.",
     "energy_poa_reindl", {"tilt": 50, "surface_azimuth": 180, "zenith": 70, "azimuth": 200, "dni": 380, "ghi": 210, "dhi": 80, "albedo": 0.6, "n": 20}, "poa_sky_diffuse"),
    ("email", "Hola Pablo, modules at 20° tilt facing 160°, Reindl model, sun at zenith 40° and azimuth 170°, DNI 720 W/m², GHI 692 W/m², DHI 140 W/m², albedo 0.22, day 100. Which angle of incidence comes out? Un saludo, Nuria",
     "energy_poa_reindl", {"tilt": 20, "surface_azimuth": 160, "zenith": 40, "azimuth": 170, "dni": 720, "ghi": 692, "dhi": 140, "albedo": 0.22, "n": 100}, "aoi_deg"),

    # ---- power angle
    ("textbook", "A generator with an internal line EMF of 15 kV is connected to an infinite bus of 13.8 kV through a total reactance of 2 Ω per phase. It transfers 60 MW. Neglecting losses, find the power angle.",
     "energy_power_angle", {"V1": 13800, "V2": 15000, "X": 2, "P": 60e6}, "delta_deg"),
    ("phone", "P-delta, sending 230kV recv 220kV, X 80ohm, P 300MW, Pmax?",
     "energy_power_angle", {"V1": 220000, "V2": 230000, "X": 80, "P": 300e6}, "Pmax"),
    ("given_find", "Given: generator-end voltage 132 kV; infinite-bus voltage 132 kV; transfer reactance X = 50 Ω per phase; P = 150 MW.\nFind: power angle δ in degrees.",
     "energy_power_angle", {"V1": 132000, "V2": 132000, "X": 50, "P": 150e6}, "delta_deg"),
    ("email", "Hi Ola, on the 400 kV tie the sending end is at 410 kV and the receiving (infinite) bus at 400 kV, X = 120 Ω per phase, with 700 MW transferred. What reactive power arrives at the receiving bus? Hilsen, Kristian",
     "energy_power_angle", {"V1": 400000, "V2": 410000, "X": 120, "P": 700e6}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s 0 kW, 5 m/s 180 kW, 7 m/s 560 kW, 9 m/s 1150 kW, 11 m/s 1800 kW, 13 m/s 2000 kW, 25 m/s 2000 kW. Estimate its power output at a hub-height wind speed of 8 m/s when the air density is 1.12 kg/m³.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 180, 560, 1150, 1800, 2000, 2000], "v": 8, "rho": 1.12}, "P"),
    ("phone", "density corrected pwr curve 4/0 6/300 8/900 10/1600 12/2300 14/2500 25/2500 (m/s / kW), rho 1.30, v 9 -> kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 300, 900, 1600, 2300, 2500, 2500], "v": 9, "rho": 1.30}, "P_kW"),
    ("given_find", "Given: power curve at standard density (m/s : kW) 3 : 0, 6 : 350, 9 : 1200, 12 : 2050, 15 : 2300, 25 : 2300; hub wind speed 10.5 m/s; hub air density 1.05 kg/m³.\nFind: density-corrected output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 15, 25], "powers": [0, 350, 1200, 2050, 2300, 2300], "v": 10.5, "rho": 1.05}, "P_kW"),
    ("email", "Hi Andrea, the mountain site averages about 1.0 kg/m3. Our 3 MW machine's standard curve is 3 m/s 0, 5 m/s 250, 7 m/s 800, 9 m/s 1700, 11 m/s 2600, 13 m/s 3000 and 25 m/s 3000 kW. What output should we expect at 7.5 m/s after the density correction? Grüße, Matthias",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 250, 800, 1700, 2600, 3000, 3000], "v": 7.5, "rho": 1.0}, "P"),

    # ---- power curve output
    ("textbook", "A wind turbine has the power curve: 3 m/s 0 kW, 6 m/s 250 kW, 9 m/s 900 kW, 12 m/s 1500 kW and 25 m/s 1500 kW. Using linear interpolation between points, find its output at a wind speed of 10.5 m/s.",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 250, 900, 1500, 1500], "v": 10.5}, "P"),
    ("phone", "pwr curve 3/0 5/120 8/600 11/1400 14/1650 25/1650 kW, v=6.2 m/s, kW?",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 120, 600, 1400, 1650, 1650], "v": 6.2}, "P_kW"),
    ("given_find", "Given: power curve (wind speed in m/s → power in kW): 2.5 → 0, 4 → 45, 6 → 160, 8 → 370, 10 → 560, 12 → 600, 20 → 600; hub-height wind 9.2 m/s.\nFind: turbine output in W.",
     "energy_power_curve_output", {"speeds": [2.5, 4, 6, 8, 10, 12, 20], "powers": [0, 45, 160, 370, 560, 600, 600], "v": 9.2}, "P"),
    ("email", "Hi Noah, the 100 kW unit has this curve: 3 m/s 0, 5 m/s 12 kW, 7 m/s 38 kW, 9 m/s 70 kW, 11 m/s 95 kW, 13 m/s 100 kW, 25 m/s 100 kW. The hub anemometer reads 7.8 m/s right now; what should the output be in kW? Thx, Jake",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 12, 38, 70, 95, 100, 100], "v": 7.8}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 50 kW (STC) PV array with a NOCT of 45 °C and a power temperature coefficient of −0.4 %/°C receives 850 W/m² in the plane of the array at an ambient temperature of 30 °C. Determine its DC output power.",
     "energy_pv_array_output", {"poa": 850, "T_air": TK(30), "noct": TK(45), "pdc0": 50e3, "gamma": -0.004}, "pdc"),
    ("phone", "PV array 12kWp NOCT 46C gamma -0.35%/K, POA 600 W/m2, Tamb 10C, temp derate factor?",
     "energy_pv_array_output", {"poa": 600, "T_air": TK(10), "noct": TK(46), "pdc0": 12e3, "gamma": -0.0035}, "derate"),
    ("given_find", "Given: P_STC = 250 kW; NOCT = 44 °C; γ = −0.29 %/K; G_POA = 1000 W/m²; T_amb = 40 °C.\nFind: cell temperature in °C.",
     "energy_pv_array_output", {"poa": 1000, "T_air": TK(40), "noct": TK(44), "pdc0": 250e3, "gamma": -0.0029}, "T_cell_C"),
    ("email", "Hi Hannah, at the 5 MWp plant near Jaipur (NOCT 45 °C, temperature coefficient -0.38 % per °C) we had 950 W/m2 in the array plane with 42 °C air. What DC power should SCADA be showing? Regards, Vikram",
     "energy_pv_array_output", {"poa": 950, "T_air": TK(42), "noct": TK(45), "pdc0": 5e6, "gamma": -0.0038}, "pdc"),
]

ANSWERABLE += [
    # ---- PV module at conditions
    ("textbook", "A PV module's single-diode parameters at reference conditions are IL,ref = 9.0 A, I0,ref = 1.5×10⁻¹⁰ A, Rs = 0.32 Ω, Rsh,ref = 380 Ω, a_ref = 1.85 V and α_sc = 0.0047 A/K. Using the De Soto translation, find the module's maximum power at 800 W/m² and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": TK(45), "alpha_sc": 0.0047, "a_ref": 1.85, "IL_ref": 9.0, "I0_ref": 1.5e-10, "Rsh_ref": 380, "Rs": 0.32}, "Pmp"),
    ("phone", "module Pmax at 1000W/m2 & Tc 60C? ILref 8.7A I0ref 3e-10A Rs .28 Rshref 300 aref 1.75V asc 0.004A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": TK(60), "alpha_sc": 0.004, "a_ref": 1.75, "IL_ref": 8.7, "I0_ref": 3e-10, "Rsh_ref": 300, "Rs": 0.28}, "Pmp"),
    ("given_find", "Given: G = 600 W/m²; T_c = 35 °C; IL_ref = 10.5 A; I0_ref = 8×10⁻¹¹ A; Rs = 0.22 Ω; Rsh_ref = 600 Ω; a_ref = 2.05 V; α_sc = 0.005 A/K (De Soto reference parameters).\nFind: fill factor at these conditions.",
     "energy_pv_module_at_conditions", {"G": 600, "T_cell": TK(35), "alpha_sc": 0.005, "a_ref": 2.05, "IL_ref": 10.5, "I0_ref": 8e-11, "Rsh_ref": 600, "Rs": 0.22}, "FF"),
    ("email", "Hi Omar, from the datasheet fit we have single-diode reference parameters IL_ref 9.4 A, I0_ref 2e-10 A, Rs 0.3 Ω, Rsh_ref 420 Ω, a_ref 1.9 V, alpha_sc 0.0045 A/K. At 900 W/m2 and 50°C cell temperature, what is the module's maximum-power voltage Vmp? Best, Youssef",
     "energy_pv_module_at_conditions", {"G": 900, "T_cell": TK(50), "alpha_sc": 0.0045, "a_ref": 1.9, "IL_ref": 9.4, "I0_ref": 2e-10, "Rsh_ref": 420, "Rs": 0.3}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, compute the DC power of a 10 kW array with a temperature coefficient of −0.45 %/°C when the effective irradiance is 700 W/m² and the cell temperature is 48 °C.",
     "energy_pvwatts_dc", {"G_eff": 700, "T_cell": TK(48), "pdc0": 10e3, "gamma": -0.0045}, "pdc"),
    ("phone", "pvwatts dc in kW, Geff 900, Tcell 55C, 250kWdc, gamma -0.37%/C",
     "energy_pvwatts_dc", {"G_eff": 900, "T_cell": TK(55), "pdc0": 250e3, "gamma": -0.0037}, "pdc_kW"),
    ("given_find", "Given: G_eff = 400 W/m²; T_cell = 20 °C; P_dc0 = 3.6 kW; γ = −0.003 per K.\nFind: DC power in W (PVWatts).",
     "energy_pvwatts_dc", {"G_eff": 400, "T_cell": TK(20), "pdc0": 3600, "gamma": -0.003}, "pdc"),
    ("email", "Hi Tanvir, for the 1.2 MWdc block the effective irradiance is 1020 W/m2 and the cell temperature 62 °C; temperature coefficient -0.34 %/K. What PVWatts DC output in kW should we expect? Thanks, Farhana",
     "energy_pvwatts_dc", {"G_eff": 1020, "T_cell": TK(62), "pdc0": 1.2e6, "gamma": -0.0034}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "A PVWatts inverter model has a DC input rating of 100 kW and a nominal efficiency of 96 %. Find the AC output power for a DC input of 45 kW.",
     "energy_pvwatts_inverter", {"pdc": 45e3, "pdc0": 100e3, "eta_nom": 0.96}, "pac"),
    ("phone", "pvwatts inverter eff at 5kW DC in, 10kW dc rating, eta_nom 0.97",
     "energy_pvwatts_inverter", {"pdc": 5e3, "pdc0": 10e3, "eta_nom": 0.97}, "efficiency"),
    ("given_find", "Given: P_dc = 2.9 kW; inverter DC rating 3.0 kW; η_nom = 0.965; η_ref = 0.9637.\nFind: AC output power.",
     "energy_pvwatts_inverter", {"pdc": 2900, "pdc0": 3000, "eta_nom": 0.965, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Ivan, the central inverter has a 250 kW DC rating and at noon it receives 260 kW DC. With the PVWatts default efficiencies, how much AC power does it actually deliver? Spasibo, Olga",
     "energy_pvwatts_inverter", {"pdc": 260e3, "pdc0": 250e3}, "pac"),

    # ---- PVWatts losses
    ("textbook", "Using the PVWatts loss model, calculate the total system loss in percent for: soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses soiling 5% shading 1%, rest default, total %?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.01}, "total_loss_pct"),
    ("given_find", "Given: soiling 3 %; shading 0 %; snow 2 %; mismatch 1.5 %; wiring 1 %; connections 0.5 %; LID 2 %; nameplate rating 1 %; age 4 %; availability 1 %.\nFind: the performance factor, i.e. the product of (1 − loss) over all ten losses.",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0, "snow": 0.02, "mismatch": 0.015, "wiring": 0.01, "connections": 0.005, "lid": 0.02, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.01}, "performance_factor"),
    ("email", "Hi Gabriel, for the Gulf project we expect 8 % soiling and no shading at all; keep every other PVWatts loss at its default. What is the total loss, expressed as a fraction? Regards, Rashid",
     "energy_pvwatts_losses", {"soiling": 0.08, "shading": 0}, "total_loss"),

    # ---- short line
    ("textbook", "A three-phase 33 kV short transmission line has a per-phase resistance of 5 Ω and a reactance of 12 Ω. It delivers 10 MW at 33 kV and 0.8 power factor lagging. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33000, "P": 10e6, "pf": 0.8, "R": 5, "X": 12, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 11kV recv, 3MW pf .85 lag, R 1.2 X 2.1 ohm/ph, sending end V?",
     "energy_short_line", {"Vr": 11000, "P": 3e6, "pf": 0.85, "R": 1.2, "X": 2.1, "pf_type": "lagging"}, "Vs"),
    ("given_find", "Given: V_R = 66 kV; P = 20 MW; pf = 0.9 leading; R = 6 Ω and X = 20 Ω per phase; shunt admittance neglected.\nFind: transmission efficiency.",
     "energy_short_line", {"Vr": 66000, "P": 20e6, "pf": 0.9, "R": 6, "X": 20, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Hamza, the 22 kV feeder (R 3.5 Ω and X 4 Ω per phase) delivers 4.5 MW at 0.95 lagging to the plant. What are the line losses? Regards, Bilal",
     "energy_short_line", {"Vr": 22000, "P": 4.5e6, "pf": 0.95, "R": 3.5, "X": 4, "pf_type": "lagging"}, "losses"),

    # ---- single-diode current
    ("textbook", "A PV module is described by the single-diode parameters IL = 8.8 A, I0 = 1×10⁻¹⁰ A, Rs = 0.35 Ω, Rsh = 350 Ω and nNsVth = 1.85 V. Find the terminal current when the module operates at 32 V.",
     "energy_single_diode_current", {"V": 32, "IL": 8.8, "I0": 1e-10, "Rs": 0.35, "Rsh": 350, "nNsVth": 1.85}, "I"),
    ("phone", "single diode I @ V=25V, IL 9.5A I0 5e-11A Rs 0.25 Rsh 500 nNsVth 1.7V",
     "energy_single_diode_current", {"V": 25, "IL": 9.5, "I0": 5e-11, "Rs": 0.25, "Rsh": 500, "nNsVth": 1.7}, "I"),
    ("given_find", "Given: V = 35 V; IL = 7.9 A; I0 = 2×10⁻¹⁰ A; Rs = 0.4 Ω; Rsh = 280 Ω; nNsVth = 2.0 V.\nFind: output power at that voltage.",
     "energy_single_diode_current", {"V": 35, "IL": 7.9, "I0": 2e-10, "Rs": 0.4, "Rsh": 280, "nNsVth": 2.0}, "P"),
    ("email", "Hi Eva, operating-point check for the IV tracer: the module sits at 30.5 V, single-diode parameters IL 10.2 A, I0 3e-10 A, Rs 0.2 Ω, Rsh 600 Ω, n·Ns·Vth 1.95 V. What power does it give at that voltage? Groetjes, Daan",
     "energy_single_diode_current", {"V": 30.5, "IL": 10.2, "I0": 3e-10, "Rs": 0.2, "Rsh": 600, "nNsVth": 1.95}, "P"),

    # ---- single-diode MPP
    ("textbook", "For a PV module with IL = 9.2 A, I0 = 1.2×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 420 Ω and nNsVth = 1.9 V, determine the maximum power point power using the single-diode model.",
     "energy_single_diode_mpp", {"IL": 9.2, "I0": 1.2e-10, "Rs": 0.3, "Rsh": 420, "nNsVth": 1.9}, "Pmp"),
    ("phone", "single diode Pmp? IL 8A I0 1e-9A Rs .5 Rsh 250 nNsVth 1.6V",
     "energy_single_diode_mpp", {"IL": 8, "I0": 1e-9, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.6}, "Pmp"),
    ("given_find", "Given: IL = 6.1 A; I0 = 4×10⁻¹¹ A; Rs = 0.45 Ω; Rsh = 900 Ω; nNsVth = 2.4 V.\nFind: current at the maximum power point.",
     "energy_single_diode_mpp", {"IL": 6.1, "I0": 4e-11, "Rs": 0.45, "Rsh": 900, "nNsVth": 2.4}, "Imp"),
    ("email", "Hi Marie, for the module with IL 11.0 A, I0 2e-10 A, Rs 0.18 ohm, Rsh 700 ohm and nNsVth 2.1 V, what fill factor does the single-diode model predict? Merci, Julien",
     "energy_single_diode_mpp", {"IL": 11.0, "I0": 2e-10, "Rs": 0.18, "Rsh": 700, "nNsVth": 2.1}, "FF"),

    # ---- single-diode voltage
    ("textbook", "A PV module with single-diode parameters IL = 9 A, I0 = 2×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.8 V delivers a current of 8.2 A. Find its terminal voltage.",
     "energy_single_diode_voltage", {"I": 8.2, "IL": 9, "I0": 2e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.8}, "V"),
    ("phone", "sd voltage at I=5A, IL 6A I0 1e-10A Rs .4 Rsh 300 nNsVth 1.7V",
     "energy_single_diode_voltage", {"I": 5, "IL": 6, "I0": 1e-10, "Rs": 0.4, "Rsh": 300, "nNsVth": 1.7}, "V"),
    ("given_find", "Given: I = 7.0 A; IL = 7.6 A; I0 = 6×10⁻¹¹ A; Rs = 0.33 Ω; Rsh = 550 Ω; nNsVth = 2.2 V.\nFind: power delivered at that current.",
     "energy_single_diode_voltage", {"I": 7.0, "IL": 7.6, "I0": 6e-11, "Rs": 0.33, "Rsh": 550, "nNsVth": 2.2}, "P"),
    ("email", "Hi Chen, the string current is 9.8 A. For one module with single-diode parameters IL 10.4 A, I0 1e-10 A, Rs 0.25 Ω, Rsh 450 Ω and nNsVth 1.9 V, what voltage does it sit at? Thanks, Wang",
     "energy_single_diode_voltage", {"I": 9.8, "IL": 10.4, "I0": 1e-10, "Rs": 0.25, "Rsh": 450, "nNsVth": 1.9}, "V"),

    # ---- single line-to-ground fault
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus where X1 = 0.12 pu, X2 = 0.12 pu and X0 = 0.25 pu. The prefault voltage is 1.0 pu and the fault is solid. Find the magnitude of the fault current.",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.25, "Vf": 1.0}, "Ia"),
    ("phone", "SLG fault X1 .1 X2 .1 X0 .05, Zf=j0.1, Vf 1.0 pu - Ia?",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.05, "Xf": 0.1, "Vf": 1.0}, "Ia"),
    ("given_find", "Given: single line-to-ground fault on phase a; X1 = 0.2 pu; X2 = 0.22 pu; X0 = 0.4 pu; fault resistance Rf = 0.1 pu; Vf = 1.0 pu.\nFind: voltage magnitude of phase b during the fault.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.22, "X0": 0.4, "Rf": 0.1, "Vf": 1.0}, "Vb"),
    ("email", "Hi Sofia, for the earth fault on the 33 kV busbar the sequence reactances are 0.3 / 0.3 / 0.1 pu (positive / negative / zero) and the prefault voltage is 1.02 pu. What is the fault current magnitude in pu? Saludos, Andrés",
     "energy_slg_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.1, "Vf": 1.02}, "Ia"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on 21 March (day 80 of the year).",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination spencer n=355",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_deg"),
    ("given_find", "Given: day of year n = 232; Cooper formula.\nFind: solar declination in radians.",
     "energy_solar_declination", {"n": 232, "method": "cooper"}, "declination_rad"),
    ("email", "Hi Tariq, for the shading study on 1 May (day 121), what is the solar declination in degrees using Spencer's series? Cheers, Layla",
     "energy_solar_declination", {"n": 121, "method": "spencer"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle in Madrid (latitude 40.4° N, longitude 3.7° W, standard time UTC+1) at 14:00 local standard time on day 200 of the year.",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 200, "clock": 14, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth Sydney 33.9S 151.2E UTC+10, doy 15, 10:30 std time",
     "energy_solar_position", {"latitude": -33.9, "longitude": 151.2, "n": 15, "clock": 10.5, "utc_offset": 10}, "azimuth_deg"),
    ("given_find", "Given: latitude 52.5° N; longitude 13.4° E; n = 300; local standard clock time 11:15 (UTC+1).\nFind: solar elevation angle.",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 300, "clock": 11.25, "utc_offset": 1}, "elevation_deg"),
    ("email", "Hi Ramesh, for the site in Chennai (13.08° N, 80.27° E, IST = UTC+5:30), what is the hour angle at 09:45 local time on day 90? Thanks, Divya",
     "energy_solar_position", {"latitude": 13.08, "longitude": 80.27, "n": 90, "clock": 9.75, "utc_offset": 5.5}, "hour_angle_deg"),

    # ---- solar time and hour angle
    ("textbook", "Determine the hour angle at 10:00 local standard time on day 45 at a location with longitude 90° W in the UTC−6 time zone.",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 10, "longitude": -90, "utc_offset": -6}, "hour_angle_deg"),
    ("phone", "apparent solar time? clock 15:20, long 2.35E, UTC+1, day 250",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 15 + 20 / 60.0, "longitude": 2.35, "utc_offset": 1}, "solar_time_h"),
    ("given_find", "Given: longitude 116.4° E; time zone UTC+8; local clock time 12:00; n = 310.\nFind: hour angle in degrees.",
     "energy_solar_time_hour_angle", {"n": 310, "clock": 12, "longitude": 116.4, "utc_offset": 8}, "hour_angle_deg"),
    ("email", "Hi Nadia, for Cairo (31.2° E, UTC+2) at 13:30 on day 180, what is the apparent solar time in decimal hours? Cheers, Karim",
     "energy_solar_time_hour_angle", {"n": 180, "clock": 13.5, "longitude": 31.2, "utc_offset": 2}, "solar_time_h"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 110 cells in series operates at an average of 0.7 V per cell and a current of 300 A. Calculate its electrical power output.",
     "energy_stack_electrical_power", {"I": 300, "N": 110, "V_cell": 0.7}, "P"),
    ("phone", "stack voltage? 350 cells x 0.68V @ 250A",
     "energy_stack_electrical_power", {"I": 250, "N": 350, "V_cell": 0.68}, "V_stack"),
    ("given_find", "Given: electrolyser stack; N = 80 cells; V_cell = 1.9 V; I = 1200 A.\nFind: electrical power input.",
     "energy_stack_electrical_power", {"I": 1200, "N": 80, "V_cell": 1.9}, "P"),
    ("email", "Hi Laura, the SOFC stack has 60 cells at 0.82 V each and runs at 40 A. What is the electrical output in watts? Best, Greta",
     "energy_stack_electrical_power", {"I": 40, "N": 60, "V_cell": 0.82}, "P"),

    # ---- sun angles
    ("textbook", "At latitude 35° N, with a solar declination of −10° and an hour angle of −45°, find the solar elevation angle.",
     "energy_sun_angles", {"latitude": 35, "declination": -10, "hour_angle": -45}, "elevation_deg"),
    ("phone", "sun elevation, lat 48N decl 15 hour angle 20",
     "energy_sun_angles", {"latitude": 48, "declination": 15, "hour_angle": 20}, "elevation_deg"),
    ("given_find", "Given: latitude φ = −25° (southern hemisphere); δ = 23.45°; ω = 0° (solar noon).\nFind: solar elevation angle.",
     "energy_sun_angles", {"latitude": -25, "declination": 23.45, "hour_angle": 0}, "elevation_deg"),
    ("email", "Hi Sven, at 60° N with a declination of 20°, three hours after solar noon (hour angle +45°), what is the solar azimuth measured clockwise from north? Hälsningar, Annika",
     "energy_sun_angles", {"latitude": 60, "declination": 20, "hour_angle": 45}, "azimuth_deg"),

    # ---- sunrise and sunset
    ("textbook", "Calculate the length of the day at latitude 51.5° N, longitude 0.1° W, on day 355 of the year (time zone UTC+0).",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": -0.1, "n": 355, "utc_offset": 0}, "day_length_h"),
    ("phone", "day length Oslo 59.9N 10.75E UTC+1 day 172",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("given_find", "Given: latitude 19.4° N; longitude 99.1° W; time zone UTC−6; n = 60.\nFind: sunset, local clock time in decimal hours.",
     "energy_sunrise_sunset", {"latitude": 19.4, "longitude": -99.1, "n": 60, "utc_offset": -6}, "sunset_h"),
    ("email", "Kia ora Aroha, for Wellington (41.3° S, 174.8° E) on standard time UTC+12, day 30: at what clock time is solar noon? Ngā mihi, Wiremu",
     "energy_sunrise_sunset", {"latitude": -41.3, "longitude": 174.8, "n": 30, "utc_offset": 12}, "solar_noon_h"),
]

ANSWERABLE += [
    # ---- symmetrical (three-phase) fault
    ("textbook", "A generator with reactance 0.2 pu at bus 1 and a second generator with reactance 0.25 pu at bus 2 are connected by a line of reactance 0.1 pu. A bolted three-phase fault occurs at bus 2 with a prefault voltage of 1.0 pu. Using the bus impedance matrix, find the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-2 0.25, 1-2 0.1", "fault_bus": 2, "Vf": 1.0}, "If"),
    ("phone", "3ph fault at bus 1, network 0-1 .15, 1-2 .2, 0-2 .3 pu, base 100MVA 33kV, fault current in amps?",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 1-2 0.2, 0-2 0.3", "fault_bus": 1, "S_base": 100e6, "V_base": 33000}, "If_A"),
    ("given_find", "Given: branch reactances (pu, node 0 = reference/sources) 0–1 j0.1, 1–2 j0.2, 2–3 j0.15, 0–3 j0.25; three-phase fault at bus 3; Vf = 1.05 pu.\nFind: fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 2-3 0.15, 0-3 0.25", "fault_bus": 3, "Vf": 1.05}, "If"),
    ("email", "Hi Andreea, radial feeder for the protection study: grid source 0-1 at 0.05 pu, transformer 1-2 at 0.08 pu and cable 2-3 at 0.04 pu. A three-phase fault at bus 3 through a fault reactance of 0.02 pu, prefault 1.0 pu. What voltage remains at bus 1 during the fault? Mulțumesc, Radu",
     "energy_symmetrical_fault", {"network": "0-1 0.05, 1-2 0.08, 2-3 0.04", "fault_bus": 3, "Xf": 0.02, "Vf": 1.0}, "V", 0),

    # ---- synchronous generator
    ("textbook", "An 11 kV, star-connected, cylindrical-rotor synchronous generator has a synchronous reactance of 1.2 Ω per phase and negligible armature resistance. It supplies 500 A at 0.8 power factor lagging at rated terminal voltage. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11000, "IL": 500, "pf": 0.8, "Xs": 1.2, "pf_type": "lagging"}, "E_line"),
    ("phone", "sync gen 400V Y, 80A pf .9 lead, Xs 1.5 Ra 0.1 ohm, EMF line value?",
     "energy_synchronous_generator", {"VL": 400, "IL": 80, "pf": 0.9, "Xs": 1.5, "Ra": 0.1, "pf_type": "leading"}, "E_line"),
    ("given_find", "Given: star-connected generator; V_L = 6.6 kV; I = 300 A; pf = 0.85 lagging; Xs = 5 Ω; Ra = 0.3 Ω per phase.\nFind: voltage regulation (%).",
     "energy_synchronous_generator", {"VL": 6600, "IL": 300, "pf": 0.85, "Xs": 5, "Ra": 0.3, "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hi Bilal, the 13.8 kV star-connected machine has Xs = 0.9 Ω per phase (resistance negligible) and is delivering 1200 A at unity power factor. What is the EMF per phase? Regards, Noor",
     "energy_synchronous_generator", {"VL": 13800, "IL": 1200, "pf": 1.0, "Xs": 0.9}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "A 6-pole induction motor is supplied at 50 Hz and runs with a slip of 4 %. Find the rotor speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 6, "s": 0.04}, "n_rotor_rpm"),
    ("phone", "sync speed 60Hz 8 pole rpm",
     "energy_synchronous_speed", {"f": 60, "poles": 8}, "n_sync_rpm"),
    ("given_find", "Given: f = 50 Hz; 4 poles; rotor speed 1440 rpm.\nFind: slip.",
     "energy_synchronous_speed", {"f": 50, "poles": 4, "n_r": 1440 * RPM}, "slip"),
    ("email", "Hi Jonas, the 60 Hz, 4-pole conveyor motor is running at 1746 rpm according to the tacho. What is the frequency of the rotor currents? Cheers, Mads",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1746 * RPM}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 60 A from a 415 V three-phase supply at a power factor of 0.85 lagging. Calculate the total real power consumed.",
     "energy_three_phase_power", {"VL": 415, "IL": 60, "pf": 0.85, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone", "3ph delta load 400V 30A pf .75, phase current?",
     "energy_three_phase_power", {"VL": 400, "IL": 30, "pf": 0.75, "connection": "delta"}, "I_phase"),
    ("given_find", "Given: V_L = 11 kV; I_L = 150 A; pf = 0.9 leading; wye-connected balanced load.\nFind: reactive power.",
     "energy_three_phase_power", {"VL": 11000, "IL": 150, "pf": 0.9, "connection": "star", "pf_type": "leading"}, "Q"),
    ("email", "Hi Kenji, the delta-connected heater bank on our 480 V bus draws 45 A per line at 0.98 power factor. What real power is that in total? Thanks, Rob",
     "energy_three_phase_power", {"VL": 480, "IL": 45, "pf": 0.98, "connection": "delta"}, "P"),

    # ---- transformer loading
    ("textbook", "A 1000 kVA, 20/0.4 kV distribution transformer has a short-circuit voltage uk = 6 % with a resistive part ukr = 1.05 %, a no-load loss of 1.1 kW and a no-load current of 0.5 %. With rated voltage applied on the HV side, it supplies a load of 700 kW and 300 kvar. Find the secondary voltage under load.",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 20000, "V_lv": 400, "vk": 0.06, "vkr": 0.0105, "P0": 1100, "i0": 0.005, "P": 700e3, "Q": 300e3}, "V_lv_actual"),
    ("phone", "trafo 400kVA 10/0.4kV vk 4% vkr 1.2% P0 610W i0 1%, load 300kW 120kvar - LV voltage under load?",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 10000, "V_lv": 400, "vk": 0.04, "vkr": 0.012, "P0": 610, "i0": 0.01, "P": 300e3, "Q": 120e3}, "V_lv_actual"),
    ("given_find", "Given: Sn = 2.5 MVA; 33/11 kV; vk = 7 %; vkr = 0.9 %; P0 = 2.8 kW; i0 = 0.4 %; load on the LV side 2.0 MW and 0.9 Mvar.\nFind: efficiency (%).",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33000, "V_lv": 11000, "vk": 0.07, "vkr": 0.009, "P0": 2800, "i0": 0.004, "P": 2.0e6, "Q": 0.9e6}, "efficiency_pct"),
    ("email", "Hello Mariusz, our 630 kVA, 15/0.42 kV unit (uk 4 %, ukr 1.3 %, P0 1.2 kW, i0 0.8 %) feeds 500 kW at 250 kvar. What is the loading in % of rating? Pozdrawiam, Ewa",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 15000, "V_lv": 420, "vk": 0.04, "vkr": 0.013, "P0": 1200, "i0": 0.008, "P": 500e3, "Q": 250e3}, "loading_pct"),

    # ---- transformer maximum efficiency
    ("textbook", "A 500 kVA transformer has a core loss of 2.5 kW and a full-load copper loss of 7.5 kW. For a load power factor of 0.8, at what fraction of full load does maximum efficiency occur?",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 2500, "P_cu_fl": 7500, "pf": 0.8}, "load_fraction"),
    ("phone", "trafo 100kVA Pfe 600W Pcu 1.8kW pf .85, load fraction for max eff?",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 600, "P_cu_fl": 1800, "pf": 0.85}, "load_fraction"),
    ("given_find", "Given: S = 25 MVA; P_core = 20 kW; P_cu,FL = 110 kW; pf = 0.9.\nFind: full-load efficiency (%).",
     "energy_transformer_max_efficiency", {"S": 25e6, "P_core": 20e3, "P_cu_fl": 110e3, "pf": 0.9}, "efficiency_full_load_pct"),
    ("email", "Hi Rania, for the 1.6 MVA dry-type unit the no-load loss is 3 kW and the load loss at rated current 14 kW; the load power factor is 0.95. At what kVA does the efficiency peak? Thanks, Sherif",
     "energy_transformer_max_efficiency", {"S": 1.6e6, "P_core": 3000, "P_cu_fl": 14000, "pf": 0.95}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V transformer has Req = 1.2 Ω, Xeq = 2.8 Ω, Rc = 60 kΩ and Xm = 12 kΩ, all referred to the high-voltage side. Using the approximate equivalent circuit, find the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 2.8, "Rc": 60e3, "Xm": 12e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "xfmr 20kVA 4000/400V Req 8 Xeq 18 Rc 100k Xm 20k ohm (HV side), 75% load pf 0.9 lead, eff?",
     "energy_transformer_performance", {"S": 20e3, "V1": 4000, "V2": 400, "Req": 8, "Xeq": 18, "Rc": 100e3, "Xm": 20e3, "load": 0.75, "pf": 0.9, "pf_type": "leading"}, "efficiency_pct"),
    ("given_find", "Given: S = 100 kVA; 11000/415 V; Req = 12 Ω; Xeq = 35 Ω; Rc = 200 kΩ; Xm = 50 kΩ (referred to the primary); load 120 % of rating at 0.85 pf lagging.\nFind: voltage regulation (%).",
     "energy_transformer_performance", {"S": 100e3, "V1": 11000, "V2": 415, "Req": 12, "Xeq": 35, "Rc": 200e3, "Xm": 50e3, "load": 1.2, "pf": 0.85, "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hi Dan, for the 10 kVA, 480/120 V unit (Req 0.9 Ω, Xeq 1.6 Ω, Rc 15 kΩ, Xm 4 kΩ, all referred to the 480 V side) at half load and unity power factor, what is the copper loss? Thanks, Megan",
     "energy_transformer_performance", {"S": 10e3, "V1": 480, "V2": 120, "Req": 0.9, "Xeq": 1.6, "Rc": 15e3, "Xm": 4e3, "load": 0.5, "pf": 1.0}, "P_cu"),

    # ---- transformer tests
    ("textbook", "The open-circuit test on a transformer gives 240 V, 1.2 A and 75 W; the short-circuit test gives 60 V, 20.8 A and 300 W. Find the equivalent leakage reactance (referred to the short-circuit test side).",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 1.2, "Poc": 75, "Vsc": 60, "Isc": 20.8, "Psc": 300}, "Xeq"),
    ("phone", "OC test 400V 2A 120W, SC test 25V 12A 180W -> Xeq?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2, "Poc": 120, "Vsc": 25, "Isc": 12, "Psc": 180}, "Xeq"),
    ("given_find", "Given: open-circuit test 230 V, 0.45 A, 40 W; short-circuit test 12 V, 8.7 A, 65 W.\nFind: core-loss resistance Rc.",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.45, "Poc": 40, "Vsc": 12, "Isc": 8.7, "Psc": 65}, "Rc"),
    ("email", "Hi Ahmed, results from the test bay: no-load test 11 kV, 0.9 A, 2.2 kW; short-circuit test 550 V, 52 A, 9.5 kW. What power factor does the short-circuit test show? Best regards, Hassan",
     "energy_transformer_tests", {"Voc": 11000, "Ioc": 0.9, "Poc": 2200, "Vsc": 550, "Isc": 52, "Psc": 9500}, "pf_sc"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a constant-power load of 8 MW and 4 Mvar through a line of impedance 2 + j6 Ω per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33000, "R": 2, "X": 6, "P": 8e6, "Q": 4e6}, "Vr"),
    ("phone", "2 bus Vs 11kV, R 0.8 X 1.5 ohm, load 3MW 1Mvar, % volt drop?",
     "energy_two_bus_load_flow", {"Vs": 11000, "R": 0.8, "X": 1.5, "P": 3e6, "Q": 1e6}, "voltage_drop_pct"),
    ("given_find", "Given: V_s = 132 kV (slack); line R = 10 Ω, X = 40 Ω per phase; constant-power load P = 80 MW, Q = 30 Mvar.\nFind: receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 132000, "R": 10, "X": 40, "P": 80e6, "Q": 30e6}, "Vr"),
    ("email", "Hi Olga, the 66 kV bus feeds an industrial plant of 25 MW and 10 Mvar over a line of 5 + j15 Ω per phase. What is the angle of the receiving-end voltage relative to the source? Spasibo, Dmitry",
     "energy_two_bus_load_flow", {"Vs": 66000, "R": 5, "X": 15, "P": 25e6, "Q": 10e6}, "delta_deg"),

    # ---- Weibull AEP
    ("textbook", "A turbine with the power curve 3 m/s 0 kW, 5 m/s 150 kW, 8 m/s 800 kW, 11 m/s 1800 kW, 14 m/s 2000 kW and 25 m/s 2000 kW is sited where the wind follows a Weibull distribution with k = 2.1 and c = 8 m/s. Estimate the annual energy production.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 150, 800, 1800, 2000, 2000], "k": 2.1, "c": 8}, "AEP_MWh"),
    ("phone", "cap factor? weibull k 1.8 c 7m/s, curve 3:0 6:300 9:1100 12:2000 25:2000 kW",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1100, 2000, 2000], "k": 1.8, "c": 7}, "capacity_factor"),
    ("given_find", "Given: Weibull k = 2.4, c = 9.5 m/s; power curve (m/s, kW): (4, 0), (7, 600), (10, 2100), (13, 3300), (25, 3300); period 720 h.\nFind: energy produced over the period in MWh.",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 600, 2100, 3300, 3300], "k": 2.4, "c": 9.5, "hours": 720}, "AEP_MWh"),
    ("email", "Hi Liam, the site data fit a Weibull with shape 2.0 and scale 6.5 m/s. The turbine curve is 3 m/s 0, 5 m/s 90 kW, 7 m/s 300 kW, 9 m/s 620 kW, 11 m/s 850 kW, 25 m/s 850 kW. What mean power output should we expect? Cheers, Siobhan",
     "energy_weibull_aep", {"speeds": [3, 5, 7, 9, 11, 25], "powers": [0, 90, 300, 620, 850, 850], "k": 2.0, "c": 6.5}, "mean_power_kW"),

    # ---- Weibull wind statistics
    ("textbook", "The wind at a site follows a Weibull distribution with shape factor k = 2 and scale factor c = 7.5 m/s. Taking the air density as 1.225 kg/m³, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 7.5, "rho": 1.225}, "power_density"),
    ("phone", "weibull k2.3 c8.2 rho 1.2, mean speed?",
     "energy_weibull_wind", {"k": 2.3, "c": 8.2, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: k = 1.7; c = 6 m/s; ρ = 1.18 kg/m³.\nFind: mean wind power density in W/m².",
     "energy_weibull_wind", {"k": 1.7, "c": 6, "rho": 1.18}, "power_density"),
    ("email", "Hi Finn, the offshore mast fit gives shape 2.2 and scale 10.5 m/s; air density 1.23 kg/m3. What is the most probable wind speed? Best, Maeve",
     "energy_weibull_wind", {"k": 2.2, "c": 10.5, "rho": 1.23}, "v_most_probable"),

    # ---- wind power
    ("textbook", "Find the power in the wind passing through a rotor of 90 m diameter when the wind speed is 12 m/s and the air density is 1.225 kg/m³.",
     "energy_wind_power", {"rho": 1.225, "D": 90, "v": 12}, "P_wind"),
    ("phone", "wind pwr D 40m v 8m/s rho 1.2 Cp .42, P?",
     "energy_wind_power", {"rho": 1.2, "D": 40, "v": 8, "cp": 0.42}, "P"),
    ("given_find", "Given: rotor diameter 150 m; wind speed 10 m/s; ρ = 1.22 kg/m³.\nFind: the largest extractable power (Betz limit).",
     "energy_wind_power", {"rho": 1.22, "D": 150, "v": 10}, "P_betz"),
    ("email", "Hi Amara, for the small turbine (5 m rotor) at 6 m/s with air at 1.18 kg/m³, what power is available in the wind through the rotor? Thanks, Kwame",
     "energy_wind_power", {"rho": 1.18, "D": 5, "v": 6}, "P_wind"),

    # ---- wind shear log law
    ("textbook", "A wind speed of 6 m/s is measured 10 m above open farmland with a roughness length of 0.03 m. Using the logarithmic wind profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 6, "h1": 10, "h2": 80, "z0": 0.03}, "v2"),
    ("phone", "log law, 5.5m/s @20m -> 100m, z0 0.1m",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 20, "h2": 100, "z0": 0.1}, "v2"),
    ("given_find", "Given: v1 = 7.2 m/s at h1 = 40 m; hub height h2 = 120 m; roughness length z0 = 0.5 m; surrounding forest height 15 m (displacement height 0.7 × 15 m).\nFind: wind speed at hub height (log profile).",
     "energy_wind_shear_log", {"v1": 7.2, "h1": 40, "h2": 120, "z0": 0.5, "d": 15}, "v2"),
    ("email", "Hi Elif, the mast anemometer at 30 m shows 6.8 m/s and we assume a roughness length of 0.2 m. What does the log law give at the 110 m hub? Teşekkürler, Burak",
     "energy_wind_shear_log", {"v1": 6.8, "h1": 30, "h2": 110, "z0": 0.2}, "v2"),

    # ---- wind shear power law
    ("textbook", "Using the power law with a shear exponent of 1/7, extrapolate a wind speed of 5 m/s measured at 10 m to a height of 60 m.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 60, "alpha": 1.0 / 7.0}, "v2"),
    ("phone", "power law alpha .2, 6.3m/s @50m -> 135m",
     "energy_wind_shear_power_law", {"v1": 6.3, "h1": 50, "h2": 135, "alpha": 0.2}, "v2"),
    ("given_find", "Given: V = 4.5 m/s at 10 m; shear exponent α = 0.25; hub height 100 m.\nFind: wind speed at the hub (power law).",
     "energy_wind_shear_power_law", {"v1": 4.5, "h1": 10, "h2": 100, "alpha": 0.25}, "v2"),
    ("email", "Hi Theo, the lidar gives 8.1 m/s at 80 m, but we need the value at the 150 m hub. With a shear exponent of 0.14, what does the power law give? Cheers, Sanne",
     "energy_wind_shear_power_law", {"v1": 8.1, "h1": 80, "h2": 150, "alpha": 0.14}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "A 500 kVA transformer has a core loss of 2 kW and a full-load copper loss of 6 kW. Determine its maximum efficiency.",
     "missing: the load power factor is not given"),
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.3 Ω, X1 = 0.8 Ω, R2' = 0.25 Ω, X2' = 0.8 Ω and Xm = 30 Ω per phase. Find the induced torque and the output power.",
     "missing: the operating slip (or speed) is not given"),
    ("textbook", "A wind farm costs €120 million, earns €14 million per year and has a 20-year life. At a discount rate of 6 %, compute its net present value.",
     "capability absent: no investment / NPV calculation"),
    ("textbook", "Calculate the disruptive critical voltage for corona on a 220 kV line with 2 cm diameter conductors spaced 3 m apart, taking an air density factor of 0.95 and a surface irregularity factor of 0.85.",
     "capability absent: no corona calculation"),
    ("textbook", "Using the Kasten–Young formula, find the relative air mass for a solar zenith angle of 95°.",
     "impossible: the zenith angle must be below 90° (sun below the horizon)"),
    ("textbook", "Find the power in the wind through a rotor at a wind speed of 10 m/s and an air density of 1.225 kg/m³.",
     "missing: the rotor diameter (swept area) is not given"),
    ("textbook", "Using the Bird clear-sky model, compute the global horizontal irradiance for a solar zenith angle of 30°, precipitable water 1.5 cm and aerosol optical depth 0.1.",
     "method not offered: Bird is not one of the clear-sky models"),
    ("textbook", "A generator delivers 1.2 pu of mechanical power to an infinite bus; the pre-fault transfer limit is 1.0 pu, 0 pu during a terminal fault and 1.0 pu after clearing. Find the critical clearing angle.",
     "impossible: Pm exceeds the pre- and post-fault transfer limits, no stable operating point"),
    ("textbook", "An ideal actuator disc of 80 m diameter operates at 9 m/s in air of 1.225 kg/m³ with an axial induction factor of 0.65. Find the thrust coefficient.",
     "impossible: axial induction factor must be below 0.5 for momentum theory"),
    ("textbook", "Determine the steady-state ampacity of a 400 mm² ACSR conductor in still air at 35 °C ambient with 1000 W/m² solar radiation, according to IEEE 738.",
     "capability absent: no conductor thermal rating"),
    ("textbook", "A 7-pole induction motor runs from a 50 Hz supply at a slip of 3 %. Find its rotor speed.",
     "impossible: a machine must have an even number of poles"),
    ("textbook", "Estimate the state of health of a lithium-ion cell from its electrochemical impedance spectrum measured between 0.1 Hz and 10 kHz.",
     "capability absent: no state-of-health estimation from impedance spectra"),
    ("textbook", "Calculate the energy.",
     "too vague: no quantity, no object, no data"),
    ("textbook", "Using Hottel's clear-sky beam transmittance model for a 23 km visibility haze at an altitude of 500 m, determine the direct normal irradiance for a solar zenith angle of 40° on day 172.",
     "method not offered: Hottel is not one of the clear-sky models"),
    ("textbook", "A three-phase transmission line delivers 50 MW at 0.9 power factor lagging over a distance of 80 km. Determine the sending-end voltage and the voltage regulation.",
     "missing: the receiving-end voltage and the line impedance are not given"),

    # ---- phone
    ("phone", "power law shear, 6 m/s measured, alpha .14, hub 100m?",
     "missing: the measurement height is not given"),
    ("phone", "3ph power 400V pf .8 star, P?",
     "missing: the line current is not given"),
    ("phone", "THD of a 6 pulse rectifier at full load?",
     "capability absent: no harmonic analysis"),
    ("phone", "NOCT cell temp, POA 800, NOCT 45C",
     "missing: the ambient air temperature is not given"),
    ("phone", "air mass z 60 bemporad tables",
     "method not offered: Bemporad is not one of the air-mass models"),
    ("phone", "pu change of base X .1 pu 50MVA -> 100MVA?",
     "missing: the old and new base voltages and the resistance are not given"),
    ("phone", "sync speed 50Hz 0 poles",
     "impossible: the number of poles must be at least 2"),
    ("phone", "pvwatts dc Geff 800 Tcell 45C gamma -0.4%",
     "missing: the DC rating pdc0 is not given"),
    ("phone", "cable size for 400A 3ph 95mm2 Cu or 120mm2?",
     "capability absent: no cable sizing"),
    ("phone", "density corr power curve 3/0 6/400 9/1300 12/2000 25/2000 kW, rho 0.35, v 9",
     "impossible: air density outside 0.5 to 1.6 kg/m3"),
    ("phone", "H2 tank mass 350bar 20C?",
     "missing: the tank volume is not given"),
    ("phone", "pls calc the losses",
     "too vague: no system, no data"),
    ("phone", "3ph fault current at bus 2, Vf 1pu?",
     "missing: the network reactances are not given"),
    ("phone", "declination day 400 cooper",
     "impossible: day of the year must be 1 to 366"),
    ("phone", "EoT day 120 woolf formula",
     "method not offered: only the Spencer and PVCDROM equation-of-time formulas are available"),

    # ---- given_find
    ("given_find", "Given: GHI = 600 W/m²; day of year 172.\nFind: DHI by the Erbs correlation.",
     "missing: the solar zenith angle is not given"),
    ("given_find", "Given: Pm = 1.0 pu; Pmax before the fault = 2.0 pu; Pmax after clearing = 1.8 pu.\nFind: critical clearing angle.",
     "missing: the transfer limit during the fault is not given"),
    ("given_find", "Given: 220 kV XLPE cable, 30 km long.\nFind: charging current per phase.",
     "capability absent: no cable capacitance / charging-current calculation from cable data"),
    ("given_find", "Given: ASHRAE incidence angle modifier with b0 = 1.5; angle of incidence 40°.\nFind: IAM.",
     "impossible: b0 must lie between 0 and 1"),
    ("given_find", "Given: tilt 30°; surface azimuth 180°; zenith 40°; solar azimuth 170°; DNI = 700 W/m²; GHI = 600 W/m²; DHI = 650 W/m²; albedo 0.2.\nFind: POA global irradiance (isotropic).",
     "contradictory: diffuse horizontal irradiance exceeds the global horizontal irradiance"),
    ("given_find", "Given: Weibull k = 7; c = 8 m/s; ρ = 1.225 kg/m³.\nFind: mean wind power density.",
     "impossible: Weibull shape factor outside 1 < k <= 5"),
    ("given_find", "Given: bus 1 slack at 1.0 pu; line 1–2 r = 0.02 pu, x = 0.1 pu; load at bus 2 0.8 + j0.3 pu.\nFind: bus 2 voltage by the Gauss–Seidel method.",
     "method not offered: the AC load flow is solved by Newton-Raphson only"),
    ("given_find", "Given: pack voltage 48 V; LFP cells 3.2 V, 100 Ah.\nFind: total number of cells.",
     "missing: the required pack energy is not given"),
    ("given_find", "Given: hydrogen; V = 1 m³; p = 2000 bar; T = 300 K.\nFind: stored mass.",
     "impossible: pressure above the 1500 bar range of the equation of state"),
    ("given_find", "Given: transformer 100 kVA, 11/0.4 kV, full load at 0.8 pf.\nFind: efficiency.",
     "missing: the core and copper losses (or equivalent circuit) are not given"),
    ("given_find", "Given: open-circuit test 230 V, 0.5 A, 200 W; short-circuit test 15 V, 10 A, 90 W.\nFind: magnetizing reactance Xm.",
     "impossible: open-circuit power exceeds V × I"),
    ("given_find", "Given: hourly load profile of a village of 300 households.\nFind: the optimal PV and battery size.",
     "capability absent: no system sizing optimisation"),
    ("given_find", "Given: steam at 10 MPa and 500 °C expands to a condenser at 10 kPa.\nFind: Rankine cycle thermal efficiency.",
     "capability absent: no steam / Rankine cycle calculation"),
    ("given_find", "Given: a solar cell.\nFind: its efficiency.",
     "too vague: no data"),
    ("given_find", "Given: latitude 78.2° N (Svalbard); longitude 15.6° E; UTC+1; day 172.\nFind: sunrise time.",
     "impossible: polar day, the sun does not rise or set"),

    # ---- email
    ("email", "Hi Pieter, can you compute the sending-end voltage for our 132 kV line? The load is 50 MW at 0.9 power factor lagging. Thanks, Anouk",
     "missing: the line resistance and reactance are not given"),
    ("email", "Hello, for the switchgear rating we need the peak short-circuit current ip at the 11 kV board according to IEC 60909, with the kappa factor from R/X. Could you run that? Regards, Fiona",
     "capability absent: no IEC 60909 peak (asymmetrical) current"),
    ("email", "Dear Mr Okafor, please estimate the remaining useful life of our 40 MVA transformer from the attached dissolved-gas analysis results. Kind regards, Emeka",
     "capability absent: no transformer ageing / DGA assessment"),
    ("email", "Hi Jan, the met station reads 1010 hPa at 2 m and 15 °C at 2 m. What is the air density at hub height? Groeten, Bram",
     "missing: the hub height is not given"),
    ("email", "Hi Carlos, the fuel-cell stack has 50 cells at 0.7 V each, running at 150 A with a fuel utilisation of 130 %. How much hydrogen is fed per second? Cheers, Inés",
     "impossible: fuel utilisation above 100 %"),
    ("email", "Hi Ravi, please run the electrolyser numbers: 100 cells at 0.9 V each and 1000 A. How much hydrogen per hour? Thanks, Anjali",
     "impossible: an electrolysis cell voltage of 0.9 V is below the 1.23 V reversible voltage"),
    ("email", "Hi team, could you estimate the module temperature with the Ross model (k = 0.03 K·m²/W) for 800 W/m² and 25 °C ambient? Best, Giulia",
     "method not offered: the Ross coefficient model is not one of the temperature models"),
    ("email", "Hello, quick question: what's the efficiency? Thanks, Peter",
     "too vague: no device, no data"),
    ("email", "Hi Lukas, for tomorrow at 2 pm in Vienna please compute the sun's position with the Grena (2012) algorithm, including refraction. Danke, Eva",
     "method not offered: the solar position uses the Spencer formulas, not Grena; date and coordinates not given numerically"),
    ("email", "Dear colleague, please calculate the breakdown torque of our induction motor: 400 V, 50 Hz, 4 poles, delta connected, R1 0.2 Ω, X1 0.6 Ω, R2' 0.3 Ω, X2' 0.6 Ω. Best regards, Hiroshi",
     "missing: the magnetizing reactance Xm is not given"),
    ("email", "Hi Sipho, the vendor claims a power coefficient of 0.7 for their new rotor. What power would an 80 m rotor produce at 9 m/s in air of 1.2 kg/m3 with that Cp? Regards, Thandi",
     "impossible: power coefficient above the Betz limit 16/27"),
    ("email", "Hi Zhang, could you run a harmonic load flow on the data-centre feeder with the UPS spectra we sent last week? Regards, Mei",
     "capability absent: no harmonic load flow"),
    ("email", "Hi Juan, our 3-phase line has equilateral 5 m spacing. I need the capacitance per km, please. Gracias, Pilar",
     "missing: the conductor radius and the frequency are not given"),
    ("email", "Hello Anna, what frequency drop will we see when the 300 MW unit trips? The system runs at 50 Hz. Regards, Erik",
     "missing: the governor droops and generator ratings are not given"),
    ("email", "Hi Mohammed, for the PV-battery microgrid I need the optimal 24-hour dispatch with time-of-use tariffs and battery degradation cost. Thanks, Sara",
     "capability absent: no time-series microgrid optimisation"),
]
