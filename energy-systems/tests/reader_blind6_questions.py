# -*- coding: utf-8 -*-
"""Blind question set 6 for the question reader: the questions as data, written by hand from the capability records (model.json) alone, without looking at how the program reads questions."""
ANSWERABLE = []
REFUSED = []

# ---------------------------------------------------------------- wind: rotor
ANSWERABLE += [
    ("textbook", "An ideal wind turbine rotor of 90 m diameter is modelled as an actuator disc in a free-stream wind speed of 9 m/s. The air density is 1.225 kg/m³ and the axial induction factor is 0.3. Calculate the power coefficient of the disc.",
     "energy_actuator_disc", {"a": 0.3, "rho": "1.225 kg/m^3", "D": "90 m", "v": "9 m/s"}, "Cp"),
    ("phone", "actuator disc a=0.25, air 1.2kg/m3, 60m rotor dia, wind 11m/s, thrust on rotor?",
     "energy_actuator_disc", {"a": 0.25, "rho": "1.2 kg/m^3", "D": "60 m", "v": "11 m/s"}, "T"),
    ("given_find", "Given: axial induction factor a = 0.2; air density ρ = 1.22 kg/m³; rotor diameter D = 120 m; upstream wind speed 8 m/s.\nFind: the wind speed in the far wake.",
     "energy_actuator_disc", {"a": 0.2, "rho": "1.22 kg/m^3", "D": "120 m", "v": "8 m/s"}, "v_wake"),
    ("email", "Hi Marta,\n\nFor the Loch Fyne rotor study (ticket WR-221) I'm doing a quick momentum-theory check before Thursday's 10:00 review. Treating the 100 m rotor as an ideal actuator disc with an induction factor of 0.28, air density 1.18 kg/m³ and 10 m/s free-stream wind, how much power does the disc extract?\n\nThanks,\nPieter",
     "energy_actuator_disc", {"a": 0.28, "rho": "1.18 kg/m^3", "D": "100 m", "v": "10 m/s"}, "P"),
]

# ---------------------------------------------------------------- solar: air mass
ANSWERABLE += [
    ("textbook", "The apparent solar zenith angle at a site is 62°. Using the Kasten and Young (1989) formula, calculate the relative optical air mass.",
     "energy_air_mass", {"zenith": 62, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "absolute air mass at zenith 75deg, site pressure 84kpa?",
     "energy_air_mass", {"zenith": 75, "pressure": "84 kPa"}, "AM_absolute"),
    ("given_find", "Given: solar zenith angle θz = 48°; air-mass model: simple (1/cos θz).\nFind: relative air mass AM.",
     "energy_air_mass", {"zenith": 48, "model": "simple"}, "AM_relative"),
    ("email", "Hello Tom,\n\nQuick one from the Atacama test bench (station AT-3, two pyranometers installed last week). Local pressure is around 780 hPa. With the sun 35° from the zenith, what absolute air mass does the Gueymard 2003 model give?\n\nCheers,\nInés",
     "energy_air_mass", {"zenith": 35, "pressure": "780 hPa", "model": "gueymard2003"}, "AM_absolute"),
]

# ---------------------------------------------------------------- solar: angle of incidence
ANSWERABLE += [
    ("textbook", "A flat-plate collector is tilted 35° from the horizontal and faces due south (surface azimuth 180°). At a certain instant the solar zenith angle is 50° and the solar azimuth is 210°, both azimuths measured clockwise from north. Calculate the angle of incidence of beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 210}, "aoi_deg"),
    ("phone", "aoi on roof 20deg tilt facing 135deg az, sun zenith 42 az 160?",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 135, "zenith": 42, "azimuth": 160}, "aoi_deg"),
    ("given_find", "Given:\n- panel tilt β = 25°\n- panel azimuth = 200° (clockwise from N)\n- solar zenith = 60°\n- solar azimuth = 250°\nFind: cos θ, the cosine of the angle of incidence.",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 200, "zenith": 60, "azimuth": 250}, "cos_aoi"),
    ("email", "Hi Lena,\n\nFollowing up on the façade PV for the Graz office (project GZ-14): the vertical array (tilt 90°) faces due east, azimuth 90°. At 9:00 on the design day the sun is at zenith 55° and azimuth 120°. Could you tell me the angle of incidence on the modules? I need it for the 2 pm call.\n\nBest,\nMarkus",
     "energy_angle_of_incidence", {"tilt": 90, "surface_azimuth": 90, "zenith": 55, "azimuth": 120}, "aoi_deg"),
]

# ---------------------------------------------------------------- batteries
ANSWERABLE += [
    ("textbook", "A 48 V, 10 kWh battery pack is to be assembled from LiFePO4 cells rated 3.2 V and 100 Ah. Determine the total number of cells required.",
     "energy_battery_pack_sizing", {"V_target": "48 V", "E_target": "10 kWh", "V_cell": "3.2 V", "Q_cell": "100 Ah"}, "N_cells"),
    ("phone", "how many parallel strings for 400v 60kwh pack w/ 3.6v 50ah cells?",
     "energy_battery_pack_sizing", {"V_target": "400 V", "E_target": "60 kWh", "V_cell": "3.6 V", "Q_cell": "50 Ah"}, "N_parallel"),
    ("given_find", "Given: required pack voltage 24 V; required energy 5 kWh; cell nominal voltage 3.7 V; cell capacity 5 Ah.\nFind: number of cells in series.",
     "energy_battery_pack_sizing", {"V_target": "24 V", "E_target": "5 kWh", "V_cell": "3.7 V", "Q_cell": "5 Ah"}, "N_series"),
    ("email", "Hi Ravi,\n\nFor the forklift retrofit (units FL-07 to FL-12) the customer wants an 80 V, 30 kWh pack built from 3.2 V, 280 Ah prismatic cells. Once the series and parallel counts are rounded up, what pack energy in kWh do we actually end up with?\n\nRegards,\nSanne",
     "energy_battery_pack_sizing", {"V_target": "80 V", "E_target": "30 kWh", "V_cell": "3.2 V", "Q_cell": "280 Ah"}, "E_pack_kWh"),
]

ANSWERABLE += [
    ("textbook", "A lithium-ion cell is represented by a first-order RC equivalent circuit with an open-circuit voltage of 3.7 V (assumed constant), ohmic resistance R0 = 15 mΩ, polarization resistance R1 = 10 mΩ and polarization capacitance C1 = 2000 F. The RC branch is initially relaxed when a constant discharge current of 20 A is applied. Calculate the terminal voltage 30 s after the current step.",
     "energy_battery_rc_discharge", {"OCV": "3.7 V", "R0": "15 mohm", "R1": "10 mohm", "C1": "2000 F", "I": "20 A", "t": "30 s"}, "V_terminal"),
    ("phone", "1rc cell model ocv 3.65v r0 12mohm r1 8mohm c1 3000f, 50a pulse, voltage across rc branch after 10s?",
     "energy_battery_rc_discharge", {"OCV": "3.65 V", "R0": "12 mohm", "R1": "8 mohm", "C1": "3000 F", "I": "50 A", "t": "10 s"}, "V_rc"),
    ("given_find", "Given: OCV = 4.0 V (constant); R0 = 0.02 Ω; R1 = 0.015 Ω; C1 = 1500 F; discharge current I = 5 A; time t = 60 s.\nFind: heat generated in R0 and R1.",
     "energy_battery_rc_discharge", {"OCV": "4.0 V", "R0": "0.02 ohm", "R1": "0.015 ohm", "C1": "1500 F", "I": "5 A", "t": "60 s"}, "heat"),
    ("email", "Dear Chen,\n\nOn the HPPC fit for cell lot 23-B we got R0 = 0.8 mΩ, R1 = 0.5 mΩ and C1 = 40000 F around an OCV of 3.3 V. If we pull a constant 100 A for 120 s, how many Wh does the cell deliver to the load? Treat the OCV as flat over the pulse.\n\nThanks and regards,\nJulia",
     "energy_battery_rc_discharge", {"OCV": "3.3 V", "R0": "0.8 mohm", "R1": "0.5 mohm", "C1": "40000 F", "I": "100 A", "t": "120 s"}, "E_Wh"),
]

ANSWERABLE += [
    ("textbook", "A 100 Ah battery starts at 80% state of charge. In three consecutive one-hour intervals it is discharged at 20 A, discharged at 35 A and then charged at 15 A. Using coulomb counting with no losses, determine the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": "100 Ah", "currents": [20, 35, -15], "dt": "1 h"}, "SOC"),
    ("phone", "coulomb count: start soc 95%, 50ah pack, 30min steps 10a 12a 8a then 5a charging, lowest soc?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": "50 Ah", "currents": [10, 12, 8, -5], "dt": "30 min"}, "SOC_min"),
    ("given_find", "Given: SOC0 = 0.6; capacity Q = 200 Ah; time step Δt = 15 min; currents (positive = discharge): 40, 40, −60, −60, 20 A.\nFind: the highest state of charge reached.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": "200 Ah", "currents": [40, 40, -60, -60, 20], "dt": "15 min"}, "SOC_max"),
    ("email", "Hi Tomasz,\n\nLogger dump from telecom site BTS-114 (3 rectifiers, 1 string): the 150 Ah bank started at 100% and saw 12 A, 15 A, 9 A and 11 A of discharge over four 2-hour intervals. How many Ah net came out of it?\n\nRegards,\nEmma",
     "energy_coulomb_counting", {"SOC0": 1.0, "Q": "150 Ah", "currents": [12, 15, 9, 11], "dt": "2 h"}, "charge_out_Ah"),
]

ANSWERABLE += [
    ("textbook", "A lead-acid battery runs for 20 h at a discharge current of 5 A and for 4 h at 20 A. Estimate the run time at a discharge current of 10 A using Peukert's law.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": "10 A"}, "runtime_h"),
    ("phone", "tests: 10a lasted 9.5hrs, 50a lasted 1.5hrs, planning 25a load, peukert exponent?",
     "energy_peukert", {"currents": [10, 50], "times": [9.5, 1.5], "I": "25 A"}, "k"),
    ("given_find", "Given: test 1: 2 A for 52 h; test 2: 10 A for 9 h; test 3: 25 A for 3.2 h.\nNew discharge current I = 15 A.\nFind: capacity delivered at 15 A (Ah).",
     "energy_peukert", {"currents": [2, 10, 25], "times": [52, 9, 3.2], "I": "15 A"}, "capacity_Ah"),
    ("email", "Hi Paolo,\n\nThe AGM bank at the Lampedusa weather station (2 × 12 V blocks) was tested at 3.5 A, where it ran 28 h, and at 17 A, where it ran 4.6 h. If the new sensor load draws 6 A, how many hours will it last?\n\nCiao,\nFrancesca",
     "energy_peukert", {"currents": [3.5, 17], "times": [28, 4.6], "I": "6 A"}, "runtime_h"),
]

# ---------------------------------------------------------------- PV temperatures
ANSWERABLE += [
    ("textbook", "Using the Faiman module temperature model with its default heat-loss coefficients, estimate the temperature of a PV module receiving 950 W/m² on the plane of array when the ambient air temperature is 27 °C and the wind speed at module height is 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": "950 W/m^2", "T_air": "27 degC", "wind": "3 m/s"}, "T_cell_C"),
    ("phone", "faiman module temp in kelvin, 1000w/m2 poa, 35c amb, wind 1m/s, u0 29 u1 0?",
     "energy_cell_temperature_faiman", {"poa": "1000 W/m^2", "T_air": "35 degC", "wind": "1 m/s", "u0": 29, "u1": 0}, "T_cell"),
    ("given_find", "Given: G_POA = 700 W/m²; T_a = 18 °C; wind speed = 4.5 m/s; u0 = 25 W/m²K; u1 = 6.84 W·s/m³K.\nFind: module temperature in °C (Faiman).",
     "energy_cell_temperature_faiman", {"poa": "700 W/m^2", "T_air": "18 degC", "wind": "4.5 m/s", "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("email", "Hi João,\n\nFor the Évora tracker site (block E2, 48 strings) we fitted the Faiman coefficients u0 = 26.9 and u1 = 6.2 from last summer's data. Can you estimate the module temperature for 880 W/m² in-plane, 31 °C ambient and 2.2 m/s wind?\n\nObrigado,\nRita",
     "energy_cell_temperature_faiman", {"poa": "880 W/m^2", "T_air": "31 degC", "wind": "2.2 m/s", "u0": 26.9, "u1": 6.2}, "T_cell_C"),
]

ANSWERABLE += [
    ("textbook", "A PV module has a nominal operating cell temperature (NOCT) of 45 °C. Estimate the cell temperature when the plane-of-array irradiance is 1000 W/m² and the ambient temperature is 30 °C.",
     "energy_cell_temperature_noct", {"poa": "1000 W/m^2", "T_air": "30 degC", "noct": "45 degC"}, "T_cell_C"),
    ("phone", "cell temp @ 650w/m2, amb 12c, noct 47c?",
     "energy_cell_temperature_noct", {"poa": "650 W/m^2", "T_air": "12 degC", "noct": "47 degC"}, "T_cell_C"),
    ("given_find", "Given: NOCT = 44 °C; G = 900 W/m²; T_amb = 35 °C.\nFind: T_cell in kelvin.",
     "energy_cell_temperature_noct", {"poa": "900 W/m^2", "T_air": "35 degC", "noct": "44 degC"}, "T_cell"),
    ("email", "Hi Alba,\n\nRe the rooftop in Seville (PO 4471): the modules have a NOCT of 46 °C. For the design summer afternoon we assume 1050 W/m² on the array and 38 °C air. What cell temperature should I put in the yield memo?\n\nThanks,\nDavid",
     "energy_cell_temperature_noct", {"poa": "1050 W/m^2", "T_air": "38 degC", "noct": "46 degC"}, "T_cell_C"),
]

