// Saving and loading the profiles as the game does during play (level end,
// purchases, trophies, profile changes): 8 full profiles, every one of the
// twelve packs of ten levels in both lists. The save goes through a
// temporary file, a sync and a rename; "NoSync" writes the same records
// straight into a file, to show what the sync costs. The goal is a save well
// under one frame (16 ms) with the sync.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/binary_file.h"
#include "game/services/players/player_list.h"

namespace {

struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zor-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern + "/";
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

void FillFullList(ZCPlayerList& list) {
    for (int p = 0; p < 8; ++p) {
        auto* player = new gPlayer_Solitaire;
        player->SetName(L"Player " + std::to_wstring(p));
        player->SetCounter("player_money", 1000 * p);
        for (int selector : {PACKS_EASY, PACKS_HARD}) {
            for (int k = 1; k <= 12; ++k) {
                const std::string name = "pack_" + std::to_string(k);
                player->OpenPack(name, selector);
                for (int l = 1; l < 10; ++l) player->AddOpenLevel(name, selector);
                for (gLevelInfo& level : player->FindPackProgress(name, selector)->GetLevels())
                    level.GetProgress() = {7, 3};
            }
        }
        list.Add(player);
    }
}

void BM_SaveWithSync(benchmark::State& state) {
    Folder folder;
    ZCPlayerList list;
    FillFullList(list);
    for (auto _ : state) {
        list.Save(folder.path);
        if (!list.LastSaveSucceeded()) state.SkipWithError("save failed");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder.path + ZCPlayerList::kFileName));
}
BENCHMARK(BM_SaveWithSync)->Unit(benchmark::kMillisecond);

void BM_SaveNoSync(benchmark::State& state) {
    Folder folder;
    ZCPlayerList list;
    FillFullList(list);
    const std::string path = folder.path + "plain.save";
    for (auto _ : state) {
        std::filesystem::remove(path);
        ZCBinaryFile file;
        file.Open(path);
        file.WriteByte(1);
        file.WriteString(list.GetCurrent()->GetNameUtf8());
        file.WriteInt(list.GetCount());
        for (int i = 0; i < list.GetCount(); ++i) list.GetPlayer(i)->WriteBinary(file);
        file.WriteNewLine();
        if (!file.Close()) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SaveNoSync)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    Folder folder;
    {
        ZCPlayerList list;
        FillFullList(list);
        list.Save(folder.path);
    }
    for (auto _ : state) {
        ZCPlayerList list;
        if (!list.Load(folder.path, "")) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(list.GetCount());
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
