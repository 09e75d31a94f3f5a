"""Blind reader question set 21.

Written from the capability records in model.json alone (procedure keys,
names, methods, assumptions, inputs and outputs), without reading how the
program parses questions and without asking the program any question in
words. Each capability has four answerable questions, one per register
(textbook, phone, given_find, email); inputs are stored in the input's own
(SI) unit after converting what the question says. REFUSED holds 15
questions per register that must not be answered with a number: a required
value missing, a capability the model lacks, an impossible or contradictory
value, a method the capability does not offer, or a question too vague.
"""
import math

RPM = 2 * math.pi / 60.0
KWH = 3.6e6
AH = 3600.0
K0 = 273.15
BAR = 1.0e5

ANSWERABLE = []

ANSWERABLE += [
    # ---- actuator disc
    ("textbook", "A horizontal-axis rotor 100 m in diameter is treated as an ideal actuator disc in a uniform 12 m/s wind, air density 1.225 kg/m³. For an axial induction factor of 0.28, calculate the wind velocity far downstream in the wake.",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.225, "D": 100, "v": 12}, "v_wake"),
    ("phone", "actuator disk a .2 v 10 D80m rho1.225 -> power coeff",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.225, "D": 80, "v": 10}, "Cp"),
    ("given_find", "Given:\n- rotor diameter D = 126 m\n- free-stream velocity U = 11.4 m/s\n- air density 1.2 kg/m^3\n- axial induction a = 0.3 (momentum theory, ideal disc)\nFind:\n- axial velocity at the rotor plane",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.2, "D": 126, "v": 11.4}, "v_disc"),
    ("email", "Hello Priya,\n\nfor Thursday's design review I'd like the rotor thrust from plain actuator-disc momentum theory. The rotor is 70 m across, the free-stream wind 9.5 m/s, air at 1.21 kg/m3, and assume an axial induction factor of 0.25. Could you run that for me?\n\nBest regards,\nHans",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.21, "D": 70, "v": 9.5}, "T"),

    # ---- air mass
    ("textbook", "Determine the relative air mass for a solar zenith angle of 60° using the simple plane-parallel (1/cos z) approximation.",
     "energy_air_mass", {"zenith": 60, "model": "simple"}, "AM_relative"),
    ("phone", "rel airmass z=75° pickering 2002 formula",
     "energy_air_mass", {"zenith": 75, "model": "pickering2002"}, "AM_relative"),
    ("given_find", "Given: solar zenith 40 deg; barometric pressure at the station 900 mbar; Kasten-Young 1989 air-mass formula. Find: absolute air mass.",
     "energy_air_mass", {"zenith": 40, "pressure": 90000, "model": "kastenyoung1989"}, "AM_absolute"),
    ("email", "Hi Jo,\n\nthe spectral model we're validating wants the relative air mass from Gueymard's 2003 expression. For the 80° zenith case, what value should I expect?\n\nThanks a lot,\nLeila",
     "energy_air_mass", {"zenith": 80, "model": "gueymard2003"}, "AM_relative"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector is tilted 25° from the horizontal and faces south-west, i.e. a surface azimuth of 225° measured clockwise from north. At a certain instant the sun has a zenith angle of 40° and an azimuth of 200°. Calculate the angle of incidence of the beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 225, "zenith": 40, "azimuth": 200}, "aoi_deg"),
    ("phone", "panel tilt 10 az 180, sun zen 30 az 135, cos(aoi)?",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 180, "zenith": 30, "azimuth": 135}, "cos_aoi"),
    ("given_find", "Given: surface slope 45°; surface azimuth 90° (east-facing, clockwise from north); sun zenith angle 55°; sun azimuth 100° clockwise from north. Find: the angle of incidence.",
     "energy_angle_of_incidence", {"tilt": 45, "surface_azimuth": 90, "zenith": 55, "azimuth": 100}, "aoi_deg"),
    ("email", "Morning Sam,\n\nI'm checking the beam term on the west roof array: the modules sit at a 20 degree pitch facing due west (azimuth 270 from north) and at 4 pm the sun is 62 degrees from the zenith at an azimuth of 255 degrees. What's the cosine of the incidence angle there?\n\nCheers,\nDana",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 270, "zenith": 62, "azimuth": 255}, "cos_aoi"),

    # ---- battery pack sizing
    ("textbook", "A 96 V, 20 kWh traction battery is to be assembled from lithium-ion cells rated 3.6 V and 60 Ah. How many parallel strings are required?",
     "energy_battery_pack_sizing", {"V_target": 96, "E_target": 20 * KWH, "V_cell": 3.6, "Q_cell": 60 * AH}, "N_parallel"),
    ("phone", "48V 5kWh pack from 3.2V 50Ah LFP cells, total cell count?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 5 * KWH, "V_cell": 3.2, "Q_cell": 50 * AH}, "N_cells"),
    ("given_find", "Given: pack nominal voltage 400 V; pack energy 75 kWh; cell 3.7 V nominal, 94 Ah. Find: number of cells connected in series.",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 75 * KWH, "V_cell": 3.7, "Q_cell": 94 * AH}, "N_series"),
    ("email", "Hi Tom,\n\nthe customer wants a 12 V house battery with at least 1.2 kWh for the camper van. If we build it from our 3.2 V / 100 Ah prismatic cells, how many cells do we need to order in total?\n\nRegards,\nInes",
     "energy_battery_pack_sizing", {"V_target": 12, "E_target": 1.2 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_cells"),

    # ---- battery one-RC discharge
    ("textbook", "A lithium-ion cell is represented by a first-order Thevenin equivalent circuit with open-circuit voltage 3.7 V (assumed constant), ohmic resistance R0 = 15 mΩ, and a polarization branch R1 = 25 mΩ in parallel with C1 = 2000 F. Starting from rest, a constant discharge current of 20 A is applied. Determine the terminal voltage 30 s after the current step.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.025, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1-RC cell ocv 3.65 R0 12mΩ R1 18mΩ C1 1500F, 30A for 60s, volts across RC branch?",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.012, "R1": 0.018, "C1": 1500, "I": 30, "t": 60}, "V_rc"),
    ("given_find", "Given: one-RC battery model, OCV = 3.3 V held constant, R0 = 8 mΩ, R1 = 10 mΩ, C1 = 5 kF, constant discharge at 50 A for 2 min starting relaxed.\nFind: heat dissipated in the resistances over that interval.",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.008, "R1": 0.010, "C1": 5000, "I": 50, "t": 120}, "heat"),
    ("email", "Hi Marco,\n\nquick sanity check for the pulse test write-up. Our equivalent circuit for the cell is OCV 4.0 V (flat over the pulse), R0 20 milliohm, R1 30 milliohm and C1 800 F. During the 10 A, 45 second discharge pulse, how much energy in Wh goes to the load?\n\nThanks,\nAnnika",
     "energy_battery_rc_discharge", {"OCV": 4.0, "R0": 0.020, "R1": 0.030, "C1": 800, "I": 10, "t": 45}, "E_Wh"),

    # ---- Faiman
    ("textbook", "Using the Faiman module temperature model with U0 = 25 W/(m²·K) and U1 = 6.84 W·s/(m³·K), estimate the module temperature when the plane-of-array irradiance is 850 W/m², the ambient temperature is 30 °C and the wind speed is 2.5 m/s.",
     "energy_cell_temperature_faiman", {"poa": 850, "T_air": 30 + K0, "wind": 2.5, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman module temp poa 1000 amb 35C wind 1m/s",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": 35 + K0, "wind": 1}, "T_cell_C"),
    ("given_find", "Given: G_POA = 720 W/m²; T_amb = 12 °C; wind speed 4 m/s; Faiman coefficients u0 = 28 W/m²K, u1 = 5.5 W s/m³K.\nFind: module temperature in kelvin.",
     "energy_cell_temperature_faiman", {"poa": 720, "T_air": 12 + K0, "wind": 4, "u0": 28, "u1": 5.5}, "T_cell"),
    ("email", "Dear Ken,\n\nfor the thermal derate on the desert site I plan to use the Faiman model with its default coefficients. Midday conditions are about 980 W/m2 in-plane, 41 °C air and a light 0.8 m/s breeze. What module temperature in °C does that give?\n\nKind regards,\nYusuf",
     "energy_cell_temperature_faiman", {"poa": 980, "T_air": 41 + K0, "wind": 0.8}, "T_cell_C"),

    # ---- NOCT
    ("textbook", "A PV module has a nominal operating cell temperature of 46 °C. Estimate its cell temperature when the plane-of-array irradiance is 900 W/m² and the ambient temperature is 28 °C.",
     "energy_cell_temperature_noct", {"poa": 900, "T_air": 28 + K0, "noct": 46 + K0}, "T_cell_C"),
    ("phone", "NOCT 44C, G 1000 W/m2, Ta 40C, Tcell?",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 40 + K0, "noct": 44 + K0}, "T_cell_C"),
    ("given_find", "Given: NOCT = 47 °C; irradiance on the module 650 W/m²; air temperature 5 °C.\nFind: cell temperature (in K) by the NOCT method.",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": 5 + K0, "noct": 47 + K0}, "T_cell"),
    ("email", "Hi Ruth,\n\nthe datasheet for the replacement panels lists NOCT as 45 degrees C. On a 33 degree C afternoon with 820 W/m2 on the array, roughly how hot will the cells run using the usual NOCT estimate?\n\nThanks,\nGreg",
     "energy_cell_temperature_noct", {"poa": 820, "T_air": 33 + K0, "noct": 45 + K0}, "T_cell_C"),

    # ---- SAPM
    ("textbook", "Using the Sandia (SAPM) temperature model for an open-rack glass/polymer module, find the back-of-module temperature for 1000 W/m² irradiance, 25 °C ambient and a wind speed of 3 m/s measured at 10 m.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 25 + K0, "wind": 3, "mount": "open_rack_glass_polymer"}, "T_module_C"),
    ("phone", "sapm cell temp, glass/glass close mount, 950 W/m2, 32C, ws 1.5",
     "energy_cell_temperature_sapm", {"poa": 950, "T_air": 32 + K0, "wind": 1.5, "mount": "close_mount_glass_glass"}, "T_cell_C"),
    ("given_find", "Given: SAPM thermal model, insulated-back glass/polymer module; POA 800 W/m²; ambient 18 °C; wind 2 m/s at 10 m height. Find: cell temperature in °C.",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": 18 + K0, "wind": 2, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),
    ("email", "Hello Nadia,\n\nwe have thermocouples on the back of the bifacial glass-glass modules on the open racks and want to compare with the Sandia model. For yesterday's 13:00 record (870 W/m2 in plane, 22 C air, 4 m/s wind at 10 m), what back-of-module temperature does SAPM predict?\n\nBest,\nOwen",
     "energy_cell_temperature_sapm", {"poa": 870, "T_air": 22 + K0, "wind": 4, "mount": "open_rack_glass_glass"}, "T_module_C"),

    # ---- Haurwitz
    ("textbook", "Estimate the clear-sky global horizontal irradiance using the Haurwitz model for an apparent solar zenith angle of 35°.",
     "energy_clear_sky_haurwitz", {"zenith": 35}, "ghi"),
    ("phone", "haurwitz clear sky ghi, sun elevation 50°",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("given_find", "Given: apparent zenith angle of the sun = 68°; cloudless sky; Haurwitz model. Find: GHI.",
     "energy_clear_sky_haurwitz", {"zenith": 68}, "ghi"),
    ("email", "Hi Carla,\n\nour pyranometer read 960 W/m2 around noon when the sun was 20 degrees off vertical. What would the Haurwitz clear-sky global horizontal value be for that zenith angle? Just want to see whether it was truly clear.\n\nBest,\nIvo",
     "energy_clear_sky_haurwitz", {"zenith": 20}, "ghi"),

    # ---- Ineichen
    ("textbook", "Using the Ineichen–Perez clear-sky model, with a Linke turbidity of 3.5 at a site 1200 m above sea level, compute the clear-sky direct normal irradiance on day 100 of the year when the apparent solar zenith angle is 45°.",
     "energy_clear_sky_ineichen", {"zenith": 45, "linke_turbidity": 3.5, "altitude": 1200, "n": 100}, "dni"),
    ("phone", "ineichen clearsky ghi z30 TL 2.8 alt 250m doy 180",
     "energy_clear_sky_ineichen", {"zenith": 30, "linke_turbidity": 2.8, "altitude": 250, "n": 180}, "ghi"),
    ("given_find", "Given: Ineichen clear-sky model; zenith angle 60°; Linke turbidity TL = 4; elevation 20 m a.s.l.; day number 300.\nFind: diffuse horizontal irradiance.",
     "energy_clear_sky_ineichen", {"zenith": 60, "linke_turbidity": 4, "altitude": 20, "n": 300}, "dhi"),
    ("email", "Hi team,\n\nfor the 15 March 2023 baseline (day 74 of the year) at our mountain station, 2100 m up, I'd like the Ineichen clear-sky global horizontal irradiance with a Linke turbidity of 2.5 when the apparent zenith is 50 degrees.\n\nThanks,\nBeatriz",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 2.5, "altitude": 2100, "n": 74}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 100 Ah battery starts at 90 % state of charge. Over three consecutive one-hour intervals it is discharged at 20 A, then at 30 A, and then charged at 15 A. Using coulomb counting and neglecting losses, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": 100 * AH, "currents": [20, 30, -15], "dt": 3600}, "SOC"),
    ("phone", "coulomb count: soc0 75%, 50Ah, I=10,10,-5,20 A each 30 min, lowest soc?",
     "energy_coulomb_counting", {"SOC0": 0.75, "Q": 50 * AH, "currents": [10, 10, -5, 20], "dt": 1800}, "SOC_min"),
    ("given_find", "Given: capacity 3000 mAh; initial SOC 100 %; step length 10 min; step currents 1.5 A, 2.0 A, 0.5 A, 1.0 A (discharge positive).\nFind: net charge removed, in Ah.",
     "energy_coulomb_counting", {"SOC0": 1.0, "Q": 3.0 * AH, "currents": [1.5, 2.0, 0.5, 1.0], "dt": 600}, "charge_out_Ah"),
    ("email", "Hi Lena,\n\nthe 200 Ah storage bank was at 40% this morning. The log then shows four 15-minute blocks: charging at 80 A, charging at 60 A, discharging at 30 A, discharging at 50 A. What was the highest state of charge reached, by simple coulomb counting?\n\nCheers,\nPaolo",
     "energy_coulomb_counting", {"SOC0": 0.4, "Q": 200 * AH, "currents": [-80, -60, 30, 50], "dt": 900}, "SOC_max"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu of mechanical power to an infinite bus. The maximum power transfer is 2.0 pu before the fault, 0.5 pu during the fault and 1.6 pu after the fault is cleared. Using the equal-area criterion, determine the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "equal area crit clearing time? Pm 1.0pu, Pmax pre 2.2, during fault 0, post 2.2, H 5 s, 50Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": 5, "f": 50}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax before fault = 1.8 pu; Pmax during fault = 0.4 pu; Pmax after clearing = 1.4 pu.\nFind: the maximum rotor angle the machine can swing to without losing synchronism (δmax, degrees).",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0.4, "Pmax_post": 1.4}, "delta_max_deg"),
    ("email", "Hello Arjun,\n\nfor the protection coordination study: the unit runs at 0.75 pu mechanical input with an inertia constant of 4 MJ/MVA on a 60 Hz system. A three-phase fault right at the terminals drops transfer to zero; before the fault the transfer limit is 1.9 pu and after clearing it's 1.5 pu. What is the critical clearing time?\n\nRegards,\nMei",
     "energy_critical_clearing", {"Pm": 0.75, "Pmax_pre": 1.9, "Pmax_fault": 0, "Pmax_post": 1.5, "H": 4, "f": 60}, "t_cr"),

    # ---- DC power flow
    ("textbook", "A three-bus system has lines 1–2 (x = 0.1 pu), 1–3 (x = 0.25 pu) and 2–3 (x = 0.2 pu). Bus 1 is the slack. Bus 2 has a net injection of 0.6 pu and bus 3 a load of 1.5 pu. Using the DC power flow approximation, determine the power supplied by the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.25, 2-3 0.2", "P": "0.6, -1.5"}, "P_slack"),
    ("phone", "dc loadflow lines 1-2 x0.05, 2-3 x0.1, 1-3 x0.08; loads bus2 0.4pu bus3 0.9pu, bus1 slack. theta3 in deg?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": "-0.4, -0.9"}, "theta_deg", 2),
    ("given_find", "Given: DC power flow, slack at bus 1; branches 1-2 x = 0.2 pu, 2-3 x = 0.1 pu, 1-3 x = 0.15 pu; net injection P2 = -0.7 pu, P3 = -0.3 pu.\nFind: flow on line 1-2 (pu, from bus 1 to bus 2).",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.1, 1-3 0.15", "P": "-0.7, -0.3"}, "flows", 0),
    ("email", "Hi Olga,\n\ncan you do a quick DC load flow on the 4-bus test ring? Lines are 1-2 with x=0.08 pu, 2-3 with 0.12, 3-4 with 0.1 and 4-1 with 0.09. Bus 2 generates 0.5 pu net, bus 3 draws 1.1 pu and bus 4 draws 0.6 pu; bus 1 is the swing bus. How much does bus 1 have to inject?\n\nThanks,\nFelix",
     "energy_dc_power_flow", {"lines": "1-2 0.08, 2-3 0.12, 3-4 0.1, 4-1 0.09", "P": "0.5, -1.1, -0.6"}, "P_slack"),

    # ---- De Soto parameters
    ("textbook", "A PV module is described by the De Soto single-diode model with reference parameters IL,ref = 8.5 A, I0,ref = 2×10⁻¹⁰ A, a_ref = 1.7 V, Rs = 0.35 Ω, Rsh,ref = 350 Ω and αsc = 0.0045 A/K. Determine the photocurrent at an effective irradiance of 700 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 700, "T_cell": 50 + K0, "alpha_sc": 0.0045, "a_ref": 1.7, "IL_ref": 8.5, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "IL"),
    ("phone", "desoto Rsh at 500 W/m2 35C? ref: IL 9.2A I0 1.5e-10A a 1.8V Rs .3 Rsh 420 ohm alpha_sc .004 A/K",
     "energy_desoto_parameters", {"G": 500, "T_cell": 35 + K0, "alpha_sc": 0.004, "a_ref": 1.8, "IL_ref": 9.2, "I0_ref": 1.5e-10, "Rsh_ref": 420, "Rs": 0.3}, "Rsh"),
    ("given_find", "Given (De Soto model): G = 900 W/m²; Tc = 60 °C; IL_ref = 10.1 A; I0_ref = 5e-11 A; a_ref = 2.0 V; Rs = 0.25 Ω; Rsh_ref = 500 Ω; α_Isc = 0.005 A/K.\nFind: diode saturation current at these conditions.",
     "energy_desoto_parameters", {"G": 900, "T_cell": 60 + K0, "alpha_sc": 0.005, "a_ref": 2.0, "IL_ref": 10.1, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.25}, "I0"),
    ("email", "Hi Sven,\n\nI'm porting our yield model and need the modified ideality factor nNsVth at 40 °C cell temperature and 600 W/m² from the De Soto equations. The module's reference set is a_ref 1.65 V, IL_ref 8.9 A, I0_ref 1e-10 A, Rs 0.4 ohm, Rsh_ref 300 ohm, alpha_sc 0.0042 A/K.\n\nThanks in advance,\nClaire",
     "energy_desoto_parameters", {"G": 600, "T_cell": 40 + K0, "alpha_sc": 0.0042, "a_ref": 1.65, "IL_ref": 8.9, "I0_ref": 1e-10, "Rsh_ref": 300, "Rs": 0.4}, "nNsVth"),

    # ---- DISC
    ("textbook", "Using the DISC model, estimate the direct normal irradiance from a measured global horizontal irradiance of 650 W/m² when the solar zenith angle is 40° on day 200 of the year.",
     "energy_disc_dni", {"ghi": 650, "zenith": 40, "n": 200}, "dni"),
    ("phone", "DISC clearness index kt? ghi 420 zen 55 doy 30",
     "energy_disc_dni", {"ghi": 420, "zenith": 55, "n": 30}, "kt"),
    ("given_find", "Given: GHI = 300 W/m²; zenith angle 70°; day of year 350; station pressure 95 kPa.\nFind: the pressure-corrected air mass used by the DISC model.",
     "energy_disc_dni", {"ghi": 300, "zenith": 70, "n": 350, "pressure": 95000}, "airmass"),
    ("email", "Dear Amira,\n\nwe only have GHI from the rooftop station. Yesterday (day 160) at the 11:00 record it read 820 W/m2 with the sun at a 25 degree zenith angle and the barometer at 1000 hPa. Could you convert that to DNI with the DISC model?\n\nBest wishes,\nJonas",
     "energy_disc_dni", {"ghi": 820, "zenith": 25, "n": 160, "pressure": 100000}, "dni"),

    # ---- DLG fault
    ("textbook", "A bolted double line-to-ground fault occurs at a bus whose Thevenin sequence reactances are X1 = 0.2 pu, X2 = 0.15 pu and X0 = 0.1 pu. The prefault voltage is 1.0 pu. Find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.15, "X0": 0.1}, "Ib"),
    ("phone", "LLG fault X1 .12 X2 .12 X0 .3 pu, earth current?",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.3}, "In"),
    ("given_find", "Given: double-line-to-ground fault on phases b and c; X1 = 0.25 pu, X2 = 0.25 pu, X0 = 0.35 pu; fault reactance Xf = 0.05 pu; Vf = 1.0 pu.\nFind: |Ic| in pu.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.35, "Xf": 0.05}, "Ic"),
    ("email", "Hi Brian,\n\nfor the 2LG case at the 33 kV busbar, the sequence reactances are 0.18 pu positive, 0.2 pu negative and 0.08 pu zero, and the prefault voltage was 1.05 pu. What is the voltage magnitude on the healthy phase a during the fault?\n\nThanks,\nSiobhan",
     "energy_dlg_fault", {"X1": 0.18, "X2": 0.2, "X0": 0.08, "Vf": 1.05}, "Va"),
]

ANSWERABLE += [
    # ---- droop sharing
    ("textbook", "Two generators operate in parallel on a 50 Hz system: unit A is rated 500 MW with a 5 % governor droop and unit B is rated 300 MW with a 4 % droop. The load suddenly increases by 120 MW. Neglecting load damping and with no supplementary control, find the steady-state frequency change.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [500, 300], "dP": 120, "f0": 50}, "df"),
    ("phone", "droop 3 gens 200/300/500 MW all 5%, load +90MW, 60Hz sys, new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 90, "f0": 60}, "f"),
    ("given_find", "Given: f0 = 50 Hz; G1 600 MW, R1 = 0.05 pu; G2 400 MW, R2 = 0.06 pu; load damping D = 15 MW/Hz; load step +200 MW.\nFind: Δf (Hz) with primary control only.",
     "energy_droop_sharing", {"R": [0.05, 0.06], "ratings": [600, 400], "dP": 200, "f0": 50, "D": 15}, "df"),
    ("email", "Hi Rahul,\n\non the island grid we have a 250 MW unit set to 4% droop and a 750 MW unit at 5% droop, 50 Hz nominal. If 100 MW of load trips on, how many MW does the big 750 MW unit pick up through its governor? Ignore load damping.\n\nThanks,\nEmma",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [250, 750], "dP": 100, "f0": 50}, "dP_gen", 1),

    # ---- economic dispatch
    ("textbook", "Three thermal units have fuel-cost functions C1 = 450 + 6.2 P1 + 0.005 P1², C2 = 380 + 5.9 P2 + 0.007 P2² and C3 = 250 + 6.5 P3 + 0.008 P3² ($/h, P in MW), with limits 100–400 MW, 80–350 MW and 50–250 MW respectively. Determine the minimum total operating cost when the demand is 700 MW.",
     "energy_economic_dispatch", {"costs": "450 6.2 0.005 100 400; 380 5.9 0.007 80 350; 250 6.5 0.008 50 250", "demand": 700}, "cost"),
    ("phone", "econ dispatch lambda? D=500MW. u1: a200 b7 c.008 50-300MW; u2: a180 b6.8 c.01 50-300MW",
     "energy_economic_dispatch", {"costs": "200 7 0.008 50 300; 180 6.8 0.01 50 300", "demand": 500}, "lambda_"),
    ("given_find", "Given: unit 1 cost 300 + 8.0 P + 0.0025 P² $/h, 100 ≤ P ≤ 500 MW; unit 2 cost 250 + 7.5 P + 0.004 P² $/h, 80 ≤ P ≤ 400 MW; unit 3 cost 150 + 8.2 P + 0.006 P² $/h, 50 ≤ P ≤ 300 MW; load 850 MW.\nFind: optimal output of unit 2 (MW).",
     "energy_economic_dispatch", {"costs": "300 8.0 0.0025 100 500; 250 7.5 0.004 80 400; 150 8.2 0.006 50 300", "demand": 850}, "P", 1),
    ("email", "Dear Ms. Ortega,\n\nfor tomorrow's 09:00 block we expect 420 MW of demand. Our two units have costs of 120 + 9.1 P + 0.012 P^2 and 160 + 8.7 P + 0.009 P^2 dollars per hour, each limited to between 60 MW and 300 MW. What is the total hourly cost of the economic (equal incremental cost) dispatch?\n\nSincerely,\nDaniel",
     "energy_economic_dispatch", {"costs": "120 9.1 0.012 60 300; 160 8.7 0.009 60 300", "demand": 420}, "cost"),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack consists of 100 cells in series operating at 1.9 V per cell and a current of 500 A. Assuming a Faradaic efficiency of 100 %, calculate the hydrogen production rate in kg/h.",
     "energy_electrolyser", {"I": 500, "N": 100, "V_cell": 1.9}, "H2_kg_h"),
    ("phone", "electrolyser 200 cells @1.85V 1000A, faradaic 98% -> kWh per kg H2",
     "energy_electrolyser", {"I": 1000, "N": 200, "V_cell": 1.85, "faradaic": 0.98}, "specific_energy_kWh_per_kg"),
    ("given_find", "Given: alkaline electrolyser; 50 cells in series; cell voltage 2.0 V; stack current 300 A; current efficiency 100 %.\nFind: efficiency referred to the higher heating value of hydrogen.",
     "energy_electrolyser", {"I": 300, "N": 50, "V_cell": 2.0, "faradaic": 1.0}, "efficiency_HHV"),
    ("email", "Hi Karin,\n\nthe vendor quotes a 120-cell stack running at 1.78 V per cell and 1500 A with 97 % Faradaic efficiency. What does that work out to in kWh of electricity per kg of hydrogen? I want to compare it with their brochure.\n\nCheers,\nLuis",
     "energy_electrolyser", {"I": 1500, "N": 120, "V_cell": 1.78, "faradaic": 0.97}, "specific_energy_kWh_per_kg"),

    # ---- equation of time
    ("textbook", "Using Spencer's Fourier-series expression, calculate the equation of time on 3 November (day 307 of the year).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "EoT day 45 pvcdrom formula, in seconds",
     "energy_equation_of_time", {"n": 45, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: day number n = 200 (Spencer formula).\nFind: equation of time in minutes.",
     "energy_equation_of_time", {"n": 200}, "eot_min"),
    ("email", "Hello Mateo,\n\nthe lab handout uses the PVCDROM approximation for the equation of time. For day 120 what value in minutes should the students get?\n\nThanks,\nDr. Keller",
     "energy_equation_of_time", {"n": 120, "method": "pvcdrom"}, "eot_min"),

    # ---- Erbs
    ("textbook", "Using the Erbs diffuse-fraction correlation, determine the diffuse horizontal irradiance when the measured global horizontal irradiance is 550 W/m², the solar zenith angle is 50° and the day of the year is 120.",
     "energy_erbs_decomposition", {"ghi": 550, "zenith": 50, "n": 120}, "dhi"),
    ("phone", "erbs split, DNI? ghi 800 zen 30 doy 172",
     "energy_erbs_decomposition", {"ghi": 800, "zenith": 30, "n": 172}, "dni"),
    ("given_find", "Given: GHI 250 W/m²; θz = 65°; n = 15; Erbs decomposition.\nFind: diffuse fraction.",
     "energy_erbs_decomposition", {"ghi": 250, "zenith": 65, "n": 15}, "diffuse_fraction"),
    ("email", "Hi Aoife,\n\nwe need a diffuse horizontal estimate for the 10:30 reading on 1 October (day 274): GHI was 610 W/m2 and the sun sat 48 degrees from the zenith. Please use the Erbs model.\n\nThanks,\nNiels",
     "energy_erbs_decomposition", {"ghi": 610, "zenith": 48, "n": 274}, "dhi"),

    # ---- extraterrestrial irradiance
    ("textbook", "Find the extraterrestrial irradiance on a plane normal to the sun's rays on day 185 of the year, using Spencer's expression for the Earth–Sun distance and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer", "solar_constant": 1367}, "G_on"),
    ("phone", "G_on 1 jan, asce formula",
     "energy_extraterrestrial_irradiance", {"n": 1, "method": "asce"}, "G_on"),
    ("given_find", "Given: day of year 80; Spencer's series.\nFind: the Earth-Sun distance correction factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 80, "method": "spencer"}, "distance_factor"),
    ("email", "Hi Pieter,\n\nwhat extraterrestrial normal irradiance should I use for 21 December (day 355)? Default solar constant is fine.\n\nRegards,\nHelga",
     "energy_extraterrestrial_irradiance", {"n": 355}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack of 60 cells operates at an average cell voltage of 0.68 V and a current of 150 A. Determine the rate at which hydrogen is consumed, in kg/s.",
     "energy_fuel_cell_stack", {"I": 150, "N": 60, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 400 cells 0.7V 300A, H2 use g/h?",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.7}, "H2_g_h"),
    ("given_find", "Given: 80-cell stack; 0.72 V per cell; 200 A; fuel utilization 85 %.\nFind: hydrogen feed rate to the anode (kg/s).",
     "energy_fuel_cell_stack", {"I": 200, "N": 80, "V_cell": 0.72, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hello Yara,\n\nfor the water management design on the forklift fuel cell: 100 cells, roughly 0.65 V each, drawing 250 A. How much product water does the stack make, in kg/s?\n\nCheers,\nBen",
     "energy_fuel_cell_stack", {"I": 250, "N": 100, "V_cell": 0.65}, "H2O_kg_s"),

    # ---- GMD
    ("textbook", "The three conductors of a transposed overhead line are arranged horizontally with 3.5 m between adjacent phases. Calculate the geometric mean distance between phases.",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 3.5, "D_ca": 7.0}, "GMD"),
    ("phone", "GMD? Dab 4.2 Dbc 4.2 Dca 8.4 m",
     "energy_geometric_mean_distance", {"D_ab": 4.2, "D_bc": 4.2, "D_ca": 8.4}, "GMD"),
    ("given_find", "Given: phase spacings a-b 5 m, b-c 6 m, c-a 7 m (transposed).\nFind: the ratio of the GMD to the arithmetic mean of the three spacings.",
     "energy_geometric_mean_distance", {"D_ab": 5, "D_bc": 6, "D_ca": 7}, "ratio_to_mean"),
    ("email", "Hi Walt,\n\nthe old 69 kV line drawings give phase spacings of 20 ft a-b, 20 ft b-c and 40 ft between the outer phases. What's the equivalent GMD in metres for the impedance model?\n\nThanks,\nRosa",
     "energy_geometric_mean_distance", {"D_ab": 20 * 0.3048, "D_bc": 20 * 0.3048, "D_ca": 40 * 0.3048}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind-farm site the air pressure measured at 2 m above ground is 1008 hPa and the air temperature measured at the same height is 12 °C. Using the barometric method, estimate the air density at a hub height of 90 m.",
     "energy_hub_air_density", {"p": 100800, "h_p": 2, "T": 12 + K0, "h_T": 2, "hub": 90, "model": "barometric"}, "rho"),
    ("phone", "hub rho ideal gas: p 985hPa @0m, T 20C @2m, hub 120m",
     "energy_hub_air_density", {"p": 98500, "h_p": 0, "T": 20 + K0, "h_T": 2, "hub": 120, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: p = 1013 hPa at 10 m; T = 5 °C at 10 m; hub height 100 m.\nFind: air temperature at hub height.",
     "energy_hub_air_density", {"p": 101300, "h_p": 10, "T": 5 + K0, "h_T": 10, "hub": 100}, "T_hub"),
    ("email", "Hi Gustav,\n\nthe met mast logs 995 hPa with the barometer at 8 m and 16 degC from the sensor at 80 m. For the 140 m hub of the new turbines, what pressure should I assume at hub height?\n\nBest,\nMaja",
     "energy_hub_air_density", {"p": 99500, "h_p": 8, "T": 16 + K0, "h_T": 80, "hub": 140}, "p_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen gas is compressed reversibly and adiabatically in a single stage from 30 bar and 25 °C to 200 bar. Using real-gas properties, determine the outlet temperature.",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": 25 + K0, "p2": 200 * BAR}, "T2"),
    ("phone", "H2 isentropic comp 1 bar 300K -> 10 bar, work kWh/kg",
     "energy_hydrogen_isentropic_compression", {"p1": 1 * BAR, "T1": 300, "p2": 10 * BAR}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen; inlet 20 bar, 20 °C; outlet 80 bar; single-stage adiabatic reversible compression.\nFind: specific compression work h2 - h1.",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": 20 + K0, "p2": 80 * BAR}, "w"),
    ("email", "Hi Tariq,\n\nfor the refuelling station booster I need the isentropic work per kg for hydrogen going from 5 MPa at 15 C to 35 MPa in one stage. Can you work it out with a proper real-gas model?\n\nThanks,\nSophie",
     "energy_hydrogen_isentropic_compression", {"p1": 5e6, "T1": 15 + K0, "p2": 35e6}, "w"),

    # ---- hydrogen isothermal compression
    ("textbook", "Calculate the minimum work required per kilogram to compress hydrogen isothermally at 25 °C from 1 bar to 350 bar, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 350 * BAR, "T": 25 + K0}, "w"),
    ("phone", "isothermal H2 compression 1bar->700bar at 288K, kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 700 * BAR, "T": 288}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen compressed reversibly at a constant 300 K from 20 bar to 900 bar.\nFind: the ratio of the real-gas isothermal work to the ideal-gas value.",
     "energy_hydrogen_isothermal_compression", {"p1": 20 * BAR, "p2": 900 * BAR, "T": 300}, "real_over_ideal"),
    ("email", "Hello Chen,\n\njust to bracket the numbers in the report: what is the ideal-gas isothermal work per kg to take hydrogen from 30 bar to 500 bar at 40 °C?\n\nRegards,\nIngrid",
     "energy_hydrogen_isothermal_compression", {"p1": 30 * BAR, "p2": 500 * BAR, "T": 40 + K0}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A 150-litre composite cylinder contains hydrogen at 700 bar (absolute) and 15 °C. Using a real-gas equation of state, determine the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.150, "p": 700 * BAR, "T": 15 + K0}, "mass"),
    ("phone", "H2 tank 50 L 350 bar 25C, compressibility Z?",
     "energy_hydrogen_tank", {"V": 0.050, "p": 350 * BAR, "T": 25 + K0}, "Z"),
    ("given_find", "Given: storage vessel volume 2 m³; hydrogen at 200 bar abs; temperature 300 K.\nFind: real-gas density of the hydrogen.",
     "energy_hydrogen_tank", {"V": 2.0, "p": 200 * BAR, "T": 300}, "rho"),
    ("email", "Hi Lukas,\n\na tube trailer with 26 m3 of water volume arrives filled with hydrogen at 250 bar and 20 C. How much chemical energy is that on a lower-heating-value basis, in kWh?\n\nCheers,\nAnna",
     "energy_hydrogen_tank", {"V": 26.0, "p": 250 * BAR, "T": 20 + K0}, "energy_LHV_kWh"),

    # ---- IAM ASHRAE
    ("textbook", "Compute the ASHRAE incidence angle modifier for an angle of incidence of 55°, taking b0 = 0.05.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70deg b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence 30°; ASHRAE model with the default coefficient.\nFind: IAM.",
     "energy_iam_ashrae", {"aoi": 30}, "iam"),
    ("email", "Hi Ravi,\n\nearly morning the beam hits the modules at about 80 degrees incidence. With the ASHRAE model and b0 = 0.06, what incidence angle modifier do we get?\n\nThanks,\nLaura",
     "energy_iam_ashrae", {"aoi": 80, "b0": 0.06}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel–Bouguer) incidence angle modifier model, with glass of refractive index 1.526, extinction coefficient 4 m⁻¹ and thickness 2 mm, determine the IAM at an angle of incidence of 60°.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam aoi 75, AR glass n=1.3",
     "energy_iam_physical", {"aoi": 75, "n": 1.3}, "iam"),
    ("given_find", "Given: aoi = 45°; cover glass refractive index 1.5; extinction coefficient 5 /m; glass thickness 3.2 mm.\nFind: incidence angle modifier (Fresnel physical model).",
     "energy_iam_physical", {"aoi": 45, "n": 1.5, "K": 5, "L": 0.0032}, "iam"),
    ("email", "Hello Sara,\n\ncould you give me the physical-model IAM at 85 degrees angle of incidence with the default glass properties? It's for the low-sun loss table.\n\nThanks,\nMilan",
     "energy_iam_physical", {"aoi": 85}, "iam"),

    # ---- induction max torque
    ("textbook", "A 460 V, 60 Hz, 6-pole, delta-connected induction motor has the following per-phase parameters referred to the stator: R1 = 0.35 Ω, X1 = 1.1 Ω, R2' = 0.3 Ω, X2' = 1.2 Ω and Xm = 40 Ω. Determine the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.35, "X1": 1.1, "R2": 0.3, "X2": 1.2, "Xm": 40, "connection": "delta"}, "T_max"),
    ("phone", "IM 400V 50Hz 4p star R1 .2 X1 .5 R2 .22 X2 .6 Xm 18 ohm, slip at Tmax?",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.2, "X1": 0.5, "R2": 0.22, "X2": 0.6, "Xm": 18, "connection": "star"}, "s_maxT"),
    ("given_find", "Given: 3-phase induction motor, 415 V line, 50 Hz, 2 poles, Y-connected; R1 = 0.15 Ω, X1 = 0.45 Ω, R2' = 0.12 Ω, X2' = 0.45 Ω, Xm = 15 Ω (per phase).\nFind: starting torque.",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 2, "R1": 0.15, "X1": 0.45, "R2": 0.12, "X2": 0.45, "Xm": 15, "connection": "star"}, "T_start"),
    ("email", "Hi Jakob,\n\nwe're checking whether the 8-pole pump motor can ride through the voltage dip. It's a 690 V, 50 Hz, delta-wound machine with R1 0.5 ohm, X1 1.6 ohm, R2' 0.45 ohm, X2' 1.8 ohm and Xm 60 ohm per phase. What's its pull-out torque at rated voltage?\n\nBest,\nElif",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 8, "R1": 0.5, "X1": 1.6, "R2": 0.45, "X2": 1.8, "Xm": 60, "connection": "delta"}, "T_max"),

    # ---- induction motor
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters R1 = 0.2 Ω, X1 = 0.6 Ω, R2' = 0.18 Ω, X2' = 0.6 Ω and Xm = 20 Ω. At a slip of 4 %, calculate the induced (electromagnetic) torque.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.2, "X1": 0.6, "R2": 0.18, "X2": 0.6, "Xm": 20, "slip": 0.04, "connection": "star"}, "T"),
    ("phone", "IM eff%? 380V 50Hz 6 pole delta, R1 .4 X1 1 R2 .35 X2 1.1 Xm 30, s=3.5%, rot losses 800W",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 6, "R1": 0.4, "X1": 1.0, "R2": 0.35, "X2": 1.1, "Xm": 30, "slip": 0.035, "connection": "delta", "P_rot": 800}, "efficiency_pct"),
    ("given_find", "Given: 460 V, 60 Hz, 4-pole, Y-connected induction motor; R1 = 0.25 Ω, X1 = 0.7 Ω, R2 = 0.2 Ω, X2 = 0.7 Ω, Xm = 22 Ω (per phase, referred to stator); slip 0.03.\nFind: line current drawn.",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.25, "X1": 0.7, "R2": 0.2, "X2": 0.7, "Xm": 22, "slip": 0.03, "connection": "star"}, "I_line"),
    ("email", "Hi Noor,\n\nfor the fan drive retrofit: the 415 V 50 Hz 4-pole star-connected motor has R1 0.3, X1 0.8, R2' 0.28, X2' 0.85 and Xm 25 ohm per phase, and runs at 5% slip. Friction, windage and core losses come to about 1.2 kW. What shaft output power does it deliver?\n\nThanks,\nPeter",
     "energy_induction_motor", {"VL": 415, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.8, "R2": 0.28, "X2": 0.85, "Xm": 25, "slip": 0.05, "connection": "star", "P_rot": 1200}, "P_out"),
]

ANSWERABLE += [
    # ---- line parameters
    ("textbook", "A 50 Hz, fully transposed three-phase overhead line uses stranded conductors of outer radius 1.2 cm and geometric mean radius 0.93 cm, placed at the corners of an equilateral triangle of side 4 m. Calculate the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 4, "r": 0.012, "gmr": 0.0093, "f": 50}, "L_mH_per_km"),
    ("phone", "line cap to neutral nF/km? flat 6m 6m 12m, cond radius 1.5cm, 60Hz",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 12, "r": 0.015, "f": 60}, "C_nF_per_km"),
    ("given_find", "Given: 400 kV, 50 Hz transposed line; horizontal phase spacing 10 m, 10 m, 20 m; twin bundle with 40 cm between subconductors; each subconductor r = 1.4 cm, GMR = 1.1 cm.\nFind: surge impedance loading (MW).",
     "energy_line_parameters", {"D_ab": 10, "D_bc": 10, "D_ca": 20, "r": 0.014, "gmr": 0.011, "f": 50, "n_bundle": 2, "spacing": 0.40, "V": 400e3}, "SIL_MW"),
    ("email", "Hi Farid,\n\nfor the 60 Hz distribution feeder model I need the series inductance in mH per km. The phases are on a crossarm at 3 ft, 3 ft and 6 ft spacing (transposed), conductor radius 0.9 cm and GMR 0.7 cm.\n\nThanks,\nHolly",
     "energy_line_parameters", {"D_ab": 3 * 0.3048, "D_bc": 3 * 0.3048, "D_ca": 6 * 0.3048, "r": 0.009, "gmr": 0.007, "f": 60}, "L_mH_per_km"),

    # ---- LL fault
    ("textbook", "A bolted line-to-line fault occurs between phases b and c at a bus where the Thevenin sequence reactances are X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.05 pu, with a prefault voltage of 1.0 pu. Find the magnitude of the fault current.",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "Ib"),
    ("phone", "L-L fault b-c X1 .2 X2 .25 X0 .1 pu, Xf .1 -> Ib?",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.25, "X0": 0.1, "Xf": 0.1}, "Ib"),
    ("given_find", "Given: phase-to-phase fault; X1 = 0.3 pu; X2 = 0.28 pu; X0 = 0.6 pu; prefault voltage 1.0 pu; no fault impedance.\nFind: positive-sequence current |I1| in pu.",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.28, "X0": 0.6}, "I1"),
    ("email", "Hi Aidan,\n\nthe relay setting sheet needs the line-to-line fault current at the 11 kV board. Sequence reactances there are 0.22 pu positive, 0.22 pu negative and 0.4 pu zero; assume 1.05 pu prefault voltage. What's the faulted-phase current in pu?\n\nCheers,\nMorgan",
     "energy_ll_fault", {"X1": 0.22, "X2": 0.22, "X0": 0.4, "Vf": 1.05}, "Ib"),

    # ---- long line
    ("textbook", "A 300 km, 400 kV transmission line has total per-phase parameters R = 8 Ω, X = 100 Ω and shunt susceptance B = 1.2 mS. It delivers 500 MW at 0.95 power factor lagging with 400 kV at the receiving end. Using the exact long-line (distributed-parameter) model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 400e3, "P": 500e6, "pf": 0.95, "R": 8, "X": 100, "B": 1.2e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line exact model, regulation %? Vr 220kV, 150MW pf .9 lag, R 20Ω X 150Ω B 1mS total",
     "energy_long_line", {"Vr": 220e3, "P": 150e6, "pf": 0.9, "R": 20, "X": 150, "B": 1e-3, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: distributed-parameter line; receiving end 500 kV line-to-line; load 800 MW at unity power factor; total R = 10 Ω, X = 160 Ω, B = 2.0 mS per phase.\nFind: sending-end voltage (line-to-line).",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 1.0, "R": 10, "X": 160, "B": 2.0e-3}, "Vs"),
    ("email", "Dear Wen,\n\nI'm modelling the 345 kV tie as a long line with totals of R 12 ohm, X 180 ohm and B 1.6 mS per phase. It carries 400 MW at 0.92 pf lagging into 345 kV at the far end. What is the magnitude of its characteristic impedance from the exact model?\n\nRegards,\nFrank",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.92, "R": 12, "X": 180, "B": 1.6e-3, "pf_type": "lagging"}, "Zc_mag"),

    # ---- medium line
    ("textbook", "A 132 kV, 50 Hz medium-length line is represented by the nominal-π circuit with total R = 12 Ω, X = 48 Ω and shunt susceptance B = 3.2×10⁻⁴ S per phase. It supplies 50 MW at 0.85 power factor lagging at 132 kV. Calculate the sending-end voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 50e6, "pf": 0.85, "R": 12, "X": 48, "B": 3.2e-4, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi Vs? recv 66kV, 20MW pf.9 lag, R5 X20 ohm, B 150uS",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.9, "R": 5, "X": 20, "B": 150e-6, "pf_type": "lagging"}, "Vs"),
    ("given_find", "Given: nominal-π line; V_R = 110 kV; load 40 MW at pf 0.9 leading; R = 9 Ω, X = 35 Ω, total B = 250 µS.\nFind: voltage regulation (%).",
     "energy_medium_line", {"Vr": 110e3, "P": 40e6, "pf": 0.9, "R": 9, "X": 35, "B": 250e-6, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Jana,\n\nfor the cable sizing at the sending substation, what current leaves the source end of the 150 kV line? Treat it as a nominal pi: R 7 ohm, X 42 ohm, B 400 microsiemens in total; the load at the far end is 90 MW at 0.88 lagging and 150 kV.\n\nThanks,\nOscar",
     "energy_medium_line", {"Vr": 150e3, "P": 90e6, "pf": 0.88, "R": 7, "X": 42, "B": 400e-6, "pf_type": "lagging"}, "Is"),

    # ---- Newton load flow
    ("textbook", "In a two-bus system, bus 1 is the slack at 1.0 pu and bus 2 carries a load of 1.0 + j0.5 pu. The connecting line has r = 0.02 pu, x = 0.08 pu and total shunt susceptance 0.02 pu. Using the Newton–Raphson load flow, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.08 0.02", "loads": "2 1.0 0.5"}, "V", 1),
    ("phone", "NR load flow, slack P? lines 1-2 r.01 x.1, 2-3 r.02 x.12, 1-3 r.015 x.09 (no shunt b); loads bus2 .8+j.3, bus3 .6+j.2 pu",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0; 2 3 0.02 0.12 0; 1 3 0.015 0.09 0", "loads": "2 0.8 0.3; 3 0.6 0.2"}, "P_slack"),
    ("given_find", "Given: 3-bus network, bus 1 slack at 1.0 pu; line 1-2: r = 0.02, x = 0.06, b = 0.03; line 1-3: r = 0.08, x = 0.24, b = 0.025; line 2-3: r = 0.06, x = 0.18, b = 0.02 (all pu); bus 2 PV generator P = 0.4 pu, |V| = 1.02 pu; bus 3 load 0.9 + j0.4 pu.\nFind: total real power loss (pu).",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.03; 1 3 0.08 0.24 0.025; 2 3 0.06 0.18 0.02", "loads": "3 0.9 0.4", "gens": "2 0.4 1.02"}, "P_loss"),
    ("email", "Hi Ahmed,\n\ncould you run a Newton-Raphson load flow on the small radial case? Bus 1 is the swing bus held at 1.05 pu; lines 1-2 (r 0.03, x 0.1, b 0.01 pu) and 2-3 (r 0.04, x 0.12, b 0.01 pu); loads of 0.5 + j0.2 pu at bus 2 and 0.7 + j0.3 pu at bus 3. I mainly need the real power the swing bus supplies.\n\nThanks,\nGrace",
     "energy_newton_load_flow", {"lines": "1 2 0.03 0.1 0.01; 2 3 0.04 0.12 0.01", "loads": "2 0.5 0.2; 3 0.7 0.3", "V1": 1.05}, "P_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a common 400 V secondary bus. T1 is rated 1000 kVA with a short-circuit voltage of 6 % (resistive part 1.2 %) and T2 is rated 630 kVA with 4.5 % (resistive part 1.1 %). The voltage ratios are equal. For a load of 1200 kW and 500 kvar, determine the apparent power supplied by T1.",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.012, "S2": 630e3, "vk2": 0.045, "vkr2": 0.011, "V_lv": 400, "P": 1200e3, "Q": 500e3}, "S1_share"),
    ("phone", "2 trafos parallel: 400kVA uk 4% ur 1%, 250kVA uk 4.5% ur 1.3%, 0.4kV side, load 500kW 200kvar. trafo 2 loading % of rating?",
     "energy_parallel_transformers", {"S1": 400e3, "vk1": 0.04, "vkr1": 0.01, "S2": 250e3, "vk2": 0.045, "vkr2": 0.013, "V_lv": 400, "P": 500e3, "Q": 200e3}, "share2_pct_of_rating"),
    ("given_find", "Given: transformer A 2.5 MVA, uk = 7 %, ukr = 0.9 %; transformer B 1.6 MVA, uk = 6 %, ukr = 1.0 %; common LV 690 V; equal ratios; load P = 3.2 MW, Q = 1.4 Mvar.\nFind: apparent power carried by transformer A.",
     "energy_parallel_transformers", {"S1": 2.5e6, "vk1": 0.07, "vkr1": 0.009, "S2": 1.6e6, "vk2": 0.06, "vkr2": 0.010, "V_lv": 690, "P": 3.2e6, "Q": 1.4e6}, "S1_share"),
    ("email", "Hello Kasia,\n\nat the plant substation a new 800 kVA unit (uk 5%, copper-loss part 1%) will run in parallel with the existing 500 kVA unit (uk 4%, 1.2% resistive), both 20/0.42 kV. With the site load at 900 kW and 350 kvar, how much real power will the existing 500 kVA transformer carry?\n\nBest regards,\nTomasz",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.05, "vkr1": 0.01, "S2": 500e3, "vk2": 0.04, "vkr2": 0.012, "V_lv": 420, "P": 900e3, "Q": 350e3}, "P2"),

    # ---- per-unit change of base
    ("textbook", "A 50 MVA, 13.8 kV generator has a reactance of 0.2 pu on its own rating and negligible resistance. Express the reactance in per unit on a 100 MVA, 13.2 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.2, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "change base: R .01 X .12 pu on 30MVA 33kV -> 100MVA 33kV, |Z| pu new?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.12, "S_old": 30e6, "V_old": 33e3, "S_new": 100e6, "V_new": 33e3}, "Z_pu_new"),
    ("given_find", "Given: transformer nameplate 250 MVA, 230 kV; R = 0.005 pu, X = 0.10 pu on nameplate base; new base 100 MVA, 220 kV.\nFind: X in pu on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.10, "S_old": 250e6, "V_old": 230e3, "S_new": 100e6, "V_new": 220e3}, "X_pu_new"),
    ("email", "Hi Colm,\n\nthe motor data sheet gives R = 0.03 pu and X = 0.18 pu on 5 MVA, 6.6 kV. Our study base is 10 MVA at 6.6 kV. What does the resistance become on the study base?\n\nThanks,\nEllen",
     "energy_per_unit_change_of_base", {"R_pu": 0.03, "X_pu": 0.18, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.6e3}, "R_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A transmission line has a series impedance of 8 + j40 Ω per phase. On a three-phase base of 100 MVA and 132 kV, find the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": 8, "X": 40, "S_base": 100e6, "V_base": 132e3}, "X_pu"),
    ("phone", "Zbase ohms for 100MVA 220kV? line R 10 X 60",
     "energy_per_unit_impedance", {"R": 10, "X": 60, "S_base": 100e6, "V_base": 220e3}, "Z_base"),
    ("given_find", "Given: R = 2.5 Ω, X = 7.5 Ω per phase; S_base = 50 MVA (3-phase); V_base = 33 kV (line-to-line).\nFind: magnitude of the per-unit impedance.",
     "energy_per_unit_impedance", {"R": 2.5, "X": 7.5, "S_base": 50e6, "V_base": 33e3}, "Z_pu"),
    ("email", "Hi Ruairi,\n\nthe 11 kV cable run works out at 0.9 ohm resistance and 1.4 ohm reactance per phase. On the 10 MVA, 11 kV base we're using, what's its reactance in per unit?\n\nCheers,\nLiam",
     "energy_per_unit_impedance", {"R": 0.9, "X": 1.4, "S_base": 10e6, "V_base": 11e3}, "X_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery delivers 5 A for 20 h in one test and 20 A for 4 h in another. It is to be used at a steady 10 A. Determine the Peukert exponent of the battery.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "k"),
    ("phone", "peukert runtime @15A? tests 2A 50h, 10A 8h, 25A 2.6h",
     "energy_peukert", {"currents": [2, 10, 25], "times": [50, 8, 2.6], "I": 15}, "runtime_h"),
    ("given_find", "Given: discharge tests at 1 A lasting 110 h and at 5 A lasting 19 h.\nFind: expected run time at 8 A (Peukert's law).",
     "energy_peukert", {"currents": [1, 5], "times": [110, 19], "I": 8}, "runtime_h"),
    ("email", "Hi Dmitri,\n\nfrom the bench tests the traction battery lasted 10 h at 10 A and 1.5 h at 50 A. If the winch draws 30 A, how many amp-hours will we actually get out of it according to Peukert?\n\nThanks,\nZoe",
     "energy_peukert", {"currents": [10, 50], "times": [10, 1.5], "I": 30}, "capacity_Ah"),
]