ANSWERABLE += [
    ("textbook", "Using the Sandia Array Performance Model (SAPM) temperature parameters for an open-rack glass/glass module, calculate the cell temperature for a plane-of-array irradiance of 1000 W/m², an ambient temperature of 25 °C and a wind speed at 10 m of 2 m/s.",
     "energy_cell_temperature_sapm", {"poa": "1000 W/m^2", "T_air": "25 degC", "wind": "2 m/s", "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back of module temp, close mount glass/glass, 900w/m2, 32c amb, wind 1.5m/s?",
     "energy_cell_temperature_sapm", {"poa": "900 W/m^2", "T_air": "32 degC", "wind": "1.5 m/s", "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: POA irradiance 800 W/m²; ambient 20 °C; wind speed at 10 m = 5 m/s; mounting: open rack, glass/polymer (SAPM).\nRequired: cell temperature in K.",
     "energy_cell_temperature_sapm", {"poa": "800 W/m^2", "T_air": "20 degC", "wind": "5 m/s", "mount": "open_rack_glass_polymer"}, "T_cell"),
    ("email", "Hello Priya,\n\nThe BIPV façade on building C uses insulated-back glass/polymer modules. For the fire-safety note due on 12 May I need the SAPM cell temperature at 750 W/m², 29 °C ambient and 0.8 m/s wind at 10 m. Could you run it?\n\nKind regards,\nOwen",
     "energy_cell_temperature_sapm", {"poa": "750 W/m^2", "T_air": "29 degC", "wind": "0.8 m/s", "mount": "insulated_back_glass_polymer"}, "T_cell_C"),
]

# ---------------------------------------------------------------- clear sky
ANSWERABLE += [
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 35°.",
     "energy_clear_sky_haurwitz", {"zenith": 35}, "ghi"),
    ("phone", "haurwitz clear sky ghi at zenith 68deg?",
     "energy_clear_sky_haurwitz", {"zenith": 68}, "ghi"),
    ("given_find", "Given: apparent zenith angle z = 20°; cloudless sky.\nFind: GHI by the Haurwitz model.",
     "energy_clear_sky_haurwitz", {"zenith": 20}, "ghi"),
    ("email", "Hi Sam,\n\nThe pyranometer at station 4 read suspiciously low at 11:40 yesterday. The sky was cloudless and the apparent zenith was 52°. What would Haurwitz give for clear-sky GHI there? Just want a sanity check before I call the O&M team.\n\nThanks,\nNoor",
     "energy_clear_sky_haurwitz", {"zenith": 52}, "ghi"),
]

ANSWERABLE += [
    ("textbook", "Using the Ineichen clear-sky model, compute the clear-sky direct normal irradiance at a site 1500 m above sea level on day 172 of the year, when the apparent solar zenith angle is 25° and the Linke turbidity factor is 2.8.",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 2.8, "altitude": "1500 m", "n": 172}, "dni"),
    ("phone", "ineichen clear sky ghi, zenith 50, linke 4, alt 200m, day 300?",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": "200 m", "n": 300}, "ghi"),
    ("given_find", "Given: z = 60°; TL = 3.5; site elevation 850 m; day of year n = 45.\nFind: clear-sky diffuse horizontal irradiance (Ineichen).",
     "energy_clear_sky_ineichen", {"zenith": 60, "linke_turbidity": 3.5, "altitude": "850 m", "n": 45}, "dhi"),
    ("email", "Hi Greg,\n\nFor the Golden, CO site (altitude 1730 m) I'd like a clear-sky reference for day 100. With an apparent zenith of 38° and a Linke turbidity of 3.1, what GHI does Ineichen predict? I'll compare it with the 3 sensors on the roof.\n\nBest,\nAnnika",
     "energy_clear_sky_ineichen", {"zenith": 38, "linke_turbidity": 3.1, "altitude": "1730 m", "n": 100}, "ghi"),
]

# ---------------------------------------------------------------- stability / dispatch
ANSWERABLE += [
    ("textbook", "A synchronous generator delivers 1.0 pu mechanical power to an infinite bus. The maximum transferable power is 1.8 pu before the fault, 0.4 pu during the fault and 1.5 pu after the fault is cleared. Using the equal-area criterion, determine the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 1.8, "Pmax_fault": 0.4, "Pmax_post": 1.5}, "delta_cr_deg"),
    ("phone", "pm 0.8pu, pmax 2.0pu pre and post fault, bolted 3ph fault at terminals so 0 during, h 4s, 60hz, critical clearing time?",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 2.0, "H": "4 s", "f": "60 Hz"}, "t_cr"),
    ("given_find", "Given: Pm = 0.9 pu; Pmax,pre = 2.2 pu; Pmax,fault = 0.5 pu; Pmax,post = 1.6 pu.\nFind: δmax, the largest rotor angle before loss of synchronism.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.2, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_max_deg"),
    ("email", "Hi Farid,\n\nFor the Plant B stability screening (case 7 of 12) the unit runs at Pm = 0.75 pu. The transfer limits are 1.9 pu pre-fault, 0.3 pu during the fault and 1.4 pu post-fault. What is the initial rotor angle before the disturbance?\n\nThanks,\nLucia",
     "energy_critical_clearing", {"Pm": 0.75, "Pmax_pre": 1.9, "Pmax_fault": 0.3, "Pmax_post": 1.4}, "delta0_deg"),
]

ANSWERABLE += [
    ("textbook", "A three-bus network has line reactances x12 = 0.1 pu, x13 = 0.25 pu and x23 = 0.2 pu. Bus 1 is the slack bus. Bus 2 has a net injection of 0.5 pu and bus 3 a net injection of −1.5 pu. Using the DC power flow approximation, find the power supplied by the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.25, 2-3 0.2", "P": [0.5, -1.5]}, "P_slack"),
    ("phone", "dc power flow 4 bus, x12 .05 x23 .1 x34 .08 x14 .12 pu, P2 -0.6 P3 -0.4 P4 +0.3 pu, bus 3 angle in deg?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 3-4 0.08, 1-4 0.12", "P": [-0.6, -0.4, 0.3]}, "theta_deg", 2),
    ("given_find", "Given (DC load flow, bus 1 slack):\n• line 1–2: x = 0.2 pu\n• line 2–3: x = 0.25 pu\n• line 1–3: x = 0.4 pu\n• P2 = −0.8 pu, P3 = −0.5 pu\nFind: the flow on line 1–3.",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.25, 1-3 0.4", "P": [-0.8, -0.5]}, "flows", 2),
    ("email", "Hi Jonas,\n\nFor the island grid study (Rev C, sent 3 March) please do a DC load flow: bus 1 is the slack, line 1-2 has x = 0.08 pu, line 2-3 x = 0.15 pu and line 1-3 x = 0.1 pu. Bus 2 injects 0.4 pu (the wind farm) and bus 3 takes 1.2 pu of load. What flows on line 2-3, from 2 to 3?\n\nCheers,\nMaja",
     "energy_dc_power_flow", {"lines": "1-2 0.08, 2-3 0.15, 1-3 0.1", "P": [0.4, -1.2]}, "flows", 1),
]

ANSWERABLE += [
    ("textbook", "Two generators rated 600 MW and 400 MW, with governor droops of 5% and 4% respectively on their own ratings, supply a 50 Hz system. The load increases by 120 MW. With no load damping, determine the steady-state frequency deviation.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [600, 400], "dP": 120, "f0": "50 Hz", "D": 0}, "df"),
    ("phone", "3 units 200 300 500mw all 5% droop, load step +90mw, 60hz grid, new freq?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 90, "f0": "60 Hz"}, "f"),
    ("given_find", "Given: droops R1 = 0.04 pu, R2 = 0.06 pu; ratings 250 MW and 750 MW; load increase ΔP = 80 MW; f0 = 50 Hz; load damping D = 20 MW/Hz.\nFind: the change in output of unit 2.",
     "energy_droop_sharing", {"R": [0.04, 0.06], "ratings": [250, 750], "dP": 80, "f0": "50 Hz", "D": 20}, "dP_gen", 1),
    ("email", "Hi Karin,\n\nFor the island case (scenario S4) we have two units, 150 MW at 4% droop and 350 MW at 5% droop, 50 Hz nominal, and the load has a damping of 15 MW/Hz. If 40 MW of load trips off, how much load relief comes from the damping?\n\nBest,\nErik",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [150, 350], "dP": -40, "f0": "50 Hz", "D": 15}, "dP_load_damping"),
]

ANSWERABLE += [
    ("textbook", "Three thermal units have the fuel cost functions F1 = 500 + 5.3P1 + 0.004P1² $/h with 200 ≤ P1 ≤ 450 MW, F2 = 400 + 5.5P2 + 0.006P2² $/h with 150 ≤ P2 ≤ 350 MW, and F3 = 200 + 5.8P3 + 0.009P3² $/h with 100 ≤ P3 ≤ 225 MW. For a total demand of 975 MW, find the system incremental cost λ.",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225", "demand": 975}, "lambda_"),
    ("phone", "econ dispatch 2 units: 300+7p+0.01p^2 (50-300mw), 250+7.5p+0.008p^2 (60-400mw), demand 450mw, unit 1 mw?",
     "energy_economic_dispatch", {"costs": "300 7 0.01 50 300; 250 7.5 0.008 60 400", "demand": 450}, "P", 0),
    ("given_find", "Given:\nUnit 1: C = 561 + 7.92P + 0.001562P² $/h, 150–600 MW\nUnit 2: C = 310 + 7.85P + 0.00194P² $/h, 100–400 MW\nUnit 3: C = 78 + 7.97P + 0.00482P² $/h, 50–200 MW\nDemand: 850 MW\nFind: total generation cost ($/h).",
     "energy_economic_dispatch", {"costs": "561 7.92 0.001562 150 600; 310 7.85 0.00194 100 400; 78 7.97 0.00482 50 200", "demand": 850}, "cost"),
    ("email", "Hi Bogdan,\n\nFor tomorrow's 08:00 unit commitment check at the Ravna plant: unit A costs 200 + 6.0P + 0.008P² $/h (80–320 MW) and unit B 180 + 6.4P + 0.006P² $/h (60–300 MW). At 420 MW demand, how many MW should unit B carry in the economic dispatch?\n\nThanks,\nIrena",
     "energy_economic_dispatch", {"costs": "200 6.0 0.008 80 320; 180 6.4 0.006 60 300", "demand": 420}, "P", 1),
]

# ---------------------------------------------------------------- PV single diode / De Soto
ANSWERABLE += [
    ("textbook", "A PV module has De Soto reference parameters IL,ref = 9.5 A, I0,ref = 2 × 10⁻¹⁰ A, Rs = 0.35 Ω, Rsh,ref = 450 Ω, a_ref = 1.85 V and αsc = 0.0045 A/K. Determine the photocurrent at an effective irradiance of 750 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": "750 W/m^2", "T_cell": "50 degC", "alpha_sc": 0.0045, "a_ref": "1.85 V", "IL_ref": "9.5 A", "I0_ref": "2e-10 A", "Rsh_ref": "450 ohm", "Rs": "0.35 ohm"}, "IL"),
    ("phone", "desoto saturation current at 1000w/m2 cell 65c? ref il 10.2a, i0 5e-11a, rs 0.28ohm, rsh 600ohm, a_ref 1.75v, alpha_sc 0.005a/k",
     "energy_desoto_parameters", {"G": "1000 W/m^2", "T_cell": "65 degC", "alpha_sc": 0.005, "a_ref": "1.75 V", "IL_ref": "10.2 A", "I0_ref": "5e-11 A", "Rsh_ref": "600 ohm", "Rs": "0.28 ohm"}, "I0"),
    ("given_find", "Given (De Soto, reference 1000 W/m², 25 °C):\nIL_ref = 8.9 A; I0_ref = 1.5e-10 A; Rs = 0.32 Ω; Rsh_ref = 380 Ω; a_ref = 1.95 V; α_sc = 0.0042 A/K.\nOperating point: G = 400 W/m², T_cell = 35 °C.\nFind: shunt resistance at the operating conditions.",
     "energy_desoto_parameters", {"G": "400 W/m^2", "T_cell": "35 degC", "alpha_sc": 0.0042, "a_ref": "1.95 V", "IL_ref": "8.9 A", "I0_ref": "1.5e-10 A", "Rsh_ref": "380 ohm", "Rs": "0.32 ohm"}, "Rsh"),
    ("email", "Hi Yuki,\n\nFor the module file of the Kumamoto project (tender 2024-118) I have De Soto reference values IL_ref = 13.8 A, I0_ref = 3e-11 A, Rs = 0.21 Ω, Rsh_ref = 320 Ω, a_ref = 2.1 V and α_sc = 0.006 A/K. What modified ideality factor (nNsVth) do we get at 900 W/m² and 58 °C cell temperature?\n\nThanks,\nKenji",
     "energy_desoto_parameters", {"G": "900 W/m^2", "T_cell": "58 degC", "alpha_sc": 0.006, "a_ref": "2.1 V", "IL_ref": "13.8 A", "I0_ref": "3e-11 A", "Rsh_ref": "320 ohm", "Rs": "0.21 ohm"}, "nNsVth"),
]

ANSWERABLE += [
    ("textbook", "A PV module is described by the De Soto model with reference parameters IL,ref = 9.2 A, I0,ref = 1.2 × 10⁻¹⁰ A, Rs = 0.32 Ω, Rsh,ref = 420 Ω, a_ref = 1.88 V and αsc = 0.0042 A/K. Calculate its maximum power at an irradiance of 850 W/m² and a cell temperature of 48 °C.",
     "energy_pv_module_at_conditions", {"G": "850 W/m^2", "T_cell": "48 degC", "alpha_sc": 0.0042, "a_ref": "1.88 V", "IL_ref": "9.2 A", "I0_ref": "1.2e-10 A", "Rsh_ref": "420 ohm", "Rs": "0.32 ohm"}, "Pmp"),
    ("phone", "module voc at 1000w/m2 cell 10c? desoto ref il 10.5a i0 8e-11a rs .25ohm rsh 500ohm aref 1.8v alpha_sc .0045a/k",
     "energy_pv_module_at_conditions", {"G": "1000 W/m^2", "T_cell": "10 degC", "alpha_sc": 0.0045, "a_ref": "1.8 V", "IL_ref": "10.5 A", "I0_ref": "8e-11 A", "Rsh_ref": "500 ohm", "Rs": "0.25 ohm"}, "Voc"),
    ("given_find", "Given (De Soto reference values): IL_ref = 11.2 A; I0_ref = 4e-11 A; Rs = 0.22 Ω; Rsh_ref = 350 Ω; a_ref = 2.05 V; α_sc = 0.005 A/K.\nConditions: G = 600 W/m², T_cell = 40 °C.\nFind: fill factor.",
     "energy_pv_module_at_conditions", {"G": "600 W/m^2", "T_cell": "40 degC", "alpha_sc": 0.005, "a_ref": "2.05 V", "IL_ref": "11.2 A", "I0_ref": "4e-11 A", "Rsh_ref": "350 ohm", "Rs": "0.22 ohm"}, "FF"),
    ("email", "Dear Mehmet,\n\nFor the Konya plant performance check (inverter INV-07, 22 strings) we have the module's De Soto reference set: IL_ref 13.9 A, I0_ref 2.5e-11 A, Rs 0.18 Ω, Rsh_ref 300 Ω, a_ref 2.2 V, alpha_sc 0.0058 A/K. What short-circuit current should one module give at 950 W/m² and 55 °C cell temperature?\n\nBest regards,\nElif",
     "energy_pv_module_at_conditions", {"G": "950 W/m^2", "T_cell": "55 degC", "alpha_sc": 0.0058, "a_ref": "2.2 V", "IL_ref": "13.9 A", "I0_ref": "2.5e-11 A", "Rsh_ref": "300 ohm", "Rs": "0.18 ohm"}, "Isc"),
]

ANSWERABLE += [
    ("textbook", "A PV module is described by the single-diode model with IL = 9.1 A, I0 = 5 × 10⁻¹⁰ A, Rs = 0.35 Ω, Rsh = 350 Ω and nNsVth = 1.95 V. Calculate the terminal current when the module voltage is 31 V.",
     "energy_single_diode_current", {"V": "31 V", "IL": "9.1 A", "I0": "5e-10 A", "Rs": "0.35 ohm", "Rsh": "350 ohm", "nNsVth": "1.95 V"}, "I"),
    ("phone", "single diode current @ 28v? il 8.6a i0 2e-10a rs .4ohm rsh 300ohm nnsvth 1.8v",
     "energy_single_diode_current", {"V": "28 V", "IL": "8.6 A", "I0": "2e-10 A", "Rs": "0.4 ohm", "Rsh": "300 ohm", "nNsVth": "1.8 V"}, "I"),
    ("given_find", "Given: V = 34 V; IL = 10.4 A; I0 = 1e-10 A; Rs = 0.25 Ω; Rsh = 600 Ω; nNsVth = 2.0 V.\nFind: power delivered at this voltage.",
     "energy_single_diode_current", {"V": "34 V", "IL": "10.4 A", "I0": "1e-10 A", "Rs": "0.25 ohm", "Rsh": "600 ohm", "nNsVth": "2.0 V"}, "P"),
    ("email", "Hi Sven,\n\nFor the IV-tracer cross-check on module SN 4411-208: the single-diode fit gives IL 13.2 A, I0 3e-11 A, Rs 0.2 Ω, Rsh 280 Ω, nNsVth 2.3 V. What current should it deliver at 40 V?\n\nThanks,\nAstrid",
     "energy_single_diode_current", {"V": "40 V", "IL": "13.2 A", "I0": "3e-11 A", "Rs": "0.2 ohm", "Rsh": "280 ohm", "nNsVth": "2.3 V"}, "I"),
]

ANSWERABLE += [
    ("textbook", "A PV module has single-diode parameters IL = 8.8 A, I0 = 2 × 10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 420 Ω and nNsVth = 1.85 V. Determine its maximum power.",
     "energy_single_diode_mpp", {"IL": "8.8 A", "I0": "2e-10 A", "Rs": "0.3 ohm", "Rsh": "420 ohm", "nNsVth": "1.85 V"}, "Pmp"),
    ("phone", "il 9.6a, i0 1e-9a, rs .45ohm, rsh 250ohm, nnsvth 1.7v, fill factor?",
     "energy_single_diode_mpp", {"IL": "9.6 A", "I0": "1e-9 A", "Rs": "0.45 ohm", "Rsh": "250 ohm", "nNsVth": "1.7 V"}, "FF"),
    ("given_find", "Given: IL = 10 A; I0 = 5e-11 A; Rs = 0.28 Ω; Rsh = 500 Ω; nNsVth = 1.9 V.\nFind: voltage at maximum power (Vmp).",
     "energy_single_diode_mpp", {"IL": "10 A", "I0": "5e-11 A", "Rs": "0.28 ohm", "Rsh": "500 ohm", "nNsVth": "1.9 V"}, "Vmp"),
    ("email", "Hi Paula,\n\nThe lab fit for the new 108-cell module (batch B-55) gives IL = 13.9 A, I0 = 4e-11 A, Rs = 0.19 Ω, Rsh = 310 Ω and nNsVth = 2.25 V. What open-circuit voltage does that imply?\n\nBest,\nJens",
     "energy_single_diode_mpp", {"IL": "13.9 A", "I0": "4e-11 A", "Rs": "0.19 ohm", "Rsh": "310 ohm", "nNsVth": "2.25 V"}, "Voc"),
]

ANSWERABLE += [
    ("textbook", "For a PV module with IL = 9.0 A, I0 = 3 × 10⁻¹⁰ A, Rs = 0.32 Ω, Rsh = 380 Ω and nNsVth = 1.9 V, determine the terminal voltage at which the module delivers 8.2 A.",
     "energy_single_diode_voltage", {"I": "8.2 A", "IL": "9.0 A", "I0": "3e-10 A", "Rs": "0.32 ohm", "Rsh": "380 ohm", "nNsVth": "1.9 V"}, "V"),
    ("phone", "il 9.4a i0 1.5e-10a rs .3ohm rsh 450ohm nnsvth 1.92v, module voltage at 5a?",
     "energy_single_diode_voltage", {"I": "5 A", "IL": "9.4 A", "I0": "1.5e-10 A", "Rs": "0.3 ohm", "Rsh": "450 ohm", "nNsVth": "1.92 V"}, "V"),
    ("given_find", "Given: I = 7.5 A; IL = 8.1 A; I0 = 6e-10 A; Rs = 0.38 Ω; Rsh = 260 Ω; nNsVth = 1.75 V.\nFind: module power at this current.",
     "energy_single_diode_voltage", {"I": "7.5 A", "IL": "8.1 A", "I0": "6e-10 A", "Rs": "0.38 ohm", "Rsh": "260 ohm", "nNsVth": "1.75 V"}, "P"),
    ("email", "Hello Akira,\n\nOur MPPT firmware test (build 2.14) holds the module at 10 A. With the fitted parameters IL 11.5 A, I0 7e-11 A, Rs 0.24 Ω, Rsh 340 Ω and nNsVth 2.05 V, what terminal voltage should we see?\n\nRegards,\nHiro",
     "energy_single_diode_voltage", {"I": "10 A", "IL": "11.5 A", "I0": "7e-11 A", "Rs": "0.24 ohm", "Rsh": "340 ohm", "nNsVth": "2.05 V"}, "V"),
]

# ---------------------------------------------------------------- irradiance decomposition
ANSWERABLE += [
    ("textbook", "Use the DISC model to estimate the direct normal irradiance from a measured global horizontal irradiance of 720 W/m² when the solar zenith angle is 32° on day 180 of the year.",
     "energy_disc_dni", {"ghi": "720 W/m^2", "zenith": 32, "n": 180}, "dni"),
    ("phone", "disc dni from ghi 450w/m2, zenith 58deg, day 30, pressure 950hpa?",
     "energy_disc_dni", {"ghi": "450 W/m^2", "zenith": 58, "n": 30, "pressure": "950 hPa"}, "dni"),
    ("given_find", "Given: GHI = 580 W/m²; θz = 45°; n = 250.\nFind: clearness index kt as used in the DISC model.",
     "energy_disc_dni", {"ghi": "580 W/m^2", "zenith": 45, "n": 250}, "kt"),
    ("email", "Hello Pedro,\n\nOne more for the Huelva resource report (v3, due Friday): GHI of 300 W/m² at zenith 70° on day 349. What air mass does the DISC model use there? I want to check it against the cap.\n\nBest,\nClara",
     "energy_disc_dni", {"ghi": "300 W/m^2", "zenith": 70, "n": 349}, "airmass"),
]

ANSWERABLE += [
    ("textbook", "Using the Erbs correlation, estimate the diffuse horizontal irradiance when the global horizontal irradiance is 500 W/m², the solar zenith angle is 40° and it is day 120 of the year.",
     "energy_erbs_decomposition", {"ghi": "500 W/m^2", "zenith": 40, "n": 120}, "dhi"),
    ("phone", "erbs diffuse fraction, ghi 300w/m2, zenith 65deg, day 350?",
     "energy_erbs_decomposition", {"ghi": "300 W/m^2", "zenith": 65, "n": 350}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 820 W/m²; zenith angle = 25°; n = 172.\nFind: DNI using the Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": "820 W/m^2", "zenith": 25, "n": 172}, "dni"),
    ("email", "Hi Tariq,\n\nOn the Ouarzazate data cleaning (file OZ_2023_07.csv, 12 columns): at one timestamp GHI is 640 W/m² with a zenith of 38° on day 190. What clearness index does Erbs compute for that point?\n\nThanks,\nSara",
     "energy_erbs_decomposition", {"ghi": "640 W/m^2", "zenith": 38, "n": 190}, "kt"),
]

# ---------------------------------------------------------------- faults
ANSWERABLE += [
    ("textbook", "A double line-to-ground fault occurs at a bus where the Thevenin sequence reactances are X1 = 0.25 pu, X2 = 0.25 pu and X0 = 0.15 pu. The prefault voltage is 1.0 pu. Determine the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.15, "Vf": 1.0}, "Ib"),
    ("phone", "llg fault x1 .12 x2 .14 x0 .08pu, earth current pu?",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08}, "In"),
    ("given_find", "Given: X1 = 0.2 pu; X2 = 0.2 pu; X0 = 0.35 pu; fault reactance Xf = 0.05 pu; Vf = 1.05 pu.\nFind: zero-sequence current |I0| for a double line-to-ground fault.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.35, "Xf": 0.05, "Vf": 1.05}, "I0"),
    ("email", "Hi Anil,\n\nProtection settings for the 33 kV board BB2 (feeders F1–F6): for a double-line-to-ground fault there, with X1 = 0.18 pu, X2 = 0.2 pu, X0 = 0.3 pu and a fault resistance of 0.1 pu, what voltage is left on the healthy phase a?\n\nRegards,\nHelen",
     "energy_dlg_fault", {"X1": 0.18, "X2": 0.2, "X0": 0.3, "Rf": 0.1}, "Va"),
]

ANSWERABLE += [
    ("textbook", "A bolted line-to-line fault occurs between phases b and c at the terminals of an unloaded generator whose sequence reactances are X1 = 0.2 pu, X2 = 0.15 pu and X0 = 0.05 pu. Find the magnitude of the fault current.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.15, "X0": 0.05}, "Ib"),
    ("phone", "l-l fault x1 .3 x2 .3 x0 .1pu, positive seq current?",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.1}, "I1"),
    ("given_find", "Given: X1 = 0.15 pu; X2 = 0.17 pu; X0 = 0.08 pu; fault reactance Xf = 0.1 pu; Vf = 1.0 pu.\nFind: voltage of phase a during a line-to-line fault.",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.17, "X0": 0.08, "Xf": 0.1, "Vf": 1.0}, "Va"),
    ("email", "Hi Marek,\n\nThe relay coordination for substation S-17 (11 kV, 8 feeders) needs the phase b voltage during a phase-to-phase fault at the incomer. The Thevenin values there are X1 = 0.22 pu, X2 = 0.22 pu, X0 = 0.12 pu, with a prefault voltage of 1.02 pu. Can you work it out?\n\nThanks,\nPaulina",
     "energy_ll_fault", {"X1": 0.22, "X2": 0.22, "X0": 0.12, "Vf": 1.02}, "Vb"),
]

ANSWERABLE += [
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus where X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.1 pu. Assuming a prefault voltage of 1.0 pu and zero fault resistance and reactance, calculate the fault current.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.1, "Vf": 1.0, "Rf": 0, "Xf": 0}, "Ia"),
    ("phone", "slg fault x1 .15 x2 .15 x0 .3pu, fault res .05pu, ia?",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.3, "Rf": 0.05}, "Ia"),
    ("given_find", "Given: X1 = 0.12 pu; X2 = 0.14 pu; X0 = 0.06 pu; Vf = 1.0 pu.\nFind: magnitude of the phase b voltage during a single line-to-ground fault on phase a.",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.06, "Vf": 1.0}, "Vb"),
    ("email", "Hi Olu,\n\nFor the earth-fault relay at the Ikeja 33 kV bus (panel P-9) we have X1 = 0.25 pu, X2 = 0.25 pu, X0 = 0.4 pu and a fault reactance of 0.05 pu. What is the positive-sequence current for a phase-a-to-ground fault?\n\nThanks,\nChidi",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.4, "Xf": 0.05}, "I1"),
]

