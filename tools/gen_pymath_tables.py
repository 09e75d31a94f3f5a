#!/usr/bin/env python3
"""Generate qv-engine/src/numeric/pymath_tables.cpp, the constant tables of the float
kernels in pymath.cpp.

Usage:  python3 tools/gen_pymath_tables.py > qv-engine/src/numeric/pymath_tables.cpp

Requires python mpmath (exact values are computed at 300 bits and rounded once
to the nearest double, ties to even).

What is computed here and what is transcribed:
  * exp table (float_exp, float_pow): computed. For k = 0..127, with H_k the
    double nearest 2^(k/128): word 0 = the double nearest (2^(k/128) - H_k)/H_k,
    word 1 = bits(H_k) - k * 2^45.
  * pow logarithm table (float_pow): computed. Row i covers the bit patterns
    0x3fe6955500000000 + i * 2^45 (with the exponent removed); with m the
    centre of that interval of values, invc = round(128/m)/128 for m < 1 and
    round(256/m)/256 otherwise; logc = round(2^43 log(1/invc)) / 2^43;
    logctail = log(1/invc) - logc rounded to nearest.
  * factorials 0! .. 22!: computed (all exact doubles).
  * log and log2 tables (float_log, float_log2): the rows of the Arm Optimized
    Routines tables (math/log_data.c, 128 rows, and math/log2_data.c, 64 rows,
    Copyright (c) 2018 Arm Limited, Apache-2.0), whose invc were picked by a
    search that cannot be replayed from a rule; they are transcribed below as
    data and only checked here (invc close to 1/centre, logc close to
    log(1/invc)).
"""
import struct
import sys

import mpmath

mpmath.mp.prec = 300


def bits(d):
    return struct.unpack('<Q', struct.pack('<d', d))[0]


def from_bits(u):
    return struct.unpack('<d', struct.pack('<Q', u))[0]


def nearest(x):
    """The double nearest to the mpf x (ties to even)."""
    return float(mpmath.mpf(x))


def hexf(d):
    return d.hex() if d != 0 else ('-0x0p+0' if str(d)[0] == '-' else '0x0p+0')


