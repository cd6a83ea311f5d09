// Runs a fuzz target where libFuzzer is not available (g++): each seed once, then a fixed number
// of seeded random mutations of them. The same arguments give the same inputs, so a failure seen
// once is seen again. Usage: fuzz_<name> [-runs=N] [-seed=S] [-max_len=L] [-verbose=1] [-only=K]
// [corpus folder or file...]. -verbose names each mutation before it runs; -only=K runs mutation K
// alone and saves it as fuzz-run-K.bin, to replay a failure in a debugger.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

struct Options {
    long runs = 3000;
    std::uint64_t seed = 1;
    std::size_t maxLength = 64 * 1024;
    bool verbose = false;
    long only = -1;
    std::vector<std::string> corpus;
};

bool ParseNumber(std::string_view arg, std::string_view flag, unsigned long long& value) {
    if (!arg.starts_with(flag)) return false;
    value = std::strtoull(std::string(arg.substr(flag.size())).c_str(), nullptr, 10);
    return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        unsigned long long value = 0;
        if (ParseNumber(arg, "-runs=", value))
            options.runs = static_cast<long>(value);
        else if (ParseNumber(arg, "-seed=", value))
            options.seed = value;
        else if (ParseNumber(arg, "-max_len=", value))
            options.maxLength = std::max<std::size_t>(1, value);
        else if (ParseNumber(arg, "-verbose=", value))
            options.verbose = value != 0;
        else if (ParseNumber(arg, "-only=", value))
            options.only = static_cast<long>(value);
        else if (arg.starts_with("-")) {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return false;
        } else
            options.corpus.emplace_back(arg);
    }
    return true;
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Seeds in name order, so the run does not depend on the order the file system lists them.
bool LoadSeeds(const std::vector<std::string>& corpus, std::vector<Bytes>& seeds) {
    for (const std::string& entry : corpus) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(entry, ec)) {
            seeds.push_back(ReadFile(entry));
            continue;
        }
        if (!std::filesystem::is_directory(entry, ec)) {
            std::fprintf(stderr, "no corpus at %s\n", entry.c_str());
            return false;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& file : std::filesystem::directory_iterator(entry))
            if (file.is_regular_file()) files.push_back(file.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) seeds.push_back(ReadFile(file));
    }
    seeds.emplace_back();  // the empty input is always worth one run
    return true;
}

std::size_t Below(std::mt19937_64& random, std::size_t bound) {
    return bound == 0 ? 0 : random() % bound;
}

// One small edit of the kinds that find most faults in file readers.
void MutateOnce(Bytes& bytes, const std::vector<Bytes>& seeds, std::mt19937_64& random,
                std::size_t maxLength) {
    static constexpr uint8_t kEdgeBytes[] = {0x00, 0x01, 0x7f, 0x80, 0xff, 0x0d, 0x02, 0x05};
    switch (Below(random, 7)) {
        case 0:  // flip one bit
            if (!bytes.empty())
                bytes[Below(random, bytes.size())] ^= static_cast<uint8_t>(1u << Below(random, 8));
            break;
        case 1:  // any byte
            if (!bytes.empty()) bytes[Below(random, bytes.size())] = static_cast<uint8_t>(random());
            break;
        case 2:  // an edge value
            if (!bytes.empty())
                bytes[Below(random, bytes.size())] = kEdgeBytes[Below(random, std::size(kEdgeBytes))];
            break;
        case 3: {  // drop a run
            std::size_t at = Below(random, bytes.size());
            std::size_t count = std::min(bytes.size() - at, 1 + Below(random, 64));
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
            break;
        }
        case 4: {  // insert random bytes
            std::size_t at = Below(random, bytes.size() + 1);
            Bytes extra(1 + Below(random, 32));
            for (uint8_t& b : extra) b = static_cast<uint8_t>(random());
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
            break;
        }
        case 5:  // cut the tail
            bytes.resize(Below(random, bytes.size() + 1));
            break;
        default: {  // splice in a piece of another seed at the same place
            const Bytes& other = seeds[Below(random, seeds.size())];
            if (other.empty()) break;
            std::size_t at = Below(random, other.size());
            std::size_t count = std::min(other.size() - at, 1 + Below(random, 4096));
            if (bytes.size() < at + count) bytes.resize(at + count);
            std::copy_n(other.begin() + static_cast<std::ptrdiff_t>(at), count,
                        bytes.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        }
    }
    if (bytes.size() > maxLength) bytes.resize(maxLength);
}

void Save(const Bytes& input, long run) {
    const std::string name = "fuzz-run-" + std::to_string(run) + ".bin";
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    std::fprintf(stderr, "saved mutation %ld as %s\n", run, name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::vector<Bytes> seeds;
    if (!ParseOptions(argc, argv, options) || !LoadSeeds(options.corpus, seeds)) return 2;
    if (options.only < 0)
        for (const Bytes& seed : seeds) LLVMFuzzerTestOneInput(seed.data(), seed.size());

    std::mt19937_64 random(options.seed);
    for (long run = 0; run < options.runs; ++run) {
        Bytes input = seeds[Below(random, seeds.size())];
        const std::size_t edits = 1 + Below(random, 4);
        for (std::size_t i = 0; i < edits; ++i) MutateOnce(input, seeds, random, options.maxLength);
        if (options.only >= 0 && run != options.only) continue;
        if (options.only >= 0) Save(input, run);
        if (options.verbose) std::fprintf(stderr, "mutation %ld: %zu bytes\n", run, input.size());
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%zu seeds and %ld mutations (seed %llu) ran cleanly\n", seeds.size(), options.runs,
                static_cast<unsigned long long>(options.seed));
    return 0;
}
