"""Blind reader question set 46 (energy systems).

Written from the capability records (model.json) alone: procedure names,
methods, assumptions, inputs (meaning, kind, unit, choices, defaults) and
outputs.  The way the program reads questions was not looked at, and no
question here was put to the reader.

ANSWERABLE: (register, question, key, inputs, asked[, index]) -- inputs are
the structured request in each input's own unit (SI for dimensioned inputs,
degrees for angles given in degrees, fractions for fractions).
REFUSED: (register, question, why) -- questions that must not be answered
with a number.
"""
import math

RPM = 2 * math.pi / 60      # rpm -> rad/s
AH = 3600.0                 # Ah -> C
KWH = 3.6e6                 # kWh -> J
WH = 3600.0                 # Wh -> J
BAR = 1e5                   # bar -> Pa
KPA = 1e3                   # kPa -> Pa
HPA = 100.0                 # hPa -> Pa
MPH = 0.44704               # mph -> m/s
FT = 0.3048                 # ft -> m
MOHM = 1e-3                 # milliohm -> ohm


def K(c):
    """degC -> K"""
    return c + 273.15


def F2K(f):
    """degF -> K"""
    return (f - 32) * 5 / 9 + 273.15


ANSWERABLE = []
REFUSED = []

# ---------------------------------------------------------------- wind rotor
ANSWERABLE += [
    ("textbook",
     "An ideal wind-turbine rotor of 90 m diameter operates in a free stream of 9 m/s with an axial induction factor of 0.25. Taking the air density as 1.225 kg/m³ and using actuator-disc (momentum) theory, determine the axial thrust on the rotor.",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.225, "D": 90.0, "v": 9.0}, "T"),
    ("phone",
     "actuator disc a=0.3 rho 1.2 dia 60m wind 11m/s cp=?",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.2, "D": 60.0, "v": 11.0}, "Cp"),
    ("given_find",
     "Given: axial induction factor a = 0.2; air density 1.18 kg/m^3; rotor diameter 120 m; upstream wind speed 8 m/s.\nFind: the power extracted by the actuator disc.",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.18, "D": 120.0, "v": 8.0}, "P"),
    ("email",
     "Hi Marta,\n\nfor the Kestrel Ridge loads memo (site KR-07) I need the far-wake wind speed from plain momentum theory: 100 m rotor, free-stream 10 m/s, axial induction 0.28, air density 1.21 kg/m3. Could you send me the wake velocity before Thursday's 10:00 review?\n\nThanks,\nJoel",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.21, "D": 100.0, "v": 10.0}, "v_wake"),
]

