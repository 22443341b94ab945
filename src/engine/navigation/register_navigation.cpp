namespace engine {
void RegisterNavigation() {}
}  // namespace engine
