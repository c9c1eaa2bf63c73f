/*
 * Holds a fixed list of promoted games and opens one by its position. Show takes an index into the
 * order List gives, so reordering the entries changes which page an index opens.
 */
#include "services/NativeADBanner.h"

#include "data/Debug.h"
#include "services/Native_Brige.h"

const std::vector<NativeADBanner::Entry>& NativeADBanner::List() {
    static const std::vector<Entry> entries = {
        {"btn_purple_Lantern Isle", "https://example.org/pelorin/more/lantern-isle"},
        {"btn_green_Moss Garden", "https://example.org/pelorin/more/moss-garden"},
        {"btn_blue_Harbor Tiles", "https://example.org/pelorin/more/harbor-tiles"},
        {"btn_orange_Pebble Post", "https://example.org/pelorin/more/pebble-post"},
    };
    return entries;
}

void NativeADBanner::Show(int index) {
    const std::vector<Entry>& entries = List();
    // Checked before the cast below, which would turn a negative index into a huge one.
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        Debug::LogError("NativeADBanner: no entry " + std::to_string(index));
        return;
    }
    Native_Brige::OpenLink(entries[static_cast<std::size_t>(index)].link);
}