ANSWERABLE += [
    ("textbook", "A generator with a subtransient reactance of 0.2 pu is connected to bus 1, which is linked to bus 2 by a line of reactance 0.3 pu. A second generator with a reactance of 0.25 pu is connected at bus 2. Calculate the three-phase fault current at bus 2 in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.3, 0-2 0.25", "fault_bus": 2}, "If"),
    ("phone", "3ph fault at bus 3, network 0-1 .15, 0-2 .2, 1-2 .1, 1-3 .12, 2-3 .1 pu, thevenin x at bus 3?",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-2 0.2, 1-2 0.1, 1-3 0.12, 2-3 0.1", "fault_bus": 3}, "X_th"),
    ("given_find", "Given: branches 0–1 x = 0.1 pu, 0–3 x = 0.25 pu, 1–2 x = 0.2 pu, 2–3 x = 0.15 pu; bolted fault at bus 2; prefault voltage 1.0 pu; S_base = 100 MVA; V_base = 132 kV.\nFind: fault current in amperes.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-3 0.25, 1-2 0.2, 2-3 0.15", "fault_bus": 2, "Vf": 1.0, "S_base": "100 MVA", "V_base": "132 kV"}, "If_A"),
    ("email", "Hi Gustavo,\n\nShort-circuit check for the Campinas 13.8 kV switchgear (board SG-2, 6 breakers): the reduced network is 0-1 j0.08, 0-2 j0.12 and 1-2 j0.05 pu on 100 MVA. For a three-phase fault at bus 1 with 1.05 pu prefault voltage, what voltage is left at bus 2 during the fault?\n\nAbraço,\nBeatriz",
     "energy_symmetrical_fault", {"network": "0-1 0.08, 0-2 0.12, 1-2 0.05", "fault_bus": 1, "Vf": 1.05, "S_base": "100 MVA"}, "V", 1),
]

# ---------------------------------------------------------------- hydrogen
ANSWERABLE += [
    ("textbook", "A PEM electrolyser stack has 100 cells in series, each operating at 1.9 V, with a stack current of 1500 A. Assuming a Faradaic efficiency of 100%, calculate the specific electricity consumption in kWh per kilogram of hydrogen.",
     "energy_electrolyser", {"I": "1500 A", "N": 100, "V_cell": "1.9 V", "faradaic": 1.0}, "specific_energy_kWh_per_kg"),
    ("phone", "electrolyser 60 cells 2.0v/cell 800a, faradaic eff 97%, h2 kg/h?",
     "energy_electrolyser", {"I": "800 A", "N": 60, "V_cell": "2.0 V", "faradaic": 0.97}, "H2_kg_h"),
    ("given_find", "Given: N = 200 cells; V_cell = 1.85 V; I = 2000 A.\nFind: stack efficiency on the HHV basis.",
     "energy_electrolyser", {"I": "2000 A", "N": 200, "V_cell": "1.85 V"}, "efficiency_HHV"),
    ("email", "Dear Sophie,\n\nThe alkaline stack at the Rotterdam pilot (PO 88-231, commissioned 4 June) has 150 cells at 1.95 V each and runs at 4000 A with a Faradaic efficiency of 95%. What is its efficiency on the LHV basis? I need it for the monthly KPI sheet.\n\nKind regards,\nMaarten",
     "energy_electrolyser", {"I": "4000 A", "N": 150, "V_cell": "1.95 V", "faradaic": 0.95}, "efficiency_LHV"),
]

ANSWERABLE += [
    ("textbook", "A PEM fuel-cell stack of 120 cells operates at an average cell voltage of 0.68 V and a current of 250 A. Determine the hydrogen consumption rate in kg/s.",
     "energy_fuel_cell_stack", {"I": "250 A", "N": 120, "V_cell": "0.68 V"}, "H2_kg_s"),
    ("phone", "fc stack 80 cells 0.7v 150a, h2 consumption g/h?",
     "energy_fuel_cell_stack", {"I": "150 A", "N": 80, "V_cell": "0.7 V"}, "H2_g_h"),
    ("given_find", "Given: N = 400 cells; V_cell = 0.65 V; I = 300 A; fuel utilization = 85%.\nFind: the hydrogen mass flow fed to the stack.",
     "energy_fuel_cell_stack", {"I": "300 A", "N": 400, "V_cell": "0.65 V", "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hello Dieter,\n\nThe backup unit for data hall 3 (2 racks, 48 V bus) uses a 60-cell stack at 0.72 V per cell and 90 A. How much heat does it release, on the LHV basis? We need it for the HVAC sizing on Tuesday.\n\nGruß,\nAnja",
     "energy_fuel_cell_stack", {"I": "90 A", "N": 60, "V_cell": "0.72 V"}, "heat_LHV"),
]

ANSWERABLE += [
    ("textbook", "A fuel-cell stack consists of 90 cells in series, each at 0.7 V, carrying a current of 180 A. Calculate the electrical power of the stack.",
     "energy_stack_electrical_power", {"I": "180 A", "N": 90, "V_cell": "0.7 V"}, "P"),
    ("phone", "electrolyser stack 120 cells 1.95v 600a, power in kw?",
     "energy_stack_electrical_power", {"I": "600 A", "N": 120, "V_cell": "1.95 V"}, "P_kW"),
    ("given_find", "Given: N = 250 cells; V_cell = 0.66 V; I = 320 A.\nFind: stack voltage.",
     "energy_stack_electrical_power", {"I": "320 A", "N": 250, "V_cell": "0.66 V"}, "V_stack"),
    ("email", "Hi Lars,\n\nFor the Trondheim ferry retrofit (vessel MF Nidaros, 2 stacks) each stack has 400 cells at 0.72 V and runs at 350 A at cruise. What electrical power does one stack deliver?\n\nHilsen,\nIngrid",
     "energy_stack_electrical_power", {"I": "350 A", "N": 400, "V_cell": "0.72 V"}, "P"),
]

ANSWERABLE += [
    ("textbook", "Hydrogen at 20 bar and 300 K is compressed isentropically in a single stage to 80 bar. Calculate the outlet temperature.",
     "energy_hydrogen_isentropic_compression", {"p1": "20 bar", "T1": "300 K", "p2": "80 bar"}, "T2"),
    ("phone", "isentropic h2 compression 1bar 25c to 5bar, work kwh/kg?",
     "energy_hydrogen_isentropic_compression", {"p1": "1 bar", "T1": "25 degC", "p2": "5 bar"}, "w_kWh_per_kg"),
    ("given_find", "Given: p1 = 30 bar; T1 = 15 °C; p2 = 100 bar (reversible adiabatic, one stage).\nFind: specific compression work w.",
     "energy_hydrogen_isentropic_compression", {"p1": "30 bar", "T1": "15 degC", "p2": "100 bar"}, "w"),
    ("email", "Hi Matteo,\n\nFor the booster stage at the Bolzano refuelling station (HRS-2, 2 dispensers), hydrogen comes in at 200 bar and 20 °C and leaves at 500 bar. Assuming ideal adiabatic compression, what outlet temperature should the cooler design assume?\n\nCiao,\nGiulia",
     "energy_hydrogen_isentropic_compression", {"p1": "200 bar", "T1": "20 degC", "p2": "500 bar"}, "T2"),
]

ANSWERABLE += [
    ("textbook", "Calculate the minimum (reversible, isothermal) work per kilogram needed to compress hydrogen from 1 bar to 700 bar at 25 °C.",
     "energy_hydrogen_isothermal_compression", {"p1": "1 bar", "p2": "700 bar", "T": "25 degC"}, "w"),
    ("phone", "isothermal h2 compression work 20bar to 350bar at 15c, kwh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": "20 bar", "p2": "350 bar", "T": "15 degC"}, "w_kWh_per_kg"),
    ("given_find", "Given: p1 = 5 bar; p2 = 900 bar; T = 300 K (isothermal).\nFind: ratio of real-gas to ideal-gas work.",
     "energy_hydrogen_isothermal_compression", {"p1": "5 bar", "p2": "900 bar", "T": "300 K"}, "real_over_ideal"),
    ("email", "Hi Nadia,\n\nFor the storage cavern study (case B2, 3 compressors) we compress from 60 bar to 180 bar at 40 °C. What would the ideal-gas isothermal work per kg be, just as a benchmark?\n\nThanks,\nOmar",
     "energy_hydrogen_isothermal_compression", {"p1": "60 bar", "p2": "180 bar", "T": "40 degC"}, "w_ideal"),
]

ANSWERABLE += [
    ("textbook", "A 150 L Type IV tank holds hydrogen at 700 bar and 15 °C. Using a real-gas equation of state, calculate the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": "150 L", "p": "700 bar", "T": "15 degC"}, "mass"),
    ("phone", "h2 density at 350bar 20c in 60L tank?",
     "energy_hydrogen_tank", {"V": "60 L", "p": "350 bar", "T": "20 degC"}, "rho"),
    ("given_find", "Given: V = 2 m³; p = 200 bar (absolute); T = 288 K.\nFind: compressibility factor Z.",
     "energy_hydrogen_tank", {"V": "2 m^3", "p": "200 bar", "T": "288 K"}, "Z"),
    ("email", "Hello Ben,\n\nThe tube trailer for the Aberdeen bus depot (trailer TT-09, 9 tubes) has a total internal volume of 26 m³ and is filled to 300 bar at 10 °C. How much chemical energy (LHV, in kWh) does it carry?\n\nRegards,\nMhairi",
     "energy_hydrogen_tank", {"V": "26 m^3", "p": "300 bar", "T": "10 degC"}, "energy_LHV_kWh"),
]

