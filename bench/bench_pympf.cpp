// The extended-precision exp, log and sin at 53, 100 and 1000 bits, through
// the same entry the mpmath module uses (argument conversion and the result
// value included). Compare with python mpmath at the same precisions:
//   python3 -m timeit -s "import mpmath; mpmath.mp.prec=100; x=mpmath.mpf('0.7')" "mpmath.exp(x)"
//
// The mpf operators + * / at 53, 113 and 333 bits through the runtime's
// operators (a new value each time), each beside raw MPFR in this process
// (BM_mpf_hook_add: the mpf slot without the runtime's dispatch):
// BM_mpfr_* writes into a number made once, BM_mpfr_fresh_* makes and clears
// the result number each time as a value must.
#include <benchmark/benchmark.h>

#include "modules/mpmath/pympf.h"
#include "runtime/py_ops.h"

namespace {

void run(benchmark::State& state, const char* name) {
  const auto bits = static_cast<std::uint64_t>(state.range(0));
  qv::PrecisionGuard restore;
  qv::set_working_precision(bits);
  // At 53 bits mpf() of a text is refused: the argument is the float.
  const qv::PyValue x = bits <= 53 ? qv::PyValue::from_float(0.7) : qv::mpf_builtin(qv::new_str("0.7")).value();
  for (auto _ : state) {
    qv::HookResult r = qv::mpmath_extended_unary(name, x);
    benchmark::DoNotOptimize(r);
  }
}

void BM_mpf_exp(benchmark::State& state) { run(state, "exp"); }
void BM_mpf_log(benchmark::State& state) { run(state, "log"); }
void BM_mpf_sin(benchmark::State& state) { run(state, "sin"); }

BENCHMARK(BM_mpf_exp)->Arg(53)->Arg(100)->Arg(1000);
BENCHMARK(BM_mpf_log)->Arg(53)->Arg(100)->Arg(1000);
BENCHMARK(BM_mpf_sin)->Arg(53)->Arg(100)->Arg(1000);

// Two operands of the given precision: 1/3 and 7/5 at bits (mpf values made
// at 200 bits above 53 so both have every bit set at any benchmarked size).
std::pair<qv::PyValue, qv::PyValue> operands(std::uint64_t bits) {
  qv::PrecisionGuard restore;
  qv::set_working_precision(std::max<std::uint64_t>(bits, 113));
  qv::PyValue one = qv::mpf_builtin(qv::PyValue::from_int(1)).value();
  qv::PyValue a = qv::py_truediv(one, qv::PyValue::from_int(3)).value();
  qv::PyValue b = qv::py_truediv(qv::mpf_builtin(qv::PyValue::from_int(7)).value(), qv::PyValue::from_int(5)).value();
  return {a, b};
}

template <qv::PyResult (*Op)(const qv::PyValue&, const qv::PyValue&)>
void run_op(benchmark::State& state) {
  const auto bits = static_cast<std::uint64_t>(state.range(0));
  auto [a, b] = operands(bits);
  qv::PrecisionGuard restore;
  qv::set_working_precision(bits);
  for (auto _ : state) {
    qv::PyResult r = Op(a, b);
    benchmark::DoNotOptimize(r);
  }
}

qv::PyResult add(const qv::PyValue& a, const qv::PyValue& b) { return qv::py_add(a, b); }
qv::PyResult mul(const qv::PyValue& a, const qv::PyValue& b) { return qv::py_mul(a, b); }
qv::PyResult div(const qv::PyValue& a, const qv::PyValue& b) { return qv::py_truediv(a, b); }

// The mpf slot alone, without the runtime's operator dispatch.
qv::PyResult hook_add(const qv::PyValue& a, const qv::PyValue& b) {
  return qv::mpf_binary_op(a, b, qv::MpfOp::Add).take();
}

void BM_mpf_add(benchmark::State& state) { run_op<add>(state); }
void BM_mpf_hook_add(benchmark::State& state) { run_op<hook_add>(state); }
void BM_mpf_mul(benchmark::State& state) { run_op<mul>(state); }
void BM_mpf_div(benchmark::State& state) { run_op<div>(state); }

// Raw MPFR: the same operands read at the benchmarked precision.
using MpfrOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

template <MpfrOp Op, bool Fresh>
void run_mpfr(benchmark::State& state) {
  const auto bits = static_cast<mpfr_prec_t>(state.range(0));
  mpfr_t x, y, r;
  mpfr_inits2(bits, x, y, r, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_ui(x, 1, MPFR_RNDN);
  mpfr_div_ui(x, x, 3, MPFR_RNDN);
  mpfr_set_ui(y, 7, MPFR_RNDN);
  mpfr_div_ui(y, y, 5, MPFR_RNDN);
  for (auto _ : state) {
    if constexpr (Fresh) {
      mpfr_t fresh;
      mpfr_init2(fresh, bits);
      Op(fresh, x, y, MPFR_RNDN);
      benchmark::DoNotOptimize(fresh->_mpfr_d);
      mpfr_clear(fresh);
    } else {
      Op(r, x, y, MPFR_RNDN);
      benchmark::DoNotOptimize(r->_mpfr_d);
      benchmark::ClobberMemory();
    }
  }
  mpfr_clears(x, y, r, static_cast<mpfr_ptr>(nullptr));
}

void BM_mpfr_add(benchmark::State& state) { run_mpfr<mpfr_add, false>(state); }
void BM_mpfr_mul(benchmark::State& state) { run_mpfr<mpfr_mul, false>(state); }
void BM_mpfr_div(benchmark::State& state) { run_mpfr<mpfr_div, false>(state); }
void BM_mpfr_fresh_add(benchmark::State& state) { run_mpfr<mpfr_add, true>(state); }
void BM_mpfr_fresh_mul(benchmark::State& state) { run_mpfr<mpfr_mul, true>(state); }
void BM_mpfr_fresh_div(benchmark::State& state) { run_mpfr<mpfr_div, true>(state); }

BENCHMARK(BM_mpf_add)->Arg(53)->Arg(113)->Arg(333);
BENCHMARK(BM_mpf_hook_add)->Arg(53)->Arg(113)->Arg(333);
BENCHMARK(BM_mpfr_add)->Arg(53)->Arg(113)->Arg(333);
BENCHMARK(BM_mpfr_fresh_add)->Arg(53)->Arg(113)->Arg(333);
BENCHMARK(BM_mpf_mul)->Arg(53)->Arg(113)->Arg(333);
BENCHMARK(BM_mpfr_mul)->Arg(53)->Arg(113)->Arg(333);
BENCHMARK(BM_mpfr_fresh_mul)->Arg(53)->Arg(113)->Arg(333);
BENCHMARK(BM_mpf_div)->Arg(53)->Arg(113)->Arg(333);
BENCHMARK(BM_mpfr_div)->Arg(53)->Arg(113)->Arg(333);
BENCHMARK(BM_mpfr_fresh_div)->Arg(53)->Arg(113)->Arg(333);

}  // namespace

BENCHMARK_MAIN();