# ---------------------------------------------------------------- air mass
ANSWERABLE += [
    ("textbook",
     "The sun stands at a zenith angle of 48°. Using the Kasten and Young (1989) formula, calculate the relative optical air mass.",
     "energy_air_mass", {"zenith": 48.0, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone",
     "air mass w/ sun zenith 65deg, site pressure 84kpa, absolute AM?",
     "energy_air_mass", {"zenith": 65.0, "pressure": 84 * KPA}, "AM_absolute"),
    ("given_find",
     "Given: solar zenith angle z = 72°; air-mass model: simple secant (1/cos z).\nFind: relative air mass.",
     "energy_air_mass", {"zenith": 72.0, "model": "simple"}, "AM_relative"),
    ("email",
     "Hello Ravi,\n\nquick one for the Altiplano array (site ALT-3): station pressure there is about 62 kPa. What is the absolute air mass when the sun is 35 degrees from the zenith? Please use the Kasten-Young 1989 formula as in the previous report.\n\nCheers,\nAna",
     "energy_air_mass", {"zenith": 35.0, "model": "kastenyoung1989", "pressure": 62 * KPA}, "AM_absolute"),
]

# ---------------------------------------------------------------- angle of incidence
ANSWERABLE += [
    ("textbook",
     "A flat-plate collector tilted at 35° faces due south (surface azimuth 180° measured clockwise from north). At an instant when the solar zenith angle is 50° and the solar azimuth is 210°, determine the angle of incidence of the beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35.0, "surface_azimuth": 180.0, "zenith": 50.0, "azimuth": 210.0}, "aoi_deg"),
    ("phone",
     "panel tilt 20 facing sw az 225, sun zenith 40 az 250, cos aoi?",
     "energy_angle_of_incidence", {"tilt": 20.0, "surface_azimuth": 225.0, "zenith": 40.0, "azimuth": 250.0}, "cos_aoi"),
    ("given_find",
     "Given:\n- surface tilt 10°\n- surface azimuth 90° (east-facing)\n- solar zenith 60°\n- solar azimuth 120°\nFind: the cosine of the angle of incidence.",
     "energy_angle_of_incidence", {"tilt": 10.0, "surface_azimuth": 90.0, "zenith": 60.0, "azimuth": 120.0}, "cos_aoi"),
    ("email",
     "Hi Sven,\n\nthe carport canopy at the Lindholm depot is tilted 25° with an azimuth of 170°. At our 11:00 check the sun was at zenith 30° and azimuth 145°. What angle of incidence did the beam have on the canopy, in degrees?\n\nRegards,\nKaisa",
     "energy_angle_of_incidence", {"tilt": 25.0, "surface_azimuth": 170.0, "zenith": 30.0, "azimuth": 145.0}, "aoi_deg"),
]

# ---------------------------------------------------------------- battery pack sizing
ANSWERABLE += [
    ("textbook",
     "A 400 V, 60 kWh electric-vehicle battery pack is to be assembled from cylindrical cells rated 3.6 V and 50 Ah. Arranging the cells in series strings connected in parallel, how many cells are needed in total?",
     "energy_battery_pack_sizing", {"V_target": 400.0, "E_target": 60 * KWH, "V_cell": 3.6, "Q_cell": 50 * AH}, "N_cells"),
    ("phone",
     "48v 10kwh bank from 3.2v 100ah lfp cells, how many strings in parallel?",
     "energy_battery_pack_sizing", {"V_target": 48.0, "E_target": 10 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_parallel"),
    ("given_find",
     "Given: required pack voltage 24 V; required energy 5 kWh; cell 3.7 V, 20 Ah.\nFind: the capacity of the resulting pack in Ah.",
     "energy_battery_pack_sizing", {"V_target": 24.0, "E_target": 5 * KWH, "V_cell": 3.7, "Q_cell": 20 * AH}, "Q_pack_Ah"),
    ("email",
     "Hi Tom,\n\nI'm sizing the backup bank for the Harbor Street telecom shelter (job 23-114). We want 51.2 V nominal and 15 kWh, built from 3.2 V / 280 Ah prismatic cells. After rounding the cell counts up, what is the actual pack energy in kWh?\n\nBest,\nPriya",
     "energy_battery_pack_sizing", {"V_target": 51.2, "E_target": 15 * KWH, "V_cell": 3.2, "Q_cell": 280 * AH}, "E_pack_kWh"),
]

# ---------------------------------------------------------------- battery RC model
ANSWERABLE += [
    ("textbook",
     "A lithium-ion cell is represented by a one-RC equivalent circuit with open-circuit voltage 3.7 V, R0 = 15 mΩ, R1 = 10 mΩ and C1 = 2000 F. Starting from rest it is discharged at a constant 20 A. Find the terminal voltage 30 s after the current step.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 15 * MOHM, "R1": 10 * MOHM, "C1": 2000.0, "I": 20.0, "t": 30.0}, "V_terminal"),
    ("phone",
     "cell ocv 3.3v r0 8mohm r1 12mohm c1 3000f, 50a pulse 10s, heat generated in J?",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 8 * MOHM, "R1": 12 * MOHM, "C1": 3000.0, "I": 50.0, "t": 10.0}, "heat"),
    ("given_find",
     "Given: OCV = 4.1 V (constant); R0 = 0.02 Ω; R1 = 0.015 Ω; C1 = 1500 F; discharge current 5 A; duration 60 s.\nFind: energy delivered to the load, in Wh.",
     "energy_battery_rc_discharge", {"OCV": 4.1, "R0": 0.02, "R1": 0.015, "C1": 1500.0, "I": 5.0, "t": 60.0}, "E_Wh"),
    ("email",
     "Dear Lena,\n\nfor the BMS validation on cell lot 7C we fit OCV 3.65 V, R0 12 mOhm, R1 25 mOhm, C1 800 F. With a 30 A discharge step starting from a relaxed cell, what voltage sits across the RC branch after 20 s? I want to compare it with the bench trace from Tuesday.\n\nKind regards,\nMatthias",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 12 * MOHM, "R1": 25 * MOHM, "C1": 800.0, "I": 30.0, "t": 20.0}, "V_rc"),
]

# ---------------------------------------------------------------- module temperature (Faiman)
ANSWERABLE += [
    ("textbook",
     "Using the Faiman module-temperature model with u0 = 25 W/(m²·K) and u1 = 6.84 W·s/(m³·K), estimate the module temperature for a plane-of-array irradiance of 900 W/m², an ambient temperature of 30 °C and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900.0, "T_air": K(30), "wind": 3.0, "u0": 25.0, "u1": 6.84}, "T_cell_C"),
    ("phone",
     "faiman module temp, poa 750w/m2 amb 18c wind 1.5m/s, answer in kelvin?",
     "energy_cell_temperature_faiman", {"poa": 750.0, "T_air": K(18), "wind": 1.5}, "T_cell"),
    ("given_find",
     "Given: G_poa = 1050 W/m²; T_amb = 35 °C; wind speed 0.5 m/s; Faiman coefficients u0 = 29 W/m²K, u1 = 0.\nFind: module temperature in °C.",
     "energy_cell_temperature_faiman", {"poa": 1050.0, "T_air": K(35), "wind": 0.5, "u0": 29.0, "u1": 0.0}, "T_cell_C"),
    ("email",
     "Hi Omar,\n\nthe thermal model for the Dune Flats plant (DF-2) wants module temperature in kelvin. Conditions from the 13:00 log: 980 W/m2 on the array plane, 24 °C air, 2.5 m/s wind at module height. Please use the Faiman model with its standard coefficients.\n\nThanks,\nLeila",
     "energy_cell_temperature_faiman", {"poa": 980.0, "T_air": K(24), "wind": 2.5}, "T_cell"),
]

# ---------------------------------------------------------------- cell temperature (NOCT)
ANSWERABLE += [
    ("textbook",
     "A photovoltaic module has a nominal operating cell temperature (NOCT) of 46 °C. Estimate its cell temperature when the plane-of-array irradiance is 1000 W/m² and the ambient temperature is 28 °C.",
     "energy_cell_temperature_noct", {"poa": 1000.0, "T_air": K(28), "noct": K(46)}, "T_cell_C"),
    ("phone",
     "noct 45c, amb 10c, 600w/m2 on panel, cell temp in K?",
     "energy_cell_temperature_noct", {"poa": 600.0, "T_air": K(10), "noct": K(45)}, "T_cell"),
    ("given_find",
     "Given: NOCT = 47 °C; ambient temperature 32 °C; irradiance on the module 850 W/m².\nFind: cell temperature (°C) using the NOCT method.",
     "energy_cell_temperature_noct", {"poa": 850.0, "T_air": K(32), "noct": K(47)}, "T_cell_C"),
    ("email",
     "Hello Priscilla,\n\nthe datasheet for the modules going on the Millbrook school roof gives NOCT 44 °C. For the design case of 950 W/m² and 20 °C ambient, what cell temperature should I enter? The simulation tool takes it in kelvin.\n\nBest regards,\nDaniel",
     "energy_cell_temperature_noct", {"poa": 950.0, "T_air": K(20), "noct": K(44)}, "T_cell"),
]

# ---------------------------------------------------------------- cell temperature (SAPM)
ANSWERABLE += [
    ("textbook",
     "Using the Sandia Array Performance Model (SAPM) temperature coefficients for an open-rack glass/glass module, find the cell temperature at 1000 W/m² plane-of-array irradiance, 25 °C ambient and a 10 m wind speed of 1 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000.0, "T_air": K(25), "wind": 1.0, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone",
     "sapm back of module temp, open rack glass/polymer, 800w/m2 amb 22c wind 4m/s?",
     "energy_cell_temperature_sapm", {"poa": 800.0, "T_air": K(22), "wind": 4.0, "mount": "open_rack_glass_polymer"}, "T_module_C"),
    ("given_find",
     "Given: close-mount glass/glass module (SAPM); G = 950 W/m²; T_air = 30 °C; wind speed at 10 m = 2 m/s.\nFind: back-surface module temperature in °C.",
     "energy_cell_temperature_sapm", {"poa": 950.0, "T_air": K(30), "wind": 2.0, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("email",
     "Hi Chen,\n\nfor the BIPV facade at the Rosengarten office (insulated back, glass/polymer laminate) could you run the Sandia SAPM temperature model at 700 W/m2, 15 °C ambient and 3 m/s wind? I need the cell temperature in °C for Monday's yield check.\n\nThanks a lot,\nMiriam",
     "energy_cell_temperature_sapm", {"poa": 700.0, "T_air": K(15), "wind": 3.0, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),
]

# ---------------------------------------------------------------- clear sky (Haurwitz)
ANSWERABLE += [
    ("textbook",
     "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance on a cloudless day when the apparent solar zenith angle is 25°.",
     "energy_clear_sky_haurwitz", {"zenith": 25.0}, "ghi"),
    ("phone",
     "haurwitz clear sky ghi at zenith 50 deg?",
     "energy_clear_sky_haurwitz", {"zenith": 50.0}, "ghi"),
    ("given_find",
     "Given: apparent solar zenith angle 70°; cloudless sky; Haurwitz model.\nFind: clear-sky global horizontal irradiance.",
     "energy_clear_sky_haurwitz", {"zenith": 70.0}, "ghi"),
    ("email",
     "Morning Felix,\n\nbefore the 9:30 stand-up: what clear-sky GHI does the Haurwitz model give for a sun zenith angle of 10 degrees? Just a sanity check against the pyranometer at station MET-4.\n\nCheers,\nIngrid",
     "energy_clear_sky_haurwitz", {"zenith": 10.0}, "ghi"),
]

# ---------------------------------------------------------------- clear sky (Ineichen)
ANSWERABLE += [
    ("textbook",
     "Using the Ineichen-Perez clear-sky model, estimate the global horizontal irradiance at a site 1200 m above sea level on day 196 of the year, when the apparent solar zenith angle is 40° and the Linke turbidity is 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 40.0, "linke_turbidity": 3.5, "altitude": 1200.0, "n": 196}, "ghi"),
    ("phone",
     "ineichen clear sky dni, zenith 25deg, linke 2.8, alt 350m, day 150?",
     "energy_clear_sky_ineichen", {"zenith": 25.0, "linke_turbidity": 2.8, "altitude": 350.0, "n": 150}, "dni"),
    ("given_find",
     "Given: apparent zenith 55°; Linke turbidity TL = 4.2; altitude 20 m; day of year 300.\nFind: clear-sky diffuse horizontal irradiance (Ineichen model).",
     "energy_clear_sky_ineichen", {"zenith": 55.0, "linke_turbidity": 4.2, "altitude": 20.0, "n": 300}, "dhi"),
    ("email",
     "Hi Beatriz,\n\nfor the Denver-area bid (project BLD-12) the site sits at 5400 ft. Could you give me the Ineichen clear-sky GHI for day 80, apparent zenith 33°, Linke turbidity 3.0? We'll compare it to the satellite data on Friday.\n\nThanks,\nGreg",
     "energy_clear_sky_ineichen", {"zenith": 33.0, "linke_turbidity": 3.0, "altitude": 5400 * FT, "n": 80}, "ghi"),
]

# ---------------------------------------------------------------- coulomb counting
ANSWERABLE += [
    ("textbook",
     "A 100 Ah battery starts at 80% state of charge. Over four successive one-hour intervals it carries 10 A, 15 A, -5 A and 20 A (positive on discharge, so the third interval is a charge). Using coulomb counting and ignoring losses, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 100 * AH, "currents": [10, 15, -5, 20], "dt": 3600.0}, "SOC"),
    ("phone",
     "50ah pack soc 95%, 30min steps: 20a 25a -10a 15a (disch +), lowest soc?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 50 * AH, "currents": [20, 25, -10, 15], "dt": 1800.0}, "SOC_min"),
    ("given_find",
     "Given: initial SOC 60%; capacity 200 Ah; time step 15 min; currents per step 40, -60, -60, 30, 10 A (positive = discharge).\nFind: the highest state of charge reached.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 200 * AH, "currents": [40, -60, -60, 30, 10], "dt": 900.0}, "SOC_max"),
    ("email",
     "Hi Noor,\n\nlogger data from forklift FL-22 on the night shift: 120 Ah battery, SOC 90% at the start, 10-minute samples of 60, 45, 30, 30, -20 and 50 A (positive is discharge). How many Ah net did the battery deliver over that stretch?\n\nThanks,\nPieter",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": 120 * AH, "currents": [60, 45, 30, 30, -20, 50], "dt": 600.0}, "charge_out_Ah"),
]

# ---------------------------------------------------------------- critical clearing
ANSWERABLE += [
    ("textbook",
     "A generator delivers 0.9 pu to an infinite bus. The pre-fault power-transfer limit is 2.0 pu; a three-phase fault at the generator terminals reduces the transfer to zero, and after the fault is cleared the limit is 1.6 pu. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.0, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone",
     "pm 1.0pu, pmax pre 2.2 fault 0 post 2.2, H=5s 50hz, critical clearing time?",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0.0, "Pmax_post": 2.2, "H": 5.0, "f": 50.0}, "t_cr"),
    ("given_find",
     "Given: Pm = 0.8 pu; Pmax before the fault 1.8 pu; during the fault 0.5 pu; after clearing 1.5 pu.\nFind: the maximum rotor angle before loss of synchronism (degrees), by the equal-area criterion.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0.5, "Pmax_post": 1.5}, "delta_max_deg"),
    ("email",
     "Dear Aurelio,\n\nfor the Westgate 230 kV interconnection study we need the critical clearing time of unit G2 for a bolted terminal fault: Pm 0.75 pu, Pmax 1.9 pu before and after the fault, zero during it, H = 4 MJ/MVA, 60 Hz system. Could you send it before the protection meeting on the 14th?\n\nBest,\nHelga",
     "energy_critical_clearing", {"Pm": 0.75, "Pmax_pre": 1.9, "Pmax_fault": 0.0, "Pmax_post": 1.9, "H": 4.0, "f": 60.0}, "t_cr"),
]

# ---------------------------------------------------------------- DC power flow
ANSWERABLE += [
    ("textbook",
     "In a three-bus network bus 1 is the slack. The line reactances are 0.1 pu (1-2), 0.2 pu (1-3) and 0.25 pu (2-3). Bus 2 has a load of 0.8 pu and bus 3 a load of 0.4 pu, with no generation at either. Using the DC power-flow approximation, find the flow on line 1-2.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": [-0.8, -0.4]}, "flows", 0),
    ("phone",
     "dc load flow: lines 1-2 x0.05, 2-3 x0.1, 1-3 x0.08, bus2 gen 1.2pu, bus3 load 2.0pu, bus1 slack. angle at bus 3 in deg?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": [1.2, -2.0]}, "theta_deg", 2),
    ("given_find",
     "Given: 4 buses, bus 1 slack; lines 1-2 x = 0.1, 2-3 x = 0.1, 3-4 x = 0.1, 1-4 x = 0.2 (pu); net injections P2 = 0.5, P3 = -1.5, P4 = -0.3 pu.\nFind: the slack-bus injection using DC power flow.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.1, 3-4 0.1, 1-4 0.2", "P": [0.5, -1.5, -0.3]}, "P_slack"),
    ("email",
     "Hi Kofi,\n\nfor the N-0 screening of the Eastfield 4-bus equivalent (bus 1 slack): reactances 1-2 0.06, 1-3 0.12, 2-4 0.09, 3-4 0.15 pu; net injections bus 2 -0.5, bus 3 +0.3, bus 4 -0.9 pu. What flow does the DC approximation give on line 2-4? I'd like to check it against the loading limit before Friday.\n\nRegards,\nMarit",
     "energy_dc_power_flow", {"lines": "1-2 0.06, 1-3 0.12, 2-4 0.09, 3-4 0.15", "P": [-0.5, 0.3, -0.9]}, "flows", 2),
]

# ---------------------------------------------------------------- De Soto parameters
ANSWERABLE += [
    ("textbook",
     "A PV module's single-diode parameters at reference conditions (1000 W/m², 25 °C) are IL = 9.5 A, I0 = 2×10⁻¹⁰ A, Rs = 0.35 Ω, Rsh = 350 Ω and a_ref = 1.8 V, with a short-circuit current temperature coefficient of 0.0045 A/K. Using the De Soto model, find the diode saturation current at 800 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 800.0, "T_cell": K(50), "alpha_sc": 0.0045, "a_ref": 1.8, "IL_ref": 9.5, "I0_ref": 2e-10, "Rsh_ref": 350.0, "Rs": 0.35}, "I0"),
    ("phone",
     "desoto: il_ref 9.5a i0_ref 2e-10a rs 0.35 rsh_ref 350 a_ref 1.8v alpha_sc 0.0045a/k, at 600w/m2 cell 40c, photocurrent?",
     "energy_desoto_parameters", {"G": 600.0, "T_cell": K(40), "alpha_sc": 0.0045, "a_ref": 1.8, "IL_ref": 9.5, "I0_ref": 2e-10, "Rsh_ref": 350.0, "Rs": 0.35}, "IL"),
    ("given_find",
     "Given (reference conditions): IL_ref = 8.8 A, I0_ref = 5e-11 A, Rs = 0.4 Ω, Rsh_ref = 500 Ω, a_ref = 1.6 V, alpha_sc = 0.004 A/K.\nOperating point: effective irradiance 500 W/m², cell temperature 35 °C.\nFind: shunt resistance at the operating point (De Soto).",
     "energy_desoto_parameters", {"G": 500.0, "T_cell": K(35), "alpha_sc": 0.004, "a_ref": 1.6, "IL_ref": 8.8, "I0_ref": 5e-11, "Rsh_ref": 500.0, "Rs": 0.4}, "Rsh"),
    ("email",
     "Hi Jonas,\n\nfor the hot-climate derating case (Riyadh tender, rev B) I need the modified ideality factor nNsVth from the De Soto translation at 1000 W/m2 and 60 °C cell temperature. Reference-condition parameters: a_ref 1.75 V, IL_ref 10.2 A, I0_ref 1.5e-10 A, Rsh_ref 300 ohm, Rs 0.28 ohm, alpha_sc 0.005 A/K.\n\nBest,\nSara",
     "energy_desoto_parameters", {"G": 1000.0, "T_cell": K(60), "alpha_sc": 0.005, "a_ref": 1.75, "IL_ref": 10.2, "I0_ref": 1.5e-10, "Rsh_ref": 300.0, "Rs": 0.28}, "nNsVth"),
]

# ---------------------------------------------------------------- DISC
ANSWERABLE += [
    ("textbook",
     "The measured global horizontal irradiance is 650 W/m² on day 100 of the year, with the sun at a zenith angle of 40°. Using the DISC model, estimate the direct normal irradiance.",
     "energy_disc_dni", {"ghi": 650.0, "zenith": 40.0, "n": 100}, "dni"),
    ("phone",
     "disc model clearness index? ghi 420w/m2 zenith 60 day 20",
     "energy_disc_dni", {"ghi": 420.0, "zenith": 60.0, "n": 20}, "kt"),
    ("given_find",
     "Given: GHI = 800 W/m²; solar zenith 30°; day 180; site pressure 85 kPa.\nFind: the pressure-corrected air mass used in the DISC model.",
     "energy_disc_dni", {"ghi": 800.0, "zenith": 30.0, "n": 180, "pressure": 85 * KPA}, "airmass"),
    ("email",
     "Hello Yuki,\n\nthe pyranometer at substation PV-North logged 300 W/m2 GHI on day 330 at a solar zenith of 70°. We have no pyrheliometer there, so could you estimate DNI with the DISC model?\n\nMany thanks,\nHenrik",
     "energy_disc_dni", {"ghi": 300.0, "zenith": 70.0, "n": 330}, "dni"),
]

# ---------------------------------------------------------------- double line-to-ground fault
ANSWERABLE += [
    ("textbook",
     "A bolted double line-to-ground fault involving phases b and c occurs at a bus whose Thevenin sequence reactances are X1 = 0.12 pu, X2 = 0.14 pu and X0 = 0.08 pu. With a prefault voltage of 1.0 pu, find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08, "Vf": 1.0}, "Ib"),
    ("phone",
     "dlg fault x1=0.2 x2=0.2 x0=0.05 pu, fault resistance rf 0.1pu, earth current pu?",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.05, "Rf": 0.1}, "In"),
    ("given_find",
     "Given: double line-to-ground fault; X1 = 0.25 pu, X2 = 0.3 pu, X0 = 0.1 pu; fault reactance Xf = 0.05 pu; Vf = 1 pu.\nFind: zero-sequence current |I0|.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.3, "X0": 0.1, "Xf": 0.05, "Vf": 1.0}, "I0"),
    ("email",
     "Hi Dmitri,\n\nfor relay setting at the Oakhurst 33 kV board: with a solid b-c-to-ground fault, sequence reactances X1 = 0.15, X2 = 0.15, X0 = 0.25 pu and prefault voltage 1.05 pu, what is the magnitude of the healthy phase-a voltage during the fault (pu)?\n\nCheers,\nRuth",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.25, "Vf": 1.05}, "Va"),
]

# ---------------------------------------------------------------- droop sharing
ANSWERABLE += [
    ("textbook",
     "Two generators operate in parallel on a 50 Hz system: a 600 MW unit with 5% governor droop and a 400 MW unit with 4% droop. The load increases by 80 MW. Neglecting load damping, find the change in system frequency.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [600, 400], "dP": 80.0, "f0": 50.0}, "df"),
    ("phone",
     "3 gens 200/300/500mw all 5% droop, 60hz, load jumps 50mw, new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 50.0, "f0": 60.0}, "f"),
    ("given_find",
     "Given: unit A 250 MW, droop 4%; unit B 400 MW, droop 6%; nominal frequency 50 Hz; load damping D = 10 MW/Hz; load increase 60 MW.\nFind: the output change of unit B.",
     "energy_droop_sharing", {"R": [0.04, 0.06], "ratings": [250, 400], "dP": 60.0, "f0": 50.0, "D": 10.0}, "dP_gen", 1),
    ("email",
     "Dear Costas,\n\nfor the island grid study (Naxos scenario 3): three units of 800, 800 and 400 MW, all on 5% droop, 50 Hz, load damping 20 MW/Hz. If 150 MW of load is added, how much of it is covered by load damping (MW)? Primary control only.\n\nBest regards,\nElena",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [800, 800, 400], "dP": 150.0, "f0": 50.0, "D": 20.0}, "dP_load_damping"),
]

# ---------------------------------------------------------------- economic dispatch
ANSWERABLE += [
    ("textbook",
     "Three thermal units have fuel costs C1 = 500 + 5.3P1 + 0.004P1² $/h (200 ≤ P1 ≤ 450 MW), C2 = 400 + 5.5P2 + 0.006P2² $/h (150 ≤ P2 ≤ 350 MW) and C3 = 200 + 5.8P3 + 0.009P3² $/h (100 ≤ P3 ≤ 225 MW). Neglecting losses, find the minimum total cost of supplying a demand of 975 MW.",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225", "demand": 975.0}, "cost"),
    ("phone",
     "econ dispatch u1 a=300 b=7 c=0.0025 pmin 100 pmax 500, u2 a=250 b=7.5 c=0.005 pmin 50 pmax 300, load 600mw, lambda $/mwh?",
     "energy_economic_dispatch", {"costs": "300 7 0.0025 100 500; 250 7.5 0.005 50 300", "demand": 600.0}, "lambda_"),
    ("given_find",
     "Given: unit 1: C = 450 + 6.0P + 0.0035P² $/h, 100-400 MW; unit 2: C = 350 + 5.8P + 0.005P² $/h, 100-350 MW; unit 3: C = 220 + 6.4P + 0.007P² $/h, 50-250 MW; demand 700 MW; losses neglected.\nFind: the economic output of unit 2.",
     "energy_economic_dispatch", {"costs": "450 6.0 0.0035 100 400; 350 5.8 0.005 100 350; 220 6.4 0.007 50 250", "demand": 700.0}, "P", 1),
    ("email",
     "Hi Ahmed,\n\nfor tomorrow's day-ahead run at the Kestrel plant: unit 1 costs 600 + 4.9P + 0.006P^2 $/h (150 to 500 MW), unit 2 costs 480 + 5.2P + 0.004P^2 $/h (100 to 450 MW). With a 720 MW demand and no losses, what should unit 1 be loaded to?\n\nThanks,\nCarla",
     "energy_economic_dispatch", {"costs": "600 4.9 0.006 150 500; 480 5.2 0.004 100 450", "demand": 720.0}, "P", 0),
]

# ---------------------------------------------------------------- electrolyser
ANSWERABLE += [
    ("textbook",
     "A water-electrolyser stack has 100 cells in series, each operating at 1.9 V, and carries 500 A with a Faradaic efficiency of 98%. Determine the electrical energy consumed per kilogram of hydrogen produced, in kWh/kg.",
     "energy_electrolyser", {"I": 500.0, "N": 100, "V_cell": 1.9, "faradaic": 0.98}, "specific_energy_kWh_per_kg"),
    ("phone",
     "pem stack 60 cells 1.85v 1200a, h2 output kg/h?",
     "energy_electrolyser", {"I": 1200.0, "N": 60, "V_cell": 1.85}, "H2_kg_h"),
    ("given_find",
     "Given: electrolyser with N = 200 cells; cell voltage 2.0 V; current 1000 A; Faradaic efficiency 100%.\nFind: the efficiency based on the higher heating value of hydrogen.",
     "energy_electrolyser", {"I": 1000.0, "N": 200, "V_cell": 2.0, "faradaic": 1.0}, "efficiency_HHV"),
    ("email",
     "Hi Lars,\n\nthe alkaline stack for the Hamburg harbour pilot (HH-H2-01) runs 150 cells at 1.95 V each and 2500 A, Faradaic efficiency about 96%. What is its efficiency on the lower heating value? I'd like to put it in the slides for the 3 pm call.\n\nCheers,\nAnke",
     "energy_electrolyser", {"I": 2500.0, "N": 150, "V_cell": 1.95, "faradaic": 0.96}, "efficiency_LHV"),
]

# ---------------------------------------------------------------- equation of time
ANSWERABLE += [
    ("textbook",
     "Using Spencer's formula, calculate the equation of time, in minutes, for day 45 of the year.",
     "energy_equation_of_time", {"n": 45, "method": "spencer"}, "eot_min"),
    ("phone",
     "eot day 300 in seconds?",
     "energy_equation_of_time", {"n": 300}, "eot_s"),
    ("given_find",
     "Given: day of year n = 172; formula: PVCDROM (B = 360(n - 81)/365).\nFind: equation of time in minutes.",
     "energy_equation_of_time", {"n": 172, "method": "pvcdrom"}, "eot_min"),
    ("email",
     "Hi Tariq,\n\nwe're syncing the heliostat controller clocks at the Ouarzazate test rig. What is the equation of time on day 250, expressed in seconds? Spencer's series is fine.\n\nBest,\nNadia",
     "energy_equation_of_time", {"n": 250, "method": "spencer"}, "eot_s"),
]

# ---------------------------------------------------------------- Erbs
ANSWERABLE += [
    ("textbook",
     "On day 120 of the year a horizontal pyranometer reads 550 W/m² while the solar zenith angle is 45°. Using the Erbs correlation, estimate the diffuse horizontal irradiance.",
     "energy_erbs_decomposition", {"ghi": 550.0, "zenith": 45.0, "n": 120}, "dhi"),
    ("phone",
     "erbs kt? ghi 700w/m2 zenith 30 day 200",
     "energy_erbs_decomposition", {"ghi": 700.0, "zenith": 30.0, "n": 200}, "kt"),
    ("given_find",
     "Given: GHI = 350 W/m²; zenith angle 60°; day of year 15.\nFind: diffuse fraction DHI/GHI from the Erbs model.",
     "energy_erbs_decomposition", {"ghi": 350.0, "zenith": 60.0, "n": 15}, "diffuse_fraction"),
    ("email",
     "Hi Paulo,\n\nthe Evora met mast (EV-M1) only has a GHI sensor. For the sample on day 170, with GHI 820 W/m2 at a solar zenith of 25 degrees, what DNI does the Erbs split give? Need it for the tracker comparison due Wednesday.\n\nObrigado,\nRita",
     "energy_erbs_decomposition", {"ghi": 820.0, "zenith": 25.0, "n": 170}, "dni"),
]

# ---------------------------------------------------------------- extraterrestrial irradiance
ANSWERABLE += [
    ("textbook",
     "Using Spencer's expression for the Earth–Sun distance, calculate the extraterrestrial normal irradiance on 1 January (day 1), taking the solar constant as 1366.1 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 1, "method": "spencer", "solar_constant": 1366.1}, "G_on"),
    ("phone",
     "earth sun distance factor day 185, asce formula?",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "asce"}, "distance_factor"),
    ("given_find",
     "Given: day of year n = 94; Spencer formula.\nFind: the Earth-Sun distance correction factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 94, "method": "spencer"}, "distance_factor"),
    ("email",
     "Dear Wei,\n\nfor the radiometer calibration log (lab KZ-2) please compute the extraterrestrial normal irradiance for day 355 with a solar constant of 1367 W/m2, Spencer distance formula.\n\nRegards,\nAnders",
     "energy_extraterrestrial_irradiance", {"n": 355, "method": "spencer", "solar_constant": 1367.0}, "G_on"),
]

# ---------------------------------------------------------------- fuel cell stack
ANSWERABLE += [
    ("textbook",
     "A PEM fuel-cell stack of 80 cells operates at an average cell voltage of 0.68 V and a current of 250 A. Determine the mass flow rate of hydrogen consumed, in kg/s.",
     "energy_fuel_cell_stack", {"I": 250.0, "N": 80, "V_cell": 0.68}, "H2_kg_s"),
    ("phone",
     "pemfc 120 cells 0.7v 300a, h2 consumption g/h?",
     "energy_fuel_cell_stack", {"I": 300.0, "N": 120, "V_cell": 0.7}, "H2_g_h"),
    ("given_find",
     "Given: N = 50 cells; cell voltage 0.75 V; stack current 150 A; fuel utilisation 100%.\nFind: stack efficiency on the lower heating value.",
     "energy_fuel_cell_stack", {"I": 150.0, "N": 50, "V_cell": 0.75, "utilization": 1.0}, "efficiency_LHV"),
    ("email",
     "Hi Rosa,\n\nfor the cooling loop sizing on the bus depot backup unit (BD-FC-3): 400 cells at 0.65 V, 200 A. How much heat does the stack release (LHV basis, water leaving as vapour), in watts? Meeting with the HVAC contractor is at 2 pm.\n\nThanks,\nKarim",
     "energy_fuel_cell_stack", {"I": 200.0, "N": 400, "V_cell": 0.65}, "heat_LHV"),
]

# ---------------------------------------------------------------- GMD
ANSWERABLE += [
    ("textbook",
     "The three phases of a transposed overhead line are arranged horizontally with 4 m between adjacent conductors, so that the outer phases are 8 m apart. Calculate the geometric mean distance between the phases.",
     "energy_geometric_mean_distance", {"D_ab": 4.0, "D_bc": 4.0, "D_ca": 8.0}, "GMD"),
    ("phone",
     "gmd / mean spacing ratio, phases 3m 3m 6m?",
     "energy_geometric_mean_distance", {"D_ab": 3.0, "D_bc": 3.0, "D_ca": 6.0}, "ratio_to_mean"),
    ("given_find",
     "Given: D_ab = 12 ft, D_bc = 12 ft, D_ca = 24 ft (flat configuration, fully transposed).\nFind: GMD in metres.",
     "energy_geometric_mean_distance", {"D_ab": 12 * FT, "D_bc": 12 * FT, "D_ca": 24 * FT}, "GMD"),
    ("email",
     "Hello Tomasz,\n\nthe delta tower on the Brzeg 110 kV line has phase spacings of 5 m, 6 m and 7 m. What's the ratio of the GMD to the arithmetic mean spacing? Just checking a rule of thumb in the design note.\n\nBest,\nAgata",
     "energy_geometric_mean_distance", {"D_ab": 5.0, "D_bc": 6.0, "D_ca": 7.0}, "ratio_to_mean"),
]

# ---------------------------------------------------------------- hub air density
ANSWERABLE += [
    ("textbook",
     "At a wind farm the air pressure measured 2 m above ground is 1005 hPa and the air temperature at the same height is 12 °C. Using the barometric method, estimate the air density at a hub height of 110 m.",
     "energy_hub_air_density", {"p": 1005 * HPA, "h_p": 2.0, "T": K(12), "h_T": 2.0, "hub": 110.0, "model": "barometric"}, "rho"),
    ("phone",
     "hub air density ideal gas, p 98.2kpa at 3m, temp 5c at 10m, hub 90m?",
     "energy_hub_air_density", {"p": 98.2 * KPA, "h_p": 3.0, "T": K(5), "h_T": 10.0, "hub": 90.0, "model": "ideal_gas"}, "rho"),
    ("given_find",
     "Given: T = 20 °C measured at 2 m; p = 1013 hPa measured at ground level (0 m); hub height 140 m; standard lapse rate.\nFind: air temperature at hub height in K.",
     "energy_hub_air_density", {"p": 1013 * HPA, "h_p": 0.0, "T": K(20), "h_T": 2.0, "hub": 140.0}, "T_hub"),
    ("email",
     "Hi Bram,\n\nfrom the Noordzee met mast (NZ-MM2): barometer at 5 m reads 990 hPa, thermometer at 80 m reads 8 °C. What pressure does that give at our 120 m hub height, in Pa? We use the usual 1/8 hPa per metre gradient.\n\nGroeten,\nEva",
     "energy_hub_air_density", {"p": 990 * HPA, "h_p": 5.0, "T": K(8), "h_T": 80.0, "hub": 120.0}, "p_hub"),
]

# ---------------------------------------------------------------- hydrogen isentropic compression
ANSWERABLE += [
    ("textbook",
     "Hydrogen at 20 bar and 25 °C is compressed reversibly and adiabatically in a single stage to 90 bar. Treating hydrogen as a real gas, determine the compression work per kilogram.",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": K(25), "p2": 90 * BAR}, "w"),
    ("phone",
     "h2 isentropic comp 30bar 300k -> 200bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": 300.0, "p2": 200 * BAR}, "T2"),
    ("given_find",
     "Given: hydrogen, inlet 1 bar and 20 °C; outlet 4 bar; single-stage isentropic compression.\nFind: specific work h2 - h1 in J/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 1 * BAR, "T1": K(20), "p2": 4 * BAR}, "w"),
    ("email",
     "Hi Giulia,\n\nfor the refuelling station concept (HRS-Milano-2) the booster takes hydrogen at 150 bar, 15 °C and compresses it in one adiabatic stage to 350 bar. What's the ideal isentropic work in kWh per kg?\n\nCiao,\nMarco",
     "energy_hydrogen_isentropic_compression", {"p1": 150 * BAR, "T1": K(15), "p2": 350 * BAR}, "w_kWh_per_kg"),
]

# ---------------------------------------------------------------- hydrogen isothermal compression
ANSWERABLE += [
    ("textbook",
     "Determine the minimum (reversible isothermal) work required to compress hydrogen from 1 bar to 350 bar at 300 K, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 350 * BAR, "T": 300.0}, "w"),
    ("phone",
     "h2 isothermal compression 10bar to 900bar at 25c, real/ideal work ratio?",
     "energy_hydrogen_isothermal_compression", {"p1": 10 * BAR, "p2": 900 * BAR, "T": K(25)}, "real_over_ideal"),
    ("given_find",
     "Given: hydrogen compressed isothermally at 20 °C from 5 bar to 200 bar.\nFind: the ideal-gas isothermal work per kg.",
     "energy_hydrogen_isothermal_compression", {"p1": 5 * BAR, "p2": 200 * BAR, "T": K(20)}, "w_ideal"),
    ("email",
     "Dear Hiro,\n\nin the storage chapter of the Fukuoka feasibility study we quote the thermodynamic minimum for compressing H2 from 30 bar to 700 bar at 15 °C. Can you give it in kWh/kg (real gas, isothermal)?\n\nBest regards,\nClaire",
     "energy_hydrogen_isothermal_compression", {"p1": 30 * BAR, "p2": 700 * BAR, "T": K(15)}, "w_kWh_per_kg"),
]

# ---------------------------------------------------------------- hydrogen tank
ANSWERABLE += [
    ("textbook",
     "A 150-litre type IV tank holds hydrogen at 700 bar and 15 °C. Using a real-gas equation of state, determine the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.150, "p": 700 * BAR, "T": K(15)}, "mass"),
    ("phone",
     "h2 tank 50l 350bar 20c, compressibility Z?",
     "energy_hydrogen_tank", {"V": 0.050, "p": 350 * BAR, "T": K(20)}, "Z"),
    ("given_find",
     "Given: tank volume 2 m³; hydrogen at 200 bar and 300 K.\nFind: stored chemical energy on the LHV basis, in kWh.",
     "energy_hydrogen_tank", {"V": 2.0, "p": 200 * BAR, "T": 300.0}, "energy_LHV_kWh"),
    ("email",
     "Hi Sunita,\n\nthe buffer vessel at the Pune pilot (0.3 m3) sits at 500 bar and about 40 °C in summer. What hydrogen density does that correspond to (real gas, kg/m3)? We need it for the safety case on Thursday.\n\nThanks,\nVikram",
     "energy_hydrogen_tank", {"V": 0.3, "p": 500 * BAR, "T": K(40)}, "rho"),
]

# ---------------------------------------------------------------- IAM ASHRAE
ANSWERABLE += [
    ("textbook",
     "Using the ASHRAE incidence-angle modifier with b0 = 0.05, calculate the IAM for beam radiation striking a module at an angle of incidence of 60°.",
     "energy_iam_ashrae", {"aoi": 60.0, "b0": 0.05}, "iam"),
    ("phone",
     "ashrae iam at aoi 75deg, default b0?",
     "energy_iam_ashrae", {"aoi": 75.0}, "iam"),
    ("given_find",
     "Given: angle of incidence 45°; ASHRAE coefficient b0 = 0.04.\nFind: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 45.0, "b0": 0.04}, "iam"),
    ("email",
     "Hi Jorge,\n\nquick check for the winter-morning loss estimate at Fazenda Sol: beam hits the array at 70 degrees incidence. What does the ASHRAE IAM give with b0 = 0.05?\n\nAbraço,\nLuisa",
     "energy_iam_ashrae", {"aoi": 70.0, "b0": 0.05}, "iam"),
]

# ---------------------------------------------------------------- IAM physical
ANSWERABLE += [
    ("textbook",
     "A module cover glass has refractive index 1.526, extinction coefficient 4 m⁻¹ and thickness 2 mm. Using the physical (Fresnel and Bouguer) model, find the incidence angle modifier at an angle of incidence of 65°.",
     "energy_iam_physical", {"aoi": 65.0, "n": 1.526, "K": 4.0, "L": 0.002}, "iam"),
    ("phone",
     "physical iam aoi 80deg std glass?",
     "energy_iam_physical", {"aoi": 80.0}, "iam"),
    ("given_find",
     "Given: aoi = 50°; glass refractive index n = 1.5; K = 4 /m; glass thickness 3.2 mm.\nFind: IAM by the physical model.",
     "energy_iam_physical", {"aoi": 50.0, "n": 1.5, "K": 4.0, "L": 0.0032}, "iam"),
    ("email",
     "Dear Astrid,\n\nthe supplier claims their anti-reflective glass behaves like an effective refractive index of 1.3 (K = 4 per metre, 2 mm thick). What incidence angle modifier does the physical model give at 70° incidence? Bringing it up at Tuesday's vendor call.\n\nBest,\nNiels",
     "energy_iam_physical", {"aoi": 70.0, "n": 1.3, "K": 4.0, "L": 0.002}, "iam"),
]

# ---------------------------------------------------------------- induction motor maximum torque
ANSWERABLE += [
    ("textbook",
     "A 460 V, 60 Hz, four-pole, star-connected induction motor has the following per-phase parameters referred to the stator: R1 = 0.641 Ω, X1 = 1.106 Ω, R2 = 0.332 Ω, X2 = 0.464 Ω and Xm = 26.3 Ω. Find the maximum (pull-out) torque of the motor.",
     "energy_induction_max_torque", {"VL": 460.0, "f": 60.0, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "connection": "star"}, "T_max"),
    ("phone",
     "induction motor 400v 50hz 4 pole delta, r1 0.5 x1 1.2 r2 0.4 x2 1.2 xm 40 ohm, slip at max torque?",
     "energy_induction_max_torque", {"VL": 400.0, "f": 50.0, "poles": 4, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2, "Xm": 40.0, "connection": "delta"}, "s_maxT"),
    ("given_find",
     "Given: 415 V, 50 Hz, 6-pole, star-connected induction motor; R1 = 0.3 Ω, X1 = 0.8 Ω, R2' = 0.25 Ω, X2' = 0.8 Ω, Xm = 30 Ω (per phase).\nFind: starting torque.",
     "energy_induction_max_torque", {"VL": 415.0, "f": 50.0, "poles": 6, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8, "Xm": 30.0, "connection": "star"}, "T_start"),
    ("email",
     "Hi Bjorn,\n\nfor the conveyor drive at the Kiruna site (motor tag M-204): 690 V, 50 Hz, 4 poles, star connected, R1 0.05, X1 0.25, R2' 0.06, X2' 0.3, Xm 12 ohm per phase. What starting line current should we expect direct-on-line? Need it for the breaker coordination by Friday.\n\nRegards,\nSofia",
     "energy_induction_max_torque", {"VL": 690.0, "f": 50.0, "poles": 4, "R1": 0.05, "X1": 0.25, "R2": 0.06, "X2": 0.3, "Xm": 12.0, "connection": "star"}, "I_start"),
]

# ---------------------------------------------------------------- induction motor performance
ANSWERABLE += [
    ("textbook",
     "A 460 V, 60 Hz, four-pole, star-connected induction motor has R1 = 0.641 Ω, X1 = 1.106 Ω, R2 = 0.332 Ω, X2 = 0.464 Ω and Xm = 26.3 Ω per phase. At a slip of 2.2% find the induced torque.",
     "energy_induction_motor", {"VL": 460.0, "f": 60.0, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "slip": 0.022, "connection": "star"}, "T"),
    ("phone",
     "400v 50hz 4p star motor r1 0.2 x1 0.5 r2 0.15 x2 0.5 xm 20, slip 3%, line current?",
     "energy_induction_motor", {"VL": 400.0, "f": 50.0, "poles": 4, "R1": 0.2, "X1": 0.5, "R2": 0.15, "X2": 0.5, "Xm": 20.0, "slip": 0.03, "connection": "star"}, "I_line"),
    ("given_find",
     "Given: 415 V, 50 Hz, 6-pole, delta-connected induction motor; per phase R1 = 0.5 Ω, X1 = 1.5 Ω, R2' = 0.4 Ω, X2' = 1.5 Ω, Xm = 50 Ω; slip 4%; rotational losses 800 W.\nFind: efficiency (%).",
     "energy_induction_motor", {"VL": 415.0, "f": 50.0, "poles": 6, "R1": 0.5, "X1": 1.5, "R2": 0.4, "X2": 1.5, "Xm": 50.0, "slip": 0.04, "connection": "delta", "P_rot": 800.0}, "efficiency_pct"),
    ("email",
     "Hello Ines,\n\nfor the pump station PS-7 capacitor study: 690 V, 50 Hz, 2-pole, star-connected motor with R1 0.03, X1 0.15, R2' 0.03, X2' 0.15, Xm 6 ohm per phase, running at 1.5% slip. What power factor does it draw?\n\nThanks,\nRaul",
     "energy_induction_motor", {"VL": 690.0, "f": 50.0, "poles": 2, "R1": 0.03, "X1": 0.15, "R2": 0.03, "X2": 0.15, "Xm": 6.0, "slip": 0.015, "connection": "star"}, "pf"),
]

# ---------------------------------------------------------------- line parameters
ANSWERABLE += [
    ("textbook",
     "A 50 Hz three-phase transposed line has solid round conductors of radius 1.2 cm arranged flat with 4 m between adjacent phases (8 m between the outer ones). Calculate the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4.0, "D_bc": 4.0, "D_ca": 8.0, "r": 0.012, "f": 50.0}, "L_mH_per_km"),
    ("phone",
     "3ph line flat spacing 5m 5m 10m, cond radius 14mm gmr 11mm, 60hz, capacitance nF/km?",
     "energy_line_parameters", {"D_ab": 5.0, "D_bc": 5.0, "D_ca": 10.0, "r": 0.014, "f": 60.0, "gmr": 0.011}, "C_nF_per_km"),
    ("given_find",
     "Given: 50 Hz line; phase spacings 11 m, 11 m, 22 m; twin bundle (2 subconductors) with 0.4 m spacing; subconductor radius 16.5 mm, GMR 12.8 mm.\nFind: surge impedance of the line.",
     "energy_line_parameters", {"D_ab": 11.0, "D_bc": 11.0, "D_ca": 22.0, "r": 0.0165, "f": 50.0, "gmr": 0.0128, "n_bundle": 2, "spacing": 0.4}, "Zc"),
    ("email",
     "Hi Oskar,\n\nfor the 400 kV Nordlink variant B we have a quad bundle (0.45 m subconductor spacing), subconductor radius 15.9 mm and GMR 12.4 mm, phase spacings 12 m, 12 m and 24 m, 50 Hz. What surge-impedance loading does that give in MW?\n\nBest,\nLinnea",
     "energy_line_parameters", {"D_ab": 12.0, "D_bc": 12.0, "D_ca": 24.0, "r": 0.0159, "f": 50.0, "gmr": 0.0124, "n_bundle": 4, "spacing": 0.45, "V": 400e3}, "SIL_MW"),
]

# ---------------------------------------------------------------- line-to-line fault
ANSWERABLE += [
    ("textbook",
     "A bolted line-to-line fault occurs between phases b and c at a bus where the positive-, negative- and zero-sequence Thevenin reactances are 0.15, 0.15 and 0.05 pu. Taking the prefault voltage as 1.0 pu, find the fault current in phase b.",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05, "Vf": 1.0}, "Ib"),
    ("phone",
     "ll fault x1 .1 x2 .12 x0 .3 pu, positive seq current?",
     "energy_ll_fault", {"X1": 0.1, "X2": 0.12, "X0": 0.3}, "I1"),
    ("given_find",
     "Given: line-to-line fault through a fault reactance Xf = 0.1 pu; X1 = 0.2 pu, X2 = 0.2 pu, X0 = 0.35 pu; Vf = 1.0 pu.\nFind: |Ib| in per unit.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.35, "Xf": 0.1, "Vf": 1.0}, "Ib"),
    ("email",
     "Hi Gareth,\n\nfor the Penrhos 11 kV board, with a solid phase b-to-c fault and sequence reactances X1 0.2, X2 0.25, X0 0.4 pu (prefault 1.0 pu): what's the magnitude of the phase b voltage during the fault, in pu?\n\nCheers,\nNia",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.25, "X0": 0.4, "Vf": 1.0}, "Vb"),
]

# ---------------------------------------------------------------- long line
ANSWERABLE += [
    ("textbook",
     "A 500 kV transmission line has total per-phase series resistance 9 Ω, series reactance 100 Ω and shunt susceptance 1.2 mS. It delivers 800 MW at 0.95 power factor lagging at 500 kV at the receiving end. Using the exact long-line model, determine the sending-end line voltage.",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 0.95, "R": 9.0, "X": 100.0, "B": 1.2e-3, "pf_type": "lagging"}, "Vs"),
    ("phone",
     "long line 400kv recv end, 600mw pf 0.9 lag, R 10ohm X 120ohm B 1.5e-3 S total, transmission eff %?",
     "energy_long_line", {"Vr": 400e3, "P": 600e6, "pf": 0.9, "R": 10.0, "X": 120.0, "B": 1.5e-3, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find",
     "Given: long line, R = 15 Ω, X = 160 Ω, B = 1.1 mS (totals per phase); receiving end 345 kV, 400 MW at 0.92 pf lagging.\nFind: magnitude of the characteristic impedance.",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.92, "R": 15.0, "X": 160.0, "B": 1.1e-3, "pf_type": "lagging"}, "Zc_mag"),
    ("email",
     "Hi Ayesha,\n\nfor the 230 kV Thar corridor study: total line R 12 ohm, X 85 ohm, B 0.8 mS per phase; the receiving end takes 150 MW at 0.98 leading at 230 kV. What voltage regulation (%) does the distributed-parameter model give? Call at 4 pm.\n\nRegards,\nImran",
     "energy_long_line", {"Vr": 230e3, "P": 150e6, "pf": 0.98, "R": 12.0, "X": 85.0, "B": 0.8e-3, "pf_type": "leading"}, "regulation_pct"),
]

# ---------------------------------------------------------------- medium line
ANSWERABLE += [
    ("textbook",
     "A 132 kV three-phase line, represented by a nominal-π circuit, has per-phase resistance 10 Ω, reactance 40 Ω and total shunt susceptance 3×10⁻⁴ S. It supplies 50 MW at 0.8 power factor lagging at 132 kV. Find the sending-end line voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 50e6, "pf": 0.8, "R": 10.0, "X": 40.0, "B": 3e-4, "pf_type": "lagging"}, "Vs"),
    ("phone",
     "medium line nominal pi, 66kv recv, 20mw pf .85 lag, r 6ohm x 18ohm b 1.2e-4 s, sending end current?",
     "energy_medium_line", {"Vr": 66e3, "P": 20e6, "pf": 0.85, "R": 6.0, "X": 18.0, "B": 1.2e-4, "pf_type": "lagging"}, "Is"),
    ("given_find",
     "Given: nominal-π line; R = 8 Ω, X = 35 Ω, B = 2.5×10⁻⁴ S per phase; load 40 MW at 0.9 pf lagging, 110 kV at the receiving end.\nFind: total line losses.",
     "energy_medium_line", {"Vr": 110e3, "P": 40e6, "pf": 0.9, "R": 8.0, "X": 35.0, "B": 2.5e-4, "pf_type": "lagging"}, "losses"),
    ("email",
     "Dear Mehmet,\n\nfor the Izmir-North 220 kV feeder (nominal-pi, R 15 ohm, X 70 ohm, B 5e-4 S per phase) delivering 120 MW at 0.95 lagging with 220 kV at the receiving end: by how many degrees does the sending-end voltage lead the receiving end?\n\nBest wishes,\nDeniz",
     "energy_medium_line", {"Vr": 220e3, "P": 120e6, "pf": 0.95, "R": 15.0, "X": 70.0, "B": 5e-4, "pf_type": "lagging"}, "delta_deg"),
]

# ---------------------------------------------------------------- Newton-Raphson load flow
ANSWERABLE += [
    ("textbook",
     "A three-bus system has bus 1 as the slack at 1.0 pu. The lines (r, x, total shunt b in pu) are 1-2: 0.02, 0.06, 0.06; 1-3: 0.08, 0.24, 0.05; 2-3: 0.06, 0.18, 0.04. Loads are 0.5 + j0.2 pu at bus 2 and 0.6 + j0.25 pu at bus 3. Using a Newton-Raphson load flow, find the real power supplied by the slack bus.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.06; 1 3 0.08 0.24 0.05; 2 3 0.06 0.18 0.04", "loads": "2 0.5 0.2; 3 0.6 0.25", "V1": 1.0}, "P_slack"),
    ("phone",
     "nr load flow 2 bus, line r .01 x .1 pu no shunt, load bus2 1.0+j0.5pu, slack 1.0pu, voltage at bus 2?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0", "loads": "2 1.0 0.5", "V1": 1.0}, "V", 1),
    ("given_find",
     "Given: slack bus 1 (V = 1.0 pu); lines 1-2 r = 0.02, x = 0.06, b = 0.03; 1-3 r = 0.08, x = 0.24, b = 0.025; 2-3 r = 0.06, x = 0.18, b = 0.02 (pu); PV generator at bus 2: P = 0.4 pu, V = 1.02 pu; loads 0.5 + j0.2 pu at bus 2 and 0.6 + j0.25 pu at bus 3.\nFind: total real power loss (pu).",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.03; 1 3 0.08 0.24 0.025; 2 3 0.06 0.18 0.02", "loads": "2 0.5 0.2; 3 0.6 0.25", "gens": "2 0.4 1.02", "V1": 1.0}, "P_loss"),
    ("email",
     "Hi Lucia,\n\nfor the Valle Alto 3-bus study case: slack bus 1 held at 1.05 pu; lines 1-2 (r 0.01, x 0.05, b 0.02), 2-3 (r 0.02, x 0.08, b 0.02), 1-3 (r 0.015, x 0.06, b 0.02), all pu on 100 MVA. Loads: bus 2 0.8 + j0.3 pu, bus 3 1.1 + j0.4 pu. What voltage angle does the Newton-Raphson solution give at bus 3?\n\nThanks,\nAndres",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0.02; 2 3 0.02 0.08 0.02; 1 3 0.015 0.06 0.02", "loads": "2 0.8 0.3; 3 1.1 0.4", "V1": 1.05}, "angle_deg", 2),
]

# ---------------------------------------------------------------- parallel transformers
ANSWERABLE += [
    ("textbook",
     "Two transformers with equal voltage ratios operate in parallel on a 400 V busbar. Transformer 1 is rated 1000 kVA with a short-circuit voltage of 6% (resistive part 1%); transformer 2 is rated 630 kVA with 4.5% (resistive part 1.2%). The load is 1200 kW and 500 kvar. Find the apparent power delivered by transformer 1.",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.045, "vkr2": 0.012, "V_lv": 400.0, "P": 1200e3, "Q": 500e3}, "S1_share"),
    ("phone",
     "2 tx in parallel: 800kva uk 5.5% ukr 1%, 500kva uk 4% ukr 1.2%, 400v bus, load 900kw 400kvar. tx2 loading % of rating?",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.055, "vkr1": 0.01, "S2": 500e3, "vk2": 0.04, "vkr2": 0.012, "V_lv": 400.0, "P": 900e3, "Q": 400e3}, "share2_pct_of_rating"),
    ("given_find",
     "Given: T1 2 MVA, vk = 6%, vkr = 0.8%; T2 2 MVA, vk = 6.5%, vkr = 0.9%; common secondary 11 kV; load 3 MW and 1.2 Mvar.\nFind: the real power supplied by T1.",
     "energy_parallel_transformers", {"S1": 2e6, "vk1": 0.06, "vkr1": 0.008, "S2": 2e6, "vk2": 0.065, "vkr2": 0.009, "V_lv": 11e3, "P": 3e6, "Q": 1.2e6}, "P1"),
    ("email",
     "Hi Martin,\n\nat the Elmwood data hall substation we're paralleling the existing 1600 kVA unit (uk 6%, ukr 1%) with a spare 1000 kVA unit (uk 6%, ukr 1.1%) on the 400 V board. With the site load at 2000 kW and 900 kvar, how many VA will the 1000 kVA unit carry?\n\nCheers,\nFiona",
     "energy_parallel_transformers", {"S1": 1600e3, "vk1": 0.06, "vkr1": 0.01, "S2": 1000e3, "vk2": 0.06, "vkr2": 0.011, "V_lv": 400.0, "P": 2000e3, "Q": 900e3}, "S2_share"),
]

# ---------------------------------------------------------------- per-unit change of base
ANSWERABLE += [
    ("textbook",
     "A generator rated 50 MVA, 13.8 kV has a reactance of 0.2 pu on its own ratings; its resistance is negligible (0 pu). Express the reactance on a system base of 100 MVA and 13.2 kV.",
     "energy_per_unit_change_of_base", {"R_pu": 0.0, "X_pu": 0.2, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone",
     "xfmr z = 0.008+j0.08 pu on 25mva 33kv, convert to 100mva 33kv base, r pu new?",
     "energy_per_unit_change_of_base", {"R_pu": 0.008, "X_pu": 0.08, "S_old": 25e6, "V_old": 33e3, "S_new": 100e6, "V_new": 33e3}, "R_pu_new"),
    ("given_find",
     "Given: R = 0.01 pu, X = 0.12 pu on 200 MVA, 230 kV.\nFind: the impedance magnitude in per unit on a 100 MVA, 220 kV base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.12, "S_old": 200e6, "V_old": 230e3, "S_new": 100e6, "V_new": 220e3}, "Z_pu_new"),
    ("email",
     "Hello Rohan,\n\nthe large motor at the Hazira compressor house has R = 0.02 pu and X = 0.18 pu on its 5 MVA, 6.6 kV nameplate. For the short-circuit model I need the reactance on our 100 MVA, 6.9 kV system base.\n\nRegards,\nMeera",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.18, "S_old": 5e6, "V_old": 6.6e3, "S_new": 100e6, "V_new": 6.9e3}, "X_pu_new"),
]

# ---------------------------------------------------------------- per-unit impedance
ANSWERABLE += [
    ("textbook",
     "A 132 kV line has a per-phase impedance of 8 + j40 Ω. On a three-phase base of 100 MVA and 132 kV, find the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": 8.0, "X": 40.0, "S_base": 100e6, "V_base": 132e3}, "X_pu"),
    ("phone",
     "line 2.5+j6 ohm, 100mva 33kv base, base impedance?",
     "energy_per_unit_impedance", {"R": 2.5, "X": 6.0, "S_base": 100e6, "V_base": 33e3}, "Z_base"),
    ("given_find",
     "Given: R = 1.2 Ω, X = 4.8 Ω per phase; S_base = 50 MVA (three-phase); V_base = 11 kV (line-to-line).\nFind: base current.",
     "energy_per_unit_impedance", {"R": 1.2, "X": 4.8, "S_base": 50e6, "V_base": 11e3}, "I_base"),
    ("email",
     "Hi Chiara,\n\nfeeder F12 out of the Collina substation measures 3.1 + j7.4 ohm per phase. On our 10 MVA, 22 kV base, what's the per-unit impedance magnitude? Need it for the protection study draft.\n\nGrazie,\nPaolo",
     "energy_per_unit_impedance", {"R": 3.1, "X": 7.4, "S_base": 10e6, "V_base": 22e3}, "Z_pu"),
]

# ---------------------------------------------------------------- Peukert
ANSWERABLE += [
    ("textbook",
     "Two constant-current discharge tests on a lead-acid battery gave a run time of 20 h at 5 A and 4.2 h at 20 A. Using Peukert's law fitted to these tests, estimate the run time at a discharge current of 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4.2], "I": 10.0}, "runtime_h"),
    ("phone",
     "peukert exponent? tests 2a 50hrs, 10a 8.5hrs, 25a 3hrs, new load 5a",
     "energy_peukert", {"currents": [2, 10, 25], "times": [50, 8.5, 3], "I": 5.0}, "k"),
    ("given_find",
     "Given: test 1: 1 A for 105 h; test 2: 5 A for 19 h (same cut-off voltage and temperature).\nFind: the capacity (Ah) the battery delivers at 3 A, by Peukert's law.",
     "energy_peukert", {"currents": [1, 5], "times": [105, 19], "I": 3.0}, "capacity_Ah"),
    ("email",
     "Hi Brett,\n\nthe golf-cart pack for the Pinehurst fleet lasted 8 hours at 25 A and 2.2 hours at 75 A on the bench. If the new controller pulls a steady 40 A, how many hours should we expect, using Peukert?\n\nCheers,\nDana",
     "energy_peukert", {"currents": [25, 75], "times": [8, 2.2], "I": 40.0}, "runtime_h"),
]

# ---------------------------------------------------------------- POA Hay-Davies
ANSWERABLE += [
    ("textbook",
     "On day 150 a south-facing array (surface azimuth 180°) is tilted at 30°. The sun is at zenith 35° and azimuth 160°; DNI is 750 W/m², DHI 120 W/m² and GHI 734 W/m², and the ground albedo is 0.2. Using the Hay-Davies sky model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 30.0, "surface_azimuth": 180.0, "zenith": 35.0, "azimuth": 160.0, "dni": 750.0, "ghi": 734.0, "dhi": 120.0, "albedo": 0.2, "n": 150}, "poa_global"),
    ("phone",
     "hay davies sky diffuse on plane? tilt 25 az 180, sun zen 50 az 200, dni 600 dhi 150 ghi 536, albedo .25, day 80",
     "energy_poa_haydavies", {"tilt": 25.0, "surface_azimuth": 180.0, "zenith": 50.0, "azimuth": 200.0, "dni": 600.0, "ghi": 536.0, "dhi": 150.0, "albedo": 0.25, "n": 80}, "poa_sky_diffuse"),
    ("given_find",
     "Given: tilt 35°, surface azimuth 200°; solar zenith 55°, solar azimuth 240°; DNI 500 W/m², GHI 447 W/m², DHI 160 W/m²; albedo 0.2; day 260.\nFind: POA global irradiance (Hay-Davies).",
     "energy_poa_haydavies", {"tilt": 35.0, "surface_azimuth": 200.0, "zenith": 55.0, "azimuth": 240.0, "dni": 500.0, "ghi": 447.0, "dhi": 160.0, "albedo": 0.2, "n": 260}, "poa_global"),
    ("email",
     "Hi Ole,\n\nfor the low-tilt warehouse roof at Aarhus Havn (10° tilt, due south, azimuth 180) I'd like the sky-diffuse part of the POA from Hay-Davies for the day-172 noon sample: sun zenith 20°, azimuth 170°, DNI 880, DHI 90, GHI 917 W/m2, albedo 0.2.\n\nTak,\nMette",
     "energy_poa_haydavies", {"tilt": 10.0, "surface_azimuth": 180.0, "zenith": 20.0, "azimuth": 170.0, "dni": 880.0, "ghi": 917.0, "dhi": 90.0, "albedo": 0.2, "n": 172}, "poa_sky_diffuse"),
]

# ---------------------------------------------------------------- POA isotropic
ANSWERABLE += [
    ("textbook",
     "A collector is tilted 20° toward due south (surface azimuth 180°). With the sun at a zenith angle of 25° and an azimuth of 190°, DNI = 850 W/m², DHI = 95 W/m², GHI = 865 W/m² and a ground reflectance of 0.2, calculate the total irradiance on the collector using the isotropic sky model.",
     "energy_poa_isotropic", {"tilt": 20.0, "surface_azimuth": 180.0, "zenith": 25.0, "azimuth": 190.0, "dni": 850.0, "ghi": 865.0, "dhi": 95.0, "albedo": 0.2}, "poa_global"),
    ("phone",
     "isotropic poa ground reflected? tilt 40 az 150, zen 60 sun az 120, dni 400 ghi 380 dhi 180, albedo 0.3",
     "energy_poa_isotropic", {"tilt": 40.0, "surface_azimuth": 150.0, "zenith": 60.0, "azimuth": 120.0, "dni": 400.0, "ghi": 380.0, "dhi": 180.0, "albedo": 0.3}, "poa_ground_diffuse"),
    ("given_find",
     "Given: panel tilt 15°, azimuth 200°; sun zenith 40°, azimuth 225°; DNI = 700 W/m², GHI = 646 W/m², DHI = 110 W/m²; albedo 0.2.\nFind: sky-diffuse irradiance on the panel (isotropic model).",
     "energy_poa_isotropic", {"tilt": 15.0, "surface_azimuth": 200.0, "zenith": 40.0, "azimuth": 225.0, "dni": 700.0, "ghi": 646.0, "dhi": 110.0, "albedo": 0.2}, "poa_sky_diffuse"),
    ("email",
     "Hello Gustavo,\n\nsimple check for the Campinas rooftop: 30° tilt facing 180°, sun at zenith 30° and azimuth 180°, DNI 800, GHI 793, DHI 100 W/m2, albedo 0.18. What total POA irradiance does the isotropic (Liu-Jordan) model give?\n\nAbraços,\nHelena",
     "energy_poa_isotropic", {"tilt": 30.0, "surface_azimuth": 180.0, "zenith": 30.0, "azimuth": 180.0, "dni": 800.0, "ghi": 793.0, "dhi": 100.0, "albedo": 0.18}, "poa_global"),
]

# ---------------------------------------------------------------- POA Klucher
ANSWERABLE += [
    ("textbook",
     "An array tilted at 30° faces south-east (surface azimuth 150°). The sun is at zenith 45° and azimuth 135°, with DNI 650 W/m², GHI 600 W/m² and DHI 140 W/m²; ground albedo is 0.2. Using the Klucher model, determine the plane-of-array global irradiance.",
     "energy_poa_klucher", {"tilt": 30.0, "surface_azimuth": 150.0, "zenith": 45.0, "azimuth": 135.0, "dni": 650.0, "ghi": 600.0, "dhi": 140.0, "albedo": 0.2}, "poa_global"),
    ("phone",
     "klucher sky diffuse on panel? tilt 45 az 225, sun zen 65 az 250, dni 350 ghi 318 dhi 170, alb 0.2",
     "energy_poa_klucher", {"tilt": 45.0, "surface_azimuth": 225.0, "zenith": 65.0, "azimuth": 250.0, "dni": 350.0, "ghi": 318.0, "dhi": 170.0, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find",
     "Given: tilt 20°, surface azimuth 180°; zenith 38°, sun azimuth 200°; DNI 720 W/m²; GHI 697 W/m²; DHI 130 W/m²; albedo 0.15.\nFind: total POA irradiance by the Klucher model.",
     "energy_poa_klucher", {"tilt": 20.0, "surface_azimuth": 180.0, "zenith": 38.0, "azimuth": 200.0, "dni": 720.0, "ghi": 697.0, "dhi": 130.0, "albedo": 0.15}, "poa_global"),
    ("email",
     "Hi Marek,\n\nfor the Brno test stand (35° tilt, azimuth 160°), the 10:40 sample had the sun at zenith 48° and azimuth 150°, DNI 620, GHI 560, DHI 145 W/m2, albedo 0.22. Using Klucher, what's the beam component on the plane?\n\nDiky,\nPetra",
     "energy_poa_klucher", {"tilt": 35.0, "surface_azimuth": 160.0, "zenith": 48.0, "azimuth": 150.0, "dni": 620.0, "ghi": 560.0, "dhi": 145.0, "albedo": 0.22}, "poa_direct"),
]

# ---------------------------------------------------------------- POA Perez
ANSWERABLE += [
    ("textbook",
     "On day 100 a PV array is tilted 25° and faces azimuth 180°. The solar zenith angle is 28° and the solar azimuth 185°; DNI is 820 W/m², DHI 105 W/m² and GHI 829 W/m², with albedo 0.2. Using the Perez (1990) anisotropic sky model, compute the total plane-of-array irradiance.",
     "energy_poa_perez", {"tilt": 25.0, "surface_azimuth": 180.0, "zenith": 28.0, "azimuth": 185.0, "dni": 820.0, "ghi": 829.0, "dhi": 105.0, "albedo": 0.2, "n": 100}, "poa_global"),
    ("phone",
     "perez sky diffuse poa? tilt 30 az 135, zen 58 sun az 110, dni 450 ghi 413 dhi 175, alb .2, day 300",
     "energy_poa_perez", {"tilt": 30.0, "surface_azimuth": 135.0, "zenith": 58.0, "azimuth": 110.0, "dni": 450.0, "ghi": 413.0, "dhi": 175.0, "albedo": 0.2, "n": 300}, "poa_sky_diffuse"),
    ("given_find",
     "Given:\n- tilt 40°, surface azimuth 190°\n- sun zenith 42°, azimuth 210°\n- DNI 680 W/m², GHI 630 W/m², DHI 125 W/m²\n- albedo 0.25 (light gravel)\n- day of year 45\nFind: POA global irradiance with the Perez model.",
     "energy_poa_perez", {"tilt": 40.0, "surface_azimuth": 190.0, "zenith": 42.0, "azimuth": 210.0, "dni": 680.0, "ghi": 630.0, "dhi": 125.0, "albedo": 0.25, "n": 45}, "poa_global"),
    ("email",
     "Dear Ruben,\n\nfor the Almeria bankability report (rev 3) please give me the Perez sky-diffuse irradiance on the plane for this hour: tilt 20°, azimuth 180°, day 200, sun zenith 33° and azimuth 175°, DNI 780, GHI 769, DHI 115 W/m2, albedo 0.2.\n\nUn saludo,\nAlba",
     "energy_poa_perez", {"tilt": 20.0, "surface_azimuth": 180.0, "zenith": 33.0, "azimuth": 175.0, "dni": 780.0, "ghi": 769.0, "dhi": 115.0, "albedo": 0.2, "n": 200}, "poa_sky_diffuse"),
]

# ---------------------------------------------------------------- POA Reindl
ANSWERABLE += [
    ("textbook",
     "A surface tilted at 30° has an azimuth of 200°. On day 240 the sun is at zenith 52° and azimuth 230°, with DNI 550 W/m², GHI 494 W/m², DHI 155 W/m² and ground albedo 0.2. Using the Reindl model, find the total irradiance on the surface.",
     "energy_poa_reindl", {"tilt": 30.0, "surface_azimuth": 200.0, "zenith": 52.0, "azimuth": 230.0, "dni": 550.0, "ghi": 494.0, "dhi": 155.0, "albedo": 0.2, "n": 240}, "poa_global"),
    ("phone",
     "reindl sky diffuse? tilt 15 az 170, zen 22 az 160, dni 860 ghi 897 dhi 100, alb .2, day 160",
     "energy_poa_reindl", {"tilt": 15.0, "surface_azimuth": 170.0, "zenith": 22.0, "azimuth": 160.0, "dni": 860.0, "ghi": 897.0, "dhi": 100.0, "albedo": 0.2, "n": 160}, "poa_sky_diffuse"),
    ("given_find",
     "Given: tilt 50°; surface azimuth 250°; solar zenith 62°; solar azimuth 260°; DNI = 380 W/m²; GHI = 343 W/m²; DHI = 165 W/m²; albedo 0.3; n = 330.\nFind: global POA irradiance (Reindl).",
     "energy_poa_reindl", {"tilt": 50.0, "surface_azimuth": 250.0, "zenith": 62.0, "azimuth": 260.0, "dni": 380.0, "ghi": 343.0, "dhi": 165.0, "albedo": 0.3, "n": 330}, "poa_global"),
    ("email",
     "Hi Tanvir,\n\nfor the Sylhet school microgrid (30° tilt, south-facing at 180°) can you get the Reindl sky-diffuse irradiance on the array for day 120: zenith 45°, sun azimuth 180°, DNI 700, GHI 625, DHI 130 W/m2, albedo 0.2? It goes into the diffuse-shading check.\n\nThanks,\nFarhana",
     "energy_poa_reindl", {"tilt": 30.0, "surface_azimuth": 180.0, "zenith": 45.0, "azimuth": 180.0, "dni": 700.0, "ghi": 625.0, "dhi": 130.0, "albedo": 0.2, "n": 120}, "poa_sky_diffuse"),
]

# ---------------------------------------------------------------- power angle
ANSWERABLE += [
    ("textbook",
     "A generator whose terminal voltage is 220 kV (line) is connected to an infinite bus, also at 220 kV, through a lossless transfer reactance of 60 Ω per phase. If it transfers 300 MW, find the power angle.",
     "energy_power_angle", {"V1": 220e3, "V2": 220e3, "X": 60.0, "P": 300e6}, "delta_deg"),
    ("phone",
     "gen 22kv into inf bus 21kv thru x 1.8ohm, p 120mw, steady state limit pmax?",
     "energy_power_angle", {"V1": 21e3, "V2": 22e3, "X": 1.8, "P": 120e6}, "Pmax"),
    ("given_find",
     "Given: infinite-bus voltage 400 kV; sending (generator) voltage 410 kV; transfer reactance 80 Ω; power transferred 1200 MW.\nFind: steady-state stability margin in percent.",
     "energy_power_angle", {"V1": 400e3, "V2": 410e3, "X": 80.0, "P": 1200e6}, "margin_pct"),
    ("email",
     "Hi Stefan,\n\nfor the Bergheim tie study: plant side 138 kV, grid (infinite bus) side 132 kV, transfer reactance 35 ohm per phase, 200 MW flowing. How much reactive power arrives at the grid end, in var?\n\nRegards,\nJulia",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 35.0, "P": 200e6}, "Q_received"),
]

# ---------------------------------------------------------------- density-corrected power curve
ANSWERABLE += [
    ("textbook",
     "A turbine's power curve, measured at 1.225 kg/m³, is 0 kW at 3 m/s, 180 kW at 5 m/s, 620 kW at 7 m/s, 1300 kW at 9 m/s, 1950 kW at 11 m/s, 2300 kW at 13 m/s and 2300 kW at 25 m/s. At a site where the hub-height air density is 1.15 kg/m³, estimate the turbine output at 8.5 m/s, applying the density correction.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 180, 620, 1300, 1950, 2300, 2300], "v": 8.5, "rho": 1.15}, "P"),
    ("phone",
     "density corrected output kw? curve 3/0 4/40 6/250 8/600 10/1050 12/1500 20/1500 (m/s / kw), v 7m/s rho 1.05",
     "energy_power_curve_density_corrected", {"speeds": [3, 4, 6, 8, 10, 12, 20], "powers": [0, 40, 250, 600, 1050, 1500, 1500], "v": 7.0, "rho": 1.05}, "P_kW"),
    ("given_find",
     "Given: power curve (standard density) 4 m/s: 0 kW; 6: 300; 8: 900; 10: 1800; 12: 2800; 14: 3300; 25: 3300; hub-height wind speed 10 m/s; air density 1.27 kg/m³.\nFind: density-corrected output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 300, 900, 1800, 2800, 3300, 3300], "v": 10.0, "rho": 1.27}, "P_kW"),
    ("email",
     "Hi Pedro,\n\nthe Andean site (project CH-Alto) has hub-height air density around 1.10 kg/m3. Using the sea-level curve of the 2.3 MW machine (3 m/s 0 kW, 5 m/s 180, 7 m/s 620, 9 m/s 1300, 11 m/s 1950, 13 m/s 2300, 25 m/s 2300), what output do we get at 6.5 m/s after density correction?\n\nSaludos,\nCamila",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 180, 620, 1300, 1950, 2300, 2300], "v": 6.5, "rho": 1.10}, "P"),
]

# ---------------------------------------------------------------- power curve output
ANSWERABLE += [
    ("textbook",
     "A wind turbine's power curve is given by the points (3 m/s, 0 kW), (5 m/s, 180 kW), (7 m/s, 620 kW), (9 m/s, 1300 kW), (11 m/s, 1950 kW), (13 m/s, 2300 kW) and (25 m/s, 2300 kW). Interpolating linearly, what is the output at a hub-height wind speed of 8 m/s?",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 180, 620, 1300, 1950, 2300, 2300], "v": 8.0}, "P"),
    ("phone",
     "turbine curve 3/0 4/40 6/250 8/600 10/1050 12/1500 20/1500 m/s / kw, output at 9m/s in kw?",
     "energy_power_curve_output", {"speeds": [3, 4, 6, 8, 10, 12, 20], "powers": [0, 40, 250, 600, 1050, 1500, 1500], "v": 9.0}, "P_kW"),
    ("given_find",
     "Given: power curve speeds 4, 6, 8, 10, 12, 14, 25 m/s with outputs 0, 300, 900, 1800, 2800, 3300, 3300 kW; hub wind speed 11 m/s.\nFind: turbine output in kW.",
     "energy_power_curve_output", {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 300, 900, 1800, 2800, 3300, 3300], "v": 11.0}, "P_kW"),
    ("email",
     "Hi Siobhan,\n\nSCADA at Cnoc Mor turbine T07 shows 12.5 m/s at the hub. Per the warranted curve (3 m/s 0 kW, 5 m/s 180 kW, 7 m/s 620 kW, 9 m/s 1300 kW, 11 m/s 1950 kW, 13 m/s 2300 kW, 25 m/s 2300 kW), what should the output be? Want to flag underperformance before the 11:00 O&M call.\n\nThanks,\nConor",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 180, 620, 1300, 1950, 2300, 2300], "v": 12.5}, "P"),
]

# ---------------------------------------------------------------- PV array output
ANSWERABLE += [
    ("textbook",
     "A 10 kW (STC) photovoltaic array uses modules with an NOCT of 45 °C and a power temperature coefficient of -0.4 %/°C. Estimate its DC output when the plane-of-array irradiance is 900 W/m² and the ambient temperature is 30 °C.",
     "energy_pv_array_output", {"poa": 900.0, "T_air": K(30), "noct": K(45), "pdc0": 10e3, "gamma": -0.004}, "pdc"),
    ("phone",
     "6kw array noct 46c gamma -0.38%/c, 1000w/m2 amb 35c, temp derate factor?",
     "energy_pv_array_output", {"poa": 1000.0, "T_air": K(35), "noct": K(46), "pdc0": 6e3, "gamma": -0.0038}, "derate"),
    ("given_find",
     "Given: POA irradiance 700 W/m²; ambient 15 °C; NOCT 44 °C; array rating 250 kW; gamma = -0.35 %/K.\nFind: cell temperature in °C.",
     "energy_pv_array_output", {"poa": 700.0, "T_air": K(15), "noct": K(44), "pdc0": 250e3, "gamma": -0.0035}, "T_cell_C"),
    ("email",
     "Hi Femi,\n\nfor the Ikeja mall carport (50 kWp, NOCT 47 °C, temperature coefficient -0.45%/°C): at 820 W/m2 on the array and 27 °C ambient, what DC power should the monitoring show?\n\nThanks,\nAdaeze",
     "energy_pv_array_output", {"poa": 820.0, "T_air": K(27), "noct": K(47), "pdc0": 50e3, "gamma": -0.0045}, "pdc"),
]

# ---------------------------------------------------------------- PV module at conditions
ANSWERABLE += [
    ("textbook",
     "A 60-cell module has reference (1000 W/m², 25 °C) single-diode parameters IL = 9.2 A, I0 = 1×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 300 Ω and a_ref = 1.5 V, with alpha_sc = 0.004 A/K. Using the De Soto translation, find the maximum power of the module at 800 W/m² and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": 800.0, "T_cell": K(45), "alpha_sc": 0.004, "a_ref": 1.5, "IL_ref": 9.2, "I0_ref": 1e-10, "Rsh_ref": 300.0, "Rs": 0.3}, "Pmp"),
    ("phone",
     "module voc at 1000w/m2 cell 60c? il_ref 9a i0_ref 1e-10a rs 0.3 rsh_ref 400 a_ref 1.9v alpha_sc 0.004a/k",
     "energy_pv_module_at_conditions", {"G": 1000.0, "T_cell": K(60), "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9.0, "I0_ref": 1e-10, "Rsh_ref": 400.0, "Rs": 0.3}, "Voc"),
    ("given_find",
     "Given (STC reference): IL = 10.5 A; I0 = 3e-11 A; Rs = 0.25 Ω; Rsh = 500 Ω; a_ref = 1.6 V; alpha_sc = 0.005 A/K.\nOperating point: G = 400 W/m², T_cell = 30 °C.\nFind: fill factor.",
     "energy_pv_module_at_conditions", {"G": 400.0, "T_cell": K(30), "alpha_sc": 0.005, "a_ref": 1.6, "IL_ref": 10.5, "I0_ref": 3e-11, "Rsh_ref": 500.0, "Rs": 0.25}, "FF"),
    ("email",
     "Hello Kenji,\n\nfor string sizing at the Sendai carpark project: module reference parameters IL_ref 9.8 A, I0_ref 8e-11 A, Rs 0.32 ohm, Rsh_ref 350 ohm, a_ref 1.85 V, alpha_sc 0.0045 A/K. What is the maximum-power voltage at 900 W/m2 and 55 °C cell temperature?\n\nBest regards,\nMai",
     "energy_pv_module_at_conditions", {"G": 900.0, "T_cell": K(55), "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 9.8, "I0_ref": 8e-11, "Rsh_ref": 350.0, "Rs": 0.32}, "Vmp"),
]

# ---------------------------------------------------------------- PVWatts DC
ANSWERABLE += [
    ("textbook",
     "Using the PVWatts DC model, calculate the DC power of a 5 kW array when the effective irradiance on the cells is 750 W/m² and the cell temperature is 48 °C, given a temperature coefficient of -0.37 %/°C.",
     "energy_pvwatts_dc", {"G_eff": 750.0, "T_cell": K(48), "pdc0": 5e3, "gamma": -0.0037}, "pdc"),
    ("phone",
     "pvwatts dc 400kw array, g_eff 950w/m2 cell temp 55c gamma -0.4%, kw out?",
     "energy_pvwatts_dc", {"G_eff": 950.0, "T_cell": K(55), "pdc0": 400e3, "gamma": -0.004}, "pdc_kW"),
    ("given_find",
     "Given: pdc0 = 3.6 kW; effective irradiance 600 W/m²; cell temperature 20 °C; gamma = -0.0045 /K.\nFind: DC power (PVWatts).",
     "energy_pvwatts_dc", {"G_eff": 600.0, "T_cell": K(20), "pdc0": 3.6e3, "gamma": -0.0045}, "pdc"),
    ("email",
     "Hi Ingrid,\n\nthe 1.2 MW block B at Solvik: at 10:15 the reference cell showed 880 W/m2 effective and the back-of-module sensor 41 °C (take it as cell temperature). With gamma -0.35%/K, what DC output in kW does PVWatts predict?\n\nHilsen,\nErik",
     "energy_pvwatts_dc", {"G_eff": 880.0, "T_cell": K(41), "pdc0": 1.2e6, "gamma": -0.0035}, "pdc_kW"),
]

# ---------------------------------------------------------------- PVWatts inverter
ANSWERABLE += [
    ("textbook",
     "An inverter with a DC input rating of 5 kW and a nominal efficiency of 96% receives 3.2 kW of DC power. Using the PVWatts inverter model, find the AC output power.",
     "energy_pvwatts_inverter", {"pdc": 3.2e3, "pdc0": 5e3, "eta_nom": 0.96}, "pac"),
    ("phone",
     "pvwatts inverter eff at 800w dc in, 4kw dc rating, eta nom 96%?",
     "energy_pvwatts_inverter", {"pdc": 800.0, "pdc0": 4e3, "eta_nom": 0.96}, "efficiency"),
    ("given_find",
     "Given: DC input 48 kW; inverter DC rating 50 kW; nominal efficiency 97.5%.\nFind: AC output (PVWatts inverter model).",
     "energy_pvwatts_inverter", {"pdc": 48e3, "pdc0": 50e3, "eta_nom": 0.975}, "pac"),
    ("email",
     "Hi Ravi,\n\nat the Nashik rooftop the 20 kW (DC rating) inverter is seeing about 12 kW DC this morning. With a nominal efficiency of 97%, what conversion efficiency does the PVWatts curve give at that point?\n\nThanks,\nPooja",
     "energy_pvwatts_inverter", {"pdc": 12e3, "pdc0": 20e3, "eta_nom": 0.97}, "efficiency"),
]

# ---------------------------------------------------------------- PVWatts losses
ANSWERABLE += [
    ("textbook",
     "A PV system has the following independent losses: soiling 2%, shading 3%, snow 0%, mismatch 2%, wiring 2%, connections 0.5%, light-induced degradation 1.5%, nameplate rating 1%, age 0% and availability 3%. Combining them multiplicatively, find the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone",
     "pvwatts losses soiling 5 shading 0 snow 0 mismatch 2 wiring 2 conn 0.5 lid 1.5 nameplate 1 age 0 avail 3 (all %), performance factor?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.0, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "performance_factor"),
    ("given_find",
     "Given losses: soiling 3%; shading 1%; snow 2%; mismatch 2%; wiring 1.5%; connections 0.5%; LID 1.5%; nameplate 1%; age 2.5%; availability 1%.\nFind: total loss as a fraction.",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.01, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.025, "availability": 0.01}, "total_loss"),
    ("email",
     "Hi Jess,\n\nfor the Moree farm yield estimate, keep all the PVWatts default losses except soiling, which we'll set to 4% (dusty site), and shading, which is only 1% there. What total loss percentage does that come to?\n\nCheers,\nLiam",
     "energy_pvwatts_losses", {"soiling": 0.04, "shading": 0.01}, "total_loss_pct"),
]

# ---------------------------------------------------------------- short line
ANSWERABLE += [
    ("textbook",
     "A short three-phase 33 kV line has a per-phase resistance of 3 Ω and reactance of 6 Ω. It delivers 10 MW at 0.8 power factor lagging with 33 kV at the receiving end. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 10e6, "pf": 0.8, "R": 3.0, "X": 6.0, "pf_type": "lagging"}, "Vs"),
    ("phone",
     "11kv line 2mw pf 0.9 lag, r 1.2 x 1.8 ohm/ph, regulation %?",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.9, "R": 1.2, "X": 1.8, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find",
     "Given: short line, R = 5 Ω, X = 12 Ω per phase; receiving end 66 kV, 25 MW at 0.85 pf lagging.\nFind: transmission efficiency (%).",
     "energy_short_line", {"Vr": 66e3, "P": 25e6, "pf": 0.85, "R": 5.0, "X": 12.0, "pf_type": "lagging"}, "efficiency_pct"),
    ("email",
     "Hi Keoni,\n\nthe 22 kV spur to the Waimea pumping plant is short enough to ignore shunt capacitance: R 2 ohm, X 4 ohm per phase. The plant takes 6 MW at 0.95 leading (capacitor bank oversized). What are the three-phase line losses in W?\n\nMahalo,\nLeilani",
     "energy_short_line", {"Vr": 22e3, "P": 6e6, "pf": 0.95, "R": 2.0, "X": 4.0, "pf_type": "leading"}, "losses"),
]

# ---------------------------------------------------------------- single diode current
ANSWERABLE += [
    ("textbook",
     "A PV module is described by the single-diode model with IL = 9 A, I0 = 1×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V. Find the module current at a terminal voltage of 30 V.",
     "energy_single_diode_current", {"V": 30.0, "IL": 9.0, "I0": 1e-10, "Rs": 0.3, "Rsh": 400.0, "nNsVth": 1.9}, "I"),
    ("phone",
     "single diode v=35v il 8.5a i0 5e-11 rs 0.25 rsh 300 nnsvth 1.8v, power out?",
     "energy_single_diode_current", {"V": 35.0, "IL": 8.5, "I0": 5e-11, "Rs": 0.25, "Rsh": 300.0, "nNsVth": 1.8}, "P"),
    ("given_find",
     "Given: IL = 10 A; I0 = 2e-10 A; Rs = 0.35 Ω; Rsh = 250 Ω; nNsVth = 1.6 V; terminal voltage V = 28 V.\nFind: terminal current I.",
     "energy_single_diode_current", {"V": 28.0, "IL": 10.0, "I0": 2e-10, "Rs": 0.35, "Rsh": 250.0, "nNsVth": 1.6}, "I"),
    ("email",
     "Hi Dorothea,\n\nthe curve tracer at the Freiburg lab is down, so for module S/N 4471 please use the fitted single-diode model: IL 9.4 A, I0 6e-11 A, Rs 0.28 ohm, Rsh 320 ohm, nNsVth 1.75 V. What power does it deliver at 32 V?\n\nDanke,\nFlorian",
     "energy_single_diode_current", {"V": 32.0, "IL": 9.4, "I0": 6e-11, "Rs": 0.28, "Rsh": 320.0, "nNsVth": 1.75}, "P"),
]

# ---------------------------------------------------------------- single diode MPP
ANSWERABLE += [
    ("textbook",
     "A module's single-diode parameters are IL = 9 A, I0 = 1×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V. Determine its maximum power.",
     "energy_single_diode_mpp", {"IL": 9.0, "I0": 1e-10, "Rs": 0.3, "Rsh": 400.0, "nNsVth": 1.9}, "Pmp"),
    ("phone",
     "sdm il 8.2a i0 2e-10 rs .4 rsh 200 nnsvth 1.5v, voc?",
     "energy_single_diode_mpp", {"IL": 8.2, "I0": 2e-10, "Rs": 0.4, "Rsh": 200.0, "nNsVth": 1.5}, "Voc"),
    ("given_find",
     "Given: photocurrent 10.2 A; saturation current 5e-11 A; series resistance 0.2 Ω; shunt resistance 600 Ω; modified ideality factor 1.7 V.\nFind: fill factor.",
     "energy_single_diode_mpp", {"IL": 10.2, "I0": 5e-11, "Rs": 0.2, "Rsh": 600.0, "nNsVth": 1.7}, "FF"),
    ("email",
     "Hi Mateo,\n\nfor the optimizer input-range check on the Mendoza job: fitted module parameters IL 9.6 A, I0 1.2e-10 A, Rs 0.33 ohm, Rsh 280 ohm, nNsVth 1.82 V. What's the current at the maximum power point?\n\nSaludos,\nValentina",
     "energy_single_diode_mpp", {"IL": 9.6, "I0": 1.2e-10, "Rs": 0.33, "Rsh": 280.0, "nNsVth": 1.82}, "Imp"),
]

# ---------------------------------------------------------------- single diode voltage
ANSWERABLE += [
    ("textbook",
     "For a PV module with IL = 9 A, I0 = 1×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.9 V, find the terminal voltage at which the module delivers 8 A.",
     "energy_single_diode_voltage", {"I": 8.0, "IL": 9.0, "I0": 1e-10, "Rs": 0.3, "Rsh": 400.0, "nNsVth": 1.9}, "V"),
    ("phone",
     "single diode voltage at i=5a? il 8.5a i0 5e-11 rs .25 rsh 300 nnsvth 1.8v",
     "energy_single_diode_voltage", {"I": 5.0, "IL": 8.5, "I0": 5e-11, "Rs": 0.25, "Rsh": 300.0, "nNsVth": 1.8}, "V"),
    ("given_find",
     "Given: terminal current 9 A; IL = 10 A; I0 = 2e-10 A; Rs = 0.35 Ω; Rsh = 250 Ω; nNsVth = 1.6 V.\nFind: power delivered.",
     "energy_single_diode_voltage", {"I": 9.0, "IL": 10.0, "I0": 2e-10, "Rs": 0.35, "Rsh": 250.0, "nNsVth": 1.6}, "P"),
    ("email",
     "Hi Aino,\n\nthe battery charger on the Lapland cabin system pulls the panel down to 7.5 A. With the panel's single-diode fit (IL 8.8 A, I0 9e-11 A, Rs 0.3 ohm, Rsh 350 ohm, nNsVth 1.7 V), how much power is it actually taking from the panel?\n\nKiitos,\nJuho",
     "energy_single_diode_voltage", {"I": 7.5, "IL": 8.8, "I0": 9e-11, "Rs": 0.3, "Rsh": 350.0, "nNsVth": 1.7}, "P"),
]

# ---------------------------------------------------------------- single line-to-ground fault
ANSWERABLE += [
    ("textbook",
     "A bolted single line-to-ground fault occurs on phase a at a bus with sequence reactances X1 = 0.1 pu, X2 = 0.1 pu and X0 = 0.05 pu. The prefault voltage is 1.0 pu. Find the fault current in phase a in per unit.",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.05, "Vf": 1.0}, "Ia"),
    ("phone",
     "slg fault x1 .25 x2 .25 x0 .4 pu, fault reactance xf 0.1, fault current pu?",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.4, "Xf": 0.1}, "Ia"),
    ("given_find",
     "Given: single line-to-ground fault on phase a; X1 = 0.2 pu, X2 = 0.2 pu, X0 = 0.6 pu; solid fault; Vf = 1.0 pu.\nFind: magnitude of the phase b voltage during the fault.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.6, "Vf": 1.0}, "Vb"),
    ("email",
     "Hello Amara,\n\nearth fault on phase a at the Kisumu 33 kV bus, through a fault resistance of 0.2 pu; sequence reactances X1 0.18, X2 0.2, X0 0.3 pu, prefault 1.0 pu. What positive-sequence current flows (pu)?\n\nRegards,\nOtieno",
     "energy_slg_fault", {"X1": 0.18, "X2": 0.2, "X0": 0.3, "Rf": 0.2, "Vf": 1.0}, "I1"),
]

# ---------------------------------------------------------------- solar declination
ANSWERABLE += [
    ("textbook",
     "Using Cooper's equation, calculate the solar declination on day 355 of the year.",
     "energy_solar_declination", {"n": 355, "method": "cooper"}, "declination_deg"),
    ("phone",
     "declination day 100 in radians?",
     "energy_solar_declination", {"n": 100}, "declination_rad"),
    ("given_find",
     "Given: n = 172; Spencer's Fourier series.\nFind: solar declination in degrees.",
     "energy_solar_declination", {"n": 172, "method": "spencer"}, "declination_deg"),
    ("email",
     "Hi Mateus,\n\nthe tracker firmware wants the declination in radians. For day 45, using Cooper's formula, what value should we hard-code in the test vector?\n\nValeu,\nBruna",
     "energy_solar_declination", {"n": 45, "method": "cooper"}, "declination_rad"),
]

# ---------------------------------------------------------------- solar position
ANSWERABLE += [
    ("textbook",
     "Find the solar elevation angle at a site at latitude 39.7° N, longitude 105.0° W on day 172 at 13:00 local standard time, the time zone being UTC-7.",
     "energy_solar_position", {"latitude": 39.7, "longitude": -105.0, "n": 172, "clock": 13.0, "utc_offset": -7.0}, "elevation_deg"),
    ("phone",
     "sun azimuth? lat 51.5 lon -0.1 day 100 clock 15:30 utc+0",
     "energy_solar_position", {"latitude": 51.5, "longitude": -0.1, "n": 100, "clock": 15.5, "utc_offset": 0.0}, "azimuth_deg"),
    ("given_find",
     "Given: latitude 33.9° S; longitude 151.2° E; day 355; local standard time 10:00; time zone UTC+10.\nFind: solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 151.2, "n": 355, "clock": 10.0, "utc_offset": 10.0}, "zenith_deg"),
    ("email",
     "Hola Diego,\n\nfor the shading photo we took at the Madrid office roof (lat 40.4 N, lon 3.7 W) on day 80 at 12:00 standard time (UTC+1, no daylight saving), how high was the sun above the horizon, in degrees?\n\nUn abrazo,\nLucia",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 80, "clock": 12.0, "utc_offset": 1.0}, "elevation_deg"),
]

# ---------------------------------------------------------------- hour angle and solar time
ANSWERABLE += [
    ("textbook",
     "At a location at longitude 8.5° E in the UTC+1 time zone, find the hour angle of the sun at 10:30 local standard time on day 45 of the year.",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 10.5, "longitude": 8.5, "utc_offset": 1.0}, "hour_angle_deg"),
    ("phone",
     "apparent solar time? day 200, clock 14:00, lon -87.6, utc-6",
     "energy_solar_time_hour_angle", {"n": 200, "clock": 14.0, "longitude": -87.6, "utc_offset": -6.0}, "solar_time_h"),
    ("given_find",
     "Given: n = 300; local clock time 16:15 (standard time); longitude 77.2° E; time zone UTC+5.5.\nFind: hour angle in degrees.",
     "energy_solar_time_hour_angle", {"n": 300, "clock": 16.25, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("email",
     "Hi Hamish,\n\nthe sundial replica for the Melbourne science centre (longitude 144.96 E, UTC+10 standard time): on day 120 at 9:45 on the wall clock, what apparent solar time should the dial show, in decimal hours?\n\nCheers,\nOlivia",
     "energy_solar_time_hour_angle", {"n": 120, "clock": 9.75, "longitude": 144.96, "utc_offset": 10.0}, "solar_time_h"),
]

# ---------------------------------------------------------------- stack electrical power
ANSWERABLE += [
    ("textbook",
     "A fuel-cell stack consists of 110 cells in series, each at an average of 0.72 V, and delivers 180 A. Calculate its electrical power output.",
     "energy_stack_electrical_power", {"I": 180.0, "N": 110, "V_cell": 0.72}, "P"),
    ("phone",
     "stack 96 cells 0.68v each 250a, stack voltage?",
     "energy_stack_electrical_power", {"I": 250.0, "N": 96, "V_cell": 0.68}, "V_stack"),
    ("given_find",
     "Given: electrolyser stack of 240 cells; cell voltage 1.9 V; current 1500 A.\nFind: electrical power in kW.",
     "energy_stack_electrical_power", {"I": 1500.0, "N": 240, "V_cell": 1.9}, "P_kW"),
    ("email",
     "Hi Greta,\n\nthe forklift fuel-cell module (FC-14) runs 60 cells at 0.75 V average while drawing 120 A at full lift. What's the electrical power in watts? Need it for the spec sheet going out tomorrow.\n\nThanks,\nOliver",
     "energy_stack_electrical_power", {"I": 120.0, "N": 60, "V_cell": 0.75}, "P"),
]

# ---------------------------------------------------------------- sun angles
ANSWERABLE += [
    ("textbook",
     "At latitude 40° N the solar declination is 23.45° and the hour angle is 30° (afternoon). Determine the solar elevation angle.",
     "energy_sun_angles", {"latitude": 40.0, "declination": 23.45, "hour_angle": 30.0}, "elevation_deg"),
    ("phone",
     "sun azimuth lat 35 decl -10 hour angle -45?",
     "energy_sun_angles", {"latitude": 35.0, "declination": -10.0, "hour_angle": -45.0}, "azimuth_deg"),
    ("given_find",
     "Given: latitude φ = 52°; declination δ = 0°; hour angle ω = 15°.\nFind: solar zenith angle.",
     "energy_sun_angles", {"latitude": 52.0, "declination": 0.0, "hour_angle": 15.0}, "zenith_deg"),
    ("email",
     "Hi Anil,\n\nfor the canopy shading check at the Karachi plant (latitude 25 N) use declination 15° and an hour angle of 60° (4 pm solar time). What's the sun's elevation above the horizon?\n\nRegards,\nSana",
     "energy_sun_angles", {"latitude": 25.0, "declination": 15.0, "hour_angle": 60.0}, "elevation_deg"),
]

# ---------------------------------------------------------------- sunrise and sunset
ANSWERABLE += [
    ("textbook",
     "Calculate the length of the day at latitude 51.5° N, longitude 0°, on day 172 of the year (time zone UTC+0).",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": 0.0, "n": 172, "utc_offset": 0.0}, "day_length_h"),
    ("phone",
     "sunset time nyc lat 40.7 lon -74 day 355 utc-5?",
     "energy_sunrise_sunset", {"latitude": 40.7, "longitude": -74.0, "n": 355, "utc_offset": -5.0}, "sunset_h"),
    ("given_find",
     "Given: latitude 37.8° S; longitude 145.0° E; day 172; time zone UTC+10.\nFind: local clock time of sunrise (decimal hours).",
     "energy_sunrise_sunset", {"latitude": -37.8, "longitude": 145.0, "n": 172, "utc_offset": 10.0}, "sunrise_h"),
    ("email",
     "Hei Mikko,\n\nfor the Helsinki rooftop logger (lat 60.2 N, lon 24.9 E, UTC+2 standard time), at what clock time is solar noon on day 80? I want to align the noon snapshot.\n\nTerveisin,\nSanna",
     "energy_sunrise_sunset", {"latitude": 60.2, "longitude": 24.9, "n": 80, "utc_offset": 2.0}, "solar_noon_h"),
]

# ---------------------------------------------------------------- symmetrical fault
ANSWERABLE += [
    ("textbook",
     "A generator of reactance 0.2 pu feeds bus 1 and a second generator of reactance 0.25 pu feeds bus 3. Line reactances are 0.3 pu between buses 1 and 2 and 0.15 pu between buses 2 and 3. For a bolted three-phase fault at bus 2 with 1.0 pu prefault voltage, find the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-3 0.25, 1-2 0.3, 2-3 0.15", "fault_bus": 2, "Vf": 1.0}, "If"),
    ("phone",
     "3ph fault at bus 2, network 0-1 0.15, 1-2 0.1, 0-2 0.2 pu, base 100mva 33kv, fault current amps?",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 1-2 0.1, 0-2 0.2", "fault_bus": 2, "S_base": 100e6, "V_base": 33e3}, "If_A"),
    ("given_find",
     "Given: reactance network (pu) 0-1 0.1; 1-2 0.2; 2-3 0.25; 0-3 0.4 (branches to node 0 are sources); fault at bus 3.\nFind: Thevenin reactance at the faulted bus.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 2-3 0.25, 0-3 0.4", "fault_bus": 3}, "X_th"),
    ("email",
     "Hi Yara,\n\nfor the Porto Novo ring (reactances in pu: source to bus 1 0.2, bus 1-2 0.1, bus 2-3 0.2, source to bus 3 0.3), with prefault voltage 1.05 pu and a solid three-phase fault at bus 2, what does the voltage at bus 1 drop to during the fault (pu)?\n\nObrigada,\nBeatriz",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.1, 2-3 0.2, 0-3 0.3", "fault_bus": 2, "Vf": 1.05}, "V", 0),
]

# ---------------------------------------------------------------- synchronous generator
ANSWERABLE += [
    ("textbook",
     "A star-connected cylindrical-rotor synchronous generator with terminal voltage 11 kV supplies 500 A at 0.8 power factor lagging. Its synchronous reactance is 8 Ω and armature resistance 0.5 Ω per phase. Find the internal generated EMF (line value).",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 500.0, "pf": 0.8, "Xs": 8.0, "Ra": 0.5, "pf_type": "lagging"}, "E_line"),
    ("phone",
     "sync gen 400v 100a pf 0.85 lag xs 1.2ohm, power angle deg?",
     "energy_synchronous_generator", {"VL": 400.0, "IL": 100.0, "pf": 0.85, "Xs": 1.2, "pf_type": "lagging"}, "delta_deg"),
    ("given_find",
     "Given: 6.6 kV star-connected alternator; armature current 300 A; pf 0.9 leading; Xs = 5 Ω, Ra = 0.3 Ω per phase.\nFind: voltage regulation (%).",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 300.0, "pf": 0.9, "Xs": 5.0, "Ra": 0.3, "pf_type": "leading"}, "regulation_pct"),
    ("email",
     "Hi Ewan,\n\nunit 2 at the Loch Sloy station: 13.8 kV terminal voltage, 2000 A, 0.95 pf lagging, synchronous reactance 2.5 ohm per phase (ignore armature resistance). What internal EMF line-to-line does that imply? For the excitation review on the 22nd.\n\nCheers,\nMoira",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 2000.0, "pf": 0.95, "Xs": 2.5, "pf_type": "lagging"}, "E_line"),
]

# ---------------------------------------------------------------- synchronous speed
ANSWERABLE += [
    ("textbook",
     "Calculate the synchronous speed, in rpm, of a six-pole machine supplied at 60 Hz.",
     "energy_synchronous_speed", {"f": 60.0, "poles": 6}, "n_sync_rpm"),
    ("phone",
     "4 pole 50hz motor running 1440rpm, slip?",
     "energy_synchronous_speed", {"f": 50.0, "poles": 4, "n_r": 1440 * RPM}, "slip"),
    ("given_find",
     "Given: 8-pole induction motor; supply 50 Hz; slip 3%.\nFind: rotor speed in rpm.",
     "energy_synchronous_speed", {"f": 50.0, "poles": 8, "s": 0.03}, "n_rotor_rpm"),
    ("email",
     "Hi Carlos,\n\nthe 4-pole fan motor on AHU-3 (60 Hz supply) was measured at 1755 rpm with the strobe. What frequency are the rotor currents at, in Hz?\n\nBest,\nMolly",
     "energy_synchronous_speed", {"f": 60.0, "poles": 4, "n_r": 1755 * RPM}, "slip_frequency"),
]

# ---------------------------------------------------------------- three-phase power
ANSWERABLE += [
    ("textbook",
     "A balanced star-connected load draws 60 A from a 415 V three-phase supply at a power factor of 0.85 lagging. Calculate the total real power consumed.",
     "energy_three_phase_power", {"VL": 415.0, "IL": 60.0, "pf": 0.85, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone",
     "3ph 400v 32a pf .8 lag delta load, reactive power Q?",
     "energy_three_phase_power", {"VL": 400.0, "IL": 32.0, "pf": 0.8, "connection": "delta", "pf_type": "lagging"}, "Q"),
    ("given_find",
     "Given: delta-connected balanced load; line voltage 690 V; line current 120 A; pf 0.9.\nFind: current in each phase of the load.",
     "energy_three_phase_power", {"VL": 690.0, "IL": 120.0, "pf": 0.9, "connection": "delta"}, "I_phase"),
    ("email",
     "Hi Abdul,\n\nthe star-connected chiller plant at the Al Khor site draws 150 A at 11 kV with a power factor of 0.92 lagging. What's the apparent power in VA? Needed for the tariff application.\n\nRegards,\nFatima",
     "energy_three_phase_power", {"VL": 11e3, "IL": 150.0, "pf": 0.92, "connection": "star", "pf_type": "lagging"}, "S"),
]

# ---------------------------------------------------------------- transformer loading
ANSWERABLE += [
    ("textbook",
     "A 1000 kVA, 11 kV/415 V distribution transformer has a short-circuit voltage of 5% (resistive part 1%), no-load loss 1.7 kW and no-load current 0.5%. With rated voltage on the HV side it supplies a load of 800 kW and 300 kvar. Find the low-voltage terminal voltage.",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 11e3, "V_lv": 415.0, "vk": 0.05, "vkr": 0.01, "P0": 1.7e3, "i0": 0.005, "P": 800e3, "Q": 300e3}, "V_lv_actual"),
    ("phone",
     "630kva 20/0.4kv tx uk 6% ukr 1.2% p0 1.5kw i0 0.3%, load 400kw 150kvar, eff %?",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20e3, "V_lv": 400.0, "vk": 0.06, "vkr": 0.012, "P0": 1.5e3, "i0": 0.003, "P": 400e3, "Q": 150e3}, "efficiency_pct"),
    ("given_find",
     "Given: 400 kVA transformer, 10 kV / 400 V; vk = 4%, vkr = 1.1%; P0 = 0.93 kW; i0 = 0.6%; load 300 kW, 100 kvar on the LV side.\nFind: total real power loss.",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 10e3, "V_lv": 400.0, "vk": 0.04, "vkr": 0.011, "P0": 930.0, "i0": 0.006, "P": 300e3, "Q": 100e3}, "P_loss"),
    ("email",
     "Hi Henrik,\n\nthe 2500 kVA, 33/0.69 kV unit at the Vindeby collector (uk 7%, ukr 0.9%, no-load loss 3.2 kW, no-load current 0.25%) will see 2200 kW and 900 kvar after the extension. What loading percentage does that mean for the windings?\n\nMed venlig hilsen,\nKirsten",
     "energy_transformer_loading", {"sn": 2500e3, "V_hv": 33e3, "V_lv": 690.0, "vk": 0.07, "vkr": 0.009, "P0": 3.2e3, "i0": 0.0025, "P": 2200e3, "Q": 900e3}, "loading_pct"),
]

# ---------------------------------------------------------------- transformer maximum efficiency
ANSWERABLE += [
    ("textbook",
     "A 500 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 4.8 kW. Find its maximum efficiency when supplying a load at 0.8 power factor.",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1.2e3, "P_cu_fl": 4.8e3, "pf": 0.8}, "efficiency_max_pct"),
    ("phone",
     "100kva xfmr core loss 500w cu loss fl 2000w pf 1, load fraction for max eff?",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 500.0, "P_cu_fl": 2000.0, "pf": 1.0}, "load_fraction"),
    ("given_find",
     "Given: rating 250 kVA; iron loss 900 W; full-load copper loss 3.6 kW; power factor 0.9.\nFind: apparent power at which efficiency is maximum.",
     "energy_transformer_max_efficiency", {"S": 250e3, "P_core": 900.0, "P_cu_fl": 3.6e3, "pf": 0.9}, "S_at_max"),
    ("email",
     "Hi Paula,\n\nfor the tender comparison (lot 4): the 1 MVA unit has 1.8 kW no-load loss and 10.5 kW full-load copper loss. At 0.85 power factor, what's its efficiency at full load?\n\nThanks,\nGeorge",
     "energy_transformer_max_efficiency", {"S": 1e6, "P_core": 1.8e3, "P_cu_fl": 10.5e3, "pf": 0.85}, "efficiency_full_load_pct"),
]

# ---------------------------------------------------------------- transformer performance
ANSWERABLE += [
    ("textbook",
     "A 50 kVA, 2400/240 V single-phase transformer has an equivalent series resistance of 1.2 Ω and leakage reactance of 2.5 Ω referred to the primary, a core-loss resistance of 40 kΩ and a magnetizing reactance of 8 kΩ. Find the voltage regulation at full load, 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400.0, "V2": 240.0, "Req": 1.2, "Xeq": 2.5, "Rc": 40e3, "Xm": 8e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone",
     "20kva 8000/240v xfmr req 32 xeq 45 rc 159k xm 38.4k ohm (pri side), 75% load pf .85 lag, eff?",
     "energy_transformer_performance", {"S": 20e3, "V1": 8000.0, "V2": 240.0, "Req": 32.0, "Xeq": 45.0, "Rc": 159e3, "Xm": 38.4e3, "load": 0.75, "pf": 0.85, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find",
     "Given: 100 kVA, 11000/415 V; Req = 12 Ω, Xeq = 40 Ω, Rc = 200 kΩ, Xm = 50 kΩ (all referred to the HV side); full load at 0.9 pf leading.\nFind: primary voltage needed for rated secondary voltage.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11000.0, "V2": 415.0, "Req": 12.0, "Xeq": 40.0, "Rc": 200e3, "Xm": 50e3, "load": 1.0, "pf": 0.9, "pf_type": "leading"}, "V1_required"),
    ("email",
     "Hi Nadine,\n\npole-mount unit PT-118 (25 kVA, 4160/240 V; Req 6 ohm, Xeq 14 ohm, Rc 60 kohm, Xm 12 kohm, primary side) will run at 110% of rating, 0.95 pf lagging, during the heat wave. What copper loss should we expect?\n\nThanks,\nMarcus",
     "energy_transformer_performance", {"S": 25e3, "V1": 4160.0, "V2": 240.0, "Req": 6.0, "Xeq": 14.0, "Rc": 60e3, "Xm": 12e3, "load": 1.1, "pf": 0.95, "pf_type": "lagging"}, "P_cu"),
]

# ---------------------------------------------------------------- transformer tests
ANSWERABLE += [
    ("textbook",
     "Open- and short-circuit tests on a 20 kVA, 8000/240 V transformer gave: open circuit 8000 V, 0.214 A, 400 W; short circuit 489 V, 2.5 A, 240 W. Determine the equivalent leakage reactance referred to the short-circuit test side.",
     "energy_transformer_tests", {"Voc": 8000.0, "Ioc": 0.214, "Poc": 400.0, "Vsc": 489.0, "Isc": 2.5, "Psc": 240.0}, "Xeq"),
    ("phone",
     "oc test 230v 2.1a 95w, sc test 12v 20a 110w, core loss resistance rc?",
     "energy_transformer_tests", {"Voc": 230.0, "Ioc": 2.1, "Poc": 95.0, "Vsc": 12.0, "Isc": 20.0, "Psc": 110.0}, "Rc"),
    ("given_find",
     "Given: OC test: 400 V, 1.5 A, 120 W. SC test: 25 V, 40 A, 350 W.\nFind: equivalent series resistance.",
     "energy_transformer_tests", {"Voc": 400.0, "Ioc": 1.5, "Poc": 120.0, "Vsc": 25.0, "Isc": 40.0, "Psc": 350.0}, "Req"),
    ("email",
     "Hello Jan,\n\nfactory test report for the 11 kV unit (serial 77-0312): open-circuit test 11 kV, 0.8 A, 2.2 kW; short-circuit test 550 V, 9.1 A, 3.1 kW. Could you work out the magnetizing reactance for the model? Due with the FAT documents on Friday.\n\nBest,\nWillem",
     "energy_transformer_tests", {"Voc": 11e3, "Ioc": 0.8, "Poc": 2.2e3, "Vsc": 550.0, "Isc": 9.1, "Psc": 3.1e3}, "Xm"),
]

# ---------------------------------------------------------------- two-bus load flow
ANSWERABLE += [
    ("textbook",
     "A 33 kV source feeds a constant-power load of 8 MW and 4 Mvar through a line of resistance 4 Ω and reactance 8 Ω per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 4.0, "X": 8.0, "P": 8e6, "Q": 4e6}, "Vr"),
    ("phone",
     "11kv feeder r 1.5 x 2.5 ohm, load 3mw 1.2mvar at end, % volt drop?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 1.5, "X": 2.5, "P": 3e6, "Q": 1.2e6}, "voltage_drop_pct"),
    ("given_find",
     "Given: sending end 132 kV; line R = 10 Ω, X = 40 Ω per phase; load 80 MW, 30 Mvar.\nFind: line current.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 10.0, "X": 40.0, "P": 80e6, "Q": 30e6}, "I"),
    ("email",
     "Hi Sione,\n\nthe 66 kV line to the Nuku'alofa substation is R 6 ohm, X 20 ohm per phase. With 30 MW load and the new capacitor bank making it -5 Mvar (net capacitive), what voltage do we get at the receiving end, assuming 66 kV at the source?\n\nMalo,\nTevita",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 6.0, "X": 20.0, "P": 30e6, "Q": -5e6}, "Vr"),
]

# ---------------------------------------------------------------- Weibull AEP
ANSWERABLE += [
    ("textbook",
     "A turbine's power curve is 0 kW at 3 m/s, 180 kW at 5 m/s, 620 kW at 7 m/s, 1300 kW at 9 m/s, 1950 kW at 11 m/s, 2300 kW at 13 m/s and 2300 kW at 25 m/s. The site's wind follows a Weibull distribution with k = 2 and c = 8 m/s. Estimate the annual energy production in MWh (8760 h, full availability).",
     "energy_weibull_aep", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 180, 620, 1300, 1950, 2300, 2300], "k": 2.0, "c": 8.0, "hours": 8760}, "AEP_MWh"),
    ("phone",
     "capacity factor? curve 3/0 4/40 6/250 8/600 10/1050 12/1500 20/1500 (m/s/kw), weibull k 2.2 c 7m/s",
     "energy_weibull_aep", {"speeds": [3, 4, 6, 8, 10, 12, 20], "powers": [0, 40, 250, 600, 1050, 1500, 1500], "k": 2.2, "c": 7.0}, "capacity_factor"),
    ("given_find",
     "Given: power curve 4, 6, 8, 10, 12, 14, 25 m/s -> 0, 300, 900, 1800, 2800, 3300, 3300 kW; Weibull k = 1.8, c = 9 m/s.\nFind: mean turbine output in kW.",
     "energy_weibull_aep", {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 300, 900, 1800, 2800, 3300, 3300], "k": 1.8, "c": 9.0}, "mean_power_kW"),
    ("email",
     "Hi Astrid,\n\nfor the winter-half-year check at Hornsea West (4380 hours) the met data fit Weibull k 2.4, c 10.5 m/s. With the 3.3 MW curve (4 m/s 0 kW, 6 m/s 300, 8 m/s 900, 10 m/s 1800, 12 m/s 2800, 14 m/s 3300, 25 m/s 3300), what energy in MWh should one turbine give over that period?\n\nBest,\nRory",
     "energy_weibull_aep", {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 300, 900, 1800, 2800, 3300, 3300], "k": 2.4, "c": 10.5, "hours": 4380}, "AEP_MWh"),
]

# ---------------------------------------------------------------- Weibull wind statistics
ANSWERABLE += [
    ("textbook",
     "Wind speeds at a site follow a Weibull distribution with shape factor k = 2 and scale factor c = 7.5 m/s. Taking the air density as 1.225 kg/m³, calculate the mean wind power density.",
     "energy_weibull_wind", {"k": 2.0, "c": 7.5, "rho": 1.225}, "power_density"),
    ("phone",
     "weibull k 2.3 c 8.2m/s rho 1.2, mean wind speed?",
     "energy_weibull_wind", {"k": 2.3, "c": 8.2, "rho": 1.2}, "v_mean"),
    ("given_find",
     "Given: Weibull k = 1.9; c = 6.8 m/s; air density 1.18 kg/m³.\nFind: the wind speed carrying the most energy.",
     "energy_weibull_wind", {"k": 1.9, "c": 6.8, "rho": 1.18}, "v_max_energy"),
    ("email",
     "Hi Noah,\n\nthe 12-month LiDAR campaign at Prairie Ridge (site PR-3) gives Weibull k = 2.6 and c = 9.1 m/s at hub height, air density 1.21 kg/m3. What's the most probable wind speed? Putting together the resource summary for Monday.\n\nThanks,\nEmma",
     "energy_weibull_wind", {"k": 2.6, "c": 9.1, "rho": 1.21}, "v_most_probable"),
]

# ---------------------------------------------------------------- wind power
ANSWERABLE += [
    ("textbook",
     "Calculate the power in the wind passing through the swept area of an 80 m diameter rotor when the wind speed is 12 m/s and the air density is 1.225 kg/m³.",
     "energy_wind_power", {"rho": 1.225, "D": 80.0, "v": 12.0}, "P_wind"),
    ("phone",
     "rotor 120m wind 9m/s rho 1.2 cp 0.45, power out?",
     "energy_wind_power", {"rho": 1.2, "D": 120.0, "v": 9.0, "cp": 0.45}, "P"),
    ("given_find",
     "Given: air density 1.18 kg/m³; rotor diameter 100 m; wind speed 10 m/s.\nFind: the maximum extractable power according to the Betz limit.",
     "energy_wind_power", {"rho": 1.18, "D": 100.0, "v": 10.0}, "P_betz"),
    ("email",
     "Hi Ferdinand,\n\nfor the Borkum offshore slide deck: 136 m rotor, 8.5 m/s mean wind, air density 1.22 kg/m3. What's the wind power density through the rotor in W/m2?\n\nViele Gruesse,\nJana",
     "energy_wind_power", {"rho": 1.22, "D": 136.0, "v": 8.5}, "power_density"),
]

# ---------------------------------------------------------------- wind shear (log)
ANSWERABLE += [
    ("textbook",
     "The wind speed measured at 10 m over open grassland (roughness length 0.03 m) is 6 m/s. Using the logarithmic wind profile, estimate the wind speed at a hub height of 80 m.",
     "energy_wind_shear_log", {"v1": 6.0, "h1": 10.0, "h2": 80.0, "z0": 0.03}, "v2"),
    ("phone",
     "log law 5.2m/s at 40m, hub 120m, z0 0.1m, hub speed?",
     "energy_wind_shear_log", {"v1": 5.2, "h1": 40.0, "h2": 120.0, "z0": 0.1}, "v2"),
    ("given_find",
     "Given: v = 7 m/s at 60 m; target height 100 m; z0 = 0.5 m; surrounding forest canopy (obstacle) height 10 m.\nFind: wind speed at 100 m from the log law with displacement height.",
     "energy_wind_shear_log", {"v1": 7.0, "h1": 60.0, "h2": 100.0, "z0": 0.5, "d": 10.0}, "v2"),
    ("email",
     "Hi Cody,\n\nthe anemometer at the Amarillo ranch site sits at 33 ft and averages 12 mph. Assuming a log profile with roughness length 0.05 m, what speed in m/s should we expect at a 262 ft hub?\n\nThanks,\nLauren",
     "energy_wind_shear_log", {"v1": 12 * MPH, "h1": 33 * FT, "h2": 262 * FT, "z0": 0.05}, "v2"),
]

# ---------------------------------------------------------------- wind shear (power law)
ANSWERABLE += [
    ("textbook",
     "A wind speed of 5 m/s is measured at a height of 10 m. Using the one-seventh power law, estimate the wind speed at 50 m.",
     "energy_wind_shear_power_law", {"v1": 5.0, "h1": 10.0, "h2": 50.0, "alpha": 1 / 7}, "v2"),
    ("phone",
     "wind 6.5m/s at 10m, shear exp 0.2, speed at 100m hub?",
     "energy_wind_shear_power_law", {"v1": 6.5, "h1": 10.0, "h2": 100.0, "alpha": 0.2}, "v2"),
    ("given_find",
     "Given: v1 = 5.5 m/s at h1 = 30 m; hub height h2 = 140 m; shear exponent α = 0.16.\nFind: v2.",
     "energy_wind_shear_power_law", {"v1": 5.5, "h1": 30.0, "h2": 140.0, "alpha": 0.16}, "v2"),
    ("email",
     "Hej Johan,\n\nthe forest site at Tallmon (mast 80 m) shows 7.8 m/s average; with the high shear there we use a power-law exponent of 0.25. What's the estimate at the 150 m hub height of the new turbines?\n\nMvh,\nKarin",
     "energy_wind_shear_power_law", {"v1": 7.8, "h1": 80.0, "h2": 150.0, "alpha": 0.25}, "v2"),
]

# ================================================================ refused
REFUSED += [
    # textbook
    ("textbook",
     "Using the Bird clear-sky model with an ozone column of 0.3 cm, precipitable water 1.5 cm and aerosol optical depth 0.1, estimate the global horizontal irradiance at a solar zenith angle of 30°.",
     "method not offered: Bird clear-sky model"),
    ("textbook",
     "Determine the power available in the wind passing through the swept area of an 80 m diameter rotor when the wind blows at 10 m/s.",
     "missing: air density"),
    ("textbook",
     "A 50 MW onshore wind farm costs $65 million, has annual O&M costs of $1.5 million and a capacity factor of 35%. With a discount rate of 7% over 25 years, calculate its levelized cost of energy.",
     "capability not offered: levelized cost of energy"),
    ("textbook",
     "An ideal actuator disc of 70 m diameter operates in a 9 m/s wind with an axial induction factor of 0.65 and air density 1.225 kg/m³. Find the power coefficient.",
     "impossible: induction factor must be below 0.5"),
    ("textbook",
     "Compute the mass of methane stored in a 1 m³ cylinder at 200 bar and 15 °C, accounting for real-gas behaviour.",
     "different gas: methane (model covers hydrogen only)"),
    ("textbook",
     "A balanced star-connected load draws 50 A from a 400 V three-phase supply at a power factor of 1.25 lagging. Find the real power.",
     "impossible: power factor greater than 1"),
    ("textbook",
     "A south-facing panel tilted at 30° sees the sun at zenith 40° and azimuth 180°, with DNI 500 W/m², GHI 200 W/m² and DHI 300 W/m² on day 150 (albedo 0.2). Using the Hay-Davies model, find the plane-of-array irradiance.",
     "contradictory: diffuse horizontal exceeds global horizontal"),
    ("textbook",
     "Find the local time of sunrise at Longyearbyen (latitude 78.2° N, longitude 15.6° E, UTC+1) on day 172 of the year.",
     "impossible: polar day, the sun does not set or rise"),
    ("textbook",
     "A salient-pole synchronous generator has Xd = 1.0 pu and Xq = 0.6 pu and delivers rated current at 0.8 power factor lagging and rated voltage. Using the two-reaction theory, find the excitation EMF.",
     "machine not modelled: salient-pole two-reaction theory"),
    ("textbook",
     "A Pelton wheel operates under a net head of 250 m with a flow of 2 m³/s. Taking a hydraulic efficiency of 90%, find the shaft power delivered.",
     "capability not offered: hydropower turbine"),
    ("textbook",
     "Using the DIRINT model, estimate the direct normal irradiance from a measured GHI of 600 W/m² at a solar zenith angle of 35° on day 172.",
     "method not offered: DIRINT"),
    ("textbook",
     "Estimate the number of full cycles a lithium-ion battery can deliver before reaching 80% of its initial capacity when cycled daily at 80% depth of discharge and 35 °C.",
     "capability not offered: battery cycle life / degradation"),
    ("textbook",
     "The wind speed at 10 m is 6 m/s. Using the power law with a shear exponent of 1.4, estimate the wind speed at 100 m.",
     "invalid: shear exponent outside 0 to 1"),
    ("textbook",
     "A 100 Ah battery at 80% state of charge is discharged at 10 A for 2 hours. Determine the temperature rise of the battery during the discharge.",
     "output not given: battery temperature rise"),
    ("textbook",
     "Two generating units with limits 100-300 MW and 50-200 MW and costs C1 = 500 + 5P + 0.004P² and C2 = 400 + 5.5P + 0.006P² $/h must supply a demand of 800 MW. Find the economic dispatch.",
     "infeasible: demand exceeds the total maximum output"),
    # phone
    ("phone",
     "hub air density? p 1005hpa at 2m, hub 100m",
     "missing: air temperature"),
    ("phone",
     "cell temp noct model 800w/m2 amb 25c?",
     "missing: NOCT of the module"),
    ("phone",
     "sandia inverter model eff at 3kw dc, 5kw inverter?",
     "method not offered: Sandia inverter model"),
    ("phone",
     "co2 isentropic compression 1bar 300k to 80bar, work per kg?",
     "different gas: carbon dioxide"),
    ("phone",
     "diesel genset fuel use l/h at 50kw load, 100kva set?",
     "capability not offered: diesel generator fuel consumption"),
    ("phone",
     "weibull k 7 c 8m/s rho 1.2, power density?",
     "invalid: Weibull shape factor above 5"),
    ("phone",
     "soc coulomb count start soc 120%, 100ah, 10a for 1hr, final soc?",
     "impossible: initial state of charge above 100%"),
    ("phone",
     "heat pump cop, 7c outside 35c flow temp?",
     "capability not offered: heat pump COP"),
    ("phone",
     "400v 50hz 4p star motor r1 .2 x1 .5 r2 .15 x2 .5 xm 20, slip 1.5, torque?",
     "invalid: slip above 1 (braking region not modelled)"),
    ("phone",
     "dc cable drop pv string 6mm2 copper 50m 10a?",
     "capability not offered: DC cable voltage drop"),
    ("phone",
     "sync speed 50hz 5 pole machine?",
     "invalid: odd number of poles"),
    ("phone",
     "perez poa tilt 30 az 180, sun zen 89 az 270, dni 20 ghi 15 dhi 15 alb .2 day 172?",
     "invalid: zenith beyond the Perez model's range"),
    ("phone",
     "electrolyser 100 cells 0.9v 500a, h2 kg/h?",
     "impossible: cell voltage below the water-splitting voltage"),
    ("phone",
     "xfmr max eff, core 500w cu loss 2000w pf 0.8?",
     "missing: transformer rating"),
    ("phone",
     "tidal turbine 20m rotor 2.5m/s current seawater, power?",
     "different medium: seawater (wind power in air only)"),
    # given_find
    ("given_find",
     "Given: GHI = 600 W/m²; zenith 35°; day 172; dew point 12 °C.\nFind: DNI using the DIRINDEX model.",
     "method not offered: DIRINDEX"),
    ("given_find",
     "Given: latitude 40° N; longitude 105° W; day 172; time zone UTC-7.\nFind: solar elevation angle.",
     "missing: clock time"),
    ("given_find",
     "Given: hydrogen tank volume 1 m³; pressure 2000 bar; temperature 300 K.\nFind: stored hydrogen mass.",
     "out of range: pressure above 1500 bar"),
    ("given_find",
     "Given: 60-cell module, Voc = 38 V, Isc = 9 A, installed in Lisbon.\nFind: its annual energy yield in kWh.",
     "capability not offered: annual PV yield simulation"),
    ("given_find",
     "Given: X1 = 0.1 pu, X2 = 0.1 pu, X0 = 0.05 pu; X/R ratio 15.\nFind: peak asymmetrical (DC offset) fault current.",
     "output not given: asymmetrical peak current"),
    ("given_find",
     "Given: mechanical input 1.2 pu; pre-fault transfer limit 1.0 pu; fault-on limit 0; post-fault limit 1.0 pu.\nFind: critical clearing angle.",
     "impossible: mechanical power exceeds the transfer limit"),
    ("given_find",
     "Given: two generators 500 MW and 300 MW, each 5% droop; 50 Hz system.\nFind: frequency deviation.",
     "missing: load change"),
    ("given_find",
     "Given: direct methanol fuel cell, 100 cells, 0.45 V per cell, 200 A.\nFind: methanol consumption in kg/h.",
     "different fuel: methanol (hydrogen cells only)"),
    ("given_find",
     "Given: short 33 kV line; load 10 MW at 0.8 pf lagging; line resistance 3 Ω per phase.\nFind: sending-end voltage.",
     "missing: line reactance"),
    ("given_find",
     "Given: Weibull k = 2; c = 8 m/s; hub height 100 m.\nFind: annual energy production of the turbine.",
     "missing: turbine power curve"),
    ("given_find",
     "Given: angle of incidence 40°; ASHRAE coefficient b0 = 1.5.\nFind: incidence angle modifier.",
     "invalid: b0 must be between 0 and 1"),
    ("given_find",
     "Given: open-circuit test 100 V, 1 A, 150 W; short-circuit test 20 V, 10 A, 150 W.\nFind: magnetizing reactance.",
     "impossible: open-circuit power exceeds V times I"),
    ("given_find",
     "Given: 1000 kVA oil-immersed transformer; 120% load for 4 hours; ambient 30 °C.\nFind: winding hot-spot temperature.",
     "capability not offered: transformer thermal model"),
    ("given_find",
     "Given: target pack 48 V, 10 kWh; cell nominal voltage 3.2 V.\nFind: total number of cells.",
     "missing: cell capacity"),
    ("given_find",
     "Given: gas turbine, compressor pressure ratio 15, turbine inlet 1400 °C, ambient 15 °C.\nFind: Brayton cycle thermal efficiency.",
     "capability not offered: gas turbine cycle"),
    # email
    ("email",
     "Hi Priya,\n\nfor the Atacama site study could you run the REST2 clear-sky model at zenith 25°, altitude 2400 m, day 15, and send me the DNI? We need it for Thursday.\n\nThanks,\nMateo",
     "method not offered: REST2 clear-sky model"),
    ("email",
     "Hello Karl,\n\nthe new forklift stack has 80 cells and runs at 250 A. What hydrogen consumption and electrical efficiency should we expect? I don't have the polarization curve yet.\n\nBest,\nJana",
     "missing: cell voltage"),
    ("email",
     "Hi Ahmed,\n\nfor the Sabah gas gathering station we need the isentropic compression work for natural gas from 20 bar to 70 bar at 30 °C inlet. Can you run it?\n\nRegards,\nLina",
     "different gas: natural gas"),
    ("email",
     "Hi Tess,\n\nfor the rover power budget we need the solar elevation at Jezero crater on Mars (18.4° N) at local noon on sol 200. Could you compute it?\n\nCheers,\nBen",
     "different planet: Mars"),
    ("email",
     "Dear Lena,\n\nwith the one-RC model from last week (OCV 3.7 V, R0 15 mOhm, R1 10 mOhm, C1 2000 F, 20 A), what is the cell's state of health after 500 cycles? The customer asked for it.\n\nBest,\nMatthias",
     "output not given: state of health"),
    ("email",
     "Hi Rahul,\n\nplease run a harmonic load flow for the Pune industrial feeder and tell me the voltage THD at the 11 kV bus with the new VFDs connected. Data pack attached.\n\nThanks,\nNeha",
     "capability not offered: harmonic load flow"),
    ("email",
     "Hi Martin,\n\ntwo transformers on the Elmwood board have different ratios, 11/0.415 kV and 11/0.42 kV, both 1000 kVA, 6%. What circulating current flows between them at no load?\n\nCheers,\nFiona",
     "model not offered: unequal ratios / circulating current"),
    ("email",
     "Hi Jonas,\n\nfor the NordBalt link study could you compute the sending-end voltage of the 450 kV HVDC cable (400 km, 0.01 ohm/km) transmitting 700 MW?\n\nBest,\nSara",
     "capability not offered: HVDC transmission"),
    ("email",
     "Hello Greg,\n\nthe vendor claims a power coefficient of 0.7 for their 100 m rotor at 10 m/s (air density 1.225). What power would that give?\n\nThanks,\nBeatriz",
     "impossible: power coefficient above the Betz limit"),
    ("email",
     "Hi Sofia,\n\nwhat rating does the rotor-side converter need for the 3 MW doubly-fed induction generator at Kiruna, with a slip range of ±30%?\n\nRegards,\nBjorn",
     "capability not offered: DFIG converter sizing"),
    ("email",
     "Hi Dana,\n\nwe only have one bench test on the golf-cart battery: 25 A for 8 hours. Can you work out the Peukert exponent and the run time at 40 A?\n\nCheers,\nBrett",
     "missing: a second test (Peukert needs at least two)"),
    ("email",
     "Hi Carla,\n\nfor tomorrow's dispatch at Kestrel please include transmission losses with the B-coefficients B11 = 0.0001, B22 = 0.00015, B12 = 0.00002 (unit costs as before, demand 720 MW). What's the loss-penalised lambda?\n\nThanks,\nAhmed",
     "method not offered: loss-penalised dispatch with B-coefficients"),
    ("email",
     "Hi Tariq,\n\nfor the controller test vector I need the equation of time for day 400 of the year. Can you compute it?\n\nBest,\nNadia",
     "invalid: day of year beyond 366"),
    ("email",
     "Hi Eva,\n\nthe Noordzee mast shows 1010 hPa and 9 °C at 5 m with 95% relative humidity. What is the moist-air density at our 120 m hub, including the water vapour?\n\nGroeten,\nBram",
     "method not offered: humid-air density"),
    ("email",
     "Dear Hiro,\n\nfor the Fukuoka study, what is the energy needed to liquefy hydrogen at 20 K from 25 °C gas, per kg? It goes in the storage chapter.\n\nBest regards,\nClaire",
     "capability not offered: hydrogen liquefaction"),
]
