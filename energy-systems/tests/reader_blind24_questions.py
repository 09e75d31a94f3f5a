"""Blind reader question set 24.

Written from the capability records in model.json alone (procedure keys,
names, methods, assumptions, inputs and outputs), without reading how the
program parses questions and without asking the program any question in
words. Each capability has four answerable questions, one per register
(textbook, phone, given_find, email); inputs are stored in the input's own
(SI) unit after converting what the question states. REFUSED holds 15
questions per register that must not be answered with a number: a required
value missing, a capability the model lacks, an impossible or contradictory
value, a method the capability does not offer, or a question too vague.
"""
import math

C0 = 273.15
AH = 3600.0
KWH = 3.6e6
BAR = 1e5
RPM = 2 * math.pi / 60.0

ANSWERABLE = []

ANSWERABLE += [
    # ---- actuator disc
    ("textbook", "A wind turbine rotor 100 m in diameter is idealised as an actuator disc in a uniform 9 m/s stream of air with density 1.225 kg/m³. For an axial induction factor of 0.3, calculate the velocity far downstream in the wake.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.225, "D": 100, "v": 9}, "v_wake"),
    ("phone", "act disc a .28 D64m rho1.21 U 10.5 -> Cp",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.21, "D": 64, "v": 10.5}, "Cp"),
    ("given_find", "Given: induction factor a = 0.22; ρ = 1.19 kg/m³; D = 112 m; U∞ = 7.8 m/s; ideal momentum theory. Find: C_P.",
     "energy_actuator_disc", {"a": 0.22, "rho": 1.19, "D": 112, "v": 7.8}, "Cp"),
    ("email", "Hello Priya, for the design review I'm treating the 130 m rotor as an ideal actuator disc. Free wind 8 m/s, air density 1.23 kg/m³, induction factor 0.31 - what axial velocity does that leave right at the rotor plane? Best, Jonas",
     "energy_actuator_disc", {"a": 0.31, "rho": 1.23, "D": 130, "v": 8}, "v_disc"),

    # ---- air mass
    ("textbook", "Determine the relative optical air mass for a solar zenith angle of 70° using the Kasten and Young (1989) expression.",
     "energy_air_mass", {"zenith": 70, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "AM rel z=58° simple 1/cos model",
     "energy_air_mass", {"zenith": 58, "model": "simple"}, "AM_relative"),
    ("given_find", "Given: solar zenith 62°; station pressure 0.9 bar; Gueymard 2003 air-mass formula. Find: absolute air mass.",
     "energy_air_mass", {"zenith": 62, "pressure": 0.9 * BAR, "model": "gueymard2003"}, "AM_absolute"),
    ("email", "Hi Ana, the pyranometer station up in the Andes reads 71 kPa barometric. With the sun at 40° zenith, what's the pressure-corrected air mass? Kasten-Young is fine. Thanks, Luis",
     "energy_air_mass", {"zenith": 40, "pressure": 71000}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A PV array is tilted at 25° and faces south-west, i.e. a surface azimuth of 225° measured clockwise from north. Find the angle of incidence of the beam radiation when the solar zenith angle is 38° and the solar azimuth is 200°.",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 225, "zenith": 38, "azimuth": 200}, "aoi_deg"),
    ("phone", "cos aoi? tilt 40 az 180, sun zen 55 az 135",
     "energy_angle_of_incidence", {"tilt": 40, "surface_azimuth": 180, "zenith": 55, "azimuth": 135}, "cos_aoi"),
    ("given_find", "Given: panel tilt β = 15°; panel azimuth 90° (facing east); solar zenith 60°; solar azimuth 110° (from north, clockwise). Find: incidence angle θ.",
     "energy_angle_of_incidence", {"tilt": 15, "surface_azimuth": 90, "zenith": 60, "azimuth": 110}, "aoi_deg"),
    ("email", "Morning Kev, the roof is a 32° pitch facing due south (azimuth 180). At 2 pm the sun sits at zenith 41°, azimuth 221°. Could you give me the cosine of the incidence angle on the roof plane? Ta, Rob",
     "energy_angle_of_incidence", {"tilt": 32, "surface_azimuth": 180, "zenith": 41, "azimuth": 221}, "cos_aoi"),

    # ---- battery pack sizing
    ("textbook", "How many cells, in total, does a traction battery need if it must reach at least 350 V and 75 kWh using 3.6 V, 60 Ah pouch cells?",
     "energy_battery_pack_sizing", {"V_target": 350, "E_target": 75 * KWH, "V_cell": 3.6, "Q_cell": 60 * AH}, "N_cells"),
    ("phone", "pack 24V 5kWh out of LFP 3.2V 100Ah cells, how many strings in parallel",
     "energy_battery_pack_sizing", {"V_target": 24, "E_target": 5 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_parallel"),
    ("given_find", "Given: target pack voltage 96 V; target energy 20 kWh; cell 3.7 V nominal, 5 Ah. Find: total number of cells.",
     "energy_battery_pack_sizing", {"V_target": 96, "E_target": 20 * KWH, "V_cell": 3.7, "Q_cell": 5 * AH}, "N_cells"),
    ("email", "Hi team, for the forklift retrofit we need at least 80 V nominal and 30 kWh, built from prismatic cells rated 3.2 V / 280 Ah. Once it's sized, what amp-hour capacity will the finished pack have? Regards, Mei",
     "energy_battery_pack_sizing", {"V_target": 80, "E_target": 30 * KWH, "V_cell": 3.2, "Q_cell": 280 * AH}, "Q_pack_Ah"),

    # ---- battery one-RC discharge
    ("textbook", "Starting from rest, a Li-ion cell is loaded with a constant 25 A. The cell is modelled as an open-circuit voltage of 3.65 V in series with R0 = 12 mΩ and a single parallel R1-C1 pair (R1 = 18 mΩ, C1 = 2.2 kF). What is the voltage at the cell terminals after 45 s?",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.012, "R1": 0.018, "C1": 2200, "I": 25, "t": 45}, "V_terminal"),
    ("phone", "1RC ecm OCV3.6 R0 8mΩ R1 12mΩ C1 3kF, 50A for 60s, V across RC?",
     "energy_battery_rc_discharge", {"OCV": 3.6, "R0": 0.008, "R1": 0.012, "C1": 3000, "I": 50, "t": 60}, "V_rc"),
    ("given_find", "Given: OCV 3.65 V (held constant); R0 = 0.02 Ω; R1 = 0.03 Ω; C1 = 1500 F; discharge current 10 A from a relaxed state; duration 2 min. Find: heat generated in R0 and R1.",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.02, "R1": 0.03, "C1": 1500, "I": 10, "t": 120}, "heat"),
    ("email", "Hi Sam, using the single RC-branch cell model (flat OCV of 3.7 V, R0 10 mΩ, R1 20 mΩ, C1 2500 F), what terminal voltage do we see at the end of a 5-minute, 30 A discharge pulse from rest? Cheers, Jo",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.010, "R1": 0.020, "C1": 2500, "I": 30, "t": 300}, "V_terminal"),

    # ---- Faiman module temperature
    ("textbook", "Estimate the temperature of a PV module on a hot afternoon - air at 31 °C, wind 2.5 m/s, 880 W/m² in the module plane - with Faiman's heat-loss model, taking U0 = 25 W/m²K and U1 = 6.84 W s/m³K.",
     "energy_cell_temperature_faiman", {"poa": 880, "T_air": 31 + C0, "wind": 2.5, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman Tmod? poa 750 W/m2 Tamb 15C ws 1.5m/s default coeffs",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": 15 + C0, "wind": 1.5}, "T_cell_C"),
    ("given_find", "Given: G_POA = 1050 W/m²; T_amb = 35 °C; wind 0.8 m/s; Faiman coefficients u0 = 29 W/m²K, u1 = 0. Find: module temperature in kelvin.",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": 35 + C0, "wind": 0.8, "u0": 29, "u1": 0}, "T_cell"),
    ("email", "Hi Olga, for the rooftop yield check please use Faiman with u0 = 26.9 and u1 = 6.2: irradiance on the array 620 W/m2, air at 22 °C and a 4 m/s breeze. What module temperature comes out? Best, Dan",
     "energy_cell_temperature_faiman", {"poa": 620, "T_air": 22 + C0, "wind": 4, "u0": 26.9, "u1": 6.2}, "T_cell_C"),

    # ---- NOCT cell temperature
    ("textbook", "A PV module has a nominal operating cell temperature (NOCT) of 46 °C. Estimate its cell temperature on a day when the ambient temperature is 32 °C and the plane-of-array irradiance is 880 W/m².",
     "energy_cell_temperature_noct", {"poa": 880, "T_air": 32 + C0, "noct": 46 + C0}, "T_cell_C"),
    ("phone", "NOCT 44C, G 1000 W/m2, Ta 25C, Tc?",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 25 + C0, "noct": 44 + C0}, "T_cell_C"),
    ("given_find", "Given: NOCT = 47 °C; plane-of-array irradiance 700 W/m²; air temperature 12 °C. Find: cell temperature in K.",
     "energy_cell_temperature_noct", {"poa": 700, "T_air": 12 + C0, "noct": 47 + C0}, "T_cell"),
    ("email", "Hey, quick NOCT-method estimate please: the datasheet NOCT is 45 °C, it's 38 °C in the shade today and the reference cell on the rack reads 950 W/m². What cell temperature in °C would you expect? - Ravi",
     "energy_cell_temperature_noct", {"poa": 950, "T_air": 38 + C0, "noct": 45 + C0}, "T_cell_C"),

    # ---- SAPM cell temperature
    ("textbook", "Using the Sandia Array Performance Model temperature coefficients for an open-rack glass/polymer module, calculate the back-of-module temperature at 1000 W/m² plane-of-array irradiance, 30 °C ambient and a 2 m/s wind speed.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 30 + C0, "wind": 2, "mount": "open_rack_glass_polymer"}, "T_module_C"),
    ("phone", "SAPM cell temp, close-mount glass/glass, 850W/m2, 27°C, wind 1m/s",
     "energy_cell_temperature_sapm", {"poa": 850, "T_air": 27 + C0, "wind": 1, "mount": "close_mount_glass_glass"}, "T_cell_C"),
    ("given_find", "Given: plane-of-array irradiance 600 W/m²; ambient 18 °C; wind speed at 10 m 4.5 m/s; SAPM parameters for an insulated-back glass/polymer module. Find: cell temperature (°C).",
     "energy_cell_temperature_sapm", {"poa": 600, "T_air": 18 + C0, "wind": 4.5, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),
    ("email", "Hi Fatima, the glass-glass array sits on an open rack. With 980 W/m2 on the plane, 33 °C air and 3 m/s wind at 10 m, what cell temperature does the Sandia (SAPM) model give - in kelvin please? Thanks, Marco",
     "energy_cell_temperature_sapm", {"poa": 980, "T_air": 33 + C0, "wind": 3, "mount": "open_rack_glass_glass"}, "T_cell"),

    # ---- Haurwitz clear sky
    ("textbook", "Estimate the clear-sky global horizontal irradiance using the Haurwitz model when the apparent solar zenith angle is 42°.",
     "energy_clear_sky_haurwitz", {"zenith": 42}, "ghi"),
    ("phone", "haurwitz clear sky ghi, sun elevation 25°",
     "energy_clear_sky_haurwitz", {"zenith": 65}, "ghi"),
    ("given_find", "Given: sun 75° above the horizon (apparent elevation); clear sky. Find: GHI from the Haurwitz clear-sky formula.",
     "energy_clear_sky_haurwitz", {"zenith": 15}, "ghi"),
    ("email", "Hello, for the clear-sky sanity check the sun is 53.5° away from the vertical. What global horizontal irradiance does the Haurwitz formula predict? Kind regards, Pieter",
     "energy_clear_sky_haurwitz", {"zenith": 53.5}, "ghi"),

    # ---- Ineichen clear sky
    ("textbook", "Using the Ineichen-Perez clear-sky model, compute the direct normal irradiance for a site 1200 m above sea level on day 200 of the year, with a Linke turbidity of 3.5 and an apparent solar zenith angle of 35°.",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3.5, "altitude": 1200, "n": 200}, "dni"),
    ("phone", "ineichen ghi z50 TL4 alt 300m doy 80",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": 300, "n": 80}, "ghi"),
    ("given_find", "Given: site elevation 2.4 km; 21 June (day 172); Linke turbidity TL = 2.8; apparent solar zenith 20°. Find: clear-sky GHI (Ineichen).",
     "energy_clear_sky_ineichen", {"zenith": 20, "linke_turbidity": 2.8, "altitude": 2400, "n": 172}, "ghi"),
    ("email", "Hi Chen, I need a clear-sky reference for the coastal site (about 15 m above sea level) on 15 February. Linke turbidity is roughly 3.2 and the sun will be at 60° zenith. What GHI should the Ineichen model give? Thanks, Ella",
     "energy_clear_sky_ineichen", {"zenith": 60, "linke_turbidity": 3.2, "altitude": 15, "n": 46}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 100 Ah battery starts at 80 % state of charge. It is discharged at 20 A for one hour, then at 35 A for one hour, and is then charged at 15 A for one hour. Using coulomb counting and neglecting losses, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 100 * AH, "currents": [20, 35, -15], "dt": 3600}, "SOC"),
    ("phone", "coulomb count 50Ah, SOC0 90%, 1h steps I=10,15,-5,20A (dis +), lowest SOC?",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": 50 * AH, "currents": [10, 15, -5, 20], "dt": 3600}, "SOC_min"),
    ("given_find", "Given: capacity 2.5 Ah; initial SOC 100 %; 10-minute steps at currents 1.0, 2.0, 1.5 and -0.5 A (positive = discharge). Find: net charge delivered, in Ah.",
     "energy_coulomb_counting", {"SOC0": 1.0, "Q": 2.5 * AH, "currents": [1.0, 2.0, 1.5, -0.5], "dt": 600}, "charge_out_Ah"),
    ("email", "Hi Tom, I'm logging the e-bike pack (14 Ah) in half-hour blocks. It started at 90 % SOC, then drew 8 A, 12 A, then took -6 A (regen charging) and finally drew 4 A. What's the state of charge after the last block? Cheers, Ines",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": 14 * AH, "currents": [8, 12, -6, 4], "dt": 1800}, "SOC"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu of mechanical power to an infinite bus; the pre-fault power-angle amplitude is 2.1 pu. A three-phase fault at the generator terminals reduces transfer to zero, and after the fault is cleared the amplitude is 1.8 pu. Using the equal-area criterion, determine the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.1, "Pmax_fault": 0, "Pmax_post": 1.8}, "delta_cr_deg"),
    ("phone", "CCT? Pm 1.0pu Pmax pre 2.2 fault 0 post 2.2, H 4.5s 60Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": 4.5, "f": 60}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax before the fault 1.9 pu; during the fault 0.5 pu; after clearing 1.5 pu. Find: critical clearing angle (equal-area criterion).",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 1.9, "Pmax_fault": 0.5, "Pmax_post": 1.5}, "delta_cr_deg"),
    ("email", "Hi Noor, stability study for the 50 Hz unit: H = 3.5 MJ/MVA, shaft power 1.0 pu, power-angle amplitude 2.0 pu both before and after the fault and zero during it (bolted fault on the HV terminals). What's the critical clearing time? Best, Henrik",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 2.0, "H": 3.5, "f": 50}, "t_cr"),

    # ---- DC power flow
    ("textbook", "In a three-bus system bus 1 is the slack. The line reactances are x12 = 0.1 pu, x13 = 0.2 pu and x23 = 0.25 pu. Bus 2 has a net injection of 0.5 pu and bus 3 serves a load of 1.2 pu. Using the DC power flow, find the power injected at the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": "0.5, -1.2"}, "P_slack"),
    ("phone", "DC PF lines 1-2 .04, 2-3 .06, 3-4 .05, 1-4 .08 pu; P2 -.7 P3 -.4 P4 .3 pu, angle bus4?",
     "energy_dc_power_flow", {"lines": "1-2 0.04, 2-3 0.06, 3-4 0.05, 1-4 0.08", "P": "-0.7, -0.4, 0.3"}, "theta_deg", 3),
    ("given_find", "Given: bus 1 slack; line 1-2 x = 0.08 pu; line 2-3 x = 0.12 pu; net injections P2 = 0.3 pu, P3 = -0.9 pu. Find: flow on line 2-3 by the DC approximation.",
     "energy_dc_power_flow", {"lines": "1-2 0.08, 2-3 0.12", "P": "0.3, -0.9"}, "flows", 1),
    ("email", "Hi Lars, DC load-flow check please: slack at bus 1, lines 1-2 (x 0.05 pu) and 1-3 (x 0.1 pu) plus a tie 2-3 (x 0.1 pu). Loads of 0.6 pu at bus 2 and 0.8 pu at bus 3, no generation there. How much does the slack bus pick up? Thanks, Ulla",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 1-3 0.1, 2-3 0.1", "P": "-0.6, -0.8"}, "P_slack"),
]

ANSWERABLE += [
    # ---- De Soto parameters
    ("textbook", "A module's single-diode parameters at reference conditions (1000 W/m², 25 °C) are IL,ref = 9.2 A, I0,ref = 2×10⁻¹⁰ A, a_ref = 1.85 V, Rs = 0.35 Ω and Rsh,ref = 350 Ω, with a short-circuit current temperature coefficient of 0.0045 A/K. Using the De Soto model, find the photocurrent at 850 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 850, "T_cell": 50 + C0, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 9.2, "I0_ref": 2e-10, "Rsh_ref": 350, "Rs": 0.35}, "IL"),
    ("phone", "desoto I0 at 600W/m2 Tc 40C; ref IL 8.5A I0 5e-11A a_ref 1.7V Rs .4Ω Rsh 500Ω, alpha_sc 3.5mA/K",
     "energy_desoto_parameters", {"G": 600, "T_cell": 40 + C0, "alpha_sc": 0.0035, "a_ref": 1.7, "IL_ref": 8.5, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.4}, "I0"),
    ("given_find", "Given: De Soto translation; G = 400 W/m²; T_cell = 35 °C; IL_ref = 10.1 A; I0_ref = 1.5e-10 A; a_ref = 2.0 V; Rs = 0.28 Ω; Rsh_ref = 300 Ω; α_sc = 0.005 A/K. Find: diode saturation current at these conditions.",
     "energy_desoto_parameters", {"G": 400, "T_cell": 35 + C0, "alpha_sc": 0.005, "a_ref": 2.0, "IL_ref": 10.1, "I0_ref": 1.5e-10, "Rsh_ref": 300, "Rs": 0.28}, "I0"),
    ("email", "Hi Aiko, can you translate our single-diode parameters to a 65 °C cell at 1000 W/m² with De Soto? Reference set: IL 9.0 A, I0 1e-10 A, a_ref 1.9 V, Rs 0.3 ohm, Rsh 400 ohm, alpha_sc 0.004 A/K. I mostly need the modified ideality factor nNsVth. Thanks, Ben",
     "energy_desoto_parameters", {"G": 1000, "T_cell": 65 + C0, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9.0, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "nNsVth"),

    # ---- DISC
    ("textbook", "The pyranometer at a sea-level station records 705 W/m² of global horizontal irradiance around midday on day 152, with the sun 30° from the zenith. Apply the DISC model to obtain the direct normal component.",
     "energy_disc_dni", {"ghi": 705, "zenith": 30, "n": 152}, "dni"),
    ("phone", "DISC dni? ghi 450 W/m2 z 55 doy 300",
     "energy_disc_dni", {"ghi": 450, "zenith": 55, "n": 300}, "dni"),
    ("given_find", "Given: GHI = 380 W/m²; zenith 65°; day 20; site pressure 95 kPa; DISC model. Find: clearness index kt.",
     "energy_disc_dni", {"ghi": 380, "zenith": 65, "n": 20, "pressure": 95000}, "kt"),
    ("email", "Dear Marta, for the DISC split at the mountain station (pressure about 80 kPa) the GHI was 820 W/m2 on day 181 with the sun 25° from the zenith. What air mass does the model end up using there? Regards, Stefan",
     "energy_disc_dni", {"ghi": 820, "zenith": 25, "n": 181, "pressure": 80000}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "Phases b and c are short-circuited together and to earth at a point where the sequence reactances seen from the fault are 0.15 pu (positive), 0.15 pu (negative) and 0.25 pu (zero). With 1.0 pu before the fault and no fault impedance, compute the phase-b current magnitude in per unit.",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.25, "Vf": 1.0}, "Ib"),
    ("phone", "2LG fault x1=0.2 x2=0.18 x0=0.08, solid to earth, neutral current In?",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.08}, "In"),
    ("given_find", "Given: double line-to-ground fault; X1 = j0.12 pu; X2 = j0.14 pu; X0 = j0.30 pu; fault reactance Xf = j0.05 pu; prefault voltage 1.05 pu. Find: fault current magnitude in phase b.",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.30, "Xf": 0.05, "Vf": 1.05}, "Ib"),
    ("email", "Hi Raj, for the two-phase-to-earth fault case at the 132 kV substation the sequence reactances are 0.1 pu positive, 0.1 pu negative and 0.05 pu zero, solidly to ground. What voltage magnitude is left on the healthy phase a? Thanks, Mo",
     "energy_dlg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.05}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 400 MW and 600 MW, with governor droops of 4 % and 5 % on their own ratings, supply a 50 Hz system. The load increases by 120 MW. Neglecting load damping, find the steady-state frequency deviation.",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [400, 600], "dP": 120, "f0": 50}, "df"),
    ("phone", "droop 3 units 5% each, 200/300/500MW, load +80MW, 60Hz grid, freq deviation?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [200, 300, 500], "dP": 80, "f0": 60}, "df"),
    ("given_find", "Given: unit ratings 250 MW, 250 MW and 500 MW; droops 0.05, 0.04 and 0.06 pu respectively; load step +150 MW; nominal frequency 50 Hz; load damping 10 MW/Hz. Find: change in output of the 500 MW unit.",
     "energy_droop_sharing", {"R": [0.05, 0.04, 0.06], "ratings": [250, 250, 500], "dP": 150, "f0": 50, "D": 10}, "dP_gen", 2),
    ("email", "Hi Greta, island grid at 50 Hz with two sets: 80 MW on 4 % droop and 120 MW on 5 %. If we drop 30 MW of load, how much does the 120 MW set back off? Cheers, Paul",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [80, 120], "dP": -30, "f0": 50}, "dP_gen", 1),

    # ---- economic dispatch
    ("textbook", "Three units have fuel-cost functions C1 = 450 + 6.2P + 0.0045P², C2 = 380 + 5.9P + 0.0062P² and C3 = 250 + 7.1P + 0.0038P² ($/h, P in MW), with limits 100-400 MW, 80-350 MW and 60-300 MW. For a total demand of 700 MW, determine the system incremental cost λ.",
     "energy_economic_dispatch", {"costs": "450 6.2 0.0045 100 400; 380 5.9 0.0062 80 350; 250 7.1 0.0038 60 300", "demand": 700}, "lambda_"),
    ("phone", "ED 2 units a b c Pmin Pmax: 200 7 .008 50 300 / 180 6.5 .01 40 250, load 420MW, total $/h?",
     "energy_economic_dispatch", {"costs": "200 7 0.008 50 300; 180 6.5 0.01 40 250", "demand": 420}, "cost"),
    ("given_find", "Given: unit 1 F1 = 600 + 5.5P + 0.005P² $/h, 150 ≤ P1 ≤ 500 MW; unit 2 F2 = 500 + 6.0P + 0.007P² $/h, 100 ≤ P2 ≤ 400 MW; demand 650 MW. Find: economic output of unit 2.",
     "energy_economic_dispatch", {"costs": "600 5.5 0.005 150 500; 500 6.0 0.007 100 400", "demand": 650}, "P", 1),
    ("email", "Hello Ivan, could you dispatch our two plants economically for a 300 MW load? Unit A costs 120 + 9.0P + 0.012P² $/h (50 to 200 MW) and unit B costs 150 + 8.2P + 0.015P² $/h (60 to 250 MW). I need the total hourly cost. Thanks, Sofia",
     "energy_economic_dispatch", {"costs": "120 9.0 0.012 50 200; 150 8.2 0.015 60 250", "demand": 300}, "cost"),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack has 120 cells in series, each operating at 1.9 V, and carries a stack current of 800 A. Assuming 100 % Faradaic efficiency, calculate the electrical energy consumed per kilogram of hydrogen produced.",
     "energy_electrolyser", {"I": 800, "N": 120, "V_cell": 1.9, "faradaic": 1.0}, "specific_energy_kWh_per_kg"),
    ("phone", "electrolyser 60 cells 1.8V 1500A faradaic 98%, H2 kg/h?",
     "energy_electrolyser", {"I": 1500, "N": 60, "V_cell": 1.8, "faradaic": 0.98}, "H2_kg_h"),
    ("given_find", "Given: electrolyser stack current 400 A; 200 cells in series; cell voltage 2.05 V; Faradaic efficiency 95 %. Find: specific electricity consumption in kWh per kg of H2.",
     "energy_electrolyser", {"I": 400, "N": 200, "V_cell": 2.05, "faradaic": 0.95}, "specific_energy_kWh_per_kg"),
    ("email", "Hi Lena, our alkaline electrolyser runs 250 cells in series at 2.1 V each and 3 kA. Assuming ideal Faradaic efficiency, how much water does it consume in kg/s? Best, Omar",
     "energy_electrolyser", {"I": 3000, "N": 250, "V_cell": 2.1}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's Fourier series, calculate the equation of time on 3 November (day 307 of the year).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "EoT day 45, pvcdrom formula, in seconds",
     "energy_equation_of_time", {"n": 45, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: day of year n = 200; Spencer (1971) series. Find: equation of time in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "spencer"}, "eot_min"),
    ("email", "Hi Jan, quick one: what's the equation of time on 1 April (day 91)? Use the PVCDROM approximation and give it in minutes. Thanks, Kai",
     "energy_equation_of_time", {"n": 91, "method": "pvcdrom"}, "eot_min"),

    # ---- Erbs
    ("textbook", "Using the Erbs correlation, find the diffuse horizontal irradiance when the measured global horizontal irradiance is 500 W/m², the solar zenith angle is 45° and the day of the year is 100.",
     "energy_erbs_decomposition", {"ghi": 500, "zenith": 45, "n": 100}, "dhi"),
    ("phone", "erbs ghi 850 z 28 doy 190 -> dni",
     "energy_erbs_decomposition", {"ghi": 850, "zenith": 28, "n": 190}, "dni"),
    ("given_find", "Given: GHI 300 W/m²; solar zenith 70°; day 330. Find: diffuse fraction by the Erbs model.",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 70, "n": 330}, "diffuse_fraction"),
    ("email", "Hi Beatriz, I'm decomposing the 10-minute GHI of 640 W/m2 with Erbs: sun at 40° zenith, 5 September (day 248). What diffuse horizontal irradiance does that give? Cheers, Nils",
     "energy_erbs_decomposition", {"ghi": 640, "zenith": 40, "n": 248}, "dhi"),

    # ---- extraterrestrial irradiance
    ("textbook", "What is the normal-incidence solar irradiance just outside the atmosphere on day 185 (early July, near aphelion)? Use Spencer's Earth-Sun distance correction with G_sc = 1366.1 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer", "solar_constant": 1366.1}, "G_on"),
    ("phone", "G0n day 10 ASCE formula, Gsc 1367 W/m2",
     "energy_extraterrestrial_irradiance", {"n": 10, "method": "asce", "solar_constant": 1367}, "G_on"),
    ("given_find", "Given: n = 80; Spencer formula. Find: extraterrestrial normal irradiance (default solar constant).",
     "energy_extraterrestrial_irradiance", {"n": 80, "method": "spencer"}, "G_on"),
    ("email", "Hi Tomas, for the top-of-atmosphere reference on 21 December (day 355), what's the (R0/R)^2 eccentricity factor with the simple ASCE formula? Regards, Mila",
     "energy_extraterrestrial_irradiance", {"n": 355, "method": "asce"}, "distance_factor"),

    # ---- fuel-cell stack
    ("textbook", "Ninety PEM cells connected in series carry 250 A, each at an average of 0.68 V. At what rate, in kg/s, does the stack consume hydrogen?",
     "energy_fuel_cell_stack", {"I": 250, "N": 90, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 400 cells 0.72V 180A, H2 consumption kg/s?",
     "energy_fuel_cell_stack", {"I": 180, "N": 400, "V_cell": 0.72}, "H2_kg_s"),
    ("given_find", "Given: 110-cell PEM stack; stack current 300 A; mean cell voltage 0.65 V; 85 % of the hydrogen supplied is utilised. Find: hydrogen supply mass flow (kg/s).",
     "energy_fuel_cell_stack", {"I": 300, "N": 110, "V_cell": 0.65, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hello Karim, the 75-cell fuel-cell stack on the test bench runs at 0.7 V per cell and 120 A. What's its efficiency on an LHV basis? Thanks, Eva",
     "energy_fuel_cell_stack", {"I": 120, "N": 75, "V_cell": 0.7}, "efficiency_LHV"),

    # ---- geometric mean distance
    ("textbook", "The phase conductors of a fully transposed three-phase line are in a flat horizontal arrangement with 6 m between adjacent phases (12 m between the outer phases). Calculate the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 6, "D_bc": 6, "D_ca": 12}, "GMD"),
    ("phone", "equiv spacing GMD? phases 3.5 / 4.2 / 5.0 m apart",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 4.2, "D_ca": 5.0}, "GMD"),
    ("given_find", "Given: phase spacings a-b 6.5 m, b-c 7.5 m, c-a 11 m. Find: GMD divided by the plain average of the three spacings.",
     "energy_geometric_mean_distance", {"D_ab": 6.5, "D_bc": 7.5, "D_ca": 11}, "ratio_to_mean"),
    ("email", "Hi Ola, the new 110 kV tower puts the phases 4.5 m (a-b), 5.5 m (b-c) and 8 m (c-a) apart. What geometric mean spacing should I use for the line constants? Ta, Finn",
     "energy_geometric_mean_distance", {"D_ab": 4.5, "D_bc": 5.5, "D_ca": 8}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind farm the pressure measured 2 m above ground is 985 hPa and the temperature measured at 10 m is 12 °C. Using the barometric method, estimate the air density at a hub height of 95 m.",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": 12 + C0, "h_T": 10, "hub": 95, "model": "barometric"}, "rho"),
    ("phone", "rho at 120m hub? ideal-gas law, 1002 hPa read at 3 m, 8 °C at 2 m",
     "energy_hub_air_density", {"p": 100200, "h_p": 3, "T": 8 + C0, "h_T": 2, "hub": 120, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: pressure 96.0 kPa measured at 5 m; temperature 20 °C measured at 10 m; hub height 140 m; barometric density model. Find: air density at hub height.",
     "energy_hub_air_density", {"p": 96000, "h_p": 5, "T": 20 + C0, "h_T": 10, "hub": 140, "model": "barometric"}, "rho"),
    ("email", "Hi Björn, the met mast logs 1010 mbar at 1.5 m and 25 °C at 2 m. What pressure should we assume at the 110 m hub with the standard barometric correction? Cheers, Elin",
     "energy_hub_air_density", {"p": 101000, "h_p": 1.5, "T": 25 + C0, "h_T": 2, "hub": 110}, "p_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 25 °C is compressed isentropically in a single stage to 60 bar. Using real-gas properties, find the outlet temperature.",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": 25 + C0, "p2": 60 * BAR}, "T2"),
    ("phone", "H2 isentropic comp 30bar 300K -> 90bar, work kWh/kg",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": 300, "p2": 90 * BAR}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen inlet 1 MPa, 15 °C; outlet 3.5 MPa; reversible adiabatic, single stage. Find: specific compression work (J/kg).",
     "energy_hydrogen_isentropic_compression", {"p1": 1e6, "T1": 15 + C0, "p2": 3.5e6}, "w"),
    ("email", "Hi Petra, for single-stage isentropic compression of H2 from 5 bar and 20 °C up to 20 bar, what specific work per kg should I budget? Thanks, Leo",
     "energy_hydrogen_isentropic_compression", {"p1": 5 * BAR, "T1": 20 + C0, "p2": 20 * BAR}, "w"),

    # ---- hydrogen isothermal compression
    ("textbook", "What is the least work per kilogram needed to take hydrogen from 1 bar up to 700 bar if the compression is carried out reversibly at a constant 25 °C? Use real-gas, not ideal-gas, properties.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 700 * BAR, "T": 25 + C0}, "w"),
    ("phone", "kWh/kg to squeeze H2 from 20 to 350 bar isothermally at 15C (real gas)?",
     "energy_hydrogen_isothermal_compression", {"p1": 20 * BAR, "p2": 350 * BAR, "T": 15 + C0}, "w_kWh_per_kg"),
    ("given_find", "Given: p1 = 30 bar; p2 = 500 bar; T = 300 K; reversible isothermal compression of hydrogen. Find: real-gas specific work.",
     "energy_hydrogen_isothermal_compression", {"p1": 30 * BAR, "p2": 500 * BAR, "T": 300}, "w"),
    ("email", "Hey Ruth, just for the report table: what's the ideal-gas isothermal work, per kg, to take hydrogen from 2 bar to 200 bar at 40 °C? Thanks, Marc",
     "energy_hydrogen_isothermal_compression", {"p1": 2 * BAR, "p2": 200 * BAR, "T": 40 + C0}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "How many kilograms of hydrogen fit in a 120 L vessel charged to 700 bar at 15 °C once real-gas behaviour is accounted for?",
     "energy_hydrogen_tank", {"V": 0.12, "p": 700 * BAR, "T": 15 + C0}, "mass"),
    ("phone", "H2 tank 50L 350bar 20C, kg stored?",
     "energy_hydrogen_tank", {"V": 0.05, "p": 350 * BAR, "T": 20 + C0}, "mass"),
    ("given_find", "Given: tank volume 2.5 m³; absolute pressure 200 bar; gas temperature 10 °C. Find: real-gas hydrogen density.",
     "energy_hydrogen_tank", {"V": 2.5, "p": 200 * BAR, "T": 10 + C0}, "rho"),
    ("email", "Hi Dana, the tube trailer has 26 m3 of internal volume at 250 bar absolute and about 25 °C. How much energy is that on an LHV basis, in kWh? Regards, Kofi",
     "energy_hydrogen_tank", {"V": 26, "p": 250 * BAR, "T": 25 + C0}, "energy_LHV_kWh"),
]

ANSWERABLE += [
    # ---- IAM ASHRAE
    ("textbook", "For a flat-plate collector with ASHRAE coefficient b0 = 0.05, what is the incidence angle modifier when the beam strikes the cover 55° from its normal?",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "IAM ashrae b0=.04 @ 70deg incidence",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: beam arrives 35° off the module normal; ASHRAE IAM with b0 left at its default. Find: IAM.",
     "energy_iam_ashrae", {"aoi": 35}, "iam"),
    ("email", "Hi Yusuf, in the morning hours the beam hits the module glass at 62°. With the ASHRAE IAM (b0 = 0.06), what's the incidence angle modifier? Best, Clara",
     "energy_iam_ashrae", {"aoi": 62, "b0": 0.06}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical IAM model (Fresnel reflection plus absorption in the glazing) with a refractive index of 1.526, an extinction coefficient of 4 m⁻¹ and a glass thickness of 2 mm, find the incidence angle modifier at an angle of incidence of 60°.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam aoi 75 n 1.5 K 4/m glass 3.2mm",
     "energy_iam_physical", {"aoi": 75, "n": 1.5, "K": 4, "L": 0.0032}, "iam"),
    ("given_find", "Given: aoi = 45°; AR-coated glass with n = 1.3; K = 4 m⁻¹; thickness 2 mm; physical (Fresnel) IAM model. Find: IAM.",
     "energy_iam_physical", {"aoi": 45, "n": 1.3, "K": 4, "L": 0.002}, "iam"),
    ("email", "Hi Ines, using the physical Fresnel-based IAM with default glass properties, what's the modifier at an 80° angle of incidence? Thanks, Will",
     "energy_iam_physical", {"aoi": 80}, "iam"),

    # ---- induction motor max torque
    ("textbook", "Find the pull-out torque of a star-connected, four-pole, 50 Hz, 400 V induction motor whose per-phase equivalent circuit has a stator impedance of 0.25 + j0.8 Ω, a referred rotor leakage impedance of 0.3 + j0.8 Ω (standstill) and a magnetizing reactance of 25 Ω.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.25, "X1": 0.8, "R2": 0.3, "X2": 0.8, "Xm": 25, "connection": "star"}, "T_max"),
    ("phone", "IM 460V 60Hz 6p delta R1 .4 X1 1.1 R2 .35 X2 1.2 Xm 40Ω, slip at Tmax?",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.4, "X1": 1.1, "R2": 0.35, "X2": 1.2, "Xm": 40, "connection": "delta"}, "s_maxT"),
    ("given_find", "Given: three-phase induction motor, 690 V line, 50 Hz, 2 poles, star connected; R1 = 0.05 Ω; X1 = 0.3 Ω; R2' = 0.06 Ω; X2' = 0.35 Ω; Xm = 12 Ω. Find: pull-out (maximum) torque.",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 2, "R1": 0.05, "X1": 0.3, "R2": 0.06, "X2": 0.35, "Xm": 12, "connection": "star"}, "T_max"),
    ("email", "Hi Arjun, for the pump motor (415 V, 50 Hz, 4 poles, delta connected; per phase R1 0.6, X1 1.5, R2' 0.5, X2' 1.6 and Xm 50 ohms), what starting current will it draw from the line on a direct-on-line start? Regards, Chloe",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 4, "R1": 0.6, "X1": 1.5, "R2": 0.5, "X2": 1.6, "Xm": 50, "connection": "delta"}, "I_start"),

    # ---- induction motor performance
    ("textbook", "The per-phase equivalent-circuit values of a four-pole, 400 V, 50 Hz, Y-connected induction machine are R1 0.3 Ω, X1 0.9 Ω, R2' 0.25 Ω, X2' 0.9 Ω and Xm 30 Ω. What electromagnetic torque does it develop while running at 3 % slip?",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.3, "X1": 0.9, "R2": 0.25, "X2": 0.9, "Xm": 30, "slip": 0.03, "connection": "star"}, "T"),
    ("phone", "IM 460V 60Hz 4p Y, R1 .2 X1 .5 R2 .15 X2 .6 Xm 20 Ω, s 2.5%, Prot 800W, eff?",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.2, "X1": 0.5, "R2": 0.15, "X2": 0.6, "Xm": 20, "slip": 0.025, "connection": "star", "P_rot": 800}, "efficiency_pct"),
    ("given_find", "Given: Y-connected induction motor, 6 poles, 3.3 kV line, 50 Hz; equivalent circuit per phase: stator 0.5 + j2.5 Ω, referred rotor 0.4 + j2.5 Ω (R2' and X2'), Xm 120 Ω; s = 0.02. Find: developed torque.",
     "energy_induction_motor", {"VL": 3300, "f": 50, "poles": 6, "R1": 0.5, "X1": 2.5, "R2": 0.4, "X2": 2.5, "Xm": 120, "slip": 0.02, "connection": "star"}, "T"),
    ("email", "Hey Tariq, the 400 V / 50 Hz two-pole delta motor has per-phase R1 1.2, X1 2.8, R2' 1.0, X2' 3.0 and Xm 90 ohms. Running at 4 % slip with 600 W of friction, windage and core loss, what's the shaft output power? Cheers, Lise",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 2, "R1": 1.2, "X1": 2.8, "R2": 1.0, "X2": 3.0, "Xm": 90, "slip": 0.04, "connection": "delta", "P_rot": 600}, "P_out"),

    # ---- line parameters
    ("textbook", "A 50 Hz, fully transposed three-phase line has solid round conductors of radius 1.2 cm placed at the corners of an equilateral triangle of side 4 m. Find the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 4, "r": 0.012, "f": 50}, "L_mH_per_km"),
    ("phone", "line consts flat 7m/7m/14m, r 15mm GMR 12mm, 60Hz, C in nF/km?",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.015, "gmr": 0.012, "f": 60}, "C_nF_per_km"),
    ("given_find", "Given: 400 kV, 50 Hz line; D_ab = 11 m, D_bc = 11 m, D_ca = 22 m; twin bundle (2 subconductors) 0.4 m apart; subconductor radius 15.9 mm; subconductor GMR 12.4 mm. Find: surge-impedance loading in MW.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.0159, "gmr": 0.0124, "f": 50, "n_bundle": 2, "spacing": 0.4, "V": 400000}, "SIL_MW"),
    ("email", "Hi Elena, for the 220 kV, 50 Hz line the phases are 8, 8 and 16 m apart, single conductor per phase with 14 mm radius and 11 mm GMR. What inductance per phase, in mH/km, should I use? Regards, Jakob",
     "energy_line_parameters", {"D_ab": 8, "D_bc": 8, "D_ca": 16, "r": 0.014, "gmr": 0.011, "f": 50}, "L_mH_per_km"),

    # ---- line-to-line fault
    ("textbook", "A bolted line-to-line fault between phases b and c occurs at a generator terminal where X1 = 0.2 pu, X2 = 0.15 pu and X0 = 0.05 pu. Taking the prefault voltage as 1.0 pu, find the magnitude of the fault current.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.15, "X0": 0.05, "Vf": 1.0}, "Ib"),
    ("phone", "L-L fault X1 .25 X2 .25 X0 .1, Vf 1.05, Zf j0.1 pu, Ib?",
     "energy_ll_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.1, "Vf": 1.05, "Xf": 0.1}, "Ib"),
    ("given_find", "Given: phase-to-phase fault; X1 = 0.12 pu; X2 = 0.14 pu; X0 = 0.2 pu; zero fault impedance; prefault 1.0 pu. Find: negative-sequence current magnitude |I2|.",
     "energy_ll_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.2}, "I2"),
    ("email", "Hi Omar, line-to-line fault study at the 33 kV bus: positive- and negative-sequence reactances are both 0.08 pu, zero-sequence 0.03 pu, bolted fault. What's the phase b voltage magnitude during the fault? Cheers, Hana",
     "energy_ll_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.03}, "Vb"),

    # ---- long line
    ("textbook", "A 400 kV, 50 Hz transmission line 300 km long has a total series impedance of 9 + j96 Ω per phase and a total shunt susceptance of 1.2 mS per phase. It delivers 500 MW at 400 kV and 0.95 power factor lagging. Using the exact long-line model, find the sending-end line voltage.",
     "energy_long_line", {"Vr": 400e3, "P": 500e6, "pf": 0.95, "R": 9, "X": 96, "B": 1.2e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line exact: Vr 345kV, 300MW pf .9 lag, R 10 X 110 Ω, B 1.5mS total, |A|?",
     "energy_long_line", {"Vr": 345e3, "P": 300e6, "pf": 0.9, "R": 10, "X": 110, "B": 1.5e-3}, "A_mag"),
    ("given_find", "Given: receiving end 220 kV; load 150 MW at unity power factor; line totals per phase R = 12 Ω, X = 140 Ω, B = 0.9 mS; distributed-parameter (long line) model. Find: sending-end line voltage.",
     "energy_long_line", {"Vr": 220e3, "P": 150e6, "pf": 1.0, "R": 12, "X": 140, "B": 0.9e-3}, "Vs"),
    ("email", "Hi Sven, for the 500 kV corridor (totals per phase R 14 ohm, X 160 ohm, shunt B 2.1 mS) delivering 800 MW at 500 kV and 0.98 pf leading, what voltage regulation do the exact long-line equations give? Thanks, Aino",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 0.98, "R": 14, "X": 160, "B": 2.1e-3, "pf_type": "leading"}, "regulation_pct"),

    # ---- medium line
    ("textbook", "A 132 kV, 50 Hz three-phase line 100 km long has a total resistance of 10 Ω, a reactance of 40 Ω and a shunt susceptance of 0.3 mS per phase. It supplies 60 MW at 132 kV and 0.85 power factor lagging. Using the nominal-π model, find the sending-end voltage.",
     "energy_medium_line", {"Vr": 132e3, "P": 60e6, "pf": 0.85, "R": 10, "X": 40, "B": 0.3e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi, 66kV recv, 25MW pf.9 lag, R 8 X 20 Ω, B 0.15mS, Vs?",
     "energy_medium_line", {"Vr": 66e3, "P": 25e6, "pf": 0.9, "R": 8, "X": 20, "B": 0.15e-3}, "Vs"),
    ("given_find", "Given: medium line, nominal-π; V_R = 110 kV line-to-line; P = 40 MW; pf 0.8 lagging; R = 12 Ω; X = 45 Ω; total shunt B = 0.4 mS. Find: voltage regulation (%).",
     "energy_medium_line", {"Vr": 110e3, "P": 40e6, "pf": 0.8, "R": 12, "X": 45, "B": 0.4e-3}, "regulation_pct"),
    ("email", "Hi Kate, nominal-pi check on the 220 kV feeder: receiving end 220 kV, 120 MW at 0.92 pf lagging, total R 15 Ω, X 80 Ω and B 0.5 mS. What's the sending-end current? Cheers, Rui",
     "energy_medium_line", {"Vr": 220e3, "P": 120e6, "pf": 0.92, "R": 15, "X": 80, "B": 0.5e-3}, "Is"),

    # ---- Newton-Raphson load flow
    ("textbook", "A two-bus system consists of a line with r = 0.02 pu, x = 0.1 pu and no shunt charging between slack bus 1 (1.0 pu) and load bus 2, which draws 0.6 + j0.3 pu. Using the Newton-Raphson load flow, find the real power supplied by the slack bus.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.1 0", "loads": "2 0.6 0.3", "V1": 1.0}, "P_slack"),
    ("phone", "load flow NR, 3 buses: lines 1-2 (r .01, x .06, B .02), 2-3 (r .02, x .08, B .02), 1-3 (r .015, x .07, no B); loads bus2 .45+j.18, bus3 .75+j.32 pu; slack 1.03 pu, P at slack?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.06 0.02; 2 3 0.02 0.08 0.02; 1 3 0.015 0.07 0", "loads": "2 0.45 0.18; 3 0.75 0.32", "V1": 1.03}, "P_slack"),
    ("given_find", "Given: bus 1 slack at 1.02 pu; line 1-2 r = 0.01, x = 0.08, total charging B = 0.04 pu; line 2-3 r = 0.015, x = 0.1, B = 0.03 pu; PV generator at bus 3 with P = 0.4 pu and |V| = 1.01 pu; load at bus 2 of 0.9 + j0.4 pu. Find: reactive power of the bus 3 generator (Newton-Raphson).",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.08 0.04; 2 3 0.015 0.1 0.03", "loads": "2 0.9 0.4", "gens": "3 0.4 1.01", "V1": 1.02}, "Q_gen", 0),
    ("email", "Hi João, AC load flow please (Newton-Raphson): slack bus 1 at 1.0 pu feeds bus 2 through r 0.03, x 0.12 pu and bus 3 through r 0.02, x 0.1 pu, with 2-3 tied by r 0.025, x 0.11 pu; no line charging. Loads are 0.4 + j0.15 pu at bus 2 and 0.55 + j0.2 pu at bus 3. What reactive power comes out of the slack? Thanks, Ada",
     "energy_newton_load_flow", {"lines": "1 2 0.03 0.12 0; 1 3 0.02 0.1 0; 2 3 0.025 0.11 0", "loads": "2 0.4 0.15; 3 0.55 0.2", "V1": 1.0}, "Q_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers with equal voltage ratios operate in parallel on a 400 V secondary. T1 is rated 800 kVA with an impedance voltage of 6 % (resistive part 1.2 %), T2 is rated 500 kVA with 5 % (resistive part 1.0 %). They share a load of 900 kW and 400 kvar. Find the apparent power delivered by T1.",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.06, "vkr1": 0.012, "S2": 500e3, "vk2": 0.05, "vkr2": 0.01, "V_lv": 400, "P": 900e3, "Q": 400e3}, "S1_share"),
    ("phone", "2 trafos in parallel: 1000kVA uk6% ur1% + 630kVA uk4.5% ur1.1%, 400V, load 1.1MW 0.5Mvar, T2 loading % of rating?",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.045, "vkr2": 0.011, "V_lv": 400, "P": 1.1e6, "Q": 0.5e6}, "share2_pct_of_rating"),
    ("given_find", "Given: T1 250 kVA, vk = 4 %, vkr = 1.5 %; T2 400 kVA, vk = 4.5 %, vkr = 1.2 %; common LV 415 V; load P = 500 kW, Q = 250 kvar. Find: apparent power delivered by transformer 1.",
     "energy_parallel_transformers", {"S1": 250e3, "vk1": 0.04, "vkr1": 0.015, "S2": 400e3, "vk2": 0.045, "vkr2": 0.012, "V_lv": 415, "P": 500e3, "Q": 250e3}, "S1_share"),
    ("email", "Hi Dirk, we've got two 630 kVA units in parallel on the 400 V board, one with 6 % impedance (1 % resistive) and the other with 4 % (0.8 % resistive). With 800 kW and 300 kvar of load, how much reactive power flows through the first unit? Cheers, Anke",
     "energy_parallel_transformers", {"S1": 630e3, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.04, "vkr2": 0.008, "V_lv": 400, "P": 800e3, "Q": 300e3}, "Q1"),

    # ---- per-unit change of base
    ("textbook", "Convert a 0.22 pu machine reactance, quoted on the generator's own 75 MVA, 13.8 kV rating, to the 100 MVA, 14.4 kV system base (resistance neglected).",
     "energy_per_unit_change_of_base", {"R_pu": 0, "X_pu": 0.22, "S_old": 75e6, "V_old": 13.8e3, "S_new": 100e6, "V_new": 14.4e3}, "X_pu_new"),
    ("phone", "xfmr 0.005+j0.08pu on 30MVA 66kV -> 100MVA 69kV base, |Z| pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.08, "S_old": 30e6, "V_old": 66e3, "S_new": 100e6, "V_new": 69e3}, "Z_pu_new"),
    ("given_find", "Given: Z = 0.01 + j0.12 pu referred to the unit's own 20 MVA / 33 kV rating; study base 100 MVA at the same 33 kV. Find: new per-unit R.",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.12, "S_old": 20e6, "V_old": 33e3, "S_new": 100e6, "V_new": 33e3}, "R_pu_new"),
    ("email", "Hi Zoe, the motor's reactance is 0.2 pu (resistance 0.02 pu) on its own 5 MVA, 6.6 kV rating. On our 10 MVA, 6.9 kV study base, what does the reactance become? Thanks, Alex",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.2, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.9e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "Express the reactance of a 132 kV overhead line whose series impedance is 8 + j35 Ω per phase in per unit, taking a 100 MVA system base at 132 kV.",
     "energy_per_unit_impedance", {"R": 8, "X": 35, "S_base": 100e6, "V_base": 132e3}, "X_pu"),
    ("phone", "X pu on 100MVA 33kV base? line R 2 X 6 Ω",
     "energy_per_unit_impedance", {"R": 2, "X": 6, "S_base": 100e6, "V_base": 33e3}, "X_pu"),
    ("given_find", "Given: R = 0.5 Ω; X = 2.4 Ω; S_base = 10 MVA (three-phase); V_base = 11 kV line-to-line. Find: base current.",
     "energy_per_unit_impedance", {"R": 0.5, "X": 2.4, "S_base": 10e6, "V_base": 11e3}, "I_base"),
    ("email", "Hi Mateo, the 66 kV cable is 1.2 + j3.0 Ω per phase. On a 50 MVA / 66 kV base, what's its per-unit impedance magnitude? Cheers, Lea",
     "energy_per_unit_impedance", {"R": 1.2, "X": 3.0, "S_base": 50e6, "V_base": 66e3}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h at a discharge current of 5 A and for 3.5 h at 20 A. Using Peukert's law, estimate the run time at a discharge current of 12 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 3.5], "I": 12}, "runtime_h"),
    ("phone", "peukert tests 2A 50h, 10A 8h, 25A 2.6h; exponent k? (new I 5A)",
     "energy_peukert", {"currents": [2, 10, 25], "times": [50, 8, 2.6], "I": 5}, "k"),
    ("given_find", "Given: discharge tests 10 A for 9.5 h and 40 A for 1.9 h (Peukert). New current 25 A. Find: run time at 25 A.",
     "energy_peukert", {"currents": [10, 40], "times": [9.5, 1.9], "I": 25}, "runtime_h"),
    ("email", "Hi Grace, bench tests on the AGM block: at 4 A it lasted 24 h and at 15 A it lasted 5.4 h. What run time would Peukert predict at 8 A? Thanks, Nate",
     "energy_peukert", {"currents": [4, 15], "times": [24, 5.4], "I": 8}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "Using the Hay-Davies transposition model, calculate the total irradiance on a plane tilted 30° and facing south (azimuth 180°) on day 120, when DNI = 700 W/m², GHI = 656 W/m², DHI = 120 W/m², the ground albedo is 0.2 and the sun is at a zenith of 40° and an azimuth of 170°.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 170, "dni": 700, "ghi": 656, "dhi": 120, "albedo": 0.2, "n": 120}, "poa_global"),
    ("phone", "hay davies sky diffuse on plane? tilt 20 az 160, sun z30 az190, dni 850 ghi 826 dhi 90 W/m2, alb .25, doy 200",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 160, "zenith": 30, "azimuth": 190, "dni": 850, "ghi": 826, "dhi": 90, "albedo": 0.25, "n": 200}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 45°; surface azimuth 200°; solar zenith 50°; solar azimuth 230°; DNI 600 W/m², GHI 536 W/m², DHI 150 W/m²; albedo 0.3; n = 300; Hay & Davies model. Find: plane-of-array global irradiance.",
     "energy_poa_haydavies", {"tilt": 45, "surface_azimuth": 200, "zenith": 50, "azimuth": 230, "dni": 600, "ghi": 536, "dhi": 150, "albedo": 0.3, "n": 300}, "poa_global"),
    ("email", "Hi Roberto, using Hay-Davies for the east array (10° tilt, facing azimuth 90°): sun at zenith 60°, azimuth 100°, DNI 500, GHI 380 and DHI 130 W/m², albedo 0.18, day 60. What's the ground-reflected component on the plane? Thanks, Keiko",
     "energy_poa_haydavies", {"tilt": 10, "surface_azimuth": 90, "zenith": 60, "azimuth": 100, "dni": 500, "ghi": 380, "dhi": 130, "albedo": 0.18, "n": 60}, "poa_ground_diffuse"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic sky model, find the total plane-of-array irradiance on a collector tilted at 35° and facing due south (180°) when the sun is at zenith 20° and azimuth 180°, with DNI = 900 W/m², GHI = 926 W/m², DHI = 80 W/m² and a ground albedo of 0.2.",
     "energy_poa_isotropic", {"tilt": 35, "surface_azimuth": 180, "zenith": 20, "azimuth": 180, "dni": 900, "ghi": 926, "dhi": 80, "albedo": 0.2}, "poa_global"),
    ("phone", "beam on plane? isotropic sky, panels 25deg tilt due S (180), sun z35 az150, DNI 750 GHI 724 DHI 110 W/m2, alb 0.2",
     "energy_poa_isotropic", {"tilt": 25, "surface_azimuth": 180, "zenith": 35, "azimuth": 150, "dni": 750, "ghi": 724, "dhi": 110, "albedo": 0.2}, "poa_direct"),
    ("given_find", "Given: isotropic (Liu-Jordan) diffuse model; tilt 60°; surface azimuth 180°; zenith 45°; solar azimuth 200°; DNI 650 W/m²; GHI 600 W/m²; DHI 140 W/m²; albedo 0.5 (snow cover). Find: sky-diffuse irradiance on the plane.",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 45, "azimuth": 200, "dni": 650, "ghi": 600, "dhi": 140, "albedo": 0.5}, "poa_sky_diffuse"),
    ("email", "Hi Nadia, the facade is vertical (90° tilt) and faces south-east (azimuth 135°). Sun at zenith 55°, azimuth 120°, DNI 400, GHI 409, DHI 180 W/m², albedo 0.2. With the simple isotropic model, what's the total irradiance on the facade? Cheers, Olu",
     "energy_poa_isotropic", {"tilt": 90, "surface_azimuth": 135, "zenith": 55, "azimuth": 120, "dni": 400, "ghi": 409, "dhi": 180, "albedo": 0.2}, "poa_global"),

    # ---- POA Klucher
    ("textbook", "Using Klucher's anisotropic sky model, determine the sky-diffuse irradiance on a surface tilted 40° towards the south (azimuth 180°) when the solar zenith is 25°, the solar azimuth 175°, DNI = 820 W/m², GHI = 838 W/m², DHI = 95 W/m² and the ground albedo is 0.2.",
     "energy_poa_klucher", {"tilt": 40, "surface_azimuth": 180, "zenith": 25, "azimuth": 175, "dni": 820, "ghi": 838, "dhi": 95, "albedo": 0.2}, "poa_sky_diffuse"),
    ("phone", "klucher poa total, tilt 30 az 180, z45 az200, dni 650 ghi 600 dhi 140, alb 0.2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 45, "azimuth": 200, "dni": 650, "ghi": 600, "dhi": 140, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: Klucher model; tilt 20°; surface azimuth 250°; solar zenith 65°; solar azimuth 260°; DNI 350 W/m²; GHI 308 W/m²; DHI 160 W/m²; albedo 0.15. Find: total plane-of-array irradiance.",
     "energy_poa_klucher", {"tilt": 20, "surface_azimuth": 250, "zenith": 65, "azimuth": 260, "dni": 350, "ghi": 308, "dhi": 160, "albedo": 0.15}, "poa_global"),
    ("email", "Hi Frida, Klucher transposition for the carport roof (8° tilt, azimuth 180°): zenith 35°, sun azimuth 150°, DNI 750, GHI 724, DHI 110 W/m2, albedo 0.2. What angle of incidence does the beam make with the roof? Ta, George",
     "energy_poa_klucher", {"tilt": 8, "surface_azimuth": 180, "zenith": 35, "azimuth": 150, "dni": 750, "ghi": 724, "dhi": 110, "albedo": 0.2}, "aoi_deg"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) sky model, compute the total irradiance on a plane tilted 30° facing south (180°) on day 172 with the sun at zenith 30° and azimuth 180°, DNI = 850 W/m², GHI = 826 W/m², DHI = 90 W/m² and albedo 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 850, "ghi": 826, "dhi": 90, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "perez sky diff tilt 35 az 180 zen 50 az 220 dni 600 ghi 536 dhi 150 alb .2 doy 280",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 220, "dni": 600, "ghi": 536, "dhi": 150, "albedo": 0.2, "n": 280}, "poa_sky_diffuse"),
    ("given_find", "Given: Perez anisotropic sky model; tilt 15°; surface azimuth 180°; zenith 40°; solar azimuth 170°; DNI 700 W/m²; GHI 656 W/m²; DHI 120 W/m²; albedo 0.25; day 110. Find: POA global irradiance.",
     "energy_poa_perez", {"tilt": 15, "surface_azimuth": 180, "zenith": 40, "azimuth": 170, "dni": 700, "ghi": 656, "dhi": 120, "albedo": 0.25, "n": 110}, "poa_global"),
    ("email", "Hi Ahmed, I'm running Perez for the 25° south-west roof (azimuth 225°): sun zenith 55°, azimuth 240°, DNI 400, GHI 409, DHI 180 W/m², albedo 0.2, 10 October (day 283). How much beam irradiance lands on the plane? Cheers, Sara",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 225, "zenith": 55, "azimuth": 240, "dni": 400, "ghi": 409, "dhi": 180, "albedo": 0.2, "n": 283}, "poa_direct"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl model, calculate the sky-diffuse irradiance on a collector tilted 45° and facing south (azimuth 180°) on day 45 when the solar zenith is 60°, the solar azimuth 165°, DNI = 500 W/m², GHI = 380 W/m², DHI = 130 W/m² and the albedo is 0.2.",
     "energy_poa_reindl", {"tilt": 45, "surface_azimuth": 180, "zenith": 60, "azimuth": 165, "dni": 500, "ghi": 380, "dhi": 130, "albedo": 0.2, "n": 45}, "poa_sky_diffuse"),
    ("phone", "reindl poa global tilt 30 az 170 z25 az175 dni 820 ghi 838 dhi 95 alb .2 n160",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 170, "zenith": 25, "azimuth": 175, "dni": 820, "ghi": 838, "dhi": 95, "albedo": 0.2, "n": 160}, "poa_global"),
    ("given_find", "Given: Reindl sky model; tilt 50°; surface azimuth 180°; zenith 45°; solar azimuth 200°; DNI 650 W/m²; GHI 600 W/m²; DHI 140 W/m²; albedo 0.2; n = 320. Find: total irradiance on the plane.",
     "energy_poa_reindl", {"tilt": 50, "surface_azimuth": 180, "zenith": 45, "azimuth": 200, "dni": 650, "ghi": 600, "dhi": 140, "albedo": 0.2, "n": 320}, "poa_global"),
    ("email", "Hi Mara, Reindl transposition for the tracker snapshot: modules at 35° tilt facing azimuth 120°, sun at zenith 35° and azimuth 120°, DNI 750, GHI 724, DHI 110 W/m2, albedo 0.2, day 150. What's the total POA irradiance? Thanks, Ivo",
     "energy_poa_reindl", {"tilt": 35, "surface_azimuth": 120, "zenith": 35, "azimuth": 120, "dni": 750, "ghi": 724, "dhi": 110, "albedo": 0.2, "n": 150}, "poa_global"),
]

