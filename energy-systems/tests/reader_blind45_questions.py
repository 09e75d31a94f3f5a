"""Blind reader question set 45 for the energy-systems calculator.

Written blind from the capability records (model.json) alone: procedure
names, methods, assumptions, inputs (symbols, meanings, kinds, choices,
defaults) and outputs. Nothing of how the program reads questions was seen,
and no question was put to the reader. Every expected value comes from the
structured solver (`qv solve`) through gen_reader_blind.py.

Four questions per capability, one per register (textbook, phone,
given_find, email); 15 refused questions per register.
"""
import math

KWH = 3.6e6            # J per kWh
AH = 3600.0            # C per Ah
BAR = 1e5              # Pa per bar
HPA = 100.0            # Pa per hPa
RPM = 2 * math.pi / 60  # rad/s per rpm
MPH = 0.44704          # m/s per mph
FT = 0.3048            # m per ft


def K(c):
    """degC -> K"""
    return c + 273.15


ANSWERABLE = [
    # ---------------------------------------------------------------- actuator disc
    ("textbook",
     "An ideal actuator disc of diameter 90 m operates in a 9 m/s free stream of air of density "
     "1.225 kg/m³ with an axial induction factor of 0.28. Using momentum theory, determine the "
     "power coefficient of the disc.",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.225, "D": 90.0, "v": 9.0}, "Cp"),
    ("phone",
     "actuator disc a=0.2 rho 1.19 D 60m wind 11m/s thrust on rotor?",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.19, "D": 60.0, "v": 11.0}, "T"),
    ("given_find",
     "Given: axial induction factor a = 0.33; air density 1.2 kg/m^3; rotor diameter 120 m; "
     "free-stream wind speed 8 m/s.\nFind: the power coefficient Cp.",
     "energy_actuator_disc", {"a": 0.33, "rho": 1.2, "D": 120.0, "v": 8.0}, "Cp"),
    ("email",
     "Hi Priya,\n\nFor the Kestrel Ridge concept study (review Thursday at 2 pm) I'm doing a quick "
     "momentum-theory check: 100 m rotor, 10.5 m/s free stream, air at 1.21 kg/m³ and an axial "
     "induction factor of 0.3. Could you tell me how much power the disc extracts?\n\nThanks,\nTom",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.21, "D": 100.0, "v": 10.5}, "P"),

    # ---------------------------------------------------------------- air mass
    ("textbook",
     "The sun stands at a zenith angle of 52° above a sea-level site. Using the Kasten and Young "
     "(1989) formula, calculate the relative optical air mass.",
     "energy_air_mass", {"zenith": 52.0, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone",
     "air mass zen 65deg simple model, site press 870hpa, absolute AM?",
     "energy_air_mass", {"zenith": 65.0, "model": "simple", "pressure": 870 * HPA}, "AM_absolute"),
    ("given_find",
     "Given: solar zenith angle 71.5°; Kasten (1966) air-mass formula.\nFind: the relative air mass.",
     "energy_air_mass", {"zenith": 71.5, "model": "kasten1966"}, "AM_relative"),
    ("email",
     "Hello Marco,\n\nAt the Altiplano survey site (ALT-03, about 3800 m up) the barometer reads "
     "640 hPa. With the sun 38° from the zenith, what absolute air mass do we get with the "
     "Gueymard 2003 model? I need it for the spectral runs on Friday.\n\nCheers,\nAna",
     "energy_air_mass", {"zenith": 38.0, "model": "gueymard2003", "pressure": 640 * HPA},
     "AM_absolute"),

    # ---------------------------------------------------------------- angle of incidence
    ("textbook",
     "A photovoltaic array is tilted 25° from the horizontal and faces due south (azimuth 180°). "
     "When the sun is at a zenith angle of 35° and an azimuth of 150°, what is the angle of "
     "incidence of the beam radiation on the array?",
     "energy_angle_of_incidence",
     {"tilt": 25.0, "surface_azimuth": 180.0, "zenith": 35.0, "azimuth": 150.0}, "aoi_deg"),
    ("phone",
     "panel tilt 35 facing sw az 225, sun zen 50 az 200, cos of incidence angle?",
     "energy_angle_of_incidence",
     {"tilt": 35.0, "surface_azimuth": 225.0, "zenith": 50.0, "azimuth": 200.0}, "cos_aoi"),
    ("given_find",
     "Given: surface tilt 10°, surface azimuth 90° (east-facing); sun zenith 60°, sun azimuth 110°.\n"
     "Find: the angle of incidence on the surface.",
     "energy_angle_of_incidence",
     {"tilt": 10.0, "surface_azimuth": 90.0, "zenith": 60.0, "azimuth": 110.0}, "aoi_deg"),
    ("email",
     "Hi Jen,\n\nOn the Dockside carport (drawing rev C) the roof slope is 15° and it faces "
     "azimuth 160°. At our 2 pm check point the sun is at zenith 42° and azimuth 215°. What's the "
     "cosine of the incidence angle there?\n\nThanks,\nRaj",
     "energy_angle_of_incidence",
     {"tilt": 15.0, "surface_azimuth": 160.0, "zenith": 42.0, "azimuth": 215.0}, "cos_aoi"),

    # ---------------------------------------------------------------- battery pack sizing
    ("textbook",
     "A 48 V, 15 kWh battery pack is to be built from LFP cells with a nominal voltage of 3.2 V and "
     "a capacity of 100 Ah. How many cells are needed in total?",
     "energy_battery_pack_sizing",
     {"V_target": 48.0, "E_target": 15 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_cells"),
    ("phone",
     "pack 400v 60kwh from nmc cells 3.6v 50ah, how many parallel strings?",
     "energy_battery_pack_sizing",
     {"V_target": 400.0, "E_target": 60 * KWH, "V_cell": 3.6, "Q_cell": 50 * AH}, "N_parallel"),
    ("given_find",
     "Given: required pack voltage 24 V; required energy 5 kWh; cell 3.7 V, 18 Ah.\n"
     "Find: total number of cells.",
     "energy_battery_pack_sizing",
     {"V_target": 24.0, "E_target": 5 * KWH, "V_cell": 3.7, "Q_cell": 18 * AH}, "N_cells"),
    ("email",
     "Hi Leo,\n\nFor the harbour ferry retrofit (PO 7741) we need a 700 V, 250 kWh pack built from "
     "3.65 V, 120 Ah prismatic cells. What pack capacity in Ah does that layout end up with?\n\n"
     "Regards,\nMia",
     "energy_battery_pack_sizing",
     {"V_target": 700.0, "E_target": 250 * KWH, "V_cell": 3.65, "Q_cell": 120 * AH}, "Q_pack_Ah"),

    # ---------------------------------------------------------------- battery RC discharge
    ("textbook",
     "A lithium-ion cell is modelled by a one-RC equivalent circuit with an open-circuit voltage of "
     "3.7 V, R0 = 18 mΩ, R1 = 12 mΩ and C1 = 2500 F. It is discharged at a constant 20 A. What is "
     "the terminal voltage 45 s after the current step?",
     "energy_battery_rc_discharge",
     {"OCV": 3.7, "R0": 0.018, "R1": 0.012, "C1": 2500.0, "I": 20.0, "t": 45.0}, "V_terminal"),
    ("phone",
     "cell ocv 3.65v r0 25mohm r1 15mohm c1 1800F, 10a for 120s, terminal v?",
     "energy_battery_rc_discharge",
     {"OCV": 3.65, "R0": 0.025, "R1": 0.015, "C1": 1800.0, "I": 10.0, "t": 120.0}, "V_terminal"),
    ("given_find",
     "Given: OCV = 4.0 V; R0 = 0.015 Ω; R1 = 0.02 Ω; C1 = 3000 F; discharge current 15 A; "
     "t = 300 s.\nFind: heat generated in R0 and R1.",
     "energy_battery_rc_discharge",
     {"OCV": 4.0, "R0": 0.015, "R1": 0.02, "C1": 3000.0, "I": 15.0, "t": 300.0}, "heat"),
    ("email",
     "Hi Sven,\n\nFor the BMS validation on rig B next Tuesday we'll apply a 30 A discharge step for "
     "600 s to a cell with OCV 3.8 V, R0 10 mΩ, R1 8 mΩ and C1 5000 F. Can you work out the energy "
     "delivered to the load, in Wh?\n\nBest,\nCarla",
     "energy_battery_rc_discharge",
     {"OCV": 3.8, "R0": 0.010, "R1": 0.008, "C1": 5000.0, "I": 30.0, "t": 600.0}, "E_Wh"),

    # ---------------------------------------------------------------- Faiman
    ("textbook",
     "Using the Faiman model with u0 = 25 W/(m²·K) and u1 = 6.84 W·s/(m³·K), estimate the module "
     "temperature in °C for a plane-of-array irradiance of 900 W/m², an ambient temperature of "
     "28 °C and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman",
     {"poa": 900.0, "T_air": K(28), "wind": 3.0, "u0": 25.0, "u1": 6.84}, "T_cell_C"),
    ("phone",
     "faiman poa 750w/m2 amb 15c wind 1.5m/s, module temp in kelvin?",
     "energy_cell_temperature_faiman",
     {"poa": 750.0, "T_air": K(15), "wind": 1.5}, "T_cell"),
    ("given_find",
     "Given: G_poa = 1050 W/m²; T_amb = 35 °C; wind speed 0.8 m/s; u0 = 30 W/m²K; "
     "u1 = 5 W·s/m³K.\nFind: module temperature (°C) by the Faiman model.",
     "energy_cell_temperature_faiman",
     {"poa": 1050.0, "T_air": K(35), "wind": 0.8, "u0": 30.0, "u1": 5.0}, "T_cell_C"),
    ("email",
     "Hi Nadia,\n\nFor the Sonora tracker yield model we need the Faiman module temperature at "
     "620 W/m² POA, 22 °C ambient and 4.5 m/s wind, with the standard Faiman coefficients. Please "
     "give it in kelvin, since that is what the simulation input file expects.\n\nThanks,\nOmar",
     "energy_cell_temperature_faiman",
     {"poa": 620.0, "T_air": K(22), "wind": 4.5}, "T_cell"),

    # ---------------------------------------------------------------- NOCT
    ("textbook",
     "A module with a nominal operating cell temperature of 46 °C receives 950 W/m² at an ambient "
     "temperature of 30 °C. Estimate the cell temperature in degrees Celsius.",
     "energy_cell_temperature_noct",
     {"poa": 950.0, "T_air": K(30), "noct": K(46)}, "T_cell_C"),
    ("phone",
     "noct 44c irr 600w/m2 amb 12c, cell temp in K?",
     "energy_cell_temperature_noct",
     {"poa": 600.0, "T_air": K(12), "noct": K(44)}, "T_cell"),
    ("given_find",
     "Given: NOCT = 47 °C; plane-of-array irradiance 1000 W/m²; ambient temperature 25 °C.\n"
     "Find: the cell temperature in kelvin.",
     "energy_cell_temperature_noct",
     {"poa": 1000.0, "T_air": K(25), "noct": K(47)}, "T_cell"),
    ("email",
     "Hello Greta,\n\nFor the Almería monitoring report: module NOCT is 45 °C, irradiance on the "
     "plane 820 W/m², air temperature 33 °C. What cell temperature (°C) does the NOCT method give?\n\n"
     "Regards,\nPablo",
     "energy_cell_temperature_noct",
     {"poa": 820.0, "T_air": K(33), "noct": K(45)}, "T_cell_C"),

    # ---------------------------------------------------------------- SAPM
    ("textbook",
     "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, determine the "
     "cell temperature for an irradiance of 1000 W/m², an ambient temperature of 20 °C and a wind "
     "speed of 2 m/s.",
     "energy_cell_temperature_sapm",
     {"poa": 1000.0, "T_air": K(20), "wind": 2.0, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone",
     "sapm close mount glass/glass poa 850 amb 31c wind 1m/s back of module temp?",
     "energy_cell_temperature_sapm",
     {"poa": 850.0, "T_air": K(31), "wind": 1.0, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find",
     "Given: SAPM thermal model, open rack, glass/polymer module; POA irradiance 700 W/m²; "
     "T_air = 18 °C; wind speed at 10 m = 5 m/s.\nFind: cell temperature in K.",
     "energy_cell_temperature_sapm",
     {"poa": 700.0, "T_air": K(18), "wind": 5.0, "mount": "open_rack_glass_polymer"}, "T_cell"),
    ("email",
     "Hi Ken,\n\nThe rooftop at Unit 12 uses insulated-back glass/polymer modules. Design condition is "
     "900 W/m² POA, 35 °C ambient and 0.5 m/s wind. Could you give me the cell "
     "temperature (°C) from the SAPM model?\n\nThanks,\nLisa",
     "energy_cell_temperature_sapm",
     {"poa": 900.0, "T_air": K(35), "wind": 0.5, "mount": "insulated_back_glass_polymer"},
     "T_cell_C"),

    # ---------------------------------------------------------------- Haurwitz
    ("textbook",
     "Estimate the clear-sky global horizontal irradiance with the Haurwitz model when the apparent "
     "solar zenith angle is 40°.",
     "energy_clear_sky_haurwitz", {"zenith": 40.0}, "ghi"),
    ("phone",
     "haurwitz clear sky ghi zen 65deg?",
     "energy_clear_sky_haurwitz", {"zenith": 65.0}, "ghi"),
    ("given_find",
     "Given: apparent solar zenith angle 20°.\nFind: clear-sky GHI (Haurwitz).",
     "energy_clear_sky_haurwitz", {"zenith": 20.0}, "ghi"),
    ("email",
     "Hi Ben,\n\nQuick sanity check for the Kalahari logger QA: the sun was 55° from the zenith at "
     "the 09:00 record. What clear-sky global horizontal irradiance does Haurwitz predict?\n\n"
     "Cheers,\nNomsa",
     "energy_clear_sky_haurwitz", {"zenith": 55.0}, "ghi"),

    # ---------------------------------------------------------------- Ineichen
    ("textbook",
     "Using the Ineichen clear-sky model, find the global horizontal irradiance at a site 1200 m "
     "above sea level on day 172 of the year, for a solar zenith angle of 25° and a Linke "
     "turbidity of 3.2.",
     "energy_clear_sky_ineichen",
     {"zenith": 25.0, "linke_turbidity": 3.2, "altitude": 1200.0, "n": 172}, "ghi"),
    ("phone",
     "ineichen zen 50 tl 4 alt 300m day 80, clear sky ghi?",
     "energy_clear_sky_ineichen",
     {"zenith": 50.0, "linke_turbidity": 4.0, "altitude": 300.0, "n": 80}, "ghi"),
    ("given_find",
     "Given: zenith 35°; Linke turbidity TL = 2.5; altitude 2000 m; day of year 200.\n"
     "Find: clear-sky diffuse horizontal irradiance (Ineichen).",
     "energy_clear_sky_ineichen",
     {"zenith": 35.0, "linke_turbidity": 2.5, "altitude": 2000.0, "n": 200}, "dhi"),
    ("email",
     "Hi Farah,\n\nFor the Denver-area feasibility memo (site elevation about 5280 ft), could you "
     "run Ineichen for 15 March (day 74) at a zenith of 45° with TL = 3.5 and tell me the "
     "absolute air mass it uses at the site?\n\nThanks,\nJake",
     "energy_clear_sky_ineichen",
     {"zenith": 45.0, "linke_turbidity": 3.5, "altitude": 5280 * FT, "n": 74}, "AM_absolute"),

    # ---------------------------------------------------------------- coulomb counting
    ("textbook",
     "A 100 Ah battery starts at 80% state of charge. It is discharged at 20 A for one hour, then "
     "at 30 A for one hour, and then charged at 15 A for one hour. Using coulomb counting, what "
     "is the final state of charge?",
     "energy_coulomb_counting",
     {"SOC0": 0.8, "Q": 100 * AH, "currents": [20, 30, -15], "dt": 3600.0}, "SOC"),
    ("phone",
     "soc start 95% bank 200ah, 1h steps 40a 60a 50a then -30a (charging), lowest soc?",
     "energy_coulomb_counting",
     {"SOC0": 0.95, "Q": 200 * AH, "currents": [40, 60, 50, -30], "dt": 3600.0}, "SOC_min"),
    ("given_find",
     "Given: initial SOC 60%; capacity 50 Ah; current in each 30-min step (A, positive = "
     "discharge): 10, -20, -20, 5.\nFind: the state of charge at the end.",
     "energy_coulomb_counting",
     {"SOC0": 0.6, "Q": 50 * AH, "currents": [10, -20, -20, 5], "dt": 1800.0}, "SOC"),
    ("email",
     "Hi Tariq,\n\nThe battery at telecom site TS-114 (150 Ah) was full, 100% SOC, when the mains "
     "dropped. The logger shows 2-hour averages of 12 A, 12 A, 8 A, 8 A and 5 A discharge. How "
     "many Ah has it delivered in net?\n\nBest,\nHelen",
     "energy_coulomb_counting",
     {"SOC0": 1.0, "Q": 150 * AH, "currents": [12, 12, 8, 8, 5], "dt": 7200.0}, "charge_out_Ah"),

    # ---------------------------------------------------------------- critical clearing
    ("textbook",
     "A generator delivers 0.8 pu of mechanical power to an infinite bus. The pre-fault transfer "
     "limit is 2.0 pu; it drops to 0.5 pu during the fault and recovers to 1.6 pu once the fault "
     "is cleared. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing",
     {"Pm": 0.8, "Pmax_pre": 2.0, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone",
     "pm 0.9pu pmax pre 1.8, fault at terminals so 0 during fault, post 1.5, H 4s 50hz, crit clearing time?",
     "energy_critical_clearing",
     {"Pm": 0.9, "Pmax_pre": 1.8, "Pmax_fault": 0.0, "Pmax_post": 1.5, "H": 4.0, "f": 50.0},
     "t_cr"),
    ("given_find",
     "Given: Pm = 1.0 pu; Pmax before the fault = 2.2 pu; during the fault = 0.6 pu; after "
     "clearing = 1.8 pu.\nFind: the critical clearing angle δcr.",
     "energy_critical_clearing",
     {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0.6, "Pmax_post": 1.8}, "delta_cr_deg"),
    ("email",
     "Hi Ingrid,\n\nFor the Norrfors stability memo: Pm 0.75 pu, pre-fault Pmax 1.9 pu, post-fault "
     "Pmax 1.4 pu, and a bolted three-phase fault right at the generator terminals (zero transfer "
     "during the fault). What is the largest rotor angle the machine can swing to before losing "
     "synchronism?\n\nRegards,\nErik",
     "energy_critical_clearing",
     {"Pm": 0.75, "Pmax_pre": 1.9, "Pmax_fault": 0.0, "Pmax_post": 1.4}, "delta_max_deg"),

    # ---------------------------------------------------------------- DC power flow
    ("textbook",
     "In a three-bus system bus 1 is the slack. The lines are 1–2 with x = 0.1 pu, 1–3 with "
     "x = 0.2 pu and 2–3 with x = 0.25 pu. Bus 2 injects 0.6 pu and bus 3 supplies a load of "
     "1.5 pu. Using the DC power flow, find the power injected at the slack bus.",
     "energy_dc_power_flow",
     {"lines": [[1, 2, 0.1], [1, 3, 0.2], [2, 3, 0.25]], "P": [0.6, -1.5]}, "P_slack"),
    ("phone",
     "dc load flow 3 bus, lines 1-2 x0.05 2-3 x0.1 1-3 x0.1 pu, p2=-0.8 p3=-0.4 pu, angle at bus 3 in deg?",
     "energy_dc_power_flow",
     {"lines": [[1, 2, 0.05], [2, 3, 0.1], [1, 3, 0.1]], "P": [-0.8, -0.4]}, "theta_deg", 2),
    ("given_find",
     "Given: 4 buses, bus 1 slack; lines 1-2 (x = 0.1), 2-3 (x = 0.2), 3-4 (x = 0.1), 1-4 "
     "(x = 0.15), all in pu; net injections P2 = -0.5, P3 = -0.7, P4 = 0.3 pu.\n"
     "Find: the slack bus injection (pu), DC approximation.",
     "energy_dc_power_flow",
     {"lines": [[1, 2, 0.1], [2, 3, 0.2], [3, 4, 0.1], [1, 4, 0.15]], "P": [-0.5, -0.7, 0.3]},
     "P_slack"),
    ("email",
     "Hi Wen,\n\nFor the planning workshop (Room 4B, Friday) please do a DC load flow: slack at bus 1, "
     "lines 1-2 x = 0.08 pu, 1-3 x = 0.12 pu, 2-3 x = 0.1 pu; bus 2 has a 1.1 pu load and bus 3 "
     "generates 0.4 pu. How much flows on line 2-3, from bus 2 towards bus 3?\n\nThanks,\nGrace",
     "energy_dc_power_flow",
     {"lines": [[1, 2, 0.08], [1, 3, 0.12], [2, 3, 0.1]], "P": [-1.1, 0.4]}, "flows", 2),

    # ---------------------------------------------------------------- De Soto parameters
    ("textbook",
     "A PV module has the De Soto reference parameters IL,ref = 9.2 A, I0,ref = 2.5×10⁻¹⁰ A, "
     "a_ref = 1.65 V, Rsh,ref = 350 Ω, Rs = 0.32 Ω and αsc = 0.0045 A/K. Find the diode saturation "
     "current at an irradiance of 800 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters",
     {"G": 800.0, "T_cell": K(50), "alpha_sc": 0.0045, "a_ref": 1.65, "IL_ref": 9.2,
      "I0_ref": 2.5e-10, "Rsh_ref": 350.0, "Rs": 0.32}, "I0"),
    ("phone",
     "desoto G 600 tcell 40c, il_ref 8.9a i0_ref 1e-10a a_ref 1.55v rsh_ref 420ohm rs 0.28ohm "
     "alpha_sc 0.004a/k, saturation current i0 at those conditions?",
     "energy_desoto_parameters",
     {"G": 600.0, "T_cell": K(40), "alpha_sc": 0.004, "a_ref": 1.55, "IL_ref": 8.9,
      "I0_ref": 1e-10, "Rsh_ref": 420.0, "Rs": 0.28}, "I0"),
    ("given_find",
     "Given: G = 400 W/m²; T_cell = 30 °C; α_sc = 0.003 A/K; a_ref = 1.7 V; IL_ref = 10.1 A; "
     "I0_ref = 5e-11 A; Rsh_ref = 500 Ω; Rs = 0.25 Ω.\nFind: the shunt resistance at these "
     "operating conditions (De Soto).",
     "energy_desoto_parameters",
     {"G": 400.0, "T_cell": K(30), "alpha_sc": 0.003, "a_ref": 1.7, "IL_ref": 10.1,
      "I0_ref": 5e-11, "Rsh_ref": 500.0, "Rs": 0.25}, "Rsh"),
    ("email",
     "Hi Alex,\n\nThe Kingsbridge thin-film modules are CdTe, so please use a band gap of 1.475 eV "
     "and dEg/dT = -0.0003 1/K instead of the silicon values. Reference parameters: IL_ref 2.4 A, "
     "I0_ref 8e-13 A, a_ref 3.8 V, Rsh_ref 1200 Ω, Rs 3.5 Ω, α_sc 0.001 A/K. At 950 W/m² and a "
     "55 °C cell, what modified ideality factor (nNsVth) does the De Soto translation give?\n\n"
     "Thanks,\nSam",
     "energy_desoto_parameters",
     {"G": 950.0, "T_cell": K(55), "alpha_sc": 0.001, "a_ref": 3.8, "IL_ref": 2.4,
      "I0_ref": 8e-13, "Rsh_ref": 1200.0, "Rs": 3.5, "EgRef": 1.475, "dEgdT": -0.0003}, "nNsVth"),

    # ---------------------------------------------------------------- DISC
    ("textbook",
     "Using the DISC model, estimate the direct normal irradiance on day 180 when the measured "
     "global horizontal irradiance is 750 W/m² and the solar zenith angle is 30°.",
     "energy_disc_dni", {"ghi": 750.0, "zenith": 30.0, "n": 180}, "dni"),
    ("phone",
     "disc model ghi 420 zen 62 day 310, clearness index kt=?",
     "energy_disc_dni", {"ghi": 420.0, "zenith": 62.0, "n": 310}, "kt"),
    ("given_find",
     "Given: GHI = 600 W/m²; zenith angle 48°; day of year 100; site pressure 90 kPa.\n"
     "Find: the air mass used by the DISC model.",
     "energy_disc_dni", {"ghi": 600.0, "zenith": 48.0, "n": 100, "pressure": 90000.0}, "airmass"),
    ("email",
     "Hello Yusuf,\n\nFor the Tabuk met-station QC (ticket MET-552): on day 45, at a solar zenith of "
     "55°, the pyranometer read 480 W/m² global horizontal. Can you give me the DISC estimate of "
     "the beam normal irradiance?\n\nThanks,\nHana",
     "energy_disc_dni", {"ghi": 480.0, "zenith": 55.0, "n": 45}, "dni"),

    # ---------------------------------------------------------------- DLG fault
    ("textbook",
     "A double line-to-ground fault occurs at a bus where the Thevenin sequence reactances are "
     "X1 = 0.25 pu, X2 = 0.2 pu and X0 = 0.1 pu. The prefault voltage is 1.0 pu and the fault is "
     "solid. Find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.2, "X0": 0.1, "Vf": 1.0}, "Ib"),
    ("phone",
     "dlg fault x1 0.15 x2 0.15 x0 0.05 pu bolted, phase b current pu?",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "Ib"),
    ("given_find",
     "Given: X1 = j0.3 pu, X2 = j0.25 pu, X0 = j0.4 pu; fault reactance Xf = 0.05 pu; prefault "
     "voltage 1.05 pu; double line-to-ground fault.\nFind: positive-sequence current |I1|.",
     "energy_dlg_fault", {"X1": 0.3, "X2": 0.25, "X0": 0.4, "Xf": 0.05, "Vf": 1.05}, "I1"),
    ("email",
     "Hi Dimitri,\n\nFor the Ridgeway 132 kV substation study (relay settings due 3 May): sequence "
     "reactances at the bus are 0.12 / 0.14 / 0.08 pu (positive / negative / zero), bolted "
     "two-phase-to-earth fault. What is the voltage magnitude on the healthy phase a during the "
     "fault?\n\nRegards,\nHelen",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08}, "Va"),

    # ---------------------------------------------------------------- droop sharing
    ("textbook",
     "Two generators rated 500 MW and 300 MW run in parallel on a 50 Hz system with governor "
     "droops of 5% and 4% on their own ratings. The load increases by 120 MW. Neglecting load "
     "damping, find the change in system frequency.",
     "energy_droop_sharing",
     {"R": [0.05, 0.04], "ratings": [500, 300], "dP": 120.0, "f0": 50.0}, "df"),
    ("phone",
     "3 gens 200/400/600mw all 4% droop, 60hz, load up 90mw, freq drop hz?",
     "energy_droop_sharing",
     {"R": [0.04, 0.04, 0.04], "ratings": [200, 400, 600], "dP": 90.0, "f0": 60.0}, "df"),
    ("given_find",
     "Given: unit A rated 250 MW with R = 5%; unit B rated 750 MW with R = 6%; f0 = 50 Hz; load "
     "step +100 MW; load damping D = 20 MW/Hz.\nFind: the change in output of unit B.",
     "energy_droop_sharing",
     {"R": [0.05, 0.06], "ratings": [250, 750], "dP": 100.0, "f0": 50.0, "D": 20.0},
     "dP_gen", 1),
    ("email",
     "Hi Olu,\n\nFor the islanded grid study at Port Elin (draft due Monday): two gensets of 40 MW and "
     "60 MW, both on 4% droop, 50 Hz, load damping 2 MW/Hz. If we suddenly lose 8 MW of load, how "
     "much of the change is taken up by load damping?\n\nThanks,\nKate",
     "energy_droop_sharing",
     {"R": [0.04, 0.04], "ratings": [40, 60], "dP": -8.0, "f0": 50.0, "D": 2.0},
     "dP_load_damping"),

    # ---------------------------------------------------------------- economic dispatch
    ("textbook",
     "Two thermal units have cost functions C1 = 500 + 5.3P1 + 0.004P1² $/h with limits "
     "200–450 MW and C2 = 400 + 5.5P2 + 0.006P2² $/h with limits 150–350 MW. For a total demand "
     "of 700 MW, find the minimum total operating cost.",
     "energy_economic_dispatch",
     {"costs": [[500, 5.3, 0.004, 200, 450], [400, 5.5, 0.006, 150, 350]], "demand": 700.0},
     "cost"),
    ("phone",
     "econ dispatch 3 units a,b,c,pmin,pmax: 200,7,0.008,50,300 / 180,6.3,0.009,50,250 / "
     "140,6.8,0.007,40,200, load 550mw, total cost $/h?",
     "energy_economic_dispatch",
     {"costs": [[200, 7, 0.008, 50, 300], [180, 6.3, 0.009, 50, 250], [140, 6.8, 0.007, 40, 200]],
      "demand": 550.0}, "cost"),
    ("given_find",
     "Given: unit 1: F1 = 300 + 8.0P + 0.0015P² $/h, 100 ≤ P ≤ 600 MW; unit 2: "
     "F2 = 250 + 7.5P + 0.0025P² $/h, 80 ≤ P ≤ 400 MW; demand 800 MW.\n"
     "Find: the optimal output of unit 2.",
     "energy_economic_dispatch",
     {"costs": [[300, 8.0, 0.0015, 100, 600], [250, 7.5, 0.0025, 80, 400]], "demand": 800.0},
     "P", 1),
    ("email",
     "Hi Rosa,\n\nFor the day-ahead desk test (scenario DA-17), please run the economic dispatch: "
     "G1 cost 150 + 9.2P + 0.0045P² $/h, 50–250 MW; G2 120 + 8.8P + 0.006P² $/h, 40–200 MW; "
     "G3 100 + 10.1P + 0.003P² $/h, 30–300 MW; demand 480 MW. What output does G1 get?\n\n"
     "Thanks,\nIan",
     "energy_economic_dispatch",
     {"costs": [[150, 9.2, 0.0045, 50, 250], [120, 8.8, 0.006, 40, 200],
                [100, 10.1, 0.003, 30, 300]], "demand": 480.0}, "P", 0),

    # ---------------------------------------------------------------- electrolyser
    ("textbook",
     "An alkaline electrolyser stack of 120 cells in series operates at 4000 A with a cell voltage "
     "of 1.9 V. Assuming 100% Faradaic efficiency, determine the electrical energy consumed per "
     "kilogram of hydrogen, in kWh/kg.",
     "energy_electrolyser", {"I": 4000.0, "N": 120, "V_cell": 1.9, "faradaic": 1.0},
     "specific_energy_kWh_per_kg"),
    ("phone",
     "pem stack 80 cells 2.0v 1500a faradaic 98%, h2 kg/h?",
     "energy_electrolyser", {"I": 1500.0, "N": 80, "V_cell": 2.0, "faradaic": 0.98}, "H2_kg_h"),
    ("given_find",
     "Given: stack current 2500 A; 200 cells in series; cell voltage 1.85 V; Faradaic efficiency "
     "97%.\nFind: the electrolyser efficiency on the higher heating value.",
     "energy_electrolyser", {"I": 2500.0, "N": 200, "V_cell": 1.85, "faradaic": 0.97},
     "efficiency_HHV"),
    ("email",
     "Hi Lukas,\n\nFor the H2Valley pilot (meeting 10:30 Wednesday): the electrolyser stack has 150 "
     "cells running at 3000 A and 1.95 V per cell. How many kWh of electricity does it take per kg of hydrogen?\n\n"
     "Cheers,\nSofia",
     "energy_electrolyser", {"I": 3000.0, "N": 150, "V_cell": 1.95},
     "specific_energy_kWh_per_kg"),

    # ---------------------------------------------------------------- equation of time
    ("textbook",
     "Using Spencer's formula, calculate the equation of time on day 45 of the year (14 February).",
     "energy_equation_of_time", {"n": 45, "method": "spencer"}, "eot_min"),
    ("phone",
     "eot day 305 pvcdrom formula, in seconds?",
     "energy_equation_of_time", {"n": 305, "method": "pvcdrom"}, "eot_s"),
    ("given_find",
     "Given: n = 200; Spencer's equation.\nFind: the equation of time in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "spencer"}, "eot_min"),
    ("email",
     "Hi Kai,\n\nFor the sundial calibration at the museum (installation on 3 November, day 307): "
     "what is the equation of time in seconds? Spencer is fine.\n\nThanks,\nElena",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_s"),

    # ---------------------------------------------------------------- Erbs
    ("textbook",
     "Using the Erbs correlation, estimate the diffuse horizontal irradiance when the global "
     "horizontal irradiance is 550 W/m² at a solar zenith angle of 40° on day 150.",
     "energy_erbs_decomposition", {"ghi": 550.0, "zenith": 40.0, "n": 150}, "dhi"),
    ("phone",
     "erbs ghi 300 zen 70 day 20, diffuse fraction?",
     "energy_erbs_decomposition", {"ghi": 300.0, "zenith": 70.0, "n": 20}, "diffuse_fraction"),
    ("given_find",
     "Given: GHI = 820 W/m²; zenith 25°; day of year 190.\nFind: DNI by the Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": 820.0, "zenith": 25.0, "n": 190}, "dni"),
    ("email",
     "Hi Pat,\n\nThe Tucson logger only records GHI. For the 11:00 record on day 260 (GHI 710 W/m², "
     "zenith 38°), what diffuse horizontal irradiance does the Erbs method give?\n\nRegards,\nMo",
     "energy_erbs_decomposition", {"ghi": 710.0, "zenith": 38.0, "n": 260}, "dhi"),

    # ---------------------------------------------------------------- extraterrestrial
    ("textbook",
     "Calculate the extraterrestrial normal irradiance on 3 January (day 3) using the Spencer "
     "expression and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance",
     {"n": 3, "method": "spencer", "solar_constant": 1367.0}, "G_on"),
    ("phone",
     "extraterrestrial irradiance day 185 asce method?",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "asce"}, "G_on"),
    ("given_find",
     "Given: day 95; Spencer's formula.\nFind: the Earth–Sun distance factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 95, "method": "spencer"}, "distance_factor"),
    ("email",
     "Hi Jo,\n\nFor the radiometer cross-check on 21 June (day 172), could you give me the (R0/R)² "
     "distance correction from the ASCE formula?\n\nThanks,\nSam",
     "energy_extraterrestrial_irradiance", {"n": 172, "method": "asce"}, "distance_factor"),

    # ---------------------------------------------------------------- fuel cell stack
    ("textbook",
     "A PEM fuel-cell stack has 90 cells in series and operates at 250 A with an average cell "
     "voltage of 0.68 V. Find the rate of hydrogen consumption in kg/s.",
     "energy_fuel_cell_stack", {"I": 250.0, "N": 90, "V_cell": 0.68}, "H2_kg_s"),
    ("phone",
     "fc stack 400 cells 0.7v 300a fuel utilization 90%, h2 fed kg/s?",
     "energy_fuel_cell_stack", {"I": 300.0, "N": 400, "V_cell": 0.7, "utilization": 0.9},
     "H2_fed_kg_s"),
    ("given_find",
     "Given: N = 60 cells; I = 120 A; V_cell = 0.72 V.\nFind: the stack efficiency on a "
     "lower-heating-value basis.",
     "energy_fuel_cell_stack", {"I": 120.0, "N": 60, "V_cell": 0.72}, "efficiency_LHV"),
    ("email",
     "Hi Anders,\n\nFor the forklift fleet proposal (Lot 3): the fuel-cell stack is 110 cells at "
     "0.65 V drawing 200 A. What is its hydrogen consumption in kg/s?\n\nBest,\nJulia",
     "energy_fuel_cell_stack", {"I": 200.0, "N": 110, "V_cell": 0.65}, "H2_kg_s"),

    # ---------------------------------------------------------------- GMD
    ("textbook",
     "A three-phase line in flat configuration has phase spacings of 4 m, 4 m and 8 m. Find the "
     "geometric mean distance between the phases.",
     "energy_geometric_mean_distance", {"D_ab": 4.0, "D_bc": 4.0, "D_ca": 8.0}, "GMD"),
    ("phone",
     "gmd phases 5.5m 5.5m 11m?",
     "energy_geometric_mean_distance", {"D_ab": 5.5, "D_bc": 5.5, "D_ca": 11.0}, "GMD"),
    ("given_find",
     "Given: D_ab = 3 m; D_bc = 4 m; D_ca = 5 m.\nFind: the ratio of the GMD to the arithmetic "
     "mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 3.0, "D_bc": 4.0, "D_ca": 5.0}, "ratio_to_mean"),
    ("email",
     "Hi Ravi,\n\nFor the Westbrook 66 kV rebuild the phase spacings are 12 ft, 12 ft and 24 ft. "
     "What's the geometric mean distance in metres?\n\nThanks,\nChloe",
     "energy_geometric_mean_distance", {"D_ab": 12 * FT, "D_bc": 12 * FT, "D_ca": 24 * FT}, "GMD"),

    # ---------------------------------------------------------------- hub air density
    ("textbook",
     "At a met mast the pressure measured 2 m above ground is 1005 hPa and the temperature "
     "measured at 10 m is 12 °C. Estimate the air density at a hub height of 100 m using the "
     "barometric method.",
     "energy_hub_air_density",
     {"p": 1005 * HPA, "h_p": 2.0, "T": K(12), "h_T": 10.0, "hub": 100.0, "model": "barometric"},
     "rho"),
    ("phone",
     "air density @ hub 120m, press 980hpa at 2m, temp 5c at 80m, ideal gas?",
     "energy_hub_air_density",
     {"p": 980 * HPA, "h_p": 2.0, "T": K(5), "h_T": 80.0, "hub": 120.0, "model": "ideal_gas"},
     "rho"),
    ("given_find",
     "Given: p = 1013 hPa measured at 0 m; T = 20 °C measured at 2 m; hub height 90 m.\n"
     "Find: the temperature at hub height (K).",
     "energy_hub_air_density",
     {"p": 1013 * HPA, "h_p": 0.0, "T": K(20), "h_T": 2.0, "hub": 90.0}, "T_hub"),
    ("email",
     "Hello Finn,\n\nFor the Moorside wind farm energy assessment: the mast gives 950 hPa at 3 m and "
     "8 °C at 60 m. What pressure should we assume at the 110 m hub?\n\nRegards,\nEva",
     "energy_hub_air_density",
     {"p": 950 * HPA, "h_p": 3.0, "T": K(8), "h_T": 60.0, "hub": 110.0}, "p_hub"),

    # ---------------------------------------------------------------- H2 isentropic compression
    ("textbook",
     "Hydrogen at 20 bar and 300 K is compressed isentropically in a single stage to 80 bar. "
     "Determine the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": 300.0, "p2": 80 * BAR}, "w"),
    ("phone",
     "h2 adiabatic compression 1bar 25c to 5bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 1 * BAR, "T1": K(25), "p2": 5 * BAR}, "T2"),
    ("given_find",
     "Given: p1 = 30 bar; T1 = 15 °C; p2 = 100 bar; reversible adiabatic compression of "
     "hydrogen.\nFind: the work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": K(15), "p2": 100 * BAR},
     "w_kWh_per_kg"),
    ("email",
     "Hi Mateo,\n\nFor the booster at refuelling station HRS-2: hydrogen suction at 200 bar and "
     "290 K, discharge at 450 bar, single stage. How much specific work (J/kg) would an ideal "
     "isentropic compression need?\n\nThanks,\nLena",
     "energy_hydrogen_isentropic_compression", {"p1": 200 * BAR, "T1": 290.0, "p2": 450 * BAR},
     "w"),

    # ---------------------------------------------------------------- H2 isothermal compression
    ("textbook",
     "Calculate the minimum (reversible isothermal) work needed to compress hydrogen from 1 bar to "
     "700 bar at 25 °C.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 700 * BAR, "T": K(25)}, "w"),
    ("phone",
     "isothermal h2 compression 20 to 350 bar at 300k, work kwh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 20 * BAR, "p2": 350 * BAR, "T": 300.0},
     "w_kWh_per_kg"),
    ("given_find",
     "Given: hydrogen, p1 = 10 bar, p2 = 500 bar, T = 288 K, isothermal compression.\n"
     "Find: the ratio of real-gas work to ideal-gas work.",
     "energy_hydrogen_isothermal_compression", {"p1": 10 * BAR, "p2": 500 * BAR, "T": 288.0},
     "real_over_ideal"),
    ("email",
     "Hi Noor,\n\nFor slide 7 of the storage cavern concept: isothermal compression of hydrogen from "
     "30 bar to 900 bar at 40 °C. What's the ideal-gas work per kg, for comparison with the "
     "real-gas figure?\n\nCheers,\nDaniel",
     "energy_hydrogen_isothermal_compression", {"p1": 30 * BAR, "p2": 900 * BAR, "T": K(40)},
     "w_ideal"),

    # ---------------------------------------------------------------- H2 tank
    ("textbook",
     "A 150-litre hydrogen tank is filled to 700 bar at 15 °C. Determine the mass of hydrogen "
     "stored, accounting for real-gas behaviour.",
     "energy_hydrogen_tank", {"V": 0.150, "p": 700 * BAR, "T": K(15)}, "mass"),
    ("phone",
     "h2 cylinder 50l 200bar 20c, compressibility z?",
     "energy_hydrogen_tank", {"V": 0.050, "p": 200 * BAR, "T": K(20)}, "Z"),
    ("given_find",
     "Given: tank volume 1.2 m³; hydrogen at 350 bar and 288.15 K.\n"
     "Find: the stored chemical energy on an LHV basis, in kWh.",
     "energy_hydrogen_tank", {"V": 1.2, "p": 350 * BAR, "T": 288.15}, "energy_LHV_kWh"),
    ("email",
     "Hi Bram,\n\nTube-trailer spec for the Groningen pilot: 20 m³ water volume, hydrogen at 300 bar "
     "and 25 °C. How many kg of hydrogen does that hold with a real-gas equation of state?\n\nBest,\nAnouk",
     "energy_hydrogen_tank", {"V": 20.0, "p": 300 * BAR, "T": K(25)}, "mass"),

    # ---------------------------------------------------------------- IAM ASHRAE
    ("textbook",
     "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM for an angle of "
     "incidence of 60°.",
     "energy_iam_ashrae", {"aoi": 60.0, "b0": 0.05}, "iam"),
    ("phone",
     "ashrae iam aoi 70deg b0 0.04?",
     "energy_iam_ashrae", {"aoi": 70.0, "b0": 0.04}, "iam"),
    ("given_find",
     "Given: angle of incidence 45°; ASHRAE coefficient b0 = 0.06.\nFind: the incidence angle "
     "modifier.",
     "energy_iam_ashrae", {"aoi": 45.0, "b0": 0.06}, "iam"),
    ("email",
     "Hi Carlos,\n\nFor the optical-loss table in the PVsyst comparison: ASHRAE model with b0 = 0.05, "
     "angle of incidence 75°. What IAM do we get?\n\nThanks,\nInes",
     "energy_iam_ashrae", {"aoi": 75.0, "b0": 0.05}, "iam"),

    # ---------------------------------------------------------------- IAM physical
    ("textbook",
     "Using the physical (Fresnel and Beer's law) IAM model with a glass refractive index of 1.526, "
     "an extinction coefficient of 4 m⁻¹ and a glazing thickness of 2 mm, compute the incidence "
     "angle modifier at an angle of incidence of 50°.",
     "energy_iam_physical", {"aoi": 50.0, "n": 1.526, "K": 4.0, "L": 0.002}, "iam"),
    ("phone",
     "physical iam aoi 65 ar-coated glass n 1.3?",
     "energy_iam_physical", {"aoi": 65.0, "n": 1.3}, "iam"),
    ("given_find",
     "Given: aoi = 30°; n = 1.5; K = 4 1/m; L = 3.2 mm.\nFind: the IAM (physical model).",
     "energy_iam_physical", {"aoi": 30.0, "n": 1.5, "K": 4.0, "L": 0.0032}, "iam"),
    ("email",
     "Hi Marta,\n\nFor the glazing comparison (supplier B: 4 mm glass, K = 12 1/m, n = 1.52), please "
     "give me the physical-model incidence angle modifier at 70° incidence.\n\nRegards,\nJon",
     "energy_iam_physical", {"aoi": 70.0, "n": 1.52, "K": 12.0, "L": 0.004}, "iam"),

    # ---------------------------------------------------------------- induction max torque
    ("textbook",
     "A 460 V, 60 Hz, 4-pole, star-connected induction motor has R1 = 0.64 Ω, X1 = 1.1 Ω, "
     "R2 = 0.5 Ω, X2 = 1.1 Ω and Xm = 26 Ω per phase (rotor values referred to the stator). Find "
     "the maximum (breakdown) torque.",
     "energy_induction_max_torque",
     {"VL": 460.0, "f": 60.0, "poles": 4, "R1": 0.64, "X1": 1.1, "R2": 0.5, "X2": 1.1, "Xm": 26.0,
      "connection": "star"}, "T_max"),
    ("phone",
     "ind motor 400v 50hz 6 pole delta r1 0.4 x1 1.2 r2 0.35 x2 1.2 xm 40 ohm, slip at max torque?",
     "energy_induction_max_torque",
     {"VL": 400.0, "f": 50.0, "poles": 6, "R1": 0.4, "X1": 1.2, "R2": 0.35, "X2": 1.2, "Xm": 40.0,
      "connection": "delta"}, "s_maxT"),
    ("given_find",
     "Given: 415 V, 50 Hz, 4 poles, star connection; R1 = 0.3 Ω, X1 = 0.9 Ω, R2' = 0.25 Ω, "
     "X2' = 0.9 Ω, Xm = 30 Ω.\nFind: the pull-out torque.",
     "energy_induction_max_torque",
     {"VL": 415.0, "f": 50.0, "poles": 4, "R1": 0.3, "X1": 0.9, "R2": 0.25, "X2": 0.9, "Xm": 30.0,
      "connection": "star"}, "T_max"),
    ("email",
     "Hi Pieter,\n\nFor the conveyor drive on Line 3 (motor 690 V, 50 Hz, 4-pole, delta-connected): "
     "R1 0.2 Ω, X1 0.8 Ω, R2' 0.18 Ω, X2' 0.85 Ω, Xm 45 Ω per phase. What would the starting line "
     "current be?\n\nCheers,\nRuth",
     "energy_induction_max_torque",
     {"VL": 690.0, "f": 50.0, "poles": 4, "R1": 0.2, "X1": 0.8, "R2": 0.18, "X2": 0.85, "Xm": 45.0,
      "connection": "delta"}, "I_start"),

    # ---------------------------------------------------------------- induction motor
    ("textbook",
     "A 460 V, 60 Hz, 4-pole, Y-connected induction motor has per-phase parameters R1 = 0.641 Ω, "
     "X1 = 1.106 Ω, R2 = 0.332 Ω, X2 = 0.464 Ω and Xm = 26.3 Ω. At a slip of 2.2%, find the "
     "induced torque.",
     "energy_induction_motor",
     {"VL": 460.0, "f": 60.0, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464,
      "Xm": 26.3, "slip": 0.022, "connection": "star"}, "T"),
    ("phone",
     "induction mtr 400v 50hz 4p delta, r1 0.5 x1 1.5 r2 0.4 x2 1.5 xm 60 ohm, slip 3%, torque nm?",
     "energy_induction_motor",
     {"VL": 400.0, "f": 50.0, "poles": 4, "R1": 0.5, "X1": 1.5, "R2": 0.4, "X2": 1.5, "Xm": 60.0,
      "slip": 0.03, "connection": "delta"}, "T"),
    ("given_find",
     "Given: V_L = 380 V; f = 50 Hz; 6 poles; star connection; R1 = 0.35 Ω, X1 = 0.7 Ω, "
     "R2' = 0.3 Ω, X2' = 0.65 Ω, Xm = 25 Ω; slip 4%; rotational losses 600 W.\n"
     "Find: the efficiency.",
     "energy_induction_motor",
     {"VL": 380.0, "f": 50.0, "poles": 6, "R1": 0.35, "X1": 0.7, "R2": 0.3, "X2": 0.65, "Xm": 25.0,
      "slip": 0.04, "connection": "star", "P_rot": 600.0}, "efficiency_pct"),
    ("email",
     "Hi Gustav,\n\nPump motor P-301 at the Vik plant: 690 V, 50 Hz, 2-pole, star-connected; "
     "R1 0.12 Ω, X1 0.5 Ω, R2' 0.1 Ω, X2' 0.55 Ω, Xm 30 Ω per phase. It runs at 1.5% slip, with "
     "1.2 kW of friction, windage and core loss. What's the shaft output power?\n\nRegards,\nAstrid",
     "energy_induction_motor",
     {"VL": 690.0, "f": 50.0, "poles": 2, "R1": 0.12, "X1": 0.5, "R2": 0.1, "X2": 0.55, "Xm": 30.0,
      "slip": 0.015, "connection": "star", "P_rot": 1200.0}, "P_out"),

    # ---------------------------------------------------------------- line parameters
    ("textbook",
     "A 50 Hz three-phase transposed line uses solid round conductors of radius 1.2 cm with phase "
     "spacings of 3 m, 3 m and 6 m. Find the inductance per phase in mH/km.",
     "energy_line_parameters",
     {"D_ab": 3.0, "D_bc": 3.0, "D_ca": 6.0, "r": 0.012, "f": 50.0}, "L_mH_per_km"),
    ("phone",
     "line 60hz flat 7m 7m 14m, acsr r 1.4cm gmr 1.1cm, capacitance nF/km?",
     "energy_line_parameters",
     {"D_ab": 7.0, "D_bc": 7.0, "D_ca": 14.0, "r": 0.014, "f": 60.0, "gmr": 0.011},
     "C_nF_per_km"),
    ("given_find",
     "Given: D_ab = D_bc = 11 m, D_ca = 22 m; conductor radius 1.6 cm, GMR 1.25 cm; bundle of 2 "
     "subconductors 40 cm apart; f = 50 Hz; line voltage 400 kV.\n"
     "Find: the surge-impedance loading in MW.",
     "energy_line_parameters",
     {"D_ab": 11.0, "D_bc": 11.0, "D_ca": 22.0, "r": 0.016, "f": 50.0, "gmr": 0.0125,
      "n_bundle": 2, "spacing": 0.40, "V": 400e3}, "SIL_MW"),
    ("email",
     "Hi Aoife,\n\nFor the Ballyglass 220 kV line (equilateral spacing of 8 m, single conductor of "
     "radius 1.5 cm with GMR 1.17 cm, 50 Hz): what inductance per phase in mH/km should go into "
     "the PSS/E model?\n\nThanks,\nConor",
     "energy_line_parameters",
     {"D_ab": 8.0, "D_bc": 8.0, "D_ca": 8.0, "r": 0.015, "f": 50.0, "gmr": 0.0117},
     "L_mH_per_km"),

    # ---------------------------------------------------------------- LL fault
    ("textbook",
     "A line-to-line fault occurs between phases b and c at a bus with X1 = 0.2 pu, X2 = 0.2 pu "
     "and X0 = 0.05 pu. With a prefault voltage of 1.0 pu and zero fault impedance, find the fault "
     "current in phase b.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.05, "Vf": 1.0}, "Ib"),
    ("phone",
     "l-l fault x1 .18 x2 .22 x0 .1 pu, |I1| pu?",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.22, "X0": 0.1}, "I1"),
    ("given_find",
     "Given: X1 = 0.12 pu; X2 = 0.15 pu; X0 = 0.3 pu; fault reactance 0.03 pu; Vf = 1.0 pu; "
     "line-to-line fault.\nFind: the phase b current magnitude.",
     "energy_ll_fault", {"X1": 0.12, "X2": 0.15, "X0": 0.3, "Xf": 0.03, "Vf": 1.0}, "Ib"),
    ("email",
     "Hi Malik,\n\nOn the Eastgate 33 kV bus (X1 0.25, X2 0.3, X0 0.5 pu) we are looking at a "
     "phase-to-phase fault. What is the phase b voltage magnitude during the fault?\n\nThanks,\nZoe",
     "energy_ll_fault", {"X1": 0.25, "X2": 0.3, "X0": 0.5}, "Vb"),

    # ---------------------------------------------------------------- long line
    ("textbook",
     "A 500 kV, 60 Hz, 300 km three-phase line has total per-phase resistance 9.6 Ω, reactance 99 Ω "
     "and shunt susceptance 1.2 mS. It delivers 800 MW at 500 kV and 0.95 power factor lagging at "
     "the receiving end. Using the exact long-line model, find the sending-end line voltage.",
     "energy_long_line",
     {"Vr": 500e3, "P": 800e6, "pf": 0.95, "R": 9.6, "X": 99.0, "B": 1.2e-3, "pf_type": "lagging"},
     "Vs"),
    ("phone",
     "long line vr 230kv 150mw pf .9 lag, r 12 x 120 ohm b 0.9ms, surge impedance magnitude?",
     "energy_long_line",
     {"Vr": 230e3, "P": 150e6, "pf": 0.9, "R": 12.0, "X": 120.0, "B": 0.9e-3, "pf_type": "lagging"},
     "Zc_mag"),
    ("given_find",
     "Given: V_R = 345 kV; P_R = 400 MW; pf = 0.98 lagging; R = 8 Ω; X = 110 Ω; B = 1.4 mS "
     "(totals per phase).\nFind: the sending-end voltage using the distributed-parameter model.",
     "energy_long_line",
     {"Vr": 345e3, "P": 400e6, "pf": 0.98, "R": 8.0, "X": 110.0, "B": 1.4e-3, "pf_type": "lagging"},
     "Vs"),
    ("email",
     "Hi Bruno,\n\nFor the Serra Alta 400 kV corridor (study case SA-4), treat it as a long line: "
     "R 10 Ω, X 130 Ω, B 1.6 mS total per phase, receiving 600 MW at 400 kV and 0.92 pf lagging. "
     "What is the voltage regulation?\n\nRegards,\nLucia",
     "energy_long_line",
     {"Vr": 400e3, "P": 600e6, "pf": 0.92, "R": 10.0, "X": 130.0, "B": 1.6e-3, "pf_type": "lagging"},
     "regulation_pct"),

    # ---------------------------------------------------------------- medium line
    ("textbook",
     "A 132 kV, 50 Hz, 120 km three-phase line has total per-phase resistance 20 Ω, reactance 52 Ω "
     "and shunt susceptance 3.2×10⁻⁴ S. It supplies 50 MW at 132 kV and 0.85 power factor lagging. "
     "Using the nominal-π model, find the sending-end voltage.",
     "energy_medium_line",
     {"Vr": 132e3, "P": 50e6, "pf": 0.85, "R": 20.0, "X": 52.0, "B": 3.2e-4, "pf_type": "lagging"},
     "Vs"),
    ("phone",
     "nominal pi 220kv 100mw pf .9 lag r 15 x 80 ohm b 5e-4 s, sending end current?",
     "energy_medium_line",
     {"Vr": 220e3, "P": 100e6, "pf": 0.9, "R": 15.0, "X": 80.0, "B": 5e-4, "pf_type": "lagging"},
     "Is"),
    ("given_find",
     "Given: V_R = 110 kV; P = 40 MW; pf = 0.8 leading; R = 12 Ω; X = 45 Ω; B = 2.5×10⁻⁴ S; "
     "nominal-π line.\nFind: the voltage regulation (%).",
     "energy_medium_line",
     {"Vr": 110e3, "P": 40e6, "pf": 0.8, "R": 12.0, "X": 45.0, "B": 2.5e-4, "pf_type": "leading"},
     "regulation_pct"),
    ("email",
     "Hi Amir,\n\nFor the Qasr 66 kV feeder upgrade: R 6 Ω, X 18 Ω, total shunt susceptance 120 µS, "
     "load 25 MW at 66 kV and 0.9 pf lagging. Please send me the sending-end real power "
     "(nominal π).\n\nThanks,\nDana",
     "energy_medium_line",
     {"Vr": 66e3, "P": 25e6, "pf": 0.9, "R": 6.0, "X": 18.0, "B": 120e-6, "pf_type": "lagging"},
     "Ps"),

    # ---------------------------------------------------------------- Newton load flow
    ("textbook",
     "In a two-bus system, bus 1 is the slack at 1.0 pu. A line with r = 0.02 pu, x = 0.08 pu and "
     "total charging susceptance b = 0.02 pu connects it to bus 2, which carries a load of "
     "1.0 + j0.5 pu. Using the Newton–Raphson load flow, find the real power supplied by the slack "
     "bus.",
     "energy_newton_load_flow",
     {"lines": [[1, 2, 0.02, 0.08, 0.02]], "loads": [[2, 1.0, 0.5]], "V1": 1.0}, "P_slack"),
    ("phone",
     "nr load flow 3 bus, slack v1 1.05, lines 1-2 r.01 x.05 b0, 1-3 r.02 x.08 b0, 2-3 r.015 x.06 b0, "
     "loads bus2 0.8+j0.4 bus3 0.6+j0.25 pu, v at bus 3?",
     "energy_newton_load_flow",
     {"lines": [[1, 2, 0.01, 0.05, 0], [1, 3, 0.02, 0.08, 0], [2, 3, 0.015, 0.06, 0]],
      "loads": [[2, 0.8, 0.4], [3, 0.6, 0.25]], "V1": 1.05}, "V", 2),
    ("given_find",
     "Given: 3 buses; slack bus 1 at 1.02 pu; PV generator at bus 2 with P = 0.5 pu and V = 1.01 pu; "
     "load at bus 3 of 1.2 + j0.6 pu; lines 1-2 (r = 0.01, x = 0.1, b = 0.02), 2-3 (r = 0.02, "
     "x = 0.12, b = 0.02), 1-3 (r = 0.015, x = 0.09, b = 0.02), all pu.\n"
     "Find: the reactive power of the bus-2 generator.",
     "energy_newton_load_flow",
     {"lines": [[1, 2, 0.01, 0.1, 0.02], [2, 3, 0.02, 0.12, 0.02], [1, 3, 0.015, 0.09, 0.02]],
      "loads": [[3, 1.2, 0.6]], "gens": [[2, 0.5, 1.01]], "V1": 1.02}, "Q_gen", 0),
    ("email",
     "Hi Tomasz,\n\nFor the Kolno microgrid study (case 2): slack bus 1 at 1.0 pu, line 1-2 with "
     "r 0.05 and x 0.1 pu, line 2-3 with r 0.04 and x 0.08 pu, no line charging; loads of "
     "0.3 + j0.1 pu at bus 2 and 0.4 + j0.2 pu at bus 3. How much real power does the slack bus "
     "supply, from an AC (Newton) load flow?\n\nCheers,\nAgnieszka",
     "energy_newton_load_flow",
     {"lines": [[1, 2, 0.05, 0.1, 0], [2, 3, 0.04, 0.08, 0]],
      "loads": [[2, 0.3, 0.1], [3, 0.4, 0.2]], "V1": 1.0}, "P_slack"),

    # ---------------------------------------------------------------- parallel transformers
    ("textbook",
     "Two transformers operate in parallel on a common 400 V secondary. T1 is rated 1000 kVA with "
     "uk = 6% (resistive part 1%), and T2 is rated 630 kVA with uk = 4.5% (resistive part 1.2%). "
     "They supply a load of 1200 kW and 500 kvar. Find the apparent power delivered by T1.",
     "energy_parallel_transformers",
     {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.045, "vkr2": 0.012,
      "V_lv": 400.0, "P": 1200e3, "Q": 500e3}, "S1_share"),
    ("phone",
     "parallel tx 500kva 4% (r 1.5%) + 800kva 6% (r 1%), 400v, load 900kw 300kvar, tx2 loading % of rating?",
     "energy_parallel_transformers",
     {"S1": 500e3, "vk1": 0.04, "vkr1": 0.015, "S2": 800e3, "vk2": 0.06, "vkr2": 0.01,
      "V_lv": 400.0, "P": 900e3, "Q": 300e3}, "share2_pct_of_rating"),
    ("given_find",
     "Given: S1 = 2 MVA, vk1 = 7%, vkr1 = 0.8%; S2 = 1.6 MVA, vk2 = 6%, vkr2 = 0.9%; common "
     "secondary 11 kV; load P = 2.8 MW, Q = 1.2 Mvar.\nFind: the apparent power supplied by transformer 1.",
     "energy_parallel_transformers",
     {"S1": 2e6, "vk1": 0.07, "vkr1": 0.008, "S2": 1.6e6, "vk2": 0.06, "vkr2": 0.009,
      "V_lv": 11e3, "P": 2.8e6, "Q": 1.2e6}, "S1_share"),
    ("email",
     "Hi Henrik,\n\nAt substation SS-07 we have a 1600 kVA unit (6%, 1.1% resistive) and a 1250 kVA "
     "unit (5.5%, 1.2% resistive) in parallel on the 690 V bus, feeding 2000 kW plus 900 kvar. "
     "What reactive power does the 1600 kVA unit carry?\n\nRegards,\nMaja",
     "energy_parallel_transformers",
     {"S1": 1600e3, "vk1": 0.06, "vkr1": 0.011, "S2": 1250e3, "vk2": 0.055, "vkr2": 0.012,
      "V_lv": 690.0, "P": 2000e3, "Q": 900e3}, "Q1"),

    # ---------------------------------------------------------------- per-unit change of base
    ("textbook",
     "A generator rated 50 MVA, 13.8 kV has a reactance of 0.2 pu and a resistance of 0.005 pu on "
     "its own base. Convert the reactance to a system base of 100 MVA, 13.2 kV.",
     "energy_per_unit_change_of_base",
     {"R_pu": 0.005, "X_pu": 0.2, "S_old": 50e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 13.2e3},
     "X_pu_new"),
    ("phone",
     "tx 30mva 66kv r .008 x .1 pu, new base 100mva 69kv, r pu new?",
     "energy_per_unit_change_of_base",
     {"R_pu": 0.008, "X_pu": 0.1, "S_old": 30e6, "V_old": 66e3, "S_new": 100e6, "V_new": 69e3},
     "R_pu_new"),
    ("given_find",
     "Given: R = 0.01 pu and X = 0.12 pu on 25 MVA, 11 kV; new base 100 MVA, 11 kV.\n"
     "Find: the per-unit impedance magnitude on the new base.",
     "energy_per_unit_change_of_base",
     {"R_pu": 0.01, "X_pu": 0.12, "S_old": 25e6, "V_old": 11e3, "S_new": 100e6, "V_new": 11e3},
     "Z_pu_new"),
    ("email",
     "Hi Gabriel,\n\nThe data sheet for motor M-12 gives R = 0.02 pu and X = 0.18 pu on 5 MVA, "
     "6.6 kV. Our system base is 10 MVA, 6.9 kV. What's X on the system base?\n\nThanks,\nLea",
     "energy_per_unit_change_of_base",
     {"R_pu": 0.02, "X_pu": 0.18, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.9e3},
     "X_pu_new"),

    # ---------------------------------------------------------------- per-unit impedance
    ("textbook",
     "A 132 kV line has a per-phase impedance of 8 + j40 Ω. On a 100 MVA, 132 kV base, find the "
     "per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": 8.0, "X": 40.0, "S_base": 100e6, "V_base": 132e3}, "X_pu"),
    ("phone",
     "line 2+j6 ohm, base 50mva 33kv, base current?",
     "energy_per_unit_impedance", {"R": 2.0, "X": 6.0, "S_base": 50e6, "V_base": 33e3}, "I_base"),
    ("given_find",
     "Given: R = 1.5 Ω; X = 4.2 Ω; S_base = 10 MVA; V_base = 11 kV.\nFind: the base impedance.",
     "energy_per_unit_impedance", {"R": 1.5, "X": 4.2, "S_base": 10e6, "V_base": 11e3}, "Z_base"),
    ("email",
     "Hi Chen,\n\nCable C-4 at the data centre is 0.3 + j0.25 Ω per phase on the 11 kV system; we use "
     "a 20 MVA base. What's its per-unit resistance?\n\nCheers,\nMark",
     "energy_per_unit_impedance", {"R": 0.3, "X": 0.25, "S_base": 20e6, "V_base": 11e3}, "R_pu"),

    # ---------------------------------------------------------------- Peukert
    ("textbook",
     "A lead-acid battery runs for 20 h at a discharge current of 5 A and for 4 h at 20 A. Using "
     "Peukert's law, estimate the run time at a discharge current of 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10.0}, "runtime_h"),
    ("phone",
     "peukert tests 2a 50h, 10a 8h, 25a 2.8h; load will be 15a. exponent k=?",
     "energy_peukert", {"currents": [2, 10, 25], "times": [50, 8, 2.8], "I": 15.0}, "k"),
    ("given_find",
     "Given: test 1: 8 A for 12.5 h; test 2: 40 A for 2 h; new discharge current 25 A.\n"
     "Find: the capacity delivered at 25 A (Ah).",
     "energy_peukert", {"currents": [8, 40], "times": [12.5, 2], "I": 25.0}, "capacity_Ah"),
    ("email",
     "Hi Jonas,\n\nFor the golf-cart bank the datasheet runs are 75 A for 2.0 h, 56 A for 2.9 h and "
     "25 A for 7.6 h. The new motor draws 40 A. How long will the bank last?\n\nThanks,\nEli",
     "energy_peukert", {"currents": [75, 56, 25], "times": [2.0, 2.9, 7.6], "I": 40.0},
     "runtime_h"),

    # ---------------------------------------------------------------- POA Hay-Davies
    ("textbook",
     "A south-facing array (azimuth 180°) is tilted 30°. On day 172 the sun is at a zenith of 30° "
     "and an azimuth of 200°, with DNI 800 W/m², GHI 843 W/m², DHI 150 W/m² and a ground albedo of "
     "0.2. Using the Hay–Davies model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies",
     {"tilt": 30.0, "surface_azimuth": 180.0, "zenith": 30.0, "azimuth": 200.0, "dni": 800.0,
      "ghi": 843.0, "dhi": 150.0, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone",
     "hay davies tilt 20 az 180, sun zen 45 az 160, dni 650 ghi 600 dhi 140 albedo .25 day 100, "
     "sky diffuse on plane?",
     "energy_poa_haydavies",
     {"tilt": 20.0, "surface_azimuth": 180.0, "zenith": 45.0, "azimuth": 160.0, "dni": 650.0,
      "ghi": 600.0, "dhi": 140.0, "albedo": 0.25, "n": 100}, "poa_sky_diffuse"),
    ("given_find",
     "Given: tilt 40°; surface azimuth 170°; sun zenith 55°; sun azimuth 230°; DNI 500 W/m², "
     "GHI 417 W/m², DHI 130 W/m²; albedo 0.3; day 300.\nFind: the plane-of-array global "
     "irradiance (Hay–Davies).",
     "energy_poa_haydavies",
     {"tilt": 40.0, "surface_azimuth": 170.0, "zenith": 55.0, "azimuth": 230.0, "dni": 500.0,
      "ghi": 417.0, "dhi": 130.0, "albedo": 0.3, "n": 300}, "poa_global"),
    ("email",
     "Hi Femi,\n\nFor the Ikeja rooftop yield check: 10° tilt facing azimuth 180°, sun at zenith 20° "
     "and azimuth 120°, DNI 700, GHI 808 and DHI 150 W/m², albedo 0.18, day 60. What is the "
     "ground-reflected component on the plane with Hay–Davies?\n\nBest,\nChidi",
     "energy_poa_haydavies",
     {"tilt": 10.0, "surface_azimuth": 180.0, "zenith": 20.0, "azimuth": 120.0, "dni": 700.0,
      "ghi": 808.0, "dhi": 150.0, "albedo": 0.18, "n": 60}, "poa_ground_diffuse"),

    # ---------------------------------------------------------------- POA isotropic
    ("textbook",
     "Using the isotropic sky model, compute the beam irradiance on a surface tilted 35° and facing "
     "south (azimuth 180°) when the sun is at a zenith of 40° and an azimuth of 170°, with "
     "DNI 750 W/m², GHI 715 W/m², DHI 140 W/m² and an albedo of 0.2.",
     "energy_poa_isotropic",
     {"tilt": 35.0, "surface_azimuth": 180.0, "zenith": 40.0, "azimuth": 170.0, "dni": 750.0,
      "ghi": 715.0, "dhi": 140.0, "albedo": 0.2}, "poa_direct"),
    ("phone",
     "isotropic poa tilt 25 az 200, zen 50 sun az 220, dni 600 ghi 525 dhi 140 alb 0.2, total?",
     "energy_poa_isotropic",
     {"tilt": 25.0, "surface_azimuth": 200.0, "zenith": 50.0, "azimuth": 220.0, "dni": 600.0,
      "ghi": 525.0, "dhi": 140.0, "albedo": 0.2}, "poa_global"),
    ("given_find",
     "Given: tilt 60°; surface azimuth 180°; solar zenith 65°; solar azimuth 190°; DNI 550 W/m²; "
     "GHI 342 W/m²; DHI 110 W/m²; albedo 0.6 (snow cover).\nFind: the ground-reflected irradiance "
     "on the plane, isotropic model.",
     "energy_poa_isotropic",
     {"tilt": 60.0, "surface_azimuth": 180.0, "zenith": 65.0, "azimuth": 190.0, "dni": 550.0,
      "ghi": 342.0, "dhi": 110.0, "albedo": 0.6}, "poa_ground_diffuse"),
    ("email",
     "Hi Ola,\n\nFor the Bergen façade modules (vertical, 90° tilt, facing azimuth 200°): sun at "
     "zenith 60° and azimuth 210°, DNI 400, GHI 300, DHI 100 W/m², albedo 0.2. What total "
     "plane-of-array irradiance does the isotropic model give?\n\nRegards,\nSindre",
     "energy_poa_isotropic",
     {"tilt": 90.0, "surface_azimuth": 200.0, "zenith": 60.0, "azimuth": 210.0, "dni": 400.0,
      "ghi": 300.0, "dhi": 100.0, "albedo": 0.2}, "poa_global"),

    # ---------------------------------------------------------------- POA Klucher
    ("textbook",
     "Using the Klucher model, determine the sky-diffuse irradiance on a plane tilted 30° and "
     "facing south (180°) for a solar zenith of 35° and solar azimuth of 190°, with DNI 700 W/m², "
     "GHI 733 W/m², DHI 160 W/m² and albedo 0.2.",
     "energy_poa_klucher",
     {"tilt": 30.0, "surface_azimuth": 180.0, "zenith": 35.0, "azimuth": 190.0, "dni": 700.0,
      "ghi": 733.0, "dhi": 160.0, "albedo": 0.2}, "poa_sky_diffuse"),
    ("phone",
     "klucher tilt 15 az 180 zen 25 sun az 150 dni 820 ghi 893 dhi 150 alb .2, poa global?",
     "energy_poa_klucher",
     {"tilt": 15.0, "surface_azimuth": 180.0, "zenith": 25.0, "azimuth": 150.0, "dni": 820.0,
      "ghi": 893.0, "dhi": 150.0, "albedo": 0.2}, "poa_global"),
    ("given_find",
     "Given: tilt 45°, surface azimuth 135°; sun zenith 50°, sun azimuth 120°; DNI 600, GHI 536, "
     "DHI 150 W/m²; albedo 0.25; Klucher transposition.\nFind: the angle of incidence on the plane.",
     "energy_poa_klucher",
     {"tilt": 45.0, "surface_azimuth": 135.0, "zenith": 50.0, "azimuth": 120.0, "dni": 600.0,
      "ghi": 536.0, "dhi": 150.0, "albedo": 0.25}, "aoi_deg"),
    ("email",
     "Hi Lars,\n\nCould you run Klucher POA for the Aarhus plant: tilt 35°, azimuth 180°, sun zenith "
     "58°, sun azimuth 205°, DNI 450, GHI 389, DHI 150 W/m², albedo 0.2? Total on the plane, "
     "please.\n\nRegards,\nMette",
     "energy_poa_klucher",
     {"tilt": 35.0, "surface_azimuth": 180.0, "zenith": 58.0, "azimuth": 205.0, "dni": 450.0,
      "ghi": 389.0, "dhi": 150.0, "albedo": 0.2}, "poa_global"),

    # ---------------------------------------------------------------- POA Perez
    ("textbook",
     "Using the Perez (1990) model, calculate the total irradiance on a plane tilted 25° facing "
     "south (180°) on day 150, with a solar zenith of 30°, solar azimuth 180°, DNI 850 W/m², "
     "GHI 876 W/m², DHI 140 W/m² and albedo 0.2.",
     "energy_poa_perez",
     {"tilt": 25.0, "surface_azimuth": 180.0, "zenith": 30.0, "azimuth": 180.0, "dni": 850.0,
      "ghi": 876.0, "dhi": 140.0, "albedo": 0.2, "n": 150}, "poa_global"),
    ("phone",
     "perez tilt 30 az 180, zen 60 sun az 240, dni 300 ghi 350 dhi 200 alb .2 day 320, sky diffuse?",
     "energy_poa_perez",
     {"tilt": 30.0, "surface_azimuth": 180.0, "zenith": 60.0, "azimuth": 240.0, "dni": 300.0,
      "ghi": 350.0, "dhi": 200.0, "albedo": 0.2, "n": 320}, "poa_sky_diffuse"),
    ("given_find",
     "Given: tilt 20°, surface azimuth 160°; solar zenith 40°, solar azimuth 140°; DNI 720 W/m², "
     "GHI 712 W/m², DHI 160 W/m²; albedo 0.2; day 200.\nFind: the POA beam component (Perez).",
     "energy_poa_perez",
     {"tilt": 20.0, "surface_azimuth": 160.0, "zenith": 40.0, "azimuth": 140.0, "dni": 720.0,
      "ghi": 712.0, "dhi": 160.0, "albedo": 0.2, "n": 200}, "poa_direct"),
    ("email",
     "Hi Sara,\n\nFor the Évora performance-ratio check on day 90: tilt 32°, azimuth 180°, sun zenith "
     "45° and azimuth 200°, DNI 680, GHI 661, DHI 180 W/m², albedo 0.22. What's the sky-diffuse "
     "component on the plane using Perez?\n\nThanks,\nRui",
     "energy_poa_perez",
     {"tilt": 32.0, "surface_azimuth": 180.0, "zenith": 45.0, "azimuth": 200.0, "dni": 680.0,
      "ghi": 661.0, "dhi": 180.0, "albedo": 0.22, "n": 90}, "poa_sky_diffuse"),

    # ---------------------------------------------------------------- POA Reindl
    ("textbook",
     "Using the Reindl model, find the total plane-of-array irradiance for a surface tilted 35° and "
     "facing south (180°) on day 80, when the sun is at a zenith of 45° and an azimuth of 180°, "
     "with DNI 750 W/m², GHI 680 W/m², DHI 150 W/m² and albedo 0.2.",
     "energy_poa_reindl",
     {"tilt": 35.0, "surface_azimuth": 180.0, "zenith": 45.0, "azimuth": 180.0, "dni": 750.0,
      "ghi": 680.0, "dhi": 150.0, "albedo": 0.2, "n": 80}, "poa_global"),
    ("phone",
     "reindl tilt 10 az 90, zen 30 sun az 100, dni 800 ghi 823 dhi 130 alb 0.15 day 200, beam on plane?",
     "energy_poa_reindl",
     {"tilt": 10.0, "surface_azimuth": 90.0, "zenith": 30.0, "azimuth": 100.0, "dni": 800.0,
      "ghi": 823.0, "dhi": 130.0, "albedo": 0.15, "n": 200}, "poa_direct"),
    ("given_find",
     "Given: tilt 50°; surface azimuth 180°; sun zenith 70°; sun azimuth 150°; DNI 350 W/m²; "
     "GHI 230 W/m²; DHI 110 W/m²; albedo 0.2; day 15.\nFind: the sky-diffuse irradiance on the "
     "plane (Reindl).",
     "energy_poa_reindl",
     {"tilt": 50.0, "surface_azimuth": 180.0, "zenith": 70.0, "azimuth": 150.0, "dni": 350.0,
      "ghi": 230.0, "dhi": 110.0, "albedo": 0.2, "n": 15}, "poa_sky_diffuse"),
    ("email",
     "Hi Kofi,\n\nReindl POA for the Tamale mini-grid at solar noon on day 355, please: tilt 12° "
     "facing 180°, sun zenith 21° and azimuth 180°, DNI 750, GHI 880, DHI 180 W/m², albedo 0.25. "
     "Just the total on the plane.\n\nThanks,\nAma",
     "energy_poa_reindl",
     {"tilt": 12.0, "surface_azimuth": 180.0, "zenith": 21.0, "azimuth": 180.0, "dni": 750.0,
      "ghi": 880.0, "dhi": 180.0, "albedo": 0.25, "n": 355}, "poa_global"),

    # ---------------------------------------------------------------- power angle
    ("textbook",
     "A generator with an internal line voltage of 24 kV supplies 300 MW to an infinite bus at "
     "22 kV through a transfer reactance of 0.8 Ω per phase. Find the power angle.",
     "energy_power_angle", {"V1": 22e3, "V2": 24e3, "X": 0.8, "P": 300e6}, "delta_deg"),
    ("phone",
     "gen 13.8kv to inf bus 13.2kv, x 0.6ohm, P 150mw, stability margin %?",
     "energy_power_angle", {"V1": 13.2e3, "V2": 13.8e3, "X": 0.6, "P": 150e6}, "margin_pct"),
    ("given_find",
     "Given: infinite-bus voltage V1 = 400 kV; generator-end voltage V2 = 410 kV; X = 80 Ω; "
     "P = 900 MW.\nFind: the steady-state power limit.",
     "energy_power_angle", {"V1": 400e3, "V2": 410e3, "X": 80.0, "P": 900e6}, "Pmax"),
    ("email",
     "Hi Nils,\n\nOn the tie to the Skagen bus we send from 132 kV into the 130 kV receiving bus "
     "(treat it as infinite) through X = 45 Ω, transferring 150 MW. What reactive power arrives at "
     "the receiving bus?\n\nCheers,\nIda",
     "energy_power_angle", {"V1": 130e3, "V2": 132e3, "X": 45.0, "P": 150e6}, "Q_received"),

    # ---------------------------------------------------------------- density-corrected curve
    ("textbook",
     "A turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s – 0 kW, 4 m/s – 80 kW, "
     "6 m/s – 380 kW, 8 m/s – 950 kW, 10 m/s – 1750 kW, 12 m/s – 2000 kW, 25 m/s – 2000 kW. "
     "Estimate the output at 9 m/s when the air density at hub height is 1.10 kg/m³.",
     "energy_power_curve_density_corrected",
     {"speeds": [3, 4, 6, 8, 10, 12, 25], "powers": [0, 80, 380, 950, 1750, 2000, 2000],
      "v": 9.0, "rho": 1.10}, "P"),
    ("phone",
     "pwr curve 3/5/7/9/11/13/25 m/s = 0/150/500/1100/1800/2300/2300 kw, rho 1.15, v 8m/s, "
     "corrected output kw?",
     "energy_power_curve_density_corrected",
     {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 150, 500, 1100, 1800, 2300, 2300],
      "v": 8.0, "rho": 1.15}, "P_kW"),
    ("given_find",
     "Given: curve speeds 4, 6, 8, 10, 12, 14, 25 m/s; powers 0, 250, 700, 1400, 2100, 2500, "
     "2500 kW (at 1.225 kg/m³); hub air density 1.3 kg/m³; wind speed 11 m/s.\n"
     "Find: the density-corrected output in W.",
     "energy_power_curve_density_corrected",
     {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [0, 250, 700, 1400, 2100, 2500, 2500],
      "v": 11.0, "rho": 1.3}, "P"),
    ("email",
     "Hi Elin,\n\nFor the high-altitude Puna site (air density about 0.95 kg/m³) please correct the "
     "turbine curve: 3 m/s 0 kW, 4 m/s 90 kW, 6 m/s 400 kW, 8 m/s 1000 kW, 10 m/s 1750 kW, "
     "12 m/s 2000 kW, 25 m/s 2000 kW. What's the output at 7.5 m/s, in kW?\n\nRegards,\nTomás",
     "energy_power_curve_density_corrected",
     {"speeds": [3, 4, 6, 8, 10, 12, 25], "powers": [0, 90, 400, 1000, 1750, 2000, 2000],
      "v": 7.5, "rho": 0.95}, "P_kW"),

    # ---------------------------------------------------------------- power curve output
    ("textbook",
     "A wind turbine has the power curve 3 m/s – 0 kW, 5 m/s – 120 kW, 7 m/s – 400 kW, "
     "9 m/s – 850 kW, 11 m/s – 1400 kW, 13 m/s – 1500 kW, 25 m/s – 1500 kW. Using linear "
     "interpolation, find its output power at 8 m/s.",
     "energy_power_curve_output",
     {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 120, 400, 850, 1400, 1500, 1500], "v": 8.0},
     "P"),
    ("phone",
     "curve 4,6,8,10,12,25 m/s -> 0,200,600,1200,1650,1650kw, wind 10.5 m/s, kw?",
     "energy_power_curve_output",
     {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 200, 600, 1200, 1650, 1650], "v": 10.5},
     "P_kW"),
    ("given_find",
     "Given: power curve speeds 3, 4, 5, 6, 7, 8 m/s; powers 0, 10, 25, 45, 70, 100 kW; wind "
     "speed 6.4 m/s.\nFind: the power output in kW.",
     "energy_power_curve_output",
     {"speeds": [3, 4, 5, 6, 7, 8], "powers": [0, 10, 25, 45, 70, 100], "v": 6.4}, "P_kW"),
    ("email",
     "Hi Rob,\n\nQuick one for the Glenmore SCADA check. The curve is 3 m/s 0 kW, 6 m/s 300 kW, "
     "9 m/s 1100 kW, 12 m/s 2000 kW, 25 m/s 2000 kW. With a 20 mph hub-height wind, what should "
     "the turbine produce, in watts?\n\nCheers,\nIsla",
     "energy_power_curve_output",
     {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1100, 2000, 2000], "v": 20 * MPH}, "P"),

    # ---------------------------------------------------------------- PV array output
    ("textbook",
     "A 5 kW PV array with a NOCT of 45 °C and a power temperature coefficient of −0.4 %/°C "
     "receives 850 W/m² at an ambient temperature of 30 °C. Estimate its DC output.",
     "energy_pv_array_output",
     {"poa": 850.0, "T_air": K(30), "noct": K(45), "pdc0": 5000.0, "gamma": -0.004}, "pdc"),
    ("phone",
     "array 10kwp noct 47c gamma -0.35%/k, poa 1000, amb 35c, temp derate factor?",
     "energy_pv_array_output",
     {"poa": 1000.0, "T_air": K(35), "noct": K(47), "pdc0": 10000.0, "gamma": -0.0035}, "derate"),
    ("given_find",
     "Given: POA irradiance 600 W/m²; T_air = 10 °C; NOCT = 44 °C; P_dc0 = 250 kW; "
     "γ = −0.0038 /K.\nFind: the cell temperature (°C).",
     "energy_pv_array_output",
     {"poa": 600.0, "T_air": K(10), "noct": K(44), "pdc0": 250e3, "gamma": -0.0038}, "T_cell_C"),
    ("email",
     "Hi Mina,\n\nFor the school rooftop at site S-19 (30 kW array, NOCT 46 °C, γ = −0.37 %/K): at "
     "920 W/m² on the plane and 27 °C air temperature, what DC output should we expect?\n\n"
     "Thanks,\nJoel",
     "energy_pv_array_output",
     {"poa": 920.0, "T_air": K(27), "noct": K(46), "pdc0": 30e3, "gamma": -0.0037}, "pdc"),

    # ---------------------------------------------------------------- PV module at conditions
    ("textbook",
     "A PV module has the De Soto reference parameters IL,ref = 9.0 A, I0,ref = 1.5×10⁻¹⁰ A, "
     "a_ref = 1.6 V, Rs = 0.3 Ω, Rsh,ref = 400 Ω and αsc = 0.004 A/K. Find its maximum power at an "
     "irradiance of 800 W/m² and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions",
     {"G": 800.0, "T_cell": K(45), "alpha_sc": 0.004, "a_ref": 1.6, "IL_ref": 9.0,
      "I0_ref": 1.5e-10, "Rsh_ref": 400.0, "Rs": 0.3}, "Pmp"),
    ("phone",
     "module at G 1000 tcell 25c, il 9.5a i0 2e-10a aref 1.7v rs .35 rsh 300 alpha .0045a/k, voc?",
     "energy_pv_module_at_conditions",
     {"G": 1000.0, "T_cell": K(25), "alpha_sc": 0.0045, "a_ref": 1.7, "IL_ref": 9.5,
      "I0_ref": 2e-10, "Rsh_ref": 300.0, "Rs": 0.35}, "Voc"),
    ("given_find",
     "Given: G = 500 W/m²; T_cell = 35 °C; α_sc = 0.005 A/K; a_ref = 1.55 V; IL_ref = 8.6 A; "
     "I0_ref = 1e-10 A; Rsh_ref = 250 Ω; Rs = 0.4 Ω.\nFind: the fill factor at these conditions.",
     "energy_pv_module_at_conditions",
     {"G": 500.0, "T_cell": K(35), "alpha_sc": 0.005, "a_ref": 1.55, "IL_ref": 8.6,
      "I0_ref": 1e-10, "Rsh_ref": 250.0, "Rs": 0.4}, "FF"),
    ("email",
     "Hi Ewa,\n\nFor the string sizing on the Gdańsk job: module IL_ref 10.2 A, I0_ref 3e-11 A, "
     "a_ref 1.5 V, Rs 0.25 Ω, Rsh_ref 600 Ω, α_sc 0.005 A/K. At 1000 W/m² and a 65 °C cell, what's "
     "the voltage at the maximum power point?\n\nRegards,\nPiotr",
     "energy_pv_module_at_conditions",
     {"G": 1000.0, "T_cell": K(65), "alpha_sc": 0.005, "a_ref": 1.5, "IL_ref": 10.2,
      "I0_ref": 3e-11, "Rsh_ref": 600.0, "Rs": 0.25}, "Vmp"),

    # ---------------------------------------------------------------- PVWatts DC
    ("textbook",
     "Using the PVWatts DC model, compute the DC power of a 4.5 kW array with a temperature "
     "coefficient of −0.47 %/°C when the effective irradiance is 780 W/m² and the cell temperature "
     "is 52 °C.",
     "energy_pvwatts_dc", {"G_eff": 780.0, "T_cell": K(52), "pdc0": 4500.0, "gamma": -0.0047},
     "pdc"),
    ("phone",
     "pvwatts dc 250kw array, G 900, tcell 60c, gamma -0.35%, output in kw?",
     "energy_pvwatts_dc", {"G_eff": 900.0, "T_cell": K(60), "pdc0": 250e3, "gamma": -0.0035},
     "pdc_kW"),
    ("given_find",
     "Given: G_eff = 1000 W/m²; T_cell = 40 °C; P_dc0 = 320 W; γ = −0.004 /°C.\n"
     "Find: the DC power.",
     "energy_pvwatts_dc", {"G_eff": 1000.0, "T_cell": K(40), "pdc0": 320.0, "gamma": -0.004},
     "pdc"),
    ("email",
     "Hi Hugo,\n\nFor the Lyon carport monitoring (tag INV-3): 120 kWp array, γ = −0.38 %/K, "
     "effective irradiance 650 W/m², cell temperature 38 °C. What DC output in kW should we "
     "see?\n\nCheers,\nClaire",
     "energy_pvwatts_dc", {"G_eff": 650.0, "T_cell": K(38), "pdc0": 120e3, "gamma": -0.0038},
     "pdc_kW"),

    # ---------------------------------------------------------------- PVWatts inverter
    ("textbook",
     "An inverter modelled with PVWatts has a nominal efficiency of 96%, a reference efficiency of "
     "96.37% and a DC input rating of 5 kW. Find the AC output when the DC input is 3.2 kW.",
     "energy_pvwatts_inverter",
     {"pdc": 3200.0, "pdc0": 5000.0, "eta_nom": 0.96, "eta_ref": 0.9637}, "pac"),
    ("phone",
     "inverter 100kw dc rating, pdc 45kw, eta nom 97.5%, conversion eff?",
     "energy_pvwatts_inverter", {"pdc": 45e3, "pdc0": 100e3, "eta_nom": 0.975}, "efficiency"),
    ("given_find",
     "Given: P_dc = 8 kW; inverter DC rating 10 kW; η_nom = 0.96.\nFind: the inverter efficiency "
     "P_ac/P_dc.",
     "energy_pvwatts_inverter", {"pdc": 8000.0, "pdc0": 10000.0, "eta_nom": 0.96}, "efficiency"),
    ("email",
     "Hi Ali,\n\nAt the Ma'an plant one 2.5 MW (DC rating) inverter block sees 1.9 MW DC at noon. "
     "Using the default PVWatts efficiencies, what's the AC output?\n\nBest,\nLayla",
     "energy_pvwatts_inverter", {"pdc": 1.9e6, "pdc0": 2.5e6}, "pac"),

    # ---------------------------------------------------------------- PVWatts losses
    ("textbook",
     "Using the PVWatts loss model, compute the total system loss in percent for soiling 2%, "
     "shading 3%, snow 0%, mismatch 2%, wiring 2%, connections 0.5%, light-induced degradation "
     "1.5%, nameplate rating 1%, age 0% and availability 3%.",
     "energy_pvwatts_losses",
     {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02,
      "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0,
      "availability": 0.03}, "total_loss_pct"),
    ("phone",
     "pvwatts losses soiling 5% shading 1%, rest default, total loss %?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.01}, "total_loss_pct"),
    ("given_find",
     "Given: soiling 3%; shading 0%; snow 2%; mismatch 2%; wiring 1.5%; connections 0.5%; LID 1.5%; "
     "nameplate 1%; age 4%; availability 1%.\nFind: the performance factor, the product of "
     "(1 − loss).",
     "energy_pvwatts_losses",
     {"soiling": 0.03, "shading": 0.0, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015,
      "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04,
      "availability": 0.01}, "performance_factor"),
    ("email",
     "Hi Ruth,\n\nFor the Cornwall plant re-assessment: soiling 1.5%, shading 6%, age 3.5% and "
     "availability 2%, with the other PVWatts losses left at their defaults. What's the total loss "
     "as a fraction?\n\nThanks,\nEd",
     "energy_pvwatts_losses",
     {"soiling": 0.015, "shading": 0.06, "age": 0.035, "availability": 0.02}, "total_loss"),

    # ---------------------------------------------------------------- short line
    ("textbook",
     "A three-phase 33 kV short transmission line has a per-phase resistance of 5 Ω and reactance "
     "of 12 Ω. It delivers 8 MW at 33 kV and 0.8 power factor lagging. Find the sending-end line "
     "voltage.",
     "energy_short_line",
     {"Vr": 33e3, "P": 8e6, "pf": 0.8, "R": 5.0, "X": 12.0, "pf_type": "lagging"}, "Vs"),
    ("phone",
     "short line 11kv 2mw pf .85 lag, r 1.2 x 2.5 ohm, sending end voltage?",
     "energy_short_line",
     {"Vr": 11e3, "P": 2e6, "pf": 0.85, "R": 1.2, "X": 2.5, "pf_type": "lagging"}, "Vs"),
    ("given_find",
     "Given: V_R = 66 kV; P = 20 MW; pf = 0.9 leading; R = 4 Ω; X = 15 Ω (short line).\n"
     "Find: the voltage regulation.",
     "energy_short_line",
     {"Vr": 66e3, "P": 20e6, "pf": 0.9, "R": 4.0, "X": 15.0, "pf_type": "leading"},
     "regulation_pct"),
    ("email",
     "Hi Priyanka,\n\nFor the Kothapet 22 kV feeder: R 3 Ω and X 6 Ω per phase, load 5 MW at 22 kV "
     "at the receiving end, 0.9 pf lagging. What's the transmission efficiency?\n\nRegards,\nVikram",
     "energy_short_line",
     {"Vr": 22e3, "P": 5e6, "pf": 0.9, "R": 3.0, "X": 6.0, "pf_type": "lagging"},
     "efficiency_pct"),

    # ---------------------------------------------------------------- single-diode current
    ("textbook",
     "A PV module is described by the single-diode model with IL = 9.2 A, I0 = 3×10⁻¹⁰ A, "
     "Rs = 0.35 Ω, Rsh = 300 Ω and nNsVth = 1.6 V. Find the terminal current at 30 V.",
     "energy_single_diode_current",
     {"V": 30.0, "IL": 9.2, "I0": 3e-10, "Rs": 0.35, "Rsh": 300.0, "nNsVth": 1.6}, "I"),
    ("phone",
     "single diode v 32v il 8.7a i0 1e-10 rs .4 rsh 250 nnsvth 1.55v, power out?",
     "energy_single_diode_current",
     {"V": 32.0, "IL": 8.7, "I0": 1e-10, "Rs": 0.4, "Rsh": 250.0, "nNsVth": 1.55}, "P"),
    ("given_find",
     "Given: V = 25 V; IL = 10 A; I0 = 5×10⁻¹¹ A; Rs = 0.2 Ω; Rsh = 500 Ω; nNsVth = 1.5 V.\n"
     "Find: the module current.",
     "energy_single_diode_current",
     {"V": 25.0, "IL": 10.0, "I0": 5e-11, "Rs": 0.2, "Rsh": 500.0, "nNsVth": 1.5}, "I"),
    ("email",
     "Hi Dan,\n\nFor the IV-curve tracer comparison: IL 6.1 A, I0 2e-9 A, Rs 0.5 Ω, Rsh 180 Ω, "
     "nNsVth 1.8 V. At 34 V, what power does the single-diode model give?\n\nThanks,\nYara",
     "energy_single_diode_current",
     {"V": 34.0, "IL": 6.1, "I0": 2e-9, "Rs": 0.5, "Rsh": 180.0, "nNsVth": 1.8}, "P"),

    # ---------------------------------------------------------------- single-diode MPP
    ("textbook",
     "For a PV module with IL = 8.5 A, I0 = 1.2×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 350 Ω and "
     "nNsVth = 1.62 V, determine the maximum power.",
     "energy_single_diode_mpp",
     {"IL": 8.5, "I0": 1.2e-10, "Rs": 0.3, "Rsh": 350.0, "nNsVth": 1.62}, "Pmp"),
    ("phone",
     "sd model il 9.8 i0 4e-10 rs .25 rsh 400 nnsvth 1.7v, vmp?",
     "energy_single_diode_mpp",
     {"IL": 9.8, "I0": 4e-10, "Rs": 0.25, "Rsh": 400.0, "nNsVth": 1.7}, "Vmp"),
    ("given_find",
     "Given: IL = 5.5 A; I0 = 1×10⁻⁹ A; Rs = 0.6 Ω; Rsh = 150 Ω; nNsVth = 1.75 V.\n"
     "Find: the open-circuit voltage.",
     "energy_single_diode_mpp",
     {"IL": 5.5, "I0": 1e-9, "Rs": 0.6, "Rsh": 150.0, "nNsVth": 1.75}, "Voc"),
    ("email",
     "Hi Zainab,\n\nChecking the module datasheet: IL 11.2 A, I0 8e-11 A, Rs 0.22 Ω, Rsh 500 Ω, "
     "nNsVth 1.65 V. What fill factor does that give?\n\nCheers,\nHamid",
     "energy_single_diode_mpp",
     {"IL": 11.2, "I0": 8e-11, "Rs": 0.22, "Rsh": 500.0, "nNsVth": 1.65}, "FF"),

    # ---------------------------------------------------------------- single-diode voltage
    ("textbook",
     "Using the single-diode model with IL = 9.0 A, I0 = 2×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 320 Ω and "
     "nNsVth = 1.6 V, find the terminal voltage when the module delivers 8.2 A.",
     "energy_single_diode_voltage",
     {"I": 8.2, "IL": 9.0, "I0": 2e-10, "Rs": 0.3, "Rsh": 320.0, "nNsVth": 1.6}, "V"),
    ("phone",
     "il 7.5a i0 5e-10 rs .4 rsh 200 nnsvth 1.7v, at 5a whats the voltage?",
     "energy_single_diode_voltage",
     {"I": 5.0, "IL": 7.5, "I0": 5e-10, "Rs": 0.4, "Rsh": 200.0, "nNsVth": 1.7}, "V"),
    ("given_find",
     "Given: I = 4 A; IL = 10.5 A; I0 = 1×10⁻¹⁰ A; Rs = 0.25 Ω; Rsh = 450 Ω; nNsVth = 1.58 V.\n"
     "Find: the output power.",
     "energy_single_diode_voltage",
     {"I": 4.0, "IL": 10.5, "I0": 1e-10, "Rs": 0.25, "Rsh": 450.0, "nNsVth": 1.58}, "P"),
    ("email",
     "Hi Otto,\n\nTest-bench module: IL 8.8 A, I0 3e-10 A, Rs 0.28 Ω, Rsh 380 Ω, nNsVth 1.63 V. The "
     "electronic load draws 7 A — what power is the module delivering?\n\nThanks,\nFrida",
     "energy_single_diode_voltage",
     {"I": 7.0, "IL": 8.8, "I0": 3e-10, "Rs": 0.28, "Rsh": 380.0, "nNsVth": 1.63}, "P"),

    # ---------------------------------------------------------------- SLG fault
    ("textbook",
     "A single line-to-ground fault occurs at a bus where X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.08 pu. "
     "With a prefault voltage of 1.0 pu and a solid fault, find the fault current in phase a.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.08, "Vf": 1.0}, "Ia"),
    ("phone",
     "slg fault x1 .15 x2 .15 x0 .3 pu, fault resistance 0.1pu, phase b volts pu?",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.3, "Rf": 0.1}, "Vb"),
    ("given_find",
     "Given: X1 = 0.25 pu; X2 = 0.25 pu; X0 = 0.35 pu; prefault voltage 1.05 pu; single "
     "line-to-ground fault.\nFind: the zero-sequence current |I0|.",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.35, "Vf": 1.05}, "I0"),
    ("email",
     "Hi Sunil,\n\nFor the Ranipur 11 kV earth-fault setting: Thevenin X1 0.3, X2 0.3 and X0 0.9 pu, "
     "with the earth fault through a 0.2 pu reactance. What's the fault current in pu?\n\n"
     "Thanks,\nAnjali",
     "energy_slg_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.9, "Xf": 0.2}, "Ia"),

    # ---------------------------------------------------------------- declination
    ("textbook",
     "Using Cooper's equation, find the solar declination on 21 March (day 80).",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone",
     "declination day 355 spencer, in rad?",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find",
     "Given: n = 172; Cooper's formula.\nFind: the solar declination in degrees.",
     "energy_solar_declination", {"n": 172, "method": "cooper"}, "declination_deg"),
    ("email",
     "Hi Dora,\n\nFor the shading study (site visit on 12 August, day 224): what is the sun's "
     "declination in radians by Cooper's formula?\n\nThanks,\nKarl",
     "energy_solar_declination", {"n": 224, "method": "cooper"}, "declination_rad"),

    # ---------------------------------------------------------------- solar position
    ("textbook",
     "Find the solar elevation angle in Madrid (latitude 40.4° N, longitude 3.7° W, time zone "
     "UTC+1) at 13:00 local standard time on day 172.",
     "energy_solar_position",
     {"latitude": 40.4, "longitude": -3.7, "n": 172, "clock": 13.0, "utc_offset": 1.0},
     "elevation_deg"),
    ("phone",
     "sun pos lat 51.5 lon -0.1 utc+0 day 100 10:30, azimuth?",
     "energy_solar_position",
     {"latitude": 51.5, "longitude": -0.1, "n": 100, "clock": 10.5, "utc_offset": 0.0},
     "azimuth_deg"),
    ("given_find",
     "Given: latitude 35.0° N; longitude 139.7° E; time zone UTC+9; day 350; clock time 12:00 "
     "(standard time).\nFind: the solar zenith angle.",
     "energy_solar_position",
     {"latitude": 35.0, "longitude": 139.7, "n": 350, "clock": 12.0, "utc_offset": 9.0},
     "zenith_deg"),
    ("email",
     "Hi Hannah,\n\nFor the glare assessment at the Denver airport array (39.86° N, 104.67° W, "
     "UTC−7): what's the sun's elevation at 15:30 standard time on day 200?\n\nThanks,\nMike",
     "energy_solar_position",
     {"latitude": 39.86, "longitude": -104.67, "n": 200, "clock": 15.5, "utc_offset": -7.0},
     "elevation_deg"),

    # ---------------------------------------------------------------- hour angle
    ("textbook",
     "Calculate the hour angle at 10:00 local standard time on day 60 at longitude 75° W in a "
     "UTC−5 time zone.",
     "energy_solar_time_hour_angle",
     {"n": 60, "clock": 10.0, "longitude": -75.0, "utc_offset": -5.0}, "hour_angle_deg"),
    ("phone",
     "day 250 clock 14:15 lon 13.4e utc+1, apparent solar time?",
     "energy_solar_time_hour_angle",
     {"n": 250, "clock": 14.25, "longitude": 13.4, "utc_offset": 1.0}, "solar_time_h"),
    ("given_find",
     "Given: n = 120; clock time 9:30 (standard); longitude 77.2° E; UTC+5.5.\n"
     "Find: the equation of time used (minutes).",
     "energy_solar_time_hour_angle",
     {"n": 120, "clock": 9.5, "longitude": 77.2, "utc_offset": 5.5}, "eot_min"),
    ("email",
     "Hi Pablo,\n\nFor the tracker commissioning log in the Atacama (longitude 70.3° W, UTC−4), on "
     "day 320 at 11:45 standard time: what hour angle should the controller show?\n\nRegards,\nCamila",
     "energy_solar_time_hour_angle",
     {"n": 320, "clock": 11.75, "longitude": -70.3, "utc_offset": -4.0}, "hour_angle_deg"),

    # ---------------------------------------------------------------- stack electrical power
    ("textbook",
     "A fuel-cell stack of 150 cells in series operates at 200 A with an average cell voltage of "
     "0.7 V. Calculate its electrical power output.",
     "energy_stack_electrical_power", {"I": 200.0, "N": 150, "V_cell": 0.7}, "P"),
    ("phone",
     "electrolyser stack 100 cells 1.9v 2000a, power kw?",
     "energy_stack_electrical_power", {"I": 2000.0, "N": 100, "V_cell": 1.9}, "P_kW"),
    ("given_find",
     "Given: N = 370 cells; average cell voltage 0.68 V; stack current 350 A.\n"
     "Find: the stack voltage.",
     "energy_stack_electrical_power", {"I": 350.0, "N": 370, "V_cell": 0.68}, "V_stack"),
    ("email",
     "Hi Kim,\n\nBus fuel-cell module check: 440 cells at 0.75 V each, drawing 280 A. What electrical "
     "power is it putting out?\n\nThanks,\nLee",
     "energy_stack_electrical_power", {"I": 280.0, "N": 440, "V_cell": 0.75}, "P"),

    # ---------------------------------------------------------------- sun angles
    ("textbook",
     "At latitude 45° N, with a solar declination of 23.45° and an hour angle of −30°, find the "
     "solar elevation angle.",
     "energy_sun_angles", {"latitude": 45.0, "declination": 23.45, "hour_angle": -30.0},
     "elevation_deg"),
    ("phone",
     "lat 30n decl -10 hour angle 45, zenith?",
     "energy_sun_angles", {"latitude": 30.0, "declination": -10.0, "hour_angle": 45.0},
     "zenith_deg"),
    ("given_find",
     "Given: φ = 52° N; δ = 10°; ω = 60°.\nFind: the solar azimuth (clockwise from north).",
     "energy_sun_angles", {"latitude": 52.0, "declination": 10.0, "hour_angle": 60.0},
     "azimuth_deg"),
    ("email",
     "Hi Ana,\n\nFor the heliostat test at the plataforma (latitude 37.1° N): declination −15°, "
     "hour angle −20°. What's the sun's elevation?\n\nThanks,\nLuis",
     "energy_sun_angles", {"latitude": 37.1, "declination": -15.0, "hour_angle": -20.0},
     "elevation_deg"),

    # ---------------------------------------------------------------- sunrise/sunset
    ("textbook",
     "Determine the length of the day at latitude 48.9° N, longitude 2.35° E (UTC+1) on day 172.",
     "energy_sunrise_sunset",
     {"latitude": 48.9, "longitude": 2.35, "n": 172, "utc_offset": 1.0}, "day_length_h"),
    ("phone",
     "sunrise time lat 40.7 lon -74 utc-5 day 15?",
     "energy_sunrise_sunset",
     {"latitude": 40.7, "longitude": -74.0, "n": 15, "utc_offset": -5.0}, "sunrise_h"),
    ("given_find",
     "Given: latitude 33.9° S; longitude 18.4° E; UTC+2; day 172.\nFind: the day length in hours.",
     "energy_sunrise_sunset",
     {"latitude": -33.9, "longitude": 18.4, "n": 172, "utc_offset": 2.0}, "day_length_h"),
    ("email",
     "Hi Ivan,\n\nFor the Kazan site crew planning (55.8° N, 49.1° E, UTC+3) on day 300: at what "
     "clock time is solar noon?\n\nThanks,\nOlga",
     "energy_sunrise_sunset",
     {"latitude": 55.8, "longitude": 49.1, "n": 300, "utc_offset": 3.0}, "solar_noon_h"),

    # ---------------------------------------------------------------- symmetrical fault
    ("textbook",
     "Two generators, each with a reactance of 0.2 pu, are connected to buses 1 and 2, and the two "
     "buses are joined by a line of reactance 0.1 pu. A bolted three-phase fault occurs at bus 2. "
     "With a prefault voltage of 1.0 pu, find the fault current in per unit.",
     "energy_symmetrical_fault",
     {"network": [[0, 1, 0.2], [0, 2, 0.2], [1, 2, 0.1]], "fault_bus": 2, "Vf": 1.0}, "If"),
    ("phone",
     "3ph fault at bus 3, gen x 0.15 at bus 1, lines 1-2 0.1, 2-3 0.12, 1-3 0.2 pu, fault current pu?",
     "energy_symmetrical_fault",
     {"network": [[0, 1, 0.15], [1, 2, 0.1], [2, 3, 0.12], [1, 3, 0.2]], "fault_bus": 3}, "If"),
    ("given_find",
     "Given: source of 0.25 pu at bus 1; source of 0.3 pu at bus 3; lines 1-2 (0.15 pu) and 2-3 "
     "(0.2 pu); bolted three-phase fault at bus 2; S_base = 100 MVA; V_base = 33 kV.\n"
     "Find: the fault current in amperes.",
     "energy_symmetrical_fault",
     {"network": [[0, 1, 0.25], [0, 3, 0.3], [1, 2, 0.15], [2, 3, 0.2]], "fault_bus": 2,
      "S_base": 100e6, "V_base": 33e3}, "If_A"),
    ("email",
     "Hi Farid,\n\nFeeder F2 study: grid infeed of 0.05 pu at bus 1, transformer 1-2 of 0.08 pu, "
     "cable 2-3 of 0.04 pu, and a local generator of 0.25 pu at bus 3. For a three-phase fault at "
     "bus 3 with 1.05 pu prefault voltage, what voltage is left at bus 1?\n\nThanks,\nLeila",
     "energy_symmetrical_fault",
     {"network": [[0, 1, 0.05], [1, 2, 0.08], [2, 3, 0.04], [0, 3, 0.25]], "fault_bus": 3,
      "Vf": 1.05}, "V", 0),

    # ---------------------------------------------------------------- synchronous generator
    ("textbook",
     "An 11 kV star-connected cylindrical-rotor synchronous generator has a synchronous reactance "
     "of 1.2 Ω per phase and negligible armature resistance. It delivers 500 A at 0.8 power factor "
     "lagging. Find the internal (excitation) EMF as a line value.",
     "energy_synchronous_generator",
     {"VL": 11e3, "IL": 500.0, "pf": 0.8, "Xs": 1.2, "Ra": 0.0, "pf_type": "lagging"}, "E_line"),
    ("phone",
     "sync gen 6.6kv 300a pf .9 lead, xs 8ohm ra .5, power angle?",
     "energy_synchronous_generator",
     {"VL": 6.6e3, "IL": 300.0, "pf": 0.9, "Xs": 8.0, "Ra": 0.5, "pf_type": "leading"},
     "delta_deg"),
    ("given_find",
     "Given: V_L = 400 V; I_L = 60 A; pf = 0.85 lagging; X_s = 1.5 Ω; R_a = 0.1 Ω; star connected, "
     "round rotor.\nFind: the voltage regulation (%).",
     "energy_synchronous_generator",
     {"VL": 400.0, "IL": 60.0, "pf": 0.85, "Xs": 1.5, "Ra": 0.1, "pf_type": "lagging"},
     "regulation_pct"),
    ("email",
     "Hi Jorge,\n\nFor hydro unit G2 at Cañón: 13.8 kV terminal voltage, 2000 A, pf 0.95 lagging, "
     "Xs 2.0 Ω per phase. How much reactive power is it putting out?\n\nRegards,\nMarisol",
     "energy_synchronous_generator",
     {"VL": 13.8e3, "IL": 2000.0, "pf": 0.95, "Xs": 2.0, "pf_type": "lagging"}, "Q"),

    # ---------------------------------------------------------------- synchronous speed
    ("textbook",
     "A 6-pole induction motor is supplied at 50 Hz and runs with a slip of 4%. Find its "
     "synchronous speed in rpm.",
     "energy_synchronous_speed", {"f": 50.0, "poles": 6, "s": 0.04}, "n_sync_rpm"),
    ("phone",
     "4 pole 60hz motor running 1740rpm, slip?",
     "energy_synchronous_speed", {"f": 60.0, "poles": 4, "n_r": 1740 * RPM}, "slip"),
    ("given_find",
     "Given: f = 50 Hz; 8 poles; slip = 3%.\nFind: the synchronous speed (rpm).",
     "energy_synchronous_speed", {"f": 50.0, "poles": 8, "s": 0.03}, "n_sync_rpm"),
    ("email",
     "Hi Tomo,\n\nPump motor M-7 nameplate: 2-pole, 60 Hz, full-load speed 3550 rpm. What's the "
     "rotor current frequency at full load?\n\nThanks,\nAki",
     "energy_synchronous_speed", {"f": 60.0, "poles": 2, "n_r": 3550 * RPM}, "slip_frequency"),

    # ---------------------------------------------------------------- three-phase power
    ("textbook",
     "A balanced star-connected load draws 40 A from a 415 V three-phase supply at a power factor "
     "of 0.85 lagging. Calculate the real power consumed.",
     "energy_three_phase_power",
     {"VL": 415.0, "IL": 40.0, "pf": 0.85, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone",
     "3ph delta load 400v 25a pf .8, phase current?",
     "energy_three_phase_power",
     {"VL": 400.0, "IL": 25.0, "pf": 0.8, "connection": "delta"}, "I_phase"),
    ("given_find",
     "Given: V_L = 480 V; I_L = 100 A; pf = 0.9 leading; star connection.\nFind: the real power.",
     "energy_three_phase_power",
     {"VL": 480.0, "IL": 100.0, "pf": 0.9, "connection": "star", "pf_type": "leading"}, "P"),
    ("email",
     "Hi Petra,\n\nThe chiller in Building 5 draws 180 A at 400 V line-to-line, pf 0.88 lagging, "
     "delta-connected. What's its apparent power?\n\nCheers,\nMilan",
     "energy_three_phase_power",
     {"VL": 400.0, "IL": 180.0, "pf": 0.88, "connection": "delta", "pf_type": "lagging"}, "S"),

    # ---------------------------------------------------------------- transformer loading
    ("textbook",
     "A 630 kVA, 20/0.4 kV distribution transformer has a short-circuit voltage of 6% (resistive "
     "part 1.2%), a no-load loss of 1.5 kW and a no-load current of 0.3%. With rated voltage on the "
     "HV side it supplies 400 kW and 150 kvar. Find the LV-side voltage under load.",
     "energy_transformer_loading",
     {"sn": 630e3, "V_hv": 20e3, "V_lv": 400.0, "vk": 0.06, "vkr": 0.012, "P0": 1500.0,
      "i0": 0.003, "P": 400e3, "Q": 150e3}, "V_lv_actual"),
    ("phone",
     "tx 1000kva 11/0.415kv uk 5% ukr 1% p0 1.7kw i0 .5%, load 700kw 300kvar, total losses?",
     "energy_transformer_loading",
     {"sn": 1000e3, "V_hv": 11e3, "V_lv": 415.0, "vk": 0.05, "vkr": 0.01, "P0": 1700.0,
      "i0": 0.005, "P": 700e3, "Q": 300e3}, "P_loss"),
    ("given_find",
     "Given: S_n = 2.5 MVA; 33/11 kV; v_k = 7%; v_kr = 0.9%; P_0 = 2.5 kW; i_0 = 0.4%; load "
     "P = 2 MW, Q = 1 Mvar.\nFind: the transformer loading (%).",
     "energy_transformer_loading",
     {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 11e3, "vk": 0.07, "vkr": 0.009, "P0": 2500.0,
      "i0": 0.004, "P": 2e6, "Q": 1e6}, "loading_pct"),
    ("email",
     "Hi Greta,\n\nNordhavn substation, unit T3 (400 kVA, 10/0.4 kV, vk 4%, vkr 1.1%, P0 0.9 kW, "
     "i0 0.6%) is feeding 320 kW and 120 kvar. What's the transformer efficiency at that load?\n\n"
     "Best,\nJens",
     "energy_transformer_loading",
     {"sn": 400e3, "V_hv": 10e3, "V_lv": 400.0, "vk": 0.04, "vkr": 0.011, "P0": 900.0,
      "i0": 0.006, "P": 320e3, "Q": 120e3}, "efficiency_pct"),

    # ---------------------------------------------------------------- transformer max efficiency
    ("textbook",
     "A 200 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 3.2 kW. At "
     "what fraction of full load does maximum efficiency occur, for a load power factor of 0.8?",
     "energy_transformer_max_efficiency",
     {"S": 200e3, "P_core": 1200.0, "P_cu_fl": 3200.0, "pf": 0.8}, "load_fraction"),
    ("phone",
     "tx 500kva core 1.8kw cu fl 6kw pf 0.9, max efficiency %?",
     "energy_transformer_max_efficiency",
     {"S": 500e3, "P_core": 1800.0, "P_cu_fl": 6000.0, "pf": 0.9}, "efficiency_max_pct"),
    ("given_find",
     "Given: S = 100 kVA; P_core = 600 W; P_cu,fl = 1800 W; pf = 1.\nFind: the apparent power (VA) "
     "at which the efficiency is highest.",
     "energy_transformer_max_efficiency",
     {"S": 100e3, "P_core": 600.0, "P_cu_fl": 1800.0, "pf": 1.0}, "S_at_max"),
    ("email",
     "Hi Kwame,\n\nThe 1 MVA unit at the Tema yard has a core loss of 2.1 kW and a full-load copper "
     "loss of 10.5 kW; the load pf is 0.85. What's its full-load efficiency?\n\nThanks,\nEfua",
     "energy_transformer_max_efficiency",
     {"S": 1e6, "P_core": 2100.0, "P_cu_fl": 10500.0, "pf": 0.85}, "efficiency_full_load_pct"),

    # ---------------------------------------------------------------- transformer performance
    ("textbook",
     "A 50 kVA, 2400/240 V transformer has an equivalent series impedance of 1.2 + j2.4 Ω referred "
     "to the primary, a core-loss resistance of 60 kΩ and a magnetizing reactance of 10 kΩ. Find "
     "the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance",
     {"S": 50e3, "V1": 2400.0, "V2": 240.0, "Req": 1.2, "Xeq": 2.4, "Rc": 60e3, "Xm": 10e3,
      "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone",
     "tx 100kva 11000/415v req 12 xeq 30 ohm rc 100k xm 25k ohm, 75% load pf .9 lag, efficiency?",
     "energy_transformer_performance",
     {"S": 100e3, "V1": 11000.0, "V2": 415.0, "Req": 12.0, "Xeq": 30.0, "Rc": 100e3, "Xm": 25e3,
      "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find",
     "Given: S = 25 kVA; V1/V2 = 2200/220 V; Req = 2 Ω; Xeq = 4.5 Ω; Rc = 50 kΩ; Xm = 9 kΩ (all "
     "referred to the primary); half load at 0.85 pf leading.\nFind: the copper loss.",
     "energy_transformer_performance",
     {"S": 25e3, "V1": 2200.0, "V2": 220.0, "Req": 2.0, "Xeq": 4.5, "Rc": 50e3, "Xm": 9e3,
      "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "P_cu"),
    ("email",
     "Hi Moana,\n\nFor the test report on TX-2 (15 kVA, 480/120 V, Req 0.6 Ω and Xeq 1.3 Ω referred "
     "to the HV side, Rc 20 kΩ, Xm 4 kΩ): at full load and unity power factor, what primary "
     "voltage do we need to hold 120 V on the secondary?\n\nRegards,\nTane",
     "energy_transformer_performance",
     {"S": 15e3, "V1": 480.0, "V2": 120.0, "Req": 0.6, "Xeq": 1.3, "Rc": 20e3, "Xm": 4e3,
      "load": 1.0, "pf": 1.0}, "V1_required"),

    # ---------------------------------------------------------------- transformer tests
    ("textbook",
     "An open-circuit test on a transformer gives 240 V, 2.5 A and 180 W; the short-circuit test "
     "gives 60 V, 20 A and 500 W. Determine the equivalent leakage reactance.",
     "energy_transformer_tests",
     {"Voc": 240.0, "Ioc": 2.5, "Poc": 180.0, "Vsc": 60.0, "Isc": 20.0, "Psc": 500.0}, "Xeq"),
    ("phone",
     "oc test 400v 1.8a 150w, sc test 25v 10a 120w, Rc?",
     "energy_transformer_tests",
     {"Voc": 400.0, "Ioc": 1.8, "Poc": 150.0, "Vsc": 25.0, "Isc": 10.0, "Psc": 120.0}, "Rc"),
    ("given_find",
     "Given: OC test: V = 220 V, I = 3 A, P = 200 W; SC test: V = 48 V, I = 25 A, P = 650 W.\n"
     "Find: the equivalent leakage reactance.",
     "energy_transformer_tests",
     {"Voc": 220.0, "Ioc": 3.0, "Poc": 200.0, "Vsc": 48.0, "Isc": 25.0, "Psc": 650.0}, "Xeq"),
    ("email",
     "Hi Sione,\n\nResults from Monday's tests on the 50 kVA unit: open circuit 2400 V, 1.2 A, 400 W; "
     "short circuit 70 V, 20.8 A, 600 W. Could you give me the short-circuit power factor?\n\n"
     "Thanks,\nLupe",
     "energy_transformer_tests",
     {"Voc": 2400.0, "Ioc": 1.2, "Poc": 400.0, "Vsc": 70.0, "Isc": 20.8, "Psc": 600.0}, "pf_sc"),

    # ---------------------------------------------------------------- two-bus load flow
    ("textbook",
     "A 33 kV line with a per-phase impedance of 3 + j12 Ω feeds a constant-power load of 10 MW and "
     "5 Mvar. With 33 kV held at the sending end, find the receiving-end voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 3.0, "X": 12.0, "P": 10e6, "Q": 5e6}, "Vr"),
    ("phone",
     "2 bus lf vs 11kv, r 0.8 x 1.6 ohm, load 3mw 1.5mvar, vr=?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.8, "X": 1.6, "P": 3e6, "Q": 1.5e6},
     "Vr"),
    ("given_find",
     "Given: V_S = 132 kV; R = 10 Ω; X = 40 Ω; P = 80 MW; Q = −20 Mvar (capacitive load).\n"
     "Find: the line current.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 10.0, "X": 40.0, "P": 80e6, "Q": -20e6}, "I"),
    ("email",
     "Hi Ayesha,\n\nFor the Thar feeder expansion: 66 kV at the sending end, line impedance 4 + j15 Ω "
     "per phase, load 25 MW and 10 Mvar. How much real power is lost in the line?\n\nRegards,\nBilal",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 4.0, "X": 15.0, "P": 25e6, "Q": 10e6}, "P_loss"),

    # ---------------------------------------------------------------- Weibull AEP
    ("textbook",
     "A 2 MW turbine has the power curve 3 m/s – 0 kW, 5 m/s – 150 kW, 8 m/s – 800 kW, "
     "12 m/s – 2000 kW, 25 m/s – 2000 kW. The site wind follows a Weibull distribution with k = 2 "
     "and c = 7.5 m/s. Estimate the annual energy production in MWh.",
     "energy_weibull_aep",
     {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2.0, "c": 7.5},
     "AEP_MWh"),
    ("phone",
     "aep curve 4/6/8/10/13/25 m/s = 0/250/700/1400/2300/2300kw, weibull k 2.2 c 8m/s, capacity factor?",
     "energy_weibull_aep",
     {"speeds": [4, 6, 8, 10, 13, 25], "powers": [0, 250, 700, 1400, 2300, 2300], "k": 2.2,
      "c": 8.0}, "capacity_factor"),
    ("given_find",
     "Given: power curve speeds 3, 5, 7, 9, 11, 25 m/s; powers 0, 60, 200, 420, 600, 600 kW; "
     "Weibull k = 1.8, c = 6.5 m/s; period 720 h.\nFind: the energy produced over the period (MWh).",
     "energy_weibull_aep",
     {"speeds": [3, 5, 7, 9, 11, 25], "powers": [0, 60, 200, 420, 600, 600], "k": 1.8, "c": 6.5,
      "hours": 720.0}, "AEP_MWh"),
    ("email",
     "Hi Brian,\n\nFor the Ardnish bid: power curve 3 m/s 0 kW, 6 m/s 500 kW, 9 m/s 1800 kW, "
     "12 m/s 3000 kW, 25 m/s 3000 kW; Weibull k = 2.0 and c = 9.2 m/s. What mean output in kW does "
     "that give?\n\nThanks,\nMorag",
     "energy_weibull_aep",
     {"speeds": [3, 6, 9, 12, 25], "powers": [0, 500, 1800, 3000, 3000], "k": 2.0, "c": 9.2},
     "mean_power_kW"),

    # ---------------------------------------------------------------- Weibull wind
    ("textbook",
     "A site has Weibull parameters k = 2.0 and c = 8 m/s, with an air density of 1.225 kg/m³. "
     "Calculate the mean wind power density.",
     "energy_weibull_wind", {"k": 2.0, "c": 8.0, "rho": 1.225}, "power_density"),
    ("phone",
     "weibull k 2.4 c 7.2m/s rho 1.2, power density w/m2?",
     "energy_weibull_wind", {"k": 2.4, "c": 7.2, "rho": 1.2}, "power_density"),
    ("given_find",
     "Given: k = 1.8; c = 9 m/s; ρ = 1.18 kg/m³.\nFind: the wind speed that carries the most "
     "energy.",
     "energy_weibull_wind", {"k": 1.8, "c": 9.0, "rho": 1.18}, "v_max_energy"),
    ("email",
     "Hi Siobhan,\n\nMet mast M2 at Slieve: Weibull k 2.1, c 7.8 m/s, air density 1.22 kg/m³. What's "
     "the most probable wind speed?\n\nCheers,\nDeclan",
     "energy_weibull_wind", {"k": 2.1, "c": 7.8, "rho": 1.22}, "v_most_probable"),

    # ---------------------------------------------------------------- wind power
    ("textbook",
     "Calculate the power available in the wind passing through a rotor of 82 m diameter at a wind "
     "speed of 12 m/s, with an air density of 1.225 kg/m³.",
     "energy_wind_power", {"rho": 1.225, "D": 82.0, "v": 12.0}, "P_wind"),
    ("phone",
     "rotor 40m rho 1.2 wind 25mph cp .42, power?",
     "energy_wind_power", {"rho": 1.2, "D": 40.0, "v": 25 * MPH, "cp": 0.42}, "P"),
    ("given_find",
     "Given: ρ = 1.15 kg/m³; D = 126 m; v = 9 m/s.\nFind: the power in the wind through the rotor.",
     "energy_wind_power", {"rho": 1.15, "D": 126.0, "v": 9.0}, "P_wind"),
    ("email",
     "Hi Aaron,\n\nFor the community turbine proposal at Hillhead (54 m rotor, site wind 7.5 m/s, air "
     "density 1.22 kg/m³): what's the wind power density per square metre?\n\nThanks,\nFiona",
     "energy_wind_power", {"rho": 1.22, "D": 54.0, "v": 7.5}, "power_density"),

    # ---------------------------------------------------------------- wind shear log
    ("textbook",
     "A wind speed of 6 m/s is measured at 10 m above open farmland with a roughness length of "
     "0.03 m. Using the logarithmic profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 6.0, "h1": 10.0, "h2": 80.0, "z0": 0.03}, "v2"),
    ("phone",
     "log law 5.2m/s at 20m, z0 0.1, hub 100m?",
     "energy_wind_shear_log", {"v1": 5.2, "h1": 20.0, "h2": 100.0, "z0": 0.1}, "v2"),
    ("given_find",
     "Given: v1 = 4.5 m/s at h1 = 30 m; roughness length z0 = 0.5 m; obstacle height 10 m; "
     "h2 = 120 m.\nFind: v2 (log profile).",
     "energy_wind_shear_log", {"v1": 4.5, "h1": 30.0, "h2": 120.0, "z0": 0.5, "d": 10.0}, "v2"),
    ("email",
     "Hi Gwen,\n\nThe mast at Pen-y-Bryn reads 16 mph at 33 ft; roughness length about 0.05 m. What "
     "wind speed (m/s) would the log profile give at our 262 ft hub height?\n\nThanks,\nRhys",
     "energy_wind_shear_log",
     {"v1": 16 * MPH, "h1": 33 * FT, "h2": 262 * FT, "z0": 0.05}, "v2"),

    # ---------------------------------------------------------------- wind shear power law
    ("textbook",
     "The wind speed at a height of 10 m is 5 m/s. Using the power law with an exponent of 1/7, "
     "estimate the wind speed at a hub height of 90 m.",
     "energy_wind_shear_power_law", {"v1": 5.0, "h1": 10.0, "h2": 90.0, "alpha": 1 / 7}, "v2"),
    ("phone",
     "power law 6.5m/s at 50m alpha .2, hub 140m?",
     "energy_wind_shear_power_law", {"v1": 6.5, "h1": 50.0, "h2": 140.0, "alpha": 0.2}, "v2"),
    ("given_find",
     "Given: v1 = 7 m/s at 40 m; h2 = 100 m; shear exponent α = 0.16.\nFind: v2.",
     "energy_wind_shear_power_law", {"v1": 7.0, "h1": 40.0, "h2": 100.0, "alpha": 0.16}, "v2"),
    ("email",
     "Hi Ola,\n\nThe floating lidar shows 9 m/s at 20 m. With a shear exponent of 0.11, what's the "
     "speed at the 150 m hub height?\n\nRegards,\nPer",
     "energy_wind_shear_power_law", {"v1": 9.0, "h1": 20.0, "h2": 150.0, "alpha": 0.11}, "v2"),
]


REFUSED = [
    # ---------------------------------------------------------------- textbook
    ("textbook",
     "A wind turbine with a rotor diameter of 90 m operates in a wind speed of 10 m/s. Calculate "
     "the power available in the wind through the swept area.",
     "missing: air density"),
    ("textbook",
     "A three-phase short transmission line delivers 50 MW at 132 kV; its resistance is 10 Ω and "
     "its reactance 40 Ω per phase. Find the sending-end line voltage.",
     "missing: load power factor"),
    ("textbook",
     "Using the Bird clear-sky model, compute the global horizontal irradiance for a solar zenith "
     "angle of 30°, an ozone column of 0.3 cm and a precipitable water of 1.5 cm.",
     "method not offered: Bird clear-sky model"),
    ("textbook",
     "A Pelton wheel operates under a net head of 250 m with a water flow of 2 m³/s. Find the "
     "hydraulic power available at the nozzle.",
     "capability not modelled: hydro turbine power"),
    ("textbook",
     "An actuator disc of diameter 80 m operates in a 10 m/s wind with air density 1.225 kg/m³ and "
     "an axial induction factor of 0.6. Find the power coefficient by momentum theory.",
     "impossible: induction factor 0.6 outside 0 <= a < 0.5"),
    ("textbook",
     "A salient-pole synchronous generator has Xd = 1.0 pu and Xq = 0.6 pu and delivers 1.0 pu "
     "current at 0.8 power factor lagging at 1.0 pu terminal voltage. Find the excitation EMF "
     "using the two-reaction theory.",
     "different machine: salient-pole (two-reaction) generator"),
    ("textbook",
     "A 2 m³ steel vessel holds methane at 200 bar and 20 °C. Determine the mass of gas stored "
     "using a real-gas equation of state.",
     "different gas: methane, not hydrogen"),
    ("textbook",
     "A residential rooftop PV system costs $12,000 and saves $1,400 of electricity per year. "
     "Calculate its simple payback period and net present value at a 5% discount rate.",
     "capability not modelled: financial payback / NPV"),
    ("textbook",
     "A balanced three-phase load draws 50 A from a 400 V supply at a power factor of 1.25 "
     "lagging. Find the real power consumed.",
     "impossible: power factor greater than 1"),
    ("textbook",
     "A generator delivers a mechanical power of 2.0 pu to an infinite bus while the pre-fault "
     "transfer limit is only 1.5 pu; the limit is 0.4 pu during the fault and 1.2 pu afterwards. "
     "Find the critical clearing angle.",
     "contradictory: Pm exceeds the pre-fault transfer limit"),
    ("textbook",
     "Using the Orgill–Hollands correlation, estimate the diffuse fraction when the global "
     "horizontal irradiance is 500 W/m² at a zenith angle of 40° on day 120.",
     "method not offered: Orgill-Hollands decomposition"),
    ("textbook",
     "A 48 V, 10 kWh battery pack is to be assembled from 3.2 V lithium iron phosphate cells. How "
     "many cells are required in total?",
     "missing: cell capacity"),
    ("textbook",
     "A six-pulse diode rectifier draws 120 A from a 400 V, 50 Hz supply. Determine the total "
     "harmonic distortion of the line current.",
     "capability not modelled: harmonic distortion"),
    ("textbook",
     "A PV module with a nominal operating cell temperature of 45 °C receives a plane-of-array "
     "irradiance of 800 W/m². Determine the cell temperature.",
     "missing: ambient air temperature"),
    ("textbook",
     "A wind turbine with an 80 m rotor operates in a 12 m/s wind with air density 1.225 kg/m³. "
     "Find the tip-speed ratio of the rotor.",
     "output not given: tip-speed ratio (rotor speed unknown)"),

    # ---------------------------------------------------------------- phone
    ("phone",
     "tx max eff 250kva cu loss fl 3kw pf .8, load for max eff?",
     "missing: core loss"),
    ("phone",
     "coulomb count soc 80% currents 10a then 20a 1h steps, final soc?",
     "missing: battery capacity"),
    ("phone",
     "sync speed 50hz 7 pole motor?",
     "impossible: odd number of poles"),
    ("phone",
     "co2 cylinder 50l 60bar 20c how many kg?",
     "different gas: CO2, not hydrogen"),
    ("phone",
     "diesel genset 500kva at 75% load fuel burn l/hr?",
     "capability not modelled: diesel fuel consumption"),
    ("phone",
     "3ph 400v 30a star load kw?",
     "missing: power factor"),
    ("phone",
     "sapm cell temp poa 900 amb 30c wind 2m/s?",
     "missing: module mounting type"),
    ("phone",
     "aoi tilt 30 facing south sun zen 40, aoi?",
     "missing: solar azimuth"),
    ("phone",
     "ineichen ghi zen 30 alt 500m day 172?",
     "missing: Linke turbidity"),
    ("phone",
     "sandia inverter model paco 3.8kw pdc 4kw, pac?",
     "method not offered: Sandia inverter model"),
    ("phone",
     "weibull k 0.7 c 7m/s rho 1.225 power density?",
     "impossible: Weibull k outside 1 < k <= 5"),
    ("phone",
     "log law 5m/s at 10m, hub 80m?",
     "missing: roughness length"),
    ("phone",
     "soc 120% 100ah 10a for 1h, final soc?",
     "impossible: initial SOC above 100%"),
    ("phone",
     "dlg fault x1 .2 x2 .2 pu, ib?",
     "missing: zero-sequence reactance"),
    ("phone",
     "declination day 400 cooper?",
     "impossible: day of year beyond 366"),

    # ---------------------------------------------------------------- given_find
    ("given_find",
     "Given: load 5 MW at 11 kV receiving end; pf 0.9 lagging; line length 10 km.\n"
     "Find: sending-end voltage.",
     "missing: line resistance and reactance"),
    ("given_find",
     "Given: DC shunt motor, armature voltage 220 V, armature resistance 0.5 Ω, back EMF 210 V.\n"
     "Find: armature current and developed torque at 1500 rpm.",
     "different machine: DC motor"),
    ("given_find",
     "Given: latitude 95° N; longitude 10° E; UTC+1; day 172.\nFind: sunrise time.",
     "impossible: latitude beyond 90°"),
    ("given_find",
     "Given: natural gas compressed isothermally from 1 bar to 70 bar at 300 K.\n"
     "Find: minimum work per kg.",
     "different gas: natural gas, not hydrogen"),
    ("given_find",
     "Given: Hottel clear-sky transmittance model; site altitude 1 km; mid-latitude summer; "
     "zenith 30°.\nFind: beam transmittance and DNI.",
     "method not offered: Hottel clear-sky model"),
    ("given_find",
     "Given: flat-plate solar thermal collector, area 4 m², FR(τα) = 0.7, FR·UL = 5 W/m²K, inlet "
     "40 °C, ambient 20 °C, irradiance 900 W/m².\nFind: useful heat gain.",
     "capability not modelled: solar thermal collector"),
    ("given_find",
     "Given: OC test 240 V, 2 A, 600 W; SC test 40 V, 15 A, 300 W.\nFind: core-loss resistance Rc.",
     "contradictory: open-circuit power exceeds V·I"),
    ("given_find",
     "Given: three generators each on 5% droop; f0 = 50 Hz; load increase 100 MW.\n"
     "Find: frequency deviation.",
     "missing: generator ratings"),
    ("given_find",
     "Given: unit 1: 100 + 6P + 0.005P² $/h, 50–300 MW; unit 2: 120 + 6.5P + 0.004P² $/h, "
     "50–500 MW; demand 1200 MW.\nFind: economic dispatch and total cost.",
     "impossible: demand exceeds total unit capacity"),
    ("given_find",
     "Given: Weibull shape k = 2; scale c = 7 m/s; hub height 80 m.\nFind: annual energy "
     "production of the turbine.",
     "missing: turbine power curve"),
    ("given_find",
     "Given: single-diode parameters IL = 9 A, I0 = 1e-10 A, Rs = 0.3 Ω, Rsh = 300 Ω, "
     "nNsVth = 1.6 V.\nFind: module conversion efficiency.",
     "output not given: efficiency (module area unknown)"),
    ("given_find",
     "Given: Rozenberg air-mass formula; solar zenith angle 80°.\nFind: relative air mass.",
     "method not offered: Rozenberg air-mass model"),
    ("given_find",
     "Given: ρ = 1.225 kg/m³; rotor diameter 80 m; wind speed 10 m/s; power coefficient 0.7.\n"
     "Find: power extracted at that power coefficient.",
     "impossible: power coefficient above the Betz limit"),
    ("given_find",
     "Given: water electrolyser with 100 cells in series at 1.8 V per cell.\n"
     "Find: hydrogen production rate in kg/h.",
     "missing: stack current"),
    ("given_find",
     "Given: phase spacings 4 m, 4 m, 8 m; conductor radius 1.2 cm; f = 50 Hz.\n"
     "Find: corona inception voltage of the line.",
     "output not given: corona inception voltage"),

    # ---------------------------------------------------------------- email
    ("email",
     "Hi Tom,\n\nThe vendor for the Ridge project claims their new blades reach a power coefficient "
     "of 0.65. Rotor is 100 m, wind 8 m/s, air density 1.225 kg/m³. What power would that give?\n\n"
     "Thanks,\nSara",
     "impossible: power coefficient above the Betz limit"),
    ("email",
     "Hi Mark,\n\nFor site K-7 please work out the LCOE of the 20 MW PV plant: capex $16M, opex "
     "$250k per year, 25-year life, 7% WACC, yield 1800 kWh/kWp.\n\nBest,\nNora",
     "capability not modelled: levelised cost of energy"),
    ("email",
     "Hi Jan,\n\nCan you run a Perez POA for our Lisbon array: tilt 30°, azimuth 180°, sun zenith "
     "40° and azimuth 190°, albedo 0.2, day 150? We only have the DNI of 700 W/m² from the "
     "pyrheliometer.\n\nCheers,\nTeresa",
     "missing: global and diffuse horizontal irradiance"),
    ("email",
     "Hi Omar,\n\nFor the thermal model comparison, please compute the module temperature with the "
     "Fuentes model at 900 W/m², 30 °C ambient and 2 m/s wind, installed standoff 10 cm.\n\n"
     "Thanks,\nLi",
     "method not offered: Fuentes thermal model"),
    ("email",
     "Hi Bram,\n\nThe cryo test tank (300 L) holds hydrogen at 50 bar and −300 °C. How much "
     "hydrogen mass is inside?\n\nBest,\nAnouk",
     "impossible: temperature below absolute zero"),
    ("email",
     "Hi Farid,\n\nNetwork is a source of 0.1 pu at bus 1, line 1-2 of 0.2 pu and line 2-3 of "
     "0.15 pu. What's the three-phase fault current at bus 4?\n\nThanks,\nLeila",
     "contradictory: faulted bus 4 not in the network"),
    ("email",
     "Hi Ines,\n\nFor the Hornsea backup study, how long can the 25 kWh flywheel at 16,000 rpm "
     "carry the 50 kW UPS load, allowing for bearing losses?\n\nRegards,\nPete",
     "capability not modelled: flywheel storage"),
    ("email",
     "Hi Leo,\n\nWe need a 400 V, 50 kWh pack from 3.6 V, 50 Ah cells for the bus project. What "
     "will the finished pack weigh?\n\nRegards,\nMia",
     "output not given: pack mass"),
    ("email",
     "Hi Greta,\n\nThe nameplate on the 630 kVA, 20/0.4 kV unit says vk 4% and vkr 6%, P0 1.2 kW, "
     "i0 0.5%. It feeds 400 kW and 100 kvar. What's the LV voltage?\n\nBest,\nJens",
     "contradictory: resistive part of vk larger than vk"),
    ("email",
     "Hi Tomo,\n\nMotor M-9 is 4-pole on 50 Hz; the log says it runs at 3% slip and also at "
     "1400 rpm at the same load point. What's the rotor frequency?\n\nThanks,\nAki",
     "contradictory: slip and rotor speed disagree"),
    ("email",
     "Hi Ivan,\n\nFor the Longyearbyen campaign (78.2° N, 15.6° E, UTC+1), what time does the sun "
     "set on day 172?\n\nThanks,\nOlga",
     "impossible: polar day, the sun does not set"),
    ("email",
     "Hi Sam,\n\nThe geothermal well GW-3 delivers 50 kg/s of brine at 180 °C. What net electric "
     "power could a binary ORC plant produce?\n\nCheers,\nHeidi",
     "capability not modelled: geothermal power"),
    ("email",
     "Hi Tariq,\n\nThe 100 Ah bank at site TS-20 started at 50% SOC and then delivered 60 A for "
     "one hour and another 60 A for the next hour. What SOC is it at now?\n\nBest,\nHelen",
     "impossible: state of charge would fall below 0%"),
    ("email",
     "Hi Jorge,\n\nUnit G3 at Cañón runs at 13.8 kV, 1800 A, pf 0.9 lagging, armature resistance "
     "0.05 Ω. What's its internal EMF?\n\nRegards,\nMarisol",
     "missing: synchronous reactance"),
    ("email",
     "Hi Anders,\n\nThe forklift prototype uses a direct methanol fuel cell: 50 cells at 0.4 V and "
     "20 A. How many grams of methanol per hour does it consume?\n\nBest,\nJulia",
     "different fuel: methanol, not hydrogen"),
]
