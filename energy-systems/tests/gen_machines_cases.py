#!/usr/bin/env python3
"""Reference cases of the machine procedures, computed by CPython 3.11 in the
same order of operations as the procedure bodies, finished to 12 significant
digits.

Regenerate from the repository root:
    python3 energy-systems/tests/gen_machines_cases.py > energy-systems/tests/machines_reference_cases.inc

Each row is {name, key, request inputs as JSON, expected outputs as JSON};
test_machines.cpp solves the inputs and compares every output exactly.
Inputs are plain SI numbers (a rotor speed in rad/s). Deliberate
differences: none.
"""
import cmath
import math
import random

from reference_cases import PI, SQRT3, finish, pf_angle, write_cases

CASES_PER_CAPABILITY = 5


def phase_voltage(VL, connection):
    return VL / SQRT3 if connection == "star" else VL


def synchronous_generator(VL, IL, pf, Xs, Ra=0.0, pf_type="lagging"):
    phi = pf_angle(pf, pf_type)
    V = VL / SQRT3
    I = cmath.rect(IL, -phi)
    E = V + complex(Ra, Xs) * I
    return finish({
        "E_line": SQRT3 * abs(E), "E_phase": abs(E), "delta_deg": math.degrees(cmath.phase(E)),
        "regulation_pct": (100 * (abs(E) - V)) / V, "P": ((3 * V) * IL) * pf,
        "Q": 0.0 if pf == 1 else ((3 * V) * IL) * math.sin(phi),
    })


def induction_motor(VL, f, poles, R1, X1, R2, X2, Xm, slip, connection, P_rot=0.0):
    omega_s = ((4 * PI) * f) / poles
    V_ph = phase_voltage(VL, connection)
    Z1 = complex(R1, X1)
    Zm = complex(0, Xm)
    Z2 = complex(R2 / slip, X2)
    Zp = (Zm * Z2) / (Zm + Z2)
    I1 = V_ph / (Z1 + Zp)
    E1 = V_ph - (I1 * Z1)
    I2 = E1 / Z2
    P_in = 3 * (V_ph * I1.conjugate()).real
    P_ag = ((3 * abs(I2) ** 2) * R2) / slip
    P_conv = (1 - slip) * P_ag
    P_out = P_conv - P_rot
    return finish({
        "I_line": abs(I1) if connection == "star" else SQRT3 * abs(I1), "I2": abs(I2),
        "pf": math.cos(-cmath.phase(I1)), "P_in": P_in, "P_ag": P_ag, "P_conv": P_conv, "T": P_ag / omega_s,
        "P_out": P_out, "efficiency_pct": (100 * P_out) / P_in,
    })


def induction_max_torque(VL, f, poles, R1, X1, R2, X2, Xm, connection):
    V_ph = phase_voltage(VL, connection)
    omega_s = ((4 * PI) * f) / poles
    Z1 = complex(R1, X1)
    Zm = complex(0, Xm)
    V_th = abs((V_ph * Zm) / (Z1 + Zm))
    Z_th = (Z1 * Zm) / (Z1 + Zm)
    root = math.sqrt(Z_th.real ** 2 + (Z_th.imag + X2) ** 2)
    start = induction_motor(VL, f, poles, R1, X1, R2, X2, Xm, 1.0, connection, 0.0)
    return finish({
        "s_maxT": R2 / root, "T_max": ((3 * V_th) * V_th) / ((2 * omega_s) * (Z_th.real + root)),
        "T_start": start["T"], "I_start": start["I_line"], "V_th": V_th, "R_th": Z_th.real, "X_th": Z_th.imag,
    })


def synchronous_speed(f, poles, s=None, n_r=None):
    n_s = (120.0 * f) / poles
    outputs = {"n_sync_rpm": n_s, "omega_sync": ((4 * PI) * f) / poles}
    if s is not None:
        outputs.update({"n_rotor_rpm": n_s * (1 - s), "slip": s, "slip_frequency": s * f})
    if n_r is not None:
        n = (n_r * 60) / (2 * PI)
        slip = (n_s - n) / n_s
        outputs.update({"n_rotor_rpm": n, "slip": slip, "slip_frequency": slip * f})
    return finish(outputs)


BODIES = {
    "energy_synchronous_generator": synchronous_generator,
    "energy_induction_motor": induction_motor,
    "energy_induction_max_torque": induction_max_torque,
    "energy_synchronous_speed": synchronous_speed,
}

GENERATOR_Q1 = dict(VL=480.0, IL=60.0, pf=0.8, Xs=1.0, Ra=0.015)
MOTOR = dict(VL=460.0, f=60.0, poles=4, R1=0.641, X1=1.106, R2=0.332, X2=0.464, Xm=26.3, connection="star")
MOTOR_Q1 = dict(MOTOR, slip=0.022000000000000002)
RPM = 2 * PI / 60  # rad/s per rpm, as the engine converts a rotor speed