# ---------------------------------------------------------------- solar geometry / time
ANSWERABLE += [
    ("textbook", "Using Spencer's formula, calculate the equation of time on day 307 of the year (3 November).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "equation of time day 45, in seconds?",
     "energy_equation_of_time", {"n": 45}, "eot_s"),
    ("given_find", "Given: day number n = 200; formula: PVCDROM.\nFind: the equation of time E in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "pvcdrom"}, "eot_min"),
    ("email", "Hi Rosa,\n\nWe're laying out the analemmatic sundial for the visitor centre (opening 1 September). Could you give me the equation of time in minutes for day 42? Spencer's formula is fine.\n\nBest,\nLiam",
     "energy_equation_of_time", {"n": 42, "method": "spencer"}, "eot_min"),
]

ANSWERABLE += [
    ("textbook", "Calculate the extraterrestrial normal irradiance on day 185 of the year using Spencer's expression for the Earth–Sun distance and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer", "solar_constant": "1367 W/m^2"}, "G_on"),
    ("phone", "extraterrestrial irradiance day 3?",
     "energy_extraterrestrial_irradiance", {"n": 3}, "G_on"),
    ("given_find", "Given: n = 80; Earth–Sun distance formula: ASCE.\nFind: the distance factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 80, "method": "asce"}, "distance_factor"),
    ("email", "Hi Kofi,\n\nFor the top-of-atmosphere normalisation in the satellite comparison (12 ground stations) I'm using a solar constant of 1361 W/m². What extraterrestrial normal irradiance does that give on day 355?\n\nRegards,\nAma",
     "energy_extraterrestrial_irradiance", {"n": 355, "solar_constant": "1361 W/m^2"}, "G_on"),
]

ANSWERABLE += [
    ("textbook", "Using Cooper's equation, calculate the solar declination on day 100 of the year.",
     "energy_solar_declination", {"n": 100, "method": "cooper"}, "declination_deg"),
    ("phone", "declination day 355, spencer, in radians?",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 235 (23 August); formula: Spencer.\nFind: solar declination δ in degrees.",
     "energy_solar_declination", {"n": 235, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Amara,\n\nFor the shading study at the Nairobi campus (blocks A–D) I need the sun's declination on day 15. Could you send me the value in degrees?\n\nBest,\nJoseph",
     "energy_solar_declination", {"n": 15}, "declination_deg"),
]

ANSWERABLE += [
    ("textbook", "Calculate the solar elevation angle at latitude 52.5° N, longitude 13.4° E on day 200 of the year at 14:30 local standard time, the time zone being UTC+1.",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 200, "clock": 14.5, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth at 33.9s 18.4e, day 15, 16:00 local std time, utc+2?",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 15, "clock": 16, "utc_offset": 2}, "azimuth_deg"),
    ("given_find", "Given: φ = 35.7° N; longitude = 139.7° E; n = 80; clock time 09:00; time zone UTC+9.\nFind: solar zenith angle.",
     "energy_solar_position", {"latitude": 35.7, "longitude": 139.7, "n": 80, "clock": 9, "utc_offset": 9}, "zenith_deg"),
    ("email", "Hi Chloe,\n\nFor the glare assessment near the Toulouse airport runway (receptor R4, 3 viewpoints) I need the sun's elevation at 18:00 local standard time on day 172, at latitude 43.6° N, longitude 1.4° E, time zone UTC+1. Could you compute it?\n\nMerci,\nLouis",
     "energy_solar_position", {"latitude": 43.6, "longitude": 1.4, "n": 172, "clock": 18, "utc_offset": 1}, "elevation_deg"),
]

ANSWERABLE += [
    ("textbook", "Determine the hour angle at 10:15 local standard time on day 300 of the year for a location at longitude 2.35° E in the UTC+1 time zone.",
     "energy_solar_time_hour_angle", {"n": 300, "clock": 10.25, "longitude": 2.35, "utc_offset": 1}, "hour_angle_deg"),
    ("phone", "apparent solar time at 11:00 clock, day 45, long 77.2e, utc+5.5?",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 11, "longitude": 77.2, "utc_offset": 5.5}, "solar_time_h"),
    ("given_find", "Given: n = 120; clock time 15:45; longitude 118.2° W; UTC−8.\nFind: hour angle ω.",
     "energy_solar_time_hour_angle", {"n": 120, "clock": 15.75, "longitude": -118.2, "utc_offset": -8}, "hour_angle_deg"),
    ("email", "Hello Sofia,\n\nThe solar-noon calibration on the Lisbon rooftop rig (longitude 9.14° W, UTC+0) needs the equation of time for day 310. I'll take the reading at 12:00 clock time. Could you give me the value in minutes?\n\nObrigada,\nTiago",
     "energy_solar_time_hour_angle", {"n": 310, "clock": 12, "longitude": -9.14, "utc_offset": 0}, "eot_min"),
]

ANSWERABLE += [
    ("textbook", "At a latitude of 45° N the solar declination is −10° and the hour angle is −30°. Calculate the solar zenith angle.",
     "energy_sun_angles", {"latitude": 45, "declination": -10, "hour_angle": -30}, "zenith_deg"),
    ("phone", "sun elevation lat 23n decl 20 hour angle 45?",
     "energy_sun_angles", {"latitude": 23, "declination": 20, "hour_angle": 45}, "elevation_deg"),
    ("given_find", "Given: φ = −33.9°; δ = −23.4°; ω = 60°.\nFind: solar azimuth angle (clockwise from north).",
     "energy_sun_angles", {"latitude": -33.9, "declination": -23.4, "hour_angle": 60}, "azimuth_deg"),
    ("email", "Hi Rami,\n\nFor the Amman greenhouse (site 2, 4 bays) I've got latitude 31.95° N, declination 12.3° and hour angle −15° for the morning case. What's the solar elevation?\n\nThanks,\nLayla",
     "energy_sun_angles", {"latitude": 31.95, "declination": 12.3, "hour_angle": -15}, "elevation_deg"),
]

ANSWERABLE += [
    ("textbook", "Calculate the length of the day at latitude 60° N, longitude 10.75° E on day 172 of the year (time zone UTC+1).",
     "energy_sunrise_sunset", {"latitude": 60, "longitude": 10.75, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("phone", "lat 51.5n long 0.1w day 355 utc+0, sunset time?",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": -0.1, "n": 355, "utc_offset": 0}, "sunset_h"),
    ("given_find", "Given: latitude 19.4° N; longitude 99.1° W; n = 60; time zone UTC−6.\nFind: local clock time of sunrise.",
     "energy_sunrise_sunset", {"latitude": 19.4, "longitude": -99.1, "n": 60, "utc_offset": -6}, "sunrise_h"),
    ("email", "Hi Emeka,\n\nFor scheduling the 2 cleaning crews at the Kano plant (latitude 12.0° N, longitude 8.5° E, UTC+1) on day 100, what's the clock time of solar noon?\n\nRegards,\nBola",
     "energy_sunrise_sunset", {"latitude": 12.0, "longitude": 8.5, "n": 100, "utc_offset": 1}, "solar_noon_h"),
]

# ---------------------------------------------------------------- lines
ANSWERABLE += [
    ("textbook", "The three conductors of a transposed overhead line have spacings of 4 m between phases a and b, 4 m between b and c, and 8 m between c and a. Calculate the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": "4 m", "D_bc": "4 m", "D_ca": "8 m"}, "GMD"),
    ("phone", "gmd for spacings ab 5.2m bc 6.1m ca 9.8m?",
     "energy_geometric_mean_distance", {"D_ab": "5.2 m", "D_bc": "6.1 m", "D_ca": "9.8 m"}, "GMD"),
    ("given_find", "Given: D_ab = 3 m; D_bc = 4 m; D_ca = 5 m.\nFind: the ratio of the GMD to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": "3 m", "D_bc": "4 m", "D_ca": "5 m"}, "ratio_to_mean"),
    ("email", "Hi Hamid,\n\nThe 132 kV tower drawings (DWG-0452, sheet 3) show phase spacings of 7.5 m (a–b), 7.5 m (b–c) and 12 m (c–a). What GMD should I use?\n\nThanks,\nVera",
     "energy_geometric_mean_distance", {"D_ab": "7.5 m", "D_bc": "7.5 m", "D_ca": "12 m"}, "GMD"),
]

ANSWERABLE += [
    ("textbook", "A 50 Hz three-phase transposed line uses solid round conductors of radius 1.2 cm with phase spacings of 6 m, 6 m and 12 m. Calculate the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": "6 m", "D_bc": "6 m", "D_ca": "12 m", "r": "1.2 cm", "f": "50 Hz"}, "L_mH_per_km"),
    ("phone", "60hz line, spacings 7m 7m 14m, cond radius 14mm gmr 11mm, capacitance to neutral nf/km?",
     "energy_line_parameters", {"D_ab": "7 m", "D_bc": "7 m", "D_ca": "14 m", "r": "14 mm", "gmr": "11 mm", "f": "60 Hz"}, "C_nF_per_km"),
    ("given_find", "Given: 400 kV, 50 Hz line; 2-conductor bundle, bundle spacing 40 cm; subconductor radius r = 1.6 cm, GMR = 1.25 cm; phase spacings 11 m, 11 m, 22 m.\nFind: surge-impedance loading (MW).",
     "energy_line_parameters", {"D_ab": "11 m", "D_bc": "11 m", "D_ca": "22 m", "r": "1.6 cm", "gmr": "1.25 cm", "n_bundle": 2, "spacing": "40 cm", "f": "50 Hz", "V": "400 kV"}, "SIL_MW"),
    ("email", "Hi Felipe,\n\nFor the Norte line (section N-3, 212 km) we use a 4-conductor bundle with 45 cm spacing, subconductor radius 1.5 cm and GMR 1.2 cm, and flat phase spacings of 12 m, 12 m and 24 m at 60 Hz. What surge impedance does that give?\n\nBest,\nRenata",
     "energy_line_parameters", {"D_ab": "12 m", "D_bc": "12 m", "D_ca": "24 m", "r": "1.5 cm", "gmr": "1.2 cm", "n_bundle": 4, "spacing": "45 cm", "f": "60 Hz"}, "Zc"),
]

ANSWERABLE += [
    ("textbook", "A three-phase short transmission line has a resistance of 2 Ω and a reactance of 4 Ω per phase. It delivers 5 MW at 11 kV and 0.8 power factor lagging. Calculate the sending-end line voltage.",
     "energy_short_line", {"Vr": "11 kV", "P": "5 MW", "pf": 0.8, "R": "2 ohm", "X": "4 ohm", "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 33kv recv, 10mw pf .9 lag, r 3.5ohm x 7ohm, regulation %?",
     "energy_short_line", {"Vr": "33 kV", "P": "10 MW", "pf": 0.9, "R": "3.5 ohm", "X": "7 ohm", "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: V_R = 66 kV; P = 20 MW; pf = 0.95 leading; R = 5 Ω; X = 12 Ω (per phase).\nFind: transmission efficiency.",
     "energy_short_line", {"Vr": "66 kV", "P": "20 MW", "pf": 0.95, "R": "5 ohm", "X": "12 ohm", "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi Tanvir,\n\nThe 11 kV overhead feeder to the Sylhet tea estate (5.2 km, 14 poles replaced last year) has R = 1.9 Ω and X = 1.6 Ω per phase. It delivers 2.5 MW at 11 kV, 0.85 lagging, at the far end. What are the line losses?\n\nRegards,\nNusrat",
     "energy_short_line", {"Vr": "11 kV", "P": "2.5 MW", "pf": 0.85, "R": "1.9 ohm", "X": "1.6 ohm", "pf_type": "lagging"}, "losses"),
]

ANSWERABLE += [
    ("textbook", "A 132 kV three-phase line is represented by a nominal-π circuit with total per-phase R = 20 Ω, X = 52 Ω and shunt susceptance 3.5 × 10⁻⁴ S. It supplies 60 MW at 132 kV and 0.85 power factor lagging. Find the sending-end line voltage.",
     "energy_medium_line", {"Vr": "132 kV", "P": "60 MW", "pf": 0.85, "R": "20 ohm", "X": "52 ohm", "B": "3.5e-4 S", "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi, 66kv recv, 25mw pf .8 lag, r 8ohm x 20ohm b 0.15ms, sending current?",
     "energy_medium_line", {"Vr": "66 kV", "P": "25 MW", "pf": 0.8, "R": "8 ohm", "X": "20 ohm", "B": "0.15 mS", "pf_type": "lagging"}, "Is"),
    ("given_find", "Given: medium line (nominal π); Vr = 220 kV; P = 120 MW; pf = 0.9 leading; R = 15 Ω; X = 80 Ω; B = 0.6 mS.\nFind: |A|.",
     "energy_medium_line", {"Vr": "220 kV", "P": "120 MW", "pf": 0.9, "R": "15 ohm", "X": "80 ohm", "B": "0.6 mS", "pf_type": "leading"}, "A_mag"),
    ("email", "Hi Ioana,\n\nThe 110 kV feeder to the Cluj industrial park (circuit C-12, 85 km) has R = 12 Ω, X = 34 Ω and a total shunt B of 0.25 mS per phase. At 45 MW, 0.92 lagging, delivered at 110 kV, what are the three-phase line losses with the nominal-π model?\n\nMulțumesc,\nAndrei",
     "energy_medium_line", {"Vr": "110 kV", "P": "45 MW", "pf": 0.92, "R": "12 ohm", "X": "34 ohm", "B": "0.25 mS", "pf_type": "lagging"}, "losses"),
]

ANSWERABLE += [
    ("textbook", "A 500 kV, 400 km three-phase transmission line has a total per-phase resistance of 11 Ω, reactance of 130 Ω and shunt susceptance of 1.8 mS. It delivers 800 MW at 500 kV and 0.95 power factor lagging. Using the exact long-line model, calculate the sending-end line voltage.",
     "energy_long_line", {"Vr": "500 kV", "P": "800 MW", "pf": 0.95, "R": "11 ohm", "X": "130 ohm", "B": "1.8 mS", "pf_type": "lagging"}, "Vs"),
    ("phone", "long line vr 345kv, 500mw pf .9 lag, r 9ohm x 110ohm b 1.4ms total, regulation %?",
     "energy_long_line", {"Vr": "345 kV", "P": "500 MW", "pf": 0.9, "R": "9 ohm", "X": "110 ohm", "B": "1.4 mS", "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: Vr = 230 kV; P = 150 MW at unity pf; R = 8 Ω, X = 75 Ω, B = 0.9 mS (totals per phase); long-line (distributed) model.\nFind: surge impedance magnitude |Zc|.",
     "energy_long_line", {"Vr": "230 kV", "P": "150 MW", "pf": 1, "R": "8 ohm", "X": "75 ohm", "B": "0.9 mS"}, "Zc_mag"),
    ("email", "Hello Aisha,\n\nFor the 765 kV interconnector (line L-5, commissioned 2019) the per-phase totals are R = 12 Ω, X = 280 Ω and B = 4.6 mS. With 1500 MW delivered at 765 kV and 0.98 pf lagging, what transmission efficiency does the exact long-line model give?\n\nRegards,\nKwame",
     "energy_long_line", {"Vr": "765 kV", "P": "1500 MW", "pf": 0.98, "R": "12 ohm", "X": "280 ohm", "B": "4.6 mS", "pf_type": "lagging"}, "efficiency_pct"),
]

ANSWERABLE += [
    ("textbook", "An 11 kV source supplies a load of 2 MW and 1.2 Mvar through a line with a resistance of 0.8 Ω and a reactance of 1.6 Ω per phase. Calculate the voltage at the load end.",
     "energy_two_bus_load_flow", {"Vs": "11 kV", "R": "0.8 ohm", "X": "1.6 ohm", "P": "2 MW", "Q": "1.2 Mvar"}, "Vr"),
    ("phone", "33kv feeder r 2.4ohm x 4.8ohm, load 8mw 3mvar, volt drop %?",
     "energy_two_bus_load_flow", {"Vs": "33 kV", "R": "2.4 ohm", "X": "4.8 ohm", "P": "8 MW", "Q": "3 Mvar"}, "voltage_drop_pct"),
    ("given_find", "Given: V_s = 66 kV; R = 6 Ω; X = 18 Ω; P = 25 MW; Q = −5 Mvar (capacitive).\nFind: line current.",
     "energy_two_bus_load_flow", {"Vs": "66 kV", "R": "6 ohm", "X": "18 ohm", "P": "25 MW", "Q": "-5 Mvar"}, "I"),
    ("email", "Hi Mateus,\n\nThe rural spur to Fazenda Boa Vista (line 14, 38 km) is fed at 22 kV from the substation and has R = 9 Ω and X = 7.5 Ω per phase. With the irrigation load at 1.8 MW and 0.9 Mvar, how much reactive power does the line itself absorb?\n\nAbraço,\nCarla",
     "energy_two_bus_load_flow", {"Vs": "22 kV", "R": "9 ohm", "X": "7.5 ohm", "P": "1.8 MW", "Q": "0.9 Mvar"}, "Q_loss"),
]

ANSWERABLE += [
    ("textbook", "In a two-bus system the line has r = 0.02 pu, x = 0.06 pu and a total shunt susceptance of 0.03 pu. Bus 1 is the slack bus held at 1.05 pu and bus 2 carries a load of 1.0 + j0.5 pu. Using the Newton–Raphson method, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.06 0.03", "loads": "2 1.0 0.5", "V1": 1.05}, "V", 1),
    ("phone", "nr load flow, lines 1-2 r.01 x.05, 1-3 r.02 x.08, 2-3 r.015 x.06 no charging, loads bus2 0.8+j0.3 bus3 0.6+j0.25pu, total losses?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0; 1 3 0.02 0.08 0; 2 3 0.015 0.06 0", "loads": "2 0.8 0.3; 3 0.6 0.25"}, "P_loss"),
    ("given_find", "Given (per unit, bus 1 slack at 1.0 pu):\nLines: 1–2 r = 0.02, x = 0.08, b = 0.02; 2–3 r = 0.01, x = 0.05, b = 0.01; 1–3 r = 0.03, x = 0.1, b = 0.02\nLoad at bus 2: P = 0.9, Q = 0.4\nPV generator at bus 3: P = 0.5, V = 1.02\nFind: reactive power of the generator at bus 3.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.08 0.02; 2 3 0.01 0.05 0.01; 1 3 0.03 0.1 0.02", "loads": "2 0.9 0.4", "gens": "3 0.5 1.02", "V1": 1.0}, "Q_gen", 0),
    ("email", "Hi Ana,\n\nQuick AC load flow for the Ilha Grande microgrid (Rev 2, 3 buses): the slack at bus 1 is set to 1.03 pu. Line 1-2: r 0.03, x 0.09, b 0.02 pu; line 2-3: r 0.04, x 0.1, b 0.01 pu. Loads are 0.5 + j0.2 pu at bus 2 and 0.4 + j0.15 pu at bus 3. How much reactive power does the slack supply?\n\nObrigado,\nRui",
     "energy_newton_load_flow", {"lines": "1 2 0.03 0.09 0.02; 2 3 0.04 0.1 0.01", "loads": "2 0.5 0.2; 3 0.4 0.15", "V1": 1.03}, "Q_slack"),
]

ANSWERABLE += [
    ("textbook", "A synchronous generator whose internal line voltage is 24 kV is connected to an infinite bus at 22 kV through a total transfer reactance of 2.5 Ω per phase. If it delivers 150 MW, calculate the power angle.",
     "energy_power_angle", {"V1": "22 kV", "V2": "24 kV", "X": "2.5 ohm", "P": "150 MW"}, "delta_deg"),
    ("phone", "sending 138kv recv 132kv, x 45ohm, 300mw, steady state limit mw?",
     "energy_power_angle", {"V1": "132 kV", "V2": "138 kV", "X": "45 ohm", "P": "300 MW"}, "Pmax"),
    ("given_find", "Given: V_sending = 400 kV; V_receiving = 390 kV; X = 80 Ω; P = 1200 MW.\nFind: stability margin (%).",
     "energy_power_angle", {"V1": "390 kV", "V2": "400 kV", "X": "80 ohm", "P": "1200 MW"}, "margin_pct"),
    ("email", "Hi Leon,\n\nThe tie between Station North (sending end, 225 kV) and the grid infinite bus (220 kV) has a transfer reactance of 60 Ω per phase. With 400 MW flowing, how much reactive power arrives at the infinite-bus end?\n\nThanks,\nMira",
     "energy_power_angle", {"V1": "220 kV", "V2": "225 kV", "X": "60 ohm", "P": "400 MW"}, "Q_received"),
]

# ---------------------------------------------------------------- per unit
ANSWERABLE += [
    ("textbook", "A generator rated 250 MVA, 20 kV has a per-unit resistance of 0.005 and a per-unit reactance of 0.18 on its own rating. Express its reactance in per unit on a 100 MVA, 22 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.18, "S_old": "250 MVA", "V_old": "20 kV", "S_new": "100 MVA", "V_new": "22 kV"}, "X_pu_new"),
    ("phone", "xfmr x 8% r 0.8% on 40mva 132kv, new base 100mva 138kv, new pu x?",
     "energy_per_unit_change_of_base", {"R_pu": 0.008, "X_pu": 0.08, "S_old": "40 MVA", "V_old": "132 kV", "S_new": "100 MVA", "V_new": "138 kV"}, "X_pu_new"),
    ("given_find", "Given: R = 0.01 pu, X = 0.12 pu on 50 MVA, 33 kV.\nNew base: 100 MVA, 33 kV.\nFind: |Z| in per unit on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.12, "S_old": "50 MVA", "V_old": "33 kV", "S_new": "100 MVA", "V_new": "33 kV"}, "Z_pu_new"),
    ("email", "Hi Zoran,\n\nThe grid code study (case file GC-2024-07) uses a 100 MVA base at 110 kV. Our 63 MVA, 115 kV transformer is listed with 0.004 pu resistance and 0.105 pu reactance on its own base. What's the per-unit resistance on the study base?\n\nThanks,\nMilica",
     "energy_per_unit_change_of_base", {"R_pu": 0.004, "X_pu": 0.105, "S_old": "63 MVA", "V_old": "115 kV", "S_new": "100 MVA", "V_new": "110 kV"}, "R_pu_new"),
]

ANSWERABLE += [
    ("textbook", "A 66 kV transmission line has a series resistance of 4 Ω and a reactance of 12 Ω per phase. Using a three-phase base of 100 MVA and 66 kV, calculate the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": "4 ohm", "X": "12 ohm", "S_base": "100 MVA", "V_base": "66 kV"}, "X_pu"),
    ("phone", "cable r 0.3ohm x 0.25ohm per phase, base 10mva 11kv, base current?",
     "energy_per_unit_impedance", {"R": "0.3 ohm", "X": "0.25 ohm", "S_base": "10 MVA", "V_base": "11 kV"}, "I_base"),
    ("given_find", "Given: R = 5 Ω; X = 40 Ω; S_base = 200 MVA; V_base = 230 kV.\nFind: the base impedance.",
     "energy_per_unit_impedance", {"R": "5 ohm", "X": "40 ohm", "S_base": "200 MVA", "V_base": "230 kV"}, "Z_base"),
    ("email", "Hello Nikhil,\n\nFor the 33 kV collector cable model in the Jaisalmer case (12 WTGs), the per-phase impedance is 1.8 Ω resistive and 2.6 Ω reactive. On a 100 MVA, 33 kV base, what is the per-unit resistance?\n\nRegards,\nDeepa",
     "energy_per_unit_impedance", {"R": "1.8 ohm", "X": "2.6 ohm", "S_base": "100 MVA", "V_base": "33 kV"}, "R_pu"),
]

# ---------------------------------------------------------------- wind resource
ANSWERABLE += [
    ("textbook", "At a wind farm site the air pressure measured at 2 m height is 1005 hPa and the air temperature, also measured at 2 m, is 12 °C. Estimate the air density at a hub height of 100 m.",
     "energy_hub_air_density", {"p": "1005 hPa", "h_p": "2 m", "T": "12 degC", "h_T": "2 m", "hub": "100 m"}, "rho"),
    ("phone", "air density at 120m hub, ideal gas, mast pressure 98.2kpa at 3m, temp 5c at 80m?",
     "energy_hub_air_density", {"p": "98.2 kPa", "h_p": "3 m", "T": "5 degC", "h_T": "80 m", "hub": "120 m", "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: p = 1013 hPa measured at 0 m; T = 20 °C measured at 10 m; hub height = 90 m.\nFind: air temperature at hub height.",
     "energy_hub_air_density", {"p": "1013 hPa", "h_p": "0 m", "T": "20 degC", "h_T": "10 m", "hub": "90 m"}, "T_hub"),
    ("email", "Dear Ole,\n\nFor the met-mast correction at Hornsea (mast M2, 6 booms): the barometer at 10 m reads 1021 hPa and the thermometer at 95 m shows 8 °C. What pressure should we expect at the 140 m hub?\n\nBest regards,\nFreya",
     "energy_hub_air_density", {"p": "1021 hPa", "h_p": "10 m", "T": "8 degC", "h_T": "95 m", "hub": "140 m"}, "p_hub"),
]

ANSWERABLE += [
    ("textbook", "A wind turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s – 0 kW, 5 m/s – 180 kW, 7 m/s – 520 kW, 9 m/s – 1050 kW, 11 m/s – 1650 kW, 13 m/s – 2000 kW, 25 m/s – 2000 kW. Estimate the turbine output at a hub-height wind speed of 8 m/s when the air density is 1.12 kg/m³.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 180, 520, 1050, 1650, 2000, 2000], "v": "8 m/s", "rho": "1.12 kg/m^3"}, "P"),
    ("phone", "density corrected curve: 4,6,8,10,12,25 m/s -> 0,300,900,1800,2300,2300kw, wind 9m/s, rho 1.05, output kw?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 300, 900, 1800, 2300, 2300], "v": "9 m/s", "rho": "1.05 kg/m^3"}, "P_kW"),
    ("given_find", "Given: power curve (v in m/s : P in kW) 3:0, 6:400, 9:1300, 12:2500, 25:2500; hub wind speed 10.5 m/s; air density 1.30 kg/m³.\nFind: density-corrected turbine output.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 400, 1300, 2500, 2500], "v": "10.5 m/s", "rho": "1.30 kg/m^3"}, "P"),
    ("email", "Hi Bruno,\n\nThe high-altitude site near La Paz (tower T1, 3 turbines) has an air density of only 0.82 kg/m³. Using the standard curve 3 m/s 0 kW, 5 m/s 100 kW, 7 m/s 350 kW, 9 m/s 750 kW, 11 m/s 900 kW, 25 m/s 900 kW, what output in kW should we expect at 8 m/s after density correction?\n\nSaludos,\nLucía",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 25], "powers": [0, 100, 350, 750, 900, 900], "v": "8 m/s", "rho": "0.82 kg/m^3"}, "P_kW"),
]

ANSWERABLE += [
    ("textbook", "A turbine has the power curve 4 m/s: 0 kW, 6 m/s: 250 kW, 8 m/s: 700 kW, 10 m/s: 1300 kW, 12 m/s: 1500 kW, 25 m/s: 1500 kW. Using linear interpolation, determine the output at a wind speed of 9 m/s.",
     "energy_power_curve_output", {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 250, 700, 1300, 1500, 1500], "v": "9 m/s"}, "P"),
    ("phone", "power curve 3,5,7,9,11,25 m/s -> 0,90,310,690,1000,1000 kw, output at 6.5m/s in kw?",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 11, 25], "powers": [0, 90, 310, 690, 1000, 1000], "v": "6.5 m/s"}, "P_kW"),
    ("given_find", "Given: speeds 3, 4, 6, 8, 10, 14, 25 m/s; powers 0, 40, 210, 520, 890, 1200, 1200 kW; hub wind speed 12 m/s.\nFind: turbine output power.",
     "energy_power_curve_output", {"speeds": [3, 4, 6, 8, 10, 14, 25], "powers": [0, 40, 210, 520, 890, 1200, 1200], "v": "12 m/s"}, "P"),
    ("email", "Hi Ewan,\n\nThe community turbine at Kilbride (commissioned 2016) has the manufacturer curve 2.5 m/s 0 kW, 5 m/s 20 kW, 7.5 m/s 60 kW, 10 m/s 100 kW, 20 m/s 100 kW. For an hourly mean of 6 m/s, what does the curve give in kW?\n\nCheers,\nIsla",
     "energy_power_curve_output", {"speeds": [2.5, 5, 7.5, 10, 20], "powers": [0, 20, 60, 100, 100], "v": "6 m/s"}, "P_kW"),
]

ANSWERABLE += [
    ("textbook", "A 2 MW turbine has the power curve 3 m/s: 0 kW, 5 m/s: 150 kW, 8 m/s: 800 kW, 12 m/s: 2000 kW, 25 m/s: 2000 kW (linear between points). At a site whose wind speeds follow a Weibull distribution with shape factor 2.1 and scale factor 8.2 m/s, estimate the annual energy production.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2.1, "c": "8.2 m/s"}, "AEP_MWh"),
    ("phone", "curve 4,7,10,13,25 m/s -> 0,400,1400,2500,2500kw, weibull k 1.9 c 7.5m/s, aep in mwh?",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 400, 1400, 2500, 2500], "k": 1.9, "c": "7.5 m/s"}, "AEP_MWh"),
    ("given_find", "Given: power curve (m/s → kW): 3 → 0, 6 → 250, 9 → 900, 12 → 1500, 25 → 1500; Weibull k = 2.3, c = 9 m/s.\nFind: capacity factor.",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 250, 900, 1500, 1500], "k": 2.3, "c": "9 m/s"}, "capacity_factor"),
    ("email", "Hi Niamh,\n\nFor the Donegal repowering option B (6 turbines) please use the single-turbine curve 3 m/s 0 kW, 5 m/s 200 kW, 7 m/s 700 kW, 9 m/s 1500 kW, 11 m/s 2300 kW, 13 m/s 2500 kW, 25 m/s 2500 kW with Weibull k = 2.0 and c = 8.8 m/s. How many MWh does one turbine produce over the 4380 hours of the winter half-year?\n\nThanks,\nCiarán",
     "energy_weibull_aep", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 200, 700, 1500, 2300, 2500, 2500], "k": 2.0, "c": "8.8 m/s", "hours": 4380}, "AEP_MWh"),
]