ANSWERABLE += [
    # ---- power angle
    ("textbook", "A generator with a line voltage of 230 kV sends 400 MW over a lossless link of transfer reactance 60 Ω per phase to an infinite bus held at 220 kV. Find the power angle between the two voltages.",
     "energy_power_angle", {"V1": 220e3, "V2": 230e3, "X": 60, "P": 400e6}, "delta_deg"),
    ("phone", "power angle, gen end 138kV, inf bus 132kV, X 45Ω, P 150MW -> Pmax?",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 45, "P": 150e6}, "Pmax"),
    ("given_find", "Given: sending (generator) voltage 400 kV; receiving (infinite bus) voltage 390 kV; transfer reactance 90 Ω per phase; power transferred 800 MW. Find: power angle δ.",
     "energy_power_angle", {"V1": 390e3, "V2": 400e3, "X": 90, "P": 800e6}, "delta_deg"),
    ("email", "Hi Marek, across the 110 ohm lossless tie, with 345 kV at the generator end and 340 kV at the infinite bus and 500 MW flowing, how much reactive power arrives at the infinite bus? Thanks, Ewa",
     "energy_power_angle", {"V1": 340e3, "V2": 345e3, "X": 110, "P": 500e6}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve, measured at 1.225 kg/m³, is 0 kW at 3 m/s, 200 kW at 6 m/s, 900 kW at 9 m/s, 2000 kW at 12 m/s and 2000 kW at 25 m/s. Applying the density correction to the power curve, find the output at 8 m/s when the hub-height air density is 1.15 kg/m³.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 200, 900, 2000, 2000], "v": 8, "rho": 1.15}, "P"),
    ("phone", "density corr power curve 4/0, 7/450, 10/1300, 13/2500, 25/2500 (m/s / kW), v 9.5 rho 1.08 -> kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 450, 1300, 2500, 2500], "v": 9.5, "rho": 1.08}, "P_kW"),
    ("given_find", "Given: power curve at standard density, v = 3, 5, 7, 9, 11, 14, 25 m/s with P = 0, 100, 400, 900, 1600, 2300, 2300 kW; hub wind 10 m/s; hub air density 1.30 kg/m³. Find: density-corrected turbine output.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 14, 25], "powers": [0, 100, 400, 900, 1600, 2300, 2300], "v": 10, "rho": 1.30}, "P"),
    ("email", "Hi Jonas, the site sits at 1.02 kg/m3 at hub height. With the sea-level power curve (3 m/s 0 kW, 6 m/s 300 kW, 9 m/s 1100 kW, 12 m/s 3000 kW, 25 m/s 3000 kW), what output should we expect at 11 m/s once the curve is corrected for density? Regards, Anna",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1100, 3000, 3000], "v": 11, "rho": 1.02}, "P"),

    # ---- power curve output
    ("textbook", "A wind turbine has the following power curve: 3 m/s, 0 kW; 5 m/s, 120 kW; 8 m/s, 650 kW; 11 m/s, 1500 kW; 14 m/s, 1800 kW; 25 m/s, 1800 kW. Using linear interpolation, determine the output at 9.5 m/s.",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 120, 650, 1500, 1800, 1800], "v": 9.5}, "P"),
    ("phone", "pwr curve 3:0 6:250 9:900 12:1500 20:1500 (m/s:kW), ws 7.2 -> kW",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 250, 900, 1500, 1500], "v": 7.2}, "P_kW"),
    ("given_find", "Given: power-curve points (4 m/s, 0 kW), (7 m/s, 300 kW), (10 m/s, 900 kW), (13 m/s, 1650 kW), (25 m/s, 1650 kW); hub-height wind 12 m/s. Find: turbine output in W.",
     "energy_power_curve_output", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 300, 900, 1650, 1650], "v": 12}, "P"),
    ("email", "Hi Nora, the small turbine's curve reads 2.5 m/s 0 kW, 5 m/s 2 kW, 8 m/s 7 kW, 11 m/s 10 kW and 20 m/s 10 kW. What does it deliver at 6.5 m/s? Thanks, Kai",
     "energy_power_curve_output", {"speeds": [2.5, 5, 8, 11, 20], "powers": [0, 2, 7, 10, 10], "v": 6.5}, "P"),

    # ---- PV array output
    ("textbook", "A 25 kW (STC) PV array uses modules with NOCT = 45 °C and a power temperature coefficient of -0.38 %/K. Estimate its DC output at 850 W/m² plane-of-array irradiance and an ambient temperature of 30 °C.",
     "energy_pv_array_output", {"poa": 850, "T_air": 30 + C0, "noct": 45 + C0, "pdc0": 25e3, "gamma": -0.0038}, "pdc"),
    ("phone", "PV array 8kWp NOCT 46C γ -0.4%/K, G 700 W/m2, Tamb 20C, temp derate factor?",
     "energy_pv_array_output", {"poa": 700, "T_air": 20 + C0, "noct": 46 + C0, "pdc0": 8e3, "gamma": -0.004}, "derate"),
    ("given_find", "Given: array rating 100 kW at STC; NOCT 44 °C; γ = -0.0035 /K; plane-of-array irradiance 950 W/m²; ambient 35 °C. Find: cell temperature in °C.",
     "energy_pv_array_output", {"poa": 950, "T_air": 35 + C0, "noct": 44 + C0, "pdc0": 100e3, "gamma": -0.0035}, "T_cell_C"),
    ("email", "Hi Lucia, the 5.5 kWp rooftop system (NOCT 47 °C, power coefficient -0.45 %/°C) saw 600 W/m² on the panels with 10 °C outside. What DC power should it have produced? Cheers, Ali",
     "energy_pv_array_output", {"poa": 600, "T_air": 10 + C0, "noct": 47 + C0, "pdc0": 5.5e3, "gamma": -0.0045}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "At 800 W/m² and a 45 °C cell temperature, what maximum power does a module deliver if its reference (STC) single-diode set is IL = 9.5 A, I0 = 1.2×10⁻¹⁰ A, a_ref = 1.95 V, Rs = 0.32 Ω, Rsh = 380 Ω, with αsc = 0.0042 A/K? Translate the parameters with De Soto.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 45 + C0, "alpha_sc": 0.0042, "a_ref": 1.95, "IL_ref": 9.5, "I0_ref": 1.2e-10, "Rsh_ref": 380, "Rs": 0.32}, "Pmp"),
    ("phone", "module Voc @ 1000W/m2, Tcell 60C? desoto ref IL 9A I0 1e-10A a_ref 1.9V Rs .3Ω Rsh 400Ω alpha .004A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 60 + C0, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Voc"),
    ("given_find", "Given: De Soto parameters at STC IL_ref = 8.8 A, I0_ref = 3e-10 A, a_ref = 1.8 V, Rs = 0.25 Ω, Rsh_ref = 450 Ω, α_sc = 0.0038 A/K; operating point G = 500 W/m², T_cell = 30 °C. Find: maximum power.",
     "energy_pv_module_at_conditions", {"G": 500, "T_cell": 30 + C0, "alpha_sc": 0.0038, "a_ref": 1.8, "IL_ref": 8.8, "I0_ref": 3e-10, "Rsh_ref": 450, "Rs": 0.25}, "Pmp"),
    ("email", "Hi Paolo, with the module's single-diode reference set (IL 10.2 A, I0 2.5e-10 A, a_ref 2.05 V, Rs 0.28 ohm, Rsh 300 ohm, alpha_sc 0.005 A/K), what short-circuit current do we get at 1100 W/m2 and a 55 °C cell? Thanks, Irene",
     "energy_pv_module_at_conditions", {"G": 1100, "T_cell": 55 + C0, "alpha_sc": 0.005, "a_ref": 2.05, "IL_ref": 10.2, "I0_ref": 2.5e-10, "Rsh_ref": 300, "Rs": 0.28}, "Isc"),

    # ---- PVWatts DC
    ("textbook", "A 6 kW array with a -0.47 %/°C power coefficient has its cells at 50 °C and receives 750 W/m² of effective irradiance. What DC power does the PVWatts model predict?",
     "energy_pvwatts_dc", {"G_eff": 750, "T_cell": 50 + C0, "pdc0": 6e3, "gamma": -0.0047}, "pdc"),
    ("phone", "PVWatts: 250 kWdc, cells 55C, 900 W/m2 eff irr, -0.35 %/C -> kW",
     "energy_pvwatts_dc", {"G_eff": 900, "T_cell": 55 + C0, "pdc0": 250e3, "gamma": -0.0035}, "pdc_kW"),
    ("given_find", "Given: pdc0 = 12 kW; γ = -0.004 /K; G_eff = 1050 W/m²; T_cell = 15 °C; PVWatts. Find: DC power.",
     "energy_pvwatts_dc", {"G_eff": 1050, "T_cell": 15 + C0, "pdc0": 12e3, "gamma": -0.004}, "pdc"),
    ("email", "Hi Hugo, quick PVWatts DC number please: 3.2 kW array, -0.37 %/K, 420 W/m2 effective irradiance reaching the cells and cells at 32 °C. What DC power? Thanks, Jana",
     "energy_pvwatts_dc", {"G_eff": 420, "T_cell": 32 + C0, "pdc0": 3.2e3, "gamma": -0.0037}, "pdc"),

    # ---- PVWatts inverter
    ("textbook", "An inverter described by the PVWatts model has a DC input rating of 10 kW and a nominal efficiency of 96 %. Find its AC output when the DC input is 4.5 kW.",
     "energy_pvwatts_inverter", {"pdc": 4.5e3, "pdc0": 10e3, "eta_nom": 0.96}, "pac"),
    ("phone", "pvwatts inv pdc 48kW pdc0 50kW eta_nom 97.5%, efficiency?",
     "energy_pvwatts_inverter", {"pdc": 48e3, "pdc0": 50e3, "eta_nom": 0.975}, "efficiency"),
    ("given_find", "Given: inverter DC rating 250 kW; nominal efficiency 0.98; reference efficiency 0.9637; DC input 60 kW; PVWatts inverter model. Find: AC output power.",
     "energy_pvwatts_inverter", {"pdc": 60e3, "pdc0": 250e3, "eta_nom": 0.98, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Sophie, our string inverter has a 5 kW DC rating and default PVWatts efficiencies - what's the AC output when the array feeds it 5.4 kW DC? Cheers, Tim",
     "energy_pvwatts_inverter", {"pdc": 5.4e3, "pdc0": 5e3}, "pac"),

    # ---- PVWatts losses
    ("textbook", "A PVWatts-style loss budget lists soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, LID 1.5 %, nameplate 1 %, age 0 % and availability 3 %. Combining them multiplicatively, what is the overall system loss in percent?",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses soiling 5% shading 1%, rest default, total %?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.01}, "total_loss_pct"),
    ("given_find", "Given: soiling 3 %; shading 0 %; snow 2 %; mismatch 2 %; wiring 1.5 %; connections 0.5 %; LID 1.5 %; nameplate 1 %; age 4 %; availability 1 %. Find: performance factor, the product of (1 - loss) over all ten PVWatts losses.",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.0, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.01}, "performance_factor"),
    ("email", "Hi Amir, for the desert site I'd keep the PVWatts default losses except soiling at 6 % and availability at 1 %. What does that make the combined system loss, as a fraction? Thanks, Lina",
     "energy_pvwatts_losses", {"soiling": 0.06, "availability": 0.01}, "total_loss"),

    # ---- short line
    ("textbook", "Find the sending-end line voltage of a short 33 kV overhead line (R = 4 Ω and X = 8 Ω per phase, shunt capacitance neglected) that delivers 8 MW at 0.8 pf lagging with 33 kV held at the load end.",
     "energy_short_line", {"Vr": 33e3, "P": 8e6, "pf": 0.8, "R": 4, "X": 8, "pf_type": "lagging"}, "Vs"),
    ("phone", "11kV short feeder R1.2 X1.8 ohm/ph, 2MW .85pf lag at recv end -> VR%?",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.85, "R": 1.2, "X": 1.8}, "regulation_pct"),
    ("given_find", "Given: short line; receiving-end voltage 66 kV; load 20 MW at 0.9 pf leading; R = 5 Ω, X = 15 Ω per phase. Find: sending-end line voltage.",
     "energy_short_line", {"Vr": 66e3, "P": 20e6, "pf": 0.9, "R": 5, "X": 15, "pf_type": "leading"}, "Vs"),
    ("email", "Hello Ken, the 22 kV feeder (R 3 ohm and X 5 ohm per phase, short-line model) supplies 5 MW at 0.95 lagging with 22 kV at the load end. What are the three-phase line losses? Regards, Mia",
     "energy_short_line", {"Vr": 22e3, "P": 5e6, "pf": 0.95, "R": 3, "X": 5}, "losses"),

    # ---- single-diode current
    ("textbook", "With IL = 8.9 A, I0 = 80 pA, Rs = 0.35 Ω, Rsh = 420 Ω and a modified ideality factor nNsVth of 1.85 V, what current does the single-diode model give when the module is held at 32 V?",
     "energy_single_diode_current", {"V": 32, "IL": 8.9, "I0": 8e-11, "Rs": 0.35, "Rsh": 420, "nNsVth": 1.85}, "I"),
    ("phone", "I @ 28V? 1-diode: IL 9.3, I0 2e-10, Rs .25, Rsh 350, nNsVth 1.95 (A, A, Ω, Ω, V)",
     "energy_single_diode_current", {"V": 28, "IL": 9.3, "I0": 2e-10, "Rs": 0.25, "Rsh": 350, "nNsVth": 1.95}, "I"),
    ("given_find", "Given: IL = 10 A; I0 = 5e-11 A; Rs = 0.2 Ω; Rsh = 500 Ω; nNsVth = 1.75 V; terminal voltage V = 34 V (single-diode model). Find: power delivered.",
     "energy_single_diode_current", {"V": 34, "IL": 10, "I0": 5e-11, "Rs": 0.2, "Rsh": 500, "nNsVth": 1.75}, "P"),
    ("email", "Hi Jade, with the single-diode fit (IL 7.5 A, I0 1e-10 A, Rs 0.4 ohm, Rsh 300 ohm, n·Ns·Vth 1.6 V), how much power does the module deliver when held at 26 V? Best, Emil",
     "energy_single_diode_current", {"V": 26, "IL": 7.5, "I0": 1e-10, "Rs": 0.4, "Rsh": 300, "nNsVth": 1.6}, "P"),

    # ---- single-diode MPP
    ("textbook", "Find the maximum-power-point power of a module whose five single-diode parameters are IL = 9.2 A, I0 = 0.15 nA, Rs = 0.3 Ω, Rsh = 450 Ω and nNsVth = 1.9 V.",
     "energy_single_diode_mpp", {"IL": 9.2, "I0": 1.5e-10, "Rs": 0.3, "Rsh": 450, "nNsVth": 1.9}, "Pmp"),
    ("phone", "SDM mpp IL 8A I0 1e-9A Rs .5Ω Rsh 250Ω nNsVth 1.7V, Vmp?",
     "energy_single_diode_mpp", {"IL": 8, "I0": 1e-9, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.7}, "Vmp"),
    ("given_find", "Given: five-parameter model - photocurrent 10.5 A, saturation current 2e-10 A, series resistance 0.22 Ω, shunt resistance 600 Ω, nNsVth 2.0 V. Find: Pmp.",
     "energy_single_diode_mpp", {"IL": 10.5, "I0": 2e-10, "Rs": 0.22, "Rsh": 600, "nNsVth": 2.0}, "Pmp"),
    ("email", "Hi Omar, from the fitted single-diode parameters (IL 9.8 A, I0 6e-11 A, Rs 0.27 Ω, Rsh 380 Ω, nNsVth 1.8 V), what's the module's fill factor? Thanks, Rita",
     "energy_single_diode_mpp", {"IL": 9.8, "I0": 6e-11, "Rs": 0.27, "Rsh": 380, "nNsVth": 1.8}, "FF"),

    # ---- single-diode voltage
    ("textbook", "Using the single-diode equation (IL 9 A, I0 0.1 nA, Rs 0.3 Ω, Rsh 400 Ω, nNsVth 1.9 V), at what voltage does the module operate when the load draws 8.5 A?",
     "energy_single_diode_voltage", {"I": 8.5, "IL": 9, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "V"),
    ("phone", "V @ 5A? 1-diode IL 8.2A I0 3e-10A Rs .35 Rsh 300 nNsVth 1.8V",
     "energy_single_diode_voltage", {"I": 5, "IL": 8.2, "I0": 3e-10, "Rs": 0.35, "Rsh": 300, "nNsVth": 1.8}, "V"),
    ("given_find", "Given: terminal current 7 A; IL = 9.6 A; I0 = 1.2e-10 A; Rs = 0.28 Ω; Rsh = 350 Ω; nNsVth = 1.9 V (single-diode model). Find: output power.",
     "energy_single_diode_voltage", {"I": 7, "IL": 9.6, "I0": 1.2e-10, "Rs": 0.28, "Rsh": 350, "nNsVth": 1.9}, "P"),
    ("email", "Hi Felix, for the tracking test I'm holding the module at 9.0 A. With IL 9.9 A, I0 8e-11 A, Rs 0.3 ohm, Rsh 500 ohm and nNsVth 1.85 V in the single-diode model, what voltage will it sit at? Cheers, Nina",
     "energy_single_diode_voltage", {"I": 9.0, "IL": 9.9, "I0": 8e-11, "Rs": 0.3, "Rsh": 500, "nNsVth": 1.85}, "V"),

    # ---- single line-to-ground fault
    ("textbook", "Phase a is solidly earthed by a fault at a bus where X1 = X2 = 0.18 pu and X0 = 0.1 pu. Calculate the fault current in per unit, taking 1.0 pu prefault voltage.",
     "energy_slg_fault", {"X1": 0.18, "X2": 0.18, "X0": 0.1, "Vf": 1.0}, "Ia"),
    ("phone", "SLG X1 .12 X2 .12 X0 .3 pu, Zf j0.05, fault current pu?",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.3, "Xf": 0.05}, "Ia"),
    ("given_find", "Given: single line-to-ground fault; X1 = 0.25 pu; X2 = 0.22 pu; X0 = 0.15 pu; fault resistance 0.1 pu; Vf = 1.0 pu. Find: zero-sequence current |I0|.",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.22, "X0": 0.15, "Rf": 0.1, "Vf": 1.0}, "I0"),
    ("email", "Hi Tomasz, earth fault on phase a at the 11 kV bus: sequence reactances 0.15 / 0.15 / 0.06 pu (positive / negative / zero), solid fault. What voltage magnitude appears on phase b during the fault? Thanks, Dana",
     "energy_slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.06}, "Vb"),

    # ---- solar declination
    ("textbook", "What is the sun's declination on 10 March (n = 69) according to Cooper's 23.45° sine formula?",
     "energy_solar_declination", {"n": 69, "method": "cooper"}, "declination_deg"),
    ("phone", "δ in radians, day 300, spencer",
     "energy_solar_declination", {"n": 300, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 200; Spencer series. Find: solar declination in degrees.",
     "energy_solar_declination", {"n": 200, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Lara, what's the sun's declination on 1 May (day 121) using Cooper's formula? Cheers, Bram",
     "energy_solar_declination", {"n": 121, "method": "cooper"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle at Madrid (latitude 40.4° N, longitude 3.7° W) at 11:00 local standard time (UTC+1) on day 100 of the year.",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 100, "clock": 11, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth lat 35.7N lon 139.7E doy 180 14:30 JST (UTC+9)",
     "energy_solar_position", {"latitude": 35.7, "longitude": 139.7, "n": 180, "clock": 14.5, "utc_offset": 9}, "azimuth_deg"),
    ("given_find", "Given: latitude 34.0° S; longitude 151.2° E; day 15; local standard time 09:15; time zone UTC+10. Find: solar zenith angle.",
     "energy_solar_position", {"latitude": -34.0, "longitude": 151.2, "n": 15, "clock": 9.25, "utc_offset": 10}, "zenith_deg"),
    ("email", "Hi Rosa, for the shading study in Chicago (41.9° N, 87.6° W, UTC-6, standard time with no daylight saving) on day 280 at 16:00, what's the sun's elevation? Thanks, Hank",
     "energy_solar_position", {"latitude": 41.9, "longitude": -87.6, "n": 280, "clock": 16, "utc_offset": -6}, "elevation_deg"),

    # ---- hour angle / solar time
    ("textbook", "On day 60 a site at 8.5° E keeps UTC+1 standard time. Calculate the solar hour angle when the clocks read 10:30.",
     "energy_solar_time_hour_angle", {"n": 60, "clock": 10.5, "longitude": 8.5, "utc_offset": 1}, "hour_angle_deg"),
    ("phone", "solar time? 13:45 std time, lon 122.4W, UTC-8, doy 250",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 13.75, "longitude": -122.4, "utc_offset": -8}, "solar_time_h"),
    ("given_find", "Given: day 320; standard clock time 15:00; longitude 77.2° E; time zone UTC+5.5. Find: hour angle in degrees.",
     "energy_solar_time_hour_angle", {"n": 320, "clock": 15, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("email", "Hi Victor, at 08:20 local standard time on day 35, here at longitude 2.35° E (UTC+1), what's the apparent solar time? Cheers, Elise",
     "energy_solar_time_hour_angle", {"n": 35, "clock": 8 + 20 / 60, "longitude": 2.35, "utc_offset": 1}, "solar_time_h"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 150 cells in series operates at 0.72 V per cell and 210 A. Calculate the electrical power output of the stack.",
     "energy_stack_electrical_power", {"I": 210, "N": 150, "V_cell": 0.72}, "P"),
    ("phone", "P in kW: 320 cells, 400A, 0.68V avg",
     "energy_stack_electrical_power", {"I": 400, "N": 320, "V_cell": 0.68}, "P_kW"),
    ("given_find", "Given: electrolyser stack of N = 80 cells; V_cell = 1.95 V; I = 1200 A. Find: electrical power input.",
     "energy_stack_electrical_power", {"I": 1200, "N": 80, "V_cell": 1.95}, "P"),
    ("email", "Hi Mats, the PEM stack has 96 cells averaging 0.75 V each at 150 A. What electrical power is that? Best, Uma",
     "energy_stack_electrical_power", {"I": 150, "N": 96, "V_cell": 0.75}, "P"),

    # ---- sun angles
    ("textbook", "Compute the altitude (elevation) of the sun for a site at 32° N when δ = -12° and the hour angle is -45°, i.e. three hours before solar noon.",
     "energy_sun_angles", {"latitude": 32, "declination": -12, "hour_angle": -45}, "elevation_deg"),
    ("phone", "sun zenith, lat 52N decl 23.45 ω 15°",
     "energy_sun_angles", {"latitude": 52, "declination": 23.45, "hour_angle": 15}, "zenith_deg"),
    ("given_find", "Given: latitude φ = 25° S; declination δ = -20°; hour angle ω = +30°. Find: solar azimuth measured clockwise from north.",
     "energy_sun_angles", {"latitude": -25, "declination": -20, "hour_angle": 30}, "azimuth_deg"),
    ("email", "Hi Paula, at latitude 45° N with the declination at 5° and the sun two hours past solar noon (hour angle +30°), what's its elevation above the horizon? Thanks, Max",
     "energy_sun_angles", {"latitude": 45, "declination": 5, "hour_angle": 30}, "elevation_deg"),

    # ---- sunrise and sunset
    ("textbook", "Find the length of the day at latitude 60° N, longitude 10.75° E (time zone UTC+1) on day 172 of the year.",
     "energy_sunrise_sunset", {"latitude": 60, "longitude": 10.75, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("phone", "sunrise time lat 48.9N lon 2.35E doy 355 UTC+1",
     "energy_sunrise_sunset", {"latitude": 48.9, "longitude": 2.35, "n": 355, "utc_offset": 1}, "sunrise_h"),
    ("given_find", "Given: latitude 33.9° S; longitude 18.4° E; n = 172; time zone UTC+2. Find: day length in hours.",
     "energy_sunrise_sunset", {"latitude": -33.9, "longitude": 18.4, "n": 172, "utc_offset": 2}, "day_length_h"),
    ("email", "Hi Leah, for the PV monitoring schedule in Denver (39.7° N, 105.0° W, UTC-7) on day 80, at what time on the local standard clock is solar noon? Cheers, Raul",
     "energy_sunrise_sunset", {"latitude": 39.7, "longitude": -105.0, "n": 80, "utc_offset": -7}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "Generator 1 (reactance 0.15 pu) feeds bus 1 and generator 2 (reactance 0.2 pu) feeds bus 2; buses 1 and 2 are joined by a line of reactance 0.1 pu. For a bolted three-phase fault at bus 2 with a prefault voltage of 1.0 pu, find the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 0-2 0.2, 1-2 0.1", "fault_bus": 2, "Vf": 1.0}, "If"),
    ("phone", "3ph fault at bus 3, network 0-1 .1, 1-2 .2, 2-3 .15, 0-3 .4 pu, If in pu?",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 2-3 0.15, 0-3 0.4", "fault_bus": 3}, "If"),
    ("given_find", "Given: reactance network 0-1 j0.2, 1-2 j0.1, 0-2 j0.3, 2-3 j0.25 pu (node 0 = reference); bolted three-phase fault at bus 3; Vf = 1.0 pu; S_base = 100 MVA; V_base = 66 kV at bus 3. Find: fault current in amperes.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.1, 0-2 0.3, 2-3 0.25", "fault_bus": 3, "Vf": 1.0, "S_base": 100e6, "V_base": 66e3}, "If_A"),
    ("email", "Hi Wen, symmetrical fault check: sources behind 0.12 pu at bus 1 and 0.18 pu at bus 2, and a 0.08 pu line from bus 1 to bus 2. For a bolted three-phase fault at bus 2 with 1.05 pu prefault voltage, what voltage is left on bus 1 during the fault? Thanks, Per",
     "energy_symmetrical_fault", {"network": "0-1 0.12, 0-2 0.18, 1-2 0.08", "fault_bus": 2, "Vf": 1.05}, "V", 0),
]

ANSWERABLE += [
    # ---- synchronous generator
    ("textbook", "What line value of excitation EMF does an 11 kV star-connected round-rotor alternator (Xs = 1.2 Ω per phase, Ra neglected) need when delivering 1500 A at 0.85 pf lagging at rated voltage?",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 1500, "pf": 0.85, "Xs": 1.2, "Ra": 0, "pf_type": "lagging"}, "E_line"),
    ("phone", "alternator Y 480V, Ia 120A, pf 0.8 leading, Xs 1.5 Ra 0.1 ohm -> load angle δ?",
     "energy_synchronous_generator", {"VL": 480, "IL": 120, "pf": 0.8, "Xs": 1.5, "Ra": 0.1, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: cylindrical-rotor generator, star connected; terminal voltage 6.6 kV line; armature current 400 A; pf 0.9 lagging; Xs = 5 Ω per phase; Ra = 0.3 Ω per phase. Find: internal EMF (line-to-line).",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 400, "pf": 0.9, "Xs": 5, "Ra": 0.3, "pf_type": "lagging"}, "E_line"),
    ("email", "Hi Sanjay, the 13.8 kV star-connected alternator (Xs 2.2 ohm per phase, armature resistance negligible) is carrying 2000 A at unity power factor. What's the EMF per phase behind the synchronous reactance? Regards, Helga",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 2000, "pf": 1.0, "Xs": 2.2}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Determine the synchronous speed of a 10-pole alternator connected to a 50 Hz supply.",
     "energy_synchronous_speed", {"f": 50, "poles": 10}, "n_sync_rpm"),
    ("phone", "6 pole 60Hz motor @ 1164 rpm, slip?",
     "energy_synchronous_speed", {"f": 60, "poles": 6, "n_r": 1164 * RPM}, "slip"),
    ("given_find", "Given: supply frequency 50 Hz; 4 poles; slip 4 %. Find: synchronous speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 4, "s": 0.04}, "n_sync_rpm"),
    ("email", "Hi Tanja, the 8-pole induction motor driving the conveyor runs on the 60 Hz supply with 2.5 % slip. What's the shaft speed in rpm? Thanks, Rolf",
     "energy_synchronous_speed", {"f": 60, "poles": 8, "s": 0.025}, "n_rotor_rpm"),

    # ---- three-phase power
    ("textbook", "Calculate the total active power taken by a balanced delta load fed from a 415 V three-phase system when each line carries 35 A at 0.82 power factor lagging.",
     "energy_three_phase_power", {"VL": 415, "IL": 35, "pf": 0.82, "connection": "delta", "pf_type": "lagging"}, "P"),
    ("phone", "3ph 400V 63A pf .9 lag star, kvar?",
     "energy_three_phase_power", {"VL": 400, "IL": 63, "pf": 0.9, "connection": "star", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: balanced delta-connected load; V_L = 690 V; I_L = 120 A; pf = 0.88 leading. Find: total real power.",
     "energy_three_phase_power", {"VL": 690, "IL": 120, "pf": 0.88, "connection": "delta", "pf_type": "leading"}, "P"),
    ("email", "Hi Sara, the star-connected heater bank pulls 28 A per line off our 480 V three-phase supply at unity power factor. What voltage sits across each element? Cheers, Dev",
     "energy_three_phase_power", {"VL": 480, "IL": 28, "pf": 1.0, "connection": "star"}, "V_phase"),

    # ---- transformer loading
    ("textbook", "A 1000 kVA, 11/0.4 kV distribution transformer has a short-circuit voltage of 6 % (resistive part 1.1 %), a no-load loss of 1.7 kW and a no-load current of 0.5 %. With rated voltage applied on the HV side it supplies 700 kW and 300 kvar. Find the LV terminal voltage under this load.",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 11e3, "V_lv": 400, "vk": 0.06, "vkr": 0.011, "P0": 1700, "i0": 0.005, "P": 700e3, "Q": 300e3}, "V_lv_actual"),
    ("phone", "dist trafo 500kVA 20/0.42kV, uk 4.5% ur 1.3%, no-load 700W, i0 0.9%, feeding 380kW + 140kvar -> total P loss?",
     "energy_transformer_loading", {"sn": 500e3, "V_hv": 20e3, "V_lv": 420, "vk": 0.045, "vkr": 0.013, "P0": 700, "i0": 0.009, "P": 380e3, "Q": 140e3}, "P_loss"),
    ("given_find", "Given: transformer 2.5 MVA, 33 kV / 6.6 kV; vk = 7 %; vkr = 0.9 %; P0 = 3 kW; i0 = 0.4 %; load on the LV side 2 MW and 1.2 Mvar; rated HV voltage applied. Find: LV terminal voltage.",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 6.6e3, "vk": 0.07, "vkr": 0.009, "P0": 3000, "i0": 0.004, "P": 2e6, "Q": 1.2e6}, "V_lv_actual"),
    ("email", "Hi Marta, our 630 kVA 10/0.4 kV unit (6 % short-circuit voltage, 1.0 % resistive, 1.2 kW no-load loss, 0.8 % no-load current) is feeding 550 kW and 250 kvar. What loading, in percent of rated current, does that correspond to? Thanks, Joel",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.06, "vkr": 0.01, "P0": 1200, "i0": 0.008, "P": 550e3, "Q": 250e3}, "loading_pct"),

    # ---- transformer maximum efficiency
    ("textbook", "Core loss 1.2 kW, full-load copper loss 4.8 kW: at what per-unit load will this 500 kVA transformer, serving a 0.8 pf load, be most efficient?",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 1200, "P_cu_fl": 4800, "pf": 0.8}, "load_fraction"),
    ("phone", "xfmr 250kVA Pcore 800W Pcu FL 3.2kW pf .85, max eff %?",
     "energy_transformer_max_efficiency", {"S": 250e3, "P_core": 800, "P_cu_fl": 3200, "pf": 0.85}, "efficiency_max_pct"),
    ("given_find", "Given: 1 MVA unit; iron loss 2.1 kW; copper loss at rated load 9.5 kW; load pf 0.9. Find: fraction of full load at which efficiency peaks.",
     "energy_transformer_max_efficiency", {"S": 1e6, "P_core": 2100, "P_cu_fl": 9500, "pf": 0.9}, "load_fraction"),
    ("email", "Hi Ben, for the 100 kVA pole-mount unit (500 W iron loss, 1.8 kW copper loss at full load, load pf 0.95), at what kVA does it reach peak efficiency? Cheers, Nell",
     "energy_transformer_max_efficiency", {"S": 100e3, "P_core": 500, "P_cu_fl": 1800, "pf": 0.95}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V single-phase transformer has an equivalent series impedance of 1.2 + j3.6 Ω referred to the primary, a core-loss resistance of 60 kΩ and a magnetizing reactance of 12 kΩ on the primary side. Find the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 3.6, "Rc": 60e3, "Xm": 12e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "xfmr 20kVA 4160/240V, Req 8Ω Xeq 20Ω Rc 100kΩ Xm 25kΩ (HV side), 75% load pf .9 lag, eff?",
     "energy_transformer_performance", {"S": 20e3, "V1": 4160, "V2": 240, "Req": 8, "Xeq": 20, "Rc": 100e3, "Xm": 25e3, "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: 100 kVA, 11000/415 V transformer; Req = 12 Ω and Xeq = 45 Ω referred to the HV side; Rc = 250 kΩ; Xm = 60 kΩ; half load at unity power factor. Find: voltage regulation (%).",
     "energy_transformer_performance", {"S": 100e3, "V1": 11000, "V2": 415, "Req": 12, "Xeq": 45, "Rc": 250e3, "Xm": 60e3, "load": 0.5, "pf": 1.0}, "regulation_pct"),
    ("email", "Hi Ilse, the 10 kVA 1000/100 V transformer (referred to the HV side: Req 2 ohm, Xeq 6 ohm, Rc 40 kohm, Xm 8 kohm) feeds full load at 0.85 pf leading. What primary voltage is needed to hold 100 V on the secondary? Thanks, Aaron",
     "energy_transformer_performance", {"S": 10e3, "V1": 1000, "V2": 100, "Req": 2, "Xeq": 6, "Rc": 40e3, "Xm": 8e3, "load": 1.0, "pf": 0.85, "pf_type": "leading"}, "V1_required"),

    # ---- transformer tests
    ("textbook", "Open-circuit and short-circuit tests on a single-phase transformer gave: open-circuit test 240 V, 1.8 A, 85 W; short-circuit test 48 V, 20.8 A, 610 W. Determine the equivalent leakage reactance referred to the side on which the short-circuit test was made.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 1.8, "Poc": 85, "Vsc": 48, "Isc": 20.8, "Psc": 610}, "Xeq"),
    ("phone", "xfmr tests: no-load 400V/2.5A/150W, s/c 22V/50A/700W. Xeq?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 2.5, "Poc": 150, "Vsc": 22, "Isc": 50, "Psc": 700}, "Xeq"),
    ("given_find", "Given: no-load (OC) readings 2200 V, 0.75 A, 560 W; short-circuit readings 90 V, 21.7 A, 1100 W. Find: Xm, the magnetizing branch reactance.",
     "energy_transformer_tests", {"Voc": 2200, "Ioc": 0.75, "Poc": 560, "Vsc": 90, "Isc": 21.7, "Psc": 1100}, "Xm"),
    ("email", "Hi Karin, results from the lab: the no-load test at 230 V drew 0.45 A and 38 W; the short-circuit test at 12.5 V drew 8.7 A and 62 W. What's the equivalent series resistance seen from the short-circuit side? Cheers, Luca",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.45, "Poc": 38, "Vsc": 12.5, "Isc": 8.7, "Psc": 62}, "Req"),

    # ---- two-bus load flow
    ("textbook", "A constant-power load of 8 MW + j4.5 Mvar is supplied from a stiff 33 kV bus over a line of 3 + j6 Ω per phase. Solve the two-bus load flow for the load-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 3, "X": 6, "P": 8e6, "Q": 4.5e6}, "Vr"),
    ("phone", "2-bus LF Vs 11kV, R .8 X 1.5 Ω, load 3MW 1.2Mvar, volt drop %?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.8, "X": 1.5, "P": 3e6, "Q": 1.2e6}, "voltage_drop_pct"),
    ("given_find", "Given: sending end 132 kV (slack); line R = 10 Ω, X = 40 Ω per phase; constant-power load 80 MW and -10 Mvar (capacitive). Find: receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 10, "X": 40, "P": 80e6, "Q": -10e6}, "Vr"),
    ("email", "Hi Pedro, the 66 kV source feeds a 40 MW, 15 Mvar load through R 6 ohm and X 20 ohm per phase. How much real power is lost in the line? Regards, Signe",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 6, "X": 20, "P": 40e6, "Q": 15e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A turbine with the power curve 3 m/s: 0 kW, 6 m/s: 250 kW, 9 m/s: 900 kW, 12 m/s: 2000 kW, 25 m/s: 2000 kW is installed where the wind follows a Weibull distribution with k = 2.0 and c = 8 m/s. Estimate the annual energy production.",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 250, 900, 2000, 2000], "k": 2.0, "c": 8}, "AEP_MWh"),
    ("phone", "CF? turbine 4/0, 7/300, 10/1000, 13/1800, 25/1800 (m/s / kW) at weibull c 7.5 k 2.2",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 300, 1000, 1800, 1800], "k": 2.2, "c": 7.5}, "capacity_factor"),
    ("given_find", "Given: power curve v = 3, 5, 8, 11, 14, 25 m/s with P = 0, 80, 500, 1400, 1500, 1500 kW; Weibull k = 1.8, c = 6.5 m/s. Find: mean power output in kW.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 80, 500, 1400, 1500, 1500], "k": 1.8, "c": 6.5}, "mean_power_kW"),
    ("email", "Hi Maya, for the winter quarter only (2160 hours) the site fits a Weibull with k = 2.4 and c = 9 m/s. Using the curve 3 m/s 0, 6 m/s 350, 9 m/s 1300, 12 m/s 3000 and 25 m/s 3000 kW, how many MWh would we get over that period? Thanks, Leon",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 350, 1300, 3000, 3000], "k": 2.4, "c": 9, "hours": 2160}, "AEP_MWh"),

    # ---- Weibull wind statistics
    ("textbook", "Find the mean power density of the wind, in W/m², at a site described by Weibull parameters k = 2.1 and c = 7.8 m/s, with ρ = 1.225 kg/m³.",
     "energy_weibull_wind", {"k": 2.1, "c": 7.8, "rho": 1.225}, "power_density"),
    ("phone", "avg wind speed from weibull c 6.5 k 1.8 (rho 1.2)",
     "energy_weibull_wind", {"k": 1.8, "c": 6.5, "rho": 1.2}, "v_mean"),
    ("given_find", "Given: Weibull shape 2.5, scale 9.2 m/s, air density 1.18 kg/m³. Find: power density averaged over the distribution (W/m²).",
     "energy_weibull_wind", {"k": 2.5, "c": 9.2, "rho": 1.18}, "power_density"),
    ("email", "Hi Ruth, the met data fit a Weibull with k = 2 and c = 6 m/s (air density about 1.22 kg/m3). What's the most probable wind speed? Cheers, Otto",
     "energy_weibull_wind", {"k": 2, "c": 6, "rho": 1.22}, "v_most_probable"),

    # ---- wind power
    ("textbook", "An 82 m diameter rotor faces an 11 m/s wind in air of 1.225 kg/m³. How much power does the wind carry through the swept disc?",
     "energy_wind_power", {"rho": 1.225, "D": 82, "v": 11}, "P_wind"),
    ("phone", "wind pwr D 126m v 8m/s rho 1.22 cp .45 -> P?",
     "energy_wind_power", {"rho": 1.22, "D": 126, "v": 8, "cp": 0.45}, "P"),
    ("given_find", "Given: rotor diameter 40 m; wind speed 12 m/s; air density 1.2 kg/m³. Find: power available in the wind.",
     "energy_wind_power", {"rho": 1.2, "D": 40, "v": 12}, "P_wind"),
    ("email", "Hi Lena, for the small-rotor concept (6 m diameter) in a 14 m/s wind with air at 1.19 kg/m3, what's the wind power density in W/m2? Thanks, Ivar",
     "energy_wind_power", {"rho": 1.19, "D": 6, "v": 14}, "power_density"),

    # ---- log-law shear
    ("textbook", "Farmland with z0 = 3 cm: a cup anemometer at 10 m reads 6.4 m/s. What does the logarithmic profile give at a height of 85 m?",
     "energy_wind_shear_log", {"v1": 6.4, "h1": 10, "h2": 85, "z0": 0.03}, "v2"),
    ("phone", "log law 5.1m/s @20m -> 100m, z0 0.2m",
     "energy_wind_shear_log", {"v1": 5.1, "h1": 20, "h2": 100, "z0": 0.2}, "v2"),
    ("given_find", "Given: v1 = 7.5 m/s at h1 = 60 m; roughness length z0 = 0.5 m; surrounding forest 15 m tall (displacement height 0.7 d); target height 140 m; logarithmic profile. Find: v2.",
     "energy_wind_shear_log", {"v1": 7.5, "h1": 60, "h2": 140, "z0": 0.5, "d": 15}, "v2"),
    ("email", "Hi Sara, the floating lidar reads 8.3 m/s at 40 m over open sea (roughness length 0.2 mm). Using the log law, what would we see at 150 m? Cheers, Nils",
     "energy_wind_shear_log", {"v1": 8.3, "h1": 40, "h2": 150, "z0": 0.0002}, "v2"),

    # ---- power-law shear
    ("textbook", "The wind speed measured at 10 m averages 5.8 m/s. Using the power law with a shear exponent of 0.16, estimate the mean wind speed at a hub height of 100 m.",
     "energy_wind_shear_power_law", {"v1": 5.8, "h1": 10, "h2": 100, "alpha": 0.16}, "v2"),
    ("phone", "power law 6.4m/s @30m to 90m, α 0.25",
     "energy_wind_shear_power_law", {"v1": 6.4, "h1": 30, "h2": 90, "alpha": 0.25}, "v2"),
    ("given_find", "Given: v1 = 4.2 m/s at h1 = 18 m; h2 = 45 m; power-law exponent α = 1/7. Find: v2.",
     "energy_wind_shear_power_law", {"v1": 4.2, "h1": 18, "h2": 45, "alpha": 1 / 7}, "v2"),
    ("email", "Hi Tom, the anemometer on the 25 m mast gives 6.9 m/s. With a power-law shear exponent of 0.2, what should the 120 m hub see? Thanks, Una",
     "energy_wind_shear_power_law", {"v1": 6.9, "h1": 25, "h2": 120, "alpha": 0.2}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "A 300 kVA transformer has a full-load copper loss of 3.5 kW and supplies a load at 0.9 power factor. Find the load at which its efficiency is a maximum.",
     "missing: the core (no-load) loss is not given"),
    ("textbook", "A short 33 kV three-phase line with a resistance of 5 Ω per phase supplies 10 MW at 0.8 power factor lagging. Find the sending-end voltage.",
     "missing: the line reactance is not given"),
    ("textbook", "A three-phase, 4-pole induction motor is supplied at 50 Hz. Determine the speed of its rotor.",
     "missing: neither the slip nor any load condition is given"),
    ("textbook", "A boost converter steps a 48 V battery voltage up to a 400 V DC link. Determine the required duty cycle in continuous conduction.",
     "capability absent: no power-electronic converter calculations"),
    ("textbook", "A combined-cycle plant burns natural gas with a lower heating value of 50 MJ/kg at 12 kg/s and exports 420 MW. Determine the plant heat rate in kJ/kWh.",
     "capability absent: no thermal power-plant heat-rate calculation"),
    ("textbook", "Find the wind speed 20 m below ground level (h = -20 m) from a 6 m/s reading at 10 m, power-law exponent 0.14.",
     "impossible: a negative target height"),
    ("textbook", "A PV module with a NOCT of 45 °C operates at a plane-of-array irradiance of -300 W/m² in 25 °C air. Estimate its cell temperature.",
     "impossible: a negative irradiance"),
    ("textbook", "Compute the relative optical air mass for a solar zenith angle of 120° using the Kasten-Young formula.",
     "impossible: the sun is below the horizon (zenith must be under 90°)"),
    ("textbook", "A balanced star-connected load draws 40 A from a 400 V supply at a power factor of 0.8 and consumes 30 kW of real power. Find its reactive power.",
     "contradictory: sqrt(3) x 400 V x 40 A x 0.8 is 22.2 kW, not 30 kW"),
    ("textbook", "A battery with 100 Ah capacity starts at a state of charge of 140 % and is discharged at 10 A for 2 h. Find the final state of charge by coulomb counting.",
     "impossible: a state of charge above 100 %"),
    ("textbook", "Using the Muneer sky-diffuse model, compute the irradiance on a 30° south-facing plane when DNI = 700 W/m², GHI = 650 W/m², DHI = 120 W/m², the zenith is 40°, the solar azimuth 180° and the albedo 0.2.",
     "method not offered: no Muneer transposition model"),
    ("textbook", "Compute the relative air mass at a solar zenith angle of 60° using Rozenberg's (1966) formula.",
     "method not offered: Rozenberg is not among the air-mass models"),
    ("textbook", "Using the Sandia (CEC) inverter model with Paco = 5 kW, Pdco = 5.2 kW, Vdco = 400 V, Pso = 25 W and C0 = -4e-6 1/W, find the AC output for a DC input of 3 kW at 380 V.",
     "method not offered: only the PVWatts inverter model exists"),
    ("textbook", "Determine the overall heat-transfer coefficient of a shell-and-tube heat exchanger cooling transformer oil with water.",
     "capability absent: no heat-exchanger design"),
    ("textbook", "Explain how much power a wind turbine produces.",
     "too vague: no turbine, wind or site data at all"),

    # ---- phone
    ("phone", "sync speed 50Hz motor?",
     "missing: the number of poles is not given"),
    ("phone", "3ph P? 400V pf .85 star",
     "missing: the line current is not given"),
    ("phone", "NOCT cell temp, Ta 30C G 800",
     "missing: the module NOCT is not given"),
    ("phone", "LCOE solar farm 20MW 1.1M$/MW 8% 25yr?",
     "capability absent: no levelised-cost calculation"),
    ("phone", "cable ampacity 240mm2 XLPE in duct 35C soil?",
     "capability absent: no cable ampacity rating"),
    ("phone", "3ph 415V 20A pf 1.3, kW?",
     "impossible: a power factor above 1"),
    ("phone", "log law 6m/s @10m to 80m z0 0m",
     "impossible: the roughness length must be positive"),
    ("phone", "declination doy 172 bourges formula",
     "method not offered: only Cooper and Spencer declination formulas"),
    ("phone", "fault current?",
     "too vague: no fault type or network data"),
    ("phone", "H2 tank 1m3 2000bar 300K mass?",
     "impossible: 2000 bar is beyond the equation of state's range (at most 1500 bar)"),
    ("phone", "kWh per kg H2? electrolyser 100 cells @ 0.5 V/cell, 1 kA",
     "impossible: a cell voltage of 0.5 V is below the reversible voltage (1.23 V)"),
    ("phone", "EoT day 400",
     "impossible: the day of the year cannot exceed 366"),
    ("phone", "xfmr eff?",
     "too vague: no transformer data"),
    ("phone", "IAM aoi 50 martin-ruiz ar .16",
     "method not offered: only ASHRAE and physical IAM models"),
    ("phone", "battery SOH from EIS spectrum?",
     "capability absent: no state-of-health estimation"),

    # ---- given_find
    ("given_find", "Given: Weibull scale 8.5 m/s; ρ = 1.2 kg/m³; shape factor unknown. Find: mean power density.",
     "missing: the Weibull shape factor k is not given"),
    ("given_find", "Given: X1 = 0.1 pu; X2 = 0.1 pu; bolted fault; Vf = 1.0 pu. Find: single line-to-ground fault current.",
     "missing: the zero-sequence reactance X0 is not given"),
    ("given_find", "Given: latitude 40° N; day 172; local clock time 10:00. Find: solar elevation.",
     "missing: the longitude and the time zone are not given"),
    ("given_find", "Given: fuel-cell stack current 200 A; cell voltage 0.7 V. Find: hydrogen consumption.",
     "missing: the number of cells is not given"),
    ("given_find", "Given: gas-turbine compressor pressure ratio 18; inlet air 15 °C; turbine inlet 1400 °C. Find: Brayton-cycle thermal efficiency.",
     "capability absent: no gas-turbine cycle analysis"),
    ("given_find", "Given: air-source heat pump, 12 kW heating, COP 3.4 at 7 °C outdoor. Find: seasonal performance factor.",
     "capability absent: no heat-pump performance model"),
    ("given_find", "Given: isotropic model; tilt 25° facing south (180°); sun at zenith 40°, azimuth 170°; DNI 750 W/m², GHI 450 W/m², DHI 650 W/m²; albedo 0.2. Find: total POA irradiance.",
     "contradictory: the diffuse irradiance exceeds the global irradiance"),
    ("given_find", "Given: shape factor 0.5, scale 9 m/s (Weibull); air density 1.225 kg/m³. Find: average wind speed.",
     "impossible: the shape factor must exceed 1"),
    ("given_find", "Given: transformer 1000 kVA, 11/0.4 kV; vk = 4 %; vkr = 6 %; P0 = 1.5 kW; i0 = 0.5 %; load 600 kW, 200 kvar. Find: LV voltage under load.",
     "impossible: the resistive part exceeds the short-circuit voltage"),
    ("given_find", "Given: solar zenith 30°; site altitude 500 m; precipitable water 1.5 cm; aerosol optical depth 0.1. Find: clear-sky GHI by the Bird model.",
     "method not offered: only Haurwitz and Ineichen clear-sky models"),
    ("given_find", "Given: GHI 500 W/m²; zenith 40°; day 100. Find: DNI by the Boland-Ridley-Lauret model.",
     "method not offered: only Erbs and DISC decompositions"),
    ("given_find", "Given: a 132 kV network. Find: the fault level.",
     "too vague: no network data or fault type"),
    ("given_find", "Given: PVWatts power temperature coefficient -0.4 %/K; cell temperature 45 °C. Find: DC power.",
     "missing: the array rating and the irradiance are not given"),
    ("given_find", "Given: four-bus system, line and load data as in the attached table. Find: bus voltages by Newton-Raphson.",
     "missing: the line and load data are not given"),
    ("given_find", "Given: solar zenith 30°; panel tilt 20°. Find: angle of incidence.",
     "missing: the solar and surface azimuths are not given"),

    # ---- email
    ("email", "Hi Tom, can you work out how much hydrogen our electrolyser makes per hour? It runs at 1.9 V per cell and 2 kA. Thanks, Ingrid",
     "missing: the number of cells is not given"),
    ("email", "Hello, what's the simple payback period of the 500 kWp rooftop if it costs 400k and saves 60k a year after degradation and tariff escalation? Cheers, Wim",
     "capability absent: no financial payback analysis"),
    ("email", "Hi Anja, could you estimate the CO2 emissions avoided each year by the 30 MW wind farm compared with the coal fleet? Best, Karl",
     "capability absent: no emissions accounting"),
    ("email", "Hi, the substation transformer seems to be running hot - can you have a look at the numbers and tell me whether it's OK? Thanks, Pat",
     "too vague: no data and no defined quantity"),
    ("email", "Hi Sue, the rotor is 100 m across, air 1.225 kg/m3, wind 12 m/s and the power coefficient is 0.65. What power does it deliver? Thanks, Ray",
     "impossible: a power coefficient above the Betz limit (16/27)"),
    ("email", "Hi Mo, our 11 kV generator is carrying 500 A at a power factor of 1.1 lagging, Xs 2 ohm per phase. What's the internal EMF? Cheers, Jen",
     "impossible: a power factor above 1"),
    ("email", "Hi Ana, please use the Engerer2 decomposition to split GHI of 550 W/m2 at 45° zenith on day 200 and give me the DNI. Thanks, Tobias",
     "method not offered: only Erbs and DISC decompositions"),
    ("email", "Hi Luis, for the cell temperature can you use the Ross coefficient model with k = 0.03 K m2/W? Irradiance 900 W/m2, air 30 °C. Thanks, Mira",
     "method not offered: no Ross temperature model"),
    ("email", "Hi, for the 11 kV cable, what's its per-unit reactance on the 100 MVA system base? Regards, Gus",
     "missing: the cable reactance in ohms is not given"),
    ("email", "Hi Henrik, critical clearing angle please: mechanical input 1.2 pu, pre-fault amplitude 1.0 pu, zero during the fault and 0.9 pu after. Best, Noor",
     "impossible: the mechanical power exceeds the pre-fault transfer limit"),
    ("email", "Hi Lise, what time does the sun rise in Longyearbyen (78.2° N, 15.6° E, UTC+1) on day 172? Cheers, Arne",
     "impossible: polar day, the sun does not set or rise"),
    ("email", "Hi Nate, we only did one bench test on the AGM block (5 A for 20 h). What would Peukert predict for the run time at 10 A? Thanks, Grace",
     "missing: at least two tests are needed to fit the Peukert exponent"),
    ("email", "Hey, how much will the rooftop PV make this year? Thanks, Bea",
     "too vague: no system size, location or irradiance"),
    ("email", "Hi Omar, could you compute the current THD of the 60 kW inverter from the harmonic spectrum we logged yesterday? Best, Julia",
     "capability absent: no harmonic analysis"),
    ("email", "Hi Una, the mast reads 6 m/s at 50 m and 4.6 m/s at 10 m. What shear exponent does that imply? Thanks, Tom",
     "capability absent: no shear-exponent fit from two heights"),
]