ANSWERABLE += [
    # ---- POA Hay-Davies
    ("textbook", "Using the Hay–Davies transposition model, compute the total irradiance on a surface tilted at 30° and facing due south (surface azimuth 180°) on day 172. The sun is at a zenith angle of 25° and an azimuth of 160°; DNI = 850 W/m², GHI = 870 W/m², DHI = 100 W/m², and the ground albedo is 0.2.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 25, "azimuth": 160, "dni": 850, "ghi": 870, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "hay-davies sky diffuse on plane? tilt 40 az 180, sun zen 55 az 220, dni 600 ghi 494 dhi 150 W/m2, alb .25, doy 300",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 180, "zenith": 55, "azimuth": 220, "dni": 600, "ghi": 494, "dhi": 150, "albedo": 0.25, "n": 300}, "poa_sky_diffuse"),
    ("given_find", "Given: Hay-Davies model; array tilt 20°, array azimuth 200°; solar zenith 35°, solar azimuth 170°; DNI 820 W/m², GHI 782 W/m², DHI 110 W/m²; albedo 0.18; day of year 130.\nFind: POA global irradiance.",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 200, "zenith": 35, "azimuth": 170, "dni": 820, "ghi": 782, "dhi": 110, "albedo": 0.18, "n": 130}, "poa_global"),
    ("email", "Hi Tanya,\n\ncan you run Hay-Davies for the east-facing carport? The panels are tilted 15 degrees and face due east (azimuth 90). On day 250 at 8:30 the sun was at zenith 60 and azimuth 100, with DNI 500, GHI 430 and DHI 180 W/m2; the grass below has an albedo of about 0.3. What total in-plane irradiance do you get?\n\nThanks,\nRob",
     "energy_poa_haydavies", {"tilt": 15, "surface_azimuth": 90, "zenith": 60, "azimuth": 100, "dni": 500, "ghi": 430, "dhi": 180, "albedo": 0.3, "n": 250}, "poa_global"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic-sky model, determine the total irradiance on a collector tilted at 35° and facing south (azimuth 180°) when the sun is at zenith 40° and azimuth 190°, with DNI = 750 W/m², GHI = 695 W/m², DHI = 120 W/m² and a ground reflectance of 0.2.",
     "energy_poa_isotropic", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 190, "dni": 750, "ghi": 695, "dhi": 120, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic sky, ground-reflected POA? tilt 60 az 180, zen 48 az 150, dni 700 ghi 608 dhi 140, snow albedo .6",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 48, "azimuth": 150, "dni": 700, "ghi": 608, "dhi": 140, "albedo": 0.6}, "poa_ground_diffuse"),
    ("given_find", "Given: tilt 25°; surface azimuth 160°; sun zenith 30°; sun azimuth 200°; DNI 880 W/m²; GHI 857 W/m²; DHI 95 W/m²; albedo 0.2 (isotropic diffuse).\nFind: beam component on the plane of array.",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 160, "zenith": 30, "azimuth": 200, "dni": 880, "ghi": 857, "dhi": 95, "albedo": 0.2}, "poa_direct"),
    ("email", "Hello Ayesha,\n\non the flat roof the modules are only tilted 10 degrees, facing south (180). For the late-afternoon point with the sun at 65 degrees zenith and 235 azimuth, DNI 400, GHI 329 and DHI 160 W/m2, and a roof albedo of 0.15, what total plane-of-array irradiance does the simple isotropic model give?\n\nRegards,\nMarkus",
     "energy_poa_isotropic", {"tilt": 10, "surface_azimuth": 180, "zenith": 65, "azimuth": 235, "dni": 400, "ghi": 329, "dhi": 160, "albedo": 0.15}, "poa_global"),

    # ---- POA Klucher
    ("textbook", "Apply the Klucher model to find the total irradiance on a south-facing plane (azimuth 180°) tilted at 45°, when the solar zenith angle is 52° and the solar azimuth is 200°. DNI = 650 W/m², GHI = 530 W/m², DHI = 130 W/m², albedo 0.2.",
     "energy_poa_klucher", {"tilt": 45, "surface_azimuth": 180, "zenith": 52, "azimuth": 200, "dni": 650, "ghi": 530, "dhi": 130, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher poa tilt 30 az 180, sun z45 az180, dni 720 ghi 634 dhi 125, alb .2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 45, "azimuth": 180, "dni": 720, "ghi": 634, "dhi": 125, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: Klucher anisotropic sky; tilt 25°, facing west (azimuth 270°); sun zenith 50°, azimuth 250°; DNI 200 W/m², GHI 379 W/m², DHI 250 W/m²; albedo 0.2.\nFind: sky-diffuse irradiance on the tilted plane.",
     "energy_poa_klucher", {"tilt": 25, "surface_azimuth": 270, "zenith": 50, "azimuth": 250, "dni": 200, "ghi": 379, "dhi": 250, "albedo": 0.2}, "poa_sky_diffuse"),
    ("email", "Hi Pedro,\n\nfor the south-east array (tilt 35 degrees, azimuth 135) I'd like the Klucher estimate of in-plane irradiance at the 10:00 point: sun at 40 degrees zenith and 120 degrees azimuth, DNI 750, GHI 695, DHI 120 W/m2, ground albedo 0.22.\n\nThanks,\nLinnea",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 135, "zenith": 40, "azimuth": 120, "dni": 750, "ghi": 695, "dhi": 120, "albedo": 0.22}, "poa_global"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) anisotropic diffuse model, calculate the plane-of-array global irradiance for a south-facing module (azimuth 180°) tilted at 30° on day 172, when the sun is at zenith 30° and azimuth 180°, DNI = 880 W/m², GHI = 857 W/m², DHI = 95 W/m² and albedo = 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 880, "ghi": 857, "dhi": 95, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "perez sky diffuse POA, tilt 20 az 180, sun zen 60 az 240, dni 500 ghi 430 dhi 180, alb .2, doy 40",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 180, "zenith": 60, "azimuth": 240, "dni": 500, "ghi": 430, "dhi": 180, "albedo": 0.2, "n": 40}, "poa_sky_diffuse"),
    ("given_find", "Given: Perez transposition; β = 35°, surface azimuth 190° (clockwise from N); θz = 48°, sun azimuth 160°; DNI = 700, GHI = 608, DHI = 140 W/m²; ρ_ground = 0.25; n = 95.\nFind: total POA irradiance.",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 190, "zenith": 48, "azimuth": 160, "dni": 700, "ghi": 608, "dhi": 140, "albedo": 0.25, "n": 95}, "poa_global"),
    ("email", "Dear Henrik,\n\nwinter check for the steep façade-adjacent array: 50 degree tilt, facing south (180), day 20. At midday the sun sat 65 degrees from the zenith at azimuth 200, with DNI 400, GHI 329 and DHI 160 W/m2, and there was snow on the ground (albedo 0.7). Could you give me the Perez plane-of-array total?\n\nKind regards,\nAstrid",
     "energy_poa_perez", {"tilt": 50, "surface_azimuth": 180, "zenith": 65, "azimuth": 200, "dni": 400, "ghi": 329, "dhi": 160, "albedo": 0.7, "n": 20}, "poa_global"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl model, determine the total irradiance on a plane tilted 40° toward the south (surface azimuth 180°) on day 200. The sun has a zenith angle of 35° and an azimuth of 195°; DNI = 820 W/m², GHI = 782 W/m², DHI = 110 W/m²; ground albedo 0.2.",
     "energy_poa_reindl", {"tilt": 40, "surface_azimuth": 180, "zenith": 35, "azimuth": 195, "dni": 820, "ghi": 782, "dhi": 110, "albedo": 0.2, "n": 200}, "poa_global"),
    ("phone", "reindl POA tilt 15 az 180, zen 25 az 150, dni 850 ghi 870 dhi 100, alb .2, doy 160",
     "energy_poa_reindl", {"tilt": 15, "surface_azimuth": 180, "zenith": 25, "azimuth": 150, "dni": 850, "ghi": 870, "dhi": 100, "albedo": 0.2, "n": 160}, "poa_global"),
    ("given_find", "Given: Reindl model inputs — tilt 30°, surface azimuth 225°, solar zenith 52°, solar azimuth 230°, DNI 650 W/m², GHI 530 W/m², DHI 130 W/m², albedo 0.2, day 280.\nFind: angle of incidence on the array (degrees).",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 225, "zenith": 52, "azimuth": 230, "dni": 650, "ghi": 530, "dhi": 130, "albedo": 0.2, "n": 280}, "aoi_deg"),
    ("email", "Hi Tobias,\n\ncould you compute the Reindl in-plane irradiance for the school roof? Tilt 28 degrees, azimuth 170, day 110; sun at 55 degrees zenith, 200 degrees azimuth; DNI 600, GHI 494, DHI 150 W/m2; albedo 0.2.\n\nThanks!\nMarie",
     "energy_poa_reindl", {"tilt": 28, "surface_azimuth": 170, "zenith": 55, "azimuth": 200, "dni": 600, "ghi": 494, "dhi": 150, "albedo": 0.2, "n": 110}, "poa_global"),

    # ---- power angle
    ("textbook", "A generator with an internal line voltage of 420 kV is connected to an infinite bus at 400 kV through a lossless transfer reactance of 80 Ω per phase. If it delivers 600 MW, find the power angle.",
     "energy_power_angle", {"V1": 400e3, "V2": 420e3, "X": 80, "P": 600e6}, "delta_deg"),
    ("phone", "steady state limit Pmax? inf bus 132kV, gen 138kV, X 45 ohm, P 200MW",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 45, "P": 200e6}, "Pmax"),
    ("given_find", "Given: infinite-bus voltage 230 kV; generator voltage 240 kV; transfer reactance 120 Ω/phase; real power transferred 300 MW.\nFind: load angle δ (degrees).",
     "energy_power_angle", {"V1": 230e3, "V2": 240e3, "X": 120, "P": 300e6}, "delta_deg"),
    ("email", "Hi Nikolai,\n\nthe plant at 285 kV feeds the 275 kV grid (treat it as an infinite bus) over a 60 ohm reactance, exporting 800 MW. How much reactive power arrives at the grid end, in var?\n\nThanks,\nHelen",
     "energy_power_angle", {"V1": 275e3, "V2": 285e3, "X": 60, "P": 800e6}, "Q_received"),

    # ---- power curve density corrected
    ("textbook", "A wind turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s → 0 kW, 5 m/s → 120 kW, 7 m/s → 450 kW, 9 m/s → 950 kW, 11 m/s → 1600 kW, 13 m/s → 2000 kW, 25 m/s → 2000 kW. Correcting the curve for an air density of 1.15 kg/m³, find the turbine output at a hub-height wind speed of 9.5 m/s.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 120, 450, 950, 1600, 2000, 2000], "v": 9.5, "rho": 1.15}, "P"),
    ("phone", "density-corrected output kW? curve 3:0 5:120 7:450 9:950 11:1600 13:2000 25:2000, v 10, rho 1.1",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 120, 450, 950, 1600, 2000, 2000], "v": 10, "rho": 1.1}, "P_kW"),
    ("given_find", "Given: standard-density power curve (m/s, kW): (4, 0), (6, 300), (8, 900), (10, 1800), (12, 2800), (14, 3300), (25, 3300); hub wind 11 m/s; site air density 1.18 kg/m³.\nFind: power output after density correction.",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 300, 900, 1800, 2800, 3300, 3300], "v": 11, "rho": 1.18}, "P"),
    ("email", "Hi Ana,\n\nthe high-altitude site only sees about 1.06 kg/m3. Our sea-level curve is 0 kW at 3 m/s, 250 kW at 6, 1000 kW at 9, 1800 kW at 12 and 1800 kW at 20 m/s. What output should I expect at 8 m/s once the curve is corrected for density?\n\nBest,\nJorge",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 250, 1000, 1800, 1800], "v": 8, "rho": 1.06}, "P"),

    # ---- power curve output
    ("textbook", "A small wind turbine has the power curve: 3 m/s, 0 kW; 4 m/s, 40 kW; 6 m/s, 250 kW; 8 m/s, 700 kW; 10 m/s, 1300 kW; 12 m/s, 1500 kW; 25 m/s, 1500 kW. Interpolating linearly, find the output power at a hub-height wind speed of 7 m/s.",
     "energy_power_curve_output", {"speeds": [3, 4, 6, 8, 10, 12, 25], "powers": [0, 40, 250, 700, 1300, 1500, 1500], "v": 7}, "P"),
    ("phone", "pwr curve 3:0 5:100 8:600 11:1500 14:2000 25:2000 kW, v 9.2 m/s -> kW?",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 100, 600, 1500, 2000, 2000], "v": 9.2}, "P_kW"),
    ("given_find", "Given: power curve points (wind speed, output) = (4 m/s, 0), (7 m/s, 500 kW), (10 m/s, 1500 kW), (13 m/s, 2300 kW), (25 m/s, 2300 kW); hub wind speed 12 m/s.\nFind: turbine output.",
     "energy_power_curve_output", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 500, 1500, 2300, 2300], "v": 12}, "P"),
    ("email", "Hey Sam,\n\nusing the manufacturer's curve (0 kW at 3.5 m/s, 180 kW at 6, 620 kW at 8.5, 1350 kW at 11, 1650 kW at 13, 1650 kW at 25), what would the turbine make with the hub anemometer showing 10 m/s?\n\nCheers,\nMia",
     "energy_power_curve_output", {"speeds": [3.5, 6, 8.5, 11, 13, 25], "powers": [0, 180, 620, 1350, 1650, 1650], "v": 10}, "P"),
]

