"""Blind reader question set 19.

Written from the capability records in model.json alone (procedure keys,
names, methods, assumptions, inputs and outputs), without reading how the
program parses questions and without running any question reader. Each
capability has four answerable questions, one per register (textbook,
phone, given_find, email); inputs are stated in the input's own (SI) unit
after converting whatever units the question uses. REFUSED holds 15
questions per register that must not be answered with a number: a required
value missing, a capability the model lacks, an impossible or contradictory
value, a method the capability does not offer, or a question too vague.
"""
import math

RPM = 2 * math.pi / 60.0
KWH = 3.6e6
AH = 3600.0
BAR = 1.0e5


def C(t):
    """degrees Celsius to kelvin"""
    return t + 273.15


ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "A wind turbine rotor 70 m in diameter is modelled as an ideal actuator disc. The undisturbed wind speed is 12 m/s, the air density is 1.225 kg/m³ and the axial induction factor is 0.28. Using one-dimensional momentum theory, calculate the power coefficient of the rotor.",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.225, "D": 70, "v": 12}, "Cp"),
    ("phone", "act disc a 0.15, 1.2 kg/m3, 50m rotor, 10m/s wind -> Ct?",
     "energy_actuator_disc", {"a": 0.15, "rho": 1.2, "D": 50, "v": 10}, "Ct"),
    ("given_find", "Given: ideal actuator disc; rotor diameter = 100 m; free-stream velocity = 8 m/s; ρ = 1.23 kg/m³; induction factor a = 0.32.\nFind: the power coefficient Cp.",
     "energy_actuator_disc", {"a": 0.32, "rho": 1.23, "D": 100, "v": 8}, "Cp"),
    ("email", "Hello Priya,\n\nFor the rotor aero review I'm using plain momentum theory on the 126 m rotor: axial induction a = 0.3, upstream wind 10.5 m/s, air density 1.21 kg/m³. Could you tell me what power the disc extracts under those assumptions? I want to set it against the BEM output.\n\nBest regards,\nJonas",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.21, "D": 126, "v": 10.5}, "P"),

    # ---- air mass
    ("textbook", "Determine the relative optical air mass when the sun is 60° from the zenith, using the Kasten (1966) air-mass formula.",
     "energy_air_mass", {"zenith": 60, "model": "kasten1966"}, "AM_relative"),
    ("phone", "rel air mass for sun elevation 20deg? plain 1/cos z is fine",
     "energy_air_mass", {"zenith": 70, "model": "simple"}, "AM_relative"),
    ("given_find", "Given: solar zenith angle θz = 75°; station pressure 900 mbar; air-mass model: Gueymard 2003.\nFind: the absolute air mass.",
     "energy_air_mass", {"zenith": 75, "pressure": 90000, "model": "gueymard2003"}, "AM_absolute"),
    ("email", "Hi Lena,\n\nOur test bench is up in the hills and the barometer read 79.5 kPa this morning. During the I-V trace the sun was at a zenith angle of 41.3°. Could you work out the pressure-corrected (absolute) air mass with the Kasten & Young 1989 expression?\n\nThanks,\nRob",
     "energy_air_mass", {"zenith": 41.3, "pressure": 79500, "model": "kastenyoung1989"}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector is inclined at 45° from the horizontal and faces south-west (surface azimuth 225°, measured clockwise from north). At a certain instant the solar zenith angle is 38° and the solar azimuth is 200°. Calculate the angle of incidence of the direct beam on the collector.",
     "energy_angle_of_incidence", {"tilt": 45, "surface_azimuth": 225, "zenith": 38, "azimuth": 200}, "aoi_deg"),
    ("phone", "cos AOI for panel tilt 20 az 90 (east facing), sun zen 55 az 110",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 90, "zenith": 55, "azimuth": 110}, "cos_aoi"),
    ("given_find", "Given: tilt β = 60°; surface azimuth = 180°; sun zenith = 70°; sun azimuth = 240° (clockwise from N).\nFind: incidence angle θ in degrees.",
     "energy_angle_of_incidence", {"tilt": 60, "surface_azimuth": 180, "zenith": 70, "azimuth": 240}, "aoi_deg"),
    ("email", "Hi Tom,\n\nQuick geometry check for the carport array: modules sit at 10° tilt facing due south (azimuth 180°). At the time in question the sun is 25° off the zenith at an azimuth of 150°. What is the cosine of the angle of incidence? I need it for the beam factor.\n\nCheers,\nAna",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 180, "zenith": 25, "azimuth": 150}, "cos_aoi"),

    # ---- battery pack sizing
    ("textbook", "An electric scooter needs a battery pack with a nominal voltage of at least 72 V and an energy content of at least 2.5 kWh. It is to be built from 3.6 V, 5 Ah cylindrical cells. How many cells are needed in total?",
     "energy_battery_pack_sizing", {"V_target": 72, "E_target": 2.5 * KWH, "V_cell": 3.6, "Q_cell": 5 * AH}, "N_cells"),
    ("phone", "pack sizing 400V 60kWh from 3.7V 50Ah cells, how many parallel strings",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 60 * KWH, "V_cell": 3.7, "Q_cell": 50 * AH}, "N_parallel"),
    ("given_find", "Given: target pack voltage 24 V; target energy 1.2 kWh; LiFePO4 cells rated 3.2 V nominal, 100 Ah.\nFind: the total number of cells required.",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 1.2 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_cells"),
    ("email", "Dear Marco,\n\nFor the home-storage prototype we need at least 51.2 V nominal and 10 kWh of energy. The cells on offer are 3.2 V, 280 Ah prismatics. Once you have done the series/parallel arrangement, what pack capacity in Ah do we end up with?\n\nRegards,\nHelena",
     "energy_battery_pack_sizing", {"V_target": 51.2, "E_target": 10 * KWH, "V_cell": 3.2, "Q_cell": 280 * AH}, "Q_pack_Ah"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is represented by a first-order (one-RC) equivalent circuit with OCV = 3.7 V, R0 = 15 mΩ, R1 = 10 mΩ and C1 = 2000 F. The cell, initially at rest, is discharged at a constant 20 A. Find its terminal voltage 30 s after the current step.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.010, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1RC cell model OCV 3.65V R0 8mOhm R1 12mOhm C1 3kF, 50A for 60s from rest, heat generated?",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.008, "R1": 0.012, "C1": 3000, "I": 50, "t": 60}, "heat"),
    ("given_find", "Given: OCV = 3.3 V (held constant); R0 = 0.02 Ω; R1 = 0.015 Ω; C1 = 1500 F; a 10 A discharge applied to a relaxed cell; t = 120 s.\nFind: the terminal voltage at that instant.",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.02, "R1": 0.015, "C1": 1500, "I": 10, "t": 120}, "V_terminal"),
    ("email", "Hi Sam,\n\nI'm fitting the one-RC model to the pulse test. Parameters so far: open-circuit voltage 4.0 V, ohmic resistance 0.012 ohm, and a polarization branch of 0.018 ohm in parallel with 2500 F. With a 30 A discharge pulse, what is the terminal voltage after 10 seconds? The cell was fully rested beforehand.\n\nThanks,\nInes",
     "energy_battery_rc_discharge", {"OCV": 4.0, "R0": 0.012, "R1": 0.018, "C1": 2500, "I": 30, "t": 10}, "V_terminal"),

    # ---- cell temperature Faiman
    ("textbook", "Using the Faiman module temperature model with U0 = 25 W/(m²·K) and U1 = 6.84 W·s/(m³·K), estimate the module temperature for a plane-of-array irradiance of 900 W/m², an ambient temperature of 30 °C and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": C(30), "wind": 3, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman module temp in kelvin? poa 750, amb 18C, wind 1.5 m/s, u0 29 u1 0",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": C(18), "wind": 1.5, "u0": 29, "u1": 0}, "T_cell"),
    ("given_find", "Given: POA irradiance 1050 W/m²; air temperature 35 °C; wind speed at module height 0.8 m/s; Faiman heat-loss coefficients at their default values.\nFind: module temperature (°C).",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": C(35), "wind": 0.8}, "T_cell_C"),
    ("email", "Hello,\n\nWe're checking the thermal model for the floating PV plant. Under 820 W/m² on the plane of array, with the air at 22 °C and a 4 m/s breeze, what module temperature does the Faiman model give if we take U0 = 30 and U1 = 5?\n\nKind regards,\nOskar",
     "energy_cell_temperature_faiman", {"poa": 820, "T_air": C(22), "wind": 4, "u0": 30, "u1": 5}, "T_cell_C"),

    # ---- cell temperature NOCT
    ("textbook", "A PV module has a NOCT of 45 °C. Estimate the cell temperature when the irradiance on the module is 1000 W/m² and the ambient temperature is 32 °C.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": C(32), "noct": C(45)}, "T_cell_C"),
    ("phone", "NOCT 47C module, 650 W/m2, ambient 12C, cell temp in kelvin",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": C(12), "noct": C(47)}, "T_cell"),
    ("given_find", "Given: NOCT = 44 °C; G_POA = 880 W/m²; T_amb = 27 °C.\nFind: cell temperature by the NOCT method.",
     "energy_cell_temperature_noct", {"poa": 880, "T_air": C(27), "noct": C(44)}, "T_cell_C"),
    ("email", "Hi Jo,\n\nThe datasheet lists the nominal operating cell temperature as 46 °C. On site today we had about 950 W/m² in plane and 38 °C in the shade. Using the standard NOCT scaling, how hot would the cells get, in °C?\n\nThanks,\nPriyanka",
     "energy_cell_temperature_noct", {"poa": 950, "T_air": C(38), "noct": C(46)}, "T_cell_C"),

    # ---- cell temperature SAPM
    ("textbook", "Using the Sandia (SAPM) thermal model for an open-rack glass/glass module, calculate the cell temperature for a plane-of-array irradiance of 850 W/m², an ambient temperature of 25 °C and a wind speed at 10 m of 2 m/s.",
     "energy_cell_temperature_sapm", {"poa": 850, "T_air": C(25), "wind": 2, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back of module temp, close mount glass/glass, 1000 W/m2, 30C amb, wind 1 m/s",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": C(30), "wind": 1, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: mounting = insulated back, glass/polymer; POA = 700 W/m²; T_air = 15 °C; wind speed at 10 m = 3.5 m/s.\nFind: cell temperature from the SAPM model.",
     "energy_cell_temperature_sapm", {"poa": 700, "T_air": C(15), "wind": 3.5, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),
    ("email", "Hi Dave,\n\nCould you run the Sandia temperature model for our rooftop? Open-rack modules with a glass/polymer backsheet, 920 W/m² on the array, 28 °C air and a 10 m wind of 4 m/s. I need the back-surface module temperature in °C to compare with the thermocouple readings.\n\nCheers,\nMia",
     "energy_cell_temperature_sapm", {"poa": 920, "T_air": C(28), "wind": 4, "mount": "open_rack_glass_polymer"}, "T_module_C"),

    # ---- clear sky Haurwitz
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 40°.",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("phone", "haurwitz clear sky ghi, sun elev 25°",
     "energy_clear_sky_haurwitz", {"zenith": 65}, "ghi"),
    ("given_find", "Given: cloudless sky; apparent zenith angle 55.5°; model: Haurwitz.\nFind: clear-sky GHI.",
     "energy_clear_sky_haurwitz", {"zenith": 55.5}, "ghi"),
    ("email", "Hi Karl,\n\nFor a quick sanity check on the pyranometer at solar noon (the zenith angle was 18° then), what would the Haurwitz clear-sky model predict for global horizontal irradiance?\n\nThanks,\nEmma",
     "energy_clear_sky_haurwitz", {"zenith": 18}, "ghi"),

    # ---- clear sky Ineichen
    ("textbook", "Using the Ineichen-Perez clear-sky model, determine the direct normal irradiance at a site 1200 m above sea level on day 200 of the year, with a Linke turbidity of 3.2 and an apparent solar zenith angle of 35°.",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3.2, "altitude": 1200, "n": 200}, "dni"),
    ("phone", "ineichen clear sky GHI, zen 50, TL 4, alt 300m, day 15",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": 300, "n": 15}, "ghi"),
    ("given_find", "Given: apparent zenith 62°; Linke turbidity TL = 2.5; altitude = 2300 m; day of year n = 100.\nFind: clear-sky global horizontal irradiance (Ineichen).",
     "energy_clear_sky_ineichen", {"zenith": 62, "linke_turbidity": 2.5, "altitude": 2300, "n": 100}, "ghi"),
    ("email", "Hello Ruth,\n\nFor the clear-sky baseline at our coastal station (elevation 15 m) I'd like the Ineichen GHI for 21 June, day 172, with a Linke turbidity of 3.8 and the sun at 28° apparent zenith.\n\nThanks in advance,\nMateo",
     "energy_clear_sky_ineichen", {"zenith": 28, "linke_turbidity": 3.8, "altitude": 15, "n": 172}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 50 Ah battery starts at 80 % state of charge. It is discharged at 10 A for one hour, at 25 A for the next hour, and then charged at 15 A for a third hour. Using coulomb counting and neglecting losses, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 50 * AH, "currents": [10, 25, -15], "dt": 3600}, "SOC"),
    ("phone", "coulomb count: SOC0 95%, 2.5Ah cell, currents 0.5, 1, 1, -0.8 A (neg = charging), 30 min steps, lowest SOC?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 2.5 * AH, "currents": [0.5, 1, 1, -0.8], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.6; capacity 100 Ah; step length 15 min; step currents (A, positive = discharge): 40, 40, -20, 60.\nFind: net charge delivered, in Ah.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 100 * AH, "currents": [40, 40, -20, 60], "dt": 900}, "charge_out_Ah"),
    ("email", "Hi Nadia,\n\nWe logged the forklift battery (400 Ah capacity) at hourly intervals. It started the shift at 100 % and the hourly average currents were 60, 80, 75, 0, -50 and 90 A, positive meaning discharge. What is the state of charge at the end of the shift, assuming no coulombic losses?\n\nBest,\nFelix",
     "energy_coulomb_counting", {"SOC0": 1.0, "Q": 400 * AH, "currents": [60, 80, 75, 0, -50, 90], "dt": 3600}, "SOC"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu to an infinite bus. The maximum power transfer is 2.0 pu before the fault, 0.5 pu during the fault and 1.6 pu after the fault is cleared. Using the equal-area criterion, determine the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "crit clearing time, 3ph fault right at gen terminals, Pm 1.0pu, Pmax 1.8pu pre & post, H 5s, 50Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 1.8, "Pmax_fault": 0, "Pmax_post": 1.8, "H": 5, "f": 50}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax before the fault = 2.2 pu; Pmax during the fault = 0 (bolted fault at the terminals); Pmax after clearing = 2.2 pu; H = 4 MJ/MVA; f = 60 Hz.\nFind: the critical clearing angle δcr in degrees.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": 4, "f": 60}, "delta_cr_deg"),
    ("email", "Hi Ben,\n\nFor the stability study: the machine is loaded to 1.1 pu mechanical, with a transfer capability of 2.4 pu pre-fault, 0.7 pu while the fault is on, and 1.9 pu once the faulted circuit is tripped. Using equal area, what is the largest angle the rotor can swing to before it loses synchronism?\n\nThanks,\nCarla",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.4, "Pmax_fault": 0.7, "Pmax_post": 1.9}, "delta_max_deg"),

    # ---- DC power flow
    ("textbook", "A three-bus system has lines 1-2 (x = 0.1 pu), 1-3 (x = 0.2 pu) and 2-3 (x = 0.25 pu). Bus 1 is the slack. Bus 2 has a net injection of 0.5 pu and bus 3 a load of 1.2 pu. Using the DC power flow approximation, determine the power supplied by the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": [0.5, -1.2]}, "P_slack"),
    ("phone", "dc load flow lines 1-2 x0.05, 2-3 x0.1, 1-3 x0.08, bus1 slack, P2=-0.6 P3=-0.9 pu. flow on 1-3?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": [-0.6, -0.9]}, "flows", 2),
    ("given_find", "Given: 4 buses, bus 1 slack; line reactances (pu): 1-2 0.1, 2-3 0.1, 3-4 0.2, 1-4 0.15; net injections P2 = 0.8, P3 = -1.0, P4 = -0.5 pu.\nFind: the voltage angle of bus 3 in degrees (DC approximation).",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.1, 3-4 0.2, 1-4 0.15", "P": [0.8, -1.0, -0.5]}, "theta_deg", 2),
    ("email", "Hi,\n\nCould you run a DC power flow on the little test feeder? Just two lines: bus 1 to bus 2 with x = 0.12 pu and bus 2 to bus 3 with x = 0.08 pu. Bus 1 is the slack, bus 2 injects 0.3 pu and bus 3 draws 0.7 pu. I only need the slack bus injection.\n\nTa,\nGreg",
     "energy_dc_power_flow", {"lines": "1-2 0.12, 2-3 0.08", "P": [0.3, -0.7]}, "P_slack"),

    # ---- De Soto parameters
    ("textbook", "A PV module has the following De Soto reference parameters at STC: IL,ref = 8.5 A, I0,ref = 2 × 10⁻¹⁰ A, Rs = 0.35 Ω, Rsh,ref = 300 Ω, a_ref = 1.8 V and αsc = 0.0035 A/K. Determine the diode saturation current at an effective irradiance of 700 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 700, "T_cell": C(50), "alpha_sc": 0.0035, "a_ref": 1.8, "IL_ref": 8.5, "I0_ref": 2e-10, "Rsh_ref": 300, "Rs": 0.35}, "I0"),
    ("phone", "desoto I0 at 900W/m2 Tc 60C; IL_ref 9.2A I0_ref 5e-11A Rs 0.25ohm Rsh_ref 500ohm a_ref 1.7V alpha_sc 0.004 A/K",
     "energy_desoto_parameters", {"G": 900, "T_cell": C(60), "alpha_sc": 0.004, "a_ref": 1.7, "IL_ref": 9.2, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.25}, "I0"),
    ("given_find", "Given: G = 400 W/m²; T_cell = 35 °C; α_sc = 0.005 A/K; a_ref = 2.0 V; I_L,ref = 10 A; I_0,ref = 1e-10 A; R_sh,ref = 350 Ω; R_s = 0.4 Ω.\nFind: the shunt resistance at operating conditions (De Soto model).",
     "energy_desoto_parameters", {"G": 400, "T_cell": C(35), "alpha_sc": 0.005, "a_ref": 2.0, "IL_ref": 10, "I0_ref": 1e-10, "Rsh_ref": 350, "Rs": 0.4}, "Rsh"),
    ("email", "Hello Yusuf,\n\nI'm translating the single-diode parameters to operating conditions with De Soto. Reference values: IL 9.0 A, I0 3e-10 A, Rs 0.3 ohm, Rsh 450 ohm, a_ref 1.95 V, alpha_sc 0.0045 A/K. The operating point is 1100 W/m² with a 65 °C cell. What modified ideality factor (nNsVth) comes out?\n\nCheers,\nAnke",
     "energy_desoto_parameters", {"G": 1100, "T_cell": C(65), "alpha_sc": 0.0045, "a_ref": 1.95, "IL_ref": 9.0, "I0_ref": 3e-10, "Rsh_ref": 450, "Rs": 0.3}, "nNsVth"),

    # ---- DISC
    ("textbook", "Using the DISC model, estimate the direct normal irradiance from a measured global horizontal irradiance of 750 W/m² at a solar zenith angle of 30° on day 180 of the year, at standard sea-level pressure.",
     "energy_disc_dni", {"ghi": 750, "zenith": 30, "n": 180}, "dni"),
    ("phone", "DISC dni? ghi 420, zen 60, doy 320, p 95 kPa",
     "energy_disc_dni", {"ghi": 420, "zenith": 60, "n": 320, "pressure": 95000}, "dni"),
    ("given_find", "Given: GHI = 500 W/m²; θz = 45°; day number 80; DISC model.\nFind: the clearness index kt.",
     "energy_disc_dni", {"ghi": 500, "zenith": 45, "n": 80}, "kt"),
    ("email", "Hi Rosa,\n\nI need the air mass that the DISC model uses internally for one of our records: GHI 300 W/m², zenith 72°, day 10, station pressure 870 hPa. Could you send me that value?\n\nThanks,\nLukas",
     "energy_disc_dni", {"ghi": 300, "zenith": 72, "n": 10, "pressure": 87000}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "A double line-to-ground fault involving phases b and c occurs at a bus whose Thevenin sequence reactances are X1 = 0.25 pu, X2 = 0.2 pu and X0 = 0.1 pu. The prefault voltage is 1.0 pu and the fault is bolted. Find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.2, "X0": 0.1}, "Ib"),
    ("phone", "LLG fault X1 .15 X2 .15 X0 .05 pu, Zf = j0.02 pu, earth current?",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05, "Xf": 0.02}, "In"),
    ("given_find", "Given: fault type double line-to-ground; X1 = 0.3 pu; X2 = 0.3 pu; X0 = 0.15 pu; Vf = 1.05 pu; fault impedance zero.\nFind: the zero-sequence current |I0|.",
     "energy_dlg_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.15, "Vf": 1.05}, "I0"),
    ("email", "Hi Omar,\n\nFor the relay settings I need the phase-b current for a two-phase-to-earth fault at the 33 kV bus. The sequence reactances there are 0.18 pu positive, 0.18 pu negative and 0.4 pu zero, with a fault resistance of 0.05 pu and 1.0 pu prefault voltage.\n\nRegards,\nElif",
     "energy_dlg_fault", {"X1": 0.18, "X2": 0.18, "X0": 0.4, "Rf": 0.05, "Vf": 1.0}, "Ib"),

    # ---- droop sharing
    ("textbook", "Two generators rated 600 MW and 400 MW operate in parallel on a 50 Hz system, with governor droops of 5 % and 4 % respectively on their own ratings. If the load increases by 80 MW and load damping is neglected, find the change in system frequency.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [600, 400], "dP": 80, "f0": 50}, "df"),
    ("phone", "droop 5% all, units 250 500 750 MW, 60Hz grid, load +150MW, freq change?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [250, 500, 750], "dP": 150, "f0": 60}, "df"),
    ("given_find", "Given: three units rated 200 MW, 300 MW and 500 MW; droops R = 0.04, 0.05 and 0.06 pu on their own ratings; f0 = 50 Hz; load step ΔP = +100 MW; load damping D = 20 MW/Hz.\nFind: the output change of the 300 MW unit.",
     "energy_droop_sharing", {"R": [0.04, 0.05, 0.06], "ratings": [200, 300, 500], "dP": 100, "f0": 50, "D": 20}, "dP_gen", 1),
    ("email", "Hello team,\n\nWe're trying to see how much the frequency-dependent load helps. Picture a single 1000 MW unit with 5 % droop on a 50 Hz system, a 120 MW load pickup, and load damping of 40 MW/Hz. How many MW of relief come from the load damping?\n\nBest,\nSofia",
     "energy_droop_sharing", {"R": [0.05], "ratings": [1000], "dP": 120, "f0": 50, "D": 40}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three thermal units have fuel-cost functions C1 = 300 + 6.0P1 + 0.005P1², C2 = 250 + 6.5P2 + 0.007P2² and C3 = 150 + 7.0P3 + 0.01P3² ($/h, P in MW), with limits 100-400 MW, 80-300 MW and 50-200 MW. Neglecting losses, find the minimum total fuel cost per hour for a total demand of 700 MW.",
     "energy_economic_dispatch", {"costs": "300 6.0 0.005 100 400; 250 6.5 0.007 80 300; 150 7.0 0.01 50 200", "demand": 700}, "cost"),
    ("phone", "ED 2 units: a 200 b 7 c 0.008 Pmin 50 Pmax 300; a 180 b 6.8 c 0.009 Pmin 50 Pmax 250. demand 400MW. total cost $/h?",
     "energy_economic_dispatch", {"costs": "200 7 0.008 50 300; 180 6.8 0.009 50 250", "demand": 400}, "cost"),
    ("given_find", "Given: unit 1: F1 = 100 + 8P + 0.01P² $/h, 20 ≤ P ≤ 200 MW; unit 2: F2 = 120 + 7.5P + 0.012P² $/h, 20 ≤ P ≤ 250 MW; unit 3: F3 = 80 + 9P + 0.008P² $/h, 10 ≤ P ≤ 150 MW; load 350 MW, losses neglected.\nFind: the optimal output of unit 2.",
     "energy_economic_dispatch", {"costs": "100 8 0.01 20 200; 120 7.5 0.012 20 250; 80 9 0.008 10 150", "demand": 350}, "P", 1),
    ("email", "Hi Jan,\n\nCan you do the economic dispatch for tomorrow's peak of 520 MW? Unit A costs 400 $/h fixed plus 6.2 $/MWh plus 0.0045 $/MW²h, with limits 100 to 350 MW. Unit B is 350 + 6.6 P + 0.006 P² $/h, limits 80 to 300 MW. I just need the total hourly cost.\n\nThanks,\nPia",
     "energy_economic_dispatch", {"costs": "400 6.2 0.0045 100 350; 350 6.6 0.006 80 300", "demand": 520}, "cost"),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack has 100 cells in series, each operating at 1.9 V, with a stack current of 1500 A and a Faradaic efficiency of 98 %. Calculate the hydrogen production rate in kg/h.",
     "energy_electrolyser", {"I": 1500, "N": 100, "V_cell": 1.9, "faradaic": 0.98}, "H2_kg_h"),
    ("phone", "electrolyser 50 cells 2.1V 800A, faradaic 100%, kWh per kg H2?",
     "energy_electrolyser", {"I": 800, "N": 50, "V_cell": 2.1, "faradaic": 1.0}, "specific_energy_kWh_per_kg"),
    ("given_find", "Given: alkaline electrolyser; N = 230 cells; V_cell = 1.85 V; I = 4000 A; Faradaic efficiency 95 %.\nFind: the electricity consumed per kilogram of hydrogen (kWh/kg).",
     "energy_electrolyser", {"I": 4000, "N": 230, "V_cell": 1.85, "faradaic": 0.95}, "specific_energy_kWh_per_kg"),
    ("email", "Dear Ahmed,\n\nThe 30-cell demo electrolyser is running at 600 A with an average cell voltage of 1.75 V. Assuming a Faradaic efficiency of 97 %, what is the specific electricity consumption in kWh per kilogram of hydrogen?\n\nMany thanks,\nClara",
     "energy_electrolyser", {"I": 600, "N": 30, "V_cell": 1.75, "faradaic": 0.97}, "specific_energy_kWh_per_kg"),

    # ---- equation of time
    ("textbook", "Using Spencer's formula, calculate the equation of time on 3 November (day 307 of a non-leap year).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "EoT day 45, pvcdrom formula, answer in seconds pls",
     "energy_equation_of_time", {"n": 45, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: day of year n = 200; method: PVCDROM.\nFind: the equation of time in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "pvcdrom"}, "eot_min"),
    ("email", "Hi,\n\nFor the sundial project I need the equation of time for day 110, expressed in seconds, Spencer version please.\n\nCheers,\nMark",
     "energy_equation_of_time", {"n": 110, "method": "spencer"}, "eot_s"),

    # ---- Erbs decomposition
    ("textbook", "Using the Erbs correlation, a global horizontal irradiance of 650 W/m² measured at a solar zenith angle of 40° on day 150 is to be split into beam and diffuse parts. Find the diffuse horizontal irradiance.",
     "energy_erbs_decomposition", {"ghi": 650, "zenith": 40, "n": 150}, "dhi"),
    ("phone", "erbs: ghi 820 zen 25 day 190 -> DNI?",
     "energy_erbs_decomposition", {"ghi": 820, "zenith": 25, "n": 190}, "dni"),
    ("given_find", "Given: GHI = 380 W/m²; zenith angle = 58°; n = 300; decomposition model: Erbs et al.\nFind: the diffuse horizontal irradiance.",
     "energy_erbs_decomposition", {"ghi": 380, "zenith": 58, "n": 300}, "dhi"),
    ("email", "Hi Tariq,\n\nOnly GHI was logged at the rooftop station. For the 11:00 record on day 60 (GHI 540 W/m², zenith 52°), could you give me the diffuse horizontal irradiance from the Erbs model?\n\nThanks,\nJana",
     "energy_erbs_decomposition", {"ghi": 540, "zenith": 52, "n": 60}, "dhi"),

    # ---- extraterrestrial irradiance
    ("textbook", "Calculate the extraterrestrial normal irradiance on 15 March (day 74) using Spencer's expression for the Earth-Sun distance and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 74, "method": "spencer", "solar_constant": 1367}, "G_on"),
    ("phone", "extraterrestrial irradiance day 355, asce formula",
     "energy_extraterrestrial_irradiance", {"n": 355, "method": "asce"}, "G_on"),
    ("given_find", "Given: n = 185; Spencer distance formula.\nFind: the Earth-Sun distance correction factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer"}, "distance_factor"),
    ("email", "Hello Alex,\n\nWhat extraterrestrial normal irradiance do we get for day 32 if we take the newer solar constant of 1361 W/m² and keep the Spencer eccentricity correction?\n\nRegards,\nTim",
     "energy_extraterrestrial_irradiance", {"n": 32, "method": "spencer", "solar_constant": 1361}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack of 80 cells operates at 250 A with an average cell voltage of 0.68 V. Determine the hydrogen consumption rate in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 80, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 400 cells 0.7V 300A, fuel util 95%, H2 feed rate kg/s?",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.7, "utilization": 0.95}, "H2_fed_kg_s"),
    ("given_find", "Given: hydrogen fuel-cell stack; N = 120 cells; I = 180 A; V_cell = 0.72 V.\nFind: the hydrogen consumption rate in kg/s.",
     "energy_fuel_cell_stack", {"I": 180, "N": 120, "V_cell": 0.72}, "H2_kg_s"),
    ("email", "Hi Lars,\n\nThe 60-cell stack in the lab runs at 120 A and 0.65 V per cell. How much water does it produce, in kg/s? We're sizing the condensate drain.\n\nBest,\nMarie",
     "energy_fuel_cell_stack", {"I": 120, "N": 60, "V_cell": 0.65}, "H2O_kg_s"),

    # ---- geometric mean distance
    ("textbook", "The three conductors of a transposed three-phase line are arranged horizontally with 5 m between adjacent phases, so that D_ab = D_bc = 5 m and D_ca = 10 m. Determine the geometric mean distance between phases.",
     "energy_geometric_mean_distance", {"D_ab": 5, "D_bc": 5, "D_ca": 10}, "GMD"),
    ("phone", "GMD for phase spacings 3.5, 4.2, 6 m",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 4.2, "D_ca": 6}, "GMD"),
    ("given_find", "Given: D_ab = 6 m; D_bc = 7 m; D_ca = 9 m.\nFind: the ratio of the geometric mean distance to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 6, "D_bc": 7, "D_ca": 9}, "ratio_to_mean"),
    ("email", "Hi Kim,\n\nFor the 132 kV rebuild the phases sit in a triangle with sides of 4.5 m (a-b), 4.5 m (b-c) and 6 m (c-a). What is the equivalent spacing, i.e. the GMD?\n\nCheers,\nPaul",
     "energy_geometric_mean_distance", {"D_ab": 4.5, "D_bc": 4.5, "D_ca": 6}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind-farm site the pressure measured 2 m above ground is 98.5 kPa and the temperature measured at 10 m is 12 °C. Using the barometric method, estimate the air density at a hub height of 95 m.",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": C(12), "h_T": 10, "hub": 95, "model": "barometric"}, "rho"),
    ("phone", "hub air density, ideal gas: p 1005 hPa @3m, T 5C @80m, hub 120m",
     "energy_hub_air_density", {"p": 100500, "h_p": 3, "T": C(5), "h_T": 80, "hub": 120, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: pressure 101.0 kPa measured at 0 m; temperature 20 °C measured at 2 m; hub height 140 m.\nFind: the air temperature at hub height.",
     "energy_hub_air_density", {"p": 101000, "h_p": 0, "T": C(20), "h_T": 2, "hub": 140}, "T_hub"),
    ("email", "Hello Nils,\n\nThe met mast logs pressure at 5 m (96.2 kPa) and temperature at 100 m (8 °C). Using the barometric approach, what pressure should we expect at the 110 m hub?\n\nRegards,\nFreya",
     "energy_hub_air_density", {"p": 96200, "h_p": 5, "T": C(8), "h_T": 100, "hub": 110, "model": "barometric"}, "p_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 25 °C is compressed reversibly and adiabatically to 100 bar in a single stage. Using real-gas properties, determine the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": C(25), "p2": 100 * BAR}, "w"),
    ("phone", "H2 isentropic compression 1 bar 300K to 10 bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 1 * BAR, "T1": 300, "p2": 10 * BAR}, "T2"),
    ("given_find", "Given: hydrogen; inlet p1 = 30 bar, T1 = 15 °C; outlet p2 = 70 bar; single-stage isentropic compression.\nFind: the work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": C(15), "p2": 70 * BAR}, "w_kWh_per_kg"),
    ("email", "Hi Petra,\n\nFor the booster compressor at the refuelling station, hydrogen enters at 5 MPa and 290 K and leaves at 20 MPa. Treating it as one isentropic stage, how much specific work per kg of hydrogen does it take?\n\nBest,\nViktor",
     "energy_hydrogen_isentropic_compression", {"p1": 5e6, "T1": 290, "p2": 20e6}, "w"),

    # ---- hydrogen isothermal compression
    ("textbook", "Determine the minimum (reversible isothermal) work required to compress hydrogen from 1 bar to 350 bar at 25 °C, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 350 * BAR, "T": C(25)}, "w"),
    ("phone", "isothermal H2 compression 20 -> 700 bar at 300K, kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 20 * BAR, "p2": 700 * BAR, "T": 300}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen; p1 = 10 bar; p2 = 500 bar; T = 293.15 K; reversible isothermal process.\nFind: the real-gas compression work per kg.",
     "energy_hydrogen_isothermal_compression", {"p1": 10 * BAR, "p2": 500 * BAR, "T": 293.15}, "w"),
    ("email", "Hello,\n\nWe want to compare our compressor's consumption with the thermodynamic minimum. Hydrogen goes from 30 bar to 900 bar, and we'd assume isothermal compression at 40 °C. What is the ideal-gas isothermal work per kg?\n\nBest regards,\nHugo",
     "energy_hydrogen_isothermal_compression", {"p1": 30 * BAR, "p2": 900 * BAR, "T": C(40)}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A composite tank with an internal volume of 150 litres holds hydrogen at 700 bar and 15 °C. Using a real-gas equation of state, calculate the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.15, "p": 700 * BAR, "T": C(15)}, "mass"),
    ("phone", "H2 tank 50 L, 350 bar, 20C - compressibility Z?",
     "energy_hydrogen_tank", {"V": 0.05, "p": 350 * BAR, "T": C(20)}, "Z"),
    ("given_find", "Given: hydrogen tank volume 2 m³; absolute pressure 200 bar; gas temperature 300 K.\nFind: the mass of hydrogen in the tank.",
     "energy_hydrogen_tank", {"V": 2, "p": 200 * BAR, "T": 300}, "mass"),
    ("email", "Hi Ola,\n\nThe tube trailer holds 26 m³ of water volume and is filled with hydrogen to 250 bar at about 10 °C. How many kilograms of hydrogen is that, using real-gas properties?\n\nThanks,\nChris",
     "energy_hydrogen_tank", {"V": 26, "p": 250 * BAR, "T": C(10)}, "mass"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, calculate the IAM for a beam arriving at an angle of incidence of 50°.",
     "energy_iam_ashrae", {"aoi": 50, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70 b0 0.04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence 35°; ASHRAE model with the default b0.\nFind: the incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 35}, "iam"),
    ("email", "Hi,\n\nWhat ASHRAE incidence angle modifier do we get at a 65° angle of incidence if we use b0 = 0.06 for these modules?\n\nThanks,\nRui",
     "energy_iam_ashrae", {"aoi": 65, "b0": 0.06}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel and Beer's law) IAM model for a glass cover with refractive index 1.526, extinction coefficient 4 m⁻¹ and thickness 2 mm, compute the incidence angle modifier at an angle of incidence of 60°.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam aoi 75, n 1.3 (AR coated), K 4/m, L 3mm",
     "energy_iam_physical", {"aoi": 75, "n": 1.3, "K": 4, "L": 0.003}, "iam"),
    ("given_find", "Given: AOI = 45°; glazing refractive index n = 1.5; K = 6 m⁻¹; L = 3.2 mm; physical IAM model.\nFind: the IAM.",
     "energy_iam_physical", {"aoi": 45, "n": 1.5, "K": 6, "L": 0.0032}, "iam"),
    ("email", "Hello Sven,\n\nUsing the physical incidence-angle model with its default glass properties, what IAM do we get at an angle of incidence of 80°?\n\nCheers,\nLea",
     "energy_iam_physical", {"aoi": 80}, "iam"),

    # ---- induction motor maximum torque
    ("textbook", "A 415 V, 50 Hz, 6-pole, star-connected three-phase induction motor has the following per-phase parameters referred to the stator: R1 = 0.3 Ω, X1 = 0.9 Ω, R2' = 0.25 Ω, X2' = 0.8 Ω and Xm = 30 Ω. Using the Thevenin equivalent, determine the maximum (pull-out) torque.",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 6, "R1": 0.3, "X1": 0.9, "R2": 0.25, "X2": 0.8, "Xm": 30, "connection": "star"}, "T_max"),
    ("phone", "IM breakdown torque? 400V 50Hz 4p delta, R1 .5 X1 1.2 R2 .4 X2 1.2 Xm 45 ohm",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2, "Xm": 45, "connection": "delta"}, "T_max"),
    ("given_find", "Given: 3.3 kV, 50 Hz, 8-pole, star-connected induction motor; per phase R1 = 0.8 Ω, X1 = 3.5 Ω, R2' = 0.7 Ω, X2' = 3.5 Ω, Xm = 120 Ω.\nFind: the starting torque.",
     "energy_induction_max_torque", {"VL": 3300, "f": 50, "poles": 8, "R1": 0.8, "X1": 3.5, "R2": 0.7, "X2": 3.5, "Xm": 120, "connection": "star"}, "T_start"),
    ("email", "Hi Dmitri,\n\nI'm checking the direct-on-line start of the pump motor: 690 V, 50 Hz, 2-pole, delta-connected, with per-phase R1 0.12 Ω, X1 0.6 Ω, R2' 0.15 Ω, X2' 0.7 Ω and Xm 25 Ω. What starting line current should we expect?\n\nRegards,\nAnja",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 2, "R1": 0.12, "X1": 0.6, "R2": 0.15, "X2": 0.7, "Xm": 25, "connection": "delta"}, "I_start"),

    # ---- induction motor performance
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters R1 = 0.25 Ω, X1 = 0.7 Ω, R2' = 0.2 Ω, X2' = 0.7 Ω and Xm = 25 Ω. At a slip of 3 %, calculate the induced torque.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.25, "X1": 0.7, "R2": 0.2, "X2": 0.7, "Xm": 25, "slip": 0.03, "connection": "star"}, "T"),
    ("phone", "IM 460V 60Hz 6 pole Y, R1 .4 X1 1.0 R2 .3 X2 .9 Xm 40 ohm, slip 0.025, rot losses 800W. eff %?",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 6, "R1": 0.4, "X1": 1.0, "R2": 0.3, "X2": 0.9, "Xm": 40, "slip": 0.025, "connection": "star", "P_rot": 800}, "efficiency_pct"),
    ("given_find", "Given: three-phase induction motor, delta-connected, 380 V line, 50 Hz, 4 poles; per phase R1 = 1.2 Ω, X1 = 2.5 Ω, R2' = 1.0 Ω, X2' = 2.5 Ω, Xm = 80 Ω; slip 4 %.\nFind: the induced torque.",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 4, "R1": 1.2, "X1": 2.5, "R2": 1.0, "X2": 2.5, "Xm": 80, "slip": 0.04, "connection": "delta"}, "T"),
    ("email", "Hello Ravi,\n\nFor the conveyor drive (690 V, 50 Hz, 4-pole, star) the per-phase circuit is R1 0.05 Ω, X1 0.3 Ω, R2' 0.06 Ω, X2' 0.35 Ω and Xm 12 Ω. At 2.5 % slip, and allowing 2 kW for friction, windage and core loss, what is the shaft output power?\n\nThanks,\nGemma",
     "energy_induction_motor", {"VL": 690, "f": 50, "poles": 4, "R1": 0.05, "X1": 0.3, "R2": 0.06, "X2": 0.35, "Xm": 12, "slip": 0.025, "connection": "star", "P_rot": 2000}, "P_out"),

    # ---- line parameters
    ("textbook", "A 50 Hz three-phase line has its conductors at the corners of an equilateral triangle of side 4 m. Each conductor is solid with a radius of 1.2 cm. Calculate the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 4, "r": 0.012, "f": 50}, "L_mH_per_km"),
    ("phone", "line cap to neutral nF/km: flat 6m/6m/12m, r 1.5cm, GMR 1.2cm, 60Hz",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 12, "r": 0.015, "gmr": 0.012, "f": 60}, "C_nF_per_km"),
    ("given_find", "Given: 400 kV, 50 Hz transposed line; phase spacings 11 m, 11 m, 22 m; 4-conductor bundle with 0.45 m between subconductors; subconductor radius 15 mm, GMR 12 mm.\nFind: the surge impedance loading in MW.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.015, "gmr": 0.012, "f": 50, "n_bundle": 4, "spacing": 0.45, "V": 400e3}, "SIL_MW"),
    ("email", "Hi Irene,\n\nCould you give me the inductance per phase of the new 220 kV circuit? Phases are 7 m, 7 m and 14 m apart, with a twin bundle (40 cm between the two subconductors). Each ACSR subconductor has a 14 mm radius and an 11 mm GMR, and the system is 50 Hz. mH per km is fine.\n\nThanks,\nBruno",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.014, "gmr": 0.011, "f": 50, "n_bundle": 2, "spacing": 0.4}, "L_mH_per_km"),

    # ---- line-to-line fault
    ("textbook", "A line-to-line fault occurs between phases b and c at the terminals of an unloaded generator with X1 = 0.2 pu, X2 = 0.15 pu and X0 = 0.05 pu. Assuming a prefault voltage of 1.0 pu and zero fault impedance, find the fault current magnitude.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.15, "X0": 0.05}, "Ib"),
    ("phone", "L-L fault X1 0.12 X2 0.14 X0 0.08 pu, Xf 0.05, pos seq current?",
     "energy_ll_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08, "Xf": 0.05}, "I1"),
    ("given_find", "Given: phase-to-phase fault (b-c); X1 = 0.25 pu; X2 = 0.25 pu; X0 = 0.35 pu; prefault voltage 1.05 pu; bolted.\nFind: the phase b current.",
     "energy_ll_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.35, "Vf": 1.05}, "Ib"),
    ("email", "Hi Jorge,\n\nFor a b-c short at bus 4 (X1 = 0.3 pu, X2 = 0.3 pu, X0 = 0.6 pu, solid fault, 1.0 pu prefault), what is the voltage on the healthy phase a during the fault?\n\nCheers,\nMina",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.6, "Vf": 1.0}, "Va"),

    # ---- long line
    ("textbook", "A 500 km, 400 kV, 50 Hz transmission line has total per-phase parameters R = 14 Ω, X = 160 Ω and B = 1.9 mS. It supplies 600 MW at 400 kV with a power factor of 0.95 lagging. Using the exact long-line (distributed-parameter) model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 400e3, "P": 600e6, "pf": 0.95, "R": 14, "X": 160, "B": 1.9e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line exact model: Vr 220kV, 150MW pf 0.9 lag, R 20 X 130 ohm B 0.9mS total. surge impedance?",
     "energy_long_line", {"Vr": 220e3, "P": 150e6, "pf": 0.9, "R": 20, "X": 130, "B": 0.9e-3, "pf_type": "lagging"}, "Zc_mag"),
    ("given_find", "Given: long line, distributed parameters; receiving end 345 kV, 400 MW at unity power factor; total R = 10 Ω, X = 180 Ω, B = 2.2 mS per phase.\nFind: the sending-end line voltage.",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 1.0, "R": 10, "X": 180, "B": 2.2e-3}, "Vs"),
    ("email", "Dear Farah,\n\nFor the 765 kV corridor study please use the exact long-line equations. Totals per phase are R 8 ohm, X 250 ohm and shunt susceptance 4.5 mS. The receiving-end load is 1500 MW at 0.98 power factor leading, at 765 kV. What is the voltage regulation in percent?\n\nBest,\nHenrik",
     "energy_long_line", {"Vr": 765e3, "P": 1500e6, "pf": 0.98, "R": 8, "X": 250, "B": 4.5e-3, "pf_type": "leading"}, "regulation_pct"),

    # ---- medium line
    ("textbook", "A 150 km, 132 kV, 50 Hz line has per-phase totals R = 20 Ω, X = 60 Ω and shunt susceptance B = 0.4 mS. It delivers 50 MW at 132 kV and 0.85 power factor lagging. Using the nominal-π model, determine the sending-end voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 50e6, "pf": 0.85, "R": 20, "X": 60, "B": 0.4e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi, Vr 66kV, 20MW pf .8 lag, R 8 X 25 ohm, B 150uS, sending end voltage?",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.8, "R": 8, "X": 25, "B": 150e-6, "pf_type": "lagging"}, "Vs"),
    ("given_find", "Given: medium-length line (nominal π); V_R = 110 kV line-to-line; P_R = 40 MW; pf = 0.9 lagging; R = 12 Ω; X = 48 Ω; total shunt admittance Y = j3.0 × 10⁻⁴ S.\nFind: the line losses.",
     "energy_medium_line", {"Vr": 110e3, "P": 40e6, "pf": 0.9, "R": 12, "X": 48, "B": 3.0e-4, "pf_type": "lagging"}, "losses"),
    ("email", "Hi Stefan,\n\nWe modelled the 220 kV tie as a nominal-pi line with R 15 Ω, X 90 Ω and total susceptance 0.6 mS per phase. If it delivers 120 MW at 0.92 pf leading with 220 kV at the far end, by what angle does the sending-end voltage lead the receiving end?\n\nBest,\nLaura",
     "energy_medium_line", {"Vr": 220e3, "P": 120e6, "pf": 0.92, "R": 15, "X": 90, "B": 0.6e-3, "pf_type": "leading"}, "delta_deg"),

    # ---- Newton-Raphson load flow
    ("textbook", "In a three-bus system, bus 1 is the slack bus held at 1.02 pu. Line data in per unit: 1-2: r = 0.02, x = 0.06, total charging B = 0.03; 1-3: r = 0.08, x = 0.24, B = 0.025; 2-3: r = 0.06, x = 0.18, B = 0.02. Bus 2 carries a load of 0.45 + j0.15 pu and bus 3 a load of 0.4 + j0.05 pu. Using the Newton-Raphson method, find the voltage magnitude at bus 3.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.03; 1 3 0.08 0.24 0.025; 2 3 0.06 0.18 0.02", "loads": "2 0.45 0.15; 3 0.4 0.05", "V1": 1.02}, "V", 2),
    ("phone", "NR load flow: lines 1-2 r0.01 x0.1 b0, 2-3 r0.02 x0.15 b0.01; load bus3 0.8+j0.3 pu; PV gen bus2 P0.4 V1.01; slack 1.0pu. slack P?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0; 2 3 0.02 0.15 0.01", "loads": "3 0.8 0.3", "gens": "2 0.4 1.01", "V1": 1.0}, "P_slack"),
    ("given_find", "Given: 2 buses; bus 1 slack with V1 = 1.0 pu; line 1-2: r = 0.05 pu, x = 0.2 pu, no line charging; load at bus 2: P = 0.6 pu, Q = 0.25 pu. Method: Newton-Raphson AC load flow.\nFind: the real power supplied by the slack bus.",
     "energy_newton_load_flow", {"lines": "1 2 0.05 0.2 0", "loads": "2 0.6 0.25", "V1": 1.0}, "P_slack"),
    ("email", "Hi Marta,\n\nQuick AC load flow (Newton-Raphson) please. Network: 1-2 (r 0.01, x 0.05, total B 0.02 pu), 2-3 (r 0.015, x 0.06, B 0.02), 1-3 (r 0.02, x 0.08, B 0.03). Loads: bus 2 takes 0.5 + j0.2 pu, bus 3 takes 0.7 + j0.3 pu. Bus 3 also has a generator producing 0.4 pu and holding its voltage at 1.03 pu. The slack is at 1.05 pu. How much reactive power does the bus 3 generator have to supply?\n\nCheers,\nKarl",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0.02; 2 3 0.015 0.06 0.02; 1 3 0.02 0.08 0.03", "loads": "2 0.5 0.2; 3 0.7 0.3", "gens": "3 0.4 1.03", "V1": 1.05}, "Q_gen", 0),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a common 400 V secondary. Transformer 1 is rated 800 kVA with uk = 6 % and ur = 1.2 %; transformer 2 is rated 500 kVA with uk = 5 % and ur = 1.0 %. Together they supply a load of 900 kW and 400 kvar. Find the apparent power delivered by transformer 1.",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.06, "vkr1": 0.012, "S2": 500e3, "vk2": 0.05, "vkr2": 0.010, "V_lv": 400, "P": 900e3, "Q": 400e3}, "S1_share"),
    ("phone", "2 trafos in parallel: 1000kVA vk 6% vkr 1% + 630kVA vk 4.5% vkr 1.1%, 400V LV, load 1.2MW 0.5Mvar. % loading of trafo 2?",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.045, "vkr2": 0.011, "V_lv": 400, "P": 1.2e6, "Q": 0.5e6}, "share2_pct_of_rating"),
    ("given_find", "Given: T1: S = 1.6 MVA, vk = 6 %, vkr = 0.9 %; T2: S = 1.0 MVA, vk = 6.5 %, vkr = 1.2 %; common LV rated voltage 690 V; load P = 2.0 MW, Q = 0.8 Mvar; the two units share the load in parallel.\nFind: the reactive power supplied by T2.",
     "energy_parallel_transformers", {"S1": 1.6e6, "vk1": 0.06, "vkr1": 0.009, "S2": 1.0e6, "vk2": 0.065, "vkr2": 0.012, "V_lv": 690, "P": 2.0e6, "Q": 0.8e6}, "Q2"),
    ("email", "Hello Jonas,\n\nAt the substation we're paralleling the old 250 kVA unit (uk 4 %, resistive part 1.5 %) with a new 400 kVA unit (uk 4.5 %, resistive part 1.2 %), both with 420 V secondaries. The load is 450 kW at 150 kvar. How much apparent power will the old transformer carry?\n\nRegards,\nMaja",
     "energy_parallel_transformers", {"S1": 250e3, "vk1": 0.04, "vkr1": 0.015, "S2": 400e3, "vk2": 0.045, "vkr2": 0.012, "V_lv": 420, "P": 450e3, "Q": 150e3}, "S1_share"),

    # ---- per-unit change of base
    ("textbook", "A 50 MVA, 13.8 kV generator has a subtransient reactance of 0.2 pu on its own rating, its resistance being negligible. Express this reactance in per unit on a 100 MVA, 13.2 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.2, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "pu base change: R .01 X .08 pu on 30MVA 33kV -> 100MVA 33kV, new R pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 30e6, "V_old": 33e3, "S_new": 100e6, "V_new": 33e3}, "R_pu_new"),
    ("given_find", "Given: transformer impedance 0.005 + j0.1 pu on 250 MVA, 230 kV; new base 100 MVA, 220 kV.\nFind: the per-unit impedance magnitude on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.1, "S_old": 250e6, "V_old": 230e3, "S_new": 100e6, "V_new": 220e3}, "Z_pu_new"),
    ("email", "Hi Leo,\n\nThe motor nameplate gives X = 0.15 pu and R = 0.02 pu on 5 MVA, 6.6 kV. Our study base is 10 MVA at 6.9 kV. What is the reactance on the study base?\n\nThanks,\nIvy",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.15, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.9e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A 132 kV transmission line has a series impedance of 8 + j40 Ω per phase. Using a 100 MVA three-phase base and the 132 kV line voltage as base, express the line reactance in per unit.",
     "energy_per_unit_impedance", {"R": 8, "X": 40, "S_base": 100e6, "V_base": 132e3}, "X_pu"),
    ("phone", "feeder 2+j6 ohm/ph, base 33kV 50MVA, |Z| pu?",
     "energy_per_unit_impedance", {"R": 2, "X": 6, "S_base": 50e6, "V_base": 33e3}, "Z_pu"),
    ("given_find", "Given: R = 0.5 Ω and X = 2.4 Ω per phase; S_base = 10 MVA (three-phase); V_base = 11 kV line-to-line.\nFind: the base current.",
     "energy_per_unit_impedance", {"R": 0.5, "X": 2.4, "S_base": 10e6, "V_base": 11e3}, "I_base"),
    ("email", "Hi Zoe,\n\nThe cable run has 1.2 ohm resistance and 0.9 ohm reactance per phase. On a 20 MVA, 22 kV base, what is its per-unit reactance?\n\nCheers,\nAdam",
     "energy_per_unit_impedance", {"R": 1.2, "X": 0.9, "S_base": 20e6, "V_base": 22e3}, "X_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h at a discharge current of 5 A and for 3.5 h at 25 A. Using Peukert's law fitted to these two tests, estimate how long it will last at a discharge current of 12 A.",
     "energy_peukert", {"currents": [5, 25], "times": [20, 3.5], "I": 12}, "runtime_h"),
    ("phone", "peukert, tests 2A 48h / 10A 8.5h / 20A 3.9h -> usable Ah at 15A?",
     "energy_peukert", {"currents": [2, 10, 20], "times": [48, 8.5, 3.9], "I": 15}, "capacity_Ah"),
    ("given_find", "Given: discharge tests of 4 A lasting 25 h and 40 A lasting 1.9 h; new load current 8 A.\nFind: the Peukert exponent k.",
     "energy_peukert", {"currents": [4, 40], "times": [25, 1.9], "I": 8}, "k"),
    ("email", "Hi Tom,\n\nOn the bench the golf-cart batteries lasted 10 h at 15 A and 2 h at 60 A. If the new cart draws 30 A, how many hours of running should we get according to Peukert?\n\nCheers,\nElsa",
     "energy_peukert", {"currents": [15, 60], "times": [10, 2], "I": 30}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing array (surface azimuth 180°) is tilted at 30°. The sun is at a zenith angle of 35° and an azimuth of 170°. The measured irradiances are DNI = 780 W/m², GHI = 760 W/m² and DHI = 120 W/m²; the ground albedo is 0.2 and it is day 170 of the year. Using the Hay-Davies transposition model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 170, "dni": 780, "ghi": 760, "dhi": 120, "albedo": 0.2, "n": 170}, "poa_global"),
    ("phone", "hay davies sky diffuse on plane: tilt 25 az 180, sun zen 50 az 200, dni 600 ghi 505 dhi 120, alb .25, doy 100",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": 600, "ghi": 505, "dhi": 120, "albedo": 0.25, "n": 100}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 40°, surface azimuth 160°; solar zenith 60°, solar azimuth 130°; DNI 500 W/m², GHI 400 W/m², DHI 150 W/m²; albedo 0.3; n = 300; model: Hay & Davies.\nFind: the plane-of-array global irradiance.",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 160, "zenith": 60, "azimuth": 130, "dni": 500, "ghi": 400, "dhi": 150, "albedo": 0.3, "n": 300}, "poa_global"),
    ("email", "Hi Ines,\n\nUsing Hay-Davies for the west-facing roof (tilt 20°, azimuth 270°), what is the total irradiance on the plane at 16:00 on day 200? At that time the sun is at zenith 55° and azimuth 265°, with DNI 650, GHI 523 and DHI 150 W/m²; albedo 0.18.\n\nThanks,\nRuben",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 270, "zenith": 55, "azimuth": 265, "dni": 650, "ghi": 523, "dhi": 150, "albedo": 0.18, "n": 200}, "poa_global"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic sky model, compute the total irradiance on a surface tilted at 45° and facing due south when the sun is at zenith 40° and azimuth 180°, with DNI = 850 W/m², DHI = 100 W/m², GHI = 751 W/m² and a ground albedo of 0.2.",
     "energy_poa_isotropic", {"tilt": 45, "surface_azimuth": 180, "zenith": 40, "azimuth": 180, "dni": 850, "ghi": 751, "dhi": 100, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic poa, ground reflected part only: tilt 60 az 180, zen 45 az 190, dni 700 ghi 595 dhi 100, albedo 0.6 (snow)",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 45, "azimuth": 190, "dni": 700, "ghi": 595, "dhi": 100, "albedo": 0.6}, "poa_ground_diffuse"),
    ("given_find", "Given: β = 15°, γ = 200°; θz = 20°, sun azimuth 185°; DNI = 900 W/m²; GHI = 935 W/m²; DHI = 90 W/m²; ρ = 0.2; model: isotropic (Liu-Jordan).\nFind: the beam component on the plane.",
     "energy_poa_isotropic", {"tilt": 15, "surface_azimuth": 200, "zenith": 20, "azimuth": 185, "dni": 900, "ghi": 935, "dhi": 90, "albedo": 0.2}, "poa_direct"),
    ("email", "Hello,\n\nQuick one: with the simple isotropic diffuse model, what is the plane-of-array global irradiance for a 35° tilt facing south-east (135°), when the sun is at zenith 48° and azimuth 120°, with DNI 720, GHI 582 and DHI 100 W/m² and an albedo of 0.2?\n\nThanks,\nSara",
     "energy_poa_isotropic", {"tilt": 35, "surface_azimuth": 135, "zenith": 48, "azimuth": 120, "dni": 720, "ghi": 582, "dhi": 100, "albedo": 0.2}, "poa_global"),

    # ---- POA Klucher
    ("textbook", "Using the Klucher anisotropic sky model, determine the sky-diffuse irradiance on a collector tilted at 50° facing south (azimuth 180°), for a solar zenith angle of 45° and solar azimuth of 160°, with GHI = 600 W/m², DHI = 176 W/m², DNI = 600 W/m² and albedo 0.2.",
     "energy_poa_klucher", {"tilt": 50, "surface_azimuth": 180, "zenith": 45, "azimuth": 160, "dni": 600, "ghi": 600, "dhi": 176, "albedo": 0.2}, "poa_sky_diffuse"),
    ("phone", "klucher poa global: panel tilt 30 az 180, sun zen 30 az 210, dni 820 ghi 810 dhi 100, alb 0.2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 210, "dni": 820, "ghi": 810, "dhi": 100, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: tilt 20°, surface azimuth 180°; sun zenith 65°, sun azimuth 245°; DNI = 300 W/m²; DHI = 180 W/m²; GHI = 307 W/m²; albedo 0.15; model: Klucher.\nFind: the total POA irradiance.",
     "energy_poa_klucher", {"tilt": 20, "surface_azimuth": 180, "zenith": 65, "azimuth": 245, "dni": 300, "ghi": 307, "dhi": 180, "albedo": 0.15}, "poa_global"),
    ("email", "Dear Paolo,\n\nFor the façade study, could you run Klucher for a vertical wall (90° tilt) facing south? The sun is at zenith 60° and azimuth 190°, with DNI 700, DHI 110 and GHI 460 W/m², and the albedo is 0.25. I need the total irradiance on the wall.\n\nBest,\nGiulia",
     "energy_poa_klucher", {"tilt": 90, "surface_azimuth": 180, "zenith": 60, "azimuth": 190, "dni": 700, "ghi": 460, "dhi": 110, "albedo": 0.25}, "poa_global"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) transposition model, calculate the total plane-of-array irradiance for a 30° tilted, south-facing array on day 172 when the sun is at zenith 25° and azimuth 190°, with DNI = 850 W/m², DHI = 110 W/m², GHI = 880 W/m² and albedo 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 25, "azimuth": 190, "dni": 850, "ghi": 880, "dhi": 110, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "perez sky diffuse, tilt 35 az 180, zen 55 az 215, dni 450 ghi 378 dhi 120, alb .2, day 280",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 55, "azimuth": 215, "dni": 450, "ghi": 378, "dhi": 120, "albedo": 0.2, "n": 280}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 10°; surface azimuth 180°; zenith 70°; sun azimuth 250°; DNI 350 W/m²; GHI 280 W/m²; DHI 160 W/m²; albedo 0.2; day of year 20; transposition: Perez.\nFind: the POA global irradiance.",
     "energy_poa_perez", {"tilt": 10, "surface_azimuth": 180, "zenith": 70, "azimuth": 250, "dni": 350, "ghi": 280, "dhi": 160, "albedo": 0.2, "n": 20}, "poa_global"),
    ("email", "Hi Hana,\n\nFor the fixed-tilt site we use Perez. Day 90, panels at 25° tilt facing 170°, sun at zenith 42° and azimuth 150°, DNI 760, DHI 130 and GHI 695 W/m², albedo 0.22. What is the ground-reflected component on the plane?\n\nThanks,\nJoel",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 170, "zenith": 42, "azimuth": 150, "dni": 760, "ghi": 695, "dhi": 130, "albedo": 0.22, "n": 90}, "poa_ground_diffuse"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl model, find the total irradiance on a plane tilted 35° toward the south (azimuth 180°) on day 60, when the sun is at zenith 50° and azimuth 165°, with DNI = 700 W/m², DHI = 140 W/m², GHI = 590 W/m² and albedo 0.2.",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 165, "dni": 700, "ghi": 590, "dhi": 140, "albedo": 0.2, "n": 60}, "poa_global"),
    ("phone", "reindl poa global, tilt 15 az 180, zen 30 az 175, dni 880 ghi 862 dhi 100, alb 0.2, doy 160",
     "energy_poa_reindl", {"tilt": 15, "surface_azimuth": 180, "zenith": 30, "azimuth": 175, "dni": 880, "ghi": 862, "dhi": 100, "albedo": 0.2, "n": 160}, "poa_global"),
    ("given_find", "Given: β = 45°, γ = 200°; θz = 58°, solar azimuth 220°; DNI = 550 W/m², DHI = 130 W/m², GHI = 421 W/m²; albedo 0.3; n = 330; method: Reindl.\nFind: the sky-diffuse irradiance on the tilted plane.",
     "energy_poa_reindl", {"tilt": 45, "surface_azimuth": 200, "zenith": 58, "azimuth": 220, "dni": 550, "ghi": 421, "dhi": 130, "albedo": 0.3, "n": 330}, "poa_sky_diffuse"),
    ("email", "Hello Karin,\n\nWith Reindl's transposition please: array tilt 28°, azimuth 185°, day 250, sun at 38° zenith and 200° azimuth, DNI 800 W/m², DHI 125 W/m², GHI 755 W/m², albedo 0.2. What is the total POA irradiance?\n\nThanks,\nNoor",
     "energy_poa_reindl", {"tilt": 28, "surface_azimuth": 185, "zenith": 38, "azimuth": 200, "dni": 800, "ghi": 755, "dhi": 125, "albedo": 0.2, "n": 250}, "poa_global"),

    # ---- power angle
    ("textbook", "A generator with an internal line voltage of 24 kV is connected to an infinite bus at 22 kV through a total reactance of 1.5 Ω per phase. It transfers 150 MW (three-phase). Neglecting losses, find the power angle.",
     "energy_power_angle", {"V1": 22e3, "V2": 24e3, "X": 1.5, "P": 150e6}, "delta_deg"),
    ("phone", "Vgen 138kV, Vbus 132kV, X 60ohm, P 200MW -> steady state limit?",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 60, "P": 200e6}, "Pmax"),
    ("given_find", "Given: sending (generator) voltage 400 kV; receiving (infinite-bus) voltage 390 kV; transfer reactance 100 Ω per phase; three-phase power 800 MW.\nFind: the power angle δ.",
     "energy_power_angle", {"V1": 390e3, "V2": 400e3, "X": 100, "P": 800e6}, "delta_deg"),
    ("email", "Hi Ali,\n\nThe 66 kV tie between the hydro plant (66 kV at the plant) and the grid bus (64 kV) has 12 Ω of reactance. When we push 180 MW across, how much reactive power arrives at the grid end?\n\nThanks,\nJen",
     "energy_power_angle", {"V1": 64e3, "V2": 66e3, "X": 12, "P": 180e6}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s, 0 kW; 5 m/s, 200 kW; 8 m/s, 900 kW; 11 m/s, 1800 kW; 13 m/s, 2000 kW; 25 m/s, 2000 kW. Estimate its output at a hub-height wind speed of 9 m/s where the air density is 1.10 kg/m³.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 11, 13, 25], "powers": [0, 200, 900, 1800, 2000, 2000], "v": 9, "rho": 1.10}, "P"),
    ("phone", "density corr power curve: v 4/6/9/12/20 m/s, P 0/300/1100/2300/2300 kW, rho 1.05, wind 7.5 m/s. kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 9, 12, 20], "powers": [0, 300, 1100, 2300, 2300], "v": 7.5, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: power curve at the 1.225 kg/m³ reference: speeds 3, 6, 9, 12, 15, 25 m/s with outputs 0, 350, 1300, 2800, 3000, 3000 kW; site air density 1.16 kg/m³; hub wind speed 10.5 m/s.\nFind: the density-corrected output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 15, 25], "powers": [0, 350, 1300, 2800, 3000, 3000], "v": 10.5, "rho": 1.16}, "P_kW"),
    ("email", "Hi Ola,\n\nAt our high-altitude site the hub air density is only 0.98 kg/m³. The warranted curve at standard density is 0 kW at 3 m/s, 150 kW at 5, 700 kW at 8, 1500 kW at 11, 1650 kW at 14 and 1650 kW at 25 m/s. What output should we expect at 8 m/s once the density is accounted for?\n\nBest,\nSam",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 150, 700, 1500, 1650, 1650], "v": 8, "rho": 0.98}, "P"),

    # ---- power curve output
    ("textbook", "A wind turbine has the following power curve: 0 kW at 4 m/s, 250 kW at 6 m/s, 800 kW at 9 m/s, 1500 kW at 12 m/s and 1500 kW at 25 m/s. Using linear interpolation, what is the output at 10.2 m/s?",
     "energy_power_curve_output", {"speeds": [4, 6, 9, 12, 25], "powers": [0, 250, 800, 1500, 1500], "v": 10.2}, "P"),
    ("phone", "pwr curve 3,5,8,12,25 m/s -> 0,150,800,2000,2000 kW; output in kW @ 6.3 m/s",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 6.3}, "P_kW"),
    ("given_find", "Given: power-curve points (m/s, kW): (3, 0), (7, 500), (10, 1400), (13, 2300), (25, 2300); hub-height wind 11.5 m/s.\nFind: the turbine output in kW.",
     "energy_power_curve_output", {"speeds": [3, 7, 10, 13, 25], "powers": [0, 500, 1400, 2300, 2300], "v": 11.5}, "P_kW"),
    ("email", "Hello,\n\nThe SCADA logged 7.8 m/s at hub height. The turbine's curve is 0 kW at 3.5 m/s, 180 kW at 5.5, 650 kW at 8, 1200 kW at 10.5, 1350 kW at 13 and 1350 kW at 25 m/s. What power should it have been producing?\n\nRegards,\nDiego",
     "energy_power_curve_output", {"speeds": [3.5, 5.5, 8, 10.5, 13, 25], "powers": [0, 180, 650, 1200, 1350, 1350], "v": 7.8}, "P"),

    # ---- PV array output
    ("textbook", "A 12 kW (STC) PV array uses modules with a NOCT of 46 °C and a power temperature coefficient of -0.38 %/°C. Estimate the DC output when the plane-of-array irradiance is 900 W/m² and the ambient temperature is 30 °C.",
     "energy_pv_array_output", {"poa": 900, "T_air": C(30), "noct": C(46), "pdc0": 12e3, "gamma": -0.0038}, "pdc"),
    ("phone", "array 250kWp, NOCT 45C, gamma -0.35%/K, poa 1000, amb 35C -> temp derate factor?",
     "energy_pv_array_output", {"poa": 1000, "T_air": C(35), "noct": C(45), "pdc0": 250e3, "gamma": -0.0035}, "derate"),
    ("given_find", "Given: P_dc0 = 5 kW; NOCT = 44 °C; γ = -0.004 /°C; G_POA = 650 W/m²; T_amb = 10 °C.\nFind: the cell temperature in °C.",
     "energy_pv_array_output", {"poa": 650, "T_air": C(10), "noct": C(44), "pdc0": 5e3, "gamma": -0.004}, "T_cell_C"),
    ("email", "Hi Ben,\n\nThe carport array is 60 kWp, with modules rated at a NOCT of 47 °C and a -0.4 %/K temperature coefficient. With 780 W/m² on the modules and 25 °C ambient, what DC power should the inverter see?\n\nThanks,\nLisa",
     "energy_pv_array_output", {"poa": 780, "T_air": C(25), "noct": C(47), "pdc0": 60e3, "gamma": -0.004}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A PV module is described by the De Soto single-diode model with reference parameters IL,ref = 9.4 A, I0,ref = 1.5 × 10⁻¹⁰ A, Rs = 0.32 Ω, Rsh,ref = 420 Ω, a_ref = 1.85 V and αsc = 0.0042 A/K. Determine its maximum power at an effective irradiance of 800 W/m² and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": C(45), "alpha_sc": 0.0042, "a_ref": 1.85, "IL_ref": 9.4, "I0_ref": 1.5e-10, "Rsh_ref": 420, "Rs": 0.32}, "Pmp"),
    ("phone", "module Voc at 600W/m2 & 55C cell? desoto ref: IL 8.8A I0 8e-11A Rs .28ohm Rsh 380ohm a_ref 1.75V alpha_sc .0038A/K",
     "energy_pv_module_at_conditions", {"G": 600, "T_cell": C(55), "alpha_sc": 0.0038, "a_ref": 1.75, "IL_ref": 8.8, "I0_ref": 8e-11, "Rsh_ref": 380, "Rs": 0.28}, "Voc"),
    ("given_find", "Given: G = 1000 W/m²; T_cell = 65 °C; α_sc = 0.005 A/K; a_ref = 2.1 V; I_L,ref = 10.5 A; I_0,ref = 4e-10 A; R_sh,ref = 500 Ω; R_s = 0.35 Ω (De Soto reference parameters).\nFind: the maximum power at these conditions.",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": C(65), "alpha_sc": 0.005, "a_ref": 2.1, "IL_ref": 10.5, "I0_ref": 4e-10, "Rsh_ref": 500, "Rs": 0.35}, "Pmp"),
    ("email", "Hello Ken,\n\nWe need the module's maximum-power-point current at 300 W/m² and a 30 °C cell temperature for the low-light test. De Soto reference values: IL 9.1 A, I0 2e-10 A, Rs 0.3 Ω, Rsh 600 Ω, a_ref 1.8 V, alpha_sc 0.004 A/K, with the default silicon band gap.\n\nThanks,\nAda",
     "energy_pv_module_at_conditions", {"G": 300, "T_cell": C(30), "alpha_sc": 0.004, "a_ref": 1.8, "IL_ref": 9.1, "I0_ref": 2e-10, "Rsh_ref": 600, "Rs": 0.3}, "Imp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, calculate the DC power of a 7.5 kW array at an effective irradiance of 850 W/m² and a cell temperature of 52 °C, given a power temperature coefficient of -0.37 %/°C.",
     "energy_pvwatts_dc", {"G_eff": 850, "T_cell": C(52), "pdc0": 7.5e3, "gamma": -0.0037}, "pdc"),
    ("phone", "pvwatts dc, 100kW array, Geff 920, Tcell 58C, gamma -0.0035/K, kW?",
     "energy_pvwatts_dc", {"G_eff": 920, "T_cell": C(58), "pdc0": 100e3, "gamma": -0.0035}, "pdc_kW"),
    ("given_find", "Given: pdc0 = 3.2 kW; G_eff = 450 W/m²; T_cell = 28 °C; γ_pdc = -0.45 %/K.\nFind: the DC power in kW (PVWatts).",
     "energy_pvwatts_dc", {"G_eff": 450, "T_cell": C(28), "pdc0": 3.2e3, "gamma": -0.0045}, "pdc_kW"),
    ("email", "Hi Raj,\n\nPVWatts question: the 20 kW array sees 1000 W/m² effective irradiance with the cells at 60 °C. With γ = -0.4 %/°C, what DC power comes out?\n\nCheers,\nTess",
     "energy_pvwatts_dc", {"G_eff": 1000, "T_cell": C(60), "pdc0": 20e3, "gamma": -0.004}, "pdc"),

    # ---- PVWatts inverter
    ("textbook", "An inverter with a DC input rating of 10 kW is modelled with the PVWatts inverter model, using a nominal efficiency of 96 % and a reference efficiency of 96.37 %. Determine its AC output when the DC input is 6.5 kW.",
     "energy_pvwatts_inverter", {"pdc": 6.5e3, "pdc0": 10e3, "eta_nom": 0.96, "eta_ref": 0.9637}, "pac"),
    ("phone", "pvwatts inverter eff? pdc 1.2kW into 5kW (dc rating) inverter, eta_nom 0.97",
     "energy_pvwatts_inverter", {"pdc": 1.2e3, "pdc0": 5e3, "eta_nom": 0.97}, "efficiency"),
    ("given_find", "Given: inverter DC rating 50 kW; DC input 52 kW; η_nom = 0.965; η_ref = 0.9637.\nFind: the AC output power (PVWatts inverter model).",
     "energy_pvwatts_inverter", {"pdc": 52e3, "pdc0": 50e3, "eta_nom": 0.965, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Nora,\n\nThe string inverter is rated 8 kW on the DC side, and we keep the default PVWatts efficiencies. At 3.4 kW of DC input, what AC output power does the model predict?\n\nThanks,\nAiden",
     "energy_pvwatts_inverter", {"pdc": 3.4e3, "pdc0": 8e3}, "pac"),

    # ---- PVWatts losses
    ("textbook", "A PV system design assumes the following losses: soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %. Treating the losses as independent and multiplicative, calculate the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses: soiling 5%, no shading, rest default. total loss %?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.0}, "total_loss_pct"),
    ("given_find", "Given: soiling 3 %; shading 1 %; snow 2 %; mismatch 2 %; wiring 1.5 %; connections 0.5 %; LID 1.5 %; nameplate 1 %; age 4 %; availability 2 %.\nFind: the performance factor, i.e. the product of (1 - loss) over all ten losses.",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.01, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.02}, "performance_factor"),
    ("email", "Hi Erik,\n\nFor the PVWatts run I'm using the default system losses except soiling, which I've set to 4 %, and availability, which I've set to 1 %. What combined loss does that give, as a fraction rather than a percentage?\n\nBest,\nChloe",
     "energy_pvwatts_losses", {"soiling": 0.04, "availability": 0.01}, "total_loss"),

    # ---- short line
    ("textbook", "A three-phase, 33 kV short transmission line has a resistance of 5 Ω and a reactance of 12 Ω per phase. It delivers 10 MW at 33 kV and 0.8 power factor lagging. Calculate the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 10e6, "pf": 0.8, "R": 5, "X": 12, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 11kV, 2MW pf .9 lag, R 1.5 X 2.5 ohm/ph. regulation %?",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.9, "R": 1.5, "X": 2.5, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: short-line model; receiving-end voltage 66 kV (line); load 15 MW at 0.95 power factor leading; R = 4 Ω, X = 16 Ω per phase.\nFind: the sending-end line voltage.",
     "energy_short_line", {"Vr": 66e3, "P": 15e6, "pf": 0.95, "R": 4, "X": 16, "pf_type": "leading"}, "Vs"),
    ("email", "Hi Yara,\n\nThe 22 kV overhead feeder to the quarry is short enough to ignore its capacitance: 3.2 ohm resistance and 6.0 ohm reactance per phase. The quarry takes 5 MW at 0.85 pf lagging with 22 kV at its end. What are the line losses?\n\nThanks,\nNico",
     "energy_short_line", {"Vr": 22e3, "P": 5e6, "pf": 0.85, "R": 3.2, "X": 6.0, "pf_type": "lagging"}, "losses"),

    # ---- single-diode current
    ("textbook", "A PV module is described by the single-diode model with IL = 8.9 A, I0 = 1 × 10⁻⁹ A, Rs = 0.4 Ω, Rsh = 350 Ω and nNsVth = 1.6 V. Find the module current at a terminal voltage of 28 V.",
     "energy_single_diode_current", {"V": 28, "IL": 8.9, "I0": 1e-9, "Rs": 0.4, "Rsh": 350, "nNsVth": 1.6}, "I"),
    ("phone", "single diode: V 32V, IL 10A, I0 5e-10A, Rs .25, Rsh 500, nNsVth 2.0V. power out?",
     "energy_single_diode_current", {"V": 32, "IL": 10, "I0": 5e-10, "Rs": 0.25, "Rsh": 500, "nNsVth": 2.0}, "P"),
    ("given_find", "Given: IL = 6 A; I0 = 2e-11 A; Rs = 0.5 Ω; Rsh = 250 Ω; n·Ns·Vth = 1.4 V; V = 20 V.\nFind: the terminal current I from the single-diode equation.",
     "energy_single_diode_current", {"V": 20, "IL": 6, "I0": 2e-11, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.4}, "I"),
    ("email", "Hi Mo,\n\nWith the single-diode parameters we fitted (photocurrent 9.5 A, saturation current 3e-10 A, series resistance 0.3 Ω, shunt resistance 300 Ω, modified ideality factor 1.9 V), what current flows when the module sits at 35 V?\n\nCheers,\nLin",
     "energy_single_diode_current", {"V": 35, "IL": 9.5, "I0": 3e-10, "Rs": 0.3, "Rsh": 300, "nNsVth": 1.9}, "I"),

    # ---- single-diode MPP
    ("textbook", "For a PV module with single-diode parameters IL = 9.0 A, I0 = 2 × 10⁻¹⁰ A, Rs = 0.35 Ω, Rsh = 400 Ω and nNsVth = 1.8 V, determine the power at the maximum power point.",
     "energy_single_diode_mpp", {"IL": 9.0, "I0": 2e-10, "Rs": 0.35, "Rsh": 400, "nNsVth": 1.8}, "Pmp"),
    ("phone", "single diode mpp, Vmp? IL 7.5A I0 1e-10A Rs 0.4 Rsh 200 nNsVth 1.5V",
     "energy_single_diode_mpp", {"IL": 7.5, "I0": 1e-10, "Rs": 0.4, "Rsh": 200, "nNsVth": 1.5}, "Vmp"),
    ("given_find", "Given: single-diode model with IL = 11 A; I0 = 6e-10 A; Rs = 0.2 Ω; Rsh = 700 Ω; nNsVth = 2.2 V.\nFind: the open-circuit voltage.",
     "energy_single_diode_mpp", {"IL": 11, "I0": 6e-10, "Rs": 0.2, "Rsh": 700, "nNsVth": 2.2}, "Voc"),
    ("email", "Hello Greta,\n\nCould you compute the maximum power for our single-diode fit? IL 8.2 A, I0 4e-11 A, Rs 0.45 Ω, Rsh 260 Ω, nNsVth 1.65 V.\n\nThanks,\nOlaf",
     "energy_single_diode_mpp", {"IL": 8.2, "I0": 4e-11, "Rs": 0.45, "Rsh": 260, "nNsVth": 1.65}, "Pmp"),

    # ---- single-diode voltage
    ("textbook", "A PV module modelled by the single-diode equation with IL = 9.0 A, I0 = 1 × 10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V delivers a current of 8.5 A. Determine its terminal voltage.",
     "energy_single_diode_voltage", {"I": 8.5, "IL": 9.0, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),
    ("phone", "single diode V at I=5A? IL 6A I0 3e-10 Rs .35 Rsh 300 nNsVth 1.7V",
     "energy_single_diode_voltage", {"I": 5, "IL": 6, "I0": 3e-10, "Rs": 0.35, "Rsh": 300, "nNsVth": 1.7}, "V"),
    ("given_find", "Given: I = 7 A; IL = 8 A; I0 = 1e-9 A; Rs = 0.5 Ω; Rsh = 150 Ω; nNsVth = 1.5 V (single-diode model).\nFind: the output power at that current.",
     "energy_single_diode_voltage", {"I": 7, "IL": 8, "I0": 1e-9, "Rs": 0.5, "Rsh": 150, "nNsVth": 1.5}, "P"),
    ("email", "Hi Piet,\n\nAt a 9 A load current, what terminal voltage does our single-diode fit give? IL 10.2 A, I0 2.5e-10 A, Rs 0.28 ohm, Rsh 480 ohm, modified ideality factor 2.05 V.\n\nRegards,\nKay",
     "energy_single_diode_voltage", {"I": 9, "IL": 10.2, "I0": 2.5e-10, "Rs": 0.28, "Rsh": 480, "nNsVth": 2.05}, "V"),

    # ---- single line-to-ground fault
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus where X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.25 pu. The prefault voltage is 1.0 pu and the fault is solid. Find the fault current in per unit.",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.25}, "Ia"),
    ("phone", "SLG fault X1 .2 X2 .2 X0 .08, Zf j0.1, Ia pu?",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.08, "Xf": 0.1}, "Ia"),
    ("given_find", "Given: phase-a-to-ground fault; X1 = 0.1 pu; X2 = 0.12 pu; X0 = 0.3 pu; fault resistance 0.05 pu; Vf = 1.0 pu.\nFind: the voltage magnitude of phase b during the fault.",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.12, "X0": 0.3, "Rf": 0.05, "Vf": 1.0}, "Vb"),
    ("email", "Hi Rafa,\n\nFor the earth-fault study at the 11 kV bus, the sequence reactances are 0.35 pu (positive and negative) and 0.12 pu (zero). Assume a bolted single-phase-to-ground fault with 1.02 pu prefault voltage. What is the positive-sequence current?\n\nCheers,\nLou",
     "energy_slg_fault", {"X1": 0.35, "X2": 0.35, "X0": 0.12, "Vf": 1.02}, "I1"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on 21 September (day 264 of the year).",
     "energy_solar_declination", {"n": 264, "method": "cooper"}, "declination_deg"),
    ("phone", "declination day 355 spencer, in rad",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 45 (14 February); formula: Spencer.\nFind: the solar declination in degrees.",
     "energy_solar_declination", {"n": 45, "method": "spencer"}, "declination_deg"),
    ("email", "Hi,\n\nWhat is the sun's declination on day 120 using the Cooper formula? It's for a shading sketch.\n\nThanks,\nBen",
     "energy_solar_declination", {"n": 120, "method": "cooper"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Determine the solar elevation angle at Madrid (latitude 40.4° N, longitude 3.7° W) at 11:30 local standard time (UTC+1) on day 100 of the year.",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 100, "clock": 11.5, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth? lat 52.5N lon 13.4E, doy 172, 15:45 CET (UTC+1, no DST)",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 172, "clock": 15.75, "utc_offset": 1}, "azimuth_deg"),
    ("given_find", "Given: latitude 33.9° S; longitude 18.4° E; day 355; clock time 10:00 local standard time; time zone UTC+2.\nFind: the solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 355, "clock": 10.0, "utc_offset": 2}, "zenith_deg"),
    ("email", "Hi Aroha,\n\nFor the shading survey in Denver (39.74° N, 104.99° W, Mountain Standard Time, UTC-7), what is the sun's elevation at 8:15 am standard time on day 300?\n\nThanks,\nCole",
     "energy_solar_position", {"latitude": 39.74, "longitude": -104.99, "n": 300, "clock": 8.25, "utc_offset": -7}, "elevation_deg"),

    # ---- hour angle / solar time
    ("textbook", "Calculate the hour angle at 10:00 local standard time on day 40 for a location at longitude 77.2° E in a time zone of UTC+5:30.",
     "energy_solar_time_hour_angle", {"n": 40, "clock": 10.0, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("phone", "apparent solar time at 14:20 local std, lon 122.4W, UTC-8, doy 250?",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 14 + 20 / 60.0, "longitude": -122.4, "utc_offset": -8}, "solar_time_h"),
    ("given_find", "Given: n = 300; clock time 09:45 (standard time); longitude 2.35° E; UTC offset +1 h.\nFind: the hour angle ω in degrees.",
     "energy_solar_time_hour_angle", {"n": 300, "clock": 9.75, "longitude": 2.35, "utc_offset": 1}, "hour_angle_deg"),
    ("email", "Hi Paul,\n\nFor our site at 151.2° E (AEST, UTC+10) I need the apparent solar time corresponding to 16:30 standard time on day 15.\n\nCheers,\nMei",
     "energy_solar_time_hour_angle", {"n": 15, "clock": 16.5, "longitude": 151.2, "utc_offset": 10}, "solar_time_h"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack consists of 90 cells in series, each at 0.72 V, carrying a current of 160 A. Calculate the electrical power output of the stack.",
     "energy_stack_electrical_power", {"I": 160, "N": 90, "V_cell": 0.72}, "P"),
    ("phone", "stack 300 cells x 0.65V at 250A, stack voltage?",
     "energy_stack_electrical_power", {"I": 250, "N": 300, "V_cell": 0.65}, "V_stack"),
    ("given_find", "Given: electrolyser stack; N = 60 cells; V_cell = 1.95 V; I = 900 A.\nFind: the electrical power drawn by the stack.",
     "energy_stack_electrical_power", {"I": 900, "N": 60, "V_cell": 1.95}, "P"),
    ("email", "Hi Ana,\n\nThe PEM stack on test has 48 cells averaging 0.8 V each at 75 A. What is its electrical output power?\n\nBest,\nRolf",
     "energy_stack_electrical_power", {"I": 75, "N": 48, "V_cell": 0.8}, "P"),

    # ---- sun angles
    ("textbook", "At a latitude of 35° N, the solar declination is -10° and the hour angle is -45° (morning). Calculate the solar altitude (elevation) angle.",
     "energy_sun_angles", {"latitude": 35, "declination": -10, "hour_angle": -45}, "elevation_deg"),
    ("phone", "sun zenith angle: lat 48N, decl 18.5, hour angle +30",
     "energy_sun_angles", {"latitude": 48, "declination": 18.5, "hour_angle": 30}, "zenith_deg"),
    ("given_find", "Given: φ = 25° S; δ = -23.44°; ω = 60°.\nFind: the solar azimuth, measured clockwise from north.",
     "energy_sun_angles", {"latitude": -25, "declination": -23.44, "hour_angle": 60}, "azimuth_deg"),
    ("email", "Hello,\n\nFor latitude 60° N with a declination of +20° and an hour angle of -75°, what is the sun's elevation above the horizon?\n\nThanks,\nLena",
     "energy_sun_angles", {"latitude": 60, "declination": 20, "hour_angle": -75}, "elevation_deg"),

    # ---- sunrise and sunset
    ("textbook", "Calculate the length of the day at latitude 51.5° N, longitude 0.1° W (time zone UTC+0) on day 355 of the year.",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": -0.1, "n": 355, "utc_offset": 0}, "day_length_h"),
    ("phone", "sunrise time lat 40.7N lon 74W, EST UTC-5, doy 80",
     "energy_sunrise_sunset", {"latitude": 40.7, "longitude": -74, "n": 80, "utc_offset": -5}, "sunrise_h"),
    ("given_find", "Given: latitude 59.3° N; longitude 18.1° E; day 172; UTC+1 (standard time).\nFind: the length of the day in hours.",
     "energy_sunrise_sunset", {"latitude": 59.3, "longitude": 18.1, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("email", "Hi Dan,\n\nWe're planning the site visit at 35.7° N, 139.7° E (JST, UTC+9) on day 200. At what clock time is solar noon there?\n\nThanks,\nYuki",
     "energy_sunrise_sunset", {"latitude": 35.7, "longitude": 139.7, "n": 200, "utc_offset": 9}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "A generator of reactance 0.2 pu feeds bus 1, which is connected to bus 2 through a line of 0.3 pu reactance; a second source of 0.25 pu reactance is connected at bus 2. A bolted three-phase fault occurs at bus 2 with a prefault voltage of 1.0 pu. Using the bus impedance matrix, find the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.3, 0-2 0.25", "fault_bus": 2}, "If"),
    ("phone", "3ph fault at bus 1, network 0-1 j0.15, 1-2 j0.1, 0-2 j0.2 pu; 100MVA 11kV base. fault current in A?",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 1-2 0.1, 0-2 0.2", "fault_bus": 1, "S_base": 100e6, "V_base": 11e3}, "If_A"),
    ("given_find", "Given: branches (pu reactance): 0-1 0.1, 0-3 0.2, 1-2 0.15, 2-3 0.25, 1-3 0.3 (node 0 = reference/sources); prefault voltage 1.05 pu; bolted three-phase fault at bus 3.\nFind: the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-3 0.2, 1-2 0.15, 2-3 0.25, 1-3 0.3", "fault_bus": 3, "Vf": 1.05}, "If"),
    ("email", "Hi Sven,\n\nDuring a three-phase fault at bus 3 through a fault reactance of 0.05 pu, what does the voltage at bus 1 drop to? Network: generator at bus 1 with 0.2 pu to neutral, lines 1-2 of 0.1 pu and 2-3 of 0.1 pu, and a grid infeed at bus 3 of 0.4 pu. Prefault voltage 1.0 pu everywhere.\n\nThanks,\nMaria",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.1, 2-3 0.1, 0-3 0.4", "fault_bus": 3, "Xf": 0.05, "Vf": 1.0}, "V", 0),

    # ---- synchronous generator
    ("textbook", "An 11 kV, star-connected, cylindrical-rotor synchronous generator has a synchronous reactance of 6 Ω per phase and negligible armature resistance. It delivers 300 A at 0.8 power factor lagging at rated terminal voltage. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 300, "pf": 0.8, "Xs": 6, "Ra": 0, "pf_type": "lagging"}, "E_line"),
    ("phone", "sync gen 6.6kV Y, Xs 4 ohm Ra 0.2, 500A pf .9 lead -> load angle?",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 500, "pf": 0.9, "Xs": 4, "Ra": 0.2, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: V_L = 13.8 kV (star); I_a = 1000 A; pf = 0.85 lagging; Xs = 2.5 Ω/phase; Ra = 0.1 Ω/phase; round-rotor machine.\nFind: the excitation EMF (line-to-line).",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 1000, "pf": 0.85, "Xs": 2.5, "Ra": 0.1, "pf_type": "lagging"}, "E_line"),
    ("email", "Hi Tomas,\n\nThe 400 V standby alternator (star-connected, Xs 0.5 Ω and Ra 0.02 Ω per phase) is supplying 250 A at unity power factor. What is the internal EMF per phase?\n\nCheers,\nBeth",
     "energy_synchronous_generator", {"VL": 400, "IL": 250, "pf": 1.0, "Xs": 0.5, "Ra": 0.02}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "A 6-pole, 50 Hz induction motor runs at 960 rpm. Determine its slip.",
     "energy_synchronous_speed", {"f": 50, "poles": 6, "n_r": 960 * RPM}, "slip"),
    ("phone", "sync rpm for 8 pole 60Hz machine?",
     "energy_synchronous_speed", {"f": 60, "poles": 8}, "n_sync_rpm"),
    ("given_find", "Given: f = 50 Hz; 2 poles.\nFind: the synchronous speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 2}, "n_sync_rpm"),
    ("email", "Hi,\n\nOur 4-pole motor on the 60 Hz supply is turning at 1746 rpm. What is the frequency of the rotor currents?\n\nThanks,\nMarc",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1746 * RPM}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced delta-connected load draws a line current of 30 A from a 415 V three-phase supply at a power factor of 0.85 lagging. Calculate the total real power consumed.",
     "energy_three_phase_power", {"VL": 415, "IL": 30, "pf": 0.85, "connection": "delta", "pf_type": "lagging"}, "P"),
    ("phone", "3ph 690V 120A pf .9 lag, star load. kvar?",
     "energy_three_phase_power", {"VL": 690, "IL": 120, "pf": 0.9, "connection": "star", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: V_L = 11 kV; I_L = 200 A; pf = 0.92 leading; star-connected balanced load.\nFind: the total real power.",
     "energy_three_phase_power", {"VL": 11e3, "IL": 200, "pf": 0.92, "connection": "star", "pf_type": "leading"}, "P"),
    ("email", "Hi Mira,\n\nThe motor control centre feeds a delta-connected heater bank: 400 V line voltage, 45 A line current, unity power factor. What current flows in each phase of the delta?\n\nThanks,\nOtto",
     "energy_three_phase_power", {"VL": 400, "IL": 45, "pf": 1.0, "connection": "delta"}, "I_phase"),

    # ---- transformer loading
    ("textbook", "A 630 kVA, 20/0.4 kV distribution transformer has a short-circuit voltage uk = 6 % with resistive part uR = 1.2 %, a no-load loss of 1.3 kW and a no-load current of 0.3 %. With rated voltage applied on the HV side, it supplies a load of 450 kW and 200 kvar. Find the LV terminal voltage.",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.012, "P0": 1300, "i0": 0.003, "P": 450e3, "Q": 200e3}, "V_lv_actual"),
    ("phone", "trafo 1MVA 11/0.415kV vk 5% vkr 1% P0 1.7kW i0 0.5%, load 800kW 300kvar. LV volts under load?",
     "energy_transformer_loading", {"sn": 1e6, "V_hv": 11e3, "V_lv": 415, "vk": 0.05, "vkr": 0.01, "P0": 1700, "i0": 0.005, "P": 800e3, "Q": 300e3}, "V_lv_actual"),
    ("given_find", "Given: S_n = 250 kVA; 10 kV / 0.4 kV; v_k = 4 %; v_kr = 1.5 %; P_0 = 0.6 kW; i_0 = 1 %; load on the LV side P = 200 kW, Q = 100 kvar.\nFind: the transformer loading in percent.",
     "energy_transformer_loading", {"sn": 250e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.015, "P0": 600, "i0": 0.01, "P": 200e3, "Q": 100e3}, "loading_pct"),
    ("email", "Hello Frank,\n\nThe 1600 kVA, 22 kV/690 V unit (impedance voltage 6 %, resistive part 0.8 %, iron loss 2.2 kW, magnetizing current 0.4 %) will carry 1.3 MW and 0.5 Mvar. What efficiency will it run at?\n\nBest,\nKlara",
     "energy_transformer_loading", {"sn": 1.6e6, "V_hv": 22e3, "V_lv": 690, "vk": 0.06, "vkr": 0.008, "P0": 2200, "i0": 0.004, "P": 1.3e6, "Q": 0.5e6}, "efficiency_pct"),

    # ---- transformer maximum efficiency
    ("textbook", "A 200 kVA single-phase transformer has a core loss of 1.2 kW and a full-load copper loss of 3 kW. The load power factor is 0.8. At what fraction of full load does maximum efficiency occur?",
     "energy_transformer_max_efficiency", {"S": 200e3, "P_core": 1200, "P_cu_fl": 3000, "pf": 0.8}, "load_fraction"),
    ("phone", "max eff of 500kVA trafo, Pfe 1.5kW, Pcu FL 6kW, pf 0.9",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1500, "P_cu_fl": 6000, "pf": 0.9}, "efficiency_max_pct"),
    ("given_find", "Given: S = 1 MVA; P_core = 2.5 kW; P_cu,fl = 10 kW; pf = 1.\nFind: the fraction of full load at which efficiency is highest.",
     "energy_transformer_max_efficiency", {"S": 1e6, "P_core": 2500, "P_cu_fl": 10000, "pf": 1.0}, "load_fraction"),
    ("email", "Hi Jamal,\n\nThe 100 kVA pole-mount unit has 400 W of iron loss and 1.6 kW of copper loss at full load. At what kVA loading does it reach maximum efficiency? Assume a 0.85 power factor.\n\nThanks,\nRita",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 400, "P_cu_fl": 1600, "pf": 0.85}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V single-phase transformer has equivalent series parameters referred to the primary of Req = 1.5 Ω and Xeq = 4.5 Ω, a core-loss resistance Rc = 60 kΩ and a magnetizing reactance Xm = 10 kΩ. Determine the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.5, "Xeq": 4.5, "Rc": 60e3, "Xm": 10e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "trafo 25kVA 11000/415V, Req 40 Xeq 120 ohm (HV side), Rc 300k Xm 80k, 75% load pf 0.9 lag -> efficiency?",
     "energy_transformer_performance", {"S": 25e3, "V1": 11e3, "V2": 415, "Req": 40, "Xeq": 120, "Rc": 300e3, "Xm": 80e3, "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: 100 kVA, 6600/400 V transformer; R_eq = 3.2 Ω, X_eq = 10.5 Ω (referred to HV); R_c = 150 kΩ; X_m = 40 kΩ; load 120 % of rating at 0.95 pf leading.\nFind: the primary voltage required to hold rated secondary voltage.",
     "energy_transformer_performance", {"S": 100e3, "V1": 6600, "V2": 400, "Req": 3.2, "Xeq": 10.5, "Rc": 150e3, "Xm": 40e3, "load": 1.2, "pf": 0.95, "pf_type": "leading"}, "V1_required"),
    ("email", "Hi Sophie,\n\nFor the 10 kVA, 1000/100 V transformer (Req 0.8 Ω and Xeq 2.4 Ω referred to the HV side, Rc 40 kΩ, Xm 12 kΩ) running at half load and 0.7 pf lagging, what is the voltage regulation?\n\nThanks,\nMax",
     "energy_transformer_performance", {"S": 10e3, "V1": 1000, "V2": 100, "Req": 0.8, "Xeq": 2.4, "Rc": 40e3, "Xm": 12e3, "load": 0.5, "pf": 0.7, "pf_type": "lagging"}, "regulation_pct"),

    # ---- transformer tests
    ("textbook", "Open- and short-circuit tests on a single-phase transformer gave the following results: open-circuit test 230 V, 0.45 A, 70 W; short-circuit test 13.2 V, 6 A, 20.1 W. Determine the equivalent leakage reactance referred to the side on which the short-circuit test was made.",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.45, "Poc": 70, "Vsc": 13.2, "Isc": 6, "Psc": 20.1}, "Xeq"),
    ("phone", "OC test 400V 1.2A 150W, SC test 20V 25A 300W. magnetizing reactance Xm?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 1.2, "Poc": 150, "Vsc": 20, "Isc": 25, "Psc": 300}, "Xm"),
    ("given_find", "Given: open-circuit test: V = 2400 V, I = 1.6 A, P = 1.2 kW; short-circuit test: V = 95 V, I = 20.8 A, P = 800 W.\nFind: the equivalent leakage reactance Xeq.",
     "energy_transformer_tests", {"Voc": 2400, "Ioc": 1.6, "Poc": 1200, "Vsc": 95, "Isc": 20.8, "Psc": 800}, "Xeq"),
    ("email", "Hi Georg,\n\nResults from the test bay: the no-load test at 415 V drew 2.1 A and 260 W, and the short-circuit test at 18 V and 40 A took 420 W. Could you give me the core-loss resistance?\n\nCheers,\nHanna",
     "energy_transformer_tests", {"Voc": 415, "Ioc": 2.1, "Poc": 260, "Vsc": 18, "Isc": 40, "Psc": 420}, "Rc"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a constant-power load of 8 MW and 3 Mvar through a line with R = 2 Ω and X = 5 Ω per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 2, "X": 5, "P": 8e6, "Q": 3e6}, "Vr"),
    ("phone", "2 bus load flow: Vs 11kV, line R 0.8 X 1.6 ohm, load 3MW 1.2Mvar. % volt drop?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.8, "X": 1.6, "P": 3e6, "Q": 1.2e6}, "voltage_drop_pct"),
    ("given_find", "Given: sending-end voltage 132 kV (slack); R = 6 Ω, X = 30 Ω per phase; constant-power load P = 80 MW, Q = -10 Mvar (capacitive).\nFind: the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 6, "X": 30, "P": 80e6, "Q": -10e6}, "Vr"),
    ("email", "Hi Paula,\n\nThe 66 kV radial line (4 Ω resistance and 12 Ω reactance per phase) supplies a constant 25 MW, 8 Mvar load, with 66 kV held at the source end. How much real power is lost in the line?\n\nRegards,\nIvan",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 4, "X": 12, "P": 25e6, "Q": 8e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A turbine with the power curve 0 kW at 3 m/s, 300 kW at 6 m/s, 1200 kW at 9 m/s, 2000 kW at 12 m/s and 2000 kW at 25 m/s is installed at a site whose wind speeds follow a Weibull distribution with k = 2.1 and c = 7.5 m/s. Estimate the annual energy production over 8760 h, assuming 100 % availability.",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1200, 2000, 2000], "k": 2.1, "c": 7.5, "hours": 8760}, "AEP_MWh"),
    ("phone", "AEP? weibull k 1.8 c 8.2 m/s, curve 4/7/10/13/25 m/s = 0/400/1500/2500/2500 kW",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 400, 1500, 2500, 2500], "k": 1.8, "c": 8.2}, "AEP_MWh"),
    ("given_find", "Given: Weibull shape k = 2.3, scale c = 6.8 m/s; power curve (m/s: kW) 3: 0, 5: 100, 8: 600, 11: 1400, 14: 1500, 25: 1500.\nFind: the annual energy production over 8760 hours.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 100, 600, 1400, 1500, 1500], "k": 2.3, "c": 6.8}, "AEP_MWh"),
    ("email", "Hi Nico,\n\nFor the monthly estimate (720 hours) at the ridge site, the wind fits a Weibull with k = 2.0 and c = 9 m/s. The turbine curve is 0 kW at 3 m/s, 500 kW at 6, 1800 kW at 10, 3000 kW at 13 and 3000 kW at 25 m/s. What is the mean power output in kW?\n\nThanks,\nErin",
     "energy_weibull_aep", {"speeds": [3, 6, 10, 13, 25], "powers": [0, 500, 1800, 3000, 3000], "k": 2.0, "c": 9, "hours": 720}, "mean_power_kW"),

    # ---- Weibull wind statistics
    ("textbook", "The wind at a site follows a Weibull distribution with shape factor k = 2 and scale factor c = 7 m/s. Taking the air density as 1.225 kg/m³, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 7, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 2.4 c 9 m/s rho 1.2, mean wind speed?",
     "energy_weibull_wind", {"k": 2.4, "c": 9, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: Weibull k = 1.7; c = 6.5 m/s; ρ = 1.18 kg/m³.\nFind: the wind speed that carries the most energy.",
     "energy_weibull_wind", {"k": 1.7, "c": 6.5, "rho": 1.18}, "v_max_energy"),
    ("email", "Hello Theo,\n\nFrom the mast data we fitted a Weibull with k = 2.2 and c = 8.4 m/s; air density is about 1.21 kg/m³. What mean wind power density does that give, in W/m²?\n\nBest,\nUlla",
     "energy_weibull_wind", {"k": 2.2, "c": 8.4, "rho": 1.21}, "power_density"),

    # ---- wind power
    ("textbook", "Calculate the power available in the wind passing through the rotor of a turbine with a 90 m diameter when the wind speed is 11 m/s and the air density is 1.2 kg/m³.",
     "energy_wind_power", {"rho": 1.2, "D": 90, "v": 11}, "P_wind"),
    ("phone", "betz max power, D 40m, v 8 m/s, rho 1.225",
     "energy_wind_power", {"rho": 1.225, "D": 40, "v": 8}, "P_betz"),
    ("given_find", "Given: rotor diameter 112 m; wind speed 9.5 m/s; ρ = 1.22 kg/m³.\nFind: the power in the wind crossing the swept area.",
     "energy_wind_power", {"rho": 1.22, "D": 112, "v": 9.5}, "P_wind"),
    ("email", "Hi Fred,\n\nThe school's small turbine has a rotor 3.2 m across. In a 6 m/s wind with air at 1.225 kg/m³, how much power would it produce if its power coefficient is 0.35?\n\nCheers,\nAmy",
     "energy_wind_power", {"rho": 1.225, "D": 3.2, "v": 6, "cp": 0.35}, "P"),

    # ---- wind shear log
    ("textbook", "A wind speed of 6.2 m/s is measured at a height of 10 m over farmland with a roughness length of 0.05 m. Using the logarithmic wind profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 10, "h2": 80, "z0": 0.05}, "v2"),
    ("phone", "log law: 5.5 m/s @20m, z0 0.3m, speed @100m?",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 20, "h2": 100, "z0": 0.3}, "v2"),
    ("given_find", "Given: v1 = 7 m/s at h1 = 40 m; target height 120 m; z0 = 0.8 m; forest canopy height d = 20 m (displacement height 0.7 d); logarithmic profile.\nFind: the wind speed at 120 m.",
     "energy_wind_shear_log", {"v1": 7, "h1": 40, "h2": 120, "z0": 0.8, "d": 20}, "v2"),
    ("email", "Hi Sara,\n\nOur lidar isn't up yet; the 30 m anemometer shows 6.8 m/s. Over the grassland (roughness length 0.03 m), what log-law wind speed should we expect at the 105 m hub?\n\nThanks,\nKai",
     "energy_wind_shear_log", {"v1": 6.8, "h1": 30, "h2": 105, "z0": 0.03}, "v2"),

    # ---- wind shear power law
    ("textbook", "The wind speed measured at 10 m is 5 m/s. Using the power law with the standard exponent of 1/7, estimate the wind speed at a hub height of 100 m.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 100, "alpha": 1 / 7.0}, "v2"),
    ("phone", "power law shear α 0.2, 6.5 m/s at 50m -> 120m?",
     "energy_wind_shear_power_law", {"v1": 6.5, "h1": 50, "h2": 120, "alpha": 0.2}, "v2"),
    ("given_find", "Given: v(30 m) = 7.2 m/s; hub height 90 m; power-law shear exponent 0.14.\nFind: the hub-height wind speed.",
     "energy_wind_shear_power_law", {"v1": 7.2, "h1": 30, "h2": 90, "alpha": 0.14}, "v2"),
    ("email", "Hello,\n\nWith a shear exponent of 0.25 near the forest edge, what wind speed do we get at 140 m if the 60 m anemometer reads 5.9 m/s (power law)?\n\nRegards,\nLisa",
     "energy_wind_shear_power_law", {"v1": 5.9, "h1": 60, "h2": 140, "alpha": 0.25}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "A 100 kVA transformer has a full-load copper loss of 1.8 kW and supplies a load at 0.9 power factor. Find the load at which its efficiency is a maximum.",
     "missing: the core (no-load) loss is not given"),
    ("textbook", "A three-phase, 11 kV short line with R = 2 Ω and X = 4 Ω per phase supplies a load at 0.8 power factor lagging. Determine the sending-end voltage.",
     "missing: the load power is not given"),
    ("textbook", "Using the Erbs correlation, find the diffuse horizontal irradiance corresponding to a global horizontal irradiance of 500 W/m² on day 200.",
     "missing: the solar zenith angle is not given"),
    ("textbook", "An open-cycle gas turbine has a pressure ratio of 12 and a turbine inlet temperature of 1400 K with ambient air at 300 K. Calculate its thermal efficiency.",
     "capability absent: no gas-turbine (Brayton) cycle analysis"),
    ("textbook", "A run-of-river hydroelectric plant has a net head of 25 m and a flow of 40 m³/s with a turbine-generator efficiency of 90 %. Calculate the electrical output.",
     "capability absent: no hydropower calculation"),
    ("textbook", "A non-sinusoidal current has a 50 Hz fundamental of 100 A with 5th and 7th harmonics of 20 A and 14 A. Calculate the total harmonic distortion.",
     "capability absent: no harmonic analysis"),
    ("textbook", "Calculate the disruptive critical voltage for corona on a 400 kV line with conductors of 3 cm diameter spaced 10 m apart, taking an irregularity factor of 0.85.",
     "capability absent: no corona calculation"),
    ("textbook", "A 60 Ah battery starts at 130 % state of charge and is discharged at 12 A for two hours. Using coulomb counting, find its final state of charge.",
     "impossible: the initial state of charge cannot exceed 100 %"),
    ("textbook", "A wind turbine with a rotor diameter of 60 m operates in a 10 m/s wind at an air density of 1.225 kg/m³ with a power coefficient of 0.72. Calculate the power captured.",
     "impossible: a power coefficient above the Betz limit of 16/27"),
    ("textbook", "Using the Ineichen clear-sky model with a Linke turbidity of 0.4, an apparent zenith angle of 30°, a site altitude of 100 m and day 150, compute the clear-sky GHI.",
     "impossible: the Linke turbidity cannot be below 1"),
    ("textbook", "A balanced star-connected load draws 20 A from a 400 V three-phase supply and absorbs 20 kW at a power factor of 0.9. Find the reactive power.",
     "contradictory: 20 kW exceeds the apparent power sqrt(3) x 400 V x 20 A"),
    ("textbook", "Using the Bird clear-sky model, calculate the direct normal irradiance at sea level for an apparent zenith angle of 30° on day 172.",
     "method not offered: only Haurwitz and Ineichen clear-sky models exist"),
    ("textbook", "A two-bus system has a line of impedance 0.02 + j0.08 pu between the slack bus (1.0 pu) and a load bus drawing 0.8 + j0.4 pu. Solve the load flow using the Gauss-Seidel method.",
     "method not offered: the AC load flow uses Newton-Raphson"),
    ("textbook", "Calculate the solar declination on day 100 of the year using the Bourges (1985) algorithm.",
     "method not offered: only the Cooper and Spencer declination formulas"),
    ("textbook", "Calculate the efficiency of the transformer.",
     "too vague: no data and no transformer described"),

    # ---- phone
    ("phone", "sync speed? 50Hz motor",
     "missing: the number of poles is not given"),
    ("phone", "3ph 400V 32A star load, kW?",
     "missing: the power factor is not given"),
    ("phone", "power law shear alpha 0.16, 6 m/s -> 100m hub?",
     "missing: the measurement height is not given"),
    ("phone", "LFP cycle life at 80% DoD and 35C?",
     "capability absent: no battery degradation / cycle-life model"),
    ("phone", "cable size for 250A 400V 80m run, max 3% vdrop?",
     "capability absent: no cable sizing"),
    ("phone", "heat pump COP at 7C outdoor, 35C flow temp?",
     "capability absent: no heat-pump calculation"),
    ("phone", "noct cell temp, poa -200 W/m2, amb 25C, noct 45C",
     "impossible: negative irradiance"),
    ("phone", "H2 tank 100L at -50 bar 20C, kg?",
     "impossible: negative absolute pressure"),
    ("phone", "GMD for phase spacings 2m 3m 9m",
     "impossible: the three spacings cannot form a triangle or a line"),
    ("phone", "short line Vr 33kV, 10MW pf .8 lag, R -3 ohm X 8 ohm, Vs?",
     "impossible: negative line resistance"),
    ("phone", "air mass zen 50 from Bemporad tables",
     "method not offered: Bemporad is not one of the air-mass models"),
    ("phone", "ross model cell temp k 0.03, 900 W/m2, 30C amb",
     "method not offered: no Ross cell-temperature model"),
    ("phone", "EoT day 100 via NREL SPA algorithm",
     "method not offered: only Spencer and PVCDROM equation-of-time formulas"),
    ("phone", "whats the fault level?",
     "too vague: no network, fault type or data"),
    ("phone", "efficiency of my panel??",
     "too vague: no data given"),

    # ---- given_find
    ("given_find", "Given: Weibull shape factor k = 2.0; air density ρ = 1.225 kg/m³.\nFind: the mean wind power density.",
     "missing: the Weibull scale factor is not given"),
    ("given_find", "Given: tilt 30°; surface azimuth 180°; DNI 800 W/m²; DHI 100 W/m²; GHI 700 W/m²; albedo 0.2.\nFind: the plane-of-array global irradiance (isotropic model).",
     "missing: the solar zenith and azimuth angles are not given"),
    ("given_find", "Given: water electrolyser with 100 cells in series; stack current 2000 A.\nFind: the specific energy consumption in kWh per kg of hydrogen.",
     "missing: the cell voltage is not given"),
    ("given_find", "Given: hydrogen pipeline of 0.5 m diameter and 10 km length; flow 2 kg/s; inlet pressure 60 bar.\nFind: the pressure drop along the pipe.",
     "capability absent: no pipeline flow calculation"),
    ("given_find", "Given: lead-acid battery, 200 Ah, electrolyte at 25 °C, 50 % state of charge.\nFind: the electrolyte specific gravity.",
     "capability absent: no electrolyte specific-gravity model"),
    ("given_find", "Given: IDMT overcurrent relay, IEC standard inverse; plug setting 100 %; TMS 0.2; CT ratio 400/1; fault current 5 kA.\nFind: the relay operating time.",
     "capability absent: no protection relay timing"),
    ("given_find", "Given: zenith 40°; sun azimuth 170°; GHI = 300 W/m²; DHI = 450 W/m²; DNI = 200 W/m²; tilt 25°; surface azimuth 180°; albedo 0.2; n = 100.\nFind: the POA global irradiance (Hay-Davies).",
     "contradictory: the diffuse horizontal exceeds the global horizontal irradiance"),
    ("given_find", "Given: 4-pole, 50 Hz induction motor; rotor speed 1500 rpm; slip 4 %.\nFind: the rotor current frequency.",
     "contradictory: a rotor speed of 1500 rpm is zero slip, not 4 %"),
    ("given_find", "Given: open-circuit test 230 V, 0.2 A, 60 W; short-circuit test 12 V, 8 A, 40 W.\nFind: the magnetizing reactance.",
     "impossible: the open-circuit power exceeds V x I"),
    ("given_find", "Given: P = 90 kW; S = 80 kVA; pf = 0.9 lagging; V_L = 400 V; balanced three-phase load.\nFind: the reactive power Q.",
     "contradictory: the real power exceeds the apparent power"),
    ("given_find", "Given: GHI = 600 W/m²; zenith 35°; n = 172.\nFind: the DNI using the DIRINT model.",
     "method not offered: only the DISC and Erbs decompositions"),
    ("given_find", "Given: tilt 30°; surface azimuth 180°; zenith 30°; sun azimuth 180°; DNI 800 W/m²; GHI 793 W/m²; DHI 100 W/m²; albedo 0.2.\nFind: the POA irradiance using the Muneer sky model.",
     "method not offered: no Muneer transposition model"),
    ("given_find", "Given: hydrogen from 1 bar, 300 K to 700 bar; three intercooled stages, polytropic index n = 1.3.\nFind: the total compression work per kg.",
     "method not offered: only single-stage isentropic or isothermal compression"),
    ("given_find", "Given: a PV plant.\nFind: its annual yield.",
     "too vague: no plant data"),
    ("given_find", "Given: an 11 kV distribution network.\nFind: the losses.",
     "too vague: no network data"),

    # ---- email
    ("email", "Hi Mark,\n\nCan you work out the hub-height air density for turbine 7? The mast's pressure sensor at 2 m reads 99.1 kPa and the hub is at 120 m.\n\nThanks,\nJulia",
     "missing: the air temperature is not given"),
    ("email", "Hello,\n\nPlease compute the critical clearing angle for unit 2: Pm is 0.9 pu, the pre-fault transfer limit 2.0 pu and the post-fault limit 1.7 pu.\n\nThanks,\nSeb",
     "missing: the transfer limit during the fault is not given"),
    ("email", "Hi Anna,\n\nCould you run a DC power flow on the feeder with lines 1-2 (x = 0.1 pu) and 2-3 (x = 0.2 pu)? Bus 1 is the slack.\n\nCheers,\nTom",
     "missing: the bus injections are not given"),
    ("email", "Dear Hugo,\n\nWe're looking at a pumped-hydro scheme with a 300 m head and a 2 GWh upper reservoir. What round-trip efficiency and pumping time should we expect?\n\nBest,\nElla",
     "capability absent: no pumped-hydro storage model"),
    ("email", "Hi,\n\nCould you estimate the noise level at a house 500 m from a 3 MW turbine whose sound power level is 106 dB(A)?\n\nThanks,\nNina",
     "capability absent: no acoustic calculation"),
    ("email", "Hello Paul,\n\nWhat's the arc-flash incident energy at the 480 V switchboard? Bolted fault current is 35 kA, clearing time 0.2 s and the working distance 455 mm.\n\nRegards,\nDan",
     "capability absent: no arc-flash calculation"),
    ("email", "Hi Kate,\n\nFor the hydrogen sourcing comparison, how many kg of CO2 are emitted per kg of hydrogen from steam methane reforming at 75 % efficiency?\n\nBest,\nLeon",
     "capability absent: no reforming / emissions model"),
    ("email", "Hi Ola,\n\nThe new tank is 0.5 m³ and will be filled with hydrogen to 700 bar at -300 °C. How much hydrogen will it hold?\n\nThanks,\nIda",
     "impossible: a temperature below absolute zero"),
    ("email", "Hello,\n\nOur 100-cell electrolyser stack is running at 1000 A with each cell at 0.9 V. How many kg of hydrogen per hour does it make?\n\nRegards,\nAmir",
     "impossible: water electrolysis cannot run below 1.23 V per cell"),
    ("email", "Hi Jon,\n\nWhat is the sun's elevation at noon standard time on day 172 for our station at latitude 95° N, longitude 10° E, UTC+1?\n\nCheers,\nEva",
     "impossible: latitude beyond 90 degrees"),
    ("email", "Hi Rosa,\n\nCould you give me sunrise for 48.1° N, 11.6° E (UTC+1) on day 100 using the NOAA algorithm with atmospheric refraction and the upper limb of the sun?\n\nThanks,\nFelix",
     "method not offered: only geometric sunrise without refraction"),
    ("email", "Hello,\n\nCould you compute the incidence angle modifier with the Martin-Ruiz model, a_r = 0.16, at a 60° angle of incidence?\n\nThanks,\nIrene",
     "method not offered: only ASHRAE and physical IAM models"),
    ("email", "Hi Dave,\n\nPlease run the Sandia temperature model for our floating PV array, 'floating' mounting, 900 W/m², 25 °C air and 3 m/s wind at 10 m.\n\nCheers,\nMoritz",
     "method not offered: no floating mounting parameter set in SAPM"),
    ("email", "Hi,\n\nCan you check whether our wind farm is performing OK?\n\nThanks,\nBarbara",
     "too vague: no data and no defined quantity"),
    ("email", "Hi Sam,\n\nCould you size the battery for me? We need some backup at the office.\n\nCheers,\nGeorge",
     "too vague: no load, duration or voltage"),
]
