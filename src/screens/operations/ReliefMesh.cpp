/*
 * Turns a region of a picture into a grid mesh: the brightness of each sampled pixel, scaled and
 * filtered, becomes the z of one vertex. The filter belongs to the caller and is fed in loop
 * order, k running fastest, so swapping the loops would change the order of its input.
 */
#include "screens/operations/ReliefMesh.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

std::shared_ptr<engine::Mesh> ReliefMesh::Build(const engine::Texture2D& texture, const std::string& name, int32_t row,
                                                int32_t col, int32_t step, float zScale, FilterKalman& filter,
                                                engine::Vector3 minPoint, engine::Vector3 maxPoint,
                                                engine::Vector2 offset) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    if (step < 1) step = 1;
    const int32_t nx = row / step, ny = col / step;
    // An empty grid returns a mesh with just its name and keeps the divisions below away from
    // zero.
    if (nx <= 0 || ny <= 0) return mesh;
    const size_t count = static_cast<size_t>(nx) * ny;
    mesh->vertices.resize(count);
    mesh->uv.resize(count);
    // Room for six entries per vertex; the last row and column add no triangles, so the tail stays 0.
    mesh->triangles.assign(count * 6, 0);
    // Dividing by nx, not nx - 1, stops the last vertex one step short of maxPoint: a span of 110
    // with nx 251 ends near 109.56. The uv values stop short of 1 likewise.
    const float dx = (maxPoint.x - minPoint.x) / static_cast<float>(nx);
    const float dy = (maxPoint.y - minPoint.y) / static_cast<float>(ny);
    size_t t = 0;
    for (int32_t j = 0; j < nx; ++j) {
        for (int32_t k = 0; k < ny; ++k) {
            const engine::Color c =
                texture.GetPixel(static_cast<int32_t>(offset.x) + j * step, static_cast<int32_t>(offset.y) + k * step);
            const double luminance = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
            const float height = static_cast<float>(filter.filter(luminance * zScale));
            const size_t v = static_cast<size_t>(j) + static_cast<size_t>(k) * nx;
            mesh->vertices[v] = engine::Vector3(minPoint.x + dx * j, minPoint.y + dy * k, minPoint.z + height);
            mesh->uv[v] = engine::Vector2(static_cast<float>(j) / nx, static_cast<float>(k) / ny);
            if (j < nx - 1 && k < ny - 1) {
                // Each cell becomes two triangles with the same winding. With nx and ny 3, cell 0
                // gives 0, 1, 3 and 3, 1, 4; four cells fill 24 of the 54 entries.
                const int32_t d = j + k * nx;
                for (int32_t idx : {d, d + 1, d + nx, d + nx, d + 1, d + nx + 1}) mesh->triangles[t++] = idx;
            }
        }
    }
    // Bounds and normals derive from the vertices and triangles, so both must be complete by now.
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    return mesh;
}