ANSWERABLE += [
    ("textbook", "Wind speeds at a site follow a Weibull distribution with shape factor k = 2 and scale factor c = 7.5 m/s. Taking the air density as 1.225 kg/m³, calculate the mean wind power density.",
     "energy_weibull_wind", {"k": 2, "c": "7.5 m/s", "rho": "1.225 kg/m^3"}, "power_density"),
    ("phone", "weibull k 1.8 c 6.5m/s rho 1.2, mean wind speed?",
     "energy_weibull_wind", {"k": 1.8, "c": "6.5 m/s", "rho": "1.2 kg/m^3"}, "v_mean"),
    ("given_find", "Given: k = 2.4; c = 9.2 m/s; ρ = 1.19 kg/m³.\nFind: the wind speed carrying maximum energy.",
     "energy_weibull_wind", {"k": 2.4, "c": "9.2 m/s", "rho": "1.19 kg/m^3"}, "v_max_energy"),
    ("email", "Hi Rashid,\n\nThe 12-month mast data from the Gulf of Suez site (mast GS-2, 4 levels) fit a Weibull with k = 2.9 and c = 10.1 m/s; air density is about 1.17 kg/m³. What's the most probable wind speed?\n\nRegards,\nYasmin",
     "energy_weibull_wind", {"k": 2.9, "c": "10.1 m/s", "rho": "1.17 kg/m^3"}, "v_most_probable"),
]

ANSWERABLE += [
    ("textbook", "Calculate the power available in the wind passing through the swept area of a 112 m diameter rotor when the wind speed is 9 m/s and the air density is 1.225 kg/m³.",
     "energy_wind_power", {"rho": "1.225 kg/m^3", "D": "112 m", "v": "9 m/s"}, "P_wind"),
    ("phone", "wind power density w/m2 at 12m/s, rho 1.18, rotor 40m?",
     "energy_wind_power", {"rho": "1.18 kg/m^3", "D": "40 m", "v": "12 m/s"}, "power_density"),
    ("given_find", "Given: D = 150 m; v = 10.5 m/s; ρ = 1.21 kg/m³; Cp = 0.45.\nFind: power captured by the rotor.",
     "energy_wind_power", {"rho": "1.21 kg/m^3", "D": "150 m", "v": "10.5 m/s", "cp": 0.45}, "P"),
    ("email", "Hi Mads,\n\nFor the Esbjerg test turbine (T-08, rotor diameter 164 m) at 8 m/s and 1.23 kg/m³, what's the Betz-limit power, i.e. the most we could ever extract?\n\nBest,\nSigrid",
     "energy_wind_power", {"rho": "1.23 kg/m^3", "D": "164 m", "v": "8 m/s"}, "P_betz"),
]

ANSWERABLE += [
    ("textbook", "The wind speed measured at 10 m over open farmland with a surface roughness length of 0.03 m is 6 m/s. Using the logarithmic wind profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": "6 m/s", "h1": "10 m", "h2": "80 m", "z0": "0.03 m"}, "v2"),
    ("phone", "log law, 5.2m/s at 20m, z0 0.1m, speed at 100m hub?",
     "energy_wind_shear_log", {"v1": "5.2 m/s", "h1": "20 m", "h2": "100 m", "z0": "0.1 m"}, "v2"),
    ("given_find", "Given: v1 = 4.8 m/s at h1 = 30 m; target height h2 = 120 m; z0 = 0.5 m; obstacle (forest canopy) height d = 20 m.\nFind: wind speed at 120 m (log profile).",
     "energy_wind_shear_log", {"v1": "4.8 m/s", "h1": "30 m", "h2": "120 m", "z0": "0.5 m", "d": "20 m"}, "v2"),
    ("email", "Hi Astrid,\n\nThe lidar at the Jutland site (unit L3) measured 7.1 m/s at 40 m. The terrain roughness length is about 0.05 m. What would the log profile give at the 125 m hub?\n\nMvh,\nNiels",
     "energy_wind_shear_log", {"v1": "7.1 m/s", "h1": "40 m", "h2": "125 m", "z0": "0.05 m"}, "v2"),
]