# --- Published rows (transcribed; see the module docstring). -----------------
# float_log: (invc, logc), 128 rows.
LOG_ROWS = """
0x1.734f0c3e0de9fp+0 -0x1.7cc7f79e69000p-2
0x1.713786a2ce91fp+0 -0x1.76feec20d0000p-2
0x1.6f26008fab5a0p+0 -0x1.713e31351e000p-2
0x1.6d1a61f138c7dp+0 -0x1.6b85b38287800p-2
0x1.6b1490bc5b4d1p+0 -0x1.65d5590807800p-2
0x1.69147332f0cbap+0 -0x1.602d076180000p-2
0x1.6719f18224223p+0 -0x1.5a8ca86909000p-2
0x1.6524f99a51ed9p+0 -0x1.54f4356035000p-2
0x1.63356aa8f24c4p+0 -0x1.4f637c36b4000p-2
0x1.614b36b9ddc14p+0 -0x1.49da7fda85000p-2
0x1.5f66452c65c4cp+0 -0x1.445923989a800p-2
0x1.5d867b5912c4fp+0 -0x1.3edf439b0b800p-2
0x1.5babccb5b90dep+0 -0x1.396ce448f7000p-2
0x1.59d61f2d91a78p+0 -0x1.3401e17bda000p-2
0x1.5805612465687p+0 -0x1.2e9e2ef468000p-2
0x1.56397cee76bd3p+0 -0x1.2941b3830e000p-2
0x1.54725e2a77f93p+0 -0x1.23ec58cda8800p-2
0x1.52aff42064583p+0 -0x1.1e9e129279000p-2
0x1.50f22dbb2bddfp+0 -0x1.1956d2b48f800p-2
0x1.4f38f4734ded7p+0 -0x1.141679ab9f800p-2
0x1.4d843cfde2840p+0 -0x1.0edd094ef9800p-2
0x1.4bd3ec078a3c8p+0 -0x1.09aa518db1000p-2
0x1.4a27fc3e0258ap+0 -0x1.047e65263b800p-2
0x1.4880524d48434p+0 -0x1.feb224586f000p-3
0x1.46dce1b192d0bp+0 -0x1.f474a7517b000p-3
0x1.453d9d3391854p+0 -0x1.ea4443d103000p-3
0x1.43a2744b4845ap+0 -0x1.e020d44e9b000p-3
0x1.420b54115f8fbp+0 -0x1.d60a22977f000p-3
0x1.40782da3ef4b1p+0 -0x1.cc00104959000p-3
0x1.3ee8f5d57fe8fp+0 -0x1.c202956891000p-3
0x1.3d5d9a00b4ce9p+0 -0x1.b81178d811000p-3
0x1.3bd60c010c12bp+0 -0x1.ae2c9ccd3d000p-3
0x1.3a5242b75dab8p+0 -0x1.a45402e129000p-3
0x1.38d22cd9fd002p+0 -0x1.9a877681df000p-3
0x1.3755bc5847a1cp+0 -0x1.90c6d69483000p-3
0x1.35dce49ad36e2p+0 -0x1.87120a645c000p-3
0x1.34679984dd440p+0 -0x1.7d68fb4143000p-3
0x1.32f5cceffcb24p+0 -0x1.73cb83c627000p-3
0x1.3187775a10d49p+0 -0x1.6a39a9b376000p-3
0x1.301c8373e3990p+0 -0x1.60b3154b7a000p-3
0x1.2eb4ebb95f841p+0 -0x1.5737d76243000p-3
0x1.2d50a0219a9d1p+0 -0x1.4dc7b8fc23000p-3
0x1.2bef9a8b7fd2ap+0 -0x1.4462c51d20000p-3
0x1.2a91c7a0c1babp+0 -0x1.3b08abc830000p-3
0x1.293726014b530p+0 -0x1.31b996b490000p-3
0x1.27dfa5757a1f5p+0 -0x1.2875490a44000p-3
0x1.268b39b1d3bbfp+0 -0x1.1f3b9f879a000p-3
0x1.2539d838ff5bdp+0 -0x1.160c8252ca000p-3
0x1.23eb7aac9083bp+0 -0x1.0ce7f57f72000p-3
0x1.22a012ba940b6p+0 -0x1.03cdc49fea000p-3
0x1.2157996cc4132p+0 -0x1.f57bdbc4b8000p-4
0x1.201201dd2fc9bp+0 -0x1.e370896404000p-4
0x1.1ecf4494d480bp+0 -0x1.d17983ef94000p-4
0x1.1d8f5528f6569p+0 -0x1.bf9674ed8a000p-4
0x1.1c52311577e7cp+0 -0x1.adc79202f6000p-4
0x1.1b17c74cb26e9p+0 -0x1.9c0c3e7288000p-4
0x1.19e010c2c1ab6p+0 -0x1.8a646b372c000p-4
0x1.18ab07bb670bdp+0 -0x1.78d01b3ac0000p-4
0x1.1778a25efbcb6p+0 -0x1.674f145380000p-4
0x1.1648d354c31dap+0 -0x1.55e0e6d878000p-4
0x1.151b990275fddp+0 -0x1.4485cdea1e000p-4
0x1.13f0ea432d24cp+0 -0x1.333d94d6aa000p-4
0x1.12c8b7210f9dap+0 -0x1.22079f8c56000p-4
0x1.11a3028ecb531p+0 -0x1.10e4698622000p-4
0x1.107fbda8434afp+0 -0x1.ffa6c6ad20000p-5
0x1.0f5ee0f4e6bb3p+0 -0x1.dda8d4a774000p-5
0x1.0e4065d2a9fcep+0 -0x1.bbcece4850000p-5
0x1.0d244632ca521p+0 -0x1.9a1894012c000p-5
0x1.0c0a77ce2981ap+0 -0x1.788583302c000p-5
0x1.0af2f83c636d1p+0 -0x1.5715e67d68000p-5
0x1.09ddb98a01339p+0 -0x1.35c8a49658000p-5
0x1.08cabaf52e7dfp+0 -0x1.149e364154000p-5
0x1.07b9f2f4e28fbp+0 -0x1.e72c082eb8000p-6
0x1.06ab58c358f19p+0 -0x1.a55f152528000p-6
0x1.059eea5ecf92cp+0 -0x1.63d62cf818000p-6
0x1.04949cdd12c90p+0 -0x1.228fb8caa0000p-6
0x1.038c6c6f0ada9p+0 -0x1.c317b20f90000p-7
0x1.02865137932a9p+0 -0x1.419355daa0000p-7
0x1.0182427ea7348p+0 -0x1.81203c2ec0000p-8
0x1.008040614b195p+0 -0x1.0040979240000p-9
0x1.fe01ff726fa1ap-1 0x1.feff384900000p-9
0x1.fa11cc261ea74p-1 0x1.7dc41353d0000p-7
0x1.f6310b081992ep-1 0x1.3cea3c4c28000p-6
0x1.f25f63ceeadcdp-1 0x1.b9fc114890000p-6
0x1.ee9c8039113e7p-1 0x1.1b0d8ce110000p-5
0x1.eae8078cbb1abp-1 0x1.58a5bd001c000p-5
0x1.e741aa29d0c9bp-1 0x1.95c8340d88000p-5
0x1.e3a91830a99b5p-1 0x1.d276aef578000p-5
0x1.e01e009609a56p-1 0x1.07598e598c000p-4
0x1.dca01e577bb98p-1 0x1.253f5e30d2000p-4
0x1.d92f20b7c9103p-1 0x1.42edd8b380000p-4
0x1.d5cac66fb5ccep-1 0x1.606598757c000p-4
0x1.d272caa5ede9dp-1 0x1.7da76356a0000p-4
0x1.cf26e3e6b2ccdp-1 0x1.9ab434e1c6000p-4
0x1.cbe6da2a77902p-1 0x1.b78c7bb0d6000p-4
0x1.c8b266d37086dp-1 0x1.d431332e72000p-4
0x1.c5894bd5d5804p-1 0x1.f0a3171de6000p-4
0x1.c26b533bb9f8cp-1 0x1.067152b914000p-3
0x1.bf583eeece73fp-1 0x1.147858292b000p-3
0x1.bc4fd75db96c1p-1 0x1.2266ecdca3000p-3
0x1.b951e0c864a28p-1 0x1.303d7a6c55000p-3
0x1.b65e2c5ef3e2cp-1 0x1.3dfc33c331000p-3
0x1.b374867c9888bp-1 0x1.4ba366b7a8000p-3
0x1.b094b211d304ap-1 0x1.5933928d1f000p-3
0x1.adbe885f2ef7ep-1 0x1.66acd2418f000p-3
0x1.aaf1d31603da2p-1 0x1.740f8ec669000p-3
0x1.a82e63fd358a7p-1 0x1.815c0f51af000p-3
0x1.a5740ef09738bp-1 0x1.8e92954f68000p-3
0x1.a2c2a90ab4b27p-1 0x1.9bb3602f84000p-3
0x1.a01a01393f2d1p-1 0x1.a8bed1c2c0000p-3
0x1.9d79f24db3c1bp-1 0x1.b5b515c01d000p-3
0x1.9ae2505c7b190p-1 0x1.c2967ccbcc000p-3
0x1.9852ef297ce2fp-1 0x1.cf635d5486000p-3
0x1.95cbaeea44b75p-1 0x1.dc1bd3446c000p-3
0x1.934c69de74838p-1 0x1.e8c01b8cfe000p-3
0x1.90d4f2f6752e6p-1 0x1.f5509c0179000p-3
0x1.8e6528effd79dp-1 0x1.00e6c121fb800p-2
0x1.8bfce9fcc007cp-1 0x1.071b80e93d000p-2
0x1.899c0dabec30ep-1 0x1.0d46b9e867000p-2
0x1.87427aa2317fbp-1 0x1.13687334bd000p-2
0x1.84f00acb39a08p-1 0x1.1980d67234800p-2
0x1.82a49e8653e55p-1 0x1.1f8ffe0cc8000p-2
0x1.8060195f40260p-1 0x1.2595fd7636800p-2
0x1.7e22563e0a329p-1 0x1.2b9300914a800p-2
0x1.7beb377dcb5adp-1 0x1.3187210436000p-2
0x1.79baa679725c2p-1 0x1.377266dec1800p-2
0x1.77907f2170657p-1 0x1.3d54ffbaf3000p-2
0x1.756cadbd6130cp-1 0x1.432eee32fe000p-2
"""

