object A: T
  Tag = -
end