# The cases each capability's description names, then seeded random ones.
NAMED = [
    ("generator, worked example", "energy_synchronous_generator",
     dict(VL=173.20508075688772, IL=10.0, pf=1.0, Xs=10.0)),
    ("generator, first documented question", "energy_synchronous_generator", GENERATOR_Q1),
    ("generator, leading", "energy_synchronous_generator", dict(GENERATOR_Q1, pf_type="leading")),
    ("generator, unit pf leading", "energy_synchronous_generator", dict(GENERATOR_Q1, pf=1.0, pf_type="leading")),
    ("motor, first documented question", "energy_induction_motor", MOTOR_Q1),
    ("motor, rotational loss", "energy_induction_motor", dict(MOTOR_Q1, P_rot=1100.0)),
    ("motor, rotational loss above the converted power", "energy_induction_motor", dict(MOTOR_Q1, P_rot=20000.0)),
    ("motor, delta", "energy_induction_motor", dict(MOTOR_Q1, connection="delta")),
    ("motor, standstill", "energy_induction_motor", dict(MOTOR_Q1, slip=1.0)),
    ("motor, worked example", "energy_induction_motor",
     dict(VL=692.8203230275509, f=50.0, poles=4, R1=0.0, X1=2.0, R2=1.5, X2=2.0, Xm=1e12, slip=0.5,
          connection="star")),
    ("motor, two poles and no stator impedance", "energy_induction_motor",
     dict(MOTOR_Q1, poles=2, R1=0.0, X1=0.0)),
    ("max torque, first documented question", "energy_induction_max_torque", MOTOR),
    ("max torque, delta", "energy_induction_max_torque", dict(MOTOR, connection="delta")),
    ("max torque, beyond standstill", "energy_induction_max_torque", dict(MOTOR, R2=2.0)),
    ("max torque, third documented question", "energy_induction_max_torque",
     dict(MOTOR, R1=0.0, X1=1.0, R2=0.2, X2=1.0, Xm=1e12)),
    ("max torque, worked example", "energy_induction_max_torque",
     dict(VL=692.8203230275509, f=50.0, poles=4, R1=0.0, X1=1.0, R2=0.2, X2=1.0, Xm=1e12, connection="star")),
    ("max torque, no stator impedance", "energy_induction_max_torque",
     dict(MOTOR, R1=0.0, X1=0.0, R2=0.2, X2=1.0)),
    ("speed, 50 Hz and 4 poles", "energy_synchronous_speed", dict(f=50.0, poles=4)),
    ("speed, slip 3%", "energy_synchronous_speed", dict(f=60.0, poles=4, s=0.03)),
    ("speed, rotor at 1150 rpm", "energy_synchronous_speed", dict(f=60.0, poles=6, n_r=1150 * RPM)),
    ("speed, 2 poles", "energy_synchronous_speed", dict(f=50.0, poles=2)),
    ("speed, 200 poles", "energy_synchronous_speed", dict(f=50.0, poles=200)),
    ("speed, negative slip", "energy_synchronous_speed", dict(f=50.0, poles=4, s=-0.5)),
    ("speed, slip 1", "energy_synchronous_speed", dict(f=50.0, poles=4, s=1.0)),
    ("speed, rotor at rest", "energy_synchronous_speed", dict(f=50.0, poles=4, n_r=0.0)),
    ("speed, rotor above synchronism", "energy_synchronous_speed", dict(f=50.0, poles=4, n_r=1600 * RPM)),
]


def random_rows(rng):
    def u(lo, hi):
        return round(rng.uniform(lo, hi), 6)

    for n in range(CASES_PER_CAPABILITY):
        inputs = dict(VL=u(100.0, 15000.0), IL=u(1.0, 2000.0), pf=u(0.05, 1.0), Xs=u(0.1, 50.0), Ra=u(0.0, 2.0))
        if n % 2:
            inputs["pf_type"] = "leading"
        yield ("generator %d" % n, "energy_synchronous_generator", inputs)
        machine = dict(VL=u(200.0, 6600.0), f=u(25.0, 400.0), poles=rng.choice([2, 4, 6, 8, 12, 64]),
                       R1=u(0.0, 3.0), X1=u(0.0, 5.0), R2=u(0.01, 3.0), X2=u(0.01, 5.0), Xm=u(5.0, 500.0),
                       connection=rng.choice(["star", "delta"]))
        yield ("motor %d" % n, "energy_induction_motor", dict(machine, slip=u(0.001, 1.0), P_rot=u(0.0, 500.0)))
        yield ("max torque %d" % n, "energy_induction_max_torque", machine)
        speed = dict(f=u(1.0, 1000.0), poles=rng.choice(range(2, 201, 2)))
        if n % 3 == 1:
            speed["s"] = u(-0.99, 1.99)
        elif n % 3 == 2:
            speed["n_r"] = u(-500.0, 5000.0)
        yield ("speed %d" % n, "energy_synchronous_speed", speed)


def main():
    write_cases("gen_machines_cases.py", ((name, key, inputs, BODIES[key](**inputs))
                      for name, key, inputs in NAMED + list(random_rows(random.Random(20261214)))))


if __name__ == "__main__":
    main()
