#include "framework/data/hashtable_bundle_variable_reference.h"

#include "framework/events/hashtable_bundle.h"

template class VariableReference<std::shared_ptr<Kestrune::Events::IBundle>>;

HashtableBundleVariableReference::Bundle HashtableBundleVariableReference::value() const {
  if (!m_RuntimeValue) m_RuntimeValue = std::make_shared<Kestrune::Events::HashtableBundle>();
  return m_RuntimeValue;
}

void HashtableBundleVariableReference::setValue(Bundle bundle) {
  VariableReference::setValue(std::move(bundle));
}

void HashtableBundleVariableReference::ClearAll() {
  if (!m_RuntimeValue) return;
  m_RuntimeValue->ClearAll();
  m_RuntimeValue.reset();
}
