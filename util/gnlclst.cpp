// The per-thread tables of CGNLclSt. A table is one block, the slot count
// followed by the slots, registered as the thread's data in the thread data
// table; slots are searched from the first and names compared with strcmp,
// so a name can be stored twice when a slot before it was freed, and the
// getters then see the first.
#include "gnlclst.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "osthread.h"

namespace {

struct Slot {
  char* name;  // owned copy; null when the slot is free
  void* value;
};

struct Block {
  int count;
  Slot slots[1];
};

Block* ThreadBlock() { return static_cast<Block*>(OSGetThreadLocalData()); }

void FreeSlot(Slot& slot) {
  std::free(slot.name);
  slot.name = nullptr;
  slot.value = nullptr;
}

void ReleaseBlock(void* data) {
  auto* block = static_cast<Block*>(data);
  for (int i = 0; i < block->count; ++i) FreeSlot(block->slots[i]);
  std::free(block);
}

Slot* SlotAt(int index) {
  Block* block = ThreadBlock();
  if (block == nullptr || index < 0 || index >= block->count) return nullptr;
  return &block->slots[index];
}

}  // namespace

CGNLclSt* CGNLclSt::m_pInstance = nullptr;

CGNLclSt* CGNLclSt::Instance() {
  if (m_pInstance == nullptr) m_pInstance = new CGNLclSt;
  return m_pInstance;
}

void CGNLclSt::Free() {
  delete m_pInstance;
  m_pInstance = nullptr;
}

bool CGNLclSt::Init(int slotCount) {
  if (ThreadBlock() != nullptr) return true;
  if (slotCount < 1) return false;
  const size_t bytes = offsetof(Block, slots) + sizeof(Slot) * static_cast<size_t>(slotCount);
  auto* block = static_cast<Block*>(std::calloc(1, bytes));
  if (block == nullptr) return false;
  block->count = slotCount;
  if (!OSSetThreadLocalData(block, ReleaseBlock)) {
    std::free(block);
    return false;
  }
  return true;
}

int CGNLclSt::SetLocalVariable(const char* name, void* value) {
  Block* block = ThreadBlock();
  if (block == nullptr || name == nullptr) return -1;
  for (int i = 0; i < block->count; ++i) {
    Slot& slot = block->slots[i];
    if (slot.name == nullptr) {
      char* copy = static_cast<char*>(std::malloc(std::strlen(name) + 1));
      if (copy == nullptr) return -1;
      std::strcpy(copy, name);
      slot.name = copy;
      slot.value = value;
      return i;
    }
    if (std::strcmp(slot.name, name) == 0) return -1;
  }
  return -1;
}

int CGNLclSt::ResetLocalVariable(int, const char*, void*) { return -1; }

void* CGNLclSt::GetLocalVariable(const char* name) {
  const int index = GetIndex(name);
  return index < 0 ? nullptr : GetLocalVariable(index);
}

void* CGNLclSt::GetLocalVariable(int index) {
  Slot* slot = SlotAt(index);
  return slot == nullptr ? nullptr : slot->value;
}

int CGNLclSt::GetIndex(const char* name) {
  Block* block = ThreadBlock();
  if (block == nullptr || name == nullptr) return -1;
  for (int i = 0; i < block->count; ++i) {
    const char* held = block->slots[i].name;
    if (held != nullptr && std::strcmp(held, name) == 0) return i;
  }
  return -1;
}

const char* CGNLclSt::GetVarName(int index) {
  Slot* slot = SlotAt(index);
  return slot == nullptr ? nullptr : slot->name;
}

void CGNLclSt::UnsetLocalVariable(const char* name) {
  Block* block = ThreadBlock();
  if (block == nullptr) return;
  for (int i = 0; i < block->count; ++i) {
    Slot& slot = block->slots[i];
    if (slot.name != nullptr && (name == nullptr || std::strcmp(slot.name, name) == 0)) FreeSlot(slot);
  }
}

void CGNLclSt::UnsetLocalVariable(int index) {
  Slot* slot = SlotAt(index);
  if (slot != nullptr && slot->name != nullptr) FreeSlot(*slot);
}
