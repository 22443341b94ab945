#pragma once
// GachaCardGenerator: the scene's maker of cards from the card templates, for the callers that turn a
// shop product or a milestone into cards.

#include <memory>
#include <optional>
#include <stdexcept>

#include "economy/gacha/gacha_card.h"
#include "economy/gacha/gacha_card_templates.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "framework/core/singleton.h"

class ShopProductSO;

namespace GachaSystem::Core {

/// Cards made one at a time as the sequence is walked, all with the same params; it cannot restart.
template <typename T>
class GeneratedCards {
 public:
  GeneratedCards(engine::Ref<GachaCardTemplates> templates, int count, CardParams params)
      : m_Templates(templates), m_Remaining(count > 0 ? count : 0), m_Params(std::move(params)) {}

  /// Makes the next card; false once `count` cards have been made.
  bool MoveNext() {
    if (m_Remaining <= 0) return false;
    --m_Remaining;
    m_Current = m_Templates->template Generate<T>(m_Params);
    return true;
  }
  /// The card the last step made; none when its kind has no template.
  const std::shared_ptr<T>& Current() const { return m_Current; }
  [[noreturn]] void Reset() { throw std::logic_error("a generated card sequence cannot restart"); }

  class iterator {
   public:
    explicit iterator(GeneratedCards* cards) : m_Cards(cards) { Advance(); }
    const std::shared_ptr<T>& operator*() const { return m_Cards->Current(); }
    iterator& operator++() {
      Advance();
      return *this;
    }
    bool operator==(std::nullptr_t) const { return m_Cards == nullptr; }

   private:
    void Advance() {
      if (m_Cards && !m_Cards->MoveNext()) m_Cards = nullptr;
    }
    GeneratedCards* m_Cards;
  };
  /// Walks on from where the sequence stands.
  iterator begin() { return iterator(this); }
  std::nullptr_t end() const { return nullptr; }

 private:
  engine::Ref<GachaCardTemplates> m_Templates;
  int m_Remaining;
  CardParams m_Params;
  std::shared_ptr<T> m_Current;
};

class GachaCardGenerator : public Singleton<GachaCardGenerator> {
 public:
  /// The cards a shop product grants. This generator has no such step and answers no list; a subclass
  /// that knows the products' contents overrides it.
  virtual std::optional<GachaCardList> Generate(ShopProductSO* product);

  /// `count` cards of kind T (none when `count` <= 0), each made only when the sequence reaches it.
  template <typename T>
  GeneratedCards<T> GenerateRepeat(int count, CardParams params = {}) const {
    return GeneratedCards<T>(cardTemplates, count, std::move(params));
  }

  GachaCardTemplates* CardTemplates() const { return cardTemplates.get(); }
  void SetCardTemplates(GachaCardTemplates* templates) { cardTemplates = templates; }

  void Serialize(engine::Archive& archive) override {
    Singleton::Serialize(archive);
    archive.Field("cardTemplates", cardTemplates);
  }

 private:
  engine::Ref<GachaCardTemplates> cardTemplates;
};

}  // namespace GachaSystem::Core