# float_log2: (invc, logc), 64 rows.
LOG2_ROWS = """
0x1.724286bb1acf8p+0 -0x1.1095feecdb000p-1
0x1.6e1f766d2cca1p+0 -0x1.08494bd76d000p-1
0x1.6a13d0e30d48ap+0 -0x1.00143aee8f800p-1
0x1.661ec32d06c85p+0 -0x1.efec5360b4000p-2
0x1.623fa951198f8p+0 -0x1.dfdd91ab7e000p-2
0x1.5e75ba4cf026cp+0 -0x1.cffae0cc79000p-2
0x1.5ac055a214fb8p+0 -0x1.c043811fda000p-2
0x1.571ed0f166e1ep+0 -0x1.b0b67323ae000p-2
0x1.53909590bf835p+0 -0x1.a152f5a2db000p-2
0x1.5014fed61adddp+0 -0x1.9217f5af86000p-2
0x1.4cab88e487bd0p+0 -0x1.8304db0719000p-2
0x1.49539b4334feep+0 -0x1.74189f9a9e000p-2
0x1.460cbdfafd569p+0 -0x1.6552bb5199000p-2
0x1.42d664ee4b953p+0 -0x1.56b23a29b1000p-2
0x1.3fb01111dd8a6p+0 -0x1.483650f5fa000p-2
0x1.3c995b70c5836p+0 -0x1.39de937f6a000p-2
0x1.3991c4ab6fd4ap+0 -0x1.2baa1538d6000p-2
0x1.3698e0ce099b5p+0 -0x1.1d98340ca4000p-2
0x1.33ae48213e7b2p+0 -0x1.0fa853a40e000p-2
0x1.30d191985bdb1p+0 -0x1.01d9c32e73000p-2
0x1.2e025cab271d7p+0 -0x1.e857da2fa6000p-3
0x1.2b404cf13cd82p+0 -0x1.cd3c8633d8000p-3
0x1.288b02c7ccb50p+0 -0x1.b26034c14a000p-3
0x1.25e2263944de5p+0 -0x1.97c1c2f4fe000p-3
0x1.234563d8615b1p+0 -0x1.7d6023f800000p-3
0x1.20b46e33eaf38p+0 -0x1.633a71a05e000p-3
0x1.1e2eefdcda3ddp+0 -0x1.494f5e9570000p-3
0x1.1bb4a580b3930p+0 -0x1.2f9e424e0a000p-3
0x1.19453847f2200p+0 -0x1.162595afdc000p-3
0x1.16e06c0d5d73cp+0 -0x1.f9c9a75bd8000p-4
0x1.1485f47b7e4c2p+0 -0x1.c7b575bf9c000p-4
0x1.12358ad0085d1p+0 -0x1.960c60ff48000p-4
0x1.0fef00f532227p+0 -0x1.64ce247b60000p-4
0x1.0db2077d03a8fp+0 -0x1.33f78b2014000p-4
0x1.0b7e6d65980d9p+0 -0x1.0387d1a42c000p-4
0x1.0953efe7b408dp+0 -0x1.a6f9208b50000p-5
0x1.07325cac53b83p+0 -0x1.47a954f770000p-5
0x1.05197e40d1b5cp+0 -0x1.d23a8c50c0000p-6
0x1.03091c1208ea2p+0 -0x1.16a2629780000p-6
0x1.0101025b37e21p+0 -0x1.720f8d8e80000p-8
0x1.fc07ef9caa76bp-1 0x1.6fe53b1500000p-7
0x1.f4465d3f6f184p-1 0x1.11ccce10f8000p-5
0x1.ecc079f84107fp-1 0x1.c4dfc8c8b8000p-5
0x1.e573a99975ae8p-1 0x1.3aa321e574000p-4
0x1.de5d6f0bd3de6p-1 0x1.918a0d08b8000p-4
0x1.d77b681ff38b3p-1 0x1.e72e9da044000p-4
0x1.d0cb5724de943p-1 0x1.1dcd2507f6000p-3
0x1.ca4b2dc0e7563p-1 0x1.476ab03dea000p-3
0x1.c3f8ee8d6cb51p-1 0x1.7074377e22000p-3
0x1.bdd2b4f020c4cp-1 0x1.98ede8ba94000p-3
0x1.b7d6c006015cap-1 0x1.c0db86ad2e000p-3
0x1.b20366e2e338fp-1 0x1.e840aafcee000p-3
0x1.ac57026295039p-1 0x1.0790ab4678000p-2
0x1.a6d01bc2731ddp-1 0x1.1ac056801c000p-2
0x1.a16d3bc3ff18bp-1 0x1.2db11d4fee000p-2
0x1.9c2d14967feadp-1 0x1.406464ec58000p-2
0x1.970e4f47c9902p-1 0x1.52dbe093af000p-2
0x1.920fb3982bcf2p-1 0x1.651902050d000p-2
0x1.8d30187f759f1p-1 0x1.771d2cdeaf000p-2
0x1.886e5ebb9f66dp-1 0x1.88e9c857d9000p-2
0x1.83c97b658b994p-1 0x1.9a80155e16000p-2
0x1.7f405ffc61022p-1 0x1.abe186ed3d000p-2
0x1.7ad22181415cap-1 0x1.bd0f2aea0e000p-2
0x1.767dcf99eff8cp-1 0x1.ce0a43dbf4000p-2
"""


