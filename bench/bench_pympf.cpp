// The extended-precision exp, log and sin at 53, 100 and 1000 bits, through
// the same entry the mpmath module uses (argument conversion and the result
// value included). Compare with python mpmath at the same precisions:
//   python3 -m timeit -s "import mpmath; mpmath.mp.prec=100; x=mpmath.mpf('0.7')" "mpmath.exp(x)"
#include <benchmark/benchmark.h>

#include "modules/mpmath/pympf.h"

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

}  // namespace

BENCHMARK_MAIN();
