// Decoding a 4000 x 3000 photo, the usual QSL card background, against
// libjpeg-turbo's own djpeg on the same file. Prints both medians and the
// ratio at the end; the decoder should stay within 1.2 x djpeg.

#include "card/decoder/picture_decoder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <jpeglib.h>

extern char** environ;

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

std::string photoPath;
std::vector<double> loadSeconds;
std::vector<double> djpegSeconds;

// Something with the detail of a photo: smooth gradients, fine texture and
// noise, so that the entropy decoder has a camera's amount of work.
bool writePhoto(const std::string& path)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(size_t(kWidth) * 3);
    uint32_t seed = 1;
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = int(cinfo.next_scanline);
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 27) - 16;
            const double t = std::sin(x * 0.013) * std::cos(y * 0.011);
            const int texture = int(24 * std::sin(x * 0.4 + y * 0.3));
            row[size_t(x) * 3 + 0] = JSAMPLE(std::clamp(int(128 + 90 * t) + texture + noise, 0, 255));
            row[size_t(x) * 3 + 1] = JSAMPLE(std::clamp(x * 255 / kWidth + noise, 0, 255));
            row[size_t(x) * 3 + 2] = JSAMPLE(std::clamp(y * 255 / kHeight - texture + noise, 0, 255));
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0;
}

bool runDjpeg()
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char arg0[] = "djpeg";
    char arg1[] = "-bmp";
    std::string file = photoPath;
    char* argv[] = {arg0, arg1, file.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "djpeg", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double secondsOf(auto&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadPicture(benchmark::State& state)
{
    const QString path = QString::fromStdString(photoPath);
    for (auto _ : state) {
        std::unique_ptr<Image> image;
        loadSeconds.push_back(secondsOf([&] { image = LoadPicture(path); }));
        if (!image || image->width() != kWidth || image->height() != kHeight) {
            state.SkipWithError("LoadPicture gave no image");
            break;
        }
        benchmark::DoNotOptimize(image->row(0));
    }
}

void BM_Djpeg(benchmark::State& state)
{
    for (auto _ : state) {
        bool ok = false;
        djpegSeconds.push_back(secondsOf([&] { ok = runDjpeg(); }));
        if (!ok) {
            state.SkipWithError("djpeg failed (is libjpeg-turbo-progs installed?)");
            break;
        }
    }
}

BENCHMARK(BM_LoadPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);
BENCHMARK(BM_Djpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path dir = std::filesystem::temp_directory_path()
        / ("cardwise-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    photoPath = (dir / "photo.jpg").string();
    if (!writePhoto(photoPath)) {
        std::fprintf(stderr, "cannot write %s\n", photoPath.c_str());
        return 1;
    }
    std::printf("photo: %d x %d, %ju bytes\n", kWidth, kHeight,
                uintmax_t(std::filesystem::file_size(photoPath)));
    // Once each untimed, so that both start with the file in the page cache.
    LoadPicture(QString::fromStdString(photoPath));
    runDjpeg();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double load = median(loadSeconds);
    const double djpeg = median(djpegSeconds);
    std::printf("median LoadPicture %.1f ms, djpeg -bmp %.1f ms, ratio %.3f (limit 1.2)\n", load * 1e3,
                djpeg * 1e3, djpeg > 0 ? load / djpeg : 0.0);
    std::filesystem::remove_all(dir);
    return djpeg > 0 && load > 0 ? 0 : 1;
}
