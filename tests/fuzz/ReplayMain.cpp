// Feeds every file of the folders (or files) named on the command line to the
// harness once, without mutation: the checked-in corpus as a regression test
// that the normal compiler builds. `--shard I/N` takes every Nth input from the
// Ith on, so a slow harness can be split into several tests that run at once.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Only some harnesses set something up first.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<fs::path> inputs;
    size_t shard = 0, shards = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::sscanf(argv[i], "--shard %zu/%zu", &shard, &shards) == 2 ||
            std::sscanf(argv[i], "--shard=%zu/%zu", &shard, &shards) == 2)
            continue;
        const fs::path p = argv[i];
        if (fs::is_directory(p)) {
            for (const auto& e : fs::recursive_directory_iterator(p))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else if (fs::is_regular_file(p)) {
            inputs.push_back(p);
        } else {
            std::fprintf(stderr, "replay: no such corpus %s\n", argv[i]);
            return 2;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (shards == 0 || shard >= shards) {
        std::fprintf(stderr, "replay: no shard %zu of %zu\n", shard, shards);
        return 2;
    }
    size_t replayed = 0;
    for (size_t n = shard; n < inputs.size(); n += shards) {
        const fs::path& p = inputs[n];
        ++replayed;
        std::ifstream in(p, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        // Named before the run, so a failing input is known by its file.
        std::fprintf(stderr, "replay: %s\n", p.string().c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replayed %zu inputs\n", replayed);
    return replayed == 0 ? 1 : 0;
}