def parse_rows(text):
    return [tuple(float.fromhex(w) for w in line.split()) for line in text.strip().splitlines()]


def interval_of_row(i, off, table_bits):
    """Values z whose reduced bit pattern falls in row i: [lo, hi)."""
    step = 1 << (52 - table_bits)
    lo_bits = off + i * step
    hi_bits = lo_bits + step
    # Row patterns wrap past the exponent of 1 back into [off, 2 off).
    def value(b):
        v = mpmath.mpf(from_bits(b & 0x7fffffffffffffff)) if b < 0x7ff0000000000000 else None
        return v
    lo = value(lo_bits)
    hi = value(hi_bits)
    return lo, hi


def check_published(rows, off, table_bits, log_fn, name):
    warnings = 0
    for i, (invc, logc) in enumerate(rows):
        lo, hi = interval_of_row(i, off, table_bits)
        centre = (lo + hi) / 2
        rel = abs(mpmath.mpf(invc) * centre - 1)
        if rel > 2 * mpmath.mpf(2) ** -table_bits:
            sys.exit(f'{name} row {i}: invc {invc.hex()} is not near 1/centre')
        exact = log_fn(1 / mpmath.mpf(invc))
        if nearest(exact) != logc:
            warnings += 1
    if warnings:
        print(f'note: {name}: {warnings} rows whose logc is not log(1/invc) rounded '
              f'(published values kept)', file=sys.stderr)


