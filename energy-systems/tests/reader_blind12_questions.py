"""Blind reader question set 12.

Written from the capability records in model.json alone (procedure keys,
names, methods, assumptions, inputs and outputs), without reading how the
program reads questions and without running the reader on any of them.

ANSWERABLE: (register, question, key, inputs, asked[, index]); four records
per capability, one in each register (textbook, phone, given_find, email).
`inputs` holds every value the question states, converted to the input's
own unit; inputs left at their default may be left out.

REFUSED: (register, question, why); fifteen per register. Each must not be
answered with a number: a required value is missing, the capability does
not exist, a value is impossible or contradictory, the method asked for is
not offered, or the question is too vague to pick a capability.
"""

C = 273.15          # degC -> K offset
PI = 3.141592653589793
RPM = 2 * PI / 60   # rpm -> rad/s

ANSWERABLE = [
    # ---------------------------------------------------------------- actuator disc
    ("textbook",
     "An ideal actuator disc of diameter 90 m operates in a free stream of 9 m/s with an axial "
     "induction factor of 0.3. Taking the air density as 1.225 kg/m³, determine the thrust on the rotor.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.225, "D": 90, "v": 9}, "T"),
    ("phone", "actuator disc a=.2 rho 1.2 d 60m v 11 m/s cp?",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.2, "D": 60, "v": 11}, "Cp"),
    ("given_find",
     "Given:\n- axial induction factor a = 0.25\n- rotor diameter D = 120 m\n- wind speed U = 8 m/s\n"
     "- air density ρ = 1.18 kg/m³\nFind: the power coefficient Cp of the disc.",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.18, "D": 120, "v": 8}, "Cp"),
    ("email",
     "Hi, for the momentum-theory section of the report I'm treating the 40 m rotor as an ideal "
     "actuator disc. Upstream wind is 12 m/s, density about 1.21 kg/m3, and we're assuming an "
     "induction factor of 0.28. Could you tell me how much power the disc extracts? Thanks, Priya",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.21, "D": 40, "v": 12}, "P"),

    # ---------------------------------------------------------------- air mass
    ("textbook",
     "Using the Kasten and Young (1989) formula, calculate the relative optical air mass for a solar "
     "zenith angle of 48°.",
     "energy_air_mass", {"zenith": 48, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "air mass at z=75deg, simple 1/cos model?",
     "energy_air_mass", {"zenith": 75, "model": "simple"}, "AM_relative"),
    ("given_find",
     "Given:\n- zenith angle θz = 62°\n- site pressure = 85 kPa\n- model: Kasten–Young 1989\n"
     "Find: absolute air mass AM_abs.",
     "energy_air_mass", {"zenith": 62, "pressure": 85000, "model": "kastenyoung1989"}, "AM_absolute"),
    ("email",
     "We have a site up on a plateau where the station pressure is typically 790 hPa. Right now I'm "
     "looking at a sun zenith of 55 degrees. What's the pressure-corrected (absolute) air mass up "
     "there? Kasten 1966 is fine for this.",
     "energy_air_mass", {"zenith": 55, "pressure": 79000, "model": "kasten1966"}, "AM_absolute"),

    # ---------------------------------------------------------------- angle of incidence
    ("textbook",
     "A collector tilted at 35° faces due south (surface azimuth 180°). When the sun is at a zenith "
     "angle of 50° and an azimuth of 210°, what is the angle of incidence of beam radiation on the collector?",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 210}, "aoi_deg"),
    ("phone", "aoi? panel tilt 20 az 160, sun zen 30 az 135",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 160, "zenith": 30, "azimuth": 135}, "aoi_deg"),
    ("given_find",
     "Given:\n- surface tilt β = 25°\n- surface azimuth γ = 90° (east-facing)\n- solar zenith θz = 60°\n"
     "- solar azimuth = 100°\nFind: cos θ, the cosine of the angle of incidence.",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 90, "zenith": 60, "azimuth": 100}, "cos_aoi"),
    ("email",
     "Quick one: our carport array sits at 10 degrees tilt pointing at 225 (south-west). At the time "
     "of the glare complaint the sun was at zenith 70, azimuth 250. What angle of incidence does that "
     "give on the panels?",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 225, "zenith": 70, "azimuth": 250}, "aoi_deg"),

    # ---------------------------------------------------------------- battery pack sizing
    ("textbook",
     "A 400 V, 75 kWh traction battery is to be built from 3.6 V, 5 Ah cylindrical cells. How many "
     "cells are required in total?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 75 * 3.6e6, "V_cell": 3.6, "Q_cell": 5 * 3600}, "N_cells"),
    ("phone", "48v 10kwh pack from 3.2v 100ah lfp cells, how many strings in parallel",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * 3.6e6, "V_cell": 3.2, "Q_cell": 100 * 3600}, "N_parallel"),
    ("given_find",
     "Given:\n- target voltage 24 V\n- target energy 2.4 kWh\n- cell: 3.7 V, 2600 mAh\n"
     "Find: total number of cells.",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 2.4 * 3.6e6, "V_cell": 3.7, "Q_cell": 2.6 * 3600}, "N_cells"),
    ("email",
     "Hi Tom, the e-bike client wants a 36 V pack of at least 500 Wh, built from the 3.65 V 3.5 Ah "
     "cells we stock. Once you've worked out the series/parallel arrangement, what pack energy in kWh "
     "do we actually end up with?",
     "energy_battery_pack_sizing", {"V_target": 36, "E_target": 500 * 3600, "V_cell": 3.65, "Q_cell": 3.5 * 3600}, "E_pack_kWh"),

    # ---------------------------------------------------------------- battery RC discharge
    ("textbook",
     "A lithium-ion cell is modelled by a one-RC equivalent circuit with R0 = 15 mΩ, R1 = 25 mΩ and "
     "C1 = 2000 F, and an open-circuit voltage of 3.7 V that may be taken as constant. A constant "
     "discharge current of 20 A is applied. Determine the terminal voltage 30 s after the current step.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.025, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1rc cell ocv 3.65v r0 10mohm r1 20mohm c1 1500F, 15A for 60s, heat generated?",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.010, "R1": 0.020, "C1": 1500, "I": 15, "t": 60}, "heat"),
    ("given_find",
     "Given:\n- OCV = 4.1 V\n- R0 = 0.008 Ω\n- R1 = 0.012 Ω\n- C1 = 3 kF\n- I = 50 A (discharge)\n- t = 2 min\n"
     "Find: voltage across the RC branch.",
     "energy_battery_rc_discharge", {"OCV": 4.1, "R0": 0.008, "R1": 0.012, "C1": 3000, "I": 50, "t": 120}, "V_rc"),
    ("email",
     "Hey, I'm checking Tuesday's pulse test. The cell model we fitted is OCV 3.3 V, series resistance "
     "5 milliohm, and a polarization branch of 8 milliohm in parallel with 5000 F. For a 100 A pulse "
     "lasting 10 seconds, what terminal voltage should we see at the end of the pulse?",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.005, "R1": 0.008, "C1": 5000, "I": 100, "t": 10}, "V_terminal"),

    # ---------------------------------------------------------------- Faiman
    ("textbook",
     "Using the Faiman model with U0 = 25 W/(m²·K) and U1 = 6.84 W·s/(m³·K), estimate the module "
     "temperature for a plane-of-array irradiance of 850 W/m², an ambient temperature of 30 °C and a "
     "wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 850, "T_air": C + 30, "wind": 3, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman module temp? poa 1000, amb 35c, wind 1m/s",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": C + 35, "wind": 1}, "T_cell_C"),
    ("given_find",
     "Given:\n- G_POA = 700 W/m²\n- T_amb = 15 °C\n- wind = 4 m/s\n- U0 = 29 W/m²K, U1 = 0\n"
     "Find: module temperature in kelvin (Faiman).",
     "energy_cell_temperature_faiman", {"poa": 700, "T_air": C + 15, "wind": 4, "u0": 29, "u1": 0}, "T_cell"),
    ("email",
     "Hi, for the hot-climate yield check: irradiance on the array peaks around 950 W/m2, air "
     "temperature is about 40 °C and there's usually a light breeze of 2 m/s. With Faiman and the "
     "default coefficients, what module temperature should I expect, in °C?",
     "energy_cell_temperature_faiman", {"poa": 950, "T_air": C + 40, "wind": 2}, "T_cell_C"),

    # ---------------------------------------------------------------- NOCT
    ("textbook",
     "A PV module has a NOCT of 46 °C. Estimate its cell temperature when the irradiance on the module "
     "is 900 W/m² and the ambient temperature is 28 °C.",
     "energy_cell_temperature_noct", {"poa": 900, "T_air": C + 28, "noct": C + 46}, "T_cell_C"),
    ("phone", "noct 45C, G 1000 w/m2, tamb 20C -> cell temp in K?",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": C + 20, "noct": C + 45}, "T_cell"),
    ("given_find",
     "Given:\n- NOCT = 318 K\n- ambient temperature = 5 °C\n- POA irradiance = 600 W/m²\n"
     "Find: cell temperature (°C) by the NOCT method.",
     "energy_cell_temperature_noct", {"poa": 600, "T_air": C + 5, "noct": 318}, "T_cell_C"),
    ("email",
     "Dear colleague, the datasheet for the modules gives a nominal operating cell temperature of 44 "
     "degrees C. On the test day the pyranometer in the array plane read 750 W/m² with the air at "
     "22 °C. Can you estimate the cell temperature from that?",
     "energy_cell_temperature_noct", {"poa": 750, "T_air": C + 22, "noct": C + 44}, "T_cell_C"),

    # ---------------------------------------------------------------- SAPM cell temperature
    ("textbook",
     "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, compute the cell "
     "temperature for a plane-of-array irradiance of 1000 W/m², an ambient temperature of 25 °C and a "
     "10 m wind speed of 1 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": C + 25, "wind": 1, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back of module temp, close mount glass/glass, 800 w/m2, 30c, wind 2 m/s",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": C + 30, "wind": 2, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find",
     "Given:\n- mounting: open rack, glass/polymer backsheet\n- POA = 900 W/m²\n- T_air = 12 °C\n"
     "- wind speed at 10 m = 5 m/s\nFind: back-of-module temperature (SAPM).",
     "energy_cell_temperature_sapm", {"poa": 900, "T_air": C + 12, "wind": 5, "mount": "open_rack_glass_polymer"}, "T_module_C"),
    ("email",
     "Hi Sam, rooftop job with insulated-back glass/polymer modules. The worst case we're designing "
     "for is 1050 W/m2 on the modules, 38 deg C ambient and no wind at all. What cell temperature does "
     "the Sandia model give?",
     "energy_cell_temperature_sapm", {"poa": 1050, "T_air": C + 38, "wind": 0, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),

    # ---------------------------------------------------------------- Haurwitz
    ("textbook",
     "Estimate the clear-sky global horizontal irradiance using the Haurwitz model when the apparent "
     "solar zenith angle is 40°.",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("phone", "haurwitz clear sky ghi, sun elev 25 deg",
     "energy_clear_sky_haurwitz", {"zenith": 65}, "ghi"),
    ("given_find",
     "Given:\n- apparent zenith angle = 20°\n- cloudless sky\nFind: GHI from the Haurwitz model.",
     "energy_clear_sky_haurwitz", {"zenith": 20}, "ghi"),
    ("email",
     "Hi, I'm sanity-checking a pyranometer under a perfectly clear sky this morning, with the sun "
     "roughly 50 degrees from the zenith. What global horizontal irradiance would the Haurwitz "
     "clear-sky formula predict for that sun position?",
     "energy_clear_sky_haurwitz", {"zenith": 50}, "ghi"),

    # ---------------------------------------------------------------- Ineichen
    ("textbook",
     "Using the Ineichen–Perez clear-sky model, determine the clear-sky direct normal irradiance at a "
     "site 1200 m above sea level on day 80 of the year, for an apparent solar zenith angle of 35° "
     "and a Linke turbidity of 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3.5, "altitude": 1200, "n": 80}, "dni"),
    ("phone", "ineichen ghi, z 50, TL 4, sea level, doy 200",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": 0, "n": 200}, "ghi"),
    ("given_find",
     "Given:\n- θz = 25°\n- TL = 2.8\n- elevation = 2.1 km\n- n = 172 (21 June)\n"
     "Find: clear-sky diffuse horizontal irradiance DHI (Ineichen).",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 2.8, "altitude": 2100, "n": 172}, "dhi"),
    ("email",
     "Hello, we're comparing against a clear day on 15 October (day 288) at our coastal station, "
     "altitude about 30 m. Linke turbidity from SoDa is 3.2 and the sun zenith at the time was 58°. "
     "What global horizontal irradiance does Ineichen give?",
     "energy_clear_sky_ineichen", {"zenith": 58, "linke_turbidity": 3.2, "altitude": 30, "n": 288}, "ghi"),

    # ---------------------------------------------------------------- coulomb counting
    ("textbook",
     "A 50 Ah battery starts at 80 % state of charge. It is discharged at 10 A for one hour, then at "
     "25 A for one hour, and then charged at 15 A for one hour. Using coulomb counting, find the "
     "final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 50 * 3600, "currents": [10, 25, -15], "dt": 3600}, "SOC"),
    ("phone", "soc0 95% 100Ah, currents 20,30,40,-10 A each 30 min, lowest soc?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 100 * 3600, "currents": [20, 30, 40, -10], "dt": 1800}, "SOC_min"),
    ("given_find",
     "Given:\n- initial SOC = 0.6\n- capacity = 2.5 Ah\n- step currents = [1.0, -0.5, 2.0, 0.5] A "
     "(positive = discharge)\n- Δt = 900 s\nFind: net charge delivered, in Ah.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 2.5 * 3600, "currents": [1.0, -0.5, 2.0, 0.5], "dt": 900}, "charge_out_Ah"),
    ("email",
     "Hi, the logger on the forklift battery gave hourly average currents of 40, 55, -30 and 20 A "
     "(minus is regen/charging). The battery is rated 400 Ah and was at 90% when the shift started. "
     "Could you coulomb-count it and tell me the SOC at the end?",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": 400 * 3600, "currents": [40, 55, -30, 20], "dt": 3600}, "SOC"),

    # ---------------------------------------------------------------- critical clearing
    ("textbook",
     "A generator delivering 0.8 pu to an infinite bus has a pre-fault power transfer limit of 1.8 pu. "
     "A three-phase fault at the generator terminals reduces the transfer to zero, and after the fault "
     "is cleared the limit is 1.5 pu. Using the equal-area criterion, determine the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0, "Pmax_post": 1.5}, "delta_cr_deg"),
    ("phone", "crit clearing time? pm 1.0pu pmax 2.2 pre, 0 during fault, 2.2 post, H 5 s, 50hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": 5, "f": 50}, "t_cr"),
    ("given_find",
     "Given:\n- Pm = 0.9 pu\n- Pmax (pre-fault) = 2.0 pu\n- Pmax (during fault) = 0.5 pu\n"
     "- Pmax (post-fault) = 1.6 pu\nFind: the maximum rotor angle δmax before loss of synchronism.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_max_deg"),
    ("email",
     "Hi, for the stability study on the hydro unit: mechanical input is 1.1 pu, max transfer before "
     "the fault is 2.5 pu, the bolted fault takes it to zero, and once the breaker opens the remaining "
     "line gives 1.9 pu. H is 3.5 MJ/MVA on a 60 Hz system. What's the critical clearing angle in degrees?",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0, "Pmax_post": 1.9, "H": 3.5, "f": 60}, "delta_cr_deg"),

    # ---------------------------------------------------------------- DC power flow
    ("textbook",
     "In a three-bus system, lines 1–2, 1–3 and 2–3 have reactances of 0.1, 0.2 and 0.25 pu "
     "respectively. Bus 1 is the slack; bus 2 has a net injection of 0.5 pu and bus 3 a load of 1.2 pu. "
     "Using the DC power flow approximation, find the power supplied by the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": "0.5, -1.2"}, "P_slack"),
    ("phone", "dc load flow 1-2 x .05, 2-3 x .1, bus2 -0.4pu bus3 -0.6pu, angle at bus 3?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1", "P": "-0.4, -0.6"}, "theta_deg", 2),
    ("given_find",
     "Given:\n- line 1-2: x = 0.2 pu\n- line 2-3: x = 0.2 pu\n- line 1-3: x = 0.4 pu\n- P2 = -0.8 pu, P3 = -0.4 pu\n"
     "- bus 1 is the slack\nFind: the DC power flow on line 1-3 (from bus 1 to bus 3).",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.2, 1-3 0.4", "P": "-0.8, -0.4"}, "flows", 2),
    ("email",
     "Hi, quick DC power flow please: four buses in a ring, 1-2, 2-3, 3-4 and 4-1, each line 0.1 pu "
     "reactance. Bus 1 is the slack, bus 2 generates 0.3 pu, bus 3 takes 0.9 pu and bus 4 takes 0.6 pu. "
     "How much does the slack bus have to inject?",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.1, 3-4 0.1, 4-1 0.1", "P": "0.3, -0.9, -0.6"}, "P_slack"),

    # ---------------------------------------------------------------- De Soto parameters
    ("textbook",
     "A module has reference single-diode parameters IL,ref = 8.5 A, I0,ref = 2×10⁻¹⁰ A, a_ref = 1.8 V, "
     "Rsh,ref = 350 Ω and Rs = 0.35 Ω, with αsc = 0.0035 A/K. Using the De Soto model, compute the "
     "diode saturation current at an effective irradiance of 900 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 900, "T_cell": C + 50, "alpha_sc": 0.0035, "a_ref": 1.8, "IL_ref": 8.5,
                                  "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "I0"),
    ("phone", "desoto I0 at 600 W/m2 Tc 35C? IL_ref 9.2A alpha_sc 0.004 A/K, I0ref 1.5e-10A, a_ref 1.95V, Rsh_ref 500, Rs 0.25",
     "energy_desoto_parameters", {"G": 600, "T_cell": C + 35, "alpha_sc": 0.004, "a_ref": 1.95, "IL_ref": 9.2,
                                  "I0_ref": 1.5e-10, "Rsh_ref": 500, "Rs": 0.25}, "I0"),
    ("given_find",
     "Given:\n- G = 400 W/m²\n- T_cell = 298.15 K\n- IL_ref = 6 A\n- I0_ref = 5e-11 A\n- a_ref = 1.6 V\n"
     "- Rsh_ref = 300 Ω\n- Rs = 0.4 Ω\n- α_sc = 0.003 A/K\nFind: shunt resistance at these conditions (De Soto).",
     "energy_desoto_parameters", {"G": 400, "T_cell": 298.15, "alpha_sc": 0.003, "a_ref": 1.6, "IL_ref": 6,
                                  "I0_ref": 5e-11, "Rsh_ref": 300, "Rs": 0.4}, "Rsh"),
    ("email",
     "Hi, I'm setting up the single-diode sim for a thin-film module. Reference parameters: photocurrent "
     "1.2 A, saturation current 3e-9 A, modified ideality factor 3.1 V, shunt 1200 ohm, series 4 ohm, "
     "alpha_sc 0.0005 A/K. The band gap for CdTe is 1.475 eV, so please use that instead of silicon. "
     "What's the modified ideality factor nNsVth at 1000 W/m2 and 60 °C?",
     "energy_desoto_parameters", {"G": 1000, "T_cell": C + 60, "alpha_sc": 0.0005, "a_ref": 3.1, "IL_ref": 1.2,
                                  "I0_ref": 3e-9, "Rsh_ref": 1200, "Rs": 4, "EgRef": 1.475}, "nNsVth"),

    # ---------------------------------------------------------------- DISC
    ("textbook",
     "Using the DISC model, estimate the direct normal irradiance on day 100 when the measured global "
     "horizontal irradiance is 720 W/m² and the solar zenith angle is 30°.",
     "energy_disc_dni", {"ghi": 720, "zenith": 30, "n": 100}, "dni"),
    ("phone", "disc model kt? ghi 450 zen 55 doy 320",
     "energy_disc_dni", {"ghi": 450, "zenith": 55, "n": 320}, "kt"),
    ("given_find",
     "Given:\n- GHI = 300 W/m²\n- θz = 70°\n- day of year 15\n- station pressure 95 kPa\nFind: DNI (DISC model).",
     "energy_disc_dni", {"ghi": 300, "zenith": 70, "n": 15, "pressure": 95000}, "dni"),
    ("email",
     "Hi, I only have GHI from the site logger: 850 W/m² at solar noon on day 190, with the zenith "
     "about 22°. Can you run the DISC decomposition and tell me what DNI that implies?",
     "energy_disc_dni", {"ghi": 850, "zenith": 22, "n": 190}, "dni"),

    # ---------------------------------------------------------------- DLG fault
    ("textbook",
     "A double line-to-ground fault occurs at a bus where the Thevenin positive-, negative- and "
     "zero-sequence reactances are 0.25, 0.20 and 0.10 pu respectively. Neglecting fault impedance "
     "and taking a prefault voltage of 1.0 pu, calculate the magnitude of the phase b fault current.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.20, "X0": 0.10, "Vf": 1.0}, "Ib"),
    ("phone", "dlg fault x1 .15 x2 .15 x0 .05 earth current?",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "In"),
    ("given_find",
     "Given:\n- X1 = 0.3 pu\n- X2 = 0.3 pu\n- X0 = 0.4 pu\n- fault reactance Xf = 0.05 pu\n- Vf = 1.05 pu\n"
     "- fault type: double line-to-ground\nFind: |I_a1|, the positive-sequence fault current.",
     "energy_dlg_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.4, "Xf": 0.05, "Vf": 1.05}, "I1"),
    ("email",
     "Hi Jan, for the protection settings at substation B: the sequence reactances at the bus are "
     "X1 = 0.12, X2 = 0.14 and X0 = 0.08 pu on 100 MVA. If we get a phase b-c to earth fault, what is "
     "|Ib| in per unit? Assume it's bolted with 1 pu prefault.",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08, "Vf": 1.0}, "Ib"),

    # ---------------------------------------------------------------- droop sharing
    ("textbook",
     "Two generators rated 600 MW and 400 MW operate in parallel on a 50 Hz system with governor "
     "droops of 5 % and 4 % respectively. If the load suddenly increases by 120 MW, find the "
     "steady-state frequency deviation, neglecting load damping.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [600, 400], "dP": 120, "f0": 50}, "df"),
    ("phone", "3 gens 200,300,500MW all 5% droop, 60hz, load +90MW, freq dev?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 90, "f0": 60}, "df"),
    ("given_find",
     "Given:\n- G1: 250 MW, R = 0.04 pu\n- G2: 750 MW, R = 0.05 pu\n- f0 = 50 Hz\n- load step ΔP = +80 MW\n"
     "- load damping D = 20 MW/Hz\nFind: the change in output of G2.",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [250, 750], "dP": 80, "f0": 50, "D": 20}, "dP_gen", 1),
    ("email",
     "Hi, we lost a 150 MW export, so effectively the load dropped by 150 MW. The online units are "
     "800 MW and 500 MW, both on 5% droop, on the 50 Hz grid, and load damping is about 15 MW/Hz. How "
     "much of the change is taken up by the load damping, in MW?",
     "energy_droop_sharing", {"R": [0.05, 0.05], "ratings": [800, 500], "dP": -150, "f0": 50, "D": 15}, "dP_load_damping"),

    # ---------------------------------------------------------------- economic dispatch
    ("textbook",
     "Three units have cost functions C1 = 500 + 5.3P + 0.004P², C2 = 400 + 5.5P + 0.006P² and "
     "C3 = 200 + 5.8P + 0.009P² ($/h, P in MW), with limits 200–450, 150–350 and 100–225 MW "
     "respectively. For a total demand of 975 MW, determine the total hourly cost of the economic dispatch.",
     "energy_economic_dispatch", {"costs": "500 5.3 0.004 200 450; 400 5.5 0.006 150 350; 200 5.8 0.009 100 225",
                                  "demand": 975}, "cost"),
    ("phone", "ed 2 units: 100+8P+.01P^2 (50-300MW), 120+7P+.02P^2 (50-250MW), load 400MW, lambda?",
     "energy_economic_dispatch", {"costs": "100 8 0.01 50 300; 120 7 0.02 50 250", "demand": 400}, "lambda_"),
    ("given_find",
     "Given:\n- Unit 1: a = 300 $/h, b = 7.0 $/MWh, c = 0.008 $/MW²h, 100 ≤ P1 ≤ 500 MW\n"
     "- Unit 2: a = 250 $/h, b = 7.5 $/MWh, c = 0.009 $/MW²h, 80 ≤ P2 ≤ 400 MW\n- demand = 600 MW\n"
     "Find: the optimal output of unit 2.",
     "energy_economic_dispatch", {"costs": "300 7.0 0.008 100 500; 250 7.5 0.009 80 400", "demand": 600}, "P", 1),
    ("email",
     "Hi, can you do the dispatch for tomorrow's 550 MW peak? Unit A costs 200 + 10P + 0.01P² $/h "
     "with limits of 100 to 300 MW, unit B 150 + 9P + 0.015P² $/h between 80 and 250 MW, and unit C "
     "100 + 11P + 0.012P² $/h between 50 and 200 MW. I just need the total cost per hour.",
     "energy_economic_dispatch", {"costs": "200 10 0.01 100 300; 150 9 0.015 80 250; 100 11 0.012 50 200",
                                  "demand": 550}, "cost"),

    # ---------------------------------------------------------------- electrolyser
    ("textbook",
     "An alkaline electrolyser stack has 120 cells in series operating at 1.9 V per cell and 3000 A. "
     "Assuming 100 % Faradaic efficiency, calculate the hydrogen production rate in kg/h.",
     "energy_electrolyser", {"I": 3000, "N": 120, "V_cell": 1.9, "faradaic": 1.0}, "H2_kg_h"),
    ("phone", "pem electrolyser 200 cells 1.8v 1500A far eff 98%, kwh per kg h2?",
     "energy_electrolyser", {"I": 1500, "N": 200, "V_cell": 1.8, "faradaic": 0.98}, "specific_energy_kWh_per_kg"),
    ("given_find",
     "Given:\n- stack current I = 5 kA\n- N = 80 cells\n- V_cell = 2.0 V\n- Faradaic efficiency 95 %\n"
     "Find: electrolyser efficiency on the HHV basis.",
     "energy_electrolyser", {"I": 5000, "N": 80, "V_cell": 2.0, "faradaic": 0.95}, "efficiency_HHV"),
    ("email",
     "Hello, our containerised electrolyser runs 150 cells at 1.85 V each with 2.5 kA through the "
     "stack. How many kWh of electricity does it use per kg of hydrogen? Faradaic losses can be ignored.",
     "energy_electrolyser", {"I": 2500, "N": 150, "V_cell": 1.85}, "specific_energy_kWh_per_kg"),

    # ---------------------------------------------------------------- equation of time
    ("textbook",
     "Using Spencer's formula, calculate the equation of time on 3 November (day 307).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "eot day 45 pvcdrom formula?",
     "energy_equation_of_time", {"n": 45, "method": "pvcdrom"}, "eot_min"),
    ("given_find",
     "Given:\n- n = 200\n- method: Spencer\nFind: the equation of time in seconds.",
     "energy_equation_of_time", {"n": 200, "method": "spencer"}, "eot_s"),
    ("email",
     "Hi, for the sundial project we need the equation of time for 11 February, which is day 42. How "
     "many minutes is the sundial off from mean time that day? Any standard formula will do.",
     "energy_equation_of_time", {"n": 42}, "eot_min"),

    # ---------------------------------------------------------------- Erbs
    ("textbook",
     "Using the Erbs correlation, estimate the diffuse horizontal irradiance on day 172 when the global "
     "horizontal irradiance is 650 W/m² and the solar zenith angle is 40°.",
     "energy_erbs_decomposition", {"ghi": 650, "zenith": 40, "n": 172}, "dhi"),
    ("phone", "erbs diffuse fraction ghi 300 zenith 60 day 350",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 60, "n": 350}, "diffuse_fraction"),
    ("given_find",
     "Given:\n- GHI = 900 W/m²\n- θz = 20°\n- n = 180\nFind: DNI via the Erbs model.",
     "energy_erbs_decomposition", {"ghi": 900, "zenith": 20, "n": 180}, "dni"),
    ("email",
     "Hi there, I've got a GHI of 520 W/m² for 10 April (day 100) at a zenith of 45°. Could you split "
     "it with Erbs and give me the diffuse horizontal part?",
     "energy_erbs_decomposition", {"ghi": 520, "zenith": 45, "n": 100}, "dhi"),

    # ---------------------------------------------------------------- extraterrestrial irradiance
    ("textbook",
     "Calculate the extraterrestrial normal irradiance on 3 January (n = 3) using the Spencer "
     "expression and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 3, "method": "spencer", "solar_constant": 1367}, "G_on"),
    ("phone", "G_on day 185 asce?",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "asce"}, "G_on"),
    ("given_find",
     "Given:\n- n = 100\n- Spencer method\nFind: the Earth–Sun distance factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 100, "method": "spencer"}, "distance_factor"),
    ("email",
     "Hi, for the clear-sky code I need the extraterrestrial irradiance at normal incidence on day 250. "
     "Please just use the default solar constant. What do you get?",
     "energy_extraterrestrial_irradiance", {"n": 250}, "G_on"),

    # ---------------------------------------------------------------- fuel cell stack
    ("textbook",
     "A PEM fuel-cell stack of 400 cells operates at 250 A with an average cell voltage of 0.68 V. "
     "Calculate the hydrogen consumption rate in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 400, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "fc stack 90 cells 0.72v 120A, h2 use kg/s?",
     "energy_fuel_cell_stack", {"I": 120, "N": 90, "V_cell": 0.72}, "H2_kg_s"),
    ("given_find",
     "Given:\n- N = 250 cells\n- I = 300 A\n- V_cell = 0.65 V\n- fuel utilisation = 85 %\n"
     "Find: hydrogen feed rate to the stack.",
     "energy_fuel_cell_stack", {"I": 300, "N": 250, "V_cell": 0.65, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email",
     "Hi, the bus fuel-cell module is 370 cells at 0.7 V per cell, running at 400 A. What's the stack "
     "efficiency on an LHV basis? Thanks.",
     "energy_fuel_cell_stack", {"I": 400, "N": 370, "V_cell": 0.7}, "efficiency_LHV"),

    # ---------------------------------------------------------------- GMD
    ("textbook",
     "The three phase conductors of a transposed line are arranged horizontally with 6 m between "
     "adjacent conductors. Determine the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 6, "D_bc": 6, "D_ca": 12}, "GMD"),
    ("phone", "gmd spacings 3.5, 4.2, 5m?",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 4.2, "D_ca": 5}, "GMD"),
    ("given_find",
     "Given:\n- Dab = 4 m\n- Dbc = 5 m\n- Dca = 8 m\nFind: ratio of the GMD to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 4, "D_bc": 5, "D_ca": 8}, "ratio_to_mean"),
    ("email",
     "Hi, the new 132 kV towers have phase spacings of 4600 mm (a-b), 4600 mm (b-c) and 8200 mm (a-c). "
     "What GMD should I use in the inductance calc?",
     "energy_geometric_mean_distance", {"D_ab": 4.6, "D_bc": 4.6, "D_ca": 8.2}, "GMD"),

    # ---------------------------------------------------------------- hub air density
    ("textbook",
     "At a wind farm site the pressure measured at 2 m is 98.5 kPa and the temperature measured at 2 m "
     "is 12 °C. Using the barometric model, estimate the air density at a hub height of 110 m.",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": C + 12, "h_T": 2, "hub": 110, "model": "barometric"}, "rho"),
    ("phone", "air density at hub 80m, p 1005 hPa at 0m, T 20C at 2m, ideal gas",
     "energy_hub_air_density", {"p": 100500, "h_p": 0, "T": C + 20, "h_T": 2, "hub": 80, "model": "ideal_gas"}, "rho"),
    ("given_find",
     "Given:\n- p = 101.0 kPa measured at 5 m\n- T = 8 °C measured at 10 m\n- hub height = 120 m\n"
     "Find: air temperature at hub height.",
     "energy_hub_air_density", {"p": 101000, "h_p": 5, "T": C + 8, "h_T": 10, "hub": 120}, "T_hub"),
    ("email",
     "Hi, the met mast logs 96 kPa at 3 m and -5 °C at 2 m. The turbines have a 95 m hub. What's the "
     "pressure at hub height? The default model is fine.",
     "energy_hub_air_density", {"p": 96000, "h_p": 3, "T": C - 5, "h_T": 2, "hub": 95}, "p_hub"),

    # ---------------------------------------------------------------- H2 isentropic compression
    ("textbook",
     "Hydrogen at 20 bar and 25 °C is compressed isentropically in a single stage to 60 bar. Determine "
     "the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 20e5, "T1": C + 25, "p2": 60e5}, "w"),
    ("phone", "h2 isentropic 1 bar 300K -> 5 bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 1e5, "T1": 300, "p2": 5e5}, "T2"),
    ("given_find",
     "Given:\n- p1 = 3 MPa\n- T1 = 290 K\n- p2 = 9 MPa\n- reversible adiabatic, single stage, hydrogen\n"
     "Find: the work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 3e6, "T1": 290, "p2": 9e6}, "w_kWh_per_kg"),
    ("email",
     "Hello, we're sizing a booster stage taking hydrogen from 50 bar at 20 °C up to 100 bar, single "
     "stage, no intercooling. What's the ideal (isentropic) work per kg?",
     "energy_hydrogen_isentropic_compression", {"p1": 50e5, "T1": C + 20, "p2": 100e5}, "w"),

    # ---------------------------------------------------------------- H2 isothermal compression
    ("textbook",
     "Calculate the minimum (reversible isothermal) work per kilogram required to compress hydrogen "
     "from 1 bar to 350 bar at 300 K.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 350e5, "T": 300}, "w"),
    ("phone", "isothermal h2 compression 20 to 700 bar at 15c, kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 20e5, "p2": 700e5, "T": C + 15}, "w_kWh_per_kg"),
    ("given_find",
     "Given:\n- p1 = 0.1 MPa\n- p2 = 90 MPa\n- T = 298 K\n- hydrogen, reversible isothermal\n"
     "Find: the ratio of real-gas to ideal-gas isothermal work.",
     "energy_hydrogen_isothermal_compression", {"p1": 0.1e6, "p2": 90e6, "T": 298}, "real_over_ideal"),
    ("email",
     "Hi, for the refuelling station study: what's the minimum compression work per kg for hydrogen "
     "going from 30 bar to 900 bar at an ambient of 25 °C? Real gas, please, not the ideal-gas shortcut.",
     "energy_hydrogen_isothermal_compression", {"p1": 30e5, "p2": 900e5, "T": C + 25}, "w"),

    # ---------------------------------------------------------------- H2 tank
    ("textbook",
     "A 150 L composite tank contains hydrogen at 700 bar and 15 °C. Using a real-gas equation of "
     "state, determine the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.150, "p": 700e5, "T": C + 15}, "mass"),
    ("phone", "Z of h2 in 50 L tank at 350 bar 25C?",
     "energy_hydrogen_tank", {"V": 0.050, "p": 350e5, "T": C + 25}, "Z"),
    ("given_find",
     "Given:\n- V = 2 m³\n- p = 200 bar (absolute)\n- T = 300 K\n- gas: hydrogen\n"
     "Find: the stored chemical energy (LHV) in kWh.",
     "energy_hydrogen_tank", {"V": 2, "p": 200e5, "T": 300}, "energy_LHV_kWh"),
    ("email",
     "Hi, the tube trailer has 26 m³ of water volume and is filled to 250 bar, sitting at around 10 °C. "
     "How many kilograms of hydrogen is that?",
     "energy_hydrogen_tank", {"V": 26, "p": 250e5, "T": C + 10}, "mass"),

    # ---------------------------------------------------------------- IAM ASHRAE
    ("textbook",
     "Using the ASHRAE incidence angle modifier with b0 = 0.05, calculate the IAM at an angle of "
     "incidence of 55°.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70 b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find",
     "Given:\n- θ = 30°\n- b0 = 0.1\nFind: IAM (ASHRAE model).",
     "energy_iam_ashrae", {"aoi": 30, "b0": 0.1}, "iam"),
    ("email",
     "Hi, the module vendor quotes an ASHRAE b0 of 0.045. What incidence angle modifier does that give "
     "at a 65 degree angle of incidence?",
     "energy_iam_ashrae", {"aoi": 65, "b0": 0.045}, "iam"),

    # ---------------------------------------------------------------- IAM physical
    ("textbook",
     "Using the physical (Fresnel and Bouguer) incidence angle modifier model with a glass refractive "
     "index of 1.526, an extinction coefficient of 4 m⁻¹ and a glazing thickness of 2 mm, determine "
     "the IAM at an incidence angle of 70°.",
     "energy_iam_physical", {"aoi": 70, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam at 50 deg aoi, default glass",
     "energy_iam_physical", {"aoi": 50}, "iam"),
    ("given_find",
     "Given:\n- aoi = 75°\n- n = 1.3 (AR-coated glass)\n- K = 4 /m\n- L = 3.2 mm\nFind: IAM (physical model).",
     "energy_iam_physical", {"aoi": 75, "n": 1.3, "K": 4, "L": 0.0032}, "iam"),
    ("email",
     "Hey, we're comparing glass options. For the 4 mm low-iron glass (n = 1.5, K about 2 per metre), "
     "what's the physical-model IAM at 60° incidence?",
     "energy_iam_physical", {"aoi": 60, "n": 1.5, "K": 2, "L": 0.004}, "iam"),

    # ---------------------------------------------------------------- induction max torque
    ("textbook",
     "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters R1 = 0.3 Ω, "
     "X1 = 0.8 Ω, R2' = 0.25 Ω, X2' = 0.8 Ω and Xm = 25 Ω. Determine the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.8, "R2": 0.25, "X2": 0.8,
                                     "Xm": 25, "connection": "star"}, "T_max"),
    ("phone", "ind motor pull-out torque? 460V 60Hz 6 pole Y, R1 .2 X1 .5 R2 .15 X2 .6 Xm 20",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.2, "X1": 0.5, "R2": 0.15, "X2": 0.6,
                                     "Xm": 20, "connection": "star"}, "T_max"),
    ("given_find",
     "Given:\n- VL = 690 V, f = 50 Hz, 2 poles, delta connection\n- R1 = 0.1 Ω, X1 = 0.4 Ω\n"
     "- R2' = 0.12 Ω, X2' = 0.45 Ω\n- Xm = 30 Ω\nFind: starting torque.",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 2, "R1": 0.1, "X1": 0.4, "R2": 0.12, "X2": 0.45,
                                     "Xm": 30, "connection": "delta"}, "T_start"),
    ("email",
     "Hi Marco, for the conveyor motor (415 V, 50 Hz, 6-pole, delta) the equivalent circuit from the "
     "tests is R1 0.5, X1 1.2, R2 0.4, X2 1.2 and Xm 40 ohms per phase. What starting line current "
     "will it draw direct on line?",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 6, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2,
                                     "Xm": 40, "connection": "delta"}, "I_start"),

    # ---------------------------------------------------------------- induction motor
    ("textbook",
     "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.2 Ω, X1 = 0.5 Ω, R2' = 0.15 Ω, "
     "X2' = 0.5 Ω and Xm = 20 Ω per phase. At a slip of 3 %, calculate the induced torque.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.2, "X1": 0.5, "R2": 0.15, "X2": 0.5,
                                "Xm": 20, "slip": 0.03, "connection": "star"}, "T"),
    ("phone", "im 460v 60hz 4p Y r1 .25 x1 .6 r2 .2 x2 .6 xm 25, slip 2.5%, torque?",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.25, "X1": 0.6, "R2": 0.2, "X2": 0.6,
                                "Xm": 25, "slip": 0.025, "connection": "star"}, "T"),
    ("given_find",
     "Given:\n- 3.3 kV, 50 Hz, 6-pole, star-connected induction motor\n- R1 = 0.5 Ω, X1 = 2.0 Ω\n"
     "- R2' = 0.4 Ω, X2' = 2.0 Ω, Xm = 80 Ω\n- slip s = 0.02\n- rotational losses 5 kW\nFind: efficiency.",
     "energy_induction_motor", {"VL": 3300, "f": 50, "poles": 6, "R1": 0.5, "X1": 2.0, "R2": 0.4, "X2": 2.0,
                                "Xm": 80, "slip": 0.02, "connection": "star", "P_rot": 5000}, "efficiency_pct"),
    ("email",
     "Hi, the 6-pole delta motor on the pump (400 V, 50 Hz) runs at 4% slip. From the test report: "
     "R1 = 0.35 ohm, X1 = 1.1, R2' = 0.3, X2' = 1.1, Xm = 35 ohm. Mechanical losses are about 800 W. "
     "What's the output power?",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 6, "R1": 0.35, "X1": 1.1, "R2": 0.3, "X2": 1.1,
                                "Xm": 35, "slip": 0.04, "connection": "delta", "P_rot": 800}, "P_out"),

    # ---------------------------------------------------------------- line parameters
    ("textbook",
     "A 50 Hz three-phase transposed line has solid conductors of radius 1.2 cm arranged with spacings "
     "Dab = 4 m, Dbc = 4 m and Dca = 8 m. Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 8, "r": 0.012, "f": 50}, "L_mH_per_km"),
    ("phone", "line cap per km, equilateral 6m, r 15mm, 60hz",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 6, "r": 0.015, "f": 60}, "C_nF_per_km"),
    ("given_find",
     "Given:\n- flat spacing 11 m, 11 m, 22 m\n- 2-conductor bundle, 0.45 m between subconductors\n"
     "- subconductor radius 16 mm, GMR 12.5 mm\n- f = 50 Hz\n- V = 400 kV\nFind: the surge impedance loading.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.016, "gmr": 0.0125, "f": 50,
                                "n_bundle": 2, "spacing": 0.45, "V": 400e3}, "SIL_MW"),
    ("email",
     "Hi, for the 220 kV line model: the phases are equally spaced at 7.5 m in a triangle, conductor "
     "radius is 14.5 mm and the datasheet GMR is 11.7 mm, 50 Hz. Could you give me the inductance "
     "per phase in mH/km?",
     "energy_line_parameters", {"D_ab": 7.5, "D_bc": 7.5, "D_ca": 7.5, "r": 0.0145, "gmr": 0.0117, "f": 50}, "L_mH_per_km"),

    # ---------------------------------------------------------------- LL fault
    ("textbook",
     "A line-to-line fault occurs between phases b and c at a bus with X1 = 0.2 pu, X2 = 0.25 pu and "
     "X0 = 0.1 pu. For a prefault voltage of 1.0 pu and a bolted fault, determine the fault current "
     "magnitude in phase b.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.25, "X0": 0.1, "Vf": 1.0}, "Ib"),
    ("phone", "l-l fault x1=x2=.18 x0 .06, pos seq current?",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.18, "X0": 0.06}, "I1"),
    ("given_find",
     "Given:\n- X1 = 0.15 pu, X2 = 0.15 pu, X0 = 0.35 pu\n- fault reactance Xf = 0.1 pu\n- Vf = 1.0 pu\n"
     "- line-to-line fault\nFind: |Ib|.",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.35, "Xf": 0.1, "Vf": 1.0}, "Ib"),
    ("email",
     "Hello, at the 33 kV board the sequence reactances are 0.3, 0.3 and 0.12 pu (positive, negative, "
     "zero). For a b-c phase-to-phase fault, what does the phase b voltage collapse to during the "
     "fault, in pu? Bolted fault, prefault 1.02 pu.",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.12, "Vf": 1.02}, "Vb"),

    # ---------------------------------------------------------------- long line
    ("textbook",
     "A 500 kV three-phase transmission line has a total series impedance of 8 + j120 Ω per phase and "
     "a total shunt susceptance of 1.5 mS. Using the exact long-line model, it delivers 800 MW at "
     "500 kV and 0.95 power factor lagging. Find the sending-end line voltage.",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 0.95, "R": 8, "X": 120, "B": 1.5e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line 345kV recv 400MW pf 1, R 10 X 150 ohm B 1.2 mS, sending end V?",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 1, "R": 10, "X": 150, "B": 1.2e-3}, "Vs"),
    ("given_find",
     "Given:\n- Vr = 230 kV\n- P = 150 MW, pf = 0.9 lagging\n- line totals R = 25 Ω, X = 200 Ω, B = 1.4 mS\n"
     "- exact distributed-parameter model\nFind: sending-end current.",
     "energy_long_line", {"Vr": 230e3, "P": 150e6, "pf": 0.9, "R": 25, "X": 200, "B": 1.4e-3, "pf_type": "lagging"}, "Is"),
    ("email",
     "Hi, for the 765 kV corridor: receiving end 765 kV, load 2000 MW at 0.98 leading, and the line "
     "totals are R = 12 ohm, X = 180 ohm and B = 3.2 mS per phase. Using the long-line equations, "
     "what's the transmission efficiency?",
     "energy_long_line", {"Vr": 765e3, "P": 2000e6, "pf": 0.98, "R": 12, "X": 180, "B": 3.2e-3, "pf_type": "leading"}, "efficiency_pct"),

    # ---------------------------------------------------------------- medium line
    ("textbook",
     "A 132 kV, 50 Hz medium-length line has a total resistance of 12 Ω, reactance of 48 Ω and shunt "
     "susceptance of 0.35 mS per phase. It supplies 60 MW at 132 kV and 0.85 power factor lagging. "
     "Using the nominal-π model, determine the sending-end line voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 60e6, "pf": 0.85, "R": 12, "X": 48, "B": 0.35e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi 220kV, 100MW pf .9 lag, R 20 X 80 B 0.6mS, voltage regulation?",
     "energy_medium_line", {"Vr": 220e3, "P": 100e6, "pf": 0.9, "R": 20, "X": 80, "B": 0.6e-3, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find",
     "Given:\n- Vr = 110 kV\n- P = 40 MW, pf = 0.8 lagging\n- R = 15 Ω, X = 60 Ω, B = 0.4 mS (nominal π)\n"
     "Find: line losses.",
     "energy_medium_line", {"Vr": 110e3, "P": 40e6, "pf": 0.8, "R": 15, "X": 60, "B": 0.4e-3, "pf_type": "lagging"}, "losses"),
    ("email",
     "Hi, the 66 kV cable circuit feeding the industrial park: receiving end 66 kV, 25 MW at 0.92 pf "
     "lagging. Total R 3 ohm, X 6 ohm and shunt B 2 mS (lots of charging). With the nominal pi model, "
     "what sending voltage do we need?",
     "energy_medium_line", {"Vr": 66e3, "P": 25e6, "pf": 0.92, "R": 3, "X": 6, "B": 2e-3, "pf_type": "lagging"}, "Vs"),

    # ---------------------------------------------------------------- Newton load flow
    ("textbook",
     "A two-bus system has a line of impedance 0.02 + j0.08 pu (line charging neglected) between slack "
     "bus 1 at 1.0 pu and load bus 2, which carries a load of 0.8 + j0.4 pu. Using the Newton-Raphson "
     "load flow, find the real power supplied by the slack bus.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.08 0", "loads": "2 0.8 0.4", "V1": 1.0}, "P_slack"),
    ("phone", "nr load flow 3 bus: 1-2 r .01 x .1, 2-3 r .01 x .1, 1-3 r .02 x .2, load bus3 1.0+j0.5, pv gen bus2 P .5 V 1.02, |V3|?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0; 2 3 0.01 0.1 0; 1 3 0.02 0.2 0", "loads": "3 1.0 0.5",
                                 "gens": "2 0.5 1.02"}, "V", 2),
    ("given_find",
     "Given:\n- line 1–2: r = 0.01, x = 0.05, b = 0.02 pu\n- line 2–3: r = 0.015, x = 0.06, b = 0.02 pu\n"
     "- loads: bus 2 0.6 + j0.3 pu, bus 3 0.4 + j0.2 pu\n- slack bus 1 at V1 = 1.05 pu\n"
     "Find: total real power loss (AC load flow).",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0.02; 2 3 0.015 0.06 0.02", "loads": "2 0.6 0.3; 3 0.4 0.2",
                                 "V1": 1.05}, "P_loss"),
    ("email",
     "Hi, could you run a quick load flow? Slack at bus 1, one line to bus 2 with r = 0.03, x = 0.12 "
     "and 0.04 pu total charging. The bus 2 load is 0.5 pu P and 0.2 pu Q. What real power does "
     "the slack have to provide?",
     "energy_newton_load_flow", {"lines": "1 2 0.03 0.12 0.04", "loads": "2 0.5 0.2"}, "P_slack"),

    # ---------------------------------------------------------------- parallel transformers
    ("textbook",
     "Two transformers operate in parallel on a common 400 V secondary. T1 is rated 1000 kVA with "
     "uk = 6 % and ur = 1 %; T2 is rated 630 kVA with uk = 4.5 % and ur = 1.2 %. They supply a load of "
     "1200 kW and 500 kvar. Determine the apparent power delivered by transformer 1.",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.045, "vkr2": 0.012,
                                      "V_lv": 400, "P": 1200e3, "Q": 500e3}, "S1_share"),
    ("phone", "2 tx parallel 800kva 5% (r 1%) + 500kva 6% (r 1.1%), 400v, load 900kw 300kvar, tx2 loading % of rating?",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.05, "vkr1": 0.01, "S2": 500e3, "vk2": 0.06, "vkr2": 0.011,
                                      "V_lv": 400, "P": 900e3, "Q": 300e3}, "share2_pct_of_rating"),
    ("given_find",
     "Given:\n- T1: 2.5 MVA, vk = 7 %, vkr = 0.8 %\n- T2: 1.6 MVA, vk = 6 %, vkr = 0.9 %\n- V_LV = 11 kV\n"
     "- load: P = 3 MW, Q = 1.2 Mvar\nFind: reactive power supplied by T2.",
     "energy_parallel_transformers", {"S1": 2.5e6, "vk1": 0.07, "vkr1": 0.008, "S2": 1.6e6, "vk2": 0.06, "vkr2": 0.009,
                                      "V_lv": 11e3, "P": 3e6, "Q": 1.2e6}, "Q2"),
    ("email",
     "Hi, the site has two 630 kVA units in parallel on the 0.4 kV board; one is 4% impedance with a "
     "1% resistive part, the other 6% with 1.3%. With the plant drawing 800 kW and 350 kvar, how many "
     "kVA does the 4% unit carry?",
     "energy_parallel_transformers", {"S1": 630e3, "vk1": 0.04, "vkr1": 0.01, "S2": 630e3, "vk2": 0.06, "vkr2": 0.013,
                                      "V_lv": 400, "P": 800e3, "Q": 350e3}, "S1_share"),

    # ---------------------------------------------------------------- per-unit change of base
    ("textbook",
     "A generator rated 50 MVA, 13.8 kV has a reactance of 0.15 pu and a resistance of 0.005 pu on its "
     "own rating. Convert the reactance to a system base of 100 MVA, 13.2 kV.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.15, "S_old": 50e6, "V_old": 13.8e3,
                                        "S_new": 100e6, "V_new": 13.2e3}, "X_pu_new"),
    ("phone", "xfmr x 0.08pu r 0.01pu on 30MVA 66kV, new base 100MVA 69kV, R pu new?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 30e6, "V_old": 66e3,
                                        "S_new": 100e6, "V_new": 69e3}, "R_pu_new"),
    ("given_find",
     "Given:\n- R = 0.02 pu, X = 0.12 pu on 250 MVA, 20 kV\n- new base: 100 MVA, 20 kV\n"
     "Find: impedance magnitude |Z| in pu on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.12, "S_old": 250e6, "V_old": 20e3,
                                        "S_new": 100e6, "V_new": 20e3}, "Z_pu_new"),
    ("email",
     "Hi, the motor nameplate says X'' = 17% on 5 MVA, 6.6 kV (resistance negligible, take it as "
     "zero). Our study base is 10 MVA and 6.6 kV. What reactance in pu should go into the model?",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.17, "S_old": 5e6, "V_old": 6.6e3,
                                        "S_new": 10e6, "V_new": 6.6e3}, "X_pu_new"),

    # ---------------------------------------------------------------- per-unit impedance
    ("textbook",
     "A 132 kV line has a per-phase impedance of 8 + j32 Ω. On a 100 MVA, 132 kV base, express the "
     "reactance in per unit.",
     "energy_per_unit_impedance", {"R": 8, "X": 32, "S_base": 100e6, "V_base": 132e3}, "X_pu"),
    ("phone", "base Z for 100MVA 33kV? line 2+j6 ohm",
     "energy_per_unit_impedance", {"R": 2, "X": 6, "S_base": 100e6, "V_base": 33e3}, "Z_base"),
    ("given_find",
     "Given:\n- R = 0.5 Ω, X = 2.5 Ω per phase\n- S_base = 50 MVA\n- V_base = 11 kV\nFind: base current.",
     "energy_per_unit_impedance", {"R": 0.5, "X": 2.5, "S_base": 50e6, "V_base": 11e3}, "I_base"),
    ("email",
     "Hi, the feeder has 1.2 ohm resistance and 3.8 ohm reactance per phase. Using 10 MVA and 11 kV as "
     "the base, what's the per-unit reactance?",
     "energy_per_unit_impedance", {"R": 1.2, "X": 3.8, "S_base": 10e6, "V_base": 11e3}, "X_pu"),

    # ---------------------------------------------------------------- Peukert
    ("textbook",
     "A lead-acid battery delivers 20 h at 5 A and 3.2 h at 25 A. Using Peukert's law, estimate the "
     "run time at a discharge current of 12 A.",
     "energy_peukert", {"currents": [5, 25], "times": [20, 3.2], "I": 12}, "runtime_h"),
    ("phone", "peukert k? 10A->9.5h, 50A->1.4h, new I 20A",
     "energy_peukert", {"currents": [10, 50], "times": [9.5, 1.4], "I": 20}, "k"),
    ("given_find",
     "Given:\n- test 1: 2 A for 48 h\n- test 2: 8 A for 10.5 h\n- test 3: 20 A for 3.6 h\n- new current: 5 A\n"
     "Find: capacity delivered at 5 A (Ah), by Peukert's law.",
     "energy_peukert", {"currents": [2, 8, 20], "times": [48, 10.5, 3.6], "I": 5}, "capacity_Ah"),
    ("email",
     "Hi, bench results on the AGM batteries: 100 hours at 1 A and 8 hours at 10 A. If the alarm panel "
     "draws 3 A, how long will it run?",
     "energy_peukert", {"currents": [1, 10], "times": [100, 8], "I": 3}, "runtime_h"),

    # ---------------------------------------------------------------- POA Hay-Davies
    ("textbook",
     "Using the Hay–Davies transposition model, compute the total plane-of-array irradiance on a "
     "surface tilted 30° facing south (azimuth 180°) on day 172, when the sun is at zenith 25° and "
     "azimuth 200°, with DNI = 850 W/m², GHI = 900 W/m², DHI = 130 W/m² and a ground albedo of 0.2.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 25, "azimuth": 200, "dni": 850,
                              "ghi": 900, "dhi": 130, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "hay davies sky diffuse on 40deg tilt south panel? dni 600 ghi 550 dhi 150 zen 45 az 150 alb .25 doy 90",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 180, "zenith": 45, "azimuth": 150, "dni": 600,
                              "ghi": 550, "dhi": 150, "albedo": 0.25, "n": 90}, "poa_sky_diffuse"),
    ("given_find",
     "Given:\n- tilt 20°, surface azimuth 180°\n- sun zenith 60°, sun azimuth 240°\n"
     "- DNI = 400 W/m², GHI = 350 W/m², DHI = 150 W/m²\n- albedo 0.3\n- day 300\n- model: Hay-Davies\n"
     "Find: POA global irradiance.",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 180, "zenith": 60, "azimuth": 240, "dni": 400,
                              "ghi": 350, "dhi": 150, "albedo": 0.3, "n": 300}, "poa_global"),
    ("email",
     "Hi, for the east-facing array (tilt 15°, azimuth 90°) at 9 am on day 150 we have the sun at "
     "zenith 50° and azimuth 95°, DNI 700, GHI 620 and DHI 170 W/m², albedo 0.18. Using Hay-Davies, "
     "what's the beam component on the plane?",
     "energy_poa_haydavies", {"tilt": 15, "surface_azimuth": 90, "zenith": 50, "azimuth": 95, "dni": 700,
                              "ghi": 620, "dhi": 170, "albedo": 0.18, "n": 150}, "poa_direct"),

    # ---------------------------------------------------------------- POA isotropic
    ("textbook",
     "Assuming an isotropic sky, determine the total irradiance on a south-facing surface tilted at 45° "
     "when the solar zenith is 35° and the solar azimuth is 180°, with DNI = 800 W/m², GHI = 780 W/m², "
     "DHI = 125 W/m² and an albedo of 0.2.",
     "energy_poa_isotropic", {"tilt": 45, "surface_azimuth": 180, "zenith": 35, "azimuth": 180, "dni": 800,
                              "ghi": 780, "dhi": 125, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic ground reflected on 60 deg tilt facing 180, ghi 700 dni 650 dhi 200, zen 40 az 170, albedo .6 (snow)",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 40, "azimuth": 170, "dni": 650,
                              "ghi": 700, "dhi": 200, "albedo": 0.6}, "poa_ground_diffuse"),
    ("given_find",
     "Given:\n- β = 25°, γ_s = 135°\n- θz = 30°, sun azimuth = 160°\n- DNI = 900 W/m², GHI = 920 W/m², "
     "DHI = 140 W/m²\n- ρ_g = 0.2\nFind: total POA irradiance, isotropic sky.",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 135, "zenith": 30, "azimuth": 160, "dni": 900,
                              "ghi": 920, "dhi": 140, "albedo": 0.2}, "poa_global"),
    ("email",
     "Hi, about the vertical façade (tilt 90, facing 180): with the sun at zenith 60° and azimuth 190°, "
     "DNI 500, GHI 400 and DHI 150 W/m² and a ground reflectance of 0.2, what's the sky-diffuse "
     "irradiance on the façade with the simple isotropic model?",
     "energy_poa_isotropic", {"tilt": 90, "surface_azimuth": 180, "zenith": 60, "azimuth": 190, "dni": 500,
                              "ghi": 400, "dhi": 150, "albedo": 0.2}, "poa_sky_diffuse"),

    # ---------------------------------------------------------------- POA Klucher
    ("textbook",
     "Using the Klucher model, compute the plane-of-array irradiance on a surface of tilt 35° and "
     "azimuth 180° when the sun's zenith is 40° and its azimuth 170°, with DNI 750 W/m², GHI 700 W/m², "
     "DHI 125 W/m² and an albedo of 0.2.",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 180, "zenith": 40, "azimuth": 170, "dni": 750,
                            "ghi": 700, "dhi": 125, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse tilt 30 az 200, sun zen 55 az 220, dni 300 ghi 380 dhi 210, alb .2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 200, "zenith": 55, "azimuth": 220, "dni": 300,
                            "ghi": 380, "dhi": 210, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find",
     "Given:\n- tilt = 10°, surface azimuth = 180°\n- θz = 20°, solar azimuth ψ = 180°\n"
     "- DNI = 900 W/m², GHI = 980 W/m², DHI = 135 W/m²\n- albedo = 0.15\nFind: E_POA by the Klucher model.",
     "energy_poa_klucher", {"tilt": 10, "surface_azimuth": 180, "zenith": 20, "azimuth": 180, "dni": 900,
                            "ghi": 980, "dhi": 135, "albedo": 0.15}, "poa_global"),
    ("email",
     "Hi, can you run Klucher for our 25° south-facing roof? Sun at zenith 65 and azimuth 240, DNI 250, "
     "GHI 300, DHI 195 W/m², albedo 0.2. I need the ground-reflected part on the plane.",
     "energy_poa_klucher", {"tilt": 25, "surface_azimuth": 180, "zenith": 65, "azimuth": 240, "dni": 250,
                            "ghi": 300, "dhi": 195, "albedo": 0.2}, "poa_ground_diffuse"),

    # ---------------------------------------------------------------- POA Perez
    ("textbook",
     "Using the Perez (1990) model, calculate the sky-diffuse irradiance on a plane tilted 30° facing "
     "south on day 172, when the sun is at zenith 30° and azimuth 180°, with DNI = 800 W/m², "
     "GHI = 793 W/m², DHI = 100 W/m² and an albedo of 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800,
                          "ghi": 793, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_sky_diffuse"),
    ("phone", "perez poa total, tilt 20 az 180, sun z 50 az 200, dni 500 ghi 480 dhi 160, alb 0.2, day 60",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": 500,
                          "ghi": 480, "dhi": 160, "albedo": 0.2, "n": 60}, "poa_global"),
    ("given_find",
     "Given:\n- tilt 40°, surface azimuth 170°\n- zenith 35°, solar azimuth 150°\n- DNI 700 W/m², GHI 750 W/m², "
     "DHI 180 W/m²\n- albedo 0.25\n- n = 120\nFind: plane-of-array global irradiance (Perez).",
     "energy_poa_perez", {"tilt": 40, "surface_azimuth": 170, "zenith": 35, "azimuth": 150, "dni": 700,
                          "ghi": 750, "dhi": 180, "albedo": 0.25, "n": 120}, "poa_global"),
    ("email",
     "Hey, we're validating the model against our reference cell. Tilt 35°, azimuth 180°, day 215, sun "
     "zenith 28° and azimuth 165°, DNI 820, GHI 850, DHI 120 W/m², albedo 0.2. What total POA does "
     "Perez give?",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 28, "azimuth": 165, "dni": 820,
                          "ghi": 850, "dhi": 120, "albedo": 0.2, "n": 215}, "poa_global"),

    # ---------------------------------------------------------------- POA Reindl
    ("textbook",
     "Using the Reindl model, determine the total irradiance on a surface tilted 50° facing south "
     "(180°) on day 30, when the solar zenith angle is 60° and the solar azimuth 170°, with DNI "
     "600 W/m², GHI 420 W/m², DHI 120 W/m² and an albedo of 0.5.",
     "energy_poa_reindl", {"tilt": 50, "surface_azimuth": 180, "zenith": 60, "azimuth": 170, "dni": 600,
                           "ghi": 420, "dhi": 120, "albedo": 0.5, "n": 30}, "poa_global"),
    ("phone", "reindl sky diffuse? tilt 25 south, z 40 az 190, dni 650 ghi 650 dhi 150 alb .2 doy 110",
     "energy_poa_reindl", {"tilt": 25, "surface_azimuth": 180, "zenith": 40, "azimuth": 190, "dni": 650,
                           "ghi": 650, "dhi": 150, "albedo": 0.2, "n": 110}, "poa_sky_diffuse"),
    ("given_find",
     "Given:\n- β = 30°, γ = 200°\n- θz = 45°, sun azimuth = 210°\n- DNI = 550 W/m², GHI = 560 W/m², "
     "DHI = 170 W/m²\n- albedo = 0.2\n- day 260\nFind: POA global by the Reindl model.",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 200, "zenith": 45, "azimuth": 210, "dni": 550,
                           "ghi": 560, "dhi": 170, "albedo": 0.2, "n": 260}, "poa_global"),
    ("email",
     "Hi, single-axis tracker snapshot: the modules were at 35° tilt facing 120°, the sun at zenith 50 "
     "and azimuth 115, DNI 720, GHI 640 and DHI 180 W/m², albedo 0.22, day 200. Reindl please: what's "
     "the total on the modules?",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 120, "zenith": 50, "azimuth": 115, "dni": 720,
                           "ghi": 640, "dhi": 180, "albedo": 0.22, "n": 200}, "poa_global"),

    # ---------------------------------------------------------------- power angle
    ("textbook",
     "Two systems are connected through a reactance of 60 Ω per phase. The sending-end line voltage is "
     "135 kV and the receiving-end (infinite bus) voltage is 132 kV. If 150 MW is transferred, find "
     "the power angle.",
     "energy_power_angle", {"V1": 132e3, "V2": 135e3, "X": 60, "P": 150e6}, "delta_deg"),
    ("phone", "power angle? V1 V2 both 230kV, X 100 ohm, P 200MW",
     "energy_power_angle", {"V1": 230e3, "V2": 230e3, "X": 100, "P": 200e6}, "delta_deg"),
    ("given_find",
     "Given:\n- generator line voltage = 11.5 kV\n- infinite bus = 11 kV\n- transfer reactance X = 1.2 Ω\n"
     "- P = 40 MW\nFind: the stability margin in percent.",
     "energy_power_angle", {"V1": 11e3, "V2": 11.5e3, "X": 1.2, "P": 40e6}, "margin_pct"),
    ("email",
     "Hi, tie line between us and the neighbouring utility: 400 kV at both ends, transfer reactance "
     "80 ohm per phase, scheduled transfer 900 MW. What reactive power arrives at the far (infinite "
     "bus) end?",
     "energy_power_angle", {"V1": 400e3, "V2": 400e3, "X": 80, "P": 900e6}, "Q_received"),

    # ---------------------------------------------------------------- density-corrected power curve
    ("textbook",
     "A turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s → 0 kW, 5 m/s → 200 kW, "
     "8 m/s → 900 kW, 11 m/s → 1800 kW, 14 m/s → 2300 kW, 25 m/s → 2300 kW. Estimate the output at "
     "9 m/s at a site where the air density is 1.10 kg/m³.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 200, 900, 1800, 2300, 2300],
                                              "v": 9, "rho": 1.10}, "P"),
    ("phone", "density corrected pc: speeds 4,6,8,10,12,25 kw 0,180,550,1100,1500,1500, v 7.5, rho 1.05, output kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 180, 550, 1100, 1500, 1500],
                                              "v": 7.5, "rho": 1.05}, "P_kW"),
    ("given_find",
     "Given:\n- power curve (m/s : kW) 3:0, 6:300, 9:1200, 12:2000, 25:2000 (at 1.225 kg/m³)\n"
     "- hub wind speed 10 m/s\n- air density 1.30 kg/m³\nFind: density-corrected output power.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1200, 2000, 2000],
                                              "v": 10, "rho": 1.30}, "P"),
    ("email",
     "Hi, high-altitude site, density only about 0.95 kg/m3. The standard curve is 3 m/s 0, 5 m/s 120, "
     "7 m/s 420, 9 m/s 950, 11 m/s 1500, 13 m/s 1650 and 25 m/s 1650 kW. After correcting for density, "
     "what will the turbine produce at 8 m/s, in kW?",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25],
                                              "powers": [0, 120, 420, 950, 1500, 1650, 1650], "v": 8, "rho": 0.95}, "P_kW"),

    # ---------------------------------------------------------------- power curve output
    ("textbook",
     "A wind turbine has the power curve 4 m/s: 0 kW, 6 m/s: 250 kW, 9 m/s: 1000 kW, 12 m/s: 2000 kW "
     "and 25 m/s: 2000 kW. Using linear interpolation, find the output at 7.5 m/s.",
     "energy_power_curve_output", {"speeds": [4, 6, 9, 12, 25], "powers": [0, 250, 1000, 2000, 2000], "v": 7.5}, "P"),
    ("phone", "power curve 3/0 5/100 7/350 10/900 13/1500 25/1500 kw, v 11.2, kW out?",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 10, 13, 25], "powers": [0, 100, 350, 900, 1500, 1500],
                                   "v": 11.2}, "P_kW"),
    ("given_find",
     "Given:\n- curve points (3, 0), (6, 400), (9, 1300), (12, 2500), (20, 2500) in (m/s, kW)\n- v = 36 km/h\n"
     "Find: turbine power.",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 400, 1300, 2500, 2500], "v": 10}, "P"),
    ("email",
     "Hi, SCADA shows a hub wind of 6.5 m/s. The small turbine's warranted curve is 2.5 m/s 0 kW, "
     "4 m/s 3 kW, 6 m/s 12 kW, 8 m/s 28 kW, 10 m/s 45 kW and 20 m/s 50 kW. What output should we be seeing?",
     "energy_power_curve_output", {"speeds": [2.5, 4, 6, 8, 10, 20], "powers": [0, 3, 12, 28, 45, 50], "v": 6.5}, "P"),

    # ---------------------------------------------------------------- PV array output
    ("textbook",
     "A 50 kWp PV array with a power temperature coefficient of −0.38 %/°C and a NOCT of 45 °C receives "
     "900 W/m² at an ambient temperature of 30 °C. Estimate its DC output.",
     "energy_pv_array_output", {"poa": 900, "T_air": C + 30, "noct": C + 45, "pdc0": 50e3, "gamma": -0.0038}, "pdc"),
    ("phone", "array 10kw, noct 47C, gamma -.4%/K, poa 1000, amb 25C -> temp derate factor?",
     "energy_pv_array_output", {"poa": 1000, "T_air": C + 25, "noct": C + 47, "pdc0": 10e3, "gamma": -0.004}, "derate"),
    ("given_find",
     "Given:\n- P_STC = 250 kW\n- γ = −0.0035 /K\n- NOCT = 44 °C\n- G = 650 W/m²\n- T_amb = 12 °C\n"
     "Find: cell temperature in °C.",
     "energy_pv_array_output", {"poa": 650, "T_air": C + 12, "noct": C + 44, "pdc0": 250e3, "gamma": -0.0035}, "T_cell_C"),
    ("email",
     "Hi, our 5.5 kW rooftop system (modules with NOCT 46 °C and a temperature coefficient of "
     "-0.45 %/K) saw 820 W/m² on the plane with 27 °C ambient yesterday. What DC power should it have produced?",
     "energy_pv_array_output", {"poa": 820, "T_air": C + 27, "noct": C + 46, "pdc0": 5.5e3, "gamma": -0.0045}, "pdc"),

    # ---------------------------------------------------------------- PV module at conditions
    ("textbook",
     "A module has reference single-diode parameters IL,ref = 9 A, I0,ref = 1×10⁻¹⁰ A, a_ref = 1.9 V, "
     "Rs = 0.3 Ω, Rsh,ref = 400 Ω and αsc = 0.004 A/K. Determine its maximum power at 800 W/m² and a "
     "cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": C + 45, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9,
                                        "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Pmp"),
    ("phone", "module pmax at 1000w/m2 60C? IL_ref 8.8A I0_ref 8e-11A a_ref 1.85V Rs .35 Rsh_ref 350 alpha_sc .0045",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": C + 60, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 8.8,
                                        "I0_ref": 8e-11, "Rsh_ref": 350, "Rs": 0.35}, "Pmp"),
    ("given_find",
     "Given:\n- G = 500 W/m², T_cell = 20 °C\n- IL_ref = 10.2 A, I0_ref = 2e-11 A, a_ref = 2.0 V\n"
     "- Rs = 0.25 Ω, Rsh_ref = 600 Ω\n- α_sc = 0.005 A/K\nFind: the fill factor at these conditions.",
     "energy_pv_module_at_conditions", {"G": 500, "T_cell": C + 20, "alpha_sc": 0.005, "a_ref": 2.0, "IL_ref": 10.2,
                                        "I0_ref": 2e-11, "Rsh_ref": 600, "Rs": 0.25}, "FF"),
    ("email",
     "Hi, using the De Soto parameters from the CEC database for our module (IL_ref 6.1 A, I0_ref "
     "3.5e-10 A, a_ref 1.7 V, Rs 0.4 ohm, Rsh_ref 280 ohm, alpha_sc 0.0028 A/K), what's the max-power "
     "voltage at 900 W/m² and a 50 degree C cell temperature?",
     "energy_pv_module_at_conditions", {"G": 900, "T_cell": C + 50, "alpha_sc": 0.0028, "a_ref": 1.7, "IL_ref": 6.1,
                                        "I0_ref": 3.5e-10, "Rsh_ref": 280, "Rs": 0.4}, "Vmp"),

    # ---------------------------------------------------------------- PVWatts DC
    ("textbook",
     "Using the PVWatts DC model, compute the DC power of a 4 kW array with a temperature coefficient "
     "of −0.47 %/°C when the effective irradiance is 750 W/m² and the cell temperature is 50 °C.",
     "energy_pvwatts_dc", {"G_eff": 750, "T_cell": C + 50, "pdc0": 4e3, "gamma": -0.0047}, "pdc"),
    ("phone", "pvwatts dc kW? 100kw array, geff 950, tcell 55c, gamma -0.0035",
     "energy_pvwatts_dc", {"G_eff": 950, "T_cell": C + 55, "pdc0": 100e3, "gamma": -0.0035}, "pdc_kW"),
    ("given_find",
     "Given:\n- G_eff = 1000 W/m²\n- T_cell = 65 °C\n- P_dc0 = 320 W\n- γ_pdc = −0.4 %/K\nFind: P_dc (PVWatts).",
     "energy_pvwatts_dc", {"G_eff": 1000, "T_cell": C + 65, "pdc0": 320, "gamma": -0.004}, "pdc"),
    ("email",
     "Hello, for a 1.2 MW (DC) plant with a temperature coefficient of -0.34%/K, effective irradiance "
     "680 W/m2 and cells at 41 °C, what DC output in kW does PVWatts give?",
     "energy_pvwatts_dc", {"G_eff": 680, "T_cell": C + 41, "pdc0": 1.2e6, "gamma": -0.0034}, "pdc_kW"),

    # ---------------------------------------------------------------- PVWatts inverter
    ("textbook",
     "An inverter with a DC input rating of 5 kW and a nominal efficiency of 96 % receives 3.2 kW of DC "
     "power. Using the PVWatts inverter model, determine the AC output.",
     "energy_pvwatts_inverter", {"pdc": 3.2e3, "pdc0": 5e3, "eta_nom": 0.96}, "pac"),
    ("phone", "pvwatts inverter eff at 1.5kw dc in, 10kw rating?",
     "energy_pvwatts_inverter", {"pdc": 1.5e3, "pdc0": 10e3}, "efficiency"),
    ("given_find",
     "Given:\n- P_dc = 52 kW\n- P_dc0 = 50 kW\n- η_nom = 0.97\n- η_ref = 0.9637\nFind: AC output power (PVWatts inverter).",
     "energy_pvwatts_inverter", {"pdc": 52e3, "pdc0": 50e3, "eta_nom": 0.97, "eta_ref": 0.9637}, "pac"),
    ("email",
     "Hi, our 100 kW inverter (DC rating) was seeing 75 kW DC at midday. Nominal efficiency is 98% per "
     "the datasheet. What conversion efficiency should it be running at according to PVWatts?",
     "energy_pvwatts_inverter", {"pdc": 75e3, "pdc0": 100e3, "eta_nom": 0.98}, "efficiency"),

    # ---------------------------------------------------------------- PVWatts losses
    ("textbook",
     "Using the PVWatts loss model with the default loss values, except for a soiling loss of 5 % and "
     "no shading loss, calculate the total system loss in percent.",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.0}, "total_loss_pct"),
    ("phone", "pvwatts total system losses w/ all default values, %?",
     "energy_pvwatts_losses", {}, "total_loss_pct"),
    ("given_find",
     "Given:\n- soiling 2 %\n- shading 1 %\n- snow 0 %\n- mismatch 2 %\n- wiring 2 %\n- connections 0.5 %\n"
     "- LID 1.5 %\n- nameplate rating 1 %\n- age 3 %\n- availability 3 %\n"
     "Find: the performance factor, i.e. the product of (1 − loss).",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.01, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02,
                               "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.03,
                               "availability": 0.03}, "performance_factor"),
    ("email",
     "Hi, for the snowy site we'd like soiling at 3%, snow losses at 8% and availability at 1%, with "
     "everything else at the standard PVWatts defaults. What's the total loss as a fraction?",
     "energy_pvwatts_losses", {"soiling": 0.03, "snow": 0.08, "availability": 0.01}, "total_loss"),

    # ---------------------------------------------------------------- short line
    ("textbook",
     "A 33 kV three-phase short line has a resistance of 5 Ω and a reactance of 12 Ω per phase. It "
     "supplies 8 MW at 0.8 power factor lagging at 33 kV. Determine the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 8e6, "pf": 0.8, "R": 5, "X": 12, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line 11kv recv, 2MW pf .85 lag, R 1.5 X 2 ohm, regulation %?",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.85, "R": 1.5, "X": 2, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find",
     "Given:\n- Vr = 66 kV\n- P = 20 MW\n- pf = 0.9 leading\n- R = 4 Ω/phase, X = 15 Ω/phase (short line)\n"
     "Find: sending-end voltage.",
     "energy_short_line", {"Vr": 66e3, "P": 20e6, "pf": 0.9, "R": 4, "X": 15, "pf_type": "leading"}, "Vs"),
    ("email",
     "Hi, the 22 kV overhead spur is about 15 km long, R total 4.8 ohm and X 5.6 ohm per phase. The "
     "mine takes 5 MW at 0.95 lagging at the receiving end (22 kV). What's the line efficiency?",
     "energy_short_line", {"Vr": 22e3, "P": 5e6, "pf": 0.95, "R": 4.8, "X": 5.6, "pf_type": "lagging"}, "efficiency_pct"),

    # ---------------------------------------------------------------- single-diode current
    ("textbook",
     "A PV module is described by the single-diode parameters IL = 9 A, I0 = 1×10⁻¹⁰ A, Rs = 0.3 Ω, "
     "Rsh = 400 Ω and nNsVth = 1.9 V. Find the terminal current at 32 V.",
     "energy_single_diode_current", {"V": 32, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "I"),
    ("phone", "single diode I at V=25V, IL 8.2 I0 5e-10 Rs .4 Rsh 300 nNsVth 1.8",
     "energy_single_diode_current", {"V": 25, "IL": 8.2, "I0": 5e-10, "Rs": 0.4, "Rsh": 300, "nNsVth": 1.8}, "I"),
    ("given_find",
     "Given:\n- V = 35 V\n- IL = 7.5 A\n- I0 = 2e-10 A\n- Rs = 0.25 Ω\n- Rsh = 500 Ω\n- nNsVth = 2.0 V\n"
     "Find: power output at this voltage.",
     "energy_single_diode_current", {"V": 35, "IL": 7.5, "I0": 2e-10, "Rs": 0.25, "Rsh": 500, "nNsVth": 2.0}, "P"),
    ("email",
     "Hi, the inverter is holding the module at 30 V. Module parameters: photocurrent 10 A, saturation "
     "current 1e-11 A, Rs 0.2 ohm, Rsh 800 ohm, nNsVth 1.7 V. How much current is it delivering?",
     "energy_single_diode_current", {"V": 30, "IL": 10, "I0": 1e-11, "Rs": 0.2, "Rsh": 800, "nNsVth": 1.7}, "I"),

    # ---------------------------------------------------------------- single-diode MPP
    ("textbook",
     "For a module with IL = 8 A, I0 = 5×10⁻¹⁰ A, Rs = 0.35 Ω, Rsh = 350 Ω and nNsVth = 1.8 V, "
     "determine the maximum power using the single-diode model.",
     "energy_single_diode_mpp", {"IL": 8, "I0": 5e-10, "Rs": 0.35, "Rsh": 350, "nNsVth": 1.8}, "Pmp"),
    ("phone", "sd model mpp power? IL 9.5, I0 1e-10, rs .2, rsh 600, nnsvth 1.95",
     "energy_single_diode_mpp", {"IL": 9.5, "I0": 1e-10, "Rs": 0.2, "Rsh": 600, "nNsVth": 1.95}, "Pmp"),
    ("given_find",
     "Given:\n- IL = 5.2 A\n- I0 = 3e-11 A\n- Rs = 0.5 Ω\n- Rsh = 250 Ω\n- nNsVth = 1.5 V\n"
     "Find: the current at the maximum power point, Imp.",
     "energy_single_diode_mpp", {"IL": 5.2, "I0": 3e-11, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.5}, "Imp"),
    ("email",
     "Hey, I fitted the single-diode params to the IV curve: IL = 11 A, I0 = 4e-11 A, Rs = 0.18 ohm, "
     "Rsh = 900 ohm, n Ns Vth = 2.1 V. What fill factor does that give?",
     "energy_single_diode_mpp", {"IL": 11, "I0": 4e-11, "Rs": 0.18, "Rsh": 900, "nNsVth": 2.1}, "FF"),

    # ---------------------------------------------------------------- single-diode voltage
    ("textbook",
     "Using the single-diode model with IL = 9 A, I0 = 1×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 400 Ω and "
     "nNsVth = 1.9 V, find the terminal voltage when the module delivers 8.5 A.",
     "energy_single_diode_voltage", {"I": 8.5, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),
    ("phone", "sd voltage at I=5A? IL 6 I0 1e-9 Rs .5 Rsh 200 nNsVth 1.6",
     "energy_single_diode_voltage", {"I": 5, "IL": 6, "I0": 1e-9, "Rs": 0.5, "Rsh": 200, "nNsVth": 1.6}, "V"),
    ("given_find",
     "Given:\n- I = 7 A\n- IL = 8 A\n- I0 = 2e-10 A\n- Rs = 0.3 Ω\n- Rsh = 350 Ω\n- nNsVth = 1.85 V\n"
     "Find: output power at this current.",
     "energy_single_diode_voltage", {"I": 7, "IL": 8, "I0": 2e-10, "Rs": 0.3, "Rsh": 350, "nNsVth": 1.85}, "P"),
    ("email",
     "Hi, the charger pulls 3.5 A from the panel. Its parameters are IL 4 A, I0 6e-10 A, series 0.6 ohm, "
     "shunt 250 ohm and nNsVth 1.3 V. What voltage is the panel sitting at?",
     "energy_single_diode_voltage", {"I": 3.5, "IL": 4, "I0": 6e-10, "Rs": 0.6, "Rsh": 250, "nNsVth": 1.3}, "V"),

    # ---------------------------------------------------------------- SLG fault
    ("textbook",
     "A single line-to-ground fault occurs on phase a at a bus where X1 = 0.2, X2 = 0.2 and X0 = 0.05 pu. "
     "For a bolted fault and a prefault voltage of 1.0 pu, find the fault current in per unit.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.05, "Vf": 1.0}, "Ia"),
    ("phone", "slg fault x1 .1 x2 .1 x0 .3 zf j0.05, fault current pu?",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.3, "Xf": 0.05}, "Ia"),
    ("given_find",
     "Given:\n- X1 = 0.25 pu, X2 = 0.25 pu, X0 = 0.15 pu\n- fault resistance Rf = 0.1 pu\n- Vf = 1.0 pu\n"
     "- single line-to-ground fault on phase a\nFind: the voltage of phase b during the fault.",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.15, "Rf": 0.1, "Vf": 1.0}, "Vb"),
    ("email",
     "Hi, earth fault calc for the 11 kV bus: sequence reactances 0.18, 0.18 and 0.09 pu, fault through "
     "a 0.2 pu resistance, prefault 1.05 pu. What's the zero-sequence current magnitude?",
     "energy_slg_fault", {"X1": 0.18, "X2": 0.18, "X0": 0.09, "Rf": 0.2, "Vf": 1.05}, "I0"),

    # ---------------------------------------------------------------- solar declination
    ("textbook",
     "Using Cooper's equation, calculate the solar declination on 21 March (day 80).",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination day 355 spencer, in rad?",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find",
     "Given:\n- n = 232 (20 August)\n- Cooper formula\nFind: δ in degrees.",
     "energy_solar_declination", {"n": 232, "method": "cooper"}, "declination_deg"),
    ("email",
     "Hi, what's the sun's declination on 1 May (day 121)? Spencer's series, please.",
     "energy_solar_declination", {"n": 121, "method": "spencer"}, "declination_deg"),

    # ---------------------------------------------------------------- solar position
    ("textbook",
     "Determine the solar elevation angle at latitude 52.5° N, longitude 13.4° E at 14:00 local "
     "standard time (UTC+1) on day 172.",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 172, "clock": 14, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth madrid 40.4N 3.7W, 10:30 local std time utc+1, doy 100",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 100, "clock": 10.5, "utc_offset": 1}, "azimuth_deg"),
    ("given_find",
     "Given:\n- φ = 33.9° S\n- λ = 18.4° E\n- n = 355\n- clock time 12:00 (UTC+2, standard time)\n"
     "Find: the solar zenith angle.",
     "energy_solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 355, "clock": 12, "utc_offset": 2}, "zenith_deg"),
    ("email",
     "Hi, for the shading study at our Denver site (39.74 N, 104.99 W, Mountain Standard Time, UTC-7): "
     "how high is the sun at 9:15 am standard time on day 45?",
     "energy_solar_position", {"latitude": 39.74, "longitude": -104.99, "n": 45, "clock": 9.25, "utc_offset": -7}, "elevation_deg"),

    # ---------------------------------------------------------------- hour angle
    ("textbook",
     "Find the hour angle at 10:00 local standard time on day 34 at longitude 90° W, in a time zone "
     "of UTC−6.",
     "energy_solar_time_hour_angle", {"n": 34, "clock": 10, "longitude": -90, "utc_offset": -6}, "hour_angle_deg"),
    ("phone", "solar time at 15:45 std, lon 2.35E, utc+1, day 200?",
     "energy_solar_time_hour_angle", {"n": 200, "clock": 15.75, "longitude": 2.35, "utc_offset": 1}, "solar_time_h"),
    ("given_find",
     "Given:\n- n = 300\n- clock = 08:30 (standard time)\n- longitude = 77.2° E\n- UTC offset = +5.5 h\n"
     "Find: the hour angle ω.",
     "energy_solar_time_hour_angle", {"n": 300, "clock": 8.5, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("email",
     "Hey, I'm converting logger timestamps to apparent solar time. The site is at 122.4 W, logger "
     "clock on Pacific Standard Time (UTC-8). For a reading at 13:20 on day 15, what's the apparent "
     "solar time in decimal hours?",
     "energy_solar_time_hour_angle", {"n": 15, "clock": 13 + 20 / 60, "longitude": -122.4, "utc_offset": -8}, "solar_time_h"),

    # ---------------------------------------------------------------- stack electrical power
    ("textbook",
     "A fuel-cell stack has 110 cells in series, each at 0.68 V, carrying 180 A. Calculate the "
     "electrical power output.",
     "energy_stack_electrical_power", {"I": 180, "N": 110, "V_cell": 0.68}, "P"),
    ("phone", "electrolyser stack 60 cells 1.9V 800A, power kW?",
     "energy_stack_electrical_power", {"I": 800, "N": 60, "V_cell": 1.9}, "P_kW"),
    ("given_find",
     "Given:\n- N = 420 cells in series\n- V_cell = 0.72 V\n- I = 95 A\nFind: stack voltage.",
     "energy_stack_electrical_power", {"I": 95, "N": 420, "V_cell": 0.72}, "V_stack"),
    ("email",
     "Hi, our 48-cell PEM stack runs at 0.75 V per cell at 60 A. What electrical power does it deliver?",
     "energy_stack_electrical_power", {"I": 60, "N": 48, "V_cell": 0.75}, "P"),

    # ---------------------------------------------------------------- sun angles
    ("textbook",
     "At latitude 35° N, with a solar declination of −10° and an hour angle of −45°, determine the "
     "solar elevation angle.",
     "energy_sun_angles", {"latitude": 35, "declination": -10, "hour_angle": -45}, "elevation_deg"),
    ("phone", "sun azimuth lat 50, decl 20, ω 60°?",
     "energy_sun_angles", {"latitude": 50, "declination": 20, "hour_angle": 60}, "azimuth_deg"),
    ("given_find",
     "Given:\n- φ = 23.5° N\n- δ = 23.45°\n- ω = 0° (solar noon)\nFind: the zenith angle.",
     "energy_sun_angles", {"latitude": 23.5, "declination": 23.45, "hour_angle": 0}, "zenith_deg"),
    ("email",
     "Hi, quick geometry check for the report: latitude 45°N, declination +15°, hour angle -30 degrees "
     "(mid-morning). What's the sun's elevation?",
     "energy_sun_angles", {"latitude": 45, "declination": 15, "hour_angle": -30}, "elevation_deg"),

    # ---------------------------------------------------------------- sunrise / sunset
    ("textbook",
     "Calculate the length of the day in Oslo (59.9° N, 10.75° E, time zone UTC+1) on day 172.",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("phone", "day length lat 40.7 lon -74 utc-5 doy 355?",
     "energy_sunrise_sunset", {"latitude": 40.7, "longitude": -74, "n": 355, "utc_offset": -5}, "day_length_h"),
    ("given_find",
     "Given:\n- φ = −37.8°\n- λ = 144.96°\n- n = 172\n- time zone UTC+10\nFind: sunset time (local clock).",
     "energy_sunrise_sunset", {"latitude": -37.8, "longitude": 144.96, "n": 172, "utc_offset": 10}, "sunset_h"),
    ("email",
     "Hello, our site in Nairobi is at 1.29°S, 36.82°E, on East Africa Time (UTC+3). At what clock time "
     "does solar noon fall on day 60?",
     "energy_sunrise_sunset", {"latitude": -1.29, "longitude": 36.82, "n": 60, "utc_offset": 3}, "solar_noon_h"),

    # ---------------------------------------------------------------- symmetrical fault
    ("textbook",
     "Generator 1 is connected to bus 1 through a reactance of 0.2 pu, generator 2 to bus 2 through "
     "0.25 pu, and buses 1 and 2 are joined by a line of 0.15 pu. For a bolted three-phase fault at "
     "bus 2 with a prefault voltage of 1.0 pu, determine the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-2 0.25, 1-2 0.15", "fault_bus": 2, "Vf": 1.0}, "If"),
    ("phone", "3ph fault bus 3 current in amps, net 0-1 .1, 1-2 .2, 2-3 .1, 0-3 .4 pu, base 100MVA 132kV",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 2-3 0.1, 0-3 0.4", "fault_bus": 3,
                                  "S_base": 100e6, "V_base": 132e3}, "If_A"),
    ("given_find",
     "Given:\n- branches 0–1 j0.15, 0–2 j0.2, 1–2 j0.1, 2–3 j0.12 pu (node 0 = reference)\n"
     "- three-phase fault at bus 3 through Xf = 0.05 pu\n- Vf = 1.0 pu\nFind: voltage at bus 1 during the fault.",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-2 0.2, 1-2 0.1, 2-3 0.12", "fault_bus": 3, "Xf": 0.05,
                                  "Vf": 1.0}, "V", 0),
    ("email",
     "Hi, fault study: the source reactance is 0.08 pu at bus 1 (to the reference), a transformer 1-2 "
     "of 0.1 pu and a cable 2-3 of 0.05 pu. What fault current in pu do we get for a bolted "
     "three-phase fault at bus 3?",
     "energy_symmetrical_fault", {"network": "0-1 0.08, 1-2 0.1, 2-3 0.05", "fault_bus": 3}, "If"),

    # ---------------------------------------------------------------- synchronous generator
    ("textbook",
     "An 11 kV, star-connected, cylindrical-rotor synchronous generator has a synchronous reactance of "
     "1.2 Ω per phase and negligible armature resistance. It delivers 500 A at 0.8 power factor "
     "lagging. Find the internal generated line EMF.",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 500, "pf": 0.8, "Xs": 1.2, "Ra": 0, "pf_type": "lagging"}, "E_line"),
    ("phone", "syn gen 400v Y, 50A, pf .9 lag, Xs 2 ohm Ra .1, load angle?",
     "energy_synchronous_generator", {"VL": 400, "IL": 50, "pf": 0.9, "Xs": 2, "Ra": 0.1, "pf_type": "lagging"}, "delta_deg"),
    ("given_find",
     "Given:\n- V_L = 6.6 kV (star)\n- I = 300 A\n- pf = 0.85 leading\n- Xs = 5 Ω, Ra = 0.2 Ω\n"
     "Find: voltage regulation.",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 300, "pf": 0.85, "Xs": 5, "Ra": 0.2, "pf_type": "leading"}, "regulation_pct"),
    ("email",
     "Hi, the standby alternator is 480 V line, star connected, synchronous reactance 0.9 ohm per phase "
     "(Ra negligible). It's carrying 200 A at unity pf. What's the internal EMF, line-to-line?",
     "energy_synchronous_generator", {"VL": 480, "IL": 200, "pf": 1.0, "Xs": 0.9, "Ra": 0}, "E_line"),

    # ---------------------------------------------------------------- synchronous speed
    ("textbook",
     "Calculate the synchronous speed of a 6-pole induction motor supplied at 60 Hz.",
     "energy_synchronous_speed", {"f": 60, "poles": 6}, "n_sync_rpm"),
    ("phone", "sync rpm 4 pole motor on 50hz?",
     "energy_synchronous_speed", {"f": 50, "poles": 4}, "n_sync_rpm"),
    ("given_find",
     "Given:\n- f = 50 Hz\n- p = 8 poles\n- rotor speed = 720 rpm\nFind: slip.",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "n_r": 720 * RPM}, "slip"),
    ("email",
     "Hi, the 2-pole pump motor on our 60 Hz supply turns at 3510 rpm. What's the frequency of the "
     "rotor currents?",
     "energy_synchronous_speed", {"f": 60, "poles": 2, "n_r": 3510 * RPM}, "slip_frequency"),

    # ---------------------------------------------------------------- three-phase power
    ("textbook",
     "A balanced star-connected load draws 60 A from a 415 V three-phase supply at 0.85 power factor "
     "lagging. Calculate the real power consumed.",
     "energy_three_phase_power", {"VL": 415, "IL": 60, "pf": 0.85, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone", "delta load 400v 32A pf .8 lag, phase current?",
     "energy_three_phase_power", {"VL": 400, "IL": 32, "pf": 0.8, "connection": "delta", "pf_type": "lagging"}, "I_phase"),
    ("given_find",
     "Given:\n- V_L = 11 kV\n- I_L = 120 A\n- pf = 0.9 lagging\n- star connection\nFind: reactive power.",
     "energy_three_phase_power", {"VL": 11e3, "IL": 120, "pf": 0.9, "connection": "star", "pf_type": "lagging"}, "Q"),
    ("email",
     "Hi, the chiller panel reads 480 V line-to-line and 210 A per line, pf about 0.88. The motor "
     "windings are delta connected. How much real power is it drawing?",
     "energy_three_phase_power", {"VL": 480, "IL": 210, "pf": 0.88, "connection": "delta"}, "P"),

    # ---------------------------------------------------------------- transformer loading
    ("textbook",
     "A 1000 kVA, 20/0.4 kV distribution transformer has vk = 6 %, vkr = 1.1 %, a no-load loss of "
     "1.7 kW and a no-load current of 0.3 %. With rated voltage on the HV side, it supplies 700 kW and "
     "300 kvar. Determine the LV voltage under load.",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.011, "P0": 1700,
                                    "i0": 0.003, "P": 700e3, "Q": 300e3}, "V_lv_actual"),
    ("phone", "630kva 11/0.42kv tx uk 4% ukr 1.2% P0 1.1kw i0 .5%, load 500kw 200kvar, lv volts on load?",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 11e3, "V_lv": 420, "vk": 0.04, "vkr": 0.012, "P0": 1100,
                                    "i0": 0.005, "P": 500e3, "Q": 200e3}, "V_lv_actual"),
    ("given_find",
     "Given:\n- S_n = 400 kVA\n- 10 kV / 0.4 kV\n- vk = 4 %, vkr = 1.5 %\n- P0 = 0.93 kW, i0 = 1.2 %\n"
     "- load 300 kW, 120 kvar\nFind: efficiency.",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.015, "P0": 930,
                                    "i0": 0.012, "P": 300e3, "Q": 120e3}, "efficiency_pct"),
    ("email",
     "Hi, the 2.5 MVA unit at the data centre (33 kV / 0.69 kV, impedance 7%, resistive part 0.9%, "
     "iron loss 3.2 kW, magnetising current 0.4%) is feeding 2.1 MW and 0.9 Mvar. What's its loading "
     "in percent?",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 690, "vk": 0.07, "vkr": 0.009, "P0": 3200,
                                    "i0": 0.004, "P": 2.1e6, "Q": 0.9e6}, "loading_pct"),

    # ---------------------------------------------------------------- transformer max efficiency
    ("textbook",
     "A 250 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 3.5 kW. It "
     "supplies loads at 0.8 power factor. Find the fraction of full load at which its efficiency is a maximum.",
     "energy_transformer_max_efficiency", {"S": 250e3, "P_core": 1200, "P_cu_fl": 3500, "pf": 0.8}, "load_fraction"),
    ("phone", "100kva tx core 400W cu fl 1.6kW pf 1, what fraction of FL gives max eff?",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 400, "P_cu_fl": 1600, "pf": 1.0}, "load_fraction"),
    ("given_find",
     "Given:\n- S = 500 kVA\n- P_core = 2.2 kW\n- P_cu,FL = 6.0 kW\n- pf = 0.85\n"
     "Find: the kVA load at which maximum efficiency occurs.",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 2200, "P_cu_fl": 6000, "pf": 0.85}, "S_at_max"),
    ("email",
     "Hi, for the 2 MVA unit: no-load loss 3 kW, load loss at rated current 18 kW, and we run at 0.9 pf. "
     "What's the full-load efficiency?",
     "energy_transformer_max_efficiency", {"S": 2e6, "P_core": 3000, "P_cu_fl": 18000, "pf": 0.9}, "efficiency_full_load_pct"),

    # ---------------------------------------------------------------- transformer performance
    ("textbook",
     "A 50 kVA, 2400/240 V transformer has Req = 1.2 Ω, Xeq = 2.6 Ω, Rc = 60 kΩ and Xm = 9 kΩ, all "
     "referred to the primary. Calculate the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 2.6, "Rc": 60e3, "Xm": 9e3,
                                        "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "tx 20kva 2000/200v, Req 2.5 Xeq 5 Rc 50k Xm 8k (hv side), 75% load pf .9 lag, VR %?",
     "energy_transformer_performance", {"S": 20e3, "V1": 2000, "V2": 200, "Req": 2.5, "Xeq": 5, "Rc": 50e3, "Xm": 8e3,
                                        "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find",
     "Given:\n- S = 100 kVA\n- V1/V2 = 11000/415 V\n- R_eq = 12 Ω, X_eq = 40 Ω, R_c = 250 kΩ, X_m = 60 kΩ (HV side)\n"
     "- load = 100 %\n- pf = 0.8 leading\nFind: the primary voltage required for rated secondary voltage.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11e3, "V2": 415, "Req": 12, "Xeq": 40, "Rc": 250e3, "Xm": 60e3,
                                        "load": 1.0, "pf": 0.8, "pf_type": "leading"}, "V1_required"),
    ("email",
     "Hi, for the 25 kVA 4160/480 V unit the equivalent circuit (referred to HV) is Req = 8 ohm, "
     "Xeq = 14 ohm, Rc = 120 kohm, Xm = 20 kohm. At half load and unity power factor, what's the copper loss?",
     "energy_transformer_performance", {"S": 25e3, "V1": 4160, "V2": 480, "Req": 8, "Xeq": 14, "Rc": 120e3, "Xm": 20e3,
                                        "load": 0.5, "pf": 1.0}, "P_cu"),

    # ---------------------------------------------------------------- transformer tests
    ("textbook",
     "Open-circuit test on a transformer: 240 V, 1.6 A, 120 W. Short-circuit test: 60 V, 20 A, 400 W. "
     "Determine the equivalent leakage reactance referred to the short-circuit side.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 1.6, "Poc": 120, "Vsc": 60, "Isc": 20, "Psc": 400}, "Xeq"),
    ("phone", "oc test 400V 2A 150W, sc test 25V 15A 220W, Xeq?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2, "Poc": 150, "Vsc": 25, "Isc": 15, "Psc": 220}, "Xeq"),
    ("given_find",
     "Given:\n- OC test: 11 kV, 0.5 A, 1.8 kW\n- SC test: 550 V, 9 A, 2.1 kW\nFind: the magnetising reactance Xm.",
     "energy_transformer_tests", {"Voc": 11e3, "Ioc": 0.5, "Poc": 1800, "Vsc": 550, "Isc": 9, "Psc": 2100}, "Xm"),
    ("email",
     "Hi, the test results came in: no-load 230 V, 0.9 A, 45 W; short circuit 12 V, 8.7 A, 60 W. Can "
     "you work out the equivalent series resistance?",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.9, "Poc": 45, "Vsc": 12, "Isc": 8.7, "Psc": 60}, "Req"),

    # ---------------------------------------------------------------- two-bus load flow
    ("textbook",
     "A 33 kV source supplies a load of 10 MW and 4 Mvar through a line of impedance 2 + j6 Ω per "
     "phase. Determine the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 2, "X": 6, "P": 10e6, "Q": 4e6}, "Vr"),
    ("phone", "11kv feeder r 1.2 x 2.4 ohm, load 3mw 1.5mvar, recv end kv?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 1.2, "X": 2.4, "P": 3e6, "Q": 1.5e6}, "Vr"),
    ("given_find",
     "Given:\n- Vs = 132 kV\n- R = 8 Ω, X = 40 Ω per phase\n- P = 80 MW\n- Q = −10 Mvar (capacitive)\n"
     "Find: the line current.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 8, "X": 40, "P": 80e6, "Q": -10e6}, "I"),
    ("email",
     "Hi, the 66 kV radial line to the smelter has R = 3 ohm and X = 12 ohm per phase. The smelter "
     "draws 45 MW and 15 Mvar. How much real power is lost in the line?",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 3, "X": 12, "P": 45e6, "Q": 15e6}, "P_loss"),

    # ---------------------------------------------------------------- Weibull AEP
    ("textbook",
     "A turbine with the power curve 3 m/s: 0 kW, 5 m/s: 150 kW, 8 m/s: 800 kW, 12 m/s: 2000 kW, "
     "25 m/s: 2000 kW is installed at a site with Weibull parameters k = 2 and c = 7.5 m/s. Estimate "
     "the annual energy production.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2, "c": 7.5}, "AEP_MWh"),
    ("phone", "cf? weibull k 2.2 c 8.5, curve 3:0 6:300 9:1100 12:2000 25:2000 kw",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1100, 2000, 2000], "k": 2.2, "c": 8.5}, "capacity_factor"),
    ("given_find",
     "Given:\n- k = 1.8, c = 6.5 m/s\n- power curve (m/s, kW): (4, 0), (7, 400), (10, 1200), (13, 1800), (25, 1800)\n"
     "- period: 4380 h\nFind: energy produced over the period in MWh.",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 400, 1200, 1800, 1800], "k": 1.8, "c": 6.5,
                            "hours": 4380}, "AEP_MWh"),
    ("email",
     "Hi, for the community turbine (curve: 3 m/s 0, 6 m/s 40, 9 m/s 150, 12 m/s 250, 20 m/s 250 kW) "
     "and a mast-data fit of k = 2.0, c = 6 m/s, what mean power output would we get in kW?",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 40, 150, 250, 250], "k": 2.0, "c": 6}, "mean_power_kW"),

    # ---------------------------------------------------------------- Weibull wind
    ("textbook",
     "Wind speeds at a site follow a Weibull distribution with k = 2.1 and c = 7.8 m/s. Taking the air "
     "density as 1.225 kg/m³, calculate the mean wind power density.",
     "energy_weibull_wind", {"k": 2.1, "c": 7.8, "rho": 1.225}, "power_density"),
    ("phone", "weibull k 1.8 c 9 rho 1.2, power density w/m2?",
     "energy_weibull_wind", {"k": 1.8, "c": 9, "rho": 1.2}, "power_density"),
    ("given_find",
     "Given:\n- k = 2.5\n- c = 10 m/s\n- ρ = 1.18 kg/m³\nFind: the wind speed carrying the maximum energy.",
     "energy_weibull_wind", {"k": 2.5, "c": 10, "rho": 1.18}, "v_max_energy"),
    ("email",
     "Hi, the long-term Weibull fit for the coastal site is shape 2.3, scale 8.2 m/s, with an air "
     "density of 1.22 kg/m3. What's the most probable wind speed?",
     "energy_weibull_wind", {"k": 2.3, "c": 8.2, "rho": 1.22}, "v_most_probable"),

    # ---------------------------------------------------------------- wind power
    ("textbook",
     "Calculate the power available in the wind passing through the swept area of a 100 m diameter "
     "rotor when the wind speed is 11 m/s and the air density is 1.225 kg/m³.",
     "energy_wind_power", {"rho": 1.225, "D": 100, "v": 11}, "P_wind"),
    ("phone", "betz max power d 126m v 12 m/s rho 1.225?",
     "energy_wind_power", {"rho": 1.225, "D": 126, "v": 12}, "P_betz"),
    ("given_find",
     "Given:\n- ρ = 1.2 kg/m³\n- D = 40 m\n- v = 9 m/s\n- Cp = 0.42\nFind: turbine power output.",
     "energy_wind_power", {"rho": 1.2, "D": 40, "v": 9, "cp": 0.42}, "P"),
    ("email",
     "Hi, I'm estimating what a small 5 m rotor could do at our usual wind of 21.6 km/h, with the air "
     "density at about 1.23 kg/m3. What's the power in the wind through the rotor?",
     "energy_wind_power", {"rho": 1.23, "D": 5, "v": 6}, "P_wind"),

    # ---------------------------------------------------------------- log wind shear
    ("textbook",
     "A wind speed of 6.2 m/s is measured at 10 m over open farmland with a roughness length of 0.03 m. "
     "Using the logarithmic profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 10, "h2": 80, "z0": 0.03}, "v2"),
    ("phone", "log law v at 120m, 5.5 m/s at 30m, z0 0.1m",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 30, "h2": 120, "z0": 0.1}, "v2"),
    ("given_find",
     "Given:\n- v1 = 7 m/s at h1 = 40 m\n- z0 = 0.5 m\n- obstacle (forest) height d = 15 m\n- h2 = 100 m\n"
     "Find: v2 using the log profile.",
     "energy_wind_shear_log", {"v1": 7, "h1": 40, "h2": 100, "z0": 0.5, "d": 15}, "v2"),
    ("email",
     "Hi, our lidar is down, so we only have the 20 m anemometer: 5.8 m/s average. The site is "
     "suburban, roughness length roughly 0.3 m. What would the log law give at the 60 m hub height?",
     "energy_wind_shear_log", {"v1": 5.8, "h1": 20, "h2": 60, "z0": 0.3}, "v2"),

    # ---------------------------------------------------------------- power-law wind shear
    ("textbook",
     "Using the power law with a shear exponent of 0.14, estimate the wind speed at 90 m if 5 m/s is "
     "measured at 10 m.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 90, "alpha": 0.14}, "v2"),
    ("phone", "power law alpha .2, 6m/s @ 50m -> 120m?",
     "energy_wind_shear_power_law", {"v1": 6, "h1": 50, "h2": 120, "alpha": 0.2}, "v2"),
    ("given_find",
     "Given:\n- v_ref = 7.2 m/s at 60 m\n- hub height 140 m\n- α = 1/7\nFind: hub-height wind speed.",
     "energy_wind_shear_power_law", {"v1": 7.2, "h1": 60, "h2": 140, "alpha": 1 / 7}, "v2"),
    ("email",
     "Hi, the met mast at 40 m recorded 6.5 m/s; our hub will be at 0.1 km. Using a shear exponent of "
     "0.25 (it's a fairly rough site), what speed would we get at hub height?",
     "energy_wind_shear_power_law", {"v1": 6.5, "h1": 40, "h2": 100, "alpha": 0.25}, "v2"),
]