ANSWERABLE += [
    ("textbook", "A wind speed of 5.5 m/s is measured at a height of 10 m. Using the power law with a shear exponent of 0.14, estimate the wind speed at a hub height of 90 m.",
     "energy_wind_shear_power_law", {"v1": "5.5 m/s", "h1": "10 m", "h2": "90 m", "alpha": 0.14}, "v2"),
    ("phone", "power law shear, 6.3m/s at 50m, alpha 0.2, speed at 140m?",
     "energy_wind_shear_power_law", {"v1": "6.3 m/s", "h1": "50 m", "h2": "140 m", "alpha": 0.2}, "v2"),
    ("given_find", "Given: v = 4 m/s at 10 m; target height 60 m; shear exponent α = 0.16.\nFind: wind speed at 60 m.",
     "energy_wind_shear_power_law", {"v1": "4 m/s", "h1": "10 m", "h2": "60 m", "alpha": 0.16}, "v2"),
    ("email", "Hi Tobias,\n\nOur mast at the Brandenburg site (project BB-W7) reads 6.8 m/s at 60 m. With a shear exponent of 0.22 from the two-level fit, what speed do we get at the 166 m hub of the new turbines?\n\nGrüße,\nLena",
     "energy_wind_shear_power_law", {"v1": "6.8 m/s", "h1": "60 m", "h2": "166 m", "alpha": 0.22}, "v2"),
]

# ---------------------------------------------------------------- IAM
ANSWERABLE += [
    ("textbook", "Using the ASHRAE incidence angle modifier model with b0 = 0.05, determine the IAM for an angle of incidence of 55°.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam at aoi 70deg?",
     "energy_iam_ashrae", {"aoi": 70}, "iam"),
    ("given_find", "Given: θ = 40°; b0 = 0.04.\nFind: IAM (ASHRAE).",
     "energy_iam_ashrae", {"aoi": 40, "b0": 0.04}, "iam"),
    ("email", "Hi Lucas,\n\nThe datasheet for the bifacial modules on the Cádiz lot gives an ASHRAE b0 of 0.055. What incidence angle modifier does that give at 65°?\n\nSaludos,\nMarta",
     "energy_iam_ashrae", {"aoi": 65, "b0": 0.055}, "iam"),
]

ANSWERABLE += [
    ("textbook", "Using the physical (Fresnel) incidence angle modifier model for glass with refractive index 1.526, extinction coefficient 4 m⁻¹ and thickness 2 mm, calculate the IAM at an angle of incidence of 60°.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": "2 mm"}, "iam"),
    ("phone", "physical iam at aoi 75deg, default glass?",
     "energy_iam_physical", {"aoi": 75}, "iam"),
    ("given_find", "Given: aoi = 50°; n = 1.3 (AR-coated glass); K = 4 m⁻¹; L = 3.2 mm.\nFind: IAM (physical model).",
     "energy_iam_physical", {"aoi": 50, "n": 1.3, "K": 4, "L": "3.2 mm"}, "iam"),
    ("email", "Hi Viktor,\n\nFor the low-iron glass on the Alpine test rig (6 mini-modules) we measured n = 1.5 and estimate K = 2 per metre with a 4 mm thickness. What IAM does the physical model give at 80°?\n\nBest,\nElin",
     "energy_iam_physical", {"aoi": 80, "n": 1.5, "K": 2, "L": "4 mm"}, "iam"),
]

# ---------------------------------------------------------------- machines
ANSWERABLE += [
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has the following per-phase parameters referred to the stator: R1 = 0.3 Ω, X1 = 0.9 Ω, R2' = 0.25 Ω, X2' = 0.9 Ω and Xm = 30 Ω. Determine the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": "400 V", "f": "50 Hz", "poles": 4, "R1": "0.3 ohm", "X1": "0.9 ohm", "R2": "0.25 ohm", "X2": "0.9 ohm", "Xm": "30 ohm", "connection": "star"}, "T_max"),
    ("phone", "im 460v 60hz 6 pole delta, r1 .5 x1 1.2 r2 .4 x2 1.2 xm 45 ohm, slip at max torque?",
     "energy_induction_max_torque", {"VL": "460 V", "f": "60 Hz", "poles": 6, "R1": "0.5 ohm", "X1": "1.2 ohm", "R2": "0.4 ohm", "X2": "1.2 ohm", "Xm": "45 ohm", "connection": "delta"}, "s_maxT"),
    ("given_find", "Given: VL = 690 V; f = 50 Hz; 4 poles; star connection; R1 = 0.05 Ω; X1 = 0.3 Ω; R2' = 0.06 Ω; X2' = 0.35 Ω; Xm = 12 Ω.\nFind: starting torque.",
     "energy_induction_max_torque", {"VL": "690 V", "f": "50 Hz", "poles": 4, "R1": "0.05 ohm", "X1": "0.3 ohm", "R2": "0.06 ohm", "X2": "0.35 ohm", "Xm": "12 ohm", "connection": "star"}, "T_start"),
    ("email", "Hi Ahmed,\n\nThe 3.3 kV conveyor drive at Pit 2 (motor M-204, 6-pole, 50 Hz, star-connected) has R1 = 0.4 Ω, X1 = 2.8 Ω, R2' = 0.35 Ω, X2' = 3 Ω and Xm = 110 Ω per phase. What starting line current should we expect for the DOL start study?\n\nThanks,\nGrace",
     "energy_induction_max_torque", {"VL": "3.3 kV", "f": "50 Hz", "poles": 6, "R1": "0.4 ohm", "X1": "2.8 ohm", "R2": "0.35 ohm", "X2": "3 ohm", "Xm": "110 ohm", "connection": "star"}, "I_start"),
]

ANSWERABLE += [
    ("textbook", "A 460 V, 60 Hz, 4-pole, Y-connected induction motor has R1 = 0.64 Ω, X1 = 1.1 Ω, R2' = 0.332 Ω, X2' = 0.464 Ω and Xm = 26.3 Ω per phase. The rotational losses are 1.1 kW. At a slip of 2.2%, calculate the efficiency.",
     "energy_induction_motor", {"VL": "460 V", "f": "60 Hz", "poles": 4, "R1": "0.64 ohm", "X1": "1.1 ohm", "R2": "0.332 ohm", "X2": "0.464 ohm", "Xm": "26.3 ohm", "slip": 0.022, "connection": "star", "P_rot": "1.1 kW"}, "efficiency_pct"),
    ("phone", "im 400v 50hz 4p star r1 .25 x1 .8 r2 .2 x2 .8 xm 25ohm, slip 3%, torque?",
     "energy_induction_motor", {"VL": "400 V", "f": "50 Hz", "poles": 4, "R1": "0.25 ohm", "X1": "0.8 ohm", "R2": "0.2 ohm", "X2": "0.8 ohm", "Xm": "25 ohm", "slip": 0.03, "connection": "star"}, "T"),
    ("given_find", "Given: 415 V, 50 Hz, 6-pole, delta-connected motor; R1 = 1.2 Ω, X1 = 2.5 Ω, R2' = 1.0 Ω, X2' = 2.5 Ω, Xm = 60 Ω (per phase); slip s = 0.04.\nFind: power factor.",
     "energy_induction_motor", {"VL": "415 V", "f": "50 Hz", "poles": 6, "R1": "1.2 ohm", "X1": "2.5 ohm", "R2": "1.0 ohm", "X2": "2.5 ohm", "Xm": "60 ohm", "slip": 0.04, "connection": "delta"}, "pf"),
    ("email", "Hi Chris,\n\nFor the pump P-3 replacement at the Lakeside plant: the 380 V, 50 Hz, 2-pole, delta-connected motor has R1 = 0.15 Ω, X1 = 0.45 Ω, R2' = 0.12 Ω, X2' = 0.5 Ω and Xm = 18 Ω per phase, with about 900 W of friction, windage and core loss. At 2.5% slip, what shaft output power do we get?\n\nRegards,\nDana",
     "energy_induction_motor", {"VL": "380 V", "f": "50 Hz", "poles": 2, "R1": "0.15 ohm", "X1": "0.45 ohm", "R2": "0.12 ohm", "X2": "0.5 ohm", "Xm": "18 ohm", "slip": 0.025, "connection": "delta", "P_rot": "900 W"}, "P_out"),
]

ANSWERABLE += [
    ("textbook", "An 11 kV, star-connected, cylindrical-rotor synchronous generator delivers 300 A at 0.8 power factor lagging. Its synchronous reactance is 12 Ω per phase and its armature resistance 0.5 Ω per phase. Calculate the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": "11 kV", "IL": "300 A", "pf": 0.8, "Xs": "12 ohm", "Ra": "0.5 ohm", "pf_type": "lagging"}, "E_line"),
    ("phone", "sync gen 480v 60a pf .85 lead, xs 2.1ohm, power angle?",
     "energy_synchronous_generator", {"VL": "480 V", "IL": "60 A", "pf": 0.85, "Xs": "2.1 ohm", "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: VL = 6.6 kV (star); I = 200 A; pf = 0.9 lagging; Xs = 8 Ω; Ra = 0.3 Ω.\nFind: voltage regulation (%).",
     "energy_synchronous_generator", {"VL": "6.6 kV", "IL": "200 A", "pf": 0.9, "Xs": "8 ohm", "Ra": "0.3 ohm", "pf_type": "lagging"}, "regulation_pct"),
    ("email", "Hi Ruben,\n\nGenset G3 at the Arica mine (one of 4 units) runs at 400 V, 1200 A, pf 0.8 lagging. Its synchronous reactance is 0.25 Ω per phase and the armature resistance is zero for our purposes. What reactive power is it putting out?\n\nSaludos,\nCamila",
     "energy_synchronous_generator", {"VL": "400 V", "IL": "1200 A", "pf": 0.8, "Xs": "0.25 ohm", "Ra": "0 ohm", "pf_type": "lagging"}, "Q"),
]

ANSWERABLE += [
    ("textbook", "A 6-pole induction motor is supplied from a 50 Hz source and runs with a slip of 4%. Determine the rotor speed in rpm.",
     "energy_synchronous_speed", {"f": "50 Hz", "poles": 6, "s": 0.04}, "n_rotor_rpm"),
    ("phone", "sync speed 8 pole 60hz?",
     "energy_synchronous_speed", {"f": "60 Hz", "poles": 8}, "n_sync_rpm"),
    ("given_find", "Given: f = 60 Hz; P = 4 poles; rotor speed n = 1746 rpm.\nFind: slip.",
     "energy_synchronous_speed", {"f": "60 Hz", "poles": 4, "n_r": "1746 rpm"}, "slip"),
    ("email", "Hi Mikko,\n\nThe 50 Hz, 10-pole induction motor on the Imatra conveyor (line 3 of 7) turns at 594 rpm during the load test. What frequency do the rotor currents have?\n\nKiitos,\nAino",
     "energy_synchronous_speed", {"f": "50 Hz", "poles": 10, "n_r": "594 rpm"}, "slip_frequency"),
]