def exp_table():
    words = []
    for k in range(128):
        exact = mpmath.mpf(2) ** (mpmath.mpf(k) / 128)
        h = nearest(exact)
        tail = nearest((exact - h) / h)
        words.append((bits(tail), (bits(h) - (k << 45)) & 0xffffffffffffffff))
    return words


def pow_log_table():
    off = 0x3fe6955500000000
    rows = []
    for i in range(128):
        lo, hi = interval_of_row(i, off, 7)
        m = (lo + hi) / 2
        if m < 1:
            invc = float(mpmath.nint(128 / m) / 128)
        else:
            invc = float(mpmath.nint(256 / m) / 256)
        exact = mpmath.log(1 / mpmath.mpf(invc))
        logc = float(mpmath.nint(exact * mpmath.mpf(2) ** 43) / mpmath.mpf(2) ** 43)
        logctail = nearest(exact - logc)
        rows.append((invc, logc, logctail))
    return rows


def main():
    log_rows = parse_rows(LOG_ROWS)
    log2_rows = parse_rows(LOG2_ROWS)
    assert len(log_rows) == 128 and len(log2_rows) == 64
    check_published(log_rows, 0x3fe6000000000000, 7, mpmath.log, 'log')
    check_published(log2_rows, 0x3fe6000000000000, 6, lambda v: mpmath.log(v, 2), 'log2')

    out = []
    w = out.append
    w('// Constant tables of the float kernels (pymath.cpp).')
    w('//')
    w('// GENERATED by tools/gen_pymath_tables.py; do not edit by hand.')
    w('// The exponential table, the power-logarithm table and the factorials are')
    w('// computed there from their construction rules with python mpmath (exact')
    w('// values rounded once to the nearest double). The log and log2 rows are the')
    w('// published rows of the Arm Optimized Routines (math/log_data.c and')
    w('// math/log2_data.c, Copyright (c) 2018 Arm Limited, Apache-2.0), kept as data')
    w('// in the generator and checked there.')
    w('#include "numeric/pymath.h"')
    w('')
    w('namespace qv::pymath_tables {')
    w('')
    w('// Pairs (relative tail of 2^(k/128), bits of H_k minus k * 2^45), k = 0..127.')
    w('const std::uint64_t kExpTable[2 * kExpTableSize] = {')
    for k, (a, b) in enumerate(exp_table()):
        w(f'    0x{a:016x}, 0x{b:016x},  // k = {k}')
    w('};')
    w('')
    w('// float_log rows (invc, logc); subintervals of [0x1.6p-1, 0x1.6p0).')
    w('const LogRow kLogTable[kLogTableSize] = {')
    for invc, logc in log_rows:
        w(f'    {{{hexf(invc)}, {hexf(logc)}}},')
    w('};')
    w('')
    w('// float_log2 rows (invc, logc = log2(1/invc)); subintervals of [0x1.6p-1, 0x1.6p0).')
    w('const LogRow kLog2Table[kLog2TableSize] = {')
    for invc, logc in log2_rows:
        w(f'    {{{hexf(invc)}, {hexf(logc)}}},')
    w('};')
    w('')
    w('// float_pow rows (invc, logc, logctail); subintervals of [0x1.69555p-1, 0x1.69555p0).')
    w('const PowLogRow kPowLogTable[kPowLogTableSize] = {')
    for invc, logc, tail in pow_log_table():
        w(f'    {{{hexf(invc)}, {hexf(logc)}, {hexf(tail)}}},')
    w('};')
    w('')
    w('// Gamma(1) .. Gamma(23), that is 0! .. 22!, all exact doubles.')
    w('const double kFactorials[kFactorialCount] = {')
    f = 1
    for n in range(23):
        if n > 0:
            f *= n
        assert float(f) == f
        w(f'    {f}.0,')
    w('};')
    w('')
    w('}  // namespace qv::pymath_tables')
    print('\n'.join(out))


if __name__ == '__main__':
    main()