ANSWERABLE += [
    # ---- PV array output
    ("textbook", "A 10 kW (STC) PV array uses modules with a NOCT of 45 °C and a power temperature coefficient of −0.4 %/°C. Estimate the DC output when the plane-of-array irradiance is 900 W/m² and the ambient temperature is 30 °C.",
     "energy_pv_array_output", {"poa": 900, "T_air": 30 + K0, "noct": 45 + K0, "pdc0": 10e3, "gamma": -0.004}, "pdc"),
    ("phone", "array dc output? 5kWp, poa 750, Tamb 20C, NOCT 46C, gamma -0.38%/C",
     "energy_pv_array_output", {"poa": 750, "T_air": 20 + K0, "noct": 46 + K0, "pdc0": 5e3, "gamma": -0.0038}, "pdc"),
    ("given_find", "Given: array rating 100 kW at STC; in-plane irradiance 1000 W/m²; ambient 35 °C; NOCT 44 °C; temperature coefficient of power −0.35 %/K.\nFind: temperature derating factor.",
     "energy_pv_array_output", {"poa": 1000, "T_air": 35 + K0, "noct": 44 + K0, "pdc0": 100e3, "gamma": -0.0035}, "derate"),
    ("email", "Hi Omar,\n\nfor the 250 kW ground mount, what DC power should we see at 850 W/m2 in-plane with 27 C ambient? Modules have NOCT 45 C and a Pmax coefficient of -0.37 %/K.\n\nThanks,\nIrene",
     "energy_pv_array_output", {"poa": 850, "T_air": 27 + K0, "noct": 45 + K0, "pdc0": 250e3, "gamma": -0.0037}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A PV module is characterized by the De Soto reference parameters IL,ref = 9.0 A, I0,ref = 1×10⁻¹⁰ A, a_ref = 1.9 V, Rs = 0.3 Ω, Rsh,ref = 400 Ω and αsc = 0.004 A/K. Determine its maximum power at 800 W/m² and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 45 + K0, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9.0, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Pmp"),
    ("phone", "module Voc at 1000W/m2 & 65C cell? desoto ref IL 10.5A I0 3e-11A a 2.1V Rs .28 Rsh 600 alpha .005 A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 65 + K0, "alpha_sc": 0.005, "a_ref": 2.1, "IL_ref": 10.5, "I0_ref": 3e-11, "Rsh_ref": 600, "Rs": 0.28}, "Voc"),
    ("given_find", "Given: G = 600 W/m²; T_cell = 30 °C; IL_ref = 8.2 A; I0_ref = 8e-11 A; a_ref = 1.75 V; Rs = 0.32 Ω; Rsh_ref = 350 Ω; α_sc = 0.0035 A/K (De Soto, silicon defaults).\nFind: maximum power point power Pmp.",
     "energy_pv_module_at_conditions", {"G": 600, "T_cell": 30 + K0, "alpha_sc": 0.0035, "a_ref": 1.75, "IL_ref": 8.2, "I0_ref": 8e-11, "Rsh_ref": 350, "Rs": 0.32}, "Pmp"),
    ("email", "Hi Kofi,\n\nI need the module's peak power at 400 W/m2 and 20 degC cell temperature for the low-light loss study. Reference single-diode parameters: photocurrent 9.6 A, saturation current 2e-10 A, modified ideality factor 1.85 V, series resistance 0.35 ohm, shunt resistance 450 ohm, Isc temperature coefficient 0.0045 A/K.\n\nThanks,\nVera",
     "energy_pv_module_at_conditions", {"G": 400, "T_cell": 20 + K0, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 9.6, "I0_ref": 2e-10, "Rsh_ref": 450, "Rs": 0.35}, "Pmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, calculate the DC power of a 6 kW array when the effective irradiance reaching the cells is 850 W/m², the cell temperature is 48 °C and the temperature coefficient is −0.45 %/°C.",
     "energy_pvwatts_dc", {"G_eff": 850, "T_cell": 48 + K0, "pdc0": 6e3, "gamma": -0.0045}, "pdc"),
    ("phone", "pvwatts dc in kW? 300kWdc, Geff 920, Tc 55C, gamma -.35%",
     "energy_pvwatts_dc", {"G_eff": 920, "T_cell": 55 + K0, "pdc0": 300e3, "gamma": -0.0035}, "pdc_kW"),
    ("given_find", "Given: nameplate 4.2 kW; effective irradiance 500 W/m²; cell temperature 15 °C; γ = −0.004 /K.\nFind: DC output (PVWatts).",
     "energy_pvwatts_dc", {"G_eff": 500, "T_cell": 15 + K0, "pdc0": 4.2e3, "gamma": -0.004}, "pdc"),
    ("email", "Hi Pat,\n\nquick PVWatts check: 1.5 MW DC block, 780 W/m2 effective irradiance, cells at 52 degrees C, temperature coefficient -0.34% per degree. What DC power does the formula give?\n\nRegards,\nSunil",
     "energy_pvwatts_dc", {"G_eff": 780, "T_cell": 52 + K0, "pdc0": 1.5e6, "gamma": -0.0034}, "pdc"),

    # ---- PVWatts inverter
    ("textbook", "An inverter with a DC input rating of 5 kW and a nominal efficiency of 96 % receives 3 kW of DC power. Using the PVWatts inverter model, determine the AC output power.",
     "energy_pvwatts_inverter", {"pdc": 3000, "pdc0": 5000, "eta_nom": 0.96}, "pac"),
    ("phone", "pvwatts inverter eff at 800W dc in, 10kW dc rating?",
     "energy_pvwatts_inverter", {"pdc": 800, "pdc0": 10e3}, "efficiency"),
    ("given_find", "Given: inverter DC rating 60 kW; nominal efficiency 97 %; reference efficiency 96.37 %; DC input 45 kW.\nFind: AC power out.",
     "energy_pvwatts_inverter", {"pdc": 45e3, "pdc0": 60e3, "eta_nom": 0.97, "eta_ref": 0.9637}, "pac"),
    ("email", "Hello Alina,\n\nthe string inverter on the barn is rated 8 kW DC input with the default PVWatts efficiencies. At the moment it's being fed 7.6 kW DC. What AC power should the meter show?\n\nThanks,\nKurt",
     "energy_pvwatts_inverter", {"pdc": 7.6e3, "pdc0": 8e3}, "pac"),

    # ---- PVWatts losses
    ("textbook", "A PV system has the following loss estimates: soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %. Treating the losses as independent (multiplicative), find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts total loss %? soiling 5%, shading 0, everything else default",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0}, "total_loss_pct"),
    ("given_find", "Given: soiling 3 %; shading 1 %; snow 2 %; mismatch 2 %; wiring 1.5 %; connections 0.5 %; LID 1 %; nameplate 1 %; age 4 %; availability 2 %.\nFind: the combined performance factor (product of 1 − loss).",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.01, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.01, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.02}, "performance_factor"),
    ("email", "Hi Bea,\n\nfor the mountain site I'd keep all the standard PVWatts loss defaults except snow, which should be 4 %, and age, which should be 2.5 %. What total system loss percentage does that give?\n\nCheers,\nMax",
     "energy_pvwatts_losses", {"snow": 0.04, "age": 0.025}, "total_loss_pct"),

    # ---- short line
    ("textbook", "A short three-phase transmission line with per-phase resistance 3 Ω and reactance 6 Ω delivers 10 MW at 0.8 power factor lagging to a load at 33 kV (line). Calculate the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 10e6, "pf": 0.8, "R": 3, "X": 6, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line eff %? 11kV recv, 3MW pf .85 lag, R1.2 X1.8 ohm/ph",
     "energy_short_line", {"Vr": 11e3, "P": 3e6, "pf": 0.85, "R": 1.2, "X": 1.8, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: short line; receiving end 66 kV; load 25 MW at 0.9 pf leading; R = 4 Ω, X = 12 Ω per phase.\nFind: sending-end voltage (line-to-line).",
     "energy_short_line", {"Vr": 66e3, "P": 25e6, "pf": 0.9, "R": 4, "X": 12, "pf_type": "leading"}, "Vs"),
    ("email", "Hi Declan,\n\nthe 22 kV spur to the quarry is short enough to ignore capacitance: about 2.5 ohm resistance and 4 ohm reactance per phase. The quarry takes 5 MW at 0.75 pf lagging at 22 kV. What voltage regulation in percent are we looking at?\n\nThanks,\nFiona",
     "energy_short_line", {"Vr": 22e3, "P": 5e6, "pf": 0.75, "R": 2.5, "X": 4, "pf_type": "lagging"}, "regulation_pct"),

    # ---- single diode current
    ("textbook", "A PV module is modelled by the single-diode equation with photocurrent IL = 8.8 A, saturation current I0 = 5×10⁻¹⁰ A, series resistance Rs = 0.25 Ω, shunt resistance Rsh = 300 Ω and modified ideality factor nNsVth = 1.8 V. Find the module current at a terminal voltage of 32 V.",
     "energy_single_diode_current", {"V": 32, "IL": 8.8, "I0": 5e-10, "Rs": 0.25, "Rsh": 300, "nNsVth": 1.8}, "I"),
    ("phone", "single diode I at V=28V? IL 9.5 I0 1e-10 Rs .3 Rsh 500 nNsVth 1.75",
     "energy_single_diode_current", {"V": 28, "IL": 9.5, "I0": 1e-10, "Rs": 0.3, "Rsh": 500, "nNsVth": 1.75}, "I"),
    ("given_find", "Given: IL = 6.1 A; I0 = 2e-9 A; Rs = 0.5 Ω; Rsh = 250 Ω; nNsVth = 1.6 V; operating voltage 30 V.\nFind: power delivered by the module.",
     "energy_single_diode_current", {"V": 30, "IL": 6.1, "I0": 2e-9, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.6}, "P"),
    ("email", "Hi Leo,\n\nthe MPPT is holding the module at 35 V. With our fitted single-diode parameters (photocurrent 10.2 A, dark saturation current 3e-11 A, Rs 0.22 ohm, Rsh 700 ohm, nNsVth 2.0 V), what current is it putting out?\n\nThanks,\nNora",
     "energy_single_diode_current", {"V": 35, "IL": 10.2, "I0": 3e-11, "Rs": 0.22, "Rsh": 700, "nNsVth": 2.0}, "I"),

    # ---- single diode MPP
    ("textbook", "For a PV module with single-diode parameters IL = 9.0 A, I0 = 1×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V, find the power at the maximum power point.",
     "energy_single_diode_mpp", {"IL": 9.0, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "Pmp"),
    ("phone", "single diode Vmp? IL 7.5A I0 4e-10A Rs .4 Rsh 250 nNsVth 1.7V",
     "energy_single_diode_mpp", {"IL": 7.5, "I0": 4e-10, "Rs": 0.4, "Rsh": 250, "nNsVth": 1.7}, "Vmp"),
    ("given_find", "Given: photocurrent 11 A; saturation current 6e-11 A; series resistance 0.2 Ω; shunt resistance 800 Ω; nNsVth 2.2 V.\nFind: fill factor.",
     "energy_single_diode_mpp", {"IL": 11, "I0": 6e-11, "Rs": 0.2, "Rsh": 800, "nNsVth": 2.2}, "FF"),
    ("email", "Hello Ruben,\n\nwhat maximum power does the single-diode model give for our degraded panel? Fitted values: IL 8.1 A, I0 9e-10 A, Rs 0.6 ohm, Rsh 150 ohm, nNsVth 1.85 V.\n\nBest,\nGiulia",
     "energy_single_diode_mpp", {"IL": 8.1, "I0": 9e-10, "Rs": 0.6, "Rsh": 150, "nNsVth": 1.85}, "Pmp"),

    # ---- single diode voltage
    ("textbook", "A PV module has single-diode parameters IL = 9.0 A, I0 = 1×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V. Determine the terminal voltage when the module delivers 7.5 A.",
     "energy_single_diode_voltage", {"I": 7.5, "IL": 9.0, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),
    ("phone", "single diode V at I=5A? IL 8 I0 2e-10 Rs .35 Rsh 350 nNsVth 1.8",
     "energy_single_diode_voltage", {"I": 5, "IL": 8, "I0": 2e-10, "Rs": 0.35, "Rsh": 350, "nNsVth": 1.8}, "V"),
    ("given_find", "Given: load current 9 A; IL = 10 A; I0 = 5e-11 A; Rs = 0.25 Ω; Rsh = 600 Ω; nNsVth = 2.0 V.\nFind: output power at that current.",
     "energy_single_diode_voltage", {"I": 9, "IL": 10, "I0": 5e-11, "Rs": 0.25, "Rsh": 600, "nNsVth": 2.0}, "P"),
    ("email", "Hi Ethan,\n\nif the charge controller pulls 4.2 A from the panel, what voltage will it sit at? Single-diode parameters are IL 5.0 A, I0 1.2e-9 A, Rs 0.45 ohm, Rsh 200 ohm and nNsVth 1.5 V.\n\nThanks,\nClara",
     "energy_single_diode_voltage", {"I": 4.2, "IL": 5.0, "I0": 1.2e-9, "Rs": 0.45, "Rsh": 200, "nNsVth": 1.5}, "V"),

    # ---- SLG fault
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus with Thevenin sequence reactances X1 = 0.25 pu, X2 = 0.25 pu and X0 = 0.1 pu. The fault is solid (zero impedance) and the prefault voltage is 1.0 pu. Find the fault current in phase a.",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.1}, "Ia"),
    ("phone", "SLG fault X1 .15 X2 .15 X0 .2 pu, Zf j0.05, Ia?",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.2, "Xf": 0.05}, "Ia"),
    ("given_find", "Given: phase-a-to-ground fault; X1 = 0.12 pu, X2 = 0.14 pu, X0 = 0.3 pu; fault resistance Rf = 0.1 pu; Vf = 1.0 pu.\nFind: magnitude of the phase-b voltage during the fault.",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.3, "Rf": 0.1}, "Vb"),
    ("email", "Hi Hamid,\n\nfor the earth-fault relay at the 132 kV bus: positive and negative sequence reactances are both 0.08 pu and the zero sequence is 0.05 pu, prefault 1.02 pu. What single-line-to-ground fault current flows in the faulted phase (pu)?\n\nRegards,\nLouise",
     "energy_slg_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.05, "Vf": 1.02}, "Ia"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on 21 March (day 80 of the year).",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination day 300 spencer, in rad",
     "energy_solar_declination", {"n": 300, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 45 (14 February); Spencer's Fourier series.\nFind: solar declination in degrees.",
     "energy_solar_declination", {"n": 45, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Mona,\n\nwhat's the solar declination on day 172? The Cooper formula is fine.\n\nThanks,\nSimon",
     "energy_solar_declination", {"n": 172, "method": "cooper"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Determine the solar elevation angle at latitude 40° N, longitude 105° W on day 172 at 13:00 local standard time (UTC−7).",
     "energy_solar_position", {"latitude": 40, "longitude": -105, "n": 172, "clock": 13, "utc_offset": -7}, "elevation_deg"),
    ("phone", "sun azimuth? lat 51.5N lon 0.1W, doy 100, 15:30 GMT",
     "energy_solar_position", {"latitude": 51.5, "longitude": -0.1, "n": 100, "clock": 15.5, "utc_offset": 0}, "azimuth_deg"),
    ("given_find", "Given: latitude 35.2° S; longitude 149.1° E; day of year 355; clock time 10:45 local standard time; time zone UTC+10.\nFind: solar zenith angle.",
     "energy_solar_position", {"latitude": -35.2, "longitude": 149.1, "n": 355, "clock": 10.75, "utc_offset": 10}, "zenith_deg"),
    ("email", "Hi Ulla,\n\nfor the shading photos taken in Munich (48.1 N, 11.6 E) on day 60 at 11:20 CET (UTC+1, standard time), how high was the sun above the horizon?\n\nDanke,\nFelix",
     "energy_solar_position", {"latitude": 48.1, "longitude": 11.6, "n": 60, "clock": 11 + 20 / 60, "utc_offset": 1}, "elevation_deg"),

    # ---- solar time / hour angle
    ("textbook", "A site is located at longitude 75° W in a time zone of UTC−5. Find the hour angle at 14:30 local standard time on day 172.",
     "energy_solar_time_hour_angle", {"n": 172, "clock": 14.5, "longitude": -75, "utc_offset": -5}, "hour_angle_deg"),
    ("phone", "apparent solar time at 9:15 local std, lon 2.35E, UTC+1, doy 250",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 9.25, "longitude": 2.35, "utc_offset": 1}, "solar_time_h"),
    ("given_find", "Given: longitude 77.2° E; time zone UTC+5.5; local standard clock time 12:00; day number 30.\nFind: hour angle (degrees, negative before solar noon).",
     "energy_solar_time_hour_angle", {"n": 30, "clock": 12.0, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("email", "Hi Daniela,\n\nour logger in Lisbon (9.1 W) runs on UTC with no daylight saving. For the 16:40 record on day 210, what is the hour angle of the sun?\n\nObrigado,\nRui",
     "energy_solar_time_hour_angle", {"n": 210, "clock": 16 + 40 / 60, "longitude": -9.1, "utc_offset": 0}, "hour_angle_deg"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack has 100 cells in series, each at an average voltage of 0.7 V, and carries 200 A. Calculate the electrical power output of the stack.",
     "energy_stack_electrical_power", {"I": 200, "N": 100, "V_cell": 0.7}, "P"),
    ("phone", "stack V? 250 cells x 0.68V, 120A",
     "energy_stack_electrical_power", {"I": 120, "N": 250, "V_cell": 0.68}, "V_stack"),
    ("given_find", "Given: electrolyser stack of 40 cells in series; cell voltage 1.95 V; current 800 A.\nFind: electrical power input (kW).",
     "energy_stack_electrical_power", {"I": 800, "N": 40, "V_cell": 1.95}, "P_kW"),
    ("email", "Hello Ivan,\n\nthe bus fuel cell has 370 cells averaging 0.72 V at 280 A. What's the gross electrical power?\n\nBest,\nSara",
     "energy_stack_electrical_power", {"I": 280, "N": 370, "V_cell": 0.72}, "P"),

    # ---- sun angles
    ("textbook", "At a latitude of 40° N, with a solar declination of 23.45° and an hour angle of 30° (afternoon), find the solar elevation angle.",
     "energy_sun_angles", {"latitude": 40, "declination": 23.45, "hour_angle": 30}, "elevation_deg"),
    ("phone", "sun azimuth lat 52N decl -10 hour angle -45",
     "energy_sun_angles", {"latitude": 52, "declination": -10, "hour_angle": -45}, "azimuth_deg"),
    ("given_find", "Given: φ = 25° N; δ = 12°; ω = -60°.\nFind: solar zenith angle.",
     "energy_sun_angles", {"latitude": 25, "declination": 12, "hour_angle": -60}, "zenith_deg"),
    ("email", "Hi Tim,\n\nfor the tutorial sheet: latitude 33.9 degrees south, declination -23.45 degrees (southern summer solstice), hour angle 15 degrees after noon. How high is the sun?\n\nCheers,\nAmy",
     "energy_sun_angles", {"latitude": -33.9, "declination": -23.45, "hour_angle": 15}, "elevation_deg"),

    # ---- sunrise / sunset
    ("textbook", "Calculate the length of the day at latitude 51.5° N, longitude 0°, on day 172, for a time zone of UTC+0.",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": 0, "n": 172, "utc_offset": 0}, "day_length_h"),
    ("phone", "sunset time? lat 41.9N lon 12.5E UTC+1 doy 300",
     "energy_sunrise_sunset", {"latitude": 41.9, "longitude": 12.5, "n": 300, "utc_offset": 1}, "sunset_h"),
    ("given_find", "Given: latitude 30° N; longitude 90° W; time zone UTC−6 (standard time); day 15.\nFind: sunrise, local clock time (decimal hours).",
     "energy_sunrise_sunset", {"latitude": 30, "longitude": -90, "n": 15, "utc_offset": -6}, "sunrise_h"),
    ("email", "Hi Kirsten,\n\nhow many hours of daylight does Oslo get on day 100? It's at 59.9 N, 10.75 E, and use UTC+1.\n\nTakk,\nErik",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 100, "utc_offset": 1}, "day_length_h"),
]

ANSWERABLE += [
    # ---- symmetrical fault
    ("textbook", "Generator G1 (reactance 0.2 pu) is connected to bus 1 and generator G2 (reactance 0.25 pu) to bus 2; buses 1 and 2 are joined by a line of reactance 0.1 pu. All prefault voltages are 1.0 pu and load currents are neglected. Using the bus impedance matrix, find the fault current for a bolted three-phase fault at bus 2.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-2 0.25, 1-2 0.1", "fault_bus": 2}, "If"),
    ("phone", "3ph fault @ bus 3, If in amps? branches 0-1 .15, 1-2 .1, 2-3 .2, 0-3 .3 pu; base 100MVA 132kV",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 1-2 0.1, 2-3 0.2, 0-3 0.3", "fault_bus": 3, "S_base": 100e6, "V_base": 132e3}, "If_A"),
    ("given_find", "Given: reactance network (pu) — source at bus 1 through 0.1, source at bus 3 through 0.2, line 1-2 0.15, line 2-3 0.15, line 1-3 0.3; bolted three-phase fault at bus 2; Vf = 1.0 pu.\nFind: voltage magnitude at bus 1 during the fault.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-3 0.2, 1-2 0.15, 2-3 0.15, 1-3 0.3", "fault_bus": 2}, "V", 0),
    ("email", "Hi Marek,\n\nfor the switchgear rating check: the grid infeed is 0.08 pu to bus 1, the local generator 0.3 pu to bus 2, and the tie between buses 1 and 2 is 0.12 pu. Take a prefault voltage of 1.05 pu and an arc/fault reactance of 0.05 pu for a three-phase fault at bus 2. What is the fault current in per unit?\n\nThanks,\nEva",
     "energy_symmetrical_fault", {"network": "0-1 0.08, 0-2 0.3, 1-2 0.12", "fault_bus": 2, "Vf": 1.05, "Xf": 0.05}, "If"),

    # ---- synchronous generator
    ("textbook", "An 11 kV, star-connected, cylindrical-rotor synchronous generator supplies 500 A at 0.8 power factor lagging. Its synchronous reactance is 6 Ω per phase and the armature resistance is negligible. Determine the internal generated EMF (line value).",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 500, "pf": 0.8, "Xs": 6, "Ra": 0, "pf_type": "lagging"}, "E_line"),
    ("phone", "sync gen load angle? 13.8kV Y, 1000A, pf .9 lag, Xs 2.5 ohm, Ra .1",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 1000, "pf": 0.9, "Xs": 2.5, "Ra": 0.1, "pf_type": "lagging"}, "delta_deg"),
    ("given_find", "Given: 6.6 kV star-connected round-rotor alternator; armature current 300 A; pf 0.85 leading; Xs = 8 Ω/phase; Ra neglected.\nFind: E_f line-to-line.",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 300, "pf": 0.85, "Xs": 8, "pf_type": "leading"}, "E_line"),
    ("email", "Hi Gareth,\n\nthe 3.3 kV standby set (star, cylindrical rotor) is running at 250 A, 0.8 pf lagging. Synchronous reactance is about 4.5 ohm per phase and armature resistance 0.2 ohm. What internal EMF line voltage does the excitation have to provide?\n\nCheers,\nLisa",
     "energy_synchronous_generator", {"VL": 3.3e3, "IL": 250, "pf": 0.8, "Xs": 4.5, "Ra": 0.2, "pf_type": "lagging"}, "E_line"),

    # ---- synchronous speed
    ("textbook", "A 6-pole, 50 Hz induction motor operates with a slip of 4 %. Calculate the rotor speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 6, "s": 0.04}, "n_rotor_rpm"),
    ("phone", "sync speed 60Hz 8 pole?",
     "energy_synchronous_speed", {"f": 60, "poles": 8}, "n_sync_rpm"),
    ("given_find", "Given: 4-pole, 50 Hz induction motor; measured shaft speed 1455 rpm.\nFind: slip (as a fraction).",
     "energy_synchronous_speed", {"f": 50, "poles": 4, "n_r": 1455 * RPM}, "slip"),
    ("email", "Hi Oskar,\n\nthe run-of-river unit is a 24-pole machine on the 50 Hz grid. What speed in rpm does the turbine need to turn at for synchronism?\n\nRegards,\nHanna",
     "energy_synchronous_speed", {"f": 50, "poles": 24}, "n_sync_rpm"),

    # ---- three-phase power
    ("textbook", "A balanced delta-connected load draws a line current of 25 A from a 415 V three-phase supply at a power factor of 0.85 lagging. Calculate the total real power consumed.",
     "energy_three_phase_power", {"VL": 415, "IL": 25, "pf": 0.85, "connection": "delta", "pf_type": "lagging"}, "P"),
    ("phone", "3ph 400V 63A pf .8 lag, star load, kvar?",
     "energy_three_phase_power", {"VL": 400, "IL": 63, "pf": 0.8, "connection": "star", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: 690 V (line); line current 120 A; balanced delta load; pf 0.9 lagging.\nFind: current in each phase of the load.",
     "energy_three_phase_power", {"VL": 690, "IL": 120, "pf": 0.9, "connection": "delta", "pf_type": "lagging"}, "I_phase"),
    ("email", "Hi Aaron,\n\nthe new UPS load on the 11 kV board is wye-connected and the CT reads 150 A per line with a 0.92 leading power factor. How much real power is it taking?\n\nThanks,\nBridget",
     "energy_three_phase_power", {"VL": 11e3, "IL": 150, "pf": 0.92, "connection": "star", "pf_type": "leading"}, "P"),

    # ---- transformer loading
    ("textbook", "A 630 kVA, 20/0.4 kV distribution transformer has a short-circuit voltage of 6 % (resistive part 1.2 %), no-load loss 1.5 kW and no-load current 0.3 %. With rated voltage on the HV side it supplies a load of 450 kW and 200 kvar. Find the LV terminal voltage.",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.012, "P0": 1500, "i0": 0.003, "P": 450e3, "Q": 200e3}, "V_lv_actual"),
    ("phone", "trafo 1000kVA 11/0.415kV uk 5% ukr 1% P0 1.8kW i0 .5%, load 800kW 300kvar -> loading %?",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 11e3, "V_lv": 415, "vk": 0.05, "vkr": 0.01, "P0": 1800, "i0": 0.005, "P": 800e3, "Q": 300e3}, "loading_pct"),
    ("given_find", "Given: 2.5 MVA, 33/0.69 kV; vk = 7 %; vkr = 0.8 %; P0 = 3.2 kW; i0 = 0.4 %; load P = 2.0 MW, Q = 0.9 Mvar on the LV side; rated HV voltage applied.\nFind: LV voltage under load.",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 690, "vk": 0.07, "vkr": 0.008, "P0": 3200, "i0": 0.004, "P": 2.0e6, "Q": 0.9e6}, "V_lv_actual"),
    ("email", "Hi Ines,\n\nthe 400 kVA 10/0.4 kV unit at the school (uk 4 %, ukr 1.1 %, no-load loss 0.9 kW, no-load current 0.6 %) is feeding about 300 kW and 120 kvar. What efficiency is it running at?\n\nBest,\nRafael",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.011, "P0": 900, "i0": 0.006, "P": 300e3, "Q": 120e3}, "efficiency_pct"),

    # ---- transformer max efficiency
    ("textbook", "A 200 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 3 kW. Operating at 0.8 power factor, at what fraction of full load does maximum efficiency occur?",
     "energy_transformer_max_efficiency", {"S": 200e3, "P_core": 1200, "P_cu_fl": 3000, "pf": 0.8}, "load_fraction"),
    ("phone", "max eff %? 500kVA, core loss 1.5kW, Cu loss FL 6kW, pf .85",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1500, "P_cu_fl": 6000, "pf": 0.85}, "efficiency_max_pct"),
    ("given_find", "Given: rating 1 MVA; no-load loss 2.1 kW; copper loss at rated load 10.5 kW; unity power factor.\nFind: load fraction at maximum efficiency.",
     "energy_transformer_max_efficiency", {"S": 1e6, "P_core": 2100, "P_cu_fl": 10500, "pf": 1.0}, "load_fraction"),
    ("email", "Hello Dev,\n\nour 100 kVA pole-mount unit has 400 W iron loss and 1.6 kW copper loss at full load. Loads run at 0.9 pf. At what per-unit loading does it hit peak efficiency?\n\nThanks,\nJulia",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 400, "P_cu_fl": 1600, "pf": 0.9}, "load_fraction"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V single-phase transformer has equivalent series impedance 1.2 + j2.5 Ω referred to the primary, with core-loss resistance 60 kΩ and magnetizing reactance 15 kΩ on the primary side. Using the approximate equivalent circuit, find the voltage regulation at full load, 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 2.5, "Rc": 60e3, "Xm": 15e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "xfmr eff at half load? 25kVA 2200/220V, Req 2.4 Xeq 4.8 (HV side), Rc 40k Xm 10k ohm, pf .9 lag",
     "energy_transformer_performance", {"S": 25e3, "V1": 2200, "V2": 220, "Req": 2.4, "Xeq": 4.8, "Rc": 40e3, "Xm": 10e3, "load": 0.5, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: 100 kVA, 11000/415 V; Req = 12 Ω, Xeq = 30 Ω (referred to HV); Rc = 250 kΩ, Xm = 60 kΩ (HV side); load 75 % of rating at pf 0.85 lagging.\nFind: percentage voltage regulation.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11000, "V2": 415, "Req": 12, "Xeq": 30, "Rc": 250e3, "Xm": 60e3, "load": 0.75, "pf": 0.85, "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hi Conor,\n\nI'm checking the lab transformer (10 kVA, 480/120 V). Referred to the 480 V side it has Req 0.9 ohm, Xeq 1.7 ohm, Rc 9 kohm and Xm 2.5 kohm. At full load with a 0.8 leading power factor, what regulation in percent should the students measure?\n\nThanks,\nMaeve",
     "energy_transformer_performance", {"S": 10e3, "V1": 480, "V2": 120, "Req": 0.9, "Xeq": 1.7, "Rc": 9e3, "Xm": 2.5e3, "load": 1.0, "pf": 0.8, "pf_type": "leading"}, "regulation_pct"),

    # ---- transformer tests
    ("textbook", "Open-circuit and short-circuit tests on a single-phase transformer gave: open-circuit test 240 V, 2.0 A, 80 W; short-circuit test 60 V, 20.8 A, 500 W. Determine the equivalent leakage reactance referred to the short-circuit (test) side.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 2.0, "Poc": 80, "Vsc": 60, "Isc": 20.8, "Psc": 500}, "Xeq"),
    ("phone", "OC test 400V 1.5A 120W, SC test 25V 10A 150W -> Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 1.5, "Poc": 120, "Vsc": 25, "Isc": 10, "Psc": 150}, "Rc"),
    ("given_find", "Given: no-load test V0 = 230 V, I0 = 0.45 A, P0 = 35 W; short-circuit test Vsc = 18 V, Isc = 8.7 A, Psc = 95 W.\nFind: equivalent series reactance Xeq.",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.45, "Poc": 35, "Vsc": 18, "Isc": 8.7, "Psc": 95}, "Xeq"),
    ("email", "Hi Selin,\n\nresults from this morning's transformer tests: open circuit at 415 V drew 3.1 A and 210 W; short circuit at 42 V drew 52 A and 880 W. Could you work out the leakage reactance from that?\n\nThanks,\nAdam",
     "energy_transformer_tests", {"Voc": 415, "Ioc": 3.1, "Poc": 210, "Vsc": 42, "Isc": 52, "Psc": 880}, "Xeq"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a constant-power load of 8 MW and 4 Mvar through a line with R = 2 Ω and X = 8 Ω per phase. Determine the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 2, "X": 8, "P": 8e6, "Q": 4e6}, "Vr"),
    ("phone", "2-bus Vr? Vs 11kV, line R .5 X 1.2 ohm, load 3MW 1.5Mvar",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.5, "X": 1.2, "P": 3e6, "Q": 1.5e6}, "Vr"),
    ("given_find", "Given: sending-end 132 kV (slack); R = 6 Ω, X = 30 Ω per phase; load 60 MW + j25 Mvar (constant power).\nFind: voltage drop in percent of V_s.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 6, "X": 30, "P": 60e6, "Q": 25e6}, "voltage_drop_pct"),
    ("email", "Hi Viktor,\n\nthe data centre on the 20 kV feeder draws 6 MW and, with its filter banks, exports 1 Mvar (so the load is capacitive). The feeder is about 1.5 ohm resistance and 3 ohm reactance per phase and the substation holds 20 kV. What voltage do we get at the data centre end?\n\nRegards,\nNina",
     "energy_two_bus_load_flow", {"Vs": 20e3, "R": 1.5, "X": 3, "P": 6e6, "Q": -1e6}, "Vr"),

    # ---- Weibull AEP
    ("textbook", "A wind turbine with the power curve 3 m/s → 0 kW, 5 m/s → 150 kW, 8 m/s → 800 kW, 12 m/s → 2000 kW, 25 m/s → 2000 kW is installed at a site whose wind speeds follow a Weibull distribution with k = 2 and c = 7 m/s. Assuming 100 % availability, estimate the annual energy production in MWh.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2, "c": 7}, "AEP_MWh"),
    ("phone", "cap factor? weibull k 2.3 c 8.5 m/s, curve 3:0 6:300 9:1200 12:2500 25:2500 kW",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1200, 2500, 2500], "k": 2.3, "c": 8.5}, "capacity_factor"),
    ("given_find", "Given: power curve (m/s, kW) = (4, 0), (7, 400), (10, 1500), (13, 3000), (25, 3000); Weibull k = 1.8, c = 9 m/s; period 8760 h.\nFind: AEP (MWh).",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 400, 1500, 3000, 3000], "k": 1.8, "c": 9, "hours": 8760}, "AEP_MWh"),
    ("email", "Hi Finn,\n\nfor the feasibility memo: with a Weibull shape of 2.1 and scale 6.5 m/s, and the small turbine's curve of 0 kW at 3 m/s, 20 kW at 5, 60 kW at 8, 100 kW at 11 and 100 kW up to 20 m/s, what's the long-run mean output in kW?\n\nThanks,\nSigrid",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 20], "powers": [0, 20, 60, 100, 100], "k": 2.1, "c": 6.5}, "mean_power_kW"),

    # ---- Weibull wind statistics
    ("textbook", "The wind speed at a site follows a Weibull distribution with shape factor k = 2 and scale factor c = 8 m/s. For an air density of 1.225 kg/m³, calculate the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": 8, "rho": 1.225}, "power_density"),
    ("phone", "weibull k2.2 c7.5 m/s rho 1.2, mean speed?",
     "energy_weibull_wind", {"k": 2.2, "c": 7.5, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: Weibull shape k = 1.7; scale c = 9.2 m/s; air density 1.19 kg/m³.\nFind: mean power density (W/m²).",
     "energy_weibull_wind", {"k": 1.7, "c": 9.2, "rho": 1.19}, "power_density"),
    ("email", "Hello Petra,\n\nthe offshore buoy fit gives Weibull k = 2.4 and c = 10.5 m/s, with air density around 1.23 kg/m3. Which wind speed carries the most energy? We want to centre the rated speed near it.\n\nBest,\nLars",
     "energy_weibull_wind", {"k": 2.4, "c": 10.5, "rho": 1.23}, "v_max_energy"),

    # ---- wind power
    ("textbook", "Calculate the power available in the wind passing through the swept area of a rotor of diameter 80 m when the wind speed is 10 m/s and the air density is 1.225 kg/m³.",
     "energy_wind_power", {"rho": 1.225, "D": 80, "v": 10}, "P_wind"),
    ("phone", "turbine P at Cp .45, D 40m, v 12, rho 1.2",
     "energy_wind_power", {"rho": 1.2, "D": 40, "v": 12, "cp": 0.45}, "P"),
    ("given_find", "Given: rotor diameter 112 m; wind speed 8 m/s; air density 1.18 kg/m³.\nFind: the Betz-limit maximum extractable power.",
     "energy_wind_power", {"rho": 1.18, "D": 112, "v": 8}, "P_betz"),
    ("email", "Hi Ole,\n\nfor the kids' outreach day: a 3 m diameter rotor in a 6 m/s breeze with air at 1.22 kg/m3 — how much power is actually flowing through the disc before any efficiency?\n\nCheers,\nKaren",
     "energy_wind_power", {"rho": 1.22, "D": 3, "v": 6}, "P_wind"),

    # ---- wind shear log
    ("textbook", "The wind speed measured at 10 m above open farmland (roughness length 0.03 m) is 6 m/s. Using the logarithmic wind profile, estimate the wind speed at a hub height of 80 m.",
     "energy_wind_shear_log", {"v1": 6, "h1": 10, "h2": 80, "z0": 0.03}, "v2"),
    ("phone", "log law v at 120m? 5.5 m/s at 20m, z0 0.1m",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 20, "h2": 120, "z0": 0.1}, "v2"),
    ("given_find", "Given: v = 4.8 m/s at 30 m; roughness length 0.5 m (forest); tree height 15 m (displacement 0.7 × height); log profile, neutral stability.\nFind: wind speed at 100 m.",
     "energy_wind_shear_log", {"v1": 4.8, "h1": 30, "h2": 100, "z0": 0.5, "d": 15}, "v2"),
    ("email", "Hi Ewa,\n\nour lidar is down, so I only have the 40 m cup at 7.1 m/s. Over the grassland (z0 about 0.05 m) what does the log profile give at the 140 m hub?\n\nThanks,\nMads",
     "energy_wind_shear_log", {"v1": 7.1, "h1": 40, "h2": 140, "z0": 0.05}, "v2"),

    # ---- wind shear power law
    ("textbook", "Using the power law with a shear exponent of 1/7, estimate the wind speed at 100 m if the speed at 10 m is 5 m/s.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 100, "alpha": 1.0 / 7.0}, "v2"),
    ("phone", "power law alpha .2, 6.2m/s @ 50m -> hub 110m?",
     "energy_wind_shear_power_law", {"v1": 6.2, "h1": 50, "h2": 110, "alpha": 0.2}, "v2"),
    ("given_find", "Given: measured speed 8 m/s at 80 m; shear exponent α = 0.12 (offshore); target height 150 m.\nFind: extrapolated wind speed.",
     "energy_wind_shear_power_law", {"v1": 8, "h1": 80, "h2": 150, "alpha": 0.12}, "v2"),
    ("email", "Hi Ralf,\n\nthe anemometer on the 18 m mast logs 4.5 m/s mean. With the default one-seventh power law, what would that be at the 36 m hub of the small turbine?\n\nBest,\nUte",
     "energy_wind_shear_power_law", {"v1": 4.5, "h1": 18, "h2": 36}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "Using the Hay–Davies model, find the plane-of-array irradiance on a south-facing surface tilted 30° on day 150, given DNI = 800 W/m², GHI = 700 W/m², DHI = 120 W/m² and a ground albedo of 0.2.",
     "missing: the sun's zenith and azimuth angles are not given"),
    ("textbook", "A synchronous machine connected to an infinite bus has a pre-fault maximum transfer of 2.0 pu, 0.5 pu during the fault and 1.5 pu after clearing. Determine the critical clearing angle.",
     "missing: the mechanical input power is not given"),
    ("textbook", "A short three-phase line supplies 20 MW at 0.9 power factor lagging to a load at 66 kV. Calculate the sending-end voltage and the regulation.",
     "missing: the line resistance and reactance are not given"),
    ("textbook", "A gas turbine operates on an ideal Brayton cycle with a pressure ratio of 12 and a turbine inlet temperature of 1400 K. Determine the thermal efficiency of the cycle.",
     "capability absent: no gas-turbine cycle analysis"),
    ("textbook", "A six-pulse diode rectifier draws a quasi-square line current from a 400 V, 50 Hz supply. Determine the total harmonic distortion of the input current.",
     "capability absent: no harmonic analysis"),
    ("textbook", "Select the minimum copper cable cross-section for a 400 V three-phase feeder carrying 200 A over 150 m if the voltage drop must not exceed 3 %.",
     "capability absent: no cable sizing"),
    ("textbook", "In the short-circuit test on a transformer the readings were 50 V, 10 A and 600 W; the open-circuit test gave 230 V, 0.5 A and 40 W. Find the equivalent leakage reactance.",
     "impossible: short-circuit power exceeds V times I"),
    ("textbook", "Wind speeds at a site follow a Weibull distribution with shape factor k = 0.8 and scale factor c = 7 m/s. With air density 1.225 kg/m³, calculate the mean wind power density.",
     "impossible: shape factor must exceed 1"),
    ("textbook", "A balanced star-connected load takes 40 A from a 400 V three-phase supply at a power factor of 1.3 lagging. Find the total real power.",
     "impossible: power factor greater than 1"),
    ("textbook", "Compute the relative optical air mass, by the Kasten–Young formula, when the solar zenith angle is 95°.",
     "impossible: the sun is below the horizon"),
    ("textbook", "Using the Muneer sky-diffuse model, find the diffuse irradiance on a plane tilted 40° facing south when DHI = 150 W/m², DNI = 600 W/m², GHI = 500 W/m², the sun is at zenith 50° and azimuth 190°, and albedo is 0.2.",
     "method not offered: the Muneer transposition model is not available"),
    ("textbook", "Using the Orgill–Hollands correlation, estimate the diffuse horizontal irradiance when the global horizontal irradiance is 480 W/m² at a zenith angle of 45° on day 90.",
     "method not offered: only Erbs (and DISC) decomposition is available"),
    ("textbook", "Calculate the solar declination on day 250 using the Bourges (1985) formula.",
     "method not offered: declination only by Cooper or Spencer"),
    ("textbook", "Calculate the efficiency of the transformer.",
     "too vague: no ratings, losses or load given"),
    ("textbook", "Determine the fault current in the power system shown.",
     "too vague: no network data, fault type or location"),

    # ---- phone
    ("phone", "power law shear, v at 100m? alpha .14, anemometer at 10m",
     "missing: the measured wind speed"),
    ("phone", "NOCT 45C module, poa 800, cell temp?",
     "missing: the ambient air temperature"),
    ("phone", "electrolyser kg H2/h, 100 cells @1.9V",
     "missing: the stack current"),
    ("phone", "LCOE? 5MW solar, capex 4M, opex 60k/yr, 8%, 25yr, 9 GWh/yr",
     "capability absent: no levelized cost calculation"),
    ("phone", "heat pump COP, 35C flow temp, -2C outside air?",
     "capability absent: no heat pump model"),
    ("phone", "inrush current peak 2.5MVA 11kV trafo energising?",
     "capability absent: no transformer inrush calculation"),
    ("phone", "sync speed 50Hz 5 poles",
     "impossible: odd number of poles"),
    ("phone", "rel air mass zenith 120 deg",
     "impossible: zenith beyond the horizon"),
    ("phone", "H2 mass 100L tank 3000 bar 20C",
     "impossible: pressure beyond the 1500 bar validity range"),
    ("phone", "wind turbine P at cp 0.65, D50m v10 rho1.225",
     "impossible: power coefficient above the Betz limit"),
    ("phone", "clear sky ghi z30 bird model",
     "method not offered: Bird clear-sky model is not available"),
    ("phone", "ross model cell temp poa 900 Ta 30C",
     "method not offered: Ross temperature model is not available"),
    ("phone", "equation of time day 100 woolf formula",
     "method not offered: equation of time only by Spencer or PVCDROM"),
    ("phone", "line losses?",
     "too vague: nothing specified"),
    ("phone", "pv output tmrw??",
     "too vague: no system or weather data"),

    # ---- given_find
    ("given_find", "Given: sending-end voltage 33 kV; line R = 2 Ω, X = 6 Ω per phase; load real power 5 MW.\nFind: receiving-end voltage.",
     "missing: the load reactive power or power factor"),
    ("given_find", "Given: 4-pole, 50 Hz, star-connected induction motor; R1 = 0.2 Ω, X1 = 0.5 Ω, R2' = 0.2 Ω, X2' = 0.5 Ω, Xm = 20 Ω; slip 0.04.\nFind: induced torque.",
     "missing: the supply voltage"),
    ("given_find", "Given: GHI = 500 W/m²; solar zenith 40°.\nFind: DNI by the DISC model.",
     "missing: the day of the year"),
    ("given_find", "Given: single line-to-ground fault; X1 = 0.1 pu; X2 = 0.1 pu; Vf = 1.0 pu.\nFind: fault current in phase a.",
     "missing: the zero-sequence reactance"),
    ("given_find", "Given: Francis turbine; net head 80 m; flow 20 m³/s; turbine efficiency 90 %.\nFind: hydraulic power output.",
     "capability absent: no hydro-power calculation"),
    ("given_find", "Given: NMC cell, 3.6 V, 5 Ah; 2000 full cycles at 25 °C.\nFind: remaining capacity after cycling.",
     "capability absent: no battery ageing model"),
    ("given_find", "Given: 11 kV motor load 2 MW at pf 0.85 lagging; target pf 0.95.\nFind: capacitor bank rating in kvar.",
     "capability absent: no power-factor-correction sizing"),
    ("given_find", "Given: tilt 30°; surface azimuth 180°; sun zenith 40°, azimuth 180°; DNI 800 W/m²; GHI 500 W/m²; DHI 600 W/m²; albedo 0.2.\nFind: isotropic POA global irradiance.",
     "impossible: diffuse exceeds global horizontal irradiance"),
    ("given_find", "Given: initial SOC 130 %; capacity 50 Ah; currents 10 A and 15 A for 1 h each.\nFind: final SOC by coulomb counting.",
     "impossible: state of charge above 100 %"),
    ("given_find", "Given: day of year n = 400.\nFind: solar declination (Cooper).",
     "impossible: day number beyond 366"),
    ("given_find", "Given: 60 electrolysis cells in series; cell voltage 0.8 V; current 400 A.\nFind: hydrogen production rate.",
     "impossible: cell voltage below the reversible water-splitting voltage"),
    ("given_find", "Given: GHI = 450 W/m²; zenith 50°; day 100.\nFind: diffuse horizontal irradiance with the Skartveit–Olseth model.",
     "method not offered: Skartveit-Olseth decomposition is not available"),
    ("given_find", "Given: 3-bus network, lines 1-2 (0.02 + j0.06), 2-3 (0.03 + j0.09), 1-3 (0.04 + j0.12) pu; loads 0.5 + j0.2 pu at bus 2 and 0.6 + j0.25 pu at bus 3; bus 1 slack.\nFind: slack power using the Gauss–Seidel method.",
     "method not offered: Gauss-Seidel load flow is not available"),
    ("given_find", "Given: solar zenith 35°; Linke turbidity 3; altitude 300 m; day 180.\nFind: clear-sky GHI with the ESRA model.",
     "method not offered: ESRA clear-sky model is not available"),
    ("given_find", "Given: a distribution transformer.\nFind: its losses.",
     "too vague: no ratings or test data"),

    # ---- email
    ("email", "Hi Jonas,\n\ncould you tell me how many kilograms of hydrogen fit in our 300 litre buffer tank at 25 °C? Need it for the safety case.\n\nThanks,\nMira",
     "missing: the storage pressure"),
    ("email", "Hello,\n\nour battery lasted 20 hours at a 5 A discharge in the only test we ran. Using Peukert's law, how long will it last at 12 A?\n\nBest,\nKamal",
     "missing: a second test current and run time to fit the Peukert exponent"),
    ("email", "Hi Bea,\n\nwe're planning a site visit at latitude 45° N on 5 May. What clock time is sunset there?\n\nCheers,\nTom",
     "missing: the longitude and time zone"),
    ("email", "Hi Alex,\n\nthe rooftop PV cost us 12,000 euro and saves about 1,500 euro a year on the bill. Could you work out the discounted payback period at 5 %?\n\nThanks,\nGreta",
     "capability absent: no financial analysis"),
    ("email", "Dear Priyanka,\n\nthe grid operator wants the short-term flicker severity Pst at the point of connection of our 30 MW wind farm. Can you calculate it?\n\nRegards,\nJoe",
     "capability absent: no flicker assessment"),
    ("email", "Hi Sean,\n\nwhat's the arc-flash incident energy at the 480 V MCC if the bolted fault current is 35 kA and the clearing time 0.1 s?\n\nThanks,\nNicole",
     "capability absent: no arc-flash calculation"),
    ("email", "Hi Karl,\n\nthe consultants used a shear exponent of 1.5 to take the 6 m/s reading at 10 m up to 100 m. What hub wind speed does that give?\n\nBest,\nAnja",
     "impossible: shear exponent outside 0 to 1"),
    ("email", "Hello Ola,\n\nthe mast logged 1002 hPa at 2 m and a temperature of -300 °C at 2 m. What's the air density at the 100 m hub?\n\nRegards,\nPer",
     "impossible: temperature below absolute zero"),
    ("email", "Hi Mika,\n\nfor the snow case, please run the isotropic transposition with an albedo of 1.4: tilt 35°, facing south, sun at zenith 60° and azimuth 170°, DNI 500, GHI 430, DHI 180 W/m².\n\nThanks,\nLotta",
     "impossible: albedo above 1"),
    ("email", "Hi Dana,\n\ncould you compute the AC output of the 5 kW inverter at 3.2 kW DC with the Sandia (CEC parameter) inverter model rather than PVWatts?\n\nCheers,\nLeon",
     "method not offered: Sandia inverter model is not available"),
    ("email", "Hi Rasmus,\n\nplease calculate the hub-height air density with the CIPM-2007 humid-air formula: 1005 hPa and 14 °C at 2 m, 75 % relative humidity, hub at 120 m.\n\nThanks,\nFreja",
     "method not offered: humid-air CIPM formula is not available"),
    ("email", "Dear Li,\n\nfor consistency with the NREL SPA output, could you give me the extraterrestrial normal irradiance on day 60 using SPA's Earth-Sun distance series?\n\nRegards,\nMartin",
     "method not offered: only Spencer or ASCE distance formulas"),
    ("email", "Hi all,\n\nwhat's the wind farm going to produce next week?\n\nThanks,\nJim",
     "too vague: no turbine, wind or site data"),
    ("email", "Hey,\n\ncould you just check the numbers for the solar site before Friday?\n\nCheers,\nMo",
     "too vague: no question or data"),
    ("email", "Hi Wouter,\n\nthe balanced 400 V load draws 30 A per line at 0.8 lagging power factor and the meter says it absorbs 30 kW of real power. What's its reactive power?\n\nThanks,\nJana",
     "contradictory: 30 kW is inconsistent with 400 V, 30 A and pf 0.8"),
]
