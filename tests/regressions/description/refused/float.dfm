object A: T
  Scale = 1.5
end
