"""Blind reader questions, set 3 (data for gen_reader_blind3.py).

Written from the capability records alone (name, method, assumptions,
inputs with meanings, choices and defaults, outputs), without looking at how
the question reader works and without trying any question on it.

ANSWERABLE: (register, question, key, inputs, asked)
    register: "textbook", "phone", "given_find" or "email"
    inputs:   the structured request the question means (optional inputs the
              question does not mention are left out, so defaults apply)
    asked:    the output symbol asked; "sym[i]" asks element i (0-based) of a
              list output
REFUSED: (register, question, why) -- questions that must not be solved.
"""

T, P, G, E = "textbook", "phone", "given_find", "email"

ANSWERABLE = [
    # ------------------------------------------------------------ actuator disc
    (T, "An ideal actuator disc of 90 m diameter sits in a 9 m/s free stream of air "
        "with density 1.225 kg/m³. The axial induction factor is 0.25. What is the "
        "power coefficient of the disc?",
     "energy_actuator_disc", {"a": 0.25, "rho": "1.225 kg/m^3", "D": "90 m", "v": "9 m/s"}, "Cp"),
    (P, "momentum theory rotor 40m dia, induction factor 0.2, wind 11 m/s, air 1.2 kg/m3 - thrust on rotor?",
     "energy_actuator_disc", {"a": 0.2, "rho": "1.2 kg/m^3", "D": "40 m", "v": "11 m/s"}, "T"),
    (G, "Given: actuator disc, axial induction factor 0.3, rotor diameter 126 m, "
        "free-stream wind speed 8 m/s, air density 1.22 kg/m³.\nFind: the wind speed in the far wake.",
     "energy_actuator_disc", {"a": 0.3, "rho": "1.22 kg/m^3", "D": "126 m", "v": "8 m/s"}, "v_wake"),
    (E, "Hi Marta, before Thursday's design review for the KLW-07 repowering, could you "
        "sanity-check one number for me? Using plain actuator-disc momentum theory with an "
        "induction factor of 0.28, a 112 m rotor, 10 m/s undisturbed wind and 1.18 kg/m³ air, "
        "how much power does the disc extract? Thanks, Jonas",
     "energy_actuator_disc", {"a": 0.28, "rho": "1.18 kg/m^3", "D": "112 m", "v": "10 m/s"}, "P"),

    # ------------------------------------------------------------ air mass
    (T, "Using the Kasten and Young (1989) formula, calculate the relative optical air mass "
        "when the sun's zenith angle is 62°.",
     "energy_air_mass", {"zenith": 62, "model": "kastenyoung1989"}, "AM_relative"),
    (P, "airmass at zenith 75 deg, kasten 1966 model?",
     "energy_air_mass", {"zenith": 75, "model": "kasten1966"}, "AM_relative"),
    (G, "Given: solar zenith angle 48°, site pressure 840 hPa, air-mass model Kasten-Young 1989.\n"
        "Find: the absolute (pressure-corrected) air mass.",
     "energy_air_mass", {"zenith": 48, "pressure": "840 hPa", "model": "kastenyoung1989"}, "AM_absolute"),
    (E, "Hey Priya, for the Altiplano site (ALT-3) the station pressure is about 650 hPa. "
        "With the sun 35° from the zenith, what absolute air mass do we get? Please use the "
        "Pickering 2002 model; we're writing it up for the Monday call. Cheers, Dan",
     "energy_air_mass", {"zenith": 35, "pressure": "650 hPa", "model": "pickering2002"}, "AM_absolute"),

    # ------------------------------------------------------------ angle of incidence
    (T, "A collector tilted at 35° faces due south (surface azimuth 180°). When the sun is at a "
        "zenith angle of 50° and an azimuth of 210°, what is the angle of incidence of the beam "
        "radiation on the collector?",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 210}, "aoi_deg"),
    (P, "panel tilt 20 facing az 160, sun zenith 40 az 120 -> aoi deg?",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 160, "zenith": 40, "azimuth": 120}, "aoi_deg"),
    (G, "Given: surface tilt 45°, surface azimuth 270° (facing west), solar zenith 60°, "
        "solar azimuth 250°.\nFind: the cosine of the angle of incidence.",
     "energy_angle_of_incidence", {"tilt": 45, "surface_azimuth": 270, "zenith": 60, "azimuth": 250}, "cos_aoi"),
    (E, "Dear Tom, re the façade study for Block C (project 22-118): the panels are vertical "
        "(tilt 90°) on the east wall, azimuth 90°. At 9 am on the design day the sun sits at a "
        "zenith of 55° and an azimuth of 105°. What is the incidence angle on those panels? "
        "Regards, Ana",
     "energy_angle_of_incidence", {"tilt": 90, "surface_azimuth": 90, "zenith": 55, "azimuth": 105}, "aoi_deg"),

    # ------------------------------------------------------------ battery pack sizing
    (T, "A 48 V nominal, 10 kWh battery pack is to be built from 3.2 V, 100 Ah LiFePO4 cells. "
        "How many cells are needed in total?",
     "energy_battery_pack_sizing", {"V_target": "48 V", "E_target": "10 kWh", "V_cell": "3.2 V", "Q_cell": "100 Ah"}, "N_cells"),
    (P, "pack 400v 75kwh from 3.6v 50ah cells, how many in series",
     "energy_battery_pack_sizing", {"V_target": "400 V", "E_target": "75 kWh", "V_cell": "3.6 V", "Q_cell": "50 Ah"}, "N_series"),
    (G, "Given:\n- target pack voltage 24 V nominal\n- target energy 5 kWh\n"
        "- cell: 18650, 3.7 V, 3000 mAh\nFind: number of parallel strings.",
     "energy_battery_pack_sizing", {"V_target": "24 V", "E_target": "5 kWh", "V_cell": "3.7 V", "Q_cell": "3000 mAh"}, "N_parallel"),
    (E, "Hi all, for the forklift retrofit (PO 4471) we need a pack of at least 80 V nominal and "
        "20 kWh, built from 3.2 V 280 Ah prismatic cells. What Ah capacity will the resulting "
        "pack have? I need it before the supplier call at 3 pm. Karl",
     "energy_battery_pack_sizing", {"V_target": "80 V", "E_target": "20 kWh", "V_cell": "3.2 V", "Q_cell": "280 Ah"}, "Q_pack_Ah"),

    # ------------------------------------------------------------ battery RC discharge
    (T, "A lithium-ion cell is modelled by a first-order RC equivalent circuit with an "
        "open-circuit voltage of 3.7 V, an ohmic resistance of 12 mΩ, a polarization resistance "
        "of 8 mΩ and a polarization capacitance of 2500 F. It is discharged at a constant 30 A. "
        "What is the terminal voltage 20 s after the current step?",
     "energy_battery_rc_discharge", {"OCV": "3.7 V", "R0": "12 mohm", "R1": "8 mohm", "C1": "2500 F", "I": "30 A", "t": "20 s"}, "V_terminal"),
    (P, "1rc cell model ocv 3.65v r0 2 mohm r1 1.5 mohm c1 10kF, 100a load, voltage across rc branch after 10s?",
     "energy_battery_rc_discharge", {"OCV": "3.65 V", "R0": "2 mohm", "R1": "1.5 mohm", "C1": "10000 F", "I": "100 A", "t": "10 s"}, "V_rc"),
    (G, "Given: OCV 3.3 V (assumed constant), R0 5 mΩ, R1 4 mΩ, C1 5000 F, constant discharge "
        "current 50 A, duration 60 s.\nFind: energy delivered to the load in Wh.",
     "energy_battery_rc_discharge", {"OCV": "3.3 V", "R0": "5 mohm", "R1": "4 mohm", "C1": "5000 F", "I": "50 A", "t": "60 s"}, "E_Wh"),
    (E, "Mike, quick one for the BMS-12 thermal model: the cell ECM we fitted has OCV 3.9 V, "
        "R0 18 mΩ and an RC branch of 6 mΩ / 1500 F. If we pull a constant 15 A for 2 minutes, "
        "how much heat is generated in the resistances, in joules? Ping me after stand-up.",
     "energy_battery_rc_discharge", {"OCV": "3.9 V", "R0": "18 mohm", "R1": "6 mohm", "C1": "1500 F", "I": "15 A", "t": "2 min"}, "heat"),

    # ------------------------------------------------------------ Faiman
    (T, "Using the Faiman module temperature model with its default coefficients, estimate the "
        "module temperature for a plane-of-array irradiance of 850 W/m², an ambient air "
        "temperature of 28 °C and a wind speed of 2.5 m/s.",
     "energy_cell_temperature_faiman", {"poa": "850 W/m^2", "T_air": "28 degC", "wind": "2.5 m/s"}, "T_cell_C"),
    (P, "faiman temp poa 1000w/m2 amb 35c wind 1 m/s, u0 25 u1 6.84 -> module temp in kelvin?",
     "energy_cell_temperature_faiman", {"poa": "1000 W/m^2", "T_air": "35 degC", "wind": "1 m/s", "u0": 25, "u1": 6.84}, "T_cell"),
    (G, "Given: POA irradiance 650 W/m², air temperature 12 °C, wind 4 m/s, Faiman coefficients "
        "U0 = 30 W/m²K and U1 = 5 W·s/m³K.\nFind: module operating temperature (°C).",
     "energy_cell_temperature_faiman", {"poa": "650 W/m^2", "T_air": "12 degC", "wind": "4 m/s", "u0": 30, "u1": 5}, "T_cell_C"),
    (E, "Hi Leo, the O&M team at site SP-Almería flagged hot modules on 14 July. In-plane "
        "irradiance was 980 W/m², air 38 °C and almost still air at 0.5 m/s. What does the Faiman "
        "model with standard coefficients give for the module temperature in °C? Cheers, Inés",
     "energy_cell_temperature_faiman", {"poa": "980 W/m^2", "T_air": "38 degC", "wind": "0.5 m/s"}, "T_cell_C"),

    # ------------------------------------------------------------ NOCT
    (T, "A PV module has a NOCT of 45 °C. Estimate the cell temperature when the in-plane "
        "irradiance is 900 W/m² and the ambient temperature is 30 °C.",
     "energy_cell_temperature_noct", {"poa": "900 W/m^2", "T_air": "30 degC", "noct": "45 degC"}, "T_cell_C"),
    (P, "noct 47c, poa 600 w/m2, amb 10c, cell temp in kelvin?",
     "energy_cell_temperature_noct", {"poa": "600 W/m^2", "T_air": "10 degC", "noct": "47 degC"}, "T_cell"),
    (G, "Given: NOCT 44 °C; ambient temperature 22 °C; plane-of-array irradiance 1000 W/m².\n"
        "Find: cell temperature by the NOCT method, in °C.",
     "energy_cell_temperature_noct", {"poa": "1000 W/m^2", "T_air": "22 degC", "noct": "44 degC"}, "T_cell_C"),
    (E, "Morning Sarah, for the rooftop at Depot 9 the datasheet NOCT is 46 °C. On the hottest "
        "afternoon we logged 41 °C ambient with 950 W/m² in the array plane. What cell "
        "temperature should we assume for the string-voltage check? In kelvin please, the "
        "spreadsheet wants K. Thanks, Raj",
     "energy_cell_temperature_noct", {"poa": "950 W/m^2", "T_air": "41 degC", "noct": "46 degC"}, "T_cell"),

    # ------------------------------------------------------------ SAPM
    (T, "Using the Sandia (SAPM) cell temperature model for an open-rack glass/glass module, "
        "find the cell temperature at 1000 W/m² plane-of-array irradiance, 25 °C ambient "
        "temperature and a wind speed of 3 m/s at 10 m.",
     "energy_cell_temperature_sapm", {"poa": "1000 W/m^2", "T_air": "25 degC", "wind": "3 m/s", "mount": "open_rack_glass_glass"}, "T_cell_C"),
    (P, "sapm back of module temp, open rack glass/polymer, poa 800w/m2, amb 20c, wind 2m/s?",
     "energy_cell_temperature_sapm", {"poa": "800 W/m^2", "T_air": "20 degC", "wind": "2 m/s", "mount": "open_rack_glass_polymer"}, "T_module_C"),
    (G, "Given: close-mounted glass/glass array (SAPM parameters), POA 700 W/m², air 15 °C, "
        "wind 5 m/s at 10 m.\nFind: back-of-module temperature.",
     "energy_cell_temperature_sapm", {"poa": "700 W/m^2", "T_air": "15 degC", "wind": "5 m/s", "mount": "close_mount_glass_glass"}, "T_module_C"),
    (E, "Hi Pete, for the carport job (CP-0412) the modules are glass/polymer with insulated "
        "backs. Can you run the Sandia array temperature model at 900 W/m² POA, 33 °C air and "
        "1.5 m/s wind? I need the cell temperature in K for the PVsyst comparison by Friday. Kim",
     "energy_cell_temperature_sapm", {"poa": "900 W/m^2", "T_air": "33 degC", "wind": "1.5 m/s", "mount": "insulated_back_glass_polymer"}, "T_cell"),

    # ------------------------------------------------------------ Haurwitz
    (T, "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the "
        "apparent solar zenith angle is 40°.",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    (P, "haurwitz clear sky ghi, zenith 70deg?",
     "energy_clear_sky_haurwitz", {"zenith": 70}, "ghi"),
    (G, "Given: apparent solar zenith 25°, cloudless sky, Haurwitz model.\nFind: GHI.",
     "energy_clear_sky_haurwitz", {"zenith": 25}, "ghi"),
    (E, "Hi Chen, for the quick clear-sky screening of Tuesday's data (site WX-14): the sun's "
        "zenith angle at the 11:00 sample was 52°. What is the Haurwitz clear-sky GHI for that? "
        "Thanks, Aiko",
     "energy_clear_sky_haurwitz", {"zenith": 52}, "ghi"),

    # ------------------------------------------------------------ Ineichen
    (T, "Using the Ineichen-Perez clear-sky model, find the clear-sky direct normal irradiance "
        "for a site at 1200 m altitude with a Linke turbidity of 3.5, when the apparent solar "
        "zenith angle is 35° on day 172.",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3.5, "altitude": "1200 m", "n": 172}, "dni"),
    (P, "ineichen clear sky ghi, zenith 50, linke tl 4, alt 300m, day 80?",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": "300 m", "n": 80}, "ghi"),
    (G, "Given: zenith angle 60°, Linke turbidity factor 2.8, elevation 2000 m above sea level, "
        "date 15 January (day 15).\nFind: clear-sky diffuse horizontal irradiance (Ineichen).",
     "energy_clear_sky_ineichen", {"zenith": 60, "linke_turbidity": 2.8, "altitude": "2000 m", "n": 15}, "dhi"),
    (E, "Hi Ola, the client asks for a clear-sky baseline at their Nevada plant (elevation "
        "700 m). For 1 August (day 213) at a zenith of 30° and a Linke turbidity of 3.2, what "
        "global horizontal irradiance does the Ineichen model give? We'll present it at the "
        "10:30 call. Sam",
     "energy_clear_sky_ineichen", {"zenith": 30, "linke_turbidity": 3.2, "altitude": "700 m", "n": 213}, "ghi"),

    # ------------------------------------------------------------ coulomb counting
    (T, "A 100 Ah battery starts at 90% state of charge. It is discharged at 20 A for one hour, "
        "then at 35 A for one hour, and then charged at 15 A for one hour. Using coulomb "
        "counting, what is the final state of charge?",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": "100 Ah", "currents": [20, 35, -15], "dt": "1 h"}, "SOC"),
    (P, "soc start 80%, 50ah pack, 15 min steps, currents 10, 25, 40, -20 a (neg = charging). lowest soc?",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": "50 Ah", "currents": [10, 25, 40, -20], "dt": "15 min"}, "SOC_min"),
    (G, "Given: initial SOC 60 %, capacity 200 Ah, time step 30 min, step currents in A "
        "(positive = discharge): -40, -40, -20, 10.\nFind: the highest state of charge reached.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": "200 Ah", "currents": [-40, -40, -20, 10], "dt": "30 min"}, "SOC_max"),
    (E, "Hi Dana, from the Site B trial log of 3 March: the 280 Ah module started at 95% SOC and "
        "we recorded hourly average currents of 30, 45, 50 and 20 A, all discharge. How many Ah "
        "net came out over those four hours? Talk at 2. Felix",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": "280 Ah", "currents": [30, 45, 50, 20], "dt": "1 h"}, "charge_out_Ah"),

    # ------------------------------------------------------------ critical clearing
    (T, "A generator delivers 0.8 pu to an infinite bus; the pre-fault power-angle curve has a "
        "peak of 1.8 pu. A three-phase fault at the generator terminals reduces the transfer to "
        "zero, and after clearing the peak is 1.5 pu. Using the equal-area criterion, find the "
        "critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.8, "Pmax_fault": 0, "Pmax_post": 1.5}, "delta_cr_deg"),
    (P, "equal area: pm 1.0 pu, pmax pre 2.2, during fault 0.5, post fault 1.8 -> max swing angle before losing sync, deg?",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0.5, "Pmax_post": 1.8}, "delta_max_deg"),
    (G, "Given: mechanical input 0.9 pu; Pmax before the fault 2.0 pu; during the fault 0.4 pu; "
        "Pmax after clearing 1.7 pu.\nFind: initial rotor angle δ0 (degrees).",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.4, "Pmax_post": 1.7}, "delta0_deg"),
    (E, "Hi Nadia, for the stability section of the grid study (GS-2291, due 12 May): the "
        "machine runs at 0.75 pu mechanical input, pre-fault Pmax 2.1 pu, the fault is at the "
        "terminals so nothing transfers during it, post-fault Pmax 1.6 pu, H = 4.2 s on a 60 Hz "
        "system. What's the critical clearing time? Thanks, Omar",
     "energy_critical_clearing", {"Pm": 0.75, "Pmax_pre": 2.1, "Pmax_fault": 0, "Pmax_post": 1.6, "H": "4.2 s", "f": "60 Hz"}, "t_cr"),

    # ------------------------------------------------------------ DC power flow
    (T, "In a three-bus DC power flow, bus 1 is the slack. Line 1-2 has a reactance of 0.1 pu, "
        "line 1-3 0.25 pu and line 2-3 0.2 pu. Bus 2 has a net injection of 0.5 pu and bus 3 "
        "carries a load of 1.5 pu. Find the power injected at the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.25, 2-3 0.2", "P": [0.5, -1.5]}, "P_slack"),
    (P, "dc load flow 3 bus, slack bus1, lines 1-2 x 0.05, 2-3 x 0.1, 1-3 x 0.08 pu, load 0.8 pu at bus2 and 1.2 pu at bus3, angle at bus 3 in deg?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": [-0.8, -1.2]}, "theta_deg[2]"),
    (G, "Given: 4 buses, bus 1 = slack; lines 1-2 0.1 pu, 2-3 0.15 pu, 3-4 0.1 pu, 1-4 0.2 pu "
        "(reactances); net injections: bus 2 -0.6 pu, bus 3 +0.4 pu, bus 4 -1.0 pu.\n"
        "Find: power supplied by the slack bus (DC load flow).",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.15, 3-4 0.1, 1-4 0.2", "P": [-0.6, 0.4, -1.0]}, "P_slack"),
    (E, "Jan, for tomorrow's tutorial: DC approximation, slack at bus 1, branches 1-2 "
        "(x = 0.2 pu), 1-3 (x = 0.1 pu) and 2-3 (x = 0.1 pu). Bus 2 consumes 1.0 pu and bus 3 "
        "generates 0.3 pu. What is the flow on line 2-3, measured from bus 2 to bus 3, in per "
        "unit? Eva",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 1-3 0.1, 2-3 0.1", "P": [-1.0, 0.3]}, "flows[2]"),

    # ------------------------------------------------------------ De Soto parameters
    (T, "A PV module has De Soto reference parameters: photocurrent 9.2 A, diode saturation "
        "current 2×10⁻¹⁰ A, modified ideality factor 1.8 V, series resistance 0.35 Ω, shunt "
        "resistance 350 Ω, and a short-circuit current temperature coefficient of 0.0045 A/K. "
        "Find the diode saturation current at 800 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": "800 W/m^2", "T_cell": "50 degC", "alpha_sc": 0.0045, "a_ref": "1.8 V", "IL_ref": "9.2 A", "I0_ref": "2e-10 A", "Rsh_ref": "350 ohm", "Rs": "0.35 ohm"}, "I0"),
    (P, "desoto params il_ref 8.9a i0_ref 1e-10a a_ref 1.95v rs 0.3ohm rsh_ref 500ohm alpha_sc 0.004 a/k -> photocurrent at 600w/m2 cell 40c?",
     "energy_desoto_parameters", {"G": "600 W/m^2", "T_cell": "40 degC", "alpha_sc": 0.004, "a_ref": "1.95 V", "IL_ref": "8.9 A", "I0_ref": "1e-10 A", "Rsh_ref": "500 ohm", "Rs": "0.3 ohm"}, "IL"),
    (G, "Given (De Soto model): irradiance 400 W/m²; cell temperature 30 °C; alpha_sc 0.005 A/K; "
        "a_ref 1.7 V; IL_ref 10.1 A; I0_ref 5e-11 A; Rsh_ref 300 Ω; Rs 0.25 Ω.\n"
        "Find: the shunt resistance at these conditions.",
     "energy_desoto_parameters", {"G": "400 W/m^2", "T_cell": "30 degC", "alpha_sc": 0.005, "a_ref": "1.7 V", "IL_ref": "10.1 A", "I0_ref": "5e-11 A", "Rsh_ref": "300 ohm", "Rs": "0.25 ohm"}, "Rsh"),
    (E, "Hi Bea, for the modelling memo (ref PVM-08, due end of week): take the De Soto "
        "reference set IL 9.5 A, I0 1.5e-10 A, a_ref 1.85 V, Rs 0.32 Ω, Rsh 420 Ω, "
        "αsc 0.0042 A/K. At 1000 W/m² and 65 °C cell temperature, what modified ideality factor "
        "(nNsVth) comes out? Thx, Ugo",
     "energy_desoto_parameters", {"G": "1000 W/m^2", "T_cell": "65 degC", "alpha_sc": 0.0042, "a_ref": "1.85 V", "IL_ref": "9.5 A", "I0_ref": "1.5e-10 A", "Rsh_ref": "420 ohm", "Rs": "0.32 ohm"}, "nNsVth"),

    # ------------------------------------------------------------ DISC
    (T, "Using the DISC model, estimate the direct normal irradiance from a measured global "
        "horizontal irradiance of 700 W/m² at a solar zenith angle of 30° on day 180.",
     "energy_disc_dni", {"ghi": "700 W/m^2", "zenith": 30, "n": 180}, "dni"),
    (P, "disc model clearness index kt for ghi 450 w/m2, zenith 55, day 300?",
     "energy_disc_dni", {"ghi": "450 W/m^2", "zenith": 55, "n": 300}, "kt"),
    (G, "Given: GHI 820 W/m², zenith angle 25°, 21 June (day 172), site pressure 900 hPa; "
        "model DISC (Maxwell).\nFind: DNI.",
     "energy_disc_dni", {"ghi": "820 W/m^2", "zenith": 25, "n": 172, "pressure": "900 hPa"}, "dni"),
    (E, "Hola Marco, the pyranometer at PV-Murcia read 380 W/m² GHI at 17:00 on day 250, with "
        "the sun at 65° zenith. For the DISC decomposition I also need the air mass the model "
        "uses. What value is that? Gracias, Lucía",
     "energy_disc_dni", {"ghi": "380 W/m^2", "zenith": 65, "n": 250}, "airmass"),

    # ------------------------------------------------------------ DLG fault
    (T, "A double line-to-ground fault occurs at a bus whose Thevenin sequence reactances are "
        "X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.05 pu. With a prefault voltage of 1.0 pu and a "
        "solid fault, find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05, "Vf": 1.0}, "Ib"),
    (P, "llg fault x1 0.2 x2 0.18 x0 0.1 pu bolted, earth current 3i0 in pu?",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.1}, "In"),
    (G, "Given: X1 = 0.25 pu, X2 = 0.3 pu, X0 = 0.4 pu, prefault voltage 1.05 pu, fault "
        "reactance 0.05 pu; fault type: double line to ground (b and c to earth).\n"
        "Find: the positive-sequence current I1.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.3, "X0": 0.4, "Vf": 1.05, "Xf": 0.05}, "I1"),
    (E, "Hi Ravi, for the protection settings at substation NK-3 (meeting Wednesday 09:00): at "
        "the 33 kV bus the sequence reactances are 0.12, 0.14 and 0.08 pu (positive, negative, "
        "zero). For a bolted 2LG fault on b and c, what is the voltage on the healthy phase a, "
        "in pu? Lin",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.08}, "Va"),

    # ------------------------------------------------------------ droop sharing
    (T, "Two generators rated 600 MW and 400 MW, each with a 5% governor droop, operate in "
        "parallel on a 50 Hz system. A load increase of 80 MW occurs. Neglecting load damping, "
        "find the change in system frequency.",
     "energy_droop_sharing", {"R": [0.05, 0.05], "ratings": [600, 400], "dP": 80, "f0": "50 Hz"}, "df"),
    (P, "3 gens 200/300/500 MW, droop 4% 5% 5%, 60hz, load +50 MW, load damping 10 MW/hz. how much load relief from damping?",
     "energy_droop_sharing", {"R": [0.04, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 50, "f0": "60 Hz", "D": 10}, "dP_load_damping"),
    (G, "Given: unit A 250 MW with droop 0.04; unit B 750 MW with droop 0.06; nominal "
        "frequency 50 Hz; sudden loss of 120 MW of load; no load damping.\n"
        "Find: the new steady-state frequency.",
     "energy_droop_sharing", {"R": [0.04, 0.06], "ratings": [250, 750], "dP": -120, "f0": "50 Hz"}, "f"),
    (E, "Hi Ken, ahead of the frequency-response workshop (Thu 14:00): Station A is 400 MW at "
        "5% droop, Station B 800 MW at 4% droop, on a 50 Hz grid. If 150 MW of extra load comes "
        "on, how many MW does Station A pick up under primary control only? Ta, Ruth",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [400, 800], "dP": 150, "f0": "50 Hz"}, "dP_gen[0]"),

    # ------------------------------------------------------------ economic dispatch
    (T, "Three thermal units have fuel cost curves C1 = 300 + 7.0P + 0.005P² $/h "
        "(100-500 MW), C2 = 250 + 7.5P + 0.008P² $/h (80-300 MW) and C3 = 150 + 8.0P + "
        "0.012P² $/h (50-200 MW). Find the minimum total hourly cost of supplying a demand of "
        "700 MW.",
     "energy_economic_dispatch", {"costs": [[300, 7.0, 0.005, 100, 500], [250, 7.5, 0.008, 80, 300], [150, 8.0, 0.012, 50, 200]], "demand": 700}, "cost"),
    (P, "econ dispatch 2 units: 400 + 6p + 0.006p2 (100-400 MW), 300 + 6.5p + 0.009p2 (80-300 MW), demand 500 MW, system lambda $/mwh?",
     "energy_economic_dispatch", {"costs": [[400, 6, 0.006, 100, 400], [300, 6.5, 0.009, 80, 300]], "demand": 500}, "lambda_"),
    (G, "Given: unit 1: a = 200 $/h, b = 8.2 $/MWh, c = 0.0045 $/MW²h, limits 150-600 MW; "
        "unit 2: a = 180, b = 8.5, c = 0.006, limits 100-400 MW; unit 3: a = 140, b = 8.8, "
        "c = 0.009, limits 50-250 MW. Demand 900 MW.\nFind: the economic output of unit 2 (MW).",
     "energy_economic_dispatch", {"costs": [[200, 8.2, 0.0045, 150, 600], [180, 8.5, 0.006, 100, 400], [140, 8.8, 0.009, 50, 250]], "demand": 900}, "P[1]"),
    (E, "Hi Lena, for the dispatch exercise in Monday's training: unit A costs 500 + 5.0P + "
        "0.010P² $/h between 50 and 300 MW, unit B 350 + 5.8P + 0.007P² $/h between 60 and "
        "350 MW. With 450 MW of demand, what is the cheapest total cost per hour? Regards, Vik",
     "energy_economic_dispatch", {"costs": [[500, 5.0, 0.010, 50, 300], [350, 5.8, 0.007, 60, 350]], "demand": 450}, "cost"),

    # ------------------------------------------------------------ electrolyser
    (T, "A PEM electrolyser stack of 120 cells in series runs at 1500 A with an average cell "
        "voltage of 1.85 V. Assuming 100% Faradaic efficiency, how much electricity is needed "
        "per kilogram of hydrogen produced?",
     "energy_electrolyser", {"I": "1500 A", "N": 120, "V_cell": "1.85 V", "faradaic": 1.0}, "specific_energy_kWh_per_kg"),
    (P, "electrolyzer 200 cells 2000a 1.9v/cell, faradaic eff 98%, h2 kg/h?",
     "energy_electrolyser", {"I": "2000 A", "N": 200, "V_cell": "1.9 V", "faradaic": 0.98}, "H2_kg_h"),
    (G, "Given: alkaline electrolyser, 50 cells in series, stack current 4 kA, cell voltage "
        "2.0 V, Faradaic efficiency 95 %.\nFind: efficiency on the HHV basis.",
     "energy_electrolyser", {"I": "4 kA", "N": 50, "V_cell": "2.0 V", "faradaic": 0.95}, "efficiency_HHV"),
    (E, "Hi Sven, for the H2 Valley feasibility note (HV-22): a 300-cell electrolyser stack at "
        "1.8 V per cell and 2.5 kA. How much water does it consume, in kg/s? Assume perfect "
        "current efficiency. The meeting moved to 11:00. Ida",
     "energy_electrolyser", {"I": "2.5 kA", "N": 300, "V_cell": "1.8 V", "faradaic": 1.0}, "H2O_kg_s"),

    # ------------------------------------------------------------ equation of time
    (T, "Using Spencer's formula, compute the equation of time in minutes on 3 November "
        "(day 307).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    (P, "eot day 45 pvcdrom formula, minutes?",
     "energy_equation_of_time", {"n": 45, "method": "pvcdrom"}, "eot_min"),
    (G, "Given: day of year 200.\nFind: equation of time in seconds (Spencer).",
     "energy_equation_of_time", {"n": 200, "method": "spencer"}, "eot_s"),
    (E, "Hi Joe, the logger at WS-North stamps mean time; to correct the 10 February record "
        "(day 41) I need the equation of time, in seconds please, using the PV CDROM formula. "
        "Thanks, Mia",
     "energy_equation_of_time", {"n": 41, "method": "pvcdrom"}, "eot_s"),

    # ------------------------------------------------------------ Erbs
    (T, "Using the Erbs correlation, estimate the diffuse horizontal irradiance when the "
        "measured global horizontal irradiance is 550 W/m², the solar zenith angle is 40° and "
        "the day of the year is 100.",
     "energy_erbs_decomposition", {"ghi": "550 W/m^2", "zenith": 40, "n": 100}, "dhi"),
    (P, "erbs diffuse fraction, ghi 300 w/m2, zen 60, day 15?",
     "energy_erbs_decomposition", {"ghi": "300 W/m^2", "zenith": 60, "n": 15}, "diffuse_fraction"),
    (G, "Given: GHI = 850 W/m², solar zenith = 20°, day of year = 180.\n"
        "Find (Erbs decomposition): DNI.",
     "energy_erbs_decomposition", {"ghi": "850 W/m^2", "zenith": 20, "n": 180}, "dni"),
    (E, "Hi Carla, for the Tabernas monitoring report (week 36): at one timestamp the GHI was "
        "640 W/m² with the sun 35° from the zenith, day 245. What clearness index does the Erbs "
        "model work with there? Nico",
     "energy_erbs_decomposition", {"ghi": "640 W/m^2", "zenith": 35, "n": 245}, "kt"),

    # ------------------------------------------------------------ extraterrestrial
    (T, "Calculate the extraterrestrial normal irradiance on 4 July (day 185) using Spencer's "
        "Earth-Sun distance expression and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer", "solar_constant": "1367 W/m^2"}, "G_on"),
    (P, "extraterrestrial irradiance 1 jan (day 1), asce formula, w/m2?",
     "energy_extraterrestrial_irradiance", {"n": 1, "method": "asce"}, "G_on"),
    (G, "Given: day 80 (21 March), Spencer expression.\n"
        "Find: Earth-Sun distance correction factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 80, "method": "spencer"}, "distance_factor"),
    (E, "Hi team, the client's TMY QC script needs the top-of-atmosphere normal irradiance for "
        "15 October (day 288), with the default solar constant of 1366.1 W/m² and Spencer's "
        "formula. What value should it be? Call at 4 pm. Ahmed",
     "energy_extraterrestrial_irradiance", {"n": 288, "method": "spencer", "solar_constant": "1366.1 W/m^2"}, "G_on"),

    # ------------------------------------------------------------ fuel cell stack
    (T, "A PEM fuel cell stack of 80 cells operates at 150 A with an average cell voltage of "
        "0.68 V. What is the hydrogen consumption rate in kg/s?",
     "energy_fuel_cell_stack", {"I": "150 A", "N": 80, "V_cell": "0.68 V"}, "H2_kg_s"),
    (P, "fc stack 400 cells 250a 0.7v/cell, h2 consumption g/h?",
     "energy_fuel_cell_stack", {"I": "250 A", "N": 400, "V_cell": "0.7 V"}, "H2_g_h"),
    (G, "Given: fuel cell stack with 60 cells; stack current 200 A; cell voltage 0.72 V; fuel "
        "utilisation 85 %.\nFind: hydrogen feed rate (kg/s).",
     "energy_fuel_cell_stack", {"I": "200 A", "N": 60, "V_cell": "0.72 V", "utilization": 0.85}, "H2_fed_kg_s"),
    (E, "Hi Rosa, the bus OEM (project FCB-3) asks for the fuel-cell stack efficiency on an LHV "
        "basis: 330 cells, 300 A, 0.66 V per cell. Could you confirm before Tuesday? Paul",
     "energy_fuel_cell_stack", {"I": "300 A", "N": 330, "V_cell": "0.66 V"}, "efficiency_LHV"),

    # ------------------------------------------------------------ GMD
    (T, "The three phase conductors of a fully transposed line are in a flat arrangement, "
        "spaced 5 m, 5 m and 10 m apart. Find the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": "5 m", "D_bc": "5 m", "D_ca": "10 m"}, "GMD"),
    (P, "gmd for phase spacings 6m 7m 8m?",
     "energy_geometric_mean_distance", {"D_ab": "6 m", "D_bc": "7 m", "D_ca": "8 m"}, "GMD"),
    (G, "Given: D_ab = 4.2 m, D_bc = 4.2 m, D_ca = 8.4 m.\n"
        "Find: GMD divided by the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": "4.2 m", "D_bc": "4.2 m", "D_ca": "8.4 m"}, "ratio_to_mean"),
    (E, "Hi Femi, for the 132 kV line rebuild (LN-56) the tower drawing shows phase spacings of "
        "3.8 m (a-b), 4.6 m (b-c) and 6.1 m (c-a). What's the equivalent spacing (GMD)? I need "
        "it for the impedance sheet this afternoon. Kate",
     "energy_geometric_mean_distance", {"D_ab": "3.8 m", "D_bc": "4.6 m", "D_ca": "6.1 m"}, "GMD"),

    # ------------------------------------------------------------ hub air density
    (T, "At a met mast the air pressure measured at 2 m is 1005 hPa and the air temperature "
        "measured at 2 m is 12 °C. Estimate the air density at a hub height of 120 m using the "
        "barometric method.",
     "energy_hub_air_density", {"p": "1005 hPa", "h_p": "2 m", "T": "12 degC", "h_T": "2 m", "hub": "120 m", "model": "barometric"}, "rho"),
    (P, "air density at hub 90m, pressure 980 hpa at 3m, temp 25c at 80m, ideal gas law?",
     "energy_hub_air_density", {"p": "980 hPa", "h_p": "3 m", "T": "25 degC", "h_T": "80 m", "hub": "90 m", "model": "ideal_gas"}, "rho"),
    (G, "Given: pressure 1012 hPa measured at 10 m; temperature 5 °C measured at 2 m; hub "
        "height 140 m.\nFind: air temperature at hub height.",
     "energy_hub_air_density", {"p": "1012 hPa", "h_p": "10 m", "T": "5 degC", "h_T": "2 m", "hub": "140 m"}, "T_hub"),
    (E, "Hi Anja, for the AEP review of WF-Hochfeld (turbines with 135 m hubs): the SCADA "
        "barometer at 5 m reads 965 hPa and the thermometer, also at 5 m, reads 8 °C. What "
        "pressure do we get at hub height? Discussing on Friday 10:00. Lars",
     "energy_hub_air_density", {"p": "965 hPa", "h_p": "5 m", "T": "8 degC", "h_T": "5 m", "hub": "135 m"}, "p_hub"),

    # ------------------------------------------------------------ H2 isentropic
    (T, "Hydrogen at 20 bar and 300 K is compressed isentropically to 100 bar in a single "
        "stage. Find the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": "20 bar", "T1": "300 K", "p2": "100 bar"}, "w"),
    (P, "h2 adiabatic (isentropic) compression 1 bar 25c to 10 bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": "1 bar", "T1": "25 degC", "p2": "10 bar"}, "T2"),
    (G, "Given: hydrogen; inlet 30 bar, 20 °C; outlet 90 bar; reversible adiabatic, single "
        "stage.\nFind: compression work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": "30 bar", "T1": "20 degC", "p2": "90 bar"}, "w_kWh_per_kg"),
    (E, "Hi Yuki, for the refuelling-station concept (HRS-Osaka 2): the booster takes hydrogen "
        "at 200 bar and 15 °C up to 500 bar. Assuming ideal isentropic compression, what is the "
        "discharge temperature? Thanks, Ben",
     "energy_hydrogen_isentropic_compression", {"p1": "200 bar", "T1": "15 degC", "p2": "500 bar"}, "T2"),

    # ------------------------------------------------------------ H2 isothermal
    (T, "Calculate the minimum (reversible isothermal) work per kilogram needed to compress "
        "hydrogen from 1 bar to 700 bar at 25 °C, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": "1 bar", "p2": "700 bar", "T": "25 degC"}, "w"),
    (P, "isothermal h2 compression 20 bar -> 350 bar at 300k, kwh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": "20 bar", "p2": "350 bar", "T": "300 K"}, "w_kWh_per_kg"),
    (G, "Given: hydrogen; initial pressure 30 bar; final pressure 900 bar; temperature 15 °C; "
        "reversible isothermal compression.\nFind: ratio of real-gas to ideal-gas work.",
     "energy_hydrogen_isothermal_compression", {"p1": "30 bar", "p2": "900 bar", "T": "15 degC"}, "real_over_ideal"),
    (E, "Hi Greta, for the comparison table in the storage white paper (draft v3, due "
        "20 September): what is the ideal-gas isothermal work to take hydrogen from 5 bar to "
        "500 bar at 40 °C? Per kg please. Hugo",
     "energy_hydrogen_isothermal_compression", {"p1": "5 bar", "p2": "500 bar", "T": "40 degC"}, "w_ideal"),

    # ------------------------------------------------------------ H2 tank
    (T, "A 120 L type IV tank holds hydrogen at 700 bar and 15 °C. Using a real-gas equation "
        "of state, how much hydrogen is stored?",
     "energy_hydrogen_tank", {"V": "120 L", "p": "700 bar", "T": "15 degC"}, "mass"),
    (P, "h2 cylinder 50l, 200 bar, 20c - compressibility factor z?",
     "energy_hydrogen_tank", {"V": "50 L", "p": "200 bar", "T": "20 degC"}, "Z"),
    (G, "Given: tank volume 2 m³; pressure 350 bar (absolute); temperature 25 °C.\n"
        "Find: hydrogen density (real gas).",
     "energy_hydrogen_tank", {"V": "2 m^3", "p": "350 bar", "T": "25 degC"}, "rho"),
    (E, "Hi Oskar, the tube-trailer supplier (quote TR-9921) lists 26 m³ water volume at "
        "300 bar and 20 °C. How much hydrogen energy is that on an LHV basis, in kWh? Need it "
        "for Monday's board slide. Elin",
     "energy_hydrogen_tank", {"V": "26 m^3", "p": "300 bar", "T": "20 degC"}, "energy_LHV_kWh"),

    # ------------------------------------------------------------ IAM ASHRAE
    (T, "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM at an angle of "
        "incidence of 55°.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    (P, "ashrae iam, aoi 70deg, b0 0.04?",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    (G, "Given: angle of incidence 40°; ASHRAE model with coefficient b0 = 0.06.\nFind: IAM.",
     "energy_iam_ashrae", {"aoi": 40, "b0": 0.06}, "iam"),
    (E, "Hi Tariq, for the rear-side check on project BF-2 I need the ASHRAE incidence angle "
        "modifier at 65° incidence, with the default b0. Thanks, Lea",
     "energy_iam_ashrae", {"aoi": 65}, "iam"),

    # ------------------------------------------------------------ IAM physical
    (T, "Using the physical (Fresnel and Beer's law) incidence angle modifier with a glass "
        "refractive index of 1.526, an extinction coefficient of 4 m⁻¹ and a glazing thickness "
        "of 2 mm, compute the IAM at 58° incidence.",
     "energy_iam_physical", {"aoi": 58, "n": 1.526, "K": 4, "L": "2 mm"}, "iam"),
    (P, "physical iam aoi 75, ar coated glass n 1.3, k 4/m, 2mm thick?",
     "energy_iam_physical", {"aoi": 75, "n": 1.3, "K": 4, "L": "2 mm"}, "iam"),
    (G, "Given: AOI = 45°; glass refractive index 1.5; extinction coefficient 4 m⁻¹; glass "
        "thickness 3.2 mm.\nFind: IAM (physical model).",
     "energy_iam_physical", {"aoi": 45, "n": 1.5, "K": 4, "L": "3.2 mm"}, "iam"),
    (E, "Hi Kim, the module vendor uses the physical IAM model with default glass properties. "
        "What IAM does that give at 80° incidence? Asking for the Monday harmonisation call. Dev",
     "energy_iam_physical", {"aoi": 80}, "iam"),

    # ------------------------------------------------------------ induction max torque
    (T, "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters "
        "R1 = 0.25 Ω, X1 = 0.9 Ω, R2' = 0.3 Ω, X2' = 0.9 Ω and Xm = 28 Ω. Find the maximum "
        "(breakdown) torque.",
     "energy_induction_max_torque", {"VL": "400 V", "f": "50 Hz", "poles": 4, "R1": "0.25 ohm", "X1": "0.9 ohm", "R2": "0.3 ohm", "X2": "0.9 ohm", "Xm": "28 ohm", "connection": "star"}, "T_max"),
    (P, "ind motor 460v 60hz 6 pole delta, r1 0.4 x1 1.2 r2 0.35 x2 1.1 xm 40 ohm - slip at max torque?",
     "energy_induction_max_torque", {"VL": "460 V", "f": "60 Hz", "poles": 6, "R1": "0.4 ohm", "X1": "1.2 ohm", "R2": "0.35 ohm", "X2": "1.1 ohm", "Xm": "40 ohm", "connection": "delta"}, "s_maxT"),
    (G, "Given: three-phase induction motor, 690 V line, 50 Hz, 2 poles, delta connected; "
        "per phase, referred to the stator: R1 0.08 Ω, X1 0.35 Ω, R2 0.1 Ω, X2 0.4 Ω, "
        "Xm 15 Ω.\nFind: starting torque.",
     "energy_induction_max_torque", {"VL": "690 V", "f": "50 Hz", "poles": 2, "R1": "0.08 ohm", "X1": "0.35 ohm", "R2": "0.1 ohm", "X2": "0.4 ohm", "Xm": "15 ohm", "connection": "delta"}, "T_start"),
    (E, "Hi Abdul, the pump motor at PS-4 is 415 V, star connected, 50 Hz, 4-pole, with the "
        "equivalent circuit R1 0.2 Ω, X1 0.6 Ω, R2 0.18 Ω, X2 0.6 Ω, Xm 22 Ω. What starting "
        "line current should we expect? It's for the soft-starter sizing meeting on the 18th. "
        "Helen",
     "energy_induction_max_torque", {"VL": "415 V", "f": "50 Hz", "poles": 4, "R1": "0.2 ohm", "X1": "0.6 ohm", "R2": "0.18 ohm", "X2": "0.6 ohm", "Xm": "22 ohm", "connection": "star"}, "I_start"),

    # ------------------------------------------------------------ induction motor
    (T, "A 415 V, 50 Hz, 4-pole, delta-connected induction motor has per-phase parameters "
        "R1 = 0.5 Ω, X1 = 1.2 Ω, R2' = 0.4 Ω, X2' = 1.2 Ω and Xm = 40 Ω. At a slip of 3%, find "
        "the induced torque.",
     "energy_induction_motor", {"VL": "415 V", "f": "50 Hz", "poles": 4, "R1": "0.5 ohm", "X1": "1.2 ohm", "R2": "0.4 ohm", "X2": "1.2 ohm", "Xm": "40 ohm", "slip": 0.03, "connection": "delta"}, "T"),
    (P, "induction motor 400v 50hz 6 pole star, r1 0.2 x1 0.5 r2 0.15 x2 0.5 xm 20 ohm, slip 4%, rot losses 800w -> output power?",
     "energy_induction_motor", {"VL": "400 V", "f": "50 Hz", "poles": 6, "R1": "0.2 ohm", "X1": "0.5 ohm", "R2": "0.15 ohm", "X2": "0.5 ohm", "Xm": "20 ohm", "slip": 0.04, "connection": "star", "P_rot": "800 W"}, "P_out"),
    (G, "Given: 460 V, 60 Hz, 4-pole, Y-connected induction motor; R1 = 0.6 Ω, X1 = 1.0 Ω, "
        "R2 = 0.35 Ω, X2 = 0.6 Ω, Xm = 25 Ω; slip 2.5 %; friction, windage and core losses "
        "1 kW.\nFind: efficiency (%).",
     "energy_induction_motor", {"VL": "460 V", "f": "60 Hz", "poles": 4, "R1": "0.6 ohm", "X1": "1.0 ohm", "R2": "0.35 ohm", "X2": "0.6 ohm", "Xm": "25 ohm", "slip": 0.025, "connection": "star", "P_rot": "1 kW"}, "efficiency_pct"),
    (E, "Hi Ian, a quick check for the conveyor drive at Plant 7: 3.3 kV, 50 Hz, 8-pole, star "
        "connected, R1 0.9 Ω, X1 4 Ω, R2' 0.8 Ω, X2' 4 Ω, Xm 150 Ω, running at 1.5% slip. What "
        "power factor does it run at? Ola",
     "energy_induction_motor", {"VL": "3.3 kV", "f": "50 Hz", "poles": 8, "R1": "0.9 ohm", "X1": "4 ohm", "R2": "0.8 ohm", "X2": "4 ohm", "Xm": "150 ohm", "slip": 0.015, "connection": "star"}, "pf"),

    # ------------------------------------------------------------ line parameters
    (T, "A 50 Hz, fully transposed three-phase line has solid round conductors of 12 mm radius "
        "spaced 6 m, 6 m and 12 m apart. Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": "6 m", "D_bc": "6 m", "D_ca": "12 m", "r": "12 mm", "f": "50 Hz"}, "L_mH_per_km"),
    (P, "ohl 60hz spacing 7m 7m 14m, conductor radius 1.4cm, gmr 1.1cm, series reactance ohm/km?",
     "energy_line_parameters", {"D_ab": "7 m", "D_bc": "7 m", "D_ca": "14 m", "r": "1.4 cm", "f": "60 Hz", "gmr": "1.1 cm"}, "X_ohm_per_km"),
    (G, "Given: 400 kV line, 50 Hz; phase spacing 11 m, 11 m, 22 m; bundle of 4 subconductors "
        "0.45 m apart; subconductor radius 15 mm, GMR 12 mm.\nFind: surge impedance loading (MW).",
     "energy_line_parameters", {"D_ab": "11 m", "D_bc": "11 m", "D_ca": "22 m", "r": "15 mm", "f": "50 Hz", "gmr": "12 mm", "n_bundle": 4, "spacing": "0.45 m", "V": "400 kV"}, "SIL_MW"),
    (E, "Hi Ruth, for the capacitance check on the 220 kV Kestrel line: flat spacing 8 m, 8 m, "
        "16 m, twin bundle with the subconductors 0.4 m apart, conductor radius 14 mm (GMR "
        "11 mm), 50 Hz. What is the capacitance to neutral in nF/km? Marek",
     "energy_line_parameters", {"D_ab": "8 m", "D_bc": "8 m", "D_ca": "16 m", "r": "14 mm", "f": "50 Hz", "gmr": "11 mm", "n_bundle": 2, "spacing": "0.4 m"}, "C_nF_per_km"),

    # ------------------------------------------------------------ LL fault
    (T, "A line-to-line fault between phases b and c occurs at a bus with X1 = 0.2 pu, "
        "X2 = 0.2 pu and X0 = 0.08 pu. The prefault voltage is 1.0 pu and the fault impedance "
        "is zero. Find the magnitude of the fault current in phase b.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.08, "Vf": 1.0}, "Ib"),
    (P, "phase-phase fault x1 .12 x2 .15 x0 .05 pu, vf 1.05 pu, positive seq current i1?",
     "energy_ll_fault", {"X1": 0.12, "X2": 0.15, "X0": 0.05, "Vf": 1.05}, "I1"),
    (G, "Given: X1 = 0.3 pu, X2 = 0.35 pu, X0 = 0.1 pu, fault reactance 0.1 pu; fault type: "
        "line to line (b-c).\nFind: |Vb| during the fault.",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.35, "X0": 0.1, "Xf": 0.1}, "Vb"),
    (E, "Hi Omar, for the relay coordination at feeder F12: the Thevenin reactances at the fault "
        "point are 0.18 pu positive, 0.24 pu negative and 0.06 pu zero sequence. For a bolted "
        "line-to-line fault, what's the fault current in pu? Meeting is at 2:30. Zoe",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.24, "X0": 0.06}, "Ib"),

    # ------------------------------------------------------------ long line
    (T, "A 500 km transmission line has a total per-phase series resistance of 14 Ω, a "
        "reactance of 160 Ω and a shunt susceptance of 1.9 mS. It delivers 600 MW at 0.95 "
        "power factor lagging with 400 kV at the receiving end. Using the exact long-line "
        "model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": "400 kV", "P": "600 MW", "pf": 0.95, "R": "14 ohm", "X": "160 ohm", "B": "1.9 mS", "pf_type": "lagging"}, "Vs"),
    (P, "long line exact model, vr 345kv, 400 MW pf .9 lag, r 10 x 120 ohm, b 1.5 ms total - efficiency %?",
     "energy_long_line", {"Vr": "345 kV", "P": "400 MW", "pf": 0.9, "R": "10 ohm", "X": "120 ohm", "B": "1.5 mS", "pf_type": "lagging"}, "efficiency_pct"),
    (G, "Given: receiving end 220 kV; load 150 MW at unity power factor; per-phase totals "
        "R = 12 Ω, X = 110 Ω, B = 0.8 mS; distributed parameters (long line).\n"
        "Find: magnitude of the characteristic impedance.",
     "energy_long_line", {"Vr": "220 kV", "P": "150 MW", "pf": 1.0, "R": "12 ohm", "X": "110 ohm", "B": "0.8 mS"}, "Zc_mag"),
    (E, "Hi Femi, for the interconnector study (IC-7, review on 5 June): 765 kV at the receiving "
        "end, 1500 MW at 0.98 power factor leading, R 12 Ω, X 180 Ω, B 3.2 mS (per-phase "
        "totals). Treat it as a long line with distributed parameters. What is the voltage "
        "regulation in %? Tove",
     "energy_long_line", {"Vr": "765 kV", "P": "1500 MW", "pf": 0.98, "R": "12 ohm", "X": "180 ohm", "B": "3.2 mS", "pf_type": "leading"}, "regulation_pct"),

    # ------------------------------------------------------------ medium line
    (T, "A 150 km, 132 kV three-phase line has a total per-phase resistance of 20 Ω, a "
        "reactance of 60 Ω and a shunt susceptance of 420 µS. Using the nominal-π model, find "
        "the sending-end voltage when it delivers 60 MW at 0.85 power factor lagging with "
        "132 kV at the receiving end.",
     "energy_medium_line", {"Vr": "132 kV", "P": "60 MW", "pf": 0.85, "R": "20 ohm", "X": "60 ohm", "B": "420 uS", "pf_type": "lagging"}, "Vs"),
    (P, "nominal pi line, vr 110kv, 40 MW pf 0.9 lag, r 12 x 45 ohm, b 300 us, sending end current?",
     "energy_medium_line", {"Vr": "110 kV", "P": "40 MW", "pf": 0.9, "R": "12 ohm", "X": "45 ohm", "B": "300 uS", "pf_type": "lagging"}, "Is"),
    (G, "Given: nominal-π line; receiving end 220 kV; load 120 MW at pf 0.92 lagging; "
        "R = 15 Ω; X = 80 Ω; total shunt admittance Y = j600 µS.\nFind: transmission efficiency.",
     "energy_medium_line", {"Vr": "220 kV", "P": "120 MW", "pf": 0.92, "R": "15 ohm", "X": "80 ohm", "B": "600 uS", "pf_type": "lagging"}, "efficiency_pct"),
    (E, "Hi Kai, the client (Northgrid) asks for the regulation of their 66 kV circuit. It's "
        "medium length, so nominal pi: total R 8 Ω, X 22 Ω, B 150 µS, load 25 MW at 0.8 pf "
        "lagging with 66 kV at the load end. Answer in % before Thursday please. Nora",
     "energy_medium_line", {"Vr": "66 kV", "P": "25 MW", "pf": 0.8, "R": "8 ohm", "X": "22 ohm", "B": "150 uS", "pf_type": "lagging"}, "regulation_pct"),

    # ------------------------------------------------------------ Newton load flow
    (T, "In a two-bus system the slack bus (1.0 pu) feeds bus 2 through a line with "
        "r = 0.02 pu, x = 0.08 pu and negligible shunt susceptance. Bus 2 carries a load of "
        "0.8 + j0.4 pu. Solve the AC load flow by Newton-Raphson and find the real power "
        "supplied by the slack bus.",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.02, 0.08, 0.0]], "loads": [[2, 0.8, 0.4]], "V1": 1.0}, "P_slack"),
    (P, "nr load flow 3 bus: lines 1-2 r .01 x .1, 2-3 r .02 x .15, 1-3 r .015 x .12, no line charging, load at bus 3 1.0 + j0.5 pu, slack v 1.02 pu. total real losses pu?",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.01, 0.1, 0.0], [2, 3, 0.02, 0.15, 0.0], [1, 3, 0.015, 0.12, 0.0]], "loads": [[3, 1.0, 0.5]], "V1": 1.02}, "P_loss"),
    (G, "Given: bus 1 slack at 1.0 pu; bus 2 PV generator with P = 0.5 pu and |V| = 1.03 pu; "
        "bus 3 load 1.2 + j0.6 pu. Lines (r, x, total shunt b in pu): 1-2: 0.01, 0.05, 0.02; "
        "1-3: 0.02, 0.1, 0.03; 2-3: 0.02, 0.08, 0.02.\n"
        "Find: reactive power output of the bus 2 generator (Newton-Raphson load flow).",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.01, 0.05, 0.02], [1, 3, 0.02, 0.1, 0.03], [2, 3, 0.02, 0.08, 0.02]], "loads": [[3, 1.2, 0.6]], "gens": [[2, 0.5, 1.03]], "V1": 1.0}, "Q_gen[0]"),
    (E, "Hi Lukas, for the tutorial sheet (week 6): slack bus at 1.0 pu, one line to bus 2 with "
        "r 0.05 pu, x 0.25 pu and total line charging 0.1 pu; the load at bus 2 is 0.6 pu real "
        "and 0.3 pu reactive. With a Newton-Raphson load flow, what's the voltage magnitude at "
        "bus 2? Irene",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.05, 0.25, 0.1]], "loads": [[2, 0.6, 0.3]], "V1": 1.0}, "V[1]"),

    # ------------------------------------------------------------ parallel transformers
    (T, "Two transformers operate in parallel on a 400 V busbar: T1 is rated 1000 kVA with a "
        "6% impedance voltage (resistive part 1%) and T2 is rated 630 kVA with a 4.5% impedance "
        "voltage (resistive part 1.2%). Together they supply 1400 kW and 600 kvar. How much "
        "apparent power does T1 deliver?",
     "energy_parallel_transformers", {"S1": "1000 kVA", "vk1": 0.06, "vkr1": 0.01, "S2": "630 kVA", "vk2": 0.045, "vkr2": 0.012, "V_lv": "400 V", "P": "1400 kW", "Q": "600 kvar"}, "S1_share"),
    (P, "2 xfmrs in parallel 400v: 800kva uk 6% ur 1.1%, 500kva uk 5% ur 1.3%, load 900kw 400kvar. loading of the 500kva one, % of rating?",
     "energy_parallel_transformers", {"S1": "800 kVA", "vk1": 0.06, "vkr1": 0.011, "S2": "500 kVA", "vk2": 0.05, "vkr2": 0.013, "V_lv": "400 V", "P": "900 kW", "Q": "400 kvar"}, "share2_pct_of_rating"),
    (G, "Given: T1 2.5 MVA, vk 7 %, vkr 0.9 %; T2 1.6 MVA, vk 6 %, vkr 1.0 %; common LV "
        "voltage 690 V; load 3.2 MW and 1.5 Mvar.\nFind: reactive power supplied by T2.",
     "energy_parallel_transformers", {"S1": "2.5 MVA", "vk1": 0.07, "vkr1": 0.009, "S2": "1.6 MVA", "vk2": 0.06, "vkr2": 0.01, "V_lv": "690 V", "P": "3.2 MW", "Q": "1.5 Mvar"}, "Q2"),
    (E, "Hi Igor, at plant ZN-5 we're paralleling the old 1250 kVA unit (uk 5.5 %, ukr 1.2 %) "
        "with a new 1600 kVA one (uk 6 %, ukr 0.8 %) on the 400 V board. Total load is 2.2 MW "
        "and 1.05 Mvar. How much real power will the new unit carry? Stefan",
     "energy_parallel_transformers", {"S1": "1250 kVA", "vk1": 0.055, "vkr1": 0.012, "S2": "1600 kVA", "vk2": 0.06, "vkr2": 0.008, "V_lv": "400 V", "P": "2.2 MW", "Q": "1.05 Mvar"}, "P2"),

    # ------------------------------------------------------------ per-unit change of base
    (T, "A generator rated 250 MVA, 18 kV has a reactance of 0.2 pu and a resistance of "
        "0.005 pu on its own rating. Express its reactance in per unit on a 100 MVA, 20 kV base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.2, "S_old": "250 MVA", "V_old": "18 kV", "S_new": "100 MVA", "V_new": "20 kV"}, "X_pu_new"),
    (P, "xfmr x 0.08 pu r 0.01 pu on 40 MVA 66kv, convert to 100 MVA 69kv base, r pu new?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": "40 MVA", "V_old": "66 kV", "S_new": "100 MVA", "V_new": "69 kV"}, "R_pu_new"),
    (G, "Given: Z = 0.012 + j0.1 pu on 500 kVA, 11 kV; new base 10 MVA, 11 kV.\n"
        "Find: |Z| in per unit on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.012, "X_pu": 0.1, "S_old": "500 kVA", "V_old": "11 kV", "S_new": "10 MVA", "V_new": "11 kV"}, "Z_pu_new"),
    (E, "Hi Pablo, for the short-circuit model of Plant Q (deadline Friday): the motor nameplate "
        "gives 0.17 pu reactance and 0.02 pu resistance on 5 MVA / 6.6 kV. Our system base is "
        "100 MVA at 6.9 kV. What is the reactance in pu on that base? Lena",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.17, "S_old": "5 MVA", "V_old": "6.6 kV", "S_new": "100 MVA", "V_new": "6.9 kV"}, "X_pu_new"),

    # ------------------------------------------------------------ per-unit impedance
    (T, "A 132 kV line has a per-phase impedance of 8 + j35 Ω. On a 100 MVA, 132 kV base, find "
        "the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": "8 ohm", "X": "35 ohm", "S_base": "100 MVA", "V_base": "132 kV"}, "X_pu"),
    (P, "33kv line r 2 ohm x 6 ohm, base 50 MVA 33kv, base impedance zbase?",
     "energy_per_unit_impedance", {"R": "2 ohm", "X": "6 ohm", "S_base": "50 MVA", "V_base": "33 kV"}, "Z_base"),
    (G, "Given: R = 1.2 Ω and X = 4.8 Ω per phase; S_base = 10 MVA (three-phase); "
        "V_base = 11 kV line-to-line.\nFind: base current.",
     "energy_per_unit_impedance", {"R": "1.2 ohm", "X": "4.8 ohm", "S_base": "10 MVA", "V_base": "11 kV"}, "I_base"),
    (E, "Hi Dom, for the 400 kV cable study (CB-12): total impedance 3.5 + j28 Ω per phase. On a "
        "1000 MVA, 400 kV base, what's the impedance magnitude in per unit? Ana",
     "energy_per_unit_impedance", {"R": "3.5 ohm", "X": "28 ohm", "S_base": "1000 MVA", "V_base": "400 kV"}, "Z_pu"),

    # ------------------------------------------------------------ Peukert
    (T, "A lead-acid battery runs for 20 h when discharged at 5 A and for 3.6 h at 25 A. Using "
        "Peukert's law fitted to these two tests, how long will it run at 12 A?",
     "energy_peukert", {"currents": [5, 25], "times": [20, 3.6], "I": "12 A"}, "runtime_h"),
    (P, "peukert exponent from tests 10a -> 9.5h, 50a -> 1.6h (new load 30a)?",
     "energy_peukert", {"currents": [10, 50], "times": [9.5, 1.6], "I": "30 A"}, "k"),
    (G, "Given: test discharges 2 A for 52 h, 10 A for 9 h, 20 A for 4 h; new discharge "
        "current 6 A.\nFind: capacity delivered at 6 A (Ah), Peukert.",
     "energy_peukert", {"currents": [2, 10, 20], "times": [52, 9, 4], "I": "6 A"}, "capacity_Ah"),
    (E, "Hi Sam, for the telecom shelter backup at site TX-118: the bench tests gave 95 h at "
        "1 A and 8.2 h at 10 A. Using Peukert, what runtime should we quote at the real load of "
        "4 A? Ping me before the 9:30. Ana",
     "energy_peukert", {"currents": [1, 10], "times": [95, 8.2], "I": "4 A"}, "runtime_h"),

    # ------------------------------------------------------------ POA Hay-Davies
    (T, "Using the Hay-Davies model, compute the global plane-of-array irradiance on a surface "
        "tilted 35° and facing south (azimuth 180°) on day 172, with the sun at a zenith of 25° "
        "and an azimuth of 200°, DNI 880 W/m², DHI 95 W/m², GHI 893 W/m² and a ground albedo "
        "of 0.2.",
     "energy_poa_haydavies", {"tilt": 35, "surface_azimuth": 180, "zenith": 25, "azimuth": 200, "dni": "880 W/m^2", "ghi": "893 W/m^2", "dhi": "95 W/m^2", "albedo": 0.2, "n": 172}, "poa_global"),
    (P, "hay davies sky diffuse on plane, tilt 30 az 180, sun zen 45 az 150, dni 700 dhi 140 ghi 635 w/m2, albedo .2, day 100?",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 45, "azimuth": 150, "dni": "700 W/m^2", "ghi": "635 W/m^2", "dhi": "140 W/m^2", "albedo": 0.2, "n": 100}, "poa_sky_diffuse"),
    (G, "Given: tilt 15°, surface azimuth 90° (east); solar zenith 60°, solar azimuth 100°; "
        "DNI 500 W/m², GHI 340 W/m², DHI 90 W/m²; albedo 0.18; day 300.\n"
        "Find (Hay & Davies): ground-reflected irradiance on the plane.",
     "energy_poa_haydavies", {"tilt": 15, "surface_azimuth": 90, "zenith": 60, "azimuth": 100, "dni": "500 W/m^2", "ghi": "340 W/m^2", "dhi": "90 W/m^2", "albedo": 0.18, "n": 300}, "poa_ground_diffuse"),
    (E, "Hi Rafa, for the Évora yield check (day 210): the array is at 25° tilt, azimuth 185°. "
        "At the 11:30 record the sun was at zenith 28° and azimuth 160°, with DNI 820, DHI 130 "
        "and GHI 854 W/m², albedo 0.22. What total POA irradiance does Hay-Davies give? Jo",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 185, "zenith": 28, "azimuth": 160, "dni": "820 W/m^2", "ghi": "854 W/m^2", "dhi": "130 W/m^2", "albedo": 0.22, "n": 210}, "poa_global"),

    # ------------------------------------------------------------ POA isotropic
    (T, "Using the isotropic sky model, find the total irradiance on a south-facing "
        "(azimuth 180°) surface tilted 30° when the sun is at a zenith of 40° and an azimuth of "
        "170°, with DNI = 750 W/m², DHI = 120 W/m², GHI = 695 W/m² and a ground albedo of 0.2.",
     "energy_poa_isotropic", {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 170, "dni": "750 W/m^2", "ghi": "695 W/m^2", "dhi": "120 W/m^2", "albedo": 0.2}, "poa_global"),
    (P, "isotropic poa: tilt 25 az 180, sun zen 50 az 200, dni 600 dhi 150 ghi 536, albedo .25 - sky diffuse on the plane?",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": "600 W/m^2", "ghi": "536 W/m^2", "dhi": "150 W/m^2", "albedo": 0.25}, "poa_sky_diffuse"),
    (G, "Given: tilt 40°, surface azimuth 200°; solar zenith 30°, solar azimuth 160°; "
        "DNI 850 W/m², GHI 836 W/m², DHI 100 W/m²; albedo 0.3. Model: isotropic (Liu-Jordan).\n"
        "Find: ground-reflected irradiance on the plane.",
     "energy_poa_isotropic", {"tilt": 40, "surface_azimuth": 200, "zenith": 30, "azimuth": 160, "dni": "850 W/m^2", "ghi": "836 W/m^2", "dhi": "100 W/m^2", "albedo": 0.3}, "poa_ground_diffuse"),
    (E, "Hi Jana, site FR-Crau has a fixed 20° tilt facing 170°. Snapshot at 13:00: zenith 35°, "
        "sun azimuth 190°, DNI 780, DHI 110, GHI 749 W/m², albedo 0.2. Using an isotropic "
        "transposition, what is the beam component on the array plane? Theo",
     "energy_poa_isotropic", {"tilt": 20, "surface_azimuth": 170, "zenith": 35, "azimuth": 190, "dni": "780 W/m^2", "ghi": "749 W/m^2", "dhi": "110 W/m^2", "albedo": 0.2}, "poa_direct"),

    # ------------------------------------------------------------ POA Klucher
    (T, "Using Klucher's model, calculate the sky-diffuse irradiance on a 45° tilted, "
        "south-facing plane when the solar zenith angle is 50° and the sun azimuth 160°, with "
        "DNI 520 W/m², DHI 180 W/m², GHI 514 W/m² and an albedo of 0.2.",
     "energy_poa_klucher", {"tilt": 45, "surface_azimuth": 180, "zenith": 50, "azimuth": 160, "dni": "520 W/m^2", "ghi": "514 W/m^2", "dhi": "180 W/m^2", "albedo": 0.2}, "poa_sky_diffuse"),
    (P, "klucher poa total, tilt 30 facing south (180), zen 30 az 180, dni 800 dhi 110 ghi 803 w/m2, alb 0.2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": "800 W/m^2", "ghi": "803 W/m^2", "dhi": "110 W/m^2", "albedo": 0.2}, "poa_global"),
    (G, "Given: tilt 60°, surface azimuth 180°; sun zenith 65°, sun azimuth 210°; DNI 400, "
        "DHI 150, GHI 319 W/m²; ground reflectance 0.5 (snow). Model: Klucher.\n"
        "Find: total POA irradiance.",
     "energy_poa_klucher", {"tilt": 60, "surface_azimuth": 180, "zenith": 65, "azimuth": 210, "dni": "400 W/m^2", "ghi": "319 W/m^2", "dhi": "150 W/m^2", "albedo": 0.5}, "poa_global"),
    (E, "Hi Mo, the Klucher option in our tool looks off. Test case from project KL-44: tilt 20°, "
        "facing 200°, zenith 40°, sun azimuth 220°, DNI 650, DHI 160, GHI 658 W/m², albedo "
        "0.15. What beam irradiance on the plane do you get? Ulla",
     "energy_poa_klucher", {"tilt": 20, "surface_azimuth": 200, "zenith": 40, "azimuth": 220, "dni": "650 W/m^2", "ghi": "658 W/m^2", "dhi": "160 W/m^2", "albedo": 0.15}, "poa_direct"),

    # ------------------------------------------------------------ POA Perez
    (T, "Use the Perez (1990) transposition model to find the plane-of-array irradiance on a "
        "surface with 30° tilt and 180° azimuth on day 150, with the sun at zenith 30° and "
        "azimuth 170°, DNI 840 W/m², DHI 120 W/m², GHI 847 W/m² and albedo 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 170, "dni": "840 W/m^2", "ghi": "847 W/m^2", "dhi": "120 W/m^2", "albedo": 0.2, "n": 150}, "poa_global"),
    (P, "perez sky diffuse poa, tilt 20 az 180, zen 55 az 230, dni 450 dhi 200 ghi 458 w/m2, alb .2, day 320?",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 180, "zenith": 55, "azimuth": 230, "dni": "450 W/m^2", "ghi": "458 W/m^2", "dhi": "200 W/m^2", "albedo": 0.2, "n": 320}, "poa_sky_diffuse"),
    (G, "Given: tilt 35°, azimuth 160°; zenith 45°, solar azimuth 140°; DNI 650 W/m², "
        "GHI 620 W/m², DHI 160 W/m²; albedo 0.25; day 260; Perez all-sites coefficients.\n"
        "Find: total plane-of-array irradiance.",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 160, "zenith": 45, "azimuth": 140, "dni": "650 W/m^2", "ghi": "620 W/m^2", "dhi": "160 W/m^2", "albedo": 0.25, "n": 260}, "poa_global"),
    (E, "Hi Greta, for the Perez vs isotropic comparison at site DK-Vest: day 180, tilt 40°, "
        "azimuth 180°, zenith 38°, sun azimuth 175°, DNI 700, DHI 150, GHI 702 W/m², albedo "
        "0.2. What does Perez give for the sky-diffuse part on the plane? Niels",
     "energy_poa_perez", {"tilt": 40, "surface_azimuth": 180, "zenith": 38, "azimuth": 175, "dni": "700 W/m^2", "ghi": "702 W/m^2", "dhi": "150 W/m^2", "albedo": 0.2, "n": 180}, "poa_sky_diffuse"),

    # ------------------------------------------------------------ POA Reindl
    (T, "Using Reindl's anisotropic sky model, determine the total irradiance on a surface "
        "tilted 30° facing south (180°) on day 60, with the sun at zenith 50° and azimuth 190°, "
        "DNI 600 W/m², DHI 140 W/m², GHI 526 W/m² and an albedo of 0.2.",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 180, "zenith": 50, "azimuth": 190, "dni": "600 W/m^2", "ghi": "526 W/m^2", "dhi": "140 W/m^2", "albedo": 0.2, "n": 60}, "poa_global"),
    (P, "reindl sky diffuse, tilt 35 az 180, zen 35 az 200, dni 750 dhi 130 ghi 744, alb .2, day 120",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 180, "zenith": 35, "azimuth": 200, "dni": "750 W/m^2", "ghi": "744 W/m^2", "dhi": "130 W/m^2", "albedo": 0.2, "n": 120}, "poa_sky_diffuse"),
    (G, "Given: tilt 10°, azimuth 180°; zenith 20°, sun azimuth 180°; DNI 900, DHI 90, "
        "GHI 936 W/m²; albedo 0.2; day 172. Model: Reindl.\n"
        "Find: beam irradiance on the plane.",
     "energy_poa_reindl", {"tilt": 10, "surface_azimuth": 180, "zenith": 20, "azimuth": 180, "dni": "900 W/m^2", "ghi": "936 W/m^2", "dhi": "90 W/m^2", "albedo": 0.2, "n": 172}, "poa_direct"),
    (E, "Hi Pia, for project RE-09 (meeting Tue 9:00): 25° tilt, 170° azimuth, day 240, zenith "
        "42°, sun azimuth 150°, DNI 690, DHI 150, GHI 663 W/m², albedo 0.2. What's the Reindl "
        "POA total? Max",
     "energy_poa_reindl", {"tilt": 25, "surface_azimuth": 170, "zenith": 42, "azimuth": 150, "dni": "690 W/m^2", "ghi": "663 W/m^2", "dhi": "150 W/m^2", "albedo": 0.2, "n": 240}, "poa_global"),

    # ------------------------------------------------------------ power angle
    (T, "A generator with a line voltage of 23 kV is connected to an infinite bus at 22 kV "
        "through a total reactance of 8 Ω per phase. Find the power angle when it transfers "
        "40 MW.",
     "energy_power_angle", {"V1": "22 kV", "V2": "23 kV", "X": "8 ohm", "P": "40 MW"}, "delta_deg"),
    (P, "power angle calc: gen 138kv, infinite bus 132kv, x 40 ohm, sending 200 MW. steady state limit?",
     "energy_power_angle", {"V1": "132 kV", "V2": "138 kV", "X": "40 ohm", "P": "200 MW"}, "Pmax"),
    (G, "Given: sending (generator) voltage 400 kV; receiving infinite bus 390 kV; transfer "
        "reactance 90 Ω per phase; power transmitted 800 MW.\nFind: stability margin in %.",
     "energy_power_angle", {"V1": "390 kV", "V2": "400 kV", "X": "90 ohm", "P": "800 MW"}, "margin_pct"),
    (E, "Hi Anil, re the tie-line question from the ops team (ticket OPS-3312): generator side "
        "11.5 kV, infinite bus 11 kV, reactance 1.2 Ω per phase, 30 MW being sent. How much "
        "reactive power arrives at the infinite bus? Jess",
     "energy_power_angle", {"V1": "11 kV", "V2": "11.5 kV", "X": "1.2 ohm", "P": "30 MW"}, "Q_received"),

    # ------------------------------------------------------------ density-corrected curve
    (T, "A turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s 0 kW, 5 m/s 200 kW, "
        "7 m/s 650 kW, 9 m/s 1300 kW, 11 m/s 1900 kW, 13 m/s 2000 kW and 25 m/s 2000 kW. "
        "Using the density correction, estimate its output in kW at 8 m/s when the air density "
        "is 1.15 kg/m³.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 200, 650, 1300, 1900, 2000, 2000], "v": "8 m/s", "rho": "1.15 kg/m^3"}, "P_kW"),
    (P, "density corrected power curve: 4,6,8,10,12,25 m/s -> 0,250,700,1400,2300,2300 kw, rho 1.05 kg/m3, wind 9 m/s, output kw?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 250, 700, 1400, 2300, 2300], "v": "9 m/s", "rho": "1.05 kg/m^3"}, "P_kW"),
    (G, "Given: power curve at standard density: speeds 3, 6, 9, 12, 20 m/s; powers 0, 300, "
        "1200, 3000, 3000 kW; site air density 1.30 kg/m³; hub-height wind 10 m/s.\n"
        "Find: density-corrected output in W.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 300, 1200, 3000, 3000], "v": "10 m/s", "rho": "1.30 kg/m^3"}, "P"),
    (E, "Hi Ole, for the high-altitude site Andes-2 (around 3000 m, air density 0.92 kg/m³): "
        "with the standard curve 3/5/8/11/14/25 m/s giving 0/120/750/1800/2500/2500 kW, what is "
        "the density-adjusted output at 10 m/s, in kW? For the Thursday yield call. Pia",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 120, 750, 1800, 2500, 2500], "v": "10 m/s", "rho": "0.92 kg/m^3"}, "P_kW"),

    # ------------------------------------------------------------ power curve output
    (T, "A wind turbine's power curve is given by the points (4 m/s, 0 kW), (6 m/s, 300 kW), "
        "(9 m/s, 1100 kW), (12 m/s, 2500 kW) and (25 m/s, 2500 kW). Using linear interpolation, "
        "what is the output in kW at a hub-height wind speed of 7.5 m/s?",
     "energy_power_curve_output", {"speeds": [4, 6, 9, 12, 25], "powers": [0, 300, 1100, 2500, 2500], "v": "7.5 m/s"}, "P_kW"),
    (P, "power curve 3,5,8,11,25 m/s / 0,100,600,1500,1500 kw. output at 6.2 m/s in watts?",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 11, 25], "powers": [0, 100, 600, 1500, 1500], "v": "6.2 m/s"}, "P"),
    (G, "Given: power curve speeds 2.5, 4, 6, 8, 10, 13, 25 m/s with outputs 0, 40, 180, 420, "
        "700, 900, 900 kW; wind speed 11 m/s.\nFind: turbine power (kW).",
     "energy_power_curve_output", {"speeds": [2.5, 4, 6, 8, 10, 13, 25], "powers": [0, 40, 180, 420, 700, 900, 900], "v": "11 m/s"}, "P_kW"),
    (E, "Hi Nina, for the noise/production trade-off at WF-Heide: with the power curve 3 m/s 0, "
        "6 m/s 400, 9 m/s 1500, 12 m/s 3000 and 25 m/s 3000 (kW), what does the turbine make at "
        "10.5 m/s, in kW? Jan",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 400, 1500, 3000, 3000], "v": "10.5 m/s"}, "P_kW"),

    # ------------------------------------------------------------ PV array output
    (T, "A 10 kWp PV array with a NOCT of 45 °C and a power temperature coefficient of "
        "−0.4 %/K receives 850 W/m² in the plane of the array at an ambient temperature of "
        "30 °C. Estimate its DC output.",
     "energy_pv_array_output", {"poa": "850 W/m^2", "T_air": "30 degC", "noct": "45 degC", "pdc0": "10 kW", "gamma": -0.004}, "pdc"),
    (P, "array 5kwp noct 46c gamma -0.38%/k, poa 700 w/m2 amb 18c, dc output in kw?",
     "energy_pv_array_output", {"poa": "700 W/m^2", "T_air": "18 degC", "noct": "46 degC", "pdc0": "5 kW", "gamma": -0.0038}, "pdc"),
    (G, "Given: array DC rating 250 kW; NOCT 44 °C; temperature coefficient −0.35 %/°C; "
        "POA irradiance 1000 W/m²; ambient 35 °C.\nFind: temperature derating factor.",
     "energy_pv_array_output", {"poa": "1000 W/m^2", "T_air": "35 degC", "noct": "44 degC", "pdc0": "250 kW", "gamma": -0.0035}, "derate"),
    (E, "Hi Tariq, for the Lagos rooftop (LR-17): the 60 kWp array sees 900 W/m² POA at 33 °C "
        "ambient; modules have NOCT 45 °C and −0.37 %/K. What temperature derate factor should "
        "I put in the yield sheet? Thanks, Ama",
     "energy_pv_array_output", {"poa": "900 W/m^2", "T_air": "33 degC", "noct": "45 degC", "pdc0": "60 kW", "gamma": -0.0037}, "derate"),

    # ------------------------------------------------------------ PV module at conditions
    (T, "A module's De Soto reference parameters are: photocurrent 9.3 A, saturation current "
        "1.2×10⁻¹⁰ A, modified ideality factor 1.9 V, series resistance 0.3 Ω, shunt resistance "
        "380 Ω, and a short-circuit temperature coefficient of 0.004 A/K. Find its maximum "
        "power at 700 W/m² and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": "700 W/m^2", "T_cell": "45 degC", "alpha_sc": 0.004, "a_ref": "1.9 V", "IL_ref": "9.3 A", "I0_ref": "1.2e-10 A", "Rsh_ref": "380 ohm", "Rs": "0.3 ohm"}, "Pmp"),
    (P, "module at 900 w/m2 cell 55c, desoto ref il 10a i0 8e-11a a_ref 2.0v rs .28 rsh 450 alpha_sc .005 a/k -> voc?",
     "energy_pv_module_at_conditions", {"G": "900 W/m^2", "T_cell": "55 degC", "alpha_sc": 0.005, "a_ref": "2.0 V", "IL_ref": "10 A", "I0_ref": "8e-11 A", "Rsh_ref": "450 ohm", "Rs": "0.28 ohm"}, "Voc"),
    (G, "Given: irradiance 500 W/m², cell temperature 35 °C; reference parameters IL_ref 8.8 A, "
        "I0_ref 2e-10 A, a_ref 1.75 V, Rs 0.4 Ω, Rsh_ref 300 Ω, α_sc 0.0035 A/K.\n"
        "Find: the module fill factor at these conditions.",
     "energy_pv_module_at_conditions", {"G": "500 W/m^2", "T_cell": "35 degC", "alpha_sc": 0.0035, "a_ref": "1.75 V", "IL_ref": "8.8 A", "I0_ref": "2e-10 A", "Rsh_ref": "300 ohm", "Rs": "0.4 ohm"}, "FF"),
    (E, "Hi Lars, for the hot-climate derating memo: the module's De Soto reference set is "
        "IL 9.8 A, I0 1e-10 A, a_ref 1.95 V, Rs 0.33 Ω, Rsh 500 Ω, alpha_sc 0.0045 A/K. What is "
        "the maximum-power voltage at 1000 W/m² and 60 °C cells? Kai",
     "energy_pv_module_at_conditions", {"G": "1000 W/m^2", "T_cell": "60 degC", "alpha_sc": 0.0045, "a_ref": "1.95 V", "IL_ref": "9.8 A", "I0_ref": "1e-10 A", "Rsh_ref": "500 ohm", "Rs": "0.33 ohm"}, "Vmp"),

    # ------------------------------------------------------------ PVWatts DC
    (T, "Using the PVWatts DC model, find the DC power in watts of a 6 kW array at an effective "
        "irradiance of 750 W/m² and a cell temperature of 48 °C, with a temperature coefficient "
        "of −0.47 %/°C.",
     "energy_pvwatts_dc", {"G_eff": "750 W/m^2", "T_cell": "48 degC", "pdc0": "6 kW", "gamma": -0.0047}, "pdc"),
    (P, "pvwatts dc 100kw array, geff 920 w/m2, tcell 52c, gamma -0.35%/c -> kw?",
     "energy_pvwatts_dc", {"G_eff": "920 W/m^2", "T_cell": "52 degC", "pdc0": "100 kW", "gamma": -0.0035}, "pdc_kW"),
    (G, "Given: nameplate 3.6 kW (STC); effective irradiance 450 W/m²; cell temperature 20 °C; "
        "γ = −0.004 /K.\nFind: DC power (kW), PVWatts.",
     "energy_pvwatts_dc", {"G_eff": "450 W/m^2", "T_cell": "20 degC", "pdc0": "3.6 kW", "gamma": -0.004}, "pdc_kW"),
    (E, "Hi Moe, for the inverter loading check on Roof B: 12 kWp, effective irradiance "
        "1050 W/m², cells at 62 °C, γ −0.29 %/K (HJT modules). PVWatts DC output in W please. Ana",
     "energy_pvwatts_dc", {"G_eff": "1050 W/m^2", "T_cell": "62 degC", "pdc0": "12 kW", "gamma": -0.0029}, "pdc"),

    # ------------------------------------------------------------ PVWatts inverter
    (T, "Using the PVWatts inverter model, find the AC output of an inverter with a 5 kW DC "
        "input rating when the DC input is 3.2 kW, taking a nominal efficiency of 96% and a "
        "reference efficiency of 96.37%.",
     "energy_pvwatts_inverter", {"pdc": "3.2 kW", "pdc0": "5 kW", "eta_nom": 0.96, "eta_ref": 0.9637}, "pac"),
    (P, "pvwatts inverter, pdc 9.5kw, dc rating 10kw, eta nom 0.97 -> conversion eff?",
     "energy_pvwatts_inverter", {"pdc": "9.5 kW", "pdc0": "10 kW", "eta_nom": 0.97}, "efficiency"),
    (G, "Given: DC input 48 kW; inverter DC rating 50 kW; nominal efficiency 0.965; default "
        "reference efficiency.\nFind: AC power (PVWatts inverter).",
     "energy_pvwatts_inverter", {"pdc": "48 kW", "pdc0": "50 kW", "eta_nom": 0.965}, "pac"),
    (E, "Hi Ben, at site PV-Kor the central inverter (DC rating 1.1 MW, nominal efficiency "
        "98.5 %, reference efficiency 98.7 %) sees 0.6 MW DC in the late afternoon. With the "
        "PVWatts inverter curve, what conversion efficiency is that? Eli",
     "energy_pvwatts_inverter", {"pdc": "0.6 MW", "pdc0": "1.1 MW", "eta_nom": 0.985, "eta_ref": 0.987}, "efficiency"),

    # ------------------------------------------------------------ PVWatts losses
    (T, "A PV system has the following losses: soiling 2%, shading 3%, snow 0%, mismatch 2%, "
        "wiring 2%, connections 0.5%, light-induced degradation 1.5%, nameplate rating 1%, age "
        "0% and availability 3%. Treating the losses as independent, find the total system loss "
        "in percent.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    (P, "pvwatts losses: soiling 5%, shading 0, snow 2%, everything else default. total loss %?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.0, "snow": 0.02}, "total_loss_pct"),
    (G, "Given: soiling 3 %, shading 1 %, snow 0 %, mismatch 2 %, wiring 1.5 %, connections "
        "0.5 %, LID 1.5 %, nameplate 1 %, age 4 %, availability 1 %.\n"
        "Find: overall performance factor, the product of (1 − loss).",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.01, "snow": 0.0, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.01}, "performance_factor"),
    (E, "Hi Sofia, for the bankability report (BR-2024-11) on the desert site, the loss "
        "assumptions are: soiling 6%, no shading, no snow, mismatch 2%, wiring 2%, connections "
        "0.5%, LID 1.5%, nameplate 1%, age 2%, availability 2%. What's the combined loss as a "
        "fraction? Karim",
     "energy_pvwatts_losses", {"soiling": 0.06, "shading": 0.0, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.02, "availability": 0.02}, "total_loss"),

    # ------------------------------------------------------------ short line
    (T, "A short 33 kV three-phase line has a per-phase resistance of 2.5 Ω and a reactance of "
        "4 Ω. It delivers 8 MW at 0.8 power factor lagging with 33 kV at the receiving end. "
        "Find the sending-end line voltage.",
     "energy_short_line", {"Vr": "33 kV", "P": "8 MW", "pf": 0.8, "R": "2.5 ohm", "X": "4 ohm", "pf_type": "lagging"}, "Vs"),
    (P, "short line 11kv at recv end, 3 MW pf .85 lag, r 1.2 x 1.8 ohm per phase, regulation %?",
     "energy_short_line", {"Vr": "11 kV", "P": "3 MW", "pf": 0.85, "R": "1.2 ohm", "X": "1.8 ohm", "pf_type": "lagging"}, "regulation_pct"),
    (G, "Given: receiving-end voltage 66 kV (line); load 20 MW at pf 0.9 leading; "
        "R = 5 Ω/phase; X = 12 Ω/phase; shunt admittance neglected.\nFind: line losses.",
     "energy_short_line", {"Vr": "66 kV", "P": "20 MW", "pf": 0.9, "R": "5 ohm", "X": "12 ohm", "pf_type": "leading"}, "losses"),
    (E, "Hi Yara, the co-op (job CO-88) is asking about the efficiency of their 22 kV tie. It's "
        "a short line with R 3 Ω and X 5 Ω per phase, feeding 5 MW at 0.95 lagging, with 22 kV "
        "at the far end. Efficiency in %? Theo",
     "energy_short_line", {"Vr": "22 kV", "P": "5 MW", "pf": 0.95, "R": "3 ohm", "X": "5 ohm", "pf_type": "lagging"}, "efficiency_pct"),

    # ------------------------------------------------------------ single-diode current
    (T, "A PV module is described by the single-diode model with a photocurrent of 8.5 A, a "
        "saturation current of 5×10⁻¹⁰ A, a series resistance of 0.35 Ω, a shunt resistance of "
        "300 Ω and a modified ideality factor nNsVth of 1.8 V. Find the module current at a "
        "terminal voltage of 32 V.",
     "energy_single_diode_current", {"V": "32 V", "IL": "8.5 A", "I0": "5e-10 A", "Rs": "0.35 ohm", "Rsh": "300 ohm", "nNsVth": "1.8 V"}, "I"),
    (P, "single diode, il 9.1a i0 1e-10a rs .3 rsh 450 nnsvth 1.95v, current at 28v?",
     "energy_single_diode_current", {"V": "28 V", "IL": "9.1 A", "I0": "1e-10 A", "Rs": "0.3 ohm", "Rsh": "450 ohm", "nNsVth": "1.95 V"}, "I"),
    (G, "Given: terminal voltage 35 V; IL = 7.9 A; I0 = 3e-10 A; Rs = 0.4 Ω; Rsh = 250 Ω; "
        "nNsVth = 1.85 V.\nFind: output power at that voltage (single-diode model).",
     "energy_single_diode_current", {"V": "35 V", "IL": "7.9 A", "I0": "3e-10 A", "Rs": "0.4 ohm", "Rsh": "250 ohm", "nNsVth": "1.85 V"}, "P"),
    (E, "Hi Zoe, for the IV-tracer cross-check (test run TR-4, 12 Nov): the fitted single-diode "
        "parameters are IL 10.2 A, I0 8e-11 A, Rs 0.25 Ω, Rsh 600 Ω, n·Ns·Vth 2.05 V. What power "
        "does the model give at 36 V? Ali",
     "energy_single_diode_current", {"V": "36 V", "IL": "10.2 A", "I0": "8e-11 A", "Rs": "0.25 ohm", "Rsh": "600 ohm", "nNsVth": "2.05 V"}, "P"),

    # ------------------------------------------------------------ single-diode MPP
    (T, "A module has single-diode parameters: photocurrent 9.6 A, dark saturation current "
        "2×10⁻¹⁰ A, series resistance 0.28 Ω, shunt resistance 500 Ω and nNsVth = 1.9 V. Find "
        "its maximum power.",
     "energy_single_diode_mpp", {"IL": "9.6 A", "I0": "2e-10 A", "Rs": "0.28 ohm", "Rsh": "500 ohm", "nNsVth": "1.9 V"}, "Pmp"),
    (P, "single diode mpp: il 8.2a i0 4e-10a rs 0.4 rsh 280 nnsvth 1.75v. vmp?",
     "energy_single_diode_mpp", {"IL": "8.2 A", "I0": "4e-10 A", "Rs": "0.4 ohm", "Rsh": "280 ohm", "nNsVth": "1.75 V"}, "Vmp"),
    (G, "Given: IL = 10.5 A, I0 = 6e-11 A, Rs = 0.22 Ω, Rsh = 700 Ω, nNsVth = 2.1 V.\n"
        "Find: open-circuit voltage.",
     "energy_single_diode_mpp", {"IL": "10.5 A", "I0": "6e-11 A", "Rs": "0.22 ohm", "Rsh": "700 ohm", "nNsVth": "2.1 V"}, "Voc"),
    (E, "Hi Ivo, for the datasheet sanity check on module M-450: the single-diode fit is "
        "IL 11.1 A, I0 1.5e-10 A, Rs 0.2 Ω, Rsh 800 Ω, nNsVth 2.0 V. What fill factor does that "
        "imply? Pam",
     "energy_single_diode_mpp", {"IL": "11.1 A", "I0": "1.5e-10 A", "Rs": "0.2 ohm", "Rsh": "800 ohm", "nNsVth": "2.0 V"}, "FF"),

    # ------------------------------------------------------------ single-diode voltage
    (T, "Using the single-diode model (photocurrent 9.0 A, saturation current 2×10⁻¹⁰ A, series "
        "resistance 0.3 Ω, shunt resistance 400 Ω, nNsVth 1.85 V), find the terminal voltage "
        "at which the module delivers 8.2 A.",
     "energy_single_diode_voltage", {"I": "8.2 A", "IL": "9.0 A", "I0": "2e-10 A", "Rs": "0.3 ohm", "Rsh": "400 ohm", "nNsVth": "1.85 V"}, "V"),
    (P, "single diode, voltage at 5a? il 6.1a i0 3e-10a rs .5 rsh 200 nnsvth 1.7v",
     "energy_single_diode_voltage", {"I": "5 A", "IL": "6.1 A", "I0": "3e-10 A", "Rs": "0.5 ohm", "Rsh": "200 ohm", "nNsVth": "1.7 V"}, "V"),
    (G, "Given: operating current 7.5 A; IL = 8.4 A; I0 = 1e-10 A; Rs = 0.32 Ω; Rsh = 350 Ω; "
        "nNsVth = 1.9 V.\nFind: power at that operating point.",
     "energy_single_diode_voltage", {"I": "7.5 A", "IL": "8.4 A", "I0": "1e-10 A", "Rs": "0.32 ohm", "Rsh": "350 ohm", "nNsVth": "1.9 V"}, "P"),
    (E, "Hi Nils, for string-mismatch test case 3 (due Friday): the module's single-diode "
        "parameters are IL 9.9 A, I0 1.2e-10 A, Rs 0.27 Ω, Rsh 520 Ω, nNsVth 1.98 V. If the "
        "string forces 9.0 A through it, what voltage does it sit at? Rae",
     "energy_single_diode_voltage", {"I": "9.0 A", "IL": "9.9 A", "I0": "1.2e-10 A", "Rs": "0.27 ohm", "Rsh": "520 ohm", "nNsVth": "1.98 V"}, "V"),

    # ------------------------------------------------------------ SLG fault
    (T, "A single line-to-ground fault occurs on phase a at a bus where X1 = 0.2 pu, "
        "X2 = 0.2 pu and X0 = 0.1 pu. The prefault voltage is 1.0 pu and the fault is solid. "
        "Find the fault current.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.1, "Vf": 1.0}, "Ia"),
    (P, "slg earth fault x1 0.15 x2 0.15 x0 0.35 pu, fault resistance 0.1 pu, healthy phase b voltage pu?",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.35, "Rf": 0.1}, "Vb"),
    (G, "Given: X1 = 0.25 pu, X2 = 0.25 pu, X0 = 0.6 pu, Vf = 1.05 pu, fault reactance "
        "0.05 pu; single line-to-ground fault on phase a.\nFind: zero-sequence current I0.",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.6, "Vf": 1.05, "Xf": 0.05}, "I0"),
    (E, "Hi Marta, for the earthing study at Solar Park SP-19 (report due 30 April): the "
        "Thevenin reactances at the MV bus are 0.09 pu positive, 0.09 pu negative and 0.03 pu "
        "zero sequence. For a bolted phase-to-earth fault, what is the fault current in pu? "
        "Dieter",
     "energy_slg_fault", {"X1": 0.09, "X2": 0.09, "X0": 0.03}, "Ia"),

    # ------------------------------------------------------------ solar declination
    (T, "Using Cooper's equation, find the solar declination on 10 April (day 100).",
     "energy_solar_declination", {"n": 100, "method": "cooper"}, "declination_deg"),
    (P, "declination day 250, spencer, deg?",
     "energy_solar_declination", {"n": 250, "method": "spencer"}, "declination_deg"),
    (G, "Given: day of year 45.\nFind: solar declination in radians (Cooper).",
     "energy_solar_declination", {"n": 45, "method": "cooper"}, "declination_rad"),
    (E, "Hi Leo, for the shading study at Hangar 3 I need the sun's declination on 21 December "
        "(day 355) in degrees; the Cooper formula is fine. Thanks, Ada",
     "energy_solar_declination", {"n": 355, "method": "cooper"}, "declination_deg"),

    # ------------------------------------------------------------ solar position
    (T, "Find the solar elevation angle at latitude 48.1° N, longitude 11.6° E on day 172 at "
        "14:00 local standard time (UTC+1).",
     "energy_solar_position", {"latitude": 48.1, "longitude": 11.6, "n": 172, "clock": 14.0, "utc_offset": 1}, "elevation_deg"),
    (P, "sun azimuth at lat 33.4 lon -112.0, day 200, 9:30 local std time, utc-7?",
     "energy_solar_position", {"latitude": 33.4, "longitude": -112.0, "n": 200, "clock": 9.5, "utc_offset": -7}, "azimuth_deg"),
    (G, "Given: latitude 51.5° N; longitude 0.1° W; 15 March (day 74); 10:45 GMT (UTC+0).\n"
        "Find: solar zenith angle.",
     "energy_solar_position", {"latitude": 51.5, "longitude": -0.1, "n": 74, "clock": 10.75, "utc_offset": 0}, "zenith_deg"),
    (E, "Hi Karin, for the glare complaint at site GL-2 (lat 40.4° N, long 3.7° W, standard "
        "time UTC+1): what is the sun's elevation at 16:15 on day 300? Juan",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 300, "clock": 16.25, "utc_offset": 1}, "elevation_deg"),

    # ------------------------------------------------------------ hour angle
    (T, "Determine the hour angle at 10:30 local standard time on day 60 at longitude 2.35° E "
        "in a UTC+1 time zone.",
     "energy_solar_time_hour_angle", {"n": 60, "clock": 10.5, "longitude": 2.35, "utc_offset": 1}, "hour_angle_deg"),
    (P, "apparent solar time at 15:00 clock, lon -122.4, utc-8, day 280?",
     "energy_solar_time_hour_angle", {"n": 280, "clock": 15.0, "longitude": -122.4, "utc_offset": -8}, "solar_time_h"),
    (G, "Given: day 172; clock 13:00 local standard time; longitude 77.2° E; time zone "
        "UTC+5.5.\nFind: hour angle.",
     "energy_solar_time_hour_angle", {"n": 172, "clock": 13.0, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    (E, "Hi Paula, the datalogger at station AU-7 (longitude 149.1° E, UTC+10, no daylight "
        "saving) stamped a sample at 08:20 on day 15. What apparent solar time is that, in "
        "decimal hours? Tom",
     "energy_solar_time_hour_angle", {"n": 15, "clock": 8 + 20 / 60, "longitude": 149.1, "utc_offset": 10}, "solar_time_h"),

    # ------------------------------------------------------------ stack electrical power
    (T, "A fuel-cell stack of 110 cells carries 180 A at an average cell voltage of 0.7 V. What "
        "is its electrical power output in kW?",
     "energy_stack_electrical_power", {"I": "180 A", "N": 110, "V_cell": "0.7 V"}, "P_kW"),
    (P, "stack 250 cells 0.65v/cell, 300a, stack voltage?",
     "energy_stack_electrical_power", {"I": "300 A", "N": 250, "V_cell": "0.65 V"}, "V_stack"),
    (G, "Given: electrolyser stack, 60 cells in series, 1.95 V per cell, 1200 A.\n"
        "Find: electrical power input in W.",
     "energy_stack_electrical_power", {"I": "1200 A", "N": 60, "V_cell": "1.95 V"}, "P"),
    (E, "Hi Gus, for the forklift fuel-cell pack (order FL-202): 96 cells at 0.72 V average and "
        "150 A. What's the stack voltage? Meg",
     "energy_stack_electrical_power", {"I": "150 A", "N": 96, "V_cell": "0.72 V"}, "V_stack"),

    # ------------------------------------------------------------ sun angles
    (T, "At latitude 35° N, with a solar declination of +15° and an hour angle of −45°, "
        "calculate the solar altitude angle.",
     "energy_sun_angles", {"latitude": 35, "declination": 15, "hour_angle": -45}, "elevation_deg"),
    (P, "sun azimuth, lat 52, decl -10, hour angle 30 deg?",
     "energy_sun_angles", {"latitude": 52, "declination": -10, "hour_angle": 30}, "azimuth_deg"),
    (G, "Given: latitude −33.9° (southern hemisphere); declination −23.4°; hour angle 15°.\n"
        "Find: solar zenith angle.",
     "energy_sun_angles", {"latitude": -33.9, "declination": -23.4, "hour_angle": 15}, "zenith_deg"),
    (E, "Hi Dirk, for the summer-solstice check at the Oslo site (latitude 59.9° N): declination "
        "23.44°, hour angle −60°. What's the sun's elevation? Siri",
     "energy_sun_angles", {"latitude": 59.9, "declination": 23.44, "hour_angle": -60}, "elevation_deg"),

    # ------------------------------------------------------------ sunrise / sunset
    (T, "Calculate the length of the day at latitude 45° N, longitude 7.7° E (time zone UTC+1) "
        "on day 172.",
     "energy_sunrise_sunset", {"latitude": 45, "longitude": 7.7, "n": 172, "utc_offset": 1}, "day_length_h"),
    (P, "sunrise time lat 40.7 lon -74.0, day 355, utc-5?",
     "energy_sunrise_sunset", {"latitude": 40.7, "longitude": -74.0, "n": 355, "utc_offset": -5}, "sunrise_h"),
    (G, "Given: latitude 34.05° N; longitude 118.25° W; time zone UTC−8; day 80.\n"
        "Find: sunset, local clock time.",
     "energy_sunrise_sunset", {"latitude": 34.05, "longitude": -118.25, "n": 80, "utc_offset": -8}, "sunset_h"),
    (E, "Hi Mette, for the maintenance shift plan at site NO-Berg (lat 60.4° N, lon 5.3° E, "
        "UTC+1) on day 100: at what clock time is solar noon? Per",
     "energy_sunrise_sunset", {"latitude": 60.4, "longitude": 5.3, "n": 100, "utc_offset": 1}, "solar_noon_h"),

    # ------------------------------------------------------------ symmetrical fault
    (T, "A generator with a subtransient reactance of 0.15 pu feeds bus 1, which is connected to "
        "bus 2 by a line of 0.25 pu reactance. A bolted three-phase fault occurs at bus 2 with a "
        "prefault voltage of 1.0 pu. Find the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 1-2 0.25", "fault_bus": 2, "Vf": 1.0}, "If"),
    (P, "3ph fault at bus 1, network 0-1 0.2, 0-2 0.25, 1-2 0.1 pu - thevenin x at bus 1?",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-2 0.25, 1-2 0.1", "fault_bus": 1}, "X_th"),
    (G, "Given: reactance network in pu: generator 1 to bus 1 0.2; generator 2 to bus 2 0.3; "
        "line 1-2 0.4; line 2-3 0.2; line 1-3 0.3. Bolted three-phase fault at bus 3; base "
        "100 MVA, 33 kV at bus 3.\nFind: fault current in amperes.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-2 0.3, 1-2 0.4, 2-3 0.2, 1-3 0.3", "fault_bus": 3, "S_base": "100 MVA", "V_base": "33 kV"}, "If_A"),
    (E, "Hi Rolf, for the switchgear rating at substation S-14: grid infeed 0.05 pu to bus 1, "
        "transformer between buses 1 and 2 of 0.08 pu, and a generator at bus 2 with 0.2 pu to "
        "ground. Three-phase fault at bus 2 through a 0.02 pu fault reactance, prefault "
        "1.05 pu. What's the fault current in pu? Anna",
     "energy_symmetrical_fault", {"network": "0-1 0.05, 1-2 0.08, 0-2 0.2", "fault_bus": 2, "Vf": 1.05, "Xf": 0.02}, "If"),

    # ------------------------------------------------------------ synchronous generator
    (T, "An 11 kV, star-connected cylindrical-rotor generator has a synchronous reactance of "
        "6 Ω per phase and negligible armature resistance. It supplies 300 A at 0.8 power factor "
        "lagging at rated terminal voltage. Find the internal generated EMF (line value).",
     "energy_synchronous_generator", {"VL": "11 kV", "IL": "300 A", "pf": 0.8, "Xs": "6 ohm", "Ra": "0 ohm", "pf_type": "lagging"}, "E_line"),
    (P, "sync gen 6.6kv star, xs 3 ohm, ra 0.2 ohm, 500a pf 0.9 lagging -> power angle?",
     "energy_synchronous_generator", {"VL": "6.6 kV", "IL": "500 A", "pf": 0.9, "Xs": "3 ohm", "Ra": "0.2 ohm", "pf_type": "lagging"}, "delta_deg"),
    (G, "Given: terminal voltage 13.8 kV (line); armature current 1.2 kA; pf 0.85 leading; "
        "Xs = 2.5 Ω/phase; Ra = 0.05 Ω/phase.\nFind: voltage regulation (%).",
     "energy_synchronous_generator", {"VL": "13.8 kV", "IL": "1.2 kA", "pf": 0.85, "Xs": "2.5 ohm", "Ra": "0.05 ohm", "pf_type": "leading"}, "regulation_pct"),
    (E, "Hi Ole, for the hydro unit at HP-Lyse (heat run on Wednesday): 10.5 kV, star, "
        "Xs 1.8 Ω, Ra negligible, 800 A at 0.95 lagging. What's the excitation EMF per phase? "
        "Kari",
     "energy_synchronous_generator", {"VL": "10.5 kV", "IL": "800 A", "pf": 0.95, "Xs": "1.8 ohm", "Ra": "0 ohm", "pf_type": "lagging"}, "E_phase"),

    # ------------------------------------------------------------ synchronous speed
    (T, "What is the synchronous speed, in rpm, of a 6-pole machine supplied at 50 Hz?",
     "energy_synchronous_speed", {"f": "50 Hz", "poles": 6}, "n_sync_rpm"),
    (P, "4 pole 60hz motor turning 1740 rpm, slip?",
     "energy_synchronous_speed", {"f": "60 Hz", "poles": 4, "n_r": "1740 rpm"}, "slip"),
    (G, "Given: 8-pole induction motor; 50 Hz supply; slip 3 %.\nFind: rotor speed (rpm).",
     "energy_synchronous_speed", {"f": "50 Hz", "poles": 8, "s": 0.03}, "n_rotor_rpm"),
    (E, "Hi Theo, the fan motor at AHU-12 is a 2-pole unit on 60 Hz running at 3520 rpm. What's "
        "the frequency of the rotor currents? Uma",
     "energy_synchronous_speed", {"f": "60 Hz", "poles": 2, "n_r": "3520 rpm"}, "slip_frequency"),

    # ------------------------------------------------------------ three-phase power
    (T, "A balanced star-connected load draws 40 A from a 415 V three-phase supply at a power "
        "factor of 0.85 lagging. Find the total real power.",
     "energy_three_phase_power", {"VL": "415 V", "IL": "40 A", "pf": 0.85, "connection": "star", "pf_type": "lagging"}, "P"),
    (P, "3ph delta load 400v 25a line, pf .9 lag, phase current?",
     "energy_three_phase_power", {"VL": "400 V", "IL": "25 A", "pf": 0.9, "connection": "delta", "pf_type": "lagging"}, "I_phase"),
    (G, "Given: line voltage 690 V; line current 120 A; pf 0.8 lagging; connection: wye.\n"
        "Find: reactive power Q.",
     "energy_three_phase_power", {"VL": "690 V", "IL": "120 A", "pf": 0.8, "connection": "star", "pf_type": "lagging"}, "Q"),
    (E, "Hi Ada, the chiller at Building 4 is delta connected and draws 180 A line current at "
        "480 V with a power factor of 0.92 lagging, per the meter. What's the apparent power in "
        "kVA? Eric",
     "energy_three_phase_power", {"VL": "480 V", "IL": "180 A", "pf": 0.92, "connection": "delta", "pf_type": "lagging"}, "S"),

    # ------------------------------------------------------------ transformer loading
    (T, "A 1000 kVA, 20/0.4 kV distribution transformer has an impedance voltage of 6% "
        "(resistive part 1.05%), a no-load loss of 1.1 kW and a no-load current of 0.25%. With "
        "rated voltage on the HV side it supplies 750 kW and 300 kvar. Find the LV terminal "
        "voltage.",
     "energy_transformer_loading", {"sn": "1000 kVA", "V_hv": "20 kV", "V_lv": "400 V", "vk": 0.06, "vkr": 0.0105, "P0": "1.1 kW", "i0": 0.0025, "P": "750 kW", "Q": "300 kvar"}, "V_lv_actual"),
    (P, "xfmr 630kva 11/0.42kv, uk 4% ukr 1.2%, p0 1.2kw, i0 0.4%, load 500kw 200kvar - total losses?",
     "energy_transformer_loading", {"sn": "630 kVA", "V_hv": "11 kV", "V_lv": "420 V", "vk": 0.04, "vkr": 0.012, "P0": "1.2 kW", "i0": 0.004, "P": "500 kW", "Q": "200 kvar"}, "P_loss"),
    (G, "Given: rating 2.5 MVA; 33 kV / 690 V; vk = 7 %; vkr = 0.8 %; no-load loss 2.4 kW; "
        "no-load current 0.3 %; load 2.0 MW and 0.9 Mvar.\nFind: loading in percent of rating.",
     "energy_transformer_loading", {"sn": "2.5 MVA", "V_hv": "33 kV", "V_lv": "690 V", "vk": 0.07, "vkr": 0.008, "P0": "2.4 kW", "i0": 0.003, "P": "2.0 MW", "Q": "0.9 Mvar"}, "loading_pct"),
    (E, "Hi Lars, the client (DSO North) asks about the efficiency of the 400 kVA, 10/0.4 kV "
        "unit at station K-17: uk 4 %, ukr 1.5 %, no-load loss 610 W, i0 0.5 %, feeding 320 kW "
        "and 120 kvar. Efficiency in %? Tina",
     "energy_transformer_loading", {"sn": "400 kVA", "V_hv": "10 kV", "V_lv": "400 V", "vk": 0.04, "vkr": 0.015, "P0": "610 W", "i0": 0.005, "P": "320 kW", "Q": "120 kvar"}, "efficiency_pct"),

    # ------------------------------------------------------------ transformer max efficiency
    (T, "A 500 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 4.8 kW. "
        "At what fraction of full load does its maximum efficiency occur, at unity power factor?",
     "energy_transformer_max_efficiency", {"S": "500 kVA", "P_core": "1.2 kW", "P_cu_fl": "4.8 kW", "pf": 1.0}, "load_fraction"),
    (P, "xfmr 250kva, core loss 700w, cu loss at fl 2.8kw, pf 0.8 - max eff %?",
     "energy_transformer_max_efficiency", {"S": "250 kVA", "P_core": "700 W", "P_cu_fl": "2.8 kW", "pf": 0.8}, "efficiency_max_pct"),
    (G, "Given: rating 50 kVA; core loss 180 W; full-load copper loss 650 W; pf 0.9 lagging.\n"
        "Find: the kVA load at which efficiency is a maximum.",
     "energy_transformer_max_efficiency", {"S": "50 kVA", "P_core": "180 W", "P_cu_fl": "650 W", "pf": 0.9}, "S_at_max"),
    (E, "Hi Nils, for the tender comparison (TN-2025-04): a 2 MVA unit with 2.1 kW no-load loss "
        "and 18 kW load loss at rated current. At 0.95 pf, what is its full-load efficiency? Ida",
     "energy_transformer_max_efficiency", {"S": "2 MVA", "P_core": "2.1 kW", "P_cu_fl": "18 kW", "pf": 0.95}, "efficiency_full_load_pct"),

    # ------------------------------------------------------------ transformer performance
    (T, "A 50 kVA, 2400/240 V single-phase transformer has an equivalent series impedance "
        "referred to the primary of 1.4 + j3.2 Ω, a core-loss resistance of 40 kΩ and a "
        "magnetizing reactance of 10 kΩ. Find the voltage regulation at full load and 0.8 power "
        "factor lagging.",
     "energy_transformer_performance", {"S": "50 kVA", "V1": "2400 V", "V2": "240 V", "Req": "1.4 ohm", "Xeq": "3.2 ohm", "Rc": "40 kohm", "Xm": "10 kohm", "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    (P, "xfmr 20kva 2200/220v, req 2.5 xeq 6 ohm (hv side), rc 50k xm 12k ohm, 75% load pf .9 lag, efficiency?",
     "energy_transformer_performance", {"S": "20 kVA", "V1": "2200 V", "V2": "220 V", "Req": "2.5 ohm", "Xeq": "6 ohm", "Rc": "50 kohm", "Xm": "12 kohm", "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    (G, "Given: 100 kVA, 11000/415 V; Req = 12 Ω and Xeq = 40 Ω referred to the HV side; "
        "Rc = 150 kΩ; Xm = 30 kΩ; half load; pf 0.85 leading.\nFind: copper loss.",
     "energy_transformer_performance", {"S": "100 kVA", "V1": "11000 V", "V2": "415 V", "Req": "12 ohm", "Xeq": "40 ohm", "Rc": "150 kohm", "Xm": "30 kohm", "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "P_cu"),
    (E, "Hi Abe, re the lab transformer TR-LAB-2 (tests Friday): 10 kVA, 480/120 V, Req 0.9 Ω "
        "and Xeq 1.6 Ω on the 480 V side, Rc 6 kΩ, Xm 1.5 kΩ. At full load and unity pf, what "
        "primary voltage is needed to hold 120 V on the secondary? Jo",
     "energy_transformer_performance", {"S": "10 kVA", "V1": "480 V", "V2": "120 V", "Req": "0.9 ohm", "Xeq": "1.6 ohm", "Rc": "6 kohm", "Xm": "1.5 kohm", "load": 1.0, "pf": 1.0}, "V1_required"),

    # ------------------------------------------------------------ transformer tests
    (T, "An open-circuit test on a transformer gives 230 V, 0.45 A and 70 W; a short-circuit "
        "test gives 95 V, 8.7 A and 480 W. Find the equivalent leakage reactance.",
     "energy_transformer_tests", {"Voc": "230 V", "Ioc": "0.45 A", "Poc": "70 W", "Vsc": "95 V", "Isc": "8.7 A", "Psc": "480 W"}, "Xeq"),
    (P, "oc test 400v 1.2a 150w, sc test 60v 25a 900w, core loss resistance rc?",
     "energy_transformer_tests", {"Voc": "400 V", "Ioc": "1.2 A", "Poc": "150 W", "Vsc": "60 V", "Isc": "25 A", "Psc": "900 W"}, "Rc"),
    (G, "Given: open-circuit test 240 V, 2 A, 100 W; short-circuit test 120 V, 20.8 A, 650 W.\n"
        "Find: magnetizing reactance Xm.",
     "energy_transformer_tests", {"Voc": "240 V", "Ioc": "2 A", "Poc": "100 W", "Vsc": "120 V", "Isc": "20.8 A", "Psc": "650 W"}, "Xm"),
    (E, "Hi Nora, workshop results for unit T-3310 (tested 2 September): open circuit "
        "415 V / 1.8 A / 310 W, short circuit 38 V / 52 A / 1.1 kW. What's the short-circuit "
        "power factor? Bram",
     "energy_transformer_tests", {"Voc": "415 V", "Ioc": "1.8 A", "Poc": "310 W", "Vsc": "38 V", "Isc": "52 A", "Psc": "1.1 kW"}, "pf_sc"),

    # ------------------------------------------------------------ two-bus load flow
    (T, "A 33 kV source feeds a constant-power load of 12 MW and 5 Mvar over a line with a "
        "per-phase resistance of 3 Ω and reactance of 7 Ω. Find the receiving-end voltage.",
     "energy_two_bus_load_flow", {"Vs": "33 kV", "R": "3 ohm", "X": "7 ohm", "P": "12 MW", "Q": "5 Mvar"}, "Vr"),
    (P, "11kv source, feeder r 0.8 x 1.5 ohm, const power load 4 MW 2 Mvar, voltage drop %?",
     "energy_two_bus_load_flow", {"Vs": "11 kV", "R": "0.8 ohm", "X": "1.5 ohm", "P": "4 MW", "Q": "2 Mvar"}, "voltage_drop_pct"),
    (G, "Given: sending end 132 kV (slack); R = 6 Ω; X = 30 Ω; load 80 MW and −10 Mvar "
        "(capacitive).\nFind: line current.",
     "energy_two_bus_load_flow", {"Vs": "132 kV", "R": "6 ohm", "X": "30 ohm", "P": "80 MW", "Q": "-10 Mvar"}, "I"),
    (E, "Hi Petra, for feeder 7 at Riverside substation (review Thursday): 22 kV source, line "
        "R 2.2 Ω and X 4.1 Ω, the load is 6 MW and 2.5 Mvar at constant power. What real power "
        "is lost in the line? Tim",
     "energy_two_bus_load_flow", {"Vs": "22 kV", "R": "2.2 ohm", "X": "4.1 ohm", "P": "6 MW", "Q": "2.5 Mvar"}, "P_loss"),

    # ------------------------------------------------------------ Weibull AEP
    (T, "A turbine with the power curve 3 m/s 0 kW, 5 m/s 180 kW, 8 m/s 900 kW, 11 m/s 2000 kW "
        "and 25 m/s 2000 kW is sited where the wind speed follows a Weibull distribution with "
        "k = 2.1 and c = 8 m/s. Estimate the annual energy production in MWh.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 25], "powers": [0, 180, 900, 2000, 2000], "k": 2.1, "c": "8 m/s"}, "AEP_MWh"),
    (P, "aep weibull k 1.8 c 7.5m/s, curve 4,6,9,12,25 m/s -> 0,300,1200,2500,2500 kw. capacity factor?",
     "energy_weibull_aep", {"speeds": [4, 6, 9, 12, 25], "powers": [0, 300, 1200, 2500, 2500], "k": 1.8, "c": "7.5 m/s"}, "capacity_factor"),
    (G, "Given: Weibull k = 2.0, c = 9 m/s; power curve speeds 3, 5, 7, 9, 11, 13, 25 m/s, "
        "powers 0, 100, 400, 900, 1500, 1650, 1650 kW.\nFind: mean power output (kW).",
     "energy_weibull_aep", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 100, 400, 900, 1500, 1650, 1650], "k": 2.0, "c": "9 m/s"}, "mean_power_kW"),
    (E, "Hi Ines, for the Q3 energy forecast at site WB-Nord (92 days, i.e. 2208 h): Weibull "
        "k 2.3 and c 7 m/s, power curve 3/6/9/12/25 m/s -> 0/350/1400/3000/3000 kW. Energy over "
        "the quarter in MWh? Olaf",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 350, 1400, 3000, 3000], "k": 2.3, "c": "7 m/s", "hours": 2208}, "AEP_MWh"),

    # ------------------------------------------------------------ Weibull wind
    (T, "Wind speeds at a site follow a Weibull distribution with a shape factor of 2 and a "
        "scale factor of 7.5 m/s. With an air density of 1.225 kg/m³, find the mean wind power "
        "density.",
     "energy_weibull_wind", {"k": 2, "c": "7.5 m/s", "rho": "1.225 kg/m^3"}, "power_density"),
    (P, "weibull k 2.4 c 9 m/s rho 1.2, mean wind speed?",
     "energy_weibull_wind", {"k": 2.4, "c": "9 m/s", "rho": "1.2 kg/m^3"}, "v_mean"),
    (G, "Given: k = 1.7; c = 6.8 m/s; ρ = 1.21 kg/m³.\n"
        "Find: the wind speed that carries the most energy.",
     "energy_weibull_wind", {"k": 1.7, "c": "6.8 m/s", "rho": "1.21 kg/m^3"}, "v_max_energy"),
    (E, "Hi Mark, for the met-mast summary at Hill Farm: Weibull shape 2.2, scale 8.4 m/s, air "
        "density 1.19 kg/m³. What's the most probable wind speed? Fiona",
     "energy_weibull_wind", {"k": 2.2, "c": "8.4 m/s", "rho": "1.19 kg/m^3"}, "v_most_probable"),

    # ------------------------------------------------------------ wind power
    (T, "Calculate the power in the wind passing through the rotor of a turbine with a 100 m "
        "diameter at a wind speed of 9 m/s and an air density of 1.225 kg/m³.",
     "energy_wind_power", {"rho": "1.225 kg/m^3", "D": "100 m", "v": "9 m/s"}, "P_wind"),
    (P, "rotor 126m, 11 m/s, rho 1.2, cp 0.45, power out?",
     "energy_wind_power", {"rho": "1.2 kg/m^3", "D": "126 m", "v": "11 m/s", "cp": 0.45}, "P"),
    (G, "Given: ρ = 1.18 kg/m³; rotor diameter 82 m; wind speed 7 m/s.\n"
        "Find: maximum extractable power (Betz limit).",
     "energy_wind_power", {"rho": "1.18 kg/m^3", "D": "82 m", "v": "7 m/s"}, "P_betz"),
    (E, "Hi Jonas, for the small-wind brochure (SW-5 launch on 3 October): 5 m rotor, 6 m/s "
        "wind, air at 1.225 kg/m³. What is the wind power density in W/m²? Alma",
     "energy_wind_power", {"rho": "1.225 kg/m^3", "D": "5 m", "v": "6 m/s"}, "power_density"),

    # ------------------------------------------------------------ log law
    (T, "The wind speed measured at 10 m is 5.5 m/s over terrain with a roughness length of "
        "0.05 m. Using the logarithmic wind profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": "5.5 m/s", "h1": "10 m", "h2": "80 m", "z0": "0.05 m"}, "v2"),
    (P, "log law, 6.2 m/s at 30m, z0 0.3m, speed at 100m?",
     "energy_wind_shear_log", {"v1": "6.2 m/s", "h1": "30 m", "h2": "100 m", "z0": "0.3 m"}, "v2"),
    (G, "Given: 4.8 m/s measured at 20 m; roughness length 0.5 m; forest (obstacle) height "
        "15 m; target height 120 m.\nFind: wind speed at 120 m (log profile with displacement "
        "height).",
     "energy_wind_shear_log", {"v1": "4.8 m/s", "h1": "20 m", "h2": "120 m", "z0": "0.5 m", "d": "15 m"}, "v2"),
    (E, "Hi Tove, for the lidar comparison at site MO-3: the cup at 40 m reads 7.1 m/s and the "
        "roughness length is about 0.03 m (open farmland). What does a log-law extrapolation give "
        "at the 140 m hub? Emil",
     "energy_wind_shear_log", {"v1": "7.1 m/s", "h1": "40 m", "h2": "140 m", "z0": "0.03 m"}, "v2"),

    # ------------------------------------------------------------ power law
    (T, "A wind speed of 6 m/s is measured at 10 m. Using the power law with a shear exponent "
        "of 0.2, estimate the wind speed at 100 m.",
     "energy_wind_shear_power_law", {"v1": "6 m/s", "h1": "10 m", "h2": "100 m", "alpha": 0.2}, "v2"),
    (P, "power law shear 1/7, 5.2 m/s at 10m, speed at 80m hub?",
     "energy_wind_shear_power_law", {"v1": "5.2 m/s", "h1": "10 m", "h2": "80 m", "alpha": 1 / 7}, "v2"),
    (G, "Given: 7.3 m/s at 50 m; shear exponent α = 0.14; hub height 120 m.\n"
        "Find: wind speed at hub height (power law).",
     "energy_wind_shear_power_law", {"v1": "7.3 m/s", "h1": "50 m", "h2": "120 m", "alpha": 0.14}, "v2"),
    (E, "Hi Sara, the client (BlueRidge Wind) wants a quick extrapolation: 6.4 m/s measured at "
        "60 m, Hellmann exponent 0.25, hub at 135 m. What speed at the hub? Nate",
     "energy_wind_shear_power_law", {"v1": "6.4 m/s", "h1": "60 m", "h2": "135 m", "alpha": 0.25}, "v2"),
]

