// Saves to the SQLite store in <dir> forever, one transaction per save, and prints the save counter
// after each commit. The durability test kills it at a random moment and checks what the store holds.

#include <cstdio>

#include "engine/io/SqliteStore.h"
#include "tests/helpers/StoreSaverSave.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_saver DIR\n");
        return 2;
    }
    engine::SqliteStore store(argv[1]);
    if (!store.IsPersistent()) return 3;
    for (int counter = store.GetInt(store_saver::kCounterKey) + 1;; ++counter) {
        if (!store.RunTransaction([&] { store_saver::Write(store, counter); })) return 4;
        std::printf("%d\n", counter);
        std::fflush(stdout);
    }
}