REFUSED = [
    # ---------------------------------------------------------------- textbook
    ("textbook",
     "A balanced three-phase load draws 45 A from a 400 V supply. Calculate the real power consumed by the load.",
     "missing value: power factor (and connection) not given"),
    ("textbook",
     "Determine the coefficient of performance of a Carnot heat pump operating between 5 °C and 45 °C.",
     "capability absent: no heat-pump / Carnot cycle procedure"),
    ("textbook",
     "A wind turbine rotor of diameter 80 m operates in a 10 m/s wind with an air density of 1.225 kg/m³ "
     "and a power coefficient of 0.65. Calculate the turbine power output.",
     "impossible value: power coefficient above the Betz limit 16/27"),
    ("textbook",
     "Using the Bird clear-sky model, estimate the global horizontal irradiance when the solar zenith angle is 30°.",
     "method not offered: only Haurwitz and Ineichen clear-sky models"),
    ("textbook",
     "Using the NOCT model, estimate the cell temperature of a module receiving 800 W/m² of plane-of-array "
     "irradiance at an ambient temperature of 25 °C.",
     "missing value: the module NOCT is not given"),
    ("textbook",
     "Calculate the levelised cost of electricity of a 10 MW solar farm with a capital cost of $8 million, "
     "annual O&M of $120,000 and an annual yield of 18 GWh over 25 years at a 6 % discount rate.",
     "capability absent: no LCOE / financial procedure"),
    ("textbook",
     "Calculate the synchronous speed of a 5-pole induction motor supplied at 50 Hz.",
     "impossible value: the number of poles must be even"),
    ("textbook",
     "Using the nominal-T model, determine the sending-end voltage of a 132 kV line supplying 50 MW at 0.9 "
     "power factor lagging, with R = 10 Ω, X = 40 Ω and B = 0.3 mS per phase.",
     "method not offered: nominal-T line model (only short, nominal-pi and exact long line)"),
    ("textbook",
     "Calculate the overall efficiency of the system described.",
     "too vague: no system, no values, no capability can be chosen"),
    ("textbook",
     "Using the Kasten–Young formula, find the relative air mass when the solar zenith angle is 95°.",
     "impossible value: zenith angle must be below 90 degrees (sun below the horizon)"),
    ("textbook",
     "A 120 L hydrogen tank is filled to 700 bar. Determine the mass of hydrogen stored using a real-gas "
     "equation of state.",
     "missing value: gas temperature not given"),
    ("textbook",
     "Calculate the electrical output of a hydroelectric turbine with a net head of 45 m, a flow of "
     "12 m³/s and an overall efficiency of 90 %.",
     "capability absent: no hydropower procedure"),
    ("textbook",
     "A 630 kVA, 11/0.4 kV transformer has a short-circuit voltage of 4 % with a resistive component of "
     "6 %, a no-load loss of 1.2 kW and a no-load current of 0.5 %. Find the LV voltage when it supplies "
     "400 kW and 150 kvar.",
     "contradictory values: resistive part of the short-circuit voltage exceeds the short-circuit voltage"),
    ("textbook",
     "Using the Orgill–Hollands correlation, find the diffuse fraction when the global horizontal "
     "irradiance is 500 W/m² at a zenith angle of 40° on day 150.",
     "method not offered: only the Erbs and DISC decompositions"),
    ("textbook",
     "Wind speeds at a site follow a Weibull distribution with a scale factor of 8 m/s. Taking the air "
     "density as 1.225 kg/m³, find the mean wind power density.",
     "missing value: Weibull shape factor k not given"),

    # ---------------------------------------------------------------- phone
    ("phone", "wind power 12 m/s rho 1.225?",
     "missing value: rotor diameter / swept area not given"),
    ("phone", "cable size for 100A 50m run 3% drop?",
     "capability absent: no cable sizing procedure"),
    ("phone", "3ph 400v 60A pf 1.2 lag, kw?",
     "impossible value: power factor above 1"),
    ("phone", "ross model cell temp poa 900 amb 30c k .03?",
     "method not offered: Ross cell-temperature model"),
    ("phone", "fault current?",
     "too vague: no fault type, network or values"),
    ("phone", "sunrise doy 172 utc+1 lon 10E?",
     "missing value: latitude not given"),
    ("phone", "boiler eff 85% fuel 500kg/h gcv 42MJ/kg, steam output?",
     "capability absent: no boiler / steam procedure"),
    ("phone", "declination day 400?",
     "impossible value: day of year must be 1 to 366"),
    ("phone", "iam martin ruiz a_r .16 aoi 60?",
     "method not offered: Martin-Ruiz IAM (only ASHRAE and physical)"),
    ("phone", "econ dispatch 3 gens load 800MW, lambda?",
     "missing value: unit cost curves and limits not given"),
    ("phone", "actuator disc a=0.6 d 80m v 10 rho 1.225, power?",
     "impossible value: axial induction factor must be below 0.5"),
    ("phone", "h2 mass 50L tank 3000 bar 20C?",
     "impossible value: pressure beyond the 1500 bar range of the hydrogen property model"),
    ("phone", "li-ion soh after 2000 cycles 1C 25C?",
     "capability absent: no battery ageing / state-of-health procedure"),
    ("phone", "air mass rozenberg z 80?",
     "method not offered: Rozenberg air-mass formula is not among the model choices"),
    ("phone", "tx eff??",
     "too vague: no transformer data at all"),

    # ---------------------------------------------------------------- given_find
    ("given_find",
     "Given:\n- V_L = 400 V\n- I_L = 50 A\n- delta-connected load\nFind: real power drawn.",
     "missing value: power factor not given"),
    ("given_find",
     "Given:\n- boiler pressure 120 bar, superheat to 540 °C\n- condenser at 0.08 bar\nFind: Rankine cycle thermal efficiency.",
     "capability absent: no steam / Rankine cycle procedure"),
    ("given_find",
     "Given:\n- initial SOC = 130 %\n- capacity Q = 100 Ah\n- currents = [10, 10] A\n- Δt = 1 h\nFind: final SOC.",
     "impossible value: initial state of charge above 100 %"),
    ("given_find",
     "Given:\n- tilt 30°, surface azimuth 180°\n- zenith 40°, sun azimuth 170°\n- DNI 700 W/m², GHI 650 W/m², "
     "DHI 150 W/m²\n- albedo 0.2\n- transposition model: Muneer\nFind: POA global irradiance.",
     "method not offered: Muneer transposition model"),
    ("given_find",
     "Given:\n- P_dc0 = 5 kW\n- γ = −0.4 %/K\n- T_cell = 45 °C\nFind: DC power (PVWatts).",
     "missing value: effective irradiance not given"),
    ("given_find",
     "Given:\n- hot stream 150 → 90 °C\n- cold stream 20 → 60 °C\n- counter-flow\nFind: the log-mean temperature difference.",
     "capability absent: no heat-exchanger procedure"),
    ("given_find",
     "Given:\n- Pm = 2.5 pu\n- Pmax before fault = 2.0 pu\n- Pmax during fault = 0\n- Pmax after clearing = 1.8 pu\n"
     "Find: critical clearing angle.",
     "impossible value: mechanical power exceeds the pre-fault transfer limit (no stable operating point)"),
    ("given_find",
     "Given:\n- latitude 45° N, longitude 7° E\n- day 100, 10:00 local standard time, UTC+1\n"
     "- algorithm: NREL SPA\nFind: solar elevation.",
     "method not offered: NREL SPA (solar position uses Spencer formulas)"),
    ("given_find",
     "Given:\n- a 2 MW plant\n- 25 % losses\nFind: the energy.",
     "too vague: plant type, period and resource unknown"),
    ("given_find",
     "Given:\n- 400 V, 50 Hz, star-connected induction motor\n- R1 = 0.2 Ω, X1 = 0.5 Ω, R2' = 0.15 Ω, X2' = 0.5 Ω, "
     "Xm = 20 Ω\n- slip = 3 %\nFind: induced torque.",
     "missing value: number of poles not given (needed for synchronous speed and torque)"),
    ("given_find",
     "Given:\n- 10 turbines in a row, 5 rotor diameters apart\n- free wind 9 m/s\n- Jensen wake decay 0.075\n"
     "Find: wind speed at the last turbine.",
     "capability absent: no wake model"),
    ("given_find",
     "Given:\n- V1 = V2 = 132 kV\n- X = 50 Ω per phase\n- P = 500 MW\nFind: power angle δ.",
     "impossible value: transfer exceeds the steady-state limit V1 V2/X (about 348 MW)"),
    ("given_find",
     "Given:\n- fuel-cell stack, N = 100 cells\n- I = 200 A\n- V_cell = 6 V\nFind: stack electrical power.",
     "impossible value: cell voltage above 5 V (a hydrogen cell gives about 0.6 to 1 V)"),
    ("given_find",
     "Given:\n- Vs = 11 kV\n- R = 2 Ω, X = 4 Ω per phase\n- load P = 5 MW\nFind: receiving-end voltage.",
     "missing value: load reactive power / power factor not given"),
    ("given_find",
     "Given:\n- n = 100\n- method: Woolf (1968)\nFind: equation of time in minutes.",
     "method not offered: only Spencer and PVCDROM equation-of-time formulas"),

    # ---------------------------------------------------------------- email
    ("email",
     "Hi, can you tell me how much the new solar system will generate? We've got about 40 panels on the "
     "roof and the installer said it's a good size. Thanks, Karen",
     "too vague: no rating, irradiance, period or location"),
    ("email",
     "Hi, we're looking at putting a capacitor bank on the 400 V board to bring the power factor of the "
     "200 kW load from 0.75 up to 0.95. How many kvar do we need?",
     "capability absent: no power-factor-correction sizing procedure"),
    ("email",
     "Hi, the transformer test sheet shows the open-circuit test at 230 V, 0.5 A and 150 W, and the "
     "short-circuit test at 12 V, 8 A and 50 W. Could you work out the magnetising reactance?",
     "impossible value: open-circuit power exceeds V times I (150 W > 115 VA)"),
    ("email",
     "Hi, please use the Shepherd battery model to predict the terminal voltage of our 3.6 V, 50 Ah cell "
     "after 20 minutes at 25 A. We have the Shepherd constants from the supplier.",
     "method not offered: Shepherd model (only a one-RC equivalent circuit)"),
    ("email",
     "Hi, I need the sending-end voltage for our 33 kV short line: the load is 6 MW at 0.9 pf lagging and "
     "the line resistance is 3 ohm per phase. Can you run it?",
     "missing value: line reactance not given"),
    ("email",
     "Hi, the client wants the CO2 emissions avoided per year by the 3 MW wind farm at a 35% capacity "
     "factor, with a grid intensity of 0.4 kg/kWh. Could you put a number on it?",
     "capability absent: no emissions procedure"),
    ("email",
     "Hi, the Weibull fit for the hilltop site came out at k = 0.8 and c = 7 m/s; the density is about "
     "1.225 kg/m3. What mean power density does that give?",
     "impossible value: Weibull shape factor must be above 1"),
    ("email",
     "Hi, can you get the hour angle for our logger entry stamped 25:30 on day 100? The site is at 10° E "
     "and the logger runs on UTC+1.",
     "impossible value: clock time 25:30 is not a valid time of day"),
    ("email",
     "Hi, for the floating PV study we'd like module temperatures from the Fuentes model: POA 900 W/m2, "
     "air 28 °C, wind 3 m/s. What does it give?",
     "method not offered: Fuentes cell-temperature model"),
    ("email",
     "Hello, following our call, what rating do we need for the new one? Let me know asap.",
     "too vague: no equipment or values"),
    ("email",
     "Hi, quick DC power flow: lines 1-2 (x = 0.1 pu) and 3-4 (x = 0.2 pu), bus 1 is the slack, "
     "injections P2 = -0.5, P3 = 0.2 and P4 = -0.3 pu. What does the slack supply?",
     "contradictory: the network is not connected (buses 3 and 4 are islanded from the slack)"),
    ("email",
     "Hi, could you estimate how much hydrogen the electrolyser makes per hour? The stack has 100 cells "
     "running at about 1.9 V each.",
     "missing value: stack current not given"),
    ("email",
     "Hi, for the hub-height air density please use the CIPM-2007 formula including humidity (RH 80%): "
     "pressure 100 kPa at 2 m, 15 °C at 2 m, hub at 100 m.",
     "method not offered: CIPM-2007 humid-air formula (only dry barometric or ideal-gas models)"),
    ("email",
     "Hi, can you work out the annual energy output of the turbine we're buying? The mean wind speed at "
     "the site is about 7 m/s.",
     "missing value: no power curve or Weibull parameters"),
    ("email",
     "Hi, we need the geothermal well's thermal output: brine flow 60 kg/s, wellhead 180 °C, reinjection "
     "at 70 °C. What do we get in MW?",
     "capability absent: no geothermal / heat-flow procedure"),
]
