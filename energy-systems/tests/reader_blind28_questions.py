"""Blind reader question set 28: energy-systems capabilities.

Written from the capability records in model.json only (names, inputs with
meanings/kinds/choices, outputs), without reading how the program reads
questions and without running the reader on any of them.

Register meanings:
  textbook   -- a worked-problem statement as in a course book or exam.
  phone      -- typed fast on a phone: clipped, abbreviations, symbols.
  given_find -- "Given: ...; ... Find: ..." style.
  email      -- a message to a colleague, with greeting/context/sign-off.
Inputs are stored in the input's own SI unit after converting what the
question states (kW -> W, kV -> V, bar -> Pa, degC -> K for temperature
inputs, Ah -> C, kWh -> J, ft -> m, mph/knots -> m/s, rpm -> rad/s for the
angular_frequency input); percentages are stored as fractions; angles stay
in degrees where the meaning says degrees.
"""
import math

K0 = 273.15
MPH = 0.44704
FT = 0.3048

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "An ideal rotor is modelled as an actuator disc with an axial induction factor of 0.25 in a 9 m/s free stream. The rotor diameter is 60 m and the air density 1.22 kg/m^3. Determine the axial thrust force on the rotor.",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.22, "D": 60, "v": 9}, "T"),
    ("phone", "actuator disc a=.3, D 90m, U=11 m/s, rho 1.225 -> far wake speed?",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.225, "D": 90, "v": 11}, "v_wake"),
    ("given_find", "Given: induction factor a = 1/3; free-stream speed 8 m/s; rotor diameter 100 m; air density 1.18 kg/m3. Find: the power coefficient Cp from momentum theory.",
     "energy_actuator_disc", {"a": 1/3, "rho": 1.18, "D": 100, "v": 8}, "Cp"),
    ("email", "Hi Raj, for the momentum-theory slide I'd like the axial velocity right at the rotor plane. Assume a = 0.2, a 126 m rotor, 10 m/s upstream and air at 1.225 kg/m3. Thanks, Lena",
     "energy_actuator_disc", {"a": 0.2, "rho": 1.225, "D": 126, "v": 10}, "v_disc"),

    # ---- air mass
    ("textbook", "Compute the relative optical air mass for a solar zenith angle of 48.2 degrees using the Kasten and Young (1989) formula.",
     "energy_air_mass", {"zenith": 48.2, "model": "kastenyoung1989"}, "AM_relative"),
    ("phone", "absolute air mass, sun zenith 70deg, site press 85 kPa?",
     "energy_air_mass", {"zenith": 70, "pressure": 85000}, "AM_absolute"),
    ("given_find", "Given: zenith angle 60 deg; plane-parallel 'simple' model AM = 1/cos(z). Find: relative air mass.",
     "energy_air_mass", {"zenith": 60, "model": "simple"}, "AM_relative"),
    ("email", "Hello team, our mountain test site sits at a barometric reading of 780 hPa. With the sun 35 degrees from the zenith, what is the pressure-corrected (absolute) air mass with the Gueymard 2003 model? Best, Ana",
     "energy_air_mass", {"zenith": 35, "model": "gueymard2003", "pressure": 78000}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A collector tilted at 35 degrees faces due south (surface azimuth 180 degrees). The sun is at a zenith angle of 50 degrees and an azimuth of 210 degrees. Find the angle of incidence of beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 210}, "aoi_deg"),
    ("phone", "cos(aoi)? panel tilt 20 az 160, sun zen 40 az 120",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 160, "zenith": 40, "azimuth": 120}, "cos_aoi"),
    ("given_find", "Given: surface tilt 90 deg (vertical facade); surface azimuth 270 deg (west); solar zenith 65 deg; solar azimuth 250 deg. Find: angle of incidence theta.",
     "energy_angle_of_incidence", {"tilt": 90, "surface_azimuth": 270, "zenith": 65, "azimuth": 250}, "aoi_deg"),
    ("email", "Hi Tom, sanity check for the east-facing roof (tilt 25 deg, azimuth 90). At 9am the sun sits at zenith 55 deg, azimuth 115 deg. What is the cosine of the incidence angle? Thanks, Mia",
     "energy_angle_of_incidence", {"tilt": 25, "surface_azimuth": 90, "zenith": 55, "azimuth": 115}, "cos_aoi"),

    # ---- battery pack sizing
    ("textbook", "A 400 V, 75 kWh electric-vehicle pack is to be assembled from 3.6 V, 5 Ah cylindrical cells. How many cells are needed in total?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 75 * 3.6e6, "V_cell": 3.6, "Q_cell": 5 * 3600}, "N_cells"),
    ("phone", "48V 10kWh pack from 3.2V 100Ah LFP cells -> how many strings in parallel?",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 10 * 3.6e6, "V_cell": 3.2, "Q_cell": 100 * 3600}, "N_parallel"),
    ("given_find", "Given: target voltage 96 V; target energy 20 kWh; cell 3.7 V nominal, 50 Ah. Find: number of cells in series.",
     "energy_battery_pack_sizing", {"V_target": 96, "E_target": 20 * 3.6e6, "V_cell": 3.7, "Q_cell": 50 * 3600}, "N_series"),
    ("email", "Hi Jo, we're spec'ing the home storage unit: it needs at least 51.2 V nominal and 15 kWh. Cells are 3.2 V / 280 Ah prismatics. What would the actual pack energy come out at, in kWh? Cheers, Dev",
     "energy_battery_pack_sizing", {"V_target": 51.2, "E_target": 15 * 3.6e6, "V_cell": 3.2, "Q_cell": 280 * 3600}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is represented by a one-RC Thevenin circuit with OCV = 3.7 V, R0 = 15 mOhm, R1 = 25 mOhm and C1 = 2000 F. A constant 20 A discharge begins at t = 0. Find the terminal voltage after 60 s.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.025, "C1": 2000, "I": 20, "t": 60}, "V_terminal"),
    ("phone", "1RC cell ocv 3.65V r0 12mohm r1 20mohm c1 1.5kF, 30A for 2 min -> heat generated?",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.012, "R1": 0.02, "C1": 1500, "I": 30, "t": 120}, "heat"),
    ("given_find", "Given: OCV 4.0 V; R0 0.01 ohm; R1 0.03 ohm; C1 800 F; discharge current 15 A; elapsed time 45 s. Find: polarization time constant tau.",
     "energy_battery_rc_discharge", {"OCV": 4.0, "R0": 0.01, "R1": 0.03, "C1": 800, "I": 15, "t": 45}, "tau"),
    ("email", "Hi Priya, for the pulse-test write-up: OCV 3.3 V, ohmic resistance 8 mOhm, polarization branch 12 mOhm in parallel with 3000 F, and a 50 A discharge pulse lasting 10 s. How many Wh reached the load? Ta, Ken",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.008, "R1": 0.012, "C1": 3000, "I": 50, "t": 10}, "E_Wh"),

    # ---- Faiman module temperature
    ("textbook", "Using the Faiman model with its default heat-loss coefficients, estimate the module temperature in degrees Celsius for a plane-of-array irradiance of 900 W/m^2, an ambient temperature of 30 degC and a wind speed of 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 900, "T_air": 30 + K0, "wind": 3}, "T_cell_C"),
    ("phone", "faiman Tmod? poa 750, Tamb 18C, wind 1.5m/s, U0=28 U1=5",
     "energy_cell_temperature_faiman", {"poa": 750, "T_air": 18 + K0, "wind": 1.5, "u0": 28, "u1": 5}, "T_cell_C"),
    ("given_find", "Given: G_poa = 1,050 W/m^2; T_amb = 35 degC; wind 0.5 m/s; U0 = 25 W/m2K; U1 = 6.84 W s/m3K. Find: module temperature in kelvin.",
     "energy_cell_temperature_faiman", {"poa": 1050, "T_air": 35 + K0, "wind": 0.5, "u0": 25, "u1": 6.84}, "T_cell"),
    ("email", "Hey Nadia, quick check for the desert site: 1000 W/m2 on the array, air at 40 degC and a light breeze of about 2 m/s. What module temperature does Faiman give? Thanks, Rob",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": 40 + K0, "wind": 2}, "T_cell_C"),

    # ---- NOCT cell temperature
    ("textbook", "A module has a nominal operating cell temperature of 45 degC. Estimate its cell temperature when the irradiance on the module is 1000 W/m^2 and the ambient temperature is 25 degC.",
     "energy_cell_temperature_noct", {"poa": 1000, "T_air": 25 + K0, "noct": 45 + K0}, "T_cell_C"),
    ("phone", "NOCT 47C, 650W/m2, air 12 C -> cell temp?",
     "energy_cell_temperature_noct", {"poa": 650, "T_air": 12 + K0, "noct": 47 + K0}, "T_cell_C"),
    ("given_find", "Given: NOCT = 44 degC; G = 850 W/m2; T_a = 32 degC. Find: T_c in K.",
     "energy_cell_temperature_noct", {"poa": 850, "T_air": 32 + K0, "noct": 44 + K0}, "T_cell"),
    ("email", "Hi Sara, the datasheet lists NOCT 46 deg C. For our summer design day (950 W/m2 on the panels, 28 C air) what cell temperature should I expect, in kelvin please? Regards, Omar",
     "energy_cell_temperature_noct", {"poa": 950, "T_air": 28 + K0, "noct": 46 + K0}, "T_cell"),

    # ---- SAPM cell temperature
    ("textbook", "Using the Sandia (SAPM) thermal model for an open-rack glass/glass module, find the cell temperature when the irradiance is 1000 W/m^2, the ambient temperature 20 degC and the wind speed 1 m/s.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 20 + K0, "wind": 1, "mount": "open_rack_glass_glass"}, "T_cell_C"),
    ("phone", "sapm back of module temp? 800 W/m2, 27C, wind 4 m/s, close mount glass/glass",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": 27 + K0, "wind": 4, "mount": "close_mount_glass_glass"}, "T_module_C"),
    ("given_find", "Given: POA 600 W/m2; ambient 10 degC; wind at 10 m 2.5 m/s; open-rack glass/polymer module. Find: back-surface module temperature.",
     "energy_cell_temperature_sapm", {"poa": 600, "T_air": 10 + K0, "wind": 2.5, "mount": "open_rack_glass_polymer"}, "T_module_C"),
    ("email", "Hi Lee, for the BIPV part with an insulated back (glass/polymer), what cell temperature does SAPM give at 900 W/m2, 33 C ambient and 0.8 m/s wind? I need it in kelvin for the simulation. Thanks, Jun",
     "energy_cell_temperature_sapm", {"poa": 900, "T_air": 33 + K0, "wind": 0.8, "mount": "insulated_back_glass_polymer"}, "T_cell"),

    # ---- Haurwitz
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 40 degrees.",
     "energy_clear_sky_haurwitz", {"zenith": 40}, "ghi"),
    ("phone", "haurwitz clear sky ghi at zenith 72 deg?",
     "energy_clear_sky_haurwitz", {"zenith": 72}, "ghi"),
    ("given_find", "Given: apparent zenith angle 15.5 deg. Find: cloudless-sky GHI from the Haurwitz formula.",
     "energy_clear_sky_haurwitz", {"zenith": 15.5}, "ghi"),
    ("email", "Morning Ben, for the clear-day baseline at the 10:00 slot the sun is 56 degrees from vertical (apparent). What would Haurwitz give for the horizontal global? Cheers, Ada",
     "energy_clear_sky_haurwitz", {"zenith": 56}, "ghi"),

    # ---- Ineichen
    ("textbook", "Using the Ineichen-Perez clear-sky model, determine the direct normal irradiance for an apparent zenith angle of 35 degrees, a Linke turbidity of 3.5 and a site altitude of 1,200 m on day 172.",
     "energy_clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3.5, "altitude": 1200, "n": 172}, "dni"),
    ("phone", "ineichen ghi z=50 TL 4 alt 300m day 80",
     "energy_clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4, "altitude": 300, "n": 80}, "ghi"),
    ("given_find", "Given: zenith 25 deg; TL = 2.8; elevation 2 km; n = 200. Find: clear-sky diffuse horizontal irradiance.",
     "energy_clear_sky_ineichen", {"zenith": 25, "linke_turbidity": 2.8, "altitude": 2000, "n": 200}, "dhi"),
    ("email", "Hi Noor, could you run Ineichen for Denver-ish conditions: site at 5,280 ft, Linke turbidity 3, sun at 45 deg zenith, day 105? I only need the clear-sky global horizontal figure. Thanks, Pete",
     "energy_clear_sky_ineichen", {"zenith": 45, "linke_turbidity": 3, "altitude": 5280 * FT, "n": 105}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 60 Ah battery starts at 90 % state of charge. It is discharged at 15 A for one hour, then at 25 A for one hour, and then charged at 10 A for one hour. Using coulomb counting with one-hour steps, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.9, "Q": 60 * 3600, "currents": [15, 25, -10], "dt": 3600}, "SOC"),
    ("phone", "soc start 100%, 2.5Ah cell, 15 min steps: 2A,3A,1A,-1A (disch +) lowest SOC?",
     "energy_coulomb_counting", {"SOC0": 1.0, "Q": 2.5 * 3600, "currents": [2, 3, 1, -1], "dt": 900}, "SOC_min"),
    ("given_find", "Given: initial SOC 0.5; capacity 100 Ah; step length 30 min; currents per step (A, positive = discharge): -20, -20, 10, -5. Find: the highest SOC reached.",
     "energy_coulomb_counting", {"SOC0": 0.5, "Q": 100 * 3600, "currents": [-20, -20, 10, -5], "dt": 1800}, "SOC_max"),
    ("email", "Hi Chris, the logger gave me 10-minute averages of 12, 8, 15 and 5 A (all discharge) from a 40 Ah pack that started at 95%. How many Ah came out net? Thx, Em",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 40 * 3600, "currents": [12, 8, 15, 5], "dt": 600}, "charge_out_Ah"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu to an infinite bus. The maximum power transfer is 2.0 pu before the fault, 0.5 pu during the fault and 1.6 pu after the fault is cleared. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "CCT? Pm 1pu, Pmax pre 1.8, 3ph fault at gen terminals (0 during), post 1.8, H=5 s, 60Hz",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 1.8, "Pmax_fault": 0, "Pmax_post": 1.8, "H": 5, "f": 60}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax before fault = 2.2 pu; Pmax during fault = 0.4 pu; Pmax after clearing = 1.7 pu. Find: initial rotor angle delta0.",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.2, "Pmax_fault": 0.4, "Pmax_post": 1.7}, "delta0_deg"),
    ("email", "Hi Marco, for the stability study: Pm 1.1 pu, pre-fault limit 2.5 pu, 0.6 pu during the fault and 1.9 pu post-fault. What's the largest swing angle before we lose synchronism? Cheers, Ines",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.6, "Pmax_post": 1.9}, "delta_max_deg"),

    # ---- DC power flow
    ("textbook", "A three-bus system has lines 1-2 (x = 0.1 pu), 1-3 (x = 0.2 pu) and 2-3 (x = 0.25 pu). Bus 1 is the slack. Bus 2 has a net injection of 0.5 pu and bus 3 a net load of 1.5 pu. Using a DC power flow, find the slack bus injection.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": "0.5, -1.5"}, "P_slack"),
    ("phone", "dc load flow: 1-2 x.05, 2-3 x.1; P2=-0.8, P3=-0.4 pu. angle at bus 3?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1", "P": "-0.8, -0.4"}, "theta_deg", 2),
    ("given_find", "Given: lines 1-2 x=0.1, 2-3 x=0.1, 1-3 x=0.2 (pu); net injections P2 = 1.0 pu, P3 = -2.0 pu; bus 1 slack. Find: flow on line 1-3 (DC approximation).",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.1, 1-3 0.2", "P": "1.0, -2.0"}, "flows", 2),
    ("email", "Hi Kai, four-bus DC flow for the tutorial: lines 1-2 0.1, 2-3 0.2, 3-4 0.1, 4-1 0.2 (reactances in pu), bus 1 slack. Net injections are -0.5 pu at bus 2, -1.0 pu at bus 3 and +0.3 pu at bus 4. What flows on line 2-3? Thanks, Rhea",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.2, 3-4 0.1, 4-1 0.2", "P": "-0.5, -1.0, 0.3"}, "flows", 1),

    # ---- De Soto parameters
    ("textbook", "A PV module has De Soto reference parameters IL_ref = 8.5 A, I0_ref = 2e-10 A, Rs = 0.35 ohm, Rsh_ref = 300 ohm, a_ref = 1.8 V and alpha_sc = 0.0035 A/K. Find the light-generated current at 700 W/m^2 and a cell temperature of 50 degC.",
     "energy_desoto_parameters", {"G": 700, "T_cell": 50 + K0, "alpha_sc": 0.0035, "a_ref": 1.8, "IL_ref": 8.5, "I0_ref": 2e-10, "Rsh_ref": 300, "Rs": 0.35}, "IL"),
    ("phone", "desoto I0 at 900W/m2, Tc 60C? ref: IL 9.2A I0 1.5e-10A Rs .28 Rsh 450 a_ref 1.95V alpha_sc 4mA/K",
     "energy_desoto_parameters", {"G": 900, "T_cell": 60 + K0, "alpha_sc": 0.004, "a_ref": 1.95, "IL_ref": 9.2, "I0_ref": 1.5e-10, "Rsh_ref": 450, "Rs": 0.28}, "I0"),
    ("given_find", "Given: G = 400 W/m2; T_cell = 35 degC; alpha_sc = 0.005 A/K; a_ref = 2.1 V; IL_ref = 10 A; I0_ref = 5e-11 A; Rsh_ref = 500 ohm; Rs = 0.4 ohm. Find: shunt resistance at these conditions.",
     "energy_desoto_parameters", {"G": 400, "T_cell": 35 + K0, "alpha_sc": 0.005, "a_ref": 2.1, "IL_ref": 10, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.4}, "Rsh"),
    ("email", "Hi Vic, I'm translating the module to 1100 W/m2 and 65 degC cell temperature. Reference params: a_ref 1.75 V, IL_ref 9.8 A, I0_ref 3e-10 A, Rsh_ref 350 ohm, Rs 0.3 ohm, alpha_sc 0.0045 A/K. What's the modified ideality factor nNsVth at that point? Cheers, Amir",
     "energy_desoto_parameters", {"G": 1100, "T_cell": 65 + K0, "alpha_sc": 0.0045, "a_ref": 1.75, "IL_ref": 9.8, "I0_ref": 3e-10, "Rsh_ref": 350, "Rs": 0.3}, "nNsVth"),

    # ---- DISC
    ("textbook", "Use the DISC model to estimate the direct normal irradiance from a measured GHI of 720 W/m^2 at a solar zenith angle of 32 degrees on day 160.",
     "energy_disc_dni", {"ghi": 720, "zenith": 32, "n": 160}, "dni"),
    ("phone", "DISC kt? ghi 450 zen 55 doy 300",
     "energy_disc_dni", {"ghi": 450, "zenith": 55, "n": 300}, "kt"),
    ("given_find", "Given: GHI = 380 W/m2; zenith = 62 deg; day of year 20; station pressure 92 kPa. Find: DNI with the DISC model.",
     "energy_disc_dni", {"ghi": 380, "zenith": 62, "n": 20, "pressure": 92000}, "dni"),
    ("email", "Hi Jan, I'm splitting last week's pyranometer data. One point: 610 W/m2 global, sun 41 deg from zenith, day 250, pressure 1013 mbar. Which air mass value does DISC end up using there? Thanks, Eva",
     "energy_disc_dni", {"ghi": 610, "zenith": 41, "n": 250, "pressure": 101300}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "A double line-to-ground fault occurs on phases b and c at a bus whose sequence reactances are X1 = 0.2 pu, X2 = 0.18 pu and X0 = 0.08 pu. The prefault voltage is 1.0 pu and the fault is solid. Find the magnitude of the phase-b fault current.",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.08, "Vf": 1.0}, "Ib"),
    ("phone", "LLG fault X1 .15 X2 .15 X0 .05 pu, Xf=0.02 -> earth current?",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05, "Xf": 0.02}, "In"),
    ("given_find", "Given: X1 = 0.25 pu; X2 = 0.2 pu; X0 = 0.1 pu; Vf = 1.05 pu; bolted double line-to-ground fault. Find: positive-sequence current |I1|.",
     "energy_dlg_fault", {"X1": 0.25, "X2": 0.2, "X0": 0.1, "Vf": 1.05}, "I1"),
    ("email", "Hi Sam, for the b-c-to-ground fault at the 33 kV bus, sequence reactances are 0.12 / 0.12 / 0.3 pu (pos/neg/zero), fault resistance 0.05 pu, prefault 1 pu. What voltage is left on the healthy phase a? Rgds, Tariq",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.3, "Rf": 0.05, "Vf": 1.0}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators rated 400 MW and 600 MW, each with a 5 % governor droop, supply a 50 Hz system. The load increases by 150 MW. Neglecting load damping, find the change in system frequency.",
     "energy_droop_sharing", {"R": [0.05, 0.05], "ratings": [400, 600], "dP": 150, "f0": 50}, "df"),
    ("phone", "3 gens 200/300/500MW droop 4% all, 60Hz, load +90MW, new freq?",
     "energy_droop_sharing", {"R": [0.04, 0.04, 0.04], "ratings": [200, 300, 500], "dP": 90, "f0": 60}, "f"),
    ("given_find", "Given: unit ratings 250 MW and 750 MW; droops 0.05 and 0.04 pu respectively; load step +120 MW; f0 = 50 Hz; load damping D = 20 MW/Hz. Find: output change of the 250 MW unit.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [250, 750], "dP": 120, "f0": 50, "D": 20}, "dP_gen", 0),
    ("email", "Hi Ola, islanded-grid case: two 100 MW units at 5% droop on a 50 Hz system, load damping 2 MW/Hz, and we shed 30 MW of load. How much of the change is taken up by load damping? Thanks, Finn",
     "energy_droop_sharing", {"R": [0.05, 0.05], "ratings": [100, 100], "dP": -30, "f0": 50, "D": 2}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three units have cost functions C1 = 500 + 7.0P + 0.005P^2 (100 <= P <= 400 MW), C2 = 400 + 6.5P + 0.008P^2 (80 <= P <= 300 MW) and C3 = 300 + 8.0P + 0.006P^2 (50 <= P <= 250 MW), all in $/h. For a total demand of 650 MW, determine the system incremental cost lambda.",
     "energy_economic_dispatch", {"costs": "500 7.0 0.005 100 400; 400 6.5 0.008 80 300; 300 8.0 0.006 50 250", "demand": 650}, "lambda_"),
    ("phone", "ED 2 units (a b c pmin pmax): 200 10 .01 50 300 ; 150 9 .015 50 250. load 400MW, total $/h?",
     "energy_economic_dispatch", {"costs": "200 10 0.01 50 300; 150 9 0.015 50 250", "demand": 400}, "cost"),
    ("given_find", "Given: Unit 1: F1 = 100 + 20P + 0.05P^2 $/h, 10-100 MW; Unit 2: F2 = 120 + 18P + 0.07P^2 $/h, 10-100 MW; demand 150 MW. Find: optimal output of unit 2.",
     "energy_economic_dispatch", {"costs": "100 20 0.05 10 100; 120 18 0.07 10 100", "demand": 150}, "P", 1),
    ("email", "Hi Dana, for tomorrow's 900 MW dispatch: coal unit a=600, b=6.2, c=0.004, 200-500 MW; CCGT a=350, b=7.1, c=0.003, 150-400 MW; peaker a=150, b=9.0, c=0.01, 0-150 MW (costs in $/h, $/MWh, $/MW^2h). What should the coal unit run at? Ta, Hugo",
     "energy_economic_dispatch", {"costs": "600 6.2 0.004 200 500; 350 7.1 0.003 150 400; 150 9.0 0.01 0 150", "demand": 900}, "P", 0),

    # ---- electrolyser
    ("textbook", "A PEM electrolyser stack of 100 cells in series operates at 1,500 A with a cell voltage of 1.9 V and a Faradaic efficiency of 98 %. Determine the hydrogen production rate in kg/h.",
     "energy_electrolyser", {"I": 1500, "N": 100, "V_cell": 1.9, "faradaic": 0.98}, "H2_kg_h"),
    ("phone", "electrolyzer 60 cells 2.0V 800A kWh per kg H2?",
     "energy_electrolyser", {"I": 800, "N": 60, "V_cell": 2.0}, "specific_energy_kWh_per_kg"),
    ("given_find", "Given: stack current 2 kA; 150 cells; 1.85 V per cell; current efficiency 0.95. Find: efficiency on the higher heating value.",
     "energy_electrolyser", {"I": 2000, "N": 150, "V_cell": 1.85, "faradaic": 0.95}, "efficiency_HHV"),
    ("email", "Hi Mo, the alkaline stack on test runs 230 cells at 1.95 V each and 3,000 A, Faradaic efficiency about 97 %. How much water are we feeding it, in kg/s? Cheers, Liv",
     "energy_electrolyser", {"I": 3000, "N": 230, "V_cell": 1.95, "faradaic": 0.97}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's formula, compute the equation of time on day 306 of the year (2 November).",
     "energy_equation_of_time", {"n": 306, "method": "spencer"}, "eot_min"),
    ("phone", "EoT feb 11 (day 42) in seconds?",
     "energy_equation_of_time", {"n": 42}, "eot_s"),
    ("given_find", "Given: n = 200; PVCDROM formula. Find: equation of time in minutes.",
     "energy_equation_of_time", {"n": 200, "method": "pvcdrom"}, "eot_min"),
    ("email", "Hi Ruth, what's the equation of time on 21 March (day 80)? Use the pvcdrom version please, and give it in seconds if you can. -Al",
     "energy_equation_of_time", {"n": 80, "method": "pvcdrom"}, "eot_s"),

    # ---- Erbs
    ("textbook", "Using the Erbs correlation, estimate the diffuse horizontal irradiance when the measured GHI is 550 W/m^2, the solar zenith angle is 40 degrees and the day of the year is 100.",
     "energy_erbs_decomposition", {"ghi": 550, "zenith": 40, "n": 100}, "dhi"),
    ("phone", "erbs diffuse fraction? ghi 300, z 65deg, doy 340",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 65, "n": 340}, "diffuse_fraction"),
    ("given_find", "Given: GHI = 820 W/m2; theta_z = 28 deg; n = 180. Find: beam normal irradiance via the Erbs split.",
     "energy_erbs_decomposition", {"ghi": 820, "zenith": 28, "n": 180}, "dni"),
    ("email", "Hi Ivo, one timestamp from the Lisbon logger: 410 W/m2 GHI, zenith 58 deg, 5 Feb (day 36). What clearness index does Erbs work off for that point? thx, Bea",
     "energy_erbs_decomposition", {"ghi": 410, "zenith": 58, "n": 36}, "kt"),

    # ---- extraterrestrial irradiance
    ("textbook", "Calculate the extraterrestrial normal irradiance on 4 July (day 185) using the Spencer expression for the Earth-Sun distance and a solar constant of 1366.1 W/m^2.",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "spencer", "solar_constant": 1366.1}, "G_on"),
    ("phone", "G0n on jan 3 (doy 3)? Gsc 1361",
     "energy_extraterrestrial_irradiance", {"n": 3, "solar_constant": 1361}, "G_on"),
    ("given_find", "Given: n = 60; ASCE distance formula. Find: Earth-Sun distance correction factor (R0/R)^2.",
     "energy_extraterrestrial_irradiance", {"n": 60, "method": "asce"}, "distance_factor"),
    ("email", "Hey Ola, I need the top-of-atmosphere normal irradiance for 15 October (day 288), taking the solar constant as 1367 W/m2. Cheers, Ravi",
     "energy_extraterrestrial_irradiance", {"n": 288, "solar_constant": 1367}, "G_on"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack has 80 cells in series and operates at 250 A with an average cell voltage of 0.68 V. Determine the hydrogen consumption rate in kg/s.",
     "energy_fuel_cell_stack", {"I": 250, "N": 80, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 120 cells .7V 300A, H2 use in g/h?",
     "energy_fuel_cell_stack", {"I": 300, "N": 120, "V_cell": 0.7}, "H2_g_h"),
    ("given_find", "Given: I = 180 A; N = 200; V_cell = 0.72 V; fuel utilisation 85 %. Find: hydrogen feed rate to the stack.",
     "energy_fuel_cell_stack", {"I": 180, "N": 200, "V_cell": 0.72, "utilization": 0.85}, "H2_fed_kg_s"),
    ("email", "Hi Bea, for the bus fuel cell: 400 cells, 0.65 V average, 350 A. What's the efficiency on a lower-heating-value basis? Thanks, Stan",
     "energy_fuel_cell_stack", {"I": 350, "N": 400, "V_cell": 0.65}, "efficiency_LHV"),

    # ---- geometric mean distance
    ("textbook", "The three phase conductors of a transposed line are in a flat configuration with spacings of 3 m, 3 m and 6 m. Find the geometric mean distance.",
     "energy_geometric_mean_distance", {"D_ab": 3, "D_bc": 3, "D_ca": 6}, "GMD"),
    ("phone", "GMD for 12ft 12ft 24ft spacing?",
     "energy_geometric_mean_distance", {"D_ab": 12 * FT, "D_bc": 12 * FT, "D_ca": 24 * FT}, "GMD"),
    ("given_find", "Given: Dab = 4.5 m; Dbc = 5.2 m; Dca = 7.0 m. Find: ratio of the GMD to the arithmetic-mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 4.5, "D_bc": 5.2, "D_ca": 7.0}, "ratio_to_mean"),
    ("email", "Hi Pat, triangular tower head: a-b 6.1 m, b-c 6.1 m, c-a 8.5 m. What equivalent spacing (GMD) goes into the inductance calc? Cheers, Lou",
     "energy_geometric_mean_distance", {"D_ab": 6.1, "D_bc": 6.1, "D_ca": 8.5}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind site the pressure measured at 2 m is 98.5 kPa and the temperature measured at 10 m is 12 degC. Estimate the air density at a hub height of 90 m using the barometric method.",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": 12 + K0, "h_T": 10, "hub": 90, "model": "barometric"}, "rho"),
    ("phone", "air density at hub 120m? p 1005 hPa @ 0m, T 8C @ 2m, ideal gas model",
     "energy_hub_air_density", {"p": 100500, "h_p": 0, "T": 8 + K0, "h_T": 2, "hub": 120, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: p = 950 mbar at 3 m; T = 20 degC at 5 m; hub height 80 m. Find: temperature at hub height.",
     "energy_hub_air_density", {"p": 95000, "h_p": 3, "T": 20 + K0, "h_T": 5, "hub": 80}, "T_hub"),
    ("email", "Hi Gus, met mast data: the barometer at 8 m reads 29.6 inHg and the thermometer at 60 m says 15 degC. What pressure would we see at the 105 m hub? Thx, Zoe",
     "energy_hub_air_density", {"p": 29.6 * 3386.389, "h_p": 8, "T": 15 + K0, "h_T": 60, "hub": 105}, "p_hub"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 25 degC is compressed isentropically in a single stage to 60 bar. Determine the outlet temperature.",
     "energy_hydrogen_isentropic_compression", {"p1": 2e6, "T1": 25 + K0, "p2": 6e6}, "T2"),
    ("phone", "H2 adiabatic comp 1 bar 300K -> 5 bar, work kWh/kg?",
     "energy_hydrogen_isentropic_compression", {"p1": 1e5, "T1": 300, "p2": 5e5}, "w_kWh_per_kg"),
    ("given_find", "Given: p1 = 3 MPa; T1 = 290 K; p2 = 9 MPa; one reversible adiabatic stage. Find: specific work h2 - h1.",
     "energy_hydrogen_isentropic_compression", {"p1": 3e6, "T1": 290, "p2": 9e6}, "w"),
    ("email", "Hi Ken, the booster takes hydrogen from the 200 bar bank at 15 C up to 350 bar in a single stage. If it were ideal isentropic, what's the enthalpy rise per kg? Cheers, Ana",
     "energy_hydrogen_isentropic_compression", {"p1": 2e7, "T1": 15 + K0, "p2": 3.5e7}, "w"),

    # ---- hydrogen isothermal compression
    ("textbook", "Find the minimum (reversible isothermal) work per kilogram needed to compress hydrogen from 1 bar to 700 bar at 25 degC, accounting for real-gas behaviour.",
     "energy_hydrogen_isothermal_compression", {"p1": 1e5, "p2": 7e7, "T": 25 + K0}, "w"),
    ("phone", "isothermal H2 20->350 bar @300K, kWh/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 2e6, "p2": 3.5e7, "T": 300}, "w_kWh_per_kg"),
    ("given_find", "Given: p1 = 30 bar; p2 = 900 bar; T = 288 K. Find: ratio of the real-gas to the ideal-gas isothermal work.",
     "energy_hydrogen_isothermal_compression", {"p1": 3e6, "p2": 9e7, "T": 288}, "real_over_ideal"),
    ("email", "Hi Ali, for the report I want to quote the ideal-gas figure only: isothermal hydrogen compression from 5 MPa to 50 MPa at 20 degC. Just the ideal-gas work per kg please. Ta, Nic",
     "energy_hydrogen_isothermal_compression", {"p1": 5e6, "p2": 5e7, "T": 20 + K0}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A 120 L composite tank holds hydrogen at 700 bar and 15 degC. Using a real-gas model, find the mass of hydrogen stored.",
     "energy_hydrogen_tank", {"V": 0.12, "p": 7e7, "T": 15 + K0}, "mass"),
    ("phone", "H2 tank 50L 350bar 20C compressibility Z?",
     "energy_hydrogen_tank", {"V": 0.05, "p": 3.5e7, "T": 20 + K0}, "Z"),
    ("given_find", "Given: internal volume 2.5 m^3; pressure 200 bar (abs); temperature 300 K. Find: stored chemical energy on an LHV basis.",
     "energy_hydrogen_tank", {"V": 2.5, "p": 2e7, "T": 300}, "energy_LHV_kWh"),
    ("email", "Hi Rosa, tube-trailer spec: 26 m3 water volume, 250 bar absolute, ambient 10 degC. What hydrogen density do we actually get (real gas), in kg/m3? Best, Theo",
     "energy_hydrogen_tank", {"V": 26, "p": 2.5e7, "T": 10 + K0}, "rho"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence-angle modifier with b0 = 0.05, find the IAM at an angle of incidence of 55 degrees.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70deg b0=.04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: theta = 30 deg; b0 = 0.06. Find: incidence angle modifier (ASHRAE form).",
     "energy_iam_ashrae", {"aoi": 30, "b0": 0.06}, "iam"),
    ("email", "Hi Kim, what ASHRAE IAM would you apply at 65 deg incidence if we keep the default b0? Cheers, Dan",
     "energy_iam_ashrae", {"aoi": 65}, "iam"),

    # ---- IAM physical
    ("textbook", "Using the physical (Fresnel and Beer's law) IAM model with a glass refractive index of 1.526, an extinction coefficient of 4 m^-1 and a glass thickness of 2 mm, find the IAM at 50 degrees incidence.",
     "energy_iam_physical", {"aoi": 50, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical iam aoi 75, n=1.5, K 4/m, glass 3.2mm",
     "energy_iam_physical", {"aoi": 75, "n": 1.5, "K": 4, "L": 0.0032}, "iam"),
    ("given_find", "Given: aoi = 40 deg; AR-coated cover with n = 1.3; K = 4 1/m; L = 2 mm. Find: incidence angle modifier.",
     "energy_iam_physical", {"aoi": 40, "n": 1.3, "K": 4, "L": 0.002}, "iam"),
    ("email", "Hi Ty, quick one: physical IAM at 80 deg incidence for low-iron glass with n 1.52, K 2 per metre and 4 mm thickness? Thanks, Gina",
     "energy_iam_physical", {"aoi": 80, "n": 1.52, "K": 2, "L": 0.004}, "iam"),

    # ---- induction max torque
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.5 ohm, X1 = 1.2 ohm, R2' = 0.4 ohm, X2' = 1.2 ohm and Xm = 35 ohm per phase. Find the slip at which maximum torque occurs.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.5, "X1": 1.2, "R2": 0.4, "X2": 1.2, "Xm": 35, "connection": "star"}, "s_maxT"),
    ("phone", "IM breakdown torque? 460V 60Hz 6pole Y, R1 .3 X1 .9 R2 .25 X2 .9 Xm 30 ohm",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.3, "X1": 0.9, "R2": 0.25, "X2": 0.9, "Xm": 30, "connection": "star"}, "T_max"),
    ("given_find", "Given: 415 V; 50 Hz; 2 poles; delta-connected stator; R1 = 1.0 ohm, X1 = 2.5 ohm, R2 = 0.9 ohm, X2 = 2.5 ohm, Xm = 60 ohm (per phase). Find: starting torque.",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 2, "R1": 1.0, "X1": 2.5, "R2": 0.9, "X2": 2.5, "Xm": 60, "connection": "delta"}, "T_start"),
    ("email", "Hi Ulf, for the pump motor (690 V, 50 Hz, 4-pole, star): R1 0.05, X1 0.3, R2' 0.06, X2' 0.35, Xm 12 ohm per phase. What line current does it pull at standstill on a DOL start? Thanks, Vera",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 4, "R1": 0.05, "X1": 0.3, "R2": 0.06, "X2": 0.35, "Xm": 12, "connection": "star"}, "I_start"),

    # ---- induction motor
    ("textbook", "A 460 V, 60 Hz, 4-pole, Y-connected induction motor has R1 = 0.641 ohm, R2 = 0.332 ohm, X1 = 1.106 ohm, X2 = 0.464 ohm and XM = 26.3 ohm. At a slip of 2.2 %, with rotational losses of 1,100 W, find the induced torque.",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.641, "X1": 1.106, "R2": 0.332, "X2": 0.464, "Xm": 26.3, "slip": 0.022, "connection": "star", "P_rot": 1100}, "T"),
    ("phone", "IM 400V 50Hz 4p delta R1 .8 X1 2 R2 .6 X2 2 Xm 50, s=4% -> pf?",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.8, "X1": 2, "R2": 0.6, "X2": 2, "Xm": 50, "slip": 0.04, "connection": "delta"}, "pf"),
    ("given_find", "Given: V = 380 V (line); f = 50 Hz; 6 poles; star; R1 = 0.4 ohm, X1 = 1.0 ohm, R2' = 0.35 ohm, X2' = 1.1 ohm, Xm = 28 ohm; s = 0.03; P_rot = 600 W. Find: efficiency.",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 6, "R1": 0.4, "X1": 1.0, "R2": 0.35, "X2": 1.1, "Xm": 28, "slip": 0.03, "connection": "star", "P_rot": 600}, "efficiency_pct"),
    ("email", "Hi Jo, fan motor check: 415 V 50 Hz 2-pole star, R1 0.25, X1 0.8, R2 0.2, X2 0.8, Xm 25 ohm, running at 3% slip, friction and windage about 0.9 kW. What's the shaft output power? Cheers, Pim",
     "energy_induction_motor", {"VL": 415, "f": 50, "poles": 2, "R1": 0.25, "X1": 0.8, "R2": 0.2, "X2": 0.8, "Xm": 25, "slip": 0.03, "connection": "star", "P_rot": 900}, "P_out"),

    # ---- line parameters
    ("textbook", "A 50 Hz three-phase transposed line uses solid conductors of radius 1.2 cm placed at the corners of a triangle with sides 4 m, 5 m and 6 m. Determine the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 5, "D_ca": 6, "r": 0.012, "f": 50}, "L_mH_per_km"),
    ("phone", "line C nF/km? flat 7m 7m 14m, r=15mm, GMR 12mm, 60Hz",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.015, "f": 60, "gmr": 0.012}, "C_nF_per_km"),
    ("given_find", "Given: D_ab = D_bc = 11 m, D_ca = 22 m; subconductor radius 16 mm; GMR 12.7 mm; 2-conductor bundle at 0.45 m spacing; 50 Hz; 400 kV. Find: surge impedance loading.",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.016, "gmr": 0.0127, "n_bundle": 2, "spacing": 0.45, "f": 50, "V": 400000}, "SIL_MW"),
    ("email", "Hi Omar, for the 132 kV double-check: equilateral spacing 4.5 m, solid conductor radius 10 mm, 50 Hz. What's the surge impedance? -Lin",
     "energy_line_parameters", {"D_ab": 4.5, "D_bc": 4.5, "D_ca": 4.5, "r": 0.01, "f": 50}, "Zc"),

    # ---- line-to-line fault
    ("textbook", "A line-to-line fault occurs between phases b and c at a point where X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.05 pu. The prefault voltage is 1.0 pu and the fault is bolted. Find the magnitude of the phase-b fault current.",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05, "Vf": 1.0}, "Ib"),
    ("phone", "L-L fault X1 .2 X2 .25 X0 .1, Xf .05 -> neg seq current?",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.25, "X0": 0.1, "Xf": 0.05}, "I2"),
    ("given_find", "Given: X1 = 0.3 pu; X2 = 0.3 pu; X0 = 0.6 pu; Vf = 1.05 pu; Rf = 0. Find: voltage magnitude of phase b during a b-c fault.",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.6, "Vf": 1.05, "Rf": 0}, "Vb"),
    ("email", "Hi Dee, phase-to-phase fault on the feeder: pos 0.18, neg 0.22, zero 0.4 pu, fault resistance 0.02 pu. What's the phase a voltage during the fault? -Raf",
     "energy_ll_fault", {"X1": 0.18, "X2": 0.22, "X0": 0.4, "Rf": 0.02}, "Va"),

    # ---- long line
    ("textbook", "A 500 kV, 300 km transmission line has a total series resistance of 8 ohm, reactance of 100 ohm and shunt susceptance of 1.3 mS per phase. It delivers 800 MW at 500 kV and 0.95 lagging power factor. Using the exact long-line model, find the sending-end voltage.",
     "energy_long_line", {"Vr": 500000, "P": 8e8, "pf": 0.95, "R": 8, "X": 100, "B": 1.3e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line exact: Vr 345kV, 400MW pf .9 lag, R 12 X 150 B 1.8mS -> Zc?",
     "energy_long_line", {"Vr": 345000, "P": 4e8, "pf": 0.9, "R": 12, "X": 150, "B": 1.8e-3}, "Zc_mag"),
    ("given_find", "Given: Vr = 220 kV; P = 150 MW at 0.98 leading; R = 20 ohm, X = 180 ohm, B = 1.2 x 10^-3 S (per-phase totals). Find: transmission efficiency using distributed parameters.",
     "energy_long_line", {"Vr": 220000, "P": 1.5e8, "pf": 0.98, "pf_type": "leading", "R": 20, "X": 180, "B": 1.2e-3}, "efficiency_pct"),
    ("email", "Hi Bo, for the 400 km corridor: receiving end 400 kV, 600 MW at pf 0.92 lagging; line totals R 11 ohm, X 130 ohm, B 1.6 mS. What is beta times length (the phase shift)? Cheers, Kit",
     "energy_long_line", {"Vr": 400000, "P": 6e8, "pf": 0.92, "R": 11, "X": 130, "B": 1.6e-3}, "beta_l"),

    # ---- medium line
    ("textbook", "A 132 kV, 100 km line is represented by a nominal-pi circuit with per-phase totals R = 10 ohm, X = 40 ohm and B = 3 x 10^-4 S. It supplies 50 MW at 132 kV and 0.85 power factor lagging. Find the voltage regulation.",
     "energy_medium_line", {"Vr": 132000, "P": 5e7, "pf": 0.85, "R": 10, "X": 40, "B": 3e-4}, "regulation_pct"),
    ("phone", "nominal pi Vs? Vr 66kV 20MW .9 lag R 5 X 20 B 150uS",
     "energy_medium_line", {"Vr": 66000, "P": 2e7, "pf": 0.9, "R": 5, "X": 20, "B": 150e-6}, "Vs"),
    ("given_find", "Given: Vr = 230 kV; P = 120 MW; pf = 0.9 lagging; R = 15 ohm; X = 80 ohm; B = 5.5 x 10^-4 S. Find: sending-end current (nominal pi).",
     "energy_medium_line", {"Vr": 230000, "P": 1.2e8, "pf": 0.9, "R": 15, "X": 80, "B": 5.5e-4}, "Is"),
    ("email", "Hi Ana, medium-line check for the 110 kV tie: 40 MW delivered at 110 kV, pf 0.95 lagging, R 8 ohm, X 35 ohm, B 250 micro-S. What are the line losses? Thx, Rui",
     "energy_medium_line", {"Vr": 110000, "P": 4e7, "pf": 0.95, "R": 8, "X": 35, "B": 250e-6}, "losses"),

    # ---- Newton load flow
    ("textbook", "In a two-bus system the line has r = 0.02 pu, x = 0.08 pu and total shunt susceptance b = 0.02 pu. Bus 2 carries a load of 1.0 + j0.5 pu and the slack bus 1 is held at 1.0 pu. Find the voltage magnitude at bus 2 by the Newton-Raphson load flow.",
     "energy_newton_load_flow", {"lines": "1 2 0.02 0.08 0.02", "loads": "2 1.0 0.5", "V1": 1.0}, "V", 1),
    ("phone", "NR load flow 3 bus: lines 1-2 r.01 x.1 b0, 1-3 r.02 x.15 b0, 2-3 r.01 x.1 b0; loads bus2 .8+j.3, bus3 .6+j.2 pu; V1 1.02 -> slack P?",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.1 0; 1 3 0.02 0.15 0; 2 3 0.01 0.1 0", "loads": "2 0.8 0.3; 3 0.6 0.2", "V1": 1.02}, "P_slack"),
    ("given_find", "Given: lines (r, x, total B in pu) 1-2: 0.01, 0.05, 0.04; 2-3: 0.02, 0.06, 0.03; load at bus 3: 1.2 + j0.4 pu; PV generator at bus 2: P = 0.5 pu, |V| = 1.03 pu; slack |V1| = 1.0 pu. Find: reactive output of the bus-2 generator.",
     "energy_newton_load_flow", {"lines": "1 2 0.01 0.05 0.04; 2 3 0.02 0.06 0.03", "loads": "3 1.2 0.4", "gens": "2 0.5 1.03", "V1": 1.0}, "Q_gen", 0),
    ("email", "Hi Sven, quick AC load flow: bus 1 slack at 1.05 pu, one line 1-2 with r 0.03, x 0.1, b 0 (pu), and a load at bus 2 of 0.5 pu + j0.2 pu. What's the total real power loss? Thanks, Ida",
     "energy_newton_load_flow", {"lines": "1 2 0.03 0.1 0", "loads": "2 0.5 0.2", "V1": 1.05}, "P_loss"),

    # ---- parallel transformers
    ("textbook", "Two transformers operate in parallel on a 400 V busbar: T1 is rated 1000 kVA with uk = 6 % and ur = 1.0 %; T2 is rated 630 kVA with uk = 4.5 % and ur = 1.2 %. They supply a load of 1,200 kW and 500 kvar. Find the apparent power delivered by T1.",
     "energy_parallel_transformers", {"S1": 1e6, "vk1": 0.06, "vkr1": 0.01, "S2": 6.3e5, "vk2": 0.045, "vkr2": 0.012, "V_lv": 400, "P": 1.2e6, "Q": 5e5}, "S1_share"),
    ("phone", "2 tx in parallel: 500kVA 5%/1% & 800kVA 6%/0.9%, 415V, load 900kW 400kvar -> tx2 loading % of its rating?",
     "energy_parallel_transformers", {"S1": 5e5, "vk1": 0.05, "vkr1": 0.01, "S2": 8e5, "vk2": 0.06, "vkr2": 0.009, "V_lv": 415, "P": 9e5, "Q": 4e5}, "share2_pct_of_rating"),
    ("given_find", "Given: S1 = 2 MVA, vk1 = 7 %, vkr1 = 0.8 %; S2 = 1.6 MVA, vk2 = 6 %, vkr2 = 1 %; V_lv = 11 kV; P = 2.5 MW; Q = 1.2 Mvar. Find: reactive power supplied by transformer 2.",
     "energy_parallel_transformers", {"S1": 2e6, "vk1": 0.07, "vkr1": 0.008, "S2": 1.6e6, "vk2": 0.06, "vkr2": 0.01, "V_lv": 11000, "P": 2.5e6, "Q": 1.2e6}, "Q2"),
    ("email", "Hi Yuki, the two 400 V units at the plant are a 1250 kVA (vk 6%, vkr 1%) and a 1000 kVA (vk 5.5%, vkr 1.1%). Load is 1.6 MW plus 0.7 Mvar. How much real power does the 1250 kVA unit carry? Cheers, Lars",
     "energy_parallel_transformers", {"S1": 1.25e6, "vk1": 0.06, "vkr1": 0.01, "S2": 1e6, "vk2": 0.055, "vkr2": 0.011, "V_lv": 400, "P": 1.6e6, "Q": 7e5}, "P1"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 50 MVA, 13.8 kV has a reactance of 0.2 pu and a resistance of 0.01 pu on its own rating. Express its reactance on a 100 MVA, 13.2 kV base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.2, "S_old": 5e7, "V_old": 13800, "S_new": 1e8, "V_new": 13200}, "X_pu_new"),
    ("phone", "Z pu on new base? R .005 X .08 on 25MVA 11kV -> 100MVA 11kV",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.08, "S_old": 2.5e7, "V_old": 11000, "S_new": 1e8, "V_new": 11000}, "Z_pu_new"),
    ("given_find", "Given: R = 0.02 pu and X = 0.12 pu on 30 MVA, 66 kV; new base 100 MVA, 69 kV. Find: per-unit resistance on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.12, "S_old": 3e7, "V_old": 66000, "S_new": 1e8, "V_new": 69000}, "R_pu_new"),
    ("email", "Hi Lars, the transformer nameplate gives 0.1 pu reactance (R 0.008 pu) on 40 MVA, 132 kV. Our system base is 100 MVA, 138 kV. What's X on the system base? -Meg",
     "energy_per_unit_change_of_base", {"R_pu": 0.008, "X_pu": 0.1, "S_old": 4e7, "V_old": 132000, "S_new": 1e8, "V_new": 138000}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A 33 kV line has a per-phase impedance of 4 + j12 ohm. On a 100 MVA, 33 kV base, find the per-unit reactance of the line.",
     "energy_per_unit_impedance", {"R": 4, "X": 12, "S_base": 1e8, "V_base": 33000}, "X_pu"),
    ("phone", "base Z for 11kV 10MVA? (line R 0.5 X 1.2 ohm)",
     "energy_per_unit_impedance", {"R": 0.5, "X": 1.2, "S_base": 1e7, "V_base": 11000}, "Z_base"),
    ("given_find", "Given: R = 2.5 ohm; X = 30 ohm; S_base = 50 MVA; V_base = 132 kV line-to-line. Find: base current.",
     "energy_per_unit_impedance", {"R": 2.5, "X": 30, "S_base": 5e7, "V_base": 132000}, "I_base"),
    ("email", "Hi Tim, the feeder impedance is 1.8 + j3.6 ohm per phase; base is 20 MVA at 22 kV. What's the impedance magnitude in per unit? Cheers, Bo",
     "energy_per_unit_impedance", {"R": 1.8, "X": 3.6, "S_base": 2e7, "V_base": 22000}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery runs for 20 h when discharged at 5 A and for 4 h at 20 A. Determine the Peukert exponent of the battery, which is to be operated at 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "k"),
    ("phone", "peukert: 2A->50h, 10A->8h. runtime at 6A?",
     "energy_peukert", {"currents": [2, 10], "times": [50, 8], "I": 6}, "runtime_h"),
    ("given_find", "Given: test 1: 1 A for 110 h; test 2: 25 A for 3.2 h; new load current 12 A. Find: capacity delivered at 12 A, in Ah.",
     "energy_peukert", {"currents": [1, 25], "times": [110, 3.2], "I": 12}, "capacity_Ah"),
    ("email", "Hi Jen, from the bench tests on the 100 Ah bank: 20 h at 5 A, 9 h at 10 A and 3.5 h at 25 A. We'll actually run it at 15 A. What's the Peukert capacity constant? Thanks, Paul",
     "energy_peukert", {"currents": [5, 10, 25], "times": [20, 9, 3.5], "I": 15}, "C_p"),

    # ---- POA isotropic
    ("textbook", "A south-facing array (azimuth 180 degrees) is tilted 30 degrees. With the sun at zenith 40 degrees and azimuth 170 degrees, DNI = 750 W/m^2, GHI = 700 W/m^2, DHI = 125 W/m^2 and a ground albedo of 0.2, use the isotropic sky model to find the total plane-of-array irradiance.",
     "energy_poa_isotropic", {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 170, "dni": 750, "ghi": 700, "dhi": 125, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic sky diffuse on plane? tilt 45 az 180, sun z 60 az 200, dni 500 ghi 350 dhi 100, albedo .25",
     "energy_poa_isotropic", {"tilt": 45, "surface_azimuth": 180, "zenith": 60, "azimuth": 200, "dni": 500, "ghi": 350, "dhi": 100, "albedo": 0.25}, "poa_sky_diffuse"),
    ("given_find", "Given: beta = 20 deg; surface azimuth 135 deg (SE); theta_z = 30 deg; solar azimuth 120 deg; DNI = 850, GHI = 856, DHI = 120 W/m2; rho = 0.3. Find: ground-reflected irradiance on the plane (isotropic model).",
     "energy_poa_isotropic", {"tilt": 20, "surface_azimuth": 135, "zenith": 30, "azimuth": 120, "dni": 850, "ghi": 856, "dhi": 120, "albedo": 0.3}, "poa_ground_diffuse"),
    ("email", "Hi Flo, for the carport (tilt 10 deg, facing 200 deg): sun at 25 deg zenith and 190 deg azimuth; DNI 880, GHI 900, DHI 102 W/m2; albedo 0.18 for the asphalt. What's the beam component on the plane under the isotropic assumption? ta, Will",
     "energy_poa_isotropic", {"tilt": 10, "surface_azimuth": 200, "zenith": 25, "azimuth": 190, "dni": 880, "ghi": 900, "dhi": 102, "albedo": 0.18}, "poa_direct"),

    # ---- POA Hay-Davies
    ("textbook", "Using the Hay-Davies model, compute the plane-of-array global irradiance for a surface tilted 35 degrees facing south (180 degrees) on day 80, with solar zenith 45 degrees, solar azimuth 190 degrees, DNI 700 W/m^2, DHI 110 W/m^2, GHI 605 W/m^2 and albedo 0.2.",
     "energy_poa_haydavies", {"tilt": 35, "surface_azimuth": 180, "zenith": 45, "azimuth": 190, "dni": 700, "ghi": 605, "dhi": 110, "albedo": 0.2, "n": 80}, "poa_global"),
    ("phone", "hay-davies sky diffuse? tilt 25 az 180, zen 35 az 160, dni 800 ghi 765 dhi 110 alb .2 doy 150",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 180, "zenith": 35, "azimuth": 160, "dni": 800, "ghi": 765, "dhi": 110, "albedo": 0.2, "n": 150}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 60 deg; surface azimuth 180 deg; zenith 70 deg; solar azimuth 230 deg; DNI 400, GHI 217, DHI 80 W/m2; albedo 0.6 (snow); n = 15. Find: angle of incidence on the plane (Hay-Davies transposition).",
     "energy_poa_haydavies", {"tilt": 60, "surface_azimuth": 180, "zenith": 70, "azimuth": 230, "dni": 400, "ghi": 217, "dhi": 80, "albedo": 0.6, "n": 15}, "aoi_deg"),
    ("email", "Hi Carl, for the west-facing roof (tilt 30, azimuth 270) at 4pm on day 200: sun zenith 55, azimuth 265; DNI 620, GHI 476, DHI 120 W/m2; albedo 0.15. What total POA does Hay-Davies give? cheers, Mo",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 270, "zenith": 55, "azimuth": 265, "dni": 620, "ghi": 476, "dhi": 120, "albedo": 0.15, "n": 200}, "poa_global"),

    # ---- POA Klucher
    ("textbook", "Using the Klucher model, find the sky-diffuse irradiance on a plane tilted 40 degrees facing 180 degrees, with the sun at zenith 50 degrees and azimuth 150 degrees, DNI 600 W/m^2, GHI 536 W/m^2, DHI 150 W/m^2 and albedo 0.2.",
     "energy_poa_klucher", {"tilt": 40, "surface_azimuth": 180, "zenith": 50, "azimuth": 150, "dni": 600, "ghi": 536, "dhi": 150, "albedo": 0.2}, "poa_sky_diffuse"),
    ("phone", "klucher poa? tilt 15 az 170, z 20 az 180, dni 900 ghi 966 dhi 120 alb .2",
     "energy_poa_klucher", {"tilt": 15, "surface_azimuth": 170, "zenith": 20, "azimuth": 180, "dni": 900, "ghi": 966, "dhi": 120, "albedo": 0.2}, "poa_global"),
    ("given_find", "Given: beta = 30 deg; gamma = 180 deg; theta_z = 35 deg; gamma_s = 200 deg; G_bn = 820 W/m2; G_h = 792 W/m2; G_dh = 120 W/m2; rho_g = 0.22. Find: total POA irradiance with Klucher's anisotropic sky.",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 200, "dni": 820, "ghi": 792, "dhi": 120, "albedo": 0.22}, "poa_global"),
    ("email", "Hi Mei, partly-cloudy case for Klucher: panel tilt 20 deg facing 160 deg; sun zenith 48 deg, azimuth 140 deg; DNI 300, GHI 451, DHI 250 W/m2; albedo 0.2. What's the beam part on the plane? ta, Sid",
     "energy_poa_klucher", {"tilt": 20, "surface_azimuth": 160, "zenith": 48, "azimuth": 140, "dni": 300, "ghi": 451, "dhi": 250, "albedo": 0.2}, "poa_direct"),

    # ---- POA Perez
    ("textbook", "Apply the Perez (1990) model to find the total irradiance on a 30-degree-tilted, south-facing (180 degrees) plane on day 172 when the solar zenith is 25 degrees, solar azimuth 180 degrees, DNI 850 W/m^2, DHI 100 W/m^2, GHI 870 W/m^2 and albedo 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 25, "azimuth": 180, "dni": 850, "ghi": 870, "dhi": 100, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "perez sky diffuse? tilt 35 az 180, z 50 az 210, dni 650 ghi 558 dhi 140, alb 0.2, day 100",
     "energy_poa_perez", {"tilt": 35, "surface_azimuth": 180, "zenith": 50, "azimuth": 210, "dni": 650, "ghi": 558, "dhi": 140, "albedo": 0.2, "n": 100}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 45 deg; surface azimuth 190 deg; zenith 65 deg; solar azimuth 235 deg; DNI 450 W/m2; GHI 290 W/m2; DHI 100 W/m2; albedo 0.3; n = 300. Find: ground-reflected irradiance (Perez transposition).",
     "energy_poa_perez", {"tilt": 45, "surface_azimuth": 190, "zenith": 65, "azimuth": 235, "dni": 450, "ghi": 290, "dhi": 100, "albedo": 0.3, "n": 300}, "poa_ground_diffuse"),
    ("email", "Hi Ravi, could you put the 11:00 reading through Perez? Array tilt 25, azimuth 165; sun zenith 38, azimuth 150; DNI 780, GHI 735, DHI 120 W/m2; albedo 0.2; day 130. I need the total POA. -K",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 165, "zenith": 38, "azimuth": 150, "dni": 780, "ghi": 735, "dhi": 120, "albedo": 0.2, "n": 130}, "poa_global"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl model, determine the beam irradiance on a plane tilted 25 degrees facing south (180 degrees) on day 250, when the solar zenith is 42 degrees, the solar azimuth 200 degrees, DNI = 720 W/m^2, GHI = 665 W/m^2, DHI = 130 W/m^2 and the albedo 0.2.",
     "energy_poa_reindl", {"tilt": 25, "surface_azimuth": 180, "zenith": 42, "azimuth": 200, "dni": 720, "ghi": 665, "dhi": 130, "albedo": 0.2, "n": 250}, "poa_direct"),
    ("phone", "reindl POA total? tilt 32 az 175, z 33 az 185, dni 810 ghi 789 dhi 110 alb .2 doy 160",
     "energy_poa_reindl", {"tilt": 32, "surface_azimuth": 175, "zenith": 33, "azimuth": 185, "dni": 810, "ghi": 789, "dhi": 110, "albedo": 0.2, "n": 160}, "poa_global"),
    ("given_find", "Given: beta = 50 deg; gamma = 180 deg; theta_z = 60 deg; gamma_s = 160 deg; DNI = 520 W/m2; GHI = 350 W/m2; DHI = 90 W/m2; albedo 0.5; n = 45. Find: sky-diffuse irradiance on the tilted surface (Reindl).",
     "energy_poa_reindl", {"tilt": 50, "surface_azimuth": 180, "zenith": 60, "azimuth": 160, "dni": 520, "ghi": 350, "dhi": 90, "albedo": 0.5, "n": 45}, "poa_sky_diffuse"),
    ("email", "Hi Nils, for the Reindl comparison: tilt 20, azimuth 180, sun zenith 45 and azimuth 170, DNI 690, GHI 598, DHI 110, albedo 0.2, day 90. Total plane-of-array please. Cheers, Tove",
     "energy_poa_reindl", {"tilt": 20, "surface_azimuth": 180, "zenith": 45, "azimuth": 170, "dni": 690, "ghi": 598, "dhi": 110, "albedo": 0.2, "n": 90}, "poa_global"),

    # ---- power angle
    ("textbook", "A generator whose line voltage is 22 kV is connected to an infinite bus at 20 kV through a transfer reactance of 2.5 ohm per phase. If it delivers 60 MW, find the power angle.",
     "energy_power_angle", {"V1": 20000, "V2": 22000, "X": 2.5, "P": 6e7}, "delta_deg"),
    ("phone", "steady state limit? V1 132kV V2 138kV X 60 ohm, P 150MW",
     "energy_power_angle", {"V1": 132000, "V2": 138000, "X": 60, "P": 1.5e8}, "Pmax"),
    ("given_find", "Given: infinite-bus voltage 400 kV; sending voltage 410 kV; transfer reactance 80 ohm; transfer 1,200 MW. Find: steady-state stability margin in percent.",
     "energy_power_angle", {"V1": 400000, "V2": 410000, "X": 80, "P": 1.2e9}, "margin_pct"),
    ("email", "Hi Ed, between the plant (11.5 kV) and the grid bus (11 kV) the tie reactance is 0.8 ohm per phase and we export 45 MW. How much reactive power arrives at the grid end? Thanks, Ola",
     "energy_power_angle", {"V1": 11000, "V2": 11500, "X": 0.8, "P": 4.5e7}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve measured at 1.225 kg/m^3 is: 3 m/s 0 kW, 6 m/s 400 kW, 9 m/s 1,300 kW, 12 m/s 2,300 kW and 25 m/s 2,300 kW. Estimate its output at 8 m/s at a high-altitude site where the air density is 1.05 kg/m^3.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 400, 1300, 2300, 2300], "v": 8, "rho": 1.05}, "P"),
    ("phone", "density corrected pc: v 4/7/10/13/25 m/s, P 50/500/1500/3000/3000 kW, rho 1.15, v=9 -> kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 7, 10, 13, 25], "powers": [50, 500, 1500, 3000, 3000], "v": 9, "rho": 1.15}, "P_kW"),
    ("given_find", "Given: curve points (m/s, kW) (3, 0), (5, 120), (8, 650), (11, 1650), (14, 2000), (25, 2000); hub wind 6.5 m/s; rho = 1.27 kg/m^3. Find: density-corrected power output.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 120, 650, 1650, 2000, 2000], "v": 6.5, "rho": 1.27}, "P"),
    ("email", "Hi Pia, the Andes site has an air density of about 0.95 kg/m3 at hub height and we're looking at 10.5 m/s. Manufacturer curve at standard density: 3/0, 6/300, 9/1100, 12/2500, 25/2500 (m/s / kW). What output would you expect, in kW? Thx, Leo",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 300, 1100, 2500, 2500], "v": 10.5, "rho": 0.95}, "P_kW"),

    # ---- power curve output
    ("textbook", "A small turbine's power curve is 0 kW at 0 m/s, 0 kW at 3 m/s, 5 kW at 6 m/s, 15 kW at 9 m/s, 20 kW at 12 m/s and 20 kW at 20 m/s. Using linear interpolation, find the output at 7.5 m/s.",
     "energy_power_curve_output", {"speeds": [0, 3, 6, 9, 12, 20], "powers": [0, 0, 5, 15, 20, 20], "v": 7.5}, "P"),
    ("phone", "pc output @ 11m/s? curve 3:0 5:200 8:900 12:2000 25:2000 (m/s:kW)",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 200, 900, 2000, 2000], "v": 11}, "P_kW"),
    ("given_find", "Given: power curve v = [4, 6, 8, 10, 12, 25] m/s with P = [0, 0.3, 0.8, 1.4, 1.8, 1.8] MW; hub-height wind 9 m/s. Find: electrical output.",
     "energy_power_curve_output", {"speeds": [4, 6, 8, 10, 12, 25], "powers": [0, 300, 800, 1400, 1800, 1800], "v": 9}, "P"),
    ("email", "Hi Jos, the 3 MW machine's curve is 3.5 m/s 0, 6 m/s 500, 9 m/s 1700, 12 m/s 3000, 25 m/s 3000 kW. With 13 knots at hub height, what's the output? Watts are fine. Cheers, Mara",
     "energy_power_curve_output", {"speeds": [3.5, 6, 9, 12, 25], "powers": [0, 500, 1700, 3000, 3000], "v": 13 * 1852 / 3600}, "P"),

    # ---- PV array output
    ("textbook", "A 12 kW PV array with a NOCT of 45 degC and a power temperature coefficient of -0.4 %/K receives 900 W/m^2 with the ambient air at 30 degC. Estimate its DC output.",
     "energy_pv_array_output", {"poa": 900, "T_air": 30 + K0, "noct": 45 + K0, "pdc0": 12000, "gamma": -0.004}, "pdc"),
    ("phone", "pv array 5kWp noct 46C gamma -.35%/K, 700W/m2 air 20C -> temp derate factor?",
     "energy_pv_array_output", {"poa": 700, "T_air": 20 + K0, "noct": 46 + K0, "pdc0": 5000, "gamma": -0.0035}, "derate"),
    ("given_find", "Given: POA = 1,000 W/m2; T_air = 35 degC; NOCT = 47 degC; P_dc0 = 250 kW; gamma = -0.0037 /K. Find: cell temperature in degC.",
     "energy_pv_array_output", {"poa": 1000, "T_air": 35 + K0, "noct": 47 + K0, "pdc0": 250000, "gamma": -0.0037}, "T_cell_C"),
    ("email", "Hi Flo, the rooftop is 8.2 kWp, NOCT 44 degC, temperature coefficient -0.38 %/degC. Summer test point: 820 W/m2 on the plane, air at 27 degC. What DC power should the logger show? cheers, Ben",
     "energy_pv_array_output", {"poa": 820, "T_air": 27 + K0, "noct": 44 + K0, "pdc0": 8200, "gamma": -0.0038}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A module has De Soto reference parameters IL_ref = 9.0 A, I0_ref = 1e-10 A, Rs = 0.3 ohm, Rsh_ref = 400 ohm, a_ref = 1.9 V and alpha_sc = 0.004 A/K. Find its maximum power at 600 W/m^2 and a cell temperature of 40 degC.",
     "energy_pv_module_at_conditions", {"G": 600, "T_cell": 40 + K0, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9.0, "I0_ref": 1e-10, "Rsh_ref": 400, "Rs": 0.3}, "Pmp"),
    ("phone", "Voc at 1000W/m2 & Tc 70C? IL 9.5A I0 2e-10 Rs .25 Rsh 500 aref 1.85V alpha .0045A/K",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 70 + K0, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 9.5, "I0_ref": 2e-10, "Rsh_ref": 500, "Rs": 0.25}, "Voc"),
    ("given_find", "Given: G = 250 W/m2; Tc = 15 degC; alpha_sc = 3.5 mA/K; a_ref = 1.7 V; IL_ref = 8.2 A; I0_ref = 8e-11 A; Rsh_ref = 600 ohm; Rs = 0.35 ohm. Find: fill factor.",
     "energy_pv_module_at_conditions", {"G": 250, "T_cell": 15 + K0, "alpha_sc": 0.0035, "a_ref": 1.7, "IL_ref": 8.2, "I0_ref": 8e-11, "Rsh_ref": 600, "Rs": 0.35}, "FF"),
    ("email", "Hi Gil, can you tell me the max-power-point voltage of the module at 850 W/m2 with cells at 55 C? Params: IL_ref 10.1 A, I0_ref 1.2e-10 A, Rs 0.28 ohm, Rsh_ref 380 ohm, a_ref 2.0 V, alpha_sc 0.005 A/K. Thanks! Pia",
     "energy_pv_module_at_conditions", {"G": 850, "T_cell": 55 + K0, "alpha_sc": 0.005, "a_ref": 2.0, "IL_ref": 10.1, "I0_ref": 1.2e-10, "Rsh_ref": 380, "Rs": 0.28}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, find the DC power of a 5 kW array at an effective irradiance of 750 W/m^2 and a cell temperature of 50 degC, with a temperature coefficient of -0.47 %/degC.",
     "energy_pvwatts_dc", {"G_eff": 750, "T_cell": 50 + K0, "pdc0": 5000, "gamma": -0.0047}, "pdc"),
    ("phone", "pvwatts dc in kW? 100kWdc, Geff 920, Tcell 58C, gamma -0.0035",
     "energy_pvwatts_dc", {"G_eff": 920, "T_cell": 58 + K0, "pdc0": 100000, "gamma": -0.0035}, "pdc_kW"),
    ("given_find", "Given: G_eff = 450 W/m2; T_cell = 10 degC; P_dc0 = 3.6 kW; gamma = -0.004 1/K. Find: P_dc.",
     "energy_pvwatts_dc", {"G_eff": 450, "T_cell": 10 + K0, "pdc0": 3600, "gamma": -0.004}, "pdc"),
    ("email", "Hi Oli, at noon the array (1.2 MWdc, temp coefficient -0.34%/K) sees 980 W/m2 effective with the cells at 62 deg C. What's the DC power in kW? Cheers, Hal",
     "energy_pvwatts_dc", {"G_eff": 980, "T_cell": 62 + K0, "pdc0": 1.2e6, "gamma": -0.0034}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "A PVWatts inverter with a DC input rating of 5.2 kW and a nominal efficiency of 96 % receives 3.1 kW of DC power. Find its AC output.",
     "energy_pvwatts_inverter", {"pdc": 3100, "pdc0": 5200, "eta_nom": 0.96}, "pac"),
    ("phone", "inverter eff at pdc 800W? rating 4kW, eta_nom .965",
     "energy_pvwatts_inverter", {"pdc": 800, "pdc0": 4000, "eta_nom": 0.965}, "efficiency"),
    ("given_find", "Given: P_dc = 48 kW; inverter DC rating P_dc0 = 52 kW; eta_nom = 0.97; eta_ref = 0.9637. Find: AC power.",
     "energy_pvwatts_inverter", {"pdc": 48000, "pdc0": 52000, "eta_nom": 0.97, "eta_ref": 0.9637}, "pac"),
    ("email", "Hi Sue, the string inverter is rated at 10 kW DC input, default efficiencies. The array's pushing 10.8 kW DC at peak; what comes out on the AC side? Thx, Abe",
     "energy_pvwatts_inverter", {"pdc": 10800, "pdc0": 10000}, "pac"),

    # ---- PVWatts losses
    ("textbook", "Using the PVWatts loss categories, find the total system loss for soiling 2 %, shading 3 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %.",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts total loss %? soiling 5%, no shading, rest default",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.0}, "total_loss_pct"),
    ("given_find", "Given: soiling 4 %; shading 1 %; snow 2 %; mismatch 2 %; wiring 1.5 %; connections 0.5 %; LID 1.5 %; nameplate 1 %; age 4 %; availability 1 %. Find: performance factor, the product of (1 - loss).",
     "energy_pvwatts_losses", {"soiling": 0.04, "shading": 0.01, "snow": 0.02, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.01}, "performance_factor"),
    ("email", "Hi Ty, for the bid use soiling 3%, shading 1%, age 5% and availability 0.5%; leave everything else at the PVWatts defaults. What's the total loss as a fraction? Cheers, Dora",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.01, "age": 0.05, "availability": 0.005}, "total_loss"),

    # ---- short line
    ("textbook", "A short 33 kV three-phase line has a per-phase resistance of 3 ohm and a reactance of 6 ohm. It delivers 8 MW at 33 kV and 0.8 power factor lagging. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33000, "P": 8e6, "pf": 0.8, "R": 3, "X": 6, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line reg %? 11kV recv, 2.5MW pf .85 lag, R 1.2 X 2.1 ohm",
     "energy_short_line", {"Vr": 11000, "P": 2.5e6, "pf": 0.85, "R": 1.2, "X": 2.1}, "regulation_pct"),
    ("given_find", "Given: Vr = 66 kV; P = 25 MW; pf = 0.9 leading; R = 5 ohm; X = 15 ohm. Find: transmission efficiency.",
     "energy_short_line", {"Vr": 66000, "P": 2.5e7, "pf": 0.9, "pf_type": "leading", "R": 5, "X": 15}, "efficiency_pct"),
    ("email", "Hi Ian, the 22 kV spur to the quarry delivers 4 MW at 0.75 lagging at the far end; the line is 2.8 + j4.5 ohm per phase. Roughly what are the line losses? -Di",
     "energy_short_line", {"Vr": 22000, "P": 4e6, "pf": 0.75, "R": 2.8, "X": 4.5}, "losses"),

    # ---- single-diode current
    ("textbook", "A PV module is described by IL = 8.8 A, I0 = 5e-10 A, Rs = 0.35 ohm, Rsh = 350 ohm and nNsVth = 1.6 V. Find the terminal current at 28 V.",
     "energy_single_diode_current", {"V": 28, "IL": 8.8, "I0": 5e-10, "Rs": 0.35, "Rsh": 350, "nNsVth": 1.6}, "I"),
    ("phone", "single diode P at V=32V? IL 9.1 I0 1e-10 Rs .3 Rsh 400 nNsVth 1.9V",
     "energy_single_diode_current", {"V": 32, "IL": 9.1, "I0": 1e-10, "Rs": 0.3, "Rsh": 400, "nNsVth": 1.9}, "P"),
    ("given_find", "Given: V = 20 V; I_L = 6 A; I_0 = 2 x 10^-9 A; R_s = 0.5 ohm; R_sh = 250 ohm; n Ns Vth = 1.4 V. Find: I.",
     "energy_single_diode_current", {"V": 20, "IL": 6, "I0": 2e-9, "Rs": 0.5, "Rsh": 250, "nNsVth": 1.4}, "I"),
    ("email", "Hi Bram, with the fitted diode parameters (IL 10.2 A, I0 3e-11 A, Rs 0.22 ohm, Rsh 600 ohm, nNsVth 1.75 V), how much current does the module give at 35 V? Thanks, Ines",
     "energy_single_diode_current", {"V": 35, "IL": 10.2, "I0": 3e-11, "Rs": 0.22, "Rsh": 600, "nNsVth": 1.75}, "I"),

    # ---- single-diode MPP
    ("textbook", "For a module with IL = 7.5 A, I0 = 6e-10 A, Rs = 0.4 ohm, Rsh = 300 ohm and nNsVth = 1.5 V, find the maximum power.",
     "energy_single_diode_mpp", {"IL": 7.5, "I0": 6e-10, "Rs": 0.4, "Rsh": 300, "nNsVth": 1.5}, "Pmp"),
    ("phone", "sdm Voc? IL 9.4A I0 2e-10 Rs .32 Rsh 420 nNsVth 1.85V",
     "energy_single_diode_mpp", {"IL": 9.4, "I0": 2e-10, "Rs": 0.32, "Rsh": 420, "nNsVth": 1.85}, "Voc"),
    ("given_find", "Given: IL = 5.2 A; I0 = 1 x 10^-11 A; Rs = 0.15 ohm; Rsh = 800 ohm; nNsVth = 1.3 V. Find: current at the maximum power point.",
     "energy_single_diode_mpp", {"IL": 5.2, "I0": 1e-11, "Rs": 0.15, "Rsh": 800, "nNsVth": 1.3}, "Imp"),
    ("email", "Hi Lou, what fill factor does the single-diode model give for IL 11 A, I0 4e-10 A, Rs 0.2 ohm, Rsh 250 ohm and nNsVth 2.05 V? Cheers, Ed",
     "energy_single_diode_mpp", {"IL": 11, "I0": 4e-10, "Rs": 0.2, "Rsh": 250, "nNsVth": 2.05}, "FF"),

    # ---- single-diode voltage
    ("textbook", "A module with IL = 8.0 A, I0 = 1e-9 A, Rs = 0.4 ohm, Rsh = 300 ohm and nNsVth = 1.7 V delivers 7.2 A. Find its terminal voltage.",
     "energy_single_diode_voltage", {"I": 7.2, "IL": 8.0, "I0": 1e-9, "Rs": 0.4, "Rsh": 300, "nNsVth": 1.7}, "V"),
    ("phone", "sd voltage at I=5A? IL 9.5 I0 2e-10 Rs .3 Rsh 350 nNsVth 1.8V",
     "energy_single_diode_voltage", {"I": 5, "IL": 9.5, "I0": 2e-10, "Rs": 0.3, "Rsh": 350, "nNsVth": 1.8}, "V"),
    ("given_find", "Given: I = 3 A; IL = 6.5 A; I0 = 4e-10 A; Rs = 0.25 ohm; Rsh = 500 ohm; nNsVth = 1.6 V. Find: output power at this current.",
     "energy_single_diode_voltage", {"I": 3, "IL": 6.5, "I0": 4e-10, "Rs": 0.25, "Rsh": 500, "nNsVth": 1.6}, "P"),
    ("email", "Hi Ari, the string designer wants the module voltage when 8.5 A flows: IL 9.8 A, I0 7e-11 A, Rs 0.31 ohm, Rsh 450 ohm, nNsVth 1.95 V. Thx, Joy",
     "energy_single_diode_voltage", {"I": 8.5, "IL": 9.8, "I0": 7e-11, "Rs": 0.31, "Rsh": 450, "nNsVth": 1.95}, "V"),

    # ---- single line-to-ground fault
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus with X1 = 0.1 pu, X2 = 0.12 pu and X0 = 0.2 pu. The prefault voltage is 1.0 pu. Find the magnitude of the fault current.",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.12, "X0": 0.2, "Vf": 1.0}, "Ia"),
    ("phone", "SLG X1=.25 X2=.25 X0=.35 pu, Xf 0.1 pu -> Ia?",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.35, "Xf": 0.1}, "Ia"),
    ("given_find", "Given: X1 = 0.2 pu; X2 = 0.2 pu; X0 = 0.05 pu; Vf = 1.05 pu; Rf = 0.1 pu. Find: voltage magnitude on phase b during an a-g fault.",
     "energy_slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.05, "Vf": 1.05, "Rf": 0.1}, "Vb"),
    ("email", "Hi Paz, phase-a-to-earth fault on the 11 kV board: Thevenin reactances 0.08 (pos), 0.08 (neg), 0.03 (zero) pu, solid fault. What's the zero-sequence current magnitude? Cheers, Rob",
     "energy_slg_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.03}, "I0"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, find the solar declination on 10 April (day 100).",
     "energy_solar_declination", {"n": 100, "method": "cooper"}, "declination_deg"),
    ("phone", "declination in rad, doy 355, spencer",
     "energy_solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: n = 32 (1 February); Spencer series. Find: delta in degrees.",
     "energy_solar_declination", {"n": 32, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Vic, what's the sun's declination on 21 Sept (day 264)? Cooper's formula is fine. Thx, Ann",
     "energy_solar_declination", {"n": 264, "method": "cooper"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Find the solar elevation angle at latitude 52.5 deg N, longitude 13.4 deg E on day 172 at 14:30 local standard time (UTC+1).",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 172, "clock": 14.5, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun azimuth? lat 33.4N lon 112.1W doy 200 clock 9:15 utc-7",
     "energy_solar_position", {"latitude": 33.4, "longitude": -112.1, "n": 200, "clock": 9.25, "utc_offset": -7}, "azimuth_deg"),
    ("given_find", "Given: latitude 35.7 deg N; longitude 139.7 deg E; n = 15; clock time 12:00 JST (UTC+9). Find: solar zenith angle.",
     "energy_solar_position", {"latitude": 35.7, "longitude": 139.7, "n": 15, "clock": 12, "utc_offset": 9}, "zenith_deg"),
    ("email", "Hi Maya, field crew in Sydney (33.9 S, 151.2 E) on day 355 at 16:45 standard time (UTC+10). What's the hour angle then? Cheers, Tim",
     "energy_solar_position", {"latitude": -33.9, "longitude": 151.2, "n": 355, "clock": 16.75, "utc_offset": 10}, "hour_angle_deg"),

    # ---- solar time / hour angle
    ("textbook", "Determine the hour angle at 10:20 local standard time on day 45 for a site at longitude 0.1 deg W in the UTC+0 time zone.",
     "energy_solar_time_hour_angle", {"n": 45, "clock": 10 + 20 / 60, "longitude": -0.1, "utc_offset": 0}, "hour_angle_deg"),
    ("phone", "apparent solar time at 15:00 clock, lon 77.2E, IST utc+5.5, doy 90?",
     "energy_solar_time_hour_angle", {"n": 90, "clock": 15, "longitude": 77.2, "utc_offset": 5.5}, "solar_time_h"),
    ("given_find", "Given: n = 250; clock time 08:45; longitude 122.4 deg W; UTC-8. Find: hour angle omega.",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 8.75, "longitude": -122.4, "utc_offset": -8}, "hour_angle_deg"),
    ("email", "Hi Jon, for Madrid (3.7 W), which runs on UTC+1, at 13:00 clock time on day 180: what equation-of-time value goes into the solar-time conversion? Ta, Pilar",
     "energy_solar_time_hour_angle", {"n": 180, "clock": 13, "longitude": -3.7, "utc_offset": 1}, "eot_min"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 110 cells operates at 180 A with an average cell voltage of 0.72 V. Compute its electrical power output.",
     "energy_stack_electrical_power", {"I": 180, "N": 110, "V_cell": 0.72}, "P"),
    ("phone", "stack voltage? 250 cells x 0.68V @ 300A",
     "energy_stack_electrical_power", {"I": 300, "N": 250, "V_cell": 0.68}, "V_stack"),
    ("given_find", "Given: I = 1.2 kA; N = 50 cells; V_cell = 1.8 V (electrolyser). Find: stack power in kW.",
     "energy_stack_electrical_power", {"I": 1200, "N": 50, "V_cell": 1.8}, "P_kW"),
    ("email", "Hi Sal, the test stack: 35 cells at 0.75 V each, running 80 A. What's the electrical power in watts? Cheers, Kay",
     "energy_stack_electrical_power", {"I": 80, "N": 35, "V_cell": 0.75}, "P"),

    # ---- sun angles
    ("textbook", "At latitude 40 deg N, with a solar declination of 23.45 deg and an hour angle of -45 deg, find the solar zenith angle.",
     "energy_sun_angles", {"latitude": 40, "declination": 23.45, "hour_angle": -45}, "zenith_deg"),
    ("phone", "sun elev? lat 51.5, decl -10, ha 15deg",
     "energy_sun_angles", {"latitude": 51.5, "declination": -10, "hour_angle": 15}, "elevation_deg"),
    ("given_find", "Given: latitude 30 deg S; declination -23.45 deg; hour angle +60 deg. Find: solar azimuth measured clockwise from north.",
     "energy_sun_angles", {"latitude": -30, "declination": -23.45, "hour_angle": 60}, "azimuth_deg"),
    ("email", "Hi Tom, at our 45 deg N site with a declination of 12 deg, two hours before solar noon (hour angle -30 deg), how high is the sun above the horizon? Cheers, Eli",
     "energy_sun_angles", {"latitude": 45, "declination": 12, "hour_angle": -30}, "elevation_deg"),

    # ---- sunrise / sunset
    ("textbook", "Find the length of the day at latitude 60 deg N, longitude 10.7 deg E (time zone UTC+1) on day 172.",
     "energy_sunrise_sunset", {"latitude": 60, "longitude": 10.7, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("phone", "sunrise time? lat 40.7 lon -74 doy 80 utc-5",
     "energy_sunrise_sunset", {"latitude": 40.7, "longitude": -74, "n": 80, "utc_offset": -5}, "sunrise_h"),
    ("given_find", "Given: latitude 48.9 deg N; longitude 2.35 deg E; n = 355; time zone UTC+1. Find: local clock time of sunset.",
     "energy_sunrise_sunset", {"latitude": 48.9, "longitude": 2.35, "n": 355, "utc_offset": 1}, "sunset_h"),
    ("email", "Hi Ana, for the Cape Town site (34 S, 18.4 E, UTC+2), what is the sunset hour angle on day 30? Cheers, Wes",
     "energy_sunrise_sunset", {"latitude": -34, "longitude": 18.4, "n": 30, "utc_offset": 2}, "sunset_hour_angle_deg"),

    # ---- symmetrical fault
    ("textbook", "A generator (X'' = 0.2 pu) feeds bus 1, which is connected to bus 2 through a line of reactance 0.3 pu; bus 2 is also fed from an infinite bus through 0.25 pu. Find the three-phase fault current at bus 2 in per unit.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 1-2 0.3, 0-2 0.25", "fault_bus": 2}, "If"),
    ("phone", "3ph fault at bus 1, network 0-1 .15, 1-2 .2, 0-2 .1 pu; Sbase 100MVA Vbase 33kV -> fault amps?",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 1-2 0.2, 0-2 0.1", "fault_bus": 1, "S_base": 1e8, "V_base": 33000}, "If_A"),
    ("given_find", "Given: branches 0-1 j0.1, 0-2 j0.2, 1-2 j0.4, 2-3 j0.3 (pu); bolted fault at bus 3; Vf = 1.0 pu. Find: Thevenin reactance at bus 3.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-2 0.2, 1-2 0.4, 2-3 0.3", "fault_bus": 3, "Vf": 1.0}, "X_th"),
    ("email", "Hi Wim, fault at bus 2 of the little network: generator branch 0-1 0.25 pu, line 1-2 0.15 pu, line 2-3 0.2 pu, infinite source 0-3 0.1 pu; prefault 1.05 pu and fault reactance 0.05 pu. What voltage is left on bus 1 during the fault? -Mo",
     "energy_symmetrical_fault", {"network": "0-1 0.25, 1-2 0.15, 2-3 0.2, 0-3 0.1", "fault_bus": 2, "Vf": 1.05, "Xf": 0.05}, "V", 0),

    # ---- synchronous generator
    ("textbook", "An 11 kV, star-connected cylindrical-rotor generator has a synchronous reactance of 2.5 ohm per phase and negligible armature resistance. It delivers 400 A at 0.8 power factor lagging. Find the internal EMF (line value).",
     "energy_synchronous_generator", {"VL": 11000, "IL": 400, "pf": 0.8, "Xs": 2.5, "pf_type": "lagging"}, "E_line"),
    ("phone", "sync gen power angle? 6.6kV Y, 300A pf .9 leading, Xs 4 ohm Ra .2",
     "energy_synchronous_generator", {"VL": 6600, "IL": 300, "pf": 0.9, "pf_type": "leading", "Xs": 4, "Ra": 0.2}, "delta_deg"),
    ("given_find", "Given: V_L = 480 V; I_L = 60 A; pf = 0.85 lagging; Xs = 1.2 ohm; Ra = 0.015 ohm. Find: voltage regulation in %.",
     "energy_synchronous_generator", {"VL": 480, "IL": 60, "pf": 0.85, "pf_type": "lagging", "Xs": 1.2, "Ra": 0.015}, "regulation_pct"),
    ("email", "Hi Eli, the hydro unit runs at 13.8 kV line, 1,500 A at unity power factor, Xs 1.1 ohm per phase. What's the internal EMF per phase? Cheers, Bjorn",
     "energy_synchronous_generator", {"VL": 13800, "IL": 1500, "pf": 1.0, "Xs": 1.1}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "Find the synchronous speed of a 6-pole induction motor supplied at 50 Hz.",
     "energy_synchronous_speed", {"f": 50, "poles": 6}, "n_sync_rpm"),
    ("phone", "4 pole 60hz motor running 1746 rpm, slip?",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1746 * 2 * math.pi / 60}, "slip"),
    ("given_find", "Given: f = 50 Hz; 8 poles; slip = 3 %. Find: rotor speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 8, "s": 0.03}, "n_rotor_rpm"),
    ("email", "Hi Pam, a 2-pole motor on 60 Hz is turning at 3,510 rpm. What frequency are the rotor currents at? Thanks, Cy",
     "energy_synchronous_speed", {"f": 60, "poles": 2, "n_r": 3510 * 2 * math.pi / 60}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced star-connected load draws 30 A from a 415 V three-phase supply at 0.85 power factor lagging. Find the total real power.",
     "energy_three_phase_power", {"VL": 415, "IL": 30, "pf": 0.85, "connection": "star", "pf_type": "lagging"}, "P"),
    ("phone", "3ph 400V delta load 25A pf .9 lag -> kvar?",
     "energy_three_phase_power", {"VL": 400, "IL": 25, "pf": 0.9, "connection": "delta", "pf_type": "lagging"}, "Q"),
    ("given_find", "Given: V_L = 11 kV; I_L = 120 A; pf = 0.95 leading; delta-connected load. Find: current in each phase of the load.",
     "energy_three_phase_power", {"VL": 11000, "IL": 120, "pf": 0.95, "connection": "delta", "pf_type": "leading"}, "I_phase"),
    ("email", "Hi Ro, the motor feeder reads 690 V line, 210 A, pf 0.88 lagging; the motor is star-connected. What's the apparent power? Cheers, Nell",
     "energy_three_phase_power", {"VL": 690, "IL": 210, "pf": 0.88, "connection": "star", "pf_type": "lagging"}, "S"),

    # ---- transformer loading
    ("textbook", "A 1,000 kVA, 20/0.4 kV distribution transformer has uk = 6 %, ukr = 1.1 %, a no-load loss of 1.7 kW and a no-load current of 0.3 %. With rated voltage applied, it supplies 700 kW and 300 kvar on the LV side. Find the LV voltage under load.",
     "energy_transformer_loading", {"sn": 1e6, "V_hv": 20000, "V_lv": 400, "vk": 0.06, "vkr": 0.011, "P0": 1700, "i0": 0.003, "P": 7e5, "Q": 3e5}, "V_lv_actual"),
    ("phone", "tx 400kVA 11/0.415kV vk 4% vkr 1.2% P0 0.9kW i0 0.5%, load 300kW 120kvar -> efficiency?",
     "energy_transformer_loading", {"sn": 4e5, "V_hv": 11000, "V_lv": 415, "vk": 0.04, "vkr": 0.012, "P0": 900, "i0": 0.005, "P": 3e5, "Q": 1.2e5}, "efficiency_pct"),
    ("given_find", "Given: Sn = 2.5 MVA; 33 kV / 11 kV; vk = 7 %; vkr = 0.9 %; P0 = 3.5 kW; i0 = 0.4 %; load P = 2 MW, Q = 1 Mvar. Find: loading in %.",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33000, "V_lv": 11000, "vk": 0.07, "vkr": 0.009, "P0": 3500, "i0": 0.004, "P": 2e6, "Q": 1e6}, "loading_pct"),
    ("email", "Hi Gerd, the 630 kVA 10/0.4 kV unit (uk 4%, ukr 1.3%, P0 1.1 kW, i0 0.6%) carries 500 kW with 200 kvar. What are its total real losses? Cheers, Uwe",
     "energy_transformer_loading", {"sn": 6.3e5, "V_hv": 10000, "V_lv": 400, "vk": 0.04, "vkr": 0.013, "P0": 1100, "i0": 0.006, "P": 5e5, "Q": 2e5}, "P_loss"),

    # ---- transformer max efficiency
    ("textbook", "A 500 kVA transformer has a core loss of 2.5 kW and a full-load copper loss of 7.5 kW. At a load power factor of 0.8, at what fraction of full load does the maximum efficiency occur?",
     "energy_transformer_max_efficiency", {"S": 5e5, "P_core": 2500, "P_cu_fl": 7500, "pf": 0.8}, "load_fraction"),
    ("phone", "max eff of 100kVA tx? core 600W cu 1.8kW pf 0.9",
     "energy_transformer_max_efficiency", {"S": 1e5, "P_core": 600, "P_cu_fl": 1800, "pf": 0.9}, "efficiency_max_pct"),
    ("given_find", "Given: S = 25 MVA; P_core = 20 kW; P_cu,fl = 110 kW; pf = 0.95. Find: apparent power at which the efficiency peaks.",
     "energy_transformer_max_efficiency", {"S": 2.5e7, "P_core": 20000, "P_cu_fl": 110000, "pf": 0.95}, "S_at_max"),
    ("email", "Hi Ken, 250 kVA unit, iron loss 650 W, copper loss 3.2 kW at full load, pf 0.85. What's the full-load efficiency? Thx, Ray",
     "energy_transformer_max_efficiency", {"S": 2.5e5, "P_core": 650, "P_cu_fl": 3200, "pf": 0.85}, "efficiency_full_load_pct"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V transformer has Req = 1.2 ohm, Xeq = 2.8 ohm, Rc = 50 kOhm and Xm = 10 kOhm, all referred to the primary. At full load and 0.8 power factor lagging, find the voltage regulation.",
     "energy_transformer_performance", {"S": 5e4, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 2.8, "Rc": 5e4, "Xm": 1e4, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "tx eff at 75% load pf .9 lag? 20kVA 8000/240V Req 32 Xeq 45 Rc 160k Xm 38k ohm",
     "energy_transformer_performance", {"S": 2e4, "V1": 8000, "V2": 240, "Req": 32, "Xeq": 45, "Rc": 1.6e5, "Xm": 3.8e4, "load": 0.75, "pf": 0.9, "pf_type": "lagging"}, "efficiency_pct"),
    ("given_find", "Given: S = 100 kVA; V1 = 11 kV; V2 = 415 V; Req = 12 ohm; Xeq = 35 ohm; Rc = 600 kOhm; Xm = 120 kOhm (HV side); half load at 0.85 leading. Find: primary voltage required for rated secondary voltage.",
     "energy_transformer_performance", {"S": 1e5, "V1": 11000, "V2": 415, "Req": 12, "Xeq": 35, "Rc": 6e5, "Xm": 1.2e5, "load": 0.5, "pf": 0.85, "pf_type": "leading"}, "V1_required"),
    ("email", "Hi Sofi, 15 kVA, 480/120 V unit with Req 0.3 ohm, Xeq 0.9 ohm, Rc 20 kOhm, Xm 5 kOhm (primary side). Running at 110% load, unity pf: what's the copper loss? Thanks, Max",
     "energy_transformer_performance", {"S": 1.5e4, "V1": 480, "V2": 120, "Req": 0.3, "Xeq": 0.9, "Rc": 2e4, "Xm": 5e3, "load": 1.1, "pf": 1.0}, "P_cu"),

    # ---- transformer tests
    ("textbook", "Open-circuit test: 240 V, 2.0 A, 80 W. Short-circuit test: 60 V, 20.8 A, 500 W. Determine the equivalent leakage reactance of the transformer.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 2.0, "Poc": 80, "Vsc": 60, "Isc": 20.8, "Psc": 500}, "Xeq"),
    ("phone", "OC 400V 1.5A 120W, SC 25V 30A 350W -> Rc?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 1.5, "Poc": 120, "Vsc": 25, "Isc": 30, "Psc": 350}, "Rc"),
    ("given_find", "Given: OC test V = 2300 V, I = 0.21 A, P = 50 W; SC test V = 47 V, I = 6 A, P = 160 W. Find: magnetizing reactance Xm.",
     "energy_transformer_tests", {"Voc": 2300, "Ioc": 0.21, "Poc": 50, "Vsc": 47, "Isc": 6, "Psc": 160}, "Xm"),
    ("email", "Hi Fay, test lab sheet says: no-load 415 V / 3.2 A / 310 W; short-circuit 18 V / 52 A / 620 W. What's the power factor on the short-circuit test? Cheers, Gus",
     "energy_transformer_tests", {"Voc": 415, "Ioc": 3.2, "Poc": 310, "Vsc": 18, "Isc": 52, "Psc": 620}, "pf_sc"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a load of 10 MW and 5 Mvar through a line with R = 2 ohm and X = 6 ohm per phase. Find the receiving-end voltage.",
     "energy_two_bus_load_flow", {"Vs": 33000, "R": 2, "X": 6, "P": 1e7, "Q": 5e6}, "Vr"),
    ("phone", "2 bus: Vs 11kV, R .8 X 1.5 ohm, load 3MW 1Mvar -> % volt drop?",
     "energy_two_bus_load_flow", {"Vs": 11000, "R": 0.8, "X": 1.5, "P": 3e6, "Q": 1e6}, "voltage_drop_pct"),
    ("given_find", "Given: V_s = 132 kV; R = 8 ohm; X = 40 ohm; P = 80 MW; Q = -10 Mvar (capacitive). Find: line current.",
     "energy_two_bus_load_flow", {"Vs": 132000, "R": 8, "X": 40, "P": 8e7, "Q": -1e7}, "I"),
    ("email", "Hi Cai, 66 kV feed, line 3.5 + j12 ohm per phase, load 25 MW / 8 Mvar. What reactive power does the line itself absorb? Cheers, Tao",
     "energy_two_bus_load_flow", {"Vs": 66000, "R": 3.5, "X": 12, "P": 2.5e7, "Q": 8e6}, "Q_loss"),

    # ---- Weibull AEP
    ("textbook", "A 2 MW turbine's power curve is 3 m/s 0 kW, 5 m/s 150 kW, 8 m/s 800 kW, 12 m/s 2000 kW and 25 m/s 2000 kW (linear between points). For a Weibull wind distribution with k = 2.1 and c = 7.5 m/s, estimate the annual energy production.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2.1, "c": 7.5}, "AEP_MWh"),
    ("phone", "AEP MWh? weibull k 1.8 c 8.5m/s, curve 4/0 7/500 10/1500 13/2500 25/2500",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 500, 1500, 2500, 2500], "k": 1.8, "c": 8.5}, "AEP_MWh"),
    ("given_find", "Given: curve (m/s; kW): 3; 0, 6; 300, 9; 1100, 12; 1800, 20; 1800; Weibull k = 2.4, c = 6.8 m/s; period 720 h. Find: capacity factor.",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 300, 1100, 1800, 1800], "k": 2.4, "c": 6.8, "hours": 720}, "capacity_factor"),
    ("email", "Hi Tess, mean output check please: Weibull k 2, scale 9 m/s; curve 3.5/0, 6/400, 9/1400, 12/3000, 25/3000 (m/s / kW). Mean power in kW? thx, Ugo",
     "energy_weibull_aep", {"speeds": [3.5, 6, 9, 12, 25], "powers": [0, 400, 1400, 3000, 3000], "k": 2, "c": 9}, "mean_power_kW"),

    # ---- Weibull wind statistics
    ("textbook", "Wind speeds at a site follow a Weibull distribution with k = 2.2 and c = 7.4 m/s. Taking the air density as 1.2 kg/m^3, find the mean wind power density.",
     "energy_weibull_wind", {"k": 2.2, "c": 7.4, "rho": 1.2}, "power_density"),
    ("phone", "weibull k 1.7 c 6.5 mean speed? rho 1.22",
     "energy_weibull_wind", {"k": 1.7, "c": 6.5, "rho": 1.22}, "v_mean"),
    ("given_find", "Given: k = 3.0; c = 9.5 m/s; rho = 1.18 kg/m^3. Find: most probable wind speed.",
     "energy_weibull_wind", {"k": 3.0, "c": 9.5, "rho": 1.18}, "v_most_probable"),
    ("email", "Hi Ella, for the coastal site we fitted k = 2.5 and c = 10.2 m/s, air density 1.24 kg/m3. Which wind speed carries the most energy? cheers, Rod",
     "energy_weibull_wind", {"k": 2.5, "c": 10.2, "rho": 1.24}, "v_max_energy"),

    # ---- wind power
    ("textbook", "Find the power carried by the wind through a 126 m diameter rotor at a wind speed of 11 m/s, with an air density of 1.225 kg/m^3.",
     "energy_wind_power", {"rho": 1.225, "D": 126, "v": 11}, "P_wind"),
    ("phone", "wind pwr density W/m2? v 9m/s rho 1.2 D 80m",
     "energy_wind_power", {"rho": 1.2, "D": 80, "v": 9}, "power_density"),
    ("given_find", "Given: rho = 1.16 kg/m^3; D = 150 m; V = 25 mph; Cp = 0.45. Find: rotor power.",
     "energy_wind_power", {"rho": 1.16, "D": 150, "v": 25 * MPH, "cp": 0.45}, "P"),
    ("email", "Hi Jack, for the small turbine (5 m rotor) at 6 m/s and 1.22 kg/m3, what's the most we could extract per Betz? Thanks, Oona",
     "energy_wind_power", {"rho": 1.22, "D": 5, "v": 6}, "P_betz"),

    # ---- log-law shear
    ("textbook", "The wind speed measured at 10 m is 5.5 m/s over farmland with a roughness length of 0.03 m. Using the logarithmic profile, estimate the wind speed at 80 m.",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 10, "h2": 80, "z0": 0.03}, "v2"),
    ("phone", "log law v at 120m? 6.2m/s @ 40m, z0 .1m",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 40, "h2": 120, "z0": 0.1}, "v2"),
    ("given_find", "Given: v1 = 4.8 m/s at h1 = 20 m; h2 = 100 m; z0 = 0.5 m; obstacle height 15 m. Find: v2 with the log profile.",
     "energy_wind_shear_log", {"v1": 4.8, "h1": 20, "h2": 100, "z0": 0.5, "d": 15}, "v2"),
    ("email", "Hi Ruth, the met mast at 50 m says 7 m/s over open water (z0 0.0002 m). The hub is at 150 m; what's the log-profile estimate there? Cheers, Sten",
     "energy_wind_shear_log", {"v1": 7, "h1": 50, "h2": 150, "z0": 0.0002}, "v2"),

    # ---- power-law shear
    ("textbook", "A wind speed of 6 m/s is measured at 10 m. Using the one-seventh power law, estimate the wind speed at a hub height of 100 m.",
     "energy_wind_shear_power_law", {"v1": 6, "h1": 10, "h2": 100, "alpha": 1 / 7}, "v2"),
    ("phone", "power law alpha .2, 5.1m/s @ 30m -> 110m?",
     "energy_wind_shear_power_law", {"v1": 5.1, "h1": 30, "h2": 110, "alpha": 0.2}, "v2"),
    ("given_find", "Given: v(50 m) = 7.3 m/s; alpha = 0.14; hub height 135 m. Find: hub-height wind speed.",
     "energy_wind_shear_power_law", {"v1": 7.3, "h1": 50, "h2": 135, "alpha": 0.14}, "v2"),
    ("email", "Hi Max, the anemometer at 33 ft shows 12 mph; what would 260 ft see with a shear exponent of 0.25? Thanks, Hal",
     "energy_wind_shear_power_law", {"v1": 12 * MPH, "h1": 33 * FT, "h2": 260 * FT, "alpha": 0.25}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "Find the kinetic power in the wind flowing at 8 m/s through a turbine rotor, taking the air density as 1.2 kg/m^3.", "missing: rotor diameter"),
    ("textbook", "An actuator disc of diameter 80 m operates in a 10 m/s wind (air density 1.225 kg/m^3) with an axial induction factor of 0.6. Find the power coefficient.", "impossible: induction factor must be below 0.5"),
    ("textbook", "A generator supplies Pm = 1.5 pu to an infinite bus. The maximum transfer is 1.2 pu before the fault, 0.3 pu during the fault and 1.0 pu after clearing. Find the critical clearing angle.", "impossible: Pm exceeds the pre- and post-fault transfer limits"),
    ("textbook", "A salient-pole synchronous generator with Xd = 1.0 pu and Xq = 0.6 pu delivers rated current at 0.8 pf lagging and 1.0 pu terminal voltage. Find the excitation EMF using the two-reaction theory.", "capability absent: salient-pole (two-reaction) model"),
    ("textbook", "Using the Bird clear-sky model, estimate the global horizontal irradiance for a zenith angle of 30 degrees, precipitable water 1.5 cm and aerosol optical depth 0.1.", "method not offered: Bird clear-sky model"),
    ("textbook", "A machine with H = 4 s is subjected to a three-phase fault; using step-by-step numerical integration with a 0.05 s step, plot the rotor angle swing curve for 1 s.", "capability absent: swing-curve time-domain integration"),
    ("textbook", "A 100 L tank holds hydrogen at 2,000 bar and 300 K. Find the mass of hydrogen stored using a real-gas model.", "out of range: pressure above 1500 bar"),
    ("textbook", "A 50 L cylinder contains methane at 200 bar and 20 degC. Determine the mass of gas stored, allowing for real-gas behaviour.", "different gas: tank model is for hydrogen only"),
    ("textbook", "Find the synchronous speed of a 5-pole induction motor supplied at 50 Hz.", "impossible: odd number of poles"),
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor runs at a slip of 3 %. Its stator resistance is 0.5 ohm per phase. Find the developed torque.", "missing: reactances, rotor resistance and magnetizing reactance"),
    ("textbook", "A battery delivers 10 A for 10 hours in a single discharge test. Determine its Peukert exponent.", "missing: a second test at a different current"),
    ("textbook", "A 50 m diameter turbine operates in a 10 m/s wind with air density 1.225 kg/m^3 and a power coefficient of 0.65. Find the rotor power.", "impossible: power coefficient above the Betz limit"),
    ("textbook", "A lead-acid battery has completed 800 cycles at 80 % depth of discharge. Estimate its remaining state of health and capacity fade.", "capability absent: battery ageing / state of health"),
    ("textbook", "Select the minimum copper cable cross-section for a 400 V, 100 A three-phase circuit 50 m long if the voltage drop must not exceed 3 %.", "capability absent: cable sizing"),
    ("textbook", "Using Cooper's equation, compute the solar declination on day 400 of the year.", "impossible: day of year above 366"),

    # ---- phone
    ("phone", "wind speed at 100m? measured 6 m/s, alpha 1/7", "missing: measurement height"),
    ("phone", "air mass at zenith 95deg?", "impossible: sun below the horizon"),
    ("phone", "LCOE 5MW solar farm capex 4M opex 50k/yr 25yrs?", "capability absent: levelized cost of energy"),
    ("phone", "pv cell temp noct model 800W/m2 air 25C?", "missing: NOCT of the module"),
    ("phone", "3ph power 400V 50A pf 1.3 star?", "impossible: power factor above 1"),
    ("phone", "electrolyser 100 cells 0.9V/cell 500A, kWh/kg H2?", "impossible: cell voltage below 1.23 V"),
    ("phone", "tx efficiency??", "too vague: no transformer data"),
    ("phone", "isothermal H2 compression 1->700 bar at 900K, kWh/kg?", "out of range: temperature above 700 K"),
    ("phone", "SOFC 50 cells 0.8V 40A on methane, CH4 use kg/s?", "different fuel: fuel-cell model is hydrogen only"),
    ("phone", "sunrise lat 80N lon 15E doy 172 utc+1?", "impossible: polar day, no sunrise"),
    ("phone", "DISC dni ghi 500 zen 88deg doy 100", "out of range: zenith above 85 deg for DISC"),
    ("phone", "battery pack 48V 10kWh from 3.2V cells, how many cells?", "missing: cell capacity"),
    ("phone", "econ dispatch a b c pmin pmax: 100 10 .01 50 200; 120 9 .02 50 250. demand 600MW cost?", "impossible: demand exceeds total Pmax"),
    ("phone", "weibull k 7 c 8 m/s rho 1.2 -> power density?", "out of range: shape factor above 5"),
    ("phone", "unbalanced 3ph 400V Ia 10A Ib 15A Ic 20A -> neutral current?", "capability absent: unbalanced load / neutral current"),

    # ---- given_find
    ("given_find", "Given: GHI = 600 W/m2; solar zenith 30 deg. Find: DNI by the Erbs decomposition.", "missing: day of year"),
    ("given_find", "Given: R = 5 ohm; X = 20 ohm; V_base = 132 kV. Find: per-unit reactance.", "missing: base power"),
    ("given_find", "Given: tilt 30 deg; surface azimuth 180 deg; zenith 40 deg; solar azimuth 170 deg; DNI 700, GHI 636, DHI 100 W/m2; albedo 0.2. Find: POA irradiance using the Muneer sky model.", "method not offered: Muneer transposition"),
    ("given_find", "Given: span 300 m; conductor weight 1.5 kg/m; horizontal tension 20 kN. Find: mid-span sag.", "capability absent: conductor sag-tension"),
    ("given_find", "Given: X1 = 0.1 pu; X2 = 0.1 pu; Vf = 1.0 pu. Find: single line-to-ground fault current.", "missing: zero-sequence reactance"),
    ("given_find", "Given: natural gas at p1 = 1 bar, T1 = 300 K, compressed isentropically to p2 = 10 bar. Find: specific compression work.", "different gas: compression model is for hydrogen"),
    ("given_find", "Given: tilt 25 deg; surface azimuth 180 deg; zenith 35 deg; solar azimuth 180 deg; DNI 800, GHI 755, DHI 100 W/m2; albedo 1.4. Find: total POA irradiance (isotropic).", "impossible: albedo above 1"),
    ("given_find", "Given: V_target = 400 V; E_target = 60 kWh; V_cell = 3.6 V; Q_cell = -5 Ah. Find: total number of cells.", "impossible: negative cell capacity"),
    ("given_find", "Given: 11 kV XLPE cable, 240 mm2 aluminium, prospective fault 20 kA. Find: thermal short-circuit withstand time.", "capability absent: cable short-circuit rating"),
    ("given_find", "Given: f = 50 Hz; 4 poles; slip 3 %; rotor speed 1,400 rpm. Find: slip frequency.", "contradictory: slip and rotor speed disagree (only one allowed)"),
    ("given_find", "Given: stack current 200 A; 100 cells in series. Find: stack electrical power.", "missing: cell voltage"),
    ("given_find", "Given: OCV 3.7 V; R0 = 10 mOhm; R1 = 20 mOhm, C1 = 1000 F; R2 = 5 mOhm, C2 = 20 kF; I = 20 A; t = 60 s. Find: terminal voltage with the two-RC model.", "method not offered: two-RC equivalent circuit"),
    ("given_find", "Given: latitude 95 deg N; declination 10 deg; hour angle 0 deg. Find: solar zenith angle.", "impossible: latitude beyond 90 deg"),
    ("given_find", "Given: 100 kVA transformer; P_core = 500 W; P_cu,fl = 2 kW; daily cycle 8 h at full load, 16 h at no load. Find: all-day (energy) efficiency.", "capability absent: all-day efficiency"),
    ("given_find", "Given: 10-minute wind speeds at 10 m for one year, mean 6 m/s, standard deviation 3 m/s. Find: Weibull k and c.", "capability absent: Weibull parameter fitting"),

    # ---- email
    ("email", "Hi Tom, can you work out the power in the wind for the new turbine? Rotor is 90 m across, density 1.225 kg/m3. Site wind data is still pending. Thanks, Liz", "missing: wind speed"),
    ("email", "Hi Ana, how much hydrogen is in our 300 L tank at 350 bar? I don't have the gas temperature yet, sorry. Cheers, Dev", "missing: gas temperature"),
    ("email", "Hi Mo, what's the LHV efficiency of our solid-oxide stack running on ammonia: 60 cells, 0.8 V each, 100 A? Ta, Liv", "different fuel: fuel-cell model is hydrogen only"),
    ("email", "Hi Sam, for the single-axis tracker rows (6 m pitch, 2.2 m wide modules), what backtracking angle should we use at 8am on day 100 in Madrid? Thanks, Kim", "capability absent: tracker backtracking"),
    ("email", "Hi Jo, can you estimate the pack state of charge with an extended Kalman filter from yesterday's voltage and current log? Cheers, Ken", "method not offered: Kalman-filter SOC estimation"),
    ("email", "Hi Ravi, please run Perez for tilt 30, azimuth 180, sun zenith 40 and azimuth 180, DNI 300, GHI 600, DHI 900 W/m2, albedo 0.2, day 150. -K", "impossible: DHI greater than GHI"),
    ("email", "Hi Wim, I need the subtransient fault current for a bolted fault at bus 3 of the network I'll send you later. Rgds, Mo", "missing: network data"),
    ("email", "Hi Ro, our 400 V plant draws 120 kW at 0.75 pf. How many kvar of capacitors do we need to bring it up to 0.95? Cheers, Nell", "capability absent: power-factor correction sizing"),
    ("email", "Hi Dana, could you run a security-constrained optimal power flow with the line thermal limits for tomorrow's peak? Ta, Hugo", "capability absent: optimal power flow"),
    ("email", "Hi Ana, what's the relative air mass at 45 deg zenith using the Rozenberg formula? Best, Pete", "method not offered: Rozenberg air-mass model"),
    ("email", "Hi Rui, medium-line check for the 132 kV tie: 50 MW at 0.9 pf lagging, R 10 ohm, X 40 ohm per phase. I don't have the line's shunt susceptance yet. Thx, Ana", "missing: shunt susceptance"),
    ("email", "Hi Ty, for the PVWatts loss budget assume soiling 120% (dusty site), rest default. Total loss? Cheers, Dora", "impossible: loss of 100% or more"),
    ("email", "Hi Finn, tidal turbine with a 20 m rotor in a 2.5 m/s current, seawater at 1025 kg/m3. What's the power in the flow? Cheers, Ola", "different fluid: wind power model is for air"),
    ("email", "Hi Jo, the 400 V 50 Hz 4-pole star motor (R1 0.5, X1 1.2, R2 0.4, X2 1.2, Xm 35 ohm) is being overhauled at -2% slip as a generator. What's its torque? Cheers, Pim", "out of range: negative slip (generating) not modelled"),
    ("email", "Hi Paul, how many solar panels do we need for the school roof? Thanks, Jen", "too vague: no load, area or irradiance data"),
]