REFUSED = [
    # ------------------------------------------------------------ textbook
    (T, "A 4-pole, star-connected induction motor is supplied at 400 V, 50 Hz. Its per-phase "
        "parameters are R1 = 0.3 Ω, X1 = 0.9 Ω, R2' = 0.25 Ω and X2' = 0.9 Ω. Find the induced "
        "torque at 4% slip.",
     "missing required input: magnetizing reactance Xm"),
    (T, "Using the Perez model, find the plane-of-array irradiance on a 30° tilted, south-facing "
        "surface on day 172 with DNI 800 W/m², DHI 100 W/m², GHI 790 W/m² and an albedo of 0.2.",
     "missing required input: solar zenith and solar azimuth"),
    (T, "Determine the overall efficiency of a combined-cycle plant whose gas turbine has an "
        "efficiency of 38% and whose steam bottoming cycle recovers exhaust heat at 33% "
        "efficiency.",
     "out of scope: combined-cycle plant efficiency"),
    (T, "Compute the levelized cost of electricity of a 50 MW solar farm with a capital cost of "
        "$40 million, O&M of $800k per year, a 25-year life and a 6% discount rate, producing "
        "95 GWh per year.",
     "out of scope: levelized cost of electricity"),
    (T, "A fault occurs at a bus whose positive-, negative- and zero-sequence Thevenin "
        "reactances are 0.2, 0.2 and 0.1 pu. With a prefault voltage of 1.0 pu, find the fault "
        "current.",
     "ambiguous: fault type (single line-to-ground, line-to-line or double line-to-ground) not stated"),
    (T, "A transmission line has a total series impedance of 10 + j80 Ω and a total shunt "
        "susceptance of 0.6 mS per phase. It delivers 100 MW at 0.9 power factor lagging with "
        "220 kV at the receiving end. Find the sending-end voltage.",
     "ambiguous: line model (nominal-pi medium line or exact long line) not stated"),
    (T, "An ideal actuator disc has an axial induction factor of 0.65, a rotor diameter of 60 m, "
        "a wind speed of 10 m/s and an air density of 1.225 kg/m³. Find its power coefficient.",
     "invalid: axial induction factor 0.65 is outside 0 <= a < 0.5"),
    (T, "A wind turbine of 80 m diameter operates at 12 m/s in air of density 1.225 kg/m³ with a "
        "power coefficient of 0.65. What power does it produce?",
     "invalid: power coefficient 0.65 exceeds the Betz limit 16/27"),
    (T, "A 4-pole, 50 Hz induction motor runs at 1440 rpm with a slip of 6%. Find the frequency "
        "of the rotor currents.",
     "contradictory: 1440 rpm on a 1500 rpm machine is 4% slip, not 6%"),
    (T, "A 100 Ah battery is discharged at 20 A for 2 hours. Using coulomb counting, what is its "
        "final state of charge?",
     "missing required input: initial state of charge"),
    (T, "Size the pipe diameter of a district-heating main carrying 50 kg/s of water if the flow "
        "velocity must not exceed 2 m/s.",
     "out of scope: district-heating pipe sizing"),
    (T, "Compute the solar declination on day 400 of the year using Cooper's equation.",
     "invalid: day of year 400 is beyond 366"),
    (T, "A balanced star-connected load is fed from a 400 V three-phase supply and draws 30 A "
        "per line. Find the total real power drawn.",
     "missing required input: power factor"),
    (T, "Hydrogen at 300 K is compressed from 10 bar to 300 bar. Calculate the specific "
        "compression work.",
     "ambiguous: isothermal or isentropic compression not stated"),
    (T, "A balanced three-phase star-connected load has a line voltage of 400 V, a line current "
        "of 20 A and a power factor of 1.25 lagging. Find its real power.",
     "invalid: power factor 1.25 is above 1"),

    # ------------------------------------------------------------ phone
    (P, "wind power 80m rotor, rho 1.225, power in the wind?",
     "missing required input: wind speed"),
    (P, "sync speed of 50hz motor?",
     "missing required input: number of poles"),
    (P, "heat pump cop at 35c flow temp, -5c outdoor?",
     "out of scope: heat pump coefficient of performance"),
    (P, "diesel gen 500kva at 75% load, fuel consumption l/h?",
     "out of scope: generator fuel consumption"),
    (P, "fault current x1 0.1 x2 0.1 x0 0.05 pu, bolted, pu?",
     "ambiguous: fault type not stated"),
    (P, "poa irradiance tilt 30 az 180, sun zen 40 az 170, dni 700 dhi 120 ghi 656 w/m2, alb .2, day 150?",
     "ambiguous: transposition model (isotropic, Hay-Davies, Klucher, Perez, Reindl) not stated"),
    (P, "density corrected power curve 3,6,9,12,25 m/s 0,250,1000,2300,2300 kw, rho 2.5 kg/m3, output at 9 m/s?",
     "invalid: air density 2.5 kg/m^3 is outside 0.5 to 1.6 kg/m^3"),
    (P, "soc start 110%, 100ah, 10a for 2h, final soc?",
     "invalid: initial state of charge above 100%"),
    (P, "xfmr max efficiency, 500kva, core loss 1.5kw, pf 0.9 - load fraction?",
     "missing required input: full-load copper loss"),
    (P, "weibull k 7 c 8 m/s rho 1.225, power density?",
     "invalid: Weibull shape factor 7 is outside 1 < k <= 5"),
    (P, "lfp battery cycle life at 80% dod?",
     "out of scope: battery cycle life"),
    (P, "short line 22kv recv, 6 MW pf .85 lag, r 2.5 ohm, sending end v?",
     "missing required input: line reactance X"),
    (P, "decomposition ghi 500 w/m2, zen 45, day 120 -> dni?",
     "ambiguous: decomposition model (Erbs or DISC) not stated"),
    (P, "ashrae iam aoi 50, b0 1.5?",
     "invalid: ASHRAE coefficient b0 1.5 is outside 0 < b0 < 1"),
    (P, "xfmr oil temp rise at 120% load?",
     "out of scope: transformer thermal (oil temperature rise) model"),

    # ------------------------------------------------------------ given / find
    (G, "Given: sending-end voltage 33 kV; R = 2 Ω; X = 5 Ω; load 10 MW.\n"
        "Find: receiving-end voltage (two-bus load flow).",
     "missing required input: load reactive power"),
    (G, "Given: power curve 3, 6, 9, 12, 25 m/s -> 0, 300, 1200, 2500, 2500 kW; Weibull scale "
        "factor 8 m/s.\nFind: annual energy production.",
     "missing required input: Weibull shape factor k"),
    (G, "Given: latitude 45° N; day 172; 14:00 local standard time; UTC+1.\n"
        "Find: solar elevation.",
     "missing required input: longitude"),
    (G, "Given: boiler fuel input 20 MW; steam output 17 MW.\n"
        "Find: boiler efficiency and flue-gas loss.",
     "out of scope: boiler efficiency"),
    (G, "Given: PV array 10 kWp; specific yield 1400 kWh/kWp; feed-in tariff 0.08 EUR/kWh.\n"
        "Find: annual revenue.",
     "out of scope: revenue / tariff calculation"),
    (G, "Given: lead-acid cell; electrolyte specific gravity 1.21 at 25 °C.\n"
        "Find: state of charge.",
     "out of scope: state of charge from electrolyte specific gravity"),
    (G, "Given: X1 = 0.12 pu; X2 = 0.12 pu; X0 = 0.3 pu; Vf = 1.0 pu.\n"
        "Find: fault current magnitude.",
     "ambiguous: fault type not stated"),
    (G, "Given: receiving end 132 kV; load 60 MW at pf 0.9 lagging; R = 15 Ω; X = 55 Ω; "
        "B = 400 µS (totals per phase).\nFind: sending-end voltage.",
     "ambiguous: line model (nominal-pi or long line) not stated"),
    (G, "Given: apparent zenith 95°; Linke turbidity 3; altitude 500 m; day 180.\n"
        "Find: clear-sky GHI (Ineichen).",
     "invalid: sun below the horizon (zenith 95°)"),
    (G, "Given: open-circuit test 230 V, 0.5 A, 150 W; short-circuit test 50 V, 10 A, 300 W.\n"
        "Find: magnetizing reactance Xm.",
     "invalid: open-circuit power 150 W exceeds V*I = 115 VA"),
    (G, "Given: unit 1: 200 + 6P + 0.005P² $/h, 50-200 MW; unit 2: 150 + 6.5P + 0.008P² $/h, "
        "40-150 MW; demand 500 MW.\nFind: system lambda.",
     "invalid: demand 500 MW exceeds the total maximum output 350 MW"),
    (G, "Given: 15 February (day 60).\nFind: equation of time.",
     "contradictory: 15 February is day 46, not day 60"),
    (G, "Given: NOCT 45 °C; POA irradiance 800 W/m².\nFind: cell temperature.",
     "missing required input: ambient air temperature"),
    (G, "Given: sending end 33 kV; R = 10 Ω; X = 40 Ω; constant-power load 40 MW and 20 Mvar.\n"
        "Find: receiving-end voltage.",
     "invalid: the load exceeds the line's transfer limit (no load-flow solution)"),
    (G, "Given: flywheel moment of inertia 25 kg·m²; speed 3000 rpm.\n"
        "Find: stored kinetic energy.",
     "out of scope: flywheel energy storage"),

    # ------------------------------------------------------------ email
    (E, "Hi Tom, for the PV-Kor yield call tomorrow at 10:00: can you tell me the DC output of "
        "the 50 kWp array at 850 W/m² in plane? The temperature coefficient is −0.38 %/K. "
        "Thanks, Ana",
     "missing required input: cell temperature (or ambient temperature and NOCT)"),
    (E, "Hi Lisa, project GH-7: the short 132 kV line has a total reactance of 45 Ω per phase and "
        "feeds 80 MW at 0.9 lagging with 132 kV at the load end. What sending-end voltage should "
        "we expect? Pete",
     "missing required input: line resistance"),
    (E, "Hi Sam, ahead of Friday's meeting: the hydrogen tank on trailer TR-3 is at 350 bar. How "
        "many kg does it hold at 15 °C? Jo",
     "missing required input: tank volume"),
    (E, "Hi team, the client (Meridian Foods) wants the simple payback period for a 200 kW "
        "rooftop PV system costing EUR 180k with savings of EUR 28k per year. Can we answer "
        "before the 3 pm call? Ravi",
     "out of scope: financial payback"),
    (E, "Hi Anna, for the Mill Lane CHP project could you estimate the NOx emissions of the "
        "1.5 MW gas engine at full load? Meeting on Tuesday. Ben",
     "out of scope: engine emissions"),
    (E, "Hello, regarding site BAT-5: what calendar ageing should we expect for our NMC cells "
        "stored at 35 °C and 50% SOC over 10 years? Thanks, Yusuf",
     "out of scope: battery calendar ageing"),
    (E, "Hi Jonas, the harmonics consultant asks for the THD at the PCC with a 400 kW six-pulse "
        "drive on a 1 MVA, 6 % transformer. Any idea? Mia",
     "out of scope: harmonic distortion"),
    (E, "Hi Omar, for the relay settings at NK-5: sequence reactances 0.1 / 0.1 / 0.05 pu, "
        "prefault 1.0 pu. What's the fault current in pu? Thanks, Lin",
     "ambiguous: fault type not stated"),
    (E, "Hi Chris, for the Valencia site (day 150) the pyranometer reads 640 W/m² GHI with the "
        "sun at 30° zenith. Can you split out the direct normal component for the model? Eva",
     "ambiguous: decomposition model (Erbs or DISC) not stated"),
    (E, "Hi Kat, we need the plane-of-array irradiance for the Site-R array (tilt 30°, azimuth "
        "180°) at zenith 40°, sun azimuth 190°, DNI 720, DHI 130, GHI 682 W/m², albedo 0.2, "
        "day 160. What's the POA global? Jan",
     "ambiguous: transposition model not stated"),
    (E, "Hi Greg, the vendor's Weibull fit for site WH-2 is k = 0.8, c = 7 m/s, with air density "
        "1.2 kg/m³. What's the mean wind power density? Sue",
     "invalid: Weibull shape factor 0.8 is outside 1 < k <= 5"),
    (E, "Hi Ivo, test data for BAT-9: initial SOC 50%, 100 Ah pack, then a 60 A discharge for "
        "one hour. Final SOC by coulomb counting? Al",
     "invalid: 60 Ah drawn from 50 Ah remaining takes the state of charge below 0"),
    (E, "Hi Carl, the motor at PS-2 is a 4-pole 60 Hz machine; the nameplate says 1750 rpm and "
        "5% slip. What's the rotor frequency? Dee",
     "contradictory: 1750 rpm on an 1800 rpm machine is 2.8% slip, not 5%"),
    (E, "Hi Mei, for site MT-1 the electrolyser stack has 100 cells at 0.9 V per cell and "
        "1000 A. How many kWh per kg of hydrogen? Ron",
     "invalid: electrolysis cell voltage 0.9 V is below the reversible 1.23 V"),
    (E, "Hi Bea, for the WF-Ost review: we measured 6.5 m/s at 10 m and need the speed at the "
        "100 m hub with the log law. Tim",
     "missing required input: surface roughness length"),
]