ANSWERABLE += [
    ("textbook", "A balanced star-connected load draws 50 A from a 400 V three-phase supply at a power factor of 0.85 lagging. Calculate the total real power.",
     "energy_three_phase_power", {"VL": "400 V", "IL": "50 A", "pf": 0.85, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone", "3ph delta load 415v 32a pf .9, kvar?",
     "energy_three_phase_power", {"VL": "415 V", "IL": "32 A", "pf": 0.9, "connection": "delta"}, "Q"),
    ("given_find", "Given: V_L = 690 V; I_L = 120 A; pf = 0.78 lagging; connection: delta.\nFind: phase current in the load.",
     "energy_three_phase_power", {"VL": "690 V", "IL": "120 A", "pf": 0.78, "connection": "delta", "pf_type": "lagging"}, "I_phase"),
    ("email", "Hi Wendy,\n\nThe chiller on level 4 (asset CH-02) measures 380 V line-to-line, 145 A and pf 0.92 lagging. It's a star-connected load. What apparent power is that?\n\nThanks,\nMike",
     "energy_three_phase_power", {"VL": "380 V", "IL": "145 A", "pf": 0.92, "connection": "star", "pf_type": "lagging"}, "S"),
]

# ---------------------------------------------------------------- transformers
ANSWERABLE += [
    ("textbook", "Two transformers operate in parallel on a 400 V busbar. Transformer 1 is rated 1000 kVA with a short-circuit voltage of 6% (resistive part 1%); transformer 2 is rated 630 kVA with a short-circuit voltage of 4.5% (resistive part 1.2%). The load is 1200 kW and 500 kvar. Determine the apparent power delivered by transformer 1.",
     "energy_parallel_transformers", {"S1": "1000 kVA", "vk1": 0.06, "vkr1": 0.01, "S2": "630 kVA", "vk2": 0.045, "vkr2": 0.012, "V_lv": "400 V", "P": "1200 kW", "Q": "500 kvar"}, "S1_share"),
    ("phone", "2 xfmrs parallel on 400v: 800kva uk 5% ur 1%, 500kva uk 6% ur 1.3%, load 900kw 300kvar, 2nd xfmr loading % of rating?",
     "energy_parallel_transformers", {"S1": "800 kVA", "vk1": 0.05, "vkr1": 0.01, "S2": "500 kVA", "vk2": 0.06, "vkr2": 0.013, "V_lv": "400 V", "P": "900 kW", "Q": "300 kvar"}, "share2_pct_of_rating"),
    ("given_find", "Given:\nT1: 2.5 MVA, vk = 7%, vkr = 0.9%\nT2: 1.6 MVA, vk = 6%, vkr = 1.0%\nCommon LV voltage 690 V; load 3 MW, 1.2 Mvar.\nFind: real power supplied by T2.",
     "energy_parallel_transformers", {"S1": "2.5 MVA", "vk1": 0.07, "vkr1": 0.009, "S2": "1.6 MVA", "vk2": 0.06, "vkr2": 0.010, "V_lv": "690 V", "P": "3 MW", "Q": "1.2 Mvar"}, "P2"),
    ("email", "Hi Stefan,\n\nAt the Nordhafen substation (bays 3 and 4) we want to parallel the old 1250 kVA unit (uk 5.5%, uR 1.1%) with a new 1600 kVA unit (uk 6%, uR 0.8%) on the 400 V bus. For a load of 2200 kW and 900 kvar, how much reactive power would the old unit carry?\n\nViele Grüße,\nClaudia",
     "energy_parallel_transformers", {"S1": "1250 kVA", "vk1": 0.055, "vkr1": 0.011, "S2": "1600 kVA", "vk2": 0.06, "vkr2": 0.008, "V_lv": "400 V", "P": "2200 kW", "Q": "900 kvar"}, "Q1"),
]

ANSWERABLE += [
    ("textbook", "A 1000 kVA, 11/0.415 kV distribution transformer has a short-circuit voltage of 5%, of which 1.1% is resistive, a no-load loss of 1.7 kW and a no-load current of 0.4%. Rated voltage is applied on the HV side. With a load of 700 kW and 300 kvar on the LV side, calculate the LV terminal voltage.",
     "energy_transformer_loading", {"sn": "1000 kVA", "V_hv": "11 kV", "V_lv": "415 V", "vk": 0.05, "vkr": 0.011, "P0": "1.7 kW", "i0": 0.004, "P": "700 kW", "Q": "300 kvar"}, "V_lv_actual"),
    ("phone", "xfmr 400kva 11/0.4kv uk 4% ukr 1.2%, p0 0.9kw, i0 0.5%, load 350kw 120kvar, loading %?",
     "energy_transformer_loading", {"sn": "400 kVA", "V_hv": "11 kV", "V_lv": "400 V", "vk": 0.04, "vkr": 0.012, "P0": "0.9 kW", "i0": 0.005, "P": "350 kW", "Q": "120 kvar"}, "loading_pct"),
    ("given_find", "Given: Sn = 2.5 MVA; 33/0.69 kV; vk = 7%; vkr = 0.8%; P0 = 2.8 kW; i0 = 0.25%; load on the LV side P = 2.0 MW, Q = 0.9 Mvar.\nFind: total real losses.",
     "energy_transformer_loading", {"sn": "2.5 MVA", "V_hv": "33 kV", "V_lv": "690 V", "vk": 0.07, "vkr": 0.008, "P0": "2.8 kW", "i0": 0.0025, "P": "2.0 MW", "Q": "0.9 Mvar"}, "P_loss"),
    ("email", "Hi Jakob,\n\nFor the Linz substation upgrade (TR-2, Dyn11) the nameplate is 1600 kVA, 20 kV / 400 V, uk 6%, ukr 1%, no-load loss 2.1 kW, no-load current 0.35%. At a load of 1300 kW and 500 kvar, what efficiency will it run at?\n\nLG,\nTheresa",
     "energy_transformer_loading", {"sn": "1600 kVA", "V_hv": "20 kV", "V_lv": "400 V", "vk": 0.06, "vkr": 0.01, "P0": "2.1 kW", "i0": 0.0035, "P": "1300 kW", "Q": "500 kvar"}, "efficiency_pct"),
]

ANSWERABLE += [
    ("textbook", "A 100 kVA transformer has a core loss of 600 W and a full-load copper loss of 1800 W. For a load power factor of 0.8, determine the fraction of full load at which maximum efficiency occurs.",
     "energy_transformer_max_efficiency", {"S": "100 kVA", "P_core": "600 W", "P_cu_fl": "1800 W", "pf": 0.8}, "load_fraction"),
    ("phone", "500kva xfmr, core loss 1.2kw, fl cu loss 5.5kw, pf .9, max eff %?",
     "energy_transformer_max_efficiency", {"S": "500 kVA", "P_core": "1.2 kW", "P_cu_fl": "5.5 kW", "pf": 0.9}, "efficiency_max_pct"),
    ("given_find", "Given: S = 250 kVA; P_core = 700 W; P_cu,fl = 3.2 kW; pf = 1.\nFind: the apparent power at which efficiency is maximum.",
     "energy_transformer_max_efficiency", {"S": "250 kVA", "P_core": "700 W", "P_cu_fl": "3.2 kW", "pf": 1}, "S_at_max"),
    ("email", "Hi Patrick,\n\nComparing the two quotes for the Galway depot transformer: option A is 315 kVA with 450 W no-load loss and 3.9 kW full-load copper loss. At 0.85 pf, what's its full-load efficiency?\n\nThanks,\nSiobhan",
     "energy_transformer_max_efficiency", {"S": "315 kVA", "P_core": "450 W", "P_cu_fl": "3.9 kW", "pf": 0.85}, "efficiency_full_load_pct"),
]

ANSWERABLE += [
    ("textbook", "A 50 kVA, 2400/240 V single-phase transformer has an equivalent series resistance of 1.2 Ω and reactance of 2.8 Ω referred to the primary, a core-loss resistance of 48 kΩ and a magnetizing reactance of 9.5 kΩ. Calculate the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": "50 kVA", "V1": "2400 V", "V2": "240 V", "Req": "1.2 ohm", "Xeq": "2.8 ohm", "Rc": "48 kohm", "Xm": "9.5 kohm", "load": 1, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "25kva 11000/415v xfmr, req 45ohm xeq 110ohm rc 150kohm xm 40kohm (hv side), eff at 75% load pf .9 lag?",
     "energy_transformer_performance", {"S": "25 kVA", "V1": "11000 V", "V2": "415 V", "Req": "45 ohm", "Xeq": "110 ohm", "Rc": "150 kohm", "Xm": "40 kohm", "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: S = 100 kVA; V1/V2 = 6600/400 V; Req = 4.5 Ω, Xeq = 12 Ω (referred to the primary); Rc = 90 kΩ; Xm = 22 kΩ; load = 50% of rating; pf = 0.85 leading.\nFind: primary current.",
     "energy_transformer_performance", {"S": "100 kVA", "V1": "6600 V", "V2": "400 V", "Req": "4.5 ohm", "Xeq": "12 ohm", "Rc": "90 kohm", "Xm": "22 kohm", "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "I1"),
    ("email", "Hi Arturo,\n\nThe 10 kVA isolation transformer in the lab (TX-LAB-3, 480/120 V) has Req = 0.9 Ω and Xeq = 1.6 Ω referred to the 480 V side, Rc = 6 kΩ and Xm = 1.8 kΩ. At full load and unity pf, what copper loss should we measure?\n\nBest,\nValeria",
     "energy_transformer_performance", {"S": "10 kVA", "V1": "480 V", "V2": "120 V", "Req": "0.9 ohm", "Xeq": "1.6 ohm", "Rc": "6 kohm", "Xm": "1.8 kohm", "load": 1, "pf": 1}, "P_cu"),
]

ANSWERABLE += [
    ("textbook", "The following test results were obtained on a single-phase transformer. Open-circuit test: 240 V, 1.6 A, 120 W. Short-circuit test: 60 V, 20.8 A, 300 W. Determine the equivalent leakage reactance referred to the side on which the short-circuit test was made.",
     "energy_transformer_tests", {"Voc": "240 V", "Ioc": "1.6 A", "Poc": "120 W", "Vsc": "60 V", "Isc": "20.8 A", "Psc": "300 W"}, "Xeq"),
    ("phone", "oc test 400v 2.1a 150w, sc test 25v 36a 420w, core loss resistance?",
     "energy_transformer_tests", {"Voc": "400 V", "Ioc": "2.1 A", "Poc": "150 W", "Vsc": "25 V", "Isc": "36 A", "Psc": "420 W"}, "Rc"),
    ("given_find", "Given: OC test: V = 230 V, I = 0.45 A, P = 30 W; SC test: V = 13.2 V, I = 6.0 A, P = 20.1 W.\nFind: magnetizing reactance Xm.",
     "energy_transformer_tests", {"Voc": "230 V", "Ioc": "0.45 A", "Poc": "30 W", "Vsc": "13.2 V", "Isc": "6.0 A", "Psc": "20.1 W"}, "Xm"),
    ("email", "Hi Gabriel,\n\nThe acceptance tests on the Maputo feeder transformer (serial 78-1121) came back: open-circuit 415 V, 3.2 A, 1.1 kW; short-circuit 520 V, 35 A, 4.6 kW. What's the short-circuit power factor?\n\nAbraços,\nLuisa",
     "energy_transformer_tests", {"Voc": "415 V", "Ioc": "3.2 A", "Poc": "1.1 kW", "Vsc": "520 V", "Isc": "35 A", "Psc": "4.6 kW"}, "pf_sc"),
]

# ---------------------------------------------------------------- plane of array
ANSWERABLE += [
    ("textbook", "A south-facing array (azimuth 180°) tilted at 30° receives DNI = 750 W/m², GHI = 720 W/m² and DHI = 120 W/m² when the sun is at zenith 37° and azimuth 165° on day 150 of the year. With a ground albedo of 0.2, calculate the total plane-of-array irradiance using the Hay–Davies model.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 37, "azimuth": 165, "dni": "750 W/m^2", "ghi": "720 W/m^2", "dhi": "120 W/m^2", "albedo": 0.2, "n": 150}, "poa_global"),
    ("phone", "hay davies sky diffuse on 25deg tilt facing 170, sun zen 50 az 200, dni 600 ghi 500 dhi 115 w/m2, albedo .25, day 260?",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 170, "zenith": 50, "azimuth": 200, "dni": "600 W/m^2", "ghi": "500 W/m^2", "dhi": "115 W/m^2", "albedo": 0.25, "n": 260}, "poa_sky_diffuse"),
    ("given_find", "Given:\ntilt 40°, surface azimuth 180°\nsolar zenith 60°, solar azimuth 230°\nDNI 520 W/m², GHI 360 W/m², DHI 100 W/m²\nalbedo 0.3, day of year 300\nFind: beam component of the plane-of-array irradiance (Hay–Davies).",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 180, "zenith": 60, "azimuth": 230, "dni": "520 W/m^2", "ghi": "360 W/m^2", "dhi": "100 W/m^2", "albedo": 0.3, "n": 300}, "poa_direct"),
    ("email", "Hi Ivo,\n\nFor the Plovdiv carport (lot 2, 312 modules): tilt 10°, azimuth 200°. At the reference hour the sun is at zenith 28°, azimuth 190°, with DNI 850, GHI 870 and DHI 120 W/m² on day 172; albedo is 0.18. What total in-plane irradiance does Hay-Davies give?\n\nThanks,\nDesislava",
     "energy_poa_haydavies", {"tilt": 10, "surface_azimuth": 200, "zenith": 28, "azimuth": 190, "dni": "850 W/m^2", "ghi": "870 W/m^2", "dhi": "120 W/m^2", "albedo": 0.18, "n": 172}, "poa_global"),
]

ANSWERABLE += [
    ("textbook", "A collector tilted at 45° faces south (azimuth 180°). The solar zenith angle is 55° and the solar azimuth 150°. The direct normal irradiance is 650 W/m², the global horizontal 480 W/m² and the diffuse horizontal 110 W/m², and the ground reflectance is 0.2. Using the isotropic sky model, determine the total irradiance on the collector.",
     "energy_poa_isotropic", {"tilt": 45, "surface_azimuth": 180, "zenith": 55, "azimuth": 150, "dni": "650 W/m^2", "ghi": "480 W/m^2", "dhi": "110 W/m^2", "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic poa ground reflected, 60deg tilt facing 180, zen 65 az 210, dni 500 ghi 320 dhi 110, albedo 0.6 (snow)?",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 65, "azimuth": 210, "dni": "500 W/m^2", "ghi": "320 W/m^2", "dhi": "110 W/m^2", "albedo": 0.6}, "poa_ground_diffuse"),
    ("given_find", "Given: β = 20°; surface azimuth 180°; θz = 30°; sun azimuth 180°; DNI = 880 W/m²; GHI = 890 W/m²; DHI = 128 W/m²; ρg = 0.2.\nFind: sky-diffuse irradiance on the tilted surface (isotropic model).",
     "energy_poa_isotropic", {"tilt": 20, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": "880 W/m^2", "ghi": "890 W/m^2", "dhi": "128 W/m^2", "albedo": 0.2}, "poa_sky_diffuse"),
    ("email", "Hello Ruth,\n\nQuick check for the Leeds school roof (job 23-117): modules at 35° tilt, azimuth 160°. Sun at zenith 45°, azimuth 140°; DNI 700, GHI 615, DHI 120 W/m²; albedo 0.2. Using the simple isotropic model, what's the total on the plane?\n\nCheers,\nAlan",
     "energy_poa_isotropic", {"tilt": 35, "surface_azimuth": 160, "zenith": 45, "azimuth": 140, "dni": "700 W/m^2", "ghi": "615 W/m^2", "dhi": "120 W/m^2", "albedo": 0.2}, "poa_global"),
]

ANSWERABLE += [
    ("textbook", "Use the Klucher model to compute the sky-diffuse irradiance on a surface tilted 30° facing south (azimuth 180°) when the sun's zenith angle is 40° and its azimuth 200°, with DNI = 780 W/m², GHI = 730 W/m², DHI = 130 W/m² and a ground albedo of 0.2.",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 200, "dni": "780 W/m^2", "ghi": "730 W/m^2", "dhi": "130 W/m^2", "albedo": 0.2}, "poa_sky_diffuse"),
    ("phone", "klucher poa total, tilt 15 az 180, sun zen 20 az 175, dni 900 ghi 950 dhi 104, albedo .2?",
     "energy_poa_klucher", {"tilt": 15, "surface_azimuth": 180, "zenith": 20, "azimuth": 175, "dni": "900 W/m^2", "ghi": "950 W/m^2", "dhi": "104 W/m^2", "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: tilt 50°; surface azimuth 135°; zenith 48°; solar azimuth 120°; DNI 560 W/m²; GHI 495 W/m²; DHI 120 W/m²; albedo 0.25.\nFind: total plane-of-array irradiance (Klucher).",
     "energy_poa_klucher", {"tilt": 50, "surface_azimuth": 135, "zenith": 48, "azimuth": 120, "dni": "560 W/m^2", "ghi": "495 W/m^2", "dhi": "120 W/m^2", "albedo": 0.25}, "poa_global"),
    ("email", "Hi Mateo,\n\nOn the Mendoza vineyard shade structure (4 rows, 2.5 m high) the panels sit at 25° tilt facing azimuth 0° (north, we're in the southern hemisphere). At midday the sun is at zenith 35°, azimuth 5°; DNI 820, GHI 800, DHI 130 W/m²; albedo 0.2. What ground-reflected irradiance reaches the panels with the Klucher model?\n\nSaludos,\nValentina",
     "energy_poa_klucher", {"tilt": 25, "surface_azimuth": 0, "zenith": 35, "azimuth": 5, "dni": "820 W/m^2", "ghi": "800 W/m^2", "dhi": "130 W/m^2", "albedo": 0.2}, "poa_ground_diffuse"),
]

ANSWERABLE += [
    ("textbook", "Using the Perez (1990) sky-diffuse model, calculate the total plane-of-array irradiance on a surface tilted 28° and facing south (180°) when the sun is at zenith 33° and azimuth 190°, with DNI 810 W/m², GHI 800 W/m², DHI 121 W/m² and albedo 0.2, on day 160 of the year.",
     "energy_poa_perez", {"tilt": 28, "surface_azimuth": 180, "zenith": 33, "azimuth": 190, "dni": "810 W/m^2", "ghi": "800 W/m^2", "dhi": "121 W/m^2", "albedo": 0.2, "n": 160}, "poa_global"),
    ("phone", "perez sky diffuse on 35deg tilt az 180, zen 55 az 235, dni 450 ghi 400 dhi 142, albedo .2, day 280?",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 55, "azimuth": 235, "dni": "450 W/m^2", "ghi": "400 W/m^2", "dhi": "142 W/m^2", "albedo": 0.2, "n": 280}, "poa_sky_diffuse"),
    ("given_find", "Given:\n- surface: tilt 20°, azimuth 190°\n- sun: zenith 25°, azimuth 170°\n- DNI 870 W/m², GHI 900 W/m², DHI 112 W/m²\n- albedo 0.2; day of year 185\nFind: angle of incidence on the surface (Perez run).",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 190, "zenith": 25, "azimuth": 170, "dni": "870 W/m^2", "ghi": "900 W/m^2", "dhi": "112 W/m^2", "albedo": 0.2, "n": 185}, "aoi_deg"),
    ("email", "Hi Hannah,\n\nFor the Tucson tracker benchmark (stow test, tracker frozen at 40° tilt facing azimuth 90°) at 8:30 on day 95: sun zenith 62°, azimuth 100°; DNI 700, GHI 450, DHI 121 W/m²; albedo 0.22. What total in-plane irradiance does Perez give?\n\nThanks,\nTyler",
     "energy_poa_perez", {"tilt": 40, "surface_azimuth": 90, "zenith": 62, "azimuth": 100, "dni": "700 W/m^2", "ghi": "450 W/m^2", "dhi": "121 W/m^2", "albedo": 0.22, "n": 95}, "poa_global"),
]

ANSWERABLE += [
    ("textbook", "Using the Reindl model, determine the sky-diffuse irradiance on a plane tilted 45° facing south (180°) when the sun is at zenith 50° and azimuth 160°, with DNI = 680 W/m², GHI = 560 W/m², DHI = 123 W/m², a ground albedo of 0.2, on day 100 of the year.",
     "energy_poa_reindl", {"tilt": 45, "surface_azimuth": 180, "zenith": 50, "azimuth": 160, "dni": "680 W/m^2", "ghi": "560 W/m^2", "dhi": "123 W/m^2", "albedo": 0.2, "n": 100}, "poa_sky_diffuse"),
    ("phone", "reindl poa total, tilt 30 facing 180, sun zen 40 az 180, dni 750 ghi 700 dhi 125, albedo .2, day 200?",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 180, "dni": "750 W/m^2", "ghi": "700 W/m^2", "dhi": "125 W/m^2", "albedo": 0.2, "n": 200}, "poa_global"),
    ("given_find", "Given: tilt 10°; surface azimuth 180°; zenith 20°; solar azimuth 200°; DNI 900 W/m²; GHI 950 W/m²; DHI 104 W/m²; albedo 0.15; n = 172.\nFind: total plane-of-array irradiance (Reindl).",
     "energy_poa_reindl", {"tilt": 10, "surface_azimuth": 180, "zenith": 20, "azimuth": 200, "dni": "900 W/m^2", "ghi": "950 W/m^2", "dhi": "104 W/m^2", "albedo": 0.15, "n": 172}, "poa_global"),
    ("email", "Hi Oscar,\n\nFor the Uppsala bifacial pilot (row 3, east end) the modules are at 60° tilt facing azimuth 180°. With the sun at zenith 70°, azimuth 200°, DNI 500, GHI 271 and DHI 100 W/m² on day 80, and fresh snow giving an albedo of 0.8, how much ground-reflected irradiance hits the front side using Reindl?\n\nHälsningar,\nKarin",
     "energy_poa_reindl", {"tilt": 60, "surface_azimuth": 180, "zenith": 70, "azimuth": 200, "dni": "500 W/m^2", "ghi": "271 W/m^2", "dhi": "100 W/m^2", "albedo": 0.8, "n": 80}, "poa_ground_diffuse"),
]

# ---------------------------------------------------------------- PV output
ANSWERABLE += [
    ("textbook", "A 10 kW PV array uses modules with a NOCT of 45 °C and a power temperature coefficient of −0.4 %/°C. Calculate the DC output when the plane-of-array irradiance is 900 W/m² and the ambient temperature is 30 °C.",
     "energy_pv_array_output", {"poa": "900 W/m^2", "T_air": "30 degC", "noct": "45 degC", "pdc0": "10 kW", "gamma": -0.004}, "pdc"),
    ("phone", "6.5kw array, noct 46c, gamma -0.38%/c, 850w/m2 poa, 28c amb, temp derate factor?",
     "energy_pv_array_output", {"poa": "850 W/m^2", "T_air": "28 degC", "noct": "46 degC", "pdc0": "6.5 kW", "gamma": -0.0038}, "derate"),
    ("given_find", "Given: P_dc0 = 250 kW; NOCT = 44 °C; γ = −0.0035 /K; G_POA = 1000 W/m²; T_amb = 35 °C.\nFind: cell temperature (°C).",
     "energy_pv_array_output", {"poa": "1000 W/m^2", "T_air": "35 degC", "noct": "44 degC", "pdc0": "250 kW", "gamma": -0.0035}, "T_cell_C"),
    ("email", "Hi Sunita,\n\nFor the Pune warehouse rooftop (180 kW DC, 2 inverters) the modules have NOCT 47 °C and a temperature coefficient of −0.37%/K. On a typical April noon we see 950 W/m² in plane and 36 °C ambient. What DC output should we expect?\n\nRegards,\nArjun",
     "energy_pv_array_output", {"poa": "950 W/m^2", "T_air": "36 degC", "noct": "47 degC", "pdc0": "180 kW", "gamma": -0.0037}, "pdc"),
]

ANSWERABLE += [
    ("textbook", "Using the PVWatts DC model, calculate the DC power of a 5 kW array when the effective irradiance on the cells is 820 W/m², the cell temperature is 48 °C and the temperature coefficient is −0.47 %/°C.",
     "energy_pvwatts_dc", {"G_eff": "820 W/m^2", "T_cell": "48 degC", "pdc0": "5 kW", "gamma": -0.0047}, "pdc"),
    ("phone", "pvwatts dc kw, 12kw system, 650w/m2 eff irradiance, cell 40c, gamma -0.35%?",
     "energy_pvwatts_dc", {"G_eff": "650 W/m^2", "T_cell": "40 degC", "pdc0": "12 kW", "gamma": -0.0035}, "pdc_kW"),
    ("given_find", "Given: G_eff = 1000 W/m²; T_cell = 60 °C; P_dc0 = 400 W; γ = −0.004 1/K.\nFind: P_dc.",
     "energy_pvwatts_dc", {"G_eff": "1000 W/m^2", "T_cell": "60 degC", "pdc0": "400 W", "gamma": -0.004}, "pdc"),
    ("email", "Hi Felix,\n\nIn the Zurich monitoring report (week 23) string 4 saw 540 W/m² effective irradiance at a cell temperature of 33 °C. The string is rated 7.2 kW DC with a coefficient of −0.34 %/K. What DC power in kW does PVWatts predict?\n\nGrüsse,\nNina",
     "energy_pvwatts_dc", {"G_eff": "540 W/m^2", "T_cell": "33 degC", "pdc0": "7.2 kW", "gamma": -0.0034}, "pdc_kW"),
]

ANSWERABLE += [
    ("textbook", "A PV inverter with a DC input rating of 5 kW and a nominal efficiency of 96% receives 3.2 kW of DC power. Using the PVWatts inverter model, calculate the AC output power.",
     "energy_pvwatts_inverter", {"pdc": "3.2 kW", "pdc0": "5 kW", "eta_nom": 0.96}, "pac"),
    ("phone", "pvwatts inverter eff at 800w dc in, 6kw inverter dc rating?",
     "energy_pvwatts_inverter", {"pdc": "800 W", "pdc0": "6 kW"}, "efficiency"),
    ("given_find", "Given: P_dc = 52 kW; inverter DC rating = 50 kW; η_nom = 0.98.\nFind: AC output power.",
     "energy_pvwatts_inverter", {"pdc": "52 kW", "pdc0": "50 kW", "eta_nom": 0.98}, "pac"),
    ("email", "Hi Ola,\n\nFor the Kraków school install (2 inverters, 36 modules each) one inverter has a 10 kW DC rating, a nominal efficiency of 97.5% and a reference efficiency of 97.8%. At 7.4 kW DC input, what would its conversion efficiency be?\n\nPozdrawiam,\nPiotr",
     "energy_pvwatts_inverter", {"pdc": "7.4 kW", "pdc0": "10 kW", "eta_nom": 0.975, "eta_ref": 0.978}, "efficiency"),
]

ANSWERABLE += [
    ("textbook", "A PV system has soiling losses of 3%, shading 2%, snow 0%, mismatch 2%, wiring 2%, connections 0.5%, light-induced degradation 1.5%, nameplate rating 1%, age 0% and availability 3%. Assuming the losses act independently, calculate the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.02, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts total loss %, soiling 5% shading 0, rest default?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.0}, "total_loss_pct"),
    ("given_find", "Given: soiling 2%; shading 4%; snow 1%; mismatch 2%; wiring 1.5%; connections 0.5%; LID 1.5%; nameplate 1%; age 2%; availability 2%.\nFind: the performance factor (product of (1 − loss)).",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.04, "snow": 0.01, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.02, "availability": 0.02}, "performance_factor"),
    ("email", "Hi Georgia,\n\nFor the older Adelaide carpark system (site code AD-CP1) I'm assuming 4% soiling, 1% shading, 3% wiring, 5% age-related loss and 1% availability loss, with the other PVWatts losses at their defaults. What's the total loss as a fraction?\n\nCheers,\nLiam",
     "energy_pvwatts_losses", {"soiling": 0.04, "shading": 0.01, "wiring": 0.03, "age": 0.05, "availability": 0.01}, "total_loss"),
]

# ================================================================ must not solve
REFUSED += [
    ("textbook", "A three-phase, 400 V, delta-connected load draws a line current of 30 A. Calculate the total real power consumed by the load.",
     "power factor not given"),
    ("textbook", "A 4-pole, 50 Hz induction motor runs at 1440 rpm. Calculate its full-load efficiency.",
     "efficiency needs the equivalent circuit and losses, none given"),
    ("textbook", "Using the Bird clear-sky model, calculate the clear-sky global horizontal irradiance for a solar zenith angle of 30°.",
     "the Bird clear-sky model is not offered (only Haurwitz and Ineichen)"),
    ("textbook", "A wind turbine with a 90 m rotor operates in a 10 m/s wind with an air density of 1.225 kg/m³. Calculate its tip-speed ratio.",
     "tip-speed ratio needs the rotor speed; no capability gives it"),
    ("textbook", "A PV module receives 800 W/m² on its plane at an ambient temperature of 25 °C. Using the NOCT model, find the cell temperature.",
     "NOCT of the module not given"),
    ("textbook", "A 100 L composite tank is filled with hydrogen at 350 bar. Calculate the mass of hydrogen stored.",
     "gas temperature not given"),
    ("textbook", "A short three-phase line delivers 10 MW at 33 kV and 0.9 power factor lagging over a line of resistance 3 Ω and reactance 6 Ω per phase; the line current is 400 A. Calculate the sending-end voltage.",
     "the stated 400 A contradicts the load (about 194 A)"),
    ("textbook", "Using the Liu and Jordan correlation, split a global horizontal irradiance of 600 W/m² at a zenith angle of 40° on day 150 into its diffuse and beam parts. Find the diffuse horizontal irradiance.",
     "Liu-Jordan decomposition is not offered (only Erbs and DISC)"),
    ("textbook", "A lead-acid battery bank has a rated capacity of 200 Ah and has completed 600 cycles. Calculate its state of health.",
     "state of health is not a quantity this model has"),
    ("textbook", "A single line-to-ground fault occurs at a bus with positive- and negative-sequence reactances of 0.2 pu each. Determine the fault current.",
     "zero-sequence reactance missing"),
    ("textbook", "Find the solar elevation angle at latitude 40° N at 10:00 local time on day 80.",
     "longitude and time zone missing"),
    ("textbook", "A PEM electrolyser stack of 100 cells operates at 1.8 V per cell. Calculate its hydrogen production rate in kg/h.",
     "stack current missing"),
    ("textbook", "A 500 MVA generator step-up transformer has a short-circuit voltage of 12%. Determine its X/R ratio.",
     "resistive part not given and no capability returns an X/R ratio"),
    ("textbook", "A synchronous generator with H = 5 s is connected to an infinite bus and delivers 0.8 pu. Calculate the critical clearing time for a three-phase fault.",
     "transfer limits before, during and after the fault missing"),
    ("textbook", "Calculate the annual degradation rate of a PV array whose output fell from 10 kW to 9.2 kW over 8 years, using the Jordan–Kurtz degradation model.",
     "degradation-rate model not offered"),
]

REFUSED += [
    ("phone", "pf of 3ph motor drawing 22a at 400v?",
     "power factor cannot be found without the real power"),
    ("phone", "inverter eff at 4kw dc in?",
     "inverter rating missing"),
    ("phone", "temp 12c at 2m, hub 100m, air density at hub?",
     "air pressure missing"),
    ("phone", "volt drop on 95mm2 cu cable 120m, 400v 80a?",
     "cable resistance per km not given; cable sizing not a capability"),
    ("phone", "cycle life of lfp at 80% dod?",
     "cycle life is not a quantity this model has"),
    ("phone", "lcoe for 5mw pv plant capex 4m opex 60k/yr?",
     "levelised cost is not a capability"),
    ("phone", "slg fault x1 .2 x2 .2 x0 .1pu, current in ka?",
     "kA needs a base power and voltage; the fault capability gives per unit only"),
    ("phone", "sunrise time lat 48n?",
     "longitude, day and time zone missing"),
    ("phone", "xfmr max eff load, core loss 800w?",
     "rating, full-load copper loss and pf missing"),
    ("phone", "4p 50hz motor slip 3% running 1470rpm, rotor freq?",
     "slip 3% and 1470 rpm contradict each other (1470 rpm is 2%)"),
    ("phone", "string voc at -10c, 20 modules?",
     "module data missing"),
    ("phone", "perez poa tilt 30 az 180, dni 700 ghi 600 dhi 150, albedo .2, day 180?",
     "sun zenith and azimuth missing"),
    ("phone", "h2 mass in 50L tank at 700bar, 15c or 25c?",
     "two different temperatures"),
    ("phone", "fc stack 0.7v/cell 200a, h2 use g/h?",
     "number of cells missing"),
    ("phone", "econ dispatch lambda, 3 units, demand 600mw?",
     "unit cost curves missing"),
]

REFUSED += [
    ("given_find", "Given: V_L = 400 V; I_L = 25 A; star connection.\nFind: real power P.",
     "power factor missing"),
    ("given_find", "Given: OCV = 3.7 V; R0 = 20 mΩ; I = 10 A; t = 30 s.\nFind: terminal voltage with a one-RC model.",
     "R1 and C1 missing"),
    ("given_find", "Given: k = 2; c = 7 m/s.\nFind: mean wind power density.",
     "air density missing"),
    ("given_find", "Given: zenith = 30°; Linke turbidity = 3; altitude 500 m.\nFind: clear-sky GHI (Ineichen).",
     "day of year missing"),
    ("given_find", "Given: GHI = 500 W/m²; zenith = 40°; n = 150.\nFind: DNI using the DIRINT model.",
     "DIRINT is not offered (DISC and Erbs only)"),
    ("given_find", "Given: lines 1–2 x = 0.1 pu, 2–3 x = 0.2 pu; P2 = −0.5 pu, P3 = −0.3 pu; bus 1 slack.\nFind: bus voltage magnitudes from the DC power flow.",
     "DC power flow has no voltage magnitudes"),
    ("given_find", "Given: R = 0.5 Ω/km; X = 0.4 Ω/km; load 2 MW at 0.9 pf lagging.\nFind: sending-end voltage.",
     "line length and receiving voltage missing"),
    ("given_find", "Given: rotor diameter 100 m; wind speed 12 m/s; air density 1.225 kg/m³; hub height 120 m.\nFind: annual energy production.",
     "AEP needs a power curve and a wind distribution"),
    ("given_find", "Given: cell temperature 45 °C; G = 800 W/m²; P_dc0 = 5 kW.\nFind: P_dc (PVWatts).",
     "temperature coefficient missing"),
    ("given_find", "Given: X''d = 0.15 pu; S = 100 MVA; V = 13.8 kV.\nFind: DC offset of the asymmetrical fault current after 3 cycles.",
     "DC offset / X/R decay is not in the model"),
    ("given_find", "Given: p1 = 1 bar; T1 = 300 K; p2 = 200 bar; two-stage compression with intercooling back to 300 K.\nFind: total compression work.",
     "multi-stage intercooled compression is not offered (single stage only)"),
    ("given_find", "Given: open-circuit test 240 V, 2 A, 80 W.\nFind: equivalent series resistance Req.",
     "short-circuit test missing"),
    ("given_find", "Given: S_base = 100 MVA; V_base = 132 kV; Z_base = 150 Ω; X = 20 Ω.\nFind: X in per unit.",
     "stated Z_base contradicts the bases (174.24 Ω)"),
    ("given_find", "Given: NOCT = 45 °C; ambient 25 °C; wind speed 2 m/s.\nFind: module temperature.",
     "irradiance missing"),
    ("given_find", "Given: three generators with 5% droop rated 200, 300 and 500 MW; load increase 50 MW.\nFind: new system frequency.",
     "nominal frequency missing"),
]

REFUSED += [
    ("email", "Hi Kari,\n\nCould you work out the sunset time for the Bergen site on day 200? Latitude is 60.4° N. I need it for the 3 pm planning meeting.\n\nThanks,\nTor",
     "longitude and time zone missing"),
    ("email", "Hi all,\n\nThe 2 MW turbine at site K (rotor 90 m, hub 80 m) sees a mean wind speed of 7 m/s. What will its annual energy production be? We present to the bank on Monday.\n\nBest,\nSean",
     "power curve and Weibull parameters missing"),
    ("email", "Hello Priyanka,\n\nFor the Bristol storage project (4 containers), what internal cell temperature will the pack reach after 2 hours at 1C discharge? The ambient is 25 °C.\n\nRegards,\nTom",
     "thermal behaviour of the pack is not in the model"),
    ("email", "Hi Jan,\n\nSite survey at the Lelystad plant (6 drives, 2 MW total, 6-pulse): what total harmonic distortion should we expect at the point of common coupling?\n\nGroeten,\nPieter",
     "harmonic distortion is not a capability"),
    ("email", "Hi Mona,\n\nThe electrolyser at the Esbjerg site runs at 5000 A with 1.9 V per cell. How much hydrogen does it make per hour? I need it for the 10:00 call.\n\nThanks,\nAnders",
     "number of cells missing"),
    ("email", "Hello Raj,\n\nThe open-circuit test on TR-4 gave 11 kV, 2 A and 5 kW. What is its full-load efficiency at 0.8 pf? Reports are due Thursday.\n\nRegards,\nNeha",
     "short-circuit data, rating and load missing"),
    ("email", "Hi Marta,\n\nThe Pune 33 kV line (12 km) delivers 8 MW at 0.9 pf lagging, per-phase R is 2.4 Ω. What sending-end voltage do we need?\n\nThanks,\nVikram",
     "line reactance missing"),
    ("email", "Hi Ben,\n\nThe bus depot tank holds 5 kg of hydrogen at 350 bar. What temperature is the gas at? Asking for the 2 pm safety review.\n\nCheers,\nMhairi",
     "tank volume missing; the model gives mass from volume, pressure and temperature"),
    ("email", "Hello Chen,\n\nFor the Dunhuang site (altitude 1140 m, Linke turbidity 3) could you give me the Ineichen clear-sky GHI on day 180? It's for slide 7.\n\nThanks,\nWei",
     "solar zenith angle missing"),
    ("email", "Hi Dana,\n\nThe new 75 kW pump motor for line 2 (4-pole, 50 Hz) arrived today. What is its rated torque according to the equivalent circuit model?\n\nRegards,\nChris",
     "equivalent-circuit parameters, voltage and slip missing"),
    ("email", "Hi Yasmin,\n\nThe mast data fit a Weibull with k = 2.1 and c = 8.4 m/s, air density 1.2 kg/m³. What turbulence intensity should we use for the IEC class check?\n\nBest,\nRashid",
     "turbulence intensity is not in the model"),
    ("email", "Hi Aino,\n\nThe 4-pole, 50 Hz induction motor on conveyor 2 runs at 1500 rpm with 3% slip according to the test sheet. What's the rotor current frequency?\n\nKiitos,\nMikko",
     "1500 rpm (zero slip) contradicts 3% slip"),
    ("email", "Hi Stefan,\n\nWe're paralleling a 1000 kVA (uk 6%) and an 800 kVA (uk 5%) transformer at the Nordhafen site. How would a 1.5 MW load be shared between them?\n\nViele Grüße,\nClaudia",
     "resistive parts, secondary voltage and the load's reactive power missing"),
    ("email", "Hi Francesca,\n\nThe AGM bank at the weather station ran 10 h at 10 A in the last capacity test. How long will it last at 25 A?\n\nCiao,\nPaolo",
     "Peukert fit needs at least two tests"),
    ("email", "Hi Irena,\n\nCould you run a security-constrained optimal power flow for the 5-bus Ravna case with the 2-4 line limited to 80 MW and tell me the resulting total cost? Deadline is Friday.\n\nThanks,\nBogdan",
     "optimal power flow with line limits is not offered"),
]
