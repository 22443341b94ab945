#pragma once
// CurrencyDictionarySO: the wallet's table from currency type to currency asset; content fills it with
// all three currencies. A type that is not in the table gives no asset.

#include "economy/currency/currency_so.h"
#include "engine/core/ref.h"
#include "framework/data/dictionary_variable.h"
#include "services/shared_codes.h"

class CurrencyDictionarySO : public DictionaryVariable<CurrencyType, engine::Ref<CurrencySO>> {};
