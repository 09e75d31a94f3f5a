"""Blind reader question set 15.

Written from the capability records in model.json alone (procedure keys,
names, methods, assumptions, inputs and outputs), without reading how the
program parses questions and without running the reader on any of them.
The voices are a mix of university students, lecturers setting exam
problems, and field technicians and installers (solar, wind, battery,
substation), each with their own habits of writing numbers and units.

Each capability has four answerable questions, one per register (textbook,
phone, given_find, email); inputs are given in the input's own (SI) unit
after conversion. REFUSED holds 15 questions per register that must not be
answered with a number: a required value missing, a capability the model
lacks, an impossible or contradictory value, a method the capability does
not offer, or a question too vague to pick a capability.
"""
import math

C0 = 273.15
RPM = 2 * math.pi / 60.0
KWH = 3.6e6
AH = 3600.0
BAR = 1e5

ANSWERABLE = [
    # ---- actuator disc
    ("textbook", "In one-dimensional momentum theory a 100 m diameter rotor is represented by an actuator disc with an axial induction factor of 0.28. The undisturbed wind speed is 9.5 m/s and the air density 1.225 kg/m³. Calculate the wind speed in the far wake.",
     "energy_actuator_disc", {"a": 0.28, "rho": 1.225, "D": 100, "v": 9.5}, "v_wake"),
    ("phone", "act. disc a .15, 1.2 kg/m3, 70m rotor, 12m/s -> Cp",
     "energy_actuator_disc", {"a": 0.15, "rho": 1.2, "D": 70, "v": 12}, "Cp"),
    ("given_find", "Given: ideal actuator disc; rotor radius 40 m; free wind 10.5 m/s; ρ = 1.21 kg/m³; a = 0.3.\nFind: power coefficient C_P.",
     "energy_actuator_disc", {"a": 0.3, "rho": 1.21, "D": 80, "v": 10.5}, "Cp"),
    ("email", "Hi Priya,\nfor the momentum-theory tutorial I'm using a 126 m rotor in an 11.4 m/s inflow, air density 1.225 kg/m3 and an induction factor a = 0.25. Could you work out how much power the ideal actuator disc extracts so I can put it in the solutions?\nThanks,\nDr Hollis",
     "energy_actuator_disc", {"a": 0.25, "rho": 1.225, "D": 126, "v": 11.4}, "P"),

    # ---- air mass
    ("textbook", "Using the Pickering (2002) air-mass formula, find the relative optical air mass when the apparent solar zenith angle is 80°.",
     "energy_air_mass", {"zenith": 80, "model": "pickering2002"}, "AM_relative"),
    ("phone", "AM relative, Kasten-Young 89, sun elevation 25deg",
     "energy_air_mass", {"zenith": 65, "model": "kastenyoung1989"}, "AM_relative"),
    ("given_find", "Given: solar zenith angle 60°; station pressure 0.92 bar; air-mass model Gueymard (2003).\nFind: absolute air mass.",
     "energy_air_mass", {"zenith": 60, "pressure": 92000, "model": "gueymard2003"}, "AM_absolute"),
    ("email", "Hi all,\nthe plateau site sits at roughly 780 mbar. With the sun 40 degrees off vertical, what's the pressure-corrected (absolute) air mass if we just use the simple plane-parallel 1/cos z model? Nothing fancy needed.\nCheers, Kofi",
     "energy_air_mass", {"zenith": 40, "pressure": 78000, "model": "simple"}, "AM_absolute"),

    # ---- angle of incidence
    ("textbook", "A flat-plate collector is tilted 40° from the horizontal and faces south-west (surface azimuth 225°, measured clockwise from north). At an instant when the sun is 35° above the horizon at an azimuth of 250°, determine the angle of incidence of the beam radiation on the collector.",
     "energy_angle_of_incidence", {"tilt": 40, "surface_azimuth": 225, "zenith": 55, "azimuth": 250}, "aoi_deg"),
    ("phone", "aoi? panel 20° tilt facing 180, sun zen 30 az 135",
     "energy_angle_of_incidence", {"tilt": 20, "surface_azimuth": 180, "zenith": 30, "azimuth": 135}, "aoi_deg"),
    ("given_find", "Given: surface tilt β = 15°; surface azimuth 90° (due east, clockwise from N); solar zenith θz = 62°; solar azimuth γs = 100°.\nFind: angle of incidence θ.",
     "energy_angle_of_incidence", {"tilt": 15, "surface_azimuth": 90, "zenith": 62, "azimuth": 100}, "aoi_deg"),
    ("email", "Morning Jake,\nthe warehouse array is at a 10 degree pitch facing 160 degrees (clockwise from north). At the time of the flash test the sun was at 28 deg zenith and 200 deg azimuth. Can you give me the cosine of the incidence angle so I can correct the reference cell reading?\nTa, Ben",
     "energy_angle_of_incidence", {"tilt": 10, "surface_azimuth": 160, "zenith": 28, "azimuth": 200}, "cos_aoi"),

    # ---- battery pack sizing
    ("textbook", "A 400 V nominal, 75 kWh electric-vehicle battery is to be assembled from 3.6 V, 5 Ah cylindrical cells. How many cells are needed in total?",
     "energy_battery_pack_sizing", {"V_target": 400, "E_target": 75 * KWH, "V_cell": 3.6, "Q_cell": 5 * AH}, "N_cells"),
    ("phone", "51.2V 10kWh pack from 3.2V 100Ah LFP prismatics - how many cells total",
     "energy_battery_pack_sizing", {"V_target": 51.2, "E_target": 10 * KWH, "V_cell": 3.2, "Q_cell": 100 * AH}, "N_cells"),
    ("given_find", "Given: target nominal voltage 96 V; target energy 20 kWh; cell 3.7 V nominal, 50 Ah.\nFind: number of cells in series N_s.",
     "energy_battery_pack_sizing", {"V_target": 96, "E_target": 20 * KWH, "V_cell": 3.7, "Q_cell": 50 * AH}, "N_series"),
    ("email", "Hi Sam,\nclient wants a 48 V / 15 kWh home storage bank built out of 3.2 V 280 Ah LiFePO4 cells. Once the series and parallel counts are rounded up, what does the actual pack energy come to in kWh?\nCheers,\nDave (install team)",
     "energy_battery_pack_sizing", {"V_target": 48, "E_target": 15 * KWH, "V_cell": 3.2, "Q_cell": 280 * AH}, "E_pack_kWh"),

    # ---- battery RC discharge
    ("textbook", "A lithium-ion cell is modelled by a first-order Thevenin equivalent circuit with a constant open-circuit voltage of 3.7 V, R0 = 15 mΩ, R1 = 10 mΩ and C1 = 2000 F. A constant discharge current of 20 A is applied at t = 0 with the RC branch initially relaxed. Determine the terminal voltage after 30 s.",
     "energy_battery_rc_discharge", {"OCV": 3.7, "R0": 0.015, "R1": 0.010, "C1": 2000, "I": 20, "t": 30}, "V_terminal"),
    ("phone", "1RC cell model ocv 3.65V R0 8mohm R1 12mohm C1 3kF, 50A step, terminal V after 60s?",
     "energy_battery_rc_discharge", {"OCV": 3.65, "R0": 0.008, "R1": 0.012, "C1": 3000, "I": 50, "t": 60}, "V_terminal"),
    ("given_find", "Given: one-RC battery model; OCV = 4.0 V (held constant); R0 = 0.02 Ω; R1 = 0.015 Ω; C1 = 1500 F; constant discharge of 10 A for 2 min starting from rest.\nFind: heat generated in R0 and R1.",
     "energy_battery_rc_discharge", {"OCV": 4.0, "R0": 0.02, "R1": 0.015, "C1": 1500, "I": 10, "t": 120}, "heat"),
    ("email", "Hi Dr Okafor,\nfor my project I model the cell with a single RC pair: open-circuit voltage 3.3 V (flat LFP plateau, so I keep it constant), ohmic resistance 5 milliohm, polarisation resistance 4 milliohm and polarisation capacitance 5000 F. For a 30 A constant-current pulse lasting 10 seconds, how much energy in Wh does the cell deliver to the load?\nThanks,\nLina",
     "energy_battery_rc_discharge", {"OCV": 3.3, "R0": 0.005, "R1": 0.004, "C1": 5000, "I": 30, "t": 10}, "E_Wh"),

    # ---- Faiman module temperature
    ("textbook", "Using the Faiman module temperature model with U0 = 25 W/(m²·K) and U1 = 6.84 W·s/(m³·K), estimate the module temperature in °C when the plane-of-array irradiance is 850 W/m², the ambient temperature is 28 °C and the wind speed is 3 m/s.",
     "energy_cell_temperature_faiman", {"poa": 850, "T_air": 28 + C0, "wind": 3, "u0": 25, "u1": 6.84}, "T_cell_C"),
    ("phone", "faiman mod temp 1000W/m2, 35C amb, 1m/s wind, u0=29 u1=0, answer in K pls",
     "energy_cell_temperature_faiman", {"poa": 1000, "T_air": 35 + C0, "wind": 1, "u0": 29, "u1": 0}, "T_cell"),
    ("given_find", "Given: G_POA = 620 W/m²; T_amb = 12 °C; wind speed 5.5 m/s; Faiman coefficients u0 = 26.9, u1 = 6.2.\nFind: module temperature in °C.",
     "energy_cell_temperature_faiman", {"poa": 620, "T_air": 12 + C0, "wind": 5.5, "u0": 26.9, "u1": 6.2}, "T_cell_C"),
    ("email", "Hey,\ninstaller here - the site log shows 930 W/m2 on the tilted pyranometer, 31 deg C air and a breeze of about 2 m/s at module height. What module temp would the Faiman model give with its default coefficients?\nCheers, Rob",
     "energy_cell_temperature_faiman", {"poa": 930, "T_air": 31 + C0, "wind": 2}, "T_cell_C"),

    # ---- NOCT cell temperature
    ("textbook", "A PV module has a nominal operating cell temperature (NOCT) of 46 °C. Estimate its cell temperature when it receives 900 W/m² on a day with an ambient temperature of 30 °C.",
     "energy_cell_temperature_noct", {"poa": 900, "T_air": 30 + C0, "noct": 46 + C0}, "T_cell_C"),
    ("phone", "NOCT 44C module, G=700, Tamb 18C, cell temp?",
     "energy_cell_temperature_noct", {"poa": 700, "T_air": 18 + C0, "noct": 44 + C0}, "T_cell_C"),
    ("given_find", "Given: NOCT = 45 °C; plane-of-array irradiance 1050 W/m²; air temperature 38 °C.\nFind: cell temperature in kelvin (NOCT method).",
     "energy_cell_temperature_noct", {"poa": 1050, "T_air": 38 + C0, "noct": 45 + C0}, "T_cell"),
    ("email", "Hi team,\nquick check for the Seville rooftop: the panels have a NOCT of 47°C and we expect 980 W/m2 in the array plane with 40°C ambient at peak. With the simple NOCT approach, what cell temperature do we get?\nThanks, Marta",
     "energy_cell_temperature_noct", {"poa": 980, "T_air": 40 + C0, "noct": 47 + C0}, "T_cell_C"),

    # ---- SAPM cell temperature
    ("textbook", "Using the Sandia (SAPM) temperature model for an open-rack glass/glass module, determine the back-of-module temperature when the plane-of-array irradiance is 800 W/m², the ambient temperature is 22 °C and the wind speed at 10 m is 4 m/s.",
     "energy_cell_temperature_sapm", {"poa": 800, "T_air": 22 + C0, "wind": 4, "mount": "open_rack_glass_glass"}, "T_module_C"),
    ("phone", "SAPM cell temp close-mount glass/glass 950 W/m2 33°C wind 1.5",
     "energy_cell_temperature_sapm", {"poa": 950, "T_air": 33 + C0, "wind": 1.5, "mount": "close_mount_glass_glass"}, "T_cell_C"),
    ("given_find", "Given: mounting insulated back, glass/polymer; POA 1000 W/m²; ambient 25 °C; wind at 10 m 2 m/s; Sandia array performance model temperature coefficients.\nFind: cell temperature in °C.",
     "energy_cell_temperature_sapm", {"poa": 1000, "T_air": 25 + C0, "wind": 2, "mount": "insulated_back_glass_polymer"}, "T_cell_C"),
    ("email", "Hi Tom,\nfor the carport job the modules are glass/polymer on an open rack. Forecast is 870 W/m2 on the array, 27 C air and 3 m/s wind at 10 m. Could you run the Sandia model and send me the cell temperature in degC?\nCheers, Aisha",
     "energy_cell_temperature_sapm", {"poa": 870, "T_air": 27 + C0, "wind": 3, "mount": "open_rack_glass_polymer"}, "T_cell_C"),

    # ---- Haurwitz clear sky
    ("textbook", "Using the Haurwitz clear-sky model, estimate the global horizontal irradiance when the apparent solar zenith angle is 42°.",
     "energy_clear_sky_haurwitz", {"zenith": 42}, "ghi"),
    ("phone", "haurwitz clear sky ghi, sun elev 60°",
     "energy_clear_sky_haurwitz", {"zenith": 30}, "ghi"),
    ("given_find", "Given: cloudless sky; apparent zenith angle 70°; Haurwitz model.\nFind: GHI.",
     "energy_clear_sky_haurwitz", {"zenith": 70}, "ghi"),
    ("email", "Hi,\nfor the shading report I just need a quick clear-sky figure: sun at a zenith angle of 25 degrees, Haurwitz is good enough. What GHI does that give?\nThanks, Chen",
     "energy_clear_sky_haurwitz", {"zenith": 25}, "ghi"),

    # ---- Ineichen clear sky
    ("textbook", "Using the Ineichen–Perez clear-sky model, compute the direct normal irradiance on 21 June (day 172) at a site 1500 m above sea level when the apparent solar zenith angle is 20° and the Linke turbidity is 3.5.",
     "energy_clear_sky_ineichen", {"zenith": 20, "linke_turbidity": 3.5, "altitude": 1500, "n": 172}, "dni"),
    ("phone", "ineichen ghi, zen 45, TL 4, alt 200m, doy 80",
     "energy_clear_sky_ineichen", {"zenith": 45, "linke_turbidity": 4, "altitude": 200, "n": 80}, "ghi"),
    ("given_find", "Given: apparent zenith 55°; Linke turbidity TL = 2.8; site altitude 850 m; day of year 300.\nFind: clear-sky global horizontal irradiance (Ineichen model).",
     "energy_clear_sky_ineichen", {"zenith": 55, "linke_turbidity": 2.8, "altitude": 850, "n": 300}, "ghi"),
    ("email", "Hola Ana,\nfor the Atacama site (2400 m altitude) could you run the Ineichen clear-sky model for 15 January with the sun 15 deg from the zenith and a Linke turbidity of 2.2? I only need the GHI.\nBest, Luis",
     "energy_clear_sky_ineichen", {"zenith": 15, "linke_turbidity": 2.2, "altitude": 2400, "n": 15}, "ghi"),

    # ---- coulomb counting
    ("textbook", "A 100 Ah battery starts at 80 % state of charge. It is discharged at 20 A for one hour, then at 35 A for one hour, and then charged at 15 A for one hour. Using coulomb counting and neglecting losses, find the final state of charge.",
     "energy_coulomb_counting", {"SOC0": 0.8, "Q": 100 * AH, "currents": [20, 35, -15], "dt": 3600}, "SOC"),
    ("phone", "coulomb count 50Ah pack SOC0 95%, 15min steps: 10, 25, 40, 5 A discharge. soc at the end?",
     "energy_coulomb_counting", {"SOC0": 0.95, "Q": 50 * AH, "currents": [10, 25, 40, 5], "dt": 900}, "SOC"),
    ("given_find", "Given: capacity 2.5 Ah; initial SOC 0.6; time step 600 s; current in each step (A, positive = discharge): -1.0, -1.5, 0.5, -2.0.\nFind: highest SOC reached.",
     "energy_coulomb_counting", {"SOC0": 0.6, "Q": 2.5 * AH, "currents": [-1.0, -1.5, 0.5, -2.0], "dt": 600}, "SOC_max"),
    ("email", "Hi Mei,\nthe BMS log from rack 3 (280 Ah) starts at 70% SOC, then shows half-hour average currents of 40 A, 60 A, 55 A and -30 A (negative = charging). By coulomb counting, how many Ah net came out over those two hours?\nCheers,\nJonas, battery commissioning",
     "energy_coulomb_counting", {"SOC0": 0.7, "Q": 280 * AH, "currents": [40, 60, 55, -30], "dt": 1800}, "charge_out_Ah"),

    # ---- critical clearing
    ("textbook", "A generator delivers 0.9 pu of mechanical power to an infinite bus. The maximum power transfer is 2.0 pu before the fault, 0.5 pu during the fault and 1.6 pu after the fault is cleared. Using the equal-area criterion, find the critical clearing angle.",
     "energy_critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.0, "Pmax_fault": 0.5, "Pmax_post": 1.6}, "delta_cr_deg"),
    ("phone", "equal area: Pm 1.0pu, Pmax 1.8 pre and post, 3ph fault at gen terminals (zero transfer during fault), H=5s, 50Hz. crit clearing time?",
     "energy_critical_clearing", {"Pm": 1.0, "Pmax_pre": 1.8, "Pmax_fault": 0.0, "Pmax_post": 1.8, "H": 5, "f": 50}, "t_cr"),
    ("given_find", "Given: Pm = 0.8 pu; Pmax (pre-fault) = 2.2 pu; Pmax (during fault) = 0.4 pu; Pmax (post-fault) = 1.5 pu.\nFind: critical clearing angle δcr in degrees (equal-area criterion).",
     "energy_critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.2, "Pmax_fault": 0.4, "Pmax_post": 1.5}, "delta_cr_deg"),
    ("email", "Hello Prof. Martin,\nin Q3 of the stability exam the machine carries 1.1 pu with a pre-fault transfer limit of 2.5 pu; during the fault the transfer is zero (bolted at the HV terminals), and after one line trips the limit is 2.0 pu. H = 4 MJ/MVA on a 60 Hz system. What is the largest angle the rotor can swing to before it loses synchronism?\nRegards,\nEva (TA)",
     "energy_critical_clearing", {"Pm": 1.1, "Pmax_pre": 2.5, "Pmax_fault": 0.0, "Pmax_post": 2.0, "H": 4, "f": 60}, "delta_max_deg"),

    # ---- DC power flow
    ("textbook", "In a three-bus network the line reactances are x12 = 0.1 pu, x13 = 0.2 pu and x23 = 0.25 pu, with bus 1 as the slack. Bus 2 injects 0.6 pu and bus 3 supplies a load of 1.2 pu. Using a DC power flow, find the power injected at the slack bus.",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 1-3 0.2, 2-3 0.25", "P": [0.6, -1.2]}, "P_slack"),
    ("phone", "dc load flow: 1-2 x.05, 2-3 x.1, 1-3 x.08; P2=-0.5 P3=-0.9 pu; slack gen?",
     "energy_dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": [-0.5, -0.9]}, "P_slack"),
    ("given_find", "Given: buses 1 (slack), 2, 3, 4; lines 1-2 x = 0.1, 2-3 x = 0.1, 3-4 x = 0.2, 4-1 x = 0.15 (pu); net injections P2 = 0.4, P3 = -1.0, P4 = -0.6 pu.\nFind: voltage angle at bus 3 in degrees (DC power flow).",
     "energy_dc_power_flow", {"lines": "1-2 0.1, 2-3 0.1, 3-4 0.2, 4-1 0.15", "P": [0.4, -1.0, -0.6]}, "theta_deg", 2),
    ("email", "Hi,\nfor the planning study I'm doing a DC approximation on a small 3-bus system: line 1-2 is 0.08 pu reactance, line 2-3 0.12 pu and line 1-3 0.1 pu. Bus 2 has a 1.5 pu load, bus 3 generates 0.5 pu, bus 1 is the slack. What flow does line 1-2 carry, from 1 towards 2?\nThanks, Kai",
     "energy_dc_power_flow", {"lines": "1-2 0.08, 2-3 0.12, 1-3 0.1", "P": [-1.5, 0.5]}, "flows", 0),

    # ---- De Soto parameters
    ("textbook", "A module's single-diode reference parameters (1000 W/m², 25 °C) are IL,ref = 8.9 A, I0,ref = 2.0×10⁻¹⁰ A, Rs = 0.35 Ω, Rsh,ref = 350 Ω and a_ref = 1.85 V, with αsc = 0.0045 A/K. Using the De Soto model for silicon (Eg = 1.121 eV, dEg/dT = −0.0002677 K⁻¹), find the diode saturation current at 600 W/m² and a cell temperature of 50 °C.",
     "energy_desoto_parameters", {"G": 600, "T_cell": 50 + C0, "alpha_sc": 0.0045, "a_ref": 1.85, "IL_ref": 8.9, "I0_ref": 2.0e-10, "Rsh_ref": 350, "Rs": 0.35, "EgRef": 1.121, "dEgdT": -0.0002677}, "I0"),
    ("phone", "desoto params: G 800, Tc 45C, IL_ref 9.5A, I0_ref 5e-11A, Rs .3, Rsh_ref 500, a_ref 1.9V, alpha_sc 0.004A/K -> I0 at those conditions?",
     "energy_desoto_parameters", {"G": 800, "T_cell": 45 + C0, "alpha_sc": 0.004, "a_ref": 1.9, "IL_ref": 9.5, "I0_ref": 5e-11, "Rsh_ref": 500, "Rs": 0.3}, "I0"),
    ("given_find", "Given: effective irradiance 400 W/m²; cell temperature 35 °C; reference values IL = 10.1 A, I0 = 1.5e-10 A, Rsh = 300 Ω, Rs = 0.25 Ω, a = 2.0 V; αsc = 0.005 A/K.\nFind: shunt resistance at operating conditions (De Soto).",
     "energy_desoto_parameters", {"G": 400, "T_cell": 35 + C0, "alpha_sc": 0.005, "a_ref": 2.0, "IL_ref": 10.1, "I0_ref": 1.5e-10, "Rsh_ref": 300, "Rs": 0.25}, "Rsh"),
    ("email", "Hi Sofia,\nfor the PV modelling lab take a module with reference single-diode parameters IL 9.2 A, I0 1e-10 A, series resistance 0.32 ohm, shunt resistance 420 ohm, modified ideality factor 1.95 V, and an Isc temperature coefficient of 3.8 mA/K. What modified ideality factor (nNsVth) does De Soto give at 900 W/m2 and a 60 degC cell?\nThanks, Omar",
     "energy_desoto_parameters", {"G": 900, "T_cell": 60 + C0, "alpha_sc": 0.0038, "a_ref": 1.95, "IL_ref": 9.2, "I0_ref": 1e-10, "Rsh_ref": 420, "Rs": 0.32}, "nNsVth"),

    # ---- DISC
    ("textbook", "Using the DISC model, estimate the direct normal irradiance from a measured global horizontal irradiance of 720 W/m² on day 150 when the solar zenith angle is 28°.",
     "energy_disc_dni", {"ghi": 720, "zenith": 28, "n": 150}, "dni"),
    ("phone", "DISC dni: GHI 450, zen 60°, day 330, station p 95 kPa",
     "energy_disc_dni", {"ghi": 450, "zenith": 60, "n": 330, "pressure": 95000}, "dni"),
    ("given_find", "Given: GHI = 380 W/m²; zenith = 52°; n = 45; standard sea-level pressure; method DISC (Maxwell).\nFind: direct normal irradiance.",
     "energy_disc_dni", {"ghi": 380, "zenith": 52, "n": 45}, "dni"),
    ("email", "Hi,\nthe site pyranometer gave a GHI of 810 W/m2 on 4 July (day 185) at a zenith of 22 degrees; the station pressure is about 880 hPa. Running DISC, what pressure-corrected air mass does the model end up using?\nThanks, Felix",
     "energy_disc_dni", {"ghi": 810, "zenith": 22, "n": 185, "pressure": 88000}, "airmass"),

    # ---- double line-to-ground fault
    ("textbook", "A double line-to-ground fault involving phases b and c occurs at a bus where X1 = 0.15 pu, X2 = 0.15 pu and X0 = 0.25 pu. The prefault voltage is 1.0 pu and the fault is solid. Find the magnitude of the fault current in phase b.",
     "energy_dlg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.25}, "Ib"),
    ("phone", "LLG fault X1 .2 X2 .18 X0 .08, fault reactance j0.05, earth current pu?",
     "energy_dlg_fault", {"X1": 0.2, "X2": 0.18, "X0": 0.08, "Xf": 0.05}, "In"),
    ("given_find", "Given: double line-to-ground fault (b-c-g); X1 = 0.12 pu; X2 = 0.14 pu; X0 = 0.3 pu; fault resistance 0.1 pu; Vf = 1.05 pu.\nFind: fault current magnitude in phase b.",
     "energy_dlg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.3, "Rf": 0.1, "Vf": 1.05}, "Ib"),
    ("email", "Hi Ravi,\nat the 132 kV bus the Thevenin sequence reactances are 0.08 pu positive, 0.08 pu negative and 0.2 pu zero. For a bolted two-phase-to-earth fault on b and c, what voltage is left on the healthy phase a, in pu?\nThanks,\nGrace (protection)",
     "energy_dlg_fault", {"X1": 0.08, "X2": 0.08, "X0": 0.2}, "Va"),

    # ---- droop sharing
    ("textbook", "Two generators operate in parallel on a 50 Hz system: unit A is rated 600 MW with 5 % droop and unit B is rated 400 MW with 4 % droop. A load increase of 120 MW occurs. Neglecting load damping, find the frequency deviation.",
     "energy_droop_sharing", {"R": [0.05, 0.04], "ratings": [600, 400], "dP": 120, "f0": 50}, "df"),
    ("phone", "3x 250MW sets all 5% droop, 60Hz grid, load +90 MW, freq deviation?",
     "energy_droop_sharing", {"R": [0.05, 0.05, 0.05], "ratings": [250, 250, 250], "dP": 90, "f0": 60}, "df"),
    ("given_find", "Given: f0 = 50 Hz; G1 500 MW, R = 0.04 pu; G2 300 MW, R = 0.06 pu; load step +150 MW; load damping D = 20 MW/Hz.\nFind: change in output of G2 (MW).",
     "energy_droop_sharing", {"R": [0.04, 0.06], "ratings": [500, 300], "dP": 150, "f0": 50, "D": 20}, "dP_gen", 1),
    ("email", "Hi Lars,\nthe island grid runs at 50 Hz with two sets: 80 MW at 5% droop and 40 MW at 3% droop, and we take load damping as 2 MW/Hz. If 15 MW of load drops off, how much of the change is taken up by the load damping (MW)?\nCheers, Ingrid",
     "energy_droop_sharing", {"R": [0.05, 0.03], "ratings": [80, 40], "dP": -15, "f0": 50, "D": 2}, "dP_load_damping"),

    # ---- economic dispatch
    ("textbook", "Three thermal units have fuel-cost functions C1 = 300 + 6.0P1 + 0.005P1², C2 = 250 + 6.5P2 + 0.007P2² and C3 = 150 + 7.0P3 + 0.010P3² ($/h, P in MW), with limits 100 ≤ P1 ≤ 500, 80 ≤ P2 ≤ 400 and 50 ≤ P3 ≤ 250 MW. For a total demand of 900 MW, find the system incremental cost λ.",
     "energy_economic_dispatch", {"costs": [[300, 6.0, 0.005, 100, 500], [250, 6.5, 0.007, 80, 400], [150, 7.0, 0.010, 50, 250]], "demand": 900}, "lambda_"),
    ("phone", "ED 2 units: 100+8P+0.02P^2 (50-300MW), 150+7.5P+0.025P^2 (40-250MW), load 400MW. total $/h?",
     "energy_economic_dispatch", {"costs": [[100, 8, 0.02, 50, 300], [150, 7.5, 0.025, 40, 250]], "demand": 400}, "cost"),
    ("given_find", "Given: F1 = 450 + 7.2P1 + 0.0014P1² $/h, 150 ≤ P1 ≤ 600 MW; F2 = 310 + 7.85P2 + 0.00194P2² $/h, 100 ≤ P2 ≤ 400 MW; F3 = 78 + 7.97P3 + 0.00482P3² $/h, 50 ≤ P3 ≤ 200 MW; demand 850 MW.\nFind: optimal output of unit 2 (MW).",
     "energy_economic_dispatch", {"costs": [[450, 7.2, 0.0014, 150, 600], [310, 7.85, 0.00194, 100, 400], [78, 7.97, 0.00482, 50, 200]], "demand": 850}, "P", 1),
    ("email", "Hi all,\nfor tomorrow's tutorial: unit 1 costs 200 + 10 P + 0.01 P² $/h (limits 100 to 400 MW) and unit 2 costs 180 + 9 P + 0.015 P² $/h (limits 100 to 500 MW). Demand is 600 MW. Could someone check the total hourly cost at the economic dispatch?\nThanks, Dr Ahmed",
     "energy_economic_dispatch", {"costs": [[200, 10, 0.01, 100, 400], [180, 9, 0.015, 100, 500]], "demand": 600}, "cost"),

    # ---- electrolyser
    ("textbook", "An alkaline electrolyser stack consists of 120 cells in series, each operating at 1.9 V, with a stack current of 3000 A. Assuming a Faradaic efficiency of 95 %, calculate the hydrogen production rate in kg/h.",
     "energy_electrolyser", {"I": 3000, "N": 120, "V_cell": 1.9, "faradaic": 0.95}, "H2_kg_h"),
    ("phone", "PEM electrolyser 50 cells 1.8V 1500A, faradaic 98%, kWh per kg H2?",
     "energy_electrolyser", {"I": 1500, "N": 50, "V_cell": 1.8, "faradaic": 0.98}, "specific_energy_kWh_per_kg"),
    ("given_find", "Given: water electrolyser; N = 200 cells; V_cell = 2.0 V; I = 5 kA; Faradaic efficiency 100 %.\nFind: electricity used per kg of hydrogen (kWh/kg).",
     "energy_electrolyser", {"I": 5000, "N": 200, "V_cell": 2.0, "faradaic": 1.0}, "specific_energy_kWh_per_kg"),
    ("email", "Hi Nadia,\nthe test electrolyser on the rig runs 30 cells at 1.75 V each and 800 A, Faradaic efficiency about 97%. How much water does it consume in kg/s? I need it to size the deioniser.\nBest, Pieter",
     "energy_electrolyser", {"I": 800, "N": 30, "V_cell": 1.75, "faradaic": 0.97}, "H2O_kg_s"),

    # ---- equation of time
    ("textbook", "Using Spencer's Fourier-series expression, calculate the equation of time on 3 November (n = 307).",
     "energy_equation_of_time", {"n": 307, "method": "spencer"}, "eot_min"),
    ("phone", "EoT doy 45, pvcdrom formula, in seconds",
     "energy_equation_of_time", {"n": 45, "method": "pvcdrom"}, "eot_s"),
    ("given_find", "Given: date 20 July (day 201); formula Spencer (1971).\nFind: equation of time in minutes.",
     "energy_equation_of_time", {"n": 201, "method": "spencer"}, "eot_min"),
    ("email", "Hi Jo,\nfor the sundial project, what does the PVCDROM (PVEducation) approximation give for the equation of time on 1 April, day 91? Minutes is fine.\nThanks, Sam",
     "energy_equation_of_time", {"n": 91, "method": "pvcdrom"}, "eot_min"),

    # ---- Erbs
    ("textbook", "Using the Erbs correlation, split a measured global horizontal irradiance of 550 W/m² on day 100, at a solar zenith angle of 40°, into beam and diffuse parts. Find the diffuse horizontal irradiance.",
     "energy_erbs_decomposition", {"ghi": 550, "zenith": 40, "n": 100}, "dhi"),
    ("phone", "erbs: ghi 300 zen 65 doy 350 -> dhi?",
     "energy_erbs_decomposition", {"ghi": 300, "zenith": 65, "n": 350}, "dhi"),
    ("given_find", "Given: GHI 850 W/m²; θz = 25°; n = 180; decomposition model Erbs et al. (1982).\nFind: DNI.",
     "energy_erbs_decomposition", {"ghi": 850, "zenith": 25, "n": 180}, "dni"),
    ("email", "Hi,\nat the wind farm we only have a pyranometer and want to estimate the beam part. On day 260 at a zenith of 48 degrees the GHI was 610 W/m2. What clearness index does the Erbs method work with?\nThanks, Tariq",
     "energy_erbs_decomposition", {"ghi": 610, "zenith": 48, "n": 260}, "kt"),

    # ---- extraterrestrial irradiance
    ("textbook", "Calculate the extraterrestrial normal irradiance on 4 January (n = 4) using Spencer's expression for the Earth–Sun distance correction and a solar constant of 1367 W/m².",
     "energy_extraterrestrial_irradiance", {"n": 4, "method": "spencer", "solar_constant": 1367}, "G_on"),
    ("phone", "G0n extraterrestrial, day 185, asce formula",
     "energy_extraterrestrial_irradiance", {"n": 185, "method": "asce"}, "G_on"),
    ("given_find", "Given: day number 172; Earth–Sun distance by Spencer (1971).\nFind: eccentricity correction factor (R0/R)².",
     "energy_extraterrestrial_irradiance", {"n": 172, "method": "spencer"}, "distance_factor"),
    ("email", "Hello,\nchecking an exam answer: using the simple ASCE cosine formula, what is the Earth-Sun distance factor (R0/R)^2 on day 280?\nRegards, Dr Mueller",
     "energy_extraterrestrial_irradiance", {"n": 280, "method": "asce"}, "distance_factor"),

    # ---- fuel cell stack
    ("textbook", "A PEM fuel-cell stack has 80 cells in series, each at 0.68 V, carrying a current of 250 A. Determine the rate of hydrogen consumption.",
     "energy_fuel_cell_stack", {"I": 250, "N": 80, "V_cell": 0.68}, "H2_kg_s"),
    ("phone", "FC stack 400 cells .65V 300A util 85%, H2 feed rate kg/s?",
     "energy_fuel_cell_stack", {"I": 300, "N": 400, "V_cell": 0.65, "utilization": 0.85}, "H2_fed_kg_s"),
    ("given_find", "Given: PEMFC stack; N = 60 cells; V_cell = 0.72 V; I = 120 A.\nFind: hydrogen consumption rate (kg/s).",
     "energy_fuel_cell_stack", {"I": 120, "N": 60, "V_cell": 0.72}, "H2_kg_s"),
    ("email", "Hi Tomás,\nthe backup fuel cell at the telecom site has 48 cells at roughly 0.7 V each and is drawing 90 A. How many grams of hydrogen per hour is it using? I need it to estimate the cylinder swaps.\nCheers,\nMark (field service)",
     "energy_fuel_cell_stack", {"I": 90, "N": 48, "V_cell": 0.7}, "H2_g_h"),

    # ---- geometric mean distance
    ("textbook", "A transposed three-phase line has its conductors in a flat horizontal arrangement with 6 m between adjacent phases. Determine the geometric mean distance between phases.",
     "energy_geometric_mean_distance", {"D_ab": 6, "D_bc": 6, "D_ca": 12}, "GMD"),
    ("phone", "GMD for phase spacings 3.5, 3.5, 7m",
     "energy_geometric_mean_distance", {"D_ab": 3.5, "D_bc": 3.5, "D_ca": 7}, "GMD"),
    ("given_find", "Given: D_ab = 4.2 m; D_bc = 5.0 m; D_ca = 6.1 m.\nFind: ratio of the GMD to the arithmetic mean spacing.",
     "energy_geometric_mean_distance", {"D_ab": 4.2, "D_bc": 5.0, "D_ca": 6.1}, "ratio_to_mean"),
    ("email", "Hi,\nthe 33 kV line on the triangular crossarm has phase-to-phase spacings of 1.2 m (a-b), 1.5 m (b-c) and 1.8 m (c-a). What's the geometric mean distance?\nThanks,\nNeil (lines crew)",
     "energy_geometric_mean_distance", {"D_ab": 1.2, "D_bc": 1.5, "D_ca": 1.8}, "GMD"),

    # ---- hub air density
    ("textbook", "At a wind site a barometer 2 m above ground reads 98.5 kPa and the air temperature at 2 m is 15 °C. Using the barometric method (lapse rate 0.0065 K/m, 1 hPa per 8 m), estimate the air density at a hub height of 120 m.",
     "energy_hub_air_density", {"p": 98500, "h_p": 2, "T": 15 + C0, "h_T": 2, "hub": 120, "model": "barometric"}, "rho"),
    ("phone", "air density @ 90m hub, p 1008 hPa at 10m, T 5C at 10m, ideal gas",
     "energy_hub_air_density", {"p": 100800, "h_p": 10, "T": 5 + C0, "h_T": 10, "hub": 90, "model": "ideal_gas"}, "rho"),
    ("given_find", "Given: pressure 950 hPa measured at 3 m; temperature 22 °C measured at 80 m; hub height 140 m; barometric model.\nFind: temperature at hub height.",
     "energy_hub_air_density", {"p": 95000, "h_p": 3, "T": 22 + C0, "h_T": 80, "hub": 140, "model": "barometric"}, "T_hub"),
    ("email", "Hey Lena,\nmet mast logger: the pressure sensor at 5 m reads 1002 mbar and the temp sensor at 60 m says 8 degC. What's the air density up at the 105 m hub, barometric approach please?\nCheers, Ole",
     "energy_hub_air_density", {"p": 100200, "h_p": 5, "T": 8 + C0, "h_T": 60, "hub": 105, "model": "barometric"}, "rho"),

    # ---- hydrogen isentropic compression
    ("textbook", "Hydrogen at 20 bar and 25 °C is compressed isentropically in a single stage to 80 bar. Using real-gas properties, determine the outlet temperature.",
     "energy_hydrogen_isentropic_compression", {"p1": 20 * BAR, "T1": 25 + C0, "p2": 80 * BAR}, "T2"),
    ("phone", "isentropic H2 compression 30->100 bar, inlet 300K, work in kWh/kg?",
     "energy_hydrogen_isentropic_compression", {"p1": 30 * BAR, "T1": 300, "p2": 100 * BAR}, "w_kWh_per_kg"),
    ("given_find", "Given: hydrogen; inlet 1 MPa, 15 °C; outlet 3 MPa; reversible adiabatic, one stage.\nFind: specific compression work (J/kg).",
     "energy_hydrogen_isentropic_compression", {"p1": 1e6, "T1": 15 + C0, "p2": 3e6}, "w"),
    ("email", "Hi,\nfor the refuelling station compressor we're looking at a single adiabatic stage from 50 bar to 150 bar with hydrogen coming in at 20°C. What's the ideal (isentropic) specific work per kg?\nThanks, Yusuf",
     "energy_hydrogen_isentropic_compression", {"p1": 50 * BAR, "T1": 20 + C0, "p2": 150 * BAR}, "w"),

    # ---- hydrogen isothermal compression
    ("textbook", "Calculate the minimum (reversible isothermal) work per kilogram required to compress hydrogen from 1 bar to 700 bar at 25 °C, taking real-gas behaviour into account.",
     "energy_hydrogen_isothermal_compression", {"p1": 1 * BAR, "p2": 700 * BAR, "T": 25 + C0}, "w"),
    ("phone", "isothermal H2 20->350 bar @ 300 K, min work J/kg?",
     "energy_hydrogen_isothermal_compression", {"p1": 20 * BAR, "p2": 350 * BAR, "T": 300}, "w"),
    ("given_find", "Given: hydrogen; p1 = 10 bar; p2 = 500 bar; T = 40 °C; reversible isothermal compression.\nFind: ratio of real-gas to ideal-gas work.",
     "energy_hydrogen_isothermal_compression", {"p1": 10 * BAR, "p2": 500 * BAR, "T": 40 + C0}, "real_over_ideal"),
    ("email", "Hello Dr Kim,\nin my thesis I compare real and ideal gas compression. For isothermal compression of hydrogen from 5 bar to 900 bar at 20 °C, what is the ideal-gas work per kg?\nBest regards, Anna",
     "energy_hydrogen_isothermal_compression", {"p1": 5 * BAR, "p2": 900 * BAR, "T": 20 + C0}, "w_ideal"),

    # ---- hydrogen tank
    ("textbook", "A type IV tank has an internal volume of 120 litres and holds hydrogen at 700 bar (absolute) and 15 °C. Determine the mass of hydrogen stored, using a real-gas equation of state.",
     "energy_hydrogen_tank", {"V": 0.120, "p": 700 * BAR, "T": 15 + C0}, "mass"),
    ("phone", "H2 tube trailer 20 m3 water vol, 250 bar abs, 20C, kg of H2 on board?",
     "energy_hydrogen_tank", {"V": 20, "p": 250 * BAR, "T": 20 + C0}, "mass"),
    ("given_find", "Given: tank volume 50 L; pressure 350 bar (absolute); gas temperature 25 °C.\nFind: hydrogen density (real gas).",
     "energy_hydrogen_tank", {"V": 0.050, "p": 350 * BAR, "T": 25 + C0}, "rho"),
    ("email", "Hi Chris,\nthe buffer vessel at the electrolyser site is 2.5 m3 and sits at 30 bar(a), around 10 degC. Roughly how much energy (LHV, kWh) is stored in the hydrogen?\nCheers, Mia",
     "energy_hydrogen_tank", {"V": 2.5, "p": 30 * BAR, "T": 10 + C0}, "energy_LHV_kWh"),

    # ---- IAM ASHRAE
    ("textbook", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM at an angle of incidence of 55°.",
     "energy_iam_ashrae", {"aoi": 55, "b0": 0.05}, "iam"),
    ("phone", "ashrae iam aoi 70 b0 .04",
     "energy_iam_ashrae", {"aoi": 70, "b0": 0.04}, "iam"),
    ("given_find", "Given: θ = 40°; ASHRAE model with b0 = 0.06.\nFind: incidence angle modifier.",
     "energy_iam_ashrae", {"aoi": 40, "b0": 0.06}, "iam"),
    ("email", "Hi,\nquick one: the datasheet quotes an ASHRAE b0 of 0.045 for the glass. What IAM applies when the beam hits the module at 65 degrees?\nCheers, Hannah",
     "energy_iam_ashrae", {"aoi": 65, "b0": 0.045}, "iam"),

    # ---- IAM physical
    ("textbook", "A module cover glass has a refractive index of 1.526, an extinction coefficient of 4 m⁻¹ and a thickness of 2 mm. Using the physical (Fresnel and Bouguer) IAM model, calculate the incidence angle modifier at an angle of incidence of 60°.",
     "energy_iam_physical", {"aoi": 60, "n": 1.526, "K": 4, "L": 0.002}, "iam"),
    ("phone", "physical IAM, aoi 75°, n=1.5, K 4/m, 3.2mm glass",
     "energy_iam_physical", {"aoi": 75, "n": 1.5, "K": 4, "L": 0.0032}, "iam"),
    ("given_find", "Given: angle of incidence 45°; glass n = 1.52; K = 5 m⁻¹; L = 4 mm.\nFind: IAM (physical model: Fresnel reflection plus absorption).",
     "energy_iam_physical", {"aoi": 45, "n": 1.52, "K": 5, "L": 0.004}, "iam"),
    ("email", "Hi Paolo,\nfor the AR-coated glass study assume an effective n of 1.3, an extinction coefficient of 4 per metre and 2 mm thickness. What's the physical-model IAM at 80 degrees incidence?\nRegards, Elena",
     "energy_iam_physical", {"aoi": 80, "n": 1.3, "K": 4, "L": 0.002}, "iam"),

    # ---- induction max torque
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters R1 = 0.25 Ω, X1 = 0.8 Ω, R2' = 0.3 Ω, X2' = 0.8 Ω and Xm = 30 Ω. Determine the maximum (breakdown) torque.",
     "energy_induction_max_torque", {"VL": 400, "f": 50, "poles": 4, "R1": 0.25, "X1": 0.8, "R2": 0.3, "X2": 0.8, "Xm": 30, "connection": "star"}, "T_max"),
    ("phone", "IM 460V 60Hz 6 pole delta, R1 .3 X1 1.1 R2 .25 X2 1.1 Xm 40 ohm - pull-out torque?",
     "energy_induction_max_torque", {"VL": 460, "f": 60, "poles": 6, "R1": 0.3, "X1": 1.1, "R2": 0.25, "X2": 1.1, "Xm": 40, "connection": "delta"}, "T_max"),
    ("given_find", "Given: three-phase induction motor; 690 V line, 50 Hz, 2 poles, star; R1 = 0.1 Ω; X1 = 0.5 Ω; R2' = 0.12 Ω; X2' = 0.55 Ω; Xm = 25 Ω.\nFind: starting torque.",
     "energy_induction_max_torque", {"VL": 690, "f": 50, "poles": 2, "R1": 0.1, "X1": 0.5, "R2": 0.12, "X2": 0.55, "Xm": 25, "connection": "star"}, "T_start"),
    ("email", "Hi Ahmed,\nthe pump motor on site is 415 V, 50 Hz, 4 pole, delta wound. From the test report (per phase): stator R 0.5 ohm, stator leakage X 1.2 ohm, referred rotor R 0.45 ohm, rotor leakage X 1.2 ohm, magnetising X 45 ohm. What starting line current should we expect DOL?\nCheers, Brian",
     "energy_induction_max_torque", {"VL": 415, "f": 50, "poles": 4, "R1": 0.5, "X1": 1.2, "R2": 0.45, "X2": 1.2, "Xm": 45, "connection": "delta"}, "I_start"),

    # ---- induction motor performance
    ("textbook", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has per-phase parameters R1 = 0.2 Ω, X1 = 0.6 Ω, R2' = 0.18 Ω, X2' = 0.6 Ω and Xm = 25 Ω. At a slip of 3 %, determine the induced torque.",
     "energy_induction_motor", {"VL": 400, "f": 50, "poles": 4, "R1": 0.2, "X1": 0.6, "R2": 0.18, "X2": 0.6, "Xm": 25, "slip": 0.03, "connection": "star"}, "T"),
    ("phone", "ind motor 380V 50Hz 6p star, R1 .4 X1 1 R2 .35 X2 1 Xm 35, s=0.04, rot losses 800W -> eff %?",
     "energy_induction_motor", {"VL": 380, "f": 50, "poles": 6, "R1": 0.4, "X1": 1.0, "R2": 0.35, "X2": 1.0, "Xm": 35, "slip": 0.04, "connection": "star", "P_rot": 800}, "efficiency_pct"),
    ("given_find", "Given: 460 V, 60 Hz, 4-pole, delta-connected; R1 = 0.58 Ω, X1 = 1.05 Ω, R2' = 0.3 Ω, X2' = 0.5 Ω, Xm = 28 Ω; slip 2.2 %; rotational losses 1.1 kW.\nFind: output power.",
     "energy_induction_motor", {"VL": 460, "f": 60, "poles": 4, "R1": 0.58, "X1": 1.05, "R2": 0.3, "X2": 0.5, "Xm": 28, "slip": 0.022, "connection": "delta", "P_rot": 1100}, "P_out"),
    ("email", "Hi,\nlab 4 motor: 230 V line, 50 Hz, 2 poles, delta connected, R1 = 1.2 Ω, X1 = 2.0 Ω, R2' = 1.0 Ω, X2' = 2.0 Ω, Xm = 60 Ω. At 5% slip what torque does the equivalent circuit predict?\nThanks, Jana",
     "energy_induction_motor", {"VL": 230, "f": 50, "poles": 2, "R1": 1.2, "X1": 2.0, "R2": 1.0, "X2": 2.0, "Xm": 60, "slip": 0.05, "connection": "delta"}, "T"),

    # ---- line parameters
    ("textbook", "A 50 Hz three-phase transposed line uses conductors of radius 1.2 cm (GMR 0.94 cm) in a flat horizontal configuration with 7 m between adjacent phases. Calculate the inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 7, "D_bc": 7, "D_ca": 14, "r": 0.012, "f": 50, "gmr": 0.0094}, "L_mH_per_km"),
    ("phone", "line params: twin bundle 40cm apart, r 1.4cm gmr 1.1cm, flat 11m/11m/22m, 50Hz, 400kV -> SIL MW?",
     "energy_line_parameters", {"D_ab": 11, "D_bc": 11, "D_ca": 22, "r": 0.014, "f": 50, "gmr": 0.011, "n_bundle": 2, "spacing": 0.4, "V": 400e3}, "SIL_MW"),
    ("given_find", "Given: equilateral spacing 4 m; conductor radius 9 mm; solid round conductor (GMR = r·e^(−1/4)); f = 60 Hz.\nFind: inductance per phase in mH/km.",
     "energy_line_parameters", {"D_ab": 4, "D_bc": 4, "D_ca": 4, "r": 0.009, "f": 60}, "L_mH_per_km"),
    ("email", "Hi,\nfor the 220 kV line we've got a 4-conductor bundle with 45 cm between neighbouring subconductors, each conductor 15 mm radius with a GMR of 12 mm; phase spacings 8 m, 8 m and 16 m; 50 Hz. What surge impedance does that give?\nCheers, Tom",
     "energy_line_parameters", {"D_ab": 8, "D_bc": 8, "D_ca": 16, "r": 0.015, "f": 50, "gmr": 0.012, "n_bundle": 4, "spacing": 0.45}, "Zc"),

    # ---- line-to-line fault
    ("textbook", "A line-to-line fault between phases b and c occurs at a bus with X1 = 0.2 pu, X2 = 0.25 pu and X0 = 0.1 pu. For a prefault voltage of 1.0 pu and a bolted fault, find the magnitude of the fault current.",
     "energy_ll_fault", {"X1": 0.2, "X2": 0.25, "X0": 0.1}, "Ib"),
    ("phone", "L-L fault, X1=X2=0.12, X0 .3, fault X j0.1, Vf 1.0 -> fault current pu?",
     "energy_ll_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.3, "Xf": 0.1, "Vf": 1.0}, "Ib"),
    ("given_find", "Given: phase-to-phase fault (b–c); Z1 = j0.15 pu, Z2 = j0.15 pu, Z0 = j0.35 pu; fault resistance 0.05 pu; prefault voltage 1.02 pu.\nFind: |Ib|.",
     "energy_ll_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.35, "Rf": 0.05, "Vf": 1.02}, "Ib"),
    ("email", "Hello,\nfor the substation protection review: at the 11 kV board X1 = 0.3 pu, X2 = 0.3 pu and X0 = 0.6 pu. For a solid phase-to-phase fault between b and c, what voltage (pu) remains on phase b during the fault?\nRegards, Priya",
     "energy_ll_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.6}, "Vb"),

    # ---- long line
    ("textbook", "A 500 kV, 400 km three-phase transmission line is represented by its exact distributed-parameter model; the per-phase totals are R = 12 Ω, X = 140 Ω and shunt susceptance B = 1.8 mS. It delivers 800 MW at 0.95 power factor lagging at 500 kV to the receiving end. Determine the sending-end line voltage.",
     "energy_long_line", {"Vr": 500e3, "P": 800e6, "pf": 0.95, "R": 12, "X": 140, "B": 1.8e-3, "pf_type": "lagging"}, "Vs"),
    ("phone", "long line exact: Vr 345kV, 400MW pf 0.9 lag, R 10 X 120 ohm, B 1.4mS total - sending end V?",
     "energy_long_line", {"Vr": 345e3, "P": 400e6, "pf": 0.9, "R": 10, "X": 120, "B": 1.4e-3, "pf_type": "lagging"}, "Vs"),
    ("given_find", "Given: long line (distributed parameters); per-phase totals R = 20 Ω, X = 200 Ω, B = 2.5×10⁻³ S; receiving end 400 kV line-to-line, 600 MW at unity pf.\nFind: voltage regulation (%).",
     "energy_long_line", {"Vr": 400e3, "P": 600e6, "pf": 1.0, "R": 20, "X": 200, "B": 2.5e-3}, "regulation_pct"),
    ("email", "Hi Farid,\nthe 300 km, 230 kV line (per-phase totals: R 25 ohm, X 150 ohm, B 1.1 mS) is carrying 150 MW at 0.92 pf leading at the receiving end. Using the exact long-line model, what's the transmission efficiency?\nThanks, Ruth",
     "energy_long_line", {"Vr": 230e3, "P": 150e6, "pf": 0.92, "R": 25, "X": 150, "B": 1.1e-3, "pf_type": "leading"}, "efficiency_pct"),

    # ---- medium line
    ("textbook", "A 132 kV, 50 Hz, 120 km three-phase line has total per-phase R = 16 Ω, X = 48 Ω and shunt susceptance 3.6×10⁻⁴ S. Using the nominal-π model, find the sending-end voltage when the line supplies 60 MW at 0.85 power factor lagging at 132 kV.",
     "energy_medium_line", {"Vr": 132e3, "P": 60e6, "pf": 0.85, "R": 16, "X": 48, "B": 3.6e-4, "pf_type": "lagging"}, "Vs"),
    ("phone", "nominal pi: Vr 220kV, 120MW .9 lag, R 8 X 60 ohm, B 450uS -> Vs?",
     "energy_medium_line", {"Vr": 220e3, "P": 120e6, "pf": 0.9, "R": 8, "X": 60, "B": 450e-6, "pf_type": "lagging"}, "Vs"),
    ("given_find", "Given: medium line, nominal π; V_R = 66 kV (L-L); P = 25 MW; pf = 0.8 lagging; R = 6 Ω; X = 20 Ω; Y = j1.5×10⁻⁴ S (total).\nFind: line losses.",
     "energy_medium_line", {"Vr": 66e3, "P": 25e6, "pf": 0.8, "R": 6, "X": 20, "B": 1.5e-4, "pf_type": "lagging"}, "losses"),
    ("email", "Hi Olivia,\nQ2(b) of the mock exam: 110 kV line, nominal pi, R = 10 ohm, X = 35 ohm, total B = 300 µS per phase, receiving 40 MW at unity pf. What's the magnitude of the A constant?\nCheers, Dr Osei",
     "energy_medium_line", {"Vr": 110e3, "P": 40e6, "pf": 1.0, "R": 10, "X": 35, "B": 300e-6}, "A_mag"),

    # ---- Newton load flow
    ("textbook", "In a two-bus system the slack bus 1 is held at 1.0∠0° pu. A line of impedance 0.02 + j0.08 pu with negligible shunt admittance connects it to bus 2, which carries a load of 0.8 + j0.4 pu. Using the Newton–Raphson load flow, find the voltage magnitude at bus 2.",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.02, 0.08, 0.0]], "loads": [[2, 0.8, 0.4]], "V1": 1.0}, "V", 1),
    ("phone", "NR load flow 3 bus: 1-2 r.01 x.05, 2-3 r.02 x.08, 1-3 r.015 x.06, no shunt b; loads bus2 0.6+j0.25, bus3 0.4+j0.15 pu; Vslack 1.02. slack P?",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.01, 0.05, 0.0], [2, 3, 0.02, 0.08, 0.0], [1, 3, 0.015, 0.06, 0.0]], "loads": [[2, 0.6, 0.25], [3, 0.4, 0.15]], "V1": 1.02}, "P_slack"),
    ("given_find", "Given: 3 buses; bus 1 slack at 1.0 pu; bus 2 PV generator P = 0.5 pu, |V| = 1.03 pu; bus 3 load 1.0 + j0.4 pu; lines (r, x, total b, pu): 1-2: 0.02, 0.06, 0.03; 1-3: 0.08, 0.24, 0.025; 2-3: 0.06, 0.18, 0.02.\nFind: reactive power of the generator at bus 2 (Newton-Raphson).",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.02, 0.06, 0.03], [1, 3, 0.08, 0.24, 0.025], [2, 3, 0.06, 0.18, 0.02]], "loads": [[3, 1.0, 0.4]], "gens": [[2, 0.5, 1.03]], "V1": 1.0}, "Q_gen", 0),
    ("email", "Hi,\nin our feeder model bus 1 (slack, 1.05 pu) feeds bus 2 through a line with r = 0.03 pu, x = 0.12 pu and total line charging 0.02 pu. The load at bus 2 is 1.1 pu real and 0.5 pu reactive. What real power does the slack bus have to supply, from a full AC Newton-Raphson load flow?\nBest, Irene",
     "energy_newton_load_flow", {"lines": [[1, 2, 0.03, 0.12, 0.02]], "loads": [[2, 1.1, 0.5]], "V1": 1.05}, "P_slack"),

    # ---- parallel transformers
    ("textbook", "Two transformers with equal ratios operate in parallel on a common 400 V secondary. T1: 800 kVA, uk = 6 %, uR = 1.2 %; T2: 500 kVA, uk = 5 %, uR = 1.0 %. Together they supply a load of 900 kW and 400 kvar. Find the apparent power delivered by transformer 1.",
     "energy_parallel_transformers", {"S1": 800e3, "vk1": 0.06, "vkr1": 0.012, "S2": 500e3, "vk2": 0.05, "vkr2": 0.010, "V_lv": 400, "P": 900e3, "Q": 400e3}, "S1_share"),
    ("phone", "2 tx in parallel: 1000kVA 6%/1.1% and 630kVA 4.5%/1.3% (uk/ur), 400V, load 1.2MW 0.5Mvar. % loading of the 630?",
     "energy_parallel_transformers", {"S1": 1000e3, "vk1": 0.06, "vkr1": 0.011, "S2": 630e3, "vk2": 0.045, "vkr2": 0.013, "V_lv": 400, "P": 1.2e6, "Q": 0.5e6}, "share2_pct_of_rating"),
    ("given_find", "Given: T1 1.6 MVA, vk = 6.5 %, vkr = 0.9 %; T2 1 MVA, vk = 6 %, vkr = 1.1 %; common secondary 11 kV; load P = 2.0 MW, Q = 0.9 Mvar.\nFind: reactive power supplied by T2.",
     "energy_parallel_transformers", {"S1": 1.6e6, "vk1": 0.065, "vkr1": 0.009, "S2": 1.0e6, "vk2": 0.06, "vkr2": 0.011, "V_lv": 11e3, "P": 2.0e6, "Q": 0.9e6}, "Q2"),
    ("email", "Hi Jens,\nat the substation we have two 400 kVA units in parallel on the 420 V bus: unit 1 has 4% impedance voltage (0.8% resistive), unit 2 has 4.5% (1.2% resistive). The load is 550 kW with 220 kvar. How many kVA does unit 1 pick up?\nThanks,\nKarl (substation maintenance)",
     "energy_parallel_transformers", {"S1": 400e3, "vk1": 0.04, "vkr1": 0.008, "S2": 400e3, "vk2": 0.045, "vkr2": 0.012, "V_lv": 420, "P": 550e3, "Q": 220e3}, "S1_share"),

    # ---- per-unit change of base
    ("textbook", "A generator rated 250 MVA, 18 kV has a subtransient reactance of 0.2 pu on its own rating and negligible resistance. Express this reactance on a system base of 100 MVA and 20 kV.",
     "energy_per_unit_change_of_base", {"R_pu": 0.0, "X_pu": 0.2, "S_old": 250e6, "V_old": 18e3, "S_new": 100e6, "V_new": 20e3}, "X_pu_new"),
    ("phone", "tx 40MVA 132kV, R .005 X .12 pu -> convert to 100MVA 138kV base, R pu?",
     "energy_per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.12, "S_old": 40e6, "V_old": 132e3, "S_new": 100e6, "V_new": 138e3}, "R_pu_new"),
    ("given_find", "Given: Z = 0.01 + j0.08 pu on 75 MVA, 33 kV; new base 100 MVA, 34.5 kV.\nFind: |Z| in pu on the new base.",
     "energy_per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.08, "S_old": 75e6, "V_old": 33e3, "S_new": 100e6, "V_new": 34.5e3}, "Z_pu_new"),
    ("email", "Hi,\nthe motor's nameplate reactance is 15% on 5 MVA, 6.6 kV, with 1.5% resistance. Our study base is 10 MVA, 6.9 kV - what's the reactance on that base?\nThanks, Andre",
     "energy_per_unit_change_of_base", {"R_pu": 0.015, "X_pu": 0.15, "S_old": 5e6, "V_old": 6.6e3, "S_new": 10e6, "V_new": 6.9e3}, "X_pu_new"),

    # ---- per-unit impedance
    ("textbook", "A 66 kV feeder has a series impedance of 4 + j12 Ω per phase. On a base of 50 MVA and 66 kV, determine the per-unit reactance.",
     "energy_per_unit_impedance", {"R": 4, "X": 12, "S_base": 50e6, "V_base": 66e3}, "X_pu"),
    ("phone", "X pu of a 10+j80 ohm line on 100MVA 220kV base?",
     "energy_per_unit_impedance", {"R": 10, "X": 80, "S_base": 100e6, "V_base": 220e3}, "X_pu"),
    ("given_find", "Given: R = 0.8 Ω, X = 3.5 Ω per phase; S_base = 10 MVA (three-phase); V_base = 11 kV (L-L).\nFind: base current.",
     "energy_per_unit_impedance", {"R": 0.8, "X": 3.5, "S_base": 10e6, "V_base": 11e3}, "I_base"),
    ("email", "Hello,\nthe 400 kV line is 6 Ω resistance and 95 Ω reactance per phase. On a 1000 MVA, 400 kV base, what's its impedance magnitude in per unit?\nThanks, Greta",
     "energy_per_unit_impedance", {"R": 6, "X": 95, "S_base": 1000e6, "V_base": 400e3}, "Z_pu"),

    # ---- Peukert
    ("textbook", "A lead-acid battery lasts 20 h at a 5 A discharge and 4 h at a 20 A discharge. Using Peukert's law, estimate the run time at a constant 10 A.",
     "energy_peukert", {"currents": [5, 20], "times": [20, 4], "I": 10}, "runtime_h"),
    ("phone", "peukert exponent k from tests 2A/48h, 10A/8.5h, 25A/3h (new load 15A)",
     "energy_peukert", {"currents": [2, 10, 25], "times": [48, 8.5, 3], "I": 15}, "k"),
    ("given_find", "Given: discharge tests 10 A for 10.2 h and 50 A for 1.6 h; new discharge current 30 A.\nFind: capacity delivered at 30 A (Ah), Peukert's law.",
     "energy_peukert", {"currents": [10, 50], "times": [10.2, 1.6], "I": 30}, "capacity_Ah"),
    ("email", "Hi Hamid,\nthe telecom site batteries were tested at 8 A (12.5 h run time) and at 40 A (2.1 h). If the rectifiers fail and the load sits at 25 A, how long will the bank last according to Peukert?\nCheers, Lucy",
     "energy_peukert", {"currents": [8, 40], "times": [12.5, 2.1], "I": 25}, "runtime_h"),

    # ---- POA Hay-Davies
    ("textbook", "Using the Hay–Davies transposition model, calculate the total irradiance on a south-facing surface (azimuth 180°) tilted at 35° on day 90, when DNI = 700 W/m², GHI = 650 W/m² and DHI = 150 W/m², the sun is at zenith 45° and azimuth 170°, and the ground albedo is 0.25.",
     "energy_poa_haydavies", {"tilt": 35, "surface_azimuth": 180, "zenith": 45, "azimuth": 170, "dni": 700, "ghi": 650, "dhi": 150, "albedo": 0.25, "n": 90}, "poa_global"),
    ("phone", "hay davies total POA: tilt 25 az 180, sun zen 50 az 200, dni 600 ghi 520 dhi 135, alb .2, doy 120",
     "energy_poa_haydavies", {"tilt": 25, "surface_azimuth": 180, "zenith": 50, "azimuth": 200, "dni": 600, "ghi": 520, "dhi": 135, "albedo": 0.2, "n": 120}, "poa_global"),
    ("given_find", "Given: tilt 30°, surface azimuth 160°; θz = 35°, γs = 190°; DNI 820, GHI 800, DHI 128 W/m²; ground reflectance 0.3; n = 200; model Hay–Davies.\nFind: plane-of-array global irradiance.",
     "energy_poa_haydavies", {"tilt": 30, "surface_azimuth": 160, "zenith": 35, "azimuth": 190, "dni": 820, "ghi": 800, "dhi": 128, "albedo": 0.3, "n": 200}, "poa_global"),
    ("email", "Hi Lukas,\nfor the east-west study take a panel at 20 degrees tilt facing east (90 deg), with the sun at zenith 60 and azimuth 100, DNI 500, GHI 390, DHI 140 W/m2, albedo 0.18, day 250. With Hay-Davies, what's the beam component on the plane?\nCheers, Marie",
     "energy_poa_haydavies", {"tilt": 20, "surface_azimuth": 90, "zenith": 60, "azimuth": 100, "dni": 500, "ghi": 390, "dhi": 140, "albedo": 0.18, "n": 250}, "poa_direct"),

    # ---- POA isotropic
    ("textbook", "Using the isotropic-sky (Liu–Jordan) model, find the total plane-of-array irradiance on a collector tilted 45° facing south (azimuth 180°) when DNI = 750 W/m², DHI = 110 W/m² and GHI = 746 W/m², with the sun at a zenith angle of 32° and azimuth 195°, and a ground reflectance of 0.2.",
     "energy_poa_isotropic", {"tilt": 45, "surface_azimuth": 180, "zenith": 32, "azimuth": 195, "dni": 750, "ghi": 746, "dhi": 110, "albedo": 0.2}, "poa_global"),
    ("phone", "isotropic poa tilt 10 az 180, zen 20 az 180, dni 900 ghi 960 dhi 115, albedo .2 - ground reflected part?",
     "energy_poa_isotropic", {"tilt": 10, "surface_azimuth": 180, "zenith": 20, "azimuth": 180, "dni": 900, "ghi": 960, "dhi": 115, "albedo": 0.2}, "poa_ground_diffuse"),
    ("given_find", "Given: β = 60°, γ = 200°; θz = 55°, γs = 220°; DNI = 450 W/m²; GHI = 380 W/m²; DHI = 122 W/m²; albedo 0.6 (snow cover); isotropic diffuse model.\nFind: sky-diffuse irradiance on the plane.",
     "energy_poa_isotropic", {"tilt": 60, "surface_azimuth": 200, "zenith": 55, "azimuth": 220, "dni": 450, "ghi": 380, "dhi": 122, "albedo": 0.6}, "poa_sky_diffuse"),
    ("email", "Hi,\nvertical south facade (tilt 90, azimuth 180): sun at zenith 70 and azimuth 160, DNI 620, GHI 330, DHI 118 W/m2, albedo 0.2. With the plain isotropic model, what's the total irradiance hitting the facade?\nThanks, Simone",
     "energy_poa_isotropic", {"tilt": 90, "surface_azimuth": 180, "zenith": 70, "azimuth": 160, "dni": 620, "ghi": 330, "dhi": 118, "albedo": 0.2}, "poa_global"),

    # ---- POA Klucher
    ("textbook", "Apply the Klucher model to find the sky-diffuse irradiance on a surface tilted 30° facing south (azimuth 180°) when the sun is at zenith 40° and azimuth 160°, with DNI = 680 W/m², GHI = 640 W/m², DHI = 119 W/m² and a ground albedo of 0.2.",
     "energy_poa_klucher", {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 160, "dni": 680, "ghi": 640, "dhi": 119, "albedo": 0.2}, "poa_sky_diffuse"),
    ("phone", "klucher poa total, tilt 35/az 180, sun zen 25 az 175, dni 850 ghi 880 dhi 110, alb .25",
     "energy_poa_klucher", {"tilt": 35, "surface_azimuth": 180, "zenith": 25, "azimuth": 175, "dni": 850, "ghi": 880, "dhi": 110, "albedo": 0.25}, "poa_global"),
    ("given_find", "Given: tilt 50°; surface azimuth 170°; zenith 58°; solar azimuth 210°; DNI = 400 W/m²; GHI = 350 W/m²; DHI = 138 W/m²; albedo 0.2; Klucher anisotropic sky model.\nFind: POA global irradiance.",
     "energy_poa_klucher", {"tilt": 50, "surface_azimuth": 170, "zenith": 58, "azimuth": 210, "dni": 400, "ghi": 350, "dhi": 138, "albedo": 0.2}, "poa_global"),
    ("email", "Dear Dr Brennan,\nfor the coursework I used Klucher with tilt 15°, surface azimuth 180°, zenith 30°, solar azimuth 150°, DNI 780, GHI 800 and DHI 125 W/m², albedo 0.2. Could you confirm what the angle of incidence should come out at?\nKind regards, Tom",
     "energy_poa_klucher", {"tilt": 15, "surface_azimuth": 180, "zenith": 30, "azimuth": 150, "dni": 780, "ghi": 800, "dhi": 125, "albedo": 0.2}, "aoi_deg"),

    # ---- POA Perez
    ("textbook", "Using the Perez (1990) anisotropic sky model with the all-sites composite coefficients, calculate the total irradiance on a 30°-tilted, south-facing plane on day 172 when DNI = 800 W/m², GHI = 830 W/m² and DHI = 137 W/m², the sun is at zenith 30° and azimuth 180°, and the albedo is 0.2.",
     "energy_poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 30, "azimuth": 180, "dni": 800, "ghi": 830, "dhi": 137, "albedo": 0.2, "n": 172}, "poa_global"),
    ("phone", "perez poa global: tilt 20 az 200, zen 45 sun az 230, dni 550 ghi 540 dhi 151, alb .2, day 300",
     "energy_poa_perez", {"tilt": 20, "surface_azimuth": 200, "zenith": 45, "azimuth": 230, "dni": 550, "ghi": 540, "dhi": 151, "albedo": 0.2, "n": 300}, "poa_global"),
    ("given_find", "Given: β = 40°; γ = 180°; θz = 65°; γs = 240°; DNI = 300, GHI = 250, DHI = 123 (all W/m²); albedo 0.15; n = 15; Perez transposition.\nFind: POA global irradiance.",
     "energy_poa_perez", {"tilt": 40, "surface_azimuth": 180, "zenith": 65, "azimuth": 240, "dni": 300, "ghi": 250, "dhi": 123, "albedo": 0.15, "n": 15}, "poa_global"),
    ("email", "Hi Jonas,\ntracker at 25 deg tilt, 135 deg azimuth. Sun at zenith 38 deg and azimuth 120 deg, DNI 720, GHI 700, DHI 133 W/m2, albedo 0.22, on 10 May (day 130). What ground-reflected component does the Perez model give?\nCheers, Ana",
     "energy_poa_perez", {"tilt": 25, "surface_azimuth": 135, "zenith": 38, "azimuth": 120, "dni": 720, "ghi": 700, "dhi": 133, "albedo": 0.22, "n": 130}, "poa_ground_diffuse"),

    # ---- POA Reindl
    ("textbook", "Using the Reindl model, determine the total irradiance on a plane tilted 25° facing south-east (azimuth 135°) on day 60, when the solar zenith angle is 50°, the solar azimuth 150°, DNI = 620 W/m², GHI = 530 W/m² and DHI = 131 W/m², with a ground albedo of 0.2.",
     "energy_poa_reindl", {"tilt": 25, "surface_azimuth": 135, "zenith": 50, "azimuth": 150, "dni": 620, "ghi": 530, "dhi": 131, "albedo": 0.2, "n": 60}, "poa_global"),
    ("phone", "reindl poa sky diffuse only: tilt 30 az 180, zen 35 az 180, dni 840 ghi 820 dhi 132, alb 0.2, n=172",
     "energy_poa_reindl", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 180, "dni": 840, "ghi": 820, "dhi": 132, "albedo": 0.2, "n": 172}, "poa_sky_diffuse"),
    ("given_find", "Given: tilt 45°; surface azimuth 225°; sun zenith 42°, azimuth 240°; DNI 700 W/m²; GHI 650 W/m²; DHI 130 W/m²; albedo 0.3; day 110; Reindl transposition.\nFind: total POA irradiance.",
     "energy_poa_reindl", {"tilt": 45, "surface_azimuth": 225, "zenith": 42, "azimuth": 240, "dni": 700, "ghi": 650, "dhi": 130, "albedo": 0.3, "n": 110}, "poa_global"),
    ("email", "Hi Kat,\nfor the south-facing 10° ground mount the logger shows DNI 880, GHI 905, DHI 120 W/m2 at zenith 27°, sun azimuth 185°, day 190, albedo 0.25. Using the Reindl model, can you pull out the beam component on the plane?\nCheers, Finn",
     "energy_poa_reindl", {"tilt": 10, "surface_azimuth": 180, "zenith": 27, "azimuth": 185, "dni": 880, "ghi": 905, "dhi": 120, "albedo": 0.25, "n": 190}, "poa_direct"),

    # ---- power angle
    ("textbook", "A generator with an internal line voltage of 24 kV is connected to an infinite bus at 22 kV through a transfer reactance of 1.2 Ω per phase. Determine the power angle when it delivers 300 MW.",
     "energy_power_angle", {"V1": 22e3, "V2": 24e3, "X": 1.2, "P": 300e6}, "delta_deg"),
    ("phone", "power angle: sending 138kV, receiving (inf bus) 132kV, X 40ohm, P 250MW -> load angle?",
     "energy_power_angle", {"V1": 132e3, "V2": 138e3, "X": 40, "P": 250e6}, "delta_deg"),
    ("given_find", "Given: V_sending = 400 kV; V_receiving (infinite bus) = 390 kV; X = 90 Ω per phase; P = 900 MW.\nFind: steady-state stability margin in %.",
     "energy_power_angle", {"V1": 390e3, "V2": 400e3, "X": 90, "P": 900e6}, "margin_pct"),
    ("email", "Hi,\ntwo-bus check: generator end 11.5 kV, infinite bus 11 kV, tie reactance 0.8 ohm per phase, 60 MW being transferred. How much reactive power arrives at the infinite bus?\nThanks, Dan",
     "energy_power_angle", {"V1": 11e3, "V2": 11.5e3, "X": 0.8, "P": 60e6}, "Q_received"),

    # ---- density-corrected power curve
    ("textbook", "A turbine's power curve, measured at 1.225 kg/m³, is: 3 m/s – 0 kW, 5 m/s – 200 kW, 7 m/s – 700 kW, 9 m/s – 1400 kW, 11 m/s – 1900 kW, 13 m/s – 2000 kW, 25 m/s – 2000 kW. Applying a density correction for a site air density of 1.12 kg/m³, estimate the output at a hub-height wind speed of 8 m/s.",
     "energy_power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 200, 700, 1400, 1900, 2000, 2000], "v": 8, "rho": 1.12}, "P"),
    ("phone", "density corrected pc: v 4,6,8,10,12,20 / P 0,120,480,950,1500,1500 kW, rho 1.05, v=9 -> kW?",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 20], "powers": [0, 120, 480, 950, 1500, 1500], "v": 9, "rho": 1.05}, "P_kW"),
    ("given_find", "Given: power curve at 1.225 kg/m³ (m/s : kW) 3:0, 6:300, 9:1100, 12:2300, 15:2500, 25:2500; site air density 1.18 kg/m³; hub wind 10 m/s.\nFind: density-corrected output.",
     "energy_power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 15, 25], "powers": [0, 300, 1100, 2300, 2500, 2500], "v": 10, "rho": 1.18}, "P"),
    ("email", "Hi,\nfor the 850 kW machine at the mountain site the standard-density curve is 4/50, 6/180, 8/420, 10/680, 12/820, 14/850, 25/850 (m/s / kW), and the air density up there is 1.02 kg/m3. What's the density-corrected output at 11 m/s, in kW?\nCheers, Sven",
     "energy_power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 14, 25], "powers": [50, 180, 420, 680, 820, 850, 850], "v": 11, "rho": 1.02}, "P_kW"),

    # ---- power curve output
    ("textbook", "A 3 MW turbine has the following power curve: 3 m/s, 0; 5 m/s, 250 kW; 8 m/s, 1100 kW; 11 m/s, 2600 kW; 13 m/s, 3000 kW; 25 m/s, 3000 kW. Using linear interpolation, what is its output at 9.5 m/s?",
     "energy_power_curve_output", {"speeds": [3, 5, 8, 11, 13, 25], "powers": [0, 250, 1100, 2600, 3000, 3000], "v": 9.5}, "P"),
    ("phone", "pwr curve 3,6,9,12,25 m/s -> 0,400,1300,2000,2000 kW; output @7.2m/s in kW",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 400, 1300, 2000, 2000], "v": 7.2}, "P_kW"),
    ("given_find", "Given: speeds 2.5, 5, 7.5, 10, 12.5, 20 m/s; powers 0, 90, 350, 700, 900, 900 kW; hub-height wind 6.1 m/s.\nFind: turbine output.",
     "energy_power_curve_output", {"speeds": [2.5, 5, 7.5, 10, 12.5, 20], "powers": [0, 90, 350, 700, 900, 900], "v": 6.1}, "P"),
    ("email", "Hi Zoe,\nthe small turbine at the farm has curve points 3 m/s 0 kW, 6 m/s 12 kW, 9 m/s 38 kW, 12 m/s 50 kW and 20 m/s 50 kW. The hub anemometer says 10.4 m/s. What's the output in kW?\nThanks, Gareth",
     "energy_power_curve_output", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 12, 38, 50, 50], "v": 10.4}, "P_kW"),

    # ---- PV array output
    ("textbook", "A 12 kWp PV array uses modules with a NOCT of 45 °C and a power temperature coefficient of −0.4 %/°C. It receives 850 W/m² in the plane of array while the ambient temperature is 30 °C. Estimate the DC output.",
     "energy_pv_array_output", {"poa": 850, "T_air": 30 + C0, "noct": 45 + C0, "pdc0": 12e3, "gamma": -0.004}, "pdc"),
    ("phone", "array 5.4kWp, NOCT 46C, gamma -0.35%/K, 600W/m2 POA, amb 12C -> dc output W?",
     "energy_pv_array_output", {"poa": 600, "T_air": 12 + C0, "noct": 46 + C0, "pdc0": 5.4e3, "gamma": -0.0035}, "pdc"),
    ("given_find", "Given: P_STC = 250 kW; NOCT = 44 °C; γ = −0.0038 /K; G_POA = 950 W/m²; T_amb = 35 °C.\nFind: cell temperature (°C) from the NOCT model.",
     "energy_pv_array_output", {"poa": 950, "T_air": 35 + C0, "noct": 44 + C0, "pdc0": 250e3, "gamma": -0.0038}, "T_cell_C"),
    ("email", "Hi Ellie,\nthe 100 kWp rooftop uses modules with NOCT 47 °C and a -0.37 %/K power coefficient. At 1000 W/m2 on the modules and 25 °C air, what DC power should we be seeing?\nCheers,\nHugo (solar O&M)",
     "energy_pv_array_output", {"poa": 1000, "T_air": 25 + C0, "noct": 47 + C0, "pdc0": 100e3, "gamma": -0.0037}, "pdc"),

    # ---- PV module at conditions
    ("textbook", "A PV module has single-diode reference parameters IL,ref = 8.7 A, I0,ref = 1.5×10⁻¹⁰ A, Rs = 0.28 Ω, Rsh,ref = 380 Ω, a_ref = 1.85 V and αsc = 0.0042 A/K. Using the De Soto translation, determine its maximum power at 700 W/m² and a cell temperature of 40 °C.",
     "energy_pv_module_at_conditions", {"G": 700, "T_cell": 40 + C0, "alpha_sc": 0.0042, "a_ref": 1.85, "IL_ref": 8.7, "I0_ref": 1.5e-10, "Rsh_ref": 380, "Rs": 0.28}, "Pmp"),
    ("phone", "module @1000W/m2 Tc 60C: IL_ref 10.2A, I0_ref 3e-11A, Rs .22, Rsh_ref 600, a_ref 1.75V, alpha_sc .005 A/K -> Pmax?",
     "energy_pv_module_at_conditions", {"G": 1000, "T_cell": 60 + C0, "alpha_sc": 0.005, "a_ref": 1.75, "IL_ref": 10.2, "I0_ref": 3e-11, "Rsh_ref": 600, "Rs": 0.22}, "Pmp"),
    ("given_find", "Given: G = 500 W/m²; T_cell = 30 °C; IL_ref = 6.1 A; I0_ref = 5e-10 A; Rs = 0.4 Ω; Rsh_ref = 250 Ω; a_ref = 1.6 V; α_sc = 0.003 A/K.\nFind: fill factor at these conditions (De Soto model).",
     "energy_pv_module_at_conditions", {"G": 500, "T_cell": 30 + C0, "alpha_sc": 0.003, "a_ref": 1.6, "IL_ref": 6.1, "I0_ref": 5e-10, "Rsh_ref": 250, "Rs": 0.4}, "FF"),
    ("email", "Hi Raj,\nfor the shading study I need the Vmp of our 60-cell module at 300 W/m2 and a 25°C cell temperature. Reference single-diode parameters: photocurrent 9.4 A, saturation current 8e-11 A, Rs 0.35 ohm, Rsh 450 ohm, a_ref 1.6 V, alpha_sc 0.0045 A/K. De Soto translation please.\nCheers, Ana",
     "energy_pv_module_at_conditions", {"G": 300, "T_cell": 25 + C0, "alpha_sc": 0.0045, "a_ref": 1.6, "IL_ref": 9.4, "I0_ref": 8e-11, "Rsh_ref": 450, "Rs": 0.35}, "Vmp"),

    # ---- PVWatts DC
    ("textbook", "Using the PVWatts DC model, calculate the DC power of a 7.5 kW array when the effective irradiance is 780 W/m², the cell temperature is 52 °C and the temperature coefficient is −0.47 %/°C.",
     "energy_pvwatts_dc", {"G_eff": 780, "T_cell": 52 + C0, "pdc0": 7.5e3, "gamma": -0.0047}, "pdc"),
    ("phone", "pvwatts dc: Geff 920, Tcell 48C, pdc0 350kW, gamma -0.0035 -> kW?",
     "energy_pvwatts_dc", {"G_eff": 920, "T_cell": 48 + C0, "pdc0": 350e3, "gamma": -0.0035}, "pdc_kW"),
    ("given_find", "Given: pdc0 = 4.2 kW; γ_pdc = −0.4 %/K; G_eff = 650 W/m²; T_cell = 41 °C.\nFind: DC power (PVWatts).",
     "energy_pvwatts_dc", {"G_eff": 650, "T_cell": 41 + C0, "pdc0": 4.2e3, "gamma": -0.004}, "pdc"),
    ("email", "Hi,\nfor the 1.2 MW (DC) plant: effective irradiance 1010 W/m2, cells at 62 C, temperature coefficient -0.34%/C. What's the PVWatts DC power in kW?\nThanks, Ines",
     "energy_pvwatts_dc", {"G_eff": 1010, "T_cell": 62 + C0, "pdc0": 1.2e6, "gamma": -0.0034}, "pdc_kW"),

    # ---- PVWatts inverter
    ("textbook", "Using the PVWatts inverter model with a nominal efficiency of 0.96 and a reference efficiency of 0.9637, calculate the AC output of an inverter with a DC input rating of 5.2 kW when the DC input power is 3.1 kW.",
     "energy_pvwatts_inverter", {"pdc": 3.1e3, "pdc0": 5.2e3, "eta_nom": 0.96, "eta_ref": 0.9637}, "pac"),
    ("phone", "pvwatts inv pdc 45kW, pdc0 50kW, eta_nom 0.98 -> conversion eff?",
     "energy_pvwatts_inverter", {"pdc": 45e3, "pdc0": 50e3, "eta_nom": 0.98}, "efficiency"),
    ("given_find", "Given: inverter DC input rating 100 kW; nominal efficiency 97 %; DC input 25 kW; PVWatts curve.\nFind: AC output power.",
     "energy_pvwatts_inverter", {"pdc": 25e3, "pdc0": 100e3, "eta_nom": 0.97}, "pac"),
    ("email", "Hi,\nthe string inverter on the barn roof has a 10 kW DC rating; use the default PVWatts efficiencies. This afternoon the DC side was at 11.2 kW. What AC output would the model give?\nCheers, Callum",
     "energy_pvwatts_inverter", {"pdc": 11.2e3, "pdc0": 10e3}, "pac"),

    # ---- PVWatts losses
    ("textbook", "Using the PVWatts loss model, compute the total system loss in percent for soiling 3 %, shading 2 %, snow 0 %, mismatch 2 %, wiring 2 %, connections 0.5 %, light-induced degradation 1.5 %, nameplate rating 1 %, age 0 % and availability 3 %.",
     "energy_pvwatts_losses", {"soiling": 0.03, "shading": 0.02, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.03}, "total_loss_pct"),
    ("phone", "pvwatts losses all default except soiling 5% and shading 0 -> total loss %?",
     "energy_pvwatts_losses", {"soiling": 0.05, "shading": 0.0}, "total_loss_pct"),
    ("given_find", "Given: soiling 2 %; shading 4 %; snow 1 %; mismatch 2 %; wiring 1.5 %; connections 0.5 %; LID 1.5 %; nameplate 1 %; age 2.5 %; availability 1 %.\nFind: total loss as a fraction (PVWatts).",
     "energy_pvwatts_losses", {"soiling": 0.02, "shading": 0.04, "snow": 0.01, "mismatch": 0.02, "wiring": 0.015, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.025, "availability": 0.01}, "total_loss"),
    ("email", "Hi Megan,\nfor the yield estimate I'm using PVWatts losses of soiling 1.5%, shading 6%, snow 0, mismatch 2%, wiring 2%, connections 0.5%, LID 1.5%, nameplate 1%, age 0 and availability 0.5%. What total loss % does that multiply out to?\nCheers, Ross",
     "energy_pvwatts_losses", {"soiling": 0.015, "shading": 0.06, "snow": 0.0, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005, "lid": 0.015, "nameplate_rating": 0.01, "age": 0.0, "availability": 0.005}, "total_loss_pct"),

    # ---- short line
    ("textbook", "A three-phase 33 kV short transmission line has a resistance of 5 Ω and a reactance of 12 Ω per phase. It delivers 8 MW at 0.8 power factor lagging with 33 kV at the receiving end. Find the sending-end line voltage.",
     "energy_short_line", {"Vr": 33e3, "P": 8e6, "pf": 0.8, "R": 5, "X": 12, "pf_type": "lagging"}, "Vs"),
    ("phone", "short line, 11kV at rcv end, 2MW 0.85pf lag, R 1.2 X 2.4 ohm/ph -> sending end kV?",
     "energy_short_line", {"Vr": 11e3, "P": 2e6, "pf": 0.85, "R": 1.2, "X": 2.4, "pf_type": "lagging"}, "Vs"),
    ("given_find", "Given: short three-phase line; R = 3 Ω, X = 9 Ω per phase; receiving end 66 kV, 20 MW at pf 0.9 leading.\nFind: transmission efficiency.",
     "energy_short_line", {"Vr": 66e3, "P": 20e6, "pf": 0.9, "R": 3, "X": 9, "pf_type": "leading"}, "efficiency_pct"),
    ("email", "Hi,\nthe 22 kV overhead spur out to the quarry is about 15 km long: total R 4.5 ohm and X 6 ohm per phase. The quarry takes 3.5 MW at 0.8 lagging with 22 kV at their board. What are the line losses?\nThanks,\nPaddy (network ops)",
     "energy_short_line", {"Vr": 22e3, "P": 3.5e6, "pf": 0.8, "R": 4.5, "X": 6, "pf_type": "lagging"}, "losses"),

    # ---- single-diode current
    ("textbook", "A PV module is described by the single-diode model with IL = 8.5 A, I0 = 2×10⁻¹⁰ A, Rs = 0.25 Ω, Rsh = 300 Ω and nNsVth = 1.7 V. Find the terminal current at a terminal voltage of 28 V.",
     "energy_single_diode_current", {"V": 28, "IL": 8.5, "I0": 2e-10, "Rs": 0.25, "Rsh": 300, "nNsVth": 1.7}, "I"),
    ("phone", "single diode: IL 10A I0 1e-9A Rs .2 Rsh 250 nNsVth 2.1V, at V=32V power?",
     "energy_single_diode_current", {"V": 32, "IL": 10, "I0": 1e-9, "Rs": 0.2, "Rsh": 250, "nNsVth": 2.1}, "P"),
    ("given_find", "Given: IL = 5.2 A; I0 = 4e-11 A; Rs = 0.5 Ω; Rsh = 800 Ω; nNsVth = 1.2 V; V = 20 V.\nFind: terminal current I (single-diode equation).",
     "energy_single_diode_current", {"V": 20, "IL": 5.2, "I0": 4e-11, "Rs": 0.5, "Rsh": 800, "nNsVth": 1.2}, "I"),
    ("email", "Hi Nico,\nusing our fitted 5-parameter model of the module (IL 9.1 A, I0 0.2 nA, Rs 0.31 ohm, Rsh 380 ohm, nNsVth 1.85 V), what power would it make at 31 V?\nCheers, Dana",
     "energy_single_diode_current", {"V": 31, "IL": 9.1, "I0": 0.2e-9, "Rs": 0.31, "Rsh": 380, "nNsVth": 1.85}, "P"),

    # ---- single-diode MPP
    ("textbook", "For a PV module with IL = 9.8 A, I0 = 6×10⁻¹¹ A, Rs = 0.27 Ω, Rsh = 500 Ω and nNsVth = 1.8 V, determine the maximum power using the single-diode model.",
     "energy_single_diode_mpp", {"IL": 9.8, "I0": 6e-11, "Rs": 0.27, "Rsh": 500, "nNsVth": 1.8}, "Pmp"),
    ("phone", "single diode IL 8A I0 1e-10A Rs .3 Rsh 350 nNsVth 1.9 -> Pmp?",
     "energy_single_diode_mpp", {"IL": 8, "I0": 1e-10, "Rs": 0.3, "Rsh": 350, "nNsVth": 1.9}, "Pmp"),
    ("given_find", "Given: single-diode parameters IL = 7.5 A, I0 = 2.5e-10 A, Rs = 0.45 Ω, Rsh = 200 Ω, nNsVth = 1.65 V.\nFind: fill factor.",
     "energy_single_diode_mpp", {"IL": 7.5, "I0": 2.5e-10, "Rs": 0.45, "Rsh": 200, "nNsVth": 1.65}, "FF"),
    ("email", "Hi,\nthe IV-tracer fit for string module #14 gives IL 11.2 A, I0 1.2e-10 A, Rs 0.18 Ω, Rsh 700 Ω and n·Ns·Vth 2.0 V. What's the current at the maximum power point?\nRegards, Ulla",
     "energy_single_diode_mpp", {"IL": 11.2, "I0": 1.2e-10, "Rs": 0.18, "Rsh": 700, "nNsVth": 2.0}, "Imp"),

    # ---- single-diode voltage
    ("textbook", "A solar module follows the single-diode equation with IL = 8.8 A, I0 = 1.5×10⁻¹⁰ A, Rs = 0.28 Ω, Rsh = 420 Ω and nNsVth = 1.8 V. Find the terminal voltage when it delivers a current of 7.5 A.",
     "energy_single_diode_voltage", {"I": 7.5, "IL": 8.8, "I0": 1.5e-10, "Rs": 0.28, "Rsh": 420, "nNsVth": 1.8}, "V"),
    ("phone", "single-diode V at I=5A; IL 6.2 I0 3e-10 Rs .35 Rsh 310 nNsVth 1.5V",
     "energy_single_diode_voltage", {"I": 5, "IL": 6.2, "I0": 3e-10, "Rs": 0.35, "Rsh": 310, "nNsVth": 1.5}, "V"),
    ("given_find", "Given: IL = 10.5 A; I0 = 5e-11 A; Rs = 0.2 Ω; Rsh = 600 Ω; nNsVth = 2.2 V; operating current 9.8 A.\nFind: output power.",
     "energy_single_diode_voltage", {"I": 9.8, "IL": 10.5, "I0": 5e-11, "Rs": 0.2, "Rsh": 600, "nNsVth": 2.2}, "P"),
    ("email", "Hey,\nfitted module: IL 9.6 A, I0 7e-11 A, series R 0.26 ohm, shunt R 520 ohm, modified ideality 1.95 V. The optimiser is pulling 8.9 A - what voltage does that put the module at?\nCheers, Jack",
     "energy_single_diode_voltage", {"I": 8.9, "IL": 9.6, "I0": 7e-11, "Rs": 0.26, "Rsh": 520, "nNsVth": 1.95}, "V"),

    # ---- single line-to-ground fault
    ("textbook", "A single line-to-ground fault occurs on phase a at a bus where X1 = 0.18 pu, X2 = 0.2 pu and X0 = 0.08 pu. The prefault voltage is 1.0 pu. Find the fault current for a bolted fault.",
     "energy_slg_fault", {"X1": 0.18, "X2": 0.2, "X0": 0.08}, "Ia"),
    ("phone", "SLG X1 .1 X2 .1 X0 .25, fault X j0.05, Vf 1.05 -> fault current?",
     "energy_slg_fault", {"X1": 0.1, "X2": 0.1, "X0": 0.25, "Xf": 0.05, "Vf": 1.05}, "Ia"),
    ("given_find", "Given: phase-a-to-ground fault; X1 = 0.25 pu; X2 = 0.25 pu; X0 = 0.15 pu; fault resistance Rf = 0.1 pu; Vf = 1.0 pu.\nFind: |Ia|.",
     "energy_slg_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.15, "Rf": 0.1, "Vf": 1.0}, "Ia"),
    ("email", "Hi Mo,\nfor the earth-fault study at the 33 kV bus the sequence reactances are 0.12 pu (positive), 0.12 pu (negative) and 0.4 pu (zero). With a solid phase-a-to-earth fault, what voltage appears on phase b, in pu?\nThanks,\nInes (protection)",
     "energy_slg_fault", {"X1": 0.12, "X2": 0.12, "X0": 0.4}, "Vb"),

    # ---- solar declination
    ("textbook", "Using Cooper's equation, find the solar declination on 10 February (n = 41).",
     "energy_solar_declination", {"n": 41, "method": "cooper"}, "declination_deg"),
    ("phone", "declination day 280 spencer, in rad",
     "energy_solar_declination", {"n": 280, "method": "spencer"}, "declination_rad"),
    ("given_find", "Given: day of year 135; Spencer (1971) Fourier series.\nFind: solar declination in degrees.",
     "energy_solar_declination", {"n": 135, "method": "spencer"}, "declination_deg"),
    ("email", "Hi Ollie,\nwhat's the declination on 21 December (day 355) with Cooper's formula, in degrees? I'm marking the exam scripts.\nCheers, Dr Walsh",
     "energy_solar_declination", {"n": 355, "method": "cooper"}, "declination_deg"),

    # ---- solar position
    ("textbook", "Calculate the solar elevation angle at latitude 52.5° N, longitude 13.4° E on 15 May (n = 135) at 11:00 local standard time (UTC+1).",
     "energy_solar_position", {"latitude": 52.5, "longitude": 13.4, "n": 135, "clock": 11.0, "utc_offset": 1}, "elevation_deg"),
    ("phone", "sun elevation, lat -33.9 lon 151.2, day 355, 3:30pm local std time, UTC+10",
     "energy_solar_position", {"latitude": -33.9, "longitude": 151.2, "n": 355, "clock": 15.5, "utc_offset": 10}, "elevation_deg"),
    ("given_find", "Given: φ = 40.0° N; longitude 105.2° W; day 200; clock 09:45 local standard time; time zone UTC−7.\nFind: solar zenith angle.",
     "energy_solar_position", {"latitude": 40.0, "longitude": -105.2, "n": 200, "clock": 9.75, "utc_offset": -7}, "zenith_deg"),
    ("email", "Hi,\nfor the site visit photos at the Madrid plant (40.4 N, 3.7 W) on 1 March (day 60) at 14:20 CET (UTC+1, no DST), what was the hour angle?\nCheers, Pablo",
     "energy_solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 60, "clock": 14 + 20 / 60.0, "utc_offset": 1}, "hour_angle_deg"),

    # ---- solar time / hour angle
    ("textbook", "A site at longitude 74.0° W keeps Eastern Standard Time (UTC−5). Determine the hour angle at 10:30 local standard time on day 32.",
     "energy_solar_time_hour_angle", {"n": 32, "clock": 10.5, "longitude": -74.0, "utc_offset": -5}, "hour_angle_deg"),
    ("phone", "apparent solar time at 13:15 clock, lon 77.2E, IST utc+5.5, day 250",
     "energy_solar_time_hour_angle", {"n": 250, "clock": 13.25, "longitude": 77.2, "utc_offset": 5.5}, "solar_time_h"),
    ("given_find", "Given: longitude 2.35° E; time zone UTC+1; local standard time 12:00; n = 305.\nFind: equation of time (min).",
     "energy_solar_time_hour_angle", {"n": 305, "clock": 12.0, "longitude": 2.35, "utc_offset": 1}, "eot_min"),
    ("email", "Hi,\nour site near Perth is at 115.9° E on UTC+8. At 16:45 local time on 10 August (day 222), what hour angle should the tracker controller be using?\nCheers,\nBrodie (tracker commissioning)",
     "energy_solar_time_hour_angle", {"n": 222, "clock": 16.75, "longitude": 115.9, "utc_offset": 8}, "hour_angle_deg"),

    # ---- stack electrical power
    ("textbook", "A fuel-cell stack of 110 cells in series operates at 0.66 V per cell with a current of 180 A. Determine its electrical power output.",
     "energy_stack_electrical_power", {"I": 180, "N": 110, "V_cell": 0.66}, "P"),
    ("phone", "stack 250 cells x 1.85V, 2kA, kW?",
     "energy_stack_electrical_power", {"I": 2000, "N": 250, "V_cell": 1.85}, "P_kW"),
    ("given_find", "Given: N = 36 cells in series; V_cell = 0.75 V; I = 60 A.\nFind: electrical power output.",
     "energy_stack_electrical_power", {"I": 60, "N": 36, "V_cell": 0.75}, "P"),
    ("email", "Hi,\nthe electrolyser stack in bay 2 has 180 cells averaging 1.92 V per cell at 1.2 kA. What electrical power is it drawing, in kW?\nThanks, Mina",
     "energy_stack_electrical_power", {"I": 1200, "N": 180, "V_cell": 1.92}, "P_kW"),

    # ---- sun angles
    ("textbook", "At latitude 35° N, with a solar declination of −10° and an hour angle of −45°, find the solar elevation angle.",
     "energy_sun_angles", {"latitude": 35, "declination": -10, "hour_angle": -45}, "elevation_deg"),
    ("phone", "sun elevation angle, lat 48N decl 18.5 hour angle +30",
     "energy_sun_angles", {"latitude": 48, "declination": 18.5, "hour_angle": 30}, "elevation_deg"),
    ("given_find", "Given: φ = −25° (southern hemisphere); δ = 23.45°; ω = 15°.\nFind: solar azimuth, clockwise from north.",
     "energy_sun_angles", {"latitude": -25, "declination": 23.45, "hour_angle": 15}, "azimuth_deg"),
    ("email", "Hi Dr Reyes,\nfor problem 5: latitude 60° N, declination 0° (equinox), two hours after solar noon. What's the solar azimuth measured clockwise from north?\nThanks, Greta",
     "energy_sun_angles", {"latitude": 60, "declination": 0, "hour_angle": 30}, "azimuth_deg"),

    # ---- sunrise / sunset
    ("textbook", "Determine the day length at latitude 45° N, longitude 7.7° E on 21 June (n = 172); the local time zone is UTC+1.",
     "energy_sunrise_sunset", {"latitude": 45, "longitude": 7.7, "n": 172, "utc_offset": 1}, "day_length_h"),
    ("phone", "day length hrs, lat 51.5 lon -0.1 day 80 utc+0",
     "energy_sunrise_sunset", {"latitude": 51.5, "longitude": -0.1, "n": 80, "utc_offset": 0}, "day_length_h"),
    ("given_find", "Given: latitude 34.0° S; longitude 18.4° E; time zone UTC+2; day 172.\nFind: sunset clock time (decimal hours).",
     "energy_sunrise_sunset", {"latitude": -34.0, "longitude": 18.4, "n": 172, "utc_offset": 2}, "sunset_h"),
    ("email", "Hi,\ninstalling at a site outside Oslo (59.9 N, 10.75 E, UTC+1 standard time) on 1 Nov (day 305). When is solar noon by our watches? Need to plan the string measurements.\nCheers, Erik",
     "energy_sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 305, "utc_offset": 1}, "solar_noon_h"),

    # ---- symmetrical fault
    ("textbook", "A network consists of generator 1 connected to bus 1 through 0.2 pu, generator 2 connected to bus 2 through 0.25 pu, and a 0.4 pu line between buses 1 and 2. All prefault voltages are 1.0 pu. Find the per-unit fault current for a bolted three-phase fault at bus 2.",
     "energy_symmetrical_fault", {"network": "0-1 0.2, 0-2 0.25, 1-2 0.4", "fault_bus": 2}, "If"),
    ("phone", "3ph fault @ bus 3, branches 0-1 .15, 1-2 .1, 2-3 .2, 0-3 .3 pu - fault current in pu?",
     "energy_symmetrical_fault", {"network": "0-1 0.15, 1-2 0.1, 2-3 0.2, 0-3 0.3", "fault_bus": 3}, "If"),
    ("given_find", "Given: reactance network (pu): 0-1 j0.1, 0-2 j0.2, 1-2 j0.25, 2-3 j0.15, 1-3 j0.3 (node 0 = reference, sources behind 0-1 and 0-2); prefault 1.0 pu; bolted fault at bus 3.\nFind: voltage at bus 1 during the fault.",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 0-2 0.2, 1-2 0.25, 2-3 0.15, 1-3 0.3", "fault_bus": 3, "Vf": 1.0}, "V", 0),
    ("email", "Hi Sara,\nfor the 11 kV switchboard rating: source reactance 0.1 pu up to bus 1, transformer 0.05 pu from bus 1 to bus 2, on a 100 MVA base with 11 kV at bus 2. For a bolted three-phase fault at bus 2, what's the fault current in amps?\nCheers, Ian",
     "energy_symmetrical_fault", {"network": "0-1 0.1, 1-2 0.05", "fault_bus": 2, "S_base": 100e6, "V_base": 11e3}, "If_A"),

    # ---- synchronous generator
    ("textbook", "An 11 kV, star-connected, cylindrical-rotor synchronous generator supplies 300 A at 0.8 power factor lagging. Its synchronous reactance is 12 Ω per phase and the armature resistance is negligible. Find the internal generated EMF (line value).",
     "energy_synchronous_generator", {"VL": 11e3, "IL": 300, "pf": 0.8, "Xs": 12, "Ra": 0.0, "pf_type": "lagging"}, "E_line"),
    ("phone", "syn gen 6.6kV Y, 500A, pf .9 lead, Xs 5ohm Ra 0.3 -> torque angle?",
     "energy_synchronous_generator", {"VL": 6.6e3, "IL": 500, "pf": 0.9, "Xs": 5, "Ra": 0.3, "pf_type": "leading"}, "delta_deg"),
    ("given_find", "Given: V_L = 13.8 kV (star); I_a = 1.2 kA; pf = 0.85 lagging; X_s = 2.5 Ω; R_a = 0.05 Ω.\nFind: internal EMF (line-to-line).",
     "energy_synchronous_generator", {"VL": 13.8e3, "IL": 1200, "pf": 0.85, "Xs": 2.5, "Ra": 0.05, "pf_type": "lagging"}, "E_line"),
    ("email", "Hi Jacob,\nthe 400 V diesel alternator (star connected, round rotor) is delivering 150 A at unity pf; synchronous reactance 1.1 ohm per phase, Ra negligible. What's the EMF per phase?\nCheers,\nMike (genset service)",
     "energy_synchronous_generator", {"VL": 400, "IL": 150, "pf": 1.0, "Xs": 1.1}, "E_phase"),

    # ---- synchronous speed
    ("textbook", "A 6-pole, 50 Hz induction motor runs at a slip of 4 %. Find the rotor speed in rpm.",
     "energy_synchronous_speed", {"f": 50, "poles": 6, "s": 0.04}, "n_rotor_rpm"),
    ("phone", "sync speed 8 pole 60Hz rpm",
     "energy_synchronous_speed", {"f": 60, "poles": 8}, "n_sync_rpm"),
    ("given_find", "Given: f = 50 Hz; 4 poles; rotor speed 1440 rpm.\nFind: slip.",
     "energy_synchronous_speed", {"f": 50, "poles": 4, "n_r": 1440 * RPM}, "slip"),
    ("email", "Hi,\nthe 4-pole induction motor on the cooling fan runs off a 60 Hz supply at 1750 rpm. What frequency are the rotor currents at?\nThanks, Nils",
     "energy_synchronous_speed", {"f": 60, "poles": 4, "n_r": 1750 * RPM}, "slip_frequency"),

    # ---- three-phase power
    ("textbook", "A balanced delta-connected load draws a line current of 35 A from a 415 V three-phase supply at a power factor of 0.82 lagging. Calculate the total real power.",
     "energy_three_phase_power", {"VL": 415, "IL": 35, "pf": 0.82, "connection": "delta", "pf_type": "lagging"}, "P"),
    ("phone", "3ph 11kV star load 120A pf .9 lag, kW?",
     "energy_three_phase_power", {"VL": 11e3, "IL": 120, "pf": 0.9, "connection": "star", "pf_type": "lagging"}, "P"),
    ("given_find", "Given: V_L = 690 V; I_L = 800 A; pf = 0.88 leading; star-connected load.\nFind: apparent power.",
     "energy_three_phase_power", {"VL": 690, "IL": 800, "pf": 0.88, "connection": "star", "pf_type": "leading"}, "S"),
    ("email", "Hi,\non the site panel: 400 V three-phase, 60 A per line, pf 0.95 lagging, and the heater bank is delta-connected. What current flows in each phase of the delta?\nCheers,\nLiam (sparky)",
     "energy_three_phase_power", {"VL": 400, "IL": 60, "pf": 0.95, "connection": "delta", "pf_type": "lagging"}, "I_phase"),

    # ---- transformer loading
    ("textbook", "A 1000 kVA, 11/0.415 kV distribution transformer has uk = 5 %, uR = 1.1 %, a no-load loss of 1.7 kW and a no-load current of 0.5 %. With rated voltage applied on the HV side, it supplies 700 kW and 300 kvar on the LV side. Find the LV terminal voltage.",
     "energy_transformer_loading", {"sn": 1000e3, "V_hv": 11e3, "V_lv": 415, "vk": 0.05, "vkr": 0.011, "P0": 1700, "i0": 0.005, "P": 700e3, "Q": 300e3}, "V_lv_actual"),
    ("phone", "630kVA 20/0.4kV tx, vk 6% vkr 1.2%, P0 1.1kW, i0 0.4%, load 500kW 200kvar -> LV volts under load?",
     "energy_transformer_loading", {"sn": 630e3, "V_hv": 20e3, "V_lv": 400, "vk": 0.06, "vkr": 0.012, "P0": 1100, "i0": 0.004, "P": 500e3, "Q": 200e3}, "V_lv_actual"),
    ("given_find", "Given: S_n = 2.5 MVA; 33 kV / 11 kV; v_k = 7 %; v_kr = 0.8 %; P_0 = 3 kW; i_0 = 0.3 %; load 2.0 MW + j0.8 Mvar on the LV side; rated HV voltage.\nFind: total real loss.",
     "energy_transformer_loading", {"sn": 2.5e6, "V_hv": 33e3, "V_lv": 11e3, "vk": 0.07, "vkr": 0.008, "P0": 3000, "i0": 0.003, "P": 2.0e6, "Q": 0.8e6}, "P_loss"),
    ("email", "Hi,\nsubstation T2 is a 400 kVA, 10 kV / 400 V unit: impedance voltage 4%, resistive part 1.5%, iron loss 930 W, no-load current 1.2%. Tonight's load is 320 kW and 120 kvar with rated voltage on the 10 kV side. What efficiency is it running at?\nThanks, Hans",
     "energy_transformer_loading", {"sn": 400e3, "V_hv": 10e3, "V_lv": 400, "vk": 0.04, "vkr": 0.015, "P0": 930, "i0": 0.012, "P": 320e3, "Q": 120e3}, "efficiency_pct"),

    # ---- transformer max efficiency
    ("textbook", "A 500 kVA transformer has a core loss of 2.5 kW and a full-load copper loss of 7.5 kW, and supplies a load at 0.8 power factor. At what fraction of full load does maximum efficiency occur?",
     "energy_transformer_max_efficiency", {"S": 500e3, "P_core": 2500, "P_cu_fl": 7500, "pf": 0.8}, "load_fraction"),
    ("phone", "tx 200kVA, core 1.2kW, Cu FL 3.6kW, pf .85, load fraction for max eff?",
     "energy_transformer_max_efficiency", {"S": 200e3, "P_core": 1200, "P_cu_fl": 3600, "pf": 0.85}, "load_fraction"),
    ("given_find", "Given: 25 kVA; P_core = 150 W; P_cu,FL = 420 W; unity power factor.\nFind: full-load efficiency.",
     "energy_transformer_max_efficiency", {"S": 25e3, "P_core": 150, "P_cu_fl": 420, "pf": 1.0}, "efficiency_full_load_pct"),
    ("email", "Hello,\nthe 1.5 MVA pad-mount has 2.1 kW iron loss and 14 kW copper loss at rated load. At 0.9 pf, at what kVA loading does it reach maximum efficiency?\nCheers, Dr Lam",
     "energy_transformer_max_efficiency", {"S": 1.5e6, "P_core": 2100, "P_cu_fl": 14000, "pf": 0.9}, "S_at_max"),

    # ---- transformer performance
    ("textbook", "A 50 kVA, 2400/240 V single-phase transformer has Req = 1.2 Ω and Xeq = 3.0 Ω referred to the primary, with Rc = 60 kΩ and Xm = 10 kΩ. Using the approximate equivalent circuit, find the voltage regulation at full load and 0.8 power factor lagging.",
     "energy_transformer_performance", {"S": 50e3, "V1": 2400, "V2": 240, "Req": 1.2, "Xeq": 3.0, "Rc": 60e3, "Xm": 10e3, "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    ("phone", "tx 20kVA 8000/240V, Req 32 Xeq 45 ohm (HV side), Rc 250k Xm 34k, 3/4 load .85 lag -> regulation?",
     "energy_transformer_performance", {"S": 20e3, "V1": 8000, "V2": 240, "Req": 32, "Xeq": 45, "Rc": 250e3, "Xm": 34e3, "load": 0.75, "pf": 0.85, "pf_type": "lagging"}, "regulation_pct"),
    ("given_find", "Given: 100 kVA, 11000/415 V; Req = 8 Ω, Xeq = 25 Ω (referred to HV side); Rc = 200 kΩ; Xm = 40 kΩ; load 100 %; pf 0.9 leading.\nFind: regulation (%).",
     "energy_transformer_performance", {"S": 100e3, "V1": 11000, "V2": 415, "Req": 8, "Xeq": 25, "Rc": 200e3, "Xm": 40e3, "load": 1.0, "pf": 0.9, "pf_type": "leading"}, "regulation_pct"),
    ("email", "Hi Pat,\nfor the lab transformer (10 kVA, 1100/220 V; referred to the HV side Req 2.5 ohm, Xeq 4 ohm, Rc 20 kohm, Xm 5 kohm), at half load and unity pf, what copper loss does the equivalent circuit give?\nThanks, Ken",
     "energy_transformer_performance", {"S": 10e3, "V1": 1100, "V2": 220, "Req": 2.5, "Xeq": 4, "Rc": 20e3, "Xm": 5e3, "load": 0.5, "pf": 1.0}, "P_cu"),

    # ---- transformer tests
    ("textbook", "Open-circuit and short-circuit tests on a single-phase transformer gave: OC test 240 V, 2.1 A, 65 W; SC test 48 V, 20.8 A, 617 W. Determine the equivalent leakage reactance from the short-circuit test.",
     "energy_transformer_tests", {"Voc": 240, "Ioc": 2.1, "Poc": 65, "Vsc": 48, "Isc": 20.8, "Psc": 617}, "Xeq"),
    ("phone", "OC test 400V 1.5A 120W, SC test 22V 25A 310W; Xeq?",
     "energy_transformer_tests", {"Voc": 400, "Ioc": 1.5, "Poc": 120, "Vsc": 22, "Isc": 25, "Psc": 310}, "Xeq"),
    ("given_find", "Given: open-circuit test 230 V, 0.9 A, 45 W; short-circuit test 13.2 V, 8.7 A, 102 W.\nFind: magnetising reactance Xm.",
     "energy_transformer_tests", {"Voc": 230, "Ioc": 0.9, "Poc": 45, "Vsc": 13.2, "Isc": 8.7, "Psc": 102}, "Xm"),
    ("email", "Hi,\nresults from the workshop tests on the 25 kVA unit: open circuit 250 V, 1.4 A, 105 W; short circuit 60 V, 10.4 A, 340 W. What's the short-circuit power factor?\nCheers, Abdul",
     "energy_transformer_tests", {"Voc": 250, "Ioc": 1.4, "Poc": 105, "Vsc": 60, "Isc": 10.4, "Psc": 340}, "pf_sc"),

    # ---- two-bus load flow
    ("textbook", "A 33 kV source feeds a constant-power load of 12 MW and 5 Mvar through a line of per-phase impedance 2 + j6 Ω. Find the receiving-end line voltage.",
     "energy_two_bus_load_flow", {"Vs": 33e3, "R": 2, "X": 6, "P": 12e6, "Q": 5e6}, "Vr"),
    ("phone", "2 bus: Vs 11kV, line .8+j1.6 ohm, load 3MW 1.2Mvar -> Vr?",
     "energy_two_bus_load_flow", {"Vs": 11e3, "R": 0.8, "X": 1.6, "P": 3e6, "Q": 1.2e6}, "Vr"),
    ("given_find", "Given: sending bus 132 kV (slack); line R = 5 Ω, X = 40 Ω per phase; load 100 MW and −20 Mvar (capacitive).\nFind: receiving-end voltage angle.",
     "energy_two_bus_load_flow", {"Vs": 132e3, "R": 5, "X": 40, "P": 100e6, "Q": -20e6}, "delta_deg"),
    ("email", "Hi Noor,\nthe remote pumping station is fed at 66 kV from the grid substation over a line of 4 + j12 ohm per phase, and it draws 25 MW and 8 Mvar. How much real power is lost in the line?\nCheers, Rahul",
     "energy_two_bus_load_flow", {"Vs": 66e3, "R": 4, "X": 12, "P": 25e6, "Q": 8e6}, "P_loss"),

    # ---- Weibull AEP
    ("textbook", "A 2 MW turbine has the power curve 3 m/s: 0; 5 m/s: 150 kW; 8 m/s: 800 kW; 11 m/s: 1800 kW; 13 m/s: 2000 kW; 25 m/s: 2000 kW. The site wind follows a Weibull distribution with k = 2.1 and c = 8.0 m/s. Estimate the annual energy production over 8760 h with 100 % availability.",
     "energy_weibull_aep", {"speeds": [3, 5, 8, 11, 13, 25], "powers": [0, 150, 800, 1800, 2000, 2000], "k": 2.1, "c": 8.0, "hours": 8760}, "AEP_MWh"),
    ("phone", "AEP weibull k 1.8 c 6.5, curve 4,7,10,13,25 m/s -> 0,300,1100,1500,1500 kW. AEP in MWh?",
     "energy_weibull_aep", {"speeds": [4, 7, 10, 13, 25], "powers": [0, 300, 1100, 1500, 1500], "k": 1.8, "c": 6.5}, "AEP_MWh"),
    ("given_find", "Given: Weibull k = 2.4, c = 9.2 m/s; power curve (m/s, kW): (3, 0), (6, 400), (9, 1500), (12, 3000), (14, 3300), (25, 3300); period 8760 h.\nFind: mean power output in kW.",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 14, 25], "powers": [0, 400, 1500, 3000, 3300, 3300], "k": 2.4, "c": 9.2, "hours": 8760}, "mean_power_kW"),
    ("email", "Hi,\nfor the quarterly estimate (2190 hours) at the coastal site: Weibull k = 2, c = 7.5 m/s; power curve 3 m/s 0, 6 m/s 250 kW, 9 m/s 900 kW, 12 m/s 1650 kW, 25 m/s 1650 kW. How many MWh should we expect over the quarter?\nCheers, Isla",
     "energy_weibull_aep", {"speeds": [3, 6, 9, 12, 25], "powers": [0, 250, 900, 1650, 1650], "k": 2, "c": 7.5, "hours": 2190}, "AEP_MWh"),

    # ---- Weibull wind statistics
    ("textbook", "The wind at a site follows a Weibull distribution with shape factor k = 2.2 and scale factor c = 7.8 m/s. Taking ρ = 1.225 kg/m³, calculate the mean wind power density.",
     "energy_weibull_wind", {"k": 2.2, "c": 7.8, "rho": 1.225}, "power_density"),
    ("phone", "weibull k1.9 c 6.8m/s rho 1.2, power density W/m2?",
     "energy_weibull_wind", {"k": 1.9, "c": 6.8, "rho": 1.2}, "power_density"),
    ("given_find", "Given: k = 2.5; c = 10.1 m/s; ρ = 1.18 kg/m³.\nFind: wind speed carrying the maximum energy.",
     "energy_weibull_wind", {"k": 2.5, "c": 10.1, "rho": 1.18}, "v_max_energy"),
    ("email", "Hi,\nfrom the 12-month met mast record we fitted Weibull k 1.7 and c 8.4 m/s, with air density about 1.21 kg/m3. What's the most probable wind speed?\nCheers, Freya",
     "energy_weibull_wind", {"k": 1.7, "c": 8.4, "rho": 1.21}, "v_most_probable"),

    # ---- power in the wind
    ("textbook", "A wind turbine has a rotor diameter of 82 m. Calculate the power available in the wind at 9 m/s if the air density is 1.225 kg/m³.",
     "energy_wind_power", {"rho": 1.225, "D": 82, "v": 9}, "P_wind"),
    ("phone", "wind pwr 40m rotor, 7m/s, rho 1.2, Cp .42 -> P?",
     "energy_wind_power", {"rho": 1.2, "D": 40, "v": 7, "cp": 0.42}, "P"),
    ("given_find", "Given: D = 150 m; V = 10.5 m/s; ρ = 1.19 kg/m³.\nFind: power in the wind through the swept area.",
     "energy_wind_power", {"rho": 1.19, "D": 150, "v": 10.5}, "P_wind"),
    ("email", "Hi Theo,\nfor the school outreach demo: 2.4 m rotor, 6 m/s breeze, air density 1.225. What's the wind power per square metre of swept area?\nCheers, Amelia",
     "energy_wind_power", {"rho": 1.225, "D": 2.4, "v": 6}, "power_density"),

    # ---- wind shear log
    ("textbook", "Using the logarithmic wind profile, a wind speed of 6.2 m/s is measured at 10 m over farmland with a roughness length of 0.03 m. Estimate the wind speed at a hub height of 100 m.",
     "energy_wind_shear_log", {"v1": 6.2, "h1": 10, "h2": 100, "z0": 0.03}, "v2"),
    ("phone", "log law 5.5m/s @20m, z0 0.1m, speed @80m?",
     "energy_wind_shear_log", {"v1": 5.5, "h1": 20, "h2": 80, "z0": 0.1}, "v2"),
    ("given_find", "Given: v = 7.0 m/s at 40 m; z0 = 0.5 m; forest canopy 20 m tall (displacement height 0.7 × canopy height); target height 120 m.\nFind: wind speed at 120 m (log profile).",
     "energy_wind_shear_log", {"v1": 7.0, "h1": 40, "h2": 120, "z0": 0.5, "d": 20}, "v2"),
    ("email", "Hi,\nthe 30 m cup anemometer reads 6.8 m/s over open grassland (z0 about 0.01 m). Using a log profile, what do we get at the 110 m hub?\nCheers, Liv",
     "energy_wind_shear_log", {"v1": 6.8, "h1": 30, "h2": 110, "z0": 0.01}, "v2"),

    # ---- wind shear power law
    ("textbook", "Using the power law with the 1/7 exponent, estimate the wind speed at 80 m from a measurement of 5.8 m/s at 10 m.",
     "energy_wind_shear_power_law", {"v1": 5.8, "h1": 10, "h2": 80, "alpha": 1.0 / 7.0}, "v2"),
    ("phone", "power law shear alpha 0.2, 6.5 m/s at 50m -> hub 120m",
     "energy_wind_shear_power_law", {"v1": 6.5, "h1": 50, "h2": 120, "alpha": 0.2}, "v2"),
    ("given_find", "Given: v1 = 4.9 m/s at h1 = 18 m; shear exponent α = 0.25; h2 = 95 m.\nFind: v2 (power law).",
     "energy_wind_shear_power_law", {"v1": 4.9, "h1": 18, "h2": 95, "alpha": 0.25}, "v2"),
    ("email", "Hey,\nthe anemometer on the 40 m mast shows 7.3 m/s and we're assuming a shear exponent of 0.16. What's that at the 135 m hub?\nThanks, Ben",
     "energy_wind_shear_power_law", {"v1": 7.3, "h1": 40, "h2": 135, "alpha": 0.16}, "v2"),
]

REFUSED = [
    # ---- textbook
    ("textbook", "A 4-pole induction motor with R1 = 0.3 Ω, X1 = 0.9 Ω, R2' = 0.25 Ω, X2' = 0.9 Ω and Xm = 28 Ω per phase runs at 3 % slip from a 50 Hz supply. Determine its induced torque.",
     "missing: the supply voltage and the stator connection are not given"),
    ("textbook", "Calculate the solar elevation angle at latitude 38° N at 10:00 local standard time on 5 August (day 217), time zone UTC−8.",
     "missing: the longitude is not given"),
    ("textbook", "A 5 MW wind project costs €7 million, earns €1.1 million per year for 20 years and is financed at a 7 % discount rate. Determine its net present value.",
     "capability absent: no project-finance calculation"),
    ("textbook", "A gas turbine operates on an ideal Brayton cycle with a pressure ratio of 12 and a compressor inlet temperature of 300 K. Find the thermal efficiency of the cycle.",
     "capability absent: no gas-turbine cycle thermodynamics"),
    ("textbook", "Using the PVWatts DC model, find the DC power of a 5 kW array at an effective irradiance of 800 W/m², a cell temperature of −300 °C and a temperature coefficient of −0.4 %/K.",
     "impossible: a cell temperature below absolute zero"),
    ("textbook", "Using the Hay–Davies model, find the plane-of-array irradiance on a 30° south-facing surface on day 150 with DNI = 700 W/m², GHI = 650 W/m², DHI = 150 W/m², the sun at zenith 40° and azimuth 180°, and a ground albedo of 1.4.",
     "impossible: albedo greater than 1"),
    ("textbook", "A 60 m diameter rotor in a 10 m/s wind (air density 1.225 kg/m³) operates at a power coefficient of 0.7. Find the power it extracts.",
     "impossible: the power coefficient exceeds the Betz limit 16/27"),
    ("textbook", "Using the Bird clear-sky model with an ozone column of 0.3 cm and precipitable water of 1.5 cm, compute the global horizontal irradiance at a solar zenith angle of 30°.",
     "method not offered: the Bird clear-sky model"),
    ("textbook", "Compute the solar declination on day 100 using the Bourges (1985) formula.",
     "method not offered: only Cooper and Spencer declination formulas"),
    ("textbook", "Compute the equation of time on day 200 using Woolf's (1968) formula.",
     "method not offered: only Spencer and PVCDROM equation-of-time formulas"),
    ("textbook", "A transformer is rated 500 kVA. Determine its efficiency.",
     "too vague / missing: no losses, load or power factor given"),
    ("textbook", "Determine the short-circuit current for a three-phase fault on a 132 kV busbar.",
     "missing: no network impedances or fault level given"),
    ("textbook", "An 11 kV, star-connected, cylindrical-rotor synchronous generator runs at 0.8 power factor lagging with a synchronous reactance of 1.5 Ω per phase. Find its internal EMF.",
     "missing: the armature current is not given"),
    ("textbook", "Two generators, each with 4 % droop, share a 50 MW load increase on a 50 Hz system. Find the resulting frequency deviation.",
     "missing: the generator ratings are not given"),
    ("textbook", "Estimate the cell temperature of a module with the Ross model using a Ross coefficient of 0.03 K·m²/W, at 900 W/m² and an ambient temperature of 25 °C.",
     "method not offered: the Ross cell-temperature model"),

    # ---- phone
    ("phone", "wind pwr thru a 90m rotor at Cp .45, rho 1.1?",
     "missing: the wind speed is not given"),
    ("phone", "battery SoH from the EIS spectrum?",
     "capability absent / too vague: no state-of-health estimation from impedance spectra"),
    ("phone", "payback yrs 6.6kWp rooftop, 9k$ installed, saves 1.4k$/yr",
     "capability absent: no financial payback calculation"),
    ("phone", "declination day 400 cooper",
     "impossible: the day of year must be 1 to 366"),
    ("phone", "air mass kasten-young zen 95°",
     "impossible: the zenith angle must be below 90 degrees"),
    ("phone", "peukert only 1 test: 10A 9h, runtime at 5A?",
     "missing: Peukert's exponent needs at least two tests"),
    ("phone", "H2 tank 50L at 2000 bar 20C, mass?",
     "impossible: the pressure is beyond the valid range of the equation of state (1500 bar)"),
    ("phone", "dc load flow 3 bus, P2 -0.5 P3 -0.3 pu, slack P?",
     "missing: the line reactances are not given"),
    ("phone", "tx 100kVA core loss 2kW, Cu loss at FL 0 W, pf .8 -> load for max eff?",
     "impossible: zero full-load copper loss gives no efficiency maximum"),
    ("phone", "inverter eff sandia model, pdc 3kW, paco 3.8kW?",
     "method not offered: the Sandia inverter model"),
    ("phone", "sunrise lat 78.2 lon 15.6 utc+1 day 172",
     "impossible: polar day, the sun does not set or rise"),
    ("phone", "transformer losses?",
     "too vague: no transformer data"),
    ("phone", "cell temp Fuentes model 800W/m2 25C wind 2m/s",
     "method not offered: the Fuentes thermal model"),
    ("phone", "electrolyser 100 cells 0.9V 500A, kg/h H2",
     "impossible: a cell voltage below the 1.23 V reversible voltage"),
    ("phone", "sync speed 7 pole 50Hz",
     "impossible: the number of poles must be even"),

    # ---- given_find
    ("given_find", "Given: Weibull scale factor c = 8 m/s; ρ = 1.225 kg/m³.\nFind: mean wind power density.",
     "missing: the Weibull shape factor k is not given"),
    ("given_find", "Given: DNI 800 W/m², GHI 700 W/m², DHI 150 W/m²; tilt 30°; surface azimuth 180°; albedo 0.2.\nFind: POA global irradiance (isotropic model).",
     "missing: the solar zenith and azimuth are not given"),
    ("given_find", "Given: GHI 600 W/m²; zenith 40°; day 120.\nFind: DNI using the DIRINT model.",
     "method not offered: the DIRINT model"),
    ("given_find", "Given: blade length 45 m; design tip-speed ratio 8; three blades.\nFind: blade chord at 70 % radius (BEM design).",
     "capability absent: no blade-element-momentum blade design"),
    ("given_find", "Given: lead-acid battery 200 Ah, 12 V.\nFind: cycle life at 50 % depth of discharge.",
     "capability absent: no battery cycle-life model"),
    ("given_find", "Given: X1 = 0.1 pu; X2 = 0.1 pu; bolted fault; Vf = 1.0 pu.\nFind: single line-to-ground fault current.",
     "missing: the zero-sequence reactance X0 is not given"),
    ("given_find", "Given: module NOCT = 45 °C; ambient 25 °C; plane-of-array irradiance −200 W/m².\nFind: cell temperature.",
     "impossible: negative irradiance"),
    ("given_find", "Given: SOC0 = 130 %; capacity 100 Ah; step 1 h; currents 10 A, 10 A (discharge).\nFind: final SOC.",
     "impossible: an initial state of charge above 100 %"),
    ("given_find", "Given: D_ab = 3 m; D_bc = 3 m; D_ca = 9 m.\nFind: GMD of the three-phase line.",
     "impossible: the spacings cannot form a triangle or a straight line"),
    ("given_find", "Given: open-circuit test 230 V, 1 A, 300 W; short-circuit test 12 V, 10 A, 80 W.\nFind: core-loss resistance Rc.",
     "impossible: open-circuit power exceeds V·I"),
    ("given_find", "Given: grid-forming inverter with virtual inertia H = 3 s; load step 10 %.\nFind: initial rate of change of frequency.",
     "capability absent: no RoCoF / virtual-inertia calculation"),
    ("given_find", "Given: hub height 100 m.\nFind: wind speed at hub height.",
     "missing: no measured wind speed, height or shear data"),
    ("given_find", "Given: a PV plant in southern Spain.\nFind: its annual yield.",
     "too vague: no plant size, irradiance or losses"),
    ("given_find", "Given: three-phase induction motor, 400 V, 50 Hz, 4 poles, star; R1, X1, R2', X2', Xm as per nameplate.\nFind: breakdown torque.",
     "missing: the equivalent-circuit values are not given"),
    ("given_find", "Given: day 150; latitude 40° N; longitude 3.7° W; UTC+1.\nFind: sunrise time by the NOAA algorithm with atmospheric refraction correction.",
     "method not offered: only geometric sunrise without refraction"),

    # ---- email
    ("email", "Hi Ana,\nthe pump motor tripped again on overload. Could you tell me its breakdown torque? It's a 4-pole 415 V unit.\nThanks, Jim",
     "missing: no equivalent-circuit parameters"),
    ("email", "Hello,\ncan you calculate the total harmonic distortion at the point of common coupling from our inverter's harmonic current spectrum? I can send the measurements.\nRegards, Vera",
     "capability absent: no harmonic analysis"),
    ("email", "Hi,\nwe need the annual energy from our 3 MW turbine; the mean wind speed on site is about 7 m/s.\nCheers, Owen",
     "missing: no power curve or Weibull parameters"),
    ("email", "Hi,\nplease compute the hydrogen mass stored in our 1 m3 vessel at 300 bar and -300 degC.\nThanks, Lea",
     "impossible: a temperature below absolute zero"),
    ("email", "Dear Dr Singh,\ncould you run an optimal power flow with thermal line limits on the IEEE 14-bus case and send me the locational marginal prices?\nBest, Arjun",
     "capability absent: no optimal power flow or LMPs"),
    ("email", "Hi,\nthe new pack needs 400 V nominal from 3.7 V cells - how many cells do we need in total?\nCheers, Tim",
     "missing: the pack energy and cell capacity are not given"),
    ("email", "Hi,\ncould you run Perez for a 30° south-facing plane on day 172: DNI 100, GHI 60, DHI 55 W/m2, albedo 0.2, sun at zenith 88° and azimuth 300°? I need POA global.\nThanks, Jo",
     "impossible: the Perez model needs a zenith below 87 degrees"),
    ("email", "Hi,\nthe two transformers in parallel at the depot have different ratios, 11/0.415 kV and 11/0.400 kV. What circulating current flows between them?\nRegards, Pete",
     "capability absent: circulating current between unequal ratios is not modelled"),
    ("email", "Hi,\ncould you compute the clear-sky GHI at zenith 35° with the Solis model, aerosol optical depth 0.1 and 1.2 cm precipitable water?\nThanks, Nora",
     "method not offered: the Solis clear-sky model"),
    ("email", "Hey,\nwhat's the efficiency of a fuel cell?\nCheers, Max",
     "too vague: no stack data"),
    ("email", "Hi,\nfor the dispatch exercise: unit 1 costs 100 + 7P + 0.01P² $/h (limits 50-400 MW), unit 2 costs 120 + 8P + 0.012P² $/h (limits 50-500 MW). Demand is 1500 MW. What's the total cost?\nThanks, Lin",
     "impossible: demand exceeds the sum of the units' maximum outputs"),
    ("email", "Hi,\nthe generator delivers 0.9 pu with Pmax 2.0 pu before the fault, 1.2 pu during the fault and 1.5 pu after. What is the critical clearing angle?\nRegards, Yara",
     "impossible: the transfer limit during the fault exceeds the mechanical power"),
    ("email", "Hi,\ncould you estimate the remaining life of our 40 MVA transformer from the DGA results (hydrogen 150 ppm, acetylene 3 ppm)?\nThanks, Rolf",
     "capability absent: no dissolved-gas or ageing analysis"),
    ("email", "Hi,\nwe want to push 500 MW through a 40 ohm tie between two 100 kV buses. What power angle will that need?\nCheers, Ada",
     "impossible: the power exceeds the steady-state limit V1 V2 / X"),
    ("email", "Hi,\ncan you work out the air density at the 100 m hub? The temperature is 12 C at 2 m.\nThanks, Bo",
     "missing: the air pressure is not given"),
]
