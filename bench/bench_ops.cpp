// The operators in the loops the procedures run: small-int, float and
// 1000-bit big-int arithmetic, < on floats, complex multiplication and str
// concatenation. bench_ops.py beside this file runs the same loops in
// CPython 3.11, alternating rounds with this program when given its path:
//   python3 bench/bench_ops.py build/bench/qv_bench 5
// Measured with one-block texts and complex products inline (g++ 12 -O3,
// CPython 3.11, a quiet moment of a shared machine, CPU medians of 5
// alternating rounds, so a rough guide): small ints 4.5 ns against 66 ns,
// floats 10.2 ns against 53 ns (5.2x), complex multiply 9.0 ns against
// 37 ns (4.2x: the product is 27 instructions, but z passes through memory
// as two 8-byte stores read back by one 16-byte load, which stalls store
// forwarding), str concatenation 24.5 ns against 47 ns (1.9x, one
// allocation per text whatever its length).
#include <benchmark/benchmark.h>

#include "runtime/py_ops.h"

namespace {

using qv::PyValue;

// s = s + i * 3 - i
void BM_ops_small_int(benchmark::State& state) {
  PyValue s = PyValue::from_int(0);
  const PyValue three = PyValue::from_int(3);
  std::int64_t i = 0;
  for (auto _ : state) {
    PyValue iv = PyValue::from_int(i++);
    PyValue t = std::move(qv::py_mul(iv, three).value());
    PyValue u = std::move(qv::py_add(s, t).value());
    s = std::move(qv::py_sub(u, iv).value());
  }
  benchmark::DoNotOptimize(s);
}

// x = x * 1.0000001 + 0.5 - y / 3.0
void BM_ops_float(benchmark::State& state) {
  PyValue x = PyValue::from_float(1.0);
  const PyValue y = PyValue::from_float(2.5);
  const PyValue k = PyValue::from_float(1.0000001);
  const PyValue half = PyValue::from_float(0.5);
  const PyValue three = PyValue::from_float(3.0);
  for (auto _ : state) {
    PyValue t = std::move(qv::py_mul(x, k).value());
    PyValue u = std::move(qv::py_add(t, half).value());
    PyValue v = std::move(qv::py_truediv(y, three).value());
    x = std::move(qv::py_sub(u, v).value());
  }
  benchmark::DoNotOptimize(x);
}

// a = a + b - c; p = b * c   (b, c of 1000 bits)
void BM_ops_bigint_1000(benchmark::State& state) {
  mpz_class b_mpz, c_mpz;
  mpz_ui_pow_ui(b_mpz.get_mpz_t(), 3, 630);  // 999 bits
  mpz_ui_pow_ui(c_mpz.get_mpz_t(), 7, 356);  // 1000 bits
  PyValue a = qv::value_from_bigint(b_mpz);
  const PyValue b = qv::value_from_bigint(b_mpz);
  const PyValue c = qv::value_from_bigint(c_mpz);
  PyValue p;
  for (auto _ : state) {
    PyValue t = std::move(qv::py_add(a, b).value());
    a = std::move(qv::py_sub(t, c).value());
    p = std::move(qv::py_mul(b, c).value());
  }
  benchmark::DoNotOptimize(a);
  benchmark::DoNotOptimize(p);
}

// x < y   (floats)
void BM_ops_float_lt(benchmark::State& state) {
  const PyValue x = PyValue::from_float(1.5);
  const PyValue y = PyValue::from_float(2.5);
  std::int64_t n = 0;
  for (auto _ : state) n += *qv::py_lt(x, y);
  benchmark::DoNotOptimize(n);
}

// z = z * w   (complex; |w| = 1 keeps z finite)
void BM_ops_complex_mul(benchmark::State& state) {
  PyValue z = PyValue::from_complex(1.0, 0.5);
  const PyValue w = PyValue::from_complex(0.6, 0.8);
  for (auto _ : state) z = std::move(qv::py_mul(z, w).value());
  benchmark::DoNotOptimize(z);
}

// t = a + b   (str: a 12-byte result, and a 43-byte one that no longer
// fits in a small-string buffer)
void str_concat(benchmark::State& state, const char* left, const char* right) {
  const PyValue a = qv::new_str(left);
  const PyValue b = qv::new_str(right);
  PyValue t;
  for (auto _ : state) t = std::move(qv::py_add(a, b).value());
  benchmark::DoNotOptimize(t);
}
void BM_ops_str_concat_short(benchmark::State& state) { str_concat(state, "power", "_factor"); }
void BM_ops_str_concat_long(benchmark::State& state) {
  str_concat(state, "apparent power of the ", "three-phase load (VA)");
}

BENCHMARK(BM_ops_small_int);
BENCHMARK(BM_ops_float);
BENCHMARK(BM_ops_bigint_1000);
BENCHMARK(BM_ops_float_lt);
BENCHMARK(BM_ops_complex_mul);
BENCHMARK(BM_ops_str_concat_short);
BENCHMARK(BM_ops_str_concat_long);

}  // namespace
