// One calculation, text to result text, over typical calculator inputs; side by side with
// libmuparser parsing and evaluating the same inputs afresh, as a calculator does on every
// Enter. Prints the ratio at the end.
#include "calc/calculation.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace quillet;

struct Input {
    const char* typed;    // as the user types it into the calculator
    const char* muparser; // the same expression in muparser's syntax
};

const Input kInputs[] = {
    {"2+3", "2+3"},
    {"2,5*Sin(Pi/6)", "2.5*sin(Pi/6)"},
    {"1/3", "1/3"},
    {"(1+2)*3-4/5", "(1+2)*3-4/5"},
    {"Sqrt(2)*Sqrt(2)", "sqrt(2)*sqrt(2)"},
    {"Lg(1000)+Ln(2,718281828)", "log10(1000)+ln(2.718281828)"},
    {"2^10-1", "2^10-1"},
    {"Cos(Pi/3)+Tan(Pi/4)", "cos(Pi/3)+tan(Pi/4)"},
    {"100*1,18^5", "100*1.18^5"},
    {"RToD(ATan(1))", "RToD(atan(1))"},
    {"Abs(-5,5)+Int(7,9)", "abs(-5.5)+Int(7.9)"},
    {"12345,678*0,15", "12345.678*0.15"},
};
constexpr int kInputCount = static_cast<int>(std::size(kInputs));

double radiansToDegrees(double x) {
    return x * (180.0 / 3.141592653589793);
}
double wholePart(double x) {
    return std::trunc(x);
}

// The calculator's names, in muparser.
void defineNames(mu::Parser& parser) {
    parser.DefineConst("Pi", 3.141592653589793);
    parser.DefineFun("RToD", radiansToDegrees);
    parser.DefineFun("Int", wholePart);
}

void BM_Quillet(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        const calc::Calculation c = calc::calculate(kInputs[i].typed, 2);
        benchmark::DoNotOptimize(c.result);
        i = i + 1 == kInputCount ? 0 : i + 1;
    }
}
BENCHMARK(BM_Quillet);

// A new parser per calculation: muparser's own set-up is part of parsing afresh.
void BM_MuParserAfresh(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        mu::Parser parser;
        defineNames(parser);
        parser.SetExpr(kInputs[i].muparser);
        double v = parser.Eval();
        benchmark::DoNotOptimize(v);
        i = i + 1 == kInputCount ? 0 : i + 1;
    }
}
BENCHMARK(BM_MuParserAfresh);

// One parser kept for the run, a new expression each time: muparser at its fastest.
void BM_MuParserReused(benchmark::State& state) {
    mu::Parser parser;
    defineNames(parser);
    int i = 0;
    for (auto _ : state) {
        parser.SetExpr(kInputs[i].muparser);
        double v = parser.Eval();
        benchmark::DoNotOptimize(v);
        i = i + 1 == kInputCount ? 0 : i + 1;
    }
}
BENCHMARK(BM_MuParserReused);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double ours = m_nanoseconds["BM_Quillet"];
        if (ours <= 0)
            return;
        std::printf("\nquillet: %.0f ns per calculation (goal: under 200 ns)\n", ours);
        struct {
            const char* name;
            const char* goal;
        } rows[] = {{"BM_MuParserAfresh", " (goal: at least 100 x)"}, {"BM_MuParserReused", ""}};
        for (const auto& row : rows)
            if (m_nanoseconds.count(row.name))
                std::printf("%s / quillet: %.1f x%s\n", row.name, m_nanoseconds[row.name] / ours,
                            row.goal);
    }

private:
    std::map<std::string, double> m_nanoseconds;
};

} // namespace

int main(int argc, char** argv) {
    // Every input must give the same number on both sides, or the comparison means nothing.
    for (const Input& in : kInputs) {
        const calc::Calculation ours = calc::calculate(in.typed, 9);
        mu::Parser parser;
        defineNames(parser);
        parser.SetExpr(in.muparser);
        const double theirs = parser.Eval();
        if (!ours.ok() || std::fabs(std::stod(ours.result) - theirs) > 1e-8 * std::fabs(theirs)) {
            std::fprintf(stderr, "inputs disagree: %s\n", in.typed);
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
