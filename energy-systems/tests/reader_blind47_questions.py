"""Blind reader question set 47 for the energy-systems calculator.

Written from the capability records (model.json) alone: procedure names,
methods, assumptions, inputs (meaning, kind, choices, defaults) and outputs.
The program's reader, lexicon, tests and the other question sets were not
read, and no question was put to the reader.

Four questions per capability, one per register (textbook, phone,
given_find, email); 15 refused questions per register.  Each answerable
record gives the structured request in the inputs' own units (K, Pa, J, C,
W, VA, var, rad/s, m, m/s, fractions; angles that the record takes in
degrees stay in degrees) and the asked output symbol (plus a list index
where the output is a list).
"""
import math

C0 = 273.15            # degC -> K offset
KWH = 3.6e6            # J per kWh
AH = 3600.0            # C per Ah
BAR = 1e5              # Pa per bar
HPA = 100.0            # Pa per hPa
RPM = 2 * math.pi / 60  # rad/s per rpm
FT = 0.3048            # m per ft
MPH = 0.44704          # m/s per mph


def K(c):
    return c + C0


ANSWERABLE = [
    # ------------------------------------------------------------------ actuator disc
    ("textbook",
     "An ideal actuator disc of 90 m diameter sits in a free stream of 9 m/s with air density "
     "1.22 kg/m^3. If the axial induction factor is 0.25, what power coefficient does momentum "
     "theory predict?",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.22, "D": 90.0, "v": 9.0}, "Cp"),
    ("phone",
     "actuator disc a=0.2 rho 1.225 60m rotor wind 11m/s thrust on rotor=?",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.225, "D": 60.0, "v": 11.0}, "T"),
    ("given_find",
     "Given: axial induction factor a = 0.3; air density 1.18 kg/m^3; rotor diameter 120 m; "
     "free-stream velocity 8.5 m/s.\nFind: the far-wake wind speed behind the disc.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.18, "D": 120.0, "v": 8.5}, "v_wake"),
    ("email",
     "Hi Marta,\n\nFor the Kestrel Ridge pre-feasibility (site KR-02) I'm sanity-checking the "
     "momentum-theory numbers before Thursday's 10:00 review. Take an ideal actuator disc, 100 m "
     "diameter, free stream 7.5 m/s, air density 1.21 kg/m3 and induction factor 0.28. How much "
     "power does the disc actually extract?\n\nThanks,\nDev",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.21, "D": 100.0, "v": 7.5}, "P"),

    # ------------------------------------------------------------------ air mass
    ("textbook",
     "Using the Kasten and Young (1989) formula, compute the relative optical air mass when the "
     "solar zenith angle is 48 degrees.",
     "energy_air_mass", {"zenith": 48.0, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone",
     "absolute air mass at zenith 65deg, site pressure 85kpa?",
     "energy_air_mass", {"zenith": 65.0, "pressure": 85000.0}, "AM_absolute"),
    ("given_find",
     "Given: solar zenith angle 70°; air-mass model: Kasten (1966).\nFind: relative air mass.",
     "energy_air_mass", {"zenith": 70.0, "model": "kasten1966"}, "AM_relative"),
    ("email",
     "Hello Priya,\n\nOur high-altitude test bench near Calama (bench 3, commissioned in March) "
     "sits at roughly 78 kPa station pressure. With the sun at a zenith angle of 35 deg, which "
     "absolute air mass should we feed the spectral model? Please use the Gueymard 2003 "
     "formula.\n\nCheers,\nAnders",
     "energy_air_mass", {"zenith": 35.0, "model": "gueymard2003", "pressure": 78000.0},
     "AM_absolute"),

    # ------------------------------------------------------------------ angle of incidence
    ("textbook",
     "A flat-plate collector is tilted at 35° and faces due south (surface azimuth 180°). The sun "
     "is at a zenith angle of 50° and an azimuth of 200°, measured clockwise from north. "
     "Determine the angle of incidence of the beam radiation on the collector.",
     "energy_angle_of_incidence",
     {"tilt": 35.0, "surface_azimuth": 180.0, "zenith": 50.0, "azimuth": 200.0}, "aoi_deg"),
    ("phone",
     "panel tilt 20 az 160, sun zen 40 az 220, cos of aoi?",
     "energy_angle_of_incidence",
     {"tilt": 20.0, "surface_azimuth": 160.0, "zenith": 40.0, "azimuth": 220.0}, "cos_aoi"),
    ("given_find",
     "Given:\n- surface tilt 10°\n- surface azimuth 90° (east-facing)\n- solar zenith 60°\n"
     "- solar azimuth 110°\nFind: the angle of incidence θ in degrees.",
     "energy_angle_of_incidence",
     {"tilt": 10.0, "surface_azimuth": 90.0, "zenith": 60.0, "azimuth": 110.0}, "aoi_deg"),
    ("email",
     "Hi Joel,\n\nThe carport array at the Northgate depot (job NG-114) is at 15° tilt, facing "
     "225° (south-west). At the 3 pm snapshot from last Tuesday the sun was at zenith 45° and "
     "azimuth 240°. Could you give me the cosine of the incidence angle so I can check the "
     "beam transposition?\n\nBest,\nIngrid",
     "energy_angle_of_incidence",
     {"tilt": 15.0, "surface_azimuth": 225.0, "zenith": 45.0, "azimuth": 240.0}, "cos_aoi"),

    # ------------------------------------------------------------------ battery pack sizing
    ("textbook",
     "A 48 V, 10 kWh battery pack is to be assembled from 3.2 V lithium iron phosphate cells "
     "of 100 Ah each. How many cells are required in total?",
     "energy_battery_pack_sizing",
     {"V_target": 48.0, "E_target": 10 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_cells"),
    ("phone",
     "pack 400v 60kwh from 3.6v 50ah cells how many in series?",
     "energy_battery_pack_sizing",
     {"V_target": 400.0, "E_target": 60 * KWH, "V_cell": 3.6, "Q_cell": 50 * AH}, "N_series"),
    ("given_find",
     "Given: target pack voltage 24 V; target energy 5 kWh; cell nominal voltage 3.7 V; cell "
     "capacity 20 Ah.\nFind: the number of strings in parallel.",
     "energy_battery_pack_sizing",
     {"V_target": 24.0, "E_target": 5 * KWH, "V_cell": 3.7, "Q_cell": 20 * AH}, "N_parallel"),
    ("email",
     "Morning Rick,\n\nQuick one on the Elm Street forklift retrofit (PO 55-2031). We want 80 V "
     "nominal and at least 30 kWh, built from the 3.2 V / 280 Ah prismatic cells we already "
     "stock. What would the resulting pack capacity be in Ah?\n\nRegards,\nNadia",
     "energy_battery_pack_sizing",
     {"V_target": 80.0, "E_target": 30 * KWH, "V_cell": 3.2, "Q_cell": 280 * AH}, "Q_pack_Ah"),

    # ------------------------------------------------------------------ battery RC discharge
    ("textbook",
     "A lithium-ion cell is represented by a one-RC equivalent circuit with open-circuit voltage "
     "3.7 V, R0 = 15 mΩ, R1 = 25 mΩ and C1 = 2000 F. A constant discharge current of 20 A is "
     "applied from rest. What is the terminal voltage 30 s after the current step?",
     "energy_battery_rc_discharge",
     {"OCV": 3.7, "R0": 0.015, "R1": 0.025, "C1": 2000.0, "I": 20.0, "t": 30.0}, "V_terminal"),
    ("phone",
     "cell ocv 3.65v r0 12mohm r1 20mohm c1 1500F, 40A for 60s, heat generated?",
     "energy_battery_rc_discharge",
     {"OCV": 3.65, "R0": 0.012, "R1": 0.020, "C1": 1500.0, "I": 40.0, "t": 60.0}, "heat"),
    ("given_find",
     "Given: OCV = 4.1 V, R0 = 0.008 Ω, R1 = 0.015 Ω, C1 = 3000 F, discharge current 50 A, "
     "t = 120 s, RC branch initially relaxed.\nFind: the voltage across the RC branch.",
     "energy_battery_rc_discharge",
     {"OCV": 4.1, "R0": 0.008, "R1": 0.015, "C1": 3000.0, "I": 50.0, "t": 120.0}, "V_rc"),
    ("email",
     "Hi Lena,\n\nFor the HIL rig calibration on Friday I need a reference number. Cell model: "
     "OCV 3.3 V, R0 10 mOhm, R1 30 mOhm, C1 2500 F. We apply a 25 A discharge pulse lasting "
     "90 s. How many Wh does the cell deliver to the load over that pulse?\n\nThanks a lot,\nMarek",
     "energy_battery_rc_discharge",
     {"OCV": 3.3, "R0": 0.010, "R1": 0.030, "C1": 2500.0, "I": 25.0, "t": 90.0}, "E_Wh"),

    # ------------------------------------------------------------------ Faiman
    ("textbook",
     "Using the Faiman model with its default heat-loss coefficients, estimate the module "
     "temperature in degrees Celsius for a plane-of-array irradiance of 900 W/m^2, ambient air "
     "at 30 °C and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900.0, "T_air": K(30), "wind": 3.0}, "T_cell_C"),
    ("phone",
     "faiman module temp in kelvin? poa 750 amb 22c wind 1.5m/s u0 28 u1 5.5",
     "energy_cell_temperature_faiman",
     {"poa": 750.0, "T_air": K(22), "wind": 1.5, "u0": 28.0, "u1": 5.5}, "T_cell"),
    ("given_find",
     "Given: G_poa = 1050 W/m²; T_amb = 35 °C; wind speed 4 m/s; U0 = 25 W/m²K; "
     "U1 = 6.84 W·s/m³K.\nFind: module temperature in °C (Faiman).",
     "energy_cell_temperature_faiman",
     {"poa": 1050.0, "T_air": K(35), "wind": 4.0, "u0": 25.0, "u1": 6.84}, "T_cell_C"),
    ("email",
     "Hi Tom,\n\nFor the Ouarzazate yield model (rev C, due end of month) I'm checking the "
     "thermal losses. Midday case: POA 980 W/m2, air temperature 41 °C, wind 2.2 m/s. Using "
     "Faiman with standard coefficients, what module temperature do you get, in kelvin?\n\n"
     "Cheers,\nSamir",
     "energy_cell_temperature_faiman", {"poa": 980.0, "T_air": K(41), "wind": 2.2}, "T_cell"),

    # ------------------------------------------------------------------ NOCT
    ("textbook",
     "A PV module has a nominal operating cell temperature of 45 °C. Estimate the cell "
     "temperature when the irradiance on the module is 1000 W/m^2 and the ambient temperature "
     "is 28 °C.",
     "energy_cell_temperature_noct", {"poa": 1000.0, "T_air": K(28), "noct": K(45)}, "T_cell_C"),
    ("phone",
     "noct 46c amb 5c poa 600 cell temp in K?",
     "energy_cell_temperature_noct", {"poa": 600.0, "T_air": K(5), "noct": K(46)}, "T_cell"),
    ("given_find",
     "Given: NOCT = 48 °C; G = 850 W/m²; T_a = 32 °C.\nFind: cell temperature T_c in °C.",
     "energy_cell_temperature_noct", {"poa": 850.0, "T_air": K(32), "noct": K(48)}, "T_cell_C"),
    ("email",
     "Dear Ms. Okafor,\n\nFollowing our call on 12 May regarding the Lagos rooftop lot, the "
     "datasheet gives a NOCT of 44 °C. For an irradiance of 720 W/m² and an ambient of 33 °C, "
     "could you confirm the cell temperature in kelvin?\n\nKind regards,\nPeter Hahn",
     "energy_cell_temperature_noct", {"poa": 720.0, "T_air": K(33), "noct": K(44)}, "T_cell"),

    # ------------------------------------------------------------------ SAPM
    ("textbook",
     "Using the Sandia array performance model (SAPM) thermal parameters for an open-rack "
     "glass/glass module, find the cell temperature at 950 W/m^2 plane-of-array irradiance, "
     "25 °C ambient and a 10 m wind speed of 2 m/s.",
     "energy_cell_temperature_sapm",
     {"poa": 950.0, "T_air": K(25), "wind": 2.0, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone",
     "sapm back of module temp close mount glass/glass poa 800 amb 30c wind 1m/s?",
     "energy_cell_temperature_sapm",
     {"poa": 800.0, "T_air": K(30), "wind": 1.0, "mount": "close_mount_glass_glass"},
     "T_module_C"),
    ("given_find",
     "Given: insulated-back glass/polymer module; POA irradiance 700 W/m²; air temperature "
     "18 °C; wind at 10 m 3.5 m/s; SAPM.\nFind: back-of-module temperature (°C).",
     "energy_cell_temperature_sapm",
     {"poa": 700.0, "T_air": K(18), "wind": 3.5, "mount": "insulated_back_glass_polymer"},
     "T_module_C"),
    ("email",
     "Hi Grace,\n\nThe Vale Farm tracker rows use open-rack glass/polymer modules. For the "
     "design-day case (1000 W/m² POA, 38 °C ambient, 10 m wind 1.2 m/s) what cell temperature "
     "does the Sandia model give? I need it in kelvin for the string Voc check before "
     "Monday's 9:30 call.\n\nThanks,\nOwen",
     "energy_cell_temperature_sapm",
     {"poa": 1000.0, "T_air": K(38), "wind": 1.2, "mount": "open_rack_glass_polymer"},
     "T_cell"),

    # ------------------------------------------------------------------ Haurwitz
    ("textbook",
     "According to the Haurwitz clear-sky model, what is the global horizontal irradiance when "
     "the apparent solar zenith angle is 25°?",
     "energy_clear_sky_haurwitz", {"zenith": 25.0}, "ghi"),
    ("phone",
     "haurwitz clear sky ghi at zenith 55?",
     "energy_clear_sky_haurwitz", {"zenith": 55.0}, "ghi"),
    ("given_find",
     "Given: apparent zenith angle 40°; cloudless sky (Haurwitz).\nFind: GHI in W/m².",
     "energy_clear_sky_haurwitz", {"zenith": 40.0}, "ghi"),
    ("email",
     "Hey Rosa,\n\nQuick favour before the 2 pm stand-up: can you run Haurwitz for an apparent "
     "zenith of 68 degrees? I want the clear-sky horizontal irradiance to compare with the "
     "pyranometer at station WX-7.\n\nta,\nBen",
     "energy_clear_sky_haurwitz", {"zenith": 68.0}, "ghi"),

    # ------------------------------------------------------------------ Ineichen
    ("textbook",
     "Using the Ineichen clear-sky model, determine the global horizontal irradiance at a site "
     "1200 m above sea level on day 180 of the year, for an apparent zenith angle of 20° and a "
     "Linke turbidity of 2.8.",
     "energy_clear_sky_ineichen",
     {"zenith": 20.0, "linke_turbidity": 2.8, "altitude": 1200.0, "n": 180}, "ghi"),
    ("phone",
     "ineichen dni? zen 45 tl 3.5 alt 300m day 100",
     "energy_clear_sky_ineichen",
     {"zenith": 45.0, "linke_turbidity": 3.5, "altitude": 300.0, "n": 100}, "dni"),
    ("given_find",
     "Given: zenith 60°; Linke turbidity TL = 4; altitude 50 m; n = 15.\n"
     "Find: clear-sky diffuse horizontal irradiance.",
     "energy_clear_sky_ineichen",
     {"zenith": 60.0, "linke_turbidity": 4.0, "altitude": 50.0, "n": 15}, "dhi"),
    ("email",
     "Hi Carlos,\n\nThe Sierra Alta site (SA-3) sits at about 4,900 ft elevation. For the "
     "clear-sky baseline on day 250, zenith 38° and a Linke turbidity of 2.5, what absolute air "
     "mass does the Ineichen model end up using?\n\nBest,\nAmelia",
     "energy_clear_sky_ineichen",
     {"zenith": 38.0, "linke_turbidity": 2.5, "altitude": 4900 * FT, "n": 250}, "AM_absolute"),

    # ------------------------------------------------------------------ coulomb counting
    ("textbook",
     "A 100 Ah battery starts at 80% state of charge. It is discharged at 20 A for one hour, "
     "then at 10 A for one hour, and then charged at 15 A for one hour. Using coulomb counting "
     "and neglecting losses, what is the final state of charge?",
     "energy_coulomb_counting",
     {"SOC0": 0.8, "Q": 100 * AH, "currents": [20, 10, -15], "dt": 3600.0}, "SOC"),
    ("phone",
     "soc start 95%, 50ah pack, hourly currents 10,12,8,-5 A (+ = discharge), lowest soc?",
     "energy_coulomb_counting",
     {"SOC0": 0.95, "Q": 50 * AH, "currents": [10, 12, 8, -5], "dt": 3600.0}, "SOC_min"),
    ("given_find",
     "Given: SOC0 = 0.6; capacity 200 Ah; current steps of 30 min each: 40 A, 40 A, -60 A, "
     "20 A (positive = discharge).\nFind: net charge delivered, in Ah.",
     "energy_coulomb_counting",
     {"SOC0": 0.6, "Q": 200 * AH, "currents": [40, 40, -60, 20], "dt": 1800.0},
     "charge_out_Ah"),
    ("email",
     "Hi Fatima,\n\nAttached is the golf-cart test log from bay 4 (run #17). Logged at 15-minute "
     "intervals the currents were 25, 30, -10, 15 and 20 A, discharge positive. Pack is "
     "105 Ah and it started at 90 % SOC. What state of charge should it end at, by coulomb "
     "counting?\n\nThanks,\nGeorge",
     "energy_coulomb_counting",
     {"SOC0": 0.9, "Q": 105 * AH, "currents": [25, 30, -10, 15, 20], "dt": 900.0}, "SOC"),

    # ------------------------------------------------------------------ critical clearing
    ("textbook",
     "A generator delivers 0.9 pu of mechanical power to an infinite bus. The maximum power "
     "transfer is 2.0 pu before the fault, 0.4 pu during the fault and 1.6 pu after the fault "
     "is cleared. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing",
     {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.4, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone",
     "equal area pm 1.0pu pmax pre 2.2 fault at terminals (0) post 2.2, H 5s 60hz crit clearing time?",
     "energy_critical_clearing",
     {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0.0, "Pmax_post": 2.2, "H": 5.0, "f": 60.0},
     "t_cr"),
    ("given_find",
     "Given: Pm = 0.8 pu; Pmax before the fault 1.8 pu; Pmax during the fault 0.5 pu; Pmax "
     "after clearing 1.5 pu.\nFind: the initial rotor angle δ0 in degrees.",
     "energy_critical_clearing",
     {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0.5, "Pmax_post": 1.5}, "delta0_deg"),
    ("email",
     "Hi Sanjay,\n\nFor the Riverbend unit 2 stability memo (draft due 14 Nov): Pm = 1.1 pu, "
     "pre-fault Pmax 2.5 pu, a bolted fault at the generator terminals (so zero transfer during "
     "the fault), and post-fault Pmax 2.0 pu after one circuit trips. H = 4.5 MJ/MVA, 50 Hz. "
     "What is the largest rotor angle it can swing to before losing synchronism?\n\nRegards,\nElif",
     "energy_critical_clearing",
     {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.0, "Pmax_post": 2.0, "H": 4.5, "f": 50.0},
     "delta_max_deg"),

    # ------------------------------------------------------------------ DC power flow
    ("textbook",
     "In a three-bus network solved by DC power flow, bus 1 is the slack. Line 1-2 has "
     "x = 0.1 pu, line 1-3 has x = 0.2 pu and line 2-3 has x = 0.25 pu. Bus 2 has a load of "
     "1.2 pu and bus 3 a load of 0.8 pu, with no generation at either. What power does the "
     "slack bus inject?",
     "energy_dc_power_flow",
     {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": [-1.2, -0.8]}, "P_slack"),
    ("phone",
     "dc loadflow lines 1-2 x.05, 2-3 x.1, 1-3 x.1, P2=-0.6 P3=-0.9 pu, flow on 1-3?",
     "energy_dc_power_flow",
     {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.1", "P": [-0.6, -0.9]}, "flows", 2),
    ("given_find",
     "Given: lines 1–2 (x = 0.08 pu), 2–3 (0.12 pu), 3–4 (0.10 pu), 1–4 (0.15 pu); net "
     "injections P2 = +0.4, P3 = −1.0, P4 = −0.7 pu; bus 1 is the slack.\n"
     "Find: the voltage angle at bus 3 in degrees (DC power flow).",
     "energy_dc_power_flow",
     {"lines": "1-2 0.08, 2-3 0.12, 3-4 0.10, 1-4 0.15", "P": [0.4, -1.0, -0.7]},
     "theta_deg", 2),
    ("email",
     "Hi Julia,\n\nFor tomorrow's planning workshop (room B, 11:00) I want a quick DC "
     "approximation of the Hollins triangle: lines 1-2 x = 0.1 pu, 2-3 x = 0.1 pu and 1-3 "
     "x = 0.2 pu, bus 1 slack. Bus 2 has a generator netting +0.5 pu, bus 3 draws 1.5 pu. "
     "What flows on line 2-3, from 2 towards 3?\n\nThanks,\nRaj",
     "energy_dc_power_flow",
     {"lines": "1-2 0.1, 2-3 0.1, 1-3 0.2", "P": [0.5, -1.5]}, "flows", 1),

    # ------------------------------------------------------------------ De Soto
    ("textbook",
     "A module has De Soto reference parameters IL_ref = 9.5 A, I0_ref = 2e-10 A, "
     "a_ref = 1.8 V, Rsh_ref = 350 Ω, Rs = 0.35 Ω and a short-circuit current temperature "
     "coefficient of 0.0045 A/K. At an effective irradiance of 700 W/m^2 and a cell temperature "
     "of 50 °C, find the diode saturation current.",
     "energy_desoto_parameters",
     {"G": 700.0, "T_cell": K(50), "alpha_sc": 0.0045, "a_ref": 1.8, "IL_ref": 9.5,
      "I0_ref": 2e-10, "Rsh_ref": 350.0, "Rs": 0.35}, "I0"),
    ("phone",
     "desoto photocurrent at 900w/m2 cell 40c? il_ref 8.9A i0_ref 1.5e-10A a_ref 1.75v "
     "rsh_ref 500 rs 0.28 alpha_sc 0.004 A/K",
     "energy_desoto_parameters",
     {"G": 900.0, "T_cell": K(40), "alpha_sc": 0.004, "a_ref": 1.75, "IL_ref": 8.9,
      "I0_ref": 1.5e-10, "Rsh_ref": 500.0, "Rs": 0.28}, "IL"),
    ("given_find",
     "Given: G = 400 W/m²; T_cell = 30 °C; α_sc = 0.005 A/K; a_ref = 2.0 V; IL_ref = 10.2 A; "
     "I0_ref = 5e-11 A; Rsh_ref = 600 Ω; Rs = 0.25 Ω.\n"
     "Find: shunt resistance at operating conditions (De Soto).",
     "energy_desoto_parameters",
     {"G": 400.0, "T_cell": K(30), "alpha_sc": 0.005, "a_ref": 2.0, "IL_ref": 10.2,
      "I0_ref": 5e-11, "Rsh_ref": 600.0, "Rs": 0.25}, "Rsh"),
    ("email",
     "Hi Wei,\n\nI'm setting up the single-diode sims for the Dunmore bid (ref DB-0923). The "
     "module's reference set is IL_ref 9.8 A, I0_ref 1.2e-10 A, a_ref 1.65 V, Rsh_ref 420 ohm, "
     "Rs 0.31 ohm, alpha_sc 0.0042 A/K, silicon band gap 1.121 eV. At 1000 W/m² and a hot cell "
     "of 65 °C, what modified ideality factor (nNsVth) should I use?\n\nCheers,\nHolly",
     "energy_desoto_parameters",
     {"G": 1000.0, "T_cell": K(65), "alpha_sc": 0.0042, "a_ref": 1.65, "IL_ref": 9.8,
      "I0_ref": 1.2e-10, "Rsh_ref": 420.0, "Rs": 0.31, "EgRef": 1.121}, "nNsVth"),

    # ------------------------------------------------------------------ DISC
    ("textbook",
     "Using the DISC model, estimate the direct normal irradiance on day 200 of the year when "
     "the global horizontal irradiance is 720 W/m^2 and the solar zenith angle is 30°.",
     "energy_disc_dni", {"ghi": 720.0, "zenith": 30.0, "n": 200}, "dni"),
    ("phone",
     "disc model clearness index kt? ghi 450 zen 55 day 310",
     "energy_disc_dni", {"ghi": 450.0, "zenith": 55.0, "n": 310}, "kt"),
    ("given_find",
     "Given: GHI = 350 W/m²; zenith angle 65°; day of year 45; site pressure 90 kPa.\n"
     "Find: DNI by the DISC model.",
     "energy_disc_dni", {"ghi": 350.0, "zenith": 65.0, "n": 45, "pressure": 90000.0}, "dni"),
    ("email",
     "Hi Nora,\n\nStill chasing the decomposition mismatch on the Bryce logger (channel 2). For "
     "the 10:20 record on day 130: GHI 610 W/m², zenith 48°, station pressure 95,000 Pa. Which "
     "absolute air mass does DISC use internally there?\n\nThanks,\nLiam",
     "energy_disc_dni", {"ghi": 610.0, "zenith": 48.0, "n": 130, "pressure": 95000.0},
     "airmass"),

    # ------------------------------------------------------------------ DLG fault
    ("textbook",
     "A double line-to-ground fault occurs at a bus whose Thevenin sequence reactances are "
     "X1 = 0.25 pu, X2 = 0.2 pu and X0 = 0.1 pu. With a prefault voltage of 1.0 pu and a solid "
     "fault, determine the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.2, "X0": 0.1, "Vf": 1.0}, "Ib"),
    ("phone",
     "dlg fault x1 .15 x2 .15 x0 .3 pu, earth current 3I0?",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.3}, "In"),
    ("given_find",
     "Given: X1 = 0.12 pu; X2 = 0.14 pu; X0 = 0.08 pu; fault reactance Xf = 0.05 pu; "
     "Vf = 1.05 pu; double line-to-ground fault.\nFind: positive-sequence current |I1|.",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08, "Xf": 0.05, "Vf": 1.05}, "I1"),
    ("email",
     "Hello Tariq,\n\nRelay setting review for feeder F-12 (meeting moved to Wednesday 15:00). "
     "At the substation bus we have X1 = 0.2, X2 = 0.18 and X0 = 0.35 pu. For a bolted "
     "double line-to-ground fault on phases b and c, what is the magnitude of the healthy "
     "phase-a voltage?\n\nBest regards,\nAnnika",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.35}, "Va"),

    # ------------------------------------------------------------------ droop sharing
    ("textbook",
     "Two generators rated 400 MW and 600 MW, each with a 5% governor droop on its own rating, "
     "supply a 50 Hz system. If the load increases by 80 MW and load damping is neglected, what "
     "is the resulting change in frequency?",
     "energy_droop_sharing",
     {"R": [0.05, 0.05], "ratings": [400, 600], "dP": 80.0, "f0": 50.0, "D": 0.0}, "df"),
    ("phone",
     "3 gens 200/300/500MW droop 4%,5%,5% 60hz load +120MW how much does the 500MW unit pick up?",
     "energy_droop_sharing",
     {"R": [0.04, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 120.0, "f0": 60.0},
     "dP_gen", 2),
    ("given_find",
     "Given: R1 = 0.05 pu, R2 = 0.04 pu; ratings 250 MW and 750 MW; load increase ΔP = 50 MW; "
     "f0 = 50 Hz; load damping D = 20 MW/Hz.\nFind: the new system frequency.",
     "energy_droop_sharing",
     {"R": [0.05, 0.04], "ratings": [250, 750], "dP": 50.0, "f0": 50.0, "D": 20.0}, "f"),
    ("email",
     "Hi Mateo,\n\nAhead of Saturday's islanding test on the Port Ellis microgrid: units are "
     "150 MW at 6% droop and 100 MW at 5% droop, load damping is about 8 MW/Hz, nominal 50 Hz. "
     "When the 30 MW load block picks up, how much of it comes back as load relief through "
     "damping?\n\nThanks,\nSofia",
     "energy_droop_sharing",
     {"R": [0.06, 0.05], "ratings": [150, 100], "dP": 30.0, "f0": 50.0, "D": 8.0},
     "dP_load_damping"),

    # ------------------------------------------------------------------ economic dispatch
    ("textbook",
     "Three units have cost curves C1 = 500 + 5.3P + 0.004P^2 $/h (200 ≤ P ≤ 450 MW), "
     "C2 = 400 + 5.5P + 0.006P^2 $/h (150 ≤ P ≤ 350 MW) and C3 = 200 + 5.8P + 0.009P^2 $/h "
     "(100 ≤ P ≤ 225 MW). For a total demand of 975 MW, find the minimum total generation cost "
     "per hour.",
     "energy_economic_dispatch",
     {"costs": [[500, 5.3, 0.004, 200, 450], [400, 5.5, 0.006, 150, 350],
                [200, 5.8, 0.009, 100, 225]], "demand": 975.0}, "cost"),
    ("phone",
     "econ dispatch 2 units c1=300+6p+.005p^2 (100-400MW) c2=250+6.5p+.008p^2 (50-300MW) "
     "load 500MW, lambda?",
     "energy_economic_dispatch",
     {"costs": [[300, 6.0, 0.005, 100, 400], [250, 6.5, 0.008, 50, 300]], "demand": 500.0},
     "lambda_"),
    ("given_find",
     "Given: F1 = 400 + 7.0 P1 + 0.0035 P1² (150 ≤ P1 ≤ 600 MW); F2 = 350 + 6.8 P2 + "
     "0.0045 P2² (100 ≤ P2 ≤ 500 MW); F3 = 200 + 7.4 P3 + 0.006 P3² (50 ≤ P3 ≤ 300 MW); "
     "demand 900 MW.\nFind: the economic output of unit 2.",
     "energy_economic_dispatch",
     {"costs": [[400, 7.0, 0.0035, 150, 600], [350, 6.8, 0.0045, 100, 500],
                [200, 7.4, 0.006, 50, 300]], "demand": 900.0}, "P", 1),
    ("email",
     "Hi Otto,\n\nFor the day-ahead check at Harlow (schedule H-31), unit A costs "
     "600 + 8.1P + 0.0025P² $/h with limits 200-700 MW and unit B costs 450 + 7.9P + 0.004P² $/h "
     "with limits 150-500 MW. Load is 850 MW. At equal incremental cost, what should unit A "
     "be loaded to?\n\nCheers,\nVera",
     "energy_economic_dispatch",
     {"costs": [[600, 8.1, 0.0025, 200, 700], [450, 7.9, 0.004, 150, 500]], "demand": 850.0},
     "P", 0),

    # ------------------------------------------------------------------ electrolyser
    ("textbook",
     "A PEM electrolyser stack of 100 cells in series operates at 1.9 V per cell and 2000 A. "
     "Assuming a Faradaic efficiency of 100%, how much electrical energy is consumed per "
     "kilogram of hydrogen produced?",
     "energy_electrolyser", {"I": 2000.0, "N": 100, "V_cell": 1.9, "faradaic": 1.0},
     "specific_energy_kWh_per_kg"),
    ("phone",
     "electrolyser 60 cells 1.85v/cell 1500A faradaic 97% h2 kg/h?",
     "energy_electrolyser", {"I": 1500.0, "N": 60, "V_cell": 1.85, "faradaic": 0.97},
     "H2_kg_h"),
    ("given_find",
     "Given: N = 200 cells; V_cell = 2.0 V; I = 3000 A; Faradaic efficiency 0.98.\n"
     "Find: electrolyser efficiency on the higher heating value.",
     "energy_electrolyser", {"I": 3000.0, "N": 200, "V_cell": 2.0, "faradaic": 0.98},
     "efficiency_HHV"),
    ("email",
     "Dear Hannah,\n\nThe water treatment skid for the Brennerhof hydrogen pilot is being sized "
     "this week. The stack is 150 cells at 1.95 V each, running 2500 A. How much water does it "
     "consume, in kg/s?\n\nKind regards,\nFelix",
     "energy_electrolyser", {"I": 2500.0, "N": 150, "V_cell": 1.95}, "H2O_kg_s"),

    # ------------------------------------------------------------------ equation of time
    ("textbook",
     "Using Spencer's formula, compute the equation of time on day 307 of the year.",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone",
     "equation of time day 45 in seconds?",
     "energy_equation_of_time", {"n": 45}, "eot_s"),
    ("given_find",
     "Given: n = 200; the PVCDROM equation-of-time formula.\nFind: E in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "pvcdrom"}, "eot_min"),
    ("email",
     "Hi Chloe,\n\nFor the sundial exhibit text (opening 3 September) we need the equation of "
     "time on day 172, in seconds, using the PVCDROM version of the formula. Could you "
     "check?\n\nThanks!\nLuis",
     "energy_equation_of_time", {"n": 172, "method": "pvcdrom"}, "eot_s"),

    # ------------------------------------------------------------------ Erbs
    ("textbook",
     "Using the Erbs correlation, determine the diffuse horizontal irradiance when the global "
     "horizontal irradiance is 500 W/m^2, the solar zenith angle is 40° and the day of the year "
     "is 80.",
     "energy_erbs_decomposition", {"ghi": 500.0, "zenith": 40.0, "n": 80}, "dhi"),
    ("phone",
     "erbs diffuse fraction? ghi 300 zen 60 day 350",
     "energy_erbs_decomposition", {"ghi": 300.0, "zenith": 60.0, "n": 350}, "diffuse_fraction"),
    ("given_find",
     "Given: GHI = 820 W/m²; θz = 25°; n = 172.\nFind: DNI by the Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": 820.0, "zenith": 25.0, "n": 172}, "dni"),
    ("email",
     "Hi Petra,\n\nOne data point from the Mildura campaign (file MIL_0405.csv) looks odd: "
     "GHI 640 W/m² at a zenith of 42° on day 95. What clearness index does Erbs compute for "
     "it?\n\nRegards,\nKofi",
     "energy_erbs_decomposition", {"ghi": 640.0, "zenith": 42.0, "n": 95}, "kt"),

    # ------------------------------------------------------------------ extraterrestrial
    ("textbook",
     "Calculate the extraterrestrial normal irradiance on day 185 of the year using Spencer's "
     "Earth–Sun distance expression and a solar constant of 1367 W/m^2.",
     "energy_extraterrestrial_irradiance",
     {"n": 185, "method": "spencer", "solar_constant": 1367.0}, "G_on"),
    ("phone",
     "extraterrestrial irradiance day 15 asce formula?",
     "energy_extraterrestrial_irradiance", {"n": 15, "method": "asce"}, "G_on"),
    ("given_find",
     "Given: n = 100; Spencer formula.\nFind: the Earth–Sun distance correction factor "
     "(R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 100, "method": "spencer"}, "distance_factor"),
    ("email",
     "Hi Dana,\n\nFor the calibration note (CAL-2024-07) I need the Earth-Sun distance factor "
     "for day 355 from the ASCE expression. Could you send it over before lunch?\n\nThanks,\nIvo",
     "energy_extraterrestrial_irradiance", {"n": 355, "method": "asce"}, "distance_factor"),

    # ------------------------------------------------------------------ fuel cell stack
    ("textbook",
     "A PEM fuel-cell stack of 80 cells operates at 250 A with an average cell voltage of "
     "0.68 V. Determine the rate of hydrogen consumption in kg/s.",
     "energy_fuel_cell_stack", {"I": 250.0, "N": 80, "V_cell": 0.68}, "H2_kg_s"),
    ("phone",
     "fc stack 120 cells 0.72v 180A h2 use in g/h?",
     "energy_fuel_cell_stack", {"I": 180.0, "N": 120, "V_cell": 0.72}, "H2_g_h"),
    ("given_find",
     "Given: N = 400 cells; I = 300 A; V_cell = 0.65 V; fuel utilization 85%.\n"
     "Find: hydrogen fed to the stack (kg/s).",
     "energy_fuel_cell_stack", {"I": 300.0, "N": 400, "V_cell": 0.65, "utilization": 0.85},
     "H2_fed_kg_s"),
    ("email",
     "Hi Bruno,\n\nFor the bus depot cooling loop (project BD-Hydro, review Thursday) please "
     "estimate the heat released by the stack on an LHV basis: 250 cells, 0.70 V average cell "
     "voltage, 200 A.\n\nBest,\nKarin",
     "energy_fuel_cell_stack", {"I": 200.0, "N": 250, "V_cell": 0.70}, "heat_LHV"),

    # ------------------------------------------------------------------ GMD
    ("textbook",
     "The phase conductors of a transposed three-phase line are spaced 4 m (a–b), 5 m (b–c) and "
     "9 m (c–a) apart. Find the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 4.0, "D_bc": 5.0, "D_ca": 9.0}, "GMD"),
    ("phone",
     "gmd flat config 6m 6m 12m?",
     "energy_geometric_mean_distance", {"D_ab": 6.0, "D_bc": 6.0, "D_ca": 12.0}, "GMD"),
    ("given_find",
     "Given: D_ab = 3.5 m; D_bc = 4.2 m; D_ca = 5.0 m.\nFind: the ratio of the GMD to the "
     "arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 4.2, "D_ca": 5.0}, "ratio_to_mean"),
    ("email",
     "Hi Abdul,\n\nThe old 115 kV circuit on the Linden right-of-way has phase spacings of "
     "20 ft, 22 ft and 38 ft (a-b, b-c, c-a). What is its geometric mean distance in metres? "
     "Needed for the uprating study kickoff on the 9th.\n\nThanks,\nMegan",
     "energy_geometric_mean_distance",
     {"D_ab": 20 * FT, "D_bc": 22 * FT, "D_ca": 38 * FT}, "GMD"),

    # ------------------------------------------------------------------ hub air density
    ("textbook",
     "A met mast records a pressure of 1005 hPa at 2 m and an air temperature of 12 °C at 2 m. "
     "Estimate the air density at a hub height of 110 m using the barometric method.",
     "energy_hub_air_density",
     {"p": 1005 * HPA, "h_p": 2.0, "T": K(12), "h_T": 2.0, "hub": 110.0, "model": "barometric"},
     "rho"),
    ("phone",
     "hub temp at 140m? T 8c measured at 10m, p 990hpa at 3m",
     "energy_hub_air_density",
     {"p": 990 * HPA, "h_p": 3.0, "T": K(8), "h_T": 10.0, "hub": 140.0}, "T_hub"),
    ("given_find",
     "Given: p = 98.5 kPa measured at 5 m; T = 20 °C measured at 10 m; hub height 90 m; "
     "ideal-gas model.\nFind: air density at hub height.",
     "energy_hub_air_density",
     {"p": 98500.0, "h_p": 5.0, "T": K(20), "h_T": 10.0, "hub": 90.0, "model": "ideal_gas"},
     "rho"),
    ("email",
     "Hi Erik,\n\nThe Hollow Fen mast (HF-M1) logged 1012 hPa at 1.5 m and 5 °C at 80 m "
     "yesterday at 06:00. What pressure should we expect at the 120 m hub?\n\nCheers,\nZara",
     "energy_hub_air_density",
     {"p": 1012 * HPA, "h_p": 1.5, "T": K(5), "h_T": 80.0, "hub": 120.0}, "p_hub"),

    # ------------------------------------------------------------------ H2 isentropic compression
    ("textbook",
     "Hydrogen at 20 bar and 25 °C is compressed isentropically in a single stage to 60 bar. "
     "Determine the specific compression work, treating hydrogen as a real gas.",
     "energy_hydrogen_isentropic_compression",
     {"p1": 20 * BAR, "T1": K(25), "p2": 60 * BAR}, "w"),
    ("phone",
     "h2 isentropic compression 30 to 90 bar inlet 15c outlet temp?",
     "energy_hydrogen_isentropic_compression",
     {"p1": 30 * BAR, "T1": K(15), "p2": 90 * BAR}, "T2"),
    ("given_find",
     "Given: p1 = 1 MPa; T1 = 300 K; p2 = 3 MPa; reversible adiabatic compression of "
     "hydrogen.\nFind: work in kWh/kg.",
     "energy_hydrogen_isentropic_compression",
     {"p1": 1e6, "T1": 300.0, "p2": 3e6}, "w_kWh_per_kg"),
    ("email",
     "Hi Jonas,\n\nFor the refuelling station booster (HRS-Nord, vendor call Tuesday 13:00): "
     "single stage, hydrogen in at 50 bar and 10 °C, out at 120 bar, assume isentropic. What "
     "specific work per kg should I quote them?\n\nBest,\nMaren",
     "energy_hydrogen_isentropic_compression",
     {"p1": 50 * BAR, "T1": K(10), "p2": 120 * BAR}, "w"),

    # ------------------------------------------------------------------ H2 isothermal compression
    ("textbook",
     "Determine the minimum (reversible isothermal) work per kilogram required to compress "
     "hydrogen from 1 bar to 350 bar at 25 °C, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression",
     {"p1": 1 * BAR, "p2": 350 * BAR, "T": K(25)}, "w"),
    ("phone",
     "isothermal h2 compression 20->700 bar at 15c, real vs ideal work ratio?",
     "energy_hydrogen_isothermal_compression",
     {"p1": 20 * BAR, "p2": 700 * BAR, "T": K(15)}, "real_over_ideal"),
    ("given_find",
     "Given: p1 = 5 bar; p2 = 200 bar; T = 300 K (isothermal, reversible).\n"
     "Find: compression work in kWh/kg.",
     "energy_hydrogen_isothermal_compression",
     {"p1": 5 * BAR, "p2": 200 * BAR, "T": 300.0}, "w_kWh_per_kg"),
    ("email",
     "Hello Mirela,\n\nIn the techno-economic sheet for Site 12 we compare against the "
     "ideal-gas figure. Compressing hydrogen isothermally from 30 bar to 500 bar at 20 °C, "
     "what is the ideal-gas work per kg?\n\nRegards,\nStefan",
     "energy_hydrogen_isothermal_compression",
     {"p1": 30 * BAR, "p2": 500 * BAR, "T": K(20)}, "w_ideal"),

    # ------------------------------------------------------------------ H2 tank
    ("textbook",
     "A 150 L tank is filled with hydrogen at 700 bar and 15 °C. Using a real-gas equation of "
     "state, how much hydrogen does it contain?",
     "energy_hydrogen_tank", {"V": 0.150, "p": 700 * BAR, "T": K(15)}, "mass"),
    ("phone",
     "h2 tank 50l at 350bar 20c compressibility Z?",
     "energy_hydrogen_tank", {"V": 0.050, "p": 350 * BAR, "T": K(20)}, "Z"),
    ("given_find",
     "Given: tank volume 2 m³; hydrogen at 200 bar absolute and 25 °C.\n"
     "Find: stored chemical energy on an LHV basis, in kWh.",
     "energy_hydrogen_tank", {"V": 2.0, "p": 200 * BAR, "T": K(25)}, "energy_LHV_kWh"),
    ("email",
     "Hi Aleks,\n\nThe tube trailer for the Westport trial (trailer ID TT-6) has 20 m³ of water "
     "volume and arrives at 300 bar and 40 °C after the summer drive. What's the real-gas "
     "hydrogen density inside?\n\nThanks,\nRuth",
     "energy_hydrogen_tank", {"V": 20.0, "p": 300 * BAR, "T": K(40)}, "rho"),

    # ------------------------------------------------------------------ IAM ASHRAE
    ("textbook",
     "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM at an angle of "
     "incidence of 50°.",
     "energy_iam_ashrae", {"aoi": 50.0, "b0": 0.05}, "iam"),
    ("phone",
     "ashrae iam aoi 70 b0 .04?",
     "energy_iam_ashrae", {"aoi": 70.0, "b0": 0.04}, "iam"),
    ("given_find",
     "Given: angle of incidence 65°; ASHRAE model with the default coefficient.\nFind: IAM.",
     "energy_iam_ashrae", {"aoi": 65.0}, "iam"),
    ("email",
     "Hi Yusuf,\n\nThe glass supplier for the Kiln Lane job quotes an ASHRAE b0 of 0.06. What "
     "incidence angle modifier does that give at 40° incidence?\n\nThanks,\nClara",
     "energy_iam_ashrae", {"aoi": 40.0, "b0": 0.06}, "iam"),

    # ------------------------------------------------------------------ IAM physical
    ("textbook",
     "Using the physical (Fresnel and Beer's law) incidence angle modifier with a glass "
     "refractive index of 1.526, an extinction coefficient of 4 m^-1 and a glazing thickness "
     "of 2 mm, compute the IAM at an angle of incidence of 60°.",
     "energy_iam_physical", {"aoi": 60.0, "n": 1.526, "K": 4.0, "L": 0.002}, "iam"),
    ("phone",
     "physical iam at aoi 75 default glass?",
     "energy_iam_physical", {"aoi": 75.0}, "iam"),
    ("given_find",
     "Given: θ = 45°; refractive index n = 1.3 (AR-coated); K = 4 m⁻¹; glazing thickness "
     "3.2 mm.\nFind: incidence angle modifier (physical model).",
     "energy_iam_physical", {"aoi": 45.0, "n": 1.3, "K": 4.0, "L": 0.0032}, "iam"),
    ("email",
     "Hi Theo,\n\nLow-sun losses on the east façade at Harbour Point are bothering me. With "
     "4 mm glass of refractive index 1.5 (extinction coefficient as default), what's the "
     "physical IAM at 80° incidence?\n\nCheers,\nAisha",
     "energy_iam_physical", {"aoi": 80.0, "n": 1.5, "L": 0.004}, "iam"),

    # ------------------------------------------------------------------ induction max torque
    ("textbook",
     "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters "
     "R1 = 0.3 Ω, X1 = 0.8 Ω, R2' = 0.25 Ω, X2' = 0.8 Ω and Xm = 30 Ω. Find the maximum "
     "(breakdown) torque.",
     "energy_induction_max_torque",
     {"VL": 400.0, "f": 50.0, "poles": 4, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8,
      "Xm": 30.0, "connection": "star"}, "T_max"),
    ("phone",
     "ind motor 460v 60hz 6 pole delta r1 .4 x1 1.1 r2 .35 x2 1.1 xm 40 ohm, slip at max torque?",
     "energy_induction_max_torque",
     {"VL": 460.0, "f": 60.0, "poles": 6, "R1": 0.4, "X1": 1.1, "R2": 0.35, "X2": 1.1,
      "Xm": 40.0, "connection": "delta"}, "s_maxT"),
    ("given_find",
     "Given: VL = 690 V, star connection, 50 Hz, 2 poles; R1 = 0.05 Ω, X1 = 0.25 Ω, "
     "R2' = 0.06 Ω, X2' = 0.3 Ω, Xm = 12 Ω.\nFind: the starting torque.",
     "energy_induction_max_torque",
     {"VL": 690.0, "f": 50.0, "poles": 2, "R1": 0.05, "X1": 0.25, "R2": 0.06, "X2": 0.3,
      "Xm": 12.0, "connection": "star"}, "T_start"),
    ("email",
     "Hi Declan,\n\nThe conveyor motor at the Ashby plant (tag M-207) is 415 V, 50 Hz, 4-pole, "
     "delta-connected, with R1 = 0.9 Ω, X1 = 2.2 Ω, R2' = 0.8 Ω, X2' = 2.2 Ω and Xm = 75 Ω. "
     "What starting line current should the soft-starter expect direct on line?\n\n"
     "Thanks,\nMaya",
     "energy_induction_max_torque",
     {"VL": 415.0, "f": 50.0, "poles": 4, "R1": 0.9, "X1": 2.2, "R2": 0.8, "X2": 2.2,
      "Xm": 75.0, "connection": "delta"}, "I_start"),

    # ------------------------------------------------------------------ induction motor
    ("textbook",
     "A 460 V, 60 Hz, 4-pole, Y-connected induction motor has R1 = 0.641 Ω, R2 = 0.332 Ω, "
     "X1 = 1.106 Ω, X2 = 0.464 Ω and XM = 26.3 Ω per phase. At a slip of 2.2%, find the "
     "induced torque.",
     "energy_induction_motor",
     {"VL": 460.0, "f": 60.0, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464,
      "Xm": 26.3, "slip": 0.022, "connection": "star"}, "T"),
    ("phone",
     "motor 400v 50hz 4p star r1 .5 x1 1 r2 .4 x2 1 xm 35, slip 3%, rot losses 600W, efficiency?",
     "energy_induction_motor",
     {"VL": 400.0, "f": 50.0, "poles": 4, "R1": 0.5, "X1": 1.0, "R2": 0.4, "X2": 1.0,
      "Xm": 35.0, "slip": 0.03, "connection": "star", "P_rot": 600.0}, "efficiency_pct"),
    ("given_find",
     "Given: 380 V, 50 Hz, 6 poles, delta-connected; R1 = 0.8 Ω, X1 = 2 Ω, R2' = 0.6 Ω, "
     "X2' = 2 Ω, Xm = 60 Ω; slip s = 0.04.\nFind: the line current.",
     "energy_induction_motor",
     {"VL": 380.0, "f": 50.0, "poles": 6, "R1": 0.8, "X1": 2.0, "R2": 0.6, "X2": 2.0,
      "Xm": 60.0, "slip": 0.04, "connection": "delta"}, "I_line"),
    ("email",
     "Dear Ken,\n\nRe the pump station PS-4 power-factor correction study: the 3.3 kV, 50 Hz, "
     "8-pole, star-connected motor has R1 = 0.2, X1 = 1.5, R2' = 0.25, X2' = 1.5 and "
     "Xm = 80 ohm per phase. Running at 1.8% slip, what power factor does it draw?\n\n"
     "Best regards,\nIrene",
     "energy_induction_motor",
     {"VL": 3300.0, "f": 50.0, "poles": 8, "R1": 0.2, "X1": 1.5, "R2": 0.25, "X2": 1.5,
      "Xm": 80.0, "slip": 0.018, "connection": "star"}, "pf"),

    # ------------------------------------------------------------------ line parameters
    ("textbook",
     "A 50 Hz three-phase line has conductors of 1.2 cm radius arranged in an equilateral "
     "triangle with 4 m spacing. The conductor GMR is 0.93 cm. Find the inductance per phase "
     "in mH/km.",
     "energy_line_parameters",
     {"D_ab": 4.0, "D_bc": 4.0, "D_ca": 4.0, "r": 0.012, "f": 50.0, "gmr": 0.0093},
     "L_mH_per_km"),
    ("phone",
     "line capacitance per km? flat 7m 7m 14m, conductor radius 14mm, 60hz",
     "energy_line_parameters",
     {"D_ab": 7.0, "D_bc": 7.0, "D_ca": 14.0, "r": 0.014, "f": 60.0}, "C_nF_per_km"),
    ("given_find",
     "Given: D_ab = 8 m, D_bc = 8 m, D_ca = 16 m; conductor radius 15 mm; GMR 12 mm; "
     "2-conductor bundle with 0.45 m spacing; 50 Hz; 400 kV line voltage.\n"
     "Find: surge impedance loading (MW).",
     "energy_line_parameters",
     {"D_ab": 8.0, "D_bc": 8.0, "D_ca": 16.0, "r": 0.015, "f": 50.0, "gmr": 0.012,
      "n_bundle": 2, "spacing": 0.45, "V": 400000.0}, "SIL_MW"),
    ("email",
     "Hi Paolo,\n\nFor the 230 kV Cedar Creek tie (CC-230, survey done in April) the phases are "
     "6.5 m, 6.5 m and 13 m apart, conductor radius 1.5 cm and GMR 1.2 cm, 60 Hz. Can you "
     "give me the series reactance per km?\n\nRegards,\nHelga",
     "energy_line_parameters",
     {"D_ab": 6.5, "D_bc": 6.5, "D_ca": 13.0, "r": 0.015, "f": 60.0, "gmr": 0.012},
     "X_ohm_per_km"),

    # ------------------------------------------------------------------ LL fault
    ("textbook",
     "A line-to-line fault occurs between phases b and c at a bus where X1 = 0.2 pu, "
     "X2 = 0.2 pu and X0 = 0.05 pu. With a prefault voltage of 1.0 pu and zero fault "
     "impedance, find the magnitude of the fault current.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.05, "Vf": 1.0}, "Ib"),
    ("phone",
     "LL fault x1 .12 x2 .15 x0 .4 pu, fault reactance j0.1, |Ib|?",
     "energy_ll_fault", {"X1": 0.12, "X2": 0.15, "X0": 0.4, "Xf": 0.1}, "Ib"),
    ("given_find",
     "Given: X1 = 0.25 pu; X2 = 0.3 pu; X0 = 0.1 pu; Vf = 1.05 pu; bolted line-to-line "
     "fault.\nFind: magnitude of the negative-sequence current.",
     "energy_ll_fault", {"X1": 0.25, "X2": 0.3, "X0": 0.1, "Vf": 1.05}, "I2"),
    ("email",
     "Hi Gustav,\n\nStill on the Marsh Lane protection review (rev 3). Sequence reactances at "
     "the 33 kV bus are X1 = 0.18, X2 = 0.2, X0 = 0.3 pu. For a phase b to phase c fault "
     "through 0.05 pu of fault resistance, what is |Vb| during the fault?\n\nCheers,\nNoor",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.2, "X0": 0.3, "Rf": 0.05}, "Vb"),

    # ------------------------------------------------------------------ long line
    ("textbook",
     "A 500 kV, 300 km transmission line has a total series resistance of 8 Ω, a total "
     "reactance of 100 Ω and a total shunt susceptance of 1.2 mS per phase. It delivers 800 MW "
     "at 0.95 power factor lagging at 500 kV. Using the exact long-line model, find the "
     "sending-end voltage.",
     "energy_long_line",
     {"Vr": 500e3, "P": 800e6, "pf": 0.95, "R": 8.0, "X": 100.0, "B": 1.2e-3,
      "pf_type": "lagging"}, "Vs"),
    ("phone",
     "long line 345kv recv 400MW pf .9 lag, R 10 X 120 ohm B 1.5mS total, losses?",
     "energy_long_line",
     {"Vr": 345e3, "P": 400e6, "pf": 0.9, "R": 10.0, "X": 120.0, "B": 1.5e-3,
      "pf_type": "lagging"}, "losses"),
    ("given_find",
     "Given: Vr = 220 kV; P = 150 MW at 0.85 pf lagging; R = 20 Ω, X = 160 Ω, "
     "B = 1.1 × 10⁻³ S (totals per phase); distributed-parameter line.\n"
     "Find: magnitude of the characteristic impedance.",
     "energy_long_line",
     {"Vr": 220e3, "P": 150e6, "pf": 0.85, "R": 20.0, "X": 160.0, "B": 1.1e-3,
      "pf_type": "lagging"}, "Zc_mag"),
    ("email",
     "Hi Arjun,\n\nFor the North Corridor 400 kV study (kick-off 22 Jan): receiving end "
     "400 kV, 600 MW at 0.98 leading, total R = 12 Ω, X = 150 Ω, B = 2.0 mS per phase. Using "
     "the exact long-line equations, what voltage regulation in percent do you get?\n\n"
     "Thanks,\nBeatriz",
     "energy_long_line",
     {"Vr": 400e3, "P": 600e6, "pf": 0.98, "R": 12.0, "X": 150.0, "B": 2.0e-3,
      "pf_type": "leading"}, "regulation_pct"),

    # ------------------------------------------------------------------ medium line
    ("textbook",
     "A 132 kV, 100 km three-phase line has a total resistance of 15 Ω, reactance of 45 Ω and "
     "shunt susceptance of 3 × 10^-4 S per phase. It supplies 60 MW at 0.8 power factor "
     "lagging at 132 kV. Using the nominal-π model, calculate the sending-end voltage.",
     "energy_medium_line",
     {"Vr": 132e3, "P": 60e6, "pf": 0.8, "R": 15.0, "X": 45.0, "B": 3e-4,
      "pf_type": "lagging"}, "Vs"),
    ("phone",
     "nominal pi 66kv recv 25MW pf .85 lag r 8 x 25 b 0.00015S efficiency?",
     "energy_medium_line",
     {"Vr": 66e3, "P": 25e6, "pf": 0.85, "R": 8.0, "X": 25.0, "B": 1.5e-4,
      "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find",
     "Given: Vr = 220 kV; P = 100 MW; pf 0.9 lagging; R = 20 Ω; X = 80 Ω; B = 5.5 × 10⁻⁴ S "
     "(nominal π).\nFind: sending-end current.",
     "energy_medium_line",
     {"Vr": 220e3, "P": 100e6, "pf": 0.9, "R": 20.0, "X": 80.0, "B": 5.5e-4,
      "pf_type": "lagging"}, "Is"),
    ("email",
     "Hello Svenja,\n\nThe 110 kV Oakfield feeder (asset OF-110-2) delivers 40 MW at unity power "
     "factor at 110 kV. Totals per phase: R 12 Ω, X 38 Ω, B 2.4e-4 S. With a nominal-pi model, "
     "what is the angle of the sending-end voltage relative to the receiving end?\n\n"
     "Regards,\nMilan",
     "energy_medium_line",
     {"Vr": 110e3, "P": 40e6, "pf": 1.0, "R": 12.0, "X": 38.0, "B": 2.4e-4}, "delta_deg"),

    # ------------------------------------------------------------------ Newton load flow
    ("textbook",
     "In a two-bus system bus 1 is the slack at 1.0 pu. A line with r = 0.02 pu and x = 0.08 pu "
     "(no line charging) connects it to bus 2, which carries a load of 0.8 + j0.4 pu. Using a "
     "Newton-Raphson load flow, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow",
     {"lines": [[1, 2, 0.02, 0.08, 0.0]], "loads": [[2, 0.8, 0.4]], "V1": 1.0}, "V", 1),
    ("phone",
     "nr load flow 3 bus, lines 1-2 r.01 x.1, 1-3 r.02 x.12, 2-3 r.015 x.09 no charging, "
     "loads bus2 .6+j.3 bus3 .9+j.4 pu, slack 1.04pu, total real losses?",
     "energy_newton_load_flow",
     {"lines": [[1, 2, 0.01, 0.1, 0.0], [1, 3, 0.02, 0.12, 0.0], [2, 3, 0.015, 0.09, 0.0]],
      "loads": [[2, 0.6, 0.3], [3, 0.9, 0.4]], "V1": 1.04}, "P_loss"),
    ("given_find",
     "Given: lines (from, to, r, x, total b in pu): 1-2: 0.01, 0.05, 0.02; 2-3: 0.02, 0.10, "
     "0.02; 1-3: 0.015, 0.08, 0.01. Load at bus 3: 1.2 + j0.5 pu. PV generator at bus 2: "
     "P = 0.5 pu, |V| = 1.02 pu. Slack bus 1 at 1.0 pu.\n"
     "Find: reactive power of the generator at bus 2.",
     "energy_newton_load_flow",
     {"lines": [[1, 2, 0.01, 0.05, 0.02], [2, 3, 0.02, 0.10, 0.02], [1, 3, 0.015, 0.08, 0.01]],
      "loads": [[3, 1.2, 0.5]], "gens": [[2, 0.5, 1.02]], "V1": 1.0}, "Q_gen", 0),
    ("email",
     "Hi Tomasz,\n\nCould you run an AC load flow on the little radial model from the "
     "Greystone feasibility pack (v0.3)? Lines: 1-2 with r = 0.03, x = 0.12, b = 0.04 pu and "
     "2-3 with r = 0.02, x = 0.10, b = 0.03 pu. Loads: bus 2 0.5 + j0.2 pu, bus 3 0.7 + j0.3 pu. "
     "Slack at bus 1 held at 1.05 pu. How much real power does the slack supply?\n\n"
     "Thanks,\nElena",
     "energy_newton_load_flow",
     {"lines": [[1, 2, 0.03, 0.12, 0.04], [2, 3, 0.02, 0.10, 0.03]],
      "loads": [[2, 0.5, 0.2], [3, 0.7, 0.3]], "V1": 1.05}, "P_slack"),

    # ------------------------------------------------------------------ parallel transformers
    ("textbook",
     "Two transformers operate in parallel on a 400 V busbar. T1 is rated 1000 kVA with a "
     "short-circuit voltage of 6% (resistive part 1.0%); T2 is rated 630 kVA with 4.5% "
     "(resistive part 1.2%). Together they supply 1200 kW and 500 kvar. Find the apparent "
     "power delivered by T1.",
     "energy_parallel_transformers",
     {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.010, "S2": 630e3, "vk2": 0.045, "vkr2": 0.012,
      "V_lv": 400.0, "P": 1200e3, "Q": 500e3}, "S1_share"),
    ("phone",
     "parallel txs 500kva 5% (r 1%) + 800kva 6% (r 1.1%), 410v, load 900kw 300kvar, "
     "loading of tx2 as % of rating?",
     "energy_parallel_transformers",
     {"S1": 500e3, "vk1": 0.05, "vkr1": 0.010, "S2": 800e3, "vk2": 0.06, "vkr2": 0.011,
      "V_lv": 410.0, "P": 900e3, "Q": 300e3}, "share2_pct_of_rating"),
    ("given_find",
     "Given: S1 = 2 MVA, vk1 = 6%, vkr1 = 0.9%; S2 = 1.6 MVA, vk2 = 6.5%, vkr2 = 1.0%; "
     "common LV voltage 690 V; load P = 2.5 MW, Q = 1.2 Mvar.\n"
     "Find: reactive power carried by transformer 1.",
     "energy_parallel_transformers",
     {"S1": 2e6, "vk1": 0.06, "vkr1": 0.009, "S2": 1.6e6, "vk2": 0.065, "vkr2": 0.010,
      "V_lv": 690.0, "P": 2.5e6, "Q": 1.2e6}, "Q1"),
    ("email",
     "Hi Ruairi,\n\nAt the Glenmore data hall (substation SS-B) we're paralleling the existing "
     "800 kVA unit (uk 5.5%, ukr 1.1%) with a new 1250 kVA unit (uk 6%, ukr 0.95%) on the "
     "415 V board. Expected load is 1500 kW at 450 kvar. How much real power will the new "
     "1250 kVA transformer carry?\n\nBest,\nHelen",
     "energy_parallel_transformers",
     {"S1": 800e3, "vk1": 0.055, "vkr1": 0.011, "S2": 1250e3, "vk2": 0.06, "vkr2": 0.0095,
      "V_lv": 415.0, "P": 1500e3, "Q": 450e3}, "P2"),

    # ------------------------------------------------------------------ per-unit change of base
    ("textbook",
     "A generator rated 50 MVA, 13.8 kV has a reactance of 0.2 pu on its own rating, with "
     "negligible resistance. Express this reactance in per unit on a 100 MVA, 13.2 kV base.",
     "energy_per_unit_change_of_base",
     {"R_pu": 0.0, "X_pu": 0.2, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6,
      "V_new": 13.2e3}, "X_pu_new"),
    ("phone",
     "xfmr z 0.008+j0.08pu on 30mva 33kv, convert to 100mva 33kv base, R pu new?",
     "energy_per_unit_change_of_base",
     {"R_pu": 0.008, "X_pu": 0.08, "S_old": 30e6, "V_old": 33e3, "S_new": 100e6,
      "V_new": 33e3}, "R_pu_new"),
    ("given_find",
     "Given: R = 0.01 pu, X = 0.12 pu on 75 MVA, 138 kV; new base 100 MVA, 132 kV.\n"
     "Find: per-unit impedance magnitude on the new base.",
     "energy_per_unit_change_of_base",
     {"R_pu": 0.01, "X_pu": 0.12, "S_old": 75e6, "V_old": 138e3, "S_new": 100e6,
      "V_new": 132e3}, "Z_pu_new"),
    ("email",
     "Hi Alina,\n\nThe Brookfield GSU nameplate says 0.004 + j0.14 pu on 240 MVA, 21 kV. The "
     "system model (case file BF_2025_summer) uses 100 MVA and 20 kV. What's the reactance on "
     "the system base?\n\nThanks,\nDmitri",
     "energy_per_unit_change_of_base",
     {"R_pu": 0.004, "X_pu": 0.14, "S_old": 240e6, "V_old": 21e3, "S_new": 100e6,
      "V_new": 20e3}, "X_pu_new"),

    # ------------------------------------------------------------------ per-unit impedance
    ("textbook",
     "A 132 kV line has a per-phase impedance of 8 + j40 Ω. On a 100 MVA, 132 kV base, find "
     "the per-unit reactance.",
     "energy_per_unit_impedance", {"R": 8.0, "X": 40.0, "S_base": 100e6, "V_base": 132e3},
     "X_pu"),
    ("phone",
     "base current 50mva 11kv? cable 0.5+j1.2 ohm",
     "energy_per_unit_impedance", {"R": 0.5, "X": 1.2, "S_base": 50e6, "V_base": 11e3},
     "I_base"),
    ("given_find",
     "Given: R = 2.5 Ω; X = 12 Ω; S_base = 20 MVA; V_base = 33 kV.\nFind: base impedance "
     "Z_base.",
     "energy_per_unit_impedance", {"R": 2.5, "X": 12.0, "S_base": 20e6, "V_base": 33e3},
     "Z_base"),
    ("email",
     "Hi Kasia,\n\nThe 66 kV interconnector to Port Reid (cable run CR-4) measures 1.8 + j6.5 Ω "
     "per phase. On our 100 MVA / 66 kV base, what's the per-unit impedance magnitude?\n\n"
     "Cheers,\nHamid",
     "energy_per_unit_impedance", {"R": 1.8, "X": 6.5, "S_base": 100e6, "V_base": 66e3},
     "Z_pu"),

    # ------------------------------------------------------------------ Peukert
    ("textbook",
     "A lead-acid battery runs for 20 h at a 5 A discharge and for 3.5 h at 25 A. Using "
     "Peukert's law fitted to these two tests, estimate the run time at 12 A.",
     "energy_peukert", {"currents": [5, 25], "times": [20, 3.5], "I": 12.0}, "runtime_h"),
    ("phone",
     "peukert: 10A lasted 9.2h, 50A lasted 1.5h. capacity at 20A in ah?",
     "energy_peukert", {"currents": [10, 50], "times": [9.2, 1.5], "I": 20.0}, "capacity_Ah"),
    ("given_find",
     "Given: discharge tests at 2 A (48 h), 8 A (10.5 h) and 20 A (3.8 h); new load 6 A.\n"
     "Find: the Peukert exponent k.",
     "energy_peukert", {"currents": [2, 8, 20], "times": [48, 10.5, 3.8], "I": 6.0}, "k"),
    ("email",
     "Hi Malik,\n\nFrom the bench tests on the telecom backup string (site TX-88): 15 A gave "
     "11.8 h, 40 A gave 3.9 h and 75 A gave 1.8 h. If the new rectifier load draws 30 A, how "
     "many Ah will the battery actually deliver?\n\nThanks,\nJune",
     "energy_peukert", {"currents": [15, 40, 75], "times": [11.8, 3.9, 1.8], "I": 30.0},
     "capacity_Ah"),

    # ------------------------------------------------------------------ POA Hay-Davies
    ("textbook",
     "A south-facing array (surface azimuth 180°) is tilted at 30°. On day 150 the sun is at a "
     "zenith angle of 35° and an azimuth of 170°; DNI is 780 W/m^2, DHI 110 W/m^2 and GHI "
     "750 W/m^2, with a ground albedo of 0.2. Using the Hay–Davies model, find the total "
     "plane-of-array irradiance.",
     "energy_poa_haydavies",
     {"tilt": 30.0, "surface_azimuth": 180.0, "zenith": 35.0, "azimuth": 170.0, "dni": 780.0,
      "ghi": 750.0, "dhi": 110.0, "albedo": 0.2, "n": 150}, "poa_global"),
    ("phone",
     "hay davies sky diffuse on plane? tilt 25 az 180, sun zen 50 az 200, dni 600 dhi 150 "
     "ghi 536, albedo .25, day 280",
     "energy_poa_haydavies",
     {"tilt": 25.0, "surface_azimuth": 180.0, "zenith": 50.0, "azimuth": 200.0, "dni": 600.0,
      "ghi": 536.0, "dhi": 150.0, "albedo": 0.25, "n": 280}, "poa_sky_diffuse"),
    ("given_find",
     "Given: tilt 40°; surface azimuth 160°; solar zenith 60°; solar azimuth 140°; "
     "DNI 500 W/m²; GHI 370 W/m²; DHI 120 W/m²; albedo 0.3; n = 330.\n"
     "Find: ground-reflected irradiance on the plane (Hay–Davies).",
     "energy_poa_haydavies",
     {"tilt": 40.0, "surface_azimuth": 160.0, "zenith": 60.0, "azimuth": 140.0, "dni": 500.0,
      "ghi": 370.0, "dhi": 120.0, "albedo": 0.3, "n": 330}, "poa_ground_diffuse"),
    ("email",
     "Hi Rafael,\n\nFor the Almería performance report (June, week 25) I need one check value "
     "with Hay-Davies: modules tilted 20° facing 200°, sun at zenith 28° and azimuth 190°, "
     "DNI 850, DHI 90 and GHI 840 W/m², albedo 0.18, day 172. What's the total POA "
     "irradiance?\n\nGracias,\nLucía",
     "energy_poa_haydavies",
     {"tilt": 20.0, "surface_azimuth": 200.0, "zenith": 28.0, "azimuth": 190.0, "dni": 850.0,
      "ghi": 840.0, "dhi": 90.0, "albedo": 0.18, "n": 172}, "poa_global"),

    # ------------------------------------------------------------------ POA isotropic
    ("textbook",
     "A collector tilted at 45° faces south (azimuth 180°). The sun is at a zenith angle of "
     "55° and an azimuth of 180°. The direct normal irradiance is 650 W/m^2, the diffuse "
     "horizontal irradiance 140 W/m^2 and the global horizontal irradiance 513 W/m^2; the "
     "ground reflectance is 0.2. Using the isotropic sky model, find the total irradiance on "
     "the collector.",
     "energy_poa_isotropic",
     {"tilt": 45.0, "surface_azimuth": 180.0, "zenith": 55.0, "azimuth": 180.0, "dni": 650.0,
      "ghi": 513.0, "dhi": 140.0, "albedo": 0.2}, "poa_global"),
    ("phone",
     "isotropic poa beam part? tilt 30 south, sun zen 40 az 150, dni 700 ghi 646 dhi 110 alb .2",
     "energy_poa_isotropic",
     {"tilt": 30.0, "surface_azimuth": 180.0, "zenith": 40.0, "azimuth": 150.0, "dni": 700.0,
      "ghi": 646.0, "dhi": 110.0, "albedo": 0.2}, "poa_direct"),
    ("given_find",
     "Given: tilt 60°; surface azimuth 90°; zenith 45°; solar azimuth 100°; DNI 400 W/m²; "
     "GHI 483 W/m²; DHI 200 W/m²; albedo 0.35; isotropic sky.\n"
     "Find: sky-diffuse irradiance on the plane.",
     "energy_poa_isotropic",
     {"tilt": 60.0, "surface_azimuth": 90.0, "zenith": 45.0, "azimuth": 100.0, "dni": 400.0,
      "ghi": 483.0, "dhi": 200.0, "albedo": 0.35}, "poa_sky_diffuse"),
    ("email",
     "Hi Greta,\n\nQuick sanity check for the Sunhill flat-roof system (ticket SH-552): 10° "
     "tilt facing due south, sun at zenith 20° and azimuth 185°, DNI 900, DHI 80, GHI 926 W/m², "
     "albedo 0.15. With a plain isotropic transposition, what total POA do you get?\n\n"
     "Best,\nMartin",
     "energy_poa_isotropic",
     {"tilt": 10.0, "surface_azimuth": 180.0, "zenith": 20.0, "azimuth": 185.0, "dni": 900.0,
      "ghi": 926.0, "dhi": 80.0, "albedo": 0.15}, "poa_global"),

    # ------------------------------------------------------------------ POA Klucher
    ("textbook",
     "Using the Klucher sky model, calculate the total irradiance on a surface tilted 35° "
     "facing 180° when the sun is at zenith 45° and azimuth 200°, with DNI = 700 W/m^2, "
     "DHI = 150 W/m^2, GHI = 645 W/m^2 and ground albedo 0.2.",
     "energy_poa_klucher",
     {"tilt": 35.0, "surface_azimuth": 180.0, "zenith": 45.0, "azimuth": 200.0, "dni": 700.0,
      "ghi": 645.0, "dhi": 150.0, "albedo": 0.2}, "poa_global"),
    ("phone",
     "klucher sky diffuse poa? tilt 20 az 170 sun zen 30 az 160 dni 800 dhi 120 ghi 813 alb .2",
     "energy_poa_klucher",
     {"tilt": 20.0, "surface_azimuth": 170.0, "zenith": 30.0, "azimuth": 160.0, "dni": 800.0,
      "ghi": 813.0, "dhi": 120.0, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find",
     "Given: tilt 25°; surface azimuth 180°; zenith 60°; solar azimuth 240°; DNI 450 W/m²; "
     "DHI 180 W/m²; GHI 405 W/m²; albedo 0.2 (Klucher).\nFind: angle of incidence on the "
     "plane.",
     "energy_poa_klucher",
     {"tilt": 25.0, "surface_azimuth": 180.0, "zenith": 60.0, "azimuth": 240.0, "dni": 450.0,
      "ghi": 405.0, "dhi": 180.0, "albedo": 0.2}, "aoi_deg"),
    ("email",
     "Hello Ahmed,\n\nAs discussed at Monday's design review for the Tallow Creek school roof: "
     "the array is at 30° tilt facing 135°. For the test hour the sun is at zenith 50° and "
     "azimuth 120°, DNI 550, DHI 160, GHI 514 W/m², albedo 0.22. What plane-of-array "
     "irradiance does Klucher give?\n\nKind regards,\nSusan",
     "energy_poa_klucher",
     {"tilt": 30.0, "surface_azimuth": 135.0, "zenith": 50.0, "azimuth": 120.0, "dni": 550.0,
      "ghi": 514.0, "dhi": 160.0, "albedo": 0.22}, "poa_global"),

    # ------------------------------------------------------------------ POA Perez
    ("textbook",
     "Using the Perez sky-diffuse model, find the total plane-of-array irradiance on day 120 "
     "for a module tilted 30° facing south (180°), with the sun at a zenith of 40° and an "
     "azimuth of 190°, DNI = 720 W/m^2, DHI = 130 W/m^2, GHI = 682 W/m^2 and albedo 0.2.",
     "energy_poa_perez",
     {"tilt": 30.0, "surface_azimuth": 180.0, "zenith": 40.0, "azimuth": 190.0, "dni": 720.0,
      "ghi": 682.0, "dhi": 130.0, "albedo": 0.2, "n": 120}, "poa_global"),
    ("phone",
     "perez sky diffuse on plane? tilt 35 az 180 zen 55 sun az 220 dni 500 dhi 160 ghi 447 "
     "alb .2 day 300",
     "energy_poa_perez",
     {"tilt": 35.0, "surface_azimuth": 180.0, "zenith": 55.0, "azimuth": 220.0, "dni": 500.0,
      "ghi": 447.0, "dhi": 160.0, "albedo": 0.2, "n": 300}, "poa_sky_diffuse"),
    ("given_find",
     "Given: tilt 15°; surface azimuth 200°; zenith 25°; solar azimuth 210°; DNI 880 W/m²; "
     "DHI 95 W/m²; GHI 893 W/m²; albedo 0.25; n = 190; Perez model.\n"
     "Find: beam irradiance on the plane.",
     "energy_poa_perez",
     {"tilt": 15.0, "surface_azimuth": 200.0, "zenith": 25.0, "azimuth": 210.0, "dni": 880.0,
      "ghi": 893.0, "dhi": 95.0, "albedo": 0.25, "n": 190}, "poa_direct"),
    ("email",
     "Hi Jasper,\n\nWinter check for the Ridgeway farm (SCADA tag RW-POA-01): 25° tilt facing "
     "south, day 20, sun at zenith 65° and azimuth 235°, DNI 380, DHI 140, GHI 301 W/m², "
     "albedo 0.2. What total POA irradiance does Perez predict? I'd like to compare it to the "
     "reference cell before the 4 pm call.\n\nCheers,\nNina",
     "energy_poa_perez",
     {"tilt": 25.0, "surface_azimuth": 180.0, "zenith": 65.0, "azimuth": 235.0, "dni": 380.0,
      "ghi": 301.0, "dhi": 140.0, "albedo": 0.2, "n": 20}, "poa_global"),

    # ------------------------------------------------------------------ POA Reindl
    ("textbook",
     "Using the Reindl model, determine the total irradiance on a plane tilted 28° facing "
     "south (180°) on day 160, when the sun is at zenith 32° and azimuth 175°, DNI is "
     "810 W/m^2, DHI 105 W/m^2, GHI 792 W/m^2, and the albedo is 0.2.",
     "energy_poa_reindl",
     {"tilt": 28.0, "surface_azimuth": 180.0, "zenith": 32.0, "azimuth": 175.0, "dni": 810.0,
      "ghi": 792.0, "dhi": 105.0, "albedo": 0.2, "n": 160}, "poa_global"),
    ("phone",
     "reindl total poa? tilt 40 az 190, zen 62 sun az 215, dni 420 dhi 170 ghi 367, alb .3, day 40",
     "energy_poa_reindl",
     {"tilt": 40.0, "surface_azimuth": 190.0, "zenith": 62.0, "azimuth": 215.0, "dni": 420.0,
      "ghi": 367.0, "dhi": 170.0, "albedo": 0.3, "n": 40}, "poa_global"),
    ("given_find",
     "Given: tilt 20°; surface azimuth 180°; zenith 45°; solar azimuth 160°; DNI 620 W/m²; "
     "DHI 140 W/m²; GHI 578 W/m²; albedo 0.2; n = 260.\n"
     "Find: sky-diffuse irradiance on the tilted plane (Reindl).",
     "energy_poa_reindl",
     {"tilt": 20.0, "surface_azimuth": 180.0, "zenith": 45.0, "azimuth": 160.0, "dni": 620.0,
      "ghi": 578.0, "dhi": 140.0, "albedo": 0.2, "n": 260}, "poa_sky_diffuse"),
    ("email",
     "Hi Oskar,\n\nThe bifacial trial at Kiruna (array K2) has fresh snow, so albedo is about "
     "0.6. Modules at 55° tilt facing south; on day 35 the sun is at zenith 58° and azimuth "
     "170°, DNI 500, DHI 150 and GHI 415 W/m². With Reindl, how much of the front-side POA is "
     "ground-reflected?\n\nThanks,\nLinnea",
     "energy_poa_reindl",
     {"tilt": 55.0, "surface_azimuth": 180.0, "zenith": 58.0, "azimuth": 170.0, "dni": 500.0,
      "ghi": 415.0, "dhi": 150.0, "albedo": 0.6, "n": 35}, "poa_ground_diffuse"),

    # ------------------------------------------------------------------ power angle
    ("textbook",
     "A generator with a terminal line voltage of 235 kV supplies an infinite bus at 230 kV "
     "through a lossless transfer reactance of 90 Ω per phase. If it transfers 350 MW, what "
     "is the power angle?",
     "energy_power_angle", {"V1": 230e3, "V2": 235e3, "X": 90.0, "P": 350e6}, "delta_deg"),
    ("phone",
     "power angle gen 138kv bus 132kv X 60ohm 150MW, pmax?",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 60.0, "P": 150e6}, "Pmax"),
    ("given_find",
     "Given: infinite-bus voltage V1 = 400 kV; generator voltage V2 = 410 kV; transfer "
     "reactance X = 120 Ω per phase; P = 800 MW.\n"
     "Find: reactive power arriving at the infinite bus.",
     "energy_power_angle", {"V1": 400e3, "V2": 410e3, "X": 120.0, "P": 800e6}, "Q_received"),
    ("email",
     "Hi Lukas,\n\nFor the Felsberg hydro export limit note (due Friday): plant side 220 kV, "
     "grid side 225 kV treated as an infinite bus, 110 Ω transfer reactance per phase, planned "
     "export 280 MW. What steady-state stability margin in percent does that leave?\n\n"
     "Regards,\nAnja",
     "energy_power_angle", {"V1": 225e3, "V2": 220e3, "X": 110.0, "P": 280e6}, "margin_pct"),

    # ------------------------------------------------------------------ density-corrected curve
    ("textbook",
     "A turbine's power curve at 1.225 kg/m^3 is: 3 m/s 0 kW, 5 m/s 180 kW, 7 m/s 520 kW, "
     "9 m/s 1050 kW, 11 m/s 1650 kW, 13 m/s 2000 kW and 25 m/s 2000 kW. Estimate the output "
     "power at a hub-height wind speed of 8 m/s when the air density is 1.15 kg/m^3.",
     "energy_power_curve_density_corrected",
     {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 180, 520, 1050, 1650, 2000, 2000],
      "v": 8.0, "rho": 1.15}, "P"),
    ("phone",
     "density corrected output in kw? curve 4:0 6:300 8:900 10:1700 12:2300 25:2300, "
     "v 9.5 rho 1.08",
     "energy_power_curve_density_corrected",
     {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 300, 900, 1700, 2300, 2300],
      "v": 9.5, "rho": 1.08}, "P_kW"),
    ("given_find",
     "Given: power curve (m/s : kW) 3:0, 5:100, 7:400, 9:850, 11:1300, 12:1500, 25:1500 at "
     "standard density; hub wind speed 10 m/s; air density 1.30 kg/m³.\n"
     "Find: density-corrected turbine output.",
     "energy_power_curve_density_corrected",
     {"speeds": [3, 5, 7, 9, 11, 12, 25], "powers": [0, 100, 400, 850, 1300, 1500, 1500],
      "v": 10.0, "rho": 1.30}, "P"),
    ("email",
     "Hi Cormac,\n\nThe Altiplano site (WTG-05) runs at roughly 0.95 kg/m³. The warranted "
     "curve is 3 m/s 0 kW, 6 m/s 420 kW, 9 m/s 1400 kW, 12 m/s 2800 kW, 14 m/s 3300 kW, "
     "25 m/s 3300 kW. How many kW should it make at 6.5 m/s after density correction?\n\n"
     "Thanks,\nValentina",
     "energy_power_curve_density_corrected",
     {"speeds": [3, 6, 9, 12, 14, 25], "powers": [0, 420, 1400, 2800, 3300, 3300],
      "v": 6.5, "rho": 0.95}, "P_kW"),

    # ------------------------------------------------------------------ power curve output
    ("textbook",
     "A wind turbine's power curve is given by the points (3 m/s, 0 kW), (5 m/s, 150 kW), "
     "(8 m/s, 800 kW), (12 m/s, 2000 kW) and (25 m/s, 2000 kW). Using linear interpolation, "
     "what power does it produce at 10 m/s?",
     "energy_power_curve_output",
     {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": 10.0}, "P"),
    ("phone",
     "turbine output kw at 6.3 m/s? curve 3:0 4:40 6:250 8:700 11:1500 25:1500",
     "energy_power_curve_output",
     {"speeds": [3, 4, 6, 8, 11, 25], "powers": [0, 40, 250, 700, 1500, 1500], "v": 6.3},
     "P_kW"),
    ("given_find",
     "Given: power curve speeds 2.5, 4, 6, 9, 12, 20 m/s with outputs 0, 25, 120, 420, 750, "
     "750 kW; hub-height wind 7.4 m/s.\nFind: turbine output in kW.",
     "energy_power_curve_output",
     {"speeds": [2.5, 4, 6, 9, 12, 20], "powers": [0, 25, 120, 420, 750, 750], "v": 7.4},
     "P_kW"),
    ("email",
     "Hi Isla,\n\nSCADA at Brae Hill (turbine T3) shows a 10-minute mean of 11.2 m/s. The "
     "contractual curve is 3:0, 5:200, 7:650, 9:1300, 11:2100, 13:2500, 25:2500 (m/s : kW). "
     "What output should it be giving per the curve?\n\nBest,\nCallum",
     "energy_power_curve_output",
     {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 200, 650, 1300, 2100, 2500, 2500],
      "v": 11.2}, "P"),

    # ------------------------------------------------------------------ PV array output
    ("textbook",
     "A 12 kW PV array with a NOCT of 45 °C and a power temperature coefficient of -0.40%/°C "
     "receives 900 W/m^2 at an ambient temperature of 30 °C. Estimate its DC power output.",
     "energy_pv_array_output",
     {"poa": 900.0, "T_air": K(30), "noct": K(45), "pdc0": 12000.0, "gamma": -0.004}, "pdc"),
    ("phone",
     "array 6.5kw noct 47c gamma -.38%/k poa 750 amb 18c, derate factor?",
     "energy_pv_array_output",
     {"poa": 750.0, "T_air": K(18), "noct": K(47), "pdc0": 6500.0, "gamma": -0.0038},
     "derate"),
    ("given_find",
     "Given: P_dc0 = 250 kW; NOCT = 44 °C; γ = −0.0035 /K; G = 1000 W/m²; T_a = 35 °C.\n"
     "Find: cell temperature in °C.",
     "energy_pv_array_output",
     {"poa": 1000.0, "T_air": K(35), "noct": K(44), "pdc0": 250e3, "gamma": -0.0035},
     "T_cell_C"),
    ("email",
     "Hi Benedikt,\n\nFor the Lindenhof barn roof (100 kWp, offer 2024-118) please estimate DC "
     "output at 820 W/m² and 27 °C ambient. Modules: NOCT 46 °C, power coefficient "
     "-0.37 %/°C.\n\nViele Grüße,\nClaudia",
     "energy_pv_array_output",
     {"poa": 820.0, "T_air": K(27), "noct": K(46), "pdc0": 100e3, "gamma": -0.0037}, "pdc"),

    # ------------------------------------------------------------------ PV module at conditions
    ("textbook",
     "A PV module is described by the De Soto parameters IL_ref = 9.4 A, I0_ref = 8e-11 A, "
     "a_ref = 1.6 V, Rsh_ref = 450 Ω, Rs = 0.32 Ω and α_sc = 0.0047 A/K. Find its maximum power "
     "at an effective irradiance of 800 W/m^2 and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions",
     {"G": 800.0, "T_cell": K(45), "alpha_sc": 0.0047, "a_ref": 1.6, "IL_ref": 9.4,
      "I0_ref": 8e-11, "Rsh_ref": 450.0, "Rs": 0.32}, "Pmp"),
    ("phone",
     "module voc at stc (1000w/m2 25c)? il_ref 10.1A i0_ref 6e-11A a_ref 1.7v rsh_ref 380 "
     "rs .27 alpha_sc .005 A/K",
     "energy_pv_module_at_conditions",
     {"G": 1000.0, "T_cell": K(25), "alpha_sc": 0.005, "a_ref": 1.7, "IL_ref": 10.1,
      "I0_ref": 6e-11, "Rsh_ref": 380.0, "Rs": 0.27}, "Voc"),
    ("given_find",
     "Given: G = 600 W/m²; T_cell = 35 °C; α_sc = 0.004 A/K; a_ref = 1.55 V; IL_ref = 8.8 A; "
     "I0_ref = 1e-10 A; Rsh_ref = 300 Ω; Rs = 0.4 Ω.\nFind: fill factor.",
     "energy_pv_module_at_conditions",
     {"G": 600.0, "T_cell": K(35), "alpha_sc": 0.004, "a_ref": 1.55, "IL_ref": 8.8,
      "I0_ref": 1e-10, "Rsh_ref": 300.0, "Rs": 0.4}, "FF"),
    ("email",
     "Hi Ana,\n\nFor the string-length calc at Cerro Blanco (inverter window 600-1000 V) I need "
     "the module's MPP voltage on a hot day: 950 W/m², cell at 62 °C. Reference parameters: "
     "IL_ref 9.9 A, I0_ref 9e-11 A, a_ref 1.62 V, Rsh_ref 500 ohm, Rs 0.3 ohm, "
     "alpha_sc 0.0046 A/K.\n\nThanks,\nDiego",
     "energy_pv_module_at_conditions",
     {"G": 950.0, "T_cell": K(62), "alpha_sc": 0.0046, "a_ref": 1.62, "IL_ref": 9.9,
      "I0_ref": 9e-11, "Rsh_ref": 500.0, "Rs": 0.3}, "Vmp"),

    # ------------------------------------------------------------------ PVWatts DC
    ("textbook",
     "Using the PVWatts DC model, calculate the DC power of a 5 kW array when the effective "
     "irradiance on the cells is 850 W/m^2, the cell temperature is 48 °C and the power "
     "temperature coefficient is -0.0045 per K.",
     "energy_pvwatts_dc",
     {"G_eff": 850.0, "T_cell": K(48), "pdc0": 5000.0, "gamma": -0.0045}, "pdc"),
    ("phone",
     "pvwatts dc kw? 400kw array, geff 620, tcell 37c, gamma -0.35%",
     "energy_pvwatts_dc",
     {"G_eff": 620.0, "T_cell": K(37), "pdc0": 400e3, "gamma": -0.0035}, "pdc_kW"),
    ("given_find",
     "Given: G_eff = 1000 W/m²; T_cell = 60 °C; P_dc0 = 7.2 kW; γ = −0.4 %/K.\n"
     "Find: DC output power.",
     "energy_pvwatts_dc",
     {"G_eff": 1000.0, "T_cell": K(60), "pdc0": 7200.0, "gamma": -0.004}, "pdc"),
    ("email",
     "Hi Mina,\n\nQuick PVWatts check for the Brightwater school (system ID BW-22, 30 kW DC): "
     "at 410 W/m² effective irradiance and a cell temperature of 12 °C, with gamma "
     "-0.34 %/°C, what's the DC power in kW?\n\nThanks,\nJack",
     "energy_pvwatts_dc",
     {"G_eff": 410.0, "T_cell": K(12), "pdc0": 30e3, "gamma": -0.0034}, "pdc_kW"),

    # ------------------------------------------------------------------ PVWatts inverter
    ("textbook",
     "An inverter with a DC input rating of 5 kW and a nominal efficiency of 96% receives "
     "3.8 kW of DC power. Using the PVWatts inverter model, what is the AC output?",
     "energy_pvwatts_inverter", {"pdc": 3800.0, "pdc0": 5000.0, "eta_nom": 0.96}, "pac"),
    ("phone",
     "pvwatts inverter eff at 0.5kw in on a 5kw unit?",
     "energy_pvwatts_inverter", {"pdc": 500.0, "pdc0": 5000.0}, "efficiency"),
    ("given_find",
     "Given: DC input 52 kW; inverter DC rating 50 kW; nominal efficiency 97.5%.\n"
     "Find: AC output power (PVWatts).",
     "energy_pvwatts_inverter", {"pdc": 52000.0, "pdc0": 50000.0, "eta_nom": 0.975}, "pac"),
    ("email",
     "Hi Priscilla,\n\nOn the Foxglove carport (inverter INV-3, rated 60 kW DC in), the "
     "morning data shows 18 kW DC going in. Nominal efficiency 98%, reference efficiency "
     "0.9637. What conversion efficiency does PVWatts expect at that point?\n\nRegards,\nAlan",
     "energy_pvwatts_inverter",
     {"pdc": 18000.0, "pdc0": 60000.0, "eta_nom": 0.98, "eta_ref": 0.9637}, "efficiency"),

    # ------------------------------------------------------------------ PVWatts losses
    ("textbook",
     "Using the PVWatts loss model with soiling 2%, shading 3%, snow 0%, mismatch 2%, wiring "
     "2%, connections 0.5%, light-induced degradation 1.5%, nameplate rating 1%, age 0% and "
     "availability 3%, compute the total system loss in percent.",
     "energy_pvwatts_losses",
     {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02,
      "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0,
      "availability": 0.03}, "total_loss_pct"),
    ("phone",
     "pvwatts losses soiling 5% shading 1% rest default, total loss %?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.01}, "total_loss_pct"),
    ("given_find",
     "Given: soiling 3%; shading 0%; snow 2%; mismatch 2%; wiring 1.5%; connections 0.5%; "
     "LID 1.5%; nameplate 1%; age 4%; availability 1%.\nFind: the performance factor "
     "(product of (1 − loss)).",
     "energy_pvwatts_losses",
     {"soiling": 0.03, "shading": 0.0, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015,
      "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04,
      "availability": 0.01}, "performance_factor"),
    ("email",
     "Hi Rob,\n\nFor the Westfield re-powering estimate (meeting Thursday 10:30) use soiling "
     "1.5%, shading 6%, availability 2% and age 2.5%, everything else at the PVWatts defaults. "
     "What's the total loss expressed as a fraction?\n\nCheers,\nEmma",
     "energy_pvwatts_losses",
     {"soiling": 0.015, "shading": 0.06, "availability": 0.02, "age": 0.025}, "total_loss"),

    # ------------------------------------------------------------------ short line
    ("textbook",
     "A 33 kV three-phase short transmission line has a resistance of 5 Ω and a reactance of "
     "12 Ω per phase. It delivers 8 MW at 0.8 power factor lagging at 33 kV at the receiving "
     "end. Find the sending-end line voltage.",
     "energy_short_line",
     {"Vr": 33e3, "P": 8e6, "pf": 0.8, "R": 5.0, "X": 12.0, "pf_type": "lagging"}, "Vs"),
    ("phone",
     "short line 11kv 2MW pf .9 lag r 1.2 x 2.0 ohm, regulation %?",
     "energy_short_line",
     {"Vr": 11e3, "P": 2e6, "pf": 0.9, "R": 1.2, "X": 2.0, "pf_type": "lagging"},
     "regulation_pct"),
    ("given_find",
     "Given: receiving-end voltage 66 kV; load 20 MW at 0.85 pf lagging; R = 6 Ω; X = 18 Ω "
     "per phase; shunt admittance neglected.\nFind: transmission efficiency.",
     "energy_short_line",
     {"Vr": 66e3, "P": 20e6, "pf": 0.85, "R": 6.0, "X": 18.0, "pf_type": "lagging"},
     "efficiency_pct"),
    ("email",
     "Hi Ewa,\n\nThe Millbrook 22 kV spur (drawing MB-22-07) feeds a plant taking 4.5 MW at "
     "0.95 leading thanks to their capacitor bank. Line is 2.4 Ω resistance and 3.1 Ω "
     "reactance per phase, receiving end at 22 kV. What are the three-phase line losses?\n\n"
     "Best,\nConnor",
     "energy_short_line",
     {"Vr": 22e3, "P": 4.5e6, "pf": 0.95, "R": 2.4, "X": 3.1, "pf_type": "leading"},
     "losses"),

    # ------------------------------------------------------------------ single-diode current
    ("textbook",
     "A PV module is modelled by the single-diode equation with IL = 9.2 A, I0 = 1e-10 A, "
     "Rs = 0.3 Ω, Rsh = 400 Ω and nNsVth = 1.6 V. Find the terminal current at 32 V.",
     "energy_single_diode_current",
     {"V": 32.0, "IL": 9.2, "I0": 1e-10, "Rs": 0.3, "Rsh": 400.0, "nNsVth": 1.6}, "I"),
    ("phone",
     "single diode power at 28v? il 8.5A i0 2e-10A rs .35 rsh 300 nnsvth 1.7v",
     "energy_single_diode_current",
     {"V": 28.0, "IL": 8.5, "I0": 2e-10, "Rs": 0.35, "Rsh": 300.0, "nNsVth": 1.7}, "P"),
    ("given_find",
     "Given: V = 35 V; IL = 10 A; I0 = 5e-11 A; Rs = 0.25 Ω; Rsh = 500 Ω; nNsVth = 1.65 V.\n"
     "Find: module current.",
     "energy_single_diode_current",
     {"V": 35.0, "IL": 10.0, "I0": 5e-11, "Rs": 0.25, "Rsh": 500.0, "nNsVth": 1.65}, "I"),
    ("email",
     "Hi Eitan,\n\nDuring the IV trace on string S-14 the optimiser parked one module at 30 V. "
     "Our fitted parameters are IL 9.6 A, I0 1.5e-10 A, Rs 0.28 ohm, Rsh 350 ohm and "
     "nNsVth 1.62 V. How much power is that module producing at that voltage?\n\n"
     "Thanks,\nRivka",
     "energy_single_diode_current",
     {"V": 30.0, "IL": 9.6, "I0": 1.5e-10, "Rs": 0.28, "Rsh": 350.0, "nNsVth": 1.62}, "P"),

    # ------------------------------------------------------------------ single-diode MPP
    ("textbook",
     "A module's single-diode parameters are IL = 9.0 A, I0 = 1.2e-10 A, Rs = 0.32 Ω, "
     "Rsh = 420 Ω and nNsVth = 1.58 V. Determine the maximum power.",
     "energy_single_diode_mpp",
     {"IL": 9.0, "I0": 1.2e-10, "Rs": 0.32, "Rsh": 420.0, "nNsVth": 1.58}, "Pmp"),
    ("phone",
     "single diode voc? il 10.3 i0 4e-11 rs .22 rsh 600 nnsvth 1.72",
     "energy_single_diode_mpp",
     {"IL": 10.3, "I0": 4e-11, "Rs": 0.22, "Rsh": 600.0, "nNsVth": 1.72}, "Voc"),
    ("given_find",
     "Given: IL = 8.7 A; I0 = 3e-10 A; Rs = 0.4 Ω; Rsh = 250 Ω; nNsVth = 1.55 V.\n"
     "Find: current at the maximum power point.",
     "energy_single_diode_mpp",
     {"IL": 8.7, "I0": 3e-10, "Rs": 0.4, "Rsh": 250.0, "nNsVth": 1.55}, "Imp"),
    ("email",
     "Hello Sara,\n\nFor the module qualification summary (batch Q-2291) please compute the "
     "fill factor from the extracted single-diode parameters: IL 11.2 A, I0 7e-11 A, "
     "Rs 0.2 ohm, Rsh 700 ohm, nNsVth 1.75 V.\n\nKind regards,\nTobias",
     "energy_single_diode_mpp",
     {"IL": 11.2, "I0": 7e-11, "Rs": 0.2, "Rsh": 700.0, "nNsVth": 1.75}, "FF"),

    # ------------------------------------------------------------------ single-diode voltage
    ("textbook",
     "For a PV module with IL = 9.2 A, I0 = 1e-10 A, Rs = 0.3 Ω, Rsh = 400 Ω and "
     "nNsVth = 1.6 V, find the terminal voltage when it delivers 8.5 A.",
     "energy_single_diode_voltage",
     {"I": 8.5, "IL": 9.2, "I0": 1e-10, "Rs": 0.3, "Rsh": 400.0, "nNsVth": 1.6}, "V"),
    ("phone",
     "single diode power when module current 7A? il 8.1 i0 1e-10 rs .3 rsh 350 nnsvth 1.6v",
     "energy_single_diode_voltage",
     {"I": 7.0, "IL": 8.1, "I0": 1e-10, "Rs": 0.3, "Rsh": 350.0, "nNsVth": 1.6}, "P"),
    ("given_find",
     "Given: I = 5 A; IL = 9.9 A; I0 = 8e-11 A; Rs = 0.26 Ω; Rsh = 480 Ω; nNsVth = 1.66 V.\n"
     "Find: terminal voltage.",
     "energy_single_diode_voltage",
     {"I": 5.0, "IL": 9.9, "I0": 8e-11, "Rs": 0.26, "Rsh": 480.0, "nNsVth": 1.66}, "V"),
    ("email",
     "Hi Kai,\n\nThe charge controller on the cabin system (order #4471) holds the panel at "
     "6.2 A. Panel parameters from the fit: IL 6.8 A, I0 2.5e-10 A, Rs 0.45 ohm, Rsh 260 ohm, "
     "nNsVth 1.5 V. What power is it taking from the panel?\n\nCheers,\nLotte",
     "energy_single_diode_voltage",
     {"I": 6.2, "IL": 6.8, "I0": 2.5e-10, "Rs": 0.45, "Rsh": 260.0, "nNsVth": 1.5}, "P"),

    # ------------------------------------------------------------------ SLG fault
    ("textbook",
     "A single line-to-ground fault occurs on phase a at a bus where the sequence reactances "
     "are X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.25 pu. The prefault voltage is 1.0 pu and the "
     "fault is solid. Find the fault current magnitude.",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.25, "Vf": 1.0}, "Ia"),
    ("phone",
     "slg fault x1 .2 x2 .2 x0 .5 pu through xf .1, fault current pu?",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.5, "Xf": 0.1}, "Ia"),
    ("given_find",
     "Given: X1 = 0.1 pu; X2 = 0.12 pu; X0 = 0.3 pu; Vf = 1.05 pu; bolted single "
     "line-to-ground fault.\nFind: zero-sequence current |I0|.",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.12, "X0": 0.3, "Vf": 1.05}, "I0"),
    ("email",
     "Hi Bogdan,\n\nFor the earthing study at the Copper Hill 11 kV board (report CH-ES-02): "
     "X1 = 0.08, X2 = 0.08, X0 = 0.04 pu, phase-a-to-earth fault through 0.02 pu resistance. "
     "How high does the phase-b voltage rise during the fault, in pu?\n\nThanks,\nYara",
     "energy_slg_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.04, "Rf": 0.02}, "Vb"),

    # ------------------------------------------------------------------ solar declination
    ("textbook",
     "Using Cooper's equation, calculate the solar declination on day 105 of the year.",
     "energy_solar_declination", {"n": 105, "method": "cooper"}, "declination_deg"),
    ("phone",
     "declination day 355 in rad?",
     "energy_solar_declination", {"n": 355}, "declination_rad"),
    ("given_find",
     "Given: n = 250; Spencer's Fourier series.\nFind: solar declination in degrees.",
     "energy_solar_declination", {"n": 250, "method": "spencer"}, "declination_deg"),
    ("email",
     "Hi Maud,\n\nThe tracker firmware (build 7.3.1) wants the declination in radians. For "
     "day 32, using Spencer, what value should it hold?\n\nCheers,\nJan",
     "energy_solar_declination", {"n": 32, "method": "spencer"}, "declination_rad"),

    # ------------------------------------------------------------------ solar position
    ("textbook",
     "Find the solar elevation angle in Berlin (latitude 52.5° N, longitude 13.4° E) at 14:00 "
     "local standard time (UTC+1) on day 172 of the year.",
     "energy_solar_position",
     {"latitude": 52.5, "longitude": 13.4, "n": 172, "clock": 14.0, "utc_offset": 1.0},
     "elevation_deg"),
    ("phone",
     "sun azimuth? lat 33.4 lon -112 day 200 3:30pm std time utc-7",
     "energy_solar_position",
     {"latitude": 33.4, "longitude": -112.0, "n": 200, "clock": 15.5, "utc_offset": -7.0},
     "azimuth_deg"),
    ("given_find",
     "Given: latitude 33.87° S; longitude 151.21° E; n = 15; local standard time 11:00; "
     "time zone UTC+10.\nFind: solar zenith angle.",
     "energy_solar_position",
     {"latitude": -33.87, "longitude": 151.21, "n": 15, "clock": 11.0, "utc_offset": 10.0},
     "zenith_deg"),
    ("email",
     "Hi Inés,\n\nFor the shading photo survey at the Toledo plant (visit booked for day 100), "
     "the photos will be taken at 09:45 standard time, UTC+1. Site is at 39.86° N, 4.02° W. "
     "How high will the sun be above the horizon then?\n\nSaludos,\nPablo",
     "energy_solar_position",
     {"latitude": 39.86, "longitude": -4.02, "n": 100, "clock": 9.75, "utc_offset": 1.0},
     "elevation_deg"),

    # ------------------------------------------------------------------ hour angle
    ("textbook",
     "Determine the hour angle at 10:30 local standard time on day 60 at a location of "
     "longitude 2.35° E in the UTC+1 time zone.",
     "energy_solar_time_hour_angle",
     {"n": 60, "clock": 10.5, "longitude": 2.35, "utc_offset": 1.0}, "hour_angle_deg"),
    ("phone",
     "apparent solar time? clock 13:15 day 290 lon -87.6 utc-6",
     "energy_solar_time_hour_angle",
     {"n": 290, "clock": 13.25, "longitude": -87.6, "utc_offset": -6.0}, "solar_time_h"),
    ("given_find",
     "Given: n = 32; local standard time 15:00; longitude 77.2° E; time zone UTC+5.5.\n"
     "Find: hour angle ω in degrees.",
     "energy_solar_time_hour_angle",
     {"n": 32, "clock": 15.0, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("email",
     "Hi Sven,\n\nThe data logger at the Bergen test roof (lon 5.32° E, UTC+1, no DST in the "
     "logger) stamped a record at 12:00 on day 220. What apparent solar time does that "
     "correspond to, in decimal hours?\n\nMvh,\nIngrid",
     "energy_solar_time_hour_angle",
     {"n": 220, "clock": 12.0, "longitude": 5.32, "utc_offset": 1.0}, "solar_time_h"),

    # ------------------------------------------------------------------ stack power
    ("textbook",
     "A fuel-cell stack consists of 110 cells in series operating at 0.7 V each and carries "
     "300 A. Calculate the electrical power of the stack.",
     "energy_stack_electrical_power", {"I": 300.0, "N": 110, "V_cell": 0.7}, "P"),
    ("phone",
     "stack voltage? 96 cells 0.68v each 220A",
     "energy_stack_electrical_power", {"I": 220.0, "N": 96, "V_cell": 0.68}, "V_stack"),
    ("given_find",
     "Given: N = 250 cells; cell voltage 1.9 V; current 1200 A (electrolyser stack).\n"
     "Find: electrical power in kW.",
     "energy_stack_electrical_power", {"I": 1200.0, "N": 250, "V_cell": 1.9}, "P_kW"),
    ("email",
     "Hi Hugo,\n\nFor the forklift fuel-cell retrofit (fleet code FL-09) the stack runs 60 "
     "cells at an average 0.74 V and 150 A at the rated point. What electrical power does that "
     "give?\n\nThanks,\nAstrid",
     "energy_stack_electrical_power", {"I": 150.0, "N": 60, "V_cell": 0.74}, "P"),

    # ------------------------------------------------------------------ sun angles
    ("textbook",
     "At a latitude of 35° N, with a solar declination of -10° and an hour angle of -45°, "
     "calculate the solar elevation angle.",
     "energy_sun_angles", {"latitude": 35.0, "declination": -10.0, "hour_angle": -45.0},
     "elevation_deg"),
    ("phone",
     "zenith angle lat 50 decl 23.45 hour angle 0?",
     "energy_sun_angles", {"latitude": 50.0, "declination": 23.45, "hour_angle": 0.0},
     "zenith_deg"),
    ("given_find",
     "Given: latitude φ = 25° N; declination δ = 15°; hour angle ω = +60°.\n"
     "Find: solar azimuth (clockwise from north).",
     "energy_sun_angles", {"latitude": 25.0, "declination": 15.0, "hour_angle": 60.0},
     "azimuth_deg"),
    ("email",
     "Hi Olga,\n\nFor the facade shading diagram at the Bern office (47° N) take a declination "
     "of 5° and an hour angle of -30°. What's the sun's elevation then?\n\nBeste Grüsse,\nReto",
     "energy_sun_angles", {"latitude": 47.0, "declination": 5.0, "hour_angle": -30.0},
     "elevation_deg"),

    # ------------------------------------------------------------------ sunrise/sunset
    ("textbook",
     "Find the length of the day at latitude 45° N, longitude 7.7° E, on day 355 of the year, "
     "in the UTC+1 time zone.",
     "energy_sunrise_sunset",
     {"latitude": 45.0, "longitude": 7.7, "n": 355, "utc_offset": 1.0}, "day_length_h"),
    ("phone",
     "sunrise time? lat 40.7 lon -74 day 80 utc-5",
     "energy_sunrise_sunset",
     {"latitude": 40.7, "longitude": -74.0, "n": 80, "utc_offset": -5.0}, "sunrise_h"),
    ("given_find",
     "Given: latitude 23.5° S; longitude 46.6° W; n = 1; time zone UTC−3.\n"
     "Find: sunset (local clock time, decimal hours).",
     "energy_sunrise_sunset",
     {"latitude": -23.5, "longitude": -46.6, "n": 1, "utc_offset": -3.0}, "sunset_h"),
    ("email",
     "Hei Mikko,\n\nFor the Helsinki pilot (60.2° N, 24.9° E, UTC+2 standard time) I'm "
     "scheduling the noon IV sweeps on day 100. When is solar noon on the local clock?\n\n"
     "Kiitos,\nAnna",
     "energy_sunrise_sunset",
     {"latitude": 60.2, "longitude": 24.9, "n": 100, "utc_offset": 2.0}, "solar_noon_h"),

    # ------------------------------------------------------------------ symmetrical fault
    ("textbook",
     "Generator G1 (reactance 0.15 pu) is connected to bus 1 and generator G2 (0.2 pu) to "
     "bus 2; a line of 0.25 pu joins buses 1 and 2. A bolted three-phase fault occurs at "
     "bus 2 with a prefault voltage of 1.0 pu. Find the fault current in per unit.",
     "energy_symmetrical_fault",
     {"network": "0-1 0.15, 0-2 0.2, 1-2 0.25", "fault_bus": 2, "Vf": 1.0}, "If"),
    ("phone",
     "3ph fault at bus 1, network 0-1 .1, 0-2 .15, 1-2 .2, 100mva base 33kv, fault current amps?",
     "energy_symmetrical_fault",
     {"network": "0-1 0.1, 0-2 0.15, 1-2 0.2", "fault_bus": 1, "S_base": 100e6,
      "V_base": 33e3}, "If_A"),
    ("given_find",
     "Given: branches 0–1: j0.2, 0–3: j0.25, 1–2: j0.1, 2–3: j0.15, 1–3: j0.3 (pu, node 0 "
     "reference); fault at bus 2.\nFind: Thevenin reactance at the faulted bus.",
     "energy_symmetrical_fault",
     {"network": "0-1 0.2, 0-3 0.25, 1-2 0.1, 2-3 0.15, 1-3 0.3", "fault_bus": 2}, "X_th"),
    ("email",
     "Hi Naveen,\n\nThe Ridgeback 2-bus equivalent from last week's study: source behind 0.12 pu "
     "at bus 1, line 1-2 of 0.18 pu, grid infeed behind 0.3 pu at bus 2. For a bolted "
     "three-phase fault at bus 2, what does the bus 1 voltage sag to (pu)?\n\nThanks,\nCeline",
     "energy_symmetrical_fault",
     {"network": "0-1 0.12, 1-2 0.18, 0-2 0.3", "fault_bus": 2}, "V", 0),

    # ------------------------------------------------------------------ synchronous generator
    ("textbook",
     "An 11 kV, star-connected, cylindrical-rotor synchronous generator has a synchronous "
     "reactance of 10 Ω per phase and negligible armature resistance. It supplies 500 A at "
     "0.85 power factor lagging at rated terminal voltage. Find the internal EMF (line "
     "value).",
     "energy_synchronous_generator",
     {"VL": 11e3, "IL": 500.0, "pf": 0.85, "Xs": 10.0, "pf_type": "lagging"}, "E_line"),
    ("phone",
     "sync gen 6.6kv 300A pf .9 lag xs 8 ohm, power angle?",
     "energy_synchronous_generator",
     {"VL": 6.6e3, "IL": 300.0, "pf": 0.9, "Xs": 8.0, "pf_type": "lagging"}, "delta_deg"),
    ("given_find",
     "Given: VL = 13.8 kV (star); IL = 1000 A; pf = 0.8 lagging; Xs = 5 Ω; Ra = 0.2 Ω per "
     "phase.\nFind: voltage regulation in percent.",
     "energy_synchronous_generator",
     {"VL": 13.8e3, "IL": 1000.0, "pf": 0.8, "Xs": 5.0, "Ra": 0.2, "pf_type": "lagging"},
     "regulation_pct"),
    ("email",
     "Hello Femi,\n\nAt the Oban hydro station (unit G2) we're running underexcited at night: "
     "3.3 kV line, 400 A, 0.9 power factor leading, synchronous reactance 4 Ω per phase. What "
     "is the internal EMF per phase?\n\nRegards,\nMorag",
     "energy_synchronous_generator",
     {"VL": 3.3e3, "IL": 400.0, "pf": 0.9, "Xs": 4.0, "pf_type": "leading"}, "E_phase"),

    # ------------------------------------------------------------------ synchronous speed
    ("textbook",
     "What is the synchronous speed of a 6-pole induction motor supplied at 50 Hz?",
     "energy_synchronous_speed", {"f": 50.0, "poles": 6}, "n_sync_rpm"),
    ("phone",
     "4 pole 60hz motor running 1746 rpm, slip?",
     "energy_synchronous_speed", {"f": 60.0, "poles": 4, "n_r": 1746 * RPM}, "slip"),
    ("given_find",
     "Given: f = 50 Hz; 8 poles; slip 4%.\nFind: rotor current frequency.",
     "energy_synchronous_speed", {"f": 50.0, "poles": 8, "s": 0.04}, "slip_frequency"),
    ("email",
     "Hi Dean,\n\nThe 2-pole, 60 Hz fan motor on AHU-3 is specified at 2.5% slip at full "
     "load. What shaft speed should the balancing crew expect, in rpm?\n\nThanks,\nLaura",
     "energy_synchronous_speed", {"f": 60.0, "poles": 2, "s": 0.025}, "n_rotor_rpm"),

    # ------------------------------------------------------------------ three-phase power
    ("textbook",
     "A balanced star-connected load draws 50 A from a 400 V three-phase supply at a power "
     "factor of 0.8 lagging. Calculate the total real power.",
     "energy_three_phase_power",
     {"VL": 400.0, "IL": 50.0, "pf": 0.8, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone",
     "3ph 480v 120A pf .85 lag delta load, kvar? need Q",
     "energy_three_phase_power",
     {"VL": 480.0, "IL": 120.0, "pf": 0.85, "connection": "delta", "pf_type": "lagging"}, "Q"),
    ("given_find",
     "Given: V_L = 415 V; I_L = 75 A; pf = 0.9; delta-connected balanced load.\n"
     "Find: phase current in each branch of the delta.",
     "energy_three_phase_power",
     {"VL": 415.0, "IL": 75.0, "pf": 0.9, "connection": "delta"}, "I_phase"),
    ("email",
     "Hi Rachel,\n\nThe chiller at the Oakridge campus (panel MDB-2) draws 210 A per line at "
     "690 V, star-connected, 0.88 power factor lagging. What apparent "
     "power is that, so we can check the transformer headroom?\n\nBest,\nSimon",
     "energy_three_phase_power",
     {"VL": 690.0, "IL": 210.0, "pf": 0.88, "connection": "star", "pf_type": "lagging"}, "S"),

    # ------------------------------------------------------------------ transformer loading
    ("textbook",
     "A 1000 kVA, 20/0.4 kV distribution transformer has a short-circuit voltage of 6% with a "
     "resistive part of 1.05%, a no-load loss of 1.1 kW and a no-load current of 0.25%. With "
     "rated voltage applied on the HV side it supplies 700 kW and 300 kvar on the LV side. "
     "Find the LV voltage under this load.",
     "energy_transformer_loading",
     {"sn": 1000e3, "V_hv": 20e3, "V_lv": 400.0, "vk": 0.06, "vkr": 0.0105, "P0": 1100.0,
      "i0": 0.0025, "P": 700e3, "Q": 300e3}, "V_lv_actual"),
    ("phone",
     "630kva 11/0.42kv tx uk 4% ukr 1.2% p0 1.2kw i0 0.3%, load 520kw 250kvar, loading %?",
     "energy_transformer_loading",
     {"sn": 630e3, "V_hv": 11e3, "V_lv": 420.0, "vk": 0.04, "vkr": 0.012, "P0": 1200.0,
      "i0": 0.003, "P": 520e3, "Q": 250e3}, "loading_pct"),
    ("given_find",
     "Given: S_n = 2.5 MVA; 33/0.69 kV; vk = 7%; vkr = 0.8%; P0 = 2.8 kW; i0 = 0.2%; load "
     "P = 2.0 MW, Q = 0.9 Mvar on the LV side.\nFind: total real power loss.",
     "energy_transformer_loading",
     {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 690.0, "vk": 0.07, "vkr": 0.008, "P0": 2800.0,
      "i0": 0.002, "P": 2.0e6, "Q": 0.9e6}, "P_loss"),
    ("email",
     "Hi Nikolai,\n\nKiosk K-17 on the Birchwood estate has a 400 kVA, 10/0.4 kV unit: "
     "uk 4%, ukr 1.3%, P0 610 W, i0 0.5%. The evening peak is 320 kW with 110 kvar. What "
     "efficiency is it running at?\n\nThanks,\nIrina",
     "energy_transformer_loading",
     {"sn": 400e3, "V_hv": 10e3, "V_lv": 400.0, "vk": 0.04, "vkr": 0.013, "P0": 610.0,
      "i0": 0.005, "P": 320e3, "Q": 110e3}, "efficiency_pct"),

    # ------------------------------------------------------------------ transformer max efficiency
    ("textbook",
     "A 100 kVA transformer has a core loss of 500 W and a full-load copper loss of 2000 W. At "
     "what fraction of full load does maximum efficiency occur?",
     "energy_transformer_max_efficiency",
     {"S": 100e3, "P_core": 500.0, "P_cu_fl": 2000.0, "pf": 1.0}, "load_fraction"),
    ("phone",
     "tx 500kva core 1.2kw cu full load 5.5kw pf .85, max efficiency %?",
     "energy_transformer_max_efficiency",
     {"S": 500e3, "P_core": 1200.0, "P_cu_fl": 5500.0, "pf": 0.85}, "efficiency_max_pct"),
    ("given_find",
     "Given: rating 250 kVA; core loss 800 W; full-load copper loss 3.2 kW; pf 0.9.\n"
     "Find: the load (kVA) at which efficiency is maximum.",
     "energy_transformer_max_efficiency",
     {"S": 250e3, "P_core": 800.0, "P_cu_fl": 3200.0, "pf": 0.9}, "S_at_max"),
    ("email",
     "Hi Wendy,\n\nComparing tender offers for the Ashgrove substation (tender AG-2025-03). "
     "Offer B is a 1600 kVA unit with 1.7 kW no-load loss and 14 kW load loss at rated "
     "current. At full load and 0.9 pf, what efficiency would it run at?\n\nBest,\nGraham",
     "energy_transformer_max_efficiency",
     {"S": 1600e3, "P_core": 1700.0, "P_cu_fl": 14000.0, "pf": 0.9},
     "efficiency_full_load_pct"),

    # ------------------------------------------------------------------ transformer performance
    ("textbook",
     "A 50 kVA, 2400/240 V single-phase transformer has Req = 1.2 Ω and Xeq = 2.8 Ω referred "
     "to the primary, with Rc = 60 kΩ and Xm = 12 kΩ. Find the voltage regulation at full load "
     "and 0.8 power factor lagging.",
     "energy_transformer_performance",
     {"S": 50e3, "V1": 2400.0, "V2": 240.0, "Req": 1.2, "Xeq": 2.8, "Rc": 60e3, "Xm": 12e3,
      "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone",
     "xfmr 25kva 4160/240v req 5 xeq 12 ohm (hv side), rc 90k xm 20k, 75% load pf .9 lag, "
     "efficiency?",
     "energy_transformer_performance",
     {"S": 25e3, "V1": 4160.0, "V2": 240.0, "Req": 5.0, "Xeq": 12.0, "Rc": 90e3, "Xm": 20e3,
      "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find",
     "Given: S = 20 kVA; 8000/240 V; Req = 32 Ω, Xeq = 45 Ω (primary side); Rc = 250 kΩ; "
     "Xm = 30 kΩ; full load at 0.8 pf leading.\n"
     "Find: primary voltage needed for rated secondary voltage.",
     "energy_transformer_performance",
     {"S": 20e3, "V1": 8000.0, "V2": 240.0, "Req": 32.0, "Xeq": 45.0, "Rc": 250e3, "Xm": 30e3,
      "load": 1.0, "pf": 0.8, "pf_type": "leading"}, "V1_required"),
    ("email",
     "Hi Aoife,\n\nFor the Clonmel pump-house transformer (100 kVA, 11000/415 V) the test "
     "report gives Req = 14 ohm, Xeq = 40 ohm referred to HV, Rc = 700 kohm and Xm = 150 kohm. "
     "At 60% load and unity power factor, what's the copper loss?\n\nThanks,\nPadraig",
     "energy_transformer_performance",
     {"S": 100e3, "V1": 11000.0, "V2": 415.0, "Req": 14.0, "Xeq": 40.0, "Rc": 700e3,
      "Xm": 150e3, "load": 0.6, "pf": 1.0}, "P_cu"),

    # ------------------------------------------------------------------ transformer tests
    ("textbook",
     "Open-circuit and short-circuit tests on a transformer gave: OC test 240 V, 2.0 A, 60 W; "
     "SC test 80 V, 20.8 A, 500 W. Find the equivalent leakage reactance on the short-circuit "
     "side.",
     "energy_transformer_tests",
     {"Voc": 240.0, "Ioc": 2.0, "Poc": 60.0, "Vsc": 80.0, "Isc": 20.8, "Psc": 500.0}, "Xeq"),
    ("phone",
     "oc test 400v 1.5a 90w, sc test 25v 30a 420w, core loss resistance Rc?",
     "energy_transformer_tests",
     {"Voc": 400.0, "Ioc": 1.5, "Poc": 90.0, "Vsc": 25.0, "Isc": 30.0, "Psc": 420.0}, "Rc"),
    ("given_find",
     "Given: open-circuit test 230 V, 0.45 A, 30 W; short-circuit test 12 V, 8.7 A, 65 W.\n"
     "Find: magnetizing reactance Xm.",
     "energy_transformer_tests",
     {"Voc": 230.0, "Ioc": 0.45, "Poc": 30.0, "Vsc": 12.0, "Isc": 8.7, "Psc": 65.0}, "Xm"),
    ("email",
     "Hi Maarten,\n\nTest certificate TC-5519 for the spare unit arrived: open-circuit "
     "415 V, 3.2 A, 350 W; short-circuit 520 V, 13 A, 1800 W. Could you work out the "
     "equivalent series impedance magnitude for the asset register?\n\nGroeten,\nSanne",
     "energy_transformer_tests",
     {"Voc": 415.0, "Ioc": 3.2, "Poc": 350.0, "Vsc": 520.0, "Isc": 13.0, "Psc": 1800.0},
     "Zeq"),

    # ------------------------------------------------------------------ two-bus load flow
    ("textbook",
     "A 33 kV source feeds a constant-power load of 10 MW and 4 Mvar through a line with "
     "R = 3 Ω and X = 8 Ω per phase. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow",
     {"Vs": 33e3, "R": 3.0, "X": 8.0, "P": 10e6, "Q": 4e6}, "Vr"),
    ("phone",
     "11kv feeder r 1.5 x 2.5 ohm load 3MW 1.2Mvar, voltage drop %?",
     "energy_two_bus_load_flow",
     {"Vs": 11e3, "R": 1.5, "X": 2.5, "P": 3e6, "Q": 1.2e6}, "voltage_drop_pct"),
    ("given_find",
     "Given: Vs = 66 kV; R = 4 Ω; X = 15 Ω per phase; load P = 25 MW, Q = 10 Mvar.\n"
     "Find: real power loss in the line.",
     "energy_two_bus_load_flow",
     {"Vs": 66e3, "R": 4.0, "X": 15.0, "P": 25e6, "Q": 10e6}, "P_loss"),
    ("email",
     "Hi Ahmet,\n\nThe new solar park connection at Kestane (cable route KS-2) exports nothing "
     "at night, but the village load is 6 MW with -1.5 Mvar because of the cable charging. "
     "Source is 22 kV, line R = 2.2 Ω, X = 4.0 Ω. What voltage do we get at the village "
     "end?\n\nSelamlar,\nDeniz",
     "energy_two_bus_load_flow",
     {"Vs": 22e3, "R": 2.2, "X": 4.0, "P": 6e6, "Q": -1.5e6}, "Vr"),

    # ------------------------------------------------------------------ Weibull AEP
    ("textbook",
     "A turbine with the power curve 3 m/s 0 kW, 5 m/s 150 kW, 8 m/s 800 kW, 12 m/s 2000 kW and "
     "25 m/s 2000 kW is installed at a site whose wind follows a Weibull distribution with "
     "k = 2 and c = 7 m/s. Estimate the annual energy production.",
     "energy_weibull_aep",
     {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2.0, "c": 7.0},
     "AEP_MWh"),
    ("phone",
     "capacity factor? weibull k 2.2 c 8.5, curve 3:0 6:350 9:1200 12:2300 25:2300",
     "energy_weibull_aep",
     {"speeds": [3, 6, 9, 12, 25], "powers": [0, 350, 1200, 2300, 2300], "k": 2.2, "c": 8.5},
     "capacity_factor"),
    ("given_find",
     "Given: power curve (m/s : kW) 3:0, 4:60, 6:300, 8:700, 10:1200, 12:1500, 25:1500; "
     "Weibull k = 1.8, c = 6.5 m/s.\nFind: the mean turbine output in kW.",
     "energy_weibull_aep",
     {"speeds": [3, 4, 6, 8, 10, 12, 25], "powers": [0, 60, 300, 700, 1200, 1500, 1500],
      "k": 1.8, "c": 6.5}, "mean_power_kW"),
    ("email",
     "Hi Ingo,\n\nFor the winter-quarter forecast at Nordmoor (turbines N1-N4 identical) use "
     "2160 hours, Weibull k 2.4 and c 9.2 m/s. Curve: 3:0, 5:250, 7:800, 9:1700, 11:2800, "
     "13:3000, 25:3000 (m/s : kW). What energy per turbine over that period, in MWh?\n\n"
     "Beste Grüße,\nKatrin",
     "energy_weibull_aep",
     {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 250, 800, 1700, 2800, 3000, 3000],
      "k": 2.4, "c": 9.2, "hours": 2160.0}, "AEP_MWh"),

    # ------------------------------------------------------------------ Weibull wind
    ("textbook",
     "At a site the wind speed follows a Weibull distribution with shape factor k = 2 and "
     "scale factor c = 8 m/s. For an air density of 1.225 kg/m^3, calculate the mean wind "
     "power density.",
     "energy_weibull_wind", {"k": 2.0, "c": 8.0, "rho": 1.225}, "power_density"),
    ("phone",
     "weibull k 1.9 c 6.8 rho 1.2, mean wind speed?",
     "energy_weibull_wind", {"k": 1.9, "c": 6.8, "rho": 1.2}, "v_mean"),
    ("given_find",
     "Given: k = 2.3; c = 9.5 m/s; ρ = 1.18 kg/m³.\nFind: the wind speed carrying the most "
     "energy.",
     "energy_weibull_wind", {"k": 2.3, "c": 9.5, "rho": 1.18}, "v_max_energy"),
    ("email",
     "Hi Sean,\n\nThe Glenbeg met mast fit came back as Weibull k = 2.6, c = 7.4 m/s; "
     "density there is about 1.21 kg/m³. What's the most probable wind speed? I'd like it "
     "for the cut-in discussion on Tuesday.\n\nThanks,\nMairead",
     "energy_weibull_wind", {"k": 2.6, "c": 7.4, "rho": 1.21}, "v_most_probable"),

    # ------------------------------------------------------------------ wind power
    ("textbook",
     "Calculate the power available in the wind passing through the swept area of a rotor of "
     "80 m diameter when the wind speed is 12 m/s and the air density is 1.225 kg/m^3.",
     "energy_wind_power", {"rho": 1.225, "D": 80.0, "v": 12.0}, "P_wind"),
    ("phone",
     "rotor 110m wind 9m/s rho 1.2 cp .42, output?",
     "energy_wind_power", {"rho": 1.2, "D": 110.0, "v": 9.0, "cp": 0.42}, "P"),
    ("given_find",
     "Given: ρ = 1.16 kg/m³; rotor diameter 47 m; wind speed 10.5 m/s.\n"
     "Find: the maximum extractable power according to the Betz limit.",
     "energy_wind_power", {"rho": 1.16, "D": 47.0, "v": 10.5}, "P_betz"),
    ("email",
     "Hi Dave,\n\nThe farmer at Hillcrest wants a feel for a small 15 m rotor. Their anemometer "
     "averages 18 mph and we'll assume 1.23 kg/m³. What's the raw wind power through the rotor "
     "in watts?\n\nCheers,\nPaula",
     "energy_wind_power", {"rho": 1.23, "D": 15.0, "v": 18 * MPH}, "P_wind"),

    # ------------------------------------------------------------------ log shear
    ("textbook",
     "A wind speed of 6 m/s is measured at 10 m above terrain with a roughness length of "
     "0.03 m. Using the logarithmic wind profile, estimate the wind speed at 100 m.",
     "energy_wind_shear_log", {"v1": 6.0, "h1": 10.0, "h2": 100.0, "z0": 0.03}, "v2"),
    ("phone",
     "log law v at 120m? 5.5m/s at 20m z0 .1",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 20.0, "h2": 120.0, "z0": 0.1}, "v2"),
    ("given_find",
     "Given: v1 = 7.2 m/s at h1 = 40 m; target height 110 m; z0 = 0.5 m; forest canopy "
     "height d = 15 m (displacement 0.7 d).\nFind: wind speed at 110 m.",
     "energy_wind_shear_log",
     {"v1": 7.2, "h1": 40.0, "h2": 110.0, "z0": 0.5, "d": 15.0}, "v2"),
    ("email",
     "Hi Brandon,\n\nThe Prairie Rose lidar was down, so all we have is the 33 ft cup "
     "anemometer at 4.8 m/s. Grassland, roughness length about 0.05 m. What does the log "
     "profile give at the 262 ft hub height, in m/s?\n\nThanks,\nKelsey",
     "energy_wind_shear_log",
     {"v1": 4.8, "h1": 33 * FT, "h2": 262 * FT, "z0": 0.05}, "v2"),

    # ------------------------------------------------------------------ power-law shear
    ("textbook",
     "Wind speed measured at 10 m is 5 m/s. Using the power law with a shear exponent of "
     "0.14, find the wind speed at a hub height of 80 m.",
     "energy_wind_shear_power_law", {"v1": 5.0, "h1": 10.0, "h2": 80.0, "alpha": 0.14}, "v2"),
    ("phone",
     "power law shear 6.2m/s at 30m to 105m hub, default 1/7, v=?",
     "energy_wind_shear_power_law", {"v1": 6.2, "h1": 30.0, "h2": 105.0}, "v2"),
    ("given_find",
     "Given: v1 = 4.5 m/s at h1 = 18 m; h2 = 95 m; α = 0.2.\nFind: v2.",
     "energy_wind_shear_power_law", {"v1": 4.5, "h1": 18.0, "h2": 95.0, "alpha": 0.2}, "v2"),
    ("email",
     "Hello Travis,\n\nOur met tower at Cedar Flats (tower CF-1) reads 14 mph at 60 ft. The "
     "consultant recommends a shear exponent of 0.18 for this site. What speed should we "
     "expect at a 300 ft hub, in m/s?\n\nRegards,\nMolly",
     "energy_wind_shear_power_law",
     {"v1": 14 * MPH, "h1": 60 * FT, "h2": 300 * FT, "alpha": 0.18}, "v2"),
]


REFUSED = [
    # ------------------------------------------------------------------ textbook
    ("textbook",
     "A wind turbine has a rotor diameter of 90 m and operates in a wind of 11 m/s with a power "
     "coefficient of 0.45. Calculate the power it produces.",
     "missing: air density"),
    ("textbook",
     "An ideal actuator disc operates with an axial induction factor of 0.6 in a 10 m/s wind, "
     "air density 1.225 kg/m^3 and rotor diameter 70 m. Determine the power coefficient.",
     "impossible: induction factor a must be below 0.5"),
    ("textbook",
     "Using the Bird clear-sky model, compute the global horizontal irradiance for a solar "
     "zenith angle of 30° and a Linke turbidity of 3.",
     "method not offered: Bird clear-sky model"),
    ("textbook",
     "Determine the levelized cost of electricity of a 5 MW solar farm with a capital cost of "
     "$4.5 million, annual O&M of $60,000, a discount rate of 7% and an annual yield of "
     "9 GWh over 25 years.",
     "capability absent: levelized cost of electricity"),
    ("textbook",
     "A 1 m^3 vessel is filled with methane at 200 bar and 15 °C. Using a real-gas equation of "
     "state, determine the mass of methane stored.",
     "different gas: methane (only hydrogen is modelled)"),
    ("textbook",
     "A balanced three-phase load draws 60 A from a 400 V supply at a power factor of 1.3. "
     "Find the real power.",
     "impossible: power factor greater than 1"),
    ("textbook",
     "A 4-pole, 50 Hz, star-connected induction motor has R1 = 0.4 Ω, X1 = 1.0 Ω, X2' = 1.0 Ω "
     "and Xm = 30 Ω per phase, operating at a slip of 4% on a 400 V supply. Find the induced "
     "torque.",
     "missing: rotor resistance R2"),
    ("textbook",
     "A salient-pole synchronous generator has Xd = 1.0 pu and Xq = 0.6 pu and delivers "
     "rated current at 0.8 pf lagging at rated voltage. Using two-reaction theory, find the "
     "excitation voltage.",
     "model not offered: salient-pole (two-reaction) machine"),
    ("textbook",
     "Calculate the solar declination on day 400 of the year using Cooper's equation.",
     "impossible: day of year beyond 366"),
    ("textbook",
     "A hydroelectric plant has a net head of 120 m and a flow rate of 25 m^3/s with an overall "
     "efficiency of 88%. Find its electrical output.",
     "capability absent: hydropower from head and flow"),
    ("textbook",
     "Estimate the state of charge of a lithium-ion cell using an extended Kalman filter, given "
     "a terminal voltage of 3.72 V and a current of 5 A.",
     "method not offered: extended Kalman filter SOC estimation"),
    ("textbook",
     "A PV module has a NOCT of 45 °C and operates at an irradiance of 800 W/m^2. Determine "
     "the cell temperature.",
     "missing: ambient air temperature"),
    ("textbook",
     "Using the Erbs correlation, decompose a global horizontal irradiance of 300 W/m^2 into "
     "its diffuse and direct components when the solar zenith angle is 95° on day 80.",
     "impossible: sun below the horizon (zenith > 85°)"),
    ("textbook",
     "A 500 kVA transformer has a core loss of 1.5 kW and a full-load copper loss of 6 kW. "
     "Determine its all-day efficiency given 8 h at full load and 16 h at 25% load.",
     "output not given: all-day energy efficiency"),
    ("textbook",
     "A direct methanol fuel cell stack of 30 cells runs at 0.45 V per cell and 20 A. Find "
     "the methanol consumption rate.",
     "different fuel: methanol (only hydrogen cells are modelled)"),

    # ------------------------------------------------------------------ phone
    ("phone",
     "ineichen ghi zen 30 alt 800m day 150?",
     "missing: Linke turbidity"),
    ("phone",
     "pack 48v 15kwh 3.2v cells, how many cells?",
     "missing: cell capacity"),
    ("phone",
     "3ph 400v 80A star, real power kw?",
     "missing: power factor"),
    ("phone",
     "fuentes model cell temp poa 900 amb 30c wind 2?",
     "method not offered: Fuentes thermal model"),
    ("phone",
     "cable ampacity 240mm2 cu xlpe direct buried 30c soil?",
     "capability absent: cable ampacity"),
    ("phone",
     "fc stack 0.7v/cell 200A, h2 g/h?",
     "missing: number of cells"),
    ("phone",
     "co2 isentropic compression 1 to 10 bar 20c work per kg?",
     "different gas: CO2 (only hydrogen is modelled)"),
    ("phone",
     "sunrise lat 95 lon 10 day 172 utc+1?",
     "impossible: latitude beyond 90 degrees"),
    ("phone",
     "wind power d 60m 10m/s rho 1.225 cp 0.7?",
     "impossible: power coefficient above Betz limit"),
    ("phone",
     "5 pole 50hz motor sync speed?",
     "impossible: odd number of poles"),
    ("phone",
     "thd % of inverter current? 50kw 400v",
     "capability absent: harmonic distortion"),
    ("phone",
     "soc start 130% 100ah, discharge 20A 2hrs, soc?",
     "impossible: initial SOC above 100%"),
    ("phone",
     "weibull aep curve 3:0 8:800 12:2000 25:2000 c 7m/s?",
     "missing: Weibull shape factor k"),
    ("phone",
     "jensen wake loss 2nd turbine 5D downstream, ct .8?",
     "capability absent: wake model"),
    ("phone",
     "h2 tank 100l 700bar 15c fill time at 2kg/min?",
     "output not given: fill time"),

    # ------------------------------------------------------------------ given_find
    ("given_find",
     "Given: open-circuit test 240 V, 1.8 A, 75 W; short-circuit test 48 V, 20 A.\n"
     "Find: equivalent series resistance Req.",
     "missing: short-circuit test power"),
    ("given_find",
     "Given: hub height 100 m; temperature 15 °C measured at 2 m.\n"
     "Find: air density at hub height.",
     "missing: measured air pressure"),
    ("given_find",
     "Given: GHI = 600 W/m²; zenith 35°; n = 172.\nFind: DNI using the DIRINT model.",
     "method not offered: DIRINT decomposition"),
    ("given_find",
     "Given: latitude 48° N; longitude 11.6° E; day 172; time zone UTC+1.\n"
     "Find: solar elevation angle.",
     "missing: clock time"),
    ("given_find",
     "Given: unit 1 F1 = 400 + 7P + 0.004P² (100–500 MW); unit 2 limits 100–400 MW; demand "
     "700 MW.\nFind: the system lambda.",
     "missing: cost coefficients of unit 2"),
    ("given_find",
     "Given: flat-plate solar collector, FR(τα) = 0.78, FR·UL = 5.2 W/m²K, inlet 40 °C, "
     "ambient 20 °C, G = 900 W/m².\nFind: collector efficiency.",
     "capability absent: solar thermal collector efficiency"),
    ("given_find",
     "Given: Vr = 132 kV; P = 50 MW; pf = 0.9 lagging; R = 10 Ω; X = 40 Ω; B = 3e-4 S.\n"
     "Find: corona inception voltage of the line.",
     "output not given: corona inception voltage"),
    ("given_find",
     "Given: one discharge test only: 10 A for 9.5 h.\nFind: Peukert exponent and run time at "
     "25 A.",
     "missing: a second test current (at least two tests)"),
    ("given_find",
     "Given: PEM electrolyser, 120 cells, 1800 A; faradaic efficiency 0.97.\n"
     "Find: hydrogen production in kg/h.",
     "missing: cell voltage"),
    ("given_find",
     "Given: X1 = 0.2 pu; X2 = 0.2 pu; X0 = 0.1 pu; prefault voltage 1.0 pu.\n"
     "Find: the fault current for a simultaneous open-conductor and ground fault (cross-country "
     "fault).",
     "model not offered: simultaneous (cross-country) faults"),
    ("given_find",
     "Given: open-circuit test 200 V, 1.0 A, 250 W; short-circuit test 40 V, 10 A, 200 W.\n"
     "Find: magnetizing reactance.",
     "impossible: open-circuit power exceeds V·I"),
    ("given_find",
     "Given: V1 = 132 kV; V2 = 132 kV; X = 100 Ω; P = 250 MW.\nFind: power angle δ.",
     "impossible: transfer above the steady-state limit V1·V2/X"),
    ("given_find",
     "Given: tidal stream turbine, rotor diameter 18 m, current speed 2.5 m/s, seawater "
     "1025 kg/m³.\nFind: hydrokinetic power in the flow.",
     "different medium: seawater (wind power only)"),
    ("given_find",
     "Given: separately excited DC motor, 220 V armature, Ra = 0.5 Ω, Ia = 40 A, "
     "Kφ = 1.8 V·s/rad.\nFind: motor speed.",
     "different machine: DC motor"),
    ("given_find",
     "Given: 20 kWp rooftop PV, system cost $28,000, annual yield 24 MWh, tariff "
     "$0.15/kWh.\nFind: simple payback period.",
     "capability absent: financial payback"),

    # ------------------------------------------------------------------ email
    ("email",
     "Hi Greta,\n\nFor the Sunhill roof (ticket SH-560) could you run the Muneer sky-diffuse "
     "model? Tilt 30°, facing south, sun at zenith 40° and azimuth 170°, DNI 700, DHI 120, "
     "GHI 656 W/m², albedo 0.2. I need the POA total.\n\nThanks,\nMartin",
     "method not offered: Muneer transposition model"),
    ("email",
     "Hi Sanjay,\n\nFor the Riverbend memo: generator at Pm = 0.9 pu, pre-fault Pmax 2.0 pu and "
     "post-fault Pmax 1.6 pu, H = 5 s, 50 Hz. What is the critical clearing angle? I don't have "
     "the during-fault network yet.\n\nRegards,\nElif",
     "missing: transfer limit during the fault"),
    ("email",
     "Dear Felix,\n\nWe are considering a 50 kW ammonia cracker to feed the Brennerhof fuel "
     "cell. What hydrogen yield per kg of ammonia should we assume at 600 °C?\n\n"
     "Kind regards,\nHannah",
     "capability absent: ammonia cracking"),
    ("email",
     "Hi Nadia,\n\nFor the Elm Street retrofit, what will the 80 V, 30 kWh pack built from "
     "3.2 V 280 Ah cells weigh? The chassis limit is 400 kg.\n\nThanks,\nRick",
     "output not given: pack mass"),
    ("email",
     "Hi Tom,\n\nOuarzazate again: I'd like the cell temperature from the Ross model with a "
     "mounting coefficient of 0.035 K·m²/W at 950 W/m² and 38 °C ambient. Could you run "
     "it?\n\nCheers,\nSamir",
     "method not offered: Ross cell-temperature model"),
    ("email",
     "Hello Irene,\n\nPump station PS-4: the 3.3 kV, 8-pole star motor has R1 = 0.2, "
     "X1 = 1.5, R2' = 0.25, X2' = 1.5, Xm = 80 ohm. It is running at a slip of 150% during "
     "the plugging test. What's the torque?\n\nBest,\nKen",
     "impossible: slip outside 0 to 1"),
    ("email",
     "Hi Julia,\n\nFor the Hollins study I'd like an AC optimal power flow minimizing losses "
     "with voltage limits 0.95-1.05 pu on all buses. Lines and loads are in the attached "
     "sheet.\n\nThanks,\nRaj",
     "method not offered: AC optimal power flow"),
    ("email",
     "Hi Arjun,\n\nNorth Corridor: 400 kV receiving end, 600 MW at 0.98 leading, total "
     "R = 12 ohm and X = 150 ohm. Using the exact long-line model, what's the sending-end "
     "voltage? I'm still waiting on the shunt data.\n\nThanks,\nBeatriz",
     "missing: shunt susceptance"),
    ("email",
     "Hi Jonas,\n\nHRS-Nord wants a three-stage compressor with intercooling to 35 °C between "
     "stages, 20 bar to 900 bar. What is the total specific work?\n\nBest,\nMaren",
     "model not offered: multi-stage intercooled compression"),
    ("email",
     "Hi Zara,\n\nHollow Fen mast: what's the turbulence intensity at the 120 m hub given "
     "1012 hPa at 1.5 m and 5 °C at 80 m?\n\nCheers,\nErik",
     "output not given: turbulence intensity"),
    ("email",
     "Hi Ruth,\n\nWestport trial: a 20 m³ trailer of natural gas at 250 bar and 20 °C. How "
     "many kg is that?\n\nThanks,\nAleks",
     "different gas: natural gas"),
    ("email",
     "Hi Isla,\n\nBrae Hill T3: the curve is 3:0, 5:200, 7:650, 9:1300, 11:2100, 13:2500, "
     "25:2500 (m/s : kW). What will the gearbox temperature be at 11.2 m/s?\n\nBest,\nCallum",
     "output not given: gearbox temperature"),
    ("email",
     "Hi Nikolai,\n\nKiosk K-17 (400 kVA, 10/0.4 kV, uk 4%, ukr 1.3%, P0 610 W, i0 0.5%): "
     "what is the winding hot-spot temperature and loss of life at 120% load for 4 hours?\n\n"
     "Thanks,\nIrina",
     "capability absent: transformer thermal ageing"),
    ("email",
     "Hello Priya,\n\nCalama bench: the pyranometer shows a zenith angle of 90.5° at dusk and "
     "the site pressure is -5 kPa according to the broken barometer. What absolute air mass "
     "does Kasten-Young give?\n\nCheers,\nAnders",
     "impossible: zenith at or beyond 90° and negative pressure"),
    ("email",
     "Hi Dean,\n\nAHU-3 has a switched reluctance drive with 12 stator and 8 rotor poles at "
     "400 Hz phase switching. What's the shaft speed?\n\nThanks,\nLaura",
     "different machine: switched reluctance motor"),
]
