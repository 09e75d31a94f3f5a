"""Blind reader question set 23.

Written from the capability records in model.json alone (procedure keys,
names, methods, assumptions, inputs and outputs), without reading how the
program parses questions and without running the reader on any of them.
Each capability has four answerable questions, one per register (textbook,
phone, given_find, email); inputs are stated in the record's own SI unit
after converting what the question says. REFUSED holds 15 questions per
register that must not be answered with a number: a required value missing,
a capability the model lacks, an impossible or contradictory value, a method
the capability does not offer, or a question too vague to pick a capability.
"""
import math

KWH = 3.6e6
AH = 3600.0
RPM = 2 * math.pi / 60.0
C0 = 273.15
BAR = 1e5

ANSWERABLE = []

ANSWERABLE += [
    # ---- actuator disc
    ("textbook", "A wind turbine rotor 100 m in diameter is treated as an ideal actuator disc in a 9 m/s wind with air of density 1.225 kg/m³. For an axial induction factor of 0.28, calculate the power extracted from the flow.",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.225, "D": 100, "v": 9}, "P"),
    ("phone", "act disc a 0.15 D40m 12m/s rho 1.2, far wake speed?",
     "energy_actuator_disc", {"a": 0.15, "rho": 1.2, "D": 40, "v": 12}, "v_wake"),
    ("given_find", "Given: ideal actuator disc; a = 0.3; ρ = 1.23 kg/m³; D = 70 m; U∞ = 10 m/s. Find: the power coefficient C_P.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.23, "D": 70, "v": 10}, "Cp"),
    ("email", "Hello Priya, for the momentum-theory slide I'd like the power coefficient of an actuator disc running at an axial induction factor of 0.22. Rotor is 126 m across, wind 8 m/s, air at 1.19 kg/m³. Regards, Jonas",
     "energy_actuator_disc", {"a": 0.22, "rho": 1.19, "D": 126, "v": 8}, "Cp"),

    # ---- air mass
    ("textbook", "The sun stands 25° above the horizon. Taking the Kasten–Young (1989) expression, what is the relative optical air mass?",
     "energy_air_mass", {"zenith": 65}, "AM_relative"),
    ("phone", "rel airmass zen 80° gueymard 2003 formula",
     "energy_air_mass", {"zenith": 80, "model": "gueymard2003"}, "AM_relative"),
    ("given_find", "Given: solar zenith angle 60°; barometric pressure 900 mbar; Kasten–Young 1989 model. Find: absolute air mass.",
     "energy_air_mass", {"zenith": 60, "pressure": 90000}, "AM_absolute"),
    ("email", "Hi Sam, could you give me the relative air mass for a zenith angle of 45 degrees using the Pickering (2002) formula? Need it for the spectral runs. Thanks, Ana",
     "energy_air_mass", {"zenith": 45, "model": "pickering2002"}, "AM_relative"),

    # ---- angle of incidence
    ("textbook", "A solar collector is inclined 25° from the horizontal and oriented 20° east of south (surface azimuth 160° measured clockwise from north). Find the angle of incidence of the beam radiation when the solar zenith angle is 40° and the solar azimuth is 135°.",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 160, "zenith": 40, "azimuth": 135}, "aoi_deg"),
    ("phone", "cos(aoi)? tilt 30 south facing (180), sun zen 45 az 200",
     "energy_angle_of_incidence", {"tilt": 30, "surface_azimuth": 180, "zenith": 45, "azimuth": 200}, "cos_aoi"),
    ("given_find", "Given: β = 10°; surface azimuth γ = 225° (south-west); θz = 35°; solar azimuth 240°. Find: the angle of incidence in degrees.",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 225, "zenith": 35, "azimuth": 240}, "aoi_deg"),
    ("email", "Hey, the carport modules are tilted just 5° and face north (azimuth 0°). At the moment I'm interested in, the sun's zenith is 62° and its azimuth is 300°. What's the incidence angle on the modules? Thanks, Raj",
     "energy_angle_of_incidence", {"tilt": 5, "surface_azimuth": 0, "zenith": 62, "azimuth": 300}, "aoi_deg"),

    # ---- battery pack sizing
    ("textbook", "An electric boat needs a 96 V, 20 kWh battery assembled from 3.7 V, 25 Ah pouch cells. Determine the total number of cells required.",
     "energy_battery_pack_sizing", {"V_target": 96, "E_target": 20 * KWH, "V_cell": 3.7, "Q_cell": 25 * AH}, "N_cells"),
    ("phone", "pack 350V 75kWh w/ 3.65V 60Ah cells -> total cell count",
     "energy_battery_pack_sizing", {"V_target": 350, "E_target": 75 * KWH, "V_cell": 3.65, "Q_cell": 60 * AH}, "N_cells"),
    ("given_find", "Given: required pack voltage 12.8 V; required energy 5 kWh; LiFePO4 cell 3.2 V, 105 Ah. Find: the resulting pack capacity in Ah.",
     "energy_battery_pack_sizing", {"V_target": 12.8, "E_target": 5 * KWH, "V_cell": 3.2, "Q_cell": 105 * AH}, "Q_pack_Ah"),
    ("email", "Hi Mark, for the e-bike project we need a 36 V nominal pack with at least 700 Wh, built from 18650 cells rated 3.6 V and 3.5 Ah. How many parallel strings does that come to? Cheers, Ines",
     "energy_battery_pack_sizing", {"V_target": 36, "E_target": 700 * 3600.0, "V_cell": 3.6, "Q_cell": 3.5 * AH}, "N_parallel"),

    # ---- battery RC discharge
    ("textbook", "A cell is represented by a first-order Thevenin equivalent circuit with an open-circuit voltage of 3.6 V, a series resistance of 20 mΩ and an RC pair of 30 mΩ and 1200 F. Find the terminal voltage 45 s after a constant 10 A discharge begins.",
     "energy_battery_rc_discharge", {"OCV": 3.6, "R0": 0.02, "R1": 0.03, "C1": 1200, "I": 10, "t": 45}, "V_terminal"),
    ("phone", "1RC cell ocv 3.75V r0 10mohm r1 25mohm c1 2.4kF, 40A for 90s, heat generated?",
     "energy_battery_rc_discharge", {"OCV": 3.75, "R0": 0.01, "R1": 0.025, "C1": 2400, "I": 40, "t": 90}, "heat"),
    ("given_find", "Given: OCV = 3.9 V; R0 = 0.018 Ω; R1 = 0.012 Ω; C1 = 5000 F; discharge current 25 A; elapsed time 10 min. Find: the terminal voltage.",
     "energy_battery_rc_discharge", {"OCV": 3.9, "R0": 0.018, "R1": 0.012, "C1": 5000, "I": 25, "t": 600}, "V_terminal"),
    ("email", "Hi all, with the single-RC cell model from the HPPC fit (OCV 3.68 V, R0 = 14 mΩ, R1 = 22 mΩ, C1 = 1800 F), what terminal voltage should we see 20 seconds into a 35 A discharge step? Best, Karim",
     "energy_battery_rc_discharge", {"OCV": 3.68, "R0": 0.014, "R1": 0.022, "C1": 1800, "I": 35, "t": 20}, "V_terminal"),

    # ---- Faiman
    ("textbook", "Estimate the PV module temperature with the Faiman model (U0 = 25 W/m²K, U1 = 6.84 W·s/m³K) for a plane-of-array irradiance of 850 W/m², ambient air at 32 °C and a wind speed of 2 m/s.",
     "energy_cell_temperature_faiman", {"poa": 850, "T_air": 32 + C0, "wind": 2, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman Tmod? 1050 W/m2 poa, 40C amb, wind 0.8",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": 40 + C0, "wind": 0.8}, "T_cell_C"),
    ("given_find", "Given: POA irradiance 600 W/m²; air temperature 10 °C; wind speed 5 m/s; Faiman coefficients u0 = 28 W/m²K and u1 = 4 W·s/m³K. Find: module temperature in K.",
     "energy_cell_temperature_faiman", {"poa": 600, "T_air": 10 + C0, "wind": 5, "u0": 28, "u1": 4}, "T_cell"),
    ("email", "Dear Olga, for the thermal check on string 3 I'm using the Faiman model with its default coefficients: 720 W/m² on the modules, 18 °C ambient, wind around 2.5 m/s. Could you send me the module temperature in °C? Kind regards, Felix",
     "energy_cell_temperature_faiman", {"poa": 720, "T_air": 18 + C0, "wind": 2.5}, "T_cell_C"),

    # ---- NOCT
    ("textbook", "A module with a nominal operating cell temperature of 45 °C receives 1000 W/m² while the ambient temperature is 25 °C. Using the NOCT method, estimate the cell temperature.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 25 + C0, "noct": 45 + C0}, "T_cell_C"),
    ("phone", "noct 47C, G 700 W/m2, Tamb 12C -> Tcell",
     "energy_cell_temperature_noct", {"poa": 700, "T_air": 12 + C0, "noct": 47 + C0}, "T_cell_C"),
    ("given_find", "Given: NOCT = 44 °C; G_POA = 920 W/m²; T_a = 36 °C. Find: the cell temperature in kelvin.",
     "energy_cell_temperature_noct", {"poa": 920, "T_air": 36 + C0, "noct": 44 + C0}, "T_cell"),
    ("email", "Hi, the datasheet lists NOCT as 48 °C. On a 5 °C winter day with 550 W/m² hitting the panels, what cell temperature would the simple NOCT formula give? Thanks, Pete",
     "energy_cell_temperature_noct", {"poa": 550, "T_air": 5 + C0, "noct": 48 + C0}, "T_cell_C"),

    # ---- SAPM
    ("textbook", "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, find the cell temperature at 900 W/m² plane-of-array irradiance, 27 °C ambient and a 10 m wind speed of 3 m/s.",
     "energy_cell_temperature_sapm", {"poa": 900, "T_air": 27 + C0, "wind": 3, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back-of-module temp, close mount glass/glass, 800 W/m2, 30C, wind 1m/s",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": 30 + C0, "wind": 1, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: SAPM thermal model; insulated-back glass/polymer module; G = 1000 W/m²; T_air = 20 °C; wind speed at 10 m = 2 m/s. Find: cell temperature in °C.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 20 + C0, "wind": 2, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),
    ("email", "Hi Jo, for the warehouse roof with glass/polymer modules on open racks: 750 W/m² POA, 24 °C air, 4 m/s wind (10 m mast). What does the Sandia model give for the back-of-module temperature? Cheers, Ruth",
     "energy_cell_temperature_sapm", {"poa": 750, "T_air": 24 + C0, "wind": 4, "mount": "open_rack_glass_polymer"}, "T_module_C"),

    # ---- Haurwitz
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 40°.",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("phone", "haurwitz ghi @ zenith 75",
     "energy_clear_sky_haurwitz", {"zenith": 75}, "ghi"),
    ("given_find", "Given: apparent zenith angle 20°; cloudless sky; Haurwitz model. Find: clear-sky GHI.",
     "energy_clear_sky_haurwitz", {"zenith": 20}, "ghi"),
    ("email", "Hi, quick clear-sky sanity check with the Haurwitz model: sun at 35° elevation, i.e. a zenith of 55°. What global horizontal irradiance does it predict? Thanks, Mei",
     "energy_clear_sky_haurwitz", {"zenith": 55}, "ghi"),

    # ---- Ineichen
    ("textbook", "Using the Ineichen–Perez clear-sky model, compute the direct normal irradiance at a site 1200 m above sea level on day 180 of the year, when the apparent solar zenith angle is 25° and the Linke turbidity factor is 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 3.5, "altitude": 1200, "n": 180}, "dni"),
    ("phone", "ineichen clearsky ghi zen 50 TL 4 alt 300m doy 90",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": 300, "n": 90}, "ghi"),
    ("given_find", "Given: zenith 35°; Linke turbidity 2.8; site elevation 2 km; day of year 15. Find: clear-sky global horizontal irradiance (Ineichen model).",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 2.8, "altitude": 2000, "n": 15}, "ghi"),
    ("email", "Hello Ravi, our coastal site is basically at sea level (0 m). For 10 June (day 161), with an apparent zenith of 30° and a Linke turbidity of 3.2, what clear-sky GHI does Ineichen give? Regards, Sofia",
     "energy_clear_sky_ineichen", {"zenith": 30, "linke_turbidity": 3.2, "altitude": 0, "n": 161}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 100 Ah battery starts at 80 % state of charge. It is discharged at 20 A for one hour, then at 30 A for one hour, and finally charged at 15 A for one hour. Using coulomb counting, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 100 * AH, "currents": [20, 30, -15], "dt": 3600}, "SOC"),
    ("phone", "coulomb count: soc0 95%, 50Ah, 1h steps 10, 10, 25A discharge -> min soc",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 50 * AH, "currents": [10, 10, 25], "dt": 3600}, "SOC_min"),
    ("given_find", "Given: initial SOC 60 %; capacity 2.5 Ah; 15-minute intervals with currents 1.0, -0.5, 2.0 and 0.5 A (positive = discharge). Find: the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 2.5 * AH, "currents": [1.0, -0.5, 2.0, 0.5], "dt": 900}, "SOC"),
    ("email", "Hi Lars, from the logger on the 200 Ah bank: it started at 50 % SOC, then four 30-minute steps of -40 A, -40 A, 20 A and 60 A (negative means charging). By coulomb counting, what's the highest state of charge it reached? Thanks, Britt",
     "energy_coulomb_counting", {"SOC0": 0.5, "Q": 200 * AH, "currents": [-40, -40, 20, 60], "dt": 1800}, "SOC_max"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.8 pu to an infinite bus through a network whose pre-fault transfer limit is 2.0 pu. A three-phase fault at the generator terminals reduces the transfer to zero; after the fault is cleared the maximum transfer is 1.6 pu. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.0, "Pmax_fault": 0, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "equal area: Pm 1.0pu, Pmax pre 1.8, during fault 0.4, post 1.5 -> crit clearing angle",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 1.8, "Pmax_fault": 0.4, "Pmax_post": 1.5}, "delta_cr_deg"),
    ("given_find", "Given: Pm = 0.9 pu; Pmax before the fault = 2.2 pu; bolted three-phase fault at the terminals (Pmax during fault = 0); Pmax after clearing = 2.2 pu; H = 5 MJ/MVA; f = 60 Hz. Find: the critical clearing time.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.2, "Pmax_fault": 0, "Pmax_post": 2.2, "H": 5, "f": 60}, "t_cr"),
    ("email", "Hi, for the transient stability note: machine at 1.1 pu mechanical input, 2.5 pu transfer capability pre-fault, 0.5 pu during the fault and 2.0 pu once the faulted line trips. What's the initial rotor angle δ0 in degrees? Thanks, Nadia",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.5, "Pmax_post": 2.0}, "delta0_deg"),

    # ---- DC power flow
    ("textbook", "In a three-bus system bus 1 is the slack. The line reactances are x12 = 0.1 pu, x13 = 0.25 pu and x23 = 0.2 pu. Bus 2 injects 0.5 pu of generation and bus 3 carries a load of 1.5 pu. Using the DC power flow approximation, determine the slack-bus injection.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.25, 2-3 0.2", "P": "0.5, -1.5"}, "P_slack"),
    ("phone", "dc load flow lines 1-2 x0.2, 2-3 x0.1, 1-3 x0.1; P2 -0.8 P3 -0.6 pu; flow on line 1-2?",
     "energy_dc_power_flow", {"lines": "1-2 0.2, 2-3 0.1, 1-3 0.1", "P": "-0.8, -0.6"}, "flows", 0),
    ("given_find", "Given: 4-bus DC power flow, slack at bus 1; lines 1-2 (x = 0.05 pu), 2-3 (x = 0.1 pu), 3-4 (x = 0.1 pu), 1-4 (x = 0.2 pu); net injections P2 = -0.4, P3 = -0.7, P4 = 0.3 pu. Find: the real power injected at the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 3-4 0.1, 1-4 0.2", "P": "-0.4, -0.7, 0.3"}, "P_slack"),
    ("email", "Hi Omar, for the toy case: a single line 1-2 with x = 0.08 pu and a 1.2 pu load at bus 2, bus 1 as slack. With a DC load flow, what angle (in degrees) does bus 2 sit at? Thanks, Lea",
     "energy_dc_power_flow", {"lines": "1-2 0.08", "P": "-1.2"}, "theta_deg", 1),

    # ---- De Soto parameters
    ("textbook", "A PV module has De Soto reference parameters IL,ref = 8.5 A, I0,ref = 2×10⁻¹⁰ A, Rs = 0.35 Ω, Rsh,ref = 300 Ω, a_ref = 1.8 V and α_sc = 0.0035 A/K. Determine the diode saturation current at an irradiance of 700 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 700, "T_cell": 50 + C0, "alpha_sc": 0.0035, "a_ref": 1.8, "IL_ref": 8.5, "I0_ref": 2e-10, "Rsh_ref": 300, "Rs": 0.35}, "I0"),
    ("phone", "desoto I0 at 900W/m2 Tc 40C; IL_ref 9.2A I0_ref 5e-11A Rs 0.25ohm Rsh_ref 450ohm a_ref 1.95V alpha_sc 0.004 A/K",
     "energy_desoto_parameters", {"G": 900, "T_cell": 40 + C0, "alpha_sc": 0.004, "a_ref": 1.95, "IL_ref": 9.2, "I0_ref": 5e-11, "Rsh_ref": 450, "Rs": 0.25}, "I0"),
    ("given_find", "Given: G = 500 W/m²; T_c = 35 °C; α_Isc = 0.003 A/K; a_ref = 1.7 V; I_L,ref = 7.9 A; I_o,ref = 1e-10 A; R_sh,ref = 250 Ω; R_s = 0.4 Ω. Find: the shunt resistance at these operating conditions (De Soto).",
     "energy_desoto_parameters", {"G": 500, "T_cell": 35 + C0, "alpha_sc": 0.003, "a_ref": 1.7, "IL_ref": 7.9, "I0_ref": 1e-10, "Rsh_ref": 250, "Rs": 0.4}, "Rsh"),
    ("email", "Hi Chen, the CEC fit gave a_ref 2.0 V, IL_ref 10.1 A, I0_ref 3e-11 A, Rs 0.28 Ω, Rsh_ref 520 Ω and alpha_sc 0.0045 A/K. With the De Soto translation, what's the modified ideality factor nNsVth at a 60 °C cell temperature and 1000 W/m²? Thanks, Dana",
     "energy_desoto_parameters", {"G": 1000, "T_cell": 60 + C0, "alpha_sc": 0.0045, "a_ref": 2.0, "IL_ref": 10.1, "I0_ref": 3e-11, "Rsh_ref": 520, "Rs": 0.28}, "nNsVth"),

    # ---- DISC
    ("textbook", "Using the DISC model, estimate the direct normal irradiance from a measured global horizontal irradiance of 650 W/m² at a solar zenith angle of 40° on day 200 of the year.",
     "energy_disc_dni", {"ghi": 650, "zenith": 40, "n": 200}, "dni"),
    ("phone", "DISC dni? ghi 420 zen 55 doy 310",
     "energy_disc_dni", {"ghi": 420, "zenith": 55, "n": 310}, "dni"),
    ("given_find", "Given: GHI = 780 W/m²; θz = 28°; n = 150; station pressure 870 hPa. Find: the clearness index kt used by the DISC model.",
     "energy_disc_dni", {"ghi": 780, "zenith": 28, "n": 150, "pressure": 87000}, "kt"),
    ("email", "Hi Paulo, I'm running DISC on the pyranometer data. On 3 March (day 62) the GHI read 510 W/m² with the sun at a zenith of 50°, standard pressure. What direct normal irradiance does the model give there? Cheers, Kim",
     "energy_disc_dni", {"ghi": 510, "zenith": 50, "n": 62}, "dni"),

    # ---- DLG fault
    ("textbook", "A double line-to-ground fault occurs at a bus whose sequence Thevenin reactances are X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.05 pu. The prefault voltage is 1.0 pu and the fault is solid. Determine the magnitude of the phase b fault current.",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05, "Vf": 1.0}, "Ib"),
    ("phone", "LLG fault X1 .2 X2 .18 X0 .08 pu, Vf 1.05 -> earth current?",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.08, "Vf": 1.05}, "In"),
    ("given_find", "Given: double line-to-ground fault; X1 = 0.12 pu, X2 = 0.14 pu, X0 = 0.3 pu; Vf = 1 pu; fault reactance Xf = 0.02 pu. Find: the fault current magnitude in phase b.",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.3, "Vf": 1.0, "Xf": 0.02}, "Ib"),
    ("email", "Hello, protection question: a double-line-to-ground fault on phases b and c at bus 4, where X1 = 0.25 pu, X2 = 0.25 pu and X0 = 0.1 pu, through a fault resistance of 0.05 pu (prefault 1 pu). What's the phase c current magnitude? Thanks, Igor",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.1, "Rf": 0.05, "Vf": 1.0}, "Ic"),

    # ---- droop sharing
    ("textbook", "Two generators rated 400 MW and 600 MW, both with 5 % governor droop, operate in parallel on a 50 Hz system. A load increase of 150 MW occurs. Neglecting load damping, find the change in system frequency.",
     "energy_droop_sharing", {"R": [0.05, 0.05], "ratings": [400, 600], "dP": 150, "f0": 50}, "df"),
    ("phone", "3 gens 200/300/500MW droop 4%/5%/6%, 60Hz, +90MW load, new freq?",
     "energy_droop_sharing", {"R": [0.04, 0.05, 0.06], "ratings": [200, 300, 500], "dP": 90, "f0": 60}, "f"),
    ("given_find", "Given: unit A 250 MW with R = 0.04 pu; unit B 750 MW with R = 0.05 pu; f0 = 50 Hz; load step +80 MW; load damping D = 20 MW/Hz. Find: the output increase of unit A.",
     "energy_droop_sharing", {"R": [0.04, 0.05], "ratings": [250, 750], "dP": 80, "f0": 50, "D": 20}, "dP_gen", 0),
    ("email", "Hi Tomasz, the island grid just shed 40 MW of load. Three 100 MW units are on line, each with 4 % droop, nominal 50 Hz, no damping assumed. By how much does the frequency change? Best, Eva",
     "energy_droop_sharing", {"R": [0.04, 0.04, 0.04], "ratings": [100, 100, 100], "dP": -40, "f0": 50}, "df"),

    # ---- economic dispatch
    ("textbook", "Three thermal units have fuel-cost curves C1 = 300 + 7.0P1 + 0.005P1², C2 = 250 + 7.2P2 + 0.008P2² and C3 = 150 + 7.5P3 + 0.010P3² ($/h, P in MW), with limits 100–400 MW, 80–300 MW and 50–250 MW respectively. For a total demand of 650 MW, determine the system incremental cost λ.",
     "energy_economic_dispatch", {"costs": [[300, 7.0, 0.005, 100, 400], [250, 7.2, 0.008, 80, 300], [150, 7.5, 0.010, 50, 250]], "demand": 650}, "lambda_"),
    ("phone", "econ dispatch 2 units: 100+6P+0.01P^2 (50-300MW), 120+5.5P+0.015P^2 (40-250MW), load 400MW. total cost $/h?",
     "energy_economic_dispatch", {"costs": [[100, 6, 0.01, 50, 300], [120, 5.5, 0.015, 40, 250]], "demand": 400}, "cost"),
    ("given_find", "Given: unit 1: a = 200 $/h, b = 8 $/MWh, c = 0.006 $/MW²h, 60–350 MW; unit 2: a = 180, b = 7.5, c = 0.009, 50–300 MW; demand 500 MW. Find: the economic output of unit 2.",
     "energy_economic_dispatch", {"costs": [[200, 8, 0.006, 60, 350], [180, 7.5, 0.009, 50, 300]], "demand": 500}, "P", 1),
    ("email", "Hi, could you run an economic dispatch for tonight's 300 MW? Unit A costs F = 80 + 9P + 0.02P² $/h (20 to 200 MW) and unit B F = 60 + 8.5P + 0.025P² $/h (30 to 180 MW). What's the total hourly cost at the optimum? Thanks, Nora",
     "energy_economic_dispatch", {"costs": [[80, 9, 0.02, 20, 200], [60, 8.5, 0.025, 30, 180]], "demand": 300}, "cost"),
]
ANSWERABLE += [
    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack of 50 cells in series operates at 1500 A with an average cell voltage of 1.9 V. Assuming 100 % Faradaic efficiency, calculate the hydrogen production rate in kg/h.",
     "energy_electrolyser", {"I": 1500, "N": 50, "V_cell": 1.9, "faradaic": 1.0}, "H2_kg_h"),
    ("phone", "electrolyser 120 cells 2000A 1.85V/cell faradaic 98% -> kWh per kg H2",
     "energy_electrolyser", {"I": 2000, "N": 120, "V_cell": 1.85, "faradaic": 0.98}, "specific_energy_kWh_per_kg"),
    ("given_find", "Given: alkaline electrolyser; N = 200 cells; I = 800 A; V_cell = 2.0 V; Faradaic efficiency 95 %. Find: the efficiency on the higher heating value.",
     "energy_electrolyser", {"I": 800, "N": 200, "V_cell": 2.0, "faradaic": 0.95}, "efficiency_HHV"),
    ("email", "Hi Ben, for the containerised electrolyser (80 cells at 1.95 V each, 1200 A stack current, Faradaic efficiency 97 %), what's the specific electricity consumption per kilogram of hydrogen? Cheers, Aiko",
     "energy_electrolyser", {"I": 1200, "N": 80, "V_cell": 1.95, "faradaic": 0.97}, "specific_energy_kWh_per_kg"),

    # ---- equation of time
    ("textbook", "Using Spencer's Fourier-series expression, compute the equation of time on 3 November (day 307 of the year).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "EoT doy 45 pvcdrom formula, in sec",
     "energy_equation_of_time", {"n": 45, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: day of year n = 200; Spencer formula. Find: equation of time in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "spencer"}, "eot_min"),
    ("email", "Hi Ida, what's the equation of time on 11 February (day 42)? Spencer's formula is fine, and I'd like it in minutes for the logger config. Thanks, Hugo",
     "energy_equation_of_time", {"n": 42, "method": "spencer"}, "eot_min"),

    # ---- Erbs
    ("textbook", "A pyranometer measures a global horizontal irradiance of 550 W/m² on day 120 of the year when the solar zenith angle is 38°. Using the Erbs correlation, estimate the diffuse horizontal irradiance.",
     "energy_erbs_decomposition", {"ghi": 550, "zenith": 38, "n": 120}, "dhi"),
    ("phone", "erbs split ghi 300 zen 60 day 350, diffuse fraction?",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 60, "n": 350}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 820 W/m²; zenith angle 25°; n = 172. Find: diffuse horizontal irradiance from the Erbs decomposition.",
     "energy_erbs_decomposition", {"ghi": 820, "zenith": 25, "n": 172}, "dhi"),
    ("email", "Hello Amir, I'm splitting the 14:00 record with Erbs: GHI 410 W/m², zenith 52°, day 275. What clearness index kt does it work out? Regards, Lin",
     "energy_erbs_decomposition", {"ghi": 410, "zenith": 52, "n": 275}, "kt"),

    # ---- extraterrestrial irradiance
    ("textbook", "Calculate the extraterrestrial normal irradiance on 4 July (day 185) using Spencer's expression for the Earth–Sun distance and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer", "solar_constant": 1367}, "G_on"),
    ("phone", "G0n on day 1, asce formula",
     "energy_extraterrestrial_irradiance", {"n": 1, "method": "asce"}, "G_on"),
    ("given_find", "Given: n = 80; Spencer Earth–Sun distance correction. Find: the extraterrestrial normal irradiance.",
     "energy_extraterrestrial_irradiance", {"n": 80, "method": "spencer"}, "G_on"),
    ("email", "Hi, what is the eccentricity correction factor (R0/R)^2 on day 355 if I use the ASCE formula? Need it for a spreadsheet check. Thanks, Ola",
     "energy_extraterrestrial_irradiance", {"n": 355, "method": "asce"}, "distance_factor"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack has 90 cells in series and delivers 250 A at an average cell voltage of 0.68 V. Determine the hydrogen consumption rate in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 90, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 400 cells 0.72V 150A, h2 consumption kg/s?",
     "energy_fuel_cell_stack", {"I": 150, "N": 400, "V_cell": 0.72}, "H2_kg_s"),
    ("given_find", "Given: fuel-cell stack; N = 60 cells; I = 300 A; V_cell = 0.65 V; fuel utilization 85 %. Find: the hydrogen mass flow fed to the stack.",
     "energy_fuel_cell_stack", {"I": 300, "N": 60, "V_cell": 0.65, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hi Nils, the forklift fuel-cell stack is 110 cells averaging 0.7 V and drawing 180 A. What efficiency does that correspond to on an LHV basis? Best, Sara",
     "energy_fuel_cell_stack", {"I": 180, "N": 110, "V_cell": 0.7}, "efficiency_LHV"),

    # ---- GMD
    ("textbook", "The three phase conductors of a transposed overhead line are spaced 6 m, 6 m and 12 m apart. Calculate the geometric mean distance between phases.",
     "energy_geometric_mean_distance", {"D_ab": 6, "D_bc": 6, "D_ca": 12}, "GMD"),
    ("phone", "GMD for phase spacings 3.5, 4.2, 7.7 m",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 4.2, "D_ca": 7.7}, "GMD"),
    ("given_find", "Given: D_ab = 4.5 m; D_bc = 5.5 m; D_ca = 8 m. Find: the ratio of the geometric mean distance to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 4.5, "D_bc": 5.5, "D_ca": 8}, "ratio_to_mean"),
    ("email", "Hi Femi, the new tower head puts 700 cm between phases a and b, 700 cm between b and c, and 14 m between a and c (flat). What's the equivalent spacing, i.e. the GMD? Thanks, Colm",
     "energy_geometric_mean_distance", {"D_ab": 7, "D_bc": 7, "D_ca": 14}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind site an air pressure of 98.5 kPa is measured at 2 m above ground and an air temperature of 15 °C at 10 m. Using the barometric model, find the air density at a hub height of 90 m.",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": 15 + C0, "h_T": 10, "hub": 90, "model": "barometric"}, "rho"),
    ("phone", "air dens at hub 120m, p 1005hPa @0m, T 8C @2m, ideal gas model",
     "energy_hub_air_density", {"p": 100500, "h_p": 0, "T": 8 + C0, "h_T": 2, "hub": 120, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: p = 95 kPa measured at 3 m; T = 25 °C measured at 3 m; hub height 80 m; barometric model. Find: the temperature at hub height.",
     "energy_hub_air_density", {"p": 95000, "h_p": 3, "T": 25 + C0, "h_T": 3, "hub": 80, "model": "barometric"}, "T_hub"),
    ("email", "Hello, the met mast shows 1012 mbar at 5 m and 12 °C at 10 m. The hub is at 140 m. What air density should we assume at hub height with the barometric approach? Thanks, Greta",
     "energy_hub_air_density", {"p": 101200, "h_p": 5, "T": 12 + C0, "h_T": 10, "hub": 140, "model": "barometric"}, "rho"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 300 K is compressed isentropically in a single stage to 50 bar. Using a real-gas equation of state, determine the specific compression work.",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": 300, "p2": 50 * BAR}, "w"),
    ("phone", "h2 isentropic comp 1 bar 290K -> 3 bar, outlet temp?",
     "energy_hydrogen_isentropic_compression", {"p1": 1 * BAR, "T1": 290, "p2": 3 * BAR}, "T2"),
    ("given_find", "Given: hydrogen; p1 = 30 bar; T1 = 25 °C; p2 = 70 bar; reversible adiabatic single stage. Find: the specific work in kWh/kg.",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": 25 + C0, "p2": 70 * BAR}, "w_kWh_per_kg"),
    ("email", "Hi, quick one: for a single reversible adiabatic stage taking H2 from 5 MPa at 290 K up to 9 MPa, what specific work per kg are we looking at? Thanks, Ray",
     "energy_hydrogen_isentropic_compression", {"p1": 5e6, "T1": 290, "p2": 9e6}, "w"),

    # ---- hydrogen isothermal compression
    ("textbook", "Determine the minimum (reversible isothermal) work per kilogram to compress hydrogen from 1 bar to 350 bar at 298 K, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 350 * BAR, "T": 298}, "w"),
    ("phone", "isothermal H2 comp 20->700 bar at 15C, min work J/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 20 * BAR, "p2": 700 * BAR, "T": 15 + C0}, "w"),
    ("given_find", "Given: hydrogen, reversible isothermal compression; p1 = 30 bar; p2 = 500 bar; T = 300 K. Find: ratio of the real-gas work to the ideal-gas work.",
     "energy_hydrogen_isothermal_compression", {"p1": 30 * BAR, "p2": 500 * BAR, "T": 300}, "real_over_ideal"),
    ("email", "Hello Elena, for the refuelling station study: what's the ideal-gas isothermal work per kg to bring hydrogen from 10 bar to 900 bar at 20 °C? Regards, Theo",
     "energy_hydrogen_isothermal_compression", {"p1": 10 * BAR, "p2": 900 * BAR, "T": 20 + C0}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A 150 L Type IV tank holds hydrogen at 700 bar and 15 °C. Using a real-gas equation of state, calculate the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.15, "p": 700 * BAR, "T": 15 + C0}, "mass"),
    ("phone", "H2 cylinder 50L 350bar 20C, how many kg inside?",
     "energy_hydrogen_tank", {"V": 0.05, "p": 350 * BAR, "T": 20 + C0}, "mass"),
    ("given_find", "Given: internal volume V = 2 m³; p = 200 bar (absolute); T = 300 K. Find: the stored hydrogen energy on an LHV basis, in kWh.",
     "energy_hydrogen_tank", {"V": 2, "p": 200 * BAR, "T": 300}, "energy_LHV_kWh"),
    ("email", "Hi Jan, the tube trailer has 25 m³ of internal volume filled to 250 bar, sitting at an ambient 10 °C. What's the real-gas hydrogen density in kg/m³? Thanks, Mira",
     "energy_hydrogen_tank", {"V": 25, "p": 250 * BAR, "T": 10 + C0}, "rho"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM for beam radiation arriving at an angle of incidence of 55°.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70 b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: angle of incidence θ = 40°; ASHRAE coefficient b0 = 0.06. Find: the incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 40, "b0": 0.06}, "iam"),
    ("email", "Hi Zoe, what IAM does the ASHRAE model give at 65 degrees incidence with its default b0? Just checking the optical losses sheet. Thanks, Ken",
     "energy_iam_ashrae", {"aoi": 65}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel and Bouguer) incidence angle modifier for a cover glass with refractive index 1.5, extinction coefficient 4 m⁻¹ and thickness 3 mm, compute the IAM at an angle of incidence of 50°.",
     "energy_iam_physical", {"aoi": 50, "n": 1.5, "K": 4, "L": 0.003}, "iam"),
    ("phone", "physical iam aoi 75, default glass params",
     "energy_iam_physical", {"aoi": 75}, "iam"),
    ("given_find", "Given: θ = 65°; glass refractive index 1.52; extinction coefficient K = 10 m⁻¹; glass thickness 4 mm. Find: the IAM from the physical (Fresnel) model.",
     "energy_iam_physical", {"aoi": 65, "n": 1.52, "K": 10, "L": 0.004}, "iam"),
    ("email", "Hi, for plain uncoated glass (n = 1.526, 3.2 mm thick, K = 4 per metre), what IAM does the physical model give at 45° incidence? Cheers, Bram",
     "energy_iam_physical", {"aoi": 45, "n": 1.526, "K": 4, "L": 0.0032}, "iam"),

    # ---- induction max torque
    ("textbook", "A 415 V, 50 Hz, 6-pole, delta-connected three-phase induction motor has per-phase parameters R1 = 0.3 Ω, X1 = 0.9 Ω, R2' = 0.28 Ω, X2' = 0.9 Ω and Xm = 35 Ω. Find the maximum (pull-out) torque.",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 6, "R1": 0.3, "X1": 0.9, "R2": 0.28, "X2": 0.9, "Xm": 35, "connection": "delta"}, "T_max"),
    ("phone", "IM 460V 60Hz 4p Y, R1 .2 X1 .6 R2 .18 X2 .6 Xm 25 ohm -> breakdown torque?",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 4, "R1": 0.2, "X1": 0.6, "R2": 0.18, "X2": 0.6, "Xm": 25, "connection": "star"}, "T_max"),
    ("given_find", "Given: V_L = 690 V; f = 50 Hz; 8 poles; delta connection; R1 = 0.05 Ω; X1 = 0.25 Ω; R2' = 0.06 Ω; X2' = 0.3 Ω; Xm = 12 Ω. Find: the starting torque.",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 8, "R1": 0.05, "X1": 0.25, "R2": 0.06, "X2": 0.3, "Xm": 12, "connection": "delta"}, "T_start"),
    ("email", "Hi Kofi, for the pump motor (380 V, 50 Hz, 2-pole, star; R1 0.4 Ω, X1 1.1 Ω, R2' 0.35 Ω, X2' 1.2 Ω, Xm 40 Ω per phase), what starting line current should we expect on a direct-on-line start? Thanks, Irene",
     "energy_induction_max_torque", {"VL": 380, "f": 50, "poles": 2, "R1": 0.4, "X1": 1.1, "R2": 0.35, "X2": 1.2, "Xm": 40, "connection": "star"}, "I_start"),

    # ---- induction motor
    ("textbook", "A 400 V, 50 Hz, 4-pole, delta-connected induction motor has per-phase parameters R1 = 0.5 Ω, X1 = 1.2 Ω, R2' = 0.4 Ω, X2' = 1.2 Ω and Xm = 40 Ω. At a slip of 3 %, find the induced torque.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2, "Xm": 40, "slip": 0.03, "connection": "delta"}, "T"),
    ("phone", "IM 460V 60Hz 6pole Y, R1 .15 X1 .5 R2 .12 X2 .5 Xm 20, s 0.025 -> line current?",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 6, "R1": 0.15, "X1": 0.5, "R2": 0.12, "X2": 0.5, "Xm": 20, "slip": 0.025, "connection": "star"}, "I_line"),
    ("given_find", "Given: V_L = 3.3 kV; f = 50 Hz; 8 poles; star; R1 = 0.6 Ω; X1 = 2.5 Ω; R2' = 0.5 Ω; X2' = 2.8 Ω; Xm = 90 Ω; slip 2 %; rotational losses 8 kW. Find: the efficiency in percent.",
     "energy_induction_motor", {"VL": 3300, "f": 50, "poles": 8, "R1": 0.6, "X1": 2.5, "R2": 0.5, "X2": 2.8, "Xm": 90, "slip": 0.02, "connection": "star", "P_rot": 8000}, "efficiency_pct"),
    ("email", "Hi, for the conveyor drive motor (415 V, 50 Hz, 4 poles, star connected; R1 = 0.35 Ω, X1 = 0.9 Ω, R2' = 0.3 Ω, X2' = 0.9 Ω, Xm = 32 Ω) running at 4 % slip, how much torque does it develop according to the equivalent circuit? Thanks, Dev",
     "energy_induction_motor", {"VL": 415, "f": 50, "poles": 4, "R1": 0.35, "X1": 0.9, "R2": 0.3, "X2": 0.9, "Xm": 32, "slip": 0.04, "connection": "star"}, "T"),

    # ---- line parameters
    ("textbook", "A 50 Hz three-phase transposed line has solid round conductors of radius 1.2 cm with spacings D_ab = 4 m, D_bc = 4 m and D_ca = 8 m. Calculate the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 8, "r": 0.012, "f": 50}, "L_mH_per_km"),
    ("phone", "line cap per km to neutral, 60Hz, flat 6m/6m/12m, r 1.5cm, gmr 1.2cm",
     "energy_line_parameters", {"D_ab": 6, "D_bc": 6, "D_ca": 12, "r": 0.015, "f": 60, "gmr": 0.012}, "C_nF_per_km"),
    ("given_find", "Given: f = 50 Hz; equilateral phase spacing 11 m; 2-conductor bundle with 0.4 m between subconductors; subconductor radius 1.6 cm, GMR 1.27 cm; line voltage 400 kV. Find: the surge-impedance loading in MW.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 11, "r": 0.016, "f": 50, "gmr": 0.0127, "n_bundle": 2, "spacing": 0.4, "V": 400000}, "SIL_MW"),
    ("email", "Hello, for the 132 kV feeder at 50 Hz (phase spacings 5 m, 5 m and 10 m, conductor radius 10 mm, GMR 7.8 mm), could you work out the inductance per phase in mH/km? Regards, Tariq",
     "energy_line_parameters", {"D_ab": 5, "D_bc": 5, "D_ca": 10, "r": 0.01, "f": 50, "gmr": 0.0078, "V": 132000}, "L_mH_per_km"),

    # ---- LL fault
    ("textbook", "A bolted line-to-line fault occurs between phases b and c at a bus where X1 = 0.2 pu, X2 = 0.2 pu and X0 = 0.1 pu. With a prefault voltage of 1.0 pu, find the magnitude of the fault current in phase b.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.1, "Vf": 1.0}, "Ib"),
    ("phone", "L-L fault X1 0.15 X2 0.17 X0 0.05 Vf 1.0, I1 pos seq?",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.17, "X0": 0.05, "Vf": 1.0}, "I1"),
    ("given_find", "Given: line-to-line fault; X1 = 0.3 pu; X2 = 0.28 pu; X0 = 0.12 pu; fault reactance 0.05 pu; Vf = 1.02 pu. Find: |Ib|.",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.28, "X0": 0.12, "Xf": 0.05, "Vf": 1.02}, "Ib"),
    ("email", "Hi Pia, a phase-to-phase fault (b to c) on the 11 kV board: X1 = 0.08 pu, X2 = 0.09 pu, X0 = 0.04 pu, prefault 1 pu, no fault impedance. What magnitude does the phase a voltage sit at during the fault? Thanks, Rolf",
     "energy_ll_fault", {"X1": 0.08, "X2": 0.09, "X0": 0.04, "Vf": 1.0}, "Va"),

    # ---- long line
    ("textbook", "A 500 km transmission line has a total series impedance of R = 15 Ω and X = 160 Ω per phase and a total shunt susceptance of 1.9 mS per phase. It delivers 600 MW at 400 kV with a 0.95 lagging power factor. Using the exact long-line model, determine the sending-end line voltage.",
     "energy_long_line", {"Vr": 400000, "P": 600e6, "pf": 0.95, "R": 15, "X": 160, "B": 1.9e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line exact: Vr 345kV, 400MW pf .9 lag, R 20 X 180 ohm, B 2.2mS total -> sending end current?",
     "energy_long_line", {"Vr": 345000, "P": 400e6, "pf": 0.9, "R": 20, "X": 180, "B": 2.2e-3, "pf_type": "lagging"}, "Is"),
    ("given_find", "Given: long line with distributed parameters; V_R = 220 kV; P = 150 MW at 0.92 pf lagging; R = 25 Ω; X = 120 Ω; B = 1.0 mS (total). Find: the sending-end line voltage.",
     "energy_long_line", {"Vr": 220000, "P": 150e6, "pf": 0.92, "R": 25, "X": 120, "B": 1.0e-3, "pf_type": "lagging"}, "Vs"),
    ("email", "Hello Kwame, using the exact long-line equations for the 765 kV corridor (total R 10 Ω, X 250 Ω, B 4.5 mS), receiving 1500 MW at unity power factor at 765 kV: what transmission efficiency do we get? Regards, Lucia",
     "energy_long_line", {"Vr": 765000, "P": 1500e6, "pf": 1.0, "R": 10, "X": 250, "B": 4.5e-3}, "efficiency_pct"),

    # ---- medium line
    ("textbook", "A 150 km, 132 kV three-phase line has total per-phase parameters R = 18 Ω, X = 60 Ω and shunt susceptance 4 × 10⁻⁴ S. It supplies 50 MW at 132 kV and 0.85 power factor lagging. Using the nominal-π model, find the sending-end voltage.",
     "energy_medium_line", {"Vr": 132000, "P": 50e6, "pf": 0.85, "R": 18, "X": 60, "B": 4e-4, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi: Vr 220kV, 120MW pf .9 lag, R 12 X 70 ohm, B 5e-4 S -> regulation %",
     "energy_medium_line", {"Vr": 220000, "P": 120e6, "pf": 0.9, "R": 12, "X": 70, "B": 5e-4, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: medium-length line, nominal-π; V_R = 110 kV; P_R = 40 MW; pf 0.9 leading; R = 10 Ω; X = 45 Ω; total shunt admittance Y = j3.0 × 10⁻⁴ S. Find: the sending-end line voltage.",
     "energy_medium_line", {"Vr": 110000, "P": 40e6, "pf": 0.9, "R": 10, "X": 45, "B": 3e-4, "pf_type": "leading"}, "Vs"),
    ("email", "Hi, for the 66 kV link (R 8 Ω, X 30 Ω, total shunt B 2e-4 S per phase) delivering 25 MW at 0.8 lagging at 66 kV, what line losses does the nominal-pi model give? Thanks, Ade",
     "energy_medium_line", {"Vr": 66000, "P": 25e6, "pf": 0.8, "R": 8, "X": 30, "B": 2e-4, "pf_type": "lagging"}, "losses"),

    # ---- Newton load flow
    ("textbook", "A two-bus system has bus 1 as the slack at 1.0 pu, connected to bus 2 by a line with r = 0.02 pu and x = 0.1 pu (shunt charging negligible). Bus 2 supplies a load of 0.8 + j0.4 pu. Using a Newton–Raphson load flow, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.02, 0.1, 0.0]], "loads": [[2, 0.8, 0.4]], "V1": 1.0}, "V", 1),
    ("phone", "NR loadflow: lines 1-2 r.01 x.05, 1-3 r.02 x.08, 2-3 r.015 x.06 no shunt; loads bus2 1.0+j0.5, bus3 0.6+j0.3 pu; slack V 1.05 -> slack P?",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.01, 0.05, 0.0], [1, 3, 0.02, 0.08, 0.0], [2, 3, 0.015, 0.06, 0.0]], "loads": [[2, 1.0, 0.5], [3, 0.6, 0.3]], "V1": 1.05}, "P_slack"),
    ("given_find", "Given: slack bus 1 at V = 1.02 pu; lines 1-2 (r = 0.01, x = 0.08, total b = 0.04 pu) and 2-3 (r = 0.02, x = 0.1, b = 0.02 pu); PV generator at bus 3 with P = 0.5 pu, V = 1.0 pu; load at bus 2 of 1.2 + j0.6 pu. Find: the reactive power of the bus 3 generator (Newton–Raphson AC load flow).",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.01, 0.08, 0.04], [2, 3, 0.02, 0.1, 0.02]], "loads": [[2, 1.2, 0.6]], "gens": [[3, 0.5, 1.0]], "V1": 1.02}, "Q_gen", 0),
    ("email", "Hi, could you run an AC Newton–Raphson load flow on the 3-bus test feeder? Lines 1-2 (r = 0.03, x = 0.12 pu) and 2-3 (r = 0.04, x = 0.15 pu), no line charging; loads of 0.4 + j0.2 pu at bus 2 and 0.3 + j0.15 pu at bus 3; slack bus 1 held at 1.0 pu. How much real power does the slack bus have to supply, in pu? Thanks, Henrik",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.03, 0.12, 0.0], [2, 3, 0.04, 0.15, 0.0]], "loads": [[2, 0.4, 0.2], [3, 0.3, 0.15]], "V1": 1.0}, "P_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a common 400 V secondary. T1 is rated 1000 kVA with vk = 6 % and vkr = 1 %; T2 is rated 630 kVA with vk = 4 % and vkr = 1.2 %. Together they supply a load of 1200 kW and 500 kvar. Find the apparent power delivered by T1.",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.01, "S2": 630e3, "vk2": 0.04, "vkr2": 0.012, "V_lv": 400, "P": 1200e3, "Q": 500e3}, "S1_share"),
    ("phone", "parallel trafos 800kVA uk5% ur1% + 500kVA uk6% ur1.5%, 400V, load 900kW 300kvar -> T2 loading % of rating",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.05, "vkr1": 0.01, "S2": 500e3, "vk2": 0.06, "vkr2": 0.015, "V_lv": 400, "P": 900e3, "Q": 300e3}, "share2_pct_of_rating"),
    ("given_find", "Given: S1 = 2 MVA, vk1 = 6 %, vkr1 = 0.8 %; S2 = 1.6 MVA, vk2 = 6.5 %, vkr2 = 1 %; common LV voltage 690 V; load P = 2.5 MW, Q = 1.2 Mvar. Find: the apparent power delivered by transformer 1.",
     "energy_parallel_transformers", {"S1": 2e6, "vk1": 0.06, "vkr1": 0.008, "S2": 1.6e6, "vk2": 0.065, "vkr2": 0.01, "V_lv": 690, "P": 2.5e6, "Q": 1.2e6}, "S1_share"),
    ("email", "Hi Stefan, at the plant substation we run a 1250 kVA unit (uk 6 %, uR 1.1 %) in parallel with a 1000 kVA unit (uk 5.5 %, uR 1.2 %), both with 400 V secondaries. With today's load of 1500 kW and 700 kvar, how much reactive power is the 1250 kVA unit carrying? Regards, Mats",
     "energy_parallel_transformers", {"S1": 1250e3, "vk1": 0.06, "vkr1": 0.011, "S2": 1000e3, "vk2": 0.055, "vkr2": 0.012, "V_lv": 400, "P": 1500e3, "Q": 700e3}, "Q1"),
]
ANSWERABLE += [
    # ---- per-unit change of base
    ("textbook", "A 60 MVA, 13.8 kV generator has a subtransient reactance of 0.18 pu and a resistance of 0.005 pu on its own rating. Express the reactance in per unit on a 100 MVA, 13.2 kV system base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.18, "S_old": 60e6, "V_old": 13800, "S_new": 100e6, "V_new": 13200}, "X_pu_new"),
    ("phone", "trafo z: r 0.01 x 0.08 pu on 25MVA 33kV -> new base 100MVA 33kV, R pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 25e6, "V_old": 33000, "S_new": 100e6, "V_new": 33000}, "R_pu_new"),
    ("given_find", "Given: R = 0.02 pu, X = 0.12 pu on 40 MVA, 115 kV; new base 50 MVA, 110 kV. Find: per-unit impedance magnitude on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.12, "S_old": 40e6, "V_old": 115000, "S_new": 50e6, "V_new": 110000}, "Z_pu_new"),
    ("email", "Hi Yusuf, the motor nameplate gives X = 0.2 pu and R = 0.02 pu on 5 MVA, 6.6 kV. For the fault study I need the reactance on our 10 MVA, 6.9 kV base. Could you convert it? Cheers, Leo",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.2, "S_old": 5e6, "V_old": 6600, "S_new": 10e6, "V_new": 6900}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A 66 kV line has a per-phase impedance of 4 + j12 Ω. On a three-phase base of 50 MVA and 66 kV, determine the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": 4, "X": 12, "S_base": 50e6, "V_base": 66000}, "X_pu"),
    ("phone", "base Z for 100MVA 230kV? line 10+j50 ohm",
     "energy_per_unit_impedance", {"R": 10, "X": 50, "S_base": 100e6, "V_base": 230000}, "Z_base"),
    ("given_find", "Given: R = 0.8 Ω, X = 2.4 Ω per phase; S_base = 10 MVA (3-phase); V_base = 11 kV line-to-line. Find: per-unit reactance.",
     "energy_per_unit_impedance", {"R": 0.8, "X": 2.4, "S_base": 10e6, "V_base": 11000}, "X_pu"),
    ("email", "Hello Rosa, the cable run works out to 1.5 + j3.5 ohms per phase. On a 20 MVA, 33 kV base, what's the per-unit resistance? Thanks, Abel",
     "energy_per_unit_impedance", {"R": 1.5, "X": 3.5, "S_base": 20e6, "V_base": 33000}, "R_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h at 5 A and for 4 h at 20 A. Using Peukert's law fitted to these two tests, estimate the run time at a discharge current of 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "runtime_h"),
    ("phone", "peukert k from tests 2A 50h, 10A 8.5h, 25A 3h? (I=15A)",
     "energy_peukert", {"currents": [2, 10, 25], "times": [50, 8.5, 3], "I": 15}, "k"),
    ("given_find", "Given: discharge tests at 4 A (25 h) and 16 A (5.2 h); new discharge current 8 A. Find: the run time at 8 A (Peukert).",
     "energy_peukert", {"currents": [4, 16], "times": [25, 5.2], "I": 8}, "runtime_h"),
    ("email", "Hi Gus, the bench tests on the AGM block gave 100 h at 1 A, 18 h at 5 A and 8 h at 10 A. Using a Peukert fit, how long would it last at 3 A? Thanks, Marit",
     "energy_peukert", {"currents": [1, 5, 10], "times": [100, 18, 8], "I": 3}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "A south-facing array (surface azimuth 180°) tilted at 30° receives DNI = 750 W/m², GHI = 700 W/m² and DHI = 150 W/m² on day 100, with the sun at zenith 43° and azimuth 170°. Ground albedo is 0.2. Using the Hay–Davies transposition model, find the total plane-of-array irradiance.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 180, "zenith": 43, "azimuth": 170, "dni": 750, "ghi": 700, "dhi": 150, "albedo": 0.2, "n": 100}, "poa_global"),
    ("phone", "hay davies sky diffuse on plane: tilt 25 az 180, sun zen 50 az 220, dni 600 ghi 520 dhi 140, albedo .25, doy 280",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 180, "zenith": 50, "azimuth": 220, "dni": 600, "ghi": 520, "dhi": 140, "albedo": 0.25, "n": 280}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 40°; surface azimuth 200°; solar zenith 35°; solar azimuth 190°; DNI 820 W/m²; GHI 790 W/m²; DHI 118 W/m²; albedo 0.3; day 160. Find: POA global irradiance by the Hay–Davies model.",
     "energy_poa_haydavies", {"tilt": 40, "surface_azimuth": 200, "zenith": 35, "azimuth": 190, "dni": 820, "ghi": 790, "dhi": 118, "albedo": 0.3, "n": 160}, "poa_global"),
    ("email", "Hi Anja, could you run Hay-Davies for the east array? Tilt 20°, azimuth 90°, sun at zenith 55° and azimuth 110°, DNI 500, GHI 420, DHI 133 W/m², albedo 0.18, day of year 240. I only need the beam component on the plane. Thanks, Otto",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 90, "zenith": 55, "azimuth": 110, "dni": 500, "ghi": 420, "dhi": 133, "albedo": 0.18, "n": 240}, "poa_direct"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic sky model, compute the total irradiance on a collector tilted 35° facing due south (azimuth 180°) when DNI = 700 W/m², GHI = 650 W/m², DHI = 160 W/m², the sun is at zenith 45.6° and azimuth 180°, and the ground reflectance is 0.2.",
     "energy_poa_isotropic", {"tilt": 35, "surface_azimuth": 180, "zenith": 45.6, "azimuth": 180, "dni": 700, "ghi": 650, "dhi": 160, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic poa ground reflected: tilt 60 az 180, zen 40 az 150, dni 800 ghi 720 dhi 110, albedo 0.6 (snow)",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 180, "zenith": 40, "azimuth": 150, "dni": 800, "ghi": 720, "dhi": 110, "albedo": 0.6}, "poa_ground_diffuse"),
    ("given_find", "Given: β = 15°; γ = 180°; θz = 30°; γs = 200°; DNI = 850 W/m²; GHI = 850 W/m²; DHI = 114 W/m²; ρg = 0.2; isotropic diffuse model. Find: the total plane-of-array irradiance.",
     "energy_poa_isotropic", {"tilt": 15, "surface_azimuth": 180, "zenith": 30, "azimuth": 200, "dni": 850, "ghi": 850, "dhi": 114, "albedo": 0.2}, "poa_global"),
    ("email", "Hi, for the quick yield estimate use the simple isotropic (Liu-Jordan) sky: west-facing wall array, 90° tilt, azimuth 270°; sun at zenith 60°, azimuth 250°; DNI 620, GHI 450, DHI 140 W/m²; albedo 0.2. What's the total POA irradiance? Thanks, Maya",
     "energy_poa_isotropic", {"tilt": 90, "surface_azimuth": 270, "zenith": 60, "azimuth": 250, "dni": 620, "ghi": 450, "dhi": 140, "albedo": 0.2}, "poa_global"),

    # ---- POA Klucher
    ("textbook", "Using the Klucher anisotropic sky model, determine the total irradiance on a surface tilted 45° toward the south (azimuth 180°) when the solar zenith angle is 50°, the solar azimuth 160°, DNI = 550 W/m², GHI = 480 W/m², DHI = 126 W/m² and the albedo is 0.2.",
     "energy_poa_klucher", {"tilt": 45, "surface_azimuth": 180, "zenith": 50, "azimuth": 160, "dni": 550, "ghi": 480, "dhi": 126, "albedo": 0.2}, "poa_global"),
    ("phone", "klucher sky diffuse, tilt 30 az 170, zen 25 az 185, dni 880 ghi 900 dhi 102, alb 0.2",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 170, "zenith": 25, "azimuth": 185, "dni": 880, "ghi": 900, "dhi": 102, "albedo": 0.2}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 20°; surface azimuth 135°; sun zenith 40°; sun azimuth 120°; DNI 700 W/m²; GHI 680 W/m²; DHI 144 W/m²; albedo 0.15; Klucher model. Find: POA global irradiance.",
     "energy_poa_klucher", {"tilt": 20, "surface_azimuth": 135, "zenith": 40, "azimuth": 120, "dni": 700, "ghi": 680, "dhi": 144, "albedo": 0.15}, "poa_global"),
    ("email", "Dear Viktor, with the Klucher transposition, what total plane-of-array irradiance do you get for the 35° tilted, south-west facing (225°) array when the sun is at zenith 48° and azimuth 235°? Irradiance for the record: DNI 650, GHI 560, DHI 125 W/m², albedo 0.2. Best, Hanne",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 225, "zenith": 48, "azimuth": 235, "dni": 650, "ghi": 560, "dhi": 125, "albedo": 0.2}, "poa_global"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) anisotropic model, compute the plane-of-array irradiance on a 30° tilted, south-facing (180°) array on day 172 when the sun is at zenith 25° and azimuth 175°, DNI = 850 W/m², GHI = 880 W/m², DHI = 110 W/m², and the albedo is 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 25, "azimuth": 175, "dni": 850, "ghi": 880, "dhi": 110, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "perez sky diffuse on plane: tilt 35 az 180, zen 55 az 210, dni 400 ghi 420 dhi 190, alb .2, day 300",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 55, "azimuth": 210, "dni": 400, "ghi": 420, "dhi": 190, "albedo": 0.2, "n": 300}, "poa_sky_diffuse"),
    ("given_find", "Given: β = 25°; surface azimuth 160°; θz = 40°; solar azimuth 150°; DNI = 720 W/m²; GHI = 700 W/m²; DHI = 148 W/m²; albedo 0.25; n = 110; Perez model. Find: total irradiance in the plane of the array.",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 160, "zenith": 40, "azimuth": 150, "dni": 720, "ghi": 700, "dhi": 148, "albedo": 0.25, "n": 110}, "poa_global"),
    ("email", "Hi Carl, for the tracker study on day 15 (mid-January): modules at 50° tilt facing south (180°), sun at zenith 65° and azimuth 165°, DNI 600, GHI 330, DHI 76 W/m², snow albedo 0.7. With Perez, how much of the POA is ground-reflected? Thanks, Siri",
     "energy_poa_perez", {"tilt": 50, "surface_azimuth": 180, "zenith": 65, "azimuth": 165, "dni": 600, "ghi": 330, "dhi": 76, "albedo": 0.7, "n": 15}, "poa_ground_diffuse"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl transposition model, find the total irradiance on a surface tilted 40° facing south (azimuth 180°) on day 60 when the solar zenith angle is 52°, the solar azimuth 185°, DNI = 680 W/m², GHI = 540 W/m², DHI = 121 W/m², and the ground albedo is 0.2.",
     "energy_poa_reindl", {"tilt": 40, "surface_azimuth": 180, "zenith": 52, "azimuth": 185, "dni": 680, "ghi": 540, "dhi": 121, "albedo": 0.2, "n": 60}, "poa_global"),
    ("phone", "reindl poa, tilt 10 az 180, zen 20 az 170, dni 900 ghi 960 dhi 114, albedo .2, doy 180",
     "energy_poa_reindl", {"tilt": 10, "surface_azimuth": 180, "zenith": 20, "azimuth": 170, "dni": 900, "ghi": 960, "dhi": 114, "albedo": 0.2, "n": 180}, "poa_global"),
    ("given_find", "Given: tilt 30°; surface azimuth 180°; zenith 45°; solar azimuth 225°; DNI 500 W/m²; GHI 500 W/m²; DHI 146 W/m²; albedo 0.2; day 250; Reindl model. Find: sky-diffuse irradiance on the tilted plane.",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 180, "zenith": 45, "azimuth": 225, "dni": 500, "ghi": 500, "dhi": 146, "albedo": 0.2, "n": 250}, "poa_sky_diffuse"),
    ("email", "Hi Bea, using Reindl for the carport: 8° tilt facing south-east (135°), sun at zenith 35° and azimuth 140°, DNI 780 W/m², GHI 760 W/m², DHI 121 W/m², albedo 0.2, day 130. What's the total on the plane? Best, Emil",
     "energy_poa_reindl", {"tilt": 8, "surface_azimuth": 135, "zenith": 35, "azimuth": 140, "dni": 780, "ghi": 760, "dhi": 121, "albedo": 0.2, "n": 130}, "poa_global"),

    # ---- power angle
    ("textbook", "A generator with an internal line voltage of 250 kV supplies 300 MW to an infinite bus at 230 kV through a transfer reactance of 60 Ω per phase. Determine the power angle.",
     "energy_power_angle", {"V1": 230e3, "V2": 250e3, "X": 60, "P": 300e6}, "delta_deg"),
    ("phone", "load angle? gen side 138kV, inf bus 132kV, X 45 ohm, P 200MW",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 45, "P": 200e6}, "delta_deg"),
    ("given_find", "Given: infinite-bus voltage 400 kV; generator-end voltage 420 kV; transfer reactance 80 Ω per phase; power transferred 1000 MW. Find: the steady-state stability margin in percent.",
     "energy_power_angle", {"V1": 400e3, "V2": 420e3, "X": 80, "P": 1000e6}, "margin_pct"),
    ("email", "Hi Arjun, the small hydro set sits behind a 1.2 Ω tie reactance: 11.5 kV at the machine end, 11 kV at the grid (infinite bus) end, exporting 40 MW. How much reactive power actually arrives at the grid end? Thanks, Noor",
     "energy_power_angle", {"V1": 11e3, "V2": 11.5e3, "X": 1.2, "P": 40e6}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s 0 kW, 5 m/s 200 kW, 7 m/s 600 kW, 9 m/s 1200 kW, 11 m/s 1800 kW, 13 m/s 2000 kW and 25 m/s 2000 kW. At a high-altitude site where the hub-height air density is 1.05 kg/m³, estimate the output in kW at a hub-height wind speed of 8 m/s using the density-corrected power curve.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 200, 600, 1200, 1800, 2000, 2000], "v": 8, "rho": 1.05}, "P_kW"),
    ("phone", "density corrected power curve: 4/6/8/10/12/25 m/s -> 0/150/500/1000/1500/1500 kW; rho 1.15, v 9m/s, output?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 150, 500, 1000, 1500, 1500], "v": 9, "rho": 1.15}, "P"),
    ("given_find", "Given: power curve at standard density (speed in m/s: power in kW) 3: 0, 6: 300, 9: 1100, 12: 2300, 15: 2500, 25: 2500; hub-height wind speed 10.5 m/s; hub-height air density 1.30 kg/m³. Find: density-corrected output in kW.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 15, 25], "powers": [0, 300, 1100, 2300, 2500, 2500], "v": 10.5, "rho": 1.30}, "P_kW"),
    ("email", "Hi Ingrid, for the mountain site the air density at hub height is only 0.98 kg/m³. The sales power curve (at 1.225) is 3 m/s 0, 5 m/s 90, 7 m/s 350, 9 m/s 800, 11 m/s 1300, 13 m/s 1500 and 25 m/s 1500 kW. What output should we expect at 7 m/s once the curve is density-corrected? Thanks, Pavel",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 90, 350, 800, 1300, 1500, 1500], "v": 7, "rho": 0.98}, "P"),

    # ---- power curve output
    ("textbook", "A 2 MW wind turbine has the following power curve: 3 m/s 0 kW, 5 m/s 160 kW, 7 m/s 520 kW, 9 m/s 1100 kW, 11 m/s 1750 kW, 13 m/s 2000 kW, 25 m/s 2000 kW. Estimate the turbine output at a hub-height wind speed of 7.5 m/s by linear interpolation.",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 160, 520, 1100, 1750, 2000, 2000], "v": 7.5}, "P"),
    ("phone", "power curve 3-0, 5-120, 7-400, 9-850, 11-1400, 13-1500, 25-1500 kW; wind 10m/s -> kW?",
     "energy_power_curve_output", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 120, 400, 850, 1400, 1500, 1500], "v": 10}, "P_kW"),
    ("given_find", "Given: power curve v = [4, 6, 8, 10, 12, 20] m/s, P = [0, 50, 180, 350, 500, 500] kW; hub wind speed 6.8 m/s. Find: turbine output.",
     "energy_power_curve_output", {"speeds": [4, 6, 8, 10, 12, 20], "powers": [0, 50, 180, 350, 500, 500], "v": 6.8}, "P"),
    ("email", "Hello Sven, the small turbine's curve is 2.5 m/s 0 kW, 4 m/s 3 kW, 6 m/s 11 kW, 8 m/s 24 kW, 10 m/s 40 kW, 12 m/s 50 kW up to 20 m/s 50 kW. The anemometer says 9.2 m/s at hub height; what should the output be, in kW? Cheers, Agnes",
     "energy_power_curve_output", {"speeds": [2.5, 4, 6, 8, 10, 12, 20], "powers": [0, 3, 11, 24, 40, 50, 50], "v": 9.2}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 5 kW PV array (STC rating) with NOCT 45 °C and a power temperature coefficient of -0.4 %/°C receives 900 W/m² in the array plane at an ambient temperature of 30 °C. Estimate the DC output.",
     "energy_pv_array_output", {"poa": 900, "T_air": 30 + C0, "noct": 45 + C0, "pdc0": 5000, "gamma": -0.004}, "pdc"),
    ("phone", "array 10kWp noct 46C gamma -0.38%/K poa 650 amb 20C -> temp derate factor",
     "energy_pv_array_output", {"poa": 650, "T_air": 20 + C0, "noct": 46 + C0, "pdc0": 10000, "gamma": -0.0038}, "derate"),
    ("given_find", "Given: P_dc0 = 250 kW; NOCT = 43 °C; γ = -0.0035 /K; G_POA = 1000 W/m²; T_amb = 35 °C. Find: the cell temperature in °C.",
     "energy_pv_array_output", {"poa": 1000, "T_air": 35 + C0, "noct": 43 + C0, "pdc0": 250e3, "gamma": -0.0035}, "T_cell_C"),
    ("email", "Hi Rob, the school roof array is 30 kW at STC, modules with NOCT 44 °C and -0.36 %/°C power coefficient. At 11:00 we had 780 W/m² on the plane and 22 °C outside. Roughly what DC power should it have been making? Thanks, Lotte",
     "energy_pv_array_output", {"poa": 780, "T_air": 22 + C0, "noct": 44 + C0, "pdc0": 30e3, "gamma": -0.0036}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A module has single-diode reference parameters IL,ref = 9.0 A, I0,ref = 1×10⁻¹⁰ A, Rs = 0.3 Ω, Rsh,ref = 400 Ω, a_ref = 1.9 V and α_sc = 0.004 A/K (reference 1000 W/m², 25 °C). Using the De Soto model, determine its maximum power at 600 W/m² and a cell temperature of 45 °C.",
     "energy_pv_module_at_conditions", {"G": 600, "T_cell": 45 + C0, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9.0, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Pmp"),
    ("phone", "module Voc at 1000W/m2 Tc 60C; desoto params IL_ref 10A I0_ref 2e-11A Rs .22 Rsh_ref 600 a_ref 2.05V alpha_sc .005 A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 60 + C0, "alpha_sc": 0.005, "a_ref": 2.05, "IL_ref": 10.0, "I0_ref": 2e-11, "Rsh_ref": 600, "Rs": 0.22}, "Voc"),
    ("given_find", "Given: G = 800 W/m²; T_cell = 35 °C; α_sc = 0.0038 A/K; a_ref = 1.75 V; I_L,ref = 8.6 A; I_0,ref = 8e-11 A; R_sh,ref = 320 Ω; R_s = 0.33 Ω. Find: the maximum power at these conditions.",
     "energy_pv_module_at_conditions", {"G": 800, "T_cell": 35 + C0, "alpha_sc": 0.0038, "a_ref": 1.75, "IL_ref": 8.6, "I0_ref": 8e-11, "Rsh_ref": 320, "Rs": 0.33}, "Pmp"),
    ("email", "Hi Nadia, using the CEC/De Soto parameters from the datasheet fit (a_ref 1.85 V, IL_ref 9.4 A, I0_ref 1.5e-10 A, Rs 0.27 Ω, Rsh_ref 380 Ω, alpha_sc 0.0042 A/K), what short-circuit current would the module give at 300 W/m² and 20 °C cell temperature? Regards, Ugo",
     "energy_pv_module_at_conditions", {"G": 300, "T_cell": 20 + C0, "alpha_sc": 0.0042, "a_ref": 1.85, "IL_ref": 9.4, "I0_ref": 1.5e-10, "Rsh_ref": 380, "Rs": 0.27}, "Isc"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, compute the DC power of a 4 kW array (rated at 1000 W/m² and 25 °C) with a temperature coefficient of -0.47 %/°C when the effective irradiance is 750 W/m² and the cell temperature is 48 °C.",
     "energy_pvwatts_dc", {"G_eff": 750, "T_cell": 48 + C0, "pdc0": 4000, "gamma": -0.0047}, "pdc"),
    ("phone", "pvwatts dc in kW: 7.2kW sys, Geff 850, Tcell 52C, gamma -0.37%",
     "energy_pvwatts_dc", {"G_eff": 850, "T_cell": 52 + C0, "pdc0": 7200, "gamma": -0.0037}, "pdc_kW"),
    ("given_find", "Given: G_eff = 1020 W/m²; T_cell = 18 °C; P_dc0 = 100 kW; γ = -0.0040 per K. Find: DC power (PVWatts).",
     "energy_pvwatts_dc", {"G_eff": 1020, "T_cell": 18 + C0, "pdc0": 100e3, "gamma": -0.004}, "pdc"),
    ("email", "Hi, with PVWatts for the 1.5 MW plant (gamma -0.35 %/K): effective irradiance 620 W/m² and cells at 41 °C. What DC output should we see? Best, Jonna",
     "energy_pvwatts_dc", {"G_eff": 620, "T_cell": 41 + C0, "pdc0": 1.5e6, "gamma": -0.0035}, "pdc"),

    # ---- PVWatts inverter
    ("textbook", "An inverter with a DC input rating of 5 kW and a nominal efficiency of 96 % receives 3.2 kW of DC power. Using the PVWatts inverter model with the default reference efficiency, find the AC output power.",
     "energy_pvwatts_inverter", {"pdc": 3200, "pdc0": 5000, "eta_nom": 0.96}, "pac"),
    ("phone", "pvwatts inverter eff at pdc 1.1kW, pdc0 6kW, eta nom 0.965",
     "energy_pvwatts_inverter", {"pdc": 1100, "pdc0": 6000, "eta_nom": 0.965}, "efficiency"),
    ("given_find", "Given: P_dc = 48 kW; P_dc0 = 50 kW; η_nom = 0.97; η_ref = 0.9637. Find: AC output power (PVWatts inverter).",
     "energy_pvwatts_inverter", {"pdc": 48000, "pdc0": 50000, "eta_nom": 0.97, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Ahmed, on sunny noons the string delivers 5.6 kW DC into an inverter rated 5 kW DC input, nominal efficiency 96 %. Using the PVWatts inverter model, what AC power comes out? I suspect clipping. Cheers, Julia",
     "energy_pvwatts_inverter", {"pdc": 5600, "pdc0": 5000, "eta_nom": 0.96}, "pac"),

    # ---- PVWatts losses
    ("textbook", "Using the PVWatts loss categories, compute the total system loss for soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses soiling 5% shading 0, everything else default -> total %",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.0}, "total_loss_pct"),
    ("given_find", "Given: soiling 3 %; shading 1 %; snow 2 %; mismatch 2 %; wiring 1.5 %; connections 0.5 %; LID 1 %; nameplate 0 %; age 4 %; availability 1 %. Find: the performance factor, i.e. the product of (1 - loss) over all ten categories.",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.01, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.01, "nameplate_rating": 0.0, "age": 0.04, "availability": 0.01}, "performance_factor"),
    ("email", "Hi Tove, for the desert site I'd take the PVWatts defaults except soiling at 6 %, shading 1 % and availability 0.5 %. What total loss does that give, as a fraction? Thanks, Marc",
     "energy_pvwatts_losses", {"soiling": 0.06, "shading": 0.01, "availability": 0.005}, "total_loss"),

    # ---- short line
    ("textbook", "A short three-phase line with a per-phase impedance of 3 + j8 Ω delivers 10 MW at 33 kV and 0.8 power factor lagging. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33000, "P": 10e6, "pf": 0.8, "R": 3, "X": 8, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line Vr 11kV 2MW pf .85 lag R 0.8 X 1.5 ohm -> regulation %",
     "energy_short_line", {"Vr": 11000, "P": 2e6, "pf": 0.85, "R": 0.8, "X": 1.5, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: short line; V_R = 66 kV; P = 20 MW; pf = 0.9 leading; R = 5 Ω per phase; X = 15 Ω per phase. Find: transmission efficiency.",
     "energy_short_line", {"Vr": 66000, "P": 20e6, "pf": 0.9, "R": 5, "X": 15, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi, the 22 kV overhead spur (R = 2.2 Ω, X = 3.1 Ω per phase, short enough to ignore charging) feeds a 4.5 MW sawmill at 0.82 lagging, 22 kV at the mill. What voltage do we need at the substation end (line-to-line)? Thanks, Elin",
     "energy_short_line", {"Vr": 22000, "P": 4.5e6, "pf": 0.82, "R": 2.2, "X": 3.1, "pf_type": "lagging"}, "Vs"),

    # ---- single-diode current
    ("textbook", "A PV module described by the single-diode model has IL = 9.5 A, I0 = 5 × 10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 350 Ω and nNsVth = 1.8 V. Find the terminal current at a voltage of 32 V.",
     "energy_single_diode_current", {"V": 32, "IL": 9.5, "I0": 5e-10, "Rs": 0.3, "Rsh": 350, "nNsVth": 1.8}, "I"),
    ("phone", "single diode: V 28V, IL 8.8A I0 1e-10A Rs .25 Rsh 500 nNsVth 1.85V -> power out?",
     "energy_single_diode_current", {"V": 28, "IL": 8.8, "I0": 1e-10, "Rs": 0.25, "Rsh": 500, "nNsVth": 1.85}, "P"),
    ("given_find", "Given: V = 36 V; I_L = 10.2 A; I_0 = 3e-11 A; R_s = 0.2 Ω; R_sh = 700 Ω; nN_sV_th = 1.75 V. Find: module current (single-diode equation).",
     "energy_single_diode_current", {"V": 36, "IL": 10.2, "I0": 3e-11, "Rs": 0.2, "Rsh": 700, "nNsVth": 1.75}, "I"),
    ("email", "Hi Mo, the inverter holds the string at 30.5 V per module. With our single-diode fit (IL 9.1 A, I0 2e-10 A, Rs 0.32 Ω, Rsh 420 Ω, nNsVth 1.92 V), how much power is each module producing? Thanks, Ella",
     "energy_single_diode_current", {"V": 30.5, "IL": 9.1, "I0": 2e-10, "Rs": 0.32, "Rsh": 420, "nNsVth": 1.92}, "P"),

    # ---- single-diode MPP
    ("textbook", "For a PV module with single-diode parameters IL = 8.2 A, I0 = 4 × 10⁻¹⁰ A, Rs = 0.35 Ω, Rsh = 300 Ω and nNsVth = 1.7 V, determine the maximum power point power.",
     "energy_single_diode_mpp", {"IL": 8.2, "I0": 4e-10, "Rs": 0.35, "Rsh": 300, "nNsVth": 1.7}, "Pmp"),
    ("phone", "Voc from single diode IL 9.8A I0 6e-11 Rs .28ohm Rsh 550ohm nNsVth 1.9V",
     "energy_single_diode_mpp", {"IL": 9.8, "I0": 6e-11, "Rs": 0.28, "Rsh": 550, "nNsVth": 1.9}, "Voc"),
    ("given_find", "Given: I_L = 5.5 A; I_0 = 1e-9 A; R_s = 0.5 Ω; R_sh = 200 Ω; nN_sV_th = 1.6 V. Find: the maximum power output.",
     "energy_single_diode_mpp", {"IL": 5.5, "I0": 1e-9, "Rs": 0.5, "Rsh": 200, "nNsVth": 1.6}, "Pmp"),
    ("email", "Hello, for the MPPT window check: with the single-diode parameters IL = 11.2 A, I0 = 2.5e-11 A, Rs = 0.18 Ω, Rsh = 800 Ω and nNsVth = 2.1 V, at what voltage does the module's maximum power point sit? Regards, Pieter",
     "energy_single_diode_mpp", {"IL": 11.2, "I0": 2.5e-11, "Rs": 0.18, "Rsh": 800, "nNsVth": 2.1}, "Vmp"),

    # ---- single-diode voltage
    ("textbook", "A module has single-diode parameters IL = 9.0 A, I0 = 2 × 10⁻¹⁰ A, Rs = 0.3 Ω, Rsh = 450 Ω and nNsVth = 1.85 V. At what terminal voltage does it deliver a current of 8.5 A?",
     "energy_single_diode_voltage", {"I": 8.5, "IL": 9.0, "I0": 2e-10, "Rs": 0.3, "Rsh": 450, "nNsVth": 1.85}, "V"),
    ("phone", "single diode V at I 5A? IL 7.5 I0 1e-10 Rs .4 Rsh 300 nNsVth 1.6",
     "energy_single_diode_voltage", {"I": 5, "IL": 7.5, "I0": 1e-10, "Rs": 0.4, "Rsh": 300, "nNsVth": 1.6}, "V"),
    ("given_find", "Given: terminal current I = 9 A; I_L = 10.5 A; I_0 = 4e-11 A; R_s = 0.22 Ω; R_sh = 650 Ω; nN_sV_th = 1.95 V. Find: the output power.",
     "energy_single_diode_voltage", {"I": 9, "IL": 10.5, "I0": 4e-11, "Rs": 0.22, "Rsh": 650, "nNsVth": 1.95}, "P"),
    ("email", "Hi Lukas, the string current is 7.8 A. With the module single-diode fit (IL 8.6 A, I0 3e-10 A, Rs 0.34 Ω, Rsh 360 Ω, nNsVth 1.78 V), what voltage would each module sit at? Thanks, Aino",
     "energy_single_diode_voltage", {"I": 7.8, "IL": 8.6, "I0": 3e-10, "Rs": 0.34, "Rsh": 360, "nNsVth": 1.78}, "V"),
]
ANSWERABLE += [
    # ---- SLG fault
    ("textbook", "A solid single line-to-ground fault occurs on phase a at a bus whose Thevenin sequence reactances are X1 = 0.18 pu, X2 = 0.16 pu and X0 = 0.22 pu. Taking the prefault voltage as 1.0 pu, calculate the fault current magnitude.",
     "energy_slg_fault", {"X1": 0.18, "X2": 0.16, "X0": 0.22, "Vf": 1.0}, "Ia"),
    ("phone", "SLG X1 .1 X2 .1 X0 .05, Zf j0.1 pu, Vf 1 -> Ia",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.05, "Xf": 0.1, "Vf": 1.0}, "Ia"),
    ("given_find", "Given: single line-to-ground fault on phase a; X1 = 0.25 pu; X2 = 0.25 pu; X0 = 0.4 pu; fault resistance 0.1 pu; prefault voltage 1.05 pu. Find: the fault current |Ia|.",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.4, "Rf": 0.1, "Vf": 1.05}, "Ia"),
    ("email", "Hi Björn, for the earth-fault relay check: a bolted phase-a-to-ground fault at the 33 kV bus with X1 = 0.12, X2 = 0.12 and X0 = 0.3 pu, prefault 1.0 pu. What does the healthy phase b voltage rise to, in pu? Thanks, Sanna",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.3, "Vf": 1.0}, "Vb"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, calculate the solar declination on 21 March, taken as day 80 of the year.",
     "energy_solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    ("phone", "declination day 355, spencer series, in rad",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 227 (15 August); Spencer (1971) Fourier series. Find: solar declination in degrees.",
     "energy_solar_declination", {"n": 227, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Tess, what's the sun's declination on 1 May (day 121)? The Cooper formula is fine for our purposes. Cheers, Andy",
     "energy_solar_declination", {"n": 121, "method": "cooper"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle at latitude 52.5° N, longitude 13.4° E on day 172 at 14:00 local standard time (UTC+1).",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 172, "clock": 14.0, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth? lat 33.7 lon -84.4, doy 300, 10:30 std time, utc-5",
     "energy_solar_position", {"latitude": 33.7, "longitude": -84.4, "n": 300, "clock": 10.5, "utc_offset": -5}, "azimuth_deg"),
    ("given_find", "Given: latitude 35.0° S; longitude 149.1° E; day of year 15; local standard time 09:15; time zone UTC+10. Find: solar zenith angle.",
     "energy_solar_position", {"latitude": -35.0, "longitude": 149.1, "n": 15, "clock": 9.25, "utc_offset": 10}, "zenith_deg"),
    ("email", "Hi Pilar, we're shooting the drone survey over the plant near Seville (37.4° N, 5.99° W) on day 95 at 16:00 local standard time (UTC+1, no summer time). How high will the sun be above the horizon? Thanks, Diego",
     "energy_solar_position", {"latitude": 37.4, "longitude": -5.99, "n": 95, "clock": 16.0, "utc_offset": 1}, "elevation_deg"),

    # ---- solar time / hour angle
    ("textbook", "Determine the hour angle at 11:00 local standard time on day 34 at a site of longitude 77.2° E in a time zone of UTC+5.5.",
     "energy_solar_time_hour_angle", {"n": 34, "clock": 11.0, "longitude": 77.2, "utc_offset": 5.5}, "hour_angle_deg"),
    ("phone", "solar time at 13:45 std, lon -122.3, utc-8, doy 250?",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 13.75, "longitude": -122.3, "utc_offset": -8}, "solar_time_h"),
    ("given_find", "Given: n = 310; clock time 08:30 (standard); longitude 2.35° E; UTC+1. Find: the hour angle in degrees.",
     "energy_solar_time_hour_angle", {"n": 310, "clock": 8.5, "longitude": 2.35, "utc_offset": 1}, "hour_angle_deg"),
    ("email", "Hello, our logger in Denver (longitude 104.99° W, UTC-7 standard time) stamped a record at 12:00 on day 180. What's the apparent solar time for that stamp, in decimal hours? Regards, Kai",
     "energy_solar_time_hour_angle", {"n": 180, "clock": 12.0, "longitude": -104.99, "utc_offset": -7}, "solar_time_h"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 120 cells in series delivers 180 A at an average cell voltage of 0.66 V. Calculate its electrical power output.",
     "energy_stack_electrical_power", {"I": 180, "N": 120, "V_cell": 0.66}, "P"),
    ("phone", "stack 250 cells x 1.8V, 400A, kW?",
     "energy_stack_electrical_power", {"I": 400, "N": 250, "V_cell": 1.8}, "P_kW"),
    ("given_find", "Given: N = 75 cells in series; I = 95 A; average cell voltage 0.71 V. Find: the electrical power output.",
     "energy_stack_electrical_power", {"I": 95, "N": 75, "V_cell": 0.71}, "P"),
    ("email", "Hi Ruben, the electrolyser stack has 140 cells in series, each around 1.92 V, and it's running at 650 A. How much electrical power is it drawing in kW? Thanks, Aida",
     "energy_stack_electrical_power", {"I": 650, "N": 140, "V_cell": 1.92}, "P_kW"),

    # ---- sun angles
    ("textbook", "At a latitude of 45° N, with a solar declination of -10° and an hour angle of -30° (two hours before solar noon), determine the solar elevation angle.",
     "energy_sun_angles", {"latitude": 45, "declination": -10, "hour_angle": -30}, "elevation_deg"),
    ("phone", "zenith angle lat 30N decl 20 hr angle 45",
     "energy_sun_angles", {"latitude": 30, "declination": 20, "hour_angle": 45}, "zenith_deg"),
    ("given_find", "Given: φ = 60° N; δ = 15°; ω = 60°. Find: solar azimuth measured clockwise from north.",
     "energy_sun_angles", {"latitude": 60, "declination": 15, "hour_angle": 60}, "azimuth_deg"),
    ("email", "Hi, for the shading sketch: site at 23° S, declination -23.45° (December solstice), hour angle 15° after noon. What's the sun's elevation? Cheers, Lucas",
     "energy_sun_angles", {"latitude": -23, "declination": -23.45, "hour_angle": 15}, "elevation_deg"),

    # ---- sunrise / sunset
    ("textbook", "Calculate the length of the day at latitude 48.1° N, longitude 11.6° E on day 355 (time zone UTC+1), ignoring atmospheric refraction.",
     "energy_sunrise_sunset", {"latitude": 48.1, "longitude": 11.6, "n": 355, "utc_offset": 1}, "day_length_h"),
    ("phone", "daylight hrs lat 40.7 lon -74 doy 172 utc-5?",
     "energy_sunrise_sunset", {"latitude": 40.7, "longitude": -74.0, "n": 172, "utc_offset": -5}, "day_length_h"),
    ("given_find", "Given: latitude 34.05° N; longitude 118.25° W; day 80; UTC-8 (standard time). Find: sunset time as local clock time in decimal hours.",
     "energy_sunrise_sunset", {"latitude": 34.05, "longitude": -118.25, "n": 80, "utc_offset": -8}, "sunset_h"),
    ("email", "Hi Freya, for the rooftop install in Oslo (59.9° N, 10.75° E, UTC+1) on day 120, when is solar noon on the local standard clock? Thanks, Eirik",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 120, "utc_offset": 1}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "A generator of subtransient reactance 0.15 pu is connected to bus 1, and bus 2 is supplied from a grid source behind 0.2 pu reactance; buses 1 and 2 are tied by a 0.1 pu line. For a bolted three-phase fault at bus 2 with a prefault voltage of 1.0 pu, find the fault current in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 1-2 0.1, 0-2 0.2", "fault_bus": 2, "Vf": 1.0}, "If"),
    ("phone", "3ph fault bus 1: branches 0-1 .25, 1-2 .15, 0-2 .3 pu, Vf 1, fault current pu?",
     "energy_symmetrical_fault", {"network": "0-1 0.25, 1-2 0.15, 0-2 0.3", "fault_bus": 1, "Vf": 1.0}, "If"),
    ("given_find", "Given: reactance network 0-1 (0.2 pu), 1-2 (0.1 pu), 2-3 (0.15 pu), 0-3 (0.25 pu); fault at bus 3; Vf = 1.0 pu; S_base = 100 MVA; V_base = 132 kV. Find: fault current in amperes.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.1, 2-3 0.15, 0-3 0.25", "fault_bus": 3, "Vf": 1.0, "S_base": 100e6, "V_base": 132000}, "If_A"),
    ("email", "Hi Goran, for the three-phase fault at bus 2 in our small model (source branches 0-1 at 0.2 pu and 0-3 at 0.3 pu, lines 1-2 at 0.1 pu and 2-3 at 0.12 pu, prefault 1.0 pu, solid fault), what voltage is left on bus 1 during the fault? Regards, Alma",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-3 0.3, 1-2 0.1, 2-3 0.12", "fault_bus": 2, "Vf": 1.0}, "V", 0),

    # ---- synchronous generator
    ("textbook", "A 11 kV, star-connected cylindrical-rotor synchronous generator has a synchronous reactance of 2.5 Ω per phase and negligible armature resistance. It supplies 400 A at 0.8 power factor lagging. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11000, "IL": 400, "pf": 0.8, "Xs": 2.5, "pf_type": "lagging"}, "E_line"),
    ("phone", "syn gen 6.6kV Y, Xs 4 ohm Ra 0.2, 300A pf 0.9 lead -> power angle",
     "energy_synchronous_generator", {"VL": 6600, "IL": 300, "pf": 0.9, "Xs": 4, "Ra": 0.2, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: V_L = 13.8 kV; I_L = 1.2 kA; pf = 0.85 lagging; X_s = 1.8 Ω/phase; R_a = 0.05 Ω/phase; star connection. Find: the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 13800, "IL": 1200, "pf": 0.85, "Xs": 1.8, "Ra": 0.05, "pf_type": "lagging"}, "E_line"),
    ("email", "Hi Wim, the standby alternator (400 V, star, Xs 0.3 Ω per phase, Ra negligible) is carrying 500 A at unity power factor. What's the internal EMF per phase? Thanks, Greet",
     "energy_synchronous_generator", {"VL": 400, "IL": 500, "pf": 1.0, "Xs": 0.3}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Calculate the synchronous speed in rpm of a 6-pole induction motor supplied at 50 Hz.",
     "energy_synchronous_speed", {"f": 50, "poles": 6}, "n_sync_rpm"),
    ("phone", "4 pole 60Hz motor at 1740rpm, slip?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1740 * RPM}, "slip"),
    ("given_find", "Given: f = 50 Hz; p = 8 poles; slip s = 3.5 %. Find: the synchronous speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "s": 0.035}, "n_sync_rpm"),
    ("email", "Hi Alain, the 2-pole, 50 Hz compressor motor runs at 2940 rpm on test. What's the frequency of the rotor currents? Cheers, Ruth",
     "energy_synchronous_speed", {"f": 50, "poles": 2, "n_r": 2940 * RPM}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws a line current of 35 A from a 415 V three-phase supply at a power factor of 0.85 lagging. Calculate the total real power consumed.",
     "energy_three_phase_power", {"VL": 415, "IL": 35, "pf": 0.85, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone", "3ph delta load 400V 22A pf .78 lag, kvar?",
     "energy_three_phase_power", {"VL": 400, "IL": 22, "pf": 0.78, "connection": "delta", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: balanced delta load; V_L = 690 V; I_L = 120 A; pf = 0.92 lagging. Find: the current in each phase of the delta.",
     "energy_three_phase_power", {"VL": 690, "IL": 120, "pf": 0.92, "connection": "delta", "pf_type": "lagging"}, "I_phase"),
    ("email", "Hi Kasia, the workshop heaters are a balanced wye load on the 480 V service drawing 60 A per line at unity power factor. What's the total power? Thanks, Piotr",
     "energy_three_phase_power", {"VL": 480, "IL": 60, "pf": 1.0, "connection": "star"}, "P"),

    # ---- transformer loading
    ("textbook", "A 630 kVA, 20/0.4 kV distribution transformer has vk = 4 %, vkr = 1.2 %, no-load loss 1.2 kW and no-load current 0.5 %. With rated voltage on the HV side, it supplies 450 kW and 200 kvar on the LV side. Determine the LV voltage under load.",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20000, "V_lv": 400, "vk": 0.04, "vkr": 0.012, "P0": 1200, "i0": 0.005, "P": 450e3, "Q": 200e3}, "V_lv_actual"),
    ("phone", "trafo 1MVA 10/0.4kV uk 6% ur 1% P0 1.7kW i0 0.4%, load 800kW 400kvar -> loading %",
     "energy_transformer_loading", {"sn": 1e6, "V_hv": 10000, "V_lv": 400, "vk": 0.06, "vkr": 0.01, "P0": 1700, "i0": 0.004, "P": 800e3, "Q": 400e3}, "loading_pct"),
    ("given_find", "Given: S_n = 250 kVA; 11 kV / 415 V; u_k = 4.5 %; u_kr = 1.4 %; P0 = 650 W; i0 = 1 %; load on LV side 180 kW + j90 kvar. Find: the LV terminal voltage under this load.",
     "energy_transformer_loading", {"sn": 250e3, "V_hv": 11000, "V_lv": 415, "vk": 0.045, "vkr": 0.014, "P0": 650, "i0": 0.01, "P": 180e3, "Q": 90e3}, "V_lv_actual"),
    ("email", "Hello Fritz, the 1600 kVA unit (22 kV / 420 V, uk 6 %, uR 0.9 %, no-load loss 2.1 kW, no-load current 0.3 %) is now carrying 1200 kW and 600 kvar. What efficiency is it running at? Regards, Heidi",
     "energy_transformer_loading", {"sn": 1.6e6, "V_hv": 22000, "V_lv": 420, "vk": 0.06, "vkr": 0.009, "P0": 2100, "i0": 0.003, "P": 1200e3, "Q": 600e3}, "efficiency_pct"),

    # ---- transformer max efficiency
    ("textbook", "A 200 kVA transformer has a core loss of 1.2 kW and a full-load copper loss of 3.0 kW. At what fraction of full load does its efficiency peak (power factor 0.8)?",
     "energy_transformer_max_efficiency", {"S": 200e3, "P_core": 1200, "P_cu_fl": 3000, "pf": 0.8}, "load_fraction"),
    ("phone", "trafo 50kVA Pcore 300W Pcu fl 900W pf 1, at what fraction of FL is eff max?",
     "energy_transformer_max_efficiency", {"S": 50e3, "P_core": 300, "P_cu_fl": 900, "pf": 1.0}, "load_fraction"),
    ("given_find", "Given: S = 1 MVA; P_core = 1.8 kW; P_cu,FL = 10.5 kW; pf = 0.9. Find: full-load efficiency in %.",
     "energy_transformer_max_efficiency", {"S": 1e6, "P_core": 1800, "P_cu_fl": 10500, "pf": 0.9}, "efficiency_full_load_pct"),
    ("email", "Hi Sunil, the 500 kVA unit has 950 W iron loss and 5.2 kW copper loss at full load; the load runs at 0.85 pf. At what kVA does it reach maximum efficiency? Thanks, Meera",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 950, "P_cu_fl": 5200, "pf": 0.85}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V single-phase transformer has, referred to the primary, Req = 1.2 Ω, Xeq = 2.8 Ω, Rc = 60 kΩ and Xm = 9 kΩ. At full load and 0.8 power factor lagging, find the voltage regulation.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 2.8, "Rc": 60e3, "Xm": 9e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "trafo 25kVA 4160/240V, Req 4 Xeq 9 ohm (HV), Rc 80k Xm 12k, 75% load pf .9 lag -> efficiency",
     "energy_transformer_performance", {"S": 25e3, "V1": 4160, "V2": 240, "Req": 4, "Xeq": 9, "Rc": 80e3, "Xm": 12e3, "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: S = 100 kVA; V1/V2 = 11000/415 V; Req = 12 Ω, Xeq = 30 Ω (primary side); Rc = 250 kΩ; Xm = 40 kΩ; half load; pf 0.85 leading. Find: the voltage regulation in %.",
     "energy_transformer_performance", {"S": 100e3, "V1": 11000, "V2": 415, "Req": 12, "Xeq": 30, "Rc": 250e3, "Xm": 40e3, "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Dario, for the 10 kVA, 1000/100 V isolation transformer (Req 1.5 Ω and Xeq 3 Ω referred to the HV side, Rc 20 kΩ, Xm 4 kΩ), what copper loss do we get at 120 % load, 0.95 pf lagging? Thanks, Elsa",
     "energy_transformer_performance", {"S": 10e3, "V1": 1000, "V2": 100, "Req": 1.5, "Xeq": 3, "Rc": 20e3, "Xm": 4e3, "load": 1.2, "pf": 0.95, "pf_type": "lagging"}, "P_cu"),

    # ---- transformer tests
    ("textbook", "Open-circuit and short-circuit tests on a transformer give: OC test 240 V, 2.2 A, 110 W; SC test 95 V, 20.8 A, 620 W. Determine the equivalent leakage reactance referred to the short-circuit side.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 2.2, "Poc": 110, "Vsc": 95, "Isc": 20.8, "Psc": 620}, "Xeq"),
    ("phone", "OC 400V 1.5A 80W, SC 25V 12A 200W -> magnetizing reactance Xm?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 1.5, "Poc": 80, "Vsc": 25, "Isc": 12, "Psc": 200}, "Xm"),
    ("given_find", "Given: open-circuit test V = 230 V, I = 0.9 A, P = 45 W; short-circuit test V = 60 V, I = 8.7 A, P = 180 W. Find: equivalent leakage reactance Xeq.",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.9, "Poc": 45, "Vsc": 60, "Isc": 8.7, "Psc": 180}, "Xeq"),
    ("email", "Hi Tomas, lab results for the 15 kVA unit: no-load test at 415 V drew 1.1 A and 95 W; short-circuit test at 36 V drew 36 A and 310 W. Could you work out the core-loss resistance Rc? Thanks, Vera",
     "energy_transformer_tests", {"Voc": 415, "Ioc": 1.1, "Poc": 95, "Vsc": 36, "Isc": 36, "Psc": 310}, "Rc"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV substation feeds a load of 12 MW and 5 Mvar through a line with R = 2 Ω and X = 6 Ω per phase. Solve the two-bus load flow for the receiving-end voltage.",
     "energy_two_bus_load_flow", {"Vs": 33000, "R": 2, "X": 6, "P": 12e6, "Q": 5e6}, "Vr"),
    ("phone", "2bus: Vs 11kV, R 1.2 X 2.0 ohm, load 3MW 1.5Mvar -> % drop",
     "energy_two_bus_load_flow", {"Vs": 11000, "R": 1.2, "X": 2.0, "P": 3e6, "Q": 1.5e6}, "voltage_drop_pct"),
    ("given_find", "Given: sending-end voltage 132 kV (slack); line R = 8 Ω, X = 40 Ω per phase; load P = 80 MW, Q = -10 Mvar (capacitive). Find: receiving-end voltage magnitude.",
     "energy_two_bus_load_flow", {"Vs": 132000, "R": 8, "X": 40, "P": 80e6, "Q": -10e6}, "Vr"),
    ("email", "Hi Aurora, the 22 kV spur to the quarry (R 3.5 Ω, X 4.2 Ω per phase) carries 5 MW and 2.5 Mvar at the far end, with 22 kV held at the substation. What real power loss does the line have? Thanks, Bruno",
     "energy_two_bus_load_flow", {"Vs": 22000, "R": 3.5, "X": 4.2, "P": 5e6, "Q": 2.5e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A turbine with the power curve 3 m/s 0 kW, 5 m/s 150 kW, 8 m/s 800 kW, 12 m/s 2000 kW, 25 m/s 2000 kW is installed at a site with Weibull parameters k = 2.0 and c = 7.5 m/s. Estimate the annual energy production (8760 h, 100 % availability).",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2.0, "c": 7.5, "hours": 8760}, "AEP_MWh"),
    ("phone", "AEP weibull k 2.2 c 8.5, curve 3/6/9/12/25 m/s -> 0/400/1500/3000/3000 kW, capacity factor?",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 400, 1500, 3000, 3000], "k": 2.2, "c": 8.5}, "capacity_factor"),
    ("given_find", "Given: Weibull k = 1.8, c = 6.5 m/s; power curve v = [4, 7, 10, 13, 20] m/s, P = [0, 120, 420, 600, 600] kW. Find: annual energy production over 8760 h, in MWh.",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 20], "powers": [0, 120, 420, 600, 600], "k": 1.8, "c": 6.5}, "AEP_MWh"),
    ("email", "Hi Oskar, over the winter quarter (2160 hours) the site fits a Weibull with k = 2.4 and c = 9 m/s. With the 3.5 MW curve (3 m/s 0, 6 m/s 500, 9 m/s 1800, 12 m/s 3500, 25 m/s 3500 kW), how many MWh should we expect for the quarter? Thanks, Liv",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 500, 1800, 3500, 3500], "k": 2.4, "c": 9, "hours": 2160}, "AEP_MWh"),

    # ---- Weibull wind
    ("textbook", "Wind speeds at a site follow a Weibull distribution with shape factor k = 2.1 and scale factor c = 7.8 m/s. Taking the air density as 1.225 kg/m³, calculate the mean wind power density.",
     "energy_weibull_wind", {"k": 2.1, "c": 7.8, "rho": 1.225}, "power_density"),
    ("phone", "weibull k1.8 c6 rho 1.2 -> power density W/m2?",
     "energy_weibull_wind", {"k": 1.8, "c": 6, "rho": 1.2}, "power_density"),
    ("given_find", "Given: k = 2.5; c = 9 m/s; ρ = 1.18 kg/m³. Find: the wind speed carrying the maximum energy.",
     "energy_weibull_wind", {"k": 2.5, "c": 9, "rho": 1.18}, "v_max_energy"),
    ("email", "Hi Noa, the mast data fits a Weibull with k = 2 and c = 6.8 m/s (air density 1.21 kg/m³). What's the most probable wind speed? Regards, Tiago",
     "energy_weibull_wind", {"k": 2.0, "c": 6.8, "rho": 1.21}, "v_most_probable"),

    # ---- wind power
    ("textbook", "Calculate the power in the wind passing through the swept area of a rotor of 82 m diameter when the wind speed is 11 m/s and the air density is 1.225 kg/m³.",
     "energy_wind_power", {"rho": 1.225, "D": 82, "v": 11}, "P_wind"),
    ("phone", "betz max power D 120m v 8 rho 1.2",
     "energy_wind_power", {"rho": 1.2, "D": 120, "v": 8}, "P_betz"),
    ("given_find", "Given: ρ = 1.16 kg/m³; rotor diameter 47 m; wind speed 9.5 m/s; power coefficient 0.42. Find: the turbine power at that Cp.",
     "energy_wind_power", {"rho": 1.16, "D": 47, "v": 9.5, "cp": 0.42}, "P"),
    ("email", "Hi Ana, what's the power in the wind through our 100 m rotor at 7.2 m/s, with air at 1.22 kg/m³? Thanks, Ivo",
     "energy_wind_power", {"rho": 1.22, "D": 100, "v": 7.2}, "P_wind"),

    # ---- wind shear log
    ("textbook", "A wind speed of 6.2 m/s is measured at 10 m over farmland with a roughness length of 0.03 m. Using the logarithmic wind profile, estimate the wind speed at a hub height of 100 m.",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 10, "h2": 100, "z0": 0.03}, "v2"),
    ("phone", "log law v 5.5 @ 20m, z0 0.1m, hub 80m?",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 20, "h2": 80, "z0": 0.1}, "v2"),
    ("given_find", "Given: v1 = 4.8 m/s at h1 = 30 m; target height 120 m; roughness length 0.5 m; surrounding forest 20 m tall (displacement height 0.7 × 20 m). Find: wind speed at 120 m (log profile).",
     "energy_wind_shear_log", {"v1": 4.8, "h1": 30, "h2": 120, "z0": 0.5, "d": 20}, "v2"),
    ("email", "Hi Erik, the lidar gave 7.1 m/s at 40 m over open sea (roughness length 0.0002 m). With the log law, what would we expect at 150 m? Cheers, Maja",
     "energy_wind_shear_log", {"v1": 7.1, "h1": 40, "h2": 150, "z0": 0.0002}, "v2"),

    # ---- wind shear power law
    ("textbook", "The wind speed measured at 10 m is 5 m/s. Using the power law with a shear exponent of 0.2, estimate the wind speed at a hub height of 85 m.",
     "energy_wind_shear_power_law", {"v1": 5, "h1": 10, "h2": 85, "alpha": 0.2}, "v2"),
    ("phone", "power law 1/7, 6.3m/s at 10m -> 60m?",
     "energy_wind_shear_power_law", {"v1": 6.3, "h1": 10, "h2": 60, "alpha": 1.0 / 7.0}, "v2"),
    ("given_find", "Given: v1 = 7.4 m/s at 50 m; hub height 110 m; shear exponent α = 0.25. Find: hub-height wind speed.",
     "energy_wind_shear_power_law", {"v1": 7.4, "h1": 50, "h2": 110, "alpha": 0.25}, "v2"),
    ("email", "Hello Marek, the mast anemometer at 60 m averages 6.9 m/s and the measured shear exponent is 0.16. What mean speed should we assume at the 135 m hub? Best, Zuzana",
     "energy_wind_shear_power_law", {"v1": 6.9, "h1": 60, "h2": 135, "alpha": 0.16}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "An 11 kV three-phase line supplies a balanced star-connected load at 0.9 power factor lagging. Calculate the real power delivered to the load.",
     "missing: the line current is not given"),
    ("textbook", "An electrolyser stack of 100 cells in series operates at an average cell voltage of 1.9 V. Determine its hydrogen production rate in kg/h.",
     "missing: the stack current is not given"),
    ("textbook", "A gas turbine operates on an ideal Brayton cycle with a pressure ratio of 12 and a turbine inlet temperature of 1400 K. Determine the cycle thermal efficiency.",
     "capability absent: no gas-turbine cycle analysis"),
    ("textbook", "A 6-pole induction motor runs with a slip of 4 %. Find its rotor speed in rpm.",
     "missing: the supply frequency is not given"),
    ("textbook", "Using Cooper's equation, find the solar declination on day 400 of the year.",
     "impossible: the day of the year must lie between 1 and 366"),
    ("textbook", "Using the Perez model, compute the plane-of-array irradiance on a 30° tilted, south-facing array on day 150 when the sun is at zenith 35° and azimuth 180°, with GHI = 600 W/m², DHI = 700 W/m², DNI = 200 W/m² and albedo 0.2.",
     "contradictory: the diffuse horizontal irradiance exceeds the global horizontal irradiance"),
    ("textbook", "Using the Kasten–Young model, compute the relative air mass for a solar zenith angle of 95°.",
     "impossible: the sun is below the horizon (zenith must be below 90°)"),
    ("textbook", "The wind at a site follows a Weibull distribution with a shape factor of 2.0. Taking an air density of 1.225 kg/m³, find the mean wind power density.",
     "missing: the Weibull scale factor c is not given"),
    ("textbook", "Estimate the direct normal irradiance from a global horizontal irradiance of 600 W/m² at a zenith angle of 35° on day 172, using the DIRINT model.",
     "method not offered: DIRINT is not available (only DISC and Erbs)"),
    ("textbook", "A 10 kW rooftop PV system costs $14 000 and saves $1 900 per year on electricity. Calculate its simple payback period and internal rate of return.",
     "capability absent: no financial appraisal"),
    ("textbook", "Estimate the cycle life of a lithium-ion cell that is cycled daily at 80 % depth of discharge at 35 °C.",
     "capability absent: no battery ageing model"),
    ("textbook", "Find the sending-end voltage of a transmission line that feeds a load.",
     "too vague: no line data, load or voltage given"),
    ("textbook", "A PV module with a NOCT of 45 °C operates at an ambient temperature of 25 °C. Determine its cell temperature using the NOCT method.",
     "missing: the plane-of-array irradiance is not given"),
    ("textbook", "A generator supplies 2.5 pu mechanical power to an infinite bus. The pre-fault maximum transfer is 2.0 pu, zero during a three-phase terminal fault, and 1.8 pu after clearing. Find the critical clearing angle.",
     "impossible: the mechanical input exceeds the pre-fault transfer limit (no stable operating point)"),
    ("textbook", "Calculate the total harmonic distortion of the line current drawn by a six-pulse diode rectifier feeding a 200 kW load.",
     "capability absent: no harmonic analysis"),

    # ---- phone
    ("phone", "3ph 400V star pf .8, kW?",
     "missing: the line current is not given"),
    ("phone", "power law shear alpha .14, 10m -> 100m, hub speed?",
     "missing: the measured wind speed is not given"),
    ("phone", "npv of 2MWh battery project, capex 300k, 8% disc rate, 15yr",
     "capability absent: no financial / NPV calculation"),
    ("phone", "sunset time lat 78N lon 15E doy 172 utc+1",
     "impossible: polar day at 78° N in late June, the sun does not set"),
    ("phone", "ashrae iam aoi 30 b0 1.5",
     "impossible: the ASHRAE coefficient b0 must be below 1"),
    ("phone", "faiman module temp poa 800 wind 2m/s",
     "missing: the ambient air temperature is not given"),
    ("phone", "slg fault X1 .1 X2 .1 pu, Ia?",
     "missing: the zero-sequence reactance X0 is not given"),
    ("phone", "clear sky ghi bird model zen 30",
     "method not offered: the Bird clear-sky model is not available (only Haurwitz and Ineichen)"),
    ("phone", "h2 tank 50L 350bar, kg stored?",
     "missing: the gas temperature is not given"),
    ("phone", "induction motor eff?",
     "too vague: no machine data given"),
    ("phone", "iam martin-ruiz ar 0.16 aoi 60",
     "method not offered: the Martin-Ruiz IAM model is not available"),
    ("phone", "eot doy 0",
     "impossible: day of the year must be at least 1"),
    ("phone", "weibull k 0.8 c 7 rho 1.225 power density",
     "impossible: the Weibull shape factor must be greater than 1"),
    ("phone", "econ dispatch 3 units load 500MW, min cost?",
     "missing: the unit cost curves and limits are not given"),
    ("phone", "what size trafo for 450kW?",
     "too vague / capability absent: no transformer sizing procedure"),

    # ---- given_find
    ("given_find", "Given: short line; V_R = 33 kV; P = 10 MW; pf = 0.9 lagging; R = 3 Ω per phase. Find: sending-end voltage.",
     "missing: the line reactance is not given"),
    ("given_find", "Given: GHI = 500 W/m²; solar zenith 40°. Find: diffuse horizontal irradiance by the Erbs decomposition.",
     "missing: the day of the year is not given"),
    ("given_find", "Given: methane; p1 = 1 bar; p2 = 250 bar; T = 300 K. Find: minimum isothermal compression work per kg.",
     "capability absent: only hydrogen compression is modelled"),
    ("given_find", "Given: cell OCV 3.7 V; R0 = 20 mΩ; discharge current 10 A for 30 min. Find: state of charge at the end.",
     "missing: the capacity and initial state of charge are not given"),
    ("given_find", "Given: Weibull k = 2.0; c = 8 m/s. Find: annual energy production of the turbine.",
     "missing: the turbine power curve is not given"),
    ("given_find", "Given: apparent zenith 95°; Linke turbidity 3; altitude 100 m; day 100. Find: clear-sky DNI (Ineichen).",
     "impossible: the sun is below the horizon"),
    ("given_find", "Given: 400 V, 50 Hz, 4 poles, star; R1 = 0.2 Ω; X1 = 0.5 Ω; R2' = 0.3 Ω; X2' = 0.5 Ω; Xm = 20 Ω; slip s = 1.3. Find: induced torque.",
     "impossible: slip above 1 (braking region) is outside the model's range 0 < s <= 1"),
    ("given_find", "Given: open-circuit test 230 V, 1 A, 300 W; short-circuit test 20 V, 10 A, 150 W. Find: magnetizing reactance Xm.",
     "impossible: the open-circuit power exceeds V I"),
    ("given_find", "Given: a five-bus transmission network. Find: the fault level at bus 3.",
     "too vague: no network data given"),
    ("given_find", "Given: rotor diameter 90 m; wind speed 12 m/s; air density 1.225 kg/m³; power coefficient Cp = 0.65. Find: turbine power.",
     "impossible: Cp above the Betz limit 16/27"),
    ("given_find", "Given: generator ratings 300 MW and 500 MW; f0 = 50 Hz; load increase 60 MW. Find: steady-state frequency deviation.",
     "missing: the governor droops are not given"),
    ("given_find", "Given: satellite-derived GHI, DNI and DHI for a site. Find: the soiling loss of the PV plant.",
     "capability absent: no soiling estimation from irradiance data"),
    ("given_find", "Given: a 12 V lead-acid battery. Find: remaining runtime.",
     "too vague: no capacity, load current or test data"),
    ("given_find", "Given: irradiance 800 W/m²; ambient 25 °C; Ross thermal model with k = 0.03 K·m²/W. Find: cell temperature.",
     "method not offered: the Ross model is not available"),
    ("given_find", "Given: hydrogen tank; V = 1 m³; p = 2500 bar; T = 300 K. Find: stored mass.",
     "impossible: pressure above the 1500 bar validity limit of the equation of state"),

    # ---- email
    ("email", "Hi, could you work out the real power of the pump motor? It's on the 400 V supply, star-connected, drawing 45 A per line. Thanks, Jens",
     "missing: the power factor is not given"),
    ("email", "Hello, what time will the sun set at our Nairobi site (latitude 1.29° S, UTC+3) on day 200? Cheers, Wanjiru",
     "missing: the longitude is not given"),
    ("email", "Hi Lea, could you estimate the wake losses for our 20-turbine layout with the Jensen model? The layout file is attached. Best, Rolf",
     "capability absent: no wake modelling"),
    ("email", "Hi, our fuel-cell stack runs at 0.7 V per cell and 200 A. How much hydrogen does it consume per hour? Thanks, Mina",
     "missing: the number of cells is not given"),
    ("email", "Dear all, what CO2 savings per year would the new wind farm bring compared with the coal plant it replaces? Regards, Ulla",
     "capability absent: no emissions accounting"),
    ("email", "Hi, we only have one Peukert test on the AGM battery: 10 A for 9 h. How long would it run at 5 A? Thanks, Sid",
     "missing: at least two discharge tests are needed to fit the Peukert exponent"),
    ("email", "Hi Yara, how much hydrogen sits in the 300 L buffer tank at 30 bar and -300 °C? Cheers, Tim",
     "impossible: temperature below absolute zero"),
    ("email", "Hi, could you pick the right transformer for the new office building? Thanks, Gary",
     "too vague: no load data and no sizing capability"),
    ("email", "Hello, please compute the sun position for our site with the NREL SPA algorithm to ±0.0003° accuracy: 40° N, 105° W, day 172, 13:00, UTC-7. Thanks, Beth",
     "method not offered: the NREL SPA is not available"),
    ("email", "Hi Max, using the Hay-Davies model, what's the plane-of-array irradiance on our south-facing array? GHI 600, DNI 550, DHI 150 W/m², albedo 0.2, sun at zenith 40° and azimuth 190°, day 120. Thanks, Ada",
     "missing: the surface tilt is not given"),
    ("email", "Hi, the site Weibull scale factor is 8 m/s and the turbine curve is 3 m/s 0, 8 m/s 800, 12 m/s 2000, 25 m/s 2000 kW. What AEP should we expect? Thanks, Leif",
     "missing: the Weibull shape factor k is not given"),
    ("email", "Hi, could you run the economic dispatch for 900 MW? Unit 1: 300 + 7P + 0.005P² $/h, 200 to 350 MW; unit 2: 250 + 7.2P + 0.008P² $/h, 150 to 300 MW. Thanks, Rik",
     "impossible: the demand exceeds the sum of the unit maximum outputs"),
    ("email", "Hi Dora, could you calculate the ampacity of the 132 kV conductor at 35 °C ambient and 0.6 m/s wind? Thanks, Sean",
     "capability absent: no conductor thermal rating"),
    ("email", "Hi, the electrolyser stack runs at 0.9 V per cell, 200 cells and 1000 A. How many kg of hydrogen per hour? Thanks, Pat",
     "impossible: a water-electrolysis cell voltage below 1.23 V"),
    ("email", "Hi, any idea how much energy our solar plant will make next year? Cheers, Dom",
     "too vague: no system or site data"),
]
