#pragma once
// The buffer the simulator writes JSON into. Not rapidjson::StringBuffer: the
// writer's sixteen-byte scan, which exists for that buffer alone, lets the
// bytes 0x1A to 0x1F through unescaped, and the viewer refuses such a line;
// with any other buffer the writer escapes every control byte.
#include <rapidjson/allocators.h>
#include <rapidjson/stringbuffer.h>

namespace judgelog::sim {

using JSON缓冲 = rapidjson::GenericStringBuffer<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<>>;

}  // namespace judgelog::sim
