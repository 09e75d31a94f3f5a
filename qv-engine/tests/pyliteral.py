"""The literal syntax of the C++ test reader (tests/test_literal.h), shared by
the scripts that generate the differential tables."""
from fractions import Fraction


def lit(v):
    """A value as a literal the test reader parses back to the same value."""
    if isinstance(v, bool) or v is None:
        return repr(v)
    if isinstance(v, int):
        return str(v)
    if isinstance(v, float):
        return repr(v)
    if isinstance(v, complex):
        return 'complex(%r, %r)' % (v.real, v.imag)
    if isinstance(v, Fraction):
        return 'Fraction(%d, %d)' % (v.numerator, v.denominator)
    if isinstance(v, str):
        return repr(v)
    if isinstance(v, list):
        return '[' + ', '.join(lit(x) for x in v) + ']'
    if isinstance(v, tuple):
        return '(' + ', '.join(lit(x) for x in v) + (',)' if len(v) == 1 else ')')
    if isinstance(v, dict):
        return '{' + ', '.join(lit(k) + ': ' + lit(x) for k, x in v.items()) + '}'
    if isinstance(v, set):
        return 'set([' + ', '.join(lit(x) for x in v) + '])'
    raise TypeError(type(v))
