#pragma once

/// Registers the mesh and material helpers' component.
void RegisterMeshHelperTypes();
